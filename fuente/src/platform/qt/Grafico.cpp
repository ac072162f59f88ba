/*
 * Puts figures on bar charts, fits value axes, and copies and prints graphs. Printing goes from
 * PrevisualizadorGrafico through a preview dialog, which asks for its page by a callback;
 * PintaPaginaGrafico centres the graph on it and the graph draws itself there. A chart view
 * redraws its scene on the page, while a graph without its own drawing is painted as an image. The
 * same image serves the clipboard. The copy and print buttons lie on the chart views but stand
 * beside a 3D surface, and neither ends up in the copy.
 */
#include "platform/qt/Grafico.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsObject>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtDataVisualization/Q3DSurface>
#include <algorithm>
#include <cmath>

#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

namespace platform::qt {

namespace {

constexpr QColor kFondo(0, 0, 128);

// 16 x 16 pictures, white on dark blue: a small bar chart and a printer.
QIcon Icono(bool impresora) {
  QPixmap p(16, 16);
  p.fill(kFondo);
  QPainter g(&p);
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::white);
  if (impresora) {
    g.drawRect(4, 2, 8, 4);   // paper
    g.drawRect(2, 7, 12, 5);  // body
    g.setBrush(kFondo);
    g.drawRect(4, 10, 8, 1);  // slot
    g.setBrush(Qt::white);
    g.drawRect(4, 12, 8, 2);  // printed sheet
  } else {
    g.drawRect(3, 9, 2, 5);
    g.drawRect(7, 5, 2, 9);
    g.drawRect(11, 2, 2, 12);
  }
  return QIcon(p);
}

QPushButton* Boton(const char* nombre, bool impresora, QWidget* duenio) {
  auto* b = Nombrado(new QPushButton(duenio), nombre);
  b->setIcon(Icono(impresora));
  b->setIconSize(QSize(16, 16));
  b->setFixedSize(33, 25);
  return b;
}

// The marks of one bar series: a graphics child of the chart, so they move with it.
class MarcasBarras : public QGraphicsObject {
 public:
  // Makes one text item for each bar with a text; texts beyond the sets or bars are ignored, and
  // an empty one leaves its bar unmarked. Colour and font are read from the set once, so they must
  // be set before.
  MarcasBarras(QChart* c, QAbstractBarSeries* serie, const QList<QStringList>& textos, SitioMarca sitio)
      : QGraphicsObject(c), chart_(c), serie_(serie), sitio_(sitio) {
    setZValue(c->zValue() + 10);
    const QList<QBarSet*> sets = serie->barSets();
    for (qsizetype s = 0; s < sets.size() && s < textos.size(); ++s)
      for (qsizetype i = 0; i < sets[s]->count() && i < textos[s].size(); ++i) {
        if (textos[s][i].isEmpty()) continue;
        auto* t = new QGraphicsSimpleTextItem(textos[s][i], this);
        t->setBrush(sets[s]->labelColor());
        t->setFont(sets[s]->labelFont());
        if (sitio == SitioMarca::FueraVertical) t->setRotation(-90);
        marcas_.push_back({t, static_cast<int>(s), static_cast<int>(i)});
      }
    connect(c, &QChart::plotAreaChanged, this, [this] { Coloca(); });
    // Only the axes attached by now are listened to, so they have to be on the series before the
    // marks are made.
    for (QAbstractAxis* a : serie->attachedAxes())
      if (auto* v = qobject_cast<QValueAxis*>(a)) connect(v, &QValueAxis::rangeChanged, this, [this] { Coloca(); });
    // The signals tell changes only; this call gives the first position.
    Coloca();
  }
  // Empty because the object draws nothing itself: the text items are its children and have their
  // own rectangles.
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
  QStringList Textos() const {
    QStringList r;
    for (const Marca& m : marcas_) r << m.texto->text();
    return r;
  }

