// The brand and model choice of the service panels, used as a user does, with
// the program's switch on and off, on a small catalogue of two brands.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Uequipos_apoyo.h"
#include "engine/equipos/CurvasDefecto.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "systems/CatalogoEquipos.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

// Two brands, the first with one bare model in each group. Marca B mixes decimal marks on purpose:
// the S-35 has "3.5" beside "2,6", and both must read as numbers. The order of its models fixes
// their grid rows, S-35 in row 1 and S-25 in row 2. The S-25 has no PotSenRef, the C-24 has only a
// curve, and the W-8 carries a PotSenRef that loading is expected to ignore. The tests below
// repeat these values, so change both together.
constexpr const char* kCatalogo = R"(<?xml version="1.0" encoding="UTF-8"?>
<EquiposTalvo>
  <m name="Defecto">
    <g name="EquipoAA"><t name="Equipo_Split"><e modelo="Split base"/></t></g>
    <g name="Generadores"><t name="Generadores"><e modelo="Caldera base"/></t></g>
    <g name="EquipoAW"><t name="BC_aire_agua"><e modelo="BC base"/></t></g>
  </m>
  <m name="Marca B">
    <g name="EquipoAA"><t name="Equipo_Split">
      <e modelo="S-35" PotTotRef="3.5" PotSenRef="2,6" ConRef="1,4" PotCal="4" ConCal="1,25">
        <CapTotRef_T Ra0="0,9"/><ren_T Cg0="1"/>
      </e>
      <e modelo="S-25" PotTotRef="2,5" ConRef="0,8"/>
    </t></g>
    <g name="Generadores"><t name="Generadores"><e modelo="C-24"><ren_F Cc0="0,97"/></e></t></g>
    <g name="EquipoAW"><t name="BC_aire_agua">
      <e modelo="W-8" PotTotRef="7" PotSenRef="3" ConRef="2,5" PotCal="8" ConCal="2"/>
    </t></g>
  </m>
</EquiposTalvo>)";

