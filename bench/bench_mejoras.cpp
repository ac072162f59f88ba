// The improvement study on the fixture house: one calculation of the house (the yardstick,
// in this same binary), one demand measure evaluated alone on a study session whose worker
// is already made (hot-water year cached), and the group "TodoTodo" on 1, 2 and all
// threads, each with its ratio to one calculation.

#include <benchmark/benchmark.h>
#include <tbb/info.h>

#include <chrono>

#include "EdificioFijo.h"
#include "engine/calculo.h"
#include "results/Mejoras.h"

namespace {

// Seconds of one calculation of the house, measured once per process.
double SegundosCalcula() {
  static const double s = [] {
    EdificioFijo p("casa_D3", "mejoras-ref");
    p.CalculaPrimeraVez();
    const int n = 10;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) p.calc().Calcula(p.mapa, "Todo");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
  }();
  return s;
}

void BM_CalculaCasa(benchmark::State& state) {
  EdificioFijo p("casa_D3", "mejoras-calcula");
  p.CalculaPrimeraVez();
  for (auto _ : state) p.calc().Calcula(p.mapa, "Todo");
}

void BM_MedidaDemandaCasa(benchmark::State& state) {
  EdificioFijo p("casa_D3", "mejoras-medida");
  p.CalculaPrimeraVez();
  mejoras::EstudioMejoras estudio(p.estado);
  estudio.CalculaMedida(1);  // makes the worker and fills its hot-water year
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const mejoras::ResultadoEstudio r = estudio.CalculaMedida(11);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r.evaluadas.empty()) {
      state.SkipWithError("the measure was not evaluated");
      return;
    }
  }
  state.counters["x_Calcula"] = total / static_cast<double>(state.iterations()) / SegundosCalcula();
}

// A whole group from a new session: the worker copies are part of the cost.
void BM_TodoTodoCasa(benchmark::State& state) {
  const int hilos = state.range(0) > 0 ? static_cast<int>(state.range(0)) : tbb::info::default_concurrency();
  EdificioFijo p("casa_D3", "mejoras-todo");
  p.CalculaPrimeraVez();
  mejoras::OpcionesEstudio o;
  o.hilos = hilos;
  int calculos = 0;
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    mejoras::EstudioMejoras estudio(p.estado);
    calculos = estudio.CalculaMejoras("TodoTodo", o).calculos;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["hilos"] = hilos;
  state.counters["calculos"] = calculos;
  state.counters["x_Calcula"] = total / static_cast<double>(state.iterations()) / SegundosCalcula();
}

}  // namespace

BENCHMARK(BM_CalculaCasa)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MedidaDemandaCasa)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TodoTodoCasa)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
