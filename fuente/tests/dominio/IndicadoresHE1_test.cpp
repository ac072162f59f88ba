// Envelope indicators over the model: K and its limit, compactness, July
// solar gains and n50, with their invariants.
#include "dominio/IndicadoresHE1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Rutas.h"
#include "dominio/IrradiacionJulio.h"
#include "dominio/TablasLimites.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Sombras.h"
#include "funbas/Terreno.h"
#include "model/Edificio.h"

namespace {

using namespace huecos;

LimitesIndicadores Limites() {
  LimitesIndicadores l;
  l.zona = "D3";
  l.K1 = 0.48f;
  l.K4 = 0.67f;
  l.VA2 = 6;
  l.VA4 = 3;
  l.radiacion = std::array<float, kNumIrradiaciones>{40, 90, 120, 110, 120, 90, 200, 60, 65};
  for (int d = 0; d < 13; ++d) l.accesorios[d] = std::array<float, 4>{0.01f * (d + 1), 0.2f, 0.3f, 0.4f};
  return l;
}

// A box of 100 m2 of walls at 0.5 (north and south halves), a roof of 50 m2 at 0.4,
// a ground wall of 20 m2 at 0.6 (1 m deep), no bridges, 300 m3, 100 m2 useful.
struct Caja {
  Caja() {
    DatosGenerales g = e.GetDatosGenerales();
    g.Modo_trabajo = ModoTrabajo::Nuevo;
    g.Tipon50 = "Teorico";
    e.SetDatosGenerales(g);
    e.GetComposicion(0)->U = 0.5f;
    e.GetComposicion(15)->U = 0.4f;
    e.GetComposicion(5)->U = 0.6f;
    Recinto& z = *e.GetRecinto(0);
    z.AreaMuroExt[0][0] = 50;
    z.AreaMuroExt[0][3] = 50;
    z.AreaCubiertaHzSol[0] = 50;
    z.AreaMuroTerreno[0] = 20;
    z.Volumen_total_m3 = 300;
    z.Suelo_habitable_m2 = 100;
    e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(0, &z);
  }
  IndicadoresHE1 Calcula(const LimitesIndicadores& l = Limites()) { return CalculaIndicadoresHE1(e, 1, l); }
  Edificio e;
};

TEST(IndicadoresHE1, KDeLaEnvolventeConLosUQueMuestranLasPaginas) {
  Caja c;
  c.e.GetComposicion(0)->U = 0.504f;  // the page shows 0,50: K counts 0.50
  const IndicadoresHE1 r = c.Calcula();
  const float uTerreno = TFunBas::UMuroTerreno(0.6f, 1.0f);
  const double uMostrado = std::round(uTerreno * 100.0) / 100.0;
  EXPECT_DOUBLE_EQ(r.Aext, 150);
  EXPECT_DOUBLE_EQ(r.Aterr, 20);
  EXPECT_NEAR(r.K, (100 * 0.5 + 50 * 0.4 + 20 * uMostrado) / 170, 1e-6);
  ASSERT_TRUE(r.compacidad);
  EXPECT_NEAR(*r.compacidad, 300.0 / 170, 1e-9);
  // Bridges count even without windows.
  Construccion k = c.e.GetConstruccion();
  k.U_L_Puentes_forjados = 0.5f;
  k.Perimetro_forjados = 34;
  k.U_L_Puentes_pilares = 0.1f;
  k.Long_pilares_Norte = 10;
  k.Long_pilares_Este = 10;
  c.e.SetConstruccion(k);
  const IndicadoresHE1 p = c.Calcula();
  EXPECT_NEAR(p.K, r.K + (0.5 * 34 + 0.1 * 20) / 170, 1e-6);
  EXPECT_DOUBLE_EQ(*p.compacidad, *r.compacidad);
  // A negative or zero area takes no part.
  c.e.GetRecinto(0)->AreaMuroExt[1][2] = -30;
  EXPECT_DOUBLE_EQ(c.Calcula().Aext, 150);
}

// The code's K counts every opening of the envelope: a dwelling's horizontal skylights as an
// office's, in K, in the compactness and in the windows' permeability sum of n50.
TEST(IndicadoresHE1, LucernariosEnKParaTodoUso) {
  for (const int uso : {0, 5}) {  // single-family house, office
    Caja c;
    DatosGenerales g = c.e.GetDatosGenerales();
    g.Tipologia_edificio = uso;
    c.e.SetDatosGenerales(g);
    Huecos& h = *c.e.GetHuecos(0);
    h.Tipo_de_hueco = 2;
    h.Ancho_m = 1;
    h.Alto_m = 1;
    h.Permeabilidad_Ventanas = 9;
    h.GetColumna(7)->AnadeVentanas(10, c.e.GetRecinto(0));
    const double uh = TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0);
    ASSERT_GT(uh, 0);
    const IndicadoresHE1 r = c.Calcula();
    const float uTerreno = TFunBas::UMuroTerreno(0.6f, 1.0f);
    const double uMostrado = std::round(uTerreno * 100.0) / 100.0;
    // By hand: opaque U x A plus the ten skylights, over the opaque area plus theirs.
    EXPECT_DOUBLE_EQ(r.Ahuecos, 10) << uso;
    EXPECT_NEAR(r.K, (100 * 0.5 + 50 * 0.4 + 20 * uMostrado + 10 * uh) / 180, 1e-6) << uso;
    ASSERT_TRUE(r.compacidad);
    EXPECT_NEAR(*r.compacidad, 300.0 / 180, 1e-9) << uso;
    EXPECT_DOUBLE_EQ(r.CAhuecos, 90) << uso;
  }
}

