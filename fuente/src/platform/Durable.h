#pragma once
// Writing files so that a save survives a power cut and is all or nothing. A
// file is first written complete beside its target and flushed to disk; the
// targets are replaced by renames only once every file of the save is written,
// and their folders are flushed after. Any failure, the flushes included, leaves
// each target as it was and says the reason the system gave.
// Each write has temporaries of its own, created new (never through a link, never
// over a file already there), so two programs saving one file do not meet and a
// link planted beside the target redirects nothing. A writer holds a lock on each
// of its temporaries (the previous files it keeps aside too) while it lives: the
// system drops it with the writer, whatever process later draws its id. Those no
// writer holds are a killed save's, removed by the next save of the same file.
// A link at the target is followed only for the file the user opened or chose
// (Links::Follow); a name the program derives is its own, and a link found there
// is replaced. The file replaced keeps its permissions where the disk keeps
// modes, and a file the user made read-only is refused.
// Disks without modes (FAT), hard links or an exclusive rename (exFAT) still take
// every save: what they lack is done another way.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a link found at a target stands for.
enum class Links {
  Replace,  // a name the program derives (<name>_M.xml, <name>.pdf ...): the link itself is replaced
  Follow,   // the file the user opened or chose: written where its links lead
};

// What a power cut may take.
enum class Keep {
  Durably,  // a file of the user or one the program reads at its next start: flushed to disk
  ThisRun,  // a file nothing reads after this run (a work file, an exported table): never flushed
};

// The lock a writer holds on a temporary of its own (shared by copies of it); the
// last copy gone, or the writer, it is gone.
class HeldLock {
 public:
  HeldLock() = default;
  explicit HeldLock(int fd);
  void release() { fd_.reset(); }
  bool held() const { return fd_ != nullptr; }

 private:
  std::shared_ptr<const int> fd_;
};

struct PendingFile {
  std::filesystem::path target;
  std::filesystem::path temporary;  // empty until written
  Links links = Links::Replace;
  Keep keep = Keep::Durably;
  HeldLock lock{};  // on the temporary, from its creation until it is in place or gone
  // What a failed save could not undo: the target holds the new file (`previous`: where
  // the file it replaced is, empty when there was none), and files it left beside.
  bool replaced = false;
  std::filesystem::path previous{};
  std::vector<std::filesystem::path> left{};
};
// Writes `bytes` to a new temporary file beside `file.target` (beside the file it
// links to, for a link followed) and flushes it. False, with the reason (full
// disk, read-only folder or file ...), when it could not be written completely;
// nothing is then left behind.
bool writePending(PendingFile& file, std::string_view bytes, std::string* error = nullptr);
// Puts the written files in place of their targets, all or none, and flushes
// their folders; the temporaries are gone afterwards either way.
bool replaceTargets(std::span<PendingFile> files, std::string* error = nullptr);
// Removes the temporaries of files not put in place (those it cannot remove go to `left`).
void discardPending(std::span<PendingFile> files);
// What a failed save left changed or beside the targets, in the user's words ("'casa.xml'
// ya tiene el fichero nuevo; el anterior se conserva como ..."); empty when nothing.
std::string leftoversText(std::span<const PendingFile> files);
// One file written and put in place.
bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr,
                      Links links = Links::Replace);
