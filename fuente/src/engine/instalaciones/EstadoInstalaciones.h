#pragma once
// State of the installations within one run (generators hour by hour and their
// bookings). Owned by the run context; the installations step adds its members here.

namespace engine::instalaciones {

struct EstadoInstalaciones {
  // The building's own installations serve the hours; off, every load goes to the default
  // systems (the demand-only run). Kept across runs.
  bool simula = true;

  // Called once per run before hour 1, without releasing memory.
  void Reinicia() {}
};

}  // namespace engine::instalaciones
