#include "app/EntradaPrograma.h"

#include <system_error>

#include "platform/Dialog.h"

std::optional<int> CompruebaArgumentos(int argc) {
  if (argc >= 3) {
    platform::dialog().message("AVISO", "Mal uso", platform::Icon::Warning);
    return 1;
  }
  return std::nullopt;
}

std::filesystem::path CarpetaDelEjecutable(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe.parent_path();
  if (argv0 && *argv0) {
    auto p = std::filesystem::absolute(std::filesystem::path(argv0), ec);
    if (!ec) return p.parent_path();
  }
  return std::filesystem::current_path(ec);
}

std::filesystem::path DirectorioDeTrabajo() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : p;
}
