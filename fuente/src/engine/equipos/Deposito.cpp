#include "engine/equipos/Deposito.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::equipos {

namespace {

constexpr float kDensidad = 983.0f;
constexpr float kConductividad = 0.66f;
constexpr float kCoefSerpentin = 200.0f;
constexpr float kDosPi = 6.2832f;
constexpr float kPi = 3.1416f;

// What can carry heat into a step, as bits of the step's specialisation.
enum Circuito : unsigned {
  kRetorno = 1,
  kSolarDirecto = 2,
  kGenDirecto = 4,
  kSolarSerpentin = 8,
  kGenSerpentin = 16,
  kApoyo = 32,
  kCircuitos = 64
};

// Layers back in order (top warmest) at the limit of mixing the colder of each
// inverted adjacent pair with the layer below until none is left: every run of
// inverted layers ends at its mean. Equal masses, so means are plain averages.
// Layers arrive top down; each becomes a block that joins the block above it
// while that one is colder on average. The blocks' shape is a template argument
// (the layer counts, the newest block first), so every sum and mean sits in a
// register and the whole mixing is a tree of comparisons.
constexpr float kInversa[6] = {0.0f, 1.0f, 0.5f, 1.0f / 3.0f, 0.25f, 0.2f};

struct Bloques {
  float suma[5], media[5];
};

// Each layer takes its block's mean; a layer alone keeps its temperature.
template <int... C>
[[gnu::always_inline]] inline void Escribe(float T[5], const Bloques& b) {
  constexpr int n = sizeof...(C);
  struct Capa {
    int bloque, cuenta;
  };
  constexpr std::array<Capa, 5> capas = [] {
    const int cuentas[n] = {C...};  // newest (lowest) block first
    std::array<Capa, 5> d{};
    int capa = 0;
    for (int k = n - 1; k >= 0; --k)
      for (int j = 0; j < cuentas[k]; ++j) d[static_cast<std::size_t>(capa++)] = {n - 1 - k, cuentas[k]};
    return d;
  }();
  [&]<std::size_t... L>(std::index_sequence<L...>) {
    ((capas[L].cuenta > 1 ? void(T[L] = b.media[capas[L].bloque]) : void()), ...);
  }
  (std::make_index_sequence<5>{});
}

template <int I, int... C>
[[gnu::always_inline]] inline void Llega(float T[5], Bloques& b);

// The newest block (`N` layers) against the one above it (`A` layers), if any.
template <int I, int N, int... C>
[[gnu::always_inline]] inline void Junta(float T[5], Bloques& b) {
  if constexpr (sizeof...(C) == 0) {
    Llega<I + 1, N>(T, b);
  } else {
    Junta2<I, N, C...>(T, b);
  }
}

template <int I, int N, int A, int... C>
[[gnu::always_inline]] inline void Junta2(float T[5], Bloques& b) {
  constexpr int arriba = sizeof...(C);  // index of the block above the newest
  if (b.media[arriba] < b.media[arriba + 1]) {
    b.suma[arriba] = b.suma[arriba + 1] + b.suma[arriba];
    b.media[arriba] = b.suma[arriba] * kInversa[N + A];
    Junta<I, N + A, C...>(T, b);
  } else {
    Llega<I + 1, N, A, C...>(T, b);
  }
}

template <int I, int... C>
[[gnu::always_inline]] inline void Llega(float T[5], Bloques& b) {
  if constexpr (I == 5) {
    Escribe<C...>(T, b);
  } else {
    constexpr int nuevo = sizeof...(C);
    b.suma[nuevo] = T[I];
    b.media[nuevo] = T[I];
    Junta<I, 1, C...>(T, b);
  }
}

void Estratifica(float T[5]) {
  Bloques b;
  Llega<0>(T, b);
}

// Five layers as four in one vector and the bottom one apart: every
// operation is the same per layer, four at a time.
using V4 = float __attribute__((vector_size(16)));
struct Capas {
  V4 v;
  float q;  // layer 5
};
inline Capas Carga(const float p[5]) {
  Capas c;
  std::memcpy(&c.v, p, sizeof c.v);
  c.q = p[4];
  return c;
}
inline void Guarda(const Capas& c, float p[5]) {
  std::memcpy(p, &c.v, sizeof c.v);
  p[4] = c.q;
}
inline Capas operator+(const Capas& x, const Capas& y) { return {x.v + y.v, x.q + y.q}; }
inline Capas operator-(const Capas& x, const Capas& y) { return {x.v - y.v, x.q - y.q}; }
inline Capas operator*(const Capas& x, const Capas& y) { return {x.v * y.v, x.q * y.q}; }
inline Capas operator*(float k, const Capas& x) { return {k * x.v, k * x.q}; }
inline Capas operator*(const Capas& x, float k) { return {x.v * k, x.q * k}; }

// Temperature-dependent part of b (conduction, transport between layers, coils), a
// linear form in the layers: n[i] = L[i] T[i-1] + R[i] T[i+1], and the coils' share of
// layer 3 in layer 5 (R[4] T[2]). Worked out once per step, evaluated twice.
struct Vecinos {
  float L[5];  // L[0] = 0
  float R[5];  // R[4]: of layer 3 in layer 5
};

inline Capas SumaVecinos(const Capas& L, const Capas& R, const Capas& T) {
  using I4 = int __attribute__((vector_size(16)));
  const V4 cero = {};
  const V4 quinta = {T.q, T.q, T.q, T.q};
  const V4 arriba = __builtin_shuffle(T.v, cero, I4{4, 0, 1, 2});
  const V4 abajo = __builtin_shuffle(T.v, quinta, I4{1, 2, 3, 4});
  return {L.v * arriba + R.v * abajo, L.q * T.v[3] + R.q * T.v[2]};
}

inline float SalidaSerpentin(float X, float tEntrada, float t3, float t4, float t5) {
  if (X == 1.0f) return tEntrada;
  return X * X * X * tEntrada + (1.0f - X) * X * X * t3 + (1.0f - X) * X * t4 + (1.0f - X) * t5;
}

}  // namespace

