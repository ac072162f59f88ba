#pragma once
// Values the building derives from others, each by one function over what the
// building holds. Pages show what the building holds, the run reads it and a
// save writes it, so every command that stores a source calls the derivation
// (Deriva for those that always hold, the named function for those a typed
// value of their own may replace). A new derived value gets its function here
// and a row in Derivaciones(); the test `Derivados.*` walks that table.

#include <optional>
#include <span>
#include <string>
#include <string_view>

class Edificio;
struct DatosGenerales;

namespace edificio {

// Hot-water figures of the building (litres/day at 60 degC).
struct FigurasACS {
  float personas;
  float factor;
  float demanda;
};
FigurasACS CalculaFigurasACS(const Edificio& e);
// The final daily litres against the demand: litres taken from the demand follow it
// either way; a dwelling's litres never stay below it. True when `g` changed.
bool SigueDemandaACS(DatosGenerales& g, float demanda);
// The same on the building: a tertiary building's litres are the user's ("Aceptar"
// takes the demand) unless they still are the derived ones. True when it changed.
bool SigueDemandaACS(Edificio& e);
// A new project's litres: the demand of its typologies, held from the first moment.
void TomaDemandaACS(Edificio& e);
// A dwelling's litres a file or the user gave below its demand are raised to it: the
// message telling so, or nothing when they stand. `origen` names the file ("el fichero");
// empty for litres typed on the page.
std::optional<std::string> ElevaLitrosADemanda(Edificio& e, std::string_view origen);

// The circulation pumps' temperature differences (and flows of a generator known by
// its seasonal efficiency) from each installation's powers, or the default powers of
// the building's floor, zone, use and dwellings. True when a pump changed.
bool DerivaBombas(Edificio& e);

// Maximum lighting load of the use, W/m2: installed power plus the shop-window
// power spread over the floor; nullopt for a floor area that is not positive
// while there is shop-window power.
std::optional<float> IluminacionMaxima(float potenciaInstalada, float qEscaparates, float sueloHabitable);
// A tertiary building's lighting maximum after a typed change of the installed power, the
// shop windows or the floor (the profiles page may type it too). False when the floor
// gives none.
bool DerivaIluminacionMaxima(Edificio& e);
// The outdoor-air maximum, m3/h: renewals x volume, after a typed change of either (the
// profiles page may type it too).
bool DerivaAireExterior(Edificio& e);
// Services whose first installation is a seasonal-efficiency or dedicated heat-pump
// configuration serve the whole habitable floor: their served areas of the kinds they
// cover become the floor, after a typed change of it. True when one changed.
bool ActualizaSuperficiesServidas(Edificio& e);

// The thermal bridges' default transmittances and factors of the junction kinds chosen, by
// the climate zone; values the user gives ("Dar valores") stand. True when one changed.
bool DerivaPuentesTermicos(Edificio& e);

// One derivation. `siempre`: a function of its sources alone, applied by Deriva after
// every store; otherwise it follows a typed change of a source and a typed value of its
// own stands.
struct Derivacion {
  std::string_view nombre;
  std::string_view fuentes;
  bool siempre;
  bool (*deriva)(Edificio&);
};
std::span<const Derivacion> Derivaciones();
// Applies every derivation that always holds; true when something changed.
bool Deriva(Edificio& e);

}  // namespace edificio
