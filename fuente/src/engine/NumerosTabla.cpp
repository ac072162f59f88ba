#include "engine/NumerosTabla.h"

#include <optional>

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace engine {

float NumerosTabla::Lee(std::string_view fila, std::string_view campo, std::string_view texto, RangoCampo r) {
  if (const std::optional<float> v = TFunBas::NumeroEnRango(texto, r.minimo, r.maximo)) return *v;
  if (fallo_.empty())
    fallo_ = "La tabla " + tabla_ + ", fila '" + std::string(fila) + "', campo " + std::string(campo) + ": '" +
             std::string(texto) + "' no es un número entre " + platform::formatShortest(r.minimo, ',') + " y " +
             platform::formatShortest(r.maximo, ',') + ".";
  return 0.0f;
}

}  // namespace engine
