#pragma once
// Rules of the general data page that need no widget: the served areas that
// follow the habitable area, the hot-water figures, the final daily litres and
// the reduction of a project picture to its frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Edificio;
struct DatosGenerales;

namespace edificio {

// Services whose first installation is a seasonal-efficiency or dedicated
// heat-pump configuration serve the whole habitable area: their served areas
// of the kinds they cover become `area`. Other services, and a service
// without installation, are left as they are.
void ActualizaSuperficiesServidas(Edificio& e, float area);

// Hot-water figures of the active building (litres/day at 60 degC).
struct FigurasACS {
  float personas;
  float factor;
  float demanda;
};
FigurasACS CalculaFigurasACS(const Edificio& e);
// The final daily litres after a typed change of what the demand derives from (the rooms,
// the typologies): litres taken from the demand follow it either way, others are raised to
// it when below. True when `g` changed.
bool SigueDemandaACS(DatosGenerales& g, float demanda);
// The same on the building after a change of its use: a tertiary building's litres are the
// user's ("Aceptar" takes the demand) unless they still are the derived ones.
void SigueDemandaACS(Edificio& e);
// A new project's litres: the demand of its typologies, held from the first moment.
void TomaDemandaACS(Edificio& e);

// Highest final daily hot-water consumption accepted, litres/day.
inline constexpr float kConsumoACSMaximo = 10000000.0f;
// The final daily litres typed by the user, read as every entry is (an empty
// text is 0), or a refusal message (caption "Valor incorrecto") when the text is
// no number a float holds (what is wrong with it said first), is negative or is
// above the maximum. The refusal ends with the litres `anterior` kept, as the page
// shows them ("Se mantiene el valor anterior: 120 litros/dia").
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
