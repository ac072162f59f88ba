// A whole certification from the click of the certification tab: the reload of the inputs,
// the reference building of a tertiary use, the building run with its letters, and the
// object/reference table filled. The house alternates its daily hot water between two
// figures, so no run finds its hot-water year already computed; the block likewise.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "EdificioFijo.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"
#include "results/TablaReferencia.h"

namespace fs = std::filesystem;

namespace {

// One certification with the day's hot water `litros`, and the table its tab fills;
// false when it was not done.
bool CertificaConLitros(EdificioFijo& p, float litros) {
  Edificio& e = *p.estado.EdificioActivo();
  DatosGenerales dg = e.GetDatosGenerales();
  dg.ConsumoAgua_litros_dia = litros;
  e.SetDatosGenerales(dg);
  if (resultados::Certifica(p.estado).abortado) return false;
  resultados::EntradaTabla t{false, e.GetRecinto(0)->Suelo_habitable_m2, resultados::IluminacionAnual(p.estado)};
  benchmark::DoNotOptimize(resultados::LlenaTabla(e.GetCalculo()->GetBaseCalculo(), e.GetDatosGenerales(), t));
  return true;
}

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
  const float litros = p.estado.EdificioActivo()->GetDatosGenerales().ConsumoAgua_litros_dia;
  int n = 0;
  for (auto _ : state)
    if (!CertificaConLitros(p, alternaACS ? litros + static_cast<float>(n++ % 2) : litros)) {
      state.SkipWithError("the certification was not done");
      return;
    }
}

void BM_CertificacionCasa(benchmark::State& s) { Certifica(s, "casa_D3", true); }
void BM_CertificacionBloque(benchmark::State& s) { Certifica(s, "bloque_B4", true); }
void BM_CertificacionOficinaConReferencia(benchmark::State& s) { Certifica(s, "oficina_C2", false); }
// The same with its hot-water year simulated in every run.
void BM_CertificacionOficinaConReferenciaACS(benchmark::State& s) { Certifica(s, "oficina_C2", true); }

// A certification against its hot-water years, timed one after the other in every
// iteration, so the machine's drift weighs on both alike (the two benchmarks above, run
// apart, differ by more than the margin between them): the iteration's time is the
// certification's, counter "ano" the median year, "sobreAno" the median of the
// iterations' ratios of certification to year.
void CertificaSobreAno(benchmark::State& state, const char* nombre) {
  EdificioFijo p(nombre, "sobreano");
  if (!p.abierto || resultados::Certifica(p.estado).abortado) {
    state.SkipWithError("the certification was not done");
    return;
  }
  const std::vector<engine::equipos::EntradasACS> anos = p.AnosACS();
  const float litros = p.estado.EdificioActivo()->GetDatosGenerales().ConsumoAgua_litros_dia;
  engine::equipos::ResultadoACS r;
  std::vector<double> tAno, razon;
  int n = 0;
  using Reloj = std::chrono::steady_clock;
  for (auto _ : state) {
    const Reloj::time_point t0 = Reloj::now();
    for (const engine::equipos::EntradasACS& en : anos) {
      engine::equipos::SimulaAnoACS(en, r);
      benchmark::DoNotOptimize(r.columnas.data());
    }
    const Reloj::time_point t1 = Reloj::now();
    if (!CertificaConLitros(p, litros + static_cast<float>(n++ % 2))) {
      state.SkipWithError("the certification was not done");
      return;
    }
    const Reloj::time_point t2 = Reloj::now();
    const double ano = std::chrono::duration<double>(t1 - t0).count();
    const double cert = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(cert);
    tAno.push_back(ano);
    razon.push_back(cert / ano);
  }
  const auto mediana = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["ano"] = benchmark::Counter(mediana(tAno) * 1e3);
  state.counters["sobreAno"] = benchmark::Counter(mediana(razon));
}

void BM_CertificacionSobreAnoCasa(benchmark::State& s) { CertificaSobreAno(s, "casa_D3"); }
void BM_CertificacionSobreAnoBloque(benchmark::State& s) { CertificaSobreAno(s, "bloque_B4"); }
void BM_CertificacionSobreAnoOficina(benchmark::State& s) { CertificaSobreAno(s, "oficina_C2"); }

// The fingerprint of a building's data that every certification notes with its run.
void BM_HuellaEdificioOficina(benchmark::State& state) {
  EdificioFijo p("oficina_C2", "huella");
  if (!p.abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(HuellaEdificio(p.estado, *p.estado.EdificioActivo()));
}

}  // namespace

BENCHMARK(BM_HuellaEdificioOficina)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CertificacionSobreAnoCasa)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_CertificacionSobreAnoBloque)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_CertificacionSobreAnoOficina)->Unit(benchmark::kMillisecond)->UseManualTime();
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
