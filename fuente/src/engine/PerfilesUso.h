#pragma once
// Hourly operating conditions of a use (gains, set points, ventilation, hot water) expanded
// from the building's day profiles, calendar and monthly thermostat action, and the radiant
// time series that spreads the radiant part of a gain over the following hours.

#include <array>
#include <string>

#include "engine/TablaHoraria.h"
#include "model/DatosGenerales.h"

namespace engine {

// "Residencial" for the uses 0-2, "8hB" ... "24hA" for 3-14, empty otherwise.
std::string ClaveUso(int indiceUso);

// Ventilation value marking night ventilation by open windows.
inline constexpr float kMarcaVentilacionNocturna = 400.0f;

// The hourly series of a use; each points into the calculation object.
struct SeriesUso {
  SerieHoraria* QOCUPSh = nullptr;
  SerieHoraria* QOCUPLh = nullptr;
  SerieHoraria* QILUh = nullptr;
  SerieHoraria* QEQh = nullptr;
  SerieHoraria* NRR = nullptr;
  SerieHoraria* TCR = nullptr;
  SerieHoraria* TRR = nullptr;
  SerieHoraria* CCACh = nullptr;
};

// Hours of a day whose calendar code is outside 0..9 keep the values they had.
void ExpandePerfiles(const DatosGenerales& dg, const SeriesUso& s);

// Percent released in the current hour and each earlier hour, lag 0 first (sum 100).
inline constexpr std::array<float, 24> kSerieRadiante{31, 16, 11, 7, 6, 4, 4, 3, 3, 2, 2, 2,
                                                      1,  1,  1,  1, 1, 1, 1, 1, 1, 0, 0, 0};
// Convective fractions of the processed series.
inline constexpr float kConvectivoMuro = 0.54f;     // walls and the exposed floor
inline constexpr float kConvectivoCubierta = 0.4f;  // roofs
inline constexpr float kConvectivoConduccion = 0.67f;
inline constexpr float kConvectivoOcupantes = 0.4f;
inline constexpr float kConvectivoIluminacion = 0.2f;
inline constexpr float kConvectivoEquipos = 0.9f;

// x[h] = f x0[h] + (1 - f) 0.01 sum over lags 0..22 of R[i] x0[h - i], the year cyclic.
void AplicaSerieRadiante(SerieHoraria& x, float fraccionConvectiva);

}  // namespace engine
