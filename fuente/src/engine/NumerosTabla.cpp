#include "engine/NumerosTabla.h"

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace engine {

std::optional<float> NumeroEnRango(std::string_view texto, RangoCampo r) {
  return TFunBas::NumeroEnRango(texto, r.minimo, r.maximo);
}

float NumerosTabla::Lee(std::string_view fila, std::string_view campo, std::string_view texto, RangoCampo r) {
  if (const std::optional<float> v = NumeroEnRango(texto, r)) return *v;
  if (fallo_.empty())
    fallo_ = "La tabla " + tabla_ + ", fila '" + std::string(fila) + "', campo " + std::string(campo) + ": '" +
             std::string(texto) + "' no es un número entre " + platform::formatShortest(r.minimo, ',') + " y " +
             platform::formatShortest(r.maximo, ',') + ".";
  return 0.0f;
}

}  // namespace engine
