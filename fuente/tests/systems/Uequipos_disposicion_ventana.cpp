// The service panels laid out in the systems window: what the window shows for
// each installation of the fixture buildings is what the core layout table says,
// the eye buttons of the simplified mode, and a missing scheme picture.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <filesystem>

#include "../app/Uform1_apoyo.h"
#include "Rutas.h"
#include "Uequipos_apoyo.h"
#include "model/Edificio.h"
#include "project/LectorProyecto.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/DisposicionPaneles.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;
using Bombas = std::vector<std::string>;

bool AbreEjemplo(VentanaPrueba& v, const char* fichero) {
  return lector::AbreProyecto(v.form->Estado(), pruebas::fixtures() / "edificios" / fichero).abierto;
}

struct Ventana : pruebas::VentanaEquipos {
  using VentanaEquipos::VentanaEquipos;
  // A click on the installation of service `servicio` (1-based), as the user makes it.
  void EligeInstalacion(int servicio) {
    w->SeleccionaNodo(2 * servicio);
    w->LVSistemasClick();
  }
  QWidget* Control(const std::string& n) const { return w->findChild<QWidget*>(QString::fromStdString(n)); }
  // The pump names of the rows shown, row 1 first; a hidden row ends the list.
  Bombas FilasBombas() const {
    Bombas b;
    for (int f = 1; f <= 6; ++f) {
      auto* e = w->findChild<QLineEdit*>(QString("E_%1").arg(f * 10));
      if (!e || e->isHidden()) break;
      b.push_back(e->text().toStdString());
    }
    return b;
  }
  // The picture an image shows, as read into the window's cache; empty when none.
  bool MuestraEsquema(const std::string& imagen, const std::string& dibujo) const {
    auto* l = w->findChild<QLabel*>(QString::fromStdString(imagen));
    const auto it = w->Esquemas.find((estado.CarpetaPrograma / "bmp" / "Equipos" / dibujo).string());
    return l && it != w->Esquemas.end() && !it->second.isNull() && l->pixmap().cacheKey() == it->second.cacheKey();
  }
  // The window against the core table for what the window reads now; `falta` names a
  // picture taken away, whose image must be left empty.
  void CompruebaContraTabla(const std::string& caso, const std::string& falta = {}) const {
    const sistemas::Disposicion d = sistemas::DisponePanel(w->DatosDisposicion());
    for (const auto& [nombre, visible] : d.visible) {
      if (QWidget* c = Control(nombre)) {
        EXPECT_EQ(!c->isHidden(), visible) << caso << ": " << nombre;
      }
    }
    for (const auto& [imagen, dibujo] : d.imagenes) {
      if (dibujo == falta) {
        EXPECT_TRUE(w->findChild<QLabel*>(QString::fromStdString(imagen))->pixmap().isNull()) << caso;
      } else {
        EXPECT_TRUE(MuestraEsquema(imagen, dibujo)) << caso << ": " << dibujo;
      }
    }
    EXPECT_EQ(FilasBombas(), d.bombas) << caso;
    EXPECT_EQ(w->PageControl2->isTabVisible(w->PageControl2->indexOf(w->TabSheet3)), d.pestanaSolar) << caso;
    if (d.itemSolar >= 0) {
      EXPECT_EQ(w->RBTipoInstalacionSTItems->checkedId(), d.itemSolar) << caso;
    }
  }
};

}  // namespace

// Every combo the layout reads and every scheme image it loads exists in the window.
TEST(UequiposDisposicion, LaVentanaTieneLoQueLaTablaLeeYCarga) {
  VentanaPrueba v;
  Ventana u(v);
  for (const std::string& n : sistemas::CombosDisposicion())
    EXPECT_TRUE(u.w->findChild<QComboBox*>(QString::fromStdString(n))) << n;
  for (const std::string& n : sistemas::ControlesDisposicion())
    if (n.starts_with("IM")) {
      EXPECT_TRUE(u.w->findChild<QLabel*>(QString::fromStdString(n))) << n;
    }
}

