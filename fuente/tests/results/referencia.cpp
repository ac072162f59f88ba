// The reference building: opaque U and psi by zone, the area folding, the lighting, the
// reference window U, the glass and reference solar factors, and the reference windows.
#include <gtest/gtest.h>

#include <cmath>

#include "funbas/Elementos.h"
#include "model/Edificio.h"
#include "results/EdificioReferencia.h"

using namespace resultados;

namespace {

// Reads back the U stored in the slot of that name. The composition pointer is dereferenced
// unchecked, so the name has to be one that IndiceElemento and GetComposicion resolve.
float U(const Edificio& e, const char* slot) { return e.GetComposicion(TFunBas::IndiceElemento(slot))->U; }

// Builds a default building and changes only its temperature zone and one bridge. Both data blocks
// are taken out, altered and put back through their setters. The 9 differs from the three figures
// the known zones give that bridge (0.65, 0.8 and 0.75), so a 9 that is still there afterwards
// shows that no zone group matched.
Edificio EnZona(const std::string& zona) {
  Edificio e;
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = zona;
  e.SetLocalizacion(l);
  Construccion c = e.GetConstruccion();
  c.U_L_Puentes_forjados = 9;  // to see whether the zone sets it
  e.SetConstruccion(c);
  return e;
}

TEST(Referencia, OpacosYPuentesPorZona) {
  // Expected values: first the four U that depend on the zone, then four linear bridge values. A
  // forjados of 9 doubles as the mark of an unmatched zone.
  struct Caso {
    const char* zona;
    float muro, techo, suelo, adiabatico;
    float forjados, cubiertas, esquina, terreno;
  };
  const Caso casos[] = {
      {"D3", 0.6779482f, 0.40617386f, 0.48993957f, 0.97174364f, 0.65f, 0.45f, 0.15f, 0.45f},
      {"alfa2c", 0.9765253f, 0.5461497f, 0.5299226f, 1.2208849f, 0.8f, 0.0f, -0.6f, -0.1f},
      {"B4c", 0.84742963f, 0.48709205f, 0.5200024f, 1.0372604f, 0.75f, 0.45f, 0.15f, 0.45f},
      // Exact text: no group, the four zone slots emptied, the bridges kept.
      {"b4c", 0, 0, 0, 0, 9, 0, 0, 0},
      {"B4c ", 0, 0, 0, 0, 9, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    // CreaEdificioReferencia rewrites the building it is given, so each case starts from a new
    // one.
    Edificio e = EnZona(c.zona);
    CreaEdificioReferencia(e);
    EXPECT_FLOAT_EQ(U(e, "MuroExt1"), c.muro);
    EXPECT_FLOAT_EQ(U(e, "TechoExt1"), c.techo);
    EXPECT_FLOAT_EQ(U(e, "SueloExt1"), c.suelo);
    EXPECT_FLOAT_EQ(U(e, "MuroOtro1"), c.adiabatico);
    // This slot and SueloInt3 below hold the same U in all five cases, the two unmatched texts
    // included, unlike the four zone slots, which drop to 0 there.
    EXPECT_FLOAT_EQ(U(e, "MuroOtro8"), 2.426725f);  // every zone
    EXPECT_FLOAT_EQ(U(e, "SueloInt3"), 5.5555553f);
    EXPECT_EQ(e.GetComposicion(TFunBas::IndiceElemento("MuroExt1"))->Nombre, "No definido");
    const Construccion k = e.GetConstruccion();
    EXPECT_FLOAT_EQ(k.U_L_Puentes_forjados, c.forjados);
    // For an unmatched zone the other bridges are not compared, so the zeros in those rows of the
    // table are fillers, not expected values.
    if (c.forjados != 9) {
      EXPECT_FLOAT_EQ(k.U_L_Puentes_cubiertas, c.cubiertas);
      EXPECT_FLOAT_EQ(k.U_L_Puentes_esquina_saliente, c.esquina);
      EXPECT_FLOAT_EQ(k.U_L_Puentes_suelo_terreno, c.terreno);
      EXPECT_FLOAT_EQ(k.U_L_Puentes_ventanas, 0.4f);
    }
  }
}

// Folding gathers each kind of surface into index 0 of its array. Figures are placed at indices 0
// to 3 and differ enough to show which ones were added together, which were moved and which were
// dropped.
TEST(Referencia, PliegaAreasEIluminacion) {
  Edificio e = EnZona("D3");
  // A reference into the building: the checks after the call read the same enclosure, which
  // CreaEdificioReferencia changes in place.
  Recinto& z = *e.GetRecinto(0);
  z.AreaMuroExt[0][AreaS] = 20;
  z.AreaMuroExt[2][AreaS] = 10;
  z.AreaMuroExtVar[3][2] = 4;  // self-shaded south of wall 4
  z.AreaMuroOtroLocal[0] = 6;
  z.AreaMuroOtroLocalExt[0] = 8;
  z.AreaMuroTerreno[1] = 2;
  z.AreaCubiertaVentilada[0] = 5;
  z.AreaCubiertaTerreno[1] = 3;
  z.AreaCubiertaHzSombra[2] = 7;
  z.AreaSueloTerreno[2] = 11;
  z.PerimetroSueloTerreno[2] = 14;
  z.AreaSueloVacioSanitario[1] = 1;
  z.AreaMuroAdiabatico[1] = 9;
  DatosGenerales dg = e.GetDatosGenerales();
  dg.Iluminacion = 12;
  dg.VEII = 4;
  dg.VEIIMax = 3;
  e.SetDatosGenerales(dg);
  CreaEdificioReferencia(e);
  // 20 from wall 1 plus 10 from wall 3 make 30 on the south face, and the source entry is emptied
  // so that the area is not counted twice.
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][AreaS], 30);
  EXPECT_FLOAT_EQ(z.AreaMuroExt[2][AreaS], 0);
  // Only the wall index folds, from 3 to 0; the second index, the kind of self-shading, stays at
  // 2.
  EXPECT_FLOAT_EQ(z.AreaMuroExtVar[0][2], 4);
  // Walls against other premises (6) and against the ground (2) become north wall. The 8 of
  // AreaMuroOtroLocalExt are emptied without being added, which would have given 16.
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][AreaN], 6 + 2);
  EXPECT_FLOAT_EQ(z.AreaMuroOtroLocalExt[0], 0);
  // Ventilated and buried roofs join the sunlit flat roof, while the shaded roof keeps an array of
  // its own and only moves from index 2 to 0.
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSol[0], 5 + 3);
  EXPECT_FLOAT_EQ(z.AreaCubiertaHzSombra[0], 7);
  EXPECT_FLOAT_EQ(z.AreaSueloExt[0], 11 + 1);
  // The perimeter stays at index 2 although the floor area it belonged to has moved to index 0.
  EXPECT_FLOAT_EQ(z.PerimetroSueloTerreno[2], 14);
  EXPECT_FLOAT_EQ(z.AreaMuroAdiabatico[0], 9);
  // Lighting is scaled by VEIIMax / VEII: 12 * 3 / 4 = 9.
  EXPECT_FLOAT_EQ(e.GetDatosGenerales().Iluminacion, 9);

  // Without an efficiency value the lighting stays as it is.
  Edificio sin = EnZona("D3");
  DatosGenerales d = sin.GetDatosGenerales();
  d.Iluminacion = 12;
  // With VEII at 0 the ratio VEIIMax / VEII would divide by zero, so the 12 has to come through
  // unscaled.
  d.VEII = 0;
  d.VEIIMax = 3;
  sin.SetDatosGenerales(d);
  CreaEdificioReferencia(sin);
  EXPECT_FLOAT_EQ(sin.GetDatosGenerales().Iluminacion, 12);
}

