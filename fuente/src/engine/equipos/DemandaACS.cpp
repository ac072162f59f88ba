/*
 * Works out hot water demand at 60 degC: litres per day from homes or from floor area, the energy
 * it takes in a year, and the flow in a given hour. For homes, occupants by bedroom count are
 * multiplied by litres per person and a factor for the number of homes; tertiary buildings use
 * area per person and a criterion table. The daily figure is then the input of the annual, solar
 * and hourly functions.
 */
#include "engine/equipos/DemandaACS.h"

#include <array>

#include "funbas/Calendario.h"

namespace engine::equipos {

namespace {

struct Criterio {
  std::string_view texto;
  float litros;
};
// clang-format off
constexpr std::array<Criterio, 21> kCriterios{{
    {"Otros", 0},                         {"Hospitales y clínicas", 55},      {"Ambulatorio y centro de salud", 41},
    {"Hotel *****", 69},                  {"Hotel ****", 55},                 {"Hotel ***", 41},
    {"Hotel/hostal **", 34},              {"Camping", 21},                    {"Hostal/pensión *", 28},
    {"Residencia", 41},                   {"Centro penitenciario", 28},       {"Albergue", 24},
    {"Vestuarios/Duchas colectivas", 21}, {"Escuela sin ducha", 4},           {"Escuela con ducha", 21},
    {"Cuarteles", 28},                    {"Fábricas y talleres", 21},        {"Oficinas", 2},
    {"Gimnasios", 21},                    {"Restaurantes", 8},                {"Cafeterías", 1},
}};
// clang-format on
constexpr float kLitrosOtroCriterio = 55.0f;

}  // namespace

// Five and six bedrooms both give 6 occupants, seven or more give 7, and a negative count gives 0
// before it can index the table.
float OcupantesPorDormitorios(int d) {
  static constexpr std::array<float, 7> kOcupantes{0.0f, 1.5f, 3.0f, 4.0f, 5.0f, 6.0f, 6.0f};
  if (d < 0) return 0.0f;
  return d < 7 ? kOcupantes[static_cast<std::size_t>(d)] : 7.0f;
}

float OcupantesViviendas(const Ventilacion& v) {
  float suma = 0.0f;
  for (const TipologiaVivienda& t : v.Tipologias)
    suma += static_cast<float>(t.N_viviendas) * OcupantesPorDormitorios(t.N_dormitorios_dobles);
  return suma;
}

// Counts homes across all types, with upper limits included: 10 homes give 0.95 and 11 give 0.90.
float FactorCentralizacionACS(const Ventilacion& v) {
  int n = 0;
  for (const TipologiaVivienda& t : v.Tipologias) n += t.N_viviendas;
  if (n < 0) return 0.0f;
  if (n <= 3) return 1.00f;
  if (n <= 10) return 0.95f;
  if (n <= 20) return 0.90f;
  if (n <= 50) return 0.85f;
  if (n <= 75) return 0.80f;
  if (n <= 100) return 0.75f;
  return 0.70f;
}

// The text must match exactly, accents included; an unlisted criterion gets 55 litres, while
// "Otros" is listed with 0.
float LitrosCriterioACS(std::string_view criterio) {
  for (const Criterio& c : kCriterios)
    if (c.texto == criterio) return c.litros;
  return kLitrosOtroCriterio;
}

std::string_view ErrorDemandaACS(const DatosGenerales& g) {
  // The negated comparison also catches NaN. "Otros" is exempt because its demand is 0 without
  // using the area per person.
  if (g.EsTerciario() && g.CriterioACS != "Otros" && !(g.Nm2_p > 0.0f))
    return "La superficie por persona debe ser mayor que cero para calcular la demanda de ACS. No se calcula";
  return {};
}

float DemandaACSDiaria(const DatosGenerales& g, const Ventilacion& v, float sueloHabitable) {
  if (g.EsTerciario()) {
    if (g.CriterioACS == "Otros" || !(g.Nm2_p > 0.0f)) return 0.0f;
    // For example, 500 m2 at 10 m2 per person and 55 litres give 2750 litres a day.
    return sueloHabitable / g.Nm2_p * LitrosCriterioACS(g.CriterioACS);
  }
  // Two homes with two bedrooms and one with three have 10 occupants: 280 litres, with a factor of
  // 1 for three homes.
  return (OcupantesViviendas(v) * 28.0f) * FactorCentralizacionACS(v);
}

float DemandaEnergiaACSAnual(float d, const DatosAguaRed& agua) {
  float suma = 0.0f;
  const float porHora = d * (1.0f / 24.0f);
  for (int h = 1; h <= kHorasAno; ++h) {
    const int mes = TFunBas::MesDeHora(static_cast<float>(h));
    // Each hour takes its month's mains temperature, so longer months weigh more. The sum is in
    // kJ, taking a litre as a kilogram, and is divided by 3600 at the end to give kWh: 280 litres
    // heated from 10 degC need about 16.3 kWh a day.
    suma += porHora * 4.184f * (60.0f - agua[mes]);
  }
  return suma * (1.0f / 3600.0f);
}

// Exactly 5000 litres already takes the higher value.
float ContribucionSolarMinimaACS(float d) { return d >= 5000.0f ? 70.0f : 60.0f; }

// Stores both figures together so that the solar contribution matches the saved demand.
void GuardaDemandaACS(BaseCalculo& base, float d) {
  base.DemandaACSDia = d;
  base.ContribucionSolarMinima = ContribucionSolarMinimaACS(d);
}

// `ccach` is the hour's percentage of the daily litres and the result is in l/s: 5 % of 280 litres
// is 14 l/h, about 0.0039 l/s.
float CaudalACS60(float ccach, float litrosDia) { return ccach * 0.01f * litrosDia * (1.0f / 3600.0f); }

float DemandaACSHora(int hora, const SerieHoraria& ccach, float litrosDia, const DatosAguaRed& agua, float tBaja,
                     float tImp, bool usarDep, float tDep, bool usarSol, float tSol, float& tEntrega) {
  const int mes = TFunBas::MesDeHora(static_cast<float>(hora));
  // The profile is indexed by the hour itself, with no shift to zero base.
  const float q60 = CaudalACS60(ccach[static_cast<std::size_t>(hora)], litrosDia);
  return CaudalEntregaACS(q60, agua[mes], tBaja, tImp, usarDep, tDep, usarSol, tSol, tEntrega);
}

}  // namespace engine::equipos
