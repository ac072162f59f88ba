#include "dominio/IrradiacionJulio.h"

#include <cctype>

namespace huecos {

namespace {

// One row of the tables, in their column order: horizontal, NE, E, SE, S, SO, O, NO, N.
struct FilaIrradiacion {
  std::string_view zona;
  std::array<float, 9> h;
};

// DA DB-HE/1 "Parámetros característicos de la envolvente térmica" (December 2019), section 2.3,
// Tabla 20 (peninsular climates, Balearic Islands, Ceuta and Melilla) and Tabla 21 (Canary
// Islands, whose zones the program codes with a trailing "c" and α as "alfa"), p. 21, kWh/m2.
// clang-format off
constexpr FilaIrradiacion kTabla[] = {
    // Tabla 20
    {"A3", {220.36f, 96.73f, 127.81f, 117.82f, 89.53f, 115.84f, 124.7f, 94.3f, 59.39f}},
    {"A4", {235.35f, 99.25f, 132.86f, 123.7f, 94.78f, 123.83f, 133.97f, 100.69f, 61.12f}},
    {"B3", {220.33f, 92.03f, 121.85f, 114.45f, 89.73f, 114.64f, 122.02f, 92.07f, 57.92f}},
    {"B4", {235.31f, 101.7f, 135.64f, 125.09f, 94.13f, 121.94f, 131.14f, 98.48f, 61.0f}},
    {"C1", {195.77f, 88.49f, 114.47f, 106.12f, 81.72f, 101.55f, 108.06f, 84.0f, 56.85f}},
    {"C2", {217.19f, 96.61f, 128.05f, 117.89f, 88.17f, 111.22f, 118.78f, 90.17f, 58.23f}},
    {"C3", {220.34f, 97.05f, 128.62f, 118.69f, 89.37f, 115.69f, 125.22f, 95.24f, 59.61f}},
    {"C4", {235.35f, 101.78f, 136.41f, 126.01f, 94.84f, 121.68f, 130.08f, 97.16f, 60.36f}},
    {"D1", {195.8f, 88.53f, 114.54f, 106.15f, 81.96f, 101.33f, 107.19f, 82.96f, 56.51f}},
    {"D2", {217.18f, 94.76f, 125.48f, 116.31f, 88.51f, 113.39f, 121.59f, 92.18f, 58.27f}},
    {"D3", {220.32f, 94.22f, 124.81f, 116.03f, 89.15f, 115.91f, 125.24f, 94.95f, 58.91f}},
    {"E1", {195.79f, 88.95f, 114.88f, 106.34f, 82.09f, 101.16f, 106.71f, 82.58f, 56.67f}},
    // Tabla 21
    {"A1c", {195.58f, 92.08f, 107.59f, 86.64f, 53.96f, 86.32f, 106.2f, 90.43f, 60.7f}},
    {"A2c", {216.93f, 100.05f, 119.62f, 95.52f, 56.26f, 91.6f, 113.03f, 94.66f, 61.64f}},
    {"A3c", {220.08f, 104.09f, 123.24f, 96.75f, 55.46f, 94.84f, 119.85f, 101.22f, 65.16f}},
    {"A4c", {235.08f, 106.01f, 127.09f, 100.74f, 58.43f, 102.22f, 129.54f, 108.0f, 66.24f}},
    {"alfa1c", {195.56f, 92.34f, 108.38f, 87.67f, 54.6f, 85.65f, 104.9f, 89.43f, 60.59f}},
    {"alfa2c", {216.93f, 99.0f, 117.97f, 94.19f, 56.0f, 94.88f, 119.03f, 99.82f, 62.89f}},
    {"alfa3c", {220.11f, 101.98f, 121.5f, 96.44f, 56.3f, 95.45f, 119.73f, 100.47f, 63.76f}},
    {"B1c", {195.57f, 94.7f, 111.24f, 89.32f, 54.32f, 86.49f, 107.33f, 92.0f, 62.03f}},
    {"B2c", {216.9f, 98.2f, 116.52f, 92.9f, 55.18f, 94.02f, 118.23f, 99.5f, 62.8f}},
    {"B3c", {220.11f, 103.16f, 122.46f, 96.54f, 55.97f, 95.26f, 120.03f, 101.0f, 64.72f}},
    {"B4c", {235.08f, 106.88f, 128.05f, 101.19f, 57.89f, 99.94f, 126.41f, 105.8f, 66.06f}},
    {"C1c", {195.57f, 91.62f, 107.19f, 86.49f, 54.19f, 88.17f, 109.31f, 92.94f, 61.18f}},
    {"C2c", {216.91f, 101.03f, 119.95f, 94.85f, 55.33f, 91.94f, 114.83f, 96.7f, 63.06f}},
    {"C3c", {220.1f, 100.28f, 119.36f, 95.02f, 56.22f, 96.18f, 120.49f, 100.72f, 63.15f}},
    {"C4c", {235.05f, 107.93f, 129.02f, 101.38f, 57.65f, 97.95f, 122.21f, 101.72f, 64.95f}},
    {"D1c", {195.59f, 89.55f, 105.74f, 86.9f, 55.6f, 85.63f, 103.96f, 88.3f, 59.36f}},
    {"D2c", {216.92f, 98.35f, 116.78f, 93.15f, 55.16f, 94.32f, 118.89f, 100.17f, 62.98f}},
    {"D3c", {220.1f, 102.24f, 121.33f, 95.77f, 55.79f, 94.87f, 118.9f, 99.71f, 63.79f}},
    {"E1c", {195.58f, 91.03f, 106.12f, 85.63f, 53.95f, 85.66f, 105.32f, 89.87f, 60.74f}},
};
// clang-format on

// Zone codes compare without regard to letter case, as the limit tables read them.
bool MismaZona(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::optional<std::array<float, kNumIrradiaciones>> IrradiacionJulio(std::string_view zona) {
  for (const FilaIrradiacion& f : kTabla) {
    if (!MismaZona(f.zona, zona)) continue;
    const auto& h = f.h;
    return std::array<float, kNumIrradiaciones>{h[8], h[6], h[5], h[4], h[3], h[2], h[0], h[1], h[7]};
  }
  return std::nullopt;
}

}  // namespace huecos
