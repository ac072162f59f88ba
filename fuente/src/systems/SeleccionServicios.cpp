/*
 * Converts between tree node numbers and 1-based positions by arithmetic alone.
 */
#include "systems/SeleccionServicios.h"

namespace sistemas {

int NivelNodo(int nodo, int servicios) {
  if (nodo < 0 || nodo >= NodosArbol(servicios)) return -1;
  if (nodo == 0) return 0;
  return nodo % 2 == 1 ? 1 : 2;
}

Seleccion IndicesSeleccion(int nodo, int servicios, Seleccion previa) {
  if (servicios <= 0) return {};
  if (NivelNodo(nodo, servicios) <= 0) return previa;
  // Integer division pairs the nodes: 3 and 4 both give service 2.
  return {(nodo - 1) / 2 + 1, 1};
}

}  // namespace sistemas
