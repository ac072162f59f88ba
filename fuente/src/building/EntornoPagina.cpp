#include "building/EntornoPagina.h"

#include <algorithm>
#include <cmath>

#include "building/PuentesPagina.h"
#include "funbas/Parametros.h"
#include "funbas/Solar.h"

namespace edificio {

std::array<std::string, 10> TextosObstaculos(const ObstaculosRemotos& o, char separador) {
  std::array<std::string, 10> t;
  for (int i = 0; i < 10; ++i) t[i] = TextoCincoCifras(o[i], 1, separador);
  return t;
}

void GuardaObstaculos(std::array<std::string, 10>& textos, ObstaculosRemotos& o, char separador) {
  for (int i = 0; i < 10; ++i) {
    // Stored as typed; the entry shows it with one decimal.
    o[i] = TFunBas::ValidaConservando(textos[i], "Long", o[i]);
    textos[i] = TextoCincoCifras(o[i], 1, separador);
  }
}

float LatitudGrafico(float latitud) { return std::fabs(latitud) <= 90.0f ? latitud : 40.0f; }

SeriesSol PuntosSol(float latitud, const ObstaculosRemotos& o) {
  using TFunBas::kGradRad;
  SeriesSol s;
  const float fi = LatitudGrafico(latitud);
  for (int d = 0; d < 7; ++d) {
    const float dec = kDeclinaciones[d];
    // Beyond the polar circles the sun stays up or down all day: the cosine is clamped (and
    // at the poles, where the tangent overflows, taken by its sign) so no NaN is drawn.
    float c = -std::tan(fi * kGradRad) * std::tan(dec * kGradRad);
    if (std::isnan(c)) c = 0.0f;
    c = std::clamp(c, -1.0f, 1.0f);
    const float ws = std::acos(c) / kGradRad;
    const float t0 = 12.0f - ws / 15.0f;
    const float a = TFunBas::AzimutSolar(0.0001f, fi, t0, dec);
    std::vector<PuntoSol>& serie = s[d];
    serie.push_back({-a, 0.0f, {}});
    for (int n = 1; n <= 240; ++n) {
      const float t = static_cast<float>(n) * 0.1f;
      const float e = TFunBas::AlturaSolar(fi, t, dec);
      if (e > 0) serie.push_back({TFunBas::AzimutSolar(e, fi, t, dec), e, {}});
    }
    serie.push_back({a, 0.0f, {}});
  }
  for (int h = 7; h <= 17; ++h) {
    for (int d = 0; d < 7; ++d) {
      const float dec = kDeclinaciones[d];
      const float e = TFunBas::AlturaSolar(fi, static_cast<float>(h), dec);
      if (!(e > 0)) continue;
      const PuntoSol p{TFunBas::AzimutSolar(e, fi, static_cast<float>(h), dec), e, {}};
      s[h].push_back(p);
      if (d == 0) s[kSerieEtiquetas].push_back({p.x, p.y, std::to_string(h)});
    }
  }
  // Obstacle profile, east to west; 57.2956... is the factor the page has always drawn with.
  std::vector<PuntoSol>& perfil = s[kSerieObstaculos];
  perfil.push_back({-120.0f, 0.0f, {}});
  struct Orientacion {
    float acimut;
    int altura, distancia;
  };
  constexpr Orientacion kOrientaciones[5] = {
      {-90.0f, ObstaculosRemotos::Este_Altura, ObstaculosRemotos::Este_Distancia},
      {-45.0f, ObstaculosRemotos::SurEste_Altura, ObstaculosRemotos::SurEste_Distancia},
      {0.0f, ObstaculosRemotos::Sur_Altura, ObstaculosRemotos::Sur_Distancia},
      {45.0f, ObstaculosRemotos::SurOeste_Altura, ObstaculosRemotos::SurOeste_Distancia},
      {90.0f, ObstaculosRemotos::Oeste_Altura, ObstaculosRemotos::Oeste_Distancia}};
  for (const Orientacion& r : kOrientaciones) {
    const float h = o[r.altura], dist = o[r.distancia];
    const float e = h > 0 && dist > 0 ? static_cast<float>(std::atan(h / dist) * 57.29564553093965) : 0.0f;
    perfil.push_back({r.acimut, e, {}});
  }
  perfil.push_back({120.0f, 0.0f, {}});
  for (auto& serie : s) {
    std::erase_if(serie, [](const PuntoSol& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    std::stable_sort(serie.begin(), serie.end(), [](const PuntoSol& a, const PuntoSol& b) { return a.x < b.x; });
  }
  return s;
}

}  // namespace edificio
