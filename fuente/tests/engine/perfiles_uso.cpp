#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/PerfilesUso.h"

using namespace engine;

namespace {

struct Series {
  SerieHoraria ocs{}, ocl{}, ilu{}, eq{}, nrr{}, tcr{}, trr{}, acs{};
  SeriesUso uso() { return {&ocs, &ocl, &ilu, &eq, &nrr, &tcr, &trr, &acs}; }
};

DatosGenerales UsoDePrueba(int indice) {
  DatosGenerales dg;
  dg.Tipologia_edificio = indice;
  dg.Sensibleocupantes = 4.0f;
  dg.Latenteocupantes = 2.0f;
  dg.Iluminacion = 10.0f;
  dg.Equipos = 5.0f;
  for (int q = 0; q < 8; ++q)
    for (int t = 1; t <= 9; ++t)
      for (int c = 1; c <= 24; ++c) dg.Perfil(q, t, c) = 50.0f;
  for (int c = 1; c <= 24; ++c) dg.Perfil(PerfilCTCh, 1, c) = 20.0f, dg.Perfil(PerfilCTRh, 1, c) = 25.0f;
  for (int d = 1; d <= 365; ++d) dg.CalendarioAnual[d] = 1;
  for (int m = 1; m <= 12; ++m) dg.AccionMes[m] = "Cale+Refri";
  dg.ManejoVentanas2 = "Cerradas";
  return dg;
}

}  // namespace

TEST(PerfilesUso, ClaveDeUso) {
  const std::pair<int, const char*> casos[] = {{0, "Residencial"}, {2, "Residencial"}, {3, "8hB"},
                                               {5, "8hA"},         {6, "12hB"},        {11, "16hA"},
                                               {14, "24hA"},       {15, ""},           {-1, ""}};
  for (auto [i, clave] : casos) EXPECT_EQ(ClaveUso(i), clave) << i;
}

TEST(PerfilesUso, ResidencialYTerciario) {
  auto s = std::make_unique<Series>();
  ExpandePerfiles(UsoDePrueba(3), s->uso());
  EXPECT_FLOAT_EQ(s->ocs[1], 2.0f);  // 50 % of 4 W/m2
  EXPECT_FLOAT_EQ(s->ocl[1], 1.0f);
  EXPECT_FLOAT_EQ(s->ilu[1], 5.0f);
  EXPECT_FLOAT_EQ(s->eq[1], 2.5f);
  EXPECT_FLOAT_EQ(s->tcr[1], 20.0f);
  EXPECT_FLOAT_EQ(s->trr[1], 25.0f);
  EXPECT_FLOAT_EQ(s->nrr[1], 50.0f);  // not scaled
  EXPECT_FLOAT_EQ(s->acs[1], 50.0f);

  ExpandePerfiles(UsoDePrueba(1), s->uso());
  EXPECT_FLOAT_EQ(s->ocs[1], 50.0f);
  EXPECT_FLOAT_EQ(s->eq[8760], 50.0f);

  // Use 15 and above: still expanded as a tertiary use.
  ExpandePerfiles(UsoDePrueba(15), s->uso());
  EXPECT_FLOAT_EQ(s->ocs[1], 2.0f);
}

