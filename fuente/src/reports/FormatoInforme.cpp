#include "reports/FormatoInforme.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace informe {

namespace {

constexpr int kCifras = 5;

// Digits before the separator, 0 below 1 (a leading zero is not significant).
int CifrasEnteras(double a) { return a < 1 ? 0 : static_cast<int>(std::floor(std::log10(a))) + 1; }

// "-0,00" reads as a negative figure that is not there.
std::string SinMenosCero(std::string s) {
  if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0,") == std::string::npos) s.erase(0, 1);
  return s;
}

// Fixed text with `d` decimals, halves rounded away from zero (4.25 gives 4,3), as a
// person rounds; the library's shortest form would round them to even.
std::string Redondeado(double x, int d) {
  const double escala = std::pow(10.0, d);
  const double r = std::round(x * escala);
  if (!std::isfinite(r) || std::fabs(r) > 1e15) return platform::formatFixed(x, d, ',');
  return platform::formatFixed(r / escala, d, ',');
}

}  // namespace

std::string Fijo(double x, int decimales) {
  if (!std::isfinite(x)) return "-";
  const int d = std::max(decimales, 0);
  const int quedan = std::clamp(kCifras - CifrasEnteras(std::fabs(x)), 0, d);
  std::string s = Redondeado(x, quedan);
  if (quedan < d) {
    if (quedan == 0) s += ',';
    s.append(static_cast<std::size_t>(d - quedan), '0');
  }
  return SinMenosCero(std::move(s));
}

std::string General(double x) {
  if (!std::isfinite(x)) return "-";
  const double a = std::fabs(x);
  if (a == 0) return "0";
  if (a < 1e-5) {
    // Too small for five significant digits in fixed form: mantissa and exponent.
    const int e = static_cast<int>(std::floor(std::log10(a)));
    std::string m = General(x / std::pow(10.0, e));
    return m + "E" + platform::formatInt(e);
  }
  const int decimales =
      a < 1 ? kCifras - static_cast<int>(std::floor(std::log10(a))) - 1 : std::max(kCifras - CifrasEnteras(a), 0);
  std::string s = Redondeado(x, decimales);
  if (s.find(',') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
  }
  return SinMenosCero(std::move(s));
}

}  // namespace informe
