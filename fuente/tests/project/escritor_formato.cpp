#include <gtest/gtest.h>

#include "project/EscritorProyectoFormato.h"

namespace {

TEST(EscritorFormato, KeepsTheDecimalsOfTheLayoutWhenTheValueFits) {
  struct Caso {
    float valor;
    int decimales;
    const char* texto;
  };
  const Caso casos[] = {
      {2.5f, 2, "2,50"},    {300.0f, 1, "300,0"}, {0.5f, 2, "0,50"},      {21.0f, 1, "21,0"},
      {1000.0f, 0, "1000"}, {2.0f, 2, "2,00"},    {0.015f, 3, "0,015"},   {1200.0f, 3, "1200,000"},
      {12.0f, 2, "12,00"},  {-0.1f, 2, "-0,10"},  {0.6722f, 4, "0,6722"}, {1.0f, 8, "1,00000000"},
      {-0.0f, 2, "0,00"},   {0.0f, 0, "0"},       {120.5f, 2, "120,50"},  {39.47f, 2, "39,47"},
  };
  for (const auto& c : casos) EXPECT_EQ(NumeroProyecto(c.valor, c.decimales), c.texto) << c.valor;
}

TEST(EscritorFormato, AddsTheDecimalsAValueNeedsToReadBackUnchanged) {
  // Depths, U values, persons per m2 and curve coefficients must survive a reopen.
  EXPECT_EQ(NumeroProyecto(0.54f, 1), "0,54");
  EXPECT_EQ(NumeroProyecto(0.456f, 2), "0,456");
  EXPECT_EQ(NumeroProyecto(0.4f, 0), "0,4");
  EXPECT_EQ(NumeroProyecto(12.34f, 1), "12,34");
  EXPECT_EQ(NumeroProyecto(0.000012345f, 8), "0,000012345");
  EXPECT_EQ(NumeroProyecto(123456.7f, 2), "123456,70");  // never an exponent
  EXPECT_EQ(NumeroProyecto(0.1, 2), "0,10");
  EXPECT_EQ(EnteroProyecto(-1), "-1");
  EXPECT_EQ(EnteroProyecto(12), "12");
}

TEST(EscritorFormato, CutsOnlyATrailingExtension) {
  struct Caso {
    const char* elegido;
    const char* base;
  };
  const Caso casos[] = {
      {"/p/casa.xml", "/p/casa"},     {"/p/casa.txt", "/p/casa"},
      {"/p/casa", "/p/casa"},         {"/p/casa.XML", "/p/casa"},                        // letter case does not count
      {"/p/casa.Txt", "/p/casa"},     {"/p/obras.xml.v2/casa", "/p/obras.xml.v2/casa"},  // not cut inside the path
      {"/p/casa.xml.txt", "/p/casa"}, {"/p/casa.txt.xml", "/p/casa.txt"},
  };
  for (const auto& c : casos) EXPECT_EQ(BaseDeFicheros(c.elegido), c.base) << c.elegido;

  EXPECT_EQ(FicheroDeEdificio("/p/casa", false, false), "/p/casa.xml");
  EXPECT_EQ(FicheroDeEdificio("/p/casa", true, false), "/p/casa_M.xml");
  EXPECT_EQ(FicheroDeEdificio("/p/casa", false, true), "/p/casa_certi.xml");
  EXPECT_EQ(FicheroDeEdificio("/p/casa", true, true), "/p/casa_M_certi.xml");
}

}  // namespace
