#pragma once
// Old line-oriented text projects: the header test, the version tags the
// opening knows and the reader each tag is handed to.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lector {

// Readers of the old text formats (their bodies belong to the legacy import).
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
  std::string primeraLinea;
  bool valida = false;                  // "*Version" or "*[S] Version"
  std::optional<std::string> etiqueta;  // the line after "*[S] Version"
};
CabeceraTexto LeeCabeceraTexto(const std::filesystem::path& fichero);

// One line without its line end ("\n" or "\r\n").
std::string SinFinDeLinea(std::string linea);

}  // namespace lector
