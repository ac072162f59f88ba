#pragma once
// Two sample projects for the project-file tests (writer and reader): a small
// single-family house, and the same house with an improved building.

#include <filesystem>

#include "project/EscritorProyecto.h"

struct EstadoPrograma;

namespace ejemplos {

// Program folder with the two location tables the writer reads (fixtures).
std::filesystem::path CarpetaProgramaEjemplo();

// Replaces the project of `estado` by the house (base building only, active)
// and sets its program folder, notes and picture.
void EjemploResidencial(EstadoPrograma& estado);
// The house plus an improved building (insulated walls, condensing boiler,
// no shop window); the base building stays active.
void EjemploConMejorado(EstadoPrograma& estado);

// Main-window values of both samples.
ControlesVentanaPrincipal ControlesEjemplo();

// Golden files of the two samples.
std::filesystem::path FicheroEjemploResidencial();    // residencial.xml
std::filesystem::path FicheroEjemploMejoradoBase();   // mejorado.xml
std::filesystem::path FicheroEjemploMejoradoNuevo();  // mejorado_M.xml

}  // namespace ejemplos
