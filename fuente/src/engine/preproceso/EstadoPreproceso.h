#pragma once
// State the pre-processing leaves for the hourly passes of one run: the element-map
// handles, the per-zone air flows and the monthly sun altitudes of the shading steps.

#include <array>
#include <vector>

#include "engine/preproceso/MapaElementos.h"

namespace engine::preproceso {

// Sun directions of the monthly shading: "O", "SO", "S", "SE", "E".
enum DireccionSol : int { SolO, SolSO, SolS, SolSE, SolE, NumDireccionesSol };

// The sun's altitude when it stands in one direction during a month.
struct AlturaSolDireccion {
  enum class Estado { FueraDeAlcance, SinSolucion, Altura };
  Estado estado = Estado::SinSolucion;
  float grados = 0;  // when estado == Altura
};
using SolMensual = std::array<std::array<AlturaSolDireccion, NumDireccionesSol>, 13>;  // [month 1..12]

struct EstadoPreproceso {
  HandlesMapa mapa;
  // Estimated building height, m: written before the passes by the thermal-bridge
  // lengths step, read by the monthly wall shading.
  float AlturaEdificio = 0;
  // Total air flow of each zone, m3/h, with the normal and the open-window renewal rate
  // (one per zone: every zone keeps its own flows).
  std::vector<float> CaudalTotalAire;
  std::vector<float> CaudalTotalAireVentanasAbiertas;
  SolMensual sol{};

  void Reinicia(int numZonas);
};

}  // namespace engine::preproceso
