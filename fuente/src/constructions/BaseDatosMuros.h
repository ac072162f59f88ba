#pragma once
// The two construction databases of the program folder: compositions by
// construction group and subtype (database/Composiciones.xml) and layer
// materials by orientation, part and group (database/Materiales.xml). Every
// operation works on the whole tree; a change is written back whole through a
// temporary file, and the caller reports a write that failed.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "constructions/ArbolXml.h"
#include "constructions/Capas.h"

std::filesystem::path RutaComposiciones(const std::filesystem::path& carpetaPrograma);
std::filesystem::path RutaMateriales(const std::filesystem::path& carpetaPrograma);
inline constexpr std::string_view kRaizComposiciones = "ComposicionesTalvo";
inline constexpr std::string_view kRaizMateriales = "MaterialesTalvo";

// ---- numbers ----
// The fields of a layer outside their range, one text each ("campo k: 'abc' no es
// un número ..."); empty when every number is sound. Thickness, conductivity,
// density, specific heat and resistance hold to the parameter catalogue, the vapour
// factor to any finite number above 0; an empty field is one the entry does not give.
std::vector<std::string> NumerosFueraDeRango(const Capa& capa);
// Every such field of a database, naming the table, the row and the field, and what
// is done: a material's field reads as the catalogue's default, a composition with
// such a layer is not offered. The file itself is left as it is.
std::vector<std::string> AvisosBaseDatos(const NodoXml& raiz, std::string_view fichero);
// LeeArbolXml, then AvisosBaseDatos told to the user (each text once in a session).
NodoXml LeeBaseDatos(const std::filesystem::path& ruta, std::string_view raiz);

// ---- compositions ----
// Names of the subtypes of a construction group, in file order.
std::vector<std::string> SubtiposDeGrupo(const NodoXml& raiz, std::string_view grupo);
// First subtype of that name (ASCII case ignored); null when none.
NodoXml* SubtipoDeGrupo(NodoXml& raiz, std::string_view grupo, std::string_view subtipo);
const NodoXml* SubtipoDeGrupo(const NodoXml& raiz, std::string_view grupo, std::string_view subtipo);

// One row of the chooser's list.
struct FilaComposicion {
  std::string nombre;
  std::string subtipo;
  int posicion = 0;  // inside its subtype
  float U = 0;       // stored-composition rule, surface coefficients of the group
};
// The compositions of one subtype, or of every subtype for "Todos"; one with a
// number out of range is left out.
std::vector<FilaComposicion> ListaComposiciones(const NodoXml& raiz, std::string_view grupo, std::string_view subtipo);

// A `Composicion` with one `Capa` per layer, its ten attributes in write order.
NodoXml NodoComposicion(const std::string& nombre, const std::vector<Capa>& capas);
// Appends `composicion` as the last child of the subtype. The chooser takes the
// first subtype of that name, the editor the last one matched exactly
// (`ultimoExacto`). False, and nothing changes, when there is no such subtype.
bool AnadeComposicion(NodoXml& raiz, std::string_view grupo, std::string_view subtipo, NodoXml composicion,
                      bool ultimoExacto = false);

// ---- materials ----
// "verticales" for the wall groups, "horizontales" otherwise.
std::string_view OrientacionGrupo(std::string_view grupo);
// Group names of a part ("cte" or "nocte") for the orientation of `grupo`.
std::vector<std::string> GruposMateriales(const NodoXml& raiz, std::string_view grupo, std::string_view parte);
NodoXml* GrupoMateriales(NodoXml& raiz, std::string_view grupo, std::string_view parte, std::string_view nombre);
// The material table: one row per entry of the named group, or of every group
// of the part for "Todos"; column `grupo_name` holds each entry's group. A number
// out of its range reads as the catalogue's default.
std::vector<Capa> LeeMateriales(const NodoXml& raiz, std::string_view grupo, std::string_view parte,
                                std::string_view grupoMaterial);

// Thermal resistance of a new air-gap layer of thickness `d` (m).
float ResistenciaCamara(std::string_view grupoMaterial, bool vertical, float d);
// Thickness range of a brick kind ("" for a name outside the table).
std::string RangoLadrillo(std::string_view nombre);

// A new thickness of the catalogue material of `fila` (a row of the table):
// a copy of its first entry with `espesor` d and `rterm` given, placed before
// the first variant of its name at least as thick. False when the name is gone.
bool NuevoEspesorMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, float d, float R);
// A new user material from the fields typed: a copy of the template entry
// (the last variant of the name thinner than the new one, else the last
// entry of the group) placed right after it. False when the group is empty.
bool NuevoMaterialUsuario(NodoXml& raiz, std::string_view grupo, const Capa& fila, const Capa& nuevo);
// Moves the entry at `posicion` of the group of `fila` one place; false at an end.
bool MueveMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, int posicion, bool abajo);
bool BorraMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, int posicion);
