// The "Gráfica" page of the hourly viewer on the fixture block, measured offscreen from the
// tree click on: the year of one variable extracted, its statistics line, both line series
// and the axes of the 2D chart set, and the chart painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <QTreeWidget>

#include "../EdificioFijo.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "results/Uresultadost_horario.h"

namespace {

void BM_ClicVariableAnoBloque(benchmark::State& state) {
  platform::RecordingDialog rec;
  EdificioFijo p("bloque_B4", "clic-horario");
  p.CalculaPrimeraVez();
  if (!p.abierto || !resultados::horario::FuenteDe(*p.estado.EdificioActivo()).horas) {
    state.SkipWithError("the fixture was not calculated");
    return;
  }
  PaginaHoraria pagina(p.estado);
  pagina.resize(1000, 700);
  pagina.RellenaArbolVariables();
  platform::qt::SeleccionaGrupo(pagina.RGTipoGraficaTemp, 0);
  const auto items =
      pagina.LVVariables->findItems(QString::fromUtf8("Temp.seca TSE(ºC)"), Qt::MatchExactly | Qt::MatchRecursive);
  if (items.isEmpty()) {
    state.SkipWithError("no such variable in the tree");
    return;
  }
  pagina.LVVariables->setCurrentItem(items.front());
  pagina.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    pagina.LVVariablesClick();
    pagina.Chart8->viewport()->repaint();  // the chart drawn once with its 2 x 8760 points
  }
}
BENCHMARK(BM_ClicVariableAnoBloque)->Unit(benchmark::kMillisecond);

}  // namespace
