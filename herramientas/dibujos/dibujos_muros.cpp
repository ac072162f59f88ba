// Pictures of the walls page and the construction database: one layer picture
// per material code for walls (Materiales/, drawn side by side, 74 pixels high)
// and for roofs and floors (MaterialesT/, stacked, 200 pixels wide), the ground
// and blank layers, the kinds of wall, and the table of advised U values.
#include <QPainterPath>
#include <array>
#include <string_view>

#include "Dibujos.h"

namespace dibujos {
namespace {

// The program's material codes (funbas/Codigos.cpp), each with the look of its family.
enum class Familia {
  Ladrillo,
  // Together with Otro, one of the two families whose picture depends on the code's own colour;
  // the others look the same for every code.
  Bloque,
  Hormigon,
  Aislante,
  Camara,
  Mortero,
  Madera,
  Metal,
  Lamina,
  Piedra,
  // Serves some material codes and also the two ground pictures that DibujosMuros adds by hand.
  Terreno,
  // For codes without a texture of their own: hatching over the code's colour, so the colour is
  // what distinguishes one from another.
  Otro
};

// The text becomes the file name in Capa and its first two characters give the colour, so it must
// have at least two characters and be valid in a file name.
struct Codigo {
  const char* codigo;
  Familia familia;
};

// clang-format off
constexpr std::array<Codigo, 117> kCodigos{{
    {"AC", Familia::Metal},    {"AE", Familia::Aislante}, {"AF", Familia::Otro},     {"AI", Familia::Aislante},
    {"AL", Familia::Metal},    {"AP", Familia::Aislante}, {"AR", Familia::Mortero},  {"AS", Familia::Lamina},
    {"BA", Familia::Piedra},   {"BC", Familia::Bloque},   {"BE", Familia::Lamina},   {"BH", Familia::Bloque},
    {"BM", Familia::Bloque},   {"BR", Familia::Otro},     {"BT", Familia::Lamina},   {"BU", Familia::Lamina},
    {"BX", Familia::Bloque},   {"CA", Familia::Camara},   {"CC", Familia::Mortero},  {"CD", Familia::Otro},
    {"CS", Familia::Camara},   {"CL", Familia::Camara},   {"CX", Familia::Otro},     {"CG", Familia::Otro},
    {"CM", Familia::Mortero},  {"CN", Familia::Otro},     {"CO", Familia::Otro},     {"CR", Familia::Piedra},
    {"CU", Familia::Otro},     {"CV", Familia::Camara},   {"CZ", Familia::Otro},     {"ED", Familia::Mortero},
    {"EE", Familia::Mortero},  {"EP", Familia::Aislante}, {"ES", Familia::Mortero},  {"EY", Familia::Mortero},
    {"FA", Familia::Otro},     {"FC", Familia::Otro},     {"FD", Familia::Otro},     {"FE", Familia::Otro},
    {"FH", Familia::Hormigon}, {"FM", Familia::Otro},     {"FS", Familia::Otro},     {"GN", Familia::Piedra},
    {"GR", Familia::Piedra},   {"HA", Familia::Hormigon}, {"HL", Familia::Hormigon}, {"HM", Familia::Hormigon},
    {"LA", Familia::Ladrillo}, {"LC", Familia::Ladrillo}, {"LI", Familia::Ladrillo}, {"LH", Familia::Ladrillo},
    {"LM", Familia::Ladrillo}, {"LN", Familia::Ladrillo}, {"LP", Familia::Ladrillo}, {"LS", Familia::Ladrillo},
    {"MB", Familia::Madera},   {"MC", Familia::Mortero},  {"MF", Familia::Madera},   {"MH", Familia::Madera},
    {"MN", Familia::Madera},   {"MO", Familia::Mortero},  {"MP", Familia::Madera},   {"MR", Familia::Piedra},
    {"MS", Familia::Madera},   {"MT", Familia::Metal},    {"MU", Familia::Otro},     {"MV", Familia::Otro},
    {"MW", Familia::Aislante}, {"MY", Familia::Otro},     {"NE", Familia::Otro},     {"NI", Familia::Otro},
    {"PA", Familia::Otro},     {"PB", Familia::Otro},     {"PC", Familia::Otro},     {"PD", Familia::Piedra},
    {"PE", Familia::Aislante}, {"PF", Familia::Aislante}, {"PI", Familia::Piedra},   {"PL", Familia::Mortero},
    {"PM", Familia::Piedra},   {"PN", Familia::Piedra},   {"PP", Familia::Otro},     {"PR", Familia::Piedra},
    {"PS", Familia::Aislante}, {"PT", Familia::Piedra},   {"PU", Familia::Aislante}, {"PV", Familia::Lamina},
    {"PX", Familia::Otro},     {"RA", Familia::Mortero},  {"RC", Familia::Otro},     {"RD", Familia::Otro},
    {"RE", Familia::Mortero},  {"RF", Familia::Otro},     {"RH", Familia::Otro},     {"RM", Familia::Otro},
    {"RP", Familia::Otro},     {"RS", Familia::Otro},     {"RT", Familia::Otro},     {"SC", Familia::Otro},
    {"SF", Familia::Otro},     {"SG", Familia::Otro},     {"SI", Familia::Otro},     {"SL", Familia::Piedra},
    {"SX", Familia::Otro},     {"TC", Familia::Madera},   {"TD", Familia::Madera},   {"TH", Familia::Otro},
    {"TI", Familia::Terreno},  {"TP", Familia::Otro},     {"TV", Familia::Otro},     {"TR", Familia::Terreno},
    {"TT", Familia::Terreno},  {"VI", Familia::Otro},     {"XP", Familia::Aislante}, {"XX", Familia::Otro},
    {"ZI", Familia::Metal},
}};
// clang-format on

// A colour of its own for every code of a family without a look of its own.
QColor ColorDeCodigo(std::string_view c) {
  // The two weights differ so that the order of the letters matters: "AF" gives (65 * 37 + 70 *
  // 101) % 360 = 115, while "FA" gives 155. The casts keep the sum from going negative where char
  // is signed, as the hue must stay within 0 to 359. Saturation and value are fixed, so codes
  // differ in hue alone.
  const int h = (static_cast<unsigned char>(c[0]) * 37 + static_cast<unsigned char>(c[1]) * 101) % 360;
  return QColor::fromHsv(h, 90, 225);
}

// Fills `r` with the texture of a family. `vertical`: a wall layer, whose
// joints run across its height; otherwise a slab layer.
void Textura(QPainter& p, const QRect& r, Familia f, const QColor& propio, bool vertical) {
  // Keeps the thin lines and dots sharp. The setting stays on the painter after the return, so a
  // caller that goes on drawing must turn antialiasing on again, as Lados does.
  p.setRenderHint(QPainter::Antialiasing, false);
  const int w = r.width(), h = r.height();
  switch (f) {
    case Familia::Ladrillo: {
      p.fillRect(r, QColor(196, 96, 64));
      p.setPen(QPen(QColor(235, 225, 210), 1));
      // Distance between joints. A wall layer 74 px high gets seven, at 0, 12 and so on up to 72;
      // a slab layer 200 px wide gets twenty.
      const int paso = vertical ? 12 : 10;
      for (int i = 0; i < (vertical ? h : w); i += paso) {
        if (vertical)
          p.drawLine(0, i, w, i);
        else
          p.drawLine(i, 0, i, h);
      }
      p.setBrush(QColor(150, 70, 45));
      p.setPen(Qt::NoPen);
      // The holes are 4 px long and start 4 px after each joint, so they need the same step as the
      // joints to stay between them. Across the layer they take the middle third.
      for (int i = 4; i < (vertical ? h : w); i += paso)
        p.drawRect(vertical ? QRect(w / 3, i, w / 3, 4) : QRect(i, h / 3, 4, h / 3));
      break;
    }
    case Familia::Bloque:
      p.fillRect(r, propio.darker(115));
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(QColor(245, 245, 245));
      // Cells of 12 px every 18 leave 6 px of block between them. A 74 px wall layer holds four,
      // starting at 3, 21, 39 and 57.
      for (int i = 3; i < (vertical ? h : w); i += 18)
        p.drawRect(vertical ? QRect(w / 4, i, w / 2, 12) : QRect(i, h / 4, 12, h / 2));
      break;
    case Familia::Hormigon:
      p.fillRect(r, QColor(175, 175, 170));
      p.setPen(QPen(QColor(95, 95, 90), 2));
      for (int y = 2; y < h; y += 7)
        for (int x = (y % 14 ? 2 : 5); x < w; x += 7) p.drawPoint(x, y);
      break;
    case Familia::Aislante: {
      p.fillRect(r, QColor(250, 230, 120));
      p.setPen(QPen(QColor(200, 150, 40), 1));
      // A zigzag from face to face, 8 px per stroke: in a wall it goes from (0, 0) to (w, 8), back
      // to (0, 16) and so on. The last stroke may pass the end of the layer, where the edge of the
      // picture cuts it. drawPath fills with the current brush and none is set here, so the
      // painter must arrive without one.
      QPainterPath onda;
      if (vertical) {
        onda.moveTo(0, 0);
        for (int y = 0; y < h; y += 8) onda.lineTo(y % 16 ? 0 : w, y + 8);
      } else {
        onda.moveTo(0, 0);
        for (int x = 0; x < w; x += 8) onda.lineTo(x + 8, x % 16 ? 0 : h);
      }
      p.drawPath(onda);
      break;
    }
    case Familia::Camara:
      p.fillRect(r, QColor(225, 240, 252));
      p.setPen(QPen(QColor(150, 180, 210), 1, Qt::DotLine));
      p.drawLine(vertical ? QLine(w / 2, 0, w / 2, h) : QLine(0, h / 2, w, h / 2));
      break;
    case Familia::Mortero:
      p.fillRect(r, QColor(232, 222, 200));
      p.setPen(QPen(QColor(170, 160, 140), 1));
      for (int y = 1; y < h; y += 4)
        for (int x = (y % 8 ? 1 : 3); x < w; x += 4) p.drawPoint(x, y);
      break;
    case Familia::Madera:
      p.fillRect(r, QColor(190, 140, 85));
      p.setPen(QPen(QColor(140, 95, 50), 1));
      // The grain runs along the layer, unlike the joints of the brick, so the limits are swapped:
      // the loop crosses the width of a wall layer and the height of a slab.
      for (int i = 2; i < (vertical ? w : h); i += 5) {
        if (vertical)
          p.drawLine(i, 0, i, h);
        else
          p.drawLine(0, i, w, i);
      }
      break;
    case Familia::Metal:
      p.fillRect(r, QColor(110, 115, 125));
      p.setPen(QPen(QColor(200, 205, 215), 1));
      p.drawLine(vertical ? QLine(1, 0, 1, h) : QLine(0, 1, w, 1));
      break;
    case Familia::Lamina: p.fillRect(r, QColor(40, 40, 45)); break;
    case Familia::Piedra:
      p.fillRect(r, QColor(205, 195, 180));
      p.setPen(QPen(QColor(120, 110, 100), 1));
      // Starts at -h because each line moves h pixels to the right as it rises; starting at 0
      // would leave the upper left corner bare.
      for (int i = -h; i < w; i += 9) p.drawLine(i, h, i + h, 0);
      break;
    case Familia::Terreno:
      p.fillRect(r, QColor(150, 110, 70));
      p.setPen(QPen(QColor(95, 65, 40), 2));
      for (int y = 3; y < h; y += 9)
        for (int x = (y % 18 ? 3 : 7); x < w; x += 9) p.drawPoint(x, y);
      break;
    case Familia::Otro:
      p.fillRect(r, propio);
      p.setPen(QPen(propio.darker(150), 1));
      // Leans the opposite way to the stone hatching and is closer together, 6 px against 9, so
      // the two families can be told apart.
      for (int i = -h; i < w; i += 6) p.drawLine(i, 0, i + h, h);
      break;
  }
}

// Prepares the picture of one material for one position. The same code is used in both folders, so
// the folder alone separates the wall picture from the slab one. ancho and alto swap roles:
// thickness is the 40 px width in a wall and the 20 px height in a slab.
Dibujo Capa(const char* codigo, Familia f, bool vertical) {
  const std::string carpeta = vertical ? "Materiales/" : "MaterialesT/";
  const int ancho = vertical ? 40 : 200, alto = vertical ? 74 : 20;
  const QColor propio = ColorDeCodigo(codigo);
  // The painter runs after this function has returned, so it captures its values by copy.
  return {carpeta + codigo + ".bmp", ancho, alto, false,
          [f, propio, vertical](QPainter& p, const QSize& s) { Textura(p, QRect(QPoint(), s), f, propio, vertical); }};
}

// A layer drawn without a picture of its own: white with a grey border.
void SinDibujo(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
  // An outline drawn with a 1 px pen covers one pixel more than the rectangle's size; without the
  // -1 the right and bottom borders would fall outside the picture.
  p.drawRect(QRect(0, 0, s.width() - 1, s.height() - 1));
}

void Blanco(QPainter& p, const QSize& s) { p.fillRect(QRect(QPoint(), s), Qt::white); }

// Kinds of wall of the walls page: the wall drawn between its two sides.
void Lados(QPainter& p, const QSize& s, const QString& izquierda, const QColor& fondoIzquierda,
           const QString& derecha) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  // The wall takes 12 px on each side of the middle: in a picture 300 px wide, from 138 to 162.
  // The top 30 px are kept for the captions, and the right side stays white.
  const int mitad = s.width() / 2;
  p.fillRect(QRect(0, 30, mitad - 12, s.height() - 30), fondoIzquierda);
  // The white only fills the parameter for the code's own colour, which the brick texture does not
  // use.
  Textura(p, QRect(mitad - 12, 30, 24, s.height() - 30), Familia::Ladrillo, Qt::white, true);
  // Textura has switched this off on the same painter.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(kAzul);
  p.setFont(Letra(14, true));
  p.drawText(QRect(0, 4, mitad - 12, 24), Qt::AlignCenter, izquierda);
  p.drawText(QRect(mitad + 12, 4, mitad - 12, 24), Qt::AlignCenter, derecha);
}

void MuroOtro(QPainter& p, const QSize& s) {
  Lados(p, s, "Espacio no habitable", QColor(225, 225, 225), QString::fromUtf8("Espacio habitable"));
}

// The advised U values of the code's annex (orientative, not required), W/m2K,
// from DB-HE 2019 Anejo E, Tabla a-Anejo E (a third party's transcription).
void UAconsejado(QPainter& p, const QSize& s) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  Titulo(p, s, QString::fromUtf8("Valores orientativos de transmitancia U (W/m²K)"));
  // Values are ready-made text with a decimal comma, in the same order as zonas below. Nothing
  // checks the match, so a change of order must be made in both.
  struct Fila {
    const char* elemento;
    std::array<const char*, 6> valores;
  };
  // clang-format off
  const Fila filas[] = {
      {"Muros y suelos en contacto con el aire exterior (UM, US)", {"0,56", "0,50", "0,38", "0,29", "0,27", "0,23"}},
      {"Cubiertas en contacto con el aire exterior (UC)",          {"0,50", "0,44", "0,33", "0,23", "0,22", "0,19"}},
      {"En contacto con espacios no habitables o el terreno (UT)", {"0,80", "0,80", "0,69", "0,48", "0,48", "0,48"}},
      {"Huecos (UH)",                                              {"2,7", "2,7", "2,0", "2,0", "1,6", "1,5"}},
  };
  // clang-format on
  const char* zonas[] = {"α", "A", "B", "C", "D", "E"};
  // The table spans 20 + 440 + 6 * 70 = 880 px, which leaves a margin of 20 in the 900 px picture.
  // Another zone would need a wider picture, besides changes to the arrays and to every 6 below.
  const int x0 = 20, anchoTexto = 440, anchoCelda = 70;
  int y = 70;
  p.setFont(Letra(15, true));
  p.setPen(Qt::black);
  p.drawText(QRect(x0, y, anchoTexto, 28), Qt::AlignLeft | Qt::AlignVCenter, "Zona climática de invierno");
  for (int i = 0; i < 6; ++i)
    p.drawText(QRect(x0 + anchoTexto + i * anchoCelda, y, anchoCelda, 28), Qt::AlignCenter,
               QString::fromUtf8(zonas[i]));
  p.setFont(Letra(14));
  for (const Fila& f : filas) {
    // Advances before drawing, so y goes from the heading at 70 to rows at 104, 138, 172 and 206,
    // and after the loop still points to the last row. The note counts from there: 206 + 44 = 250,
    // ending at 290 of 320.
    y += 34;
    p.setPen(QPen(kGrisClaro, 1));
    p.drawLine(x0, y - 3, x0 + anchoTexto + 6 * anchoCelda, y - 3);
    p.setPen(Qt::black);
    p.drawText(QRect(x0, y, anchoTexto, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(f.elemento));
    for (int i = 0; i < 6; ++i)
      p.drawText(QRect(x0 + anchoTexto + i * anchoCelda, y, anchoCelda, 28), Qt::AlignCenter, f.valores[i]);
  }
  p.setFont(Letra(12));
  p.drawText(QRect(x0, y + 44, s.width() - 2 * x0, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8("Valores orientativos del anejo E del DB-HE 2019 para el predimensionado; no son "
                               "exigencias. Los límites exigidos son los de la tabla 3.1.1.a-HE1."));
}

}  // namespace

// Lists the pictures without painting any: each entry carries a function to be called later with a
// painter and the size.
std::vector<Dibujo> DibujosMuros() {
  std::vector<Dibujo> v;
  // Two pictures per code plus room for the single ones: 2 * 117 + 12 = 246 places for 241
  // entries. It only saves reallocations, so adding pictures does not require changing it.
  v.reserve(2 * kCodigos.size() + 12);
  for (const Codigo& c : kCodigos) {
    v.push_back(Capa(c.codigo, c.familia, true));
    v.push_back(Capa(c.codigo, c.familia, false));
  }
  // The ground has its own thickness, 30 px in both positions, but keeps the 74 px height of the
  // wall layers and, below, the 200 px width of the slabs so that it lines up with them.
  v.push_back({"Materiales/TerrenoPared.bmp", 30, 74, false,
               [](QPainter& p, const QSize& s) { Textura(p, QRect(QPoint(), s), Familia::Terreno, Qt::white, true); }});
  v.push_back({"MaterialesT/TerrenoSuelo.bmp", 200, 30, false, [](QPainter& p, const QSize& s) {
                 Textura(p, QRect(QPoint(), s), Familia::Terreno, Qt::white, false);
               }});
  v.push_back({"Materiales/CapaSinDibujo.bmp", 40, 74, false, SinDibujo});
  v.push_back({"MaterialesT/CapaSinDibujo.bmp", 200, 20, false, SinDibujo});
  // One pixel wide but as high as the other wall layers, so it fits in the row while taking almost
  // no room.
  v.push_back({"Materiales/vacio.bmp", 1, 74, false, Blanco});
  v.push_back({"MuroOtro.bmp", 300, 180, true, MuroOtro});
  v.push_back({"UCTEAconsejado.bmp", 900, 320, true, UAconsejado});
  return v;
}

}  // namespace dibujos
