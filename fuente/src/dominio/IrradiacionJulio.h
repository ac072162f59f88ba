#pragma once
// The code's mean July solar irradiation, accumulated over the month, by climate zone and
// orientation of the surface (DA DB-HE/1, Tablas 20 and 21), the figure the July solar
// control q_sol,jul of DB-HE 2019 HE1 §3.1.2 is worked out with.

#include <array>
#include <optional>
#include <string_view>

namespace huecos {

// H_sol,jul of zone `zona` as the program codes it ("D3", "alfa3c", "A2c"), kWh/m2 month, in
// the order N, O, SO, S, SE, E, horizontal; none for a code the tables do not have.
std::optional<std::array<float, 7>> IrradiacionJulio(std::string_view zona);

}  // namespace huecos
