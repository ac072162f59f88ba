#pragma once
// Readable failures for tests that compare whole files.

#include <string>

namespace pruebas {

// First line where two texts differ, with both versions of it; "" when none does.
std::string firstDifference(const std::string& a, const std::string& b);

}  // namespace pruebas