// The limit depends on the winter letter, the window share f and the orientation. On the north
// face of A it falls from 5.7 to 3.4 as the share grows, while the south and SO cases of A stay at
// 5.7. The letter is matched exactly: an empty text or a lower-case "a" gives 0, not a default U.
TEST(Referencia, UHuecoReferencia) {
  struct Caso {
    const char* letra;
    float f;
    const char* o;
    float u;
  };
  const Caso casos[] = {
      {"A", 0.0f, "N", 5.7f},  {"A", 0.2f, "N", 4.1f},  // 0.2f lies above the limit 0.2
      {"A", 0.5f, "N", 3.5f},  {"A", 1.0f, "N", 3.4f},  {"A", 0.05f, "S", 5.7f},  {"A", 0.9f, "SO", 5.7f},
      {"E", 0.05f, "N", 3.1f}, {"E", 0.15f, "N", 3.1f}, {"C", 0.45f, "SE", 3.6f}, {"C", 0.45f, "S", 3.6f},
      {"D", 0.35f, "E", 2.6f}, {"D", 0.35f, "O", 2.6f}, {"", 0.3f, "N", 0.0f},    {"a", 0.3f, "N", 0.0f},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(UHuecoReferencia(c.letra, c.f, c.o), c.u) << c.letra << " " << c.f << " " << c.o;
}

TEST(Referencia, FactorSolarVidrio) {
  // Between entries the factor is interpolated: 1.95 lies halfway between 1.9 and 2.0 and gives
  // 0.635, halfway between 0.63 and 0.64. Outside the range it is held at the end values, 0.63 for
  // 1.0, 0 and -1, and 0.86 for 6.0.
  const std::pair<float, float> casos[] = {
      {1.9f, 0.63f},   {2.0f, 0.64f},  {2.1f, 0.65f},  {2.2f, 0.65f},  {2.3f, 0.67f},  {2.4f, 0.67f},  {2.5f, 0.68f},
      {2.6f, 0.68f},   {2.7f, 0.70f},  {2.8f, 0.70f},  {2.9f, 0.72f},  {3.0f, 0.72f},  {3.1f, 0.73f},  {3.2f, 0.73f},
      {3.3f, 0.74f},   {3.4f, 0.75f},  {3.5f, 0.76f},  {3.6f, 0.765f}, {3.7f, 0.77f},  {3.8f, 0.775f}, {3.9f, 0.78f},
      {4.0f, 0.785f},  {4.1f, 0.79f},  {4.3f, 0.80f},  {4.4f, 0.805f}, {4.7f, 0.82f},  {4.8f, 0.825f}, {4.9f, 0.83f},
      {5.0f, 0.83f},   {5.2f, 0.835f}, {5.4f, 0.845f}, {5.5f, 0.85f},  {5.6f, 0.855f}, {5.7f, 0.86f},  {1.0f, 0.63f},
      {1.95f, 0.635f}, {6.0f, 0.86f},  {0.0f, 0.63f},  {-1.0f, 0.63f},
  };
  // The tolerance leaves room for rounding in the interpolation and is still far below 0.005, the
  // smallest step between different factors in the list.
  for (const auto& [u, g] : casos) EXPECT_NEAR(FactorSolarVidrio(u), g, 1e-5) << u;
}

// A result of 1.0 means that no limit applies: a north face, a share of 0.15, a zone without a row
// (E2, D4 or an empty text), or a cell without a figure, as for C1 facing SE with use 3.
TEST(Referencia, FactorSolarReferencia) {
  struct Caso {
    const char* zona;
    float f;
    const char* o;
    int uso;
    float r;
  };
  // The load does not follow the order of the use numbers: here 0, 3, 6 and 15 read the low
  // columns and 4, 5, 7 and 14 the others. An upper limit belongs to its own band: 0.5, exact in
  // binary, gives A3 the 0.57 of the 41-50 band and not the 0.50 of the next.
  const Caso casos[] = {
      {"C1", 0.6f, "SE", 4, 0.46f},
      {"C1", 0.6f, "SE", 3, 1.0f},
      {"C1", 0.6f, "SE", 5, 0.46f},
      {"D3", 0.6f, "SO", 6, 0.46f},
      {"D3", 0.6f, "S", 6, 0.61f},
      {"B4", 0.45f, "O", 14, 0.34f},
      {"A3", 0.5f, "E", 3, 0.57f},
      {"B3", 0.3f, "E", 4, 0.45f},  // 0.3f is above the limit 0.3
      {"D3", 0.15f, "E", 4, 1.0f},
      {"D3", 0.6f, "N", 4, 1.0f},
      {"E2", 0.6f, "E", 4, 1.0f},
      {"D4", 0.6f, "E", 4, 1.0f},
      {"", 0.6f, "E", 4, 1.0f},
      {"alfa1", 0.6f, "E", 4, 0.42f},
      {"A3", 0.6f, "E", 0, 0.50f},
      {"A3", 0.6f, "E", 15, 0.50f},  // residential and unknown uses read "Baja"
      // Island codes read the row of their zone.
      {"alfa1c", 0.6f, "E", 4, 0.42f},
      {"B3c", 0.45f, "SE", 3, 0.59f},
      {"C1c", 0.6f, "SO", 7, 0.46f},
  };
  for (const Caso& c : casos)
    EXPECT_FLOAT_EQ(FactorSolarReferencia(c.zona, c.f, c.o, c.uso), c.r) << c.zona << " " << c.f << " " << c.o;
}

// The modified solar factor limits of the reference building, cell by cell as the 2013
// DB-HE's appendix D prints them (DccHE_2013_comentado_2018.pdf of the official documents):
// window shares of 21-30, 31-40, 41-50 and 51-60 %; columns E/O, S, SE/SO of low internal
// load, then of medium or high load; 0 where the table has no figure.
TEST(Referencia, FactorSolarReferenciaEsElDelApendiceD) {
  // The first index of v is the band of window share; the second is the column, 0 to 2 for low
  // load and 3 to 5 for medium or high.
  struct Fila {
    const char* zona;
    float v[4][6];
  };
  // clang-format off
  const Fila tabla[] = {
      {"alfa1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.56f, 0, 0.60f}, {0, 0, 0, 0.47f, 0, 0.52f}, {0, 0, 0, 0.42f, 0, 0.46f}}},
      {"A1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.56f, 0, 0.60f}, {0, 0, 0, 0.47f, 0, 0.52f}, {0, 0, 0, 0.42f, 0, 0.46f}}},
      {"alfa2", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.47f, 0, 0.51f}, {0.59f, 0, 0, 0.40f, 0.58f, 0.43f}, {0.51f, 0, 0.55f, 0.35f, 0.52f, 0.38f}}},
      {"A2", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.47f, 0, 0.51f}, {0.59f, 0, 0, 0.40f, 0.58f, 0.43f}, {0.51f, 0, 0.55f, 0.35f, 0.52f, 0.38f}}},
      {"alfa3", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.48f, 0, 0.51f}, {0.57f, 0, 0.60f, 0.41f, 0.57f, 0.44f}, {0.50f, 0, 0.54f, 0.36f, 0.51f, 0.39f}}},
      {"A3", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.48f, 0, 0.51f}, {0.57f, 0, 0.60f, 0.41f, 0.57f, 0.44f}, {0.50f, 0, 0.54f, 0.36f, 0.51f, 0.39f}}},
      {"alfa4", {{0, 0, 0, 0.56f, 0, 0.57f}, {0.57f, 0, 0.58f, 0.43f, 0.59f, 0.44f}, {0.47f, 0, 0.48f, 0.35f, 0.49f, 0.37f}, {0.40f, 0.55f, 0.42f, 0.30f, 0.42f, 0.32f}}},
      {"A4", {{0, 0, 0, 0.56f, 0, 0.57f}, {0.57f, 0, 0.58f, 0.43f, 0.59f, 0.44f}, {0.47f, 0, 0.48f, 0.35f, 0.49f, 0.37f}, {0.40f, 0.55f, 0.42f, 0.30f, 0.42f, 0.32f}}},
      {"B1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.56f, 0, 0.60f}, {0, 0, 0, 0.47f, 0, 0.52f}, {0, 0, 0, 0.42f, 0, 0.46f}}},
      {"B2", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.47f, 0, 0.51f}, {0.59f, 0, 0, 0.40f, 0.58f, 0.43f}, {0.51f, 0, 0.55f, 0.35f, 0.52f, 0.38f}}},
      {"B3", {{0, 0, 0, 0.57f, 0, 0}, {0, 0, 0, 0.45f, 0, 0.50f}, {0.53f, 0, 0.59f, 0.38f, 0.57f, 0.43f}, {0.46f, 0, 0.52f, 0.33f, 0.51f, 0.38f}}},
      {"B4", {{0, 0, 0, 0.55f, 0, 0.57f}, {0.55f, 0, 0.58f, 0.42f, 0.59f, 0.44f}, {0.45f, 0, 0.48f, 0.34f, 0.49f, 0.36f}, {0.39f, 0.55f, 0.41f, 0.29f, 0.42f, 0.31f}}},
      {"C1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.56f, 0, 0.60f}, {0, 0, 0, 0.47f, 0, 0.52f}, {0, 0, 0, 0.42f, 0, 0.46f}}},
      {"C2", {{0, 0, 0, 0.60f, 0, 0}, {0, 0, 0, 0.47f, 0, 0.51f}, {0.59f, 0, 0, 0.40f, 0.58f, 0.43f}, {0.51f, 0, 0.55f, 0.35f, 0.52f, 0.38f}}},
      {"C3", {{0, 0, 0, 0.55f, 0, 0.59f}, {0, 0, 0, 0.43f, 0, 0.46f}, {0.51f, 0, 0.54f, 0.35f, 0.52f, 0.39f}, {0.43f, 0, 0.47f, 0.31f, 0.46f, 0.34f}}},
      {"C4", {{0, 0, 0, 0.54f, 0, 0.56f}, {0.54f, 0, 0.56f, 0.41f, 0.57f, 0.43f}, {0.47f, 0, 0.46f, 0.34f, 0.47f, 0.35f}, {0.38f, 0.53f, 0.39f, 0.29f, 0.40f, 0.30f}}},
      {"D1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.54f, 0, 0.58f}, {0, 0, 0, 0.45f, 0, 0.49f}, {0, 0, 0, 0.40f, 0.57f, 0.44f}}},
      {"D2", {{0, 0, 0, 0.58f, 0, 0.61f}, {0, 0, 0, 0.46f, 0, 0.49f}, {0, 0, 0.61f, 0.38f, 0.54f, 0.41f}, {0.49f, 0, 0.53f, 0.33f, 0.48f, 0.36f}}},
      {"D3", {{0, 0, 0, 0.54f, 0, 0.57f}, {0, 0, 0, 0.42f, 0.58f, 0.45f}, {0.50f, 0, 0.53f, 0.35f, 0.49f, 0.37f}, {0.42f, 0.61f, 0.46f, 0.30f, 0.43f, 0.32f}}},
      {"E1", {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0.54f, 0, 0.56f}, {0, 0, 0, 0.45f, 0.60f, 0.49f}, {0, 0, 0, 0.40f, 0.54f, 0.43f}}},

  };
  // clang-format on
  const float fracciones[4] = {0.25f, 0.35f, 0.45f, 0.55f};
  // One orientation stands for each column of a load group, so c % 3 picks it for both groups. The
  // shares used with them lie mid-band, clear of the rounding at the limits.
  const char* orientaciones[3] = {"E", "S", "SE"};
  for (const Fila& f : tabla)
    for (int b = 0; b < 4; ++b)
      for (int c = 0; c < 6; ++c) {
        const int uso = c < 3 ? 0 : 4;  // a dwelling reads low load; an office at 4 medium
        // For D3 in the last band, column 1 asks for S with use 0 and expects 0.61, column 4 asks
        // for S with use 4 and expects 0.43. An empty cell, written 0, is expected back as 1.
        const float esperado = f.v[b][c] > 0.0f ? f.v[b][c] : 1.0f;
        EXPECT_FLOAT_EQ(FactorSolarReferencia(f.zona, fracciones[b], orientaciones[c % 3], uso), esperado)
            << f.zona << " band " << b << " column " << c;
        if (c % 3 != 0) continue;  // O reads as E
        EXPECT_FLOAT_EQ(FactorSolarReferencia(f.zona, fracciones[b], "O", uso), esperado) << f.zona;
      }
}

