/*
 * Builds material records, compares them, derives a layer's thermal resistance, and keeps the
 * ordered layer list of a composition. Layers are held as raw pointers, and each non-null entry
 * counts as one use in the material's m_usos. Adding and removing layers keep that count in step,
 * and nothing here deletes a material.
 */
#include "model/Composicion.h"

#include <utility>

material::material(std::string nombre, float espesor, float conductividad, float densidad, float calorEspecifico,
                   std::string iniciales, float resistenciaTermica, float resistividadVapor, std::string materialBase,
                   std::string grupo, std::string perteneceBaseDatos, std::string aplicacion)
    : Nombre_material(std::move(nombre)),
      Espesor(espesor),
      Conductividad(conductividad),
      Densidad(densidad),
      CalorEspecifico(calorEspecifico),
      Iniciales(std::move(iniciales)),
      Resistencia_termica(resistenciaTermica),
      Resisvidad_relativa_vapor(resistividadVapor),
      Material(std::move(materialBase)),
      Grupo(std::move(grupo)),
      Pertenece_a_base_de_datos_CTE(std::move(perteneceBaseDatos)),
      Aplicacion(std::move(aplicacion)) {}

// Compares just three fields, so two materials that differ only in density are equal here but not
// in MaterialesIguales.
bool material::operator==(const material& otro) const {
  return Conductividad == otro.Conductividad && Espesor == otro.Espesor && Nombre_material == otro.Nombre_material;
}

float ResistenciaCapa(float espesor, float conductividad, float resistenciaGuardada) {
  // A positive stored resistance wins over the geometry: 0.1 m at 0.5 W/mK gives 0.2, but a stored
  // 0.18 returns 0.18.
  if (resistenciaGuardada > 0) return resistenciaGuardada;
  return conductividad > 0 && espesor > 0 ? espesor / conductividad : 0.0f;
}

float ResistenciaCapa(const material& m) { return ResistenciaCapa(m.Espesor, m.Conductividad, m.Resistencia_termica); }

bool MaterialesIguales(const material& a, const material& b) {
  return a.Nombre_material == b.Nombre_material && a.Espesor == b.Espesor && a.Conductividad == b.Conductividad &&
         a.Densidad == b.Densidad && a.CalorEspecifico == b.CalorEspecifico && a.Iniciales == b.Iniciales &&
         a.Resistencia_termica == b.Resistencia_termica && a.Resisvidad_relativa_vapor == b.Resisvidad_relativa_vapor &&
         a.Material == b.Material && a.Grupo == b.Grupo &&
         a.Pertenece_a_base_de_datos_CTE == b.Pertenece_a_base_de_datos_CTE && a.Aplicacion == b.Aplicacion;
}

// Lowers the use counts through the pointers, so the materials must still be alive at this point.
composicion::~composicion() { VaciaCapas(); }

material* composicion::AnadeMaterial(material* m) {
  m_capas.push_back(m);
  // A null layer is stored but not counted; a material added twice counts twice.
  if (m) ++m->m_usos;
  return m;
}

material* composicion::QuitaMaterial(int capa) {
  // at() throws on a bad index, negative ones included, before the list or the count changes.
  material* m = m_capas.at(static_cast<std::size_t>(capa));
  m_capas.erase(m_capas.begin() + capa);
  if (m) --m->m_usos;
  return m;
}

void composicion::VaciaCapas() {
  while (NumCapas() > 0) QuitaMaterial(0);
}
