/*
 * Turns the monthly records in a BaseCalculo into yearly results, writing back into the same
 * arrays, where entries 1 to 12 are the months and entry 0 is the year. CalculaResultadosAnuales
 * works in a fixed order: fixed-efficiency measures replace generators, electricity is totalled
 * and the photovoltaic output shared, and then each service's carriers are converted kind by kind
 * and summed per m2. The ArraysServicio tables let one loop serve hot water, heating and cooling.
 * MedidasNoValidas is the check to make beforehand, since the calculation silently skips a measure
 * it cannot read.
 */
#include "engine/demanda/ResultadosAnuales.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine::demanda {

namespace {

namespace M = MensualBC;
using contabilidad::TipoEnergia;
using contabilidad::Vector;

// The arrays of one service, by carrier.
struct ArraysServicio {
  // These are indices for BaseCalculo::Mes, not amounts, so the -1 must be tested before each use.
  int total, generador, auxiliar, bombas;  // electricity (auxiliar -1: none)
  // Must keep the order of kCombustibles: IndiceCombustible and the conversion loop pair the two
  // by position.
  std::array<int, 6> combustibles;         // GasNatural, GasoleoC, GLP, Carbon, BiomasaPellet, BiomasaOtros
  int medioAmbiente, defecto, fotovoltaica, final;
  // The position is the numeric value of TipoEnergia. Entry 0 is the same array as final, so the
  // zero AplicaMedida puts there is overwritten by the conversion.
  std::array<int, 5> indicador;  // by kind 0..4
};
constexpr ArraysServicio kCalefaccion = {
    M::ElecCalefaccion,
    M::ElecEquiposCalefaccion,
    M::ElecVentiladoresCalefaccion,
    M::ElecBombasCalefaccion,
    {M::GasNaturalCalefaccion, M::GasoleoCCalefaccion, M::GLPCalefaccion, M::CarbonCalefaccion,
     M::BiomasaPelletCalefaccion, M::BiomasaOtrosCalefaccion},
    M::MedioAmbienteCalefaccion,
    M::DefectoCalefaccion,
    M::FVCompensaCalefaccion,
    M::EFinalCalefaccion,
    {M::EFinalCalefaccion, M::EPTotalCalefaccion, M::EPNoRCalefaccion, M::EPRCalefaccion, M::EmisionesCalefaccion}};
constexpr ArraysServicio kRefrigeracion = {
    M::ElecRefrigeracion,
    M::ElecEquiposRefrigeracion,
    M::ElecVentiladoresRefrigeracion,
    M::ElecBombasRefrigeracion,
    {M::GasNaturalRefrigeracion, M::GasoleoCRefrigeracion, M::GLPRefrigeracion, M::CarbonRefrigeracion,
     M::BiomasaPelletRefrigeracion, M::BiomasaOtrosRefrigeracion},
    M::MedioAmbienteRefrigeracion,
    M::DefectoRefrigeracion,
    M::FVCompensaRefrigeracion,
    M::EFinalRefrigeracion,
    {M::EFinalRefrigeracion, M::EPTotalRefrigeracion, M::EPNoRRefrigeracion, M::EPRRefrigeracion,
     M::EmisionesRefrigeracion}};
constexpr ArraysServicio kACS = {
    M::ElecACS,
    M::ElecEquiposACS,
    -1,
    M::ElecBombasACS,
    {M::GasNaturalACS, M::GasoleoCACS, M::GLPACS, M::CarbonACS, M::BiomasaPelletACS, M::BiomasaOtrosACS},
    M::MedioAmbienteACS,
    M::DefectoACS,
    M::FVCompensaACS,
    M::EFinalACS,
    {M::EFinalACS, M::EPTotalACS, M::EPNoRACS, M::EPRACS, M::EmisionesACS}};
constexpr std::array<Vector, 6> kCombustibles = {Vector::GasNatural, Vector::Gasoleo_C,      Vector::GLP,
                                                 Vector::Carbon,     Vector::Biomasa_Pellet, Vector::Biomasa_Otros};
// The carriers a measure with a fixed efficiency may name.
constexpr std::array<Vector, 7> kMedidas = {Vector::Electricidad, Vector::GasNatural, Vector::Gasoleo_C,
                                            Vector::GLP,          Vector::Carbon,     Vector::Biomasa_Pellet,
                                            Vector::Biomasa_Otros};
// Used as a base to which 0 to 5 is added, so the six indices must stay consecutive in MensualBC.
constexpr int kSolarTermica1 = M::PerdidasDepositoACS;  // the six solar thermal terms, in order
constexpr int kAcumuladorBiomasa = M::ResultadoInstalaciones75;

int IndiceCombustible(Vector v) {
  for (std::size_t k = 0; k < kCombustibles.size(); ++k)
    if (kCombustibles[k] == v) return static_cast<int>(k);
  return -1;
}

// A measure with a fixed efficiency replaces the service's generator in month m.
void AplicaMedida(BaseCalculo& bc, const ArraysServicio& s, std::size_t m, Vector v, float energia) {
  // Fans and pumps keep their consumption. The ambient heat and default energy go with the old
  // generator, or the conversion would add them to the new one's.
  bc.Mes(s.generador)[m] = 0.0f;
  for (const int c : s.combustibles) bc.Mes(c)[m] = 0.0f;
  bc.Mes(s.medioAmbiente)[m] = 0.0f;
  bc.Mes(s.defecto)[m] = 0.0f;
  bc.Mes(s.final)[m] = 0.0f;
  if (v == Vector::Electricidad) {
    bc.Mes(s.generador)[m] = energia;
  } else if (const int c = IndiceCombustible(v); c >= 0) {
    bc.Mes(s.combustibles[static_cast<std::size_t>(c)])[m] = energia;
  }
}

const char* Medida(const std::string& opcion) { return opcion == "CasoConcreto" ? "CasoConcreto" : nullptr; }

}  // namespace

