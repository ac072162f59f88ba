/*
 * Fills the climate fields of a location record from the town table. AsignaProvincia has
 * LocalidadDeProvincia choose the town, passes it to AsignaLocalidad for the data and then writes
 * both names. CapitalSinLocalidad takes the same path once it knows that the capital is listed,
 * and words a message about it.
 */
#include "dominio/LocalizacionDeTabla.h"

#include <cstdint>

#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "funbas/Parametros.h"
#include "model/RegistrosEdificio.h"

const LocalidadTabla* AsignaLocalidad(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia,
                                      std::string_view localidad, bool cotaDeTabla, bool zonaManual) {
  const LocalidadTabla* fila = tablas.BuscaLocalidad(provincia, localidad);
  if (fila == nullptr) return nullptr;
  // The cast drops decimals: 667.8 is stored as 667. Without `cotaDeTabla` the record's own
  // altitude stays, and the zone below is worked out from it.
  if (cotaDeTabla) loc.asnm = static_cast<std::int32_t>(TFunBas::LeeNumero(fila->A));
  loc.latitud = TFunBas::ValidaParametro(fila->LAT, "Latitud");
  if (!zonaManual)
    loc.zona_temperatura = cotaDeTabla ? ZonaDeTabla(*fila) : ZonaClimaticaPorAltitud(tablas, provincia, loc.asnm);
  // Every town of a province takes the radiation zone of the province's capital.
  if (const LocalidadTabla* capital = tablas.BuscaLocalidad(provincia, tablas.CapitalDeProvincia(provincia)))
    loc.zona_radiante = capital->RAD;
  return fila;
}

// The comparison is exact, so a capital listed under another spelling counts as not listed.
std::string LocalidadDeProvincia(const TablasLocalidades& tablas, std::string_view provincia) {
  const std::string capital = tablas.CapitalDeProvincia(provincia);
  for (const std::string& c : tablas.LocalidadesDeProvincia(provincia))
    if (c == capital) return capital;
  return {};
}

// The names are written whether or not a row was found, so Ciudad becomes empty when the capital
// is not listed.
void AsignaProvincia(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia, bool zonaManual) {
  const std::string localidad = LocalidadDeProvincia(tablas, provincia);
  AsignaLocalidad(loc, tablas, provincia, localidad, true, zonaManual);
  loc.Provincia = std::string(provincia);
  loc.Ciudad = localidad;
}

std::string CapitalSinLocalidad(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia,
                                std::string_view quien) {
  // A copy: the name may be the record's own, which the assignment replaces.
  const std::string nombre(provincia);
  // Checked before anything is written, which is what leaves the record unchanged when "" is
  // returned.
  if (LocalidadDeProvincia(tablas, nombre).empty()) return {};
  // `zonaManual` keeps its default of false here, so a zone set by hand in the record is replaced.
  AsignaProvincia(loc, tablas, nombre);
  return std::string(quien) + " da la provincia " + nombre + " y no la localidad: se toman los datos climáticos de " +
         loc.Ciudad + ", su capital. Compruebe la localidad en la página de título.";
}
