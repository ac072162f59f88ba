/*
 * Finds the bit of a service kind by its text and picks which fuel field applies to each boiler.
 */
#include "reports/TiposServicio.h"

#include <array>
#include <utility>

namespace listados {

// The match is exact, case included, so the parts of a combined kind must come in the order listed
// here.
std::uint8_t BitTipo(std::string_view tipo) {
  static constexpr std::array<std::pair<std::string_view, std::uint8_t>, 6> kTipos{{
      {"ACS", A},
      {"ACS+Calefaccion", AC},
      {"Calefaccion", C},
      {"Calefaccion+Refrigeracion", CR},
      {"Refrigeracion", R},
      {"ACS+Calefaccion+Refrigeracion", ACR},
  }};
  for (const auto& [texto, bit] : kTipos)
    if (texto == tipo) return bit;
  return 0;
}

std::string CombustibleCaldera1(const Instalaciones& i) {
  return i.TipoGenerador1 == "Biomasa" ? i.CombCalorBio1 : i.CombCalor1;
}

std::string CombustibleCaldera2(const Instalaciones& i) {
  return i.TipoGenerador2 == "Biomasa" ? i.CombCalorBio2 : i.CombCalor2;
}

}  // namespace listados
