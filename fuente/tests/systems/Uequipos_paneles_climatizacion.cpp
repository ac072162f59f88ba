// The space-conditioning panels (heating, cooling, heating and cooling), the
// pump table and the panel buttons, used as a user does; and, for all six
// panels, every control of the binding tables present under its name.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <string>
#include <vector>

#include "Uequipos_paneles_apoyo.h"
#include "platform/qt/QtDialog.h"
#include "systems/Dbequipos.h"

using namespace pruebas;

TEST(UequiposPaneles, CadaControlDeLasTablasEnSuPanel) {
  VentanaPrueba v;
  VentanaEquipos u(v);
  for (std::string_view tipo : sistemas::TiposServicio()) {
    const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
    ASSERT_NE(p, nullptr) << tipo;
    auto* panel =
        u.w->findChild<QFrame*>(QString::fromStdString("Generador" + std::string(sistemas::SufijoPanel(tipo))));
    ASSERT_NE(panel, nullptr) << tipo;
    auto rotulo = [&](const char* nombre, const char* caption) {
      if (!*nombre) return;
      auto* l = panel->findChild<QLabel*>(nombre);
      ASSERT_NE(l, nullptr) << nombre;
      EXPECT_EQ(l->text().toStdString(), caption) << nombre;
    };
    for (const auto& n : p->numeros) {
      auto* e = panel->findChild<QLineEdit*>(n.control);
      ASSERT_NE(e, nullptr) << n.control;
      EXPECT_EQ(e->toolTip().toStdString(), n.pista) << n.control;
      rotulo(n.rotulo, n.etiqueta);
    }
    for (const auto& l : p->listas) {
      auto* c = panel->findChild<QComboBox*>(l.control);
      ASSERT_NE(c, nullptr) << l.control;
      for (std::size_t i = 0; i < l.items.size(); ++i)
        EXPECT_EQ(c->itemText(static_cast<int>(i)).toStdString(), l.items[i]) << l.control;
      rotulo(l.rotulo, l.etiqueta);
    }
    for (const auto& [grupo, titulo] : p->grupos) {
      auto* g = panel->findChild<QGroupBox*>(grupo);
      ASSERT_NE(g, nullptr) << grupo;
      EXPECT_EQ(g->title().toStdString(), titulo) << grupo;
    }
    for (const auto& b : p->botones) EXPECT_NE(panel->findChild<QPushButton*>(b.control), nullptr) << b.control;
  }
  // The members the window reaches are the controls the tables built.
  EXPECT_EQ(u.w->RGEmisorRefriVRV, u.w->GeneradorRefri->findChild<QComboBox*>("RGEmisorRefriVRV"));
  EXPECT_EQ(u.w->NemisoresRefri, u.w->GeneradorRefri->findChild<QLineEdit*>("NemisoresRefri"));
  EXPECT_EQ(u.w->BitBtn21, u.w->GeneradorCaleRefri->findChild<QPushButton*>("BitBtn21"));
  // Form texts as the user first sees them.
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EditQSRefRefri")->text().toStdString(), "7,5");
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EditTimpCaleCaleRefri")->text().toStdString(), "45");
  EXPECT_EQ(u.w->findChild<QLabel*>("LcontrolRefri2")->text().toStdString(), "Funciona la caldera en caso contrario");
  EXPECT_EQ(u.w->findChild<QComboBox*>("RGConsumoEmisorCaleRefri")->itemText(1).toStdString(),
            "Añadir consumo ventilador interior");
  EXPECT_EQ(u.w->findChild<QGroupBox*>("PfrioPotRefri")->title().toStdString(), "Datos nominales del equipo");
}

TEST(UequiposPaneles, EntradasYOpcionesRefrigeracion) {
  VentanaPrueba v;
  EntradasYOpciones(v, kRefri, "1 BC aire-agua", &CamposInstalacion::saltoZona);
}

