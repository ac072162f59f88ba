#pragma once
// What the generator and consumption listings share of a service: its kind as a
// bit, so that one configuration can serve several kinds, and the fuel of each
// boiler of an installation.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/SistemaResidencial.h"

namespace listados {

enum TipoServicio : std::uint8_t { A = 1, AC = 2, C = 4, CR = 8, R = 16, ACR = 32 };

// 0 for a text that is no service kind.
std::uint8_t BitTipo(std::string_view tipo);

// The boiler's fuel; its biomass kind when it is a "Biomasa" boiler.
std::string CombustibleCaldera1(const Instalaciones& i);
std::string CombustibleCaldera2(const Instalaciones& i);

}  // namespace listados
