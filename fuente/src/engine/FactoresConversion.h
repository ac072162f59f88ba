#pragma once
// Conversion factors of the energy carriers (`database/FactoresConversion.xml`) and the
// default substitute systems (`database/Defecto.xml`), loaded into a BaseCalculo record.

#include <filesystem>
#include <string>

#include "model/BaseCalculo.h"

namespace engine {

std::filesystem::path RutaFactoresConversion(const std::filesystem::path& carpetaPrograma);
std::filesystem::path RutaDefecto(const std::filesystem::path& carpetaPrograma);

// Child k (0..12, any name) fills carrier slot k of the four factor arrays; slots
// without a child keep their values, an attribute left out gives 0. A missing or
// malformed table ends the program.
// Returns the first factor outside its range, as the load tells it; "" when all are sound.
std::string LeeFactoresConversion(const std::filesystem::path& ruta, BaseCalculo& bc);

// First child "DEFECTO": efficiencies and fuels of the default hot-water, heating and
// cooling systems (the cooling efficiency times 0.7). A missing child or attribute gives
// 0 and empty texts. A missing or malformed table ends the program.
// Returns the first efficiency outside its range; "" when all are sound.
std::string LeeDefecto(const std::filesystem::path& ruta, BaseCalculo& bc);
// Empty when the default efficiencies can divide the loads; otherwise why not.
std::string DefectoSistemasDefecto(const BaseCalculo& bc);

}  // namespace engine
