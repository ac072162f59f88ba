/*
 * Turns a building's data into the design values of one installation record: powers, flows,
 * temperatures, tank, piping and unit counts. Inputs are read once into a plain struct, and the
 * service type and then the chosen configuration select which values are written. "Crear" first
 * fills the gaps from the panel's own defaults and then writes the design over them, while
 * "Rellenar" starts from the powers already in the record and recalculates what depends on them.
 * The record is changed in place, so later statements read fields set by earlier ones and their
 * order matters. Both modes finish with the optional curves and the pump derivation.
 */
#include "systems/ValoresDefecto.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/equipos/CurvasDefecto.h"
#include "engine/instalaciones/PotenciasDefecto.h"
#include "engine/instalaciones/TablaBombas.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/PanelesServicio.h"

namespace sistemas {

namespace {

// Compares whole strings, accents and capitals included, so a configuration spelled differently in
// the record matches no branch and keeps the general values.
bool Es(const std::string& s, std::initializer_list<const char*> textos) {
  return std::any_of(textos.begin(), textos.end(), [&](const char* t) { return s == t; });
}

// Fan air flow of a power: 250 m3/h per kW.
double Aire(double p) { return p * 3600.0 * (1.0 / 14.4); }

// A flow is written only with a positive temperature difference: a stored
// difference of 0 leaves the flow as it was instead of an infinity.
void PonCaudal(float& campo, double p, double salto) {
  if (salto > 0) campo = static_cast<float>(Caudal(p, salto));
}

// Calculations run in double and are narrowed here once, when stored in the record's float fields.
float F(double v) { return static_cast<float>(v); }

// Configurations whose load "Rellenar" takes from the unit powers stored in the record when the
// service includes cooling.
constexpr const char* kUnidades[] = {
    "Equipo de Ventana", "Equipo Split", "Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable",
    "1 BC aire-agua"};

// Snapshot of the building taken before anything is written, so the formulas below do not depend
// on how far the record has been filled.
struct Entradas {
  int uso = 0;
  bool existente = false;
  double demanda = 0;  // litres a day
  double bloque = 0;   // NVBloqueF
  int banos = 0;
  double area = 0;  // zone 0, m2
  Reparto r;
  double pa = 0;  // hot-water power, kW
  double pc = 0, pr = 0;
};

// Needs zone 0 to exist, because its pointer is used unchecked, and a share `r.n` other than zero.
// The record must already carry its installation type and configuration, since it is handed to the
// sharing and power functions.
Entradas Lee(const Edificio& e, const Instalaciones& inst) {
  const DatosGenerales g = e.GetDatosGenerales();
  Entradas x;
  x.uso = g.Tipologia_edificio;
  x.existente = EsExistente(g.Modo_trabajo);
  x.demanda = g.ConsumoAgua_litros_dia;
  x.bloque = g.NVBloqueF;
  x.banos = e.GetVentilacion().Tipologias[0].N_cuartos_de_banyo;
  x.area = e.GetRecinto(0)->Suelo_habitable_m2;
  x.r = RepartoViviendas(e, inst.TipoInstalacionesG);
  // Power to heat half the daily demand by 45 K in one hour: 200 litres give 200 * 0.5 * 4.18 * 45
  // / 3600 = 5.2 kW.
  x.pa = x.demanda * 0.5 * 4.18 * 45.0 / 3600.0;
  // With use 2 the demand is multiplied by `r.m`; with the other uses it is taken as a total and
  // divided by `r.n`.
  x.pa = x.uso == 2 ? x.pa * x.r.m : x.pa / x.r.n;
  x.pc = PotenciaDefectoCalefaccion(e, inst);
  x.pr = PotenciaDefectoRefrigeracion(e, inst);
  return x;
}

// Tank litres per installation. A demand of 200 with `n` = 2 gives 100 for an individual
// installation and 50 for a centralised one, which stores half; with use 2 the centralised demand
// is first multiplied by `m`. An installation type that is neither keeps the volume it had.
double Volumen(const Entradas& x, const std::string& tipologia, double actual) {
  if (tipologia == kIndividual) return x.demanda / x.r.n;
  if (tipologia == kCentralizada) return x.uso == 2 ? x.demanda * x.r.m / (2.0 * x.r.n) : x.demanda / (2.0 * x.r.n);
  return actual;
}

// Fitted curve over the volume in hundreds of litres: 100 litres give v = 1 and an area of 0.6219.
// An empty tank still gets the constant term, 0.2701.
double AreaIntercambiador(double volumen) {
  const double v = volumen * 0.01;
  return -0.0051 * v * v + 0.3569 * v + 0.2701;
}

// Tank as a cylinder of height 2 LD r holding the volume; UA in W/K.
void PonUA(Instalaciones& i) {
  // Without a positive shape ratio the radius would divide by zero, so the stored UA is left
  // alone. Callers must set the volume and `LD_deposito` first.
  if (!(i.LD_deposito > 0) || i.Volumen < 0) return;
  // From V = 3.14 r² h with h = 2 LD r, so r is the cube root of V / (6.28 LD), with litres turned
  // into m3. For 100 litres and LD = 2, r is 0.20 m, h is 0.80 m and the UA comes to about 1.26.
  const double r = std::cbrt(i.Volumen * 0.001 / (6.28 * i.LD_deposito));
  const double h = 2.0 * i.LD_deposito * r;
  i.UA_deposito = F((6.28 * r * r + 6.28 * h * r) * 1.01);
}

// Pipe length grows with the side of the floor area and is shared among `n`, with a floor of 15:
// 100 m2 gives 30 for n = 1, but 7.5 becomes 15 for n = 4.
double Tuberias(double area, double n) { return std::max(15.0, 3.0 * std::sqrt(area) / n); }

double Recirculacion(const Instalaciones& i) {
  const double l = static_cast<double>(i.Long_tuberias) * i.Pot_perdida_m_tub * 0.001 * (i.TimpACS - 20.0);
  return std::max(250.0, l * 3600.0 / 8.36);
}

double AlturaSBZ(double area) { return 2.0 + 0.12 * std::sqrt(area); }

// Units, powers and distance of the unit configurations (heating columns too).
void Unidades(Instalaciones& i, double t, double n, bool calor) {
  const std::string& s = i.Seleccion;
  const bool pequenos = Es(s, {"Equipo de Ventana", "Equipo Split"});
  if (pequenos) {
    // Small units are counted at 2 kW apiece plus one, truncated: 7 kW gives 4 and 8 kW gives 5.
    // The added one also keeps the count from reaching zero at low powers.
    i.NEquipos = static_cast<int>(t * 0.5 + 1);
    if (calor) {
      i.QcalorBC1 = 2;
      i.WeCalor1 = 1;
    }
    i.QFrioSen1 = 1.5f;
    i.QFrioTot1 = 2;
    i.WeFrio1 = 0.9f;
  } else {
    // The larger systems are counted by `n` and carry the whole power `t` in their columns; a
    // configuration outside this list is a single unit.
    i.NEquipos = Es(s, {"Equipo Conductos", "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua"})
                     ? static_cast<int>(n)
                     : 1;
    if (calor) {
      i.QcalorBC1 = F(t);
      i.WeCalor1 = F(0.4 * t);
    }
    // Sensible cooling is 0.7 of the total. Callers obtain a cooling-led `t` by dividing the
    // cooling power by 0.7, so this gives that power back: 7 kW makes t = 10 and a sensible 7.
    i.QFrioSen1 = F(0.7 * t);
    i.QFrioTot1 = F(t);
    i.WeFrio1 = F(0.4 * t);
  }
  i.Distanciaext_int = s == "Equipo Split"                                            ? 4
                       : s == "Equipo Conductos"                                      ? 10
                       : Es(s, {"Equipo MultiSplit", "Caudal refrigerante variable"}) ? 25
                                                                                      : 1;
}

// Base values shared by the two services with cooling. The temperature differences are assigned
// before the flows because `PonCaudal` reads them.
void ComunesAire(Instalaciones& i, const Entradas& x, double t) {
  i.TipoBC1 = "Monoblock";
  i.Distribucion = "Con colector";
  i.Emisor = "Fancoil";
  i.ConsumoEmisor = "Consumo vent. unidad int. incluido";
  i.CombEst = i.CombCalor1 = "Electricidad";
  i.rendVent = 0.6f;
  i.Perdida_m_tub_ext_int = 0.3f;
  i.TimpFrio = 7;
  i.saltoGenerador = 5;
  i.saltoZona = 5;
  i.SaltoPVent = 125;
  i.CaudalVent = F(Aire(t));
  PonCaudal(i.CaudalSBZ, t, i.saltoZona);
  PonCaudal(i.CaudalGEN1, t, i.saltoGenerador);
  i.PSBZ = F(AlturaSBZ(x.area));
}

// Also sets the first generator's fuel to gas, so a branch with an electric first generator has to
// assign `CombCalor1` after this call.
void CalderasCondensacion(Instalaciones& i) {
  i.TipoGenerador1 = i.TipoGenerador2 = "Condensacion";
  i.CombCalor1 = i.CombCalor2 = "GasNatural";
}

// Overwrites the design fields of the service whatever they held, so it must not run on a record
// whose entries are to be kept. A service type without a branch here, such as the three services
// together, receives just the pump values.
void Crear(Instalaciones& i, const Entradas& x) {
  for (const char* b : {"BGEN1", "BGEN2", "BDEP", "BINT", "BRET"}) *Bomba(i, b).altura = 2;
  for (std::string_view b : NombresBombas()) {
    *Bomba(i, b).rendimiento = 0.55f;
    *Bomba(i, b).control = "Cte";
  }
  const std::string& tipo = i.TipoServicio;
  const std::string& s = i.Seleccion;
  const double n = x.r.n;
  const int equipos = static_cast<int>(n);
  // Temperature difference of the boiler circuits: 20 K in an existing building, 15 K otherwise.
  // The heat pump circuits use 5 K instead.
  const double salto = x.existente ? 20 : 15;
  if (tipo == "Calefaccion+Refrigeracion") {
    // The factor is 1 / 0.7 and turns the cooling power into total power. The unit is then sized
    // for the larger need: 7 kW of cooling gives 10, which wins over 8 kW of heating.
    const double frio = x.pr * 1.4285714;
    const double t = frio >= x.pc ? frio : x.pc;
    ComunesAire(i, x, t);
    i.EControlTe = 7;
    i.RendCalorEst = 3.6f;
    i.RendFrioEst = 3.6f;
    i.TimpCalor = 50;
    Unidades(i, t, n, true);
  } else if (tipo == "Refrigeracion") {
    const double t = x.pr * 1.4285714;
    ComunesAire(i, x, t);
    i.RendFrioEst = 3.0f;
    // Passing false leaves the heating power and consumption as they were, as this service has no
    // heating.
    Unidades(i, t, n, false);
  } else if (tipo == "Calefaccion") {
    const double t = x.pc;
    i.TipoBC1 = "Monoblock";
    i.Distribucion = "Con colector";
    i.Emisor = "Fancoil";
    i.ConsumoEmisor = "Consumo vent. unidad int. incluido";
    i.CombEst = "Electricidad";
    i.RendCalorEst = 3.6f;
    i.rendVent = 0.6f;
    i.Perdida_m_tub_ext_int = 0.3f;
    // Boilers start at 16 kW even if the demand is lower; the heat pump below takes the demand
    // itself.
    i.QcalorCaldera1 = i.QcalorCaldera2 = F(t < 16 ? 16 : t);
    CalderasCondensacion(i);
    i.RendCalor1 = 0.95f;
    i.QcalorBC1 = F(t);
    i.WeCalor1 = F(t / 3.0);
    i.RadiadorElectrico = 2;
    i.TimpCalor = 50;
    i.saltoZona = 5;
    i.SaltoPVent = 125;
    i.Distanciaext_int = 1;
    i.CaudalVent = F(Aire(t));
    i.PSBZ = F(AlturaSBZ(x.area));
    if (s == "1 Caldera") {
      i.NEquipos = equipos;
      i.CombCalor1 = "GasNatural";
      i.saltoGenerador = F(salto);
      PonCaudal(i.CaudalGEN1, i.QcalorCaldera1, i.saltoGenerador);
      // Uses the boiler's power rather than `t`, so the zone flow also includes the 16 kW minimum.
      PonCaudal(i.CaudalSBZ, i.QcalorCaldera1, 5);
    } else if (s == "1 BC aire-agua") {
      i.NEquipos = equipos;
      i.CombCalor1 = "Electricidad";
      i.saltoGenerador = 5;
      PonCaudal(i.CaudalGEN1, t, 5);
      PonCaudal(i.CaudalSBZ, t, 5);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.NEquipos = equipos;
      i.CombCalor1 = "Electricidad";
      // The record has one generator difference for two generators. The heat pump flow is worked
      // out with a literal 5 K, and `saltoGenerador` is left holding the boiler's value.
      PonCaudal(i.CaudalGEN1, t, 5);
      i.saltoGenerador = F(salto);
      PonCaudal(i.CaudalGEN2, i.QcalorCaldera2, i.saltoGenerador);
      PonCaudal(i.CaudalSBZ, t, 5);
    } else if (s == "Radiadores eléctricos") {
      // One radiator at least: below 2 kW of power (the alfa zones) the count would be 0.
      i.NEquipos = std::max(1, static_cast<int>(t * 0.5));
      i.CombCalor1 = "Electricidad";
      i.saltoGenerador = 5;
    } else if (EsRendimientoConocido(s)) {
      i.NEquipos = 1;
      i.CombCalor1 = "Electricidad";
      i.saltoGenerador = 5;
      PonCaudal(i.CaudalGEN1, t, 5);
      PonCaudal(i.CaudalSBZ, t, 5);
    }
  } else if (tipo == "ACS+Calefaccion") {
    // One generator covers both services, so heating and hot-water power are added.
    const double t = x.pc + x.pa;
    i.TipoBC1 = "Monoblock";
    i.Distribucion = "Depósito";
    i.Distribucion2 = "Intercamb+Depósito";
    i.Retorno = "Sin retorno";
    i.Alimentacion = i.Alimentacion4 = "Alimentación agua red";
    i.Emisor = "Fancoil";
    i.CombEst = "Electricidad";
    i.RendCalorEst = 3.6f;
    i.rendVent = 0.6f;
    i.Perdida_m_tub_ext_int = 0.3f;
    i.EControlTe = 7;
    i.QApoyoTermo = 2;
    i.Volumen = F(Volumen(x, i.TipoInstalacionesG, i.Volumen));
    // The exchanger area and the tank's UA are derived from the volume just stored, so the volume
    // has to come first.
    i.AintermbD = i.AintermbD2 = F(AreaIntercambiador(i.Volumen));
    i.LD_deposito = 2;
    PonUA(i);
    i.Long_tuberias = F(Tuberias(x.area, n));
    i.TaltaD = 60;
    i.TbajaD = 45;
    CalderasCondensacion(i);
    i.RendCalor1 = i.RendCalor2 = 0.95f;
    i.QcalorBC1 = F(t);
    i.WeCalor1 = F(t / 3.0);
    i.QcalorCaldera1 = i.QcalorCaldera2 = F(t < 16 ? 16 : t);
    i.NEquipos = 1;
    i.TimpCalor = 50;
    i.saltoZona = 5;
    i.SaltoPVent = 125;
    i.Distanciaext_int = 1;
    i.saltoGenerador = 20;
    i.CaudalVent = F(Aire(t));
    if (Es(s, {"1 Caldera", "1 Caldera Mixta"})) {
      i.NEquipos = equipos;
      i.TaltaD = 60;
      i.CombCalor1 = "GasNatural";
      i.saltoGenerador = F(salto);
      PonCaudal(i.CaudalGEN1, i.QcalorCaldera1, i.saltoGenerador);
    } else if (s == "1 BC aire-agua") {
      i.NEquipos = equipos;
      i.TaltaD = 53;
      i.CombCalor1 = "Electricidad";
      i.saltoGenerador = 5;
      PonCaudal(i.CaudalGEN1, t, 5);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.NEquipos = equipos;
      i.TaltaD = 53;
      i.CombCalor1 = "Electricidad";
      PonCaudal(i.CaudalGEN1, t, 5);
      i.saltoGenerador = F(salto);
      PonCaudal(i.CaudalGEN2, i.QcalorCaldera2, i.saltoGenerador);
    }
    // The zone circuit carries the heating share alone; hot water does not pass through the
    // emitters.
    PonCaudal(i.CaudalSBZ, x.pc, i.saltoZona);
    i.PSBZ = F(AlturaSBZ(x.area));
    i.CaudalDEP = i.CaudalINT = F(i.CaudalGEN1 * 0.5);
    // Needs the pipe length assigned above in this branch.
    i.CaudalRET = F(Recirculacion(i));
  } else if (tipo == "ACS") {
    const double t = x.pa;
    i.TipoBC1 = "Monoblock";
    if (s == "1 BC aire-agua")
      i.Distribucion = "Intercamb+Depósito";
    else
      i.Distribucion2 = "Directo";
    i.Retorno = "Sin retorno";
    i.Alimentacion = i.Alimentacion4 = "Alimentación agua red";
    i.CombEst = "Electricidad";
    i.RendCalorEst = 3.6f;
    i.Perdida_m_tub_ext_int = 0.3f;
    i.EControlTe = 7;
    i.Volumen = F(Volumen(x, i.TipoInstalacionesG, i.Volumen));
    // One more than the whole hundreds of litres, at most 3: 80 litres give 1, 150 give 2 and 400
    // give 3.
    i.QApoyoTermo = i.QApoyoEquipo = F(std::min(3, static_cast<int>(i.Volumen * 0.01 + 1)));
    i.AintermbD = i.AintermbD2 = F(AreaIntercambiador(i.Volumen));
    i.LD_deposito = 2;
    PonUA(i);
    // A centralised installation with use 2 lays pipe for the whole block, so the area is
    // multiplied by `NVBloqueF` before its root is taken.
    const bool bloque = i.TipoInstalacionesG == kCentralizada && x.uso == 2;
    i.Long_tuberias = F(Tuberias(bloque ? x.area * x.bloque : x.area, n));
    i.TaltaD = 60;
    i.TbajaD = 45;
    CalderasCondensacion(i);
    i.RendCalor1 = i.RendCalor2 = 0.95f;
    i.QcalorCaldera1 = i.QcalorCaldera2 = F(t);
    i.TimpCalor = 55;
    i.QcalorBC1 = F(t);
    i.WeCalor1 = F(t / 3.0);
    i.SCOP = 2.65f;
    i.Distanciaext_int = 1;
    i.saltoGenerador = 5;
    i.NEquipos = 1;
    if (Es(s, {"1 Caldera", "1 Calentador"})) {
      i.NEquipos = equipos;
      i.TaltaD = 60;
      i.CombCalor1 = "GasNatural";
      i.TimpCalor = 60;
      i.saltoGenerador = 20;
    } else if (Es(s, {"1 BC aire-agua", "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico",
                      "1 BC aire-agua + 1 Caldera"})) {
      i.NEquipos = equipos;
      i.TaltaD = 53;
      i.CombCalor1 = "Electricidad";
      i.TimpCalor = 55;
      i.saltoGenerador = 5;
    }
    // An instantaneous heater is sized by bathrooms and not by demand: 10 kW up to one, 16 kW from
    // two. Boilers follow the same rule when the demand is below 16 kW. This has to precede the
    // flows, which read the result.
    if (s == "1 Calentador" || (t < 16 && Es(s, {"1 Caldera", "1 BC aire-agua + 1 Caldera"})))
      i.QcalorCaldera1 = i.QcalorCaldera2 = x.banos <= 1 ? 10.0f : 16.0f;
    if (Es(s, {"1 Caldera", "1 Calentador"})) {
      // 83.6 is 4.18 * 20, a 20 K difference, and 20.9 further down is 4.18 * 5. A 10 kW boiler
      // gets a flow of about 431.
      i.CaudalGEN1 = F(i.QcalorCaldera1 * 3600.0 / 83.6);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.CaudalGEN1 = F(i.QcalorBC1 * 3600.0 / 20.9);
      i.CaudalGEN2 = F(i.QcalorCaldera1 * 3600.0 / 83.6);
    } else {
      i.QcalorCaldera1 = i.QcalorCaldera2 = F(t);
      PonCaudal(i.CaudalGEN1, t, i.saltoGenerador);
      PonCaudal(i.CaudalGEN2, t, i.saltoGenerador);
    }
    i.CaudalRET = F(Recirculacion(i));
    // The tank side gets half the generator flow, while the exchanger circuit gets all of it.
    i.CaudalDEP = F(i.CaudalGEN1 * 0.5);
    i.CaudalINT = i.CaudalGEN1;
  }
}

// What a new panel hands a new installation: every bound entry its design value and every
// choice with listed items its first one, for what the record still holds at zero or empty.
// The window's panel has given these already; a record made without one gets the same.
void ValoresPanel(Instalaciones& i) {
  // A service without a panel has no defaults to offer, and the record passes on unchanged.
  const PanelServicio* p = PanelDe(i.TipoServicio);
  if (!p) return;
  for (const EnlaceNumero& n : p->numeros) {
    // Zero counts as not filled in, so an entry deliberately left at 0 is replaced as well.
    if (Valor(i, n) != 0.0) continue;
    // The panel's texts may use a decimal comma, which is turned into a point before parsing. A
    // text that is not a number leaves the field at zero.
    if (const auto v = platform::parseDouble(TFunBas::ComaAPunto(n.texto))) PonValor(i, n, *v);
  }
  for (const EnlaceLista& l : p->listas) {
    // Skips lists not meant for creation, those without a field or items, and the `CBRaiz`
    // controls, so their fields can stay empty.
    if (!l.enCreacion || !l.campo || l.items.empty() || std::string_view(l.control).starts_with("CBRaiz")) continue;
    if ((i.*l.campo).empty()) i.*l.campo = std::string(l.items.front());
  }
}

void Aviso(const char* texto) { platform::dialog().message("AVISO", texto); }

// The emitter's supply temperature, zone difference and fan pressure.
void PorEmisor(Instalaciones& i, bool calderaExistente) {
  // An emitter outside these branches changes nothing, so the caller's earlier values stand. Flows
  // that use `saltoZona` must be calculated after this call.
  const std::string& em = i.Emisor;
  if (em == "Radiadores") {
    i.TimpCalor = calderaExistente ? 70.0f : 60.0f;
    i.saltoZona = calderaExistente ? 20.0f : 15.0f;
  } else if (em == "Fancoil" || em == "Conductos") {
    i.SaltoPVent = em == "Fancoil" ? 125.0f : 250.0f;
    i.TimpCalor = 50;
    i.saltoZona = 5;
  } else if (em == "Suelo radiante") {
    i.TimpCalor = 40;
    i.saltoZona = 5;
  }
}

// Keeps the powers in the record, apart from the minimums below, and recalculates flows,
// temperatures and distances from them. `h` is the main heating power, `g` the cooling power and
// `h2` the boiler that backs a heat pump.
void Rellenar(Instalaciones& i, const Entradas& x) {
  const std::string& tipo = i.TipoServicio;
  const std::string& s = i.Seleccion;
  double h = 0, g = 0, h2 = 0;
  if (Es(s, {"Rend. estacional (agua)", "Rend. estacional (refrigerante)", "Rend. estacional",
             "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico"})) {
    // These configurations take the building's default powers instead of reading the generator
    // columns of the record.
    h = x.pc;
    g = x.pr;
  } else {
    const bool unidades = std::find(std::begin(kUnidades), std::end(kUnidades), s) != std::end(kUnidades);
    const bool bc = Es(s, {"1 BC aire-agua", "1 BC aire-agua + 1 Caldera"});
    if (tipo == "Calefaccion+Refrigeracion" && unidades) {
      h = i.QcalorBC1;
      g = i.QFrioSen1;
    } else if (tipo == "Refrigeracion" && unidades) {
      g = i.QFrioSen1;
    } else if (Es(tipo, {"Calefaccion", "ACS+Calefaccion", "ACS"}) && bc) {
      h = i.QcalorBC1;
      h2 = i.QcalorCaldera2;
    } else if ((tipo == "Calefaccion" && s == "1 Caldera") ||
               (tipo == "ACS+Calefaccion" && Es(s, {"1 Caldera", "1 Caldera Mixta"})) ||
               (tipo == "ACS" && Es(s, {"1 Caldera", "1 Calentador"}))) {
      h = i.QcalorCaldera1;
    } else if (tipo == "Calefaccion" && s == "Radiadores eléctricos") {
      h = i.RadiadorElectrico;
    }
  }
  // The minimum follows the bathrooms as in creation, but a larger power is respected and the user
  // is told when the value is raised: 8 kW with one bathroom becomes 10.
  if (tipo == "ACS" && s == "1 Calentador") {
    if (x.banos <= 1 && i.QcalorCaldera1 < 10) {
      i.QcalorCaldera1 = 10;
      Aviso("En viviendas con 1 baño se considera una potencia mínima de calentador de 10 kW");
    } else if (x.banos >= 2 && i.QcalorCaldera1 < 16) {
      i.QcalorCaldera1 = 16;
      Aviso("En viviendas con 2 baños se considera una potencia mínima de calentador de 16 kW");
    }
  }
  // A monoblock is placed at 1; another heat pump type gets 10 between its outdoor and indoor
  // parts.
  const float distanciaBC = i.TipoBC1 == "Monoblock" ? 1.0f : 10.0f;
  if (tipo == "Calefaccion+Refrigeracion" || tipo == "Refrigeracion") {
    const double t = tipo == "Refrigeracion" ? g : (h > g ? h : g);
    i.CaudalVent = F(Aire(t));
    // A starting distance for the combined service, replaced below for the configurations that
    // have their own. With cooling alone, an unlisted configuration keeps the stored one.
    if (tipo == "Calefaccion+Refrigeracion") i.Distanciaext_int = 1;
    i.saltoZona = 5;
    if (s == "Equipo de Ventana") i.Distanciaext_int = 1;
    if (s == "Equipo Split") i.Distanciaext_int = 4;
    if (s == "Equipo Conductos") i.Distanciaext_int = 10;
    if (Es(s, {"Equipo MultiSplit", "Caudal refrigerante variable"})) i.Distanciaext_int = 25;
    if (s == "1 BC aire-agua") i.Distanciaext_int = distanciaBC;
    if (i.Emisor == "Fancoil") i.SaltoPVent = 125;
    if (i.Emisor == "Conductos") i.SaltoPVent = 250;
    i.CombCalor1 = "Electricidad";
    PonCaudal(i.CaudalSBZ, t, i.saltoZona);
    PonCaudal(i.CaudalGEN1, t, i.saltoZona);
  } else if (tipo == "Calefaccion") {
    const double t = h;
    i.CaudalVent = F(Aire(t));
    if (s == "1 Caldera") {
      i.saltoGenerador = 20;
      PonCaudal(i.CaudalGEN1, t, 20);
      i.CombCalor1 = "GasNatural";
    } else if (s == "1 BC aire-agua") {
      i.CombCalor1 = "Electricidad";
      i.Distanciaext_int = distanciaBC;
      i.saltoGenerador = 5;
      PonCaudal(i.CaudalGEN1, t, 5);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.Distanciaext_int = distanciaBC;
      PonCaudal(i.CaudalGEN1, t, 5);
      i.saltoGenerador = 20;
      PonCaudal(i.CaudalGEN2, h2, 20);
      i.CombCalor1 = "Electricidad";
    } else {
      PonCaudal(i.CaudalGEN1, t, i.saltoGenerador);
    }
    // Fallback for an emitter that `PorEmisor` does not know; for the known ones it is overwritten
    // on the next call. The hotter 70 ºC with 20 K applies to radiators on a boiler in an existing
    // building.
    i.TimpCalor = 60;
    i.saltoZona = 15;
    PorEmisor(i, s == "1 Caldera" && x.existente);
    PonCaudal(i.CaudalSBZ, t, i.saltoZona);
  } else if (tipo == "ACS+Calefaccion") {
    const double t = h;
    PonUA(i);
    i.CaudalVent = F(Aire(t));
    if (Es(s, {"1 Caldera", "1 Caldera Mixta"})) {
      i.TaltaD = 60;
      i.TbajaD = 45;
      i.saltoGenerador = 20;
      PonCaudal(i.CaudalGEN1, t, 20);
      i.CombCalor1 = "GasNatural";
    } else if (s == "1 BC aire-agua") {
      i.TaltaD = 53;
      i.TbajaD = 45;
      i.CombCalor1 = "Electricidad";
      i.saltoGenerador = 5;
      PonCaudal(i.CaudalGEN1, t, 5);
    } else if (s == "1 BC aire-agua + 1 Caldera") {
      i.TaltaD = 53;
      i.TbajaD = 45;
      i.Distanciaext_int = distanciaBC;
      i.CombCalor1 = "Electricidad";
      PonCaudal(i.CaudalGEN1, t, 5);
      i.saltoGenerador = 20;
      PonCaudal(i.CaudalGEN2, h2, 20);
    } else {
      // Other configurations keep the generator difference stored in the record, and with a stored
      // 0 the flow is not touched.
      PonCaudal(i.CaudalGEN1, t, i.saltoGenerador);
    }
    // With another emitter the stored supply temperature and zone difference are kept, unlike the
    // heating service, which falls back to 60 and 15.
    if (i.Emisor == "Radiadores" || i.Emisor == "Fancoil" || i.Emisor == "Conductos" || i.Emisor == "Suelo radiante")
      PorEmisor(i, Es(s, {"1 Caldera", "1 Caldera Mixta"}) && x.existente);
    PonCaudal(i.CaudalSBZ, t, i.saltoZona);
    i.CaudalRET = F(Recirculacion(i));
    i.CaudalDEP = F(i.CaudalGEN1 * 0.5);
    i.CaudalINT = i.CaudalGEN1;
  } else if (tipo == "ACS") {
    const double t = h;
    PonUA(i);
    i.AintermbD = i.AintermbD2 = F(AreaIntercambiador(i.Volumen));
    bool resistencia = false;
    // Writes one row of tank settings. With `ponTimp` false the supply temperature in the record
    // survives, which is the case of the dedicated heat pump and the electric water heater.
    auto fila = [&](float alta, const char* comb, float timp, bool ponTimp) {
      i.TaltaD = alta;
      i.TbajaD = 45;
      i.CombCalor1 = comb;
      if (ponTimp) i.TimpCalor = timp;
    };
    if (s == "1 Caldera") {
      fila(60, "GasNatural", 60, true);
      i.saltoGenerador = 20;
    } else if (Es(s, {"1 BC aire-agua", "1 BC aire-agua dedicada", "1 Termo electrico", "1 Interacumulador electrico",
                      "1 BC aire-agua + 1 Caldera"})) {
      const bool conTimp = !Es(s, {"1 BC aire-agua dedicada", "1 Termo electrico"});
      fila(53, "Electricidad", s == "1 BC aire-agua + 1 Caldera" ? 55.0f : 45.0f, conTimp);
      i.saltoGenerador = 5;
      resistencia = Es(s, {"1 Termo electrico", "1 Interacumulador electrico"});
      // The backup boiler works with 20 K (83.6 = 4.18 * 20), while `saltoGenerador` stays at 5
      // for the heat pump flow calculated below.
      if (s == "1 BC aire-agua + 1 Caldera") i.CaudalGEN2 = F(h2 * 3600.0 / 83.6);
    }
    // Applies to the two configurations heated by a resistance; a smaller value, including 0, is
    // raised to 1 kW with a notice.
    if (resistencia && i.QApoyoEquipo < 1) {
      i.QApoyoEquipo = 1;
      Aviso("Se obliga como mínimo a que la potencia de la resistencia eléctrica seade 1 kW");
    }
    PonCaudal(i.CaudalGEN1, t, i.saltoGenerador);
    i.CaudalDEP = F(i.CaudalGEN1 * 0.5);
    i.CaudalINT = i.CaudalGEN1;
    i.CaudalRET = F(Recirculacion(i));
  }
}

}  // namespace

// Entry point. An unknown mode returns before touching the record. An empty configuration keeps
// the one already selected; otherwise it is stored before the inputs are read, because the powers
// are calculated from the record.
void RellenaValoresDefecto(const Edificio& e, Instalaciones& inst, std::string_view modo,
                           const std::string& configuracion, bool curvas) {
  if (modo != "Crear" && modo != "Rellenar") return;
  if (!configuracion.empty()) inst.Seleccion = configuracion;
  const Entradas x = Lee(e, inst);
  if (modo == "Crear") {
    // Runs before `Crear`, so the design values win where both write a field and the panel's
    // defaults remain in the rest.
    ValoresPanel(inst);
    // The panel of the three services shows no supply temperature: the hot water is served
    // at 60 ºC, as the express definition makes it.
    if (inst.TipoServicio == "ACS+Calefaccion+Refrigeracion" && !(inst.TimpACS > 0.0f)) inst.TimpACS = 60.0f;
    Crear(inst, x);
  } else
    Rellenar(inst, x);
  // Assigned after the mode's values so that the curves are chosen for the finished record.
  if (curvas) engine::equipos::AsignaCurvasDefecto(inst);
  // The circuits' temperature differences, as the panel derives them when it shows the
  // record: a record made here certifies the same whether or not a panel showed it.
  DerivaBombas(inst, PotenciaDefectoCalefaccion(e, inst), PotenciaDefectoRefrigeracion(e, inst));
}

}  // namespace sistemas
