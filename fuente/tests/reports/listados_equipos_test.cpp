// Heating, cooling and hot-water generator listings.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Servicios.h"
#include "reports/ListadosEquipos.h"

namespace {

using listados::ServicioEquipos;
using listados::Variante;
using pruebas_listados::Globales;
using pruebas_listados::Par;
using pruebas_listados::Servicio;
using Fila = std::array<std::string, 6>;
namespace T = TotalInstalacion;

// Fills buildings by hand, has listados::FilasEquipos list the generators of one use for one
// report, and compares rows and total as text. Servicio adds a service and hands back its
// installation, which must be filled before the listing is made. Globales and Par supply the
// energies behind a seasonal efficiency. Textos flattens a row to six strings, and the last three
// change with the report: seasonal per cent, carrier and origin in the certificate; nominal ratio,
// seasonal ratio and carrier in the compliance report.
Fila Textos(const EQUIPO_GENERADOR& f) { return {f.Servicio, f.Generador, f.Potencia, f.Dato4, f.Dato5, f.Dato6}; }

// The rows of the building's services, without the substitute system.
std::vector<Fila> FilasServicios(const listados::ListadoEquipos& l) {
  // A service's row carries an index from 0 in sistema and the substitute's a negative one. The
  // certificate adds a substitute row for heating and cooling, so cases that only describe
  // services compare through this filter.
  std::vector<Fila> r;
  for (const listados::FilaEquipo& f : l.filas)
    if (f.sistema >= 0) r.push_back(Textos(f.fila));
  return r;
}

// One configuration of a single service and what one listing shows of it.
struct Caso {
  const char* nombre;
  const char* tipo;
  const char* seleccion;
  // Number of identical units. It shows as "(3x)" and multiplies the power, in the row and in the
  // total, but not the efficiency.
  int equipos;
  // Runs after Servicio has set kind, selection and count, so it writes only the figures its case
  // depends on.
  std::function<void(Instalaciones&)> prepara;
  ServicioEquipos listado;
  Variante variante;
  // Rows of services only, in the order of Textos. A selection of two generators gives two rows
  // for the one service.
  std::vector<Fila> filas;
  // Text of the listing's total. With no power to add it reads "-" for heating and cooling but "0"
  // for hot water. A radiator of 0,05 kW shows in its row and still leaves "-" here, while 0,11 is
  // printed.
  const char* total;
};

// Origin text that closes the certificate's service rows; the substitute's row says "Por defecto"
// in its place.
const char* kUsuario = "Definido por usuario";

TEST(ListadosEquipos, FilasDeCadaConfiguracion) {
  const Caso casos[] = {
      {"caldera",
       "Calefaccion",
       "1 Caldera",
       3,
       [](Instalaciones& i) {
         // 3 units of 24 kW give 72. No energies are booked, so the seasonal column stays "-"
         // beside the nominal 0,9.
         i.QcalorCaldera1 = 24, i.RendCalor1 = 0.9f, i.TipoGenerador1 = "Condensacion", i.CombCalor1 = "GasNatural";
       },
       ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       {{"Calefacción", "(3x) Caldera", "72", "0,9", "-", "Gas natural"}},
       "72"},
      {"caldera de biomasa",
       "Calefaccion",
       "1 Caldera",
       1,
       [](Instalaciones& i) {
         // CombCalor1 says natural gas on purpose: for a generator of type "Biomasa" the carrier
         // shown comes from CombCalorBio1.
         i.QcalorCaldera1 = 20, i.RendCalor1 = 0.85f, i.TipoGenerador1 = "Biomasa", i.CombCalor1 = "GasNatural";
         i.CombCalorBio1 = "Biomasa_Pellet";
         // The seasonal efficiency is the second figure over the first: 850 / 1000 is 85 %.
         Globales(i, 1000, 850);
       },
       ServicioEquipos::Calefaccion,
       Variante::Certificado,
       {{"Calefacción", "(1x) Caldera", "20", "85", "Biomasa (pellets)", kUsuario}},
       "20"},
      {"bomba de calor con caldera",
       "ACS+Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       1,
       [](Instalaciones& i) {
         // The heat pump reads the fields ending in 1 and the boiler those ending in 2. Each has
         // its own row, and the total adds both: 10 + 24 = 34.
         i.QcalorBC1 = 10, i.WeCalor1 = 4, i.QcalorCaldera2 = 24, i.RendCalor2 = 0.92f, i.CombCalor2 = "Gasoleo_C";
         Globales(i, 1000, 3000);
         // The second generator has its own pair of energies: 180 / 200 gives 90 %, not the rated
         // 92. The heat pump's 300 % comes from the line above.
         Par(i, T::CalGen2, 200, 180);
       },
       ServicioEquipos::Calefaccion,
       Variante::Certificado,
       {{"ACS+Calefacción", "(1x) BC aire-agua", "10", "300", "Electricidad", kUsuario},
        {"ACS+Calefacción", "(1x) Caldera", "24", "90", "Gasóleo C", kUsuario}},
       "34"},
      {"bomba de calor con caldera, HE",
       "Calefaccion",
       "1 BC aire-agua + 1 Caldera",
       2,
       [](Instalaciones& i) { i.QcalorBC1 = 10, i.WeCalor1 = 4, i.QcalorCaldera2 = 24, i.RendCalor2 = 0.92f; },
       ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       {{"Calefacción", "(2x) BC aire-agua", "20", "2,5", "-", "Electricidad"},
        {"Calefacción", "(2x) Caldera", "48", "0,92", "", ""}},
       "68"},
      // A generator given by its seasonal efficiency runs at it: both columns, as the registry file.
      {"rendimiento estacional",
       "Calefaccion",
       "Rend. estacional (agua)",
       1,
       [](Instalaciones& i) { i.RendCalorEst = 0.92f, i.CombEst = "GLP"; },
       ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       {{"Calefacción", "(1x) Rend. estacional (agua)", "", "0,92", "0,92", "GLP"}},
       "-"},
      {"radiadores de 0,11 kW",
       "Calefaccion",
       "Radiadores eléctricos",
       1,
       [](Instalaciones& i) { i.RadiadorElectrico = 0.11f; },
       ServicioEquipos::Calefaccion,
       Variante::Certificado,
       {{"Calefacción", "(1x) Radiadores eléctricos", "0,11", "", "Electricidad", kUsuario}},
       "0,11"},
      {"radiadores de 0,05 kW",
       "Calefaccion",
       "Radiadores eléctricos",
       1,
       [](Instalaciones& i) { i.RadiadorElectrico = 0.05f; },
       ServicioEquipos::Calefaccion,
       Variante::Certificado,
       {{"Calefacción", "(1x) Radiadores eléctricos", "0,05", "", "Electricidad", kUsuario}},
       "-"},
      // No electric input given: the heat pump has no efficiency to show.
      {"bomba de calor sin potencia electrica",
       "Calefaccion",
       "1 BC aire-agua",
       1,
       [](Instalaciones& i) { i.QcalorBC1 = 8; },
       ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       {{"Calefacción", "(1x) BC aire-agua", "8", "-", "-", "Electricidad"}},
       "8"},
      // A configuration the kind does not take shows nothing of another generator.
      {"configuracion desconocida",
       "Calefaccion",
       "Equipo Split",
       1,
       [](Instalaciones& i) { i.QcalorBC1 = 8, i.WeCalor1 = 2; },
       ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       {{"Calefacción", "-", "", "-", "-", "-"}},
       "-"},
      // The certificate's "Rendimiento estacional" is the run's (280 %), as the compliance
      // report and the certificate file give it, never the rated EER (318 %).
      {"split en frio",
       "Calefaccion+Refrigeracion",
       "Equipo Split",
       2,
       [](Instalaciones& i) {
         // Rated EER 3,5 / 1,1 = 3,18. It must not reach the certificate, whose 280 comes from the
         // energies of the next line.
         i.QFrioTot1 = 3.5f, i.WeFrio1 = 1.1f;
         Globales(i, 100, 280);
       },
       ServicioEquipos::Refrigeracion,
       Variante::Certificado,
       {{"Calefacción+Refrigeración", "(2x) Equipo Split", "7", "280", "Electricidad", kUsuario}},
       "7"},
      {"split en frio sin calcular",
       "Refrigeracion",
       "Equipo Split",
       1,
       [](Instalaciones& i) { i.QFrioTot1 = 3.5f, i.WeFrio1 = 1.1f; },
       ServicioEquipos::Refrigeracion,
       Variante::Certificado,
       {{"Refrigeración", "(1x) Equipo Split", "3,5", "", "Electricidad", kUsuario}},
       "3,5"},
      {"split en frio, HE",
       "Refrigeracion",
       "Equipo Split",
       2,
       [](Instalaciones& i) {
         // The compliance report shows both efficiencies: 3,5 / 1,1 = 3,1818 is cut to four
         // digits, "3,182", and 280 / 100 gives "2,8". Two units of 3,5 kW make the 7.
         i.QFrioTot1 = 3.5f, i.WeFrio1 = 1.1f;
         Globales(i, 100, 280);
       },
       ServicioEquipos::Refrigeracion,
       Variante::Cumplimiento,
       {{"Refrigeración", "(2x) Equipo Split", "7", "3,182", "2,8", "Electricidad"}},
       "7"},
      {"rendimiento estacional en frio",
       "Refrigeracion",
       "Rend. estacional (refrigerante)",
       1,
       [](Instalaciones& i) { i.RendFrioEst = 2.5f, i.CombEst = "Electricidad"; },
       ServicioEquipos::Refrigeracion,
       Variante::Certificado,
       {{"Refrigeración", "(1x) Rend. estacional (refrigerante)", "", "250", "Electricidad", kUsuario}},
       "-"},
      {"termo",
       "ACS",
       "1 Termo electrico",
       1,
       [](Instalaciones& i) { i.QApoyoEquipo = 2; },
       ServicioEquipos::ACS,
       Variante::Cumplimiento,
       {{"ACS", "(1x) Termo eléctrico", "2", "1", "-", "Electricidad"}},
       "2"},
      {"bomba de calor dedicada",
       "ACS",
       "1 BC aire-agua dedicada",
       1,
       [](Instalaciones& i) { i.SCOP = 2.8f; },
       ServicioEquipos::ACS,
       Variante::Cumplimiento,
       {{"ACS", "(1x) BC aire-agua dedicada", "", "2,8", "2,8", "Electricidad"}},
       "0"},
      {"caldera de biomasa con deposito",
       "ACS",
       "1 Caldera",
       1,
       [](Instalaciones& i) {
         // For a hot-water boiler the distribution decides whether the generator is shown. This
         // one lists the 18 kW; with plain "Depósito", in the next case, the same 18 kW gives a
         // dash, no power and a total of "0".
         i.Distribucion = "Intercamb+Depósito", i.QcalorCaldera1 = 18, i.RendCalor1 = 0.8f;
         i.TipoGenerador1 = "Biomasa", i.CombCalorBio1 = "Biomasa_Otros";
         Globales(i, 1000, 750);
       },
       ServicioEquipos::ACS,
       Variante::Cumplimiento,
       {{"ACS", "(1x) Caldera", "18", "0,8", "0,75", "Biomasa (otros)"}},
       "18"},
      {"caldera sin deposito admitido",
       "ACS",
       "1 Caldera",
       1,
       [](Instalaciones& i) { i.Distribucion = "Depósito", i.QcalorCaldera1 = 18; },
       ServicioEquipos::ACS,
       Variante::Certificado,
       {{"ACS", "-", "", "", "-", kUsuario}},
       "0"},
      {"bomba de calor con caldera en ACS",
       "ACS",
       "1 BC aire-agua + 1 Caldera",
       1,
       [](Instalaciones& i) {
         i.Distribucion = "Interacumu+lado_generador", i.QcalorBC1 = 6, i.WeCalor1 = 2, i.QcalorCaldera2 = 20;
         i.RendCalor2 = 0.9f, i.CombCalor2 = "GasNatural";
         // The pair belongs to the heat pump, which shows 250 / 100 = 2,5. The boiler has none of
         // its own and shows "-".
         Globales(i, 100, 250);
       },
       ServicioEquipos::ACS,
       Variante::Cumplimiento,
       {{"ACS", "(1x) BC aire-agua", "6", "3", "2,5", "Electricidad"},
        {"ACS", "(1x) Caldera", "20", "0,9", "-", "Gas natural"}},
       "26"},
      // The solar-side tank: one generator, its power counted once.
      {"deposito del lado solar",
       "ACS",
       "1 BC aire-agua",
       1,
       [](Instalaciones& i) {
         // The two boiler powers, 24 and 5, are set although the selection names only a heat pump.
         // They must give no row and stay out of the total, which remains 10.
         i.Distribucion = "Interacumu+lado_solar", i.QcalorBC1 = 10, i.WeCalor1 = 4, i.QcalorCaldera1 = 24;
         i.QcalorCaldera2 = 5;
       },
       ServicioEquipos::ACS,
       Variante::Cumplimiento,
       {{"ACS", "(1x) BC aire-agua", "10", "2,5", "-", "Electricidad"}},
       "10"},
  };
  for (const Caso& c : casos) {
    // A new building for each case, so that no service of an earlier one adds a row or power.
    Edificio e;
    Instalaciones& i = Servicio(e, c.tipo, c.seleccion, c.equipos);
    // Writes through the reference into the building, so it has to come before the listing reads
    // it.
    c.prepara(i);
    const listados::ListadoEquipos l = listados::FilasEquipos(e, c.listado, c.variante, ',');
    // Compares whole vectors: an extra, missing or reordered row fails as well as a wrong text.
    EXPECT_EQ(FilasServicios(l), c.filas) << c.nombre;
    EXPECT_EQ(l.total.Valor, c.total) << c.nombre;
  }
}

// The substitute systems are printed with the efficiency and carrier the run used for them
// (a cooling default of 2,5 is run at 0,7 of it); without a run there is none to print.
TEST(ListadosEquipos, SistemaSustitucionYVariableDelTotal) {
  struct Caso {
    ServicioEquipos listado;
    Variante variante;
    // Value for Equipos_Defecto. The certificate lists the heating or cooling substitute with "NO"
    // as well as "SI"; the compliance report shows it with "SI" and leaves it out with "NO". Hot
    // water has no such row in either.
    const char* defecto;
    bool calculado;
    std::vector<Fila> filas;
    // Name under which the total is handed to the report. Heating and cooling use a different one
    // in each report, hot water the same in both.
    const char* variable;
    const char* total;
  };
  // The certificate prints per cent and the compliance report a ratio: 0,92 reads "92" or "0,92",
  // and 2,5 x 0,7 = 1,75 reads "175" or "1,75". The compliance row repeats the figure as nominal
  // and seasonal.
  const Caso casos[] = {
      {ServicioEquipos::Calefaccion,
       Variante::Certificado,
       "NO",
       true,
       {{"Sistema sustitución", "Rend. constante", "-", "92", "Gas natural", "Por defecto"}},
       "TOTALPOTCAL",
       "-"},
      {ServicioEquipos::Calefaccion, Variante::Cumplimiento, "NO", true, {}, "POTNOMCALEF", "-"},
      {ServicioEquipos::Calefaccion,
       Variante::Cumplimiento,
       "SI",
       true,
       {{"Sistema sustitución", "Rend. constante", "-", "0,92", "0,92", "Gas natural"}},
       "POTNOMCALEF",
       "-"},
      {ServicioEquipos::Refrigeracion,
       Variante::Certificado,
       "NO",
       true,
       {{"Sistema sustitución", "Rend. constante", "-", "175", "Electricidad", "Por defecto"}},
       "TOTALPOTREF",
       "-"},
      {ServicioEquipos::Refrigeracion,
       Variante::Cumplimiento,
       "SI",
       true,
       {{"Sistema sustitución", "Rend. constante", "-", "1,75", "1,75", "Electricidad"}},
       "POTNOMREF",
       "-"},
      {ServicioEquipos::Refrigeracion,
       Variante::Certificado,
       "SI",
       false,
       {{"Sistema sustitución", "Rend. constante", "-", "-", "-", "Por defecto"}},
       "TOTALPOTREF",
       "-"},
      {ServicioEquipos::ACS, Variante::Certificado, "SI", true, {}, "TOTALPOTACS", "0"},
      {ServicioEquipos::ACS, Variante::Cumplimiento, "SI", true, {}, "TOTALPOTACS", "0"},
  };
  for (const Caso& c : casos) {
    // Services of the other listings add nothing.
    Edificio e;
    // dg is a copy, so the change only reaches the building through SetDatosGenerales.
    DatosGenerales dg = e.GetDatosGenerales();
    dg.Equipos_Defecto = c.defecto;
    e.SetDatosGenerales(dg);
    if (c.calculado) {
      // Stands in for a finished run: the results object is attached first and then given just the
      // efficiency and carrier of each substitute. Cases without it must print dashes for both.
      e.SetCalculo(new CalculoBase);
      BaseCalculo& bc = e.GetCalculoBase()->GetBaseCalculo();
      bc.RendimientoDefectoCalefaccion = 0.92f;
      bc.CombustibleDefectoCalefaccion = "GasNatural";
      // Stored with the 0,7 already applied. The listing prints it as it is and must not reduce it
      // again.
      bc.RendimientoDefectoRefrigeracion = 2.5f * 0.7f;
      bc.CombustibleDefectoRefrigeracion = "Electricidad";
    }
    // Adds a service of another use with real power, 20 here or 5 below. If the listing took it
    // in, there would be an extra row and the total would no longer be "-" or "0".
    if (c.listado == ServicioEquipos::Refrigeracion) Servicio(e, "ACS+Calefaccion", "1 Caldera").QcalorCaldera1 = 20;
    if (c.listado != ServicioEquipos::Refrigeracion) Servicio(e, "Refrigeracion", "Equipo Split").QFrioTot1 = 5;
    const listados::ListadoEquipos l = listados::FilasEquipos(e, c.listado, c.variante, ',');
    std::vector<Fila> filas;
    // Takes all the rows instead of calling FilasServicios, which would drop the substitute's row
    // that this test is about.
    for (const listados::FilaEquipo& f : l.filas) filas.push_back(Textos(f.fila));
    EXPECT_EQ(filas, c.filas) << c.variable;
    EXPECT_EQ(l.total.Nombre, c.variable);
    EXPECT_EQ(l.total.Valor, c.total) << c.variable;
  }
}

// The radiators' service gets a second installation, a 30 kW boiler, which must appear neither as
// a row nor in the total.
TEST(ListadosEquipos, SoloLaPrimeraInstalacionDeCadaServicio) {
  Edificio e;
  Servicio(e, "Calefaccion", "Radiadores eléctricos").RadiadorElectrico = 1.5f;
  Instalaciones otra = Instalaciones::CreaDefecto("Calefaccion");
  otra.Seleccion = "1 Caldera";
  otra.QcalorCaldera1 = 30;
  // Index 0 is the service created by the first Servicio call, so the boiler goes behind the
  // radiators there and does not form a service of its own.
  e.GetSistemaResidencial(0)->AnadeInstalacion(otra);
  Servicio(e, "Calefaccion", "1 Caldera", 2).QcalorCaldera1 = 10;
  const listados::ListadoEquipos l =
      listados::FilasEquipos(e, ServicioEquipos::Calefaccion, Variante::Certificado, '.');
  // Stops the test here if a row is missing, since the next lines index the list. They use l.filas
  // unfiltered, which also requires the services' rows to come first.
  ASSERT_EQ(FilasServicios(l).size(), 2u);
  EXPECT_EQ(l.filas[0].fila.Generador, "(1x) Radiadores eléctricos");
  EXPECT_EQ(l.filas[1].fila.Generador, "(2x) Caldera");
  // 1,5 + 2 x 10 = 21,5; with the second installation it would be 51,5.
  EXPECT_EQ(l.total.Valor, "21.5");
}

// The service of the three uses is a generator of each listing.
TEST(ListadosEquipos, ElServicioDeLosTresUsosEstaEnLasTresListas) {
  Edificio e;
  Instalaciones& i = Servicio(e, "ACS+Calefaccion+Refrigeracion", "1 BC aire-agua", 2);
  // Heating gives 2 x 9 = 18 kW at 9 / 3 = 3, and cooling 2 x 8 = 16 kW at 8 / 4 = 2. The figures
  // differ so that a listing reading the other use's fields is noticed.
  i.QcalorBC1 = 9, i.WeCalor1 = 3, i.QFrioTot1 = 8, i.WeFrio1 = 4;
  const std::vector<Fila> cal =
      FilasServicios(listados::FilasEquipos(e, ServicioEquipos::Calefaccion, Variante::Cumplimiento, '.'));
  const std::vector<Fila> ref =
      FilasServicios(listados::FilasEquipos(e, ServicioEquipos::Refrigeracion, Variante::Cumplimiento, '.'));
  const std::vector<Fila> acs =
      FilasServicios(listados::FilasEquipos(e, ServicioEquipos::ACS, Variante::Cumplimiento, '.'));
  const std::string t = "ACS+Calefaccion+Refrigeracion";
  const std::string visto = "ACS+Calefacción+Refrigeración";  // as the listing shows the kind
  EXPECT_EQ(cal, (std::vector<Fila>{{visto, "(2x) BC aire-agua", "18", "3", "-", "Electricidad"}}));
  EXPECT_EQ(ref, (std::vector<Fila>{{visto, "(2x) BC aire-agua", "16", "2", "-", "Electricidad"}}));
  // Hot water is listed with the heating power and input, so the whole row is the same.
  EXPECT_EQ(acs, cal);

  Edificio k;
  Instalaciones& j = Servicio(k, t, "Rend. estacional conocido");
  // With this selection each use has an efficiency of its own, hot water included; it does not
  // borrow the heating one as the heat pump above does.
  j.RendCalorEst = 0.9f, j.RendFrioEst = 2.5f, j.RendACSEst = 0.8f, j.CombEst = "GasNatural";
  // Column 3 is the nominal efficiency in the compliance report. at(0) throws if the listing has
  // no row, so the test fails instead of reading past the end.
  const auto nominal = [&](ServicioEquipos s) {
    return FilasServicios(listados::FilasEquipos(k, s, Variante::Cumplimiento, '.')).at(0)[3];
  };
  EXPECT_EQ(nominal(ServicioEquipos::Calefaccion), "0.9");
  EXPECT_EQ(nominal(ServicioEquipos::Refrigeracion), "2.5");
  EXPECT_EQ(nominal(ServicioEquipos::ACS), "0.8");
}

// A heat pump of hot water and heating is one generator: its efficiencies read alike in the
// heating and the hot-water listing, in the certificate (per cent) and the compliance report
// (ratio), with the same four digits.
TEST(ListadosEquipos, UnGeneradorDeDosServiciosSeLeeIgualEnAmbasListas) {
  Edificio e;
  Instalaciones& i = Servicio(e, "ACS+Calefaccion", "1 BC aire-agua");
  // The quotient is 2,44349, just under the half, which is why four digits give "2,443" and not
  // "2,444".
  i.QcalorBC1 = 12, i.WeCalor1 = 4.911f;  // nominal 2,4435
  Globales(i, 1000, 2207.8f);             // seasonal 2,2078
  struct Caso {
    Variante variante;
    std::string nominal, estacional;
    // Position of the seasonal efficiency in Fila: 3 in the certificate, which has no nominal
    // column, and 4 in the compliance report, where the nominal one takes 3.
    int columnaEstacional;
  };
  for (const Caso& c :
       {Caso{Variante::Certificado, "", "220,8", 3}, Caso{Variante::Cumplimiento, "2,443", "2,208", 4}}) {
    const std::vector<Fila> cal =
        FilasServicios(listados::FilasEquipos(e, ServicioEquipos::Calefaccion, c.variante, ','));
    const std::vector<Fila> acs = FilasServicios(listados::FilasEquipos(e, ServicioEquipos::ACS, c.variante, ','));
    ASSERT_EQ(cal.size(), 1u);
    // The whole row has to match, power and carrier included, not just the efficiencies.
    EXPECT_EQ(acs, cal);
    EXPECT_EQ(cal[0][static_cast<std::size_t>(c.columnaEstacional)], c.estacional);
    // In the certificate column 3 holds the seasonal figure already compared, so the nominal is
    // checked only here.
    if (c.variante == Variante::Cumplimiento) {
      EXPECT_EQ(cal[0][3], c.nominal);
    }
  }
}

}  // namespace
