#include "funbas/Sombras.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TFunBas {

namespace {

// Orientation group of the overhang and setback tables: 0 "S", 1 "SE"/"SO", 2 "E"/"O"; -1 north.
struct ColumnaOrientacion {
  std::string_view orientacion;
  int grupo;    // overhang and setback tables: 0 "S", 1 "SE"/"SO", 2 "E"/"O"
  int columna;  // fixed shading table
};
constexpr std::array<ColumnaOrientacion, 5> kOrientaciones{
    {{"S", 0, 0}, {"SE", 1, 1}, {"SO", 1, 2}, {"E", 2, 3}, {"O", 2, 4}}};

// Any other orientation counts as north: nullptr.
const ColumnaOrientacion* BuscaOrientacion(std::string_view o) {
  for (const ColumnaOrientacion& c : kOrientaciones)
    if (c.orientacion == o) return &c;
  return nullptr;
}

int GrupoOrientacion(std::string_view o) {
  const ColumnaOrientacion* c = BuscaOrientacion(o);
  return c ? c->grupo : -1;
}

// Band of `x` among upper limits: the first limit that `x` does not exceed.
template <std::size_t N>
int Banda(float x, const std::array<float, N>& limites) {
  int i = 0;
  while (i < static_cast<int>(N) && x > limites[i]) ++i;
  return i;
}

// Overhang, DA DB-HE/1 Tabla 16 (F_sh,obst): [orientation group S, SE/SO, E/O][band of L/H
// 0,2-0,5, 0,5-1, 1-2, above 2][band of D/H 0-0,2, 0,2-0,5, above 0,5].
constexpr std::array<float, 3> kVoladizoA{0.5f, 1.0f, 2.0f};
constexpr std::array<float, 2> kVoladizoB{0.2f, 0.5f};
constexpr float kVoladizo[3][4][3] = {
    {{0.82f, 0.87f, 0.93f}, {0.50f, 0.64f, 0.82f}, {0.28f, 0.39f, 0.60f}, {0.16f, 0.22f, 0.39f}},  // S
    {{0.90f, 0.94f, 0.98f}, {0.71f, 0.82f, 0.93f}, {0.43f, 0.60f, 0.84f}, {0.16f, 0.27f, 0.65f}},  // SE/SO
    {{0.92f, 0.96f, 0.99f}, {0.77f, 0.86f, 0.96f}, {0.55f, 0.70f, 0.89f}, {0.22f, 0.43f, 0.75f}},  // E/O
};

// Setback, DA DB-HE/1 Tabla 17 (F_sh,obst): [orientation group S, SE/SO, E/O][band of R/W]
// [band of R/H], the bands 0,05-0,1, 0,1-0,2, 0,2-0,5 and above 0,5.
constexpr std::array<float, 3> kRetranqueoBandas{0.1f, 0.2f, 0.5f};
constexpr float kRetranqueo[3][4][4] = {
    {{0.82f, 0.76f, 0.56f, 0.35f},  // S
     {0.74f, 0.67f, 0.51f, 0.32f},
     {0.62f, 0.56f, 0.39f, 0.27f},
     {0.39f, 0.35f, 0.27f, 0.17f}},
    {{0.86f, 0.79f, 0.59f, 0.38f},  // SE/SO
     {0.81f, 0.74f, 0.56f, 0.36f},
     {0.72f, 0.66f, 0.47f, 0.32f},
     {0.51f, 0.47f, 0.36f, 0.23f}},
    {{0.91f, 0.86f, 0.71f, 0.53f},  // E/O
     {0.87f, 0.82f, 0.68f, 0.51f},
     {0.81f, 0.76f, 0.61f, 0.48f},
     {0.65f, 0.61f, 0.51f, 0.39f}},
};

// Skylight: [band of X/Z][band of Y/Z].
constexpr std::array<float, 5> kLucernarioBandas{0.1f, 0.5f, 1.0f, 2.0f, 5.0f};
constexpr float kLucernario[6][6] = {
    {0.42f, 0.43f, 0.43f, 0.43f, 0.44f, 0.44f}, {0.43f, 0.46f, 0.48f, 0.50f, 0.51f, 0.52f},
    {0.43f, 0.48f, 0.52f, 0.55f, 0.58f, 0.59f}, {0.43f, 0.50f, 0.55f, 0.60f, 0.66f, 0.68f},
    {0.44f, 0.51f, 0.58f, 0.66f, 0.75f, 0.79f}, {0.44f, 0.52f, 0.59f, 0.68f, 0.79f, 0.85f},
};

// Fixed shading kinds 1 to 22; columns "S", "SE", "SO", "E", "O".
constexpr float kSombraFija[22][5] = {
    {0.49f, 0.54f, 0.54f, 0.57f, 0.57f}, {0.42f, 0.44f, 0.44f, 0.45f, 0.45f}, {0.26f, 0.26f, 0.26f, 0.27f, 0.27f},
    {0.37f, 0.46f, 0.38f, 0.39f, 0.44f}, {0.44f, 0.53f, 0.44f, 0.47f, 0.52f}, {0.49f, 0.56f, 0.50f, 0.54f, 0.58f},
    {0.53f, 0.56f, 0.56f, 0.63f, 0.63f}, {0.47f, 0.47f, 0.53f, 0.55f, 0.50f}, {0.41f, 0.40f, 0.48f, 0.45f, 0.41f},
    {0.32f, 0.30f, 0.38f, 0.32f, 0.29f}, {0.02f, 0.02f, 0.02f, 0.04f, 0.04f}, {0.05f, 0.05f, 0.05f, 0.08f, 0.08f},
    {0.22f, 0.22f, 0.22f, 0.28f, 0.28f}, {0.22f, 0.22f, 0.22f, 0.24f, 0.24f}, {0.25f, 0.25f, 0.25f, 0.28f, 0.28f},
    {0.42f, 0.42f, 0.42f, 0.48f, 0.48f}, {0.43f, 0.61f, 0.61f, 0.67f, 0.67f}, {0.20f, 0.30f, 0.30f, 0.40f, 0.40f},
    {0.14f, 0.22f, 0.22f, 0.28f, 0.28f}, {0.63f, 0.81f, 0.81f, 0.87f, 0.87f}, {0.40f, 0.50f, 0.50f, 0.60f, 0.60f},
    {0.34f, 0.42f, 0.42f, 0.48f, 0.48f},
};

// The glazings of DA DB-HE/1 Tabla 12's columns, U_gl and g_gl;n of the note under it: single,
// double, double low-e, triple low-e.
struct VidrioTabla12 {
  float u, g;
};
constexpr VidrioTabla12 kVidriosTabla12[4] = {{5.7f, 0.85f}, {3.0f, 0.75f}, {1.6f, 0.67f}, {1.25f, 0.50f}};

// Mobile protection kinds 1 to 13 (the windows page's positions), DA DB-HE/1 Tabla 12 by
// glazing: single, double, double low-e, triple low-e.
constexpr std::array<std::array<float, 4>, 13> kProteccionMovil{{
    {0.06f, 0.05f, 0.03f, 0.03f},
    {0.11f, 0.08f, 0.05f, 0.05f},
    {0.15f, 0.11f, 0.08f, 0.06f},
    {0.22f, 0.20f, 0.17f, 0.13f},
    {0.27f, 0.23f, 0.20f, 0.15f},
    {0.31f, 0.26f, 0.22f, 0.16f},
    {0.34f, 0.34f, 0.34f, 0.30f},
    {0.43f, 0.43f, 0.42f, 0.34f},
    {0.54f, 0.53f, 0.51f, 0.38f},
    {0.53f, 0.51f, 0.49f, 0.37f},
    {0.59f, 0.56f, 0.53f, 0.38f},
    {0.65f, 0.61f, 0.58f, 0.40f},
    {0.06f, 0.05f, 0.03f, 0.03f},
}};

// The devices of the same 13 positions by DA DB-HE/1 Tabla 12 and the data of its note (from
// UNE-EN ISO 52022-3): tau_e,B 0 blinds and shutters, 0,2 awnings, 0,4 curtains; rho_e,B by
// colour (white, pastel, dark) 0,7 / 0,5 / 0,3 at tau 0, 0,6 / 0,4 / 0,2 at 0,2, 0,4 / 0,3 / 0,2
// at 0,4. Shutters take the white exterior blind's row, as their factors above do.
constexpr DispositivoSombra kDispositivos[13] = {
    {0.0f, 0.7f, true},  {0.0f, 0.5f, true},  {0.0f, 0.3f, true},  {0.2f, 0.6f, true},  {0.2f, 0.4f, true},
    {0.2f, 0.2f, true},  {0.0f, 0.7f, false}, {0.0f, 0.5f, false}, {0.0f, 0.3f, false}, {0.4f, 0.4f, false},
    {0.4f, 0.3f, false}, {0.4f, 0.2f, false}, {0.0f, 0.7f, true},
};

// Summer control 0 to 9 by radiation: fraction drawn, threshold of irradiance, by day only.
// Control 9 "Defecto (30% activa)" draws 30% by day, as the seasonal default does.
struct ControlVerano {
  float fraccion;
  float umbral;
  bool soloDeDia;
};
constexpr std::array<ControlVerano, 10> kControlVerano{{
    {0.5f, 300.0f, true},
    {0.5f, 500.0f, true},
    {0.7f, 300.0f, true},
    {0.7f, 500.0f, true},
    {0.9f, 300.0f, true},
    {0.9f, 500.0f, true},
    {0.5f, 0.0f, false},
    {0.7f, 0.0f, false},
    {0.9f, 0.0f, false},
    {0.3f, -1.0e30f, true},
}};
// By the hour of the day, without radiation (control 9 as above).
constexpr std::array<float, 10> kVeranoPorTipo{0.1f, 0.2f, 0.3f, 0.2f, 0.3f, 0.4f, 0.3f, 0.4f, 0.5f, 0.3f};
constexpr std::array<float, 4> kInvierno{0.5f, 0.7f, 0.9f, 1.0f};
constexpr std::array<float, 5> kRenovacionesNivel{0.0f, 0.5f, 1.0f, 5.0f, 10.0f};

bool EsDeDia(int h) { return h > 8 && h < 20; }

float Invierno(int w) { return kInvierno[std::clamp(w, 0, 3)]; }

}  // namespace

