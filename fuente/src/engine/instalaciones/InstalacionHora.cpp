#include "engine/instalaciones/InstalacionHora.h"

#include "engine/equipos/Bombas.h"
#include "engine/equipos/Curvas.h"
#include "engine/equipos/DemandaACS.h"
#include "engine/equipos/GeneradorACS.h"
#include "engine/instalaciones/Generador.h"
#include "funbas/Calendario.h"
#include "funbas/LimitesCurvas.h"

namespace engine::instalaciones {

namespace {

namespace M = MensualBC;
namespace R = ResultadoInstalacionHora;
namespace T = TotalInstalacion;
namespace TG = TotalGlobalInstalacion;
using equipos::ColumnaACS;

// clang-format off
// Final energy by carrier: hot water, heating, cooling.
constexpr int kArrays[NumPortadores][3] = {
    {M::ElecEquiposACS,   M::ElecEquiposCalefaccion,   M::ElecEquiposRefrigeracion},
    {M::GasNaturalACS,    M::GasNaturalCalefaccion,    M::GasNaturalRefrigeracion},
    {M::GasoleoCACS,      M::GasoleoCCalefaccion,      M::GasoleoCRefrigeracion},
    {M::GLPACS,           M::GLPCalefaccion,           M::GLPRefrigeracion},
    {M::CarbonACS,        M::CarbonCalefaccion,        M::CarbonRefrigeracion},
    {M::BiomasaPelletACS, M::BiomasaPelletCalefaccion, M::BiomasaPelletRefrigeracion},
    {M::BiomasaOtrosACS,  M::BiomasaOtrosCalefaccion,  M::BiomasaOtrosRefrigeracion},
};
// clang-format on

// One call: what every step reads and writes.
struct Llamada {
  const DestinoHora& d;
  const CondicionesHora& c;
  InstalacionPreparada& p;
  ValoresHora& v;
  NoCubiertas& no;
  int mes;
  std::size_t h;

