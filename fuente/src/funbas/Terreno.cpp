/*
 * Works out heat exchange through building elements that touch the ground, a crawl space or an
 * unconditioned space, in two independent ways. The U functions turn area, perimeter and U into a
 * characteristic dimension B' and a resistance, then read a table through LeeRejilla, which holds
 * the inputs inside the grid and interpolates. The H functions turn U into an equivalent thickness
 * of soil and apply closed formulas for the steady (H), external periodic (Hpe) and internal
 * periodic (Hpi) coefficients. Nothing but constants is shared, so calls may come in any order. A
 * zero U or area gives 0 in both groups.
 */
#include "funbas/Terreno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace TFunBas {

namespace {

// Table S: slab on the ground. Row: B'; [0] U0, then for D = 0.5, 1.0, 1.5 the
// columns Ra = 0.5, 1.0, 1.5, 2.0, 2.5. The cell B' 7, D 1.5, Ra 0.5 holds 0.52,
// between its column neighbours 0.57 and 0.47 (a stray 0.10 had been typed there).
constexpr std::array<float, 12> kSBPrima{1, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr std::array<std::array<float, 16>, 12> kTablaS{{
    {2.35f, 1.57f, 1.30f, 1.16f, 1.07f, 1.01f, 1.39f, 1.01f, 0.80f, 0.66f, 0.57f, 0.64f, 0.55f, 0.50f, 0.47f, 0.44f},
    {0.85f, 0.69f, 0.64f, 0.61f, 0.59f, 0.58f, 0.65f, 0.58f, 0.54f, 0.51f, 0.49f, 0.64f, 0.55f, 0.50f, 0.47f, 0.44f},
    {0.74f, 0.61f, 0.57f, 0.54f, 0.53f, 0.52f, 0.58f, 0.52f, 0.48f, 0.46f, 0.44f, 0.57f, 0.50f, 0.45f, 0.43f, 0.41f},
    {0.66f, 0.55f, 0.51f, 0.49f, 0.48f, 0.47f, 0.53f, 0.47f, 0.44f, 0.42f, 0.41f, 0.52f, 0.45f, 0.42f, 0.39f, 0.37f},
    {0.60f, 0.50f, 0.47f, 0.45f, 0.44f, 0.43f, 0.48f, 0.43f, 0.41f, 0.39f, 0.38f, 0.47f, 0.42f, 0.38f, 0.36f, 0.35f},
    {0.55f, 0.46f, 0.43f, 0.42f, 0.41f, 0.40f, 0.44f, 0.40f, 0.38f, 0.36f, 0.35f, 0.43f, 0.39f, 0.36f, 0.34f, 0.33f},
    {0.51f, 0.43f, 0.40f, 0.39f, 0.38f, 0.37f, 0.41f, 0.37f, 0.35f, 0.34f, 0.33f, 0.40f, 0.36f, 0.34f, 0.32f, 0.31f},
    {0.44f, 0.38f, 0.36f, 0.34f, 0.34f, 0.33f, 0.36f, 0.33f, 0.31f, 0.30f, 0.29f, 0.36f, 0.32f, 0.30f, 0.28f, 0.27f},
    {0.39f, 0.34f, 0.32f, 0.31f, 0.30f, 0.30f, 0.32f, 0.30f, 0.28f, 0.27f, 0.27f, 0.32f, 0.29f, 0.27f, 0.26f, 0.25f},
    {0.35f, 0.31f, 0.29f, 0.28f, 0.27f, 0.27f, 0.29f, 0.27f, 0.26f, 0.25f, 0.24f, 0.29f, 0.26f, 0.25f, 0.24f, 0.23f},
    {0.32f, 0.28f, 0.27f, 0.26f, 0.25f, 0.25f, 0.27f, 0.25f, 0.24f, 0.23f, 0.22f, 0.27f, 0.24f, 0.23f, 0.22f, 0.21f},
    {0.30f, 0.26f, 0.25f, 0.24f, 0.23f, 0.23f, 0.25f, 0.23f, 0.22f, 0.21f, 0.21f, 0.25f, 0.22f, 0.21f, 0.20f, 0.20f},
}};
// The 0 nodes of depth and Ra have no columns of their own in the table; UTablaSoleraA answers
// both with U0, so values run smoothly from no insulation to the first real column.
constexpr std::array<float, 4> kSNivelD{0.0f, 0.5f, 1.0f, 1.5f};
constexpr std::array<float, 6> kSRa{0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};

// Table E: buried slab. Row: B'; four depth bands (to 1, 1-2, 2-3, above 3) of R = 0, 0.5, 1.0, 1.5.
constexpr std::array<float, 11> kEBPrima{5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
constexpr std::array<float, 4> kER{0.0f, 0.5f, 1.0f, 1.5f};
constexpr std::array<std::array<float, 16>, 11> kTablaE{{
    {0.64f, 0.52f, 0.44f, 0.39f, 0.54f, 0.45f, 0.40f, 0.36f, 0.42f, 0.37f, 0.34f, 0.31f, 0.35f, 0.32f, 0.29f, 0.29f},
    {0.57f, 0.46f, 0.40f, 0.35f, 0.48f, 0.41f, 0.36f, 0.33f, 0.38f, 0.34f, 0.31f, 0.28f, 0.32f, 0.29f, 0.27f, 0.27f},
    {0.52f, 0.42f, 0.37f, 0.33f, 0.44f, 0.38f, 0.33f, 0.30f, 0.35f, 0.31f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f, 0.25f},
    {0.47f, 0.39f, 0.34f, 0.30f, 0.40f, 0.35f, 0.31f, 0.28f, 0.33f, 0.29f, 0.27f, 0.25f, 0.28f, 0.26f, 0.24f, 0.24f},
    {0.43f, 0.36f, 0.32f, 0.28f, 0.37f, 0.32f, 0.29f, 0.26f, 0.30f, 0.27f, 0.25f, 0.23f, 0.26f, 0.24f, 0.22f, 0.22f},
    {0.40f, 0.34f, 0.30f, 0.27f, 0.35f, 0.30f, 0.27f, 0.25f, 0.29f, 0.26f, 0.24f, 0.22f, 0.25f, 0.23f, 0.21f, 0.21f},
    {0.36f, 0.30f, 0.27f, 0.24f, 0.31f, 0.27f, 0.24f, 0.22f, 0.26f, 0.23f, 0.21f, 0.20f, 0.22f, 0.21f, 0.19f, 0.19f},
    {0.32f, 0.27f, 0.24f, 0.22f, 0.28f, 0.25f, 0.22f, 0.20f, 0.23f, 0.21f, 0.20f, 0.18f, 0.20f, 0.19f, 0.18f, 0.18f},
    {0.29f, 0.25f, 0.22f, 0.20f, 0.25f, 0.23f, 0.20f, 0.19f, 0.21f, 0.20f, 0.18f, 0.17f, 0.19f, 0.17f, 0.16f, 0.16f},
    {0.26f, 0.23f, 0.20f, 0.19f, 0.23f, 0.21f, 0.19f, 0.18f, 0.20f, 0.18f, 0.17f, 0.16f, 0.17f, 0.16f, 0.15f, 0.15f},
    {0.24f, 0.21f, 0.19f, 0.17f, 0.22f, 0.19f, 0.18f, 0.16f, 0.18f, 0.17f, 0.16f, 0.15f, 0.16f, 0.15f, 0.14f, 0.14f},
}};

// Table M: wall against the ground. Row: R; column: z.
constexpr std::array<float, 5> kMR{0.0f, 0.5f, 1.0f, 1.5f, 2.0f};
constexpr std::array<float, 6> kMZ{0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 6.0f};
constexpr std::array<std::array<float, 6>, 5> kTablaM{{
    {3.05f, 2.20f, 1.48f, 1.15f, 0.95f, 0.71f},
    {1.17f, 0.99f, 0.77f, 0.64f, 0.55f, 0.44f},
    {0.74f, 0.65f, 0.54f, 0.47f, 0.42f, 0.34f},
    {0.54f, 0.49f, 0.42f, 0.37f, 0.34f, 0.28f},
    {0.42f, 0.39f, 0.35f, 0.31f, 0.28f, 0.24f},
}};

// Table C: floor over a crawl space. Row: B'; column: R.
constexpr std::array<float, 19> kCBPrima{5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
constexpr std::array<float, 6> kCR{0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
constexpr std::array<std::array<float, 6>, 19> kTablaC{{
    {2.63f, 1.14f, 0.72f, 0.53f, 0.42f, 0.35f}, {2.30f, 1.07f, 0.70f, 0.52f, 0.41f, 0.34f},
    {2.06f, 1.01f, 0.67f, 0.50f, 0.40f, 0.33f}, {1.87f, 0.97f, 0.65f, 0.49f, 0.39f, 0.33f},
    {1.73f, 0.93f, 0.63f, 0.48f, 0.39f, 0.32f}, {1.61f, 0.89f, 0.62f, 0.47f, 0.38f, 0.32f},
    {1.43f, 0.83f, 0.59f, 0.45f, 0.37f, 0.31f}, {1.30f, 0.79f, 0.57f, 0.44f, 0.36f, 0.31f},
    {1.20f, 0.75f, 0.55f, 0.43f, 0.35f, 0.30f}, {1.12f, 0.72f, 0.53f, 0.42f, 0.35f, 0.29f},
    {1.06f, 0.69f, 0.51f, 0.41f, 0.34f, 0.29f}, {1.00f, 0.67f, 0.50f, 0.40f, 0.33f, 0.29f},
    {0.96f, 0.65f, 0.49f, 0.39f, 0.33f, 0.28f}, {0.92f, 0.63f, 0.48f, 0.39f, 0.32f, 0.28f},
    {0.89f, 0.61f, 0.47f, 0.38f, 0.32f, 0.28f}, {0.86f, 0.60f, 0.46f, 0.38f, 0.32f, 0.27f},
    {0.83f, 0.59f, 0.45f, 0.37f, 0.31f, 0.27f}, {0.81f, 0.58f, 0.45f, 0.37f, 0.31f, 0.27f},
    {0.79f, 0.57f, 0.44f, 0.36f, 0.31f, 0.27f},
}};

// Table B: reduction factor. Rows x = 0.25 ... 3.0, then the row for x above 3;
// columns "+ Aislado", "= Aislado", "- Aislado", each "Poco Vent" then "Muy Vent".
constexpr std::array<float, 8> kBX{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 2.0f, 2.5f, 3.0f};
constexpr std::array<std::array<float, 6>, 9> kTablaB{{
    {0.99f, 1.00f, 0.94f, 0.97f, 0.91f, 0.96f},
    {0.97f, 0.99f, 0.85f, 0.92f, 0.77f, 0.90f},
    {0.96f, 0.98f, 0.77f, 0.87f, 0.67f, 0.84f},
    {0.94f, 0.97f, 0.70f, 0.83f, 0.59f, 0.79f},
    {0.92f, 0.96f, 0.65f, 0.79f, 0.53f, 0.74f},
    {0.89f, 0.95f, 0.56f, 0.73f, 0.44f, 0.67f},
    {0.86f, 0.93f, 0.48f, 0.66f, 0.36f, 0.59f},
    {0.83f, 0.91f, 0.43f, 0.61f, 0.32f, 0.54f},
    {0.81f, 0.90f, 0.39f, 0.57f, 0.28f, 0.50f},
}};

// The interval [i, i+1] of the nodes that holds x, with x held inside the first and last node.
struct Tramo {
  int i;
  float x;
};
// Needs at least two nodes in ascending order. The index stops at n - 2 so that i + 1 is a valid
// node, and a value equal to an inner node stays in the interval below it. For nodes 0, 0.5, 1.0,
// 1.5 a value of 1.83 gives i = 2 and x = 1.5.
Tramo BuscaTramo(std::span<const float> nodos, float x) {
  const int n = static_cast<int>(nodos.size());
  x = std::clamp(x, nodos.front(), nodos.back());
  int i = 0;
  while (i < n - 2 && x > nodos[i + 1]) ++i;
  return {i, x};
}

// Bilinear reading of a grid given by a cell accessor v(row, column).
template <typename Celda>
float LeeRejilla(std::span<const float> filas, float f, std::span<const float> columnas, float c, Celda v) {
  // Values off the grid take the edge cell, never an extrapolation, because the clamped x of each
  // Tramo is passed on and not the caller's value.
  const Tramo tf = BuscaTramo(filas, f);
  const Tramo tc = BuscaTramo(columnas, c);
  return InterpolaBilineal(tf.x, filas[tf.i], filas[tf.i + 1], tc.x, columnas[tc.i], columnas[tc.i + 1], v(tf.i, tc.i),
                           v(tf.i, tc.i + 1), v(tf.i + 1, tc.i), v(tf.i + 1, tc.i + 1));
}

// Ground conductivity: a resistance times this is the thickness of soil that resists as much.
constexpr float kLambda = 2.0f;
constexpr float kPi = 3.1416f;
constexpr float kRsi = 0.17f;
constexpr float kRse = 0.04f;
// Soil thickness of the crawl-space formulas, in the place that the result of EspesorSolera has in
// HSolera.
constexpr float kDg = 3.42f;
constexpr float kUx = 0.5f;
// About 3.17 m, the depth scale of the periodic coefficients: their exponentials divide a depth or
// a width by it.
const float kDelta = std::sqrt(1e7f * 3.15f * 2.0f / (3.1416f * 2.0e6f));

// For U 0.5 this is 2 * (1.83 + 0.21) + 0.3 = 4.38 m. The max keeps a very high U from going under
// 0.72 m, so the divisions and logarithms that use it stay defined. Callers must rule out U 0
// first.
float EspesorSolera(float u) { return kLambda * (std::max(0.0f, 1.0f / u - kRsi) + kRsi + kRse) + 0.3f; }
// Wall counterpart, without the 0.3 m: U 0.5 gives 4.22 m, and the least result is 0.42 m.
float EspesorMuro(float u) { return kLambda * (std::max(0.0f, 1.0f / u - 0.1f) + kRsi + kRse); }
// Extra soil thickness of the edge insulation. Up to a resistance of 0.05 it is 0, which cancels
// the edge correction in HSolera.
float EspesorAislamientoBorde(float rn) { return kLambda * std::max(0.0f, rn - 0.05f); }

bool AislamientoConocido(std::string_view t) { return t == "Continuo" || t == "SinAislamiento" || t == "Periferico"; }

}  // namespace

// Interpolates along x at y0 and at y1, then along y between the two results; in the v names the
// first digit is the x node and the second the y node. It does not clamp, and x0 = x1 or y0 = y1
// would divide by zero.
float InterpolaBilineal(float x, float x0, float x1, float y, float y0, float y1, float v00, float v01, float v10,
                        float v11) {
  const float a = v00 + (x - x0) * (v10 - v00) / (x1 - x0);
  const float b = v01 + (x - x0) * (v11 - v01) / (x1 - x0);
  return a + (y - y0) * (b - a) / (y1 - y0);
}

float UTablaSoleraA(float ra, float d, float bPrima) {
  ra = std::max(ra, 0.0f);
  d = std::max(d, 0.0f);
  bPrima = std::max(bPrima, 1.0f);
  // Reads the table at one depth node. Each depth after 0 owns five columns behind U0: level 2 (D
  // 1.0) with column 3 (Ra 1.5) is index 1 + 5 + 2 = 8.
  auto enNivel = [&](int nivel) {
    return LeeRejilla(kSBPrima, bPrima, kSRa, ra, [nivel](int fila, int col) {
      if (nivel == 0 || col == 0) return kTablaS[fila][0];
      return kTablaS[fila][1 + 5 * (nivel - 1) + (col - 1)];
    });
  };
  const Tramo td = BuscaTramo(kSNivelD, d);
  const float u0 = enNivel(td.i);
  const float u1 = enNivel(td.i + 1);
  // Third interpolation, along the depth, between the two bilinear readings. A depth beyond 1.5
  // was already held at 1.5.
  return u0 + (td.x - kSNivelD[td.i]) * (u1 - u0) / (kSNivelD[td.i + 1] - kSNivelD[td.i]);
}

// Depth picks a band and is not interpolated, so the result steps at 1, 2 and 3 m. Resistances
// above 1.5 and B' outside 5 to 20 read the nearest edge of the table.
float UTablaSoleraB(float r, float z, float bPrima) {
  const int banda = z <= 1.0f ? 0 : z <= 2.0f ? 1 : z <= 3.0f ? 2 : 3;
  return LeeRejilla(kEBPrima, bPrima, kER, r, [banda](int fila, int col) { return kTablaE[fila][4 * banda + col]; });
}

float UTablaMuroEnterrado(float r, float z) {
  return LeeRejilla(kMR, std::max(r, 0.0f), kMZ, std::max(z, 0.0f),
                    [](int fila, int col) { return kTablaM[fila][col]; });
}

float UTablaCamara(float bPrima, float r) {
  return LeeRejilla(kCBPrima, std::max(bPrima, 0.0f), kCR, std::max(r, 0.0f),
                    [](int fila, int col) { return kTablaC[fila][col]; });
}

float FactorB(float x, std::string_view caso, std::string_view ventilacion) {
  int columna;
  if (caso == "+ Aislado")
    columna = 0;
  else if (caso == "= Aislado")
    columna = 2;
  else if (caso == "- Aislado")
    columna = 4;
  else
    return 1.0f;
  // The strongly ventilated column follows its weak one, and any text but "Poco Vent" selects it.
  if (ventilacion != "Poco Vent") ++columna;
  if (x <= kBX.front()) return kTablaB.front()[columna];
  // The last row has no node in kBX and is not interpolated: "= Aislado" with "Poco Vent" drops
  // from 0.43 at x 3 to 0.39 just above it.
  if (x > kBX.back()) return kTablaB.back()[columna];
  const Tramo t = BuscaTramo(kBX, x);
  const float v0 = kTablaB[t.i][columna];
  const float v1 = kTablaB[t.i + 1][columna];
  return v0 + (t.x - kBX[t.i]) * (v1 - v0) / (kBX[t.i + 1] - kBX[t.i]);
}

float USuelo(float u, float area, float perimetro, float z, std::string_view aislamiento, float d, float ra) {
  if (u == 0.0f || area == 0.0f || perimetro == 0.0f) return 0.0f;
  const float bPrima = 2.0f * area / perimetro;
  // Past half a metre the buried table applies, and the insulation text, d and ra are ignored.
  if (z > 0.5f) return UTablaSoleraB(1.0f / u - 0.17f, z, bPrima);
  if (aislamiento == "SinAislamiento") {
    ra = 0.0f;
    d = 0.0f;
  } else if (aislamiento == "Continuo") {
    // Continuous insulation is read at the deepest node, so ra alone chooses the column. Other
    // texts keep the caller's d and ra.
    d = 1.5f;
  }
  return UTablaSoleraA(ra, d, bPrima);
}

// The 0.13 taken off 1/U leaves the resistance the table expects. U 0.5 at depth 2 reads R 1.87,
// between 0.42 and 0.35, and gives about 0.37.
float UMuroTerreno(float u, float z) {
  if (u == 0.0f) return 0.0f;
  return UTablaMuroEnterrado(1.0f / u - 0.13f, z);
}

float USueloCamara(float u, float area, float perimetro) {
  if (u == 0.0f || area == 0.0f) return 0.0f;
  // Without a perimeter B' is taken as 20 instead of dividing by zero.
  const float bPrima = perimetro <= 0.0f ? 20.0f : 2.0f * area / perimetro;
  return UTablaCamara(bPrima, 1.0f / u - 0.13f - 0.04f);
}

float UParticionNoHabitable(float ap, float up, float ae, float ue, int nivel) {
  const std::string_view ventilacion = nivel <= 2 ? "Poco Vent" : "Muy Vent";
  // The 1.2 margin treats similar U values as equal. With up 1.0 and ue 0.5 both tests fail and
  // the case is "- Aislado"; for equal areas, weakly ventilated, the factor is then 0.59.
  const std::string_view caso = ue > 1.2f * up ? "+ Aislado" : up <= 1.2f * ue ? "= Aislado" : "- Aislado";
  // Must stay ahead of the ap / ae division below.
  if (ap == 0.0f || ae == 0.0f || up == 0.0f || ue == 0.0f) return 0.0f;
  return up * FactorB(ap / ae, caso, ventilacion);
}

// The floor's resistance in series with the ground, which kUx joins in parallel. The perimeter is
// that of a square, so 100 m2 gives B' 5, ug about 0.36 and, for U 0.5, about 31.6 W/K.
float HSueloCamara(float u, float a) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  const float bPrima = a / (2.0f * std::sqrt(a));
  const float ug = (2.0f * kLambda / (kPi * bPrima + kDg)) * std::log(kPi * bPrima / kDg + 1.0f);
  return a / (1.0f / u + 1.0f / (ug + kUx));
}

float HpeSueloCamara(float u, float a) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  const float p = 4.0f * std::sqrt(a);
  return u * (0.5f * a + 0.37f * p * kLambda * std::log(kDelta / kDg + 1.0f)) / (kLambda / kDelta + kUx + u);
}

// Same series arrangement as HSueloCamara, with kLambda / kDelta replacing the steady ground
// value.
float HpiSueloCamara(float u, float a) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  return a / (1.0f / u + 1.0f / (kLambda / kDelta + kUx));
}

// Same form as HpiSolera, but the thickness comes from EspesorMuro and f removes its share of the
// area.
float HpiSueloEnterrado(float u, float a, float f) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  const float d = EspesorMuro(u);
  const float k = 1.0f + kDelta / d;
  return a * (1.0f - f) * (kLambda / d) * std::sqrt(2.0f / (k * k + 1.0f));
}

