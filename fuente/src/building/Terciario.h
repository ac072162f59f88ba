#pragma once
// Occupants, outdoor air and lighting of a tertiary building: the tables and
// formulas behind the tertiary panel and the lighting page. A zero divisor
// (floor area, volume, area per person, VEII) gives no figure (nullopt).

#include <optional>
#include <span>
#include <string_view>

#include "engine/Derivados.h"

class calculo;

namespace edificio {

// Items of the activity list, in order; the first, "Otro", takes the heat typed by the user.
std::span<const std::string_view> ItemsActividad();
// Items of the hot-water demand criterion list, in order ("Otros" first).
std::span<const std::string_view> ItemsCriterioACS();

// Heat given off by one occupant, W. Activities of the table (exact text);
// nullopt for "Otro" and any other text.
struct CalorPersona {
  float sensible;
  float latente;
};
std::optional<CalorPersona> CalorActividad(std::string_view actividad);
// Occupancy loads per square metre of floor, W/m2; nullopt when `m2PorPersona` is 0.
std::optional<CalorPersona> CargasOcupacion(CalorPersona porPersona, float m2PorPersona);

// Outdoor air per occupant of an indoor-air class "IDA1" to "IDA3", m3/h
// (RITE IT 1.1.4.2.3, table 1.4.2.1: 20, 12.5 and 8 l/s); 0 for another text.
float CaudalPersonaIDA(std::string_view clase);
// Outdoor-air flow of the building, m3/h: per occupant x area / area per
// person; 0 when there is no area per person.
float CaudalIDA(std::string_view clase, float sueloHabitable, float m2PorPersona);
// Renewals per hour of that flow; nullopt for a volume that is not positive.
std::optional<float> RenovacionesIDA(std::string_view clase, float sueloHabitable, float m2PorPersona, float volumen);

// Illuminance and allowed power of the installed lighting.
struct Iluminancia {
  float lux;                // 100 x power / VEII
  float potenciaMaxima;     // Tabla 3.2-HE3: 10 W/m2 up to 600 lux, 25 above
  bool potenciaExcedida;    // installed power above the allowed one
  bool eficienciaExcedida;  // VEII above its limit
};
// nullopt when VEII is not positive.
std::optional<Iluminancia> NivelIluminacion(float potenciaInstalada, float veii, float veiiMax);
// Caption under the allowed power.
std::string_view TextoIluminancia(float lux);
// Internal-load level of a CFI (W/m2).
std::string_view NivelCFI(float cfi);
// CFI: mean of the occupancy-sensible, lighting and equipment loads over the
// first 168 hours of the calculation object's hourly table, W/m2.
float MediaPerfilSemanal(const calculo& c);

}  // namespace edificio
