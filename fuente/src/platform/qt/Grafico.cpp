#include "platform/qt/Grafico.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/qt/Controles.h"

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

VistaGrafico::VistaGrafico(const char* nombre, const char* nombreCopiar, const char* nombreImprimir, Botones sitio,
                           QWidget* parent)
    : QChartView(parent),
      copiar_(Boton(nombreCopiar, false, this)),
      imprimir_(Boton(nombreImprimir, true, this)),
      sitio_(sitio) {
  setObjectName(QString::fromUtf8(nombre));
  setRenderHint(QPainter::Antialiasing);
  copiar_->setToolTip(QString::fromUtf8("Pone el contenido del gráfico en el portapapeles"));
  connect(copiar_, &QPushButton::clicked, this, [this] { Copia(); });
  connect(imprimir_, &QPushButton::clicked, this, [this] { Imprime(); });
}

void VistaGrafico::resizeEvent(QResizeEvent* e) {
  QChartView::resizeEvent(e);
  const int x = sitio_ == Botones::AbajoIzquierda ? 4 : width() - copiar_->width() - 4;
  const int y =
      sitio_ == Botones::AbajoIzquierda ? height() - 2 * copiar_->height() - 6 : height() / 2 - copiar_->height();
  copiar_->move(x, y);
  imprimir_->move(x, y + copiar_->height() + 1);
}

QImage VistaGrafico::Imagen() {
  copiar_->hide();
  imprimir_->hide();
  const QImage imagen = grab().toImage();
  copiar_->show();
  imprimir_->show();
  return imagen;
}

void VistaGrafico::Copia() { QApplication::clipboard()->setImage(Imagen()); }

void VistaGrafico::Imprime() {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog vista(&impresora, this);
  const QImage imagen = Imagen();
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [&imagen](QPrinter* p) {
    QPainter g(p);
    const QRect area = g.viewport();
    const QSize tam = imagen.size().scaled(area.size(), Qt::KeepAspectRatio);
    g.setViewport(area.x(), area.y(), tam.width(), tam.height());
    g.setWindow(imagen.rect());
    g.drawImage(0, 0, imagen);
  });
  vista.exec();
}

}  // namespace platform::qt
