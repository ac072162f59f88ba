#include "engine/calculo.h"

#include <algorithm>
#include <cmath>

#include "dominio/CondicionesUso.h"
#include "engine/Capitales.h"
#include "engine/CargasReferencia.h"
#include "engine/Clima.h"
#include "engine/Conduccion.h"
#include "engine/FactoresConversion.h"
#include "engine/PerfilesUso.h"
#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/LimitesCodigo.h"
#include "engine/demanda/Conductor.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "engine/preproceso/Preproceso.h"
#include "funbas/Calendario.h"
#include "funbas/Psicrometria.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"

using namespace engine;
namespace th = engine::tabla_horaria;

namespace {

constexpr std::string_view kTituloAviso = "AVISO";
constexpr std::string_view kNoSeRealizan = "Los calculos no se realizan";

// Envelope series read back from the table, processed by the radiant series and read
// again by the table reader, with their convective fractions.
struct SerieEnvolvente {
  th::Columna columna;
  engine::SerieHoraria calculo::*miembro;
  float convectivo;
};
constexpr std::array<SerieEnvolvente, 15> kEnvolvente{{
    {th::MLIGEROS, &calculo::m_MLIGEROS, kConvectivoMuro},
    {th::MLIGEROSE, &calculo::m_MLIGEROSE, kConvectivoMuro},
    {th::MLIGEROE, &calculo::m_MLIGEROE, kConvectivoMuro},
    {th::MLIGERON, &calculo::m_MLIGERON, kConvectivoMuro},
    {th::MLIGEROO, &calculo::m_MLIGEROO, kConvectivoMuro},
    {th::MLIGEROSO, &calculo::m_MLIGEROSO, kConvectivoMuro},
    {th::CLIGEROH, &calculo::m_CLIGEROH, kConvectivoCubierta},
    {th::CLIGEROS, &calculo::m_CLIGEROS, kConvectivoCubierta},
    {th::CLIGEROSE, &calculo::m_CLIGEROSE, kConvectivoCubierta},
    {th::CLIGEROE, &calculo::m_CLIGEROE, kConvectivoCubierta},
    {th::CLIGERON, &calculo::m_CLIGERON, kConvectivoCubierta},
    {th::CLIGEROO, &calculo::m_CLIGEROO, kConvectivoCubierta},
    {th::CLIGEROSO, &calculo::m_CLIGEROSO, kConvectivoCubierta},
    {th::SUELOEXT, &calculo::m_SUELOEXT, kConvectivoMuro},
    {th::COND, &calculo::m_COND, kConvectivoConduccion},
}};

// Series of the table that the table reader stores in the object.
struct SerieLeida {
  th::Columna columna;
  engine::SerieHoraria calculo::*miembro;
};
constexpr std::array<SerieLeida, 24> kLeidas{{
    {th::TSE, &calculo::m_TSE},
    {th::WE, &calculo::m_WE},
    {th::THE, &calculo::m_THE},
    {th::IDIRECTA, &calculo::m_IDIRECTA},
    {th::IDIFUSA, &calculo::m_IDIFUSA},
    {th::MLIGEROS, &calculo::m_MLIGEROS},
    {th::MLIGEROSE, &calculo::m_MLIGEROSE},
    {th::MLIGEROE, &calculo::m_MLIGEROE},
    {th::MLIGERON, &calculo::m_MLIGERON},
    {th::MLIGEROO, &calculo::m_MLIGEROO},
    {th::MLIGEROSO, &calculo::m_MLIGEROSO},
    {th::CLIGEROH, &calculo::m_CLIGEROH},
    {th::CLIGEROS, &calculo::m_CLIGEROS},
    {th::CLIGEROSE, &calculo::m_CLIGEROSE},
    {th::CLIGEROE, &calculo::m_CLIGEROE},
    {th::CLIGERON, &calculo::m_CLIGERON},
    {th::CLIGEROO, &calculo::m_CLIGEROO},
    {th::CLIGEROSO, &calculo::m_CLIGEROSO},
    {th::CLIGEROSS, &calculo::m_CLIGEROSS},
    {th::SUELOEXT, &calculo::m_SUELOEXT},
    {th::COND, &calculo::m_COND},
    {th::QOCUPSh, &calculo::m_QOCUPSh},
    {th::QILUh, &calculo::m_QILUh},
    {th::QEQh, &calculo::m_QEQh},
}};

// Members written as they stand by the second writing.
constexpr std::array<SerieLeida, 16> kSegundaEscritura{{
    {th::IRADS, &calculo::m_IRADS},
    {th::IRADSE, &calculo::m_IRADSE},
    {th::IRADE, &calculo::m_IRADE},
    {th::IRADN, &calculo::m_IRADN},
    {th::IRADO, &calculo::m_IRADO},
    {th::IRADSO, &calculo::m_IRADSO},
    {th::IRADH, &calculo::m_IRADH},
    {th::TCR, &calculo::m_TCR},
    {th::TRR, &calculo::m_TRR},
    {th::NRR, &calculo::m_NRR},
    {th::QOCUPShT, &calculo::m_QOCUPShT},
    {th::QILUhT, &calculo::m_QILUhT},
    {th::QEQhT, &calculo::m_QEQhT},
    {th::QOCUPSh, &calculo::m_QOCUPSh},
    {th::QILUh, &calculo::m_QILUh},
    {th::QEQh, &calculo::m_QEQh},
}};

}  // namespace

