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
  float suma[5];
  int n[5];
  int bloques = 0;
  for (int i = 0; i < 5; ++i) {
    suma[bloques] = T[i];
    n[bloques] = 1;
    ++bloques;
    while (bloques > 1 && suma[bloques - 2] * static_cast<float>(n[bloques - 1]) <
                              suma[bloques - 1] * static_cast<float>(n[bloques - 2])) {
      suma[bloques - 2] += suma[bloques - 1];
      n[bloques - 2] += n[bloques - 1];
      --bloques;
    }
  }
  int i = 0;
  for (int b = 0; b < bloques; ++b) {
    const float media = suma[b] / static_cast<float>(n[b]);
    for (int k = 0; k < n[b]; ++k) T[i++] = media;
  }
}

// Temperature-dependent part of b (conduction, transport between layers, coils).
struct Vecinos {
  float K;
  float F[4];            // upward flow across the boundary below layer i (kg/s x cp), + up, - down
  float wSolar, XSolar;  // coil: (1 - X) m c and X
  float wGen, XGen;
};

inline void SumaVecinos(const Vecinos& v, const float T[5], float n[5]) {
  n[0] = v.K * T[1];
  n[1] = v.K * (T[0] + T[2]);
  n[2] = v.K * (T[1] + T[3]);
  n[3] = v.K * (T[2] + T[4]);
  n[4] = v.K * T[3];
  for (int j = 0; j < 4; ++j) {
    const float f = v.F[j];
    if (f > 0.0f)
      n[j] += f * T[j + 1];
    else if (f < 0.0f)
      n[j + 1] -= f * T[j];
  }
  if (v.wSolar != 0.0f) {
    const float c3 = v.wSolar * (1.0f - v.XSolar);
    n[3] += c3 * T[2];
    n[4] += c3 * (v.XSolar * T[2] + T[3]);
  }
  if (v.wGen != 0.0f) {
    const float g3 = v.wGen * (1.0f - v.XGen);
    n[3] += g3 * T[2];
    n[4] += g3 * (v.XGen * T[2] + T[3]);
  }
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
  const float dt = kPasoDeposito;
  float a[5];
  float c[5];  // b without the temperature-dependent terms
  const float ua[5] = {g.uaExtremo, g.uaLateral, g.uaLateral, g.uaLateral, g.uaExtremo};
  for (int i = 0; i < 5; ++i) {
    a[i] = ua[i];
    c[i] = ua[i] * e.TLocal;
  }
  const auto entra = [&](int nodo, float caudal, float t) {
    if (nodo >= 1 && nodo <= 5 && caudal != 0.0f) {
      a[nodo - 1] += caudal * cp;
      c[nodo - 1] += caudal * cp * t;
    }
  };
  entra(e.nodoRetorno, e.caudalRetorno, e.TRetorno);
  entra(e.solar.nodo, e.solar.caudalDirecto, e.solar.T);
  entra(e.gen.nodo, e.gen.caudalDirecto, e.gen.T);
  if (e.nodoApoyo >= 1 && e.nodoApoyo <= 5) c[e.nodoApoyo - 1] += e.QApoyo;
  a[0] += g.K;
  a[1] += 2.0f * g.K;
  a[2] += 2.0f * g.K;
  a[3] += 2.0f * g.K;
  a[4] += g.K;
  a[4] += e.caudalConsumo * cp;
  c[4] += e.caudalConsumo * cp * e.TRed;

  Vecinos v;
  v.K = g.K;
  v.wSolar = (1.0f - e.solar.X) * e.solar.caudalSerpentin * e.solar.cp;
  v.XSolar = e.solar.X;
  v.wGen = (1.0f - e.gen.X) * e.gen.caudalSerpentin * e.gen.cp;
  v.XGen = e.gen.X;
  const auto serpentin = [&](float w, float X, float t) {
    if (w == 0.0f) return;
    a[2] += w;
    a[3] += w;
    a[4] += w;
    c[2] += w * t;
    c[3] += w * X * t;
    c[4] += w * X * X * t;
  };
  serpentin(v.wSolar, v.XSolar, e.solar.T);
  serpentin(v.wGen, v.XGen, e.gen.T);
  for (int j = 0; j < 4; ++j) {
    const int capa = j + 1;  // boundary below layer `capa`
    float f = e.caudalConsumo;
    if (capa < e.nodoRetorno) f += e.caudalRetorno;
    if (capa >= e.gen.nodo) f -= e.gen.caudalDirecto;
    if (capa >= e.solar.nodo) f -= e.solar.caudalDirecto;
    v.F[j] = f * cp;
    if (f > 0.0f)
      a[j] += f * cp;
    else if (f < 0.0f)
      a[j + 1] -= f * cp;
  }

  // Predictor from the start temperatures, corrector with the predicted ones.
  // With A = -a / (m cp) and B = b / (m cp): B / A = -b / a, and the mean over
  // the step needs (e^(A dt) - 1) / (A dt); none of it depends on the
  // temperatures, so it is worked out once per set of coefficients.
  MemoriaDeposito local;
  MemoriaDeposito& mem = memoria ? *memoria : local;
  if (a[0] != mem.a[0] || a[1] != mem.a[1] || a[2] != mem.a[2] || a[3] != mem.a[3] || a[4] != mem.a[4]) {
    for (int i = 0; i < 5; ++i) {
      mem.a[i] = a[i];
      const float A = -a[i] * g.inversaMasaCp;
      mem.ex[i] = std::exp(A * dt);
      mem.inversaA[i] = 1.0f / a[i];
      mem.media[i] = (mem.ex[i] - 1.0f) * (-g.masaCp * mem.inversaA[i] / dt);
    }
  }
  float n[5], Tp[5], Tm[5];
  float b0[5];
  SumaVecinos(v, T0, n);
  for (int i = 0; i < 5; ++i) {
    b0[i] = c[i] + n[i];
    const float ba = -b0[i] * mem.inversaA[i];
    Tp[i] = (ba + T0[i]) * mem.ex[i] - ba;
  }
  SumaVecinos(v, Tp, n);
  for (int i = 0; i < 5; ++i) {
    const float ba = -(b0[i] + c[i] + n[i]) * 0.5f * mem.inversaA[i];
    s.T[i] = (ba + T0[i]) * mem.ex[i] - ba;
    Tm[i] = (ba + T0[i]) * mem.media[i] - ba;
  }
  Estratifica(s.T);

  const float salidaGenMedia = SalidaSerpentin(e.gen.X, e.gen.T, Tm[2], Tm[3], Tm[4]);
  const float salidaSolMedia = SalidaSerpentin(e.solar.X, e.solar.T, Tm[2], Tm[3], Tm[4]);
  s.EGenDirecto = (e.gen.T - Tm[4]) * e.gen.caudalDirecto * cp * dt;
  s.ESolarDirecto = (e.solar.T - Tm[4]) * e.solar.caudalDirecto * cp * dt;
  s.EConsumo = (e.TRed - Tm[0]) * e.caudalConsumo * cp * dt;
  s.ERetorno = (e.TRetorno - Tm[0]) * e.caudalRetorno * cp * dt;
  s.ESerpGen = (e.gen.T - salidaGenMedia) * e.gen.caudalSerpentin * e.gen.cp * dt;
  s.ESerpSolar = (e.solar.T - salidaSolMedia) * e.solar.caudalSerpentin * e.solar.cp * dt;
  const float tl = e.TLocal;
  s.ELocal = dt * g.U *
             ((tl - Tm[0]) * (g.areaLateral + g.areaExtremo) + (tl - Tm[1] + tl - Tm[2] + tl - Tm[3]) * g.areaLateral +
              (tl - Tm[4]) * (g.areaLateral + g.areaExtremo));
  s.EApoyo = e.QApoyo * dt;

  // The stored energy must change by the heats of the step: a small imbalance
  // of the integration is spread over the layers in proportion to their change.
  float dU = 0.0f;
  for (int i = 0; i < 5; ++i) dU += (s.T[i] - T0[i]) * g.masaCp;
  if (dU != 0.0f) {
    const float suma =
        s.EGenDirecto + s.ESolarDirecto + s.EConsumo + s.ERetorno + s.ESerpGen + s.ESerpSolar + s.ELocal + s.EApoyo;
    const float r = (dU - suma) / dU;
    if (r > -0.5f && r < 0.5f)
      for (int i = 0; i < 5; ++i) s.T[i] -= (s.T[i] - T0[i]) * r;
  }
  s.TSalidaSerpGen = SalidaSerpentin(e.gen.X, e.gen.T, s.T[2], s.T[3], s.T[4]);
  s.TSalidaSerpSolar = SalidaSerpentin(e.solar.X, e.solar.T, s.T[2], s.T[3], s.T[4]);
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