float HMuroEnterrado(float u, float aw, float z, float f) {
  if (u == 0.0f || aw == 0.0f) return 0.0f;
  // A zero depth would divide by zero below, so it counts as 1 m.
  if (z == 0.0f) z = 1.0f;
  const float d = EspesorMuro(u);
  return aw * (1.0f - f) * (2.0f * kLambda / (kPi * z)) * (1.0f + 0.5f * d / (d + z)) * std::log(z / d + 1.0f);
}

// Area over depth gives the wall's length: 20 m2 at 2 m is 10 m. The first factor is the
// complement of the one HpeSolera applies to a buried slab; at 2 m they are about 0.47 and 0.53.
float HpeMuroEnterrado(float u, float aw, float z, float f) {
  if (u == 0.0f || aw == 0.0f) return 0.0f;
  if (z == 0.0f) z = 1.0f;
  const float d = EspesorMuro(u);
  return (1.0f - std::exp(-z / kDelta)) * 0.37f * (aw * (1.0f - f) / z) * kLambda * std::log(kDelta / d + 1.0f) * 2.0f;
}

float HSolera(float u, float a, float p, float z, float d, float rn, std::string_view aislamiento) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  // With no perimeter the slab is taken as square: 100 m2 gives 40 m.
  if (p == 0.0f) p = 4.0f * std::sqrt(a);
  if (d <= 0.0f) d = 0.1f;
  const float dt = EspesorSolera(u);
  const float bPrima = 2.0f * a / p;
  const float e = z > 0.5f ? z / 2.0f + dt : dt;
  // The simple quotient serves slabs whose equivalent thickness reaches B', the logarithm the
  // rest. With B' 5 at ground level, U 0.4 (5.38 m) takes the first and U 0.5 (4.38 m) the second,
  // about 30.3 W/K for 100 m2.
  float h = bPrima <= e ? a * kLambda / (0.457f * bPrima + e)
                        : a * (2.0f * kLambda / (kPi * bPrima + e)) * std::log(kPi * bPrima / e + 1.0f);
  if (z <= 0.5f && aislamiento == "Periferico") {
    const float dPrima = EspesorAislamientoBorde(rn);
    // Zero or negative, since the thicker soil has the smaller logarithm. For dt 4.38, d 1 and rn
    // 1.05 it is about -0.066 W/mK, which takes 2.6 W/K off over 40 m.
    const float dPsi = -(kLambda / kPi) * (std::log(2.0f * d / dt + 1.0f) - std::log(2.0f * d / (dt + dPrima) + 1.0f));
    h += p * dPsi;
  }
  return h;
}

