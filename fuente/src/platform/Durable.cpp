#include "platform/Durable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Process.h"

namespace platform {

namespace {

std::array<std::function<int(const std::filesystem::path&)>, 5>& injected() {
  static std::array<std::function<int(const std::filesystem::path&)>, 5> f;
  return f;
}

int injectedAt(WriteStep step, const std::filesystem::path& target) {
  const auto& f = injected()[static_cast<std::size_t>(step)];
  return f ? f(target) : 0;
}

std::array<std::function<int(const std::filesystem::path&)>, 3>& injectedReads() {
  static std::array<std::function<int(const std::filesystem::path&)>, 3> f;
  return f;
}

std::mutex& namesMutex() {
  static std::mutex m;
  return m;
}

std::function<std::string()>& injectedNames() {
  static std::function<std::string()> f;
  return f;
}

constexpr char kSigns[] = "abcdefghijklmnopqrstuvwxyz0123456789";

std::uint64_t mixed(std::uint64_t x) {
  // splitmix64
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::string signs(std::uint64_t x, int n) {
  std::string s;
  for (int i = 0; i < n; ++i, x /= 36) s.push_back(kSigns[x % 36]);
  return s;
}

// This machine, in four signs: a process id means something only on the machine
// that gave it (a network folder is shared by several).
const std::string& machineTag() {
  static const std::string tag = [] {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = 0;
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
    for (const char* c = host; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
    return signs(mixed(h), 4);
  }();
  return tag;
}

// A name part no other save draws: this process's id and machine, then signs
// drawn from the id, a count and the clock, mixed.
std::string drawnName() {
  static std::atomic<std::uint64_t> count{0};
  const std::uint64_t x = (static_cast<std::uint64_t>(::getpid()) << 32) ^ count.fetch_add(1) ^
                          static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return std::to_string(::getpid()) + "-" + machineTag() + "-" + signs(mixed(x), 10);
}

std::string nextName() {
  {
    const std::lock_guard lock(namesMutex());
    if (injectedNames()) {
      std::string n = injectedNames()();
      if (!n.empty()) return n;
    }
  }
  return drawnName();
}

int lastError() { return errno != 0 ? errno : EIO; }

FileSystemCalls systemsOwn() {
  FileSystemCalls c;
  c.fchmod = [](int fd, unsigned mode) { return ::fchmod(fd, static_cast<mode_t>(mode)); };
  c.link = [](const char* from, const char* to) { return ::link(from, to); };
  c.renameNoReplace = [](const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
  };
  c.findsName = [](const char* name) {
    struct stat st {};
    return ::lstat(name, &st) == 0;
  };
  return c;
}

FileSystemCalls& calls() {
  static FileSystemCalls c = systemsOwn();
  return c;
}

// The disk lacks the call (a file system without modes, hard links or that rename).
bool unsupported(int e) { return e == ENOSYS || e == EOPNOTSUPP || e == ENOTSUP || e == EINVAL; }

// What stands at a name the save would replace when it is no plain file: a save writes
// nothing through it, keeps nothing of it aside and never waits on it (opening a FIFO
// blocks until a writer comes). Empty for a plain file or a link.
std::string notAFile(mode_t mode) {
  if (S_ISREG(mode) || S_ISLNK(mode)) return {};
  if (S_ISDIR(mode)) return "hay una carpeta con ese nombre";
  if (S_ISFIFO(mode)) return "hay una tubería (FIFO) con ese nombre, no un fichero";
  if (S_ISSOCK(mode)) return "hay un socket con ese nombre, no un fichero";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "hay un dispositivo con ese nombre, no un fichero";
  return "lo que hay con ese nombre no es un fichero";
}

// Opens an existing plain file for reading, never through a link and never waiting:
// -1 with errno set (EINVAL for anything but a plain file).
int openPlainForReading(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// A failure: the errno, or a reason of our own when the errno's would mislead.
struct Failure {
  int error = 0;
  std::string reason;
  explicit operator bool() const { return error != 0 || !reason.empty(); }
  std::string text(const std::filesystem::path& path) const {
    return reason.empty() ? writeErrorText(path, error)
                          : "No se puede escribir el fichero " + path.string() + ": " + reason + ".";
  }
};

// Where the bytes of `target` go: the target itself, or for a link followed the
// file its links lead to (a link left dangling names a file still to be made).
// ELOOP for a loop of links.
Failure destination(const std::filesystem::path& target, Links links, std::filesystem::path& out) {
  if (links == Links::Replace) {
    out = target;
    return {};
  }
  std::filesystem::path p = target;
  for (int i = 0; i < 40; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
      out = p;
      return {};
    }
    const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) return {ec.value(), {}};
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return {ELOOP, "los enlaces de la ruta forman un bucle"};
}

// Bytes of a file name the disks take (ext4, and FAT and exFAT in UTF-8), and those kept
// for a temporary's own part ".<pid>-<machine>-<signs>.tmp".
constexpr std::size_t kNameMax = 255;
constexpr std::size_t kOwnPart = 32;

// The part of `file`'s name that its temporaries begin with: the whole name, or for a
// name too long to take their own part its first bytes (whole characters).
std::string temporaryPrefix(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  if (name.size() + kOwnPart <= kNameMax) return name;
  std::size_t n = kNameMax - kOwnPart;
  while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  name.resize(n);
  return name;
}

std::filesystem::path besideWith(const std::filesystem::path& file, const std::string& name) {
  return file.parent_path() / (temporaryPrefix(file) + "." + name + ".tmp");
}

// The lock a writer holds on a file of its own is on one byte far past any end of file,
// one byte for each name: a previous file kept aside by a hard link is the target's own
// file, and each of its names is locked for itself.
off_t lockByte(const std::filesystem::path& name) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (const char c : name.filename().string()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return (off_t{1} << 40) + static_cast<off_t>(mixed(h) & ((std::uint64_t{1} << 39) - 1));
}

// A lock the disk does not keep (a file system without locks).
bool noLocks(int e) { return e == EINVAL || e == ENOLCK || e == EOPNOTSUPP || e == ENOSYS || e == ENOTSUP; }

// Locks `name`'s byte of the open file `fd` for this writer: 0, EAGAIN when another holds
// it, or the disk's reason when it keeps no locks.
int lockName(int fd, const std::filesystem::path& name, short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = lockByte(name);
  l.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &l) == 0) return 0;
  return errno == EACCES ? EAGAIN : lastError();
}

// Whether another open file than `fd` holds `name`'s byte: 1, 0, or -1 when the disk
// keeps no locks.
int lockedByAnother(int fd, const std::filesystem::path& name) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  l.l_start = lockByte(name);
  l.l_len = 1;
  if (::fcntl(fd, F_OFD_GETLK, &l) != 0) return -1;
  return l.l_type != F_UNLCK ? 1 : 0;
}

// Whether `name` is still the open file `fd`: a stale temporary's removal that came
// between its creation and its lock took the name away.
bool stillNamed(int fd, const std::filesystem::path& name) {
  struct stat a {
  }, b{};
  return ::fstat(fd, &a) == 0 && ::lstat(name.c_str(), &b) == 0 && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Opens `name` and takes its byte for this writer (a write lock where the file may be
// written, else a read lock): the held file, or -1 with errno (EAGAIN: another holds it).
// A disk without locks gives the file unlocked: nothing there tells a running save.
int openLocked(const std::filesystem::path& name) {
  int fd = ::open(name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  short type = F_WRLCK;
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    type = F_RDLCK;
  }
  if (fd < 0) return -1;
  const int e = lockName(fd, name, type);
  if ((e == 0 || noLocks(e)) && stillNamed(fd, name)) return fd;
  ::close(fd);
  errno = e != 0 && !noLocks(e) ? e : EAGAIN;
  return -1;
}

struct TemporaryName {
  bool drawn = false;  // "<pid>-<machine>-<signs>"
  bool older = false;  // ten signs, as older versions drew
  bool thisMachine = false;
  int pid = 0;
};

TemporaryName readName(const std::string& middle) {
  const auto isSign = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  const auto allSigns = [&](std::string_view v) { return std::all_of(v.begin(), v.end(), isSign); };
  TemporaryName n;
  if (middle.size() == 10 && allSigns(middle)) {
    n.older = true;
    return n;
  }
  const std::size_t a = middle.find('-'), b = a == std::string::npos ? a : middle.find('-', a + 1);
  if (b == std::string::npos || b - a != 5 || middle.size() - b != 11 || a == 0 || a > 9) return n;
  const std::string_view id(middle.data(), a);
  if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return n;
  if (!allSigns(std::string_view(middle).substr(b + 1))) return n;
  n.drawn = true;
  n.thisMachine = middle.compare(a + 1, 4, machineTag()) == 0;
  n.pid = std::stoi(std::string(id));
  return n;
}

// Removes `path`, a temporary of `file` no running save holds: one of this machine (another
// machine's locks may not reach this one) or of the form older versions drew, not touched
// for an hour. It is taken first, so that a save just creating it under that name sees it
// taken and draws another; a disk without locks tells only by the writer's process.
void removeIfStale(const std::string& middle, const std::filesystem::path& path, const std::filesystem::path& target) {
  const TemporaryName n = readName(middle);
  if (!n.older && !(n.drawn && n.thisMachine)) return;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (n.older &&
      std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime) <= std::chrono::hours(1))
    return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {};
  int e = lockName(fd, path, F_RDLCK);
  bool gone = false;
  if (e == 0) gone = lockedByAnother(fd, path) == 0;
  if (noLocks(e)) gone = n.drawn && n.pid != ::getpid() && !processRunning(n.pid);
  // Still the file looked at: a name can be taken again meanwhile.
  if (gone && ::fstat(fd, &held) == 0 && held.st_ino == st.st_ino && held.st_dev == st.st_dev &&
      injectedAt(WriteStep::Remove, target) == 0)
    ::unlink(path.c_str());
  ::close(fd);
}

// The middle part of a temporary's name beside `file` ("<pid>-<machine>-<signs>"), empty
// for a name that is none.
std::string temporaryMiddle(const std::filesystem::path& file, const std::string& name) {
  const std::string prefix = temporaryPrefix(file) + ".";
  if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return {};
  return name.substr(prefix.size(), name.size() - prefix.size() - 4);
}

WaitClock systemsClock() {
  return {[] { return std::chrono::steady_clock::now(); },
          [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }};
}

}  // namespace

HeldLock::HeldLock(int fd)
    : fd_(fd < 0 ? nullptr : std::shared_ptr<const int>(new int(fd), [](const int* p) {
        ::close(*p);
        delete p;
      })) {}

bool temporaryOfRunningSave(const std::filesystem::path& file, const std::filesystem::path& temporary) {
  if (temporaryMiddle(file, temporary.filename().string()).empty()) return false;
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lockedByAnother(fd, temporary) == 1;
  ::close(fd);
  return held;
}

bool saveRunning(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (temporaryOfRunningSave(file, it->path())) return true;
  return false;
}

WaitClock& waitClock() {
  static WaitClock c = systemsClock();
  return c;
}

void restoreWaitClock() { waitClock() = systemsClock(); }

bool waitForSaves(std::span<const std::filesystem::path> files, std::chrono::steady_clock::time_point end) {
  for (;;) {
    const bool running = std::any_of(files.begin(), files.end(), [](const auto& f) { return saveRunning(f); });
    if (!running) return true;
    if (waitClock().now() >= end) return false;
    waitClock().sleep(std::chrono::milliseconds(5));
  }
}

bool waitForSaves(std::span<const std::filesystem::path> files, std::chrono::milliseconds bound) {
  return waitForSaves(files, waitClock().now() + bound);
}

std::string whatIsThere(const std::filesystem::path& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return {};
  return notAFile(st.st_mode);
}

namespace {

// Removes the temporaries that killed saves of `file` left beside it.
void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = temporaryPrefix(file) + ".";
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::vector<std::filesystem::path> seen;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    seen.push_back(it->path());
  }
  for (const std::filesystem::path& p : seen) {
    const std::string name = p.filename().string();
    removeIfStale(name.substr(prefix.size(), name.size() - prefix.size() - 4), p, file);
  }
}

