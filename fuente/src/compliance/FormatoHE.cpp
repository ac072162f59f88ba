/*
 * Turns doubles into text for display, choosing plain or exponent notation by size. Fijo and
 * General5 first filter out non-finite values, then count integer digits and hand numbers outside
 * their range to Exponente. Text built here with std::to_chars carries a point, which Separa swaps
 * for the caller's separator at the end.
 */
#include "compliance/FormatoHE.h"

#include <charconv>
#include <cmath>

#include "platform/Numbers.h"

namespace cumplimiento {

namespace {

std::string Separa(std::string s, char separador) {
  for (char& c : s)
    if (c == '.') c = separador;
  return s;
}

// Mantissa with `significativas` digits and a signed exponent of at least `ancho` digits.
std::string Exponente(double valor, int significativas, int ancho, bool recorta, char separador) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, significativas - 1);
  std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  std::string mantisa = s.substr(0, e);
  // Zeros are dropped only after a point, as those of a whole mantissa count: 2.5000 becomes 2.5
  // and 2.0000 becomes 2.
  if (recorta && mantisa.find('.') != std::string::npos) {
    while (mantisa.back() == '0') mantisa.pop_back();
    if (mantisa.back() == '.') mantisa.pop_back();
  }
  int exp = 0;
  // from_chars rejects a leading '+', so it is skipped; a '-' is parsed.
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
  std::string digitos = std::to_string(exp < 0 ? -exp : exp);
  while (static_cast<int>(digitos.size()) < ancho) digitos.insert(digitos.begin(), '0');
  return Separa(mantisa, separador) + "E" + (exp < 0 ? "-" : "+") + digitos;
}

// Magnitudes below 1 count as one digit, which keeps log10 away from 0; 1234 gives floor(3.09) + 1
// = 4.
int DigitosEnteros(double valor) {
  const double a = std::fabs(valor);
  return a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
}

}  // namespace

std::string Fijo(double valor, int precision, int decimales, char separador) {
  if (!std::isfinite(valor)) return "0";
  if (DigitosEnteros(valor) > precision) return Exponente(valor, precision, 2, false, separador);
  std::string s = platform::formatFixed(valor, decimales, separador);
  // "-0,00" reads as a negative figure that is not there.
  if (s.front() == '-' && s.find_first_not_of("-0.,") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string General5(double valor, char separador) {
  // Zero leaves here, or the small-magnitude test below would send it to exponent notation.
  if (!std::isfinite(valor) || valor == 0) return "0";
  const double a = std::fabs(valor);
  if (a < 0.00001 || DigitosEnteros(valor) > 5) return Exponente(valor, 5, 3, true, separador);
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 5);
  return Separa(std::string(buf, r.ptr), separador);
}

}  // namespace cumplimiento
