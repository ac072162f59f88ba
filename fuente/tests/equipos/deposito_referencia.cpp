// The tank's vectorised step against a plain one written from its physics: each layer
// follows dT/dt = (b - a T) / (m cp), integrated over the minute by a predictor and a
// corrector of b, then mixed where a layer is colder than the one below, and its stored
// energy matched to the heats of the step.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/equipos/Deposito.h"

using namespace engine::equipos;

namespace {

using Capas = std::array<double, 5>;  // 0 top .. 4 bottom

// One layer's balance: a multiplies its own temperature, c is the part of b that
// depends on no temperature, arriba and abajo multiply its neighbours' (and, for the
// bottom layer, capa3 the third layer's, which a coil's fluid carries down).
struct Coeficientes {
  Capas a{}, c{}, arriba{}, abajo{};
  double capa3 = 0;
};

double SalidaSerpentin(double X, double t, double t3, double t4, double t5) {
  return X * X * X * t + (1 - X) * X * X * t3 + (1 - X) * X * t4 + (1 - X) * t5;
}

Coeficientes CoeficientesDe(const GeometriaDeposito& g, double cp, const EntradaDeposito& e) {
  Coeficientes k;
  for (int i = 0; i < 5; ++i) {
    const bool extremo = i == 0 || i == 4;
    const double ua = extremo ? g.uaExtremo : g.uaLateral;
    k.a[i] = ua;
    k.c[i] = ua * e.TLocal;
    // Conduction to each neighbour.
    if (i > 0) k.a[i] += g.K, k.arriba[i] += g.K;
    if (i < 4) k.a[i] += g.K, k.abajo[i] += g.K;
  }
  // Water entering a layer at its own temperature; a node out of 1..5 takes none.
  const auto entra = [&](int nodo, double caudal, double t) {
    if (nodo < 1 || nodo > 5) return;
    k.a[nodo - 1] += caudal * cp;
    k.c[nodo - 1] += caudal * cp * t;
  };
  entra(e.nodoRetorno, e.caudalRetorno, e.TRetorno);
  entra(e.solar.nodo, e.solar.caudalDirecto, e.solar.T);
  entra(e.gen.nodo, e.gen.caudalDirecto, e.gen.T);
  entra(5, e.caudalConsumo, e.TRed);  // the mains water
  if (e.nodoApoyo >= 1 && e.nodoApoyo <= 5) k.c[e.nodoApoyo - 1] += e.QApoyo;
  // A coil through layers 3-5: each takes (1 - X) m cp of the difference between the
  // fluid, as it reaches the layer, and the layer.
  for (const CircuitoDeposito* s : {&e.solar, &e.gen}) {
    const double X = s->X, w = (1 - X) * s->caudalSerpentin * s->cp;
    if (w == 0) continue;
    k.a[2] += w, k.a[3] += w, k.a[4] += w;
    k.c[2] += w * s->T;
    k.c[3] += w * X * s->T, k.arriba[3] += w * (1 - X);
    k.c[4] += w * X * X * s->T, k.capa3 += w * X * (1 - X), k.arriba[4] += w * (1 - X);
  }
  // Across the boundary below each of layers 1-4: the draw and the return loop go up to
  // the top, a direct inflow goes down to the bottom. Each layer takes the water coming
  // in at its neighbour's temperature.
  for (int j = 0; j < 4; ++j) {
    const int capa = j + 1;
    double f = e.caudalConsumo;
    if (capa < e.nodoRetorno) f += e.caudalRetorno;
    if (capa >= e.gen.nodo) f -= e.gen.caudalDirecto;
    if (capa >= e.solar.nodo) f -= e.solar.caudalDirecto;
    const double fc = f * cp;
    if (fc > 0) k.a[j] += fc, k.abajo[j] += fc;
    if (fc < 0) k.a[j + 1] -= fc, k.arriba[j + 1] -= fc;
  }
  return k;
}

Capas B(const Coeficientes& k, const Capas& t) {
  Capas b;
  for (int i = 0; i < 5; ++i)
    b[i] = k.c[i] + (i > 0 ? k.arriba[i] * t[i - 1] : 0) + (i < 4 ? k.abajo[i] * t[i + 1] : 0);
  b[4] += k.capa3 * t[2];
  return b;
}

// Adjacent layers out of order become their mean, until none is (equal masses).
void Mezcla(Capas& t) {
  std::vector<std::pair<double, int>> bloques;  // sum, layers
  for (const double x : t) {
    bloques.push_back({x, 1});
    while (bloques.size() > 1) {
      const auto& [sb, nb] = bloques.back();
      const auto& [sa, na] = bloques[bloques.size() - 2];
      if (!(sa / na < sb / nb)) break;
      const std::pair<double, int> junto{sa + sb, na + nb};
      bloques.pop_back();
      bloques.back() = junto;
    }
  }
  int i = 0;
  for (const auto& [s, n] : bloques)
    for (int j = 0; j < n; ++j) t[static_cast<std::size_t>(i++)] = s / n;
}

struct Referencia {
  Capas T{};
  double EGenDirecto = 0, ESolarDirecto = 0, EConsumo = 0, ERetorno = 0, ESerpGen = 0, ESerpSolar = 0, ELocal = 0,
         EApoyo = 0, TSalidaSerpGen = 0, TSalidaSerpSolar = 0;
};

Referencia PasoEscalar(const GeometriaDeposito& g, double cp, const EntradaDeposito& e, const Capas& t0) {
  const double dt = kPasoDeposito, mcp = g.masaCp;
  const Coeficientes k = CoeficientesDe(g, cp, e);
  // T(dt) = T0 e^(A dt) + (b / a)(1 - e^(A dt)) with A = -a / (m cp); its mean over the step
  // T0 M + (b / a)(1 - M) with M = (e^(A dt) - 1) / (A dt).
  Capas ex, media;
  for (int i = 0; i < 5; ++i) {
    const double x = -k.a[i] * dt / mcp;
    ex[i] = std::exp(x);
    media[i] = (ex[i] - 1) / x;
  }
  const auto avanza = [&](const Capas& b, const Capas& f) {
    Capas t;
    for (int i = 0; i < 5; ++i) t[i] = t0[i] * f[i] + b[i] / k.a[i] * (1 - f[i]);
    return t;
  };
  const Capas b0 = B(k, t0);
  const Capas bp = B(k, avanza(b0, ex));
  Capas b;
  for (int i = 0; i < 5; ++i) b[i] = (b0[i] + bp[i]) / 2;
  Capas fin = avanza(b, ex);
  const Capas tm = avanza(b, media);
  Mezcla(fin);

  Referencia r;
  r.EGenDirecto = (e.gen.T - tm[4]) * e.gen.caudalDirecto * cp * dt;
  r.ESolarDirecto = (e.solar.T - tm[4]) * e.solar.caudalDirecto * cp * dt;
  r.EConsumo = (e.TRed - tm[0]) * e.caudalConsumo * cp * dt;
  r.ERetorno = (e.TRetorno - tm[0]) * e.caudalRetorno * cp * dt;
  const auto serpentin = [&](const CircuitoDeposito& s) {
    return (s.T - SalidaSerpentin(s.X, s.T, tm[2], tm[3], tm[4])) * s.caudalSerpentin * s.cp * dt;
  };
  r.ESerpGen = serpentin(e.gen);
  r.ESerpSolar = serpentin(e.solar);
  for (int i = 0; i < 5; ++i)
    r.ELocal += (e.TLocal - tm[i]) * g.U * (i == 0 || i == 4 ? g.areaLateral + g.areaExtremo : g.areaLateral) * dt;
  r.EApoyo = e.QApoyo * dt;
  const double suma =
      r.EGenDirecto + r.ESolarDirecto + r.EConsumo + r.ERetorno + r.ESerpGen + r.ESerpSolar + r.ELocal + r.EApoyo;
  double dU = 0;
  for (int i = 0; i < 5; ++i) dU += (fin[i] - t0[i]) * mcp;
  // The integration's imbalance taken off the layers by how far each moved (evenly when
  // none did).
  double total = 0;
  for (int i = 0; i < 5; ++i) total += std::fabs(fin[i] - t0[i]);
  for (int i = 0; i < 5; ++i) fin[i] -= (total > 0 ? std::fabs(fin[i] - t0[i]) / total : 0.2) * (dU - suma) / mcp;
  r.T = fin;
  const auto salida = [&](const CircuitoDeposito& s) {
    return s.X == 1.0f ? s.T : SalidaSerpentin(s.X, s.T, fin[2], fin[3], fin[4]);
  };
  r.TSalidaSerpGen = salida(e.gen);
  r.TSalidaSerpSolar = salida(e.solar);
  return r;
}

struct Sorteo {
  std::mt19937 gen{20261219};
  double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }
  bool Moneda() { return U(0, 1) < 0.5; }
  int Nodo() { return std::uniform_int_distribution<int>(1, 5)(gen); }
  float F(double a, double b) { return static_cast<float>(U(a, b)); }
};

