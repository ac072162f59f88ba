#pragma once
// The code-limit tables of the program folder (database/ValorMaximoU.xml and the
// other limit tables by climate zone or shading accessory), parsed once and kept
// by row key. Every page and check that needs a limit reads it from here, so no
// window parses these files.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The range of a table's numbers: a key of the parameter catalogue, or none for any
// finite number from 0 up; `positivo` when 0 is no value either (a limit of 0 no
// element could meet).
struct RangoLimite {
  std::string_view clave;
  bool positivo;
};

// Layout of one table: a root, `L` rows identified by the attribute `clave`,
// and the numeric attributes of a row, all held to one range.
struct FormaTablaLimites {
  std::string_view fichero;  // under database/
  std::string_view raiz;
  std::string_view clave;  // "HE1" (climate-zone code) or "Tipo" (accessory name)
  std::span<const std::string_view> atributos;
  // One range for every attribute, or one per attribute in layout order.
  std::span<const RangoLimite> rangos;
};

// The layouts the program knows.
extern const FormaTablaLimites kFormaValorMaximoU;
extern const FormaTablaLimites kFormaKlimite;
extern const FormaTablaLimites kFormaRadJulio;
extern const FormaTablaLimites kFormaAccesorios;

// The tables shipped with the program: each is checked when the program starts.
std::span<const FormaTablaLimites* const> TablasLimitesEnviadas();

// One row: the values of its layout's attributes, in layout order.
class FilaLimites {
 public:
  FilaLimites(const FormaTablaLimites* forma, std::vector<std::optional<float>> valores)
      : forma_(forma), valores_(std::move(valores)) {}
  // The attribute's value (name compared without regard to case); nullopt when
  // the row lacks it, its text is no number, or the layout has no such attribute.
  // A check that needs every value reads a missing one as 0.
  std::optional<float> Valor(std::string_view atributo) const;
  std::optional<float> Valor(std::size_t indice) const {
    return indice < valores_.size() ? valores_[indice] : std::nullopt;
  }

 private:
  const FormaTablaLimites* forma_;
  std::vector<std::optional<float>> valores_;
};

class TablasLimites {
 public:
  // Reads the tables of `formas` from `carpetaPrograma`/database. On failure
  // returns null with the parse-error text in `error`; never ends the program.
  // A value that is not a number of its range is told to the user, naming the
  // table, the row and the field, and the field has no value.
  static std::shared_ptr<const TablasLimites> Lee(
      const std::filesystem::path& carpetaPrograma, std::string* error = nullptr,
      std::span<const FormaTablaLimites* const> formas = TablasLimitesEnviadas());
  // The program's tables, read on first use and kept. They are data the program
  // cannot work without: a missing or malformed one shows the parse error and
  // ends the program (exit 255). The main window calls this at start-up.
  static std::shared_ptr<const TablasLimites> DePrograma(const std::filesystem::path& carpetaPrograma);

  // Row of the table with that layout whose key equals `clave` ignoring case
  // (the first such row); null when the table was not read or has no such row.
  const FilaLimites* Fila(const FormaTablaLimites& forma, std::string_view clave) const;

 private:
  // Keyed by layout, then by the key in lower case.
  std::map<const FormaTablaLimites*, std::map<std::string, FilaLimites>> tablas_;
};

// The 13 maximum values of ValorMaximoU.xml for one climate zone, by attribute.
enum class LimiteU {
  MuroMax,
  CerraTerrMax,
  ParticionMax,
  ParticionMedianeraMax,
  SueloExtMax,
  TechoExtMax,
  HuecosMax,
  EscaparateMax,
  PuertasMax,
  ParticionesIntMaxHz,
  ParticionesIntMaxV,
  ParticionesDUsoMax,
  PermeabilidadMax,
};
struct ValoresMaximosU {
  std::array<std::optional<float>, 13> valor{};
  std::optional<float> operator[](LimiteU l) const { return valor[static_cast<std::size_t>(l)]; }
};
// Null when the zone has no row.
std::optional<ValoresMaximosU> ValoresMaximosDeZona(const TablasLimites& tablas, std::string_view zona);
