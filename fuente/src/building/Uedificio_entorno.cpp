// Surroundings page: the remote obstacles of five orientations and the chart
// of the sun paths of the building's latitude with the obstacles' profile.
#include <QAreaSeries>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <iterator>

#include "building/EntornoPagina.h"
#include "building/Uedificio.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Pairs of height (even index) and distance (odd index) for west, south-west, south, south-east
// and east. The same order holds for the figures of ObstaculosRemotos and for the ten texts
// exchanged with them, so it cannot change here alone.
constexpr const char* kNombresEnt[10] = {"EEnthO", "EEntdO",  "EEnthSO", "EEntdSO", "EEnthS",
                                         "EEntdS", "EEnthSE", "EEntdSE", "EEnthE",  "EEntdE"};
// Where each obstacle of the plan picture stands (west, south-west, south, south-east, east).
constexpr int kObstaculoX[5] = {61, 96, 180, 264, 299};
constexpr int kObstaculoY[5] = {108, 176, 205, 176, 108};
// Names of series 0 to 6, in the order in which PuntosSol delivers the day paths. They are what
// the legend shows.
constexpr const char* kDias[7] = {"Junio",           "Julio-Mayo",      "Agosto-Abril", "Septiembre-Marzo",
                                  "Octubre-Febrero", "Noviembre-Enero", "Diciembre"};

// The hour labels sit on the chart's scene as text items that follow the plot area.
void ColocaEtiquetas(QChart* chart) {
  // Rebuilds the labels from the points of the label series and the texts kept in its "etiquetas"
  // property. Before the first drawing the property is empty and no label is made. The cast relies
  // on that index holding an XY series.
  auto* serie = static_cast<QXYSeries*>(chart->series().at(edificio::kSerieEtiquetas));
  const QStringList textos = serie->property("etiquetas").toStringList();
  QList<QGraphicsSimpleTextItem*> items;
  // The chart has child items of its own, so only text items tagged "hora" are collected for
  // deletion.
  for (QGraphicsItem* i : chart->childItems())
    if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i); t && t->data(0).toString() == "hora") items.push_back(t);
  for (auto* t : items) delete t;
  for (int i = 0; i < serie->count() && i < textos.size(); ++i) {
    auto* t = new QGraphicsSimpleTextItem(textos[i], chart);
    t->setData(0, "hora");
    t->setBrush(QColor(0, 128, 0));
    // The scene position depends on the present plot area, which is why the labels are placed
    // again whenever it changes.
    const QPointF p = chart->mapToPosition(serie->at(i), serie);
    // Centres the text over its point, 2 units above it. A label 20 wide and 14 high for a point
    // at (100, 50) goes to (90, 34).
    t->setPos(p.x() - t->boundingRect().width() / 2, p.y() - t->boundingRect().height() - 2);
  }
}

}  // namespace

