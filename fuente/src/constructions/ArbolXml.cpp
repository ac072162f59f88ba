/*
 * Holds an XML file as a tree of plain nodes that can be searched, edited and written back.
 * Reading copies the parsed elements into NodoXml recursively; writing turns the tree into text
 * and passes it to a durable file write. Only names, attributes and child elements are carried, so
 * text inside an element and comments are lost on a round trip. Lookups ignore case and give the
 * first match.
 */
#include "constructions/ArbolXml.h"

#include <algorithm>

#include "platform/Durable.h"
#include "platform/Text.h"
#include "platform/Xml.h"

namespace {

using platform::equalsIgnoreCase;

NodoXml Copia(const platform::XmlNode& e) {
  NodoXml n;
  n.nombre = e.name();
  const int na = e.attributeCount();
  n.atributos.reserve(static_cast<std::size_t>(na));
  for (int i = 0; i < na; ++i) n.atributos.emplace_back(e.attributeName(i), e.attributeValue(i));
  for (auto c = e.child(0); !c.isEmpty(); c = c.nextSibling()) n.hijos.push_back(Copia(c));
  return n;
}

// Works character by character on the source, so the ampersand of a reference just written is not
// escaped again.
void Escapa(std::string& out, std::string_view t) {
  for (char c : t) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // A reader turns these into blanks inside an attribute: written as references they read back.
      case '\n': out += "&#10;"; break;
      case '\t': out += "&#9;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
}

// Depth-first, with one tab per level; a node without children closes itself on its own line.
void Escribe(std::string& out, const NodoXml& n, int nivel) {
  out.append(static_cast<std::size_t>(nivel), '\t');
  out += '<';
  out += n.nombre;
  for (const auto& [a, v] : n.atributos) {
    out += ' ';
    out += a;
    out += "=\"";
    Escapa(out, v);
    out += '"';
  }
  if (n.hijos.empty()) {
    out += " />\n";
    return;
  }
  out += ">\n";
  for (const NodoXml& h : n.hijos) Escribe(out, h, nivel + 1);
  out.append(static_cast<std::size_t>(nivel), '\t');
  out += "</";
  out += n.nombre;
  out += ">\n";
}

}  // namespace

// Returns an empty string both for a missing attribute and for an empty one; TieneAtributo tells
// them apart.
std::string NodoXml::Atributo(std::string_view a) const {
  for (const auto& [n, v] : atributos)
    if (equalsIgnoreCase(n, a)) return v;
  return {};
}

bool NodoXml::TieneAtributo(std::string_view a) const {
  return std::any_of(atributos.begin(), atributos.end(), [&](const auto& p) { return equalsIgnoreCase(p.first, a); });
}

// An existing attribute keeps its place and the spelling of its name; a new one goes last.
void NodoXml::PonAtributo(std::string_view a, std::string valor) {
  for (auto& [n, v] : atributos)
    if (equalsIgnoreCase(n, a)) {
      v = std::move(valor);
      return;
    }
  atributos.emplace_back(std::string(a), std::move(valor));
}

// The pointer leads into the vector `hijos`, so adding, moving or removing children can invalidate
// it.
NodoXml* NodoXml::Hijo(std::string_view n) {
  for (NodoXml& h : hijos)
    if (equalsIgnoreCase(h.nombre, n)) return &h;
  return nullptr;
}
const NodoXml* NodoXml::Hijo(std::string_view n) const { return const_cast<NodoXml*>(this)->Hijo(n); }

NodoXml* NodoXml::HijoCon(std::string_view n, std::string_view a, std::string_view valor) {
  // The attribute must be present: otherwise an empty `valor` would match a child that lacks it.
  for (NodoXml& h : hijos)
    if (equalsIgnoreCase(h.nombre, n) && h.TieneAtributo(a) && equalsIgnoreCase(h.Atributo(a), valor)) return &h;
  return nullptr;
}
const NodoXml* NodoXml::HijoCon(std::string_view n, std::string_view a, std::string_view valor) const {
  return const_cast<NodoXml*>(this)->HijoCon(n, a, valor);
}

NodoXml* NodoXml::HijoEn(int p) { return p >= 0 && p < NumHijos() ? &hijos[static_cast<std::size_t>(p)] : nullptr; }
const NodoXml* NodoXml::HijoEn(int p) const { return const_cast<NodoXml*>(this)->HijoEn(p); }

NodoXml& NodoXml::Inserta(int p, NodoXml nodo) {
  // Out-of-range positions go to the nearest end: with three children, -1 inserts first and 99
  // last.
  p = std::clamp(p, 0, NumHijos());
  return *hijos.insert(hijos.begin() + p, std::move(nodo));
}

// `hasta` is the final position, counted after the node is taken out: moving 0 to 2 in A B C D
// gives B C A D.
bool NodoXml::Mueve(int desde, int hasta) {
  if (desde < 0 || hasta < 0 || desde >= NumHijos() || hasta >= NumHijos()) return false;
  NodoXml n = std::move(hijos[static_cast<std::size_t>(desde)]);
  hijos.erase(hijos.begin() + desde);
  hijos.insert(hijos.begin() + hasta, std::move(n));
  return true;
}

bool NodoXml::Borra(int p) {
  if (p < 0 || p >= NumHijos()) return false;
  hijos.erase(hijos.begin() + p);
  return true;
}

NodoXml LeeArbolXml(const std::filesystem::path& ruta, std::string_view raiz) {
  return Copia(platform::openTable(ruta, raiz));
}

// On failure `arbol` is left untouched; `error` may be null.
bool LeeArbolXml(const std::filesystem::path& ruta, std::string_view raiz, NodoXml& arbol, std::string* error) {
  auto r = platform::openXml(ruta, raiz);
  if (!r.ok) {
    if (error) *error = r.message;
    return false;
  }
  arbol = Copia(r.root);
  return true;
}

std::string TextoArbolXml(const NodoXml& raiz) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  Escribe(out, raiz, 0);
  return out;
}

bool EscribeArbolXml(const std::filesystem::path& ruta, const NodoXml& raiz, std::string* error) {
  return platform::writeFileDurably(ruta, TextoArbolXml(raiz), error);
}
