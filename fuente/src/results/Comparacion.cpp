/*
 * Builds the chart model that compares a base building with its improved version for one kind of
 * figure. Compara sets the titles, turns each available record into a column of values through
 * Columnas and ValoresDe, and draws one bar per value. Savings need both buildings, while a
 * missing one leaves its bars out and is reported in sinCalcular. Column positions, chart indices
 * and title order are tied together by position, so a change to one must be carried to the others.
 */
#include "results/Comparacion.h"

#include <optional>

#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"
#include "model/BaseCalculo.h"
#include "platform/Numbers.h"

namespace resultados {

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

// Heating, cooling, hot water, ventilation (none for total primary energy) and total.
struct Valores5 {
  float cal = 0, ref = 0, acs = 0;
  // Left empty when the kind has no ventilation figure, which then gives neither bar nor saving,
  // unlike a zero.
  std::optional<float> vent;
  float total = 0;
};

// Dereferences the record without a check, so the caller must have one; Compara calls Columnas for
// a building only after testing its pointer.
Valores5 ValoresDe(const Comparado& c, TipoComparacion t, bool terciario, std::string_view provincia) {
  namespace C = engine::contabilidad;
  const BaseCalculo& b = *c.registro;
  const C::IndicadoresCertificado ind = C::IndicadoresDe(b, terciario);
  // The services' years hold the fans' share already (heating October to May, cooling June
  // to September), in every kind, as the certificate books them: the ventilation figure is
  // shown beside them, never added to the total.
  const auto primaria = [&](C::TipoEnergia tipo) {
    // Builds the conversion table from this record and the province, so each building is converted
    // with its own data.
    return C::PrimariaDe(b, terciario, C::TablaConversion(b, provincia), tipo);
  };
  // EnergiaFinal leaves the switch and is handled by the code after it.
  switch (t) {
    case TipoComparacion::Emisiones:
      // The order is that of Valores5: ventilation before the total. Titulos has those two the
      // other way round.
      return {ind.emisiones.calefaccion, ind.emisiones.refrigeracion, ind.emisiones.acs, b.EmisionesVentilacionm2,
              ind.emisiones.global};
    case TipoComparacion::PrimariaNoRenovable:
      return {ind.primaria.calefaccion, ind.primaria.refrigeracion, ind.primaria.acs, b.EPNoRenVentilacionm2,
              ind.primaria.global};
    case TipoComparacion::PrimariaRenovable: {
      const C::PorServicio p = primaria(C::TipoEnergia::PrimariaRenovable);
      return {p.calefaccion, p.refrigeracion, p.acs, b.EPRenVentilacionm2, p.global};
    }
    case TipoComparacion::PrimariaTotal: {
      const C::PorServicio p = primaria(C::TipoEnergia::PrimariaTotal);
      // No ventilation value for this kind, so its chart stays without bars.
      return {p.calefaccion, p.refrigeracion, p.acs, std::nullopt, p.global};
    }
    case TipoComparacion::EnergiaFinal: break;
  }
  // What the building buys, as the registry file gives it.
  const C::PorServicio f = C::EnergiaFinalDe(b, c.area, terciario);
  // The one kind that uses the area in Comparado; the others take their figures from the record
  // and its conversions.
  return {f.calefaccion, f.refrigeracion, f.acs, b.ElectricidadVentilacionm2, f.global};
}

struct Titulos {
  // Must match kServicio in Compara, which pairs title k with chart kServicio[k].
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
    // Final energy takes the titles after the switch, which also serve as the fallback return.
    case TipoComparacion::EnergiaFinal: break;
  }
  return {{"Energía final Calefacción", "Energía final Refrigeración", "Energía final ACS", "Energía final Total",
           "Energía final Ventilación"},
          "kWh/m2año"};
}

// Grey marks the base building, lime the improved one and red the HE0 limit.
constexpr Color kGris = Rgb(128, 128, 128);
constexpr Color kLima = Rgb(0, 255, 0);
constexpr Color kRojo = Rgb(255, 0, 0);

// The position is fixed by role, 1 for the base and 2 for the improved building, so a lone bar
// keeps its place when the other is missing.
void Barra(ModeloGrafico& g, bool actual, float v) {
  g.puntos.push_back({actual ? "Actual" : "Rehab.", v, actual ? 1.0f : 2.0f, actual ? kGris : kLima});
}

// Each chart's values of one building, in chart order (ventilation may be absent).
std::array<std::optional<float>, NumGraficosComparacion> Columnas(const Comparado& c, TipoComparacion t, bool terciario,
                                                                  std::string_view provincia) {
  // Both demands are read from slot 0 of their rows, apart from the months at 1 to 12, and do not
  // depend on the kind compared.
  const BaseCalculo& b = *c.registro;
  const Valores5 v = ValoresDe(c, t, terciario, provincia);
  // Entry k ends up in m.graficos[k], so this order has to be the order of the chart constants.
  return {b.Mes(M::DemandaCalefaccion)[0], b.Mes(M::DemandaRefrigeracion)[0], v.cal, v.ref, v.acs, v.vent, v.total};
}

