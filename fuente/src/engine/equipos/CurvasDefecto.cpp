/*
 * Fills an installation's curve coefficients from constant tables chosen by the exact text of its
 * configuration and boiler type. AsignaCurvasDefecto first wipes brand, model and every curve,
 * then copies the air-to-air or air-to-water set, and finally calls AsignaCurvasCaldera, which can
 * also be used alone to replace just the boiler curves. A configuration that matches nothing is
 * left with zeros.
 */
#include "engine/equipos/CurvasDefecto.h"

#include <array>
#include <string_view>

namespace engine::equipos {

namespace {

// clang-format off
// Air-to-air units (window, split, ducted, multi-split, variable refrigerant flow).
constexpr std::array<float, 6> kAACapCalor{0.8147415f, 0, 0, 0.030682603f, 0.0000323028f, 0};
constexpr std::array<float, 6> kAAConCalor{1.2012228f, 0, 0, -0.040063336f, 0.0010877f, 0};
// The four terms add up to 1, so full load leaves the rated value unchanged.
constexpr std::array<float, 4> kCargaParcialCalor{0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f};
constexpr std::array<float, 6> kAACapFrio{0.8807845f, 0.014247648f, 0.000554364f, -0.007558056f, 0.0000329832f,
                                          -0.000191711f};
// Seven terms, unlike the other tables: constant, then linear and squared terms for indoor wet
// bulb, indoor dry bulb and outdoor dry bulb.
constexpr std::array<float, 7> kAASensible{0.5006018f, -0.046438333f, -0.000324724f, 0.06995782f,
                                           0.0000342756f, -0.013202081f, 0.0000793065f};
constexpr std::array<float, 6> kAAConFrio{0.1117801f, 0.028493334f, -0.000411156f, 0.021414276f, 0.000161125f,
                                          -0.000679104f};
constexpr std::array<float, 4> kAACargaParcialFrio{0.20123006f, -0.0312175f, 1.9504979f, -1.1205105f};
// Air-to-water heat pumps.
constexpr std::array<float, 6> kAWCapCalor{0.8232f, 0, 0, 0.030682603f, 0.0000323028f, 0};
constexpr std::array<float, 6> kAWCapFrio{1.135579f, 0.0321174f, 0.0003726f, -0.0098532f, 0.00000972f,
                                          -0.00014904f};
constexpr std::array<float, 6> kAWConFrio{0.6247622f, 0.00229039f, 0.00042308f, 0.0080703f, 0.00000829f,
                                          0.00022873f};
constexpr float kTeCambio = 5.0f;

struct Caldera {
  std::string_view tipo;
  std::array<float, 4> cC;
  std::array<float, 4> gC;
};
// Each part-load pair adds up to 1 at full load. At x = 0.5 Biomasa gives 0.7159 + 0.1421 = 0.858,
// while Condensacion rises to 1.0457. The gC rows are a constant 1: supply temperature has no
// effect.
constexpr std::array<Caldera, 4> kCalderas{{
    {"Condensacion",     {1.0914f, -0.0914f, 0, 0}, {1, 0, 0, 0}},
    {"Baja temperatura", {1,        0,       0, 0}, {1, 0, 0, 0}},
    {"Convencional",     {0.97f,    0.03f,   0, 0}, {1, 0, 0, 0}},
    {"Biomasa",          {0.7159f,  0.2841f, 0, 0}, {1, 0, 0, 0}},
}};
// clang-format on

bool Es(std::string_view s, std::initializer_list<std::string_view> lista) {
  for (auto t : lista)
    if (s == t) return true;
  return false;
}

}  // namespace

void AsignaCurvasDefecto(CamposInstalacion& inst) {
  inst.Fabricante = "Defecto";
  inst.Modelo.clear();
  // Clearing comes before any assignment, so curves that the new configuration lacks, such as eR
  // for a heat pump to water, do not survive from the previous one.
  inst.aaQ = {};
  inst.abQ = {};
  inst.baQ = {};
  inst.bbQ = {};
  inst.cQ = {};
  inst.aR = {};
  inst.eR = {};
  inst.bR = {};
  inst.cR = {};
  inst.cC = {};
  inst.gC = {};
  inst.TeCambio = 0;

  const std::string_view sel = inst.Seleccion;
  if (Es(sel, {"Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit",
               "Caudal refrigerante variable"})) {
    // Both sets receive the same table, so crossing TeCambio makes no jump with the default
    // curves.
    inst.aaQ = inst.abQ = kAACapCalor;
    inst.baQ = inst.bbQ = kAAConCalor;
    inst.cQ = kCargaParcialCalor;
    inst.aR = kAACapFrio;
    inst.eR = kAASensible;
    inst.bR = kAAConFrio;
    inst.cR = kAACargaParcialFrio;
    inst.TeCambio = kTeCambio;
  }
  const bool hibrida = sel == "1 BC aire-agua + 1 Caldera";
  if (sel == "1 BC aire-agua" || hibrida) {
    inst.aaQ = inst.abQ = kAWCapCalor;
    inst.baQ = inst.bbQ = kAAConCalor;
    inst.cQ = kCargaParcialCalor;
    inst.aR = kAWCapFrio;
    inst.bR = kAWConFrio;
    // Cooling part load reuses the heating cubic here, unlike the air-to-air units.
    inst.cR = kCargaParcialCalor;
    inst.TeCambio = kTeCambio;
  }
  // Must follow the clearing of cC and gC. The hybrid configuration keeps its heat pump curves and
  // gains the boiler's.
  AsignaCurvasCaldera(inst);
}

// The result is a view of text held in `inst`, valid only while that field is unchanged.
std::string_view TipoCalderaCurvas(const CamposInstalacion& inst) {
  const std::string_view sel = inst.Seleccion;
  if (sel == "1 BC aire-agua + 1 Caldera") return inst.TipoGenerador2;
  if (Es(sel, {"1 Calentador", "1 Caldera", "1 Caldera Mixta"})) return inst.TipoGenerador1;
  return {};
}

void AsignaCurvasCaldera(CamposInstalacion& inst) {
  const std::string_view tipo = TipoCalderaCurvas(inst);
  if (tipo.empty()) return;
  for (const Caldera& c : kCalderas) {
    if (c.tipo == tipo) {
      inst.cC = c.cC;
      inst.gC = c.gC;
    }
  }
}

}  // namespace engine::equipos
