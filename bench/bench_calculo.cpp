// One calculation of each fixture building with the default systems (pre-processing, both
// hourly passes and the yearly results, without the hourly results table), and streaming
// the hourly results table once.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

class Proyecto {
 public:
  explicit Proyecto(const std::string& nombre) {
    dir_ = fs::temp_directory_path() / ("talvo-bench-calculo-" + nombre + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "database");
    const fs::path programa = TALVO_PROGRAMA;
    for (const auto& e : fs::directory_iterator(programa / "database"))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir_ / "database" / e.path().filename());
    fs::create_directory_symlink(programa / "databaseCTE", dir_ / "databaseCTE");
    estado.CarpetaPrograma = dir_;
    const fs::path fichero = programa.parent_path() / "fuente" / "tests" / "fixtures" / "edificios" / (nombre + ".xml");
    abierto = lector::AbreProyecto(estado, fichero).abierto;
    if (abierto) {
      calc().Calcula(mapa, "Todo");
      calc().Contexto()->demanda.escribeTablaHoraria = false;
    }
  }
  ~Proyecto() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  calculo& calc() { return *estado.EdificioActivo()->GetCalculo(); }
  const fs::path& dir() const { return dir_; }

  EstadoPrograma estado;
  Registrador mapa;
  bool abierto = false;

 private:
  fs::path dir_;
};

void Calcula(benchmark::State& state, const char* nombre) {
  Proyecto p(nombre);
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  for (auto _ : state) {
    p.calc().Calcula(p.mapa, "Todo");
    benchmark::DoNotOptimize(p.calc().m_BaseCalculo.Mensuales[MensualBC::DemandaCalefaccion][0]);
  }
}
BENCHMARK_CAPTURE(Calcula, casa, "casa_D3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Calcula, bloque, "bloque_B4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Calcula, oficina, "oficina_C2")->Unit(benchmark::kMillisecond);

// The table as the installations of a block fill it: a few tens of columns, every hour.
void EscribeTablaResultados(benchmark::State& state) {
  engine::demanda::ResultadosHorarios t;
  for (int k = 0; k < static_cast<int>(state.range(0)); ++k) {
    const int c = t.Columna(std::to_string(k % 3 + 1) + "WCOL" + std::to_string(k), 4);
    for (int h = 1; h <= engine::kHorasAno; ++h) t.Pon(c, h, 0.001f * static_cast<float>(h * (k + 1) % 9973));
  }
  const fs::path ruta = fs::temp_directory_path() / ("talvo-bench-pruebaBis-" + std::to_string(::getpid()) + ".xml");
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(t.Escribe(ruta, &error));
  }
  std::error_code ec;
  fs::remove(ruta, ec);
}
BENCHMARK(EscribeTablaResultados)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
