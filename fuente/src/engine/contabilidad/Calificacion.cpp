/*
 * Closes a calculation on its BaseCalculo record: the collected solar energy is fitted to the
 * hot-water balance, then ventilation figures, global sums and letters are written.
 * CalificaEdificio runs these steps in order and CalculaCalificacion does the rating. The
 * functions pass results to each other through the record, whose monthly rows keep the year at
 * index 0 and the months at 1 to 12. For types 3 and above the letters are left blank here, and
 * CalificaPorIndices fills them once ValoresReferencia holds the reference results.
 */
#include "engine/contabilidad/Calificacion.h"

#include <algorithm>
#include <cmath>

#include "dominio/CondicionesUso.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Escala.h"
#include "engine/contabilidad/Letras.h"

namespace engine::contabilidad {

namespace {

// Reads the stored year and sums nothing, so code that changes the months must rewrite index 0 as
// well, as AplicaRatioSolar does.
float Ano(const BaseCalculo& bc, int mensual) { return bc.Mes(mensual)[0]; }
// The year's heating demand is booked negative; it is rated (and certified) as a quantity.
float DemandaCalefaccion(const BaseCalculo& bc) { return std::fabs(Ano(bc, MensualBC::DemandaCalefaccion)); }

}  // namespace

// Hours count from 1, so index 0 is skipped. A span of 25 values adds indices 1 to 24; an empty
// span or one of a single value gives 0.
float SumaHoras(std::span<const float> serie) {
  float s = 0.0f;
  const std::size_t n = std::min<std::size_t>(serie.size(), static_cast<std::size_t>(kHorasAno) + 1);
  for (std::size_t h = 1; h < n; ++h) s += serie[h];
  return s;
}

// With a collected energy of 1000, needs and losses of 1050 and 100 of other heat, the ratio is
// 950 / 1000 = 0.95 and is returned. With needs and losses of 1300 it would be 1.2, out of range,
// and 1 comes back, which leaves the months as they are.
float RatioSolar(const BaseCalculo& bc, float area, float calorGeneradores, float calorDefecto) {
  // Heat the generators and the default system gave is heat the collectors did not.
  const float n = calorGeneradores + calorDefecto;
  float c = 0.0f, p = 0.0f, d = 0.0f, q = 0.0f, t = 0.0f, r = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    c += bc.Mes(MensualBC::EnergiaCaptada)[m];
    p += bc.Mes(MensualBC::PerdidasTuberiasCampo)[m];
    d += bc.Mes(MensualBC::PerdidasDepositoSolar)[m];
    // The demand row is per m2 while the loss rows are added as they stand, so only the demand is
    // multiplied by the area.
    q += area * bc.Mes(MensualBC::DemandaACS)[m];
    t += bc.Mes(MensualBC::PerdidasDepositoACS)[m];
    r += bc.Mes(MensualBC::PerdidasRecirculacion)[m];
  }
  // The negated test also catches a NaN sum, and it keeps the division below from having a zero
  // divisor.
  if (!(c > 0.0f)) return 1.0f;
  // What the tanks stored from the first hour to the last is heat the collectors gave too.
  const float numerador = q + t + r + p + d + bc.OtrosResultados[ResultadoBC::CalorAlmacenadoACS] - n;
  const float ratio = numerador / c;
  // The limits are compared in double precision, so the single-precision numbers nearest to 1.1
  // and 0.9 (1.10000002 and 0.89999998) both fall outside. The negated lower test sends NaN to 1
  // too.
  if (static_cast<double>(ratio) > 1.1 || !(static_cast<double>(ratio) >= 0.9)) return 1.0f;
  return ratio;
}

float RatioSolarZona(const BaseCalculo& bc, const Recinto& z) {
  // The default system's series is kept in Wh, the generators' in kWh: one unit here.
  const float generadores = SumaHoras(z.ResultadosInstalaciones[ResultadoInstalacionHora::CalorACSGeneradoresHora]);
  const float defecto = SumaHoras(z.DACSD) * 0.001f;
  return RatioSolar(bc, z.Suelo_habitable_m2, generadores, defecto);
}

// Each call multiplies again, so one ratio must be applied once. Computing the ratio anew
// afterwards gives about 1, because the scaled energy then equals the balance.
void AplicaRatioSolar(BaseCalculo& bc, float ratio) {
  BaseCalculo::Mensual& e = bc.Mes(MensualBC::EnergiaCaptada);
  float ano = 0.0f;
  for (std::size_t m = 1; m <= 12; ++m) {
    e[m] *= ratio;
    ano += e[m];
  }
  e[0] = ano;
}

