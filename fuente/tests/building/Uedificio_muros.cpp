// The walls page and the composition windows acting as a user.
// Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cerrno>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "constructions/BaseDatosMuros.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "model/Edificio.h"
#include "platform/Xml.h"

namespace {

using pruebas::VentanaPrueba;

// Sends one key press per character with key code 0, so the edit takes the character from the
// event's text. The text then goes through the widget's own key handling, as typed text does,
// where setText would bypass it. sendEvent delivers at once, so all the text is in when this
// returns.
void Teclas(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
  }
}

// The building window on its walls page, for a new building in D3 to certify.
struct Muros {
  // The zone, the working mode and the objective go into the building before the window is made,
  // so its first load already finds them: the limits are on the page without a reload. The
  // getters' results are edited and handed back through the setters.
  explicit Muros(VentanaPrueba& v, const char* zona = "D3") : estado(v.form->Estado()) {
    Edificio& e = *estado.EdificioActivo();
    Localizacion l = e.GetLocalizacion();
    l.zona_temperatura = zona;
    e.SetLocalizacion(l);
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    g.Tiposimulacion = ObjetivoCalculo::Certificacion;
    e.SetDatosGenerales(g);
    estado.PaginaSiguiente = Pagina::Muros;
    w = std::make_unique<TDefEdificio>(estado, *v.form);
    w->resize(1024, 768);
    w->show();
    // Without an active window setFocus moves no focus, and the edits would never see the user
    // leave them.
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // The window is built on the state and form of the VentanaPrueba, so a test must declare that
  // one first: it is then destroyed last.
  ~Muros() { w.reset(); }
  // Finds a widget by its object name; the result is null when no child has both that name and
  // class W.
  template <class W>
  W* C(const char* nombre) {
    return w->findChild<W*>(nombre);
  }
  QLineEdit* E(const char* nombre) { return C<QLineEdit>(nombre); }
  // Types into an edit and leaves it, as a user does.
  void Teclea(const char* nombre, const char* texto) {
    QLineEdit* e = E(nombre);
    e->setFocus();
    QApplication::processEvents();
    // The typed text replaces what the edit held instead of being added to it.
    e->selectAll();
    Teclas(e, QString::fromUtf8(texto));
    // Leaving the edit is what commits it, so the focus goes to another edit of the page. For that
    // reason this cannot commit "NombreMuroExt1" itself.
    w->findChild<QLineEdit*>("NombreMuroExt1")->setFocus();
    QApplication::processEvents();
  }
  Edificio& Activo() { return *estado.EdificioActivo(); }
  EstadoPrograma& estado;
  std::unique_ptr<TDefEdificio> w;
};

// The mark is pure red in the palette's Base role, the background of an edit; another shade counts
// as unmarked.
bool Rojo(const QLineEdit* e) { return e->palette().color(QPalette::Base) == QColor(Qt::red); }

TEST(UedificioMuros, AreasYUTecleadasSeGuardanYSeMarcanSobreElLimite) {
  VentanaPrueba v;
  Muros m(v);
  EXPECT_EQ(m.E("EUmaxCTEMuroExterior")->text(), "0,41");
  // The fields count wall types from 1 and the arrays from 0: "AMUROS1" is held at [0][3], south
  // being column 3 and north column 0.
  m.Teclea("AMUROS1", "12,34");
  EXPECT_FLOAT_EQ(m.Activo().GetRecinto(0)->AreaMuroExt[0][3], 12.34f);  // MENDED: as typed
  EXPECT_EQ(m.E("AMUROS1")->text(), "12,34");                            // MENDED: shown as typed
  struct Caso {
    const char* u;
    float guardado;
    bool rojo;
  };
  // The limit is 0.41: 0.456 is over it, 0.41 equals it and is not marked, 0.42 is over it again.
  // The order shows the mark both removed and put back, and the middle case is typed with a point
  // as decimal sign.
  for (const Caso& c : {Caso{"0,456", 0.456f, true}, Caso{"0.41", 0.41f, false}, Caso{"0,42", 0.42f, true}}) {
    m.Teclea("UMURO1", c.u);
    EXPECT_FLOAT_EQ(m.Activo().GetComposicion(0)->U, c.guardado) << c.u;
    EXPECT_EQ(Rojo(m.E("UMURO1")), c.rojo) << c.u;
  }
  // An outside-the-first-plane area above its total is told and set to it.
  m.Teclea("AMUROO1", "10");
  // 12 is over the total of 10 typed just before, so 10 is stored. The total has to go in first to
  // be compared with.
  m.Teclea("AMUROO1Var", "12");
  EXPECT_FLOAT_EQ(m.Activo().GetRecinto(0)->AreaMuroExtVar[0][0], 10.0f);
  ASSERT_FALSE(v.rec.messages.empty());
  EXPECT_EQ(v.rec.messages.back().text, "El área total es inferior al área fuera del 1º plano de fachada");
}

TEST(UedificioMuros, ZonaSinFilaDejaLosLimitesEnBlancoYAvisaUnaVez) {  // MENDED
  VentanaPrueba v;
  Muros m(v, "Z9");
  EXPECT_EQ(m.E("EUmaxCTEMuroExterior")->text(), "");
  // Even a high U stays unmarked when there is no limit to compare it with.
  m.Teclea("UMURO1", "5");
  EXPECT_FALSE(Rojo(m.E("UMURO1")));
  int avisos = 0;
  // Counts from the opening of the window on, so a warning repeated by the typing above would make
  // it 2.
  for (const auto& msg : v.rec.messages) avisos += msg.text.find("Z9") != std::string::npos;
  EXPECT_EQ(avisos, 1);
}

TEST(UedificioMuros, BajarElNumeroDeTiposPreguntaYAnularLoDeja) {  // MENDED
  VentanaPrueba v;
  Muros m(v);
  // The index is that of the last type in use, counted from 0: 2 means three wall types.
  m.C<QComboBox>("CBMurosTipo")->setCurrentIndex(2);
  ASSERT_EQ(m.Activo().GetConstruccion().UltimoTipoMuroExt, 2);
  m.Teclea("AMURON3", "7");
  ASSERT_FLOAT_EQ(m.Activo().GetRecinto(0)->AreaMuroExt[2][0], 7.0f);
  // The answer is queued first because the question comes up inside setCurrentIndex.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  m.C<QComboBox>("CBMurosTipo")->setCurrentIndex(0);
  // Putting the combo box back to 2 after the cancel must not ask a second time.
  EXPECT_EQ(v.rec.questions.size(), 1u);
  EXPECT_EQ(m.C<QComboBox>("CBMurosTipo")->currentIndex(), 2);
  EXPECT_FLOAT_EQ(m.Activo().GetRecinto(0)->AreaMuroExt[2][0], 7.0f);
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  m.C<QComboBox>("CBMurosTipo")->setCurrentIndex(1);
  EXPECT_EQ(m.Activo().GetConstruccion().UltimoTipoMuroExt, 1);
  // Accepting drops the third type's area: the 7 typed above becomes 0.
  EXPECT_FLOAT_EQ(m.Activo().GetRecinto(0)->AreaMuroExt[2][0], 0.0f);
  EXPECT_FALSE(m.C<QGroupBox>("GBMurosTipo3")->isVisible());
}

// The chooser opened from a wall's button: "Aceptar" on a listed composition.
TEST(UedificioMuros, UnaComposicionElegidaDaCapasUYUnaUDeSoloLectura) {
  VentanaPrueba v;
  Muros m(v);
  std::string elegida;
  // The hook receives the dialog the button opens and plays the user in it, so it must be set
  // before the click. The cast to a reference throws if some other dialog opens.
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(elector.Label5->isVisible());  // "Todos" lists every subtype
    EXPECT_FALSE(elector.BBEliminar->isVisible());
    elector.SG_Compo->setCurrentCell(1, 0);
    // A cell made current by code emits no click, so the handler is called by hand.
    elector.SG_CompoClick();
    elegida = elector.SG_Compo->item(1, 0)->text().toStdString();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  m.C<QPushButton>("SBMuroExt1")->click();
  QApplication::processEvents();
  const composicion& c = *m.Activo().GetComposicion(0);
  EXPECT_EQ(c.Nombre, elegida);
  EXPECT_GT(c.NumCapas(), 0);
  EXPECT_TRUE(m.E("UMURO1")->isReadOnly());
  EXPECT_EQ(m.E("NombreMuroExt1")->text().toStdString(), elegida);
  EXPECT_TRUE(m.C<QPlainTextEdit>("DatosMuros")->isVisible());
  // MENDED: storing the page keeps the layered U whole, not its two-decimal display.
  const float u = c.U;
  m.w->GuardaTodo();
  // The comparison is exact: a U of 0.4567 read back from a display of "0,46" would fail.
  EXPECT_EQ(m.Activo().GetComposicion(0)->U, u);
}

// "Aceptar" with nothing listed changes nothing: the slot keeps its composition.
TEST(UedificioMuros, AceptarSinComposicionNoCambiaElHueco) {
  VentanaPrueba v;
  Muros m(v);
  // The first pass picks a composition to fill the slot; the second empties the list before
  // accepting.
  bool vaciar = false;
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    d.show();
    QApplication::processEvents();
    if (vaciar) {
      elector.SG_Compo->setRowCount(0);
    } else {
      elector.SG_Compo->setCurrentCell(1, 0);
      elector.SG_CompoClick();
    }
    elector.BitBtnBaseDatos->click();
    // The result is 1 in both passes, so the slot is not kept merely because the dialog was
    // cancelled.
    return 1;
  });
  m.C<QPushButton>("SBMuroExt1")->click();
  QApplication::processEvents();
  const std::string nombre = m.Activo().GetComposicion(0)->Nombre;
  const int capas = m.Activo().GetComposicion(0)->NumCapas();
  const float u = m.Activo().GetComposicion(0)->U;
  // Without layers from the first pass, the comparisons at the end would prove little.
  ASSERT_GT(capas, 0);
  vaciar = true;
  m.C<QPushButton>("SBMuroExt1")->click();
  QApplication::processEvents();
  const composicion& c = *m.Activo().GetComposicion(0);
  EXPECT_EQ(c.Nombre, nombre);
  EXPECT_EQ(c.NumCapas(), capas);
  EXPECT_EQ(c.U, u);
}

