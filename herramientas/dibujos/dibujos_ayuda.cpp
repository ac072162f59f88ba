// Pictures of the help buttons of the building window. A picture of a code
// table is drawn from the program's own table file, so the two never
// disagree; a table the program does not hold is drawn as not available.
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Dibujos.h"
#include "app/ExpressValoresU.h"
#include "building/TextosAyuda.h"
#include "dominio/IndicadoresHE1.h"
#include "dominio/LimitesIluminacion.h"
#include "dominio/TablasLimites.h"
#include "model/DatosGenerales.h"

namespace dibujos {
namespace {

// Materials keep one colour across the drawings, so a reader can compare sections; a change here
// changes every picture that uses the constant.
const QColor kMuro(214, 196, 170);
const QColor kAislante(250, 226, 90);
const QColor kTerreno(150, 112, 72);
const QColor kVidrio(170, 210, 240);
const QColor kCielo(232, 242, 252);
const QColor kSombra(120, 130, 140);

// TALVO_TABLAS comes from the build and is the folder that holds ValoresDefectoU.xml itself.
// LeeLimites needs the folder above it, so the macro must keep a parent.
std::filesystem::path CarpetaTablas() { return TALVO_TABLAS; }

// Number as the tables show it: at most two decimals, no trailing zeros, decimal comma. 1.2 gives
// "1.20", then "1.2", then "1,2"; 10 gives "10.00", then "10." and "10".
QString Coma(float v) {
  QString t = QString::number(static_cast<double>(v), 'f', 2);
  while (t.endsWith('0')) t.chop(1);
  // The fixed format always writes a point, so the zero trimming stops there and never eats the
  // zeros of the whole part. The point must still be a point here: the comma is put in last.
  if (t.endsWith('.')) t.chop(1);
  return t.replace('.', ',');
}

// Paints the whole picture white, so it has to be the first call of a drawing; anything drawn
// before it is lost. The image that main hands over is not cleared, so a drawing cannot skip it
// either.
void Fondo(QPainter& p, const QSize& s, const char* titulo) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  Titulo(p, s, QString::fromUtf8(titulo));
}

// Caption lines under a drawing, from `y` down.
void Notas(QPainter& p, const QSize& s, int y, std::initializer_list<const char*> lineas) {
  // Sets its own pen and font and leaves them set, as the other helpers here do. A caller that
  // draws more afterwards has to choose its own again.
  p.setPen(Qt::black);
  p.setFont(Letra(14));
  for (const char* l : lineas) {
    const QRect r(20, y, s.width() - 40, 60);
    QRect usado;
    // The 60 pixel box only gives the wrapping width and a place to start; `usado` returns the
    // height the wrapped text really took. A caption 34 pixels high puts the next one 40 lower.
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(l), &usado);
    y += usado.height() + 6;
  }
}

// Line from a to b with a filled head whose point is exactly at b, so the order of the points is
// the direction. It leaves a solid 2 pixel pen and a brush of colour c in the painter.
void Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c) {
  p.setPen(QPen(c, 2));
  p.drawLine(a, b);
  const QPointF d = b - a;
  // The lower bound of 1 avoids a division by zero when both points are the same; the head is then
  // reduced to the point itself.
  const double l = std::max(1.0, std::hypot(d.x(), d.y()));
  // u points along the arrow and n is u turned a quarter. From (0,0) to (100,0), u is (1,0) and n
  // is (0,1), so the head is (100,0), (90,5), (90,-5).
  const QPointF u = d / l, n(-u.y(), u.x());
  QPolygonF punta;
  punta << b << b - u * 10 + n * 5 << b - u * 10 - n * 5;
  p.setBrush(c);
  p.drawPolygon(punta);
}

// Dimension line made of two arrows that leave the middle for the ends, which gives a head at
// both. The label starts 6 right of the middle and 22 above it: between (490,250) and (490,310) it
// starts at (496,258).
void Cota(QPainter& p, QPointF a, QPointF b, const QString& texto) {
  Flecha(p, (a + b) / 2, a, kAzul);
  Flecha(p, (a + b) / 2, b, kAzul);
  p.setPen(kAzul);
  p.setFont(Letra(14, true));
  p.drawText(QRectF((a + b) / 2 + QPointF(6, -22), QSizeF(200, 20)), Qt::AlignLeft, texto);
}

// Two-leaf window: the middle line follows the rectangle's own centre, so any size works. Later
// shapes inherit the blue pen and the glass brush unless they set their own.
void Ventana(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kVidrio);
  p.drawRect(r);
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

void Suelo(QPainter& p, const QSize& s, double y) {
  // The strip has no outline, and the painter is left without a pen: a shape or text drawn next
  // would have no stroke until the caller sets one.
  p.setPen(Qt::NoPen);
  p.setBrush(kTerreno);
  p.drawRect(QRectF(0, y, s.width(), 12));
}

