#include "reports/RellenaVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "compliance/Comprobaciones.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "engine/contabilidad/Renovables.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"

namespace informe {

using platform::reportFixed;
using platform::reportGeneral;

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;
namespace Ref = ReferenciaBC;
namespace L = LimiteBC;

// A typed figure at its column's decimals or the more it was typed with.
std::string Tecleado(double valor, int columna) { return platform::reportHeld(valor, columna); }

constexpr std::string_view kSiCumple = "Sí cumple";
constexpr std::string_view kNoCumple = "No cumple";
constexpr std::string_view kNoAplicable = "No aplicable";

// The report's words for a verdict of the checks.
std::string_view Texto(cumplimiento::Veredicto v) {
  switch (v) {
    case cumplimiento::Veredicto::Cumple: return kSiCumple;
    case cumplimiento::Veredicto::NoCumple: return kNoCumple;
    case cumplimiento::Veredicto::NoAplicable: break;
  }
  return kNoAplicable;
}
std::string_view Texto(bool aplica, bool cumple) { return !aplica ? kNoAplicable : cumple ? kSiCumple : kNoCumple; }

float Anual(const BaseCalculo& b, int serie) { return b.Mes(serie)[0]; }

bool ZonaSinRefrigeracion(std::string_view zona) { return zona == "C1" || zona == "D1" || zona == "E1"; }

bool EsLetra(std::string_view l) { return l.size() == 1 && l[0] >= 'A' && l[0] <= 'G'; }

// Everything one fill reads, taken once at its start.
struct Copias {
  const EntradaInforme& e;
  DatosGenerales dg;
  Ventilacion vent;
  Localizacion loc;
  BaseCalculo base;
  EstudioModificaciones estudio;
  float area = 0, volumen = 0, horasOcupadas = 0;
  bool nuevo = true;
  // The internal load: a tertiary building's own, the mean of its run's first week (the
  // figure its HE0 limits and the profiles page take); a dwelling's is the code's fixed one.
  float cargasInternas = 4.812f;
  std::filesystem::path bmp;  // pictures of the program folder
  // The HE0 and HE4 rows the compliance window shows: those kept with the building and
  // its run, or worked out by the same checks; the HE1 rows only when kept.
  cumplimiento::ResultadoHE0 he0;
  cumplimiento::ResultadoHE4 he4;
  cumplimiento::ResultadoHE5 he5;
  const cumplimiento::ResultadoHE1* he1 = nullptr;

