#pragma once
// The opaque elements of the envelope as the certificate file lists them: the reports'
// envelope tables read the same rows, so names, types, areas and U are one set.

#include <vector>

class Edificio;
struct BaseCalculo;

namespace certificado {

struct ElementoOpaco {
  const char* nombre;  // "Cubierta Hz. 1", "Fachada exterior 1" ...
  const char* tipo;    // the registry's kind: "Cubierta", "Fachada" or "Suelo"
  float area;          // m2 of zone 0
  int ranura;          // composition slot
  float u;             // the U the building is rated with (W/m2K)
  const char* modo;    // "Estimado" (by its layers) or "Usuario" (a U given)
};

// Every element slot in use with an area above 0, in the file's order. A U the user gave
// stands; otherwise the calculation's equivalent U (ground, unconditioned spaces) or the
// composition's.
std::vector<ElementoOpaco> ElementosOpacos(const Edificio& e, const BaseCalculo& bc);

}  // namespace certificado
