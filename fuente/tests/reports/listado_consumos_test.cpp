// Consumption listing: rows by generator, carrier and service, the solar row,
// the substitute systems, a tertiary building's lighting and the ventilation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Servicios.h"
#include "reports/ListadoConsumos.h"

namespace {

using pruebas_listados::Par;
using pruebas_listados::Servicio;
using Fila = std::array<std::string, 4>;
namespace T = TotalInstalacion;

// Reduces the listing to the four texts the tests compare, in listing order, so the position of a
// row counts as much as its content. Without a second argument the listing works on a
// default-built BaseCalculo. The '.' is the decimal mark, as in the expected 1.2346E05.
std::vector<Fila> Filas(const Edificio& e, const BaseCalculo& b = {}) {
  std::vector<Fila> r;
  for (const CONSUMO& c : listados::FilasConsumos(e, b, '.'))
    r.push_back({c.Sistema, c.Vector, c.Servicio, c.Cantidad});
  return r;
}

// One installation and the rows it must give. tipo, seleccion and equipos go to Servicio, and
// equipos comes back as the (3x) prefix of the system name. prepara then sets fuels and energies
// on the service. filas is the complete expected list, so an extra row fails just as a missing one
// does.
struct Caso {
  const char* nombre;
  const char* tipo;
  const char* seleccion;
  int equipos;
  std::function<void(Instalaciones&)> prepara;
  std::vector<Fila> filas;
};

TEST(ListadoConsumos, FilasDeCadaServicio) {
  const Caso casos[] = {
      {"bomba de calor y caldera de biomasa",
       "ACS+Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       3,
       [](Instalaciones& i) {
         // The type Biomasa decides the carrier: the boiler's rows must read BIOMASA although
         // CombCalor2 holds GasNatural.
         i.TipoGenerador2 = "Biomasa", i.CombCalor2 = "GasNatural", i.CombCalorBio2 = "Biomasa_Otros";
         // The first figure of Par is the consumption listed for the generator. For the heat pump
         // the second exceeds it by the ambient share: 3000 - 1000 = 2000 for heating and 1000 -
         // 400 = 600 for hot water. AmbienteAnual holds the same amounts, hot water first and
         // heating second.
         Par(i, T::CalGen1, 1000, 3000);
         Par(i, T::ACSGen1, 400, 1000);
         Par(i, T::CalGen2, 500, 450);
         // 12.6 is listed as 13, so amounts of this size are rounded to whole numbers, not cut.
         Par(i, T::ACSGen2, 12.6f, 11);
         i.AmbienteAnual = {600, 2000, 0};  // as the run booked it
       },
       {{"(3x) BC aire-agua", "ELECTRICIDAD", "CAL", "1000"},
        {"(3x) BC aire-agua", "ELECTRICIDAD", "ACS", "400"},
        {"(3x) BC aire-agua", "MEDIOAMBIENTE", "CAL", "2000"},
        {"(3x) BC aire-agua", "MEDIOAMBIENTE", "ACS", "600"},
        {"(3x) Caldera", "BIOMASA", "CAL", "500"},
        {"(3x) Caldera", "BIOMASA", "ACS", "13"}}},
      {"caldera de biomasa",
       "Calefaccion",
       "1 Caldera",
       1,
       [](Instalaciones& i) {
         i.TipoGenerador1 = "Biomasa", i.CombCalor1 = "Gasoleo_C", i.CombCalorBio1 = "Biomasa_Pellet";
         // An amount this large switches to exponent form: 123456 becomes 1.2346E05, with five
         // significant digits, a two-digit exponent and no plus sign.
         Par(i, T::CalGen1, 123456, 0);
       },
       {{"(1x) Caldera", "BIOMASA", "CAL", "1.2346E05"}}},
      {"caldera de gasoleo",
       "Calefaccion",
       "1 Caldera",
       1,
       [](Instalaciones& i) { i.TipoGenerador1 = "Condensacion", i.CombCalor1 = "Gasoleo_C"; },
       {{"(1x) Caldera", "GASOLEO_C", "CAL", "0"}}},
      {"rendimiento estacional de gas",
       "Calefaccion",
       "Rend. estacional",
       1,
       [](Instalaciones& i) { i.CombEst = "GasNatural"; },
       {{"(1x) Rend. estacional", "GASNATURAL", "CAL", "0"}}},
      {"rendimiento estacional electrico",
       "Calefaccion",
       "Rend. estacional (refrigerante)",
       1,
       [](Instalaciones& i) {
         // Electricity brings a MEDIOAMBIENTE row that the gas case above does not have, and the
         // row stays even when its amount is 0. The heating-only listing also drops the
         // "(refrigerante)" suffix, while the heating and cooling cases below keep "(agua)".
         i.CombEst = "Electricidad";
         Par(i, T::CalGen1, 100, 85);
       },
       {{"(1x) Rend. estacional", "ELECTRICIDAD", "CAL", "100"},
        {"(1x) Rend. estacional", "MEDIOAMBIENTE", "CAL", "0"}}},  // below 1, none
      {"split",
       "Calefaccion+Refrigeracion",
       "Equipo Split",
       2,
       [](Instalaciones& i) {
         Par(i, T::CalGen1, 1000, 3200);
         // Cooling gives an electricity row alone: 450 and 1500 add no ambient row, whereas
         // heating lists 3200 - 1000 = 2200.
         Par(i, T::RefGen1, 450, 1500);
         i.AmbienteAnual = {0, 2200, 0};
       },
       {{"(2x) Equipo Split", "ELECTRICIDAD", "CAL", "1000"},
        {"(2x) Equipo Split", "MEDIOAMBIENTE", "CAL", "2200"},
        {"(2x) Equipo Split", "ELECTRICIDAD", "REF", "450"}}},
      {"rendimiento estacional de gas, frio y calor",
       "Calefaccion+Refrigeracion",
       "Rend. estacional (agua)",
       1,
       [](Instalaciones& i) { i.CombEst = "GasNatural"; },
       {{"(1x) Rend. estacional (agua)", "GASNATURAL", "CAL", "0"},
        {"(1x) Rend. estacional (agua)", "GASNATURAL", "REF", "0"}}},
      {"rendimiento estacional electrico, frio y calor",
       "Calefaccion+Refrigeracion",
       "Rend. estacional (agua)",
       1,
       [](Instalaciones& i) { i.CombEst = "Electricidad"; },
       {{"(1x) Rend. estacional (agua)", "ELECTRICIDAD", "CAL", "0"},
        {"(1x) Rend. estacional (agua)", "MEDIOAMBIENTE", "CAL", "0"},
        {"(1x) Rend. estacional (agua)", "ELECTRICIDAD", "REF", "0"}}},
      {"frio sin medio ambiente",
       "Refrigeracion",
       "1 BC aire-agua",
       1,
       [](Instalaciones& i) { Par(i, T::RefGen1, 300, 900); },
       {{"(1x) BC aire-agua", "ELECTRICIDAD", "REF", "300"}}},
      {"caldera en frio y calor", "Calefaccion+Refrigeracion", "1 Caldera", 1, [](Instalaciones&) {}, {}},
      {"calentador de biomasa",
       "ACS",
       "1 Calentador",
       1,
       [](Instalaciones& i) {
         i.TipoGenerador1 = "Biomasa", i.CombCalor1 = "GasNatural", i.CombCalorBio1 = "Biomasa_Pellet";
       },
       {{"(1x) Calentador", "BIOMASA", "ACS", "0"}}},
      {"bomba de calor con caldera en ACS",
       "ACS",
       "1 BC aire-agua + 1 Caldera",
       1,
       [](Instalaciones& i) {
         // The boiler is the second generator, so its fuel comes from CombCalor2 and its 80 from
         // ACSGen2 even when hot water is the service's one use.
         i.CombCalor2 = "GLP";
         Par(i, T::ACSGen1, 200, 500);
         Par(i, T::ACSGen2, 80, 70);
         i.AmbienteAnual = {300, 0, 0};
       },
       {{"(1x) BC aire-agua", "ELECTRICIDAD", "ACS", "200"},
        {"(1x) BC aire-agua", "MEDIOAMBIENTE", "ACS", "300"},
        {"(1x) Caldera", "GLP", "ACS", "80"}}},
      {"combustible desconocido", "ACS", "1 Caldera", 1, [](Instalaciones&) {}, {{"(1x) Caldera", "", "ACS", "0"}}},
      // The service of the three uses has its heating, hot-water and cooling rows.
      {"tres usos",
       "ACS+Calefaccion+Refrigeracion",
       "1 BC aire-agua",
       1,
       [](Instalaciones& i) {
         // Rows go by carrier before use: electricity for heating and hot water, then ambient for
         // both (300 - 100 = 200, 120 - 50 = 70), and cooling last. Two rows read 70, so carrier
         // and service tell them apart.
         Par(i, T::CalGen1, 100, 300);
         Par(i, T::ACSGen1, 50, 120);
         Par(i, T::RefGen1, 70, 200);
         i.AmbienteAnual = {70, 200, 0};
       },
       {{"(1x) BC aire-agua", "ELECTRICIDAD", "CAL", "100"},
        {"(1x) BC aire-agua", "ELECTRICIDAD", "ACS", "50"},
        {"(1x) BC aire-agua", "MEDIOAMBIENTE", "CAL", "200"},
        {"(1x) BC aire-agua", "MEDIOAMBIENTE", "ACS", "70"},
        {"(1x) BC aire-agua", "ELECTRICIDAD", "REF", "70"}}},
  };
  for (const Caso& c : casos) {
    // A new building for each case, because the listing covers all the services of a building and
    // earlier ones would add their rows.
    Edificio e;
    // A reference into the building: what prepara changes through it is seen by the listing
    // without storing anything back.
    Instalaciones& i = Servicio(e, c.tipo, c.seleccion, c.equipos);
    c.prepara(i);
    EXPECT_EQ(Filas(e), c.filas) << c.nombre;
  }
}

// Gives the twelve months, slots 1 to 12, the same gain and losses. The solar amount is the yearly
// sum of gain less both losses: with 100, 3 and 2 it is 12 * (100 - 3 - 2) = 1140.
BaseCalculo ConSolar(float captada, float tuberias, float deposito) {
  BaseCalculo b;
  for (std::size_t m = 1; m <= 12; ++m) {
    b.Mes(MensualBC::EnergiaCaptada)[m] = captada;
    b.Mes(MensualBC::PerdidasTuberiasCampo)[m] = tuberias;
    b.Mes(MensualBC::PerdidasDepositoSolar)[m] = deposito;
  }
  return b;
}

void Colectores(Edificio& e, int n) {
  // dg is a copy, so the new collector count reaches the building only through SetDatosGenerales.
  DatosGenerales dg = e.GetDatosGenerales();
  dg.N_colec_term = n;
  e.SetDatosGenerales(dg);
}

TEST(ListadoConsumos, LaInstalacionSolarUnaVezPorEdificio) {
  const Fila solar = {"Inst. solar térmica", "MEDIOAMBIENTE", "ACS", "1140"};
  Edificio e;
  // The boiler gives a heating and a hot-water row and the electric heater one more, hence 3 rows
  // before there are collectors.
  Servicio(e, "ACS+Calefaccion", "1 Caldera").CombCalor1 = "GasNatural";
  Servicio(e, "ACS", "1 Termo electrico");
  EXPECT_EQ(Filas(e, ConSolar(100, 3, 2)).size(), 3u);  // no collectors, no solar row
  Colectores(e, 4);
  const std::vector<Fila> f = Filas(e, ConSolar(100, 3, 2));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[2], solar);  // after the first hot-water service
  // The second service also makes hot water but brings no second solar row. Its name is listed
  // with the accent that the selection text lacks.
  EXPECT_EQ(f[3][0], "(1x) Termo eléctrico");

