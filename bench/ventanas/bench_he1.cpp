// Opening the compliance window on the fixture house whose data did not change since its
// last run: no calculation, every page filled from the results kept with the building.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>

#include "../EdificioFijo.h"
#include "app/Uform1.h"
#include "compliance/Uhe1.h"
#include "platform/RecordingDialog.h"

namespace {

void BM_AbreHE1SinCambios(benchmark::State& state) {
  platform::RecordingDialog rec;
  EdificioFijo p("casa_D3", "he1");
  TForm1 form(p.dir(), p.dir());
  EstadoPrograma& estado = form.Estado();
  if (!lector::AbreProyecto(estado, std::filesystem::path(TALVO_PROGRAMA).parent_path() / "fuente" / "tests" /
                                        "fixtures" / "edificios" / "casa_D3.xml")
           .abierto) {
    state.SkipWithError("the fixture did not open");
    return;
  }
  {
    THE1 primera(estado, form);
    primera.FormCreate();
  }
  for (auto _ : state) {
    THE1 w(estado, form);
    w.FormCreate();
    if (w.Calculado()) state.SkipWithError("the unchanged house was calculated again");
  }
}
BENCHMARK(BM_AbreHE1SinCambios)->Unit(benchmark::kMillisecond);

}  // namespace
