/*
 * Turns a building, in place, into its reference version: zone 0's areas are merged into a few
 * elements, and U values, linear transmittances and window properties are replaced by tabulated
 * ones chosen by climate zone. CreaEdificioReferencia drives the work and calls VentanasReferencia
 * only after the merge, because glazed fractions and the skylight share are measured against the
 * merged walls and roofs. For windows, the glazed fraction and orientation select a U value, and
 * that U value in turn gives the glass solar factor. The previous data is overwritten, so a caller
 * that still needs it must keep a copy.
 */
#include "results/EdificioReferencia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "funbas/Elementos.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"

namespace resultados {

namespace {

// Groups of the opaque values, in the order tried.
constexpr std::array<std::pair<char, std::array<std::string_view, 8>>, 6> kGrupos{{
    {'a', {"alfa1c", "alfa2c", "alfa3c", "alfa4c", "", "", "", ""}},
    {'A', {"A1", "A2", "A3", "A4", "A1c", "A2c", "A3c", "A4c"}},
    {'B', {"B1", "B2", "B3", "B4", "B1c", "B2c", "B3c", "B4c"}},
    {'C', {"C1", "C2", "C3", "C4", "C1c", "C2c", "C3c", "C4c"}},
    {'D', {"D1", "D2", "D3", "D4", "D1c", "D2c", "D3c", "D4c"}},
    {'E', {"E1", "E2", "E3", "E4", "E1c", "E2c", "E3c", "E4c"}},
}};

// The result picks the column of kUOpacos and the row of kPsi, so all three tables must keep the
// same group order. An unknown zone arrives as 0 and leaves as -1.
int IndiceGrupo(char g) {
  for (std::size_t k = 0; k < kGrupos.size(); ++k)
    if (kGrupos[k].first == g) return static_cast<int>(k);
  return -1;
}

// clang-format off
// Reference compositions by group (alfa, A, B, C, D, E).
struct UReferencia { const char* slot; std::array<float, 6> u; };
constexpr std::array<UReferencia, 4> kUOpacos{{
    {"MuroExt1",  {0.9765253f, 0.9765253f, 0.84742963f, 0.75185764f, 0.6779482f,  0.5834173f}},
    {"TechoExt1", {0.5461497f, 0.5461497f, 0.48709205f, 0.44052863f, 0.40617386f, 0.37202382f}},
    {"SueloExt1", {0.5299226f, 0.5299226f, 0.5200024f,  0.49998298f, 0.48993957f, 0.46575144f}},
    {"MuroOtro1", {1.2208849f, 1.2208849f, 1.0372604f,  0.97174364f, 0.97174364f, 0.97174364f}},
}};
// Interior elements: they get the same U in every zone, so they need no row in the table by group.
constexpr std::array<const char*, 4> kInterioresMuro{"MuroOtro2", "MuroOtro6", "MuroOtro8", "MuroOtro9"};
constexpr std::array<const char*, 12> kInterioresHz{"TechoOtro1", "TechoOtro2", "TechoInt1", "TechoInt2",
                                                   "TechoInt3",  "TechoInt4",  "SueloOtro2", "SueloOtro4",
                                                   "SueloInt1",  "SueloInt2",  "SueloInt3",  "SueloInt4"};
// Linear transmittances by group: forjados, cubiertas, suelo exterior, esquina, ventanas,
// pilares, suelo terreno.
constexpr std::array<std::array<float, 7>, 6> kPsi{{
    {0.8f,  0.0f,  0.2f,  -0.6f, 0.4f, 0.85f, -0.1f},
    {0.8f,  0.45f, 0.2f,  0.15f, 0.4f, 0.85f, 0.45f},
    {0.75f, 0.45f, 0.25f, 0.15f, 0.4f, 0.85f, 0.45f},
    {0.7f,  0.45f, 0.25f, 0.15f, 0.4f, 0.8f,  0.45f},
    {0.65f, 0.45f, 0.3f,  0.15f, 0.4f, 0.75f, 0.45f},
    {0.6f,  0.45f, 0.3f,  0.15f, 0.4f, 0.7f,  0.45f},
}};

// Reference window U: [table N, E/O, S][letter A..E][band].
constexpr float kUHueco[3][5][6] = {
    {{5.7f, 4.7f, 4.1f, 3.8f, 3.5f, 3.4f}, {5.4f, 3.8f, 3.3f, 3.0f, 2.8f, 2.7f}, {4.4f, 3.4f, 2.9f, 2.6f, 2.4f, 2.2f},
     {3.5f, 3.0f, 2.5f, 2.2f, 2.1f, 1.9f}, {3.1f, 3.1f, 2.6f, 2.2f, 2.0f, 1.9f}},
    {{5.7f, 5.7f, 5.5f, 5.2f, 5.0f, 4.8f}, {5.7f, 4.9f, 4.3f, 4.0f, 3.7f, 3.6f}, {4.4f, 3.9f, 3.3f, 3.0f, 2.8f, 2.7f},
     {3.5f, 3.5f, 2.9f, 2.6f, 2.5f, 2.3f}, {3.1f, 3.1f, 3.0f, 2.7f, 2.4f, 2.3f}},
    {{5.7f, 5.7f, 5.7f, 5.7f, 5.7f, 5.7f}, {5.7f, 5.7f, 5.7f, 5.6f, 5.4f, 5.2f}, {4.4f, 4.4f, 4.3f, 3.9f, 3.6f, 3.5f},
     {3.5f, 3.5f, 3.5f, 3.4f, 3.2f, 3.0f}, {3.1f, 3.1f, 3.1f, 3.1f, 3.1f, 3.0f}},
};

// Glass solar factor: breakpoint, value there, rise over the next 0.2 (differences of
// two-place values in double precision, as the table was made).
struct Tramo { double desde, valor, subida; };
// Sorted from the highest breakpoint down, since the search stops at the first one not above the U
// value. The last row catches everything below 1.9.
constexpr std::array<Tramo, 20> kVidrio{{
    {5.5, 0.85, 0.86 - 0.85}, {5.3, 0.84, 0.85 - 0.84}, {5.1, 0.83, 0.84 - 0.83}, {4.9, 0.83, 0.0},
    {4.7, 0.82, 0.83 - 0.82}, {4.5, 0.81, 0.82 - 0.81}, {4.3, 0.80, 0.81 - 0.80}, {4.1, 0.79, 0.80 - 0.79},
    {3.9, 0.78, 0.79 - 0.78}, {3.7, 0.77, 0.78 - 0.77}, {3.5, 0.76, 0.77 - 0.76}, {3.3, 0.74, 0.76 - 0.74},
    {3.1, 0.73, 0.0},         {2.9, 0.72, 0.0},         {2.7, 0.70, 0.0},         {2.5, 0.68, 0.0},
    {2.3, 0.67, 0.0},         {2.1, 0.65, 0.0},         {1.9, 0.63, 0.65 - 0.63}, {-1e300, 0.63, 0.0},
}};

// Reference solar factors: rows of codes, [band over 0.2, 0.3, 0.4, 0.5][column]; columns
// "Baja" E/O, S, SE/SO, then "Media"/"Alta" E/O, S, SE/SO; 0 = no value.
struct FilaSolar { std::array<std::string_view, 4> codigos; float v[4][6]; };
// The rows without codes only fill the array; the search skips blank codes, so an empty zone does
// not match them.
constexpr std::array<FilaSolar, 16> kSolar{{
    {{"alfa1", "A1", "B1", "C1"}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.56f, 0, 0.60f}, {0, 0, 0, 0.47f, 0, 0.52f}, {0, 0, 0, 0.42f, 0, 0.46f}}},
    {{"D1"}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.54f, 0, 0.58f}, {0, 0, 0, 0.45f, 0, 0.49f}, {0, 0, 0, 0.40f, 0.57f, 0.44f}}},
    {{"E1"}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.54f, 0, 0.56f}, {0, 0, 0, 0.45f, 0.60f, 0.49f}, {0, 0, 0, 0.40f, 0.54f, 0.43f}}},
    {{"alfa2", "A2", "B2", "C2"}, {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.47f, 0, 0.51f}, {0.59f, 0, 0, 0.40f, 0.58f, 0.43f}, {0.51f, 0, 0.55f, 0.35f, 0.52f, 0.38f}}},
    {{"D2"}, {{0, 0, 0, 0.58f, 0, 0.61f}, {0, 0, 0, 0.46f, 0, 0.49f}, {0, 0, 0.61f, 0.38f, 0.54f, 0.41f}, {0.49f, 0, 0.53f, 0.33f, 0.48f, 0.36f}}},
    {{"alfa3", "A3"}, {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.48f, 0, 0.51f}, {0.57f, 0, 0.60f, 0.41f, 0.57f, 0.44f}, {0.50f, 0, 0.54f, 0.36f, 0.51f, 0.39f}}},
    {{"B3"}, {{0, 0, 0, 0.57f, 0, 0}, {0, 0, 0, 0.45f, 0, 0.50f}, {0.53f, 0, 0.59f, 0.38f, 0.57f, 0.43f}, {0.46f, 0, 0.52f, 0.33f, 0.51f, 0.38f}}},
    {{"C3"}, {{0, 0, 0, 0.55f, 0, 0.59f}, {0, 0, 0, 0.43f, 0, 0.46f}, {0.51f, 0, 0.54f, 0.35f, 0.52f, 0.39f}, {0.43f, 0, 0.47f, 0.31f, 0.46f, 0.34f}}},
    {{"D3"}, {{0, 0, 0, 0.54f, 0, 0.57f}, {0, 0, 0, 0.42f, 0.58f, 0.45f}, {0.50f, 0, 0.53f, 0.35f, 0.49f, 0.37f}, {0.42f, 0.61f, 0.46f, 0.30f, 0.43f, 0.32f}}},
    {{"alfa4", "A4"}, {{0, 0, 0, 0.56f, 0, 0.57f}, {0.57f, 0, 0.58f, 0.43f, 0.59f, 0.44f}, {0.47f, 0, 0.48f, 0.35f, 0.49f, 0.37f}, {0.40f, 0.55f, 0.42f, 0.30f, 0.42f, 0.32f}}},
    {{"B4"}, {{0, 0, 0, 0.55f, 0, 0.57f}, {0.55f, 0, 0.58f, 0.42f, 0.59f, 0.44f}, {0.45f, 0, 0.48f, 0.34f, 0.49f, 0.36f}, {0.39f, 0.55f, 0.41f, 0.29f, 0.42f, 0.31f}}},
    {{"C4"}, {{0, 0, 0, 0.54f, 0, 0.56f}, {0.54f, 0, 0.56f, 0.41f, 0.57f, 0.43f}, {0.47f, 0, 0.46f, 0.34f, 0.47f, 0.35f}, {0.38f, 0.53f, 0.39f, 0.29f, 0.40f, 0.30f}}},
    {{}, {}}, {{}, {}}, {{}, {}}, {{}, {}},
}};
// clang-format on

