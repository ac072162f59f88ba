#include "results/Comparacion.h"

#include <optional>

#include "engine/contabilidad/Indicadores.h"
#include "model/BaseCalculo.h"

namespace resultados {

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

// Heating, cooling, hot water, ventilation (none for total primary energy) and total.
struct Valores5 {
  float cal = 0, ref = 0, acs = 0;
  std::optional<float> vent;
  float total = 0;
};

// The global the building is rated on, as its certificate gives it: a tertiary building's
// counts its lighting, which the stored sums leave out.
float Global(const BaseCalculo& b, bool co2, bool terciario) {
  if (!terciario) return co2 ? b.SumaEmisiones : b.SumaEPNoRenovable;
  const auto ind = engine::contabilidad::IndicadoresDe(b, true);
  return co2 ? ind.emisiones.global : ind.primaria.global;
}

Valores5 ValoresDe(const BaseCalculo& b, TipoComparacion t, bool terciario) {
  const auto anual = [&](int n) { return b.Mes(n)[0]; };
  Valores5 v;
  switch (t) {
    case TipoComparacion::Emisiones:
      v = {anual(M::EmisionesCalefaccion), anual(M::EmisionesRefrigeracion), anual(M::EmisionesACS),
           b.EmisionesVentilacionm2, 0};
      // The global figure, which leaves ventilation out.
      v.total = Global(b, true, terciario);
      return v;
    case TipoComparacion::PrimariaRenovable:
      v = {anual(M::EPRCalefaccion), anual(M::EPRRefrigeracion), anual(M::EPRACS), b.EPRenVentilacionm2, 0};
      break;
    case TipoComparacion::PrimariaNoRenovable:
      v = {anual(M::EPNoRCalefaccion), anual(M::EPNoRRefrigeracion), anual(M::EPNoRACS), b.EPNoRenVentilacionm2, 0};
      break;
    case TipoComparacion::PrimariaTotal:
      v = {anual(M::EPTotalCalefaccion), anual(M::EPTotalRefrigeracion), anual(M::EPTotalACS), std::nullopt, 0};
      break;
    case TipoComparacion::EnergiaFinal:
      v = {anual(M::EFinalCalefaccion), anual(M::EFinalRefrigeracion), anual(M::EFinalACS), b.ElectricidadVentilacionm2,
           0};
      break;
  }
  v.total = v.cal + v.ref + v.acs + v.vent.value_or(0.0f);
  return v;
}

struct Titulos {
  std::array<const char*, 5> t;  // heating, cooling, hot water, total, ventilation
  const char* eje;
};
Titulos TitulosDe(TipoComparacion t) {
  switch (t) {
    case TipoComparacion::Emisiones:
      return {{"Emisiones Calefacción", "Emisiones Refrigeración", "Emisiones ACS", "Emisiones Totales",
               "Emisiones Ventilación"},
              "kgCO2/m2año"};
    case TipoComparacion::PrimariaRenovable:
      return {{"E.primaria renov. Calef.", "E.primaria renov. Refrig.", "E.primaria renov. ACS",
               "E.primaria renov. Total", "E.primaria renov. Vent."},
              "kWh/m2año"};
    case TipoComparacion::PrimariaNoRenovable:
      return {{"E.primaria no renov.Calef.", "E.primaria no renov.Refrig.", "E.primaria no renov.ACS",
               "E.primaria no renov.Total", "E.primaria no renov.Vent."},
              "kWh/m2año"};
    case TipoComparacion::PrimariaTotal:
      return {{"E.primaria total Calef.", "E.primaria total Refrig.", "E.primaria total ACS", "E.primaria total",
               "E.primaria total Vent."},
              "kWh/m2año"};
    case TipoComparacion::EnergiaFinal: break;
  }
  return {{"Energía final Calefacción", "Energía final Refrigeración", "Energía final ACS", "Energía final Total",
           "Energía final Ventilación"},
          "kWh/m2año"};
}

constexpr Color kGris = Rgb(128, 128, 128);
constexpr Color kLima = Rgb(0, 255, 0);
constexpr Color kRojo = Rgb(255, 0, 0);

void Barra(ModeloGrafico& g, bool actual, float v) {
  g.puntos.push_back({actual ? "Actual" : "Rehab.", v, actual ? 1.0f : 2.0f, actual ? kGris : kLima});
}

// Each chart's values of one building, in chart order (ventilation may be absent).
std::array<std::optional<float>, NumGraficosComparacion> Columnas(const BaseCalculo& b, TipoComparacion t,
                                                                  bool terciario) {
  const Valores5 v = ValoresDe(b, t, terciario);
  return {b.Mes(M::DemandaCalefaccion)[0], b.Mes(M::DemandaRefrigeracion)[0], v.cal, v.ref, v.acs, v.vent, v.total};
}

std::string Letra(const BaseCalculo& b, TipoComparacion t, char sep, bool terciario) {
  const bool co2 = t == TipoComparacion::Emisiones;
  const std::string& letra = co2 ? b.LetraEmiTotal : b.LetraEPTotal;
  return letra + " " + NumeroTitulo(Global(b, co2, terciario), 1, sep);
}

}  // namespace

