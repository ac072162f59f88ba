/*
 * Turns a chart model into a fresh Qt chart inside the given view, as a pie or as bars, writes a
 * page's text export to disk, and ties the copy and print buttons of the results window's charts
 * to their handlers. Both drawing functions start from Nuevo, which frees the view's earlier
 * chart, so pointers to the old chart, its series or its axes are dead after a redraw. The buttons
 * can be wired only once the charts exist, because the wiring reads their pointers. A copy click
 * goes straight to its chart, while a print click goes through one previewer that the charts
 * share.
 */
#include "results/Uresultadost_graficos.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegendMarker>
#include <QLocale>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>

#include "app/AyudasVentana.h"
#include "platform/Dialog.h"
#include "platform/Durable.h"
#include "platform/qt/Controles.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_horario.h"

namespace resultados::ventana {

namespace {

// The decimals of the figures in the titles of the detail and comparison pages: the
// legends and the bars write theirs alike.
constexpr int kDecimalesMarca = 1;

QString Marca(double v) { return platform::qt::Q(FormatoComa(static_cast<float>(v), kDecimalesMarca)); }

// Gives the view an empty chart with the common look and returns it for the caller to fill. The
// view owns the result, so callers must not delete it.
QChart* Nuevo(platform::qt::VistaGrafico* v, const ModeloGrafico& g) {
  auto* c = new QChart();
  // A colour sequence whose neighbours differ, so slices tell apart.
  c->setTheme(QChart::ChartThemeQt);
  // The brushes and the title font are set after the theme, because setTheme overwrites them.
  c->setBackgroundBrush(Qt::white);
  QFont f = c->titleFont();
  f.setBold(true);
  c->setTitleFont(f);
  c->setTitleBrush(Qt::black);
  // One line, whatever the text holds.
  c->setTitle(platform::qt::Q(g.titulo).replace('\n', ' '));
  c->setBackgroundRoundness(0);
  c->setMargins(QMargins(2, 2, 2, 2));
  platform::qt::LocalizaNumeros(c);
  // setChart hands the previous chart back to the caller instead of freeing it. It is deleted only
  // after the swap, so the view never points at a dead chart.
  QChart* viejo = v->chart();
  v->setChart(c);
  delete viejo;
  return c;
}

// The smallest slice, in percent, whose label is drawn.
constexpr double kPorcentajeConEtiqueta = 3.0;

// Unpacks a colour held as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor Color(resultados::Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

void DibujaTarta(platform::qt::VistaGrafico* v, const ModeloGrafico& g) {
  QChart* c = Nuevo(v, g);
  auto* serie = new QPieSeries();
  const float total = g.Suma();
  for (const PuntoGrafico& p : g.puntos) {
    QPieSlice* s = serie->append(platform::qt::Q(p.etiqueta), static_cast<double>(p.valor));
    // A zero total gives 0 % instead of a division by zero. With a total of 50, a value of 1 is 2
    // %, below the threshold, so its slice goes unlabelled; a value of 30 is labelled "60 %".
    const double pct = total != 0.0f ? 100.0 * static_cast<double>(p.valor) / static_cast<double>(total) : 0.0;
    s->setLabel(QLocale().toString(pct, 'f', 0) + " %");
    // A sliver's label would lie over its neighbour's: its figure stays in the legend.
    s->setLabelVisible(p.valor != 0.0f && std::abs(pct) >= kPorcentajeConEtiqueta);
  }
  // The legend makes its markers when the series joins the chart, so this must come before the
  // markers are read below.
  c->addSeries(serie);
  // Beside the pie, one name a row: under it, five names with their figures already
  // outgrow half the window's width and the legend cuts them.
  c->legend()->setAlignment(Qt::AlignRight);
  const QList<QLegendMarker*> marcas = c->legend()->markers(serie);
  // Markers follow the order of the slices, and so of the points, which lets one index serve both.
  // The double bound keeps the loop inside the shorter list.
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
  // Both start at 0 so that the axis takes in the zero line: values 4 and 9 give 0 to 9, values -2
  // and 5 give -2 to 5.
  double maximo = 0, minimo = 0;
  for (std::size_t k = 0; k < g.puntos.size(); ++k) {
    const PuntoGrafico& p = g.puntos[k];
    auto* set = new QBarSet(categorias[static_cast<qsizetype>(k)]);
    // For points 5, 7 and 2 the second set holds 0, 7, 0. Stacking the sets therefore adds only
    // zeros to each bar, and its height stays its own value.
    for (std::size_t j = 0; j < g.puntos.size(); ++j) *set << (j == k ? static_cast<double>(p.valor) : 0.0);
    set->setColor(p.color == kColorAutomatico ? QColor(Qt::gray) : Color(p.color));
    set->setLabelColor(Qt::black);
    serie->append(set);
    maximo = std::max(maximo, static_cast<double>(p.valor));
    minimo = std::min(minimo, static_cast<double>(p.valor));
  }
  // The series joins the chart before any axis is attached: attachAxis works only when the series
  // and the axis belong to the same chart.
  c->addSeries(serie);
  auto* x = new QBarCategoryAxis();
  x->append(categorias);
  c->addAxis(x, Qt::AlignBottom);
  serie->attachAxis(x);
  auto* y = new QValueAxis();
  // Round steps at their own decimals: "%.1f" over 0 to 0,3 read "0,3 0,2 0,2 0,1 0,1 0,0".
  platform::qt::AjustaEjeValores(*y, minimo, maximo, (maximo - minimo) * 0.1, (maximo - minimo) * 0.1);
  y->setTitleText(platform::qt::Q(g.tituloEje));
  c->addAxis(y, Qt::AlignLeft);
  serie->attachAxis(y);
  c->legend()->setVisible(false);
  // Each bar marked with its value, as the titles and legends write it.
  QList<QStringList> textos;
  // The texts mirror the sets, one row per set and one column per category. Off the diagonal they
  // are empty, so the zero pieces of the stack carry no mark.
  for (std::size_t k = 0; k < g.puntos.size(); ++k) {
    QStringList t;
    for (std::size_t j = 0; j < g.puntos.size(); ++j)
      t << (j == k ? Marca(static_cast<double>(g.puntos[k].valor)) : QString());
    textos << t;
  }
  platform::qt::MarcaBarras(serie, textos, platform::qt::SitioMarca::Dentro);
}

// Failure ends here with a message to the user; nothing is returned, so callers cannot tell
// whether the file was written.
void EscribeExportacion(const std::filesystem::path& elegido, const std::filesystem::path& fichero,
                        std::string_view bytes) {
  std::string motivo;
  // The file chosen may be reached through its links; a name made from it (".txt" added) is the program's own.
  if (!platform::writeFileDurably(fichero, bytes, &motivo,
                                  fichero == elegido ? platform::Links::Follow : platform::Links::Replace))
    platform::dialog().message("AVISO", "No se pudo escribir el fichero " + fichero.string() + ". " + motivo,
                               platform::Icon::Warning);
}

}  // namespace resultados::ventana

using platform::qt::GraficoConBotones;

// Call it once, after the window's charts are built: a second call would connect every button
// again and run each handler twice per click.
void TResultadosT::ConectaBotonesGraficos() {
  ChartPreviewer1 = new platform::qt::PrevisualizadorGrafico("ChartPreviewer1", this);
  using Manejador = void (TResultadosT::*)();
  struct Botones {
    GraficoConBotones* grafico;
    Manejador copia, imprime;
  };
  // Each row ties a chart to its copy handler and then its print handler. The handlers name their
  // chart themselves, so a row and the bodies of its two handlers must agree on the chart.
  const Botones botones[] = {
      {TabSheet9->Chart8, &TResultadosT::BitBtn2Click, &TResultadosT::BitBtn3Click},
      {TabSheet9->Chart5D, &TResultadosT::BitBtn4Click, &TResultadosT::BitBtn5Click},
      {TabSheet9->Chart5, &TResultadosT::BitBtn1Click, &TResultadosT::BitBtn10Click},
      {TabSheet9->Chart6, &TResultadosT::BitBtn11Click, &TResultadosT::BitBtn12Click},
      {ChartsDetalle[0], &TResultadosT::BitBtn35Click, &TResultadosT::BitBtn36Click},
      {ChartsDetalle[1], &TResultadosT::BitBtnCopiar2Click, &TResultadosT::BitBtnImprimir2Click},
      {ChartsDetalle[2], &TResultadosT::BitBtn39Click, &TResultadosT::BitBtn41Click},
      {ChartsDetalle[3], &TResultadosT::BitBtnCopiar4Click, &TResultadosT::BitBtnImprimir4Click},
      {ChartsComparacion[resultados::DemandaCale], &TResultadosT::BitBtn42Click, &TResultadosT::BitBtn43Click},
      {ChartsComparacion[resultados::DemandaRefri], &TResultadosT::BitBtn46Click, &TResultadosT::BitBtn47Click},
      {ChartsComparacion[resultados::EmisionesCale], &TResultadosT::BitBtn44Click, &TResultadosT::BitBtn45Click},
      {ChartsComparacion[resultados::EmisionesRefri], &TResultadosT::BitBtn48Click, &TResultadosT::BitBtn49Click},
      {ChartsComparacion[resultados::EmisionesACS], &TResultadosT::BitBtn50Click, &TResultadosT::BitBtn51Click},
      {ChartsComparacion[resultados::EmisionesVent], &TResultadosT::BitBtn13Click, &TResultadosT::BitBtn14Click},
      {ChartsComparacion[resultados::EmisionesTotales], &TResultadosT::BitBtn52Click, &TResultadosT::BitBtn53Click},
  };
  for (const Botones& b : botones) {
    // The member pointer is copied into the lambda because the table is local and is gone by the
    // time a button is clicked.
    connect(b.grafico->BotonCopiar(), &QPushButton::clicked, this, [this, m = b.copia] { (this->*m)(); });
    connect(b.grafico->BotonImprimir(), &QPushButton::clicked, this, [this, m = b.imprime] { (this->*m)(); });
  }
}

// The previewer is shared, so the chart must be handed over before each Execute; otherwise it
// would still hold the one printed before.
void TResultadosT::ImprimeGrafico(GraficoConBotones* g) {
  ChartPreviewer1->PonGrafico(g);
  ChartPreviewer1->Execute();
}

// These handlers read the chart pointer at the moment of the click, not when the buttons were
// connected.
void TResultadosT::BitBtn2Click() { TabSheet9->Chart8->Copia(); }
void TResultadosT::BitBtn3Click() { ImprimeGrafico(TabSheet9->Chart8); }
void TResultadosT::BitBtn4Click() { TabSheet9->Chart5D->Copia(); }
void TResultadosT::BitBtn5Click() { ImprimeGrafico(TabSheet9->Chart5D); }
void TResultadosT::BitBtn1Click() { TabSheet9->Chart5->Copia(); }
void TResultadosT::BitBtn10Click() { ImprimeGrafico(TabSheet9->Chart5); }
void TResultadosT::BitBtn11Click() { TabSheet9->Chart6->Copia(); }
void TResultadosT::BitBtn12Click() { ImprimeGrafico(TabSheet9->Chart6); }
void TResultadosT::BitBtn35Click() { ChartsDetalle[0]->Copia(); }
void TResultadosT::BitBtn36Click() { ImprimeGrafico(ChartsDetalle[0]); }
void TResultadosT::BitBtnCopiar2Click() { ChartsDetalle[1]->Copia(); }
void TResultadosT::BitBtnImprimir2Click() { ImprimeGrafico(ChartsDetalle[1]); }
void TResultadosT::BitBtn39Click() { ChartsDetalle[2]->Copia(); }
void TResultadosT::BitBtn41Click() { ImprimeGrafico(ChartsDetalle[2]); }
void TResultadosT::BitBtnCopiar4Click() { ChartsDetalle[3]->Copia(); }
void TResultadosT::BitBtnImprimir4Click() { ImprimeGrafico(ChartsDetalle[3]); }
// The comparison charts are looked up by the same enumerators as in the table of
// ConectaBotonesGraficos; a new chart needs its pair of handlers here and its row there.
void TResultadosT::BitBtn42Click() { ChartsComparacion[resultados::DemandaCale]->Copia(); }
void TResultadosT::BitBtn43Click() { ImprimeGrafico(ChartsComparacion[resultados::DemandaCale]); }
void TResultadosT::BitBtn46Click() { ChartsComparacion[resultados::DemandaRefri]->Copia(); }
void TResultadosT::BitBtn47Click() { ImprimeGrafico(ChartsComparacion[resultados::DemandaRefri]); }
void TResultadosT::BitBtn44Click() { ChartsComparacion[resultados::EmisionesCale]->Copia(); }
void TResultadosT::BitBtn45Click() { ImprimeGrafico(ChartsComparacion[resultados::EmisionesCale]); }
void TResultadosT::BitBtn48Click() { ChartsComparacion[resultados::EmisionesRefri]->Copia(); }
void TResultadosT::BitBtn49Click() { ImprimeGrafico(ChartsComparacion[resultados::EmisionesRefri]); }
void TResultadosT::BitBtn50Click() { ChartsComparacion[resultados::EmisionesACS]->Copia(); }
void TResultadosT::BitBtn51Click() { ImprimeGrafico(ChartsComparacion[resultados::EmisionesACS]); }
void TResultadosT::BitBtn13Click() { ChartsComparacion[resultados::EmisionesVent]->Copia(); }
void TResultadosT::BitBtn14Click() { ImprimeGrafico(ChartsComparacion[resultados::EmisionesVent]); }
void TResultadosT::BitBtn52Click() { ChartsComparacion[resultados::EmisionesTotales]->Copia(); }
void TResultadosT::BitBtn53Click() { ImprimeGrafico(ChartsComparacion[resultados::EmisionesTotales]); }
