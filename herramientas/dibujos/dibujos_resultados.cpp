// Pictures of the results window.
#include "Dibujos.h"

namespace dibujos {

namespace {

// The scale of a new building (classes A to E) or of an existing one (A to G), with the
// caption of the results page.
void EscalaCalificacion(QPainter& p, const QSize& s, int clases, const QString& titulo) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  Titulo(p, s, titulo);
  const double alto = (s.height() - 60.0) / 7.0;
  for (int c = 0; c < clases; ++c) {
    const QRectF barra(12, 50 + c * alto, 80 + c * (s.width() - 120) / 7.0, alto - 4);
    p.fillRect(barra, kLetras[c]);
    p.setPen(Qt::black);
    p.setFont(Letra(14, true));
    p.drawText(barra.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QString(QChar('A' + c)));
  }
}

}  // namespace

std::vector<Dibujo> DibujosResultados() {
  return {
      {"calificacionN.bmp", 300, 240, true,
       [](QPainter& p, const QSize& s) { EscalaCalificacion(p, s, 5, QString::fromUtf8("Edificio nuevo")); }},
      {"calificacionE.bmp", 300, 240, true,
       [](QPainter& p, const QSize& s) { EscalaCalificacion(p, s, 7, QString::fromUtf8("Edificio existente")); }},
  };
}

}  // namespace dibujos