TEST(IndicadoresHE1, LimiteDeKPorCompacidadYColumnasDeReforma) {
  struct Caso {
    double compacidad, klim;
  };
  const Caso casos[] = {{0.5, 0.48}, {1, 0.48}, {2.5, (0.48 + 0.67) / 2}, {4, 0.67}, {6, 0.67}};
  for (const Caso& k : casos) {
    Caja c;
    c.e.GetRecinto(0)->Volumen_total_m3 = static_cast<float>(k.compacidad * 170);
    const IndicadoresHE1 r = c.Calcula();
    ASSERT_TRUE(r.Klim) << k.compacidad;
    EXPECT_NEAR(*r.Klim, k.klim, 1e-5) << k.compacidad;
  }
  struct Obra {
    const char* modo;
    const char* tipo;
    bool reforma;
  };
  const Obra obras[] = {{"Existente", "Reforma >25% envolvente", true},
                        {"Existente", "Cambio de uso", true},
                        {"Nuevo", "Reforma >25% envolvente", false},
                        {"Existente", "Ampliación", false}};
  for (const Obra& o : obras) {
    DatosGenerales g;
    g.Modo_trabajo = ModoTrabajoDeTexto(o.modo).value();
    g.TipoCalculoHE = o.tipo;
    EXPECT_EQ(ColumnasReforma(g), o.reforma) << o.modo << " " << o.tipo;
  }
}

TEST(IndicadoresHE1, SinSuperficieNiFilaDeZona) {
  Edificio e;
  const IndicadoresHE1 r = CalculaIndicadoresHE1(e, 1, Limites());
  EXPECT_EQ(r.K, 0.0);
  EXPECT_FALSE(r.compacidad);
  EXPECT_FALSE(r.Klim);
  EXPECT_FALSE(r.avisos.empty());
  Caja c;
  LimitesIndicadores sin;
  sin.zona = "Z9";
  const IndicadoresHE1 s = c.Calcula(sin);
  EXPECT_GT(s.K, 0.0);
  EXPECT_FALSE(s.Klim);
  EXPECT_FALSE(s.qEdificio);  // no July irradiation for that zone
  EXPECT_GE(s.avisos.size(), 2u);
}

