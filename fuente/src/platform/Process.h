#pragma once
// Starting an outside program with an argument list (never through a shell).

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ProcessResult {
  bool started = false;
  int exitCode = -1;
  std::string error;  // why it could not start
};

// Runs `program` (a path, or a name looked up on PATH) and waits for it.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace platform
