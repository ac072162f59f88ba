/*
 * Sizes solar thermal loops and photovoltaic panels with functions that hold no state.
 * DimensionaCircuito derives a whole loop from the collector area, using UADeposito and
 * PotenciaIntercambiador, while TipoDeCurva searches backwards through CurvaTipoCaptador.
 */
#include "systems/Solar.h"

#include <cmath>

#include "platform/Numbers.h"

namespace solar {

float UADeposito(float litros) {
  const float v = litros * 0.001f;
  // With length 4r the volume is 12.56 r³, so the cube root gives the radius: 150 l is 0.15 m3,
  // about 0.229 m.
  const float r = static_cast<float>(std::pow(static_cast<double>(v) / 12.56, 0.3333333333333333));
  const float l = 4.0f * r;
  const float superficie = 6.28f * r * r + 6.28f * l * r;
  return 1.01f * superficie;
}

// Dividing by 3600 turns the hourly flow into watts; 2 m2 give about 1464 W.
float PotenciaIntercambiador(float area) { return area * 60.0f * 4184.0f * 15.0f * 0.7f / 3600.0f; }

CircuitoSolar DimensionaCircuito(float area, int tipoSistema) {
  CircuitoSolar c;
  c.caudalColector = 50.0f * area;
  c.caudalDeposito = c.caudalRecirculacion = c.caudalColector;
  c.volumen = 75.0f * area;
  // Needs the volume set just above.
  c.ua = UADeposito(c.volumen);
  c.areaSerpentin = 0.25f * area;
  if (tipoSistema == 1 || tipoSistema == 3) c.perdidaColector = 3;
  c.potencia = PotenciaIntercambiador(area);
  return c;
}

float TotalPerdidasFV(float suciedad, float celula, float conversor) {
  return std::round(suciedad) + std::round(celula * 10.0f) / 10.0f + std::round(conversor);
}

std::string EtiquetaIntercambiador(float potencia, char separador) {
  return "Pot (" + platform::formatFixed(potencia, 0, separador) + "W) Tcapta,e(60ºC) Tload,e(45º)";
}

int ColectoresPorDemanda(int tipologia, float litrosDia, float viviendasBloque) {
  const double litros = tipologia == 2 ? static_cast<double>(viviendasBloque) * litrosDia : litrosDia;
  // Written as a negation so that NaN also gives 0 and never reaches the integer conversion.
  if (!(litros > 0)) return 0;
  return static_cast<int>(std::floor(litros / 110.0));
}

std::optional<CurvaCaptador> CurvaTipoCaptador(int item) {
  switch (item) {
    case 0: return CurvaCaptador{0.722f, 5.503f, 0.027f};
    case 1: return CurvaCaptador{0.722f, 3.39f, 0.014f};
    case 2: return CurvaCaptador{0.623f, 0.991f, 0.01f};
    default: return std::nullopt;
  }
}

int TipoDeCurva(float aa, float bb, float cc) {
  // Half a unit of the fourth decimal, so a coefficient rounded for display still matches its
  // curve.
  const auto igual = [](float a, float b) { return std::fabs(a - b) < 5e-5f; };
  for (int item = 0;; ++item) {
    const auto c = CurvaTipoCaptador(item);
    // The search ends at the first item without a curve, so items must stay numbered from 0
    // without gaps.
    if (!c) return -1;
    if (igual(c->aa, aa) && igual(c->bb, bb) && igual(c->cc, cc)) return item;
  }
}

std::optional<FluidoColector> FluidoDeItem(int item) {
  if (item == 0) return FluidoColector{0, 4184, 984};
  if (item < 1 || item > 5) return std::nullopt;
  const float c = 10.0f * static_cast<float>(item);
  return FluidoColector{-0.0093f * c * c - 0.1414f * c - 0.2857f, -0.1212f * c * c - 3.2532f * c + 4177.1f,
                        (-0.000002f * c * c + 0.0006f * c + 0.9839f) * 1000.0f};
}

int ItemSistema(int tipo) {
  if (tipo > 4) return 4;
  return tipo < 0 ? -1 : tipo;
}

float SuperficiePaneles(float kWp) { return static_cast<float>(kWp * 5.88235294117647); }

bool DentroDe(float v, Rango r) { return v >= r.minimo && v <= r.maximo; }

}  // namespace solar
