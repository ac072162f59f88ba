#pragma once
// The three tables of the envelope indicators (database/Klimite.xml, RadJulio.xml,
// Accesorios.xml) of a program folder, read once and kept. A missing or malformed
// table reads as having no rows: the indicators then say which figure is missing.

#include <filesystem>
#include <string>
#include <string_view>

#include "dominio/IndicadoresHE1.h"

namespace huecos {

LimitesIndicadores LeeLimitesIndicadores(const std::filesystem::path& carpetaPrograma, std::string_view zona,
                                         const DatosGenerales& g);

}  // namespace huecos
