#include "funbas/PotenciaVentilacion.h"

namespace TFunBas {

TipoRecuperador RecuperadorDeTexto(std::string_view r) {
  if (r == "No") return TipoRecuperador::No;
  if (r == "SinFreecooling") return TipoRecuperador::SinFreecooling;
  if (r == "ConFreecooling") return TipoRecuperador::ConFreecooling;
  return TipoRecuperador::Otro;
}

float PotenciaVentilacion(const DatosPotenciaVentilacion& d, float x, float t, bool calor) {
  if (!(d.mecanica || d.usoIndice >= 3)) return 0.0f;
  if (d.ventanasAbiertas && x != 0.0f) return 0.0f;
  // A block without dwellings has no fans (and the per-unit flow would divide by 0).
  const float n = d.unidades;
  if (!(n > 0.0f)) return 0.0f;
  const bool enBypass = t > d.teminrec && t < d.temaxrec;
  float p = 0.0f;
  if (d.eficiencia == 0.0f) {
    switch (d.recuperador) {
      case TipoRecuperador::No:
      case TipoRecuperador::SinFreecooling: p = d.wRecuperador * n; break;
      case TipoRecuperador::ConFreecooling: p = (enBypass ? d.wRecuperadorBypass : d.wRecuperador) * n; break;
      case TipoRecuperador::Otro: p = 0.0f; break;
    }
  } else {
    const float v = d.caudal;
    // Specific fan power limit (W per m3/s) of a unit with heat recovery, per unit flow V / n.
    const float s = (d.eficiencia * 0.01f - 0.73f) * 3000.0f + 1100.0f - (v / 3600.0f) * 300.0f / n * 0.5f;
    const float sinRecuperacion = n * (460.0f * v / n / 3600.0f);
    const float conRecuperacion = n * (2.0f * s * v / n / 3600.0f);
    switch (d.recuperador) {
      case TipoRecuperador::No: p = sinRecuperacion; break;
      case TipoRecuperador::SinFreecooling: p = conRecuperacion; break;
      case TipoRecuperador::ConFreecooling: p = enBypass ? sinRecuperacion : conRecuperacion; break;
      case TipoRecuperador::Otro: p = 0.0f; break;
    }
  }
  if (calor && d.recuperador != TipoRecuperador::No) p *= 0.5f;
  return p;
}

std::string_view NotaConsumoVentilador(const DatosPotenciaVentilacion& d) {
  if (!(d.mecanica || d.usoIndice >= 3)) return {};
  if (d.recuperador == TipoRecuperador::No)
    return "Se incluye en Calefacción y Refrigeración el consumo del ventilador de ventilación";
  return "Se incluye en Calefacción y Refrigeración el consumo del ventilador de ventilación (recuperador)";
}

}  // namespace TFunBas
