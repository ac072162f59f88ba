/*
 * Turns figures into cell texts, as plain decimals while the integer part fits the precision and
 * in scientific form beyond it. Both public functions ask Exponente how large the number is once
 * rounded, and from that choose the form and the decimals. The helpers all work on a '.', so the
 * separator asked for goes in last.
 */
#include "reports/TextosNumericos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace listados {

namespace {

// Decimal exponent of `valor` once rounded to `precision` significant digits.
int Exponente(double valor, int precision) {
  char buf[64];
  // Read from the printed text so that a rounding carry counts: 9.996 at precision 3 prints as
  // 1.00e+01 and gives 1, not 0.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, valor);
  const char* e = std::strchr(buf, 'e');
  return e ? std::atoi(e + 1) : 0;
}

std::string ConSeparador(std::string s, char separador) {
  std::replace(s.begin(), s.end(), '.', separador);
  return s;
}

void QuitaCerosFinales(std::string& s) {
  // Without a point the zeros belong to the integer: 100 would become 1.
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

std::string Cientifico(double valor, int precision, int digitosExponente, char separador) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, valor);
  std::string s(buf);
  const std::size_t e = s.find('e');
  std::string mantisa = s.substr(0, e);
  QuitaCerosFinales(mantisa);
  const int exponente = std::atoi(s.c_str() + e + 1);
  // 1500000 at precision 3 with two exponent digits: 1.50 is trimmed to 1.5, 6 is padded to 06,
  // giving 1.5E06.
  std::string cifras = std::to_string(std::abs(exponente));
  if (static_cast<int>(cifras.size()) < digitosExponente)
    cifras.insert(0, static_cast<std::size_t>(digitosExponente) - cifras.size(), '0');
  return ConSeparador(mantisa, separador) + "E" + (exponente < 0 ? "-" : "") + cifras;
}

bool EsCeroConSigno(const std::string& s) {
  return !s.empty() && s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos;
}

}  // namespace

std::string TextoGeneral(double valor, int precision, int digitosExponente, char separador) {
  if (!std::isfinite(valor)) return "-";
  precision = std::clamp(precision, 1, 18);
  if (valor == 0.0) return "0";
  const int exponente = Exponente(valor, precision);
  if (exponente >= precision || std::fabs(valor) < 0.00001)
    return Cientifico(valor, precision, digitosExponente, separador);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", std::max(0, precision - 1 - exponente), valor);
  std::string s(buf);
  QuitaCerosFinales(s);
  if (EsCeroConSigno(s)) s.erase(0, 1);
  return ConSeparador(s, separador);
}

std::string TextoFijo(double valor, int precision, int decimales, char separador) {
  if (!std::isfinite(valor)) return "-";
  precision = std::clamp(precision, 1, 18);
  decimales = std::clamp(decimales, 0, 18);
  const int exponente = valor == 0.0 ? 0 : Exponente(valor, precision);
  if (exponente >= precision) return Cientifico(valor, precision, 2, separador);
  // No more significant digits than the precision, then padded to the decimals asked.
  const int redondeo = std::min(decimales, std::max(0, precision - 1 - exponente));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", redondeo, valor);
  std::string s(buf);
  // 1234.5 at precision 5 with 3 decimals: exponent 3 leaves room for one decimal, and two zeros
  // complete 1234.500.
  if (decimales > redondeo) {
    if (redondeo == 0) s += '.';
    s.append(static_cast<std::size_t>(decimales - redondeo), '0');
  }
  // -0.04 with one decimal prints as -0.0 and loses its sign here.
  if (EsCeroConSigno(s)) s.erase(0, 1);
  return ConSeparador(s, separador);
}

}  // namespace listados
