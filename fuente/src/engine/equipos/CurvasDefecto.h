#pragma once
// Built-in performance curves of each equipment kind. The systems window, the
// express wizard and the project reader (installations saved without a brand)
// give an installation these curves; nothing here needs a window.

#include <string_view>

#include "model/SistemaResidencial.h"

namespace engine::equipos {

// Gives `inst` the built-in curves of its configuration (Seleccion) and boiler
// type (TipoGenerador1, or TipoGenerador2 for "1 BC aire-agua + 1 Caldera"):
// brand "Defecto", no model, all sixty curve numbers replaced. Reads nothing
// else and changes nothing else.
void AsignaCurvasDefecto(CamposInstalacion& inst);

// The boiler type whose curves the configuration runs (TipoGenerador2 for "1 BC aire-agua
// + 1 Caldera", TipoGenerador1 for the other boiler configurations); empty without a boiler.
std::string_view TipoCalderaCurvas(const CamposInstalacion& inst);
// Gives the boiler of `inst` the built-in part-load and temperature curves (cC, gC) of
// that type, as a change of type calls for; a type the table does not hold, or a
// configuration without a boiler, changes nothing. Nothing else is touched.
void AsignaCurvasCaldera(CamposInstalacion& inst);

}  // namespace engine::equipos
