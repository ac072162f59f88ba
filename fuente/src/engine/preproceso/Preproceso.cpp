/*
 * Runs the pre-processing steps one after another over a shared context, where each finds the
 * results of those before it.
 */
#include "engine/preproceso/Preproceso.h"

#include "engine/preproceso/Sombras.h"
#include "engine/preproceso/Ventilacion.h"

namespace engine::preproceso {

void Preprocesa(ContextoCalculo& ctx, const PasosIntermedios& pasos) {
  SumaVolumenArea(ctx);
  ctx.mapa->Vacia();
  ctx.preproceso.mapa.Dimensiona(ctx.registros.NumZonas(), ctx.registros.NumHuecos());
  CreaElementosOpacos(ctx);
  CalculaParticionesNoHabitables(ctx);
  CreaElementosHuecos(ctx);
  CreaElementosCargasVentilacion(ctx);
  CalculaFactoresRespuesta(ctx);
  CalculaCoeficientesTerreno(ctx);
  if (pasos.longitudesPuentesEstimadas) pasos.longitudesPuentesEstimadas(ctx);
  CalculaPuentesTermicos(ctx);
  if (pasos.sumaAreasPorOrientacion) pasos.sumaAreasPorOrientacion(ctx);
  CalculaHuecosRecinto(ctx);
  CalculaPropiedadesHuecos(ctx);
  // Multiplies areas by the hourly U values that CalculaPropiedadesHuecos has just stored in each
  // group, so swapping the two would use stale factors.
  SumaAreasHuecos(ctx);
  CalculaVentilacion(ctx);
  CalculaSolMensual(ctx);
}

}  // namespace engine::preproceso
