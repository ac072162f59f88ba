#include "results/Uresultadost_graficos.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegendMarker>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>

#include "platform/Dialog.h"
#include "platform/Durable.h"
#include "platform/qt/Controles.h"

namespace resultados::ventana {

namespace {

// "#,##0.##": grouped thousands, at most two decimals, as the system writes numbers.
QString Marca(double v) {
  QString t = QLocale().toString(v, 'f', 2);
  const QChar p = QLocale().decimalPoint().at(0);
  if (t.contains(p)) {
    while (t.endsWith('0')) t.chop(1);
    if (t.endsWith(p)) t.chop(1);
  }
  return t;
}

QChart* Nuevo(platform::qt::VistaGrafico* v, const ModeloGrafico& g) {
  auto* c = new QChart();
  // A colour sequence whose neighbours differ, so slices tell apart.
  c->setTheme(QChart::ChartThemeQt);
  c->setBackgroundBrush(Qt::white);
  QFont f = c->titleFont();
  f.setBold(true);
  c->setTitleFont(f);
  c->setTitleBrush(Qt::black);
  // One line, whatever the text holds.
  c->setTitle(platform::qt::Q(g.titulo).replace('\n', ' '));
  c->setBackgroundRoundness(0);
  c->setMargins(QMargins(2, 2, 2, 2));
  QChart* viejo = v->chart();
  v->setChart(c);
  delete viejo;
  return c;
}

// The smallest slice, in percent, whose label is drawn.
constexpr double kPorcentajeConEtiqueta = 3.0;

QColor Color(resultados::Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

void DibujaTarta(platform::qt::VistaGrafico* v, const ModeloGrafico& g) {
  QChart* c = Nuevo(v, g);
  auto* serie = new QPieSeries();
  const float total = g.Suma();
  for (const PuntoGrafico& p : g.puntos) {
    QPieSlice* s = serie->append(platform::qt::Q(p.etiqueta), static_cast<double>(p.valor));
    const double pct = total != 0.0f ? 100.0 * static_cast<double>(p.valor) / static_cast<double>(total) : 0.0;
    s->setLabel(QLocale().toString(pct, 'f', 0) + " %");
    // A sliver's label would lie over its neighbour's: its figure stays in the legend.
    s->setLabelVisible(p.valor != 0.0f && std::abs(pct) >= kPorcentajeConEtiqueta);
  }
  c->addSeries(serie);
  // Beside the pie, one name a row: under it, five names with their figures already
  // outgrow half the window's width and the legend cuts them.
  c->legend()->setAlignment(Qt::AlignRight);
  const QList<QLegendMarker*> marcas = c->legend()->markers(serie);
  for (qsizetype k = 0; k < marcas.size() && k < static_cast<qsizetype>(g.puntos.size()); ++k) {
    const PuntoGrafico& p = g.puntos[static_cast<std::size_t>(k)];
    marcas[k]->setLabel(platform::qt::Q(p.etiqueta) + ": " + Marca(static_cast<double>(p.valor)));
  }
}

void DibujaBarras(platform::qt::VistaGrafico* v, const ModeloGrafico& g) {
  QChart* c = Nuevo(v, g);
  // One set per bar, holding its value at its own category only, so each bar keeps its colour.
  auto* serie = new QStackedBarSeries();
  QStringList categorias;
  for (const PuntoGrafico& p : g.puntos) categorias << platform::qt::Q(p.etiqueta);
  double maximo = 0, minimo = 0;
  for (std::size_t k = 0; k < g.puntos.size(); ++k) {
    const PuntoGrafico& p = g.puntos[k];
    auto* set = new QBarSet(categorias[static_cast<qsizetype>(k)]);
    for (std::size_t j = 0; j < g.puntos.size(); ++j) *set << (j == k ? static_cast<double>(p.valor) : 0.0);
    set->setColor(p.color == kColorAutomatico ? QColor(Qt::gray) : Color(p.color));
    set->setLabelColor(Qt::black);
    serie->append(set);
    maximo = std::max(maximo, static_cast<double>(p.valor));
    minimo = std::min(minimo, static_cast<double>(p.valor));
  }
  // Each bar marked with its value; the kit writes significant digits, not decimals.
  serie->setLabelsVisible(true);
  serie->setLabelsFormat("@value");
  serie->setLabelsPrecision(4);
  serie->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  c->addSeries(serie);
  auto* x = new QBarCategoryAxis();
  x->append(categorias);
  c->addAxis(x, Qt::AlignBottom);
  serie->attachAxis(x);
  auto* y = new QValueAxis();
  y->setRange(minimo, maximo > minimo ? maximo * 1.15 : minimo + 1.0);
  y->setTitleText(platform::qt::Q(g.tituloEje));
  y->setLabelFormat("%.1f");
  c->addAxis(y, Qt::AlignLeft);
  serie->attachAxis(y);
  c->legend()->setVisible(false);
}

void EscribeExportacion(const std::filesystem::path& fichero, std::string_view bytes) {
  std::string motivo;
  if (!platform::writeFileDurably(fichero, bytes, &motivo))
    platform::dialog().message("AVISO", "No se pudo escribir el fichero " + fichero.string() + ". " + motivo,
                               platform::Icon::Warning);
}

}  // namespace resultados::ventana
