// Every command that stores, leaves or closes takes what the title page's entry being typed
// holds first, by the entry's own step, with what derives from it (the zone, the bridges'
// default transmittances); after "Duplicar" every fact of the title page is the pair's,
// never one building's alone.
#include <gtest/gtest.h>

#include <QTest>
#include <QtWidgets>
#include <filesystem>
#include <functional>
#include <string>

#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "app/Uform1.h"
#include "engine/Derivados.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/QtDialog.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

// What the title page's entries give a building: its place, what derives from it, its name.
struct Hechos {
  int asnm;
  std::string zona;
  std::string titulo;
  float forjados, ventanas, pilares;  // default psi, W/mK
  friend bool operator==(const Hechos&, const Hechos&) = default;
};

Hechos HechosDe(const Edificio& e) {
  const Construccion c = e.GetConstruccion();
  return {e.GetLocalizacion().asnm,
          e.GetLocalizacion().zona_temperatura,
          e.GetDatosGenerales().Edificio_Titulo,
          c.U_L_Puentes_forjados,
          c.U_L_Puentes_ventanas,
          c.U_L_Puentes_pilares};
}

std::ostream& operator<<(std::ostream& o, const Hechos& h) {
  return o << h.asnm << " m, " << h.zona << ", '" << h.titulo << "', psi " << h.forjados << " / " << h.ventanas << " / "
           << h.pilares;
}

// The bridges a building holds are those its zone gives.
bool PuentesDerivados(const Edificio& e) {
  Edificio copia(e);
  return !edificio::DerivaPuentesTermicos(copia);
}

// The fixture house (Madrid, 657 m, D3) opened in a shown main window, the start panel gone
// and the window active, so an entry takes the focus as under the user's hand. Page windows
// come and go at once, back to the title page; no run is made.
struct Sesion {
  pruebas::ProgramaCalculo programa;
  platform::RecordingDialog rec;
  platform::qt::ModalHook previo;
  std::unique_ptr<TForm1> form;
  fs::path fichero;

  Sesion() {
    fichero = programa.path() / "proyectos" / "casa.xml";
    fs::copy_file(pruebas::fixtures() / "edificios" / "casa_D3.xml", fichero);
    form = std::make_unique<TForm1>(programa.path(), programa.path());
    previo = platform::qt::setModalHook([this](QDialog&) {
      form->Estado().SalirPrograma = false;
      form->Estado().PaginaSiguiente = Pagina::TituloAutor;
      return 0;
    });
    form->SetCalculador([](Edificio&) {});
    rec.fileAnswers = {fichero};
    form->AbrirProyecto();
    rec.clear();
    form->show();
    form->Label144Click();
    Activa();
  }
  ~Sesion() {
    form.reset();
    platform::qt::setModalHook(previo);
  }
  void Activa() {
    form->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), form.get());
  }
  // Into the entry by the mouse and typed key by key over its text; the focus stays in it.
  void Teclea(QLineEdit* e, const QString& texto) {
    Activa();
    e->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(e->hasFocus());
    e->selectAll();
    for (QChar c : texto) {
      QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &pulsa);
    }
    ASSERT_EQ(e->text(), texto);
  }
  // A town of the list chosen as the user chooses it.
  void Elige(QComboBox* lista, const QString& item) {
    Activa();
    lista->setFocus(Qt::MouseFocusReason);
    const int i = lista->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    lista->setCurrentIndex(i);
    emit lista->activated(i);
  }
  Edificio& Base() { return *form->Estado().GestorEdificios->m_viejo; }
  Edificio* Mejorado() { return form->Estado().GestorEdificios->m_nuevo.get(); }
};

// The project file `fichero` as the core opens it: the base building and the improved one.
struct Reabierto {
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  explicit Reabierto(const fs::path& carpeta, const fs::path& fichero) {
    estado.CarpetaPrograma = carpeta;
    EXPECT_TRUE(lector::AbreProyecto(estado, fichero).abierto);
  }
};

struct Entrada {
  const char* nombre;
  std::function<void(Sesion&)> teclea;
  Hechos esperado;
  bool delPar;  // a place the pair shares
};

