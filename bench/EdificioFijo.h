#pragma once
// A fixture building of fuente/tests/fixtures/edificios/ opened in a scratch program folder
// (its own copy of database/, the climate files linked), removed when the benchmark ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

class EdificioFijo {
 public:
  EdificioFijo(const std::string& nombre, const std::string& prueba) {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / ("talvo-bench-" + prueba + "-" + nombre + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "database");
    const fs::path programa = TALVO_PROGRAMA;
    for (const auto& e : fs::directory_iterator(programa / "database"))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / "database" / e.path().filename());
    fs::create_directory_symlink(programa / "databaseCTE", dir_ / "databaseCTE");
    estado.CarpetaPrograma = dir_;
    // TALVO_EDIFICIOS names another folder of the same files (an earlier version of them).
    const char* otra = std::getenv("TALVO_EDIFICIOS");
    const fs::path carpeta =
        otra != nullptr ? fs::path(otra) : programa.parent_path() / "fuente" / "tests" / "fixtures" / "edificios";
    const fs::path fichero = carpeta / (nombre + ".xml");
    abierto = lector::AbreProyecto(estado, fichero).abierto;
  }
  ~EdificioFijo() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  EdificioFijo(const EdificioFijo&) = delete;
  EdificioFijo& operator=(const EdificioFijo&) = delete;

  calculo& calc() { return *estado.EdificioActivo()->GetCalculo(); }
  const std::filesystem::path& dir() const { return dir_; }
  // A first run fills the loads and the caches; the runs measured after it write no hourly table.
  void CalculaPrimeraVez() {
    if (!abierto) return;
    calc().Calcula(mapa, "Todo");
    calc().Contexto()->demanda.escribeTablaHoraria = false;
  }

  EstadoPrograma estado;
  Registrador mapa;
  bool abierto = false;

 private:
  std::filesystem::path dir_;
};
