#pragma once
// Listings of the building itself: its operating conditions, thermal bridges,
// window groups and the texts of a composition's layers. Each is a pure
// function of the building (and of what its last run wrote into it) returning
// its rows.

#include <string_view>
#include <vector>

#include "model/Edificio.h"
#include "reports/ModeloInforme.h"

namespace listados {

// "HE" (exactly) selects the compliance report's variant; any other prefix the certificate's.
enum class Variante { Certificado, Cumplimiento };
Variante VarianteDe(std::string_view prefijo);

// The one conditioned space of the building (compliance report only).
FUNCIONAMIENTO FilaFuncionamiento(const Edificio& e, char separador);
// The building's junction kinds with their linear transmittance and length.
std::vector<PUENTETERMICO> FilasPuentesTermicos(const Edificio& e, char separador);
// One row per window group (certificate) or per group and orientation with openings (compliance).
std::vector<HUECO> FilasHuecos(const Edificio& e, Variante v, char separador);

}  // namespace listados
