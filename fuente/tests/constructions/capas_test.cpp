// Properties of a layer list, the air-gap resistances and the editor's rules.
#include "constructions/Capas.h"

#include <gtest/gtest.h>

#include "app/AyudasVentana.h"
#include "constructions/BaseDatosMuros.h"
#include "platform/RecordingDialog.h"

namespace {

// Checks what is computed from a list of layers: U, weight, thickness and vapour resistance, the
// texts shown for a layer, the resistance of air gaps, and the rules a composition must meet to be
// stored. Layers hold text, so the cases also cover how a decimal point, an empty field and a word
// that is no number are read. Con() builds a layer with just the fields a case needs and leaves
// the others empty.
Capa Con(std::string rterm, std::string espesorTexto = "0,1", std::string nombre = "X", std::string grupo = "G") {
  Capa c;
  c[especificacion] = std::move(nombre);
  c[espesor] = std::move(espesorTexto);
  // Qualified because the parameter rterm hides the enumerator of that name.
  c[CampoCapa::rterm] = std::move(rterm);
  c[grupo_name] = std::move(grupo);
  return c;
}

TEST(Capas, UDelResumenPorGrupo) {
  struct Caso {
    const char* grupo;
    std::vector<Capa> capas;
    const char* u;
  };
  // U is 1 over the sum of resistances. Exterior walls have 0,17 in surfaces, so a layer of 2
  // gives 1 / 2,17 = 0,46; against the ground the outer surface adds almost nothing, so 1 / 1,13 =
  // 0,88.
  const Caso casos[] = {
      {"Muros_exterior-interior", {}, "5,88"},           {"Muros_exterior-interior", {Con("0,5")}, "1,49"},
      {"Muros_exterior-interior", {Con("2.0")}, "0,46"},  // a point reads as a comma
      {"Muros_terreno-interior", {Con("1")}, "0,88"},    {"Forjados_interior-terreno", {}, "5,88"},
      {"Forjados_interior-exterior", {}, "4,76"},
  };
  for (const Caso& c : casos) {
    const float he = CoeficienteSuperficial(c.grupo, "he"), hi = CoeficienteSuperficial(c.grupo, "hi");
    EXPECT_EQ(FormatoComa(ResumeCapas(c.capas, he, hi).U, 2), c.u) << c.grupo;
    // The chooser's rule adds in the other order and lists the same U.
    EXPECT_EQ(FormatoComa(UComposicionAlmacenada(c.capas, he, hi), 2), c.u) << c.grupo;
  }
}

TEST(Capas, SumasFilasYCamarasDeAire) {
  Capa ladrillo{"Ladrillo", "0,115", "0,52", "1200", "1000", "10", "0,221", "LH", "cte", "Fábricas de ladrillo"};
  Capa camara{"Cámara de aire sin ventilar", "0,05", "0,3", "", "", "1", "0,18", "CA", "cte",
              "Cámara de aire sin ventilar"};
  const auto r = ResumeCapas({ladrillo, camara}, 25, 7.69f);
  // 1200 x 0,115 = 138; the gap has no density and adds nothing.
  EXPECT_NEAR(r.peso, 138.0f, 1e-3);
  EXPECT_NEAR(r.espesor, 0.165f, 1e-6);
  // Vapour factor times thickness, summed: 10 x 0,115 + 1 x 0,05.
  EXPECT_NEAR(r.resistenciaVapor, 1.2f, 1e-5);
  EXPECT_FLOAT_EQ(1 / r.U, 1 / 25.f + 0.221f + 0.18f + 1 / 7.69f);  // the gap adds its 0,18 whatever its size
  EXPECT_EQ(ResumeCapas({camara, ladrillo}, 25, 7.69f).U, r.U);     // order changes nothing

  EXPECT_EQ(FilaVisibleCapa(ladrillo),
            (std::array<std::string, 6>{"Ladrillo (0,115 m)", "0,115", "0,52", "0,221", "1,15", "138"}));
  EXPECT_EQ(FilaVisibleCapa(camara)[2], "");  // no conductivity shown for an air gap
  EXPECT_EQ(FilaVisibleCapa(Capa{})[0], " (0,000 m)");
  // 9999 is the coefficient that stands for ground contact, so a word is shown instead of the
  // number.
  EXPECT_EQ(LineaCoeficiente("he", 9999), "Terreno");
  EXPECT_EQ(LineaCoeficiente("hi", 7.69f), "hi= 7,69 W/m2K");
}

TEST(Capas, CampoQueNoEsNumeroAvisaYCuentaCero) {
  platform::RecordingDialog rec;
  // Counted as 0, the layer leaves the U of the two surfaces, and the user is told.
  EXPECT_EQ(ResumeCapas({Con("abc")}, 25, 7.69f).U, ResumeCapas({}, 25, 7.69f).U);
  EXPECT_EQ(rec.messages.size(), 1u);
}

TEST(Capas, ResistenciaDeCamarasNuevas) {
  struct Caso {
    const char* grupo;
    bool vertical;
    float d;
    float r;
  };
  // A slightly ventilated gap has half the value of an unventilated one: 0,18 / 2 = 0,09 upright
  // and 0,16 / 2 = 0,08 flat. In the very ventilated case the result is 0,05 even at 0,3 m.
  const Caso casos[] = {
      {"Cámara de aire sin ventilar", true, 0.015f, 0.17f},
      {"Cámara de aire sin ventilar", false, 0.015f, 0.16f},
      {"Cámara de aire sin ventilar", true, 0.01f, 0.15f},  // exactly 0,01: first band
      {"Cámara de aire sin ventilar", false, 0.01f, 0.15f},
      {"Cámara de aire sin ventilar", true, 0.02f, 0.17f},  // exactly 0,02: second band
      {"Cámara de aire sin ventilar", true, 0.05f, 0.18f},
      {"Cámara de aire ligeramente ventilada", true, 0.03f, 0.09f},
      {"Cámara de aire ligeramente ventilada", false, 0.03f, 0.08f},
      {"Cámara de aire ligeramente ventilada", true, 0.005f, 0.075f},
      {"Cámara de aire muy ventilada", false, 0.3f, 0.05f},
  };
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(ResistenciaCamara(c.grupo, c.vertical, c.d), c.r) << c.grupo << c.d;
  EXPECT_EQ(RangoLadrillo("1 pie LM métrico o catalán 40 mm < G < 50 mm"), "Espesor entre 0,24 y 0,28 m)");
  EXPECT_EQ(RangoLadrillo("Ladrillo cerámico hueco (genérico)"), "");
}

TEST(Capas, ReglasParaAlmacenarUnaComposicion) {
  // The group is "G" here as in the brick, so it is the name that marks a layer as an air gap.
  const Capa aire = Con("0,18", "0,05", "Cámara de aire sin ventilar");
  const Capa ladrillo = Con("0,2");
  using V = std::vector<std::string>;
  const std::string empieza = "El cerramiento no puede empezar por una cpaa de aire";
  const std::string termina = "El cerramiento no puede terminar con una capa de aire";
  EXPECT_EQ(ErroresComposicion({}), V{"El cerramiento debe contener almenos una capa"});
  EXPECT_EQ(ErroresComposicion({aire, ladrillo}), V{empieza});
  EXPECT_EQ(ErroresComposicion({ladrillo, aire}), V{termina});
  // A lone gap is both first and last, so it breaks both rules, reported start first.
  EXPECT_EQ(ErroresComposicion({aire}), (V{empieza, termina}));
  EXPECT_EQ(ErroresComposicion({aire, ladrillo, aire}), (V{empieza, termina}));
  // A gap between two solid layers is accepted.
  EXPECT_TRUE(ErroresComposicion({ladrillo, aire, ladrillo}).empty());
}

}  // namespace
