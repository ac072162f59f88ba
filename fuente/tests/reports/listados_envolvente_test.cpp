// The listings of the building itself: number texts, operating conditions,
// thermal bridges, window groups and layer texts.
#include <gtest/gtest.h>

#include <vector>

#include "dominio/CatalogoHuecos.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Sombras.h"
#include "platform/Numbers.h"
#include "reports/ListadosEnvolvente.h"

namespace {

using listados::Variante;

TEST(ListadoFuncionamiento, LaFilaDelEspacio) {
  struct Caso {
    float area, volumen, renovaciones;
    char separador;
    FUNCIONAMIENTO fila;
  };
  const Caso casos[] = {
      {100, 300, 1, '.', {"espacio", "100", "300", "ACOND", "300", "17/20-25/27"}},
      {100, 300, 0.63f, '.', {"espacio", "100", "300", "ACOND", "189", "17/20-25/27"}},
      {120.5f, 412.35f, 0.5f, ',', {"espacio", "120,5", "412,35", "ACOND", "206,18", "17/20-25/27"}},
  };
  for (const Caso& c : casos) {
    Edificio e;
    e.GetRecinto(0)->Suelo_habitable_m2 = c.area;
    e.GetRecinto(0)->Volumen_total_m3 = c.volumen;
    Ventilacion v = e.GetVentilacion();
    v.nrenovventilacion = c.renovaciones;
    e.SetVentilacion(v);
    const FUNCIONAMIENTO f = listados::FilaFuncionamiento(e, c.separador);
    EXPECT_EQ(f.Superficie, c.fila.Superficie);
    EXPECT_EQ(f.Volumen, c.fila.Volumen);
    EXPECT_EQ(f.Caudal, c.fila.Caudal);
    EXPECT_EQ(f.Espacio + f.Acondicionamiento + f.Consignas, "espacioACOND17/20-25/27");
  }
}

TEST(ListadoPuentesTermicos, CadaTipoDeUnionConSusDatos) {
  Edificio e;
  Construccion c = e.GetConstruccion();
  c.U_L_Puentes_forjados = 0.8f;
  c.Perimetro_forjados = 45.5f;
  c.U_L_Puentes_cubiertas = 0.5f;
  c.Perimetro_cubiertas = 40;
  c.U_L_Puentes_suelo_exterior = 0.3f;
  c.Perimetro_suelo_ext = 123456;
  c.U_L_Puentes_esquina_saliente = 0.1f;
  c.Longitud_esquinas_sal_menos_ent = 12;
  c.U_L_Puentes_pilares = 0.9f;
  c.Long_pilares_Norte = 3;
  c.Long_pilares_Sur = 6;
  c.U_L_Puentes_suelo_terreno = 0.6f;
  c.Perimetro_suelo_terreno = 30;
  c.U_L_Puentes_ventanas = 0.2f;
  c.Perimetro_huecos = 43.818f;  // estimated: to the centimetre
  e.SetConstruccion(c);

  const std::vector<PUENTETERMICO> filas = listados::FilasPuentesTermicos(e, ',');
  ASSERT_EQ(filas.size(), 7u);
  // The building holds one outside corner, net of the inside ones: it is listed once. Each column
  // reads its rows at one count of decimals, as their neighbours ("0,80" beside "0,644").
  const std::vector<std::array<const char*, 3>> esperado = {
      {"Frente de forjado", "0,80", "45,50"},
      {"Unión con cubierta", "0,50", "40,00"},
      {"Esquina convexa de forjado", "0,30", "1,2346E05"},
      {"Esquina convexa de cerramiento", "0,10", "12,00"},
      {"Pilar", "0,90", "9,00"},
      {"Unión de solera con pared exterior", "0,60", "30,00"},
      {"Contorno de hueco", "0,20", "43,82"},
  };
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    const PUENTETERMICO& p = filas[i];
    EXPECT_EQ(p.Tipo, esperado[i][0]);
    EXPECT_EQ(p.TransmitanciaLineal, esperado[i][1]) << p.Tipo;
    EXPECT_EQ(p.Longitud, esperado[i][2]) << p.Tipo;
    EXPECT_EQ(p.Nombre + p.Modo, "-Valor del proyecto");
  }
  c.U_L_Puentes_ventanas = 0.644f;
  e.SetConstruccion(c);
  const std::vector<PUENTETERMICO> tres = listados::FilasPuentesTermicos(e, ',');
  EXPECT_EQ(tres[0].TransmitanciaLineal, "0,800");
  EXPECT_EQ(tres[6].TransmitanciaLineal, "0,644");
}

