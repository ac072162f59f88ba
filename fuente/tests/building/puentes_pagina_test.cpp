// Thermal-bridge page rules: kinds chosen, what is shown for them, the
// transmittances, the lengths and their modes, slab and pillar. Cases marked
// MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include "building/PuentesPagina.h"
#include "engine/demanda/Envolvente.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"

using namespace edificio;

namespace {

Edificio ConZona(const char* zona = "D3") {
  Edificio e;
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = zona;
  e.SetLocalizacion(l);
  Recinto& r = *e.GetRecinto(0);
  r.Suelo_habitable_m2 = 200;
  r.Volumen_total_m3 = 600;
  r.AreaSueloTerreno[0] = 100;
  r.AreaMuroExt[0][0] = 120;
  r.AreaMuroExt[0][3] = 120;
  return e;
}

}  // namespace

TEST(PuentesPagina, ChoosingKindsStoresThemAndItsDefaults) {
  struct Caso {
    EleccionPuentes eleccion;
    int modo, pilares, ventanas, existencia;
  };
  // clang-format off
  const Caso casos[] = {
      // Continuous insulation fixes pillar kind 1, jamb kind 1 and "Con pilares", whatever the groups show.
      {{0, 2, 3, 0, 1}, 2, 1, 1, 0},
      {{0, 1, 0, 2, 0}, 1, 0, 2, 0},
      {{0, 0, 3, 1, 0}, 0, 3, 1, 1},  // "Sin pilares": no pillars
      // Given values: existence from its own group, the pillar kind stays.
      {{1, 0, 2, 1, 1}, 4, 0, 1, 1},
  };
  // clang-format on
  for (const Caso& c : casos) {
    Edificio e = ConZona();
    Construccion k = e.GetConstruccion();
    k.U_L_Puentes_forjados = 9;
    k.fi_Puentes_forjados = 9;
    e.SetConstruccion(k);
    EligePuentes(e, c.eleccion);
    k = e.GetConstruccion();
    EXPECT_EQ(k.Def_Puentes_termicos, c.modo);
    EXPECT_EQ(k.Def_Puentes_termicos_pilares, c.pilares) << c.modo;
    EXPECT_EQ(k.Def_Puentes_termicos_ventanas, c.ventanas) << c.modo;
    EXPECT_EQ(k.Existencia_pilares, c.existencia) << c.modo;
    if (c.modo == 4) {
      EXPECT_FLOAT_EQ(k.U_L_Puentes_forjados, 9);  // given values stay
    } else {
      EXPECT_NE(k.U_L_Puentes_forjados, 9) << c.modo;  // replaced by the defaults
    }
  }
  // "Sin pilares" sets the pillar pair to 0 and 100.
  Edificio e = ConZona();
  EligePuentes(e, {0, 0, 3, 0, 0});
  EXPECT_FLOAT_EQ(e.GetConstruccion().U_L_Puentes_pilares, 0);
  EXPECT_FLOAT_EQ(e.GetConstruccion().fi_Puentes_pilares, 100);
}

TEST(PuentesPagina, WhatThePageShowsByMode) {
  struct Caso {
    int modo, pilares, existencia;
    bool forjados, pilar, ventanas, existenciaGrupo, imagenPilar, anchura, editable;
    const char* fachada;
    const char* imagenPilarFichero;
  };
  // clang-format off
  const Caso casos[] = {
      {0, 0, 0, true, true, true, false, true, true, false, "FrenteForjadoNoAislado2.bmp", "PilarNoAislado.bmp"},
      {1, 3, 1, true, true, true, false, false, false, false, "FrenteForjadoAislado2.bmp", ""},
      {2, 1, 0, true, false, false, false, true, false, false, "AislamientoContinuoFachada2.bmp", "PilarAisladoExterior.bmp"},
      {4, 0, 0, false, false, false, true, true, true, true, "ParticularFachada2.bmp", "ParticularPilar.bmp"},
      {4, 0, 1, false, false, false, true, false, false, true, "ParticularFachada2.bmp", "ParticularPilar.bmp"},
      {5, 0, 0, false, false, false, true, true, true, false, "LiderFachada2.bmp", "LiderPilar.bmp"},
      // A mode without a button draws no pictures and lets nothing be typed.
      {3, 0, 0, false, false, false, false, true, true, false, "", ""},
  };
  // clang-format on
  for (const Caso& c : casos) {
    Construccion k;
    k.Def_Puentes_termicos = c.modo;
    k.Def_Puentes_termicos_pilares = c.pilares;
    k.Existencia_pilares = c.existencia;
    const VistaPuentes v = VistaDe(k);
    EXPECT_EQ(v.forjados, c.forjados) << c.modo;
    EXPECT_EQ(v.pilar, c.pilar) << c.modo;
    EXPECT_EQ(v.ventanas, c.ventanas) << c.modo;
    EXPECT_EQ(v.existencia, c.existenciaGrupo) << c.modo;
    EXPECT_EQ(v.imagenPilar, c.imagenPilar) << c.modo << " " << c.existencia;
    EXPECT_EQ(v.anchuraPilar, c.anchura) << c.modo << " " << c.existencia;
    EXPECT_EQ(v.editable, c.editable) << c.modo;
    EXPECT_EQ(v.imagenes[0], c.fachada) << c.modo;
    EXPECT_EQ(v.imagenes[3], c.imagenPilarFichero) << c.modo;
  }
}

