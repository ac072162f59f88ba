// The charts of the compliance window (HE0 bars, the HE2 monthly bars and
// efficiencies), the HE2 page and the copy and print buttons of every chart.
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "app/AyudasVentana.h"
#include "compliance/Uhe1.h"
#include "platform/qt/Apariencia.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "platform/qt/Pantalla.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

const QColor kCalefaccion(Qt::red), kRefrigeracion(Qt::blue), kACS(Qt::yellow);

// Empties a chart and gives it a bar series of `sets`, with months (or one category). The chart
// keeps one axis of each kind and gives them the new categories, title and range: an axis taken
// off and deleted leaves its labels drawn in the scene under the new one's. The value axis's
// labels take the decimals of its step, which the bars' marks are told to use (returned).
int PonBarras(QChart* ch, QBarSeries* serie, const QStringList& categorias, const QString& tituloX,
              const QString& tituloY) {
  ch->removeAllSeries();
  QBarCategoryAxis* x = nullptr;
  QValueAxis* y = nullptr;
  for (QAbstractAxis* a : ch->axes()) {
    if (!x && a->alignment() == Qt::AlignBottom) x = qobject_cast<QBarCategoryAxis*>(a);
    if (!y && a->alignment() == Qt::AlignLeft) y = qobject_cast<QValueAxis*>(a);
  }
  for (QAbstractAxis* a : ch->axes())
    if (a != x && a != y) {
      ch->removeAxis(a);
      delete a;
    }
  if (!x) {
    x = new QBarCategoryAxis();
    ch->addAxis(x, Qt::AlignBottom);
  }
  if (!y) {
    y = new QValueAxis();
    ch->addAxis(y, Qt::AlignLeft);
  }
  ch->addSeries(serie);
  if (x->categories() != categorias) {
    x->clear();
    x->append(categorias);
  }
  x->setTitleText(tituloX);
  serie->attachAxis(x);
  y->setTitleText(tituloY);
  serie->attachAxis(y);
  // Room for the value marks above the tallest bar (an upright figure is some fifty pixels
  // long: a fifth of the plot) and below the lowest one.
  double lo = 0, hi = 0;
  for (QBarSet* s : serie->barSets())
    for (int i = 0; i < s->count(); ++i) lo = std::min(lo, s->at(i)), hi = std::max(hi, s->at(i));
  const double m = (hi - lo) * 0.12 + 1e-9;
  const double arriba = serie->isLabelsVisible() && serie->labelsAngle() != 0 ? (hi - lo) * 0.25 + 1e-9 : m;
  const int decimales = platform::qt::AjustaEjeValores(*y, lo, hi, arriba, m);
  return decimales;
}

QStringList Meses() {
  QStringList m;
  for (int i = 1; i <= 12; ++i) m << QString::number(i);
  return m;
}

}  // namespace

QChartView* THE1::GraficoConBotones(const char* nombre, const char* copia, const char* imprime) {
  auto* caja = new QWidget();
  auto* l = new QHBoxLayout(caja);
  l->setContentsMargins(0, 0, 0, 0);
  auto* ch = new QChart();
  platform::qt::LocalizaNumeros(ch);
  ch->legend()->setAlignment(Qt::AlignBottom);
  auto* v = Nombrado(new QChartView(ch, caja), nombre);
  v->setRenderHint(QPainter::Antialiasing);
  v->setMinimumSize(380, 260);
  l->addWidget(v, 1);
  auto* botones = new QVBoxLayout();
  auto* bc = Nombrado(new QPushButton(caja), copia);
  bc->setIcon(platform::qt::IconoEstandar(style(), QStyle::SP_DialogSaveButton));
  bc->setToolTip(QString::fromUtf8("Pone el contenido del gráfico en el portapapeles"));
  bc->setFixedSize(33, 25);
  auto* bi = Nombrado(new QPushButton(caja), imprime);
  bi->setIcon(platform::qt::IconoImprimir());
  bi->setToolTip("Imprimir");
  bi->setFixedSize(33, 25);
  connect(bc, &QPushButton::clicked, this, [this, v] { CopiaGrafico(v); });
  connect(bi, &QPushButton::clicked, this, [this, v] { ImprimeGrafico(v); });
  botones->addWidget(bc);
  botones->addWidget(bi);
  botones->addStretch(1);
  l->addLayout(botones);
  return v;
}

