#pragma once
// A generator's performance curves held to what a machine gives over the temperatures and
// load fractions a run evaluates them at: each capacity, consumption or efficiency factor
// stays within its bounds over the whole grid of its working range. The curves page, the
// project reader and the data check before a calculation take this one rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SistemaResidencial.h"

namespace TFunBas {

// A curve of `inst` that leaves its bounds somewhere in its working range.
struct CurvaFuera {
  std::string_view grupo;  // its coefficients' group in the project file: "aaQ" ... "gC"
  std::string mensaje;     // named as the curves page captions it, with the point and the bounds
};

// The curves the configuration of `inst` runs with (a curve all zero is none: the run tells
// it) that leave their bounds, in the order of the page; empty when every one stays within.
// A factor of a capacity or consumption over temperature stays within 0,1 to 3 and their
// efficiency (capacity over consumption) at most 4; a part-load curve stays above 0 and at
// most 3, and its efficiency (load over the curve) at most 2; a boiler's efficiency factors
// within 0,3 to 1,3.
std::vector<CurvaFuera> CurvasFueraDeLimites(const CamposInstalacion& inst);

// The groups of an installation's curve coefficients, as the project file names them
// ("aaQ0" ... "gC3"), in the order of the curves page.
inline constexpr std::string_view kGruposCurvas[] = {"aaQ", "abQ", "baQ", "bbQ", "cQ", "aR",
                                                     "eR",  "bR",  "cR",  "cC",  "gC"};

// The coefficients of the group `grupo` of `inst` (nullptr for no group), and how many.
float* CoeficientesDeGrupo(CamposInstalacion& inst, std::string_view grupo, std::size_t& n);
const float* CoeficientesDeGrupo(const CamposInstalacion& inst, std::string_view grupo, std::size_t& n);

}  // namespace TFunBas