// A work file of this run (Keep::ThisRun): complete under its name or not there, as
// any write, but never flushed: a flush costs a certification more than its run.
bool writeWorkFile(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);
// Renames a file of the user (a backup taken aside), never over a file already
// there, and flushes the folder.
bool moveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);
// Puts a whole file a killed save left beside `to` in its place by a rename, after
// flushing it: nothing is copied, so its bytes are on the disk under one of its names
// at every moment. Never over anything but a plain file the user may write; where no
// file stands, never over one that comes meanwhile.
bool renameIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// The steps of a write that tests can make fail.
enum class WriteStep {
  Write,        // EROFS, EACCES, EPERM: the temporary cannot be created; others: half is written
  Flush,        // the temporary's flush to disk
  Rename,       // the rename over the target
  FlushFolder,  // the flush of the target's folder after the rename
  Remove,       // the removal of a temporary or of a previous file kept aside
};
// Tests: a write whose target makes `fails` return an errno value (ENOSPC,
// EROFS, EIO ...) fails at `step` as the system would with it. Empty function:
// no injection at that step.
void injectWriteFailure(WriteStep step, std::function<int(const std::filesystem::path& target)> fails);
// The same at the write step.
void injectWriteFailure(std::function<int(const std::filesystem::path& target)> fails);
// The system calls of a durable write that some disks lack: FAT keeps no modes
// (fchmod: ENOSYS, EPERM), exFAT has no hard links (link: EPERM) and FUSE no
// exclusive rename for a new name (RENAME_NOREPLACE: EINVAL). Each returns 0, or
// -1 with errno set, as the system call does. Tests replace them to fail as
// those disks do; restoreFileSystemCalls puts the system's back.
// `findsName` says whether the disk finds a name (lstat): one that folds letter case
// (FAT, exFAT, a case-folding folder) finds it under any spelling of its entry.
struct FileSystemCalls {
  std::function<int(int fd, unsigned mode)> fchmod;
  std::function<int(const char* from, const char* to)> link;
  std::function<int(const char* from, const char* to)> renameNoReplace;
  std::function<bool(const char* name)> findsName;
};
FileSystemCalls& fileSystemCalls();
void restoreFileSystemCalls();

// The steps of a read that tests can make fail: the open of a file, a read from it, and
// the look at what stands at a name (stat). `fails` returns an errno value (EIO, ESTALE,
// ETIMEDOUT, EINTR ...) or 0; empty function: no injection at that step.
enum class ReadStep { Open, Read, Stat };
void injectReadFailure(ReadStep step, std::function<int(const std::filesystem::path& file)> fails);
// What a test injected for `file` at `step` (0: nothing); the readers call it before the system.
int injectedReadFailure(ReadStep step, const std::filesystem::path& file);
// A plain file read whole, as every reader of a project reads it: an open or a read
// interrupted by a signal is tried again at once, what is no plain file is never waited on
// (a FIFO blocks an open until a writer comes), and half a file is never given as the file.
struct WholeRead {
  std::string bytes;
  int error = 0;        // errno of the open, the look or a read that failed; 0 otherwise
  bool opened = false;  // the open succeeded (a failure after it is the file's, not its name's)
  bool plain = true;    // what stands there is a plain file; false leaves `bytes` empty
};
WholeRead readWhole(const std::filesystem::path& file, bool followLinks);
// What stands at `name`, through its links; with `error` the system's errno of a look that
// failed for another reason than no entry at all (0 otherwise).
std::filesystem::file_type fileTypeAt(const std::filesystem::path& name, int* error = nullptr);

// Tests: the temporaries' names are tried from `names` ("<file>.<name>.tmp") while it
// gives a name, then drawn again ("<file>.<pid>-<machine>-<random>.tmp"). Empty
// function: drawn.
void injectTemporaryNames(std::function<std::string()> names);

// Whether a save of `file` is running now, in this program or another: one of its
// temporaries is held by a writer still alive (a disk without locks shows none).
bool saveRunning(const std::filesystem::path& file);
// Whether `temporary`, beside `file`, is one of a save still running.
bool temporaryOfRunningSave(const std::filesystem::path& file, const std::filesystem::path& temporary);
// The clock of the waits for saves; tests replace it (and the sleep) to wait no time.
struct WaitClock {
  std::function<std::chrono::steady_clock::time_point()> now;
  std::function<void(std::chrono::milliseconds)> sleep;
};
WaitClock& waitClock();
void restoreWaitClock();
// Waits until no save of `files` runs, until `end` at most; false when one still runs.
bool waitForSaves(std::span<const std::filesystem::path> files, std::chrono::steady_clock::time_point end);
bool waitForSaves(std::span<const std::filesystem::path> files, std::chrono::milliseconds bound);
// What stands at `name` (through its links) when it is no plain file ("hay una carpeta con
// ese nombre", "hay una tubería (FIFO) con ese nombre, no un fichero" ...); empty for a
// plain file or nothing.
std::string whatIsThere(const std::filesystem::path& name);

// The system's reason for `errorNumber`, in the user's words ("no queda espacio
// en el disco").
std::string systemReason(int errorNumber);
// The same for a read that failed ("error de entrada/salida del disco").
std::string readReason(int errorNumber);
// The user's text for a failed write of `path`.
std::string writeErrorText(const std::filesystem::path& path, int errorNumber);

}  // namespace platform
