// Start-up of the main window: defaults on the title page, the certifier file,
// missing pictures, and the command-line rule.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "Uform1_apoyo.h"
#include "app/Uprograma.h"
#include "model/Edificio.h"

namespace {

// The window builds itself from the fixture tables, and the defaults are checked twice: first as
// the controls show them, then as the active building holds them, so a default that reaches only
// one side fails here.
TEST(Uform1Arranque, MuestraLosValoresDeInicio) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.objectName(), "Form1");
  EXPECT_EQ(f.Titulo(), "Nuevo.xml");
  EXPECT_EQ(f.RGCertificacionItems->checkedId(), 1);  // "Existente"
  EXPECT_EQ(f.RGModo_VisionItems->checkedId(), 0);    // "Simplificado"
  EXPECT_EQ(f.CBUso->currentIndex(), 0);
  EXPECT_EQ(f.CBProvinciaxml->currentText().toStdString(), "Valencia/València");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Valencia");
  EXPECT_EQ(f.EZTxml->text().toStdString(), "B3");
  EXPECT_EQ(f.Easnmxml->text().toStdString(), "23");
  EXPECT_EQ(f.EZRxml->text().toStdString(), "IV");
  EXPECT_EQ(f.EEdifCA->text().toStdString(), "Comunitat Valenciana");
  EXPECT_TRUE(f.RBCertificacion->isChecked());
  EXPECT_TRUE(f.CBModoCalculoInstDefecto->isChecked());
  // isVisibleTo(&f) tells whether the control would show if the form did, leaving aside whether
  // its tab page is the current one; isVisible() would be false for any control on a page not in
  // front.
  EXPECT_TRUE(f.CBTipoCalculoHE->isVisibleTo(&f));  // existing building: type of work offered
  EXPECT_EQ(f.CBTipoCalculoHE->currentIndex(), 2);
  EXPECT_FALSE(f.RGEdificio->isVisibleTo(&f));
  EXPECT_FALSE(f.SBBorrar->isVisibleTo(&f));
  EXPECT_TRUE(f.SBDuplicar->isVisibleTo(&f));
  // isTabVisible takes an index, so the index is looked up from the page itself and the check
  // holds if the tabs change order.
  EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TSComparacion)));
  EXPECT_TRUE(f.Panel44->isVisible());
  EXPECT_TRUE(f.Estado().SalirPrograma);
  EXPECT_EQ(f.Estado().CarpetaProyectos, v.programa.carpeta() / "proyectos");
  EXPECT_TRUE(f.Estado().RecordatorioCertificado);

  // From here on the model is read, not the controls; its zone, altitude and radiation zone must
  // agree with the "B3", "23" and "IV" shown above.
  const Edificio& e = *f.Estado().EdificioActivo();
  const auto loc = e.GetLocalizacion();
  EXPECT_EQ(loc.zona_temperatura, "B3");
  EXPECT_EQ(loc.asnm, 23);
  EXPECT_NEAR(loc.latitud, 39.47f, 1e-4);
  EXPECT_EQ(loc.zona_radiante, "IV");
  const auto dg = e.GetDatosGenerales();
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_EQ(dg.Tiposimulacion, ObjetivoCalculo::Certificacion);  // MENDED: the objective shown
  // The certifier last stored, read from the file.
  EXPECT_EQ(dg.Certificador_Nombre, "Ana Pérez");
  EXPECT_EQ(dg.Certificador_Telefono, "960000000");
  // Indexes start at 0, so 21 is the last of the 22 entries that ControlesConSuNombre counts.
  EXPECT_EQ(f.CBTitulacion->currentIndex(), 21);
  EXPECT_EQ(f.ECertificadorLocalidad->currentText().toStdString(), "Alzira");
  EXPECT_EQ(f.ECertificadorCA->text().toStdString(), "Comunitat Valenciana");
  // No picture in the fixture folder: nothing shown, nothing broken.
  EXPECT_TRUE(f.Image7->pixmap().isNull());
  // The recorder is a member declared before the form, so messages raised while the window is
  // being built are caught too. The front() after << is evaluated only when the check fails, that
  // is, when the list has an element.
  EXPECT_TRUE(v.rec.messages.empty()) << v.rec.messages.front().text;
}

