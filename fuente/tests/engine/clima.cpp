#include "engine/Clima.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Rutas.h"
#include "engine/Conduccion.h"
#include "funbas/Solar.h"
#include "platform/RecordingDialog.h"

using namespace engine;
namespace th = engine::tabla_horaria;

TEST(FicheroClima, CamposTomadosDesdeElFinal) {
  std::array<float, kCamposClima> c{};
  // Two extra leading fields, comma decimals, a trailing carriage return.
  CamposDesdeElFinal("x\t99\t1\t1\t1\t10,5\t-2.9\t100\t50\t0,00572\t75\t1.1\t218\t-45,5\t60.0\r", c);
  const HoraClima h = HoraDeCampos(c);
  EXPECT_FLOAT_EQ(h.temperatura, 10.5f);
  EXPECT_FLOAT_EQ(h.temperaturaCielo, -2.9f);
  EXPECT_FLOAT_EQ(h.directaHorizontal, 100.0f);
  EXPECT_FLOAT_EQ(h.difusaHorizontal, 50.0f);
  EXPECT_FLOAT_EQ(h.humedadAbsoluta, 0.00572f);
  EXPECT_FLOAT_EQ(h.humedadRelativa, 75.0f);
  EXPECT_FLOAT_EQ(h.azimut, -45.5f);
  EXPECT_FLOAT_EQ(h.cenit, 60.0f);

  std::array<float, kCamposClima> coma{}, punto{};
  CamposDesdeElFinal("1\t2,25\t3", coma);
  CamposDesdeElFinal("1\t2.25\t3", punto);
  EXPECT_EQ(coma, punto);
  EXPECT_FLOAT_EQ(coma[1], 2.25f);
  EXPECT_FLOAT_EQ(coma[3], 0.0f);  // a short line: the missing fields read 0
}

TEST(FicheroClima, FicheroOficialHorasPrimeraYUltima) {
  const auto ruta = RutaClima(pruebas::programa(), "D3");
  EXPECT_EQ(ruta.filename(), "ZonaD3.met");
  EXPECT_EQ(ruta.parent_path().filename(), "databaseCTE");
  LecturaClima l = LeeFicheroClima(ruta);
  ASSERT_EQ(l.estado, EstadoClima::Leido);
  const HoraClima& h1 = l.clima->horas[1];
  EXPECT_FLOAT_EQ(h1.temperatura, 10.0f);
  EXPECT_FLOAT_EQ(h1.temperaturaCielo, -2.9f);
  EXPECT_FLOAT_EQ(h1.humedadAbsoluta, 0.00572f);
  EXPECT_FLOAT_EQ(h1.humedadRelativa, 75.0f);
  EXPECT_FLOAT_EQ(h1.cenit, 90.0f);
  const HoraClima& h8760 = l.clima->horas[kHorasAno];
  EXPECT_FLOAT_EQ(h8760.temperatura, 2.1f);
  EXPECT_FLOAT_EQ(h8760.temperaturaCielo, -14.4f);
  EXPECT_FLOAT_EQ(h8760.humedadAbsoluta, 0.00312f);
  EXPECT_FLOAT_EQ(h8760.humedadRelativa, 71.0f);
  // Midday of a summer day has the sun up on the south side.
  const HoraClima& verano = l.clima->horas[183 * 24 + 13];
  EXPECT_LT(verano.cenit, 90.0f);
  EXPECT_GT(verano.directaHorizontal + verano.difusaHorizontal, 0.0f);
}

TEST(FicheroClima, FicheroAusenteOIncompleto) {
  pruebas::TempDir dir;
  EXPECT_EQ(LeeFicheroClima(dir / "ZonaX9.met").estado, EstadoClima::NoSeAbre);
  pruebas::writeFile(dir / "ZonaX9.met", "cab\ncab\n1\t1\t1\t10\t0\t0\t0\t0.005\t50\t0\t0\t0\t90\n");
  LecturaClima l = LeeFicheroClima(dir / "ZonaX9.met");
  EXPECT_EQ(l.estado, EstadoClima::Incompleto);
  EXPECT_EQ(l.horasLeidas, 1);
}

