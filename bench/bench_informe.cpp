// The certificate of the fixture house: its fill and HTML (what the print window does on
// the user-interface thread), and the whole print with the PDF converter.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "EdificioFijo.h"
#include "reports/Informe.h"
#include "results/Certificacion.h"

namespace fs = std::filesystem;

namespace {

struct CasaParaImprimir {
  EdificioFijo p{"casa_D3", "informe"};
  bool lista = false;
  CasaParaImprimir() {
    if (!p.abierto) return;
    std::error_code ec;
    fs::remove(p.dir() / "bmp", ec);
    fs::create_directory_symlink(fs::path(TALVO_PROGRAMA) / "bmp", p.dir() / "bmp", ec);
    if (resultados::Certifica(p.estado).abortado) return;
    p.estado.FicheroProyecto = p.dir() / "casa_D3.xml";
    lista = true;
  }
};

void BM_InformeCasaHtml(benchmark::State& state) {
  CasaParaImprimir c;
  if (!c.lista) {
    state.SkipWithError("the fixture house was not certified");
    return;
  }
  for (auto _ : state) {
    informe::Preparado r = informe::PreparaInforme(c.p.estado, informe::Clase::Certificado, "EXISTENTES");
    if (!r.trabajo) state.SkipWithError(r.mensaje.c_str());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_InformeCasaHtml)->Unit(benchmark::kMillisecond);

void BM_InformeCasaPdf(benchmark::State& state) {
  CasaParaImprimir c;
  if (!c.lista) {
    state.SkipWithError("the fixture house was not certified");
    return;
  }
  for (auto _ : state) {
    informe::Preparado r = informe::PreparaInforme(c.p.estado, informe::Clase::Certificado, "EXISTENTES");
    const informe::ResultadoInforme e = informe::EscribeInforme(*r.trabajo);
    if (!e.escrito) state.SkipWithError(e.mensaje.c_str());
  }
}
BENCHMARK(BM_InformeCasaPdf)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
