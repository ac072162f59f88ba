#pragma once
// Which code requirements apply to a building by its type of work.

#include <array>
#include <string>
#include <string_view>

#include "model/Objetivo.h"

namespace TFunBas {

// The types of work of an existing building, as TipoCalculoHE stores them.
inline constexpr std::array<std::string_view, 10> kTiposObra = {
    "Ampliación",
    "Cambio de uso",
    "Reforma >25% envolvente + Clima + ACS",
    "Reforma <25% envolvente + Clima + ACS",
    "Reforma >25% envolvente + Clima",
    "Reforma <25% envolvente + Clima",
    "Reforma >25% envolvente + ACS",
    "Reforma <25% envolvente + ACS",
    "Reforma >25% envolvente",
    "Reforma <25% envolvente",
};

// "SI", "NO" or "" for a requirement key ("HE0", "HE1Kq", "HE1Klim", "HE3", "HE4", "HE5"),
// the work mode and the type of work (TipoCalculoHE): a new building meets every one.
std::string ExigenciaAplicable(std::string_view clave, ModoTrabajo modoTrabajo, std::string_view tipoCalculoHE);

// Whether a requirement is checked: only the answer "SI" applies it. An existing building
// with no type of work, or a key the table does not know, is not checked ("" is no "SI").
bool ExigenciaSeAplica(std::string_view clave, ModoTrabajo modoTrabajo, std::string_view tipoCalculoHE);

}  // namespace TFunBas
