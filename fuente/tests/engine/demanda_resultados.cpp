// Yearly results by service and carrier, the zone balance's closure, and the hourly
// results table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "Rutas.h"
#include "engine/demanda/BalanceZona.h"
#include "engine/demanda/ResultadosAnuales.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "platform/Xml.h"

using namespace engine::demanda;
namespace M = MensualBC;

namespace {

BaseCalculo Factores() {
  BaseCalculo bc;
  for (int k = 0; k < FactorBC::NumVectores; ++k) {
    const auto i = static_cast<std::size_t>(k);
    bc.FactoresCO2[i] = 0.1f * static_cast<float>(k + 1);
    bc.FactoresEPNoR[i] = 1.0f + 0.1f * static_cast<float>(k);
    bc.FactoresEPR[i] = 0.2f;
    bc.FactoresEPTotal[i] = bc.FactoresEPNoR[i] + 0.2f;
  }
  return bc;
}

TEST(DemandaResultadosAnuales, FotovoltaicaVentiladoresYMedidas) {
  BaseCalculo bc = Factores();
  for (std::size_t m = 1; m <= 12; ++m) {
    bc.Mes(M::ElecEquiposCalefaccion)[m] = 10;
    bc.Mes(M::ElecEquiposRefrigeracion)[m] = 5;
    bc.Mes(M::ElecEquiposACS)[m] = 3;
    bc.Mes(M::ElecVentilacion)[m] = 2;
    bc.Mes(M::GasNaturalCalefaccion)[m] = 7;
    bc.Mes(M::ProduccionFV)[m] = m == 7 ? 100.0f : 4.0f;  // July: more than all the electricity
    bc.Mes(M::DemandaCalefaccion)[m] = -0.5f;
  }
  const ConversionEnergia c(bc, "Madrid");
  AjustesResultados a;
  a.area = 10;
  CalculaResultadosAnuales(bc, a, c);
  const float e = 10 + 5 + 3 + 2;
  for (const std::size_t m : {1u, 7u}) {
    const float cuotas = bc.Mes(M::FVCompensaACS)[m] + bc.Mes(M::FVCompensaCalefaccion)[m] +
                         bc.Mes(M::FVCompensaRefrigeracion)[m] + bc.Mes(M::FVCompensaVentilacion)[m] +
                         bc.Mes(M::FVCompensaIluminacion)[m];
    EXPECT_NEAR(cuotas, std::min(bc.Mes(M::ProduccionFV)[m], e), 1e-4) << m;
  }
  // Months: building totals; year: per m2, their sum. The fans count in heating (Oct-May)
  // and cooling (Jun-Sep), in the months and the year of every kind.
  for (const int serie : {M::EmisionesCalefaccion, M::EmisionesRefrigeracion, M::EFinalCalefaccion,
                          M::EFinalRefrigeracion, M::EPRCalefaccion, M::EPNoRRefrigeracion}) {
    float meses = 0;
    for (std::size_t m = 1; m <= 12; ++m) meses += bc.Mes(serie)[m];
    EXPECT_NEAR(bc.Mes(serie)[0] * 10, meses, 1e-3) << serie;
  }
  // Final energy: January's heating is its equipment, its fans and its gas; its cooling has
  // no fans, July's has them.
  EXPECT_NEAR(bc.Mes(M::EFinalCalefaccion)[1], 10 + 2 + 7, 1e-4);
  EXPECT_NEAR(bc.Mes(M::EFinalRefrigeracion)[1], 5, 1e-4);
  EXPECT_NEAR(bc.Mes(M::EFinalRefrigeracion)[7], 5 + 2, 1e-4);
  EXPECT_NEAR(bc.Mes(M::EFinalCalefaccion)[7], 10 + 7, 1e-4);
  // The fans' grid electricity (their production share left out) is the electricity's CO2.
  const float pw = 8 * (4 * 2 / e);  // the fans' share of the production, October to May
  float co2Red = 0;
  for (std::size_t m = 1; m <= 12; ++m)
    co2Red += (bc.Mes(M::ElecCalefaccion)[m] - bc.Mes(M::FVCompensaCalefaccion)[m] + bc.Mes(M::ElecRefrigeracion)[m] -
               bc.Mes(M::FVCompensaRefrigeracion)[m] + bc.Mes(M::ElecACS)[m] - bc.Mes(M::FVCompensaACS)[m]) *
              0.2f;
  const float fansVerano = 4 * 2 - (bc.Mes(M::FVCompensaVentilacion)[6] + bc.Mes(M::FVCompensaVentilacion)[7] +
                                    bc.Mes(M::FVCompensaVentilacion)[8] + bc.Mes(M::FVCompensaVentilacion)[9]);
  co2Red += (8 * 2 - pw + fansVerano) * 0.2f;
  EXPECT_NEAR(bc.OtrosResultados[ResultadoBC::EmisionesElectricidadM2] * 10, co2Red, 1e-3);

  // An electric heating measure replaces the generator: its own electricity is converted.
  BaseCalculo medida = Factores();
  for (std::size_t m = 1; m <= 12; ++m) {
    medida.Mes(M::ElecEquiposCalefaccion)[m] = 10;
    medida.Mes(M::GasNaturalCalefaccion)[m] = 7;
    medida.Mes(M::DemandaCalefaccion)[m] = -0.5f;
  }
  medida.OpcionCalefaccion = "CasoConcreto";
  medida.CombustibleCalefaccion = "Electricidad";
  medida.RendimientoCalefaccion = 2.5f;
  CalculaResultadosAnuales(medida, a, ConversionEnergia(medida, "Madrid"));
  EXPECT_FLOAT_EQ(medida.Mes(M::ElecEquiposCalefaccion)[3], 10 * 0.5f / 2.5f);
  EXPECT_FLOAT_EQ(medida.Mes(M::GasNaturalCalefaccion)[3], 0);
  EXPECT_NEAR(medida.Mes(M::EFinalCalefaccion)[0], 12 * 2.0f / 10, 1e-5);
  EXPECT_EQ(MedidasNoValidas(medida), "");
  medida.OpcionRefrigeracion = "CasoConcreto";
  medida.CombustibleRefrigeracion = "GasNatural";
  medida.RendimientoRefrigeracion = 3;
  EXPECT_NE(MedidasNoValidas(medida), "");  // only electricity cools
  medida.CombustibleRefrigeracion = "Electricidad";
  medida.OpcionACS = "CasoConcreto";
  medida.CombustibleACS = "Hidrogeno";
  EXPECT_NE(MedidasNoValidas(medida), "");  // an unknown carrier is refused
}

// A measure replacing a generator books the load the building itself is charged: a dwelling
// charged no cooling (zones C1, D1, E1) is charged none by a cooling measure either, while
// heating and hot water are charged everywhere.
TEST(DemandaResultadosAnuales, LaMedidaSigueLaReglaDelEdificio) {
  struct Caso {
    const char* servicio;
    bool sinRefrigeracion;
    int consumo;     // the generator array the measure books into
    float esperado;  // its monthly booking, kWh
  };
  // 10 m2; demands per m2 and month: heating 0,5 (booked negative), cooling 0,4, hot water 0,3.
  const Caso casos[] = {
      {"Refrigeracion", false, M::ElecEquiposRefrigeracion, 10 * 0.4f / 2.8f},
      {"Refrigeracion", true, M::ElecEquiposRefrigeracion, 0},
      {"Calefaccion", true, M::ElecEquiposCalefaccion, 10 * 0.5f / 3},
      {"ACS", true, M::ElecEquiposACS, 10 * 0.3f / 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.servicio) + (c.sinRefrigeracion ? " sin refrigeración" : ""));
    BaseCalculo bc = Factores();
    for (std::size_t m = 1; m <= 12; ++m) {
      bc.Mes(M::DemandaCalefaccion)[m] = -0.5f;
      bc.Mes(M::DemandaRefrigeracion)[m] = 0.4f;
      bc.Mes(M::DemandaACS)[m] = 0.3f;
      // What the building was charged: no cooling where it has none, a circuit pump's.
      bc.Mes(M::ElecEquiposRefrigeracion)[m] = c.sinRefrigeracion ? 0 : 2;
      bc.Mes(M::ElecBombasRefrigeracion)[m] = 0.1f;
      bc.Mes(M::GasNaturalCalefaccion)[m] = 6;
      bc.Mes(M::GasNaturalACS)[m] = 4;
    }
    const std::string servicio = c.servicio;
    std::string& opcion = servicio == "Refrigeracion" ? bc.OpcionRefrigeracion
                          : servicio == "Calefaccion" ? bc.OpcionCalefaccion
                                                      : bc.OpcionACS;
    opcion = "CasoConcreto";
    bc.CombustibleCalefaccion = bc.CombustibleRefrigeracion = bc.CombustibleACS = "Electricidad";
    bc.RendimientoCalefaccion = bc.RendimientoACS = 3;
    bc.RendimientoRefrigeracion = 2.8f;
    AjustesResultados a;
    a.area = 10;
    a.sinRefrigeracion = c.sinRefrigeracion;
    CalculaResultadosAnuales(bc, a, ConversionEnergia(bc, "Madrid"));
    for (std::size_t m = 1; m <= 12; ++m) EXPECT_NEAR(bc.Mes(c.consumo)[m], c.esperado, 1e-5) << m;
    // The circuit's pump stays with the service, measure or not.
    EXPECT_NEAR(bc.Mes(M::EFinalRefrigeracion)[0],
                12 *
                    ((servicio == "Refrigeracion" ? c.esperado
                      : c.sinRefrigeracion        ? 0
                                                  : 2) +
                     0.1f) /
                    10,
                1e-4);
  }
}

