/*
 * Solves one hour of a zone's heat balance. Forma gathers what does not depend on the current zone
 * temperature in a numerator and what multiplies it in a denominator, so their quotient is the
 * temperature the zone would float to. BalanceZonaHora compares that with the setpoints, holds the
 * setpoint if heating or cooling applies, and then sums the flows at that temperature to get the
 * demand.
 */
#include "engine/demanda/BalanceZona.h"

namespace engine::demanda {

namespace {

// The history terms and the two sides of the free-floating balance.
struct Terminos {
  float envolvente = 0, masa = 0, forjados = 0;  // sums over the 23 previous hours
  float hg = 0;                                  // glazing conductance of the hour
  float anterior = 0;                            // zone temperature of the previous hour
  float numerador = 0, denominador = 0;
};

Terminos Forma(const CoeficientesZona& c, const EntradaBalance& e, const float* tsl) {
  Terminos t;
  for (int j = 1; j <= 23; ++j) {
    const float temp = TemperaturaPasada(tsl, e.hora - j);
    const auto k = static_cast<std::size_t>(j);
    t.envolvente += c.envolvente[k] * temp;
    t.masa += c.masaInterior[k] * temp;
    t.forjados += c.forjados[k] * temp;
  }
  const auto p = static_cast<std::size_t>(e.horaDia);
  t.hg = e.verano ? c.huecosVerano[p] : c.huecosInvierno[p];
  t.anterior = TemperaturaPasada(tsl, e.hora - 1);
  const float to = e.exterior;
  t.numerador = 22.5f * c.opacosReferencia + e.opacos + t.envolvente + e.huecosSolar + t.hg * to + c.puentes * to +
                e.internas + e.sistemas + t.masa + t.forjados + e.ventilacion * to + e.regimen +
                e.capacidadAire * t.anterior;
  // Index 0 weighs the temperature still being solved for, so those terms move to this side with
  // their sign reversed.
  t.denominador =
      t.hg + c.puentes + e.ventilacion + e.capacidadAire - c.envolvente[0] - c.masaInterior[0] - c.forjados[0];
  return t;
}

}  // namespace

float TemperaturaLibre(const CoeficientesZona& c, const EntradaBalance& e, const float* tsl) {
  const Terminos t = Forma(c, e, tsl);
  return t.numerador / t.denominador;
}

SalidaBalance BalanceZonaHora(const CoeficientesZona& c, const EntradaBalance& e, const float* tsl) {
  SalidaBalance s;
  const Terminos t = Forma(c, e, tsl);
  s.libre = t.numerador / t.denominador;

  float tz = s.libre;
  // A setpoint of 0 or below switches its mode off. Heating is tested first, so an hour never has
  // both.
  if (e.consignaCalor > 0.0f && s.libre < e.consignaCalor && e.permiteCalor) {
    tz = e.consignaCalor;
    s.modo = Modo::Calefaccion;
  } else if (e.consignaFrio > 0.0f && s.libre > e.consignaFrio && e.permiteFrio) {
    tz = e.consignaFrio;
    s.modo = Modo::Refrigeracion;
  }
  const float to = e.exterior;
  s.temperatura = tz;
  s.conduccionHuecos = t.hg * (to - tz);
  s.puentes = c.puentes * (to - tz);
  s.ventilacion = e.ventilacion * (to - tz);
  // A floating hour reports its flows but leaves demanda at its initial value.
  if (s.modo == Modo::Libre) return s;

  const float qOpacos = 22.5f * c.opacosReferencia + e.opacos + t.envolvente + c.envolvente[0] * tz;
  const float qMasa = t.masa + c.masaInterior[0] * tz;
  const float qForjados = t.forjados + c.forjados[0] * tz;
  const float qAire = e.hora > 1 ? e.capacidadAire * (t.anterior - tz) : 0.0f;
  // After hour 1, with e.sistemas at 0, this equals denominador x (libre - tz): 200 x (17 - 20) =
  // -600, so heating comes out negative.
  s.demanda = qOpacos + e.huecosSolar + s.conduccionHuecos + s.puentes + e.internas + qMasa + qForjados +
              s.ventilacion + qAire + e.regimen;
  return s;
}

}  // namespace engine::demanda
