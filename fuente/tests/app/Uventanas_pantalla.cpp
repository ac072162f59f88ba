// Every window opened on the 1366 x 768 screen of the window tests, as the
// program opens it: the window and each control of its current page lie inside
// the screen's free area, or inside a scroll area.
#include <gtest/gtest.h>

#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "building/Uedificio.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "model/Edificio.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "systems/Dbequipos.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

bool EnDesplazable(const QWidget* w, const QWidget* ventana) {
  for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) && w != p) return true;
  return false;
}

// The controls that do not fit, by name and place.
std::vector<std::string> FueraDePantalla(QWidget& ventana) {
  std::vector<std::string> fuera;
  const QRect libre = ventana.screen()->availableGeometry();
  auto nombre = [](const QWidget* w) {
    return (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString());
  };
  auto texto = [](const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  };
  if (!libre.contains(ventana.frameGeometry()))
    fuera.push_back("ventana " + nombre(&ventana) + " " + texto(ventana.frameGeometry()));
  const QRect dentro = ventana.geometry().intersected(libre);
  for (QWidget* c : ventana.findChildren<QWidget*>()) {
    if (!c->isVisible() || c->isWindow() || EnDesplazable(c, &ventana)) continue;
    const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
    if (!dentro.contains(r)) fuera.push_back(nombre(c) + " " + texto(r));
  }
  return fuera;
}

// Shows each window that goes through the modal show and checks it there.
struct Comprobador {
  Comprobador() {
    previo = platform::qt::setModalHook([this](QDialog& d) {
      d.show();
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      vistas.push_back(d.objectName().toStdString());
      for (const std::string& f : FueraDePantalla(d)) fuera.push_back(f);
      d.hide();
      return 0;
    });
  }
  ~Comprobador() { platform::qt::setModalHook(previo); }
  platform::qt::ModalHook previo;
  std::vector<std::string> vistas, fuera;
};

TEST(VentanasPantalla, CadaVentanaCabeEnLaPantalla) {
  VentanaPrueba v;
  const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(libre.size(), QSize(1366, 768));
  EstadoPrograma& estado = v.form->Estado();
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  Comprobador c;  // installed after the main window's own hook

  v.form->show();
  QApplication::processEvents();
  for (const std::string& f : FueraDePantalla(*v.form)) ADD_FAILURE() << f;

  // The express wizard shows itself, not modally.
  TExpress& express = PanelExpress(*v.form);
  express.SpeedButton16Click();
  QApplication::processEvents();
  for (const std::string& f : FueraDePantalla(express)) ADD_FAILURE() << f;
  express.hide();

  {
    estado.PaginaSiguiente = "Global";
    TDefEdificio w(estado, *v.form);
    platform::qt::showModal(w);
    estado.PaginaSiguiente = "Muros";
    TDefEdificio m(estado, *v.form);
    platform::qt::showModal(m);
  }
  {
    estado.PaginaSiguiente = "Equipos";
    TTEquipos w(estado, *v.form);
    platform::qt::showModal(w);
  }
  {
    estado.ElementoSeleccionado = "MuroExt1";
    estado.GrupoElementoSeleccionado = "Muros_exterior-interior";
    TFMuros muros(estado);
    platform::qt::showModal(muros);
    TFCrearMuro editor(estado, muros);
    platform::qt::showModal(editor);
  }
  {
    TbdEquipos w(estado, 1, 1);
    platform::qt::showModal(w);
  }
  {
    // The results page as it stands after the certification of its opening.
    TResultadosT w(estado, *v.form);
    w.FormCreate();
    platform::qt::showModal(w);
    // A caption that grows after a page moves nothing: the window keeps its size.
    const QSize tamano = w.size();
    w.show();
    w.PageControl4->setCurrentWidget(w.TabSheet1);
    QApplication::processEvents();
    w.PageControl4->setCurrentWidget(w.TabSheet3);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), tamano);
    for (const std::string& f : FueraDePantalla(w)) ADD_FAILURE() << f;
    w.hide();
  }
  EXPECT_EQ(c.vistas.size(), 7u) << ::testing::PrintToString(c.vistas);
  for (const std::string& f : c.fuera) ADD_FAILURE() << f;
}

}  // namespace
