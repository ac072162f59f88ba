// The composition editor's material side acting as a user: the panel of
// reserved initials and the thickness editor of the layers.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>

#include "../app/Uform1_apoyo.h"
#include "app/AyudasVentana.h"
#include "constructions/BaseDatosMuros.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "funbas/Parametros.h"
#include "model/EstadoPrograma.h"

namespace {

using pruebas::VentanaPrueba;

// Text as the user's keys leave it (a text the program writes is no typing).
void Teclea(QLineEdit* e, const char* texto) {
  e->setText(QString::fromUtf8(texto));
  e->setModified(true);
}

struct Editor {
  explicit Editor(VentanaPrueba& v) : estado(v.form->Estado()) {
    estado.ElementoSeleccionado = "MuroExt1";
    estado.GrupoElementoSeleccionado = "Muros_exterior-interior";
    elector = std::make_unique<TFMuros>(estado);
    elector->show();
    QApplication::processEvents();
    editor = std::make_unique<TFCrearMuro>(estado, *elector);
    editor->resize(1100, 720);
    editor->show();
    QApplication::processEvents();
  }
  // Chooses a material group of the part shown, as the user does in the list.
  void Grupo(const char* nombre) {
    const int i = editor->ComboBoxMaterial->findText(QString::fromUtf8(nombre));
    ASSERT_GE(i, 0) << nombre;
    editor->ComboBoxMaterial->setCurrentIndex(i);
    editor->SG_Capa->setCurrentCell(0, 0);
  }
  EstadoPrograma& estado;
  std::unique_ptr<TFMuros> elector;
  std::unique_ptr<TFCrearMuro> editor;
};

TEST(UcrearMuro, LasInicialesReservadasSeVenSobreElPanelYNoCambianNada) {
  VentanaPrueba v;
  Editor e(v);
  TFCrearMuro& w = *e.editor;
  const std::string fichero = pruebas::readFile(RutaMateriales(e.estado.CarpetaPrograma));
  w.DGCTEItems->button(1)->click();  // the user's materials
  e.Grupo("Con inercia");
  w.BBCrearCapa->click();
  ASSERT_TRUE(w.Panel1->isVisible());
  w.EMini->setText("QQ");
  EXPECT_FALSE(w.PanelInicialesMateriales->isVisible());

  w.SpeedButton1->click();
  ASSERT_TRUE(w.PanelInicialesMateriales->isVisible());
  EXPECT_EQ(w.PanelInicialesMateriales->geometry(), QRect(0, 0, w.width() - 20, w.height() - 40));
  const QStringList lineas = w.ListaIniciales->toPlainText().split('\n');
  ASSERT_EQ(lineas.size(), 116);
  EXPECT_EQ(lineas[51], QString::fromUtf8("LH\tFábricas de ladrillo\tLadrillo hueco"));
  EXPECT_TRUE(w.ListaIniciales->isReadOnly());
  // It follows the window's size.
  w.resize(1000, 700);
  QApplication::processEvents();
  EXPECT_EQ(w.PanelInicialesMateriales->geometry(), QRect(0, 0, 980, 660));

  w.BitBtn1->click();
  EXPECT_FALSE(w.PanelInicialesMateriales->isVisible());
  EXPECT_TRUE(w.Panel1->isVisible());
  EXPECT_EQ(w.EMini->text(), "QQ");
  EXPECT_EQ(pruebas::readFile(RutaMateriales(e.estado.CarpetaPrograma)), fichero);
  EXPECT_TRUE(v.rec.messages.empty());
}

// MENDED: no thickness editor where the resistance does not follow from the
// thickness (air gaps, materials without conductivity).
TEST(UcrearMuro, ElEspesorSoloSeEditaDondeLaResistenciaDependeDeEl) {
  VentanaPrueba v;
  Editor e(v);
  TFCrearMuro& w = *e.editor;
  struct Caso {
    int parte;  // 0 catalogue, 1 user materials
    const char* grupo;
    bool editable;
  };
  const Caso casos[] = {
      {0, "Hormigones", true},
      {0, "Cámara de aire sin ventilar", false},
      {0, "Cámara de aire muy ventilada", false},
      {1, "Sin inercia", false},
  };
  for (const Caso& c : casos) {
    w.DGCTEItems->button(c.parte)->click();
    e.Grupo(c.grupo);
    w.SpeedButton9->click();
    const int fila = static_cast<int>(w.Capas.size()) - 1;
    w.SG_CompoPro->setCurrentCell(fila, 1);
    w.SG_CompoProDblClick();
    EXPECT_EQ(w.sEspesor->isVisible(), c.editable) << c.grupo;
    w.sEspesor->hide();
  }
}

// A thickness the editor refuses leaves the one the layer or the entry held, with one message.
TEST(UcrearMuro, UnEspesorRechazadoDejaElAnterior) {
  VentanaPrueba v;
  Editor e(v);
  TFCrearMuro& w = *e.editor;
  w.DGCTEItems->button(0)->click();
  e.Grupo("Hormigones");
  w.SpeedButton9->click();
  const int fila = static_cast<int>(w.Capas.size()) - 1;
  const Capa antes = w.Capas[static_cast<std::size_t>(fila)];
  for (const char* texto : {"12a", "-5", "", "1e39", "1,5"}) {
    SCOPED_TRACE(texto);
    w.SG_CompoPro->setCurrentCell(fila, 1);
    w.SG_CompoProDblClick();
    ASSERT_TRUE(w.sEspesor->isVisible());
    v.rec.clear();
    Teclea(w.sEspesor, texto);
    w.sEspesorExit();
    EXPECT_EQ(w.Capas[static_cast<std::size_t>(fila)][espesor], antes[espesor]);
    EXPECT_EQ(w.Capas[static_cast<std::size_t>(fila)][rterm], antes[rterm]);
    EXPECT_EQ(w.SG_CompoPro->item(fila, 1)->text().toStdString(), antes[espesor]);
    ASSERT_EQ(v.rec.messages.size(), 1u);
    EXPECT_NE(v.rec.messages[0].text.find("se mantiene el valor anterior"), std::string::npos);
  }
  // The new thickness of a material starts from the material's and keeps the last taken.
  w.BBCrearCapa->click();
  ASSERT_TRUE(w.PNuevoEspesor->isVisible());
  const QString delMaterial = w.ENuevoEspesor->text();
  for (const char* texto : {"12a", "1,5"}) {
    SCOPED_TRACE(texto);
    v.rec.clear();
    Teclea(w.ENuevoEspesor, texto);
    w.ENuevoEspesorExit();
    EXPECT_EQ(w.ENuevoEspesor->text(), delMaterial);
    EXPECT_EQ(v.rec.messages.size(), 1u);
  }
  Teclea(w.ENuevoEspesor, "0,25");
  w.ENuevoEspesorExit();
  Teclea(w.ENuevoEspesor, "x");
  w.ENuevoEspesorExit();
  EXPECT_EQ(w.ENuevoEspesor->text(), "0,250");
}

// A thickness typed with one decimal more than the grid shows is stored as typed; opening the
// cell's editor and leaving it with nothing typed changes nothing, and the derived resistance
// follows the typed thickness.
TEST(UcrearMuro, ElEspesorTecleadoSeGuardaComoSeTeclea) {
  VentanaPrueba v;
  Editor e(v);
  TFCrearMuro& w = *e.editor;
  w.DGCTEItems->button(0)->click();
  e.Grupo("Hormigones");
  w.SpeedButton9->click();
  const std::size_t fila = w.Capas.size() - 1;
  const float kv = TFunBas::LeeNumero(w.Capas[fila][k]);
  ASSERT_GT(kv, 0.0f);
  struct Caso {
    const char* tecleado;  // nullptr: the editor opened and left
    const char* guardado;
    const char* mostrado;
  };
  const Caso casos[] = {{"0,0125", "0,0125", "0,013"},
                        {nullptr, "0,0125", "0,013"},
                        {"0,25", "0,250", "0,250"},
                        {"0,1234", "0,1234", "0,123"},
                        {nullptr, "0,1234", "0,123"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado ? c.tecleado : "nothing typed");
    const Capa antes = w.Capas[fila];
    w.SG_CompoPro->setCurrentCell(static_cast<int>(fila), 1);
    w.SG_CompoProDblClick();
    ASSERT_TRUE(w.sEspesor->isVisible());
    if (c.tecleado) Teclea(w.sEspesor, c.tecleado);
    w.sEspesorExit();
    EXPECT_EQ(w.Capas[fila][espesor], c.guardado);
    EXPECT_EQ(w.SG_CompoPro->item(static_cast<int>(fila), 1)->text().toStdString(), c.mostrado);
    if (c.tecleado)
      EXPECT_EQ(w.Capas[fila][rterm], FormatoComa(TFunBas::LeeNumero(c.tecleado) / kv, 3));
    else
      EXPECT_EQ(w.Capas[fila], antes);
  }
}

}  // namespace

namespace {

// Pictures for looking at (TALVO_CAPTURAS=<folder>), never compared.
TEST(UcrearMuro, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  VentanaPrueba v;
  Editor e(v);
  TFCrearMuro& w = *e.editor;
  w.grab().save(QString::fromUtf8(carpeta) + "/editor_composicion.png");
  w.DGCTEItems->button(1)->click();
  e.Grupo("Con inercia");
  w.BBCrearCapa->click();
  QApplication::processEvents();
  w.grab().save(QString::fromUtf8(carpeta) + "/editor_material_usuario.png");
  w.SpeedButton1->click();
  QApplication::processEvents();
  w.grab().save(QString::fromUtf8(carpeta) + "/editor_iniciales.png");
}

}  // namespace
