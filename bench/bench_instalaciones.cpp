// One calculation of each fixture building three ways: demand only (every load to the
// default systems), with its own installations and the hot-water year from its cache, and
// with its installations and the hot-water year simulated again (cold cache). The
// systems pass costs the difference between the first two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

class Edificio3 {
 public:
  explicit Edificio3(const std::string& nombre) {
    dir_ = fs::temp_directory_path() / ("talvo-bench-inst-" + nombre + "-" + std::to_string(::getpid()));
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
  ~Edificio3() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  calculo& calc() { return *estado.EdificioActivo()->GetCalculo(); }

  EstadoPrograma estado;
  Registrador mapa;
  bool abierto = false;

 private:
  fs::path dir_;
};

enum Modo { SoloDemanda = 0, ConInstalaciones = 1, ACSFrio = 2 };

void Corrida(benchmark::State& state, const char* nombre) {
  Edificio3 p(nombre);
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  const auto modo = static_cast<Modo>(state.range(0));
  engine::ContextoCalculo& ctx = *p.calc().Contexto();
  ctx.instalaciones.simula = modo != SoloDemanda;
  p.calc().Calcula(p.mapa, "Todo");
  for (auto _ : state) {
    if (modo == ACSFrio) ctx.equipos.caches.clear();
    p.calc().Calcula(p.mapa, "Todo");
    benchmark::DoNotOptimize(p.calc().m_BaseCalculo.Mensuales[MensualBC::EFinalCalefaccion][0]);
  }
  if (p.calc().UltimoResultado().abortado) state.SkipWithError("the run was refused");
}
BENCHMARK_CAPTURE(Corrida, casa, "casa_D3")
    ->Arg(SoloDemanda)
    ->Arg(ConInstalaciones)
    ->Arg(ACSFrio)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Corrida, bloque, "bloque_B4")
    ->Arg(SoloDemanda)
    ->Arg(ConInstalaciones)
    ->Arg(ACSFrio)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Corrida, oficina, "oficina_C2")
    ->Arg(SoloDemanda)
    ->Arg(ConInstalaciones)
    ->Arg(ACSFrio)
    ->Unit(benchmark::kMillisecond);

}  // namespace