// A table: header row, then rows; `anchos` are the column widths.
void Tabla(QPainter& p, int x, int y, const std::vector<int>& anchos, const std::vector<std::vector<QString>>& filas) {
  // Callers place their notes with this same 26 (70 + 26 * rows + a gap), so the row height has to
  // be changed there too, or notes and table overlap.
  const int alto = 26;
  for (std::size_t f = 0; f < filas.size(); ++f) {
    int cx = x;
    // The shorter of the row and `anchos` decides: cells beyond the given widths are not drawn,
    // and a short row simply ends earlier. A new column therefore needs a new width as well.
    for (std::size_t c = 0; c < filas[f].size() && c < anchos.size(); ++c) {
      const QRect celda(cx, y + static_cast<int>(f) * alto, anchos[c], alto);
      p.setPen(QColor(170, 180, 190));
      // Row 0 is the header; below it odd rows are white and even rows grey, so the first data row
      // is white.
      p.setBrush(f == 0 ? kAzul : (f % 2 ? QColor(Qt::white) : kGrisClaro));
      p.drawRect(celda);
      p.setPen(f == 0 ? Qt::white : Qt::black);
      p.setFont(Letra(13, f == 0 || c == 0));
      p.drawText(celda.adjusted(5, 0, -5, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                 filas[f][c]);
      cx += anchos[c];
    }
  }
}

// Stands in for a table whose file could not be read. The picture still gets drawn at its usual
// size, so one unreadable table does not stop the run or leave a hole in the set.
void NoDisponible(QPainter& p, const QSize& s, const char* titulo, const char* motivo) {
  Fondo(p, s, titulo);
  p.setPen(QPen(kSombra, 2, Qt::DashLine));
  p.setBrush(kGrisClaro);
  p.drawRoundedRect(QRect(40, 120, s.width() - 80, 150), 10, 10);
  p.setPen(kAzul);
  p.setFont(Letra(20, true));
  p.drawText(QRect(60, 130, s.width() - 120, 50), Qt::AlignCenter, QString::fromUtf8("Tabla no disponible"));
  p.setPen(Qt::black);
  p.setFont(Letra(15));
  p.drawText(QRect(60, 180, s.width() - 120, 80), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(motivo));
}

// --- code tables from the express wizard's default U values ---

constexpr const char* kLetras[] = {"alfa", "A", "B", "C", "D", "E"};

// `elemento` is the position used to index a ValoresU, and `nombre` is the label of the row in
// UTF-8.
struct ElementoTabla {
  ElementoU elemento;
  const char* nombre;
};
// The order here is the order of the rows. Adding an element lengthens the table by 26 pixels, and
// the notes move down with it.
constexpr ElementoTabla kElementosPeriodo[] = {
    {UMurosExt, "Muro exterior"},
    {UMurosL_Ln, "Muro a local no habitable"},
    {UCubExt, "Cubierta exterior"},
    {UCubL_Ln, "Techo a local no habitable"},
    {USueloT, "Suelo a terreno"},
    {USueloExt, "Suelo exterior"},
    {USueloVs, "Suelo a vacío sanitario"},
    {USueloL_Ln, "Suelo a local no habitable"},
    {UHueco, "Hueco"},
};

// U values of one construction period: elements by winter zone.
void TablaPeriodo(QPainter& p, const QSize& s, const char* titulo, const char* periodo, const char* pie) {
  Fondo(p, s, titulo);
  std::vector<std::vector<QString>> filas{{QString::fromUtf8("U (W/m2K)")}};
  // This kLetras is the array of zone names of this unnamed namespace, which hides the array of
  // rating colours of the same name declared in Dibujos.h. Code moved out of the unnamed namespace
  // would find the two names in conflict.
  for (const char* l : kLetras) filas[0].push_back(QString::fromUtf8("Zona ") + l);
  std::vector<std::optional<ValoresU>> valores;
  for (const char* l : kLetras) {
    std::string motivo;
    // One reading gives every element of a zone while the table goes row by element, so the six
    // zones are read first. Reading inside the row loop would open the file 54 times for nine
    // elements. An unread zone stays empty and the text in `motivo` is dropped.
    valores.push_back(LeeValoresDefectoU(CarpetaTablas() / "ValoresDefectoU.xml", periodo, l, motivo));
  }
  for (const ElementoTabla& e : kElementosPeriodo) {
    std::vector<QString> fila{QString::fromUtf8(e.nombre)};
    // A zone without values shows a dash in its column instead of stopping the table; the columns
    // stay in step because an empty entry was kept for it.
    for (const auto& v : valores) fila.push_back(v ? Coma((*v)[e.elemento]) : QString("-"));
    filas.push_back(fila);
  }
  // Seven widths for the label and six zones: 210 + 6 * 75 = 660, which from x 20 leaves the same
  // margin of 20 at the right of a 700 wide picture.
  Tabla(p, 20, 70, {210, 75, 75, 75, 75, 75, 75}, filas);
  // Header and nine elements make ten rows, so the notes start at 70 + 260 + 16 = 346, which
  // leaves room for them in a height of 460.
  Notas(p, s, 70 + 26 * static_cast<int>(filas.size()) + 16,
        {pie,
         "Zona: letra de invierno de la zona climática. Valores de transmitancia por defecto que el programa "
         "asigna a los edificios existentes de este periodo de construcción."});
}

// `clave` is the period's key as LeeValoresDefectoU looks it up, so it must match the table file
// to the letter; `nombre` is only what the picture shows.
struct Periodo {
  const char* clave;
  const char* nombre;
};
constexpr Periodo kPeriodos[] = {{"Antes_1979", "Anterior a 1979"},
                                 {"1979-2013", "1979 - 2013 (NBE CT-79)"},
                                 {"2013-2019", "2013 - 2019"},
                                 {"Despues_2019", "Posterior a 2019"}};

// U values of one element kind: construction periods by winter zone.
void TablaTipologia(QPainter& p, const QSize& s, const char* titulo, int elemento, const char* dibujo) {
  Fondo(p, s, titulo);
  // A negative element marks a kind of enclosure with no default value. It has to be caught before
  // the loops below, which use the number as an index; the picture then explains what to do
  // instead of showing a table.
  if (elemento < 0) {
    p.setPen(Qt::black);
    p.setFont(Letra(15));
    p.drawText(QRect(30, 90, s.width() - 60, 120), Qt::AlignLeft | Qt::TextWordWrap,
               QString::fromUtf8("La tabla de valores por defecto del programa no tiene transmitancias para este "
                                 "tipo de cerramiento (") +
                   QString::fromUtf8(dibujo) +
                   QString::fromUtf8("): se debe calcular su U a partir de su composición (botón \"Cálculo U\")."));
    return;
  }
  std::vector<std::vector<QString>> filas{{QString::fromUtf8("Construcción")}};
  for (const char* l : kLetras) filas[0].push_back(QString::fromUtf8("Zona ") + l);
  for (const Periodo& per : kPeriodos) {
    std::vector<QString> fila{QString::fromUtf8(per.nombre)};
    for (const char* l : kLetras) {
      std::string motivo;
      // Here a row is a period and a column a zone, so each cell needs a reading of its own: 4
      // periods by 6 zones are 24 readings. That is acceptable in a tool that runs once and keeps
      // no state between pictures.
      const auto v = LeeValoresDefectoU(CarpetaTablas() / "ValoresDefectoU.xml", per.clave, l, motivo);
      // A combination that cannot be read is shown as "n.d.", the abbreviation the note below the
      // table explains; the two texts have to change together.
      fila.push_back(v ? Coma((*v)[elemento]) : QString::fromUtf8("n.d."));
    }
    filas.push_back(fila);
  }
  Tabla(p, 20, 70, {210, 75, 75, 75, 75, 75, 75}, filas);
  // Four periods and the header are five rows, so the notes begin at 70 + 130 + 16 = 216.
  Notas(p, s, 70 + 26 * static_cast<int>(filas.size()) + 16,
        {"U (W/m2K) por defecto para edificios existentes, según el año de construcción y la letra de invierno de la "
         "zona climática.",
         "n.d.: valores no disponibles para ese periodo."});
}

// The 2013 code's maximum U values (DB-HE 2013 Tabla 2.3): the U rows from the express
// wizard's period 2013-2019, which takes them; the air permeability of windows and the
// partitions of Tablas 2.4 and 2.5, which the program does not use, from
// programa/database/fuentes/datos/oficial/he1_umax_2013.csv.
void UCTE2013(QPainter& p, const QSize& s) {
  Fondo(p, s, "Transmitancias máximas CTE-HE1 2013");
  std::vector<std::optional<ValoresU>> valores;
  for (const char* l : kLetras) {
    std::string motivo;
    // The vector keeps the order of kLetras, which is also the order of the header and of the six
    // texts in each fixed row below. Nothing checks that they agree, so a zone has to be added in
    // all of them.
    valores.push_back(LeeValoresDefectoU(CarpetaTablas() / "ValoresDefectoU.xml", "2013-2019", l, motivo));
  }
  std::vector<std::vector<QString>> filas{{QString::fromUtf8("Zona de invierno")}};
  // Only the label changes to the Greek letter; the key sent to the reader is still "alfa" from
  // kLetras.
  for (const char* l : {"α", "A", "B", "C", "D", "E"}) filas[0].push_back(QString::fromUtf8(l));
  // One element speaks for several cases of the printed row: the outer wall's value also stands
  // for ground contact, and the outer roof's for floors over open air.
  const ElementoTabla filasU[] = {
      {UMurosExt, "Muros y contacto con terreno (1)"}, {UCubExt, "Cubiertas y suelos al aire"}, {UHueco, "Huecos (2)"}};
  for (const ElementoTabla& e : filasU) {
    std::vector<QString> fila{QString::fromUtf8(e.nombre)};
    for (const auto& v : valores) fila.push_back(v ? Coma((*v)[e.elemento]) : QString("-"));
    filas.push_back(fila);
  }
  // Rows held as finished text, because the program has no values to read for them. They already
  // carry the decimal comma and the sign, so they do not go through Coma and have to be edited by
  // hand.
  struct Fila {
    const char* nombre;
    // Six texts in the order of the header. The fixed size makes a seventh a compile error, but a
    // missing one would be a null pointer and show as an empty cell.
    std::array<const char*, 6> valores;
  };
  // clang-format off
  const Fila otras[] = {
      {"Permeabilidad huecos (3)",            {"≤ 50", "≤ 50", "≤ 50", "≤ 27", "≤ 27", "≤ 27"}},
      {"Particiones distinto uso (4)",        {"1,35", "1,25", "1,1", "0,95", "0,85", "0,7"}},
      {"Particiones mismo uso, horizontales", {"1,9", "1,8", "1,55", "1,35", "1,2", "1"}},
      {"Particiones mismo uso, verticales",   {"1,4", "1,4", "1,2", "1,2", "1,2", "1"}},
  };
  // clang-format on
  for (const Fila& f : otras) {
    std::vector<QString> fila{QString::fromUtf8(f.nombre)};
    for (const char* v : f.valores) fila.push_back(QString::fromUtf8(v));
    filas.push_back(fila);
  }
  Tabla(p, 20, 70, {330, 55, 55, 55, 55, 55, 55}, filas);
  // With eight rows the notes begin at 70 + 208 + 12 = 290. They are longer than those of the
  // other tables, hence the smaller gap of 12.
  Notas(p, s, 70 + 26 * static_cast<int>(filas.size()) + 12,
        {"U en W/m2K; permeabilidad en m3/h·m2. DB-HE 2013, tabla 2.3; particiones, tablas 2.4 y 2.5.",
         "(1) En contacto con el terreno, solo el primer metro de muro enterrado o del perímetro del suelo. "
         "(2) Vidrio y marco, lucernarios incluidos. (3) Con una sobrepresión de 100 Pa. (4) Con otros usos, "
         "zonas comunes y medianerías.",
         "El programa toma estas U como valores por defecto de los edificios construidos entre 2013 y 2019."});
}

// Tabla 3.1-HE3 from the program's own table of lighting limits.
void LimitesVEEI(QPainter& p, const QSize& s) {
  Fondo(p, s, "Valores límite VEEI (tabla 3.1-HE3)");
  const int x = 20, ancho = s.width() - 40, columna = 100;
  // Box used only to measure: its width is the one the text is later drawn with, and its height of
  // 1000 leaves room for any wrapping. If the two widths differed, the measured height would not
  // fit the drawn text.
  const QRect texto(0, 0, ancho - columna - 12, 1000);
  int y = 62;
  // Draws one row and moves `y` down by its height, so the calls must come in the order of the
  // rows. Tabla cannot be used here because its rows have one fixed height and these wrap.
  const auto fila = [&](const QString& uso, const QString& limite, bool cabecera, bool par) {
    // Must come before the measuring, which uses the painter's current font; the header is bold
    // and so may wrap earlier.
    p.setFont(Letra(12, cabecera));
    // Wrapped text 30 pixels high gets a row of 34; a short one gets the minimum of 20.
    const int alto = std::max(20, p.boundingRect(texto, Qt::TextWordWrap, uso).height() + 4);
    p.setPen(QColor(170, 180, 190));
    p.setBrush(cabecera ? kAzul : (par ? kGrisClaro : QColor(Qt::white)));
    p.drawRect(QRect(x, y, ancho, alto));
    p.setPen(cabecera ? Qt::white : Qt::black);
    p.drawText(QRect(x + 6, y, ancho - columna - 12, alto), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, uso);
    p.drawText(QRect(x + ancho - columna, y, columna, alto), Qt::AlignCenter, limite);
    y += alto;
  };
  fila(QString::fromUtf8("Uso del recinto"), QString::fromUtf8("VEEI límite"), true, false);
  bool par = false;
  for (const iluminacion::LimiteVEEI& f : iluminacion::LimitesVEEI()) {
    // The length is passed explicitly, so the text does not need a closing null character.
    fila(QString::fromUtf8(f.uso.data(), static_cast<qsizetype>(f.uso.size())),
         QString::number(static_cast<double>(f.limite), 'f', 1).replace('.', ','), false, par);
    // Flipped once per row whatever its height, so the shading alternates even where a row takes
    // two or three lines.
    par = !par;
  }
  p.setPen(Qt::black);
  p.setFont(Letra(12));
  // `y` is already below the last row here, so the note follows the table when a limit is added;
  // the height given to this picture in Lista must still hold both.
  p.drawText(QRect(x, y + 8, ancho, 40), Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromUtf8("VEEI en W/m2 por cada 100 lux. DB-HE 2019; el DB-HE 2013 (tabla 2.1) da los mismos "
                               "valores."));
}

// --- the 2019 code's limits from the program's own limit tables ---

// The first zone code of each winter letter the table holds ("A3" for A ...).
const FilaLimites* PrimeraFila(const TablasLimites& t, const FormaTablaLimites& forma, const char* letra,
                               std::string& zona) {
  // Tries "A1", "A2", "A3", "A4" in this order and stops at the first one held. `zona` comes back
  // with the code that matched, or with the last one tried when the result is null.
  for (const char* n : {"1", "2", "3", "4"}) {
    zona = std::string(letra) + n;
    if (const FilaLimites* f = t.Fila(forma, zona)) return f;
  }
  return nullptr;
}

// Reads a single limit table, named by its form. The reason for a failure is dropped, since the
// callers only need to know that there is no table and draw NoDisponible with a text of their own.
std::shared_ptr<const TablasLimites> LeeLimites(const FormaTablaLimites& forma) {
  const FormaTablaLimites* formas[] = {&forma};
  std::string error;
  // The reader takes the folder above the one with the tables, unlike LeeValoresDefectoU, which
  // takes the path of the file.
  return TablasLimites::Lee(CarpetaTablas().parent_path(), &error, formas);
}

void UCTE(QPainter& p, const QSize& s) {
  const auto t = LeeLimites(kFormaValorMaximoU);
  // Checked before anything is drawn or dereferenced. `t` then stays alive to the end of the
  // function, and the row pointers from PrimeraFila are used only within that time.
  if (!t) {
    NoDisponible(p, s, "Transmitancias máximas CTE-HE1 2019",
                 "No se puede leer la tabla ValorMaximoU.xml del programa.");
    return;
  }
  Fondo(p, s, "Transmitancias máximas CTE-HE1 2019, U (W/m2K)");
  // `atributo` is the name the value has in the table file and `titulo` the heading, so a heading
  // can be reworded without touching the lookup.
  struct Columna {
    const char* atributo;
    const char* titulo;
  };
  // Seven columns: with the zone they take 100 + 7 * 80 = 660 pixels. An added column needs a
  // width in the call to Tabla, or it is left out of the drawing.
  const Columna columnas[] = {{"MuroMax", "Muros"},        {"SueloExtMax", "Suelos"},   {"TechoExtMax", "Cubiertas"},
                              {"CerraTerrMax", "Terreno"}, {"ParticionMax", "No hab."}, {"HuecosMax", "Huecos"},
                              {"PuertasMax", "Puertas"}};
  std::vector<std::vector<QString>> filas{{"Zona"}};
  for (const Columna& c : columnas) filas[0].push_back(QString::fromUtf8(c.titulo));
  for (const char* l : kLetras) {
    std::string zona;
    const FilaLimites* f = PrimeraFila(*t, kFormaValorMaximoU, l, zona);
    std::vector<QString> fila{QString::fromUtf8(l)};
    for (const Columna& c : columnas) {
      // Two things can be absent, the whole row of the zone or one attribute in it, and both end
      // as an empty value that is drawn as a dash.
      const auto v = f ? f->Valor(c.atributo) : std::nullopt;
      fila.push_back(v ? Coma(*v) : QString("-"));
    }
    filas.push_back(fila);
  }
  Tabla(p, 20, 70, {100, 80, 80, 80, 80, 80, 80, 80}, filas);
  Notas(p, s, 70 + 26 * static_cast<int>(filas.size()) + 16,
        {"Muros y Suelos: en contacto con el aire exterior. Terreno: cerramientos en contacto con el terreno. No hab.: "
         "cerramientos con espacios no habitables. Cubiertas: en contacto con el aire exterior.",
         "Valores de la tabla de transmitancias máximas del programa (ValorMaximoU.xml) para la letra de invierno de "
         "cada zona climática."});
}

void Kqlim(QPainter& p, const QSize& s) {
  const auto t = LeeLimites(kFormaKlimite);
  if (!t) {
    NoDisponible(p, s, "Límites de K y de qsol;jul", "No se puede leer la tabla Klimite.xml del programa.");
    return;
  }
  Fondo(p, s, "Límites de la transmitancia global K y de qsol;jul");
  std::vector<std::vector<QString>> filas{{QString::fromUtf8("Zona"), QString::fromUtf8("V/A <= 1"),
                                           QString::fromUtf8("V/A >= 4"), QString::fromUtf8("V/A <= 1 (R)"),
                                           QString::fromUtf8("V/A >= 4 (R)")}};
  for (const char* l : kLetras) {
    std::string zona;
    const FilaLimites* f = PrimeraFila(*t, kFormaKlimite, l, zona);
    std::vector<QString> fila{QString::fromUtf8(l)};
    // Same order as the headings above: low and high compactness, then the same pair for the cases
    // marked (R). Headings and attributes are matched only by position.
    for (const char* a : {"Compacidad1", "Compacidad4", "Compacidad1R", "Compacidad4R"}) {
      const auto v = f ? f->Valor(a) : std::nullopt;
      fila.push_back(v ? Coma(*v) : QString("-"));
    }
    filas.push_back(fila);
  }
  Tabla(p, 20, 70, {100, 130, 130, 130, 130}, filas);
  // The solar gain limit depends on the general data, so it is asked for twice: with the data as
  // constructed, printed as private residential use, and with another building type, printed as
  // the other uses. The figures thus follow the program's own rule.
  DatosGenerales residencial, terciario;
  terciario.Tipologia_edificio = 3;
  const QString julio = QString::fromUtf8("qsol;jul,lim (kWh/m2·mes): ") +
                        Coma(huecos::LimiteGananciasSolares(residencial)) +
                        QString::fromUtf8(" en uso residencial privado, ") +
                        Coma(huecos::LimiteGananciasSolares(terciario)) + QString::fromUtf8(" en otros usos.");
  // Notas takes plain pointers, so the text needs a named string that lives through the call.
  // toStdString gives UTF-8, the encoding Notas reads back.
  const std::string j = julio.toStdString();
  Notas(
      p, s, 70 + 26 * static_cast<int>(filas.size()) + 16,
      {"Klim (W/m2K) por compacidad V/A (m3/m2), interpolando entre 1 y 4; (R): cambio de uso o reforma de más del 25% "
       "de la envolvente.",
       j.c_str()});
}

// --- explanatory drawings ---

void ConceptoGrupo(QPainter& p, const QSize& s) {
  Fondo(p, s, "Concepto de grupo de huecos");
  // The sky starts at 50, right under the title band; starting higher would paint over the title
  // that Fondo has just drawn.
  p.fillRect(QRect(0, 50, s.width(), 290), kCielo);
  Suelo(p, s, 330);
  // The bottom is at 90 + 240 = 330, where the ground strip begins, so the house stands on it.
  const QRectF fachada(120, 90, 360, 240);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(fachada);
  // Three floors by three columns, each column 115 apart. The middle one starts at 120 + 30 + 115
  // = 265 and ends at 335, and the dashed frame below is set around it.
  for (int planta = 0; planta < 3; ++planta)
    for (int col = 0; col < 3; ++col)
      Ventana(p, QRectF(fachada.left() + 30 + col * 115, fachada.top() + 20 + planta * 75, 70, 45));
  p.setPen(QPen(QColor(200, 40, 40), 3, Qt::DashLine));
  // The brush still holds the glass colour from the last window; without clearing it the frame
  // would be filled and hide the group it marks.
  p.setBrush(Qt::NoBrush);
  // Runs from x 257 to 343, 8 pixels outside the middle column on both sides. It depends on the
  // window positions above, so the numbers have to move together.
  p.drawRect(QRectF(fachada.left() + 137, fachada.top() + 10, 86, 220));
  p.setPen(QColor(200, 40, 40));
  p.setFont(Letra(15, true));
  p.drawText(QRectF(500, 150, 180, 60), Qt::AlignLeft | Qt::TextWordWrap, "Un grupo: 3 huecos");
  Notas(p, s, 350,
        {"Un grupo es un conjunto de huecos de las mismas características térmicas y dimensiones que se encuentran "
         "en una vertical."});
}

void CubiertaOtro(QPainter& p, const QSize& s) {
  Fondo(p, s, "Cubierta a espacio no habitable (techo ventilado)");
  QPolygonF tejado;
  tejado << QPointF(80, 200) << QPointF(300, 80) << QPointF(520, 200);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(QColor(190, 90, 60));
  p.drawPolygon(tejado);
  p.setBrush(kMuro);
  p.drawRect(QRectF(100, 200, 400, 20));
  p.setBrush(kAislante);
  p.drawRect(QRectF(100, 190, 400, 10));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(100, 220, 400, 110));
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(200, 140, 200, 30), Qt::AlignCenter, "Local no habitable");
  p.drawText(QRectF(200, 260, 200, 30), Qt::AlignCenter, "Local habitable");
  // Ends at 505, just short of the slab's edge at 500. Its red pen stays set, so the label that
  // follows comes out in the same red as the arrow.
  Flecha(p, QPointF(560, 205), QPointF(505, 205), QColor(200, 40, 40));
  // Wrapped within the picture: the label sits right of the house.
  p.drawText(QRectF(565, 190, s.width() - 570, 60), Qt::AlignLeft | Qt::TextWordWrap, "Forjado (área y U)");
  Notas(p, s, 350,
        {"Se introduce el área y la U del forjado que separa el local habitable del espacio no habitable superior.",
         "Además se indica el coeficiente global de los cerramientos de ese espacio con el exterior (media ponderada "
         "con las áreas)."});
}

