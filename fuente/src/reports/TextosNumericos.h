#pragma once
// Number texts of the listings' cells: the report's rule (FormatoInforme.h) with the
// precision and separator of each cell, and scientific notation ("1.2346E05") for a
// figure whose integer part is wider than the precision.

#include <string>

#include "reports/FormatoInforme.h"

namespace listados {

// General format, with at least `digitosExponente` exponent digits in scientific form.
inline std::string TextoGeneral(double valor, int precision, int digitosExponente, char separador) {
  return informe::TextoGeneral(valor, {precision, separador, true, digitosExponente});
}

// Fixed format with `decimales` decimals; two exponent digits in scientific form.
inline std::string TextoFijo(double valor, int precision, int decimales, char separador) {
  return informe::TextoFijo(valor, decimales, {precision, separador, true, 2});
}

}  // namespace listados
