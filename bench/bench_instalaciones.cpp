// One calculation of each fixture building three ways: demand only (every load to the
// default systems), with its own installations and the hot-water year from its cache, and
// with its installations and the hot-water year simulated again (cold cache). The
// systems pass costs the difference between the first two.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EdificioFijo.h"
#include "engine/ContextoCalculo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

enum Modo { SoloDemanda = 0, ConInstalaciones = 1, ACSFrio = 2 };

void Corrida(benchmark::State& state, const char* nombre) {
  EdificioFijo p(nombre, "inst");
  p.CalculaPrimeraVez();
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
