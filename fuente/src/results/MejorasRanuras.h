#pragma once
// The measures of the improvement study, slot by slot: how each slot is evaluated, the
// measure parameters its calculation runs with and the generators it puts in place of the
// building's own. The slots and their groups are those of EstudioModificaciones (1 the
// building as it is, 2-285 the measures, 286 the closing run).

#include <array>
#include <string_view>
#include <vector>

#include "model/BaseCalculo.h"
#include "model/EstudioModificaciones.h"

namespace mejoras {

enum class Evaluacion {
  Nada,            // an empty slot: nothing is evaluated
  Todo,            // the building as it is (slots 1 and 286)
  TodoDesdeBucle,  // a demand measure: the calculation runs with the slot's parameters
  SoloConsumos,    // replaced generators, judged from a calculation's demands
};

// A generator put in place of a service's own: final energy = demand / efficiency. For hot
// water the carriers "60" and "70" stand for a solar share of 0.6 and 0.7 of the demand.
struct Sustitucion {
  std::string_view combustible;
  float rendimiento = 0;  // 0: the service keeps its own generator
  bool Activa() const { return rendimiento > 0; }
};

struct CasoRanura {
  Evaluacion evaluacion = Evaluacion::Nada;
  // Numeric measure parameters (ParametroBC positions) of the slot's calculation; for a
  // "SoloConsumos" slot, of the calculation its replacements are judged from. 0 leaves
  // the building's own data.
  std::array<float, ParametroBC::NumParametros> parametros{};
  Sustitucion calefaccion, refrigeracion, acs;
};

// The case of a slot 1 to 286; Nada for an empty slot or one outside.
CasoRanura CasoDeRanura(int ranura);

// Measure parameters back to "no measure": the numeric ones 0, the three generators the
// building's own ("Normales", default carrier, efficiency 0). Everything else is kept.
void InicializaMedida(BaseCalculo& bc);
// The slot's numeric parameters into a record just reset. The replaced generators are not
// written: the study judges them from the calculation's demands itself.
void AplicaCaso(const CasoRanura& caso, BaseCalculo& bc);

// Group texts of the study.
inline constexpr std::string_view kGruposMejoras[] = {"TodoDemanda", "CombDemanda", "CombDemandaSistema",
                                                      "TodoSistema", "CombSistema", "TodoTodo"};
// Slots a group run evaluates, ascending: 1, those of the group's ranges and 286. An
// unknown group text gives 1 and 286 alone.
std::vector<int> RanurasDeGrupo(std::string_view grupo);

// Slots of the study button: 1, the selected slots (flag 1.0) in ascending order and 286;
// empty when more than 3 are selected (kMensajeMaximoMejoras says why).
std::vector<int> RanurasSeleccionadas(const EstudioModificaciones::Numeros& mejoraSeleccionada);
inline constexpr std::string_view kMensajeMaximoMejoras =
    "Como máximo sólo se pueden indicar 3 mejoras, debe desticar alguna para realizar los cálculos";

// The slot's replaced generators with a carrier (not a solar share) as the record's
// "CasoConcreto" words, so that the yearly results book them with everything else the
// building has (its photovoltaics, its collectors); false, changing nothing, when the slot
// has none.
bool PonSustituciones(const CasoRanura& caso, BaseCalculo& bc);

// Solar share of the hot-water carriers "60" and "70"; 0 for any other text.
float FraccionSolar(std::string_view combustible);

}  // namespace mejoras
