#pragma once
// Hot-water demand: the daily volume at 60 degC by the building code's method
// (occupants and centralisation of dwellings, or litres per unit of a tertiary
// activity), the annual energy, the minimum solar fraction, and the draw of one
// hour at its delivery temperature. Plain functions of the records they are
// given: the general data page, the wizard and the reports call them outside
// any run.

#include <string_view>

#include "engine/TablaHoraria.h"
#include "model/BaseCalculo.h"
#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"

namespace engine::equipos {

float OcupantesPorDormitorios(int dormitorios);
// Occupants of the six dwelling typologies.
float OcupantesViviendas(const Ventilacion& ventilacion);
// Centralisation factor by the total number of dwellings.
float FactorCentralizacionACS(const Ventilacion& ventilacion);
// Litres per unit and day of a tertiary demand criterion (55 for a text not listed).
float LitrosCriterioACS(std::string_view criterio);
// Daily demand (litres/day at 60 degC). `sueloHabitable` is the habitable floor
// area of zone 0. A tertiary use without area per occupant (Nm2_p not
// positive) has no demand here; ErrorDemandaACS refuses it before a run.
float DemandaACSDiaria(const DatosGenerales& generales, const Ventilacion& ventilacion, float sueloHabitable);
// Message refusing a demand that cannot be computed; empty when it can.
std::string_view ErrorDemandaACS(const DatosGenerales& generales);
// Annual energy (kWh) of a daily demand with the month's mains-water temperatures.
float DemandaEnergiaACSAnual(float demandaDiaria, const DatosAguaRed& aguaRed);
// Minimum solar fraction, per cent: 70 from 5000 litres/day, else 60.
float ContribucionSolarMinimaACS(float demandaDiaria);
// Stores the daily demand and its minimum solar fraction into the record.
void GuardaDemandaACS(BaseCalculo& base, float demandaDiaria);

// Draw at 60 degC (kg/s) of an hour whose profile value is `ccach` (% of the day)
// for a daily volume `litrosDia`.
float CaudalACS60(float ccach, float litrosDia);

// Delivery of a draw `q60` (kg/s at 60 degC) with mains water at `tRed`: at the
// main tank's top `tDeposito` (not below `tBaja`) when `usarDeposito`, else at the
// solar tank's top `tSolar` when `usarSolar` and not below `tImpulsion`, else at
// `tImpulsion`; the heat above the mains temperature is kept. Returns the flow
// (kg/s) at `tEntrega`. No draw: q60 itself at 60. A delivery temperature not
// above the mains water cannot carry that heat: the 60 degC flow is returned.
inline float CaudalEntregaACS(float q60, float tRed, float tBaja, float tImp, bool usarDep, float tDep, bool usarSol,
                              float tSol, float& tEntrega) {
  tEntrega = 60.0f;
  if (!(q60 > 0.0f)) return q60;
  float t;
  if (usarDep)
    t = tDep >= tBaja ? tDep : tBaja;
  else if (usarSol && tSol >= tImp)
    t = tSol;
  else
    t = tImp;
  if (!(t > tRed)) return q60;
  tEntrega = t;
  return q60 * (60.0f - tRed) / (t - tRed);
}

// The draw of hour `hora` (1..8760) of an installation with lower tank
// temperature `tBaja` and production temperature `tImpulsion`.
float DemandaACSHora(int hora, const SerieHoraria& ccach, float litrosDia, const DatosAguaRed& aguaRed, float tBaja,
                     float tImpulsion, bool usarDeposito, float tDeposito, bool usarSolar, float tSolar,
                     float& tEntrega);

}  // namespace engine::equipos
