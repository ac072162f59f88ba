// The monthly tables: rows by carrier of each service and kind of result, the default
// system and grid electricity tables, ventilation by season, demand and solar thermal,
// photovoltaic credits, the text export, and a fixture's tables against its year.
#include "results/Mensual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Indicadores.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"

namespace {

using namespace resultados;
namespace M = MensualBC;

float Num(const std::string& celda) { return static_cast<float>(platform::parseDouble(celda).value_or(-12345.0)); }

// A row by its title.
const FilaMensual& Fila(const Rejilla& r, const std::string& titulo) {
  for (const FilaMensual& f : r.filas)
    if (f[0] == titulo) return f;
  ADD_FAILURE() << "no row " << titulo;
  return r.filas[0];
}
std::vector<std::string> Titulos(const Rejilla& r) {
  std::vector<std::string> t;
  for (const FilaMensual& f : r.filas) t.push_back(f[0]);
  return t;
}

// A record whose every carrier is used a little each month; factors: electricity 0.5 kg/kWh,
// natural gas 0.25, solar thermal 0.
BaseCalculo Registro() {
  BaseCalculo b;
  for (int n = 0; n < M::NumMensuales; ++n)
    for (std::size_t m = 1; m <= 12; ++m) b.Mes(n)[m] = static_cast<float>(m) + static_cast<float>(n % 7) * 0.5f;
  for (std::size_t m = 1; m <= 12; ++m) b.Mes(M::DemandaCalefaccion)[m] = m >= 6 && m <= 9 ? 0.0f : -2.0f;
  b.FactoresCO2[FactorBC::ElectricidadPeninsular] = 0.5f;
  b.FactoresCO2[FactorBC::GasNatural] = 0.25f;
  b.FactoresEPNoR[FactorBC::ElectricidadPeninsular] = 2.0f;
  b.FactoresEPNoR[FactorBC::GasNatural] = 1.25f;
  return b;
}

EntradaMensual Eleccion(ServicioMensual s, int tipo, SeleccionMensual sel = SeleccionMensual::PorServicio) {
  EntradaMensual e;
  e.seleccion = sel;
  e.servicio = s;
  e.tipo = tipo;
  e.area = 50.0f;
  e.provincia = "Madrid";
  return e;
}

// In every table each year cell is the sum of its months and TOTAL the sum of the rows.
void CompruebaSumas(const Rejilla& r, const std::string& contexto) {
  float total = 0;
  for (std::size_t f = 1; f < r.filas.size(); ++f) {
    const FilaMensual& fila = r.filas[f];
    if (fila[0].empty() || fila[13].empty()) continue;
    float meses = 0;
    for (std::size_t m = 1; m <= 12; ++m) meses += fila[m].empty() ? 0.0f : Num(fila[m]);
    EXPECT_NEAR(Num(fila[13]), meses, 0.051f * 12) << contexto << " " << fila[0];
    EXPECT_NEAR(Num(fila[14]), Num(fila[13]) / 50.0f, 0.006f) << contexto << " " << fila[0];
    if (fila[0] == "TOTAL") {
      EXPECT_NEAR(Num(fila[13]), total, 0.051f * static_cast<float>(f)) << contexto;
    }
    total += Num(fila[13]);
  }
}

TEST(MensualPorServicio, FilasDeCadaServicio) {
  const BaseCalculo b = Registro();
  const ModeloMensual acs = LlenaMensual(b, Eleccion(ServicioMensual::ACS, 0));
  // Final energy's TOTAL is what the building buys: the energy taken on site follows it.
  EXPECT_EQ(Titulos(acs.principal),
            (std::vector<std::string>{"ACS (kWh)", "Electricidad de red", "Gas natural", "Gasóleo C", "GLP", "Carbón",
                                      "Biomasa (pellets)", "Biomasa (otros)", "TOTAL", "Solar Térmica",
                                      "Medio ambiente", "Fotovoltaica"}));
  EXPECT_EQ(Titulos(LlenaMensual(b, Eleccion(ServicioMensual::ACS, 1)).principal).back(), "TOTAL");
  EXPECT_EQ(acs.principal.filas[0][1], "ENE");
  EXPECT_EQ(acs.principal.filas[0][14], "ANUAL/m2");
  // January: equipment - photovoltaics + pumps; natural gas with the default system.
  const auto ene = [&](int n) { return b.Mes(n)[1]; };
  EXPECT_EQ(Fila(acs.principal, "Electricidad de red")[1],
            platform::formatFixed(ene(M::ElecEquiposACS) - ene(M::FVCompensaACS) + ene(M::ElecBombasACS), 1, ','));
  EXPECT_EQ(Fila(acs.principal, "Gas natural")[1],
            platform::formatFixed(ene(M::GasNaturalACS) + ene(M::DefectoACS), 1, ','));
  EXPECT_EQ(Titulos(acs.demanda), (std::vector<std::string>{"Elec.ACS (kWh)", "Elec.Equipos", "Elec.Bombas",
                                                            "Elec.Fotovoltaica", "TOTAL Elec. Red"}));
  EXPECT_EQ(Fila(acs.demanda, "Elec.Fotovoltaica")[1], "-" + platform::formatFixed(ene(M::FVCompensaACS), 1, ','));
  EXPECT_EQ(Fila(acs.demanda, "TOTAL Elec. Red")[1], Fila(acs.principal, "Electricidad de red")[1]);
  EXPECT_EQ(acs.tituloDemanda, "Cálculo de la energía eléctrica consumida de la red");

  const ModeloMensual ref = LlenaMensual(b, Eleccion(ServicioMensual::Refrigeracion, 4));
  EXPECT_EQ(ref.principal.filas.size(), 11u);
  EXPECT_EQ(ref.principal.filas[0][0], "Refri (kg CO2)");
  EXPECT_EQ(ref.demanda.filas[0][0], "Elec.Emi.Refri(kg CO2)");
  EXPECT_EQ(Titulos(ref.demanda).back(), "TOTAL Elec. Red");
  EXPECT_EQ(ref.demanda.filas.size(), 8u);
  EXPECT_FALSE(ref.defecto.visible);
  const ModeloMensual cal = LlenaMensual(b, Eleccion(ServicioMensual::Calefaccion, 2));
  EXPECT_EQ(cal.principal.filas[0][0], "Cale (kWh)");  // primary energy keeps kWh
  EXPECT_EQ(cal.demanda.filas[0][0], "Elec.Cale(kWh)");
  EXPECT_TRUE(cal.defecto.visible);
  EXPECT_EQ(cal.defecto.filas[0][0], "Inst. Defecto (kWh)");
  EXPECT_EQ(cal.defecto.filas[1][0], "Defecto Gas natural");
  // The ventilation fans' grid electricity is heating's from October to May and cooling's
  // from June to September, as the certified figures of those services count it.
  const auto mes = [&](int n, std::size_t m) { return b.Mes(n)[m]; };
  for (const std::size_t m : {1u, 7u}) {
    const bool verano = m == 7;
    const float fans = mes(M::ElecVentilacion, m) - mes(M::FVCompensaVentilacion, m);
    const ModeloMensual c0 = LlenaMensual(b, Eleccion(ServicioMensual::Calefaccion, 0));
    const ModeloMensual r0 = LlenaMensual(b, Eleccion(ServicioMensual::Refrigeracion, 0));
    const float redCal = mes(M::ElecEquiposCalefaccion, m) - mes(M::FVCompensaCalefaccion, m) +
                         mes(M::ElecBombasCalefaccion, m) + mes(M::ElecVentiladoresCalefaccion, m);
    const float redRef = mes(M::ElecEquiposRefrigeracion, m) - mes(M::FVCompensaRefrigeracion, m) +
                         mes(M::ElecVentiladoresRefrigeracion, m) + mes(M::ElecBombasRefrigeracion, m) +
                         mes(M::DefectoRefrigeracion, m);
    EXPECT_EQ(Fila(c0.principal, "Electricidad de red")[m],
              platform::formatFixed(redCal + (verano ? 0 : fans), 1, ','));
    EXPECT_EQ(Fila(r0.principal, "Electricidad de red")[m],
              platform::formatFixed(redRef + (verano ? fans : 0), 1, ','));
    EXPECT_EQ(Fila(c0.demanda, "TOTAL Elec. Red")[m], Fila(c0.principal, "Electricidad de red")[m]);
    EXPECT_EQ(Fila(r0.demanda, "TOTAL Elec. Red")[m], Fila(r0.principal, "Electricidad de red")[m]);
  }
  // A tertiary building's lighting takes its grid electricity, less the panels' share, in the total.
  EntradaMensual oficina = Eleccion(ServicioMensual::Total, 0);
  const float redVivienda = Num(Fila(LlenaMensual(b, oficina).principal, "Electricidad de red")[3]);
  const float fvVivienda = Num(Fila(LlenaMensual(b, oficina).principal, "Fotovoltaica")[3]);
  oficina.terciario = true;
  const ModeloMensual luz = LlenaMensual(b, oficina);
  EXPECT_NEAR(Num(Fila(luz.principal, "Electricidad de red")[3]),
              redVivienda + mes(M::ElecIluminacion, 3) - mes(M::FVCompensaIluminacion, 3), 0.051f);
  EXPECT_NEAR(Num(Fila(luz.principal, "Fotovoltaica")[3]), fvVivienda + mes(M::FVCompensaIluminacion, 3), 0.051f);

  const ModeloMensual total = LlenaMensual(b, Eleccion(ServicioMensual::Total, 4));
  EXPECT_EQ(Titulos(total.principal)[9], "Fotovoltaica");
  EXPECT_EQ(Titulos(total.principal)[10], "Medio ambiente");
  EXPECT_FALSE(total.demanda.visible);
  EXPECT_FALSE(total.defecto.visible);

  // Sums hold for every service and kind; ambient and photovoltaic energy carry no
  // non-renewable primary energy nor CO2.
  for (int tipo = 0; tipo < 5; ++tipo)
    for (int s = 0; s < 5; ++s) {
      const ModeloMensual mo = LlenaMensual(b, Eleccion(static_cast<ServicioMensual>(s), tipo));
      const std::string ctx = std::to_string(tipo) + "/" + std::to_string(s);
      CompruebaSumas(mo.principal, ctx);
      if (mo.demanda.visible) CompruebaSumas(mo.demanda, ctx);
      EXPECT_EQ(mo.principal.filas[0][0].find("(kg CO2)") != std::string::npos, tipo == 4) << ctx;
      if ((tipo == 2 || tipo == 4) && s != 3) {
        for (const char* f : {"Fotovoltaica", "Medio ambiente"})
          EXPECT_EQ(Fila(mo.principal, f)[13], "0,0") << ctx << f;
      }
    }
}

TEST(MensualPorServicio, VentilacionPorTemporadas) {
  const ModeloMensual v = LlenaMensual(Registro(), Eleccion(ServicioMensual::Ventilacion, 0));
  ASSERT_EQ(v.principal.filas.size(), 7u);
  const FilaMensual& cal = v.principal.filas[5];
  const FilaMensual& ref = v.principal.filas[6];
  EXPECT_EQ(cal[0], "TOTAL para Calef.");
  for (std::size_t m = 1; m <= 12; ++m) {
    const bool verano = m >= 6 && m <= 9;
    EXPECT_EQ(cal[m].empty(), verano) << m;
    EXPECT_EQ(ref[m].empty(), !verano) << m;
    EXPECT_EQ((verano ? ref : cal)[m], Fila(v.principal, "TOTAL")[m]) << m;
  }
  EXPECT_NEAR(Num(cal[13]) + Num(ref[13]), Num(Fila(v.principal, "TOTAL")[13]), 0.06f);
  for (const std::string& c : v.principal.filas[4]) EXPECT_EQ(c, "");
  EXPECT_FALSE(v.demanda.visible);
  EXPECT_FALSE(v.tituloDemandaVisible);
}

// An office's lighting has a service of its own (MENDED: it was inside the total only): grid
// electricity, its TOTAL what the building buys as every other service's, and the panels'
// share beneath; the export writes its tables for an office only.
TEST(MensualPorServicio, LaIluminacionDeUnTerciario) {
  const BaseCalculo b = Registro();
  EntradaMensual e = Eleccion(ServicioMensual::Iluminacion, 0);
  e.terciario = true;
  const ModeloMensual l = LlenaMensual(b, e);
  EXPECT_EQ(Titulos(l.principal),
            (std::vector<std::string>{"Ilum (kWh)", "Electricidad de red", "TOTAL", "Fotovoltaica"}));
  for (std::size_t m = 1; m <= 12; ++m) {
    EXPECT_NEAR(Num(Fila(l.principal, "Electricidad de red")[m]),
                b.Mes(M::ElecIluminacion)[m] - b.Mes(M::FVCompensaIluminacion)[m], 0.06f)
        << m;
    EXPECT_EQ(Fila(l.principal, "TOTAL")[m], Fila(l.principal, "Electricidad de red")[m]) << m;
    EXPECT_NEAR(Num(Fila(l.principal, "Fotovoltaica")[m]), b.Mes(M::FVCompensaIluminacion)[m], 0.06f) << m;
  }
  const auto bloquesDeLuz = [&](bool terciario) {
    EntradaMensual t = Eleccion(ServicioMensual::Total, 0);
    t.terciario = terciario;
    const std::string texto = TextoMensual(b, t, true);
    int n = 0;
    for (std::size_t p = texto.find(" servicio Iluminación;"); p != std::string::npos;
         p = texto.find(" servicio Iluminación;", p + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(bloquesDeLuz(true), 5);
  EXPECT_EQ(bloquesDeLuz(false), 0);
}

TEST(MensualPorServicio, TablaDeDefectoDeACSSegunSuAno) {
  struct Caso {
    float enero;
    int tipo;
    bool visible;
  };
  // 0.1 exactly hides it; the same consumption may show it in one kind and not another.
  const Caso casos[] = {{0.1f, 0, false}, {0.11f, 0, true}, {0.0f, 0, false}, {0.3f, 4, false}, {0.5f, 4, true}};
  for (const Caso& c : casos) {
    BaseCalculo b = Registro();
    b.Mes(M::DefectoACS).fill(0.0f);
    b.Mes(M::DefectoACS)[1] = c.enero;
    EXPECT_EQ(LlenaMensual(b, Eleccion(ServicioMensual::ACS, c.tipo)).defecto.visible, c.visible) << c.enero;
  }
}

TEST(MensualDemanda, DemandaYSolar) {
  BaseCalculo b = Registro();
  b.Mes(M::DemandaACS)[0] = 99.0f;  // the year is read, not summed
  const ModeloMensual mo = LlenaMensual(b, Eleccion(ServicioMensual::Total, 0, SeleccionMensual::DemandaSolar));
  EXPECT_FALSE(mo.opcionesServicio);
  EXPECT_EQ(mo.solar.filas[0][0], "Inst.term.solar  kWh  ");
  const FilaMensual& aporte = Fila(mo.solar, "Total Energía aportada");
  EXPECT_EQ(aporte[3], platform::formatFixed(b.Mes(M::EnergiaCaptada)[3] - b.Mes(M::PerdidasTuberiasCampo)[3] -
                                                 b.Mes(M::PerdidasDepositoSolar)[3],
                                             1, ','));
  CompruebaSumas(mo.solar, "solar");
  EXPECT_EQ(Fila(mo.principal, "Demanda ACS")[13], "4950,0");
  EXPECT_EQ(Fila(mo.principal, "Demanda ACS")[14], "99,00");
  FilaMensual acs = Fila(mo.principal, "Demanda ACS");
  acs[0] = "ACS";
  EXPECT_EQ(Fila(mo.demanda, "ACS"), acs);
  // Heating shown positive without decimals, a summer month "0"; the year keeps one decimal.
  const FilaMensual& cal = Fila(mo.demanda, "Calefacción");
  EXPECT_EQ(cal[1], "100");
  EXPECT_EQ(cal[7], "0");
  EXPECT_EQ(cal[13], "800,0");
  EXPECT_EQ(cal[14], "16,00");
  EXPECT_EQ(mo.tituloDemanda, "Demanda");
}

TEST(MensualFotovoltaica, CreditosSoloConConsumoYProduccion) {
  BaseCalculo b = Registro();
  b.Mes(M::ProduccionFV)[2] = 0.0f;  // February produces nothing
  const ModeloMensual mo = LlenaMensual(b, Eleccion(ServicioMensual::Total, 0, SeleccionMensual::Fotovoltaica));
  EXPECT_EQ(Titulos(mo.principal),
            (std::vector<std::string>{"Electricidad (kWh)", "ACS", "Calefacción", "Refrigeración", "Ventilación", "",
                                      "Total", "", "FV paneles EPBD", "FV a compensar"}));
  for (const std::string& c : mo.principal.filas[7]) EXPECT_EQ(c, "");
  EXPECT_EQ(Fila(mo.demanda, "Compens.ACS")[2], "0,0");
  EXPECT_EQ(Fila(mo.demanda, "Compens.ACS")[1], platform::formatFixed(b.Mes(M::FVCompensaACS)[1], 1, ','));
  CompruebaSumas(mo.demanda, "fv");
  // No electricity all year: no credits anywhere.
  BaseCalculo sin = Registro();
  for (int n : {M::ElecACS, M::ElecCalefaccion, M::ElecRefrigeracion, M::ElecVentilacion, M::ElecIluminacion})
    sin.Mes(n).fill(0.0f);
  const ModeloMensual s = LlenaMensual(sin, Eleccion(ServicioMensual::Total, 0, SeleccionMensual::Fotovoltaica));
  for (std::size_t f = 1; f < s.demanda.filas.size(); ++f) {
    EXPECT_EQ(s.demanda.filas[f][13], "0,0");
    EXPECT_EQ(s.demanda.filas[f][14], "0,00");
  }
}

TEST(MensualExportacion, NombresYBloques) {
  struct Caso {
    const char *elegido, *fichero;
  };
  const Caso casos[] = {
      {"a", "a.txt"}, {"a.txt", "a.txt"}, {"a.TXT", "a.TXT.txt"}, {"a.txt.b", "a.txt"}, {"dir/x.txt", "dir/x.txt"}};
  for (const Caso& c : casos) EXPECT_EQ(NombreTxt(c.elegido).string(), c.fichero) << c.elegido;

  const BaseCalculo b = Registro();
  const std::string todas = TextoMensual(b, Eleccion(ServicioMensual::Total, 0), true);
  std::vector<std::string> lineas;
  for (std::size_t p = 0; p < todas.size();) {
    const std::size_t q = todas.find("\r\n", p);
    ASSERT_NE(q, std::string::npos) << "every line ends with CR LF";
    lineas.push_back(todas.substr(p, q - p));
    p = q + 2;
  }
  // Blocks: a title line, then row lines of exactly 15 ';', three empty lines after each
  // but the last.
  int bloques = 0;
  for (std::size_t i = 0; i < lineas.size();) {
    ++bloques;
    ++i;  // title
    ASSERT_LT(i, lineas.size());
    EXPECT_NE(lineas[i].find(";ENE;"), std::string::npos) << lineas[i];
    while (i < lineas.size() && !lineas[i].empty()) {
      EXPECT_EQ(std::count(lineas[i].begin(), lineas[i].end(), ';'), 15) << lineas[i];
      ++i;
    }
    if (i == lineas.size()) break;
    for (int k = 0; k < 3; ++k, ++i) EXPECT_EQ(lineas[i], "") << i;
  }
  // 3 of the demand set, 25 main tables, the hot-water default table in the kinds that show
  // it, heating's always, the grid electricity of three services in every kind, 2 of the
  // photovoltaic set.
  int defectoACS = 0;
  for (int t = 0; t < 5; ++t) defectoACS += LlenaMensual(b, Eleccion(ServicioMensual::ACS, t)).defecto.visible;
  EXPECT_EQ(bloques, 3 + 25 + defectoACS + 5 + 15 + 2);
  EXPECT_EQ(lineas.back().substr(0, 15), "Compens.Ilumin;");
  EXPECT_EQ(lineas.front(), "Detalle demanda de ACS;");

  const std::string visible = TextoMensual(b, Eleccion(ServicioMensual::Calefaccion, 1), false);
  EXPECT_EQ(visible.substr(0, visible.find("\r\n")), "Energía primaria servicio Calefacción;");
  EXPECT_NE(visible.find("\r\nEnergía Inst. Defecto servicio Calefacción\r\n"), std::string::npos);
  EXPECT_NE(visible.find("\r\nCálculo de la energía primaria consumida por la electricidad de la red servicio "
                         "Calefacción\r\n"),
            std::string::npos);
}

// The monthly rows of a service add up to the year the results page shows for it.
TEST(MensualFixture, LosMesesSumanElAnoDeCadaServicio) {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "bloque_B4.xml").abierto);
  Edificio& e = *estado.EdificioActivo();
  e.GetCalculo()->Calcula(estado.MapaElementos, "Todo");
  const BaseCalculo& b = e.GetCalculo()->GetBaseCalculo();
  ASSERT_TRUE(b.CalculoCompleto);
  EntradaMensual en = Eleccion(ServicioMensual::ACS, 0);
  en.area = e.GetRecinto(0)->Suelo_habitable_m2;
  en.provincia = e.GetLocalizacion().Provincia;
  struct Caso {
    ServicioMensual s;
    int tipo;
    int anual;  // the year per m2 in the record
  };
  const Caso casos[] = {{ServicioMensual::Calefaccion, 4, M::EmisionesCalefaccion},
                        {ServicioMensual::Refrigeracion, 4, M::EmisionesRefrigeracion},
                        {ServicioMensual::ACS, 4, M::EmisionesACS},
                        {ServicioMensual::Calefaccion, 2, M::EPNoRCalefaccion},
                        {ServicioMensual::ACS, 2, M::EPNoRACS}};
  for (const Caso& c : casos) {
    en.servicio = c.s;
    en.tipo = c.tipo;
    const ModeloMensual mo = LlenaMensual(b, en);
    const float anual = b.Mes(c.anual)[0];
    EXPECT_NEAR(Num(Fila(mo.principal, "TOTAL")[14]), anual, 0.006f + 0.01f * std::fabs(anual))
        << static_cast<int>(c.s) << " " << c.tipo;
  }
  // Final energy: what the building buys, as its certificate files it.
  en.servicio = ServicioMensual::ACS;
  en.tipo = 0;
  EXPECT_NEAR(Num(Fila(LlenaMensual(b, en).principal, "TOTAL")[14]),
              engine::contabilidad::EnergiaFinalDe(b, en.area, false).acs, 0.011f);
}

// The energy of the substitute system is counted in a carrier's row: the page names the
// system, its carrier and efficiency, and the demand it covers, for the service shown.
TEST(MensualPorServicio, ElSistemaDeSustitucionSeNombraDondeCuentaSuEnergia) {
  BaseCalculo b;
  b.RendimientoDefectoCalefaccion = 0.92f;
  b.CombustibleDefectoCalefaccion = "GasNatural";
  b.RendimientoDefectoRefrigeracion = 1.75f;
  b.CombustibleDefectoRefrigeracion = "Electricidad";
  for (std::size_t m = 1; m <= 12; ++m) {
    b.Mes(M::DemandaCalefaccion)[m] = 2.0f;  // kWh/m2: 1200 kWh a year on 50 m2
    b.Mes(M::DefectoCalefaccion)[m] = m == 1 ? 25.0f : 0.0f;
  }
  const ModeloMensual cal = LlenaMensual(b, Eleccion(ServicioMensual::Calefaccion, 0));
  for (const char* dice : {"La calefacción que los equipos del edificio no cubren (23,0 kWh, el 1,9 % de su demanda)",
                           "sistema de sustitución, de Gas natural con rendimiento 0,92", "25,0 kWh de energía final",
                           "fila Gas natural."})
    EXPECT_NE(cal.notaSustitucion.find(dice), std::string::npos) << cal.notaSustitucion;
  EXPECT_EQ(LlenaMensual(b, Eleccion(ServicioMensual::Total, 4)).notaSustitucion, cal.notaSustitucion);
  // Nothing where the system gave nothing.
  EXPECT_EQ(LlenaMensual(b, Eleccion(ServicioMensual::ACS, 0)).notaSustitucion, "");
  EXPECT_EQ(LlenaMensual(b, Eleccion(ServicioMensual::Refrigeracion, 0)).notaSustitucion, "");
  b.Mes(M::DefectoRefrigeracion)[7] = 10.0f;
  const std::string ref = LlenaMensual(b, Eleccion(ServicioMensual::Refrigeracion, 0)).notaSustitucion;
  EXPECT_NE(ref.find("La refrigeración que los equipos del edificio no cubren (17,5 kWh)"), std::string::npos) << ref;
  EXPECT_NE(ref.find("fila Electricidad de red."), std::string::npos) << ref;
  EXPECT_NE(LlenaMensual(b, Eleccion(ServicioMensual::Total, 0)).notaSustitucion.find("\nLa refrigeración"),
            std::string::npos);
}

}  // namespace

namespace {

// Every service table's TOTAL in final energy is what the building buys, as the file's figure
// of that service gives it, and the total table's is their sum: a dwelling, a block and an
// office, without panels and with panels that cover part of the services.
TEST(MensualFixture, ElTotalDeCadaServicioEsElDelFichero) {
  pruebas_demanda::ProgramaCompleto programa;
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"})
    for (const float pico : {0.0f, 5.0f}) {
      EstadoPrograma estado;
      estado.CarpetaPrograma = programa.path();
      ASSERT_TRUE(
          lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml")).abierto);
      Edificio& e = *estado.EdificioActivo();
      DatosGenerales g = e.GetDatosGenerales();
      g.PotPico_FV = pico;
      e.SetDatosGenerales(g);
      // Certified as the results page certifies it: an office's lighting is rated beside its reference.
      ASSERT_FALSE(Certifica(estado).abortado) << nombre;
      const BaseCalculo& b = e.GetCalculo()->GetBaseCalculo();
      ASSERT_TRUE(b.CalculoCompleto) << nombre;
      const bool terciario = g.EsTerciario();
      EntradaMensual en = Eleccion(ServicioMensual::Total, 0);
      en.area = e.GetRecinto(0)->Suelo_habitable_m2;
      en.provincia = e.GetLocalizacion().Provincia;
      en.terciario = terciario;
      const engine::contabilidad::PorServicio fichero = engine::contabilidad::EnergiaFinalDe(b, en.area, terciario);
      const engine::contabilidad::PorServicio fv = engine::contabilidad::FotovoltaicaPorServicio(b, terciario);
      EXPECT_EQ(fv.global > 0.0f, pico > 0.0f) << nombre;
      struct Caso {
        ServicioMensual servicio;
        float figura;
      };
      std::vector<Caso> casos = {{ServicioMensual::ACS, fichero.acs},
                                 {ServicioMensual::Calefaccion, fichero.calefaccion},
                                 {ServicioMensual::Refrigeracion, fichero.refrigeracion},
                                 {ServicioMensual::Total, fichero.global}};
      if (terciario) casos.push_back({ServicioMensual::Iluminacion, fichero.iluminacion});
      for (const Caso& c : casos) {
        en.servicio = c.servicio;
        const ModeloMensual mo = LlenaMensual(b, en);
        const std::string ctx = std::string(nombre) + " " + std::to_string(pico) + " kWp, servicio " +
                                std::to_string(static_cast<int>(c.servicio)) + " " + mo.principal.filas[0][0];
        EXPECT_NEAR(Num(Fila(mo.principal, "TOTAL")[14]), c.figura, 0.011f + 0.002f * std::fabs(c.figura)) << ctx;
        // The panels' row lies beneath the TOTAL, never in it.
        const std::vector<std::string> t = Titulos(mo.principal);
        const auto total = std::find(t.begin(), t.end(), "TOTAL");
        const auto paneles = std::find(t.begin(), t.end(), "Fotovoltaica");
        ASSERT_NE(total, t.end()) << ctx;
        if (paneles != t.end()) EXPECT_GT(paneles - t.begin(), total - t.begin()) << ctx;
      }
    }
}

// Where the panels cover the electricity a substitute system takes, its note says the grid row
// holds the figure before the panels' share is taken off, and which row holds that share.
TEST(MensualPorServicio, LaNotaDeLaSustitucionNombraLaFilaDeLosPaneles) {
  BaseCalculo b;
  b.RendimientoDefectoRefrigeracion = 2.0f;
  b.CombustibleDefectoRefrigeracion = "Electricidad";
  b.Mes(M::DefectoRefrigeracion)[7] = 10.0f;
  b.Mes(M::FVCompensaRefrigeracion)[7] = 10.0f;
  const ModeloMensual ref = LlenaMensual(b, Eleccion(ServicioMensual::Refrigeracion, 0));
  EXPECT_EQ(Fila(ref.principal, "Electricidad de red")[7], "0,0");
  EXPECT_NE(ref.notaSustitucion.find("contados en la fila Electricidad de red antes de descontar los 10,0 kWh del "
                                     "servicio que cubren los paneles (fila Fotovoltaica)."),
            std::string::npos)
      << ref.notaSustitucion;
  EXPECT_EQ(Fila(ref.principal, "Fotovoltaica")[7], "10,0");
}

}  // namespace
