// Durable writes: a save that fails at any step, the flushes included, leaves the
// previous files whole, leaves no temporary behind and says the system's reason.
#include "platform/Durable.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Discos.h"
#include "Rutas.h"
#include "platform/PrivateFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Links;
using platform::WriteStep;

std::set<std::string> Nombres(const fs::path& carpeta) {
  std::set<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v.insert(e.path().filename().string());
  return v;
}

class Inyeccion {
 public:
  ~Inyeccion() {
    for (WriteStep s :
         {WriteStep::Write, WriteStep::Flush, WriteStep::Rename, WriteStep::FlushFolder, WriteStep::Remove})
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
  EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml"}));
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

// The file the user chose, reached through a link, is written where the link leads,
// and keeps its permissions; one the user made read-only is refused, saying so.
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
    ASSERT_TRUE(platform::writeFileDurably(enlace, "nuevo", &error, Links::Follow)) << error;
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(pruebas::readFile(real), "nuevo");
    EXPECT_EQ(Permisos(real), modo);
  }
  EXPECT_EQ(Nombres(dir / "real"), std::set<std::string>{"casa.xml"});
  EXPECT_EQ(Nombres(dir / "accesos"), std::set<std::string>{"casa.xml"});
  // A link to a file still to be made makes it.
  fs::create_symlink("../real/nueva.xml", dir / "accesos" / "nueva.xml");
  ASSERT_TRUE(platform::writeFileDurably(dir / "accesos" / "nueva.xml", "hecha", &error, Links::Follow)) << error;
  EXPECT_EQ(pruebas::readFile(dir / "real" / "nueva.xml"), "hecha");
  // Read-only, through the link or not (the superuser included).
  fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
  for (const fs::path& p : {real, enlace}) {
    EXPECT_FALSE(platform::writeFileDurably(p, "encima", &error, Links::Follow));
    EXPECT_EQ(error, "No se puede escribir el fichero " + p.string() + ": el fichero es de solo lectura.");
  }
  EXPECT_EQ(pruebas::readFile(real), "nuevo");
  EXPECT_EQ(Nombres(dir / "real"), (std::set<std::string>{"casa.xml", "nueva.xml"}));
}