int Banda(double f, const std::array<double, 5>& limites) {
  // Counts the limits strictly exceeded, which must be in ascending order: with 0.1 to 0.5, a
  // fraction of 0.25 gives 2 and 0.5 gives 4. A single-precision 0.2 is slightly more than the
  // double 0.2, so it falls in the band above.
  int b = 0;
  while (b < static_cast<int>(limites.size()) && f > limites[static_cast<std::size_t>(b)]) ++b;
  return b;
}

// Moves an area and clears its source, so the total is kept and nothing counts twice. Both
// arguments must be different variables, or the area would be lost; the merging loops therefore
// start at member 1.
void Pliega(float& destino, float& origen) {
  destino += origen;
  origen = 0.0f;
}

// Orientation columns of a window group and the wall member of each.
constexpr std::array<std::string_view, 6> kOrientaciones{"N", "O", "SO", "S", "SE", "E"};

}  // namespace

char GrupoZona(std::string_view zona) {
  // Codes are compared whole: "B3c" gives 'B' and "alfa2c" gives 'a'. Blank fillers are skipped,
  // so an empty or unknown zone gives 0.
  for (const auto& [g, codigos] : kGrupos)
    for (std::string_view c : codigos)
      if (!c.empty() && c == zona) return g;
  return 0;
}

