#include "platform/Durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform {

namespace {

std::array<std::function<int(const std::filesystem::path&)>, 4>& injected() {
  static std::array<std::function<int(const std::filesystem::path&)>, 4> f;
  return f;
}

int injectedAt(WriteStep step, const std::filesystem::path& target) {
  const auto& f = injected()[static_cast<std::size_t>(step)];
  return f ? f(target) : 0;
}

int lastError() { return errno != 0 ? errno : EIO; }

// Writes all of `bytes`, through short writes and interruptions; 0 or the errno.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return lastError();
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int flushFd(int fd, const std::filesystem::path& target) {
  if (const int e = injectedAt(WriteStep::Flush, target)) return e;
  while (::fsync(fd) != 0)
    if (errno != EINTR) return lastError();
  return 0;
}

// Flushes the folder's entries, so that a rename in it survives a power cut.
int flushFolder(const std::filesystem::path& target) {
  if (const int e = injectedAt(WriteStep::FlushFolder, target)) return e;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return lastError();
  int e = 0;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // A file system that cannot flush a folder (EINVAL) keeps its entries its own way.
    if (errno != EINVAL) e = lastError();
    break;
  }
  ::close(fd);
  return e;
}

void removeQuietly(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::remove(p, ec);
}

bool fail(PendingFile& file, int e, std::string* error) {
  if (!file.temporary.empty()) removeQuietly(file.temporary);
  file.temporary.clear();
  if (error) *error = writeErrorText(file.target, e);
  return false;
}

}  // namespace

void injectWriteFailure(WriteStep step, std::function<int(const std::filesystem::path& target)> fails) {
  injected()[static_cast<std::size_t>(step)] = std::move(fails);
}

void injectWriteFailure(std::function<int(const std::filesystem::path& target)> fails) {
  injectWriteFailure(WriteStep::Write, std::move(fails));
}

std::string systemReason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "no queda espacio en el disco";
    case EROFS: return "la carpeta es de solo lectura";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en la carpeta";
    case ENOENT: return "la carpeta no existe";
    case EISDIR: return "hay una carpeta con ese nombre";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EMFILE:
    case ENFILE: return "el sistema no puede abrir más ficheros";
    case EFBIG: return "el fichero es demasiado grande para el disco";
    case EIO: return "error de entrada/salida del disco";
    case ENAMETOOLONG: return "el nombre del fichero es demasiado largo";
    case EXDEV: return "el fichero temporal está en otro disco";
    default: return "error del sistema " + std::to_string(errorNumber) + ": " + std::strerror(errorNumber);
  }
}

std::string writeErrorText(const std::filesystem::path& path, int errorNumber) {
  return "No se puede escribir el fichero " + path.string() + ": " + systemReason(errorNumber) + ".";
}

bool writePending(PendingFile& file, std::string_view bytes, std::string* error) {
  file.temporary.clear();
  const int injectedWrite = injectedAt(WriteStep::Write, file.target);
  if (injectedWrite == EROFS || injectedWrite == EACCES || injectedWrite == EPERM)
    return fail(file, injectedWrite, error);
  std::filesystem::path temporary = file.target;
  temporary += ".tmp";
  errno = 0;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(file, lastError(), error);
  file.temporary = temporary;
  // An injected failure writes half, as a disk that fills up does.
  int e = writeAll(fd, injectedWrite != 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
  if (e == 0 && injectedWrite != 0) e = injectedWrite;
  if (e == 0) e = flushFd(fd, file.target);
  if (::close(fd) != 0 && e == 0) e = lastError();
  if (e != 0) return fail(file, e, error);
  return true;
}

bool adoptPending(PendingFile& file, std::string* error) {
  const int fd = ::open(file.temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(file, lastError(), error);
  const int e = flushFd(fd, file.target);
  ::close(fd);
  if (e != 0) return fail(file, e, error);
  return true;
}

void discardPending(std::span<PendingFile> files) {
  for (PendingFile& f : files) {
    if (f.temporary.empty()) continue;
    removeQuietly(f.temporary);
    f.temporary.clear();
  }
}

bool replaceTargets(std::span<PendingFile> files, std::string* error) {
  // Each previous file keeps a second name first (a hard link, else a copy), so
  // that every step can be undone while the target never goes missing.
  struct Step {
    std::filesystem::path aside;  // empty when the target did not exist
    bool placed = false;
  };
  std::vector<Step> steps(files.size());
  int e = 0;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < files.size() && e == 0; ++i) {
    failed = i;
    const std::filesystem::path& target = files[i].target;
    if (files[i].temporary.empty()) {
      e = EIO;
      break;
    }
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(target, ec);
    if (std::filesystem::is_directory(status)) {
      e = EISDIR;
      break;
    }
    if (std::filesystem::exists(status)) {
      steps[i].aside = target;
      steps[i].aside += ".anterior.tmp";
      removeQuietly(steps[i].aside);
      std::filesystem::create_hard_link(target, steps[i].aside, ec);
      if (ec) std::filesystem::copy_file(target, steps[i].aside, ec);
      if (ec) {
        steps[i].aside.clear();
        e = ec.value();
        break;
      }
    }
    e = injectedAt(WriteStep::Rename, target);
    if (e == 0) {
      std::filesystem::rename(files[i].temporary, target, ec);
      e = ec.value();
    }
    if (e == 0) steps[i].placed = true;
  }
  // Every folder is flushed once the files are in place: only then are the new
  // names on the disk.
  for (std::size_t i = 0; i < files.size() && e == 0; ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = files[j].target.parent_path() == files[i].target.parent_path();
    if (seen) continue;
    failed = i;
    e = flushFolder(files[i].target);
  }
  if (e != 0) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      std::error_code ignored;
      if (steps[i].placed && !steps[i].aside.empty())
        std::filesystem::rename(steps[i].aside, files[i].target, ignored);
      else if (steps[i].placed)
        std::filesystem::remove(files[i].target, ignored);
      else if (!steps[i].aside.empty())
        std::filesystem::remove(steps[i].aside, ignored);
    }
    discardPending(files);
    if (error) *error = writeErrorText(files[failed].target, e);
    return false;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!steps[i].aside.empty()) removeQuietly(steps[i].aside);
    files[i].temporary.clear();
  }
  return true;
}

bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  PendingFile f{target, {}};
  if (!writePending(f, bytes, error)) return false;
  return replaceTargets(std::span<PendingFile>(&f, 1), error);
}

bool moveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  std::error_code ec;
  int e = injectedAt(WriteStep::Rename, to);
  if (e == 0) {
    std::filesystem::rename(from, to, ec);
    e = ec.value();
  }
  if (e == 0) {
    e = flushFolder(to);
    if (e != 0) std::filesystem::rename(to, from, ec);
  }
  if (e != 0 && error) *error = writeErrorText(to, e);
  return e == 0;
}

}  // namespace platform
