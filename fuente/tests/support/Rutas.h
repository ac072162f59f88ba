#pragma once
// Paths of the test data and a scratch folder that cleans itself up.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pruebas {

// The window tests work on a copy of the fixtures (TALVO_COPIA_FIXTURES, set by their
// main): a save writes to the project the test opened, never to the stored fixture.
inline std::filesystem::path fixtures() {
  if (const char* copia = std::getenv("TALVO_COPIA_FIXTURES")) return copia;
  return TALVO_FIXTURES;
}
inline std::filesystem::path programa() { return TALVO_PROGRAMA; }
// The official tables the table generators read, copied in the repository.
inline std::filesystem::path datosOficiales() { return programa() / "database" / "fuentes" / "datos" / "oficial"; }

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace pruebas
