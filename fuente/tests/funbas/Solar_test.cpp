#include "funbas/Solar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kGr = 3.14159265358979 / 180.0;

TEST(AlturaSolar, MediodiaYAnguloHorarioTruncado) {
  EXPECT_NEAR(TFunBas::AlturaSolar(40, 12, 0), 50.0, 1e-3);
  const double a13 = 90.0 - std::acos(std::cos(40 * kGr) * std::cos(13 * kGr)) / kGr;
  EXPECT_NEAR(TFunBas::AlturaSolar(40, 12.9f, 0), a13, 2e-3);
  EXPECT_NEAR(TFunBas::AlturaSolar(40, 11.95f, 0), 50.0, 1e-3);
  // Sun below the horizon, and a zenith sun at the tropic.
  EXPECT_EQ(TFunBas::AlturaSolar(40, 0, 0), 0.0f);
  EXPECT_EQ(TFunBas::AlturaSolar(40, 3, -23.45f), 0.0f);
  EXPECT_NEAR(TFunBas::AlturaSolar(23.45f, 12, 23.45f), 90.0, 0.05);
}

TEST(AzimutSolar, SignosYCasosLimite) {
  EXPECT_EQ(TFunBas::AzimutSolar(0, 40, 9, 0), 0.0f);
  EXPECT_EQ(TFunBas::AzimutSolar(90, 40, 9, 0), 0.0f);
  const float mediodia = TFunBas::AlturaSolar(40, 12, 10);
  EXPECT_NEAR(TFunBas::AzimutSolar(mediodia, 40, 12, 10), 0.0, 1e-4);
  const float manana = TFunBas::AlturaSolar(40, 9, 10);
  const float tarde = TFunBas::AlturaSolar(40, 15, 10);
  EXPECT_LT(TFunBas::AzimutSolar(manana, 40, 9, 10), 0.0f);
  EXPECT_GT(TFunBas::AzimutSolar(tarde, 40, 15, 10), 0.0f);
  EXPECT_NEAR(TFunBas::AzimutSolar(manana, 40, 9, 10), -TFunBas::AzimutSolar(tarde, 40, 15, 10), 1e-3);
  // Summer sunrise side: the sun rises north of east.
  const float alba = TFunBas::AlturaSolar(40, 6, 23.45f);
  ASSERT_GT(alba, 0.0f);
  EXPECT_LT(TFunBas::AzimutSolar(alba, 40, 6, 23.45f), -90.0f);
  EXPECT_GT(TFunBas::AzimutSolar(alba, 40, 18, 23.45f), 90.0f);
  EXPECT_LT(TFunBas::AzimutSolar(0.0001f, 40, 5, 23.45f), -90.0f);
}

TEST(SoleamientoHueco, AntesDelAlbaYDetrasDeLaVentana) {
  const TFunBas::GeometriaHueco g{1.0f, 1.5f, 0, 0, 0};
  TFunBas::Soleamiento s;
  s.azimut = -999.0f;
  EXPECT_EQ(TFunBas::SoleamientoHueco(2, "S", 172, 40, g, 0, s), 1.0f);
  EXPECT_EQ(s.altura, 0.0f);
  EXPECT_EQ(s.azimut, -999.0f);
  EXPECT_FALSE(s.alcanzaVentana);
  EXPECT_EQ(s.azimutVentana, 0.0f);

  EXPECT_EQ(TFunBas::SoleamientoHueco(12, "S", 172, 40, g, 0, s), 0.0f);
  EXPECT_TRUE(s.alcanzaVentana);
  EXPECT_GT(s.altura, 70.0f);

  EXPECT_EQ(TFunBas::SoleamientoHueco(12, "N", 172, 40, g, 0, s), 1.0f);
  EXPECT_FALSE(s.alcanzaVentana);
  EXPECT_EQ(s.azimutVentana, 180.0f);
  EXPECT_EQ(TFunBas::SoleamientoHueco(12, "E", 172, 40, g, 0, s), 1.0f);
  EXPECT_EQ(s.azimutVentana, -90.0f);
}

TEST(SoleamientoHueco, SombraDeAleroYRetranqueo) {
  // Sun straight in front at noon: the overhang shadow is projection x tan(altitude).
  TFunBas::Soleamiento s;
  const TFunBas::GeometriaHueco alero{1.0f, 2.0f, 0.0f, 0.5f, 0.0f};
  const float sombra = TFunBas::SoleamientoHueco(12, "S", 355, 40, alero, 0, s);
  const double tanV = std::tan(s.altura * kGr);
  EXPECT_NEAR(sombra, 1.0 - (2.0 - 0.5 * tanV) / 2.0, 1e-4);
  // An overhang far above the opening casts nothing; the recess alone still shades.
  const TFunBas::GeometriaHueco lejos{1.0f, 2.0f, 5.0f, 0.5f, 0.0f};
  EXPECT_NEAR(TFunBas::SoleamientoHueco(12, "S", 355, 40, lejos, 0, s), 0.0, 1e-6);
  const TFunBas::GeometriaHueco retranqueo{1.0f, 2.0f, 0.0f, 0.0f, 0.2f};
  EXPECT_NEAR(TFunBas::SoleamientoHueco(12, "S", 355, 40, retranqueo, 0, s), 1.0 - (2.0 - 0.2 * tanV) / 2.0, 1e-4);
  // A fully deducted width has no area: fully shaded, not a division by zero.
  EXPECT_EQ(TFunBas::SoleamientoHueco(12, "S", 355, 40, alero, 1.0f, s), 1.0f);
}

