/*
 * Checks the photovoltaic calculation from one hour up to the year: cell temperature loss, hourly
 * production, installed power and the hourly, monthly and yearly sums. Expected values are rebuilt
 * from TFunBas::RadiacionSuperficie and the loss formula, or follow from simple weather repeated
 * each day. Clima holds that weather, and its series are used from hour 1, not 0.
 */
#include "engine/contabilidad/Fotovoltaica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "funbas/Solar.h"
#include "model/DatosGenerales.h"

using namespace engine::contabilidad;
using engine::SerieHoraria;

namespace {

// The series start at zero, so a test sets only the hours and quantities it needs. fv() hands out
// pointers to these members: the Clima must outlive the result, and later changes to a series are
// seen through it.
struct Clima {
  SerieHoraria cenit{}, azimut{}, directa{}, difusa{}, temperatura{};
  ClimaFV fv() const { return {&cenit, &azimut, &directa, &difusa, &temperatura}; }
};

InstalacionFV Instalacion(float kWp, float inclinacion = 30) {
  InstalacionFV fv;
  fv.potenciaPico = kWp;
  fv.inclinacion = inclinacion;
  fv.perdidaSuciedad = 4;
  fv.perdidaConversor = 3;
  return fv;
}

TEST(Fotovoltaica, PerdidaPorTemperaturaDeCelula) {
  struct Caso {
    float g, t, perdida;
  };
  // One formula, rated at 25 degC: 0.4 %/K of (T + 0.03 G - 25).
  const Caso casos[] = {{0, 25, 0}, {1000, 25, 12}, {800, 30, 11.6f}, {0, 20, -2}, {500, 10, 0}};
  for (const Caso& c : casos) EXPECT_NEAR(PerdidaTemperaturaCelula(c.g, c.t), c.perdida, 1e-5f) << c.g << " " << c.t;
}

TEST(Fotovoltaica, Hora) {
  struct Caso {
    const char* nombre;
    float kWp, inclinacion, cenit, azimut, directa, difusa, temperatura;
  };
  const Caso casos[] = {
      {"mediodia", 3, 30, 30, 0, 800, 100, 20},
      {"horizontal", 2, 0, 40, 30, 600, 150, 15},
      {"sol detras", 2, 90, 60, 180, 500, 100, 15},
      {"vertical", 2, 90, 45, 0, 500, 100, 15},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    InstalacionFV fv = Instalacion(c.kWp, c.inclinacion);
    // Note the order of the angles: azimuth comes before zenith here, and after it in
    // ProduccionFotovoltaicaHora. The fixed 0 matches the orientation that Instalacion leaves at
    // its default.
    const float g = TFunBas::RadiacionSuperficie(c.inclinacion, 0, c.azimut, c.cenit, c.directa, c.difusa);
    // The three losses are added as percentages, not multiplied. With a temperature loss of 12 %
    // the yield is 100 - 4 - 12 - 3 = 81 %, so 3 kWp under 1000 W/m2 gives 2.43 kWh in the hour.
    const float eta = (100 - 4 - PerdidaTemperaturaCelula(g, c.temperatura) - 3) * 0.01f;
    EXPECT_NEAR(ProduccionFotovoltaicaHora(fv, c.cenit, c.azimut, c.directa, c.difusa, c.temperatura),
                c.kWp * g * eta * 0.001f, 1e-5f);
  }
  // Horizontal panels: beam on the horizontal plus the diffuse, no ground part.
  const float cz = std::cos(40 * 0.017453333f);
  EXPECT_NEAR(TFunBas::RadiacionSuperficie(0, 0, 30, 40, 600, 150), 600 * cz + 150, 0.05f);
  // Night, no power, and losses of 100 % or more: nothing, never negative.
  EXPECT_EQ(ProduccionFotovoltaicaHora(Instalacion(3), 100, 0, 0, 0, 10), 0.0f);
  EXPECT_EQ(ProduccionFotovoltaicaHora(Instalacion(0), 30, 0, 800, 100, 20), 0.0f);
  InstalacionFV perdidas = Instalacion(3);
  perdidas.perdidaSuciedad = 60;
  perdidas.perdidaConversor = 50;
  EXPECT_EQ(ProduccionFotovoltaicaHora(perdidas, 30, 0, 800, 100, 20), 0.0f);
}

TEST(Fotovoltaica, PotenciaDeLaMedida) {
  DatosGenerales dg;
  dg.PotPico_FV = 2;
  BaseCalculo bc;
  // The power of the measure is added to that of the building, 2 + 5 = 7, and does not replace it.
  bc.ParametrosMedida[ParametroBC::PotenciaFotovoltaicaExtra] = 5;
  EXPECT_FLOAT_EQ(InstalacionDe(dg, bc).potenciaPico, 7.0f);
  const InstalacionFV siete = InstalacionDe(dg, bc);
  InstalacionFV uno = siete;
  uno.potenciaPico = 1;
  EXPECT_NEAR(ProduccionFotovoltaicaHora(siete, 30, 0, 800, 100, 20),
              7 * ProduccionFotovoltaicaHora(uno, 30, 0, 800, 100, 20), 1e-4f);
}

TEST(Fotovoltaica, Ano) {
  Clima c;
  for (int h = 1; h <= engine::kHorasAno; ++h) {
    // Every day gets the same ten sunny hours, so a month's production depends only on its number
    // of days.
    const bool dia = (h % 24) >= 8 && (h % 24) <= 17;
    c.cenit[h] = dia ? 40 : 100;
    c.directa[h] = dia ? 500 : 0;
    c.difusa[h] = dia ? 100 : 0;
    c.temperatura[h] = 15;
  }
  // Slot 0 is not an hour. The -1 shows later that the function leaves it alone.
  std::vector<float> porHora(engine::kHorasAno + 1, -1.0f);
  BaseCalculo::Mensual mes{};
  const float ano = ProduccionFotovoltaicaAno(Instalacion(3), c.fv(), porHora, mes);
  float suma = 0, sumaMeses = 0;
  for (int h = 1; h <= engine::kHorasAno; ++h) {
    EXPECT_GE(porHora[static_cast<std::size_t>(h)], 0.0f);
    suma += porHora[static_cast<std::size_t>(h)];
  }
  for (std::size_t m = 1; m <= 12; ++m) sumaMeses += mes[m];
  EXPECT_EQ(porHora[0], -1.0f);
  EXPECT_NEAR(ano, suma, 1e-3f * suma);
  // Slot 0 of the months holds the yearly total. The comparison is exact, so adding the months in
  // another order could round differently and fail.
  EXPECT_EQ(mes[0], sumaMeses);
  EXPECT_GT(mes[1], 0.0f);
  // January has 31 days of the same sun, February 28.
  EXPECT_NEAR(mes[1] / mes[2], 31.0f / 28.0f, 1e-3f);

  // Without any power every hour is 0.
  BaseCalculo::Mensual cero{};
  EXPECT_EQ(ProduccionFotovoltaicaAno(Instalacion(0), c.fv(), porHora, cero), 0.0f);
  for (float e : porHora) EXPECT_TRUE(e == 0.0f || e == -1.0f);
}

TEST(Fotovoltaica, PerdidaAnual) {
  Clima c;
  for (int h = 1; h <= engine::kHorasAno; ++h) {
    c.cenit[h] = 100;
    c.temperatura[h] = 20;
  }
  // No sun: the panels produce nothing and lose nothing.
  EXPECT_EQ(PerdidaTemperaturaCelulaAnual(Instalacion(3), c.fv()), 0.0f);
  // One sunny hour a day, all alike: the year's loss is that hour's.
  for (int h = 12; h <= engine::kHorasAno; h += 24) {
    c.cenit[h] = 0;
    c.directa[h] = 1000;
    c.temperatura[h] = 30;
  }
  const InstalacionFV fv = Instalacion(3, 0);
  const float g = TFunBas::RadiacionSuperficie(0, 0, 0, 0, 1000, 0);
  EXPECT_NEAR(PerdidaTemperaturaCelulaAnual(fv, c.fv()), PerdidaTemperaturaCelula(g, 30), 1e-3f);
}

}  // namespace