void SorteaCircuito(Sorteo& s, CircuitoDeposito& c) {
  if (s.Moneda()) {
    c.caudalDirecto = s.F(0.001, 0.05);
    c.nodo = s.Nodo();
  }
  if (s.Moneda()) {
    c.caudalSerpentin = s.F(0.01, 0.3);
    c.cp = s.F(3600, kCpAgua);
    c.X = FactorSerpentin(s.F(0.3, 3), c.caudalSerpentin, c.cp);
  }
  c.T = s.F(15, 95);
}

// A tank, its start and a minute's flows and heats, each circuit on or off at random,
// within what one step stands for (no layer's water moved more than once).
struct Prueba {
  GeometriaDeposito g;
  EntradaDeposito e;
  std::array<float, 5> t0;
};
Prueba Sortea(Sorteo& s) {
  for (;;) {
    Prueba p;
    // One draw after another: the order of a call's arguments is the compiler's.
    const float volumen = s.F(80, 1500), ua = s.F(0, 6), relacionHD = s.F(1, 3);
    p.g = CalculaGeometriaDeposito(volumen, ua, relacionHD, kCpAgua);
    for (float& t : p.t0) t = s.F(10, 80);
    // Mostly stratified, sometimes not, so that the mixing runs too.
    if (s.U(0, 1) < 0.7) std::sort(p.t0.begin(), p.t0.end(), std::greater<>());
    EntradaDeposito& e = p.e;
    e.TLocal = s.F(5, 30);
    if (s.Moneda()) e.caudalConsumo = s.F(0.001, 0.1);
    e.TRed = s.F(5, 20);
    if (s.Moneda()) {
      e.caudalRetorno = s.F(0.001, 0.05);
      e.nodoRetorno = s.Nodo();
    }
    e.TRetorno = s.F(30, 60);
    if (s.Moneda()) {
      e.QApoyo = s.F(100, 4000);
      e.nodoApoyo = s.Nodo();
    }
    SorteaCircuito(s, e.solar);
    SorteaCircuito(s, e.gen);
    if (deposito::MasaMovida(e, kCpAgua) <= p.g.masa) return p;
  }
}