std::optional<Vector> VectorMedida(std::string_view texto) {
  for (const Vector v : kMedidas)
    if (contabilidad::TextoDeVector(v) == texto) return v;
  return std::nullopt;
}

// Reports the first bad measure in the order heating, cooling, hot water; a service without a
// measure is passed over whatever its fuel text holds.
std::string MedidasNoValidas(const BaseCalculo& bc) {
  struct Caso {
    const std::string& opcion;
    const std::string& combustible;
    float rendimiento;
    const char* servicio;
    bool soloElectricidad;
  };
  const Caso casos[3] = {
      {bc.OpcionCalefaccion, bc.CombustibleCalefaccion, bc.RendimientoCalefaccion, "calefacción", false},
      {bc.OpcionRefrigeracion, bc.CombustibleRefrigeracion, bc.RendimientoRefrigeracion, "refrigeración", true},
      {bc.OpcionACS, bc.CombustibleACS, bc.RendimientoACS, "ACS", false},
  };
  for (const Caso& c : casos) {
    if (!Medida(c.opcion)) continue;
    const std::optional<Vector> v = VectorMedida(c.combustible);
    // Cooling takes electricity only. The calculation itself does not repeat that test, so another
    // fuel has to be turned down here.
    if (!v || (c.soloElectricidad && *v != Vector::Electricidad))
      return std::string("La medida de ") + c.servicio + " tiene un combustible no válido (\"" + c.combustible + "\").";
    // The negated form turns down NaN as well as 0 and negatives; the calculation divides by this
    // value.
    if (!(c.rendimiento > 0.0f)) return std::string("La medida de ") + c.servicio + " tiene un rendimiento no válido.";
  }
  return {};
}