struct Orden {
  const char* nombre;
  bool conPar;  // run after "Duplicar", on the improved building
  // Runs the command; returns the file it wrote, empty for one that writes none.
  std::function<fs::path(Sesion&)> ejecuta;
};

constexpr float kE1[3] = {0.39f, 0.29f, 0.72f};
constexpr float kD3[3] = {0.41f, 0.27f, 0.77f};

TEST(Uform1Comandos, CadaOrdenTomaLaEntradaTecleadaConLoQueDeriva) {
  const std::string titulo = "Vivienda unifamiliar en Madrid";
  const Entrada entradas[] = {
      {"altitud",
       [](Sesion& s) { s.Teclea(s.form->Easnmxml, "1200"); },
       {1200, "E1", titulo, kE1[0], kE1[1], kE1[2]},
       true},
      {"zona a mano",
       [](Sesion& s) {
         s.form->CBZonaclimatica->setChecked(true);
         s.Teclea(s.form->EZTxml, "E1");
       },
       {657, "E1", titulo, kE1[0], kE1[1], kE1[2]},
       true},
      {"municipio",
       [](Sesion& s) { s.Elige(s.form->CBCiudadxml, "Navacerrada"); },
       {1207, "E1", titulo, kE1[0], kE1[1], kE1[2]},
       true},
      {"nombre",
       [](Sesion& s) { s.Teclea(s.form->EEdifTitulo, QString::fromUtf8("Casa de la sierra")); },
       {657, "D3", "Casa de la sierra", kD3[0], kD3[1], kD3[2]},
       true},
  };
  const auto pregunta = [](Sesion& s, const std::function<void()>& orden) {
    s.rec.saveAnswers = {platform::SaveAnswer::Ok};
    orden();
    EXPECT_EQ(s.rec.questions.size(), 1u) << "the save question";
    return s.fichero;
  };
  const Orden ordenes[] = {
      {"Guardar", false,
       [](Sesion& s) {
         s.form->SBGuardar->click();
         return s.fichero;
       }},
      {"Guardar como", false,
       [](Sesion& s) {
         const fs::path otro = s.programa.path() / "proyectos" / "otra.xml";
         s.rec.fileAnswers = {otro};
         s.form->SBGuardar->menu()->actions().front()->trigger();
         return otro;
       }},
      {"Nuevo", false, [&](Sesion& s) { return pregunta(s, [&] { s.form->SBNuevo->click(); }); }},
      {"cerrar el programa", false, [&](Sesion& s) { return pregunta(s, [&] { s.form->close(); }); }},
      {"Imprimir", false,
       [](Sesion& s) {
         s.form->SBImpresor->click();
         return fs::path();
       }},
      {"Duplicar", false,
       [](Sesion& s) {
         s.form->SBDuplicar->click();
         EXPECT_NE(s.Mejorado(), nullptr);
         return fs::path();
       }},
      {"pestaña Global", false,
       [](Sesion& s) {
         s.form->PageControl1->setCurrentWidget(s.form->TSGlobales);
         return fs::path();
       }},
      {"cambio de edificio", true,
       [](Sesion& s) {
         s.form->RGEdificioBase->click();
         EXPECT_TRUE(s.form->Estado().GestorEdificios->EsViejoActivo());
         return fs::path();
       }},
      {"Guardar del par", true,
       [](Sesion& s) {
         s.form->SBGuardar->click();
         return s.fichero;
       }},
  };
  for (const Entrada& en : entradas)
    for (const Orden& o : ordenes) {
      SCOPED_TRACE(std::string(en.nombre) + " + " + o.nombre);
      Sesion s;
      if (o.conPar) {
        s.form->SBDuplicar->click();
        ASSERT_NE(s.Mejorado(), nullptr);
      }
      en.teclea(s);
      if (HasFatalFailure()) return;
      const fs::path escrito = o.ejecuta(s);
      // The building typed for holds it, and so does the other of a pair for a shared place.
      Edificio* tecleado = o.conPar ? s.Mejorado() : &s.Base();
      if (escrito.empty()) {
        EXPECT_EQ(HechosDe(*tecleado), en.esperado);
        EXPECT_TRUE(PuentesDerivados(*tecleado));
        if (Edificio* m = s.Mejorado(); m && (en.delPar || !o.conPar)) {
          EXPECT_EQ(HechosDe(tecleado == m ? s.Base() : *m), en.esperado);
        }
        continue;
      }
      ASSERT_TRUE(fs::exists(escrito));
      Reabierto r(s.programa.path(), escrito);
      const auto& gestor = *r.estado.GestorEdificios;
      EXPECT_EQ(HechosDe(o.conPar ? *gestor.m_nuevo : *gestor.m_viejo), en.esperado);
      EXPECT_TRUE(PuentesDerivados(*gestor.m_viejo));
      if (o.conPar) {
        ASSERT_NE(gestor.m_nuevo, nullptr);
        EXPECT_EQ(gestor.m_viejo->GetLocalizacion(), gestor.m_nuevo->GetLocalizacion());
        EXPECT_TRUE(r.rec.messages.empty()) << (r.rec.messages.empty() ? "" : r.rec.messages.front().text);
      }
    }
}