TEST(Uform1Arranque, ControlesConSuNombre) {
  pruebas::VentanaPrueba v;
  // findChild searches the whole tree by objectName, not by member name, so each control must
  // carry its name at run time. The check doesn't stop at the first miss: every absent name is
  // printed in one run.
  for (const char* n : {"PageControl1",
                        "TSTituloAutor",
                        "TSGlobales",
                        "TSEdificio",
                        "TSEquipos",
                        "TSResultados",
                        "TSComparacion",
                        "TSHE1",
                        "ToolBarPrincipal",
                        "CGauge5",
                        "Panel9",
                        "Panel44",
                        "PanelAbrir",
                        "Image5",
                        "Image7",
                        "Label144",
                        "Memo1",
                        "BBZonaClimatica",
                        "SBNuevo",
                        "SBAbrir",
                        "SBGuardar",
                        "SBImpresor",
                        "SBDuplicar",
                        "SBBorrar",
                        "SBAcerca",
                        "RGEdificio",
                        "EEdifTitulo",
                        "EEdifDireccion",
                        "EEdifCP",
                        "EAnoConstruccion",
                        "ERefCatastral",
                        "ELegislacion",
                        "CBProvinciaxml",
                        "CBCiudadxml",
                        "EEdifCA",
                        "Easnmxml",
                        "Elatitudxml",
                        "EZTxml",
                        "EZRxml",
                        "CBZonaclimatica",
                        "EditVersion",
                        "DateTimePicker1",
                        "ECertificadorNombre",
                        "ECertificadorNIF",
                        "ECertificadorEmpresa",
                        "ECIFCertificador",
                        "ECertificadorDireccion",
                        "ECertificadorProvincia",
                        "ECertificadorLocalidad",
                        "ECertificadorCP",
                        "ECertificadoremail",
                        "ECertificadorMovil",
                        "ECertificadorCA",
                        "CBTitulacion",
                        "CBUso",
                        "RBCertificacion",
                        "RBCertificacionSolo",
                        "RBSimulacion",
                        "RGCertificacion",
                        "CBModoCalculoInstDefecto",
                        "CBModoCalculoInstDefecto2",
                        "CBTipoCalculoHE",
                        "RGModo_Vision",
                        "GroupBox1",
                        "Label1",
                        "Label35",
                        "Label47",
                        "Image1",
                        "BitBtn1",
                        "BitBtn2",
                        "BitBtn3",
                        "BitBtn4",
                        "BitBtn5",
                        "BitBtn7",
                        "BitBtn9",
                        "BitBtn10",
                        "SpeedButton1",
                        "SpeedButton2",
                        "SpeedButton16",
                        "GBMagico"})
    EXPECT_NE(v.form->findChild<QWidget*>(n), nullptr) << n;
  // Other tests pick entries of these lists by position, so an entry added or removed shifts what
  // they select; the counts give notice of it.
  EXPECT_EQ(v.form->CBTitulacion->count(), 22);
  EXPECT_EQ(v.form->CBTipoCalculoHE->count(), 10);
  EXPECT_EQ(v.form->CBUso->count(), 3);
  EXPECT_EQ(v.form->EditVersion->text().toStdString(), "TALVO v5.11");
  EXPECT_TRUE(v.form->Elatitudxml->isReadOnly());
  EXPECT_TRUE(v.form->EZTxml->isReadOnly());
}

TEST(Uform1Arranque, PanelDeInicioYAcercaDe) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.Label144Click();
  EXPECT_FALSE(f.Panel44->isVisible());
  f.SBAcercaClick();
  f.SBAcercaClick();  // shown once: the memo is cleared first
  EXPECT_TRUE(f.Panel44->isVisible());
  const QStringList lineas = f.Memo1->toPlainText().split('\n');
  ASSERT_EQ(lineas.size(), 26);
  EXPECT_EQ(lineas[1].toStdString(), "\t- Campo de aplicación de Talvo 5.11");
  EXPECT_EQ(lineas[24].toStdString(), "Es la versión 5.11 de junio de 2022");
  f.BBZonaClimaticaClick();
  EXPECT_FALSE(f.Panel44->isVisible());
}

// A key as the window system hands it over: to whatever holds the focus of the window.
void Pulsa(QWidget& ventana, Qt::Key tecla) {
  // Space and Tab carry their own character; both Return and Enter carry "\r".
  const QString texto = tecla == Qt::Key_Space ? " " : tecla == Qt::Key_Tab ? "\t" : "\r";
  // A button goes down on the press of Space but clicks only on its release, so both events are
  // needed.
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent e(t, tecla, Qt::NoModifier, texto);
    // The event goes to the native window, which passes it on to the focus widget; sent straight
    // to a control, it would skip the focus rule under test. windowHandle() is null until the
    // native window exists, so the window must be shown first.
    QApplication::sendEvent(ventana.windowHandle(), &e);
  }
  // Lets events posted by the key, such as focus changes and repaints, run before the caller looks
  // at the result.
  QApplication::processEvents();
}

