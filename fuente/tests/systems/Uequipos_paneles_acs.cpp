// The three hot-water panels of the systems window, used as a user does: a new
// installation, each entry typed and left, each choice picked.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <string>

#include "Uequipos_paneles_apoyo.h"

using namespace pruebas;

// Drives the systems window through the test helpers and compares what its panels show with what
// the installation holds. One test looks up the controls by name in a bare window; the others
// create a service through ConServicio, directly or inside EntradasYOpciones, then type or pick
// and read the model back through Inst(). VentanaPrueba has to be built first, because the window
// is opened on it and its recorder collects the messages the window raises. Typing counts only
// once the entry is left: Teclea sets the text, marks it modified and sends the focus-out that
// triggers the store.
TEST(UequiposPanelesAguaCaliente, CadaControlEnSuPanel) {
  VentanaPrueba v;
  // No service is created here, so the controls must exist as soon as the window is built, not
  // only once an installation is selected.
  pruebas::VentanaEquipos u(v);
  struct Panel {
    // The searches start from this frame, so a control that exists but sits in another panel
    // counts as missing.
    QFrame* panel;
    std::vector<const char*> ediciones, listas, grupos, etiquetas, botones;
  };
  const Panel paneles[] = {
      {u.w->GeneradorACS,
       {"ENEquiposACS",   "ELongTubACS",     "EPerCalorTubACS", "ELextintACS", "EPerdextintACS", "EditVolAcumACS",
        "EditUAACS",      "EditLDACS",       "EditTaACS",       "EditTbACS",   "ETimpACS",       "EAintermbDACS",
        "EAintermbDACS2", "EfiIntercambACS", "EditQcalorACS",   "EditRendACS", "EditQcalorACS2", "EditRendACS2",
        "EditCalorACS",   "EditWeACS",       "EditCalorACS2",   "EditWeACS2",  "EACSRendACS",    "EACSSCOP",
        "EditACSRApoyo",  "EResistACSTermo", "EControlTeACS"},
       {"CBRaizACS", "CBTipoCalderaACS", "CBTipoCalderaACS2", "CBTipoBCACS", "CBTipoBCACS2", "RBTipoDistriACS",
        "RBTipoDistriACS2", "RGRetornoACS", "RGAlimentacion", "RGAlimentacion2", "RGAlimentacion3", "RGAlimentacion4",
        "RGACSComb", "RGACSComb2", "RGACSCombBio", "RGACSCombBio2", "CBCombEstACS", "CB24hACS"},
       {"PanelRetorno", "GBAcumulACS", "GRResistTermo", "PinterACS", "PinterACS2", "GBTimp", "GBGenerador_1ACS",
        "PDescACS", "PanelCalderaACS", "PACSBCPot", "GBGenerador_2ACS", "PanelCalderaACS2", "PACSBCPot2", "Pext_intACS",
        "GBResistApoyo", "PACSBCSCOP"},
       {"LabelTipologiaACS"},
       {}},
      {u.w->GeneradorMixto,
       {
           "ENEquiposMixto",    "NemisoresMixto",     "EControlTeMixto",   "ELongTubMixto", "EPerCalorTubMixto",
           "EditVolAcumMixto",  "EditUAMixto",        "EditTaMixto",       "EditTbMixto",   "EditLDMixto",
           "EResistMixtoTermo", "EEmiCaudalMixto",    "EEmiSaltoPMixto",   "EEmiRendMixto", "ETimpCaleMixto",
           "ETimpACSMixto",     "EditAintermbDMixto", "EfiIntercambMixto", "ELextintMixto", "EPerdextintMixto",
           "EditQcalorMixto",   "EditRendMixto",      "EditCalorMixto",    "EditWeMixto",   "ECaleRendMixto",
           "EditQcalorMixto2",  "EditRendMixto2",     "EditCalorMixto2",   "EditWeMixto2",
       },
       {"CBRaizMixto", "RBTipoDistriMixto", "RGRetornoMixto", "RGAlimentacionMixto", "RGEmisorMixto", "CB24hMixto",
        "CBTipoCalderaMixto", "CBTipoBCMixto", "RGMixtoComb", "RGMixtoCombBio", "CBCombEstMixto", "CBTipoCalderaMixto2",
        "CBTipoBCMixto2", "RGMixtoComb2", "RGMixtoCombBio2"},
       {"RetornoMixto", "GBAcumulMixto", "GBResisApoyoMixto", "GBEmisorMixto", "GBMixtoTimp", "PinterACSMixto",
        "Pext_intMixto", "GBGenerador_1Mixto", "PMixtoPot", "PMixtoPotBC", "PDescMixto", "GBGenerador_2Mixto",
        "PMixtoPot2", "PMixtoPotBC2"},
       {"LabelTipologiaMixto"},
       {}},
      {u.w->GeneradorT,
       {"NemisoresT",     "ENEquiposT",  "ELongTubT",   "EPerCalorTubT", "ELextintT",  "EPerdextintT", "EditTimpCaleT",
        "EditTimpRefriT", "EEmiCaudalT", "EEmiSaltoPT", "EEmiRendT",     "EditCalorT", "EditWeCalT",   "EditQTRefT",
        "EditQSRefT",     "EditWeRefT",  "ECaleRendT",  "ERefriRendT",   "EACSRendT",  "EditVolAcumT", "EditUAT",
        "EditLDT",        "EditTaT",     "EditTbT",     "EResistTTermo"},
       {"CBRaizT", "CBTipoBCT", "RBTipoDistriT", "RGRetornoT", "RGAlimentacionT", "RGEmisorT", "CB24hT", "CBCombEstT"},
       {"PanelPerdTuberiasT", "Pext_intT", "GBTimpT", "GBEmisorT", "PBCAireAirePotT", "PDescT", "GBAcumulT",
        "GBResisApoyoT"},
       {"LabelTipologiaT"},
       {"BitBtn11"}},
  };
  for (const Panel& p : paneles) {
    // findChild matches class and name together, so an entry rebuilt as a combo box fails too.
    // EXPECT rather than ASSERT lets one run list the missing names together.
    for (const char* n : p.ediciones) EXPECT_NE(p.panel->findChild<QLineEdit*>(n), nullptr) << n;
    for (const char* n : p.listas) EXPECT_NE(p.panel->findChild<QComboBox*>(n), nullptr) << n;
    for (const char* n : p.grupos) EXPECT_NE(p.panel->findChild<QGroupBox*>(n), nullptr) << n;
    for (const char* n : p.etiquetas) EXPECT_NE(p.panel->findChild<QLabel*>(n), nullptr) << n;
    for (const char* n : p.botones) EXPECT_NE(p.panel->findChild<QPushButton*>(n), nullptr) << n;
  }
  // Form texts, items and hints as the user first sees them.
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EACSSCOP")->text().toStdString(), "2,65");
  // Numbers are shown with a decimal comma, so the comparison is on text and "7.5" would fail.
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EditQSRefT")->text().toStdString(), "7,5");
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EControlTeMixto")->toolTip().toStdString(), "Potencia nominal de la caldera");
  EXPECT_EQ(u.w->findChild<QGroupBox*>("GBGenerador_2Mixto")->title().toStdString(), "Generador2");
  EXPECT_EQ(u.w->findChild<QGroupBox*>("PACSBCSCOP")->title().toStdString(), "Datos Bomba calor dedicada  NORMA 16147");
  EXPECT_EQ(u.w->findChild<QComboBox*>("RGRetornoT")->itemText(2).toStdString(), "");
  EXPECT_EQ(u.w->findChild<QComboBox*>("RGAlimentacion4")->count(), 5);
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesACS) {
  VentanaPrueba v;
  // UA_deposito is the marker: the helper sets it to 99 before each pick. A choice flagged as
  // refilling must overwrite the 99 and any other must leave it, so the field has to be one that a
  // refill of this kind recomputes.
  EntradasYOpciones(v, kACS, "1 BC aire-agua + 1 Caldera", &CamposInstalacion::UA_deposito);
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesACSCalefaccion) {
  VentanaPrueba v;
  EntradasYOpciones(v, kMixto, "1 BC aire-agua + 1 Caldera", &CamposInstalacion::UA_deposito);
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesTresServicios) {
  VentanaPrueba v;
  // With a null marker the helper still checks that typed entries and picked choices are stored,
  // but skips the test for refilled defaults.
  EntradasYOpciones(v, kTodo, "1 BC aire-agua", nullptr);  // refills curves only
}

