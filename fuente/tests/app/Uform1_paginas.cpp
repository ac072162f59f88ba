// Page router with the calculation gate, toolbar commands and closing.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <optional>
#include <sstream>

#include "Uform1_apoyo.h"
#include "building/Uedificio.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "model/Edificio.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace {

int Indice(TForm1& f, QWidget* tab) { return f.PageControl1->indexOf(tab); }

// A page window that hands control back to `siguiente` (none leaves it closed by its close button).
TForm1::FabricaVentana VentanaDe(std::vector<std::string>& abiertas, std::string nombre,
                                 std::optional<Pagina> siguiente) {
  return [&abiertas, nombre, siguiente](EstadoPrograma& estado, ServiciosVentanaPrincipal&) {
    estado.SalirPrograma = true;  // as every page window's creation does
    abiertas.push_back(nombre + ":" + NombrePagina(estado.PaginaSiguiente));
    if (siguiente) {
      estado.PaginaSiguiente = *siguiente;
      estado.SalirPrograma = false;
    }
    return std::make_unique<QDialog>();
  };
}

void EdificioCorrecto(Edificio& e) {
  Recinto* z = e.GetRecinto(0);
  z->AreaSueloAdiabatico[0] = 100;
  e.GetComposicion(42)->U = 0.5f;
}

TEST(Uform1Paginas, LaPuertaDelCalculoAvisaEnOrden) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  Edificio& e = *f.Estado().EdificioActivo();
  e.GetHuecos(0)->Tipo_de_hueco = 3;  // shop window in a dwelling
  f.PageControl1->setCurrentIndex(Indice(f, f.TSResultados));
  const auto t = v.rec.texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(v.rec.messages[0].caption, "Valor incorrecto");
  EXPECT_EQ(t[0],
            "Faltan definir características de los suelos, (sino se quiere contabilizar intercambio de calor por "
            "ellos deben definirse como adiabáticos)");
  EXPECT_EQ(t[1], "Se debe definir una instalación de ACS. No se calcula");
  EXPECT_EQ(t[2], "Existe un hueco definido como escaparate en un edificio residencial. No se calcula");
  // Refused: back on the title page, and the program does not ask to close.
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TSTituloAutor);
  EXPECT_TRUE(v.rec.questions.empty());
  EXPECT_EQ(f.Estado().PaginaActual, Pagina::TituloAutor);

  v.rec.clear();
  EdificioCorrecto(e);
  e.GetHuecos(0)->Tipo_de_hueco = 0;
  e.AnadeSistemaResidencial(new SistemaResidencial("ACS", 0, 0, 0, "ACS"));
  std::vector<std::string> abiertas;
  f.RegistraVentanaPagina(Pagina::HE1, VentanaDe(abiertas, "HE1", Pagina::TituloAutor));
  f.PageControl1->setCurrentIndex(Indice(f, f.TSHE1));
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(abiertas, std::vector<std::string>{"HE1:HE1"});
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TSTituloAutor);
}

TEST(Uform1Paginas, CadenaDeVentanasYPaginasSinVentana) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  std::vector<std::string> abiertas;
  f.RegistraVentanaPagina(Pagina::Global, VentanaDe(abiertas, "Edificio", Pagina::Equipos));
  f.RegistraVentanaPagina(Pagina::Equipos, VentanaDe(abiertas, "Sistemas", Pagina::TituloAutor));
  f.PageControl1->setCurrentIndex(Indice(f, f.TSGlobales));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"Edificio:Global", "Sistemas:Equipos"}));
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TSTituloAutor);
  EXPECT_EQ(f.Estado().PaginaActual, Pagina::Global);
  // "Comp.Rehabilitado" needs no gate; a page with no window returns to the title page.
  f.RegistraVentanaPagina(Pagina::Comparacion, nullptr);
  f.PageControl1->setTabVisible(Indice(f, f.TSComparacion), true);
  f.PageControl1->setCurrentIndex(Indice(f, f.TSComparacion));
  EXPECT_TRUE(v.rec.messages.empty());
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TSTituloAutor);
  // A long walk through pages.
  int vueltas = 0;
  f.RegistraVentanaPagina(Pagina::Muros, [&](EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios) {
    if (++vueltas < 500) {
      estado.PaginaSiguiente = Pagina::Muros;
      estado.SalirPrograma = false;
    } else {
      servicios.VuelveATitulo();
    }
    return std::make_unique<QDialog>();
  });
  f.AbreFormularioPagina(Pagina::Muros);
  EXPECT_EQ(vueltas, 500);
}

