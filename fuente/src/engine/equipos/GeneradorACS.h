#pragma once
// The generator that charges a hot-water tank, one minute at a time: a boiler,
// an air-to-water heat pump, or a heat pump with a back-up boiler for cold
// hours, through an external exchanger ("Intercamb+Depósito") or a coil in
// the tank ("Interacumu+lado_generador"). The loop pumps follow a thermostat
// on layer 2 whose state the caller carries in the two flows.

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/equipos/Curvas.h"
#include "funbas/LimitesCurvas.h"
#include "model/SistemaResidencial.h"

namespace engine::equipos {

enum class DistribucionGenerador { Intercambiador, Serpentin, Otra };
enum class TipoGeneradorACS { Caldera, BombaCalor, BombaCalorCaldera, Otro };

// What does not change within a run, from the installation record.
struct GeneradorACS {
  DistribucionGenerador distribucion = DistribucionGenerador::Otra;
  TipoGeneradorACS tipo = TipoGeneradorACS::Otro;
  float TaltaD = 0, TbajaD = 0;
  float tCarga = 0;                       // the water it charges the tank with, at most
  float eficiencia = 0;                   // exchanger effectiveness, fraction
  float caudalDEP = 0;                    // kg/s
  float caudalGEN1 = 0;                   // kg/s
  float uaSerpentin = 0;                  // W/K of the coil in each of layers 3-5
  float aSerpentin = 1;                   // exp(-uaSerpentin / (caudalGEN1 cp))
  float qCaldera1 = 0, rendCaldera1 = 0;  // W, fraction
  float qCaldera2 = 0, rendCaldera2 = 0;
  float qBombaCalor = 0;   // W, after the line loss of a split unit
  float weBombaCalor = 0;  // W
  float EControlTe = 0;
  float qApoyoTermo = 0;                      // W
  const CamposInstalacion* curvas = nullptr;  // the record whose curves apply
};
GeneradorACS PreparaGeneradorACS(const CamposInstalacion& inst, float cp);
// The generator of `unidades` units: their heats and electric input add up (the tank's
// back-up heater is the tank's own).
void EscalaGeneradorACS(GeneradorACS& g, float unidades);
// The generator of a selection ("1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera").
TipoGeneradorACS TipoGeneradorDe(std::string_view seleccion);

// Heat of `unidades` air-to-water heat pumps at supply temperature `t` and outdoor wet bulb
// `the`, kW, after a split unit's refrigerant-line loss: what the hourly pass gives hot water
// and heating from and what charges a tank.
inline float CapacidadBombaCalorACS(const CamposInstalacion& i, float unidades, float t, float the, bool partida) {
  float q = unidades * i.QcalorBC1 * CurvaCapacidadBCACSEquipo(t, the, i);
  if (partida) q -= i.Distanciaext_int * i.Perdida_m_tub_ext_int * 0.01f * q;
  return q;
}

// A charge without a capacity: a generator given by its seasonal efficiency.
inline constexpr float kSinLimite = std::numeric_limits<float>::infinity();

// The generators behind a tank charged straight, or through the combined service's exchanger
// or coil, as the hourly pass serves its hot water: a boiler (a water heater too); a heat
// pump at the tank's charge temperature; the hybrid's boiler alone at or below its
// change-over temperature, else its heat pump. A heat pump serves hot water first and tops
// it up with the back-up heater, then (the hybrid) with its boiler, in the hot-water service
// as in the combined one.
struct CapacidadCarga {
  TipoGeneradorACS tipo = TipoGeneradorACS::Otro;
  bool partida = false;
};
CapacidadCarga PreparaCapacidadCarga(const CamposInstalacion& inst);
// kW of `unidades` units in an hour of outdoor dry and wet bulb `tse` and `the` (never below
// nothing), with the back-ups or (`conApoyo` false: the generator stepped minute by minute,
// whose tank's heater is stepped apart) without; kSinLimite for a generator without a capacity.
float CapacidadCargaHora(const CapacidadCarga& c, const CamposInstalacion& inst, float unidades, float tse, float the,
                         bool conApoyo = true);

// The hour's outdoor dry and wet bulb and where in the run the minute falls.
struct MinutoGenerador {
  float TSE = 0;
  float THE = 0;
  bool primerPaso = false;   // first minute of an hour
  bool primeraHora = false;  // first minute of hour 1: the exchanger inlet is 60 degC
  float TD1 = 0;             // top layer at the end of the previous hour
};

// The minute, here so that the tank's minute loop inlines it.
namespace generador_acs {

struct Paso {
  float Ts = 0;
  float Qgen = 0;
  float TCarga = 0;
  bool limitado = false;  // the supply temperature was capped
};

// Exchanger arrangement: nominal heat Q into the tank loop through the exchanger.
inline Paso PasoIntercambiador(const GeneradorACS& g, float cp, float tin, float m1, float m2, float Q) {
  const float tmax = g.tCarga;
  const float mmin = m2 < m1 ? m2 : m1;
  Paso p;
  p.Ts = TFunBas::SalidaIntercambiador(tin, Q, mmin, cp, g.eficiencia);
  p.Qgen = Q;
  if (p.Ts > tmax) {
    p.Ts = tmax;
    p.limitado = true;
    p.Qgen = (tmax - tin) * mmin * cp * g.eficiencia;
    if (p.Qgen < 0.0f) p.Qgen = 0.0f;
  }
  p.TCarga = tin + p.Qgen / (m1 * cp);
  return p;
}

inline float CoeficienteSerpentin(const GeneradorACS& g, float cp, float m1) {
  if (m1 == g.caudalGEN1) return g.aSerpentin;
  if (!(g.uaSerpentin > 0.0f) || !(m1 > 0.0f)) return 1.0f;
  return std::exp(-g.uaSerpentin / (m1 * cp));
}

// Coil arrangement: the supply temperature that delivers Q through the coil.
inline Paso PasoSerpentin(const GeneradorACS& g, float cp, float T3, float T4, float T5, float m1, float Q) {
  const float tmax = g.tCarga;
  const float a = CoeficienteSerpentin(g, cp, m1);
  const float s = (1.0f - a) * (T3 * a * a + T4 * a + T5);
  const float d = 1.0f - a * a * a;
  Paso p;
  if (!(d > 0.0f)) {  // a coil without area passes no heat
    p.Ts = tmax;
    p.TCarga = tmax;
    p.limitado = true;
    return p;
  }
  p.Ts = (Q / (m1 * cp) + s) / d;
  p.Qgen = Q;
  if (p.Ts > tmax) {
    p.Ts = tmax;
    p.limitado = true;
    p.Qgen = m1 * cp * (d * tmax - s);
    if (p.Qgen < 0.0f) p.Qgen = 0.0f;
  }
  p.TCarga = p.Ts;
  return p;
}

inline bool FlujoEnMarcha(const GeneradorACS& g, float m1, float m2) {
  // An exchanger without effectiveness passes no heat (refused before a run).
  if (g.distribucion == DistribucionGenerador::Intercambiador) return m1 > 0.0f && m2 > 0.0f && g.eficiencia > 0.0f;
  return m1 > 0.0f;
}

inline float EntradaIntercambiador(const MinutoGenerador& m, float T5) {
  if (m.primeraHora) return TFunBas::kEntradaIntercambiadorInicial;
  return m.primerPaso ? m.TD1 : T5;
}

// Boiler: returns false when it does not run.
inline bool Caldera(const GeneradorACS& g, float cp, float T3, float T4, float T5, const MinutoGenerador& m, float m1,
                    float m2, float qb, float rb, Paso& p, float& consumo) {
  if (!FlujoEnMarcha(g, m1, m2) || !(qb > 0.0f) || !(rb > 0.0f)) return false;
  p = g.distribucion == DistribucionGenerador::Intercambiador
          ? PasoIntercambiador(g, cp, EntradaIntercambiador(m, T5), m1, m2, qb)
          : PasoSerpentin(g, cp, T3, T4, T5, m1, qb);
  const float plr = p.Qgen / qb;
  const float eta =
      rb * CurvaCargaParcialCalderaEquipo(plr, *g.curvas) * CurvaTemperaturaCalderaEquipo(p.Ts, *g.curvas);
  if (!(eta > 0.0f)) return false;  // curves without efficiency: no heat is booked against no fuel
  consumo = p.Qgen / eta;
  return true;
}

inline bool BombaCalor(const GeneradorACS& g, float cp, float T3, float T4, float T5, const MinutoGenerador& m,
                       float m1, float m2, Paso& p, float& consumo) {
  if (!(g.qBombaCalor > 0.0f) || !FlujoEnMarcha(g, m1, m2)) return false;
  const float qn = g.qBombaCalor;
  float qc;
  if (g.distribucion == DistribucionGenerador::Intercambiador) {
    const float tin = EntradaIntercambiador(m, T5);
    const float mmin = m2 < m1 ? m2 : m1;
    const float t0 = TFunBas::SalidaIntercambiador(tin, qn, mmin, cp, g.eficiencia);
    qc = qn * CurvaCapacidadBCACSEquipo(t0, m.THE, *g.curvas);
    p = PasoIntercambiador(g, cp, tin, m1, m2, qc);
  } else {
    p = PasoSerpentin(g, cp, T3, T4, T5, m1, qn);
    qc = qn * CurvaCapacidadBCACSEquipo(p.Ts, m.THE, *g.curvas);
    if (!p.limitado) p.Qgen = qc;  // not capped: the heat pump delivers its capacity
  }
  float plr = qc > 0.0f ? p.Qgen / qc : 0.0f;
  if (plr > 1.0f) plr = 1.0f;
  consumo =
      g.weBombaCalor * CurvaConsumoBCACSEquipo(p.Ts, m.THE, *g.curvas) * CurvaCargaParcialBCACSEquipo(plr, *g.curvas);
  return true;
}

}  // namespace generador_acs

// One minute: returns the temperature of the water charging the tank (0 when
// the generator does not run); sets the heat delivered `Qgen` and the input
// `Consumo` (W) and the back-up heater `QApoyo` (W). `m1` and `m2`
// (kg/s) carry the pumps' thermostat state. Delivered heat is never negative.
inline float SimulaGeneradorACS(const GeneradorACS& g, float cp, float T2, float T3, float T4, float T5,
                                const MinutoGenerador& m, float& Qgen, float& Consumo, float& QApoyo, float& m1,
                                float& m2) {
  Qgen = 0.0f;
  Consumo = 0.0f;
  if (g.distribucion == DistribucionGenerador::Otra) {
    QApoyo = 0.0f;
    return 0.0f;
  }
  // Thermostat of the loop pumps on layer 2; between the thresholds the pumps
  // keep their state, and the stop wins when the thresholds overlap.
  if (T2 < g.TbajaD + 2.0f) {
    m1 = g.distribucion == DistribucionGenerador::Intercambiador ? g.caudalDEP : g.caudalGEN1;
    if (g.distribucion == DistribucionGenerador::Intercambiador) m2 = g.caudalGEN1;
  }
  if (T2 >= g.TaltaD) {
    m1 = 0.0f;
    if (g.distribucion == DistribucionGenerador::Intercambiador) m2 = 0.0f;
  }

  generador_acs::Paso p;
  float consumo = 0.0f;
  bool enMarcha = false;
  switch (g.tipo) {
    case TipoGeneradorACS::Caldera:
      enMarcha = generador_acs::Caldera(g, cp, T3, T4, T5, m, m1, m2, g.qCaldera1, g.rendCaldera1, p, consumo);
      QApoyo = 0.0f;
      break;
    case TipoGeneradorACS::BombaCalor: {
      enMarcha = generador_acs::BombaCalor(g, cp, T3, T4, T5, m, m1, m2, p, consumo);
      if (T2 < g.TbajaD && QApoyo == 0.0f) QApoyo = g.qApoyoTermo;
      if (T2 > g.TbajaD + 2.0f) QApoyo = 0.0f;
      break;
    }
    case TipoGeneradorACS::BombaCalorCaldera:
      if (m.TSE <= g.EControlTe)
        enMarcha = generador_acs::Caldera(g, cp, T3, T4, T5, m, m1, m2, g.qCaldera2, g.rendCaldera2, p, consumo);
      else
        enMarcha = generador_acs::BombaCalor(g, cp, T3, T4, T5, m, m1, m2, p, consumo);
      QApoyo = 0.0f;
      break;
    case TipoGeneradorACS::Otro: QApoyo = 0.0f; break;
  }
  if (!enMarcha) return 0.0f;
  Qgen = p.Qgen;
  Consumo = consumo;
  return p.TCarga;
}

}  // namespace engine::equipos
