// Every number a window shows is written with the decimal comma, whatever locale the
// environment gives the program (the suite runs these tests under C.UTF-8 and under
// es_ES.UTF-8): each window of a house and of an office is opened as the program opens
// it, each of its pages in turn, and no edit, label, button, list or grid cell holds a
// figure with a decimal point.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <set>

#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "model/Edificio.h"
#include "platform/qt/Controles.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_horario.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

// Digits, a point and digits, standing alone: not part of a word, a file name or a
// dotted reference ("casa_D3.xml", "3.1.1"), nor the number of a table of the code
// ("Tabla 2.1 CTE-HS3").
bool ConPunto(QString texto) {
  static const QRegularExpression tabla(R"(\b[Tt]ablas?\s+\d+(\.\d+)+)");
  static const QRegularExpression numero(R"((?<![\w.])\d+\.\d+(?![\w.]))");
  return numero.match(texto.remove(tabla)).hasMatch();
}

// The texts with a point, as "window/control: text", each once.
class Recogida {
 public:
  void Recorre(const std::string& ventana, QWidget& raiz) {
    ventana_ = ventana;
    Recoge(raiz);
    // Every page of every inner tab row; the outer row ("PageControl1") opens other windows.
    for (QTabWidget* t : raiz.findChildren<QTabWidget*>())
      if (t->objectName() != "PageControl1" && !DentroDeOtraFila(t, raiz)) Pestanas(t, raiz);
  }
  // The texts the window shows now.
  void Recoge(QWidget& raiz) {
    for (QWidget* w : raiz.findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        Texto(e, e->text());
      } else if (auto* l = qobject_cast<QLabel*>(w)) {
        Texto(l, l->text());
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        Texto(b, b->text());
      } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        Texto(g, g->title());
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) Texto(c, c->itemText(i));
      } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
        // Grids and trees; the first rows of a long one (the hourly table) are enough.
        const QAbstractItemModel& m = *v->model();
        for (int f = 0; f < std::min(m.rowCount(), 200); ++f)
          for (int k = 0; k < m.columnCount(); ++k) Texto(v, m.data(m.index(f, k)).toString());
      }
    }
  }
  const std::vector<std::string>& ConPuntos() const { return conPunto_; }
  std::size_t Vistos() const { return vistos_.size(); }

 private:
  static bool DentroDeOtraFila(const QWidget* t, const QWidget& raiz) {
    for (const QWidget* p = t->parentWidget(); p && p != &raiz; p = p->parentWidget())
      if (qobject_cast<const QTabWidget*>(p) && p->objectName() != "PageControl1") return true;
    return false;
  }
  void Pestanas(QTabWidget* t, QWidget& raiz) {
    for (int i = 0; i < t->count(); ++i) {
      if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
      t->setCurrentIndex(i);
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      Recoge(raiz);
      for (QTabWidget* dentro : t->widget(i)->findChildren<QTabWidget*>())
        if (!DentroDeOtraFila(dentro, *t->widget(i))) Pestanas(dentro, raiz);
    }
  }
  void Texto(const QObject* o, const QString& texto) {
    if (texto.isEmpty()) return;
    const std::string linea = ventana_ + "/" + o->objectName().toStdString() + ": " + texto.toStdString();
    if (!vistos_.insert(linea).second) return;
    if (ConPunto(texto)) conPunto_.push_back(linea);
  }
  std::string ventana_;
  std::set<std::string> vistos_;
  std::vector<std::string> conPunto_;
};

// One window of the program, opened on the project of the main window and walked.
struct Ventana {
  const char* nombre;
  std::function<void(TForm1&, Recogida&)> recorre;
};

// A page window as the page router opens it on `pagina`.
template <class W>
void PorPagina(TForm1& f, Recogida& r, const char* nombre, Pagina pagina) {
  EstadoPrograma& estado = f.Estado();
  estado.PaginaSiguiente = pagina;
  W w(estado, f);
  w.resize(1366, 768);
  w.show();
  QApplication::processEvents();
  r.Recorre(nombre, w);
}

