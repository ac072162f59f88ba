#include "systems/ConfiguracionesGenerador.h"

#include <algorithm>
#include <array>

namespace sistemas {

namespace {

using std::string_view;

constexpr std::array<string_view, 5> kTextosServicio = {"Calefaccion+Refrigeracion", "Refrigeracion", "Calefaccion",
                                                        "ACS", "ACS+Calefaccion"};
constexpr string_view kTodo = "ACS+Calefaccion+Refrigeracion";

constexpr std::array<string_view, 6> kTipos = {"ACS",           "ACS+Calefaccion",           "Calefaccion",
                                               "Refrigeracion", "Calefaccion+Refrigeracion", kTodo};
constexpr std::array<string_view, 6> kSufijos = {"ACS", "Mixto", "Cale", "Refri", "CaleRefri", "T"};

// clang-format off
constexpr string_view kACSCentral[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"};
constexpr string_view kACSIndividual[] = {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                          "1 BC aire-agua dedicada", "1 Termo electrico",
                                          "1 Interacumulador electrico"};
constexpr string_view kMixtoIndividual[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                            "1 Caldera Mixta"};
constexpr string_view kCaleCentral[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                        "Rend. estacional (agua)", "Rend. estacional (refrigerante)"};
constexpr string_view kCaleIndividual[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                           "Radiadores eléctricos", "Rend. estacional (agua)", "Rend. estacional"};
constexpr string_view kFrioCentral[] = {"1 BC aire-agua", "Rend. estacional (agua)",
                                        "Rend. estacional (refrigerante)"};
constexpr string_view kFrioIndividual[] = {"Equipo de Ventana", "Equipo Split", "Equipo Conductos",
                                           "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua",
                                           "Rend. estacional (agua)", "Rend. estacional (refrigerante)"};
constexpr string_view kTodoAmbas[] = {"1 BC aire-agua", "Rend. estacional conocido"};

struct Fila {
  string_view tipo;
  string_view tipologia;
  std::span<const string_view> opciones;
};
constexpr Fila kTabla[] = {
    {"ACS",                       kCentralizada, kACSCentral},
    {"ACS",                       kIndividual,   kACSIndividual},
    {"ACS+Calefaccion",           kCentralizada, kACSCentral},
    {"ACS+Calefaccion",           kIndividual,   kMixtoIndividual},
    {"Calefaccion",               kCentralizada, kCaleCentral},
    {"Calefaccion",               kIndividual,   kCaleIndividual},
    {"Refrigeracion",             kCentralizada, kFrioCentral},
    {"Refrigeracion",             kIndividual,   kFrioIndividual},
    {"Calefaccion+Refrigeracion", kCentralizada, kFrioCentral},
    {"Calefaccion+Refrigeracion", kIndividual,   kFrioIndividual},
    {kTodo,                       kCentralizada, kTodoAmbas},
    {kTodo,                       kIndividual,   kTodoAmbas},
};
// clang-format on

}  // namespace

std::string TextoServicio(int indice) {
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
  return tipo == kTodo ? 5 : -1;
}

std::string_view SufijoPanel(std::string_view tipo) {
  for (std::size_t i = 0; i < kTipos.size(); ++i)
    if (kTipos[i] == tipo) return kSufijos[i];
  return {};
}

std::span<const std::string_view> TiposServicio() { return kTipos; }

std::span<const std::string_view> OpcionesGenerador(std::string_view tipologia, std::string_view tipo) {
  for (const Fila& f : kTabla)
    if (f.tipo == tipo && f.tipologia == tipologia) return f.opciones;
  return {};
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
