#pragma once
// Files named with another letter case: pictures and tables of the program
// folder were written by hand over the years ("Blancolimpio.bmp" is
// "blancolimpio.bmp" on disk), and the program runs on case-sensitive systems.

#include <filesystem>

namespace platform {

// `ruta` itself when it exists; otherwise the existing path whose components
// match it without regard to ASCII case, component by component from the first
// that is missing; `ruta` unchanged when there is none.
std::filesystem::path RutaSinMayusculas(const std::filesystem::path& ruta);

}  // namespace platform
