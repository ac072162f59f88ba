#include "platform/qt/Tapa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace platform::qt {

namespace {

struct Cubierta {
  QPointer<QWidget> tapa, tapado;
};

// One filter for the whole program: it looks at focus and key events only while a
// panel covers something.
class Guardia : public QObject {
 public:
  static Guardia& La() {
    static Guardia* g = [] {
      auto* n = new Guardia(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(n);
      return n;
    }();
    return *g;
  }

  void Cubre(QWidget& tapa, QWidget& tapado) {
    cubiertas_.push_back({&tapa, &tapado});
    if (QWidget* foco = QApplication::focusWidget(); foco && Bajo(*foco)) Aparta(*foco);
  }
  void Descubre(const QWidget& tapa) {
    std::erase_if(cubiertas_, [&](const Cubierta& c) { return c.tapa == &tapa || !c.tapa || !c.tapado; });
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type t = evento->type();
    if (cubiertas_.empty() || !objeto->isWidgetType() ||
        (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::FocusIn))
      return false;
    auto& w = static_cast<QWidget&>(*objeto);
    if (!Bajo(w)) return false;
    if (t == QEvent::FocusIn) {
      // Tab or code brought the focus under a panel: it leaves once this change is done.
      QMetaObject::invokeMethod(
          this,
          [this, p = QPointer<QWidget>(&w)] {
            if (p && p->hasFocus() && Bajo(*p)) Aparta(*p);
          },
          Qt::QueuedConnection);
      return false;
    }
    return true;  // the key is dropped
  }

 private:
  explicit Guardia(QObject* padre) : QObject(padre) {}

  // The showing panel over `w`, if any.
  QWidget* TapaDe(const QWidget& w) const {
    for (const Cubierta& c : cubiertas_)
      if (c.tapa && c.tapado && c.tapa->isVisible() && (c.tapado == &w || c.tapado->isAncestorOf(&w))) return c.tapa;
    return nullptr;
  }
  bool Bajo(const QWidget& w) const { return TapaDe(w) != nullptr; }

  // The focus goes to the panel's first button (its way out, "Ocultar"), else to its first
  // control that takes the focus, else nowhere; first as Tab would reach them.
  void Aparta(QWidget& w) {
    QWidget* tapa = TapaDe(w);
    if (!tapa) return;
    std::vector<QWidget*> controles;
    for (QWidget* c = tapa->nextInFocusChain(); c && c != tapa; c = c->nextInFocusChain())
      if (tapa->isAncestorOf(c) && c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
        controles.push_back(c);
    const auto boton = std::find_if(controles.begin(), controles.end(),
                                    [](const QWidget* c) { return qobject_cast<const QAbstractButton*>(c); });
    if (QWidget* c = boton != controles.end() ? *boton : controles.empty() ? nullptr : controles.front())
      c->setFocus(Qt::OtherFocusReason);
    else
      w.clearFocus();
  }

  std::vector<Cubierta> cubiertas_;
};

// Watches one panel; a child of it.
class Vigia : public QObject {
 public:
  Vigia(QWidget& tapa, std::initializer_list<QWidget*> tapados) : QObject(&tapa), tapa_(tapa) {
    for (QWidget* w : tapados)
      if (w) tapados_.push_back(w);
    tapa.installEventFilter(this);
    if (tapa.isVisible()) Cubre();
  }
  ~Vigia() override { Guardia::La().Descubre(tapa_); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &tapa_ && evento->type() == QEvent::Show) Cubre();
    if (objeto == &tapa_ && evento->type() == QEvent::Hide) Guardia::La().Descubre(tapa_);
    return false;
  }

 private:
  void Cubre() {
    Guardia::La().Descubre(tapa_);
    for (const auto& w : tapados_)
      if (w) Guardia::La().Cubre(tapa_, *w);
  }

  QWidget& tapa_;
  std::vector<QPointer<QWidget>> tapados_;
};

}  // namespace

void Tapa(QWidget& tapa, std::initializer_list<QWidget*> tapados) { new Vigia(tapa, tapados); }

}  // namespace platform::qt