// Creates a new file beside `file` under a name nobody holds: exclusively and never
// through a link, so nothing that was there is opened, truncated or replaced; it is
// locked for this writer.
int createNew(const std::filesystem::path& file, mode_t mode, std::filesystem::path& created) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = besideWith(file, nextName());
    errno = 0;
    const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return -lastError();
    if (fd < 0) continue;
    // Held from the start; one taken already, or taken away, is a stale one's removal:
    // another name.
    if (const int e = lockName(fd, candidate, F_WRLCK); (e != 0 && !noLocks(e)) || !stillNamed(fd, candidate)) {
      ::close(fd);
      continue;
    }
    created = candidate;
    return fd;
  }
  return -EEXIST;
}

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
int flushFolder(const std::filesystem::path& file, const std::filesystem::path& target) {
  if (const int e = injectedAt(WriteStep::FlushFolder, target)) return e;
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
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

// Removes a file a write of `target` made beside it; false when it is still there.
bool removeBeside(const std::filesystem::path& p, const std::filesystem::path& target) {
  const int e = injectedAt(WriteStep::Remove, target);
  if (e == 0 && ::unlink(p.c_str()) == 0) return true;
  struct stat st {};
  return ::lstat(p.c_str(), &st) != 0 && errno == ENOENT;
}

// The temporary of `file` removed, or noted as left when it cannot be; its lock goes.
void dropTemporary(PendingFile& file) {
  if (!file.temporary.empty() && !removeBeside(file.temporary, file.target)) file.left.push_back(file.temporary);
  file.temporary.clear();
  file.lock.release();
}

bool fail(PendingFile& file, const Failure& f, std::string* error) {
  dropTemporary(file);
  if (error) *error = f.text(file.target);
  return false;
}

bool fail(PendingFile& file, int e, std::string* error) { return fail(file, Failure{e, {}}, error); }

// A new temporary beside where `file` goes, open for writing, with the permissions
// the replaced file has; the file itself must be one the user may write. A link
// the program replaces counts as no file.
Failure openTemporary(PendingFile& file, int& fd) {
  file.temporary.clear();
  std::filesystem::path to;
  if (Failure f = destination(file.target, file.links, to)) return f;
  struct stat st {};
  const bool exists =
      (file.links == Links::Follow ? ::stat(to.c_str(), &st) : ::lstat(to.c_str(), &st)) == 0 && !S_ISLNK(st.st_mode);
  if (exists && S_ISDIR(st.st_mode)) return {EISDIR, {}};
  if (exists && !notAFile(st.st_mode).empty()) return {EINVAL, notAFile(st.st_mode)};
  // The permission bits too: the superuser may write anything, but a file its
  // owner made read-only is not for a save to replace.
  if (exists && ((st.st_mode & 0222) == 0 || (::access(to.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM))))
    return {EACCES, "el fichero es de solo lectura"};
  removeStaleTemporaries(to);
  fd = createNew(to, exists ? 0600 : 0666, file.temporary);
  if (fd < 0) {
    const int e = -fd;
    fd = -1;
    if (e == EEXIST) return {e, "no se puede crear un fichero temporal nuevo junto a él"};
    return {e, {}};
  }
  if (exists) {
    // The group is kept where the user may give it; the mode where the disk keeps
    // modes (FAT has none: the file takes the disk's).
    if (st.st_gid != ::getegid()) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    if (calls().fchmod(fd, st.st_mode & 07777) != 0) {
      const int e = lastError();
      if (!unsupported(e) && e != EPERM) {
        ::close(fd);
        fd = -1;
        return {e, {}};
      }
    }
  }
  return {};
}

}  // namespace