TEST(IndicadoresHE1, DoblarAreasYVolumenNoCambiaKNiCompacidad) {
  Caja c;
  Huecos& g = *c.e.GetHuecos(0);
  g.GetColumna(3)->AnadeVentanas(3, c.e.GetRecinto(0));
  g.GetColumna(1)->AnadeVentanas(1, c.e.GetRecinto(0));
  Construccion k = c.e.GetConstruccion();
  k.U_L_Puentes_forjados = 0.4f;
  k.Perimetro_forjados = 40;
  c.e.SetConstruccion(k);
  const IndicadoresHE1 a = c.Calcula();
  Recinto& z = *c.e.GetRecinto(0);
  for (auto& fila : z.AreaMuroExt)
    for (float& v : fila) v *= 2;
  z.AreaCubiertaHzSol[0] *= 2;
  z.AreaMuroTerreno[0] *= 2;
  z.Volumen_total_m3 *= 2;
  g.GetColumna(3)->AnadeVentanas(3, &z);
  g.GetColumna(1)->AnadeVentanas(1, &z);
  k.Perimetro_forjados *= 2;  // a bridge grows with the envelope it runs along
  c.e.SetConstruccion(k);
  const IndicadoresHE1 b = c.Calcula();
  EXPECT_NEAR(b.K, a.K, 1e-9);
  EXPECT_NEAR(*b.compacidad, *a.compacidad, 1e-9);
}

TEST(IndicadoresHE1, KCreceConCualquierU) {
  Caja c;
  Recinto& z = *c.e.GetRecinto(0);
  // Every element of K with an area of its own.
  for (int i = 0; i < 5; ++i) z.AreaMuroExt[i][i] = 10;
  for (int i = 0; i < 3; ++i) {
    z.AreaCubiertaIncl[i][1] = 10;
    z.AreaCubiertaHzSol[i] = 10;
    z.AreaSueloTerreno[i] = 10;
    z.PerimetroSueloTerreno[i] = 12;
  }
  for (int i = 0; i < 2; ++i) {
    z.AreaSueloExt[i] = 10;
    z.AreaMuroTerreno[i] = 10;
  }
  // Buried floors: their U comes from the composition (a slab at the surface takes the table by insulation).
  Construccion k = c.e.GetConstruccion();
  k.Profundidad_suelo_enterrado_m = {1.0f, 1.0f, 1.0f};
  c.e.SetConstruccion(k);
  c.e.GetHuecos(0)->GetColumna(0)->AnadeVentanas(2, &z);
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20, 31, 32, 33, 34, 35}) c.e.GetComposicion(slot)->U = 0.5f;
  const double base = c.Calcula().K;
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 19, 20, 31, 32, 33, 34, 35}) {
    c.e.GetComposicion(slot)->U = 0.9f;
    EXPECT_GT(c.Calcula().K, base) << "slot " << slot;
    c.e.GetComposicion(slot)->U = 0.5f;
  }
  Huecos& g = *c.e.GetHuecos(0);
  g.U_cristal_W_m2K = 6.0f;
  EXPECT_GT(c.Calcula().K, base);
  g.U_cristal_W_m2K = 5.7f;
  g.U_marco_W_m2K = 6.0f;
  EXPECT_GT(c.Calcula().K, base);
}

