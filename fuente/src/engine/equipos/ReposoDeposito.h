#pragma once
// A tank at rest: no water through it, no coil or heater on. Its layers then
// follow a linear system, m cp dT/dt = -K (T - TLocal), whose only fixed point
// is the room's temperature, so n minutes of it are T = TLocal + P^n (T0 - TLocal)
// with P = e^(A 60 s). The hot-water year steps such stretches (a night, an
// hour without draw between two charges) in one go instead of minute by minute.

#include <array>

#include "engine/equipos/Deposito.h"

namespace engine::equipos {

inline constexpr int kMinutosReposo = 60;

struct ReposoDeposito {
  // potencias[n] = e^(A n 60 s), row-major, n = 0..60.
  std::array<std::array<double, 25>, kMinutosReposo + 1> potencias{};
  double masaCp = 0;  // J/K per layer
};

// Needs the geometry of a tank with volume (CalculaGeometriaDeposito).
void PreparaReposo(const GeometriaDeposito& g, ReposoDeposito& r);

// The layers after `n` minutes at rest (0..60) from `T0` in a room at `tl`, without the
// mixing of inverted layers.
inline void AvanzaReposo(const ReposoDeposito& r, int n, float tl, const float T0[5], double T[5]) {
  const auto& p = r.potencias[static_cast<std::size_t>(n)];
  double x[5];
  for (int j = 0; j < 5; ++j) x[j] = static_cast<double>(T0[j]) - tl;
  for (int i = 0; i < 5; ++i) {
    double s = 0;
    for (int j = 0; j < 5; ++j) s += p[static_cast<std::size_t>(5 * i + j)] * x[j];
    T[i] = tl + s;
  }
}

// Layers back in order as the step leaves them: every run of inverted layers at its mean.
// Returns how far the warmest layer under a colder one stood above it (K), 0 when in order.
double OrdenaCapas(double T[5]);

}  // namespace engine::equipos
