// Show then commit is the identity: every fixture project opened, every page of the building,
// systems, results and compliance windows shown, and every command that commits run with
// nothing typed (save as, print, duplicate, the building switch and back, "Nuevo" answered "Sí"
// over a copy): the project stored is the one opened, field by field, and it certifies the
// same figures.
#include <gtest/gtest.h>

#include <QMenu>
#include <QtWidgets>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CasaEnProvincia.h"
#include "Diferencias.h"
#include "Maquetacion.h"
#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "SesionVentanas.h"
#include "SinSello.h"
#include "app/Uform1.h"
#include "app/Uventanapaginas.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Uresultadost.h"
#include "systems/SeleccionServicios.h"
#include "systems/Uequipos.h"

namespace fs = std::filesystem;
using namespace pruebas::sesion;

namespace {

class Identidad : public ::testing::TestWithParam<int> {};

TEST_P(Identidad, MostrarYGuardarSinTeclearNoCambiaNada) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const Proyecto p = Proyectos(programa.path())[static_cast<std::size_t>(GetParam())];
  SCOPED_TRACE(p.nombre);
  Sesion s(programa.path());
  p.abre(s);
  // The copy the project now is: "Nuevo" answered "Sí" writes over it.
  const std::string abierto = s.GuardaComo(s.f.SBGuardar, "copia.xml");
  const Cifras cifras = Certifica(*s.estado().EdificioActivo());
  // Held as the title page shows it: pressing the objective shown certifies the same figures.
  if (s.f.RBCertificacion->isChecked()) {
    EXPECT_TRUE(CertificacionElegida(s.estado().EdificioActivo()->GetDatosGenerales().Tiposimulacion));
    s.f.RBCertificacionClick();
    EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras) << "Certificación";
  }
  auto igual = [&](const std::string& guardado, const char* donde) {
    EXPECT_EQ(pruebas::firstDifference(abierto, guardado), "") << donde;
    EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras) << donde;
  };

  VentanaEdificio(s, [&](TDefEdificio& w) { igual(s.GuardaComo(w.SBGuardar, "edificio.xml"), "edificio"); });
  // "Imprimir" commits the window first; whether it prints or asks for data, nothing moves.
  VentanaEdificio(s, [&](TDefEdificio& w) {
    w.SBImpresorClick();
    igual(s.GuardaComo(w.SBGuardar, "imprimir.xml"), "imprimir");
  });
  VentanaSistemas(s, [&](TTEquipos& w) { igual(s.GuardaComo(w.SBGuardar, "sistemas.xml"), "sistemas"); });
  VentanaCalculo<TResultadosT>(s, Pagina::Resultados, [&](TResultadosT& w) {
    igual(s.GuardaComo(w.SBGuardar, "resultados.xml"), "resultados");
  });
  VentanaCalculo<THE1>(s, Pagina::HE1, [&](THE1& w) { igual(s.GuardaComo(w.SBGuardar, "he.xml"), "cumplimiento"); });
  // "Nuevo" answered "Sí": a question, if any, writes the copy as it was.
  VentanaEdificio(s, [&](TDefEdificio& w) {
    s.rec.saveAnswers.clear();
    s.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    w.SBNuevoClick();
  });
  EXPECT_EQ(pruebas::firstDifference(abierto, pruebas::SinSello(Lee(programa.path() / "proyectos" / "copia.xml"))), "")
      << "Nuevo";

  // The copy again, duplicated through the building window: the base is the one opened and
  // the improved one its copy, after every page of both and the switch in both windows.
  s.Abre(programa.path() / "proyectos" / "copia.xml");
  const std::string base = Registro(s.estado(), *s.estado().EdificioActivo());
  VentanaEdificio(s, [&](TDefEdificio& w) { w.SBDuplicarClick(); });
  ASSERT_NE(s.estado().GestorEdificios->m_viejo, nullptr);
  const Edificio& viejo = *s.estado().GestorEdificios->m_viejo;
  EXPECT_EQ(pruebas::firstDifference(base, Registro(s.estado(), viejo)), "") << "duplicar";
  const std::string mejorado = Registro(s.estado(), *s.estado().EdificioActivo());
  auto ambos = [&](const char* donde) {
    EXPECT_EQ(pruebas::firstDifference(base, Registro(s.estado(), viejo)), "") << donde << ": base";
    EXPECT_EQ(pruebas::firstDifference(mejorado, Registro(s.estado(), *s.estado().EdificioActivo())), "")
        << donde << ": mejorado";
  };
  VentanaEdificio(s, [&](TDefEdificio&) { ambos("edificio"); });
  VentanaSistemas(s, [&](TTEquipos&) { ambos("sistemas"); });
  EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), cifras) << "mejorado";
  platform::qt::setModalHook(previo);
}

