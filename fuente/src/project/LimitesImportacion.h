#pragma once
// What an import builds from values each within its range (types beyond a family's
// count, areas joined or merged, daily litres, window totals) held to what the project
// file keeps, so that the building certified right after an import is the one it saves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/RegistrosEdificio.h"
#include "project/LectorProyectoComun.h"
#include "project/LectorProyectoSecciones.h"

class Edificio;
class Recinto;

namespace lector {

// One area or perimeter of a zone as the project file keeps it: the element that holds
// it, the group of element types, the type (0-based) and the group's last type index.
struct MedidaZona {
  std::string elemento;
  const char* grupo;
  int tipo;
  std::int32_t Construccion::*ultimoTipo;
  bool perimetro;
  float* valor;
  std::string rotulo;  // as its page captions it, type and orientation included
};
// Every area and perimeter of `zona`, in the project file's order.
std::vector<MedidaZona> MedidasZona(Recinto& zona);

// Zeroes, in every zone, what the types beyond each group's count hold (the project file
// keeps only the counted types), and tells each group that held any of it.
void DescartaTiposSobrantes(Edificio& e, const Construccion& c, Avisos& avisos);

// Holds zone 0's areas, perimeters, volume and floor area, the daily hot-water litres and
// the area of the windows to their ranges: a figure beyond one is told and takes its end.
void AcotaImportado(Edificio& e, Avisos& avisos);

// Largest total area of the windows of a building, m2: as large as any one area.
float MaximoAreaHuecos();

}  // namespace lector
