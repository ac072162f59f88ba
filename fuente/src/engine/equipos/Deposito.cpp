#include "engine/equipos/Deposito.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE4_1__)
#include <smmintrin.h>
#endif

namespace engine::equipos {

namespace {

constexpr float kDensidad = 983.0f;
constexpr float kConductividad = 0.66f;
constexpr float kCoefSerpentin = 200.0f;
constexpr float kDosPi = 6.2832f;
constexpr float kPi = 3.1416f;

using namespace deposito;

// Five layers as four in one vector and the bottom one apart: every
// operation is the same per layer, four at a time.
using V4 = float __attribute__((vector_size(16)));
using I4 = int __attribute__((vector_size(16)));
struct Capas {
  V4 v;
  float q;  // layer 5
};
inline V4 CargaV4(const float* p) {
  V4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline Capas Carga(const float p[5]) { return {CargaV4(p), p[4]}; }
// The arrays of MemoriaDeposito, on 16 bytes.
inline V4 CargaAlineada(const float* p) { return CargaV4(static_cast<const float*>(__builtin_assume_aligned(p, 16))); }
inline Capas CargaMemoria(const float p[5]) { return {CargaAlineada(p), p[4]}; }
inline void GuardaMemoria(const Capas& c, float p[5]) {
  std::memcpy(__builtin_assume_aligned(p, 16), &c.v, sizeof c.v);
  p[4] = c.q;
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

inline V4 Todos(float x) { return V4{x, x, x, x}; }
// `x` where the mask is set, +0 elsewhere: adding it leaves those lanes as they were.
inline V4 Elige(I4 mascara, V4 x) { return reinterpret_cast<V4>(mascara & reinterpret_cast<I4>(x)); }
inline unsigned Mascara(I4 m) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
  return (m[0] & 1u) | (m[1] & 2u) | (m[2] & 4u) | (m[3] & 8u);
#endif
}
// The layer numbers (1-4) of the vector's lanes.
constexpr I4 kNumeros = {1, 2, 3, 4};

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

[[gnu::always_inline]] inline Capas Estratifica(const Capas& t) {
  float T[5] = {t.v[0], t.v[1], t.v[2], t.v[3], t.q};
  Bloques b;
  Llega<0>(T, b);
  return {V4{T[0], T[1], T[2], T[3]}, T[4]};
}

// Each layer's upper and lower neighbour (0 above the top; layer 5 has none below).
inline V4 Arriba(V4 v) { return __builtin_shufflevector(v, V4{}, 4, 0, 1, 2); }
inline V4 Abajo(const Capas& t) {
  const V4 x = __builtin_shufflevector(t.v, Todos(t.q), 3, 3, 4, 4);  // T4 T4 T5 T5
  return __builtin_shufflevector(t.v, x, 1, 2, 4, 6);
}

// Temperature-dependent part of b (conduction, transport between layers, coils), a
// linear form in the layers: n[i] = L[i] T[i-1] + R[i] T[i+1], and the coils' share of
// layer 3 in layer 5 (R[4] T[2]). Worked out once per step, evaluated twice.
// Without a coil R[4] is 0: layer 5 sees only the layer above it.
template <bool kSerpentin>
inline Capas SumaVecinos(const Capas& L, const Capas& R, V4 t, V4 abajo, float t3, float t4) {
  const float q = kSerpentin ? L.q * t4 + R.q * t3 : L.q * t4;
  return {L.v * Arriba(t) + R.v * abajo, q};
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

// 2^(i/32) less i << 47 in its bits: adding k << 47 for any integer k gives 2^(k/32).
constexpr std::uint64_t kDosElevado[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51, 0x3fef72b83c7d517b,
    0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1, 0x3fef06fe0a31b715, 0x3feef1a7373aa9cb,
    0x3feedea64c123422, 0x3feece086061892d, 0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429,
    0x3feea47eb03a5585, 0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d, 0x3feee89f995ad3ad,
    0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069, 0x3fef5818dcfba487, 0x3fef7c97337b9b5f,
    0x3fefa4afa2a490da, 0x3fefd0765b6e4540};

// e^x in double, x / ln2 = (k + r) / 32 with |r| <= 1/2: 2^(k/32) from the table times
// a cubic in r, rounded once to float. The same number as the C library's expf (every
// float of [-30, 0] checked) without its call, which would spill the whole step.
constexpr double kInvLn2N = 0x1.71547652b82fep+0 * 32;
// ExpF from z = x 32 / ln2, |x| <= 150.
inline float ExpFDesde(double z) {
  constexpr double kRedondeo = 0x1.8p+52;
  constexpr double c0 = 0x1.c6af84b912394p-5 / (32.0 * 32.0 * 32.0), c1 = 0x1.ebfce50fac4f3p-3 / (32.0 * 32.0),
                   c2 = 0x1.62e42ff0c52d6p-1 / 32.0;
  double kd = z + kRedondeo;  // k in the low bits
  const std::uint64_t k = std::bit_cast<std::uint64_t>(kd);
  kd -= kRedondeo;
  const double r = z - kd;
  const double s = std::bit_cast<double>(kDosElevado[k % 32] + (k << 47));
  const double p = c0 * r + c1, r2 = r * r;
  const double y = p * r2 + (c2 * r + 1.0);
  return static_cast<float>(y * s);
}
inline float ExpF(float x) {
  // Beyond these the result is 0 or inf anyway (and the exponent would wrap).
  x = x > -150.0f ? x : -150.0f;
  x = x < 100.0f ? x : 100.0f;
  return ExpFDesde(kInvLn2N * x);
}

#if defined(__SSE2__)
// ExpFDesde of two lanes in double: the same operations, the same numbers.
inline __m128 ExpF2Desde(__m128d z) {
  const __m128d redondeo = _mm_set1_pd(0x1.8p+52);
  const __m128d kd = _mm_add_pd(z, redondeo);
  const __m128i k = _mm_castpd_si128(kd);
#if defined(__SSE4_1__)
  // The nearest integer to z in one rounding, not by adding and taking off kRedondeo: the
  // same number (|z| < 2^51), sooner, as the exponential is in the chain of the minutes.
  const __m128d entero = _mm_round_pd(z, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
#else
  const __m128d entero = _mm_sub_pd(kd, redondeo);
#endif
  const __m128d r = _mm_sub_pd(z, entero);
  const auto k0 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(k));
  const auto k1 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(k, k)));
  const __m128i t =
      _mm_set_epi64x(static_cast<long long>(kDosElevado[k1 % 32]), static_cast<long long>(kDosElevado[k0 % 32]));
  const __m128d s = _mm_castsi128_pd(_mm_add_epi64(t, _mm_slli_epi64(k, 47)));
  const __m128d p = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(0x1.c6af84b912394p-5 / (32.0 * 32.0 * 32.0)), r),
                               _mm_set1_pd(0x1.ebfce50fac4f3p-3 / (32.0 * 32.0)));
  const __m128d r2 = _mm_mul_pd(r, r);
  const __m128d uno = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(0x1.62e42ff0c52d6p-1 / 32.0), r), _mm_set1_pd(1.0));
  return _mm_cvtpd_ps(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(p, r2), uno), s));
}
inline __m128 ExpF2(__m128d xd) { return ExpF2Desde(_mm_mul_pd(_mm_set1_pd(kInvLn2N), xd)); }
// The arguments as ExpF clamps them.
inline __m128 AcotaExp(__m128 x) { return _mm_min_ps(_mm_max_ps(x, _mm_set1_ps(-150.0f)), _mm_set1_ps(100.0f)); }
#endif

