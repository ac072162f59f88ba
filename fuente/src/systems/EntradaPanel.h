#pragma once
// A numeric entry of the systems panels: validated under its key, written back
// with the field's decimals and validated again, so the field holds the value
// the edit shows.

#include <string>
#include <string_view>

namespace sistemas {

struct Entrada {
  float valor;
  std::string texto;  // what the edit shows afterwards
};
Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador);

}  // namespace sistemas
