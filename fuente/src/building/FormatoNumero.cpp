/*
 * Formats numbers, and rounds them by parsing that same text back, so stored and shown digits
 * agree; unreadable text gives 0.
 */
#include "building/FormatoNumero.h"

#include "platform/Numbers.h"

namespace edificio {

std::string MuestraNumero(double valor, int decimales, char separador) {
  return platform::formatFixed(valor, decimales, separador);
}

float RedondeaDecimales(double valor, int decimales) {
  return static_cast<float>(platform::parseDouble(platform::formatFixed(valor, decimales, '.')).value_or(0.0));
}

}  // namespace edificio
