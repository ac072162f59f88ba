#pragma once
// Performance curves of boilers, air-to-water heat pumps and direct-expansion
// units: capacity and full-load consumption factors of the hour's
// temperatures, part-load factors of the load fraction. Each is a pure function
// of its arguments and of the coefficients held in the installation record;
// results are single-precision factors, arithmetic inside in double.

#include "funbas/Psicrometria.h"
#include "model/SistemaResidencial.h"

namespace engine::equipos {

// Air-to-water heat pump producing hot water: x production water temperature,
// y outdoor wet bulb; the set changes at TeCambio (y above it: aaQ/baQ).
float CurvaCapacidadBCACSEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaConsumoBCACSEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaCargaParcialBCACSEquipo(float x, const CamposInstalacion& inst);

// Direct-expansion unit in heating: x indoor set point, y outdoor wet bulb.
float CurvaCapacidadCalefaccionEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaConsumoCalefaccionEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaCargaParcialCalefaccionEquipo(float x, const CamposInstalacion& inst);

// Direct-expansion unit in cooling: x indoor wet bulb, y outdoor dry bulb.
float CurvaCapacidadTotalRefrigeracionEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaConsumoRefrigeracionEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaCargaParcialRefrigeracionEquipo(float x, const CamposInstalacion& inst);
// Sensible capacity factor: x indoor wet bulb, y indoor dry bulb, z outdoor dry
// bulb. The form with `nominal` takes the rated coil state computed once per
// run (NominalSensible); the plain form computes it on each call.
float CurvaCapacidadSensibleRefrigeracionEquipo(float x, float y, float z, const CamposInstalacion& inst);
float CurvaCapacidadSensibleRefrigeracionEquipo(float x, float y, float z, const CamposInstalacion& inst,
                                                const TFunBas::NominalBateria& nominal);
// Rated coil state that the sensible curve of `inst` uses (rated sensible
// capacity 0.7 x total for default and variable-flow units, QFrioSen1 else).
TFunBas::NominalBateria NominalSensible(const CamposInstalacion& inst);
float SensibleNominal(const CamposInstalacion& inst);

// Air-to-water heat pump in cooling: x supply water temperature (TimpFrio), y
// outdoor dry bulb.
float CurvaCapacidadBCRefrigeracionEquipo(float x, float y, const CamposInstalacion& inst);
// Factor of the rated cooling efficiency QFrioTot1 / WeFrio1: the capacity
// factor (aR) over the full-load consumption factor (bR), so the efficiency
// follows the temperatures; 0 when the consumption factor is not positive.
float CurvaConsumoBCRefrigeracionEquipo(float x, float y, const CamposInstalacion& inst);
float CurvaCubicaBCRefrigeracionEquipo(float x, const CamposInstalacion& inst);
float CurvaCargaParcialBCRefrigeracionEquipo(float x, const CamposInstalacion& inst);

// Air-to-water heat pump in heating, built-in curves (inputs in degC, evaluated
// in degF): x supply water temperature (TimpCalor), y outdoor dry bulb.
float CurvaCapacidadBCCalefaccionDefecto(float x, float y);
float CurvaConsumoBCCalefaccionDefecto(float x, float y);
float CurvaCargaParcialBCCalefaccionDefecto(float x);
// Built-in total cooling capacity factor: x indoor wet bulb, y outdoor dry bulb.
float CurvaCapacidadTotalRefrigeracionDefecto(float x, float y);

// Boiler efficiency factors: x load fraction, t supply water temperature.
float CurvaCargaParcialCalderaEquipo(float x, const CamposInstalacion& inst);
float CurvaTemperaturaCalderaEquipo(float t, const CamposInstalacion& inst);

// Electric radiators: x capped at 1.
float CurvaCargaParcialRadiador(float x);

}  // namespace engine::equipos
