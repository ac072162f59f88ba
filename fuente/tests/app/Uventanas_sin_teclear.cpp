// A click is no change: every visible entry, list, check box and radio button of the building,
// systems, results and compliance windows clicked into and left by Tab or by Return, nothing
// typed (a list choosing the item it shows, a radio checked clicked again), in both views of
// the systems window, leaves the project as it was opened: the same file, the same figures,
// and "Nuevo" asks nothing. A figure typed and left is stored and what follows it follows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QtWidgets>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Diferencias.h"
#include "ProgramaCalculo.h"
#include "SesionVentanas.h"
#include "compliance/Uhe1.h"
#include "engine/Derivados.h"
#include "platform/qt/QtDialog.h"
#include "results/Uresultadost.h"
#include "systems/PanelesServicio.h"
#include "systems/ValoresDefecto.h"

namespace fs = std::filesystem;
using namespace pruebas::sesion;

namespace {

enum class Salida { Tab, Retorno };

bool Barrible(const QWidget* c) {
  if (!c->isVisible() || !c->isEnabled()) return false;
  // An editable list's entry is the list's.
  if (qobject_cast<const QLineEdit*>(c)) return !qobject_cast<const QComboBox*>(c->parentWidget());
  return qobject_cast<const QComboBox*>(c) || qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c);
}

// One notch of the wheel over `w`, the pointer at its middle.
void Rueda(QWidget* w) {
  const QPointF centro(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent notch(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &notch);
  Procesa();
}

// Clicks into `c` as the user does, nothing typed: an entry or a check box takes the focus,
// a list opens and chooses the item it shows, a radio checked is clicked again; then leaves it
// by Tab, or presses Return and leaves it for the next control's click.
void EntraYSale(QWidget* c, Salida salida) {
  if (auto* lista = qobject_cast<QComboBox*>(c)) {
    // The wheel passing over a list without the focus first: no choice.
    if (!lista->hasFocus()) Rueda(lista);
    QTest::mouseClick(lista, Qt::LeftButton);
    Procesa();
    // A list that shows no item is closed: Return would choose its first.
    if (lista->view()->isVisible())
      QTest::keyClick(lista->view(), lista->currentIndex() < 0 ? Qt::Key_Escape : Qt::Key_Return);
  } else if (auto* radio = qobject_cast<QRadioButton*>(c); radio && radio->isChecked()) {
    QTest::mouseClick(radio, Qt::LeftButton);
  } else {
    c->setFocus(Qt::MouseFocusReason);
  }
  Procesa();
  QWidget* foco = QApplication::focusWidget();
  if (!foco) return;
  QTest::keyClick(foco, salida == Salida::Tab ? Qt::Key_Tab : Qt::Key_Return);
  Procesa();
}

// Every control `w` shows now, each clicked into and left; the first one after which the
// project differs from `esperado` is named in `fallos`.
void BarreVisibles(QWidget& w, Salida salida, Sesion& s, const std::string& esperado, const std::string& donde,
                   std::vector<std::string>& fallos) {
  std::vector<QPointer<QWidget>> controles;
  for (QWidget* c : w.findChildren<QWidget*>())
    if (Barrible(c)) controles.emplace_back(c);
  for (const QPointer<QWidget>& c : controles) {
    if (!c || !Barrible(c)) continue;
    const std::string nombre = c->objectName().toStdString();
    EntraYSale(c, salida);
    const std::string ahora = Registro(s.estado(), *s.estado().EdificioActivo());
    if (ahora != esperado) {
      fallos.push_back(donde + ": " + nombre + ": " + pruebas::firstDifference(esperado, ahora));
      return;  // what follows would repeat it
    }
  }
}

// Each page of `w` (below the row of the program's pages), every control it shows swept.
void BarrePaginas(QWidget& w, QTabWidget* fila, Salida salida, Sesion& s, const std::string& esperado,
                  const std::string& donde, std::vector<std::string>& fallos) {
  QApplication::setActiveWindow(&w);
  pruebas::RecorrePaginas(w,
                          [&](const std::string& pagina) {
                            if (fallos.empty()) BarreVisibles(w, salida, s, esperado, donde + " " + pagina, fallos);
                          },
                          {fila});
}

// The view chosen as the user chooses it, in the systems window, which then goes: the title
// page is not shown again, so every command after it keeps what that window set. The other
// building of a pair takes it as the window shows it after the switch.
void PonVista(Sesion& s, const char* vista) {
  const int item = std::string_view(vista) == "Completo" ? 1 : 0;
  for (Edificio* e : {s.estado().GestorEdificios->m_viejo.get(), s.estado().GestorEdificios->m_nuevo.get()}) {
    if (!e || e == s.estado().EdificioActivo()) continue;
    DatosGenerales d = e->GetDatosGenerales();
    d.Modo_Vision = vista;
    e->SetDatosGenerales(d);
  }
  s.estado().PaginaSiguiente = Pagina::Equipos;
  TTEquipos w(s.estado(), s.f);
  w.show();
  w.FormActivate();
  Procesa();
  w.TSEquiposShow();
  w.RGModo_Vision2Items->button(item)->click();
  Procesa();
  EXPECT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Modo_Vision, vista);
}

