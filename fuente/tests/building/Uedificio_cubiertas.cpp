// The roofs page acting as a user, and the U choice of the U panel.
// Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>

#include "PaginaEnvolvente_apoyo.h"
#include "building/Uedificio.h"
#include "constructions/Umuros.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"

namespace {

using pruebas::Contiene;
using pruebas::FondoDe;
using pruebas::Pulsa;
using pruebas::Rojo;
using pruebas::VentanaPrueba;

// The building window on its roofs page, for a building in D3 (roof limit 0,35).
struct Cubiertas : pruebas::PaginaEnvolvente {
  // Mode and objective reach the building before the window is built, so a test picks its
  // situation here. The defaults, new work under certification, are a case in which a U above its
  // limit turns red. NombreTechoExt1 takes the focus when an edit is left.
  explicit Cubiertas(VentanaPrueba& v, const char* modo = "Nuevo", const char* objetivo = "Certificacion")
      : PaginaEnvolvente(v, &TDefEdificio::TSCubiertas, "NombreTechoExt1", modo, objetivo) {}
};

// Types a run of areas into one edit of one window, leaving it after each, and compares the text
// shown, the float in zone 0 and the messages told.
TEST(UedificioCubiertas, UnAreaTecleadaSeGuardaComoSeMuestra) {
  VentanaPrueba v;
  Cubiertas m(v);
  // The largest building an entry takes: its envelope holds any area the entry takes.
  m.Zona().Suelo_habitable_m2 = TFunBas::BuscaParametro("Area")->maximo;
  m.Zona().Volumen_total_m3 = TFunBas::BuscaParametro("Volumen")->maximo;
  struct Caso {
    const char* tecleado;
    const char* mostrado;
    float guardado;
    const char* aviso;  // caption of the validator's message, "" none
  };
  // The order of the rows matters. 900000 is the last area accepted, so it is the text and the
  // value that the five refused entries after it must leave in place.
  const Caso casos[] = {
      // MENDED: an area is stored and shown as typed, at its decimals.
      {"12,34", "12,34", 12.34f, ""},
      {"12.34", "12,34", 12.34f, ""},
      {"234,56", "234,56", 234.56f, ""},
      {"12345,67", "12345,67", 12345.67f, ""},  // MENDED: no cut to five significant digits
      {"123456", "123456,0", 123456.0f, ""},    // MENDED
      {"900000", "900000,0", 900000.0f, ""},
      // MENDED: a refused text leaves the area it held.
      {"12m2", "900000,0", 900000.0f, "Se espera un nº real y no una letra"},  // no number read off the front
      {"900001", "900000,0", 900000.0f, "Se espera un menor o igual al máximo"},
      {"-3", "900000,0", 900000.0f, "Se espera un mayor o igual al mínimo"},
      {"", "900000,0", 900000.0f, "Se espera un nº real y no una letra"},
      {"x", "900000,0", 900000.0f, "Se espera un nº real y no una letra"},
  };
  for (const Caso& c : casos) {
    // The recorder gathers messages for the whole life of the window, so it is emptied here to
    // count those of this entry alone.
    v.rec.clear();
    m.Teclea("ACUBIERTATER", c.tecleado);
    EXPECT_EQ(m.E("ACUBIERTATER")->text().toStdString(), c.mostrado) << c.tecleado;
    EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaTerreno[0], c.guardado) << c.tecleado;
    // Leaving the edit stores twice (on entering and on leaving) but only the bad entry is told.
    EXPECT_EQ(v.rec.messages.size(), *c.aviso ? 1u : 0u) << c.tecleado;
    // An empty `aviso` starts with the terminating zero, so `*c.aviso` is false and no message is
    // looked at.
    if (*c.aviso) {
      EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    }
  }
  // On a house of 100 m2 and 300 m3 an area past twice its plan (a slip of 900 m2) is refused, with
  // the bound and why, and the area held stays.
  m.Zona().Suelo_habitable_m2 = 100;
  // With 100 m2 the bound is far below the maximum the entry itself takes: 150,56 passes and
  // becomes the held value, while 900000 is refused by the size of the building.
  m.Zona().Volumen_total_m3 = 300;
  m.Teclea("ACUBIERTATER", "150,56");
  // Emptied after the accepted entry, so that the single message expected below belongs to the
  // refusal.
  v.rec.clear();
  m.Teclea("ACUBIERTATER", "900000");
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaTerreno[0], 150.56f);
  // Fatal on purpose: the next check reads messages[0], which must exist.
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("(a lo sumo, el doble de una planta del edificio)"), std::string::npos)
      << v.rec.messages[0].text;
  // Each family reaches its own members of zone 0.
  m.Teclea("ACUBIERTAH1", "40");
  m.Teclea("ACUBIERTAS1", "25,5");
  // No sunlit total was typed for this orientation, so a shade of 3 exceeds a total of 0 and is
  // brought down to 0. The S1 entry before it went to column 3, while this one goes to column 5.
  m.Teclea("ACUBIERTAE1Sombra", "3");
  m.Teclea("ACUBIERTAOL3", "60");
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[0], 40.0f);
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaIncl[0][3], 25.5f);
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaInclSombra[0][5], 0.0f);  // capped: its total is 0
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaBuhardillaExt[0], 60.0f);
}