void injectWriteFailure(WriteStep step, std::function<int(const std::filesystem::path& target)> fails) {
  injected()[static_cast<std::size_t>(step)] = std::move(fails);
}

void injectWriteFailure(std::function<int(const std::filesystem::path& target)> fails) {
  injectWriteFailure(WriteStep::Write, std::move(fails));
}

void injectReadFailure(ReadStep step, std::function<int(const std::filesystem::path& file)> fails) {
  injectedReads()[static_cast<std::size_t>(step)] = std::move(fails);
}

int injectedReadFailure(ReadStep step, const std::filesystem::path& file) {
  const auto& f = injectedReads()[static_cast<std::size_t>(step)];
  return f ? f(file) : 0;
}

WholeRead readWhole(const std::filesystem::path& file, bool followLinks) {
  WholeRead r;
  int fd = -1;
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
  for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
    const int e = injectedReadFailure(ReadStep::Open, file);
    errno = e;
    fd = e ? -1 : ::open(file.c_str(), flags);
    if (fd < 0 && errno != EINTR) break;
  }
  if (fd < 0) {
    r.error = errno;
    return r;
  }
  r.opened = true;
  struct stat st {};
  if (const int e = injectedReadFailure(ReadStep::Stat, file); e != 0 || ::fstat(fd, &st) != 0) {
    r.error = e ? e : errno;
    ::close(fd);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.plain = false;
    ::close(fd);
    return r;
  }
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (int interrupted = 0;;) {
    const int e = injectedReadFailure(ReadStep::Read, file);
    errno = e;
    const ssize_t n = e ? -1 : ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR && ++interrupted < 100) continue;
    if (n < 0) {
      r.error = errno;
      r.bytes.clear();
      break;
    }
    if (n == 0) break;
    r.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return r;
}