QWidget* TDefEdificio::ConstruyeEntorno() {
  auto* hoja = Nombrado(new QWidget, "TSLocalidad");
  Panel15 = Nombrado(new QWidget, "Panel15");
  (new QVBoxLayout(hoja))->addWidget(Panel15);
  auto* fila = new QHBoxLayout(Panel15);
  auto* izq = new QVBoxLayout;

  GBEntorno = Nombrado(new QGroupBox(rotulos::kSombrasEntorno), "GBEntorno");
  GBEntorno->setFixedSize(380, 330);
  Image14 = Nombrado(new QLabel(GBEntorno), "Image14");
  Image14->setGeometry(10, 22, 360, 300);
  for (int i = 0; i < 10; ++i) {
    // Two entries per obstacle: i = 5 gives obstacle 2, south, and being odd is its distance.
    const int o = i / 2;
    const bool altura = i % 2 == 0;
    EEnt[i] = platform::qt::Edit(kNombresEnt[i], "0");
    EEnt[i]->setParent(GBEntorno);
    EEnt[i]->setToolTip(altura ? rotulos::kAlturaEntorno : rotulos::kDistanciaEntorno);
    // 10 and 22 are the picture's offset in the group. For the south the height starts at x = 10 +
    // 180 - 46 = 144 and, being 44 wide, ends at 188; the distance starts at 192, both at y = 235.
    EEnt[i]->setGeometry(10 + kObstaculoX[o] + (altura ? -46 : 2), 22 + kObstaculoY[o] + 8, 44, 20);
    platform::qt::AlCambiar(EEnt[i], [this] { EEnthOExit(); });
  }
  izq->addWidget(GBEntorno);
  Pentorno = Nombrado(new QWidget, "Pentorno");
  Image2 = Nombrado(new QLabel, "Image2");
  (new QVBoxLayout(Pentorno))->addWidget(Image2);
  izq->addWidget(Pentorno);
  auto* ayuda = new QHBoxLayout;
  ayuda->addWidget(platform::qt::Etiqueta("Label116", "Procedimiento"));
  BitBtn34 = platform::qt::BotonAyuda("BitBtn34", "Ayuda");
  ayuda->addWidget(BitBtn34);
  ayuda->addStretch();
  izq->addLayout(ayuda);
  izq->addStretch();
  fila->addLayout(izq);

  // The chart: twenty series addressed by index, fixed axes.
  auto* chart = new QChart;
  platform::qt::LocalizaNumeros(chart);
  auto* ejeX = new QValueAxis;
  ejeX->setTitleText("Acimut (º)");
  ejeX->setRange(-130, 130);
  // Fourteen ticks make 13 steps over 260 degrees, one label every 20. The elevation axis has ten
  // ticks over 90 degrees, one every 10.
  ejeX->setTickCount(14);
  ejeX->setLabelFormat("%.0f");
  auto* ejeY = new QValueAxis;
  ejeY->setTitleText(QString::fromUtf8("Elevación (º)"));
  ejeY->setRange(0, 90);
  ejeY->setTickCount(10);
  ejeY->setLabelFormat("%.0f");
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejeY, Qt::AlignLeft);
  // The order of this list is the index DibujaPosicionSol uses: 0 to 6 days, 7 to 17 hours from 7
  // to 17, 18 the obstacles' area and 19 the labels.
  QList<QAbstractSeries*> series;
  for (int d = 0; d < 7; ++d) {
    auto* s = new QLineSeries;
    s->setName(QString::fromUtf8(kDias[d]));
    s->setPen(QPen(QColor(0, 0, 255), 1));
    series.push_back(s);
  }
  for (int h = 7; h <= 17; ++h) {
    auto* s = new QLineSeries;
    s->setName(QString("Hora%1").arg(h));
    s->setPen(QPen(QColor(0, 128, 0), h >= 10 && h <= 14 ? 2 : 1, Qt::DotLine));
    series.push_back(s);
  }
  // Only an upper line is given, so the area is filled from the obstacles' profile down to the
  // horizontal axis.
  auto* perfil = new QAreaSeries(new QLineSeries);
  perfil->setPen(QPen(QColor(255, 0, 0), 1));
  perfil->setBrush(QColor(255, 0, 0, 110));
  series.push_back(perfil);
  // Drawn without pen or fill: the series only carries the coordinates at which ColocaEtiquetas
  // puts the texts.
  auto* etiquetas = new QScatterSeries;
  etiquetas->setMarkerSize(1);
  etiquetas->setPen(Qt::NoPen);
  etiquetas->setBrush(Qt::transparent);
  series.push_back(etiquetas);
  for (QAbstractSeries* s : series) {
    // A series must belong to the chart before an axis is attached to it, and the axes were added
    // above for the same reason.
    chart->addSeries(s);
    s->attachAxis(ejeX);
    s->attachAxis(ejeY);
  }
  // The legend names the seven days only.
  const QList<QLegendMarker*> marcas = chart->legend()->markers();
  // Relies on the markers following the order of the series, with the days first.
  for (int i = 7; i < marcas.size(); ++i) marcas[i]->setVisible(false);
  chart->legend()->setAlignment(Qt::AlignRight);
  connect(chart, &QChart::plotAreaChanged, this, [chart] { ColocaEtiquetas(chart); });
  ChartSombras = Nombrado(new QChartView(chart), "ChartSombras");
  ChartSombras->setRenderHint(QPainter::Antialiasing);
  ChartSombras->setMinimumSize(560, 420);
  auto* der = new QVBoxLayout;
  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(new QLabel("Hora solar"));
  cabecera->addStretch();
  cabecera->addWidget(new QLabel("Oeste  (Tarde)"));
  BBOcultarPosicionSol = Nombrado(new QPushButton("Ocultar"), "BBOcultarPosicionSol");
  cabecera->addWidget(BBOcultarPosicionSol);
  der->addLayout(cabecera);
  der->addWidget(ChartSombras, 1);
  fila->addLayout(der, 1);
  connect(BBOcultarPosicionSol, &QPushButton::clicked, this, &TDefEdificio::BBOcultarPosicionSolClick);
  return hoja;
}

