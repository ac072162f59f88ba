// Default installation record and hot-water service of the express definition.
#include "app/ExpressSistemas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Edificio.h"
#include "platform/RecordingDialog.h"

namespace {

// A building as the express definition leaves it before its systems.
std::unique_ptr<Edificio> EdificioPrueba(int uso, float consumo, float bloque, float area, int banos,
                                         std::array<int, 6> viviendas = {1, 0, 0, 0, 0, 0}) {
  auto e = std::make_unique<Edificio>();
  // The general data and ventilation are edited as local copies and take effect only through their
  // setters, whereas the floor area is written straight into zone 0.
  DatosGenerales dg = e->GetDatosGenerales();
  dg.Tipologia_edificio = uso;
  dg.ConsumoAgua_litros_dia = consumo;
  dg.NVBloqueF = bloque;
  e->SetDatosGenerales(dg);
  Ventilacion v = e->GetVentilacion();
  for (int t = 0; t < 6; ++t) v.Tipologias[t].N_viviendas = viviendas[t];
  // Bathrooms go on dwelling type 0 alone, whatever mix of dwellings is passed.
  v.Tipologias[0].N_cuartos_de_banyo = banos;
  e->SetVentilacion(v);
  e->GetRecinto(0)->Suelo_habitable_m2 = area;
  return e;
}

// Fetches the installation of the last service. ASSERT_EQ cannot be used in a function that
// returns a value, so a wrong count is recorded and the test goes on.
const Instalaciones& Unica(const Edificio& e) {
  EXPECT_EQ(e.NumSistemasResidenciales(), 1);
  return *e.GetSistemaResidencial(e.NumSistemasResidenciales() - 1)->GetInstalacion(0);
}

TEST(ExpressInstalacion, ValoresPorDefecto) {
  const Instalaciones a = InstalacionDefectoExpress("ACS", "Individual/Vivienda");
  // Two separate calls must produce equal records, so no compared field may vary from call to
  // call.
  EXPECT_TRUE(a == InstalacionDefectoExpress("ACS", "Individual/Vivienda"));
  EXPECT_EQ(a.TipoServicio, "ACS");
  EXPECT_EQ(a.TipoInstalacionesG, "Individual/Vivienda");
  EXPECT_FLOAT_EQ(a.EControlTe, 7);
  EXPECT_EQ(a.NHretorno, 1);
  EXPECT_FLOAT_EQ(a.LD_deposito, 2);
  EXPECT_FLOAT_EQ(a.EfiIntercamb, 75);
  EXPECT_FLOAT_EQ(a.CaudalRET, 1000);
  EXPECT_FLOAT_EQ(a.RendGEN2, 0.55f);
  EXPECT_EQ(a.controlINT, "Cte");
  EXPECT_EQ(a.PSBZ + a.DTRET, 0.0f);
  EXPECT_FLOAT_EQ(a.saltoGenerador, 5);
  EXPECT_FLOAT_EQ(a.TimpACS, 60);
  EXPECT_FLOAT_EQ(a.saltoZona, 5);
  EXPECT_FLOAT_EQ(a.rendVent, 0.6f);
  EXPECT_FLOAT_EQ(a.RendCalorEst + a.RendFrioEst + a.RendACSEst, 2.7f);
  // CreaSistemasExpress fills several of these later: the worked example below expects Volumen
  // 112, Long_tuberias 30 and QcalorCaldera1 10.
  EXPECT_EQ(a.TimpFrio + a.CaudalVent + a.SaltoPVent + a.QcalorCaldera1 + a.QcalorBC1 + a.Volumen + a.Long_tuberias +
                a.Pot_perdida_m_tub,
            0.0f);
  EXPECT_TRUE(a.Seleccion.empty() && a.Fabricante.empty() && a.NEquipos == 0);
  EXPECT_EQ(InstalacionDefectoExpress("", "x").TipoInstalacionesG, "x");
}

TEST(ExpressSistemas, Lista) {
  const auto casa = ListaSistemasExpress("Vivienda Unifamiliar", false);
  EXPECT_FALSE(casa.muestraTipologia);
  EXPECT_EQ(casa.items.size(), 5u);
  // The selection is an index into items, so the default is checked by its text and not by its
  // position. A house gets five choices even with the flag false; a block with false gets two.
  EXPECT_EQ(casa.items[static_cast<std::size_t>(casa.seleccionado)], "1 Termo electrico");
  const auto colectiva = ListaSistemasExpress("Edificios en Bloque", false);
  EXPECT_TRUE(colectiva.muestraTipologia);
  EXPECT_EQ(colectiva.items, (std::vector<std::string>{"1 Caldera", "1 BC aire-agua"}));
  EXPECT_EQ(colectiva.seleccionado, 0);
  EXPECT_EQ(ListaSistemasExpress("Otra cosa", true).items.size(), 5u);
}

TEST(ExpressSistemas, EjemploResuelto) {
  platform::RecordingDialog rec;
  auto e = EdificioPrueba(0, 112, 1, 100, 2);
  // The individual flag is false here, yet a house must still come out as "Individual/Vivienda".
  ASSERT_TRUE(CreaSistemasExpress(*e, {"1 Caldera", "Vivienda Unifamiliar", false, "100"}));
  const SistemaResidencial& s = *e->GetSistemaResidencial(0);
  EXPECT_EQ(s.GetNombre(), "zobu");
  EXPECT_EQ(s.GetTipo(), "ACS");
  EXPECT_FLOAT_EQ(s.GetSupACS(), 100);
  EXPECT_EQ(s.GetSupCalefaccion() + s.GetSupRefrigeracion(), 0.0f);
  const Instalaciones& r = Unica(*e);
  EXPECT_EQ(r.TipoInstalacionesG, "Individual/Vivienda");
  EXPECT_FLOAT_EQ(r.SupACSInstalacion, 100);
  // 112 litres * 0.026125 = 2.926, and WeCalor1 is a third of it, 0.975333.
  EXPECT_NEAR(r.WeCalor1 * 3, 2.926f, 1e-4);  // P
  EXPECT_NEAR(r.Volumen, 112, 1e-4);
  EXPECT_FLOAT_EQ(r.QApoyoEquipo, 2);
  EXPECT_FLOAT_EQ(r.QApoyoTermo, 2);
  EXPECT_NEAR(r.AintermbD, 0.66343, 1e-5);
  EXPECT_NEAR(r.AintermbD2, 0.66343, 1e-5);
  EXPECT_NEAR(r.UA_deposito, 1.36376, 1e-5);
  EXPECT_FLOAT_EQ(r.Long_tuberias, 30);
  // The computed 2.926 is too small for a boiler, so with two bathrooms the size becomes 10; the
  // table below expects 16 for three.
  EXPECT_FLOAT_EQ(r.QcalorCaldera1, 10);
  EXPECT_FLOAT_EQ(r.QcalorCaldera2, 10);
  // Flow follows from boiler size and generator temperature step: 10 * 3600 / (4.18 * 20) =
  // 430.622. CaudalDEP is half of that.
  EXPECT_NEAR(r.CaudalGEN1, 430.622, 1e-3);
  EXPECT_NEAR(r.CaudalDEP, 215.311, 1e-3);
  EXPECT_NEAR(r.CaudalINT, 430.622, 1e-3);
  EXPECT_FLOAT_EQ(r.CaudalGEN2, 1000);
  EXPECT_FLOAT_EQ(r.CaudalSBZ, 1000);
  EXPECT_FLOAT_EQ(r.CaudalRET, 250);
  EXPECT_NEAR(r.WeCalor1, 0.975333, 1e-6);
  EXPECT_FLOAT_EQ(r.TimpCalor, 60);
  // Choosing a boiler raises the step from its default of 5 to 20, which divides the flow above by
  // four.
  EXPECT_FLOAT_EQ(r.saltoGenerador, 20);
  EXPECT_EQ(r.Distribucion, "Intercamb+Depósito");
  EXPECT_EQ(r.Distribucion2, "");
  EXPECT_EQ(r.NEquipos, 1);
  EXPECT_FLOAT_EQ(r.PGEN1 + r.PGEN2 + r.PDEP + r.PINT + r.PRET, 10);
  EXPECT_EQ(r.PSBZ, 0.0f);
  EXPECT_EQ(r.Retorno, "Sin retorno");
  EXPECT_EQ(r.Alimentacion4, "Alimentación agua red");
  EXPECT_FLOAT_EQ(r.RendCalorEst, 3.6f);
  EXPECT_EQ(r.CombEst, "Electricidad");
  // The boiler's default part-load curve.
  EXPECT_EQ(r.Fabricante, "Defecto");
  EXPECT_EQ(r.gC, (std::array<float, 4>{1, 0, 0, 0}));
  // Checks only that the curve was filled in, not its coefficients.
  EXPECT_NE(r.cC, (std::array<float, 4>{}));
  EXPECT_TRUE(rec.messages.empty());
}

TEST(ExpressSistemas, DepositosTuberiasYCalderas) {
  // One row holds the inputs for EdificioPrueba and the selection, then the five expected results.
  // In viviendas, {1} means one dwelling of type 0, the other entries being zero.
  struct Caso {
    const char* nombre;
    int uso;
    bool individual;
    std::string seleccion;
    float consumo, bloque, area;
    int banos;
    std::array<int, 6> viviendas;
    // Individual systems share the consumption among dwellings: 1120 / (6 + 4) = 112. Centralised
    // ones take half the building total: 1120 / 2 = 560, or 112 * 20 / 2 = 1120 when bloque
    // multiplies a single dwelling.
    float volumen;
    // Depends on volumen: 1 below 100, 2 from 100 up to 199, 3 from 200. The first rows sit on
    // both sides of each limit.
    float depositos;
    // Three times the square root of the area, with a minimum of 15: 900 m2 gives 90, while 16 m2
    // gives 12 and is raised to 15. For the 20-dwelling row the area is 100 * 20 = 2000.
    float tuberias;
    // Normally litres * p, using the whole building's litres when centralised. A boiler keeps a
    // large result (1200 * p = 31.35) but a small one is raised to 10 or 16; a "1 Calentador"
    // takes 10 here despite the same 31.35.
    float caldera;
    // One per dwelling for individual systems in a block, so {6, 4} gives 10; a centralised system
    // counts as one.
    int equipos;
  };
  const float p = 0.026125f;
  const Caso casos[] = {
      {"V 99", 0, true, "1 Termo electrico", 99, 1, 100, 1, {1}, 99, 1, 30, 99 * p, 1},
      {"V 100", 0, true, "1 Termo electrico", 100, 1, 100, 1, {1}, 100, 2, 30, 100 * p, 1},
      {"V 199", 0, true, "1 Termo electrico", 199, 1, 100, 1, {1}, 199, 2, 30, 199 * p, 1},
      {"V 200", 0, true, "1 Termo electrico", 200, 1, 100, 1, {1}, 200, 3, 30, 200 * p, 1},
      {"V 900", 0, true, "1 Termo electrico", 900, 1, 100, 1, {1}, 900, 3, 30, 900 * p, 1},
      {"16 m2: 12 m de tubo pasan a 15", 0, true, "1 BC aire-agua", 112, 1, 16, 1, {1}, 112, 2, 15, 112 * p, 1},
      {"bloque individual 10 viviendas",
       1,
       true,
       "1 BC aire-agua dedicada",
       1120,
       1,
       400,
       1,
       {6, 4},
       112,
       2,
       15,
       112 * p,
       10},
      {"bloque colectivo", 1, false, "1 BC aire-agua", 1120, 1, 900, 1, {10}, 560, 3, 90, 1120 * p, 1},
      {"vivienda en bloque colectiva, 20",
       2,
       false,
       "1 Caldera",
       112,
       20,
       100,
       2,
       {1},
       1120,
       3,
       3 * std::sqrt(2000.0f),
       112 * p * 20,
       1},
      {"caldera de 16 kW o mas", 1, false, "1 Caldera", 1200, 1, 900, 1, {10}, 600, 3, 90, 1200 * p, 1},
      {"caldera pequena, 3 banos", 0, true, "1 Caldera", 112, 1, 100, 3, {1}, 112, 2, 30, 16, 1},
      {"calentador siempre 10 o 16", 1, false, "1 Calentador", 1200, 1, 900, 2, {10}, 600, 3, 90, 10, 1},
      {"otra configuracion", 1, true, "Rend. estacional conocido", 112, 1, 100, 1, {1}, 112, 2, 30, 112 * p, 1},
  };
  for (const Caso& c : casos) {
    // Each case needs a new building, because services are appended and Unica expects exactly one.
    platform::RecordingDialog rec;
    auto e = EdificioPrueba(c.uso, c.consumo, c.bloque, c.area, c.banos, c.viviendas);
    // The use is given twice, as a number in the building and as text in the selection, and the
    // two have to agree.
    const char* uso = c.uso == 0 ? "Vivienda Unifamiliar" : (c.uso == 1 ? "Edificios en Bloque" : "Otro");
    ASSERT_TRUE(CreaSistemasExpress(*e, {c.seleccion, uso, c.individual, "100"})) << c.nombre;
    const Instalaciones& r = Unica(*e);
    EXPECT_NEAR(r.Volumen, c.volumen, 1e-3) << c.nombre;
    EXPECT_FLOAT_EQ(r.QApoyoEquipo, c.depositos) << c.nombre;
    EXPECT_NEAR(r.Long_tuberias, c.tuberias, 1e-3) << c.nombre;
    EXPECT_NEAR(r.QcalorCaldera1, c.caldera, 1e-3) << c.nombre;
    EXPECT_EQ(r.NEquipos, c.equipos) << c.nombre;
    EXPECT_EQ(r.TipoInstalacionesG, c.individual ? "Individual/Vivienda" : "Centralizada/Bloque") << c.nombre;
    if (c.seleccion == "Rend. estacional conocido") {
      EXPECT_EQ(r.Distribucion2, "Directo");
      // This choice keeps the default step of 5, so 2.926 * 3600 / (4.18 * 5) = 504.
      EXPECT_NEAR(r.CaudalGEN1, 112 * p * 3600 / (4.18 * 5), 1e-2);
    }
  }
}

// An individual system in a block shares its load among dwellings, so with none the call must
// return false, show one message and leave the list as it was.
TEST(ExpressSistemas, SinViviendasNoCreaNada) {
  platform::RecordingDialog rec;
  auto e = EdificioPrueba(1, 1120, 1, 400, 1, {0, 0, 0, 0, 0, 0});
  // A service already present shows that a refused call neither adds to nor clears the list.
  e->AnadeSistemaResidencial(new SistemaResidencial("mio", 1, 1, 1, "ACS"));
  EXPECT_FALSE(CreaSistemasExpress(*e, {"1 Caldera", "Edificios en Bloque", true, "100"}));
  EXPECT_EQ(e->NumSistemasResidenciales(), 1);
  // Must stop the test on failure, since messages[0] is read next.
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("no tiene viviendas"), std::string::npos);
  // Kept services stay ahead of the new one.
  DatosGenerales dg = e->GetDatosGenerales();
  // As a house the same building succeeds with its dwelling counts still zero, so that requirement
  // does not apply to this use.
  dg.Tipologia_edificio = 0;
  e->SetDatosGenerales(dg);
  EXPECT_TRUE(CreaSistemasExpress(*e, {"1 Caldera", "Vivienda Unifamiliar", true, "100"}));
  EXPECT_EQ(e->GetSistemaResidencial(0)->GetNombre(), "mio");
  EXPECT_EQ(e->GetSistemaResidencial(1)->GetNombre(), "zobu");
}

}  // namespace