std::filesystem::file_type fileTypeAt(const std::filesystem::path& name, int* error) {
  if (error) *error = 0;
  int e = injectedReadFailure(ReadStep::Stat, name);
  struct stat st {};
  if (e == 0 && ::stat(name.c_str(), &st) != 0) e = errno;
  if (e == ENOENT || e == ENOTDIR) return std::filesystem::file_type::not_found;
  if (e != 0) {
    if (error) *error = e;
    return std::filesystem::file_type::unknown;
  }
  if (S_ISREG(st.st_mode)) return std::filesystem::file_type::regular;
  if (S_ISDIR(st.st_mode)) return std::filesystem::file_type::directory;
  if (S_ISFIFO(st.st_mode)) return std::filesystem::file_type::fifo;
  if (S_ISSOCK(st.st_mode)) return std::filesystem::file_type::socket;
  if (S_ISCHR(st.st_mode)) return std::filesystem::file_type::character;
  if (S_ISBLK(st.st_mode)) return std::filesystem::file_type::block;
  return std::filesystem::file_type::unknown;
}

void injectTemporaryNames(std::function<std::string()> names) {
  const std::lock_guard lock(namesMutex());
  injectedNames() = std::move(names);
}

std::string systemReason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "no queda espacio en el disco";
    case EROFS: return "la carpeta es de solo lectura";
    case EACCES: return "no hay permiso para escribir en la carpeta";
    case EPERM: return "el sistema no permite la operación en esta carpeta";
    case ENOSYS:
    case EOPNOTSUPP: return "el sistema de ficheros del disco no admite la operación";
    case ENOENT: return "la carpeta no existe";
    case EISDIR: return "hay una carpeta con ese nombre";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EMFILE:
    case ENFILE: return "el sistema no puede abrir más ficheros";
    case EFBIG: return "el fichero es demasiado grande para el disco";
    case EIO: return "error de entrada/salida del disco";
    case ENAMETOOLONG: return "el nombre del fichero es demasiado largo";
    case EXDEV: return "el fichero temporal está en otro disco";
    case ELOOP: return "los enlaces de la ruta forman un bucle";
    default: return "error del sistema " + std::to_string(errorNumber) + ": " + std::strerror(errorNumber);
  }
}

