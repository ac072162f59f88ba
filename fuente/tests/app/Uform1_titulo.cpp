// Title page: every control to the model and back, the objective's layout,
// the work-mode options, the use list and the certifier buttons.
#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QTest>

#include "Uform1_apoyo.h"
#include "dominio/Certificador.h"
#include "model/Edificio.h"

namespace {

// These tests work the main form's title page from both sides: they change controls and read the
// active building's DatosGenerales, or change that data and look at the controls. GuardaDatos
// carries the page into the model and MuestraDatos carries the model back to the page, while
// several check boxes and radio buttons store through their own handlers at once. DG gives a copy,
// so a test calls it again after a change to see the new state. A VentanaPrueba made inside the
// test supplies the form and, in rec, the messages shown.
DatosGenerales DG(TForm1& f) { return f.Estado().EdificioActivo()->GetDatosGenerales(); }

// Reads the whole record, lets the lambda alter the fields it names and writes the record back, so
// the other fields keep their values. It goes round the form: a test that needs the controls to
// follow calls MuestraDatos afterwards.
void PonDG(TForm1& f, const std::function<void(DatosGenerales&)>& cambio) {
  Edificio* e = f.Estado().EdificioActivo();
  DatosGenerales dg = e->GetDatosGenerales();
  cambio(dg);
  e->SetDatosGenerales(dg);
}

TEST(Uform1Titulo, GuardaDatosYMuestraDatosIdaYVuelta) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  // Pairs a control with a pointer to the string member it feeds, so one table fills the page,
  // checks the model and later checks the redrawn page.
  struct Campo {
    QLineEdit* edit;
    std::string DatosGenerales::*campo;
    const char* valor;
  };
  // The values are chosen to catch silent changes: accents need UTF-8 on both ways, the spaces
  // round " Calle 2 " must not be trimmed, and "02001" would lose its zero if it were handled as a
  // number.
  const Campo campos[] = {
      {f.EEdifTitulo, &DatosGenerales::Edificio_Titulo, "Casa Ñandú"},
      {f.EEdifDireccion, &DatosGenerales::Edificio_Direccion, " Calle 2 "},
      {f.EEdifCP, &DatosGenerales::Edificio_CP, "46002"},
      {f.EAnoConstruccion, &DatosGenerales::AnoConstruccion, "1975"},
      {f.ERefCatastral, &DatosGenerales::ReferenciaCatastral, "1234567YJ2713S0001AB"},
      {f.ELegislacion, &DatosGenerales::NormativaVigente, "NBE-CT-79"},
      {f.ECertificadorNombre, &DatosGenerales::Certificador_Nombre, "Luis"},
      {f.ECertificadorNIF, &DatosGenerales::Certificador_NIF, "X1"},
      {f.ECertificadorEmpresa, &DatosGenerales::Certificador_Empresa, "Empresa"},
      {f.ECIFCertificador, &DatosGenerales::Certificador_CIF, "B2"},
      {f.ECertificadorDireccion, &DatosGenerales::Certificador_Direccion, "Plaza 3"},
      {f.ECertificadorCP, &DatosGenerales::Certificador_CP, "02001"},
      {f.ECertificadoremail, &DatosGenerales::Certificador_email, "l@x.es"},
      {f.ECertificadorMovil, &DatosGenerales::Certificador_Movil, "699"},
  };
  // The texts go in before the radio button below is set, because that button's handler stores and
  // redraws the page and must find them already there.
  for (const auto& c : campos) c.edit->setText(QString::fromUtf8(c.valor));
  f.RGCertificacionItems->button(0)->setChecked(true);  // its handler stores and shows the page
  f.CBModoCalculoInstDefecto->setChecked(false);        // mirrored and stored
  f.CBTipoCalculoHE->setCurrentIndex(9);
  f.RGModo_VisionItems->button(1)->setChecked(true);
  f.CBTitulacion->setCurrentIndex(5);
  // Province first, then its change handler, then the town: the town's index is looked up only
  // once the province's change has run.
  f.ECertificadorProvincia->setCurrentIndex(f.SeleccionaProvincia("Albacete", "Certificador"));
  f.ECertificadorProvinciaChange();
  f.ECertificadorLocalidad->setCurrentIndex(f.SeleccionaLocalidad("Hellín", "Certificador"));
  // A leap day, with a one-digit month, so the expected "29/02/2024" checks day-first order and
  // the padding zero as well.
  f.DateTimePicker1->setDate(QDate(2024, 2, 29));
  f.GuardaDatos();