void CalculaResultadosAnuales(BaseCalculo& bc, const AjustesResultados& a, const ConversionEnergia& c) {
  const float area = a.area;
  // Measures first, so that the electricity totals and the photovoltaic shares are those
  // of the generator the measure puts in place.
  struct Servicio {
    const ArraysServicio& s;
    const std::string& opcion;
    const std::string& combustible;
    float rendimiento;
    int demanda;
    // Demand is held per m2 and heating's is negative, so area * signo makes a positive load: 100
    // * -1 * -5 = 500, for which an efficiency of 2.5 books 200.
    float signo;
    // For hot water the corrected solar heat less its losses is taken off first: 300 against 400 *
    // 0.9 - 20 - 10 = 330 leaves 0, not -30.
    bool solar;
    bool cargada;  // the building is charged this service's load
  };
  const Servicio medidas[3] = {
      {kCalefaccion, bc.OpcionCalefaccion, bc.CombustibleCalefaccion, bc.RendimientoCalefaccion, M::DemandaCalefaccion,
       -1.0f, false, true},
      {kRefrigeracion, bc.OpcionRefrigeracion, bc.CombustibleRefrigeracion, bc.RendimientoRefrigeracion,
       M::DemandaRefrigeracion, 1.0f, false, !a.sinRefrigeracion},
      {kACS, bc.OpcionACS, bc.CombustibleACS, bc.RendimientoACS, M::DemandaACS, 1.0f, true, true},
  };
  for (const Servicio& s : medidas) {
    const std::optional<Vector> v = VectorMedida(s.combustible);
    if (!Medida(s.opcion) || !v || !(s.rendimiento > 0.0f)) continue;
    for (std::size_t m = 1; m <= 12; ++m) {
      // The new generator meets the load the building is charged, under the dispatch's rules.
      float demanda = s.cargada ? area * s.signo * bc.Mes(s.demanda)[m] : 0.0f;
      // The building's collectors keep heating its water: the new generator meets the rest.
      // Their heat as the rating corrects it, the figure the certificate gives them.
      if (s.solar)
        demanda = std::max(0.0f, demanda - (bc.Mes(M::EnergiaCaptada)[m] * a.ratioSolar -
                                            bc.Mes(M::PerdidasTuberiasCampo)[m] - bc.Mes(M::PerdidasDepositoSolar)[m]));
      // Runs for zero demand too, so that the old generator's energy is cleared in that month.
      AplicaMedida(bc, s.s, m, *v, demanda / s.rendimiento);
    }
  }

  auto suma = [&](int n) {
    float t = 0.0f;
    for (std::size_t m = 1; m <= 12; ++m) t += bc.Mes(n)[m];
    return t;
  };
  bc.Mes(M::DemandaACS)[0] = suma(M::DemandaACS);
  bc.Mes(M::ElecVentilacion)[0] = suma(M::ElecVentilacion);
  bc.Mes(M::ElecIluminacion)[0] = suma(M::ElecIluminacion);
  bc.Mes(M::FVCompensaVentilacion)[0] = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    bc.Mes(M::ElecACS)[m] = bc.Mes(M::ElecEquiposACS)[m] + bc.Mes(M::ElecBombasACS)[m];
    bc.Mes(M::ElecCalefaccion)[m] = bc.Mes(M::ElecEquiposCalefaccion)[m] + bc.Mes(M::ElecVentiladoresCalefaccion)[m] +
                                    bc.Mes(M::ElecBombasCalefaccion)[m];
    bc.Mes(M::ElecRefrigeracion)[m] = bc.Mes(M::ElecEquiposRefrigeracion)[m] +
                                      bc.Mes(M::ElecVentiladoresRefrigeracion)[m] +
                                      bc.Mes(M::ElecBombasRefrigeracion)[m];
    // Has to come before the sum of consumptions so that default cooling draws its part of the
    // photovoltaic output. The conversion adds up the generator, fans and pumps again instead of
    // reading this total, so the default energy is not counted twice.
    if (a.defectoEnFrio) bc.Mes(M::ElecRefrigeracion)[m] += bc.Mes(M::DefectoRefrigeracion)[m];
    const std::array<int, 5> consumos = {M::ElecACS, M::ElecCalefaccion, M::ElecRefrigeracion, M::ElecVentilacion,
                                         M::ElecIluminacion};
    const std::array<int, 5> cuotas = {M::FVCompensaACS, M::FVCompensaCalefaccion, M::FVCompensaRefrigeracion,
                                       M::FVCompensaVentilacion, M::FVCompensaIluminacion};
    float e = 0.0f;
    for (const int k : consumos) e += bc.Mes(k)[m];
    // Production above the month's consumption is not credited: 50 against 40 counts as 40.
    const float p = std::min(bc.Mes(M::ProduccionFV)[m], e);
    // The five shares add up to p: with p at 30 and a consumption of 60 out of 120, the share is
    // 15. A month without consumption gets 0 instead of a division by zero.
    for (std::size_t k = 0; k < 5; ++k) bc.Mes(cuotas[k])[m] = e != 0.0f ? p * bc.Mes(consumos[k])[m] / e : 0.0f;
    bc.Mes(M::FVCompensaVentilacion)[0] += bc.Mes(M::FVCompensaVentilacion)[m];
  }

  // Clears the year entry of arrays that get no yearly figure in this function; the indicators and
  // the default energy are given theirs at the end.
  for (const ArraysServicio* s : {&kACS, &kCalefaccion, &kRefrigeracion}) {
    bc.Mes(s->total)[0] = 0.0f;
    if (s->auxiliar >= 0) bc.Mes(s->auxiliar)[0] = 0.0f;
    bc.Mes(s->bombas)[0] = 0.0f;
    for (const int k : s->combustibles) bc.Mes(k)[0] = 0.0f;
    bc.Mes(s->medioAmbiente)[0] = 0.0f;
  }
  for (int k = 0; k < 6; ++k) bc.Mes(kSolarTermica1 + k)[0] = 0.0f;
  bc.Mes(kAcumuladorBiomasa)[0] = 0.0f;

  // Sums by service (hot water, heating, cooling) and kind.
  std::array<std::array<float, 5>, 3> anual{};
  std::array<float, 3> co2Electricidad{};
  std::array<float, 3> defecto{};
  // The order is fixed: k == 0, 1 and 2 below stand for hot water, heating and cooling.
  const std::array<const ArraysServicio*, 3> servicios = {&kACS, &kCalefaccion, &kRefrigeracion};
  for (int tipo = 0; tipo <= 4; ++tipo) {
    const auto t = static_cast<TipoEnergia>(tipo);
    for (std::size_t m = 1; m <= 12; ++m) {
      for (std::size_t k = 0; k < 3; ++k) {
        const ArraysServicio& s = *servicios[k];
        const float fv = bc.Mes(s.fotovoltaica)[m];
        // Grid electricity only: generator 100, photovoltaic share 30, pumps 5 and fans 10 give
        // 85, and the 30 is converted further down with its own factor.
        float electrica = bc.Mes(s.generador)[m] - fv + bc.Mes(s.bombas)[m];
        if (s.auxiliar >= 0) electrica += bc.Mes(s.auxiliar)[m];
        float v = c.Convierte(Vector::Electricidad, t, electrica);
        // Taken before the fuels join v, so that it holds only the CO2 of electricity.
        if (tipo == 4) co2Electricidad[k] += v;
        for (std::size_t f = 0; f < 6; ++f) v += c.Convierte(kCombustibles[f], t, bc.Mes(s.combustibles[f])[m]);
        if (k == 0)
          v += c.Convierte(
              Vector::Energiasolartermica, t,
              bc.Mes(kSolarTermica1 + 4)[m] - bc.Mes(kSolarTermica1 + 3)[m] - bc.Mes(kSolarTermica1 + 1)[m]);
        v += c.Convierte(Vector::MedioAmbiente, t, bc.Mes(s.medioAmbiente)[m]);
        v += c.Convierte(Vector::Energiasolarfotovoltaica, t, fv);
        // The ventilation fans belong to heating from October to May and to cooling from
        // June to September, in every kind and month, their grid part with the electricity.
        const bool verano = m >= 6 && m <= 9;
        if ((k == 1 && !verano) || (k == 2 && verano)) {
          const float fvVentilacion = bc.Mes(M::FVCompensaVentilacion)[m];
          const float red = c.Convierte(Vector::Electricidad, t, bc.Mes(M::ElecVentilacion)[m] - fvVentilacion);
          v += red + c.Convierte(Vector::Energiasolarfotovoltaica, t, fvVentilacion);
          if (tipo == 4) co2Electricidad[k] += red;
        }
        if (a.equiposDefecto) {
          // Default cooling counts as electricity, default heating and hot water as natural gas. A
          // measure has already set this to 0 for its service.
          const float d = bc.Mes(s.defecto)[m];
          const float cd = c.Convierte(k == 2 ? Vector::Electricidad : Vector::GasNatural, t, d);
          v += cd;
          if (tipo == 4 && k == 2) co2Electricidad[k] += cd;
        }
        // Added for one kind only; without the test the same energy would be summed five times.
        if (tipo == 0) defecto[k] += bc.Mes(s.defecto)[m];
        bc.Mes(s.indicador[static_cast<std::size_t>(tipo)])[m] = v;
        anual[k][static_cast<std::size_t>(tipo)] += v;
      }
    }
  }

  for (std::size_t k = 0; k < 3; ++k) {
    const ArraysServicio& s = *servicios[k];
    // Months stay as building totals while entry 0 is per m2: 5000 over 100 m2 gives 50.
    for (std::size_t tipo = 0; tipo <= 4; ++tipo) bc.Mes(s.indicador[tipo])[0] = anual[k][tipo] / area;
    bc.Mes(s.defecto)[0] = defecto[k] / area;
  }
  // Lighting is not in this figure: it takes part in the photovoltaic split but is not converted
  // for any service.
  bc.OtrosResultados[ResultadoBC::EmisionesElectricidadM2] =
      (co2Electricidad[2] + co2Electricidad[1] + co2Electricidad[0]) / area;
}

}  // namespace engine::demanda
