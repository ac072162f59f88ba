#pragma once
// Numbers of the compliance pages and result tables.

#include <string>

namespace cumplimiento {

// Fixed notation with `decimales` decimals and the separator given; a value whose
// integer part has more digits than `precision` is written in exponent notation
// with `precision` significant digits instead ("1,2346E+05").
std::string Fijo(double valor, int precision, int decimales, char separador);
// Shortest form with up to 5 significant digits, trailing zeros dropped; exponent
// notation (3 exponent digits) for a non-zero value below 0.00001 in magnitude or
// with more than 5 integer digits.
std::string General5(double valor, char separador);

}  // namespace cumplimiento