std::string readReason(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM: return "no hay permiso para leerlo";
    case EIO: return "error de entrada/salida del disco";
    case ESTALE: return "la conexión con el disco de red ya no es válida";
    case ETIMEDOUT: return "el disco o la red no han respondido a tiempo";
    case EINTR: return "la lectura se ha interrumpido";
    case ENOENT: return "no está";
    case EISDIR: return "es una carpeta";
    case ELOOP: return "los enlaces de la ruta forman un bucle";
    case EMFILE:
    case ENFILE: return "el sistema no puede abrir más ficheros";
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
  int fd = -1;
  if (const Failure f = openTemporary(file, fd)) return fail(file, f, error);
  // An injected failure writes half, as a disk that fills up does.
  int e = writeAll(fd, injectedWrite != 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
  if (e == 0 && injectedWrite != 0) e = injectedWrite;
  if (e == 0 && file.keep == Keep::Durably) e = flushFd(fd, file.target);
  // The lock stays with a second handle of the same open file until the temporary is in
  // place or gone; this one is closed now, for what its closing reports.
  file.lock = HeldLock(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (::close(fd) != 0 && e == 0) e = lastError();
  if (e != 0) return fail(file, e, error);
  return true;
}

void discardPending(std::span<PendingFile> files) {
  for (PendingFile& f : files) dropTemporary(f);
}

std::string leftoversText(std::span<const PendingFile> files) {
  std::string t;
  const auto name = [](const std::filesystem::path& p) { return "'" + p.filename().string() + "'"; };
  for (const PendingFile& f : files) {
    if (f.replaced)
      t += (t.empty() ? "" : "; ") + name(f.target) + " ya tiene el fichero nuevo" +
           (f.previous.empty() ? std::string() : " y el que había se conserva como " + name(f.previous));
    for (const std::filesystem::path& p : f.left) t += (t.empty() ? "" : "; ") + std::string("queda ") + name(p);
  }
  return t;
}

namespace {

// A second name for `file` under which it can be put back: a hard link, else a
// copy (a link the program replaces: a new link to the same place).
Failure keepAside(const std::filesystem::path& file, std::filesystem::path& aside, HeldLock& lock) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = besideWith(file, nextName());
    if (calls().link(file.c_str(), candidate.c_str()) == 0) {
      // Held as any temporary; one taken meanwhile is a stale one's removal: another name.
      const int fd = openLocked(candidate);
      if (fd < 0 && (errno == EAGAIN || errno == ENOENT)) continue;
      aside = candidate;
      lock = HeldLock(fd);
      return {};
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) {
      // A link to a file another program is just replacing can fail so while the name
      // stands (the old file's last link went): the new file is linked on the next turn.
      struct stat st {};
      if (::lstat(file.c_str(), &st) == 0) continue;
      return {};  // gone meanwhile: nothing to put back
    }
    break;  // a file system without hard links: a copy
  }
  // A disk whose rename over a file is no single step (exFAT through FUSE) shows the
  // name missing while another program replaces it: a file gone needs no second name.
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? Failure{} : Failure{lastError(), {}};
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(file, ec);
    if (ec) return {ec.value(), {}};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate = besideWith(file, nextName());
      if (::symlink(to.c_str(), candidate.c_str()) == 0) {
        aside = candidate;
        return {};
      }
      if (errno != EEXIST) return {lastError(), {}};
    }
    return {EEXIST, {}};
  }
  if (const std::string other = notAFile(st.st_mode); !other.empty()) return {EINVAL, other};
  const int in = openPlainForReading(file);
  if (in < 0) return errno == ENOENT ? Failure{} : Failure{lastError(), {}};
  std::filesystem::path copy;
  const int out = createNew(file, st.st_mode & 07777, copy);
  if (out < 0) {
    ::close(in);
    return {-out, {}};
  }
  int e = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) e = lastError();
    if (n <= 0) break;
    if ((e = writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) != 0) break;
  }
  ::close(in);
  lock = HeldLock(::fcntl(out, F_DUPFD_CLOEXEC, 0));
  if (::close(out) != 0 && e == 0) e = lastError();
  if (e != 0) {
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    lock.release();
    return {e, {}};
  }
  aside = copy;
  return {};
}

