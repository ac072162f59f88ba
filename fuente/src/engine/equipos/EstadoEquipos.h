#pragma once
// State of the equipment models within one run (pumps, fans, curves, hot-water tanks,
// solar loop). Owned by the run context; the equipment step adds its members here.

namespace engine::equipos {

struct EstadoEquipos {
  // Called once per run before hour 1, without releasing memory.
  void Reinicia() {}
};

}  // namespace engine::equipos
