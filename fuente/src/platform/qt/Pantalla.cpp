#include "platform/qt/Pantalla.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <string>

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

// Asks for the room its content asks for (Qt's own bounds it to a few hundred pixels), so a
// window sized to its content on a large screen shows it without scrolling.
class AreaDesplazable : public QScrollArea {
 public:
  QSize sizeHint() const override {
    const QWidget* c = widget();
    if (!c) return QScrollArea::sizeHint();
    const int marco = 2 * frameWidth();
    return c->sizeHint().expandedTo(c->minimumSizeHint()) + QSize(marco, marco);
  }
};

// What `w`'s layout holds moved into a scroll area that takes the layout's place.
void EnvuelveEn(QWidget& w, const char* nombre, const char* nombreContenido) {
  QLayout* propia = w.layout();
  if (!propia || w.property(kEnvuelta).toBool()) return;
  w.setProperty(kEnvuelta, true);
  auto* contenido = new QWidget;
  contenido->setObjectName(nombreContenido);
  contenido->setLayout(propia);  // takes the layout and its widgets off `w`
  QScrollArea* desplaza = Desplazable(contenido, nombre);
  desplaza->setParent(&w);
  auto* lay = new QVBoxLayout(&w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(desplaza);
  // Panels placed over the content by hand stay over it.
  desplaza->lower();
}

void Envuelve(QWidget& ventana) {
  // A main window's layout is its frame of bars; its pages scroll on their own.
  if (qobject_cast<QMainWindow*>(&ventana)) return;
  EnvuelveEn(ventana, "DesplazaVentana", "ContenidoVentana");
}

}  // namespace

QScrollArea* Desplazable(QWidget* contenido, const char* nombre, bool lateral) {
  auto* desplaza = new AreaDesplazable;
  desplaza->setObjectName(nombre);
  desplaza->setWidgetResizable(true);
  desplaza->setFrameShape(QFrame::NoFrame);
  if (!lateral) desplaza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  desplaza->setWidget(contenido);
  return desplaza;
}

void DesplazaContenido(QWidget& pagina, const char* nombre) {
  EnvuelveEn(pagina, nombre, (std::string("Contenido") + nombre).c_str());
}

void DesplazaPaginas(QTabWidget& pestanas) {
  for (int i = 0; i < pestanas.count(); ++i)
    DesplazaContenido(*pestanas.widget(i), ("Desplaza" + std::to_string(i)).c_str());
}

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
