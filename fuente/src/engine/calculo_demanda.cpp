// The calculation driver: both hourly passes over the run context.
#include <cmath>

#include "engine/ContextoCalculo.h"
#include "engine/TablaHoraria.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Fotovoltaica.h"
#include "engine/demanda/AireZona.h"
#include "engine/demanda/Conductor.h"
#include "engine/demanda/Envolvente.h"
#include "engine/demanda/ReglasHora.h"
#include "engine/demanda/ResultadosAnuales.h"
#include "engine/preproceso/Sombras.h"
#include "funbas/Calendario.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Psicrometria.h"

namespace engine::demanda {

namespace {

namespace M = MensualBC;
namespace R = ResultadoBC;

// Monthly arrays a run starts from zero.
constexpr int kMensualesReiniciados[] = {M::EFinalRefrigeracion, M::EFinalCalefaccion, M::EFinalACS, M::ElecVentilacion,
                                         M::ElecIluminacion};

// Both index ranges run over consecutive enum values, so inserting or reordering identifiers in
// MensualBC or ResultadoBC changes what a run clears. Clearing is needed because results such as
// ElecVentilacion and HorasOcupacion are built up with +=, and a second run on the same context
// would otherwise add to the first.
void Reinicia(BaseCalculo& bc, Recinto& z0) {
  for (const int n : kMensualesReiniciados) bc.Mes(n).fill(0.0f);
  for (int n = M::ElecRefrigeracion; n <= M::DemandaACS; ++n) bc.Mes(n).fill(0.0f);
  for (int n = R::CalefaccionAtendida; n <= R::CargaNoAtendidaACS; ++n)
    if (n != R::EmisionesElectricidadM2) bc.OtrosResultados[static_cast<std::size_t>(n)] = 0.0f;
  bc.OtrosResultados[R::CalorAlmacenadoACS] = 0.0f;
  // Series 0, 11 and 12 keep their previous contents. For the others the fill also covers element
  // 0, the slot that hour 1 reads when it looks back at the hour before.
  for (int s = 1; s < Recinto::NumSeries; ++s)
    if (s != 11 && s != 12) std::fill(z0.Serie(s).begin(), z0.Serie(s).end(), 0.0f);
  z0.HorasOcupacion = 0;
}

struct Series {
  // Corrida fills these references by position. They share one type, so a swapped pair would still
  // compile; keep this order and the initialiser there in step.
  const SerieHoraria &tse, &the, &we, &nrr, &tcr, &trr, &ocupS, &ocupL, &ilu, &eq, &perfilACS;
};

// Everything the hours read of the zone balance's inputs, bound once.
void Vincula(ContextoCalculo& ctx, const calculo& c) {
  EstadoDemanda& d = ctx.demanda;
  const InstantaneaEdificio& r = ctx.registros;
  const BaseCalculo& bc = ctx.base;
  // Set before the zone loop, which hands datosOpacos to ElementosOpacos for every zone.
  d.datosOpacos = DatosOpacosDe(bc, r.construccion, r.aguaRed[DatosAguaRed::TemperaturaExteriorMedia],
                                r.aguaRed[DatosAguaRed::AmplitudTemperaturaExterior]);
  SeriesOpacos so;
  // Walls and roofs list six orientations in the order N, O, SO, S, SE, E. The irradiance lists
  // below have eight, with NE and NO at the end, so the two kinds of list are not interchangeable
  // beyond the first six.
  so.muro = {&c.m_MLIGERON, &c.m_MLIGEROO, &c.m_MLIGEROSO, &c.m_MLIGEROS, &c.m_MLIGEROSE, &c.m_MLIGEROE};
  so.cubierta = {&c.m_CLIGERON, &c.m_CLIGEROO, &c.m_CLIGEROSO, &c.m_CLIGEROS, &c.m_CLIGEROSE, &c.m_CLIGEROE};
  so.cubiertaH = &c.m_CLIGEROH;
  so.sueloExt = &c.m_SUELOEXT;
  SeriesSol ss;
  ss.iradVertical = {&c.m_IRADN,  &c.m_IRADO, &c.m_IRADSO, &c.m_IRADS,
                     &c.m_IRADSE, &c.m_IRADE, &c.m_IRADNE, &c.m_IRADNO};
  // The enum value is turned into an offset from HuecoInclinadoN, so the inclined planes must stay
  // consecutive and in the same order as m_IRADInclinada.
  const auto inclinada = [&c](PlanoHueco p) {
    return &c.m_IRADInclinada[static_cast<std::size_t>(p - HuecoInclinadoN)];
  };
  ss.iradInclinada = {inclinada(HuecoInclinadoN),  inclinada(HuecoInclinadoO),  inclinada(HuecoInclinadoSO),
                      inclinada(HuecoInclinadoS),  inclinada(HuecoInclinadoSE), inclinada(HuecoInclinadoE),
                      inclinada(HuecoInclinadoNE), inclinada(HuecoInclinadoNO)};
  ss.iradH = &c.m_IRADH;
  ss.directa = &c.m_IDIRECTA;
  ss.difusa = &c.m_IDIFUSA;
  ss.cenit = &c.m_CENITS;
  ss.azimut = &c.m_AZIMUTS;
  // The state keeps addresses of series inside c, not their values, so c must stay alive and in
  // place for as long as d.sol and d.seriesOpacos are used.
  d.sol = ss;
  d.seriesOpacos = so;

  MejorasHuecos mejoras;
  mejoras.factorSolarVidrio = bc.ParametrosMedida[ParametroBC::FactorSolarVidrioMejora];
  mejoras.uMarco = bc.ParametrosMedida[ParametroBC::UMarcoMejora];
  mejoras.factorVerano = bc.ParametrosMedida[ParametroBC::FactorSolarVeranoMejora];
  // col.grupo indexes this list further down, so it has to keep the order of r.huecos.
  std::vector<const Huecos*> grupos(r.huecos.begin(), r.huecos.end());
  // resize keeps the zone entries of an earlier run. That is why the loop assigns their fields
  // again and clears conduccion before pushing to it.
  d.zonas.resize(r.zonas.size());
  for (std::size_t z = 0; z < r.zonas.size(); ++z) {
    ZonaDemanda& zd = d.zonas[z];
    Recinto& rz = *r.zonas[z];
    const int iz = static_cast<int>(z);
    zd.zona = &rz;
    const preproceso::HandlesZona& entradas = ctx.preproceso.mapa.zonas[z];
    zd.opacos = ElementosOpacos(rz, d.datosOpacos, so, entradas);
    zd.huecos = ColumnasHuecosZona(iz, grupos, mejoras, ss, ctx.preproceso.mapa);
    zd.conduccion.clear();
    for (const ColumnaHora& col : zd.huecos) {
      const Huecos& g = *grupos[static_cast<std::size_t>(col.grupo)];
      const ColumnaHuecos& cg = g.Columnas[static_cast<std::size_t>(col.columna)];
      // The zone's share of the column's glazing.
      const float parte = cg.NumVentanas() > 0 ? col.entrada->Coeficiente3 / static_cast<float>(cg.NumVentanas()) : 0;
      // Area and factor of the column, scaled to this zone. With Coeficiente3 at 2 in a column of
      // 4 windows, parte is 0.5 and the zone takes half of the column's conduction; a column with
      // no windows gives 0 instead of a division by zero.
      const float k = cg.FactorColumna1 * cg.AreaAcristalada * parte;
      ConduccionHueco ch;
      // Shares the column's own hourly storage, so the conduction that BalanceHora adds lands in
      // the same place as the column's other heat.
      ch.valor = col.valor;
      // Hours of the day count from 1 to 24, matching e.horaDia, so element 0 is not filled here.
      // Multiplying the constants out now leaves one product per window column and hour.
      for (std::size_t p = 1; p <= 24; ++p) {
        ch.verano[p] = k * g.FactorHorarioVerano[p] * g.Valor_multiplicativo_U_verano;
        ch.invierno[p] = k * g.FactorHorarioInvierno[p] * g.Valor_multiplicativo_U_invierno;
      }
      zd.conduccion.push_back(ch);
    }
    CoeficientesZona& cz = zd.coeficientes;
    cz.envolvente = rz.FactoresRespuesta[ClaseRespuesta::Envolvente];
    cz.masaInterior = rz.FactoresRespuesta[ClaseRespuesta::MasaInterior];
    cz.forjados = rz.FactoresRespuesta[ClaseRespuesta::Forjados];
    cz.opacosReferencia = rz.CoeficientesUA[0];
    cz.puentes = rz.PsiPuentes;
    cz.huecosVerano = rz.UAHuecosVerano;
    cz.huecosInvierno = rz.UAHuecosInvierno;
    // These three handles may be null; BalanceHora tests each one before writing to it.
    zd.cargaInterna = entradas.cargaInterna;
    zd.puentes = entradas.puentesTermicos;
    zd.ventilacion = entradas.ventilacion;
  }
  d.ventiladores = TFunBas::DatosPotenciaVentilacionDe(*ctx.edificio);
}

// One zone's heat flows and balance of an hour; returns the two per-m2 results and leaves
// the zone series of the pass written (W).
struct HoraZona {
  SalidaBalance s;
  EntradaBalance e;
};

// Both passes call this, in rising hour order, because hour h starts from the temperatures already
// stored in TSL. It needs the month's shading to be set first. In the result, a heating demand is
// negative and a cooling demand positive, both in W.
HoraZona BalanceHora(ContextoCalculo& ctx, const Series& se, ZonaDemanda& zd, std::size_t z, int h, int mes,
                     bool verano, bool vivienda, const DatosGenerales& dg) {
  EstadoDemanda& d = ctx.demanda;
  Recinto& rz = *zd.zona;
  const auto i = static_cast<std::size_t>(h);
  const engine::ColumnasZona& cv = *ctx.columnas.zonas[z];
  HoraZona out;
  EntradaBalance& e = out.e;
  // Uses the zone temperature of the previous hour, since this hour's is not solved until
  // BalanceZonaHora. Hour 1 therefore reads TSL[0].
  zd.opacosHora = CalculaOpacosHora(zd.opacos, h, mes, rz.TSL[i - 1], d.datosOpacos);
  zd.solarHora = CalculaHuecosHora(zd.huecos, h, verano, vivienda, d.sol);
  e.hora = h;
  e.horaDia = HoraDelDia(h);
  e.verano = verano;
  e.exterior = se.tse[i];
  e.opacos = zd.opacosHora;
  e.huecosSolar = zd.solarHora;
  // The three gains are per m2 of floor, so the zone's habitable area turns their sum into W: 5 +
  // 3 + 2 W/m2 over 100 m2 gives 1000 W.
  e.internas = rz.Suelo_habitable_m2 * (se.ocupS[i] + se.ilu[i] + se.eq[i]);
  e.regimen = TFunBas::PotenciaVentilacion(d.ventiladores, se.nrr[i], se.tse[i], true);
  e.ventilacion = ConductanciaVentilacion(cv.conductanciaVentilacion[i], cv.conductanciaInfiltracion[i],
                                          cv.eficienciaRecuperador[i]);
  e.capacidadAire = cv.capacidadAire[i];
  e.consignaCalor = se.tcr[i];
  e.consignaFrio = se.trr[i];
  const std::string& accion = dg.AccionMes[static_cast<std::size_t>(mes)];
  e.permiteCalor = PermiteCalor(accion);
  e.permiteFrio = PermiteFrio(accion);
  out.s = BalanceZonaHora(zd.coeficientes, e, rz.TSL.data());
  const SalidaBalance& s = out.s;
  // Stored at once, since the next hour's opaque elements and balance read it back from the
  // series.
  rz.TSL[i] = s.temperatura;
  const float eta = cv.eficienciaRecuperador[i];
  // The efficiency is a percentage, hence the 0.01. With 50 %, 100 W/K, 20 degrees inside and 5
  // outside, the recovered heat is 50 * 100 * 0.01 * 15 = 750 W.
  rz.QIR[i] = eta != 0.0f ? eta * cv.conductanciaVentilacion[i] * 0.01f * (s.temperatura - e.exterior) : 0.0f;
  if (zd.cargaInterna) zd.cargaInterna->SerieHoraria[i] = e.internas;
  if (zd.puentes) zd.puentes->SerieHoraria[i] = s.puentes;
  if (zd.ventilacion) zd.ventilacion->SerieHoraria[i] = s.ventilacion;
  // Outside minus inside, so conduction through the glazing is positive when it heats the zone. It
  // has to wait for the balance because it needs the temperature just solved.
  const float dt = e.exterior - s.temperatura;
  for (const ConduccionHueco& c : zd.conduccion) c.valor[i] += (verano ? c.verano : c.invierno)[e.horaDia] * dt;
  return out;
}

float AreaTotal(const InstantaneaEdificio& r) {
  float a = 0.0f;
  for (const Recinto* z : r.zonas) a += z->Suelo_habitable_m2;
  return a;
}

// What the two hourly passes and the booking of one run share, bound once.
struct Corrida {
  // Members are initialised in the order they are declared here, and several depend on earlier
  // ones: se reads c, nz reads d, and area0 reads z0. Keep that in mind when moving a member.
  ContextoCalculo& ctx;
  const calculo& c;
  EstadoDemanda& d;
  BaseCalculo& bc;
  const DatosGenerales& dg;
  Recinto& z0;
  const Series se;
  bool vivienda, equiposDefecto, sinDefecto;
  float areaTotal, area0, areaACS;
  std::size_t nz;
  // The groups' own shading, bound once.
  preproceso::SombraGrupo sombraGrupo;
  // The month whose shading is set. The systems pass starts from the demand pass's last
  // month, so January is shaded again.
  int mesAnterior = 0;