TEST(PuentesPagina, GivenValuesAreValidatedEachUnderItsKey) {
  platform::RecordingDialog rec;
  Construccion k;
  k.Def_Puentes_termicos = kDarValores;
  k.U_L_Puentes_forjados = 0.6f;
  k.fi_Puentes_ventanas = 0.7f;
  TextosPuentes t = TextosDe(k, ',');
  t.psi[1] = "2,5";  // above the psi maximum: the value held stays
  t.psi[0] = "-1";   // the limits are accepted
  t.psi[2] = "2";
  t.psi[3] = "0,456";  // stored and shown as typed: its column takes three decimals
  t.fi[1] = "0,826";
  t.fi[0] = "1,5";  // MENDED: a temperature factor lies between 0 and 1
  ASSERT_TRUE(GuardaValoresPuentes(t, k, ','));
  EXPECT_FLOAT_EQ(k.U_L_Puentes_forjados, 0.6f);
  EXPECT_EQ(t.psi[1], "0,600");
  EXPECT_FLOAT_EQ(k.U_L_Puentes_ventanas, -1);
  EXPECT_FLOAT_EQ(k.U_L_Puentes_cubiertas, 2);
  EXPECT_FLOAT_EQ(k.U_L_Puentes_suelo_exterior, 0.456f);
  EXPECT_EQ(t.psi[3], "0,456");
  EXPECT_EQ(t.psi[0], "-1,000");
  EXPECT_FLOAT_EQ(k.fi_Puentes_forjados, 0.826f);
  EXPECT_FLOAT_EQ(k.fi_Puentes_ventanas, 0.7f);
  EXPECT_EQ(t.fi[0], "0,700");
  EXPECT_EQ(t.fi[1], "0,826");
  ASSERT_EQ(rec.messages.size(), 2u);
  EXPECT_EQ(rec.messages[0].caption, "Se espera un menor o igual al máximo");
  EXPECT_NE(rec.messages[1].text.find("El factor de temperatura"), std::string::npos);
}

TEST(PuentesPagina, DefaultsAndHiddenPillarsAreNotStoredAgain) {
  // MENDED: the defaults (and the pillar factor of 100 without pillars) are not re-validated,
  // so no range message and no value replaced.
  platform::RecordingDialog rec;
  for (int modo : {0, 1, 2, 5}) {
    Construccion k;
    k.Def_Puentes_termicos = modo;
    k.fi_Puentes_pilares = 100;
    k.U_L_Puentes_forjados = 0.456f;
    TextosPuentes t = TextosDe(k, ',');
    EXPECT_FALSE(GuardaValoresPuentes(t, k, ','));
    EXPECT_FLOAT_EQ(k.fi_Puentes_pilares, 100);
    EXPECT_FLOAT_EQ(k.U_L_Puentes_forjados, 0.456f);
  }
  Construccion k;
  k.Def_Puentes_termicos = kDarValores;
  k.Existencia_pilares = 1;
  k.fi_Puentes_pilares = 100;
  TextosPuentes t = TextosDe(k, ',');
  EXPECT_TRUE(GuardaValoresPuentes(t, k, ','));
  EXPECT_FLOAT_EQ(k.fi_Puentes_pilares, 100);
  EXPECT_TRUE(rec.messages.empty());
}

