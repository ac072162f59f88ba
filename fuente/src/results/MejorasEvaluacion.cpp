// What a study stores for one slot: the values taken from a calculation or judged from
// replaced generators, their totals and letters, and whether they are still current.

#include <cmath>

#include "engine/contabilidad/Indicadores.h"
#include "project/EscritorProyecto.h"
#include "results/Mejoras.h"

namespace mejoras {

namespace {

namespace M = MensualBC;
namespace C = engine::contabilidad;

// Element 0 of a monthly series is read as the year's figure, so callers never add up months.
float Ano(const BaseCalculo& bc, int n) { return bc.Mes(n)[0]; }

// Final energy of a replaced service and its two conversions.
void Sustituye(const Sustitucion& s, float demanda, const BaseCalculo& factores, std::string_view provincia,
               float& energia, float& ep, float& co2) {
  // A demand of 40 at an efficiency of 0.8 gives 50 of final energy. The efficiency is a divisor
  // and must not be zero, which is why callers come here only for an active replacement.
  energia = demanda / s.rendimiento;
  // Both conversions start from the final energy just computed, so that line has to come first.
  // When no conversion comes back, the figure is 0 and the service adds nothing to that total.
  ep = C::ConvierteFinal(factores, provincia, s.combustible, C::TipoEnergia::PrimariaNoRenovable, energia).value_or(0);
  co2 = C::ConvierteFinal(factores, provincia, s.combustible, C::TipoEnergia::Emisiones, energia).value_or(0);
}

}  // namespace

// The record must hold a finished run. For a tertiary building, CalculaRanuras calls
// TotalesElectricidadMensuales on it first, so that the lighting read here is already offset. The
// area goes only into the final energy; demands, primary energy and CO2 are copied as recorded and
// so must already be per m2.
ResultadoRanura ValoresDeCalculo(const BaseCalculo& bc, float area, bool terciario) {
  ResultadoRanura r;
  // What the building buys, as its certificate files its own final energy.
  const C::PorServicio compra = C::EnergiaFinalDe(bc, area, terciario);
  r.finalCal = compra.calefaccion;
  r.finalRef = compra.refrigeracion;
  r.finalACS = compra.acs;
  // A dwelling skips this block and keeps the zeros of the struct's defaults.
  if (terciario) {
    r.finalIlu = compra.iluminacion;
    r.epIlu = Ano(bc, M::EPNoRIluminacion);
    r.co2Ilu = Ano(bc, M::EmisionesIluminacion);
  }
  // Heating demand is booked negative.
  r.demandaCal = std::fabs(Ano(bc, M::DemandaCalefaccion));
  r.demandaRef = Ano(bc, M::DemandaRefrigeracion);
  r.demandaACS = Ano(bc, M::DemandaACS);
  r.epCal = Ano(bc, M::EPNoRCalefaccion);
  r.epRef = Ano(bc, M::EPNoRRefrigeracion);
  r.epACS = Ano(bc, M::EPNoRACS);
  r.co2Cal = Ano(bc, M::EmisionesCalefaccion);
  r.co2Ref = Ano(bc, M::EmisionesRefrigeracion);
  r.co2ACS = Ano(bc, M::EmisionesACS);
  return r;
}

ResultadoRanura EvaluaSustituciones(const ResultadoRanura& base, const CasoRanura& caso, const BaseCalculo& factores,
                                    std::string_view provincia, bool sinRefrigeracion) {
  // Starting from a copy keeps demands, lighting and untouched services. Each replacement below
  // reads `base` and writes only its own service in `r`, so their order does not matter.
  ResultadoRanura r = base;
  if (caso.calefaccion.Activa())
    Sustituye(caso.calefaccion, base.demandaCal, factores, provincia, r.finalCal, r.epCal, r.co2Cal);
  if (caso.refrigeracion.Activa() && !sinRefrigeracion)
    Sustituye(caso.refrigeracion, base.demandaRef, factores, provincia, r.finalRef, r.epRef, r.co2Ref);
  if (caso.acs.Activa()) {
    // The carrier field of a hot-water replacement can stand for a solar share instead of a fuel;
    // a share above 0 selects this branch. With k = 0.6, a base final energy of 20 becomes 8.
    if (const float k = FraccionSolar(caso.acs.combustible); k > 0) {
      // The collectors cover k of the demand; the building's own generator the rest, so
      // final energy, primary energy and CO2 all shrink alike.
      r.finalACS = (1 - k) * base.finalACS;
      r.epACS = (1 - k) * base.epACS;
      r.co2ACS = (1 - k) * base.co2ACS;
    } else {
      Sustituye(caso.acs, base.demandaACS, factores, provincia, r.finalACS, r.epACS, r.co2ACS);
    }
  }
  return r;
}

// `s` indexes the arrays directly, so the caller keeps it in range; CalculaRanuras passes 1 to
// NumRanurasMejora - 1.
void GuardaRanura(EstudioModificaciones& e, int s, const ResultadoRanura& r, const EscalaEstudio& escala,
                  std::uint64_t huella) {
  const auto k = static_cast<std::size_t>(s);
  e.DemandaCale[k] = r.demandaCal;
  e.DemandaRef[k] = r.demandaRef;
  // The hot-water demand is stored only inside this total; it has no entry of its own here.
  e.DemandaTotal[k] = r.demandaCal + r.demandaRef + r.demandaACS;
  e.EnergiaFinalCal[k] = r.finalCal;
  e.EnergiaFinalRef[k] = r.finalRef;
  e.EnergiaFinalACS[k] = r.finalACS;
  e.EnergiaFinalTotal[k] = C::SumaGlobal(r.finalCal, r.finalRef, r.finalACS);
  e.EnergiaPrimariaCal[k] = r.epCal;
  e.EnergiaPrimariaRef[k] = r.epRef;
  e.EnergiaPrimariaACS[k] = r.epACS;
  e.EnergiaPrimariaTotal[k] = C::SumaGlobal(r.epCal, r.epRef, r.epACS);
  e.EmisionesCal[k] = r.co2Cal;
  e.EmisionesRef[k] = r.co2Ref;
  e.EmisionesACS[k] = r.co2ACS;
  // The sum the rating step gives a calculation (EmisionesGlobal), for every slot alike.
  e.EmisionesTotal[k] = C::SumaGlobal(r.co2Cal, r.co2Ref, r.co2ACS);
  // Replaces the three totals written above, while the demand total stays without lighting.
  // Services of 30, 10 and 15 with lighting of 25 give 80.
  if (escala.terciario) {
    // The globals of a tertiary certificate, added as it adds them (EPGlobalTerciario).
    e.EnergiaPrimariaTotal[k] = r.epCal + r.epRef + r.epACS + r.epIlu;
    e.EmisionesTotal[k] = r.co2Cal + r.co2Ref + r.co2ACS + r.co2Ilu;
    e.EnergiaFinalTotal[k] = r.finalCal + r.finalRef + r.finalACS + r.finalIlu;
  }

  const auto letra = [&](C::Indicador i, float v) {
    if (!escala.terciario) return C::Letra(i, v, escala.limites, escala.nuevo, escala.zona);
    // By the index against the reference building; none without a reference value.
    static constexpr int kReferencia[C::NumIndicadores] = {
        ReferenciaBC::DemandaCalefaccionRef,   ReferenciaBC::DemandaRefrigeracionRef,
        ReferenciaBC::EmisionesCalefaccionRef, ReferenciaBC::EmisionesRefrigeracionRef,
        ReferenciaBC::EmisionesACSRef,         ReferenciaBC::EmisionesTotalesRef,
        ReferenciaBC::EPNoRenCalefaccionRef,   ReferenciaBC::EPNoRenRefrigeracionRef,
        ReferenciaBC::EPNoRenACSRef,           ReferenciaBC::EPNoRenTotalRef};
    // The indicator's number picks the entry, so the table must keep the order of C::Indicador.
    const float ref = escala.referencia[static_cast<std::size_t>(kReferencia[static_cast<int>(i)])];
    return C::LetraFrenteAReferencia(v, ref);
  };
  e.LetraDemandaCale[k] = letra(C::Indicador::DemandaCalefaccion, r.demandaCal);
  e.LetraDemandaRef[k] = letra(C::Indicador::DemandaRefrigeracion, r.demandaRef);
  e.LetraEmisionesCal[k] = letra(C::Indicador::EmisionesCalefaccion, r.co2Cal);
  e.LetraEmisionesRef[k] = letra(C::Indicador::EmisionesRefrigeracion, r.co2Ref);
  e.LetraEmisionesACS[k] = letra(C::Indicador::EmisionesACS, r.co2ACS);
  // Rates the stored total, not a fresh sum, so it must follow the tertiary block to include
  // lighting.
  e.LetraEmisionesTotal[k] = letra(C::Indicador::EmisionesGlobal, e.EmisionesTotal[k]);
  e.LetraEnergiaPrimariaCal[k] = letra(C::Indicador::EPCalefaccion, r.epCal);
  e.LetraEnergiaPrimariaRef[k] = letra(C::Indicador::EPRefrigeracion, r.epRef);
  e.LetraEnergiaPrimariaACS[k] = letra(C::Indicador::EPACS, r.epACS);
  e.LetraEnergiaPrimariaTotal[k] = letra(C::Indicador::EPGlobal, e.EnergiaPrimariaTotal[k]);
  PonHuellaDeRanura(e, s, huella);
}

void AnulaRanura(EstudioModificaciones& e, int s) {
  // Zero results and a default scale reset every number and the fingerprint. The letters this call
  // also writes are rated from those zeros, hence the clearing below.
  GuardaRanura(e, s, {}, {}, 0);
  const auto k = static_cast<std::size_t>(s);
  // A letter array added to GuardaRanura must be listed here too, or an annulled slot would keep a
  // letter.
  for (auto* l : {&e.LetraDemandaCale, &e.LetraDemandaRef, &e.LetraEmisionesCal, &e.LetraEmisionesRef,
                  &e.LetraEmisionesACS, &e.LetraEmisionesTotal, &e.LetraEnergiaPrimariaCal, &e.LetraEnergiaPrimariaRef,
                  &e.LetraEnergiaPrimariaACS, &e.LetraEnergiaPrimariaTotal})
    (*l)[k].clear();
}

std::string MotivoRanuraNoVigente(const EstudioModificaciones& e, int s, std::uint64_t huella) {
  return MotivoMedidaNoVigente(e, s, huella);
}

bool RanuraVigente(const EstudioModificaciones& e, int s, std::uint64_t huella) {
  // The message itself is the test, so the flag and the reason shown can't disagree.
  return MotivoRanuraNoVigente(e, s, huella).empty();
}

std::string TextoTiempoRestante(int segundos, std::string_view grupo, int calculos) {
  // A negative estimate counts as 0 seconds.
  const int s = segundos < 0 ? 0 : segundos;
  const std::string fin = grupo == "TodoTodo"
                              ? " segundos (Se están realizando " + std::to_string(calculos) + " simulaciones)"
                              : " segundos";
  // 59 gives "Quedan: 59 segundos" and 125 gives "Quedan: 2 minutos 5 segundos"; from 60 up the
  // minutes appear, with no unit for hours.
  if (s < 60) return "Quedan: " + std::to_string(s) + fin;
  return "Quedan: " + std::to_string(s / 60) + " minutos " + std::to_string(s % 60) + fin;
}

}  // namespace mejoras
