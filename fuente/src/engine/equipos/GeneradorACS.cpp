#include "engine/equipos/GeneradorACS.h"

#include <cmath>

#include "funbas/LimitesCurvas.h"

namespace engine::equipos {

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
  g.tCarga = TFunBas::CargaDeposito(i);
  g.eficiencia = i.EfiIntercamb * 0.01f;
  g.caudalDEP = i.CaudalDEP / 3600.0f;
  g.caudalGEN1 = i.CaudalGEN1 / 3600.0f;
  g.uaSerpentin = i.AintermbD * 200.0f / 3.0f;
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

}  // namespace engine::equipos