// Two programs saving one file over and over, on each disk: every save succeeds, and
// whoever looks finds the file whole, one save's or the other's.
TEST(EscrituraDurable, DosProgramasGuardanElMismoFichero) {
  for (const char* disco : {"ext4", "FAT", "exFAT"}) {
    SCOPED_TRACE(disco);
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
        std::optional<pruebas::DiscoSimulado> simulado;
        if (std::string(disco) != "ext4")
          simulado.emplace(std::string(disco) == "FAT" ? pruebas::Disco::Fat : pruebas::Disco::ExFat);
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

// A name the program derives is its own: a link found there is replaced by the file,
// wherever it leads, and put back as it was when the save fails.
TEST(EscrituraDurable, UnEnlaceEnUnNombreDelProgramaSeReemplaza) {
  struct Caso {
    const char* nombre;
    std::function<void(const fs::path& dir, const fs::path& en)> planta;
  };
  const Caso casos[] = {
      {"to another file of the user",
       [](const fs::path& d, const fs::path& en) { fs::create_symlink(d / "otros" / "suyo.xml", en); }},
      {"relative, through a second link",
       [](const fs::path& d, const fs::path& en) {
         fs::create_symlink("otros/suyo.xml", d / "paso");
         fs::create_symlink("paso", en);
       }},
      {"dangling, to a file still to be made",
       [](const fs::path& d, const fs::path& en) { fs::create_symlink(d / "otros" / "nuevo.xml", en); }},
      {"to a folder", [](const fs::path& d, const fs::path& en) { fs::create_symlink(d / "otros", en); }},
      {"a loop", [](const fs::path&, const fs::path& en) { fs::create_symlink(en.filename(), en); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pruebas::TempDir dir;
    fs::create_directory(dir / "otros");
    pruebas::writeFile(dir / "otros" / "suyo.xml", "del usuario");
    const fs::path f = dir / "casa.xml", m = dir / "casa_M.xml";
    pruebas::writeFile(f, "base anterior");
    c.planta(dir.path(), m);
    const std::set<std::string> antes = Nombres(dir.path());
    // A failed save puts the link back ...
    {
      Inyeccion inyeccion;
      platform::injectWriteFailure(WriteStep::FlushFolder, [](const fs::path&) { return EIO; });
      platform::PendingFile ficheros[] = {{f, {}}, {m, {}}};
      std::string error;
      ASSERT_TRUE(platform::writePending(ficheros[0], "base", &error)) << error;
      ASSERT_TRUE(platform::writePending(ficheros[1], "mejorado", &error)) << error;
      EXPECT_FALSE(platform::replaceTargets(ficheros, &error));
      EXPECT_TRUE(fs::is_symlink(m));
      EXPECT_EQ(pruebas::readFile(f), "base anterior");
      EXPECT_EQ(Nombres(dir.path()), antes);
    }
    // ... a save that succeeds replaces it, and what it led to is as it was.
    std::string error;
    ASSERT_TRUE(platform::writeFileDurably(m, "mejorado", &error)) << error;
    EXPECT_FALSE(fs::is_symlink(m));
    EXPECT_EQ(pruebas::readFile(m), "mejorado");
    EXPECT_EQ(pruebas::readFile(dir / "otros" / "suyo.xml"), "del usuario");
    EXPECT_EQ(Nombres(dir / "otros"), std::set<std::string>{"suyo.xml"});
    EXPECT_EQ(Nombres(dir.path()), antes);
  }
}

// A save killed between writing and renaming leaves its temporary; the next save of
// the same file removes it. A save still running, one of another machine, one of
// another file and a recent one of the form older versions drew keep theirs.
TEST(EscrituraDurable, ElSiguienteGuardadoQuitaLosTemporalesDeUnoMatado) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml", m = dir / "casa_M.xml";
  pruebas::writeFile(f, "anterior");
  struct Hijo {
    pid_t pid = 0;
    int sigue = -1;  // closed: the child ends
  };
  // A child that leaves a write of `target` pending and waits.
  const auto pendiente = [](const fs::path& target) {
    int listo[2], sigue[2];
    EXPECT_EQ(::pipe(listo), 0);
    EXPECT_EQ(::pipe(sigue), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(listo[0]);
      ::close(sigue[1]);
      platform::PendingFile p{target, {}};
      char c = platform::writePending(p, "a medias") ? 'y' : 'n';
      (void)!::write(listo[1], &c, 1);
      (void)!::read(sigue[0], &c, 1);
      ::_exit(0);
    }
    ::close(listo[1]);
    ::close(sigue[0]);
    char c = 0;
    EXPECT_EQ(::read(listo[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    ::close(listo[0]);
    return Hijo{pid, sigue[1]};
  };
  const auto mata = [](Hijo& h) {
    ::kill(h.pid, SIGKILL);
    int estado = 0;
    ::waitpid(h.pid, &estado, 0);
    ::close(h.sigue);
  };
  const auto temporales = [&](const std::set<std::string>& vistos) {
    std::set<std::string> nuevos;
    for (const std::string& n : Nombres(dir.path()))
      if (n.ends_with(".tmp") && !vistos.contains(n)) nuevos.insert(n);
    return nuevos;
  };
  Hijo matado = pendiente(f);
  mata(matado);
  const std::set<std::string> deMatado = temporales({});
  ASSERT_EQ(deMatado.size(), 1u);
  Hijo otroFichero = pendiente(m);
  mata(otroFichero);
  Hijo vivo = pendiente(f);
  const std::set<std::string> quedan = temporales(deMatado);
  ASSERT_EQ(quedan.size(), 2u);  // the running save's and the other file's
  // "<file>.<pid>-<machine>-<signs>.tmp": the same dead writer on another machine.
  std::string otraMaquina = *deMatado.begin();
  const std::size_t guion = otraMaquina.find('-');
  otraMaquina[guion + 1] = otraMaquina[guion + 1] == 'z' ? 'y' : 'z';
  pruebas::writeFile(dir / otraMaquina, "de otra máquina");
  // Left by a save that held no lock on them: under the id of a process still running
  // (another program drew it after a power cut) and under this program's own id.
  std::set<std::string> sinCerrojo;
  for (const pid_t id : {::getppid(), ::getpid()}) {
    std::string n = *deMatado.begin();
    n.replace(std::string("casa.xml.").size(), guion - std::string("casa.xml.").size(), std::to_string(id));
    pruebas::writeFile(dir / n, "sin cerrojo");
    EXPECT_FALSE(platform::temporaryOfRunningSave(f, dir / n)) << n;
    sinCerrojo.insert(n);
  }
  EXPECT_TRUE(platform::saveRunning(f));
  EXPECT_EQ(std::count_if(quedan.begin(), quedan.end(),
                          [&](const std::string& n) { return platform::temporaryOfRunningSave(f, dir / n); }),
            1);
  // The form older versions drew: ten signs, no process id.
  pruebas::writeFile(dir / "casa.xml.abcdefghij.tmp", "de hace dos horas");
  fs::last_write_time(dir / "casa.xml.abcdefghij.tmp", fs::file_time_type::clock::now() - std::chrono::hours(2));
  pruebas::writeFile(dir / "casa.xml.klmnopqrst.tmp", "reciente");
  std::string error;
  ASSERT_TRUE(platform::writeFileDurably(f, "nuevo", &error)) << error;
  std::set<std::string> esperados = quedan;
  esperados.insert({"casa.xml", otraMaquina, "casa.xml.klmnopqrst.tmp"});
  EXPECT_EQ(Nombres(dir.path()), esperados);
  for (const std::string& n : sinCerrojo) EXPECT_FALSE(fs::exists(dir / n)) << n;
  ::close(vivo.sigue);
  int estado = 0;
  ::waitpid(vivo.pid, &estado, 0);
  // Its writer gone, the running save's temporary holds nothing up.
  EXPECT_FALSE(platform::saveRunning(f));
}

// A wait for saves ends at its bound, on the wait's own clock: a writer that never ends
// (stopped, or a program that hangs) holds no opening longer.
TEST(EscrituraDurable, LaEsperaDeUnGuardadoTieneFin) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa.xml";
  int listo[2], sigue[2];
  ASSERT_EQ(::pipe(listo), 0);
  ASSERT_EQ(::pipe(sigue), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    platform::PendingFile p{f, {}};
    char c = platform::writePending(p, "a medias") ? 'y' : 'n';
    (void)!::write(listo[1], &c, 1);
    (void)!::read(sigue[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(listo[0], &c, 1), 1);
  std::chrono::steady_clock::time_point ahora{};
  platform::waitClock() = {[&] { return ahora; }, [&](std::chrono::milliseconds d) { ahora += d; }};
  const auto real = std::chrono::steady_clock::now();
  const fs::path ficheros[] = {f};
  EXPECT_FALSE(platform::waitForSaves(ficheros, std::chrono::milliseconds(5000)));
  EXPECT_GE(ahora.time_since_epoch(), std::chrono::milliseconds(5000));
  EXPECT_LT(ahora.time_since_epoch(), std::chrono::milliseconds(5100));
  EXPECT_LT(std::chrono::steady_clock::now() - real, std::chrono::seconds(3));
  (void)!::write(sigue[1], "x", 1);
  ::waitpid(pid, nullptr, 0);
  EXPECT_TRUE(platform::waitForSaves(ficheros, std::chrono::milliseconds(5000)));
  platform::restoreWaitClock();
}

// A disk that turns read-only between the two renames of a pair: what could not be undone
// is said as it is (the file replaced, where the one it replaced is, what stays beside).
TEST(EscrituraDurable, LoQueUnGuardadoFallidoNoPudoDeshacer) {
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)}) {
    SCOPED_TRACE(disco ? pruebas::NombreDisco(*disco) : "ext4");
    std::optional<pruebas::DiscoSimulado> simulado;
    if (disco) simulado.emplace(*disco);
    pruebas::TempDir dir;
    const fs::path a = dir / "casa.xml", b = dir / "casa_M.xml";
    pruebas::writeFile(a, "a anterior");
    pruebas::writeFile(b, "b anterior");
    std::optional<Inyeccion> inyeccion(std::in_place);
    static int renombrados;
    renombrados = 0;
    platform::injectWriteFailure(WriteStep::Rename, [](const fs::path&) { return ++renombrados > 1 ? EROFS : 0; });
    platform::injectWriteFailure(WriteStep::Remove, [](const fs::path&) { return EROFS; });
    platform::PendingFile ficheros[] = {{a, {}}, {b, {}}};
    std::string error;
    ASSERT_TRUE(platform::writePending(ficheros[0], "a nuevo", &error) &&
                platform::writePending(ficheros[1], "b nuevo", &error));
    const fs::path temporalB = ficheros[1].temporary;
    EXPECT_FALSE(platform::replaceTargets(ficheros, &error));
    EXPECT_EQ(pruebas::readFile(a), "a nuevo");
    ASSERT_TRUE(ficheros[0].replaced);
    EXPECT_EQ(pruebas::readFile(ficheros[0].previous), "a anterior");
    EXPECT_FALSE(ficheros[1].replaced);
    EXPECT_EQ(pruebas::readFile(b), "b anterior");
    ASSERT_EQ(ficheros[1].left.size(), 2u);  // its new file and the second name of its previous one
    EXPECT_EQ(ficheros[1].left[1], temporalB);
    EXPECT_EQ(pruebas::readFile(temporalB), "b nuevo");
    EXPECT_EQ(platform::leftoversText(ficheros),
              "'casa.xml' ya tiene el fichero nuevo y el que había se conserva como '" +
                  ficheros[0].previous.filename().string() + "'; queda '" + ficheros[1].left[0].filename().string() +
                  "'; queda '" + temporalB.filename().string() + "'");
    // Nothing of the failed save holds a lock: the next save tidies it up.
    inyeccion.reset();
    EXPECT_FALSE(platform::saveRunning(a) || platform::saveRunning(b));
    ASSERT_TRUE(platform::writeFileDurably(a, "a otra vez", &error)) << error;
    ASSERT_TRUE(platform::writeFileDurably(b, "b otra vez", &error)) << error;
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
  }
}

// A file a killed save left is put in place by a rename of it, never over a file the user
// made read-only, a link or what is no file; where nothing stood, never over what came.
TEST(EscrituraDurable, PonerEnSuSitioLoQueDejoUnGuardado) {
  pruebas::TempDir dir;
  const fs::path f = dir / "casa_M.xml", dejado = dir / "casa_M.xml.dejado.tmp";
  std::string error;
  pruebas::writeFile(dejado, "nuevo");
  ASSERT_TRUE(platform::renameIntoPlace(dejado, f, &error)) << error;
  EXPECT_EQ(pruebas::readFile(f), "nuevo");
  pruebas::writeFile(dejado, "otro");
  ASSERT_TRUE(platform::renameIntoPlace(dejado, f, &error)) << error;
  EXPECT_EQ(pruebas::readFile(f), "otro");
  const struct {
    const char* que;
    std::function<void()> pon;
    const char* motivo;
  } casos[] = {
      {"read-only", [&] { pruebas::writeFile(f, "suyo"), fs::permissions(f, fs::perms::owner_read); },
       "el fichero es de solo lectura"},
      {"a link", [&] { fs::create_symlink(dir / "otro.xml", f); }, "es un enlace"},
      {"a folder", [&] { fs::create_directory(f); }, "hay una carpeta con ese nombre"},
      {"a failing rename",
       [&] { platform::injectWriteFailure(WriteStep::Rename, [](const fs::path&) { return EIO; }); },
       "error de entrada/salida del disco"},
      {"a failing flush", [&] { platform::injectWriteFailure(WriteStep::Flush, [](const fs::path&) { return EIO; }); },
       "error de entrada/salida del disco"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Inyeccion inyeccion;
    fs::remove_all(f);
    pruebas::writeFile(dejado, "dejado");
    c.pon();
    EXPECT_FALSE(platform::renameIntoPlace(dejado, f, &error));
    EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    EXPECT_EQ(pruebas::readFile(dejado), "dejado");
    std::error_code ec;
    fs::permissions(f, fs::perms::owner_all, fs::perm_options::replace | fs::perm_options::nofollow, ec);
  }
}

// Disks without modes, hard links or an exclusive rename (FAT, exFAT) take every
// save, all or nothing still; a backup still never goes over a file.
TEST(EscrituraDurable, DiscosSinModosNiEnlacesDuros) {
  for (const pruebas::Disco d : {pruebas::Disco::Fat, pruebas::Disco::ExFat}) {
    SCOPED_TRACE(pruebas::NombreDisco(d));
    pruebas::DiscoSimulado disco(d);
    pruebas::TempDir dir;
    const fs::path f = dir / "casa.xml", m = dir / "casa_M.xml";
    pruebas::writeFile(f, "base anterior");
    pruebas::writeFile(m, "mejorado anterior");
    std::string error;
    ASSERT_TRUE(platform::writeFileDurably(f, "base", &error)) << error;
    EXPECT_EQ(pruebas::readFile(f), "base");
    {
      // The previous file is kept aside by a copy where it cannot take a second name.
      Inyeccion inyeccion;
      platform::injectWriteFailure(WriteStep::Rename, [&](const fs::path& p) { return p == m ? EIO : 0; });
      platform::PendingFile ficheros[] = {{f, {}}, {m, {}}};
      EXPECT_TRUE(platform::writePending(ficheros[0], "base 2", &error) &&
                  platform::writePending(ficheros[1], "mejorado 2", &error));
      EXPECT_FALSE(platform::replaceTargets(ficheros, &error));
      EXPECT_EQ(pruebas::readFile(f), "base");
      EXPECT_EQ(pruebas::readFile(m), "mejorado anterior");
    }
    EXPECT_TRUE(platform::moveFileDurably(m, dir / "casa_M.xml.bak", &error)) << error;
    EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.bak"), "mejorado anterior");
    pruebas::writeFile(m, "otro mejorado");
    EXPECT_FALSE(platform::moveFileDurably(m, dir / "casa_M.xml.bak", &error));
    EXPECT_NE(error.find("ya hay un fichero con ese nombre"), std::string::npos) << error;
    EXPECT_EQ(pruebas::readFile(m), "otro mejorado");
    EXPECT_EQ(pruebas::readFile(dir / "casa_M.xml.bak"), "mejorado anterior");
    EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml", "casa_M.xml.bak"}));
  }
}

// A save of a pair killed while it keeps a previous file aside (on these disks a whole
// copy, the longest step of the replacement) leaves the previous pair whole: no file is
// replaced before every previous one has its second name.
TEST(EscrituraDurable, UnParMatadoAlApartarSeQuedaComoEstaba) {
  for (const pruebas::Disco d : {pruebas::Disco::Fat, pruebas::Disco::ExFat})
    for (const char* apartando : {"casa.xml", "casa_M.xml"}) {
      SCOPED_TRACE(std::string(pruebas::NombreDisco(d)) + " " + apartando);
      pruebas::TempDir dir;
      const fs::path f = dir / "casa.xml", m = dir / "casa_M.xml";
      pruebas::writeFile(f, "base anterior");
      pruebas::writeFile(m, "mejorado anterior");
      const pid_t hijo = ::fork();
      ASSERT_GE(hijo, 0);
      if (hijo == 0) {
        pruebas::DiscoSimulado disco(d);
        static fs::path muere;
        muere = dir / apartando;
        // The second name is asked for first, then the copy made: the kill comes there.
        platform::fileSystemCalls().link = [](const char* from, const char*) {
          if (fs::path(from) == muere) ::raise(SIGKILL);
          return errno = EPERM, -1;
        };
        platform::PendingFile par[] = {{f, {}}, {m, {}}};
        if (platform::writePending(par[0], "base nueva") && platform::writePending(par[1], "mejorado nuevo"))
          platform::replaceTargets(par);
        ::_exit(0);
      }
      int estado = 0;
      ::waitpid(hijo, &estado, 0);
      ASSERT_TRUE(WIFSIGNALED(estado));
      EXPECT_EQ(pruebas::readFile(f), "base anterior");
      EXPECT_EQ(pruebas::readFile(m), "mejorado anterior");
      // The next save removes what the killed one left.
      ASSERT_TRUE(platform::writeFileDurably(f, "base"));
      ASSERT_TRUE(platform::writeFileDurably(m, "mejorado"));
      EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
    }
}

// On a disk whose rename over a file is no single step, another program's save shows
// the name missing for a moment: a save that meets it still goes through.
TEST(EscrituraDurable, UnNombreQueFaltaUnMomentoNoEsUnaCarpetaQueFalta) {
  for (const pruebas::Disco d : {pruebas::Disco::Fat, pruebas::Disco::ExFat}) {
    SCOPED_TRACE(pruebas::NombreDisco(d));
    pruebas::DiscoSimulado disco(d);
    pruebas::TempDir dir;
    const fs::path f = dir / "casa.xml";
    pruebas::writeFile(f, "anterior");
    // The other program takes the name away just as this one keeps the file aside.
    platform::fileSystemCalls().link = [](const char* from, const char*) { return ::unlink(from), errno = EPERM, -1; };
    std::string error;
    EXPECT_TRUE(platform::writeFileDurably(f, "nuevo", &error)) << error;
    EXPECT_EQ(pruebas::readFile(f), "nuevo");
    EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa.xml"});
  }
}

// The temporaries of names up to the longest a disk takes fit in it; those of a killed
// save of such a name are still found and removed.
TEST(EscrituraDurable, NombresHastaElMasLargo) {
  for (const std::size_t bytes : {224u, 230u, 255u}) {
    SCOPED_TRACE(bytes);
    pruebas::TempDir dir;
    // Two-byte letters up to the end, so that a temporary's name is cut between letters.
    std::string nombre;
    while (nombre.size() + 2 + 4 <= bytes) nombre += "ñ";
    nombre.insert(0, bytes - 4 - nombre.size(), 'a');
    nombre += ".xml";
    ASSERT_EQ(nombre.size(), bytes);
    const fs::path f = dir / nombre;
    std::string error;
    ASSERT_TRUE(platform::writeFileDurably(f, "uno", &error)) << error;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      platform::PendingFile p{f, {}};
      ::_exit(platform::writePending(p, "a medias") ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    ASSERT_EQ(Nombres(dir.path()).size(), 2u);
    ASSERT_TRUE(platform::writeFileDurably(f, "dos", &error)) << error;
    EXPECT_EQ(pruebas::readFile(f), "dos");
    EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{nombre});
  }
}

// A call that fails for another reason than the disk lacking it stops the save, and
// the user reads that reason; a call the disk lacks is named so, never by its number.
TEST(EscrituraDurable, ElMotivoRealCuandoNoSePuede) {
  struct Caso {
    const char* nombre;
    std::function<void(platform::FileSystemCalls&)> falla;
    bool aparta;  // the failure is the move aside's, else the write's
    const char* motivo;
  };
  const Caso casos[] = {
      {"mode kept on a failing disk", [](auto& c) { c.fchmod = [](int, unsigned) { return errno = EIO, -1; }; }, false,
       "error de entrada/salida del disco"},
      {"second name on a failing disk",
       [](auto& c) {
         c.renameNoReplace = [](const char*, const char*) { return errno = EINVAL, -1; };
         c.link = [](const char*, const char*) { return errno = EIO, -1; };
       },
       true, "error de entrada/salida del disco"},
      {"an exclusive rename that fails for its own reason",
       [](auto& c) { c.renameNoReplace = [](const char*, const char*) { return errno = ENOSPC, -1; }; }, true,
       "no queda espacio en el disco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pruebas::TempDir dir;
    const fs::path f = dir / "casa_M.xml";
    pruebas::writeFile(f, "anterior");
    c.falla(platform::fileSystemCalls());
    std::string error;
    const bool ok = c.aparta ? platform::moveFileDurably(f, dir / "casa_M.xml.bak", &error)
                             : platform::writeFileDurably(f, "nuevo", &error);
    platform::restoreFileSystemCalls();
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    EXPECT_EQ(pruebas::readFile(f), "anterior");
    EXPECT_EQ(Nombres(dir.path()), std::set<std::string>{"casa_M.xml"});
  }
  EXPECT_EQ(platform::systemReason(ENOSYS), "el sistema de ficheros del disco no admite la operación");
}

// What stands at a name when it is no plain file. Each maker returns false when the
// system does not make it.
struct Estorbo {
  const char* nombre;
  const char* motivo;
  std::function<bool(const fs::path&)> crea;
};
const Estorbo kEstorbos[] = {
    {"FIFO", "hay una tubería (FIFO) con ese nombre, no un fichero",
     [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"socket", "hay un socket con ese nombre, no un fichero",
     [](const fs::path& p) {
       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un a{};
       a.sun_family = AF_UNIX;
       if (s < 0 || p.string().size() >= sizeof a.sun_path) return false;
       std::strcpy(a.sun_path, p.c_str());
       const bool hecho = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
       ::close(s);
       return hecho;
     }},
    {"folder", "hay una carpeta con ese nombre", [](const fs::path& p) { return fs::create_directory(p); }},
};

// Runs `guarda` in a child and gives its outcome, or "colgado" when it has not ended
// within five seconds (a FIFO opened for reading waits for a writer for ever).
std::string SinColgarse(const std::function<std::string()>& guarda) {
  int tubo[2];
  if (::pipe(tubo) != 0) return "sin tubo";
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    const std::string r = guarda();
    (void)!::write(tubo[1], r.data(), r.size());
    ::_exit(0);
  }
  ::close(tubo[1]);
  for (int i = 0; i < 500; ++i) {
    int estado = 0;
    if (::waitpid(hijo, &estado, WNOHANG) == hijo) {
      std::string r;
      char b[4096];
      for (ssize_t n; (n = ::read(tubo[0], b, sizeof b)) > 0;) r.append(b, static_cast<std::size_t>(n));
      ::close(tubo[0]);
      return r;
    }
    ::usleep(10000);
  }
  ::kill(hijo, SIGKILL);
  ::waitpid(hijo, nullptr, 0);
  ::close(tubo[0]);
  return "colgado";
}

// A FIFO, a socket or a folder at any name a save replaces (the chosen file, a derived
// one, either file of a pair, a work file of the run), on every disk: the save is refused
// at once, saying the name and what stands there; nothing is written through it, the
// other file of the pair is as it was and no temporary is left.
TEST(EscrituraDurable, LoQueNoEsUnFicheroSeRechazaSinEsperar) {
  struct Forma {
    const char* nombre;
    std::size_t estorbado;  // which file of the save
    std::function<bool(const fs::path& a, const fs::path& b, std::string& error)> guarda;
  };
  const auto par = [](Links enlaces) {
    return [enlaces](const fs::path& a, const fs::path& b, std::string& error) {
      platform::PendingFile f[] = {{a, {}, enlaces}, {b, {}}};
      const bool ok = platform::writePending(f[0], "a nuevo", &error) &&
                      platform::writePending(f[1], "b nuevo", &error) && platform::replaceTargets(f, &error);
      if (!ok) platform::discardPending(f);
      return ok;
    };
  };
  const Forma formas[] = {
      {"one file the program derives", 0,
       [](const fs::path& a, const fs::path&, std::string& e) { return platform::writeFileDurably(a, "nuevo", &e); }},
      {"the file the user chose", 0,
       [](const fs::path& a, const fs::path&, std::string& e) {
         return platform::writeFileDurably(a, "nuevo", &e, Links::Follow);
       }},
      {"a work file of the run", 0,
       [](const fs::path& a, const fs::path&, std::string& e) { return platform::writeWorkFile(a, "nuevo", &e); }},
      {"the first file of a pair", 0, par(Links::Follow)},
      {"the second file of a pair", 1, par(Links::Replace)},
  };
  for (const std::optional<pruebas::Disco> disco :
       {std::optional<pruebas::Disco>(), std::optional(pruebas::Disco::Fat), std::optional(pruebas::Disco::ExFat)})
    for (const Estorbo& estorbo : kEstorbos)
      for (const Forma& forma : formas) {
        SCOPED_TRACE(std::string(disco ? pruebas::NombreDisco(*disco) : "ext4") + ", " + estorbo.nombre + " at " +
                     forma.nombre);
        pruebas::TempDir dir;
        const fs::path f[] = {dir / "casa.xml", dir / "casa_M.xml"};
        for (const fs::path& p : f) pruebas::writeFile(p, "anterior");
        fs::remove(f[forma.estorbado]);
        if (!estorbo.crea(f[forma.estorbado])) GTEST_SKIP() << "the system makes no " << estorbo.nombre;
        const std::set<std::string> antes = Nombres(dir.path());
        const std::string r = SinColgarse([&] {
          std::optional<pruebas::DiscoSimulado> simulado;
          if (disco) simulado.emplace(*disco);
          std::string error;
          return forma.guarda(f[0], f[1], error) ? std::string("guardado") : error;
        });
        EXPECT_EQ(r, "No se puede escribir el fichero " + f[forma.estorbado].string() + ": " + estorbo.motivo + ".");
        EXPECT_EQ(pruebas::readFile(f[1 - forma.estorbado]), "anterior");
        EXPECT_EQ(Nombres(dir.path()), antes);
      }
}

// What a save meets between writing its files and renaming them is looked at again: a
// FIFO put at the name meanwhile stops the save there, and the pair stays as it was.
TEST(EscrituraDurable, UnaTuberiaQueLlegaAntesDeRenombrarNoLoDetiene) {
  pruebas::TempDir dir;
  const fs::path a = dir / "casa.xml", b = dir / "casa_M.xml";
  pruebas::writeFile(a, "a anterior");
  pruebas::writeFile(b, "b anterior");
  const std::string r = SinColgarse([&] {
    platform::PendingFile f[] = {{a, {}}, {b, {}}};
    std::string error;
    if (!platform::writePending(f[0], "a nuevo", &error) || !platform::writePending(f[1], "b nuevo", &error))
      return error;
    fs::remove(b);
    ::mkfifo(b.c_str(), 0600);
    return platform::replaceTargets(f, &error) ? std::string("guardado") : error;
  });
  EXPECT_EQ(
      r, "No se puede escribir el fichero " + b.string() + ": hay una tubería (FIFO) con ese nombre, no un fichero.");
  EXPECT_EQ(pruebas::readFile(a), "a anterior");
  EXPECT_EQ(Nombres(dir.path()), (std::set<std::string>{"casa.xml", "casa_M.xml"}));
}

// A folder of the program's own: open to this user only and gone, with everything in
// it, when done; one a killed program left is removed when the next is made, one of a
// running program stays, and a link of that form is never followed.
TEST(CarpetaPrivada, SoloDelUsuarioYSinRestos) {
  pruebas::TempDir tmp;
  const char* antes = std::getenv("TMPDIR");
  const std::string previo = antes ? antes : "";
  ::setenv("TMPDIR", tmp.path().c_str(), 1);
  const pid_t muerto = ::fork();
  if (muerto == 0) ::_exit(0);
  int estado = 0;
  ::waitpid(muerto, &estado, 0);
  const std::string restos = "talvo-informe-" + std::to_string(muerto) + "-abcdef";
  const std::string vivo = "talvo-informe-" + std::to_string(::getppid()) + "-abcdef";
  const std::string enlace = "talvo-informe-" + std::to_string(muerto) + "-ghijkl";
  for (const std::string& d : {restos, vivo}) {
    fs::create_directory(tmp / d);
    pruebas::writeFile(tmp / d / "casa.html", "informe");
  }
  fs::create_directory(tmp / "ajena");
  pruebas::writeFile(tmp / "ajena" / "suyo.txt", "del usuario");
  fs::create_symlink(tmp / "ajena", tmp / enlace);
  fs::path hecha;
  {
    platform::PrivateFolder carpeta;
    std::string error;
    ASSERT_TRUE(carpeta.create("informe", &error)) << error;
    hecha = carpeta.path();
    EXPECT_EQ(hecha.parent_path(), tmp.path());
    EXPECT_EQ(Permisos(hecha), fs::perms::owner_all);
    pruebas::writeFile(hecha / "casa.html", "informe");
    // What is read there is a plain file, never one reached through a link.
    fs::create_symlink(tmp / "ajena" / "suyo.txt", hecha / "casa.pdf");
    std::string leido;
    EXPECT_FALSE(platform::readPlainFile(hecha / "casa.pdf", leido, &error));
    EXPECT_NE(error.find("no es un fichero"), std::string::npos) << error;
    EXPECT_TRUE(platform::readPlainFile(hecha / "casa.html", leido, &error)) << error;
    EXPECT_EQ(leido, "informe");
  }
  if (antes)
    ::setenv("TMPDIR", previo.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_FALSE(fs::exists(hecha));
  EXPECT_EQ(Nombres(tmp.path()), (std::set<std::string>{"ajena", vivo, enlace}));
  EXPECT_EQ(pruebas::readFile(tmp / "ajena" / "suyo.txt"), "del usuario");
}

}  // namespace
