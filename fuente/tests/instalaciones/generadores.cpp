// The installation hour on small records: the generator kinds' worked figures, the
// sharing of one capacity, unmet loads, carriers and the checks before a run.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/equipos/Curvas.h"
#include "engine/equipos/CurvasDefecto.h"
#include "engine/instalaciones/InstalacionHora.h"

namespace {

using namespace engine::instalaciones;
namespace M = MensualBC;
namespace R = ResultadoInstalacionHora;
using engine::equipos::ColumnaACS;

// Flat curves: efficiency and capacity factors 1, part-load input proportional to load.
void CurvasPlanas(Instalaciones& i) {
  i.cC = {1, 0, 0, 0};
  i.gC = {1, 0, 0, 0};
  i.aaQ = i.abQ = i.baQ = i.bbQ = {1, 0, 0, 0, 0, 0};
  i.cQ = {0, 1, 0, 0};
  i.aR = i.bR = {1, 0, 0, 0, 0, 0};
  i.eR = {1, 0, 0, 0, 0, 0, 0};
  i.cR = {0, 1, 0, 0};
  i.Fabricante = "Defecto";
}

Instalaciones Inst(const char* seleccion) {
  Instalaciones i;
  i.Seleccion = seleccion;
  i.NEquipos = 1;
  i.TipoInstalacionesG = "Individual/Vivienda";
  CurvasPlanas(i);
  return i;
}

// A run's destination and a hot-water year whose generator draws a fixed heat per hour.
struct Banco {
  BaseCalculo base;
  Recinto zona;
  ValoresHora v;
  engine::equipos::ResultadoACS acs;
  Banco() {
    acs.columnas.assign(engine::equipos::kNumColumnasACS, engine::SerieHoraria{});
    for (int h = 1; h <= 8760; ++h) zona.TSL[static_cast<std::size_t>(h)] = 26.0f;
  }
  DestinoHora Destino() { return {&base, &zona, 101325.0f, nullptr}; }
  void ACSHora(int h, float calor, float consumo = 0) {
    acs.columna(ColumnaACS::CalorGenerador)[static_cast<std::size_t>(h)] = calor;
    acs.columna(ColumnaACS::ConsumoGenerador)[static_cast<std::size_t>(h)] = consumo;
  }
  NoCubiertas Hora(InstalacionPreparada& p, float acsCarga, float cal, float ref, int hora = 100, float tSeca = 10) {
    CondicionesHora c;
    c.hora = hora;
    c.tSecaExt = tSeca;
    c.tHumedaExt = tSeca - 2;
    c.tHumedaInt = 17;
    c.tConsigna = ref > 0 ? 25.0f : 20.0f;
    return SimulaInstalacionHora(Destino(), c, p, &acs, acsCarga, cal, ref, v);
  }
  float Mes(int n, int m = 1) const { return base.Mes(n)[static_cast<std::size_t>(m)]; }
};

struct Caso {
  const char* nombre;
  const char* servicio;
  Instalaciones inst;
  float acs, cal, ref;  // loads (hot water: the heat the hot-water year draws)
  // Expected.
  float calor, consumo, noCubierta, ambiente;
};

Instalaciones Caldera(float q, float rend) {
  Instalaciones i = Inst("1 Caldera");
  i.QcalorCaldera1 = q;
  i.RendCalor1 = rend;
  i.CombCalor1 = "GasNatural";
  return i;
}
Instalaciones Estacional(const char* sel, float calor, float frio) {
  Instalaciones i = Inst(sel);
  i.RendCalorEst = calor;
  i.RendFrioEst = frio;
  i.CombEst = "Electricidad";
  return i;
}
Instalaciones Conocido(float calor, float frio, float acs) {
  Instalaciones i = Estacional("Rend. estacional conocido", calor, frio);
  i.RendACSEst = acs;
  return i;
}
Instalaciones Radiadores(int n, float kw) {
  Instalaciones i = Inst("Radiadores eléctricos");
  i.NEquipos = n;
  i.RadiadorElectrico = kw;
  return i;
}
Instalaciones Dedicada(float scop) {
  Instalaciones i = Inst("1 BC aire-agua dedicada");
  i.SCOP = scop;
  return i;
}
Instalaciones DX(const char* sel, float sen, float tot, float we, float dist, float perd) {
  Instalaciones i = Inst(sel);
  i.QFrioSen1 = sen;
  i.QFrioTot1 = tot;
  i.WeFrio1 = we;
  i.QcalorBC1 = tot;
  i.WeCalor1 = we;
  i.Distanciaext_int = dist;
  i.Perdida_m_tub_ext_int = perd;
  return i;
}

// Heat or cold delivered, final energy, unmet load and ambient energy of the hour, over
// the services the installation serves.
TEST(InstalacionHora, GeneradoresDeCadaTipo) {
  const Caso casos[] = {
      {"caldera a carga parcial", "Calefaccion", Caldera(24, 0.9f), 0, 9, 0, 9, 10, 0, 0},
      {"caldera justo a su potencia", "Calefaccion", Caldera(24, 0.8f), 0, 24, 0, 24, 30, 0, 0},
      {"caldera sobrecargada da su potencia", "Calefaccion", Caldera(24, 0.8f), 0, 30, 0, 24, 30, 6, 0},
      {"caldera ACS+Cal: el ACS primero", "ACS+Calefaccion", Caldera(24, 0.8f), 20, 10, 0, 24, 30, 6, 0},
      {"caldera ACS+Cal: ACS sobre la potencia", "ACS+Calefaccion", Caldera(24, 0.8f), 30, 5, 0, 24, 30, 11, 0},
      {"rend. estacional 0.9", "Calefaccion", Estacional("Rend. estacional (refrigerante)", 0.9f, 0), 0, 9, 0, 9, 10, 0,
       0},
      {"rend. estacional 3: ambiente", "Calefaccion", Estacional("Rend. estacional (refrigerante)", 3, 0), 0, 9, 0, 9,
       3, 0, 6},
      {"rend. estacional 1: sin ambiente", "Calefaccion", Estacional("Rend. estacional", 1, 0), 0, 9, 0, 9, 9, 0, 0},
      {"rend. estacional 0: nada", "Calefaccion", Estacional("Rend. estacional", 0, 0), 0, 9, 0, 0, 0, 9, 0},
      {"ACS+Cal por rend. estacional 2", "ACS+Calefaccion", Estacional("Rend. estacional (agua)", 2, 0), 4, 6, 0, 10, 5,
       0, 5},
      {"ACS+Cal+Ref: agua caliente, calor y frío", "ACS+Calefaccion+Refrigeracion",
       Estacional("Rend. estacional (agua)", 3, 3), 3, 6, 3, 12, 4, 0, 6},
      // Its hot water on its own efficiency: 3 / 0.9 + 6 / 3 + 3 / 3, ambient energy from heating alone.
      {"ACS+Cal+Ref: el generador de rend. estacional conocido", "ACS+Calefaccion+Refrigeracion", Conocido(3, 3, 0.9f),
       3, 6, 3, 12, 3 / 0.9f + 3, 0, 4},
      {"radiadores 2 x 2.5, carga 4", "Calefaccion", Radiadores(2, 2.5f), 0, 4, 0, 4, 4, 0, 0},
      {"radiadores 2 x 2.5, carga 5", "Calefaccion", Radiadores(2, 2.5f), 0, 5, 0, 5, 5, 0, 0},
      {"radiadores 2 x 2.5, carga 6", "Calefaccion", Radiadores(2, 2.5f), 0, 6, 0, 5, 5, 1, 0},
      {"frio por refrigerante 2.5", "Refrigeracion", Estacional("Rend. estacional (refrigerante)", 0, 2.5f), 0, 0, 7, 7,
       4, 0, 0},
      {"BC dedicada SCOP 3", "ACS", Dedicada(3), 6, 0, 0, 6, 2, 0, 4},
      {"BC dedicada SCOP 0", "ACS", Dedicada(0), 6, 0, 0, 0, 0, 6, 0},
      {"split a su potencia", "Refrigeracion", DX("Equipo Split", 5, 7, 2, 0, 0), 0, 0, 5, 5, 2, 0, 0},
      {"split: 10 m al 1 % quita el 10 %", "Refrigeracion", DX("Equipo Split", 5, 7, 2, 10, 1), 0, 0, 5, 4.5f, 2, 0.5f,
       0},
      {"ventana ignora la línea", "Refrigeracion", DX("Equipo de Ventana", 5, 7, 2, 10, 1), 0, 0, 5, 5, 2, 0, 0},
      {"split en calor: 10 m al 2 % deja el 80 %", "Calefaccion+Refrigeracion", DX("Equipo Split", 5, 10, 2, 10, 2), 0,
       9, 0, 8, 2, 1, 6},
  };
  for (const Caso& k : casos) {
    Banco b;
    Instalaciones inst = k.inst;
    InstalacionPreparada p = PreparaInstalacion(inst, k.servicio, 0, 0, 0);
    b.ACSHora(100, k.acs);
    const NoCubiertas no = b.Hora(p, k.acs, k.cal, k.ref);
    const ValoresHora& v = b.v;
    const float calor = v.calorACS + v.calorCal + v.frioRef;
    const float consumo = v.consumoACS + v.consumoCal + v.consumoRef;
    EXPECT_NEAR(calor, k.calor, 1e-4f) << k.nombre;
    EXPECT_NEAR(consumo, k.consumo, 1e-4f) << k.nombre;
    EXPECT_NEAR(no.acs + no.calefaccion + no.refrigeracion, k.noCubierta, 1e-4f) << k.nombre;
    EXPECT_NEAR(v.ambienteACS + v.ambienteCal + v.ambienteRef, k.ambiente, 1e-4f) << k.nombre;
    // Nothing delivered and unmet at once: delivered + unmet = load for every service.
    EXPECT_NEAR(v.calorACS + no.acs, k.acs, 1e-4f) << k.nombre;
    EXPECT_NEAR(v.calorCal + no.calefaccion, k.cal, 1e-4f) << k.nombre;
    EXPECT_NEAR(v.frioRef + no.refrigeracion, k.ref, 1e-4f) << k.nombre;
  }
}

// Cooling books the total cold with its sensible part; heat pumps and radiators book
// electricity, boilers their fuel, biomass also its heat.
TEST(InstalacionHora, ReservasPorPortadorYServicio) {
  {
    Banco b;
    Instalaciones i = Estacional("Rend. estacional (refrigerante)", 0, 2.5f);
    InstalacionPreparada p = PreparaInstalacion(i, "Refrigeracion", 0, 0, 0);
    b.Hora(p, 0, 0, 7);
    EXPECT_NEAR(b.v.frioTotal, 10, 1e-4f);
    EXPECT_NEAR(i.TotalesAnuales[TotalInstalacion::RefGen1][1], 10, 1e-4f);
    EXPECT_NEAR(i.TotalesGlobales[TotalGlobalInstalacion::CalorTotal], 10, 1e-4f);
    EXPECT_NEAR(b.zona.ResultadosInstalaciones[R::FrioTotalHora][100], 10000, 0.1f);
    EXPECT_NEAR(b.zona.ResultadosInstalaciones[R::FrioSensibleHora][100], 7000, 0.1f);
    EXPECT_NEAR(b.Mes(M::ElecEquiposRefrigeracion), 4, 1e-4f);
  }
  {
    // A pellet boiler: 10 kWh of hot water with 12 kWh of pellets; hour 744 is January,
    // 745 February.
    Banco b;
    Instalaciones i = Caldera(24, 10.0f / 12.0f);
    i.TipoGenerador1 = "Biomasa";
    i.CombCalorBio1 = "Biomasa_Pellet";
    InstalacionPreparada p = PreparaInstalacion(i, "ACS+Calefaccion", 0, 0, 0);
    b.ACSHora(744, 10);
    b.Hora(p, 10, 0, 0, 744);
    b.ACSHora(745, 10);
    b.Hora(p, 10, 0, 0, 745);
    for (int m : {1, 2}) {
      EXPECT_NEAR(b.Mes(M::BiomasaPelletACS, m), 12, 1e-4f) << m;
      EXPECT_NEAR(b.Mes(M::ResultadoInstalaciones75, m), 10, 1e-4f) << m;
    }
    EXPECT_EQ(b.Mes(M::GasNaturalACS), 0.0f);
  }
  {
    Banco b;
    Instalaciones i = Caldera(24, 0.8f);
    i.CombCalor1 = "Biomasa_Otros";
    InstalacionPreparada p = PreparaInstalacion(i, "Calefaccion", 0, 0, 0);
    b.Hora(p, 0, 8, 0);
    EXPECT_NEAR(b.Mes(M::BiomasaOtrosCalefaccion), 10, 1e-4f);
  }
}

// A dwelling of a block certified with the block's central installation carries its share:
// capacities and pumps over the number of dwellings; individual, or a whole block, not.
TEST(InstalacionHora, DivisorDeLaInstalacionCentral) {
  Instalaciones i = Radiadores(2, 2.5f);
  i.TipoInstalacionesG = "Centralizada/Bloque";
  i.CaudalGEN1 = 1000;
  i.PGEN1 = 10;
  i.RendGEN1 = 0.5f;
  EXPECT_EQ(PreparaInstalacion(i, "Calefaccion", 0, 2, 10).divisor, 10.0f);
  EXPECT_EQ(PreparaInstalacion(i, "Calefaccion", 0, 1, 10).divisor, 1.0f);
  const float bomba = PreparaInstalacion(i, "Calefaccion", 0, 1, 10).bombaGen1;
  EXPECT_NEAR(PreparaInstalacion(i, "Calefaccion", 0, 2, 20).bombaGen1, bomba / 20, 1e-4f);
  Banco b;
  InstalacionPreparada p = PreparaInstalacion(i, "Calefaccion", 0, 2, 10);
  const NoCubiertas no = b.Hora(p, 0, 1, 0);
  EXPECT_NEAR(b.v.calorCal, 0.5f, 1e-5f);
  EXPECT_NEAR(no.calefaccion, 0.5f, 1e-5f);
  i.TipoInstalacionesG = "Individual/Vivienda";
  EXPECT_EQ(PreparaInstalacion(i, "Calefaccion", 0, 2, 10).divisor, 1.0f);
}

// The hybrid: the boiler alone at or below the change-over temperature, the heat pump above
// it with the boiler on what it leaves.
TEST(InstalacionHora, BombaDeCalorConCalderaDeApoyo) {
  Instalaciones i = Inst("1 BC aire-agua + 1 Caldera");
  i.QcalorBC1 = 8;
  i.WeCalor1 = 4;
  i.QcalorCaldera2 = 20;
  i.RendCalor2 = 0.8f;
  i.CombCalor2 = "GasNatural";
  i.EControlTe = 5;
  i.TimpCalor = 45;
  {
    Banco b;
    InstalacionPreparada p = PreparaInstalacion(i, "Calefaccion", 0, 0, 0);
    const NoCubiertas no = b.Hora(p, 0, 8, 0, 100, 5.0f);
    EXPECT_EQ(b.v.combustible, GasNatural);
    EXPECT_NEAR(b.v.consumoCal, 10, 1e-4f);
    EXPECT_EQ(no.calefaccion, 0.0f);
    EXPECT_NEAR(b.zona.ResultadosInstalaciones[R::CalorCalderaHibridoHora][100], 8000, 0.1f);
    EXPECT_NEAR(b.Mes(M::GasNaturalCalefaccion), 10, 1e-4f);
  }
  {
    // Above the change-over the heat pump is overloaded; the boiler covers the rest.
    Banco b;
    InstalacionPreparada p = PreparaInstalacion(i, "Calefaccion", 0, 0, 0);
    const float capacidad = 8 * engine::equipos::CurvaCapacidadBCCalefaccionDefecto(45, 5.1f);
    const NoCubiertas no = b.Hora(p, 0, capacidad + 3, 0, 100, 5.1f);
    EXPECT_EQ(b.v.combustible, Electricidad);
    EXPECT_EQ(b.v.combustibleApoyo, GasNatural);
    EXPECT_NEAR(b.v.calorCal, capacidad, 1e-4f);
    EXPECT_NEAR(b.v.calorCalApoyo, 3, 1e-4f);
    EXPECT_NEAR(no.calefaccion, 0, 1e-5f);
    EXPECT_NEAR(b.Mes(M::GasNaturalCalefaccion), 3 / 0.8f, 1e-4f);
    EXPECT_NEAR(b.Mes(M::ElecEquiposCalefaccion), b.v.consumoCal, 1e-5f);
    EXPECT_NEAR(b.zona.ResultadosInstalaciones[R::CalorCalderaHibridoHora][100], 3000, 0.1f);
    // Both short: unmet = load - both capacities.
    const NoCubiertas ambos = b.Hora(p, 0, capacidad + 25, 0, 101, 5.1f);
    EXPECT_NEAR(ambos.calefaccion, 5, 1e-3f);
  }
}

// The electric backup heater of a heat pump covers the hot water above its capacity once.
TEST(InstalacionHora, ResistenciaDeApoyoDeLaBombaDeCalor) {
  Instalaciones i = Inst("1 BC aire-agua");
  i.QcalorBC1 = 8;
  i.WeCalor1 = 2;
  i.QApoyoTermo = 2;
  i.TaltaD = 55;
  for (const auto& [carga, calor, consumo, no] : {std::array<float, 4>{12, 10, 4, 2}, {9, 9, 3, 0}, {6, 6, 1.5f, 0}}) {
    Banco b;
    InstalacionPreparada p = PreparaInstalacion(i, "ACS+Calefaccion", 0, 0, 0);
    b.ACSHora(100, carga);
    const NoCubiertas n = b.Hora(p, carga, 0, 0);
    EXPECT_NEAR(b.v.calorACS, calor, 1e-4f) << carga;
    EXPECT_NEAR(b.v.consumoACS, consumo, 1e-4f) << carga;
    EXPECT_NEAR(n.acs, no, 1e-4f) << carga;
    // The heater's electricity is not ambient energy.
    EXPECT_NEAR(b.v.ambienteACS, (calor > 8 ? 8 : calor) - (consumo - (calor > 8 ? calor - 8 : 0)), 1e-4f) << carga;
  }
}

// Hot water behind a tank has its generator's final energy even where the hot-water year
// does not work it out; with no tank to charge nothing runs and the load stays unmet.
TEST(InstalacionHora, AguaCalienteConDepositoSiempreConsume) {
  Instalaciones i = Caldera(24, 0.8f);
  i.Distribucion = "";
  {
    Banco b;
    b.acs.configuracion = engine::equipos::ConfiguraACS("ACS", i);
    InstalacionPreparada p = PreparaInstalacion(i, "ACS", 0, 0, 0);
    b.ACSHora(100, 8, 0);
    const NoCubiertas no = b.Hora(p, 8, 0, 0);
    EXPECT_EQ(b.v.calorACS, 0.0f);
    EXPECT_EQ(b.v.consumoACS, 0.0f);
    EXPECT_EQ(no.acs, 8.0f);
  }
  i.Distribucion = "Depósito";
  Banco b;
  b.acs.configuracion = engine::equipos::ConfiguraACS("ACS", i);
  InstalacionPreparada p = PreparaInstalacion(i, "ACS", 0, 0, 0);
  b.ACSHora(100, 8, 0);
  b.Hora(p, 8, 0, 0);
  EXPECT_NEAR(b.v.consumoACS, 10, 1e-4f);
  EXPECT_NEAR(b.Mes(M::GasNaturalACS), 10, 1e-4f);
  b.ACSHora(101, 8, 9);  // the year's own figure when it has one
  b.Hora(p, 8, 0, 0, 101);
  EXPECT_NEAR(b.v.consumoACS, 9, 1e-4f);
}

// Every installation-hour of a year: delivered + unmet = load; the bookings by carrier and
// the yearly totals by service agree; a boiler of constant efficiency burns load / efficiency.
TEST(InstalacionHora, UnAnoCuadra) {
  Banco b;
  Instalaciones i = Caldera(12, 0.9f);
  InstalacionPreparada p = PreparaInstalacion(i, "ACS+Calefaccion", 0, 0, 0);
  double carga = 0, noCubierta = 0;
  for (int h = 1; h <= 8760; ++h) {
    const float acs = (h % 24) == 7 ? 3.0f : 0.0f;
    const float cal = static_cast<float>((h * 7) % 15);
    b.ACSHora(h, acs);
    const NoCubiertas no = b.Hora(p, acs, cal, 0, h);
    ASSERT_NEAR(b.v.calorACS + no.acs, acs, 1e-4f) << h;
    ASSERT_NEAR(b.v.calorCal + no.calefaccion, cal, 1e-4f) << h;
    carga += acs + cal;
    noCubierta += no.acs + no.calefaccion;
  }
  double gas = 0, porServicio = 0;
  for (int m = 1; m <= 12; ++m) gas += b.Mes(M::GasNaturalACS, m) + b.Mes(M::GasNaturalCalefaccion, m);
  porServicio = i.TotalesAnuales[TotalInstalacion::ACSGen1][0] + i.TotalesAnuales[TotalInstalacion::CalGen1][0];
  EXPECT_GT(noCubierta, 0.0);
  EXPECT_NEAR(gas, porServicio, 1e-3 * gas);
  EXPECT_NEAR(gas, (carga - noCubierta) / 0.9, 1e-3 * gas);
  EXPECT_NEAR(i.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal], gas, 1e-3 * gas);
}

