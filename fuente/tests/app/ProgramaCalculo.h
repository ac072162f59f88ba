#pragma once
// A scratch program folder with the program's own tables, the fixtures' certifier file
// and the official climate files: a calculation writes its tables there, never into the
// repository.

#include <filesystem>

#include "Rutas.h"

namespace pruebas {

class ProgramaCalculo {
 public:
  ProgramaCalculo() {
    namespace fs = std::filesystem;
    fs::create_directories(dir_ / "database");
    for (const auto& f : fs::directory_iterator(programa() / "database"))
      if (f.is_regular_file()) fs::copy_file(f.path(), dir_.path() / "database" / f.path().filename());
    fs::copy_file(fixtures() / "app" / "programa" / "database" / "Certificador.xml",
                  dir_.path() / "database" / "Certificador.xml", fs::copy_options::overwrite_existing);
    fs::create_directory_symlink(programa() / "databaseCTE", dir_.path() / "databaseCTE");
    fs::create_directories(dir_.path() / "proyectos");
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace pruebas
