#pragma once
// Import of a regional building inspection report (XML, root "expediente")
// into a new base building: general, inspector and dwelling data, the roofs,
// facades, walls, floors, ceilings, window groups and thermal-bridge choices.
// Pure over the parsed tree and the building; the main window asks for the
// file, keeps the open project until the report has been parsed, and then
// completes the building with its own routines.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Xml.h"

class Edificio;
class TablasLocalidades;

namespace iee {

// Report province -> the program's province ("VALENCIA" -> "Valencia/València");
// any other text unchanged.
std::string ProvinciaIEE(std::string_view provincia);
// Report province and town (both as the report writes them) -> the program's
// town; the section's default for an unlisted town, "" for another province.
std::string LocalidadIEE(std::string_view provincia, std::string_view municipio);
// Report qualification -> the program's; `presente` false gives "Arquitecto".
std::string TitulacionIEE(bool presente, std::string_view titulacion);

// Counters of envelope elements, in the order of their messages; the last two
// (adiabatic walls and floors) have no capacity and no message.
enum Contador : int {
  NumCubiertasHorizontales,
  NumCubiertasInclinadas,
  NumCubiertasNoHabitables,
  NumFachadas,
  NumMurosTerreno,
  NumMurosOtroLocal,
  NumSuelosExteriores,
  NumSuelosVacioSanitario,
  NumSuelosNoHabitables,
  NumSuelosTerreno,
  NumMurosAdiabaticos,
  NumSuelosAdiabaticos,
  NumContadores
};

struct ResultadoIEE {
  std::array<int, NumContadores> Contadores{};
  // The building's place in the program's names (also stored in the building).
  std::string Provincia;
  std::string Localidad;
  // The building's province and town as the report writes them.
  std::string ProvinciaInforme;
  std::string MunicipioInforme;
  // The certifier's province and town in the program's names, for the title page's lists.
  std::string ProvinciaCertificador;
  std::string LocalidadCertificador;
  // The inspection date, when the report gives a valid one (dd/mm/yyyy or ISO).
  std::optional<std::string> Fecha;
  // What was read but could not be used as it stands (a number that is no
  // number, an impossible date), each said once.
  std::vector<std::string> Avisos;
};

// "Existen n ... no leidas" for each counter above its capacity, in order.
std::vector<std::string> MensajesNoLeidos(const ResultadoIEE& r);

// Reads the report tree into `edificio`, a new base building: its records are
// copied out, filled and written back; zone 0, the slot compositions and the
// window groups are changed in place. `ruta` gives the building's title.
ResultadoIEE LeeInformeIEE(const platform::XmlNode& expediente, const std::filesystem::path& ruta, Edificio& edificio);

// Completes an imported building with the program's own defaults: the climate
// data of its town from the town table, as the title page takes them (altitude,
// latitude, zone; the solar zone of the province's capital), the default thermal
// bridges of that zone, the daily hot water of its dwellings and the
// residential operating conditions. Names are taken as the table spells them;
// a province outside the report's own tables is looked up there by name. A town
// the table does not hold gives its province's capital, a province it does not
// hold no climate zone: either is said first in `r.Avisos`.
void CompletaInformeIEE(Edificio& edificio, const TablasLocalidades& tablas, ResultadoIEE& r);

// True when the file's extension is ".xml" in any letter case.
bool EsFicheroXml(const std::filesystem::path& ruta);
// The project name of an imported report: its path without the ".xml" ending
// (any case) followed by "_IEE.xml".
std::string NombreProyectoIEE(std::string_view fichero);

}  // namespace iee
