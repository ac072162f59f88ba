#pragma once
// A fixture building of fuente/tests/fixtures/edificios/ opened in a scratch program folder
// (its own copy of database/, the climate files linked), removed when the benchmark ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "engine/equipos/InstalacionACS.h"
#include "engine/instalaciones/Configuracion.h"
#include "engine/instalaciones/Instalaciones.h"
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

  // The hot-water years a run of the building simulates, with the series of its last run:
  // what its certification runs of hot water, each year in turn.
  std::vector<engine::equipos::EntradasACS> AnosACS() {
    std::vector<engine::equipos::EntradasACS> anos;
    Edificio& e = *estado.EdificioActivo();
    const engine::equipos::SeriesACS series = engine::instalaciones::SeriesACSDe(calc());
    const DatosGenerales& dg = e.GetDatosGenerales();
    for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
      SistemaResidencial& s = *e.GetSistemaResidencial(k);
      for (int n = 0; n < s.NumInstalaciones(); ++n) {
        Instalaciones copia = *s.GetInstalacion(n);
        const auto prep =
            engine::instalaciones::PreparaInstalacion(copia, s.Tipo_sistema, k, dg.Tipologia_edificio, dg.NVBloqueF);
        if (!engine::instalaciones::ConAguaCaliente(prep.servicio)) continue;
        anos.push_back(engine::equipos::ConstruyeEntradasACS(
            *s.GetInstalacion(n), prep.servicio == engine::instalaciones::Servicio::ACS ? "ACS" : "ACS+Calefaccion", dg,
            e.GetVentilacion(), e.GetDatosAguaRed(), series));
      }
    }
    return anos;
  }

  EstadoPrograma estado;
  Registrador mapa;
  bool abierto = false;

 private:
  std::filesystem::path dir_;
};
