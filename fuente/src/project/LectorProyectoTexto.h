#pragma once
// Old line-oriented text projects: the header test, the version tags the
// opening knows and the reader each tag is handed to.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "project/LectorProyectoComun.h"

class Edificio;
class TablasLocalidades;

namespace lector {

// Readers of the old text formats.
enum class LectorTexto { Ninguno, Texto22, Texto20, Texto24 };

struct VersionTexto {
  std::string_view etiqueta;
  LectorTexto lector;
  bool buscaCompanero;  // the improved building's "_M.txt" is looked for
};

// Row of the tag table; nullptr for a tag no row names (compared whole, with case).
const VersionTexto* BuscaVersionTexto(std::string_view etiqueta);

// First lines of a text project. A file that cannot be read has an empty first line.
struct CabeceraTexto {
  std::string primeraLinea;             // its first 100 characters at most
  bool utf16 = false;                   // a UTF-16 file, which no old version wrote
  bool valida = false;                  // "*Version" or "*[S] Version"
  std::optional<std::string> etiqueta;  // the line after "*[S] Version"
};
CabeceraTexto LeeCabeceraTexto(const std::filesystem::path& fichero);

// One line without its line end ("\n" or "\r\n").
std::string SinFinDeLinea(std::string linea);

// The text of an old text project as its lines are read: without a UTF-8 byte-order
// mark, and with the line ends of old Mac files ("\r" alone) made "\n".
std::string TextoDeLineas(std::string_view bytes);
// True for bytes that are UTF-16 text: a byte-order mark of either order, or the
// zero bytes of ASCII text in two-byte characters.
bool EsUtf16(std::string_view bytes);

// The main window's notes an old text project sets (visits, then improvements).
struct NotasTexto {
  std::array<std::string, 30> visitas;
  std::array<std::string, 30> mejoras;
};

// The operating conditions of a tertiary file, from its zones: the presets of the use
// of its largest zone, its outdoor air summed and its lighting weighted by floor area.
struct CondicionesTerciario {
  std::string codigo;      // the use's presets ("12hA")
  float renovaciones = 0;  // outdoor air over the merged zone's volume, 1/h
  float veei = 0;          // lighting efficiency of the project
  float veeiLimite = 0;    // its limit
  float potencia = 0;      // installed lighting, W/m2
};
// Puts the file's outdoor air and lighting over the presets of its use, already applied.
void PonCondicionesTerciario(Edificio& e, const CondicionesTerciario& c);

// What reading one old text project gave besides the building.
struct LecturaTexto {
  // Why the file cannot be opened (the opening's: a version no reader reads);
  // a line that cannot be read is skipped and told among the messages.
  std::optional<std::string> error;
  Avisos avisos;                     // what the user should check
  std::optional<std::string> fecha;  // the date line, dd/mm/yyyy
  std::optional<float> latitud;      // the latitude line, which the zone assignment keeps
  // A tertiary building's conditions, to put over its use's presets; none for a dwelling.
  std::optional<CondicionesTerciario> terciario;
};

// Reads the whole text project `bytes` (Windows-1252 or UTF-8, its two header
// lines included) with the reader of `version` into `edificio`, a building with
// the opening's defaults and the location it starts from. `tablas`: the town
// table for the climate data of the town read (not consulted by the oldest format).
// `usoBase`: for an improved building, the base's tertiary use ("12hA"), which it takes.
LecturaTexto LeeProyectoTexto(std::string_view bytes, const VersionTexto& version, Edificio& edificio,
                              NotasTexto& notas, const TablasLocalidades& tablas,
                              const std::optional<std::string>& usoBase = std::nullopt);

}  // namespace lector