calculo::calculo(Edificio* edificio, EstadoPrograma& estado) : m_estado(estado) {
  m_ptredificio = edificio;
  edificio->SetCalculo(this);
  CargaCompleta(true);
  m_estado.AvisoEstancamientoMostrado = false;
}

calculo::~calculo() = default;

void calculo::RecargaDatos() { CargaCompleta(false); }

void calculo::CargaCompleta(bool conCargasReferencia) {
  m_MotivoDatosNoValidos.clear();
  m_cargasReferenciaLeidas = false;
  if (conCargasReferencia) LeeCargasReferencia();
  LeeClima();
  CalculaSeriesRadiantes();
  LeeTablaHoraria();
  LeeCapitales();
  m_tabla.reset();
  m_cargasReferenciaLeidas = false;
  // The mark tells the windows not to show results; clear it once this object's inputs
  // are sound again, so an old failure never stops a later good calculation.
  if (!DatosValidos()) {
    m_estado.CalculoAbortado = true;
    m_abortoPorCarga = true;
  } else if (m_abortoPorCarga) {
    m_estado.CalculoAbortado = false;
    m_abortoPorCarga = false;
  }
}

void calculo::MarcaNoValido(const std::string& motivo) {
  if (m_MotivoDatosNoValidos.empty()) m_MotivoDatosNoValidos = motivo;
}

void calculo::LeeCargasReferencia() {
  const SeriesReferencia s{&m_QOCUPSh, &m_QILUh, &m_QEQh, &m_NRR, &m_TCR, &m_TRR};
  engine::LeeCargasReferencia(RutaCargasReferencia(m_estado.CarpetaPrograma), s);
  m_cargasReferenciaLeidas = true;
}