// A 16 kW condensing boiler with its built-in curves burns each hour's heat at its nominal
// efficiency times 1.0914 - 0.0914 fcp (fcp capped at 1): above nominal at part load, so at
// 0.95 the low-load hours buy less gas than they deliver. The supply-temperature curve is flat.
TEST(InstalacionHora, CalderaDeCondensacionConSusCurvas) {
  struct Hora {
    float carga, calor, gas95, gas80;  // gas: calor / (rend (1.0914 - 0.0914 min(carga / 16, 1)))
  };
  const Hora horas[] = {
      {1.6f, 1.6f, 1.55620f, 1.84798f},  // fcp 0.1: factor 1.08226
      {4, 4, 3.94041f, 4.67924f},        // 0.25: 1.06855
      {8, 8, 8.05303f, 9.56297f},        // 0.5: 1.0457
      {16, 16, 16.84211f, 20},           // full load: 1
      {20, 16, 16.84211f, 20},           // overloaded: its capacity at the factor of full load
  };
  for (const float rend : {0.95f, 0.80f}) {
    Banco b;
    Instalaciones i = Caldera(16, rend);
    i.TipoGenerador1 = "Condensacion";
    i.TimpCalor = 50;
    engine::equipos::AsignaCurvasDefecto(i);
    InstalacionPreparada p = PreparaInstalacion(i, "Calefaccion", 0, 0, 0);
    double gas = 0;
    int hora = 100;
    for (const Hora& h : horas) {
      const NoCubiertas no = b.Hora(p, 0, h.carga, 0, hora++);
      const float esperado = rend == 0.95f ? h.gas95 : h.gas80;
      EXPECT_NEAR(b.v.calorCal, h.calor, 1e-5f) << rend << " " << h.carga;
      EXPECT_NEAR(no.calefaccion, h.carga - h.calor, 1e-5f) << rend << " " << h.carga;
      EXPECT_NEAR(b.v.consumoCal, esperado, 2e-5f * esperado) << rend << " " << h.carga;
      // Never better than the nominal efficiency times the curve's top, 1.0914 at no load.
      EXPECT_GE(b.v.consumoCal * rend * 1.0914f, b.v.calorCal) << rend << " " << h.carga;
      gas += esperado;
    }
    EXPECT_NEAR(b.Mes(M::GasNaturalCalefaccion), gas, 1e-4 * gas) << rend;
    EXPECT_NEAR(i.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal], gas, 1e-4 * gas) << rend;
    EXPECT_NEAR(i.TotalesGlobales[TotalGlobalInstalacion::CalorTotal], 45.6f, 1e-4f) << rend;
  }
}

