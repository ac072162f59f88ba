/*
 * Builds a tab-separated line of initials, group and material for each entry of a fixed list, in
 * the list's order. The materials tree is searched first, then a small table of known lines
 * overrides what was found. The tree is only read.
 */
#include "constructions/InicialesReservadas.h"

#include <array>
#include <string_view>

#include "constructions/ArbolXml.h"

namespace {

constexpr std::array<std::string_view, 116> kIniciales{
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX",
    "CA", "CC", "CD", "CG", "CL", "CM", "CN", "CO", "CR", "CS", "CU", "CV", "CX", "CZ", "ED", "EE", "EP",
    "ES", "EY", "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI",
    "LH", "LM", "LN", "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV",
    "MW", "MY", "NE", "NI", "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS",
    "PT", "PU", "PV", "PX", "RA", "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG",
    "SI", "SL", "SX", "TC", "TD", "TH", "TI", "TP", "TV", "TR", "VI", "XP", "XX", "ZI"};

// The lines whose group and material the table itself names; an empty group
// is taken from the database.
struct Conocida {
  std::string_view iniciales, grupo, material;
};
constexpr std::array<Conocida, 4> kConocidas{{
    {"CA", "Cám. aire sin ventilar", "Cámara aire sin ventilar"},
    {"CS", "Cám. aire sin ventilar", "Cámara aire sin ventilar"},
    {"LH", "Fábricas de ladrillo", "Ladrillo hueco"},
    {"XX", "", "Material no código técnico sin inercia"},
}};

// First entry with these initials, depth first in file order; its group is
// the `grupo` element holding it.
bool BuscaEntrada(const NodoXml& nodo, std::string_view iniciales, std::string& grupo, std::string& material) {
  for (const NodoXml& h : nodo.hijos) {
    // Exact, case-sensitive comparison. An element is tested before its own children, and the
    // search stops at the first hit, so later entries with the same initials are ignored.
    if (h.TieneAtributo("ini") && h.Atributo("ini") == iniciales) {
      // Written only on a hit; otherwise the caller's strings keep their value.
      grupo = nodo.Atributo("name");
      material = h.Atributo("especificacion");
      return true;
    }
    if (BuscaEntrada(h, iniciales, grupo, material)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> LineasInicialesReservadas(const NodoXml& materiales) {
  std::vector<std::string> lineas;
  lineas.reserve(kIniciales.size());
  for (std::string_view i : kIniciales) {
    std::string grupo, material;
    // The result is not needed: initials absent from the tree leave both texts empty and still get
    // a line, such as "ZI" followed by two tabs.
    BuscaEntrada(materiales, i, grupo, material);
    for (const Conocida& c : kConocidas)
      if (c.iniciales == i) {
        // Must follow the search to override it. "XX" keeps the group found in the tree and
        // changes only the material; "LH" replaces both.
        if (!c.grupo.empty()) grupo = c.grupo;
        material = c.material;
      }
    lineas.push_back(std::string(i) + '\t' + grupo + '\t' + material);
  }
  return lineas;
}
