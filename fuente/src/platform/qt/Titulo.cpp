#include "platform/qt/Titulo.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "model/EstadoPrograma.h"

namespace platform::qt {

namespace {

// Lives as a child of its window, so it goes with it.
class Seguidor : public QObject {
 public:
  Seguidor(QWidget& ventana, std::function<std::string()> titulo)
      : QObject(&ventana), ventana_(ventana), titulo_(std::move(titulo)) {
    Todos().push_back(this);
    ventana.installEventFilter(this);
  }
  ~Seguidor() override { std::erase(Todos(), this); }

  static std::vector<Seguidor*>& Todos() {
    static std::vector<Seguidor*> todos;
    return todos;
  }
  static Seguidor* De(const QWidget& ventana) {
    const auto& t = Todos();
    const auto it = std::find_if(t.begin(), t.end(), [&](const Seguidor* s) { return &s->ventana_ == &ventana; });
    return it == t.end() ? nullptr : *it;
  }

  void Pon(std::function<std::string()> titulo) { titulo_ = std::move(titulo); }
  void Aplica() { ventana_.setWindowTitle(QString::fromStdString(titulo_())); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == &ventana_ && evento->type() == QEvent::Show) Aplica();
    return false;
  }

 private:
  QWidget& ventana_;
  std::function<std::string()> titulo_;
};

}  // namespace

void SigueTitulo(QWidget& ventana, std::function<std::string()> titulo) {
  Seguidor* s = Seguidor::De(ventana);
  if (s)
    s->Pon(std::move(titulo));
  else
    s = new Seguidor(ventana, std::move(titulo));
  s->Aplica();
}

void SigueTituloProyecto(QWidget& ventana, const EstadoPrograma& estado) {
  SigueTitulo(ventana, [&estado] { return estado.TituloProyecto(); });
}

void Retitula() {
  for (Seguidor* s : Seguidor::Todos()) s->Aplica();
}

}  // namespace platform::qt
