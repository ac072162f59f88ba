// Scheme pictures of the systems window's panels and of the solar thermal
// page. Every name the panels' layout can load is drawn; what a picture holds
// comes from one table of the parts its name stands for, so the picture of
// "ACSDepositoSolarRet.bmp" shows a tank, a solar loop and a return loop.
#include <QPainterPath>
#include <bit>
#include <cstdint>

#include "Dibujos.h"
#include "systems/DisposicionPaneles.h"

namespace dibujos {
namespace {

// One bit per part, so that a picture is a single mask. With the fixed unsigned underlying type,
// OR-ing enumerators gives an unsigned value that fits the mask without a cast. A new part needs a
// bit of its own.
enum Pieza : std::uint32_t {
  Caldera = 1u << 0,
  BombaCalor = 1u << 1,
  Partida = 1u << 2,
  Calentador = 1u << 3,
  Termo = 1u << 4,
  Resistencia = 1u << 5,
  Deposito = 1u << 6,
  Intercambiador = 1u << 7,
  Interacumulador = 1u << 8,
  Retorno = 1u << 9,
  Solar = 1u << 10,
  Colector = 1u << 11,
  Radiador = 1u << 12,
  Fancoil = 1u << 13,
  Conductos = 1u << 14,
  Suelo = 1u << 15,
  Split = 1u << 16,
  Ventana = 1u << 17,
  UTA = 1u << 18,
  Estacional = 1u << 19,
  Consumo = 1u << 20,
  Frio = 1u << 21,
  Calor = 1u << 22,
  Red = 1u << 23,
};

// What each part of a picture's name stands for. A name holds every part
// whose text it contains.
struct Parte {
  // Fragment searched for anywhere in the file name, with case respected.
  const char* texto;
  // Bits added when the fragment is found; one fragment may stand for several parts.
  std::uint32_t piezas;
};
// Matches accumulate, so the order of the rows doesn't matter and a longer fragment doesn't hide a
// shorter one inside it: "SplitG" sets Partida and, through "Split", Split as well. Before adding
// a short fragment, check that it doesn't turn up inside unrelated names.
constexpr Parte kPartes[] = {
    {"CalACS", Caldera},
    {"1BC1Cal", Caldera | BombaCalor},
    {"CalMixta", Caldera},
    {"Caldera", Caldera},
    {"MixtaDirecto", Caldera},
    {"Calen", Calentador},
    {"BC", BombaCalor},
    {"Mono", BombaCalor},
    {"Part", BombaCalor | Partida},
    {"1Frio", BombaCalor},
    {"Termo", Termo},
    {"Resis", Resistencia},
    {"Resit", Resistencia},
    {"Electrico", Resistencia},
    {"Deposito", Deposito},
    {"DepIntercambiador", Deposito | Intercambiador},
    {"Intercamb", Intercambiador},
    {"intercambiador", Intercambiador},
    {"Interacu", Interacumulador},
    {"interacu", Interacumulador},
    {"InterACS", Interacumulador},
    {"PasoACSInter", Interacumulador},
    {"Ret", Retorno},
    {"Solar", Solar},
    {"solar", Solar},
    {"Red", Red},
    {"Cole", Colector},
    {"Radiador", Radiador},
    {"Fancoil", Fancoil},
    {"Conductos", Conductos},
    {"Suelo", Suelo},
    {"Split", Split},
    {"VRV", Split},
    {"Ventana", Ventana},
    {"UTA", UTA},
    {"Desc", Estacional},
    {"Consumo", Consumo},
    {"Directo_solar_intercambiador", Deposito},
    {"Recirculado_solar", Deposito},
    {"SplitG", Partida},
    {"frio", Frio},
    {"Frio", Frio},
    {"Rever", Frio | Calor},
    {"calor", Calor},
    {"Calor", Calor},
};

// ORs the bits of every fragment found. "TDescRetSolar.bmp" gives Estacional | Retorno | Solar,
// that is 0x80600. A name with no match gives 0, which Esquema draws as a bare pipe and tap.
std::uint32_t Piezas(const std::string& nombre) {
  std::uint32_t p = 0;
  for (const Parte& t : kPartes)
    if (nombre.find(t.texto) != std::string::npos) p |= t.piezas;
  return p;
}

const QColor kCaliente(205, 60, 45);
const QColor kFria(40, 110, 200);
const QColor kSol(240, 170, 20);
const QColor kEquipo(228, 234, 242);

// Leaves the brush empty on return, so that outlines drawn afterwards, such as the fan circle or
// the collector bar, aren't filled with the block's colour.
void Bloque(QPainter& p, const QRectF& r, const QString& texto, const QColor& fondo = kEquipo) {
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(fondo);
  p.drawRoundedRect(r, 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setFont(Letra(7, true));
  p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

void Tubo(QPainter& p, QPointF a, QPointF b, const QColor& c, bool discontinuo = false) {
  p.setPen(QPen(c, 2, discontinuo ? Qt::DashLine : Qt::SolidLine));
  p.drawLine(a, b);
}

void Tanque(QPainter& p, const QRectF& r, std::uint32_t k) {
  // Warm at the top and cool at the bottom, as water settles in a tank. The gradient uses picture
  // coordinates, so it has to be built from this tank's own rectangle.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(240, 170, 160));
  g.setColorAt(1, QColor(170, 200, 240));
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(g);
  p.drawRoundedRect(r, 8, 8);
  p.setBrush(Qt::NoBrush);
  if (k & Interacumulador) {  // the coil inside the tank
    QPainterPath s;
    s.moveTo(r.left() + 6, r.bottom() - 10);
    // Zigzag climbing 7 px per pass, with even i ending at the right wall and odd i at the left.
    // For a tank from (8, 38) to (38, 102) it starts at (14, 92) and goes through (32, 86), (14,
    // 79), (32, 72) and (14, 65).
    for (int i = 0; i < 4; ++i) s.lineTo(r.right() - 6 - (i % 2) * (r.width() - 12), r.bottom() - 16 - i * 7);
    // The coil takes the colour of the circuit feeding it: the solar loop if there is one,
    // otherwise the generator.
    p.setPen(QPen(k & Solar ? kSol : kCaliente, 1.6));
    p.drawPath(s);
  }
  // Independent of the coil, so a tank with both parts shows both.
  if (k & Resistencia) {
    p.setPen(QPen(QColor(120, 40, 160), 2));
    p.drawLine(QPointF(r.left() + 4, r.center().y() + 8), QPointF(r.right() - 10, r.center().y() + 8));
  }
}

void Intercambio(QPainter& p, const QRectF& r) {
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
  p.setBrush(Qt::NoBrush);
}

void Captador(QPainter& p, const QRectF& r) {
  QPolygonF c;
  c << QPointF(r.left(), r.bottom()) << QPointF(r.left() + r.width() * 0.3, r.top()) << QPointF(r.right(), r.top())
    << QPointF(r.right() - r.width() * 0.3, r.bottom());
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(40, 70, 130));
  p.drawPolygon(c);
  p.setPen(QPen(QColor(150, 180, 230), 1));
  for (int i = 1; i < 4; ++i) {
    const double t = i / 4.0;
    p.drawLine(QPointF(r.left() + r.width() * 0.3 * (1 - t) + (r.width() * 0.7) * t, r.top() + 0),
               QPointF(r.left() + r.width() * 0.7 * t, r.bottom()));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSol, 2));
  // The sun reaches 13 px above the rectangle (8 to its centre plus a radius of 5), so the caller
  // must leave that room; with the top at 18 it ends at y = 5.
  p.drawEllipse(QPointF(r.right() - 4, r.top() - 8), 5, 5);
}

// The point is where the pipe meets the tap. The spout goes 10 px right and 8 down, and the dotted
// water ends 18 px below the point.
void Grifo(QPainter& p, QPointF a) {
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(a, a + QPointF(10, 0));
  p.drawLine(a + QPointF(10, 0), a + QPointF(10, 8));
  p.setPen(QPen(kFria, 1.5, Qt::DotLine));
  p.drawLine(a + QPointF(10, 10), a + QPointF(10, 18));
}

// Outdoor unit of a split heat pump or air conditioner: a box with a fan.
void UnidadExterior(QPainter& p, const QRectF& r) {
  Bloque(p, r, "");
  p.setPen(QPen(Qt::black, 1));
  p.drawEllipse(r.center(), r.height() * 0.32, r.height() * 0.32);
  p.drawLine(r.center() - QPointF(r.height() * 0.3, 0), r.center() + QPointF(r.height() * 0.3, 0));
}

// The first match wins, so the order of the tests is the rule. "CalMixtaDescDirectoRed.bmp" has
// both Caldera and Estacional and must read as seasonal efficiency.
QString Generador(std::uint32_t k) {
  if (k & Estacional) return QString::fromUtf8("Rend.\nestacional");
  // Tested before the single parts, or the combined unit would be labelled as a boiler alone.
  if ((k & Caldera) && (k & BombaCalor)) return QString::fromUtf8("BC + caldera");
  if (k & Caldera) return "Caldera";
  if (k & Calentador) return "Calentador";
  if (k & Termo) return QString::fromUtf8("Termo eléctrico");
  if (k & BombaCalor) return QString::fromUtf8("Bomba de calor");
  if (k & Ventana) return "Equipo de ventana";
  if (k & Split) return "Equipo split";
  if (k & Radiador) return QString::fromUtf8("Radiador eléctrico");
  if (k & Interacumulador) return "Interacumulador";
  return "Generador";
}

void Emisores(QPainter& p, const QSize& s, std::uint32_t k) {
  // Blue only for cooling alone. A reversible name sets both Frio and Calor and gets the warm
  // colour, as does a name with neither.
  const QColor c = (k & Frio) && !(k & Calor) ? kFria : kCaliente;
  const double y = s.height() * 0.55;
  Tubo(p, QPointF(6, y), QPointF(s.width() - 6, y), c);
  for (int i = 0; i < 3; ++i) {
    // Three emitters, 62 px apart and 44 wide, above the pipe. The last one spans 142 to 186,
    // which fits the 200 px picture width.
    const QRectF r(18 + i * 62, y - 32, 44, 26);
    if (k & Radiador) {
      p.setPen(QPen(Qt::black, 1.2));
      p.setBrush(Qt::white);
      p.drawRect(r);
      for (int j = 1; j < 6; ++j)
        p.drawLine(QPointF(r.left() + j * 7.3, r.top()), QPointF(r.left() + j * 7.3, r.bottom()));
      p.setBrush(Qt::NoBrush);
    } else if (k & Suelo) {
      QPainterPath sp;
      sp.moveTo(r.left(), y + 18);
      // The floor loop is drawn under the pipe instead of in the rectangle, its points alternating
      // between y + 10 and y + 26.
      for (int j = 0; j < 6; ++j) sp.lineTo(r.left() + j * 8, y + 10 + (j % 2) * 16);
      p.setPen(QPen(c, 1.5));
      p.drawPath(sp);
    } else if (k & Conductos) {
      Bloque(p, r.adjusted(0, 6, 0, 0), "");
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(r.bottomLeft() + QPointF(6, 4), r.bottomRight() + QPointF(-6, 4));
    } else if (k & Split) {
      Bloque(p, QRectF(r.left(), r.top() - 6, r.width(), 16), "");
    } else {
      Bloque(p, r, "FC");
    }
  }
  p.setPen(Qt::black);
  p.setFont(Letra(7));
  // Same precedence as the chain in the loop above; keep the two in step, or the caption will name
  // a different emitter from the one drawn.
  const QString t = (k & Radiador)    ? "Radiadores"
                    : (k & Suelo)     ? "Suelo radiante"
                    : (k & Conductos) ? "Conductos"
                    : (k & Split)     ? "Unidades interiores"
                                      : "Fancoils";
  p.drawText(QRectF(0, s.height() - 22, s.width(), 18), Qt::AlignCenter, t);
}

void Esquema(QPainter& p, const QSize& s, const std::string& nombre, std::uint32_t k) {
  p.fillRect(QRect(QPoint(0, 0), s), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  // Comes first and returns, so an air-handling picture ignores the other parts in its name,
  // except Calor, which colours the supply duct.
  if (k & UTA) {
    Bloque(p, QRectF(50, 40, 100, 50), "UTA");
    Tubo(p, QPointF(6, 65), QPointF(50, 65), kFria);
    Tubo(p, QPointF(150, 65), QPointF(194, 65), (k & Calor) ? kCaliente : kFria);
    p.setPen(Qt::black);
    p.setFont(Letra(7));
    p.drawText(QRectF(0, 100, s.width(), 16), Qt::AlignCenter, QString::fromUtf8("Ventilación"));
    return;
  }
  // A name with an emitter shows just the emitters, unless it also has Resistencia or Estacional;
  // those go on to the left-to-right scheme.
  if ((k & (Radiador | Fancoil | Conductos | Suelo)) && !(k & Resistencia) && !(k & Estacional)) {
    Emisores(p, s, k);
    return;
  }
  // Split names normally show indoor units. The name itself is checked because the mask has no bit
  // for "Distri"; those and "SplitG" go on to the generator scheme, where Split yields a labelled
  // block.
  if ((k & Split) && !(k & (Ventana | Estacional)) && nombre.find("Distri") == std::string::npos &&
      nombre.find("SplitG") == std::string::npos) {
    Emisores(p, s, k);
    return;
  }
  // Generator, circuit, consumption or solar scheme: left to right, the
  // solar field, the exchanger, the tank, the generator and the taps.
  double x = 8;
  const double y = 74;
  if (k & Solar) {
    // Solar wins over Red, so a name with both shows the collector and not the mains inlet.
    Captador(p, QRectF(x, 18, 44, 28));
    Tubo(p, QPointF(x + 22, 46), QPointF(x + 22, y), kSol);
    x += 48;
  } else if (k & Red) {
    p.setPen(kFria);
    p.setFont(Letra(7));
    p.drawText(QRectF(2, y - 20, 40, 14), Qt::AlignLeft, "Red");
    Tubo(p, QPointF(2, y), QPointF(x + 28, y), kFria);
    x += 30;
  }
  if (k & Intercambiador) {
    Intercambio(p, QRectF(x, y - 12, 22, 24));
    x += 30;
  }
  if (k & (Deposito | Interacumulador | Termo)) {
    // The mask is passed on because the tank decides from it whether to draw a coil or a heating
    // element.
    Tanque(p, QRectF(x, y - 36, 30, 64), k);
    x += 38;
  }
  if (k & (Caldera | BombaCalor | Calentador | Estacional | Ventana | Split)) {
    if (k & Partida) {
      // The outdoor unit sits above the generator block, and the pipe runs from its lower edge (y
      // = 40) to the top of the block (y - 18 = 56).
      UnidadExterior(p, QRectF(x, 14, 40, 26));
      Tubo(p, QPointF(x + 20, 40), QPointF(x + 20, y - 18), kCaliente);
    }
    Bloque(p, QRectF(x, y - 18, 56, 36), Generador(k), (k & Caldera) ? QColor(250, 226, 210) : kEquipo);
    x += 62;
  } else if (k & Colector) {
    // Reached only when no generator is drawn, as both would use the same place.
    p.setPen(QPen(Qt::black, 1.2));
    p.drawRect(QRectF(x, y - 6, 40, 12));
    for (int i = 0; i < 4; ++i) Tubo(p, QPointF(x + 5 + i * 10, y - 6), QPointF(x + 5 + i * 10, y - 22), kCaliente);
    x += 48;
  }
  // The start is capped so that the pipe still runs rightwards in a full scheme. Collector,
  // exchanger, tank and generator bring x to 8 + 48 + 30 + 38 + 62 = 186, beyond the end at 180,
  // so it starts at 170.
  Tubo(p, QPointF(std::min(x, s.width() - 30.0), y), QPointF(s.width() - 20.0, y), kCaliente);
  Grifo(p, QPointF(s.width() - 22.0, y));
  if (k & Retorno) {
    QPen pen(kCaliente, 1.5, Qt::DashLine);
    p.setPen(pen);
    // Starts 20 px below the pipe, just clear of the tap's dotted water.
    p.drawLine(QPointF(s.width() - 14.0, y + 20), QPointF(s.width() - 14.0, y + 40));
    // Runs back to 60 px left of the cursor, roughly under the last part drawn, or to x = 20 when
    // the scheme is short. With x = 94 it ends at 34.
    p.drawLine(QPointF(s.width() - 14.0, y + 40), QPointF(x > 70 ? x - 60 : 20, y + 40));
    p.setFont(Letra(7));
    p.drawText(QRectF(0, y + 42, s.width(), 14), Qt::AlignCenter, "Retorno");
  }
}

// The solar page's own schemes: one per kind of solar system.
std::uint32_t PiezasSolares(const std::string& nombre) { return Piezas(nombre) | Solar; }

}  // namespace

std::vector<Dibujo> DibujosEsquemas() {
  std::vector<Dibujo> v;
  // The layout's own list is the starting point, so a name added there gets its picture without a
  // change here. Names appended below aren't checked for duplicates.
  std::vector<std::string> nombres = sistemas::EsquemasDisposicion();
  for (const char* solar :
       {"Directo_solar_intercambiador.bmp", "Directo_solar_interacumulador.bmp", "Recirculado_solar.bmp",
        "Recirculado_solar_interacumulador.bmp", "Recirculado_solar_DepIntercambiador.bmp"})
    nombres.emplace_back(solar);
  // Seasonal-efficiency generators of the combined panels, whose combos offer no such configuration.
  for (const char* desc :
       {"CalMixtaDescDirectoRed.bmp", "CalMixtaDescDirectoRedRet.bmp", "CalMixtaDescDirectoSolar.bmp",
        "CalMixtaDescDirectoSolarRet.bmp", "TDescRed.bmp", "TDescRetRed.bmp", "TDescSolar.bmp", "TDescRetSolar.bmp"})
    nombres.emplace_back(desc);
  for (const std::string& n : nombres) {
    // Worked out once per name, here and not at each paint. The test is for "_solar" in lower
    // case, the form used by the solar page's names.
    const std::uint32_t k = n.find("_solar") != std::string::npos ? PiezasSolares(n) : Piezas(n);
    // The name and mask are captured by value because the drawing may run after this function has
    // returned, when the list of names is gone. Esquema's fixed positions assume the 200 x 140
    // size.
    v.push_back({"Equipos/" + n, 200, 140, true, [n, k](QPainter& p, const QSize& s) { Esquema(p, s, n, k); }});
  }
  return v;
}

}  // namespace dibujos
