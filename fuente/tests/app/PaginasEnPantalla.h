#pragma once
// A page window (results or compliance) opened on a fixture as the main window opens it,
// on the 1366 x 768 screen, with the base building alone or beside an improved one, and
// the faults its pages show as a user goes through them.

#include <gtest/gtest.h>

#include <QtWidgets>
#include <functional>
#include <set>
#include <string>

#include "Maquetacion.h"
#include "Uform1_apoyo.h"
#include "app/Uventanapaginas.h"
#include "platform/qt/Pantalla.h"
#include "project/LectorProyecto.h"

namespace pruebas {

inline void Procesa() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The cases of a layout test: a house and an office, each alone and with an improved building.
struct CasoPantalla {
  const char* fixture;
  bool mejorado;
};
inline std::vector<CasoPantalla> CasosPantalla() {
  return {{"casa_D3.xml", false}, {"casa_D3.xml", true}, {"oficina_C2.xml", false}, {"oficina_C2.xml", true}};
}
inline std::string NombreCaso(const ::testing::TestParamInfo<CasoPantalla>& i) {
  const std::string f = i.param.fixture;
  return f.substr(0, f.find('_')) + (i.param.mejorado ? "_mejorado" : "_base");
}

template <class Ventana>
struct PaginasEnPantalla {
  PaginasEnPantalla(const std::string& fixture, bool mejorado) {
    EXPECT_TRUE(lector::AbreProyecto(estado(), fixtures() / "edificios" / fixture).abierto) << fixture;
    if (mejorado) v.form->DuplicarEdificio();
    w = std::make_unique<Ventana>(estado(), *v.form);
    w->FormCreate();
    platform::qt::CabeEnPantalla(*w);
    w->show();
    Procesa();
  }
  EstadoPrograma& estado() { return v.form->Estado(); }
  // The faults on the screen, each once, with where they were seen.
  void Comprueba(const std::string& donde) {
    for (const std::string& d : DefectosVisibles(*w)) defectos.insert("[" + donde + "] " + d);
  }
  // Every page of the window, nested ones included, for each building the switch offers
  // (the improved one first), then `ademas` with the building's name.
  void RecorreEdificios(const std::function<void(const std::string& edificio)>& ademas) {
    std::vector<int> edificios{0};
    if (w->RGEdificio->isVisible()) edificios = {1, 0};
    for (int e : edificios) {
      if (w->RGEdificio->isVisible()) {
        w->RGEdificioItems->button(e)->click();
        Procesa();
      }
      const std::string edificio = e == 1 ? "mejorado" : "base";
      // The row of the program's pages opens other windows: only the window's own pages.
      RecorrePaginas(*w, [&](const std::string& p) { Comprueba(edificio + " " + p); }, {w->PageControl1});
      ASSERT_TRUE(w->isVisible());
      ademas(edificio);
    }
  }
  // The picture the About command shows, which the test program folder lacks.
  void ConImagenAcercaDe() {
    std::filesystem::create_directories(v.programa.carpeta() / "bmp");
    std::filesystem::copy_file(programa() / "bmp" / "caratulaglobal.bmp",
                               v.programa.carpeta() / "bmp" / "caratulaglobal.bmp");
  }
  VentanaPrueba v;
  std::unique_ptr<Ventana> w;
  std::set<std::string> defectos;
};

}  // namespace pruebas