  // Must be built after Vincula, since nz takes the size of d.zonas, which Vincula sets. The
  // context must hold at least one zone, because z0 is bound to the first.
  Corrida(ContextoCalculo& x, const calculo& calc)
      : ctx(x),
        c(calc),
        d(x.demanda),
        bc(x.base),
        dg(x.registros.datosGenerales),
        z0(*x.registros.zonas[0]),
        se{c.m_TSE,     c.m_THE,     c.m_WE,    c.m_NRR,  c.m_TCR,  c.m_TRR,
           c.m_QOCUPSh, c.m_QOCUPLh, c.m_QILUh, c.m_QEQh, c.m_CCACh},
        vivienda(dg.EsResidencial()),
        equiposDefecto(dg.ConEquiposDefecto()),
        sinDefecto(dg.SinEquiposDefecto()),
        areaTotal(AreaTotal(x.registros)),
        area0(z0.Suelo_habitable_m2),
        areaACS(AreaACS(*x.edificio)),
        nz(d.zonas.size()),
        sombraGrupo(preproceso::SombraGrupoDe(x)) {}

  // The monthly shading of windows, then of walls, at the first hour of every month.
  void Sombrea(int mes) {
    // Hours arrive in order, so each pass shades twelve times. Windows and walls are both done
    // before any zone of that month is balanced.
    if (mes != mesAnterior) {
      preproceso::SombrasMensualesHuecos(ctx, mes, sombraGrupo);
      preproceso::SombrasMensualesMuros(ctx, mes);
    }
    mesAnterior = mes;
  }
};

// The demand pass: the zones' heating and cooling demand of every hour, and of the year
// per m2 in month 0.
void PasoDemanda(Corrida& cr) {
  float anualCalor = 0.0f, anualFrio = 0.0f;
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto i = static_cast<std::size_t>(h);
    const int mes = TFunBas::MesDeHora(static_cast<float>(h));
    cr.Sombrea(mes);
    const bool verano = EsVerano(mes);
    for (std::size_t z = 0; z < cr.nz; ++z) {
      ZonaDemanda& zd = cr.d.zonas[z];
      const HoraZona hz = BalanceHora(cr.ctx, cr.se, zd, z, h, mes, verano, cr.vivienda, cr.dg);
      Recinto& rz = *zd.zona;
      // The balance returns one demand and a mode, so an hour counts as heating or cooling but not
      // both; in any other mode the two are zero.
      const float calor = hz.s.modo == Modo::Calefaccion ? hz.s.demanda : 0.0f;
      const float frio = hz.s.modo == Modo::Refrigeracion ? hz.s.demanda : 0.0f;
      // W over one hour become kWh, and the heating sign is kept. The yearly sum subtracts it
      // instead: -2000 W in a 100 m2 building adds +0.02 kWh/m2 to anualCalor.
      rz.DCAL[i] = calor * 0.001f;
      rz.DREF[i] = frio * 0.001f;
      // Area-weighted over the zones: the year is the building's demand per m2.
      anualCalor -= 0.001f * calor / cr.areaTotal;
      anualFrio += 0.001f * frio / cr.areaTotal;
    }
  }
  // Element 0 holds the year. The systems pass adds its demand to elements 1 to 12, so it does not
  // disturb these two values.
  cr.bc.Mes(M::DemandaCalefaccion)[0] = anualCalor;
  cr.bc.Mes(M::DemandaRefrigeracion)[0] = anualFrio;
}

// The systems pass: the hot-water load, the zones' loads again, served by the
// installations and the default systems; the humidity, fans, panels and pumps of every
// hour, booked by month, and the hourly table filled as the hours close. Returns the
// year's hot-water load.
float PasoSistemas(Corrida& cr, const std::filesystem::path& rutaTabla) {
  ContextoCalculo& ctx = cr.ctx;
  const calculo& c = cr.c;
  EstadoDemanda& d = cr.d;
  BaseCalculo& bc = cr.bc;
  const InstantaneaEdificio& r = ctx.registros;
  const DatosGenerales& dg = cr.dg;
  const Series& se = cr.se;
  Recinto& z0 = cr.z0;
  const float areaTotal = cr.areaTotal, area0 = cr.area0;
  // Rebuilt on every run, because the list would otherwise grow by one copy of the building's
  // systems each time.
  d.servicios.clear();
  const std::vector<AreasServicio> areas = AreasServidas(*ctx.edificio, area0);
  for (int k = 0; k < ctx.edificio->NumSistemasResidenciales(); ++k) {
    SistemaResidencial& s = *ctx.edificio->GetSistemaResidencial(k);
    ServicioReparto sr;
    sr.tipo = s.GetTipo();
    sr.areas = areas[static_cast<std::size_t>(k)];
    // These are pointers to installations that the building's systems hand out, so the building
    // must not drop them while d.servicios is in use.
    for (int n = 0; n < s.NumInstalaciones(); ++n) sr.instalaciones.push_back(s.GetInstalacion(n));
    d.servicios.push_back(std::move(sr));
  }
  d.reparto.area = area0;
  d.reparto.sinRefrigeracion =
      SinRefrigeracion(r.localizacion.zona_temperatura, dg.Tipologia_edificio, dg.Tiposimulacion);
  d.reparto.equiposDefecto = cr.equiposDefecto;
  d.reparto.rendimientoACS = bc.RendimientoDefectoACS;
  d.reparto.rendimientoCalefaccion = bc.RendimientoDefectoCalefaccion;
  d.reparto.rendimientoRefrigeracion = bc.RendimientoDefectoRefrigeracion;
  // Stands in when no installation models are set, so the hourly code can call through one
  // reference without testing for null. It has to live as long as the loop, which is why it is a
  // local of this function.
  SinInstalaciones ninguna;
  InstalacionHora& instalaciones = d.instalaciones ? *d.instalaciones : ninguna;
  const float presion = TFunBas::PresionAtmosfericaLocalidad(*ctx.edificio);
  const float renovaciones = r.ventilacion.nrenovventilacion;
  const bool ventanasAbiertas = dg.ManejoVentanas2 == "Abiertas";
  const contabilidad::InstalacionFV fv = contabilidad::InstalacionDe(dg, bc);
  const contabilidad::ClimaFV climaFV{&c.m_CENITS, &c.m_AZIMUTS, &c.m_IDIRECTA, &c.m_IDIFUSA, &c.m_TSE};
  float acsAnual = 0.0f;
  // Only the cooling hours of installations whose models read it need the wet bulb.
  const bool humedaInteriorUsada = d.instalaciones && d.instalaciones->UsaHumedaInterior();
  // The table's file is filled as the hours close.
  if (d.escribeTablaHoraria) d.tabla.EscribeDurante(rutaTabla);
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto i = static_cast<std::size_t>(h);
    const int mes = TFunBas::MesDeHora(static_cast<float>(h));
    const auto m = static_cast<std::size_t>(mes);
    const bool verano = EsVerano(mes);
    const float q = CargaACSHora(se.perfilACS[i], dg.ConsumoAgua_litros_dia, r.aguaRed[mes]);
    // Each zone receives the full load of the building, not a share. Adding up DACS over the zones
    // would count it several times, so acsAnual takes q once.
    for (ZonaDemanda& zd : d.zonas) {
      zd.zona->DACS[i] = q;
      zd.zona->CargaACS[i] = q;
    }
    acsAnual += q;  // the building's hot water, once
    cr.Sombrea(mes);
    HoraZona hz0;
    for (std::size_t z = 0; z < cr.nz; ++z) {
      ZonaDemanda& zd = d.zonas[z];
      const HoraZona hz = BalanceHora(ctx, se, zd, z, h, mes, verano, cr.vivienda, dg);
      // Zone 0's inputs are kept because the unserved-load step below solves that zone again with
      // them.
      if (z == 0) hz0 = hz;
      Recinto& rz = *zd.zona;
      // The loads come from this pass's balance, while the monthly demand below is booked from the
      // DCAL and DREF of the demand pass. The two can differ, since this pass may overwrite zone
      // 0's temperature after an hour with unserved load.
      rz.CargaCalefaccion[i] = (hz.s.modo == Modo::Calefaccion ? hz.s.demanda : 0.0f) * 0.001f;
      rz.CargaRefrigeracion[i] = (hz.s.modo == Modo::Refrigeracion ? hz.s.demanda : 0.0f) * 0.001f;
      // DCAL is negative, so the monthly heating figures build up below zero, whereas the yearly
      // one in element 0 is positive.
      bc.Mes(M::DemandaCalefaccion)[m] += rz.DCAL[i] / areaTotal;
      bc.Mes(M::DemandaRefrigeracion)[m] += rz.DREF[i] / areaTotal;
    }
    bc.Mes(M::DemandaACS)[m] += q / areaTotal;

    // The zone air's wet bulb is for the installation models only (an iteration, so not
    // worked out without them).
    const float humedaInterior = h == 1 || !humedaInteriorUsada || !(z0.CargaRefrigeracion[i] > 0.0f)
                                     ? 15.0f
                                     : TFunBas::TemperaturaHumeda(z0.TSL[i - 1], z0.WL[i - 1], presion);
    // The sign of the load picks the setpoint: below zero in CargaCalefaccion means heating, above
    // zero in CargaRefrigeracion means cooling, and 0 means neither is needed. Both loads must
    // already be this hour's.
    const float consigna = z0.CargaCalefaccion[i] < 0.0f     ? se.tcr[i]
                           : z0.CargaRefrigeracion[i] > 0.0f ? se.trr[i]
                                                             : 0.0f;
    if (h == 1)
      for (ServicioReparto& s : d.servicios)
        for (Instalaciones* inst : s.instalaciones) {
          for (auto& t : inst->TotalesAnuales) t.fill(0.0f);
          inst->TotalesGlobales.fill(0.0f);
          inst->AmbienteAnual.fill(0.0f);
        }
    // A negative progreso means there is nothing to report at this hour; otherwise it is a
    // percentage, passed on as a fraction.
    if (const PasoProgreso p = ProgresoHora(h); p.progreso >= 0) ctx.resultado->Progreso(p.progreso / 100.0f);
    HoraInstalacion hi;
    hi.humedaExterior = se.the[i];
    hi.humedaInterior = humedaInterior;
    hi.consigna = consigna;
    hi.secaExterior = se.tse[i];
    hi.hora = h;
    hi.areaACS = cr.areaACS;
    // The installations serve the loads of zone 0 alone, in kWh for the hour, together with the
    // hot water.
    const SalidaReparto sr = RepartoSistemasHora(d.servicios, d.reparto, z0.CargaACS[i], z0.CargaCalefaccion[i],
                                                 z0.CargaRefrigeracion[i], hi, instalaciones);
    AnotaReparto(sr, d.reparto, mes, bc);
    z0.DACSD[i] = sr.calorDefecto.acs;
    z0.DCALD[i] = sr.calorDefecto.calefaccion;
    z0.DREFD[i] = sr.calorDefecto.refrigeracion;

    const bool ocupada = c.m_QOCUPSh[i] > 0.0f;
    if (cr.sinDefecto) {
      z0.DIFT[i] = 0.0f;
      const float u = CargaNoAtendidaW(bc.OtrosResultados[R::CargaNoAtendidaCalefaccion],
                                       bc.OtrosResultados[R::CargaNoAtendidaRefrigeracion]);
      // With nothing unserved, the temperature from the balance stands and DIFT stays at 0.
      if (u != 0.0f) {
        // The temperature the zone reaches with the heat actually delivered; the glazing
        // counts once, through its conductance.
        EntradaBalance e = hz0.e;
        e.opacos = d.zonas[0].opacosHora;
        e.huecosSolar = d.zonas[0].solarHora;
        // Works out the heat delivered, in W, positive into the zone. For a heating load of -3 kWh
        // with u = -1000, it is -1000 + 3000 = 2000 W; for a cooling load of 3 with u = 1000, it
        // is 1000 - 3000 = -2000 W.
        e.sistemas = u < 0.0f ? u - 1000.0f * z0.CargaCalefaccion[i] : u - 1000.0f * z0.CargaRefrigeracion[i];
        // Replaces the setpoint-based temperature, so the following hours start from the one
        // really reached and the shortfall carries over into their loads.
        z0.TSL[i] = TemperaturaLibre(d.zonas[0].coeficientes, e, z0.TSL.data());
        z0.DIFT[i] =
            DesviacionConsigna(z0.TSL[i], se.tcr[i], se.trr[i], hz0.e.permiteCalor, hz0.e.permiteFrio, ocupada);
      }
    }
    // The building is occupied whoever meets its loads: default equipment changes no count.
    if (ocupada) z0.HorasOcupacion += 1.0f;

    EntradaHumedad eh;
    eh.hora = h;
    eh.volumen = z0.Volumen_total_m3;
    eh.superficie = area0;
    // Read after the correction above, so the humidity balance sees the final temperature of the
    // hour.
    eh.temperatura = z0.TSL[i];
    // WL is a chain like TSL: each hour needs the one before, and hour 1 starts from WL[0].
    eh.anterior = z0.WL[i - 1];
    eh.exterior = se.we[i];
    eh.exteriorHora1 = se.we[1];
    eh.latente = se.ocupL[i];
    eh.latenteHora1 = se.ocupL[1];
    eh.renovaciones = RenovacionesHumedad(se.nrr[i], ventanasAbiertas, renovaciones);
    eh.presion = presion;
    z0.WL[i] = BalanceHumedadHora(eh);

    // The same function as in BalanceHora but with the last argument false. That call feeds the
    // heat balance; this one is booked as electricity, so the two results must not be swapped.
    const float p = TFunBas::PotenciaVentilacion(d.ventiladores, se.nrr[i], se.tse[i], false);
    bc.Mes(M::ElecVentilacion)[m] += 0.001f * p;
    z0.CV[i] = p;
    // The hour's production stays in zone 0 for the hourly viewer.
    const float fotovoltaica = contabilidad::ProduccionFotovoltaicaHora(fv, climaFV, h);
    // The series is checked for length first; if it is shorter than the year, the production is
    // still booked by month.
    if (i < z0.ASF.size()) z0.ASF[i] = fotovoltaica;
    bc.Mes(M::ProduccionFV)[m] += fotovoltaica;
    const auto& ri = z0.ResultadosInstalaciones;
    bc.Mes(M::ElecBombasACS)[m] += 0.001f * ri[ResultadoInstalacionHora::ConsumoBombasACS][i];
    bc.Mes(M::ElecBombasCalefaccion)[m] += 0.001f * ri[ResultadoInstalacionHora::ConsumoBombasCalefaccion][i];
    bc.Mes(M::ElecBombasRefrigeracion)[m] += 0.001f * ri[ResultadoInstalacionHora::ConsumoBombasRefrigeracion][i];
    // Both limits are strict, so a deviation of exactly 1 degree counts in neither total.
    if (z0.DIFT[i] < -1.0f) bc.OtrosResultados[R::HorasBajoConsigna] += 1.0f;
    if (z0.DIFT[i] > 1.0f) bc.OtrosResultados[R::HorasSobreConsigna] += 1.0f;
    // The hour's results are all in: its element of the table is made while the pass
    // runs, so the end of the run only writes it.
    if (d.escribeTablaHoraria) d.tabla.CierraHora(h);
  }