std::string NombreProyecto(const ::testing::TestParamInfo<int>& info) {
  static const std::vector<std::string> nombres = {"casa_D3", "bloque_B4",     "oficina_C2", "v20",   "v22",    "v24",
                                                   "iee",     "Illes_Balears", "Las_Palmas", "Ceuta", "Melilla"};
  return nombres[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Proyectos, Identidad, ::testing::Range(0, 11), NombreProyecto);

}  // namespace

namespace {

// The house in E1 with the objective and the default-equipment choice a new project holds,
// certified; then with "Certificación" pressed on the title page, certified again: the same
// figures, and no cooling for a dwelling in E1 (the certification's rule).
TEST(ObjetivoMostrado, UnProyectoNuevoCertificaComoCertificacion) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const bool nuevo : {false, true}) {
    for (const char* equipos : {"SI", "NO"}) {
      SCOPED_TRACE(std::string(nuevo ? "Nuevo" : "arranque") + ", equipos por defecto " + equipos);
      Sesion s(programa.path());
      if (nuevo) {
        s.rec.saveAnswers.push_back(platform::SaveAnswer::No);
        s.f.SBNuevoClick();
      }
      const DatosGenerales inicio = s.estado().EdificioActivo()->GetDatosGenerales();
      EXPECT_EQ(inicio.Tiposimulacion, ObjetivoCalculo::Certificacion);
      EXPECT_TRUE(s.f.RBCertificacion->isChecked());
      const fs::path casa = pruebas::CasaEn(programa.path(), "e1.xml", "Burgos", [&](DatosGenerales& d) {
        d.Tiposimulacion = inicio.Tiposimulacion;
        d.Equipos_Defecto = equipos;
      });
      s.Abre(casa);
      ASSERT_EQ(s.estado().EdificioActivo()->GetLocalizacion().zona_temperatura, "E1");
      const Cifras comoNuevo = Certifica(*s.estado().EdificioActivo());
      s.f.RBCertificacionClick();
      const Cifras certificacion = Certifica(*s.estado().EdificioActivo());
      EXPECT_EQ(comoNuevo, certificacion);
      EXPECT_FLOAT_EQ(s.estado().EdificioActivo()->GetCalculo()->m_BaseCalculo.Mes(MensualBC::EPNoRRefrigeracion)[0],
                      0.0f);
    }
  }
  platform::qt::setModalHook(previo);
}

// An objective the program does not have: told as the file opens, shown and held as the
// certification, and written so by the next save, which the next opening reads in silence.
TEST(ObjetivoMostrado, UnObjetivoDesconocidoSeGuardaComoElQueSeMuestra) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  std::string texto = Lee(pruebas::fixtures() / "edificios" / "casa_D3.xml");
  const std::string de = "<Tiposimulacion name=\"Certificacion\" />";
  ASSERT_NE(texto.find(de), std::string::npos);
  texto.replace(texto.find(de), de.size(), "<Tiposimulacion name=\"Auditoria\" />");
  const fs::path fichero = programa.path() / "proyectos" / "auditoria.xml";
  pruebas::writeFile(fichero, texto);
  Sesion s(programa.path());
  s.Abre(fichero);
  ASSERT_FALSE(s.rec.messages.empty());
  std::string dichos;
  for (const auto& m : s.rec.messages) dichos += m.text + "\n";
  EXPECT_NE(dichos.find("'Objetivo de aplicación del programa' tiene el texto 'Auditoria'"), std::string::npos)
      << dichos;
  EXPECT_TRUE(s.f.RBCertificacion->isChecked());
  EXPECT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Tiposimulacion, ObjetivoCalculo::Certificacion);
  const std::string guardado = s.GuardaComo(s.f.SBGuardar, "reguardado.xml");
  EXPECT_NE(guardado.find("<Tiposimulacion name=\"Certificacion\" />"), std::string::npos);
  s.rec.messages.clear();
  s.Abre(programa.path() / "proyectos" / "reguardado.xml");
  for (const auto& m : s.rec.messages)
    EXPECT_EQ(m.text.find("Objetivo de aplicación del programa"), std::string::npos) << m.text;
  platform::qt::setModalHook(previo);
}

}  // namespace

namespace {

// Keys into `e` with the focus in it, as a user types over its text.
void Teclea(QLineEdit* e, const char* texto) {
  e->setFocus();
  Procesa();
  e->selectAll();
  for (QChar c : QString::fromUtf8(texto)) {
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &suelta);
  }
}