  // The collector count decides whether the row exists, not the energy: one collector with no
  // gains still gives a row with 0.
  Edificio sinEnergia;
  Servicio(sinEnergia, "ACS", "1 Termo electrico");
  Colectores(sinEnergia, 1);
  EXPECT_EQ(Filas(sinEnergia).back(), (Fila{"Inst. solar térmica", "MEDIOAMBIENTE", "ACS", "0"}));
}

TEST(ListadoConsumos, SistemasDeSustitucionYVentilacionAlFinal) {
  Edificio e;
  // The shortfalls below are per square metre and are multiplied by this area: 1.25 * 120 = 150
  // for hot water and 0.5 * 120 = 60 for cooling.
  e.GetRecinto(0)->Suelo_habitable_m2 = 120;
  EXPECT_TRUE(Filas(e).empty());
  Servicio(e, "Refrigeracion", "Equipo Split");
  BaseCalculo b;
  // Slot 0 holds the year's figure, unlike the monthly slots 1 to 12 that ConSolar fills.
  b.Mes(MensualBC::DefectoRefrigeracion)[0] = 0.5f;
  b.Mes(MensualBC::DefectoACS)[0] = 1.25f;
  // With Mecanica the fan row is listed even at 0; the change to Hibrida further down removes it
  // while the amount is still 0.
  b.Mes(MensualBC::ElecVentilacion)[0] = 0;
  DatosGenerales dg = e.GetDatosGenerales();
  dg.TipoVentilacion2 = "Mecanica";
  e.SetDatosGenerales(dg);
  const std::vector<Fila> f = Filas(e, b);
  const std::vector<Fila> esperado = {{"(1x) Equipo Split", "ELECTRICIDAD", "REF", "0"},
                                      {"Sistema sustitución", "GASNATURAL", "ACS", "150"},
                                      {"Sistema sustitución", "ELECTRICIDAD", "REF", "60"},
                                      {"EQUIPO EXCLUSIVO VENTILACION", "ELECTRICIDAD", "VEN", "0"}};
  EXPECT_EQ(f, esperado);
  dg.TipoVentilacion2 = "Hibrida";
  e.SetDatosGenerales(dg);
  EXPECT_EQ(Filas(e, b).size(), 3u);

  // A tertiary building buys its lighting too: listed before the fans, in kWh of the year.
  b.Mes(MensualBC::ElecIluminacion)[0] = 6388;
  dg.Tipologia_edificio = 7;
  dg.TipoVentilacion2 = "Mecanica";
  e.SetDatosGenerales(dg);
  const std::vector<Fila> terciario = Filas(e, b);
  ASSERT_EQ(terciario.size(), 5u);
  // The 6388 is printed as booked, without the multiplication by 120 m² that the substitute
  // systems get.
  EXPECT_EQ(terciario[3], (Fila{"ILUMINACION", "ELECTRICIDAD", "ILU", "6388"}));
  EXPECT_EQ(terciario[4][2], "VEN");
  // A tertiary building's fans run whatever its ventilation type: the fans the run booked are listed.
  b.Mes(MensualBC::ElecVentilacion)[0] = 700;
  dg.TipoVentilacion2 = "Hibrida";
  e.SetDatosGenerales(dg);
  const std::vector<Fila> hibrida = Filas(e, b);
  ASSERT_EQ(hibrida.size(), 5u);
  EXPECT_EQ(hibrida[4], (Fila{"EQUIPO EXCLUSIVO VENTILACION", "ELECTRICIDAD", "VEN", "700"}));
}

}  // namespace
