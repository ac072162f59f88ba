/*
 * Pins the ventilation helpers by comparing their results with fixed expected values, from flow
 * conversion and scheme pictures to entry validation, proposed consumption and summary texts. Each
 * test builds its own records, so the tests do not depend on one another; within a test a record
 * may be changed and read again, and there the order of statements matters. Entry rules come from
 * the table kEntradas, searched by control name. Validation returns the value and its shown text,
 * while its warnings are read from a recording dialogue that must be alive during the call.
 */
#include "systems/Ventilacion.h"

#include <gtest/gtest.h>

#include "platform/RecordingDialog.h"

namespace {

using namespace ventilacion;

// Compares through std::string because == on two const char* would compare addresses. A name
// absent from kEntradas throws, so a mistyped control fails its test instead of checking nothing.
const Entrada& E(const char* control) {
  for (const auto& e : kEntradas)
    if (std::string(e.control) == control) return e;
  throw std::runtime_error(control);
}

TEST(Ventilacion, CaudalYUnidadesDeViviendas) {
  Ventilacion v;
  v.nrenovventilacion = 1;
  EXPECT_EQ(CaudalResidencial(300, v), 300.0f);
  EXPECT_NEAR(CaudalPorUnidad(300, 1), 83.33, 0.01);
  // The dwellings sit in slots 0, 1 and 5 to show that the count adds across a gap: 4 + 6 + 2 =
  // 12. The hybrid system, or a first argument of 0, gives 1 despite those dwellings.
  v.Tipologias[0].N_viviendas = 4;
  v.Tipologias[1].N_viviendas = 6;
  v.Tipologias[5].N_viviendas = 2;
  EXPECT_EQ(UnidadesResidencial(1, "Mecanica", v), 12);
  EXPECT_EQ(UnidadesResidencial(1, "Hibrida", v), 1);
  EXPECT_EQ(UnidadesResidencial(0, "Mecanica", v), 1);
  // MENDED: a block without dwellings shows 0 per unit, not inf.
  EXPECT_EQ(CaudalPorUnidad(300, 0), 0.0);
  // 3600 / 3.6 / 4 = 250, just as 300 / 3.6 / 1 = 83.33 above; 3.6 is the divisor that takes m³/h
  // to l/s.
  EXPECT_EQ(CaudalPorUnidad(3600, 4), 250.0);
}

TEST(Ventilacion, EsquemaPorCaminoYRecuperador) {
  struct Caso {
    const char* manejo;
    const char* recuperador;
    std::optional<std::string> fichero;
  };
  // The recuperator selects a picture variant for the two UTAprimario paths, and with the
  // independent one an unknown text such as "raro" gives no picture. Rooftop ignores the
  // recuperator, so the same "raro" still yields its picture.
  const std::vector<Caso> casos = {
      {"UTAprimario_a_unid_terminales", "No", "bmp/Equipos/UTAP_A_unidades_terminalesSRec.bmp"},
      {"UTAprimario_a_unid_terminales", "SinFreecooling", "bmp/Equipos/UTAP_A_unidades_terminales.bmp"},
      {"UTAprimario_a_unid_terminales", "ConFreecooling", "bmp/Equipos/UTAP_A_unidades_terminalesbypass.bmp"},
      {"UTAprimario_Ventilacion_indep.", "No", "bmp/Equipos/UTAP_IndependienteSRec.bmp"},
      {"UTAprimario_Ventilacion_indep.", "ConFreecooling", "bmp/Equipos/UTAP_Independientebypass.bmp"},
      {"UTAprimario_Ventilacion_indep.", "raro", std::nullopt},
      {"Rooftop", "raro", "bmp/Equipos/Rooftop.bmp"},
      {"", "SinFreecooling", "bmp/Equipos/Ventilacion_en_unidades_terminales.bmp"},
  };
  for (const auto& c : casos) EXPECT_EQ(EsquemaVentilacion(c.manejo, c.recuperador), c.fichero) << c.manejo;
}

// Fallbacks differ by option and must not be unified: index -1 gives no text for the ventilation
// type but "No" for the recuperator, and an unknown text gives item 1 for the type but no item for
// the recuperator.
TEST(Ventilacion, OpcionesEnAmbosSentidos) {
  EXPECT_EQ(TextoTipoVentilacion(1), "Mecanica");
  EXPECT_EQ(TextoTipoVentilacion(-1), std::nullopt);
  EXPECT_EQ(TextoRecuperador(2), "ConFreecooling");
  EXPECT_EQ(TextoRecuperador(-1), "No");
  EXPECT_EQ(TextoCaudalMovido(2), "UTAprimario_Ventilacion_indep.");
  EXPECT_EQ(TextoCaudalMovido(0), "TomaUT");
  EXPECT_EQ(ItemCaudalMovido(""), 0);
  EXPECT_EQ(ItemCaudalMovido("Rooftop"), std::nullopt);
  EXPECT_EQ(ItemRecuperador("otro"), std::nullopt);
  EXPECT_EQ(ItemTipoVentilacion("x"), 1);
  EXPECT_EQ(ItemCO2(kCO2Sonda), 1);
}

// A refused text leaves the entry's previous value, with one message saying why.
TEST(Ventilacion, EntradasValidadasYReescritas) {
  struct Caso {
    const char* control;
    const char* texto;
    float anterior;
    float valor;
    const char* mostrado;
    std::vector<std::string> avisos;
  };
  // Some rows fix which rule speaks first: "150,5" is both fractional and above the 100 % limit,
  // yet only the whole-number message appears. "12,34" is kept as 12.34 though shown as "12,3", so
  // display rounding must not reach the value. "1e39" is beyond the largest float, about 3.4e38,
  // and is refused as above the maximum.
  const std::vector<Caso> casos = {
      {"EEfiRecupe", "60,4", 70, 70, "70", {"Se espera un nº entero y no un real"}},
      {"EEfiRecupe", "150,5", 70, 70, "70", {"Se espera un nº entero y no un real"}},
      {"EEfiRecupe", "45x", 70, 70, "70", {"Se espera un nº entero y no una letra"}},
      {"EditWVentr", "", 80, 80, "80", {"Se espera un nº entero y no una letra"}},
      {"ERealMasa", "1,5", 0.5f, 0.5f, "0,50", {"Se espera un menor o igual al máximo"}},
      {"EditTeminrec", "12,34", 0, 12.34f, "12,3", {}},
      {"EditTemaxrec", "-40", 26, 26, "26,0", {"Se espera un mayor o igual al mínimo"}},
      {"ETminUTAP", "8", 16, 16, "16", {"Se espera un mayor o igual al mínimo"}},
      {"ECaudalUTA", "150000", 0, 150000, "150000", {}},
      {"EditRendVent", "0,45", 0, 0.45f, "0,45", {}},
      {"EditRendVent", "1e39", 0.6f, 0.6f, "0,60", {"Se espera un menor o igual al máximo"}},
      // MENDED: a block's 60 dwellings stay 60 units.
      {"ENEquiposVent", "60", 1, 60, "60", {}},
  };
  for (const auto& c : casos) {
    // A new recorder per row keeps the warnings of earlier rows out of this row's comparison.
    platform::RecordingDialog d;
    const auto r = ValidaEntrada(E(c.control), c.texto, ',', c.anterior);
    EXPECT_FLOAT_EQ(r.valor, c.valor) << c.control << " " << c.texto;
    EXPECT_EQ(r.texto, c.mostrado) << c.control << " " << c.texto;
    std::vector<std::string> avisos;
    for (const auto& m : d.messages) avisos.push_back(m.caption);
    EXPECT_EQ(avisos, c.avisos) << c.control << " " << c.texto;
  }
  platform::RecordingDialog d;
  ValidaEntrada(E("EEfiRecupe"), "60,4", ',', 70);
  EXPECT_EQ(d.messages.at(0).text,
            "La eficiencia del recuperador debe estar entre 0 % y 100 %, se mantiene el valor anterior: 70 %");
}

// campo is a pointer to member, so comparing it shows which field an entry is tied to; two swapped
// fields of the same type would still compile.
TEST(Ventilacion, EntradasGuardanLosCamposDeLaUTA) {
  // MENDED: the primary unit's temperatures and the fan flow have their fields.
  EXPECT_EQ(E("ETminUTAP").campo, &DatosGenerales::TminUTAP);
  EXPECT_EQ(E("ETmaxUTAP").campo, &DatosGenerales::TmaxUTAP);
  EXPECT_EQ(E("ETminFreeCooling").campo, &DatosGenerales::TminFreeCooling);
  EXPECT_EQ(E("ECaudalUTA").campo, &DatosGenerales::CaudalUTA);
}

TEST(Ventilacion, LimiteDePotenciaEspecifica) {
  struct Caso {
    float efi, caudal, unidades;
    const char* recuperador;
    float w, wr;
  };
  // With one unit, 360 m³/h is 0.1 m³/s and the limit checked below is 695, so 695 * 0.1 * 2 =
  // 139. Efficiency 30 makes that limit negative, and the proposal stops at the floor of 15. The
  // by-pass figure does not follow efficiency: it stays 46 at 60, 30 and 0.
  const std::vector<Caso> casos = {
      {60, 360, 1, "SinFreecooling", 139, 46},
      {60, 360, 1, "No", 23, 25},
      {60, 360, 2, "SinFreecooling", 70.25f, 23},
      {73, 720, 1, "ConFreecooling", 428, 92},
      {60, 36, 1, "ConFreecooling", 15, 15},
      {60, 0, 1, "SinFreecooling", 15, 15},
      {60, 0, 1, "No", 15, 25},
      {30, 360, 1, "SinFreecooling", 15, 46},
      {0, 360, 1, "ConFreecooling", 15, 46},
  };
  for (const auto& c : casos) {
    const auto r = PropuestaConsumos(c.caudal, c.unidades, c.efi, c.recuperador);
    EXPECT_NEAR(r.recuperacion, c.w, 0.01f) << c.efi << " " << c.caudal << " " << c.recuperador;
    EXPECT_NEAR(r.bypass, c.wr, 0.01f) << c.efi << " " << c.caudal << " " << c.recuperador;
  }
  // Efficiency is a fraction here but a percentage in PropuestaConsumos: 0.6 and 60 mean the same.
  // The limit itself is not clamped and may be negative.
  EXPECT_NEAR(LimitePotenciaEspecifica(0.6f, 360, 1), 695.0f, 0.01f);
  EXPECT_NEAR(LimitePotenciaEspecifica(0.3f, 360, 1), -205.0f, 0.01f);
  // Equal sizes mean the text ends where the button sentence does; only the length after " El
  // botón" is checked, not the wording.
  EXPECT_EQ(TextoRequisitos().size(),
            TextoRequisitos().find(" El botón") + std::string(" El botón adyacente realiza esos cálculos").size());
}

TEST(Ventilacion, TextosDelResumen) {
  DatosGenerales d;
  d.Tipologia_edificio = 0;
  d.TipoVentilacion2 = "Hibrida";
  d.ManejoVentanas2 = "Abiertas";
  auto t = Textos(d);
  EXPECT_EQ(t.inferior, "Híbrida  Ventanas Abiertas noche verano");
  EXPECT_EQ(t.superior, "");
  EXPECT_EQ(t.muestra122, false);
  d.TipoVentilacion2 = "Mecanica";
  d.ManejoVentanas2 = "Cerradas";
  d.Recuperador = "ConFreecooling";
  t = Textos(d);
  EXPECT_EQ(t.inferior, "Mecánica  Ventanas Cerradas noche verano");
  EXPECT_EQ(t.superior, "Recuperador sensible con by-pass");
  EXPECT_EQ(t.muestraControlByPass, true);
  // The recuperator set above stays in the record, so the empty lower text that follows comes from
  // the empty air path, and the same recuperator reappears once the independent path is chosen.
  d.Tipologia_edificio = 4;
  // A tertiary summary names the air path by its item's caption, also for a building that
  // has none (the group shows its first item): never a code name, never an empty box.
  d.ManejoVentilacion = "";
  t = Textos(d);
  EXPECT_EQ(t.superior, "Toma en cada unidad terminal /equipo conductos");
  EXPECT_EQ(t.inferior, "");
  d.ManejoVentilacion = "UTAprimario_Ventilacion_indep.";
  t = Textos(d);
  EXPECT_EQ(t.superior, "UTAprimario ventilacion independiente");
  EXPECT_EQ(t.inferior, "Recuperador sensible con by-pass");
  EXPECT_FALSE(t.muestraControlByPass.has_value());  // a tertiary use changes no visibility
}

}  // namespace
