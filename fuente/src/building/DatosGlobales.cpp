#include "building/DatosGlobales.h"

#include <array>
#include <string_view>

#include "engine/equipos/DemandaACS.h"
#include "funbas/Bmp.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

namespace edificio {

namespace {

using namespace std::string_view_literals;
constexpr std::array kConfiguracionesSuperficie{"Rend. estacional"sv, "Rend. estacional (agua)"sv,
                                                "1 BC aire-agua dedicada"sv};

bool ConfiguracionDeSuperficie(std::string_view seleccion) {
  for (std::string_view c : kConfiguracionesSuperficie)
    if (c == seleccion) return true;
  return false;
}

}  // namespace

void ActualizaSuperficiesServidas(Edificio& e, float a) {
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    SistemaResidencial* s = e.GetSistemaResidencial(i);
    if (s->NumInstalaciones() == 0 || !ConfiguracionDeSuperficie(s->GetInstalacion(0)->Seleccion)) continue;
    const std::string tipo = s->GetTipo();
    if (tipo == "ACS") {
      s->SetSupACS(a);
    } else if (tipo == "Calefaccion") {
      s->SetSupCalefaccion(a);
    } else if (tipo == "Refrigeracion") {
      s->SetSupRefrigeracion(a);
    } else if (tipo == "Calefaccion+Refrigeracion") {
      s->SetSupCalefaccion(a);
      s->SetSupRefrigeracion(a);
    }
  }
}

FigurasACS CalculaFigurasACS(const Edificio& e) {
  const DatosGenerales g = e.GetDatosGenerales();
  const Ventilacion v = e.GetVentilacion();
  return {engine::equipos::OcupantesViviendas(v), engine::equipos::FactorCentralizacionACS(v),
          engine::equipos::DemandaACSDiaria(g, v, e.GetRecinto(0)->Suelo_habitable_m2)};
}

bool SigueDemandaACS(DatosGenerales& g, float demanda) {
  if (!g.ConsumoACSSegunCTE && !(demanda > g.ConsumoAgua_litros_dia)) return false;
  const bool cambia = !g.ConsumoACSSegunCTE || g.ConsumoAgua_litros_dia != demanda;
  g.ConsumoAgua_litros_dia = demanda;
  g.ConsumoACSSegunCTE = true;
  return cambia;
}

void SigueDemandaACS(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  if (g.EsTerciario() && !g.ConsumoACSSegunCTE) return;
  if (SigueDemandaACS(g, CalculaFigurasACS(e).demanda)) e.SetDatosGenerales(g);
}

void TomaDemandaACS(Edificio& e) {
  DatosGenerales g = e.GetDatosGenerales();
  g.ConsumoAgua_litros_dia = CalculaFigurasACS(e).demanda;
  g.ConsumoACSSegunCTE = true;
  e.SetDatosGenerales(g);
}

LecturaConsumo LeeConsumoACS(const std::string& texto, float anterior) {
  const std::string limites =
      "El consumo diario de ACS debe estar entre 0 y " + TFunBas::FormatoGeneral(kConsumoACSMaximo) +
      " litros/día. Se mantiene el valor anterior: " + platform::formatFixed(anterior, 0, ',') + " litros/día";
  const platform::NumberText t = platform::readFloat(texto, ',', platform::Points::Typed);
  if (t.problem == platform::NumberProblem::Empty) return {0.0f, {}};
  if (t.problem != platform::NumberProblem::None)
    return {std::nullopt, platform::numberProblemText(t, texto) + ". " + limites};
  if (t.value < 0.0 || t.value > kConsumoACSMaximo) return {std::nullopt, limites};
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
