// The hot-water installation over a year (minute loop with the warm-up) for
// the fixture house and the fixture block with solar, and a cached rerun.

#include <benchmark/benchmark.h>

#include "../fuente/tests/equipos/FixturaACS.h"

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
BENCHMARK(BM_ACSCasaDesdeCache)->Unit(benchmark::kMicrosecond);

}  // namespace
