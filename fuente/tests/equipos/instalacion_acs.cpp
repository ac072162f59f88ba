// The hot-water installation over a year: configurations, warm-up, dwelling
// factors, refusals, warnings, balances and the cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "FixturaACS.h"
#include "Rutas.h"
#include "engine/equipos/CurvasDefecto.h"
#include "engine/equipos/Deposito.h"
#include "engine/equipos/EstadoEquipos.h"
#include "engine/equipos/GeneradorACS.h"
#include "engine/equipos/InstalacionACS.h"
#include "funbas/Calendario.h"

using namespace engine::equipos;
using engine::kHorasAno;

namespace {

const fixtura_acs::Clima& Clima() {
  static const auto c = fixtura_acs::CargaClima(pruebas::programa());
  return *c;
}

double Anual(const ResultadoACS& r, ColumnaACS c) {
  const auto& s = r.columna(c);
  return std::accumulate(s.begin() + 1, s.end(), 0.0);
}

ResultadoACS Simula(const EntradasACS& en) {
  ResultadoACS r;
  SimulaAnoACS(en, r);
  return r;
}

TEST(InstalacionACS, Configuraciones) {
  struct Caso {
    const char* servicio;
    const char* seleccion;
    const char* distribucion;
    const char* campo;  // feed member read
    const char* alimentacion;
    bool deposito, solarDep, solar, termo;
  };
  const Caso casos[] = {
      {"ACS", "1 Caldera", "Depósito", "4", "Alimentación agua red", true, false, false, false},
      {"ACS", "1 Caldera", "Depósito", "4", "Recirculado solar intercambiador", true, true, true, false},
      {"ACS", "1 Caldera", "Directo", "1", "Directo solar interacumulador", false, true, true, false},
      {"ACS", "1 Caldera", "Interacumu+lado_solar", "2", "Recirculado solar", true, false, true, false},
      {"ACS", "1 BC aire-agua", "Intercambiador", "3", "Recirculado solar interacumulador", false, true, true, false},
      {"ACS", "1 Termo electrico", "", "4", "Alimentación agua red", true, false, false, true},
      {"ACS", "1 Interacumulador electrico", "", "2", "Recirculado solar interacumuladorS", true, true, true, true},
      {"ACS+Calefaccion", "1 Caldera", "Interacumulador", "1", "Alimentación agua red", true, false, false, false},
      {"ACS+Calefaccion", "1 Caldera Mixta", "", "1", "Directo solar intercambiador", false, true, true, false},
      {"ACS+Calefaccion", "1 Caldera", "Intercamb+Depósito", "1", "Alimentación agua red", false, false, false, false},
      {"ACS", "1 Calentador", "Depósito", "1", "Alimentación agua red", false, false, false, false},  // wrong member
  };
  for (const Caso& c : casos) {
    CamposInstalacion i;
    i.Seleccion = c.seleccion;
    (std::string_view(c.seleccion) == "1 Calentador" ? i.Distribucion2 : i.Distribucion) = c.distribucion;
    const std::string campo = c.campo;
    (campo == "1"   ? i.Alimentacion
     : campo == "2" ? i.Alimentacion2
     : campo == "3" ? i.Alimentacion3
                    : i.Alimentacion4) = c.alimentacion;
    const ConfiguracionACS k = ConfiguraACS(c.servicio, i);
    EXPECT_EQ(k.conDeposito, c.deposito) << c.seleccion << " " << c.alimentacion;
    EXPECT_EQ(k.conDepositoSolar, c.solarDep) << c.seleccion << " " << c.alimentacion;
    EXPECT_EQ(k.conSolar, c.solar) << c.seleccion << " " << c.alimentacion;
    EXPECT_EQ(k.conTermo, c.termo) << c.seleccion << " " << c.alimentacion;
  }
}

TEST(InstalacionACS, FactoresDeViviendas) {
  EntradasACS en;
  en.inst.TipoInstalacionesG = "Individual/Vivienda";
  struct Caso {
    int uso;
    float nv;
    std::array<int, 6> viviendas;
    int extra;
    float factor, divisor;
  };
  const Caso casos[] = {
      {1, 0, {10, 4, 7, 0, 0, 0}, 1, 14, 1},  // typologies beyond those in use do not count
      {0, 0, {3, 0, 0, 0, 0, 0}, 0, 1, 1},
      {2, 20, {1, 0, 0, 0, 0, 0}, 0, 20, 20},
      {2, 0, {1, 0, 0, 0, 0, 0}, 0, 1, 0},
  };
  for (const Caso& c : casos) {
    en.usoEdificio = c.uso;
    en.NVBloqueF = c.nv;
    en.viviendas = c.viviendas;
    en.tipologiasExtra = c.extra;
    const FactoresViviendas f = FactoresViviendasACS(en);
    EXPECT_EQ(f.factor, c.factor) << c.uso;
    EXPECT_EQ(f.divisor, c.divisor) << c.uso;
  }
}

TEST(InstalacionACS, TermostatoDeLaResistencia) {
  struct Caso {
    float t, estado, esperado;
  };
  const Caso casos[] = {{49.9f, 0, 1500}, {50, 0, 0}, {55, 1500, 1500}, {60, 1500, 1500}, {60.1f, 1500, 0}};
  for (const Caso& c : casos) EXPECT_EQ(TermostatoResistencia(c.t, 50, 60, 1500, c.estado), c.esperado) << c.t;
}

TEST(InstalacionACS, RechazosAntesDelCalculo) {
  ASSERT_TRUE(Clima().leido);
  struct Caso {
    const char* nombre;
    void (*cambia)(EntradasACS&);
    std::string_view mensaje;
  };
  const Caso casos[] = {
      {"volumen nulo", [](EntradasACS& e) { e.inst.Volumen = 0; }, kMensajeVolumenNulo},
      {"volumen solar nulo", [](EntradasACS& e) { e.solar.Volumen_Dep_ST = 0; }, kMensajeVolumenSolarNulo},
      {"bloque sin viviendas",
       [](EntradasACS& e) {
         e.usoEdificio = 2;
         e.NVBloqueF = 0;
       },
       "El número de viviendas del bloque debe ser mayor que cero. Los cálculos no se realizan"},
      {"retorno sin caudal", [](EntradasACS& e) { e.inst.CaudalRET = 0; },
       "El caudal de la bomba de retorno de ACS debe ser mayor que cero. Los cálculos no se realizan"},
      {"captadores sin caudal", [](EntradasACS& e) { e.solar.Caudal_Col_ST = 0; },
       "El caudal del circuito de captadores solares debe ser mayor que cero. Los cálculos no se realizan"},
      {"intercambiador sin eficiencia", [](EntradasACS& e) { e.inst.EfiIntercamb = 0; },
       "La eficiencia del intercambiador debe ser mayor que cero. Los cálculos no se realizan"},
  };
  for (const Caso& c : casos) {
    EntradasACS en = fixtura_acs::Bloque(Clima());
    c.cambia(en);
    const ResultadoACS r = Simula(en);
    EXPECT_TRUE(r.abortado) << c.nombre;
    ASSERT_EQ(r.mensajes.size(), 1u) << c.nombre;
    EXPECT_EQ(r.mensajes[0], c.mensaje);
    EXPECT_EQ(Anual(r, ColumnaACS::CalorGenerador), 0.0);
  }
  EntradasACS casa = fixtura_acs::Casa(Clima());
  casa.inst.AintermbD = 0;
  EXPECT_EQ(Simula(casa).mensajes.at(0),
            "El área del serpentín del depósito debe ser mayor que cero. Los cálculos no se realizan");
}

// The house over the year: the generator makes up the draw and the tank's
// losses; the tank stays between its thresholds; nothing is missing.
TEST(InstalacionACS, CasaConCaldera) {
  ASSERT_TRUE(Clima().leido);
  const ResultadoACS r = Simula(fixtura_acs::Casa(Clima()));
  ASSERT_FALSE(r.abortado);
  EXPECT_TRUE(r.mensajes.empty());
  const double calor = Anual(r, ColumnaACS::CalorGenerador);
  const double perdidas = -Anual(r, ColumnaACS::PerdidasDepositoACS) / 3.6e6;
  // 112 l/day from the mains up to about 55-60 degC.
  const double demanda = 112.0 * 365 * 4184 * (57 - 10.25) / 3.6e6;
  EXPECT_NEAR(calor - perdidas, demanda, 0.1 * demanda);
  EXPECT_NEAR(perdidas, 1.5 * (57 - 18) * 8760 / 1000, 0.2 * perdidas);
  EXPECT_GT(Anual(r, ColumnaACS::ConsumoGenerador), calor);
  EXPECT_LT(Anual(r, ColumnaACS::ConsumoGenerador), calor / 0.85);
  EXPECT_LT(Anual(r, ColumnaACS::DemandaNoCubierta), 0.01 * calor);
  EXPECT_GT(Anual(r, ColumnaACS::ConsumoBombasHora), 0.0);
  for (int h = 1; h <= kHorasAno; ++h) {
    EXPECT_GT(r.columna(ColumnaACS::TD1)[h], 45.0f) << h;
    EXPECT_LT(r.columna(ColumnaACS::TD1)[h], 66.0f) << h;
    EXPECT_GE(r.columna(ColumnaACS::CalorGenerador)[h], 0.0f) << h;
    if (r.columna(ColumnaACS::TD1)[h] < 45.0f || r.columna(ColumnaACS::CalorGenerador)[h] < 0.0f) break;
  }
  EXPECT_EQ(r.columna(ColumnaACS::TD5)[kHorasAno], r.TDFinal[4]);
}

// What one year takes in and gives out, kWh: the generators' and heaters' heat and the
// collectors' net heat; the taps' heat, the tanks' and the loop's losses and what the two
// tanks stored from the start of hour 1 to the end of hour 8760.
struct BalanceAno {
  double entra = 0, sale = 0;
};
BalanceAno Balance(const EntradasACS& en, const ResultadoACS& r) {
  BalanceAno b;
  for (int h = 1; h <= kHorasAno; ++h) {
    const auto c = [&](ColumnaACS k) { return static_cast<double>(r.columna(k)[h]); };
    const int mes = TFunBas::MesDeHora(static_cast<float>(h));
    const double demanda = (*en.series.CCACh)[h] * 0.01 * en.litrosDia * (60.0 - en.aguaRed[mes]) * 4.184 / 3600;
    b.entra += c(ColumnaACS::CalorGenerador) + c(ColumnaACS::CalorResistenciaApoyo) +
               c(ColumnaACS::EnergiaCaptadores) / 3600 - c(ColumnaACS::PerdidasTuberiasCaptadores) / 60000;
    b.sale += demanda - c(ColumnaACS::DemandaNoCubierta) - c(ColumnaACS::PerdidasDepositoACS) / 3.6e6 +
              c(ColumnaACS::PerdidasRetorno) - c(ColumnaACS::PerdidasDepositoSolar) / 3.6e6;
  }
  const auto almacenado = [](float volumen, float ua, float ld, const std::array<float, 5>& a,
                             const std::array<float, 5>& z) {
    if (!(volumen > 0)) return 0.0;
    const double masaCp = CalculaGeometriaDeposito(volumen, ua, ld, kCpAgua).masaCp;
    double d = 0;
    for (std::size_t k = 0; k < 5; ++k) d += z[k] - a[k];
    return d * masaCp / 3.6e6;
  };
  if (r.configuracion.conDeposito)
    b.sale += almacenado(en.inst.Volumen, en.inst.UA_deposito, en.inst.LD_deposito, r.TDInicial, r.TDFinal);
  if (r.configuracion.conDepositoSolar)
    b.sale += almacenado(en.solar.Volumen_Dep_ST, en.solar.UA_Dep_ST, en.solar.LD_Dep_ST, r.TSInicial, r.TSFinal);
  return b;
}

// Where the sweep's tank is charged and fed from.
struct ConexionACS {
  const char* disposicion;
  std::string CamposInstalacion::*campo;
  const char* alimentacion;
  bool solar;  // the feed runs through the solar tank
  const char* servicio = "ACS";
};

// An installation as the systems window makes it: the house's boiler on a tank of `volumen`
// litres, charged and fed as `k` says, with a return loop and two collectors of 2 m2 on a
// 150-litre solar tank when asked.
// `retorno`: 0 none, 1 always running, 2 while water is drawn.
EntradasACS InstalacionBarrido(const ConexionACS& k, float volumen, float litros, int retorno, bool colectores) {
  EntradasACS en = fixtura_acs::Casa(Clima());
  en.servicio = k.servicio;
  en.inst.Distribucion = k.disposicion;
  en.inst.*k.campo = k.alimentacion;
  en.inst.Volumen = volumen;
  en.inst.AintermbD2 = 0.5f;
  en.litrosDia = litros;
  if (retorno) {
    en.inst.Retorno = "Con retorno";
    en.inst.NHretorno = retorno == 1 ? 0 : 1;
    en.inst.CaudalRET = 300;
    en.inst.Long_tuberias = 30;
    en.inst.Pot_perdida_m_tub = 0.2f;
  }
  SolarACS& s = en.solar;
  s.N_colec_term = colectores ? 2 : 0;
  s.Sup_colec_term = 2, s.Incli_colec_term = 45, s.AA_colec_term = 0.78f, s.BB_colec_term = 3.5f;
  s.CC_colec_term = 0.015f, s.Volumen_Dep_ST = 150, s.LD_Dep_ST = 2, s.UA_Dep_ST = 1.5f;
  s.Caudal_Col_ST = s.Caudal_Dep_ST = s.Caudal_Rec_ST = 200;
  s.PerdP_Col_ST = s.PerdP_Dep_ST = s.PerdP_Rec_ST = 3, s.Efi_Inter_ST = 75, s.Long_Tub_ST = 10;
  s.PerdCalor_Tub_ST = 0.15f, s.Control_Tmin_ST = 3, s.Area_Serp_ST = 0.5f;
  return en;
}

// The house's year closes its balance whatever its tank, feed, loop and draw: heat in = heat
// out + stored. Small tanks missed it by up to 1,6 % (the taps' water was sized on the top
// layer as the minute began, and left at its mean over the minute; the solar tank's water
// went round into the main tank at its top's start temperature and left it at its mean;
// a step whose layers hardly moved under large flows kept the integration's imbalance).
TEST(InstalacionACS, CadaAnoCierraSuBalance) {
  ASSERT_TRUE(Clima().leido);
  const ConexionACS conexiones[] = {
      {"Interacumu+lado_generador", &CamposInstalacion::Alimentacion4, "Alimentación agua red", false},
      {"Interacumu+lado_generador", &CamposInstalacion::Alimentacion4, "Recirculado solar interacumulador", true},
      {"Intercamb+Depósito", &CamposInstalacion::Alimentacion4, "Recirculado solar intercambiador", true},
      {"Interacumu+lado_solar", &CamposInstalacion::Alimentacion2, "Recirculado solar", true},
  };
  for (const ConexionACS& k : conexiones)
    for (const float volumen : {20.0f, 40.0f, 150.0f})
      for (const float litros : {100.0f, 800.0f})
        for (const bool retorno : {false, true})
          for (const bool colectores : {false, true}) {
            if (!k.solar && colectores) continue;
            // A solar tank stands without collectors too.
            const EntradasACS en = InstalacionBarrido(k, volumen, litros, retorno ? 1 : 0, colectores);
            const std::string nombre = std::string(k.disposicion) + " " + k.alimentacion + " " +
                                       std::to_string(static_cast<int>(volumen)) + " l " +
                                       std::to_string(static_cast<int>(litros)) + " l/dia" +
                                       (retorno ? " con retorno" : "") + (colectores ? " colectores" : "");
            const ResultadoACS r = Simula(en);
            ASSERT_FALSE(r.abortado) << nombre;
            const BalanceAno b = Balance(en, r);
            EXPECT_GT(b.sale, 100) << nombre;
            EXPECT_NEAR(b.entra, b.sale, 1e-3 * b.sale) << nombre;
          }
}

// Every connection the systems window offers for a generator's tank, directly charged and
// through its coil, with and without the solar tank's feed, collectors and a return loop,
// on tanks from 20 to 3 000 litres (each option's values meet every other's; the volumes
// and the daily draws are spread over the combinations): the year closes its balance, the
// hot water the tank delivered is never booked as unmet, and the year stepped by events
// gives the minute-stepped year's figures.
TEST(InstalacionACS, BarridoDeDepositosPorEventosComoMinutoAMinuto) {
  ASSERT_TRUE(Clima().leido);
  using C = CamposInstalacion;
  // The year stepped by events against the minute-stepped one, its balance, and no hour in
  // which the generators behind a tank give it more than they can.
  const auto comprueba = [](const EntradasACS& en, const std::string& nombre) {
    const ResultadoACS r = Simula(en);
    ResultadoACS ref;
    SimulaAnoACSMinutoAMinuto(en, ref);
    ASSERT_FALSE(r.abortado) << nombre << ": " << (r.mensajes.empty() ? "" : r.mensajes[0]);
    const BalanceAno b = Balance(en, r);
    EXPECT_NEAR(b.entra, b.sale, 1e-3 * b.sale) << nombre;
    // The year's figures: within a hundredth of a kWh, or half a percent where the
    // generator's cycles run otherwise after a stretch at rest ended a minute apart (the
    // minute-stepped year itself moves as much when an input changes by one part in 1e5).
    for (const ColumnaACS c :
         {ColumnaACS::DemandaNoCubierta, ColumnaACS::CalorGenerador, ColumnaACS::ConsumoGenerador,
          ColumnaACS::CalorResistenciaApoyo, ColumnaACS::PerdidasRetorno, ColumnaACS::ConsumoBombasHora,
          ColumnaACS::PerdidasDepositoACS, ColumnaACS::PerdidasDepositoSolar, ColumnaACS::EnergiaCaptadores}) {
      // Tank losses in J, collected heat in kJ, pumps in Wh: each in kWh.
      const double kwh = c == ColumnaACS::PerdidasDepositoACS || c == ColumnaACS::PerdidasDepositoSolar ? 3.6e6
                         : c == ColumnaACS::EnergiaCaptadores                                           ? 3600
                         : c == ColumnaACS::ConsumoBombasHora                                           ? 1000
                                                                                                        : 1;
      const double a = Anual(r, c) / kwh, z = Anual(ref, c) / kwh;
      double tolerancia = std::max(0.01, 5e-3 * std::fabs(z));
      // A tank its generator keeps at its minimum leaves a share unmet that moves with the
      // minute its thermostat starts, and a large tank slowly charged ends the year as full
      // as its last cycle left it: the minute-stepped year's own, as the tank's loss
      // coefficient moves by a part in 1e5 or 1e4, bounds how far the two years may stand.
      const bool ciclos =
          c == ColumnaACS::DemandaNoCubierta || c == ColumnaACS::CalorGenerador || c == ColumnaACS::ConsumoGenerador;
      if (ciclos && std::fabs(a - z) > tolerancia)
        for (const float d : {1e-5f, -1e-5f, 1e-4f, -1e-4f}) {
          EntradasACS otra = en;
          otra.inst.UA_deposito *= 1 + d;
          ResultadoACS x;
          SimulaAnoACSMinutoAMinuto(otra, x);
          tolerancia = std::max(tolerancia, 2 * std::fabs(Anual(x, c) - z));
        }
      EXPECT_NEAR(a, z, tolerancia) << nombre << " columna " << static_cast<int>(c);
    }
    EXPECT_EQ(r.mensajes, ref.mensajes) << nombre;
    // The house's one unit: the combined service's as the hourly pass has it, the hot-water
    // service's the tank's own.
    const CapacidadCarga k = PreparaCapacidadCarga(en.inst);
    for (int h = 1; h <= kHorasAno; ++h) {
      const float q = CapacidadCargaHora(k, en.inst, 1, (*en.series.TSE)[h], (*en.series.THE)[h]);
      ASSERT_LE(r.columna(ColumnaACS::CalorGenerador)[h], q * (1 + 1e-4f)) << nombre << " hora " << h;
    }
  };
  const ConexionACS conexiones[] = {
      {"Depósito", &C::Alimentacion4, "Alimentación agua red", false},
      {"Depósito", &C::Alimentacion4, "Directo solar intercambiador", true},
      {"Depósito", &C::Alimentacion4, "Directo solar interacumulador", true},
      {"Depósito", &C::Alimentacion4, "Recirculado solar intercambiador", true},
      {"Intercamb+Depósito", &C::Alimentacion4, "Alimentación agua red", false},
      {"Intercamb+Depósito", &C::Alimentacion4, "Directo solar intercambiador", true},
      {"Intercamb+Depósito", &C::Alimentacion4, "Directo solar interacumulador", true},
      {"Intercamb+Depósito", &C::Alimentacion4, "Recirculado solar interacumulador", true},
      {"Interacumu+lado_generador", &C::Alimentacion4, "Alimentación agua red", false},
      {"Interacumu+lado_generador", &C::Alimentacion4, "Directo solar intercambiador", true},
      {"Interacumu+lado_generador", &C::Alimentacion4, "Recirculado solar interacumulador", true},
      {"Interacumu+lado_solar", &C::Alimentacion2, "Recirculado solar", true},
      {"Interacumu+lado_solar", &C::Alimentacion2, "Recirculado solar intercambiadorS", true},
  };
  const float volumenes[] = {20, 40, 60, 150, 500, 3000};
  const float litros[] = {100, 400, 200};
  const auto nombreDe = [](const ConexionACS& k, float volumen, float l, int bucle, bool colectores) {
    return std::string(k.servicio) + " " + k.disposicion + " " + k.alimentacion + " " +
           std::to_string(static_cast<int>(volumen)) + " l " + std::to_string(static_cast<int>(l)) + " l/dia" +
           (bucle == 1 ? " con retorno" : "") + (bucle == 2 ? " con retorno al consumir" : "") +
           (colectores ? " colectores" : "");
  };
  int n = 0;
  for (const ConexionACS& k : conexiones)
    for (const bool retorno : {false, true})
      for (const bool colectores : {false, true}) {
        if (!k.solar && colectores) continue;
        const float volumen = volumenes[n % std::size(volumenes)];
        const float l = litros[n % std::size(litros)];
        // The loop always on (the tank never rests) or only while water is drawn.
        const int bucle = retorno ? 1 + n % 2 : 0;
        ++n;
        comprueba(InstalacionBarrido(k, volumen, l, bucle, colectores), nombreDe(k, volumen, l, bucle, colectores));
      }
  // The combined service's tanks and the directly charged ones of the hot-water service, on
  // heat pumps, boilers and the hybrid from 4 kW up, tanks of 20 to 3 000 litres and 50 to
  // 2 000 litres a day: a small generator on a large tank charges it at its capacity.
  const ConexionACS combinadas[] = {
      {"Depósito", &C::Alimentacion, "Alimentación agua red", false, "ACS+Calefaccion"},
      {"Depósito", &C::Alimentacion, "Directo solar intercambiador", true, "ACS+Calefaccion"},
      {"Depósito", &C::Alimentacion, "Directo solar interacumulador", true, "ACS+Calefaccion"},
      {"Interacumulador", &C::Alimentacion, "Alimentación agua red", false, "ACS+Calefaccion"},
      {"Interacumulador", &C::Alimentacion, "Directo solar intercambiador", true, "ACS+Calefaccion"},
      {"Depósito", &C::Alimentacion4, "Alimentación agua red", false},
      {"Interacumu+lado_solar", &C::Alimentacion2, "Recirculado solar", true},
  };
  struct Generador {
    const char* seleccion;
    float potencia;  // kW of the heat pump or the boiler
  };
  const Generador generadores[] = {{"1 BC aire-agua", 4},  {"1 Caldera", 4},  {"1 BC aire-agua + 1 Caldera", 4},
                                   {"1 BC aire-agua", 8},  {"1 Caldera", 12}, {"1 BC aire-agua + 1 Caldera", 12},
                                   {"1 BC aire-agua", 30}, {"1 Caldera", 30}};
  const float volumenesGrandes[] = {1000, 20, 3000, 150, 500};
  const float litrosGrandes[] = {300, 50, 800, 2000};
  n = 0;
  for (const ConexionACS& k : combinadas)
    for (const bool retorno : {false, true})
      for (const bool colectores : {false, true}) {
        if (!k.solar && colectores) continue;
        const Generador& g = generadores[n % std::size(generadores)];
        const float volumen = volumenesGrandes[n % std::size(volumenesGrandes)];
        const float l = litrosGrandes[n % std::size(litrosGrandes)];
        const int bucle = retorno ? 1 + n % 2 : 0;
        ++n;
        EntradasACS en = InstalacionBarrido(k, volumen, l, bucle, colectores);
        en.inst.Seleccion = g.seleccion;
        en.inst.QcalorBC1 = en.inst.QcalorCaldera1 = en.inst.QcalorCaldera2 = g.potencia;
        en.inst.NEquipos = 1;
        AsignaCurvasDefecto(en.inst);
        comprueba(en, nombreDe(k, volumen, l, bucle, colectores) + " " + g.seleccion + " " +
                          std::to_string(static_cast<int>(g.potencia)) + " kW");
      }
}

// A directly charged tank fed straight from the solar tank: its draw is sized again on the
// water it lets out, like any other's. Left out, a small tank booked the hot water it gave
// as unmet (bought again as default fuel) and its year's heat in stood up to 1,5 % above the
// heat out.
TEST(InstalacionACS, DepositoDirectoTrasElSolarNoDejaSinCubrirLoQueDa) {
  ASSERT_TRUE(Clima().leido);
  using C = CamposInstalacion;
  for (const char* disposicion : {"Depósito", "Intercamb+Depósito"})
    for (const char* alimentacion : {"Directo solar intercambiador", "Directo solar interacumulador"})
      for (const float volumen : {20.0f, 40.0f, 60.0f})
        for (const float litros : {100.0f, 800.0f}) {
          const ConexionACS k{disposicion, &C::Alimentacion4, alimentacion, true};
          const EntradasACS en = InstalacionBarrido(k, volumen, litros, 0, true);
          const std::string nombre = std::string(disposicion) + " " + alimentacion + " " +
                                     std::to_string(static_cast<int>(volumen)) + " l " +
                                     std::to_string(static_cast<int>(litros)) + " l/dia";
          const ResultadoACS r = Simula(en);
          ASSERT_FALSE(r.abortado) << nombre;
          const BalanceAno b = Balance(en, r);
          EXPECT_NEAR(b.entra, b.sale, 1e-3 * b.sale) << nombre;
          // A house's draw the generator keeps up with is met; a few tenths of a kWh are the
          // minutes its top stands below the minimum.
          if (litros == 100.0f) {
            EXPECT_LT(Anual(r, ColumnaACS::DemandaNoCubierta), 5e-4 * b.sale) << nombre;
          }
        }
}

// The block with solar collectors: the collectors never give more than the
// irradiance on their area; the solar tank's heat and the pump electricity
// show up; the messages say nothing of stagnation for a sized field.
TEST(InstalacionACS, BloqueConSolar) {
  ASSERT_TRUE(Clima().leido);
  const ResultadoACS r = Simula(fixtura_acs::Bloque(Clima()));
  ASSERT_FALSE(r.abortado);
  double energia = 0, radiacion = 0;
  for (int h = 1; h <= kHorasAno; ++h) {
    const float e = r.columna(ColumnaACS::EnergiaCaptadores)[h] / 3.6f;  // kJ to Wh
    const float g = r.columna(ColumnaACS::RadiacionCaptadores)[h];
    ASSERT_LE(e, g + 1e-3f) << h;
    energia += e;
    radiacion += g;
    if (g == 0.0f) {
      ASSERT_EQ(r.columna(ColumnaACS::PerdidasTuberiasCaptadores)[h], 0.0f) << h;
    }
  }
  EXPECT_GT(energia, 0.2 * radiacion);
  EXPECT_LT(energia, 0.8 * radiacion);
  EXPECT_GT(Anual(r, ColumnaACS::PerdidasRetorno), 0.0);
  EXPECT_LT(Anual(r, ColumnaACS::PerdidasDepositoSolar), 0.0);
  EXPECT_LT(Anual(r, ColumnaACS::DemandaNoCubierta), 0.01 * Anual(r, ColumnaACS::CalorGenerador));
  EXPECT_TRUE(r.Escribe(ColumnaACS::WDEPS));
  EXPECT_TRUE(r.Escribe(ColumnaACS::WRECS));
  EXPECT_TRUE(r.Escribe(ColumnaACS::WRET));
  EXPECT_FALSE(r.Escribe(ColumnaACS::WINT));
}

// Hour 1 follows the warm-up: its tank starts where hour 8760 of the warm-up
// left it, not from the production temperature, and hour 1 books hour 1 alone.
TEST(InstalacionACS, CalentamientoAntesDeLaHora1) {
  ASSERT_TRUE(Clima().leido);
  EntradasACS en = fixtura_acs::Bloque(Clima());
  const ResultadoACS r = Simula(en);
  EXPECT_NE(r.columna(ColumnaACS::TDS1)[1], 25.0f);
  EXPECT_NEAR(r.columna(ColumnaACS::TDS1)[1], r.columna(ColumnaACS::TDS1)[kHorasAno], 3.0f);
  // Hour 1 is night: no sun, no collector energy.
  EXPECT_EQ(r.columna(ColumnaACS::RadiacionCaptadores)[1], 0.0f);
  EXPECT_EQ(r.columna(ColumnaACS::EnergiaCaptadores)[1], 0.0f);
}

TEST(InstalacionACS, RetornoSegunLasHorasDeUso) {
  ASSERT_TRUE(Clima().leido);
  EntradasACS en = fixtura_acs::Bloque(Clima());
  en.inst.NHretorno = 1;  // hours with a draw only
  const ResultadoACS r = Simula(en);
  for (int h = 1; h <= 48; ++h) {
    const bool dibujo = (*Clima().Series().CCACh)[h] > 0.0f;
    EXPECT_EQ(r.columna(ColumnaACS::PerdidasRetorno)[h] > 0.0f, dibujo) << h;
    EXPECT_EQ(r.columna(ColumnaACS::WRET)[h] > 0.0f, dibujo) << h;
  }
  en.inst.NHretorno = 2;  // never
  EXPECT_EQ(Anual(Simula(en), ColumnaACS::PerdidasRetorno), 0.0);
}

// Each warning once per run, however many minutes it holds in.
TEST(InstalacionACS, AvisosUnaVez) {
  ASSERT_TRUE(Clima().leido);
  EntradasACS termo = fixtura_acs::Casa(Clima());
  termo.inst.Seleccion = "1 Termo electrico";
  termo.inst.QApoyoEquipo = 0.05f;  // far too small a heater
  const ResultadoACS r = Simula(termo);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(r.mensajes[0], kMensajeTemperaturaMinima);
  EXPECT_FALSE(r.abortado);

  EntradasACS bloque = fixtura_acs::Bloque(Clima());
  bloque.solar.N_colec_term = 200;  // far too many collectors
  bloque.litrosDia = 200;
  const ResultadoACS e = Simula(bloque);
  ASSERT_EQ(e.mensajes.size(), 1u);
  EXPECT_EQ(e.mensajes[0], kMensajeEstancamiento);
}

// Without tanks the generator heats the draw from the mains up to the
// production temperature, also below the mains (negative).
TEST(InstalacionACS, SinDepositos) {
  ASSERT_TRUE(Clima().leido);
  EntradasACS en = fixtura_acs::Casa(Clima());
  en.inst.Distribucion = "Directo";
  en.inst.Alimentacion = "Alimentación agua red";
  const ResultadoACS r = Simula(en);
  const double esperado = 112.0 * 365 * 4184 * (60 - 10.25) / 3.6e6;
  EXPECT_NEAR(Anual(r, ColumnaACS::CalorGenerador), esperado, 0.01 * esperado);
  EXPECT_EQ(r.columna(ColumnaACS::TD1)[100], 0.0f);
  EXPECT_EQ(r.columna(ColumnaACS::TWC)[1], 60.0f);  // no draw at hour 1
  // Below the mains the water would be cooled on its way: refused, naming the temperature.
  en.inst.TimpACS = 5;
  const ResultadoACS frio = Simula(en);
  EXPECT_TRUE(frio.abortado);
  ASSERT_FALSE(frio.mensajes.empty());
  EXPECT_NE(frio.mensajes.front().find("temperatura de impulsión de ACS (5 ºC)"), std::string::npos)
      << frio.mensajes.front();
}

struct Hora : SalidaHora {
  std::vector<std::string> nombres;
  void Anade(std::string_view n, std::string_view) override { nombres.emplace_back(n); }
};

TEST(InstalacionACS, AtributosDeLaHoraConSuNumero) {
  ASSERT_TRUE(Clima().leido);
  const ResultadoACS r = Simula(fixtura_acs::Bloque(Clima()));
  Hora h;
  EscribeHoraACS(r, 12, 1, h);
  const std::vector<std::string> esperado = {"2CWT", "2TWC",   "2WGEN1", "2WDEP", "2WRET", "2WDEPS",
                                             "2WCS", "2WRECS", "2PTCS",  "2PDS",  "2EASC"};
  EXPECT_EQ(h.nombres, esperado);
}

TEST(InstalacionACS, ResultadoGuardado) {
  ASSERT_TRUE(Clima().leido);
  CacheACS cache;
  EntradasACS en = fixtura_acs::Casa(Clima());
  const ResultadoACS& a = cache.Calcula(en);
  EXPECT_FALSE(cache.UltimaDesdeCache());
  const double calor = Anual(a, ColumnaACS::CalorGenerador);
  en.inst.TemperaturasDeposito = {1, 2, 3, 4, 5};  // carried state is not an input
  EntradasACS igual = fixtura_acs::Casa(Clima());
  cache.Calcula(igual);
  EXPECT_TRUE(cache.UltimaDesdeCache());
  igual.litrosDia = 150;
  EXPECT_GT(Anual(cache.Calcula(igual), ColumnaACS::CalorGenerador), calor);
  EXPECT_FALSE(cache.UltimaDesdeCache());
  fixtura_acs::Clima otro = Clima();
  otro.TSE[4000] += 1;
  EntradasACS clima = fixtura_acs::Casa(otro);
  clima.litrosDia = 150;
  cache.Calcula(clima);
  EXPECT_FALSE(cache.UltimaDesdeCache());
}

}  // namespace

