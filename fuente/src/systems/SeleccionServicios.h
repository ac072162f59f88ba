#pragma once
// The service tree as numbers: root "Edificio" at node 0, then each service
// at node 2k + 1 followed by the node of its first installation at 2k + 2.

namespace sistemas {

struct Seleccion {
  int servicio = 0;     // 1-based, 0 for none
  int instalacion = 0;  // 1-based, 0 for none
  friend bool operator==(const Seleccion&, const Seleccion&) = default;
};

inline int NodosArbol(int servicios) { return 2 * servicios + 1; }
// 0 root, 1 service, 2 installation; -1 for an index outside the tree.
int NivelNodo(int nodo, int servicios);

// The service and installation of the selected node. A tree without services
// gives 0 and 0; the root (or no node) keeps `previa`. The numbers follow the
// tree, which shows one node per service's first installation, so a service
// holding further installations does not shift the services after it.
Seleccion IndicesSeleccion(int nodo, int servicios, Seleccion previa);

}  // namespace sistemas
