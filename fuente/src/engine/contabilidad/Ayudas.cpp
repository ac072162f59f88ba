#include "engine/contabilidad/Ayudas.h"

#include "engine/contabilidad/Calificacion.h"
#include "funbas/Calendario.h"
#include "funbas/SolarTermica.h"
#include "model/DatosGenerales.h"

namespace engine::contabilidad {

float PorcentajeDatosGenerales(const DatosGenerales& dg) {
  if (dg.VEII > 0.0f) return 100.0f * dg.EPotIluMax / dg.VEII;
  return 100.0f;
}

InstalacionIluminacion IluminacionInstalada(const DatosGenerales& dg, float superficie) {
  InstalacionIluminacion i;
  i.potenciaTotal = dg.EPotIluMax * superficie / 1000.0f;
  i.potencia = dg.EPotIluMax;
  i.veei = dg.VEII;
  i.iluminancia = PorcentajeDatosGenerales(dg);
  return i;
}

float CocienteDatosGenerales(const DatosGenerales& dg, float superficie) {
  if (!(dg.EPotIluMax > 0.0f)) return dg.Iluminacion;
  if (!(superficie > 0.0f)) return dg.EPotIluMax;
  return dg.Qescaparates / superficie + dg.EPotIluMax;
}

float MediaPerfilSemanal(const SerieHoraria& ocupacion, const SerieHoraria& iluminacion, const SerieHoraria& equipos) {
  float s = 0.0f;
  for (int h = 1; h <= 168; ++h) {
    s += ocupacion[h];
    s += iluminacion[h];
    s += equipos[h];
  }
  return s * (1.0f / 168.0f);
}

void ResultadosSistemasReferencia(BaseCalculo& bc, const TablaConversion& t, std::string_view zonaRadiacion,
                                  float litrosDiaACS, float calefaccion, float refrigeracion, float acs,
                                  float iluminacion) {
  auto& r = bc.ValoresReferencia;
  const float f = TFunBas::ContribucionSolarMinimaZona(zonaRadiacion, litrosDiaACS);
  const float demanda[5] = {calefaccion, refrigeracion, (1.0f - f) * acs, iluminacion, 0.0f};
  const Vector vector[5] = {Vector::GasNatural, Vector::Electricidad, Vector::GasNatural, Vector::Electricidad,
                            Vector::Electricidad};
  const float energia[5] = {static_cast<float>(demanda[0] * 1.4285714285714286),
                            static_cast<float>(demanda[1] * 0.5882352941176471), demanda[2], demanda[3], demanda[4]};
  float totalCO2 = 0.0f;
  float totalEP = 0.0f;
  for (int i = 0; i < 5; ++i) {
    r[ReferenciaBC::DemandaCalefaccionRef + i] = demanda[i];
    const float co2 = t.Convierte(vector[i], TipoEnergia::Emisiones, energia[i]);
    const float ep = t.Convierte(vector[i], TipoEnergia::PrimariaNoRenovable, energia[i]);
    r[ReferenciaBC::EmisionesCalefaccionRef + i] = co2;
    r[ReferenciaBC::EPNoRenCalefaccionRef + i] = ep;
    totalCO2 += co2;
    totalEP += ep;
  }
  r[ReferenciaBC::EmisionesTotalesRef] = totalCO2;
  r[ReferenciaBC::EPNoRenTotalRef] = totalEP;
  CalificaPorIndices(bc);
}

float TotalesElectricidadMensuales(BaseCalculo& bc, const TablaConversion& t, const SerieHoraria& iluminacion) {
  BaseCalculo::Mensual& m = bc.Mes(MensualBC::ConsumoIluminacion);
  BaseCalculo::Mensual& co2 = bc.Mes(MensualBC::EmisionesIluminacion);
  BaseCalculo::Mensual& ep = bc.Mes(MensualBC::EPNoRIluminacion);
  m.fill(0.0f);
  for (int h = 1; h <= kHorasAno; ++h)
    m[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)))] += iluminacion[h] * 0.001f;
  for (std::size_t k = 1; k <= 12; ++k) {
    m[0] += m[k];
    co2[k] = t.Convierte(Vector::Electricidad, TipoEnergia::Emisiones, m[k]);
    ep[k] = t.Convierte(Vector::Electricidad, TipoEnergia::PrimariaNoRenovable, m[k]);
  }
  co2[0] = t.Convierte(Vector::Electricidad, TipoEnergia::Emisiones, m[0]);
  ep[0] = t.Convierte(Vector::Electricidad, TipoEnergia::PrimariaNoRenovable, m[0]);
  return m[0];
}

}  // namespace engine::contabilidad
