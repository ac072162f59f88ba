/*
 * Derives lighting figures from the general data, fills in the reference building's results, and
 * converts lighting use into emissions and non-renewable primary energy. Monthly arrays keep the
 * year in element 0 and the months in 1 to 12. TotalesElectricidadMensuales has to run before
 * IluminacionAnualEn and IluminacionDeRedMes, which read the consumption it stores. The part
 * covered by panels comes from the lighting and production already booked in the same BaseCalculo.
 */
#include "engine/contabilidad/Ayudas.h"

#include <algorithm>

#include "engine/contabilidad/Calificacion.h"
#include "funbas/Calendario.h"
#include "funbas/SolarTermica.h"
#include "model/DatosGenerales.h"

namespace engine::contabilidad {

// Despite its name, the result is used as an illuminance: 10 W/m2 with a VEII of 5 gives 200.
// Without a positive VEII it falls back to 100, which also avoids dividing by zero.
float PorcentajeDatosGenerales(const DatosGenerales& dg) {
  if (dg.VEII > 0.0f) return 100.0f * dg.EPotIluMax / dg.VEII;
  return 100.0f;
}

InstalacionIluminacion IluminacionInstalada(const DatosGenerales& dg, float superficie) {
  InstalacionIluminacion i;
  // W/m2 times m2, in kW: 10 over 500 m2 gives 5.
  i.potenciaTotal = dg.EPotIluMax * superficie / 1000.0f;
  i.potencia = dg.EPotIluMax;
  i.veei = dg.VEII;
  i.iluminancia = PorcentajeDatosGenerales(dg);
  return i;
}

// Spreads Qescaparates over the floor and adds the installed power: 300 / 100 + 10 = 13. Without
// installed power it returns Iluminacion, and without floor area the power alone.
float CocienteDatosGenerales(const DatosGenerales& dg, float superficie) {
  if (!(dg.EPotIluMax > 0.0f)) return dg.Iluminacion;
  if (!(superficie > 0.0f)) return dg.EPotIluMax;
  return dg.Qescaparates / superficie + dg.EPotIluMax;
}

// Averages the sum of the three gains over hours 1 to 168, so the series must reach at least that
// far.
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
  // Solar heat is taken off the hot water first: with f = 0.6, a demand of 20 leaves 8. The order
  // here must match vector, energia and the result slots.
  const float demanda[5] = {calefaccion, refrigeracion, (1.0f - f) * acs, iluminacion, 0.0f};
  const Vector vector[5] = {Vector::GasNatural, Vector::Electricidad, Vector::GasNatural, Vector::Electricidad,
                            Vector::Electricidad};
  const float energia[5] = {static_cast<float>(demanda[0] * 1.4285714285714286),
                            static_cast<float>(demanda[1] * 0.5882352941176471), demanda[2], demanda[3], demanda[4]};
  float totalCO2 = 0.0f;
  float totalEP = 0.0f;
  for (int i = 0; i < 5; ++i) {
    // Adding i to the first identifier relies on the five slots of each group being consecutive in
    // ReferenciaBC.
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
  // Runs last, once the reference totals are stored in bc.
  CalificaPorIndices(bc);
}

namespace {

// The part of a month's lighting electricity the panels covered: the run books a tertiary
// building's lighting and its share of the production in kWh, so their ratio applies to
// the per-m2 figures; 0 where no lighting was booked (a dwelling).
float CuotaFVIluminacion(const BaseCalculo& bc, std::size_t mes) {
  const float e = bc.Mes(MensualBC::ElecIluminacion)[mes];
  const float fv = bc.Mes(MensualBC::FVCompensaIluminacion)[mes];
  if (!(e > 0.0f) || !(fv > 0.0f)) return 0.0f;
  // Capped at 1 so that production above the lighting use cannot make the grid part negative.
  return std::min(fv / e, 1.0f);
}

// Lighting electricity with the panels' part converted as theirs.
float ConvierteIluminacion(const TablaConversion& t, TipoEnergia tipo, float electricidad, float fv) {
  if (fv == 0.0f) return t.Convierte(Vector::Electricidad, tipo, electricidad);
  return t.Convierte(Vector::Electricidad, tipo, electricidad - fv) +
         t.Convierte(Vector::Energiasolarfotovoltaica, tipo, fv);
}

}  // namespace

float TotalesElectricidadMensuales(BaseCalculo& bc, const TablaConversion& t, const SerieHoraria& iluminacion) {
  BaseCalculo::Mensual& m = bc.Mes(MensualBC::ConsumoIluminacion);
  BaseCalculo::Mensual& co2 = bc.Mes(MensualBC::EmisionesIluminacion);
  BaseCalculo::Mensual& ep = bc.Mes(MensualBC::EPNoRIluminacion);
  // Cleared first, so calling again replaces the totals instead of adding to them.
  m.fill(0.0f);
  for (int h = 1; h <= kHorasAno; ++h)
    m[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)))] += iluminacion[h] * 0.001f;
  float fvAno = 0.0f;
  for (std::size_t k = 1; k <= 12; ++k) {
    m[0] += m[k];
    // A month with 500 kWh booked and 200 covered has a share of 0.4, so 2 kWh/m2 splits into 0.8
    // from the panels and 1.2 from the grid.
    const float fv = m[k] * CuotaFVIluminacion(bc, k);
    fvAno += fv;
    co2[k] = ConvierteIluminacion(t, TipoEnergia::Emisiones, m[k], fv);
    ep[k] = ConvierteIluminacion(t, TipoEnergia::PrimariaNoRenovable, m[k], fv);
  }
  // The year is converted from its own totals, with the panels' part summed month by month because
  // the share differs between months.
  co2[0] = ConvierteIluminacion(t, TipoEnergia::Emisiones, m[0], fvAno);
  ep[0] = ConvierteIluminacion(t, TipoEnergia::PrimariaNoRenovable, m[0], fvAno);
  return m[0];
}

float IluminacionAnualEn(const BaseCalculo& bc, const TablaConversion& t, TipoEnergia tipo) {
  const BaseCalculo::Mensual& m = bc.Mes(MensualBC::ConsumoIluminacion);
  float fvAno = 0.0f;
  for (std::size_t k = 1; k <= 12; ++k) fvAno += m[k] * CuotaFVIluminacion(bc, k);
  return ConvierteIluminacion(t, tipo, m[0], fvAno);
}

float IluminacionDeRedMes(const BaseCalculo& bc, std::size_t mes) {
  const float e = bc.Mes(MensualBC::ConsumoIluminacion)[mes];
  return e - e * CuotaFVIluminacion(bc, mes);
}

}  // namespace engine::contabilidad