// The editor: a layer included and "Aceptar" append to the chooser's subtype.
TEST(UedificioMuros, CrearSolucionAnadeAlSubtipoYUnFalloDeEscrituraSeAvisa) {
  VentanaPrueba v;
  EstadoPrograma& estado = v.form->Estado();
  // No wall button opens the chooser here, so the test itself says which element and group it is
  // for, before building it.
  estado.ElementoSeleccionado = "MuroExt1";
  estado.GrupoElementoSeleccionado = "Muros_exterior-interior";
  TFMuros elector(estado);
  elector.show();
  QApplication::processEvents();
  elector.CBSubtipo->setCurrentIndex(1);
  const std::string subtipo = elector.CBSubtipo->currentText().toStdString();
  const auto antes = ListaComposiciones(LeeArbolXml(RutaComposiciones(estado.CarpetaPrograma), kRaizComposiciones),
                                        "Muros_exterior-interior", subtipo);
  // The failing pass goes first. The list may grow by only one over both passes, so anything left
  // by the failed write would show in the final count.
  for (bool falla : {true, false}) {
    TFCrearMuro editor(estado, elector);
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(), "Muro Exterior");
    EXPECT_TRUE(editor.EditNombreMuro->text().endsWith("(D)"));
    // Starts from no layers, which hides "Aceptar"; the single inclusion below then leaves exactly
    // one.
    editor.BBEliminarcerramientoClick();
    EXPECT_FALSE(editor.OKBtn->isVisible());
    editor.SG_Capa->setCurrentCell(0, 0);
    editor.SpeedButton9->click();
    ASSERT_EQ(editor.Capas.size(), 1u);
    editor.EditNombreMuro->setText("Nueva");
    if (falla) platform::injectWriteFailure([](const std::filesystem::path&) { return ENOSPC; });
    editor.OKBtn->click();
    // Lifted right after the click, so that the next pass can write.
    platform::injectWriteFailure({});
    EXPECT_EQ(editor.isVisible(), falla);  // MENDED: a failed store keeps the editor open
    EXPECT_EQ(elector.ResultadoEdicion, falla ? "" : "Aceptar");
  }
  EXPECT_EQ(v.rec.messages.size(), 1u);  // the failed write, told once
  const auto despues = ListaComposiciones(LeeArbolXml(RutaComposiciones(estado.CarpetaPrograma), kRaizComposiciones),
                                          "Muros_exterior-interior", subtipo);
  ASSERT_EQ(despues.size(), antes.size() + 1);
  EXPECT_EQ(despues.back().nombre, "Nueva");
}

