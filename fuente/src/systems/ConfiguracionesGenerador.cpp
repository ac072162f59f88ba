/*
 * Answers questions about service kinds by exact text comparison over short constant tables, with
 * no state of its own. A kind picked by position becomes a text through TextoServicio, and that
 * text then leads to its panel suffix, its allowed configurations and the services it covers. An
 * unknown text or position gives an empty text, -1 or false.
 */
#include "systems/ConfiguracionesGenerador.h"

#include <algorithm>
#include <array>

namespace sistemas {

namespace {

using std::string_view;

// The position here is the item number that TextoServicio takes and IndiceTipoServicio gives back,
// so the order must follow the group's items.
constexpr std::array<string_view, 5> kTextosServicio = {"Calefaccion+Refrigeracion", "Refrigeracion", "Calefaccion",
                                                        "ACS", "ACS+Calefaccion"};
constexpr string_view kTodo = "ACS+Calefaccion+Refrigeracion";

// Paired by position with kSufijos: "Calefaccion" is found at 2 and gives "Cale", so both tables
// must change together.
constexpr std::array<string_view, 6> kTipos = {"ACS",           "ACS+Calefaccion",           "Calefaccion",
                                               "Refrigeracion", "Calefaccion+Refrigeracion", kTodo};
constexpr std::array<string_view, 6> kSufijos = {"ACS", "Mixto", "Cale", "Refri", "CaleRefri", "T"};

}  // namespace

std::string TextoServicio(int indice) {
  // Tested while still signed: -1 cast to size_t would be a huge index.
  if (indice < 0 || indice >= static_cast<int>(kTextosServicio.size())) return {};
  return std::string(kTextosServicio[static_cast<std::size_t>(indice)]);
}

std::string TextoTipologia(int indice) {
  if (indice == 0) return std::string(kCentralizada);
  if (indice == 1) return std::string(kIndividual);
  return {};
}

int IndiceTipoServicio(std::string_view tipo) {
  for (std::size_t i = 0; i < kTextosServicio.size(); ++i)
    if (kTextosServicio[i] == tipo) return static_cast<int>(i);
  // The full kind is not in kTextosServicio, hence its own number; TextoServicio(5) gives "", not
  // this text.
  return tipo == kTodo ? 5 : -1;
}

std::string_view SufijoPanel(std::string_view tipo) {
  for (std::size_t i = 0; i < kTipos.size(); ++i)
    if (kTipos[i] == tipo) return kSufijos[i];
  return {};
}

std::span<const std::string_view> TiposServicio() { return kTipos; }

std::span<const std::string_view> OpcionesGenerador(std::string_view tipologia, std::string_view tipo) {
  return opciones::OpcionesGenerador(tipologia, tipo);
}

bool EsRendimientoConocido(std::string_view c) {
  return c == "Rend. estacional (agua)" || c == "Rend. estacional" || c == "Rend. estacional (refrigerante)";
}

bool TieneACS(std::string_view t) { return t == "ACS" || t == "ACS+Calefaccion" || t == kTodo; }
bool TieneCalefaccion(std::string_view t) {
  return t == "ACS+Calefaccion" || t == kTodo || t == "Calefaccion" || t == "Calefaccion+Refrigeracion";
}
bool TieneRefrigeracion(std::string_view t) {
  return t == kTodo || t == "Refrigeracion" || t == "Calefaccion+Refrigeracion";
}

}  // namespace sistemas