// One window group of the fixture building, with its openings by column.
struct Grupo {
  int tipo = 0, cristal = 1;
  float ancho = 2, alto = 1, fsCristal = 0.75f;
  std::array<int, NumColumnasHuecos> huecos{};
  int sombraMovil = 0;
};

Edificio ConGrupo(const Grupo& g) {
  Edificio e;
  Huecos& h = *e.GetHuecos(0);
  h.Tipo_de_hueco = g.tipo;
  h.Indice_tipo_cristal = g.cristal;
  h.Ancho_m = g.ancho;
  h.Alto_m = g.alto;
  h.FS_cristal_tanto_por_uno = g.fsCristal;
  h.Indice_tipo_sombra_movil = g.sombraMovil;
  h.UCalculado = 2.8f;
  h.FSCalculado = 0.6f;
  h.Permeabilidad_Ventanas = 27;
  for (int c = 0; c < NumColumnasHuecos; ++c)
    h.GetColumna(c)->AnadeVentanas(g.huecos[static_cast<std::size_t>(c)], e.GetRecinto(0));
  return e;
}

// The certificate's row of a group is the certificate file's: its name, its U and solar
// factor as the windows page computes them (a door's frame lets some sun in) and the
// registry's words for how they were obtained.
TEST(ListadoHuecos, CertificadoUnaFilaPorGrupoConElOrigenDeSusValores) {
  struct Caso {
    const char* nombre;
    Grupo g;
    HUECO fila;
  };
  const char* kEst = "Estimado";
  const char* kUsu = "Usuario";
  const Caso casos[] = {
      {"doble", {0, 1, 2, 1, 0.75f, {2, 0, 0, 1}}, {"", "Ventanas (Dobles)", "6", "", "", kEst, kEst, "27"}},
      {"factor propio", {0, 1, 2, 1, 0.7f, {2, 0, 0, 1}}, {"", "Ventanas (Dobles)", "6", "", "", kEst, kUsu, "27"}},
      {"monolitico", {0, 0, 1, 1, 0.85f, {1}}, {"", "Ventanas (Monolíticos)", "1", "", "", kEst, kEst, "27"}},
      {"otros", {0, 5, 1, 1, 0.5f, {1}}, {"", "Ventanas", "1", "", "", kUsu, kUsu, "27"}},
      {"puerta", {1, 2, 1, 2, 0.7f, {1}}, {"", "Puertas", "2", "", "", kEst, kEst, "27"}},
      {"lucernario",
       {2, 4, 1, 1, 0.7f, {0, 0, 0, 0, 0, 0, 0, 3}},
       {"", "Lucernario (Dob.bajo emisivo <0,03)", "3", "", "", kEst, kEst, "27"}},
      // Column 7 counts only for skylights, the shade column 6 never.
      {"ventana horizontal",
       {0, 1, 1, 1, 0.75f, {0, 0, 0, 0, 0, 0, 4, 3}},
       {"", "Ventanas (Dobles)", "0", "", "", kEst, kEst, "27"}},
      // The diagonal facades' openings are the group's too.
      {"NE y NO",
       {0, 1, 2, 1, 0.75f, {0, 0, 0, 1, 0, 0, 0, 0, 2, 1}},
       {"", "Ventanas (Dobles)", "8", "", "", kEst, kEst, "27"}},
  };
  for (const Caso& c : casos) {
    Edificio e = ConGrupo(c.g);
    Huecos& h = *e.GetHuecos(0);
    h.Nombre_hueco = "Ventanas sur";
    if (c.g.tipo == 1) h.Fraccion_marco_tanto_por_cien = 100;  // an opaque door
    const std::vector<HUECO> f = listados::FilasHuecos(e, Variante::Certificado, '.');
    ASSERT_EQ(f.size(), 1u) << c.nombre;
    EXPECT_EQ(f[0].Tipo, c.fila.Tipo) << c.nombre;
    EXPECT_EQ(f[0].Dato3, c.fila.Dato3) << c.nombre;
    EXPECT_EQ(f[0].Dato4, platform::listingFixed(TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 4, 2, '.'))
        << c.nombre;
    EXPECT_EQ(f[0].Dato5, platform::listingFixed(huecos::FactorSolarHueco(h), 4, 2, '.')) << c.nombre;
    EXPECT_EQ(f[0].Dato6, c.fila.Dato6) << c.nombre;
    EXPECT_EQ(f[0].Dato7, c.fila.Dato7) << c.nombre;
    EXPECT_EQ(f[0].Nombre + " " + f[0].Permeabilidad, "Ventanas sur 27") << c.nombre;
    if (c.g.tipo == 1) EXPECT_NE(f[0].Dato5, "0.00") << "a door's frame lets some sun in, as the engine runs it";
  }
}