// The rename's failure as it is: ENOENT is the folder only when the folder is gone.
Failure renameFailure(int e, const std::filesystem::path& temporary) {
  std::error_code ec;
  if (e == ENOENT && std::filesystem::is_directory(temporary.parent_path().empty() ? "." : temporary.parent_path(), ec))
    return {e, "el fichero temporal desapareció antes de ponerlo en su sitio"};
  return {e, {}};
}

}  // namespace

bool replaceTargets(std::span<PendingFile> files, std::string* error) {
  // Each previous file keeps a second name first (a hard link, else a copy), so
  // that every step can be undone while the target never goes missing.
  struct Step {
    std::filesystem::path to;     // the target, or the file its link leads to
    std::filesystem::path aside;  // empty when the target did not exist
    HeldLock asideLock;
    bool placed = false;
    int held = -1;  // the previous file kept open until every rename is done
  };
  std::vector<Step> steps(files.size());
  // Held open, a file replaced is freed only after the last rename, never by one of
  // them: a rename that frees a file takes long, and a kill that comes meanwhile takes
  // effect right after it, between two renames.
  const auto release = [&steps] {
    for (Step& s : steps)
      if (s.held >= 0) ::close(std::exchange(s.held, -1));
  };
  Failure f;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < files.size() && !f; ++i) {
    failed = i;
    const std::filesystem::path& target = files[i].target;
    if (files[i].temporary.empty()) {
      f = {EIO, {}};
      break;
    }
    if ((f = destination(target, files[i].links, steps[i].to))) break;
    const std::filesystem::path& to = steps[i].to;
    // Whatever took the name since the file was written is looked at again: only a plain
    // file or a link is replaced.
    struct stat st {};
    const bool exists = ::lstat(to.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
      f = {EISDIR, {}};
      break;
    }
    if (exists && !notAFile(st.st_mode).empty()) {
      f = {EINVAL, notAFile(st.st_mode)};
      break;
    }
    if (exists && (f = keepAside(to, steps[i].aside, steps[i].asideLock))) break;
    if (exists && S_ISREG(st.st_mode)) steps[i].held = openPlainForReading(to);
  }
  // The renames follow one another only once every previous file has its second name:
  // where that name is a copy (no hard links), a save killed midway would otherwise
  // leave one file of each save.
  for (std::size_t i = 0; i < files.size() && !f; ++i) {
    failed = i;
    if (const int e = injectedAt(WriteStep::Rename, files[i].target)) {
      f = {e, {}};
      break;
    }
    if (::rename(files[i].temporary.c_str(), steps[i].to.c_str()) != 0) {
      f = renameFailure(lastError(), files[i].temporary);
      break;
    }
    steps[i].placed = true;
  }
  // Every folder is flushed once the files are in place: only then are the new
  // names on the disk.
  for (std::size_t i = 0; i < files.size() && !f; ++i) {
    if (files[i].keep == Keep::ThisRun) continue;
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j)
      seen = files[j].keep == Keep::Durably && steps[j].to.parent_path() == steps[i].to.parent_path();
    if (seen) continue;
    failed = i;
    if (const int e = flushFolder(steps[i].to, files[i].target)) f = {e, {}};
  }
  release();
  if (f) {
    // Undone as far as the disk lets it; what stays changed is noted for the message.
    for (std::size_t i = 0; i < files.size(); ++i) {
      PendingFile& file = files[i];
      const Step& s = steps[i];
      if (s.placed && !s.aside.empty()) {
        if (injectedAt(WriteStep::Rename, file.target) != 0 || ::rename(s.aside.c_str(), s.to.c_str()) != 0) {
          file.replaced = true;
          file.previous = s.aside;
        }
      } else if (s.placed) {
        file.replaced = !removeBeside(s.to, file.target);
      } else if (!s.aside.empty() && !removeBeside(s.aside, file.target)) {
        file.left.push_back(s.aside);
      }
    }
    discardPending(files);
    if (error) *error = f.text(files[failed].target);
    return false;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!steps[i].aside.empty()) (void)removeBeside(steps[i].aside, files[i].target);
    files[i].temporary.clear();
    files[i].lock.release();
  }
  return true;
}

bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string* error, Links links) {
  PendingFile f{target, {}, links};
  if (!writePending(f, bytes, error)) return false;
  return replaceTargets(std::span<PendingFile>(&f, 1), error);
}

bool writeWorkFile(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  PendingFile f{target, {}, Links::Replace, Keep::ThisRun};
  if (!writePending(f, bytes, error)) return false;
  return replaceTargets(std::span<PendingFile>(&f, 1), error);
}

namespace {

// A file system without an exclusive rename: a second name made exclusively, then
// the first goes; without hard links either, a plain rename once the name is seen
// free (the only way such a disk has).
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (calls().renameNoReplace(from.c_str(), to.c_str()) == 0) return 0;
  int e = lastError();
  if (!unsupported(e)) return e;
  if (calls().link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return 0;
    e = lastError();
    ::unlink(to.c_str());
    return e;
  }
  e = lastError();
  if (!unsupported(e) && e != EPERM && e != EMLINK) return e;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  if (errno != ENOENT) return lastError();
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : lastError();
}

}  // namespace

bool moveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  int e = injectedAt(WriteStep::Rename, to);
  // Never over a file already there: a name taken meanwhile is the user's.
  if (e == 0) e = renameWithoutReplacing(from, to);
  if (e == 0) {
    e = flushFolder(to, to);
    if (e != 0) {
      std::error_code ec;
      std::filesystem::rename(to, from, ec);
    }
  }
  if (e != 0 && error)
    *error = e == EEXIST ? Failure{e, "ya hay un fichero con ese nombre"}.text(to) : writeErrorText(to, e);
  return e == 0;
}

