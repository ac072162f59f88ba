// The curves window acting as a user: open it on an installation, type,
// redraw, accept, close; check the installation, the edits and the charts.
// Cases marked MENDED differ from the original behaviour on purpose.
#include <gtest/gtest.h>

#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtWidgets>
#include <functional>

#include "engine/equipos/CurvasDefecto.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "systems/CurvasVentana.h"
#include "systems/Dbequipos.h"

namespace {

// A building whose service 1 holds one installation of `seleccion` with its built-in curves.
struct Proyecto {
  explicit Proyecto(const std::string& seleccion, const std::string& tipo = "Refrigeracion") {
    estado.GestorEdificios->NuevoProyecto();
    auto* s = new SistemaResidencial("S1", 0, 0, 0, tipo);
    Instalaciones i = Instalaciones::CreaDefecto(tipo);
    i.Seleccion = seleccion;
    i.TipoGenerador2 = "Biomasa";
    i.TipoGenerador1 = "Convencional";
    i.QFrioTot1 = 5;
    i.QFrioSen1 = 3.5f;
    engine::equipos::AsignaCurvasDefecto(i);
    s->AnadeInstalacion(i);
    estado.EdificioActivo()->AnadeSistemaResidencial(s);
  }
  Instalaciones& Inst() { return *estado.EdificioActivo()->GetSistemaResidencial(0)->GetInstalacion(0); }
  EstadoPrograma estado;
};

std::string T(const QLineEdit* e) { return e->text().toStdString(); }

std::vector<bool> Visibles(const TbdEquipos& w) {
  std::vector<bool> r;
  for (int i = 0; i < 4; ++i) r.push_back(w.PageControl1->isTabVisible(i));
  return r;
}

// Keys as a user presses them (a text the program writes is no typing).
void Teclas(QWidget* w, const char* texto) {
  for (QChar c : QString::fromUtf8(texto)) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
  }
}

void Escribe(QLineEdit* e, const char* texto) {
  e->setFocus();
  e->selectAll();
  e->setText(QString::fromUtf8(texto));
  e->setModified(true);  // as the user's keys leave it
}

TEST(TbdEquipos, AbreSoloLaPaginaDelTipoYRellenaTodo) {
  Proyecto p("Equipo Split");
  TbdEquipos w(p.estado, 1, 1);
  w.Prepara(1);
  EXPECT_EQ(Visibles(w), (std::vector<bool>{false, true, false, false}));
  const Instalaciones& i = p.Inst();
  ASSERT_EQ(i.TeCambio, 5.0f);
  for (QLineEdit* e : {w.EditTeCambioAA, w.Edit2, w.Edit131, w.Edit1, w.EditTeCambio, w.Edit83, w.Edit3, w.Edit4})
    EXPECT_EQ(T(e), "5,0") << e->objectName().toStdString();
  // The hidden air-to-water and boiler edits hold the record's numbers too.
  EXPECT_EQ(T(w.EaaR[0]), T(w.EaaRAA[0]));
  EXPECT_NE(T(w.EaaR[0]), "0");
  for (std::size_t k = 0; k < 6; ++k) {
    const float v = i.aR[k];
    EXPECT_EQ(T(w.EaaRAA[k]), v == 0 ? "0" : curvas::TextoCoeficiente(v, false));
  }
  EXPECT_EQ(w.EcRAA[0]->objectName(), "EcR0AA");
  EXPECT_EQ(w.EbaRAA[5]->objectName(), "EbaR5AA");  // bR is shown in the EbaR edits
  EXPECT_EQ(w.findChild<QLineEdit*>("EeR6AA"), w.EeRAA[6]);
}

