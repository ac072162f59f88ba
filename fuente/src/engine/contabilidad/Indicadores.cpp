/*
 * Regroups the results booked in a calculation record by service: heating, cooling, hot water and
 * lighting. The rated figures and primary energy are read from the yearly slot of each array,
 * whereas final energy and photovoltaic cover are added up month by month, because the fans'
 * electricity changes service with the season. Residential and tertiary buildings part ways on
 * lighting, on the global figure and on which reference values they are set against. The record is
 * only read, and each result is a fresh value.
 */
#include "engine/contabilidad/Indicadores.h"

#include <cmath>

#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Letras.h"

namespace engine::contabilidad {

namespace {

namespace M = MensualBC;
namespace R = ReferenciaBC;

// Slot 0 of a monthly array holds the year, slots 1 to 12 the months.
float Ano(const BaseCalculo& bc, int mensual) { return bc.Mes(mensual)[0]; }

// Leaves `global` at 0 for the caller to fill in, since its sum depends on the building's use. A
// negative `ilu` means no lighting array.
PorServicio Servicios(const BaseCalculo& bc, int cal, int ref, int acs, int ilu) {
  PorServicio s;
  s.calefaccion = Ano(bc, cal);
  s.refrigeracion = Ano(bc, ref);
  s.acs = Ano(bc, acs);
  s.iluminacion = ilu < 0 ? 0.0f : Ano(bc, ilu);
  return s;
}

// The braced values follow the field order of PorServicio, global first; reordering either one
// alone would swap services silently. A negative index yields 0.
PorServicio Referencias(const BaseCalculo& bc, int global, int cal, int ref, int acs, int ilu) {
  const auto v = [&bc](int k) { return k < 0 ? 0.0f : bc.ValoresReferencia[static_cast<std::size_t>(k)]; };
  return {v(global), v(cal), v(ref), v(acs), v(ilu)};
}

}  // namespace

IndicadoresCertificado IndicadoresDe(const BaseCalculo& bc, bool terciario) {
  IndicadoresCertificado r;
  r.terciario = terciario;
  r.emisiones =
      Servicios(bc, M::EmisionesCalefaccion, M::EmisionesRefrigeracion, M::EmisionesACS, M::EmisionesIluminacion);
  r.primaria = Servicios(bc, M::EPNoRCalefaccion, M::EPNoRRefrigeracion, M::EPNoRACS, M::EPNoRIluminacion);
  r.demandaCalefaccion = std::fabs(Ano(bc, M::DemandaCalefaccion));  // booked negative
  r.demandaRefrigeracion = Ano(bc, M::DemandaRefrigeracion);
  r.demandaACS = DemandaACSAnual(bc);
  if (terciario) {
    r.emisiones.global = EmisionesGlobalesTerciario(bc);
    r.primaria.global = EPGlobalTerciario(bc);
    r.emisionesReferencia = Referencias(bc, R::EmisionesTotalesRef, R::EmisionesCalefaccionRef,
                                        R::EmisionesRefrigeracionRef, R::EmisionesACSRef, R::EmisionesIluminacionRef);
    r.primariaReferencia = Referencias(bc, R::EPNoRenTotalRef, R::EPNoRenCalefaccionRef, R::EPNoRenRefrigeracionRef,
                                       R::EPNoRenACSRef, R::EPNoRenIluminacionRef);
    r.letraEmisionesIluminacion = LetraFrenteAReferencia(r.emisiones.iluminacion, r.emisionesReferencia.iluminacion);
    r.letraPrimariaIluminacion = LetraFrenteAReferencia(r.primaria.iluminacion, r.primariaReferencia.iluminacion);
  } else {
    // A dwelling has no lighting in its rating.
    r.emisiones.iluminacion = r.primaria.iluminacion = 0.0f;
    // Lighting has to be cleared before this point: the split of emissions further down adds it to
    // the electricity, and would otherwise count something the global leaves out.
    r.emisiones.global = SumaGlobal(r.emisiones.calefaccion, r.emisiones.refrigeracion, r.emisiones.acs);
    r.primaria.global = SumaGlobal(r.primaria.calefaccion, r.primaria.refrigeracion, r.primaria.acs);
    r.emisionesReferencia =
        Referencias(bc, R::EmisionesTotales, R::EmisionesCalefaccion, R::EmisionesRefrigeracion, R::EmisionesACS, -1);
    r.primariaReferencia = Referencias(bc, R::CEPtotal, R::CEPcalefaccion, R::CEPrefrigeracion, R::CEPACS, -1);
  }
  r.emisionesElectricidad = bc.OtrosResultados[ResultadoBC::EmisionesElectricidadM2] + r.emisiones.iluminacion;
  // Taken as the remainder, so the two parts add up to the global. With a global of 20,
  // electricity of 12 and lighting of 3, the other carriers get 5. Nothing clamps it, so rounding
  // may leave a tiny negative figure.
  r.emisionesOtros = r.emisiones.global - r.emisionesElectricidad;
  return r;
}

float DemandaACSAnual(const BaseCalculo& bc) { return Ano(bc, M::DemandaACS); }

// Only PrimariaRenovable selects the renewable arrays; any other `tipo` reads the total ones,
// while lighting is converted by the `tipo` given. Callers should therefore pass just the
// renewable or the total kind. Lighting is requested as -1 because it is converted here through
// `t`, which a dwelling does not use.
PorServicio PrimariaDe(const BaseCalculo& bc, bool terciario, const TablaConversion& t, TipoEnergia tipo) {
  PorServicio s = tipo == TipoEnergia::PrimariaRenovable
                      ? Servicios(bc, M::EPRCalefaccion, M::EPRRefrigeracion, M::EPRACS, -1)
                      : Servicios(bc, M::EPTotalCalefaccion, M::EPTotalRefrigeracion, M::EPTotalACS, -1);
  s.iluminacion = terciario ? IluminacionAnualEn(bc, t, tipo) : 0.0f;
  s.global = s.calefaccion + s.refrigeracion + s.acs + s.iluminacion;
  return s;
}

namespace {

// A fuel's arrays of heating, cooling and hot water.
struct Combustible {
  Vector vector;
  int cal, ref, acs;
};
// The row order is the order in which these carriers are returned, after natural gas and
// electricity.
constexpr Combustible kCombustibles[] = {
    {Vector::Gasoleo_C, M::GasoleoCCalefaccion, M::GasoleoCRefrigeracion, M::GasoleoCACS},
    {Vector::GLP, M::GLPCalefaccion, M::GLPRefrigeracion, M::GLPACS},
    {Vector::Carbon, M::CarbonCalefaccion, M::CarbonRefrigeracion, M::CarbonACS},
    {Vector::Biomasa_Pellet, M::BiomasaPelletCalefaccion, M::BiomasaPelletRefrigeracion, M::BiomasaPelletACS},
    {Vector::Biomasa_Otros, M::BiomasaOtrosCalefaccion, M::BiomasaOtrosRefrigeracion, M::BiomasaOtrosACS},
};

// Both ends count, so September's fans go to cooling and October's to heating.
bool Verano(std::size_t mes) { return mes >= 6 && mes <= 9; }

// Overwrites `global`, so it must run once the four services are final.
void Total(PorServicio& s) { s.global = s.calefaccion + s.refrigeracion + s.acs + s.iluminacion; }

}  // namespace

std::vector<FinalDeVector> EnergiaFinalPorVector(const BaseCalculo& bc, float area, bool terciario) {
  std::vector<FinalDeVector> r;
  // With a zero, negative or NaN area every figure stays 0 instead of being divided, yet all seven
  // carriers are still returned.
  const bool conArea = area > 0;
  // Months added per m2, as the year is booked.
  const auto mes = [&](int arreglo, std::size_t m) { return conArea ? bc.Mes(arreglo)[m] / area : 0.0f; };
  PorServicio gas, elec;
  for (std::size_t m = 1; m <= 12; ++m) {
    // The default systems' heating and hot water are added to natural gas; cooling has no such
    // term.
    gas.calefaccion += mes(M::GasNaturalCalefaccion, m) + mes(M::DefectoCalefaccion, m);
    gas.refrigeracion += mes(M::GasNaturalRefrigeracion, m);
    gas.acs += mes(M::GasNaturalACS, m) + mes(M::DefectoACS, m);
    // What the fans draw from the grid, added to exactly one service each month so that it counts
    // once. On 100 m2, fans using 120 kWh with 30 covered by the panels give 0.9 kWh/m2, to
    // cooling in July and to heating in January.
    const float ventilacion = mes(M::ElecVentilacion, m) - mes(M::FVCompensaVentilacion, m);
    elec.calefaccion +=
        mes(M::ElecCalefaccion, m) - mes(M::FVCompensaCalefaccion, m) + (Verano(m) ? 0.0f : ventilacion);
    elec.refrigeracion +=
        mes(M::ElecRefrigeracion, m) - mes(M::FVCompensaRefrigeracion, m) + (Verano(m) ? ventilacion : 0.0f);
    elec.acs += mes(M::ElecACS, m) - mes(M::FVCompensaACS, m);
    // Lighting is booked per m2 already.
    if (terciario && conArea) elec.iluminacion += IluminacionDeRedMes(bc, m);
  }
  // Totals are completed before the push, which stores copies.
  Total(gas);
  Total(elec);
  r.push_back({Vector::GasNatural, gas});
  r.push_back({Vector::Electricidad, elec});
  for (const Combustible& c : kCombustibles) {
    PorServicio s;
    for (std::size_t m = 1; m <= 12; ++m) {
      s.calefaccion += mes(c.cal, m);
      s.refrigeracion += mes(c.ref, m);
      s.acs += mes(c.acs, m);
    }
    Total(s);
    r.push_back({c.vector, s});
  }
  return r;
}

// Uses the same seasonal split as EnergiaFinalPorVector, so each covered kWh lands on the service
// it was subtracted from there. No area enters: the sums keep the unit of the booked arrays.
PorServicio FotovoltaicaPorServicio(const BaseCalculo& bc, bool terciario) {
  PorServicio s;
  for (std::size_t m = 1; m <= 12; ++m) {
    const float ventilacion = bc.Mes(M::FVCompensaVentilacion)[m];
    s.calefaccion += bc.Mes(M::FVCompensaCalefaccion)[m] + (Verano(m) ? 0.0f : ventilacion);
    s.refrigeracion += bc.Mes(M::FVCompensaRefrigeracion)[m] + (Verano(m) ? ventilacion : 0.0f);
    s.acs += bc.Mes(M::FVCompensaACS)[m];
    if (terciario) s.iluminacion += bc.Mes(M::FVCompensaIluminacion)[m];
  }
  Total(s);
  return s;
}

PorServicio EnergiaFinalDe(const BaseCalculo& bc, float area, bool terciario) {
  PorServicio t;
  // The carriers' own `global` is left out of the sum; Total rebuilds it from the added services.
  for (const FinalDeVector& v : EnergiaFinalPorVector(bc, area, terciario)) {
    t.calefaccion += v.final.calefaccion;
    t.refrigeracion += v.final.refrigeracion;
    t.acs += v.final.acs;
    t.iluminacion += v.final.iluminacion;
  }
  Total(t);
  return t;
}

}  // namespace engine::contabilidad
