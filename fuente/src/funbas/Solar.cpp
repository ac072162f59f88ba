/*
 * Works out where the sun stands, how much of a recessed, overhung opening it lights, and the
 * radiation reaching a tilted surface. Angles enter and leave in degrees; azimuths count from
 * south, negative to the east and positive to the west. Shading goes from day to declination, then
 * altitude, then azimuth, and only then to the sunlit fraction, since each step uses the one
 * before. An altitude of exactly 0 means there is no sun, and later steps test for it. The
 * radiation functions take the sun's position from the caller.
 */
#include "funbas/Solar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TFunBas {

namespace {

constexpr float kRadGrad = 1.0f / kGradRad;
// The irradiance members use a slightly different factor.
constexpr float kGradRadIrr = 0.017453333f;
// Inverse of kGradRadIrr, not of kGradRad. An angle must go to radians and back with the same
// pair, or results shift in their last digits.
constexpr float kRadGradIrr = 1.0f / kGradRadIrr;
constexpr float kAlbedo = 0.2f;

// Rounding can leave a cosine just beyond 1 or -1, where acos yields NaN, hence the clamp. The
// caller passes the factor that matches its own conversion to radians.
float AcosGrados(float x, float radGrad) { return std::acos(std::clamp(x, -1.0f, 1.0f)) * radGrad; }

float AlturaDeAnguloHorario(float latitud, float w, float declinacion) {
  const float d = declinacion * kGradRad;
  const float l = latitud * kGradRad;
  const float z = AcosGrados(std::sin(d) * std::sin(l) + std::cos(d) * std::cos(l) * std::cos(w * kGradRad), kRadGrad);
  const float altura = 90.0f - z;
  // A sun on or under the horizon becomes exactly 0. With latitude 40, declination 0 and w 0, z is
  // 40 and the altitude 50.
  if (altura <= 0.0f || altura > 90.0f) return 0.0f;
  return altura;
}

float AzimutDeAnguloHorario(float altura, float latitud, float w, float declinacion) {
  // At 90 the division by cos(a) below would break down, and 0 is the no-sun mark, so both give
  // azimuth 0.
  if (altura == 0.0f || altura == 90.0f) return 0.0f;
  const float a = altura * kGradRad;
  const float l = latitud * kGradRad;
  const float d = declinacion * kGradRad;
  const float c = (std::sin(l) * std::sin(a) - std::sin(d)) / (std::cos(l) * std::cos(a));
  float s = std::sin(w * kGradRad) * std::cos(d) / std::cos(a);
  // Rounding may push the sine past 1; this keeps its sign and brings it back to 1 or -1 for asin.
  if (std::fabs(s) > 1.0f) s = s / std::fabs(s);
  float az = std::asin(s) * kRadGrad;
  if (az <= 0.0f && c < 0.0f) az = -(az + 180.0f);
  if (az >= 0.0f && c < 0.0f) az = 180.0f - az;
  return az;
}

// Hour angle truncated to whole degrees, as the sun-path chart uses it.
float AnguloHorarioEntero(float hora) { return std::trunc(15.0f * (hora - 12.0f)); }

// Ozone (atm-cm) by latitude row (row r: latitudes above 95 - 10 r up to 105 - 10 r) and month.
constexpr std::array<std::array<float, 12>, 20> kOzono{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0.33f, 0.39f, 0.46f, 0.42f, 0.39f, 0.34f, 0.32f, 0.30f, 0.27f, 0.26f, 0.28f, 0.30f},
    {0.34f, 0.40f, 0.46f, 0.43f, 0.40f, 0.36f, 0.33f, 0.30f, 0.28f, 0.27f, 0.29f, 0.31f},
    {0.34f, 0.40f, 0.45f, 0.42f, 0.40f, 0.36f, 0.34f, 0.31f, 0.29f, 0.28f, 0.29f, 0.31f},
    {0.33f, 0.39f, 0.42f, 0.40f, 0.39f, 0.36f, 0.34f, 0.32f, 0.30f, 0.28f, 0.30f, 0.31f},
    {0.32f, 0.36f, 0.38f, 0.38f, 0.37f, 0.35f, 0.33f, 0.31f, 0.30f, 0.28f, 0.29f, 0.30f},
    {0.30f, 0.32f, 0.33f, 0.34f, 0.34f, 0.33f, 0.31f, 0.30f, 0.28f, 0.27f, 0.28f, 0.29f},
    {0.27f, 0.28f, 0.29f, 0.30f, 0.30f, 0.30f, 0.29f, 0.28f, 0.27f, 0.26f, 0.26f, 0.27f},
    {0.24f, 0.26f, 0.26f, 0.27f, 0.28f, 0.27f, 0.26f, 0.26f, 0.26f, 0.25f, 0.25f, 0.25f},
    {0.23f, 0.24f, 0.24f, 0.25f, 0.26f, 0.25f, 0.25f, 0.24f, 0.24f, 0.23f, 0.23f, 0.23f},
    {0.22f, 0.22f, 0.23f, 0.23f, 0.24f, 0.24f, 0.24f, 0.23f, 0.23f, 0.22f, 0.22f, 0.22f},
    {0.23f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.24f, 0.23f},
    {0.24f, 0.25f, 0.24f, 0.25f, 0.25f, 0.25f, 0.25f, 0.26f, 0.26f, 0.26f, 0.26f, 0.25f},
    {0.27f, 0.28f, 0.26f, 0.27f, 0.28f, 0.28f, 0.29f, 0.31f, 0.32f, 0.32f, 0.29f, 0.29f},
    {0.30f, 0.29f, 0.28f, 0.29f, 0.31f, 0.33f, 0.35f, 0.37f, 0.38f, 0.37f, 0.34f, 0.32f},
    {0.31f, 0.30f, 0.29f, 0.30f, 0.32f, 0.36f, 0.39f, 0.40f, 0.40f, 0.39f, 0.37f, 0.35f},
    {0.32f, 0.31f, 0.30f, 0.30f, 0.33f, 0.38f, 0.41f, 0.42f, 0.42f, 0.40f, 0.39f, 0.35f},
    {0.32f, 0.31f, 0.31f, 0.29f, 0.34f, 0.39f, 0.43f, 0.45f, 0.43f, 0.40f, 0.38f, 0.34f},
    {0.31f, 0.31f, 0.31f, 0.28f, 0.35f, 0.40f, 0.44f, 0.46f, 0.42f, 0.38f, 0.36f, 0.32f},
    {0.31f, 0.30f, 0.30f, 0.27f, 0.34f, 0.38f, 0.43f, 0.45f, 0.41f, 0.37f, 0.34f, 0.31f},
}};

