#pragma once
// An XML file held whole in memory as a plain tree, for the construction
// databases: the editors copy entries with every attribute, insert and move
// them among their siblings and delete them, then write the whole file back.
// Element and attribute names, and looked-up values, are compared without
// regard to ASCII case; the first match wins.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct NodoXml {
  std::string nombre;
  std::vector<std::pair<std::string, std::string>> atributos;  // in file order
  std::vector<NodoXml> hijos;                                  // child elements in file order

  // "" when missing.
  std::string Atributo(std::string_view nombre) const;
  bool TieneAtributo(std::string_view nombre) const;
  // Replaces the value where the attribute stands, or appends it.
  void PonAtributo(std::string_view nombre, std::string valor);

  NodoXml* Hijo(std::string_view nombre);
  const NodoXml* Hijo(std::string_view nombre) const;
  // First child named `nombre` whose attribute `atributo` equals `valor`.
  NodoXml* HijoCon(std::string_view nombre, std::string_view atributo, std::string_view valor);
  const NodoXml* HijoCon(std::string_view nombre, std::string_view atributo, std::string_view valor) const;
  // Child at `posicion`; null outside the list.
  NodoXml* HijoEn(int posicion);
  const NodoXml* HijoEn(int posicion) const;
  int NumHijos() const { return static_cast<int>(hijos.size()); }

  // Inserts a copy at `posicion` (clamped to the list); returns it.
  NodoXml& Inserta(int posicion, NodoXml nodo);
  // Moves the child at `desde` to `hasta`, the others keeping their order.
  // False (nothing changes) when either lies outside the list.
  bool Mueve(int desde, int hasta);
  bool Borra(int posicion);
};

// Reads `ruta` expecting root `raiz`. A table the program is installed with:
// missing or malformed, it shows the parse error and ends the program (exit 255).
NodoXml LeeArbolXml(const std::filesystem::path& ruta, std::string_view raiz);
// The same without ending the program: false with the parse-error text.
bool LeeArbolXml(const std::filesystem::path& ruta, std::string_view raiz, NodoXml& arbol, std::string* error);

// The file text: declaration naming "utf-8", then one element per line,
// indented with tabs by depth.
std::string TextoArbolXml(const NodoXml& raiz);
// Writes the whole file beside its target and then replaces it, so a failed
// write leaves the former file whole. False with the reason.
bool EscribeArbolXml(const std::filesystem::path& ruta, const NodoXml& raiz, std::string* error = nullptr);