TEST(UequiposPaneles, EntradasYOpcionesCalefaccionRefrigeracion) {
  VentanaPrueba v;
  EntradasYOpciones(v, kCaleRefri, "1 BC aire-agua", &CamposInstalacion::saltoZona);
}

TEST(UequiposPaneles, EntradasYOpcionesCalefaccion) {
  VentanaPrueba v;
  EntradasYOpciones(v, kCale, "1 BC aire-agua + 1 Caldera", &CamposInstalacion::saltoZona);
}

// A VRV installation is created with the emitter of the first list; a show writes a
// fallback into the model only when neither emitter list holds the stored text.
TEST(UequiposPaneles, EmisorDeDosListasYVectorPorDefecto) {
  for (const char* tipo : {kRefri, kCaleRefri}) {
    VentanaPrueba v;
    ConServicio u(v, tipo, "Caudal refrigerante variable");
    ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1) << tipo;
    EXPECT_EQ(u.Inst().Emisor, "Fancoil") << tipo;
    for (const char* guardado : {"Fancoil", "Conductos", "Unid.Interior"}) {
      u.Inst().Emisor = guardado;
      u.w->SeleccionaSistema();
      EXPECT_EQ(u.Inst().Emisor, guardado) << tipo;
    }
    u.Inst().Emisor = "Radiadores";
    u.Inst().CombEst = "";
    u.w->SeleccionaSistema();
    EXPECT_EQ(u.Inst().Emisor, "Fancoil") << tipo;
    EXPECT_EQ(u.Inst().CombEst, "") << tipo;  // MENDED: an empty field is not filled in by the show
    EXPECT_EQ(u.Combo(std::string(tipo) == kRefri ? "CBCombEstRefri" : "CBCombEstCaleRefri")->currentText(),
              "Electricidad");
  }
}

TEST(UequiposPaneles, PotenciasSegunModo) {
  {
    // "Simplificado": the units refill from sensible cooling and heating capacity, not from the total.
    VentanaPrueba v;
    ConServicio u(v, kRefri, "Equipo Split", "Simplificado");
    u.Teclea("EditQTRefRefri", "20");
    const Instalaciones antes = u.Inst();
    u.Teclea("EditQTRefRefri", "30");
    EXPECT_FLOAT_EQ(u.Inst().QFrioTot1, 30.0f);
    EXPECT_FLOAT_EQ(u.Inst().CaudalVent, antes.CaudalVent);
    EXPECT_FLOAT_EQ(u.Inst().CaudalGEN1, antes.CaudalGEN1);
  }
  {
    VentanaPrueba v;
    ConServicio u(v, kCaleRefri, "Equipo Split", "Simplificado");
    const float caudal = u.Inst().CaudalVent;
    u.Teclea("EditCalorCaleRefri", "30");
    EXPECT_FLOAT_EQ(u.Inst().QcalorBC1, 30.0f);
    EXPECT_GT(u.Inst().CaudalVent, caudal);
    EXPECT_EQ(u.Edit("EEmiCaudalCaleRefri")->text().toStdString(),
              std::to_string(static_cast<int>(std::lround(u.Inst().CaudalVent))));
  }
  {
    // "Completo": stored, nothing recomputed.
    VentanaPrueba v;
    ConServicio u(v, kCaleRefri, "Equipo Split", "Completo");
    const Instalaciones antes = u.Inst();
    u.Teclea("EditCalorCaleRefri", "30");
    Instalaciones esperado = antes;
    esperado.QcalorBC1 = 30;
    EXPECT_EQ(u.Inst(), esperado);
  }
}

// Leaving a power edit with no installation selected changes nothing and shows nothing.
TEST(UequiposPaneles, PotenciaSinSeleccionNoHaceNada) {
  VentanaPrueba v;
  ConServicio u(v, kRefri, "Equipo Split", "Simplificado");
  const Instalaciones antes = u.Inst();
  u.w->SeleccionaNodo(0);
  u.w->LVSistemasClick();
  v.rec.messages.clear();
  u.Teclea("EditQTRefRefri", "30");
  u.Teclea("EditQTRefRefri2", "abc");
  EXPECT_EQ(u.Inst(), antes);
  EXPECT_TRUE(v.rec.messages.empty());
}