void TechoInclinado(QPainter& p, const QSize& s) {
  Fondo(p, s, "Cubierta inclinada");
  QPolygonF tejado;
  // One closed band: the first three points are the outer face and the last three come back along
  // the inner face, 18 pixels lower at the ridge.
  tejado << QPointF(100, 300) << QPointF(320, 110) << QPointF(540, 300) << QPointF(520, 300) << QPointF(320, 128)
         << QPointF(120, 300);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kAislante);
  p.drawPolygon(tejado);
  p.setBrush(QColor(250, 250, 245));
  QPolygonF interior;
  // The same three points as the inner face of the roof, so the room meets the insulation without
  // a gap; a change of slope has to be made in both polygons.
  interior << QPointF(120, 300) << QPointF(320, 128) << QPointF(520, 300);
  p.drawPolygon(interior);
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(220, 240, 200, 30), Qt::AlignCenter, "Local habitable");
  Notas(p, s, 330,
        {"Cubiertas inclinadas al exterior: se incluyen las cubiertas inclinadas sobre forjados inclinados.",
         "Una cubierta inclinada sobre forjado horizontal se considera cubierta horizontal: su área es la del "
         "forjado horizontal."});
}

void CubiertaHz(QPainter& p, const QSize& s) {
  Fondo(p, s, "Cubierta horizontal");
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kAislante);
  p.drawRect(QRectF(100, 150, 440, 14));
  p.setBrush(kMuro);
  p.drawRect(QRectF(100, 164, 440, 22));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(100, 186, 440, 120));
  QPolygonF inclinada;
  inclinada << QPointF(100, 150) << QPointF(320, 90) << QPointF(540, 150);
  p.setPen(QPen(kAzul, 2, Qt::DashLine));
  // The pitched roof is only an outline, dashed because it is the other case the note describes.
  // With the room's brush still set it would look like a second living space.
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(inclinada);
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(220, 230, 200, 30), Qt::AlignCenter, "Local habitable");
  Notas(p, s, 330,
        {"Se incluyen las cubiertas planas horizontales y las cubiertas inclinadas sobre forjado horizontal (en "
         "este caso la cámara de aire se considera con un espesor igual a la altura media de la cámara)."});
}