// ExpF of four lanes, two at a time.
inline V4 ExpF4(V4 x) {
#if defined(__SSE2__)
  const __m128 xs = AcotaExp(reinterpret_cast<__m128>(x));
  return reinterpret_cast<V4>(_mm_movelh_ps(ExpF2(_mm_cvtps_pd(xs)), ExpF2(_mm_cvtps_pd(_mm_movehl_ps(xs, xs)))));
#else
  return V4{ExpF(x[0]), ExpF(x[1]), ExpF(x[2]), ExpF(x[3])};
#endif
}

// The exponentials and their companions of a new set of coefficients, kept in the
// memory and handed to the step in registers.
struct Exponenciales {
  Capas ex, paso, media, pasoMedia;
};
inline Exponenciales CargaExponenciales(const MemoriaDeposito& mem) {
  return {CargaMemoria(mem.ex), CargaMemoria(mem.paso), CargaMemoria(mem.media), CargaMemoria(mem.pasoMedia)};
}
inline void GuardaExponenciales(const Capas& a, const Exponenciales& x, MemoriaDeposito& mem) {
  GuardaMemoria(a, mem.a);
  GuardaMemoria(x.ex, mem.ex);
  GuardaMemoria(x.paso, mem.paso);
  GuardaMemoria(x.media, mem.media);
  GuardaMemoria(x.pasoMedia, mem.pasoMedia);
}

