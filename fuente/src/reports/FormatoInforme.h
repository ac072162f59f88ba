#pragma once
// Number texts of the reports: five significant digits, decimal comma, and never
// an exponent for a large figure (a cost of 120000 euros prints as 120000).

#include <string>

namespace informe {

// At most five significant digits and at most `decimales` decimals, padded with
// zeros to exactly `decimales`; the whole integer part is always written.
std::string Fijo(double x, int decimales);
// Five significant digits, trailing zeros and a bare separator dropped.
std::string General(double x);

}  // namespace informe
