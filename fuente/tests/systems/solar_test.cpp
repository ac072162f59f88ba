/*
 * Checks the solar sizing rules with worked figures: the circuit derived from collector area, the
 * number of collectors derived from demand, the fluid and collector tables, and the limits of the
 * input ranges. Each call depends on its arguments alone, so the tests share no state and may run
 * in any order. Most results are compared as text with a decimal comma, which fixes the rounding a
 * user would read as well as the value.
 */
#include "systems/Solar.h"

#include <gtest/gtest.h>

#include "platform/Numbers.h"

namespace {

using namespace solar;
using platform::formatFixed;

// For 8 m2 the flow is 50 per m2 (400), the volume 75 per m2 (600) and the power 732.2 W per m2
// (5858 W). The three flows must be identical, hence the exact comparison.
TEST(Solar, CircuitoProporcionalAlArea) {
  const CircuitoSolar c = DimensionaCircuito(4 * 2.0f);
  EXPECT_EQ(formatFixed(c.caudalColector, 0, ','), "400");
  EXPECT_EQ(c.caudalDeposito, c.caudalColector);
  EXPECT_EQ(c.caudalRecirculacion, c.caudalColector);
  EXPECT_EQ(formatFixed(c.volumen, 0, ','), "600");
  EXPECT_EQ(formatFixed(c.ld, 1, ','), "2,0");
  EXPECT_EQ(formatFixed(c.ua, 2, ','), "4,18");
  EXPECT_EQ(formatFixed(c.areaSerpentin, 2, ','), "2,00");
  EXPECT_EQ(EtiquetaIntercambiador(c.potencia, ','), "Pot (5858W) Tcapta,e(60ºC) Tload,e(45º)");
  EXPECT_EQ(c.perdidaColector, 4);
  // No collectors: every proportional value is 0, the fixed ones stay.
  const CircuitoSolar cero = DimensionaCircuito(0);
  EXPECT_EQ(cero.caudalColector, 0);
  EXPECT_EQ(cero.ua, 0);
  EXPECT_EQ(cero.potencia, 0);
  EXPECT_EQ(cero.longitudTuberias, 50);
  // A large field stays in fixed notation.
  const CircuitoSolar grande = DimensionaCircuito(140);
  EXPECT_EQ(formatFixed(grande.potencia, 0, ','), "102508");
  EXPECT_EQ(formatFixed(grande.volumen, 0, ','), "10500");
}

// Only whole collectors count: a demand of 1000 gives 9, while 109 gives none. With use 2 the
// demand is multiplied by the dwellings, 100 x 20 = 2000, which gives 18; zero dwellings therefore
// give zero collectors.
TEST(Solar, InstalacionPorDefecto) {
  EXPECT_EQ(ColectoresPorDemanda(0, 1000, 0), 9);
  EXPECT_EQ(ColectoresPorDemanda(0, 109, 0), 0);
  EXPECT_EQ(ColectoresPorDemanda(2, 100, 20), 18);
  EXPECT_EQ(ColectoresPorDemanda(2, 100, 0), 0);
  EXPECT_EQ(ColectoresPorDemanda(1, 100, 20), 0);  // only a dwelling within a block counts the block
  const CircuitoSolar c = DimensionaCircuito(18, 0);
  EXPECT_EQ(formatFixed(c.ua, 2, ','), "7,17");
  EXPECT_EQ(formatFixed(c.potencia, 0, ','), "13180");
  EXPECT_EQ(DimensionaCircuito(18, 1).perdidaColector, 3);
  EXPECT_EQ(DimensionaCircuito(18, 3).perdidaColector, 3);
  // The exchanger value is not linear in area: doubling 18 to 36 raises it from 7.17 to 11.38, a
  // factor of about 1.59, or 2 to the power 2/3.
  EXPECT_EQ(formatFixed(DimensionaCircuito(36, 0).ua, 2, ','), "11,38");
}

TEST(Solar, FluidosYCaptadores) {
  struct Fila {
    int item;
    const char *cong, *cp, *den;
  };
  for (const Fila& f :
       {Fila{0, "0", "4184", "984"}, Fila{1, "-3", "4132", "990"}, Fila{2, "-7", "4064", "995"},
        Fila{3, "-13", "3970", "1000"}, Fila{4, "-21", "3853", "1005"}, Fila{5, "-31", "3711", "1009"}}) {
    const auto fl = FluidoDeItem(f.item);
    ASSERT_TRUE(fl) << f.item;
    EXPECT_EQ(formatFixed(fl->congelacion, 0, ','), f.cong) << f.item;
    EXPECT_EQ(formatFixed(fl->cp, 0, ','), f.cp) << f.item;
    EXPECT_EQ(formatFixed(fl->densidad, 0, ','), f.den) << f.item;
  }
  // Items outside 0 to 5 give an empty optional, so callers must test the result before reading
  // it.
  EXPECT_FALSE(FluidoDeItem(6));
  EXPECT_FALSE(FluidoDeItem(-1));
  const auto plano = CurvaTipoCaptador(0);
  ASSERT_TRUE(plano);
  EXPECT_EQ(formatFixed(plano->aa, 4, ','), "0,7220");
  EXPECT_EQ(formatFixed(plano->bb, 4, ','), "5,5030");
  EXPECT_EQ(formatFixed(plano->cc, 4, ','), "0,0270");
  EXPECT_EQ(CurvaTipoCaptador(2)->bb, 0.991f);
  EXPECT_FALSE(CurvaTipoCaptador(3));
}

TEST(Solar, PanelesYSistema) {
  // 10 / 0.17 = 58.82.
  EXPECT_EQ(formatFixed(SuperficiePaneles(10), 2, ','), "58,82");
  EXPECT_EQ(SuperficiePaneles(0), 0);
  // Out-of-range items are clamped to -1 to 4: 7 becomes 4 and -3 becomes -1.
  EXPECT_EQ(ItemSistema(7), 4);
  EXPECT_EQ(ItemSistema(-3), -1);
  EXPECT_EQ(ItemSistema(2), 2);
  EXPECT_FALSE(DentroDe(120, kRangoPerdidas));
  // The lower end of the range is itself accepted.
  EXPECT_TRUE(DentroDe(-180, kRangoAzimut));
  EXPECT_FALSE(DentroDe(95, kRangoInclinacion));
}

}  // namespace
