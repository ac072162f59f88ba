#include "systems/EntradaPanel.h"

#include "funbas/Parametros.h"
#include "platform/Numbers.h"

namespace sistemas {

Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador, float anterior) {
  Entrada r;
  const std::optional<float> leido = TFunBas::ParametroLeido(std::string(texto), clave);
  if (!leido) {
    // Refused: the field keeps its full value, the edit shows it as a show writes it.
    r.valor = TFunBas::ValidaConservando(std::string(texto), clave, anterior);
    r.texto = platform::formatFixed(r.valor, decimales, separador);
    return r;
  }
  r.texto = platform::formatFixed(*leido, decimales, separador);
  r.valor = TFunBas::ValidaParametro(r.texto, clave);
  return r;
}

}  // namespace sistemas
