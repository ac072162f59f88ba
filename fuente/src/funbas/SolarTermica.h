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

// The field under one hour's irradiance g and ambient ta, for the minutes of that
// hour: the useful power is p0 - (p1 + p2 dt) dt with dt the mean fluid-to-air
// difference (the efficiency curve times g and the collector area), and its rise
// across the field is p over the flow's capacity. Nothing divides per minute.
struct CampoHora {
  float p0 = 0, p1 = 0, p2 = 0, inversaCapacidad = 0, ta = 0, saltoMinimo = 0;
  bool activo = false;  // irradiance, area and flow
};
inline CampoHora PreparaHora(const CampoCaptadores& c, float g, float ta) {
  CampoHora h;
  // Under no irradiance (or a negative one) nothing rises above the inlet.
  if (!(g > 0.0f) || c.area == 0.0f || c.numero == 0.0f || c.caudal == 0.0f) return h;
  const float superficie = c.area * c.numero;
  h.p0 = c.eta0 * g * superficie;
  h.p1 = c.a1 * superficie;
  h.p2 = c.a2 * superficie;
  h.inversaCapacidad = 1.0f / c.capacidad;
  h.ta = ta;
  h.saltoMinimo = c.saltoMinimo;
  h.activo = true;
  return h;
}

// Useful power (W) at the inlet tin.
inline float PotenciaUtil(const CampoHora& h, float tin) {
  // The mean-temperature iteration converges in a few passes; a curve that makes it
  // oscillate must not hang the hourly loop.
  constexpr int kMaxPasadas = 50;
  if (!h.activo) return 0.0f;
  const auto potencia = [&](float tm) {
    const float dt = tm - h.ta;
    return h.p0 - (h.p1 + h.p2 * dt) * dt;
  };
  float p = potencia(tin);
  if (!(p > 0.0f)) return 0.0f;
  float tm = tin, tout = tin;
  for (int pasada = 0; pasada < kMaxPasadas; ++pasada) {
    const float anterior = tm;
    if (pasada > 0) p = potencia(tm);
    const float subida = p * h.inversaCapacidad;
    tout = tin + subida;
    tm = tin + 0.5f * subida;
    if (!(std::fabs(tm - anterior) > 0.1f)) break;
  }
  return tout > tin + h.saltoMinimo ? p : 0.0f;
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