float FactorSombraVoladizo(float l, float d, float h, std::string_view orientacion) {
  const int g = GrupoOrientacion(orientacion);
  if (l == 0.0f || h == 0.0f || g < 0) return 1.0f;
  const float a = l / h;
  const float b = d / h;
  if (a <= 0.2f) return 1.0f;
  return kVoladizo[g][Banda(a, kVoladizoA)][Banda(b, kVoladizoB)];
}

float FactorSombraRetranqueo(float r, float w, float h, std::string_view orientacion) {
  const int g = GrupoOrientacion(orientacion);
  if (r == 0.0f || w == 0.0f || h == 0.0f || g < 0) return 1.0f;
  const float a = r / w;
  const float b = r / h;
  if (a <= 0.05f || b <= 0.05f) return 1.0f;
  return kRetranqueo[g][Banda(a, kRetranqueoBandas)][Banda(b, kRetranqueoBandas)];
}

float FactorSombraLucernario(float x, float y, float z) {
  if (z == 0.0f) return 1.0f;
  return kLucernario[Banda(x / z, kLucernarioBandas)][Banda(y / z, kLucernarioBandas)];
}

float FactorSombraFija(int tipo, std::string_view o) {
  if (tipo < 1 || tipo > 22) return 1.0f;
  const ColumnaOrientacion* c = BuscaOrientacion(o);
  if (!c) return 1.0f;
  const int col = c->columna;
  return kSombraFija[tipo - 1][col];
}