void calculo::LeeClima() {
  std::copy(kFactoresRadiantes.begin(), kFactoresRadiantes.end(), m_FactoresRadiantes.begin());
  m_tabla.reset();

  // The object's own building, whichever building is active.
  const Localizacion loc = m_ptredificio->GetLocalizacion();
  const Construccion con = m_ptredificio->GetConstruccion();
  const std::filesystem::path ruta = RutaClima(m_estado.CarpetaPrograma, loc.zona_temperatura);
  LecturaClima lectura = LeeFicheroClima(ruta);
  if (lectura.estado != EstadoClima::Leido) {
    const std::string fichero = ruta.filename().string();
    if (lectura.estado == EstadoClima::NoSeAbre) {
      platform::dialog().message(std::string(kTituloClima), std::string(kMensajeClimaNoAbre));
      MarcaNoValido("No se pudo abrir el fichero climático " + fichero + ".");
    } else {
      const std::string texto = "El fichero climático " + fichero + " está incompleto: tiene " +
                                std::to_string(lectura.horasLeidas) + " de las 8760 horas.";
      platform::dialog().message(std::string(kTituloClima), texto);
      MarcaNoValido(texto);
    }
    return;
  }

  const float p = TFunBas::PresionAtmosferica(0.0f);
  EntradaConduccion entrada;
  entrada.absortanciaMuro = AbsortanciaColor(con.NColorMurosExt);
  entrada.absortanciaTecho = AbsortanciaColor(con.NColorCubiertasExt);

  const CoefTransf coef = LeeCoefTransf(RutaCoefTransf(m_estado.CarpetaPrograma));
  if (const std::string defecto = DefectoCoefTransf(coef); !defecto.empty()) {
    platform::dialog().message(std::string(kTituloAviso), defecto + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(defecto);
    return;
  }

  auto tabla = std::make_unique<TablaHoraria>();
  auto planos = std::make_unique<std::array<SerieHoraria, NumPlanos>>();
  auto cielo = std::make_unique<SerieHoraria>();
  SerieHoraria* const huecos[NumPlanosHueco] = {&m_IRADN, &m_IRADE, &m_IRADSE, &m_IRADS, &m_IRADSO, &m_IRADO, &m_IRADH};
  const FicheroClima& clima = *lectura.clima;
  for (int h = 1; h <= kHorasAno; ++h) {
    const HoraClima& c = clima.horas[static_cast<std::size_t>(h)];
    m_TSE[h] = c.temperatura;
    m_WE[h] = TFunBas::HumedadAbsoluta(c.temperatura, c.humedadRelativa, p);
    m_THE[h] = TFunBas::TemperaturaHumeda(c.temperatura, c.humedadAbsoluta, p);
    m_AZIMUTS[h] = c.azimut;
    m_CENITS[h] = c.cenit;
    (*cielo)[h] = c.temperaturaCielo;
    tabla->Pon(th::FIE, h, c.humedadRelativa);
    const SolHora sol = CalculaSolHora(c.cenit, c.azimut, c.directaHorizontal, c.difusaHorizontal);
    m_IDIRECTA[h] = sol.directa;
    m_IDIFUSA[h] = sol.difusa;
    for (int k = 0; k < NumPlanos; ++k) (*planos)[k][h] = sol.plano[k];
    for (int k = 0; k < NumPlanosHueco; ++k) (*huecos[k])[h] = sol.hueco[k];
  }

  entrada.temperatura = &m_TSE;
  entrada.temperaturaCielo = cielo.get();
  entrada.difusa = &m_IDIFUSA;
  entrada.planos = planos.get();
  CalculaConduccion(coef, entrada, *tabla);

  // First writing: climate, sun and conduction, held in memory for the next loader
  // with the values its text reads back as.
  tabla->Pon(th::TSE, m_TSE);
  tabla->Pon(th::WE, m_WE);
  tabla->Pon(th::THE, m_THE);
  tabla->Pon(th::IDIRECTA, m_IDIRECTA);
  tabla->Pon(th::IDIFUSA, m_IDIFUSA);
  tabla->Pon(th::RADH, (*planos)[Horizontal]);
  tabla->Pon(th::AZIMUTS, m_AZIMUTS);
  tabla->Pon(th::CENITS, m_CENITS);
  for (const SerieLeida& s : kSegundaEscritura) {
    if (s.columna > th::IRADH) break;
    tabla->Pon(s.columna, this->*s.miembro);
  }
  tabla->columnas = th::kColumnasPrimeraEscritura;
  m_tabla = std::move(tabla);
}

void calculo::CalculaSeriesRadiantes() {
  // Envelope series as the first writing left them. Without this load's climate there is
  // nothing sound to process: an earlier table would belong to another load.
  if (m_tabla) {
    for (const SerieEnvolvente& s : kEnvolvente) this->*s.miembro = (*m_tabla)[s.columna];
    m_CLIGEROSS = (*m_tabla)[th::CLIGEROSS];
  }

  DatosGenerales dg = m_ptredificio->GetDatosGenerales();
  const std::string clave = ClaveUso(dg.Tipologia_edificio);
  // The table must be there; the constructor has just read it whole in this same load.
  if (!m_cargasReferenciaLeidas) CompruebaCargasReferencia(RutaCargasReferencia(m_estado.CarpetaPrograma));
  if (dg.Tiposimulacion == "No_Existe") {
    AplicaCondicionesUso(*m_ptredificio, clave);
    // The series follow the presets just written, so every load of the same building
    // gives the same series.
    dg = m_ptredificio->GetDatosGenerales();
  }

  ExpandePerfiles(dg, SeriesUso{&m_QOCUPSh, &m_QOCUPLh, &m_QILUh, &m_QEQh, &m_NRR, &m_TCR, &m_TRR, &m_CCACh});
  m_QOCUPShT = m_QOCUPSh;
  m_QILUhT = m_QILUh;
  m_QEQhT = m_QEQh;

  AplicaSerieRadiante(m_QOCUPSh, kConvectivoOcupantes);
  AplicaSerieRadiante(m_QILUh, kConvectivoIluminacion);
  AplicaSerieRadiante(m_QEQh, kConvectivoEquipos);
  if (!m_tabla) return;
  for (const SerieEnvolvente& s : kEnvolvente) AplicaSerieRadiante(this->*s.miembro, s.convectivo);

  // Second writing: the whole table, the one the hourly viewer reads.
  TablaHoraria& t = *m_tabla;
  for (const SerieEnvolvente& s : kEnvolvente) t.Pon(s.columna, this->*s.miembro);
  t.serie[th::CLIGEROSS] = t.serie[th::CLIGEROS];
  for (const SerieLeida& s : kSegundaEscritura) t.Pon(s.columna, this->*s.miembro);
  t.columnas = th::kColumnasSegundaEscritura;
  const std::filesystem::path ruta = th::Ruta(m_estado.CarpetaPrograma);
  std::string error;
  if (!EscribeTablaHoraria(t, ruta, &error))
    platform::dialog().message(std::string(kTituloAviso),
                               "No se pudo escribir la tabla horaria " + ruta.string() + ": " + error);
}

void calculo::LeeTablaHoraria() {
  DatosAguaRed agua = m_ptredificio->GetDatosAguaRed();
  if (m_tabla) {
    const TablaHoraria& t = *m_tabla;
    for (const SerieLeida& s : kLeidas) this->*s.miembro = t[s.columna];

    std::array<float, 13> suma{};
    std::array<float, 13> horas{};
    m_TSEMensual.fill(0.0f);
    for (int h = 1; h <= kHorasAno; ++h) {
      const int m = TFunBas::MesDeHora(static_cast<float>(h));
      suma[static_cast<std::size_t>(m)] += m_TSE[h];
      horas[static_cast<std::size_t>(m)] += 1.0f;
    }
    float total = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) {
      m_TSEMensual[m] = suma[m] / horas[m];
      total += m_TSEMensual[m];
    }
    // Every month weighs the same, whatever its length.
    const float media = total * (1.0f / 12.0f);
    float amplitud = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m)
      if (std::fabs(m_TSEMensual[m] - media) > amplitud) amplitud = std::fabs(m_TSEMensual[m] - media);
    agua[DatosAguaRed::TemperaturaExteriorMedia] = media;
    agua[DatosAguaRed::AmplitudTemperaturaExterior] = amplitud;
    m_ptredificio->SetDatosAguaRed(agua);
  }
  // An unknown zone has no climate file either, so the load already says why.
  (void)contabilidad::LimitesEnergiaPrimaria(*this);
  LeeFactoresConversion();
  LeeDefecto();
  contabilidad::LeeLocalidades(*this, m_estado.CarpetaPrograma);
}