TEST(TbdEquipos, GeneradoresDeUnaBombaConCaldera) {
  Proyecto p("1 BC aire-agua + 1 Caldera", "Calefaccion");
  TbdEquipos w1(p.estado, 1, 1);
  w1.Prepara(1);
  EXPECT_EQ(Visibles(w1), (std::vector<bool>{false, false, true, false}));
  TbdEquipos w2(p.estado, 1, 1);
  w2.Prepara(2);
  EXPECT_EQ(Visibles(w2), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(T(w2.EcC[0]), curvas::TextoCoeficiente(p.Inst().cC[0], false));
  Proyecto q("Rend. estacional (agua)", "Calefaccion");
  TbdEquipos w3(q.estado, 1, 1);
  w3.Prepara(1);
  EXPECT_EQ(Visibles(w3), (std::vector<bool>{false, false, false, false}));
}

TEST(TbdEquipos, AceptarGuardaYCerrarNoDeshace) {
  Proyecto p("Equipo Split");
  const Instalaciones antes = p.Inst();
  int abiertas = 0;
  auto anterior = platform::qt::setModalHook([&](QDialog& d) {
    auto& w = dynamic_cast<TbdEquipos&>(d);
    ++abiertas;
    if (abiertas == 1) {
      Escribe(w.EaaRAA[2], "0,000625");
      w.BitBtn74->click();  // "Aceptar cambios"
      Escribe(w.EaaRAA[2], "9");
      w.EditTeCambio->setText("1");  // the hidden air-to-water page is not written
      w.BitBtn21->click();           // "Cerrar"
      EXPECT_FALSE(w.isVisible());
    } else {
      // A second opening shows the record as stored, not what was typed.
      EXPECT_EQ(T(w.EaaRAA[2]), "0,000625");
    }
    return static_cast<int>(QDialog::Rejected);
  });
  AbreCurvasEquipo(p.estado, 1, 1, 1);
  AbreCurvasEquipo(p.estado, 1, 1, 1);
  platform::qt::setModalHook(anterior);
  EXPECT_EQ(abiertas, 2);
  // MENDED: only the typed coefficient changes; the others keep their held values (the
  // whole block went back as its edits show it, 8 decimals).
  Instalaciones esperado = antes;
  esperado.aR[2] = 0.000625f;
  EXPECT_EQ(p.Inst(), esperado);
}

// What is typed is stored as typed, with one decimal more than the edit shows; an edit left
// as filled keeps its held value, whatever button stores the page.
TEST(TbdEquipos, LoTecleadoSeGuardaComoSeTecleaYLoDemasNoCambia) {
  using Edit = std::function<QLineEdit*(TbdEquipos&)>;
  using Campo = std::function<float&(Instalaciones&)>;
  struct Caso {
    const char* seleccion;
    const char* tipo;
    int generador;
    Edit edit;
    const char* tecleado;  // nullptr: nothing typed
    Campo campo;
    std::function<QPushButton*(TbdEquipos&)> boton;  // "Redibujar curvas" of the page
  };
  const auto redibujaAA = [](TbdEquipos& w) { return w.BitBtn76; };
  const auto redibujaCaldera = [](TbdEquipos& w) { return w.BitBtn83; };
  const Caso casos[] = {
      {"Equipo Split", "Refrigeracion", 1, [](TbdEquipos& w) { return w.EditTeCambioAA; }, "7,25",
       [](Instalaciones& i) -> float& { return i.TeCambio; }, redibujaAA},
      {"Equipo Split", "Refrigeracion", 1, [](TbdEquipos& w) { return w.EaaRAA[3]; }, "-0,000123456",
       [](Instalaciones& i) -> float& { return i.aR[3]; }, [](TbdEquipos& w) { return w.BitBtn75; }},
      {"1 BC aire-agua", "Calefaccion", 1, [](TbdEquipos& w) { return w.EditTeCambio; }, "-3,75",
       [](Instalaciones& i) -> float& { return i.TeCambio; }, [](TbdEquipos& w) { return w.BitBtn77; }},
      {"1 BC aire-agua + 1 Caldera", "Calefaccion", 2, [](TbdEquipos& w) { return w.EcC[2]; }, "0,000012345",
       [](Instalaciones& i) -> float& { return i.cC[2]; }, redibujaCaldera},
      {"Equipo Split", "Refrigeracion", 1, {}, nullptr, {}, redibujaAA},
      {"1 BC aire-agua + 1 Caldera", "Calefaccion", 2, {}, nullptr, {}, redibujaCaldera},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.seleccion) + " " + (c.tecleado ? c.tecleado : "nothing typed"));
    Proyecto p(c.seleccion, c.tipo);
    // Held values with more decimals than shown: the change-over temperature shows one.
    p.Inst().TeCambio = 6.25f;
    p.Inst().aR[4] = 0.000234567f;
    p.Inst().cC[3] = -0.0000654321f;
    const Instalaciones antes = p.Inst();
    auto anterior = platform::qt::setModalHook([&](QDialog& d) {
      auto& w = dynamic_cast<TbdEquipos&>(d);
      if (c.tecleado) Escribe(c.edit(w), c.tecleado);
      c.boton(w)->click();  // stores the page and draws it
      w.BitBtn74->click();  // "Aceptar cambios", a second store
      w.BitBtn21->click();
      return static_cast<int>(QDialog::Rejected);
    });
    AbreCurvasEquipo(p.estado, 1, 1, c.generador);
    platform::qt::setModalHook(anterior);
    Instalaciones esperado = antes;
    if (c.tecleado) c.campo(esperado) = TFunBas::LeeNumero(c.tecleado);
    EXPECT_EQ(p.Inst(), esperado);
  }
}

