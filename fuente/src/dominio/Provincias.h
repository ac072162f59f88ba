#pragma once
// The 52 Spanish provinces by every name a project, a table or an import may give
// them: the official name, the other language's, the older Spanish one, with or
// without the article, the statistics office's inverted forms. Every lookup of a
// province (capitals, towns, zones, electricity region) goes through here, so the
// title page, the engine and the zone rules agree on what a province is.

#include <array>
#include <string>
#include <string_view>

// Where the electricity of a province comes from; it also marks the territories
// whose zone codes end in "c".
enum class TerritorioProvincia { Peninsula, Baleares, Canarias, CeutaMelilla };

struct ProvinciaOficial {
  std::string_view oficial;                // the official name
  std::array<std::string_view, 10> otros;  // alternate names, "" past the last
  TerritorioProvincia territorio = TerritorioProvincia::Peninsula;
};

// Lower-case ASCII of a name without accents or middle dots, hyphens as blanks,
// blanks collapsed and trimmed (blanks beside "/" dropped).
std::string NombrePlano(std::string_view nombre);

// The province a name stands for, compared ignoring letter case, accents and
// blanks; null for a name no province has (an empty one too).
const ProvinciaOficial* ProvinciaDeNombre(std::string_view nombre);

// Whether two names stand for the same province: both for one of the 52, or, when
// neither is, the same name as NombrePlano writes it (a name a test table invents).
// An empty name is no province.
bool MismaProvincia(std::string_view a, std::string_view b);

// The alias table itself, in the statistics office's order of province codes.
const std::array<ProvinciaOficial, 52>& ProvinciasOficiales();
