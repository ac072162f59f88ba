#pragma once
// Climate zone by province capital and altitude, and the check that a zone
// code names an existing climate file.

#include <filesystem>
#include <string>
#include <string_view>

class TablasLocalidades;

// Zone of a capital town (spelled as "C" of Capitales.xml) at `cota` metres;
// "" for a town that is no row of the table.
std::string ZonaClimaticaPorCapital(std::string_view capital, int cota);

// Zone of a province at `cota` metres, through its capital; "" when the
// province or its capital is unknown.
std::string ZonaClimaticaPorAltitud(const TablasLocalidades& tablas, std::string_view provincia, int cota);

// The zone of the province's own climate: a code with the Canary suffix "c" stored for a
// town outside the Canary Islands (older files gave it to the Balearic Islands, Ceuta and
// Melilla, whose climate is the peninsula's) loses it; any other code stays as it is.
std::string ZonaDeSuTerritorio(std::string_view zona, std::string_view provincia);

// The zone as the code in force names it, for the screen and the reports: "alfa3c" is
// "α3", "B3c" is "B3"; the suffix only picks the climate file.
std::string NombreZona(std::string_view zona);

// The zone as the code in force names it, in plain letters, for the registry file: "alfa3c"
// is "alfa3", "A2c" is "A2". A text that is no zone is returned as it is.
std::string ZonaDelCodigo(std::string_view zona);

// The code of a zone typed for a province, as shown ("α3", "B3") or as coded ("alfa3c"):
// in a Canary province with the suffix, elsewhere without it. A text that is no zone is
// returned as it is (the climate-file check refuses it).
std::string CodigoZona(std::string_view texto, std::string_view provincia);

// True when `zona` is a plain code (letters and digits only) and
// <carpetaPrograma>/databaseCTE/Zona<zona>.met exists. The code becomes a file
// name, so anything else is refused.
bool ZonaConFicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona);
std::filesystem::path FicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona);