// A window that calculates when it first shows, on the screen's size.
template <class W>
void AbreCalculando(W& w) {
  w.resize(1366, 768);
  w.FormCreate();
  w.show();
  QApplication::processEvents();
}

const Ventana kVentanas[] = {
    {"principal",
     [](TForm1& f, Recogida& r) {
       f.show();
       f.Label144Click();  // past the start panel
       QApplication::processEvents();
       r.Recorre("principal", f);
       f.hide();
     }},
    {"express",
     [](TForm1& f, Recogida& r) {
       TExpress& e = PanelExpress(f);
       e.SpeedButton16Click();
       QApplication::processEvents();
       r.Recorre("express", e);
       e.hide();
     }},
    {"edificio.global",
     [](TForm1& f, Recogida& r) { PorPagina<TDefEdificio>(f, r, "edificio.global", Pagina::Global); }},
    {"edificio.envolvente",
     [](TForm1& f, Recogida& r) { PorPagina<TDefEdificio>(f, r, "edificio.envolvente", Pagina::Muros); }},
    {"instalaciones", [](TForm1& f, Recogida& r) { PorPagina<TTEquipos>(f, r, "instalaciones", Pagina::Equipos); }},
    {"resultados",
     [](TForm1& f, Recogida& r) {
       TResultadosT w(f.Estado(), f);
       AbreCalculando(w);
       r.Recorre("resultados", w);
       // Every choice of the monthly tables.
       w.PageControl4->setCurrentWidget(w.TabSheet2);
       for (QButtonGroup* g : {w.RGSeleccion, w.RGServicioMes, w.RGTipoResultado}) {
         for (int i = 0; i < static_cast<int>(g->buttons().size()); ++i) {
           platform::qt::SeleccionaGrupo(g, i);
           r.Recoge(w);
         }
       }
       // The hourly numeric table of two variables.
       PaginaHoraria& h = *w.TabSheet9;
       w.PageControl4->setCurrentWidget(&h);
       h.PageControl3->setCurrentWidget(h.TSNumerico);
       for (const char* variable : {"Demanda calef+refrig. DT(kWh)", "Temp.seca TSE(ºC)"}) {
         const auto l = h.LVVariables->findItems(QString::fromUtf8(variable), Qt::MatchExactly | Qt::MatchRecursive);
         ASSERT_FALSE(l.isEmpty()) << variable;
         h.LVVariables->setCurrentItem(l.front());
         h.LVVariablesClick();
       }
       h.Button2->click();
       QApplication::processEvents();
       EXPECT_GT(h.SGResultados->model()->rowCount(), 0);
       r.Recoge(w);
     }},
    {"cumplimiento",
     [](TForm1& f, Recogida& r) {
       THE1 w(f.Estado(), f);
       AbreCalculando(w);
       r.Recorre("cumplimiento", w);
     }},
    {"composiciones",
     [](TForm1& f, Recogida& r) {
       EstadoPrograma& estado = f.Estado();
       estado.ElementoSeleccionado = "MuroExt1";
       estado.GrupoElementoSeleccionado = "Muros_exterior-interior";
       TFMuros muros(estado);
       muros.show();
       QApplication::processEvents();
       r.Recorre("composiciones", muros);
       TFCrearMuro editor(estado, muros);
       editor.show();
       QApplication::processEvents();
       r.Recorre("composiciones.editor", editor);
     }},
};

class VentanasNumeros : public ::testing::TestWithParam<const char*> {};

TEST_P(VentanasNumeros, NingunaCifraConPunto) {
  VentanaPrueba v;
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / GetParam()).abierto);
  for (const Ventana& w : kVentanas) {
    Recogida r;
    w.recorre(*v.form, r);
    EXPECT_GT(r.Vistos(), 20u) << w.nombre;  // the walk saw the window's texts
    for (const std::string& t : r.ConPuntos()) ADD_FAILURE() << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VentanasNumeros, ::testing::Values("casa_D3.xml", "oficina_C2.xml"),
                         [](const auto& i) { return std::string(i.param).substr(0, std::string(i.param).find('.')); });

}  // namespace
