/*
 * Serves the load of one hour with one generator and books the fans and pumps that go with it.
 * ModeloDe picks a row of kModelos, and that row steers the rest: how capacity is found, whether
 * ambient energy counts, and which auxiliaries run. Genera turns the loads into heat delivered,
 * load left over and consumption, where load A is hot water and load B is the heating or cooling.
 * Auxiliares has to follow Genera, since it reads the delivered heat and load ratio from its
 * PasoGenerador, and it adds to the hourly and monthly totals.
 */
#include "engine/instalaciones/Generador.h"

#include <array>
#include <limits>

#include "engine/equipos/Bombas.h"
#include "engine/equipos/Curvas.h"
#include "engine/equipos/GeneradorACS.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Psicrometria.h"

namespace engine::instalaciones {

namespace {

using C = Config;
using K = Capacidad;
using A = Ambiente;
using V = Ventilador;
using G = BombaGen;
using D = BombaDist;
using F = Fraccion;
using L = Lado;

// clang-format off
constexpr std::array<ModeloGenerador, 31> kModelos{{
    // Hot water alone (the heater and the dedicated heat pump of the hot-water service).
    {L::ACS, C::Calentador,       K::Caldera1,       A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::ACS, C::BCDedicada,       K::SCOP,           A::Siempre,  V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    // Hot water and heating from one capacity, hot water first.
    {L::ACC, C::CalderaMixta,     K::Caldera1,       A::Nunca,    V::Emisor,   G::Ninguna,    D::Siempre,  F::Fcp,     false, false},
    {L::ACC, C::Caldera,          K::Caldera1,       A::Nunca,    V::Emisor,   G::Compartida, D::Siempre,  F::Servida, false, false},
    {L::ACC, C::RendAgua,         K::Ilimitada,      A::SobreUno, V::Emisor,   G::Ninguna,    D::Siempre,  F::Uno,     false, false},
    {L::ACC, C::BC,               K::BCACS,          A::Siempre,  V::Emisor,   G::Compartida, D::Siempre,  F::Servida, true,  false},
    {L::ACC, C::BCCaldera,        K::BCACS,          A::Siempre,  V::Emisor,   G::Compartida, D::Siempre,  F::Servida, true,  false},
    // Heating.
    {L::CAL, C::Radiadores,       K::Radiador,       A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::CAL, C::RendAgua,         K::Ilimitada,      A::SobreUno, V::Emisor,   G::Propia,     D::Colector, F::Uno,     false, false},
    {L::CAL, C::RendRefrigerante, K::Ilimitada,      A::SobreUno, V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::CAL, C::RendEstacional,   K::Ilimitada,      A::SobreUno, V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::CAL, C::Caldera,          K::Caldera1,       A::Nunca,    V::Emisor,   G::Propia,     D::Colector, F::Fcp,     false, false},
    {L::CAL, C::BC,               K::BCCalorDefecto, A::Siempre,  V::Emisor,   G::Propia,     D::Colector, F::Fcp,     true,  true},
    {L::CAL, C::BCCaldera,        K::BCCalorDefecto, A::Siempre,  V::Emisor,   G::Propia,     D::Colector, F::Fcp,     true,  true},
    {L::CAL, C::Ventana,          K::DXCalor,        A::Siempre,  V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::CAL, C::Split,            K::DXCalor,        A::Siempre,  V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     true,  false},
    {L::CAL, C::Conductos,        K::DXCalor,        A::Siempre,  V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     true,  false},
    {L::CAL, C::VRV,              K::DXCalor,        A::Siempre,  V::Interior, G::Ninguna,    D::Ninguna,  F::Uno,     true,  false},
    {L::CAL, C::MultiSplit,       K::DXCalor,        A::Siempre,  V::Interior, G::Ninguna,    D::Ninguna,  F::Uno,     true,  false},
    // Cooling (sensible load; the total cold besides).
    {L::REF, C::Ventana,          K::DXFrio,         A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, true},
    {L::REF, C::Split,            K::DXFrio,         A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     true,  true},
    {L::REF, C::Conductos,        K::DXFrio,         A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     true,  true},
    {L::REF, C::VRV,              K::DXFrio,         A::Nunca,    V::Interior, G::Ninguna,    D::Ninguna,  F::Uno,     true,  true},
    {L::REF, C::MultiSplit,       K::DXFrio,         A::Nunca,    V::Interior, G::Ninguna,    D::Ninguna,  F::Uno,     true,  true},
    {L::REF, C::BC,               K::BCFrio,         A::Nunca,    V::Emisor,   G::Propia,     D::Colector, F::Fcp,     true,  true},
    {L::REF, C::RendAgua,         K::Ilimitada,      A::Nunca,    V::Emisor,   G::Propia,     D::Colector, F::Uno,     false, false},
    {L::REF, C::RendRefrigerante, K::Ilimitada,      A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    // The boiler of the hybrid, alone or in its second pass.
    {L::ACC, C::Otra,             K::Caldera2,       A::Nunca,    V::Emisor,   G::Ninguna,    D::Siempre,  F::Servida, false, false},
    {L::CAL, C::Otra,             K::Caldera2,       A::Nunca,    V::Emisor,   G::Ninguna,    D::Colector, F::Fcp,     false, false},
    {L::ACS, C::Otra,             K::Caldera2,       A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
    {L::REF, C::Otra,             K::Ilimitada,      A::Nunca,    V::Ninguno,  G::Ninguna,    D::Ninguna,  F::Uno,     false, false},
}};
// clang-format on

constexpr float kInfinito = std::numeric_limits<float>::infinity();

// Units per dwelling served, for example 3 units over a divisor of 12 give 0.25.
// PreparaInstalacion keeps the divisor at 1 or more.
float Escala(const InstalacionPreparada& p) { return static_cast<float>(p.inst->NEquipos) / p.divisor; }

}  // namespace

// Returns the first row that matches both keys, as a pointer into the constant table that stays
// valid for the whole run, or null. Config::Otra is a real key here: it reaches the rows at the
// end of the table.
const ModeloGenerador* ModeloDe(Lado lado, Config config) {
  for (const ModeloGenerador& m : kModelos)
    if (m.lado == lado && m.config == config) return &m;
  return nullptr;
}

// Share of the total cold that is sensible, from the zone air and the mean water temperature. Hour
// 1 has no earlier hour to take humidity from, so it uses 0.7; hour 2 pairs TSL[2] with WL[1].
float FactorSensible(const Recinto& zona, int hora, float presion, float tAgua) {
  if (hora <= 1) return 0.7f;
  const auto h = static_cast<std::size_t>(hora);
  // The zone air's humidity of this hour is balanced after the installations run.
  const float t = zona.TSL[h];
  const float hr = TFunBas::HumedadRelativa(t, zona.WL[h - 1], presion);
  return TFunBas::FactorEntalpias(t, hr, presion, tAgua);
}

// Works in three steps: capacity of the hour, split of the loads against it, then consumption from
// either a full-load electric input or an efficiency, as `potencia` says. The early returns hand
// both loads back in noA and noB, so a caller can pass what is left to another generator. A
// tCaldera of 0 means that no boiler temperature is given.
PasoGenerador Genera(const ModeloGenerador& m, const InstalacionPreparada& p, const CondicionesHora& c,
                     const Recinto& zona, float presion, float cargaA, float cargaB, float tCaldera) {
  const CamposInstalacion& i = *p.inst;
  PasoGenerador g;
  const float n = Escala(p);
  // Fraction lost in the refrigerant line: 20 m at 0.5 % per metre give 0.1. Direct-expansion rows
  // with `linea` set pay it regardless, heat pumps only when they are of the split kind.
  const float linea = i.Distanciaext_int * i.Perdida_m_tub_ext_int * 0.01f;
  const bool conLinea = m.linea && (m.capacidad == K::DXFrio || m.capacidad == K::DXCalor || p.partida);
  const float total = cargaA + cargaB;
  // Capacity of the hour and what the efficiency or electric input needs.
  bool potencia = false;  // consumption from the electric input (else from an efficiency)
  float potACS = 0;       // the hot water's capacity where a hotter heating supply lowers the hour's
  float potElecPlena = 0, factorSensible = 1, factorTotal = 0;
  switch (m.capacidad) {
    case K::Ilimitada:
    // Dividing by infinity makes fcp 0, so the load always fits and nothing is left over.
    case K::SCOP: g.potGen = kInfinito; break;
    case K::Caldera1: g.potGen = n * i.QcalorCaldera1; break;
    case K::Caldera2: g.potGen = n * i.QcalorCaldera2; break;
    case K::Radiador: g.potGen = n * i.RadiadorElectrico; break;
    case K::BCACS: {
      const float acsAlta = TFunBas::CargaDeposito(i);
      // The supply temperature depends on which loads are present. If it differs from acsAlta
      // while there is hot water to make, potACS records the capacity at the tank's own
      // temperature for the split below.
      g.tImpulsion = TFunBas::ImpulsionBombaCalor(i, cargaA > 0.0f, cargaB > 0.0f);
      g.potGen = equipos::CapacidadBombaCalorACS(i, n, g.tImpulsion, c.tHumedaExt, conLinea);
      // The hot water's own capacity, at the supply temperature its tank was charged at.
      if (cargaA > 0.0f && g.tImpulsion != acsAlta)
        potACS = equipos::CapacidadBombaCalorACS(i, n, acsAlta, c.tHumedaExt, conLinea);
      potencia = true;
      potElecPlena = equipos::CurvaConsumoBCACSEquipo(g.tImpulsion, c.tHumedaExt, i) * n * i.WeCalor1;
      break;
    }
    case K::BCCalorDefecto:
      g.tImpulsion = i.TimpCalor;
      g.potGen = n * i.QcalorBC1 * equipos::CurvaCapacidadBCCalefaccionDefecto(g.tImpulsion, c.tSecaExt);
      if (conLinea) g.potGen -= linea * n * i.QcalorBC1;
      break;
    case K::BCFrio:
      g.tImpulsion = i.TimpFrio;
      // Uses the mean water temperature, supply plus half the rise: 7 with a DTGEN1 of 5 gives
      // 9.5. The factor brings the total capacity down to sensible, which is what the load is
      // measured in.
      factorSensible = FactorSensible(zona, c.hora, presion, i.TimpFrio + 0.5f * i.DTGEN1);
      g.potGen =
          equipos::CurvaCapacidadBCRefrigeracionEquipo(g.tImpulsion, c.tSecaExt, i) * n * i.QFrioTot1 * factorSensible;
      if (conLinea) g.potGen -= linea * n * i.QFrioTot1;
      break;
    case K::DXFrio: {
      const float nominal = p.config == Config::VRV ? 0.7f * n * i.QFrioTot1 : n * i.QFrioSen1;
      const float f = p.sensibleDefecto ? equipos::CurvaCapacidadSensibleRefrigeracionEquipo(
                                              c.tHumedaInt, c.tConsigna, c.tSecaExt, i, TFunBas::NominalBateria{})
                                        : equipos::CurvaCapacidadSensibleRefrigeracionEquipo(
                                              c.tHumedaInt, c.tConsigna, c.tSecaExt, i, p.nominalSensible);
      g.potGen = f * nominal;
      if (conLinea) g.potGen -= linea * nominal;
      potencia = true;
      potElecPlena = equipos::CurvaConsumoRefrigeracionEquipo(c.tHumedaInt, c.tSecaExt, i) * n * i.WeFrio1;
      // Total cold at full load, kept apart from the sensible potGen; it is scaled by the part
      // load once that is known.
      factorTotal = equipos::CurvaCapacidadTotalRefrigeracionEquipo(c.tHumedaInt, c.tSecaExt, i) * n * i.QFrioTot1 *
                    (conLinea ? 1.0f - linea : 1.0f);
      break;
    }
    case K::DXCalor:
      g.potGen = equipos::CurvaCapacidadCalefaccionEquipo(c.tConsigna, c.tHumedaExt, i) * n * i.QcalorBC1;
      // Here the line takes its share of the hour's capacity: 8 with a line of 0.1 leaves 7.2.
      if (conLinea) g.potGen -= linea * g.potGen;
      potencia = true;
      potElecPlena = equipos::CurvaConsumoCalefaccionEquipo(c.tConsigna, c.tHumedaExt, i) * n * i.WeCalor1;
      break;
  }
  // Seasonal cooling has no capacity curve, but its efficiency applies to total cold, so the
  // sensible load still needs a factor to be converted.
  if (m.lado == L::REF && m.capacidad == K::Ilimitada)
    factorSensible =
        p.config == Config::RendAgua ? FactorSensible(zona, c.hora, presion, i.DTGEN1 * 0.5f + i.TimpFrio) : 0.7f;

  // No load: nothing runs. A capacity of the hour that is not positive serves nothing.
  g.noA = cargaA;
  g.noB = cargaB;
  if (!(total > 0.0f)) return g;
  // Line losses can push the capacity to zero or below in a harsh hour. Returning here also keeps
  // the division for fcp valid.
  if (!(g.potGen > 0.0f)) {
    g.sinRendimiento = true;
    return g;
  }
  // Hot water first, then the rest.
  g.fcp = total / g.potGen;
  // With capacity 10 and loads A 4 and B 9, fcp is 1.3: A gets its 4, B gets the other 6, and noB
  // is 3.
  if (g.fcp > 1.0f) {
    // With potGen 8, potACS 10 and a hot water load of 9, all 9 are delivered; without the higher
    // potACS it would stop at 8. Load B gets nothing in this branch and noB keeps its full value.
    if (cargaA / g.potGen > 1.0f) {
      // Hot water first at its own capacity: the heat its tank took, never taken back.
      g.calorA = potACS > g.potGen ? (cargaA < potACS ? cargaA : potACS) : g.potGen;
      g.noA = cargaA - g.calorA;
    } else {
      g.calorA = cargaA;
      g.calorB = g.potGen - cargaA;
      g.noA = 0.0f;
      g.noB = cargaB + cargaA - g.potGen;
    }
  } else {
    g.calorA = cargaA;
    g.calorB = cargaB;
    g.noA = g.noB = 0.0f;
  }
  // The part-load curves are read at 1 at most, while g.fcp keeps the uncapped ratio.
  const float x = g.fcp > 1.0f ? 1.0f : g.fcp;

  float rend = 0;  // efficiency on the heat delivered (cooling: on the total cold)
  float plf = 0;   // share of the full-load electric input (potencia)
  switch (m.capacidad) {
    case K::Ilimitada:
      if (m.lado == L::REF) {
        rend = i.RendFrioEst;
        // Reported per unit of sensible cold, unlike `rend`: an efficiency of 3 with a factor of
        // 0.7 shows as 2.1.
        g.rendGen = i.RendFrioEst * factorSensible;
      } else {
        rend = g.rendGen = i.RendCalorEst;
      }
      break;
    case K::SCOP: rend = g.rendGen = i.SCOP; break;
    case K::Caldera1:
    case K::Caldera2: {
      g.rendNominal = m.capacidad == K::Caldera1 ? i.RendCalor1 : i.RendCalor2;
      // Without a given temperature, the supply depends on whether there is heating to serve
      // besides the hot water.
      const float t = tCaldera != 0.0f ? tCaldera : TFunBas::ImpulsionCaldera(i, cargaB > 0.0f);
      const float parcial = g.rendNominal * equipos::CurvaCargaParcialCalderaEquipo(x, i);
      rend = g.rendGen = parcial * equipos::CurvaTemperaturaCalderaEquipo(t, i);
      break;
    }
    case K::Radiador: rend = g.rendGen = 1.0f; break;
    case K::BCCalorDefecto:
      // CompruebaInstalacion refuses a zero WeCalor1 for the heat pump configurations, which keeps
      // this division valid.
      g.rendNominal = i.QcalorBC1 / i.WeCalor1;
      rend = g.rendGen = g.rendNominal * equipos::CurvaConsumoBCCalefaccionDefecto(g.tImpulsion, c.tSecaExt) *
                         equipos::CurvaCargaParcialBCCalefaccionDefecto(x);
      break;
    case K::BCFrio:
      g.rendNominal = i.QFrioTot1 / i.WeFrio1;
      rend = g.rendGen = g.rendNominal * equipos::CurvaConsumoBCRefrigeracionEquipo(g.tImpulsion, c.tSecaExt, i) *
                         equipos::CurvaCargaParcialBCRefrigeracionEquipo(x, i);
      break;
    case K::BCACS: plf = equipos::CurvaCargaParcialBCACSEquipo(x, i); break;
    case K::DXFrio: plf = equipos::CurvaCargaParcialRefrigeracionEquipo(x, i); break;
    case K::DXCalor: plf = equipos::CurvaCargaParcialCalefaccionEquipo(x, i); break;
  }
  // An efficiency, a part-load factor or a full-load input that is not positive serves
  // nothing: the loads go back whole and nothing counts as delivered.
  if (potencia ? !(plf > 0.0f) || !(potElecPlena > 0.0f) : !(rend > 0.0f)) {
    // The split above has already filled these fields, so it has to be undone before returning.
    g.calorA = g.calorB = 0.0f;
    g.noA = cargaA;
    g.noB = cargaB;
    g.sinRendimiento = true;
    return g;
  }

  if (m.lado == L::REF) {
    // Sensible 7 with a factor of 0.7 means 10 of total cold, and an efficiency of 2.5 then
    // consumes 4. Direct-expansion units scale their full-load total by the part load instead.
    g.frioTotal = m.capacidad == K::DXFrio ? factorTotal * x : g.calorB / factorSensible;
    g.consumoB = potencia ? plf * potElecPlena : g.frioTotal / rend;
    return g;  // no ambient energy in cooling
  }
  if (potencia) {
    const float electrico = plf * potElecPlena;
    const float servido = g.calorA + g.calorB;
    // One electric input is shared in proportion to the heat: 3 of electricity for 4 of hot water
    // and 8 of heating is charged as 1 and 2. `servido` is positive here, because a positive load
    // met a positive capacity.
    g.consumoA = electrico * g.calorA / servido;
    g.consumoB = electrico * g.calorB / servido;
    g.rendGen = servido / electrico;
    // The electric backup heater of the heat pump takes what the hot water still needs;
    // its electricity is charged once, one to one.
    if (m.capacidad == K::BCACS && g.noA > 0.0f) {
      // With 3 still missing and a QApoyoTermo of 2, the heater adds 2 to both heat and
      // consumption and leaves 1. rendGen was set before this, so it describes the heat pump
      // without its backup.
      const float apoyo = g.noA < i.QApoyoTermo ? g.noA : i.QApoyoTermo;
      g.calorA += apoyo;
      g.consumoA += apoyo;
      g.noA -= apoyo;
    }
  } else {
    // The generator of all three services given by its efficiencies heats water on its own.
    const float rendA = p.rendimientoACS && m.lado == L::ACC ? i.RendACSEst : rend;
    g.consumoA = rendA > 0.0f ? g.calorA / rendA : 0.0f;
    // Without a usable hot water efficiency only the hot water goes back; heating has its own and
    // is still served.
    if (!(rendA > 0.0f)) {
      g.noA += g.calorA;
      g.calorA = 0.0f;
    }
    g.consumoB = g.calorB / rend;
    if (m.ambiente == A::SobreUno) {
      // Each load is judged by its own efficiency: 6 of hot water at 3 consumes 2 and takes 4 from
      // the surroundings. At 1 or less nothing is counted as ambient.
      if (rendA > 1.0f) g.ambienteA = g.calorA - g.consumoA;
      if (rend > 1.0f) g.ambienteB = g.calorB - g.consumoB;
      return g;
    }
  }
  if (m.ambiente == A::Siempre || (m.ambiente == A::SobreUno && g.rendGen > 1.0f)) {
    g.ambienteA = EnergiaAmbiente(g.calorA, g.consumoA);
    g.ambienteB = EnergiaAmbiente(g.calorB, g.consumoB);
  }
  return g;
}

// In a combined service heating and cooling report under separate keys, so neither lands in the
// other's columns. The hot water sides keep the common keys either way.
ClavesLado ClavesDe(Lado lado, bool combinado) {
  using E = equipos::Emisores;
  using Q = equipos::Caudal;
  if (combinado && lado == L::REF) return {E::Refrigeracion, Q::GEN1R, Q::SBZR};
  if (combinado && lado == L::CAL) return {E::Calefaccion, Q::GEN1C, Q::SBZC};
  return {E::Emisores, Q::GEN1, Q::SBZ};
}

// Sides other than cooling book their pumps and fans under heating. `v` is written only for
// equipment that the row has, and v.bombaGenACS is read, never set, so it must be filled
// beforehand. A null d.salida skips the detailed output but not the totals.
void Auxiliares(const ModeloGenerador& m, const InstalacionPreparada& p, const PasoGenerador& g, float cargaA,
                float cargaB, const ClavesLado& k, const DestinoHora& d, int hora, int mes, ValoresHora& v) {
  const CamposInstalacion& i = *p.inst;
  const bool frio = m.lado == L::REF;
  auto& ri = d.zona->ResultadosInstalaciones;
  const auto h = static_cast<std::size_t>(hora);
  namespace R = ResultadoInstalacionHora;
  std::vector<float>& bombas = ri[frio ? R::ConsumoBombasRefrigeracion : R::ConsumoBombasCalefaccion];
  const float servido = g.calorB;
  equipos::SalidaHora* s = d.salida;

  // Fans: emitter fans run while the side receives heat or cold; indoor fans of
  // multi-split and variable-flow units while the side has a load.
  const bool cuenta =
      (m.ventilador == V::Emisor && p.ventiladorEmisor) || (m.ventilador == V::Interior && p.ventiladorInterior);
  if (cuenta) {
    const bool marcha = m.ventilador == V::Emisor ? servido > 0.0f : cargaB > 0.0f;
    v.ventEmisores = marcha ? p.ventiladores : 0.0f;
    d.base->Mes(frio ? MensualBC::ElecVentiladoresRefrigeracion
                     : MensualBC::ElecVentiladoresCalefaccion)[static_cast<std::size_t>(mes)] += v.ventEmisores;
    // Hourly results take the fan figure times 1000, whereas the monthly total and the detailed
    // output take it as it is.
    ri[frio ? R::ConsumoVentiladoresRefrigeracion : R::ConsumoVentiladoresCalefaccion][h] += 1000.0f * v.ventEmisores;
    if (s) equipos::SalidaHorariaEmisores(k.emisores, v.ventEmisores, *s, p.sistema);
  }
  // Distribution pump.
  if (m.bombaDist == D::Siempre || (m.bombaDist == D::Colector && p.colector)) {
    float fr = 1.0f;
    if (m.fraccion == F::Fcp) fr = g.fcp;
    // Share of the load actually delivered: 6 out of 8 runs the pump at 0.75. The test avoids
    // dividing by zero.
    if (m.fraccion == F::Servida) fr = cargaB > 0.0f ? servido / cargaB : 0.0f;
    v.bombaSBZ = servido > 0.0f
                     ? 1000.0f * equipos::PotenciaBombaCargaParcial(i.CaudalSBZ, i.PSBZ, i.RendSBZ, p.controlSBZ, fr) *
                           static_cast<float>(i.NEquipos) / p.divisor
                     : 0.0f;
    bombas[h] += v.bombaSBZ;
    if (s) equipos::SalidaHorariaCaudal(k.sbz, v.bombaSBZ, *s, p.sistema);
  }
  // Generator pump.
  if (m.bombaGen == G::Propia) {
    // Runs on the load, not on the heat delivered, so it also counts in an hour when the generator
    // could serve nothing.
    v.bombaGen1 = cargaB > 0.0f ? p.bombaGen1 : 0.0f;
    bombas[h] += v.bombaGen1;
    if (s) equipos::SalidaHorariaCaudal(k.gen1, v.bombaGen1, *s, p.sistema);
  } else if (m.bombaGen == G::Compartida) {
    float figura = 0.0f;
    if (cargaA > 0.0f && cargaB > 0.0f) {
      v.bombaGen1 = figura = p.bombaGen1;
      // Only the excess over the hot water's pumping is added: with 100 for the pump and 60 in
      // bombaGenACS, the total grows by 40. The detailed output still shows the full 100.
      bombas[h] += v.bombaGen1 - v.bombaGenACS;
    } else if (cargaA > 0.0f) {
      figura = v.bombaGenACS;
    }
    if (s) equipos::SalidaHorariaCaudal(k.gen1, figura, *s, p.sistema);
  }
}

}  // namespace engine::instalaciones