  if (d.escribeTablaHoraria) {
    std::string error;
    // A failed write does not stop the run or change its results. It becomes a warning, unless
    // AvisoTablaNoEscrita returns an empty text for that error.
    if (!d.tabla.Escribe(rutaTabla, &error))
      if (const std::string aviso = tabla_horaria::AvisoTablaNoEscrita(error); !aviso.empty())
        ctx.resultado->Avisa("AVISO", aviso);
  }
  // In kWh for the whole building; Contabiliza divides it by the floor area.
  return acsAnual;
}

// The booking: the yearly results of the monthly ones.
void Contabiliza(Corrida& cr, float acsAnual) {
  EstadoDemanda& d = cr.d;
  BaseCalculo& bc = cr.bc;
  const calculo& c = cr.c;
  const InstantaneaEdificio& r = cr.ctx.registros;
  const float areaTotal = cr.areaTotal, area0 = cr.area0;
  bc.OtrosResultados[R::DemandaACSAnual] = acsAnual / areaTotal;
  // A tertiary building's lighting is electricity of the same meter the panels feed: by
  // month, as its certificate counts it, so the production is shared with it too.
  if (!cr.vivienda) {
    // Gathers kWh per m2 by month, then scales by zone 0's area. 10 W/m2 during 200 hours of a
    // month give 2 kWh/m2, or 1000 kWh over 500 m2.
    BaseCalculo::Mensual luz{};
    for (int h = 1; h <= kHorasAno; ++h)
      luz[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)))] += c.m_QILUhT[h] * 0.001f;
    for (std::size_t m = 1; m <= 12; ++m) bc.Mes(M::ElecIluminacion)[m] = luz[m] * area0;
  }

  AjustesResultados ar;
  ar.area = area0;
  ar.equiposDefecto = cr.equiposDefecto;
  ar.defectoEnFrio = !cr.sinDefecto;
  ar.ratioSolar = contabilidad::RatioSolarZona(bc, cr.z0);
  ar.sinRefrigeracion = d.reparto.sinRefrigeracion;
  // The copy must be taken after the lighting is booked and before CalculaResultadosAnuales works
  // on bc. The two functions that recompute results start from it and repeat just that last step.
  if (d.guardaPrevioAnual) {
    d.previoAnual = bc;
    d.ajustesAnuales = ar;
  }
  CalculaResultadosAnuales(bc, ar, ConversionEnergia(bc, r.localizacion.Provincia));
}

}  // namespace