  const DatosGenerales dg = DG(f);
  for (const auto& c : campos) EXPECT_EQ(dg.*c.campo, c.valor) << c.valor;
  EXPECT_EQ(dg.Modo_trabajo, ModoTrabajo::Nuevo);
  EXPECT_EQ(dg.Equipos_Defecto, "NO");
  // The model holds the option's text and not its index: 9 in this list and 5 in the profession
  // list must give exactly these words. Reordering either list breaks the expectations here.
  EXPECT_EQ(dg.TipoCalculoHE, "Reforma <25% envolvente");
  EXPECT_EQ(dg.Modo_Vision, "Completo");
  EXPECT_EQ(dg.Certificador_Profesion, "Ingeniero de Caminos, Canales y Puertos");
  EXPECT_EQ(dg.Certificador_Provincia, "Albacete");
  EXPECT_EQ(dg.Certificador_Localidad, "Hellín");
  EXPECT_EQ(dg.Fecha, "29/02/2024");

  // Scribble over every control, then show the model again.
  for (const auto& c : campos) c.edit->setText("basura");
  {
    // Without the blockers these toggles would run their handlers and store the scribbled page,
    // and MuestraDatos would then have nothing good to bring back. They end with the block, before
    // the model is shown.
    const QSignalBlocker b1(f.RGCertificacionItems), b2(f.RGModo_VisionItems), b3(f.CBModoCalculoInstDefecto);
    f.RGCertificacionItems->button(1)->setChecked(true);
    f.RGModo_VisionItems->button(0)->setChecked(true);
    f.CBModoCalculoInstDefecto->setChecked(true);
  }
  // The lists are changed with their signals on, so this also needs an index set from code to
  // store nothing. Otherwise the 9, the 5 and "Albacete" expected below would be gone.
  f.CBTipoCalculoHE->setCurrentIndex(0);
  f.CBTitulacion->setCurrentIndex(0);
  f.ECertificadorProvincia->setCurrentIndex(0);
  f.MuestraDatos();
  for (const auto& c : campos) EXPECT_EQ(c.edit->text().toStdString(), c.valor);
  EXPECT_EQ(f.RGCertificacionItems->checkedId(), 0);
  EXPECT_EQ(f.RGModo_VisionItems->checkedId(), 1);
  EXPECT_FALSE(f.CBModoCalculoInstDefecto->isChecked());
  // The second check box was not touched by the scribbling or by the test's first part; it has to
  // agree with its twin.
  EXPECT_FALSE(f.CBModoCalculoInstDefecto2->isChecked());
  EXPECT_EQ(f.CBTipoCalculoHE->currentIndex(), 9);
  EXPECT_FALSE(f.CBTipoCalculoHE->isVisibleTo(&f));  // a new building has no type of work
  EXPECT_EQ(f.CBTitulacion->currentIndex(), 5);
  EXPECT_EQ(f.ECertificadorProvincia->currentText().toStdString(), "Albacete");
  EXPECT_EQ(f.ECertificadorLocalidad->currentText().toStdString(), "Hellín");
  // The region is not typed anywhere in this test: it comes from the province chosen.
  EXPECT_EQ(f.ECertificadorCA->text().toStdString(), "Castilla-La Mancha");
  EXPECT_EQ(f.RGEdificioBase->text().toStdString(), "Base");  // captions follow "Nuevo"
  EXPECT_TRUE(DG(f) == dg);                                   // showing stores nothing
}

