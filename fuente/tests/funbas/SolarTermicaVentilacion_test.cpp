/*
 * Pins numeric results of the solar-contribution, collector-power and fan-power functions of
 * TFunBas at band edges and degenerate inputs. The collector and fan cases start from one baseline
 * and change one or a few inputs at a time. The fan tests get theirs from a shared builder
 * returning a fresh value, so no test affects another. Within a test, though, edits accumulate and
 * the order of lines matters.
 */
#include <gtest/gtest.h>

#include "funbas/PotenciaVentilacion.h"
#include "funbas/SolarTermica.h"

namespace {

using namespace TFunBas;

TEST(ContribucionSolarMinima, BandasYZonas) {
  struct Caso {
    const char* zona;
    float litros;
    float fraccion;
  };
  // Bands include their upper limit: zone II gives 0.3 at 5000 litres and 0.4 at 5000.5. An
  // unlisted zone such as VI gives 0.
  const Caso casos[] = {
      {"III", 50, 0.0f},   {"III", 50.1f, 0.4f}, {"II", 5000, 0.3f}, {"II", 5000.5f, 0.4f},
      {"II", 10000, 0.4f}, {"II", 10001, 0.5f},  {"I", 20000, 0.3f}, {"V", 100, 0.6f},
      {"V", 8000, 0.7f},   {"IV", 20000, 0.7f},  {"VI", 100, 0.0f},  {"", 100, 0.0f},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(ContribucionSolarMinimaZona(c.zona, c.litros), c.fraccion) << c.zona << " " << c.litros;
}

TEST(PotenciaUtilCaptadores, IteracionAcotada) {
  EXPECT_EQ(PotenciaUtilCaptadores(2, 3, 0.8f, 4, 0.01f, 50, 40, 0, 20, 2, 4180), 0.0f);
  EXPECT_EQ(PotenciaUtilCaptadores(0, 3, 0.8f, 4, 0.01f, 50, 40, 800, 20, 2, 4180), 0.0f);
  // No losses: eta0 G A N.
  EXPECT_FLOAT_EQ(PotenciaUtilCaptadores(2, 3, 0.8f, 0, 0, 50, 40, 800, 20, 2, 4180), 0.8f * 800 * 2 * 3);
  // Inlet so hot that the collector loses: nothing useful.
  EXPECT_EQ(PotenciaUtilCaptadores(2, 3, 0.8f, 4, 0.01f, 50, 150, 400, 20, 2, 4180), 0.0f);
  // Losses lower the power below the optical one and the rise stays consistent.
  const float p = PotenciaUtilCaptadores(2, 3, 0.8f, 4, 0.01f, 50, 40, 800, 20, 2, 4180);
  // Only bounds are checked: the optical ceiling is 0.8 x 800 x 6 = 3840, and losses must leave a
  // positive result below it.
  EXPECT_GT(p, 0.0f);
  EXPECT_LT(p, 0.8f * 800 * 6);
  // A rise below the minimum gives 0.
  EXPECT_EQ(PotenciaUtilCaptadores(2, 3, 0.8f, 0, 0, 5000, 40, 100, 20, 2, 4180), 0.0f);
  // A tiny flow with steep losses makes the iteration swing; it must still end.
  const float oscila = PotenciaUtilCaptadores(2, 3, 0.8f, 30, 0.5f, 0.5f, 40, 1000, 20, 2, 4180);
  // NaN is the one float value that differs from itself, so this fails if the iteration ends in
  // NaN.
  EXPECT_TRUE(oscila == oscila);
}

// Leaves eficiencia unset, so tests that need the efficiency branch must assign it.
DatosPotenciaVentilacion Bloque() {
  DatosPotenciaVentilacion d;
  d.usoIndice = 1;
  d.mecanica = true;
  d.recuperador = TipoRecuperador::SinFreecooling;
  d.wRecuperador = 20;
  d.wRecuperadorBypass = 5;
  d.teminrec = 15;
  d.temaxrec = 25;
  d.unidades = 10;
  d.caudal = 720;
  return d;
}

TEST(PotenciaVentilacion, SinEficienciaDada) {
  DatosPotenciaVentilacion d = Bloque();
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, false), 200);
  // The true flag halves the 20 x 10 = 200 with this recuperator, but not with No.
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, true), 100);
  d.recuperador = TipoRecuperador::No;
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, true), 200);
  d.recuperador = TipoRecuperador::ConFreecooling;
  // Strictly between teminrec and temaxrec the bypass figure applies, 5 x 10 = 50; at exactly 15
  // or 25 it is 200 again.
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, false), 50);
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 15, false), 200);
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 25, false), 200);
  d.recuperador = TipoRecuperador::Otro;
  EXPECT_EQ(PotenciaVentilacion(d, 0, 20, false), 0.0f);
}

TEST(PotenciaVentilacion, VentanasTipoYUso) {
  DatosPotenciaVentilacion d = Bloque();
  d.mecanica = false;
  EXPECT_EQ(PotenciaVentilacion(d, 0, 20, false), 0.0f);
  d.usoIndice = 4;
  d.unidades = 1;
  // mecanica is still false here, yet use 4 yields power where use 1 gave 0.
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, false), 20);
  d.ventanasAbiertas = true;
  // Open windows cancel the power only when the second argument is 1; with 0 it stays 20.
  EXPECT_EQ(PotenciaVentilacion(d, 1, 20, false), 0.0f);
  EXPECT_FLOAT_EQ(PotenciaVentilacion(d, 0, 20, false), 20);
  // A block without dwellings has no fan power, not a division by zero.
  d = Bloque();
  d.unidades = 0;
  d.eficiencia = 80;
  EXPECT_EQ(PotenciaVentilacion(d, 0, 20, false), 0.0f);
}

TEST(PotenciaVentilacion, ConEficiencia) {
  DatosPotenciaVentilacion d = Bloque();
  d.unidades = 1;
  d.caudal = 36;  // 0.01 m3/s
  d.eficiencia = 73;
  // s is 1098.5, so the next check expects 2 x 1098.5 x 0.01 = 21.97.
  const float s = 1100 - 0.01f * 300 * 0.5f;
  EXPECT_NEAR(PotenciaVentilacion(d, 0, 20, false), 2 * s * 36 / 3600, 1e-3);
  d.recuperador = TipoRecuperador::No;
  EXPECT_NEAR(PotenciaVentilacion(d, 0, 20, false), 460 * 36 / 3600.0, 1e-4);
  d.recuperador = TipoRecuperador::ConFreecooling;
  EXPECT_NEAR(PotenciaVentilacion(d, 0, 20, false), 460 * 36 / 3600.0, 1e-4);
  // 10 lies below teminrec, so the recuperator figure returns, halved by the flag to 10.985.
  EXPECT_NEAR(PotenciaVentilacion(d, 0, 10, true), s * 36 / 3600, 1e-3);
  EXPECT_EQ(RecuperadorDeTexto("ConFreecooling"), TipoRecuperador::ConFreecooling);
  // Matching is case-sensitive: lowercase text falls to Otro.
  EXPECT_EQ(RecuperadorDeTexto("no"), TipoRecuperador::Otro);
}

}  // namespace
