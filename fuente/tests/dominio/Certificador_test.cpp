// The certifier file: read with case-insensitive names, store keeping what the page does not edit.
#include "dominio/Certificador.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "Rutas.h"

namespace {

// Shared by the tests and never written to; the one that stores works on a copy in a temporary
// folder.
std::filesystem::path Fixture() { return pruebas::fixtures() / "app" / "programa" / "database" / "Certificador.xml"; }

TEST(Certificador, LeeLosTreceCamposSinMirarMayusculas) {
  DatosCertificador d;
  std::string error;
  ASSERT_TRUE(LeeFicheroCertificador(Fixture(), d, &error)) << error;
  EXPECT_EQ(d.Nombre, "Ana Pérez");  // element written NOMBRE
  EXPECT_EQ(d.titulacion, "Otros");
  EXPECT_EQ(d.municipio, "Alzira");
  EXPECT_EQ(d.Telefono, "960000000");
  EXPECT_EQ(d.Colegio, "COACV");
}

// Stores over a copy and reads it back, to separate the fields the page edits, which are replaced,
// from the rest of the file, which stays.
TEST(Certificador, AlmacenarConservaTelefonoColegioYLoDemas) {
  pruebas::TempDir tmp;
  const auto ruta = tmp / "Certificador.xml";
  std::filesystem::copy_file(Fixture(), ruta);
  DatosCertificador nuevo;
  nuevo.Nombre = " ";  // a blank is a value
  nuevo.Movil = "611111111";
  // Both values must be ignored on storing; the fixture's own are expected back.
  nuevo.Telefono = "no se guarda";
  nuevo.Colegio = "no se guarda";
  std::string error;
  ASSERT_TRUE(AlmacenaFicheroCertificador(ruta, nuevo, &error)) << error;
  DatosCertificador d;
  ASSERT_TRUE(LeeFicheroCertificador(ruta, d, &error)) << error;
  EXPECT_EQ(d.Nombre, " ");
  EXPECT_EQ(d.Movil, "611111111");
  // CIF was left empty in the new data and is stored so: an empty edited field overwrites the old
  // value and does not mean "keep".
  EXPECT_EQ(d.CIF, "");
  EXPECT_EQ(d.Telefono, "960000000");
  EXPECT_EQ(d.Colegio, "COACV");
  const auto texto = pruebas::readFile(ruta);
  EXPECT_NE(texto.find("<NOMBRE"), std::string::npos);  // names kept as the file had them
  EXPECT_NE(texto.find("se conserva"), std::string::npos);
}

TEST(Certificador, FicheroSinElementoLoAnadeYFicheroAusenteSeCrea) {
  pruebas::TempDir tmp;
  const auto ruta = tmp / "Certificador.xml";
  // There is no element for Movil here, so storing has to add one.
  pruebas::writeFile(ruta, "<?xml version=\"1.0\"?><CERTIFICADOR><Nombre name=\"x\"/></CERTIFICADOR>");
  DatosCertificador d;
  d.Movil = "600";
  std::string error;
  ASSERT_TRUE(AlmacenaFicheroCertificador(ruta, d, &error)) << error;
  DatosCertificador leido;
  ASSERT_TRUE(LeeFicheroCertificador(ruta, leido, &error));
  EXPECT_EQ(leido.Movil, "600");  // stored, not silently dropped

  const auto nuevo = tmp / "nuevo" / "Certificador.xml";
  // Storing creates a missing file but not its folder, so the folder must exist first.
  std::filesystem::create_directories(nuevo.parent_path());
  ASSERT_TRUE(AlmacenaFicheroCertificador(nuevo, d, &error)) << error;
  ASSERT_TRUE(LeeFicheroCertificador(nuevo, leido, &error));
  EXPECT_EQ(leido.Movil, "600");
}

TEST(Certificador, ErroresSeInformanYNoTocanElFichero) {
  pruebas::TempDir tmp;
  const auto ruta = tmp / "Certificador.xml";
  // Nombre is never closed, so the text is not well-formed XML.
  pruebas::writeFile(ruta, "<CERTIFICADOR><Nombre name=\"x\"></CERTIFICADOR>");
  DatosCertificador d;
  std::string error;
  EXPECT_FALSE(LeeFicheroCertificador(ruta, d, &error));
  EXPECT_NE(error.find("No se puede leer el fichero '" + ruta.string() + "'"), std::string::npos) << error;
  // Emptied so that the message checked next can only come from the storing call.
  error.clear();
  EXPECT_FALSE(AlmacenaFicheroCertificador(ruta, d, &error));
  EXPECT_FALSE(error.empty());
  // A failed store must leave the old content byte for byte.
  EXPECT_EQ(pruebas::readFile(ruta), "<CERTIFICADOR><Nombre name=\"x\"></CERTIFICADOR>");
  // Well-formed XML is not enough: another root element is refused too.
  pruebas::writeFile(ruta, "<OTRA/>");
  EXPECT_FALSE(LeeFicheroCertificador(ruta, d, &error));
  EXPECT_FALSE(LeeFicheroCertificador(tmp / "no.xml", d, &error));
  // A folder that does not exist cannot take the file: reported, not claimed.
  EXPECT_FALSE(AlmacenaFicheroCertificador(tmp / "no" / "existe" / "C.xml", d, &error));
}

// What stands at the certifier's name and is no file of it is named, in Spanish, on
// reading and on storing, and left as it is.
TEST(Certificador, LoQueNoEsElFicheroSeNombra) {
  struct Caso {
    const char* que;
    // Puts the obstacle at the path. It returns void, which ASSERT_EQ in the FIFO case needs; a
    // failure there leaves only the lambda, not the test.
    std::function<void(const std::filesystem::path&)> pon;
    const char* dice;
  };
  // Opening a FIFO to read waits for a writer, so a reader that did not look at the kind of file
  // first would hang the test instead of failing it.
  const Caso casos[] = {
      {"FIFO", [](const auto& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); },
       "hay una tubería (FIFO) con ese nombre, no un fichero"},
      {"folder", [](const auto& r) { std::filesystem::create_directory(r); }, "hay una carpeta con ese nombre"},
      {"no XML", [](const auto& r) { pruebas::writeFile(r, "Nombre;CIF\nAna;B1\n"); }, "no es un fichero XML"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    pruebas::TempDir tmp;
    const auto ruta = tmp / "Certificador.xml";
    c.pon(ruta);
    DatosCertificador d;
    d.Nombre = "Ana";
    // Storing reads the existing file first, so both calls must give the same reading error.
    for (const bool almacena : {false, true}) {
      std::string error;
      EXPECT_FALSE(almacena ? AlmacenaFicheroCertificador(ruta, d, &error) : LeeFicheroCertificador(ruta, d, &error));
      EXPECT_NE(error.find("No se puede leer el fichero '" + ruta.string() + "': "), std::string::npos) << error;
      EXPECT_NE(error.find(c.dice), std::string::npos) << error;
      // The parser's own English message must not reach the user.
      EXPECT_EQ(error.find("Parsing"), std::string::npos) << error;
    }
  }
}

}  // namespace