void calculo::LeeFactoresConversion() {
  BaseCalculo bc = m_BaseCalculo;
  engine::LeeFactoresConversion(RutaFactoresConversion(m_estado.CarpetaPrograma), bc);
  m_BaseCalculo = bc;
}

void calculo::LeeDefecto() {
  BaseCalculo bc = m_BaseCalculo;
  engine::LeeDefecto(RutaDefecto(m_estado.CarpetaPrograma), bc);
  m_BaseCalculo = bc;
  if (const std::string defecto = DefectoSistemasDefecto(bc); !defecto.empty()) {
    platform::dialog().message(std::string(kTituloAviso), defecto + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(defecto);
  }
}

void calculo::LeeCapitales() {
  const Localizacion loc = m_ptredificio->GetLocalizacion();
  DatosAguaRed agua = m_ptredificio->GetDatosAguaRed();
  if (const std::optional<Capital> capital = BuscaCapital(RutaCapitales(m_estado.CarpetaPrograma), loc.Provincia))
    CalculaAguaRed(*capital, loc.asnm, agua);
  m_ptredificio->SetDatosAguaRed(agua);
}

void calculo::Calcula(Registrador& mapaElementos, const std::string& modo) {
  m_resultado.Reinicia();
  const auto rechaza = [&](const std::string& motivo) {
    m_resultado.Avisa(std::string(kTituloAviso), motivo + " " + std::string(kNoSeRealizan) + ".");
    m_resultado.abortado = true;
    m_estado.CalculoAbortado = true;
  };
  if (!DatosValidos()) return rechaza(m_MotivoDatosNoValidos);
  const std::optional<ModoCalculo> m = ModoDeTexto(modo);
  if (!m) return rechaza("El modo de cálculo \"" + modo + "\" no existe.");

  if (*m == ModoCalculo::Todo) {
    m_BaseCalculo.OpcionACS = "Normales";
    m_BaseCalculo.OpcionCalefaccion = "Normales";
    m_BaseCalculo.OpcionRefrigeracion = "Normales";
  }
  if (!m_contexto) m_contexto = std::make_unique<ContextoCalculo>();
  ContextoCalculo& ctx = *m_contexto;
  ctx.modo = *m;
  ctx.mapa = &mapaElementos;
  ctx.resultado = &m_resultado;
  PreparaContexto(ctx, *m_ptredificio, m_BaseCalculo);
  ctx.entradas = SeriesEntrada{&m_TSE, &m_WE, &m_THE, &m_NRR, &m_TCR, &m_TRR};
  // Divisions by zero areas or volumes are refused before anything is changed.
  if (const std::string motivo = preproceso::CompruebaDatosCalculo(ctx.registros); !motivo.empty())
    return rechaza(motivo + ".");

  preproceso::PasosIntermedios pasos;
  pasos.longitudesPuentesEstimadas = &demanda::LongitudesPuentesContexto;
  pasos.sumaAreasPorOrientacion = &demanda::AreasOrientacionContexto;
  preproceso::Preprocesa(ctx, pasos);
  // The building's renewals per hour, reported by the certificate.
  DatosGenerales dg = m_ptredificio->GetDatosGenerales();
  dg.VentilacionTotal = ctx.registros.datosGenerales.VentilacionTotal;
  m_ptredificio->SetDatosGenerales(dg);

  // The hourly passes, the results table and the yearly results; then the record goes
  // back once.
  if (demanda::CalculaEdificio(ctx, *this, demanda::RutaResultadosHorarios(m_estado.CarpetaPrograma)) &&
      ctx.registros.construccion.Longitud_puentes_termicos_modo == "Estimados")
    m_ptredificio->SetConstruccion(ctx.registros.construccion);  // the estimated bridge lengths
  m_BaseCalculo = ctx.base;
}