// DB-HE 2019 Anejo A: q_sol,jul = F_sh,obst g (1 - FF) A H_sol,jul, g being g_gl;wi = 0,90 g_gl;n
// of the glass (DA DB-HE/1, note to Tabla 11) or, with a device, g_gl;sh;wi (the figure of glazing
// and device together).
TEST(IndicadoresHE1, GananciasSolaresDeJulio) {
  const LimitesIndicadores l = Limites();
  Edificio e;
  Huecos& g = *e.GetHuecos(0);  // 2 x 1 m, FS 0.85, frame 10 %
  Recinto* z = e.GetRecinto(0);
  const double marco = 0.9 * 2;
  constexpr double kFw = 0.90;
  EXPECT_EQ(GananciasSolaresGrupo(g, l), 0.0);  // no windows
  // North: full gains whatever the overhang.
  g.GetColumna(0)->AnadeVentanas(2, z);
  g.Longitud_alero_m = 1;
  EXPECT_NEAR(GananciasSolaresGrupo(g, l), kFw * 0.85 * marco * 2 * 40, 1e-4);
  // South under an overhang (L/H 1, D/H 0: Tabla 16, S, 0,50): the shade takes its share of
  // the south irradiation and gives nothing of the north one.
  g.GetColumna(0)->QuitaVentanas(2);
  g.GetColumna(3)->AnadeVentanas(1, z);
  EXPECT_NEAR(GananciasSolaresGrupo(g, l), 0.50 * kFw * 0.85 * marco * 110, 1e-4);
  // The device's g_gl;sh;wi takes the place of the glass's, by glazing column.
  g.Longitud_alero_m = 0;
  struct Caso {
    int dispositivo, familia;
    float u, gn;
    double g;
  };
  // A user's glass ("Otros", 5) with a table glazing's U and g_gl;n (5,7 / 0,85) takes its cell;
  // any other its own figure by UNE-EN ISO 52022-1 with the device's tau_e,B and rho_e,B (device 4,
  // white awning, 0,2 and 0,6): U 1,2 gives G = 1 / (1/1,2 + 1/5 + 1/10) = 0,88235, so
  // 0,2 g + 0,2 x 0,088235 + 0,2 (1 - g) 0,17647, not the file's row.
  const auto toldo = [](double g) { return 0.2 * g + 0.2 * 0.088235 + 0.2 * (1 - g) * 0.17647; };
  const Caso casos[] = {
      {0, 0, 5.7f, 0.85f, kFw * 0.85}, {4, 0, 5.7f, 0.85f, 0.04},        {13, 0, 5.7f, 0.85f, 0.13},
      {4, 1, 5.7f, 0.85f, 0.2},        {4, 2, 5.7f, 0.85f, 0.3},         {4, 5, 5.7f, 0.85f, 0.04},
      {4, 5, 1.2f, 0.5f, toldo(0.5)},  {4, 5, 1.2f, 0.85f, toldo(0.85)}, {14, 0, 5.7f, 0.85f, kFw * 0.85}};
  for (const Caso& c : casos) {
    g.Indice_tipo_sombra_movil = c.dispositivo;
    g.Indice_tipo_cristal = c.familia;
    g.U_cristal_W_m2K = c.u;
    g.FS_cristal_tanto_por_uno = c.gn;
    EXPECT_NEAR(GananciasSolaresGrupo(g, l), c.g * marco * 110, 1e-4) << c.dispositivo << " " << c.familia;
  }
  // Skylight without a recess: its full horizontal gains; in a recess (Tabla 19, X/Z = 2,
  // Y/Z = 1: 0,55) that share of the horizontal irradiation alone.
  g.Indice_tipo_sombra_movil = 0;
  g.Indice_tipo_cristal = 0;
  g.FS_cristal_tanto_por_uno = 0.85f;
  g.GetColumna(3)->QuitaVentanas(1);
  g.GetColumna(7)->AnadeVentanas(1, z);
  EXPECT_NEAR(GananciasSolaresGrupo(g, l), kFw * 0.85 * marco * 200, 1e-4);
  g.Longitud_alero_m = 1;
  EXPECT_NEAR(GananciasSolaresGrupo(g, l), 0.55 * kFw * 0.85 * marco * 200, 1e-4);
  g.Fraccion_marco_tanto_por_cien = 100;
  EXPECT_EQ(GananciasSolaresGrupo(g, l), 0.0);
}