void THE1::GraficoLimiteReal(QChartView* v, const char* titulo, int decimales, std::optional<double> limite,
                             std::optional<double> real, bool cumple) {
  QChart* ch = v->chart();
  v->setUpdatesEnabled(false);
  auto* serie = new QBarSeries();
  // The marks give the figures as the page beside them writes them.
  QList<QStringList> textos;
  const auto marca = [&textos, decimales](double x) {
    textos << QStringList{Q(FormatoComa(static_cast<float>(x), decimales))};
  };
  if (limite) {
    auto* l = new QBarSet(QString::fromUtf8("Límite"));
    l->append(*limite);
    marca(*limite);
    l->setColor(Qt::red);
    l->setLabelColor(Qt::black);
    serie->append(l);
  }
  if (real) {
    auto* r = new QBarSet("Real");
    r->append(*real);
    marca(*real);
    // Green only for a figure that meets its limit: a failing one stands out in orange.
    r->setColor(cumple ? QColor(0, 255, 0) : QColor(255, 140, 0));
    r->setLabelColor(Qt::black);
    serie->append(r);
  }
  ch->setTitle(QString::fromUtf8(titulo));
  PonBarras(ch, serie, {""}, "", "");
  platform::qt::MarcaBarras(serie, textos, platform::qt::SitioMarca::Fuera);
  v->setUpdatesEnabled(true);
}

QWidget* THE1::ConstruyeHE2() {
  auto* pagina = Nombrado(new QWidget(), "TabSheet1");
  auto* l = new QVBoxLayout(pagina);
  l->setContentsMargins(0, 0, 0, 0);
  PageControl3 = Nombrado(new QTabWidget(pagina), "PageControl3");
  l->addWidget(PageControl3);

  auto* demanda = Nombrado(new QWidget(), "Demanda");
  {
    auto* h = new QVBoxLayout(demanda);
    Chart6 = GraficoConBotones("Chart6", "BitBtn6", "BitBtn7");
    // The choices above the chart, so the chart keeps the page's width.
    auto* lado = new QHBoxLayout();
    lado->addWidget(
        platform::qt::GrupoRadio("RGTipoResultado", "Tipo resultado",
                                 {"Demanda", "Energía Final", "Energía primaria", "Energía primaria no renovable",
                                  "Energía primaria renovable", "Emisiones CO2"},
                                 RGTipoResultado, demanda));
    platform::qt::SeleccionaGrupo(RGTipoResultado, 0);
    CBValores = Nombrado(new QCheckBox("Incluir valores", demanda), "CBValores");
    CBValores->setChecked(true);
    lado->addWidget(CBValores);
    lado->addStretch(1);
    h->addLayout(lado);
    h->addWidget(Chart6->parentWidget(), 1);
    platform::qt::AlPulsar(RGTipoResultado, [this] { MuestraHE2(); });
    connect(CBValores, &QCheckBox::clicked, this, [this] { MuestraHE2(); });
  }
  PageControl3->addTab(demanda, QString::fromUtf8("Demanda/energía/emisiones"));

  auto* eficiencia = Nombrado(new QWidget(), "Energiafinal");
  {
    auto* h = new QVBoxLayout(eficiencia);
    Chart5 = GraficoConBotones("Chart5", "BitBtn4", "BitBtn5");
    auto* lado = new QHBoxLayout();
    lado->addWidget(platform::qt::GrupoRadio("RGTipoEficiencia", "Tipo resultado",
                                             {"Demanda/Energía Final", "Demanda/Energía primaria"}, RGTipoEficiencia,
                                             eficiencia));
    platform::qt::SeleccionaGrupo(RGTipoEficiencia, 0);
    lado->addStretch(1);
    h->addLayout(lado);
    h->addWidget(Chart5->parentWidget(), 1);
    platform::qt::AlPulsar(RGTipoEficiencia, [this] { MuestraHE2(); });
  }
  PageControl3->addTab(eficiencia, "Eficiencia sistemas y total");

  auto* coef = Nombrado(new QWidget(), "TabSheet7");
  {
    auto* v = new QVBoxLayout(coef);
    SGCoefPaso = Nombrado(new QTableWidget(12, 5, coef), "SGCoefPaso");
    SGCoefPaso->horizontalHeader()->setVisible(false);
    SGCoefPaso->verticalHeader()->setVisible(false);
    SGCoefPaso->verticalHeader()->setDefaultSectionSize(18);
    SGCoefPaso->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGCoefPaso->setFocusPolicy(Qt::NoFocus);
    QPalette gris = SGCoefPaso->palette();
    gris.setColor(QPalette::Base, QColor(192, 192, 192));
    SGCoefPaso->setPalette(gris);
    int c = 0;
    for (int a : {200, 160, 190, 210, 175}) SGCoefPaso->setColumnWidth(c++, a);
    v->addWidget(SGCoefPaso);
  }
  PageControl3->addTab(coef, "Coeficientes de paso");
  platform::qt::DesplazaPaginas(*PageControl3);  // its charts keep their axis titles whole
  return pagina;
}

