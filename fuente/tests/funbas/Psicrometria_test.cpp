#include "funbas/Psicrometria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace TFunBas;
constexpr float kP = 101325.0f;

TEST(Psicrometria, PresionesDeSaturacionYAtmosferica) {
  EXPECT_NEAR(PresionSaturacion(20), 2339.3, 1.0);
  EXPECT_NEAR(PresionSaturacion(0.01), 611.66, 0.5);
  // Below -0.0606 the formula over ice is used: at -10 the ice value, not the water one (286.5).
  EXPECT_NEAR(PresionSaturacion(-10), 259.9, 0.5);
  EXPECT_NEAR(PresionSaturacion(-0.0606), PresionSaturacion(-0.0607), 0.1);
  EXPECT_FLOAT_EQ(PresionAtmosferica(0), 101325.0f);
  EXPECT_NEAR(PresionAtmosferica(1000), 89875, 5);
}

// Saturation pressures of the international tables: IAPWS-95 over liquid water (the triple point, 300 K, and the
// normal boiling point of ITS-90) and IAPWS R14-08 over ice (230 K). The ice value is the furthest off: the
// program's ice constant (see PresionSaturacion) puts it 0.11 % above the table.
TEST(Psicrometria, PresionSaturacionFrenteATablasPublicadas) {
  struct Caso {
    double kelvin, pascales, tolerancia;
  };
  const Caso casos[] = {
      {273.16, 611.657, 1e-5}, {300.0, 3536.59, 3e-4}, {373.124, 101325.0, 1e-5}, {230.0, 8.94735, 1.5e-3}};
  for (const Caso& c : casos)
    EXPECT_NEAR(PresionSaturacion(c.kelvin - 273.15) / c.pascales, 1.0, c.tolerancia) << c.kelvin;
}

TEST(Psicrometria, FormulasCerradasEIdentidades) {
  // Ideal-gas mixing (no enhancement factor): 0.62194 x 2339.3 / (101325 - 2339.3).
  EXPECT_NEAR(HumedadSaturacion(20, kP), 0.014698, 2e-5);
  EXPECT_NEAR(PresionVapor(HumedadDePresionVapor(1500, kP), kP), 1500, 0.01);
  EXPECT_NEAR(HumedadRelativa(25, HumedadAbsoluta(25, 50, kP), kP), 50, 1e-3);
  EXPECT_EQ(HumedadRelativa(0, 0, kP), 0.0f);
  EXPECT_NEAR(Entalpia(20, 0.01f), 45.502, 1e-3);
  EXPECT_NEAR(HumedadDeEntalpia(20, Entalpia(20, 0.0123f)), 0.0123, 1e-6);
  EXPECT_NEAR(VolumenEspecifico(20, 0.01f, kP), 0.8437, 5e-4);
  // The psychrometric equation and its inverse agree.
  const float ws = HumedadSaturacion(18, kP);
  const float w = HumedadPsicrometrica(26, 18, ws);
  EXPECT_NEAR(TemperaturaHumedaEnsayo(26, w, ws), 18, 1e-3);
}

TEST(Psicrometria, RocioYBulboHumedo) {
  EXPECT_EQ(TemperaturaRocio(0, kP), -60.0f);
  EXPECT_EQ(TemperaturaRocio(1e-7f, kP), -60.0f);
  for (float t : {-20.0f, 0.5f, 15.0f, 35.0f})
    EXPECT_NEAR(TemperaturaRocio(HumedadSaturacion(t, kP), kP), t, 2e-3) << t;
  // Saturated air: the wet bulb is the dry bulb.
  for (float t : {5.0f, 25.0f, 40.0f}) EXPECT_NEAR(TemperaturaHumeda(t, HumedadSaturacion(t, kP), kP), t, 2e-3) << t;
  const float w = HumedadAbsoluta(30, 40, kP);
  const float tw = TemperaturaHumeda(30, w, kP);
  EXPECT_NEAR(tw, 19.95, 0.3);
  EXPECT_NEAR(HumedadDeTemperaturaHumeda(30, tw, kP), w, 2e-5);
  EXPECT_TRUE(std::isfinite(TemperaturaHumeda(30, NAN, kP)));
}

TEST(Psicrometria, TemperaturaDeEntalpiaYProcesos) {
  const float h = Entalpia(20, HumedadSaturacion(20, kP));
  EXPECT_NEAR(TemperaturaDeEntalpia(100, h, kP), 20, 5e-3);
  // A surface above the inlet dew point does not dehumidify.
  EXPECT_EQ(FactorEntalpias(26, 50, kP, 20), 1.0f);
  const float f = FactorEntalpias(26, 50, kP, 8);
  EXPECT_GT(f, 0.0f);
  EXPECT_LT(f, 1.0f);
  const float w1 = HumedadAbsoluta(27, 50, kP);
  const float adp = TemperaturaRocioAparato(0.7f, 27, w1, kP);
  EXPECT_LT(adp, TemperaturaRocio(w1, kP));
  EXPECT_GE(adp, 5.98f);
  // The apparatus dew point reached gives the sought ratio within one step.
  const float ws = HumedadAbsoluta(adp + 0.01f, 100, kP);
  const float r = (Entalpia(27, ws) - Entalpia(adp + 0.01f, ws)) / (Entalpia(27, w1) - Entalpia(adp + 0.01f, ws));
  EXPECT_NEAR(r, 0.7, 0.01);
}

TEST(Psicrometria, FraccionCargaSensibleBateria) {
  // At the rated point and full load the sensible fraction is the rated one.
  EXPECT_NEAR(FraccionCargaSensibleBateria(27, 19, 35, 1, 0.7f, kP, 27, 19, 0, 1), 1.0, 0.03);
  const NominalBateria n = CalculaNominalBateria(26.7f, 19.4f, 1, 0.7f, kP);
  for (float q : {0.0f, 0.2f, 0.5f, 1.0f, 1.3f}) {
    for (float tw : {15.0f, 19.4f, 23.0f}) {
      const float s = FraccionCargaSensibleBateria(n, 1, 0.7f, kP, 26.7f, tw, q);
      EXPECT_LE(s, q / 0.7f + 1e-6f) << q << " " << tw;
      EXPECT_TRUE(std::isfinite(s));
      EXPECT_EQ(s, FraccionCargaSensibleBateria(26.7f, 19.4f, 35, 1, 0.7f, kP, 26.7f, tw, 0, q));
    }
  }
  EXPECT_EQ(FraccionCargaSensibleBateria(n, 1, 0.7f, kP, 26.7f, 19.4f, 0), 0.0f);
}

}  // namespace
