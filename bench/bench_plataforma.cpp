#include <benchmark/benchmark.h>

#include "platform/Numbers.h"

// Number formatting runs for every value of every file written.
static void BM_FormatFixed(benchmark::State& state) {
  double v = 1234.56789;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::formatFixed(v, 3, ','));
    v += 0.001;
  }
}
BENCHMARK(BM_FormatFixed);
