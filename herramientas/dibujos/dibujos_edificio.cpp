// Pictures of the building window frame and general pages: the window with its
// overhang, the U-value help (surface resistances from the program's own
// coefficients, so the help cannot disagree with the calculation), the
// orientation plan of the surroundings page and its elevation sketch.
#include <QPolygonF>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "Dibujos.h"
#include "app/AyudasVentana.h"

namespace dibujos {
namespace {

const QColor kMuro(222, 205, 180);
const QColor kVidrio(170, 210, 240);
const QColor kObstaculo(120, 120, 130);

void Cota(QPainter& p, QPointF a, QPointF b, const QString& texto) {
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  if (l <= 0) return;
  const QPointF u = d / l, n(-u.y(), u.x());
  for (auto [punta, s] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
    QPolygonF f;
    f << punta << punta + s * 7 * u + 3 * n << punta + s * 7 * u - 3 * n;
    p.setBrush(Qt::black);
    p.drawPolygon(f);
  }
  p.setFont(Letra(12, true));
  const QPointF c = (a + b) / 2 + 12 * n;
  p.drawText(QRectF(c.x() - 30, c.y() - 9, 60, 18), Qt::AlignCenter, texto);
}

// A window in a wall with an overhang above it, in section.
void Ventana(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(40, 20, 24, s.height() - 30));  // wall
  p.setBrush(kVidrio);
  p.drawRect(QRectF(44, 60, 16, 60));  // window
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(64, 44, 90, 8));  // overhang
  Cota(p, QPointF(64, 36), QPointF(154, 36), "L");
  Cota(p, QPointF(164, 52), QPointF(164, 60), "");
  p.setFont(Letra(12, true));
  p.drawText(QRectF(168, 46, 20, 18), Qt::AlignCenter, "D");
  Cota(p, QPointF(80, 60), QPointF(80, 120), "H");
  p.setFont(Letra(11));
  p.drawText(QRectF(0, s.height() - 18, s.width(), 16), Qt::AlignCenter, QString::fromUtf8("Ventana con voladizo"));
}

// How U follows from the layers: a wall section, the formula and the surface
// resistances of each kind of element.
void AyudaU(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  Titulo(p, s, QString::fromUtf8("Cálculo de la transmitancia térmica U"));
  const QColor capas[] = {QColor(200, 120, 90), QColor(250, 230, 120), QColor(200, 120, 90), QColor(235, 235, 235)};
  const double anchos[] = {60, 50, 40, 14};
  double x = 70;
  p.setPen(QPen(kAzul, 1));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(capas[i]);
    p.drawRect(QRectF(x, 90, anchos[i], 300));
    x += anchos[i];
  }
  p.setFont(Letra(14, true));
  p.setPen(Qt::black);
  p.drawText(QRectF(10, 220, 55, 30), Qt::AlignCenter, "Ext.");
  p.drawText(QRectF(x + 5, 220, 60, 30), Qt::AlignCenter, "Int.");
  p.drawText(QRectF(40, 400, 260, 30), Qt::AlignCenter, "Rse   e1/λ1   e2/λ2   e3/λ3   Rsi");

  p.setFont(Letra(22, true));
  p.setPen(kAzul);
  p.drawText(QRectF(360, 90, 600, 40), Qt::AlignLeft, QString::fromUtf8("U = 1 / (Rsi + Σ ei/λi + Rse)   [W/m²K]"));
  p.setFont(Letra(15));
  p.setPen(Qt::black);
  p.drawText(QRectF(360, 140, 600, 60), Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8("ei: espesor de cada capa (m); λi: conductividad (W/mK). Las cámaras de aire y "
                               "los materiales sin inercia cuentan con su resistencia térmica R (m²K/W)."));
  struct Fila {
    const char* texto;
    const char* grupo;
  };
  const Fila filas[] = {
      {"Muro en contacto con el aire exterior", "Muros_exterior-interior"},
      {"Muro entre espacios", "Muros_interior-interior"},
      {"Muro en contacto con el terreno", "Muros_terreno-interior"},
      {"Cubierta (flujo ascendente)", "Forjados_exterior-interior"},
      {"Forjado entre espacios", "Forjados_interior-interior"},
      {"Suelo sobre el aire exterior", "Forjados_interior-exterior"},
  };
  double y = 230;
  p.setFont(Letra(15, true));
  p.drawText(QRectF(360, y, 380, 26), Qt::AlignLeft, "Elemento");
  p.drawText(QRectF(750, y, 100, 26), Qt::AlignLeft, "Rse");
  p.drawText(QRectF(850, y, 100, 26), Qt::AlignLeft, "Rsi");
  p.setFont(Letra(15));
  for (const Fila& f : filas) {
    y += 34;
    p.setPen(QPen(kGrisClaro, 1));
    p.drawLine(QPointF(360, y - 4), QPointF(950, y - 4));
    p.setPen(Qt::black);
    p.drawText(QRectF(360, y, 380, 26), Qt::AlignLeft, QString::fromUtf8(f.texto));
    float he = CoeficienteSuperficial(f.grupo, "he"), hi = CoeficienteSuperficial(f.grupo, "hi");
    // The first face of a floor over the outside air is its upper, interior one.
    if (std::string_view(f.grupo) == "Forjados_interior-exterior") std::swap(he, hi);
    const auto r = [](float h) { return h > 1000 ? QString("0") : QString::number(1.0 / h, 'f', 2).replace('.', ','); };
    p.drawText(QRectF(750, y, 100, 26), Qt::AlignLeft, r(he));
    p.drawText(QRectF(850, y, 100, 26), Qt::AlignLeft, r(hi));
  }
  p.setFont(Letra(13));
  p.drawText(QRectF(360, y + 40, 600, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8("Resistencias superficiales en m²K/W. La cara en contacto con el terreno no añade "
                               "resistencia."));
}

