/*
 * Fills the report model and settles which template it uses. Plain text is escaped on the way in,
 * while values that are already HTML are moved in untouched. Layers and measure variables attach
 * to the last row of their list, so that row must be appended first.
 */
#include "reports/ModeloInforme.h"

#include <utility>

std::filesystem::path CarpetaPlantillas(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database";
}

TALVO_TO_MODELOCERTIFICADO::TALVO_TO_MODELOCERTIFICADO(std::filesystem::path plantilla,
                                                       const std::filesystem::path& carpetaPrograma)
    : RutaPlantilla(plantilla.empty() ? CarpetaPlantillas(carpetaPrograma) / PlantillaCertificado
                                      : std::move(plantilla)) {}

// Repeated names are all kept, but the expansion uses the first one appended, so a later value
// does not override an earlier one.
void TALVO_TO_MODELOCERTIFICADO::AgregaVariable(std::string nombre, std::string valor) {
  ListaVariables.push_back({std::move(nombre), std::move(valor)});
}

void TALVO_TO_MODELOCERTIFICADO::AgregaTexto(std::string nombre, std::string_view texto) {
  ListaVariables.push_back({std::move(nombre), EscapaHtml(texto)});
}

void TALVO_TO_MODELOCERTIFICADO::AgregaCapa(MC_CAPA capa) {
  if (!ListaCerramientosCapas.empty()) ListaCerramientosCapas.back().Capas.push_back(std::move(capa));
}

void TALVO_TO_MODELOCERTIFICADO::AgregaVariableMejora(std::string nombre, std::string valor) {
  if (!ListaMejoras.empty()) ListaMejoras.back().Variables.push_back({std::move(nombre), std::move(valor)});
}

std::string EscapaHtml(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  // A single pass over the input, so the ampersands of the entities just written are not escaped
  // again.
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
}
