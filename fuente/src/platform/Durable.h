#pragma once
// Writing files so that a save survives a power cut and is all or nothing. A
// file is first written complete beside its target and flushed to disk; the
// targets are replaced by renames only once every file of the save is written,
// and their folders are flushed after. Any failure, the flushes included, leaves
// each target as it was and says the reason the system gave.
// Each write has temporaries of its own, created new (never through a link, never
// over a file already there), so two programs saving one file do not meet and a
// link planted beside the target redirects nothing. A target that is a link is
// written where the link leads; the file replaced keeps its permissions, and a
// file the user made read-only is refused.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct PendingFile {
  std::filesystem::path target;
  std::filesystem::path temporary;  // empty until written
};
// Writes `bytes` to a new temporary file beside `file.target` (beside the file it
// links to, for a link) and flushes it. False, with the reason (full disk,
// read-only folder or file ...), when it could not be written completely; nothing
// is then left behind.
bool writePending(PendingFile& file, std::string_view bytes, std::string* error = nullptr);
// Creates a new empty temporary, as writePending would, for another program to
// write into (a converter's output); `file.temporary` names it.
bool reservePending(PendingFile& file, std::string* error = nullptr);
// The temporary `file.temporary` that another program wrote (a converter's
// output) becomes pending: it is flushed to disk. On failure, or when it is no
// longer a plain file, it is removed (a link, not what it leads to).
bool adoptPending(PendingFile& file, std::string* error = nullptr);
// Puts the written files in place of their targets, all or none, and flushes
// their folders; the temporaries are gone afterwards either way.
bool replaceTargets(std::span<PendingFile> files, std::string* error = nullptr);
// Removes the temporaries of files not put in place.
void discardPending(std::span<PendingFile> files);
// One file written and put in place.
bool writeFileDurably(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);
// Renames a file of the user (a backup taken aside) and flushes the folder.
bool moveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// The steps of a write that tests can make fail.
enum class WriteStep {
  Write,        // EROFS, EACCES, EPERM: the temporary cannot be created; others: half is written
  Flush,        // the temporary's flush to disk
  Rename,       // the rename over the target
  FlushFolder,  // the flush of the target's folder after the rename
};
// Tests: a write whose target makes `fails` return an errno value (ENOSPC,
// EROFS, EIO ...) fails at `step` as the system would with it. Empty function:
// no injection at that step.
void injectWriteFailure(WriteStep step, std::function<int(const std::filesystem::path& target)> fails);
// The same at the write step.
void injectWriteFailure(std::function<int(const std::filesystem::path& target)> fails);
// Tests: the temporaries' names are tried from `names` ("<file>.<name>.tmp") while it
// gives a name, then drawn at random again. Empty function: at random.
void injectTemporaryNames(std::function<std::string()> names);

// The system's reason for `errorNumber`, in the user's words ("no queda espacio
// en el disco").
std::string systemReason(int errorNumber);
// The user's text for a failed write of `path`.
std::string writeErrorText(const std::filesystem::path& path, int errorNumber);

}  // namespace platform