// A value no climate has (or not a number) is refused where it enters: the file
// counts as incomplete from that hour on, and nothing huge reaches the tables.
TEST(FicheroClima, ValorFueraDeRangoTerminaLaLectura) {
  pruebas::TempDir dir;
  const std::string buena = "1\t1\t1\t10\t0\t0\t0\t0.005\t50\t0\t0\t0\t90\n";
  for (const char* mala :
       {"1\t1\t1\t10\t0\t0\t0\t1e30\t50\t0\t0\t0\t90\n", "1\t1\t1\t3.4e38\t0\t0\t0\t0.005\t50\t0\t0\t0\t90\n",
        "1\t1\t1\t10\t0\t0\t0\t0.005\tnan\t0\t0\t0\t90\n"}) {
    pruebas::writeFile(dir / "ZonaX9.met", "cab\ncab\n" + buena + mala + buena);
    const LecturaClima l = LeeFicheroClima(dir / "ZonaX9.met");
    EXPECT_EQ(l.estado, EstadoClima::Incompleto) << mala;
    EXPECT_EQ(l.horasLeidas, 1) << mala;
  }
}

TEST(SeriesSolares, CasosDelPasoSolar) {
  // Sun overhead.
  SolHora s = CalculaSolHora(0.0f, 0.0f, 800.0f, 100.0f);
  EXPECT_NEAR(s.directa, 800.0f, 0.01f);
  EXPECT_NEAR(s.plano[Horizontal], 900.0f, 0.1f);
  for (Plano p : {MuroN, MuroE, MuroSE, MuroS, MuroSO, MuroO}) EXPECT_NEAR(s.plano[p], 140.0f, 0.1f);
  // Sun at or below the horizon: no beam on any plane.
  for (float cenit : {90.0f, 95.0f}) {
    s = CalculaSolHora(cenit, 30.0f, 50.0f, 40.0f);
    EXPECT_EQ(s.directa, 0.0f);
    EXPECT_NEAR(s.plano[MuroS], 40.0f * 0.5f + 0.2f * 40.0f * 0.5f, 0.01f);
    EXPECT_NEAR(s.plano[Horizontal], 40.0f, 0.01f);
  }
  // The climate files' factor 3.1416/180: beam normal from the horizontal beam.
  s = CalculaSolHora(60.0f, 0.0f, 100.0f, 0.0f);
  EXPECT_FLOAT_EQ(s.directa, static_cast<float>(100.0f / static_cast<float>(std::cos(60.0 * 3.1416 / 180.0))));
  // Glazing at 60 degrees of incidence (horizontal plane, zenith 60): beam ~0.43 Ib, opaque 0.5 Ib.
  const float ib = s.directa;
  EXPECT_NEAR(s.hueco[HuecoH], ib * 2.5f * 0.25f * (1.0f - 0.3125f), 0.01f * ib);
  EXPECT_NEAR(s.plano[Horizontal], 0.5f * ib, 0.01f * ib);
  // A plane facing away from the sun gets no negative beam.
  s = CalculaSolHora(45.0f, 0.0f, 500.0f, 0.0f);
  EXPECT_GE(s.plano[MuroN], 0.0f);
  EXPECT_NEAR(s.plano[MuroN], 0.2f * 500.0f * 0.5f, 0.5f);
  EXPECT_EQ(kFactoresRadiantes.size(), 11u);
}

// The glazing planes of the diagonal facades, 45 degrees east and west of north: over a day
// mirrored about noon the two receive alike, between the north and the east plane; a sun
// standing in the north-east lights its own plane most.
TEST(SeriesSolares, PlanosDiagonalesDeLosHuecos) {
  double n = 0, ne = 0, e = 0, no = 0;
  for (int k = -7; k <= 7; ++k) {
    const float az = 17.0f * static_cast<float>(k);  // 0 south, -90 east: the morning first
    const float cenit = 25.0f + 8.0f * static_cast<float>(std::abs(k));
    const SolHora h = CalculaSolHora(cenit, az, 600.0f, 120.0f);
    n += h.hueco[HuecoN];
    ne += h.hueco[HuecoNE];
    e += h.hueco[HuecoE];
    no += h.hueco[HuecoNO];
  }
  EXPECT_NEAR(no, ne, 1e-4 * ne);
  EXPECT_GT(ne, n * 1.05);
  EXPECT_LT(ne, e * 0.95);
  const SolHora noreste = CalculaSolHora(70.0f, -135.0f, 200.0f, 50.0f);
  EXPECT_GT(noreste.hueco[HuecoNE], noreste.hueco[HuecoN]);
  EXPECT_GT(noreste.hueco[HuecoNE], noreste.hueco[HuecoE]);
  EXPECT_GT(noreste.hueco[HuecoNE], noreste.hueco[HuecoNO]);
  EXPECT_FLOAT_EQ(OrientacionHueco(HuecoNE).azimut, -135.0f);
  EXPECT_FLOAT_EQ(OrientacionHueco(HuecoNO).azimut, 135.0f);
}