float Litros(const Edificio& e) { return e.GetDatosGenerales().ConsumoAgua_litros_dia; }

// A new house made through the building window, at start-up and after "Nuevo": the rooms
// typed and left, typed and saved at once, typed and typed back. The litres held, saved and
// certified are the final ones the page shows, which are the demand of the rooms it shows.
TEST(ACSDeUnaCasaNueva, CertificaElAguaCalienteQueMuestraLaPagina) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  struct Tecleo {
    int cuarto;  // 0 double bedrooms, 1 living rooms, 2 bathrooms
    const char* texto;
  };
  struct Caso {
    const char* nombre;
    std::vector<Tecleo> teclas;  // the last one is not left when `sale` is false
    bool sale;
    bool vuelve;  // the last count typed is the one the page started with
  };
  const Caso casos[] = {
      {"nada tecleado", {}, true, false},
      {"dormitorios y baños, dejados", {{0, "4"}, {2, "2"}}, true, false},
      {"dormitorios, guardado sin dejarlos", {{0, "3"}}, false, false},
      {"dormitorios subidos y vueltos a bajar", {{0, "5"}, {0, ""}}, true, true},
  };
  for (const bool nuevo : {false, true})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(nuevo ? "Nuevo, " : "arranque, ") + c.nombre);
      Sesion s(programa.path());
      if (nuevo) {
        s.rec.saveAnswers.push_back(platform::SaveAnswer::No);
        s.f.SBNuevoClick();
      }
      Edificio& e = *s.estado().EdificioActivo();
      s.estado().PaginaSiguiente = Pagina::Global;
      TDefEdificio w(s.estado(), s.f);
      w.resize(1024, 768);
      w.show();
      QApplication::setActiveWindow(&w);
      Procesa();
      ASSERT_EQ(w.PageControl1->currentWidget(), w.TSGlobales);
      QLineEdit* cuartos[] = {w.EDormitorios[0], w.EEstar[0], w.EBanos[0]};
      const QString inicial = cuartos[0]->text();
      const std::string demandaInicial = w.LabelConsumoACS->text().toStdString();
      // Held from the first moment the page shows it.
      EXPECT_EQ(w.EditConsumoCTEACS3->text().toStdString(), demandaInicial);
      EXPECT_EQ(platform::formatFixed(Litros(e), 0, ','), demandaInicial);
      EXPECT_GT(Litros(e), 0.0f);
      for (const Tecleo& t : c.teclas) Teclea(cuartos[t.cuarto], *t.texto ? t.texto : inicial.toUtf8().constData());
      if (c.sale) {
        w.Enrenov->setFocus();
        Procesa();
      }
      const std::string guardado = s.GuardaComo(w.SBGuardar, "casa_nueva.xml");
      const std::string demanda = w.LabelConsumoACS->text().toStdString();
      if (!c.teclas.empty()) {
        if (c.vuelve)
          EXPECT_EQ(demanda, demandaInicial);
        else
          EXPECT_NE(demanda, demandaInicial);
      }
      EXPECT_EQ(w.EditConsumoCTEACS3->text().toStdString(), demanda);
      EXPECT_EQ(platform::formatFixed(Litros(e), 0, ','), demanda);
      // Saved so, and certified with it.
      s.Abre(programa.path() / "proyectos" / "casa_nueva.xml");
      Edificio& abierto = *s.estado().EdificioActivo();
      EXPECT_EQ(platform::formatFixed(Litros(abierto), 0, ','), demanda);
      const Cifras cifras = Certifica(abierto);
      float acs = 0;
      for (float m : abierto.GetCalculo()->m_BaseCalculo.Mes(MensualBC::DemandaACS)) acs += m;
      EXPECT_GT(acs, 0.0f);
      DatosGenerales dg = abierto.GetDatosGenerales();
      dg.ConsumoAgua_litros_dia = platform::readFloat(demanda, ',', platform::Points::Typed).value;
      abierto.SetDatosGenerales(dg);
      EXPECT_EQ(Certifica(abierto), cifras);
    }
  platform::qt::setModalHook(previo);
}

