// General data page rules without widgets: display form, HS3 flows,
// typologies, served areas, hot-water figures, final litres and the picture
// reduction. Cases marked MENDED differ from the original behaviour on purpose.

#include <gtest/gtest.h>

#include "building/DatosGlobales.h"
#include "building/VentilacionViviendas.h"
#include "funbas/Bmp.h"
#include "model/Edificio.h"
#include "platform/Numbers.h"

using namespace edificio;

// The expected flows, in l/s per dwelling, are the larger of the supply its dry rooms need and the
// extraction its wet rooms need, so the cases let each side win in turn. 2/0/4 is set by
// extraction, four wet rooms at 7 giving 28, while 4/2/2 is set by supply, 20 for the bedrooms
// plus 20 for the living rooms giving 40. 0/0/0 still yields the floor of 12.
TEST(CaudalMinimoHS3, FlowOfOneDwellingByTable21) {
  struct Caso {
    int b, s, w;
    float caudal;
  };
  // clang-format off
  const Caso casos[] = {
      {1, 0, 1, 12}, {0, 0, 0, 12}, {2, 1, 2, 24}, {3, 1, 2, 33}, {4, 2, 2, 40}, {2, 0, 4, 28}, {1, 2, 1, 20},
  };
  // clang-format on
  for (const Caso& c : casos) {
    Ventilacion v;
    // One dwelling in the first typology makes the total equal the flow of a single dwelling; the
    // other typologies stay out because IndiceTipologias keeps its initial value.
    v.Tipologias[0] = {1, c.b, c.s, c.w};
    EXPECT_FLOAT_EQ(CaudalViviendasHS3(v), c.caudal) << c.b << "/" << c.s << "/" << c.w;
  }
}

TEST(CaudalMinimoHS3, RenewalsOfTheTypologiesInUse) {
  DatosGenerales g;
  Ventilacion nuevo;  // 1 dwelling, 1 bedroom, 0 living rooms, 1 wet room
  // 12 l/s times 3.6 is 43.2 m3/h, and over 300 m3 that is 0.144 renewals per hour. The tolerance
  // absorbs float rounding.
  EXPECT_NEAR(CaudalMinimoHS3(g, nuevo, 300.0f), 0.144f, 1e-6f);
  EXPECT_EQ(platform::formatFixed(CaudalMinimoHS3(g, nuevo, 300.0f), 2, ','), "0,14");

  Ventilacion v;
  v.Tipologias[0] = {10, 1, 0, 1};
  v.Tipologias[1] = {5, 3, 1, 2};  // not in use while IndiceTipologias is 0
  EXPECT_FLOAT_EQ(CaudalViviendasHS3(v), 120.0f);
  // IndiceTipologias is the index of the last typology in use, not a count: 1 brings in the second
  // one, whose 5 dwellings need 33 l/s each on top of the 10 at 12.
  v.IndiceTipologias = 1;
  EXPECT_FLOAT_EQ(CaudalViviendasHS3(v), 120.0f + 5 * 33.0f);

  EXPECT_EQ(CaudalMinimoHS3(g, nuevo, 0.0f), 0.0f);  // volume 0: nothing divides by it
  g.Tipologia_edificio = 5;
  EXPECT_EQ(CaudalMinimoHS3(g, nuevo, 300.0f), 0.0f);  // tertiary: no HS3 figure
}