std::string Describe(const Prueba& p) {
  const EntradaDeposito& e = p.e;
  return "V=" + std::to_string(p.g.volumen) + " consumo=" + std::to_string(e.caudalConsumo) +
         " retorno=" + std::to_string(e.caudalRetorno) + "@" + std::to_string(e.nodoRetorno) +
         " apoyo=" + std::to_string(e.QApoyo) + "@" + std::to_string(e.nodoApoyo) +
         " solar=" + std::to_string(e.solar.caudalDirecto) + "@" + std::to_string(e.solar.nodo) + "/" +
         std::to_string(e.solar.caudalSerpentin) + " gen=" + std::to_string(e.gen.caudalDirecto) + "@" +
         std::to_string(e.gen.nodo) + "/" + std::to_string(e.gen.caudalSerpentin) +
         " circuitos=" + std::to_string(deposito::Circuitos(e));
}

// The vectorised step, with a memory of its own and again with that memory reused (the
// path of most minutes), against the plain one. Single against double precision: the
// layers within a thousandth of a kelvin, mixed or not, the heats within the same share of
// the layer's heat capacity.
TEST(DepositoReferencia, PasoVectorialComoElEscalarEnEntradasAlAzar) {
  Sorteo s;
  std::array<int, deposito::kCircuitos> vistos{};
  for (int n = 0; n < 4000; ++n) {
    const Prueba p = Sortea(s);
    ++vistos[deposito::Circuitos(p.e)];
    const Capas t0{p.t0[0], p.t0[1], p.t0[2], p.t0[3], p.t0[4]};
    const Referencia r = PasoEscalar(p.g, kCpAgua, p.e, t0);
    MemoriaDeposito memoria;
    for (int vez = 0; vez < 2; ++vez) {
      SalidaDeposito v;
      const float arriba = SimulaDepositoACS(p.g, kCpAgua, p.e, p.t0.data(), v, &memoria);
      SCOPED_TRACE(Describe(p) + (vez ? " (memoria reusada)" : ""));
      ASSERT_EQ(arriba, v.T[0]);
      const double tolT = 1e-3, tolE = tolT * p.g.masaCp;
      for (std::size_t i = 0; i < 5; ++i) ASSERT_NEAR(v.T[i], r.T[i], tolT) << "capa " << i + 1;
      const std::pair<float, double> calores[] = {{v.EGenDirecto, r.EGenDirecto}, {v.ESolarDirecto, r.ESolarDirecto},
                                                  {v.EConsumo, r.EConsumo},       {v.ERetorno, r.ERetorno},
                                                  {v.ESerpGen, r.ESerpGen},       {v.ESerpSolar, r.ESerpSolar},
                                                  {v.ELocal, r.ELocal},           {v.EApoyo, r.EApoyo}};
      for (std::size_t k = 0; k < std::size(calores); ++k)
        ASSERT_NEAR(calores[k].first, calores[k].second, tolE) << "calor " << k;
      // The coils leave at the layers' end temperatures.
      ASSERT_NEAR(v.TSalidaSerpGen, r.TSalidaSerpGen, tolT);
      ASSERT_NEAR(v.TSalidaSerpSolar, r.TSalidaSerpSolar, tolT);
    }
  }
  // Every set of circuits the step specialises on was drawn.
  for (unsigned m = 0; m < deposito::kCircuitos; ++m) EXPECT_GT(vistos[m], 0) << "circuitos " << m;
}