GeometriaDeposito CalculaGeometriaDeposito(float volumen, float UA, float relacionHD, float cp) {
  GeometriaDeposito g;
  g.volumen = volumen;
  g.UA = UA;
  g.relacionHD = relacionHD;
  g.masa = volumen * 0.001f * kDensidad * 0.2f;
  g.radio = std::pow(volumen * 0.001f / (kDosPi * relacionHD), 0.333333f);
  g.altura = 2.0f * g.radio * relacionHD;
  g.areaLateral = kDosPi * g.radio * g.altura * 0.2f;
  g.areaExtremo = kPi * g.radio * g.radio;
  g.U = UA / (2.0f * g.areaExtremo + 5.0f * g.areaLateral);
  g.K = kConductividad * g.areaExtremo / (0.2f * g.altura);
  g.masaCp = g.masa * cp;
  g.inversaMasaCp = 1.0f / g.masaCp;
  g.uaLateral = g.U * g.areaLateral;
  g.uaExtremo = g.U * (g.areaLateral + g.areaExtremo);
  const float aExtremo = g.uaExtremo + g.K;
  const float aInterior = g.uaLateral + 2.0f * g.K;
  for (int i = 0; i < 5; ++i) {
    const bool extremo = i == 0 || i == 4;
    g.aBase[i] = extremo ? aExtremo : aInterior;
    g.uaCapa[i] = extremo ? g.uaExtremo : g.uaLateral;
  }
  g.dtU = kPasoDeposito * g.U;
  return g;
}

float FactorSerpentin(float area, float caudal, float cpFluido) {
  if (!(area > 0.0f) || !(caudal > 0.0f) || !(cpFluido > 0.0f)) return 1.0f;
  return std::exp(-kCoefSerpentin * area / (3.0f * caudal * cpFluido));
}

