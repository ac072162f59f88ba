// The hot-water installation over a year (minute loop with the warm-up) for
// the fixture house and the fixture block with solar, and a cached rerun.

#include <benchmark/benchmark.h>

#include "../fuente/tests/equipos/FixturaACS.h"
#include "EdificioFijo.h"
#include "engine/equipos/Deposito.h"
#include "engine/instalaciones/Configuracion.h"
#include "engine/instalaciones/Instalaciones.h"

namespace {

const fixtura_acs::Clima& Clima() {
  static const auto c = fixtura_acs::CargaClima(TALVO_PROGRAMA);
  return *c;
}

void Ano(benchmark::State& state, engine::equipos::EntradasACS (*fixtura)(const fixtura_acs::Clima&)) {
  if (!Clima().leido) {
    state.SkipWithError("no climate file");
    return;
  }
  const engine::equipos::EntradasACS en = fixtura(Clima());
  engine::equipos::ResultadoACS r;
  for (auto _ : state) {
    engine::equipos::SimulaAnoACS(en, r);
    benchmark::DoNotOptimize(r.columnas.data());
  }
  // Minute steps of one year with its warm-up.
  state.SetItemsProcessed(state.iterations() * (8760 + 161) * 60);
}

void BM_ACSCasa(benchmark::State& state) { Ano(state, fixtura_acs::Casa); }
void BM_ACSBloqueSolar(benchmark::State& state) { Ano(state, fixtura_acs::Bloque); }

// The hot-water years of a fixture building file (the house's boiler heating its 150 l
// tank through a coil; the block's and the office's own installations), with the series of
// its own calculation: what its certification runs of hot water, each year in turn.
void AnosFijo(benchmark::State& state, const char* nombre) {
  EdificioFijo p(nombre, "acs");
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  p.CalculaPrimeraVez();
  const std::vector<engine::equipos::EntradasACS> anos = p.AnosACS();
  if (anos.empty()) {
    state.SkipWithError("no hot-water year");
    return;
  }
  engine::equipos::ResultadoACS r;
  for (auto _ : state)
    for (const engine::equipos::EntradasACS& en : anos) {
      engine::equipos::SimulaAnoACS(en, r);
      benchmark::DoNotOptimize(r.columnas.data());
      if (r.abortado) {
        state.SkipWithError("the year was refused");
        return;
      }
    }
}
void BM_ACSCasaFijo(benchmark::State& state) { AnosFijo(state, "casa_D3"); }
void BM_ACSBloqueFijo(benchmark::State& state) { AnosFijo(state, "bloque_B4"); }
void BM_ACSOficinaFijo(benchmark::State& state) { AnosFijo(state, "oficina_C2"); }

void BM_ACSCasaDesdeCache(benchmark::State& state) {
  if (!Clima().leido) {
    state.SkipWithError("no climate file");
    return;
  }
  engine::equipos::CacheACS cache;
  cache.Calcula(fixtura_acs::Casa(Clima()));
  for (auto _ : state) {
    // A rerun builds its inputs again from the records and the series.
    const engine::equipos::EntradasACS en = fixtura_acs::Casa(Clima());
    benchmark::DoNotOptimize(&cache.Calcula(en));
  }
}

BENCHMARK(BM_ACSCasa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ACSBloqueSolar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ACSCasaFijo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ACSBloqueFijo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ACSOficinaFijo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ACSCasaDesdeCache)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One minute of the 150-litre tank with a draw and the coil on: the unit of the year.
void BM_PasoDeposito(benchmark::State& state) {
  using namespace engine::equipos;
  const GeometriaDeposito g = CalculaGeometriaDeposito(150, 1.5f, 2, kCpAgua);
  EntradaDeposito e;
  e.TLocal = 15;
  e.caudalConsumo = 0.01f;
  e.TRed = 10;
  e.gen.caudalSerpentin = 0.28f;
  e.gen.X = FactorSerpentin(1.0f, 0.28f, kCpAgua);
  e.gen.T = 65;
  float t[5] = {55, 54, 52, 50, 45};
  SalidaDeposito s;
  MemoriaDeposito m;
  for (auto _ : state) {
    if (state.range(0)) e.caudalConsumo = e.caudalConsumo == 0.01f ? 0.011f : 0.01f;  // a draw that changes
    SimulaDepositoACS(g, kCpAgua, e, t, s, &m);
    for (int i = 0; i < 5; ++i) t[i] = s.T[i] > 60 ? 50 : s.T[i];
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_PasoDeposito)->Arg(0)->Arg(1);

}  // namespace
