#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Durable.h"

extern char** environ;

namespace platform {

namespace {

// Only the end of the error output matters (a traceback ends with its reason).
constexpr std::size_t kErrorOutputKept = 64 * 1024;

std::string startErrorText(int e) {
  if (e == ENOENT) return "no se encuentra el programa";
  if (e == EACCES) return "el programa no se puede ejecutar";
  return systemReason(e);
}

// Reads what is there without waiting; false at the end of the output.
bool drain(int fd, std::string& out) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      if (out.size() > 2 * kErrorOutputKept) out.erase(0, out.size() - kErrorOutputKept);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args) {
  return runProcess(program, args, ProcessOptions{});
}

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
  ProcessResult r;
  std::vector<std::string> storage;
  storage.reserve(args.size() + 1);
  storage.push_back(program.string());
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);

  // The error output comes through a pipe: no file beside the user's, no inode needed.
  int pipeFds[2] = {-1, -1};
  if (options.keepErrorOutput && ::pipe2(pipeFds, O_CLOEXEC) != 0) {
    r.error = systemReason(errno);
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.keepErrorOutput) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  // posix_spawnp looks a bare name up on PATH; a path with '/' is used as it stands.
  const int rc = posix_spawnp(&pid, storage[0].c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  int readFd = pipeFds[0];
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (rc != 0) {
    if (readFd >= 0) ::close(readFd);
    r.error = startErrorText(rc);
    return r;
  }
  r.started = true;
  if (readFd >= 0) ::fcntl(readFd, F_SETFL, ::fcntl(readFd, F_GETFL) | O_NONBLOCK);

  int status = 0;
  const bool limited = options.timeout.count() > 0;
  const auto end = std::chrono::steady_clock::now() + options.timeout;
  for (;;) {
    const bool polling = limited || readFd >= 0;
    const pid_t w = ::waitpid(pid, &status, polling ? WNOHANG : 0);
    if (w == pid) break;
    if (w < 0) {
      if (errno == EINTR) continue;
      r.error = systemReason(errno);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (limited && now >= end) {
      // The whole group: a converter's helpers would otherwise go on running.
      ::kill(-pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      r.timedOut = true;
      break;
    }
    int wait = 20;
    if (limited)
      wait = static_cast<int>(
          std::clamp<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count(), 1, wait));
    if (readFd >= 0) {
      pollfd p{readFd, POLLIN, 0};
      if (::poll(&p, 1, wait) > 0 && !drain(readFd, r.errorOutput)) {
        // The output is closed; the program may still be running.
        ::close(readFd);
        readFd = -1;
      }
    } else {
      ::usleep(static_cast<useconds_t>(wait) * 1000);
    }
  }
  if (readFd >= 0) {
    drain(readFd, r.errorOutput);
    ::close(readFd);
  }
  if (r.errorOutput.size() > kErrorOutputKept) r.errorOutput.erase(0, r.errorOutput.size() - kErrorOutputKept);
  if (!r.timedOut && r.error.empty()) r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace platform
