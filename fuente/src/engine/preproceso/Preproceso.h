#pragma once
// The pre-processing of a run: the element map and the per-zone coefficients, computed
// once before the hourly passes, as pure functions over the run context. Each step reads
// the snapshot (`ctx.registros`) and the working record (`ctx.base`) and writes only the
// outputs named beside it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ContextoCalculo.h"

namespace engine::preproceso {

// Steps of the demand stage that run between the pre-processing steps; empty ones are
// skipped.
struct PasosIntermedios {
  std::function<void(ContextoCalculo&)> longitudesPuentesEstimadas;  // before the bridge totals
  std::function<void(ContextoCalculo&)> sumaAreasPorOrientacion;     // before the zone openings
};

// Why the building cannot be computed without dividing by zero (no habitable floor area,
// no volume, a zone-0 area of 0); empty when it can.
std::string CompruebaDatosCalculo(const InstantaneaEdificio& r);

// The whole pre-processing in the driver's order: zone totals, emptying of the map,
// opaque entries, partitions, glazing entries, load/bridge/ventilation entries, response
// coefficients, ground coefficients, [bridge lengths], bridge totals, [areas by
// orientation], zone openings, window properties, window U*A by hour; then the hourly
// ventilation columns of every zone and the monthly sun altitudes of the shading steps.
// The general data's VentilacionTotal is left in ctx.registros for the caller to write.
void Preprocesa(ContextoCalculo& ctx, const PasosIntermedios& pasos = {});

// Zone totals: base VolumenTotal, SuperficieTotal, RelacionAlturaLibre.
void SumaVolumenArea(ContextoCalculo& ctx);
// Opaque entries of every zone (map and handles).
void CreaElementosOpacos(ContextoCalculo& ctx);
// Effective and equivalent transmittances of the element slots (base figures).
void CalculaParticionesNoHabitables(ContextoCalculo& ctx);
// Insulation case of a partition ("+ Aislado", "= Aislado", "- Aislado") from its U in
// its own position and the U of the space's envelope as entered.
std::string_view CasoAislamiento(double uParticion, float uEnvolvente);
// Column areas of every group and the glazing entries (map and handles).
void CreaElementosHuecos(ContextoCalculo& ctx);
// The "-CargaInterna", "-PuentesT" and "-Ventilacion" entries of every zone.
void CreaElementosCargasVentilacion(ContextoCalculo& ctx);
// FactoresRespuesta and CoeficientesUA of every zone.
void CalculaFactoresRespuesta(ContextoCalculo& ctx);
// Ground coefficients of every zone.
void CalculaCoeficientesTerreno(ContextoCalculo& ctx);
// Zone 0's PsiPuentes and the pillar lengths of the record.
void CalculaPuentesTermicos(ContextoCalculo& ctx);
// Winter letter 'A'..'E' of a climate code for the default bridge values; every code
// gets one (the official list first, then the code's own first letter, "alfa" as A).
char LetraInviernoCalculo(std::string_view zona);
// Shutter-box infiltration and window permeability of every zone.
void CalculaHuecosRecinto(ContextoCalculo& ctx);
// Window U, solar factor and hourly summer/winter U of every group.
void CalculaPropiedadesHuecos(ContextoCalculo& ctx);
// Window U*A by hour of the day of every zone.
void SumaAreasHuecos(ContextoCalculo& ctx);

}  // namespace engine::preproceso
