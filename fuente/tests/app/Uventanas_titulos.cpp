// The caption of every window names the project's current file: after "Abrir", a second
// "Abrir", "Nuevo" and a save under another name, from the main window and from the
// results window, which retitles itself while it stays open.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "results/Uresultadost.h"
#include "systems/Uequipos.h"

namespace {

using Titulos = std::map<std::string, std::string>;  // window -> caption

// The caption each window shows as it opens, the main window's as it stands.
Titulos AlAbrirse(TForm1& f) {
  Titulos t{{"Form1", f.Titulo()}};
  const platform::qt::ModalHook previo = platform::qt::setModalHook([&t](QDialog& d) {
    d.show();  // no events run: the windows show, their first calculations do not start
    t[d.objectName().toStdString()] = d.windowTitle().toStdString();
    d.hide();
    return 0;
  });
  EstadoPrograma& e = f.Estado();
  {
    e.PaginaSiguiente = Pagina::Global;
    TDefEdificio w(e, f);
    platform::qt::showModal(w);
  }
  {
    e.PaginaSiguiente = Pagina::Equipos;
    TTEquipos w(e, f);
    platform::qt::showModal(w);
  }
  {
    TResultadosT w(e, f);
    platform::qt::showModal(w);
  }
  {
    THE1 w(e, f);
    platform::qt::showModal(w);
  }
  platform::qt::setModalHook(previo);
  return t;
}

Titulos Todas(const std::string& titulo) {
  Titulos t;
  for (const char* v : {"Form1", "TDefEdificio", "TEquipos", "ResultadosT", "HE1"}) t[v] = titulo;
  return t;
}

TEST(VentanasTitulos, CadaVentanaNombraElProyectoAbierto) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  const std::filesystem::path dir = v.programa.carpeta() / "proyectos";
  for (const char* p : {"casa_D3", "bloque_B4"})
    std::filesystem::copy_file(pruebas::fixtures() / "edificios" / (std::string(p) + ".xml"),
                               dir / (std::string(p) + ".xml"));
  const auto abre = [&](const char* nombre) {
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(dir / nombre);
    f.SBAbrirClick();
  };
  const auto guarda = [&](const char* nombre, auto&& guardar) {
    v.rec.fileAnswers.push_back(dir / nombre);
    guardar();
    EXPECT_TRUE(std::filesystem::exists(dir / nombre)) << nombre;
  };

  EXPECT_EQ(AlAbrirse(f), Todas("Nuevo.xml"));
  abre("casa_D3.xml");
  EXPECT_EQ(AlAbrirse(f), Todas((dir / "casa_D3.xml").string()));
  abre("bloque_B4.xml");  // the second project: no window keeps the first one's name
  EXPECT_EQ(AlAbrirse(f), Todas((dir / "bloque_B4.xml").string()));
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBNuevoClick();
  EXPECT_EQ(AlAbrirse(f), Todas("Nuevo.xml"));
  EXPECT_TRUE(f.Estado().FicheroProyecto.empty());  // nothing names, prints or saves it as bloque_B4

  // "Guardar como…" of the main window: another name.
  const auto guardarComo = [](QWidget& w) {
    w.findChild<QToolButton*>("SBGuardar")->menu()->actions().front()->trigger();
  };
  abre("casa_D3.xml");
  guarda("otra.xml", [&] { guardarComo(f); });
  EXPECT_EQ(AlAbrirse(f), Todas((dir / "otra.xml").string()));

  // "Guardar como…" of the results window: the open window and the main window follow at once.
  {
    TResultadosT r(f.Estado(), f);
    r.show();
    guarda("tercera.xml", [&] { guardarComo(r); });
    EXPECT_EQ(r.windowTitle().toStdString(), (dir / "tercera.xml").string());
    EXPECT_EQ(f.Titulo(), (dir / "tercera.xml").string());
  }
  EXPECT_EQ(AlAbrirse(f), Todas((dir / "tercera.xml").string()));
}

}  // namespace