// The sloped skylights' glazing planes, 30 degrees from the horizontal, against the hand:
// cos(theta) = cos z cos 30 + sin z sin 30 cos(sun's azimuth - plane's); beam Ib cos(theta),
// cut by the glass beyond 40 degrees by 2.5 c (1 - 0.625 c); sky and ground isotropic,
// Id (1 + cos 30) / 2 + 0.2 (Id + Ib cos z) (1 - cos 30) / 2, times 0.89 through the glass.
TEST(SeriesSolares, PlanosInclinadosDeLosLucernarios) {
  const struct {
    float cenit, azimut, directaH, difusa;
    PlanoHueco plano;
    float hueco;  // W/m2, by hand
  } casos[] = {
      {30, 0, 600, 100, HuecoInclinadoS, 784.206f},    // sun normal to the plane
      {30, 0, 600, 100, HuecoInclinadoN, 389.081f},    // 60 degrees: the glass cuts the beam
      {60, -90, 300, 80, HuecoInclinadoE, 590.579f},   // morning, 30 degrees
      {60, -90, 300, 80, HuecoInclinadoO, 70.962f},    // sun in the plane: sky and ground only
      {60, -90, 300, 80, HuecoInclinadoNE, 511.921f},  // 42 degrees
      {50, 60, 400, 90, HuecoInclinadoNO, 475.419f},   // afternoon, 49 degrees
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plano);
    const SolHora s = CalculaSolHora(c.cenit, c.azimut, c.directaH, c.difusa);
    EXPECT_NEAR(s.hueco[c.plano], c.hueco, 0.05f);
    EXPECT_FLOAT_EQ(OrientacionHueco(c.plano).inclinacion, 30.0f);
  }
  // Each sloped plane faces its vertical namesake's azimuth, and the roofs' planes are the same.
  for (int k = 0; k < 8; ++k) {
    const auto vertical = static_cast<PlanoHueco>(k < 6 ? k : HuecoNE + (k - 6));
    EXPECT_FLOAT_EQ(OrientacionHueco(static_cast<PlanoHueco>(HuecoInclinadoN + k)).azimut,
                    OrientacionHueco(vertical).azimut);
  }
  const SolHora s = CalculaSolHora(30, 0, 600, 100);
  EXPECT_NEAR(s.plano[CubiertaS], 795.500f, 0.05f);
}