TEST(Tipologias, LoaderNormalisationAndSelector) {
  // Single-family house with four typologies and 12 dwellings in A.
  Ventilacion v;
  v.IndiceTipologias = 3;
  v.Tipologias[0] = {12, 2, 1, 2};
  for (int k = 1; k < 6; ++k) v.Tipologias[static_cast<std::size_t>(k)] = {4, 2, 3, 1};
  // Use 0 is a single-family house: the index drops to 0 and the first typology is cut from 12
  // dwellings to 1, but its rooms stay. The others get 0 dwellings and default rooms, with two wet
  // rooms in the second and fourth and one in the rest.
  NormalizaTipologias(v, 0);
  EXPECT_EQ(v.IndiceTipologias, 0);
  EXPECT_EQ(v.Tipologias[0], (TipologiaVivienda{1, 2, 1, 2}));
  EXPECT_EQ(v.Tipologias[1], (TipologiaVivienda{0, 1, 3, 2}));  // living rooms kept in B
  EXPECT_EQ(v.Tipologias[2], (TipologiaVivienda{0, 1, 0, 1}));
  EXPECT_EQ(v.Tipologias[3], (TipologiaVivienda{0, 1, 0, 2}));
  EXPECT_EQ(v.Tipologias[4], (TipologiaVivienda{0, 1, 0, 1}));
  EXPECT_EQ(v.Tipologias[5], (TipologiaVivienda{0, 1, 0, 1}));

  // Block of dwellings with three typologies: A to C untouched, D to F reset.
  Ventilacion b;
  b.IndiceTipologias = 2;
  for (auto& t : b.Tipologias) t = {4, 2, 3, 1};
  // Use 1 accepts several typologies, so only those past the index are reset. With index 2 the
  // third keeps its 4 dwellings and the fourth falls to 0.
  NormalizaTipologias(b, 1);
  EXPECT_EQ(b.IndiceTipologias, 2);
  EXPECT_EQ(b.Tipologias[2], (TipologiaVivienda{4, 2, 3, 1}));
  EXPECT_EQ(b.Tipologias[3].N_viviendas, 0);

  // An index outside 0..5 (a project without typologies) stays in range.
  Ventilacion fuera;
  fuera.IndiceTipologias = -1;
  NormalizaTipologias(fuera, 1);
  EXPECT_EQ(fuera.IndiceTipologias, 0);

  // Selector "3" with one typology in use, then "1".
  Ventilacion s;
  s.Tipologias[1] = {0, 2, 1, 1};
  // The selector passes its zero-based position, so "3" arrives as 2. A typology that comes into
  // use with 0 dwellings gets 1, and its rooms stay as they were.
  CambiaNumeroTipologias(s, 2);
  EXPECT_EQ(s.IndiceTipologias, 2);
  EXPECT_EQ(s.Tipologias[1], (TipologiaVivienda{1, 2, 1, 1}));
  EXPECT_EQ(s.Tipologias[2].N_viviendas, 1);
  // Going back to one typology clears only the dwellings of the rest; the two bedrooms survive, so
  // choosing more typologies again brings the same rooms back.
  CambiaNumeroTipologias(s, 0);
  EXPECT_EQ(s.Tipologias[1].N_viviendas, 0);
  EXPECT_EQ(s.Tipologias[1].N_dormitorios_dobles, 2);
  // A position past the last typology is held at 5, which keeps the index valid for the six slots.
  CambiaNumeroTipologias(s, 9);
  EXPECT_EQ(s.IndiceTipologias, 5);
}

