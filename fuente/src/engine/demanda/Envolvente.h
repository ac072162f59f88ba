#pragma once
// Figures of the envelope derived once per run from the zones and window groups: areas by
// orientation and the estimated thermal-bridge lengths with the building height.

#include <array>

class Edificio;
struct BaseCalculo;
struct Construccion;

namespace engine::demanda {

// Orientation k: 0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E, 6 horizontal.
struct AreasOrientacion {
  std::array<float, 7> opaca{};
  std::array<float, 7> cajas{};
  std::array<float, 7> huecos{};
  std::array<float, 7> porcentaje{};
};

// Sums over every zone and window group. Shutter boxes of all groups add up; shop windows
// count by the orientation of their column, like windows and doors; skylights count as
// horizontal openings.
AreasOrientacion SumaAreasPorOrientacion(const Edificio& e, const Construccion& c);
// Stores the four sets in the record's element figures.
void GuardaAreasOrientacion(const AreasOrientacion& a, BaseCalculo& bc);

struct LongitudesPuentes {
  float altura = 0;                // building height, m
  std::array<float, 6> pilares{};  // N, O, SO, S, SE, E
  float forjados = 0, cubiertas = 0, esquinas = 0, sueloExt = 0, huecos = 0, sueloTerreno = 0;
};

// Height and estimated lengths from the zones' areas; `fw` deducts from walls, `fh` from
// the height of openings. With several zones the lengths are the sums of every zone's share.
LongitudesPuentes EstimaLongitudesPuentes(const Edificio& e, float fw, float fh);

// Copies the estimates into `c` when its bridge lengths are "Estimados"; false (and `c` untouched) otherwise.
bool CopiaLongitudesPuentes(const LongitudesPuentes& l, Construccion& c);

// Writes the estimates into the building's construction record when its bridge lengths are
// "Estimados" and returns the building height (AlturaEdificio) in any mode.
float LongitudesPuentesEstimadas(Edificio& e, float fw, float fh);

}  // namespace engine::demanda
