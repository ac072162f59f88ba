// An outside program stopped at its time limit: its whole process group goes; and
// it never outlives the program that started it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Rutas.h"
#include "platform/Process.h"

namespace {

namespace fs = std::filesystem;

// Gone, or only a zombie waiting for the init process.
bool Termino(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the pid exists. ESRCH alone counts as gone,
  // since a refusal such as EPERM means a process is still there. A zombie also answers, so its
  // state has to be read from /proc.
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string linea;
  std::getline(stat, linea);
  // The state letter follows the command name, which may itself hold spaces or parentheses, hence
  // the search for the last ')'. In "12 (sh) Z 1" p is 6 and p + 2 lands on the Z. If the process
  // vanishes before the read, the line is empty and the result is false, so a caller that polls
  // settles it on its next call.
  const std::size_t p = linea.rfind(')');
  return p != std::string::npos && p + 2 < linea.size() && linea[p + 2] == 'Z';
}

TEST(Proceso, AlLimiteSeDetieneConLosProcesosQueArranco) {
  pruebas::TempDir dir;
  const fs::path conversor = dir / "conversor.sh";
  const fs::path pids = dir / "pids";
  // The script records its own pid and that of its background sleep, then loops forever, so
  // nothing but the time limit ends the run. The second pid is what shows that a helper process
  // goes too.
  pruebas::writeFile(conversor,
                     "#!/bin/sh\nsleep 300 &\necho $$ $! > \"$1\"\necho 'en marcha' >&2\n"
                     "while :; do sleep 1; done\n");
  fs::permissions(conversor, fs::perms::owner_all);
  platform::ProcessOptions opciones;
  // Must leave the shell time to write both pids and the message, because the checks after the run
  // read them.
  opciones.timeout = std::chrono::milliseconds(1000);
  opciones.keepErrorOutput = true;
  const platform::ProcessResult r = platform::runProcess(conversor, {pids.string()}, opciones);
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.errorOutput, "en marcha\n");
  std::istringstream in(pruebas::readFile(pids));
  pid_t propio = 0, ayudante = 0;
  ASSERT_TRUE(in >> propio >> ayudante);
  // A killed process can take a moment to disappear, so both pids are polled for up to five
  // seconds instead of being checked once.
  const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((!Termino(propio) || !Termino(ayudante)) && std::chrono::steady_clock::now() < hasta)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(Termino(propio));
  EXPECT_TRUE(Termino(ayudante));
}

TEST(Proceso, SalidaDeErroresYMotivoDeNoArrancar) {
  platform::ProcessOptions opciones;
  opciones.keepErrorOutput = true;
  const platform::ProcessResult r = platform::runProcess("sh", {"-c", "echo uno >&2; echo dos >&2; exit 3"}, opciones);
  ASSERT_TRUE(r.started) << r.error;
  // A program that ran and failed still counts as started; its own exit code comes through.
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.errorOutput, "uno\ndos\n");
  const platform::ProcessResult falta = platform::runProcess("/no/existe/conversor", {});
  EXPECT_FALSE(falta.started);
  EXPECT_EQ(falta.error, "no se encuentra el programa");
}

// A program killed while its converter runs (no time limit): the converter ends too.
TEST(Proceso, ElConversorTerminaConElPrograma) {
  pruebas::TempDir dir;
  const fs::path conversor = dir / "conversor.sh";
  const fs::path pid = dir / "pid";
  // Written under a temporary name and then renamed, so once the file exists the pid in it is
  // complete. exec keeps that pid for the sleep, leaving a single process to watch.
  pruebas::writeFile(conversor, "#!/bin/sh\necho $$ > \"$1.tmp\"\nmv \"$1.tmp\" \"$1\"\nexec sleep 300\n");
  fs::permissions(conversor, fs::perms::owner_all);
  const pid_t programa = ::fork();
  ASSERT_GE(programa, 0);
  // The child plays the program and blocks in runProcess. It must leave through _exit, or it would
  // go on running the remaining tests as a second copy.
  if (programa == 0) {
    platform::runProcess(conversor, {pid.string()});
    ::_exit(0);
  }
  // One deadline covers both waits: time spent until the pid file appears is taken from the time
  // left for the converter to end.
  const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(pid) && std::chrono::steady_clock::now() < hasta)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::kill(programa, SIGKILL);
  ::waitpid(programa, nullptr, 0);
  std::istringstream in(pruebas::readFile(pid));
  pid_t propio = 0;
  ASSERT_TRUE(in >> propio);
  while (!Termino(propio) && std::chrono::steady_clock::now() < hasta)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(Termino(propio));
  // After a failed check, keeps the sleep from lingering for its 300 seconds.
  if (!Termino(propio)) ::kill(propio, SIGKILL);
}

}  // namespace
