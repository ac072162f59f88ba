// Pictures of the curves window and the ventilation group: the schemes of the
// tertiary air paths (outdoor air taken at each terminal unit, brought by a
// primary air handling unit to the terminal units or into the rooms on its
// own, or by a rooftop unit), each without recovery, with a heat recovery, and
// with a recovery that has a by-pass.
#include <QPolygonF>
#include <cmath>

#include "Dibujos.h"

namespace dibujos {
namespace {

// Builds a list of pictures whose painting is deferred: each entry pairs a file name and a size
// with a callback that runs one shared routine for a given air path and recovery. That routine
// paints in layers, first the building and its two terminal units, then the air unit, the recovery
// and the supply ducts, so later strokes lie over earlier ones. Positions are fixed pixels chosen
// for a 400 by 240 canvas. The small drawing helpers change the painter's pen, brush or font and
// do not restore them, so the caller sets its pen again before drawing its own lines.
enum class Camino { UnidadesTerminales, UTAaTerminales, UTAIndependiente, Rooftop };
// ConBypass includes all that Con draws: the exchanger appears for anything but Sin, and the
// by-pass is added on top.
enum class Recuperacion { Sin, Con, ConBypass };

// Used for the treated supply air as well as the outdoor intake; only the extract air has a colour
// of its own.
const QColor kExterior(40, 140, 220);
const QColor kExtraccion(200, 90, 40);
const QColor kUnidad(225, 232, 240);

// The head is a triangle with its tip at b, 9 pixels long and 10 wide, built from the unit vector
// u and its normal n. From (120,178) to (205,178), u is (1,0) and the back corners fall at
// (196,183) and (196,173). A full arrow leaves the painter with no pen, so a line drawn next needs
// setPen first.
void Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c) {
  p.setPen(QPen(c, 3));
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  // Avoids dividing by a zero length; a stroke under one pixel gets no head and leaves the
  // coloured pen set.
  if (l < 1) return;
  const QPointF u = d / l, n(-u.y(), u.x());
  QPolygonF punta;
  punta << b << b - u * 9 + n * 5 << b - u * 9 - n * 5;
  p.setBrush(c);
  p.setPen(Qt::NoPen);
  p.drawPolygon(punta);
  p.setBrush(Qt::NoBrush);
}

void Caja(QPainter& p, const QRectF& r, const QString& texto) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(kUnidad);
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
  p.setFont(Letra(8, true));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, texto);
}

// A plate heat exchanger: a square with its diagonals.
void Recuperador(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  p.setBrush(Qt::NoBrush);
}