TEST(UequiposDisposicion, CadaInstalacionDeLosEdificiosDeEjemplo) {
  struct Caso {
    const char* fichero;
    int servicio;
    const char* panel;
    Bombas bombas;
    std::vector<std::pair<const char*, const char*>> esquemas;
    bool solar;
  };
  const Caso casos[] = {
      {"casa_D3.xml", 1, "GeneradorMixto", {"BSBZ", "BGEN1", "BDEP"}, {{"IMMixto", "CalACSDeposito.bmp"}}, false},
      // The block's tank is fed straight from its solar tank.
      {"bloque_B4.xml", 1, "GeneradorMixto", {"BSBZ", "BGEN1", "BRET", "BDEP"}, {}, true},
      {"bloque_B4.xml", 2, "GeneradorRefri", {}, {{"IMRefrig", "SplitGfrio.bmp"}}, false},
      {"oficina_C2.xml", 1, "GeneradorCaleRefri", {}, {{"IMAGESEmiCaleRefri", "VRVfriocalor.bmp"}}, false},
      {"oficina_C2.xml", 2, "GeneradorACS", {}, {}, false},
  };
  for (const Caso& c : casos) {
    VentanaPrueba v;
    ASSERT_TRUE(AbreEjemplo(v, c.fichero)) << c.fichero;
    v.rec.messages.clear();  // the reader's notes on the file
    Ventana u(v, "Completo");
    u.EligeInstalacion(c.servicio);
    const std::string caso = std::string(c.fichero) + " " + std::to_string(c.servicio);
    u.CompruebaContraTabla(caso);
    EXPECT_FALSE(u.Control(c.panel)->isHidden()) << caso;
    EXPECT_EQ(u.FilasBombas(), c.bombas) << caso;
    for (const auto& [imagen, dibujo] : c.esquemas) EXPECT_TRUE(u.MuestraEsquema(imagen, dibujo)) << caso << dibujo;
    EXPECT_EQ(u.w->PageControl2->isTabVisible(u.w->PageControl2->indexOf(u.w->TabSheet3)), c.solar) << caso;
    EXPECT_TRUE(v.rec.messages.empty()) << caso;
  }
}

// One boiler shows one boiler's box, whichever installation was shown before it.
TEST(UequiposDisposicion, UnaCalderaTrasDosGeneradores) {
  VentanaPrueba v;
  ASSERT_TRUE(AbreEjemplo(v, "casa_D3.xml"));
  Edificio& e = *v.form->Estado().EdificioActivo();
  for (const char* conf : {"1 BC aire-agua + 1 Caldera", "1 Caldera"}) {
    auto* s = new SistemaResidencial("Calefaccion", 100, 100, 100, "Calefaccion");
    Instalaciones i = Instalaciones::CreaDefecto("Calefaccion", "Individual/Vivienda");
    i.Seleccion = i.Configuracion = conf;
    s->AnadeInstalacion(i);
    e.AnadeSistemaResidencial(s);
  }
  const int dos = e.NumSistemasResidenciales() - 1;
  Ventana u(v, "Completo");
  const auto cajas = [&u] {
    int n = 0;
    for (QGroupBox* g : u.Control("GeneradorCale")->findChildren<QGroupBox*>())
      if (g->title() == "Datos de cada caldera" && g->isVisibleTo(u.Control("GeneradorCale"))) ++n;
    return n;
  };
  u.EligeInstalacion(dos);
  EXPECT_EQ(cajas(), 1);  // the second generator's
  u.EligeInstalacion(dos + 1);
  EXPECT_EQ(cajas(), 1);
  u.CompruebaContraTabla("1 Caldera tras dos generadores");
}

