// Durable writes: a save that fails at any step, the flushes included, leaves the
// previous files whole, leaves no temporary behind and says the system's reason.
#include "platform/Durable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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
    platform::injectTemporaryNames({});
  }
};

// The temporaries' names are tried from `nombres`, once each, then drawn.
void NombresTemporales(std::vector<std::string> nombres) {
  platform::injectTemporaryNames(
      [nombres, i = std::size_t{0}]() mutable { return i < nombres.size() ? nombres[i++] : std::string(); });
}

fs::perms Permisos(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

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

// Links planted at every name a save could try, the fixed names of older versions
// included: none is followed, none is removed, and the user's own file at the
// former backup name is left as it was.
TEST(EscrituraDurable, UnEnlacePlantadoNoDesviaNada) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml", victima = dir / "otro.xml";
  pruebas::writeFile(f, "anterior");
  pruebas::writeFile(victima, "del usuario");
  pruebas::writeFile(dir / "casa.xml.anterior.tmp", "copia del usuario");
  const std::vector<std::string> plantados = {"a", "b", "c"};
  fs::create_symlink(victima, dir / "casa.xml.tmp");
  for (const std::string& n : plantados) fs::create_symlink(victima, dir / ("casa.xml." + n + ".tmp"));
  fs::create_symlink(dir / "nuevo.xml", dir / "casa.xml.d.tmp");  // dangling: nothing may be made there
  const std::set<std::string> antes = Nombres(dir.path());
  Inyeccion inyeccion;
  std::string error;
  // The temporary tries every planted name first ...
  NombresTemporales({"a", "b", "c", "d"});
  ASSERT_TRUE(platform::writeFileDurably(f, "primero", &error)) << error;
  // ... and so does the second name the previous file keeps while it is replaced.
  platform::PendingFile pendiente{f, {}};
  ASSERT_TRUE(platform::writePending(pendiente, "segundo", &error)) << error;
  NombresTemporales({"a", "b", "c", "d"});
  ASSERT_TRUE(platform::replaceTargets(std::span<platform::PendingFile>(&pendiente, 1), &error)) << error;
  EXPECT_EQ(pruebas::readFile(f), "segundo");
  EXPECT_EQ(pruebas::readFile(victima), "del usuario");
  EXPECT_EQ(pruebas::readFile(dir / "casa.xml.anterior.tmp"), "copia del usuario");
  EXPECT_FALSE(fs::exists(dir / "nuevo.xml"));
  EXPECT_EQ(Nombres(dir.path()), antes);
  for (const std::string& n : plantados) EXPECT_TRUE(fs::is_symlink(dir / ("casa.xml." + n + ".tmp")));
}

