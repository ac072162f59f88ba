// A whole certification from the click of the certification tab: the reload of the inputs,
// the reference building of a tertiary use, the building run with its letters, and the
// object/reference table filled. The house alternates its daily hot water between two
// figures, so no run finds its hot-water year already computed; the block likewise.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "EdificioFijo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"
#include "results/TablaReferencia.h"

namespace fs = std::filesystem;

namespace {

void Certifica(benchmark::State& state, const char* nombre, bool alternaACS) {
  // Argument 1: the hot-water years beside the hourly passes (the program's path); 0: each
  // year before them (every object of the run, the reference building's too).
  const bool solapa = state.range(0) != 0;
  calculo::PonSolapaACSPorDefecto(solapa);
  struct Restaura {
    ~Restaura() { calculo::PonSolapaACSPorDefecto(true); }
  } restaura;
  EdificioFijo p(nombre, "certificacion");
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  Edificio& e = *p.estado.EdificioActivo();
  const float litros = e.GetDatosGenerales().ConsumoAgua_litros_dia;
  int n = 0;
  for (auto _ : state) {
    if (alternaACS) {
      DatosGenerales dg = e.GetDatosGenerales();
      dg.ConsumoAgua_litros_dia = litros + static_cast<float>(n++ % 2);
      e.SetDatosGenerales(dg);
    }
    const resultados::ResultadoCertificacion r = resultados::Certifica(p.estado);
    if (r.abortado) {
      state.SkipWithError("the certification was not done");
      return;
    }
    resultados::EntradaTabla t{false, e.GetRecinto(0)->Suelo_habitable_m2, resultados::IluminacionAnual(p.estado)};
    benchmark::DoNotOptimize(resultados::LlenaTabla(e.GetCalculo()->GetBaseCalculo(), e.GetDatosGenerales(), t));
  }
}

void BM_CertificacionCasa(benchmark::State& s) { Certifica(s, "casa_D3", true); }
void BM_CertificacionBloque(benchmark::State& s) { Certifica(s, "bloque_B4", true); }
void BM_CertificacionOficinaConReferencia(benchmark::State& s) { Certifica(s, "oficina_C2", false); }
// The same with its hot-water year simulated in every run.
void BM_CertificacionOficinaConReferenciaACS(benchmark::State& s) { Certifica(s, "oficina_C2", true); }

}  // namespace

BENCHMARK(BM_CertificacionCasa)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_CertificacionBloque)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_CertificacionOficinaConReferencia)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_CertificacionOficinaConReferenciaACS)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
