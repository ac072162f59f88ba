#pragma once
// Opening a project: the core of the open window. A project file is parsed
// and checked before anything of the current project is replaced, so a file
// that cannot be opened leaves the project as it was.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoTexto.h"

struct EstadoPrograma;
class Edificio;
struct Instalaciones;

namespace lector {

// What the opening asks of its neighbours: the main window's routines, the
// calculation object and the readers of old text projects. An empty member
// takes the program's own default (see ServiciosPorDefecto).
struct ServiciosApertura {
  // Resets the active building's improvement study.
  std::function<void(EstadoPrograma&)> ReiniciaEstudioMejoras;
  // Climate zone and latitude of the active building from its town; the
  // altitude read stays. `modificarZona`: "Modificar Zona climática" ticked.
  std::function<void(EstadoPrograma&, const std::string& provincia, const std::string& ciudad, bool modificarZona)>
      AsignaZonaClimatica;
  // Operating-condition presets of a use ("Residencial") on the active building.
  std::function<void(EstadoPrograma&, const std::string& uso)> AplicaCondicionesUso;
  // Creates the building's calculation object (which the building then owns).
  std::function<void(EstadoPrograma&, Edificio&)> CreaCalculo;
  // Completes an installation without equipment data with the built-in curves.
  void (*AsignaCurvasDefecto)(Instalaciones&) = nullptr;
  // The file is chosen and its reading begins (the windows say so); may be empty.
  std::function<void()> Abriendo;
};
// Fills every empty member with the program's default.
ServiciosApertura ServiciosPorDefecto(ServiciosApertura s = {});

// What the main window shows after an opening.
struct ResultadoApertura {
  bool abierto = false;        // the project was replaced by the file's
  bool dosEdificios = false;   // an improved building was read (and is active)
  std::string titulo;          // window caption: the chosen path
  std::string version;         // text of the version field
  std::optional<Fecha> fecha;  // date of the title page (also in FechaProyecto)
  bool modificarZona = false;  // "Modificar Zona climática" (also in ModificarZonaClimatica)
  // A project file of its own (FicheroPropio): not an old text project, not a registry file.
  bool propio = false;
  // The improved building's file the opening found but the system could not read (EIO,
  // ESTALE ...): still this project's (EstadoPrograma::MejoradoSinLeer). Empty: none.
  std::filesystem::path mejoradoSinLeer;
};

// Building controls of the main window after an opening that read a project.
struct ControlesEdificio {
  bool RGEdificioVisible = false;     // "Base"/"Mejorado" selector
  int RGEdificioIndice = 0;           // 0 "Base", 1 "Mejorado"
  bool SBDuplicarVisible = true;      // "Crear edificio mejorado (duplica actual)"
  bool SBBorrarVisible = false;       // "Borrar edificio"
  bool TSComparacionVisible = false;  // "Comp.Rehabilitado"
};
ControlesEdificio ControlesTrasApertura(const ResultadoApertura& r);

// Opens `fichero` into `estado` (the main window's open routine after its
// dialog). On refusal the user has been told why and nothing changed but
// the projects folder.
ResultadoApertura AbreProyecto(EstadoPrograma& estado, const std::filesystem::path& fichero,
                               const ServiciosApertura& servicios = ServiciosPorDefecto());

// The companion holding the improved building: the path without its ".xml"
// (or ".txt") followed by "_M.xml" (or "_M.txt").
std::filesystem::path FicheroCompanero(const std::filesystem::path& fichero);

// Checks a parsed project file before the project is replaced: the project
// node exists, the date and the altitude convert. Returns the reason when not.
std::optional<std::string> ValidaProyecto(const platform::XmlNode& raiz);

// Reads one parsed and checked project file into the active building of
// `estado` (and into the main-window members it holds: notes, pictures, the
// date and the zone check box). `imagenes`: the file's pictures decoded
// beforehand (DecodificaImagenes); without them they are decoded here.
struct LecturaProyecto {
  std::optional<Fecha> fecha;
  bool modificarZona = false;
  // The latitude the file holds, if it holds one: the zone assignment keeps it.
  std::optional<float> latitud;
};
struct ImagenesLeidas;
LecturaProyecto LeeProyectoXML(EstadoPrograma& estado, const platform::XmlNode& raiz,
                               const ServiciosApertura& servicios, Avisos& avisos, ImagenesLeidas* imagenes = nullptr);

// Writes the fields the opening sets before each file into the active building.
void EscribeDefectosPrevios(Edificio& e, bool ficheroXml);

// What an opening or a new project does to a building once its data are in: its derived
// values (edificio::Deriva, the thermal bridges' defaults for its zone among them). Every path that hands a
// building to a calculation (the window, the tests, the benchmarks, the
// improvement study) goes through it, so all of them compute the same building.
void CompletaEdificio(Edificio& e);

}  // namespace lector