std::string LetraInvierno(std::string_view zona) {
  const char g = GrupoZona(zona);
  if (g == 0) return {};
  // The window U table has no alfa row, so alfa zones use A's; the opaque and linear tables keep
  // the two apart.
  return std::string(1, g == 'a' ? 'A' : g);
}

float UHuecoReferencia(std::string_view letra, float fraccion, std::string_view o) {
  if (letra.size() != 1 || letra[0] < 'A' || letra[0] > 'E') return 0.0f;
  // North, east or west, and the southern orientations have a table each; any other code ends as
  // 0, as an unknown letter does.
  const int tabla = o == "N" ? 0 : (o == "E" || o == "O") ? 1 : (o == "S" || o == "SE" || o == "SO") ? 2 : -1;
  if (tabla < 0) return 0.0f;
  const int b = Banda(static_cast<double>(fraccion), {0.1, 0.2, 0.3, 0.4, 0.5});
  // Letter D facing north with a fraction of 0.25 reads band 2 of the first table: 2.5.
  return kUHueco[tabla][letra[0] - 'A'][b];
}

float FactorSolarVidrio(float u) {
  // The reference U values are single-precision figures of one decimal: the breakpoints are
  // compared in that precision, or 3,1f (3,0999999 as a double) would fall to the 2,9 step.
  const double x = static_cast<double>(u);
  if (u >= 5.7f) return 0.86f;
  for (const Tramo& t : kVidrio) {
    const double desde = static_cast<double>(static_cast<float>(t.desde));
    // Rising steps are interpolated over 0.2: a U of 4.8 starts at 0.82 and adds 0.1 * 0.01 / 0.2,
    // giving 0.825. A single-precision U can lie just under the double breakpoint it has matched;
    // the max keeps that tiny negative difference from lowering the value.
    if (x >= desde)
      return t.subida == 0.0 ? static_cast<float>(t.valor)
                             : static_cast<float>(t.valor + std::max(0.0, x - t.desde) * t.subida / 0.2);
  }
  return 0.63f;
}

