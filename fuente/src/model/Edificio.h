#pragma once
// One building of a project: owns its zones, window groups, the 52 slot
// compositions, the material pool, its services and its calculation object;
// holds its section records by value (copied out and written back whole).

#include <cstdint>
#include <deque>
#include <memory>

#include "model/BaseCalculo.h"
#include "model/Composicion.h"
#include "model/DatosGenerales.h"
#include "model/EstudioModificaciones.h"
#include "model/Huecos.h"
#include "model/Recinto.h"
#include "model/RegistrosEdificio.h"
#include "model/SistemaResidencial.h"

inline constexpr int NumSlotsComposicion = 52;  // element slots 0..51

class calculo;  // the engine's calculation object (engine/calculo.h)
namespace cumplimiento {
struct ResultadosHE;  // compliance/ResultadosHE.h
}

// Ownership slot for the calculation object. The engine's `calculo` derives
// from it, so the model can own and delete the object (and callers that only
// need the record can reach it) without seeing the engine. The record is the
// object's first member.
class CalculoBase {
 public:
  CalculoBase() = default;
  CalculoBase(const CalculoBase&) = delete;
  CalculoBase& operator=(const CalculoBase&) = delete;
  virtual ~CalculoBase() = default;

  BaseCalculo m_BaseCalculo;
  BaseCalculo& GetBaseCalculo() { return m_BaseCalculo; }
  const BaseCalculo& GetBaseCalculo() const { return m_BaseCalculo; }

  // The code-compliance results of this building's last check, with the fingerprints
  // that tell whether they still describe it (compliance/ResultadosHE.h).
  std::shared_ptr<const cumplimiento::ResultadosHE> ResultadosHE;
  // The fingerprint of the building's inputs (HuellaEdificio) when the record's last complete run ended
  // (cumplimiento::AnotaCorrida); 0 when none was noted. A report of results whose
  // building changed since is refused.
  std::uint64_t HuellaDatosCorrida = 0;

  // The engine object itself; `calculo` overrides it to return `this`.
  virtual calculo* ComoCalculo() { return nullptr; }
};

class Edificio {
 public:
  Edificio();
  // Deep copy: zones copied in order, window columns re-linked to the copy's
  // zones by position, material pool rebuilt from the layers by add-or-reuse;
  // the copy has no calculation object.
  Edificio(const Edificio& origen);
  Edificio& operator=(const Edificio&) = delete;
  ~Edificio();

  // --- section records: getters copy, setters write back ---
  Localizacion GetLocalizacion() const { return m_localizacion; }
  // Stores everything but the three fields of older text projects.
  void SetLocalizacion(const Localizacion& r);
  DatosAguaRed GetDatosAguaRed() const { return m_aguaRed; }
  void SetDatosAguaRed(const DatosAguaRed& r) { m_aguaRed = r; }
  ObstaculosRemotos GetObstaculosRemotos() const { return m_obstaculos; }
  void SetObstaculosRemotos(const ObstaculosRemotos& r) { m_obstaculos = r; }
  TiposPuentes GetTiposPuentes() const { return m_obstaculos; }
  void SetTiposPuentes(const TiposPuentes& r) { m_obstaculos = r; }
  DatosGenerales GetDatosGenerales() const { return m_datosGenerales; }
  // Keeps index 0 of profiles, calendar and monthly action and the 30
  // reserved texts after the visit dates.
  void SetDatosGenerales(const DatosGenerales& r);
  Ventilacion GetVentilacion() const { return m_ventilacion; }
  void SetVentilacion(const Ventilacion& r) { m_ventilacion = r; }
  Construccion GetConstruccion() const { return m_construccion; }
  void SetConstruccion(const Construccion& r) { m_construccion = r; }
  EstudioModificaciones GetEstudioModificaciones() const { return m_estudio; }
  // Keeps arrays 12 to 18 and the working values of the building.
  void SetEstudioModificaciones(const EstudioModificaciones& r);
  Instalaciones GetInstalaciones() const { return m_instalaciones; }

