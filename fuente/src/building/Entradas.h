#pragma once
// The one rule of the building window's numeric entries for a text the validator refuses.

#include <string>
#include <string_view>

namespace edificio {

// The value of `texto` when the validator takes it under `clave` as it stands. A text it
// refuses keeps `anterior`, with one message saying why and what stays. A held value the
// key itself refuses (an old file's, a record's zero below the minimum) is no value to keep:
// the catalogue's default replaces it as the validator says, so the next check is silent.
float ValidaEntrada(std::string texto, std::string_view clave, float anterior);

}  // namespace edificio
