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
// How the envelope pages caption an element's figure of the first type ("Area total (m2) S
// (Muros, Ext. Tipo 1)"); "" for an element of no envelope page.
std::string RotuloDeEnvolvente(std::string_view elemento);
// How the windows, bridges, surroundings, materials and pump pages caption a field by its
// element ("Ancho (m)", "Ψ (W/mK) (Ventanas)", "L/h (bomba GEN1)"); "" for another element.
std::string RotuloDePagina(std::string_view elemento);
// A window group's field as the windows page captions it, the group named ("Ancho (m) (grupo
// 'V1')", "Altura del obstáculo (m) SO (huecos S, grupo 'V1')"); "" for another element.
std::string RotuloDeHueco(std::string_view elemento, std::string_view grupo);
// A composition's layer `capa` (1-based) of the element captioned `elemento` ("Composición
// (Muros, Ext. Tipo 1, capa 2)"); a measure's price or payback ("precio", "amortizacion").
std::string RotuloDeCapa(int capa, std::string_view elemento);
std::string RotuloDeMedida(std::string_view atributo, int medida);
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
