/*
 * Turns the ventilation data of the building into hourly conductances, air capacity and heat
 * recovery efficiency for each zone. DatosVentilacionDe gathers once what does not change with the
 * hour, CalculaVentilacion computes the air flows of each zone, and CalculaVentilacionHora
 * combines both with the weather and the schedule of one hour. The flows must be ready before the
 * hourly loop, which writes into the zone's columns. The mean renewal rate of the building is left
 * in the general data at the end.
 */
#include "engine/preproceso/Ventilacion.h"

#include <algorithm>
#include <cmath>

#include "engine/demanda/AireZona.h"
#include "funbas/Calendario.h"
#include "funbas/Psicrometria.h"

namespace engine::preproceso {

namespace {

constexpr float kCp = 1.018f;  // kJ/(kg K)
// The schedule value that marks an hour with open windows. It is also a percentage: times 0.01 it
// means 4 renewals per hour.
constexpr float kAbiertas = 400.0f;

// The comparison is exact, so a schedule value merely close to 400 is handled as an ordinary hour.
bool Abiertas(const DatosVentilacion& d, float nrr) { return d.ventanasAbiertas && nrr == kAbiertas; }

}  // namespace

float EficienciaRecuperador(float a, float b) {
  // The conversion solves the cross-flow relation for the exchanger's NTU at ratio b and
  // evaluates the same relation at that NTU again, so its value is the nominal one: the
  // effectiveness rises from 0 to 1 with NTU for every ratio, and the fixed point always
  // exists. The iterated form never settled for common inputs (below about 68 %).
  if (a == 100.0f) return std::clamp(100.0f * b, 0.0f, 100.0f);
  return std::clamp(a, 0.0f, 100.0f);
}

DatosVentilacion DatosVentilacionDe(const InstantaneaEdificio& r, const BaseCalculo& base) {
  DatosVentilacion d;
  const DatosGenerales& dg = r.datosGenerales;
  // Pressure falls with altitude: 101325 Pa at sea level, about 90010 Pa at 1000 m.
  d.presion = 101325.0f * std::exp(-0.0001184f * static_cast<float>(r.localizacion.asnm));
  // Density of moist air at 50 % relative humidity: half the saturation pressure is vapour and is
  // taken off before applying the gas constant of dry air, 287 J/(kg K).
  const auto densidad = [&](double t, float tk) {
    return (d.presion - 0.5f * static_cast<float>(TFunBas::PresionSaturacion(t))) / (287.0f * tk);
  };
  d.densidadInteriorInvierno = densidad(20.0, 293.15f);
  d.densidadInteriorVerano = densidad(25.0, 298.15f);
  d.renovaciones = r.ventilacion.nrenovventilacion == 0 ? 0.01f : r.ventilacion.nrenovventilacion;
  d.relacionAltura = base.ParametrosMedida[ParametroBC::RelacionAlturaLibre];
  d.ventanasAbiertas = dg.ManejoVentanas2 == "Abiertas";
  d.terciario = dg.EsTerciario();
  d.teminrec = dg.Teminrec;
  d.temaxrec = dg.Temaxrec;
  const float mejora = base.ParametrosMedida[ParametroBC::EficienciaRecuperadorMejora];
  using R = DatosVentilacion::Recuperacion;
  // An improvement measure takes precedence over the building's own recovery unit and always has a
  // bypass. Without one, the unit counts only with mechanical ventilation or in tertiary
  // buildings, and an unknown type means none.
  if (mejora != 0) {
    d.recuperacion = R::ConBypass;
    d.eficiencia = EficienciaRecuperador(mejora, dg.ERelaMasa);
  } else if (dg.TipoVentilacion2 == "Mecanica" || d.terciario) {
    d.recuperacion = dg.Recuperador == "SinFreecooling"   ? R::SinBypass
                     : dg.Recuperador == "ConFreecooling" ? R::ConBypass
                                                          : R::Ninguna;
    d.eficiencia = d.recuperacion == R::Ninguna ? 0.0f : EficienciaRecuperador(dg.Eficiencia_recuperador, dg.ERelaMasa);
  }
  return d;
}

VentilacionHora CalculaVentilacionHora(const DatosVentilacion& d, float v, float caudalTotal, float caudalAbiertas,
                                       int hora, float t, float x, float nrr) {
  // Vapour pressure from the humidity ratio x; 0.62198 is the ratio of the molar masses of water
  // and dry air.
  const float pv = d.presion * x / (0.62198f + x);
  const float rhoE = (d.presion - pv) / (287.0f * (t + 273.15f));
  const int mes = TFunBas::MesDeHora(static_cast<float>(hora));
  const float rhoI = mes >= 6 && mes <= 9 ? d.densidadInteriorVerano : d.densidadInteriorInvierno;

  VentilacionHora r;
  float n = d.renovaciones;
  float q1;
  const bool abiertas = Abiertas(d, nrr);
  if (abiertas) {
    q1 = v * d.relacionAltura * nrr * 0.01f;
    n = q1 / v;
  } else {
    q1 = v * n;
    using R = DatosVentilacion::Recuperacion;
    // Between the two limits, both excluded, outside air goes around the exchanger, so a unit with
    // bypass recovers nothing in that hour.
    const bool bypass = d.teminrec < t && t < d.temaxrec;
    if (d.recuperacion == R::SinBypass || (d.recuperacion == R::ConBypass && !bypass)) r.eficiencia = d.eficiencia;
  }
  const float s = abiertas ? caudalAbiertas : caudalTotal;
  // This reduces to (s - v n) / 2, the flow beyond ventilation itself: v = 100, n = 1 and s = 160
  // give 130 - 100 = 30 m3/h.
  const float y = (v * n + s) * 0.5f - v * n;
  // Dividing by 3.6 turns kJ/(h K) into W/K.
  r.infiltracion = rhoE * y * kCp / 3.6f;
  r.ventilacion = rhoE * q1 * kCp / 3.6f;
  if (d.terciario) r.ventilacion *= nrr * 0.01f;
  r.capacidad = rhoI * v * d.relacionAltura * kCp / 3.6f;
  return r;
}

void CalculaVentilacion(ContextoCalculo& ctx) {
  const InstantaneaEdificio& reg = ctx.registros;
  const DatosVentilacion d = DatosVentilacionDe(reg, ctx.base);
  const int uso = reg.datosGenerales.Tipologia_edificio;
  const SeriesEntrada& e = ctx.entradas;
  EstadoPreproceso& p = ctx.preproceso;
  // The building's renewals: every zone's ventilation and infiltration over the whole volume.
  float renovado = 0, volumen = 0;
  for (int zi = 0; zi < reg.NumZonas(); ++zi) {
    const Recinto& z = *reg.zonas[static_cast<std::size_t>(zi)];
    const auto i = static_cast<std::size_t>(zi);
    const float v = z.Volumen_total_m3;
    p.CaudalTotalAire[i] =
        demanda::CaudalInfiltracion(d.renovaciones, v, z.InfiltracionHuecos, z.InfiltracionCajas, uso);
    const float nAbiertas = d.relacionAltura * kAbiertas * 0.01f;
    p.CaudalTotalAireVentanasAbiertas[i] =
        d.ventanasAbiertas ? demanda::CaudalInfiltracion(nAbiertas, v, z.InfiltracionHuecos, z.InfiltracionCajas, uso)
                           : 0.0f;
    renovado += (v * d.renovaciones + p.CaudalTotalAire[i]) * 0.5f;
    volumen += v;
    // Without outdoor temperatures the hourly columns are left alone, but the flows and the
    // building's mean are still computed. WE and NRR are read without a test, so they must come
    // with TSE.
    if (!e.TSE) continue;
    ColumnasZona& c = *ctx.columnas.zonas[i];
    for (int h = 1; h <= kHorasAno; ++h) {
      const auto hh = static_cast<std::size_t>(h);
      const VentilacionHora r = CalculaVentilacionHora(d, v, p.CaudalTotalAire[i], p.CaudalTotalAireVentanasAbiertas[i],
                                                       h, (*e.TSE)[hh], (*e.WE)[hh], (*e.NRR)[hh]);
      c.conductanciaInfiltracion[hh] = r.infiltracion;
      c.conductanciaVentilacion[hh] = r.ventilacion;
      c.capacidadAire[hh] = r.capacidad;
      c.eficienciaRecuperador[hh] = r.eficiencia;
    }
  }
  // Mean weighted by volume; a building without volume gets 0 instead of a division by zero.
  ctx.registros.datosGenerales.VentilacionTotal = volumen > 0 ? renovado / volumen : 0.0f;
}

}  // namespace engine::preproceso