// Works the total (ACUBIERTAH1) and the shade (ACUBIERTAH2) of horizontal type 1 against each
// other. The shade may equal the total but not exceed it, and lowering the total pulls the shade
// down with it.
TEST(UedificioCubiertas, LaSombraNoPasaDelTotal) {
  VentanaPrueba v;
  Cubiertas m(v);
  const std::string kTope = "El área total es inferior al área a la sombra";
  struct Paso {
    const char* edit;
    const char* texto;
    float total, sombra;
    int topes;   // cap messages
    int avisos;  // validator messages
  };
  // A running story, each row starting from the state the one before left. Shade 12 over total 10
  // is stored as 10 with one cap message; later the total drops from 10 to 4 while the shade holds
  // 5, so the shade becomes 4 and the cap is told again.
  const Paso pasos[] = {
      {"ACUBIERTAH1", "10", 10, 0, 0, 0},  {"ACUBIERTAH2", "10", 10, 10, 0, 0},  // equal passes
      {"ACUBIERTAH2", "12", 10, 10, 1, 0}, {"ACUBIERTAH2", "5", 10, 5, 0, 0},
      {"ACUBIERTAH1", "x", 10, 5, 0, 1},  // MENDED: the letter is told, the total stays
      {"ACUBIERTAH1", "4", 4, 4, 1, 0},    {"ACUBIERTAH2", "y", 4, 4, 0, 1},  // a letter in the shade alone
  };
  for (const Paso& p : pasos) {
    v.rec.clear();
    m.Teclea(p.edit, p.texto);
    EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[0], p.total) << p.edit << " " << p.texto;
    EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSombra[0], p.sombra) << p.edit << " " << p.texto;
    EXPECT_EQ(Contiene(v.rec, kTope), p.topes) << p.edit << " " << p.texto;
    // Whatever is not a cap message came from the validator, so the two kinds are counted apart
    // even if both appear in one step.
    EXPECT_EQ(static_cast<int>(v.rec.messages.size()) - p.topes, p.avisos) << p.edit << " " << p.texto;
  }
  // The capped value must be in the edit as well as in the model: the refused "y" is replaced by
  // the 4 that is held.
  EXPECT_EQ(m.E("ACUBIERTAH2")->text(), "4,0");
}

