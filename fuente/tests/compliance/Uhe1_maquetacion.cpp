// The compliance window at 1366 x 768, maximised as it opens, with a house and an office,
// the base building alone and with an improved one: every page, nested ones included, and
// every choice of the HE2 charts shows nothing cut or overlapped; the toolbar keeps its
// place after each command that leaves the window open.
#include <gtest/gtest.h>

#include "../app/PaginasEnPantalla.h"
#include "compliance/Uhe1.h"

namespace {

using pruebas::Procesa;
using Ventana = pruebas::PaginasEnPantalla<THE1>;

class MaquetacionCumplimiento : public ::testing::TestWithParam<pruebas::CasoPantalla> {};

TEST_P(MaquetacionCumplimiento, CadaPaginaYCadaOpcion) {
  Ventana u(GetParam().fixture, GetParam().mejorado);
  THE1& w = *u.w;
  ASSERT_NE(w.Resultados(), nullptr);
  u.RecorreEdificios([&](const std::string& edificio) {
    w.PageControl4->setCurrentWidget(w.TabSheet1);
    // Its two pages of charts.
    for (int pagina : {0, 1}) {
      w.PageControl3->setCurrentIndex(pagina);
      Procesa();
      for (bool valores : {true, false}) {
        if (w.CBValores->isChecked() != valores) w.CBValores->click();
        pruebas::RecorreOpciones({w.RGTipoResultado, w.RGTipoEficiencia}, [&](const std::string& o) {
          u.Comprueba(edificio + " HE2: " + o + (valores ? ", con valores" : ""));
        });
      }
    }
  });
  for (const std::string& d : u.defectos) ADD_FAILURE() << d;
}

INSTANTIATE_TEST_SUITE_P(Cumplimiento, MaquetacionCumplimiento, ::testing::ValuesIn(pruebas::CasosPantalla()),
                         pruebas::NombreCaso);

// The toolbar, the building switch and the tab row keep their places after the About
// panel, a refused print and a switch of building.
TEST(MaquetacionCumplimiento, LaBarraNoSeMueve) {
  Ventana u("casa_D3.xml", true);
  THE1& w = *u.w;
  u.ConImagenAcercaDe();
  const auto barra = [&] {
    std::vector<std::pair<std::string, QRect>> r;
    for (const auto& p : pruebas::Posiciones(w))
      if (p.first.starts_with("SB") || p.first == "LabelVigencia" || p.first == "RGEdificio") r.push_back(p);
    r.emplace_back("PageControl1", QRect(w.PageControl1->mapToGlobal(QPoint()), w.PageControl1->size()));
    return r;
  };
  const auto antes = barra();
  ASSERT_EQ(antes.size(), 9u);  // six buttons, the caption, the switch and the tab row
  const auto igual = [&](const char* orden) {
    Procesa();
    EXPECT_EQ(pruebas::Movidos(antes, barra()), std::vector<std::string>{}) << orden;
  };
  w.findChild<QToolButton*>("SBAcerca")->click();
  ASSERT_TRUE(w.PanelDIZOva->isVisible());
  igual("Acerca de");
  w.findChild<QPushButton*>("BBZonaClimatica")->click();
  igual("Ocultar");
  w.findChild<QToolButton*>("SBImpresor")->click();
  igual("Imprimir");
  w.RGEdificioItems->button(0)->click();
  igual("edificio base");
  ASSERT_TRUE(w.isVisible());
}

}  // namespace
