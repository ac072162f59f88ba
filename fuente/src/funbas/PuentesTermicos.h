#pragma once
// Default linear transmittances (W/mK) and temperature factors of the seven
// junction kinds, by insulation mode and the winter climate of the zone.

#include <string_view>

namespace TFunBas {

struct Puente {
  float uL = 0;  // linear transmittance
  float fi = 0;  // temperature factor of the inner surface
};

// The fourteen numbers of the thermal bridges of `Construccion`.
struct ValoresPuentes {
  Puente ventanas;
  Puente forjados;
  Puente cubiertas;
  Puente sueloExterior;
  Puente esquinaSaliente;
  Puente pilares;
  Puente sueloTerreno;
};

// Winter letter 'A' to 'E' of a climate zone code; 0 for a code that has none.
char LetraInvierno(std::string_view zona);

// Values of the mode "Lider" for a zone; false (nothing written) outside the groups.
bool PuentesTermicosDefectoZona(std::string_view zona, ValoresPuentes& valores);

// Sets the defaults of a junction insulation mode (0 "No aislado", 1 "Aislado",
// 2 "Continuo", 4 "Dar valores", 5 "Lider"), pillar mode 0 to 3 and window-frame
// mode 0 to 2. Whatever has no default keeps its value.
void PuentesTermicosDefecto(ValoresPuentes& valores, int modo, int modoPilares, int modoVentanas,
                            std::string_view zona);

}  // namespace TFunBas
