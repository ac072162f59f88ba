// One calculation of each fixture building with the default systems (pre-processing, both
// hourly passes and the yearly results, without the hourly results table), and streaming
// the hourly results table once.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EdificioFijo.h"
#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

void Calcula(benchmark::State& state, const char* nombre) {
  EdificioFijo p(nombre, "calculo");
  p.CalculaPrimeraVez();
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