const char* Nombre(Salida s) { return s == Salida::Tab ? "Tab" : "Intro"; }

// A project made in the windows: the program's new project with a hot-water and heating
// installation created in the systems window.
void CreaEnVentanas(Sesion& s) {
  s.estado().PaginaSiguiente = Pagina::Equipos;
  TTEquipos w(s.estado(), s.f);
  w.show();
  w.FormActivate();
  Procesa();
  w.TSEquiposShow();
  w.RGTipoServicioItems->button(4)->click();  // "ACS+Calefaccion"
  Procesa();
  w.BitBtn3->click();
  Procesa();
  ASSERT_EQ(s.estado().EdificioActivo()->NumSistemasResidenciales(), 1);
}

class SinTeclear : public ::testing::TestWithParam<int> {};

std::vector<Proyecto> ConHechoEnVentanas(const fs::path& carpeta) {
  std::vector<Proyecto> p = Proyectos(carpeta);
  p.push_back({"hecho_en_ventanas", [](Sesion& s) { CreaEnVentanas(s); }});
  return p;
}

TEST_P(SinTeclear, EntrarYSalirDeCadaControlNoCambiaNada) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const Proyecto p = ConHechoEnVentanas(programa.path())[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(p.nombre);
  Sesion s(programa.path());
  p.abre(s);
  s.GuardaComo(s.f.SBGuardar, "original.xml");
  const Cifras cifras = Certifica(*s.estado().EdificioActivo());
  for (const char* vista : {"Simplificado", "Completo"}) {
    SCOPED_TRACE(vista);
    s.Abre(programa.path() / "proyectos" / "original.xml");
    PonVista(s, vista);
    const std::string guardado = s.GuardaComo(s.f.SBGuardar, "vista.xml");
    const std::string esperado = Registro(s.estado(), *s.estado().EdificioActivo());
    ASSERT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Modo_Vision, vista);
    std::vector<std::string> fallos;
    for (const Salida salida : {Salida::Tab, Salida::Retorno}) {
      const std::string donde = std::string(vista) + ", " + Nombre(salida);
      VentanaEdificio(s, [&](TDefEdificio& w) {
        BarrePaginas(w, w.PageControl1, salida, s, esperado, donde + ", edificio", fallos);
      });
      VentanaSistemas(s, [&](TTEquipos& w) {
        const int nodos = sistemas::NodosArbol(s.estado().EdificioActivo()->NumSistemasResidenciales());
        for (int n = 0; n < nodos && fallos.empty(); ++n) {
          w.SeleccionaNodo(n);
          w.LVSistemasClick();
          Procesa();
          BarrePaginas(w, w.PageControl1, salida, s, esperado, donde + ", sistemas nodo " + std::to_string(n), fallos);
        }
      });
    }
    if (std::string_view(vista) == "Completo") {
      VentanaCalculo<TResultadosT>(s, Pagina::Resultados, [&](TResultadosT& w) {
        BarrePaginas(w, w.PageControl1, Salida::Tab, s, esperado, "resultados", fallos);
      });
      VentanaCalculo<THE1>(s, Pagina::HE1, [&](THE1& w) {
        BarrePaginas(w, w.PageControl1, Salida::Tab, s, esperado, "cumplimiento", fallos);
      });
      EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras);
    }
    EXPECT_EQ(fallos, std::vector<std::string>{});
    EXPECT_EQ(pruebas::firstDifference(guardado, s.GuardaComo(s.f.SBGuardar, "barrido.xml")), "");
    // Nor is it marked changed: "Nuevo" has nothing to ask.
    s.Abre(programa.path() / "proyectos" / "vista.xml");
    VentanaEdificio(s, [&](TDefEdificio& w) {
      BarrePaginas(w, w.PageControl1, Salida::Tab, s, esperado, "edificio, antes de Nuevo", fallos);
    });
    s.rec.questions.clear();
    s.rec.saveAnswers.clear();
    s.f.SBNuevoClick();
    EXPECT_EQ(s.rec.questions, std::vector<std::string>{});
  }
  platform::qt::setModalHook(previo);
}