namespace {

// The step for the circuits that carry something in it (`M`, bits of Circuito): a
// circuit without flow or heat adds exactly nothing, so its terms are left out.
template <unsigned M>
void Paso(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5], SalidaDeposito& s,
          MemoriaDeposito& mem) {
  constexpr bool kRet = M & kRetorno, kSolD = M & kSolarDirecto, kGenD = M & kGenDirecto;
  constexpr bool kSolS = M & kSolarSerpentin, kGenS = M & kGenSerpentin, kApo = M & kApoyo;
  const float dt = kPasoDeposito;
  const float tl = e.TLocal;
  const CircuitoDeposito& gen = e.gen;
  const CircuitoDeposito& sol = e.solar;
  // a: what multiplies a layer's own temperature; c: b without the temperature terms.
  float a[5], c[5];
  for (int i = 0; i < 5; ++i) {
    a[i] = g.aBase[i];
    c[i] = g.uaCapa[i] * tl;
  }
  const auto entra = [&](int nodo, float caudal, float t) {
    if (nodo >= 1 && nodo <= 5 && caudal != 0.0f) {
      const float mc = caudal * cp;
      a[nodo - 1] += mc;
      c[nodo - 1] += mc * t;
    }
  };
  if constexpr (kRet) entra(e.nodoRetorno, e.caudalRetorno, e.TRetorno);
  if constexpr (kSolD) entra(sol.nodo, sol.caudalDirecto, sol.T);
  if constexpr (kGenD) entra(gen.nodo, gen.caudalDirecto, gen.T);
  if constexpr (kApo)
    if (e.nodoApoyo >= 1 && e.nodoApoyo <= 5) c[e.nodoApoyo - 1] += e.QApoyo;
  const float mcConsumo = e.caudalConsumo * cp;
  a[4] += mcConsumo;
  c[4] += mcConsumo * e.TRed;

  Vecinos v;
  v.L[0] = 0.0f;
  v.R[4] = 0.0f;
  for (int i = 0; i < 4; ++i) {
    v.R[i] = g.K;
    v.L[i + 1] = g.K;
  }
  // A coil through layers 3-5: w = (1 - X) m c in each; the fluid reaches layer 4 at
  // X t + (1 - X) T3 and layer 5 at X^2 t + X (1 - X) T3 + (1 - X) T4.
  const auto serpentin = [&](const CircuitoDeposito& k) {
    if (k.caudalSerpentin == 0.0f) return;
    const float w = (1.0f - k.X) * k.caudalSerpentin * k.cp;
    if (w == 0.0f) return;
    a[2] += w;
    a[3] += w;
    a[4] += w;
    c[2] += w * k.T;
    c[3] += w * k.X * k.T;
    c[4] += w * k.X * k.X * k.T;
    const float w3 = w * (1.0f - k.X);
    v.L[3] += w3;
    v.L[4] += w3;
    v.R[4] += w3 * k.X;
  };
  if constexpr (kSolS) serpentin(sol);
  if constexpr (kGenS) serpentin(gen);
  // Net upward flow across the boundary below layer j + 1: it carries the lower layer's
  // water up, or (negative) the upper layer's down.
  const auto frontera = [&](int j, float fc) {
    if (fc > 0.0f) {
      a[j] += fc;
      v.R[j] += fc;
    } else if (fc < 0.0f) {
      a[j + 1] -= fc;
      v.L[j + 1] -= fc;
    }
  };
  if constexpr (!kRet && !kSolD && !kGenD) {
    // The draw alone, the same across every boundary.
    for (int j = 0; j < 4; ++j) frontera(j, mcConsumo);
  } else {
    for (int j = 0; j < 4; ++j) {
      const int capa = j + 1;
      float f = e.caudalConsumo;
      if constexpr (kRet)
        if (capa < e.nodoRetorno) f += e.caudalRetorno;
      if constexpr (kGenD)
        if (capa >= gen.nodo) f -= gen.caudalDirecto;
      if constexpr (kSolD)
        if (capa >= sol.nodo) f -= sol.caudalDirecto;
      frontera(j, f * cp);
    }
  }

  // Predictor from the start temperatures, corrector with the predicted ones; each
  // layer follows dT/dt = A T + B with A = -a / (m cp) and B = b / (m cp), so
  // T(dt) = T0 e^(A dt) + (b / a)(1 - e^(A dt)) and its mean over the step uses
  // (e^(A dt) - 1) / (A dt). None of that depends on the temperatures: it is worked out
  // once per set of coefficients, and most minutes reuse the last one.
  if (a[0] != mem.a[0] || a[1] != mem.a[1] || a[2] != mem.a[2] || a[3] != mem.a[3] || a[4] != mem.a[4]) {
    for (int i = 0; i < 5; ++i) {
      mem.a[i] = a[i];
      const float x = -a[i] * g.inversaMasaCp * dt;
      const float ex = std::exp(x);
      const float inversaA = 1.0f / a[i];
      const float media = (ex - 1.0f) / x;
      mem.ex[i] = ex;
      mem.paso[i] = (1.0f - ex) * inversaA;
      mem.media[i] = media;
      mem.pasoMedia[i] = (1.0f - media) * inversaA;
    }
  }
  // Local copies throughout: nothing the step writes can alias what it reads.
  const Capas L = Carga(v.L), R = Carga(v.R), cs = Carga(c);
  const Capas ex = Carga(mem.ex), paso = Carga(mem.paso);
  const Capas t0 = Carga(T0);
  Capas n = SumaVecinos(L, R, t0);
  const Capas cc = 2.0f * cs + n;  // b at the start plus the constant part of b at the end
  const Capas Tp = t0 * ex + (cs + n) * paso;
  n = SumaVecinos(L, R, Tp);
  const Capas b = (cc + n) * 0.5f;
  float T[5], Tm[5];
  Guarda(t0 * ex + b * paso, T);
  Guarda(t0 * Carga(mem.media) + b * Carga(mem.pasoMedia), Tm);
  Estratifica(T);

  const float cpdt = cp * dt;
  float eGenDirecto = 0.0f, eSolarDirecto = 0.0f, eRetorno = 0.0f, eSerpGen = 0.0f, eSerpSolar = 0.0f;
  if constexpr (kGenD) eGenDirecto = (gen.T - Tm[4]) * gen.caudalDirecto * cpdt;
  if constexpr (kSolD) eSolarDirecto = (sol.T - Tm[4]) * sol.caudalDirecto * cpdt;
  const float eConsumo = (e.TRed - Tm[0]) * e.caudalConsumo * cpdt;
  if constexpr (kRet) eRetorno = (e.TRetorno - Tm[0]) * e.caudalRetorno * cpdt;
  if constexpr (kGenS)
    eSerpGen = (gen.T - SalidaSerpentin(gen.X, gen.T, Tm[2], Tm[3], Tm[4])) * gen.caudalSerpentin * gen.cp * dt;
  if constexpr (kSolS)
    eSerpSolar = (sol.T - SalidaSerpentin(sol.X, sol.T, Tm[2], Tm[3], Tm[4])) * sol.caudalSerpentin * sol.cp * dt;
  const float eLocal =
      g.dtU * ((tl - Tm[0]) * (g.areaLateral + g.areaExtremo) + (tl - Tm[1] + tl - Tm[2] + tl - Tm[3]) * g.areaLateral +
               (tl - Tm[4]) * (g.areaLateral + g.areaExtremo));
  const float eApoyo = kApo ? e.QApoyo * dt : 0.0f;

  // The stored energy must change by the heats of the step: a small imbalance
  // of the integration is spread over the layers in proportion to their change.
  Capas fin = Carga(T);
  const Capas cambio = fin - t0;
  const float dU = ((cambio.v[0] + cambio.v[1]) + cambio.v[2] + cambio.v[3] + cambio.q) * g.masaCp;
  if (dU != 0.0f) {
    // The heats in their fixed order; one that is nothing by its circuit adds nothing.
    float suma = 0.0f;
    if constexpr (kGenD) suma += eGenDirecto;
    if constexpr (kSolD) suma += eSolarDirecto;
    suma += eConsumo;
    if constexpr (kRet) suma += eRetorno;
    if constexpr (kGenS) suma += eSerpGen;
    if constexpr (kSolS) suma += eSerpSolar;
    suma += eLocal;
    if constexpr (kApo) suma += eApoyo;
    const float r = (dU - suma) / dU;
    if (r > -0.5f && r < 0.5f) fin = fin - cambio * r;
  }
  Guarda(fin, T);
  for (int i = 0; i < 5; ++i) s.T[i] = T[i];
  s.EGenDirecto = eGenDirecto;
  s.ESolarDirecto = eSolarDirecto;
  s.EConsumo = eConsumo;
  s.ERetorno = eRetorno;
  s.ESerpGen = eSerpGen;
  s.ESerpSolar = eSerpSolar;
  s.ELocal = eLocal;
  s.EApoyo = eApoyo;
  s.TSalidaSerpGen = SalidaSerpentin(gen.X, gen.T, T[2], T[3], T[4]);
  s.TSalidaSerpSolar = SalidaSerpentin(sol.X, sol.T, T[2], T[3], T[4]);
}

