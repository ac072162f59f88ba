// The energy balance of the hot-water year over the installations the systems window
// makes: the generators' heat + the collectors' net heat = heat at the taps + tank and
// loop losses, whatever the configuration, tank connection, solar feed, tank volume, return
// loop and served share; and a service on part of the floor books that part of what the same
// installation books serving the whole floor, its heating untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "EdificioAbierto.h"
#include "engine/equipos/GeneradorACS.h"
#include "platform/RecordingDialog.h"
#include "systems/ValoresDefecto.h"

namespace {

namespace M = MensualBC;
namespace T = TotalInstalacion;

const char* const kRed = "Alimentación agua red";
const char* const kDI = "Directo solar intercambiador";
const char* const kDA = "Directo solar interacumulador";
const char* const kRI = "Recirculado solar intercambiador";
const char* const kRA = "Recirculado solar interacumulador";
const char* const kR = "Recirculado solar";
const char* const kRIS = "Recirculado solar intercambiadorS";
const char* const kRAS = "Recirculado solar interacumuladorS";
const char* const kCentral = "Centralizada/Bloque";
const char* const kIndividual = "Individual/Vivienda";

// One connection of a configuration as its panel offers it: the arrangement, the field
// its feed is read from and the feeds offered there.
struct Conexion {
  const char* servicio;
  const char* seleccion;
  const char* disposicion;  // empty: the configuration has no choice of arrangement
  std::string Instalaciones::*campo;
  std::vector<const char*> alimentaciones;
  bool tanque;  // a main tank whose volume counts
  std::vector<const char*> tipologias;
};

const std::vector<Conexion>& Conexiones() {
  using I = Instalaciones;
  const std::vector<const char*> red{kRed, kDI, kDA}, tanque{kRed, kDI, kDA, kRI, kRA}, solar{kR, kRIS, kRAS};
  const std::vector<const char*> ambas{kCentral, kIndividual}, individual{kIndividual};
  static const std::vector<Conexion> c = {
      {"ACS", "1 Calentador", "Directo", &I::Alimentacion, red, false, individual},
      {"ACS", "1 Calentador", "Intercambiador", &I::Alimentacion3, {kRI, kRA}, false, individual},
      {"ACS", "1 Caldera", "Intercamb+Depósito", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 Caldera", "Interacumu+lado_generador", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua", "Depósito", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua", "Intercamb+Depósito", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua", "Interacumu+lado_generador", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua", "Interacumu+lado_solar", &I::Alimentacion2, solar, true, ambas},
      {"ACS", "1 BC aire-agua + 1 Caldera", "Intercamb+Depósito", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua + 1 Caldera", "Interacumu+lado_generador", &I::Alimentacion4, tanque, true, ambas},
      {"ACS", "1 BC aire-agua dedicada", "", &I::Alimentacion, red, false, individual},
      {"ACS", "1 Termo electrico", "", &I::Alimentacion4, tanque, true, individual},
      {"ACS", "1 Interacumulador electrico", "", &I::Alimentacion2, solar, true, individual},
      {"ACS+Calefaccion", "1 Caldera", "Depósito", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 Caldera", "Interacumulador", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 BC aire-agua", "Depósito", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 BC aire-agua", "Interacumulador", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", "Depósito", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 BC aire-agua + 1 Caldera", "Interacumulador", &I::Alimentacion, red, true, ambas},
      {"ACS+Calefaccion", "1 Caldera Mixta", "", &I::Alimentacion, red, false, individual},
  };
  return c;
}

// The combined services' connections as their panels offer them, and the three services'.
const std::vector<Conexion>& ConexionesCombinadas() {
  using I = Instalaciones;
  const std::vector<const char*> red{kRed, kDI, kDA}, ambas{kCentral, kIndividual};
  static const std::vector<Conexion> c = [&] {
    std::vector<Conexion> v;
    for (const Conexion& k : Conexiones())
      if (std::string(k.servicio) == "ACS+Calefaccion" && k.tanque) v.push_back(k);
    // Its creator leaves a coil without area, which the run refuses: its own tank.
    v.push_back({"ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", "Depósito", &I::Alimentacion, red, true, ambas});
    return v;
  }();
  return c;
}

struct Caso {
  const char* edificio;
  const Conexion* conexion;
  const char* tipologia;
  const char* alimentacion;
  float volumen;  // 0: the defaults'
  bool colectores;
  float litros = 0;                // 0: the building's own draw
  float caudalRecirculacion = -1;  // of the solar field; below 0: one every feed can use
  bool retorno = false;            // the hot-water return loop, as its defaults size it
  float potencia = 0;              // kW typed for the generator, then "Rellenar"; 0: the defaults'
  int equipos = 1;                 // units sharing the powers typed ("Nº equipos")
  float apoyo = -1;                // kW of the heat pump's back-up heater; below 0: the defaults'
  float escala = 1;                // the generators' powers times this, all else kept
  float cop = 0;                   // the heat pump's electric power from its heat; 0: as "Rellenar" keeps it
  std::string Nombre() const {
    char t[380];
    std::snprintf(t, sizeof t, "%s %s %s %s %s %s %.0f l %s%s", edificio, conexion->servicio, conexion->seleccion,
                  tipologia, conexion->disposicion, alimentacion, volumen, colectores ? "colectores" : "sin colectores",
                  retorno ? " con retorno" : "");
    std::string n = t;
    if (litros > 0) n += " " + std::to_string(static_cast<int>(litros)) + " l/dia";
    if (potencia > 0) n += " " + std::to_string(static_cast<int>(potencia)) + " kW";
    if (equipos > 1) n += " x" + std::to_string(equipos);
    if (apoyo >= 0) n += " apoyo " + std::to_string(static_cast<int>(apoyo)) + " kW";
    if (escala != 1) n += " potencias x" + std::to_string(static_cast<int>(escala));
    return n;
  }
};

struct Figuras {
  bool refusada = false;
  std::string mensajes;
  double grifos = 0, perdidas = 0;      // heat at the taps; tank and loop losses
  double generadores = 0, solar = 0;    // heat of the generators; the collectors' net heat
  double consumoACS = 0, calorACS = 0;  // what the installation buys and gives for hot water
  double consumoCal = 0, calorCal = 0;  // and for heating
  double epACS = 0;                     // hot-water non-renewable primary energy, kWh/m2
  double ratioSolar = 1;                // collected heat booked / the year's
  float volumen = 0;                    // of the installation's tank
  double demanda = 0;                   // of the hot water, kWh
  double noCubiertaAno = 0;             // the service's part of what the tank's year left unmet
  double defectoACS = 0;                // what the default system bought for hot water
  // The worst hour's heat above the generators' capacity (kWh): the tank's year, and the
  // hourly pass in the hours it heats hot water (the heating's alone runs at its own supply
  // temperature).
  double excesoAno = 0, excesoHora = 0;
  double razonAno = 0;                             // the tank's year's largest hour over the generator's capacity
  std::vector<double> calorHoras, capacidadHoras;  // the tank's year's heat and that capacity, kWh
  double Cierre() const { return (generadores + solar) / (grifos + perdidas); }
};

double Ano(const BaseCalculo& bc, int n) {
  double s = 0;
  for (std::size_t m = 1; m <= 12; ++m) s += bc.Mes(n)[m];
  return s;
}

// The block's collector field, on a building of any fixture.
void PonColectores(Edificio& e, bool con, float caudalRecirculacion) {
  static const DatosGenerales bloque = [] {
    pruebas_instalaciones::Abierto b("bloque_B4");
    return b.edificio().GetDatosGenerales();
  }();
  DatosGenerales dg = e.GetDatosGenerales();
  if (con) {
    const DatosGenerales& b = bloque;
    dg.N_colec_term = b.N_colec_term;
    dg.Sup_colec_term = b.Sup_colec_term;
    dg.Incli_colec_term = b.Incli_colec_term;
    dg.Azimut_colec_term = b.Azimut_colec_term;
    dg.AA_colec_term = b.AA_colec_term;
    dg.BB_colec_term = b.BB_colec_term;
    dg.CC_colec_term = b.CC_colec_term;
    dg.Volumen_Dep_ST = b.Volumen_Dep_ST;
    dg.LD_Dep_ST = b.LD_Dep_ST;
    dg.UA_Dep_ST = b.UA_Dep_ST;
    dg.Caudal_Col_ST = b.Caudal_Col_ST;
    dg.PerdP_Col_ST = b.PerdP_Col_ST;
    dg.Caudal_Dep_ST = b.Caudal_Dep_ST;
    dg.PerdP_Dep_ST = b.PerdP_Dep_ST;
    dg.PerdP_Rec_ST = b.PerdP_Rec_ST;
    dg.Efi_Inter_ST = b.Efi_Inter_ST;
    dg.Long_Tub_ST = b.Long_Tub_ST;
    dg.PerdCalor_Tub_ST = b.PerdCalor_Tub_ST;
    dg.Control_Tmin_ST = b.Control_Tmin_ST;
    dg.Area_Serp_ST = b.Area_Serp_ST;
    // The block feeds its main tank straight from the solar one and moves no water back.
    dg.Caudal_Rec_ST = caudalRecirculacion < 0 ? b.Caudal_Col_ST : caudalRecirculacion;
  } else {
    dg.N_colec_term = 0;
  }
  // A solar tank stands in every solar feed, collectors or not.
  if (!(dg.Volumen_Dep_ST > 0)) {
    dg.Volumen_Dep_ST = bloque.Volumen_Dep_ST;
    dg.LD_Dep_ST = bloque.LD_Dep_ST;
    dg.UA_Dep_ST = bloque.UA_Dep_ST;
  }
  e.SetDatosGenerales(dg);
}

// The tank's year of the run's one installation against the hourly pass: what it left unmet
// and what its generators can give in each hour, the units the hourly pass counts (a block's
// individual hot-water installations one a dwelling). The generator stepped minute by minute
// is held to its own capacity and its tank's heater to its power; the others, and the hourly
// pass, to the generator's with its back-ups.
void Capacidades(pruebas_instalaciones::Abierto& a, const Instalaciones& i, float parte, Figuras& f) {
  auto caches = a.calc().SueltaCachesACS();
  ASSERT_FALSE(caches.empty());
  const engine::equipos::CacheACS& cache = *caches.front();
  const engine::equipos::ResultadoACS& r = cache.Resultado();
  const engine::equipos::EntradasACS& en = cache.Entradas();
  const Edificio& e = a.edificio();
  const float fraccion = parte;  // the service's part of the floor
  if (!r.abortado && r.configuracion.conDeposito) {
    using D = engine::equipos::DisposicionACS;
    const bool combinado = r.configuracion.acsCalefaccion;
    const bool modelado = !combinado && (r.configuracion.disposicion == D::IntercambDeposito ||
                                         r.configuracion.disposicion == D::InteracumuGenerador);
    const DatosGenerales dg = e.GetDatosGenerales();
    const float divisor =
        dg.Tipologia_edificio == 2 && i.TipoInstalacionesG == kCentral && dg.NVBloqueF >= 1 ? dg.NVBloqueF : 1;
    const bool unaPorVivienda = !combinado && dg.Tipologia_edificio == 1 && i.TipoInstalacionesG == kIndividual;
    const float unidades = unaPorVivienda ? engine::equipos::FactoresViviendasACS(en).factor : i.NEquipos / divisor;
    const auto k = engine::equipos::PreparaCapacidadCarga(i);
    const auto& ri = e.GetRecinto(0)->ResultadosInstalaciones;
    for (int h = 1; h <= engine::kHorasAno; ++h) {
      const std::size_t x = static_cast<std::size_t>(h);
      const float tse = (*en.series.TSE)[x], the = (*en.series.THE)[x];
      const double q = engine::equipos::CapacidadCargaHora(k, i, unidades, tse, the, !modelado);
      const double conApoyo = engine::equipos::CapacidadCargaHora(k, i, unidades, tse, the);
      const double ano = r.columna(engine::equipos::ColumnaACS::CalorGenerador)[x];
      f.noCubiertaAno += fraccion * r.columna(engine::equipos::ColumnaACS::DemandaNoCubierta)[x];
      f.excesoAno = std::max(f.excesoAno, ano - q * (1 + 1e-4));
      if (q > 0) f.razonAno = std::max(f.razonAno, ano / q);
      f.calorHoras.push_back(ano);
      f.capacidadHoras.push_back(q);
      if (modelado) {
        const double apoyo = r.columna(engine::equipos::ColumnaACS::CalorResistenciaApoyo)[x];
        f.excesoAno = std::max(f.excesoAno, apoyo - (conApoyo - q) * (1 + 1e-4) - 1e-6);
      }
      // The hourly pass books the hot water's part of the heat; its whole in the hours with hot water.
      const double acs = ri[ResultadoInstalacionHora::CalorACSGeneradoresHora][x];
      if (acs > 0) {
        const double hora =
            acs / fraccion + (combinado ? 1e-3 * ri[ResultadoInstalacionHora::CalorCalefaccionHora][x] : 0.0);
        f.excesoHora = std::max(f.excesoHora, hora - conApoyo * (1 + 1e-4));
      }
    }
  }
  a.calc().TomaCachesACS(std::move(caches));
}

// The case's building with its one service, as the window creates it and its panel
// stores the connection, certified at each share: the figures of each run.
std::vector<Figuras> Corre(const Caso& c, std::initializer_list<float> partes) {
  platform::RecordingDialog rec;
  pruebas_instalaciones::Abierto a(c.edificio);
  Edificio& e = a.edificio();
  const float area = e.GetRecinto(0)->Suelo_habitable_m2;
  PonColectores(e, c.colectores, c.caudalRecirculacion);
  if (c.litros > 0) {
    DatosGenerales dg = e.GetDatosGenerales();
    dg.ConsumoAgua_litros_dia = c.litros;
    e.SetDatosGenerales(dg);
  }
  while (e.NumSistemasResidenciales() > 0) e.BorraSistemaResidencial(0);
  const Conexion& k = *c.conexion;
  Instalaciones inst = Instalaciones::CreaDefecto(k.servicio, c.tipologia);
  inst.TipoServicio = k.servicio;
  inst.Seleccion = inst.Configuracion = k.seleccion;
  inst.NEquipos = 1;
  sistemas::RellenaValoresDefecto(e, inst, "Crear", k.seleccion);
  if (std::string(k.servicio) == "ACS+Calefaccion+Refrigeracion") {
    // The three services' creator sizes no exchanger or coil for the tank, which the run
    // refuses: the user types those of the combined service's creator.
    Instalaciones combinada = Instalaciones::CreaDefecto("ACS+Calefaccion", c.tipologia);
    combinada.TipoServicio = "ACS+Calefaccion";
    sistemas::RellenaValoresDefecto(e, combinada, "Crear", k.seleccion);
    for (float Instalaciones::*x : {&Instalaciones::EfiIntercamb, &Instalaciones::AintermbD, &Instalaciones::AintermbD2,
                                    &Instalaciones::CaudalDEP, &Instalaciones::CaudalINT})
      if (!(inst.*x > 0)) inst.*x = combinada.*x;
  }
  if (*k.disposicion)
    (std::string(k.seleccion) == "1 Calentador" ? inst.Distribucion2 : inst.Distribucion) = k.disposicion;
  inst.*k.campo = c.alimentacion;
  if (c.volumen > 0) inst.Volumen = c.volumen;
  if (c.potencia > 0) {
    // Typed on the panel, then filled in as its "Rellenar" does.
    (std::string(k.seleccion) == "1 Caldera" ? inst.QcalorCaldera1 : inst.QcalorBC1) = c.potencia;
    sistemas::RellenaValoresDefecto(e, inst, "Rellenar", {}, false);
  }
  if (c.escala != 1 || c.equipos > 1) {
    // The same generator as `equipos` units of its share, or as a larger one, every other
    // figure kept (the pumps' flows too).
    const float k = c.escala / static_cast<float>(c.equipos);
    for (float Instalaciones::*x : {&Instalaciones::QcalorCaldera1, &Instalaciones::QcalorCaldera2,
                                    &Instalaciones::QcalorBC1, &Instalaciones::WeCalor1})
      inst.*x *= k;
    inst.NEquipos = c.equipos;
  }
  if (c.apoyo >= 0) inst.QApoyoTermo = c.apoyo;
  if (c.cop > 0) inst.WeCalor1 = inst.QcalorBC1 / c.cop;
  if (c.retorno) {
    inst.Retorno = "Con retorno";
    inst.NHretorno = 0;  // every hour, the loop's largest share of the year
  }
  const bool mixto = std::string(k.servicio) != "ACS";
  const bool frio = std::string(k.servicio).find("Refrigeracion") != std::string::npos;
  auto* s = new SistemaResidencial("S", area, mixto ? area : 0, frio ? area : 0, k.servicio);
  s->AnadeInstalacion(inst);
  e.AnadeSistemaResidencial(s);
  std::vector<Figuras> r;
  for (const float parte : partes) {
    Figuras f;
    f.volumen = inst.Volumen;
    e.GetSistemaResidencial(0)->SetSupACS(parte * area);
    f.refusada = !a.Calcula();
    for (const auto& m : a.calc().UltimoResultado().mensajes) f.mensajes += m.texto + " | ";
    if (!f.refusada) {
      const BaseCalculo& bc = a.base();
      const auto& calorHora =
          e.GetRecinto(0)->ResultadosInstalaciones[ResultadoInstalacionHora::CalorACSGeneradoresHora];
      for (std::size_t h = 1; h <= engine::kHorasAno; ++h) f.generadores += calorHora[h];
      // The collected heat as the hot-water year gave it, before the rating's correction.
      const double ratio = a.calc().m_RatioMensual > 0 ? a.calc().m_RatioMensual : 1.0;
      f.ratioSolar = ratio;
      f.solar =
          Ano(bc, M::EnergiaCaptada) / ratio - Ano(bc, M::PerdidasTuberiasCampo) - Ano(bc, M::PerdidasDepositoSolar);
      f.grifos = bc.OtrosResultados[ResultadoBC::ACSAtendida];
      f.perdidas = Ano(bc, M::PerdidasDepositoACS) + Ano(bc, M::PerdidasRecirculacion);
      for (int n : {M::ElecEquiposACS, M::GasNaturalACS, M::GasoleoCACS, M::GLPACS, M::CarbonACS, M::BiomasaPelletACS,
                    M::BiomasaOtrosACS, M::ElecBombasACS})
        f.consumoACS += Ano(bc, n);
      const Instalaciones& i = *e.GetSistemaResidencial(0)->GetInstalacion(0);
      f.calorACS = i.TotalesAnuales[T::ACSGen1][1] + i.TotalesAnuales[T::ACSGen2][1];
      for (int n : {M::ElecEquiposCalefaccion, M::GasNaturalCalefaccion, M::GasoleoCCalefaccion, M::GLPCalefaccion,
                    M::CarbonCalefaccion, M::BiomasaPelletCalefaccion, M::BiomasaOtrosCalefaccion,
                    M::ElecBombasCalefaccion, M::ElecVentiladoresCalefaccion})
        f.consumoCal += Ano(bc, n);
      f.calorCal = i.TotalesAnuales[T::CalGen1][1] + i.TotalesAnuales[T::CalGen2][1];
      f.epACS = bc.Mes(M::EPNoRACS)[0] / area;
      f.demanda = area * Ano(bc, M::DemandaACS);
      f.defectoACS = Ano(bc, M::DefectoACS);
      Capacidades(a, i, parte, f);
    }
    r.push_back(f);
  }
  return r;
}

void CompruebaCierre(const Figuras& f, const std::string& caso) {
  ASSERT_FALSE(f.refusada) << caso << ": " << f.mensajes;
  ASSERT_GT(f.grifos, 10) << caso;
  EXPECT_NEAR(f.Cierre(), 1.0, 0.03) << caso << ": taps " << f.grifos << " + losses " << f.perdidas
                                     << " against generators " << f.generadores << " + collectors " << f.solar;
}

// The share's figures are that share of the whole floor's; the heating's are the same.
void CompruebaParte(const Figuras& parte, const Figuras& entera, double f, const std::string& caso) {
  const auto cerca = [](double x, double y) { return std::fabs(x - y) <= 2e-3 * std::fabs(y) + 0.05; };
  EXPECT_TRUE(cerca(parte.calorACS, f * entera.calorACS))
      << caso << ": heat " << parte.calorACS << " of " << entera.calorACS;
  EXPECT_TRUE(cerca(parte.consumoACS, f * entera.consumoACS))
      << caso << ": energy " << parte.consumoACS << " of " << entera.consumoACS;
  EXPECT_TRUE(cerca(parte.solar, f * entera.solar)) << caso << ": collectors " << parte.solar << " of " << entera.solar;
  EXPECT_TRUE(cerca(parte.calorCal, entera.calorCal))
      << caso << ": heating " << parte.calorCal << " of " << entera.calorCal;
  EXPECT_TRUE(cerca(parte.consumoCal, entera.consumoCal))
      << caso << ": heating energy " << parte.consumoCal << " of " << entera.consumoCal;
}

// The product the window allows (configuration and arrangement x feed x typology x tank
// volume x collectors x house and block), sampled with a fixed seed so the suite's time
// stays short; each case at the whole floor and at 30 % of it.
TEST(AguaCalienteBalance, CadaConexionCierraSuBalanceYSuParte) {
  std::vector<Caso> producto;
  for (const char* edificio : {"casa_D3", "bloque_B4"})
    for (const Conexion& k : Conexiones())
      for (const char* tipologia : k.tipologias) {
        // A house has one dwelling: its installation is the dwelling's.
        if (std::string(edificio) == "casa_D3" && tipologia != kIndividual) continue;
        for (const char* alimentacion : k.alimentaciones)
          for (const float volumen : {20.0f, 40.0f, 100.0f, 300.0f}) {
            if (!k.tanque && volumen != 20.0f) continue;
            for (const bool colectores : {false, true})
              for (const bool retorno : {false, true})
                producto.push_back(
                    {edificio, &k, tipologia, alimentacion, k.tanque ? volumen : 0.0f, colectores, 0, -1, retorno});
          }
      }
  std::mt19937 azar(77);
  std::shuffle(producto.begin(), producto.end(), azar);
  producto.resize(std::min<std::size_t>(producto.size(), 64));
  for (const Caso& c : producto) {
    const std::string nombre = c.Nombre();
    SCOPED_TRACE(nombre);
    const std::vector<Figuras> f = Corre(c, {1.0f, 0.3f});
    CompruebaCierre(f[0], nombre + " 100 %");
    CompruebaCierre(f[1], nombre + " 30 %");
    if (!f[0].refusada && !f[1].refusada) CompruebaParte(f[1], f[0], 0.3, nombre);
  }
}

// A year that balanced books the collected heat it gave, whatever share of the floor the
// service covers: the rest of the draw, met by the default system, is no collected heat (it
// was counted as such: +2,4 ... +9,2 % on 97-99 % of the floor). With and without the loop.
TEST(AguaCalienteBalance, ElCalorCaptadoEsElDelAnoEnCadaParteDelSuelo) {
  std::vector<Caso> casos;
  for (const Conexion& k : Conexiones()) {
    if (!k.tanque || std::string(k.seleccion) == "1 Termo electrico") continue;
    // The block's own feed from its solar tank where the connection offers it.
    const bool directo = std::find(k.alimentaciones.begin(), k.alimentaciones.end(), kDA) != k.alimentaciones.end();
    for (const bool retorno : {false, true})
      casos.push_back({"bloque_B4", &k, kCentral, directo ? kDA : k.alimentaciones.front(), 0, true, 0, -1, retorno});
  }
  std::mt19937 azar(90);
  std::shuffle(casos.begin(), casos.end(), azar);
  casos.resize(std::min<std::size_t>(casos.size(), 8));
  bool algunRetorno = false;
  for (const Caso& c : casos) {
    const std::string nombre = c.Nombre();
    SCOPED_TRACE(nombre);
    algunRetorno |= c.retorno;
    const std::vector<float> partes = {1.0f, 0.99f, 0.97f, 0.95f};
    const std::vector<Figuras> f = Corre(c, {1.0f, 0.99f, 0.97f, 0.95f});
    for (std::size_t p = 0; p < f.size(); ++p) {
      const std::string parte = nombre + " " + std::to_string(partes[p]);
      CompruebaCierre(f[p], parte);
      if (f[p].refusada) continue;
      ASSERT_GT(f[p].solar, 0.05 * f[p].grifos) << parte;
      EXPECT_NEAR(f[p].ratioSolar, 1.0, 0.005) << parte;
    }
  }
  EXPECT_TRUE(algunRetorno);
}

// A generator that charges its tank directly (the combined service's "Depósito", its
// creator's connection) books the heat the tank took in, however small the tank against
// the generator and however large the draw: the office's heat pump booked 1,10 of the heat
// that left at 100 l, 1,31 at 40 l (its defaults' tank), 1,89 at 20 l and 3,0 at 20 l with
// 800 l a day. The same tank through a coil beside it.
TEST(AguaCalienteBalance, ElDepositoCargadoDirectamenteNoDaMasDeLoQueSale) {
  const Conexion* deposito = nullptr;
  const Conexion* serpentin = nullptr;
  for (const Conexion& k : Conexiones())
    if (std::string(k.servicio) == "ACS+Calefaccion" && std::string(k.seleccion) == "1 BC aire-agua")
      (std::string(k.disposicion) == "Depósito" ? deposito : serpentin) = &k;
  struct Fila {
    const Conexion* conexion;
    float volumen, litros;
  };
  const Fila filas[] = {{deposito, 100, 0},  {deposito, 0, 0},   {deposito, 20, 0},
                        {deposito, 20, 800}, {serpentin, 40, 0}, {serpentin, 20, 800}};
  for (const Fila& f : filas) {
    Caso c{"oficina_C2", f.conexion, kCentral, kRed, f.volumen, false, f.litros};
    const std::string nombre = c.Nombre() + " " + std::to_string(static_cast<int>(f.litros)) + " l/dia";
    const Figuras r = Corre(c, {1.0f})[0];
    if (f.volumen == 0) {
      EXPECT_EQ(r.volumen, 40.0f) << "the defaults' tank of the office";
    }
    CompruebaCierre(r, nombre);
    EXPECT_NEAR(r.Cierre(), 1.0, 0.01) << nombre;
  }
}

// The block with a water heater per dwelling behind the solar exchanger ("Intercambiador"):
// with the block's own solar field, which moves no water back from its tank, the
// collectors cannot reach the taps and the certification says so; with a recirculation
// pump the heaters heat what the collectors leave and the balance closes. Either way no
// heat at the taps comes from nowhere (it did: 18 481 kWh at the taps, 9 357 from the
// heaters and 4 from the collectors).
TEST(AguaCalienteBalance, ElIntercambiadorSolarCuadraOSeRechaza) {
  const Conexion* k = nullptr;
  for (const Conexion& x : Conexiones())
    if (std::string(x.disposicion) == "Intercambiador") k = &x;
  ASSERT_NE(k, nullptr);
  for (const char* alimentacion : {kRI, kRA}) {
    SCOPED_TRACE(alimentacion);
    const Figuras propio = Corre({"bloque_B4", k, kIndividual, alimentacion, 0, true, 0, 0.0f}, {1.0f})[0];
    EXPECT_TRUE(propio.refusada);
    EXPECT_NE(propio.mensajes.find("El caudal de la bomba de recirculación solar debe ser mayor que cero"),
              std::string::npos)
        << propio.mensajes;
    const Caso c{"bloque_B4", k, kIndividual, alimentacion, 0, true};
    const Figuras f = Corre(c, {1.0f})[0];
    CompruebaCierre(f, c.Nombre());
    EXPECT_GT(f.solar, 0.1 * f.grifos) << c.Nombre();
    EXPECT_LT(f.generadores, 0.9 * f.grifos) << c.Nombre();
  }
}

// The combined heat pump as its creator makes it, with the hot water on 30 % of the floor:
// 0,3 of its whole-floor year in heat and in electricity, its heating as it was (the house
// bought 453,5 kWh for a share of 300,8, the block 2 368 for 1 162, and the house's
// heating moved with the share).
TEST(AguaCalienteBalance, LaBombaDeCalorMixtaEnParteDelSuelo) {
  const Conexion* k = nullptr;
  for (const Conexion& x : Conexiones())
    if (std::string(x.servicio) == "ACS+Calefaccion" && std::string(x.seleccion) == "1 BC aire-agua" &&
        std::string(x.disposicion) == "Depósito")
      k = &x;
  ASSERT_NE(k, nullptr);
  for (const auto& [edificio, tipologia] : {std::pair{"casa_D3", kIndividual}, std::pair{"bloque_B4", kCentral}}) {
    const Caso c{edificio, k, tipologia, kRed, 0, false};
    const std::vector<Figuras> f = Corre(c, {1.0f, 0.3f});
    ASSERT_FALSE(f[0].refusada || f[1].refusada) << f[0].mensajes << f[1].mensajes;
    ASSERT_GT(f[0].consumoACS, 100) << c.Nombre();
    CompruebaParte(f[1], f[0], 0.3, c.Nombre());
    CompruebaCierre(f[1], c.Nombre() + " 30 %");
  }
}

// Small tanks, the return loop and a large draw close the year's own balance: a 20-40 l
// coil tank with the loop (or fed by the collectors at 800 l a day) gave 1,1-1,6 % less
// than the taps booked, or more. With collectors the rating's correction then booked the
// difference to them; without, nobody bought it. Every tank size, feed, loop and draw,
// with and without collectors.
TEST(AguaCalienteBalance, LosDepositosPequenosCierranSuAno) {
  const auto busca = [](const char* seleccion, const char* disposicion) {
    for (const Conexion& k : Conexiones())
      if (std::string(k.servicio) == "ACS" && std::string(k.seleccion) == seleccion &&
          std::string(k.disposicion) == disposicion)
        return &k;
    return static_cast<const Conexion*>(nullptr);
  };
  const Conexion* serpentin = busca("1 Caldera", "Interacumu+lado_generador");
  const Conexion* directo = busca("1 BC aire-agua", "Intercamb+Depósito");
  const Conexion* solar = busca("1 BC aire-agua", "Interacumu+lado_solar");
  ASSERT_TRUE(serpentin && directo && solar);
  struct Alimentacion {
    const Conexion* conexion;
    const char* alimentacion;
  };
  const Alimentacion alimentaciones[] = {
      {serpentin, kRed}, {serpentin, kRA}, {directo, kRed}, {directo, kRI}, {solar, kR}};
  int conColectores = 0;
  for (const Alimentacion& a : alimentaciones)
    for (const float volumen : {20.0f, 40.0f, 150.0f})
      for (const float litros : {100.0f, 800.0f})
        for (const bool retorno : {false, true})
          for (const bool colectores : {false, true}) {
            // The mains feed has no collectors to take.
            if (a.alimentacion == kRed && colectores) continue;
            const Caso c{"casa_D3", a.conexion, kIndividual, a.alimentacion, volumen, colectores, litros, -1, retorno};
            const std::string nombre = c.Nombre() + " " + std::to_string(static_cast<int>(litros)) + " l/dia";
            const Figuras f = Corre(c, {1.0f})[0];
            // The block's field on a house's small tank stagnates: its year says it may be wrong.
            if (f.mensajes.find("estancamiento") != std::string::npos) continue;
            CompruebaCierre(f, nombre);
            if (f.refusada) continue;
            // What the tanks stored over the year is not in these figures: the block's
            // 3000-litre solar tank, without collectors, gives up to 0,4 % (the year's own
            // balance with it is the hot-water tests').
            EXPECT_NEAR(f.Cierre(), 1.0, colectores ? 0.002 : 0.005)
                << nombre << ": taps " << f.grifos << " + losses " << f.perdidas << " against generators "
                << f.generadores << " + collectors " << f.solar;
            if (colectores) {
              ++conColectores;
              EXPECT_GT(f.solar, 0.05 * f.grifos) << nombre;
              EXPECT_NEAR(f.ratioSolar, 1.0, 0.005) << nombre;
            }
          }
  EXPECT_GT(conColectores, 0);
}

// Each generator gives in both passes what it can give: the tank's year charges its tank no
// faster than its generators can heat it in the hour (their capacity at that hour's outdoor
// air, hot water first), and the hourly pass, serving the heat the tank took, leaves unmet
// only what the taps lacked. The combined services on every tank and feed their panels offer,
// heat pumps, boilers and the hybrid from 4 kW to the window's own, tanks of 20 to 3 000
// litres and 50 to 2 000 litres a day, sampled.
TEST(AguaCalienteBalance, CadaGeneradorDaEnCadaPasoLoQuePuede) {
  std::vector<Caso> producto;
  for (const char* edificio : {"casa_D3", "bloque_B4"})
    for (const Conexion& k : ConexionesCombinadas())
      for (const char* tipologia : k.tipologias) {
        if (std::string(edificio) == "casa_D3" && tipologia != kIndividual) continue;
        for (const char* alimentacion : k.alimentaciones)
          for (const float potencia : {4.0f, 8.0f, 0.0f})
            for (const float volumen : {20.0f, 150.0f, 1000.0f, 3000.0f})
              for (const float litros : {50.0f, 300.0f, 2000.0f}) {
                Caso c{edificio, &k, tipologia, alimentacion, volumen, alimentacion != kRed, litros};
                c.potencia = potencia;
                producto.push_back(c);
              }
      }
  std::mt19937 azar(118);
  std::shuffle(producto.begin(), producto.end(), azar);
  producto.resize(std::min<std::size_t>(producto.size(), 28));
  int conColectores = 0;
  for (const Caso& c : producto) {
    const std::string nombre = c.Nombre();
    SCOPED_TRACE(nombre);
    const Figuras f = Corre(c, {1.0f})[0];
    ASSERT_FALSE(f.refusada) << f.mensajes;
    if (f.mensajes.find("estancamiento") != std::string::npos) continue;
    EXPECT_NEAR(f.grifos, f.demanda - f.noCubiertaAno, 1e-3 * f.demanda)
        << "unmet of the tank's year " << f.noCubiertaAno;
    EXPECT_LE(f.excesoAno, 0.0);
    EXPECT_LE(f.excesoHora, 0.0);
    if (c.colectores && f.solar > 0.05 * f.grifos) {
      ++conColectores;
      EXPECT_NEAR(f.ratioSolar, 1.0, 0.005);
    }
  }
  EXPECT_GT(conColectores, 0);
}

// The combined heat pump on its creator's directly charged tank of 500 litres or more
// bought hot water its own tank delivered as default gas: the tank's year charged at the
// pumps' flows whatever the heat pump's power, and the hourly pass booked what it could
// not give in the hour as unmet. The house at 8 kW with 1 000 litres and 300 l a day: 0,4
// kWh unmet in the tank's year, 1 594 kWh (27 %) certified, 1 771 kWh of default gas; at
// 800 l a day 5 777 kWh; its own 27,5 kW on 3 000 litres at 800 l a day 2 855 kWh; the
// block's 30 kW on 3 000 litres 3 721 kWh.
TEST(AguaCalienteBalance, LaBombaDeCalorMixtaNoCompraComoDefectoLoQueDaSuDeposito) {
  const Conexion* k = nullptr;
  for (const Conexion& x : Conexiones())
    if (std::string(x.servicio) == "ACS+Calefaccion" && std::string(x.seleccion) == "1 BC aire-agua" &&
        std::string(x.disposicion) == "Depósito")
      k = &x;
  ASSERT_NE(k, nullptr);
  struct Fila {
    const char* edificio;
    const char* tipologia;
    float potencia, volumen, litros;
  };
  const Fila filas[] = {{"casa_D3", kIndividual, 8, 1000, 300},
                        {"casa_D3", kIndividual, 8, 1000, 800},
                        {"casa_D3", kIndividual, 0, 3000, 800},
                        {"bloque_B4", kCentral, 30, 3000, 0}};
  for (const Fila& r : filas) {
    Caso c{r.edificio, k, r.tipologia, kRed, r.volumen, false, r.litros};
    c.potencia = r.potencia;
    const std::string nombre = c.Nombre();
    const Figuras f = Corre(c, {1.0f})[0];
    ASSERT_FALSE(f.refusada) << nombre << ": " << f.mensajes;
    EXPECT_LT(f.noCubiertaAno, 0.01 * f.demanda) << nombre;
    EXPECT_NEAR(f.grifos, f.demanda - f.noCubiertaAno, 1e-3 * f.demanda) << nombre;
    EXPECT_LE(f.defectoACS, 1.2 * f.noCubiertaAno + 1e-3 * f.demanda) << nombre;
    EXPECT_LE(f.excesoAno, 0.0) << nombre;
    EXPECT_LE(f.excesoHora, 0.0) << nombre;
  }
}

// The rating books the collected heat the year gave, with what the tanks stored from its
// first hour to its last (a large tank on a small draw ends the year warmer or cooler than
// it began): without it the block's dwellings booked 0,982 of it at 3 000 litres and 50 l a
// day, 1,008 at 1 000 litres and 200 l a day.
TEST(AguaCalienteBalance, ElCalorCaptadoCuentaLoQueGuardanLosDepositos) {
  const auto busca = [](const char* servicio, const char* seleccion, const char* disposicion) {
    for (const Conexion& k : Conexiones())
      if (std::string(k.servicio) == servicio && std::string(k.seleccion) == seleccion &&
          std::string(k.disposicion) == disposicion)
        return &k;
    return static_cast<const Conexion*>(nullptr);
  };
  const Conexion* conexiones[] = {busca("ACS", "1 Caldera", "Intercamb+Depósito"),
                                  busca("ACS", "1 BC aire-agua", "Depósito"),
                                  busca("ACS+Calefaccion", "1 BC aire-agua", "Depósito")};
  for (const Conexion* k : conexiones) {
    ASSERT_NE(k, nullptr);
    for (const auto& [volumen, litros] : {std::pair{3000.0f, 50.0f}, std::pair{1000.0f, 200.0f}}) {
      const Caso c{"bloque_B4", k, kIndividual, kDA, volumen, true, litros};
      const Figuras f = Corre(c, {1.0f})[0];
      ASSERT_FALSE(f.refusada) << c.Nombre() << ": " << f.mensajes;
      ASSERT_GT(f.solar, 0.5 * f.grifos) << c.Nombre();
      EXPECT_NEAR(f.ratioSolar, 1.0, 0.005) << c.Nombre();
    }
  }
}

// The hot-water connections with a generator's tank and the combined services', as their
// panels offer them, each on its first feed.
std::vector<const Conexion*> ConexionesConGenerador() {
  std::vector<const Conexion*> v;
  for (const Conexion& k : Conexiones())
    if (k.tanque && std::string(k.seleccion) != "1 Termo electrico" &&
        std::string(k.seleccion) != "1 Interacumulador electrico")
      v.push_back(&k);
  v.push_back(&ConexionesCombinadas().back());
  return v;
}

// n units of Q kW charge the tank as one of n Q, in the tank's year and the hourly pass alike:
// two 4 kW boilers on 1 000 litres at 800 l a day left the 659,1 kWh unmet of one 4 kW boiler
// and bought 732,4 kWh of default gas (one 8 kW boiler: 173,7 and 193,0); two 1,5 kW heat pumps
// at the house's own draw 36,8 kWh for one 3 kW's 14,1. Every connection with a tank.
TEST(AguaCalienteBalance, LosEquiposCarganComoUnoDeSuPotencia) {
  struct Fila {
    float potencia, volumen, litros;
  };
  const Fila filas[] = {{8, 1000, 800}, {3, 0, 0}};
  for (const Conexion* k : ConexionesConGenerador())
    for (const Fila& r : filas) {
      Caso c{"casa_D3", k, kIndividual, k->alimentaciones.front(), r.volumen, false, r.litros};
      c.potencia = r.potencia;
      const std::string nombre = c.Nombre();
      SCOPED_TRACE(nombre);
      const Figuras uno = Corre(c, {1.0f})[0];
      c.equipos = 2;
      const Figuras dos = Corre(c, {1.0f})[0];
      ASSERT_FALSE(uno.refusada || dos.refusada) << uno.mensajes << dos.mensajes;
      const double t = 1e-4 * uno.demanda + 0.05;
      EXPECT_NEAR(dos.noCubiertaAno, uno.noCubiertaAno, t);
      EXPECT_NEAR(dos.defectoACS, uno.defectoACS, t);
      EXPECT_NEAR(dos.calorACS, uno.calorACS, t);
      EXPECT_NEAR(dos.grifos, uno.grifos, t);
      EXPECT_LE(dos.excesoAno, 0.0);
      EXPECT_LE(dos.excesoHora, 0.0);
    }
}

// A hot-water heat pump too small for its draw is topped up by its back-up heater in both
// passes, as the combined service's: the house's 1 kW heat pump at 300 l a day bought 358 kWh
// as default gas whatever its heater. 0, 3 and 9 kW give three years, the heater's
// electricity in place of the default system's fuel, nothing bought by default at 9 kW.
TEST(AguaCalienteBalance, ElApoyoDeLaBombaDeCalorDaLoQueElLaNo) {
  for (const Conexion* k : ConexionesConGenerador()) {
    if (std::string(k->servicio) != "ACS" || std::string(k->seleccion) != "1 BC aire-agua") continue;
    Caso c{"casa_D3", k, kIndividual, k->alimentaciones.front(), 0, false, 600};
    c.potencia = 1;
    c.cop = 3;
    std::vector<Figuras> f;
    for (const float apoyo : {0.0f, 3.0f, 9.0f}) {
      c.apoyo = apoyo;
      f.push_back(Corre(c, {1.0f})[0]);
      ASSERT_FALSE(f.back().refusada) << c.Nombre() << ": " << f.back().mensajes;
      EXPECT_LE(f.back().excesoAno, 0.0) << c.Nombre();
      EXPECT_LE(f.back().excesoHora, 0.0) << c.Nombre();
      EXPECT_NEAR(f.back().Cierre(), 1.0, 0.005) << c.Nombre();
    }
    const std::string nombre = c.Nombre();
    EXPECT_GT(f[0].defectoACS, 0.02 * f[0].demanda) << nombre;
    EXPECT_LT(f[1].defectoACS, 0.5 * f[0].defectoACS) << nombre;
    EXPECT_LT(f[2].defectoACS, 1e-3 * f[0].demanda) << nombre;
    EXPECT_NE(f[0].consumoACS, f[1].consumoACS) << nombre;
    EXPECT_NE(f[1].consumoACS, f[2].consumoACS) << nombre;
  }
}

// A charge that cannot go faster is slowed, not cooled: where the year's largest hour stays
// under its generator's capacity, the tank's year leaves unmet what the year of a generator
// without a limit left (a cap that cooled the water into the tank's top poured lukewarm water
// where the taps draw: the house's combined heat pump as created bought 2,03 kWh of default
// gas, 0,00 before; at 500 litres and 2 000 l a day 183,2 kWh; the block's 24,5 kWh). Every
// connection of a generator charging the tank as its hour allows, on the installations as
// the window makes them and larger draws.
TEST(AguaCalienteBalance, LaCargaQueNoPuedeIrMasRapidoSeFrenaSinEnfriarse) {
  struct Obra {
    const char* nombre;
    const char* tipologia;
  };
  const Obra edificios[] = {
      {"casa_D3", kIndividual}, {"bloque_B4", kCentral}, {"bloque_B4", kIndividual}, {"oficina_C2", kCentral}};
  struct Carga {
    float volumen, litros;
  };
  const Carga cargas[] = {{0, 0}, {150, 200}, {500, 2000}, {300, 800}};
  int comparados = 0;
  for (const Conexion* k : ConexionesConGenerador()) {
    // The generator stepped minute by minute gives what its step gives: it has no year
    // without a capacity.
    const std::string d = k->disposicion;
    if (std::string(k->servicio) == "ACS" && (d == "Intercamb+Depósito" || d == "Interacumu+lado_generador")) continue;
    for (const Obra& e : edificios) {
      if (std::find(k->tipologias.begin(), k->tipologias.end(), std::string_view(e.tipologia)) == k->tipologias.end())
        continue;
      for (const Carga& g : cargas) {
        Caso c{e.nombre, k, e.tipologia, k->alimentaciones.front(), g.volumen, false, g.litros};
        const std::string nombre = c.Nombre();
        SCOPED_TRACE(nombre);
        const Figuras f = Corre(c, {1.0f})[0];
        c.escala = 1000;
        const Figuras libre = Corre(c, {1.0f})[0];
        ASSERT_FALSE(f.refusada || libre.refusada) << f.mensajes << libre.mensajes;
        EXPECT_LE(f.excesoAno, 0.0);
        EXPECT_LE(f.excesoHora, 0.0);
        EXPECT_NEAR(f.Cierre(), 1.0, 0.005);
        ASSERT_EQ(libre.calorHoras.size(), f.capacidadHoras.size());
        double razon = 0;
        for (std::size_t h = 0; h < f.capacidadHoras.size(); ++h)
          if (f.capacidadHoras[h] > 0) razon = std::max(razon, libre.calorHoras[h] / f.capacidadHoras[h]);
        if (razon < 1) {
          ++comparados;
          EXPECT_NEAR(f.noCubiertaAno, libre.noCubiertaAno, 1e-4 * f.demanda + 0.02)
              << "largest hour " << razon << " of the capacity";
          EXPECT_NEAR(f.defectoACS, libre.defectoACS, 1e-4 * f.demanda + 0.02);
        }
      }
    }
  }
  EXPECT_GT(comparados, 10);
}

}  // namespace