// Each lane to its nearest integer, ties to even.
inline V4 RedondeaV4(V4 v) {
#if defined(__SSE4_1__)
  return reinterpret_cast<V4>(_mm_round_ps(reinterpret_cast<__m128>(v), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
#else
  return V4{std::nearbyint(v[0]), std::nearbyint(v[1]), std::nearbyint(v[2]), std::nearbyint(v[3])};
#endif
}

// Anchors 1/512 apart: within half of that of its anchor, e^d to second order leaves out
// less than 1.5e-10 of e^x, a fortieth of its rounding to float.
constexpr float kPasosAncla = 512.0f;
constexpr float kMitadAncla = 0.5f / kPasosAncla;

// The exponentials of a new set of coefficients from their anchors, new anchors (the grid
// points nearest) worked out in full only when some coefficient left its own.
[[gnu::always_inline]] inline Exponenciales Rellena(const Capas& a, float inversaMasaCp, MemoriaDeposito& mem) {
  const float k = -inversaMasaCp * kPasoDeposito;
  const Capas x = a * k;
  const Capas uno = {Todos(1.0f), 1.0f};
  Capas d = x - CargaMemoria(mem.xAncla);
  Capas ea;  // the anchors' exponentials, in registers when just worked out
  const V4 mitad = Todos(kMitadAncla);
  // A NaN anchor (none yet) is never near.
  if (Mascara((d.v < mitad) & (d.v > -mitad)) != 15 || !(d.q < kMitadAncla && d.q > -kMitadAncla)) [[unlikely]] {
    const Capas ancla = {RedondeaV4(x.v * kPasosAncla) * (1.0f / kPasosAncla),
                         std::nearbyint(x.q * kPasosAncla) * (1.0f / kPasosAncla)};
    ea = {ExpF4(ancla.v), ExpF(ancla.q)};
    GuardaMemoria(ancla, mem.xAncla);
    GuardaMemoria(ea, mem.exAncla);
    d = x - ancla;
  } else {
    ea = CargaMemoria(mem.exAncla);
  }
  const Capas e = ea * (uno + d * (uno + d * 0.5f));
  const Capas inversaA = {uno.v / a.v, 1.0f / a.q};
  const Capas media = {(e.v - uno.v) / x.v, (e.q - 1.0f) / x.q};
  return {e, (uno - e) * inversaA, media, (uno - media) * inversaA};
}

// The step for the circuits that carry something in it (`M`, bits of Circuito): a
// circuit without flow or heat adds exactly nothing, so its terms are left out.
template <unsigned M>
float Paso(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5], SalidaDeposito& s,
           MemoriaDeposito& mem, float caudalConsumo) {
  constexpr bool kRet = M & kRetorno, kSolD = M & kSolarDirecto, kGenD = M & kGenDirecto;
  constexpr bool kSolS = M & kSolarSerpentin, kGenS = M & kGenSerpentin, kApo = M & kApoyo;
  const float dt = kPasoDeposito;
  const float tl = e.TLocal;
  const CircuitoDeposito& gen = e.gen;
  const CircuitoDeposito& sol = e.solar;
  // a: what multiplies a layer's own temperature; c: b without the temperature terms.
  // Everything is added lane-wise in the order of the layers' sums, +0 where a term
  // does not reach a layer.
  Capas a = Carga(g.aBase);
  Capas c = Carga(g.uaCapa) * tl;
  // A flow into the layer `nodo` (1-5); a node out of range takes none.
  const auto entra = [&](int nodo, float caudal, float t) {
    const float mc = caudal * cp;
    const float mct = mc * t;
    const I4 aqui = kNumeros == nodo;
    a.v += Elige(aqui, Todos(mc));
    c.v += Elige(aqui, Todos(mct));
    if (nodo == 5) {
      a.q += mc;
      c.q += mct;
    }
  };
  if constexpr (kRet) entra(e.nodoRetorno, e.caudalRetorno, e.TRetorno);
  if constexpr (kSolD) entra(sol.nodo, sol.caudalDirecto, sol.T);
  if constexpr (kGenD) entra(gen.nodo, gen.caudalDirecto, gen.T);
  if constexpr (kApo) {
    c.v += Elige(kNumeros == e.nodoApoyo, Todos(e.QApoyo));
    if (e.nodoApoyo == 5) c.q += e.QApoyo;
  }
  const float mcConsumo = caudalConsumo * cp;
  a.q += mcConsumo;
  c.q += mcConsumo * e.TRed;

  Capas L = {V4{0.0f, g.K, g.K, g.K}, g.K};
  Capas R = {Todos(g.K), 0.0f};
  // A coil through layers 3-5: w = (1 - X) m c in each; the fluid reaches layer 4 at
  // X t + (1 - X) T3 and layer 5 at X^2 t + X (1 - X) T3 + (1 - X) T4.
  const auto serpentin = [&](const CircuitoDeposito& k) {
    const float w = (1.0f - k.X) * k.caudalSerpentin * k.cp;
    if (w == 0.0f) return;
    a.v += V4{0.0f, 0.0f, w, w};
    a.q += w;
    c.v += V4{0.0f, 0.0f, w * k.T, w * k.X * k.T};
    c.q += w * k.X * k.X * k.T;
    const float w3 = w * (1.0f - k.X);
    L.v += V4{0.0f, 0.0f, 0.0f, w3};
    L.q += w3;
    R.q += w3 * k.X;
  };
  if constexpr (kSolS) serpentin(sol);
  if constexpr (kGenS) serpentin(gen);
  // Net upward flow across the boundary below each of layers 1-4: it carries the
  // lower layer's water up, or (negative) the upper layer's down.
  constexpr bool kSoloConsumo = !kRet && !kSolD && !kGenD;
  if (kSoloConsumo && mcConsumo >= 0.0f) {
    // The draw alone, the same upward flow across every boundary: nothing goes down, and
    // the +0 the general form adds for it changes no coefficient. Shorter, as the draw
    // depends on the last minute's top layer.
    a.v += Todos(mcConsumo);
    R.v += Todos(mcConsumo);
  } else {
    V4 fc;
    if constexpr (kSoloConsumo) {
      fc = Todos(mcConsumo);
    } else {
      V4 f = Todos(caudalConsumo);
      if constexpr (kRet) f += Elige(kNumeros < e.nodoRetorno, Todos(e.caudalRetorno));
      if constexpr (kGenD) f -= Elige(kNumeros >= gen.nodo, Todos(gen.caudalDirecto));
      if constexpr (kSolD) f -= Elige(kNumeros >= sol.nodo, Todos(sol.caudalDirecto));
      fc = f * cp;
    }
    const V4 cero = {};
    const V4 sube = Elige(fc > cero, fc);
    const V4 baja = Elige(fc < cero, cero - fc);
    const V4 bajaDebajo = Arriba(baja);  // into the layer below each boundary
    a.v = a.v + bajaDebajo + sube;
    a.q += baja[3];
    R.v += sube;
    L.v += bajaDebajo;
    L.q += baja[3];
  }

  // Predictor from the start temperatures, corrector with the predicted ones; each
  // layer follows dT/dt = A T + B with A = -a / (m cp) and B = b / (m cp), so
  // T(dt) = T0 e^(A dt) + (b / a)(1 - e^(A dt)) and its mean over the step uses
  // (e^(A dt) - 1) / (A dt). None of that depends on the temperatures: it is worked out
  // once per set of coefficients, and most minutes reuse the last one.
  Exponenciales xp;
  if (Mascara(a.v != CargaAlineada(mem.a)) != 0 || a.q != mem.a[4]) {
    xp = Rellena(a, g.inversaMasaCp, mem);
    GuardaExponenciales(a, xp, mem);
  } else {
    xp = CargaExponenciales(mem);
  }
  const Capas ex = xp.ex, paso = xp.paso;
  const Capas t0 = Carga(T0);
  constexpr bool kSerp = kSolS || kGenS;
  // The lower neighbours by shuffles, not a load from T0 + 1: that load would straddle the
  // two stores that wrote the layers the minute before and wait for them to retire.
  Capas n = SumaVecinos<kSerp>(L, R, t0.v, Abajo(t0), t0.v[2], t0.v[3]);
  const Capas cc = 2.0f * c + n;  // b at the start plus the constant part of b at the end
  const Capas Tp = t0 * ex + (c + n) * paso;
  n = SumaVecinos<kSerp>(L, R, Tp.v, Abajo(Tp), Tp.v[2], Tp.v[3]);
  // b = (cc + n) / 2, its halving moved onto the factors it multiplies: halving is exact, so
  // the products are the same to the bit, and the chain is one product shorter.
  const Capas b2 = cc + n;
  Capas fin = t0 * ex + b2 * (paso * 0.5f);
  const Capas Tm = t0 * xp.media + b2 * (xp.pasoMedia * 0.5f);
  // Mixing changes nothing unless some layer is colder than the one below.
  if (Mascara(fin.v < Abajo(fin)) != 0) fin = Estratifica(fin);

  const float cpdt = cp * dt;
  float eGenDirecto = 0.0f, eSolarDirecto = 0.0f, eRetorno = 0.0f, eSerpGen = 0.0f, eSerpSolar = 0.0f;
  const float tm0 = Tm.v[0], tm1 = Tm.v[1], tm2 = Tm.v[2], tm3 = Tm.v[3], tm4 = Tm.q;
  if constexpr (kGenD) eGenDirecto = (gen.T - tm4) * gen.caudalDirecto * cpdt;
  if constexpr (kSolD) eSolarDirecto = (sol.T - tm4) * sol.caudalDirecto * cpdt;
  const float eConsumo = (e.TRed - tm0) * caudalConsumo * cpdt;
  if constexpr (kRet) eRetorno = (e.TRetorno - tm0) * e.caudalRetorno * cpdt;
  if constexpr (kGenS)
    eSerpGen = (gen.T - SalidaSerpentin(gen.X, gen.T, tm2, tm3, tm4)) * gen.caudalSerpentin * gen.cp * dt;
  if constexpr (kSolS)
    eSerpSolar = (sol.T - SalidaSerpentin(sol.X, sol.T, tm2, tm3, tm4)) * sol.caudalSerpentin * sol.cp * dt;
  // Summed as a tree, not as a chain: the balance below waits for it.
  const float eLocal = g.dtU * (((tl - tm0) + (tl - tm4)) * (g.areaLateral + g.areaExtremo) +
                                (((tl - tm1) + (tl - tm2)) + (tl - tm3)) * g.areaLateral);
  const float eApoyo = kApo ? e.QApoyo * dt : 0.0f;

  // The stored energy must change by the heats of the step: the integration's imbalance is
  // taken off the layers in proportion to how far each moved (evenly when none did). Where
  // every layer moves one way that is each change scaled by suma / dU; where they move both
  // ways (mixing, a coil below and a draw above) their changes cancel in dU, and a scaling
  // by it would blow the imbalance and its rounding up by as much.
  const Capas cambio = fin - t0;
  const I4 sinSigno = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
  const Capas peso{reinterpret_cast<V4>(reinterpret_cast<I4>(cambio.v) & sinSigno), std::fabs(cambio.q)};
  const float dU = ((cambio.v[0] + cambio.v[1]) + cambio.v[2] + cambio.v[3] + cambio.q) * g.masaCp;
  const float total = (peso.v[0] + peso.v[1]) + peso.v[2] + peso.v[3] + peso.q;
  // The heats in a fixed order, the losses (ready last) last; one that is nothing by its
  // circuit adds nothing.
  float suma = eConsumo;
  if constexpr (kGenD) suma += eGenDirecto;
  if constexpr (kSolD) suma += eSolarDirecto;
  if constexpr (kRet) suma += eRetorno;
  if constexpr (kGenS) suma += eSerpGen;
  if constexpr (kSolS) suma += eSerpSolar;
  if constexpr (kApo) suma += eApoyo;
  suma += eLocal;
  const float d = dU - suma;
  if (total > 0.0f) [[likely]]
    fin = fin - peso * (d / (total * g.masaCp));
  else if (d != 0.0f)
    fin = fin - Capas{Todos(1.0f), 1.0f} * (d / (5.0f * g.masaCp));
  Guarda(fin, s.T);
  s.EGenDirecto = eGenDirecto;
  s.ESolarDirecto = eSolarDirecto;
  s.EConsumo = eConsumo;
  s.ERetorno = eRetorno;
  s.ESerpGen = eSerpGen;
  s.ESerpSolar = eSerpSolar;
  s.ELocal = eLocal;
  s.EApoyo = eApoyo;
  s.TSalidaSerpGen = SalidaSerpentin(gen.X, gen.T, fin.v[2], fin.v[3], fin.q);
  s.TSalidaSerpSolar = SalidaSerpentin(sol.X, sol.T, fin.v[2], fin.v[3], fin.q);
  return fin.v[0];
}

template <unsigned... M>
constexpr std::array<FuncionPaso, sizeof...(M)> TablaPasos(std::integer_sequence<unsigned, M...>) {
  return {&Paso<M>...};
}

}  // namespace