// Files that give no objective the program shows as itself (none, "No_Existe", an empty
// text; the old text formats, which have none), with the default equipment ticked or not, in
// a zone with and without cooling: told once as they open, shown and held as the
// certification, certified as pressing "Certificación" certifies them, and saved so.
TEST(ObjetivoMostrado, UnFicheroSinObjetivoSeCertificaYSeGuardaComoCertificacion) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  struct Caso {
    std::string nombre;
    fs::path fichero;
  };
  std::vector<Caso> casos;
  for (const char* provincia : {"Madrid", "Burgos"})
    for (const char* equipos : {"SI", "NO"})
      for (const ObjetivoCalculo objetivo : {ObjetivoCalculo::NoElegido, ObjetivoCalculo::SinDato}) {
        const std::string nombre = std::string(provincia) + "_" + equipos + "_" +
                                   (objetivo == ObjetivoCalculo::NoElegido ? "No_Existe" : "vacio");
        casos.push_back(
            {nombre, pruebas::CasaEn(programa.path(), (nombre + ".xml").c_str(), provincia, [&](DatosGenerales& d) {
               d.Tiposimulacion = objetivo;
               d.Equipos_Defecto = equipos;
             })});
      }
  // The element left out altogether.
  std::string sinElemento = Lee(pruebas::fixtures() / "edificios" / "casa_D3.xml");
  const std::string elemento = "<Tiposimulacion name=\"Certificacion\" />";
  ASSERT_NE(sinElemento.find(elemento), std::string::npos);
  sinElemento.erase(sinElemento.find(elemento), elemento.size());
  casos.push_back({"sin_elemento", programa.path() / "proyectos" / "sin_elemento.xml"});
  pruebas::writeFile(casos.back().fichero, sinElemento);
  for (const char* v : {"v20", "v22", "v24"})
    casos.push_back({v, pruebas::fixtures() / "project" / "texto" / (std::string(v) + ".txt")});

  const auto sobreObjetivo = [](const platform::RecordingDialog& rec) {
    int n = 0;
    for (const auto& m : rec.messages)
      for (std::size_t p = m.text.find("Objetivo de aplicación del programa"); p != std::string::npos;
           p = m.text.find("Objetivo de aplicación del programa", p + 1))
        ++n;
    return n;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(programa.path());
    s.rec.messages.clear();
    s.Abre(c.fichero);
    EXPECT_EQ(sobreObjetivo(s.rec), 1);
    EXPECT_TRUE(s.f.RBCertificacion->isChecked());
    Edificio& e = *s.estado().EdificioActivo();
    EXPECT_EQ(e.GetDatosGenerales().Tiposimulacion, ObjetivoCalculo::Certificacion);
    const Cifras abierto = Certifica(e);
    s.f.RBCertificacionClick();
    EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), abierto);
    const std::string guardado = s.GuardaComo(s.f.SBGuardar, "certificacion.xml");
    EXPECT_NE(guardado.find(elemento), std::string::npos);
    s.rec.messages.clear();
    s.Abre(programa.path() / "proyectos" / "certificacion.xml");
    EXPECT_EQ(sobreObjetivo(s.rec), 0);
    EXPECT_EQ(Certifica(*s.estado().EdificioActivo()), abierto);
  }
  platform::qt::setModalHook(previo);
}

