#include "funbas/Sombras.h"

#include <gtest/gtest.h>

#include <tuple>

#include "funbas/TransmitanciaHueco.h"

namespace {

using namespace TFunBas;

TEST(Sombras, NorteYOrientacionesNoListadasNoSombrean) {
  for (const char* o : {"N", "NE", "NO", "", "s"}) {
    EXPECT_EQ(FactorSombraVoladizo(1, 0, 1, o), 1.0f) << o;
    EXPECT_EQ(FactorSombraRetranqueo(0.5f, 1, 1, o), 1.0f) << o;
    EXPECT_EQ(FactorSombraFija(5, o), 1.0f) << o;
  }
}

TEST(Sombras, VoladizoEnLosBordesDeBanda) {
  struct Caso {
    float l, d, h;
    const char* o;
    float f;
  };
  const Caso casos[] = {
      {0.2f, 0, 1, "S", 1.0f},      {0.21f, 0, 1, "S", 0.82f},   {0.5f, 0.2f, 1, "S", 0.82f},
      {0.5f, 0.21f, 1, "S", 0.87f}, {0.5f, 0.5f, 1, "S", 0.87f}, {0.5f, 0.51f, 1, "S", 0.93f},
      {0.51f, 0, 1, "S", 0.50f},    {1, 0, 1, "S", 0.50f},       {2, 0, 1, "S", 0.28f},
      {2.1f, 1, 1, "S", 0.39f},     {3, 0.3f, 1, "SO", 0.27f},   {1.5f, 0.1f, 1, "SE", 0.43f},
      {0.3f, 2, 1, "E", 0.99f},     {5, 5, 1, "O", 0.75f},       {0, 0, 1, "S", 1.0f},
      {1, 0, 0, "S", 1.0f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(FactorSombraVoladizo(c.l, c.d, c.h, c.o), c.f) << c.l << " " << c.d;
}

// DA DB-HE/1 Tablas 16 and 17 by facade: one cell of each table on every orientation, read
// from the printed rows S, SE/SO and E/O (north and the diagonals to it take 1).
TEST(Sombras, VoladizoYRetranqueoPorOrientacion) {
  struct Caso {
    const char* o;
    float voladizo;    // Tabla 16, 1 < L/H <= 2, 0 < D/H <= 0,2
    float retranqueo;  // Tabla 17, 0,1 < R/W <= 0,2, 0,1 < R/H <= 0,2
  };
  const Caso casos[] = {{"S", 0.28f, 0.67f}, {"SE", 0.43f, 0.74f}, {"SO", 0.43f, 0.74f}, {"E", 0.55f, 0.82f},
                        {"O", 0.55f, 0.82f}, {"N", 1.0f, 1.0f},    {"NE", 1.0f, 1.0f},   {"NO", 1.0f, 1.0f}};
  for (const Caso& c : casos) {
    EXPECT_FLOAT_EQ(FactorSombraVoladizo(1.5f, 0.1f, 1, c.o), c.voladizo) << c.o;
    EXPECT_FLOAT_EQ(FactorSombraRetranqueo(0.15f, 1, 1, c.o), c.retranqueo) << c.o;
  }
}

TEST(Sombras, RetranqueoLucernarioYFijas) {
  EXPECT_EQ(FactorSombraRetranqueo(0.05f, 0.1f, 1, "S"), 1.0f);
  EXPECT_EQ(FactorSombraRetranqueo(0.05f, 10, 0.5f, "S"), 1.0f);  // R/W <= 0.05
  EXPECT_EQ(FactorSombraRetranqueo(0.1f, 0.5f, 2, "S"), 1.0f);    // R/H <= 0.05
  EXPECT_FLOAT_EQ(FactorSombraRetranqueo(0.1f, 1, 1, "S"), 0.82f);
  EXPECT_FLOAT_EQ(FactorSombraRetranqueo(0.11f, 1, 1, "S"), 0.67f);
  EXPECT_FLOAT_EQ(FactorSombraRetranqueo(0.6f, 1, 1, "SE"), 0.23f);
  EXPECT_FLOAT_EQ(FactorSombraRetranqueo(0.3f, 1, 0.5f, "O"), 0.48f);
  EXPECT_EQ(FactorSombraRetranqueo(0, 1, 1, "S"), 1.0f);

  EXPECT_EQ(FactorSombraLucernario(1, 1, 0), 1.0f);
  EXPECT_FLOAT_EQ(FactorSombraLucernario(0.3f, 0.3f, 1), 0.46f);
  EXPECT_FLOAT_EQ(FactorSombraLucernario(0.1f, 10, 1), 0.44f);
  EXPECT_FLOAT_EQ(FactorSombraLucernario(10, 10, 1), 0.85f);
  EXPECT_FLOAT_EQ(FactorSombraLucernario(3, 1.5f, 1), FactorSombraLucernario(1.5f, 3, 1));

  EXPECT_EQ(FactorSombraFija(0, "S"), 1.0f);
  EXPECT_EQ(FactorSombraFija(23, "S"), 1.0f);
  EXPECT_EQ(FactorSombraFija(-1, "S"), 1.0f);
  EXPECT_FLOAT_EQ(FactorSombraFija(1, "S"), 0.49f);
  EXPECT_FLOAT_EQ(FactorSombraFija(4, "SE"), 0.46f);
  EXPECT_FLOAT_EQ(FactorSombraFija(4, "SO"), 0.38f);
  EXPECT_FLOAT_EQ(FactorSombraFija(22, "O"), 0.48f);
}

TEST(Sombras, ProteccionMovil) {
  EXPECT_EQ(FactorSolarProteccionMovil(0, 1, 3, 0.75f), 1.0f);
  EXPECT_EQ(FactorSolarProteccionMovil(14, 1, 3, 0.75f), 0.0f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(9, 1, 1.0f, 0.5f), 0.53f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(9, 3, 1.0f, 0.5f), 0.51f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(13, 0, 1, 0.85f), 0.06f);
  // The glazing columns: the families, and the user's glass ("Otros") only with the U and g_gl;n
  // of one of the table's glazings (5,7/0,85, 3,0/0,75, 1,6/0,67, 1,25/0,50); any other takes the
  // simplified method (-1), which once took the nearest column.
  struct Caso {
    int familia;
    float u, g;
    int columna;
  };
  for (const Caso& c : {Caso{0, 1.0f, 0.5f, 0},
                        {1, 6.0f, 0.85f, 1},
                        {2, 5.7f, 0.85f, 2},
                        {4, 1.0f, 0.5f, 2},
                        {5, 5.7f, 0.85f, 0},
                        {5, 3.0f, 0.75f, 1},
                        {5, 1.6f, 0.67f, 2},
                        {5, 1.25f, 0.50f, 3},
                        {7, 1.25f, 0.50f, 3},
                        {5, 5.0f, 0.80f, -1},
                        {5, 2.8f, 0.75f, -1},
                        {5, 3.0f, 0.55f, -1},
                        {5, 1.2f, 0.50f, -1}}) {
    EXPECT_EQ(ColumnaVidrioProteccionMovil(c.familia, c.u, c.g), c.columna) << c.familia << " " << c.u << " " << c.g;
  }
}

// UNE-EN ISO 52022-1, simplified method, against DA DB-HE/1 Tabla 12, which the DA worked out by
// part 3's detailed method from the data of its note: tau_e,B 0 / 0,2 / 0,4 and rho_e,B by colour
// (white, pastel, dark, black); U_gl and g_gl;n of the four glazings.
TEST(Sombras, MetodoSimplificadoDaLaTabla12) {
  constexpr float kTau[3] = {0.0f, 0.2f, 0.4f};
  constexpr float kRho[3][4] = {{0.7f, 0.5f, 0.3f, 0.1f}, {0.6f, 0.4f, 0.2f, 0.1f}, {0.4f, 0.3f, 0.2f, 0.1f}};
  constexpr float kU[4] = {5.7f, 3.0f, 1.6f, 1.25f}, kG[4] = {0.85f, 0.75f, 0.67f, 0.50f};
  // Tabla 12 as printed: [tau][glazing][colour], exterior then interior.
  constexpr float kExterior[3][4][4] = {{{0.06f, 0.11f, 0.15f, 0.19f},
                                         {0.05f, 0.08f, 0.11f, 0.14f},
                                         {0.03f, 0.05f, 0.08f, 0.10f},
                                         {0.03f, 0.05f, 0.06f, 0.08f}},
                                        {{0.22f, 0.27f, 0.31f, 0.33f},
                                         {0.20f, 0.23f, 0.26f, 0.28f},
                                         {0.17f, 0.20f, 0.22f, 0.23f},
                                         {0.13f, 0.15f, 0.16f, 0.17f}},
                                        {{0.41f, 0.43f, 0.45f, 0.47f},
                                         {0.36f, 0.38f, 0.39f, 0.41f},
                                         {0.33f, 0.34f, 0.35f, 0.36f},
                                         {0.24f, 0.25f, 0.26f, 0.27f}}};
  constexpr float kInterior[3][4][4] = {{{0.34f, 0.43f, 0.54f, 0.66f},
                                         {0.34f, 0.43f, 0.53f, 0.63f},
                                         {0.34f, 0.42f, 0.51f, 0.59f},
                                         {0.30f, 0.34f, 0.38f, 0.41f}},
                                        {{0.39f, 0.51f, 0.62f, 0.68f},
                                         {0.39f, 0.50f, 0.60f, 0.65f},
                                         {0.39f, 0.48f, 0.56f, 0.61f},
                                         {0.32f, 0.36f, 0.40f, 0.42f}},
                                        {{0.53f, 0.59f, 0.65f, 0.71f},
                                         {0.51f, 0.56f, 0.61f, 0.66f},
                                         {0.49f, 0.53f, 0.58f, 0.62f},
                                         {0.37f, 0.38f, 0.40f, 0.42f}}};
  for (int t = 0; t < 3; ++t)
    for (int v = 0; v < 4; ++v)
      for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(testing::Message() << "tau " << kTau[t] << ", vidrio " << v << ", color " << c);
        EXPECT_NEAR(GVidrioConDispositivo(kU[v], kG[v], {kTau[t], kRho[t][c], true}), kExterior[t][v][c], 0.015);
        // Inside, the simplified method stands near the detailed one (0,037 below to 0,047 above).
        const float i = GVidrioConDispositivo(kU[v], kG[v], {kTau[t], kRho[t][c], false});
        EXPECT_GT(i, kInterior[t][v][c] - 0.04f);
        EXPECT_LT(i, kInterior[t][v][c] + 0.05f);
      }
  // A tinted double glass under a dark exterior awning: G = 1 / (1/2,8 + 1/5 + 1/10) = 1,5217;
  // 0,2 x 0,55 + 0,6 x 1,5217/10 + 0,2 x 0,45 x 1,5217/5 = 0,2287 (the nearest column gave 0,16).
  EXPECT_NEAR(FactorSolarProteccionMovil(6, 5, 2.8f, 0.55f), 0.2287, 5e-4);
  // The same glass under a dark interior venetian blind, where the gap is ventilated and G has no
  // G1: G = 1 / (1/2,8 + 1/30) = 2,5610; 0,55 x (1 - 0,55 x 0,3 - 0,7 x 2,5610/30) = 0,4264
  // (with the exterior's G it read 0,4375).
  EXPECT_NEAR(FactorSolarProteccionMovil(9, 5, 2.8f, 0.55f), 0.4264, 5e-4);
  // A single "Otros" glass U 5,7, g 0,60 under a white interior venetian: G = 4,8837,
  // 0,6 x (1 - 0,42 - 0,3 x 4,8837/30) = 0,3193 (it read 0,3333).
  EXPECT_NEAR(FactorSolarProteccionMovil(7, 5, 5.7f, 0.60f), 0.3193, 5e-4);
  // The four glazings take the table's cells, whatever the family says.
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(6, 5, 1.25f, 0.5f), 0.16f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(12, 5, 3.0f, 0.75f), 0.61f);
}

TEST(Sombras, CierreDeProtecciones) {
  EXPECT_EQ(CierreProteccionPorRadiacion(24, "Verano", 0, 0, 1000), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Verano", 0, 0, 1000), 0.5f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Verano", 0, 0, 300), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Verano", 1, 0, 400), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Verano", 3, 0, 501), 0.7f);
  EXPECT_EQ(CierreProteccionPorRadiacion(8 + 24, "Verano", 4, 0, 1000), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(19 + 24, "Verano", 5, 0, 1000), 0.9f);
  EXPECT_EQ(CierreProteccionPorRadiacion(20, "Verano", 4, 0, 1000), 0.0f);
  // Automatic controls act at any hour the window gets sun.
  EXPECT_EQ(CierreProteccionPorRadiacion(6, "Verano", 7, 0, 1), 0.7f);
  EXPECT_EQ(CierreProteccionPorRadiacion(6, "Verano", 8, 0, 0), 0.0f);
  // "Defecto (30% activa)": 30% by day.
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Verano", 9, 0, 0), 0.3f);
  EXPECT_EQ(CierreProteccionPorRadiacion(22, "Verano", 9, 0, 0), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Invierno", 0, 2, 10), 0.0f);
  EXPECT_EQ(CierreProteccionPorRadiacion(12, "Invierno", 0, 2, 0), 0.9f);
  EXPECT_EQ(CierreProteccionPorRadiacion(2, "Invierno", 0, 3, 0), 1.0f);

  EXPECT_EQ(CierreProteccionPorTipo(8, "Verano", 8, 0), 0.0f);
  EXPECT_EQ(CierreProteccionPorTipo(9, "Verano", 8, 0), 0.5f);
  EXPECT_EQ(CierreProteccionPorTipo(19, "Verano", 3, 0), 0.2f);
  EXPECT_EQ(CierreProteccionPorTipo(20, "Verano", 3, 0), 0.0f);
  EXPECT_EQ(CierreProteccionPorTipo(12, "Verano", 9, 0), 0.3f);
  EXPECT_EQ(CierreProteccionPorTipo(20, "Invierno", 0, 0), 1.0f);
  EXPECT_EQ(CierreProteccionPorTipo(12, "Invierno", 0, 1), 0.7f);

  EXPECT_EQ(CierreProteccionPorEstacion(12, "Verano"), 0.3f);
  EXPECT_EQ(CierreProteccionPorEstacion(24, "Verano"), 0.0f);
  EXPECT_EQ(CierreProteccionPorEstacion(12, "Invierno"), 0.0f);
  EXPECT_EQ(CierreProteccionPorEstacion(8, "Invierno"), 1.0f);
}

