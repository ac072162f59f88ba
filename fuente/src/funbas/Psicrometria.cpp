#include "funbas/Psicrometria.h"

#include <cmath>

// Equation numbers are those of the 2009 ASHRAE Handbook - Fundamentals, chapter 1 (Psychrometrics), whose
// saturation pressures are the Hyland-Wexler (1983) formulations.
namespace TFunBas {

namespace {

constexpr double kMw = 18.015268;
constexpr double kMa = 28.966;
constexpr double kRelMolar = kMw / kMa;
constexpr double kRa = 8314.4716796875 / kMa;
constexpr double kT0 = 273.15;
constexpr double kCpa = 1.006;
constexpr double kCpv = 1.86;
constexpr double kHfg = 2501.0;
constexpr double kCpw = 4.186;
constexpr double kCpwMenosCpv = 2.326;
constexpr float kTolerancia = 0.001f;
// Guards against a search that never narrows (non-finite inputs).
constexpr int kMaxIteraciones = 200;

}  // namespace

// Eq. 6 over liquid water, Eq. 5 over ice (Hyland-Wexler). The ice constant C1 is the program's long-standing
// -5674.359, where the handbook prints -5674.5359: its curve lies 0.07 % above the handbook's and meets the water
// curve near -0.06 ºC, so the switch sits at -0.0606 rather than at 0 ºC and the jump there is 0.02 Pa.
double PresionSaturacion(double temperatura) {
  const double t = temperatura + kT0;
  double lnp;
  if (temperatura >= -0.0606) {
    lnp = -5800.2206 / t + 1.3914993 - 0.048640239 * t + 4.1764768e-5 * t * t - 1.4452093e-8 * t * t * t +
          6.5459673 * std::log(t);
  } else {
    lnp = -5674.359 / t + 6.3925247 - 9.677843e-3 * t + 6.2215701e-7 * t * t + 2.0747825e-9 * t * t * t -
          9.484024e-13 * t * t * t * t + 4.1635019 * std::log(t);
  }
  return std::exp(lnp);
}

// Eq. 3: the standard atmosphere.
float PresionAtmosferica(float altitud) {
  return static_cast<float>(101325.0 * std::pow(1.0 - 2.25577e-5 * altitud, 5.2559));
}

// Eq. 22: ideal-gas mixing, W = 0.621945 pw / (p - pw), without the enhancement factor.
float HumedadDePresionVapor(float pv, float p) { return static_cast<float>(kRelMolar * pv / (double(p) - pv)); }

float HumedadAbsoluta(float temperatura, float hr, float p) {
  const float pv = static_cast<float>(hr * PresionSaturacion(temperatura) * 0.01);
  return HumedadDePresionVapor(pv, p);
}

float HumedadSaturacion(float temperatura, float p) {
  return HumedadDePresionVapor(static_cast<float>(PresionSaturacion(temperatura)), p);
}

float PresionVapor(float w, float p) { return static_cast<float>(double(w) * p / (w + kRelMolar)); }

float HumedadRelativa(float temperatura, float w, float p) {
  if (temperatura == 0.0f && w == 0.0f) return 0.0f;
  const double ps = PresionSaturacion(temperatura);
  if (ps == 0.0) return 50.0f;
  return static_cast<float>(PresionVapor(w, p) / ps * 100.0);
}

// Dew point: bisection on Eq. 6/5 from the inverse of the Magnus-Tetens formula (Murray, 1967), which lands within
// a few tenths of a degree of the root.
float TemperaturaRocio(float w, float p) {
  if (w == 0.0f) return -60.0f;
  const float pv = PresionVapor(w, p);
  if (pv <= 1.0f) return -60.0f;
  const double l = std::log10(pv);
  const float t0 = static_cast<float>((35.85 * l - 2148.496) / (l - 10.2858) - kT0);
  float lo = t0 - 3.0f;
  float hi = t0 + 3.0f;
  float m = t0;
  int n = 0;
  do {
    m = (lo + hi) / 2.0f;
    if (PresionSaturacion(m) >= pv)
      hi = m;
    else
      lo = m;
  } while (std::fabs(hi - lo) > kTolerancia && ++n < kMaxIteraciones);
  return m;
}

// Eq. 33 solved for the wet-bulb temperature.
float TemperaturaHumedaEnsayo(float tdb, float w, float ws) {
  return static_cast<float>((kHfg * (double(w) - ws) + tdb * (kCpa + kCpv * w)) /
                            (kCpa + kCpw * w - kCpwMenosCpv * ws));
}

float TemperaturaHumeda(float t, float w, float p) {
  const float d = TemperaturaRocio(w, p);
  float m = (t + d) / 2.0f;
  if (t < d) return m;
  float hi = t;
  float lo = d;
  int n = 0;
  do {
    const float ensayo = TemperaturaHumedaEnsayo(t, w, HumedadSaturacion(m, p));
    if (ensayo > m)
      lo = m;
    else
      hi = m;
    m = (hi + lo) / 2.0f;
    if (!std::isfinite(m)) return t;
  } while (!(std::fabs(hi - lo) <= kTolerancia) && ++n < kMaxIteraciones);
  return std::isfinite(m) ? m : t;
}

// Eq. 33: the psychrometric equation above freezing.
float HumedadPsicrometrica(float tdb, float twb, float ws) {
  return static_cast<float>(((double(twb) - tdb) * kCpa + (kHfg - kCpwMenosCpv * twb) * ws) /
                            (kCpv * tdb + kHfg - kCpw * twb));
}

float HumedadDeTemperaturaHumeda(float tdb, float twb, float p) {
  return HumedadPsicrometrica(tdb, twb, HumedadSaturacion(twb, p));
}

// Eq. 32.
float Entalpia(float t, float w) { return static_cast<float>((kCpv * t + kHfg) * w + kCpa * t); }

float HumedadDeEntalpia(float t, float h) { return static_cast<float>((h - kCpa * t) / (kCpv * t + kHfg)); }

// Eq. 28 written with the vapour pressure: v = Ra T / (p - pw).
float VolumenEspecifico(float t, float w, float p) {
  return static_cast<float>(kRa * (t + kT0) / (double(p) - PresionVapor(w, p)));
}

float TemperaturaDeEntalpia(float hr, float h, float p) {
  float lo = -40.0f;
  float hi = h;
  float m = lo;
  int n = 0;
  do {
    m = (lo + hi) / 2.0f;
    const float w = HumedadDeEntalpia(m, h);
    if (HumedadRelativa(m, w, p) >= hr)
      lo = m;
    else
      hi = m;
  } while (hi - lo > kTolerancia && ++n < kMaxIteraciones);
  return m;
}

float FactorEntalpias(float t1, float hr1, float p, float t2) {
  const float w1 = HumedadAbsoluta(t1, hr1, p);
  const float h1 = Entalpia(t1, w1);
  const float w2 = HumedadAbsoluta(t2, 100.0f, p);
  const float h2 = Entalpia(t2, w2);
  const float hx = Entalpia(t1, w2);
  if (!(w1 > w2) || !(h1 > h2)) return 1.0f;
  return (hx - h2) / (h1 - h2);
}

float TemperaturaRocioAparato(float s, float t1, float w1, float p) {
  float t = TemperaturaRocio(w1, p);
  const float h1 = Entalpia(t1, w1);
  float r = 0.0f;
  do {
    const float ws = HumedadAbsoluta(t, 100.0f, p);
    const float e = Entalpia(t, ws);
    const float f = Entalpia(t1, ws);
    r = (f - e) / (h1 - e);
    t = t - 0.01f;
  } while (r > s && t > 6.0f);
  return t;
}

NominalBateria CalculaNominalBateria(float tr, float twr, float qt, float qs, float p) {
  NominalBateria n;
  const float wr = HumedadDeTemperaturaHumeda(tr, twr, p);
  n.volumen = VolumenEspecifico(tr, wr, p);
  n.entalpia = Entalpia(tr, wr);
  const float tadp = TemperaturaRocioAparato(qs / qt, tr, wr, p);
  n.entalpiaAparato = Entalpia(tadp, HumedadAbsoluta(tadp, 100.0f, p));
  return n;
}

float FraccionCargaSensibleBateria(const NominalBateria& nominal, float qt, float qs, float p, float ta, float twa,
                                   float q) {
  const float wa = HumedadDeTemperaturaHumeda(ta, twa, p);
  const float va = VolumenEspecifico(ta, wa, p);
  const float ha = Entalpia(ta, wa);
  const float ho = ha - (q / qt) * (va / nominal.volumen) * (nominal.entalpia - nominal.entalpiaAparato);
  const float to = TemperaturaDeEntalpia(100.0f, ho, p);
  const float wo = HumedadDeEntalpia(to, ho);
  float s = (Entalpia(ta, wo) - ho) / (ha - ho);
  // Also catches the 0/0 of a zero load.
  if (!(s < 1.0f)) s = 1.0f;
  return q * s / qs;
}

float FraccionCargaSensibleBateria(float tr, float twr, float /*tExteriorNominal*/, float qt, float qs, float p,
                                   float ta, float twa, float /*noUsado*/, float q) {
  return FraccionCargaSensibleBateria(CalculaNominalBateria(tr, twr, qt, qs, p), qt, qs, p, ta, twa, q);
}

}  // namespace TFunBas
