#pragma once
// Default generator powers and the default values of an installation: by its
// service kind, configuration and typology, the building's climate zone,
// floor area, use, dwellings, bathrooms and daily hot water.

#include <string>
#include <string_view>

class Edificio;
struct Instalaciones;

namespace sistemas {

// Dwelling divisor n and block multiplier m of the default powers. A block
// whose dwellings have their own installations but no dwelling counted counts
// one, so no division by zero reaches a field.
struct Reparto {
  double n = 1;
  double m = 1;
};
Reparto RepartoViviendas(const Edificio& e, std::string_view tipologia);

// Specific power in W/m2 of a climate zone text ("D3", "alfa2c" ...): heating
// by its winter letter, cooling by its summer digit; 0 for a text that is no
// zone.
double PotenciaEspecificaCalefaccion(std::string_view zona);
double PotenciaEspecificaRefrigeracion(std::string_view zona);

// Default heating and cooling power of an installation of the building, kW.
float PotenciaDefectoCalefaccion(const Edificio& e, const Instalaciones& inst);
float PotenciaDefectoRefrigeracion(const Edificio& e, const Instalaciones& inst);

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
