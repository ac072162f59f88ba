#include "building/DatosGlobales.h"

#include "funbas/Bmp.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace edificio {

LecturaConsumo LeeConsumoACS(const std::string& texto, float anterior) {
  const TFunBas::Parametro& p = *TFunBas::BuscaParametro("Consumo_agua_litros_dias");
  const std::string limites = std::string(p.descripcion) + " debe estar entre " + TFunBas::FormatoGeneral(p.minimo) +
                              " y " + TFunBas::FormatoGeneral(p.maximo) + std::string(p.unidad) +
                              ". Se mantiene el valor anterior: " + platform::formatFixed(anterior, 0, ',') +
                              std::string(p.unidad);
  const platform::NumberText t = platform::readFloat(texto, ',', platform::Points::Typed);
  if (t.problem == platform::NumberProblem::Empty) return {0.0f, {}};
  if (t.problem != platform::NumberProblem::None)
    return {std::nullopt, platform::numberProblemText(t, texto) + ". " + limites};
  if (t.value < p.minimo || t.value > p.maximo) return {std::nullopt, limites};
  return {t.value == 0.0 ? 0.0f : static_cast<float>(t.value), {}};
}

std::vector<std::uint8_t> ReduceRGB(const std::vector<std::uint8_t>& rgb, unsigned w, unsigned h, unsigned tw,
                                    unsigned th) {
  std::vector<std::uint8_t> destino(static_cast<std::size_t>(tw) * th * 3, 0);
  if (w == 0 || h == 0 || rgb.size() < static_cast<std::size_t>(w) * h * 3) return destino;
  const double sx = static_cast<double>(w) / tw;
  const double sy = static_cast<double>(h) / th;
  for (unsigned y = 0; y < th; ++y) {
    const auto fy = static_cast<std::size_t>(static_cast<double>(y) * sy);
    for (unsigned x = 0; x < tw; ++x) {
      const auto fx = static_cast<std::size_t>(static_cast<double>(x) * sx);
      const std::size_t o = (fy * w + fx) * 3;
      const std::size_t d = (static_cast<std::size_t>(y) * tw + x) * 3;
      destino[d] = rgb[o];
      destino[d + 1] = rgb[o + 1];
      destino[d + 2] = rgb[o + 2];
    }
  }
  return destino;
}

std::vector<std::uint8_t> ImagenReducida(const std::vector<std::uint8_t>& rgb, unsigned w, unsigned h) {
  std::vector<std::uint8_t> bmp;
  CodificaBMP(bmp, ReduceRGB(rgb, w, h, kAnchoMarcoImagen, kAltoMarcoImagen), kAnchoMarcoImagen, kAltoMarcoImagen);
  return bmp;
}

}  // namespace edificio
