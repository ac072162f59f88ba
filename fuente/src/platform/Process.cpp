#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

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

// The files execve may run for `program`: itself when it has a '/', else each
// folder of PATH in turn, as the shell looks a name up.
std::vector<std::string> candidates(const std::string& program) {
  if (program.find('/') != std::string::npos) return {program};
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folders.find(':', start);
    std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    out.push_back((folder.empty() ? std::string(".") : folder) + "/" + program);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// The child between fork and exec: only calls safe after a fork in a program with
// threads. Its own process group; killed when the thread that started it ends
// (with the program, however it ends); the errno of a failed start goes up `report`.
[[noreturn]] void startChild(pid_t parent, int report, int errorOutput, const std::vector<char*>& files,
                             char* const* argv) {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program may have ended before the death signal was asked for.
  if (::getppid() != parent) ::_exit(127);
  if (errorOutput >= 0 && ::dup2(errorOutput, 2) < 0) {
    const int e = errno;
    (void)!::write(report, &e, sizeof e);
    ::_exit(127);
  }
  int e = ENOENT;
  for (char* file : files) {
    ::execve(file, argv, environ);
    // As the shell: a file that is not there, or not runnable, sends the search on.
    if (errno != ENOENT && errno != EACCES && errno != ENOTDIR) {
      e = errno;
      break;
    }
    if (errno == EACCES) e = EACCES;
  }
  (void)!::write(report, &e, sizeof e);
  ::_exit(127);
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
  std::vector<std::string> files = candidates(storage[0]);
  std::vector<char*> filePointers;
  for (auto& f : files) filePointers.push_back(f.data());
  // The child says through this pipe why it could not start; it closes unwritten at exec.
  int reportFds[2] = {-1, -1};
  if (::pipe2(reportFds, O_CLOEXEC) != 0) {
    r.error = systemReason(errno);
    if (pipeFds[0] >= 0) ::close(pipeFds[0]);
    if (pipeFds[1] >= 0) ::close(pipeFds[1]);
    return r;
  }
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) startChild(parent, reportFds[1], pipeFds[1], filePointers, argv.data());
  const int forkError = pid < 0 ? errno : 0;
  ::close(reportFds[1]);
  int startError = forkError;
  if (pid > 0) {
    // Both sides of the group's making: no kill can miss it.
    ::setpgid(pid, pid);
    int e = 0;
    ssize_t n = 0;
    while ((n = ::read(reportFds[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    if (n == static_cast<ssize_t>(sizeof e)) {
      startError = e;
      int ignored = 0;
      while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
      }
    }
  }
  ::close(reportFds[0]);
  int readFd = pipeFds[0];
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (startError != 0) {
    if (readFd >= 0) ::close(readFd);
    r.error = startErrorText(startError);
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

bool processRunning(int pid) {
  if (pid <= 0) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace platform