// The attributes of one hour: every name once, whatever the services write.
class Atributos final : public engine::equipos::SalidaHora {
 public:
  std::map<std::string, int> veces;
  std::map<std::string, std::string> textos;
  void Anade(std::string_view nombre, std::string_view valor) override {
    ++veces[std::string(nombre)];
    textos[std::string(nombre)] = valor;
  }
};

TEST(InstalacionHora, NingunAtributoSeRepiteEnUnaHora) {
  Banco b;
  Atributos a;
  DestinoHora d = b.Destino();
  d.salida = &a;
  Instalaciones vrv = DX("Caudal refrigerante variable", 5, 10, 2, 5, 1);
  vrv.ConsumoEmisor = "Añadir consumo ventilador interior";
  vrv.NEmisores = 2;
  vrv.CaudalVent = 500;
  vrv.SaltoPVent = 100;
  vrv.rendVent = 0.5f;
  Instalaciones caldera = Caldera(24, 0.9f);
  caldera.Emisor = "Fancoil";
  Instalaciones est = Estacional("Rend. estacional (agua)", 3, 3);
  est.Distribucion = "Con colector";
  est.Emisor = "Fancoil";
  InstalacionPreparada ps[] = {PreparaInstalacion(vrv, "Calefaccion+Refrigeracion", 0, 0, 0),
                               PreparaInstalacion(caldera, "ACS+Calefaccion", 1, 0, 0),
                               PreparaInstalacion(est, "Calefaccion+Refrigeracion", 2, 0, 0)};
  for (const auto& [cal, ref] : {std::pair<float, float>{3, 2}, {0, 0}, {3, 0}}) {
    a.veces.clear();
    CondicionesHora c;
    c.hora = 200;
    c.tConsigna = 21;
    for (InstalacionPreparada& p : ps) SimulaInstalacionHora(d, c, p, &b.acs, 1, cal, ref, b.v);
    EXPECT_FALSE(a.veces.empty());
    for (const auto& [nombre, n] : a.veces) EXPECT_EQ(n, 1) << nombre << " " << cal << " " << ref;
  }
}

