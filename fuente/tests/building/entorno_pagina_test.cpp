// Remote obstacles and the sun-path chart. Cases marked MENDED differ from the
// original behaviour on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "building/EntornoPagina.h"
#include "platform/RecordingDialog.h"

using namespace edificio;

namespace {

float MaxY(const std::vector<PuntoSol>& s) {
  float m = 0;
  for (const PuntoSol& p : s) m = std::max(m, p.y);
  return m;
}

}  // namespace

TEST(EntornoPagina, SunPathsAtLatitude40) {
  const SeriesSol s = PuntosSol(40, ObstaculosRemotos{});
  struct Caso {
    int serie;
    float desde, hasta, pico, tolerancia;
  };
  const Caso casos[] = {{0, -121.08f, 121.08f, 73.45f, 0.05f},  // June
                        {3, -90, 90, 50, 0.05f},                // equinox, sunrise at 6.0
                        {6, -58.3f, 58.3f, 26.55f, 0.1f}};      // December
  for (const Caso& c : casos) {
    const auto& v = s[c.serie];
    ASSERT_GE(v.size(), 3u);
    EXPECT_NEAR(v.front().x, c.desde, c.tolerancia) << c.serie;
    EXPECT_NEAR(v.back().x, c.hasta, c.tolerancia) << c.serie;
    EXPECT_FLOAT_EQ(v.front().y, 0) << c.serie;
    EXPECT_NEAR(MaxY(v), c.pico, c.tolerancia) << c.serie;
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; }));
  }
  // The 12 h line: vertical at 0, December to June, seven points.
  ASSERT_EQ(s[12].size(), 7u);
  for (const PuntoSol& p : s[12]) EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(MaxY(s[12]), 73.45f, 0.01f);
  EXPECT_EQ(s[7].size(), 5u);
  EXPECT_EQ(s[17].size(), 5u);
  // One label per hour, from the June point.
  ASSERT_EQ(s[kSerieEtiquetas].size(), 11u);
  const auto doce = std::find_if(s[kSerieEtiquetas].begin(), s[kSerieEtiquetas].end(),
                                 [](const PuntoSol& p) { return p.etiqueta == "12"; });
  ASSERT_NE(doce, s[kSerieEtiquetas].end());
  EXPECT_NEAR(doce->y, 73.45f, 0.01f);
  EXPECT_NEAR(s[kSerieEtiquetas].front().x, -99.75f, 0.1f);
  EXPECT_NEAR(s[kSerieEtiquetas].front().y, 25.96f, 0.1f);
  EXPECT_EQ(s[kSerieEtiquetas].front().etiqueta, "7");
}

TEST(EntornoPagina, ObstacleProfile) {
  struct Caso {
    float h, d, elevacion;
  };
  const Caso casos[] = {{10, 10, 44.9999f}, {10, 20, 26.565f}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}};
  for (const Caso& c : casos) {
    ObstaculosRemotos o;
    o[ObstaculosRemotos::Sur_Altura] = c.h;
    o[ObstaculosRemotos::Sur_Distancia] = c.d;
    const SeriesSol s = PuntosSol(40, o);
    const auto& perfil = s[kSerieObstaculos];
    ASSERT_EQ(perfil.size(), 7u);
    EXPECT_FLOAT_EQ(perfil.front().x, -120);
    EXPECT_FLOAT_EQ(perfil.back().x, 120);
    EXPECT_FLOAT_EQ(perfil[3].x, 0);
    EXPECT_NEAR(perfil[3].y, c.elevacion, 1e-3) << c.h << " " << c.d;
    EXPECT_FLOAT_EQ(perfil[1].y, 0);  // east untouched
  }
  // East stands at -90 and west at 90.
  ObstaculosRemotos o;
  o[ObstaculosRemotos::Este_Altura] = o[ObstaculosRemotos::Este_Distancia] = 5;
  const SeriesSol s = PuntosSol(40, o);
  const auto& perfil = s[kSerieObstaculos];
  EXPECT_FLOAT_EQ(perfil[1].x, -90);
  EXPECT_GT(perfil[1].y, 44);
  EXPECT_FLOAT_EQ(perfil[5].y, 0);
}

TEST(EntornoPagina, NoNaNAtAnyLatitude) {
  // MENDED: beyond the polar circles the sunrise angle is clamped (it was a NaN).
  for (float lat : {66.0f, 70.0f, 80.0f, 89.9f, 90.0f, -70.0f, -90.0f, 0.0f, 123.0f}) {
    const SeriesSol s = PuntosSol(lat, ObstaculosRemotos{});
    for (const auto& serie : s)
      for (const PuntoSol& p : serie) {
        EXPECT_TRUE(std::isfinite(p.x)) << lat;
        EXPECT_TRUE(std::isfinite(p.y)) << lat;
      }
    EXPECT_FALSE(s[0].empty()) << lat;
  }
  // A latitude out of range is drawn at 40.
  EXPECT_EQ(PuntosSol(123, {})[0].size(), PuntosSol(40, {})[0].size());
}

// An entry is stored as typed and shown with one decimal of five digits; a text the validator
// refuses keeps the figure held (7,5), with one message.
TEST(EntornoPagina, EntriesShowOneDecimalOfFiveDigits) {
  platform::RecordingDialog rec;
  struct Caso {
    const char* texto;
    float valor;
    const char* mostrado;
    bool mensaje;
  };
  const Caso casos[] = {
      {"12,34", 12.34f, "12,3", false}, {"12.34", 12.34f, "12,3", false}, {"123456", 123456, "123460,0", false},
      {"-5", 7.5f, "7,5", true},        {"casa", 7.5f, "7,5", true},      {"", 7.5f, "7,5", true},
      {"1e39", 7.5f, "7,5", true}};
  for (const Caso& c : casos) {
    rec.messages.clear();
    std::array<std::string, 10> t = TextosObstaculos({}, ',');
    EXPECT_EQ(t[0], "0,0");
    t[4] = c.texto;
    ObstaculosRemotos o;
    o[4] = 7.5f;
    GuardaObstaculos(t, o, ',');
    EXPECT_FLOAT_EQ(o[4], c.valor) << c.texto;
    EXPECT_EQ(t[4], c.mostrado) << c.texto;
    ASSERT_EQ(rec.messages.size(), c.mensaje ? 1u : 0u) << c.texto;
    if (c.mensaje) {
      EXPECT_NE(rec.messages[0].text.find("se mantiene el valor anterior: 7,5"), std::string::npos);
    }
  }
}