// Pictures for looking at (TALVO_CAPTURAS=<folder>), never compared.
TEST(UedificioMuros, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  VentanaPrueba v;
  Muros m(v);
  m.w->showNormal();
  m.w->resize(1366, 768);
  platform::qt::setModalHook([&](QDialog& d) {
    auto& elector = dynamic_cast<TFMuros&>(d);
    d.resize(1300, 740);
    d.show();
    QApplication::processEvents();
    elector.SG_Compo->setCurrentCell(0, 0);
    elector.SG_CompoClick();
    QApplication::processEvents();
    d.grab().save(dir + "/muros_elector.png");
    elector.CBSubtipo->setCurrentIndex(1);
    QApplication::processEvents();
    d.grab().save(dir + "/muros_elector_subtipo.png");
    // The editor refers to the chooser, so it is opened while the hook still has it. It is never
    // accepted and stores nothing.
    TFCrearMuro editor(m.estado, elector);
    editor.resize(1300, 740);
    editor.show();
    QApplication::processEvents();
    editor.grab().save(dir + "/muros_editor.png");
    // The list goes back to every subtype and the choice is made again before accepting, so the
    // page picture shows a chosen composition.
    elector.CBSubtipo->setCurrentIndex(0);
    elector.SG_Compo->setCurrentCell(0, 0);
    elector.SG_CompoClick();
    elector.BitBtnBaseDatos->click();
    return 1;
  });
  m.C<QComboBox>("CBMurosTipo")->setCurrentIndex(1);
  m.C<QComboBox>("CBMurosOtrosTipo")->setCurrentIndex(1);
  m.Teclea("AMURON1", "45");
  m.Teclea("AMUROS1", "60");
  m.Teclea("UMURO2", "0,8");
  m.C<QPushButton>("SBMuroExt1")->click();
  QApplication::processEvents();
  m.w->grab().save(dir + "/muros_pagina.png");
}

}  // namespace
