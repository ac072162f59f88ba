#pragma once
// Walks the typed number entries a window shows, as a user would: each one is entered
// and left once untouched, then each text it refuses is typed into it and it is left
// again. Every entry must keep what it held: the text it showed, the record as it was
// (written out as the project file writes it) and one message saying the value stays.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Uform1_apoyo.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace pruebas {

// Opens the fixture building `fixture` (fixtures/edificios) in the test program, on the
// program's full capitals table, which its towns need.
inline bool AbreEdificioFixture(VentanaPrueba& v, const std::string& fixture) {
  namespace fs = std::filesystem;
  fs::copy_file(programa() / "database" / "Capitales.xml", v.programa.carpeta() / "database" / "Capitales.xml",
                fs::copy_options::overwrite_existing);
  return lector::AbreProyecto(v.form->Estado(), fixtures() / "edificios" / (fixture + ".xml")).abierto;
}

// The active building as its project file holds it: what a window edits.
inline std::string RegistroActivo(const EstadoPrograma& estado) {
  return DocumentoProyecto(estado, *estado.EdificioActivo(), {}, {}).toString();
}

// Keys as the keyboard sends them: a text the program writes is no typing.
inline void TecleaTexto(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &suelta);
  }
}

// Where two records first part, with some of each around it.
inline std::string DondeDifieren(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t desde = i < 120 ? 0 : i - 120;
  return "\n  held: ..." + a.substr(desde, 240) + "\n  now:  ..." + b.substr(desde, 240);
}

// Walks the typed number entries on screen: each tab of a row of tabs, each entry once.
class RecorridoEntradas {
 public:
  virtual ~RecorridoEntradas() = default;

  // Entries that hold a text, not a number (names, references): left out of the walk.
  std::set<QString> textos;

  // Walks every entry on screen under `raiz` not walked since the last Olvida().
  void Entradas(QWidget* raiz, const std::string& donde) {
    for (QLineEdit* e : raiz->findChildren<QLineEdit*>())
      if (TomaNumero(e) && vistas_.insert(e).second) Entrada(e, donde);
  }
  // Walks each tab of `fila` it shows, and the rows of tabs inside them.
  void Pestanas(QTabWidget* fila, const std::string& donde) {
    for (int i = 0; i < fila->count(); ++i) {
      if (!fila->isTabVisible(i) || !fila->isTabEnabled(i)) continue;
      fila->setCurrentIndex(i);
      QApplication::processEvents();
      const std::string aqui = donde + "/" + fila->tabText(i).toStdString();
      QWidget* hoja = fila->widget(i);
      Entradas(hoja, aqui);
      for (QTabWidget* dentro : hoja->findChildren<QTabWidget*>())
        if (dentro->parentWidget() && dentro->isVisible() && recorridas_.insert(dentro).second) Pestanas(dentro, aqui);
    }
  }
  // A panel that reuses its entries for another record: walk them again.
  void Olvida() {
    vistas_.clear();
    recorridas_.clear();
  }

  const std::vector<std::string>& Fallos() const { return fallos_; }

 protected:
  virtual void Entrada(QLineEdit* e, const std::string& donde) = 0;
  std::vector<std::string> fallos_;

 private:
  bool TomaNumero(const QLineEdit* e) const {
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->focusPolicy() == Qt::NoFocus) return false;
    if (textos.contains(e->objectName())) return false;
    const std::string t = e->text().toStdString();
    return !t.empty() && platform::readFloat(t, ',', platform::Points::Typed).problem == platform::NumberProblem::None;
  }

  std::set<const QLineEdit*> vistas_;
  std::set<const QTabWidget*> recorridas_;
};

class RecorridoRechazos : public RecorridoEntradas {
 public:
  // `fuera` takes the focus when an entry is left; `registro` writes out what the window
  // edits (the building, its installations).
  RecorridoRechazos(platform::RecordingDialog& rec, QWidget* fuera, std::function<std::string()> registro,
                    std::vector<QString> rechazados = {"6x9", "1.200"})
      : rec_(rec), fuera_(fuera), registro_(std::move(registro)), rechazados_(std::move(rechazados)) {}

  // The entries walked, by name, for a check that the walk reached what it should.
  const std::set<std::string>& Nombres() const { return nombres_; }

 private:
  void Entrada(QLineEdit* e, const std::string& donde) override {
    const std::string nombre = donde + " " + e->objectName().toStdString();
    nombres_.insert(e->objectName().toStdString());
    // Entered and left untouched first: what leaving alone stores is the record held.
    e->setFocus();
    QApplication::processEvents();
    fuera_->setFocus();
    QApplication::processEvents();
    rec_.clear();
    if (!e->isVisible()) return;  // leaving it changed the page
    const QString texto = e->text();
    const std::string antes = registro_();
    for (const QString& rechazado : rechazados_) {
      e->setFocus();
      QApplication::processEvents();
      if (!e->hasFocus()) {
        fallos_.push_back(nombre + ": takes no focus");
        return;
      }
      e->selectAll();
      TecleaTexto(e, rechazado);
      fuera_->setFocus();
      QApplication::processEvents();
      std::string fallo;
      if (e->text() != texto) fallo += " shows '" + e->text().toStdString() + "' for '" + texto.toStdString() + "';";
      if (rec_.messages.size() != 1)
        fallo += " " + std::to_string(rec_.messages.size()) + " messages;";
      else if (rec_.messages[0].text.find("antiene el valor anterior") == std::string::npos)  // "Se m", "se m"
        fallo += " says '" + rec_.messages[0].text + "';";
      rec_.clear();
      if (!fallo.empty() || registro_() != antes) {
        const std::string despues = registro_();
        if (despues != antes) fallo += " the record changed:" + DondeDifieren(antes, despues);
        fallos_.push_back(nombre + " '" + rechazado.toStdString() + "' for '" + texto.toStdString() + "':" + fallo);
        return;  // the next text would find another value held
      }
    }
  }

  platform::RecordingDialog& rec_;
  QWidget* fuera_;
  std::function<std::string()> registro_;
  std::vector<QString> rechazados_;
  std::set<std::string> nombres_;
};

}  // namespace pruebas
