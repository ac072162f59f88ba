#pragma once
// The location record of a building from the town table, as the title page
// derives it when a province or a town is picked; the core builds a building's
// location with the same functions, so both give the same record.

#include <string>
#include <string_view>

struct Localizacion;
struct LocalidadTabla;
class TablasLocalidades;

// The town's data from the table: the altitude (the table's when `cotaDeTabla`,
// else the record's), the latitude, the climate zone (the record's when
// `zonaManual`; else the table's, or by altitude when the altitude is the
// record's) and the radiation zone of the province's capital. Returns the town's
// row; null, with the record unchanged, for a town the table does not hold.
// Province and town names of the record are left to the caller.
const LocalidadTabla* AsignaLocalidad(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia,
                                      std::string_view localidad, bool cotaDeTabla, bool zonaManual);

// The town selected when a province is picked: its capital, "" when the table
// lists no town of that name in the province.
std::string LocalidadDeProvincia(const TablasLocalidades& tablas, std::string_view provincia);

// A province picked: the province, its town (above) and that town's data from the table.
void AsignaProvincia(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia,
                     bool zonaManual = false);

// One rule for every import that gives a province and no town: the province's capital, as
// the title page picks it. Returns the message (`quien` names the source, "El fichero" or
// "El informe"); "" with the record unchanged when the table lists no capital for it.
std::string CapitalSinLocalidad(Localizacion& loc, const TablasLocalidades& tablas, std::string_view provincia,
                                std::string_view quien);
