/*
 * Sums the hot-water floor area of the services whose kind text contains "ACS"; a building without
 * services gives 0.
 */
#include "engine/demanda/ReglasHora.h"

#include "model/Edificio.h"

namespace engine::demanda {

float AreaACS(const Edificio& e) {
  float area = 0.0f;
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    // "ACS+Calefaccion+Refrigeracion" serves hot water as well.
    if (s.Tipo_sistema.find("ACS") != std::string::npos) area += s.GetSupACS();
  }
  return area;
}

}  // namespace engine::demanda