TEST(Uform1Paginas, CerrarUnaVentanaDePaginaPideCerrarElPrograma) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.Image5Click();
  std::vector<std::string> abiertas;
  f.RegistraVentanaPagina(Pagina::Equipos, VentanaDe(abiertas, "Sistemas", std::nullopt));
  f.EEdifTitulo->setText("Casa");  // something to save
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  f.PageControl1->setCurrentIndex(Indice(f, f.TSEquipos));
  QApplication::processEvents();
  EXPECT_EQ(v.rec.questions.size(), 1u);
  EXPECT_TRUE(f.isVisible());  // Cancel keeps the program
}

TEST(Uform1Paginas, CerrarPreguntaYSoloCierraConElProyectoGuardado) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  // With the start panel up, a close request only hides it.
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(f.Panel44->isVisible());
  EXPECT_TRUE(v.rec.questions.empty());

  f.EEdifTitulo->setText("Casa");  // something to save
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  EXPECT_FALSE(f.close());
  EXPECT_EQ(v.rec.questions.size(), 1u);

  // OK with a save that writes nothing (cancelled dialog or failed write): the program stays.
  int guardados = 0;
  bool escribe = false;
  f.SetGuardador([&](TForm1&) {
    ++guardados;
    return escribe;
  });
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  EXPECT_FALSE(f.close());
  EXPECT_EQ(guardados, 1);
  escribe = true;
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(guardados, 2);
}

TEST(Uform1Paginas, NoCierraSinGuardar) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.Image5Click();
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  EXPECT_TRUE(f.close());
}

// Leaving the project for a new or an opened one asks to save it first, as closing does.
TEST(Uform1Paginas, NuevoYAbrirPreguntanAntesDeDejarElProyecto) {
  struct Caso {
    platform::SaveAnswer respuesta;
    bool escribe;  // what the save writes when asked
    bool deja;     // the project is left
  };
  const Caso casos[] = {
      {platform::SaveAnswer::No, false, true},
      {platform::SaveAnswer::Cancel, true, false},
      {platform::SaveAnswer::Ok, true, true},
      {platform::SaveAnswer::Ok, false, false},  // a save not written keeps the project
  };
  for (bool abrir : {false, true})
    for (const Caso& c : casos) {
      pruebas::VentanaPrueba v;
      TForm1& f = *v.form;
      int guardados = 0, abiertos = 0;
      std::string tituloGuardado;
      f.SetGuardador([&](TForm1& form) {
        ++guardados;
        tituloGuardado = form.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo;
        return c.escribe;
      });
      f.SetAbridor([&](EstadoPrograma&, lector::ServiciosApertura) {
        ++abiertos;
        return lector::ResultadoApertura{};
      });
      f.Estado().FicheroProyecto = "casa.xml";
      f.PonTitulo();
      f.EEdifTitulo->setText("Pendiente");
      v.rec.saveAnswers.push_back(c.respuesta);
      if (abrir)
        f.SBAbrirClick();
      else
        f.SBNuevoClick();
      const std::string caso = std::string(abrir ? "abrir " : "nuevo ") + std::to_string(int(c.respuesta));
      ASSERT_EQ(v.rec.questions.size(), 1u) << caso;
      EXPECT_EQ(v.rec.questions[0], "Confirmación") << caso;
      EXPECT_EQ(guardados, c.respuesta == platform::SaveAnswer::Ok ? 1 : 0) << caso;
      if (c.respuesta == platform::SaveAnswer::Ok) {  // the pending entry went into the saved project
        EXPECT_EQ(tituloGuardado, "Pendiente") << caso;
      }
      if (abrir) {
        EXPECT_EQ(abiertos, c.deja ? 1 : 0) << caso;
      } else {
        EXPECT_EQ(f.Titulo() == "Nuevo.xml", c.deja) << caso;
      }
    }
}

