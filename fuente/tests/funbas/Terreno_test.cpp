#include "funbas/Terreno.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace TFunBas;

TEST(TablasTerreno, SoleraSobreTerreno) {
  // B' = 2 A / P = 1.
  EXPECT_NEAR(USuelo(1.0f, 10, 20, 0, "SinAislamiento", 1.0f, 2.0f), 2.35, 1e-5);
  EXPECT_NEAR(USuelo(1.0f, 10, 20, 0, "Continuo", 0.2f, 2.5f), 0.44, 1e-5);
  EXPECT_NEAR(USuelo(1.0f, 10, 20, 0.5f, "Periferico", 1.0f, 1.0f), 1.01, 1e-5);
  EXPECT_NEAR(UTablaSoleraA(0.25f, 1.0f, 1), (2.35 + 1.39) / 2, 1e-5);
  // Edges are held: B' below 1, Ra above 2.5, D above 1.5; B' above 20.
  EXPECT_FLOAT_EQ(UTablaSoleraA(0, 0, 0.3f), 2.35f);
  EXPECT_FLOAT_EQ(UTablaSoleraA(4, 0.5f, 1), 1.01f);
  EXPECT_FLOAT_EQ(UTablaSoleraA(1.0f, 3.0f, 6), 0.50f);
  EXPECT_FLOAT_EQ(UTablaSoleraA(0.5f, 1.0f, 40), 0.25f);
  EXPECT_NEAR(UTablaSoleraA(1.0f, 1.25f, 8), (0.43 + 0.42) / 2, 1e-5);
  EXPECT_NEAR(UTablaSoleraA(0, 0, 5.5f), (0.85 + 0.74) / 2, 1e-5);
  // The mistyped cell (B' 7, D 1.5, Ra 0.5) follows its column.
  EXPECT_NEAR(UTablaSoleraA(0.5f, 1.5f, 7), 0.52, 1e-5);
  EXPECT_EQ(USuelo(0, 10, 20, 0, "SinAislamiento", 0, 0), 0.0f);
  EXPECT_EQ(USuelo(1, 10, 0, 0, "SinAislamiento", 0, 0), 0.0f);
}

TEST(TablasTerreno, SoleraEnterradaMuroYCamara) {
  // Depth bands are chosen, not interpolated.
  EXPECT_FLOAT_EQ(UTablaSoleraB(0, 0.7f, 5), 0.64f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(0, 1.0f, 5), 0.64f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(0, 1.5f, 5), 0.54f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(0, 3.0f, 5), 0.42f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(0, 3.1f, 5), 0.35f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(5, 10, 2), 0.29f);
  EXPECT_FLOAT_EQ(UTablaSoleraB(-1, 0.7f, 30), 0.24f);
  // z above 0.5 reads table E with R = 1/U - 0.17.
  EXPECT_NEAR(USuelo(1.0f / 0.67f, 50, 20, 1.5f, "Periferico", 1, 1), 0.45, 1e-4);

  EXPECT_FLOAT_EQ(UTablaMuroEnterrado(0, 0.5f), 3.05f);
  EXPECT_FLOAT_EQ(UTablaMuroEnterrado(3, 8), 0.24f);
  EXPECT_FLOAT_EQ(UTablaMuroEnterrado(-1, 0), 3.05f);
  EXPECT_NEAR(UTablaMuroEnterrado(0.25f, 1.5f), ((2.20 + 1.48) / 2 + (0.99 + 0.77) / 2) / 2, 1e-5);
  EXPECT_NEAR(UMuroTerreno(1.0f / 0.63f, 1), 0.99, 1e-4);
  EXPECT_EQ(UMuroTerreno(0, 1), 0.0f);

  EXPECT_FLOAT_EQ(UTablaCamara(2, 0), 2.63f);
  EXPECT_FLOAT_EQ(UTablaCamara(50, 9), 0.27f);
  EXPECT_NEAR(UTablaCamara(11, 0.25f), ((1.61 + 1.43) / 2 + (0.89 + 0.83) / 2) / 2, 1e-5);
  // No perimeter: B' taken as 20; R = 1/U - 0.17.
  EXPECT_NEAR(USueloCamara(1.0f / 0.67f, 100, 0), 0.69, 1e-4);
  EXPECT_EQ(USueloCamara(1, 0, 10), 0.0f);
}

TEST(TablasTerreno, FactorBYParticiones) {
  EXPECT_FLOAT_EQ(FactorB(3.0f, "= Aislado", "Poco Vent"), 0.43f);
  EXPECT_FLOAT_EQ(FactorB(3.01f, "= Aislado", "Poco Vent"), 0.39f);
  EXPECT_FLOAT_EQ(FactorB(0.1f, "= Aislado", "Poco Vent"), 0.94f);
  EXPECT_NEAR(FactorB(0.375f, "= Aislado", "Poco Vent"), 0.895, 1e-5);
  EXPECT_FLOAT_EQ(FactorB(1.0f, "+ Aislado", "Muy Vent"), 0.97f);
  EXPECT_FLOAT_EQ(FactorB(1.0f, "- Aislado", "otra"), 0.79f);
  EXPECT_FLOAT_EQ(FactorB(1.0f, "Aislado", "Poco Vent"), 1.0f);
  // Same U on both sides: "= Aislado"; level 3 and above ventilated.
  EXPECT_FLOAT_EQ(UParticionNoHabitable(10, 1, 10, 1, 2), 0.70f);
  EXPECT_FLOAT_EQ(UParticionNoHabitable(10, 1, 10, 1, 3), 0.83f);
  EXPECT_FLOAT_EQ(UParticionNoHabitable(10, 1, 10, 2, 0), 0.94f);
  EXPECT_FLOAT_EQ(UParticionNoHabitable(10, 2, 10, 1, 0), 2 * 0.59f);
  EXPECT_EQ(UParticionNoHabitable(0, 1, 10, 1, 0), 0.0f);
  EXPECT_EQ(UParticionNoHabitable(10, 1, 10, 0, 0), 0.0f);
}

