#include "platform/qt/Pantalla.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace platform::qt {

namespace {

constexpr const char* kEnvuelta = "talvoContenidoDesplazable";

// A window's frame before it is first shown is unknown: reserve a title bar and borders.
QMargins Marco(const QWidget& ventana) {
  if (ventana.isVisible()) {
    const QRect f = ventana.frameGeometry(), g = ventana.geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!m.isNull()) return m;
  }
  return QMargins(5, 32, 5, 8);
}

void Envuelve(QWidget& ventana) {
  QLayout* propia = ventana.layout();
  // A main window's layout is its frame of bars; its pages scroll on their own.
  if (!propia || qobject_cast<QMainWindow*>(&ventana) || ventana.property(kEnvuelta).toBool()) return;
  ventana.setProperty(kEnvuelta, true);
  auto* contenido = new QWidget;
  contenido->setObjectName("ContenidoVentana");
  contenido->setLayout(propia);  // takes the layout and its widgets off the window
  auto* desplaza = new QScrollArea(&ventana);
  desplaza->setObjectName("DesplazaVentana");
  desplaza->setWidgetResizable(true);
  desplaza->setFrameShape(QFrame::NoFrame);
  desplaza->setWidget(contenido);
  auto* lay = new QVBoxLayout(&ventana);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(desplaza);
  // Panels placed over the content by hand stay over it.
  desplaza->lower();
}

}  // namespace

void CabeEnPantalla(QWidget& ventana) {
  Envuelve(ventana);
  const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QMargins marco = Marco(ventana);
  const QRect libre = pantalla->availableGeometry().marginsRemoved(marco);
  ventana.setMinimumSize(ventana.minimumSize().boundedTo(libre.size()));
  ventana.setMaximumSize(ventana.maximumSize().expandedTo(ventana.minimumSize()));
  QSize deseado = ventana.isVisible() ? ventana.size() : ventana.size().expandedTo(ventana.sizeHint());
  if (auto* desplaza = ventana.findChild<QScrollArea*>("DesplazaVentana", Qt::FindDirectChildrenOnly))
    if (QWidget* c = desplaza->widget()) deseado = deseado.expandedTo(c->sizeHint());
  const QSize tamano = deseado.boundedTo(libre.size()).expandedTo(ventana.minimumSize());
  if (!ventana.isVisible() && ventana.isWindow() && ventana.parentWidget()) {
    // A dialog is placed over its owner when shown, kept inside the screen.
    ventana.resize(tamano);
    return;
  }
  QRect g(ventana.geometry().topLeft(), tamano);
  // Inside the free area, title bar included.
  g.moveLeft(std::clamp(g.left(), libre.left(), libre.right() - g.width() + 1));
  g.moveTop(std::clamp(g.top(), libre.top(), libre.bottom() - g.height() + 1));
  ventana.setGeometry(g);
}

}  // namespace platform::qt