TEST(Uform1Paginas, DuplicarSeleccionarYBorrar) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int calculos = 0;
  f.SetCreadorCalculo([&](Edificio&) { ++calculos; });
  f.SetCalculador([](Edificio&) {});
  auto& g = *f.Estado().GestorEdificios;
  f.SBDuplicarClick();  // incomplete building: refused
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "Valor incorrecto");
  EXPECT_FALSE(g.m_nuevo);

  EdificioCorrecto(*g.m_viejo);
  f.EEdifTitulo->setText("Original");
  f.Estado().FicheroProyecto = v.programa.carpeta() / "proyectos" / "casa.xml";
  v.rec.messages.clear();
  f.SBDuplicarClick();
  ASSERT_TRUE(g.m_nuevo);
  // Done at once, and the next save writes a second file: both are told.
  ASSERT_EQ(v.rec.messages.size(), 1u);
  for (const char* dice : {"Se ha creado el edificio mejorado", "'casa_M.xml'"})
    EXPECT_NE(v.rec.messages[0].text.find(dice), std::string::npos) << v.rec.messages[0].text;
  EXPECT_EQ(calculos, 1);
  EXPECT_EQ(g.m_activo, g.m_nuevo.get());
  EXPECT_EQ(g.m_nuevo->GetDatosGenerales().Edificio_Titulo, "Original");
  EXPECT_TRUE(f.RGEdificio->isVisibleTo(&f));
  EXPECT_EQ(f.RGEdificioItems->checkedId(), 1);
  EXPECT_EQ(f.RGEdificioBase->text().toStdString(), "Existente");
  EXPECT_EQ(f.RGEdificioMejorado->text().toStdString(), "Rehabilitado");
  EXPECT_FALSE(f.SBDuplicar->isVisibleTo(&f));
  EXPECT_TRUE(f.SBBorrar->isVisibleTo(&f));
  EXPECT_TRUE(f.PageControl1->isTabVisible(Indice(f, f.TSComparacion)));
  EXPECT_EQ(f.Estado().EsquemaColor, "Colores");

  // The selector stores the page into the building that was active, and into the other of
  // the pair, whose title page is the same certificate's; then shows the other.
  f.EEdifTitulo->setText("Mejorado");
  f.RGEdificioItems->button(0)->setChecked(true);
  EXPECT_EQ(g.m_activo, g.m_viejo.get());
  EXPECT_EQ(g.m_nuevo->GetDatosGenerales().Edificio_Titulo, "Mejorado");
  EXPECT_EQ(g.m_viejo->GetDatosGenerales().Edificio_Titulo, "Mejorado");
  EXPECT_EQ(f.EEdifTitulo->text().toStdString(), "Mejorado");
  EXPECT_EQ(f.Estado().EsquemaColor, "Gris");
  EXPECT_NE(f.Panel9->styleSheet().indexOf("silver"), -1);

  // Deleting the base building, once confirmed, leaves the improved one as the only (base) building.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  f.SBBorrarClick();
  EXPECT_FALSE(g.m_nuevo);
  EXPECT_EQ(g.m_activo, g.m_viejo.get());
  EXPECT_EQ(g.m_viejo->GetDatosGenerales().Edificio_Titulo, "Mejorado");
  EXPECT_FALSE(f.RGEdificio->isVisibleTo(&f));
  EXPECT_TRUE(f.SBDuplicar->isVisibleTo(&f));
  EXPECT_FALSE(f.SBBorrar->isVisibleTo(&f));
  EXPECT_FALSE(f.PageControl1->isTabVisible(Indice(f, f.TSComparacion)));
  EXPECT_EQ(f.Estado().EsquemaColor, "Colores");
}