  explicit Copias(const EntradaInforme& en)
      : e(en),
        dg(en.edificio.GetDatosGenerales()),
        vent(en.edificio.GetVentilacion()),
        loc(en.edificio.GetLocalizacion()),
        estudio(en.edificio.GetEstudioModificaciones()),
        bmp(en.estado.CarpetaPrograma / "bmp") {
    if (const CalculoBase* c = en.edificio.GetCalculoBase()) base = c->GetBaseCalculo();
    if (en.edificio.NumRecintos() > 0) {
      const Recinto& z = *en.edificio.GetRecinto(0);
      area = z.Suelo_habitable_m2;
      volumen = z.Volumen_total_m3;
      horasOcupadas = z.HorasOcupacion;
    }
    nuevo = !EsExistente(dg.Modo_trabajo);
    if (const calculo* corrida = en.edificio.GetCalculo(); corrida && dg.EsTerciario())
      cargasInternas =
          engine::contabilidad::MediaPerfilSemanal(corrida->m_QOCUPShT, corrida->m_QILUhT, corrida->m_QEQhT);
    if (const cumplimiento::ResultadosHE* r = en.resultadosHE) {
      he0 = r->he0;
      he4 = r->he4;
      he5 = r->he5;
      he1 = &r->he1;
    } else if (en.edificio.NumRecintos() > 0) {
      he0 = cumplimiento::ComprobacionHE0(en.edificio, base, ',');
      he4 = cumplimiento::ComprobacionHE4(en.edificio, base, ',');
      he5 = cumplimiento::ComprobacionHE5(en.edificio, ',');
    }
  }
  std::string Imagen(std::string_view fichero) const { return UriFichero(bmp / fichero); }
};

void Identificacion(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& d = c.dg;
  const auto& carpeta = c.e.estado.CarpetaPrograma;
  m.AgregaTexto("NOMBRE", d.Edificio_Titulo);
  m.AgregaTexto("DIRECCION", d.Edificio_Direccion);
  m.AgregaTexto("MUNICIPIO", c.loc.Ciudad);
  m.AgregaTexto("CP", d.Edificio_CP);
  m.AgregaTexto("PROVINCIA", c.loc.Provincia);
  m.AgregaTexto("CA", ComunidadDeProvincia(carpeta, c.loc.Provincia));
  m.AgregaTexto("ZC", NombreZona(c.loc.zona_temperatura));  // as the code names it
  m.AgregaTexto("ANOCONSTRUCCION", d.AnoConstruccion);
  m.AgregaTexto("NORM", d.NormativaVigente);
  m.AgregaTexto("REFCAT", d.ReferenciaCatastral);
  m.AgregaTexto("NOMBRECERT", d.Certificador_Nombre + " " + d.Certificador_Apellidos);
  m.AgregaTexto("NIF", d.Certificador_NIF);
  m.AgregaTexto("RAZON", d.Certificador_Empresa);
  m.AgregaTexto("CIF", d.Certificador_CIF);
  m.AgregaTexto("DOMICILIO", d.Certificador_Direccion);
  m.AgregaTexto("MUNI", d.Certificador_Localidad);
  m.AgregaTexto("CPCERT", d.Certificador_CP);
  m.AgregaTexto("PROV", d.Certificador_Provincia);
  m.AgregaTexto("CACERT", ComunidadDeProvincia(carpeta, d.Certificador_Provincia));
  m.AgregaTexto("MAIL", d.Certificador_email);
  m.AgregaTexto("TITULO", d.Certificador_Profesion);
  m.AgregaTexto("PROC", "TALVO V_5.11");
  m.AgregaTexto("SUP", Tecleado(c.area, 0));
  m.AgregaTexto("AUTIL", Tecleado(c.area, 0));
}

// A row of the checks: its verdict, and its limit while it applies.
void Exigencia(TALVO_TO_MODELOCERTIFICADO& m, const std::string& veredicto, const std::string& limite,
               const cumplimiento::FilaHE& f, int decimales) {
  const bool aplica = f.veredicto != cumplimiento::Veredicto::NoAplicable;
  if (aplica) {
    m.AgregaTexto(limite, f.limite ? reportFixed(*f.limite, decimales) : "-");
    m.AgregaTexto(veredicto, Texto(f.veredicto));
  } else {
    m.AgregaTexto(veredicto, kNoAplicable);
    m.AgregaTexto(limite, "-");
  }
}

void IndicadoresCumplimiento(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& b = c.base;
  const cumplimiento::ResultadoHE0& he0 = c.he0;

  if (he0.energiaComprobada) {
    m.AgregaTexto("CEPNREN", reportFixed(he0.epNoRenovable, 2));
    Exigencia(m, "CEPNRENCUMPLE", "CEPNRENLIM", he0.noRenovable, 2);
    m.AgregaTexto("CEPTOT", reportFixed(he0.epTotal, 2));
    Exigencia(m, "CEPTOTCUMPLE", "CEPTOTLIM", he0.total, 2);
  } else {
    // Without the run at the reference hot-water demand the rows are not checked, as on the page.
    for (const char* t : {"CEPNREN", "CEPTOT"}) m.AgregaTexto(t, "-");
    for (const char* t : {"CEPNRENCUMPLE", "CEPTOTCUMPLE"}) m.AgregaTexto(t, kNoComprobado);
    m.AgregaTexto("CEPNRENLIM", reportFixed(he0.limiteEPNoRenovable, 2));
    m.AgregaTexto("CEPTOTLIM", reportFixed(he0.limiteEPTotal, 2));
  }

  // The hours outside the set points as a share of the occupied hours. A run whose default
  // equipment met what the project's systems left unmet does not give them: only the check does.
  const double h = he0.horasOcupacion;
  const cumplimiento::ServiciosConDefecto defecto = cumplimiento::HorasConEquiposDefecto(c.e.edificio, b);
  if (!he0.horasComprobadas || (!c.e.resultadosHE && he0.aplica && (defecto.calefaccion || defecto.refrigeracion))) {
    m.AgregaTexto("HORASFUERACONSIGNA", "-");
    m.AgregaTexto("HORASFUERACONSIGNACUMPLE", kNoComprobado);
    m.AgregaTexto("HORASFUERACONSIGNALIM", "-");
  } else {
    m.AgregaTexto("HORASFUERACONSIGNA",
                  h > 0 ? reportFixed((he0.horasCalefaccion + he0.horasRefrigeracion) * 100.0 / h, 1) : "0");
    m.AgregaTexto("HORASFUERACONSIGNACUMPLE", Texto(he0.horas.veredicto));
    m.AgregaTexto("HORASFUERACONSIGNALIM", he0.horas.veredicto == cumplimiento::Veredicto::NoAplicable ? "-" : "4");
  }
  // The hot-water demand HE0 was checked at, as the window tells it.
  m.AgregaTexto("HE0NOTA", he0.notaACS);
  m.AgregaTexto("CFI", reportFixed(c.cargasInternas, 3));

  // K, q_sol,jul, n_50 and V/A are the compliance check's: without one they are not checked.
  const cumplimiento::ResultadoHE1* he1 = c.he1;
  const auto indicador = [&](const char* valor, const char* cumple, const char* limite, double v, double lim,
                             bool aplica, bool cumpleLimite, std::string_view veredicto = {}) {
    if (!he1) {
      m.AgregaTexto(valor, "-");
      m.AgregaTexto(cumple, kNoComprobado);
      m.AgregaTexto(limite, "-");
      return;
    }
    m.AgregaTexto(valor, reportFixed(v, 3));
    m.AgregaTexto(cumple, veredicto.empty() ? Texto(aplica, cumpleLimite) : veredicto);
    m.AgregaTexto(limite, aplica ? reportFixed(lim, 3) : "-");
  };
  if (he1) {
    indicador("K", "KCUMPLE", "KLIM", he1->K.K, he1->K.Klim, he1->K.aplica, he1->K.cumple,
              // An exempt K is a verdict of its own, in the window's words.
              he1->K.aplica && he1->K.exento ? std::string_view(he1->resumen.LabelKg) : std::string_view());
    indicador("QSOLJUL", "QSOLJULCUMPLE", "QSOLJULLIM", he1->solar.ratio, he1->solar.limite, he1->solar.aplica,
              he1->solar.cumple);
  } else {
    indicador("K", "KCUMPLE", "KLIM", 0, 0, false, false);
    indicador("QSOLJUL", "QSOLJULCUMPLE", "QSOLJULLIM", 0, 0, false, false);
  }
  // The slope the sloping skylights are taken at, as the page says it.
  m.AgregaTexto("QSOLJULNOTA", cumplimiento::kNotaLucernariosInclinados);
  if (!he1) {
    m.AgregaTexto("N50", "-");
    m.AgregaTexto("N50LIM", "-");
    m.AgregaTexto("N50CUMPLE", kNoComprobado);
  } else if (!he1->n50.aplica) {
    for (const char* t : {"N50", "N50LIM", "N50CUMPLE"}) m.AgregaTexto(t, kNoAplicable);
  } else {
    m.AgregaTexto("N50", reportFixed(he1->n50.n50, 2));
    m.AgregaTexto("N50LIM", reportFixed(he1->n50.n50lim, 2));
    m.AgregaTexto("N50CUMPLE", Texto(true, he1->n50.cumple));
  }
  m.AgregaTexto("VA", he1 ? reportFixed(he1->K.compacidad, 1) : "-");
  m.AgregaTexto("VOL", Tecleado(c.volumen, 1));
  m.AgregaTexto("VOLINF", Tecleado(c.volumen, 1));
  // The flow is derived, not typed: its column's decimal.
  m.AgregaTexto("CAUDALVENT", reportFixed(c.volumen * c.vent.nrenovventilacion, 1));

  const std::string& rec = c.dg.Recuperador;
  if (rec == "SinFreecooling")
    m.AgregaTexto("RECCALOR",
                  "Recuperador sin freecooling, rendimiento " + reportFixed(c.dg.Eficiencia_recuperador, 2));
  else if (rec == "ConFreecooling")
    m.AgregaTexto("RECCALOR",
                  "Recuperador con freecooling, rendimiento " + reportFixed(c.dg.Eficiencia_recuperador, 2));
  else
    m.AgregaTexto("RECCALOR", "No existe recuperador");  // "No", and any text the program does not know

  const float w = c.dg.PotPico_FV;
  if (w == 0) {
    m.AgregaTexto("POTENCIARENOVABLE", "-");
  } else {
    m.AgregaTexto("POTENCIARENOVABLE", reportFixed(w, 2));
    // The registry file's booking by service: the fans' share with heating and cooling, a
    // tertiary building's lighting in a row of its own.
    const bool terciario = c.dg.EsTerciario();
    const auto fv = engine::contabilidad::FotovoltaicaPorServicio(b, terciario);
    std::vector<std::pair<const char*, float>> filas = {
        {"ACS", fv.acs}, {"CAL", fv.calefaccion}, {"REF", fv.refrigeracion}};
    if (terciario) filas.emplace_back("ILU", fv.iluminacion);
    for (const auto& [servicio, energia] : filas)
      m.ListaProducciones.push_back({"Fotovoltaica in situ", "ELECTRICIDAD", servicio, reportFixed(energia, 0)});
  }

  // Renewable share of hot water, over the demand and the losses of tanks and return loop.
  const cumplimiento::FilaHE& he4 = c.he4.fila;
  // Without the run at the reference hot-water demand the row is not checked, as on the page.
  const bool he4SinComprobar = he4.textoVeredicto == kNoComprobado;
  m.AgregaTexto("RERACSNRB", he4SinComprobar
                                 ? std::string("-")
                                 : reportFixed(cumplimiento::PorcentajeMostrado(he4.valor.value_or(0.0)), 1));
  m.AgregaTexto("RERACSCUMPLE", he4SinComprobar ? kNoComprobado : Texto(he4.veredicto));
  m.AgregaTexto("RERACSNRBMIN",
                (he4.veredicto == cumplimiento::Veredicto::NoAplicable && !he4SinComprobar) || !he4.limite
                    ? std::string("-")
                    : reportFixed(*he4.limite, 1));
  // The heat pumps' SCOP against its threshold and the reference demand, as the window tells them.
  std::string notas;
  for (const std::string& n : c.he4.notas) notas += (notas.empty() ? "" : ". ") + n;
  m.AgregaTexto("HE4NOTAS", notas);

  const cumplimiento::ResultadoHE5& he5 = c.he5;
  const bool aplicaHE5 = he5.veredicto != cumplimiento::Veredicto::NoAplicable;
  m.AgregaTexto("POTENCIAMINIMAFV", aplicaHE5 ? reportFixed(he5.preq, 2) : "-");
  m.AgregaTexto("POTENCIAFV", reportFixed(he5.instalada, 2));
  m.AgregaTexto("HE5CUMPLE", Texto(he5.veredicto));
  m.AgregaTexto("HE5NOTA", he5.nota);
}

// The index beside a letter, only where the reference gives one.
std::string Indice(float valor, float referencia) {
  return engine::contabilidad::ReferenciaCalificable(referencia) ? reportFixed(valor / referencia, 2) : "";
}

void IndicadoresCalificacion(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& b = c.base;
  const bool terciario = c.dg.EsTerciario();
  // The figures the results window shows and the certificate file gives.
  const auto ind = engine::contabilidad::IndicadoresDe(b, terciario);
  const auto &emi = ind.emisiones, &emiRef = ind.emisionesReferencia;
  const auto &ep = ind.primaria, &epRef = ind.primariaReferencia;
  m.AgregaTexto("ZC_", NombreZona(c.loc.zona_temperatura));
  m.AgregaTexto("USO_CALIF", terciario ? "Terciario" : "Residencial");
  m.AgregaTexto("I_EMI_CAL_CO2", Indice(emi.calefaccion, emiRef.calefaccion));
  m.AgregaTexto("W_EMI_CAL_CO2", b.LetraEmiCalef);
  m.AgregaTexto("I__EMI_ACS_CO2", Indice(emi.acs, emiRef.acs));
  m.AgregaTexto("W__EMI_ACS_CO2", b.LetraEmiACS);
  m.AgregaTexto("EMI_CAL_CO2", reportFixed(emi.calefaccion, 2));
  m.AgregaTexto("EMI_ACS_CO2", reportFixed(emi.acs, 2));
  if (engine::contabilidad::ReferenciaCalificable(emiRef.refrigeracion)) {
    m.AgregaTexto("I__EMI_REF_CO2", Indice(emi.refrigeracion, emiRef.refrigeracion));
    m.AgregaTexto("W__EMI_REF_CO2", b.LetraEmiRefrig);
  } else {
    m.AgregaTexto("I__EMI_REF_CO2", "-");
    m.AgregaTexto("W__EMI_REF_CO2", "");
  }
  m.AgregaTexto("EMI_GL_CO2", reportFixed(emi.global, 2));
  m.AgregaTexto("EMI_REF_CO2", reportFixed(emi.refrigeracion, 2));
  m.AgregaTexto("DEM_GL_CAL", reportFixed(ind.demandaCalefaccion, 2));
  m.AgregaTexto("DEM_GL_REF", reportFixed(ind.demandaRefrigeracion, 2));
  m.AgregaTexto("I_PRIM_CAL", Indice(ep.calefaccion, epRef.calefaccion));
  m.AgregaTexto("W_PRIM_CAL", b.LetraEPCalef);
  m.AgregaTexto("I_PRIM_ACS", Indice(ep.acs, epRef.acs));
  m.AgregaTexto("W__PRIM_ACS", b.LetraEPACS);
  m.AgregaTexto("PRIM_CAL", reportFixed(ep.calefaccion, 2));
  m.AgregaTexto("PRIM_ACS", reportFixed(ep.acs, 2));
  m.AgregaTexto("I_PRIM_REF", Indice(ep.refrigeracion, epRef.refrigeracion));
  m.AgregaTexto("W_PRIM_REF", b.LetraEPRefrig);
  m.AgregaTexto("PRIM_GL", reportFixed(ep.global, 2));
  m.AgregaTexto("PRIM_REF", reportFixed(ep.refrigeracion, 2));
  m.AgregaTexto("CO2GL", reportFixed(emi.global, 2));
  m.AgregaTexto("DEMGLCAL", reportFixed(ind.demandaCalefaccion, 2));
  m.AgregaTexto("DEMGLREF", reportFixed(ind.demandaRefrigeracion, 2));
  // Lighting is a service of a tertiary rating only; a dwelling's row keeps its dashes.
  const auto iluminacion = [&](const char* valor, const char* letra, const char* indice, float v, float r,
                               const std::string& l) {
    // The value's tag is inside the other two: it goes last.
    m.AgregaTexto(indice, terciario ? Indice(v, r) : "-");
    m.AgregaTexto(letra, terciario ? l : "-");
    m.AgregaTexto(valor, terciario ? reportFixed(v, 2) : "-");
  };
  iluminacion("EMI_ILU_CO2", "W_EMI_ILU_CO2", "I_EMI_ILU_CO2", emi.iluminacion, emiRef.iluminacion,
              ind.letraEmisionesIluminacion);
  iluminacion("PRIM_ILU", "W_PRIM_ILU", "I_PRIM_ILU", ep.iluminacion, epRef.iluminacion, ind.letraPrimariaIluminacion);
  // The lighting installation, as the certificate file describes it; a dwelling has none.
  const auto ilu = engine::contabilidad::IluminacionInstalada(c.dg, c.area);
  m.AgregaTexto("CLASEILUMINACION", terciario ? "" : "oculto");
  m.AgregaTexto("ILUPOTTOTAL", reportFixed(ilu.potenciaTotal, 2));
  m.AgregaTexto("ILUPOT", reportFixed(ilu.potencia, 2));
  m.AgregaTexto("ILUVEEI", reportFixed(ilu.veei, 2));
  m.AgregaTexto("ILULUX", reportFixed(ilu.iluminancia, 2));
  m.AgregaTexto("ILUMODO", ilu.modo);
}

void Visitas(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& notas = c.e.estado.NotasVisitas;
  const float n = c.dg.VisitasAdicionales;
  for (int v = 0; v < 3; ++v) {
    const std::string fecha =
        "Visita " + std::to_string(v + 1) + ". Fecha: " + c.dg.FechaVisita[static_cast<std::size_t>(v)];
    m.AgregaTexto("FECHAVISITA" + std::to_string(v + 1), v == 0 || n > static_cast<float>(v - 1) ? fecha : "");
    for (int k = v * 10; k < v * 10 + 10; ++k)
      m.AgregaTexto("PRUEBA" + std::to_string(k), notas[static_cast<std::size_t>(k)]);
  }
}

struct Indicador {
  std::string_view clave;
  EstudioModificaciones::Numeros EstudioModificaciones::*serie;
  int columna;  // of the rating limits; -1 not rated
};

constexpr Indicador kIndicadores[] = {
    {"DemandaCale", &EstudioModificaciones::DemandaCale, L::DemandaCalefaccion},
    {"DemandaRef", &EstudioModificaciones::DemandaRef, L::DemandaRefrigeracion},
    {"EnergiaFinalTotal", &EstudioModificaciones::EnergiaFinalTotal, -1},
    {"EnergiaFinalACS", &EstudioModificaciones::EnergiaFinalACS, -1},
    {"EnergiaFinalCal", &EstudioModificaciones::EnergiaFinalCal, -1},
    {"EnergiaFinalRef", &EstudioModificaciones::EnergiaFinalRef, -1},
    {"EnergiaPrimariaTotal", &EstudioModificaciones::EnergiaPrimariaTotal, L::CEPtotal},
    {"EnergiaPrimariaCal", &EstudioModificaciones::EnergiaPrimariaCal, L::CEPcalefaccion},
    {"EnergiaPrimariaRef", &EstudioModificaciones::EnergiaPrimariaRef, L::CEPrefrigeracion},
    {"EnergiaPrimariaACS", &EstudioModificaciones::EnergiaPrimariaACS, L::CEPACS},
    {"PrecioMejora", &EstudioModificaciones::PrecioMejora, -1},
    {"AmortMejora", &EstudioModificaciones::AmortMejora, -1},
    {"EmisionesTotal", &EstudioModificaciones::EmisionesTotal, L::EmisionesTotales},
    {"EmisionesCal", &EstudioModificaciones::EmisionesCal, L::EmisionesCalefaccion},
    {"EmisionesRef", &EstudioModificaciones::EmisionesRef, L::EmisionesRefrigeracion},
    {"EmisionesACS", &EstudioModificaciones::EmisionesACS, L::EmisionesACS},
};

const Indicador* BuscaIndicador(std::string_view clave) {
  for (const auto& i : kIndicadores)
    if (i.clave == clave) return &i;
  return nullptr;
}

float ValorMejora(const EstudioModificaciones& est, int ranura, std::string_view clave) {
  const Indicador* i = BuscaIndicador(clave);
  return i ? (est.*(i->serie))[static_cast<std::size_t>(ranura)] : 0.0f;
}

std::string LetraMejora(const EstudioModificaciones& est, int ranura, std::string_view clave) {
  static constexpr std::pair<std::string_view, EstudioModificaciones::Textos EstudioModificaciones::*> kLetras[] = {
      {"DemandaCale", &EstudioModificaciones::LetraDemandaCale},
      {"DemandaRef", &EstudioModificaciones::LetraDemandaRef},
      {"EnergiaPrimariaTotal", &EstudioModificaciones::LetraEnergiaPrimariaTotal},
      {"EnergiaPrimariaCal", &EstudioModificaciones::LetraEnergiaPrimariaCal},
      {"EnergiaPrimariaRef", &EstudioModificaciones::LetraEnergiaPrimariaRef},
      {"EnergiaPrimariaACS", &EstudioModificaciones::LetraEnergiaPrimariaACS},
      {"EmisionesTotal", &EstudioModificaciones::LetraEmisionesTotal},
      {"EmisionesCal", &EstudioModificaciones::LetraEmisionesCal},
      {"EmisionesRef", &EstudioModificaciones::LetraEmisionesRef},
      {"EmisionesACS", &EstudioModificaciones::LetraEmisionesACS},
  };
  for (const auto& [k, serie] : kLetras) {
    if (k != clave) continue;
    const std::string& l = (est.*serie)[static_cast<std::size_t>(ranura)];
    return EsLetra(l) ? l : std::string();
  }
  return {};
}

// A saving as the measure pages print it, with its share of the base; no share of a base
// that prints as 0,00 (it would read as a share of nothing), nor of a saving that prints
// as 0,00 (a share beside it would read as a saving the page does not show).
std::string Ahorro(double diferencia, double base) {
  if (!(base > 0)) return {};
  const std::string d = reportFixed(diferencia, 2);
  const std::string cero = reportFixed(0.0, 2);
  if (d == cero || d == "-" + cero) return cero;
  if (reportFixed(base, 2) == cero) return d;
  return d + "<BR>(" + reportFixed(diferencia * 100.0 / base, 1) + "%)";
}

void Mejoras(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& est = c.estudio;
  const bool terciario = c.dg.EsTerciario();
  const auto ind = engine::contabilidad::IndicadoresDe(c.base, terciario);
  const bool sinRef = ZonaSinRefrigeracion(c.loc.zona_temperatura);
  const auto& notas = c.e.estado.NotasMejoras;
  int k = 0;
  for (const int i : MedidasElegidas(est)) {
    ++k;
    const std::string denominacion = MedidasMejoraEstandar(i);
    m.ListaMejoras.push_back({"TITULO_DE_LA_MEJORA", {}});
    const auto texto = [&](std::string nombre, std::string_view valor) {
      m.AgregaVariableMejora(std::move(nombre), EscapaHtml(valor));
    };
    const auto V = [&](std::string_view x) { return reportFixed(ValorMejora(est, i, x), 2); };
    // The letters the study stored with the slot, as the results window and the registry
    // file show them: none where the building has no scale (or reference) for one.
    const auto Lt = [&](std::string_view x) { return LetraMejora(est, i, x); };
    const auto Z = [&](std::string_view x) { return sinRef && !c.dg.EsTerciario() ? std::string("-") : Lt(x); };
    const auto D = [&](std::string_view x) {
      const Indicador* serie = BuscaIndicador(x);
      if (!serie) return std::string();
      return Ahorro(DiferenciaSituacionInicial(est.*serie->serie, i), ValorMejora(est, 1, x));
    };
    const auto bloque = [&](const char* a, const char* b, const char* d, std::string_view x, std::string letra) {
      texto(a, V(x));
      texto(b, letra);
      m.AgregaVariableMejora(d, D(x));
    };
    texto("DENOMINACION", denominacion);
    bloque("PRICF", "PRICWF", "DIFPRICF", "EnergiaFinalCal", " ");
    bloque("PRIRF", "PRIRWF", "DIFPRIRF", "EnergiaFinalRef", " ");
    bloque("PRIACSF", "PRIACSWF", "DIFPRIACSF", "EnergiaFinalACS", " ");
    bloque("PRITF", "PRITWF", "DIFPRITF", "EnergiaFinalTotal", " ");
    // A tertiary building's lighting: the rest of each global, so that the row adds up to it.
    const auto iluminacion = [&](const char* a, const char* b, const char* d, const EstudioModificaciones::Numeros& g,
                                 const EstudioModificaciones::Numeros& cal, const EstudioModificaciones::Numeros& ref,
                                 const EstudioModificaciones::Numeros& acs, float referencia, bool conLetra) {
      const double v = IluminacionDeRanura(g, cal, ref, acs, i), b1 = IluminacionDeRanura(g, cal, ref, acs, 1);
      texto(a, terciario ? reportFixed(v, 2) : "-");
      texto(b, terciario && conLetra ? engine::contabilidad::LetraFrenteAReferencia(static_cast<float>(v), referencia)
                                     : " ");
      m.AgregaVariableMejora(d, terciario ? Ahorro(b1 - v, b1) : "");
    };
    texto("CLASEILU", terciario ? "" : "oculto");
    iluminacion("ILUF", "ILUWF", "DIFILUF", est.EnergiaFinalTotal, est.EnergiaFinalCal, est.EnergiaFinalRef,
                est.EnergiaFinalACS, 0, false);
    iluminacion("ILUP", "ILUPW", "DIFILUP", est.EnergiaPrimariaTotal, est.EnergiaPrimariaCal, est.EnergiaPrimariaRef,
                est.EnergiaPrimariaACS, ind.primariaReferencia.iluminacion, true);
    iluminacion("ILUCO2", "ILUCO2W", "DIFILUCO2", est.EmisionesTotal, est.EmisionesCal, est.EmisionesRef,
                est.EmisionesACS, ind.emisionesReferencia.iluminacion, true);
    // A payback left at 0 (or empty) was not given: the certificate says so, not "0,00 años".
    const float amortizacion = ValorMejora(est, i, "AmortMejora");
    texto("MEJORASCOSTE",
          reportFixed(ValorMejora(est, i, "PrecioMejora"), 2) + " euros. " +
              (amortizacion > 0 ? "Se estima un periodo de amortización de " + reportFixed(amortizacion, 2) + " años   "
                                : std::string("Periodo de amortización no indicado   ")));
    std::string nota;
    if (k <= 3)
      for (int l = 0; l < 10; ++l) nota += notas[static_cast<std::size_t>((k - 1) * 10 + l)] + " ";
    texto("MEJORASDATOS", nota);
    texto("CO2GL", V("EmisionesTotal"));
    texto("DEMGLCAL", V("DemandaCale"));
    texto("DEMGLREF", V("DemandaRef"));
    bloque("DEMC", "DEMCW", "DIFDEMC", "DemandaCale", Lt("DemandaCale"));
    bloque("DEMR", "DEMRW", "DIFDEMR", "DemandaRef", Z("DemandaRef"));
    bloque("PRIC", "PRICW", "DIFPRIC", "EnergiaPrimariaCal", Lt("EnergiaPrimariaCal"));
    bloque("PRIR", "PRIRW", "DIFPRIR", "EnergiaPrimariaRef", Z("EnergiaPrimariaRef"));
    bloque("PRIACS", "PRIACSW", "DIFPRIACS", "EnergiaPrimariaACS", Lt("EnergiaPrimariaACS"));
    bloque("PRIT", "PRITW", "DIFPRIT", "EnergiaPrimariaTotal", Lt("EnergiaPrimariaTotal"));
    bloque("CO2C", "CO2CW", "DIFCO2C", "EmisionesCal", Lt("EmisionesCal"));
    bloque("CO2R", "CO2RW", "DIFCO2R", "EmisionesRef", Z("EmisionesRef"));
    bloque("CO2ACS", "CO2ACSW", "DIFCO2ACS", "EmisionesACS", Lt("EmisionesACS"));
    bloque("CO2T", "CO2TW", "DIFCO2T", "EmisionesTotal", Lt("EmisionesTotal"));
    texto("MEJORAS", denominacion);
    // The measure's scale and arrows.
    const auto ri = static_cast<std::size_t>(i);
    m.AgregaVariableMejora("ESCALA.BMP", c.Imagen("escala.bmp"));
    m.AgregaVariableMejora("IMG_PRIM_GL.bmp",
                           UriFichero(Flecha(c.e.estado.CarpetaPrograma, est.LetraEnergiaPrimariaTotal[ri])));
    m.AgregaVariableMejora("IMG_CO2.BMP", UriFichero(Flecha(c.e.estado.CarpetaPrograma, est.LetraEmisionesTotal[ri])));
    m.AgregaVariableMejora("IMG_CAL.BMP", UriFichero(Flecha(c.e.estado.CarpetaPrograma, est.LetraDemandaCale[ri])));
    // Cooling not rated in the zone: the picture without an arrow, never a missing picture.
    m.AgregaVariableMejora("IMG_REF.BMP",
                           UriFichero(Flecha(c.e.estado.CarpetaPrograma, sinRef ? "" : est.LetraDemandaRef[ri])));
  }
}

void Marcas(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const std::string si = c.Imagen("marcado.bmp"), no = c.Imagen("blanco.bmp");
  const auto marca = [&](const char* t, bool marcado) { m.AgregaVariable(t, marcado ? si : no); };
  marca("EXISTENTE.BMP", EsExistente(c.dg.Modo_trabajo));
  marca("NUEVO.BMP", !EsExistente(c.dg.Modo_trabajo));
  const int uso = c.dg.Tipologia_edificio;
  // A tertiary use is certified as a whole tertiary building, as its certificate file says.
  const bool terciario = uso >= 3;
  marca("UNIFAMILIAR.bmp", uso == 0);
  marca("BLOQUE.bmp", uso != 0 && !terciario);
  marca("BLOQUECOMPLETO.bmp", uso == 1);
  marca("BLOQUEVIVIENDA.bmp", uso != 0 && uso != 1 && !terciario);
  marca("TERCIARIO.bmp", terciario);
  marca("TERCIARIOCOMPLETO.bmp", terciario);
  marca("LOCAL.bmp", false);
  if (EsNuevo(c.dg.Modo_trabajo)) marca("NUEVO.BMP", true);
  struct Obra {
    std::string_view texto;
    const char* marca;
  };
  static constexpr Obra kObras[] = {
      {"Ampliación", "AMPLIACION.BMP"},
      {"Cambio de uso", "CAMBIOUSO.BMP"},
      {"Reforma >25% envolvente + Clima + ACS", "REFORMA1.BMP"},
      {"Reforma >25% envolvente + Clima", "REFORMA2.BMP"},
      {"Reforma >25% envolvente + ACS", "REFORMA3.BMP"},
      {"Reforma >25% envolvente", "REFORMA4.BMP"},
      {"Reforma <25% envolvente + Clima + ACS", "REFORMA5.BMP"},
      {"Reforma <25% envolvente + Clima", "REFORMA6.BMP"},
      {"Reforma <25% envolvente + ACS", "REFORMA7.BMP"},
      {"Reforma <25% envolvente", "REFORMA8.BMP"},
  };
  // Every box gets a picture, the empty one where the work does not apply, so no
  // placeholder is left in the report as a broken picture.
  bool reforma = false;
  for (std::size_t i = 0; i < std::size(kObras); ++i) {
    const bool es = EsExistente(c.dg.Modo_trabajo) && c.dg.TipoCalculoHE == kObras[i].texto;
    marca(kObras[i].marca, es);
    reforma = reforma || (es && i >= 2);
  }
  marca("REFORMA.BMP", reforma);
}

void RenovablesYLimites(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  const auto& b = c.base;
  const engine::contabilidad::CuotasRenovables r = engine::contabilidad::CuotasRenovablesDe(b, c.area);
  // Generated and self-consumed: every consumer's share, as the registry file gives it.
  const float P = engine::contabilidad::FotovoltaicaPorServicio(b, c.dg.EsTerciario()).global;
  const auto ind = engine::contabilidad::IndicadoresDe(b, c.dg.EsTerciario());
  const float co2Elec = ind.emisionesElectricidad, co2Otros = ind.emisionesOtros;
  // The services as rated, the fans within heating and cooling.
  const float epnr = ind.primaria.calefaccion + ind.primaria.refrigeracion + ind.primaria.acs;
  const float dcal = Anual(b, M::DemandaCalefaccion), dref = Anual(b, M::DemandaRefrigeracion);
  const std::string cero = reportFixed(0, 2);
  const std::pair<const char*, std::string> v[] = {
      {"TIPOCERTI", c.e.tipo},
      {"TELEFONO", c.dg.TelefonoCertificador()},
      {"DEMACS", reportFixed(c.dg.ConsumoAgua_litros_dia, 0)},
      {"BIOCAL", reportFixed(r.pBiomasaCal, 2)},
      {"BIOREF", cero},
      {"BIOACS", reportFixed(r.pBiomasaACS, 2)},
      {"BCCAL", reportFixed(r.pAmbienteCal, 2)},
      {"BCREF", cero},
      {"BCACS", reportFixed(r.pAmbienteACS, 2)},
      {"SOLARCAL", cero},
      {"SOLARREF", cero},
      {"SOLARACS", reportFixed(r.pSolarACS, 2)},
      {"TOTCALREN", reportFixed(r.pBiomasaCal + r.pAmbienteCal, 2)},
      {"TOTREFREN", cero},
      {"TOTACSREN", reportFixed(r.pBiomasaACS + r.pAmbienteACS + r.pSolarACS, 2)},
      {"SOLARDEMACS", reportFixed(r.dSolar, 2)},
      {"BIODEMACS", reportFixed(r.dBiomasa, 2)},
      {"BCDEMACS", reportFixed(r.dAmbiente, 2)},
      {"TOTDEMACS", reportFixed(r.dSolar + r.dBiomasa + r.dAmbiente, 2)},
      {"FOTOVOLT", reportFixed(P, 2)},
      {"TOTALFOTOVOLT", reportFixed(P, 2)},
      {"CO2ELECM2", reportFixed(co2Elec, 2)},
      {"CO2ELEC", reportFixed(c.area * co2Elec, 2)},
      {"CO2COMBM2", reportFixed(co2Otros, 2)},
      {"CO2COMB", reportFixed(c.area * co2Otros, 2)},
      {"DCAL", reportFixed(dcal, 2)},
      {"DREF", reportFixed(dref, 2)},
      // Figures only: the code in force sets these demands no limit, so the report gives no verdict on them.
      {"CEP", reportFixed(epnr, 2)},
  };
  for (const auto& [t, valor] : v) m.AgregaTexto(t, valor);
  // A renewable system the building does not have gets no line, as in the certificate file.
  m.AgregaTexto("FILABIO", r.pBiomasaACS + r.pBiomasaCal > 0 ? "" : "oculto");
  m.AgregaTexto("FILABC", r.pAmbienteACS + r.pAmbienteCal > 0 ? "" : "oculto");
  m.AgregaTexto("FILASOLAR", r.pSolarACS > 0 ? "" : "oculto");
}

void ResultadosHE1(const Copias& c, TALVO_TO_MODELOCERTIFICADO& m) {
  // Every row of the maximum-U table, the shop windows' (Tabla 3.1.1.a-HE1, its note) too.
  static constexpr std::pair<int, const char*> kU[] = {
      {1, "ME"}, {2, "ST"}, {3, "MT"},  {4, "MO"},      {5, "SE"},      {6, "TE"},    {7, "VE"},
      {8, "ES"}, {9, "SI"}, {10, "MI"}, {11, "VEPER1"}, {12, "VEPER2"}, {13, "VEPER"}};
  static constexpr const char* kPuentes[] = {"FORJADO", "CUBIERTA", "SUELO", "ESQUINA", "VENTANA", "PILAR", "TERRENO"};
  const CumplimientoHE1* he = c.e.cumplimiento;
  for (const auto& [pos, sufijo] : kU) {
    const std::string s = sufijo;
    if (he) {
      const auto& t = he->Transmitancias[static_cast<std::size_t>(pos)];
      m.AgregaTexto("UMAX" + s, t.Proyecto);
      m.AgregaTexto("ULIM" + s, t.Maximo);
      m.AgregaTexto("CUMPLE" + s, t.Cumplimiento);
    } else {
      m.AgregaTexto("UMAX" + s, "-");
      m.AgregaTexto("ULIM" + s, "-");
      m.AgregaTexto("CUMPLE" + s, kNoComprobado);
    }
  }
  for (std::size_t i = 0; i < std::size(kPuentes); ++i) {
    const std::string s = kPuentes[i];
    if (he) {
      const auto& p = he->Puentes[i + 1];
      m.AgregaTexto("FRSI" + s, p.FRsi);
      m.AgregaTexto("FRSIMIN" + s, p.FRsiMin);
      m.AgregaTexto("CUMPLIMIENTO" + s, p.Cumplimiento);
    } else {
      m.AgregaTexto("FRSI" + s, "-");
      m.AgregaTexto("FRSIMIN" + s, "-");
      m.AgregaTexto("CUMPLIMIENTO" + s, kNoComprobado);
    }
  }
  if (he) m.ListaCondensaciones = he->Condensaciones;
  // The occupied hours the run counted, as the compliance window shows them.
  m.AgregaTexto("TIEMPOOCUPACION", reportFixed(c.he0.horasOcupacion, 0));
  m.AgregaTexto("INTENSIDADCARGAS", reportFixed(c.cargasInternas, 3));
}

}  // namespace

