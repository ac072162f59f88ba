#pragma once
// The object/reference table of the results window: 20 rows of 5 cells comparing the
// building with its reference building, indicator by indicator, with the index and its
// letter, and the layout of its text export.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/BaseCalculo.h"

struct DatosGenerales;

namespace resultados {

inline constexpr int kFilasTabla = 20;
inline constexpr int kColumnasTabla = 5;
using TablaObjetoReferencia = std::array<std::array<std::string, kColumnasTabla>, kFilasTabla>;

struct EntradaTabla {
  bool totales = false;   // "Valores totales" (else per m2)
  float area = 0;         // conditioned floor area of zone 0
  float iluminacion = 0;  // yearly lighting electricity per m2 of the last load
};

// The table of a building's record. Index cells are "-" where the reference is not above 0.
TablaObjetoReferencia LlenaTabla(const BaseCalculo& bc, const DatosGenerales& dg, const EntradaTabla& e);

// Text of the export: a title line and one line of 15 ';'-ended fields per row, CRLF.
std::string TextoExportacion(const TablaObjetoReferencia& t);
// The file name of a chosen path: ".txt" appended unless it already ends so, in any case.
std::filesystem::path NombreExportacion(const std::filesystem::path& elegido);

// Number of a table cell ("1,25"); nothing for "-" or any text that is not a number.
bool LeeCelda(std::string_view texto, float& valor);

// Class 0 (A) .. 6 (G) of a letter; -1 for any other text ("not rated"). The rating
// display places each letter panel by it, so panel and letter never disagree.
int ClaseLetra(std::string_view letra);

}  // namespace resultados