TEST(Uform1Paginas, NuevoProyectoConservaLaLocalizacion) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.CBProvinciaxml->setCurrentIndex(f.SeleccionaProvincia("Albacete", "Edificio"));
  f.CBProvinciaxmlChange();
  f.EEdifTitulo->setText("Viejo");
  f.GuardaDatos();
  auto est = f.Estado().EdificioActivo()->GetEstudioModificaciones();
  est.MejoraSeleccionada[1] = 1.0f;
  est.MejoraSeleccionada[5] = 1.0f;
  f.Estado().EdificioActivo()->SetEstudioModificaciones(est);
  f.Estado().FicheroProyecto = "casa.xml";
  f.PonTitulo();
  f.Estado().ImagenPlano = {1, 2, 3};
  f.Estado().NotasVisitas[0] = "visita del proyecto anterior";
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBNuevoClick();
  EXPECT_TRUE(f.Estado().ImagenPlano.empty());
  EXPECT_EQ(f.Estado().NotasVisitas[0], "");
  const Edificio& e = *f.Estado().EdificioActivo();
  EXPECT_EQ(f.Titulo(), "Nuevo.xml");
  EXPECT_EQ(e.GetLocalizacion().Provincia, "Albacete");
  EXPECT_EQ(e.GetDatosGenerales().Edificio_Titulo, "");
  // MENDED: a new project is an existing building, as the program starts.
  EXPECT_EQ(e.GetDatosGenerales().Modo_trabajo, ModoTrabajo::Existente);
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Incli_FV, 40.0f);
  EXPECT_FLOAT_EQ(e.GetEstudioModificaciones().MejoraSeleccionada[5], 0.0f);
  EXPECT_EQ(f.CBProvinciaxml->currentText().toStdString(), "Albacete");
  EXPECT_EQ(f.RGCertificacionItems->checkedId(), 1);
}

namespace {

// What a project carries: its project document (with the main window's date, zone box and
// switch) and every entry, list and choice of the title page as it shows.
std::vector<std::string> LoQueLlevaElProyecto(TForm1& f) {
  ControlesVentanaPrincipal c;
  c.Fecha = f.DateTimePicker1->date().toString("dd/MM/yyyy").toStdString();
  c.CBZonaclimatica = f.CBZonaclimatica->isChecked();
  c.RGEdificioVisible = f.RGEdificio->isVisibleTo(&f);
  const EstadoPrograma& estado = f.Estado();
  std::vector<std::string> r;
  std::istringstream documento(DocumentoProyecto(estado, *estado.EdificioActivo(), c, ImagenesDe(estado)).toString());
  for (std::string linea; std::getline(documento, linea);) r.push_back(linea);
  for (const QLineEdit* e : f.TSTituloAutor->findChildren<QLineEdit*>())
    r.push_back(e->objectName().toStdString() + " = " + e->text().toStdString());
  for (const QComboBox* l : f.TSTituloAutor->findChildren<QComboBox*>())
    r.push_back(l->objectName().toStdString() + " = " + l->currentText().toStdString());
  for (const QAbstractButton* b : f.TSTituloAutor->findChildren<QAbstractButton*>())
    if (b->isCheckable()) r.push_back(b->objectName().toStdString() + (b->isChecked() ? " marcado" : " sin marcar"));
  r.push_back("fecha del informe " + estado.FechaProyecto);
  r.push_back("visitas " + estado.NotasVisitas[0] + " mejoras " + estado.NotasMejoras[0]);
  return r;
}

}  // namespace

