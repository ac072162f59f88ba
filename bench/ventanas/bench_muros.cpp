// The walls page: one store of every entry and the reload of the whole page,
// as each focus change on the page runs them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>

#include "app/Uform1.h"
#include "building/Uedificio.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"

namespace {

void BM_PaginaMurosGuardaYRecarga(benchmark::State& state) {
  platform::RecordingDialog rec;
  TForm1 form(TALVO_PROGRAMA, TALVO_PROGRAMA);
  EstadoPrograma& estado = form.Estado();
  Edificio& e = *estado.EdificioActivo();
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = "D3";
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  c.UltimoTipoMuroExt = 4;
  c.UltimoTipoMuroOtro = 1;
  e.SetConstruccion(c);
  estado.PaginaSiguiente = Pagina::Muros;
  TDefEdificio w(estado, form);
  for (auto _ : state) {
    w.GuardaUMuros();
    w.GuardaAreasMuros();
    w.CargaPaginaMuros();
  }
}
BENCHMARK(BM_PaginaMurosGuardaYRecarga)->Unit(benchmark::kMicrosecond);

}  // namespace