// Over July the 30-degree planes of the D3 climate file receive what RadJulio.xml holds for
// them, which the July solar check reads: that table is summed from the same file with the
// same irradiance on a plane, and rounded to 0.1 kWh/m2, so the two agree within 0.05 plus
// the float sums' drift (0.01 over 744 hours). Through the glass a plane takes less: 0.89 of
// the sky, the beam cut at grazing incidence, so 80 to 95 % of the plane's.
TEST(SeriesSolares, JulioEnLosPlanosInclinadosComoLaTabla) {
  const LecturaClima l = LeeFicheroClima(RutaClima(pruebas::programa(), "D3"));
  ASSERT_EQ(l.estado, EstadoClima::Leido);
  const std::string tabla = pruebas::readFile(pruebas::programa() / "database" / "RadJulio.xml");
  const std::size_t fila = tabla.find("HE1=\"D3\"");
  ASSERT_NE(fila, std::string::npos);
  const std::string d3 = tabla.substr(fila, tabla.find('\n', fila) - fila);
  auto figura = [&](const std::string& nombre) {
    const std::size_t p = d3.find(" " + nombre + "=\"");
    EXPECT_NE(p, std::string::npos) << nombre;
    std::string v = d3.substr(p + nombre.size() + 3);
    v = v.substr(0, v.find('"'));
    std::replace(v.begin(), v.end(), ',', '.');
    return std::stod(v);
  };
  const char* nombres[] = {"N30", "E30", "SE30", "S30", "SO30", "O30", "NE30", "NO30"};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(nombres[k]);
    const Orientacion& o = OrientacionHueco(static_cast<PlanoHueco>(HuecoInclinadoN + k));
    double plano = 0, hueco = 0;
    for (int h = 181 * 24 + 1; h <= 212 * 24; ++h) {
      const HoraClima& c = l.clima->horas[static_cast<std::size_t>(h)];
      const SolHora s = CalculaSolHora(c.cenit, c.azimut, c.directaHorizontal, c.difusaHorizontal);
      plano += TFunBas::RadiacionSuperficie(o.inclinacion, o.azimut, c.azimut, c.cenit, s.directa, s.difusa);
      hueco += s.hueco[HuecoInclinadoN + k];
    }
    plano /= 1000.0;
    hueco /= 1000.0;
    EXPECT_NEAR(plano, figura(nombres[k]), 0.06);
    EXPECT_GT(hueco, 0.80 * plano);
    EXPECT_LT(hueco, 0.95 * plano);
  }
}

namespace {

CoefTransf FilaUnica(int k, float valor) {
  CoefTransf c;
  c.muro.encontrada = c.techo.encontrada = true;
  c.muro.y[static_cast<std::size_t>(k)] = valor;
  c.techo.y[static_cast<std::size_t>(k)] = valor;
  c.muro.suma = c.techo.suma = valor;
  return c;
}

struct AnoSintetico {
  SerieHoraria t{}, tc{}, dif{};
  std::array<SerieHoraria, NumPlanos> planos{};
  EntradaConduccion entrada() const {
    EntradaConduccion e;
    e.temperatura = &t;
    e.temperaturaCielo = &tc;
    e.difusa = &dif;
    e.planos = &planos;
    return e;
  }
};

}  // namespace

TEST(Conduccion, FilaDeUnSoloCoeficienteYLaVueltaDelAno) {
  auto ano = std::make_unique<AnoSintetico>();
  for (int h = 1; h <= kHorasAno; ++h) {
    ano->t[h] = 10.0f + (h % 24);
    ano->tc[h] = ano->t[h] - 10.0f;
    ano->dif[h] = static_cast<float>(h % 7) * 10.0f;
    for (int p = 0; p < NumPlanos; ++p) ano->planos[p][h] = static_cast<float>((h * (p + 1)) % 500);
  }
  EntradaConduccion e = ano->entrada();
  e.absortanciaMuro = AbsortanciaColor(1);
  e.absortanciaTecho = AbsortanciaColor(2);
  auto tabla = std::make_unique<TablaHoraria>();
  CalculaConduccion(FilaUnica(0, 1.0f), e, *tabla);
  for (int h : {1, 2, 100, 8760}) {
    const float t = ano->t[h], tc = ano->tc[h];
    const float tw = ((17 - 5) * t + 2.5f * t + 2.5f * tc) / 17;
    const float tr = (20 * t + 5 * tc) / 25;
    EXPECT_NEAR((*tabla)[th::MLIGEROS][h], 0.7f * ano->planos[MuroS][h] / 17 + tw - 22.5f, 0.006f);
    EXPECT_NEAR((*tabla)[th::CLIGEROH][h], 0.8f * ano->planos[Horizontal][h] / 25 + tr - 22.5f, 0.006f);
    EXPECT_NEAR((*tabla)[th::CLIGERON][h], 0.8f * ano->planos[CubiertaN][h] / 25 + tr - 22.5f, 0.006f);
    EXPECT_NEAR((*tabla)[th::SUELOEXT][h], 0.8f * ano->dif[h] / 25 + t - 22.5f, 0.006f);
    EXPECT_EQ((*tabla)[th::COND][h], th::Redondea(t - 22.5f, 2));
    EXPECT_EQ((*tabla)[th::CLIGEROSS][h], (*tabla)[th::CLIGEROS][h]);
  }

  // Scaling a row changes nothing: each sum is divided by its row's own sum.
  CoefTransf escalada = FilaUnica(0, 1.0f);
  for (int k = 0; k < kCoeficientesFila; ++k) {
    escalada.muro.y[k] = escalada.techo.y[k] = 0.5f + 0.01f * k;
  }
  CoefTransf doble = escalada;
  float s1 = 0, s2 = 0;
  for (int k = 0; k < kCoeficientesFila; ++k) {
    doble.muro.y[k] = doble.techo.y[k] = 4.0f * escalada.muro.y[k];
    s1 += escalada.muro.y[k];
    s2 += doble.muro.y[k];
  }
  escalada.muro.suma = escalada.techo.suma = s1;
  doble.muro.suma = doble.techo.suma = s2;
  auto ta = std::make_unique<TablaHoraria>();
  auto tb = std::make_unique<TablaHoraria>();
  CalculaConduccion(escalada, e, *ta);
  CalculaConduccion(doble, e, *tb);
  for (int c = th::MLIGEROS; c <= th::COND; ++c)
    for (int h = 1; h <= kHorasAno; h += 97) EXPECT_NEAR(ta->serie[c][h], tb->serie[c][h], 0.011f);

  // Hour 1 looks back into the end of the same year.
  auto tc = std::make_unique<TablaHoraria>();
  CalculaConduccion(FilaUnica(47, 2.0f), e, *tc);
  const float t8714 = ano->t[8714];
  EXPECT_NEAR((*tc)[th::SUELOEXT][1], 0.8f * ano->dif[8714] / 25 + t8714 - 22.5f, 0.006f);
}