 private:
  // The text item belongs to the graphics parent. The bar is held by its indexes, so Coloca reads
  // its current value each time.
  struct Marca {
    QGraphicsSimpleTextItem* texto;
    int set, bar;
  };
  // Each mark at the end of its bar: the top of a rising bar, the foot of a falling one.
  void Coloca() {
    const QList<QBarSet*> sets = serie_->barSets();
    const bool apilada = qobject_cast<QStackedBarSeries*>(serie_) != nullptr;
    const int n = static_cast<int>(sets.size());
    for (const Marca& m : marcas_) {
      // Sets or values may have been removed since the marks were made; such a mark stays where it
      // was.
      if (m.set >= n || m.bar >= sets[m.set]->count()) continue;
      const double v = sets[m.set]->at(m.bar);
      double x = m.bar, base = 0;
      if (apilada) {
        // Stacked bars pile up by sign. With 3, -2 and 4 in one column the third starts at 3 and
        // ends at 7, the -2 counting only for falling bars.
        for (int s = 0; s < m.set; ++s)
          if ((sets[s]->at(m.bar) < 0) == (v < 0)) base += sets[s]->at(m.bar);
      } else {
        // Grouped bars share the width around the category's centre: with a width of 0.6 and two
        // sets, the first lies at -0.15 and the second at +0.15.
        x += serie_->barWidth() * ((m.set + 0.5) / n - 0.5);
      }
      const QPointF fin = chart_->mapToPosition(QPointF(x, base + v), serie_);
      const QPointF pie = chart_->mapToPosition(QPointF(x, base), serie_);
      // Judged on the screen, where y grows downwards. A bar of value 0 has both ends together and
      // counts as rising.
      const bool baja = fin.y() > pie.y();
      const QRectF r = m.texto->boundingRect();
      constexpr double kHueco = 2;
      if (sitio_ == SitioMarca::FueraVertical) {
        // Turned a quarter left about its origin: it rises from there, its height to the right.
        const double y = baja ? fin.y() + kHueco + r.width() : fin.y() - kHueco;
        m.texto->setPos(fin.x() - r.height() / 2, y);
      } else {
        // Outside, the mark goes above a rising bar and below a falling one. For the other place
        // the comparison turns round: below the top of a rising bar and above the foot of a
        // falling one, so within the bar.
        const bool encima = (sitio_ == SitioMarca::Fuera) != baja;
        const double y = encima ? fin.y() - kHueco - r.height() : fin.y() + kHueco;
        m.texto->setPos(fin.x() - r.width() / 2, y);
      }
    }
  }

  QChart* chart_;
  QAbstractBarSeries* serie_;
  SitioMarca sitio_;
  std::vector<Marca> marcas_;
};

}  // namespace

void MarcaBarras(QAbstractBarSeries* serie, const QList<QStringList>& textos, SitioMarca sitio) {
  QChart* c = serie->chart();
  // The marks are children of the chart, so a series not yet added to one gets none.
  if (!c) return;
  // The kit's own marks stay off: ours say the figure with the page's decimals.
  serie->setLabelsVisible(false);
  auto* m = new MarcasBarras(c, serie, textos, sitio);
  // The marks hold a pointer to the series and must not outlive it. With `m` as the context, the
  // connection disappears if the chart deletes the marks first.
  QObject::connect(serie, &QObject::destroyed, m, [m] { delete m; });
}

QStringList MarcasDeBarras(const QChart* c) {
  QStringList r;
  for (QGraphicsItem* i : c->childItems())
    if (auto* m = dynamic_cast<MarcasBarras*>(i)) r << m->Textos();
  return r;
}

int AjustaEjeValores(QValueAxis& eje, double minimo, double maximo, double arriba, double abajo) {
  // Zero is always within the range, as bars start from it. The margins apply only to a side that
  // has values, and a negative margin counts as none.
  const double lo = std::min(0.0, minimo), hi = std::max(0.0, maximo);
  const double desde = lo < 0 ? lo - std::max(0.0, abajo) : 0.0;
  double hasta = hi > 0 ? hi + std::max(0.0, arriba) : 0.0;
  // With all values at zero the range would be empty; it becomes 0 to 1.
  if (hasta <= desde) hasta = desde + 1.0;
  eje.setTickCount(5);
  eje.setRange(desde, hasta);
  eje.applyNiceNumbers();
  // Read from the axis after applyNiceNumbers, which may change both the limits and the number of
  // ticks.
  const double paso = (eje.max() - eje.min()) / std::max(1, eje.tickCount() - 1);
  int decimales = 0;
  // Looks for the fewest decimals that write the step exactly, up to 3: a step of 20 needs 0, and
  // 0.25 needs 2, as 2.5 is not whole and 25 is. The tolerance absorbs binary rounding.
  while (decimales < 3 &&
         std::fabs(paso * std::pow(10.0, decimales) - std::round(paso * std::pow(10.0, decimales))) > 1e-6)
    ++decimales;
  eje.setLabelFormat(QString("%.%1f").arg(decimales));
  return decimales;
}

