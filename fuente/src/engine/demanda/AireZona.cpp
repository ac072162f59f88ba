#include "engine/demanda/AireZona.h"

#include <cmath>
#include <initializer_list>

#include "funbas/Psicrometria.h"

namespace engine::demanda {

float RenovacionesHumedad(float nrr, bool ventanasAbiertas, float renovacionesEdificio) {
  float n = (nrr == 400.0f && ventanasAbiertas) ? nrr * 0.01f : renovacionesEdificio;
  if (n == 0.0f) n = 0.01f;
  return n;
}

float BalanceHumedadHora(const EntradaHumedad& e) {
  const float n = e.renovaciones;
  const double hv = 2501.0 + 1.86 * static_cast<double>(e.temperatura);
  const float w0 = e.hora == 1
                       ? static_cast<float>(e.superficie * e.latenteHora1 * 0.8333333333333334 / (e.volumen * hv * n)) +
                             e.exteriorHora1
                       : e.anterior;
  const float v = TFunBas::VolumenEspecifico(e.temperatura, w0, e.presion);
  const float g = (e.superficie * e.latente - e.extraido) / 3600.0f * v;
  const float b = static_cast<float>(g / (e.volumen * hv)) + e.exterior * n / 3600.0f;
  // Outdoor air replaces the zone air at the air-change rate: the decay constant carries no
  // specific volume, so the hour tends to the outdoor humidity when there is no source.
  const float k = n / 3600.0f;
  const float fin = b / k;
  return fin - (fin - w0) * std::exp(-3600.0f * k);
}

float CaudalInfiltracion(float renovaciones, float volumen, float caudalHuecos, float caudalCajas, int usoIndice) {
  const float e = renovaciones * volumen;
  const float pw = 0.15f * 4.0f * 4.0f;
  const float pl = -0.3f * 4.0f * 4.0f;
  const float k = usoIndice == 0 ? 5.25f : 6.58f;
  const double raiz5 = std::sqrt(5.0);
  const double raiz10 = std::sqrt(10.0);
  float pi = pw - 0.01f;
  float sumaAbsoluta = 0.0f;
  // The opaque inflow grows without bound as the indoor pressure falls, so the search ends;
  // the bound only guards against a volume that is not a number.
  for (int paso = 0; paso < 1000000; ++paso) {
    pi -= 0.01f;
    float s = 0.0f;
    sumaAbsoluta = 0.0f;
    for (const float pe : {pw, pl}) {
      const float delta = pe - pi;
      const float signo = delta > 0.0f ? 1.0f : (delta < 0.0f ? -1.0f : 0.0f);
      const double x = std::fabs(delta) * 0.01;
      const float flujos[4] = {
          static_cast<float>(0.5 * k * volumen * std::pow(x, 0.67) * signo),
          static_cast<float>(0.5 * caudalHuecos * std::pow(x, 0.67) * signo),
          static_cast<float>(0.5 * e * raiz5 * std::sqrt(x) * signo),
          static_cast<float>(0.5 * caudalCajas * raiz10 * std::sqrt(x) * signo),
      };
      for (const float f : flujos) {
        s += f;
        sumaAbsoluta += std::fabs(f);
      }
    }
    if (s - e >= 0.0f) break;
  }
  return 0.5f * (sumaAbsoluta + e);
}

}  // namespace engine::demanda