TEST(TbdEquipos, DibujaAlActivarseYRedibujaTrasGuardar) {
  Proyecto p("1 BC aire-agua", "Calefaccion");
  TbdEquipos w(p.estado, 1, 1);
  w.Prepara(1);
  w.EditTeCambio->setText("4");
  EXPECT_EQ(T(w.Edit4), "4");
  w.show();
  QApplication::processEvents();
  auto s = w.Series("ChartCapCal_T");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]->count(), 42);  // -15..4 and 4..25
  EXPECT_EQ(s[1]->name(), "Tws=45ºC");
  EXPECT_EQ(w.Series("ChartConCal_F")[0]->count(), 0);
  EXPECT_EQ(w.Series("ChartConCal_F")[1]->count(), 101);
  EXPECT_EQ(w.Series("ChartRend")[1]->count(), 101);
  // "1 BC aire-agua" is no air-to-air unit: those charts stay empty.
  EXPECT_EQ(w.Series("ChartCapCal_TAA")[0]->count(), 0);
  EXPECT_EQ(w.Series("CapSenRef_TAA_Ti27")[0]->count(), 0);

  // A bad coefficient on "Redibujar curvas": one message, the coefficient held stays, is
  // shown again and drawn.
  platform::RecordingDialog d;
  const float cq = p.Inst().cQ[0];
  Escribe(w.EcQ[0], "abc");
  Escribe(w.EditTeCambio, "30");
  w.BitBtn77->click();
  EXPECT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(p.Inst().cQ[0], cq);
  EXPECT_EQ(T(w.EcQ[0]), curvas::TextoCoeficiente(cq, false));
  EXPECT_EQ(p.Inst().TeCambio, 30.0f);
  EXPECT_EQ(w.Series("ChartCapCal_T")[0]->count(), 46);  // drawing twice doubles nothing
}

TEST(TbdEquipos, SensibleDeUnEquipoSinCapacidadNominal) {
  Proyecto p("Equipo Conductos");
  p.Inst().QFrioSen1 = 0;
  TbdEquipos w(p.estado, 1, 1);
  w.Prepara(1);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.EeRAA[0]->isHidden());
  const auto s = w.Series("CapSenRef_TAA_Ti25");
  ASSERT_EQ(s[2]->count(), 26);
  // MENDED: 0, never inf or NaN.
  for (const QPointF& q : s[2]->points()) EXPECT_EQ(q.y(), 0.0);
  EXPECT_EQ(w.Series("ChartCapRef_TAA")[0]->name(), "Thi=17ºC");
}

TEST(TbdEquipos, HerramientaSensible) {
  Proyecto p("Equipo Split");
  TbdEquipos w(p.estado, 1, 1);
  w.Prepara(1);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.ComboBox2->currentIndex(), 3);
  w.BitBtn82->click();
  EXPECT_EQ(T(w.EQSB), "4,0059");  // about 4.01 kW
  EXPECT_EQ(T(w.EError).substr(0, 2), "4,");
  w.BitBtn81->click();
  w.BitBtn81->click();
  auto s = w.Series("Chart2");
  ASSERT_EQ(s.size(), 8u);
  EXPECT_EQ(s[3]->objectName(), "Series1");
  EXPECT_EQ(s[1]->count(), 6);
  EXPECT_FLOAT_EQ(static_cast<float>(s[5]->at(2).y()), 5.48f);  // 35 ºC, 19.4 ºC, Ti 25.6
  w.BitBtn30->click();
  EXPECT_EQ(w.Series("Chart2")[0]->count(), 6);
  // MENDED: an entry that is no number keeps what it showed (it was counted as 0), left
  // or read by the button, with one message naming it; the result is the one it gave.
  platform::RecordingDialog d;
  const std::string error = T(w.EError);
  struct Caso {
    QLineEdit* e;
    const char* pantalla;
    const char* mensaje;
  };
  const Caso casos[] = {
      {w.EQSBR, "3,85",
       "La potencia frigorífica sensible real: no es un número, se mantiene el valor anterior: 3,85 kW"},
      {w.ETiB, "22,2", "La temperatura seca interior: no es un número, se mantiene el valor anterior: 22,2 ºC"},
      {w.EQTens, "7,85", "se mantiene el valor anterior: 7,85 kW"},
  };
  for (const Caso& c : casos) {
    for (bool salir : {false, true}) {
      SCOPED_TRACE(c.e->objectName().toStdString() + (salir ? " left" : " read"));
      d.clear();
      c.e->setFocus();
      c.e->selectAll();
      Teclas(c.e, "6x9");
      if (salir) w.BitBtn82->setFocus();
      w.BitBtn82->click();
      ASSERT_EQ(d.messages.size(), 1u);
      EXPECT_NE(d.messages[0].text.find(c.mensaje), std::string::npos) << d.messages[0].text;
      EXPECT_EQ(T(c.e), c.pantalla);
      EXPECT_EQ(T(w.EError), error);
    }
  }
  // The comparison factor, the same.
  d.clear();
  w.EFCSBasico->setFocus();
  w.EFCSBasico->selectAll();
  Teclas(w.EFCSBasico, "1.200");
  w.BitBtn30->click();
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_NE(d.messages[0].text.find("escriba 1200 o 1,2"), std::string::npos) << d.messages[0].text;
  EXPECT_EQ(T(w.EFCSBasico), "0,7");
}