// A value with more decimals than shown survives the store of another entry.
TEST(UequiposPanelesAguaCaliente, ValorSinTocarSeConserva) {
  VentanaPrueba v;
  ConServicio u(v, kACS, "1 Caldera");
  // Written straight into the model, past the entry, so that it holds a third decimal the panel
  // does not show. SeleccionaSistema then loads it into the panel, where 1.428 reads "1,43".
  u.Inst().UA_deposito = 1.428f;
  u.w->SeleccionaSistema();
  EXPECT_EQ(u.Edit("EditUAACS")->text().toStdString(), "1,43");
  // Leaving the volume entry stores 300. If that store also read back the untouched entries,
  // UA_deposito would drop from 1.428 to the displayed 1.43.
  u.Teclea(u.Edit("EditVolAcumACS"), "300");
  EXPECT_FLOAT_EQ(u.Inst().Volumen, 300.0f);
  EXPECT_FLOAT_EQ(u.Inst().UA_deposito, 1.428f);
  // The counterpart: the same entry, once typed in, does replace the held value.
  u.Teclea(u.Edit("EditUAACS"), "1,27");
  EXPECT_FLOAT_EQ(u.Inst().UA_deposito, 1.27f);
}

TEST(UequiposPanelesAguaCaliente, ResistenciaDelTermoAlMenosUnKW) {
  VentanaPrueba v;
  ConServicio u(v, kACS, "1 Termo electrico", "Simplificado");
  // Creating the service may have left messages of its own; clearing them makes the count below
  // belong to this entry alone.
  v.rec.messages.clear();
  u.Teclea(u.Edit("EditACSRApoyo"), "0,5");
  // ASSERT, because the next line reads the first message and must not run on an empty list.
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].text, "Se obliga como mínimo a que la potencia de la resistencia eléctrica seade 1 kW");
  // 0,5 lies under the minimum of 1 kW, so it is raised rather than refused: the model takes 1.0
  // and the entry is rewritten as "1,00".
  EXPECT_FLOAT_EQ(u.Inst().QApoyoEquipo, 1.0f);
  EXPECT_EQ(u.Edit("EditACSRApoyo")->text().toStdString(), "1,00");
}