int ColumnaVidrioProteccionMovil(int tipoCristal, float u, float g) {
  if (tipoCristal == 0) return 0;
  if (tipoCristal == 1) return 1;
  if (tipoCristal >= 2 && tipoCristal <= 4) return 2;
  // The user's glass is one of the table's glazings only with that glazing's own U and g_gl;n,
  // which the note under DA DB-HE/1 Tabla 12 gives (from UNE-EN ISO 52022-3); the entries hold
  // two decimals.
  for (int c = 0; c < 4; ++c)
    if (std::abs(u - kVidriosTabla12[c].u) < 0.005f && std::abs(g - kVidriosTabla12[c].g) < 0.005f) return c;
  return -1;
}

float GVidrioConDispositivo(float u, float g, const DispositivoSombra& d) {
  // UNE-EN ISO 52022-1:2017, simplified method (the standard series the DA's first note under
  // Tabla 12 sends to; formerly EN 13363-1), alpha_e,B = 1 - tau_e,B - rho_e,B:
  //   exterior (unventilated gap): G1 = 5, G2 = 10 W/m2K, G = 1 / (1/U_gl + 1/G1 + 1/G2),
  //     g_tot = tau g + alpha G/G2 + tau (1 - g) G/G1
  //   interior (ventilated gap): G2 = 30 W/m2K, G = 1 / (1/U_gl + 1/G2),
  //     g_tot = g (1 - g rho - alpha G/G2)
  // (The integrated device's equation is not needed: the catalogue holds none between panes.)
  // It gives Tabla 12's 48 exterior cells within 0,015; the interior ones, which the DA took from
  // the detailed method of part 3, from 0,037 below to 0,047 above.
  constexpr double kG1 = 5.0;
  const double g2 = d.exterior ? 10.0 : 30.0;
  const double gg = g, tau = d.tau, rho = d.rho, alfa = 1.0 - tau - rho;
  const double resistencia = d.exterior ? 1.0 / u + 1.0 / kG1 + 1.0 / g2 : 1.0 / u + 1.0 / g2;
  const double conductancia = u > 0.0f ? 1.0 / resistencia : 0.0;
  const double total = d.exterior ? tau * gg + alfa * conductancia / g2 + tau * (1.0 - gg) * conductancia / kG1
                                  : gg * (1.0 - gg * rho - alfa * conductancia / g2);
  return static_cast<float>(std::clamp(total, 0.0, 1.0));
}

