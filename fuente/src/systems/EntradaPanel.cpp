#include "systems/EntradaPanel.h"

#include "platform/Numbers.h"

namespace sistemas {

Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador, float anterior) {
  const TFunBas::Parametro* p = TFunBas::BuscaParametro(clave);
  return AlmacenaEntrada(texto, p ? *p : TFunBas::Catalogo().front(), decimales, separador, anterior);
}

Entrada AlmacenaEntrada(std::string_view texto, const TFunBas::Parametro& entrada, int decimales, char separador,
                        float anterior) {
  Entrada r;
  const std::optional<float> leido = TFunBas::ParametroLeido(std::string(texto), entrada);
  if (!leido) {
    // Refused: the field keeps its full value, the edit shows it as a show writes it.
    r.valor = TFunBas::ValidaConservando(std::string(texto), entrada, anterior);
    r.texto = platform::formatFixed(r.valor, decimales, separador);
    return r;
  }
  // Stored as typed: the decimals the edit shows are its picture of the value, not a rounding.
  r.texto = platform::formatFixed(*leido, decimales, separador);
  r.valor = *leido;
  return r;
}

}  // namespace sistemas