std::string NombreCaso(const ::testing::TestParamInfo<int>& info) {
  static const std::vector<std::string> nombres = {"casa_D3",    "bloque_B4", "oficina_C2", "v20",
                                                   "v22",        "v24",       "iee",        "Illes_Balears",
                                                   "Las_Palmas", "Ceuta",     "Melilla",    "hecho_en_ventanas"};
  return nombres[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Proyectos, SinTeclear, ::testing::Range(0, 12), NombreCaso);

}  // namespace

namespace {

// How a figure typed is taken: leaving its entry, Return in it, or the toolbar's
// "Guardar como…" with the focus still in it.
enum class Toma { Tab, Retorno, Guardar };
const char* Nombre(Toma t) { return t == Toma::Tab ? "Tab" : t == Toma::Retorno ? "Intro" : "Guardar como"; }

// Types `texto` over what `e` shows, as a user selecting it first, and has it taken by `toma`
// (`guardar`, the window's save button).
void TecleaYToma(Sesion& s, QToolButton* guardar, QLineEdit* e, const char* texto, Toma toma) {
  e->setFocus(Qt::MouseFocusReason);
  Procesa();
  e->selectAll();
  QTest::keyClicks(e, QString::fromUtf8(texto));
  if (toma == Toma::Guardar) {
    ASSERT_EQ(QApplication::focusWidget(), e);
    s.GuardaComo(guardar, "orden.xml");
  } else {
    QTest::keyClick(e, toma == Toma::Tab ? Qt::Key_Tab : Qt::Key_Return);
  }
  Procesa();
}

// Each generator power of each installation typed and taken, in each view: the power is
// stored, and what follows it is what the core derives from the new power (the simplified
// view refills the installation's defaults from it, the complete one only derives).
TEST(SinTeclear, UnaPotenciaTecleadaSeGuardaYLaSiguenSusDerivados) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  int tecleadas = 0;
  for (const char* fixture : {"casa_D3", "bloque_B4", "oficina_C2"})
    for (const char* vista : {"Simplificado", "Completo"})
      for (const Toma toma : {Toma::Tab, Toma::Retorno, Toma::Guardar}) {
        SCOPED_TRACE(std::string(fixture) + ", " + vista + ", " + Nombre(toma));
        Sesion s(programa.path());
        s.Abre(pruebas::fixtures() / "edificios" / (std::string(fixture) + ".xml"));
        PonVista(s, vista);
        VentanaSistemas(s, [&](TTEquipos& w) {
          Edificio& e = *s.estado().EdificioActivo();
          const int nodos = sistemas::NodosArbol(e.NumSistemasResidenciales());
          for (int n = 0; n < nodos; ++n) {
            w.SeleccionaNodo(n);
            w.LVSistemasClick();
            Procesa();
            if (sistemas::NivelNodo(n, e.NumSistemasResidenciales()) <= 0) continue;
            const int servicio = w.ServicioSeleccionado - 1, instalacion = w.InstalacionSeleccionada - 1;
            const sistemas::PanelServicio* panel = sistemas::PanelDe(e.GetSistemaResidencial(servicio)->GetTipo());
            ASSERT_NE(panel, nullptr);
            for (const sistemas::EnlaceNumero& p : panel->numeros) {
              auto* entrada = w.findChild<QLineEdit*>(QString::fromUtf8(p.control));
              if (!p.potencia || !entrada || !entrada->isVisible() || entrada->isReadOnly()) continue;
              SCOPED_TRACE(p.control);
              Edificio esperado(e);
              Instalaciones& inst = *esperado.GetSistemaResidencial(servicio)->GetInstalacion(instalacion);
              inst.TipoServicio = e.GetSistemaResidencial(servicio)->GetTipo();  // a copy's is empty
              const double nueva = std::floor(sistemas::Valor(inst, p)) + 7;
              sistemas::PonValor(inst, p, nueva);
              if (std::string_view(vista) == "Simplificado")
                sistemas::RellenaValoresDefecto(esperado, inst, "Rellenar", {}, false);
              edificio::Deriva(esperado);
              TecleaYToma(s, w.SBGuardar, entrada, std::to_string(static_cast<int>(nueva)).c_str(), toma);
              const Instalaciones& tecleada = *e.GetSistemaResidencial(servicio)->GetInstalacion(instalacion);
              EXPECT_EQ(sistemas::Valor(tecleada, p), nueva);
              // What the refill derives from the power: the tank, the temperatures, the flows.
              for (float CamposInstalacion::*c :
                   {&CamposInstalacion::UA_deposito, &CamposInstalacion::TaltaD, &CamposInstalacion::TbajaD,
                    &CamposInstalacion::saltoGenerador, &CamposInstalacion::CaudalGEN1, &CamposInstalacion::CaudalGEN2,
                    &CamposInstalacion::CaudalSBZ, &CamposInstalacion::CaudalVent, &CamposInstalacion::CaudalDEP,
                    &CamposInstalacion::CaudalINT})
                EXPECT_EQ(tecleada.*c, inst.*c);
              ++tecleadas;
            }
          }
        });
      }
  EXPECT_GT(tecleadas, 12);
  platform::qt::setModalHook(previo);
}