bool renameIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  const auto failed = [&](const Failure& f) {
    if (error) *error = f.text(to);
    return false;
  };
  struct stat st {};
  const bool exists = ::lstat(to.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode))
    return failed({EINVAL, S_ISLNK(st.st_mode) ? "es un enlace" : notAFile(st.st_mode)});
  if (exists && ((st.st_mode & 0222) == 0 || (::access(to.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM))))
    return failed({EACCES, "el fichero es de solo lectura"});
  // Its bytes on the disk before its name is: the killed save may not have flushed it.
  const int fd = openPlainForReading(from);
  if (fd < 0) return failed({lastError(), {}});
  int e = flushFd(fd, to);
  ::close(fd);
  if (e == 0) e = injectedAt(WriteStep::Rename, to);
  // Where nothing stood, nothing that comes meanwhile is replaced.
  if (e == 0)
    e = exists ? (::rename(from.c_str(), to.c_str()) == 0 ? 0 : lastError()) : renameWithoutReplacing(from, to);
  if (e != 0) return failed({e, e == EEXIST ? "ya hay un fichero con ese nombre" : ""});
  // A folder that does not flush leaves the file under one name or the other after a
  // power cut, whole under either: it is not put back (the name it replaced is gone).
  (void)flushFolder(to, to);
  return true;
}

FileSystemCalls& fileSystemCalls() { return calls(); }

void restoreFileSystemCalls() { calls() = systemsOwn(); }

}  // namespace platform
