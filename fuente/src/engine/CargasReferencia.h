#pragma once
// Reference hourly operating conditions of `database/NuevoUsoControl.xml`.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/TablaHoraria.h"

namespace engine {

inline constexpr std::string_view kRaizCargasReferencia = "CargaInternaTALVO4.0";

std::filesystem::path RutaCargasReferencia(const std::filesystem::path& carpetaPrograma);

struct SeriesReferencia {
  SerieHoraria* QOCUPSh = nullptr;  // "QOCUPSR"
  SerieHoraria* QILUh = nullptr;    // "QILUR"
  SerieHoraria* QEQh = nullptr;     // "QEQR"
  SerieHoraria* NRR = nullptr;      // "NRR"
  SerieHoraria* TCR = nullptr;      // "TCR"
  SerieHoraria* TRR = nullptr;      // "TRR"
};

// Child h - 1 is hour h. A missing or malformed table ends the program (data table);
// hours without a child keep their values, an attribute left out gives 0. Returns the
// number of hours read; `fallo` gets the first number outside its field's range.
int LeeCargasReferencia(const std::filesystem::path& ruta, const SeriesReferencia& s, std::string* fallo = nullptr);

// Only requires the table to be present and well-formed with its root.
void CompruebaCargasReferencia(const std::filesystem::path& ruta);

}  // namespace engine
