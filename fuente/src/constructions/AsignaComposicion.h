#pragma once
// A database composition given to an element slot of a building, and a slot's
// composition turned back into database layers.

#include <string>
#include <string_view>
#include <vector>

#include "constructions/Capas.h"

class Edificio;
class composicion;
struct NodoXml;

// Empties slot `slot` (its former materials leave the pool when no layer uses
// them), names it `nombre` and gives it one pooled material per layer of
// `composicionBase` (none when null) and U = 1 / ((1/hi + R) + 1/he) for the
// surface coefficients of `grupo`.
void AsignaComposicion(Edificio& edificio, int slot, std::string_view grupo, const std::string& nombre,
                       const NodoXml* composicionBase);

// The layers of a slot's composition as the database stores them: numbers
// with the decimals of the file, `cte` "cte" for catalogue materials.
std::vector<Capa> CapasDeComposicion(const composicion& c);