// Every service writes the building's hot water of the hour at its own supply
// temperature (l/h), under its own number.
TEST(InstalacionHora, CadaServicioEscribeElAguaCalienteDeLaHora) {
  Banco b;
  Atributos a;
  DestinoHora d = b.Destino();
  d.salida = &a;
  struct Caso {
    float q60, timp;
    const char* texto;
  };
  // 36 l/h at 60 °C from mains water at 10 °C.
  const Caso casos[] = {{0.01f, 60, "36"}, {0.01f, 50, "45"}, {0.01f, 10, "36"}, {0, 50, "0"}};
  for (const Caso& k : casos) {
    a.textos.clear();
    Instalaciones caldera = Caldera(24, 0.9f);
    caldera.TimpACS = k.timp;
    InstalacionPreparada ps[] = {PreparaInstalacion(caldera, "Calefaccion", 0, 0, 0),
                                 PreparaInstalacion(caldera, "Calefaccion", 2, 0, 0)};
    CondicionesHora c;
    c.hora = 200;
    c.caudalACS60 = k.q60;
    c.tAguaRed = 10;
    for (InstalacionPreparada& p : ps) SimulaInstalacionHora(d, c, p, nullptr, 0, 1, 0, b.v);
    EXPECT_EQ(a.textos["1CW60"], k.texto) << k.timp;
    EXPECT_EQ(a.textos["3CW60"], k.texto) << k.timp;
  }
}

