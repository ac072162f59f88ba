#include "model/Edificio.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

template <class T>
int Posicion(const std::deque<std::unique_ptr<T>>& lista, const T* objeto) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].get() == objeto) return static_cast<int>(i);
  return -1;
}

// A new material with every stored field of `m` and no use yet.
material* CopiaMaterial(const material& m) {
  return new material(m.Nombre_material, m.Espesor, m.Conductividad, m.Densidad, m.CalorEspecifico, m.Iniciales,
                      m.Resistencia_termica, m.Resisvidad_relativa_vapor, m.Material, m.Grupo,
                      m.Pertenece_a_base_de_datos_CTE, m.Aplicacion);
}

}  // namespace

std::string FechaDeHoy() {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  localtime_r(&ahora, &local);
  char texto[40];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return texto;
}

int IndiceRecinto(const Edificio& edificio, const Recinto* zona) {
  const int n = edificio.NumRecintos();
  for (int i = 0; i < n; ++i)
    if (edificio.GetRecinto(i) == zona) return i;
  return n;
}

Edificio::Edificio() {
  CreaComposicionesDefecto();
  AnadeRecinto(new Recinto());
  AnadeHuecos(new Huecos(this));  // the group is listed already: nothing changes
  // The records' own defaults are those of a new building; the date is today.
  m_datosGenerales.Fecha = FechaDeHoy();
}

Edificio::Edificio(const Edificio& s)
    : m_localizacion(s.GetLocalizacion()),
      m_aguaRed(s.GetDatosAguaRed()),
      m_obstaculos(s.GetObstaculosRemotos()),
      m_datosGenerales(s.GetDatosGenerales()),
      m_ventilacion(s.GetVentilacion()),
      m_construccion(s.GetConstruccion()),
      m_instalaciones(s.GetInstalaciones()),
      m_estudio(s.GetEstudioModificaciones()) {
  CreaComposicionesDefecto();

  for (const auto& zona : s.m_recintos) AnadeRecinto(new Recinto(*zona));

  // A group copy first joins the source building (as its source does);
  // AnadeCopiaHuecos takes it out again, so the source ends as it was.
  Edificio& origen = const_cast<Edificio&>(s);
  const int numGrupos = s.NumHuecos();
  for (int g = 0; g < numGrupos; ++g) AnadeCopiaHuecos(new Huecos(*s.GetHuecos(g)), &origen);

  for (const auto& servicio : s.m_sistemas) AnadeSistemaResidencial(new SistemaResidencial(*servicio));

  // Rebuild the pool from the layers: materials equal in every field merge
  // again, unused pooled materials of the source are not copied.
  for (int k = 0; k < NumSlotsComposicion; ++k) {
    const composicion* c = s.GetComposicion(k);
    composicion* d = GetComposicion(k);
    d->Nombre = c->Nombre;
    d->U = c->U;
    for (int capa = 0; capa < c->NumCapas(); ++capa) {
      const material* m = c->GetMaterial(capa);
      if (m != nullptr) AnadeMaterial(CopiaMaterial(*m), d, MaterialesIguales);
    }
  }
}

Edificio::~Edificio() {
  m_huecos.clear();
  m_recintos.clear();
  m_sistemas.clear();
  m_ptrcalculo.reset();
  m_composiciones.clear();  // removes the layers while the materials still exist
  m_materiales.clear();
}

void Edificio::SetLocalizacion(const Localizacion& r) {
  const auto provincia = m_localizacion.IndiceProvinciaClima;
  const auto ciudad = m_localizacion.IndiceCiudadClima;
  std::string localidad = m_localizacion.LocalidadClima;
  m_localizacion = r;
  m_localizacion.IndiceProvinciaClima = provincia;
  m_localizacion.IndiceCiudadClima = ciudad;
  m_localizacion.LocalidadClima = std::move(localidad);
}

void Edificio::SetDatosGenerales(const DatosGenerales& r) { EscribeDatosGenerales(m_datosGenerales, r); }

void Edificio::SetEstudioModificaciones(const EstudioModificaciones& r) { EscribeEstudioModificaciones(m_estudio, r); }

void Edificio::SetCalculo(CalculoBase* c) {
  if (m_ptrcalculo != nullptr) {
    // Each building gets exactly one calculation object; a second one is a
    // programming error that must not go unnoticed.
    std::fprintf(stderr, "Assertion failed: m_ptrcalculo==NULL, file fuente/src/model/Edificio.cpp\n");
    std::abort();
  }
  m_ptrcalculo.reset(c);
}