TEST(PerfilesUso, DiaSinUsoVentanasAbiertasYAccionMensual) {
  DatosGenerales dg = UsoDePrueba(1);
  dg.ManejoVentanas2 = "Abiertas";
  dg.CalendarioAnual[1] = 0;     // 1 January without use
  dg.CalendarioAnual[152] = 0;   // 1 June without use: hours 3625..3648
  dg.CalendarioAnual[200] = 12;  // a code outside 0..9 keeps what the hours held
  dg.AccionMes[1] = "Nada";
  dg.AccionMes[2] = "Sólo Cale";
  dg.AccionMes[3] = "Sólo Refri";
  auto s = std::make_unique<Series>();
  for (int h = 1; h <= kHorasAno; ++h) s->ocs[h] = -7.0f;
  ExpandePerfiles(dg, s->uso());

  EXPECT_EQ(s->ocs[1], 0.0f);
  EXPECT_EQ(s->nrr[1], 0.0f);  // January: no night ventilation
  EXPECT_EQ(s->acs[24], 0.0f);
  EXPECT_FLOAT_EQ(s->ocs[25], 50.0f);
  EXPECT_EQ(s->tcr[25], 0.0f);  // "Nada" zeroes both set points, gains untouched
  EXPECT_EQ(s->trr[25], 0.0f);
  EXPECT_FLOAT_EQ(s->tcr[800], 20.0f);  // February "Sólo Cale"
  EXPECT_EQ(s->trr[800], 0.0f);
  EXPECT_EQ(s->tcr[1500], 0.0f);  // March "Sólo Refri"
  EXPECT_FLOAT_EQ(s->trr[1500], 25.0f);

  // Day without use in June: zeros, but the night marker at hours 1..7.
  for (int h = 3625; h <= 3631; ++h) EXPECT_EQ(s->nrr[h], kMarcaVentilacionNocturna) << h;
  EXPECT_EQ(s->nrr[3632], 0.0f);
  EXPECT_EQ(s->ocs[3626], 0.0f);
  EXPECT_FLOAT_EQ(s->nrr[3624], 50.0f);                     // 31 May, last hour
  EXPECT_EQ(s->nrr[6552 - 23], kMarcaVentilacionNocturna);  // 30 September, first hour
  EXPECT_FLOAT_EQ(s->nrr[6553], 50.0f);                     // 1 October
  EXPECT_FLOAT_EQ(s->ocs[199 * 24 + 5], -7.0f);

  dg.ManejoVentanas2 = "Cerradas";
  dg.CalendarioAnual[200] = 1;
  ExpandePerfiles(dg, s->uso());
  for (int h = 3625; h <= 6552; h += 24) EXPECT_NE(s->nrr[h], kMarcaVentilacionNocturna);
}

TEST(PerfilesUso, SerieRadiante) {
  float suma = 0;
  for (float r : kSerieRadiante) suma += r;
  EXPECT_FLOAT_EQ(suma, 100.0f);

  auto x = std::make_unique<SerieHoraria>();
  x->fill(3.25f);
  AplicaSerieRadiante(*x, 0.4f);
  for (int h = 1; h <= kHorasAno; h += 111) EXPECT_NEAR((*x)[h], 3.25f, 1e-5f);

  // A pulse at hour 8750 reaches hour 1 at lag 11 and stops after lag 22.
  x->fill(0.0f);
  (*x)[8750] = 100.0f;
  AplicaSerieRadiante(*x, 0.5f);
  EXPECT_FLOAT_EQ((*x)[8750], 0.5f * 100 + 0.5f * 0.01f * 31 * 100);
  EXPECT_FLOAT_EQ((*x)[8751], 0.5f * 0.01f * 16 * 100);
  EXPECT_FLOAT_EQ((*x)[1], 0.5f * 0.01f * kSerieRadiante[11] * 100);
  EXPECT_FLOAT_EQ((*x)[10], 0.5f * 0.01f * 1 * 100);  // lag 20, the last non-zero weight
  EXPECT_EQ((*x)[11], 0.0f);
  EXPECT_EQ((*x)[14], 0.0f);
}

// Bit for bit the hour-by-hour sum that defines the series: the 22 hours before, the year
// wrapping, then the hour itself.
TEST(PerfilesUso, SerieRadianteComoLaSumaHoraAHora) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> valor(-50.0f, 400.0f);
  auto x = std::make_unique<SerieHoraria>();
  for (const float f : {0.0f, 0.4f, 0.5f, 0.7f, 1.0f}) {
    for (float& v : *x) v = valor(gen);
    SerieHoraria esperada = *x;
    const float radiante = (1.0f - f) * 0.01f;
    for (int h = 1; h <= kHorasAno; ++h) {
      float suma = 0.0f;
      for (int i = 1; i <= 22; ++i)
        suma += kSerieRadiante[static_cast<std::size_t>(i)] * (*x)[h - i < 1 ? h - i + kHorasAno : h - i];
      suma += kSerieRadiante[0] * (*x)[h];
      esperada[h] = f * (*x)[h] + radiante * suma;
    }
    AplicaSerieRadiante(*x, f);
    for (int h = 1; h <= kHorasAno; ++h) ASSERT_EQ((*x)[h], esperada[h]) << f << " " << h;
  }
}