// Installations the models cannot simulate are refused before the run, saying why.
TEST(InstalacionHora, CompruebaAntesDeLaCorrida) {
  struct Comprobacion {
    const char* servicio;
    Instalaciones inst;
    bool valida;
  };
  Instalaciones sinCombustible = Caldera(24, 0.9f);
  sinCombustible.CombCalor1 = "";
  Instalaciones malCombustible = Caldera(24, 0.9f);
  malCombustible.CombCalor1 = "Gas natural";
  Instalaciones calentadorCentral = Caldera(24, 0.9f);
  calentadorCentral.Seleccion = "1 Calentador";
  calentadorCentral.Distribucion2 = "Directo";
  calentadorCentral.TipoInstalacionesG = "Centralizada/Bloque";
  Instalaciones calentador = calentadorCentral;
  calentador.TipoInstalacionesG = "Individual/Vivienda";
  Instalaciones sinEquipos = Radiadores(0, 2);
  Instalaciones splitSinLinea = DX("Equipo Split", 5, 7, 2, 50, 2);
  Instalaciones curvaNula = Caldera(24, 0.9f);
  curvaNula.cC = {};
  const Comprobacion casos[] = {
      {"Calefaccion", Caldera(24, 0.9f), true},
      {"Calefaccion", sinCombustible, false},
      {"Calefaccion", malCombustible, false},
      {"Calefaccion", Caldera(0, 0.9f), false},
      {"Calefaccion", Caldera(24, 0), false},
      {"Calefaccion", curvaNula, false},
      {"Refrigeracion", Caldera(24, 0.9f), false},
      {"Otro", Caldera(24, 0.9f), false},
      {"ACS", calentadorCentral, false},
      {"ACS", calentador, true},
      {"Calefaccion", sinEquipos, false},
      {"Calefaccion", Radiadores(2, 0), false},
      {"Refrigeracion", DX("Equipo Split", 5, 7, 0, 0, 0), false},
      {"Refrigeracion", splitSinLinea, false},
      {"Refrigeracion", DX("Equipo Split", 5, 7, 2, 0, 0), true},
      {"Calefaccion+Refrigeracion", DX("Equipo Split", 5, 7, 2, 0, 0), true},
      {"ACS+Calefaccion+Refrigeracion", Estacional("Rend. estacional (agua)", 3, 3), true},
      {"ACS+Calefaccion+Refrigeracion", Caldera(24, 0.9f), false},
      // The panel of all three services offers it.
      {"ACS+Calefaccion+Refrigeracion", Conocido(3, 3, 0.9f), true},
      {"ACS+Calefaccion+Refrigeracion", Conocido(3, 0, 0.9f), false},
      {"ACS+Calefaccion+Refrigeracion", Conocido(3, 3, 0), false},
      {"Calefaccion", Estacional("Rend. estacional", 3, 0), true},
      {"Calefaccion", Estacional("Rend. estacional", 0, 0), false},
  };
  for (const Comprobacion& k : casos) {
    Instalaciones i = k.inst;
    const std::string m = CompruebaInstalacion(PreparaInstalacion(i, k.servicio, 0, 0, 0), 1, "S");
    EXPECT_EQ(m.empty(), k.valida) << k.servicio << " " << i.Seleccion << ": " << m;
  }
}