void SueloTerreno(QPainter& p, const QSize& s) {
  Fondo(p, s, "Suelo en contacto con el terreno");
  p.fillRect(QRect(0, 50, s.width(), 200), kCielo);
  p.setPen(Qt::NoPen);
  p.setBrush(kTerreno);
  p.drawRect(QRectF(0, 250, s.width(), 110));
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(150, 110, 16, 200));
  p.drawRect(QRectF(454, 110, 16, 200));
  p.setBrush(kAislante);
  p.drawRect(QRectF(166, 290, 288, 20));
  // From the ground level at 250 to the underside of the slab, 290 + 20 = 310, which is the depth
  // the program asks for.
  Cota(p, QPointF(490, 250), QPointF(490, 310), "profundidad");
  // Measured between the outer faces of the walls, 150 and 454 + 16 = 470.
  Cota(p, QPointF(150, 330), QPointF(470, 330), QString::fromUtf8("perímetro al exterior"));
  Notas(p, s, 370,
        {"El perímetro solicitado es el que da al exterior (no todo el perímetro del suelo). La profundidad es la "
         "del suelo respecto a la cota del terreno exterior."});
}

void MuroTerreno(QPainter& p, const QSize& s) {
  Fondo(p, s, "Muro en contacto con el terreno");
  p.fillRect(QRect(0, 50, s.width(), 150), kCielo);
  p.setPen(Qt::NoPen);
  p.setBrush(kTerreno);
  p.drawRect(QRectF(0, 200, 300, 160));
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(300, 90, 24, 260));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(324, 90, 300, 260));
  // From the ground level at 200 to the foot of the wall at 90 + 260 = 350. It is drawn over the
  // earth at the left, the outer side of the wall.
  Cota(p, QPointF(280, 200), QPointF(280, 350), "profundidad");
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(380, 200, 200, 30), Qt::AlignCenter, "Local habitable");
  Notas(p, s, 370, {"Profundidad del muro enterrado: desde la cota del terreno exterior hasta el suelo del local."});
}

