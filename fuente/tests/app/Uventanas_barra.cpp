// The toolbar of every window commits the entry being typed before it acts: an entry typed
// and not left, then each command with "Sí" to the save question, and what was typed is in
// the file that was written (or, for the commands that write none, in the building).
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Uform1_apoyo.h"
#include "app/Uventanapaginas.h"
#include "building/Uedificio.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "systems/Uequipos.h"

namespace fs = std::filesystem;

namespace {

using pruebas::VentanaPrueba;

// The commands of the toolbar: which button, and whether it writes the project through the
// save question (else the building itself must hold the entry afterwards).
struct Orden {
  const char* nombre;
  bool guarda;
};
constexpr Orden kOrdenes[] = {{"SBGuardar", true},   {"SBNuevo", true},     {"SBAbrir", true},
                              {"SBDuplicar", false}, {"SBImpresor", false}, {"cerrar", true}};

// The active building made an office, opened on "Global" with its profiles open to editing.
void Terciaria(VentanaPrueba& v) {
  Edificio& e = *v.form->Estado().EdificioActivo();
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia_edificio = 4;
  g.Tiposimulacion = ObjetivoCalculo::CertificacionSolo;
  g.Actividad = "Certificación";
  g.Nm2_p = 10;
  g.Equipos = 4.5f;
  e.SetDatosGenerales(g);
  v.form->Estado().PaginaSiguiente = Pagina::Global;
}

// The systems window with a heating service and its boiler made through it, the power entry
// open to typing.
TTEquipos* Caldera(VentanaPrueba& v, std::unique_ptr<QWidget>& propia) {
  Edificio& e = *v.form->Estado().EdificioActivo();
  DatosGenerales g = e.GetDatosGenerales();
  g.Modo_Vision = "Completo";  // a power entry recomputes nothing
  e.SetDatosGenerales(g);
  v.form->Estado().PaginaSiguiente = Pagina::Equipos;
  auto w = std::make_unique<TTEquipos>(v.form->Estado(), *v.form);
  w->FormActivate();
  w->TSEquiposShow();
  w->RGTipoServicioItems->button(2)->click();
  w->CBRaiz->setCurrentIndex(w->CBRaiz->findText("1 Caldera"));
  w->BitBtn3->click();
  TTEquipos* r = w.get();
  propia = std::move(w);
  return r;
}

// Types `texto` into the entry `nombre` of `w` and stays in it.
QWidget* Teclea(QWidget* w, const char* nombre, const char* texto) {
  auto* e = w->findChild<QLineEdit*>(nombre);
  if (!e) return w;
  e->setFocus();
  e->setText(QString::fromUtf8(texto));
  e->setModified(true);  // as the user's keys leave it
  return w;
}

// The building window of the active building on one of its pages.
TDefEdificio* VentanaEdificio(VentanaPrueba& v, std::unique_ptr<QWidget>& propia, bool global,
                              QWidget* TDefEdificio::*hoja) {
  v.form->Estado().PaginaSiguiente = Pagina::Global;
  auto w = std::make_unique<TDefEdificio>(v.form->Estado(), *v.form);
  w->PageControl1->setCurrentWidget(global ? w->TSGlobales : w->TSEdificio);
  (global ? w->PageControl2 : w->PageControl4)->setCurrentWidget(w.get()->*hoja);
  TDefEdificio* r = w.get();
  propia = std::move(w);
  return r;
}

// An office of 400 m2 with 4,5 W/m2 of lighting and 2 000 W of shop windows (9,50 W/m2 at
// most), two air changes an hour.
void OficinaConEscaparates(VentanaPrueba& v) {
  Terciaria(v);
  Edificio& e = *v.form->Estado().EdificioActivo();
  DatosGenerales g = e.GetDatosGenerales();
  g.EPotIluMax = 4.5f;
  g.Qescaparates = 2000;
  g.Iluminacion = 9.5f;
  e.SetDatosGenerales(g);
  e.GetRecinto(0)->Suelo_habitable_m2 = 400;
  e.GetRecinto(0)->Volumen_total_m3 = 1200;
  Ventilacion vent = e.GetVentilacion();
  vent.nrenovventilacion = 2;
  e.SetVentilacion(vent);
}

// One window with an entry typed into it: `teclea` types without leaving the entry and
// returns the window; `tiene` says whether a building and the program's state hold it.
struct Caso {
  const char* ventana;
  std::function<QWidget*(VentanaPrueba&, std::unique_ptr<QWidget>&)> teclea;
  std::function<bool(const Edificio&, const EstadoPrograma&)> tiene;
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"principal",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>&) -> QWidget* {
         v.form->EEdifTitulo->setFocus();
         v.form->EEdifTitulo->setText("Casa tecleada");
         return v.form.get();
       },
       [](const Edificio& e, const EstadoPrograma&) {
         return e.GetDatosGenerales().Edificio_Titulo == "Casa tecleada";
       }},
      {"edificio",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         v.form->Estado().PaginaSiguiente = Pagina::Global;
         auto w = std::make_unique<TDefEdificio>(v.form->Estado(), *v.form);
         w->ESAcond->setFocus();
         w->ESAcond->setText("133");
         w->ESAcond->setModified(true);  // as the user's keys leave it
         propia = std::move(w);
         return propia.get();
       },
       [](const Edificio& e, const EstadoPrograma&) { return e.GetRecinto(0)->Suelo_habitable_m2 == 133.0f; }},
      // A tertiary building's entries: the profiles page's equipment load (MENDED: stored only
      // by "Aceptar modificaciones") and the area per person.
      {"perfiles",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         Terciaria(v);
         auto w = std::make_unique<TDefEdificio>(v.form->Estado(), *v.form);
         w->PageControl2->setCurrentWidget(w->TabSheet3);
         w->EQEQhL->setFocus();
         w->EQEQhL->setText("3,6");
         w->EQEQhL->setModified(true);  // as the user's keys leave it
         propia = std::move(w);
         return propia.get();
       },
       [](const Edificio& e, const EstadoPrograma&) { return e.GetDatosGenerales().Equipos == 3.6f; }},
      {"terciario",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         Terciaria(v);
         auto w = std::make_unique<TDefEdificio>(v.form->Estado(), *v.form);
         w->ENpT_m2->setFocus();
         w->ENpT_m2->setText("12");
         w->ENpT_m2->setModified(true);
         propia = std::move(w);
         return propia.get();
       },
       [](const Edificio& e, const EstadoPrograma&) { return e.GetDatosGenerales().Nm2_p == 12.0f; }},
      {"instalaciones",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         return Teclea(Caldera(v, propia), "EditQcalorCale", "30");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         const SistemaResidencial* s = e.NumSistemasResidenciales() > 0 ? e.GetSistemaResidencial(0) : nullptr;
         return s && s->GetInstalacion(0)->QcalorCaldera1 == 30.0f;
       }},
      // Typed with one decimal more than the entry shows: stored as typed (MENDED: the systems
      // panels held the figure shown, 30,13).
      {"instalaciones con decimales",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         return Teclea(Caldera(v, propia), "EditQcalorCale", "30,125");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         const SistemaResidencial* s = e.NumSistemasResidenciales() > 0 ? e.GetSistemaResidencial(0) : nullptr;
         return s && s->GetInstalacion(0)->QcalorCaldera1 == 30.125f;
       }},
      // MENDED: an installation whose typology the file does not give showed the 2 typed and held 1.
      {"unidades sin tipologia",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         TTEquipos* w = Caldera(v, propia);
         v.form->Estado().EdificioActivo()->GetSistemaResidencial(0)->GetInstalacion(0)->TipoInstalacionesG.clear();
         w->SeleccionaNodo(2);
         w->LVSistemasClick();
         return Teclea(w, "ENEquiposCale", "2");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         const SistemaResidencial* s = e.NumSistemasResidenciales() > 0 ? e.GetSistemaResidencial(0) : nullptr;
         return s && s->GetInstalacion(0)->NEquipos == 2;
       }},
      // MENDED: "12,25" was held as 12,2, and the obstacle left alone rounded to the 3,3 shown.
      {"obstaculos con decimales",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         Edificio& e = *v.form->Estado().EdificioActivo();
         ObstaculosRemotos o = e.GetObstaculosRemotos();
         o[5] = 3.33f;
         e.SetObstaculosRemotos(o);
         TDefEdificio* w = VentanaEdificio(v, propia, false, &TDefEdificio::TSLocalidad);
         return Teclea(w, w->EEnt[4]->objectName().toUtf8().constData(), "12,25");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         return e.GetObstaculosRemotos()[4] == 12.25f && e.GetObstaculosRemotos()[5] == 3.33f;
       }},
      // What a typed figure gives follows it on every command (MENDED: the office's outdoor-air
      // maximum followed a volume left, not one saved at once; its lighting maximum stayed 9,50
      // for the area doubled).
      {"volumen terciario",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         OficinaConEscaparates(v);
         return Teclea(VentanaEdificio(v, propia, true, &TDefEdificio::TabSheet1), "EVAcond", "1500");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         return e.GetRecinto(0)->Volumen_total_m3 == 1500 && e.GetDatosGenerales().Ventilacion == 3000;
       }},
      {"area terciaria",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         OficinaConEscaparates(v);
         return Teclea(VentanaEdificio(v, propia, true, &TDefEdificio::TabSheet1), "ESAcond", "800");
       },
       [](const Edificio& e, const EstadoPrograma&) {
         return e.GetRecinto(0)->Suelo_habitable_m2 == 800 &&
                std::abs(e.GetDatosGenerales().Iluminacion - 7.0f) < 1e-4f;
       }},
      {"resultados",
       [](VentanaPrueba& v, std::unique_ptr<QWidget>& propia) -> QWidget* {
         auto w = std::make_unique<TResultadosT>(v.form->Estado(), *v.form);
         w->MemosVisitas[0]->setFocus();
         w->MemosVisitas[0]->setPlainText("Visita tecleada");
         propia = std::move(w);
         return propia.get();
       },
       [](const Edificio&, const EstadoPrograma& estado) { return estado.NotasVisitas[0] == "Visita tecleada"; }},
  };
  return casos;
}