// The two buildings of a project, one certificate (its title page's facts are the pair's)
// with a view of the work of its own each. In each page window the switch goes to the other
// building, then each committing command runs: every file written holds each building's own
// data, and "Nuevo" asks nothing.
TEST(CambioDeEdificio, CadaVentanaYCadaOrdenDejanACadaEdificioSusDatos) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const fs::path pareja = programa.path() / "proyectos" / "pareja.xml";
  const fs::path companero = lector::FicheroCompanero(pareja);
  std::string textoBase, textoMejorado;
  {
    Sesion s(programa.path());
    s.Abre(pruebas::fixtures() / "edificios" / "casa_D3.xml");
    VentanaEdificio(s, [&](TDefEdificio& w) { w.SBDuplicarClick(); });
    Edificio& mejorado = *s.estado().EdificioActivo();
    ASSERT_EQ(&mejorado, s.estado().GestorEdificios->m_nuevo.get());
    DatosGenerales dg = mejorado.GetDatosGenerales();
    dg.Modo_Vision = dg.Modo_Vision == "Completo" ? "Simplificado" : "Completo";
    const std::string vista = "<Modo_Vision name=\"" + dg.Modo_Vision + "\"";
    mejorado.SetDatosGenerales(dg);
    s.GuardaComo(s.f.SBGuardar, "pareja.xml");
    textoBase = Lee(pareja);
    textoMejorado = Lee(companero);
    ASSERT_NE(textoMejorado.find(vista), std::string::npos);
    ASSERT_EQ(textoBase.find(vista), std::string::npos);
  }
  enum class Orden { Guardar, NuevoSi, CerrarSi, Nuevo };
  const std::pair<Orden, const char*> ordenes[] = {{Orden::Guardar, "Guardar"},
                                                   {Orden::NuevoSi, "Nuevo, Sí"},
                                                   {Orden::CerrarSi, "cerrar, Sí"},
                                                   {Orden::Nuevo, "Nuevo"}};
  // The switch to the other building, then the command, in `w`.
  const auto cambiaYOrdena = [](Sesion& s, TVentanaPaginas& w, Orden orden) {
    QButtonGroup* edificios = w.RGEdificioItems;
    ASSERT_TRUE(edificios->button(0)->isVisible());
    const int otro = edificios->checkedId() == 0 ? 1 : 0;
    edificios->button(otro)->click();
    Procesa();
    s.rec.saveAnswers.clear();
    s.rec.questions.clear();
    if (orden != Orden::Nuevo) s.rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
    switch (orden) {
      case Orden::Guardar: w.SBGuardarClick(); break;
      case Orden::NuevoSi:
      case Orden::Nuevo: w.SBNuevoClick(); break;
      case Orden::CerrarSi:
        EXPECT_TRUE(s.estado().SalirPrograma);  // the close asks, as the program's end
        w.close();
        break;
    }
    Procesa();
    if (orden == Orden::Nuevo) EXPECT_TRUE(s.rec.questions.empty());
  };
  const std::pair<const char*, std::function<void(Sesion&, Orden)>> ventanas[] = {
      {"edificio", [&](Sesion& s, Orden o) { VentanaEdificio(s, [&](TDefEdificio& w) { cambiaYOrdena(s, w, o); }); }},
      {"sistemas", [&](Sesion& s, Orden o) { VentanaSistemas(s, [&](TTEquipos& w) { cambiaYOrdena(s, w, o); }); }},
      {"resultados",
       [&](Sesion& s, Orden o) {
         VentanaCalculo<TResultadosT>(s, Pagina::Resultados, [&](TResultadosT& w) { cambiaYOrdena(s, w, o); });
       }},
      {"cumplimiento",
       [&](Sesion& s, Orden o) { VentanaCalculo<THE1>(s, Pagina::HE1, [&](THE1& w) { cambiaYOrdena(s, w, o); }); }},
  };
  for (const auto& [ventana, abre] : ventanas)
    for (const auto& [orden, nombre] : ordenes) {
      SCOPED_TRACE(std::string(ventana) + ", " + nombre);
      pruebas::writeFile(pareja, textoBase);
      pruebas::writeFile(companero, textoMejorado);
      Sesion s(programa.path());
      s.Abre(pareja);
      ASSERT_NE(s.estado().GestorEdificios->m_nuevo, nullptr);
      abre(s, orden);
      EXPECT_EQ(pruebas::firstDifference(pruebas::SinSello(textoBase), pruebas::SinSello(Lee(pareja))), "") << "base";
      EXPECT_EQ(pruebas::firstDifference(pruebas::SinSello(textoMejorado), pruebas::SinSello(Lee(companero))), "")
          << "mejorado";
    }
  platform::qt::setModalHook(previo);
}

// A fresh project, and a house opened with the default equipment unticked: every window
// opened (the results and compliance ones certify, or refuse to), then "Nuevo" asks nothing
// and the box is as it was.
TEST(CambioDeEdificio, AbrirCadaVentanaNoCambiaElProyecto) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  const fs::path sinEquipos = pruebas::CasaEn(programa.path(), "sin_equipos.xml", "Madrid", [](DatosGenerales& d) {
    d.Tiposimulacion = ObjetivoCalculo::Certificacion;
    d.Equipos_Defecto = "NO";
  });
  for (const bool abierto : {false, true}) {
    SCOPED_TRACE(abierto ? "casa sin equipos por defecto" : "proyecto nuevo");
    Sesion s(programa.path());
    if (abierto) s.Abre(sinEquipos);
    const std::string equipos = s.estado().EdificioActivo()->GetDatosGenerales().Equipos_Defecto;
    VentanaEdificio(s, [](TDefEdificio&) {});
    VentanaSistemas(s, [](TTEquipos&) {});
    VentanaCalculo<TResultadosT>(s, Pagina::Resultados, [](TResultadosT&) {});
    VentanaCalculo<THE1>(s, Pagina::HE1, [](THE1&) {});
    EXPECT_EQ(s.estado().EdificioActivo()->GetDatosGenerales().Equipos_Defecto, equipos);
    EXPECT_EQ(s.f.CBModoCalculoInstDefecto->isChecked(), equipos == "SI");
    s.rec.questions.clear();
    s.rec.saveAnswers.clear();
    s.f.SBNuevoClick();
    EXPECT_TRUE(s.rec.questions.empty());
  }
  platform::qt::setModalHook(previo);
}

}  // namespace
