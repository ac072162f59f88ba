#pragma once
// State of the hourly demand passes within one run (the driver, the heat flows of the
// envelope, the zone balance and the dispatch to the services). Owned by the run
// context; the demand step adds its members here.

namespace engine::demanda {

struct EstadoDemanda {
  // Called once per run before hour 1: put every member back to its start value
  // without releasing memory.
  void Reinicia() {}
};

}  // namespace engine::demanda
