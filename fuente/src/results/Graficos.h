#pragma once
// Chart models of the result pages: what a chart shows (title, points with label, value,
// position and colour) as plain values, so the figures are computed and tested without a
// window and the window only draws them.

#include <cstdint>
#include <string>
#include <vector>

namespace resultados {

// 0xRRGGBB; kColorAutomatico lets the chart take its own colour sequence.
using Color = std::uint32_t;
inline constexpr Color kColorAutomatico = 0xFF000000u;
constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r) << 16) | (static_cast<Color>(g) << 8) | static_cast<Color>(b);
}

struct PuntoGrafico {
  std::string etiqueta;
  float valor = 0;
  float x = 0;  // bars only
  Color color = kColorAutomatico;
  friend bool operator==(const PuntoGrafico&, const PuntoGrafico&) = default;
};

struct ModeloGrafico {
  std::string titulo;
  std::string tituloEje;  // left axis of bar charts
  std::vector<PuntoGrafico> puntos;
  bool visible = true;
  // The refill wrote this chart; a chart it leaves keeps what it showed before.
  bool rellenado = false;

  float Suma() const {
    float s = 0;
    for (const PuntoGrafico& p : puntos) s += p.valor;
    return s;
  }
};

// A chart title's number: `decimales` decimals, at most five significant digits
// (scientific notation beyond), with the given decimal separator.
std::string NumeroTitulo(float valor, int decimales, char separador);

}  // namespace resultados
