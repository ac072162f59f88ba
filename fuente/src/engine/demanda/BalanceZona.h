#pragma once
// Sensible heat balance of one zone and hour: free-floating temperature, the set-point
// demand in the months that allow it, and the components of the demand. Plain values in,
// plain values out.

#include <array>

namespace engine::demanda {

// Coefficients of a zone for the whole run.
struct CoeficientesZona {
  std::array<float, 24> envolvente{};  // response coefficients by lag (W/K)
  std::array<float, 24> masaInterior{};
  std::array<float, 24> forjados{};
  float opacosReferencia = 0;            // multiplies the reference 22.5 degC
  float puentes = 0;                     // sum psi L (W/K)
  std::array<float, 25> huecosVerano{};  // glazing conductance by hour of the day 1..24
  std::array<float, 25> huecosInvierno{};
};

// Inputs of one hour besides the coefficients.
struct EntradaBalance {
  int hora = 1;
  int horaDia = 1;  // 1..24
  bool verano = false;
  float exterior = 0;       // outdoor dry bulb
  float opacos = 0;         // sum of the opaque flows of the hour
  float huecosSolar = 0;    // sum of the solar gains of the glazing of the hour
  float internas = 0;       // internal gains (W)
  float regimen = 0;        // heat of the ventilation regime (W)
  float ventilacion = 0;    // effective ventilation conductance (W/K)
  float capacidadAire = 0;  // air heat capacity per hour (W/K)
  float sistemas = 0;       // heat delivered by the installations (re-balance only)
  float consignaCalor = 0;  // 0 or less: none
  float consignaFrio = 0;
  bool permiteCalor = false;  // the month allows heating
  bool permiteFrio = false;
};

enum class Modo { Libre, Calefaccion, Refrigeracion };

struct SalidaBalance {
  float libre = 0;        // free-floating temperature
  float temperatura = 0;  // zone temperature of the hour
  Modo modo = Modo::Libre;
  float demanda = 0;           // heat needed at the set point (W): < 0 heating, > 0 cooling
  float conduccionHuecos = 0;  // Hg (To - Tz)
  float puentes = 0;           // L (To - Tz)
  float ventilacion = 0;       // Hve (To - Tz)
};

// Temperature of the zone at hour k of the pass (20 degC before the first hour).
inline float TemperaturaPasada(const float* tsl, int k) { return k >= 1 ? tsl[k] : 20.0f; }

// Effective ventilation conductance: the share the heat recovery does not treat plus infiltration.
inline float ConductanciaVentilacion(float gv, float gi, float eficiencia) {
  return (100.0f - eficiencia) * gv * 0.01f + gi;
}

// Free-floating temperature only (the re-balance with the heat actually delivered).
float TemperaturaLibre(const CoeficientesZona& c, const EntradaBalance& e, const float* tsl);

// The balance of the hour. `tsl` is the zone temperature series of the pass (index = hour),
// read for the 23 previous hours. The demand is the net heat flow into the zone at the
// chosen temperature, the ventilation regime's heat included, so that at a free-floating
// hour the components add up to zero.
SalidaBalance BalanceZonaHora(const CoeficientesZona& c, const EntradaBalance& e, const float* tsl);

}  // namespace engine::demanda
