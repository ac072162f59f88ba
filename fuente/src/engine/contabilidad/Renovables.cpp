#include "engine/contabilidad/Renovables.h"

namespace engine::contabilidad {

CuotasRenovables CuotasRenovablesDe(const BaseCalculo& b, float superficie) {
  namespace M = MensualBC;
  CuotasRenovables c;
  // Whether any renewable is used: the running totals of every month added up, as the
  // registry's tool judges it.
  float puertaACS = 0, puertaCal = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    const auto s = [&](int serie) { return b.Mes(serie)[static_cast<std::size_t>(mes)]; };
    c.finalACS += s(M::ElecEquiposACS) + s(M::ElecBombasACS) + s(M::GasNaturalACS) + s(M::DefectoACS) +
                  s(M::GasoleoCACS) + s(M::GLPACS) + s(M::CarbonACS);
    c.biomasaACS += s(M::BiomasaPelletACS) + s(M::BiomasaOtrosACS);
    c.solarACS += s(M::EnergiaCaptada) - s(M::PerdidasTuberiasCampo) - s(M::PerdidasDepositoSolar);
    c.ambienteACS += s(M::MedioAmbienteACS);
    c.finalCal += s(M::ElecEquiposCalefaccion) + s(M::ElecBombasCalefaccion) + s(M::ElecVentiladoresCalefaccion) +
                  s(M::GasNaturalCalefaccion) + s(M::DefectoCalefaccion) + s(M::GasoleoCCalefaccion) +
                  s(M::GLPCalefaccion) + s(M::CarbonCalefaccion);
    c.biomasaCal += s(M::BiomasaPelletCalefaccion) + s(M::BiomasaOtrosCalefaccion);
    c.ambienteCal += s(M::MedioAmbienteCalefaccion);
    puertaACS += c.biomasaACS + c.solarACS + c.ambienteACS;
    puertaCal += c.biomasaCal + c.ambienteCal;
  }
  c.finalACS += c.biomasaACS + c.solarACS + c.ambienteACS;
  c.finalCal += c.biomasaCal + c.ambienteCal;
  c.demandaACS = superficie * b.Mes(M::DemandaACS)[0];
  // A service whose final energy prints as 0,00 kWh/m2 has no share to give of it (28,6 %
  // of 0,004 kWh/m2 read as a heat pump's share of a heating the pages book as nothing).
  const auto seImprime = [superficie](float kwh) { return superficie > 0 && kwh / superficie >= 0.005f; };
  if (puertaACS + puertaCal > 0) {
    if (c.finalACS > 0 && seImprime(c.finalACS)) {
      c.pBiomasaACS = 100 * c.biomasaACS / c.finalACS;
      c.pSolarACS = 100 * c.solarACS / c.finalACS;
      c.pAmbienteACS = 100 * c.ambienteACS / c.finalACS;
    }
    if (c.finalCal > 0 && seImprime(c.finalCal)) {
      c.pBiomasaCal = 100 * c.biomasaCal / c.finalCal;
      c.pAmbienteCal = 100 * c.ambienteCal / c.finalCal;
    }
  }
  if (c.demandaACS > 0) {
    c.dBiomasa = 100 * c.biomasaACS / c.demandaACS;
    c.dSolar = 100 * c.solarACS / c.demandaACS;
    c.dAmbiente = 100 * c.ambienteACS / c.demandaACS;
  }
  return c;
}

}  // namespace engine::contabilidad
