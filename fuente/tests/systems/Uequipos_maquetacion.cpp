// The systems window at 1366 x 768 with one new service of each kind, for a dwelling and
// for an office, individual and for the whole building, through every generator its panel
// offers: no visible control cut by its parent or over a sibling, no caption or value
// wider than its control.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <set>
#include <string>

#include "Maquetacion.h"
#include "Uequipos_paneles_apoyo.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/Uequipos_ventilacion.h"

namespace pruebas {
namespace {

struct CasoPanel {
  const char* tipo;
  const char* tipologia;
  int uso;  // below 3 a dwelling
};

void PrintTo(const CasoPanel& c, std::ostream* os) { *os << c.tipo << " " << c.tipologia << " uso " << c.uso; }

class MaquetacionPaneles : public ::testing::TestWithParam<CasoPanel> {};

TEST_P(MaquetacionPaneles, CadaGeneradorCabe) {
  const CasoPanel& c = GetParam();
  const auto generadores = sistemas::OpcionesGenerador(c.tipologia, c.tipo);
  ASSERT_FALSE(generadores.empty());
  VentanaPrueba v;
  ConServicio u(v, c.tipo, std::string(generadores[0]).c_str(), "Completo", c.tipologia, c.uso);
  u.w->showMaximized();
  QApplication::processEvents();
  const std::string combo = "CBRaiz" + std::string(sistemas::SufijoPanel(c.tipo));
  std::set<std::string> defectos;
  for (std::string_view g : generadores) {
    ASSERT_NO_FATAL_FAILURE(u.Elige(combo.c_str(), std::string(g).c_str()));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ASSERT_TRUE(u.Combo(combo.c_str())->isVisible()) << g;
    for (const std::string& d : DefectosVisibles(*u.w)) defectos.insert("[" + std::string(g) + "] " + d);
  }
  for (const std::string& d : defectos) ADD_FAILURE() << d;
}

// The window as it opens, on the tree's choices for a new service (its kinds and typologies).
TEST(MaquetacionEquipos, AlAbrirseCabeEntera) {
  // A block of dwellings and an office, which choose the typology, in both modes: "Completo"
  // adds the mode's own controls to the narrow column. The whole screen and what a desktop
  // with a panel leaves of 768 px: a shorter window scrolls the column, never squashes it.
  for (const char* modo : {"Simplificado", "Completo"})
    for (int uso : {1, 3})
      for (int alto : {768, 660}) {
        VentanaPrueba v;
        DatosGenerales d = v.form->Estado().EdificioActivo()->GetDatosGenerales();
        d.Tipologia_edificio = uso;
        d.Modo_Vision = modo;
        v.form->Estado().EdificioActivo()->SetDatosGenerales(d);
        VentanaEquipos u(v);
        u.w->resize(1366, alto);
        u.w->show();
        QApplication::processEvents();
        ASSERT_TRUE(u.w->RGTipologiaInstalacion->isVisible());
        for (QAbstractButton* b : u.w->RGTipoServicioItems->buttons())
          EXPECT_GE(b->height(), b->minimumSizeHint().height()) << modo << " uso " << uso << " " << alto;
        for (const std::string& f : DefectosVisibles(*u.w))
          ADD_FAILURE() << modo << " uso " << uso << " " << alto << ": " << f;
      }
}

// The ventilation panel with each kind and each recovery choice, for a house, a block (its
// "Mecánica" counts the units) and an office, in both views, on the whole screen and on a
// laptop's 700 px: it fits its area (no sideways scroll that cuts its help button).
TEST(MaquetacionEquipos, PanelDeVentilacionCabe) {
  for (int uso : {0, 1, 3})
    for (const char* modo : {"Simplificado", "Completo"})
      for (int alto : {768, 700}) {
        const std::string caso = "uso " + std::to_string(uso) + " " + modo + " " + std::to_string(alto);
        VentanaPrueba v;
        DatosGenerales d = v.form->Estado().EdificioActivo()->GetDatosGenerales();
        d.Tipologia_edificio = uso;
        d.Modo_Vision = modo;
        v.form->Estado().EdificioActivo()->SetDatosGenerales(d);
        VentanaEquipos u(v);
        u.w->resize(1366, alto);
        u.w->show();
        QApplication::processEvents();
        GrupoVentilacion& g = *u.w->Ventilacion;
        g.BBVentilacion->click();
        QApplication::processEvents();
        ASSERT_FALSE(g.isHidden());
        std::set<std::string> defectos;
        int vuelta = 0;
        RecorreOpciones({g.RGTipoVentilacion2Items, g.RGRecuperadorItems}, [&](const std::string& opciones) {
          for (int i = 0; i < 3; ++i) QApplication::processEvents();
          for (const std::string& f : DefectosVisibles(*u.w)) defectos.insert("[" + opciones + "] " + f);
          for (QScrollArea* s : u.w->findChildren<QScrollArea*>())
            if (s->isVisible() && s->isAncestorOf(&g) && s->horizontalScrollBar()->maximum() > 0)
              defectos.insert("[" + opciones + "] " + s->objectName().toStdString() + " scrolls sideways");
          if (std::getenv("TALVO_CAPTURAS"))
            u.w->grab().save(QString::fromStdString(std::string(std::getenv("TALVO_CAPTURAS")) + "/ventilacion_" +
                                                    std::to_string(uso) + "_" + modo + "_" + std::to_string(alto) +
                                                    "_" + std::to_string(vuelta++) + ".png"));
        });
        for (const std::string& f : defectos) ADD_FAILURE() << caso << " " << f;
      }
}

std::vector<CasoPanel> Casos() {
  std::vector<CasoPanel> r;
  for (int uso : {0, 3})
    for (const char* tipologia : {kIndividual, kCentralizada})
      for (const char* tipo : {kACS, kMixto, kCale, kRefri, kCaleRefri, kTodo}) r.push_back({tipo, tipologia, uso});
  return r;
}

std::string NombreCaso(const ::testing::TestParamInfo<CasoPanel>& i) {
  std::string n = std::string(i.param.uso < 3 ? "Vivienda_" : "Terciario_") +
                  (i.param.tipologia == std::string(kIndividual) ? "Individual_" : "Centralizada_") + i.param.tipo;
  for (char& ch : n)
    if (ch == '+') ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Servicios, MaquetacionPaneles, ::testing::ValuesIn(Casos()), NombreCaso);

}  // namespace
}  // namespace pruebas
