#include "engine/equipos/ReposoDeposito.h"

#include <algorithm>
#include <cmath>

namespace engine::equipos {

namespace {

using Matriz = std::array<double, 25>;

Matriz Producto(const Matriz& a, const Matriz& b) {
  Matriz c{};
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 5; ++k) {
      const double x = a[static_cast<std::size_t>(5 * i + k)];
      for (int j = 0; j < 5; ++j) c[static_cast<std::size_t>(5 * i + j)] += x * b[static_cast<std::size_t>(5 * k + j)];
    }
  return c;
}

}  // namespace

void PreparaReposo(const GeometriaDeposito& g, ReposoDeposito& r) {
  r.masaCp = g.masaCp;
  // B = A dt: each layer's own conductance (to the room and its neighbours) on the diagonal,
  // the conduction to its neighbours beside it.
  const double f = -static_cast<double>(kPasoDeposito) / g.masaCp;
  Matriz b{};
  for (int i = 0; i < 5; ++i) {
    b[static_cast<std::size_t>(6 * i)] = f * g.aBase[i];
    if (i > 0) b[static_cast<std::size_t>(5 * i + i - 1)] = -f * g.K;
    if (i < 4) b[static_cast<std::size_t>(5 * i + i + 1)] = -f * g.K;
  }
  // e^B by scaling and squaring: a Taylor series of B / 2^s, s so that its norm is below 1/16.
  double norma = 0;
  for (int i = 0; i < 5; ++i) {
    double fila = 0;
    for (int j = 0; j < 5; ++j) fila += std::fabs(b[static_cast<std::size_t>(5 * i + j)]);
    norma = std::max(norma, fila);
  }
  int s = 0;
  while (norma > 0.0625 && s < 60) {
    norma *= 0.5;
    ++s;
  }
  const double escala = std::ldexp(1.0, -s);
  Matriz x{};
  for (std::size_t k = 0; k < 25; ++k) x[k] = b[k] * escala;
  Matriz e{}, termino{};
  for (int i = 0; i < 5; ++i) e[static_cast<std::size_t>(6 * i)] = termino[static_cast<std::size_t>(6 * i)] = 1.0;
  for (int n = 1; n <= 12; ++n) {
    termino = Producto(termino, x);
    for (std::size_t k = 0; k < 25; ++k) {
      termino[k] /= n;
      e[k] += termino[k];
    }
  }
  for (int k = 0; k < s; ++k) e = Producto(e, e);
  Matriz p{};
  for (int i = 0; i < 5; ++i) p[static_cast<std::size_t>(6 * i)] = 1.0;
  r.potencias[0] = p;
  for (int n = 1; n <= kMinutosReposo; ++n) r.potencias[static_cast<std::size_t>(n)] = p = Producto(p, e);
}

double OrdenaCapas(double T[5]) {
  double inversion = 0;
  for (int i = 0; i < 4; ++i) inversion = std::max(inversion, T[i + 1] - T[i]);
  if (inversion == 0) return 0;
  // Each layer a block, top down; a block joins the one above while that one is colder.
  double suma[5];
  int cuenta[5];
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    suma[n] = T[i];
    cuenta[n] = 1;
    ++n;
    while (n > 1 && suma[n - 2] / cuenta[n - 2] < suma[n - 1] / cuenta[n - 1]) {
      suma[n - 2] += suma[n - 1];
      cuenta[n - 2] += cuenta[n - 1];
      --n;
    }
  }
  int capa = 0;
  for (int b = 0; b < n; ++b)
    for (int j = 0; j < cuenta[b]; ++j) T[capa++] = suma[b] / cuenta[b];
  return inversion;
}

}  // namespace engine::equipos
