// Window groups without a window: catalogues, the group's own figures, the
// shutter-box classes, new groups, the window tree, the copy of properties
// and the obstacle slots.
#include "dominio/CatalogoHuecos.h"

#include <gtest/gtest.h>

#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"

namespace {

using namespace huecos;

// Looks up each glazing twice, upright and as a skylight: the composition's U changes with the
// position, the solar factor fs does not.
TEST(CatalogoHuecos, VidriosPorFamiliaComposicionYColumna) {
  struct Caso {
    int familia;
    const char* composicion;
    float u, uLucernario, fs;
  };
  const Caso casos[] = {
      {0, "4", 5.7f, 6.9f, 0.85f},        {0, "661a", 5.4f, 6.5f, 0.85f},      {1, "4-6-4", 3.3f, 3.6f, 0.75f},
      {1, "4-12-4", 2.8f, 3.4f, 0.75f},   {1, "4-9-661a", 2.9f, 3.3f, 0.75f},  {1, "4-15-331", 2.7f, 3.3f, 0.75f},
      {2, "4-6-661a", 2.6f, 2.9f, 0.70f}, {2, "4-6-331", 2.7f, 2.9f, 0.70f},   {4, "4-6-4", 2.5f, 2.6f, 0.70f},
      {4, "4-6-6", 2.4f, 2.6f, 0.70f},    {3, "4-20-661a", 1.6f, 2.3f, 0.70f}, {4, "4-20-661a", 1.4f, 2.1f, 0.70f},
  };
  for (const Caso& c : casos) {
    const auto v = PropiedadesVidrio(c.familia, c.composicion, false);
    const auto l = PropiedadesVidrio(c.familia, c.composicion, true);
    // Has to be an ASSERT: both results are dereferenced next, and an empty one must end the test
    // first.
    ASSERT_TRUE(v && l) << c.familia << " " << c.composicion;
    EXPECT_FLOAT_EQ(v->u, c.u) << c.composicion;
    EXPECT_FLOAT_EQ(l->u, c.uLucernario) << c.composicion;
    EXPECT_FLOAT_EQ(v->fs, c.fs);
    EXPECT_FLOAT_EQ(l->fs, c.fs);
  }
  // Exact text only; no catalogue for "Otros" or a family outside the list.
  for (const char* t : {"4-6-4 ", "04-6-4", "4-6", ""}) EXPECT_FALSE(PropiedadesVidrio(1, t, false)) << t;
  EXPECT_FALSE(PropiedadesVidrio(5, "4-6-4", false));
  EXPECT_FALSE(PropiedadesVidrio(-1, "4", false));
  // Every text of every list has its row, and the position order is the stored one.
  for (int f = 0; f <= 4; ++f)
    for (std::string_view t : Composiciones(f)) EXPECT_TRUE(PropiedadesVidrio(f, t, false)) << f << " " << t;
  EXPECT_EQ(Composiciones(0).size(), 7u);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(Composiciones(f).size(), 30u);
  // Positions are not interchangeable between families: "4-6-4" is entry 0 in family 1 but entry 1
  // in family 2, so reordering a list would change what a stored position means.
  EXPECT_EQ(Composiciones(1)[0], "4-6-4");
  EXPECT_EQ(Composiciones(2)[0], "4-6-331");
  EXPECT_EQ(Composiciones(2)[1], "4-6-4");
  EXPECT_EQ(Composiciones(1)[13], "4-12-331");
  EXPECT_TRUE(Composiciones(5).empty());
}

TEST(CatalogoHuecos, MarcosYListasDeLaPagina) {
  const float u[7][2] = {{5.7f, 7.2f}, {4.0f, 4.5f}, {3.2f, 3.5f}, {2.2f, 2.4f},
                         {2.0f, 2.1f}, {2.2f, 2.4f}, {1.8f, 1.9f}};
  for (int k = 0; k < 7; ++k) {
    EXPECT_FLOAT_EQ(*UMarco(k, false), u[k][0]);
    EXPECT_FLOAT_EQ(*UMarco(k, true), u[k][1]);
  }
  // Only indices 0 to 6 have a U; both neighbours of that range give an empty result, not a zero.
  EXPECT_FALSE(UMarco(7, false));
  EXPECT_FALSE(UMarco(-1, true));
  EXPECT_EQ(Marcos()[0], "Metálico sin rotura puente térmico ");  // with the final blank
  EXPECT_EQ(SombrasMoviles().size(), 14u);
  EXPECT_EQ(SombrasMoviles()[4], "Toldo exterior blanco");
  EXPECT_EQ(SombrasFijas().size(), 11u);
  EXPECT_EQ(ControlesVerano()[9], "Defecto (30% activa)");
  EXPECT_EQ(ControlesInvierno().size(), 4u);
  EXPECT_EQ(Juntas().size(), 13u);
}

TEST(CatalogoHuecos, PermeabilidadPorJuntaYMarco) {
  // k is the joint class, and the three figures belong to groups of frame indices: 0 to 2 metal, 3
  // and 4 wood, 5 to 7 PVC. Index 7 has no U in UMarco yet still takes the PVC figure here.
  struct Caso {
    int k;
    float metal, madera, pvc;
  };
  const Caso casos[] = {{1, 300, 457, 379}, {2, 207, 285, 246}, {3, 105, 113, 113}, {4, 50, 50, 50},
                        {5, 146, 223, 185}, {6, 100, 139, 119}, {7, 50, 50, 50},    {8, 27, 27, 27},
                        {9, 27, 27, 27},    {10, 0, 0, 0},      {11, 27, 27, 27},   {12, 9, 9, 9}};
  for (const auto& c : casos) {
    for (int f : {0, 1, 2}) EXPECT_FLOAT_EQ(ValorPermeabilidad(c.k, f), c.metal) << c.k << " " << f;
    for (int f : {3, 4}) EXPECT_FLOAT_EQ(ValorPermeabilidad(c.k, f), c.madera) << c.k << " " << f;
    for (int f : {5, 6, 7}) EXPECT_FLOAT_EQ(ValorPermeabilidad(c.k, f), c.pvc) << c.k << " " << f;
  }
  // Juntas has 13 entries, so 13 is the first index past its end. An index without a figure gives
  // 0, the same value class 10 has in its own right, so 0 alone does not tell a bad index.
  EXPECT_FLOAT_EQ(ValorPermeabilidad(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(ValorPermeabilidad(13, 0), 0.0f);
}

TEST(CatalogoHuecos, FactorSolarYUDelHueco) {
  Edificio e;
  Huecos& g = *e.GetHuecos(0);
  // Default group: 0.9 * 0.85 + 10 * 0.04 * 0.01 * 5.7 * 0.7.
  EXPECT_NEAR(FactorSolarHueco(g), 0.78096, 1e-6);
  // At 100 % frame the glass term drops out, and 100 * 0.01 leaves the whole of 0.04 * 5.7 * 0.7 =
  // 0.1596.
  g.Fraccion_marco_tanto_por_cien = 100;
  EXPECT_NEAR(FactorSolarHueco(g), 0.04 * 5.7 * 0.7, 1e-6);  // a door: what its frame lets in
  // Puts back the 10 % frame, since the U cases below reuse this group and weigh glass and frame
  // 0.9 to 0.1.
  g.Fraccion_marco_tanto_por_cien = 10;

  struct Caso {
    int familia, marco;
    float ug, uf;
    int caja;
    float alturaCaja, uCaja, u;
  };
  // Second row: 0.9 * 3.3 + 0.1 * 5.7 = 3.54, and the psi term at the glass edge brings it to
  // 3.60. Last row: the box adds its area to the 2 m2 window, (2 * 5.7 + 0.6 * 1.3) / 2.6 = 4.68.
  const Caso casos[] = {
      {0, 0, 5.7f, 5.7f, 1, 0, 0, 5.70f},        // psi 0
      {1, 0, 3.3f, 5.7f, 1, 0, 0, 3.60f},        // psi 0.02
      {1, 5, 3.3f, 2.2f, 1, 0, 0, 3.36f},        // psi 0.06
      {0, 0, 5.7f, 5.7f, 0, 0.3f, 1.3f, 4.68f},  // box 0.6 m2 at 1.3
  };
  for (const Caso& c : casos) {
    g.Indice_tipo_cristal = c.familia;
    g.Indice_marco = c.marco;
    g.U_cristal_W_m2K = c.ug;
    g.U_marco_W_m2K = c.uf;
    // The flag runs against its name: 0 means there is a shutter box, 1 that there is none.
    g.Existe_Caja_persiana = c.caja;
    g.Altura_Caja_de_persiana_m = c.alturaCaja;
    g.U_Caja_de_persiana_W_m2K = c.uCaja;
    // The tolerance is half a unit of the second decimal, as the expected figures are rounded to
    // two.
    EXPECT_NEAR(TFunBas::UHueco(TFunBas::DatosHuecoDe(g), 0, 0), c.u, 0.005) << c.familia << " " << c.marco;
  }
}

TEST(CatalogoHuecos, ClasesDeLaCajaDePersiana) {
  // Inputs first (box flag, class of U, class of air flow, the figures stored before), then the
  // classes and figures expected afterwards. The 9s are fillers that must be overwritten by the
  // class's own value.
  struct Caso {
    int existe, claseU, claseV;
    float uAntes, vAntes;
    int claseUTras, claseVTras;
    float u, v;
  };
  // Class 3 means the figure is given by the user, so it is the one class that leaves the stored
  // value alone. Without a box U ends as class 3 with 0, because class 0 would stand for 3.5; for
  // the air flow class 0 already means 0.
  const Caso casos[] = {
      {0, 0, 0, 9, 9, 0, 0, 3.5f, 0.0f},       {0, 1, 1, 9, 9, 1, 1, 1.3f, 1.0f},
      {0, 2, 2, 9, 9, 2, 2, 0.8f, 2.0f},       {0, 3, 3, 2.5f, 4.0f, 3, 3, 2.5f, 4.0f},  // the user's values stay
      {0, 7, 1, 2.5f, 0, 3, 1, 2.5f, 1.0f},     // a class outside the list becomes "given"
      {1, 0, 2, 3.5f, 2.0f, 3, 0, 0.0f, 0.0f},  // no box: nothing of it counts
  };
  for (const Caso& c : casos) {
    // AjustaCajaPersiana writes into the group, so every row starts from a new building.
    Edificio e;
    Huecos& g = *e.GetHuecos(0);
    g.Existe_Caja_persiana = c.existe;
    g.Tipo_de_U_Caja_persiana = c.claseU;
    g.Tipo_de_Vinf_Caja_persiana = c.claseV;
    g.U_Caja_de_persiana_W_m2K = c.uAntes;
    g.Vinf_Caja_de_persiana_m3_h = c.vAntes;
    g.Altura_Caja_de_persiana_m = 0.3f;
    AjustaCajaPersiana(g);
    EXPECT_EQ(g.Tipo_de_U_Caja_persiana, c.claseUTras) << c.existe << c.claseU << c.claseV;
    EXPECT_EQ(g.Tipo_de_Vinf_Caja_persiana, c.claseVTras);
    EXPECT_FLOAT_EQ(g.U_Caja_de_persiana_W_m2K, c.u);
    EXPECT_FLOAT_EQ(g.Vinf_Caja_de_persiana_m3_h, c.v);
    EXPECT_FLOAT_EQ(g.Altura_Caja_de_persiana_m, 0.3f);  // the height never changes
  }
}

TEST(CatalogoHuecos, GrupoNuevoPorZona) {
  struct Caso {
    const char* zona;
    float permeabilidad;
  };
  // The 50 goes with exact codes, not with a letter: "B4" has it, while "B4c" and lower-case "a3"
  // fall to 27.
  const Caso casos[] = {{"A3", 50}, {"A4", 50},     {"B3", 50},  {"B4", 50}, {"alfa3c", 50},
                        {"C1", 27}, {"alfa1c", 27}, {"B4c", 27}, {"a3", 27}, {"", 27}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(PermeabilidadGrupoNuevo(c.zona), c.permeabilidad) << c.zona;
  Edificio e;
  // The constructor attaches the group to the building by itself; no other call adds it, and later
  // tests find such groups through GetHuecos(1).
  Huecos* g = new Huecos(&e);
  // Set to 0 beforehand so that the 1 expected below can only come from InicializaGrupoHuecos.
  g->Existe_Caja_persiana = 0;
  InicializaGrupoHuecos(*g, 2, "D3");
  EXPECT_EQ(g->Nombre_hueco, "Grupo_2");
  EXPECT_FLOAT_EQ(g->Ancho_m, 1.0f);
  EXPECT_FLOAT_EQ(g->Permeabilidad_Ventanas, 27.0f);
  EXPECT_EQ(g->Existe_Caja_persiana, 1);
  EXPECT_FLOAT_EQ(e.GetHuecos(0)->Ancho_m, 2.0f);  // the building's own first group keeps 2 m
}

// Grupo_1: 2 windows north, 1 south; Grupo_2: 3 south.
struct DosGrupos {
  // Windows are added to an orientation column together with the zone they belong to. Column 0 is
  // north and 3 south, which gives the six windows the tree tests count.
  DosGrupos() {
    Recinto* z = e.GetRecinto(0);
    e.GetHuecos(0)->GetColumna(0)->AnadeVentanas(2, z);
    e.GetHuecos(0)->GetColumna(3)->AnadeVentanas(1, z);
    Huecos* g2 = new Huecos(&e);
    g2->Nombre_hueco = "Grupo_2";
    g2->GetColumna(3)->AnadeVentanas(3, z);
  }
  Edificio e;
};

// Flattens the tree depth first, with one '>' per level, so one comparison of lists checks texts,
// nesting and order at once. A grandchild reads ">>Grupo_1  (2) ".
std::vector<std::string> Textos(const NodoArbol& n, int nivel = 0) {
  std::vector<std::string> t{std::string(static_cast<std::size_t>(nivel), '>') + n.texto};
  for (const NodoArbol& h : n.hijos)
    for (const std::string& s : Textos(h, nivel + 1)) t.push_back(s);
  return t;
}

TEST(CatalogoHuecos, ArbolDeVentanasEnLosDosOrdenes) {
  DosGrupos d;
  // Order 0 puts orientations above groups, order 1 groups above orientations. Branches without
  // windows are left out, and each count is the sum of its children: 2 + 4 here, 3 + 3 below. The
  // blank that ends the innermost texts is part of what is expected.
  EXPECT_EQ(Textos(ArbolHuecos(d.e, 0)), (std::vector<std::string>{"Edificio  (6)", ">Norte  (2)", ">>Grupo_1  (2) ",
                                                                   ">Sur  (4)", ">>Grupo_1  (1) ", ">>Grupo_2  (3) "}));
  EXPECT_EQ(Textos(ArbolHuecos(d.e, 1)), (std::vector<std::string>{"Edificio  (6)", ">Grupo_1  (3)", ">>Norte  (2) ",
                                                                   ">>Sur  (1) ", ">Grupo_2  (3)", ">>Sur  (3) "}));
  // Column 6 closes with a blank before the parenthesis in the group-first order.
  d.e.GetHuecos(1)->GetColumna(6)->AnadeVentanas(2, d.e.GetRecinto(0));
  EXPECT_EQ(Textos(ArbolHuecos(d.e, 1)).back(), ">>Sombra  (2 )");
  // "Sombra" comes after the six earlier entries, hence index 6.
  EXPECT_EQ(Textos(ArbolHuecos(d.e, 0))[6], ">Sombra  (2)");
  // A window of no zone of the building counts in the root only.
  Recinto fuera;
  d.e.GetHuecos(0)->GetColumna(5)->AnadeVentanas(1, &fuera);
  // 6 windows, 2 in the shade column and the one of the outside zone make 9.
  EXPECT_EQ(CuentaVentanas(d.e, "Edificio", -1, -1, -1), 9);
  // The first index picks the zone and -1 lifts that filter: zone 0 holds 3 windows of the first
  // group, and without the filter the outside one makes 4.
  EXPECT_EQ(CuentaVentanas(d.e, "Grupo", 0, -1, 0), 3);
  EXPECT_EQ(CuentaVentanas(d.e, "Grupo", -1, -1, 0), 4);
  EXPECT_EQ(CuentaVentanas(d.e, "Otro", -1, -1, -1), 0);
  Edificio vacio;
  // A new building does have a group, but with no windows only the root remains.
  EXPECT_EQ(Textos(ArbolHuecos(vacio, 0)), std::vector<std::string>{"Edificio  (0)"});
}

TEST(CatalogoHuecos, CopiaSoloEntreVentanasYFamiliasMarcadas) {
  Edificio e;
  Huecos& o = *e.GetHuecos(0);
  o.Indice_marco = 3;
  o.U_marco_W_m2K = 2.2f;
  o.Fraccion_marco_tanto_por_cien = 25;
  o.Indice_tipo_cristal = 2;
  o.Existe_Caja_persiana = 0;
  o.Altura_Caja_de_persiana_m = 0.4f;
  Huecos* ventana = new Huecos(&e);
  Huecos* puerta = new Huecos(&e);
  puerta->Tipo_de_hueco = 1;
  // The flags go by position; the second one is the frame family, which carries index, U and frame
  // fraction together.
  FamiliasCopia solo{false, true, false, false, false, false, false, false};
  // The source is numbered from 1, so 1 is the group at index 0. The result counts the groups
  // written to: the source is ticked too but not counted, and the door is passed over, leaving 1.
  EXPECT_EQ(CopiaAGrupos(e, 1, {true, true, true}, solo), 1);
  EXPECT_EQ(ventana->Indice_marco, 3);
  EXPECT_FLOAT_EQ(ventana->U_marco_W_m2K, 2.2f);
  EXPECT_FLOAT_EQ(ventana->Fraccion_marco_tanto_por_cien, 25);
  EXPECT_EQ(ventana->Indice_tipo_cristal, 0);  // family not ticked
  EXPECT_EQ(puerta->Indice_marco, 0);          // doors are skipped
  // Only ticked lines; nothing from a source that is no window; box fields together.
  EXPECT_EQ(CopiaAGrupos(e, 1, {true, false, true}, FamiliasCopia{}), 0);
  EXPECT_EQ(CopiaAGrupos(e, 3, {true, true, true}, FamiliasCopia{}), 0);
  // The default FamiliasCopia includes the shutter box, and the list of ticks may be shorter than
  // the list of groups.
  EXPECT_EQ(CopiaAGrupos(e, 1, {false, true}, FamiliasCopia{}), 1);
  EXPECT_EQ(ventana->Existe_Caja_persiana, 0);
  EXPECT_FLOAT_EQ(ventana->Altura_Caja_de_persiana_m, 0.4f);
  // The count is of destination groups, so it stays 1 even with no family ticked.
  EXPECT_EQ(CopiaAGrupos(e, 1, {true, true}, FamiliasCopia{false, false, false, false, false, false, false, false}), 1);
  EXPECT_EQ(CopiaAGrupos(e, 0, {true, true}, FamiliasCopia{}), 0);
}

TEST(CatalogoHuecos, HuecosDeObstaculosPorColumna) {
  ColumnaHuecos c;
  struct Caso {
    const char* codigo;
    const char* direccion;
    // A pointer to member lets the table name the expected field without tying it to one column
    // object.
    float ColumnaHuecos::*campo;  // distance member
  };
  // The names of the fields hold for a south facade; on the others they mean sides. Looking
  // outwards, Este is the left and Oeste the right: the west facade has SO on its left, the east
  // facade has SE on its right.
  const Caso casos[] = {
      {"O", "O", &ColumnaHuecos::DistanciaObstaculoFrente}, {"O", "SO", &ColumnaHuecos::DistanciaObstaculoEste},
      {"SO", "O", &ColumnaHuecos::DistanciaObstaculoOeste}, {"SO", "S", &ColumnaHuecos::DistanciaObstaculoEste},
      {"S", "SE", &ColumnaHuecos::DistanciaObstaculoEste},  {"SE", "S", &ColumnaHuecos::DistanciaObstaculoOeste},
      {"E", "SE", &ColumnaHuecos::DistanciaObstaculoOeste}, {"E", "E", &ColumnaHuecos::DistanciaObstaculoFrente},
  };
  // Addresses are compared, since the fields of a new column could hold equal values and a wrong
  // one would pass. The last argument picks distance (false) or height (true).
  for (const Caso& k : casos) EXPECT_EQ(CampoObstaculo(c, k.codigo, k.direccion, false), &(c.*k.campo)) << k.codigo;
  EXPECT_EQ(CampoObstaculo(c, "S", "S", true), &c.AlturaObstaculoFrente);
  // Null means the column has no slot for that direction: north and horizontal have none at all,
  // and south takes SE but not E.
  for (auto [codigo, direccion] : {std::pair{"O", "S"}, {"E", "S"}, {"N", "N"}, {"Hz", "S"}, {"S", "E"}})
    EXPECT_EQ(CampoObstaculo(c, codigo, direccion, true), nullptr) << codigo << direccion;
  EXPECT_EQ(ColumnaDeCodigo("SO"), 2);
  EXPECT_EQ(ColumnaDeCodigo("Hz"), 7);
  EXPECT_EQ(ColumnaDeCodigo("NE"), -1);
}

}  // namespace
