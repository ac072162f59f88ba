// The hourly viewer's core: names, catalogue, value reader, periods, the chart of one
// variable and its statistics line, the numeric table, the XY and multi-variable charts,
// and a fixture's run read from memory against its written files and its monthly tables.
#include "results/Horario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/HorasCorrida.h"
#include "engine/calculo.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "model/EstadoPrograma.h"
#include "model/SistemaResidencial.h"
#include "project/LectorProyecto.h"
#include "results/NombresHorarios.h"

namespace {

using namespace resultados::horario;
namespace th = engine::tabla_horaria;

// --- a small run of our own: a building with services and hourly tables set by hand ---

class CalculoFijo : public CalculoBase {};

// Gives each test its own building and an in-memory run. A source taken from Fuente() shares the
// tables but holds a bare pointer to e, so it must not outlive the Fijo it came from.
struct Fijo {
  Edificio e;
  std::shared_ptr<engine::HorasCorrida> horas = std::make_shared<engine::HorasCorrida>();
  Fijo() { e.SetCalculo(new CalculoFijo()); }
  void Servicio(const std::string& tipo, const std::string& seleccion = "1 Caldera", int equipos = 1) {
    auto* s = new SistemaResidencial("s");
    s->SetTipo(tipo);
    Instalaciones i;
    i.Seleccion = seleccion;
    i.NEquipos = equipos;
    s->AnadeInstalacion(i);
    e.AnadeSistemaResidencial(s);
  }
  // A results attribute, written as the file spells it, with `v` at hour `h` (every hour if 0).
  void Atributo(const std::string& nombre, float v, int h = 0) {
    // A second call for the same attribute finds the existing column and overwrites the hours it
    // names, leaving the others alone. That is how a test sets 5.0 all year and then 0 at hour 2
    // only.
    engine::HorasCorrida::Columna* c = nullptr;
    const std::string escrito = engine::demanda::NombreAtributo(nombre);
    for (auto& x : horas->resultados)
      if (x.nombre == escrito) c = &x;
    if (!c) {
      // Columns hold 8761 slots so that hour h sits at index h. Slot 0 is never written by this
      // helper.
      horas->resultados.push_back({escrito, std::vector<float>(8761, 0.0f), std::vector<unsigned char>(8761, 0)});
      // Taken after the push_back, since growing the vector can move its elements.
      c = &horas->resultados.back();
    }
    for (int k = 1; k <= 8760; ++k)
      if (h == 0 || k == h) {
        c->valor[static_cast<std::size_t>(k)] = v;
        // The mark is stored apart from the value, so an hour set to 0 can be told from an hour
        // that was never set.
        c->puesto[static_cast<std::size_t>(k)] = 1;
      }
  }
  FuenteHoraria Fuente() const { return {horas, &e}; }
  float Valor(const std::string& texto, int h = 1) const { return ValorHorario(Fuente(), h, texto); }
};

// Flattens the tree from index desde on into "level text" strings, so that one comparison checks
// the order, the nesting and the wording together.
std::vector<std::string> Textos(const ArbolVariables& a, std::size_t desde) {
  std::vector<std::string> t;
  for (std::size_t k = desde; k < a.size(); ++k) t.push_back(std::to_string(a[k].nivel) + " " + a[k].texto);
  return t;
}

// Number of nodes ahead of the first installation heading in a building with no solar or
// photovoltaic group. Tests that read the services start at this index, so a change to the fixed
// part of the tree has to be followed here.
constexpr std::size_t kNodosFijos = 8 + 40;

// --- names ---

TEST(NombresHorarios, PartesDelTexto) {
  struct Caso {
    const char* texto;
    const char* atributo;
    const char* codigo;
    const char* unidad;
    const char* titulo;
    bool fija;
  };
  // The attribute is the last word before the last parenthesis, as "a (x) b C(kWh)" gives C, and
  // the code is the attribute without its leading digits only: 12TD1_ gives TD1_. With no
  // parenthesis just the title can be filled, and it needs a space: "Instalación ACS" gives ACS,
  // "Exterior" gives nothing. A variable counts as fixed by its exact text, so a mark or a
  // lower-case initial is enough to lose that.
  const Caso casos[] = {
      {"Temp.seca TSE(ºC)", "TSE", "TSE", "(ºC)", "TSE(ºC)", true},
      {"Rendimiento Calentador 1RendACS_CL()", "1RendACS_CL", "RendACS_CL", "()", "1RendACS_CL()", false},
      {"Calor aporte Caldera 10QACS_CA(kWh)", "10QACS_CA", "QACS_CA", "(kWh)", "10QACS_CA(kWh)", false},
      {"Temp.salida depósito acs 12TD1_(ºC)", "12TD1_", "TD1_", "(ºC)", "12TD1_(ºC)", false},
      {"Exterior", "", "", "", "", false},
      {"Instalación ACS", "", "", "", "ACS", false},
      {"a (x) b C(kWh)", "C", "C", "(kWh)", "C(kWh)", false},
      {"****Temp.seca TSE(ºC)", "TSE", "TSE", "(ºC)", "TSE(ºC)", false},
      {"temp.seca TSE(ºC)", "TSE", "TSE", "(ºC)", "TSE(ºC)", false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ParteNombreVariable(c.texto), c.atributo) << c.texto;
    EXPECT_EQ(CodigoVariable(c.texto), c.codigo) << c.texto;
    EXPECT_EQ(ParteUnidadVariable(c.texto), c.unidad) << c.texto;
    EXPECT_EQ(TituloColumnaVariable(c.texto), c.titulo) << c.texto;
    EXPECT_EQ(EsVariableFija(c.texto), c.fija) << c.texto;
  }
  EXPECT_EQ(VariablesFijas().size(), 54u);
}

TEST(NombresHorarios, ComponentesDelRendimiento) {
  struct Caso {
    const char* codigo;
    const char* atributo;
    const char* calor;
    const char* consumo;
  };
  // The service number comes from the attribute, so 10RendACS_CA keeps its 10. For cooling by EV
  // the heat is QTREF and not QREF, while consumption is plain CREF. A code that is not an
  // efficiency has no components and gives empty names.
  const Caso casos[] = {
      {"RendACS_CL", "1RendACS_CL", "1QACS_CL", "1CACS_CL"},
      {"RendREF_EV", "1RendREF_EV", "1QTREF_EV", "1CREF_EV"},
      {"RendCAL_RER", "1RendCAL_RER", "1QCAL_RER", "1CCAL_RER"},
      {"RendACS_CA", "10RendACS_CA", "10QACS_CA", "10CACS_CA"},
      {"QACS_CL", "1QACS_CL", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(NombreComponenteRendimiento(c.codigo, c.atributo, 'Q'), c.calor) << c.atributo;
    EXPECT_EQ(NombreComponenteRendimiento(c.codigo, c.atributo, 'C'), c.consumo) << c.atributo;
  }
}

TEST(NombresHorarios, LaMarcaVaYViene) {
  const std::string t = "Temp.seca TSE(ºC)";
  EXPECT_EQ(CambiaMarca(t), "****" + t);
  EXPECT_EQ(CambiaMarca(CambiaMarca(t)), t);
  EXPECT_FALSE(EstaMarcada(t));
  EXPECT_TRUE(EstaMarcada(CambiaMarca(t)));
  // Removing the mark drops everything up to the end of the last one, so a text with a second mark
  // inside also loses the part between them.
  EXPECT_EQ(CambiaMarca("****a****b"), "b");
}

// --- catalogue ---

TEST(CatalogoHorario, VariablesDeUnServicioACS) {
  Fijo f;
  f.Servicio("ACS", "1 Calentador");
  // One name is given in lower case on purpose: the tree must still find it and list it as
  // 1QACS_CL.
  for (const char* a : {"1qacs_cl", "1CACS_CL", "1RendACS_CL", "1WRET"}) f.Atributo(a, 1.0f);
  const ArbolVariables a = RellenaArbolVariables(f.e, f.horas.get());
  // The fixed part comes first and in this order whatever the services are.
  EXPECT_EQ(a[0], (NodoVariable{0, "Varios"}));
  EXPECT_EQ(a[1], (NodoVariable{1, "Demanda calef+refrig. DT(kWh)"}));
  const std::vector<std::string> esperado = {
      "0 Instalación ACS",
      "1 1 Calentador (1 equipos)",
      "2 Calor aporte Calentador 1QACS_CL(kWh)",
      "2 Consumo Calentador 1CACS_CL(kWh)",
      "2 Rendimiento Calentador 1RendACS_CL()",
      "2 Consumo bomba retorno 1WRET(Wh)",
  };
  EXPECT_EQ(Textos(a, kNodosFijos), esperado);
}

TEST(CatalogoHorario, BloquesPorTipoYNumeroDeServicio) {
  Fijo f;
  f.Servicio("Calefaccion", "1 Caldera", 2);    // 1
  f.Servicio("Calefaccion");                    // 2
  f.Servicio("ACS+Calefaccion+Refrigeracion");  // 3
  f.Servicio("ACS");                            // 4
  f.Servicio("Calefaccion+Refrigeracion");      // 5
  // Services 6 to 9 are fillers that push the next ACS to number 10, so that a two-digit prefix is
  // tried.
  for (int k = 6; k <= 10; ++k) f.Servicio(k == 10 ? "ACS" : "Refrigeracion");
  auto* vacio = new SistemaResidencial("v");
  vacio->SetTipo("ACS");
  f.e.AnadeSistemaResidencial(vacio);  // 11: no installation
  // The number in front of each name is the service's position in the building, from 1. Names are
  // also set for services 3 and 11, which must list none of them, so their absence below is not
  // for want of data.
  for (const char* a :
       {"1WSBZ", "1QCAL_CA", "3QACS_CL", "3QCAL_CA", "4WSBZ", "5WSBZ", "5WSBZC", "5QTREF_ES", "10QACS_CL", "11QACS_CL"})
    f.Atributo(a, 1.0f);
  const std::vector<std::string> t = Textos(RellenaArbolVariables(f.e, f.horas.get()), kNodosFijos);
  // Looks for a whole "level text" line, so a variable found at another level does not count.
  const auto tiene = [&](const std::string& x) { return std::find(t.begin(), t.end(), x) != t.end(); };
  EXPECT_TRUE(tiene("1 1 Caldera (2 equipos)"));
  EXPECT_TRUE(tiene("2 Bomba distribución 1WSBZ(Wh)"));  // block F
  EXPECT_TRUE(tiene("2 Calor aporte Caldera 1QCAL_CA(kWh)"));
  EXPECT_FALSE(tiene("2 Calor aporte Caldera 2QCAL_CA(kWh)"));       // the attribute is the first service's
  EXPECT_TRUE(tiene("2 Consumo bomba zona calefacción 4WSBZ(Wh)"));  // block C
  EXPECT_FALSE(tiene("2 Bomba distribución 5WSBZ(Wh)"));             // never F for heating and cooling
  EXPECT_TRUE(tiene("2 Bomba distribución 5WSBZC(Wh)"));
  EXPECT_TRUE(tiene("2 Frio Total Equipo Split 5QTREF_ES(kWh)"));
  EXPECT_TRUE(tiene("2 Calor aporte Calentador 10QACS_CL(kWh)"));
  // The service of every kind matches nothing; the one without installations lists a heading only.
  const auto tres = std::find(t.begin(), t.end(), "0 Instalación ACS+Calefaccion+Refrigeracion");
  // Stops here if the heading is missing, as the next lines step on from this position.
  ASSERT_NE(tres, t.end());
  // The heading is followed by its installation line and then at once by the heading of service 4,
  // so nothing was listed for service 3 although 3QACS_CL and 3QCAL_CA hold values.
  EXPECT_EQ(*(tres + 2), "0 Instalación ACS");
  EXPECT_EQ(t.back(), "0 Instalación ACS");
  EXPECT_FALSE(tiene("2 Calor aporte Calentador 11QACS_CL(kWh)"));
}

TEST(CatalogoHorario, GruposSolarYFotovoltaico) {
  namespace M = MensualBC;
  struct Caso {
    float captada[2];  // months 1 and 2; the tank and pipe losses are 1 each month
    float pico;
    bool solar, fv;
  };
  // The solar group depends on the total over the months and not on any single one. Net gains of 1
  // and -1 add up to 0 and hide it, though the first month is positive; -3 and 6 add up to 3 and
  // show it.
  const Caso casos[] = {{{0, 0}, 0, false, false}, {{1, -1}, 0, false, false}, {{-3, 6}, 2, true, true}};
  for (const Caso& c : casos) {
    Fijo f;
    f.Atributo("PDS", 1.0f);
    BaseCalculo& bc = f.e.GetCalculoBase()->GetBaseCalculo();
    for (std::size_t m = 1; m <= 2; ++m) {
      // The added 1 cancels the two losses of 0.5 set below, which leaves captada as the net gain
      // of the month.
      bc.Mes(M::EnergiaCaptada)[m] = c.captada[m - 1] + 1.0f;
      bc.Mes(M::PerdidasTuberiasCampo)[m] = 0.5f;
      bc.Mes(M::PerdidasDepositoSolar)[m] = 0.5f;
    }
    DatosGenerales dg = f.e.GetDatosGenerales();
    dg.PotPico_FV = c.pico;
    // dg is a copy, so the peak power reaches the building only through this call.
    f.e.SetDatosGenerales(dg);
    const ArbolVariables a = RellenaArbolVariables(f.e, f.horas.get());
    const auto tiene = [&](const std::string& x) {
      return std::find_if(a.begin(), a.end(), [&](const NodoVariable& n) { return n.texto == x; }) != a.end();
    };
    EXPECT_EQ(tiene("Inst.Solar térmica"), c.solar);
    EXPECT_EQ(tiene("Temp.depósito solar TDS3(ºC)"), c.solar);
    // PDS is the only attribute stored, so the pump's line stays out even in the case where the
    // solar group is shown.
    EXPECT_FALSE(tiene("Consumo bomba depósito solar BDEPS(Wh)"));
    EXPECT_EQ(tiene("Fotovoltaica"), c.fv);
    if (c.solar) {
      // The two groups together add 14 nodes to the fixed ones. The building has no services here,
      // so nothing else can change the count.
      EXPECT_EQ(a.size(), kNodosFijos + 1 + 10 + 3);
    }
  }
}

TEST(CatalogoHorario, ListasDeLasGraficas) {
  // The nodes cover both states of the mark at levels 0 and 1. In the lists below those four come
  // out with the mark flipped, while the level 2 node keeps its mark as it was.
  const ArbolVariables a = {{0, "Varios"},
                            {1, "****Demanda calef+refrig. DT(kWh)"},
                            {0, "****Instalación ACS"},
                            {1, "1 Calentador (1 equipos)"},
                            {2, "****Consumo Calentador 1CACS_CL(kWh)"}};
  const ListasVariables l = RellenaCombosVariables(a);
  const std::vector<std::string> x = {"hora",
                                      "****Varios",
                                      "Demanda calef+refrig. DT(kWh)",
                                      "Instalación ACS",
                                      "****1 Calentador (1 equipos)",
                                      "****Consumo Calentador 1CACS_CL(kWh)"};
  EXPECT_EQ(l.x, x);
  // The vertical list is the horizontal one without "hora", which can only be chosen for the X
  // axis.
  EXPECT_EQ(l.y, std::vector<std::string>(x.begin() + 1, x.end()));
  // The multiple list has the same length because "Ninguno" takes the place that "hora" has in the
  // first one.
  ASSERT_EQ(l.multiple.size(), x.size());
  EXPECT_EQ(l.multiple[0], "Ninguno");
}

// --- value reader ---

TEST(ValorHorario, FilasDelClimaLaZonaYLosSistemas) {
  Fijo f;
  auto& en = f.horas->entrada;
  // The zone and the weather are filled at hour 1 in their stored units, which differ from those
  // shown: 0.0085 is read back as 8.5 gr/kg, and the 2000 of DCALD as 2 kWh.
  en[th::WE][1] = 0.0085f;
  Recinto& z = *f.e.GetRecinto(0);
  z.DACS[1] = -2.5f;
  z.DCALD[1] = 2000.0f;
  // The two demands are added with their signs: 1.5 and -0.5 give a DT of 1.0, where adding their
  // sizes would give 2.0.
  z.DCAL[1] = 1.5f;
  z.DREF[1] = -0.5f;
  BaseCalculo& bc = f.e.GetCalculoBase()->GetBaseCalculo();
  // Only the heating default is set. CCALD is then 2.0 / 0.8 = 2.5, while CREFD has no efficiency
  // and must read 0.
  bc.RendimientoDefectoCalefaccion = 0.8f;
  DatosAguaRed agua;
  agua[1] = 8.0f;
  agua[2] = 9.0f;
  f.e.SetDatosAguaRed(agua);
  f.Atributo("1QACS_CL", 4.5f);
  f.Atributo("1CACS_CL", 5.0f);
  // Puts a zero divisor at hour 2, where the efficiency must read 0 instead of 4.5 / 0.
  f.Atributo("1CACS_CL", 0.0f, 2);
  // QREF and QTREF differ so that the result tells which one was used: 3 / 2 = 1.5 comes from
  // QTREF, whereas QREF would give 0.5.
  f.Atributo("1QREF_EV", 1.0f);
  f.Atributo("1QTREF_EV", 3.0f);
  f.Atributo("1CREF_EV", 2.0f);
  f.Atributo("1QCAL_EV", 1.0f);
  f.Atributo("1CCAL_EV", 2.0f);
  f.Atributo("1QCAL_REW", 1.0f);
  f.Atributo("1CCAL_REW", 3.0f);
  // Slightly off the quotient 1 / 3, so that reading 0.3334 back proves that this efficiency is
  // taken from its stored column and is not worked out from heat and consumption.
  f.Atributo("1RendCAL_REW", 0.3334f);
  f.Atributo("1QACS_RA", 7.0f);
  f.Atributo("1TD3_", 50.0f);
  // The second tank differs from the first, so a reader that dropped the number in front of the
  // name would return 50.
  f.Atributo("2TD3_", 55.0f);
  f.Atributo("10QCAL_CA", 6.0f);
  f.Atributo("1PDACS", 1250.0f);
  f.Atributo("1WRET", 12.5f);
  struct Caso {
    const char* texto;
    int hora;
    float valor;
  };
  // Hours 744 and 745 are the last of January and the first of February, where the mains water
  // passes from one monthly value to the next. Losses kept in Wh are shown in kWh, 1250 as 1.25,
  // but the return pump is shown in Wh and stays at 12.5.
  const Caso casos[] = {
      {"Hum.específica WE(gr/kg)", 1, 8.5f},
      {"Demanda DACS(kWh)", 1, 2.5f},
      {"Temp.agua red TWR(ºC)", 744, 8.0f},
      {"Temp.agua red TWR(ºC)", 745, 9.0f},
      {"Demanda calef+refrig. DT(kWh)", 1, 1.0f},
      {"Calor aportado defecto DCALD(kWh)", 1, 2.0f},
      {"Consumo defecto CCALD(kWh)", 1, 2.5f},
      {"Consumo defecto CREFD(kWh)", 1, 0.0f},  // no default efficiency: nothing to divide by
      {"Rendimiento Calentador 1RendACS_CL()", 1, 0.9f},
      {"Rendimiento Calentador 1RendACS_CL()", 2, 0.0f},
      {"EER Equipo Ventana 1RendREF_EV()", 1, 1.5f},
      {"COP Equipo Ventana 1RendCAL_EV()", 1, 0.5f},
      {"COP E.Rend.Est.Agua 1RendCAL_REW()", 1, 0.3334f},
      {"Resistencia Apoyo 1QACS_RA(kWh)", 1, 7.0f},
      {"x 1CACS_RA(kWh)", 1, 0.0f},
      {"Temp.salida depósito acs 2TD3_(ºC)", 1, 55.0f},
      {"Calor aporte Caldera 10QCAL_CA(kWh)", 1, 6.0f},
      {"Pérdidas depósito acs 1PDACS(kWh)", 1, 1.25f},
      {"Consumo bomba retorno 1WRET(Wh)", 1, 12.5f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(f.Valor(c.texto, c.hora), c.valor) << c.texto << " " << c.hora;
  // An attribute that the run does not hold reads as 0, and only Conocida() tells it from a true
  // zero.
  EXPECT_FALSE(Resuelve(f.Fuente(), "x 1CACS_RA(kWh)").Conocida());
  EXPECT_FALSE(Resuelve(f.Fuente(), "Exterior").Conocida());
  EXPECT_FALSE(Resuelve(f.Fuente(), "temp.seca TSE(ºC)").Conocida());
  // Without tables even a fixed variable stays unknown.
  EXPECT_FALSE(Resuelve(FuenteHoraria{nullptr, &f.e}, "Temp.seca TSE(ºC)").Conocida());
}

TEST(ValorHorario, CaudalDeVentilacion) {
  struct Caso {
    int uso;
    const char* ventanas;
    float nrr;
    float caudal;
  };
  // With a volume of 300 m3 a flow of 300 m3/h is one air change. NRR acts as a percentage of it:
  // 400 gives 300 * 400 / 100 = 1200, and 150 gives 450 for use 3. For use 0 with open windows 150
  // gives one change and not 1.5, and the rows of uses 1 and 2 also give one change whatever their
  // NRR.
  const Caso casos[] = {{0, "Abiertas", 150, 300},
                        {0, "Abiertas", 400, 1200},
                        {1, "Cerradas", 400, 300},
                        {2, "Abiertas", 0, 300},
                        {3, "Cerradas", 150, 450}};
  for (const Caso& c : casos) {
    Fijo f;
    DatosGenerales dg = f.e.GetDatosGenerales();
    dg.Tipologia_edificio = c.uso;
    dg.ManejoVentanas2 = c.ventanas;
    f.e.SetDatosGenerales(dg);
    f.e.GetRecinto(0)->Volumen_total_m3 = 300.0f;
    // Hour 5 is the only one filled, so the reader has to use the hour it is asked for.
    f.horas->entrada[th::NRR][5] = c.nrr;
    EXPECT_FLOAT_EQ(f.Valor("Caudal ventilación QV(m3/h)", 5), c.caudal) << c.uso << " " << c.nrr;
  }
}

TEST(ValorHorario, RadiacionEnFachadasCaptadoresYPaneles) {
  Fijo f;
  auto& en = f.horas->entrada;
  // Sun in the south, 60º from the zenith: behind the north facade.
  en[th::AZIMUTS][1] = 0.0f;
  en[th::CENITS][1] = 60.0f;
  en[th::IDIRECTA][1] = 500.0f;
  en[th::IDIFUSA][1] = 100.0f;
  const float k = 0.017453333f;
  // No direct sun reaches this facade. It gets half of the diffuse, 50, plus a tenth of the
  // horizontal total, 0.1 * (100 + 500 * 0.5) = 35, which makes 85 W/m2 or 0.085 kWh/m2.
  const float norte = (100.0f / 2 + 0.1f * (100.0f + 500.0f * std::cos(k * 60.0f))) * 0.001f;
  EXPECT_NEAR(f.Valor("Rad.total Norte RTN(kWh/m2)"), norte, 1e-6f);
  // The south facade gets the same two terms plus direct sun, about 500 * 0.866 = 433 W/m2, well
  // above the margin asked for.
  EXPECT_GT(f.Valor("Rad.total Sur RTS(kWh/m2)"), norte + 0.2f);

  DatosGenerales dg = f.e.GetDatosGenerales();
  dg.N_colec_term = 2;
  dg.Sup_colec_term = 2.0f;
  dg.Incli_colec_term = 0.0f;
  dg.Super_FV = 4.0f;
  dg.Incli_FV = 0.0f;
  dg.Tipologia_edificio = 2;
  dg.NVBloqueF = 4.0f;
  f.e.SetDatosGenerales(dg);
  // A panel lying flat sees the sun 30º above its plane: (500 * 0.5 + 100) * 4 m2 = 1400 W, or 1.4
  // kWh in the hour.
  const float horizontal = (500.0f * std::sin(k * 30.0f) + 100.0f) * 4.0f * 0.001f;
  EXPECT_NEAR(f.Valor("Rad.total paneles RTP(kWh)"), horizontal, 1e-4f);
  // Two collectors of 2 m2 match the 4 m2 of panels, so the only difference left is the division
  // by the 4 of NVBloqueF, which gives 0.35 kWh. The panels are not divided.
  EXPECT_NEAR(f.Valor("Rad.total captadores RTC(kWh)"), horizontal / 4.0f, 1e-4f);
  en[th::IDIRECTA][2] = 0.0f;
  en[th::IDIFUSA][2] = 0.0f;
  EXPECT_EQ(f.Valor("Rad.total captadores RTC(kWh)", 2), 0.0f);
}

// --- periods ---

TEST(PeriodosHorarios, PrimeraYUltimaHora) {
  using T = TipoPeriodo;
  struct Caso {
    Periodo p;
    int primera, ultima;
  };
  // Month, week and day count from 0, and each type reads only its own fields: the annual case
  // ignores its month, week and day. Week 51 starts at 51 * 168 + 1 = 8569 and ends at 8736, so 31
  // December belongs to no week. A day past the end of its month is not clamped: day 30 of month 3
  // starts at 2160 + 720 + 1 = 2881, which is 1 May. Callers rely on DiaExiste to refuse it.
  const Caso casos[] = {
      {{T::Anual, 1, 3, 30}, 1, 8760},      {{T::Mensual, 0}, 1, 744},
      {{T::Mensual, 1}, 745, 1416},         {{T::Mensual, 11}, 8017, 8760},
      {{T::Semanal, 0, 0}, 1, 168},         {{T::Semanal, 0, 51}, 8569, 8736},
      {{T::Diario, 0, 0, 0}, 1, 24},        {{T::Diario, 11, 0, 30}, 8737, 8760},
      {{T::Diario, 8, 0, 0}, 5833, 5856},   {{T::Diario, 3, 0, 30}, 2881, 2904},
      {{T::Mensual, 3, 0, 30}, 2161, 2880},
  };
  for (const Caso& c : casos) {
    const int f = HoraInicioPeriodo(c.p);
    EXPECT_EQ(f, c.primera) << static_cast<int>(c.p.tipo) << " " << c.p.mes;
    EXPECT_EQ(HoraFinPeriodo(c.p, f), c.ultima) << static_cast<int>(c.p.tipo) << " " << c.p.mes;
  }
  // The arguments also count from 0, so this is 31 April, and the next line is 29 February: the
  // year has 365 days.
  EXPECT_FALSE(DiaExiste(3, 30));
  EXPECT_FALSE(DiaExiste(1, 28));
  EXPECT_TRUE(DiaExiste(1, 27));
  EXPECT_TRUE(DiaExiste(0, 30));
  EXPECT_EQ(NombresSemanas()[0], "1 enero al 7 enero");
  EXPECT_EQ(NombresSemanas()[4], "29 enero al 4 febrero");
  EXPECT_EQ(NombresSemanas()[51], "24 diciembre al 30 diciembre");
}

TEST(PeriodosHorarios, InstanteSenalado) {
  struct Caso {
    float x;
    const char* texto;  // "" hidden
  };
  // Position 100 is hour 4 of the fifth day, as 99 = 4 * 24 + 3. Positions go to the nearest hour,
  // so 0.6 is hour 1 while 0.4 and 8760.6 fall outside the year and give no text. Between two days
  // there is a gap: 24.7 is hidden and 25.2 already reads as hour 1 of 2 January.
  const Caso casos[] = {{100, "4h   5/1"}, {4345, "1h   1/7"},  {8760, "24h   31/12"},
                        {24.7f, ""},       {25.2f, "1h   2/1"}, {0.6f, "1h   1/1"},
                        {0.4f, ""},        {8760.6f, ""},       {8761.2f, ""}};
  for (const Caso& c : casos) EXPECT_EQ(TextoInstante(c.x).value_or(""), c.texto) << c.x;
  EXPECT_EQ(TextoHora(1), "1h   1/1");
  EXPECT_EQ(TextoHora(8760), "24h   31/12");
}

// --- chart of one variable and its statistics line ---

TEST(GraficaVariable, PeriodoSuperficieYAvisos) {
  Fijo f;
  Recinto& z = *f.e.GetRecinto(0);
  for (int h = 1; h <= 8760; ++h) z.TSL[static_cast<std::size_t>(h)] = 20.0f;
  // Two equal maxima, to check further down that the first one gives the hour.
  z.TSL[100] = 30.0f;
  z.TSL[200] = 30.0f;
  z.TSL[300] = 10.0f;
  const std::string tsl = "Temp.seca local TSL(ºC)";
  // February as a surface: 28 days of 24 hours make 672 values, and its first day is the 32nd of
  // the year.
  Periodo p{TipoPeriodo::Mensual, 1};
  ModeloGraficaVariable m = GraficaVariable(f.Fuente(), tsl, p, true, '.');
  EXPECT_EQ(m.primeraHora, 745);
  EXPECT_EQ(m.valores.size(), 672u);
  EXPECT_EQ(m.primerDia, 32);
  EXPECT_EQ(m.numDias, 28);
  p = {TipoPeriodo::Anual};
  m = GraficaVariable(f.Fuente(), tsl, p, false, '.');
  EXPECT_EQ(m.estadisticas.HoraMaximo, 100.0f);
  // The axis leaves 5 % of the range free at each end: from 10 to 30 that is 1 degree, hence 9 and
  // 31.
  EXPECT_FLOAT_EQ(m.ejeMinimo, 9.0f);
  EXPECT_FLOAT_EQ(m.ejeMaximo, 31.0f);
  EXPECT_EQ(m.titulo.value_or("").substr(0, 30), "Anual             Máximo=30.0");
  // The day is checked whatever the period; a day in 3D is refused.
  p = {TipoPeriodo::Anual, 1, 0, 29};
  // The fields mean 30 February, which is refused although an annual chart does not use the day.
  EXPECT_EQ(GraficaVariable(f.Fuente(), tsl, p, false, '.').aviso, "Ese día no existe");
  p = {TipoPeriodo::Diario, 0, 0, 4};
  EXPECT_EQ(GraficaVariable(f.Fuente(), tsl, p, true, '.').aviso,
            "No se puede representar una gráficaen 3D para un sólo día");
  m = GraficaVariable(f.Fuente(), tsl, p, false, '.');
  EXPECT_EQ(m.valores.size(), 24u);
  EXPECT_EQ(m.estadisticas.NumHoras, 24.0f);
  // A heading draws an empty chart and keeps the title.
  m = GraficaVariable(f.Fuente(), "Exterior", Periodo{}, false, '.');
  EXPECT_TRUE(m.dibujada);
  EXPECT_TRUE(m.valores.empty());
  EXPECT_FALSE(m.titulo);
}

TEST(GraficaVariable, LineaDeEstadisticas) {
  EstadisticasPeriodo e;
  e.TextoPeriodo = "Anual" + std::string(13, ' ');
  e.UnidadTotal = " kWh/año";
  e.UnidadM2 = " kWh/m2 año";
  // An exact tie at one decimal, which must go up: 35.3 where the line has one decimal and 35.25
  // where it has two.
  e.Maximo = 35.25f;
  e.Minimo = -2.5f;
  e.TextoHoraMaximo = "15h   3/8";
  e.TextoHoraMinimo = "7h   2/1";
  e.Medio = 15.04f;
  // Depending on the variable the sum is shown whole (850), divided by the 200 m2 of the area
  // (4.25 kWh/m2), or turned from Wh into kWh for the pump (0.85).
  e.Suma = 850.4f;
  e.AreaAcondicionada = 200.0f;
  e.SumaVerano = 1.5f;
  e.SumaInvierno = 2.25f;
  const std::string x = "Máximo=35.3 ºC  (15h   3/8)   Mínimo=-2.5 ºC  (7h   2/1)";
  struct Caso {
    const char* texto;
    const char* linea;  // after the period
  };
  // The variable decides the decimals and the tail of the line, and the unit alone does not: among
  // those in kWh, DCAL has two decimals and a sum, DT has two and no sum, and QIR has one and
  // splits its sum into summer and winter. The spacing is compared too, so the runs of blanks are
  // part of the result.
  const Caso casos[] = {
      {"Temp.seca TSE(ºC)", "Máximo=35.3 ºC  (15h   3/8)   Mínimo=-2.5 ºC  (7h   2/1)  Medio=15.0 ºC"},
      {"Termostato Calefacción TCR(ºC)", "Máximo=35.3 ºC  (15h   3/8)   Mínimo=-2.5 ºC  (7h   2/1)  "},
      {"Demanda calef+refrig. DT(kWh)", "Máximo=35.25 kWh  (15h   3/8)   Mínimo=-2.50 kWh  (7h   2/1)  "},
      {"Demanda sensible DCAL(kWh)",
       "Máximo=35.25 kWh  (15h   3/8)   Mínimo=-2.50 kWh  (7h   2/1) Suma= 850 kWh/año      4.25 kWh/m2 año"},
      {"Calor intercambiado recuperador QIR(kWh)",
       "Máximo=35.3 kWh  (15h   3/8)   Mínimo=-2.5 kWh  (7h   2/1)  SumaV= 1.50 kWh/año  SumaI= 2.25 kWh/año"},
      {"Dif.Temp.Consigna DIFT(ºC)",
       "Máximo=35.3 ºC  (15h   3/8)   Mínimo=-2.5 ºC  (7h   2/1)   NhFueraConsigna_Calor= 12 h      "
       "NHFueraConsigna_Frio= 3 h"},
      {"Consumo bomba retorno 2WRET(Wh)",
       "Máximo=35.3 Wh  (15h   3/8)   Mínimo=-2.5 Wh  (7h   2/1)  Suma= 0.85 kWh/año"},
      {"Rendimiento Calentador 1RendACS_CL()",
       "Máximo=35.25  (15h   3/8)   Mínimo=-2.50   (7h   2/1)      SCOP/SRend= 0.00"},
      {"EER Equipo Split 1RendREF_ES()", "Máximo=35.25  (15h   3/8)   Mínimo=-2.50   (7h   2/1)      SEER/SRend= 0.00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoEstadisticas(c.texto, e, 12, 3, 0, '.').value_or("?"), e.TextoPeriodo + c.linea) << c.texto;
  EXPECT_FALSE(TextoEstadisticas("Exterior", e, 0, 0, 0, '.'));
  // Without a conditioned area the value per m2 must read 0 and not the result of a division by
  // zero.
  e.AreaAcondicionada = 0;
  EXPECT_NE(TextoEstadisticas("Demanda sensible DCAL(kWh)", e, 0, 0, 0, ',')->find("0,00 kWh/m2"), std::string::npos);
}

// --- numeric table ---

TEST(TablaNumerica, CalendarioFormatoYOrdenDeColumnas) {
  Fijo f;
  f.horas->entrada[th::TSE][2] = -3.254f;
  const ArbolVariables a = {{0, "Varios"},
                            {1, "****Demanda calef+refrig. DT(kWh)"},
                            {0, "Exterior"},
                            {1, "****Temp.seca TSE(ºC)"},
                            {0, "****Local"}};
  const TablaNumerica t = GeneraTablaNumerica(f.Fuente(), a);
  // The marked nodes become columns in the reverse of their order in the tree, after the four
  // calendar columns. The marked heading comes first and takes an empty title; unmarked nodes take
  // no column.
  EXPECT_EQ(t.titulos, (std::vector<std::string>{"conta", "hora", "dia", "mes", "", "TSE(ºC)", "DT(kWh)"}));
  struct Fila {
    int h, hora, dia, mes;
  };
  // The rows chosen sit on both sides of a change of day and of month. Hour 1416 = 59 * 24 closes
  // 28 February, so the calendar has no leap day.
  for (const Fila& r : {Fila{1, 1, 1, 1}, Fila{24, 24, 1, 1}, Fila{25, 1, 2, 1}, Fila{744, 24, 31, 1},
                        Fila{745, 1, 1, 2}, Fila{1416, 24, 28, 2}, Fila{8760, 24, 31, 12}})
    EXPECT_EQ(
        CeldaTabla(t, r.h, 0, ',') + " " + CeldaTabla(t, r.h, 1, ',') + " " + CeldaTabla(t, r.h, 2, ',') + " " +
            CeldaTabla(t, r.h, 3, ','),
        std::to_string(r.h) + " " + std::to_string(r.hora) + " " + std::to_string(r.dia) + " " + std::to_string(r.mes));
  EXPECT_EQ(CeldaTabla(t, 2, 5, ','), "-3,25");
  EXPECT_EQ(CeldaTabla(t, 2, 4, ','), "");  // a marked heading
  struct Numero {
    float v;
    const char* texto;
  };
  // Values are cut to five significant digits first and then written with two decimals, so
  // 1234.567 becomes 1234.6 and prints as 1234.60. A larger value goes to exponent form with the
  // same five digits.
  for (const Numero& n : {Numero{21.456f, "21.46"}, Numero{1234.567f, "1234.60"}, Numero{0.004f, "0.00"},
                          Numero{123456.7f, "1.2346E5"}, Numero{-3.254f, "-3.25"}})
    EXPECT_EQ(NumeroTabla(n.v, '.'), n.texto);

  // An empty tree leaves just the calendar columns, which makes the size of the text exact: one
  // heading plus 8760 rows, each with four semicolons, as the last column also ends in one.
  const std::string texto = TextoTablaNumerica(GeneraTablaNumerica(f.Fuente(), {}), ',');
  EXPECT_EQ(texto.substr(0, 22), "conta;hora;dia;mes;\r\n1");
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 8761);
  EXPECT_EQ(std::count(texto.begin(), texto.end(), ';'), 8761 * 4);
  EXPECT_EQ(texto.substr(texto.size() - 16), "8760;24;31;12;\r\n");
}

// --- XY and multi-variable charts ---

TEST(GraficasVariasVariables, XYYMultiple) {
  Fijo f;
  Recinto& z = *f.e.GetRecinto(0);
  for (int h = 1; h <= 8760; ++h) {
    // Cycles through the values 10 to 30, which fixes the limits expected of the axes below.
    z.TSL[static_cast<std::size_t>(h)] = 10.0f + static_cast<float>(h % 21);
    z.WL[static_cast<std::size_t>(h)] = 0.008f;
  }
  const std::string tsl = "Temp.seca local TSL(ºC)", tse = "Temp.seca TSE(ºC)", fil = "Hum.relativa local FIL(%)";
  ModeloXY xy = GraficaXY(f.Fuente(), "hora", tsl, Periodo{});
  EXPECT_TRUE(xy.visible);
  ASSERT_EQ(xy.puntos.size(), 8760u);
  EXPECT_EQ(xy.puntos.back()[0], 8760.0f);
  // The same variable on both axes puts every point on the diagonal, so a shift of one hour
  // between the two readings would show.
  xy = GraficaXY(f.Fuente(), tsl, tsl, Periodo{TipoPeriodo::Semanal, 0, 3});
  EXPECT_EQ(xy.puntos.size(), 168u);
  EXPECT_TRUE(std::all_of(xy.puntos.begin(), xy.puntos.end(), [](const auto& p) { return p[0] == p[1]; }));
  EXPECT_EQ(xy.titulo, "22 enero al 28 enero");
  // A heading on either axis hides the chart, whether it carries the mark or not.
  EXPECT_FALSE(GraficaXY(f.Fuente(), "****Varios", tsl, Periodo{}).visible);
  EXPECT_FALSE(GraficaXY(f.Fuente(), "hora", "Varios", Periodo{}).visible);

  std::array<std::string, kSeriesMultiple> t;
  t.fill("Ninguno");
  ModeloMultiple m = GraficaMultiple(f.Fuente(), t, Periodo{});
  EXPECT_EQ(m.titulo, "Anual");
  EXPECT_EQ(m.izquierdaMaximo, 0.0f);
  EXPECT_EQ(m.derechaMinimo, 0.0f);
  t[0] = tsl;
  m = GraficaMultiple(f.Fuente(), t, Periodo{});
  EXPECT_FALSE(m.leyenda);
  EXPECT_EQ(m.lineasTitulo, std::vector<std::string>{"Anual    " + tsl});
  EXPECT_EQ(m.unidadIzquierda, "(ºC)");
  // Zero is taken into the axis although the data start at 10: the range is 0 to 30, and 5 % of
  // it, 1.5, is left at each end.
  EXPECT_FLOAT_EQ(m.izquierdaMinimo, -1.5f);
  EXPECT_FLOAT_EQ(m.izquierdaMaximo, 31.5f);
  t[1] = tse;
  // Positions 0 and 1 go to the left axis and 5 and 9 to the right one, so ºC and % can share the
  // chart as long as each side keeps a single unit.
  t[5] = fil;
  t[9] = fil;
  m = GraficaMultiple(f.Fuente(), t, Periodo{});
  EXPECT_TRUE(m.aviso.empty());
  EXPECT_TRUE(m.leyenda);
  EXPECT_TRUE(m.series[9].activa);
  EXPECT_EQ(m.unidadIzquierda, "(ºC)");
  EXPECT_EQ(m.unidadDerecha, "(%)");
  // Now the left axis would mix ºC and %. The whole chart is refused, and the series that were
  // valid by themselves are switched off too.
  t[1] = fil;
  m = GraficaMultiple(f.Fuente(), t, Periodo{});
  EXPECT_EQ(m.aviso, "En cada eje solo se representan variables con las mismas unidades");
  EXPECT_TRUE(std::none_of(m.series.begin(), m.series.end(), [](const SerieMultiple& s) { return s.activa; }));
  t[1] = "****Varios";  // a heading: chosen, no unit, no line
  // The empty unit of the heading does not match the ºC of the first series, so this counts as a
  // mix of units as well.
  EXPECT_FALSE(GraficaMultiple(f.Fuente(), t, Periodo{}).aviso.empty());
}

// --- a fixture's run ---

class HorasBloque : public ::testing::Test {
 protected:
  // The full calculation is done once and shared by all the tests below. A test that changes the
  // series, the data or the run must leave them as they were, with a complete run in place, since
  // the next one starts from there.
  static void SetUpTestSuite() {
    programa_ = new pruebas_demanda::ProgramaCompleto();
    estado_ = new EstadoPrograma();
    estado_->CarpetaPrograma = programa_->path();
    ASSERT_TRUE(lector::AbreProyecto(*estado_, pruebas::fixtures() / "edificios" / "bloque_B4.xml").abierto);
    estado_->EdificioActivo()->GetCalculo()->Calcula(estado_->MapaElementos, "Todo");
  }
  static void TearDownTestSuite() {
    // Taken down in the reverse order of creation, as the state works with the program's folder.
    delete estado_;
    delete programa_;
  }
  static Edificio& E() { return *estado_->EdificioActivo(); }
  static pruebas_demanda::ProgramaCompleto* programa_;
  static EstadoPrograma* estado_;
};
pruebas_demanda::ProgramaCompleto* HorasBloque::programa_ = nullptr;
EstadoPrograma* HorasBloque::estado_ = nullptr;

// Every variable of the tree reads the same from the run's memory and from its files.
TEST_F(HorasBloque, LaMemoriaYLosFicherosDanLoMismo) {
  ASSERT_TRUE(E().GetCalculo()->GetBaseCalculo().CalculoCompleto);
  const FuenteHoraria memoria = FuenteDe(E());
  ASSERT_TRUE(memoria.horas);
  // Reads back the files that the shared run wrote, so no other run may overwrite them before this
  // point.
  engine::LecturaHorasCorrida l =
      engine::LeeHorasCorrida(engine::tabla_horaria::Ruta(), engine::demanda::RutaResultadosHorarios());
  ASSERT_TRUE(l.horas) << l.mensaje;
  EXPECT_EQ(l.valoresNoNumericos, 0);
  const FuenteHoraria ficheros{std::shared_ptr<const engine::HorasCorrida>(std::move(l.horas)), &E()};
  const ArbolVariables arbol = RellenaArbolVariables(E(), memoria.horas.get());
  // The trees are compared before the values because the loop walks a single tree and uses its
  // texts for both sources.
  EXPECT_EQ(arbol, RellenaArbolVariables(E(), ficheros.horas.get()));
  int variables = 0, instalacion = 0;
  for (const NodoVariable& n : arbol) {
    const VariableHoraria a = Resuelve(memoria, n.texto), b = Resuelve(ficheros, n.texto);
    // Headings are unknown in both sources and are skipped below; a variable known to only one of
    // them fails here.
    ASSERT_EQ(a.Conocida(), b.Conocida()) << n.texto;
    if (!a.Conocida()) continue;
    ++variables;
    instalacion += n.nivel == 2;
    // The comparison is exact, with no tolerance: what the files say must be the same float the
    // memory holds. The assertion stops at the first difference instead of reporting thousands of
    // hours.
    for (int h = 1; h <= 8760; ++h) ASSERT_EQ(a.Valor(h), b.Valor(h)) << n.texto << " " << h;
  }
  // 54 is the size of the fixed list. This check and the next keep the test from passing with an
  // almost empty tree.
  EXPECT_GT(variables, 54);
  EXPECT_GT(instalacion, 0);
}

// Where the monthly tables book a variable, its hours add up to the month.
TEST_F(HorasBloque, LasHorasSumanElMes) {
  namespace M = MensualBC;
  const FuenteHoraria f = FuenteDe(E());
  const BaseCalculo& bc = E().GetCalculo()->GetBaseCalculo();
  const float area = E().GetRecinto(0)->Suelo_habitable_m2;
  struct Caso {
    const char* texto;
    int mensual;
    float escala;  // of the booked month to the variable's unit
  };
  // The demands are booked per m2 of the zone.
  const Caso casos[] = {
      {"Demanda sensible DCAL(kWh)", M::DemandaCalefaccion, area},
      {"Demanda sensible DREF(kWh)", M::DemandaRefrigeracion, area},
      {"Aporte solar fotovoltáico ASF(kWh)", M::ProduccionFV, 1.0f},
      {"Aporte solar captadores EASC(kWh)", M::EnergiaCaptada, 1.0f},
      {"Consumo ventilación CV(Wh)", M::ElecVentilacion, 1000.0f},
  };
  for (const Caso& c : casos) {
    const VariableHoraria v = Resuelve(f, c.texto);
    ASSERT_TRUE(v.Conocida()) << c.texto;
    float ano = 0;
    for (int m = 1; m <= 12; ++m) {
      // Mes() counts months from 1 and Periodo from 0.
      const Periodo p{TipoPeriodo::Mensual, m - 1};
      const int primera = HoraInicioPeriodo(p);
      // Added up in double, so that hundreds of float additions do not use up the tolerance.
      double suma = 0;
      for (int h = primera; h <= HoraFinPeriodo(p, primera); ++h) suma += v.Valor(h);
      const double mes = static_cast<double>(bc.Mes(c.mensual)[static_cast<std::size_t>(m)]) * c.escala;
      // Allows 0.1 % of the month plus a fixed 0.05, which is what counts in months near zero: a
      // month of 800 may differ by 0.85.
      EXPECT_NEAR(suma, mes, 1e-3 * std::fabs(mes) + 0.05) << c.texto << " month " << m;
      ano += static_cast<float>(mes);
    }
    if (std::string(c.texto).find("ASF") != std::string::npos) {
      // Makes sure that the photovoltaic case compares real production and not twelve zeros with
      // twelve zeros.
      EXPECT_GT(ano, 0.0f);
    }
  }
}

// A new run replaces the tables; a run that does not finish leaves none.
TEST_F(HorasBloque, UnaCorridaNuevaSustituyeLasHoras) {
  calculo& c = *E().GetCalculo();
  // Holding the old tables keeps their memory in use, so the new ones cannot get the same address
  // and the comparison of pointers below means something.
  const std::shared_ptr<const engine::HorasCorrida> antes = c.HorasUltimaCorrida();
  ASSERT_TRUE(antes);
  c.Calcula(estado_->MapaElementos, "Todo");
  EXPECT_TRUE(c.HorasUltimaCorrida());
  EXPECT_NE(c.HorasUltimaCorrida(), antes);
  // A name that matches no calculation makes the run stop unfinished, and the tables of the
  // previous run must not survive it.
  c.Calcula(estado_->MapaElementos, "NoExiste");
  EXPECT_FALSE(c.HorasUltimaCorrida());
  // Leaves a complete run for the tests that follow.
  c.Calcula(estado_->MapaElementos, "Todo");
}

// The input table the run keeps follows the use series the run read, also when they
// changed after the load, and a reload writes it to the file again.
TEST_F(HorasBloque, LaTablaDeEntradaSigueLasSeriesDeUso) {
  calculo& c = *E().GetCalculo();
  const float tcr = c.m_TCR[5];
  c.m_TCR[5] = tcr + 1.5f;
  c.Calcula(estado_->MapaElementos, "Todo");
  ASSERT_TRUE(c.HorasUltimaCorrida());
  // The table keeps the series rounded to two decimals, so the expected value goes through the
  // same rounding.
  EXPECT_EQ(c.HorasUltimaCorrida()->entrada[th::TCR][5], th::Redondea(tcr + 1.5f, 2));
  c.m_TCR[5] = tcr;
  c.Calcula(estado_->MapaElementos, "Todo");
  EXPECT_EQ(c.HorasUltimaCorrida()->entrada[th::TCR][5], th::Redondea(tcr, 2));
  // The reload comes before the run so that the input file is written again; the comparison below
  // reads that file and not the memory.
  c.RecargaDatos();
  c.Calcula(estado_->MapaElementos, "Todo");
  const engine::LecturaTablaHoraria l = engine::LeeTablaHorariaFichero(engine::tabla_horaria::Ruta());
  ASSERT_TRUE(l.tabla) << l.mensaje;
  for (int k = th::TSE; k < th::NumColumnas; ++k)  // the file's hour numbers are not kept
    EXPECT_TRUE(l.tabla->serie[k] == c.HorasUltimaCorrida()->entrada.serie[k])
        << th::Definicion(static_cast<th::Columna>(k)).nombre;
}

// The tables, built when first asked for, are those of the run even when its use series
// changed after it and nobody asked before.
TEST_F(HorasBloque, LasHorasPedidasDespuesSonLasDeLaCorrida) {
  calculo& c = *E().GetCalculo();
  c.Calcula(estado_->MapaElementos, "Todo");
  const float tcr = c.m_TCR[5];
  // Changed after the run but before anyone asks for the tables, which is when a late build could
  // pick up the wrong value.
  c.m_TCR[5] = tcr + 1.5f;
  const std::shared_ptr<const engine::HorasCorrida> h = c.HorasUltimaCorrida();
  // Put back before any assertion, so a failure cannot leave the shared series altered.
  c.m_TCR[5] = tcr;
  ASSERT_TRUE(h);
  EXPECT_EQ(h->entrada[th::TCR][5], th::Redondea(tcr, 2));
  // Asking again returns the same object: the tables are built once for each run.
  EXPECT_EQ(c.HorasUltimaCorrida(), h);
}

// A reload makes the use series again when a use datum changed, and keeps them when only
// the day's hot water did.
TEST_F(HorasBloque, LaRecargaRehaceLasSeriesDeUsoSiCambiaElUso) {
  calculo& c = *E().GetCalculo();
  const DatosGenerales antes = E().GetDatosGenerales();
  // Reloads first so that the series kept for comparison come from the present data and not from
  // what an earlier test left.
  c.RecargaDatos();
  const engine::SerieHoraria tcr = c.m_TCR;
  DatosGenerales dg = antes;
  dg.ConsumoAgua_litros_dia += 1.0f;
  E().SetDatosGenerales(dg);
  c.RecargaDatos();
  EXPECT_TRUE(c.m_TCR == tcr);
  // Changes the use profiles themselves, on top of the litre already added, so the series have to
  // be made again.
  for (auto& perfil : dg.PerfilesUso)
    for (float& v : perfil) v += 1.0f;
  E().SetDatosGenerales(dg);
  c.RecargaDatos();
  EXPECT_FALSE(c.m_TCR == tcr);
  E().SetDatosGenerales(antes);
  c.RecargaDatos();
  // Going back to the first data must give exactly the first series, so the reload depends on the
  // data alone and not on the changes made in between.
  EXPECT_TRUE(c.m_TCR == tcr);
  c.Calcula(estado_->MapaElementos, "Todo");
}

}  // namespace
