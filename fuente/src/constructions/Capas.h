#pragma once
// Layers of a layered element as the construction databases hold them (ten
// texts), and the summary of a layer list: U, weight, thickness and vapour
// resistance.

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct NodoXml;

// Field order of a layer: also the column order of the editors' tables.
enum CampoCapa : int { especificacion, espesor, k, den, cp, rvapor, rterm, ini, cte, grupo_name };
using Capa = std::array<std::string, 10>;
// Attribute names of the fields, in field order.
extern const std::array<std::string_view, 10> kCamposCapa;
// The order in which a stored composition's layer writes them.
extern const std::array<CampoCapa, 10> kOrdenEscrituraCapa;

// A layer read from an element by attribute name; a missing one is "".
Capa CapaDeNodo(const NodoXml& nodo);
std::vector<Capa> CapasDeNodo(const NodoXml& composicion);  // every child, in order

// Air gaps and "Sin inercia" materials count with their stored resistance alone.
bool EsCamaraDeAire(std::string_view grupoOEspecificacion);
bool SinConductividad(std::string_view grupo);
// The layer's resistance as every U of layers sums it (ResistenciaCapa).
float ResistenciaDeCapa(const Capa& c);

struct ResumenCapas {
  float U = 0;                 // W/m2K
  float peso = 0;              // kg/m2
  float espesor = 0;           // m
  float resistenciaVapor = 0;  // sum of factor times thickness
};
// U of layers of total resistance `R`: 1 / ((1/hi + R) + 1/he), adding in that order. The
// one formula of a composition's U: the creator's summary, the chooser's list and the
// slot assigned all give exactly the same figure.
float UDeResistencia(float R, float he, float hi);
// Every field goes through TFunBas::LeeNumero (a text that is no number is
// told and counts as 0). U by UDeResistencia, R the sum of `rterm`.
ResumenCapas ResumeCapas(const std::vector<Capa>& capas, float he, float hi);
// U of a stored composition, by UDeResistencia.
float UComposicionAlmacenada(const std::vector<Capa>& capas, float he, float hi);

// The six columns of the visible layer list.
std::array<std::string, 6> FilaVisibleCapa(const Capa& capa);
// The coefficient line of a memo: "he= 25,00 W/m2K", or "Terreno" for the ground side.
std::string LineaCoeficiente(std::string_view lado, float h);

// Why a composition cannot be stored (empty: it can): the editor's rules on an
// empty list and on air gaps at either end, in the order they are told.
std::vector<std::string> ErroresComposicion(const std::vector<Capa>& capas);
