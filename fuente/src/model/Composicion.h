#pragma once
// Composition of one element slot and the layer materials it is built of.
// Materials belong to the building's pool; a composition only points at them
// and keeps each material's use count up to date.

#include <cstdint>
#include <deque>
#include <string>
// Hand-aligned tables.
// clang-format off

class material {
 public:
  material() = default;
  material(std::string nombre, float espesor, float conductividad, float densidad,
           float calorEspecifico, std::string iniciales, float resistenciaTermica,
           float resistividadVapor, std::string materialBase, std::string grupo,
           std::string perteneceBaseDatos, std::string aplicacion);

  std::string Nombre_material;
  float Espesor = 0;             // m
  float Conductividad = 0;       // W/mK
  float Densidad = 0;            // kg/m3
  float CalorEspecifico = 0;     // J/kgK
  std::string Iniciales;         // code of the layer picture
  float Resistencia_termica = 0;        // m2K/W
  float Resisvidad_relativa_vapor = 0;  // vapour resistance factor
  std::string Material;          // base name
  std::string Grupo;             // material group of the database
  std::string Pertenece_a_base_de_datos_CTE;  // "SI" / "NO"
  std::string Aplicacion;        // "M" wall, "F" roof or floor

  bool DeBaseCTE() const { return Pertenece_a_base_de_datos_CTE == "SI"; }

  // Number of layers of the building's compositions that refer to it.
  std::int32_t NumUsos() const { return m_usos; }

  // Conductivity, thickness and name equal (exact, case-sensitive); nothing
  // else is compared. The pool's equality unless it is given another.
  bool operator==(const material& otro) const;

 private:
  friend class composicion;
  std::int32_t m_usos = 0;
};

// A layer's thermal resistance, m2K/W: the one stored with it (the database's, an air
// layer's), else its thickness over its conductivity (project files often store 0 for such
// a layer). Every U worked out of layers, and the condensation profile, use it.
float ResistenciaCapa(float espesor, float conductividad, float resistenciaGuardada);
float ResistenciaCapa(const material& m);

// Same material in every stored field but the use count. Pools built from
// the database or from a project use it, so that layers differing only in,
// say, density or thermal resistance keep their own values.
bool MaterialesIguales(const material& a, const material& b);

class composicion {
 public:
  composicion() = default;
  ~composicion();
  composicion(const composicion&) = delete;
  composicion& operator=(const composicion&) = delete;

  std::string Nombre;  // "No definido" for an empty slot (project element NombreComposicion)
  float U = 0;         // W/m2K

  // Appends a pooled material as the last layer and counts the use.
  material* AnadeMaterial(material* m);
  material* GetMaterial(int capa) const { return m_capas.at(static_cast<std::size_t>(capa)); }
  int NumCapas() const { return static_cast<int>(m_capas.size()); }
  // Removes a layer (later layers move down) and uncounts its material,
  // which stays in the pool until the next sweep.
  material* QuitaMaterial(int capa);
  void VaciaCapas();

 private:
  std::deque<material*> m_capas;
};
// clang-format on