// A centralised installation counts one unit from its creation on, whatever the unit entry holds.
TEST(UequiposPanelesAguaCaliente, CentralizadaCreadaConUnaUnidad) {
  for (const char* tipo : {kACS, kMixto, kTodo}) {
    VentanaPrueba v;
    // The string_view makes this a comparison of characters; two const char* would compare
    // addresses.
    const char* configuracion = std::string_view(tipo) == kTodo ? "1 BC aire-agua" : "1 Caldera";
    // The 1 sets the building use, which gives the building 10 in NVBloqueF, and "4" is put in the
    // unit entry before the installation is created. The count must come out as 1 despite both.
    ConServicio u(v, tipo, configuracion, "Completo", kCentralizada, 1, "4");
    // Inst() dereferences the first system, so the test has to stop here if none was created.
    ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1) << tipo;
    EXPECT_EQ(u.Inst().TipoInstalacionesG, kCentralizada) << tipo;
    EXPECT_EQ(u.Inst().NEquipos, 1) << tipo;
    const std::string suf = std::string(sistemas::SufijoPanel(tipo));
    // Second route to the same rule: 4 typed after creation must not reach the model either. The
    // entry name is built from the panel suffix, as in ENEquiposT for the three services.
    u.Teclea(u.Edit(("ENEquipos" + suf).c_str()), "4");
    EXPECT_EQ(u.Inst().NEquipos, 1) << tipo;
  }
  // An individual one takes the entry.
  for (const char* tipo : {kMixto, kTodo}) {
    VentanaPrueba v;
    // Same building use as above, so the 4 accepted here shows that the single unit does not come
    // from the building use.
    ConServicio u(v, tipo, "1 BC aire-agua", "Completo", kIndividual, 1);
    const std::string suf = std::string(sistemas::SufijoPanel(tipo));
    u.Teclea(u.Edit(("ENEquipos" + suf).c_str()), "4");
    EXPECT_EQ(u.Inst().NEquipos, 4) << tipo;
  }
}

