/*
 * Builds curve series from small hand-made coefficient sets and compares their points, titles and
 * sizes with figures that can be worked out by hand. The coefficients are mostly flat (one
 * constant term), so a point's y tells which set or rule produced it. Further tests take the
 * rating-point calculation and its table comparison, then the window's own rules: which page a
 * configuration opens, how a coefficient is written as text, and which fields a page may write
 * back. Series are read through the helpers at the top, which look points up by x or list the x
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/RecordingDialog.h"
#include "systems/CurvasVentana.h"

namespace {

using namespace curvas;

// The x values of one series.
std::vector<float> Xs(const Serie& s) {
  std::vector<float> r;
  for (const auto& p : s.puntos) r.push_back(p.x);
  return r;
}

// Finds a point by exact float equality, which holds because the x values asked for are whole
// numbers. When an x appears twice, as at a change-over, the first one wins. A missing point
// records a failure and returns NaN, which also fails the comparison made with it.
float YEn(const Serie& s, float x) {
  for (const auto& p : s.puntos)
    if (p.x == x) return p.y;
  ADD_FAILURE() << "no point at " << x;
  return NAN;
}

// Both ends are included, so Desde(-15, 4) has 20 values; a range with a > b is empty.
std::vector<float> Desde(int a, int b) {
  std::vector<float> r;
  for (int x = a; x <= b; ++x) r.push_back(static_cast<float>(x));
  return r;
}

// Takes `a` by value and appends to that copy, without sorting or removing repeats: the
// change-over degree has to stay twice when both ranges touch it.
std::vector<float> Une(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(CurvasCalor, RangosPartidosPorLaTemperaturaDeCambio) {
  struct Caso {
    float t;
    std::vector<float> xs;
  };
  // The lower range climbs from -15 to the last whole degree not above the change-over; the upper
  // one starts at the change-over cut towards zero and ends at 25. So 4.5 gives 4 for both, while
  // -2.5 ends the lower range at -3 and starts the upper at -2. At 30 the upper range is empty,
  // and at -20 the lower one is.
  const std::vector<Caso> casos = {
      {4.0f, Une(Desde(-15, 4), Desde(4, 25))},  // 20 + 22 points, two at 4
      {4.5f, Une(Desde(-15, 4), Desde(4, 25))},
      {-2.5f, Une(Desde(-15, -3), Desde(-2, 25))},
      {30.0f, Desde(-15, 30)},
      {-20.0f, Desde(-20, 25)},
  };
  for (const auto& c : casos) {
    CoefCalor k;
    k.teCambio = c.t;
    // Only the constant term is set, so each capacity curve is flat and its y names the
    // coefficient set used.
    k.capacidadBaja[0] = 1;  // lower set 1, upper set 2
    k.capacidadAlta[0] = 2;
    const auto aw = DibujaCurvasCalorAW(k);
    const auto aa = DibujaCurvasCalorAA(k);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(Xs(aw.capacidad[j]), c.xs) << c.t;
      EXPECT_EQ(Xs(aa.consumo[j]), c.xs) << c.t;
    }
    // The lower set below the change-over, the upper one from it.
    for (const auto& p : aw.capacidad[0].puntos) EXPECT_TRUE(p.y == 1 || p.y == 2);
    if (c.t == 4.0f) {
      // Points 0 to 19 are -15 to 4 from the lower set; point 20 is again x = 4, now from the
      // upper set.
      EXPECT_EQ(aw.capacidad[0].puntos[19].y, 1);
      EXPECT_EQ(aw.capacidad[0].puntos[20].y, 2);
    }
  }
  CoefCalor grande;
  grande.teCambio = 1e9f;  // bounded, not a billion points
  EXPECT_LT(DibujaCurvasCalorAW(grande).capacidad[0].puntos.size(), 300u);
  // A NaN change-over must give an empty series, not a loop that runs on or a cast of NaN to an
  // integer.
  grande.teCambio = NAN;
  EXPECT_TRUE(DibujaCurvasCalorAW(grande).capacidad[0].puntos.empty());
}

TEST(CurvasCalor, TitulosSoloDondeLosPoneCadaRutina) {
  CoefCalor k;
  k.teCambio = -20;  // lower range empty
  // The title is optional. With an empty lower range the air-to-water routine leaves it unset,
  // while the air-to-air routine sets it all the same.
  EXPECT_FALSE(DibujaCurvasCalorAW(k).capacidad[0].titulo.has_value());
  EXPECT_EQ(DibujaCurvasCalorAA(k).ratio[2].titulo, "Ti=25ºC");
  k.teCambio = 5;
  EXPECT_EQ(DibujaCurvasCalorAW(k).consumo[1].titulo, "Tws=45ºC");
  EXPECT_EQ(DibujaCurvasFrioAW(CoefFrio{}).capacidad[0].titulo, "Tws=7ºC");
  EXPECT_EQ(DibujaCurvasFrioAA(CoefFrio{}, "Equipo Split", 3, 2).sensibleTi25[2].titulo, "Thi=21ºC");
}

TEST(CurvasCargaParcial, CalderaBombaYRatio) {
  // The four terms add up to 1 at full load. At half load the polynomial gives 0.18664 - 0.03001 +
  // 0.34523 - 0.06344 = 0.4384, the number behind the checks at 50 below.
  const Cubica c{0.186639f, -0.060016f, 1.380931f, -0.507554f};
  const auto g = DibujaCurvasGenerador(c, Cubica{1, 0, 0, 0});
  EXPECT_NEAR(YEn(g.rendimientoCarga, 100), 1.0f, 1e-5);  // the polynomial itself, not times the load
  EXPECT_EQ(g.rendimientoTemperatura.puntos.size(), 61u);
  CoefCalor k;
  k.cargaParcial = c;
  const auto aw = DibujaCurvasCalorAW(k);
  EXPECT_NEAR(YEn(aw.cargaParcialConsumo, 100), 1.0f, 1e-5);
  // For a heat pump the polynomial is multiplied by the load: 0.4384 x 0.5 = 0.2192. The boiler
  // curve above plots the polynomial alone.
  EXPECT_NEAR(YEn(aw.cargaParcialConsumo, 50), 0.2192f, 1e-4);
  // The ratio is the load over the polynomial: 0.5 / 0.4384 = 1.1405. At zero load the numerator
  // makes it 0.
  EXPECT_NEAR(YEn(aw.cargaParcialRatio, 50), 1.1405f, 1e-4);
  EXPECT_EQ(YEn(aw.cargaParcialRatio, 0), 0.0f);
  EXPECT_EQ(aw.cargaParcialConsumo.puntos.size(), 101u);
  // A non-positive consumption gives a ratio of 0.
  CoefFrio f;
  // Capacity 1 over consumption -1 would plot a ratio of -1 if the sign were not tested first.
  f.capacidad[0] = 1;
  f.consumo[0] = -1;
  const auto frio = DibujaCurvasFrioAW(f);
  for (const auto& p : frio.ratio[0].puntos) EXPECT_EQ(p.y, 0.0f);
}

TEST(CurvasFrioAA, SensibleConCapacidadesNominales) {
  CoefFrio c;
  c.capacidad = {1, 0, 0, 0, 0, 0};
  // A variable-flow unit ignores the installation's rated capacities.
  const auto a = DibujaCurvasFrioAA(c, "Caudal refrigerante variable", 0, 0);
  // Rated capacities of 0, 0 and of 9, 2 must give identical points, and positive ones, so the
  // zeros cannot have been used as a divisor or a factor.
  const auto b = DibujaCurvasFrioAA(c, "Caudal refrigerante variable", 9, 2);
  for (int j = 0; j < 3; ++j) {
    ASSERT_EQ(a.sensibleTi27[j].puntos.size(), 26u);
    for (std::size_t i = 0; i < a.sensibleTi27[j].puntos.size(); ++i) {
      EXPECT_EQ(a.sensibleTi27[j].puntos[i], b.sensibleTi27[j].puntos[i]);
      EXPECT_GT(a.sensibleTi27[j].puntos[i].y, 0.0f);
    }
  }
  // At the rating point the sensible capacity is about the nominal one.
  EXPECT_NEAR(YEn(a.sensibleTi27[1], 35), 1.0f, 0.02f);
  // MENDED: a zero rated capacity draws 0, never inf or NaN.
  for (auto [qt, qs] : {std::pair{0.0f, 2.0f}, std::pair{3.0f, 0.0f}}) {
    // Each rated capacity is zeroed in turn. Comparing with 0 also catches NaN, since NaN equals
    // nothing.
    const auto z = DibujaCurvasFrioAA(c, "Equipo Split", qt, qs);
    for (const auto* s : {&z.sensibleTi27, &z.sensibleTi25})
      for (const auto& serie : *s)
        for (const auto& p : serie.puntos) EXPECT_EQ(p.y, 0.0f);
  }
}

TEST(Herramienta, CalcularEnElPuntoBYEnElNominal) {
  EntradasPuntoB e{7.85f, 6.04f, 22.2f, 19.4f, 35.0f, 7.85f, 3.85f};
  const auto r = CalculaPuntoB(e);
  EXPECT_NEAR(r.qsB, 4.01f, 0.01f);
  // The error is a percentage: 4.01 calculated against the 3.85 entered is about 4 % too high,
  // hence the positive sign.
  EXPECT_NEAR(r.error, 4.0f, 0.3f);
  EXPECT_GT(r.error, 0.0f);
  e.teB = -10.0f;  // the outdoor temperature takes no part
  EXPECT_EQ(CalculaPuntoB(e).qsB, r.qsB);
  // Moves the indoor temperature to the rating point, where the method has to return almost the
  // nominal 6.04. The two checks together pin the result just below it, near 6.03.
  e.tiB = 26.7f;
  const float nominal = CalculaPuntoB(e).qsB;
  EXPECT_NEAR(nominal, 6.03f, 0.006f);
  EXPECT_LT(nominal, 6.04f);
  // MENDED: zero divisors give 0.
  EXPECT_EQ(CalculaPuntoB({7.85f, 0, 22.2f, 19.4f, 35, 7.85f, 3.85f}).qsB, 0.0f);
  EXPECT_EQ(CalculaPuntoB({0, 6.04f, 22.2f, 19.4f, 35, 7.85f, 3.85f}).qsB, 0.0f);
  EXPECT_EQ(CalculaPuntoB({7.85f, 6.04f, 22.2f, 19.4f, 35, 7.85f, 0}).error, 0.0f);
}

TEST(Herramienta, AshareYComparacion) {
  // The result interleaves two kinds of series for four wet-bulb values: index 2j is the
  // calculated curve and 2j + 1 the table's points. The argument selects the dry-bulb column, so
  // s[5] is the table series for j = 2.
  const auto s = SeriesAshare(3);
  for (int j = 0; j < 4; ++j) {
    ASSERT_EQ(s[2 * j + 1].puntos.size(), 6u);
    for (int t = 0; t < 6; ++t) {
      EXPECT_EQ(s[2 * j + 1].puntos[t].x, kAshareTe[t]);
      EXPECT_EQ(s[2 * j + 1].puntos[t].y, AshareSensible(t, j, 3));  // 25.6 ºC column
    }
  }
  EXPECT_EQ(s[5].titulo, "Thi=19,4ºC");
  EXPECT_EQ(AshareSensible(2, 2, 4), 6.04f);
  EXPECT_EQ(AshareTotal(2, 2), 7.85f);
  // The method at the rating point of the table reproduces it closely.
  EXPECT_NEAR(SeriesAshare(4)[4].puntos[2].y, 6.04f, 0.02f);
  // Columns run from 0 to 4; one step outside at either end gives empty series, not a read past
  // the table.
  for (int item : {-1, 5})
    for (const auto& serie : SeriesAshare(item)) EXPECT_TRUE(serie.puntos.empty());

  CamposInstalacion inst;
  // With only two terms set, the fitted sensible ratio is 0.5 + 0.01 x 27 = 0.77 at the first
  // point, whatever the other temperatures are.
  inst.eR = {0.5f, 0, 0, 0.01f, 0, 0, 0};
  inst.aR = {1, 0, 0, 0, 0, 0};
  const auto c = SeriesComparacion(inst, 0.7f, 4);
  EXPECT_FLOAT_EQ(c[1].puntos[0].y, 0.5f + 0.01f * 27.0f);  // item 4 is 27 ºC here
  EXPECT_NEAR(c[4].puntos[2].y, 1.0f, 0.02f);               // 19 ºC wet bulb at 35 ºC: the nominal
  EXPECT_EQ(SeriesComparacion(inst, 0, 4)[0].puntos[0].y, 0.0f);
}

TEST(CurvasVentana, PaginaDeCadaConfiguracion) {
  // The first argument says which generator of the configuration is meant. In the heat pump plus
  // boiler pair, 1 opens the air-to-water page and 2 the generators page; asking for the second
  // one of a single-boiler configuration gives no page.
  EXPECT_EQ(PaginaDeSeleccion(1, "Equipo Split"), PaginaCurvas::EquiposAA);
  EXPECT_EQ(PaginaDeSeleccion(1, "Caudal refrigerante variable"), PaginaCurvas::EquiposAA);
  EXPECT_EQ(PaginaDeSeleccion(1, "1 BC aire-agua + 1 Caldera"), PaginaCurvas::EquiposAW);
  EXPECT_EQ(PaginaDeSeleccion(2, "1 BC aire-agua + 1 Caldera"), PaginaCurvas::Generadores);
  EXPECT_EQ(PaginaDeSeleccion(1, "1 Caldera Mixta"), PaginaCurvas::Generadores);
  EXPECT_EQ(PaginaDeSeleccion(2, "1 Caldera"), PaginaCurvas::Ninguna);
  EXPECT_EQ(PaginaDeSeleccion(1, "Rend. estacional (agua)"), PaginaCurvas::Ninguna);
}

TEST(CurvasVentana, TextoDeLosCoeficientes) {
  // The text has a decimal comma and at most seven decimals, so 0.000000001 falls to "0". The flag
  // asks for at least one decimal, turning 5 into "5,0".
  EXPECT_EQ(TextoCoeficiente(0, false), "0");
  EXPECT_EQ(TextoCoeficiente(0.0000323028f, false), "0,0000323");
  EXPECT_EQ(TextoCoeficiente(0.000000001f, false), "0");
  EXPECT_EQ(TextoCoeficiente(-1.25f, false), "-1,25");
  EXPECT_EQ(TextoCoeficiente(1.0914f, false), "1,0914");  // not the float's "1,09140003", nor padded
  EXPECT_EQ(TextoCoeficiente(5, true), "5,0");
  EXPECT_EQ(TextoCoeficiente(0, true), "0,0");
}

TEST(CurvasVentana, GuardaSoloElBloqueDeLaPaginaVisible) {
  CamposInstalacion base;
  // Puts 7 in the fields of all three pages through the pointers CamposPagina hands out, so a 7
  // left after a save shows a field that was not written.
  for (auto pagina : {PaginaCurvas::EquiposAA, PaginaCurvas::EquiposAW, PaginaCurvas::Generadores})
    for (auto& [nombre, campo] : CamposPagina(base, pagina)) *campo = 7;
  // Each call starts from a fresh copy of `base`, so one page's save cannot hide what another
  // leaves alone.
  const auto escribe = [&](PaginaCurvas p) {
    CamposInstalacion i = base;
    GuardaCurvasInstalacion(i, p, [](const std::string& n) { return n == "EcQ1" ? std::string("1.5") : "2,5"; });
    return i;
  };
  const auto aw = escribe(PaginaCurvas::EquiposAW);
  EXPECT_EQ(aw.aR[0], 2.5f);
  EXPECT_EQ(aw.cQ[1], 1.5f);  // a decimal point reads like a comma
  EXPECT_EQ(aw.TeCambio, 2.5f);
  EXPECT_EQ(aw.eR, base.eR);
  EXPECT_EQ(aw.cC, base.cC);
  EXPECT_EQ(aw.gC, base.gC);
  const auto gen = escribe(PaginaCurvas::Generadores);
  EXPECT_EQ(gen.cC[3], 2.5f);
  EXPECT_EQ(gen.gC[0], 2.5f);
  EXPECT_EQ(gen.TeCambio, 7.0f);
  EXPECT_EQ(gen.aR, base.aR);
  EXPECT_EQ(gen.aaQ, base.aaQ);
  const auto aa = escribe(PaginaCurvas::EquiposAA);
  EXPECT_EQ(aa.eR[6], 2.5f);
  EXPECT_EQ(aa.cC, base.cC);
  // With no page showing, the whole installation must come back equal.
  EXPECT_EQ(escribe(PaginaCurvas::Ninguna), base);

  // A text that is no number: one message, the coefficient it held stays and is shown again,
  // the rest still written.
  platform::RecordingDialog d;
  CamposInstalacion i = base;
  // Collects the name and text pairs sent back to the edit boxes; only the rejected box may
  // receive one.
  std::vector<std::pair<std::string, std::string>> mostrados;
  GuardaCurvasInstalacion(
      i, PaginaCurvas::Generadores, [](const std::string& n) { return n == "EcC1" ? std::string("x") : "1"; },
      [&](const std::string& n, const std::string& t) { mostrados.emplace_back(n, t); });
  EXPECT_EQ(i.cC[1], 7.0f);
  // A later field of the same page is still written, so a bad text does not stop the loop.
  EXPECT_EQ(i.gC[3], 1.0f);
  ASSERT_EQ(d.messages.size(), 1u);
  EXPECT_EQ(d.messages[0].caption, "Se espera un nº real y no una letra");
  EXPECT_NE(d.messages[0].text.find("se mantiene el valor anterior: 7"), std::string::npos);
  EXPECT_EQ(mostrados, (std::vector<std::pair<std::string, std::string>>{{"EcC1", "7"}}));
}

}  // namespace