// The global rating as the results page writes it: a dwelling's letter and figure, a tertiary
// building's letter of its index and that index ("A 2,36", "B 0,65"), two decimals each.
std::string Letra(const BaseCalculo& b, TipoComparacion t, char sep, bool terciario) {
  namespace C = engine::contabilidad;
  // Anything but emissions is rated on non-renewable primary energy; Compara asks for a rating for
  // just those two kinds.
  const bool co2 = t == TipoComparacion::Emisiones;
  if (terciario) {
    const float objeto = co2 ? C::EmisionesGlobalesTerciario(b) : C::EPGlobalTerciario(b);
    const float referencia = b.ValoresReferencia[static_cast<std::size_t>(co2 ? ReferenciaBC::EmisionesTotalesRef
                                                                              : ReferenciaBC::EPNoRenTotalRef)];
    // Tested before the division. With a reference that cannot rate, the text is the building's
    // own figure with no letter.
    if (!C::ReferenciaCalificable(referencia)) return platform::formatFixed(objeto, 2, sep);
    // A building at 26 against a reference of 40 has index 0.65, and both the letter and the
    // printed number come from that index.
    const float indice = objeto / referencia;
    return C::LetraIndice(indice) + " " + platform::formatFixed(indice, 2, sep);
  }
  // A dwelling's letter is read as stored in the record, while the figure beside it is worked out
  // again from the indicators.
  const std::string& letra = co2 ? b.LetraEmiTotal : b.LetraEPTotal;
  const auto ind = C::IndicadoresDe(b, terciario);
  return letra + " " + platform::formatFixed(co2 ? ind.emisiones.global : ind.primaria.global, 2, sep);
}

}  // namespace

// The saving is relative to the base: from 80 to 60 is 20 * 100 / 80 = 25 %. A worse result comes
// out negative. Two negative figures keep the sense, since from -100 to -80 gives 20 %.
std::string TextoAhorro(float base, float mejorado, char separador) {
  // A zero base has no percentage, and dividing by it would give an infinity or no number, so the
  // text is empty.
  if (base == 0.0f) return "";
  return "Ahorro: " + NumeroTitulo((base - mejorado) * 100.0f / base, 0, separador) + " %";
}

ModeloComparacion Compara(Comparado cb, Comparado cm, TipoComparacion tipo, char sep, bool terciario,
                          std::string_view provincia) {
  // A null record means that building has no results; every later step tests these two pointers.
  const BaseCalculo* base = cb.registro;
  const BaseCalculo* mejorado = cm.registro;
  ModeloComparacion m;
  const Titulos t = TitulosDe(tipo);
  m.graficos[DemandaCale].titulo = "Demanda Calefacción ";
  m.graficos[DemandaRefri].titulo = "Demanda Refrigeración ";
  m.graficos[DemandaCale].tituloEje = m.graficos[DemandaRefri].tituloEje = "kWh/m2";
  // Chart for each title of Titulos, in its order: total fourth, ventilation fifth.
  constexpr std::array<int, 5> kServicio{EmisionesCale, EmisionesRefri, EmisionesACS, EmisionesTotales, EmisionesVent};
  for (std::size_t k = 0; k < kServicio.size(); ++k) {
    m.graficos[static_cast<std::size_t>(kServicio[k])].titulo = t.t[k];
    m.graficos[static_cast<std::size_t>(kServicio[k])].tituloEje = t.eje;
  }
  // Set for every chart, including those that will receive no bars.
  for (ModeloGrafico& g : m.graficos) g.rellenado = true;
  // The ventilation chart starts hidden, yet its bars and saving are still filled in below.
  m.graficos[EmisionesVent].visible = false;

  // All entries start empty, so a building without results contributes no bars and no savings.
  std::array<std::optional<float>, NumGraficosComparacion> b{}, r{};
  if (base) b = Columnas(cb, tipo, terciario, provincia);
  if (mejorado) r = Columnas(cm, tipo, terciario, provincia);
  for (std::size_t k = 0; k < NumGraficosComparacion; ++k) {
    if (b[k]) Barra(m.graficos[k], true, *b[k]);
    if (r[k]) Barra(m.graficos[k], false, *r[k]);
    // A saving needs the value in both buildings; otherwise the text keeps its initial state.
    if (b[k] && r[k]) m.ahorros[k] = TextoAhorro(*b[k], *r[k], sep);
  }
  if (mejorado && (tipo == TipoComparacion::PrimariaNoRenovable || tipo == TipoComparacion::PrimariaTotal)) {
    // The limit is read from the improved building's record, so no limit bar is drawn when that
    // building has no results, even if the base has them.
    const float limite =
        mejorado->OtrosResultados[tipo == TipoComparacion::PrimariaNoRenovable ? R::LimiteViviendaGlobalEPNR
                                                                               : R::LimiteEPTotal];
    // Added after the building bars, at position 3 of the total's chart.
    m.graficos[EmisionesTotales].puntos.push_back({"Limite_HE0", limite, 3.0f, kRojo});
  }

  // Ratings exist for these two kinds; for the others both letter texts are left untouched.
  m.letras = tipo == TipoComparacion::Emisiones || tipo == TipoComparacion::PrimariaNoRenovable;
  if (m.letras) {
    // The label is written even without results, followed by "sin calcular" in place of the
    // rating.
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
