// Durable writes: a save that fails at any step, the flushes included, leaves the
// previous files whole, leaves no temporary behind and says the system's reason.
#include "platform/Durable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "Rutas.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteStep;

std::set<std::string> Nombres(const fs::path& carpeta) {
  std::set<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v.insert(e.path().filename().string());
  return v;
}

class Inyeccion {
 public:
  ~Inyeccion() {
    for (WriteStep s : {WriteStep::Write, WriteStep::Flush, WriteStep::Rename, WriteStep::FlushFolder})
      platform::injectWriteFailure(s, {});
  }
};

// A pair of files replaced together; each step fails on the second file (the
// folder, flushed once for both, on the first).
TEST(EscrituraDurable, UnPasoQueFallaDejaElParComoEstaba) {
  struct Caso {
    WriteStep paso;
    int error;
    const char* motivo;
  };
  const Caso casos[] = {
      {WriteStep::Write, ENOSPC, "no queda espacio en el disco"},
      {WriteStep::Flush, EIO, "error de entrada/salida del disco"},
      {WriteStep::Rename, EXDEV, "el fichero temporal está en otro disco"},
      {WriteStep::FlushFolder, EIO, "error de entrada/salida del disco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo);
    pruebas::TempDir dir;
    const fs::path a = dir / "casa.xml", b = dir / "casa_M.xml";
    pruebas::writeFile(a, "a anterior");
    pruebas::writeFile(b, "b anterior");
    Inyeccion inyeccion;
    const fs::path falla = c.paso == WriteStep::FlushFolder ? a : b;
    platform::injectWriteFailure(c.paso, [&](const fs::path& p) { return p == falla ? c.error : 0; });
    platform::PendingFile ficheros[] = {{a, {}}, {b, {}}};
    std::string error;
    bool ok = platform::writePending(ficheros[0], "a nuevo", &error) &&
              platform::writePending(ficheros[1], "b nuevo", &error) && platform::replaceTargets(ficheros, &error);
    if (!ok) platform::discardPending(ficheros);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "No se puede escribir el fichero " + falla.string() + ": " + c.motivo + ".");
    EXPECT_EQ(pruebas::readFile(a), "a anterior");
    EXPECT_EQ(pruebas::readFile(b), "b anterior");
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
  }
}

TEST(EscrituraDurable, ReemplazaYNoDejaTemporales) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  std::string error;
  ASSERT_TRUE(platform::writeFileDurably(f, "primero", &error)) << error;
  ASSERT_TRUE(platform::writeFileDurably(f, "segundo", &error)) << error;
  EXPECT_EQ(pruebas::readFile(f), "segundo");
  // The output another program wrote beside the target takes its place the same way.
  platform::PendingFile pdf{dir / "casa.pdf", dir / "casa.pdf.tmp"};
  pruebas::writeFile(pdf.temporary, "pdf");
  ASSERT_TRUE(platform::adoptPending(pdf, &error)) << error;
  ASSERT_TRUE(platform::replaceTargets(std::span<platform::PendingFile>(&pdf, 1), &error)) << error;
  EXPECT_EQ(pruebas::readFile(dir / "casa.pdf"), "pdf");
  EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.pdf", "casa.xml"}));
}

// Failures the system gives for real, without any injection.
TEST(EscrituraDurable, CarpetaEnElLugarDelFichero) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  fs::create_directory(f);
  pruebas::writeFile(f / "dentro.txt", "del usuario");
  std::string error;
  EXPECT_FALSE(platform::writeFileDurably(f, "nuevo", &error));
  EXPECT_EQ(error, "No se puede escribir el fichero " + f.string() + ": hay una carpeta con ese nombre.");
  EXPECT_EQ(pruebas::readFile(f / "dentro.txt"), "del usuario");
  EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa.xml"});
}

TEST(EscrituraDurable, CarpetaSinPermisoDeEscritura) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in a folder without write permission";
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  pruebas::writeFile(f, "anterior");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  const bool ok = platform::writeFileDurably(f, "nuevo", &error);
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_FALSE(ok);
  EXPECT_EQ(error, "No se puede escribir el fichero " + f.string() + ": no hay permiso para escribir en la carpeta.");
  EXPECT_EQ(pruebas::readFile(f), "anterior");
  EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa.xml"});
}

TEST(EscrituraDurable, ApartarUnFicheroQueNoSeAsientaLoDejaDondeEstaba) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "casa_M.xml", "mejorado");
  Inyeccion inyeccion;
  platform::injectWriteFailure(WriteStep::FlushFolder, [](const fs::path&) { return EIO; });
  std::string error;
  EXPECT_FALSE(platform::moveFileDurably(dir / "casa_M.xml", dir / "casa_M.xml.bak", &error));
  EXPECT_NE(error.find("error de entrada/salida del disco"), std::string::npos) << error;
  EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa_M.xml"});
  platform::injectWriteFailure(WriteStep::FlushFolder, {});
  EXPECT_TRUE(platform::moveFileDurably(dir / "casa_M.xml", dir / "casa_M.xml.bak", &error)) << error;
  EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.bak"), "mejorado");
}

}  // namespace
