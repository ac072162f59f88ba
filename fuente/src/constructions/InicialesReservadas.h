#pragma once
// The two-letter initials kept for the catalogue's materials, shown to the
// user who names a material of his own.

#include <string>
#include <vector>

struct NodoXml;

// One line per reserved initials, in the table's order: the initials, the
// material group and the material, separated by tabs. Group and material are
// the table's own where it gives them, else those of the first entry of the
// material database `materiales` that has these initials, else empty.
std::vector<std::string> LineasInicialesReservadas(const NodoXml& materiales);