TEST(DemandaBalance, LaDemandaSostieneLaConsigna) {
  // The heat the balance asks for, delivered, holds the zone at the set point: the
  // balance closes whatever the coefficients.
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(0, 1);
  std::vector<float> tsl(48, 0);
  for (int caso = 0; caso < 200; ++caso) {
    CoeficientesZona c;
    for (std::size_t k = 0; k < 24; ++k) {
      c.envolvente[k] = -u(gen) * 20 / static_cast<float>(k + 1);
      c.masaInterior[k] = (k == 0 ? -50 : 50.0f / 23) * u(gen);
      c.forjados[k] = (k == 0 ? -30 : 30.0f / 23) * u(gen);
    }
    c.opacosReferencia = 40 * u(gen);
    c.puentes = 30 * u(gen);
    for (std::size_t p = 1; p <= 24; ++p) c.huecosInvierno[p] = c.huecosVerano[p] = 20 * u(gen);
    for (float& t : tsl) t = 10 + 15 * u(gen);
    EntradaBalance e;
    e.hora = 30;
    e.horaDia = 6;
    e.exterior = -5 + 40 * u(gen);
    e.opacos = -500 + 1000 * u(gen);
    e.huecosSolar = 800 * u(gen);
    e.internas = 600 * u(gen);
    e.regimen = 100 * u(gen);
    e.ventilacion = 50 * u(gen);
    e.capacidadAire = 100 + 100 * u(gen);
    e.consignaCalor = 20;
    e.consignaFrio = 25;
    e.permiteCalor = e.permiteFrio = true;
    const SalidaBalance s = BalanceZonaHora(c, e, tsl.data());
    if (s.modo == Modo::Libre) {
      EXPECT_FLOAT_EQ(s.demanda, 0);
      continue;
    }
    EXPECT_EQ(s.demanda < 0, s.modo == Modo::Calefaccion);
    EntradaBalance con = e;
    con.sistemas = -s.demanda;
    EXPECT_NEAR(TemperaturaLibre(c, con, tsl.data()), s.temperatura, 1e-3) << caso;
  }
}

