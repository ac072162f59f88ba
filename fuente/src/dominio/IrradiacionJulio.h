#pragma once
// The code's mean July solar irradiation, accumulated over the month, by climate zone and
// orientation of the surface (DA DB-HE/1, Tablas 20 and 21), the figure the July solar
// control q_sol,jul of DB-HE 2019 HE1 §3.1.2 is worked out with.

#include <array>
#include <optional>
#include <string_view>

namespace huecos {

// H_sol,jul of zone `zona` as the program codes it ("D3", "alfa3c", "A2c"), kWh/m2 month, in
// the order N, O, SO, S, SE, E, horizontal, NE, NO; none for a code the tables do not have.
inline constexpr int kNumIrradiaciones = 9;
std::optional<std::array<float, kNumIrradiaciones>> IrradiacionJulio(std::string_view zona);

// Position in that order of the irradiation an opening of window column `columna` receives
// (Huecos.h: 0-5 facades, 7 horizontal, 8 NE, 9 NO); -1 for column 6, which no page fills.
constexpr int IndiceIrradiacionColumna(int columna) {
  return columna >= 0 && columna <= 5 ? columna : columna == 7 ? 6 : columna == 8 ? 7 : columna == 9 ? 8 : -1;
}

}  // namespace huecos
