#pragma once
// The envelope pages' figures: roofs, walls and floors, each a few groups of element types,
// each type a table of the project file's element -> the model's field, and how the pages
// caption each figure. The project reader reads by these tables and the data check names a
// field by the same captions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Edificio.h"

namespace TFunBas {

// A zone-0 area or perimeter of type k (0-based) in orientation o.
using CampoZona = float& (*)(Recinto&, int k, int o);
struct AreaEnvolvente {
  std::string elemento;
  int orientacion;  // -1 for areas without orientation
  CampoZona campo;
};
// U value of the composition of one slot per type.
struct UTipo {
  const char* elemento;
  int slots[5];
};
// Renovation mark: element prefix + type number + "Reh"; flag = base + k. Its box stands in
// the row of the type's U value `u`.
struct MarcaTipo {
  const char* prefijo;
  int base;
  const char* u;
};
// A field of the construction record of type k.
struct CampoConstruccion {
  const char* elemento;
  enum Tipo { Real, Texto, Estanquidad, Orientacion } tipo;
  float& (*real)(Construccion&, int);
  std::string& (*texto)(Construccion&, int);
  std::int32_t& (*codigo)(Construccion&, int);
};

struct GrupoEnvolvente {
  const char* nombre;
  int numTipos;
  std::int32_t Construccion::*ultimoTipo;
  std::vector<AreaEnvolvente> areas;
  std::vector<UTipo> us;
  std::vector<MarcaTipo> marcas;
  std::vector<CampoConstruccion> construccion;
};

const std::vector<GrupoEnvolvente>& GruposCubiertas();
const std::vector<GrupoEnvolvente>& GruposMuros();
const std::vector<GrupoEnvolvente>& GruposSuelos();

// How the envelope pages caption a figure of type k: its quantity, its column's orientation,
// then the slot of its row ("Área total (m2) S (Muros, Ext. Tipo 1)", "U (W/m2K) (Muros, Ext.
// Tipo 1)"); the element itself for a figure of no page.
std::string RotuloEnvolvente(const GrupoEnvolvente& g, std::string_view elemento, int k, int orientacion);
// A type's renovation mark ("Reh. (Muros, Ext. Tipo 1)").
std::string RotuloMarca(const GrupoEnvolvente& g, const MarcaTipo& m, int k);
// A figure of the first type by its element alone; "" for an element of no envelope page.
std::string RotuloDeEnvolvente(std::string_view elemento);

}  // namespace TFunBas