// The 7 given to every area marks "not updated", and 1500 is the habitable area of the enclosure.
// An area changes only if the system gives that service and its selection qualifies: "1 Caldera"
// leaves heating at 7, and so does the combined "ACS+Calefaccion" even with a seasonal efficiency.
TEST(SuperficiesServidas, FollowTheAreaBySeasonalEfficiencyServices) {
  struct Caso {
    const char* tipo;
    const char* seleccion;
    float acs, calefaccion, refrigeracion;
  };
  // clang-format off
  const Caso casos[] = {
      {"Calefaccion", "Rend. estacional", 7, 1500, 7},
      {"Calefaccion", "1 Caldera", 7, 7, 7},
      {"ACS+Calefaccion", "Rend. estacional", 7, 7, 7},
      {"Calefaccion+Refrigeracion", "1 BC aire-agua dedicada", 7, 1500, 1500},
      {"ACS", "Rend. estacional (agua)", 1500, 7, 7},
      {"Refrigeracion", "Rend. estacional", 7, 7, 1500},
  };
  // clang-format on
  for (const Caso& c : casos) {
    Edificio e;
    auto* s = new SistemaResidencial("S", 7, 7, 7, c.tipo);
    Instalaciones i;
    i.Seleccion = c.seleccion;
    s->AnadeInstalacion(i);
    e.AnadeSistemaResidencial(s);
    // A second system of a qualifying type but with no installation checks that the update copes
    // with an empty list and leaves its area at 7.
    e.AnadeSistemaResidencial(new SistemaResidencial("sin instalacion", 7, 7, 7, "Calefaccion"));
    e.GetRecinto(0)->Suelo_habitable_m2 = 1500.0f;
    ActualizaSuperficiesServidas(e);
    EXPECT_EQ(s->GetSupACS(), c.acs) << c.tipo << " " << c.seleccion;
    EXPECT_EQ(s->GetSupCalefaccion(), c.calefaccion) << c.tipo << " " << c.seleccion;
    EXPECT_EQ(s->GetSupRefrigeracion(), c.refrigeracion) << c.tipo << " " << c.seleccion;
    EXPECT_EQ(e.GetSistemaResidencial(1)->GetSupCalefaccion(), 7.0f);
  }
}

// Dwellings count 28 litres per person, reduced by a factor that falls as the number of dwellings
// grows. In the second case 20 dwellings of 4 people and 10 of 3 make 110, and 110 x 28 x 0.85 =
// 2618. The tertiary cases divide the floor area by the area per person: 100 / 10 = 10 people, at
// 2 litres for "Oficinas", makes 20.
TEST(FigurasACS, DemandByUse) {
  struct Caso {
    int uso;
    std::vector<TipologiaVivienda> tipologias;
    const char* criterio;
    float suelo, m2p;
    const char* personas;
    const char* factor;
    const char* demanda;
  };
  // clang-format off
  const std::vector<Caso> casos = {
      {0, {{1, 1, 0, 1}}, "", 100, 0, "1,5", "1,00", "42"},
      {1, {{20, 3, 1, 2}, {10, 2, 1, 1}}, "", 100, 0, "110,0", "0,85", "2618"},
      {1, {{101, 2, 1, 1}}, "", 100, 0, "303,0", "0,70", "5939"},
      {4, {}, "Oficinas", 100, 10, "", "", "20"},
      {4, {}, "Otros", 100, 10, "", "", "0"},
      {4, {}, "Hotel de pruebas", 100, 10, "", "", "550"},  // unknown criterion: 55 l/person
      {4, {}, "Oficinas", 100, 0, "", "", "0"},  // no area per person: no division
  };
  // clang-format on
  for (const Caso& c : casos) {
    Edificio e;
    DatosGenerales g = e.GetDatosGenerales();
    g.Tipologia_edificio = c.uso;
    g.CriterioACS = c.criterio;
    g.Nm2_p = c.m2p;
    e.SetDatosGenerales(g);
    Ventilacion v = e.GetVentilacion();
    for (std::size_t k = 0; k < c.tipologias.size(); ++k) v.Tipologias[k] = c.tipologias[k];
    // The index points at the last typology filled in, so two typologies give 1. The empty list is
    // handled apart because size() - 1 would wrap round on an unsigned type.
    v.IndiceTipologias = static_cast<int>(c.tipologias.empty() ? 0 : c.tipologias.size() - 1);
    e.SetVentilacion(v);
    e.GetRecinto(0)->Suelo_habitable_m2 = c.suelo;
    const FigurasACS f = CalculaFigurasACS(e);
    // An empty expected text means the case has no figures for people or factor to compare, as in
    // the tertiary rows.
    if (*c.personas) {
      EXPECT_EQ(platform::formatFixed(f.personas, 1, ','), c.personas);
      EXPECT_EQ(platform::formatFixed(f.factor, 2, ','), c.factor);
    }
    EXPECT_EQ(platform::formatFixed(f.demanda, 0, ','), c.demanda) << c.criterio;
  }
}

