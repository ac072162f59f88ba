#include "reports/FormatoInforme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace informe {

namespace {

// |x| as 17 significant decimal digits, the first one times 10^e: enough to tell a
// decimal half (4.25) from a binary value just below it (1.005).
struct Decimal {
  std::string cifras;
  int e = 0;
};

Decimal Expande(double a) {
  char b[64];
  std::snprintf(b, sizeof b, "%.16e", a);
  Decimal d;
  d.cifras.push_back(b[0]);
  const char* exp = std::strchr(b, 'e');
  d.cifras.append(b + 2, static_cast<std::size_t>(exp - (b + 2)));
  d.e = std::atoi(exp + 1);
  return d;
}

// The digits of |x| x 10^r rounded to a whole number, halves away from zero, as a
// person rounds; "" for zero.
std::string Entero(const Decimal& d, int r) {
  const int k = d.e + 1 + r;  // digits kept
  if (k < 0) return "";
  const auto n = static_cast<std::size_t>(k);
  std::string s = n >= d.cifras.size() ? d.cifras + std::string(n - d.cifras.size(), '0') : d.cifras.substr(0, n);
  if (n < d.cifras.size() && d.cifras[n] >= '5') {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0)
      s.insert(0, 1, '1');
    else
      ++s[i - 1];
  }
  s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
  return s;
}

// The digits of a whole number with `r` of them after the separator.
std::string ConDecimales(std::string n, int r, char separador) {
  const auto dec = static_cast<std::size_t>(r);
  if (n.size() <= dec) n.insert(0, dec + 1 - n.size(), '0');
  if (dec > 0) n.insert(n.size() - dec, 1, separador);
  return n;
}

// Exponent of |x| once rounded to `precision` significant digits (99999.6 has 5 at 5 digits).
int ExponenteRedondeado(const Decimal& d, int precision) {
  const std::string n = Entero(d, precision - 1 - d.e);
  return d.e + (static_cast<int>(n.size()) > precision ? 1 : 0);
}

std::string Cientifico(double x, const Decimal& d, const Notacion& n) {
  const int e = ExponenteRedondeado(d, n.precision);
  std::string m = Entero(d, n.precision - 1 - d.e).substr(0, static_cast<std::size_t>(n.precision));
  while (m.size() > 1 && m.back() == '0') m.pop_back();
  if (m.size() > 1) m.insert(1, 1, n.separador);
  std::string cifras = std::to_string(std::abs(e));
  if (static_cast<int>(cifras.size()) < n.digitosExponente)
    cifras.insert(0, static_cast<std::size_t>(n.digitosExponente) - cifras.size(), '0');
  return (x < 0 ? "-" : "") + m + "E" + (e < 0 ? "-" : "") + cifras;
}

}  // namespace

std::string TextoFijo(double x, int decimales, const Notacion& n) {
  if (!std::isfinite(x)) return "-";
  const int p = std::clamp(n.precision, 1, 18);
  const int d = std::clamp(decimales, 0, 18);
  const Decimal dx = Expande(std::fabs(x));
  const int e = x == 0 ? 0 : ExponenteRedondeado(dx, p);
  if (n.exponenteSiAncho && e >= p) return Cientifico(x, dx, {p, n.separador, true, n.digitosExponente});
  // No more significant digits than the precision, then padded to the decimals asked.
  const int r = std::min(d, std::max(0, p - 1 - e));
  const std::string entero = x == 0 ? "" : Entero(dx, r);
  std::string s = ConDecimales(entero, r, n.separador);
  if (d > r) {
    if (r == 0) s += n.separador;
    s.append(static_cast<std::size_t>(d - r), '0');
  }
  return (x < 0 && !entero.empty() ? "-" : "") + s;
}

std::string TextoGeneral(double x, const Notacion& n) {
  if (!std::isfinite(x)) return "-";
  if (x == 0) return "0";
  const int p = std::clamp(n.precision, 1, 18);
  const Decimal dx = Expande(std::fabs(x));
  const int e = ExponenteRedondeado(dx, p);
  if (std::fabs(x) < 0.00001 || (n.exponenteSiAncho && e >= p))
    return Cientifico(x, dx, {p, n.separador, true, n.digitosExponente});
  const int r = std::max(0, p - 1 - e);
  const std::string entero = Entero(dx, r);
  std::string s = ConDecimales(entero, r, n.separador);
  if (r > 0) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == n.separador) s.pop_back();
  }
  return (x < 0 && !entero.empty() ? "-" : "") + s;
}

}  // namespace informe