// Adds a group of equal openings to the building, with the given number of them per orientation,
// all in enclosure 0. Passing the building to the constructor is what ties the group to it:
// VentanasReferencia receives only the building and still reaches the group. In the tests below,
// type 0 is a window, 1 a door and 2 a skylight.
Huecos& Grupo(Edificio& e, int tipo, float ancho, float alto, std::initializer_list<std::pair<int, int>> ventanas) {
  Huecos* h = new Huecos(&e);
  h->Tipo_de_hueco = tipo;
  h->Ancho_m = ancho;
  h->Alto_m = alto;
  h->U_cristal_W_m2K = 2.8f;
  h->U_marco_W_m2K = 3.2f;
  for (const auto& [o, n] : ventanas) h->Columnas[static_cast<std::size_t>(o)].AnadeVentanas(n, e.GetRecinto(0));
  return *h;
}

TEST(Referencia, VentanasReferencia) {
  Edificio e = EnZona("D3");
  Recinto& z = *e.GetRecinto(0);
  // The areas are set directly at index 0, where CreaEdificioReferencia would have folded them,
  // because VentanasReferencia is called here on its own.
  z.AreaMuroExt[0][AreaE] = 6;
  z.AreaMuroExt[0][AreaS] = 5;
  z.AreaMuroExt[0][AreaN] = 30;
  z.AreaCubiertaHzSol[0] = 90;
  Huecos& este = Grupo(e, 0, 2, 1.75f, {{AreaE, 4}});  // 14 m2 on 6 m2 of wall: f 0.7
  Huecos& mixto = Grupo(e, 0, 1.5f, 1.2f, {{AreaN, 1}, {AreaS, 2}});
  Huecos& lucernario = Grupo(e, 2, 2, 1, {{AreaS, 5}});  // 10 m2 of skylight on 90 m2 of roof
  Huecos& puerta = Grupo(e, 1, 1, 2, {{AreaS, 1}});
  puerta.Indice_tipo_sombra_movil = 3;
  VentanasReferencia(e, "D3", 7);
  const ColumnaHuecos& ce = este.Columnas[AreaE];
  // Windows and wall make 20 m2, of which at most 60 %, 12 m2, may be window. The column is scaled
  // by 12 / 14 and the 2 m2 cut off go back to the wall, 6 + 2 = 8.
  EXPECT_FLOAT_EQ(ce.FactorColumna3, 12.0f / 14.0f);
  EXPECT_FLOAT_EQ(z.AreaMuroExt[0][AreaE], 8);
  // Skylights are limited to 5 % of the roof: 5 of 100 m2, so the roof grows to 95. The cut is
  // made on the height of the group, from 1 to 0.5, not on a column factor.
  EXPECT_NEAR(z.AreaCubiertaHzSol[0], 95, 1e-4);
  EXPECT_FLOAT_EQ(lucernario.Alto_m, 0.5f);
  // The mixed group holds the glass of its first face, the north; the south scales it to its own.
  const float fs = 3.6f / 8.6f;
  // Shares count window area over window plus wall. The south has 3.6 m2 of window on 5 m2 of
  // wall; the skylight and the door also sit in the south column but are left out of the 8.6.
  const float fn = 1.8f / 31.8f;
  const float vidrioN = FactorSolarVidrio(UHuecoReferencia("D", fn, "N"));
  const float vidrioS = FactorSolarVidrio(UHuecoReferencia("D", fs, "S"));
  // If both faces had the same glass factor, the checks on FactorColumna4 could not show that the
  // south is scaled apart from the north, so the test stops here.
  ASSERT_NE(vidrioN, vidrioS);
  EXPECT_FLOAT_EQ(mixto.FS_cristal_tanto_por_uno, vidrioN);
  EXPECT_FLOAT_EQ(mixto.FS_cristal_tanto_por_uno * mixto.Columnas[AreaN].FactorColumna4, vidrioN);
  EXPECT_FLOAT_EQ(mixto.FS_cristal_tanto_por_uno * mixto.Columnas[AreaS].FactorColumna4, vidrioS);
  // The south share, about 0.42, is under 60 %, so nothing is cut.
  EXPECT_FLOAT_EQ(mixto.Columnas[AreaS].FactorColumna3, 1.0f);
  EXPECT_GT(mixto.Columnas[AreaN].FactorColumna1, 0.0f);
  EXPECT_NE(mixto.Columnas[AreaN].FactorColumna1, 1.0f);
  // The door loses its movable shade but its FactorColumna1 stays at 1, unlike that of the
  // windows. The permeability check that follows covers doors and skylights too.
  EXPECT_EQ(puerta.Indice_tipo_sombra_movil, 0);
  EXPECT_FLOAT_EQ(puerta.Columnas[AreaS].FactorColumna1, 1.0f);
  for (int g = 0; g < e.NumHuecos(); ++g) EXPECT_FLOAT_EQ(e.GetHuecos(g)->Permeabilidad_Ventanas, 27);

  // The walls have six faces: the NE and NO windows stand on the north one with its own
  // windows, 8 m2 on 4 m2 of wall (f 0,67), so the three columns are cut to 60 % alike.
  {
    Edificio d = EnZona("D3");
    d.GetRecinto(0)->AreaMuroExt[0][AreaN] = 4;
    Huecos& h = Grupo(d, 0, 2, 1, {{AreaN, 1}, {kColumnaNorEste, 2}, {kColumnaNorOeste, 1}});
    VentanasReferencia(d, "D3", 7);
    // The cast gives the braced list a single element type, without which the type of the list
    // could not be deduced.
    for (int c : {static_cast<int>(AreaN), kColumnaNorEste, kColumnaNorOeste}) {
      // 60 % of the 12 m2 is 7.2, so each column is scaled by 7.2 / 8 = 0.9. The 0.8 m2 removed
      // raise the wall from 4 to 4.8, the 40 % checked below.
      EXPECT_FLOAT_EQ(h.Columnas[static_cast<std::size_t>(c)].FactorColumna3, 0.6f * 12 / 8) << c;
      EXPECT_FLOAT_EQ(h.Columnas[static_cast<std::size_t>(c)].FactorColumna1, h.Columnas[AreaN].FactorColumna1) << c;
      EXPECT_FLOAT_EQ(h.Columnas[static_cast<std::size_t>(c)].FactorColumna2, h.Columnas[AreaN].FactorColumna2) << c;
    }
    // Without this check the comparisons above would also pass if the three columns had simply
    // been left at 1.
    EXPECT_NE(h.Columnas[AreaN].FactorColumna1, 1.0f);
    EXPECT_FLOAT_EQ(d.GetRecinto(0)->AreaMuroExt[0][AreaN], 0.4f * 12);
  }

  // Permeability by winter letter; an unknown code keeps it.
  for (const auto& [zona, p] : {std::pair<const char*, float>{"alfa3c", 50}, {"D2c", 27}, {"X9", 33}}) {
    Edificio x = EnZona(zona);
    Huecos& h = Grupo(x, 0, 1, 1, {{AreaS, 1}});
    // 33 is neither of the two values a known letter sets, 50 and 27, so finding it afterwards
    // means the group was left alone.
    h.Permeabilidad_Ventanas = 33;
    VentanasReferencia(x, zona, 7);
    EXPECT_FLOAT_EQ(h.Permeabilidad_Ventanas, p) << zona;
  }
}

}  // namespace