// The title page's place, use, objective and every fact of the certificate (the building's
// identification, the type of work, the date, the certifier) changed while the improved
// building shows (made by "Duplicar", or opened from its pair): both buildings take it, both
// runs load the one climate, and the saved pair reopens as it was, without a word.
TEST(Uform1Comandos, ElParComparteLugarUsoYObjetivo) {
  struct Cambio {
    const char* nombre;
    std::function<void(Sesion&)> haz;
  };
  const Cambio cambios[] = {
      {"provincia", [](Sesion& s) { s.Elige(s.form->CBProvinciaxml, "Burgos"); }},
      {"municipio", [](Sesion& s) { s.Elige(s.form->CBCiudadxml, "Navacerrada"); }},
      {"altitud y Guardar", [](Sesion& s) { s.Teclea(s.form->Easnmxml, "1200"); }},
      {"uso", [](Sesion& s) { s.Elige(s.form->CBUso, s.form->CBUso->itemText(1)); }},
      {"objetivo", [](Sesion& s) { s.form->RBSimulacion->click(); }},
      // Every field that identifies the building, the certificate or the certifier.
      {"nombre", [](Sesion& s) { s.Teclea(s.form->EEdifTitulo, "Casa reformada"); }},
      {"dirección", [](Sesion& s) { s.Teclea(s.form->EEdifDireccion, "Calle Nueva 1"); }},
      {"código postal", [](Sesion& s) { s.Teclea(s.form->EEdifCP, "28999"); }},
      {"referencia catastral", [](Sesion& s) { s.Teclea(s.form->ERefCatastral, "1111111AA1111A0001AA"); }},
      {"año", [](Sesion& s) { s.Teclea(s.form->EAnoConstruccion, "1975"); }},
      {"normativa", [](Sesion& s) { s.Teclea(s.form->ELegislacion, "NBE-CT-79"); }},
      {"nombre y Tab",
       [](Sesion& s) {
         s.Teclea(s.form->EEdifTitulo, "Casa dejada");
         QTest::keyClick(s.form->EEdifTitulo, Qt::Key_Tab);
       }},
      {"tipo de obra",
       [](Sesion& s) {
         s.form->RGCertificacionItems->button(1)->click();
         s.Elige(s.form->CBTipoCalculoHE, s.form->CBTipoCalculoHE->itemText(1));
       }},
      {"equipos por defecto", [](Sesion& s) { s.form->CBModoCalculoInstDefecto->click(); }},
      {"certificador", [](Sesion& s) { s.Teclea(s.form->ECertificadorNombre, "Otra Certificadora"); }},
      {"NIF", [](Sesion& s) { s.Teclea(s.form->ECertificadorNIF, "00000000T"); }},
      {"correo", [](Sesion& s) { s.Teclea(s.form->ECertificadoremail, "otra@example.org"); }},
      {"titulación", [](Sesion& s) { s.Elige(s.form->CBTitulacion, s.form->CBTitulacion->itemText(3)); }},
      {"provincia del certificador",
       [](Sesion& s) { s.Elige(s.form->ECertificadorProvincia, s.form->ECertificadorProvincia->itemText(2)); }},
      {"fecha", [](Sesion& s) { s.Teclea(s.form->DateTimePicker1->Linea(), "15/01/2027"); }},
  };
  for (bool abierto : {false, true})
    for (const Cambio& c : cambios) {
      SCOPED_TRACE(std::string(c.nombre) + (abierto ? ", par abierto" : ", tras Duplicar"));
      Sesion s;
      s.form->SBDuplicar->click();
      ASSERT_NE(s.Mejorado(), nullptr);
      if (abierto) {
        s.form->SBGuardar->click();
        s.rec.saveAnswers = {platform::SaveAnswer::No};
        s.rec.fileAnswers = {s.fichero};
        ASSERT_TRUE(s.form->AbrirProyecto());
        ASSERT_NE(s.Mejorado(), nullptr);
        if (s.form->Estado().GestorEdificios->EsViejoActivo()) s.form->RGEdificioMejorado->click();
      }
      ASSERT_EQ(s.form->Estado().EdificioActivo(), s.Mejorado());
      const Localizacion antes = s.Base().GetLocalizacion();
      const DatosGenerales dgAntes = s.Base().GetDatosGenerales();
      ASSERT_NE(s.Base().GetCalculo()->SeriesClima(), nullptr);
      const auto climaAntes = s.Base().GetCalculo()->SeriesClima()->TSEMensual;
      c.haz(s);
      if (HasFatalFailure()) return;
      s.form->SBGuardar->click();

      Edificio& base = s.Base();
      Edificio& mejorado = *s.Mejorado();
      // The change was taken, into both.
      const DatosGenerales dg = base.GetDatosGenerales();
      DatosGenerales delCertificado = dgAntes;
      EXPECT_TRUE(base.GetLocalizacion() != antes || dg.Tipologia_edificio != dgAntes.Tipologia_edificio ||
                  dg.Tiposimulacion != dgAntes.Tiposimulacion || IgualaDatosCertificado(dg, delCertificado));
      // One certificate: every fact of it the same in both.
      DatosGenerales delMejorado = mejorado.GetDatosGenerales();
      EXPECT_FALSE(IgualaDatosCertificado(dg, delMejorado));
      EXPECT_EQ(base.GetLocalizacion(), mejorado.GetLocalizacion());
      EXPECT_EQ(base.GetDatosGenerales().Tipologia_edificio, mejorado.GetDatosGenerales().Tipologia_edificio);
      EXPECT_EQ(base.GetDatosGenerales().Tiposimulacion, mejorado.GetDatosGenerales().Tiposimulacion);
      EXPECT_TRUE(PuentesDerivados(base));
      EXPECT_TRUE(PuentesDerivados(mejorado));
      // One climate for the pair's runs: the new place's, when it moved.
      ASSERT_NE(base.GetCalculo()->SeriesClima(), nullptr);
      ASSERT_NE(mejorado.GetCalculo()->SeriesClima(), nullptr);
      const auto clima = base.GetCalculo()->SeriesClima()->TSEMensual;
      EXPECT_EQ(mejorado.GetCalculo()->SeriesClima()->TSEMensual, clima);
      if (base.GetLocalizacion().zona_temperatura != antes.zona_temperatura) {
        EXPECT_NE(clima, climaAntes);
      }

      Reabierto r(s.programa.path(), s.fichero);
      const auto& gestor = *r.estado.GestorEdificios;
      ASSERT_NE(gestor.m_nuevo, nullptr);
      EXPECT_EQ(gestor.m_viejo->GetLocalizacion(), base.GetLocalizacion());
      EXPECT_EQ(gestor.m_nuevo->GetLocalizacion(), mejorado.GetLocalizacion());
      EXPECT_EQ(gestor.m_nuevo->GetDatosGenerales().Tipologia_edificio,
                mejorado.GetDatosGenerales().Tipologia_edificio);
      EXPECT_EQ(gestor.m_nuevo->GetDatosGenerales().Tiposimulacion, mejorado.GetDatosGenerales().Tiposimulacion);
      for (const Edificio* leido : {gestor.m_viejo.get(), gestor.m_nuevo.get()}) {
        DatosGenerales l = leido->GetDatosGenerales();
        EXPECT_FALSE(IgualaDatosCertificado(dg, l));
      }
      EXPECT_TRUE(r.rec.messages.empty()) << (r.rec.messages.empty() ? "" : r.rec.messages.front().text);
    }
}

}  // namespace
