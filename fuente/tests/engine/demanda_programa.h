#pragma once
// A scratch program folder with the program's own tables and the official climate files,
// so that a calculation writes its tables there and never into the repository.

#include <filesystem>

#include "Rutas.h"

namespace pruebas_demanda {

class ProgramaCompleto {
 public:
  ProgramaCompleto() {
    namespace fs = std::filesystem;
    fs::create_directories(dir_ / "database");
    for (const auto& e : fs::directory_iterator(pruebas::programa() / "database"))
      if (e.is_regular_file() && e.path().extension() == ".xml")
        fs::copy_file(e.path(), dir_.path() / "database" / e.path().filename());
    fs::create_directory_symlink(pruebas::programa() / "databaseCTE", dir_.path() / "databaseCTE");
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  pruebas::TempDir dir_;
};

}  // namespace pruebas_demanda