// Follows a typed U from its edit to the composition it belongs to, and checks the red background
// against the limit that applies to that kind of roof.
TEST(UedificioCubiertas, UTecleadaLlegaASuComposicionYSeMarcaSobreElLimite) {
  VentanaPrueba v;
  Cubiertas m(v);
  EXPECT_EQ(m.E("EUmaxCTECubiertaExt")->text(), "0,35");
  EXPECT_EQ(m.E("EUmaxCTECubiertaExtInc")->text(), "0,35");
  struct Caso {
    const char* edit;
    int composicion;
    const char* tecleado;
    const char* mostrado;
    float guardado;
    bool rojo;
    const char* aviso;
  };
  // `composicion` is the index of the composition that the edit writes to. The UCUBIERTAH1 rows
  // depend on their order, since the 0 accepted in the fourth is what the three refused ones must
  // keep. Limits differ by contact: 0,4 is red for a roof to the outside, while 0,6 is not for one
  // against the ground.
  const Caso casos[] = {
      {"UCUBIERTAH1", 15, "0,347", "0,35", 0.347f, false, ""},  // MENDED: stored as typed, below the limit
      {"UCUBIERTAH1", 15, "0.36", "0,36", 0.36f, true, ""},
      {"UCUBIERTAH1", 15, "10", "10,00", 10.0f, true, ""},
      {"UCUBIERTAH1", 15, "0", "0,00", 0.0f, false, ""},
      // MENDED: a refused text leaves the U it held.
      {"UCUBIERTAH1", 15, "", "0,00", 0.0f, false, "Se espera un nº real y no una letra"},
      {"UCUBIERTAH1", 15, "12", "0,00", 0.0f, false, "Se espera un menor o igual al máximo"},
      {"UCUBIERTAH1", 15, "-0,5", "0,00", 0.0f, false, "Se espera un mayor o igual al mínimo"},
      {"UCUBIERTAN", 18, "0,4", "0,40", 0.4f, true, ""},
      {"UCUBIERTATER", 21, "0,6", "0,60", 0.6f, false, ""},  // ground limit 0,65
      {"UCUBIERTAADI", 23, "0,7", "0,70", 0.7f, true, ""},   // party limit 0,65
      {"UCUBIERTAPI", 25, "1,1", "1,10", 1.1f, false, ""},   // same use 1,2
      {"UCUBIERTAPID", 48, "0,9", "0,90", 0.9f, true, ""},   // other use 0,85
      {"UCUBIERTAOL1", 27, "2", "2,00", 2.0f, false, ""},    // compared through the partition only
  };
  for (const Caso& c : casos) {
    v.rec.clear();
    m.Teclea(c.edit, c.tecleado);
    EXPECT_EQ(m.E(c.edit)->text().toStdString(), c.mostrado) << c.edit << " " << c.tecleado;
    // The float is compared with what was typed, not with the two decimals on screen: 0,347 shows
    // as 0,35 but has to stay 0.347, or it would no longer lie below the limit.
    EXPECT_FLOAT_EQ(m.Activo().GetComposicion(c.composicion)->U, c.guardado) << c.edit << " " << c.tecleado;
    EXPECT_EQ(Rojo(m.E(c.edit)), c.rojo) << c.edit << " " << c.tecleado;
    EXPECT_EQ(v.rec.messages.size(), *c.aviso ? 1u : 0u) << c.edit << " " << c.tecleado;
    // The count above is a non-fatal check, so the list may still be empty here; without the
    // second condition a failed case would index an empty vector.
    if (*c.aviso && !v.rec.messages.empty()) {
      EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    }
  }
}

// Crosses kind of work, objective and rehabilitation mark. In existing work a roof is compared
// once it is marked, in new work without any mark, and the objectives "CertificacionSolo" and
// "Simulacion" show neither red nor check boxes.
TEST(UedificioCubiertas, LasMarcasDeLimiteSiguenElTipoDeObraYElObjetivo) {
  struct Caso {
    const char* modo;
    const char* objetivo;
    int reh;  // mark of horizontal type 1
    bool rojo, casillas;
  };
  const Caso casos[] = {
      {"Nuevo", "Certificacion", 0, true, false},     {"Nuevo", "No_Existe", 0, true, false},
      {"Existente", "Certificacion", 0, false, true}, {"Existente", "Certificacion", 1, true, true},
      {"Existente", "No_Existe", 1, true, true},      {"Nuevo", "CertificacionSolo", 0, false, false},
      {"Existente", "Simulacion", 1, false, false},
  };
  // Mode and objective are set in the constructor of the page, so every case needs a window of its
  // own.
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Cubiertas m(v, c.modo, c.objetivo);
    m.Zona().MarcasRehabilitacion[RCubiertaExt1Reh] = c.reh;
    // 0.5 is above the roof limit of 0,35, so whether the edit turns red depends on the comparison
    // being applied and not on the number.
    m.Activo().GetComposicion(15)->U = 0.5f;
    // Mark and U were written straight into the model, behind the window's back; the load is what
    // brings them to the screen.
    m.w->CargaPaginaCubiertas();
    const std::string caso = std::string(c.modo) + " " + c.objetivo + " " + std::to_string(c.reh);
    EXPECT_EQ(Rojo(m.E("UCUBIERTAH1")), c.rojo) << caso;
    EXPECT_EQ(m.C<QCheckBox>("CBCubiertaExt1")->isVisible(), c.casillas) << caso;
    // isVisibleTo asks whether the box would show if the window did, so the answer comes from the
    // hiding of type 2 and not from the state of the window.
    EXPECT_EQ(m.C<QCheckBox>("CBCubiertaInteriorDUso2")->isVisibleTo(m.w.get()), false) << caso;  // type 2 hidden
    EXPECT_EQ(m.C<QWidget>("PUDefectoCubiertasExistentes")->isVisible(), std::string(c.modo) != "Nuevo") << caso;
    EXPECT_EQ(m.C<QCheckBox>("CBCubiertaExt1")->isChecked(), c.reh == 1) << caso;
    EXPECT_EQ(m.Zona().MarcasRehabilitacion[RCubiertaExt1Reh], c.reh) << caso;  // the load stores nothing
  }
}

