// The hourly viewer on the fixture block, from the click on: one variable of the whole
// year charted (the values, the statistics line and the surface), and the numeric table of
// ten variables for the year with every cell's text. Neither parses a file.

#include <benchmark/benchmark.h>

#include "EdificioFijo.h"
#include "engine/HorasCorrida.h"
#include "results/Horario.h"
#include "results/NombresHorarios.h"

namespace {

using namespace resultados::horario;

// The fixture block after its first run; null (the benchmark skipped) when it has no hours.
const Edificio* Bloque(EdificioFijo& p, benchmark::State& state) {
  p.CalculaPrimeraVez();
  const Edificio* e = p.abierto ? p.estado.EdificioActivo() : nullptr;
  if (!e || !FuenteDe(*e).horas) {
    state.SkipWithError("the fixture was not calculated");
    return nullptr;
  }
  return e;
}

void BM_GraficaVariableAnoBloque(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "grafica-horaria");
  const Edificio* e = Bloque(p, state);
  if (!e) return;
  const FuenteHoraria f = FuenteDe(*e);
  // Argument: 0 the zone's demand, 1 the irradiance on the south facade (computed each hour).
  const char* texto = state.range(0) == 0 ? "Demanda calef+refrig. DT(kWh)" : "Rad.total Sur RTS(kWh/m2)";
  for (auto _ : state) benchmark::DoNotOptimize(GraficaVariable(f, texto, Periodo{}, true, ','));
}
BENCHMARK(BM_GraficaVariableAnoBloque)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TablaNumericaDiezVariablesBloque(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "tabla-horaria");
  const Edificio* e = Bloque(p, state);
  if (!e) return;
  const FuenteHoraria f = FuenteDe(*e);
  // Ten variables of every kind of source: input table, computed, zone, results table.
  ArbolVariables arbol = RellenaArbolVariables(*e, f.horas.get());
  const char* elegidas[] = {"Temp.seca TSE(ºC)",
                            "Rad.total Sur RTS(kWh/m2)",
                            "Caudal ventilación QV(m3/h)",
                            "Temp.húmeda local THL(ºC)",
                            "Demanda calef+refrig. DT(kWh)",
                            "Demanda DACS(kWh)",
                            "Aporte solar captadores EASC(kWh)",
                            "Aporte solar fotovoltáico ASF(kWh)",
                            "Calor iluminación DILU(kWh)",
                            "Consumo ventilación CV(Wh)"};
  int marcadas = 0;
  for (NodoVariable& n : arbol)
    for (const char* t : elegidas)
      if (n.texto == t) {
        n.texto = CambiaMarca(n.texto);
        ++marcadas;
      }
  for (auto _ : state) {
    const TablaNumerica t = GeneraTablaNumerica(f, arbol);
    benchmark::DoNotOptimize(TextoTablaNumerica(t, ','));
  }
  state.counters["columnas"] = marcadas;
}
BENCHMARK(BM_TablaNumericaDiezVariablesBloque)->Unit(benchmark::kMillisecond);

// What keeping a run's hours costs the run the user sees: both tables copied and rounded
// as their texts read back.
void BM_HorasDeCorridaBloque(benchmark::State& state) {
  EdificioFijo p("bloque_B4", "horas-corrida");
  if (!Bloque(p, state)) return;
  engine::ContextoCalculo* ctx = p.calc().Contexto();
  const engine::HorasCorrida& h = *FuenteDe(*p.estado.EdificioActivo()).horas;
  for (auto _ : state) benchmark::DoNotOptimize(engine::HorasDeCorrida(h.entrada, ctx->demanda.tabla));
  state.counters["columnas"] = static_cast<double>(ctx->demanda.tabla.NumColumnas());
}
BENCHMARK(BM_HorasDeCorridaBloque)->Unit(benchmark::kMillisecond);

}  // namespace