void PintaPaginaGrafico(QPaintDevice& pagina, QSizeF tamano,
                        const std::function<void(QPainter&, const QRectF&)>& pinta) {
  if (tamano.isEmpty()) return;
  const QSize area(pagina.width(), pagina.height());
  // The largest size of the same proportions that fits: 400 x 200 on a page of 1000 x 800 becomes
  // 1000 x 500, placed 150 from the top.
  const QSizeF tam = tamano.scaled(area, Qt::KeepAspectRatio);
  const QRectF destino(QPointF((area.width() - tam.width()) / 2, (area.height() - tam.height()) / 2), tam);
  QPainter g(&pagina);
  pinta(g, destino);
}

void PintaVista(QChartView& vista, QPainter& g, const QRectF& destino) {
  g.setRenderHint(QPainter::Antialiasing);
  // The scene drawn from the view's own rectangle straight into the target: the painter keeps
  // the page's coordinates, with no window or viewport of its own to scale it a second time.
  vista.render(&g, destino, vista.viewport()->rect());
}

void PintaPaginaVista(QPaintDevice& pagina, QChartView& vista) {
  PintaPaginaGrafico(pagina, vista.viewport()->size(),
                     [&vista](QPainter& g, const QRectF& destino) { PintaVista(vista, g, destino); });
}

void VistaPreviaImpresion(QWidget* ventana, const std::function<void(QPaintDevice&)>& pinta) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog vista(&impresora, ventana);
  // The preview may ask for its page many times while open. `pinta` is captured by reference,
  // which holds because the modal show does not return before the dialog closes.
  QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&pinta](QPrinter* p) { pinta(*p); });
  // Room to see the page; the modal show keeps it inside the screen.
  vista.resize(1000, 700);
  showModal(vista);
}

void LocalizaNumeros(QChart* c) {
  c->setLocale(QLocale());
  // The locale alone does not change the axis labels; a chart uses it for them only with this
  // switched on.
  c->setLocalizeNumbers(true);
}

void LocalizaNumeros(QAbstract3DGraph* g) { g->setLocale(QLocale()); }

void AltoParaTituloVertical(QChartView& vista, int alto, int resto) {
  int titulo = 0;
  if (vista.chart())
    for (const QAbstractAxis* e : vista.chart()->axes(Qt::Vertical))
      if (e->isVisible() && e->isTitleVisible())
        titulo = std::max(titulo, QFontMetrics(e->titleFont()).horizontalAdvance(e->titleText()));
  vista.setMinimumHeight(std::max(alto, titulo + resto));
}

GraficoConBotones::GraficoConBotones(QWidget* area, const char* nombreCopiar, const char* nombreImprimir, Botones sitio)
    : area_(area),
      copiar_(Boton(nombreCopiar, false, area)),
      imprimir_(Boton(nombreImprimir, true, area)),
      sitio_(sitio) {
  copiar_->setToolTip(QString::fromUtf8("Pone el contenido del gráfico en el portapapeles"));
}

// The print button goes one pixel under the copy button, both 25 high. At a height of 300 they
// start at 244 and 270 in the lower left corner, or at 125 and 151 on the right edge.
void GraficoConBotones::ColocaBotones() {
  const int w = area_->width(), h = area_->height();
  const int x = sitio_ == Botones::AbajoIzquierda ? 4 : w - copiar_->width() - 4;
  const int y = sitio_ == Botones::AbajoIzquierda ? h - 2 * copiar_->height() - 6 : h / 2 - copiar_->height();
  copiar_->move(x, y);
  imprimir_->move(x, y + copiar_->height() + 1);
}

QImage GraficoConBotones::CapturaSinBotones() {
  // isHidden tells whether a button was hidden on purpose, even if the window is not on screen;
  // isVisible would be false there and the buttons would stay hidden afterwards.
  const bool copiar = !copiar_->isHidden(), imprimir = !imprimir_->isHidden();
  copiar_->hide();
  imprimir_->hide();
  const QImage imagen = area_->grab().toImage();
  copiar_->setVisible(copiar);
  imprimir_->setVisible(imprimir);
  return imagen;
}

