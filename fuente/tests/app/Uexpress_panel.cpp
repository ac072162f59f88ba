// The express definition panel: opening by building type, the system list,
// live net areas, help texts, and "Aceptar" building what the core builds.
#include <gtest/gtest.h>

#include <QtWidgets>

#include "ExpressIgual.h"
#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "model/Edificio.h"

namespace {

// Opens the panel through the main window's own controls: certificacion is the button index, 0 for
// new and 1 for existing, and uso the index in the use list. Both must be set before the click,
// because the opening picks its default period, options and systems from them. Later calls on the
// same window hand back the same panel object, so a reference from an earlier call stays usable.
TExpress& Abre(TForm1& f, int uso, int certificacion) {
  f.RGCertificacionItems->button(certificacion)->setChecked(true);
  f.CBUso->setCurrentIndex(uso);  // as the user chooses it: the building takes the use
  f.CBUsoChange();
  f.SpeedButton16->click();
  TExpress* p = f.findChild<TExpress*>();
  EXPECT_NE(p, nullptr);
  return *p;
}

// A key press as the keyboard sends it.
void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
  // sendEvent delivers at once and does not take ownership, so the events can live on the stack
  // and the widget has already handled both when this returns.
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &suelta);
}

// Keeps the list's order, so comparing with a vector also checks the position of each system.
std::vector<std::string> Items(QComboBox* c) {
  std::vector<std::string> v;
  for (int i = 0; i < c->count(); ++i) v.push_back(c->itemText(i).toStdString());
  return v;
}

// Opens one panel three times in one window, changing choices in between, so each opening has to
// set its own defaults over what the last one left.
TEST(UexpressPanel, AperturaPorTipoDeEdificio) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_EQ(f.CBUso->itemText(1), "Edificios en Bloque");

  TExpress& p = Abre(f, 0, 1);  // single-family, existing
  EXPECT_EQ(p.objectName(), "GBMagico");
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("Asistente mágico"));
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(p.CBAnoConst->currentText(), "Antes de 1979");
  EXPECT_TRUE(p.RBSVS->isChecked());
  // isHidden reads the widget's own flag, which does not depend on whether its parent is on
  // screen.
  EXPECT_TRUE(p.RadioButton1->isHidden());
  EXPECT_TRUE(p.RadioButton3->isHidden());
  EXPECT_TRUE(p.ENVBloque_2->isHidden());
  EXPECT_EQ(Items(p.CBInstalacion).size(), 5u);
  EXPECT_EQ(p.CBInstalacion->currentText(), "1 Termo electrico");

  p.CBAnoConst->setCurrentIndex(1);  // overwritten at the next opening
  p.RadioButton3->setChecked(true);
  Abre(f, 1, 0);  // block, new
  EXPECT_EQ(p.CBAnoConst->currentText(), QString::fromUtf8("Después de 2019"));
  EXPECT_TRUE(p.RBST->isChecked());
  EXPECT_FALSE(p.ENVBloque_2->isHidden());
  EXPECT_FALSE(p.RadioButton1->isHidden());
  EXPECT_EQ(Items(p.CBInstalacion), (std::vector<std::string>{"1 Caldera", "1 BC aire-agua"}));
  EXPECT_EQ(p.CBInstalacion->currentText(), "1 Caldera");

  p.RadioButton7->click();  // "ACS" refills the list as "Individual" does and stays selected
  EXPECT_TRUE(p.RadioButton7->isChecked());
  // The entry hides although the list keeps the two systems of the block. Choosing RadioButton1
  // next brings the five items, and RadioButton3 shows the entry again.
  EXPECT_TRUE(p.ENVBloque_2->isHidden());
  EXPECT_EQ(Items(p.CBInstalacion), (std::vector<std::string>{"1 Caldera", "1 BC aire-agua"}));
  p.RadioButton1->setChecked(true);
  EXPECT_EQ(Items(p.CBInstalacion).size(), 5u);
  EXPECT_TRUE(p.ENVBloque_2->isHidden());
  p.RadioButton3->setChecked(true);
  EXPECT_FALSE(p.ENVBloque_2->isHidden());

  p.RBTExt->setChecked(true);
  Abre(f, 2, 0);  // a dwelling in a block
  EXPECT_TRUE(p.RBTaLA->isChecked());
  EXPECT_TRUE(p.RBSaLA->isChecked());
  EXPECT_TRUE(p.ENVBloque_2->isHidden());

  // Closing hides the panel without destroying it, which is why p can still be read here and
  // compared with what PanelExpress returns.
  p.BitBtn8->click();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(&PanelExpress(f), &p);  // one panel, kept between openings
}