// A vertical tab pasted into the title (a word processor's line break) never reaches the model,
// where it would make the project file one that strict readers refuse: the entry takes it out
// and says so, and a title without one is left alone.
TEST(Uform1Titulo, UnTabuladorVerticalPegadoNoLlegaAlModelo) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.EEdifTitulo->setText("Casa");
  EXPECT_TRUE(v.rec.messages.empty());
  // Puts the cursor after the four letters of "Casa", so the insertion lands at the end and the
  // final position can be worked out.
  f.EEdifTitulo->setCursorPosition(4);
  f.EEdifTitulo->insert(QString::fromUtf8("\vNueva\x01"));  // what a paste does
  // The vertical tab ends as a space and the \x01 disappears: "Casa" plus " Nueva" is 10
  // characters, and the cursor moves from 4 to 10 with them. Two characters were dealt with, yet
  // one message is expected.
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Casa Nueva");
  EXPECT_EQ(f.EEdifTitulo->cursorPosition(), 10);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("caracteres de control"), std::string::npos);
  f.GuardaDatos();
  EXPECT_EQ(DG(f).Edificio_Titulo, "Casa Nueva");
}

// The year chooses the express definition's period: a text that is no year is refused.
TEST(Uform1Titulo, ElAnoDeConstruccionEsUnAno) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  // The rows share one form and run in order, since a refused text keeps what the row before left
  // stored: "1985abc" comes after the empty year and leaves it empty, while "antiguo" and "85"
  // come after "2019" and keep that. Moving a row changes the expected results.
  const struct {
    const char* tecleado;
    const char* guardado;
    bool aviso;
  } casos[] = {{"1985", "1985", false}, {"", "", false},           {"1985abc", "", true},
               {"2019", "2019", false}, {"antiguo", "2019", true}, {"85", "2019", true}};
  for (const auto& c : casos) {
    // Emptied on each turn so that the count below belongs to this text alone.
    v.rec.clear();
    f.EAnoConstruccion->setText(QString::fromUtf8(c.tecleado));
    f.GuardaDatos();
    EXPECT_EQ(DG(f).AnoConstruccion, c.guardado) << c.tecleado;
    EXPECT_EQ(v.rec.messages.size(), c.aviso ? 1u : 0u) << c.tecleado;
    // The first character of the expected year picks the wording: an empty string gives zero and
    // so "se deja vacío", otherwise the message must name the year kept.
    if (c.aviso)
      EXPECT_NE(v.rec.messages[0].text.find(*c.guardado ? "se mantiene «2019»" : "se deja vacío"), std::string::npos)
          << v.rec.messages[0].text;
  }
}

TEST(Uform1Titulo, EntrarEnOtroCampoGuardaLaPagina) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.Image5Click();
  f.activateWindow();
  // Focus changes reach the form only while it is the active window, so it is shown and activated
  // first, and processEvents lets the pending events arrive before the typing.
  QApplication::setActiveWindow(&f);
  f.EEdifTitulo->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(f.EEdifTitulo, "Bloque A");
  // Typing alone stores nothing; the title reaches the model when the focus moves to the address
  // below.
  EXPECT_EQ(DG(f).Edificio_Titulo, "");
  f.EEdifDireccion->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(DG(f).Edificio_Titulo, "Bloque A");
  // The date is stored as soon as it changes.
  f.DateTimePicker1->setDate(QDate(2025, 1, 31));
  EXPECT_EQ(DG(f).Fecha, "31/01/2025");
}

TEST(Uform1Titulo, NombresQueLasListasNoTienenSeConservan) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  PonDG(f, [](DatosGenerales& dg) {
    dg.Certificador_Profesion = "Astronauta";
    dg.Certificador_Provincia = "Atlántida";
  });
  Edificio* e = f.Estado().EdificioActivo();
  Localizacion loc = e->GetLocalizacion();
  loc.Ciudad = "Pueblo perdido";
  e->SetLocalizacion(loc);
  f.MuestraDatos();
  EXPECT_EQ(f.CBTitulacion->currentIndex(), -1);
  EXPECT_EQ(f.CBCiudadxml->currentIndex(), -1);
  // With nothing selected in a list, saving must leave the stored name alone. Writing the empty
  // selection would wipe data the user did not touch.
  f.GuardaDatos();
  EXPECT_EQ(DG(f).Certificador_Profesion, "Astronauta");
  EXPECT_EQ(DG(f).Certificador_Provincia, "Atlántida");
  EXPECT_EQ(e->GetLocalizacion().Ciudad, "Pueblo perdido");
}

