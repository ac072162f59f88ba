/*
 * Makes a work folder whose name carries the process number, removes it again, and reads plain
 * files whole. create sweeps a temporary folder for the left-overs of ended processes, then lets
 * mkdtemp make the new folder there, going on to /tmp if that fails. The sweep reads the process
 * number back out of the name, so the name built in create and the checks in removeLeftOvers have
 * to change together.
 */
#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Durable.h"
#include "platform/Process.h"

namespace platform {

namespace {

// "<prefix><pid>-XXXXXX": the folders of programs no longer running are left-overs.
void removeLeftOvers(const std::filesystem::path& parent, const std::string& prefix) {
  std::error_code ec;
  // Matches are gathered first and removed after the scan, so the folder does not change under the
  // iterator.
  std::vector<std::filesystem::path> gone;
  for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::size_t dash = name.find('-', prefix.size());
    // mkdtemp fills in six characters, so the name ends seven places after the dash: in
    // "talvo-informe-123-Ab12Cd" the prefix has 14 characters, the dash is at 17 and the size is
    // 24.
    if (dash == std::string::npos || dash == prefix.size() || name.size() != dash + 7) continue;
    const std::string id = name.substr(prefix.size(), dash - prefix.size());
    // Nine digits at most keep the number within an int, so stoi cannot throw.
    if (id.find_first_not_of("0123456789") != std::string::npos || id.size() > 9) continue;
    struct stat st {};
    // Only a folder of this user's own, never one reached through a link.
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const int pid = std::stoi(id);
    // Folders with this process's own number stay: another PrivateFolder with the same purpose may
    // be using one.
    if (pid != ::getpid() && !processRunning(pid)) gone.push_back(it->path());
  }
  for (const std::filesystem::path& p : gone) std::filesystem::remove_all(p, ec);
}

}  // namespace

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool PrivateFolder::create(std::string_view purpose, std::string* error) {
  // The folder TMPDIR names, then the system's: a TMPDIR that cannot take the folder
  // (full, read-only, no folder at all) stops nothing another folder can do.
  std::error_code ec;
  std::vector<std::filesystem::path> parents;
  const char* named = std::getenv("TMPDIR");
  if (named != nullptr && *named != 0) parents.emplace_back(named);
  const std::filesystem::path system = "/tmp";
  // A TMPDIR that normalises to /tmp, such as "/var/../tmp", is not tried a second time.
  if (parents.empty() || std::filesystem::path(parents.front()).lexically_normal() != system) parents.push_back(system);
  const std::string prefix = "talvo-" + std::string(purpose) + "-";
  int first = 0;
  for (const std::filesystem::path& parent : parents) {
    removeLeftOvers(parent, prefix);
    std::string name = (parent / (prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp makes it new, mode 0700.
    if (::mkdtemp(name.data()) != nullptr) {
      path_ = name;
      return true;
    }
    // The first failure is the one kept, because the message names the first parent.
    if (first == 0) first = errno != 0 ? errno : EIO;
  }
  if (error)
    *error = "No se puede crear una carpeta de trabajo en la carpeta temporal " + parents.front().string() + ": " +
             systemReason(first) + ".";
  return false;
}

bool readPlainFile(const std::filesystem::path& file, std::string& bytes, std::string* error) {
  const auto fail = [&](const std::string& reason) {
    if (error) *error = "No se puede leer el fichero " + file.string() + ": " + reason + ".";
    return false;
  };
  WholeRead leido = readWhole(file, false);
  if (leido.error != 0)
    return fail(!leido.opened && leido.error == ELOOP ? "no es un fichero" : readReason(leido.error));
  if (!leido.plain) return fail("no es un fichero");
  // The caller's string is touched after both checks, so a failed read leaves it as it was.
  bytes = std::move(leido.bytes);
  return true;
}

}  // namespace platform
