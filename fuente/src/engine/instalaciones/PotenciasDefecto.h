#pragma once
// Default generator powers of an installation: by the building's climate zone,
// floor area, use and dwellings. The defaults of the systems window and the
// pumps' derivation read them.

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

}  // namespace sistemas