TEST(DemandaTablaHoraria, UnItemPorHoraYNombresUnicos) {
  ResultadosHorarios t;
  const int a = t.Columna("1WRET", 4);
  EXPECT_EQ(t.Columna("1WRET", 4), a);  // a name is one column
  const int b = t.Columna("CW60", 0);
  t.Pon(a, 1, 12.34567f);
  t.Pon(b, 1, 123.4f);
  t.Pon(b, 8760, 2.0f);
  t.Pon(a, 2, 1234567.0f);
  const std::string texto = t.Texto();
  // Five significant digits, the table's decimals, one separator.
  EXPECT_NE(texto.find("<Item _1WRET=\"12,3460\" CW60=\"123\"/>"), std::string::npos);
  const std::size_t inicio = texto.find("<DatosTALVO5.11>") + 16;
  EXPECT_EQ(texto.substr(inicio, texto.rfind("</") - inicio).find('.'), std::string::npos);
  pruebas::TempDir dir;
  std::string error;
  ASSERT_TRUE(t.Escribe(dir / "pruebaBis.xml", &error)) << error;
  const platform::XmlOpenResult r = platform::openXml(dir / "pruebaBis.xml", "DatosTALVO5.11");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.root.childCount("Item"), 8760);
  EXPECT_EQ(r.root.child(0).attributeCount(), 2);
  EXPECT_EQ(r.root.child(1).attribute("_1WRET"), "1234600,0000");
  // A folder that cannot be written: reported, and the table in place stays.
  EXPECT_FALSE(t.Escribe(dir / "no" / "pruebaBis.xml", &error));
  EXPECT_FALSE(error.empty());
}

