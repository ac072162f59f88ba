/*
 * Checks how the map of elements is filled: which keys appear, in what order, and with which
 * areas, labels and zone numbers. Keys start with the zone number, and the context also holds
 * direct handles to the same entries, so the tests look an element up both ways and compare the
 * pointers. Total volume and area, the free-height ratio and the input checks that come before the
 * calculation are covered as well. Most tests run a single creation step on a prepared context;
 * those on whole-map contents run Preprocesa.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corrida.h"

using namespace engine;
using namespace engine::preproceso;
using pruebas::Corrida;

TEST(MapaElementos, OrdenDeClavesYUnaEntradaPorClave) {
  // Byte-wise order: zone 10 sorts between 1 and 2, a prefix first.
  struct Caso {
    const char* antes;
    const char* despues;
  };
  const Caso casos[] = {{"1-CargaInterna", "10-CargaInterna"},
                        {"10-CargaInterna", "2-CargaInterna"},
                        {"0-CubHzExt", "0-CubHzExt2"},
                        {"0-CubAbuarL_B", "0-CubHzExt"}};
  for (const Caso& c : casos) {
    // Inserted in the reverse of the expected order, so a container that merely kept insertion
    // order would fail.
    Registrador m;
    AnadeEntrada(m, c.despues);
    AnadeEntrada(m, c.antes);
    ASSERT_EQ(m.valores_type.size(), 2u);
    EXPECT_EQ(m.valores_type.begin()->first, c.antes) << c.despues;
  }
  Registrador m;
  AnadeEntrada(m, "0-CubHzExt").Coeficiente1 = 5;
  // Adding an existing key must return the entry already there: the 5 written through the first
  // call survives the second.
  AnadeEntrada(m, "0-CubHzExt");
  ASSERT_EQ(m.valores_type.size(), 1u);
  EXPECT_EQ(m.valores_type.at("0-CubHzExt").Coeficiente1, 5.0f);

  // Eleven zones walk as 0, 1, 10, 2, ...
  Corrida r;
  for (int i = 1; i < 11; ++i) r.nuevaZona();
  Preprocesa(r.Prepara());
  std::vector<std::string> cargas;
  for (const auto& [clave, v] : r.mapa.valores_type)
    if (v.Grupo == "CargaInterna") cargas.push_back(clave);
  ASSERT_EQ(cargas.size(), 11u);
  EXPECT_EQ(cargas[1], "1-CargaInterna");
  EXPECT_EQ(cargas[2], "10-CargaInterna");
  EXPECT_EQ(cargas[3], "2-CargaInterna");
}

TEST(MapaElementos, EntradasDeCargasPuentesYVentilacionPorZona) {
  struct Caso {
    int zonas;
    std::size_t entradas;
    const char* ultima;
  };
  // Each zone brings three entries even without envelope or windows, so 12 zones give 36. Zones
  // count from 0, hence 11 for the last.
  for (const Caso& c : {Caso{1, 3, "0-Ventilacion"}, Caso{12, 36, "11-Ventilacion"}}) {
    Corrida r;
    for (int i = 1; i < c.zonas; ++i) r.nuevaZona();
    Preprocesa(r.Prepara());
    ASSERT_EQ(r.mapa.valores_type.size(), c.entradas);  // no envelope, no windows
    const Valores* v = r.entrada(c.ultima);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Grupo, "Ventilacion");
    EXPECT_EQ(v->Subgrupo, "Ventilacion");
    EXPECT_EQ(v->Zona, std::to_string(c.zonas - 1));
    // The zone's handle points at the map entry itself, not at a copy, so a value written through
    // one is seen through the other.
    EXPECT_EQ(r.ctx.preproceso.mapa.zonas.back().ventilacion, v);
    for (const auto& [clave, e] : r.mapa.valores_type) {
      EXPECT_EQ(e.Coeficiente3, 0.0f) << clave;
      EXPECT_EQ(e.SerieMensual[0], 0.0f) << clave;
    }
  }

  // A later smaller run leaves nothing of the first.
  Corrida r;
  r.zona().AreaMuroExt[0][3] = 10;
  r.nuevaZona();
  Preprocesa(r.Prepara());
  ASSERT_NE(r.entrada("1-Ventilacion"), nullptr);
  r.e.BorraHuecos(0);
  // QuitaRecinto only detaches the zone and returns it; ownership passes to the caller, which has
  // to delete it.
  delete r.e.QuitaRecinto(r.e.GetRecinto(1));
  r.zona().AreaMuroExt[0][3] = 0;
  Preprocesa(r.Prepara());
  EXPECT_EQ(r.mapa.valores_type.size(), 3u);
  EXPECT_EQ(r.entrada("0-Muro1S"), nullptr);
}

TEST(Preproceso, TotalesDeZonasYRelacionDeAlturaLibre) {
  struct Caso {
    std::vector<std::pair<float, float>> zonas;  // volume, area
    float forjado;
    float relacion;
  };
  // The ratio is (H - slab) / H, with H the total volume over the total area. 300 / 100 gives H =
  // 3 and 2.8 / 3; two zones give 800 / 200 = 4 and 3.8 / 4; a slab of 0.5 with H = 4 gives 3.5 /
  // 4 = 0.875.
  const Caso casos[] = {
      {{{300, 100}}, 0.2f, 2.8f / 3.0f},
      {{{300, 100}, {500, 100}}, 0.2f, 3.8f / 4.0f},  // from the totals, H = 4
      {{{400, 100}}, 0.5f, 0.875f},
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.base.ParametrosMedida[ParametroBC::VolumenTotal] = 99;  // replaced at every run
    for (std::size_t i = 0; i < c.zonas.size(); ++i) {
      Recinto& z = i == 0 ? r.zona() : r.nuevaZona();
      z.Volumen_total_m3 = c.zonas[i].first;
      z.Suelo_habitable_m2 = c.zonas[i].second;
    }
    Construccion con = r.e.GetConstruccion();
    con.Espesor_forjado = c.forjado;
    r.e.SetConstruccion(con);
    SumaVolumenArea(r.Prepara());
    float v = 0, a = 0;
    for (const auto& z : c.zonas) v += z.first, a += z.second;
    EXPECT_EQ(r.param(ParametroBC::VolumenTotal), v);
    EXPECT_EQ(r.param(ParametroBC::SuperficieTotal), a);
    EXPECT_NEAR(r.param(ParametroBC::RelacionAlturaLibre), c.relacion, 1e-6);
  }
}

TEST(Preproceso, LasDivisionesPorCeroSeRechazanAntesDelCalculo) {
  struct Caso {
    float area0, volumen0, area1, forjado;
    const char* motivo;  // empty: accepted
  };
  // Each rejected row breaks one divisor: the total area, a zone's volume, one zone's area while
  // the total is still positive, and the free height left under a slab of 3 m.
  const Caso casos[] = {
      {100, 300, 50, 0.2f, ""},
      {0, 300, 0, 0.2f, "Falta definir el suelo habitable"},
      {100, 0, 50, 0.2f, "Falta definir el volumen de la zona"},
      {100, 300, 0, 0.2f, "Falta definir el suelo habitable de la zona"},
      {100, 30, 50, 3.0f, "espesor del forjado"},
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.zona().Suelo_habitable_m2 = c.area0;
    r.zona().Volumen_total_m3 = c.volumen0;
    Recinto& z1 = r.nuevaZona();
    z1.Suelo_habitable_m2 = c.area1;
    Construccion con = r.e.GetConstruccion();
    con.Espesor_forjado = c.forjado;
    r.e.SetConstruccion(con);
    const std::string m = CompruebaDatosCalculo(r.Prepara().registros);
    if (std::string(c.motivo).empty())
      EXPECT_TRUE(m.empty()) << m;
    else
      EXPECT_NE(m.find(c.motivo), std::string::npos) << c.motivo << ": " << m;
  }
}

TEST(Preproceso, EntradasDeElementosOpacos) {
  struct Caso {
    const char* nombre;
    void (*pon)(Recinto&);
    const char* clave;  // entry expected
    float c1, c2;
    const char* elemento;
    const char* orientacion;
    const char* sinEntrada;  // a key that must not exist
  };
  // Areas are scaled by the free-height ratio of 0.9 set in the loop: the west wall's 30 and 10
  // become 27 and 9. The ground floor keeps its full 40. The shaded-area array has no north
  // column, so its index is one below the wall's: [0][0] belongs to west, [0][1]. A null key means
  // that no entry at all may appear, as for adiabatic elements or a negative area.
  const Caso casos[] = {
      {"muro oeste", [](Recinto& z) { z.AreaMuroExt[0][1] = 30, z.AreaMuroExtVar[0][0] = 10; }, "0-Muro1O", 27, 9,
       "Muro1", "OESTE", "0-Muro1N"},
      {"muro norte", [](Recinto& z) { z.AreaMuroExt[1][0] = 20; }, "0-Muro2N", 18, 0, "Muro2", "NORTE", "0-Muro1N"},
      {"suelo terreno", [](Recinto& z) { z.AreaSueloTerreno[0] = 40; }, "0-SueloTerreno", 40, 0, "Terreno1", "",
       "0-SueloTerreno2"},
      {"cubierta", [](Recinto& z) { z.AreaCubiertaHzSol[0] = 50, z.AreaCubiertaHzSombra[0] = 20; }, "0-CubHzExt", 45,
       18, "HzExt1", "HORIZONTAL", "0-CubHzExt2"},
      {"cubierta terreno 2", [](Recinto& z) { z.AreaCubiertaTerreno[1] = 15; }, "0-CubTerreno2", 13.5f, 13.5f,
       "Terreno2", "", "0-CubTerreno"},
      {"local no habitable", [](Recinto& z) { z.AreaMuroOtroLocalExt[0] = 12; }, "0-MuroLocalNoHabL_N", 0, 12 * 0.9f,
       "LocalNoHabL_N1", "", "0-MuroLocalNoHabL_N2"},
      {"inclinada norte", [](Recinto& z) { z.AreaCubiertaIncl[0][0] = 10; }, "0-CubIncli30N", 9, 0, "Incli301", "NORTE",
       "0-CubIncli30N2"},
      {"inclinada sureste 3", [](Recinto& z) { z.AreaCubiertaIncl[2][4] = 10; }, "0-CubIncli30SE3", 9, 0, "Incli303",
       "SURESTE", "0-CubIncli30SE"},
      {"solo adiabaticos", [](Recinto& z) { z.AreaMuroAdiabatico[0] = 10, z.AreaSueloAdiabatico[1] = 5; }, nullptr, 0,
       0, "", "", "0-MuroTerreno"},
      {"area negativa", [](Recinto& z) { z.AreaMuroExt[0][3] = -5; }, nullptr, 0, 0, "", "", "0-Muro1S"},
  };
  for (const Caso& c : casos) {
    Corrida r;
    r.zona().Volumen_total_m3 = 300;
    r.zona().Suelo_habitable_m2 = 100;
    c.pon(r.zona());
    ContextoCalculo& ctx = r.Prepara();
    // Written after Prepara and without running SumaVolumenArea, which would replace it with the
    // ratio derived from the zone's volume and area.
    ctx.base.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = 0.9f;
    CreaElementosOpacos(ctx);
    EXPECT_EQ(r.entrada(c.sinEntrada), nullptr) << c.nombre;
    if (!c.clave) {
      EXPECT_TRUE(r.mapa.valores_type.empty()) << c.nombre;
      continue;
    }
    const Valores* v = r.entrada(c.clave);
    ASSERT_NE(v, nullptr) << c.nombre;
    EXPECT_FLOAT_EQ(v->Coeficiente1, c.c1) << c.nombre;
    EXPECT_FLOAT_EQ(v->Coeficiente2, c.c2) << c.nombre;
    EXPECT_EQ(v->Coeficiente3, 0.0f);
    EXPECT_EQ(v->Grupo, "Opacos");
    EXPECT_EQ(v->Elemento, c.elemento) << c.nombre;
    EXPECT_EQ(v->Orientacion, c.orientacion) << c.nombre;
    EXPECT_EQ(v->Zona, "0");
    // The handle of the slot is the entry itself.
    int n = 0;
    // Counts the handles that point at this entry: exactly one slot may own it.
    for (const Valores* h : ctx.preproceso.mapa.zonas[0].opacos) n += h == v;
    EXPECT_EQ(n, 1) << c.nombre;
  }

  // A third zone's roof, and the wall reduction of a measure.
  Corrida r;
  r.nuevaZona();
  r.nuevaZona().AreaCubiertaHzSol[0] = 10;
  r.zona().AreaMuroExt[0][3] = 10;
  ContextoCalculo& ctx = r.Prepara();
  ctx.base.ParametrosMedida[ParametroBC::RelacionAlturaLibre] = 1.0f;
  // The reduction applies to walls only: the south wall drops from 10 to 9 while the roof of zone
  // 2 keeps its 10.
  ctx.base.ParametrosMedida[ParametroBC::ReduccionMuros] = 0.1f;
  CreaElementosOpacos(ctx);
  ASSERT_NE(r.entrada("2-CubHzExt"), nullptr);
  EXPECT_EQ(r.entrada("2-CubHzExt")->Zona, "2");
  EXPECT_FLOAT_EQ(r.entrada("0-Muro1S")->Coeficiente1, 9.0f);
  EXPECT_FLOAT_EQ(r.entrada("2-CubHzExt")->Coeficiente1, 10.0f);
  // The 68 suffixes are distinct and start with the families in creation order.
  const auto& defs = DefinicionesOpacos();
  EXPECT_EQ(defs[0].sufijo, "-CubHzExt");
  EXPECT_EQ(defs[IndiceMuroExterior(2, 3)].sufijo, "-Muro3S");
  EXPECT_EQ(defs[kNumOpacos - 1].sufijo, "-SueloTerreno3");
  // The demand binds its elements by family and instance: every slot is found again.
  for (int i = 0; i < kNumOpacos; ++i) {
    const DefOpaco& d = defs[static_cast<std::size_t>(i)];
    // A negative orientation marks a family without one and is looked up as 0. Reordering the
    // definitions without adapting IndiceOpaco breaks this round trip.
    EXPECT_EQ(IndiceOpaco(d.familia, d.k, d.o < 0 ? 0 : d.o), i) << d.sufijo;
  }
}

TEST(Preproceso, EntradasDeHuecos) {
  Corrida r;
  Recinto& z1 = r.nuevaZona();
  Huecos& g = *r.e.GetHuecos(0);
  // Each window is 2 x 1.5 = 3 m2. The four in column 0 make the glazed area of 12, split into
  // entries of 6 per zone.
  g.Ancho_m = 2;
  g.Alto_m = 1.5f;
  g.GetColumna(0)->AnadeVentanas(2, &r.zona());  // north: two in zone 0, two in zone 1
  g.GetColumna(0)->AnadeVentanas(2, &z1);
  g.GetColumna(7)->AnadeVentanas(1, &z1);
  g.GetColumna(6)->AnadeVentanas(3, &z1);
  // Column 6 gets windows but must yield no entry, and this odd value shows that its area is not
  // recalculated.
  g.GetColumna(6)->AreaAcristalada = 77;
  // The constructor registers the group with the building, so nothing is stored here; together
  // with the existing group this makes ten.
  for (int i = 0; i < 9; ++i) new Huecos(&r.e);  // up to group 10
  Huecos& lucernario = *r.e.GetHuecos(9);
  lucernario.Tipo_de_hueco = 2;
  lucernario.GetColumna(0)->AnadeVentanas(1, &z1);
  lucernario.GetColumna(3)->AnadeVentanas(1, &r.zona());
  lucernario.GetColumna(7)->AnadeVentanas(1, &r.zona());
  Huecos& vacio = *r.e.GetHuecos(1);
  // A width of 0 makes the area 0, and the count of entries below shows that such a group creates
  // none.
  vacio.Ancho_m = 0;
  vacio.GetColumna(3)->AnadeVentanas(2, &r.zona());

  CreaElementosHuecos(r.Prepara());
  EXPECT_FLOAT_EQ(g.GetColumna(0)->AreaAcristalada, 12.0f);
  EXPECT_FLOAT_EQ(g.GetColumna(6)->AreaAcristalada, 77.0f);  // never touched
  EXPECT_EQ(vacio.GetColumna(3)->AreaAcristalada, 0.0f);
  struct Caso {
    const char* clave;
    float c1, c3;
    const char* zona;
    const char* orientacion;
  };
  // The first coefficient is the area, the third the number of windows. Column 7 is keyed "LH" in
  // an ordinary group too, while columns 0 and 3 take the "L" only in the skylight group. Group
  // numbers in keys start at 1.
  const Caso casos[] = {
      {"0-N-G-1", 6, 2, "0", "NORTE"},   {"1-N-G-1", 6, 2, "1", "NORTE"}, {"1-LH-G-1", 3, 1, "1", "HORIZONTAL"},
      {"1-LN-G-10", 2, 1, "1", "NORTE"}, {"0-LS-G-10", 2, 1, "0", "SUR"}, {"0-LH-G-10", 2, 1, "0", "HORIZONTAL"},
  };
  EXPECT_EQ(r.mapa.valores_type.size(), std::size(casos));
  for (const Caso& c : casos) {
    const Valores* v = r.entrada(c.clave);
    ASSERT_NE(v, nullptr) << c.clave;
    EXPECT_FLOAT_EQ(v->Coeficiente1, c.c1) << c.clave;
    EXPECT_EQ(v->Coeficiente2, 0.0f);
    EXPECT_EQ(v->Coeficiente3, c.c3) << c.clave;
    EXPECT_EQ(v->Zona, c.zona);
    EXPECT_EQ(v->Grupo, "SemiTransp.");
    EXPECT_EQ(v->Orientacion, c.orientacion);
  }
  EXPECT_EQ(r.entrada("1-LN-G-10")->Subgrupo, "G-10");
  EXPECT_EQ(r.entrada("1-LN-G-10")->Elemento, "10");
  // The arguments are group, column and zone, all from 0; a combination without windows gives a
  // null pointer.
  EXPECT_EQ(r.ctx.preproceso.mapa.Hueco(0, 0, 1), r.entrada("1-N-G-1"));
  EXPECT_EQ(r.ctx.preproceso.mapa.Hueco(0, 3, 0), nullptr);
}