TEST(FraccionSoleadaHueco, PosicionDada) {
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(0, 90, "S", 0, 0, 0, 1, 1), 0.0f);
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(0, 120, "S", 0, 0, 0, 1, 1), 0.0f);
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(0, 30, "S", 0, 0, 0, 1, 1), 1.0f);
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(0, 30, "N", 0, 0, 0, 1, 1), 0.0f);
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(170, 30, "N", 0, 0, 0, 1, 1), 1.0f);
  EXPECT_EQ(TFunBas::FraccionSoleadaHueco(-170, 30, "XX", 0, 0, 0, 1, 1), 1.0f);
  // Side shadow of a recess with the sun 45 degrees off the normal.
  EXPECT_NEAR(TFunBas::FraccionSoleadaHueco(45, 80, "S", 0.1f, 0, 0, 1, 1),
              (1.0 - 0.1) * (1.0 - 0.1 * std::tan(10 * kGr) / std::cos(45 * kGr)), 1e-3);
}

TEST(Irradiancia, SuperficieHorizontalYVertical) {
  const float ib = 800, id = 100;
  EXPECT_NEAR(TFunBas::RadiacionSuperficie(0, 0, 0, 30, ib, id), ib * std::cos(30 * kGr) + id, 0.1);
  // Vertical, facing away from the sun: half the diffuse plus 0.1 of the global reflected.
  EXPECT_NEAR(TFunBas::RadiacionSuperficie(90, 180, 0, 30, ib, id), id / 2 + 0.1 * (id + ib * std::cos(30 * kGr)), 0.1);
  // Vertical, facing the sun.
  EXPECT_NEAR(TFunBas::RadiacionSuperficie(90, 0, 0, 30, ib, id),
              ib * std::cos(60 * kGr) + id / 2 + 0.1 * (id + ib * std::cos(30 * kGr)), 0.1);
  EXPECT_NEAR(TFunBas::CosenoIncidencia(90, 0, 0, 0), 1.0, 1e-5);
  EXPECT_NEAR(TFunBas::CosenoIncidencia(90, 30, -60, 0), 0.0, 1e-5);
}

TEST(Irradiancia, Acristalamiento) {
  // Diffuse part is 0.89 of the opaque one.
  EXPECT_NEAR(TFunBas::RadiacionAcristalamiento(90, 180, 0, 30, 800, 100),
              0.89 * TFunBas::RadiacionSuperficie(90, 180, 0, 30, 800, 100), 0.01);
  // The beam factor is continuous around 40 degrees of incidence.
  const float a = TFunBas::RadiacionAcristalamiento(0, 0, 0, 39.9f, 1000, 0);
  const float b = TFunBas::RadiacionAcristalamiento(0, 0, 0, 40.1f, 1000, 0);
  EXPECT_NEAR(a, b, 0.01 * a);
  EXPECT_LT(TFunBas::RadiacionAcristalamiento(0, 0, 0, 70, 1000, 0), 1000 * std::cos(70 * kGr));
}

TEST(Irradiancia, CieloDespejado) {
  EXPECT_EQ(TFunBas::FilaOzono(40), 6);
  EXPECT_EQ(TFunBas::FilaOzono(28), 7);
  EXPECT_EQ(TFunBas::FilaOzono(-90), 19);
  EXPECT_EQ(TFunBas::FilaOzono(90), 1);
  EXPECT_EQ(TFunBas::RadiacionCieloDespejado(172, 6, 0, 0, 0, 0, 0, 600, 40), 0.0f);
  EXPECT_EQ(TFunBas::RadiacionCieloDespejado(172, 6, 0, -10, 0, 0, 0, 600, 40), 0.0f);
  const float horizontal = TFunBas::RadiacionCieloDespejado(172, 6, 0, 70, 0, 0, 0, 600, 40);
  EXPECT_GT(horizontal, 850.0f);
  EXPECT_LT(horizontal, 1100.0f);
  // Higher sites get more beam; a north wall in winter gets diffuse only.
  EXPECT_GT(TFunBas::RadiacionCieloDespejado(172, 6, 0, 70, 0, 0, 0, 2000, 40), horizontal);
  const float norte = TFunBas::RadiacionCieloDespejado(355, 12, 0, 26, 0, 180, 90, 600, 40);
  const float sur = TFunBas::RadiacionCieloDespejado(355, 12, 0, 26, 0, 0, 90, 600, 40);
  EXPECT_GT(norte, 0.0f);
  EXPECT_LT(norte, 150.0f);
  EXPECT_GT(sur, 600.0f);
}

}  // namespace