// The elements made hour by hour during the pass, and the file filled with them as the
// pass goes, are the ones the whole table gives at the end, whatever the pass does:
// columns that start mid-year, hours closed out of order, a closed hour changed
// afterwards, an earlier run's columns in the same table.
TEST(DemandaTablaHoraria, ElementosHechosEnLaPasadaIgualesAlTextoFinal) {
  pruebas::TempDir dir;
  const std::filesystem::path ruta = dir / "pruebaBis.xml";
  // One run's values: A every hour, B from hour 100 on, C on even hours.
  const auto llena = [&](ResultadosHorarios& t, bool cierra, int saltada, bool durante) {
    t.Vacia();
    if (durante) t.EscribeDurante(ruta);
    for (int h = 1; h <= 8760; ++h) {
      t.Pon(t.Columna("A", 2), h, 0.5f * static_cast<float>(h));
      if (h >= 100) t.Pon(t.Columna("1B", 4), h, 1.0f / static_cast<float>(h));
      if (h % 2 == 0) t.Pon(t.Columna("C", 0), h, static_cast<float>(h % 7));
      if (cierra && h != saltada) t.CierraHora(h);
    }
  };
  ResultadosHorarios referencia;
  llena(referencia, false, 0, false);
  const std::string esperado = referencia.Texto();
  // Attributes in the order their columns were registered.
  ASSERT_NE(esperado.find("<Item A=\"50,00\" C=\"2\" _1B=\"0,0100\"/>"), std::string::npos);

  struct Caso {
    const char* que;
    int saltada;         // an hour left open (0: none)
    bool cambiaCerrada;  // hour 50's A changed once closed
    bool durante;        // the file filled during the pass
  } casos[] = {{"hour by hour", 0, false, false},
               {"one hour left open", 11, false, false},
               {"a closed hour changed", 0, true, false},
               {"file filled during the pass", 0, false, true},
               {"file filled, one hour left open", 11, false, true},
               {"file filled, then a closed hour changed", 0, true, true}};
  for (const Caso& c : casos) {
    ResultadosHorarios t;
    t.Pon(t.Columna("Z", 1), 3, 9.0f);  // an earlier run's column
    t.CierraHora(1);
    llena(t, true, c.saltada, c.durante);
    ResultadosHorarios r;
    llena(r, false, 0, false);
    if (c.cambiaCerrada) {
      t.Pon(0, 50, -1.0f);
      r.Pon(0, 50, -1.0f);
    }
    const std::string texto = r.Texto();
    EXPECT_EQ(texto == esperado, !c.cambiaCerrada) << c.que;
    EXPECT_EQ(t.Texto(), texto) << c.que;
    // The values as read back, whether made at the close of their hours or at the end.
    ASSERT_EQ(t.NumColumnas(), r.NumColumnas());
    for (int k = 0; k < t.NumColumnas(); ++k) {
      std::vector<float> vt, vr;
      std::vector<unsigned char> pt, pr;
      t.CopiaLeida(k, vt, pt);
      r.CopiaLeida(k, vr, pr);
      EXPECT_TRUE(vt == vr && pt == pr) << c.que << ", column " << k;
    }
    std::string error;
    ASSERT_TRUE(t.Escribe(ruta, &error)) << error;
    std::ifstream f(ruta, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), texto) << c.que;
    EXPECT_EQ(t.Texto(), texto) << c.que << ", after the writing";
    EXPECT_FALSE(std::filesystem::exists(dir / "pruebaBis.xml.tmp")) << c.que;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "pruebaBis.xml.old"));
  // A folder in the table's place is not replaced.
  {
    ResultadosHorarios t;
    llena(t, true, 0, true);
    std::filesystem::create_directories(dir / "carpeta" / "pruebaBis.xml" / "dentro");
    std::string error;
    EXPECT_FALSE(t.Escribe(dir / "carpeta" / "pruebaBis.xml", &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "carpeta" / "pruebaBis.xml" / "dentro"));
    EXPECT_FALSE(std::filesystem::exists(dir / "carpeta" / "pruebaBis.xml.old"));
  }
  // A run dropped before its end leaves no temporary file, nor the last run's table.
  {
    ResultadosHorarios t;
    llena(t, true, 0, false);
    ASSERT_TRUE(t.Escribe(ruta, nullptr));
  }
  {
    ResultadosHorarios t;
    llena(t, true, 0, true);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "pruebaBis.xml.tmp"));
  EXPECT_FALSE(std::filesystem::exists(ruta));
}

}  // namespace