struct AzimutOrientacion {
  std::string_view orientacion;
  float azimut;
};
// Any other orientation ("N" included) faces north, 180.
constexpr std::array<AzimutOrientacion, 7> kAzimutOrientacion{
    {{"E", -90.0f}, {"SE", -45.0f}, {"S", 0.0f}, {"SO", 45.0f}, {"O", 90.0f}, {"NE", -135.0f}, {"NO", 135.0f}}};

}  // namespace

float AzimutVentana(std::string_view o) {
  for (const AzimutOrientacion& a : kAzimutOrientacion)
    if (a.orientacion == o) return a.azimut;
  return 180.0f;
}

// The hour angle loses its decimals towards noon: hour 9.5 gives -37.5, used as -37. AzimutSolar
// truncates the same way, so both describe the same instant.
float AlturaSolar(float latitud, float hora, float declinacion) {
  return AlturaDeAnguloHorario(latitud, AnguloHorarioEntero(hora), declinacion);
}

float AzimutSolar(float altura, float latitud, float hora, float declinacion) {
  return AzimutDeAnguloHorario(altura, latitud, AnguloHorarioEntero(hora), declinacion);
}

float DeclinacionSolar(int dia) {
  return 23.45f * std::sin(360.0f * (static_cast<float>(dia) + 284.0f) / 365.25f * kGradRad);
}

// Expects d below 90 or above 270, as both callers check, so cos(d) is positive. The result is
// relative to the width left after taking off the fraction f, not to the whole opening.
float FraccionSoleada(float d, float altura, const GeometriaHueco& g, float f) {
  const float tanH = std::fabs(std::tan(d * kGradRad));
  const float tanV = std::tan(altura * kGradRad) / std::cos(d * kGradRad);
  const float sh = std::max(0.0f, g.retranqueo * tanH);
  // Depth of the shadow line below the overhang. If the overhang's shadow ends above the opening,
  // only the recess counts; otherwise both depths add up. With distance 0.5, length 1, recess 0.2
  // and tanV 1, the line is 1.2 and sv 0.7; with tanV 0.4 it is 0.58 and sv 0.08.
  const float linea = (g.distanciaAlero >= g.longitudAlero * tanV) ? g.distanciaAlero + g.retranqueo * tanV
                                                                   : (g.longitudAlero + g.retranqueo) * tanV;
  const float sv = std::max(0.0f, linea - g.distanciaAlero);
  const float anchoUtil = g.ancho * (1.0f - f);
  const float anchoSoleado = std::max(0.0f, anchoUtil - sh);
  const float altoSoleado = std::max(0.0f, g.alto - sv);
  const float area = g.alto * anchoUtil;
  // An opening without area has no sunlit part.
  if (!(area > 0.0f)) return 0.0f;
  const float p = anchoSoleado * altoSoleado / area;
  return std::clamp(p, 0.0f, 1.0f);
}