void PlanoFachada(QPainter& p, const QSize& s) {
  Fondo(p, s, "Área fuera del primer plano de fachada");
  p.fillRect(QRect(0, 50, s.width(), 260), kCielo);
  Suelo(p, s, 300);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(80, 110, 200, 190));
  p.drawRect(QRectF(420, 110, 200, 190));
  // A darker wall tells the recessed part from the two wings; it fills the gap from 280 to 420
  // exactly and is lower than they are.
  p.setBrush(QColor(190, 175, 150));
  p.drawRect(QRectF(280, 150, 140, 150));
  p.setPen(QPen(QColor(200, 40, 40), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The taut sheet of the note: it goes from 76 to 624, 4 pixels outside both wings, and passes in
  // front of the recess without touching it.
  p.drawRect(QRectF(76, 106, 548, 198));
  p.setPen(QColor(200, 40, 40));
  p.setFont(Letra(14, true));
  p.drawText(QRectF(280, 120, 140, 28), Qt::AlignCenter, QString::fromUtf8("retranqueo"));
  Notas(p, s, 320,
        {"Es la superficie que en algún momento del año queda en sombra por la propia geometría del edificio, al "
         "estar retranqueada respecto al resto de la fachada.",
         "Imaginando una lámina que envuelva tensa todo el edificio (línea de trazos), es el área de muro que no "
         "tocaría dicha lámina."});
}

// One drawing for two help pictures: `deU` chooses the title, the arrows and the first note, while
// the wall, window and slats are common. Positions are taken from the middle of the picture, with
// the outside at the left.
void FactorSolar(QPainter& p, const QSize& s, bool deU) {
  Fondo(p, s, deU ? "Factor multiplicador de la U del hueco" : "Factor multiplicador del factor solar");
  p.fillRect(QRect(0, 50, s.width() / 2, 250), kCielo);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(s.width() / 2 - 12, 80, 24, 220));
  Ventana(p, QRectF(s.width() / 2 - 8, 130, 16, 110));
  p.setBrush(QColor(90, 90, 90));
  // Six slats 19 apart cover 130 to 231, within the height of the window, which ends at 240. They
  // stay 4 pixels clear of the wall on the outer side.
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(s.width() / 2 - 40, 130 + i * 19, 24, 6));
  const QColor sol(240, 160, 30);
  if (deU) {
    // Heat goes from inside to outside, through the middle of the window at 130 + 55 = 185. The
    // solar case goes the other way, in two pieces: up to the slats, and a second one on the inner
    // side.
    Flecha(p, QPointF(s.width() / 2 + 90, 185), QPointF(s.width() / 2 - 90, 185), QColor(200, 40, 40));
  } else {
    Flecha(p, QPointF(120, 90), QPointF(s.width() / 2 - 50, 160), sol);
    Flecha(p, QPointF(s.width() / 2 + 10, 190), QPointF(s.width() / 2 + 120, 230), sol);
  }
  Notas(p, s, 320,
        {deU ? "Multiplica el coeficiente global de transmisión de calor (U) de la ventana, uno para verano y otro "
               "para invierno."
             : "Multiplica el factor solar del hueco, uno para verano y otro para invierno.",
         "Representa la acción de un elemento añadido (persianas, contraventanas, toldos...). Los coeficientes de las "
         "normas prEN 13363-1 y prEN ISO 10077-1 suponen una acción efectiva del elemento del 100%.",
         "En certificación de edificios residenciales se supone la existencia de persianas activas un 30%."});
}