TEST(Uform1Titulo, ObjetivosMuestranYOcultan) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  // The tabs are found through their page widgets, so the checks do not depend on the order of the
  // tabs. The third helper uses isVisibleTo because this form is not shown, and isVisible would be
  // false for all its children.
  auto he = [&] { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TSHE1)); };
  auto rotulo = [&] { return f.PageControl1->tabText(f.PageControl1->indexOf(f.TSResultados)).toStdString(); };
  auto visible = [&](QWidget* w) { return w->isVisibleTo(&f); };

  // The handler stores the objective at once, so there is no call to GuardaDatos before the model
  // is read.
  f.RBSimulacion->setChecked(true);
  EXPECT_EQ(DG(f).Tiposimulacion, ObjetivoCalculo::Simulacion);
  EXPECT_FALSE(he());
  EXPECT_EQ(rotulo(), "Simulación");
  EXPECT_FALSE(visible(f.CBUso));
  EXPECT_FALSE(visible(f.Label1));
  EXPECT_FALSE(visible(f.Image1));
  EXPECT_FALSE(visible(f.BitBtn7));
  EXPECT_FALSE(visible(f.RGCertificacion));
  EXPECT_FALSE(visible(f.GroupBox1));
  EXPECT_TRUE(visible(f.CBModoCalculoInstDefecto2));
  EXPECT_EQ(f.RGCertificacionItems->checkedId(), 1);  // the stored choices are still shown

  f.RBCertificacionSolo->setChecked(true);
  EXPECT_EQ(DG(f).Tiposimulacion, ObjetivoCalculo::CertificacionSolo);
  EXPECT_FALSE(he());
  EXPECT_EQ(rotulo(), "Certificación");
  EXPECT_TRUE(visible(f.CBUso));
  EXPECT_TRUE(visible(f.RGCertificacion));
  EXPECT_FALSE(visible(f.GroupBox1));
  EXPECT_FALSE(visible(f.Label35));
  EXPECT_FALSE(visible(f.CBModoCalculoInstDefecto2));

  f.RBCertificacion->setChecked(true);
  EXPECT_EQ(DG(f).Tiposimulacion, ObjetivoCalculo::Certificacion);
  EXPECT_TRUE(he());
  // The casts give the braced list a single element type, which the loop needs. CBTipoCalculoHE is
  // visible here because the work mode is still button 1; with button 0 the first test finds it
  // hidden.
  for (QWidget* w :
       {static_cast<QWidget*>(f.Image1), static_cast<QWidget*>(f.Label35), static_cast<QWidget*>(f.Label47),
        static_cast<QWidget*>(f.BitBtn3), static_cast<QWidget*>(f.BitBtn4), static_cast<QWidget*>(f.BitBtn5),
        static_cast<QWidget*>(f.GroupBox1), static_cast<QWidget*>(f.CBTipoCalculoHE)})
    EXPECT_TRUE(visible(w)) << w->objectName().toStdString();
  EXPECT_FALSE(visible(f.CBModoCalculoInstDefecto2));
}

TEST(Uform1Titulo, DeSimulacionACertificacionReponeLoResidencial) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int recargas = 0;
  f.SetRecargador([&](Edificio&) { ++recargas; });
  f.RBSimulacion->setChecked(true);
  // The 99 is a marker: finding 2.15 afterwards proves the residential profile was written again
  // and not merely left as it was.
  PonDG(f, [](DatosGenerales& dg) { dg.PerfilesUso[PerfilC1 * NumDiasPerfil + DiaLaborable][1] = 99.0f; });
  f.RBCertificacion->setChecked(true);
  EXPECT_FLOAT_EQ(DG(f).PerfilesUso[PerfilC1 * NumDiasPerfil + DiaLaborable][1], 2.15f);
  EXPECT_EQ(DG(f).AccionMes[1], "Sólo Cale");
  EXPECT_EQ(recargas, 1);
  f.RBCertificacionSolo->setChecked(true);  // not from "Simulacion": nothing applied
  EXPECT_EQ(recargas, 1);
  // A tertiary building leaving "Simulacion" keeps its own conditions.
  PonDG(f, [](DatosGenerales& dg) {
    dg.Tipologia_edificio = 7;
    dg.Tiposimulacion = ObjetivoCalculo::Simulacion;
  });
  // The objective was changed behind the form's back, so the page is redrawn before the radio
  // button is used.
  f.MuestraDatos();
  EXPECT_EQ(f.CBUso->currentIndex(), -1);
  f.RBCertificacion->setChecked(true);
  EXPECT_EQ(recargas, 1);
}

