#pragma once
// Standard operating conditions of a use: calendar of day types, monthly
// thermostat action, hourly profiles and, for tertiary uses, the loads.

#include <string_view>

struct DatosGenerales;
struct Ventilacion;
class Edificio;

// Applies the preset `codigo` ("Residencial", "8hB" ... "24hA"; any other text
// only the common steps) to the records; `volumenZona0` gives the flow.
void AplicaCondicionesUso(DatosGenerales& dg, Ventilacion& vent, float volumenZona0, std::string_view codigo);

// The same on a building: copies both records out, applies, writes both back.
void AplicaCondicionesUso(Edificio& edificio, std::string_view codigo);