std::vector<std::string> CalculaCalificacion(BaseCalculo& bc, const TablaConversion& t, const EntradaCalificacion& e) {
  std::vector<std::string> avisos;
  const float a = e.area;
  // Without a floor area the ventilation figures become 0 instead of a division by zero.
  auto porM2 = [a](float x) { return a > 0.0f ? x / a : 0.0f; };

  // Ventilation electricity: the grid part and the photovoltaic part it was credited.
  const float elec = Ano(bc, MensualBC::ElecVentilacion);
  // The credit can't exceed the consumption: 500 kWh with a credit of 600 gives fv 500 and red 0,
  // with a credit of 200 it gives red 300. The inner max keeps the upper bound from dropping below
  // 0, which std::clamp does not allow.
  const float fv = std::clamp(Ano(bc, MensualBC::FVCompensaVentilacion), 0.0f, std::max(elec, 0.0f));
  const float red = elec - fv;
  auto ventilacion = [&](TipoEnergia tipo) {
    const float r = t.Convierte(Vector::Electricidad, tipo, red);
    const float s = r + t.Convierte(Vector::Energiasolarfotovoltaica, tipo, fv);
    return porM2(s);
  };
  bc.EmisionesVentilacionm2 = ventilacion(TipoEnergia::Emisiones);
  bc.EPNoRenVentilacionm2 = ventilacion(TipoEnergia::PrimariaNoRenovable);
  bc.EPRenVentilacionm2 = ventilacion(TipoEnergia::PrimariaRenovable);
  bc.EPTotalVentilacionm2 = ventilacion(TipoEnergia::PrimariaTotal);
  bc.ElectricidadVentilacionm2 = porM2(red + fv);

  // These yearly rows are used without dividing by the area, unlike ventilation, whose figures do
  // not enter the two sums below.
  const float emiCal = Ano(bc, MensualBC::EmisionesCalefaccion);
  const float emiRef = Ano(bc, MensualBC::EmisionesRefrigeracion);
  const float emiACS = Ano(bc, MensualBC::EmisionesACS);
  const float epCal = Ano(bc, MensualBC::EPNoRCalefaccion);
  const float epRef = Ano(bc, MensualBC::EPNoRRefrigeracion);
  const float epACS = Ano(bc, MensualBC::EPNoRACS);
  bc.SumaEmisiones = SumaGlobal(emiCal, emiRef, emiACS);
  bc.SumaEPNoRenovable = SumaGlobal(epCal, epRef, epACS);

  // The member pointer lets one table serve both to blank the letters and to assign them. The
  // values are copied when the table is built, so both global sums must be stored before it.
  struct Destino {
    Indicador indicador;
    float valor;
    std::string BaseCalculo::*letra;
  };
  const Destino destinos[NumIndicadores] = {
      {Indicador::DemandaCalefaccion, DemandaCalefaccion(bc), &BaseCalculo::LetraDemCalef},
      {Indicador::DemandaRefrigeracion, Ano(bc, MensualBC::DemandaRefrigeracion), &BaseCalculo::LetraDemRefrig},
      {Indicador::EmisionesCalefaccion, emiCal, &BaseCalculo::LetraEmiCalef},
      {Indicador::EmisionesRefrigeracion, emiRef, &BaseCalculo::LetraEmiRefrig},
      {Indicador::EmisionesACS, emiACS, &BaseCalculo::LetraEmiACS},
      {Indicador::EmisionesGlobal, bc.SumaEmisiones, &BaseCalculo::LetraEmiTotal},
      {Indicador::EPCalefaccion, epCal, &BaseCalculo::LetraEPCalef},
      {Indicador::EPRefrigeracion, epRef, &BaseCalculo::LetraEPRefrig},
      {Indicador::EPACS, epACS, &BaseCalculo::LetraEPACS},
      {Indicador::EPGlobal, bc.SumaEPNoRenovable, &BaseCalculo::LetraEPTotal},
  };
  // A tertiary building is rated by its indices against the reference building, once the
  // reference results are stored; its absolute figures are never put on the index scale.
  if (e.tipologia >= 3) {
    // Blanking keeps the letters of an earlier run from standing beside the new results until the
    // indices are rated.
    for (const Destino& d : destinos) bc.*d.letra = {};
    return avisos;
  }
  for (const Destino& d : destinos) {
    // LimitesCalificacion must already be filled for this building. A letter that comes back empty
    // adds one message and the loop goes on with the other indicators.
    bc.*d.letra = Letra(d.indicador, d.valor, bc.LimitesCalificacion, e.nuevo, e.zona);
    if ((bc.*d.letra).empty()) avisos.push_back(MensajeSinEscala(d.indicador, e.zona, NombreUso(e.tipologia)));
  }
  return avisos;
}