  float& Mes(int n) const { return d.base->Mes(n)[static_cast<std::size_t>(mes)]; }
  float& Zona(int n) const { return d.zona->ResultadosInstalaciones[static_cast<std::size_t>(n)][h]; }
  void Par(int n, float consumo, float calor) const {
    p.inst->TotalesAnuales[static_cast<std::size_t>(n)][0] += consumo;
    p.inst->TotalesAnuales[static_cast<std::size_t>(n)][1] += calor;
  }
  void Registro(const char* servicio, float q, float qt, float consumo, const char* etiqueta = "") const {
    if (d.salida)
      equipos::SalidaHorariaGenerador(servicio, p.inst->Seleccion, q, qt, consumo, *d.salida, p.sistema, etiqueta);
  }
};

float Col(const equipos::ResultadoACS& r, ColumnaACS c, std::size_t h) { return r.columna(c)[h]; }

// A service on part of the floor books that part of every figure of the installation
// serving the whole floor: the hot-water year draws the building's litres, so its
// generator runs the whole floor's hot water, and what it gives and buys for it is shared
// out after the generator's step, never by running the generator on a smaller load.
PasoGenerador ParteACS(PasoGenerador g, float f) {
  g.calorA *= f;
  g.consumoA *= f;
  g.ambienteA *= f;
  g.noA *= f;
  return g;
}

// The hour of the hot-water year: what its generator must give (the whole floor's, in the
// result), its losses and solar terms as the service's part; the tank layers carried in
// the installation; its pumps into zone 0.
float HoraACS(const Llamada& l, const equipos::ResultadoACS* r) {
  ValoresHora& v = l.v;
  if (!r || r->abortado) return 0.0f;
  const std::size_t h = l.h;
  // The year runs the building's whole draw; the installation books its service's part.
  const float f = l.p.fraccionACS;
  v.acsNoCubierta = f * Col(*r, ColumnaACS::DemandaNoCubierta, h);
  v.acsGenerador = f * Col(*r, ColumnaACS::CalorGenerador, h);
  v.acsConsumoGen = f * Col(*r, ColumnaACS::ConsumoGenerador, h);
  v.acsResistencia = f * Col(*r, ColumnaACS::CalorResistenciaApoyo, h);
  v.perdidaDeposito = f * Col(*r, ColumnaACS::PerdidasDepositoACS, h);
  v.perdidaDepositoSolar = f * Col(*r, ColumnaACS::PerdidasDepositoSolar, h);
  v.perdidaTubCaptadores = f * Col(*r, ColumnaACS::PerdidasTuberiasCaptadores, h);
  v.energiaCaptadores = f * Col(*r, ColumnaACS::EnergiaCaptadores, h);
  v.radiacionCaptadores = f * Col(*r, ColumnaACS::RadiacionCaptadores, h);
  // The whole floor's: the heating's part of a shared pump does not depend on the share.
  v.bombaGenACS = r->conBombaGenerador1 ? Col(*r, ColumnaACS::ConsumoBombaGenerador1, h) : 0.0f;
  l.Zona(R::ConsumoBombasACS) += f * Col(*r, ColumnaACS::ConsumoBombasHora, h);
  // What the tanks stored over the year closes the solar heat's balance at the rating.
  if (h == static_cast<std::size_t>(kHorasAno))
    l.d.base->OtrosResultados[ResultadoBC::CalorAlmacenadoACS] += f * r->almacenado;
  auto& td = l.p.inst->TemperaturasDeposito;
  for (int k = 0; k < 5; ++k)
    td[static_cast<std::size_t>(k)] = Col(*r, static_cast<ColumnaACS>(static_cast<int>(ColumnaACS::TD1) + k), h);
  if (l.d.salida) {
    equipos::EscribeHoraACS(*r, static_cast<int>(h), l.p.sistema, *l.d.salida);
    equipos::SalidaHorariaDeposito(td[0], td[1], td[2], td[3], td[4], *l.d.salida, l.p.sistema);
  }
  return Col(*r, ColumnaACS::CalorGenerador, h);
}

// The hot-water return loop. With a tank the hot-water year ran it (pump and loss inside
// its heat); without one the loop is worked out here and its loss is a load on the
// generator. Books the service's part; returns the whole loop's loss, to add to the
// generator's load.
float Retorno(const Llamada& l, const equipos::ResultadoACS* r) {
  ValoresHora& v = l.v;
  if (!l.p.retorno) return 0.0f;
  const CamposInstalacion& i = *l.p.inst;
  float carga = 0.0f;
  if (r && r->configuracion.conDeposito) {
    v.perdidaRetorno = r->abortado ? 0.0f : l.p.fraccionACS * Col(*r, ColumnaACS::PerdidasRetorno, l.h);
    l.Mes(M::PerdidasRecirculacion) += v.perdidaRetorno;
  } else {
    if (i.NHretorno == 0 || (i.NHretorno == 1 && l.c.usoACS)) {
      carga = i.Long_tuberias * i.Pot_perdida_m_tub * 0.001f * (i.TimpACS - 20.0f) * static_cast<float>(i.NEquipos) /
              l.p.divisor;
      v.bombaRetorno = l.p.fraccionACS * l.p.bombaRetorno;
      v.perdidaRetorno = l.p.fraccionACS * carga;
      l.Mes(M::PerdidasRecirculacion) += v.perdidaRetorno;
    }
    if (l.d.salida) equipos::SalidaHorariaCaudal(equipos::Caudal::RET, v.bombaRetorno, *l.d.salida, l.p.sistema);
    l.Zona(R::ConsumoBombasACS) += v.bombaRetorno;
  }
  if (l.d.salida)
    equipos::SalidaHorariaPerdida(equipos::Perdida::TubRet, v.perdidaRetorno * 1000.0f, *l.d.salida, l.p.sistema);
  return carga;
}

// Final energy of the generator behind the tank when the hot-water year did not work it
// out: the boiler's efficiency, or the heat pump's input, at the hour's part load.
float ConsumoTanque(const Llamada& l, const equipos::ResultadoACS& r, bool caldera, int numCaldera, float calor) {
  const CamposInstalacion& i = *l.p.inst;
  const float n = r.unidadesCarga;
  if (!(calor > 0.0f)) return 0.0f;
  if (caldera) {
    const float pot = n * (numCaldera == 1 ? i.QcalorCaldera1 : i.QcalorCaldera2);
    const float x = pot > 0.0f && calor < pot ? calor / pot : 1.0f;
    const float rend = (numCaldera == 1 ? i.RendCalor1 : i.RendCalor2) * equipos::CurvaCargaParcialCalderaEquipo(x, i) *
                       equipos::CurvaTemperaturaCalderaEquipo(TFunBas::ImpulsionCaldera(i, false), i);
    return rend > 0.0f ? calor / rend : 0.0f;
  }
  const float t = TFunBas::CargaDeposito(i);
  const float pot = equipos::CapacidadBombaCalorACS(i, n, t, l.c.tHumedaExt, l.p.partida);
  if (!(pot > 0.0f)) return 0.0f;
  const float x = calor < pot ? calor / pot : 1.0f;
  const float plena = equipos::CurvaConsumoBCACSEquipo(t, l.c.tHumedaExt, i) * n * i.WeCalor1;
  return equipos::CurvaCargaParcialBCACSEquipo(x, i) * plena * calor / (x * pot);
}

// What of the heat the tank took beyond the heat pump's capacity its back-up heater gave.
float ApoyoTanque(const Llamada& l, const equipos::ResultadoACS& r, float calor) {
  const CamposInstalacion& i = *l.p.inst;
  const float n = r.unidadesCarga;
  const float pot = equipos::CapacidadBombaCalorACS(i, n, TFunBas::CargaDeposito(i), l.c.tHumedaExt, l.p.partida);
  const float resto = calor - (pot > 0.0f ? pot : 0.0f);
  if (!(resto > 0.0f) || !(i.QApoyoTermo > 0.0f)) return 0.0f;
  return resto < i.QApoyoTermo ? resto : i.QApoyoTermo;
}

// Whether the generator of a hot-water-only installation has a tank it can charge (a tank,
// an exchanger and tank, or a coil); without one nothing runs and the load stays unmet.
bool TanqueDeGenerador(const equipos::ResultadoACS* r) {
  if (!r || r->abortado) return false;
  using D = equipos::DisposicionACS;
  switch (r->configuracion.disposicion) {
    case D::Deposito:
    case D::InteracumuGenerador:
    case D::IntercambDeposito:
    case D::InteracumuSolar: return true;
    default: return false;
  }
}

void PasaAValores(const PasoGenerador& g, ValoresHora& v) {
  v.potGen = g.potGen;
  v.fcp = g.fcp;
  v.rendGen = g.rendGen;
  v.rendNominal = g.rendNominal;
}

// The service "ACS".
void ServicioACS(const Llamada& l, const equipos::ResultadoACS* r) {
  ValoresHora& v = l.v;
  InstalacionPreparada& p = l.p;
  const float calorEntero = HoraACS(l, r);
  switch (p.config) {
    case Config::Calentador:
    case Config::BCDedicada: {
      const float carga = calorEntero + Retorno(l, r);
      const ModeloGenerador& m = *ModeloDe(Lado::ACS, p.config);
      const PasoGenerador g = ParteACS(Genera(m, p, l.c, *l.d.zona, l.d.presion, carga, 0.0f), p.fraccionACS);
      PasaAValores(g, v);
      p.sinRendimiento |= g.sinRendimiento;
      v.calorACS = g.calorA;
      v.consumoACS = g.consumoA;
      v.ambienteACS = g.ambienteA;
      l.no.acs = g.noA;
      if (p.config == Config::Calentador) {
        v.combustible = p.combustible1;
        if (p.biomasa1) v.calorBiomasa = v.calorACS;
      } else {
        v.combustible = Electricidad;
      }
      l.Registro("ACS", v.calorACS, 0.0f, v.consumoACS);
      l.Zona(R::CalorACSGeneradoresHora) += v.calorACS;
      break;
    }
    case Config::Caldera:
    case Config::BC:
    case Config::BCCaldera: {
      if (!TanqueDeGenerador(r)) break;
      Retorno(l, r);
      v.calorACS = v.acsGenerador;
      const bool calderaSola = p.config == Config::BCCaldera && l.p.inst->EControlTe >= l.c.tSecaExt;
      const bool caldera = p.config == Config::Caldera || calderaSola;
      v.consumoACS = v.acsConsumoGen;
      if (!(v.consumoACS > 0.0f)) {
        float calor = calorEntero;
        if (!caldera) {
          // The tank took what the heat pump and its back-up heater can give: the heater the
          // rest, one to one, as the combined service's.
          const float apoyo = ApoyoTanque(l, *r, calor);
          calor -= apoyo;
          v.calorACS -= p.fraccionACS * apoyo;
          v.acsResistencia += p.fraccionACS * apoyo;
        }
        v.consumoACS = p.fraccionACS * ConsumoTanque(l, *r, caldera, p.config == Config::Caldera ? 1 : 2, calor);
      }
      if (caldera) {
        const bool bio = p.config == Config::Caldera ? p.biomasa1 : p.biomasa2;
        v.combustible = p.config == Config::Caldera ? p.combustible1 : p.combustible2;
        if (bio) v.calorBiomasa = v.calorACS;
        if (p.config == Config::BCCaldera) {
          l.Par(T::ACSGen2, v.consumoACS, v.calorACS);
          l.Registro("ACS", 0.0f, 0.0f, 0.0f, "BC");
          l.Registro("ACS", v.calorACS, 0.0f, v.consumoACS, "CA");
        } else {
          l.Registro("ACS", v.calorACS, 0.0f, v.consumoACS);
        }
        l.Zona(R::CalorACSGeneradoresHora) += v.calorACS;
      } else {
        // The heat pump, then the tank's electric resistance (booked with it, no ambient).
        const bool hibrido = p.config == Config::BCCaldera;
        l.Registro("ACS", v.calorACS, 0.0f, v.consumoACS, hibrido ? "BC" : "");
        l.Zona(R::CalorACSGeneradoresHora) += v.calorACS;
        v.ambienteACS = EnergiaAmbiente(v.calorACS, v.consumoACS);
        v.calorACS += v.acsResistencia;
        v.consumoACS += v.acsResistencia;
        l.Zona(R::EnergiaResistenciaACSHora) += v.acsResistencia * 1000.0f;
        v.combustible = Electricidad;
        if (hibrido) {
          l.Par(T::ACSGen1, v.consumoACS, v.calorACS);
          l.Zona(R::CalorACSGeneradoresHora) += v.acsResistencia;
          l.Registro("ACS", 0.0f, 0.0f, 0.0f, "CA");
        } else {
          l.Registro("ACS", v.acsResistencia, 0.0f, v.acsResistencia, "RA");
          l.Zona(R::CalorACSGeneradoresHora) += v.acsResistencia;
        }
      }
      l.no.acs = v.acsNoCubierta;
      break;
    }
    case Config::Termo:
    case Config::InteracumuladorElectrico:
      Retorno(l, r);
      l.no.acs = v.acsNoCubierta;
      v.calorACS = v.acsGenerador;
      v.consumoACS = v.calorACS;
      v.combustible = Electricidad;
      l.Registro("ACS", v.calorACS, 0.0f, v.consumoACS);
      l.Zona(R::CalorACSGeneradoresHora) += v.calorACS;
      break;
    default: break;
  }
  // Closing bookings.
  if (p.config != Config::BCCaldera) l.Par(T::ACSGen1, v.consumoACS, v.calorACS);
  p.inst->TotalesGlobales[TG::ConsumoTotal] += v.consumoACS;
  p.inst->TotalesGlobales[TG::CalorTotal] += v.calorACS;
}

// Prelude of the services with hot water and heating: the hot-water year's hour and its
// return loop; gives the hot-water load of the generator, the whole floor's.
float PreludioACS(const Llamada& l, const equipos::ResultadoACS* r) {
  ValoresHora& v = l.v;
  const float carga = HoraACS(l, r) + Retorno(l, r);
  // The tank's electric resistance is electricity for hot water whatever the generator.
  if (v.acsResistencia != 0.0f) {
    l.Mes(M::ElecEquiposACS) += v.acsResistencia;
    l.Zona(R::EnergiaResistenciaACSHora) += v.acsResistencia * 1000.0f;
    l.Zona(R::CalorACSGeneradoresHora) += v.acsResistencia;
    l.p.inst->TotalesGlobales[TG::ConsumoTotal] += v.acsResistencia;
    l.p.inst->TotalesGlobales[TG::CalorTotal] += v.acsResistencia;
  }
  l.no.acs = 0.0f;
  return carga;
}

const char* Token(Lado lado) {
  switch (lado) {
    case Lado::ACS: return "ACS";
    case Lado::ACC: return "ACC";
    case Lado::CAL: return "CAL";
    case Lado::REF: return "REF";
  }
  return "";
}

// One generator on one side: the generic step, its auxiliaries and its record.
PasoGenerador Lado1(const Llamada& l, const ModeloGenerador& m, float cargaA, float cargaB, bool combinado,
                    float tCaldera = 0) {
  const PasoGenerador g = Genera(m, l.p, l.c, *l.d.zona, l.d.presion, cargaA, cargaB, tCaldera);
  PasaAValores(g, l.v);
  l.p.sinRendimiento |= g.sinRendimiento;
  Auxiliares(m, l.p, g, cargaA, cargaB, ClavesDe(m.lado, combinado), l.d, static_cast<int>(l.h), l.mes, l.v);
  return g;
}

// Hot water and heating (hot water in `cargaA`, the whole floor's, 0 for the heating
// service) by one generator, or by the hybrid heat pump and its boiler.
void Calor(const Llamada& l, Lado lado, float cargaA, float cargaB, bool combinado) {
  ValoresHora& v = l.v;
  InstalacionPreparada& p = l.p;
  const char* token = Token(lado);
  const float f = lado == Lado::ACC ? p.fraccionACS : 1.0f;
  if (p.config != Config::BCCaldera) {
    const ModeloGenerador* m = ModeloDe(lado, p.config);
    if (!m) return;
    const PasoGenerador g = ParteACS(Lado1(l, *m, cargaA, cargaB, combinado), f);
    v.calorACS = g.calorA;
    v.calorCal = g.calorB;
    v.consumoACS = g.consumoA;
    v.consumoCal = g.consumoB;
    v.ambienteACS = g.ambienteA;
    v.ambienteCal = g.ambienteB;
    l.no.acs = g.noA;
    l.no.calefaccion = g.noB;
    switch (m->capacidad) {
      case Capacidad::Caldera1: v.combustible = p.combustible1; break;
      case Capacidad::Ilimitada: v.combustible = p.combustibleEst; break;
      default: v.combustible = Electricidad; break;
    }
    if ((m->capacidad == Capacidad::Caldera1 && p.biomasa1) ||
        (m->capacidad == Capacidad::Ilimitada && EsBiomasa(p.combustibleEst)))
      v.calorBiomasa = v.calorACS;
    l.Registro(token, v.calorACS + v.calorCal, 0.0f, v.consumoACS + v.consumoCal);
    if (lado == Lado::ACC) {
      if (m->capacidad == Capacidad::BCACS) l.Registro(token, v.acsResistencia, 0.0f, v.acsResistencia, "RA");
      l.Zona(R::CalorACSGeneradoresHora) += v.calorACS;
    }
    return;
  }

  // Heat pump with a backup boiler: the boiler alone at or below the change-over
  // temperature, else the heat pump and the boiler on what it left.
  const ModeloGenerador& caldera = *ModeloDe(lado, Config::Otra);
  const ClavesLado k = ClavesDe(lado, combinado);
  // The boiler's pump: the whole hour, or at the boiler's part load when it heats alone.
  const auto bombaCaldera = [&](bool marcha, float fraccion = 1.0f) {
    const CamposInstalacion& i = *p.inst;
    v.bombaGen2 =
        !marcha ? 0.0f
        : fraccion >= 1.0f
            ? p.bombaGen2
            : 1000.0f * equipos::PotenciaBombaCargaParcial(i.CaudalGEN2, i.PGEN2, i.RendGEN2, i.controlGEN2, fraccion) *
                  static_cast<float>(i.NEquipos) / p.divisor;
    if (l.d.salida) equipos::SalidaHorariaCaudal(equipos::Caudal::GEN2, v.bombaGen2, *l.d.salida, p.sistema);
    const float acs = lado == Lado::ACC ? 0.5f * v.bombaGen2 : 0.0f;
    l.Zona(R::ConsumoBombasCalefaccion) += v.bombaGen2 - acs;
    l.Zona(R::ConsumoBombasACS) += f * acs;
  };
  if (p.inst->EControlTe >= l.c.tSecaExt) {
    const PasoGenerador g = ParteACS(Lado1(l, caldera, cargaA, cargaB, combinado), f);
    v.calorACS = g.calorA;
    v.calorCal = g.calorB;
    v.consumoACS = g.consumoA;
    v.consumoCal = g.consumoB;
    l.no.acs = g.noA;
    l.no.calefaccion = g.noB;
    v.combustible = p.combustible2;
    if (p.biomasa2) v.calorBiomasa = v.calorACS;
    if (l.d.salida) equipos::SalidaHorariaCaudal(k.gen1, 0.0f, *l.d.salida, p.sistema);
    l.Registro(token, 0.0f, 0.0f, 0.0f, "BC");
    bombaCaldera(cargaA + cargaB > 0.0f, lado == Lado::CAL ? g.fcp : 1.0f);
    l.Registro(token, v.calorACS + v.calorCal, 0.0f, v.consumoACS + v.consumoCal, "CA");
    l.Par(T::ACSGen2, v.consumoACS, v.calorACS);
    l.Par(T::CalGen2, v.consumoCal, v.calorCal);
  } else {
    const PasoGenerador entero = Lado1(l, *ModeloDe(lado, Config::BCCaldera), cargaA, cargaB, combinado);
    const PasoGenerador g = ParteACS(entero, f);
    v.calorACS = g.calorA;
    v.calorCal = g.calorB;
    v.consumoACS = g.consumoA;
    v.consumoCal = g.consumoB;
    v.ambienteACS = g.ambienteA;
    v.ambienteCal = g.ambienteB;
    v.combustible = Electricidad;
    l.Registro(token, v.calorACS + v.calorCal, 0.0f, v.consumoACS + v.consumoCal, "BC");
    l.Par(T::ACSGen1, v.consumoACS, v.calorACS);
    l.Par(T::CalGen1, v.consumoCal, v.calorCal);
    l.no.acs = g.noA;
    l.no.calefaccion = g.noB;
    if (entero.noA > 0.0f || entero.noB > 0.0f) {
      // The boiler's second pass at the heat pump's supply temperature; the heating
      // circuit's fans and pumps were counted with the heat pump.
      const PasoGenerador b =
          ParteACS(Genera(caldera, p, l.c, *l.d.zona, l.d.presion, entero.noA, entero.noB, entero.tImpulsion), f);
      p.sinRendimiento |= b.sinRendimiento;
      v.calorACSApoyo = b.calorA;
      v.calorCalApoyo = b.calorB;
      v.consumoACSApoyo = b.consumoA;
      v.consumoCalApoyo = b.consumoB;
      l.no.acs = b.noA;
      l.no.calefaccion = b.noB;
      v.combustibleApoyo = p.combustible2;
      if (p.biomasa2) v.calorBiomasaApoyo = v.calorACSApoyo;
      l.Registro(token, v.calorACSApoyo + v.calorCalApoyo, 0.0f, v.consumoACSApoyo + v.consumoCalApoyo, "CA");
      bombaCaldera(true);
      l.Par(T::ACSGen2, v.consumoACSApoyo, v.calorACSApoyo);
      l.Par(T::CalGen2, v.consumoCalApoyo, v.calorCalApoyo);
    } else {
      l.Registro(token, 0.0f, 0.0f, 0.0f, "CA");
      bombaCaldera(false);
    }
  }
  if (lado == Lado::ACC) l.Zona(R::CalorACSGeneradoresHora) += v.calorACS + v.calorACSApoyo;
}

// Closing bookings of hot water and heating.
void CierraCalor(const Llamada& l, bool acs) {
  const ValoresHora& v = l.v;
  InstalacionPreparada& p = l.p;
  const bool hibrido = p.config == Config::BCCaldera;
  if (!hibrido) {
    if (acs) l.Par(T::ACSGen1, v.consumoACS, v.calorACS);
    l.Par(T::CalGen1, v.consumoCal, v.calorCal);
  }
  p.inst->TotalesGlobales[TG::ConsumoTotal] += v.consumoACS + v.consumoCal + v.consumoACSApoyo + v.consumoCalApoyo;
  p.inst->TotalesGlobales[TG::CalorTotal] += v.calorACS + v.calorCal + v.calorACSApoyo + v.calorCalApoyo;
  l.Zona(R::CalorCalefaccionHora) += 1000.0f * (v.calorCal + v.calorCalApoyo);
  l.Zona(R::ConsumoCalefaccionHora) += 1000.0f * (v.consumoCal + v.consumoCalApoyo);
  if (hibrido) {
    const bool calderaSola = p.inst->EControlTe >= l.c.tSecaExt;
    l.Zona(R::CalorCalderaHibridoHora) += 1000.0f * (v.calorCalApoyo + (calderaSola ? v.calorCal : 0.0f));
    l.Zona(R::ConsumoCalderaHibridoHora) += 1000.0f * (v.consumoCalApoyo + (calderaSola ? v.consumoCal : 0.0f));
  }
}

// Cooling by one generator, then its closing bookings.
void Frio(const Llamada& l, float cargaRef, bool combinado) {
  ValoresHora& v = l.v;
  InstalacionPreparada& p = l.p;
  if (const ModeloGenerador* m = ModeloDe(Lado::REF, p.config)) {
    const PasoGenerador g = Lado1(l, *m, 0.0f, cargaRef, combinado);
    v.frioRef = g.calorB;
    v.frioTotal = g.frioTotal;
    v.consumoRef = g.consumoB;
    l.no.refrigeracion = g.noB;
    v.combustible = m->capacidad == Capacidad::Ilimitada ? p.combustibleEst : Electricidad;
    l.Registro("REF", v.frioRef, v.frioTotal, v.consumoRef);
  }
  l.Par(T::RefGen1, v.consumoRef, v.frioTotal);
  p.inst->TotalesGlobales[TG::ConsumoTotal] += v.consumoRef;
  p.inst->TotalesGlobales[TG::CalorTotal] += v.frioTotal;
  l.Zona(R::FrioTotalHora) += v.frioTotal * 1000.0f;
  l.Zona(R::FrioSensibleHora) += v.frioRef * 1000.0f;
  l.Zona(R::ConsumoRefrigeracionHora) += v.consumoRef * 1000.0f;
}

// The attributes of a side without load, so every hour has the same columns.
void LadoSinCarga(const Llamada& l, Lado lado) {
  const InstalacionPreparada& p = l.p;
  equipos::SalidaHora* s = l.d.salida;
  if (!s) return;
  const ModeloGenerador* m = ModeloDe(lado, p.config);
  if (!m) return;
  const ClavesLado k = ClavesDe(lado, true);
  if ((m->ventilador == Ventilador::Emisor && p.ventiladorEmisor) ||
      (m->ventilador == Ventilador::Interior && p.ventiladorInterior))
    equipos::SalidaHorariaEmisores(k.emisores, 0.0f, *s, p.sistema);
  if (m->bombaGen != BombaGen::Ninguna) equipos::SalidaHorariaCaudal(k.gen1, 0.0f, *s, p.sistema);
  if (m->bombaDist == BombaDist::Siempre || (m->bombaDist == BombaDist::Colector && p.colector))
    equipos::SalidaHorariaCaudal(k.sbz, 0.0f, *s, p.sistema);
  l.Registro(Token(lado), 0.0f, 0.0f, 0.0f);
}

// Booking of the hour by carrier and service.
void Reserva(const Llamada& l) {
  const ValoresHora& v = l.v;
  const InstalacionPreparada& p = l.p;
  if (ConAguaCaliente(p.servicio)) {
    constexpr double kJ = 1.0 / 3600000.0;
    if (p.config != Config::Calentador && p.config != Config::BCDedicada && l.d.salida)
      equipos::SalidaHorariaPerdida(equipos::Perdida::DepACS, static_cast<float>(v.perdidaDeposito * -1000.0f * kJ),
                                    *l.d.salida, p.sistema);
    l.Zona(R::PerdidaDepositoSolarHora) += static_cast<float>(v.perdidaDepositoSolar * -1000.0f * kJ);
    l.Mes(M::PerdidasDepositoACS) -= static_cast<float>(v.perdidaDeposito * kJ);
    l.Mes(M::PerdidasDepositoSolar) -= static_cast<float>(v.perdidaDepositoSolar * kJ);
    l.Mes(M::PerdidasTuberiasCampo) += static_cast<float>(v.perdidaTubCaptadores * (1.0 / 60000.0));
    l.Mes(M::EnergiaCaptada) += static_cast<float>(v.energiaCaptadores * (1.0 / 3600.0));
    l.Mes(M::RadiacionCaptadores) += static_cast<float>(v.radiacionCaptadores * 0.001);
  }
  l.Mes(M::MedioAmbienteACS) += v.ambienteACS;
  l.Mes(M::MedioAmbienteCalefaccion) += v.ambienteCal;
  l.Mes(M::MedioAmbienteRefrigeracion) += v.ambienteRef;
  auto& ambiente = p.inst->AmbienteAnual;
  ambiente[0] += v.ambienteACS;
  ambiente[1] += v.ambienteCal;
  ambiente[2] += v.ambienteRef;
  if (v.combustible != Ninguno) {
    const int* a = kArrays[v.combustible];
    l.Mes(a[0]) += v.consumoACS;
    l.Mes(a[1]) += v.consumoCal;
    l.Mes(a[2]) += v.consumoRef;
    if (EsBiomasa(v.combustible)) l.Mes(M::ResultadoInstalaciones75) += v.calorBiomasa;
  }
  if (v.combustibleApoyo != Ninguno) {
    const int* a = kArrays[v.combustibleApoyo];
    l.Mes(a[0]) += v.consumoACSApoyo;
    l.Mes(a[1]) += v.consumoCalApoyo;
    if (EsBiomasa(v.combustibleApoyo)) l.Mes(M::ResultadoInstalaciones75) += v.calorBiomasaApoyo;
  }
}

}  // namespace

int ArrayPortador(Portador c, int servicio) { return c == Ninguno ? -1 : kArrays[static_cast<int>(c)][servicio]; }

NoCubiertas SimulaInstalacionHora(const DestinoHora& d, const CondicionesHora& c, InstalacionPreparada& p,
                                  const equipos::ResultadoACS* acs, float cargaACS, float cargaCal, float cargaRef,
                                  ValoresHora& v) {
  v = ValoresHora{};
  NoCubiertas no{cargaACS, cargaCal, cargaRef};
  if (c.hora == 1) p.inst->TotalesGlobales.fill(0.0f);
  const Llamada l{d, c, p, v, no, TFunBas::MesDeHora(static_cast<float>(c.hora)), static_cast<std::size_t>(c.hora)};
  if (d.salida) {
    // The building's draw at this installation's supply temperature, whatever its service.
    float tEntrega;
    const float caudal = equipos::CaudalEntregaACS(c.caudalACS60, c.tAguaRed, p.inst->TbajaD, p.inst->TimpACS, false,
                                                   0.0f, false, 0.0f, tEntrega);
    equipos::SalidaHorariaTemperaturaACS(equipos::TemperaturaACS::Litros60, caudal * 3600.0f, *d.salida, p.sistema);
  }
  switch (p.servicio) {
    case Servicio::ACS: ServicioACS(l, acs); break;
    case Servicio::ACSCalefaccion:
    case Servicio::ACSCalefaccionRefrigeracion: {
      const float carga = PreludioACS(l, acs);
      Calor(l, Lado::ACC, carga, cargaCal, false);
      // Water the tank let out below its minimum is unmet as well, whatever the generator met.
      no.acs += v.acsNoCubierta;
      CierraCalor(l, true);
      if (p.servicio == Servicio::ACSCalefaccionRefrigeracion) {
        if (cargaRef > 0.0f)
          Frio(l, cargaRef, true);
        else
          LadoSinCarga(l, Lado::REF);
      }
      break;
    }
    case Servicio::Calefaccion:
      Calor(l, Lado::CAL, 0.0f, cargaCal, false);
      CierraCalor(l, false);
      break;
    case Servicio::Refrigeracion: Frio(l, cargaRef, false); break;
    case Servicio::CalefaccionRefrigeracion:
      if (cargaRef > 0.0f)
        Frio(l, cargaRef, true);
      else
        LadoSinCarga(l, Lado::REF);
      if (cargaCal > 0.0f) {
        Calor(l, Lado::CAL, 0.0f, cargaCal, true);
        CierraCalor(l, false);
      } else {
        LadoSinCarga(l, Lado::CAL);
      }
      break;
    case Servicio::Otro: break;
  }
  Reserva(l);
  return no;
}

}  // namespace engine::instalaciones