// Returns the shaded fraction, so 1 stands for no direct sun. salida.azimut is written only when
// the sun is up.
float SoleamientoHueco(int hora, std::string_view orientacion, int dia, float latitud, const GeometriaHueco& g,
                       float fraccionDeduccion, Soleamiento& salida) {
  salida.azimutVentana = AzimutVentana(orientacion);
  salida.alcanzaVentana = false;
  const float declinacion = DeclinacionSolar(dia);
  const float w = 15.0f * (static_cast<float>(hora) - 12.0f);
  const float altura = AlturaDeAnguloHorario(latitud, w, declinacion);
  salida.altura = altura;
  if (!(altura > 0.0f)) return 1.0f;
  salida.azimut = AzimutDeAnguloHorario(altura, latitud, w, declinacion);
  const float d = std::fabs(salida.azimut - salida.azimutVentana);
  // Azimuths wrap at 180, so a difference above 270 is also a sun in front: sun at -170 and a
  // north window at 180 differ by 350, really 10 degrees.
  if (!(d < 90.0f || d > 270.0f)) return 1.0f;
  salida.alcanzaVentana = true;
  return 1.0f - FraccionSoleada(d, altura, g, fraccionDeduccion);
}

// Returns the sunlit fraction, the opposite sense to SoleamientoHueco, so no direct sun gives 0
// here.
float FraccionSoleadaHueco(float azimutSolar, float cenit, std::string_view orientacion, float retranqueo,
                           float longitudAlero, float distanciaAlero, float ancho, float alto) {
  const float altura = 90.0f - cenit;
  const float d = std::fabs(azimutSolar - AzimutVentana(orientacion));
  if (!(altura > 0.0f) || !(d < 90.0f || d > 270.0f)) return 0.0f;
  // The braces fill the fields by position, in an order unlike that of this function's parameters.
  return FraccionSoleada(d, altura, GeometriaHueco{ancho, alto, distanciaAlero, longitudAlero, retranqueo}, 0.0f);
}

// The two azimuths are interchangeable, as only their difference matters. Inclination 0 is
// horizontal and leaves sin(alt). The result is negative when the sun is behind the surface, and
// callers must cut it off.
float CosenoIncidencia(float inclinacion, float az1, float az2, float altura) {
  const float alt = altura * kGradRadIrr;
  const float t = inclinacion * kGradRadIrr;
  const float a1 = az1 * kGradRadIrr;
  const float a2 = az2 * kGradRadIrr;
  return std::sin(alt) * std::cos(t) + std::cos(a2) * std::cos(alt) * std::cos(a1) * std::sin(t) +
         std::sin(a2) * std::cos(alt) * std::sin(a1) * std::sin(t);
}

float RadiacionSuperficie(float inclinacion, float az1, float az2, float cenit, float ib, float id) {
  const float c = CosenoIncidencia(inclinacion, az1, az2, 90.0f - cenit);
  const float ct = std::cos(inclinacion * kGradRadIrr);
  const float cz = std::cos(cenit * kGradRadIrr);
  // Direct, sky and ground-reflected parts. A vertical surface sees half the sky and half the
  // ground: with ib 500, id 100 and zenith 60 the last two give 50 and 35.
  return ib * std::max(c, 0.0f) + id * (1.0f + ct) / 2.0f + kAlbedo * (id + ib * cz) * (1.0f - ct) / 2.0f;
}

float RadiacionAcristalamiento(float inclinacion, float az1, float az2, float cenit, float ib, float id) {
  float c = CosenoIncidencia(inclinacion, az1, az2, 90.0f - cenit);
  if (c < 0.0f) c = 0.0f;
  const float theta = AcosGrados(c, kRadGradIrr);
  // Up to 40 degrees of incidence the glass takes no angular loss; beyond, a factor reduces the
  // beam, about 0.998 just past 40 and 0.86 at 60, so there is hardly a jump.
  const float directa = (theta <= 40.0f) ? ib * c : ib * c * 2.5f * c * (1.0f - 0.625f * c);
  const float ct = std::cos(inclinacion * kGradRadIrr);
  const float cz = std::cos(cenit * kGradRadIrr);
  const float difusa = 0.89f * (id * (1.0f + ct) / 2.0f + kAlbedo * (ib * cz + id) * (1.0f - ct) / 2.0f);
  return directa + difusa;
}

