// Every window and each of its pages at 1366 x 768 (those a laptop's panel squashed at
// 700 too), with a house and an office, each also with its improved building (the
// building selector shows): no visible control cut by its parent or over a sibling, no
// caption or value wider than its control. TALVO_CAPTURAS=<folder> saves a picture of
// each page walked.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "Maquetacion.h"
#include "Uform1_apoyo.h"
#include "app/Uexpress.h"
#include "building/FilasOpacas.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "constructions/Ucrearmuro.h"
#include "constructions/Umuros.h"
#include "funbas/Elementos.h"
#include "model/Edificio.h"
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

std::unique_ptr<QWidget> EnPagina(TForm1& f, Pagina pagina, auto crea) {
  f.Estado().PaginaSiguiente = pagina;
  return crea();
}

const std::vector<Caso>& Ventanas() {
  static const std::vector<Caso> casos = {
      {"principal", nullptr},
      {"express", nullptr},
      {"edificio",
       [](TForm1& f) {
         return EnPagina(f, Pagina::Global, [&] { return std::make_unique<TDefEdificio>(f.Estado(), f); });
       }},
      {"muros",
       [](TForm1& f) {
         return EnPagina(f, Pagina::Muros, [&] { return std::make_unique<TDefEdificio>(f.Estado(), f); });
       }},
      {"equipos",
       [](TForm1& f) {
         return EnPagina(f, Pagina::Equipos, [&] { return std::make_unique<TTEquipos>(f.Estado(), f); });
       }},
      {"bdmuros",
       [](TForm1& f) -> std::unique_ptr<QWidget> {
         f.Estado().ElementoSeleccionado = "MuroExt1";
         f.Estado().GrupoElementoSeleccionado = "Muros_exterior-interior";
         return std::make_unique<TFMuros>(f.Estado());
       }},
      {"crearmuro",
       [](TForm1& f) -> std::unique_ptr<QWidget> {
         f.Estado().ElementoSeleccionado = "MuroExt1";
         f.Estado().GrupoElementoSeleccionado = "Muros_exterior-interior";
         auto* elector = new TFMuros(f.Estado());
         auto editor = std::make_unique<TFCrearMuro>(f.Estado(), *elector);
         elector->setParent(editor.get(), elector->windowFlags());  // it goes with the editor
         return editor;
       }},
      {"bdequipos",
       [](TForm1& f) -> std::unique_ptr<QWidget> { return std::make_unique<TbdEquipos>(f.Estado(), 1, 1); }},
      // Certified at its first showing, as the program opens it: the window is sized before
      // its results fill it.
      {"resultados",
       [](TForm1& f) -> std::unique_ptr<QWidget> { return std::make_unique<TResultadosT>(f.Estado(), f); }},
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
  bool mejorado;   // with the improved building
  int alto = 768;  // the screen's height
};

void PrintTo(const Parametro& p, std::ostream* os) {
  *os << p.edificio << " " << Ventanas()[p.ventana].ventana << (p.mejorado ? " mejorado" : "") << " " << p.alto;
}

std::string NombreCaso(const ::testing::TestParamInfo<Parametro>& i) {
  std::string e = i.param.edificio;
  return e.substr(0, e.find('_')) + "_" + Ventanas()[i.param.ventana].ventana + (i.param.mejorado ? "_mejorado" : "") +
         (i.param.alto == 768 ? "" : "_" + std::to_string(i.param.alto));
}

// The fixture open in the main window as a user has it: the program's pictures,
// and the improved building made when asked.
void AbreEdificio(VentanaPrueba& v, const char* edificio, bool mejorado) {
  std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", v.programa.carpeta() / "bmp");
  ASSERT_TRUE(lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / edificio).abierto);
  if (mejorado) v.form->DuplicarEdificio();
}

// A picture of `w` as it stands, when TALVO_CAPTURAS names a folder.
void Captura(QWidget& w, const std::string& caso, const std::string& pagina) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) return;
  std::string nombre = caso + (pagina.empty() ? "" : "_" + pagina);
  for (char& c : nombre)
    if (c == ' ' || c == '/' || c == '>') c = '_';
  w.grab().save(QString::fromStdString((std::filesystem::path(carpeta) / (nombre + ".png")).string()));
}

// The main window's tab row in a page window: its tabs open other windows, not
// pages.
std::vector<const QWidget*> FilaDeVentanas(const QWidget& w) {
  std::vector<const QWidget*> fila;
  for (const QTabWidget* t : w.findChildren<QTabWidget*>())
    if (t->count() > 0 && t->tabText(0) == QString::fromUtf8("Título")) fila.push_back(t);
  return fila;
}