// Builds up the partition to a non-habitable space one datum at a time. Its combined U reads
// "0,00" with no partition, is blank while the attic's own roof is unknown, and is compared with
// the limit once both sides are given.
TEST(UedificioCubiertas, LaParticionDelLocalNoHabitableSeComparaYSiLeFaltaUnDatoNoPasaPorCero) {
  VentanaPrueba v;
  Cubiertas m(v);
  QLineEdit* eu = m.E("EUCTECubiertaOLocal");
  EXPECT_EQ(eu->text(), "0,00");  // no partition at all
  m.Teclea("ACUBIERTAOL1", "100");
  m.Teclea("UCUBIERTAOL1", "1,5");
  // MENDED: the attic's own roof is missing, which is not a U of 0.
  EXPECT_EQ(eu->text(), "");
  EXPECT_FALSE(Rojo(eu));
  // Neither red nor white: the blank edit has a background of its own, so that missing data cannot
  // be taken for a pass or for a failure.
  EXPECT_NE(FondoDe(eu), QColor(Qt::white));
  m.Teclea("ACUBIERTAOL3", "120");
  m.Teclea("UCUBIERTAOL3", "2");
  // Fatal, because an empty text would make the colour checks that follow meaningless.
  ASSERT_FALSE(eu->text().isEmpty());
  EXPECT_TRUE(Rojo(eu));  // compared with the partition limit 0,65, not the ceiling's own U
  // The ceiling's own 1,5 is far over 0,65 and still not red, since this construction is judged
  // through the combined value in `eu`.
  EXPECT_FALSE(Rojo(m.E("UCUBIERTAOL1")));
  // A better insulated ceiling passes.
  m.Teclea("UCUBIERTAOL1", "0,3");
  EXPECT_FALSE(Rojo(eu)) << eu->text().toStdString();
}

// Puts values in the hidden edits of horizontal type 2 and then stores through the visible type 1.
// The hidden ones must reach neither the model, nor the validator, nor the limit check.
TEST(UedificioCubiertas, LosTiposSinUsoNiSeGuardanNiSeComparan) {  // MENDED
  VentanaPrueba v;
  Cubiertas m(v);
  // Index 1 of the areas and composition 16 are those of horizontal type 2. The 7 and the 0.2
  // differ from the edits' "x" and "9", so any write from them would show.
  m.Zona().AreaCubiertaHzSol[1] = 7;
  m.Activo().GetComposicion(16)->U = 0.2f;
  // A letter would bring a validator message and a U of 9 would turn red, so each hidden edit
  // gives itself away if it is processed.
  m.E("ACUBIERTAH12")->setText("x");
  m.E("UCUBIERTAH12")->setText("9");
  // setText clears the modified flag of a QLineEdit, so the flag has to be set after the texts and
  // not before.
  m.E("ACUBIERTAH12")->setModified(true);  // as the user's keys leave them
  m.E("UCUBIERTAH12")->setModified(true);
  m.Teclea("ACUBIERTAH1", "5");
  m.Teclea("UCUBIERTAH1", "0,3");
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[1], 7.0f);
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(16)->U, 0.2f);
  EXPECT_FALSE(Rojo(m.E("UCUBIERTAH12")));  // a hidden type is not put under the check
}

