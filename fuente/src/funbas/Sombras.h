#pragma once
// Shading factors of a window's own obstacles, mobile protections and the
// hourly fraction of a protection that is drawn. Pure functions; the hourly
// ones take plain values and allocate nothing.

#include <string_view>

namespace TFunBas {

// Orientation "S", "SE", "SO", "E", "O"; any other text counts as north (factor 1).
float FactorSombraVoladizo(float longitud, float distancia, float alto, std::string_view orientacion);
float FactorSombraRetranqueo(float retranqueo, float ancho, float alto, std::string_view orientacion);
float FactorSombraLucernario(float x, float y, float z);
float FactorSombraFija(int tipo, std::string_view orientacion);
// The glazing column of DA DB-HE/1 Tabla 12 for a glass family (0 monolithic, 1 double, 2 to 4
// double low-e, any other the user's, placed by its U and g_gl;n): 0 single, 1 double, 2 double
// low-e, 3 triple low-e (the columns Sencillo .. Triplebajoemisivo of Accesorios.xml).
int ColumnaVidrioProteccionMovil(int tipoCristal, float uCristal, float gCristal);
// g_gl;sh;wi of DA DB-HE/1 Tabla 12: the glazing with its mobile protection drawn, the figure
// for glass and device together (1 without a device).
float FactorSolarProteccionMovil(int tipo, int tipoCristal, float uCristal, float gCristal);

// Fraction of the protection drawn in hour `n` of the year (season "Verano" or
// "Invierno"; summer control 0 to 9, winter control 0 to 3; irradiance in W/m2).
float CierreProteccionPorRadiacion(int n, std::string_view estacion, int controlVerano, int controlInvierno,
                                   float radiacion);
// The same by the hour of the day, without radiation.
float CierreProteccionPorTipo(int hora, std::string_view estacion, int controlVerano, int controlInvierno);
float CierreProteccionPorEstacion(int n, std::string_view estacion);

// Reduction factor of an unconditioned space from its coefficients (W/K) and airtightness level 0 to 4.
float FactorBCoeficientes(float hi, float he, int nivelEstanqueidad);

}  // namespace TFunBas
