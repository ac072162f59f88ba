#pragma once
// The rated figures of a building's last run as every output gives them: the results
// window, the certificate file for the registry and the printed certificate read them
// here, so the three never disagree.

#include <string>
#include <vector>

#include "engine/contabilidad/Conversion.h"
#include "model/BaseCalculo.h"

namespace engine::contabilidad {

// One indicator per m2 and year, by service, with the global the building is rated on.
struct PorServicio {
  float global = 0, calefaccion = 0, refrigeracion = 0, acs = 0, iluminacion = 0;
};

// The object's figures and the ones its indices are against: a residential building's
// reference values, a tertiary one's reference building.
struct IndicadoresCertificado {
  bool terciario = false;
  PorServicio emisiones, primaria;                                         // kg CO2/m2, kWh/m2 non-renewable
  PorServicio emisionesReferencia, primariaReferencia;                     // 0 where there is none
  float demandaCalefaccion = 0, demandaRefrigeracion = 0, demandaACS = 0;  // kWh/m2
  // The global emissions split: those of the grid electricity (the ventilation fans' and a
  // tertiary building's lighting among them) and those of the other carriers, kg CO2/m2.
  float emisionesElectricidad = 0, emisionesOtros = 0;
  // Lighting is rated for tertiary uses only, by its index; "" when it is not.
  std::string letraEmisionesIluminacion, letraPrimariaIluminacion;
};

IndicadoresCertificado IndicadoresDe(const BaseCalculo& bc, bool terciario);

// The final energy of one carrier per m2 and year, by service, on the basis its primary energy
// and CO2 are converted from: what the building buys. Grid electricity less what the panels
// covered, with the ventilation fans' (heating from October to May, cooling from June to
// September, as their primary energy is booked) and a tertiary building's lighting; each fuel;
// the default systems' on the carrier they burn. `global` is the carrier's sum.
struct FinalDeVector {
  Vector vector;  // Electricidad: the grid of the building's region
  PorServicio final;
};
// Natural gas, electricity, gas-oil, LPG, coal, pellets, other biomass, in this order.
std::vector<FinalDeVector> EnergiaFinalPorVector(const BaseCalculo& bc, float area, bool terciario);
// The services' final energy on that basis: the carriers added up; lighting only for a
// tertiary building.
PorServicio EnergiaFinalDe(const BaseCalculo& bc, float area, bool terciario);

// The panels' production the building uses, kWh a year, by the service whose electricity it
// covers: the ventilation fans' share with heating from October to May and with cooling
// from June to September, as their final energy is booked; a tertiary building's lighting.
// `global` is their sum, the energy generated and self-consumed.
PorServicio FotovoltaicaPorServicio(const BaseCalculo& bc, bool terciario);

// Total (or renewable) primary energy per m2 and year by service, as the rated figures book
// it: the fans within heating and cooling, a tertiary building's lighting converted on its
// province's factors. `global` is their sum, what HE0 compares as Cep,tot.
PorServicio PrimariaDe(const BaseCalculo& bc, bool terciario, const TablaConversion& t, TipoEnergia tipo);

// The building's own hot-water demand of the year per m2 of its floor area.
float DemandaACSAnual(const BaseCalculo& bc);

}  // namespace engine::contabilidad
