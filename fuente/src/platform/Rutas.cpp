/*
 * Finds the spelling a path has on disk by keeping the part that exists as written and scanning
 * folders for the rest.
 */
#include "platform/Rutas.h"

#include <system_error>

#include "platform/Text.h"

namespace platform {

std::filesystem::path RutaSinMayusculas(const std::filesystem::path& ruta) {
  std::error_code ec;
  if (ruta.empty() || std::filesystem::exists(ruta, ec)) return ruta;
  // The longest prefix that exists, then each further component by a folder scan.
  std::filesystem::path hecho;
  auto it = ruta.begin();
  for (; it != ruta.end(); ++it) {
    const auto siguiente = hecho / *it;
    if (!std::filesystem::exists(siguiente, ec)) break;
    hecho = siguiente;
  }
  for (; it != ruta.end(); ++it) {
    const std::string buscado = it->string();
    std::filesystem::path encontrado;
    // hecho is still empty when the first component of a relative path is missing; the current
    // folder is scanned then, and the result stays relative.
    for (const auto& e : std::filesystem::directory_iterator(hecho.empty() ? "." : hecho, ec)) {
      if (equalsIgnoreCase(e.path().filename().string(), buscado)) {
        encontrado = hecho / e.path().filename();
        // With two names that differ in case alone, the first one the scan yields wins.
        break;
      }
    }
    if (encontrado.empty()) return ruta;
    hecho = encontrado;
  }
  return hecho;
}

}  // namespace platform