void THE1::MuestraHE2() {
  if (!resultados_) return;
  const cumplimiento::ResultadoHE2& r = resultados_->he2;
  const int vista = std::max(0, platform::qt::IndiceGrupo(RGTipoResultado));
  const int tipoEf = std::max(0, platform::qt::IndiceGrupo(RGTipoEficiencia));
  const cumplimiento::VistaHE2& v = r.vistas[static_cast<std::size_t>(vista)];
  const cumplimiento::EficienciaHE2& ef = r.eficiencias[static_cast<std::size_t>(tipoEf)];

  // Both charts mark their bars with the decimals of their value axis ("-2120", "93", "0,5").
  auto barras = [](QChartView* cv, const std::array<std::array<double, 12>, 3>& datos, bool marcas,
                   const QString& tituloY, const std::string& titulo, const std::string& subtitulo) {
    cv->setUpdatesEnabled(false);
    auto* serie = new QBarSeries();
    const char* nombres[3] = {"Calefacción", "Refrigeración", "ACS"};
    const QColor colores[3] = {kCalefaccion, kRefrigeracion, kACS};
    for (std::size_t s = 0; s < 3; ++s) {
      auto* set = new QBarSet(QString::fromUtf8(nombres[s]));
      for (double d : datos[s]) set->append(d);
      set->setColor(colores[s]);
      set->setLabelColor(Qt::black);
      serie->append(set);
    }
    // Upright, each figure as narrow as its bar: side by side the 36 figures of a year
    // are wider than their bars and lie over one another. The series says so, for the room
    // left above the bars.
    serie->setLabelsVisible(marcas);
    serie->setLabelsAngle(-90);
    QChart* ch = cv->chart();
    ch->setTitle("<b>" + Q(titulo).toHtmlEscaped() + "</b><br><b>" + Q(subtitulo).toHtmlEscaped() + "</b>");
    const int decimales = PonBarras(ch, serie, Meses(), "mes", tituloY);
    if (marcas) {
      QList<QStringList> textos;
      for (std::size_t s = 0; s < 3; ++s) {
        QStringList t;
        for (double d : datos[s]) t << Q(FormatoComa(static_cast<float>(d), decimales));
        textos << t;
      }
      platform::qt::MarcaBarras(serie, textos, platform::qt::SitioMarca::FueraVertical);
    }
    // Above the plot, a title of two lines; below it, the months and the legend.
    platform::qt::AltoParaTituloVertical(*cv, 260, 200);
    cv->setUpdatesEnabled(true);
  };
  // The value axis says the quantity and unit of the kind of result shown (RGTipoResultado's order).
  static constexpr const char* kEjes[6] = {
      "Demanda sensible energía (kWh/mes)",   "Energía final (kWh/mes)",
      "Energía primaria total (kWh/mes)",     "Energía primaria no renovable (kWh/mes)",
      "Energía primaria renovable (kWh/mes)", "Emisiones CO2 (kg CO2/mes)"};
  barras(Chart6, v.barras, CBValores->isChecked(), QString::fromUtf8(kEjes[vista]), v.titulo, v.subtitulo);
  barras(Chart5, ef.barras, true, "Eficiencia (%)", ef.titulo, ef.subtitulo);

  for (int i = 0; i < 11; ++i)
    for (int k = 0; k < 5; ++k) {
      auto* it = new QTableWidgetItem(Q(r.factores[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]));
      SGCoefPaso->setItem(i, k, it);
    }
}

void THE1::CopiaGrafico(QChartView* v) { QApplication::clipboard()->setPixmap(v->grab()); }

void THE1::ImprimeGrafico(QChartView* v) {
  // As the results window's previewer prints its charts: the page holds the chart whole.
  platform::qt::VistaPreviaImpresion(this, [v](QPaintDevice& p) { platform::qt::PintaPaginaVista(p, *v); });
}
