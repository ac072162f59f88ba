// Pictures of thermal bridges, surroundings, roofs and floors.
#include <algorithm>
#include <cmath>

#include "Dibujos.h"

namespace dibujos {

// ---- Thermal-bridge junctions (the thermal-bridge page) ----
namespace {

const QColor kMuro(196, 120, 88);
const QColor kHormigon(170, 170, 170);
const QColor kAislante(250, 220, 90);
const QColor kTerreno(150, 110, 70);
const QColor kVidrio(170, 210, 240);

enum class Junta { Fachada, Esquina, Ventana, Pilar, Terreno };
// Where the insulation runs: none, on the wall only, wrapping the junction outside, inside.
enum class Aislado { No, Hoja, Continuo, Interior, Propio, Defecto };

void Bloque(QPainter& p, const QRectF& r, const QColor& c) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(c);
  p.drawRect(r);
}

// Heat-flow arrow across the junction, red where the bridge is strong.
void Flecha(QPainter& p, QPointF a, QPointF b, bool fuerte) {
  p.setPen(QPen(fuerte ? QColor(210, 30, 30) : QColor(40, 120, 210), 2));
  p.drawLine(a, b);
  const QPointF d = (b - a) / std::max(1.0, std::hypot((b - a).x(), (b - a).y()));
  const QPointF n(-d.y(), d.x());
  p.drawLine(b, b - d * 6 + n * 4);
  p.drawLine(b, b - d * 6 - n * 4);
}

void Rotulo(QPainter& p, const QSize& s, const QString& texto) {
  p.setPen(Qt::black);
  p.setFont(Letra(7));
  p.drawText(QRectF(2, s.height() - 14, s.width() - 4, 12), Qt::AlignCenter, texto);
}

void DibujaJunta(QPainter& p, const QSize& s, Junta j, Aislado a) {
  p.fillRect(QRect(QPoint(), s), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = s.width(), h = s.height() - 14;
  const bool hoja = a == Aislado::Hoja || a == Aislado::Continuo;
  if (a == Aislado::Propio || a == Aislado::Defecto) {
    // Values not drawn from a kind: the junction outlined, with a mark of where they come from.
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(w * 0.35, 6, w * 0.2, h - 12));
    p.drawRect(QRectF(6, h * 0.45, w - 12, h * 0.15));
    p.setPen(a == Aislado::Propio ? QColor(32, 60, 125) : QColor(0, 128, 0));
    p.setFont(Letra(18, true));
    p.drawText(QRectF(w * 0.55, 4, w * 0.45, h * 0.45), Qt::AlignCenter, a == Aislado::Propio ? "Ψ?" : "Ψ");
  } else if (j == Junta::Fachada) {
    // Section: a facade leaf crossed by a slab.
    const QRectF muro(w * 0.45, 4, w * 0.16, h - 8);
    Bloque(p, muro, kMuro);
    Bloque(p, QRectF(4, h * 0.45, w * 0.57 - 4, h * 0.14), kHormigon);
    // Insulated slab front: a strip over the slab only; continuous: the whole leaf.
    if (a == Aislado::Continuo) Bloque(p, QRectF(w * 0.61, 4, w * 0.07, h - 8), kAislante);
    if (a == Aislado::Hoja) Bloque(p, QRectF(w * 0.61, h * 0.43, w * 0.07, h * 0.18), kAislante);
    Flecha(p, QPointF(w * 0.2, h * 0.52), QPointF(w * 0.92, h * 0.52), a == Aislado::No || a == Aislado::Hoja);
  } else if (j == Junta::Esquina) {
    // Plan: an outward corner of two leaves.
    Bloque(p, QRectF(w * 0.25, h * 0.25, w * 0.6, h * 0.16), kMuro);
    Bloque(p, QRectF(w * 0.25, h * 0.25, w * 0.14, h * 0.7), kMuro);
    if (hoja) {
      Bloque(p, QRectF(w * 0.25, h * 0.16, w * 0.6, h * 0.09), kAislante);
      Bloque(p, QRectF(w * 0.18, h * 0.16, w * 0.07, h * 0.79), kAislante);
    }
    Flecha(p, QPointF(w * 0.6, h * 0.7), QPointF(w * 0.12, h * 0.08), a != Aislado::Continuo);
  } else if (j == Junta::Ventana) {
    // Plan: a jamb with its frame; the insulation stops short of, meets or wraps the frame.
    Bloque(p, QRectF(4, h * 0.3, w * 0.5, h * 0.3), kMuro);
    Bloque(p, QRectF(w * 0.54, h * 0.34, w * 0.1, h * 0.22), QColor(90, 90, 90));
    Bloque(p, QRectF(w * 0.64, h * 0.42, w * 0.32, h * 0.06), kVidrio);
    if (a != Aislado::No)
      Bloque(p, QRectF(4, h * 0.2, a == Aislado::Continuo ? w * 0.5 : w * 0.56, h * 0.1), kAislante);
    if (a == Aislado::Interior) Bloque(p, QRectF(w * 0.44, h * 0.2, w * 0.1, h * 0.4), kMuro.darker(115));
    Flecha(p, QPointF(w * 0.5, h * 0.8), QPointF(w * 0.56, h * 0.1), a != Aislado::Continuo);
  } else if (j == Junta::Pilar) {
    // Plan: a pillar within the facade, its insulation outside or inside.
    Bloque(p, QRectF(4, h * 0.35, w - 8, h * 0.25), kMuro);
    Bloque(p, QRectF(w * 0.38, h * 0.3, w * 0.24, h * 0.35), kHormigon);
    if (a == Aislado::Hoja || a == Aislado::Continuo) Bloque(p, QRectF(4, h * 0.22, w - 8, h * 0.08), kAislante);
    if (a == Aislado::Interior) Bloque(p, QRectF(w * 0.38, h * 0.65, w * 0.24, h * 0.08), kAislante);
    Flecha(p, QPointF(w * 0.5, h * 0.9), QPointF(w * 0.5, h * 0.05), a == Aislado::No);
  } else {
    // Section: the facade meeting a floor on the ground.
    Bloque(p, QRectF(0, h * 0.62, w, h * 0.38), kTerreno);
    Bloque(p, QRectF(w * 0.4, 4, w * 0.16, h * 0.7), kMuro);
    Bloque(p, QRectF(4, h * 0.55, w * 0.52, h * 0.1), kHormigon);
    Flecha(p, QPointF(w * 0.2, h * 0.45), QPointF(w * 0.8, h * 0.9), true);
  }
}

Dibujo Junta_(const char* fichero, Junta j, Aislado a, const char* rotulo) {
  return {fichero, 120, 90, true, [j, a, rotulo](QPainter& p, const QSize& s) {
            DibujaJunta(p, s, j, a);
            Rotulo(p, s, QString::fromUtf8(rotulo));
          }};
}

// The 23 pictures of the junction kinds shown on the thermal-bridge page.
std::vector<Dibujo> DibujosPuentesTermicos() {
  using J = Junta;
  using A = Aislado;
  return {
      Junta_("FrenteForjadoNoAislado2.bmp", J::Fachada, A::No, "Frente forjado no aislado"),
      Junta_("FrenteForjadoNoAislado3.bmp", J::Esquina, A::No, "Esquina sin aislar"),
      Junta_("FrenteForjadoAislado2.bmp", J::Fachada, A::Hoja, "Frente forjado aislado"),
      Junta_("FrenteForjadoAislado3.bmp", J::Esquina, A::Hoja, "Esquina aislada"),
      Junta_("AislamientoContinuoFachada2.bmp", J::Fachada, A::Continuo, "Aislamiento continuo"),
      Junta_("AislamientoContinuoFachada3.bmp", J::Esquina, A::Continuo, "Esquina continua"),
      Junta_("VentanaAislContinuoMarco2.bmp", J::Ventana, A::Continuo, "Aislamiento hasta el marco"),
      Junta_("VentanaSinAislFachada2.bmp", J::Ventana, A::No, "Jamba sin aislamiento"),
      Junta_("VentanaNoAislContinuoMarco2.bmp", J::Ventana, A::Interior, "Hoja doblada en la jamba"),
      Junta_("PilarNoAislado.bmp", J::Pilar, A::No, "Pilar no aislado"),
      Junta_("PilarAisladoExterior.bmp", J::Pilar, A::Hoja, "Pilar aislado por el exterior"),
      Junta_("PilarAisladoInterior.bmp", J::Pilar, A::Interior, "Pilar aislado por el interior"),
      Junta_("PuenteTerrenoNormal.bmp", J::Terreno, A::No, "Encuentro con el terreno"),
      Junta_("ParticularFachada2.bmp", J::Fachada, A::Propio, "Fachada: valores fijados"),
      Junta_("ParticularFachada3.bmp", J::Esquina, A::Propio, "Esquina: valores fijados"),
      Junta_("ParticularVentana2.bmp", J::Ventana, A::Propio, "Ventana: valores fijados"),
      Junta_("ParticularPilar.bmp", J::Pilar, A::Propio, "Pilar: valores fijados"),
      Junta_("ParticularTerreno.bmp", J::Terreno, A::Propio, "Terreno: valores fijados"),
      Junta_("LiderFachada2.bmp", J::Fachada, A::Defecto, "Fachada: por defecto"),
      Junta_("LiderFachada3.bmp", J::Esquina, A::Defecto, "Esquina: por defecto"),
      Junta_("LiderVentana2.bmp", J::Ventana, A::Defecto, "Ventana: por defecto"),
      Junta_("LiderPilar.bmp", J::Pilar, A::Defecto, "Pilar: por defecto"),
      Junta_("LiderTerreno.bmp", J::Terreno, A::Defecto, "Terreno: por defecto"),
  };
}

}  // namespace
// ---- end of thermal-bridge junctions ----

std::vector<Dibujo> DibujosEnvolvente() {
  std::vector<Dibujo> todos = DibujosPuentesTermicos();
  return todos;
}

}  // namespace dibujos
