#pragma once
// The pictures of programa/bmp/ drawn by the pictures tool. Each area of the
// program keeps its pictures in a file of its own (dibujos_<area>.cpp) with a
// function returning its table; Todos() joins them. Shared drawing helpers
// live in Comun.cpp.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace dibujos {

// One picture: file name under bmp/ (may hold a subfolder, "Materiales/1.bmp"),
// size, colour depth and how it is drawn.
struct Dibujo {
  std::string fichero;
  int ancho, alto;
  bool indexado;  // 8-bit palette (smaller files); false: 24-bit, as pictures read by the BMP decoder must be
  std::function<void(QPainter&, const QSize&)> dibuja;
};

extern const QColor kAzul;
extern const QColor kGrisClaro;
extern const QColor kSi;
extern const QColor kNo;
// Colours of the rating letters A to G.
extern const QColor kLetras[7];

QFont Letra(int puntos, bool negrita = false);
// A house seen from the front: walls, roof, door and two windows.
void Casa(QPainter& p, const QRectF& r, const QColor& pared, const QColor& tejado);
// The rating scale: seven bars of growing length with their letters.
void Escala(QPainter& p, const QRectF& r);
// A blue title band across the top of a picture.
void Titulo(QPainter& p, const QSize& s, const QString& titulo);

// The tables of each area.
std::vector<Dibujo> DibujosGenerales();
std::vector<Dibujo> DibujosResultados();
std::vector<Dibujo> DibujosEdificio();
std::vector<Dibujo> DibujosMuros();
std::vector<Dibujo> DibujosEnvolvente();
std::vector<Dibujo> DibujosHuecos();
std::vector<Dibujo> DibujosAyuda();
std::vector<Dibujo> DibujosEquipos();
std::vector<Dibujo> DibujosCurvas();
std::vector<Dibujo> DibujosEsquemas();
std::vector<Dibujo> DibujosInforme();

std::vector<Dibujo> Todos();

}  // namespace dibujos