TEST(Uform1Titulo, MuestraDatosNoEjecutaManejadores) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  PonDG(f, [](DatosGenerales& dg) {
    dg.Tiposimulacion = ObjetivoCalculo::Simulacion;
    dg.Modo_Vision = "Completo";
    dg.Equipos_Defecto = "NO";
    dg.Modo_trabajo = ModoTrabajo::Nuevo;
  });
  // Taken after the setup and before the page is shown, so a handler that stored something while
  // the controls were being filled would appear as a difference.
  const DatosGenerales antes = DG(f);
  f.MuestraDatos();
  EXPECT_TRUE(f.RBSimulacion->isChecked());
  EXPECT_EQ(f.RGModo_VisionItems->checkedId(), 1);
  EXPECT_TRUE(DG(f) == antes);
  PonDG(f, [](DatosGenerales& dg) { dg.Tiposimulacion = ObjetivoCalculo::SinDato; });
  f.MuestraDatos();
  EXPECT_TRUE(f.RBCertificacion->isChecked());  // an empty objective shows the first one
  EXPECT_EQ(DG(f).Tiposimulacion, ObjetivoCalculo::SinDato);
}

TEST(Uform1Titulo, CasillasDeEquiposPorDefectoYModo) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  // The two boxes are one setting shown twice: changing either moves the other and stores "SI" or
  // "NO". Both directions are tried, one in each half.
  f.CBModoCalculoInstDefecto2->setChecked(false);
  EXPECT_FALSE(f.CBModoCalculoInstDefecto->isChecked());
  EXPECT_EQ(DG(f).Equipos_Defecto, "NO");
  f.CBModoCalculoInstDefecto->setChecked(true);
  EXPECT_TRUE(f.CBModoCalculoInstDefecto2->isChecked());
  EXPECT_EQ(DG(f).Equipos_Defecto, "SI");
  f.CBTipoCalculoHE->setCurrentIndex(4);
  // Called by hand, as the choice was made from code and not by the user.
  f.CBTipoCalculoHEChange();
  EXPECT_EQ(DG(f).TipoCalculoHE, "Reforma >25% envolvente + Clima");
  f.RGModo_VisionItems->button(1)->setChecked(true);
  EXPECT_EQ(DG(f).Modo_Vision, "Completo");
}

TEST(Uform1Titulo, CambioDeUsoDeFamiliaBorraServicios) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  Edificio* e = f.Estado().EdificioActivo();
  e->AnadeSistemaResidencial(new SistemaResidencial("ACS", 0, 0, 0, "ACS"));
  f.CBUso->setCurrentIndex(1);
  f.CBUsoChange();
  EXPECT_EQ(e->NumSistemasResidenciales(), 1);  // same family: kept
  EXPECT_EQ(DG(f).Tipologia_edificio, 1);
  EXPECT_EQ(DG(f).Tipo, "Residencial");
  // Only the model learns of typology 5; the list still shows 1. The change to 0 below therefore
  // counts as a change of family only if the handler compares with the stored typology and not
  // with the list's previous row.
  PonDG(f, [](DatosGenerales& dg) { dg.Tipologia_edificio = 5; });
  f.CBUso->setCurrentIndex(0);
  f.CBUsoChange();
  EXPECT_EQ(e->NumSistemasResidenciales(), 0);
  EXPECT_FLOAT_EQ(DG(f).PerfilesUso[PerfilC1 * NumDiasPerfil + DiaLaborable][1], 2.15f);
}