// `caso` open and shown as the program shows it, on the main window `f`, on the screen
// `alto` px tall.
std::unique_ptr<QWidget> Muestra(TForm1& f, const Caso& caso, int alto = 768) {
  std::unique_ptr<QWidget> w = caso.abre(f);
  pruebas::EnPantalla(*w, alto);
  if (auto* d = qobject_cast<QDialog*>(w.get())) platform::qt::CabeEnPantalla(*d);
  w->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  if (alto != 768) {
    // The offscreen platform maximizes a window on its primary screen: on the laptop's
    // screen it is fitted to that one again, no larger than a window manager would make it.
    w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
    QApplication::processEvents();
    pruebas::EnPantalla(*w, alto);
    platform::qt::CabeEnPantalla(*w);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  return w;
}

class Maquetacion : public ::testing::TestWithParam<Parametro> {};

TEST_P(Maquetacion, NadaCortadoNiSolapado) {
  // Under a real display (TALVO_CAPTURAS) only its own screens are offered.
  if (!pruebas::PantallaDeAlto(GetParam().alto)) GTEST_SKIP() << "no screen " << GetParam().alto << " px tall";
  VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_NO_FATAL_FAILURE(AbreEdificio(v, GetParam().edificio, GetParam().mejorado));
  const Caso& caso = Ventanas()[GetParam().ventana];
  const std::string nombreCaso = NombreCaso({GetParam(), 0});
  std::vector<std::string> defectos, visitadas;
  auto comprueba = [&](QWidget& w) {
    pruebas::RecorrePaginas(
        w,
        [&](const std::string& pagina) {
          visitadas.push_back(pagina);
          Captura(w, nombreCaso, pagina);
          for (const std::string& d : pruebas::DefectosVisibles(w))
            defectos.push_back((pagina.empty() ? "" : "[" + pagina + "] ") + d);
          // A page is whole across: nothing of it only reached by scrolling sideways.
          for (const QScrollArea* a : w.findChildren<QScrollArea*>())
            if (a->isVisible() && a->horizontalScrollBar()->maximum() > 0)
              defectos.push_back((pagina.empty() ? "" : "[" + pagina + "] ") + a->objectName().toStdString() +
                                 " scrolls sideways " + std::to_string(a->horizontalScrollBar()->maximum()) +
                                 " px in " + std::to_string(w.width()));
        },
        FilaDeVentanas(w));
  };
  if (caso.abre) {
    std::unique_ptr<QWidget> w = Muestra(f, caso, GetParam().alto);
    // On the screen asked for, inside it.
    const QScreen* pantalla = pruebas::PantallaDeAlto(GetParam().alto);
    ASSERT_NE(pantalla, nullptr);
    EXPECT_TRUE(pantalla->availableGeometry().contains(w->frameGeometry()))
        << w->frameGeometry().height() << " px on " << GetParam().alto;
    comprueba(*w);
  } else if (std::string(caso.ventana) == "principal") {
    f.show();
    f.Label144Click();  // past the start panel
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    comprueba(f);
  } else {
    f.show();
    TExpress& express = PanelExpress(f);
    pruebas::EnPantalla(express, GetParam().alto);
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

// The windows that show the building selector, with the improved building too.
bool ConSelector(const Caso& c) {
  for (const char* v : {"principal", "edificio", "muros", "equipos"})
    if (std::string(c.ventana) == v) return true;
  return false;
}

// The windows a laptop's shorter screen squashed, and the screen heights each holds whole:
// the express wizard has no room to scroll below 700 px.
std::vector<int> AltosPortatil(const Caso& c) {
  if (std::string(c.ventana) == "express") return {700};
  for (const char* v : {"edificio", "muros", "bdequipos", "resultados", "cumplimiento"})
    if (std::string(c.ventana) == v) return {700, 660};
  return {};
}

std::vector<Parametro> Casos() {
  std::vector<Parametro> p;
  for (const char* e : {"casa_D3.xml", "oficina_C2.xml"})
    for (std::size_t i = 0; i < Ventanas().size(); ++i) {
      p.push_back({e, i, false});
      if (ConSelector(Ventanas()[i])) p.push_back({e, i, true});
      for (int alto : AltosPortatil(Ventanas()[i])) p.push_back({e, i, false, alto});
    }
  return p;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Maquetacion, ::testing::ValuesIn(Casos()), NombreCaso);

class MaquetacionElementos : public ::testing::TestWithParam<const char*> {};

// The walls, roofs and floors pages with every type of every family in use and the first
// element of each family given a composition from the database, its layers shown.
TEST_P(MaquetacionElementos, ConTodosLosTiposYUnaComposicionElegida) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_NO_FATAL_FAILURE(AbreEdificio(v, GetParam(), false));
  Edificio& e = *f.Estado().EdificioActivo();
  Construccion c = e.GetConstruccion();
  for (const auto& [n, fam] : {std::pair{&c.UltimoTipoMuroExt, FamiliaOpaca::MuroExt},
                               std::pair{&c.UltimoTipoMuroOtro, FamiliaOpaca::MuroOtro},
                               std::pair{&c.UltimoTipoCubiertaHz, FamiliaOpaca::CubiertaHz},
                               std::pair{&c.UltimoTipoCubiertaIncl, FamiliaOpaca::CubiertaIncl},
                               std::pair{&c.UltimoTipoCubiertaOtra, FamiliaOpaca::CubiertaOtra},
                               std::pair{&c.UltimoTipoSueloTerreno, FamiliaOpaca::SueloTerreno},
                               std::pair{&c.UltimoTipoSueloOtro, FamiliaOpaca::SueloOtro}})
    *n = TiposDeFamilia(fam) - 1;
  e.SetConstruccion(c);
  // The database window picks its second composition.
  platform::qt::setModalHook([](QDialog& d) {
    auto* elector = qobject_cast<TFMuros*>(&d);
    if (!elector) return 0;
    d.show();
    QApplication::processEvents();
    elector->SG_Compo->setCurrentCell(1, 0);
    elector->SG_CompoClick();
    elector->BitBtnBaseDatos->click();
    return 1;
  });
  f.Estado().PaginaSiguiente = Pagina::Muros;
  TDefEdificio w(f.Estado(), f);
  platform::qt::CabeEnPantalla(w);
  w.show();
  std::vector<std::string> defectos;
  for (const auto& [pagina, hoja] :
       {std::pair{PaginaOpaca::Muros, w.TSMuros}, std::pair{PaginaOpaca::Cubiertas, w.TSCubiertas},
        std::pair{PaginaOpaca::Suelos, w.TSSuelos}}) {
    w.PageControl4->setCurrentWidget(hoja);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    std::optional<FamiliaOpaca> anterior;
    for (const FilaOpaca& fila : FilasDePagina(pagina)) {
      if (fila.familia == anterior) continue;
      anterior = fila.familia;
      auto* boton = w.findChild<QPushButton*>(QString::fromUtf8(fila.boton.data(), fila.boton.size()));
      ASSERT_NE(boton, nullptr) << fila.slot;
      EXPECT_TRUE(boton->isVisible()) << fila.slot;
      boton->click();
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      EXPECT_FALSE(e.GetComposicion(TFunBas::IndiceElemento(fila.slot))->Nombre.empty()) << fila.slot;
      Captura(w, std::string(GetParam()).substr(0, std::string(GetParam()).find('_')) + "_elementos",
              std::string(fila.slot));
      for (const std::string& d : pruebas::DefectosVisibles(w))
        defectos.push_back("[" + std::string(fila.slot) + "] " + d);
    }
  }
  std::sort(defectos.begin(), defectos.end());
  defectos.erase(std::unique(defectos.begin(), defectos.end()), defectos.end());
  for (const std::string& d : defectos) ADD_FAILURE() << d;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, MaquetacionElementos, ::testing::Values("casa_D3.xml", "oficina_C2.xml"),
                         [](const auto& i) { return std::string(i.param).substr(0, std::string(i.param).find('_')); });

// The windows page with each item of the shading lists chosen: the long control texts
// ("Manual: Dia (Activo un 50% si Rad>300 W/m2) Noche(NO Activo)") show whole.
TEST(MaquetacionSombras, CadaOpcionDeLasListasDeSombrasCabe) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  ASSERT_NO_FATAL_FAILURE(AbreEdificio(v, "casa_D3.xml", false));
  f.Estado().PaginaSiguiente = Pagina::Muros;
  TDefEdificio w(f.Estado(), f);
  platform::qt::CabeEnPantalla(w);
  w.show();
  // Every tab row above the windows page shows the page that holds it.
  for (QWidget* hijo = w.TSHuecos; hijo && hijo != &w; hijo = hijo->parentWidget())
    if (auto* pestanas =
            qobject_cast<QTabWidget*>(hijo->parentWidget() ? hijo->parentWidget()->parentWidget() : nullptr);
        pestanas && pestanas->indexOf(hijo) >= 0)
      pestanas->setCurrentWidget(hijo);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  std::vector<std::string> defectos;
  // A movable element brings its control lists.
  w.CBSombraMoviles->setCurrentIndex(1);
  emit w.CBSombraMoviles->activated(1);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  for (QComboBox* lista : {w.CBSombrasFijas, w.CBTipoControlVerano, w.CBTipoControlInvierno, w.CBSombraMoviles}) {
    ASSERT_TRUE(lista->isVisible()) << lista->objectName().toStdString();
    for (int i = 0; i < lista->count(); ++i) {
      lista->setCurrentIndex(i);
      for (int k = 0; k < 2; ++k) QApplication::processEvents();
      Captura(w, "sombras", lista->objectName().toStdString() + "_" + std::to_string(i));
      for (const std::string& d : pruebas::DefectosVisibles(w)) defectos.push_back(d);
    }
  }
  std::sort(defectos.begin(), defectos.end());
  defectos.erase(std::unique(defectos.begin(), defectos.end()), defectos.end());
  for (const std::string& d : defectos) ADD_FAILURE() << d;
}

// Where each control of the toolbar of `w` stands on the screen: the buttons
// and the building selector by name, and everything inside the bar where the
// window has one.
std::map<std::string, QRect> LugaresBarra(const QWidget& w) {
  std::map<std::string, QRect> r;
  if (const auto* barra = w.findChild<const QWidget*>("ToolBarPrincipal"))
    for (const auto& [nombre, lugar] : pruebas::Posiciones(*barra)) r[nombre] = lugar;
  for (const char* n : {"SBAcerca", "SBNuevo", "SBAbrir", "SBGuardar", "SBBorrar", "SBDuplicar", "SBImpresor",
                        "SBABrirICE", "RGEdificio", "RGEdificioTitulo", "RGEdificio0", "RGEdificio1"})
    if (const auto* c = w.findChild<const QWidget*>(n); c && c->isVisible())
      r[n] = QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
  return r;
}

// The controls shown both times that stand elsewhere; one that shows or hides
// (Duplicar and Borrar take turns) has no place to keep.
std::vector<std::string> Movidos(const std::map<std::string, QRect>& antes, const std::map<std::string, QRect>& ahora) {
  std::vector<std::string> m;
  for (const auto& [nombre, lugar] : antes)
    if (auto it = ahora.find(nombre); it != ahora.end() && it->second != lugar)
      m.push_back(QString("%1 (%2,%3 %4x%5) -> (%6,%7 %8x%9)")
                      .arg(QString::fromStdString(nombre))
                      .arg(lugar.x())
                      .arg(lugar.y())
                      .arg(lugar.width())
                      .arg(lugar.height())
                      .arg(it->second.x())
                      .arg(it->second.y())
                      .arg(it->second.width())
                      .arg(it->second.height())
                      .toStdString());
  return m;
}

class BarraQuieta : public ::testing::TestWithParam<Parametro> {};

// After each command of the toolbar that leaves the window open, after
// switching the building and after showing each page, the toolbar's controls
// stand where they stood.
TEST_P(BarraQuieta, TrasCadaOrdenYCadaPagina) {
  VentanaPrueba v;
  TForm1& f = *v.form;
  f.SetGuardador([](TForm1&) { return true; });
  ASSERT_NO_FATAL_FAILURE(AbreEdificio(v, GetParam().edificio, true));
  const Caso& caso = Ventanas()[GetParam().ventana];
  std::unique_ptr<QWidget> propia;
  QWidget* w = &f;
  if (caso.abre) {
    propia = Muestra(f, caso);
    w = propia.get();
  } else {
    f.show();
    f.Label144Click();  // past the start panel
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  const std::map<std::string, QRect> antes = LugaresBarra(*w);
  ASSERT_TRUE(antes.count("SBGuardar") && antes.count("RGEdificio1")) << ::testing::PrintToString(Movidos(antes, {}));
  auto tras = [&](const std::string& orden) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    for (const std::string& m : Movidos(antes, LugaresBarra(*w))) ADD_FAILURE() << "tras " << orden << ": " << m;
  };
  auto pulsa = [&](const char* boton) {
    auto* b = w->findChild<QAbstractButton*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    if (b->isVisible()) b->click();
    tras(boton);
  };
  pulsa("SBAcerca");
  if (auto* ocultar = w->findChild<QAbstractButton*>("BBZonaClimatica")) {
    if (ocultar->isVisible()) ocultar->click();
    tras("Ocultar");
  }
  pulsa("SBGuardar");
  pulsa("SBImpresor");
  pulsa("RGEdificio0");
  pulsa("RGEdificio1");
  if (!caso.abre) {
    // The main window's own: the improved building taken away (once confirmed) and made again.
    v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    pulsa("SBBorrar");
    pulsa("SBDuplicar");
  }
  pruebas::RecorrePaginas(
      *w, [&](const std::string& pagina) { tras("[" + pagina + "]"); }, FilaDeVentanas(*w));
}

std::vector<Parametro> CasosBarra() {
  std::vector<Parametro> p;
  for (const char* e : {"casa_D3.xml", "oficina_C2.xml"})
    for (std::size_t i = 0; i < Ventanas().size(); ++i)
      for (const char* v : {"principal", "edificio", "muros", "equipos", "resultados", "cumplimiento"})
        if (std::string(Ventanas()[i].ventana) == v) p.push_back({e, i, true});
  return p;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, BarraQuieta, ::testing::ValuesIn(CasosBarra()), NombreCaso);

}  // namespace
