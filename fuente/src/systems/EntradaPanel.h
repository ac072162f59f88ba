#pragma once
// A numeric entry of the systems panels: validated under its key and stored as
// typed; the edit then shows it with the field's decimals.

#include <string>
#include <string_view>

#include "funbas/Parametros.h"

namespace sistemas {

// Property of an edit that holds the text the last show wrote into it: an entry
// still showing it was not edited, and its field keeps its full value.
inline constexpr const char* kTextoMostrado = "mostrado";

struct Entrada {
  float valor;
  std::string texto;  // what the edit shows afterwards
};
// A refused text keeps `anterior` (TFunBas::ValidaConservando), shown with the field's decimals.
Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador, float anterior);
// The same against an entry narrowed by its building (engine/Cotas.h).
Entrada AlmacenaEntrada(std::string_view texto, const TFunBas::Parametro& entrada, int decimales, char separador,
                        float anterior);

}  // namespace sistemas