// Reads the reduction measures from base and leaves its results in the context, the height in
// preproceso and the lengths in registros.construccion. Vincula reads that same construction
// record, so call this before CalculaEdificio.
void LongitudesPuentesContexto(ContextoCalculo& ctx) {
  const float fw = ctx.base.ParametrosMedida[ParametroBC::ReduccionMuros];
  const float fh = ctx.base.ParametrosMedida[ParametroBC::ReduccionHuecos];
  const LongitudesPuentes l = EstimaLongitudesPuentes(*ctx.edificio, fw, fh);
  ctx.preproceso.AlturaEdificio = l.altura;
  CopiaLongitudesPuentes(l, ctx.registros.construccion);
}

void AreasOrientacionContexto(ContextoCalculo& ctx) {
  GuardaAreasOrientacion(SumaAreasPorOrientacion(*ctx.edificio, ctx.registros.construccion), ctx.base);
}

// An empty string means the measures are valid; otherwise the text is the reason shown to the
// user.
std::string CompruebaDemanda(const ContextoCalculo& ctx) { return MedidasNoValidas(ctx.base); }

bool CalculaEdificio(ContextoCalculo& ctx, const calculo& c, const std::filesystem::path& rutaTabla) {
  // Checked before anything is cleared, so a refused run leaves the earlier results and the saved
  // copy as they were.
  if (const std::string motivo = CompruebaDemanda(ctx); !motivo.empty()) {
    ctx.resultado->Avisa("AVISO", motivo + " Los cálculos no se realizan.");
    ctx.resultado->abortado = true;
    return false;
  }
  Reinicia(ctx.base, *ctx.registros.zonas[0]);
  Vincula(ctx, c);
  // Drops the previous run's copy. If this run does not save one, the recomputing functions return
  // false instead of mixing in figures from another run.
  ctx.demanda.previoAnual.reset();

  Corrida cr(ctx, c);
  PasoDemanda(cr);
  const float acsAnual = PasoSistemas(cr, rutaTabla);
  Contabiliza(cr, acsAnual);
  return true;
}