int FilaOzono(float latitud) {
  // Latitude 40 gives 6.5, hence row 6, and -90 gives row 19. fabs keeps the value from going
  // negative, so only NaN fails the next test, before a cast that would be undefined for it.
  const float fila = std::floor(std::fabs(latitud - 105.0f) * 0.1f);
  if (!(fila >= 0.0f)) return 0;  // not a latitude
  return static_cast<int>(std::min(fila, 19.0f));
}

float RadiacionCieloDespejado(float dia, int mes, float /*ignorado*/, float altura, float az1, float az2,
                              float inclinacion, float altitud, float latitud) {
  constexpr float kPi = 3.1415925f;
  constexpr float kGr = kPi / 180.0f;
  const float z = 90.0f - altura;
  const float cz = std::cos(z * kGr);
  const float e0 = 1.0f + 0.033f * std::cos(2.0f * kPi * dia / 365.0f);
  float ibn = 0.0f;
  float difusa = 0.0f;
  // With the sun down both components stay 0 and so does the result. The guard also keeps the base
  // of the power below positive; past 93.885 it would yield NaN.
  if (z < 90.0f) {
    const float m = 1.0f / (cz + 0.15f * std::pow(93.885f - z, -1.253f));
    // Air mass corrected for altitude: at 1000 the factor is about 0.89. The ozone and xw terms
    // keep the uncorrected m.
    const float mp = m * std::exp(-0.0001184f * altitud);
    const float tr = std::exp(-0.0903f * std::pow(mp, 0.84f) * (1.0f + mp - std::pow(mp, 1.01f)));
    const int columna = std::clamp(mes, 1, 12) - 1;
    const float xo = m * kOzono[FilaOzono(latitud)][columna];
    const float to = 1.0f - 0.1611f * xo * std::pow(1.0f + 139.48f * xo, -0.3035f) -
                     0.002715f * xo / (1.0f + 0.044f * xo + 0.0003f * xo * xo);
    const float tum = std::exp(-0.0127f * std::pow(mp, 0.26f));
    const float xw = 0.04f * m;
    const float tw = 1.0f - 2.4959f * xw / (std::pow(1.0f + 79.034f * xw, 0.6828f) + 6.385f * xw);
    constexpr float a = 1.3f;
    constexpr float b = 0.1f;
    const float ta = (0.12445f * a - 0.0162f) + (1.003f - 0.125f * a) * std::exp(-b * mp * (1.089f * a + 0.5123f));
    const float taa = 1.0f - 0.1f * (1.0f - ta) * (1.0f - mp + std::pow(mp, 1.06f));
    const float tas = ta / taa;
    const float rs = 0.0685f + 0.16f * (1.0f - tas);
    ibn = 0.9751f * 1367.0f * e0 * tr * to * tum * tw * ta;
    const float k = 0.79f * 1367.0f * e0 * cz * to * tum * tw * taa / (1.0f - mp + std::pow(mp, 1.02f));
    const float dr = k * 0.5f * (1.0f - tr);
    const float da = k * 0.84f * (1.0f - tas);
    // Light bouncing between ground and sky: the denominator sums the endless series of
    // reflections, each weaker by 0.2 * rs.
    const float dg = (ibn * cz + dr + da) * 0.2f * rs / (1.0f - 0.2f * rs);
    difusa = dr + da + dg;
  }
  float factorDirecta = 0.0f;
  if (altura != 0.0f) {
    const float alt = altura * kGradRad;
    const float t = inclinacion * kGradRad;
    const float a1 = az1 * kGradRad;
    const float a2 = az2 * kGradRad;
    const float theta =
        AcosGrados(std::sin(alt) * std::cos(t) + std::cos(a2) * std::cos(alt) * std::cos(a1) * std::sin(t) +
                       std::sin(a2) * std::cos(alt) * std::sin(a1) * std::sin(t),
                   kRadGrad);
    // A sun behind the surface adds no direct part, though the diffuse and reflected parts below
    // still count.
    factorDirecta = theta > 90.0f ? 0.0f : std::cos(theta * kGradRad);
  }
  const float ct = std::cos(inclinacion * kGradRad);
  return ibn * factorDirecta + difusa * (1.0f + ct) / 2.0f + (cz * ibn + difusa) * 0.2f * (1.0f - ct) / 2.0f;
}

}  // namespace TFunBas