void Toldos(QPainter& p, const QSize& s) {
  Fondo(p, s, "Sombras de elementos fijos");
  p.fillRect(QRect(0, 50, s.width(), 270), kCielo);
  Suelo(p, s, 310);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(380, 80, 30, 230));
  Ventana(p, QRectF(384, 160, 22, 100));
  p.setBrush(QColor(200, 60, 60));
  QPolygonF toldo;
  // Four points make a sloping band 10 pixels thick that starts at the wall's face, x 380, above
  // the window's top at 160.
  toldo << QPointF(380, 140) << QPointF(250, 180) << QPointF(250, 190) << QPointF(380, 150);
  p.drawPolygon(toldo);
  p.setBrush(QColor(120, 120, 120));
  p.drawRect(QRectF(300, 100, 80, 10));
  Flecha(p, QPointF(100, 70), QPointF(360, 200), QColor(240, 160, 30));
  Notas(p, s, 330,
        {"Voladizos, retranqueos, lamas y toldos fijos que arrojan sombra sobre el hueco durante todo el año.",
         "Los elementos que se pueden retirar manualmente son elementos móviles."});
}

void Persianas(QPainter& p, const QSize& s) {
  Fondo(p, s, "Sombras de elementos móviles");
  p.fillRect(QRect(0, 50, s.width(), 270), kCielo);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(200, 80, 300, 230));
  Ventana(p, QRectF(260, 130, 180, 140));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(250, 110, 200, 20));
  // Drawn after the window so that the slats cover its upper part: four of them reach 130 + 36 + 9
  // = 175 out of 270, a blind that is partly lowered.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(260, 130 + i * 12, 180, 9));
  Notas(p, s, 330,
        {"Persianas, cortinas y otros elementos que el usuario acciona. Para el cumplimiento mediante el método "
         "simplificado no se deberían considerar los elementos que se pueden retirar de forma manual.",
         "Se ha añadido la posible existencia de caja de persianas: su altura, su U y el aire que se infiltra por "
         "ella (m3/h por m lineal de rendija)."});
}