// Buttons of the service kind group: 1 cooling, 2 heating; -1 the three services, which
// the button does not offer, as the window builds them.
struct ConServicio : pruebas::VentanaEquipos {
  // The base constructor has already built, shown and activated the window when this body runs, so
  // a test must write its catalogue and set the switch before constructing this.
  ConServicio(VentanaPrueba& v, int servicio, const char* configuracion) : VentanaEquipos(v) {
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Modo_Vision = "Completo";
    g.Tipologia_edificio = 0;
    Activo().SetDatosGenerales(g);
    w->TSEquiposShow();
    // No creation button leads here, so the service is put together from the window's own steps. A
    // configuration text that the list lacks makes findText give -1 and clears the selection
    // without an error, so a test should check Seleccion afterwards.
    if (servicio < 0) {
      const std::string t = "ACS+Calefaccion+Refrigeracion";
      w->OpcionesGeneradorPanel("Individual/Vivienda", t);
      w->CBRaizT->setCurrentIndex(w->CBRaizT->findText(QString::fromUtf8(configuracion)));
      auto* s = new SistemaResidencial("T", 100, 100, 100, t);
      s->AnadeInstalacion(w->CreaInstalacion(t, "Individual/Vivienda"));
      // The system must be in the building before the defaults are filled, because Inst() reads
      // the building's first system.
      Activo().AnadeSistemaResidencial(s);
      w->RellenaValoresDefecto(Inst(), "Crear");
      w->ConstruyeArbolSistemas();
      w->SeleccionaNodo(2);
      w->LVSistemasClick();
      QApplication::processEvents();
      return;
    }
    // Kind and typology come before the configuration, since the generator options depend on both.
    // click() runs the window's handlers as a mouse click would.
    w->RGTipoServicioItems->button(servicio)->click();
    w->RGTipologiaInstalacionItems->button(1)->click();  // individual
    w->CBRaiz->setCurrentIndex(w->CBRaiz->findText(QString::fromUtf8(configuracion)));
    w->BitBtn3->click();
    QApplication::processEvents();
  }
  // A reference into the live model: writing through it changes the building, and a test that
  // wants a before/after comparison must copy it. It needs at least one system with one
  // installation.
  Instalaciones& Inst() { return *Activo().GetSistemaResidencial(0)->GetInstalacion(0); }
  // Qt emits activated only when the user picks an item, not on setCurrentIndex, so it is emitted
  // by hand. That also makes picking the current item again count as a choice.
  static void Elige(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
  }
  // Row 0 of the grid is the header, so the first model is row 1.
  void Acepta(int fila) {
    w->SGEquiposMarca->setCurrentCell(fila, 0);
    w->Button1->click();
    QApplication::processEvents();
  }
  QStringList Marcas(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
};

// The catalogue the window will read, in the test's own program folder.
void Catalogo(VentanaPrueba& v, const std::string& texto, bool interruptor = true) {
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before a window can read it. A second call replaces the earlier catalogue.
  std::ofstream(v.programa.carpeta() / "database" / "Equipos.xml", std::ios::binary) << texto;
  v.form->Estado().MostrarMarcasEquipos = interruptor;
}

// Looks for the file's name in the messages recorded since the last clear, whatever the rest of
// their wording.
bool AvisoCatalogo(const platform::RecordingDialog& rec) {
  for (const auto& m : rec.messages)
    if (m.text.find("Equipos.xml") != std::string::npos) return true;
  return false;
}

TEST(UequiposCatalogo, InterruptorApagadoNadaSeVeYNoSeLeeElCatalogo) {
  VentanaPrueba v;
  // This text is not well-formed XML, so reading it would leave a message behind; silence
  // therefore shows that the file was not read.
  Catalogo(v, "<roto", false);
  ConServicio u(v, 1, "Equipo Split");
  // Without a created service the panels would be hidden anyway, and the visibility checks below
  // would prove nothing.
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  for (const sistemas::MarcaPanel& m : sistemas::MarcasPaneles()) {
    for (const char* n : {m.combo, m.etiqueta, m.edicion}) {
      QWidget* c = u.w->findChild<QWidget*>(n);
      // Widgets are looked up by object name; the assertion stops a renamed one from being
      // dereferenced as null.
      ASSERT_NE(c, nullptr) << n;
      EXPECT_FALSE(c->isVisible()) << n;
    }
  }
  EXPECT_FALSE(u.w->GBEquiposMarca->isVisible());
  // A broken file behind a feature that is off is never opened, so never reported.
  EXPECT_FALSE(AvisoCatalogo(v.rec));
}

TEST(UequiposCatalogo, MarcaModeloAceptarYDefecto) {
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, 1, "Equipo Split");
  QComboBox* marca = u.w->CBElecMarcaRefri;
  EXPECT_TRUE(marca->isVisible());
  EXPECT_EQ(u.Marcas(marca), (QStringList{"Defecto", "Marca B"}));
  EXPECT_EQ(marca->currentText(), "Defecto");
  EXPECT_FALSE(u.w->Label114->isVisible());
  EXPECT_FALSE(u.w->EditNombreEqRefri->isVisible());

