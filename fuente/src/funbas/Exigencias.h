#pragma once
// Which code requirements apply to a building by its type of work.

#include <string>
#include <string_view>

namespace TFunBas {

// "SI", "NO" or "" for a requirement key ("HE0", "HE1Kq", "HE1Klim", "HE4"),
// the work mode ("Nuevo" or "Existente") and the type of work (TipoCalculoHE).
std::string ExigenciaAplicable(std::string_view clave, std::string_view modoTrabajo, std::string_view tipoCalculoHE);

}  // namespace TFunBas
