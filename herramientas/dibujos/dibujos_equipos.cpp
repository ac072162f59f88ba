// Pictures of the systems window: the help pictures of its help panel.
#include <QPolygonF>
#include <cmath>

#include "Dibujos.h"

namespace dibujos {

namespace {

// Canvas shared by the pictures of this list. The drawing functions place boxes and arrows at
// fixed pixel positions for 900 x 560, so a change here moves nothing and would crop the drawing
// or leave an empty margin.
constexpr int kAncho = 900;
constexpr int kAlto = 560;

// Red and blue mark the warmer and the colder side of a circuit, on arrows, box borders and table
// text alike.
const QColor kCaliente(214, 69, 65);
const QColor kFrio(52, 120, 200);
const QColor kCaja(246, 248, 250);

// The captions hold accents, º and ×, so this source must stay saved as UTF-8 for them to decode
// properly.
QString U(const char* t) { return QString::fromUtf8(t); }

// Has to be the first call of a picture, because the fill wipes the whole canvas.
void Fondo(QPainter& p, const QSize& s, const char* titulo) {
  p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
  Titulo(p, s, U(titulo));
}

// A labelled box; the caption centred, several lines allowed.
void Caja(QPainter& p, const QRectF& r, const QString& texto, const QColor& borde = kAzul) {
  p.setPen(QPen(borde, 2));
  p.setBrush(kCaja);
  p.drawRoundedRect(r, 6, 6);
  p.setPen(Qt::black);
  p.setFont(Letra(15));
  // The inset keeps the caption off the border. Line breaks come both from \n in the text and from
  // wrapping at the box width.
  p.drawText(r.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

// Draws the shaft from a to b and then a filled head with its tip at b, so the order of the points
// sets the direction shown. Callers stop b about 5 px short of a box to keep the tip visible.
void Flecha(QPainter& p, QPointF a, QPointF b, const QColor& color) {
  p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
  const double l = 14;
  QPolygonF punta;
  // The two back corners lie 14 px from the tip, turned 0.4 rad to either side of the shaft. For
  // an arrow going right to (605, 195) the angle is 0 and they fall near (592.1, 200.5) and
  // (592.1, 189.5).
  punta << b << QPointF(b.x() - l * std::cos(ang - 0.4), b.y() - l * std::sin(ang - 0.4))
        << QPointF(b.x() - l * std::cos(ang + 0.4), b.y() - l * std::sin(ang + 0.4));
  // Without this the 4 px shaft pen would also outline the head and make it larger and blunter.
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(punta);
}

void Texto(QPainter& p, const QRectF& r, const QString& t, int puntos = 15, bool negrita = false) {
  p.setPen(Qt::black);
  p.setFont(Letra(puntos, negrita));
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
}

// Rating conditions of air-to-air units (standard conditions of EN 14511-2).
void Eurovent(QPainter& p, const QSize& s) {
  Fondo(p, s, "Condiciones Eurovent de los equipos aire-aire");
  const QRectF fila1(40, 90, 820, 190);
  const QRectF fila2(40, 310, 820, 190);
  // Frames only, with no fill. The boxes and arrows of both operating modes are placed on top with
  // their own coordinates, so moving a row means moving its contents too.
  for (const QRectF& f : {fila1, fila2}) {
    p.setPen(QPen(kAzul, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
  }
  Texto(p, fila1.adjusted(12, 8, 0, 0), U("Refrigeración"), 18, true);
  Caja(p, QRectF(70, 140, 220, 110), U("Exterior\n35 ºC seca"), kCaliente);
  Caja(p, QRectF(610, 140, 220, 110), U("Interior\n27 ºC seca / 19 ºC húmeda"), kFrio);
  Caja(p, QRectF(340, 150, 220, 90), U("Equipo"));
  // Cooling: the unit sends cold to the indoor box on the right and rejects heat to the outdoor
  // box on the left, so both arrows leave the unit.
  Flecha(p, {560, 195}, {605, 195}, kFrio);
  Flecha(p, {340, 195}, {295, 195}, kCaliente);
  Texto(p, fila2.adjusted(12, 8, 0, 0), U("Calefacción (bomba de calor)"), 18, true);
  Caja(p, QRectF(70, 360, 220, 110), U("Exterior\n7 ºC seca / 6 ºC húmeda"), kFrio);
  Caja(p, QRectF(610, 360, 220, 110), U("Interior\n20 ºC seca"), kCaliente);
  Caja(p, QRectF(340, 370, 220, 90), U("Equipo"));
  // Heating: heat is taken from outside and delivered inside, so both arrows point right and the
  // first one ends at the unit.
  Flecha(p, {295, 415}, {340, 415}, kFrio);
  Flecha(p, {560, 415}, {605, 415}, kCaliente);
  Texto(p, QRectF(40, 512, 820, 40),
        U("Se introducen la potencia y el consumo nominales del equipo en estas condiciones, tal como los da el "
          "fabricante."),
        14);
}

// Every rating condition (EN 14511-2) in one table, for the panels of heat pumps and cooling units.
void TablaEurovent(QPainter& p, const QSize& s) {
  Fondo(p, s, "Condiciones nominales de ensayo (Eurovent)");
  // Row 0 is the header and column 0 holds the row captions; the styling below relies on both
  // positions.
  const char* filas[][3] = {{"Equipo", "Refrigeración", "Calefacción"},
                            {"Aire-aire: exterior", "35 ºC seca", "7 ºC seca / 6 ºC húmeda"},
                            {"Aire-aire: interior", "27 ºC seca / 19 ºC húmeda", "20 ºC seca"},
                            {"Aire-agua: exterior", "35 ºC seca", "7 ºC seca / 6 ºC húmeda"},
                            {"Aire-agua: agua", "entrada 12 ºC / salida 7 ºC", "entrada 40 ºC / salida 45 ºC"}};
  // Four edges for three columns: column c runs from x[c] to x[c + 1], so column 1 spans 300 to
  // 580. A further column needs a further edge.
  const double x[] = {40, 300, 580, 860};
  // The row count is written out and must follow the table above. Five rows of 70 px from y = 100
  // end at 450, just above the note at 470.
  for (int f = 0; f < 5; ++f) {
    const double y = 100 + f * 70;
    for (int c = 0; c < 3; ++c) {
      const QRectF r(x[c], y, x[c + 1] - x[c], 70);
      p.setPen(QPen(kAzul, 1));
      p.setBrush(f == 0 ? kGrisClaro : QColor(Qt::white));
      p.drawRect(r);
      // Below the header the cooling column is blue and the heating column red; the header and the
      // captions stay black.
      p.setPen(c == 1 && f > 0 ? kFrio : c == 2 && f > 0 ? kCaliente : QColor(Qt::black));
      p.setFont(Letra(16, f == 0 || c == 0));
      p.drawText(r.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, U(filas[f][c]));
    }
  }
  Texto(p, QRectF(40, 470, 820, 60),
        U("Las potencias y consumos nominales que se introducen son los del fabricante en estas condiciones."), 15);
}

void Calderas(QPainter& p, const QSize& s) {
  Fondo(p, s, "Potencia y rendimiento de calderas");
  Caja(p, QRectF(80, 160, 240, 220), U("Caldera\n\npotencia útil\nrendimiento a plena carga"));
  Caja(p, QRectF(580, 160, 240, 220), U("Emisores"));
  // Supply leaves the boiler on the upper line and the return comes back on the lower one. The 70
  // ºC mean in the text is (80 + 60) / 2, so the three temperatures must change together.
  Flecha(p, {320, 210}, {575, 210}, kCaliente);
  Flecha(p, {575, 330}, {325, 330}, kFrio);
  Texto(p, QRectF(370, 170, 200, 30), U("impulsión 80 ºC"), 16, true);
  Texto(p, QRectF(370, 290, 200, 30), U("retorno 60 ºC"), 16, true);
  Texto(p, QRectF(80, 420, 760, 100),
        U("La potencia útil es la que la caldera entrega al agua produciéndola a 80 ºC con retorno a 60 ºC "
          "(temperatura media 70 ºC). El rendimiento es el de plena carga en esas condiciones; el programa lo "
          "corrige con la carga parcial y las temperaturas de trabajo."),
        15);
}

void Factores(QPainter& p, const QSize& s) {
  Fondo(p, s, "Factores de paso");
  Caja(p, QRectF(60, 180, 220, 120), U("Energía final\n(por vector energético)"));
  Caja(p, QRectF(620, 110, 220, 110), U("Energía primaria\nno renovable y total"));
  Caja(p, QRectF(620, 270, 220, 110), U("Emisiones de CO2"));
  // Both arrows start on the right edge of the final-energy box (x = 280) and end at mid-height of
  // their targets: 110 + 110 / 2 = 165 here and 270 + 110 / 2 = 325 for the emissions.
  Flecha(p, {280, 220}, {615, 165}, kAzul);
  Flecha(p, {280, 260}, {615, 325}, kAzul);
  Texto(p, QRectF(300, 140, 300, 30), U("× factor de paso"), 16, true);
  Texto(p, QRectF(60, 420, 780, 100),
        U("El consumo de energía final de cada vector (electricidad, gas natural, gasóleo, biomasa...) se "
          "convierte en energía primaria y emisiones con los factores de paso oficiales del documento reconocido, "
          "distintos en la península y en los territorios extrapeninsulares."),
        15);
}

void ESolar(QPainter& p, const QSize& s) {
  Fondo(p, s, "Energía solar térmica");
  QPolygonF captador;
  captador << QPointF(70, 300) << QPointF(250, 140) << QPointF(330, 140) << QPointF(150, 300);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(QColor(40, 70, 120));
  // Drawn before the arrows because the hot one starts at (290, 160), inside the collector, and
  // would otherwise be partly covered.
  p.drawPolygon(captador);
  Texto(p, QRectF(60, 320, 220, 30), U("Captadores"), 16, true);
  Caja(p, QRectF(380, 200, 150, 120), U("Intercambiador"));
  Caja(p, QRectF(620, 150, 200, 240), U("Depósito\nsolar"));
  // Two closed loops meet at the exchanger: this arrow and the next form the collector side, the
  // following two the tank side. Tap water then leaves through the top of the tank and mains water
  // enters from below.
  Flecha(p, {290, 160}, {380, 230}, kCaliente);
  Flecha(p, {380, 290}, {200, 290}, kFrio);
  Flecha(p, {530, 230}, {615, 230}, kCaliente);
  Flecha(p, {615, 330}, {535, 330}, kFrio);
  Flecha(p, {720, 150}, {720, 100}, kCaliente);
  Texto(p, QRectF(735, 95, 150, 30), U("consumo"), 15);
  Flecha(p, {720, 445}, {720, 395}, kFrio);
  Texto(p, QRectF(735, 430, 150, 30), U("agua de red"), 15);
  Texto(p, QRectF(60, 470, 780, 70),
        U("El circuito primario lleva el calor de los captadores al depósito a través del intercambiador; el "
          "apoyo del generador completa la temperatura de consumo."),
        15);
}

// Two opposite air streams cross the box: supply on the upper line from left to right, extract on
// the lower one from right to left. With the printed formula, Te = 0, Ti = 20 and Ti' = 15 give
// (15 - 0) / (20 - 0) = 0.75.
void Recuperador(QPainter& p, const QSize& s) {
  Fondo(p, s, "Recuperador de calor");
  Caja(p, QRectF(330, 150, 240, 240), U("Recuperador"));
  Flecha(p, {60, 200}, {325, 200}, kFrio);
  Texto(p, QRectF(60, 165, 250, 30), U("aire exterior  Te"), 15, true);
  Flecha(p, {575, 200}, {840, 200}, kCaliente);
  Texto(p, QRectF(600, 165, 250, 30), U("impulsión  Ti'"), 15, true);
  Flecha(p, {840, 340}, {575, 340}, kCaliente);
  Texto(p, QRectF(600, 350, 250, 30), U("extracción  Ti"), 15, true);
  Flecha(p, {325, 340}, {60, 340}, kFrio);
  Texto(p, QRectF(60, 350, 250, 30), U("expulsión"), 15, true);
  Texto(p, QRectF(60, 430, 780, 100),
        U("Eficiencia del recuperador = (Ti' - Te) / (Ti - Te): la fracción de la diferencia de temperaturas "
          "entre el aire extraído y el exterior que recupera el aire impulsado."),
        15);
}

void Fotovoltaica(QPainter& p, const QSize& s) {
  Fondo(p, s, "Energía solar fotovoltaica");
  QPolygonF panel;
  panel << QPointF(60, 300) << QPointF(220, 150) << QPointF(320, 150) << QPointF(160, 300);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(QColor(30, 50, 110));
  p.drawPolygon(panel);
  Texto(p, QRectF(60, 320, 240, 30), U("Módulos"), 16, true);
  Caja(p, QRectF(380, 190, 160, 100), U("Inversor"));
  Caja(p, QRectF(640, 130, 200, 100), U("Consumo del\nedificio"));
  Caja(p, QRectF(640, 270, 200, 100), U("Red"));
  Flecha(p, {280, 200}, {375, 230}, kAzul);
  // The inverter output splits in two, to the building and to the grid, each arrow ending at
  // mid-height of its box.
  Flecha(p, {540, 220}, {635, 180}, kCaliente);
  Flecha(p, {540, 260}, {635, 320}, kCaliente);
  Texto(p, QRectF(60, 430, 780, 100),
        U("La electricidad producida se consume en el edificio; lo que no se consume en cada hora se vierte a la "
          "red. Las pérdidas por temperatura de célula, cableado e inversor reducen la producción."),
        15);
}

// Takes a plain function pointer, so a lambda passed here can't capture anything.
Dibujo Ayuda(const char* fichero, void (*dibuja)(QPainter&, const QSize&)) {
  return {fichero, kAncho, kAlto, true, dibuja};
}

}  // namespace

// The file name is the only link between a picture and its drawing function.
std::vector<Dibujo> DibujosEquipos() {
  return {Ayuda("Factores.bmp", Factores),
          Ayuda("Eurovent.bmp", [](QPainter& p, const QSize& s) { Eurovent(p, s); }),
          Ayuda("Eurovent1.bmp", TablaEurovent),
          Ayuda("Calderas.bmp", Calderas),
          Ayuda("ESolar.bmp", ESolar),
          Ayuda("Recuperador.bmp", Recuperador),
          Ayuda("Fotovoltaica.bmp", Fotovoltaica)};
}

}  // namespace dibujos