TEST(BarraVentanas, CadaOrdenGuardaLoTecleado) {
  for (const Caso& c : Casos()) {
    for (const Orden& o : kOrdenes) {
      SCOPED_TRACE(std::string(c.ventana) + " " + o.nombre);
      VentanaPrueba v;
      const fs::path fichero = v.programa.carpeta() / "proyectos" / "tecleado.xml";
      v.form->SetAbridor([](EstadoPrograma&, lector::ServiciosApertura) { return lector::ResultadoApertura{}; });
      std::unique_ptr<QWidget> propia;
      QWidget* w = c.teclea(v, propia);
      v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
      v.rec.fileAnswers.push_back(fichero);
      if (std::string(o.nombre) == "cerrar") {
        w->close();
      } else {
        auto* boton = w->findChild<QAbstractButton*>(o.nombre);
        ASSERT_NE(boton, nullptr);
        boton->click();
      }
      if (o.guarda) {
        ASSERT_TRUE(fs::exists(fichero));
        EstadoPrograma leido;
        leido.CarpetaPrograma = v.programa.carpeta();
        ASSERT_TRUE(lector::AbreProyecto(leido, fichero).abierto);
        EXPECT_TRUE(c.tiene(*leido.EdificioActivo(), leido));
      } else {
        const EstadoPrograma& estado = v.form->Estado();
        EXPECT_TRUE(c.tiene(*estado.EdificioActivo(), estado));
        // A duplicate copies the entry into both buildings.
        if (const Edificio* base = estado.GestorEdificios->m_viejo.get()) {
          EXPECT_TRUE(c.tiene(*base, estado));
        }
      }
    }
  }
}

