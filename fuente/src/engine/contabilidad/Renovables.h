#pragma once
// The renewable shares of hot water and heating that the certificate states (its
// report and its file alike), from the months of a complete run.

#include "model/BaseCalculo.h"

namespace engine::contabilidad {

struct CuotasRenovables {
  // Yearly kWh: the renewable energy of each kind and each service's final energy,
  // renewables included; the hot-water demand of the floor area.
  float biomasaACS = 0, solarACS = 0, ambienteACS = 0, finalACS = 0;
  float biomasaCal = 0, ambienteCal = 0, finalCal = 0;
  float demandaACS = 0;
  // Per cent of the service's final energy; all 0 when no renewable energy is used, and a
  // service's 0 when its final energy is below 0,005 kWh/m2 (it prints as 0,00).
  float pBiomasaACS = 0, pSolarACS = 0, pAmbienteACS = 0, pBiomasaCal = 0, pAmbienteCal = 0;
  // Per cent of the hot-water demand.
  float dBiomasa = 0, dSolar = 0, dAmbiente = 0;
};

// `superficie`: the conditioned floor area of zone 0, m2 (the demand is booked per m2).
CuotasRenovables CuotasRenovablesDe(const BaseCalculo& b, float superficie);

}  // namespace engine::contabilidad