// A skylight group's facade columns are planes at 30 degrees: each takes its plane's July
// irradiation, never the facade's overhang or setback, and is booked in the skylights' row.
// Without the planes' figures, the horizontal one.
TEST(IndicadoresHE1, LucernariosInclinados) {
  LimitesIndicadores l = Limites();
  l.radiacion30 = std::array<float, kNumIrradiaciones>{150, 170, 185, 190, 185, 170, 200, 160, 160};
  Edificio e;
  Huecos& g = *e.GetHuecos(0);  // 2 x 1 m, FS 0.85, frame 10 %
  g.Tipo_de_hueco = 2;
  g.Retranqueo_m = 0.5f;
  g.Distancia_alero_m = 0.1f;
  const double vidrio = 0.90 * 0.85 * 0.9 * 2;
  for (const int o : {0, 1, 2, 3, 4, 5, 7, kColumnaNorEste, kColumnaNorOeste}) {
    SCOPED_TRACE(o);
    for (ColumnaHuecos& c : g.Columnas) c.QuitaVentanas(c.NumVentanas());
    g.GetColumna(o)->AnadeVentanas(2, e.GetRecinto(0));
    const double h = (*l.radiacion30)[static_cast<std::size_t>(IndiceIrradiacionColumna(o))];
    g.Longitud_alero_m = 0;
    GananciasPorFila filas;
    EXPECT_NEAR(GananciasSolaresGrupo(g, l, nullptr, &filas), vidrio * 2 * h, 1e-3);
    EXPECT_NEAR(filas.q[6], vidrio * 2 * h, 1e-3);
    EXPECT_NEAR(filas.AvH[6], 2 * 2 * h, 1e-3);
    // Tabla 19 (X/Z 2, Y/Z 1: 0,55) is for the horizontal ones; a sloping one takes no shade of it.
    g.Longitud_alero_m = 1;
    EXPECT_NEAR(GananciasSolaresGrupo(g, l), (o == 7 ? 0.55 : 1.0) * vidrio * 2 * h, 1e-3);
  }
  std::vector<std::string> avisos;
  l.radiacion30.reset();
  g.Longitud_alero_m = 0;
  EXPECT_NEAR(GananciasSolaresGrupo(g, l, &avisos), vidrio * 2 * 200, 1e-3);
  EXPECT_FALSE(avisos.empty());
  // The program's tables: the code's horizontal figure carried by the reference climate's ratio.
  std::string error;
  const auto tablas = TablasLimites::Lee(pruebas::programa(), &error);
  ASSERT_TRUE(tablas) << error;
  const LimitesIndicadores d3 = LimitesDeZona(*tablas, "D3", DatosGenerales{});
  ASSERT_TRUE(d3.radiacion30);
  EXPECT_NEAR((*d3.radiacion30)[0], 220.32 * 183.9 / 219.9, 1e-3);
  EXPECT_NEAR((*d3.radiacion30)[3], 220.32 * 211.6 / 219.9, 1e-3);
  EXPECT_NEAR((*d3.radiacion30)[6], 220.32, 1e-3);
}

TEST(IndicadoresHE1, GananciasDelEdificioYSuLimitePorUso) {
  Caja c;
  Recinto* z = c.e.GetRecinto(0);
  c.e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(2, z);
  Huecos* otro = new Huecos(&c.e);
  otro->GetColumna(5)->AnadeVentanas(1, z);
  const LimitesIndicadores l = Limites();
  const IndicadoresHE1 r = CalculaIndicadoresHE1(c.e, 2, l);
  const double q1 = GananciasSolaresGrupo(*c.e.GetHuecos(0), l), q2 = GananciasSolaresGrupo(*otro, l);
  EXPECT_NEAR(*r.qGrupo, q2 / 100, 1e-9);
  EXPECT_NEAR(*r.qEdificio, (q1 + q2) / 100, 1e-9);
  EXPECT_FLOAT_EQ(static_cast<float>(r.qLimite), 2.0f);
  DatosGenerales g = c.e.GetDatosGenerales();
  g.Tipologia_edificio = 5;
  c.e.SetDatosGenerales(g);
  EXPECT_FLOAT_EQ(static_cast<float>(c.Calcula().qLimite), 4.0f);
  z->Suelo_habitable_m2 = 0;
  EXPECT_FALSE(c.Calcula().qEdificio);
}