// Pictures for people to look at (set TALVO_CAPTURAS to a folder, run under Xvfb).
TEST(UequiposPanelesAguaCaliente, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  // GTEST_SKIP returns from the test, so carpeta is not null from here on.
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const std::pair<const char*, const char*> casos[] = {{kACS, "1 BC aire-agua + 1 Caldera"},
                                                       {kMixto, "1 BC aire-agua + 1 Caldera"},
                                                       {kTodo, "1 BC aire-agua"},
                                                       {kACS, "1 BC aire-agua dedicada"}};
  int n = 0;
  for (const auto& [tipo, configuracion] : casos) {
    VentanaPrueba v;
    ConServicio u(v, tipo, configuracion);
    u.w->showNormal();
    u.w->resize(1366, 768);
    // Lets the pending resize and layout events run before the window is grabbed.
    QApplication::processEvents();
    // The counter goes up before it is used, so the four cases give files 1 to 4 in table order.
    u.w->grab().save(QString::fromUtf8(carpeta) + QString("/panel_agua_caliente_%1.png").arg(++n));
  }
  // The ventilation chosen while a tall panel shows: brought into view.
  VentanaPrueba v;
  ConServicio u(v, kMixto, "1 BC aire-agua + 1 Caldera");
  u.w->showNormal();
  u.w->resize(1366, 768);
  QApplication::processEvents();
  u.w->findChild<QPushButton*>("BBVentilacion")->click();
  QApplication::processEvents();
  QApplication::processEvents();
  u.w->grab().save(QString::fromUtf8(carpeta) + "/panel_agua_caliente_ventilacion.png");
}

// Every configuration of every service kind offered, in both working modes: each group box
// the panel shows holds something (the dedicated heat pump once showed an empty "Generador1").
TEST(UequiposPanelesAguaCaliente, NingunGrupoVisibleVacio) {
  for (const char* tipo : {kACS, kMixto, kCale, kRefri, kCaleRefri})
    for (const std::string_view configuracion : sistemas::OpcionesGenerador(kIndividual, tipo))
      for (const char* modo : {"Completo", "Simplificado"}) {
        // The option list may hold blank entries, which name no configuration to create.
        if (configuracion.empty()) continue;
        SCOPED_TRACE(std::string(tipo) + " / " + std::string(configuracion) + " / " + modo);
        VentanaPrueba v;
        // A string_view need not end in a null character, so it is copied into a string that lives
        // until the constructor returns.
        ConServicio u(v, tipo, std::string(configuracion).c_str(), modo);
        QApplication::processEvents();
        // Rebuilt on each pass because the frames belong to the window of that pass. The string
        // key makes the lookup compare text, not pointers.
        const std::map<std::string, QFrame*> paneles = {{kACS, u.w->GeneradorACS},
                                                        {kMixto, u.w->GeneradorMixto},
                                                        {kCale, u.w->GeneradorCale},
                                                        {kRefri, u.w->GeneradorRefri},
                                                        {kCaleRefri, u.w->GeneradorCaleRefri}};
        QFrame* panel = paneles.at(tipo);
        ASSERT_NE(panel, nullptr);
        // isHidden asks whether the panel itself was hidden, which works even if the window was
        // never put on screen. A failure here ends the whole test, not just this combination.
        ASSERT_FALSE(panel->isHidden());
        for (QGroupBox* g : panel->findChildren<QGroupBox*>()) {
          // Judged relative to the panel, so a box inside a hidden parent is skipped even if it
          // was not hidden itself.
          if (!g->isVisibleTo(panel)) continue;
          bool algo = false;
          // One direct child that is not hidden is enough. Deeper levels are left out because a
          // nested group box gets its own turn in the outer loop.
          for (QWidget* h : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) algo = algo || !h->isHidden();
          std::string hijos;
          for (QWidget* h : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            hijos += h->objectName().toStdString() + "/" + h->metaObject()->className() + " ";
          // The message lists the direct children, hidden ones included, as name/class to show
          // what the box should have revealed.
          EXPECT_TRUE(algo) << g->objectName().toStdString() << " \"" << g->title().toStdString() << "\" " << hijos;
        }
      }
}
