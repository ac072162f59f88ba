#pragma once
// Generator listings of the reports: one row per heating, cooling or hot-water
// generator of the building's services (the first installation of each), the
// backup boiler of a heat pump with a boiler, the substitute system, and the
// variable with the total nominal power. Pure functions of the building and of
// the yearly totals its last run left in the installations.

#include <string_view>
#include <vector>

#include "model/Edificio.h"
#include "reports/ListadosEnvolvente.h"

namespace listados {

enum class ServicioEquipos { Calefaccion, Refrigeracion, ACS };

struct FilaEquipo {
  EQUIPO_GENERADOR fila;
  int sistema = -1;       // position of the service listed; -1 for the substitute system
  bool respaldo = false;  // the backup boiler of "1 BC aire-agua + 1 Caldera"
};

struct ListadoEquipos {
  std::vector<FilaEquipo> filas;
  VBLE total;  // POTNOMCALEF/TOTALPOTCAL, POTNOMREF/TOTALPOTREF or TOTALPOTACS
};

ListadoEquipos FilasEquipos(const Edificio& e, ServicioEquipos servicio, Variante v, char separador);

}  // namespace listados