TEST(ConsumoACS, FinalLitresWithinZeroAndTheMaximum) {
  // MENDED: the final litres were stored as typed, negative ones included.
  struct Caso {
    const char* texto;
    std::optional<float> litros;
  };
  // An empty text reads as 0 and is not refused. The maximum itself, 10000000, is accepted, and
  // anything above it is rejected like a negative or a word.
  const Caso casos[] = {{"50", 50.0f},
                        {"", 0.0f},
                        {"120,5", 120.5f},
                        {"-3", std::nullopt},
                        {"abc", std::nullopt},
                        {"20000000", std::nullopt},
                        {"10000000", 10000000.0f}};
  for (const Caso& c : casos) {
    const LecturaConsumo l = LeeConsumoACS(c.texto);
    EXPECT_EQ(l.litros, c.litros) << c.texto;
    // Exactly one of the two results is filled: litres with no message, or a message with no
    // litres.
    EXPECT_EQ(l.mensaje.empty(), c.litros.has_value()) << c.texto;
  }
}

TEST(ImagenesProyecto, ReductionToTheFrameInMemory) {
  // Each pixel carries its own position, red from x and green from y, both modulo 256, so a
  // reduced picture shows which source pixel it took.
  auto patron = [](unsigned w, unsigned h) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
      for (unsigned x = 0; x < w; ++x) {
        const std::size_t o = (static_cast<std::size_t>(y) * w + x) * 3;
        rgb[o] = static_cast<std::uint8_t>(x);
        rgb[o + 1] = static_cast<std::uint8_t>(y);
        rgb[o + 2] = static_cast<std::uint8_t>((x + y) & 0xFF);
      }
    return rgb;
  };
  struct Caso {
    unsigned w, h;
    bool reduce;
  };
  // The frame is 241 x 249, and both sides must exceed it for a reduction: 241 x 2000 and 2000 x
  // 249 stay as they are.
  const Caso casos[] = {{242, 250, true}, {482, 498, true}, {241, 2000, false}, {2000, 249, false}, {100, 80, false}};
  for (const Caso& c : casos) EXPECT_EQ(NecesitaReduccion(c.w, c.h), c.reduce) << c.w << "x" << c.h;

  const std::vector<std::uint8_t> bmp = ImagenReducida(patron(242, 250), 242, 250);
  // A row of 241 pixels takes 723 bytes, padded to 724; 249 rows plus the 54 bytes of headers make
  // 180330.
  EXPECT_EQ(bmp.size(), 180330u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');

  // Both scales exactly 2: target (x, y) is source (2x, 2y).
  const std::vector<std::uint8_t> r = ReduceRGB(patron(482, 498), 482, 498, 241, 249);
  // The samples include the last column and row: target (240, 248) reads source (480, 496), still
  // inside 482 x 498. The casts repeat the modulo 256 of the pattern, so 480 is expected as 224.
  for (unsigned y : {0u, 1u, 100u, 248u})
    for (unsigned x : {0u, 7u, 120u, 240u}) {
      const std::size_t o = (static_cast<std::size_t>(y) * 241 + x) * 3;
      EXPECT_EQ(r[o], static_cast<std::uint8_t>(2 * x));
      EXPECT_EQ(r[o + 1], static_cast<std::uint8_t>(2 * y));
    }
  std::vector<std::uint8_t> pixeles;
  unsigned w = 0, h = 0;
  // The finished file is decoded again, so the sizes in its header are checked as a reader would
  // see them.
  ASSERT_EQ(DecodificaBMP(pixeles, w, h, ImagenReducida(patron(482, 498), 482, 498)), 0);
  EXPECT_EQ(w, 241u);
  EXPECT_EQ(h, 249u);
}
