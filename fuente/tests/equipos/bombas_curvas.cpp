// Pumps and fans, performance curves and the built-in curves of each kind.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/equipos/Bombas.h"
#include "engine/equipos/Curvas.h"
#include "engine/equipos/CurvasDefecto.h"

using namespace engine::equipos;

namespace {

// The factors of the full-load power run in order: 9800 N/m3 of water, 5 m of head, 1000 l/h
// turned into m3/s by 3600000, efficiency 0.55, then W to kW. That is 13.611 W / 0.55 = 24.747 W.
constexpr float kP0 = 9800.0f * 5.0f * (1000.0f / 3600000.0f) / 0.55f * 0.001f;  // 0.024747 kW

// Part-load divisor of the variable controls. It does not reach 1 at full load: D(1) = 0.997747,
// so a variable pump at x = 1 takes slightly more than kP0, 0.024803 kW against 0.024747.
float D(float x) { return 0.088065f + 1.137742f * x - 0.22806f * x * x; }

TEST(Bombas, PotenciaPorControlYCargaParcial) {
  // 2 x 500 / 3600 x 60 / 0.6 = 27.78 W, returned in kW. A zero last argument, the divisor, must
  // give 0 and not an infinite power.
  EXPECT_NEAR(PotenciaBomba(2, 500, 60, 0.6f), 0.027778f, 1e-6f);
  EXPECT_EQ(PotenciaBomba(2, 500, 60, 0.0f), 0.0f);
  struct Caso {
    const char* control;
    float x;
    float esperado;
  };
  // The factor 0.375 at x = 0.5 is 0.5 x 0.75, which fits half the flow against 0.5 + 0.5 x 0.5 of
  // the full head. Over D(0.5) = 0.599921 it gives 0.015469 kW, the literal checked after the
  // loop. The control text is matched exactly, and unknown or empty text falls back to constant
  // power.
  const Caso casos[] = {
      {"Cte", 0.3f, kP0},
      {"Cte", 1.0f, kP0},
      {"Vble P=Cte", 1.0f, kP0 / 0.997747f},
      {"Vble P=Cte", 0.0f, 0.0f},
      {"Vble Po=P/2", 0.5f, 0.375f * kP0 / D(0.5f)},
      {"Vble DT=Cte", 0.5f, 0.375f * kP0 / D(0.5f)},
      {"Vble P=Cte", 1.4f, kP0 / 0.997747f},  // above full load counts as full load
      {"vble p=cte", 0.5f, kP0},              // another spelling runs at constant power
      {"", 0.2f, kP0},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(PotenciaBombaCargaParcial(1000, 5, 0.55f, c.control, c.x), c.esperado, 2e-7f)
        << c.control << " " << c.x;
  // Literal figures, so that a slip shared by kP0 or D and the expected values of the table would
  // still show.
  EXPECT_NEAR(PotenciaBombaCargaParcial(1000, 5, 0.55f, "Vble P=Cte", 1.0f), 0.024803f, 1e-6f);
  EXPECT_NEAR(PotenciaBombaCargaParcial(1000, 5, 0.55f, "Vble Po=P/2", 0.5f), 0.015469f, 1e-6f);
  EXPECT_EQ(PotenciaBombaCargaParcial(1000, 5, 0.0f, "Cte", 1.0f), 0.0f);
}

TEST(Curvas, BombaCalorIncorporadaEnSusLimites) {
  struct Caso {
    float agua, exterior, capacidad, consumo;
  };
  // Outdoor 3.9 degC is 39.02 degF: upper set; 3.8 degC is 38.84 degF: lower set.
  const Caso casos[] = {{45, 7, 0.998f, 1.000f}, {45, 3.9f, 0.9124f, -1}, {45, 3.8f, 0.8859f, -1}};
  for (const Caso& c : casos) {
    EXPECT_NEAR(CurvaCapacidadBCCalefaccionDefecto(c.agua, c.exterior), c.capacidad, 5e-4f) << c.exterior;
    // A consumption of -1 in the table means there is no figure to check for that row.
    if (c.consumo > 0) {
      EXPECT_NEAR(CurvaConsumoBCCalefaccionDefecto(c.agua, c.exterior), c.consumo, 5e-3f);
    }
  }
  // Zero load must return exactly 0, whatever the constant term of the curve.
  EXPECT_EQ(CurvaCargaParcialBCCalefaccionDefecto(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(CurvaCargaParcialBCCalefaccionDefecto(1.0f), 0.999999f);
  EXPECT_NEAR(CurvaCapacidadTotalRefrigeracionDefecto(19, 35), 1.0f, 1e-3f);
}

TEST(Curvas, JuegosYLimitesDeLosCoeficientes) {
  CamposInstalacion i;
  i.TeCambio = 5;
  // Each set holds only a constant, 1 for the upper and 2 for the lower, so the value returned
  // tells which one was chosen.
  i.aaQ = {1, 0, 0, 0, 0, 0};
  i.abQ = {2, 0, 0, 0, 0, 0};
  i.cQ = {0.1f, 0.9f, 0, 0};
  i.cR = {0.5f, 0.5f, 0, 0};
  // At the change-over temperature the lower set applies; just above it the upper one.
  EXPECT_EQ(CurvaCapacidadCalefaccionEquipo(20, 5.0f, i), 2.0f);
  EXPECT_EQ(CurvaCapacidadBCACSEquipo(50, 5.001f, i), 1.0f);
  // With cQ = 0.1 + 0.9 x, a load of 1.3 would give 1.27 if it were not held at 1. At zero or
  // negative load the constant 0.1 must not leak out: the result is 0.
  EXPECT_EQ(CurvaCargaParcialCalefaccionEquipo(1.3f, i), CurvaCargaParcialCalefaccionEquipo(1.0f, i));
  EXPECT_EQ(CurvaCargaParcialCalefaccionEquipo(0.0f, i), 0.0f);
  EXPECT_EQ(CurvaCargaParcialCalefaccionEquipo(-0.2f, i), 0.0f);
  EXPECT_FLOAT_EQ(CurvaCubicaBCRefrigeracionEquipo(1.3f, i), 0.5f + 0.5f * 1.3f);  // no cap
  // With every coefficient at zero the consumption curve is a ratio of two zeros, and it has to
  // return 0 instead of NaN.
  CamposInstalacion ceros;
  EXPECT_EQ(CurvaCargaParcialBCRefrigeracionEquipo(0.5f, ceros), 0.0f);
  EXPECT_EQ(CurvaConsumoBCRefrigeracionEquipo(7, 35, ceros), 0.0f);
  // The radiator curve is limited on one side only: a negative load passes through unchanged,
  // while 1.5 is cut to 1.
  EXPECT_EQ(CurvaCargaParcialRadiador(-0.5f), -0.5f);
  EXPECT_EQ(CurvaCargaParcialRadiador(1.5f), 1.0f);
}

TEST(Curvas, SensibleConFabricanteVacioComoDefecto) {
  CamposInstalacion a;
  a.Seleccion = "Equipo Split";
  AsignaCurvasDefecto(a);
  a.QFrioTot1 = 5;
  a.QFrioSen1 = 3.6f;
  // Copied after the curves are assigned, so a and b differ only in the brand: "Defecto" in a,
  // empty in b. Both must take the same path through the sensible capacity.
  CamposInstalacion b = a;
  b.Fabricante.clear();
  EXPECT_EQ(CurvaCapacidadSensibleRefrigeracionEquipo(19, 27, 35, a),
            CurvaCapacidadSensibleRefrigeracionEquipo(19, 27, 35, b));
  // Only the kind changes here; the curves stay the ones assigned for the split unit.
  a.Seleccion = b.Seleccion = "Caudal refrigerante variable";
  EXPECT_EQ(CurvaCapacidadSensibleRefrigeracionEquipo(19, 27, 35, a),
            CurvaCapacidadSensibleRefrigeracionEquipo(19, 27, 35, b));
  EXPECT_NEAR(CurvaCapacidadSensibleRefrigeracionEquipo(19, 27, 35, a), 1.0f, 0.02f);
}

// The cooling efficiency of an air-to-water heat pump follows its capacity and
// consumption curves: capacity factor over consumption factor.
TEST(Curvas, EficienciaFrioBombaCalorAireAgua) {
  CamposInstalacion i;
  i.Seleccion = "1 BC aire-agua";
  AsignaCurvasDefecto(i);
  EXPECT_NEAR(CurvaConsumoBCRefrigeracionEquipo(7, 35, i), 1.0092f / 1.0102f, 2e-4f);
  // At the same water temperature, warmer outdoor air has to lower the cooling efficiency.
  EXPECT_LT(CurvaConsumoBCRefrigeracionEquipo(7, 40, i), CurvaConsumoBCRefrigeracionEquipo(7, 30, i));
}

TEST(CurvasDefecto, CadaTipoDeEquipo) {
  struct Caso {
    const char* seleccion;
    const char* tipo1;
    const char* tipo2;
    float aaQ0, aR0, cC0, cC1, gC0, teCambio;
  };
  // The hybrid row shows which generator type counts: its first type is Convencional (0.97, 0.03),
  // yet it gets 0.7159 and 0.2841, so the boiler curve comes from the second. A lone boiler uses
  // the first. The selection is matched whole, so "1 BC aire-agua dedicada" gets no curves, and a
  // kind without a boiler ignores the type.
  const Caso casos[] = {
      {"Equipo Split", "", "", 0.8147415f, 0.8807845f, 0, 0, 0, 5},
      {"Caudal refrigerante variable", "", "", 0.8147415f, 0.8807845f, 0, 0, 0, 5},
      {"1 BC aire-agua", "", "", 0.8232f, 1.135579f, 0, 0, 0, 5},
      {"1 BC aire-agua + 1 Caldera", "Convencional", "Biomasa", 0.8232f, 1.135579f, 0.7159f, 0.2841f, 1, 5},
      {"1 Caldera", "Condensacion", "", 0, 0, 1.0914f, -0.0914f, 1, 0},
      {"1 Caldera Mixta", "Baja temperatura", "", 0, 0, 1, 0, 1, 0},
      {"1 Calentador", "Convencional", "", 0, 0, 0.97f, 0.03f, 1, 0},
      {"1 Caldera", "Condensación", "", 0, 0, 0, 0, 0, 0},  // accented: not a listed type
      {"1 Termo electrico", "Condensacion", "", 0, 0, 0, 0, 0, 0},
      {"1 BC aire-agua dedicada", "", "", 0, 0, 0, 0, 0, 0},
      {"Radiadores eléctricos", "", "", 0, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    Instalaciones i = Instalaciones::CreaDefecto("ACS");
    i.Seleccion = c.seleccion;
    i.TipoGenerador1 = c.tipo1;
    i.TipoGenerador2 = c.tipo2;
    i.Fabricante = "Marca";
    i.Modelo = "Modelo";
    i.QcalorCaldera1 = 24;
    i.eR[3] = 9;  // a catalogue curve is replaced
    // Taken after the case's own settings, so later differences can come only from the call under
    // test.
    const Instalaciones antes = i;
    AsignaCurvasDefecto(i);
    EXPECT_EQ(i.Fabricante, "Defecto") << c.seleccion;
    EXPECT_EQ(i.Modelo, "");
    EXPECT_EQ(i.aaQ[0], c.aaQ0) << c.seleccion;
    EXPECT_EQ(i.aR[0], c.aR0) << c.seleccion;
    EXPECT_EQ(i.cC[0], c.cC0) << c.seleccion;
    EXPECT_EQ(i.cC[1], c.cC1) << c.seleccion;
    EXPECT_EQ(i.gC[0], c.gC0) << c.seleccion;
    EXPECT_EQ(i.TeCambio, c.teCambio) << c.seleccion;
    // Compared as string_view because == on two const char* would compare addresses, not text.
    if (std::string_view(c.seleccion) != "Equipo Split" &&
        std::string_view(c.seleccion) != "Caudal refrigerante variable") {
      EXPECT_EQ(i.eR[3], 0.0f);
    }
    // Only brand, model and curves change; a second call changes nothing.
    Instalaciones solo = i;
    // Puts back every field the call may write and then compares the whole object, so a change to
    // any other field fails. A new curve field has to be restored here as well.
    solo.Fabricante = antes.Fabricante;
    solo.Modelo = antes.Modelo;
    solo.aaQ = antes.aaQ, solo.abQ = antes.abQ, solo.baQ = antes.baQ, solo.bbQ = antes.bbQ, solo.cQ = antes.cQ;
    solo.aR = antes.aR, solo.eR = antes.eR, solo.bR = antes.bR, solo.cR = antes.cR, solo.cC = antes.cC;
    solo.gC = antes.gC, solo.TeCambio = antes.TeCambio;
    EXPECT_EQ(solo, antes) << c.seleccion;
    Instalaciones otra = i;
    AsignaCurvasDefecto(otra);
    EXPECT_EQ(otra, i);
  }
}

// Transcription check: every default curve is 1 at its rated point (the
// air-to-water capacity curves give the figures of their tables there).
TEST(CurvasDefecto, UnoEnSusPuntosNominales) {
  CamposInstalacion aa;
  aa.Seleccion = "Equipo Split";
  AsignaCurvasDefecto(aa);
  CamposInstalacion aw;
  aw.Seleccion = "1 BC aire-agua + 1 Caldera";
  // In a hybrid the boiler is the second generator, so its type goes in this field.
  aw.TipoGenerador2 = "Condensacion";
  AsignaCurvasDefecto(aw);
  // Outdoor 6 degC lies above the change-over temperature of 5, so these heating points exercise
  // the upper set of coefficients.
  EXPECT_NEAR(CurvaCapacidadCalefaccionEquipo(20, 6, aa), 1.0f, 1e-6f);
  EXPECT_NEAR(CurvaConsumoCalefaccionEquipo(20, 6, aa), 1.0f, 1e-6f);
  EXPECT_NEAR(CurvaCapacidadTotalRefrigeracionEquipo(19, 35, aa), 1.0f, 1e-6f);
  EXPECT_NEAR(CurvaConsumoRefrigeracionEquipo(19, 35, aa), 1.0f, 1e-6f);
  EXPECT_NEAR(CurvaConsumoBCACSEquipo(45, 6, aw), 1.0f, 1e-6f);
  EXPECT_NEAR(CurvaCapacidadBCACSEquipo(45, 6, aw), 1.0085f, 1e-4f);
  EXPECT_NEAR(CurvaCapacidadBCRefrigeracionEquipo(7, 35, aw), 1.0092f, 1e-4f);
  // The polynomial is written out because the consumption function returns capacity over
  // consumption, which would hide this factor. With water at 7 and outdoor air at 35 the terms are
  // 1, 7, 7², 35, 35² and 7 x 35.
  EXPECT_NEAR(
      static_cast<float>(aw.bR[0] + aw.bR[1] * 7 + aw.bR[2] * 49 + aw.bR[3] * 35 + aw.bR[4] * 1225 + aw.bR[5] * 245),
      1.0102f, 1e-4f);
  for (const CamposInstalacion* i : {&aa, &aw}) {
    // Loads are capped at 1, so this is the top of the curve, where the coefficients must add up
    // to 1.
    EXPECT_NEAR(CurvaCargaParcialCalefaccionEquipo(1, *i), 1.0f, 1e-6f);
    EXPECT_NEAR(CurvaCargaParcialRefrigeracionEquipo(1, *i), 1.0f, 1e-6f);
  }
  for (const char* tipo : {"Condensacion", "Baja temperatura", "Convencional", "Biomasa"}) {
    CamposInstalacion c;
    c.Seleccion = "1 Caldera";
    c.TipoGenerador1 = tipo;
    AsignaCurvasDefecto(c);
    // The load curve at full load and the temperature curve at 60 degC multiply each other, so it
    // is their product that must be 1.
    EXPECT_NEAR(CurvaCargaParcialCalderaEquipo(1, c) * CurvaTemperaturaCalderaEquipo(60, c), 1.0f, 1e-6f) << tipo;
  }
}

}  // namespace