using FuncionPaso = void (*)(const GeometriaDeposito&, float, const EntradaDeposito&, const float*, SalidaDeposito&,
                             MemoriaDeposito&);
template <unsigned... M>
constexpr std::array<FuncionPaso, sizeof...(M)> TablaPasos(std::integer_sequence<unsigned, M...>) {
  return {&Paso<M>...};
}
constexpr auto kPasos = TablaPasos(std::make_integer_sequence<unsigned, kCircuitos>{});

}  // namespace

void SimulaDepositoACS(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5],
                       SalidaDeposito& s, MemoriaDeposito* memoria) {
  if (!memoria) {
    MemoriaDeposito propia;
    SimulaDepositoACS(g, cp, e, T0, s, &propia);
    return;
  }
  const unsigned m = (e.caudalRetorno != 0.0f ? kRetorno : 0u) | (e.solar.caudalDirecto != 0.0f ? kSolarDirecto : 0u) |
                     (e.gen.caudalDirecto != 0.0f ? kGenDirecto : 0u) |
                     (e.solar.caudalSerpentin != 0.0f ? kSolarSerpentin : 0u) |
                     (e.gen.caudalSerpentin != 0.0f ? kGenSerpentin : 0u) | (e.QApoyo != 0.0f ? kApoyo : 0u);
  kPasos[m](g, cp, e, T0, s, *memoria);
}

}  // namespace engine::equipos