float FactorSolarReferencia(std::string_view zona, float fraccion, std::string_view o, int tipologia) {
  // The island towns carry a "c" after the code of their zone; their windows follow the
  // row of that zone (the table lists only the base codes).
  if (zona.size() > 1 && zona.back() == 'c') zona.remove_suffix(1);
  // Typologies 4, 5, 7, 8, 10, 11, 13 and 14 read the last three columns; every other number reads
  // the first three.
  const bool baja = !(tipologia >= 3 && tipologia <= 14 && tipologia % 3 != 0);
  const int columna = (o == "E" || o == "O") ? 0 : o == "S" ? 1 : (o == "SE" || o == "SO") ? 2 : -1;
  // A result of 1 means that no solar factor is required. North, fractions in the lowest band,
  // unlisted zones and table zeros all end there, and VentanasReferencia tests for exactly that
  // value.
  if (columna < 0) return 1.0f;
  // The last limit is out of reach for a glazed fraction, so the band is at most 4 and b - 1 stays
  // within the four rows.
  const int b = Banda(static_cast<double>(fraccion), {0.2, 0.3, 0.4, 0.5, 1e300});
  if (b == 0) return 1.0f;
  for (const FilaSolar& fila : kSolar)
    for (std::string_view c : fila.codigos)
      if (!c.empty() && c == zona) {
        // Zone D3, south, fraction 0.45 and typology 4 give band 3 and column 4: 0.49.
        const float v = fila.v[b - 1][columna + (baja ? 0 : 3)];
        return v > 0.0f ? v : 1.0f;
      }
  return 1.0f;
}

// The window columns of face o of the walls (0-5): the walls have six orientations, and the
// north face holds the NE and NO windows too (their walls are booked with its own).
static std::vector<std::size_t> ColumnasCara(std::size_t o) {
  // The north wall's fraction and limits must cover all three window columns, so every loop over a
  // face goes through here.
  if (o == 0) return {0, static_cast<std::size_t>(kColumnaNorEste), static_cast<std::size_t>(kColumnaNorOeste)};
  return {o};
}

