#include "platform/qt/Grafico.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DSurface>
#include <algorithm>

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

}  // namespace

void LocalizaNumeros(QChart* c) {
  c->setLocale(QLocale());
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

void GraficoConBotones::ColocaBotones() {
  const int w = area_->width(), h = area_->height();
  const int x = sitio_ == Botones::AbajoIzquierda ? 4 : w - copiar_->width() - 4;
  const int y = sitio_ == Botones::AbajoIzquierda ? h - 2 * copiar_->height() - 6 : h / 2 - copiar_->height();
  copiar_->move(x, y);
  imprimir_->move(x, y + copiar_->height() + 1);
}

QImage GraficoConBotones::CapturaSinBotones() {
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
  ColocaBotones();
}

void VistaGrafico::Pinta(QPainter& g, const QRectF& destino) {
  g.setRenderHint(QPainter::Antialiasing);
  render(&g, destino, viewport()->rect());
}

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
  botones->addStretch(1);
  botones->addWidget(BotonCopiar());
  botones->addWidget(BotonImprimir());
  fila->addLayout(botones);
  contenido_ = new QVBoxLayout;
  contenido_->setContentsMargins(0, 0, 0, 0);
  fila->addLayout(contenido_, 1);
}

void VistaSuperficie::PonSuperficie(Q3DSurface* g) {
  if (superficie_) return;
  superficie_ = g;
  LocalizaNumeros(g);
  QWidget* grafico = QWidget::createWindowContainer(g, this);
  grafico->setObjectName("Grafico3D");
  contenido_->addWidget(grafico);
}

void VistaSuperficie::PonAviso(QWidget* aviso) { contenido_->addWidget(aviso); }

QImage VistaSuperficie::Imagen() {
  if (superficie_) {
    // Drawn again at the whole area's size: the copy and the page hold the graph alone.
    const qreal escala = devicePixelRatioF();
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
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog vista(&impresora, qobject_cast<QWidget*>(parent()));
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { PintaPagina(*p); });
  // Room to see the page; the modal show keeps it inside the screen.
  vista.resize(1000, 700);
  showModal(vista);
}

void PrevisualizadorGrafico::PintaPagina(QPaintDevice& pagina) const {
  if (!grafico_) return;
  const QSize area(pagina.width(), pagina.height());
  const QSizeF tam = QSizeF(grafico_->Area()->size()).scaled(area, Qt::KeepAspectRatio);
  const QRectF destino(QPointF((area.width() - tam.width()) / 2, (area.height() - tam.height()) / 2), tam);
  QPainter g(&pagina);
  grafico_->Pinta(g, destino);
}

}  // namespace platform::qt
