#include "funbas/SolarTermica.h"

#include <array>
#include <cmath>

namespace TFunBas {

namespace {

// The mean-temperature iteration converges in a few passes; a curve that makes it
// oscillate must not hang the hourly loop.
constexpr int kMaxPasadas = 50;

float Rendimiento(float eta0, float a1, float a2, float tm, float ta, float g) {
  const float dt = tm - ta;
  return eta0 - a1 * dt / g - a2 * dt * dt / g;
}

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
  if (g == 0.0f || a == 0.0f || n == 0.0f || q == 0.0f) return 0.0f;
  float tm = tin;
  if (!(Rendimiento(eta0, a1, a2, tm, ta, g) > 0.0f)) return 0.0f;
  float p = 0.0f;
  float tout = tin;
  for (int pasada = 0; pasada < kMaxPasadas; ++pasada) {
    const float anterior = tm;
    p = Rendimiento(eta0, a1, a2, tm, ta, g) * g * a * n;
    tout = tin + p / ((q / 3600.0f) * a * n * cp);
    tm = (tout + tin) / 2.0f;
    if (!(std::fabs(tm - anterior) > 0.1f)) break;
  }
  return tout > tin + dtMin ? p : 0.0f;
}

float ContribucionSolarMinimaZona(std::string_view zona, float demanda) {
  if (demanda <= 50.0f) return 0.0f;
  const int banda = demanda <= 5000.0f ? 0 : demanda <= 10000.0f ? 1 : 2;
  for (std::size_t z = 0; z < kZonas.size(); ++z)
    if (kZonas[z] == zona) return static_cast<float>(kFraccion[banda][z]) * 0.01f;
  return 0.0f;
}

}  // namespace TFunBas
