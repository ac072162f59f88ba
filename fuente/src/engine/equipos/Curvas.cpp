/*
 * Evaluates polynomial factors of temperature and load from coefficients in the installation
 * record or from constants built in here. Capacity and consumption curves are quadratics in two
 * temperatures, some choosing between two coefficient sets by outdoor temperature, and part-load
 * curves are cubics. The sensible cooling curve is the exception: it takes either a polynomial or
 * a coil calculation that needs the rated state from NominalSensible. No state is kept between
 * calls.
 */
#include "engine/equipos/Curvas.h"

#include <array>
#include <cstddef>

namespace engine::equipos {

namespace {

// Coefficient order is constant, x, x squared, y, y squared, xy. Tables for these curves must keep
// it, as the cross term comes last.
template <std::size_t N>
double Bicuadratica(const std::array<float, N>& c, double x, double y) {
  static_assert(N >= 6);
  return c[0] + c[1] * x + c[2] * x * x + c[3] * y + c[4] * y * y + c[5] * x * y;
}

double Cubica(const std::array<float, 4>& c, double x) { return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x; }

// The load is capped at 1, and zero or negative load returns 0 before the cubic is evaluated;
// otherwise the constant term c[0] would give a factor to a unit that is off.
float CubicaLimitada(const std::array<float, 4>& c, float x) {
  if (x > 1.0f) x = 1.0f;
  if (x <= 0.0f) return 0.0f;
  return static_cast<float>(Cubica(c, x));
}

// A y exactly equal to `cambio` takes the `bajo` set.
float DosJuegos(const std::array<float, 6>& alto, const std::array<float, 6>& bajo, float x, float y, float cambio) {
  return static_cast<float>(Bicuadratica(y > cambio ? alto : bajo, x, y));
}

// An empty brand counts as the default one, so both take the same sensible capacity path.
bool EsDefecto(const CamposInstalacion& inst) { return inst.Fabricante.empty() || inst.Fabricante == "Defecto"; }
bool EsVRV(const CamposInstalacion& inst) { return inst.Seleccion == "Caudal refrigerante variable"; }

// Rated points of the sensible capacity of direct-expansion units.
constexpr float kTSecaNominal = 27.0f;
constexpr float kTHumedaNominal = 19.0f;
constexpr float kTExteriorNominal = 35.0f;
constexpr float kPresion = 101325.0f;

// Built-in heating curves of the air-to-water heat pump (degF), upper and lower set.
constexpr std::array<double, 6> kCapAlto{-0.347455, -0.002248, 0, 0.059322, -0.000526, 0};
constexpr std::array<double, 6> kCapBajo{0.582512, -0.001308, -0.000001, 0.006413, 0.000189, -0.000016};
constexpr std::array<double, 6> kConAlto{1.039924, 0.0146, 0.000006, -0.050526, 0.000635, -0.000154};
constexpr std::array<double, 6> kConBajo{-0.394123, 0.019639, 0.000004, 0.01219, -0.00001, -0.000277};

// Same term order as Bicuadratica, but with double coefficients, for the built-in curves in degF.
double Polinomio(const std::array<double, 6>& c, double a, double b) {
  return c[0] + c[1] * a + c[2] * a * a + c[3] * b + c[4] * b * b + c[5] * a * b;
}

}  // namespace

float CurvaCapacidadBCACSEquipo(float x, float y, const CamposInstalacion& i) {
  return DosJuegos(i.aaQ, i.abQ, x, y, i.TeCambio);
}
float CurvaConsumoBCACSEquipo(float x, float y, const CamposInstalacion& i) {
  return DosJuegos(i.baQ, i.bbQ, x, y, i.TeCambio);
}
float CurvaCargaParcialBCACSEquipo(float x, const CamposInstalacion& i) { return CubicaLimitada(i.cQ, x); }

float CurvaCapacidadCalefaccionEquipo(float x, float y, const CamposInstalacion& i) {
  return DosJuegos(i.aaQ, i.abQ, x, y, i.TeCambio);
}
float CurvaConsumoCalefaccionEquipo(float x, float y, const CamposInstalacion& i) {
  return DosJuegos(i.baQ, i.bbQ, x, y, i.TeCambio);
}
float CurvaCargaParcialCalefaccionEquipo(float x, const CamposInstalacion& i) { return CubicaLimitada(i.cQ, x); }

float CurvaCapacidadTotalRefrigeracionEquipo(float x, float y, const CamposInstalacion& i) {
  return static_cast<float>(Bicuadratica(i.aR, x, y));
}
float CurvaConsumoRefrigeracionEquipo(float x, float y, const CamposInstalacion& i) {
  return static_cast<float>(Bicuadratica(i.bR, x, y));
}
float CurvaCargaParcialRefrigeracionEquipo(float x, const CamposInstalacion& i) { return CubicaLimitada(i.cR, x); }

// With QFrioTot1 = 10 a default or variable-flow unit gets 7, whatever its QFrioSen1 holds.
float SensibleNominal(const CamposInstalacion& i) {
  return (EsDefecto(i) || EsVRV(i)) ? 0.7f * i.QFrioTot1 : i.QFrioSen1;
}

TFunBas::NominalBateria NominalSensible(const CamposInstalacion& i) {
  return TFunBas::CalculaNominalBateria(kTSecaNominal, kTHumedaNominal, i.QFrioTot1, SensibleNominal(i), kPresion);
}

float CurvaCapacidadSensibleRefrigeracionEquipo(float x, float y, float z, const CamposInstalacion& i,
                                                const TFunBas::NominalBateria& nominal) {
  // Variable-flow units go to the coil calculation even under the default brand. In this branch
  // `nominal` is not read, and eR holds seven terms: constant, then the linear and squared terms
  // of x, y and z, with no cross terms.
  if (EsDefecto(i) && !EsVRV(i)) {
    const auto& e = i.eR;
    const double xd = x, yd = y, zd = z;
    return static_cast<float>(e[0] + e[1] * xd + e[2] * xd * xd + e[3] * yd + e[4] * yd * yd + e[5] * zd +
                              e[6] * zd * zd);
  }
  // The total capacity at the hour's temperatures comes from the built-in curve, not from the
  // unit's aR. Note the order in the next call: dry bulb y goes before wet bulb x.
  const float qt = CurvaCapacidadTotalRefrigeracionDefecto(x, z) * i.QFrioTot1;
  return TFunBas::FraccionCargaSensibleBateria(nominal, i.QFrioTot1, SensibleNominal(i), kPresion, y, x, qt);
}

float CurvaCapacidadSensibleRefrigeracionEquipo(float x, float y, float z, const CamposInstalacion& i) {
  // An empty rated state is enough here because the polynomial branch ignores it, which spares the
  // coil calculation. The condition must stay the same as in the other overload.
  if (EsDefecto(i) && !EsVRV(i)) return CurvaCapacidadSensibleRefrigeracionEquipo(x, y, z, i, {});
  return CurvaCapacidadSensibleRefrigeracionEquipo(x, y, z, i, NominalSensible(i));
}

float CurvaCapacidadBCRefrigeracionEquipo(float x, float y, const CamposInstalacion& i) {
  return static_cast<float>(Bicuadratica(i.aR, x, y));
}

float CurvaConsumoBCRefrigeracionEquipo(float x, float y, const CamposInstalacion& i) {
  const double consumo = Bicuadratica(i.bR, x, y);
  // Written as a negated comparison so that NaN also returns 0, as zero and negative values do.
  if (!(consumo > 0.0)) return 0.0f;
  return static_cast<float>(Bicuadratica(i.aR, x, y) / consumo);
}

// Unlike CubicaLimitada, there is no cap at 1: larger loads are evaluated as they come.
float CurvaCubicaBCRefrigeracionEquipo(float x, const CamposInstalacion& i) {
  return x > 0.0f ? static_cast<float>(Cubica(i.cR, x)) : 0.0f;
}

// Divides the load fraction by the cubic's value, so it acts on efficiency rather than on
// consumption. With the default cR, x = 0.5 gives a cubic of about 0.529 and a factor of 0.945; at
// x = 1 both are about 1.
float CurvaCargaParcialBCRefrigeracionEquipo(float x, const CamposInstalacion& i) {
  const float c = CurvaCubicaBCRefrigeracionEquipo(x, i);
  return c == 0.0f ? 0.0f : static_cast<float>(static_cast<double>(x) / c);
}

float CurvaCapacidadBCCalefaccionDefecto(float x, float y) {
  const float a = 9.0f / 5.0f * x + 32.0f;
  const float b = 9.0f / 5.0f * y + 32.0f;
  // The sets change at 39 degF, about 3.9 degC outdoors. With 45 degC water and 7 degC air, a =
  // 113 and b = 44.6, so the upper set applies and gives about 1.0.
  return static_cast<float>(Polinomio(b > 39.0f ? kCapAlto : kCapBajo, a, b));
}

float CurvaConsumoBCCalefaccionDefecto(float x, float y) {
  const float a = 9.0f / 5.0f * x + 32.0f;
  const float b = 9.0f / 5.0f * y + 32.0f;
  // Returns the reciprocal of the polynomial, so a larger polynomial value means a smaller factor.
  return static_cast<float>(1.0 / Polinomio(b > 39.0f ? kConAlto : kConBajo, a, b));
}

float CurvaCargaParcialBCCalefaccionDefecto(float x) {
  const double xd = x;
  return static_cast<float>(xd / (0.088065 + 1.137742 * xd - 0.225806 * xd * xd));
}

// At the rated 19 degC wet bulb and 35 degC outdoors the terms add up to about 1, so QFrioTot1
// times this factor gives back the rated capacity.
float CurvaCapacidadTotalRefrigeracionDefecto(float x, float y) {
  const double xd = x, yd = y;
  return static_cast<float>(0.880784506 + 0.014247648 * xd + 0.000554364 * xd * xd - 0.007558056 * yd +
                            0.0000329832 * yd * yd - 0.000191711 * xd * yd);
}

// The load is not limited here, so at x = 0 the result is the constant term cC[0], not 0.
float CurvaCargaParcialCalderaEquipo(float x, const CamposInstalacion& i) {
  return static_cast<float>(Cubica(i.cC, x));
}
float CurvaTemperaturaCalderaEquipo(float t, const CamposInstalacion& i) { return static_cast<float>(Cubica(i.gC, t)); }

float CurvaCargaParcialRadiador(float x) { return x <= 1.0f ? x : 1.0f; }

}  // namespace engine::equipos