// The file question of "Abrir", watched: what the window shows while it is asked.
struct PreguntaVigilada : platform::RecordingDialog {
  std::function<void()> alPreguntar;
  std::optional<fs::path> openFileName(const std::string& titulo, const fs::path& carpeta,
                                       const std::string& filtro) override {
    if (alPreguntar) alPreguntar();
    return RecordingDialog::openFileName(titulo, carpeta, filtro);
  }
};

// From the building and systems windows: a cancelled "Abrir" leaves the window where it was,
// never said to be opening and its project untouched, and one that opens a file goes to the
// title page; "Duplicar" keeps the window, on the copy now active; the save of a named project
// says so in the window's toolbar, whose save button names the "Guardar como…" of its arrow.
TEST(BarraVentanas, LasOrdenesQueNoDejanElProyectoDejanLaVentana) {
  for (const Caso& c : Casos()) {
    const std::string ventana = c.ventana;
    if (ventana != "edificio" && ventana != "instalaciones") continue;
    SCOPED_TRACE(ventana);
    VentanaPrueba v;
    const fs::path fichero = v.programa.carpeta() / "proyectos" / "barra.xml";
    {
      // A building the check lets duplicate.
      Edificio& e = *v.form->Estado().EdificioActivo();
      e.GetRecinto(0)->AreaSueloAdiabatico[0] = 100;
      e.GetComposicion(42)->U = 0.5f;
    }
    std::unique_ptr<QWidget> propia;
    auto* w = qobject_cast<TVentanaPaginas*>(c.teclea(v, propia));
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    EstadoPrograma& estado = v.form->Estado();
    const Pagina pagina = estado.PaginaSiguiente;
    auto* abriendo = w->findChild<QWidget*>("PanelAbrir");
    ASSERT_NE(abriendo, nullptr);

    {
      PreguntaVigilada pregunta;
      bool abriendoAlPreguntar = false;
      pregunta.alPreguntar = [&] {
        abriendoAlPreguntar = abriendo->isVisible() || v.form->PanelAbrir->isVisibleTo(v.form.get());
      };
      pregunta.saveAnswers.push_back(platform::SaveAnswer::No);
      const Edificio* antes = estado.EdificioActivo();
      w->SBAbrir->click();
      ASSERT_EQ(pregunta.questions.size(), 2u);  // the save question, then the file
      EXPECT_FALSE(abriendoAlPreguntar);
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(abriendo->isVisible());
      EXPECT_EQ(estado.PaginaSiguiente, pagina);
      EXPECT_EQ(estado.EdificioActivo(), antes);
    }

    w->SBDuplicar->click();
    auto& g = *estado.GestorEdificios;
    ASSERT_TRUE(g.m_nuevo);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(estado.EdificioActivo(), g.m_nuevo.get());
    EXPECT_EQ(w->RGEdificioItems->checkedId(), 1);
    EXPECT_TRUE(w->RGEdificio->isVisibleTo(w));
    EXPECT_TRUE(w->SBBorrar->isVisibleTo(w));
    EXPECT_FALSE(w->SBDuplicar->isVisibleTo(w));
    // The switch now shown fits in the window's corner.
    QApplication::processEvents();
    EXPECT_TRUE(w->rect().contains(QRect(w->RGEdificio->mapTo(w, QPoint(0, 0)), w->RGEdificio->size())));
    EXPECT_GE(w->RGEdificio->width(), w->RGEdificio->sizeHint().width());

    EXPECT_NE(w->SBGuardar->toolTip().indexOf(QString::fromUtf8("Guardar como…")), -1);
    v.rec.fileAnswers.push_back(fichero);
    w->SBGuardar->click();  // through the dialog: the project had no file
    ASSERT_TRUE(fs::exists(fichero));
    auto* aviso = w->findChild<QLabel*>("LGuardado");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_TRUE(aviso->text().startsWith(QString::fromUtf8("Guardado «barra.xml» a las ")))
        << aviso->text().toStdString();
    // TALVO_CAPTURAS=folder keeps the window with its sign, to look at.
    if (const char* carpeta = std::getenv("TALVO_CAPTURAS")) {
      QApplication::processEvents();
      w->grab().save(QString::fromUtf8(carpeta) + "/guardado_" + QString::fromStdString(ventana) + ".png");
    }
    aviso->clear();
    v.rec.clear();
    w->SBGuardar->click();  // now named: no dialog, and the sign again
    EXPECT_TRUE(v.rec.questions.empty());
    EXPECT_FALSE(aviso->text().isEmpty());
    EXPECT_TRUE(w->isVisible());

    v.rec.fileAnswers.push_back(fichero);
    w->SBAbrir->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(abriendo->isVisible());
    EXPECT_EQ(estado.PaginaSiguiente, Pagina::TituloAutor);
  }
}

}  // namespace