// Plan of the building with the sectors of the orientations and an obstacle,
// with its H and D, in each of the five orientations the page asks for.
void Orientaciones(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), QColor(60, 64, 72));
  const QPointF c(s.width() / 2.0, s.height() * 0.36);
  const double radio = s.height() * 0.62;
  p.setPen(QPen(QColor(150, 155, 165), 1, Qt::DashLine));
  const char* nombres[] = {"S", "SO", "O", "NO", "N", "NE", "E", "SE"};
  p.setFont(Letra(13, true));
  for (int i = 0; i < 8; ++i) {
    // Azimuth from south, positive toward west; the plan has north up.
    const double a = (i * 45.0 + 22.5) * std::numbers::pi / 180.0;
    p.drawLine(c, c + QPointF(radio * std::sin(a), radio * std::cos(a)));
  }
  p.setPen(Qt::white);
  for (int i = 0; i < 8; ++i) {
    const double a = i * 45.0 * std::numbers::pi / 180.0;
    const QPointF t = c + QPointF(-0.85 * radio * std::sin(a) * 0.55, 0.85 * radio * std::cos(a) * 0.55);
    p.drawText(QRectF(t.x() - 16, t.y() - 9, 32, 18), Qt::AlignCenter, nombres[i]);
  }
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(c.x() - 28, c.y() - 20, 56, 40));
  p.setBrush(kObstaculo.lighter(140));
  // O, SO, S, SE, E
  for (int i : {2, 1, 0, 7, 6}) {
    const double a = i * 45.0 * std::numbers::pi / 180.0;
    const QPointF o = c + QPointF(-0.40 * radio * std::sin(a) * 1.6, 0.40 * radio * std::cos(a) * 1.3);
    p.drawRect(QRectF(o.x() - 14, o.y() - 6, 28, 12));
  }
}

// Elevation: the building between two obstacles, with what H and D measure.
void Direcciones(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  // Room under the ground line for the distance and its letter below it.
  const double suelo = s.height() - 40;
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(0, suelo), QPointF(s.width(), suelo));
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(s.width() / 2.0 - 30, suelo - 60, 60, 60));
  p.setBrush(kObstaculo);
  p.drawRect(QRectF(16, suelo - 90, 36, 90));
  p.drawRect(QRectF(s.width() - 52, suelo - 70, 36, 70));
  Cota(p, QPointF(60, suelo), QPointF(60, suelo - 90), "H");
  Cota(p, QPointF(52, suelo + 12), QPointF(s.width() / 2.0 - 30, suelo + 12), "D");
}

}  // namespace

std::vector<Dibujo> DibujosEdificio() {
  return {
      {"Ventana.bmp", 200, 160, true, Ventana},
      // A palette picture's rows are padded to 4 bytes: a width of a multiple of 4 keeps the file the same each run.
      {"U.bmp", 976, 576, true, AyudaU},
      {"orientación 2 (oscuro).bmp", 360, 300, true, Orientaciones},
      {"direcc.bmp", 300, 150, true, Direcciones},
  };
}

}  // namespace dibujos
