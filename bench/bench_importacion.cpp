#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dominio/TablasLocalidades.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "project/LectorProyecto.h"
#include "project/LectorProyectoTexto.h"

namespace {

// A hostile old text project of about 0,5 MB: every count line repeated 5 000 times and
// 10 000 material blocks. Target: a file of a few MB imports in seconds; this one in well
// under a second (a count rebuilt at every line took minutes).
std::string FicheroRepetido() {
  std::string s =
      "*[S] Version\r\nTALVO v2.3\r\n** Seccion.\r\nDatos Generales.\r\n"
      "*[S] Tipologia edificio: Unifamiliar/Bloque/Terciario.\r\nTerciario\r\n"
      "** Seccion.\r\nDatos Globales.\r\n";
  for (int i = 0; i < 5000; ++i) s += "*[I] Numero total recintos.\r\n100\r\n";
  s += "** Seccion.\r\nHuecos.\r\n";
  for (int i = 0; i < 5000; ++i) s += "*[I] Numero total grupos huecos definidos.\r\n1000\r\n";
  s += "** Seccion.\r\nCapas materiales.\r\n";
  for (int i = 0; i < 10000; ++i)
    s += "*[S] Material.\r\nM" + std::to_string(i) + "\r\n*[F] Espesor.\r\n0,1\r\n*[S] Aplicacion: F/M.\r\nF\r\n";
  return s + "*[S] Final.\r\nfin\r\n";
}

}  // namespace

static void BM_ImportaTextoConCuentasRepetidas(benchmark::State& state) {
  const std::string bytes = FicheroRepetido();
  const std::shared_ptr<const TablasLocalidades> tablas = TablasLocalidades::Lee(TALVO_PROGRAMA);
  const lector::VersionTexto* v = lector::BuscaVersionTexto("TALVO v2.3");
  for (auto _ : state) {
    Edificio e;
    lector::EscribeDefectosPrevios(e, true);
    lector::NotasTexto notas;
    benchmark::DoNotOptimize(lector::LeeProyectoTexto(bytes, *v, e, notas, *tablas));
  }
}
BENCHMARK(BM_ImportaTextoConCuentasRepetidas)->Unit(benchmark::kMillisecond);
