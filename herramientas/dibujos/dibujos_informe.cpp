// Pictures of the certificate report: the rating scale, one arrow per letter drawn at
// the height of its bar (so scale and arrow side by side point at the letter), a
// picture without an arrow for an indicator that has no letter, and the two boxes.
#include "Dibujos.h"

namespace dibujos {

namespace {

constexpr int kAncho = 360;
constexpr int kAlto = 245;  // seven bars of 35 px
constexpr int kAnchoFlecha = 90;

void FlechaLetra(QPainter& p, const QSize& s, int letra) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  if (letra < 0) return;
  const double alto = s.height() / 7.0;
  const double y = letra * alto;
  QPolygonF f;
  f << QPointF(0, y + alto / 2) << QPointF(alto / 2, y + 1) << QPointF(s.width() - 2, y + 1)
    << QPointF(s.width() - 2, y + alto - 1) << QPointF(alto / 2, y + alto - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(f);
  p.setPen(Qt::white);
  p.setFont(Letra(static_cast<int>(alto * 0.55), true));
  p.drawText(QRectF(alto / 2, y, s.width() - alto / 2, alto), Qt::AlignCenter, QString(QChar('A' + letra)));
}

void Casilla(QPainter& p, const QSize& s, bool marcada) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 2, s.width() - 4, s.height() - 4));
  if (!marcada) return;
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, s.height() / 2.0), QPointF(s.width() / 2.5, s.height() - 6.0));
  p.drawLine(QPointF(s.width() / 2.5, s.height() - 6.0), QPointF(s.width() - 5.0, 5));
}

}  // namespace

std::vector<Dibujo> DibujosInforme() {
  std::vector<Dibujo> r = {
      {"escala.bmp", kAncho, kAlto, true,
       [](QPainter& p, const QSize& s) {
         p.fillRect(QRect(QPoint(), s), Qt::white);
         Escala(p, QRectF(0, 0, s.width() - 4, s.height()));
       }},
      {"flechaNinguna.bmp", kAnchoFlecha, kAlto, true, [](QPainter& p, const QSize& s) { FlechaLetra(p, s, -1); }},
      {"marcado.bmp", 24, 24, true, [](QPainter& p, const QSize& s) { Casilla(p, s, true); }},
      {"blanco.bmp", 24, 24, true, [](QPainter& p, const QSize& s) { Casilla(p, s, false); }},
  };
  for (int l = 0; l < 7; ++l)
    r.push_back({"flecha" + std::string(1, static_cast<char>('A' + l)) + ".bmp", kAnchoFlecha, kAlto, true,
                 [l](QPainter& p, const QSize& s) { FlechaLetra(p, s, l); }});
  return r;
}

}  // namespace dibujos
