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
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(9, 5, 1.0f, 0.5f), 0.38f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(9, 1, 1.0f, 0.5f), 0.53f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(9, 3, 1.0f, 0.5f), 0.51f);
  EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(13, 0, 1, 0.85f), 0.06f);
  // The glazing columns: the families, and the user's glass ("Otros") at the table's glazing
  // nearest in U and g (5,7/0,85, 3,0/0,75, 1,6/0,67, 1,25/0,50). The old bands took every U
  // from 1,6 up to 3 as low-e and any U below 1,6 as triple, whatever the glass's g.
  struct Caso {
    int familia;
    float u, g;
    int columna;
    float persianaOscura;  // Tabla 12, exterior dark blind (row 3)
  };
  for (const Caso& c : {Caso{0, 1.0f, 0.5f, 0, 0.15f},
                        {1, 6.0f, 0.85f, 1, 0.11f},
                        {2, 5.7f, 0.85f, 2, 0.08f},
                        {4, 1.0f, 0.5f, 2, 0.08f},
                        {5, 5.7f, 0.85f, 0, 0.15f},
                        {5, 5.0f, 0.80f, 0, 0.15f},
                        {5, 3.0f, 0.75f, 1, 0.11f},
                        {5, 2.8f, 0.75f, 1, 0.11f},  // plain double glass
                        {5, 2.5f, 0.73f, 1, 0.11f},  // between double and low-e, nearer double
                        {5, 1.9f, 0.68f, 2, 0.08f},  // between them, nearer low-e
                        {5, 1.6f, 0.67f, 2, 0.08f},
                        {5, 1.4f, 0.62f, 2, 0.08f},  // U below 1,6, g of a low-e double
                        {5, 1.4f, 0.45f, 3, 0.06f},  // solar-control low-e: the triple's g
                        {5, 1.2f, 0.50f, 3, 0.06f},
                        {7, 1.5f, 0.50f, 3, 0.06f}}) {
    EXPECT_EQ(ColumnaVidrioProteccionMovil(c.familia, c.u, c.g), c.columna) << c.familia << " " << c.u << " " << c.g;
    EXPECT_FLOAT_EQ(FactorSolarProteccionMovil(3, c.familia, c.u, c.g), c.persianaOscura) << c.u << " " << c.g;
  }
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