  // --- calculation object ---
  // Attaches the building's calculation object, which the building owns from
  // then on. Attaching a second one is a programming error and stops the
  // program ("m_ptrcalculo==NULL").
  void SetCalculo(CalculoBase* c);
  calculo* GetCalculo() const { return m_ptrcalculo ? m_ptrcalculo->ComoCalculo() : nullptr; }
  CalculoBase* GetCalculoBase() const { return m_ptrcalculo.get(); }

  // Positions are checked: a position outside a list throws std::out_of_range.

  // --- zones ---
  // Appends unless listed (pointer comparison); the building owns it then.
  void AnadeRecinto(Recinto* r);
  Recinto* GetRecinto(int i) const { return m_recintos.at(static_cast<std::size_t>(i)).get(); }
  int NumRecintos() const { return static_cast<int>(m_recintos.size()); }
  // Clears the owner link and removes it from the list if listed; the caller
  // owns the zone afterwards.
  Recinto* QuitaRecinto(Recinto* r);

  // --- window groups ---
  void AnadeHuecos(Huecos* h);
  Huecos* GetHuecos(int i) const { return m_huecos.at(static_cast<std::size_t>(i)).get(); }
  int NumHuecos() const { return static_cast<int>(m_huecos.size()); }
  Huecos* QuitaHuecos(Huecos* h);
  void BorraHuecos(int i);

  // --- compositions (exactly 52, position = slot) ---
  void AnadeComposicion(composicion* c);
  composicion* GetComposicion(int slot) const { return m_composiciones.at(static_cast<std::size_t>(slot)).get(); }
  // Empties the slot ("No definido", U 0) and deletes every pooled material
  // no layer uses any more.
  void ReiniciaComposicion(int slot);

  // --- material pool ---
  // Takes a new material: pools it, or deletes it in favour of an equal
  // pooled one; appends the material kept to `c` as its last layer when given.
  // Returns the pooled material. Equal is `material::operator==` unless
  // `iguales` is given.
  using IgualdadMaterial = bool (*)(const material&, const material&);
  material* AnadeMaterial(material* m, composicion* c, IgualdadMaterial iguales = nullptr);
  int BuscaMaterial(const material& m, IgualdadMaterial iguales = nullptr) const;
  // Position of this very pooled material; -1 when it is not in the pool.
  int PosicionMaterial(const material* m) const;
  material* GetMaterial(int i) const { return m_materiales.at(static_cast<std::size_t>(i)).get(); }
  int NumMateriales() const { return static_cast<int>(m_materiales.size()); }
  void BorraMaterial(int i);

  // --- services ---
  void AnadeSistemaResidencial(SistemaResidencial* s);
  SistemaResidencial* GetSistemaResidencial(int i) const { return m_sistemas.at(static_cast<std::size_t>(i)).get(); }
  int NumSistemasResidenciales() const { return static_cast<int>(m_sistemas.size()); }
  void BorraSistemaResidencial(int i);

  // Used by the copy: moves a freshly copied group from `origen` to this
  // building and re-links its columns to this building's zones by position.
  void AnadeCopiaHuecos(Huecos* copia, Edificio* origen);
  void CreaComposicionesDefecto();

 private:
  // Declared so that even the implicit destruction (a copy that fails half
  // way) removes the layers before their materials and the windows before
  // their zones.
  std::deque<std::unique_ptr<material>> m_materiales;
  std::deque<std::unique_ptr<composicion>> m_composiciones;
  std::unique_ptr<CalculoBase> m_ptrcalculo;
  std::deque<std::unique_ptr<SistemaResidencial>> m_sistemas;
  std::deque<std::unique_ptr<Recinto>> m_recintos;
  std::deque<std::unique_ptr<Huecos>> m_huecos;
  Localizacion m_localizacion;
  DatosAguaRed m_aguaRed;
  ObstaculosRemotos m_obstaculos;
  DatosGenerales m_datosGenerales;
  Ventilacion m_ventilacion;
  Construccion m_construccion;
  Instalaciones m_instalaciones;
  EstudioModificaciones m_estudio;
};

// Position of `zona` in the building's zone list; the zone count when it is
// not a zone of this building.
int IndiceRecinto(const Edificio& edificio, const Recinto* zona);

// Today's date as the general data store it (dd/mm/yyyy).
std::string FechaDeHoy();