namespace {

TEST(EstadoEquipos, CadaInstalacionConSuResultadoGuardado) {
  ASSERT_TRUE(Clima().leido);
  engine::equipos::EstadoEquipos estado;
  const EntradasACS casa = fixtura_acs::Casa(Clima());
  EntradasACS otra = casa;
  otra.litrosDia = 300;
  for (int run = 0; run < 2; ++run) {
    estado.Reinicia();
    const ResultadoACS& a = estado.AnoACS(casa);
    EXPECT_EQ(estado.caches[0]->UltimaDesdeCache(), run == 1);
    const ResultadoACS& b = estado.AnoACS(otra);
    EXPECT_EQ(estado.caches[1]->UltimaDesdeCache(), run == 1);
    EXPECT_LT(Anual(a, ColumnaACS::CalorGenerador), Anual(b, ColumnaACS::CalorGenerador));
  }
  EXPECT_EQ(estado.caches.size(), 2u);
}

// Prepared years run beside the hourly passes, the first on the caller's thread and the
// others on their own; the passes read each hour once it is written.
TEST(EstadoEquipos, AnosPreparadosJuntoALasPasadas) {
  ASSERT_TRUE(Clima().leido);
  const EntradasACS casa = fixtura_acs::Casa(Clima());
  EntradasACS otra = casa;
  otra.litrosDia = 300;
  const double esperado[] = {Anual(Simula(casa), ColumnaACS::CalorGenerador),
                             Anual(Simula(otra), ColumnaACS::CalorGenerador)};
  engine::equipos::EstadoEquipos estado;
  CacheACS* anos[] = {&estado.LanzaACS(casa), &estado.LanzaACS(otra)};
  ASSERT_TRUE(anos[0]->EnCurso() && anos[1]->EnCurso());
  double leido[2] = {};
  EXPECT_TRUE(estado.CorreConAnos([&] {
    for (int h = 1; h <= kHorasAno; ++h)
      for (int k = 0; k < 2; ++k) {
        anos[k]->EsperaHora(h);
        leido[k] += anos[k]->Resultado().columna(ColumnaACS::CalorGenerador)[static_cast<std::size_t>(h)];
      }
    return true;
  }));
  estado.Espera();
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(anos[k]->EnCurso());
    EXPECT_EQ(leido[k], esperado[k]) << k;
  }

