#pragma once
// State of the energy accounting within one run (conversion, photovoltaics, limits,
// letters). Owned by the run context; the accounting step adds its members here.

namespace engine::contabilidad {

struct EstadoContabilidad {
  // Called once per run before hour 1, without releasing memory.
  void Reinicia() {}
};

}  // namespace engine::contabilidad
