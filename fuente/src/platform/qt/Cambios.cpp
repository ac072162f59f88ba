#include "platform/qt/Cambios.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>
#include <utility>

#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

namespace platform::qt {

namespace {

constexpr const char* kIndiceAntes = "indiceAntesDeElegir";
constexpr const char* kMarcadoAntes = "marcadoAntesDePulsar";
constexpr const char* kVigilada = "eleccionVigilada";

// What the list showed as the user begins to choose (a press, a key, the wheel): the popup,
// the keys and the wheel all move the item before they tell it.
class FiltroEleccion : public QObject {
 public:
  explicit FiltroEleccion(QComboBox* lista) : QObject(lista), lista_(lista) {}

 protected:
  bool eventFilter(QObject* visto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel: lista_->setProperty(kIndiceAntes, lista_->currentIndex()); break;
      default: break;
    }
    return QObject::eventFilter(visto, evento);
  }

 private:
  QComboBox* lista_;
};

// The value a property held, cleared: each choice compares with what showed before it alone.
QVariant Toma(QObject* o, const char* nombre) {
  QVariant v = o->property(nombre);
  o->setProperty(nombre, QVariant());
  return v;
}

}  // namespace

void AlCambiar(QLineEdit* e, std::function<void()> paso) {
  auto toma = [e, paso = std::move(paso)] {
    if (!Cambiada(e)) return;
    paso();
    Tomada(e);
  };
  onFocusOut(e, toma);
  QObject::connect(e, &QLineEdit::returnPressed, e, [toma = std::move(toma)] { runFocusHandler(toma); });
}

void AlElegir(QComboBox* lista, std::function<void()> paso) {
  if (!lista->property(kVigilada).toBool()) {
    lista->setProperty(kVigilada, true);
    auto* filtro = new FiltroEleccion(lista);
    lista->installEventFilter(filtro);
    // An editable list takes its keys in its entry.
    if (QLineEdit* e = lista->lineEdit()) e->installEventFilter(filtro);
  }
  QObject::connect(lista, &QComboBox::activated, lista, [lista, paso = std::move(paso)](int i) {
    // Without a press before it (a choice made by code) the choice stands as a change.
    const QVariant antes = Toma(lista, kIndiceAntes);
    if (antes.isValid() && antes.toInt() == i) return;
    paso();
  });
}

void AlPulsar(QButtonGroup* grupo, std::function<void()> paso) {
  QObject::connect(grupo, &QButtonGroup::idPressed, grupo,
                   [grupo] { grupo->setProperty(kMarcadoAntes, grupo->checkedId()); });
  QObject::connect(grupo, &QButtonGroup::idClicked, grupo, [grupo, paso = std::move(paso)](int) {
    const QVariant antes = Toma(grupo, kMarcadoAntes);
    if (antes.isValid() && antes.toInt() == grupo->checkedId()) return;
    paso();
  });
}

void AlPulsar(QAbstractButton* boton, std::function<void()> paso) {
  QObject::connect(boton, &QAbstractButton::pressed, boton,
                   [boton] { boton->setProperty(kMarcadoAntes, boton->isChecked()); });
  QObject::connect(boton, &QAbstractButton::clicked, boton, [boton, paso = std::move(paso)] {
    const QVariant antes = Toma(boton, kMarcadoAntes);
    if (antes.isValid() && antes.toBool() == boton->isChecked()) return;
    paso();
  });
}

namespace {

// Every list of the application: the wheel gives it no focus, and without the focus the
// wheel passes it by to the page under it.
class FiltroRueda : public QObject {
 public:
  using QObject::QObject;

  static void SinFocoDeRueda(QComboBox* lista) {
    if (lista->focusPolicy() == Qt::WheelFocus) lista->setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  bool eventFilter(QObject* visto, QEvent* evento) override {
    if (evento->type() == QEvent::Polish) {
      if (auto* lista = qobject_cast<QComboBox*>(visto)) SinFocoDeRueda(lista);
    } else if (evento->type() == QEvent::Wheel) {
      auto* lista = qobject_cast<QComboBox*>(visto);
      if (lista && !lista->hasFocus()) {
        // Unhandled here: the application hands it on to the widgets under the list.
        evento->ignore();
        return true;
      }
    }
    return QObject::eventFilter(visto, evento);
  }
};

}  // namespace

void RuedaSinEleccion() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->property("ruedaSinEleccion").toBool()) return;
  app->setProperty("ruedaSinEleccion", true);
  app->installEventFilter(new FiltroRueda(app));
  for (QWidget* w : QApplication::allWidgets())
    if (auto* lista = qobject_cast<QComboBox*>(w)) FiltroRueda::SinFocoDeRueda(lista);
}

}  // namespace platform::qt
