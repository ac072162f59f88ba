#pragma once
// Names of the hourly variables. A variable is named everywhere by its display text: a
// label, the attribute name and the unit in parentheses ("Temp.seca TSE(ºC)"); for a
// variable of a residential system the attribute name is the system number followed by
// the code ("Calor aporte Calentador 1QACS_CL(kWh)"). The mark "****" in front marks a
// text chosen for the numeric table, or a heading in the variable lists of the charts.
// Every comparison is exact and case-sensitive.

#include <span>
#include <string>
#include <string_view>

namespace resultados::horario {

inline constexpr std::string_view kMarca = "****";

// The word in front of the last "(" after its last blank ("TSE", "1QACS_CL"); "" without "(".
std::string ParteNombreVariable(std::string_view texto);
// From the last "(" to the end ("(ºC)", "()"); "" without "(".
std::string ParteUnidadVariable(std::string_view texto);
// The attribute name less its leading system number, however many digits it has.
std::string CodigoVariable(std::string_view texto);
// Heat ('Q') or consumption ('C') attribute of an efficiency ("1RendREF_EV" -> "1QTREF_EV",
// "1CREF_EV"); "" when the attribute name holds no "Rend".
std::string NombreComponenteRendimiento(std::string_view codigo, std::string_view atributo, char selector);
// The part after the last blank ("TSE(ºC)"): the heading of a table column; "" without blank.
std::string TituloColumnaVariable(std::string_view texto);
bool EstaMarcada(std::string_view texto);
// Puts the mark in front, or gives the part after the last mark.
std::string CambiaMarca(std::string_view texto);
// One of the 54 whole-building variables.
bool EsVariableFija(std::string_view texto);
// The 54 in the order of the tree (40 of the fixed groups, 12 solar thermal, 2 photovoltaic).
std::span<const std::string_view> VariablesFijas();

}  // namespace resultados::horario
