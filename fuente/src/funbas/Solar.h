#pragma once
// Sun position, the sunlit part of a window, and irradiance on surfaces.
// All of these run every hour of the year: plain values in, nothing allocated.

#include <string_view>

namespace TFunBas {

// Degree/radian factor of the sun-position members.
inline constexpr float kGradRad = 0.017453292f;

// Azimuth of a window of an orientation: "E" -90, "SE" -45, "S" 0, "SO" 45, "O" 90, other 180.
float AzimutVentana(std::string_view orientacion);

// Solar altitude (degrees, 0 with the sun down) for a latitude, a solar hour and a declination.
float AlturaSolar(float latitud, float hora, float declinacion);
// Solar azimuth from south, negative toward east; 0 for the altitudes 0 and 90.
float AzimutSolar(float altura, float latitud, float hora, float declinacion);
// Declination of a day of the year, degrees.
float DeclinacionSolar(int dia);

struct GeometriaHueco {
  float ancho = 0;           // width of one opening (m)
  float alto = 0;            // height of one opening (m)
  float distanciaAlero = 0;  // from the top of the opening up to the overhang (m)
  float longitudAlero = 0;   // projection of the overhang (m)
  float retranqueo = 0;      // recess of the opening behind the facade (m)
};

// Sunlit fraction of an opening (0 none, 1 all) with the sun `d` degrees off the
// window normal at altitude `altura`; `fraccionDeduccion` narrows the opening.
float FraccionSoleada(float d, float altura, const GeometriaHueco& g, float fraccionDeduccion);

struct Soleamiento {
  float altura = 0;
  float azimut = 0;  // written only when the sun is up
  float azimutVentana = 0;
  bool alcanzaVentana = false;  // the sun reaches the window's side ("Si")
};

// Shaded fraction (1 fully shaded) of an opening of orientation `orientacion`
// at a latitude, for an hour of the day and a day of the year.
float SoleamientoHueco(int hora, std::string_view orientacion, int dia, float latitud, const GeometriaHueco& g,
                       float fraccionDeduccion, Soleamiento& salida);

// Sunlit fraction of one opening from a sun position passed by the caller.
float FraccionSoleadaHueco(float azimutSolar, float cenit, std::string_view orientacion, float retranqueo,
                           float longitudAlero, float distanciaAlero, float ancho, float alto);

// Cosine of the incidence angle on a surface of a tilt; one azimuth is the surface's, one the sun's.
float CosenoIncidencia(float inclinacion, float azimut1, float azimut2, float altura);
// Total irradiance on an opaque or collecting surface (isotropic sky, albedo 0.2).
float RadiacionSuperficie(float inclinacion, float azimut1, float azimut2, float cenit, float ib, float id);
// Irradiance on a glazed surface, weighted by the angular transmission of glass.
float RadiacionAcristalamiento(float inclinacion, float azimut1, float azimut2, float cenit, float ib, float id);
// Clear-sky irradiance on a surface at a site of `altitud` metres and `latitud` degrees.
float RadiacionCieloDespejado(float dia, int mes, float ignorado, float altura, float azimut1, float azimut2,
                              float inclinacion, float altitud, float latitud);
// Ozone row of the clear-sky model for a latitude (1 to 19 for real latitudes).
int FilaOzono(float latitud);

}  // namespace TFunBas
