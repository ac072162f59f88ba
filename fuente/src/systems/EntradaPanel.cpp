#include "systems/EntradaPanel.h"

#include "building/FormatoNumero.h"
#include "funbas/Parametros.h"

namespace sistemas {

Entrada AlmacenaEntrada(std::string_view texto, const char* clave, int decimales, char separador) {
  const float primera = TFunBas::ValidaParametro(std::string(texto), clave);
  Entrada r;
  r.texto = edificio::MuestraNumero(primera, decimales, separador);
  r.valor = TFunBas::ValidaParametro(r.texto, clave);
  return r;
}

}  // namespace sistemas
