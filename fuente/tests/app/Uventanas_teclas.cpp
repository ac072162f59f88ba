// Keys at the desk in every page window, opened by the page router as a user opens it:
// Escape never closes a window (it puts back the entry being typed), and the close
// button's save question, answered "Cancelar", leaves the window as it was.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <functional>

#include "Uform1_apoyo.h"
#include "project/LectorProyecto.h"

namespace {

void Tecla(QWidget* w, int tecla, const QString& texto = {}) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(w, &suelta);
}

void Procesa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The first entry a user can type into on the page the window shows.
QLineEdit* EntradaVisible(QDialog& d) {
  for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
    if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->text().isEmpty()) continue;
    bool propia = true;  // not the edit inside a list or a spin box
    for (QWidget* p = e->parentWidget(); p && p != &d; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) propia = false;
    if (propia) return e;
  }
  return nullptr;
}

struct CasoPagina {
  Pagina pagina;
  bool conEntrada;  // the page the window opens on has an entry to type into
};

class VentanasTeclas : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(VentanasTeclas, EscapeNoCierraYCancelarDejaLaVentanaComoEstaba) {
  const CasoPagina c = GetParam();
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_TRUE(lector::AbreProyecto(f.Estado(), pruebas::fixtures() / "edificios" / "casa_D3.xml").abierto);
  f.show();
  f.Image5Click();
  int abiertas = 0;
  const auto previo = platform::qt::setModalHook([&](QDialog& d) {
    ++abiertas;
    d.show();
    QApplication::setActiveWindow(&d);
    Procesa();
    auto* pestanas = d.findChild<QTabWidget*>("PageControl1");
    const int pestana = pestanas ? pestanas->currentIndex() : -1;
    QLineEdit* e = EntradaVisible(d);
    EXPECT_EQ(e != nullptr, c.conEntrada);
    if (e) {
      e->setFocus();
      Procesa();
      const QString antes = e->text();
      e->selectAll();
      for (QChar ch : QString("12a")) Tecla(e, 0, QString(ch));
      EXPECT_EQ(e->text(), "12a");
      Tecla(e, Qt::Key_Escape);
      EXPECT_EQ(e->text(), antes) << "Escape puts back the entry being typed";
    }
    // A second Escape, with nothing typed, does nothing at all.
    Tecla(e ? static_cast<QWidget*>(e) : &d, Qt::Key_Escape);
    Procesa();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(f.Estado().SalirPrograma);
    EXPECT_TRUE(v.rec.questions.empty());

    // The close button: "Cancelar" keeps the window on the same page.
    v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(v.rec.questions.size(), 1u);
    if (pestanas) EXPECT_EQ(pestanas->currentIndex(), pestana);
    // "No": the window goes and the program ends, with no second question.
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    d.close();
    EXPECT_FALSE(d.isVisible());
    return 0;
  });
  f.AbreFormularioPagina(c.pagina);
  platform::qt::setModalHook(previo);
  Procesa();
  EXPECT_EQ(abiertas, 1);
  EXPECT_EQ(v.rec.questions.size(), 2u);
  EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Paginas, VentanasTeclas,
                         ::testing::Values(CasoPagina{Pagina::Global, true}, CasoPagina{Pagina::Equipos, true},
                                           CasoPagina{Pagina::Resultados, false}, CasoPagina{Pagina::HE1, false}),
                         [](const ::testing::TestParamInfo<CasoPagina>& i) {
                           return std::string(NombrePagina(i.param.pagina));
                         });

}  // namespace
