#include "engine/calculo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "dominio/CondicionesUso.h"
#include "engine/CacheCarga.h"
#include "engine/Capitales.h"
#include "engine/CargasReferencia.h"
#include "engine/Clima.h"
#include "engine/Conduccion.h"
#include "engine/FactoresConversion.h"
#include "engine/HorasCorrida.h"
#include "engine/PerfilesUso.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/LimitesCodigo.h"
#include "engine/demanda/Conductor.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "engine/instalaciones/Instalaciones.h"
#include "engine/preproceso/Preproceso.h"
#include "funbas/Calendario.h"
#include "funbas/Psicrometria.h"
#include "model/EquiposCorrida.h"
#include "model/EstadoPrograma.h"

using namespace engine;
namespace th = engine::tabla_horaria;

namespace {

constexpr std::string_view kTituloAviso = "AVISO";
constexpr std::string_view kNoSeRealizan = "Los cálculos no se realizan";

std::atomic<bool> g_solapaACS{true};  // of the objects to come

// Use columns of the hourly table and the members they are written from.
struct SerieUso {
  th::Columna columna;
  engine::SerieHoraria calculo::*miembro;
};
constexpr std::array<SerieUso, 9> kUso{{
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

// Envelope members in table column order (MLIGEROS .. COND).
constexpr std::array<engine::SerieHoraria calculo::*, th::COND - th::MLIGEROS + 1> kEnvolvente{
    &calculo::m_MLIGEROS,  &calculo::m_MLIGEROSE, &calculo::m_MLIGEROE, &calculo::m_MLIGERON,
    &calculo::m_MLIGEROO,  &calculo::m_MLIGEROSO, &calculo::m_CLIGEROH, &calculo::m_CLIGEROS,
    &calculo::m_CLIGEROSE, &calculo::m_CLIGEROE,  &calculo::m_CLIGERON, &calculo::m_CLIGEROO,
    &calculo::m_CLIGEROSO, &calculo::m_CLIGEROSS, &calculo::m_SUELOEXT, &calculo::m_COND};

// Glazing members in PlanoHueco order, up to the sloped skylights' planes.
constexpr std::array<engine::SerieHoraria calculo::*, HuecoInclinadoN> kIrad{
    &calculo::m_IRADN, &calculo::m_IRADE, &calculo::m_IRADSE, &calculo::m_IRADS, &calculo::m_IRADSO,
    &calculo::m_IRADO, &calculo::m_IRADH, &calculo::m_IRADNE, &calculo::m_IRADNO};

// The hourly table last written to each path by any calculation object: its content is
// known by the climate it came from and a hash of its use columns, so a load that would
// write the same bytes again writes nothing.
struct TablaEscrita {
  const void* clima = nullptr;
  std::uint64_t uso = 0;
  SelloFichero sello;
};
std::mutex g_mutexTablas;
std::map<std::filesystem::path, TablaEscrita> g_tablasEscritas;

// The use series a table would be built from; the table is a function of them and the climate.
std::uint64_t HashUso(const calculo& c) {
  std::uint64_t h = 1469598103934665603ull;
  for (const SerieUso& s : kUso) {
    const SerieHoraria& serie = c.*s.miembro;
    for (int i = 1; i <= kHorasAno; ++i) {
      std::uint32_t b;
      std::memcpy(&b, &serie[static_cast<std::size_t>(i)], sizeof b);
      h = (h ^ b) * 1099511628211ull;
    }
  }
  return h;
}

// The use data behind the same use series: the day's hot water (drawn by the run from the
// hot-water profile) and the renewals a run reports are read by no series.
bool MismoUso(const DatosGenerales& cargado, DatosGenerales dg) {
  dg.ConsumoAgua_litros_dia = cargado.ConsumoAgua_litros_dia;
  dg.VentilacionTotal = cargado.VentilacionTotal;
  return cargado == dg;
}

}  // namespace

void calculo::PonSolapaACSPorDefecto(bool solapa) { g_solapaACS.store(solapa); }

calculo::calculo(Edificio* edificio, EstadoPrograma& estado, bool escribeTablaHoraria)
    : m_estado(estado), m_escribeTablaHoraria(escribeTablaHoraria), m_solapaACS(g_solapaACS.load()) {
  m_ptredificio = edificio;
  edificio->SetCalculo(this);
  CargaCompleta(true);
  m_estado.AvisoEstancamientoMostrado = false;
}

calculo::~calculo() = default;

void calculo::RecargaDatos() { CargaCompleta(false); }

void calculo::CargaCompleta(bool conCargasReferencia) {
  m_MotivoDatosNoValidos.clear();
  m_resultadoCarga.Reinicia();
  m_cargasReferenciaLeidas = false;
  if (conCargasReferencia) LeeCargasReferencia();
  LeeClima();
  CalculaSeriesRadiantes();
  LeeTablaHoraria();
  LeeCapitales();
  m_cargasReferenciaLeidas = false;
  m_resultadoCarga.abortado = !DatosValidos();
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
  const std::shared_ptr<const CargasReferenciaLeidas> r =
      ObtenCargasReferencia(RutaCargasReferencia(m_estado.CarpetaPrograma));
  SerieHoraria* const destino[6] = {&m_QOCUPSh, &m_QILUh, &m_QEQh, &m_NRR, &m_TCR, &m_TRR};
  // Hours the table does not hold keep their values.
  for (std::size_t k = 0; k < 6; ++k) std::copy_n(r->series[k].begin() + 1, r->horas, destino[k]->begin() + 1);
  m_cargasReferenciaLeidas = true;
  if (!r->fallo.empty()) {
    m_resultadoCarga.Avisa(std::string(kTituloAviso), r->fallo + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(r->fallo);
  }
}

void calculo::LeeClima() {
  std::copy(kFactoresRadiantes.begin(), kFactoresRadiantes.end(), m_FactoresRadiantes.begin());
  m_clima.reset();

  // The object's own building, whichever building is active.
  const Localizacion loc = m_ptredificio->GetLocalizacion();
  const Construccion con = m_ptredificio->GetConstruccion();
  const std::filesystem::path ruta = RutaClima(m_estado.CarpetaPrograma, loc.zona_temperatura);
  const CargaClima carga = ObtenClima(ruta, RutaCoefTransf(m_estado.CarpetaPrograma),
                                      AbsortanciaColor(con.NColorMurosExt), AbsortanciaColor(con.NColorCubiertasExt));
  if (carga.estado != EstadoClima::Leido) {
    const std::string fichero = ruta.filename().string();
    if (carga.estado == EstadoClima::NoSeAbre) {
      m_resultadoCarga.Avisa(std::string(kTituloClima), MensajeClimaNoAbre(loc.zona_temperatura, ruta));
      MarcaNoValido("No se pudo abrir el fichero climático " + fichero + ".");
    } else {
      const std::string texto = "El fichero climático " + fichero + " está incompleto: tiene " +
                                std::to_string(carga.horasLeidas) + " de las 8760 horas.";
      m_resultadoCarga.Avisa(std::string(kTituloClima), texto);
      MarcaNoValido(texto);
    }
    return;
  }
  if (!carga.defectoCoef.empty()) {
    m_resultadoCarga.Avisa(std::string(kTituloAviso), carga.defectoCoef + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(carga.defectoCoef);
    return;
  }
  m_clima = carga.series;
  const SeriesClimaticas& s = *m_clima;
  m_TSE = s.TSE;
  m_WE = s.WE;
  m_THE = s.THE;
  m_IDIRECTA = s.IDIRECTA;
  m_IDIFUSA = s.IDIFUSA;
  m_AZIMUTS = s.AZIMUTS;
  m_CENITS = s.CENITS;
  for (std::size_t k = 0; k < kIrad.size(); ++k) this->*kIrad[k] = s.IRAD[k];
  for (std::size_t k = 0; k < m_IRADInclinada.size(); ++k) m_IRADInclinada[k] = s.IRAD[HuecoInclinadoN + k];
  for (std::size_t k = 0; k < kEnvolvente.size(); ++k) this->*kEnvolvente[k] = s.envolvente[k];
}

void calculo::CalculaSeriesRadiantes() {
  DatosGenerales dg = m_ptredificio->GetDatosGenerales();
  const std::string clave = ClaveUso(dg.Tipologia_edificio);
  // The table must be there; the constructor has just read it whole in this same load.
  if (!m_cargasReferenciaLeidas) ObtenCargasReferencia(RutaCargasReferencia(m_estado.CarpetaPrograma));
  if (AplicaPresetsUso(dg.Tiposimulacion)) {
    AplicaCondicionesUso(*m_ptredificio, clave);
    // The series follow the presets just written, so every load of the same building
    // gives the same series.
    dg = m_ptredificio->GetDatosGenerales();
  }

  // The use series depend on the use data alone (and on the reference loads read by the
  // constructor): a reload with the same data keeps them.
  if (!m_usoCargado || !MismoUso(*m_usoCargado, dg) || m_cargasReferenciaLeidas) {
    ExpandePerfiles(dg, SeriesUso{&m_QOCUPSh, &m_QOCUPLh, &m_QILUh, &m_QEQh, &m_NRR, &m_TCR, &m_TRR, &m_CCACh});
    m_QOCUPShT = m_QOCUPSh;
    m_QILUhT = m_QILUh;
    m_QEQhT = m_QEQh;
    AplicaSerieRadiante(m_QOCUPSh, kConvectivoOcupantes);
    AplicaSerieRadiante(m_QILUh, kConvectivoIluminacion);
    AplicaSerieRadiante(m_QEQh, kConvectivoEquipos);
    // The processed gains as the hourly table keeps them.
    for (SerieHoraria* s : {&m_QOCUPSh, &m_QILUh, &m_QEQh})
      for (int h = 1; h <= kHorasAno; ++h) (*s)[static_cast<std::size_t>(h)] = th::Redondea((*s)[h], 2);
    m_usoCargado = std::make_unique<DatosGenerales>(dg);
  }
  if (m_clima && m_escribeTablaHoraria) EscribeTabla();
}

std::shared_ptr<const TablaHoraria> calculo::TablaEntrada(std::uint64_t uso) {
  // The load writes the table and the run that follows keeps it for the viewer: built once
  // while the climate and the use series stay the same.
  if (m_tablaEntrada && m_tablaEntradaClima == m_clima && m_tablaEntradaUso == uso) return m_tablaEntrada;
  // Climate columns from the shared series, use columns from this object.
  auto t = std::make_shared<TablaHoraria>(m_clima->tabla);
  for (const SerieUso& s : kUso) t->Pon(s.columna, this->*s.miembro);
  t->columnas = th::kColumnasSegundaEscritura;
  m_tablaEntrada = std::move(t);
  m_tablaEntradaClima = m_clima;
  m_tablaEntradaUso = uso;
  return m_tablaEntrada;
}

void calculo::EscribeTabla() {
  const std::filesystem::path ruta = th::Ruta();
  const std::uint64_t uso = HashUso(*this);
  {
    std::lock_guard<std::mutex> l(g_mutexTablas);
    const auto it = g_tablasEscritas.find(ruta);
    if (it != g_tablasEscritas.end() && it->second.clima == m_clima.get() && it->second.uso == uso &&
        it->second.sello.existe && it->second.sello == SelloDe(ruta))
      return;  // the file already holds these bytes
  }
  const std::shared_ptr<const TablaHoraria> t = TablaEntrada(uso);
  std::string error;
  if (!engine::EscribeTablaHoraria(*t, ruta, &error)) {
    if (const std::string aviso = th::AvisoTablaNoEscrita(error); !aviso.empty())
      m_resultadoCarga.Avisa(std::string(kTituloAviso), aviso);
    std::lock_guard<std::mutex> l(g_mutexTablas);
    g_tablasEscritas.erase(ruta);
    return;
  }
  std::lock_guard<std::mutex> l(g_mutexTablas);
  g_tablasEscritas[ruta] = TablaEscrita{m_clima.get(), uso, SelloDe(ruta)};
}

void calculo::LeeTablaHoraria() {
  if (m_clima) {
    m_TSEMensual = m_clima->TSEMensual;
    float total = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) total += m_TSEMensual[m];
    // Every month weighs the same, whatever its length.
    const float media = total * (1.0f / 12.0f);
    float amplitud = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m)
      if (std::fabs(m_TSEMensual[m] - media) > amplitud) amplitud = std::fabs(m_TSEMensual[m] - media);
    DatosAguaRed agua = m_ptredificio->GetDatosAguaRed();
    agua[DatosAguaRed::TemperaturaExteriorMedia] = media;
    agua[DatosAguaRed::AmplitudTemperaturaExterior] = amplitud;
    m_ptredificio->SetDatosAguaRed(agua);
  }
  // An unknown zone has no climate file either, so the load already says why.
  (void)contabilidad::LimitesEnergiaPrimaria(*this);
  LeeFactoresConversion();
  LeeDefecto();
  if (const std::string aviso = contabilidad::LeeLocalidades(*this, m_estado.CarpetaPrograma); !aviso.empty())
    m_resultadoCarga.Avisa("AVISO", aviso);
}

void calculo::LeeFactoresConversion() {
  BaseCalculo bc = m_BaseCalculo;
  const std::string fallo = engine::LeeFactoresConversion(RutaFactoresConversion(m_estado.CarpetaPrograma), bc);
  m_BaseCalculo = bc;
  if (!fallo.empty()) {
    m_resultadoCarga.Avisa(std::string(kTituloAviso), fallo + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(fallo);
  }
}

void calculo::LeeDefecto() {
  BaseCalculo bc = m_BaseCalculo;
  const std::string fallo = engine::LeeDefecto(RutaDefecto(m_estado.CarpetaPrograma), bc);
  m_BaseCalculo = bc;
  if (const std::string defecto = fallo.empty() ? DefectoSistemasDefecto(bc) : fallo; !defecto.empty()) {
    m_resultadoCarga.Avisa(std::string(kTituloAviso), defecto + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(defecto);
  }
}

void calculo::LeeCapitales() {
  const Localizacion loc = m_ptredificio->GetLocalizacion();
  DatosAguaRed agua = m_ptredificio->GetDatosAguaRed();
  const std::optional<Capital> capital = BuscaCapital(RutaCapitales(m_estado.CarpetaPrograma), loc.Provincia);
  // Without its capital the building has no mains water: its hot water would be heated from 0 degC.
  const std::string fallo = !capital ? ProvinciaSinCapital(loc.Provincia) : capital->fallo;
  if (!fallo.empty()) {
    m_resultadoCarga.Avisa(std::string(kTituloAviso), fallo + " " + std::string(kNoSeRealizan) + ".");
    MarcaNoValido(fallo);
    return;
  }
  CalculaAguaRed(*capital, loc.asnm, agua);
  m_ptredificio->SetDatosAguaRed(agua);
}

ContextoCalculo& calculo::ContextoPropio() {
  if (!m_contexto) {
    m_contexto = std::make_unique<ContextoCalculo>();
    m_contexto->demanda.escribeTablaHoraria = m_escribeTablaHoraria;
    m_contexto->demanda.guardaPrevioAnual = m_guardaPrevioAnual;
  }
  return *m_contexto;
}

void calculo::PonGuardaPrevioAnual(bool guarda) {
  m_guardaPrevioAnual = guarda;
  if (m_contexto) m_contexto->demanda.guardaPrevioAnual = guarda;
}

bool calculo::RecalculaConMedidas(const BaseCalculo& medidas) {
  if (!m_contexto || !m_BaseCalculo.CalculoCompleto) return false;
  if (!demanda::ResultadosConMedidas(*m_contexto, medidas)) return false;
  return CierraRecalculo();
}

bool calculo::RecalculaFotovoltaica(float extraFV) {
  if (!m_contexto || !m_BaseCalculo.CalculoCompleto) return false;
  if (!demanda::ResultadosConFotovoltaica(*m_contexto, *this, extraFV)) return false;
  return CierraRecalculo();
}

bool calculo::CierraRecalculo() {
  // As a run ends: the record back, the solar correction and the rating.
  m_BaseCalculo = m_contexto->base;
  m_avisoCalificacion.clear();
  for (const std::string& s : contabilidad::CalificaEdificio(*this))
    m_avisoCalificacion += (m_avisoCalificacion.empty() ? "" : "\n") + s;
  m_BaseCalculo.CalculoCompleto = true;
  m_mapaCorrida.reset();
  return true;
}

std::vector<std::unique_ptr<equipos::CacheACS>> calculo::SueltaCachesACS() {
  return std::exchange(ContextoPropio().equipos.caches, {});
}

void calculo::TomaCachesACS(std::vector<std::unique_ptr<equipos::CacheACS>> caches) {
  ContextoPropio().equipos.caches = std::move(caches);
}

void calculo::LeeAnosACSDe(calculo* de) {
  ContextoPropio().equipos.Presta(de ? &de->ContextoPropio().equipos : nullptr);
}

void calculo::AbreAnosACS() { ContextoPropio().equipos.AbreLanzadas(); }

void calculo::Calcula(Registrador& mapaElementos, const std::string& modo) {
  // A run beside that reads this one's hot-water years waits until they are launched, or
  // until this run ends without them.
  struct Lanzadas {
    calculo& c;
    ~Lanzadas() {
      if (c.m_contexto) c.m_contexto->equipos.MarcaLanzadas();
    }
  } lanzadas{*this};
  m_resultado.Reinicia();
  m_avisoCalificacion.clear();
  // Results of an earlier run stop counting as complete the moment a new one starts.
  m_BaseCalculo.CalculoCompleto = false;
  m_mapaCorrida.reset();
  {
    const std::lock_guard<std::mutex> l(m_mutexHoras);
    m_entradaCorrida.reset();
    m_horasCorrida.reset();
  }
  const std::function<void()> trasPreproceso = std::exchange(m_trasPreproceso, {});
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
  ContextoCalculo& ctx = ContextoPropio();
  ctx.modo = *m;
  ctx.equipos.solapa = m_solapaACS;
  ctx.mapa = &mapaElementos;
  ctx.resultado = &m_resultado;
  PreparaContexto(ctx, *m_ptredificio, m_BaseCalculo);
  // The certification's default systems go into the run's copy of the records only.
  DatosGenerales& dgCorrida = ctx.registros.datosGenerales;
  if (!m_equiposDeCasilla && CorreConEquiposDefecto(dgCorrida)) dgCorrida.Equipos_Defecto = "SI";
  ctx.entradas = SeriesEntrada{&m_TSE, &m_WE, &m_THE, &m_NRR, &m_TCR, &m_TRR};
  // Divisions by zero areas or volumes are refused before anything is changed.
  if (const std::string motivo = preproceso::CompruebaDatosCalculo(ctx.registros); !motivo.empty())
    return rechaza(motivo + ".");

  // The building's installations serve the hours; one the models cannot simulate stops the run.
  std::string motivoInstalaciones;
  if (ctx.instalaciones.simula)
    motivoInstalaciones = instalaciones::PreparaInstalaciones(ctx, *this);
  else
    ctx.demanda.instalaciones.reset();
  ctx.equipos.MarcaLanzadas();

  // The pre-processing goes beside the hot-water years, with the passes: it writes none of
  // their inputs (copies of the installation, of the use data's hot-water and solar fields,
  // of the dwellings and the mains water, and the climate and use series, which it does not
  // write), nor anything the installations were prepared from, and it says nothing.
  const auto preprocesa = [&] {
    preproceso::PasosIntermedios pasos;
    pasos.longitudesPuentesEstimadas = &demanda::LongitudesPuentesContexto;
    pasos.sumaAreasPorOrientacion = &demanda::AreasOrientacionContexto;
    preproceso::Preprocesa(ctx, pasos);
    // The building's renewals per hour, reported by the certificate.
    DatosGenerales dg = m_ptredificio->GetDatosGenerales();
    dg.VentilacionTotal = ctx.registros.datosGenerales.VentilacionTotal;
    m_ptredificio->SetDatosGenerales(dg);
    if (trasPreproceso) trasPreproceso();
  };
  if (!motivoInstalaciones.empty()) {
    preprocesa();
    return rechaza(motivoInstalaciones);
  }
  // The pre-processing, the hourly passes, the results table and the yearly results; then
  // the record goes back once.
  const bool hecho = ctx.equipos.CorreConAnos([&] {
    preprocesa();
    return demanda::CalculaEdificio(ctx, *this, demanda::RutaResultadosHorarios());
  });
  instalaciones::AvisosInstalaciones(ctx);
  if (hecho && ctx.registros.construccion.Longitud_puentes_termicos_modo == "Estimados")
    m_ptredificio->SetConstruccion(ctx.registros.construccion);  // the estimated bridge lengths
  m_BaseCalculo = ctx.base;
  // Every run ends with the solar correction and the rating; a scale the table does not
  // hold refuses only its own letters, in one message kept for the window that shows them.
  m_avisoCalificacion.clear();
  if (hecho)
    for (const std::string& s : contabilidad::CalificaEdificio(*this))
      m_avisoCalificacion += (m_avisoCalificacion.empty() ? "" : "\n") + s;
  m_BaseCalculo.CalculoCompleto = hecho && !m_resultado.abortado;
  // The improvement loops run copies of the building and need no breakdown.
  if (m_BaseCalculo.CalculoCompleto && *m == ModoCalculo::Todo)
    m_mapaCorrida = std::make_unique<Registrador>(mapaElementos);
  // The hours of a run the user sees, for the hourly viewer; the study's runs keep none.
  if (m_BaseCalculo.CalculoCompleto && *m == ModoCalculo::Todo && ctx.demanda.escribeTablaHoraria && m_clima) {
    std::shared_ptr<const TablaHoraria> entrada = TablaEntrada(HashUso(*this));
    const std::lock_guard<std::mutex> l(m_mutexHoras);
    m_entradaCorrida = std::move(entrada);
  }
}

std::shared_ptr<const engine::HorasCorrida> calculo::HorasUltimaCorrida() const {
  const std::lock_guard<std::mutex> l(m_mutexHoras);
  if (!m_horasCorrida && m_entradaCorrida && m_contexto)
    m_horasCorrida = engine::HorasDeCorrida(*m_entradaCorrida, m_contexto->demanda.tabla);
  return m_horasCorrida;
}
