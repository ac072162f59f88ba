#pragma once
// The limits of the code's lighting section (DB-HE 2019, HE 3; the 2013 text,
// its table 2.1, has the same efficiency limits): the limit of the lighting
// energy-efficiency value VEEI by use of the room (Tabla 3.1-HE3) and the
// maximum installed power per lit area (Tabla 3.2-HE3).

#include <span>
#include <string_view>
#include <vector>

namespace iluminacion {

// One row of Tabla 3.1-HE3: use of the room and its VEEI limit, W/m2 per 100 lux.
struct LimiteVEEI {
  std::string_view uso;
  float limite;
};
// The 22 rows, in the table's order.
std::span<const LimiteVEEI> LimitesVEEI();
// The uses of the table whose limit is `limite` (to the second decimal), in the
// table's order; none for a figure that is no limit of the table.
std::vector<std::string_view> UsosConLimiteVEEI(float limite);

// Mean illuminance on the horizontal plane up to which the lower power limit holds, lux.
inline constexpr float kLuxPotenciaBaja = 600.0f;
// Tabla 3.2-HE3, uses other than parking: 10 W/m2 up to 600 lux, 25 W/m2 above.
float PotenciaMaximaIluminacion(float lux);
// Whether an illuminance takes the higher power limit.
inline bool IluminanciaAlta(float lux) { return lux > kLuxPotenciaBaja; }
// Tabla 3.1-HE3, its last row: a room lit above 600 lux has the VEEI limit 2,5, whatever its use.
inline constexpr float kVEEILuxAlta = 2.5f;
// The VEEI limit of a room of limit `limite` for its use, lit at `lux`.
float LimiteVEEIRecinto(float limite, float lux);

}  // namespace iluminacion
