#pragma once
// Solar thermal system: useful power of a collector field in one hour, and the
// minimum solar fraction of hot water the building code requires.

#include <cmath>
#include <string_view>

namespace TFunBas {

// A collector field whose data stay the same for a run: what PotenciaUtilCaptadores
// works out from them once, for a caller that asks it every minute.
struct CampoCaptadores {
  float area = 0, numero = 0, eta0 = 0, a1 = 0, a2 = 0, caudal = 0, saltoMinimo = 0;
  float capacidad = 0;  // W/K of the flow through the field
};
inline CampoCaptadores PreparaCampoCaptadores(float area, float numero, float eta0, float a1, float a2, float caudal,
                                              float saltoMinimo, float cp) {
  return {area, numero, eta0, a1, a2, caudal, saltoMinimo, (caudal / 3600.0f) * area * numero * cp};
}

// PotenciaUtilCaptadores of a prepared field.
inline float PotenciaUtil(const CampoCaptadores& c, float tin, float g, float ta) {
  // The mean-temperature iteration converges in a few passes; a curve that makes it
  // oscillate must not hang the hourly loop.
  constexpr int kMaxPasadas = 50;
  if (g == 0.0f || c.area == 0.0f || c.numero == 0.0f || c.caudal == 0.0f) return 0.0f;
  const auto rendimiento = [&](float tm) {
    const float dt = tm - ta;
    return c.eta0 - c.a1 * dt / g - c.a2 * dt * dt / g;
  };
  float r = rendimiento(tin);
  if (!(r > 0.0f)) return 0.0f;
  float tm = tin;
  float p = 0.0f;
  float tout = tin;
  for (int pasada = 0; pasada < kMaxPasadas; ++pasada) {
    const float anterior = tm;
    if (pasada > 0) r = rendimiento(tm);
    p = r * g * c.area * c.numero;
    tout = tin + p / c.capacidad;
    tm = (tout + tin) / 2.0f;
    if (!(std::fabs(tm - anterior) > 0.1f)) break;
  }
  return tout > tin + c.saltoMinimo ? p : 0.0f;
}

// Useful power (W) of N collectors of area A (m2) with efficiency curve eta0, a1, a2,
// specific flow q (kg per m2 of collector per hour), inlet Tin, irradiance G (W/m2),
// ambient Ta, minimum rise dTmin and fluid specific heat cp (J/kgK).
float PotenciaUtilCaptadores(float area, float numero, float eta0, float a1, float a2, float caudal, float tEntrada,
                             float irradiancia, float tAmbiente, float saltoMinimo, float cp);

// Minimum solar fraction (0 to 1) for a solar zone "I" to "V" and a daily demand in litres.
// A zone text outside the five gives 0.
float ContribucionSolarMinimaZona(std::string_view zona, float demandaDiaria);

}  // namespace TFunBas
