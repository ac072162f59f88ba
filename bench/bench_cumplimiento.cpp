// The HE1 check run of the compliance window on each fixture building, its limit tables
// already in memory and its calculation done: no file is parsed per run.
#include <benchmark/benchmark.h>

#include "EdificioFijo.h"
#include "compliance/Comprobaciones.h"
#include "dominio/TablasLimites.h"

namespace {

void CompruebaHE1(benchmark::State& state, const char* nombre) {
  EdificioFijo p(nombre, "cumplimiento");
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  p.CalculaPrimeraVez();
  std::string error;
  const auto tablas = TablasLimites::Lee(p.dir(), &error);
  if (!tablas) {
    state.SkipWithError(error.c_str());
    return;
  }
  const Edificio& e = *p.estado.EdificioActivo();
  const BaseCalculo& b = e.GetCalculoBase()->GetBaseCalculo();
  const cumplimiento::LimitesHE1 l = cumplimiento::LeeTablasHE1(*tablas, e);
  for (auto _ : state) {
    cumplimiento::ResultadoHE1 r = cumplimiento::ComprobacionHE1(e, b, l, ',');
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK_CAPTURE(CompruebaHE1, casa, "casa_D3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompruebaHE1, bloque, "bloque_B4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompruebaHE1, oficina, "oficina_C2")->Unit(benchmark::kMicrosecond);

}  // namespace