void TDefEdificio::CargaEntorno() {
  const std::array<std::string, 10> t = edificio::TextosObstaculos(Activo().GetObstaculosRemotos(), Separador());
  for (int i = 0; i < 10; ++i) EEnt[i]->setText(Q(t[i]));
  ColoreaPaneles(estado_.EsquemaColor);
  DibujaPosicionSol();
}

void TDefEdificio::GuardaEntorno() {
  // With nothing typed there is no store, no rewriting of the entries and no redraw.
  if (std::none_of(std::begin(EEnt), std::end(EEnt), Cambiado)) return;
  ObstaculosRemotos o = Activo().GetObstaculosRemotos();
  // An entry left alone keeps the figure held, whatever decimals it shows.
  std::array<std::string, 10> t;
  for (int i = 0; i < 10; ++i)
    t[i] = Cambiado(EEnt[i]) ? S(EEnt[i]->text()) : platform::formatShortest(o[i], Separador());
  edificio::GuardaObstaculos(t, o, Separador());
  // The entries are refilled from t after GuardaObstaculos has worked with it, and the obstacles
  // are stored before the redraw, which reads them from the building.
  for (int i = 0; i < 10; ++i) EEnt[i]->setText(Q(t[i]));
  Activo().SetObstaculosRemotos(o);
  DibujaPosicionSol();
}

void TDefEdificio::DibujaPosicionSol() {
  const edificio::SeriesSol puntos =
      edificio::PuntosSol(Activo().GetLocalizacion().latitud, Activo().GetObstaculosRemotos());
  QChart* chart = ChartSombras->chart();
  const QList<QAbstractSeries*> series = chart->series();
  for (int i = 0; i < edificio::kSeriesSol; ++i) {
    QList<QPointF> lista;
    QStringList textos;
    for (const edificio::PuntoSol& p : puntos[i]) {
      lista.push_back(QPointF(p.x, p.y));
      textos.push_back(Q(p.etiqueta));
    }
    // An area series is not an XY series, so its points go to the upper line. The other indexes
    // must hold XY series for the cast to be valid.
    QXYSeries* xy = i == edificio::kSerieObstaculos ? static_cast<QAreaSeries*>(series[i])->upperSeries()
                                                    : static_cast<QXYSeries*>(series[i]);
    // A redraw replaces the points: nothing accumulates.
    xy->replace(lista);
    // The texts stay with the series, so a resize can place the labels again without computing the
    // sun paths.
    if (i == edificio::kSerieEtiquetas) xy->setProperty("etiquetas", textos);
  }
  // New points need not change the plot area, so its signal cannot be counted on and the labels
  // are placed directly.
  ColocaEtiquetas(chart);
}

// Hides just the chart view; the heading above it and the button remain.
void TDefEdificio::BBOcultarPosicionSolClick() { ChartSombras->hide(); }
