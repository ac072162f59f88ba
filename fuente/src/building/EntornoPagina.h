#pragma once
// The surroundings page without its widgets: the ten obstacle entries and the
// points of the sun-path chart for a latitude and a set of remote obstacles.

#include <array>
#include <string>
#include <vector>

#include "model/RegistrosEdificio.h"

namespace edificio {

// Texts of the ten entries in record order (west height first).
std::array<std::string, 10> TextosObstaculos(const ObstaculosRemotos& o, char separador);
// Validates the ten entries, stores them as typed and writes them back with one decimal;
// a text the validator refuses keeps the height or distance `o` holds.
void GuardaObstaculos(std::array<std::string, 10>& textos, ObstaculosRemotos& o, char separador);

struct PuntoSol {
  float x = 0, y = 0;  // azimuth from south (east negative), elevation, degrees
  std::string etiqueta;
};

inline constexpr int kSeriesSol = 20;
inline constexpr int kSerieObstaculos = 18;
inline constexpr int kSerieEtiquetas = 19;
// Declinations of the seven day paths, June first.
inline constexpr std::array<float, 7> kDeclinaciones = {23.45f, 20.23f, 11.48f, 0.0f, -11.48f, -20.23f, -23.45f};

// The twenty series of the chart: 0-6 the day paths, 7-17 the hour lines of the
// hours equal to their index, 18 the obstacle profile, 19 the hour labels. Each
// series is sorted by azimuth; no point is NaN or infinite, at any latitude.
using SeriesSol = std::array<std::vector<PuntoSol>, kSeriesSol>;
SeriesSol PuntosSol(float latitud, const ObstaculosRemotos& o);
// The latitude the chart is drawn for: the building's, or 40 when it is not a latitude.
float LatitudGrafico(float latitud);

}  // namespace edificio
