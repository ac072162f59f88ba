#pragma once
// Rules of the general data page that need no widget: the reading of the final
// daily litres and the reduction of a project picture to its frame (the values
// derived from others are in engine/Derivados.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Derivados.h"

class Edificio;
struct DatosGenerales;

namespace edificio {

// The final daily litres typed by the user, read as every entry is (an empty
// text is 0), or a refusal message (caption "Valor incorrecto") when the text is
// no number a float holds (what is wrong with it said first) or lies outside the
// range of its entry ("Consumo_agua_litros_dias"), the one a project file's is held to.
// The refusal ends with the litres `anterior` kept, as the page shows them ("Se mantiene
// el valor anterior: 120 litros/día").
struct LecturaConsumo {
  std::optional<float> litros;
  std::string mensaje;
};
LecturaConsumo LeeConsumoACS(const std::string& texto, float anterior = 0.0f);

// Frame of the project pictures, pixels.
inline constexpr unsigned kAnchoMarcoImagen = 241;
inline constexpr unsigned kAltoMarcoImagen = 249;
// Point sampling of RGB pixels (top row first) into `ancho` x `alto`: target
// pixel (x, y) is source pixel (trunc(x * W / ancho), trunc(y * H / alto)).
std::vector<std::uint8_t> ReduceRGB(const std::vector<std::uint8_t>& rgb, unsigned anchoOrigen, unsigned altoOrigen,
                                    unsigned ancho, unsigned alto);
// The picture only shrinks when it is larger than the frame in both directions.
inline bool NecesitaReduccion(unsigned ancho, unsigned alto) {
  return ancho > kAnchoMarcoImagen && alto > kAltoMarcoImagen;
}
// A 24-bit BMP file of the picture reduced to the frame.
std::vector<std::uint8_t> ImagenReducida(const std::vector<std::uint8_t>& rgb, unsigned ancho, unsigned alto);

}  // namespace edificio
