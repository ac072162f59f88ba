#pragma once
// Service kinds, typologies and the generator configurations each pair allows:
// one table (dominio/OpcionesInstalacion) for the creation list, the panels'
// lists and the project reader, so all hold the same texts in the same order.

#include <span>
#include <string>
#include <string_view>

#include "dominio/OpcionesInstalacion.h"

namespace sistemas {

using opciones::kCentralizada;
using opciones::kIndividual;

// Kind text of item `indice` of the kind group ("Calefaccion+Refrigeracion",
// "Refrigeracion", "Calefaccion", "ACS", "ACS+Calefaccion"); "" otherwise.
std::string TextoServicio(int indice);
// Typology text of item `indice` of the typology group; "" otherwise.
std::string TextoTipologia(int indice);
// Item of the kind group that shows a stored kind: 0 to 4, 5 for
// "ACS+Calefaccion+Refrigeracion" (no item of its own), -1 for an unknown text.
int IndiceTipoServicio(std::string_view tipo);

// Suffix of the panel of a kind ("CaleRefri", "Refri", "Cale", "ACS", "Mixto",
// "T"); "" for an unknown kind.
std::string_view SufijoPanel(std::string_view tipo);
// The six kinds in the order the panels are emptied: "ACS", "ACS+Calefaccion",
// "Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion",
// "ACS+Calefaccion+Refrigeracion".
std::span<const std::string_view> TiposServicio();

// Configurations allowed for a typology and kind, in list order; empty for a
// pair outside the table (exact texts).
std::span<const std::string_view> OpcionesGenerador(std::string_view tipologia, std::string_view tipo);

// "Rend. estacional (agua)", "Rend. estacional" or "Rend. estacional (refrigerante)".
bool EsRendimientoConocido(std::string_view configuracion);

// What the kinds serve.
bool TieneACS(std::string_view tipo);
bool TieneCalefaccion(std::string_view tipo);
bool TieneRefrigeracion(std::string_view tipo);

}  // namespace sistemas
