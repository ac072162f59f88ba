#pragma once
// A saved project file without its save stamp, which differs from save to save: what a
// golden file is compared with.

#include <string>

namespace pruebas {

inline std::string SinSello(std::string texto) {
  const std::size_t i = texto.find("<Guardado ");
  if (i == std::string::npos) return texto;
  std::size_t desde = texto.rfind('\n', i);
  desde = desde == std::string::npos ? i : desde;
  const std::size_t hasta = texto.find("/>", i);
  if (hasta != std::string::npos) texto.erase(desde, hasta + 2 - desde);
  return texto;
}

}  // namespace pruebas