float HpeSolera(float u, float a, float p, float z, float d, float rn, std::string_view aislamiento) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  if (p == 0.0f) p = 4.0f * std::sqrt(a);
  if (d <= 0.0f) d = 0.1f;
  const float dt = EspesorSolera(u);
  // Tested first, so a buried slab gets a value whatever the insulation text; nearer the surface
  // an unknown text ends in 0.
  if (z > 0.5f) return std::exp(-z / kDelta) * 0.37f * p * kLambda * std::log(kDelta / dt + 1.0f);
  if (aislamiento == "Continuo" || aislamiento == "SinAislamiento")
    return 0.37f * p * kLambda * std::log(kDelta / dt + 1.0f);
  if (aislamiento == "Periferico") {
    const float dPrima = EspesorAislamientoBorde(rn);
    // Weight of the uninsulated term; the rest uses the thickness with edge insulation. A d of 1 m
    // gives about 0.53, and a wider strip lowers it.
    const float w = std::exp(-2.0f * d / kDelta);
    return 0.37f * p * kLambda *
           (w * std::log(kDelta / dt + 1.0f) + (1.0f - w) * std::log(kDelta / (dt + dPrima) + 1.0f));
  }
  return 0.0f;
}

float HpiSolera(float u, float a, float /*p*/, float z, float /*d*/, float /*rn*/, std::string_view aislamiento) {
  if (u == 0.0f || a == 0.0f) return 0.0f;
  if (!(z > 0.5f || AislamientoConocido(aislamiento))) return 0.0f;
  const float dt = EspesorSolera(u);
  // As the slab gets thicker k tends to 1 and the root to 1, leaving a * kLambda / dt.
  const float k = kDelta / dt + 1.0f;
  return a * (kLambda / dt) * std::sqrt(2.0f / (k * k + 1.0f));
}

}  // namespace TFunBas
