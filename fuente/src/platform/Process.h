#pragma once
// Starting an outside program with an argument list (never through a shell).

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ProcessResult {
  bool started = false;
  int exitCode = -1;
  std::string error;      // why it could not start
  bool timedOut = false;  // stopped at the time limit
};

struct ProcessOptions {
  std::chrono::milliseconds timeout{0};  // 0: no limit
  std::filesystem::path stderrFile;      // empty: the program's error output is dropped
};

// Runs `program` (a path, or a name looked up on PATH) and waits for it.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args);
// The same with a time limit (the program is killed when it passes it) and its
// error output kept in a file.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const ProcessOptions& options);

}  // namespace platform