void Edificio::AnadeRecinto(Recinto* r) {
  if (r == nullptr || Posicion(m_recintos, r) >= 0) return;
  m_recintos.emplace_back(r);
  r->m_ptredificio = this;
}

Recinto* Edificio::QuitaRecinto(Recinto* r) {
  if (r == nullptr) return r;
  r->m_ptredificio = nullptr;
  const int i = Posicion(m_recintos, r);
  if (i >= 0) {
    m_recintos[i].release();
    m_recintos.erase(m_recintos.begin() + i);
  }
  return r;
}

void Edificio::AnadeHuecos(Huecos* h) {
  if (h == nullptr || Posicion(m_huecos, h) >= 0) return;
  m_huecos.emplace_back(h);
  h->m_ptredificio = this;
}

Huecos* Edificio::QuitaHuecos(Huecos* h) {
  if (h == nullptr) return h;
  h->m_ptredificio = nullptr;
  const int i = Posicion(m_huecos, h);
  if (i >= 0) {
    m_huecos[i].release();
    m_huecos.erase(m_huecos.begin() + i);
  }
  return h;
}

void Edificio::BorraHuecos(int i) {
  m_huecos.at(static_cast<std::size_t>(i));  // checks the position
  m_huecos.erase(m_huecos.begin() + i);
}

void Edificio::AnadeComposicion(composicion* c) {
  if (c == nullptr || Posicion(m_composiciones, c) >= 0) return;
  m_composiciones.emplace_back(c);
}

void Edificio::CreaComposicionesDefecto() {
  for (int k = 0; k < NumSlotsComposicion; ++k) {
    auto* c = new composicion();
    c->Nombre = "No definido";
    c->U = 0;
    AnadeComposicion(c);
  }
}

void Edificio::ReiniciaComposicion(int slot) {
  composicion* c = m_composiciones.at(static_cast<std::size_t>(slot)).get();
  c->VaciaCapas();
  c->U = 0;
  c->Nombre = "No definido";
  for (std::size_t i = 0; i < m_materiales.size();) {
    if (m_materiales.at(i)->NumUsos() == 0)
      m_materiales.erase(m_materiales.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

material* Edificio::AnadeMaterial(material* m, composicion* c, IgualdadMaterial iguales) {
  if (m == nullptr) return nullptr;
  material* usado = nullptr;
  const int i = BuscaMaterial(*m, iguales);
  if (i >= 0) {
    delete m;  // the pooled one keeps its own fields
    usado = m_materiales.at(static_cast<std::size_t>(i)).get();
  } else {
    m_materiales.emplace_back(m);
    usado = m;
  }
  if (c != nullptr) c->AnadeMaterial(usado);
  return usado;
}

int Edificio::BuscaMaterial(const material& m, IgualdadMaterial iguales) const {
  for (std::size_t i = 0; i < m_materiales.size(); ++i)
    if (iguales != nullptr ? iguales(*m_materiales[i], m) : *m_materiales[i] == m) return static_cast<int>(i);
  return -1;
}

int Edificio::PosicionMaterial(const material* m) const {
  for (std::size_t i = 0; i < m_materiales.size(); ++i)
    if (m_materiales[i].get() == m) return static_cast<int>(i);
  return -1;
}

void Edificio::BorraMaterial(int i) {
  m_materiales.at(static_cast<std::size_t>(i));  // checks the position
  m_materiales.erase(m_materiales.begin() + i);
}

void Edificio::AnadeSistemaResidencial(SistemaResidencial* s) {
  if (s != nullptr) m_sistemas.emplace_back(s);
}

void Edificio::BorraSistemaResidencial(int i) {
  m_sistemas.at(static_cast<std::size_t>(i));  // checks the position
  m_sistemas.erase(m_sistemas.begin() + i);
}

void Edificio::AnadeCopiaHuecos(Huecos* copia, Edificio* origen) {
  if (copia == nullptr) return;
  if (origen != nullptr) origen->QuitaHuecos(copia);
  AnadeHuecos(copia);
  for (auto& columna : copia->Columnas) {
    for (auto& zona : columna.Ventanas) {
      const int k = origen != nullptr ? IndiceRecinto(*origen, zona) : NumRecintos();
      // An entry that names no zone of the source goes to zone 0 of this
      // building rather than keep a pointer into another building.
      zona = k < NumRecintos() ? GetRecinto(k) : GetRecinto(0);
    }
  }
}