// Measures the glazed area of each face, caps skylights and façade glazing, then writes reference
// factors into the window columns. It expects the walls and roofs already merged into member 0, as
// only that member is read.
void VentanasReferencia(Edificio& e, std::string_view zona, int tipologia) {
  Recinto& z = *e.GetRecinto(0);
  std::array<float, 6> area{};
  float lucernarios = 0.0f;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const float una = h.Alto_m * h.Ancho_m;
    for (std::size_t o = 0; o < 6; ++o) {
      float a = 0.0f;
      for (std::size_t k : ColumnasCara(o)) a += static_cast<float>(h.Columnas[k].NumVentanas()) * una;
      // Types 0 and 3 count as façade glazing and type 2 as skylight; other types enter neither
      // sum.
      if (h.Tipo_de_hueco == 0 || h.Tipo_de_hueco == 3) area[o] += a;
      if (h.Tipo_de_hueco == 2) lucernarios += a;
    }
  }
  auto& muro = z.AreaMuroExt[0];
  std::array<float, 6> f{};
  // A face without wall area gets 0, which also avoids 0 / 0; the loops below then leave its
  // windows' factors alone.
  for (std::size_t o = 0; o < 6; ++o) f[o] = muro[o] > 0.0f ? area[o] / (area[o] + muro[o]) : 0.0f;

  float cubierta = z.AreaCubiertaHzSol[0];
  for (const float a : z.AreaCubiertaIncl[0]) cubierta += a;
  // Skylights are capped at 5 % of roof plus skylight. With 10 m2 of skylight and 90 m2 of roof, 5
  // m2 stay, 5 m2 go to the sunlit flat roof and the heights are multiplied by 0.5, so the overall
  // area remains 100 m2.
  if (lucernarios > 0.0f && static_cast<double>(lucernarios / (lucernarios + cubierta)) > 0.05) {
    const float maximo = 0.05f * (lucernarios + cubierta);
    z.AreaCubiertaHzSol[0] += lucernarios - maximo;
    const float k = maximo / lucernarios;
    for (int g = 0; g < e.NumHuecos(); ++g)
      if (e.GetHuecos(g)->Tipo_de_hueco == 2) e.GetHuecos(g)->Alto_m *= k;
  }
  // Reads the fractions computed above, which no longer change, so a face gets the same answer
  // before and after its wall area is rewritten.
  auto limitada = [&](std::size_t o) { return static_cast<double>(f[o]) > 0.6 && area[o] > 0.0f; };
  // Worked out before the walls are rewritten at the end, since it needs their present area. With
  // 20 m2 of wall and 80 m2 of window, 60 m2 are allowed.
  std::array<float, 6> permitida{};
  for (std::size_t o = 0; o < 6; ++o)
    if (limitada(o)) permitida[o] = 0.6f * (muro[o] + area[o]);

  const std::string letra = LetraInvierno(zona);
  for (int g = 0; g < e.NumHuecos(); ++g) {
    Huecos& h = *e.GetHuecos(g);
    // Placed before the type check so that movable shading is cleared for skylights and other
    // types too.
    h.Indice_tipo_sombra_movil = 0;
    if (h.Tipo_de_hueco != 0 && h.Tipo_de_hueco != 3) continue;
    // Taken once per group, from its own glass and frame, as the base that each column's factor
    // scales. The function takes group numbers from 1, hence g + 1.
    const float u = TFunBas::UHueco(e, g + 1, h.U_cristal_W_m2K, h.U_marco_W_m2K);
    // The group holds one glass factor: the first face's; every other face scales it to its own.
    bool primera = true;
    for (std::size_t o = 0; o < 6; ++o) {
      for (std::size_t k : ColumnasCara(o)) {
        ColumnaHuecos& c = h.Columnas[k];
        if (!(f[o] > 0.0f) || c.NumVentanas() <= 0) continue;
        // The factor is relative to the group's U: a reference of 2.5 over 5.0 gives 0.5.
        const float uref = UHuecoReferencia(letra, f[o], kOrientaciones[o]);
        // A window without a U keeps its own: the factor would not be a number.
        if (u > 0.0f && std::isfinite(u)) c.FactorColumna1 = uref / u;
        const float vidrio = FactorSolarVidrio(uref);
        // The group's glass factor must be replaced before the division two lines below: the first
        // column then gets exactly 1 and later ones the ratio to it.
        if (primera) h.FS_cristal_tanto_por_uno = vidrio;
        primera = false;
        c.FactorColumna4 = vidrio / h.FS_cristal_tanto_por_uno;
        const float r = FactorSolarReferencia(zona, f[o], kOrientaciones[o], tipologia);
        // Also relative to the glass: a required 0.49 over a glass factor of 0.73 gives about
        // 0.67, while no requirement leaves 1.
        c.FactorColumna2 = r != 1.0f ? r / vidrio : 1.0f;
      }
    }
    // Every group on a limited face gets the same area factor, so together they come down to the
    // allowed area: 60 / 80 = 0.75 in the example above.
    for (std::size_t o = 0; o < 6; ++o)
      for (std::size_t k : ColumnasCara(o))
        if (limitada(o) && h.Columnas[k].NumVentanas() > 0) h.Columnas[k].FactorColumna3 = permitida[o] / area[o];
  }
  // The wall takes the remaining 40 %, so the face keeps its area: 20 + 80 m2 become 40 of wall
  // and 60 of window. This must stay after the allowed areas are computed.
  for (std::size_t o = 0; o < 6; ++o)
    if (limitada(o)) muro[o] = 0.4f * (muro[o] + area[o]);
  // An unknown zone keeps its own permeability. The value is set on every group, skylights
  // included.
  if (!letra.empty())
    for (int g = 0; g < e.NumHuecos(); ++g)
      e.GetHuecos(g)->Permeabilidad_Ventanas = (letra == "D" || letra == "E") ? 27.0f : 50.0f;
}

