#pragma once
// Small buildings for the listing tests: services with one installation each.

#include <string>

#include "model/Edificio.h"

namespace pruebas_listados {

// Appends a service of kind `tipo` whose first installation has configuration `seleccion`.
inline Instalaciones& Servicio(Edificio& e, const std::string& tipo, const std::string& seleccion, int equipos = 1) {
  auto* s = new SistemaResidencial("Sistema", 0, 0, 0, tipo);
  Instalaciones i = Instalaciones::CreaDefecto(tipo);
  i.Seleccion = seleccion;
  i.NEquipos = equipos;
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
  return *s->GetInstalacion(0);
}

// The yearly pair (consumed, delivered) of the installation's generator and service.
inline void Par(Instalaciones& i, int par, float consumo, float suministro) {
  i.TotalesAnuales[static_cast<std::size_t>(par)] = {consumo, suministro};
}

inline void Globales(Instalaciones& i, float consumo, float suministro) {
  i.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal] = consumo;
  i.TotalesGlobales[TotalGlobalInstalacion::CalorTotal] = suministro;
}

}  // namespace pruebas_listados
