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
  std::string error;        // why it could not start, in the user's words
  bool timedOut = false;    // stopped at the time limit
  std::string errorOutput;  // the end of what it wrote on its error output, when kept
};

struct ProcessOptions {
  std::chrono::milliseconds timeout{0};  // 0: no limit
  bool keepErrorOutput = false;          // false: the program's error output is dropped
};

// Runs `program` (a path, or a name looked up on PATH) and waits for it. It does
// not outlive the program: when the program ends, killed or not, the system
// kills it (the death signal is tied to the thread that started it, which waits
// for it).
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args);
// The same with a time limit and its error output kept. The program runs in a
// process group of its own: at the limit the whole group is killed, helpers it
// started included.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const ProcessOptions& options);

// Whether process `pid` of this machine may still be running: false only when the
// system says there is none (one of another user counts as running).
bool processRunning(int pid);

}  // namespace platform
