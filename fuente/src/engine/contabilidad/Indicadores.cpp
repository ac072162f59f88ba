#include "engine/contabilidad/Indicadores.h"

#include <cmath>

#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Letras.h"

namespace engine::contabilidad {

namespace {

namespace M = MensualBC;
namespace R = ReferenciaBC;

float Ano(const BaseCalculo& bc, int mensual) { return bc.Mes(mensual)[0]; }

PorServicio Servicios(const BaseCalculo& bc, int cal, int ref, int acs, int ilu) {
  PorServicio s;
  s.calefaccion = Ano(bc, cal);
  s.refrigeracion = Ano(bc, ref);
  s.acs = Ano(bc, acs);
  s.iluminacion = Ano(bc, ilu);
  return s;
}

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
    r.emisiones.global = SumaGlobal(r.emisiones.calefaccion, r.emisiones.refrigeracion, r.emisiones.acs);
    r.primaria.global = SumaGlobal(r.primaria.calefaccion, r.primaria.refrigeracion, r.primaria.acs);
    r.emisionesReferencia =
        Referencias(bc, R::EmisionesTotales, R::EmisionesCalefaccion, R::EmisionesRefrigeracion, R::EmisionesACS, -1);
    r.primariaReferencia = Referencias(bc, R::CEPtotal, R::CEPcalefaccion, R::CEPrefrigeracion, R::CEPACS, -1);
  }
  r.emisionesElectricidad = bc.OtrosResultados[ResultadoBC::EmisionesElectricidadM2] + r.emisiones.iluminacion;
  r.emisionesOtros = r.emisiones.global - r.emisionesElectricidad;
  return r;
}

float DemandaACSAnual(const BaseCalculo& bc) { return Ano(bc, M::DemandaACS); }

}  // namespace engine::contabilidad
