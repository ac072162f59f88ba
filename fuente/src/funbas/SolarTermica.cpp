/*
 * Answers two questions on solar hot water: a collector field's useful power, with field and hour
 * prepared anew on each call before the header's iteration runs, and the minimum solar fraction,
 * read from a table.
 */
#include "funbas/SolarTermica.h"

#include <array>
#include <cmath>

namespace TFunBas {

namespace {

constexpr std::array<std::string_view, 5> kZonas{"I", "II", "III", "IV", "V"};
// Percent by band of daily demand (above 50 up to 5000, up to 10000, above) and zone.
constexpr int kFraccion[3][5] = {
    {30, 30, 40, 50, 60},
    {30, 40, 50, 60, 70},
    {30, 50, 60, 70, 70},
};

}  // namespace

float PotenciaUtilCaptadores(float a, float n, float eta0, float a1, float a2, float q, float tin, float g, float ta,
                             float dtMin, float cp) {
  return PotenciaUtil(PreparaHora(PreparaCampoCaptadores(a, n, eta0, a1, a2, q, dtMin, cp), g, ta), tin);
}

float ContribucionSolarMinimaZona(std::string_view zona, float demanda) {
  // Up to 50 litres nothing is required. For 6000 litres in zone "III", band 1 and column 2 hold
  // 50, so 0.5 comes back.
  if (demanda <= 50.0f) return 0.0f;
  const int banda = demanda <= 5000.0f ? 0 : demanda <= 10000.0f ? 1 : 2;
  for (std::size_t z = 0; z < kZonas.size(); ++z)
    if (kZonas[z] == zona) return static_cast<float>(kFraccion[banda][z]) * 0.01f;
  return 0.0f;
}

}  // namespace TFunBas