TEST(TbdEquipos, MarcaPideLosModelosDelGrupoAireAire) {
  Proyecto p("Equipo Split");
  TbdEquipos w(p.estado, 1, 1);
  std::string grupo;
  w.ModelosCatalogo = [&](const std::string& g, const std::string&, const std::string& marca) {
    grupo = g;
    return std::vector<std::string>{marca + " A", marca + " B"};
  };
  w.CBMarca->setEditText("Defecto");
  EXPECT_EQ(grupo, "EquipoAA");
  EXPECT_EQ(w.CBModelos->count(), 2);
  EXPECT_EQ(w.CBModelos->currentText(), "Defecto A");
}

// Pictures of the window for people to look at: written only when
// TALVO_CAPTURAS names a folder.
TEST(TbdEquipos, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  Proyecto p("Equipo Split");
  TbdEquipos w(p.estado, 1, 1);
  w.Prepara(1);
  w.resize(1366, 768);
  w.show();
  QApplication::processEvents();
  w.grab().save(dir + "/curvas_aa_calor.png");
  w.PageControlAA->setCurrentIndex(1);
  QApplication::processEvents();
  w.grab().save(dir + "/curvas_aa_frio.png");
  Proyecto q("1 BC aire-agua + 1 Caldera", "Calefaccion");
  TbdEquipos a(q.estado, 1, 1);
  a.Prepara(1);
  a.resize(1366, 768);
  a.show();
  QApplication::processEvents();
  a.grab().save(dir + "/curvas_aw_calor.png");
  TbdEquipos g(q.estado, 1, 1);
  g.Prepara(2);
  g.resize(1366, 768);
  g.show();
  QApplication::processEvents();
  g.grab().save(dir + "/curvas_generador.png");
  g.PageControl1->setTabVisible(3, true);
  g.PageControl1->setCurrentIndex(3);
  g.BitBtn82->click();
  g.BitBtn81->click();
  QApplication::processEvents();
  g.grab().save(dir + "/curvas_herramienta.png");
}

}  // namespace

// The page holds a typed curve where this service's run in this building takes it: a boiler's
// temperature curve that gives 1,80 at 25 ºC is refused on a heating supply of 25 ºC, kept on a
// hot-water service whose run never takes the heating supply.
TEST(TbdEquipos, LaCurvaTecleadaSeJuzgaDondeLaLlevaSuServicio) {
  const char* gC[] = {"9,9", "-0,525", "0,00933333", "-0,00005185"};
  for (const char* tipo : {"Calefaccion", "ACS"}) {
    SCOPED_TRACE(tipo);
    Proyecto p("1 Caldera", tipo);
    p.Inst().TimpCalor = 25;
    p.Inst().TimpACS = 60;
    const Instalaciones antes = p.Inst();
    platform::RecordingDialog d;
    TbdEquipos w(p.estado, 1, 1);
    w.Prepara(1);
    for (std::size_t k = 0; k < 4; ++k) Escribe(w.EgC[k], gC[k]);
    w.BitBtn74->click();  // "Aceptar cambios"
    if (std::string_view(tipo) == "Calefaccion") {
      ASSERT_EQ(d.messages.size(), 1u);
      EXPECT_NE(d.messages[0].text.find("'Rend_T'"), std::string::npos) << d.messages[0].text;
      EXPECT_NE(d.messages[0].text.find("T = 25 ºC"), std::string::npos) << d.messages[0].text;
      EXPECT_EQ(p.Inst().gC, antes.gC);
      EXPECT_EQ(T(w.EgC[0]), "1");
    } else {
      EXPECT_TRUE(d.messages.empty());
      EXPECT_FLOAT_EQ(p.Inst().gC[0], 9.9f);
    }
  }
}