// A length is stored as typed and shown in whole metres of five digits.
TEST(PuentesPagina, GivenLengthsShowWholeMetresOfFiveDigits) {
  platform::RecordingDialog rec;
  Construccion k;
  k.Longitud_puentes_termicos_modo = "Facilitados";
  std::array<std::string, kLongitudes> t;
  t.fill("0");
  struct Caso {
    const char* texto;
    float valor;
    const char* mostrado;
    const char* mensaje;  // caption, "" none
  };
  // In order: a refused text keeps the length the previous case stored.
  const Caso casos[] = {{"12,4", 12.4f, "12", ""},
                        {"12,6", 12.6f, "13", ""},
                        {"123456", 123456, "123460", ""},
                        {"", 123456, "123460", "Se espera un nº real y no una letra"},
                        {"abc", 123456, "123460", "Se espera un nº real y no una letra"},
                        {"-3", 123456, "123460", "Se espera un mayor o igual al mínimo"},
                        {"2000000", 123456, "123460", "Se espera un menor o igual al máximo"},
                        {"0", 0, "0", ""}};
  for (const Caso& c : casos) {
    rec.messages.clear();
    t[3] = c.texto;
    ASSERT_TRUE(GuardaLongitudes(t, k, ','));
    EXPECT_FLOAT_EQ(k.Long_pilares_Sur, c.valor) << c.texto;
    EXPECT_EQ(t[3], c.mostrado) << c.texto;
    if (*c.mensaje) {
      ASSERT_EQ(rec.messages.size(), 1u) << c.texto;
      EXPECT_EQ(rec.messages[0].caption, c.mensaje);
    } else {
      EXPECT_TRUE(rec.messages.empty()) << c.texto;
    }
  }
}

TEST(PuentesPagina, EstimatedLengthsAreTheEnginesAndNeverStoredFromThePage) {
  struct Caso {
    const char* modo;
    bool estimados;
  };
  // MENDED: an empty or unknown mode counts as "Estimados" (it was switched to "Facilitados").
  for (const Caso& c : {Caso{"Estimados", true}, {"", true}, {"Otro", true}, {"Facilitados", false}}) {
    Edificio e = ConZona();
    Construccion k = e.GetConstruccion();
    k.Longitud_puentes_termicos_modo = c.modo;
    k.Perimetro_forjados = 7;
    e.SetConstruccion(k);
    const auto l = CargaLongitudes(e);
    const engine::demanda::LongitudesPuentes estimadas = engine::demanda::EstimaLongitudesPuentes(e, 0, 0);
    if (c.estimados) {
      EXPECT_EQ(e.GetConstruccion().Longitud_puentes_termicos_modo, "Estimados") << c.modo;
      EXPECT_FLOAT_EQ(l[6], estimadas.forjados) << c.modo;
      EXPECT_FLOAT_EQ(l[11], estimadas.sueloTerreno) << c.modo;
      EXPECT_GT(l[11], 0) << c.modo;
      // MENDED: the edits store nothing in "Estimados" (they used to clear the twelve lengths).
      std::array<std::string, kLongitudes> t;
      t.fill("99");
      k = e.GetConstruccion();
      EXPECT_FALSE(GuardaLongitudes(t, k, ','));
      EXPECT_EQ(Longitudes(k), l);
    } else {
      EXPECT_FLOAT_EQ(l[6], 7);
    }
  }
}

TEST(PuentesPagina, SlabThicknessAndPillarWidth) {
  platform::RecordingDialog rec;
  struct Caso {
    const char *forjado, *pilar;
    float espesor, anchura;
    const char *textoForjado, *textoPilar;
    std::size_t mensajes;
  };
  const Caso casos[] = {{"0,05", "0,3", 0.2f, 0.3f, "0,20", "0,30", 1},
                        {"0,257", "0,6", 0.257f, 0.3f, "0,26", "0,30", 1},
                        {"0,5", "0,1", 0.5f, 0.1f, "0,50", "0,10", 0},
                        {"0,1", "0,5", 0.1f, 0.5f, "0,10", "0,50", 0}};
  for (const Caso& c : casos) {
    rec.messages.clear();
    Construccion k;
    std::string f = c.forjado, p = c.pilar;
    GuardaForjadoPilar(f, p, k, ',');
    EXPECT_FLOAT_EQ(k.Espesor_forjado, c.espesor) << c.forjado;
    EXPECT_FLOAT_EQ(k.Anchura_pilar, c.anchura) << c.pilar;
    EXPECT_EQ(f, c.textoForjado);
    EXPECT_EQ(p, c.textoPilar);
    EXPECT_EQ(rec.messages.size(), c.mensajes) << c.forjado;
  }
}