TEST(IndicadoresHE1, N50TeoricoMedidoYLimite) {
  Caja c;
  Recinto& z = *c.e.GetRecinto(0);
  // 200 m2 against the air, 20 m2 of windows at 27, 500 m3: 0.629 (16 200 + 540) / 500.
  z.AreaMuroExt[0][0] = 150;
  z.AreaMuroTerreno[0] = 0;
  z.AreaCubiertaHzSol[0] = 0;
  z.Volumen_total_m3 = 500;
  z.Suelo_habitable_m2 = 150;
  Huecos& g = *c.e.GetHuecos(0);
  g.Ancho_m = 2;
  g.Alto_m = 1;
  g.Permeabilidad_Ventanas = 27;
  g.GetColumna(3)->AnadeVentanas(10, &z);
  IndicadoresHE1 r = c.Calcula();
  ASSERT_TRUE(r.n50Aplica && r.n50);
  EXPECT_NEAR(*r.n50, 4.70, 0.005);
  EXPECT_NEAR(*r.n50Lim, 6 + (500.0 / 220 - 2) * (3 - 6) * 0.5, 1e-6);
  // The limit by compactness.
  struct Caso {
    double compacidad, limite;
  };
  for (const Caso& k : {Caso{1.5, 6}, Caso{2, 6}, Caso{3, 4.5}, Caso{4, 3}, Caso{5, 3}}) {
    z.Volumen_total_m3 = static_cast<float>(k.compacidad * 220);
    EXPECT_NEAR(*c.Calcula().n50Lim, k.limite, 1e-5) << k.compacidad;
  }
  // Measured: any text but "Teorico" (an older or empty one too) takes the stored value as
  // entered; a value that is not positive is still compared, with a warning.
  DatosGenerales d = c.e.GetDatosGenerales();
  d.Valorn50 = 7.5f;
  for (const char* tipo : {"Medido", "", "medido", "Ensayo"}) {
    d.Tipon50 = tipo;
    c.e.SetDatosGenerales(d);
    r = c.Calcula();
    EXPECT_TRUE(r.n50Medido) << tipo;
    ASSERT_TRUE(r.n50) << tipo;
    EXPECT_FLOAT_EQ(static_cast<float>(*r.n50), 7.5f) << tipo;
  }
  d.Tipon50 = "Medido";
  d.Valorn50 = 0;
  c.e.SetDatosGenerales(d);
  r = c.Calcula();
  ASSERT_TRUE(r.n50);
  EXPECT_EQ(*r.n50, 0.0);
  EXPECT_FALSE(r.avisos.empty());
  // Applies above 120 m2 in a new building only; a zero volume gives no theoretical value.
  d.Tipon50 = "Teorico";
  c.e.SetDatosGenerales(d);
  z.Suelo_habitable_m2 = 120;
  EXPECT_FALSE(c.Calcula().n50Aplica);
  z.Suelo_habitable_m2 = 120.5f;
  EXPECT_TRUE(c.Calcula().n50Aplica);
  z.Volumen_total_m3 = 0;
  EXPECT_FALSE(c.Calcula().n50);
  d.Modo_trabajo = ModoTrabajo::Existente;
  c.e.SetDatosGenerales(d);
  EXPECT_FALSE(c.Calcula().n50Aplica);
}

// H_sol,jul of DA DB-HE/1 Tablas 20 and 21 (p. 21), in the program's order N, O, SO, S, SE, E,
// horizontal, NE, NO; the Canary zones by their codes with "c", α as "alfa".
TEST(IndicadoresHE1, IrradiacionDeJulioDelDocumento) {
  struct Caso {
    const char* zona;
    std::array<float, kNumIrradiaciones> h;
  };
  const Caso casos[] = {
      {"D3", {58.91f, 125.24f, 115.91f, 89.15f, 116.03f, 124.81f, 220.32f, 94.22f, 94.95f}},
      {"a3", {59.39f, 124.7f, 115.84f, 89.53f, 117.82f, 127.81f, 220.36f, 96.73f, 94.3f}},
      {"E1", {56.67f, 106.71f, 101.16f, 82.09f, 106.34f, 114.88f, 195.79f, 88.95f, 82.58f}},
      {"alfa3c", {63.76f, 119.73f, 95.45f, 56.3f, 96.44f, 121.5f, 220.11f, 101.98f, 100.47f}},
      {"D3c", {63.79f, 118.9f, 94.87f, 55.79f, 95.77f, 121.33f, 220.1f, 102.24f, 99.71f}},
  };
  for (const Caso& c : casos) {
    const auto h = IrradiacionJulio(c.zona);
    ASSERT_TRUE(h) << c.zona;
    EXPECT_EQ(*h, c.h) << c.zona;
  }
  for (const char* z : {"alfa4c", "D3 ", "Z9", ""}) EXPECT_FALSE(IrradiacionJulio(z)) << z;
  // A zone the tables lack keeps the program's figures of its climate file, and says so.
  std::string error;
  const auto tablas = TablasLimites::Lee(pruebas::programa(), &error);
  ASSERT_TRUE(tablas) << error;
  const LimitesIndicadores l = LimitesDeZona(*tablas, "alfa4c", DatosGenerales{});
  EXPECT_TRUE(l.radiacion && l.radiacionPropia);
  EXPECT_FALSE(LimitesDeZona(*tablas, "D3", DatosGenerales{}).radiacionPropia);
}