TEST(Sombras, FactorBCoeficientes) {
  EXPECT_FLOAT_EQ(FactorBCoeficientes(100, 1, 0), 0.28f);
  EXPECT_EQ(FactorBCoeficientes(0, 0, 2), 0.0f);
  EXPECT_FLOAT_EQ(FactorBCoeficientes(10, 10, 0), 0.5f);
  EXPECT_FLOAT_EQ(FactorBCoeficientes(10, 10, 4), 25.0f / 35.0f);
  EXPECT_FLOAT_EQ(FactorBCoeficientes(0, 10, 1), 1.0f);
}

TEST(UHueco, PesosPorAreaYBorde) {
  DatosHueco h;
  h.ancho = 1.2f;
  h.alto = 1.5f;
  h.tipoCristal = 0;
  h.uCristal = 5.7f;
  h.uMarco = 5.7f;
  for (float fm : {0.0f, 10.0f, 35.0f}) {
    h.fraccionMarco = fm;
    EXPECT_NEAR(UHueco(h, 0, 0), 5.7, 1e-5) << fm;
  }
  // Double glazing in a metal frame, no frame: Ug + psi 2 (w + h) / (w h).
  h.tipoCristal = 1;
  h.fraccionMarco = 0;
  h.uCristal = 2.8f;
  EXPECT_NEAR(UHueco(h, 0, 0), 2.8 + 0.02 * 2 * (1.2 + 1.5) / (1.2 * 1.5), 1e-5);
  // The arguments stand for the stored values only when not 0.
  EXPECT_NEAR(UHueco(h, 3.3f, 0), 3.3 + 0.02 * 2 * (1.2 + 1.5) / (1.2 * 1.5), 1e-5);
  // A shutter box of lower U lowers the result.
  h.fraccionMarco = 20;
  h.tipoMarco = 5;
  const float sinCaja = UHueco(h, 0, 1.8f);
  h.existeCaja = 0;
  h.uCaja = 0.8f;
  h.alturaCaja = 0.25f;
  EXPECT_LT(UHueco(h, 0, 1.8f), sinCaja);
  EXPECT_FLOAT_EQ(PsiBordeVidrio(3, 1), 0.11f);
  EXPECT_FLOAT_EQ(PsiBordeVidrio(2, 6), 0.08f);
  EXPECT_FLOAT_EQ(PsiBordeVidrio(4, 7), 0.06f);
  EXPECT_FLOAT_EQ(PsiBordeVidrio(9, 0), 0.06f);
  // An opening without area does not divide by zero.
  h.ancho = 0;
  EXPECT_FLOAT_EQ(UHueco(h, 0, 0), 2.8f);
}

}  // namespace