// The simplified mode hides the details until the open eye is clicked; the closed eye undoes it.
TEST(UequiposDisposicion, OjosDelModoSimplificado) {
  VentanaPrueba v;
  ASSERT_TRUE(AbreEjemplo(v, "casa_D3.xml"));
  Ventana u(v, "Simplificado");
  u.EligeInstalacion(1);
  EXPECT_TRUE(u.w->PBombas->isHidden());
  EXPECT_TRUE(u.Control("GBMixtoTimp")->isHidden());
  EXPECT_FALSE(u.w->SBOjoAbierto->isHidden());
  u.w->SBOjoAbierto->click();
  EXPECT_FALSE(u.w->PBombas->isHidden());
  EXPECT_FALSE(u.Control("GBMixtoTimp")->isHidden());
  EXPECT_TRUE(u.w->SBOjoAbierto->isHidden());
  EXPECT_FALSE(u.w->SBOjocerrado->isHidden());
  u.CompruebaContraTabla("ojo abierto");
  u.w->SBOjocerrado->click();
  EXPECT_TRUE(u.w->PBombas->isHidden());
  EXPECT_FALSE(u.w->SBOjoAbierto->isHidden());
  EXPECT_TRUE(u.w->SBOjocerrado->isHidden());
  u.CompruebaContraTabla("ojo cerrado");
}

// A picture that is gone leaves its image empty; the rest of the layout is done, and
// the user is told once in the run, not at every layout.
TEST(UequiposDisposicion, UnEsquemaQueFaltaNoDetieneLaDisposicion) {
  VentanaPrueba v;
  ASSERT_TRUE(AbreEjemplo(v, "casa_D3.xml"));
  // The program folder's scheme pictures but one, linked before the window does it.
  namespace fs = std::filesystem;
  const fs::path equipos = v.programa.carpeta() / "bmp" / "Equipos";
  fs::create_directories(equipos);
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(fs::path(TALVO_PROGRAMA) / "bmp" / "Equipos"))
    fs::create_symlink(f.path(), equipos / f.path().filename(), ec);
  fs::remove(equipos / "CalACSDeposito.bmp");  // the link only
  v.rec.messages.clear();                      // the reader's notes on the file
  Ventana u(v, "Completo");
  u.EligeInstalacion(1);
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_NE(v.rec.messages[0].text.find("CalACSDeposito.bmp"), std::string::npos);
  EXPECT_TRUE(u.w->findChild<QLabel*>("IMMixto")->pixmap().isNull());
  u.CompruebaContraTabla("sin esquema", "CalACSDeposito.bmp");  // every other picture, control and pump row
  EXPECT_FALSE(u.w->PBombas->isHidden());
  u.EligeInstalacion(1);
  EXPECT_EQ(v.rec.messages.size(), 1u);
}

// Pictures for people to look at: written only when TALVO_CAPTURAS names a folder.
TEST(UequiposDisposicion, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const QString dir = QString::fromUtf8(carpeta);
  const auto captura = [&](const char* fichero, const char* tipo, const char* nombre, const char* configuracion = "") {
    VentanaPrueba v;
    ASSERT_TRUE(AbreEjemplo(v, fichero));
    Edificio& e = *v.form->Estado().EdificioActivo();
    int servicio = 0;
    for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
      if (e.GetSistemaResidencial(i)->GetTipo() == tipo) servicio = i + 1;
    if (servicio == 0) {
      auto* s = new SistemaResidencial(tipo, 100, 100, 100, tipo);
      Instalaciones i = Instalaciones::CreaDefecto(tipo, "Individual/Vivienda");
      i.Seleccion = i.Configuracion = configuracion;
      s->AnadeInstalacion(i);
      e.AnadeSistemaResidencial(s);
      servicio = e.NumSistemasResidenciales();
    }
    Ventana u(v, "Completo");
    u.w->resize(1400, 900);
    u.EligeInstalacion(servicio);
    QApplication::processEvents();
    u.w->grab().save(dir + "/ventana_" + nombre + ".png");
    u.Control(std::string("Generador") + sistemas::SufijoPanel(tipo).data())
        ->grab()
        .save(dir + "/panel_" + nombre + ".png");
  };
  captura("oficina_C2.xml", "Calefaccion+Refrigeracion", "calefrefri");
  captura("bloque_B4.xml", "Refrigeracion", "refri");
  captura("casa_D3.xml", "Calefaccion", "cale", "1 BC aire-agua + 1 Caldera");
  captura("oficina_C2.xml", "ACS", "acs");
  captura("bloque_B4.xml", "ACS+Calefaccion", "mixto");
  captura("casa_D3.xml", "ACS+Calefaccion+Refrigeracion", "t", "1 BC aire-agua");
}