bool ResultadosConFotovoltaica(ContextoCalculo& ctx, const calculo& c, float extraFV) {
  EstadoDemanda& d = ctx.demanda;
  // Without a saved copy there is nothing to start from, and the context is left unchanged.
  if (!d.previoAnual) return false;
  BaseCalculo& bc = ctx.base;
  // Starts again from the saved copy each time, so successive calls with different extraFV values
  // do not accumulate.
  bc = *d.previoAnual;
  // Has to be set before InstalacionDe, which receives bc to describe the panels.
  bc.ParametrosMedida[ParametroBC::PotenciaFotovoltaicaExtra] = extraFV;
  // Hour by hour in the systems pass's order, from the zero the run starts from.
  const contabilidad::InstalacionFV fv = contabilidad::InstalacionDe(ctx.registros.datosGenerales, bc);
  const contabilidad::ClimaFV climaFV{&c.m_CENITS, &c.m_AZIMUTS, &c.m_IDIRECTA, &c.m_IDIFUSA, &c.m_TSE};
  BaseCalculo::Mensual& produccion = bc.Mes(M::ProduccionFV);
  // The saved copy already holds the run's own production, which the loop below would otherwise
  // add to.
  produccion.fill(0.0f);
  for (int h = 1; h <= kHorasAno; ++h)
    produccion[static_cast<std::size_t>(TFunBas::MesDeHora(static_cast<float>(h)))] +=
        contabilidad::ProduccionFotovoltaicaHora(fv, climaFV, h);
  CalculaResultadosAnuales(bc, d.ajustesAnuales, ConversionEnergia(bc, ctx.registros.localizacion.Provincia));
  return true;
}