TEST(IndicadoresHE1, TablasDelProgramaPorZona) {
  std::string error;
  const auto tablas = TablasLimites::Lee(pruebas::programa(), &error);
  ASSERT_TRUE(tablas) << error;
  DatosGenerales g;
  g.Modo_trabajo = ModoTrabajo::Nuevo;
  const LimitesIndicadores d3 = LimitesDeZona(*tablas, "d3", g);  // letter case ignored
  EXPECT_FLOAT_EQ(*d3.K1, 0.48f);
  EXPECT_FLOAT_EQ(*d3.K4, 0.67f);
  EXPECT_FLOAT_EQ(*d3.VA2, 6.0f);
  EXPECT_FLOAT_EQ(*d3.VA4, 3.0f);
  ASSERT_TRUE(d3.radiacion);
  EXPECT_GT((*d3.radiacion)[6], (*d3.radiacion)[3]);  // more on the horizontal than facing south in July
  EXPECT_GT((*d3.radiacion)[3], (*d3.radiacion)[0]);  // more facing south than north
  g.Modo_trabajo = ModoTrabajo::Existente;
  g.TipoCalculoHE = "Reforma >25% envolvente";
  const LimitesIndicadores r = LimitesDeZona(*tablas, "D3", g);
  EXPECT_FLOAT_EQ(*r.K1, 0.63f);
  EXPECT_FLOAT_EQ(*r.K4, 0.70f);
  // The devices' factors are the calculation's, by the page's positions and glazing columns.
  for (int k = 1; k <= 13; ++k) {
    const auto& f = d3.accesorios[static_cast<std::size_t>(k - 1)];
    ASSERT_TRUE(f) << k;
    EXPECT_FLOAT_EQ((*f)[0], TFunBas::FactorSolarProteccionMovil(k, 0, 5.7f, 0.85f)) << k;
    EXPECT_FLOAT_EQ((*f)[1], TFunBas::FactorSolarProteccionMovil(k, 1, 3.3f, 0.75f)) << k;
    EXPECT_FLOAT_EQ((*f)[2], TFunBas::FactorSolarProteccionMovil(k, 2, 2.7f, 0.7f)) << k;
    EXPECT_FLOAT_EQ((*f)[3], TFunBas::FactorSolarProteccionMovil(k, 5, 1.25f, 0.5f)) << k;
  }
  // A glass of the family "Otros" gets in the July check the figure the calculation gives it.
  Edificio e;
  Huecos& h = *e.GetHuecos(0);  // 2 x 1 m, frame 10 %
  h.GetColumna(3)->AnadeVentanas(1, e.GetRecinto(0));
  h.Indice_tipo_cristal = 5;
  for (int k = 1; k <= 13; ++k)
    for (const auto& [u, gn] : {std::pair{1.1f, 0.40f}, {2.8f, 0.55f}, {3.0f, 0.75f}, {4.0f, 0.60f}, {5.7f, 0.85f}}) {
      h.Indice_tipo_sombra_movil = k;
      h.U_cristal_W_m2K = u;
      h.FS_cristal_tanto_por_uno = gn;
      EXPECT_NEAR(GananciasSolaresGrupo(h, d3),
                  TFunBas::FactorSolarProteccionMovil(k, 5, u, gn) * 0.9 * 2 * (*d3.radiacion)[3], 1e-4)
          << k << " " << u << " " << gn;
    }
  // Every zone of a climate file has its rows.
  for (const char* z : {"A3", "B4", "C1", "E1", "alfa3c", "D3c", "A1c"}) {
    const LimitesIndicadores l = LimitesDeZona(*tablas, z, g);
    EXPECT_TRUE(l.K1 && l.VA2 && l.radiacion) << z;
  }
  EXPECT_FALSE(LimitesDeZona(*tablas, "Z9", g).K1);
}

}  // namespace
