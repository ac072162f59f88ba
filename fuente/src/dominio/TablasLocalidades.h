#pragma once
// The two read-only location tables of the program folder, parsed once:
// database/Capitales.xml (provinces, capitals, communities) and
// database/ZONACLIMATICATEMPYRAD.xml (towns with altitude, latitude and zone).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ProvinciaTabla {
  std::string P;   // province
  std::string C;   // capital town
  std::string CA;  // autonomous community
};

struct LocalidadTabla {
  std::string P, C, A, LAT, ZL, ZN, RAD;
};

class TablasLocalidades {
 public:
  // Reads both tables from `carpetaPrograma`/database. On failure returns null
  // and, when given, the parse-error text in `error`; never ends the program.
  static std::shared_ptr<const TablasLocalidades> Lee(const std::filesystem::path& carpetaPrograma,
                                                      std::string* error = nullptr);
  // The program's tables, read on first use and kept: a data table the program
  // cannot work without, so a missing or malformed one shows the parse error and
  // ends the program (exit 255). Later calls with the same folder reuse them.
  static std::shared_ptr<const TablasLocalidades> DePrograma(const std::filesystem::path& carpetaPrograma);
  // Builds tables from parsed rows (tests).
  TablasLocalidades(std::vector<ProvinciaTabla> provincias, std::vector<LocalidadTabla> localidades);

  const std::vector<ProvinciaTabla>& Provincias() const { return provincias_; }
  const std::vector<LocalidadTabla>& Localidades() const { return localidades_; }

  // A province is found by any of its names (MismaProvincia: "Gipuzkoa" finds "Guipúzcoa").
  // Towns of a province in file order (a town listed twice is listed twice).
  std::vector<std::string> LocalidadesDeProvincia(std::string_view provincia) const;
  // Last element of Capitales.xml with that province; "" when none.
  std::string CapitalDeProvincia(std::string_view provincia) const;
  std::string ComunidadDeProvincia(std::string_view provincia) const;
  // Last town row with that province and town; null when none. Towns that are
  // not spelled as in the table match by MismoNombre ("València" finds "Valencia").
  const LocalidadTabla* BuscaLocalidad(std::string_view provincia, std::string_view localidad) const;

 private:
  const ProvinciaTabla* BuscaProvincia(std::string_view provincia) const;
  // Indices of the town rows of a province, ascending.
  std::vector<std::size_t> FilasDeProvincia(std::string_view provincia) const;

  std::vector<ProvinciaTabla> provincias_;
  std::vector<LocalidadTabla> localidades_;
  std::unordered_map<std::string, std::vector<std::size_t>> porProvincia_;
};

// Town names compared as a user writes them: letter case, accents and the middle
// dot do not count, an article in brackets may stand in front ("Coruña (A)" is
// "A Coruña") and a name with its two official spellings ("Alicante/Alacant")
// matches either of them. Provinces compare by MismaProvincia (dominio/Provincias.h).
bool MismoNombre(std::string_view a, std::string_view b);

// The islands, Ceuta and Melilla, by any of their names: the territory whose conversion
// factors and code limits differ from the peninsula's.
bool ProvinciaExtrapeninsular(std::string_view provincia);
// The two Canary provinces: their zone codes end in "c", which names the Canary Islands'
// climate files. The other extra-peninsular towns use the peninsula's files.
bool ProvinciaConClimaCanario(std::string_view provincia);
// "ZL" + "ZN" (+ "c" for the Canary provinces).
std::string ZonaDeTabla(const LocalidadTabla& fila);

// Free forms the project writer and the report use; they read the program's cached tables.
std::string CapitalDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia);
std::string ComunidadDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia);