TEST(CoeficientesTerreno, CerosYCasosLimite) {
  for (float u : {0.0f, 1.0f})
    for (float a : {0.0f, 50.0f}) {
      if (u != 0 && a != 0) continue;
      EXPECT_EQ(HSueloCamara(u, a), 0.0f);
      EXPECT_EQ(HpeSueloCamara(u, a), 0.0f);
      EXPECT_EQ(HpiSueloCamara(u, a), 0.0f);
      EXPECT_EQ(HpiSueloEnterrado(u, a, 0), 0.0f);
      EXPECT_EQ(HMuroEnterrado(u, a, 2, 0), 0.0f);
      EXPECT_EQ(HpeMuroEnterrado(u, a, 2, 0), 0.0f);
      EXPECT_EQ(HSolera(u, a, 30, 0, 1, 1, "Periferico"), 0.0f);
      EXPECT_EQ(HpeSolera(u, a, 30, 0, 1, 1, "Periferico"), 0.0f);
      EXPECT_EQ(HpiSolera(u, a, 30, 0, 1, 1, "Periferico"), 0.0f);
    }
  // A wall depth of 0 counts as 1 m; an edge width of 0 as 0.1 m; no perimeter as a square.
  EXPECT_EQ(HMuroEnterrado(0.8f, 30, 0, 0.1f), HMuroEnterrado(0.8f, 30, 1, 0.1f));
  EXPECT_EQ(HpeMuroEnterrado(0.8f, 30, 0, 0), HpeMuroEnterrado(0.8f, 30, 1, 0));
  EXPECT_EQ(HSolera(0.5f, 100, 30, 0, 0, 2, "Periferico"), HSolera(0.5f, 100, 30, 0, 0.1f, 2, "Periferico"));
  EXPECT_EQ(HSolera(0.5f, 100, 0, 0, 1, 2, "Periferico"), HSolera(0.5f, 100, 40, 0, 1, 2, "Periferico"));
  // The deducted fraction scales the area.
  EXPECT_NEAR(HMuroEnterrado(0.8f, 30, 2, 0.5f), 0.5 * HMuroEnterrado(0.8f, 30, 2, 0), 1e-4);
}

TEST(CoeficientesTerreno, ValoresDeLaNorma) {
  // Slab 10 x 10 m, U 0.5: dt = 2 (1.83 + 0.21) + 0.3 = 4.38, B' = 5 > dt.
  EXPECT_NEAR(HSolera(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"),
              100 * 4 / (3.1416 * 5 + 4.38) * std::log(3.1416 * 5 / 4.38 + 1), 0.01);
  // Crawl space 100 m2, U 1: B' 5, Ug = 4 / (pi 5 + 3.42) ln(pi 5 / 3.42 + 1).
  const double ug = 4 / (3.1416 * 5 + 3.42) * std::log(3.1416 * 5 / 3.42 + 1);
  EXPECT_NEAR(HSueloCamara(1, 100), 100 / (1 + 1 / (ug + 0.5)), 0.01);
  // Edge insulation without resistance changes nothing; a very wide one reaches the insulated value.
  EXPECT_FLOAT_EQ(HSolera(0.5f, 100, 40, 0, 1, 0.05f, "Periferico"), HSolera(0.5f, 100, 40, 0, 1, 0.05f, "Continuo"));
  EXPECT_LT(HSolera(0.5f, 100, 40, 0, 1, 2, "Periferico"), HSolera(0.5f, 100, 40, 0, 1, 2, "Continuo"));
  const float delta = std::sqrt(1e7f * 3.15f * 2.0f / (3.1416f * 2.0e6f));
  const double dt = 4.38, dPrima = 2 * (2 - 0.05);
  EXPECT_NEAR(HpeSolera(0.5f, 100, 40, 0, 100, 2, "Periferico"), 0.37 * 40 * 2 * std::log(delta / (dt + dPrima) + 1),
              1e-3);
  EXPECT_NEAR(HpeSolera(0.5f, 100, 40, 0, 0, 2, "SinAislamiento"), 0.37 * 40 * 2 * std::log(delta / dt + 1), 1e-3);
  EXPECT_EQ(HpeSolera(0.5f, 100, 40, 0, 1, 2, "Otro"), 0.0f);
  EXPECT_EQ(HpiSolera(0.5f, 100, 40, 0, 1, 2, "Otro"), 0.0f);
  EXPECT_GT(HpiSolera(0.5f, 100, 40, 1, 1, 2, "Otro"), 0.0f);
  // A buried slab is damped by its depth.
  EXPECT_LT(HpeSolera(0.5f, 100, 40, 2, 0, 0, "SinAislamiento"), HpeSolera(0.5f, 100, 40, 0, 0, 0, "SinAislamiento"));
}

}  // namespace
