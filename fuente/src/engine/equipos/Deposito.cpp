#include "engine/equipos/Deposito.h"

#include <cmath>

namespace engine::equipos {

namespace {

constexpr float kDensidad = 983.0f;
constexpr float kConductividad = 0.66f;
constexpr float kCoefSerpentin = 200.0f;
constexpr float kDosPi = 6.2832f;
constexpr float kPi = 3.1416f;

// Layers back in order (top warmest) at the limit of mixing the colder of each
// inverted adjacent pair with the layer below until none is left: every run of
// inverted layers ends at its mean. Equal masses, so means are plain averages.
void Estratifica(float T[5]) {
  if (T[0] >= T[1] && T[1] >= T[2] && T[2] >= T[3] && T[3] >= T[4]) return;
  static constexpr float kInversa[6] = {0.0f, 1.0f, 0.5f, 1.0f / 3.0f, 0.25f, 0.2f};
  float suma[5];
  int n[5];
  int bloques = 0;
  for (int i = 0; i < 5; ++i) {
    float s = T[i];
    int k = 1;
    // The block above is colder on average than this one: they mix.
    while (bloques > 0 && suma[bloques - 1] * kInversa[n[bloques - 1]] < s * kInversa[k]) {
      --bloques;
      s += suma[bloques];
      k += n[bloques];
    }
    suma[bloques] = s;
    n[bloques] = k;
    ++bloques;
  }
  int i = 5;
  while (bloques > 0) {
    --bloques;
    const float media = suma[bloques] * kInversa[n[bloques]];
    for (int k = 0; k < n[bloques]; ++k) T[--i] = media;
  }
}

// Temperature-dependent part of b (conduction, transport between layers, coils), a
// linear form in the layers: n[i] = L[i] T[i-1] + R[i] T[i+1], and the coils' share of
// layer 3 in layer 5 (Q5 T[2]). Worked out once per step, evaluated twice.
struct Vecinos {
  float L[5];  // L[0] unused
  float R[5];  // R[4] unused
  float Q5;
};

inline void SumaVecinos(const Vecinos& v, const float T[5], float n[5]) {
  n[0] = v.R[0] * T[1];
  n[1] = v.L[1] * T[0] + v.R[1] * T[2];
  n[2] = v.L[2] * T[1] + v.R[2] * T[3];
  n[3] = v.L[3] * T[2] + v.R[3] * T[4];
  n[4] = v.L[4] * T[3] + v.Q5 * T[2];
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
  return g;
}

float FactorSerpentin(float area, float caudal, float cpFluido) {
  if (!(area > 0.0f) || !(caudal > 0.0f) || !(cpFluido > 0.0f)) return 1.0f;
  return std::exp(-kCoefSerpentin * area / (3.0f * caudal * cpFluido));
}

void SimulaDepositoACS(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5],
                       SalidaDeposito& s, MemoriaDeposito* memoria) {
  if (!memoria) {
    MemoriaDeposito propia;
    SimulaDepositoACS(g, cp, e, T0, s, &propia);
    return;
  }
  const float dt = kPasoDeposito;
  const float tl = e.TLocal;
  const CircuitoDeposito& gen = e.gen;
  const CircuitoDeposito& sol = e.solar;
  // a: what multiplies a layer's own temperature; c: b without the temperature terms.
  float a[5] = {g.uaExtremo + g.K, g.uaLateral + 2.0f * g.K, g.uaLateral + 2.0f * g.K, g.uaLateral + 2.0f * g.K,
                g.uaExtremo + g.K};
  float c[5] = {g.uaExtremo * tl, g.uaLateral * tl, g.uaLateral * tl, g.uaLateral * tl, g.uaExtremo * tl};
  const auto entra = [&](int nodo, float caudal, float t) {
    if (nodo >= 1 && nodo <= 5 && caudal != 0.0f) {
      const float mc = caudal * cp;
      a[nodo - 1] += mc;
      c[nodo - 1] += mc * t;
    }
  };
  entra(e.nodoRetorno, e.caudalRetorno, e.TRetorno);
  entra(sol.nodo, sol.caudalDirecto, sol.T);
  entra(gen.nodo, gen.caudalDirecto, gen.T);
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
  v.Q5 = 0.0f;
  // A coil through layers 3-5: w = (1 - X) m c in each; the fluid reaches layer 4 at
  // X t + (1 - X) T3 and layer 5 at X^2 t + X (1 - X) T3 + (1 - X) T4.
  const auto serpentin = [&](const CircuitoDeposito& k) {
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
    v.Q5 += w3 * k.X;
  };
  serpentin(sol);
  serpentin(gen);
  // Net upward flow across the boundary below layer j + 1: it carries the lower layer's
  // water up, or (negative) the upper layer's down.
  for (int j = 0; j < 4; ++j) {
    const int capa = j + 1;
    float f = e.caudalConsumo;
    if (capa < e.nodoRetorno) f += e.caudalRetorno;
    if (capa >= gen.nodo) f -= gen.caudalDirecto;
    if (capa >= sol.nodo) f -= sol.caudalDirecto;
    const float fc = f * cp;
    if (fc > 0.0f) {
      a[j] += fc;
      v.R[j] += fc;
    } else if (fc < 0.0f) {
      a[j + 1] -= fc;
      v.L[j + 1] -= fc;
    }
  }

  // Predictor from the start temperatures, corrector with the predicted ones; each
  // layer follows dT/dt = A T + B with A = -a / (m cp) and B = b / (m cp), so
  // T(dt) = T0 e^(A dt) + (b / a)(1 - e^(A dt)) and its mean over the step uses
  // (e^(A dt) - 1) / (A dt). None of that depends on the temperatures: it is worked out
  // once per set of coefficients, and most minutes reuse the last one.
  MemoriaDeposito& mem = *memoria;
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
  float t0[5], n[5], Tp[5], Tm[5], cc[5], T[5];
  for (int i = 0; i < 5; ++i) t0[i] = T0[i];
  SumaVecinos(v, t0, n);
  for (int i = 0; i < 5; ++i) {
    cc[i] = 2.0f * c[i] + n[i];  // b at the start plus the constant part of b at the end
    Tp[i] = t0[i] * mem.ex[i] + (c[i] + n[i]) * mem.paso[i];
  }
  SumaVecinos(v, Tp, n);
  for (int i = 0; i < 5; ++i) {
    const float b = (cc[i] + n[i]) * 0.5f;
    T[i] = t0[i] * mem.ex[i] + b * mem.paso[i];
    Tm[i] = t0[i] * mem.media[i] + b * mem.pasoMedia[i];
  }
  Estratifica(T);

  const float salidaGenMedia = SalidaSerpentin(gen.X, gen.T, Tm[2], Tm[3], Tm[4]);
  const float salidaSolMedia = SalidaSerpentin(sol.X, sol.T, Tm[2], Tm[3], Tm[4]);
  const float cpdt = cp * dt;
  const float eGenDirecto = (gen.T - Tm[4]) * gen.caudalDirecto * cpdt;
  const float eSolarDirecto = (sol.T - Tm[4]) * sol.caudalDirecto * cpdt;
  const float eConsumo = (e.TRed - Tm[0]) * e.caudalConsumo * cpdt;
  const float eRetorno = (e.TRetorno - Tm[0]) * e.caudalRetorno * cpdt;
  const float eSerpGen = (gen.T - salidaGenMedia) * gen.caudalSerpentin * gen.cp * dt;
  const float eSerpSolar = (sol.T - salidaSolMedia) * sol.caudalSerpentin * sol.cp * dt;
  const float eLocal =
      dt * g.U *
      ((tl - Tm[0]) * (g.areaLateral + g.areaExtremo) + (tl - Tm[1] + tl - Tm[2] + tl - Tm[3]) * g.areaLateral +
       (tl - Tm[4]) * (g.areaLateral + g.areaExtremo));
  const float eApoyo = e.QApoyo * dt;

  // The stored energy must change by the heats of the step: a small imbalance
  // of the integration is spread over the layers in proportion to their change.
  const float dU = ((T[0] - t0[0]) + (T[1] - t0[1]) + (T[2] - t0[2]) + (T[3] - t0[3]) + (T[4] - t0[4])) * g.masaCp;
  if (dU != 0.0f) {
    const float suma = eGenDirecto + eSolarDirecto + eConsumo + eRetorno + eSerpGen + eSerpSolar + eLocal + eApoyo;
    const float r = (dU - suma) / dU;
    if (r > -0.5f && r < 0.5f)
      for (int i = 0; i < 5; ++i) T[i] -= (T[i] - t0[i]) * r;
  }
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

void IntercambiadorTemperaturas(float m1, float cp1, float t1, float& t1s, float eps, float m2, float cp2, float t2,
                                float& t2s) {
  if (m1 > 0.0f && m2 > 0.0f) {
    const float c1 = m1 * cp1;
    const float c2 = m2 * cp2;
    const float cmin = c2 < c1 ? c2 : c1;
    const float q = eps * cmin;
    t1s = ((c1 - q) * t1 + q * t2) / c1;
    t2s = ((c2 - q) * t2 + q * t1) / c2;
  } else {
    t1s = t1;
    t2s = t2;
  }
}

}  // namespace engine::equipos