TEST(ListadoHuecos, CumplimientoUnaFilaPorOrientacionConHuecos) {
  {
    // The area column at two decimals on every row, as its neighbours read ("4,00", not "4").
    const std::vector<HUECO> f =
        listados::FilasHuecos(ConGrupo({0, 1, 2, 1, 0.75f, {2, 0, 0, 1}}), Variante::Cumplimiento, ',');
    ASSERT_EQ(f.size(), 2u);
    const Edificio e = ConGrupo({0, 1, 2, 1, 0.75f, {2, 0, 0, 1}});
    const double g = huecos::FactorSolarHueco(*e.GetHuecos(0));
    const std::string fs = platform::listingFixed(g, 4, 2, ',');                  // two decimals, as the page shows it
    EXPECT_EQ(f[0].Dato3 + " " + f[0].Dato4 + " " + f[0].Dato7, "N 4,00 " + fs);  // no protection, no fixed shading
    EXPECT_EQ(f[1].Dato3 + " " + f[1].Dato4 + " " + f[1].Dato7, "S 2,00 " + fs);
    EXPECT_EQ(f[1].Dato6, platform::listingFixed(g, 4, 2, ','));
  }
  {
    // A movable device drawn: the glass counts at its g_gl;sh;wi (DA DB-HE/1 Tabla 12, the device
    // with its glazing), not at its own g times it. Toldo exterior blanco on double glazing: 0,20;
    // the frame (10 %) lets in 0,04 of its U times 0,7.
    Grupo g{0, 1, 2, 1, 0.75f, {0, 0, 0, 1}};
    g.sombraMovil = 4;
    const Edificio e = ConGrupo(g);
    const double marco = 10 * 0.04 * 0.01 * e.GetHuecos(0)->U_marco_W_m2K * 0.7;
    const std::vector<HUECO> f = listados::FilasHuecos(e, Variante::Cumplimiento, '.');
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Dato7, platform::listingFixed(0.9 * 0.20 + marco, 4, 2, '.'));
    EXPECT_EQ(f[0].Dato6, platform::listingFixed(0.9 * 0.75 + marco, 4, 2, '.'));  // the group's own
  }
  {
    // A skylight lists its inclined columns and the horizontal one; the shade column never.
    const std::vector<HUECO> f =
        listados::FilasHuecos(ConGrupo({2, 1, 1, 1, 0.75f, {0, 0, 0, 2, 0, 0, 5, 3}}), Variante::Cumplimiento, '.');
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Dato3 + " " + f[0].Dato4, "30ºS 2.00");
    EXPECT_EQ(f[1].Dato3 + " " + f[1].Dato4, "H 3.00");
  }
  {
    // The diagonal facades have rows of their own, after the six others.
    const std::vector<HUECO> f = listados::FilasHuecos(ConGrupo({0, 1, 2, 1, 0.75f, {1, 0, 0, 0, 0, 0, 0, 0, 2, 1}}),
                                                       Variante::Cumplimiento, ',');
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].Dato3 + " " + f[0].Dato4, "N 2,00");
    EXPECT_EQ(f[1].Dato3 + " " + f[1].Dato4, "NE 4,00");
    EXPECT_EQ(f[2].Dato3 + " " + f[2].Dato4, "NO 2,00");
    const std::vector<HUECO> l = listados::FilasHuecos(ConGrupo({2, 1, 1, 1, 0.75f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}}),
                                                       Variante::Cumplimiento, '.');
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Dato3 + " " + l[0].Dato4, "30ºNO 3.00");
  }
  // No openings with an area on the facades: no compliance row.
  EXPECT_TRUE(listados::FilasHuecos(ConGrupo({0, 1, 0, 1, 0.75f, {5}}), Variante::Cumplimiento, '.').empty());
  EXPECT_TRUE(
      listados::FilasHuecos(ConGrupo({0, 1, 1, 1, 0.75f, {0, 0, 0, 0, 0, 0, 4, 3}}), Variante::Cumplimiento, '.')
          .empty());
}

TEST(ListadoHuecos, SinGruposNoHayFilas) {
  Edificio e;
  e.BorraHuecos(0);
  EXPECT_TRUE(listados::FilasHuecos(e, Variante::Certificado, '.').empty());
  EXPECT_TRUE(listados::FilasHuecos(e, Variante::Cumplimiento, '.').empty());
  // A group without openings, or whose openings have no size, is no window of the building.
  for (const Grupo& g : {Grupo{0, 1, 2, 1, 0.75f, {}}, Grupo{0, 1, 0, 1, 0.75f, {5}}})
    for (Variante v : {Variante::Certificado, Variante::Cumplimiento})
      EXPECT_TRUE(listados::FilasHuecos(ConGrupo(g), v, '.').empty()) << g.ancho;
}

}  // namespace
