#pragma once
// Records the main window writes at start-up and for a new project, and the
// test of the mandatory administrative data.

#include <string>
#include <vector>

struct DatosGenerales;
struct Localizacion;
struct Construccion;
class TablasLocalidades;

// Ventilation, airtightness and heat-recovery values of a building that has none of its own.
void AplicaVentilacionDefecto(DatosGenerales& dg);
// Photovoltaic field of a building that has none of its own (no field, 40º tilt, usual losses).
void AplicaFotovoltaicaDefecto(DatosGenerales& dg);
// Solar thermal collector and circuit values of a building that has none of its own.
void AplicaSolarTermicaDefecto(DatosGenerales& dg);
// General-data defaults of the start-up project (an existing building).
void AplicaDatosGeneralesInicio(DatosGenerales& dg);
// Start-up location: "Valencia" in "Valencia/València", zone "B3", 23 m; with the town
// table, its altitude, latitude and zones are the table's, as when the town is picked.
void AplicaLocalizacionInicio(Localizacion& loc, const TablasLocalidades* tablas = nullptr);
void AplicaConstruccionInicio(Construccion& c);
// General data a new project clears or resets; `fecha` is the certificate date.
void AplicaDatosGeneralesNuevoProyecto(DatosGenerales& dg, const std::string& fecha);

// True when every mandatory text of the building and the certifier is filled
// (a blank counts as filled; the two tax codes only need one of them).
bool DatosAdministrativosCompletos(const DatosGenerales& dg);
// Captions of the mandatory entries that are empty, in the title page's order.
std::vector<std::string> DatosAdministrativosQueFaltan(const DatosGenerales& dg);
// The visits the building holds (the first always, the others by `VisitasAdicionales`) that
// have no date, as "Visita 2": the certificate file lists each visit with its date.
std::vector<std::string> VisitasSinFecha(const DatosGenerales& dg);
// `aviso` and, on a line of its own, the captions of the entries that are missing.
std::string MensajeDatosQueFaltan(const std::string& aviso, const DatosGenerales& dg);

class Edificio;
