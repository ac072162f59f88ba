#pragma once
// Fixed tables of the regional inspection report: its town names.

#include <span>
#include <string_view>

namespace iee {

struct FilaLocalidadIEE {
  std::string_view informe;   // as the report writes it (capitals)
  std::string_view programa;  // the program's name
};

// Rows of the report province "VALENCIA", "ALICANTE" or "CASTELLÓN" (exact
// text); empty for any other province.
std::span<const FilaLocalidadIEE> FilasLocalidadesIEE(std::string_view provincia);

}  // namespace iee