TEST(Uform1Paginas, NuevoNoDejaNadaDelProyectoAnterior) {
  // The office certified on a date of its own, with a note of its visit.
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  const auto fichero = pruebas::fixtures() / "edificios" / "oficina_C2.xml";
  f.SetAbridor([&](EstadoPrograma& e, lector::ServiciosApertura s) { return lector::AbreProyecto(e, fichero, s); });
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBAbrirClick();
  ASSERT_GE(f.Estado().EdificioActivo()->GetDatosGenerales().Tipologia_edificio, 3);  // an office
  f.DateTimePicker1->setDate(QDate(2026, 12, 16));
  f.Estado().NotasVisitas[0] = "Visita de la oficina";
  // In the start-up place, its latitude included, which the new project keeps.
  Localizacion lugar = f.Estado().EdificioActivo()->GetLocalizacion();
  AplicaLocalizacionInicio(lugar, TablasLocalidades::DePrograma(f.Estado().CarpetaPrograma).get());
  f.Estado().EdificioActivo()->SetLocalizacion(lugar);
  f.CGauge5->setValue(100);  // as its run left it
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBNuevoClick();

  pruebas::VentanaPrueba limpio;
  TForm1& g = *limpio.form;

  // Every line that differs, each with what a fresh start has.
  const std::vector<std::string> esperado = LoQueLlevaElProyecto(g), visto = LoQueLlevaElProyecto(f);
  ASSERT_EQ(esperado.size(), visto.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(visto[i], esperado[i]);
  // The screen too: the progress box and the global page's caption.
  EXPECT_EQ(f.CGauge5->value(), g.CGauge5->value());
  const auto rotulo = [](pruebas::VentanaPrueba& p) {
    p.form->Estado().PaginaSiguiente = Pagina::Global;
    TDefEdificio w(p.form->Estado(), *p.form);
    return w.Label179->text().toStdString();
  };
  EXPECT_EQ(rotulo(v), rotulo(limpio));
}

TEST(Uform1Paginas, ReiniciaEstudioMejorasSoloRanuras2a285) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  Edificio& e = *f.Estado().EdificioActivo();
  auto est = e.GetEstudioModificaciones();
  est.MejoraSeleccionada.fill(1.0f);
  e.SetEstudioModificaciones(est);
  f.ReiniciaEstudioMejoras();
  est = e.GetEstudioModificaciones();
  EXPECT_FLOAT_EQ(est.MejoraSeleccionada[0], 1.0f);
  EXPECT_FLOAT_EQ(est.MejoraSeleccionada[1], 1.0f);
  EXPECT_FLOAT_EQ(est.MejoraSeleccionada[2], 0.0f);
  EXPECT_FLOAT_EQ(est.MejoraSeleccionada[285], 0.0f);
  EXPECT_FLOAT_EQ(est.MejoraSeleccionada[286], 1.0f);
}

TEST(Uform1Paginas, ImprimirComprueba) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int impresiones = 0, calculos = 0;
  f.SetCalculador([&](Edificio&) { ++calculos; });
  f.RegistraVentanaPagina(Pagina::Imprimir, [&](EstadoPrograma&, ServiciosVentanaPrincipal&) {
    ++impresiones;
    return std::make_unique<QDialog>();
  });
  f.SBImpresorClick();
  EXPECT_EQ(impresiones, 0);
  EXPECT_EQ(calculos, 0);  // an incomplete building never reaches the engine
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].caption, "Valor incorrecto");
  EdificioCorrecto(*f.Estado().EdificioActivo());
  f.SBImpresorClick();
  EXPECT_EQ(impresiones, 1);
  EXPECT_EQ(calculos, 1);
}

TEST(Uform1Paginas, GuardarYAbrirLlamanASusVentanas) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  int abiertos = 0;
  f.SetAbridor([&](EstadoPrograma&, lector::ServiciosApertura s) {
    ++abiertos;
    // "Abriendo fichero" only once a file is chosen.
    EXPECT_FALSE(f.PanelAbrir->isVisibleTo(&f));
    EXPECT_TRUE(s.Abriendo);
    if (s.Abriendo) s.Abriendo();
    EXPECT_TRUE(f.PanelAbrir->isVisibleTo(&f));
    // The main window hands its own opening routines.
    EXPECT_TRUE(s.ReiniciaEstudioMejoras && s.AsignaZonaClimatica && s.AplicaCondicionesUso);
    return lector::ResultadoApertura{};  // not read: nothing to show
  });
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  f.SBAbrirClick();
  EXPECT_EQ(abiertos, 1);
  EXPECT_FALSE(f.PanelAbrir->isVisibleTo(&f));
  // The save window: a cancelled dialog writes nothing and is not taken as saved.
  EXPECT_FALSE(f.GuardarProyecto());
  EXPECT_TRUE(std::filesystem::is_empty(v.programa.carpeta() / "proyectos"));
  const auto ruta = v.programa.carpeta() / "proyectos" / "casa.xml";
  v.rec.fileAnswers.push_back(ruta);
  EXPECT_TRUE(f.GuardarProyecto());
  EXPECT_TRUE(std::filesystem::exists(ruta));
  f.SetGuardador([](TForm1&) { return true; });
  f.EEdifTitulo->setText("Guardado");
  f.SBGuardarClick();
  EXPECT_EQ(f.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo, "Guardado");
  // A save without a dialog is told under the toolbar.
  auto* aviso = f.findChild<QLabel*>("LGuardado");
  ASSERT_NE(aviso, nullptr);
  EXPECT_TRUE(aviso->text().startsWith(QString::fromUtf8("Guardado «casa.xml» a las "))) << aviso->text().toStdString();
}

