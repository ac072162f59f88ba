/*
 * Looks up codes in constant tables by exact, case-sensitive comparison. The three glazing lookups
 * share one search and return a zero-based position in their own list, so the order of those lists
 * is part of the result. They do not report an unknown code: it gives 0, the same as the first
 * entry. The material test and the fuel label do tell a miss apart, by false and by an empty
 * string.
 */
#include "funbas/Codigos.h"

#include <array>
#include <span>
// Hand-aligned tables.
// clang-format off

namespace TFunBas {

namespace {

// Codes carry a decimal comma: "33,1" gives 2, while "33.1" matches nothing and gives 0.
constexpr std::array<std::string_view, 7> kVidrios{"4", "6", "33,1", "33,1a", "44,1a", "55,1a", "66,1a"};

// Reordering or inserting entries changes the returned indices. An index is valid only with its
// own list: "4-6-6" is 1 here but 4 in the next one.
constexpr std::array<std::string_view, 30> kDoblesVidrios{
    "4-6-4",      "4-6-6",      "4-6-33,1",   "4-6-44,1a",  "4-6-55,1a", "4-6-66,1a", "4-9-33,1",  "4-9-4",
    "4-9-44,1a",  "4-9-6",      "4-9-55,1a",  "4-9-66,1a",  "4-12-4",    "4-12-33,1", "4-12-44,1a", "4-12-55,1a",
    "4-12-6",     "4-12-66,1a", "4-15-33,1",  "4-15-4",     "4-15-44,1a", "4-15-55,1a", "4-15-6",    "4-15-66,1a",
    "4-20-33,1",  "4-20-4",     "4-20-44,1a", "4-20-55,1a", "4-20-6",    "4-20-66,1a"};

// The glazing of the kind "BE" of the import, same codes in another order.
constexpr std::array<std::string_view, 30> kDoblesVidrios2{
    "4-6-4",      "4-6-33,1",   "4-6-44,1a",  "4-6-55,1a",  "4-6-6",     "4-6-66,1a", "4-9-33,1",  "4-9-4",
    "4-9-44,1a",  "4-9-55,1a",  "4-9-6",      "4-9-66,1a",  "4-12-33,1", "4-12-4",    "4-12-44,1a", "4-12-55,1a",
    "4-12-6",     "4-12-66,1a", "4-15-4",     "4-15-6",     "4-15-33,1", "4-15-44,1a", "4-15-55,1a", "4-15-66,1a",
    "4-20-33,1",  "4-20-4",     "4-20-44,1a", "4-20-55,1a", "4-20-6",    "4-20-66,1a"};

// Not in strict alphabetical order ("CS" precedes "CL"), so a binary search would miss codes. The
// declared size must follow the entries: a larger one would add empty strings, and an empty code
// would then be accepted.
constexpr std::array<std::string_view, 117> kCodigosMaterial{
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX", "CA",
    "CC", "CD", "CS", "CL", "CX", "CG", "CM", "CN", "CO", "CR", "CU", "CV", "CZ", "ED", "EE", "EP", "ES", "EY",
    "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI", "LH", "LM", "LN",
    "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV", "MW", "MY", "NE", "NI",
    "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS", "PT", "PU", "PV", "PX", "RA",
    "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG", "SI", "SL", "SX", "TC", "TD", "TH",
    "TI", "TP", "TV", "TR", "TT", "VI", "XP", "XX", "ZI"};

struct Etiqueta {
  std::string_view combustible;
  std::string_view etiqueta;
};
// Both biomass fuels share one label, so a label cannot be turned back into a single fuel.
constexpr std::array<Etiqueta, 11> kEtiquetas{{
    {"Electricidad", "ELECTRICIDAD"},
    {"GasNatural", "GASNATURAL"},
    {"Gasoleo_C", "GASOLEO_C"},
    {"GLP", "GLP"},
    {"Carbon", "CARBON"},
    {"Biomasa_Pellet", "BIOMASA"},
    {"Biomasa_Otros", "BIOMASA"},
    {"Biocarburantes", "BIOCARBURANTES"},
    {"MedioAmbiente", "MEDIOAMBIENTE"},
    {"Energiasolartermica", "SOLAR TERMICA"},
    {"Energiasolarfotovoltaica", "SOLAR FOTOVOLTAICA"},
}};

// Taking a span lets one function serve lists of 7 and of 30 entries.
int Posicion(std::span<const std::string_view> lista, std::string_view codigo) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i] == codigo) return static_cast<int>(i);
  return 0;
}

}  // namespace

int IndiceVidrio(std::string_view codigo) { return Posicion(kVidrios, codigo); }
int IndiceDobleVidrio(std::string_view codigo) { return Posicion(kDoblesVidrios, codigo); }
int IndiceDobleVidrio2(std::string_view codigo) { return Posicion(kDoblesVidrios2, codigo); }

bool EsCodigoMaterial(std::string_view codigo) {
  for (std::string_view c : kCodigosMaterial)
    if (c == codigo) return true;
  return false;
}

std::string EtiquetaCombustible(std::string_view combustible) {
  for (const Etiqueta& e : kEtiquetas)
    if (e.combustible == combustible) return std::string(e.etiqueta);
  return {};
}

}  // namespace TFunBas
// clang-format on