namespace deposito {

const std::array<FuncionPaso, kCircuitos> kPasos = TablaPasos(std::make_integer_sequence<unsigned, kCircuitos>{});

// A step with nothing to reuse, apart: its memory would cost every step a stack frame.
float PasoSinMemoria(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5],
                     SalidaDeposito& s) {
  MemoriaDeposito propia;
  return SimulaDepositoACS(g, cp, e, T0, s, &propia);
}

float PasoPartido(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5], SalidaDeposito& s,
                  MemoriaDeposito* memoria, int n) {
  n = std::clamp(n, 1, 4096);
  const float f = 1.0f / static_cast<float>(n);
  GeometriaDeposito gp = g;
  gp.UA *= f;
  gp.U *= f;
  gp.K *= f;
  gp.uaLateral *= f;
  gp.uaExtremo *= f;
  gp.dtU *= f;
  for (int i = 0; i < 5; ++i) {
    gp.aBase[i] *= f;
    gp.uaCapa[i] *= f;
  }
  EntradaDeposito ep = e;
  ep.QApoyo *= f;
  ep.caudalConsumo *= f;
  ep.caudalRetorno *= f;
  // A coil keeps its factor: its exchange per part is that of its flow over the part.
  for (CircuitoDeposito* k : {&ep.gen, &ep.solar}) {
    k->caudalDirecto *= f;
    k->caudalSerpentin *= f;
  }
  SalidaDeposito total;
  float T[5];
  std::copy(T0, T0 + 5, T);
  for (int k = 0; k < n; ++k) {
    SalidaDeposito p;
    if (memoria)
      kPasos[Circuitos(ep)](gp, cp, ep, T, p, *memoria, ep.caudalConsumo);
    else
      PasoSinMemoria(gp, cp, ep, T, p);
    std::copy(p.T, p.T + 5, T);
    total.EGenDirecto += p.EGenDirecto;
    total.ESolarDirecto += p.ESolarDirecto;
    total.EConsumo += p.EConsumo;
    total.ERetorno += p.ERetorno;
    total.ESerpGen += p.ESerpGen;
    total.ESerpSolar += p.ESerpSolar;
    total.ELocal += p.ELocal;
    total.EApoyo += p.EApoyo;
    total.TSalidaSerpGen = p.TSalidaSerpGen;
    total.TSalidaSerpSolar = p.TSalidaSerpSolar;
  }
  std::copy(T, T + 5, total.T);
  s = total;
  return s.T[0];
}

}  // namespace deposito

}  // namespace engine::equipos
