#include "engine/equipos/GeneradorACS.h"

#include <cmath>

#include "engine/equipos/Curvas.h"

namespace engine::equipos {

namespace {

struct Paso {
  float Ts = 0;
  float Qgen = 0;
  float TCarga = 0;
  bool limitado = false;  // the supply temperature was capped
};

// Exchanger arrangement: nominal heat Q into the tank loop through the exchanger.
Paso PasoIntercambiador(const GeneradorACS& g, float cp, float tin, float m1, float m2, float Q) {
  const float tmax = g.TaltaD + 5.0f;
  const float mmin = m2 < m1 ? m2 : m1;
  Paso p;
  p.Ts = tin + Q / (mmin * cp * g.eficiencia);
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

float CoeficienteSerpentin(const GeneradorACS& g, float cp, float m1) {
  if (m1 == g.caudalGEN1) return g.aSerpentin;
  if (!(g.uaSerpentin > 0.0f) || !(m1 > 0.0f)) return 1.0f;
  return std::exp(-g.uaSerpentin / (m1 * cp));
}

// Coil arrangement: the supply temperature that delivers Q through the coil.
Paso PasoSerpentin(const GeneradorACS& g, float cp, float T3, float T4, float T5, float m1, float Q) {
  const float tmax = g.TaltaD + 5.0f;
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

bool FlujoEnMarcha(const GeneradorACS& g, float m1, float m2) {
  // An exchanger without effectiveness passes no heat (refused before a run).
  if (g.distribucion == DistribucionGenerador::Intercambiador) return m1 > 0.0f && m2 > 0.0f && g.eficiencia > 0.0f;
  return m1 > 0.0f;
}

float EntradaIntercambiador(const MinutoGenerador& m, float T5) {
  if (m.primeraHora) return 60.0f;
  return m.primerPaso ? m.TD1 : T5;
}

// Boiler: returns false when it does not run.
bool Caldera(const GeneradorACS& g, float cp, float T3, float T4, float T5, const MinutoGenerador& m, float m1,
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

bool BombaCalor(const GeneradorACS& g, float cp, float T3, float T4, float T5, const MinutoGenerador& m, float m1,
                float m2, Paso& p, float& consumo) {
  if (!(g.qBombaCalor > 0.0f) || !FlujoEnMarcha(g, m1, m2)) return false;
  const float qn = g.qBombaCalor;
  float qc;
  if (g.distribucion == DistribucionGenerador::Intercambiador) {
    const float tin = EntradaIntercambiador(m, T5);
    const float mmin = m2 < m1 ? m2 : m1;
    const float t0 = tin + qn / (mmin * cp * g.eficiencia);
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

}  // namespace

GeneradorACS PreparaGeneradorACS(const CamposInstalacion& i, float cp) {
  GeneradorACS g;
  if (i.Distribucion == "Intercamb+Depósito")
    g.distribucion = DistribucionGenerador::Intercambiador;
  else if (i.Distribucion == "Interacumu+lado_generador")
    g.distribucion = DistribucionGenerador::Serpentin;
  if (i.Seleccion == "1 Caldera")
    g.tipo = TipoGeneradorACS::Caldera;
  else if (i.Seleccion == "1 BC aire-agua")
    g.tipo = TipoGeneradorACS::BombaCalor;
  else if (i.Seleccion == "1 BC aire-agua + 1 Caldera")
    g.tipo = TipoGeneradorACS::BombaCalorCaldera;
  g.TaltaD = i.TaltaD;
  g.TbajaD = i.TbajaD;
  g.eficiencia = i.EfiIntercamb * 0.01f;
  g.caudalDEP = i.CaudalDEP / 3600.0f;
  g.caudalGEN1 = i.CaudalGEN1 / 3600.0f;
  g.uaSerpentin = i.AintermbD * 200.0f / 3.0f;
  g.aSerpentin = (g.uaSerpentin > 0.0f && g.caudalGEN1 > 0.0f) ? std::exp(-g.uaSerpentin / (g.caudalGEN1 * cp)) : 1.0f;
  g.qCaldera1 = i.QcalorCaldera1 * 1000.0f;
  g.rendCaldera1 = i.RendCalor1;
  g.qCaldera2 = i.QcalorCaldera2 * 1000.0f;
  g.rendCaldera2 = i.RendCalor2;
  g.qBombaCalor = i.QcalorBC1 * 1000.0f;
  if (i.TipoBC1 == "Partida") g.qBombaCalor *= 1.0f - 0.01f * i.Distanciaext_int * i.Perdida_m_tub_ext_int;
  g.weBombaCalor = i.WeCalor1 * 1000.0f;
  g.EControlTe = i.EControlTe;
  g.qApoyoTermo = i.QApoyoTermo * 1000.0f;
  g.curvas = &i;
  return g;
}

float SimulaGeneradorACS(const GeneradorACS& g, float cp, float T2, float T3, float T4, float T5,
                         const MinutoGenerador& m, float& Qgen, float& Consumo, float& QApoyo, float& m1, float& m2) {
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

  Paso p;
  float consumo = 0.0f;
  bool enMarcha = false;
  switch (g.tipo) {
    case TipoGeneradorACS::Caldera:
      enMarcha = Caldera(g, cp, T3, T4, T5, m, m1, m2, g.qCaldera1, g.rendCaldera1, p, consumo);
      QApoyo = 0.0f;
      break;
    case TipoGeneradorACS::BombaCalor: {
      enMarcha = BombaCalor(g, cp, T3, T4, T5, m, m1, m2, p, consumo);
      if (T2 < g.TbajaD && QApoyo == 0.0f) QApoyo = g.qApoyoTermo;
      if (T2 > g.TbajaD + 2.0f) QApoyo = 0.0f;
      break;
    }
    case TipoGeneradorACS::BombaCalorCaldera:
      if (m.TSE <= g.EControlTe)
        enMarcha = Caldera(g, cp, T3, T4, T5, m, m1, m2, g.qCaldera2, g.rendCaldera2, p, consumo);
      else
        enMarcha = BombaCalor(g, cp, T3, T4, T5, m, m1, m2, p, consumo);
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