std::vector<int> MedidasElegidas(const EstudioModificaciones& estudio) {
  std::vector<int> r;
  for (int i = 2; i <= 285; ++i)
    if (estudio.MejoraSeleccionada[static_cast<std::size_t>(i)] == 1.0f) r.push_back(i);
  return r;
}

std::string LetraIndicador(std::string_view indicador, float v, const BaseCalculo& base, bool nuevo) {
  const Indicador* ind = BuscaIndicador(indicador);
  if (!ind || ind->columna < 0) return "";
  float l[6];
  for (int r = 0; r < 6; ++r)
    l[r] = base.LimitesCalificacion[static_cast<std::size_t>(r)][static_cast<std::size_t>(ind->columna)];
  std::string letra = v < l[0] ? "A" : v < l[1] ? "B" : v < l[2] ? "C" : v < l[3] ? "D" : "E";
  if (!nuevo && v >= l[3]) {
    letra = v < l[4] ? "E" : v < l[5] ? "F" : "G";
    if (l[5] == 0) letra = "E";
  }
  if (indicador == "DemandaRef" && v == 0) letra.clear();
  return letra;
}

std::string UriFichero(const std::filesystem::path& p) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string s = std::filesystem::absolute(p).generic_string();
  std::string r = "file://";
  for (unsigned char ch : s) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '/' || ch == '-' ||
        ch == '_' || ch == '.' || ch == '~') {
      r += static_cast<char>(ch);
    } else {
      r += '%';
      r += kHex[ch >> 4];
      r += kHex[ch & 15];
    }
  }
  return r;
}