// A condensing boiler's year: rated 0.92 on the lower heating value, its part-load curve
// 1.0914 - 0.0914 x lifts it above its rating at low loads, and no supply temperature
// changes it. Half the year at 2.4 kW (x 0.1), half at 12 kW (x 0.5) of its 24 kW:
// 14.4 / (2.4 / (0.92 x 1.08226) + 12 / (0.92 x 1.0457)) = 0.96749.
TEST(InstalacionHora, RendimientoEstacionalDeUnaCaldera) {
  Banco b;
  Instalaciones inst = Caldera(24, 0.92f);
  inst.TipoGenerador1 = "Condensacion";
  engine::equipos::AsignaCurvasDefecto(inst);
  inst.TimpCalor = 70;  // radiators
  InstalacionPreparada p = PreparaInstalacion(inst, "Calefaccion", 0, 0, 0);
  double calor = 0, consumo = 0;
  for (int h = 1; h <= 8760; ++h) {
    b.Hora(p, 0, h <= 4380 ? 2.4f : 12.0f, 0, h);
    calor += b.v.calorCal;
    consumo += b.v.consumoCal;
  }
  EXPECT_NEAR(calor, 4380 * 14.4, 0.5);
  EXPECT_NEAR(calor / consumo, 0.96749, 2e-5);
  // At full load the curve gives 1: the boiler's rating.
  Banco lleno;
  lleno.Hora(p, 0, 24, 0);
  EXPECT_NEAR(lleno.v.calorCal / lleno.v.consumoCal, 0.92, 1e-5);
}

}  // namespace
