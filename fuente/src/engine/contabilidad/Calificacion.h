#pragma once
// The step that closes every calculation: the correction of the collected solar energy,
// the ventilation electricity per m2 net of its photovoltaic share, the global sums and
// the ten rating letters, all written into the building's record.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/contabilidad/Conversion.h"
#include "model/BaseCalculo.h"
#include "model/Recinto.h"

class calculo;

namespace engine::contabilidad {

// Ratio of the year's hot-water balance to the collected solar energy:
// (demand x area + tank, recirculation, field-pipe and solar-tank losses - generators'
// heat - default system's heat) / collected energy, the two heats summed over the year in
// kWh: what the collectors must have given. 1 without collected energy and outside 0.9 to 1.1.
float RatioSolar(const BaseCalculo& bc, float area, float calorGeneradores, float calorDefecto);
// Sum of hours 1 to 8760 of an hourly series (shorter series count what they hold).
float SumaHoras(std::span<const float> serie);
// RatioSolar of a run whose zone 0 is `z`: its area and the hot-water heats of its series.
float RatioSolarZona(const BaseCalculo& bc, const Recinto& z);
// Scales months 1 to 12 of the collected energy by the ratio; the year becomes their sum.
void AplicaRatioSolar(BaseCalculo& bc, float ratio);

struct EntradaCalificacion {
  std::string_view zona;       // climate-zone code
  std::string_view provincia;  // for the electricity region
  int tipologia = 0;           // 3 and above: tertiary
  bool nuevo = true;           // a new building
  float area = 100;            // conditioned floor area of zone 0, m2
};

// The rating step on the record. Returns the messages of letters not given (no scale for
// the zone, type and indicator); the other results are written whatever they say.
std::vector<std::string> CalculaCalificacion(BaseCalculo& bc, const TablaConversion& t, const EntradaCalificacion& e);

// The ten letters by object/reference index of a tertiary building, from the reference
// results stored by ResultadosSistemasReferencia; an indicator whose reference is not
// above 0 gets no letter.
void CalificaPorIndices(BaseCalculo& bc);
// The global emissions and non-renewable primary energy a tertiary building is rated on
// (per m2): its services (the fans within heating and cooling) with the lighting.
float EmisionesGlobalesTerciario(const BaseCalculo& bc);
float EPGlobalTerciario(const BaseCalculo& bc);

// The closing steps on a calculation object, as the driver calls them after hour 8760:
// the solar ratio (kept in `ratioSolar`), then the rating step. Returns the messages.
std::vector<std::string> CalificaEdificio(calculo& c, float* ratioSolar = nullptr);

}  // namespace engine::contabilidad
