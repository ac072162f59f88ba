// General pictures: the cover, the start button, the applicability tables
// (drawn from the program's own table, TFunBas::ExigenciaAplicable over the
// types of work of the title page, so they cannot disagree with what the
// program applies), the renovation route and the blank picture.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <iterator>

#include "Dibujos.h"
#include "app/ListasTitulo.h"
#include "funbas/Exigencias.h"

namespace dibujos {
namespace {

// Only the two bands, the gradient and the caption follow the size passed in; the house and the
// scale sit at fixed pixels that suit the 880 x 420 entry of DibujosGenerales. There the house box
// ends at y = 360 and the caption starts at 420 - 55 = 365, so a lower picture would make them
// overlap.
void Caratula(QPainter& p, const QSize& s) {
  QLinearGradient fondo(0, 0, 0, s.height());
  fondo.setColorAt(0, Qt::white);
  fondo.setColorAt(1, kGrisClaro);
  p.fillRect(QRect(QPoint(), s), fondo);
  p.fillRect(QRect(0, 0, s.width(), 70), kAzul);
  p.setPen(Qt::white);
  p.setFont(Letra(44, true));
  p.drawText(QRect(30, 0, s.width() - 60, 70), Qt::AlignLeft | Qt::AlignVCenter, "TALVO");
  p.setFont(Letra(18));
  // Shares the title's rectangle and is told apart only by its right alignment, so a much longer
  // text on either side would run into the other.
  p.drawText(QRect(30, 0, s.width() - 60, 70), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8("versión 5.11"));
  Casa(p, QRectF(50, 110, 300, 250), QColor(250, 245, 230), QColor(190, 70, 50));
  Escala(p, QRectF(420, 105, 420, 245));
  p.setPen(kAzul);
  p.setFont(Letra(20, true));
  p.drawText(QRect(20, s.height() - 55, s.width() - 40, 30), Qt::AlignCenter,
             QString::fromUtf8("Certificación energética y cumplimiento del CTE"));
}

// Positions are fractions of the picture, but the thickness of the arrow is in pixels. At 96 x 96
// the arrow's axis lies at y = 82.56 and its head spans 71.56 to 93.56, which still fits; a much
// smaller picture would cut it off.
void Entrar(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  Casa(p, QRectF(8, 6, s.width() - 16, s.height() * 0.72), QColor(250, 245, 230), QColor(190, 70, 50));
  p.setPen(Qt::NoPen);
  p.setBrush(kLetras[0]);
  const double y = s.height() * 0.86;
  QPolygonF flecha;
  // Seven points going round the arrow from the upper left end of the shaft: 5 px either side of
  // the axis for the shaft, 11 px for the head. drawPolygon closes the outline.
  flecha << QPointF(s.width() * 0.2, y - 5) << QPointF(s.width() * 0.62, y - 5) << QPointF(s.width() * 0.62, y - 11)
         << QPointF(s.width() * 0.82, y) << QPointF(s.width() * 0.62, y + 11) << QPointF(s.width() * 0.62, y + 5)
         << QPointF(s.width() * 0.2, y + 5);
  p.drawPolygon(flecha);
}

// Both pointers are kept without copying the text, so they must outlive the call to Tabla; the
// string literals passed below do.
struct Columna {
  const char* clave;   // requirement key of ExigenciaAplicable
  const char* titulo;  // column caption
};

// A table of the types of work against requirements, each cell the program's
// own answer: a new building first, then every type of work on an existing one.
void Tabla(QPainter& p, const QSize& s, const QString& titulo, const std::vector<Columna>& columnas) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.fillRect(QRect(0, 0, s.width(), 50), kAzul);
  p.setPen(Qt::white);
  p.setFont(Letra(20, true));
  p.drawText(QRect(16, 0, s.width() - 32, 50), Qt::AlignLeft | Qt::AlignVCenter, titulo);
  const int filaAlto = 34, x0 = 16, primera = 380, y0 = 66;
  // The columns share what is left after the first column and the margins, so the list must not be
  // empty, or this divides by zero. With 860 px and four columns: (860 - 16 - 380 - 16) / 4 = 112
  // px each.
  const int ancho = (s.width() - x0 - primera - 16) / static_cast<int>(columnas.size());
  p.setFont(Letra(15, true));
  p.setPen(kAzul);
  p.drawText(QRect(x0, y0, primera, filaAlto), Qt::AlignLeft | Qt::AlignVCenter, "Tipo de obra");
  for (std::size_t c = 0; c < columnas.size(); ++c)
    p.drawText(QRect(x0 + primera + static_cast<int>(c) * ancho, y0, ancho, filaAlto), Qt::AlignCenter,
               QString::fromUtf8(columnas[c].titulo));
  struct Fila {
    QString texto;
    ModoTrabajo modo;
    std::string tipo;
  };
  // The new building goes in by hand with an empty type, because the list of types of work
  // describes only existing buildings here.
  std::vector<Fila> filas{{QString::fromUtf8("Edificio nuevo"), ModoTrabajo::Nuevo, ""}};
  for (const TipoObra& t : kTiposObra)
    filas.push_back({QString::fromUtf8("Existente: ") + QString::fromUtf8(t.guardado.data(), t.guardado.size()),
                     ModoTrabajo::Existente, std::string(t.guardado)});
  int y = y0 + filaAlto;
  // The rows follow kTiposObra while the height is fixed by the caller. At 520 px eleven rows end
  // at 100 + 11 * 34 = 474 and the note below ends at 504; a twelfth row would push the note out
  // of the picture.
  for (std::size_t f = 0; f < filas.size(); ++f, y += filaAlto) {
    if (f % 2 == 0) p.fillRect(QRect(x0, y, s.width() - 2 * x0, filaAlto), kGrisClaro);
    p.setPen(Qt::black);
    p.setFont(Letra(14));
    p.drawText(QRect(x0 + 6, y, primera - 6, filaAlto), Qt::AlignLeft | Qt::AlignVCenter, filas[f].texto);
    for (std::size_t c = 0; c < columnas.size(); ++c) {
      // Only the exact text "SI" counts as applicable; any other answer is painted as NO.
      const bool si = TFunBas::ExigenciaAplicable(columnas[c].clave, filas[f].modo, filas[f].tipo) == "SI";
      // A 56 px badge centred in its column, hence the 28. With columns of 112 px the first one
      // runs from 396 + 56 - 28 = 424 to 480. Columns narrower than 56 px would make the badges
      // overlap.
      const QRect celda(x0 + primera + static_cast<int>(c) * ancho + ancho / 2 - 28, y + 5, 56, filaAlto - 10);
      p.setPen(Qt::NoPen);
      p.setBrush(si ? kSi : kNo);
      p.drawRoundedRect(celda, 6, 6);
      p.setPen(si ? Qt::white : Qt::black);
      p.setFont(Letra(14, true));
      p.drawText(celda, Qt::AlignCenter, si ? "SI" : "NO");
    }
  }
  // After the loop y is already the bottom of the last row, so the note follows the table whatever
  // its length.
  p.setPen(Qt::darkGray);
  p.setFont(Letra(13));
  p.drawText(QRect(x0, y + 6, s.width() - 2 * x0, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("SI: la exigencia se comprueba;  NO: no es de aplicación a ese tipo de obra."));
}

// The route to justify the savings of a renovation: the stations from the
// existing building to the comparison page, joined by a dashed path.
void MapaTesoro(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), QColor(250, 246, 232));
  p.fillRect(QRect(0, 0, s.width(), 50), kAzul);
  p.setPen(Qt::white);
  p.setFont(Letra(20, true));
  p.drawText(QRect(16, 0, s.width() - 32, 50), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Justificación de ahorros en rehabilitación"));
  struct Estacion {
    double x, y;  // centre, fractions of the picture
    bool arriba;  // caption above the station, clear of the path below it
    const char* titulo;
    const char* texto;
  };
  // The order of this array is the route itself: the path joins the entries in sequence and the
  // last one gets the X, so a new station must be inserted at its place in the walk.
  const Estacion estaciones[] = {
      {0.14, 0.33, false, "1. Edificio existente",
       "Página Título: «Existente». Definición express o páginas Edificio e Instalaciones"},
      {0.50, 0.27, false, "2. Calcular", "Calificación del edificio existente"},
      {0.84, 0.46, true, "3. Duplicar", "Crear el edificio rehabilitado a partir del existente"},
      {0.62, 0.72, false, "4. Mejoras", "Envolvente, instalaciones y renovables del rehabilitado; calcular de nuevo"},
      {0.20, 0.78, false, "5. Comp.Rehabilitado", "Ahorros de energía primaria y emisiones frente al existente"},
  };
  // The path runs through the centres and is drawn before the stations, whose filled circles then
  // cover its ends and corners.
  QPainterPath camino;
  for (std::size_t i = 0; i < std::size(estaciones); ++i) {
    const QPointF c(estaciones[i].x * s.width(), estaciones[i].y * s.height());
    if (i == 0)
      camino.moveTo(c);
    else
      camino.lineTo(c);
  }
  p.setPen(QPen(QColor(190, 70, 50), 4, Qt::DashLine, Qt::RoundCap));
  // drawPath also fills with the current brush, which would turn the open route into a solid
  // shape.
  p.setBrush(Qt::NoBrush);
  p.drawPath(camino);
  for (std::size_t i = 0; i < std::size(estaciones); ++i) {
    const Estacion& e = estaciones[i];
    const QPointF c(e.x * s.width(), e.y * s.height());
    const bool tesoro = i + 1 == std::size(estaciones);
    p.setPen(QPen(kAzul, 2));
    p.setBrush(tesoro ? kLetras[0] : Qt::white);
    p.drawEllipse(c, 16, 16);
    if (tesoro) {  // the treasure: an X on the last station
      p.setPen(QPen(Qt::white, 4));
      p.drawLine(c + QPointF(-8, -8), c + QPointF(8, 8));
      p.drawLine(c + QPointF(-8, 8), c + QPointF(8, -8));
    }
    // The box is centred on the station, but moved left if needed to end 10 px before the right
    // edge. Nothing limits it on the left, so a centre needs x of at least 115; the first station
    // has 0.14 * 860 = 120.4. The 22 px gap clears the circle of radius 16 on either side.
    const QRectF caja(std::min(c.x() - 115, s.width() - 240.0), e.arriba ? c.y() - 92 : c.y() + 22, 230, 70);
    p.setPen(kAzul);
    p.setFont(Letra(15, true));
    p.drawText(caja, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(e.titulo));
    p.setPen(Qt::black);
    p.setFont(Letra(12));
    p.drawText(caja.adjusted(0, 22, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromUtf8(e.texto));
  }
}

}  // namespace

// Each entry pairs a file name and size with the function that paints it. The tables share Tabla
// through small lambdas that fix its title and columns; the keys there must be ones that
// ExigenciaAplicable knows, while the captions are free text.
std::vector<Dibujo> DibujosGenerales() {
  return {
      {"caratulaglobal.bmp", 880, 420, true, Caratula},
      {"Dibujo.bmp", 96, 96, true, Entrar},
      {"Aplicabilidad.bmp", 860, 520, true,
       [](QPainter& p, const QSize& s) {
         Tabla(p, s, QString::fromUtf8("Aplicabilidad de las exigencias del CTE-HE"),
               {{"HE0", "HE0"}, {"HE1Kq", "HE1 Kq"}, {"HE1Klim", "HE1 Klim"}, {"HE4", "HE4"}});
       }},
      {"AplicacionHE0.bmp", 620, 520, true,
       [](QPainter& p, const QSize& s) {
         Tabla(p, s, QString::fromUtf8("HE0: limitación del consumo energético"), {{"HE0", "HE0"}});
       }},
      {"AplicacionHE1.bmp", 700, 520, true,
       [](QPainter& p, const QSize& s) {
         Tabla(p, s, QString::fromUtf8("HE1: condiciones para el control de la demanda"),
               {{"HE1Kq", "Kq"}, {"HE1Klim", "Klim"}});
       }},
      {"AplicacionHE4.bmp", 620, 520, true,
       [](QPainter& p, const QSize& s) {
         Tabla(p, s, QString::fromUtf8("HE4: contribución renovable para ACS"), {{"HE4", "HE4"}});
       }},
      {"MapaTesoro.bmp", 860, 520, true, MapaTesoro},
      {"blancolimpio.bmp", 320, 240, false,
       [](QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::white); }},
  };
}

}  // namespace dibujos