// A net area is the gross wall minus its windows, shown with two decimals. North: 10 - 1 x 1.5 x
// 1.25 = 8.125, shown as 8.13. West has no windows and stays at 120.00. South: 0 - 1.25 = -1.25,
// so a negative result is shown as it is, not cut to zero.
TEST(UexpressPanel, AreasNetasYAyudas) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  TExpress& p = Abre(f, 0, 0);
  // The panel writes numbers with the locale's separator, so the expected texts are built with it
  // too.
  const QString sep = QLocale().decimalPoint();
  p.AMURON1_2->setText("10");
  p.ENHUECO[0][1]->setText("1");  // ENHUECON_3: type 2, 1,5 x 1,25
  p.AMUROO1_2->setText("120");
  p.AMUROS1_2->setText("0");
  p.ENHUECO[3][0]->setText("1");
  // setText does not emit editingFinished, so the exit handler is called by hand, once, after all
  // the walls and windows are in.
  p.AMURON1_2Exit();
  EXPECT_EQ(p.MURONNeta->text(), "8" + sep + "13");
  EXPECT_EQ(p.MUROONeta->text(), "120" + sep + "00");
  EXPECT_EQ(p.MUROSNeta->text(), "-1" + sep + "25");
  EXPECT_TRUE(p.MURONNeta->isReadOnly());
  EXPECT_EQ(p.AMURON1_2->text(), "10");
  EXPECT_EQ(f.Estado().EdificioActivo()->GetRecinto(0)->AreaMuroExt[0][0], 0.0f);  // shown only
  // The first index is the orientation and the second the window type less one. The number in the
  // object name is the second index plus two: column 3 is _5, as column 1 is _3 above.
  EXPECT_EQ(p.findChild<QLineEdit*>("ENHUECOSE_5"), p.ENHUECO[4][3]);

  v.rec.clear();
  p.BitBtn59->click();
  p.BitBtn6->click();
  ASSERT_EQ(v.rec.messages.size(), 2u);
  EXPECT_EQ(v.rec.messages[0].caption, "Aclaración");
  // rfind with position 0 tests that the text starts with the phrase.
  EXPECT_EQ(v.rec.messages[0].text.rfind("Volumen total de los espacios habitables", 0), 0u);
  EXPECT_EQ(v.rec.messages[1].text.rfind("Superficie habitable:", 0), 0u);

  f.BitBtn9->click();
  EXPECT_FALSE(f.Panel44->isHidden());
  EXPECT_FALSE(f.BBZonaClimatica->isHidden());
}

// A text an entry refuses puts back the one it showed, with one message; the express reads
// what the entries show.
TEST(UexpressPanel, UnValorRechazadoDejaElAnterior) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  TExpress& p = Abre(f, 1, 1);  // existing block
  p.show();
  // Keyboard focus moves between entries only in the active window, and teclea relies on that move
  // to end each edit.
  QApplication::setActiveWindow(&p);
  QApplication::processEvents();
  p.EVAcond_2->setText("2700");
  p.ESAcond_2->setText("900");
  p.ENVBloque_2->setText("12");
  p.EditFV->setText("3,5");
  p.AMUROADI_2->setText("80");
  // Types as a user does: empties the entry, sends each character as its own key event carrying
  // the text, then moves the focus so that the edit ends. The focus goes to EditCB_2, or to
  // EditDD_2 when EditCB_2 is the one being typed in, since it has to leave the entry.
  const auto teclea = [&](QLineEdit* e, const char* texto) {
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    Tecla(e, Qt::Key_Backspace);
    for (QChar k : QString::fromUtf8(texto)) Tecla(e, 0, QString(k));
    (e == p.EditCB_2 ? p.EditDD_2 : p.EditCB_2)->setFocus();
    QApplication::processEvents();
  };
  // An accepted value becomes the one to go back to, so the cases below expect 950 and not the 900
  // set at first.
  teclea(p.ESAcond_2, "950");
  EXPECT_EQ(p.ESAcond_2->text(), "950");
  struct Caso {
    QLineEdit* e;
    const char* texto;
    const char* pantalla;
  };
  // Letters, a negative and a blank area; 1e39, beyond the largest float (about 3.4e38); a
  // fraction where a whole number of dwellings is needed.
  const Caso casos[] = {
      {p.ESAcond_2, "12a", "950"},   {p.ESAcond_2, "-5", "950"},   {p.ESAcond_2, "", "950"},
      {p.EVAcond_2, "1e39", "2700"}, {p.ENVBloque_2, "2,5", "12"}, {p.EditFV, "12a", "3,5"},
      {p.AMUROADI_2, "-5", "80"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v.rec.clear();
    teclea(c.e, c.texto);
    EXPECT_EQ(c.e->text().toStdString(), c.pantalla);
    // Exactly one: the same refusal must not be told twice as the focus leaves.
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find(std::string("se mantiene el valor anterior: ") + c.pantalla),
              std::string::npos)
        << v.rec.messages[0].text;
  }
  // A blank power means none, and a text refused after it puts the blank back.
  v.rec.clear();
  teclea(p.EditFV, "");
  teclea(p.EditFV, "x");
  EXPECT_EQ(p.EditFV->text(), "");
  EXPECT_EQ(v.rec.messages.size(), 1u);
  const EntradasExpress entradas = p.Entradas();
  EXPECT_EQ(entradas.superficie, "950");
  EXPECT_EQ(entradas.volumen, "2700");
}

