#include "model/GestorEdifActivo.h"

void GestorEdifActivo::Vacia() {
  m_activo = nullptr;
  m_nuevo.reset();
  m_viejo.reset();
  m_referencia.reset();
}

void GestorEdifActivo::NuevoProyecto() {
  Vacia();
  m_viejo = std::make_unique<Edificio>();
  m_activo = m_viejo.get();
}

void GestorEdifActivo::NuevoConservandoLocalizacion() {
  Localizacion localizacion;
  DatosAguaRed aguaRed;
  const bool conserva = m_activo != nullptr;
  if (conserva) {
    localizacion = m_activo->GetLocalizacion();
    aguaRed = m_activo->GetDatosAguaRed();
  }
  NuevoProyecto();
  if (conserva) {
    m_viejo->SetLocalizacion(localizacion);
    m_viejo->SetDatosAguaRed(aguaRed);
  }
}

void GestorEdifActivo::CreaNuevoVacio() {
  if (m_activo == m_nuevo.get()) m_activo = nullptr;
  m_nuevo = std::make_unique<Edificio>();
  m_activo = m_nuevo.get();
}

void GestorEdifActivo::CreaNuevoDesdeViejo() {
  if (m_viejo == nullptr) return;  // no project: nothing to copy
  if (m_activo == m_nuevo.get()) m_activo = nullptr;
  m_nuevo = CopiaEdificio(*m_viejo);
  m_activo = m_nuevo.get();
}

void GestorEdifActivo::CreaReferencia() {
  if (m_activo == nullptr) return;
  // Copy first: the active building may be the reference building itself.
  auto copia = CopiaEdificio(*m_activo);
  const bool eraActiva = m_activo == m_referencia.get();
  m_referencia = std::move(copia);
  if (eraActiva) m_activo = m_referencia.get();
}

std::unique_ptr<Edificio> GestorEdifActivo::CopiaEdificio(const Edificio& e) { return std::make_unique<Edificio>(e); }

void GestorEdifActivo::ActivaViejo() {
  if (m_viejo) m_activo = m_viejo.get();
}

void GestorEdifActivo::ActivaNuevo() {
  if (m_nuevo) m_activo = m_nuevo.get();
}

void GestorEdifActivo::ActivaReferencia() {
  if (m_referencia) m_activo = m_referencia.get();
}

void GestorEdifActivo::Activa(const std::string& nombre) {
  if (nombre == "Nuevo")
    ActivaNuevo();
  else if (nombre == "Viejo")
    ActivaViejo();
  else if (nombre == "Referencia")
    ActivaReferencia();
}

bool GestorEdifActivo::Descarta(const std::string& nombre) {
  if (nombre == "Nuevo") {
    if (m_activo == m_nuevo.get()) m_activo = nullptr;
    m_nuevo.reset();
    m_activo = m_viejo.get();
    return true;
  }
  if (nombre == "Viejo") {
    // Without an improved building this would leave the project with no
    // base building: refuse and keep everything as it is.
    if (m_nuevo == nullptr) return false;
    m_activo = nullptr;
    m_viejo = std::move(m_nuevo);
    m_activo = m_viejo.get();
    return true;
  }
  if (nombre == "Referencia") {
    // An active reference building hands the active role to the base
    // building, so the active pointer never names a deleted building.
    if (m_referencia != nullptr && m_activo == m_referencia.get()) m_activo = m_viejo.get();
    m_referencia.reset();
    return true;
  }
  return false;
}
