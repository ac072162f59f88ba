#pragma once
// The province and town lists of older text projects, which placed a building
// by two small indexes, and the climate data those projects take from the
// program's town table once read.

#include <string>
#include <string_view>

#include "project/LectorProyectoComun.h"

struct Localizacion;
class TablasLocalidades;

namespace lector {

inline constexpr int NumProvinciasAntiguas = 52;

// Province of an old index; "" outside 0 to 51.
std::string NombreProvinciaIndice(int indice);
// Town of an old index within the province named exactly as the list has it;
// "" for an index outside that province's list or a province of no list.
std::string NombreCiudadIndice(std::string_view provincia, int indice);
// Number of towns of a province's list ("Otra" included); 0 for no list.
int NumCiudadesAntiguas(std::string_view provincia);

// The town table's spelling of an old town name that the lists wrote wrong
// ("Alcalá deBadalona" is "Alcalá de Henares"); the name itself otherwise.
std::string_view CiudadCorregida(std::string_view provincia, std::string_view ciudad);

// Altitude, latitude, climate zone and solar zone of `loc` from its town's row
// of `tablas`; the town and province take the table's spelling. Whatever could
// not be found is told in `avisos`: an empty town or province places the
// building provisionally in Valencia, an unknown one keeps the climate data it
// had (zone "B3", Valencia at the town table's altitude when it had no zone at all).
void ZonaClimaticaTexto(Localizacion& loc, const TablasLocalidades& tablas, Avisos& avisos);

}  // namespace lector