TEST(Conduccion, NocheEnEquilibrioDaCero) {
  auto ano = std::make_unique<AnoSintetico>();
  for (int h = 1; h <= kHorasAno; ++h) ano->t[h] = ano->tc[h] = 22.5f;
  auto tabla = std::make_unique<TablaHoraria>();
  CoefTransf c = FilaUnica(0, 1.0f);
  for (int k = 0; k < kCoeficientesFila; ++k) c.muro.y[k] = c.techo.y[k] = 1.0f;
  c.muro.suma = c.techo.suma = 48.0f;
  CalculaConduccion(c, ano->entrada(), *tabla);
  for (int col = th::MLIGEROS; col <= th::COND; ++col)
    for (int h = 1; h <= kHorasAno; h += 13) EXPECT_EQ(tabla->serie[col][h], 0.0f);
}

TEST(Conduccion, AbsortanciaPorColor) {
  EXPECT_FLOAT_EQ(AbsortanciaColor(0), 0.6f);
  EXPECT_FLOAT_EQ(AbsortanciaColor(1), 0.7f);
  EXPECT_FLOAT_EQ(AbsortanciaColor(2), 0.8f);
  EXPECT_FLOAT_EQ(AbsortanciaColor(5), 0.6f);
  EXPECT_FLOAT_EQ(AbsortanciaColor(-1), 0.6f);
}

TEST(Conduccion, TablaDeCoeficientes) {
  platform::RecordingDialog rec;
  CoefTransf c = LeeCoefTransf(RutaCoefTransf(pruebas::fixtures() / "engine" / "programa"));
  ASSERT_TRUE(c.muro.encontrada);
  ASSERT_TRUE(c.techo.encontrada);
  EXPECT_FLOAT_EQ(c.muro.y[0], 1.0f);  // the first "MuroLigero", not the decoy or the second
  EXPECT_FLOAT_EQ(c.muro.y[3], 0.0f);
  EXPECT_FLOAT_EQ(c.muro.suma, 1.0f);
  EXPECT_FLOAT_EQ(c.techo.y[0], 2.5f);  // decimal comma
  EXPECT_FLOAT_EQ(c.techo.suma, 2.5f);
  EXPECT_TRUE(DefectoCoefTransf(c).empty());
  EXPECT_TRUE(rec.messages.empty());

  CoefTransf sinSuma = c;
  sinSuma.techo.y.fill(0.0f);
  sinSuma.techo.suma = 0.0f;
  EXPECT_NE(DefectoCoefTransf(sinSuma).find("TechoMedio"), std::string::npos);
  CoefTransf sinFila = c;
  sinFila.muro.encontrada = false;
  EXPECT_NE(DefectoCoefTransf(sinFila).find("MuroLigero"), std::string::npos);
}