namespace {

// The file shipped in the program folder, once it is there.
TEST(Certificador, FicheroRealDelPrograma) {
  const auto ruta = RutaCertificador(pruebas::programa());
  // Skipped rather than failed while the file is absent; once present it must be readable.
  if (!std::filesystem::exists(ruta)) GTEST_SKIP() << "no Certificador.xml in programa/database yet";
  DatosCertificador d;
  std::string error;
  EXPECT_TRUE(LeeFicheroCertificador(ruta, d, &error)) << error;
}

// A file nested a hundred thousand deep is refused with a message, without
// exhausting the stack, and left as it was; a moderate depth is kept.
TEST(Certificador, AlmacenarRechazaUnAnidamientoMuyProfundo) {
  pruebas::TempDir tmp;
  const auto ruta = tmp / "Certificador.xml";
  // Builds a root holding a valid Nombre and a chain of nested elements around the text "fondo".
  // The depth excludes the root, so 60 stays under the limit of 64 levels with it counted.
  auto anidado = [](int profundidad) {
    std::string xml = "<CERTIFICADOR><Nombre name=\"x\"/>";
    for (int i = 0; i < profundidad; ++i) xml += "<n>";
    xml += "fondo";
    for (int i = 0; i < profundidad; ++i) xml += "</n>";
    return xml + "</CERTIFICADOR>";
  };
  DatosCertificador d;
  d.Nombre = "Ana";
  std::string error;
  pruebas::writeFile(ruta, anidado(100000));
  EXPECT_FALSE(AlmacenaFicheroCertificador(ruta, d, &error));
  EXPECT_NE(error.find("anida elementos a más de 64 niveles"), std::string::npos) << error;
  // The text is built again to prove that the refused file did not change.
  EXPECT_EQ(pruebas::readFile(ruta), anidado(100000));

  pruebas::writeFile(ruta, anidado(60));
  ASSERT_TRUE(AlmacenaFicheroCertificador(ruta, d, &error)) << error;
  const std::string escrito = pruebas::readFile(ruta);
  // The innermost text survives, so the accepted nesting was written back whole.
  EXPECT_NE(escrito.find("fondo"), std::string::npos);
  DatosCertificador leido;
  ASSERT_TRUE(LeeFicheroCertificador(ruta, leido, &error)) << error;
  EXPECT_EQ(leido.Nombre, "Ana");
}

}  // namespace