// Zone 0 must exist, as it is used without a check. The order matters: areas are merged first,
// then compositions and bridges are set, and the windows come last because they depend on the
// merged areas.
void CreaEdificioReferencia(Edificio& e) {
  Recinto& z = *e.GetRecinto(0);
  // Exterior walls 2 to 5 into wall 1, sunlit and self-shaded members apart.
  for (std::size_t o = 0; o < 6; ++o)
    for (std::size_t w = 1; w < 5; ++w) {
      Pliega(z.AreaMuroExt[0][o], z.AreaMuroExt[w][o]);
      // North has no self-shaded member, so that array starts at the second orientation and its
      // index is o - 1.
      if (o >= 1) Pliega(z.AreaMuroExtVar[0][o - 1], z.AreaMuroExtVar[w][o - 1]);
    }
  // Walls that are not exterior become north exterior wall.
  for (std::size_t k = 0; k < 2; ++k) {
    Pliega(z.AreaMuroExt[0][AreaN], z.AreaMuroOtroLocal[k]);
    // The area on the far side of the unconditioned space is cleared, not added: only the zone's
    // own wall becomes exterior.
    z.AreaMuroOtroLocalExt[k] = 0.0f;
  }
  // Ground walls go to the north as well, which enlarges the wall that the north glazed fraction
  // is measured against.
  for (std::size_t k = 0; k < 2; ++k) Pliega(z.AreaMuroExt[0][AreaN], z.AreaMuroTerreno[k]);
  // Roofs of one kind into roof 1; roofs that are not exterior become sunlit roof.
  for (std::size_t k = 1; k < 3; ++k) Pliega(z.AreaCubiertaHzSol[0], z.AreaCubiertaHzSol[k]);
  for (std::size_t k = 1; k < 3; ++k) Pliega(z.AreaCubiertaHzSombra[0], z.AreaCubiertaHzSombra[k]);
  for (std::size_t o = 0; o < 6; ++o)
    for (std::size_t k = 1; k < 3; ++k) {
      Pliega(z.AreaCubiertaIncl[0][o], z.AreaCubiertaIncl[k][o]);
      Pliega(z.AreaCubiertaInclSombra[0][o], z.AreaCubiertaInclSombra[k][o]);
    }
  for (std::size_t k = 0; k < 2; ++k) {
    Pliega(z.AreaCubiertaHzSol[0], z.AreaCubiertaVentilada[k]);
    z.AreaCubiertaBuhardillaExt[k] = 0.0f;
  }
  for (std::size_t k = 0; k < 2; ++k) Pliega(z.AreaCubiertaHzSol[0], z.AreaCubiertaTerreno[k]);
  // Floors become exterior floor 1.
  Pliega(z.AreaSueloExt[0], z.AreaSueloExt[1]);
  // Ground floors, floors over unconditioned spaces and those over crawl spaces all end in
  // exterior floor 1, which has its U set through "SueloExt1".
  for (std::size_t k = 0; k < 3; ++k) Pliega(z.AreaSueloExt[0], z.AreaSueloTerreno[k]);
  for (std::size_t k = 0; k < 2; ++k) {
    Pliega(z.AreaSueloExt[0], z.AreaSueloOtroLocal[k]);
    z.AreaSueloOtroLocalExt[k] = 0.0f;
  }
  for (std::size_t k = 0; k < 2; ++k) Pliega(z.AreaSueloExt[0], z.AreaSueloVacioSanitario[k]);
  // Adiabatic elements stay adiabatic; only their second member joins the first.
  Pliega(z.AreaMuroAdiabatico[0], z.AreaMuroAdiabatico[1]);
  Pliega(z.AreaCubiertaAdiabatica[0], z.AreaCubiertaAdiabatica[1]);
  Pliega(z.AreaSueloAdiabatico[0], z.AreaSueloAdiabatico[1]);

  // A local copy, which keeps the zone reference below valid while the building is being modified.
  const Localizacion loc = e.GetLocalizacion();
  const std::string& zona = loc.zona_temperatura;
  const int grupo = IndiceGrupo(GrupoZona(zona));
  // Resets the composition of a slot and only then writes its U, so the reset cannot undo it. A
  // name without an index is skipped.
  auto reinicia = [&](const char* slot, float u) {
    const int i = TFunBas::IndiceElemento(slot);
    if (i < 0) return;
    e.ReiniciaComposicion(i);
    if (composicion* c = e.GetComposicion(i)) c->U = u;
  };
  // With an unknown zone these four slots get a U of 0, whereas the linear transmittances further
  // down keep their values.
  for (const UReferencia& r : kUOpacos) reinicia(r.slot, grupo >= 0 ? r.u[static_cast<std::size_t>(grupo)] : 0.0f);
  for (const char* s : kInterioresMuro) reinicia(s, 2.426725f);
  for (const char* s : kInterioresHz) reinicia(s, 5.5555553f);

  // A copy that is written back at the end: any change VentanasReferencia made to the general data
  // in between would be overwritten.
  DatosGenerales dg = e.GetDatosGenerales();
  if (grupo >= 0) {
    Construccion c = e.GetConstruccion();
    // The seven values must be assigned in the column order of kPsi.
    const auto& p = kPsi[static_cast<std::size_t>(grupo)];
    c.U_L_Puentes_forjados = p[0];
    c.U_L_Puentes_cubiertas = p[1];
    c.U_L_Puentes_suelo_exterior = p[2];
    c.U_L_Puentes_esquina_saliente = p[3];
    c.U_L_Puentes_ventanas = p[4];
    c.U_L_Puentes_pilares = p[5];
    c.U_L_Puentes_suelo_terreno = p[6];
    e.SetConstruccion(c);
  }
  VentanasReferencia(e, zona, dg.Tipologia_edificio);
  // Without an efficiency value the lighting stays as it is (the quotient has no value).
  if (dg.VEII > 0.0f && std::isfinite(dg.VEII)) {
    // Scales the lighting to the limit efficiency: 10 with a limit of 4 and an actual value of 5
    // becomes 8. The result is checked too, because the limit itself may not be finite.
    const float v = dg.Iluminacion * dg.VEIIMax / dg.VEII;
    if (std::isfinite(v)) dg.Iluminacion = v;
  }
  e.SetDatosGenerales(dg);
}

}  // namespace resultados
