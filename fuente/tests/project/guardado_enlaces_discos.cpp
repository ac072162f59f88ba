// Saves over what a folder may hold: links at the names a save derives from the
// chosen one (replaced, never followed; the chosen file itself may be reached
// through its links), and disks that keep no modes and make no hard links (FAT,
// exFAT), where every save still succeeds and an older improved building moves aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Discos.h"
#include "Rutas.h"
#include "SinSello.h"
#include "ejemplos_proyecto.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/EscritorProyecto.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Nombres(const fs::path& carpeta) {
  std::set<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v.insert(e.path().filename().string());
  return v;
}

TEST(GuardadoEnlaces, SoloElFicheroElegidoSigueSusEnlaces) {
  struct Caso {
    const char* nombre;
    bool conMejorado;
    const char* elegido;
    const char* enlace;   // the name made a link to the user's other file
    bool sigue;           // written where the link leads (the chosen file)
    const char* quedaEn;  // the name the link ends at ("" gone)
  };
  const Caso casos[] = {
      {"the improved building's file", true, "casa.xml", "casa_M.xml", false, "casa_M.xml"},
      {"the base file of a project chosen as .txt", false, "casa.txt", "casa.xml", false, "casa.xml"},
      {"an older improved building kept aside", false, "casa.xml", "casa_M.xml", false, "casa_M.xml.bak"},
      {"the file chosen", true, "casa.xml", "casa.xml", true, "casa.xml"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pruebas::TempDir dir, otros;
    EstadoPrograma estado;
    platform::RecordingDialog rec;
    if (c.conMejorado)
      ejemplos::EjemploConMejorado(estado);
    else
      ejemplos::EjemploResidencial(estado);
    const fs::path suyo = otros / "suyo.xml";
    pruebas::writeFile(suyo, "del usuario");
    fs::create_symlink(suyo, dir / c.enlace);
    ASSERT_TRUE(GuardaProyecto(estado, dir / c.elegido, ejemplos::ControlesEjemplo()));
    EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
    EXPECT_EQ(pruebas::readFile(suyo) == "del usuario", !c.sigue);
    EXPECT_EQ(fs::is_symlink(dir / c.quedaEn), c.sigue || std::string(c.quedaEn) != c.enlace);
    if (!c.sigue && std::string(c.quedaEn) == c.enlace)
      EXPECT_NE(pruebas::readFile(dir / c.enlace).find("<DatosEnergeticosDelEdificio"), std::string::npos);
    EXPECT_EQ(Nombres(otros.path()), std::set<std::string>{"suyo.xml"});
  }
}

// A project saved with and then without its improved building, on each disk: both
// saves succeed, and the older improved building is moved aside, so the next open
// does not read it as the project's.
TEST(GuardadoDiscos, SinModosNiEnlacesDurosCadaGuardadoSale) {
  for (const pruebas::Disco d : {pruebas::Disco::Fat, pruebas::Disco::ExFat}) {
    SCOPED_TRACE(pruebas::NombreDisco(d));
    pruebas::DiscoSimulado disco(d);
    pruebas::TempDir dir;
    EstadoPrograma estado;
    platform::RecordingDialog rec;
    const ControlesVentanaPrincipal controles = ejemplos::ControlesEjemplo();
    ejemplos::EjemploConMejorado(estado);
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    const std::string mejorado = pruebas::SinSello(pruebas::readFile(dir / "casa_M.xml"));
    // Over the pair already there.
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / "casa_M.xml")), mejorado);
    ejemplos::EjemploResidencial(estado);
    ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
    EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml.bak"}));
    EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / "casa_M.xml.bak")), mejorado);
  }
}

// A link left dangling at the first backup name (which a save can leave) holds that name:
// the older improved building goes to the next free one, and nothing is said.
TEST(GuardadoEnlaces, UnaCopiaQueEsUnEnlaceRotoNoDetieneElGuardado) {
  pruebas::TempDir dir;
  EstadoPrograma estado;
  platform::RecordingDialog rec;
  ejemplos::EjemploResidencial(estado);
  pruebas::writeFile(dir / "casa_M.xml", "mejorado anterior");
  fs::create_symlink(dir / "no_esta.xml", dir / "casa_M.xml.bak");
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", ejemplos::ControlesEjemplo()));
  EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
  EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.2.bak"), "mejorado anterior");
  EXPECT_TRUE(fs::is_symlink(dir / "casa_M.xml.bak"));
  EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml.bak", "casa_M.xml.2.bak"}));
}

// Names as long as the disks take (the improved building's a few bytes longer) are saved
// and saved over, on every disk, leaving no temporary behind.
TEST(GuardadoDiscos, NombresLargos) {
  for (const std::size_t bytes : {230u, 245u, 248u}) {
    for (const char* letra : {"a", "á"}) {
      SCOPED_TRACE(std::to_string(bytes) + letra);
      std::string base;
      while (base.size() + std::string(letra).size() + 4 <= bytes) base += letra;
      while (base.size() + 4 < bytes) base += "b";
      pruebas::TempDir dir;
      EstadoPrograma estado;
      platform::RecordingDialog rec;
      ejemplos::EjemploConMejorado(estado);
      const fs::path elegido = dir / (base + ".xml");
      ASSERT_EQ(elegido.filename().string().size(), bytes);
      for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(GuardaProyecto(estado, elegido, ejemplos::ControlesEjemplo()));
      EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
      EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{base + ".xml", base + "_M.xml"}));
    }
  }
}

}  // namespace
