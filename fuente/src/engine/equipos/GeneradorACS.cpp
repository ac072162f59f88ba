/*
 * Turns an installation record into the figures the tank simulation needs of its generator, by two
 * separate paths. One builds the constants of the minute-by-minute model in W and kg/s, then
 * scales its heats to the number of units. The other keeps only the type and the split flag, and
 * works out each hour's capacity in kW from the record.
 */
#include "engine/equipos/GeneradorACS.h"

#include <cmath>

#include "funbas/LimitesCurvas.h"

namespace engine::equipos {

// The result keeps a pointer to `i` for its curves, so the record must outlive it.
GeneradorACS PreparaGeneradorACS(const CamposInstalacion& i, float cp) {
  GeneradorACS g;
  if (i.Distribucion == "Intercamb+Depósito")
    g.distribucion = DistribucionGenerador::Intercambiador;
  else if (i.Distribucion == "Interacumu+lado_generador")
    g.distribucion = DistribucionGenerador::Serpentin;
  g.tipo = TipoGeneradorDe(i.Seleccion);
  g.TaltaD = i.TaltaD;
  g.TbajaD = i.TbajaD;
  g.tCarga = TFunBas::CargaDeposito(i);
  g.eficiencia = i.EfiIntercamb * 0.01f;
  g.caudalDEP = i.CaudalDEP / 3600.0f;
  g.caudalGEN1 = i.CaudalGEN1 / 3600.0f;
  // A third of the coil for each of three layers, at 200 W/K per unit of area: an area of 1.5
  // gives 100 W/K.
  g.uaSerpentin = i.AintermbD * 200.0f / 3.0f;
  // Without area or flow the factor is 1, no heat exchanged, and a zero flow stays out of the
  // division.
  g.aSerpentin = (g.uaSerpentin > 0.0f && g.caudalGEN1 > 0.0f) ? std::exp(-g.uaSerpentin / (g.caudalGEN1 * cp)) : 1.0f;
  g.qCaldera1 = i.QcalorCaldera1 * 1000.0f;
  g.rendCaldera1 = i.RendCalor1;
  g.qCaldera2 = i.QcalorCaldera2 * 1000.0f;
  g.rendCaldera2 = i.RendCalor2;
  g.qBombaCalor = TFunBas::CalorBombaCalorDeposito(i);
  g.weBombaCalor = i.WeCalor1 * 1000.0f;
  g.EControlTe = i.EControlTe;
  g.qApoyoTermo = i.QApoyoTermo * 1000.0f;
  g.curvas = &i;
  return g;
}

// Multiplies in place, so a second call would scale again.
void EscalaGeneradorACS(GeneradorACS& g, float unidades) {
  g.qCaldera1 *= unidades;
  g.qCaldera2 *= unidades;
  g.qBombaCalor *= unidades;
  g.weBombaCalor *= unidades;
}

TipoGeneradorACS TipoGeneradorDe(std::string_view s) {
  if (s == "1 Caldera") return TipoGeneradorACS::Caldera;
  if (s == "1 BC aire-agua") return TipoGeneradorACS::BombaCalor;
  if (s == "1 BC aire-agua + 1 Caldera") return TipoGeneradorACS::BombaCalorCaldera;
  return TipoGeneradorACS::Otro;
}

CapacidadCarga PreparaCapacidadCarga(const CamposInstalacion& i) {
  CapacidadCarga c;
  // TipoGeneradorDe gives Otro for a water heater, which would leave its charge unlimited.
  c.tipo = i.Seleccion == "1 Calentador" ? TipoGeneradorACS::Caldera : TipoGeneradorDe(i.Seleccion);
  c.partida = i.TipoBC1 == "Partida";
  return c;
}

float CapacidadCargaHora(const CapacidadCarga& c, const CamposInstalacion& i, float unidades, float tse, float the,
                         bool conApoyo) {
  const auto positiva = [](float x) { return x > 0.0f ? x : 0.0f; };
  const float caldera2 = positiva(unidades * i.QcalorCaldera2);
  switch (c.tipo) {
    case TipoGeneradorACS::Caldera: return positiva(unidades * i.QcalorCaldera1);
    case TipoGeneradorACS::BombaCalorCaldera:
      // The change-over temperature itself counts as cold, and `conApoyo` makes no difference
      // here.
      if (tse <= i.EControlTe) return caldera2;
      [[fallthrough]];
    case TipoGeneradorACS::BombaCalor: {
      float q = positiva(CapacidadBombaCalorACS(i, unidades, TFunBas::CargaDeposito(i), the, c.partida));
      // A hybrid's pump at 8 kW with a 2 kW heater and a 10 kW boiler gives 20 kW, or 8 without
      // back-ups.
      if (conApoyo) {
        q += positiva(i.QApoyoTermo);
        if (c.tipo == TipoGeneradorACS::BombaCalorCaldera) q += caldera2;
      }
      return q;
    }
    case TipoGeneradorACS::Otro: break;
  }
  return kSinLimite;
}

}  // namespace engine::equipos