std::filesystem::path Flecha(const std::filesystem::path& carpetaPrograma, std::string_view letra) {
  const std::filesystem::path bmp = carpetaPrograma / "bmp";
  if (!EsLetra(letra)) return bmp / "flechaNinguna.bmp";
  return bmp / ("flecha" + std::string(letra) + ".bmp");
}

void RellenaVariablesCertificado(const EntradaInforme& entrada, TALVO_TO_MODELOCERTIFICADO& m) {
  const Copias c(entrada);
  Identificacion(c, m);
  IndicadoresCumplimiento(c, m);
  IndicadoresCalificacion(c, m);
  Visitas(c, m);
  m.AgregaVariable("MARCADO.BMP", c.Imagen("marcado.bmp"));
  m.AgregaVariable("BLANCO.BMP", c.Imagen("blanco.bmp"));
  m.AgregaVariable("ESCALA.BMP", c.Imagen("escala.bmp"));
  Mejoras(c, m);
  // An annex of recommendations without any says so, rather than print an empty page.
  m.AgregaTexto("SINMEJORAS", m.ListaMejoras.empty() ? "No se ha escogido ninguna medida de mejora en el estudio "
                                                       "de mejoras del edificio."
                                                     : "");
  m.AgregaTexto("PRUEBAS", "");
  // The certificate's date, the building's as its footers print it.
  m.AgregaTexto("AÑO", c.dg.Fecha.empty() ? entrada.estado.FechaProyecto : c.dg.Fecha);
  m.AgregaTexto("REFCAT", c.dg.ReferenciaCatastral);
  const auto& carpeta = entrada.estado.CarpetaPrograma;
  m.AgregaVariable("IMG_GLOBAL_CO2.bmp", UriFichero(Flecha(carpeta, c.base.LetraEmiTotal)));
  m.AgregaVariable("IMG_DEM_GL_CAL.bmp", UriFichero(Flecha(carpeta, c.base.LetraDemCalef)));
  m.AgregaVariable("IMG_DEM_GL_REF.bmp", UriFichero(Flecha(carpeta, c.base.LetraDemRefrig)));
  m.AgregaVariable("IMG_PRIM_GL.bmp", UriFichero(Flecha(carpeta, c.base.LetraEPTotal)));
  // The two global letters as text too, beside their pictures (read aloud, searched, copied);
  // without a letter, why, in the words the certificate file's refusal uses.
  namespace C = engine::contabilidad;
  const auto letra = [&](C::Indicador i, const std::string& l) {
    return !l.empty() ? l : "sin asignar. " + C::MotivoSinLetra(i, c.loc.zona_temperatura, c.dg.Tipologia_edificio);
  };
  m.AgregaTexto("LETRAEPNR", letra(C::Indicador::EPGlobal, c.base.LetraEPTotal));
  m.AgregaTexto("LETRACO2", letra(C::Indicador::EmisionesGlobal, c.base.LetraEmiTotal));
  // A picture the project does not have is said, never drawn as an empty frame.
  const auto foto = [&](const char* nombre, const std::string& uri, const char* alt, const char* sin) {
    m.AgregaVariable(nombre, uri.empty() ? std::string("<p class=\"sinfoto\">") + sin + "</p>"
                                         : std::string("<img class=\"foto\" alt=\"") + alt + "\" src=\"" + uri + "\">");
  };
  foto("IMAGEN_EDIFICIO", entrada.imagenEdificio, "Imagen del edificio", "Sin imagen del edificio");
  foto("IMAGEN_PLANO", entrada.imagenPlano, "Plano de situación", "Sin plano de situación");
  Marcas(c, m);
  RenovablesYLimites(c, m);
  ResultadosHE1(c, m);
}

}  // namespace informe
