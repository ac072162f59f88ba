#pragma once
// Number texts of the report tables, in the two formats the report uses: the
// general one (significant digits, no trailing zeros) and the fixed one (a set
// count of decimals). Both write the decimal separator they are given and fall
// back to scientific notation ("1.2346E05") when the integer part is wider than
// the precision.

#include <string>

namespace listados {

// `valor` rounded to `precision` significant digits, trailing zeros and a bare
// separator dropped (95, 0,95, 0). Scientific, with at least `digitosExponente`
// exponent digits, when the integer part has more than `precision` digits or
// the value is below 0.00001 in magnitude.
std::string TextoGeneral(double valor, int precision, int digitosExponente, char separador);

// `valor` with exactly `decimales` decimals and no more than `precision`
// significant digits (padded with zeros); scientific as above when the integer
// part has more than `precision` digits. A value that rounds to zero has no sign.
std::string TextoFijo(double valor, int precision, int decimales, char separador);

}  // namespace listados