  // Another brand lists its models with their rated data; the model shows.
  u.Elige(marca, 1);
  ASSERT_TRUE(u.w->GBEquiposMarca->isVisible());
  QTableWidget* g = u.w->SGEquiposMarca;
  // The header row plus the two models of Marca B.
  ASSERT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->item(0, 4)->text(), "EER");
  EXPECT_EQ(g->item(1, 0)->text(), "S-35");
  // Written "3.5" in the catalogue, shown with a decimal comma.
  EXPECT_EQ(g->item(1, 1)->text(), "3,5");
  EXPECT_EQ(g->item(1, 3)->text(), "1,4");
  // The EER is worked out, not read: 3.5 / 1.4 = 2.5.
  EXPECT_EQ(g->item(1, 4)->text(), "2,5");
  // The S-25 gives no PotSenRef, which shows as zero and not as a blank.
  EXPECT_EQ(g->item(2, 2)->text(), "0,0");
  EXPECT_EQ(g->columnWidth(0), 300);
  EXPECT_TRUE(u.w->Label114->isVisible());

  // "Aceptar" on the header row changes nothing and closes the grid.
  const Instalaciones antes = u.Inst();
  u.Acepta(0);
  EXPECT_FALSE(u.w->GBEquiposMarca->isVisible());
  EXPECT_EQ(u.Inst(), antes);

  // A model row loads the model's rated data, curves, brand and name.
  u.Elige(marca, 1);
  v.rec.clear();
  u.Acepta(1);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(v.rec.messages.empty()) << v.rec.texts().front();
  const Instalaciones& i = u.Inst();
  EXPECT_EQ(i.Fabricante, "Marca B");
  EXPECT_EQ(i.Modelo, "S-35");
  EXPECT_FLOAT_EQ(i.QFrioTot1, 3.5f);
  EXPECT_FLOAT_EQ(i.QFrioSen1, 2.6f);
  EXPECT_FLOAT_EQ(i.WeFrio1, 1.4f);
  EXPECT_FLOAT_EQ(i.QcalorBC1, 4.0f);
  EXPECT_FLOAT_EQ(i.WeCalor1, 1.25f);
  // aR[0] comes from Ra0="0,9". The S-35 has no entry for bR, and its coefficient is expected to
  // be 0.
  EXPECT_FLOAT_EQ(i.aR[0], 0.9f);
  EXPECT_FLOAT_EQ(i.bR[0], 0.0f);
  EXPECT_FALSE(u.w->GBEquiposMarca->isVisible());
  // The panel is shown again from the model.
  EXPECT_EQ(marca->currentText(), "Marca B");
  EXPECT_EQ(u.w->EditNombreEqRefri->text(), "S-35");
  EXPECT_TRUE(u.w->EditNombreEqRefri->isVisible());

  // "Defecto" gives back the built-in curves and keeps the rated data.
  u.Elige(marca, 0);
  Instalaciones esperada = antes;
  esperada.QFrioTot1 = 3.5f;
  EXPECT_EQ(u.Inst().Fabricante, "Defecto");
  EXPECT_EQ(u.Inst().Modelo, "");
  // Compared with the copy taken before any brand was loaded, when the curves were still the
  // built-in ones.
  EXPECT_EQ(u.Inst().aR, esperada.aR);
  EXPECT_FLOAT_EQ(u.Inst().QFrioTot1, 3.5f);
  EXPECT_FALSE(u.w->EditNombreEqRefri->isVisible());

  // A brand the catalogue does not list shows as the first one and stays in the model;
  // shows do not read the file again.
  Catalogo(v, "<roto");
  // Set directly in the model, behind the panel's back; SeleccionaSistema then shows it. With the
  // file now broken, a second read would empty the brand list and leave a message.
  u.Inst().Fabricante = "Otra";
  u.Inst().Modelo = "X-1";
  u.w->SeleccionaSistema();
  EXPECT_EQ(u.Marcas(marca), (QStringList{"Defecto", "Marca B"}));
  EXPECT_EQ(marca->currentText(), "Defecto");
  EXPECT_FALSE(u.w->EditNombreEqRefri->isVisible());
  EXPECT_EQ(u.Inst().Fabricante, "Otra");
  EXPECT_FALSE(AvisoCatalogo(v.rec));
}

TEST(UequiposCatalogo, CancelarVuelveALaMarcaGuardada) {
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, 1, "Equipo Split");
  const Instalaciones antes = u.Inst();
  u.Elige(u.w->CBElecMarcaRefri, 1);
  // A model row is selected first, so that cancelling has a choice to discard.
  u.w->SGEquiposMarca->setCurrentCell(1, 0);
  u.w->Button2->click();
  QApplication::processEvents();
  EXPECT_FALSE(u.w->GBEquiposMarca->isVisible());
  EXPECT_EQ(u.w->CBElecMarcaRefri->currentText(), "Defecto");
  EXPECT_EQ(u.Inst(), antes);
}

TEST(UequiposCatalogo, UnaCalderaDelCatalogoTraeSusCurvas) {
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, 2, "1 Caldera");
  ASSERT_EQ(u.Marcas(u.w->CBElecMarcaCale), (QStringList{"Defecto", "Marca B"}));
  const Instalaciones antes = u.Inst();
  // The boiler panel has its own brand list, but the grid and its accept button are the ones the
  // cooling panel uses.
  u.Elige(u.w->CBElecMarcaCale, 1);
  v.rec.clear();
  u.Acepta(1);
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(u.Inst().Fabricante, "Marca B");
  EXPECT_EQ(u.Inst().Modelo, "C-24");
  EXPECT_FLOAT_EQ(u.Inst().cC[0], 0.97f);
  // A boiler model brings no rated data.
  EXPECT_EQ(u.Inst().RendCalor1, antes.RendCalor1);
  EXPECT_EQ(u.Inst().QFrioTot1, antes.QFrioTot1);
}

