#pragma once
// Hourly solar gain of the glazing of a zone, column by column of each window group, and
// the monthly shading of a group by its own overhang and setback. Columns are bound once
// per run; the hour reads series, writes one value per column and advances the column's
// radiant history, which belongs to the pair of column and zone and starts at 0 in every run.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/TablaHoraria.h"
#include "funbas/Solar.h"

class Huecos;
struct Valores;

namespace engine::preproceso {
struct HandlesMapa;
}

namespace engine::demanda {

inline constexpr float kFraccionDirecta = 0.67f;
inline constexpr std::array<float, 11> kSerieRadianteSolar = {0.3f,  0.17f, 0.11f, 0.08f, 0.07f, 0.06f,
                                                              0.05f, 0.04f, 0.04f, 0.04f, 0.03f};

// Sun and irradiance series of the year (index = hour).
struct SeriesSol {
  std::array<const SerieHoraria*, 8> iradVertical{};   // IRADN, IRADO, IRADSO, IRADS, IRADSE, IRADE, IRADNE, IRADNO
  std::array<const SerieHoraria*, 8> iradInclinada{};  // the same orientations, 30 degrees from the horizontal
  const SerieHoraria* iradH = nullptr;
  const SerieHoraria* directa = nullptr;  // IDIRECTA
  const SerieHoraria* difusa = nullptr;   // IDIFUSA
  const SerieHoraria* cenit = nullptr;    // CENITS
  const SerieHoraria* azimut = nullptr;   // AZIMUTS
};

// Improvement-measure parameters of the glazing (0: the group's own value).
struct MejorasHuecos {
  float factorSolarVidrio = 0;  // FSCristalMejora
  float uMarco = 0;             // UMarcoMejora
  float factorVerano = 0;       // FactorSombraVeranoMejora
};

// One column (orientation) of a window group, as seen from one zone.
struct ColumnaHora {
  int grupo = 0;                 // window group, from 0
  int columna = 0;               // 0..5, 7
  bool lucernario = false;       // skylight group or column 7
  std::string_view orientacion;  // "O", "SO", "S", "SE", "E"; empty for north and column 7
  float azimutPlano = 0;
  float g = 0;  // glass solar factor after the measure
  float uMarco = 0;
  float fraccionMarco = 0;  // 0..1
  float factorFSVerano = 1;
  float factorVeranoMejora = 0;
  float factorLucernario = 1;
  float sombraFija = 1;  // fixed device factor of the orientation
  bool movil = false;
  float gProteccion = 0;  // solar factor with the movable protection drawn
  int controlVerano = 0, controlInvierno = 0;
  TFunBas::GeometriaHueco geometria;
  const float* irad = nullptr;  // the column's series (its plane's, a sloped skylight's at 30 degrees)
  std::array<float, 11> historia{};
  const Valores* entrada = nullptr;
  float* valor = nullptr;
};

// Total solar factor of glass and frame: (1 - fm) g + fm 0.028 Uf.
float FactorSolarTotal(float g, float fraccionMarco, float uMarco);

// Radiant spreading of a gain Z over the hour and the ten before; advances the history.
float RepartoRadiante(float z, std::array<float, 11>& historia);

// Gain of one column in hour `hora` (W); `vivienda` for residential uses.
float GananciaColumna(ColumnaHora& c, int hora, bool verano, bool vivienda, const SeriesSol& s);

// The columns of every window group that give into zone `zona` and have an entry in the
// map (the run's handles), in the order of their keys.
std::vector<ColumnaHora> ColumnasHuecosZona(int zona, const std::vector<const Huecos*>& grupos,
                                            const MejorasHuecos& mejoras, const SeriesSol& s,
                                            const preproceso::HandlesMapa& entradas);

// Writes the hour's gain of every column and returns their sum (the solar part of the zone).
float CalculaHuecosHora(std::vector<ColumnaHora>& columnas, int hora, bool verano, bool vivienda, const SeriesSol& s);

// Unshaded fraction 0..1 of a group's openings of one orientation ("O" ... "E") over the
// representative day of the month, weighted by clear-sky irradiance.
float SombraMensualGrupoHueco(std::string_view orientacion, int mes, const TFunBas::GeometriaHueco& g,
                              float fraccionDeduccion, float latitud, float altitud);

}  // namespace engine::demanda