// The size s only sets the background and the width of the title; a larger canvas would not scale
// the scheme.
void Esquema(QPainter& p, const QSize& s, Camino camino, Recuperacion rec) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  // The building: two rooms, each with its terminal unit.
  const QRectF edificio(190, 50, 190, 170);
  p.setPen(QPen(Qt::darkGray, 3));
  p.drawRect(edificio);
  p.drawLine(QPointF(edificio.center().x(), edificio.top()), QPointF(edificio.center().x(), edificio.bottom()));
  p.setFont(Letra(8));
  p.setPen(Qt::darkGray);
  p.drawText(QRectF(edificio.left(), edificio.bottom() + 2, edificio.width(), 16), Qt::AlignCenter, "Edificio");
  const QRectF ut1(205, 160, 60, 36), ut2(300, 160, 60, 36);
  Caja(p, ut1, "UT");
  Caja(p, ut2, "UT");
  p.setFont(Letra(9, true));
  p.setPen(Qt::black);
  // The independent unit is the fallback here and in the supply branch below, so a new Camino
  // value would silently take its title and ducts.
  p.drawText(QRect(8, 6, s.width() - 16, 22), Qt::AlignLeft | Qt::AlignVCenter,
             camino == Camino::UnidadesTerminales ? QString::fromUtf8("Toma de aire en cada unidad terminal")
             : camino == Camino::Rooftop          ? QString::fromUtf8("Equipo de cubierta (rooftop)")
             : camino == Camino::UTAaTerminales   ? QString::fromUtf8("UTA primaria a unidades terminales")
                                                  : QString::fromUtf8("UTA primaria, ventilación independiente"));
  // This path has no central unit, so it returns early and rec has no effect on it.
  if (camino == Camino::UnidadesTerminales) {
    Flecha(p, QPointF(120, 178), QPointF(ut1.left(), 178), kExterior);
    p.setPen(QPen(kExterior, 3));
    p.drawLine(QPointF(150, 178), QPointF(150, 140));
    // Runs at y 140, 20 pixels above the units, so the branch to the second one clears the first.
    p.drawLine(QPointF(150, 140), QPointF(ut2.center().x(), 140));
    Flecha(p, QPointF(ut2.center().x(), 140), QPointF(ut2.center().x(), ut2.top()), kExterior);
    p.setFont(Letra(8));
    p.setPen(kExterior);
    p.drawText(QRectF(10, 160, 110, 36), Qt::AlignCenter | Qt::TextWordWrap, "Aire exterior");
    return;
  }
  // The unit that treats the outdoor air: beside the building, or on its roof.
  const bool cubierta = camino == Camino::Rooftop;
  const QRectF uta = cubierta ? QRectF(235, 26, 100, 22) : QRectF(40, 60, 110, 70);
  Caja(p, uta, cubierta ? "Rooftop" : "UTA");
  if (!cubierta) {
    Flecha(p, QPointF(4, 80), QPointF(uta.left(), 80), kExterior);
    p.setFont(Letra(8));
    p.setPen(kExterior);
    p.drawText(QRectF(2, 46, 60, 30), Qt::AlignLeft | Qt::AlignBottom, "Exterior");
  } else {
    Flecha(p, QPointF(190, 37), QPointF(uta.left(), 37), kExterior);
  }
  if (rec != Recuperacion::Sin) {
    const QRectF hx = cubierta ? QRectF(uta.right() + 6, 26, 22, 22) : QRectF(uta.left() + 38, uta.top() + 6, 34, 34);
    Recuperador(p, hx);
    if (!cubierta) Flecha(p, QPointF(uta.left() + 20, uta.bottom()), QPointF(uta.left() + 20, 160), kExtraccion);
    p.setFont(Letra(7));
    p.setPen(kExtraccion);
    if (!cubierta) p.drawText(QRectF(uta.left() - 30, 160, 100, 30), Qt::AlignCenter, QString::fromUtf8("Extracción"));
    if (rec == Recuperacion::ConBypass) {
      QPen pen(Qt::black, 1.5, Qt::DashLine);
      p.setPen(pen);
      // Only the top edge of this enlarged rectangle is drawn. With the exchanger at (78,66) and
      // 34 wide, the dashes run from x 72 to 118 at y 61.
      const QRectF b = hx.adjusted(-6, -5, 6, 5);
      p.drawLine(b.topLeft(), b.topRight());
      p.setFont(Letra(7));
      p.drawText(QRectF(b.left() - 10, b.top() - 13, b.width() + 20, 12), Qt::AlignCenter, "by-pass");
    }
  }
  // Supply of the treated air.
  const QPointF salida = cubierta ? QPointF(uta.center().x(), uta.bottom()) : QPointF(uta.right(), 100);
  p.setPen(QPen(kExterior, 3));
  if (camino == Camino::UTAaTerminales || cubierta) {
    const double y = cubierta ? 70 : 100;
    if (!cubierta)
      p.drawLine(salida, QPointF(ut1.center().x(), y));
    else
      p.drawLine(salida, QPointF(salida.x(), y));
    // The header goes before the two arrows because the first arrow clears the pen.
    p.drawLine(QPointF(ut1.center().x(), y), QPointF(ut2.center().x(), y));
    Flecha(p, QPointF(ut1.center().x(), y), QPointF(ut1.center().x(), ut1.top()), kExterior);
    Flecha(p, QPointF(ut2.center().x(), y), QPointF(ut2.center().x(), ut2.top()), kExterior);
  } else {
    // Into each room through its own grille, apart from the terminal units.
    p.drawLine(salida, QPointF(330, 100));
    // 235 and 330 repeat the centres of ut1 and ut2, one in each room, so they must move with
    // them. The arrows stop at 125, short of the units at 160.
    for (double x : {235.0, 330.0}) Flecha(p, QPointF(x, 100), QPointF(x, 125), kExterior);
    p.setPen(QPen(Qt::black, 2));
    for (double x : {235.0, 330.0}) p.drawLine(QPointF(x - 12, 128), QPointF(x + 12, 128));
  }
}

// The callback captures both values by copy, so it stays valid after this function returns.
Dibujo Plano(const char* fichero, Camino c, Recuperacion r) {
  return {fichero, 400, 240, true, [c, r](QPainter& p, const QSize& s) { Esquema(p, s, c, r); }};
}

}  // namespace

std::vector<Dibujo> DibujosCurvas() {
  using C = Camino;
  using R = Recuperacion;
  return {
      Plano("Equipos/UTAP_A_unidades_terminalesSRec.bmp", C::UTAaTerminales, R::Sin),
      Plano("Equipos/UTAP_A_unidades_terminales.bmp", C::UTAaTerminales, R::Con),
      Plano("Equipos/UTAP_A_unidades_terminalesbypass.bmp", C::UTAaTerminales, R::ConBypass),
      Plano("Equipos/UTAP_IndependienteSRec.bmp", C::UTAIndependiente, R::Sin),
      Plano("Equipos/UTAP_Independiente.bmp", C::UTAIndependiente, R::Con),
      Plano("Equipos/UTAP_Independientebypass.bmp", C::UTAIndependiente, R::ConBypass),
      Plano("Equipos/Rooftop.bmp", C::Rooftop, R::Sin),
      Plano("Equipos/Ventilacion_en_unidades_terminales.bmp", C::UnidadesTerminales, R::Sin),
  };
}

}  // namespace dibujos