// The save question comes only when something changed since start-up, the last save or the
// last opening; "Guardar" writes to the project's file once it has one, "Guardar como…" asks.
TEST(Uform1Paginas, PreguntaSoloConCambiosYGuardaEnSuFichero) {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  f.show();
  f.Image5Click();
  const std::filesystem::path carpeta = v.programa.carpeta() / "proyectos";
  f.SetAbridor([](EstadoPrograma&, lector::ServiciosApertura) { return lector::ResultadoApertura{}; });
  // Untouched start: leaving it asks nothing.
  f.SBAbrirClick();
  EXPECT_TRUE(v.rec.questions.empty());
  // A change asks; "Cancelar" keeps it.
  f.EEdifTitulo->setText("Casa");
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  EXPECT_FALSE(f.close());
  EXPECT_EQ(v.rec.questions, std::vector<std::string>{"Confirmación"});
  // The first save asks for a name and proposes none ("Nuevo.xml" is no file of this project).
  v.rec.clear();
  v.rec.fileAnswers.push_back(carpeta / "casa.xml");
  f.SBGuardarClick();
  EXPECT_EQ(v.rec.suggestedNames, std::vector<std::string>{""});
  ASSERT_TRUE(std::filesystem::exists(carpeta / "casa.xml"));
  // Saved: nothing to ask.
  v.rec.clear();
  f.SBAbrirClick();
  EXPECT_TRUE(v.rec.questions.empty());
  // "Guardar" writes to the project's file without a dialog.
  f.EEdifTitulo->setText("Casa grande");
  f.SBGuardarClick();
  EXPECT_TRUE(v.rec.questions.empty());
  EXPECT_NE(pruebas::readFile(carpeta / "casa.xml").find("Casa grande"), std::string::npos);
  // "Guardar como…" asks, proposing the project's file, and the project is then the copy.
  ASSERT_TRUE(f.SBGuardar->menu());
  v.rec.fileAnswers.push_back(carpeta / "copia.xml");
  f.SBGuardar->menu()->actions().front()->trigger();
  EXPECT_EQ(v.rec.suggestedNames, std::vector<std::string>{(carpeta / "casa.xml").string()});
  EXPECT_TRUE(std::filesystem::exists(carpeta / "copia.xml"));
  EXPECT_EQ(f.Estado().FicheroProyecto, carpeta / "copia.xml");
  // The next plain save goes to the copy, without a dialog.
  v.rec.clear();
  f.EEdifTitulo->setText("Copia");
  f.SBGuardarClick();
  EXPECT_TRUE(v.rec.questions.empty());
  EXPECT_NE(pruebas::readFile(carpeta / "copia.xml").find("Copia"), std::string::npos);
  EXPECT_EQ(pruebas::readFile(carpeta / "casa.xml").find("Copia"), std::string::npos);
  // Opened: nothing to ask either, until a change.
  f.SetAbridor({});
  v.rec.fileAnswers.push_back(carpeta / "casa.xml");
  f.SBAbrirClick();
  ASSERT_EQ(f.Estado().FicheroProyecto, carpeta / "casa.xml");
  v.rec.clear();
  f.SetAbridor([](EstadoPrograma&, lector::ServiciosApertura) { return lector::ResultadoApertura{}; });
  f.SBAbrirClick();
  EXPECT_TRUE(v.rec.questions.empty());
  EXPECT_TRUE(f.close());
  EXPECT_TRUE(v.rec.questions.empty());
}

}  // namespace
