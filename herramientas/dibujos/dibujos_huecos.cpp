// Pictures of the windows page: the skylight's recess, and for each of the five
// obstacle columns the plan of its window with the three obstacle directions
// (under the pop-up's edits), an overhang section and a courtyard section.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "Dibujos.h"

namespace dibujos {
namespace {

const QColor kMuro(205, 190, 165);
const QColor kVidrio(170, 210, 240);
const QColor kObstaculo(150, 150, 160);
const QColor kSol(245, 190, 40);

void Flecha(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
  QPolygonF punta;
  punta << b << QPointF(b.x() - 10 * std::cos(ang - 0.4), b.y() - 10 * std::sin(ang - 0.4))
        << QPointF(b.x() - 10 * std::cos(ang + 0.4), b.y() - 10 * std::sin(ang + 0.4));
  p.setBrush(p.pen().color());
  p.drawPolygon(punta);
}

// Compass bearing of each direction (degrees from north, clockwise), as drawn on the plan.
double Rumbo(const QString& d) {
  if (d == "O") return 270;
  if (d == "SO") return 225;
  if (d == "S") return 180;
  if (d == "SE") return 135;
  return 90;  // "E"
}

// Plan of a window facing `codigo`: the facade across the picture, the window in it,
// and arrows to the obstacles of the column's own direction and of its neighbours.
void Planta(QPainter& p, const QSize& s, const QString& codigo, const QStringList& direcciones) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  const QPointF centro(s.width() * 0.5, s.height() * 0.18);
  // The building above the facade line; the window looks down the picture (outwards).
  p.setPen(Qt::NoPen);
  p.setBrush(kMuro);
  p.drawRect(QRectF(0, 0, s.width(), centro.y()));
  p.setBrush(kVidrio);
  p.drawRect(QRectF(centro.x() - 40, centro.y() - 8, 80, 8));
  p.setPen(kAzul);
  p.setFont(Letra(16, true));
  p.drawText(QRectF(0, 4, s.width(), 24), Qt::AlignCenter, QString::fromUtf8("Ventana ") + codigo);
  const double frente = Rumbo(codigo);
  p.setFont(Letra(14));
  for (const QString& d : direcciones) {
    // Angle of the direction relative to the window's normal, drawn downwards.
    const double rel = (Rumbo(d) - frente) * 3.14159265 / 180.0;
    const double largo = s.height() * 0.62;
    const QPointF fin(centro.x() - largo * std::sin(rel), centro.y() + largo * std::cos(rel));
    p.setPen(QPen(kAzul, 2));
    Flecha(p, centro, fin);
    // The obstacle at the end of the arrow.
    p.setPen(Qt::NoPen);
    p.setBrush(kObstaculo);
    p.drawRect(QRectF(fin.x() - 18, fin.y() - 6, 36, 12));
    p.setPen(kAzul);
    p.drawText(QRectF(fin.x() - 30, fin.y() + 8, 60, 20), Qt::AlignCenter, d);
  }
  p.setPen(QColor(90, 90, 90));
  p.setFont(Letra(12));
  p.drawText(QRectF(8, s.height() - 22, s.width() - 16, 20), Qt::AlignLeft,
             QString::fromUtf8("h: altura del obstáculo sobre el centro de la ventana más baja;  d: distancia"));
}

// Section through a window with an overhang: distance to the overhang and its projection.
void Vuelo(QPainter& p, const QSize& s, const QString& codigo) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  const double x = s.width() * 0.35;
  p.setPen(Qt::NoPen);
  p.setBrush(kMuro);
  p.drawRect(QRectF(x - 30, 20, 30, s.height() - 40));
  p.setBrush(kVidrio);
  p.drawRect(QRectF(x - 30, s.height() * 0.45, 30, s.height() * 0.3));
  p.setBrush(QColor(120, 120, 130));
  p.drawRect(QRectF(x, s.height() * 0.3, s.width() * 0.3, 10));  // overhang
  p.setPen(QPen(kSol, 3));
  Flecha(p, QPointF(s.width() * 0.95, 10), QPointF(x + 4, s.height() * 0.6));
  p.setPen(QPen(kAzul, 1, Qt::DashLine));
  p.drawLine(QPointF(x + 6, s.height() * 0.3 + 10), QPointF(x + 6, s.height() * 0.45));
  p.drawLine(QPointF(x, s.height() * 0.3 - 6), QPointF(x + s.width() * 0.3, s.height() * 0.3 - 6));
  p.setPen(kAzul);
  p.setFont(Letra(13));
  p.drawText(QPointF(x + 10, s.height() * 0.4), "Distancia alero");
  p.drawText(QPointF(x + 10, s.height() * 0.3 - 12), "Longitud alero");
  p.setFont(Letra(14, true));
  p.drawText(QRectF(0, s.height() - 22, s.width(), 20), Qt::AlignCenter, QString::fromUtf8("Alero, fachada ") + codigo);
}

