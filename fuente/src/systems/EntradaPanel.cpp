#include "systems/EntradaPanel.h"

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace sistemas {

Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador) {
  const float primera = TFunBas::ValidaParametro(std::string(texto), clave);
  Entrada r;
  r.texto = platform::formatFixed(primera, decimales, separador);
  r.valor = TFunBas::ValidaParametro(r.texto, clave);
  return r;
}

}  // namespace sistemas
