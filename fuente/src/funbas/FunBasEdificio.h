#pragma once
// The forms of the basic functions that read the active building (and the one
// that writes its thermal bridges). Each takes the values out of the records
// and calls the plain-value form; hourly callers should take those values
// once per run (the *De helpers) and call the plain-value forms instead.

#include <string>
#include <string_view>

#include "funbas/PotenciaVentilacion.h"
#include "funbas/PuentesTermicos.h"
#include "funbas/Solar.h"
#include "funbas/TransmitanciaHueco.h"

class Edificio;
class Huecos;
struct Construccion;
struct EstadoPrograma;

namespace TFunBas {

// --- values taken from the records ---
GeometriaHueco GeometriaDe(const Huecos& hueco);
DatosHueco DatosHuecoDe(const Huecos& hueco);
ValoresPuentes PuentesDe(const Construccion& c);
void EscribePuentes(const ValoresPuentes& v, Construccion& c);
// Width deduction fraction of the openings held in the calculation record (0 without one).
float FraccionDeduccionHuecos(const Edificio& e);
DatosPotenciaVentilacion DatosPotenciaVentilacionDe(const Edificio& e);

// --- the forms over a building ---
// Shaded fraction of window group `numeroHueco` (counted from 1); the out text is
// "Si" when the sun reaches the window's side, else "No". A group number outside
// the building gives 1 (no sun) and writes only the window azimuth and "No".
float SoleamientoHueco(const Edificio& e, int hora, std::string_view orientacion, int dia, float& altura, float& azimut,
                       float& azimutVentana, std::string& texto, int numeroHueco);
float PresionAtmosfericaLocalidad(const Edificio& e);
float RadiacionCieloDespejado(const Edificio& e, float dia, int mes, float ignorado, float altura, float azimut1,
                              float azimut2, float inclinacion);
// U of one opening of window group `numeroHueco` (from 1); 0 for a number outside the building.
float UHueco(const Edificio& e, int numeroHueco, float uCristal, float uMarco);
std::string ExigenciaAplicable(const Edificio& e, std::string_view clave);
// The one rule every requirement's check follows: it applies on "SI" only (see Exigencias.h).
bool ExigenciaSeAplica(const Edificio& e, std::string_view clave);
// Whether the U limits judge an element whose renovation mark is `marca`: every element of a
// new building, an extension or a change of use; in a reform only those marked (1) as renewed;
// none outside HE1's scope. The compliance check and the pages' colours ask the same.
bool LimiteUJuzga(const Edificio& e, int marca);
// Purpose "Calor" books the heating service (half the power with heat recovery).
float PotenciaVentilacion(const Edificio& e, float x, float t, std::string_view proposito);
// Sets the default thermal bridges of the building and writes the record back; true when a
// value changed.
bool PuentesTermicosDefecto(Edificio& e);
// The fourteen "Lider" values of the building's zone; false when its zone has none.
bool PuentesTermicosDefectoZona(const Edificio& e, ValoresPuentes& valores);

// --- the same on the active building of the program state (neutral results without one) ---
float SoleamientoHueco(const EstadoPrograma& estado, int hora, std::string_view orientacion, int dia, float& altura,
                       float& azimut, float& azimutVentana, std::string& texto, int numeroHueco);
float PresionAtmosfericaLocalidad(const EstadoPrograma& estado);
float RadiacionCieloDespejado(const EstadoPrograma& estado, float dia, int mes, float ignorado, float altura,
                              float azimut1, float azimut2, float inclinacion);
float UHueco(const EstadoPrograma& estado, int numeroHueco, float uCristal, float uMarco);
std::string ExigenciaAplicable(const EstadoPrograma& estado, std::string_view clave);
float PotenciaVentilacion(const EstadoPrograma& estado, float x, float t, std::string_view proposito);
void PuentesTermicosDefecto(EstadoPrograma& estado);
bool PuentesTermicosDefectoZona(const EstadoPrograma& estado, ValoresPuentes& valores);
// Family of the slot that the construction database windows are editing (ElementoSeleccionado).
std::string TipoElemento(const EstadoPrograma& estado);

}  // namespace TFunBas