// What the start panel covers takes no key: Space and Enter there open no new project
// (the "Nuevo" under the panel held the focus), and Tab reaches nothing under it. The
// panel's own controls and, once it is gone, the window's still answer the keyboard.
TEST(Uform1Arranque, BajoElPanelDeInicioNingunaTeclaLlega) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  // With no active window focusWidget() is null and bajoElPanel would answer false for every key,
  // proving nothing; hence the stop here.
  ASSERT_EQ(QApplication::activeWindow(), &f);
  // True only when some widget holds the focus and it lies inside the central widget; no focus at
  // all counts as not under the panel.
  const auto bajoElPanel = [&f] {
    const QWidget* foco = QApplication::focusWidget();
    return foco && f.centralWidget()->isAncestorOf(foco);
  };
  // The activating keys are tried on the initial focus first, then again after each Tab, wherever
  // that has moved it.
  for (Qt::Key k :
       {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return}) {
    Pulsa(f, k);
    // The focus widget is dereferenced only on failure, and then bajoElPanel has already found it
    // not null.
    EXPECT_FALSE(bajoElPanel()) << QApplication::focusWidget()->objectName().toStdString();
  }
  EXPECT_TRUE(v.rec.questions.empty());  // no save question: no project was left
  EXPECT_TRUE(f.Panel44->isVisible());
  EXPECT_EQ(f.Titulo(), "Nuevo.xml");

  // "Entrar": the window's controls take keys again; Tab reaches "Nuevo" and Space presses it.
  f.Label144Click();
  EXPECT_TRUE(f.centralWidget()->isEnabled());
  // The limit of 40 ends the loop when Tab never reaches the button; the assertion after it then
  // reports the failure instead of the test hanging.
  for (int i = 0; i < 40 && QApplication::focusWidget() != f.SBNuevo; ++i) Pulsa(f, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.SBNuevo);
  f.EEdifTitulo->setText("Casa");  // something to save, so "Nuevo" asks
  // The answer has to be queued before the key, as the question comes up while Space is handled.
  // Cancel keeps the project and the window as they are for the steps below.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  Pulsa(f, Qt::Key_Space);
  EXPECT_EQ(v.rec.questions.size(), 1u);

  // The About panel covers the window as well; its "Ocultar" is what the keys reach.
  f.SBAcercaClick();
  EXPECT_FALSE(bajoElPanel());
  for (int i = 0; i < 10 && QApplication::focusWidget() != f.BBZonaClimatica; ++i) Pulsa(f, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.BBZonaClimatica);
  Pulsa(f, Qt::Key_Space);
  EXPECT_FALSE(f.Panel44->isVisible());
  // Still the one question from before: this Space pressed the panel's button, not "Nuevo", which
  // held the focus before the panel opened.
  EXPECT_EQ(v.rec.questions.size(), 1u);
}

TEST(Uform1Arranque, LaPortadaCabeEnteraEn1366x768YLasAyudasTienenIcono) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  EXPECT_EQ(f.minimumSize(), QSize(TForm1::kAnchoMinimo, TForm1::kAltoMinimo));
  f.resize(1366, 768);
  f.show();
  f.Image5Click();
  // The layout settles and the scroll bars get their ranges only once pending events have run.
  QApplication::processEvents();
  auto* desplaza = f.TSTituloAutor->findChild<QScrollArea*>();
  ASSERT_NE(desplaza, nullptr);
  // A scroll bar whose range ends at 0 has nowhere to go: the page fits the viewport in that
  // direction.
  EXPECT_EQ(desplaza->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(desplaza->horizontalScrollBar()->maximum(), 0);
  // The test folder has no pictures: every help button shows a standard icon and its hint.
  for (QPushButton* b : {f.BitBtn1, f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn5, f.BitBtn7, f.BitBtn9, f.BitBtn10}) {
    EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
  }
}

TEST(Uform1Arranque, SinFicheroDeCertificadorSeCreaYSigue) {
  pruebas::VentanaPrueba v(false);
  const auto ruta = v.programa.carpeta() / "database" / "Certificador.xml";
  // ProgramaPrueba removed the file before the window was built, so finding it here means the
  // window's start wrote it.
  EXPECT_TRUE(std::filesystem::exists(ruta));
  EXPECT_EQ(v.form->Estado().EdificioActivo()->GetDatosGenerales().Certificador_Nombre, "");
  EXPECT_TRUE(v.rec.messages.empty());
}

// The recorder comes first so that it is in place when the message is raised.
TEST(Uform1Arranque, DosArgumentosEsMalUsoSinVentana) {
  platform::RecordingDialog rec;
  pruebas::ProgramaPrueba programa;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  // The 3 counts the program's own name plus two arguments; 1 is the exit code expected for
  // misuse.
  EXPECT_EQ(EjecutaPrograma(*app, 3, programa.carpeta(), programa.carpeta(), nullptr), 1);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "AVISO");
  EXPECT_EQ(rec.messages[0].text, "Mal uso");
  // topLevelWidgets() lists hidden windows as well, so this also rules out a main window built but
  // not shown. It relies on earlier tests having destroyed theirs, which VentanaPrueba does in its
  // destructor.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TForm1*>(w), nullptr);
}

}  // namespace
