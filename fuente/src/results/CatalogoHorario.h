#pragma once
// The catalogue of the hourly variables of a building's last run: the tree of the hourly
// pages (fixed groups of whole-building variables, one heading per service with the
// variables its installation wrote, solar thermal and photovoltaic groups) and the
// variable lists of the chart pages filled from it.

#include <string>
#include <vector>

class Edificio;
namespace engine {
struct HorasCorrida;
}

namespace resultados::horario {

struct NodoVariable {
  int nivel = 0;  // 0 group or service heading, 1 variable or equipment heading, 2 system variable
  std::string texto;
  friend bool operator==(const NodoVariable&, const NodoVariable&) = default;
};
using ArbolVariables = std::vector<NodoVariable>;  // in the tree's index order

// The tree of `e`'s run whose hourly tables are `horas` (null: no system variable and none
// of the solar variables that depend on an attribute is listed).
ArbolVariables RellenaArbolVariables(const Edificio& e, const engine::HorasCorrida* horas);

// The lists of the chart pages, from the tree as it stands (its marks included): the X
// list ("hora" and one entry per node: headings marked, variables as they are), the Y list
// (the same without "hora") and the ten lists of the multi-variable chart ("Ninguno" first).
struct ListasVariables {
  std::vector<std::string> x, y, multiple;
};
ListasVariables RellenaCombosVariables(const ArbolVariables& arbol);

}  // namespace resultados::horario
