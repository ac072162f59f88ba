#pragma once
// Template expansion: a template is copied line by line into the report; a line
// holding a block marker "<!--TAG:NAME" (not at its first character) is replaced,
// with the lines up to its "-->", by the block's table; in any other line at most
// one placeholder "_NAME_" (not at its first character) becomes its value.

#include <string>
#include <string_view>
#include <vector>

#include "reports/ModeloInforme.h"

namespace informe {

// Replaces at most one placeholder in `linea`: the variable earliest in `variables`
// whose placeholder's first occurrence is not at position 0 wins, at that
// occurrence. True when one was replaced.
bool SustituyeVariables(std::string& linea, const std::vector<VBLE>& variables);

// The whole report from the template's text; `plantillaMejoras` is the text of
// the page of one improvement measure.
std::string ExpandePlantilla(const TALVO_TO_MODELOCERTIFICADO& modelo, std::string_view plantilla,
                             std::string_view plantillaMejoras);

// The block writers, each appending its lines to `salida`.
void EscribeCerramientos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeHuecos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeEquiposCalefaccion(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeEquiposRefrigeracion(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeEquiposACS(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeConsumos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeProducciones(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribePuentesTermicos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeFuncionamiento(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeCapasCerramientos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeCondensaciones(const TALVO_TO_MODELOCERTIFICADO& m, std::string& salida);
void EscribeMejoras(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view plantillaMejoras, std::string& salida);

}  // namespace informe
