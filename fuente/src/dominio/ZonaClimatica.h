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

// True when `zona` is a plain code (letters and digits only) and
// <carpetaPrograma>/databaseCTE/Zona<zona>.met exists. The code becomes a file
// name, so anything else is refused.
bool ZonaConFicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona);
std::filesystem::path FicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona);