// Section across a courtyard: the obstacle's height over the lowest window and its distance.
void Patio(QPainter& p, const QSize& s, const QString& codigo) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  const double suelo = s.height() - 30;
  p.setPen(Qt::NoPen);
  p.setBrush(kMuro);
  p.drawRect(QRectF(10, 20, 50, suelo - 20));
  p.setBrush(kVidrio);
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(50, suelo - 40 - i * 45, 10, 25));
  p.setBrush(kObstaculo);
  p.drawRect(QRectF(s.width() - 70, 40, 55, suelo - 40));
  p.setPen(QPen(kAzul, 1, Qt::DashLine));
  const double centro = suelo - 28;
  p.drawLine(QPointF(60, centro), QPointF(s.width() - 70, centro));
  p.drawLine(QPointF(s.width() - 90, centro), QPointF(s.width() - 90, 40));
  p.setPen(kAzul);
  p.setFont(Letra(13));
  p.drawText(QPointF(s.width() * 0.4, centro + 16), "d");
  p.drawText(QPointF(s.width() - 86, (centro + 40) / 2), "h");
  p.drawText(QPointF(70, 34), QString::fromUtf8("separación entre ventanas"));
  p.setFont(Letra(14, true));
  p.drawText(QRectF(0, s.height() - 22, s.width(), 20), Qt::AlignCenter,
             QString::fromUtf8("Obstáculo, fachada ") + codigo);
}

// Section of a skylight in its recess.
void Lucernario(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  const double y = s.height() * 0.45;
  p.setPen(Qt::NoPen);
  p.setBrush(kMuro);
  p.drawRect(QRectF(0, y, s.width() * 0.3, 20));
  p.drawRect(QRectF(s.width() * 0.7, y, s.width() * 0.3, 20));
  p.drawRect(QRectF(s.width() * 0.3, y, 6, 40));
  p.drawRect(QRectF(s.width() * 0.7 - 6, y, 6, 40));
  p.setBrush(kVidrio);
  p.drawRect(QRectF(s.width() * 0.3 + 6, y + 34, s.width() * 0.4 - 12, 6));
  p.setPen(QPen(kSol, 3));
  Flecha(p, QPointF(s.width() * 0.85, 8), QPointF(s.width() * 0.5, y + 30));
  p.setPen(kAzul);
  p.setFont(Letra(12));
  p.drawText(QRectF(0, s.height() - 20, s.width(), 18), Qt::AlignCenter, "Lucernario");
}

Dibujo PlantaDe(const char* codigo, QStringList direcciones) {
  const QString c = QString::fromUtf8(codigo);
  return {std::string("Ventana") + codigo + ".bmp", 640, 300, true,
          [c, direcciones](QPainter& p, const QSize& s) { Planta(p, s, c, direcciones); }};
}

Dibujo VueloDe(const char* codigo) {
  const QString c = QString::fromUtf8(codigo);
  return {std::string("Vuelo") + codigo + "4.bmp", 300, 200, true,
          [c](QPainter& p, const QSize& s) { Vuelo(p, s, c); }};
}

Dibujo PatioDe(const char* codigo) {
  const QString c = QString::fromUtf8(codigo);
  return {std::string("Patio") + codigo + "4.bmp", 300, 200, true,
          [c](QPainter& p, const QSize& s) { Patio(p, s, c); }};
}

}  // namespace

std::vector<Dibujo> DibujosHuecos() {
  std::vector<Dibujo> t{{"Lucernario.bmp", 130, 110, true, Lucernario}};
  t.push_back(PlantaDe("O", {"SO", "O"}));
  t.push_back(PlantaDe("SO", {"S", "SO", "O"}));
  t.push_back(PlantaDe("S", {"SE", "S", "SO"}));
  t.push_back(PlantaDe("SE", {"E", "SE", "S"}));
  t.push_back(PlantaDe("E", {"E", "SE"}));
  for (const char* c : {"O", "SO", "S", "SE", "E"}) {
    t.push_back(VueloDe(c));
    t.push_back(PatioDe(c));
  }
  return t;
}

}  // namespace dibujos
