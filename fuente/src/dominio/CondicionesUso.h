#pragma once
// Standard operating conditions of a use: calendar of day types, monthly
// thermostat action, hourly profiles and, for tertiary uses, the loads.

#include <array>
#include <string_view>

struct DatosGenerales;
struct Ventilacion;
class Edificio;

// Applies the preset `codigo` ("Residencial", "8hB" ... "24hA"; any other text
// only the common steps) to the records; `volumenZona0` gives the flow.
void AplicaCondicionesUso(DatosGenerales& dg, Ventilacion& vent, float volumenZona0, std::string_view codigo);

// The same on a building: copies both records out, applies, writes both back.
void AplicaCondicionesUso(Edificio& edificio, std::string_view codigo);

// The uses by index (Tipologia_edificio) as the title page names them.
inline constexpr std::array<std::string_view, 15> kNombresUso = {
    "Vivienda Unifamiliar",
    "Edificios en Bloque",
    "Vivienda dentro de un Bloque",
    "Terciario 8h Carga interna Baja",
    "Terciario 8h Carga interna Media",
    "Terciario 8h Carga interna Alta",
    "Terciario 12h Carga interna Baja",
    "Terciario 12h Carga interna Media",
    "Terciario 12h Carga interna Alta",
    "Terciario 16h Carga interna Baja",
    "Terciario 16h Carga interna Media",
    "Terciario 16h Carga interna Alta",
    "Terciario 24h Carga interna Baja",
    "Terciario 24h Carga interna Media",
    "Terciario 24h Carga interna Alta",
};
// "" outside 0..14.
inline std::string_view NombreUso(int tipologia) {
  return tipologia >= 0 && tipologia < static_cast<int>(kNombresUso.size())
             ? kNombresUso[static_cast<std::size_t>(tipologia)]
             : std::string_view();
}