void SueloOtro(QPainter& p, const QSize& s) {
  Fondo(p, s, "Suelo a espacio no habitable");
  p.setPen(QPen(kAzul, 2));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(100, 80, 440, 120));
  p.setBrush(kAislante);
  // Room, insulation, slab and garage are stacked with shared edges (200, 210, 230). A change in
  // one thickness means moving what lies below it.
  p.drawRect(QRectF(100, 200, 440, 10));
  p.setBrush(kMuro);
  p.drawRect(QRectF(100, 210, 440, 20));
  p.setBrush(QColor(225, 225, 225));
  p.drawRect(QRectF(100, 230, 440, 100));
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(220, 125, 200, 30), Qt::AlignCenter, "Local habitable");
  p.drawText(QRectF(220, 265, 200, 30), Qt::AlignCenter, QString::fromUtf8("Garaje (no habitable)"));
  Notas(p, s, 350,
        {"Es el caso típico de garajes. Del local no habitable sólo se indica la superficie que da al exterior (no la "
         "que da al terreno u a otro local)."});
}

void SueloExterior(QPainter& p, const QSize& s) {
  Fondo(p, s, "Suelo al exterior");
  p.fillRect(QRect(0, 50, s.width(), 270), kCielo);
  Suelo(p, s, 320);
  p.setPen(QPen(kAzul, 2));
  p.setBrush(kMuro);
  p.drawRect(QRectF(100, 90, 220, 230));
  p.drawRect(QRectF(320, 90, 260, 20));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(320, 110, 260, 80));
  p.setBrush(kAislante);
  p.drawRect(QRectF(320, 190, 260, 14));
  p.setBrush(kMuro);
  p.drawRect(QRectF(320, 204, 260, 18));
  // Points up at the underside of the slab, which is at 204 + 18 = 222, from the open air below;
  // the head stops 4 pixels before it.
  Flecha(p, QPointF(450, 290), QPointF(450, 226), QColor(200, 40, 40));
  p.setPen(Qt::black);
  p.setFont(Letra(14, true));
  p.drawText(QRectF(370, 130, 160, 30), Qt::AlignCenter, "Local habitable");
  p.drawText(QRectF(460, 260, 160, 30), Qt::AlignLeft, "aire exterior");
  Notas(p, s, 340, {"Suelo de un local habitable sobre el aire exterior (porches, pasos, vuelos)."});
}

void NivelEstanqueidad(QPainter& p, const QSize& s) {
  Fondo(p, s, "Nivel de estanqueidad del espacio no habitable");
  // Ordered from airtight to strongly ventilated. The position in the list is also the number of
  // openings drawn in the box, so the order carries meaning.
  const char* niveles[] = {"Espacio estanco: juntas cerradas, sin aberturas de ventilación",
                           "Espacio medianamente estanco", "Espacio ligeramente ventilado",
                           "Espacio muy ventilado: aberturas permanentes al exterior"};
  for (int i = 0; i < 4; ++i) {
    const QRectF caja(40, 80 + i * 70, 120, 54);
    p.setPen(QPen(kAzul, 2));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(caja);
    for (int a = 0; a < i; ++a) {
      p.setBrush(kCielo);
      // Each opening straddles the top edge, so it reads as a gap in it. The third ends at 10 + 72
      // + 20 = 102 of a width of 120; a fourth would stick out of the box.
      p.drawRect(QRectF(caja.left() + 10 + a * 36, caja.top() - 3, 20, 6));
    }
    p.setPen(Qt::black);
    p.setFont(Letra(15));
    p.drawText(QRectF(180, caja.top(), s.width() - 200, caja.height()), Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromUtf8(niveles[i]));
  }
  Notas(p, s, 370,
        {"Cuanto más ventilado está el espacio no habitable, más se acerca su temperatura a la exterior y mayor es "
         "la pérdida a través del cerramiento que lo separa del local habitable."});
}

void RenovacionesHora(QPainter& p, const QSize& s) {
  Fondo(p, s, "Número de renovaciones por hora");
  p.setPen(QPen(kAzul, 2));
  p.setBrush(QColor(250, 250, 245));
  p.drawRect(QRectF(80, 100, 300, 180));
  // Both arrows cross a wall of the volume: this one enters at the left, x 80, and the next one
  // leaves at the right, x 380, in a warmer colour.
  Flecha(p, QPointF(20, 150), QPointF(110, 150), QColor(60, 140, 220));
  Flecha(p, QPointF(350, 230), QPointF(440, 230), QColor(200, 80, 60));
  p.setPen(Qt::black);
  p.setFont(Letra(15, true));
  p.drawText(QRectF(120, 170, 220, 30), Qt::AlignCenter, "Volumen total V (m3)");
  p.setFont(Letra(22, true));
  p.setPen(kAzul);
  p.drawText(QRectF(420, 130, 260, 60), Qt::AlignCenter, "n = Q / V");
  p.setFont(Letra(14));
  p.drawText(QRectF(420, 180, 260, 40), Qt::AlignCenter | Qt::TextWordWrap, "Q: caudal de aire exterior (m3/h)");
  Notas(p, s, 310,
        {"El nº de renovaciones es el caudal de aire exterior introducido en una hora dividido por el volumen total, "
         "que incluye el ocupado por los forjados y las particiones interiores.",
         "El caudal debe cumplir el CTE-HS3 (tabla 2.1), que marca el valor mínimo."});
}

void JuntaMarco(QPainter& p, const QSize& s) {
  Fondo(p, s, "Encuentro de la fachada con las jambas de ventana");
  const char* tipos[] = {"Marco en el plano del aislante", "Marco en el plano interior", "Marco en el plano exterior"};
  for (int i = 0; i < 3; ++i) {
    // Three sections 215 apart start at 40, 255 and 470. The captions are 200 wide and begin 10 to
    // the left, so they do not run into each other.
    const double x = 40 + i * 215;
    p.setPen(QPen(kAzul, 2));
    p.setBrush(kMuro);
    p.drawRect(QRectF(x, 90, 60, 200));
    p.setBrush(kAislante);
    p.drawRect(QRectF(x + 60, 90, 20, 200));
    p.setBrush(kMuro);
    p.drawRect(QRectF(x + 80, 90, 30, 200));
    p.setBrush(QColor(250, 250, 245));
    // Cuts the window opening by painting over the three layers at once, so it has to come after
    // them and before the frame.
    p.drawRect(QRectF(x, 170, 110, 40));
    // Left edge of the frame in a wall 110 thick: at 60 it lies in the insulation, at 90 it ends
    // flush with the inner face (90 + 20 = 110), and at 0 it is flush with the outer one. The
    // order matches `tipos`.
    const double marco = i == 0 ? x + 60 : i == 1 ? x + 90 : x;
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(marco, 165, 20, 50));
    p.setPen(Qt::black);
    p.setFont(Letra(13));
    p.drawText(QRectF(x - 10, 300, 200, 40), Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(tipos[i]));
  }
  Notas(p, s, 350, {"Sección horizontal por la jamba: exterior a la izquierda, interior a la derecha."});
}

