#pragma once
// Number texts of the reports and their listings, in two formats: fixed (a set count
// of decimals) and general (significant digits, no trailing zeros). One rule serves
// both the report's variables and the listings' cells; they differ only in the
// notation below.

#include <string>

namespace informe {

struct Notacion {
  int precision = 5;  // significant digits
  char separador = ',';
  // A figure whose integer part has more digits than the precision: scientific
  // ("1,2346E05") when true, else its whole integer part (a cost of 120000 euros).
  bool exponenteSiAncho = false;
  int digitosExponente = 1;  // at least, in the scientific form
};

// `x` rounded to at most `precision` significant digits and `decimales` decimals,
// padded with zeros to exactly `decimales`; halves away from zero. No sign on a
// value that rounds to zero; "-" for a value that is no number.
std::string TextoFijo(double x, int decimales, const Notacion& n);
// `x` rounded to `precision` significant digits, trailing zeros and a bare separator
// dropped (95, 0,95, 0). Scientific below 0.00001 in magnitude, and above the
// precision's integer digits when the notation says so.
std::string TextoGeneral(double x, const Notacion& n);

// The report's variables: five significant digits, decimal comma, never an exponent
// for a large figure.
inline std::string Fijo(double x, int decimales) { return TextoFijo(x, decimales, Notacion{}); }
inline std::string General(double x) { return TextoGeneral(x, Notacion{}); }

}  // namespace informe
