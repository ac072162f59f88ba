#pragma once
// One minute of a stratified hot-water storage tank: five fully mixed layers of
// equal volume (1 top, 5 bottom) with the draw, a return loop, a solar and a
// generator circuit (direct inflow or coil through layers 3-5), an electric
// heater, losses to the room and conduction between layers.
//
// The hot-water year runs this 0.5 million times per tank: what depends only
// on the tank (geometry, masses, conductances) and on the coil flows is
// computed once (GeometriaDeposito, FactorSerpentin); a step allocates nothing,
// and its exponentials (one per layer) scale those of a nearby anchor.

#include <array>
#include <cmath>

#include "funbas/LimitesCurvas.h"

namespace engine::equipos {

using TFunBas::kCpAgua;
inline constexpr float kPasoDeposito = 60.0f;  // s

struct GeometriaDeposito {
  float volumen = 0;  // litres
  float UA = 0;       // W/K
  float relacionHD = 0;
  float masa = 0;               // kg per layer
  float radio = 0, altura = 0;  // m
  float areaLateral = 0;        // m2 of one layer's side
  float areaExtremo = 0;        // m2 of the top (and of the bottom)
  float U = 0;                  // W/(m2 K)
  float K = 0;                  // W/K between adjacent layers
  float masaCp = 0;             // J/K per layer
  float inversaMasaCp = 0;
  float uaLateral = 0;  // W/K to the room of layers 2-4
  float uaExtremo = 0;  // W/K to the room of layers 1 and 5
  // What a step starts from: each layer's conductance to the room and to its
  // neighbours (a), and its conductance to the room alone (c = ua TLocal).
  float aBase[5] = {};
  float uaCapa[5] = {};
  float dtU = 0;  // step x U
};
// Needs volumen > 0 and relacionHD > 0 (checked before a run).
GeometriaDeposito CalculaGeometriaDeposito(float volumen, float UA, float relacionHD, float cp);

// Fraction of the fluid-to-layer temperature difference left after one coil
// segment (a third of the coil). A coil without area or flow exchanges nothing: 1.
float FactorSerpentin(float area, float caudal, float cpFluido);

// One circuit heating the tank: a direct inflow entering at `nodo` (1..5, 0 none)
// and leaving at the bottom, and a coil through layers 3-5 with factor `X`;
// both at the temperature `T`.
struct CircuitoDeposito {
  float caudalDirecto = 0;  // kg/s
  int nodo = 0;
  float caudalSerpentin = 0;  // kg/s
  float X = 1;                // FactorSerpentin of the coil at that flow
  float cp = kCpAgua;         // of the coil's fluid
  float T = 0;
};

struct EntradaDeposito {
  float TLocal = 20;
  float QApoyo = 0;  // W
  int nodoApoyo = 0;
  float caudalConsumo = 0;  // kg/s, mains water in at the bottom, out at the top
  float TRed = 0;
  float caudalRetorno = 0;  // kg/s, in at `nodoRetorno`, out at the top
  float TRetorno = 0;
  int nodoRetorno = 0;
  CircuitoDeposito solar;
  CircuitoDeposito gen;
};

struct SalidaDeposito {
  float T[5] = {};  // layers at the end of the step
  float TSalidaSerpGen = 0;
  float TSalidaSerpSolar = 0;
  // Heats of the step, J.
  float EGenDirecto = 0;
  float ESolarDirecto = 0;
  float EConsumo = 0;
  float ERetorno = 0;
  float ESerpGen = 0;
  float ESerpSolar = 0;
  float ELocal = 0;
  float EApoyo = 0;
};

// What a step derives from the layers' coefficients alone (exponentials and
// their companions). A tank keeps one across its steps: while its flows stay
// the same (most minutes without a draw) the next step reuses it. Each array
// starts on 16 bytes: the step reads its first four layers straight from memory.
struct MemoriaDeposito {
  alignas(16) float a[5] = {-1, -1, -1, -1, -1};
  alignas(16) float ex[5] = {};         // e^(A dt)
  alignas(16) float paso[5] = {};       // (1 - ex) / a
  alignas(16) float media[5] = {};      // (ex - 1) / (A dt)
  alignas(16) float pasoMedia[5] = {};  // (1 - media) / a
  // e^(A dt) = e^(xAncla) e^(A dt - xAncla), xAncla the multiple of 1/512 nearest A dt (none
  // yet: NaN): a draw that changes a little each minute keeps its anchors and their
  // exponentials, and every step's exponentials are a function of its coefficients alone.
  alignas(16) float xAncla[5] = {__builtin_nanf(""), __builtin_nanf(""), __builtin_nanf(""), __builtin_nanf(""),
                                 __builtin_nanf("")};
  alignas(16) float exAncla[5] = {};
};

namespace deposito {
// What can carry heat into a step, as bits of the step's specialisation.
enum Circuito : unsigned {
  kSolarDirecto = 1,
  kSolarSerpentin = 2,
  kGenDirecto = 4,
  kGenSerpentin = 8,
  kApoyo = 16,
  kRetorno = 32,
  kCircuitos = 64
};
inline unsigned Circuitos(const EntradaDeposito& e) {
  return (e.solar.caudalDirecto != 0.0f ? kSolarDirecto : 0u) |
         (e.solar.caudalSerpentin != 0.0f ? kSolarSerpentin : 0u) | (e.gen.caudalDirecto != 0.0f ? kGenDirecto : 0u) |
         (e.gen.caudalSerpentin != 0.0f ? kGenSerpentin : 0u) | (e.QApoyo != 0.0f ? kApoyo : 0u) |
         (e.caudalRetorno != 0.0f ? kRetorno : 0u);
}
// The step of each set of circuits; the draw comes apart from `e` and the top layer at the
// end is returned (both are on the chain from one minute to the next).
using FuncionPaso = float (*)(const GeometriaDeposito&, float, const EntradaDeposito&, const float*, SalidaDeposito&,
                              MemoriaDeposito&, float caudalConsumo);
extern const std::array<FuncionPaso, kCircuitos> kPasos;
float PasoSinMemoria(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5],
                     SalidaDeposito& s);
// Water a step moves into, out of or through a layer (kg), a coil counted by the water
// that would exchange as much: more than the layer holds and a step's neighbours, taken
// at the start, no longer stand for the step.
inline float MasaMovida(const EntradaDeposito& e, float cp) {
  // Every inflow leaves at the top or the bottom, so no boundary carries more than all of
  // them together; a coil's (1 - X) m c, in water of the tank, per layer it crosses.
  const auto serpentin = [cp](const CircuitoDeposito& k) {
    return cp > 0.0f ? (1.0f - k.X) * std::fabs(k.caudalSerpentin) * k.cp / cp : 0.0f;
  };
  const float entra = std::fabs(e.caudalConsumo) + std::fabs(e.caudalRetorno) + std::fabs(e.gen.caudalDirecto) +
                      std::fabs(e.solar.caudalDirecto);
  // Flows are never NaN: a plain maximum, not std::fmax, which the compiler leaves a call.
  const auto mayor = [](float a, float b) { return a > b ? a : b; };
  return kPasoDeposito * mayor(entra, mayor(serpentin(e.gen), serpentin(e.solar)));
}
// MasaMovida(e, cp) > masa, without its divisions: every step asks it.
inline bool MueveMasQue(const EntradaDeposito& e, float cp, float masa) {
  const float entra = std::fabs(e.caudalConsumo) + std::fabs(e.caudalRetorno) + std::fabs(e.gen.caudalDirecto) +
                      std::fabs(e.solar.caudalDirecto);
  if (kPasoDeposito * entra > masa) return true;
  if (!(cp > 0.0f)) return false;
  const float limite = masa * cp;
  const auto serpentin = [](const CircuitoDeposito& k) {
    return kPasoDeposito * ((1.0f - k.X) * std::fabs(k.caudalSerpentin) * k.cp);
  };
  return serpentin(e.gen) > limite || serpentin(e.solar) > limite;
}
// The step in `n` equal parts, each one a step of every flow, power and conductance
// divided by `n`; the heats add up, the layers carry on.
float PasoPartido(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5], SalidaDeposito& s,
                  MemoriaDeposito* memoria, int n);
}  // namespace deposito