void GraficoConBotones::Pinta(QPainter& g, const QRectF& destino) {
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(destino, Imagen());
}

void GraficoConBotones::Copia() { QApplication::clipboard()->setImage(Imagen()); }

VistaGrafico::VistaGrafico(const char* nombre, const char* nombreCopiar, const char* nombreImprimir, Botones sitio,
                           QWidget* parent)
    : QChartView(parent), GraficoConBotones(this, nombreCopiar, nombreImprimir, sitio) {
  setObjectName(QString::fromUtf8(nombre));
  setRenderHint(QPainter::Antialiasing);
  LocalizaNumeros(chart());
}

void VistaGrafico::resizeEvent(QResizeEvent* e) {
  QChartView::resizeEvent(e);
  // The buttons are in no layout, so each change of size has to place them again.
  ColocaBotones();
}

// Redraws the scene at the page's resolution instead of enlarging an image. The buttons are
// widgets and not scene items, so they need no hiding.
void VistaGrafico::Pinta(QPainter& g, const QRectF& destino) { PintaVista(*this, g, destino); }

VistaSuperficie::VistaSuperficie(const char* nombre, const char* nombreCopiar, const char* nombreImprimir,
                                 QWidget* parent)
    : QWidget(parent), GraficoConBotones(this, nombreCopiar, nombreImprimir, Botones::AbajoIzquierda) {
  setObjectName(QString::fromUtf8(nombre));
  // The graph is a native window, drawn over any sibling it lies under whatever their stacking
  // (some X servers): the buttons stand in a column of their own beside it, never on it.
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(4);
  auto* botones = new QVBoxLayout;
  botones->setContentsMargins(4, 0, 0, 6);
  botones->setSpacing(1);
  // Takes the free height above the buttons and so keeps them at the bottom of their column.
  botones->addStretch(1);
  botones->addWidget(BotonCopiar());
  botones->addWidget(BotonImprimir());
  fila->addLayout(botones);
  contenido_ = new QVBoxLayout;
  contenido_->setContentsMargins(0, 0, 0, 0);
  fila->addLayout(contenido_, 1);
}

void VistaSuperficie::PonSuperficie(Q3DSurface* g) {
  // The first surface stays for good; a later call changes nothing and does not take its argument.
  if (superficie_) return;
  superficie_ = g;
  LocalizaNumeros(g);
  // The container takes over the graph's window, so the surface lives as long as this widget's
  // content.
  QWidget* grafico = QWidget::createWindowContainer(g, this);
  grafico->setObjectName("Grafico3D");
  contenido_->addWidget(grafico);
}

void VistaSuperficie::PonAviso(QWidget* aviso) { contenido_->addWidget(aviso); }

QImage VistaSuperficie::Imagen() {
  if (superficie_) {
    // Drawn again at the whole area's size: the copy and the page hold the graph alone.
    const qreal escala = devicePixelRatioF();
    // Rendered in device pixels and marked with the ratio: an area of 400 x 300 at 1.5 gives 600 x
    // 450 pixels that still measure 400 x 300. A null result falls through to the screen capture,
    // as does a view that holds only a notice.
    QImage imagen = superficie_->renderToImage(0, size() * escala);
    if (!imagen.isNull()) {
      imagen.setDevicePixelRatio(escala);
      return imagen;
    }
  }
  return CapturaSinBotones();
}

PrevisualizadorGrafico::PrevisualizadorGrafico(const char* nombre, QWidget* ventana) : QObject(ventana) {
  setObjectName(QString::fromUtf8(nombre));
}

void PrevisualizadorGrafico::Execute() {
  if (!grafico_) return;
  // The window given to the constructor is the parent object, and the preview opens over it.
  VistaPreviaImpresion(qobject_cast<QWidget*>(parent()), [this](QPaintDevice& p) { PintaPagina(p); });
}

void PrevisualizadorGrafico::PintaPagina(QPaintDevice& pagina) const {
  if (!grafico_) return;
  // The proportions come from the area's present size on screen, so resizing the window changes
  // the shape printed.
  PintaPaginaGrafico(pagina, QSizeF(grafico_->Area()->size()),
                     [this](QPainter& g, const QRectF& destino) { grafico_->Pinta(g, destino); });
}

}  // namespace platform::qt
