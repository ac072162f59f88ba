// The hourly tables of the runs, which nothing reads back: a TMPDIR that cannot take
// them costs nothing (the system's folder takes them), and a disk too full for them is
// told once, with the system's reason, whatever the number of runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/TablaHoraria.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"

namespace {

namespace fs = std::filesystem;

// A program's run of its own (the tables' folder is made once a run): this binary again,
// running only the test below, which certifies the fixture `nombre` twice with TMPDIR at
// `tmpdir` and gives every text shown or returned about the tables, or "abortada".
std::vector<std::string> AvisosDeTablas(const std::string& nombre, const fs::path& tmpdir) {
  pruebas::TempDir salida;
  const fs::path fichero = salida / "avisos";
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::setenv("TALVO_TABLAS_TMPDIR", tmpdir.c_str(), 1);
    ::setenv("TALVO_TABLAS_EDIFICIO", nombre.c_str(), 1);
    ::setenv("TALVO_TABLAS_SALIDA", fichero.c_str(), 1);
    // Its report would only clutter this one's.
    const int nada = ::open("/dev/null", O_WRONLY);
    ::dup2(nada, 1);
    ::dup2(nada, 2);
    const char* args[] = {"prueba", "--gtest_filter=CertificacionTablas.EnUnaEjecucionPropia", nullptr};
    ::execv("/proc/self/exe", const_cast<char* const*>(args));
    ::_exit(127);
  }
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  std::error_code ec;
  const std::string r = fs::exists(fichero, ec) ? pruebas::readFile(fichero) : std::string("abortada\x1f");
  std::vector<std::string> v;
  for (std::size_t i = 0, j; (j = r.find('\x1f', i)) != std::string::npos; i = j + 1) v.push_back(r.substr(i, j - i));
  return v;
}

// The run AvisosDeTablas starts; outside it, nothing to do.
TEST(CertificacionTablas, EnUnaEjecucionPropia) {
  const char* tmpdir = std::getenv("TALVO_TABLAS_TMPDIR");
  const char* salida = std::getenv("TALVO_TABLAS_SALIDA");
  const char* nombre = std::getenv("TALVO_TABLAS_EDIFICIO");
  if (tmpdir == nullptr || salida == nullptr || nombre == nullptr) return;
  platform::RecordingDialog rec;
  pruebas_demanda::ProgramaCompleto programa;  // in the test's own folder
  ::setenv("TMPDIR", tmpdir, 1);
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  const bool abierto =
      lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml")).abierto;
  std::vector<std::string> textos = rec.texts();
  for (int vez = 0; abierto && vez < 2; ++vez) {
    const resultados::ResultadoCertificacion r = resultados::Certifica(estado);
    if (r.abortado) textos.push_back("abortada");
    for (const engine::Mensaje& m : r.mensajes) textos.push_back(m.texto);
  }
  if (!abierto) textos.push_back("abortada");
  std::string dicho;
  for (const std::string& t : textos)
    if (t.find("tabla") != std::string::npos || t == "abortada") dicho += t + '\x1f';
  ::unsetenv("TMPDIR");
  pruebas::writeFile(salida, dicho);
}

TEST(CertificacionTablas, UnTmpdirQueNoSirveNoSeNota) {
  pruebas::TempDir dir;
  pruebas::writeFile(dir / "no_es_carpeta", "un fichero");
  fs::create_directory(dir / "de_solo_lectura");
  fs::permissions(dir / "de_solo_lectura", fs::perms::owner_read | fs::perms::owner_exec);
  for (const fs::path& tmpdir : {dir / "no_es_carpeta", dir / "no_existe", dir / "de_solo_lectura"}) {
    SCOPED_TRACE(tmpdir.filename().string());
    if (tmpdir.filename() == "de_solo_lectura" && ::geteuid() == 0) continue;  // root writes there
    // The office runs its reference building too: four tables a certification.
    const std::vector<std::string> avisos = AvisosDeTablas("oficina_C2", tmpdir);
    EXPECT_TRUE(avisos.empty()) << ::testing::PrintToString(avisos);
  }
  fs::permissions(dir / "de_solo_lectura", fs::perms::owner_all);
}

TEST(CertificacionTablas, UnDiscoLlenoSeDiceUnaVez) {
  pruebas::TempDir dir;
  const fs::path lleno = dir / "lleno";
  fs::create_directory(lleno);
  // A disk of 32 KiB: the folder is made, no table fits.
  if (::mount("tmpfs", lleno.c_str(), "tmpfs", 0, "size=32k") != 0)
    GTEST_SKIP() << "no tmpfs can be mounted here (not the superuser)";
  const std::vector<std::string> avisos = AvisosDeTablas("oficina_C2", lleno);
  ::umount2(lleno.c_str(), MNT_DETACH);
  ASSERT_EQ(avisos.size(), 1u) << ::testing::PrintToString(avisos);
  EXPECT_NE(avisos[0].find("no queda espacio en el disco"), std::string::npos) << avisos[0];
  EXPECT_EQ(avisos[0].find("entrada/salida"), std::string::npos) << avisos[0];
  EXPECT_EQ(avisos[0].find(".."), std::string::npos) << avisos[0];
}

}  // namespace