// Advances the tank from the layers `T0` by one step of 60 s; returns the top layer at the
// end (s.T[0]). Inline, so that a minute loop hands the step the circuits and the draw it
// has just worked out, and takes the top layer back, in registers.
// A step whose flows would move more water than a layer holds (a small tank on a large
// generator) is taken in as many parts as keep each part within one layer, so that the
// tank's heat balance holds whatever the volume and the power.
inline float SimulaDepositoACS(const GeometriaDeposito& g, float cp, const EntradaDeposito& e, const float T0[5],
                               SalidaDeposito& s, MemoriaDeposito* memoria = nullptr) {
  if (g.masa > 0.0f && deposito::MueveMasQue(e, cp, g.masa)) [[unlikely]]
    return deposito::PasoPartido(g, cp, e, T0, s, memoria,
                                 static_cast<int>(std::ceil(deposito::MasaMovida(e, cp) / g.masa)));
  if (!memoria) return deposito::PasoSinMemoria(g, cp, e, T0, s);
  return deposito::kPasos[deposito::Circuitos(e)](g, cp, e, T0, s, *memoria, e.caudalConsumo);
}

// An exchanger of effectiveness `eps` between stream 1 (flow m1, specific heat
// cp1) and stream 2, its flows fixed: what the outlet temperatures need of them.
struct Intercambiador {
  float c1 = 0, c2 = 0;  // W/K of each stream
  float q = 0;           // eps times the smaller of the two
  float f1 = 0, f2 = 0;  // q / c1, q / c2
  bool pasa = false;     // both streams flow
};
inline Intercambiador PreparaIntercambiador(float m1, float cp1, float eps, float m2, float cp2) {
  Intercambiador x;
  if (m1 > 0.0f && m2 > 0.0f) {
    x.c1 = m1 * cp1;
    x.c2 = m2 * cp2;
    x.q = eps * (x.c2 < x.c1 ? x.c2 : x.c1);
    x.f1 = x.q / x.c1;
    x.f2 = x.q / x.c2;
    x.pasa = true;
  }
  return x;
}
// Outlet temperatures from the inlets: T1out = T1in + (Q / C1)(T2in - T1in) and the
// same for stream 2; with a flow of 0 on either side both leave at their inlet.
inline void Temperaturas(const Intercambiador& x, float t1, float& t1s, float t2, float& t2s) {
  if (x.pasa) {
    t1s = t1 + x.f1 * (t2 - t1);
    t2s = t2 + x.f2 * (t1 - t2);
  } else {
    t1s = t1;
    t2s = t2;
  }
}
inline void IntercambiadorTemperaturas(float m1, float cp1, float t1Entrada, float& t1Salida, float eps, float m2,
                                       float cp2, float t2Entrada, float& t2Salida) {
  Temperaturas(PreparaIntercambiador(m1, cp1, eps, m2, cp2), t1Entrada, t1Salida, t2Entrada, t2Salida);
}

}  // namespace engine::equipos
