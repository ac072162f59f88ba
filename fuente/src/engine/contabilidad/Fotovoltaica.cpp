/*
 * Computes the electricity a building's panels give, one hour at a time and summed over the year.
 * The installation's figures are gathered once; each hour then takes the irradiance on the panel
 * plane, subtracts the percentage losses and scales the result by the peak power. The yearly loop
 * runs that hourly step over the weather series and books months and total, while the annual cell
 * loss walks the same hours on irradiance alone, whatever the peak power. The series pointers are
 * dereferenced unchecked, so a ClimaFV must be complete before use.
 */
#include "engine/contabilidad/Fotovoltaica.h"

#include <algorithm>

#include "funbas/Calendario.h"
#include "funbas/Solar.h"
#include "model/DatosGenerales.h"

namespace engine::contabilidad {

InstalacionFV InstalacionDe(const DatosGenerales& dg, const BaseCalculo& bc) {
  InstalacionFV fv;
  fv.potenciaPico = dg.PotPico_FV + bc.ParametrosMedida[ParametroBC::PotenciaFotovoltaicaExtra];
  fv.azimut = dg.Az_FV;
  fv.inclinacion = dg.Incli_FV;
  fv.perdidaSuciedad = dg.PSuciedad_FV;
  fv.perdidaConversor = dg.PConversor_FV;
  return fv;
}

float PerdidaTemperaturaCelula(float irradiancia, float temperatura) {
  return 0.4f * (temperatura + 0.03f * irradiancia - 25.0f);
}

float ProduccionFotovoltaicaHora(const InstalacionFV& fv, float cenit, float azimutSolar, float directa, float difusa,
                                 float temperatura) {
  if (fv.potenciaPico == 0.0f) return 0.0f;
  const float g = TFunBas::RadiacionSuperficie(fv.inclinacion, fv.azimut, azimutSolar, cenit, directa, difusa);
  // Written as a negation so that a NaN irradiance leaves here too.
  if (!(g > 0.0f)) return 0.0f;
  const float lt = PerdidaTemperaturaCelula(g, temperatura);
  // The three losses are percentages that add up rather than multiply. At 800 W/m2 and 20 degC the
  // cell loses 0.4 * (20 + 24 - 25) = 7.6 %; with 3 % soiling and 5 % converter loss, eta is 0.844
  // and 5 kWp give 3.376 kWh.
  const float eta = (100.0f - fv.perdidaSuciedad - lt - fv.perdidaConversor) * 0.01f;
  // Losses of 100 % or more leave nothing; they never draw energy from the building.
  const float e = fv.potenciaPico * g * std::max(eta, 0.0f) * 0.001f;
  return std::max(e, 0.0f);
}

float ProduccionFotovoltaicaHora(const InstalacionFV& fv, const ClimaFV& c, int h) {
  return ProduccionFotovoltaicaHora(fv, (*c.cenit)[h], (*c.azimut)[h], (*c.directa)[h], (*c.difusa)[h],
                                    (*c.temperatura)[h]);
}

float ProduccionFotovoltaicaAno(const InstalacionFV& fv, const ClimaFV& clima, std::span<float> porHora,
                                BaseCalculo::Mensual& mensual) {
  mensual.fill(0.0f);
  // Hours are indexed from 1, so the span needs one value more than the year has hours; a shorter
  // one is ignored as a whole, not filled in part.
  const bool guarda = porHora.size() > static_cast<std::size_t>(kHorasAno);
  for (int h = 1; h <= kHorasAno; ++h) {
    const float e = ProduccionFotovoltaicaHora(fv, clima, h);
    if (guarda) porHora[static_cast<std::size_t>(h)] = e;
    mensual[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)))] += e;
  }
  // Slot 0 is still 0 here, because the hours went to slots 1 to 12.
  for (std::size_t m = 1; m <= 12; ++m) mensual[0] += mensual[m];
  return mensual[0];
}

float PerdidaTemperaturaCelulaAnual(const InstalacionFV& fv, const ClimaFV& c) {
  double suma = 0.0;
  double sumaG = 0.0;
  for (int h = 1; h <= kHorasAno; ++h) {
    const float g = TFunBas::RadiacionSuperficie(fv.inclinacion, fv.azimut, (*c.azimut)[h], (*c.cenit)[h],
                                                 (*c.directa)[h], (*c.difusa)[h]);
    if (!(g > 0.0f)) continue;
    // Weighted by irradiance: 200 W/m2 at -2 % and 800 W/m2 at 8 % give 6 %, not the plain mean of
    // 3 %.
    suma += static_cast<double>(g) * PerdidaTemperaturaCelula(g, (*c.temperatura)[h]);
    sumaG += g;
  }
  return sumaG > 0.0 ? static_cast<float>(suma / sumaG) : 0.0f;
}

}  // namespace engine::contabilidad
