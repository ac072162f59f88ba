#pragma once
// Consumption listing of the compliance report: for every service of the
// building, the yearly final energy of its generators by carrier and service,
// the ambient energy its heat pumps drew, the building's solar thermal
// contribution, the services' pumps and fans, then the substitute systems, a tertiary building's lighting and the
// ventilation fans. A pure function of the building and its last run.

#include <string_view>
#include <vector>

#include "model/Edificio.h"
#include "reports/ModeloInforme.h"

namespace listados {

std::vector<CONSUMO> FilasConsumos(const Edificio& e, const BaseCalculo& corrida, char separador);

}  // namespace listados