// "Completo" chosen in the systems window, then a power typed there and taken by each
// command of the windows (the title page still showing the view it showed before): the view
// stays the one chosen, in the building, the radio and the file, and the power refills
// nothing (the complete view only derives); chosen again, the installation still shows it.
TEST(SinTeclear, LaVistaElegidaEnSistemasSobreviveACadaOrden) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  struct Orden {
    const char* nombre;
    std::function<void(Sesion&, TTEquipos&, QLineEdit*)> toma;
  };
  const Orden ordenes[] = {
      {"Guardar", [](Sesion&, TTEquipos& w, QLineEdit*) { w.SBGuardar->click(); }},
      {"Guardar como", [](Sesion& s, TTEquipos& w, QLineEdit*) { s.GuardaComo(w.SBGuardar, "orden.xml"); }},
      {"Imprimir", [](Sesion&, TTEquipos& w, QLineEdit*) { w.SBImpresor->click(); }},
      {"Duplicar", [](Sesion&, TTEquipos& w, QLineEdit*) { w.SBDuplicar->click(); }},
      {"Tab y Guardar del título",
       [](Sesion& s, TTEquipos&, QLineEdit* e) {
         QTest::keyClick(e, Qt::Key_Tab);
         s.f.SBGuardarClick();
       }},
  };
  for (const char* fixture : {"casa_D3", "bloque_B4"})
    for (const Orden& o : ordenes) {
      SCOPED_TRACE(std::string(fixture) + ", " + o.nombre);
      Sesion s(programa.path());
      s.Abre(pruebas::fixtures() / "edificios" / (std::string(fixture) + ".xml"));
      s.GuardaComo(s.f.SBGuardar, "original.xml");
      s.Abre(programa.path() / "proyectos" / "original.xml");
      ASSERT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Modo_Vision, "Simplificado");
      s.estado().PaginaSiguiente = Pagina::Equipos;
      TTEquipos w(s.estado(), s.f);
      w.show();
      w.FormActivate();
      Procesa();
      w.TSEquiposShow();
      w.RGModo_Vision2Items->button(1)->click();
      Procesa();
      const int nodos = sistemas::NodosArbol(s.estado().EdificioActivo()->NumSistemasResidenciales());
      // The first power entry of the first installation, typed twice: before the command and
      // after the installation is chosen again.
      for (int vez = 0; vez < 2; ++vez) {
        Edificio& e = *s.estado().EdificioActivo();
        QLineEdit* entrada = nullptr;
        const sistemas::EnlaceNumero* enlace = nullptr;
        int servicio = -1, instalacion = -1;
        for (int n = 0; n < nodos && !entrada; ++n) {
          if (sistemas::NivelNodo(n, e.NumSistemasResidenciales()) <= 0) continue;
          w.SeleccionaNodo(n);
          w.LVSistemasClick();
          Procesa();
          servicio = w.ServicioSeleccionado - 1;
          instalacion = w.InstalacionSeleccionada - 1;
          for (const sistemas::EnlaceNumero& p :
               sistemas::PanelDe(e.GetSistemaResidencial(servicio)->GetTipo())->numeros) {
            auto* c = w.findChild<QLineEdit*>(QString::fromUtf8(p.control));
            if (p.potencia && c && c->isVisible() && !c->isReadOnly()) {
              entrada = c;
              enlace = &p;
              break;
            }
          }
        }
        ASSERT_NE(entrada, nullptr);
        Edificio esperado(e);
        Instalaciones& inst = *esperado.GetSistemaResidencial(servicio)->GetInstalacion(instalacion);
        inst.TipoServicio = e.GetSistemaResidencial(servicio)->GetTipo();
        const double nueva = std::floor(sistemas::Valor(inst, *enlace)) + 7 + vez;
        sistemas::PonValor(inst, *enlace, nueva);
        edificio::Deriva(esperado);
        entrada->setFocus(Qt::MouseFocusReason);
        Procesa();
        entrada->selectAll();
        QTest::keyClicks(entrada, QString::number(static_cast<int>(nueva)));
        if (vez == 0)
          o.toma(s, w, entrada);
        else
          QTest::keyClick(entrada, Qt::Key_Tab);
        Procesa();
        const Edificio& ahora = *s.estado().EdificioActivo();
        EXPECT_EQ(ahora.GetDatosGenerales().Modo_Vision, "Completo");
        EXPECT_EQ(w.RGModo_Vision2Items->checkedId(), 1);
        const Instalaciones& tecleada = *ahora.GetSistemaResidencial(servicio)->GetInstalacion(instalacion);
        EXPECT_EQ(sistemas::Valor(tecleada, *enlace), nueva);
        for (float CamposInstalacion::*c :
             {&CamposInstalacion::UA_deposito, &CamposInstalacion::CaudalGEN1, &CamposInstalacion::CaudalSBZ,
              &CamposInstalacion::CaudalVent, &CamposInstalacion::CaudalDEP})
          EXPECT_EQ(tecleada.*c, inst.*c);
      }
      const std::string guardado = s.GuardaComo(s.f.SBGuardar, "vista.xml");
      EXPECT_NE(guardado.find("<Modo_Vision name=\"Completo\""), std::string::npos);
      EXPECT_EQ(guardado.find("<Modo_Vision name=\"Simplificado\""), std::string::npos);
    }
  platform::qt::setModalHook(previo);
}