// Lowering a count asks before data goes; "Cancelar" keeps everything.
TEST(UedificioCubiertas, BajarElNumeroDeTiposPreguntaYAnularLoDeja) {  // MENDED
  // The same lowering is asked twice on one window, first cancelled and then accepted, so the
  // second half also proves that the cancelled attempt left the data ready to be cleared.
  VentanaPrueba v;
  Cubiertas m(v);
  // The list counts from zero: item 2 means three types in use, and UltimoTipoCubiertaHz holds
  // that same index.
  m.Elige("CBTechosHzTipo", 2);
  ASSERT_EQ(m.Activo().GetConstruccion().UltimoTipoCubiertaHz, 2);
  EXPECT_TRUE(m.C<QGroupBox>("GBTechosHzTipo3")->isVisible());
  m.Teclea("ACUBIERTAH13", "7");
  m.Teclea("UCUBIERTAH12", "0,3");
  m.C<QCheckBox>("CBCubiertaExt3")->click();
  ASSERT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[2], 7.0f);
  ASSERT_EQ(m.Zona().MarcasRehabilitacion[RCubiertaExt1Reh + 2], 1);

  // The answer is queued before the choice, because the question is put and answered while the
  // list is still changing.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  m.Elige("CBTechosHzTipo", 0);
  EXPECT_EQ(v.rec.questions.size(), 1u);
  // Cancelling has to bring the list back to 2 as well, or the screen would show one type while
  // the model holds three.
  EXPECT_EQ(m.C<QComboBox>("CBTechosHzTipo")->currentIndex(), 2);
  EXPECT_EQ(m.Activo().GetConstruccion().UltimoTipoCubiertaHz, 2);
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[2], 7.0f);
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(16)->U, 0.3f);
  EXPECT_TRUE(m.C<QGroupBox>("GBTechosHzTipo3")->isVisible());

  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  m.Elige("CBTechosHzTipo", 0);
  // The recorder was not cleared in between, so this counts both questions: the cancelled one and
  // this one.
  EXPECT_EQ(v.rec.questions.size(), 2u);
  EXPECT_EQ(m.Activo().GetConstruccion().UltimoTipoCubiertaHz, 0);
  EXPECT_FLOAT_EQ(m.Zona().AreaCubiertaHzSol[2], 0.0f);
  // Clearing a type leaves its composition in its undefined state, with this name and a U of 0,
  // and the area of the type goes with it.
  EXPECT_EQ(m.Activo().GetComposicion(16)->Nombre, "No definido");
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(16)->U, 0.0f);
  EXPECT_EQ(m.Zona().MarcasRehabilitacion[RCubiertaExt1Reh + 2], 1);  // marks stay
  EXPECT_FALSE(m.C<QGroupBox>("GBTechosHzTipo2")->isVisible());
  EXPECT_FALSE(m.C<QGroupBox>("GBTechosHzTipo3")->isVisible());
}