std::string TextoAhorro(float base, float mejorado, char separador) {
  if (base == 0.0f) return "";
  return "Ahorro: " + NumeroTitulo((base - mejorado) * 100.0f / base, 0, separador) + " %";
}

ModeloComparacion Compara(const BaseCalculo* base, const BaseCalculo* mejorado, TipoComparacion tipo, char sep,
                          bool terciario) {
  ModeloComparacion m;
  const Titulos t = TitulosDe(tipo);
  m.graficos[DemandaCale].titulo = "Demanda Calefacción ";
  m.graficos[DemandaRefri].titulo = "Demanda Refrigeración ";
  m.graficos[DemandaCale].tituloEje = m.graficos[DemandaRefri].tituloEje = "kWh/m2";
  constexpr std::array<int, 5> kServicio{EmisionesCale, EmisionesRefri, EmisionesACS, EmisionesTotales, EmisionesVent};
  for (std::size_t k = 0; k < kServicio.size(); ++k) {
    m.graficos[static_cast<std::size_t>(kServicio[k])].titulo = t.t[k];
    m.graficos[static_cast<std::size_t>(kServicio[k])].tituloEje = t.eje;
  }
  for (ModeloGrafico& g : m.graficos) g.rellenado = true;
  m.graficos[EmisionesVent].visible = false;

  std::array<std::optional<float>, NumGraficosComparacion> b{}, r{};
  if (base) b = Columnas(*base, tipo, terciario);
  if (mejorado) r = Columnas(*mejorado, tipo, terciario);
  for (std::size_t k = 0; k < NumGraficosComparacion; ++k) {
    if (b[k]) Barra(m.graficos[k], true, *b[k]);
    if (r[k]) Barra(m.graficos[k], false, *r[k]);
    if (b[k] && r[k]) m.ahorros[k] = TextoAhorro(*b[k], *r[k], sep);
  }
  if (mejorado && (tipo == TipoComparacion::PrimariaNoRenovable || tipo == TipoComparacion::PrimariaTotal)) {
    const float limite =
        mejorado->OtrosResultados[tipo == TipoComparacion::PrimariaNoRenovable ? R::LimiteViviendaGlobalEPNR
                                                                               : R::LimiteEPTotal];
    m.graficos[EmisionesTotales].puntos.push_back({"Limite_HE0", limite, 3.0f, kRojo});
  }

  m.letras = tipo == TipoComparacion::Emisiones || tipo == TipoComparacion::PrimariaNoRenovable;
  if (m.letras) {
    m.letraActual = "Actual: " + (base ? Letra(*base, tipo, sep, terciario) : std::string("sin calcular"));
    m.letraRehabilitado =
        "Rehabilitado: " + (mejorado ? Letra(*mejorado, tipo, sep, terciario) : std::string("sin calcular"));
  }
  if (!base && !mejorado)
    m.sinCalcular = "Ni el edificio base ni el mejorado tienen resultados: no se han podido calcular.";
  else if (!base)
    m.sinCalcular = "El edificio base no tiene resultados: no se ha podido calcular.";
  else if (!mejorado)
    m.sinCalcular = "El edificio mejorado no tiene resultados: no se ha podido calcular.";
  return m;
}

}  // namespace resultados
