#pragma once
// The buildings of a project: base ("Viejo"), improved ("Nuevo") and the
// temporary reference building ("Referencia") of a tertiary certification,
// plus the active one that every window and the calculation work on.
// It never creates calculation objects: whoever creates or copies a building
// through it attaches the building's calculation object right after.

#include <memory>
#include <string>

#include "model/Edificio.h"

class GestorEdifActivo {
 public:
  GestorEdifActivo() = default;
  GestorEdifActivo(const GestorEdifActivo&) = delete;
  GestorEdifActivo& operator=(const GestorEdifActivo&) = delete;
  ~GestorEdifActivo() { Vacia(); }

  Edificio* m_activo = nullptr;            // one of the three below (not owning)
  std::unique_ptr<Edificio> m_nuevo;       // improved building
  std::unique_ptr<Edificio> m_viejo;       // base building
  std::unique_ptr<Edificio> m_referencia;  // reference building

  // Deletes the improved, the base and the reference building.
  void Vacia();
  void NuevoProyecto();
  // New base building that keeps the active building's location and mains-water block.
  void NuevoConservandoLocalizacion();
  void CreaNuevoVacio();
  void CreaNuevoDesdeViejo();
  void CreaReferencia();
  static std::unique_ptr<Edificio> CopiaEdificio(const Edificio& e);
  void ActivaViejo();
  void ActivaNuevo();
  void ActivaReferencia();
  // "Nuevo", "Viejo" or "Referencia"; any other text changes nothing.
  void Activa(const std::string& nombre);
  bool EsViejoActivo() const { return m_activo != nullptr && m_activo == m_viejo.get(); }
  // Deletes the named building. "Viejo" without an improved building is
  // refused (returns false): the project never loses its base building.
  bool Descarta(const std::string& nombre);

  Edificio* Activo() const { return m_activo; }
};