// The renewals after HS3 adopted, then typed and taken: stored, no longer the ones after HS3,
// and the outdoor-air flow follows them; a click into the entry before changed none of it.
TEST(SinTeclear, LasRenovacionesTecleadasDejanDeSerLasDelHS3) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const Toma toma : {Toma::Tab, Toma::Retorno, Toma::Guardar}) {
    SCOPED_TRACE(Nombre(toma));
    Sesion s(programa.path());
    s.Abre(pruebas::fixtures() / "edificios" / "casa_D3.xml");
    Edificio& e = *s.estado().EdificioActivo();
    VentanaEdificio(s, [&](TDefEdificio& w) {
      w.PageControl1->setCurrentWidget(w.TSGlobales);
      Procesa();
      w.BBAceptarRenov->click();  // the renewals after HS3 adopted
      ASSERT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "Si");
      EntraYSale(w.Enrenov, toma == Toma::Retorno ? Salida::Retorno : Salida::Tab);
      EXPECT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "Si");
      TecleaYToma(s, w.SBGuardar, w.Enrenov, "1,5", toma);
      EXPECT_FLOAT_EQ(e.GetVentilacion().nrenovventilacion, 1.5f);
      EXPECT_EQ(e.GetVentilacion().Calcular_Renov_h_segun_HS3, "No");
      EXPECT_FLOAT_EQ(e.GetDatosGenerales().Ventilacion, 1.5f * e.GetRecinto(0)->Volumen_total_m3);
    });
  }
  platform::qt::setModalHook(previo);
}

}  // namespace

