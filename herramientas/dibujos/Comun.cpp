// Colours and drawing helpers shared by the pictures of every area.
#include <QLinearGradient>
#include <QPolygonF>
#include <algorithm>

#include "Dibujos.h"

namespace dibujos {

// Dibujos.h declares these colours extern, and that is what gives the const definitions external
// linkage; without that include they would be private to this file and the other areas would not
// link.
const QColor kAzul(31, 78, 121);
const QColor kGrisClaro(236, 240, 244);
const QColor kSi(64, 160, 72);
const QColor kNo(200, 205, 210);

const QColor kLetras[7] = {{0, 140, 60},   {25, 178, 70},  {141, 198, 63}, {255, 221, 0},
                           {250, 170, 30}, {240, 100, 35}, {225, 30, 40}};

QFont Letra(int puntos, bool negrita) {
  QFont f("DejaVu Sans");
  // The size is in pixels, not points, so text keeps its place in the fixed coordinates of a
  // picture whatever the resolution is.
  f.setPixelSize(puntos);
  f.setBold(negrita);
  return f;
}

void Casa(QPainter& p, const QRectF& r, const QColor& pared, const QColor& tejado) {
  const double w = r.width(), h = r.height();
  const QRectF muro(r.left() + w * 0.12, r.top() + h * 0.45, w * 0.76, h * 0.55);
  p.setPen(QPen(kAzul, std::max(1.0, w / 60)));
  p.setBrush(pared);
  p.drawRect(muro);
  QPolygonF cubierta;
  // Drawn after the walls: the eaves are at 0.48 of the height and the walls start at 0.45, so the
  // roof hides their top edge.
  cubierta << QPointF(r.left(), r.top() + h * 0.48) << QPointF(r.center().x(), r.top())
           << QPointF(r.right(), r.top() + h * 0.48);
  p.setBrush(tejado);
  p.drawPolygon(cubierta);
  p.setBrush(QColor(120, 80, 50));
  p.drawRect(QRectF(r.center().x() - w * 0.08, r.bottom() - h * 0.30, w * 0.16, h * 0.30));
  p.setBrush(QColor(170, 210, 240));
  p.drawRect(QRectF(muro.left() + w * 0.07, muro.top() + h * 0.09, w * 0.16, h * 0.14));
  p.drawRect(QRectF(muro.right() - w * 0.23, muro.top() + h * 0.09, w * 0.16, h * 0.14));
}

void Escala(QPainter& p, const QRectF& r) {
  const double alto = r.height() / 7.0;
  for (int i = 0; i < 7; ++i) {
    // A reaches 35% of the width and G all of it. The bar gives up half a row height to its tip:
    // with r of 200 x 140 the first bar is 60 wide and its point ends at 70.
    const double largo = r.width() * (0.35 + 0.65 * i / 6.0);
    const QRectF barra(r.left(), r.top() + i * alto + 2, largo - alto / 2, alto - 4);
    QPolygonF flecha;
    flecha << barra.topLeft() << barra.topRight() << QPointF(barra.right() + alto / 2, barra.center().y())
           << barra.bottomRight() << barra.bottomLeft();
    p.setPen(Qt::NoPen);
    p.setBrush(kLetras[i]);
    p.drawPolygon(flecha);
    p.setPen(Qt::white);
    p.setFont(Letra(static_cast<int>(alto * 0.7), true));
    p.drawText(barra.adjusted(alto * 0.3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString(QChar('A' + i)));
  }
}

void Titulo(QPainter& p, const QSize& s, const QString& titulo) {
  p.fillRect(QRect(0, 0, s.width(), 50), kAzul);
  p.setPen(Qt::white);
  p.setFont(Letra(20, true));
  p.drawText(QRect(16, 0, s.width() - 32, 50), Qt::AlignLeft | Qt::AlignVCenter, titulo);
}

std::vector<Dibujo> Todos() {
  std::vector<Dibujo> todos;
  // Elements of an initializer list are const, so the entries are copied. Of two entries with one
  // file name, main takes the first and counts the second as a failure.
  for (auto&& tabla :
       {DibujosGenerales(), DibujosResultados(), DibujosEdificio(), DibujosMuros(), DibujosEnvolvente(),
        DibujosHuecos(), DibujosAyuda(), DibujosEquipos(), DibujosCurvas(), DibujosEsquemas(), DibujosInforme()})
    todos.insert(todos.end(), tabla.begin(), tabla.end());
  return todos;
}

}  // namespace dibujos