// Fills the compositions and areas of all the roof families, lowers one list and checks that the
// loss stops at the types dropped from that family.
TEST(UedificioCubiertas, CadaSelectorVaciaSoloLosTiposDeSuFamiliaQueQuedanFuera) {
  struct Caso {
    const char* lista;
    int desde, hasta;
    std::vector<int> vaciadas, intactas;  // compositions
  };
  // In the first row going from item 2 to item 1 drops the third horizontal type, so 17 is emptied
  // while 15 and 16 stay, and so does 19, which is inclined. The third list governs several kinds
  // of roof at once, hence its six compositions.
  const Caso casos[] = {
      {"CBTechosHzTipo", 2, 1, {17}, {15, 16, 19}},
      {"CBTechosInclTipo", 2, 0, {19, 20}, {18, 16}},
      {"CBTechosOtrosTipo", 1, 0, {29, 30, 24, 22, 26, 49}, {27, 28, 23, 21, 25, 48}},
      {"CBTechosHzTipo", 1, 2, {}, {16, 17}},  // raising clears nothing
  };
  for (const Caso& c : casos) {
    VentanaPrueba v;
    Cubiertas m(v);
    // All three lists go to their last item first, so every type is in use. The third has two
    // types, so its last item is 1 and not 2.
    for (const char* l : {"CBTechosHzTipo", "CBTechosInclTipo", "CBTechosOtrosTipo"})
      m.Elige(l, l == std::string("CBTechosOtrosTipo") ? 1 : 2);
    m.Elige(c.lista, c.desde);
    // The data go in after the lists are set; put in earlier, the move to `desde` could already
    // clear some of them.
    for (int s = 15; s <= 30; ++s) m.Activo().GetComposicion(s)->U = 0.5f;
    // These two lie outside the run 15 to 30 but belong to the third list, as its row in the table
    // shows.
    for (int s : {48, 49}) m.Activo().GetComposicion(s)->U = 0.5f;
    Recinto& z = m.Zona();
    z.AreaCubiertaHzSol.fill(4);
    for (auto& a : z.AreaCubiertaInclSombra) a.fill(4);
    z.AreaCubiertaTerreno.fill(4);
    Construccion k = m.Activo().GetConstruccion();
    k.Renovacion_Buhardilla = {3, 3};
    m.Activo().SetConstruccion(k);
    v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    m.Elige(c.lista, c.hasta);
    for (int s : c.vaciadas) EXPECT_FLOAT_EQ(m.Activo().GetComposicion(s)->U, 0.0f) << c.lista << " " << s;
    for (int s : c.intactas) EXPECT_FLOAT_EQ(m.Activo().GetComposicion(s)->U, 0.5f) << c.lista << " " << s;
    const std::string lista = c.lista;
    // Two rows use this list; `hasta` tells the lowering from the raising, in which nothing is
    // emptied.
    if (lista == "CBTechosHzTipo" && c.hasta == 1) {
      EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[1], 4.0f);
      EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[2], 0.0f);
    }
    if (lista == "CBTechosInclTipo") {
      // The first index is the type and the second the orientation: type 1 keeps its 4 while types
      // 2 and 3 lose theirs, and the horizontal areas are untouched.
      EXPECT_FLOAT_EQ(z.AreaCubiertaInclSombra[0][2], 4.0f);
      EXPECT_FLOAT_EQ(z.AreaCubiertaInclSombra[1][2], 0.0f);
      EXPECT_FLOAT_EQ(z.AreaCubiertaInclSombra[2][5], 0.0f);
      EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[2], 4.0f);
    }
    if (lista == "CBTechosOtrosTipo") {
      EXPECT_FLOAT_EQ(z.AreaCubiertaTerreno[0], 4.0f);
      EXPECT_FLOAT_EQ(z.AreaCubiertaTerreno[1], 0.0f);
      EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[0], 3);
      // The airtightness level of the dropped second type returns to 0, and that of the first
      // keeps its 3.
      EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[1], 0);
    }
  }
}

// The two groups of radio buttons write to separate places of Renovacion_Buhardilla, and loading
// the page must show both without writing back.
TEST(UedificioCubiertas, LosNivelesDeEstanquidadSeGuardanPorTipo) {
  VentanaPrueba v;
  Cubiertas m(v);
  m.Elige("CBTechosOtrosTipo", 1);
  // The last digit of the button is the level stored: 23 puts a 3 in place 1, and 1 further down
  // puts a 1 in place 0. A 0 is a type with no level chosen.
  m.C<QRadioButton>("RGLNATecho23")->click();
  EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[1], 3);
  EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[0], 0);
  m.C<QRadioButton>("RGLNATecho1")->click();
  EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[0], 1);
  // A reload shows both from the model.
  Construccion k = m.Activo().GetConstruccion();
  k.Renovacion_Buhardilla = {4, 2};
  m.Activo().SetConstruccion(k);
  m.w->CargaPaginaCubiertas();
  EXPECT_TRUE(m.C<QRadioButton>("RGLNATecho4")->isChecked());
  EXPECT_TRUE(m.C<QRadioButton>("RGLNATecho22")->isChecked());
  EXPECT_EQ(m.Activo().GetConstruccion().Renovacion_Buhardilla[0], 4);
}

