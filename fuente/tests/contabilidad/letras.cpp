/*
 * Checks how a value becomes an energy letter: the column for the indicator is picked, the value
 * is compared with six boundaries, and special cases are settled by zone, by new or existing
 * building and by a missing scale. Columna builds a table with a single scale, which keeps a
 * letter from coming out of the wrong column. LetraIndice is tested apart, as it needs no table.
 */
#include "engine/contabilidad/Letras.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine::contabilidad;

namespace {

LimitesEscala Columna(int c, std::array<float, 6> l) {
  LimitesEscala e{};
  for (int f = 0; f < 6; ++f) e[f][c] = l[static_cast<std::size_t>(f)];
  return e;
}

TEST(Letras, FronterasDeLaEscala) {
  const LimitesEscala e = Columna(LimiteBC::DemandaCalefaccion, {10, 20, 30, 40, 50, 60});
  struct Caso {
    float valor;
    bool nuevo;
    const char* letra;
  };
  // A value on a boundary takes the worse letter, so 10 is B and 60 is G. For a new building the
  // scale stops at E, so 55 is F when existing and E when new. Negative values are A.
  const Caso casos[] = {
      {5, false, "A"},   {10, false, "B"},   {19.99f, false, "B"}, {29.99f, false, "C"},
      {30, false, "D"},  {35, false, "D"},   {40, false, "E"},     {55, false, "F"},
      {60, false, "G"},  {1e6f, false, "G"}, {55, true, "E"},      {60, true, "E"},
      {1e6f, true, "E"}, {0, true, "A"},     {-3, false, "A"},     {40, true, "E"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Letra(Indicador::DemandaCalefaccion, c.valor, e, c.nuevo, "D3"), c.letra)
        << c.valor << (c.nuevo ? " nuevo" : " existente");
}

TEST(Letras, EscalaQueTerminaEnE) {
  // F/G boundary 0: an existing building stops at E whatever its E/F boundary.
  const LimitesEscala e = Columna(LimiteBC::CEPcalefaccion, {10, 20, 30, 40, 50, 0});
  for (float v : {40.0f, 45.0f, 55.0f, 1e5f}) EXPECT_EQ(Letra(Indicador::EPCalefaccion, v, e, false, "D3"), "E") << v;
  EXPECT_EQ(Letra(Indicador::EPCalefaccion, 35, e, false, "D3"), "D");
}

TEST(Letras, SinEscalaNoHayLetra) {
  // Zero boundaries mean that there is no scale. Comparing against them directly would place 5
  // above all six and give the worst letter instead of none.
  LimitesEscala ceros{};
  for (float v : {-1.0f, 0.0f, 5.0f, 1e6f}) {
    EXPECT_EQ(Letra(Indicador::DemandaCalefaccion, v, ceros, true, "D3"), "") << v;
    EXPECT_EQ(Letra(Indicador::EPGlobal, v, ceros, false, "D3"), "") << v;
  }
  // One NaN must void the whole column. Comparisons with NaN are false, so a check that only looks
  // for a falling pair would let it through.
  LimitesEscala nan = Columna(LimiteBC::CEPtotal, {10, 20, 30, 40, 50, 60});
  nan[2][LimiteBC::CEPtotal] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(EscalaEstablecida(nan, LimiteBC::CEPtotal));
  // Another column's scale says nothing about this one.
  EXPECT_EQ(Letra(Indicador::EPACS, 5, Columna(LimiteBC::CEPtotal, {10, 20, 30, 40, 50, 60}), true, "D3"), "");
  const std::string m = MensajeSinEscala(Indicador::EPACS, "B4", "Bloque");
  EXPECT_NE(m.find("\"B4\""), std::string::npos);
  EXPECT_NE(m.find("Bloque"), std::string::npos);
  EXPECT_NE(m.find("energía primaria no renovable de ACS"), std::string::npos);
}

TEST(Letras, RefrigeracionEnZonasSinVerano) {
  LimitesEscala e{};
  // Every column gets a full scale, where 35 is D. A cooling result without a letter can then come
  // only from the zone rule.
  for (int c = 0; c < LimiteBC::NumColumnas; ++c)
    for (int f = 0; f < 6; ++f) e[f][c] = 10.0f * static_cast<float>(f + 1);
  const Indicador frio[] = {Indicador::DemandaRefrigeracion, Indicador::EmisionesRefrigeracion,
                            Indicador::EPRefrigeracion};
  for (Indicador i : frio) {
    for (const char* z : {"C1", "D1", "E1"})
      for (float v : {-5.0f, 0.0f, 35.0f, 1e6f}) {
        EXPECT_EQ(Letra(i, v, e, true, z), kSinRefrigeracion);
        // The zone is examined before the scale: even with an empty table the answer is
        // kSinRefrigeracion and not the empty text of a missing scale.
        EXPECT_EQ(Letra(i, v, LimitesEscala{}, false, z), kSinRefrigeracion);
      }
    // Codes that only begin with them, or differ in case or blanks, are rated.
    for (const char* z : {"D2", "D1c", "d1", "D1 ", "", "alfa1c", "C1c"}) EXPECT_EQ(Letra(i, 35, e, true, z), "D") << z;
  }
  // Heating and hot water have no zone case.
  EXPECT_EQ(Letra(Indicador::EmisionesACS, 35, e, true, "D1"), "D");
  EXPECT_EQ(Letra(Indicador::EPCalefaccion, 35, e, true, "E1"), "D");
}

TEST(Letras, Globales) {
  // 40 + 10 + 20 + 0 is rated as 70 on the global column, cooling counted in E1 as well.
  const LimitesEscala e = Columna(LimiteBC::CEPtotal, {50, 60, 70, 80, 90, 100});
  EXPECT_FLOAT_EQ(SumaGlobal(40, 10, 20, 0), 70.0f);
  // Leaving out the 10 would give 60 and the letter C, so D proves that it was counted.
  EXPECT_EQ(Letra(Indicador::EPGlobal, SumaGlobal(40, 10, 20, 0), e, true, "E1"), "D");
  const LimitesEscala co2 = Columna(LimiteBC::EmisionesTotales, {18, 20, 30, 40, 50, 60});
  // The sum is 18, exactly on the first boundary, hence B. The omitted fourth argument adds
  // nothing.
  EXPECT_EQ(Letra(Indicador::EmisionesGlobal, SumaGlobal(10, 5, 3), co2, true, "D3"), "B");
  EXPECT_EQ(ColumnaEscala(Indicador::EmisionesGlobal), LimiteBC::EmisionesTotales);
  EXPECT_EQ(ColumnaEscala(Indicador::EPRefrigeracion), LimiteBC::CEPrefrigeracion);
}

TEST(Letras, IndiceTerciario) {
  struct Caso {
    float indice;
    const char* letra;
  };
  // The changes of letter fall at 0.4, 0.65, 1.0, 1.3, 1.6 and 2.0, again with the boundary itself
  // in the worse letter.
  const Caso casos[] = {{0.0f, "A"},  {0.39f, "A"}, {0.4f, "B"}, {0.64f, "B"}, {0.65f, "C"}, {1.0f, "D"},
                        {1.29f, "D"}, {1.3f, "E"},  {1.6f, "F"}, {1.99f, "F"}, {2.0f, "G"},  {7.0f, "G"}};
  for (const Caso& c : casos) EXPECT_EQ(LetraIndice(c.indice), c.letra) << c.indice;
}

}  // namespace