float GVidrioProteccionMovil(int tipo, const std::array<float, 4>& celdas, int tipoCristal, float u, float g) {
  if (tipo <= 0) return 1.0f;
  if (tipo > 13) return 0.0f;
  const int col = ColumnaVidrioProteccionMovil(tipoCristal, u, g);
  if (col >= 0) return celdas[static_cast<std::size_t>(col)];
  return GVidrioConDispositivo(u, g, kDispositivos[tipo - 1]);
}

float FactorSolarProteccionMovil(int tipo, int tipoCristal, float u, float g) {
  if (tipo <= 0) return 1.0f;
  if (tipo >= 14) return 0.0f;
  return GVidrioProteccionMovil(tipo, kProteccionMovil[static_cast<std::size_t>(tipo - 1)], tipoCristal, u, g);
}

float CierreProteccionPorRadiacion(int n, std::string_view estacion, int s, int w, float radiacion) {
  const int h = n % 24;
  if (estacion == "Verano") {
    if (s < 0 || s > 9) return 0.0f;
    const ControlVerano& c = kControlVerano[s];
    if (c.soloDeDia && !EsDeDia(h)) return 0.0f;
    return radiacion > c.umbral ? c.fraccion : 0.0f;
  }
  if (radiacion > 0.0f) return 0.0f;
  return Invierno(w);
}

float CierreProteccionPorTipo(int h, std::string_view estacion, int s, int w) {
  const bool noche = h < 9 || h >= 20;
  if (estacion == "Verano") {
    if (noche || s < 0 || s > 9) return 0.0f;
    return kVeranoPorTipo[s];
  }
  return noche ? 1.0f : Invierno(w);
}

float CierreProteccionPorEstacion(int n, std::string_view estacion) {
  const int h = n % 24;
  if (estacion == "Verano") return EsDeDia(h) ? 0.3f : 0.0f;
  if (estacion == "Invierno") return EsDeDia(h) ? 0.0f : 1.0f;
  return 0.0f;
}

float FactorBCoeficientes(float hi, float he, int nivel) {
  if (hi + he <= 0.0f) return 0.0f;
  const float n = kRenovacionesNivel[std::clamp(nivel, 0, 4)];
  const float c = he * (1.0f + 0.15f * n);
  const float b = c / (hi + c);
  return std::clamp(b, 0.28f, 1.0f);
}

}  // namespace TFunBas
