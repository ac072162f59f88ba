/*
 * Creates and removes a scratch folder for each object, and reads and writes whole files as raw
 * bytes.
 */
#include "Rutas.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace pruebas {

TempDir::TempDir() {
  // The process id separates test programs running at once, the counter the folders of one
  // program.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("talvo-prueba-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error_code, remove_all does not throw filesystem_error out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pruebas
