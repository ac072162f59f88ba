#pragma once
// Built-in performance curves of each equipment kind. The systems window, the
// express wizard and the project reader (installations saved without a brand)
// give an installation these curves; nothing here needs a window.

#include "model/SistemaResidencial.h"

namespace engine::equipos {

// Gives `inst` the built-in curves of its configuration (Seleccion) and boiler
// type (TipoGenerador1, or TipoGenerador2 for "1 BC aire-agua + 1 Caldera"):
// brand "Defecto", no model, all sixty curve numbers replaced. Reads nothing
// else and changes nothing else.
void AsignaCurvasDefecto(CamposInstalacion& inst);

}  // namespace engine::equipos