  // A year nobody took runs where its first hour is asked for, so a lone caller never hangs.
  estado.Reinicia();
  otra.litrosDia = 250;
  CacheACS& solo = estado.LanzaACS(otra);
  solo.EsperaHora(kHorasAno);
  EXPECT_FALSE(solo.PorTomar());
  estado.Espera();
  EXPECT_EQ(Anual(solo.Resultado(), ColumnaACS::CalorGenerador), Anual(Simula(otra), ColumnaACS::CalorGenerador));

  // A pass that fails: the year still ends whole, and the pass's failure reaches the caller.
  estado.Reinicia();
  otra.litrosDia = 200;
  CacheACS& fallida = estado.LanzaACS(otra);
  EXPECT_THROW(estado.CorreConAnos([]() -> bool { throw std::runtime_error("pasada"); }), std::runtime_error);
  estado.Espera();
  EXPECT_EQ(Anual(fallida.Resultado(), ColumnaACS::CalorGenerador), Anual(Simula(otra), ColumnaACS::CalorGenerador));
}

// A run beside another (the reference building's beside its building's) reads the years of
// the same inputs at the same position from there as they are simulated, and simulates the
// others itself.
TEST(EstadoEquipos, AnosLeidosDeLaCorridaDeAlLado) {
  ASSERT_TRUE(Clima().leido);
  const EntradasACS casa = fixtura_acs::Casa(Clima());
  EntradasACS otra = casa;
  otra.litrosDia = 300;
  EntradasACS propia = casa;
  propia.litrosDia = 250;

  EstadoEquipos edificio, referencia;
  edificio.AbreLanzadas();
  referencia.Presta(&edificio);
  // The reader asks for its years before the building has launched its own: it waits for
  // them rather than simulating them again.
  bool ajenas[2] = {false, false};
  CacheACS* leidas[2] = {};
  double horaAHora[2] = {};
  std::thread lector([&] {
    referencia.Reinicia();
    leidas[0] = &referencia.LanzaACS(casa, &ajenas[0]);
    leidas[1] = &referencia.LanzaACS(propia, &ajenas[1]);
    for (int h = 1; h <= kHorasAno; ++h) {
      if (ajenas[0]) leidas[0]->EsperaHoraAjena(h);
      leidas[1]->EsperaHora(h);
      for (int k = 0; k < 2; ++k)
        horaAHora[k] += leidas[k]->Resultado().columna(ColumnaACS::CalorGenerador)[static_cast<std::size_t>(h)];
    }
    if (ajenas[0]) leidas[0]->EsperaAjena();
    referencia.Espera();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  edificio.Reinicia();
  CacheACS* propias[] = {&edificio.LanzaACS(casa), &edificio.LanzaACS(otra)};
  edificio.MarcaLanzadas();
  double delEdificio = 0;
  EXPECT_TRUE(edificio.CorreConAnos([&] {
    for (int h = 1; h <= kHorasAno; ++h) {
      propias[0]->EsperaHora(h);
      delEdificio += propias[0]->Resultado().columna(ColumnaACS::CalorGenerador)[static_cast<std::size_t>(h)];
    }
    return true;
  }));
  lector.join();
  edificio.Espera();

  // The same inputs at the same position: the building's year, read as it came.
  EXPECT_TRUE(ajenas[0]);
  EXPECT_EQ(leidas[0], propias[0]);
  EXPECT_EQ(horaAHora[0], delEdificio);
  EXPECT_EQ(horaAHora[0], Anual(Simula(casa), ColumnaACS::CalorGenerador));
  // Other inputs there: the reader's own year, not the building's.
  EXPECT_FALSE(ajenas[1]);
  EXPECT_NE(leidas[1], propias[1]);
  EXPECT_EQ(horaAHora[1], Anual(Simula(propia), ColumnaACS::CalorGenerador));
  EXPECT_EQ(Anual(propias[1]->Resultado(), ColumnaACS::CalorGenerador),
            Anual(Simula(otra), ColumnaACS::CalorGenerador));
}

}  // namespace
