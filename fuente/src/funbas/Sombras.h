#pragma once
// Shading factors of a window's own obstacles, mobile protections and the
// hourly fraction of a protection that is drawn. Pure functions; the hourly
// ones take plain values and allocate nothing.

#include <array>
#include <string_view>

namespace TFunBas {

// Orientation "S", "SE", "SO", "E", "O"; any other text counts as north (factor 1).
float FactorSombraVoladizo(float longitud, float distancia, float alto, std::string_view orientacion);
float FactorSombraRetranqueo(float retranqueo, float ancho, float alto, std::string_view orientacion);
float FactorSombraLucernario(float x, float y, float z);
float FactorSombraFija(int tipo, std::string_view orientacion);
// The glazing column of DA DB-HE/1 Tabla 12 for a glass family (0 monolithic, 1 double, 2 to 4
// double low-e): 0 single, 1 double, 2 double low-e, 3 triple low-e (the columns Sencillo ..
// Triplebajoemisivo of Accesorios.xml). Any other family is the user's glass: the column of the
// table's glazing whose U and g_gl;n it has (the note under the table), else -1.
int ColumnaVidrioProteccionMovil(int tipoCristal, float uCristal, float gCristal);
// A movable device as the note under Tabla 12 gives it: solar transmittance tau_e,B, reflectance
// rho_e,B, outside or inside the glazing.
struct DispositivoSombra {
  float tau, rho;
  bool exterior;
};
// g_gl;sh;wi of a glazing of U_gl and g_gl;n with the device drawn, by the simplified method of
// UNE-EN ISO 52022-1 with the equations of the device's position (exterior or interior).
float GVidrioConDispositivo(float uCristal, float gCristal, const DispositivoSombra& d);
// g_gl;sh;wi of DA DB-HE/1 Tabla 12 for movable device `tipo` (1 to 13, the windows page's
// positions) whose row of the table is `celdas` (Sencillo .. Triplebajoemisivo): a glazing of the
// table takes its cell, any other the simplified method with the device's tau_e,B and rho_e,B
// (1 without a device). The July check, the hourly calculation and the listings take this one.
float GVidrioProteccionMovil(int tipo, const std::array<float, 4>& celdas, int tipoCristal, float uCristal,
                             float gCristal);
// The same with the calculation's own rows of the table.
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
