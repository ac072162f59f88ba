#pragma once
// The opaque envelope of the active building as report rows: the envelope list
// (one row per element, or per element and orientation in the compliance form)
// and the composition list with each composition's layers.

#include <string>
#include <string_view>

#include "reports/ModeloInforme.h"

class Edificio;
class composicion;
class material;

namespace informe {

// `prefijo` "HE" selects the compliance form, any other text the certificate's.
void ListadoCerramientos(const Edificio& edificio, TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view prefijo);

std::string TextoNombreComposicion(const composicion& c);
std::string TextoUComposicion(const composicion& c);
// Where a U value comes from: the layers, a default value for existing buildings, or the user.
std::string OrigenUComposicion(const composicion& c, int slot);
// The seven texts of one layer, decimal comma; the specific heat in kJ/(kg K).
MC_CAPA TextoCapa(const material& m);

}  // namespace informe