void Iluminancias(QPainter& p, const QSize& s) {
  Fondo(p, s, "Iluminancia mínima por zona de un lugar de trabajo");
  // Fixed texts, already with the Spanish thousands point. Nine rows end at 80 + 234 = 314, within
  // the 340 height this picture has in Lista.
  Tabla(p, 30, 80, {400, 160},
        {{QString::fromUtf8("Zona o parte del lugar de trabajo"), QString::fromUtf8("Mínimo (lux)")},
         {QString::fromUtf8("Tareas con exigencias visuales bajas"), "100"},
         {QString::fromUtf8("Tareas con exigencias visuales moderadas"), "200"},
         {QString::fromUtf8("Tareas con exigencias visuales altas"), "500"},
         {QString::fromUtf8("Tareas con exigencias visuales muy altas"), "1.000"},
         {QString::fromUtf8("Áreas o locales de uso ocasional"), "50"},
         {QString::fromUtf8("Áreas o locales de uso habitual"), "100"},
         {QString::fromUtf8("Vías de circulación de uso ocasional"), "25"},
         {QString::fromUtf8("Vías de circulación de uso habitual"), "50"}});
}

std::vector<Dibujo> Lista() {
  using namespace edificio;
  // The drawings use coordinates chosen for this size and do not scale, so a smaller picture would
  // cut them off.
  constexpr int W = 700, H = 460;
  // File names come from the same functions and constants of the program's help texts, so a
  // renamed picture is drawn under its new name. Two subjects that gave the same name would make
  // main report a repeated picture.
  std::vector<Dibujo> d = {
      {std::string(ImagenDeTema("ConceptoGrupo")), W, H, true, ConceptoGrupo},
      {std::string(ImagenDeTema("Techo ventilado")), W, H, true, CubiertaOtro},
      {std::string(ImagenDeTema("CubiertaIncli")), W, H, true, TechoInclinado},
      {std::string(ImagenDeTema("Profundidad suelo")), W, H, true, SueloTerreno},
      {std::string(ImagenDeTema("Muro Area variable")), W, H, true, PlanoFachada},
      {std::string(ImagenDeTema("Profundidad muro")), W, H, true, MuroTerreno},
      {std::string(ImagenDeTema("Factor Solar 1")), W, H, true,
       [](QPainter& p, const QSize& s) { FactorSolar(p, s, false); }},
      {std::string(ImagenDeTema("Factor Solar 2")), W, H, true,
       [](QPainter& p, const QSize& s) { FactorSolar(p, s, true); }},
      {std::string(ImagenDeTema("Toldos")), W, H, true, Toldos},
      {std::string(ImagenDeTema("Suelo no acondicionado")), W, H, true, SueloOtro},
      {std::string(ImagenDeTema("Cubierta Hz")), W, H, true, CubiertaHz},
      {std::string(ImagenDeTema("Suelo al exterior")), W, H, true, SueloExterior},
      {std::string(ImagenDeTema("Nivel estanqueidad")), W, H, true, NivelEstanqueidad},
      {std::string(ImagenDeTema("Renovaciones")), W, H, true, RenovacionesHora},
      {std::string(ImagenDeTema("Persianas")), W, H, true, Persianas},
      {std::string(kImagenJuntaMarco), W, H, true, JuntaMarco},
      {std::string(ImagenDeAnoCodigo(2019)), W, H, true, UCTE},
      {std::string(ImagenDeAnoCodigo(2013)), W, H, true, UCTE2013},
      {std::string(ImagenDeAnoCodigo(1979)), W, H, true,
       [](QPainter& p, const QSize& s) {
         // A picture function takes only the painter and the size; the lambda adds the title, the
         // period's key and the caption.
         TablaPeriodo(p, s, "Construcción 1979 - 2013 (NBE CT-79)", "1979-2013",
                      "Edificios construidos entre 1979 y 2013, según la norma NBE CT-79.");
       }},
      {std::string(ImagenDeAnoCodigo(2000)), W, H, true,
       [](QPainter& p, const QSize& s) {
         TablaPeriodo(p, s, "Construcción anterior a 1979", "Antes_1979",
                      "Edificios construidos antes de la norma NBE CT-79.");
       }},
      {std::string(kImagenLimitesKq), W, H, true, Kqlim},
      {std::string(kImagenIluminancias), 620, 340, true, Iluminancias},
      {std::string(kImagenLimitesVEEI), 620, 580, true, LimitesVEEI},
  };
  struct Tipologia {
    std::string_view pagina;
    // Both arrays run in step with the picture number that ImagenDeTipologia receives. -1 means
    // that the defaults hold no value for that kind, and TablaTipologia then writes an
    // explanation.
    int elementos[3];
    const char* titulos[3];
  };
  const Tipologia tipologias[] = {
      {"Muros", {UMurosExt, UMurosL_Ln, -1}, {"Muro exterior", "Muro interior", "Muro a terreno"}},
      {"Cubiertas", {UCubExt, UCubL_Ln, -1}, {"Cubierta exterior", "Forjado interior", "Cubierta a terreno"}},
      {"Suelos", {USueloExt, USueloL_Ln, USueloT}, {"Suelo exterior", "Forjado interior", "Suelo a terreno"}},
  };
  for (const Tipologia& t : tipologias)
    for (int i = 0; i < 3; ++i) {
      // Copied to locals so that the lambda can hold them by value. It runs long after this
      // function has returned, when `t` and the list no longer exist; the title's pointer is still
      // good because it names a string literal.
      const int elemento = t.elementos[i];
      const char* titulo = t.titulos[i];
      d.push_back(
          {std::string(ImagenDeTipologia(t.pagina, i)), W, H, true, [elemento, titulo](QPainter& p, const QSize& s) {
             // The joined title is a temporary that lives until the call ends, which is as long as
             // TablaTipologia needs it.
             TablaTipologia(p, s, (std::string("U por defecto: ") + titulo).c_str(), elemento, titulo);
           }});
    }
  return d;
}

}  // namespace

std::vector<Dibujo> DibujosAyuda() { return Lista(); }

}  // namespace dibujos