TEST(UequiposCatalogo, LosTresServiciosCarganLaBombaDeCalorDeLaMarca) {
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, -1, "1 BC aire-agua");
  ASSERT_EQ(u.Inst().Seleccion, "1 BC aire-agua");
  ASSERT_TRUE(u.w->CBElecMarcaT->isVisible());
  // A marker different from the 3 that the W-8 carries in PotSenRef: if loading copied that value,
  // the last capacity check would find 3 instead of 5.
  u.Inst().QFrioSen1 = 5;
  u.Elige(u.w->CBElecMarcaT, 1);
  v.rec.clear();
  u.Acepta(1);
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(u.Inst().Fabricante, "Marca B");
  EXPECT_EQ(u.Inst().Modelo, "W-8");
  EXPECT_FLOAT_EQ(u.Inst().QFrioTot1, 7.0f);
  EXPECT_FLOAT_EQ(u.Inst().WeFrio1, 2.5f);
  EXPECT_FLOAT_EQ(u.Inst().QcalorBC1, 8.0f);
  EXPECT_FLOAT_EQ(u.Inst().WeCalor1, 2.0f);
  EXPECT_FLOAT_EQ(u.Inst().QFrioSen1, 5.0f);  // a heat pump brings no sensible capacity
  EXPECT_TRUE(u.w->Label22->isVisible());
}

TEST(UequiposCatalogo, AceptarQueNoPuedeCargarLoDice) {
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, 1, "Equipo Split");
  u.Elige(u.w->CBElecMarcaRefri, 1);
  // The grid stays open while the configuration changes to one without catalogue equipment.
  QComboBox* raiz = u.w->CBRaizRefri;
  u.Elige(raiz, raiz->findText("Rend. estacional (agua)"));
  ASSERT_EQ(u.Inst().Seleccion, "Rend. estacional (agua)");
  // Copied after the configuration change, which alters the record itself, so that only the effect
  // of accepting is compared.
  const Instalaciones antes = u.Inst();
  v.rec.clear();
  // Row 1 still holds the S-35 listed for the earlier configuration. The refusal must name that
  // model, leave the record as it was and still close the grid.
  u.Acepta(1);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "AVISO");
  EXPECT_NE(v.rec.messages[0].text.find("S-35"), std::string::npos) << v.rec.messages[0].text;
  EXPECT_EQ(u.Inst(), antes);
  EXPECT_FALSE(u.w->GBEquiposMarca->isVisible());
}

TEST(UequiposCatalogo, CatalogoRotoConInterruptorEsUnaListaVaciaDichaUnaVez) {
  VentanaPrueba v;
  Catalogo(v, "<EquiposTalvo><m name=");
  ConServicio u(v, 1, "Equipo Split");
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  // Not even "Defecto" is listed, since the brands come from the file.
  EXPECT_EQ(u.w->CBElecMarcaRefri->count(), 0);
  // Shows the panel a second time. The messages are not cleared anywhere in this test, so the
  // count covers the opening and this show together.
  u.w->SeleccionaSistema();
  int avisos = 0;
  for (const auto& m : v.rec.messages) avisos += m.text.find("Equipos.xml") != std::string::npos;
  EXPECT_EQ(avisos, 1);
}

TEST(UequiposCatalogo, AyudasDeAislamiento) {
  VentanaPrueba v;
  pruebas::VentanaEquipos u(v);
  const std::pair<const char*, const char*> casos[] = {{"BitBtn1islamACS", "calor perdido (W/mºC)"},
                                                       {"BitBtn1islamMixto", "calor perdido (W/mºC)"},
                                                       {"BitBtn1islamT", "calor perdido (W/mºC)"},
                                                       {"BitBtn4mixto2", "UA del depósito"},
                                                       {"BitBtn1mixto2", "UA del depósito"}};
  for (const auto& [boton, texto] : casos) {
    auto* b = u.w->findChild<QPushButton*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    // Cleared for each button, so that the single message expected below belongs to this click.
    v.rec.clear();
    // click() also works on a button that is not visible, so no service has to be created first; a
    // disabled button would do nothing and fail the next check.
    b->click();
    ASSERT_EQ(v.rec.messages.size(), 1u) << boton;
    EXPECT_EQ(v.rec.messages[0].caption, "AVISO");
    EXPECT_NE(v.rec.messages[0].text.find(texto), std::string::npos) << boton;
    EXPECT_NE(v.rec.messages[0].text.find("AISLAM en un caso concreto.  https://"), std::string::npos) << boton;
  }
}

// A picture for people to look at: written only when TALVO_CAPTURAS names a folder.
TEST(UequiposCatalogo, Captura) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  Catalogo(v, kCatalogo);
  ConServicio u(v, 1, "Equipo Split");
  u.Elige(u.w->CBElecMarcaRefri, 1);
  u.w->SGEquiposMarca->setCurrentCell(1, 0);
  u.w->showNormal();
  u.w->resize(1366, 900);
  QApplication::processEvents();
  // The folder must already exist, because save() does not create it.
  u.w->grab().save(QString::fromUtf8(carpeta) + "/equipos_marcas.png");
}

}  // namespace