TEST(Uform1Titulo, AlmacenarYRecuperarCertificador) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  const auto ruta = RutaCertificador(v.programa.carpeta());
  // One empty field is enough to refuse the save, with a message and no file read here.
  f.ECertificadorMovil->clear();
  f.SpeedButton1Click();
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "Atención.");
  EXPECT_EQ(v.rec.messages[0].text, "No se almacena por existir algún campo en blanco");
  f.ECertificadorMovil->setText("611");
  f.ECertificadorNombre->setText("Otro Nombre");
  f.SpeedButton1Click();
  // Still the one message from the refusal: a successful save says nothing.
  EXPECT_EQ(v.rec.messages.size(), 1u);
  DatosCertificador d;
  ASSERT_TRUE(LeeFicheroCertificador(ruta, d, nullptr));
  EXPECT_EQ(d.Nombre, "Otro Nombre");
  EXPECT_EQ(d.Movil, "611");
  // This test types no telephone, so the value must be one already held that the save carried
  // along.
  EXPECT_EQ(d.Telefono, "960000000");
  // The page stored nothing into the building; recalling brings the file's data.
  f.ECertificadorNombre->setText("Sin guardar");
  f.SpeedButton2Click();
  EXPECT_EQ(f.ECertificadorNombre->text().toStdString(), "Otro Nombre");
  EXPECT_EQ(DG(f).Certificador_Nombre, "Otro Nombre");
  // A broken file is reported, and the session goes on.
  pruebas::writeFile(ruta, "<CERTIFICADOR>");
  // Both buttons have to report the broken file, the second one too, because storing reads what is
  // there first. Message 0 is the earlier blank-field notice, so the loop below looks at 1 and 2.
  f.SpeedButton2Click();
  f.SpeedButton1Click();
  ASSERT_EQ(v.rec.messages.size(), 3u);
  EXPECT_EQ(v.rec.messages[1].caption, "Datos del certificador");
  EXPECT_EQ(v.rec.messages[2].caption, "Atención.");
  // Told in Spanish, naming the file and what is wrong with it.
  for (const std::size_t i : {1u, 2u}) {
    EXPECT_NE(v.rec.messages[i].text.find("No se puede leer el fichero '" + ruta.string() + "'"), std::string::npos)
        << v.rec.messages[i].text;
    // An English word from the parser's own error text would show that it had leaked into the
    // message.
    EXPECT_EQ(v.rec.messages[i].text.find("Parsing"), std::string::npos) << v.rec.messages[i].text;
  }
}

// The certificate date typed is the date stored, on leaving it and on a command taken at
// once, and the picker shows it as typed (MENDED: each key stored and redrew the picker, so
// "28/12/2026" became 29/12/2026 or 28/12/2812 by where the cursor stood).
TEST(Uform1Titulo, LaFechaDelCertificadoSeTecleaYSeGuardaComoSeTeclea) {
  for (const bool alSalir : {true, false}) {
    SCOPED_TRACE(alSalir ? "left" : "committed");
    pruebas::VentanaPrueba v;
    TForm1& f = *v.form;
    f.show();
    f.Image5Click();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    // The starting date differs from the typed one in day, month and year, so a part left over
    // from it would be noticed.
    f.DateTimePicker1->setDate(QDate(2025, 1, 31));
    f.DateTimePicker1->setFocus();
    QApplication::processEvents();
    // The keys go to the line edit inside the picker, which is where a user's typing lands;
    // selecting it all makes them replace the old date.
    auto* texto = f.DateTimePicker1->findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    texto->selectAll();
    QTest::keyClicks(texto, "28/12/2026");
    if (alSalir) {
      f.EEdifTitulo->setFocus();
      QApplication::processEvents();
    } else {
      // click() does not move the focus, so the date is still being edited when the command runs
      // and the command itself has to commit it.
      f.SBGuardar->click();
    }
    EXPECT_EQ(DG(f).Fecha, "28/12/2026");
    EXPECT_EQ(f.DateTimePicker1->text().toStdString(), "28/12/2026");
  }
}

}  // namespace
