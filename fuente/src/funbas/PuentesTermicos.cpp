#include "funbas/PuentesTermicos.h"

#include <array>
// Hand-aligned tables.
// clang-format off

namespace TFunBas {

namespace {

struct ZonaLetra {
  std::string_view zona;
  char letra;
};

// Every official climate zone has its winter letter (its own letter; the "alfa"
// zones count as A). Without it, buildings of the island zones kept stale values.
constexpr std::array<ZonaLetra, 32> kLetras{{
    {"A4", 'A'},     {"A3", 'A'},     {"A2c", 'A'},    {"alfa3c", 'A'}, {"A1c", 'A'},    {"A3c", 'A'},
    {"A4c", 'A'},    {"alfa1c", 'A'}, {"alfa2c", 'A'}, {"alfa4c", 'A'}, {"B4", 'B'},     {"B3", 'B'},
    {"B2c", 'B'},    {"B1c", 'B'},    {"B3c", 'B'},    {"B4c", 'B'},    {"C4", 'C'},     {"C3", 'C'},
    {"C2", 'C'},     {"C1", 'C'},     {"C2c", 'C'},    {"C1c", 'C'},    {"C3c", 'C'},    {"C4c", 'C'},
    {"D3", 'D'},     {"D2", 'D'},     {"D1", 'D'},     {"D1c", 'D'},    {"D2c", 'D'},    {"D3c", 'D'},
    {"E1", 'E'},     {"E1c", 'E'},
}};

// Modes 0 to 2 by letter A to E: slab front, roof edge, exterior floor edge, outside corner, ground floor edge.
struct FilaModo {
  Puente forjados, cubiertas, sueloExterior, esquinaSaliente, sueloTerreno;
};
constexpr FilaModo kModos[3][5] = {
    {
        {{0.41f, 0.70f}, {0.36f, 0.67f}, {0.33f, 0.49f}, {0.08f, 0.79f}, {0.12f, 0.66f}},
        {{0.42f, 0.72f}, {0.38f, 0.69f}, {0.33f, 0.61f}, {0.08f, 0.81f}, {0.12f, 0.68f}},
        {{0.41f, 0.75f}, {0.38f, 0.71f}, {0.33f, 0.63f}, {0.08f, 0.82f}, {0.12f, 0.70f}},
        {{0.41f, 0.76f}, {0.38f, 0.72f}, {0.33f, 0.65f}, {0.08f, 0.84f}, {0.12f, 0.72f}},
        {{0.39f, 0.79f}, {0.38f, 0.74f}, {0.33f, 0.67f}, {0.08f, 0.85f}, {0.12f, 0.78f}},
    },
    {
        {{0.11f, 0.78f}, {0.34f, 0.49f}, {0.33f, 0.49f}, {0.08f, 0.79f}, {0.12f, 0.66f}},
        {{0.14f, 0.79f}, {0.34f, 0.61f}, {0.33f, 0.61f}, {0.08f, 0.81f}, {0.12f, 0.68f}},
        {{0.17f, 0.81f}, {0.34f, 0.63f}, {0.33f, 0.63f}, {0.08f, 0.82f}, {0.12f, 0.70f}},
        {{0.18f, 0.82f}, {0.34f, 0.65f}, {0.33f, 0.65f}, {0.08f, 0.84f}, {0.12f, 0.72f}},
        {{0.21f, 0.83f}, {0.34f, 0.67f}, {0.33f, 0.67f}, {0.08f, 0.85f}, {0.12f, 0.78f}},
    },
    {
        {{-0.05f, 0.85f}, {0.19f, 0.79f}, {0.19f, 0.81f}, {0.16f, 0.76f}, {0.12f, 0.66f}},
        {{-0.04f, 0.87f}, {0.19f, 0.81f}, {0.19f, 0.81f}, {0.16f, 0.78f}, {0.12f, 0.68f}},
        {{-0.03f, 0.88f}, {0.19f, 0.82f}, {0.19f, 0.82f}, {0.16f, 0.80f}, {0.12f, 0.70f}},
        {{-0.02f, 0.89f}, {0.19f, 0.84f}, {0.19f, 0.84f}, {0.16f, 0.81f}, {0.12f, 0.72f}},
        {{-0.02f, 0.91f}, {0.19f, 0.85f}, {0.19f, 0.85f}, {0.16f, 0.83f}, {0.12f, 0.78f}},
    },
};

// Pillars by letter and pillar mode (0 no aislados, 1 aislados ext, 2 aislados int, 3 sin pilares).
constexpr Puente kPilares[5][4] = {
    {{0.87f, 0.56f}, {0.04f, 0.84f}, {0.08f, 0.84f}, {0.0f, 100.0f}},
    {{0.87f, 0.59f}, {0.04f, 0.86f}, {0.08f, 0.85f}, {0.0f, 100.0f}},
    {{0.80f, 0.62f}, {0.04f, 0.87f}, {0.08f, 0.86f}, {0.0f, 100.0f}},
    {{0.77f, 0.64f}, {0.04f, 0.88f}, {0.08f, 0.87f}, {0.0f, 100.0f}},
    {{0.72f, 0.67f}, {0.04f, 0.89f}, {0.08f, 0.89f}, {0.0f, 100.0f}},
};

// Window perimeter by letter and window-frame mode.
constexpr Puente kVentanas[5][3] = {
    {{0.11f, 0.76f}, {0.02f, 0.88f}, {0.41f, 0.69f}},
    {{0.11f, 0.75f}, {0.02f, 0.83f}, {0.41f, 0.70f}},
    {{0.11f, 0.75f}, {0.02f, 0.81f}, {0.41f, 0.70f}},
    {{0.11f, 0.74f}, {0.02f, 0.80f}, {0.41f, 0.70f}},
    {{0.11f, 0.74f}, {0.02f, 0.80f}, {0.41f, 0.70f}},
};

// Mode "Lider" by group of zones.
constexpr std::array<ValoresPuentes, 6> kLider{{
    {{0.22f, 0.63f}, {0.41f, 0.70f}, {0.42f, 0.68f}, {0.42f, 0.68f}, {0.16f, 0.76f}, {0.87f, 0.56f}, {0.13f, 0.72f}},
    {{0.27f, 0.63f}, {0.42f, 0.72f}, {0.46f, 0.71f}, {0.43f, 0.71f}, {0.16f, 0.78f}, {0.87f, 0.59f}, {0.13f, 0.73f}},
    {{0.27f, 0.63f}, {0.41f, 0.75f}, {0.46f, 0.72f}, {0.43f, 0.72f}, {0.16f, 0.80f}, {0.80f, 0.62f}, {0.13f, 0.74f}},
    {{0.27f, 0.64f}, {0.41f, 0.76f}, {0.46f, 0.74f}, {0.43f, 0.74f}, {0.16f, 0.81f}, {0.77f, 0.644f}, {0.13f, 0.75f}},
    {{0.27f, 0.65f}, {0.41f, 0.76f}, {0.46f, 0.74f}, {0.43f, 0.74f}, {0.16f, 0.81f}, {0.77f, 0.65f}, {0.13f, 0.75f}},
    {{0.29f, 0.67f}, {0.39f, 0.79f}, {0.46f, 0.76f}, {0.43f, 0.76f}, {0.16f, 0.83f}, {0.72f, 0.67f}, {0.13f, 0.78f}},
}};

struct ZonaGrupo {
  std::string_view zona;
  int grupo;
};
// The zones of each "Lider" group; the island zones join the group of their peninsular twin.
constexpr std::array<ZonaGrupo, 32> kGruposLider{{
    {"A3", 0},  {"A4", 0},  {"A2c", 0}, {"A3c", 0}, {"alfa3c", 0}, {"A1c", 0},    {"A4c", 0},    {"alfa1c", 0},
    {"alfa2c", 0}, {"alfa4c", 0}, {"B3", 1},  {"B4", 1},  {"B2c", 1},    {"B3c", 1},    {"B1c", 1},    {"B4c", 1},
    {"C1", 2},  {"C2", 2},  {"C3", 2},  {"C4", 2},  {"C2c", 2},    {"C1c", 2},    {"C3c", 2},    {"C4c", 2},
    {"D1", 3},  {"D3", 3},  {"D1c", 3}, {"D3c", 3}, {"D2", 4},     {"D2c", 4},    {"E1", 5},     {"E1c", 5},
}};

}  // namespace

char LetraInvierno(std::string_view zona) {
  for (const ZonaLetra& z : kLetras)
    if (z.zona == zona) return z.letra;
  return 0;
}

bool PuentesTermicosDefectoZona(std::string_view zona, ValoresPuentes& valores) {
  for (const ZonaGrupo& z : kGruposLider)
    if (z.zona == zona) {
      valores = kLider[z.grupo];
      return true;
    }
  return false;
}

void PuentesTermicosDefecto(ValoresPuentes& v, int modo, int modoPilares, int modoVentanas, std::string_view zona) {
  if (modo == 5) {
    PuentesTermicosDefectoZona(zona, v);
    return;
  }
  if (modo < 0 || modo > 2) return;  // 4 keeps the user's own values
  const char letra = LetraInvierno(zona);
  if (letra == 0) return;
  const int l = letra - 'A';
  const FilaModo& f = kModos[modo][l];
  v.forjados = f.forjados;
  v.cubiertas = f.cubiertas;
  v.sueloExterior = f.sueloExterior;
  v.esquinaSaliente = f.esquinaSaliente;
  v.sueloTerreno = f.sueloTerreno;
  if (modoPilares >= 0 && modoPilares <= 3) v.pilares = kPilares[l][modoPilares];
  if (modoVentanas >= 0 && modoVentanas <= 2) v.ventanas = kVentanas[l][modoVentanas];
}

}  // namespace TFunBas
// clang-format on