TEST(UequiposPaneles, TablaDeBombas) {
  VentanaPrueba v;
  ConServicio u(v, kCale, "1 Caldera");
  auto& E = u.w->E_;
  u.w->MuestraFilaBomba(1, "BGEN1");
  u.w->MuestraFilaBomba(2, "BSBZ");
  E[2][0]->setText("60");  // a row the layout hides
  u.Inst().PSBZ = 3.2f;
  u.w->MuestraInstalacion(u.Inst(), kCale);
  EXPECT_EQ(E[1][2]->text().toStdString(), "3");
  // The temperature difference follows from power and flow: never typed.
  EXPECT_TRUE(E[0][4]->isReadOnly());
  EXPECT_FALSE(E[0][4]->isEnabled());

  // A refused text (a warning) leaves the pump's value, shown again in its cell.
  struct Caso {
    int columna;
    const char* tecleado;
    float Instalaciones::*campo;
    float guardado;
    const char* aviso;
    const char* mostrado;
  };
  const Caso casos[] = {
      {3, "0,75", &Instalaciones::RendGEN1, 0.75f, nullptr, "0,75"},
      {3, "0,2", &Instalaciones::RendGEN1, 0.75f, "Se espera un mayor o igual al mínimo", "0,75"},
      {3, "12a", &Instalaciones::RendGEN1, 0.75f, "Se espera un nº real y no una letra", "0,75"},
      {2, "4", &Instalaciones::PGEN1, 4.0f, nullptr, "4"},
      {2, "2,5", &Instalaciones::PGEN1, 4.0f, "Se espera un nº entero y no un real", "4"},
      {1, "1200", &Instalaciones::CaudalGEN1, 1200.0f, nullptr, "1200"},
      {1, "-5", &Instalaciones::CaudalGEN1, 1200.0f, "Se espera un mayor o igual al mínimo", "1200"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    v.rec.messages.clear();
    u.Teclea(E[0][c.columna], QString::fromUtf8(c.tecleado));
    EXPECT_FLOAT_EQ(u.Inst().*c.campo, c.guardado);
    EXPECT_EQ(E[0][c.columna]->text().toStdString(), c.mostrado);
    ASSERT_EQ(v.rec.messages.size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_EQ(v.rec.messages[0].caption, c.aviso);
    }
    // The row the user did not touch keeps its full head.
    EXPECT_FLOAT_EQ(u.Inst().PSBZ, 3.2f) << c.tecleado;
  }
  EXPECT_NEAR(u.Inst().DTGEN1, u.Inst().QcalorCaldera1 * 3600 / (4.18 * 1200), 1e-3);
  EXPECT_EQ(E[0][4]->text(), QString::number(u.Inst().DTGEN1, 'f', 1).replace('.', ','));

  u.Elige(u.w->CB_[0], u.w->CB_[0]->findText("Vble DT=Cte"));
  EXPECT_EQ(u.Inst().controlGEN1, "Vble DT=Cte");

  const Instalaciones antes = u.Inst();
  u.Teclea(E[2][1], "1234");
  EXPECT_EQ(u.Inst(), antes);
}

// Each curves button opens the curves of its own generator.
TEST(UequiposPaneles, BotonesDeCurvas) {
  VentanaPrueba v;
  ConServicio u(v, kCale, "1 BC aire-agua + 1 Caldera");
  std::vector<std::vector<bool>> abiertas;
  auto anterior = platform::qt::setModalHook([&](QDialog& d) {
    auto& c = dynamic_cast<TbdEquipos&>(d);
    std::vector<bool> visibles;
    for (int k = 0; k < 4; ++k) visibles.push_back(c.PageControl1->isTabVisible(k));
    abiertas.push_back(visibles);
    return 0;
  });
  u.w->findChild<QPushButton*>("SBCurvasCale")->click();
  u.w->findChild<QPushButton*>("SBCurvasCale2")->click();
  platform::qt::setModalHook(anterior);
  EXPECT_EQ(abiertas, (std::vector<std::vector<bool>>{{false, false, true, false}, {true, false, false, false}}));
}

TEST(UequiposPaneles, CambioDeConfiguracion) {
  VentanaPrueba v;
  ConServicio u(v, kRefri, "Equipo Split");
  // A refill by another choice keeps edited curves; a new configuration brings its defaults.
  u.Inst().Fabricante = "Editada";
  u.Inst().saltoZona = 99;
  u.Elige("RGConsumoEmisorRefri", "Añadir consumo ventilador interior");
  EXPECT_FLOAT_EQ(u.Inst().saltoZona, 5.0f);
  EXPECT_EQ(u.Inst().Fabricante, "Editada");
  u.Elige("CBRaizRefri", "Equipo Conductos");
  EXPECT_EQ(u.Inst().Fabricante, "Defecto");
  EXPECT_EQ(u.Inst().Seleccion, "Equipo Conductos");
  EXPECT_EQ(u.w->LVSistemas->currentItem()->text(0).toStdString(), "Equipo Conductos");
  EXPECT_FLOAT_EQ(u.Inst().Distanciaext_int, 10.0f);
  // A choice of another kind's panel stores nothing here.
  const Instalaciones refri = u.Inst();
  u.Combo("RGRetornoACS")->setCurrentIndex(1);
  u.w->CambiaOpcionSistema("RGRetornoACS");
  EXPECT_EQ(u.Inst(), refri);

  // Next to a heating service a known-efficiency configuration of the heating and cooling panel is refused.
  VentanaPrueba v2;
  ConServicio w(v2, kCaleRefri, "Equipo Split");
  auto* cale = new SistemaResidencial("Cale", 10, 10, 0, kCale);
  cale->AnadeInstalacion(Instalaciones::CreaDefecto(kCale, kIndividual));
  w.Activo().AnadeSistemaResidencial(cale);
  w.w->ConstruyeArbolSistemas();
  w.w->SeleccionaNodo(2);
  w.w->LVSistemasClick();
  const Instalaciones antes = w.Inst();
  v2.rec.messages.clear();
  w.Elige("CBRaizCaleRefri", "Rend. estacional (refrigerante)");
  ASSERT_EQ(v2.rec.messages.size(), 1u);
  EXPECT_EQ(v2.rec.messages[0].text,
            "Ya existe un equipo de calefacción y/o refrigeración, no se puede añadir un equipo de rendimiento "
            "conocido para calefacción y refrigeración. No se construye el sistema");
  EXPECT_EQ(w.Inst(), antes);
  EXPECT_EQ(w.Combo("CBRaizCaleRefri")->currentText().toStdString(), "Equipo Split");
}

// Pictures for people to look at (set TALVO_CAPTURAS to a folder, run under Xvfb).
TEST(UequiposPaneles, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const std::pair<const char*, const char*> casos[] = {{kCale, "1 BC aire-agua + 1 Caldera"},
                                                       {kRefri, "Equipo Split"},
                                                       {kRefri, "1 BC aire-agua"},
                                                       {kCaleRefri, "Equipo Split"},
                                                       {kCaleRefri, "1 BC aire-agua"}};
  int n = 0;
  for (const auto& [tipo, configuracion] : casos) {
    VentanaPrueba v;
    ConServicio u(v, tipo, configuracion);
    u.w->showNormal();
    u.w->resize(1366, 900);
    QApplication::processEvents();
    u.w->grab().save(QString::fromUtf8(carpeta) + QString("/panel_climatizacion_%1.png").arg(++n));
  }
}