// Unlike SumaEmisiones this includes lighting, so the year's lighting emissions must be booked
// before it is called.
float EmisionesGlobalesTerciario(const BaseCalculo& bc) {
  return Ano(bc, MensualBC::EmisionesCalefaccion) + Ano(bc, MensualBC::EmisionesRefrigeracion) +
         Ano(bc, MensualBC::EmisionesACS) + Ano(bc, MensualBC::EmisionesIluminacion);
}

float EPGlobalTerciario(const BaseCalculo& bc) {
  // The fans are within heating and cooling: no ventilation term of its own.
  return Ano(bc, MensualBC::EPNoRCalefaccion) + Ano(bc, MensualBC::EPNoRRefrigeracion) + Ano(bc, MensualBC::EPNoRACS) +
         Ano(bc, MensualBC::EPNoRIluminacion);
}

void CalificaPorIndices(BaseCalculo& bc) {
  const auto& r = bc.ValoresReferencia;
  const float s1 = EmisionesGlobalesTerciario(bc);
  const float s2 = EPGlobalTerciario(bc);
  struct Fila {
    float objeto;
    int referencia;
    std::string BaseCalculo::*letra;
  };
  // Each row must pair a result with the reference of the same quantity, because the letter
  // depends on their quotient.
  const Fila filas[NumIndicadores] = {
      {DemandaCalefaccion(bc), ReferenciaBC::DemandaCalefaccionRef, &BaseCalculo::LetraDemCalef},
      {Ano(bc, MensualBC::DemandaRefrigeracion), ReferenciaBC::DemandaRefrigeracionRef, &BaseCalculo::LetraDemRefrig},
      {Ano(bc, MensualBC::EmisionesCalefaccion), ReferenciaBC::EmisionesCalefaccionRef, &BaseCalculo::LetraEmiCalef},
      {Ano(bc, MensualBC::EmisionesRefrigeracion), ReferenciaBC::EmisionesRefrigeracionRef,
       &BaseCalculo::LetraEmiRefrig},
      {Ano(bc, MensualBC::EmisionesACS), ReferenciaBC::EmisionesACSRef, &BaseCalculo::LetraEmiACS},
      {s1, ReferenciaBC::EmisionesTotalesRef, &BaseCalculo::LetraEmiTotal},
      {Ano(bc, MensualBC::EPNoRCalefaccion), ReferenciaBC::EPNoRenCalefaccionRef, &BaseCalculo::LetraEPCalef},
      {Ano(bc, MensualBC::EPNoRRefrigeracion), ReferenciaBC::EPNoRenRefrigeracionRef, &BaseCalculo::LetraEPRefrig},
      {Ano(bc, MensualBC::EPNoRACS), ReferenciaBC::EPNoRenACSRef, &BaseCalculo::LetraEPACS},
      {s2, ReferenciaBC::EPNoRenTotalRef, &BaseCalculo::LetraEPTotal},
  };
  for (const Fila& f : filas) {
    const float ref = r[static_cast<std::size_t>(f.referencia)];
    bc.*f.letra = LetraFrenteAReferencia(f.objeto, ref);
  }
}

std::vector<std::string> CalificaEdificio(calculo& c, float* ratioSolar) {
  Edificio& ed = *c.m_ptredificio;
  // This stays a named copy because EntradaCalificacion keeps views of the zone and province,
  // which must live until the rating is done.
  const Localizacion loc = ed.GetLocalizacion();
  const DatosGenerales dg = ed.GetDatosGenerales();
  const Recinto& z = *ed.GetRecinto(0);
  BaseCalculo& bc = c.GetBaseCalculo();

  // The ratio has to be taken before the months are scaled, since its divisor is their unscaled
  // sum.
  const float ratio = RatioSolarZona(bc, z);
  AplicaRatioSolar(bc, ratio);
  c.m_RatioMensual = ratio;
  if (ratioSolar) *ratioSolar = ratio;

  const TablaConversion t(bc, loc.Provincia);
  const EntradaCalificacion e{loc.zona_temperatura, loc.Provincia, dg.Tipologia_edificio, EsNuevo(dg.Modo_trabajo),
                              z.Suelo_habitable_m2};
  return CalculaCalificacion(bc, t, e);
}

}  // namespace engine::contabilidad