namespace {

// The main window's title page, of each fixture and of the program's new project: every
// control it shows clicked into and left by Tab or by Return, nothing typed, leaves the
// project as it was, neither written otherwise nor marked changed.
TEST(SinTeclear, LaPaginaDeTituloSinTeclearNoCambiaNada) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const fs::path edificios = pruebas::fixtures() / "edificios";
  auto fichero = [&](const char* n) { return [p = edificios / n](Sesion& s) { s.Abre(p); }; };
  const std::vector<Proyecto> proyectos = {{"casa_D3", fichero("casa_D3.xml")},
                                           {"bloque_B4", fichero("bloque_B4.xml")},
                                           {"oficina_C2", fichero("oficina_C2.xml")},
                                           {"Nuevo", [](Sesion& s) {
                                              s.rec.saveAnswers = {platform::SaveAnswer::No};
                                              s.f.SBNuevoClick();
                                            }}};
  for (const Proyecto& p : proyectos)
    for (const Salida salida : {Salida::Tab, Salida::Retorno})
      for (const bool guardar : {false, true}) {
        SCOPED_TRACE(p.nombre + ", " + Nombre(salida) + (guardar ? ", guardado" : ", Nuevo"));
        Sesion s(programa.path());
        s.f.show();
        p.abre(s);
        s.f.PageControl1->setCurrentWidget(s.f.TSTituloAutor);
        s.f.Image5Click();
        Procesa();
        const std::string guardado = s.GuardaComo(s.f.SBGuardar, "titulo.xml");
        const std::string esperado = Registro(s.estado(), *s.estado().EdificioActivo());
        std::vector<std::string> fallos;
        QApplication::setActiveWindow(&s.f);
        BarreVisibles(*s.f.TSTituloAutor, salida, s, esperado, "título", fallos);
        EXPECT_EQ(fallos, std::vector<std::string>{});
        if (guardar) {
          EXPECT_EQ(pruebas::firstDifference(guardado, s.GuardaComo(s.f.SBGuardar, "barrido.xml")), "");
        } else {
          s.rec.questions.clear();
          s.rec.saveAnswers.clear();
          s.f.SBNuevoClick();
          EXPECT_EQ(s.rec.questions, std::vector<std::string>{});
        }
      }
  platform::qt::setModalHook(previo);
}

}  // namespace