bool ResultadosConMedidas(ContextoCalculo& ctx, const BaseCalculo& medidas) {
  EstadoDemanda& d = ctx.demanda;
  // Both conditions are tested before base is touched, so a false return leaves the current
  // results in place.
  if (!d.previoAnual || !MedidasNoValidas(medidas).empty()) return false;
  BaseCalculo& bc = ctx.base;
  // medidas must not be ctx.base itself: this assignment would overwrite its values before they
  // are read below.
  bc = *d.previoAnual;
  // Just option, fuel and efficiency of the three services are taken over. Any other difference in
  // medidas is ignored, since a measure that alters the demand needs the hourly passes again.
  bc.OpcionCalefaccion = medidas.OpcionCalefaccion;
  bc.CombustibleCalefaccion = medidas.CombustibleCalefaccion;
  bc.RendimientoCalefaccion = medidas.RendimientoCalefaccion;
  bc.OpcionRefrigeracion = medidas.OpcionRefrigeracion;
  bc.CombustibleRefrigeracion = medidas.CombustibleRefrigeracion;
  bc.RendimientoRefrigeracion = medidas.RendimientoRefrigeracion;
  bc.OpcionACS = medidas.OpcionACS;
  bc.CombustibleACS = medidas.CombustibleACS;
  bc.RendimientoACS = medidas.RendimientoACS;
  CalculaResultadosAnuales(bc, d.ajustesAnuales, ConversionEnergia(bc, ctx.registros.localizacion.Provincia));
  return true;
}

}  // namespace engine::demanda