// The chooser opened from a roof's button: "Aceptar" on a listed composition.
TEST(UedificioCubiertas, UnaComposicionElegidaSeMuestraYSuUNoSeRedondea) {
  VentanaPrueba v;
  Cubiertas m(v);
  std::string elegida;
  // The hook must be in place before the button is clicked, since it acts for the user while the
  // chooser is open. It captures by reference, so `elegida` and `m` have to be alive at that
  // click.
  platform::qt::setModalHook([&](QDialog& d) {
    // A cast to a reference throws if another dialog was opened, so the test cannot go on with the
    // wrong one.
    auto& elector = dynamic_cast<TFMuros&>(d);
    EXPECT_EQ(m.estado.ElementoSeleccionado, "TechoInc1");
    EXPECT_EQ(m.estado.GrupoElementoSeleccionado, "Forjados_exterior-interior");
    d.show();
    QApplication::processEvents();
    elector.SG_Compo->setCurrentCell(1, 0);
    // Moving the current cell from code does not emit a click, so the click handler is called by
    // hand to make the chooser take the row.
    elector.SG_CompoClick();
    elegida = elector.SG_Compo->item(1, 0)->text().toStdString();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  m.C<QPushButton>("SBTechoIncExt1")->click();
  QApplication::processEvents();
  const composicion& c = *m.Activo().GetComposicion(18);
  // What follows holds for a composition with layers, whose U comes from them and whose edit is
  // therefore read-only.
  ASSERT_GT(c.NumCapas(), 0);
  EXPECT_EQ(c.Nombre, elegida);
  EXPECT_TRUE(m.E("UCUBIERTAN")->isReadOnly());
  EXPECT_EQ(m.E("NombreTechoIncExt1")->text().toStdString(), elegida);
  EXPECT_TRUE(m.C<QPlainTextEdit>("DatosCubiertas")->isVisible());
  EXPECT_TRUE(m.C<QLabel>("ImageBaseDatosCubiertas")->isVisible());
  // MENDED: entering, leaving or committing keeps the layered U whole, not its two-decimal display.
  m.Activo().GetComposicion(18)->U = 0.3456f;
  // An empty text sends the Delete key, which a read-only edit ignores; what is tested is the
  // passage through the edit. Reading back its two decimals would turn 0.3456 into 0.35.
  m.Teclea("UCUBIERTAN", "");
  m.w->GuardaTodo();
  EXPECT_FLOAT_EQ(m.Activo().GetComposicion(18)->U, 0.3456f);
  EXPECT_TRUE(v.rec.messages.empty());
}

// A mouse press on any edit of a roof, be it area, shade, U or name, must leave the slot of that
// roof as the selected element.
TEST(UedificioCubiertas, PulsarUnaCasillaEligeSuTipoDeCubierta) {
  VentanaPrueba v;
  Cubiertas m(v);
  m.Elige("CBTechosOtrosTipo", 1);
  m.Elige("CBTechosInclTipo", 1);
  struct Caso {
    const char* edit;
    const char* slot;
  };
  // The digits in the names do not run alike: ACUBIERTAH2 is the shade of the first horizontal
  // type, so it selects TechoExt1, whereas ACUBIERTAE12Sombra belongs to the second inclined one.
  const Caso casos[] = {
      {"ACUBIERTAH2", "TechoExt1"},       {"ACUBIERTAE12Sombra", "TechoInc2"}, {"NombreTechoIncExt2", "TechoInc2"},
      {"ACUBIERTAOL32", "TechoVent4"},    {"UCUBIERTAOL12", "TechoVent3"},     {"ACUBIERTAADI", "TechoOtro1"},
      {"NombreTechoPartD2", "TechoInt4"}, {"UCUBIERTATER", "TechoTerr1"},      {"EUmaxCTECubiertaOLocal", "MuroExt1"},
  };
  for (const Caso& c : casos) {
    Pulsa(m.E(c.edit));
    EXPECT_EQ(m.estado.ElementoSeleccionado, c.slot) << c.edit;
  }
  // A composition without layers leaves the layers panel hidden.
  EXPECT_FALSE(m.C<QPlainTextEdit>("DatosCubiertas")->isVisible());
  // Selecting a slot defines nothing: the composition keeps its undefined name after the presses.
  EXPECT_EQ(m.Activo().GetComposicion(29)->Nombre, "No definido");
}

TEST(UedificioCubiertas, LosBotonesDeAyudaDeLaPaginaAbrenSuAyuda) {
  VentanaPrueba v;
  Cubiertas m(v, "Existente");
  for (const char* b :
       {"BitBtn23", "BitBtn58", "BitBtn22", "BitBtn42", "BitBtn52", "BitBtn9", "BitBtn61", "BitBtn54", "BitBtn26"}) {
    // Hidden again before each click, so that seeing the panel proves this button opened it and
    // not the one before.
    m.w->PanelDIZOva->hide();
    m.C<QAbstractButton>(b)->click();
    EXPECT_TRUE(m.w->PanelDIZOva->isVisible()) << b;
  }
  m.C<QAbstractButton>("BitBtn16")->click();
  // This button answers with a message instead of the help panel, so it is looked for in the
  // recorder.
  EXPECT_EQ(Contiene(v.rec, "Cubiertas adiabáticas"), 1);
  m.C<QAbstractButton>("BitBtn11")->click();
  EXPECT_TRUE(m.w->PanelU->isVisible());
}

// Checks both directions of the U choice: a click on a radio button writes U_reales, and loading
// the page reads it.
TEST(UedificioCubiertas, LaEleccionDeUDelPanelSeGuardaYSeMuestra) {
  VentanaPrueba v;
  Cubiertas m(v);
  ASSERT_TRUE(m.Activo().GetConstruccion().U_reales);
  EXPECT_TRUE(m.w->RBUreal->isChecked());
  m.w->RBULider->click();
  EXPECT_FALSE(m.Activo().GetConstruccion().U_reales);
  m.w->RBUreal->click();
  EXPECT_TRUE(m.Activo().GetConstruccion().U_reales);
  // The thermal-bridge load shows the stored choice and stores nothing.
  Construccion k = m.Activo().GetConstruccion();
  // The flag changes in the model alone, so the buttons still show the earlier choice until the
  // load. If selecting the button during the load stored anything, the last check would notice a
  // value other than false.
  k.U_reales = false;
  m.Activo().SetConstruccion(k);
  m.w->CargaPaginaPuentes();
  EXPECT_TRUE(m.w->RBULider->isChecked());
  EXPECT_FALSE(m.Activo().GetConstruccion().U_reales);
}

// Pictures for looking at (TALVO_CAPTURAS=<folder>), never compared.
TEST(UedificioCubiertas, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  VentanaPrueba v;
  Cubiertas m(v, "Existente");
  m.w->showNormal();
  m.w->resize(1366, 768);
  // Set before the chooser button is clicked further down, so that the dialog closes by itself
  // with the composition of row 0 and the capture needs nobody at the keyboard.
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    elector.SG_Compo->setCurrentCell(0, 0);
    elector.SG_CompoClick();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  m.Elige("CBTechosHzTipo", 1);
  m.Elige("CBTechosInclTipo", 1);
  m.Teclea("ACUBIERTAH1", "120");
  m.Teclea("ACUBIERTAH2", "20");
  m.Teclea("UCUBIERTAH1", "0,45");
  m.Teclea("ACUBIERTAS1", "35");
  m.Teclea("ACUBIERTAOL1", "80");
  m.Teclea("UCUBIERTAOL1", "1,2");
  // Written straight into the model; the check box shows it after the page is loaded again, just
  // before the first picture.
  m.Zona().MarcasRehabilitacion[RCubiertaExt1Reh] = 1;
  m.C<QPushButton>("SBTechoHzExt2")->click();
  QApplication::processEvents();
  Pulsa(m.E("ACUBIERTAS1"));
  m.w->CargaPaginaCubiertas();
  QApplication::processEvents();
  m.w->grab().save(dir + "/cubiertas_pagina.png");
  auto* scroll = m.C<QScrollArea>("ScrollCubiertas");
  // The page is taller than the window, so a second picture is taken from the end of the scroll.
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QApplication::processEvents();
  m.w->grab().save(dir + "/cubiertas_pagina_abajo.png");
}

}  // namespace