TEST(UexpressPanel, AceptarConstruyeElEdificioDelNucleo) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  TExpress& p = Abre(f, 1, 1);  // existing block
  p.EVAcond_2->setText("2700");
  p.ESAcond_2->setText("900");
  p.ENVBloque_2->setText("12");
  p.EditCB_2->setText("2");
  for (QLineEdit* e : p.Brutas()) e->setText("150");
  p.AMUROADI_2->setText("80");
  p.ENHUECO[3][0]->setText("12");
  p.ENHUECO[0][2]->setText("6");
  p.RBVidrioD[2]->setChecked(true);
  p.RBSombraP[0]->setChecked(true);
  p.RBPuertaMetalica->setChecked(true);
  p.RBTaBuh->setChecked(true);
  p.ASUELOTE1_2->setText("300");
  p.EditFV->setText("3,5");
  p.RadioButton3->setChecked(true);  // collective: "1 Caldera"

  Edificio& activo = *f.Estado().EdificioActivo();
  // Copied before the button is pressed, so the core and the panel start from the same building
  // and the same entries.
  Edificio esperado(activo);
  const EntradasExpress entradas = p.Entradas();
  EXPECT_EQ(entradas.instalacion, "1 Caldera");
  EXPECT_EQ(entradas.periodo, "Antes_1979");
  ASSERT_EQ(CreaEdificioExpress(esperado, entradas, f.Estado().CarpetaPrograma), ResultadoExpress::Hecho);

  v.rec.clear();
  p.BitBtnBaseDatos->click();
  // The streamed text is evaluated only when the check fails, and then there is a first message to
  // read.
  EXPECT_TRUE(v.rec.messages.empty()) << v.rec.texts().front();
  EXPECT_FALSE(p.isVisible());
  pruebas::EsperaIgualExpress(activo, esperado);
  // One record for each window type in use, not for each window: the 12 of type 1 and the 6 of
  // type 3 make two, and the door is the third.
  EXPECT_EQ(activo.NumHuecos(), 3);  // types 1 and 3, the door
  EXPECT_EQ(activo.GetSistemaResidencial(0)->GetInstalacion(0)->TipoInstalacionesG, "Centralizada/Bloque");
  EXPECT_EQ(activo.GetVentilacion().Tipologias[0].N_viviendas, 12);

  // A second run asks first; cancelling keeps the building and the panel.
  Abre(f, 1, 1);
  v.rec.clear();
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  // Differs from the 3,5 already built, so a run that went ahead in spite of the cancel would show
  // in PotPico_FV.
  p.EditFV->setText("9");
  p.BitBtnBaseDatos->click();
  ASSERT_EQ(v.rec.questions.size(), 1u);
  EXPECT_TRUE(p.isVisible());
  EXPECT_FLOAT_EQ(activo.GetDatosGenerales().PotPico_FV, 3.5f);

  // A period the table does not hold is refused: the panel stays open.
  v.rec.clear();
  // Free text put into the editable list, matching none of its periods; the message has to quote
  // it.
  p.CBAnoConst->setEditText("despues 2019");
  p.BitBtnBaseDatos->click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("despues 2019"), std::string::npos);
  EXPECT_TRUE(p.isVisible());
  // The expected building from the first run still matches, so neither the cancelled run nor the
  // refused one left a partial change.
  pruebas::EsperaIgualExpress(activo, esperado);
}

}  // namespace
