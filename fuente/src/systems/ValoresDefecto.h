#pragma once
// Default generator powers and the default values of an installation: by its
// service kind, configuration and typology, the building's climate zone,
// floor area, use, dwellings, bathrooms and daily hot water.

#include <string>
#include <string_view>

#include "engine/instalaciones/PotenciasDefecto.h"

class Edificio;
struct Instalaciones;

namespace sistemas {

// Writes the defaults of mode "Crear" (a new installation: everything, with
// `configuracion` as its configuration) or "Rellenar" (an existing one: what
// follows from its powers and choices; `configuracion` empty keeps its own).
// Both end with the default curves; any other mode changes nothing. The
// minimum-power warnings of "Rellenar" go to the user dialogue ("AVISO").
// With `curvas` false a refill keeps the installation's curves (a change of a
// feed, emitter, distribution or power leaves edited curves as they are).
void RellenaValoresDefecto(const Edificio& e, Instalaciones& inst, std::string_view modo,
                           const std::string& configuracion = {}, bool curvas = true);

}  // namespace sistemas
