// Every window opened on the 1366 x 768 screen of the window tests, as the
// program opens it: the window and each control of its current page lie inside
// the screen's free area, or inside a scroll area.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <cstdlib>

#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "building/Uedificio.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "platform/qt/Pantalla.h"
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
    estado.PaginaSiguiente = Pagina::Global;
    TDefEdificio w(estado, *v.form);
    platform::qt::showModal(w);
    estado.PaginaSiguiente = Pagina::Muros;
    TDefEdificio m(estado, *v.form);
    platform::qt::showModal(m);
  }
  {
    estado.PaginaSiguiente = Pagina::Equipos;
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

namespace {

// Pictures for a person to look at (TALVO_CAPTURAS=folder, under Xvfb): the title
// page after a refused altitude, the express wizard and the results page of a
// house in Sevilla. The whole screen is taken, so the window's fit shows too.
TEST(VentanasPantalla, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const auto guarda = [carpeta](const char* nombre) {
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString("%1/%2.png").arg(QString::fromUtf8(carpeta), nombre));
  };
  VentanaPrueba v;
  TForm1& f = *v.form;
  platform::qt::QtUserDialog cajas;
  platform::UserDialog* previo = platform::setDialog(&cajas);
  f.show();
  f.Label144Click();  // past the start panel
  f.activateWindow();
  QApplication::processEvents();
  // The box of the refusal is answered with Enter as soon as it shows.
  QTimer cierre;
  QObject::connect(&cierre, &QTimer::timeout, [] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) caja->accept();
  });
  cierre.start(50);
  f.Easnmxml->setFocus(Qt::MouseFocusReason);
  f.Easnmxml->setText("-500");
  f.EEdifTitulo->setFocus(Qt::TabFocusReason);
  guarda("titulo_cota_rechazada");
  cierre.stop();
  platform::setDialog(previo);

  TExpress& express = PanelExpress(f);
  express.SpeedButton16Click();
  guarda("asistente_express");
  express.hide();

  EstadoPrograma& estado = f.Estado();
  // An office's title page: its tertiary use stands where a dwelling's type does.
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "oficina_C2.xml").abierto);
  f.MuestraDatos();
  guarda("titulo_oficina");
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  Localizacion loc = estado.EdificioActivo()->GetLocalizacion();
  loc.Provincia = "Sevilla";
  loc.Ciudad = "Sevilla";
  loc.zona_temperatura = "B4";
  loc.asnm = 7;
  loc.latitud = 37.4f;
  estado.EdificioActivo()->SetLocalizacion(loc);
  estado.EdificioActivo()->GetCalculo()->RecargaDatos();
  TResultadosT w(estado, f);
  w.FormCreate();
  platform::qt::CabeEnPantalla(w);
  w.show();
  guarda("resultados_casa_sevilla");
  w.hide();
}

}  // namespace
