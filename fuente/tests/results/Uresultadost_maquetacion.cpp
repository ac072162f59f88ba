// The results window at 1366 x 768 as a user goes through it, with a house and an office,
// the base building alone and with an improved one: every page and every choice of its
// options shows nothing cut or overlapped, and what stands on the screen keeps its place
// and size after each command.
#include <gtest/gtest.h>

#include <QMenu>

#include "../app/PaginasEnPantalla.h"
#include "platform/qt/Apariencia.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_mejoras.h"

namespace {

using pruebas::Movidos;
using pruebas::Posiciones;
using pruebas::Procesa;

struct Ventana : pruebas::PaginasEnPantalla<TResultadosT> {
  using PaginasEnPantalla::PaginasEnPantalla;
  void Muestra(QWidget* pagina) {
    w->PageControl4->setCurrentWidget(pagina);
    Procesa();
  }
};

class MaquetacionResultados : public ::testing::TestWithParam<pruebas::CasoPantalla> {};

TEST_P(MaquetacionResultados, CadaPaginaYCadaOpcion) {
  Ventana u(GetParam().fixture, GetParam().mejorado);
  ASSERT_TRUE(u.w->Certificado());
  TResultadosT& w = *u.w;
  u.RecorreEdificios([&](const std::string& edificio) {
    w.PageControl1->setCurrentIndex(TVentanaPaginas::kTabResultados);
    u.Muestra(w.TabSheet4);
    pruebas::RecorreOpciones({w.RGTipoSalida, w.RBTipoAnalisis, w.RadioGroup7},
                             [&](const std::string& o) { u.Comprueba(edificio + " Detalle: " + o); });
    u.Muestra(w.TabSheet2);
    pruebas::RecorreOpciones({w.RGSeleccion, w.RGServicioMes, w.RGTipoResultado},
                             [&](const std::string& o) { u.Comprueba(edificio + " Mensuales: " + o); });
  });
  for (const std::string& d : u.defectos) ADD_FAILURE() << d;
}

INSTANTIATE_TEST_SUITE_P(Resultados, MaquetacionResultados, ::testing::ValuesIn(pruebas::CasosPantalla()),
                         pruebas::NombreCaso);

// The toolbar, the building switch and the page's two buttons stay where they stood after
// the visits page, a refused certificate file, a new certification and each toolbar
// command that leaves the window open; so does the rest of the page.
TEST(MaquetacionResultados, NadaSeMueveTrasUnaOrden) {
  for (const char* fixture : {"casa_D3.xml", "oficina_C2.xml"}) {
    SCOPED_TRACE(fixture);
    Ventana u(fixture, true);
    TResultadosT& w = *u.w;
    u.ConImagenAcercaDe();
    ASSERT_TRUE(w.RGEdificio->isVisible());
    const auto antes = Posiciones(w);
    const auto igual = [&](const char* orden) {
      Procesa();
      EXPECT_EQ(Movidos(antes, Posiciones(w)), std::vector<std::string>{}) << orden;
    };
    u.Muestra(w.TabSheet1);
    EXPECT_EQ(w.BitBtn6->text().toStdString(), kGeneraFicheroNombrado);
    u.Muestra(w.TabSheet3);
    igual("Visitas");
    u.v.rec.clear();
    w.BitBtn6->click();  // the certifier's data are missing
    ASSERT_EQ(u.v.rec.messages.size(), 1u);
    EXPECT_NE(u.v.rec.messages[0].text.find("No se genera el fichero"), std::string::npos);
    igual("fichero rechazado");
    w.BitBtn15->click();
    igual("Volver a certificar");
    w.findChild<QToolButton*>("SBAcerca")->click();
    ASSERT_TRUE(w.PanelDIZOva->isVisible());
    igual("Acerca de");
    w.findChild<QPushButton*>("BBZonaClimatica")->click();
    igual("Ocultar");
    u.v.rec.clear();
    // The print button reads as one that works: a printer, enabled, not the style's list icon.
    auto* imprimir = w.findChild<QToolButton*>("SBImpresor");
    EXPECT_TRUE(imprimir->isEnabled());
    EXPECT_EQ(imprimir->icon().cacheKey(), platform::qt::IconoImprimir().cacheKey());
    imprimir->click();
    EXPECT_EQ(u.v.rec.messages.size(), 1u);  // nothing printed: data are missing
    igual("Imprimir");
    // "Guardar como…" with its dialog cancelled ("Guardar" would write to the opened fixture).
    w.findChild<QToolButton*>("SBGuardar")->menu()->actions().front()->trigger();
    igual("Guardar");
    ASSERT_TRUE(w.isVisible());
  }
}

// The choices of the monthly tables stay where they stand whichever kind of results
// shows, though the kinds without services hide the services' choices; so do those of the
// breakdown, though its totals hide the choice of emissions or demand.
TEST(MaquetacionResultados, LasOpcionesNoSeMuevenAlCambiarDeTipo) {
  Ventana u("oficina_C2.xml", false);
  TResultadosT& w = *u.w;
  const struct {
    QWidget* pagina;
    QButtonGroup* tipo;
    QWidget* oculto;  // hidden by one of the kinds
  } casos[] = {{w.TabSheet2, w.RGSeleccion, w.GrupoServicioMes}, {w.TabSheet4, w.RadioGroup7, w.GrupoTipoSalida}};
  // The choices that show, where they stand on the screen.
  const auto opciones = [](const QWidget* pagina) {
    std::vector<std::pair<std::string, QRect>> r;
    for (const QRadioButton* b : pagina->findChildren<QRadioButton*>())
      if (b->isVisible()) r.emplace_back(b->objectName().toStdString(), QRect(b->mapToGlobal(QPoint()), b->size()));
    return r;
  };
  for (const auto& c : casos) {
    u.Muestra(c.pagina);
    const auto antes = opciones(c.pagina);
    bool oculto = false;
    for (QAbstractButton* b : c.tipo->buttons()) {
      b->click();
      Procesa();
      oculto = oculto || !c.oculto->isVisible();
      // The choices of both kinds stay where they stood; the hidden ones are gone.
      std::vector<std::string> movidos;
      for (const std::string& m : Movidos(antes, opciones(c.pagina)))
        if (m.find("ya no se ve") == std::string::npos) movidos.push_back(m);
      EXPECT_EQ(movidos, std::vector<std::string>{}) << b->text().toStdString();
    }
    EXPECT_TRUE(oculto) << c.oculto->objectName().toStdString();
    c.tipo->buttons().front()->click();
  }
}

// The base building's figure, with its unit, in the tab row of the measures once they ran.
TEST(MaquetacionResultados, LaCifraBaseDeLasMejorasSeLeeEntera) {
  Ventana u("casa_D3.xml", false);
  TResultadosT& w = *u.w;
  u.v.form->GuardaDatos();
  u.Muestra(w.Mejoras().TabSheet5);
  w.Mejoras().CBLL.at(9)->click();
  w.BBAnalisisPuntualClick();
  Procesa();
  pruebas::RecorreOpciones({w.Mejoras().TipoDatos[0]}, [&](const std::string& o) { u.Comprueba("Demanda: " + o); });
  w.Mejoras().TipoDatos[0]->button(6)->click();  // emissions
  Procesa();
  EXPECT_TRUE(w.Mejoras().Label376->text().endsWith(" kgCO2/m2 año")) << w.Mejoras().Label376->text().toStdString();
  for (const std::string& d : u.defectos) ADD_FAILURE() << d;
}

}  // namespace