// A step's result is a function of its inputs alone, whatever the tank's memory saw before
// (another minute's flows, or nearly the same draw): the year stepped by events skips minutes
// the minute-stepped one runs, and both must give the same numbers on the minutes they share.
TEST(DepositoReferencia, ElPasoNoDependeDeLoQueLaMemoriaVio) {
  Sorteo s;
  const auto iguales = [](const SalidaDeposito& x, const SalidaDeposito& y) {
    return std::equal(x.T, x.T + 5, y.T) && x.EConsumo == y.EConsumo && x.ELocal == y.ELocal &&
           x.EGenDirecto == y.EGenDirecto && x.ESerpGen == y.ESerpGen && x.EApoyo == y.EApoyo &&
           x.ERetorno == y.ERetorno && x.ESolarDirecto == y.ESolarDirecto && x.ESerpSolar == y.ESerpSolar;
  };
  for (int n = 0; n < 2000; ++n) {
    const Prueba p = Sortea(s);
    Prueba antes = Sortea(s);
    antes.g = p.g;
    if (deposito::MasaMovida(antes.e, kCpAgua) > p.g.masa) continue;
    // The same draw a little larger or smaller: its coefficients stand next to p's.
    Prueba vecina = p;
    vecina.e.caudalConsumo *= n % 2 ? 1.0002f : 0.9998f;
    SalidaDeposito limpia, vista;
    MemoriaDeposito nueva;
    SimulaDepositoACS(p.g, kCpAgua, p.e, p.t0.data(), limpia, &nueva);
    for (const Prueba* previa : {&antes, &vecina}) {
      MemoriaDeposito memoria;
      SalidaDeposito x;
      SimulaDepositoACS(p.g, kCpAgua, previa->e, previa->t0.data(), x, &memoria);
      SimulaDepositoACS(p.g, kCpAgua, p.e, p.t0.data(), vista, &memoria);
      ASSERT_TRUE(iguales(limpia, vista)) << Describe(p) << (previa == &antes ? " tras otro paso" : " tras su vecino");
    }
  }
}

}  // namespace
