#pragma once
// Disks that lack what a durable save would use, as the platform layer's system
// calls see them (measured on fusefat and exfat-fuse mounts): FAT keeps no modes
// and has no hard links, exFAT has no hard links; neither takes an exclusive rename.

#include <cerrno>

#include "platform/Durable.h"

namespace pruebas {

enum class Disco { Fat, ExFat };

inline const char* NombreDisco(Disco d) { return d == Disco::Fat ? "FAT" : "exFAT"; }

class DiscoSimulado {
 public:
  explicit DiscoSimulado(Disco d) {
    platform::FileSystemCalls& c = platform::fileSystemCalls();
    if (d == Disco::Fat) c.fchmod = [](int, unsigned) { return errno = ENOSYS, -1; };
    c.link = [](const char*, const char*) { return errno = EPERM, -1; };
    c.renameNoReplace = [](const char*, const char*) { return errno = EINVAL, -1; };
  }
  ~DiscoSimulado() { platform::restoreFileSystemCalls(); }
  DiscoSimulado(const DiscoSimulado&) = delete;
  DiscoSimulado& operator=(const DiscoSimulado&) = delete;
};

}  // namespace pruebas
