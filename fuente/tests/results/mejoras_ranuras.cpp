// The study's slot table, the reset of the measure parameters, the judgement of replaced
// generators and what is stored for a slot, without any calculation.
#include <gtest/gtest.h>

#include <map>

#include "model/EstudioModificaciones.h"
#include "project/EscritorProyecto.h"
#include "results/Mejoras.h"
#include "results/MejorasRanuras.h"

namespace {

using namespace mejoras;
namespace P = ParametroBC;

// One expected row for `CasoDeRanura`. The table test fills it by aggregate initialisation, so
// member order matters: a new member anywhere but at the end shifts the braces of the rows below.
struct CasoTabla {
  int ranura;
  Evaluacion evaluacion;
  // Keyed by position in the parameter array, so a row names only what its slot changes.
  std::map<int, float> parametros;  // the positions set; every other is 0
  // Defaulted so that a row can stop early. A row that replaces only hot water still needs an
  // empty {} for heating and cooling before it, as slot 192 does.
  Sustitucion calefaccion{}, refrigeracion{}, acs{};
};

// Checks a sample of slots, picked at the edges of each range and where the pattern of values
// changes, rather than all of them.
TEST(MejorasRanuras, TablaDeRanuras) {
  const Evaluacion D = Evaluacion::TodoDesdeBucle, S = Evaluacion::SoloConsumos, N = Evaluacion::Nada;
  // Shared by the rows for 96, 97 and 112, which differ only in the carrier of the replaced
  // generators.
  const std::map<int, float> paquete1 = {{P::ResistenciaExtraCubiertas, 0.5f},
                                         {P::ResistenciaExtraMuros, 0.5f},
                                         {P::UVidrioMejora, 3.3f},
                                         {P::UMarcoMejora, 4.0f},
                                         {P::PermeabilidadHuecosMejora, 27}};
  // Slots 0 and 287 lie just outside the valid range 1 to 286 and must give an empty case. The two
  // ends, 1 and 286, are calculated in full but set no parameter.
  const CasoTabla casos[] = {
      {1, Evaluacion::Todo, {}},
      {286, Evaluacion::Todo, {}},
      {0, N, {}},
      {287, N, {}},
      {2, N, {}},
      {55, N, {}},
      {60, N, {}},
      {3, D, {{P::ResistenciaExtraCubiertas, 0.5f}}},
      {12, D, {{P::ResistenciaExtraMuros, 1.5f}}},
      {18, D, {{P::ResistenciaExtraSuelos, 1.5f}}},
      {21,
       D,
       {{P::ResistenciaExtraCubiertas, 0.5f}, {P::ResistenciaExtraMuros, 0.5f}, {P::ResistenciaExtraSuelos, 0.5f}}},
      {26, D, {{P::PuentesTermicosMejora, 1}}},
      {27, D, {{P::PuentesTermicosMejora, 3}}},
      {29, D, {{P::PuentesTermicosMejora, 2}}},
      {38, D, {{P::UVidrioMejora, 1.8f}, {P::UMarcoMejora, 1.8f}}},
      {41, D, {{P::FactorSolarVidrioMejora, 0.25f}}},
      {43, D, {{P::FactorSolarVeranoMejora, 0.5f}}},
      {47, D, {{P::PermeabilidadHuecosMejora, 3}}},
      {50, D, {{P::EficienciaRecuperadorMejora, 93}}},
      // Combined rows: walls only in the first three, never the floors.
      {61,
       D,
       {{P::ResistenciaExtraMuros, 0.5f},
        {P::UVidrioMejora, 2.5f},
        {P::UMarcoMejora, 2.2f},
        {P::PermeabilidadHuecosMejora, 9}}},
      {68,
       D,
       {{P::ResistenciaExtraMuros, 1.5f},
        {P::UVidrioMejora, 1.8f},
        {P::UMarcoMejora, 1.8f},
        {P::PermeabilidadHuecosMejora, 3}}},
      {73,
       D,
       {{P::ResistenciaExtraMuros, 1.0f},
        {P::ResistenciaExtraCubiertas, 1.0f},
        {P::UVidrioMejora, 2.5f},
        {P::UMarcoMejora, 2.2f},
        {P::PermeabilidadHuecosMejora, 9}}},
      // "**" rows are reported as insulated pillars and reveals: code 2.
      {80,
       D,
       {{P::ResistenciaExtraMuros, 0.5f},
        {P::ResistenciaExtraCubiertas, 0.5f},
        {P::PuentesTermicosMejora, 2},
        {P::UVidrioMejora, 1.8f},
        {P::UMarcoMejora, 1.8f},
        {P::PermeabilidadHuecosMejora, 3}}},
      {94,
       D,
       {{P::ResistenciaExtraMuros, 1.5f},
        {P::ResistenciaExtraCubiertas, 1.5f},
        {P::PuentesTermicosMejora, 1},
        {P::UVidrioMejora, 2.5f},
        {P::UMarcoMejora, 2.2f},
        {P::PermeabilidadHuecosMejora, 9}}},
      {96, S, paquete1, {"GasNatural", 0.95f}, {}, {"GasNatural", 0.95f}},
      {97, S, paquete1, {"Gasoleo_C", 0.95f}, {}, {"Gasoleo_C", 0.95f}},
      {112, S, paquete1, {"GasNatural", 0.95f}, {}, {"GasNatural", 0.95f}},
      {114,
       S,
       {{P::ResistenciaExtraCubiertas, 1.5f},
        {P::ResistenciaExtraMuros, 1.5f},
        {P::UVidrioMejora, 3.3f},
        {P::UMarcoMejora, 4.0f},
        {P::PermeabilidadHuecosMejora, 27}},
       {"Gasoleo_C", 0.95f},
       {},
       {"Gasoleo_C", 0.95f}},
      // 268 and 285 close packages 5 and 6 like the 17th slot of the others.
      {268,
       S,
       {{P::ResistenciaExtraCubiertas, 1.0f},
        {P::ResistenciaExtraMuros, 1.0f},
        {P::UVidrioMejora, 3.3f},
        {P::UMarcoMejora, 4.0f},
        {P::PermeabilidadHuecosMejora, 27}},
       {"GasNatural", 0.95f},
       {},
       {"GasNatural", 0.95f}},
      {270,
       S,
       {{P::ResistenciaExtraCubiertas, 1.0f},
        {P::ResistenciaExtraMuros, 1.0f},
        {P::UVidrioMejora, 2.5f},
        {P::UMarcoMejora, 2.2f},
        {P::PermeabilidadHuecosMejora, 27}},
       {"Gasoleo_C", 0.95f},
       {},
       {"Gasoleo_C", 0.95f}},
      {164, S, {}},
      {197, S, {}},
      {165, S, {{P::PotenciaFotovoltaicaExtra, 5}}},
      {169, S, {{P::PotenciaFotovoltaicaExtra, 10}}},
      {167, S, {}, {"Biomasa_Pellet", 0.75f}},
      {178, S, {}, {"Electricidad", 3.0f}},
      // The cooling slots are offered as seasonal EER 4 and 4,5: 0,7 times those, as the
      // cooling model divides the sensible demand by 0,7 and the EER.
      {183, S, {}, {}, {"Electricidad", 2.8f}},
      {184, S, {}, {}, {"Electricidad", 3.15f}},
      {192, S, {}, {}, {}, {"60", 1.05f}},
      {194, S, {}, {}, {}, {"70", 1.0f}},
      {196, S, {}, {}, {}, {"Electricidad", 3.5f}},
      {199, S, {}, {"GasNatural", 0.9f}, {}, {"GasNatural", 0.9f}},
      {200, S, {}, {"GasNatural", 0.95f}, {}, {"GasNatural", 0.95f}},
      {251, S, {}, {"GasNatural", 0.9f}, {}, {"GasNatural", 0.9f}},
  };
  // Exact float comparison: the efficiencies here must be the same float values that
  // `CasoDeRanura` yields, not merely close ones.
  const auto igual = [](const Sustitucion& a, const Sustitucion& b) {
    return a.combustible == b.combustible && a.rendimiento == b.rendimiento;
  };
  for (const CasoTabla& c : casos) {
    const CasoRanura r = CasoDeRanura(c.ranura);
    EXPECT_EQ(r.evaluacion, c.evaluacion) << c.ranura;
    // Walks every position, not just the listed ones, so a parameter set by mistake fails too.
    // Slot 26, for example, must have 1 in PuentesTermicosMejora and 0 everywhere else.
    for (int k = 0; k < P::NumParametros; ++k) {
      // The row is const, so the map has to be read with find; a missing key means 0 is expected.
      const auto it = c.parametros.find(k);
      EXPECT_EQ(r.parametros[static_cast<std::size_t>(k)], it == c.parametros.end() ? 0.0f : it->second)
          << "ranura " << c.ranura << " posición " << k;
    }
    EXPECT_TRUE(igual(r.calefaccion, c.calefaccion)) << c.ranura;
    EXPECT_TRUE(igual(r.refrigeracion, c.refrigeracion)) << c.ranura;
    EXPECT_TRUE(igual(r.acs, c.acs)) << c.ranura;
  }
}

// Every demand slot with a report text has a measure and every other demand slot is empty;
// no slot sets the two area reductions or the first three positions.
TEST(MejorasRanuras, TextosYCasosCoinciden) {
  // Compares two truth values, so it fails both for a measure without text and for a text without
  // a measure.
  for (int s = 2; s <= 95; ++s)
    EXPECT_EQ(CasoDeRanura(s).evaluacion != Evaluacion::Nada, !MedidasMejoraEstandar(s).empty()) << s;
  // Starts at 0 and ends at 287 so that the empty cases outside the valid range are held to the
  // same zeros.
  for (int s = 0; s <= 287; ++s) {
    const CasoRanura c = CasoDeRanura(s);
    for (const int k :
         {P::VolumenTotal, P::SuperficieTotal, P::RelacionAlturaLibre, P::ReduccionHuecos, P::ReduccionMuros})
      EXPECT_EQ(c.parametros[static_cast<std::size_t>(k)], 0.0f) << s;
  }
}

TEST(MejorasRanuras, ReinicioDeLosParametros) {
  BaseCalculo bc;
  // A nonzero value in every position makes a kept parameter (7) distinguishable from a cleared
  // one (0).
  bc.ParametrosMedida.fill(7);
  bc.OpcionCalefaccion = "CasoConcreto";
  bc.CombustibleCalefaccion = "Biomasa_Pellet";
  bc.RendimientoCalefaccion = 0.75f;
  bc.OpcionRefrigeracion = "CasoConcreto";
  bc.CombustibleRefrigeracion = "Otro";
  bc.RendimientoRefrigeracion = 4;
  bc.Mes(MensualBC::EmisionesACS)[0] = 12;  // results stay
  InicializaMedida(bc);
  // Snapshot after the first reset. The second reset must leave the whole record equal to it, so
  // resetting twice is the same as resetting once.
  const BaseCalculo una = bc;
  InicializaMedida(bc);
  EXPECT_EQ(bc, una);
  // The order of the positions carries meaning: those before ResistenciaExtraCubiertas survive the
  // reset, and those from it onwards are zeroed. A new position must go on the side that matches
  // how it should behave here.
  for (int k = 0; k < P::NumParametros; ++k)
    EXPECT_EQ(bc.ParametrosMedida[static_cast<std::size_t>(k)], k < P::ResistenciaExtraCubiertas ? 7.0f : 0.0f) << k;
  EXPECT_EQ(bc.OpcionCalefaccion, "Normales");
  EXPECT_EQ(bc.CombustibleCalefaccion, "GasNatural");
  EXPECT_EQ(bc.RendimientoCalefaccion, 0);
  EXPECT_EQ(bc.OpcionRefrigeracion, "Normales");
  EXPECT_EQ(bc.CombustibleRefrigeracion, "Electricidad");
  EXPECT_EQ(bc.OpcionACS, "Normales");
  EXPECT_EQ(bc.CombustibleACS, "GasNatural");
  EXPECT_EQ(bc.Mes(MensualBC::EmisionesACS)[0], 12);

  // Applied to a record that has just been reset, so the zero for the floors and the "Normales"
  // option hold for a slot that sets neither.
  AplicaCaso(CasoDeRanura(80), bc);
  EXPECT_EQ(bc.ParametrosMedida[P::PuentesTermicosMejora], 2);
  EXPECT_EQ(bc.ParametrosMedida[P::ResistenciaExtraSuelos], 0);
  EXPECT_EQ(bc.OpcionCalefaccion, "Normales");
}

// Every group is framed by slots 1 and 286, which the study needs whatever measures are chosen.
TEST(MejorasRanuras, RanurasDeCadaGrupo) {
  // Builds the expected list in ascending order: rango(60, 95) gives 1, then 36 slots, then 286,
  // 38 entries in all.
  const auto rango = [](int desde, int hasta) {
    std::vector<int> r{1};
    for (int s = desde; s <= hasta; ++s) r.push_back(s);
    r.push_back(286);
    return r;
  };
  EXPECT_EQ(RanurasDeGrupo("TodoDemanda"), rango(2, 59));
  EXPECT_EQ(RanurasDeGrupo("CombDemanda"), rango(60, 95));
  EXPECT_EQ(RanurasDeGrupo("TodoSistema"), rango(164, 198));
  EXPECT_EQ(RanurasDeGrupo("CombSistema"), rango(199, 251));
  EXPECT_EQ(RanurasDeGrupo("TodoTodo"), rango(2, 285));
  // Only the size is checked: the two ends, plus 68 and 34 slots. Those counts equal the stretches
  // 96 to 163 and 252 to 285, which lie between the ranges above.
  EXPECT_EQ(RanurasDeGrupo("CombDemandaSistema").size(), 2u + 68u + 34u);
  // An unknown group name is no error; it yields just the two ends.
  EXPECT_EQ(RanurasDeGrupo("otro"), (std::vector<int>{1, 286}));

  // Value-initialised, so nothing is marked at first. The array is indexed by slot number, and
  // index 286 must exist.
  std::array<float, NumRanurasMejora> sel{};
  EXPECT_EQ(RanurasSeleccionadas(sel), (std::vector<int>{1, 286}));
  // Marked out of order on purpose: the result must come back ascending. Marking 1 and 286 must
  // not list them twice, and 0.5 does not count as selected.
  sel[167] = 1, sel[3] = 1, sel[1] = 1, sel[286] = 1, sel[9] = 0.5f;
  EXPECT_EQ(RanurasSeleccionadas(sel), (std::vector<int>{1, 3, 167, 286}));
  // With 3 and 167 still marked this makes four. The result is wholly empty, without even 1 and
  // 286, which sets it apart from the case with nothing selected.
  sel[21] = 1, sel[50] = 1;
  EXPECT_TRUE(RanurasSeleccionadas(sel).empty());  // four measures: more than the study takes
}

// Factors of a small record: gas 1.2 / 0.25, pellets 0.03 / 0.02, grid 2.0 / 0.3.
BaseCalculo Factores() {
  // Electricity is filled only under the peninsular entry, the one the cooling checks expect for
  // the province "Madrid".
  BaseCalculo bc;
  bc.FactoresEPNoR[FactorBC::GasNatural] = 1.2f;
  bc.FactoresCO2[FactorBC::GasNatural] = 0.25f;
  bc.FactoresEPNoR[FactorBC::Biomasa_Pellet] = 0.03f;
  bc.FactoresCO2[FactorBC::Biomasa_Pellet] = 0.02f;
  bc.FactoresEPNoR[FactorBC::ElectricidadPeninsular] = 2.0f;
  bc.FactoresCO2[FactorBC::ElectricidadPeninsular] = 0.3f;
  return bc;
}

// The figures agree with `Factores`: heating 84 / 70 = 1.2 and 17.5 / 70 = 0.25 as for gas,
// cooling 10 / 5 = 2 and 1.5 / 5 = 0.3 as for the grid. Change them together.
ResultadoRanura Base() {
  ResultadoRanura b;
  b.demandaCal = 60, b.demandaRef = 10, b.demandaACS = 20;
  b.finalCal = 70, b.finalRef = 5, b.finalACS = 25;
  b.epCal = 84, b.epRef = 10, b.epACS = 30;
  b.co2Cal = 17.5f, b.co2Ref = 1.5f, b.co2ACS = 6.25f;
  return b;
}

TEST(MejorasRanuras, GeneradoresSustituidos) {
  const BaseCalculo f = Factores();
  const ResultadoRanura b = Base();

  // Heating on pellets at 0.75: demand / 0.75 with the pellets' factors; the rest as it was.
  ResultadoRanura r = EvaluaSustituciones(b, CasoDeRanura(167), f, "Madrid");
  // 60 / 0.75 = 80, worked from the demand and not from the base's final energy of 70.
  EXPECT_FLOAT_EQ(r.finalCal, 80);
  EXPECT_FLOAT_EQ(r.epCal, 80 * 0.03f);
  EXPECT_FLOAT_EQ(r.co2Cal, 80 * 0.02f);
  // Puts the three heating figures back to the base's and compares the whole record, so any other
  // field that the replacement touched shows up.
  ResultadoRanura resto = r;
  resto.finalCal = b.finalCal, resto.epCal = b.epCal, resto.co2Cal = b.co2Cal;
  EXPECT_EQ(resto, b);

  // Cooling at seasonal EER 4 (2,8 on the demand) on the grid electricity of the province.
  r = EvaluaSustituciones(b, CasoDeRanura(183), f, "Madrid");
  // 10 / 2.8 is about 3.57 final, which gives about 7.14 primary and 1.07 of CO2.
  EXPECT_FLOAT_EQ(r.finalRef, 10 / 2.8f);
  EXPECT_FLOAT_EQ(r.epRef, 2 * 10 / 2.8f);
  EXPECT_FLOAT_EQ(r.co2Ref, 0.3f * 10 / 2.8f);
  // A building charged no cooling (a dwelling in C1, D1, E1) is charged none by the measure.
  EXPECT_EQ(EvaluaSustituciones(b, CasoDeRanura(183), f, "Madrid", true), b);
  // The flag silences cooling only; a heating replacement still applies with it set.
  EXPECT_FLOAT_EQ(EvaluaSustituciones(b, CasoDeRanura(167), f, "Madrid", true).finalCal, 80);

  // A solar share of 0.7: final energy, primary energy and CO2 of hot water all keep 0.3.
  r = EvaluaSustituciones(b, CasoDeRanura(194), f, "Madrid");
  // For this slot the carrier text "70" is read as a percentage covered, so 1 - 0.7 = 0.3 of the
  // base remains: 25 becomes 7.5.
  EXPECT_FLOAT_EQ(r.finalACS, 0.3f * 25);
  EXPECT_FLOAT_EQ(r.epACS, 0.3f * 30);
  EXPECT_FLOAT_EQ(r.co2ACS, 0.3f * 6.25f);
  // The ratio stays at 1.2 because the existing generator and its carrier are kept; only the
  // amount shrinks.
  EXPECT_FLOAT_EQ(r.epACS / r.finalACS, b.epACS / b.finalACS);
  EXPECT_EQ(r.demandaACS, b.demandaACS);

  // Heating and hot water on gas (slot 200, 0.95); demands never change.
  r = EvaluaSustituciones(b, CasoDeRanura(200), f, "Madrid");
  // Here the generator is replaced, so the figure comes from the demand of 20 and not from the
  // base's 25: about 21.05.
  EXPECT_FLOAT_EQ(r.finalACS, 20 / 0.95f);
  EXPECT_FLOAT_EQ(r.co2ACS, 20 / 0.95f * 0.25f);
  EXPECT_EQ(r.finalRef, b.finalRef);
  EXPECT_EQ(r.demandaCal, b.demandaCal);

  // A slot without a replacement keeps the base.
  EXPECT_EQ(EvaluaSustituciones(b, CasoDeRanura(164), f, "Madrid"), b);
}

TEST(MejorasRanuras, LoQueSeGuardaDeUnaRanura) {
  EstudioModificaciones e;
  // The selection and the price are the user's input at the same index as the results. Neither
  // saving nor clearing the slot may touch them.
  e.MejoraSeleccionada[5] = 1;
  e.PrecioMejora[5] = 300;
  // Must be taken after the input is set and before the save, since the last check compares
  // against it.
  const EstudioModificaciones antes = e;
  EscalaEstudio escala;
  // Six boundaries, 10 to 60, separate seven letters: 25.25 falls between 20 and 30 and is a C,
  // while 124 is past the last one and is a G.
  for (std::size_t f = 0; f < 6; ++f) escala.limites[f].fill(10.0f * static_cast<float>(f + 1));
  escala.nuevo = false;
  escala.zona = "C1";
  const ResultadoRanura r = Base();
  GuardaRanura(e, 5, r, escala, 42);
  // Totals are the sum of the three services: 60 + 10 + 20 = 90 here, then 100, 124 and 25.25.
  EXPECT_FLOAT_EQ(e.DemandaTotal[5], 90);
  EXPECT_FLOAT_EQ(e.EnergiaFinalTotal[5], 100);
  EXPECT_FLOAT_EQ(e.EnergiaPrimariaTotal[5], 124);
  EXPECT_FLOAT_EQ(e.EmisionesTotal[5], 25.25f);
  EXPECT_EQ(e.LetraDemandaCale[5], "G");     // 60 is the F/G boundary: the worse letter
  EXPECT_EQ(e.LetraDemandaRef[5], "( - )");  // no summer scale in C1
  EXPECT_EQ(e.LetraEmisionesTotal[5], "C");  // 25.25
  EXPECT_EQ(e.LetraEnergiaPrimariaTotal[5], "G");
  EXPECT_EQ(HuellaDeRanura(e, 5), 42u);
  EXPECT_EQ(e.MejoraSeleccionada, antes.MejoraSeleccionada);
  EXPECT_EQ(e.PrecioMejora, antes.PrecioMejora);
  // Only index 5 changed.
  EstudioModificaciones otra = e;
  // Clearing works on a copy and must also remove the fingerprint, or the record would not equal
  // the earlier one.
  AnulaRanura(otra, 5);
  EXPECT_EQ(otra, antes);
}

TEST(MejorasRanuras, ResultadosVigentes) {
  EstudioModificaciones e;
  // Small, mixed and all-ones values: the full 64 bits must survive storage, so a narrower type or
  // a rounding float would fail.
  for (const std::uint64_t h : {std::uint64_t{1}, std::uint64_t{0xfedcba9876543210ull}, ~std::uint64_t{0}}) {
    PonHuellaDeRanura(e, 7, h);
    EXPECT_EQ(HuellaDeRanura(e, 7), h);
  }
  // Zero stands for no fingerprint: storing it brings the record back to its default state.
  PonHuellaDeRanura(e, 7, 0);
  EXPECT_EQ(e, EstudioModificaciones{});
  EXPECT_EQ(MotivoRanuraNoVigente(e, 3, 7), kMensajeNoEvaluada);
  PonHuellaDeRanura(e, 3, 7);
  EXPECT_EQ(MotivoRanuraNoVigente(e, 3, 7), kMensajeNoEvaluada);  // slot 1 never evaluated
  PonHuellaDeRanura(e, 1, 7);
  // A slot is current only when both it and slot 1 carry the fingerprint asked for.
  EXPECT_TRUE(RanuraVigente(e, 3, 7));
  // Both hold 7 while 8 is asked for: the slot was evaluated, but with other inputs, hence a
  // different message from never evaluated.
  EXPECT_EQ(MotivoRanuraNoVigente(e, 3, 8), kMensajeDesfasada);
  PonHuellaDeRanura(e, 1, 8);
  EXPECT_FALSE(RanuraVigente(e, 3, 8));  // measured against an older slot 1
  // Slot numbers outside 1 to 286 get a message as well, so callers need no range check of their
  // own.
  EXPECT_EQ(MotivoRanuraNoVigente(e, 0, 8), kMensajeNoEvaluada);
  EXPECT_EQ(MotivoRanuraNoVigente(e, 287, 8), kMensajeNoEvaluada);
}

// Pins the exact wording: minutes appear only from 60 seconds on, "minutos" is used even for 1,
// and a negative time shows as 0. 150 splits into 2 * 60 + 30.
TEST(MejorasRanuras, TiempoRestante) {
  const struct {
    int segundos;
    const char* grupo;
    int calculos;
    const char* texto;
  } casos[] = {
      {0, "TodoDemanda", 58, "Quedan: 0 segundos"},
      {59, "TodoDemanda", 58, "Quedan: 59 segundos"},
      {60, "CombDemanda", 36, "Quedan: 1 minutos 0 segundos"},
      {119, "", 3, "Quedan: 1 minutos 59 segundos"},
      // The whole study names the calculations it makes.
      {150, "TodoTodo", 61, "Quedan: 2 minutos 30 segundos (Se están realizando 61 simulaciones)"},
      {-3, "", 0, "Quedan: 0 segundos"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoTiempoRestante(c.segundos, c.grupo, c.calculos), c.texto) << c.segundos;
}

}  // namespace