// A project reached through a link is written where the link leads, and keeps its
// permissions; one the user made read-only is refused, saying so.
TEST(EscrituraDurable, EnlacesYPermisosDelFicheroDelUsuario) {
  pruebas::TempDir dir;
  fs::create_directory(dir / "real");
  fs::create_directory(dir / "accesos");
  const fs::path real = dir / "real" / "casa.xml", enlace = dir / "accesos" / "casa.xml";
  pruebas::writeFile(real, "anterior");
  fs::create_symlink("../real/casa.xml", enlace);
  std::string error;
  const fs::perms casos[] = {fs::perms::owner_read | fs::perms::owner_write,
                             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read};
  for (const fs::perms modo : casos) {
    fs::permissions(real, modo);
    ASSERT_TRUE(platform::writeFileDurably(enlace, "nuevo", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(pruebas::readFile(real), "nuevo");
    EXPECT_EQ(Permisos(real), modo);
  }
  EXPECT_EQ(Nombres(dir / "real"), std::set<std::string>{"casa.xml"});
  EXPECT_EQ(Nombres(dir / "accesos"), std::set<std::string>{"casa.xml"});
  // A link to a file still to be made makes it.
  fs::create_symlink("../real/nueva.xml", dir / "accesos" / "nueva.xml");
  ASSERT_TRUE(platform::writeFileDurably(dir / "accesos" / "nueva.xml", "hecha", &error)) << error;
  EXPECT_EQ(pruebas::readFile(dir / "real" / "nueva.xml"), "hecha");
  // Read-only, through the link or not (the superuser included).
  fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
  for (const fs::path& p : {real, enlace}) {
    EXPECT_FALSE(platform::writeFileDurably(p, "encima", &error));
    EXPECT_EQ(error, "No se puede escribir el fichero " + p.string() + ": el fichero es de solo lectura.");
  }
  EXPECT_EQ(pruebas::readFile(real), "nuevo");
  EXPECT_EQ(Nombres(dir / "real"), (std::set<std::string>{"casa.xml", "nueva.xml"}));
}

// Two programs saving one file over and over: every save succeeds, and whoever
// looks finds the file whole, one save's or the other's.
TEST(EscrituraDurable, DosProgramasGuardanElMismoFichero) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  const std::string textos[] = {std::string(20000, 'a'), std::string(30000, 'b')};
  pruebas::writeFile(f, textos[0]);
  constexpr int kVeces = 150;
  pid_t hijos[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    hijos[k] = ::fork();
    ASSERT_GE(hijos[k], 0);
    if (hijos[k] == 0) {
      int fallos = 0;
      for (int i = 0; i < kVeces; ++i) fallos += platform::writeFileDurably(f, textos[k]) ? 0 : 1;
      ::_exit(fallos > 100 ? 100 : fallos);
    }
  }
  int vistos = 0, rotos = 0;
  int estados[2] = {0, 0};
  bool hechos[2] = {false, false};
  while (!hechos[0] || !hechos[1]) {
    for (int k = 0; k < 2; ++k)
      if (!hechos[k]) hechos[k] = ::waitpid(hijos[k], &estados[k], WNOHANG) == hijos[k];
    std::error_code ec;
    const std::string leido = fs::exists(f, ec) ? pruebas::readFile(f) : std::string("falta");
    ++vistos;
    if (leido != textos[0] && leido != textos[1]) ++rotos;
  }
  for (const int estado : estados) {
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "saves that failed";
  }
  EXPECT_EQ(rotos, 0) << "of " << vistos << " reads";
  EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa.xml"});
}

// A rename's failure says what happened: the folder is there, its temporary is not.
TEST(EscrituraDurable, ElMotivoDeUnRenombradoQueFalla) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  platform::PendingFile p{f, {}};
  std::string error;
  ASSERT_TRUE(platform::writePending(p, "nuevo", &error)) << error;
  fs::remove(p.temporary);
  EXPECT_FALSE(platform::replaceTargets(std::span<platform::PendingFile>(&p, 1), &error));
  EXPECT_EQ(error, "No se puede escribir el fichero " + f.string() +
                       ": el fichero temporal desapareció antes de ponerlo en su sitio.");
  // A backup is never put over a file already there.
  pruebas::writeFile(dir / "casa_M.xml", "mejorado");
  pruebas::writeFile(dir / "casa_M.xml.bak", "copia anterior");
  EXPECT_FALSE(platform::moveFileDurably(dir / "casa_M.xml", dir / "casa_M.xml.bak", &error));
  EXPECT_NE(error.find("ya hay un fichero con ese nombre"), std::string::npos) << error;
  EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml"), "mejorado");
  EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.bak"), "copia anterior");
}

// A converter's output is taken only while it is the file reserved for it.
TEST(EscrituraDurable, LaSalidaDeOtroProgramaNoPuedeSerUnEnlace) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "otro.pdf", "del usuario");
  platform::PendingFile pdf{dir / "casa.pdf", {}};
  std::string error;
  ASSERT_TRUE(platform::reservePending(pdf, &error)) << error;
  const fs::path reservado = pdf.temporary;
  EXPECT_TRUE(fs::is_regular_file(reservado));
  fs::remove(reservado);
  fs::create_symlink(dir / "otro.pdf", reservado);
  EXPECT_FALSE(platform::adoptPending(pdf, &error));
  EXPECT_EQ(pruebas::readFile(dir / "otro.pdf"), "del usuario");
  EXPECT_FALSE(fs::exists(dir / "casa.pdf"));
  EXPECT_FALSE(fs::is_symlink(reservado));
}

}  // namespace
