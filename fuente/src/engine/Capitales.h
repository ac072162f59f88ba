#pragma once
// Provincial capitals table `database/Capitales.xml` and the mains-water block of a
// building derived from its province's capital.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "model/RegistrosEdificio.h"

namespace engine {

std::filesystem::path RutaCapitales(const std::filesystem::path& carpetaPrograma);

struct Capital {
  std::string provincia;            // "P", as the table spells it
  std::string ciudad;               // "C"
  std::string comunidad;            // "CA"
  int cota = 0;                     // "Cota", truncated to whole metres
  std::array<float, 13> aguaRed{};  // "TRENE" .. "TRDIC" at index 1..12
  float temperaturaEnero = 0;       // "TMEDENE"
  float humedadEnero = 0;           // "HUMENE"
  // The first number of the row outside its field's range, as the load tells it; "" when none.
  std::string fallo;
};

// The last row of the table whose "P" names the province `provincia` names, spelled
// either way (MismaProvincia: "Gipuzkoa" finds "Guipúzcoa"); nullopt when none.
// Its numbers are held to their fields' ranges (`Capital::fallo`).
// A missing or malformed table ends the program (data table).
std::optional<Capital> BuscaCapital(const std::filesystem::path& ruta, const std::string& provincia);

// Why a building in `provincia` cannot be calculated when the table has no row for it:
// a sentence that names the province.
std::string ProvinciaSinCapital(const std::string& provincia);

// Writes positions 0..12 and 15..20 of `agua` for a building at `altitud` metres in the
// province of `capital`; positions 13 and 14 are kept.
void CalculaAguaRed(const Capital& capital, int altitud, DatosAguaRed& agua);

}  // namespace engine
