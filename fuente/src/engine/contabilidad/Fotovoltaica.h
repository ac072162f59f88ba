#pragma once
// Photovoltaic production of the building's panels, hour by hour, and the yearly cell
// temperature loss the photovoltaic page shows.

#include <span>

#include "engine/TablaHoraria.h"
#include "model/BaseCalculo.h"

struct DatosGenerales;

namespace engine::contabilidad {

// The six figures an hour needs, taken once per run.
struct InstalacionFV {
  float potenciaPico = 0;      // kWp, the installation's plus an improvement measure's
  float azimut = 0;            // degrees, as the solar azimuth
  float inclinacion = 0;       // degrees from the horizontal
  float perdidaSuciedad = 0;   // %
  float perdidaConversor = 0;  // %
};
InstalacionFV InstalacionDe(const DatosGenerales& dg, const BaseCalculo& bc);

// The sun and weather of one year (hours 1 to 8760).
struct ClimaFV {
  const SerieHoraria* cenit = nullptr;        // degrees
  const SerieHoraria* azimut = nullptr;       // degrees
  const SerieHoraria* directa = nullptr;      // beam normal, W/m2
  const SerieHoraria* difusa = nullptr;       // diffuse horizontal, W/m2
  const SerieHoraria* temperatura = nullptr;  // outdoor dry bulb, degC
};

// Cell temperature loss (%) of an hour: 0.4 %/K of the cell above its 25 degC rating,
// the cell running 0.03 K per W/m2 above the outdoor air. Negative (a gain) for a cell
// below 25 degC.
float PerdidaTemperaturaCelula(float irradiancia, float temperatura);

// Electricity of one hour (kWh), never negative.
float ProduccionFotovoltaicaHora(const InstalacionFV& fv, float cenit, float azimutSolar, float directa, float difusa,
                                 float temperatura);
float ProduccionFotovoltaicaHora(const InstalacionFV& fv, const ClimaFV& clima, int hora);

// The year: each hour into `porHora` (8761 values, index 0 untouched) when given, and the
// months (1 to 12) and year (0) of `mensual`. Returns the year's kWh.
float ProduccionFotovoltaicaAno(const InstalacionFV& fv, const ClimaFV& clima, std::span<float> porHora,
                                BaseCalculo::Mensual& mensual);

// Yearly cell temperature loss (%) the panels' production sees: the hourly loss weighted
// by the plane irradiance; 0 without sun.
float PerdidaTemperaturaCelulaAnual(const InstalacionFV& fv, const ClimaFV& clima);

}  // namespace engine::contabilidad
