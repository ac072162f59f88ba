// Every window and each of its pages at 1366 x 768, with a house and an office:
// no visible control cut by its parent or over a sibling, no caption or value
// wider than its control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "Maquetacion.h"
#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "platform/qt/Pantalla.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "systems/Dbequipos.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

struct Caso {
  const char* ventana;
  std::function<std::unique_ptr<QWidget>(TForm1&)> abre;
};

std::unique_ptr<QWidget> Pagina(TForm1& f, const char* pagina, auto crea) {
  f.Estado().PaginaSiguiente = pagina;
  return crea();
}

const std::vector<Caso>& Ventanas() {
  static const std::vector<Caso> casos = {
      {"principal", nullptr},
      {"express", nullptr},
      {"edificio",
       [](TForm1& f) { return Pagina(f, "Global", [&] { return std::make_unique<TDefEdificio>(f.Estado(), f); }); }},
      {"muros",
       [](TForm1& f) { return Pagina(f, "Muros", [&] { return std::make_unique<TDefEdificio>(f.Estado(), f); }); }},
      {"equipos",
       [](TForm1& f) { return Pagina(f, "Equipos", [&] { return std::make_unique<TTEquipos>(f.Estado(), f); }); }},
      {"bdmuros",
       [](TForm1& f) -> std::unique_ptr<QWidget> {
         f.Estado().ElementoSeleccionado = "MuroExt1";
         f.Estado().GrupoElementoSeleccionado = "Muros_exterior-interior";
         return std::make_unique<TFMuros>(f.Estado());
       }},
      {"bdequipos",
       [](TForm1& f) -> std::unique_ptr<QWidget> { return std::make_unique<TbdEquipos>(f.Estado(), 1, 1); }},
      {"resultados",
       [](TForm1& f) -> std::unique_ptr<QWidget> {
         auto w = std::make_unique<TResultadosT>(f.Estado(), f);
         w->FormCreate();
         return w;
       }},
      {"cumplimiento",
       [](TForm1& f) -> std::unique_ptr<QWidget> {
         auto w = std::make_unique<THE1>(f.Estado(), f);
         w->FormCreate();
         return w;
       }},
  };
  return casos;
}

struct Parametro {
  const char* edificio;
  std::size_t ventana;
};

std::string NombreCaso(const ::testing::TestParamInfo<Parametro>& i) {
  std::string e = i.param.edificio;
  return e.substr(0, e.find('_')) + "_" + Ventanas()[i.param.ventana].ventana;
}

class Maquetacion : public ::testing::TestWithParam<Parametro> {};

TEST_P(Maquetacion, NadaCortadoNiSolapado) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_TRUE(lector::AbreProyecto(f.Estado(), pruebas::fixtures() / "edificios" / GetParam().edificio).abierto);
  const Caso& caso = Ventanas()[GetParam().ventana];
  std::vector<std::string> defectos, visitadas;
  auto comprueba = [&](QWidget& w) {
    std::vector<const QWidget*> navegacion;
    // The row of the program's pages opens other windows: it is not walked here.
    for (const QTabWidget* t : w.findChildren<QTabWidget*>())
      if (t->count() > 0 && t->tabText(0) == "Titulo") navegacion.push_back(t);
    pruebas::RecorrePaginas(
        w,
        [&](const std::string& pagina) {
          visitadas.push_back(pagina);
          for (const std::string& d : pruebas::DefectosVisibles(w))
            defectos.push_back((pagina.empty() ? "" : "[" + pagina + "] ") + d);
        },
        navegacion);
  };
  if (caso.abre) {
    std::unique_ptr<QWidget> w = caso.abre(f);
    if (auto* d = qobject_cast<QDialog*>(w.get())) platform::qt::CabeEnPantalla(*d);
    w->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    comprueba(*w);
  } else if (std::string(caso.ventana) == "principal") {
    f.show();
    f.Label144Click();  // past the start panel
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    comprueba(f);
  } else {
    f.show();
    TExpress& express = PanelExpress(f);
    express.SpeedButton16Click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    comprueba(express);
    express.hide();
  }
  // Each fault once, though several pages show it.
  std::sort(defectos.begin(), defectos.end());
  defectos.erase(std::unique(defectos.begin(), defectos.end()), defectos.end());
  for (const std::string& d : defectos) ADD_FAILURE() << d;
  if (std::getenv("TALVO_PAGINAS")) std::cout << ::testing::PrintToString(visitadas) << '\n';
}

std::vector<Parametro> Casos() {
  std::vector<Parametro> p;
  for (const char* e : {"casa_D3.xml", "oficina_C2.xml"})
    for (std::size_t i = 0; i < Ventanas().size(); ++i) p.push_back({e, i});
  return p;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Maquetacion, ::testing::ValuesIn(Casos()), NombreCaso);

}  // namespace
