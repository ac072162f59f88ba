// The breakdown of the year's heating and cooling over the element map: the shares, the
// pies of each kind of breakdown with their labels and titles, the panels shown, and the
// shares of a fixture building's own run adding up to its year.
#include "results/Detalle.h"

#include <gtest/gtest.h>

#include <functional>

#include "../engine/demanda_programa.h"
#include "Rutas.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "project/LectorProyecto.h"

namespace {

using namespace resultados;

// A small year: January heats every hour, July cools every hour, 1 May does both (a
// heating-season month with cooling hours too).
struct Ano {
  std::vector<float> qh = std::vector<float>(NumHorasSerie, 0.0f);
  std::vector<float> qc = std::vector<float>(NumHorasSerie, 0.0f);
  Registrador mapa;
  Ano() {
    for (int h = 1; h <= 744; ++h) qh[static_cast<std::size_t>(h)] = -1.0f;      // January
    for (int h = 4345; h <= 5088; ++h) qc[static_cast<std::size_t>(h)] = 1.0f;   // July
    for (int h = 2881; h <= 2892; ++h) qh[static_cast<std::size_t>(h)] = -1.0f;  // 1 May, morning
    for (int h = 2893; h <= 2904; ++h) qc[static_cast<std::size_t>(h)] = 1.0f;   // 1 May, afternoon
  }
  // An entry whose flow is `enero` in heating hours and `julio` in cooling hours.
  Valores& Entrada(const std::string& clave, const std::string& grupo, const std::string& sub,
                   const std::string& elemento, const std::string& orientacion, float invierno, float verano) {
    Valores& v = mapa.valores_type[clave];
    v.Grupo = grupo;
    v.Subgrupo = sub;
    v.Elemento = elemento;
    v.Orientacion = orientacion;
    for (int h = 1; h <= 8760; ++h) {
      const auto i = static_cast<std::size_t>(h);
      v.SerieHoraria[i] = qh[i] < 0 ? invierno : qc[i] > 0 ? verano : 0.0f;
    }
    return v;
  }
  std::vector<CuotaElemento> Cuotas(float TH, float TC) const { return Reparte({&mapa, &qh, &qc, TH, TC}); }
};

std::vector<std::string> Etiquetas(const ModeloGrafico& g) {
  std::vector<std::string> e;
  for (const auto& p : g.puntos) e.push_back(p.etiqueta);
  return e;
}

TEST(DetalleReparto, LasCuotasSumanElAnoYSonProporcionales) {
  // 756 heating hours (January and a May morning), 756 cooling hours (July and a May
  // afternoon): May's cooling share is cooling, as the certified figure counts it.
  struct Caso {
    const char* nombre;
    std::function<void(Ano&)> prepara;
    float anual, calefaccion, refrigeracion;
  };
  const Caso casos[] = {
      {"two entries", [](Ano&) {}, 42.0f, 30.0f, 12.0f},
      // Only the proportions count: doubling one entry's flows changes the split, not the sum.
      {"one entry doubled",
       [](Ano& a) {
         for (float& x : a.mapa.valores_type["0-Muro1N"].SerieHoraria) x *= 2.0f;
       },
       42.0f, 30.0f, 12.0f},
      // No hour needs heating: nothing to share the heating figure over.
      {"no heating hours", [](Ano& a) { std::fill(a.qh.begin(), a.qh.end(), 0.0f); }, 12.0f, 0.0f, 12.0f},
  };
  for (const Caso& c : casos) {
    Ano a;
    a.Entrada("0-Muro1N", "Opacos", "Muros", "Muro1", "NORTE", -2.0f, 1.0f);
    a.Entrada("0-S-G-1", "SemiTransp.", "G-1", "1", "SUR", -1.0f, 3.0f);
    a.Entrada("0-Otro", "Otros", "", "", "", -5.0f, 5.0f);  // takes no share
    c.prepara(a);
    const auto cuotas = a.Cuotas(30.0f, 12.0f);
    ASSERT_EQ(cuotas.size(), 2u) << c.nombre;
    float anual = 0, cal = 0, ref = 0;
    for (const auto& x : cuotas) anual += x.anual, cal += x.calefaccion, ref += x.refrigeracion;
    EXPECT_NEAR(anual, c.anual, 1e-3f) << c.nombre;
    EXPECT_NEAR(cal, c.calefaccion, 1e-3f) << c.nombre;
    EXPECT_NEAR(ref, c.refrigeracion, 1e-3f) << c.nombre;
  }
  // The split follows the flows: 2:1 in heating, 1:3 in cooling.
  Ano a;
  a.Entrada("0-Muro1N", "Opacos", "Muros", "Muro1", "NORTE", -2.0f, 1.0f);
  a.Entrada("0-S-G-1", "SemiTransp.", "G-1", "1", "SUR", -1.0f, 3.0f);
  const auto c = a.Cuotas(30.0f, 12.0f);
  EXPECT_NEAR(c[0].mes[1] / c[1].mes[1], 2.0f, 1e-5f);
  EXPECT_NEAR(c[1].mes[7] / c[0].mes[7], 3.0f, 1e-5f);
  EXPECT_GT(c[0].mes[1], 0.0f);  // a positive year gives positive shares
}

TEST(DetalleReparto, SinMapaNiDemandaNoHayCuotas) {
  EXPECT_TRUE(Reparte({}).empty());
  Ano a;
  EXPECT_TRUE(a.Cuotas(1, 1).empty());
}

struct Pies {
  Ano a;
  Pies() {
    a.Entrada("0-CubHzExt", "Opacos", "Cubiertas", "HzExt1", "HORIZONTAL", -1.0f, 1.0f);
    a.Entrada("0-Muro1S", "Opacos", "Muros", "Muro1", "SUR", -1.0f, 0.0f);  // heating only
    a.Entrada("0-Muro2S", "Opacos", "Muros", "Muro2", "SUR", -1.0f, 1.0f);
    a.Entrada("0-MuroTerr1", "Opacos", "Muros", "MuroTerreno1", "", -1.0f, 0.0f);
    a.Entrada("0-SueloTerr1", "Opacos", "Suelos", "Terreno1", "", 0.0f, 0.0f);  // no share
    a.Entrada("0-S-G-1", "SemiTransp.", "G-1", "1", "SUR", -1.0f, 2.0f);
    // Cooling only, and only in July (a May share would count in the heating season).
    Valores& claraboya = a.Entrada("0-Hz-G-1", "SemiTransp.", "G-1", "1", "HORIZONTAL", 0.0f, 1.0f);
    for (int h = 2881; h <= 2904; ++h) claraboya.SerieHoraria[static_cast<std::size_t>(h)] = 0.0f;
    a.Entrada("0-S-G-3", "SemiTransp.", "G-3", "3", "SUR", -1.0f, 1.0f);
    a.Entrada("0-Ventilacion", "Ventilacion", "", "", "", -2.0f, 1.0f);
    a.Entrada("0-PuentesT", "PuentesT", "", "", "", -1.0f, 0.5f);
    a.Entrada("0-CargaInterna", "CargaInterna", "", "", "", 0.0f, 3.0f);
  }
  ModeloDetalle Llena(AnalisisDetalle an, SalidaDetalle s = SalidaDetalle::Emisiones) const {
    EntradaDetalle e;
    e.salida = s;
    e.analisis = an;
    e.nombresHuecos = {"Grupo_1", "Grupo_2", "Grupo_3"};
    e.separador = ',';
    return LlenaDetalle(a.Cuotas(20.0f, 10.0f), 5.0f, e);
  }
};

TEST(DetalleGraficos, GlobalesConEmisiones) {
  const Pies p;
  const ModeloDetalle d = p.Llena(AnalisisDetalle::Globales);
  const auto& g = d.graficos;
  EXPECT_EQ(Etiquetas(g[0]), (std::vector<std::string>{"Opacos", "Semitransp.", "Ventilación", "Puentes T."}));
  EXPECT_EQ(Etiquetas(g[1]),
            (std::vector<std::string>{"Opacos", "Semitransp.", "Ventilación", "Puentes T.", "Carga interna"}));
  ASSERT_EQ(g[2].puntos.size(), 6u);
  EXPECT_EQ(g[2].puntos.back().etiqueta, "ACS");
  EXPECT_FLOAT_EQ(g[2].puntos.back().valor, 5.0f);
  // The bars add up to the number of the title; L and K are the seasons' sums.
  ASSERT_EQ(g[3].puntos.size(), 3u);
  EXPECT_NEAR(g[3].Suma(), d.T, 1e-4f);
  // Each share stays with the figure it was taken from, in whatever month (a May cooling
  // share is cooling): L and K are the year's heating and cooling, the certified ones.
  EXPECT_NEAR(g[0].Suma(), d.L, 1e-4f);
  EXPECT_NEAR(g[1].Suma(), d.K, 1e-4f);
  EXPECT_NEAR(d.L, 20.0f, 1e-4f);
  EXPECT_NEAR(d.K, 10.0f, 1e-4f);
  EXPECT_NEAR(d.T, 35.0f, 1e-4f);
  EXPECT_EQ(g[3].puntos[0].color, Rgb(255, 128, 0));
  EXPECT_EQ(g[3].titulo, "Emisiones por servicio " + NumeroTitulo(d.T, 1, ',') + " kgCO2/m2 año. Total");
  EXPECT_EQ(g[0].titulo, "Emisiones Calef. " + NumeroTitulo(d.L, 1, ',') + " kgCO2/m2 año. Total");
  EXPECT_EQ(NumeroTitulo(35.0f, 1, ','), "35,0");

  // A tertiary building's lighting is part of its certified total: in the pie and the bars.
  EntradaDetalle luz;
  luz.analisis = AnalisisDetalle::Globales;
  luz.nombresHuecos = {"Grupo_1", "Grupo_2", "Grupo_3"};
  luz.iluminacion = 4.0f;
  const ModeloDetalle o = LlenaDetalle(p.a.Cuotas(20.0f, 10.0f), 5.0f, luz);
  EXPECT_NEAR(o.T, 39.0f, 1e-4f);
  EXPECT_EQ(o.graficos[2].puntos.back().etiqueta, "Iluminación");
  EXPECT_NEAR(o.graficos[2].Suma(), o.T, 1e-4f);
  EXPECT_NEAR(o.graficos[3].Suma(), o.T, 1e-4f);

  // With demand the totals pie and the bars are not filled.
  const ModeloDetalle dd = p.Llena(AnalisisDetalle::Globales, SalidaDetalle::Demanda);
  EXPECT_FALSE(dd.graficos[2].rellenado);
  EXPECT_FALSE(dd.graficos[3].rellenado);
  EXPECT_EQ(dd.graficos[1].titulo.substr(0, 16), "Demanda Refrig. ");
  EXPECT_NE(dd.graficos[1].titulo.find(" kWh/m2 año. Total"), std::string::npos);
}

TEST(DetalleGraficos, PorGruposUnPuntoPorGrupoDeHuecos) {
  const Pies p;
  const ModeloDetalle d = p.Llena(AnalisisDetalle::PorGrupos);
  const std::vector<std::string> base{"Cubiertas",  "Muros",     "Suelos",    "Ventilación",
                                      "Puentes T.", "H-Grupo_1", "H-Grupo_2", "H-Grupo_3"};
  EXPECT_EQ(Etiquetas(d.graficos[0]), base);
  std::vector<std::string> frio = base;
  frio.push_back("Carga interna");
  EXPECT_EQ(Etiquetas(d.graficos[1]), frio);
  // A group without glazing still gets its point.
  EXPECT_EQ(d.graficos[0].puntos[6].valor, 0.0f);
  frio.push_back("ACS");
  EXPECT_EQ(Etiquetas(d.graficos[2]), frio);
  const std::string& t = d.graficos[2].titulo;
  EXPECT_EQ(t.substr(t.size() - 21), " kgCO2/m2. Por grupos");
}

TEST(DetalleGraficos, ElementosSueltosConSusEtiquetas) {
  const Pies p;
  {
    // Every element with a share is in all three pies, 0 where its season has none; the
    // floor without shares is in none.
    const ModeloDetalle d = p.Llena(AnalisisDetalle::CerrOpacos);
    const std::vector<std::string> e{"C.Hz.Sol1", "M.(1). S", "M.(2). S", "M.Terreno1"};
    EXPECT_EQ(Etiquetas(d.graficos[0]), e);
    EXPECT_EQ(Etiquetas(d.graficos[1]), e);
    EXPECT_EQ(Etiquetas(d.graficos[2]), e);
    EXPECT_EQ(d.graficos[1].puntos[1].valor, 0.0f);
    EXPECT_NE(d.graficos[2].titulo.find(" kgCO2/m2a año. Detalle opacos"), std::string::npos);
  }
  {
    // Each pie gets only its own season's non-zero points.
    const ModeloDetalle d = p.Llena(AnalisisDetalle::Huecos);
    EXPECT_EQ(Etiquetas(d.graficos[0]), (std::vector<std::string>{"H-Grupo_1.S", "H-Grupo_3.S"}));
    EXPECT_EQ(Etiquetas(d.graficos[1]), (std::vector<std::string>{"H-Grupo_1.Cl.", "H-Grupo_1.S", "H-Grupo_3.S"}));
  }
  {
    // Walls one point each (those against the ground under their own label), glazing
    // summed by orientation.
    const ModeloDetalle d = p.Llena(AnalisisDetalle::PorOrientaciones);
    EXPECT_EQ(Etiquetas(d.graficos[2]),
              (std::vector<std::string>{"Muros.S", "Muros.S", "Muros.Sin orient.", "Huecos.S", "Huecos.Cl"}));
    float sur = 0;
    for (const auto& c : p.a.Cuotas(20.0f, 10.0f))
      if (c.entrada->Grupo == "SemiTransp." && c.entrada->Orientacion == "SUR") sur += c.anual;
    EXPECT_NEAR(d.graficos[2].puntos[3].valor, sur, 1e-5f);
  }
}

TEST(DetalleGraficos, EtiquetasDeOpacos) {
  struct Caso {
    const char *sub, *elemento, *orientacion, *etiqueta;
  };
  const Caso casos[] = {
      {"Cubiertas", "Incli30N1", "NORTE", "C.incl.30ºN1"},   {"Cubiertas", "Incli301", "OESTE", "C.incl.30ºO1"},
      {"Cubiertas", "Incli303", "SURESTE", "C.incl.30ºSE3"}, {"Cubiertas", "HzExt3", "HORIZONTAL", "C.Hz.Sol3"},
      {"Cubiertas", "Terreno2", "", "C. enterrada2"},        {"Muros", "Muro5", "ESTE", "M.(5). E"},
      {"Muros", "LocalNoHabL_N2", "", "M.a no aco2."},       {"Suelos", "LocalNoHabL_N1", "", "S.a no aco1."},
      {"Suelos", "VacioSanitario2", "", "S.vacío s2."},      {"Suelos", "Ext1", "", "S.Ext1."},
  };
  for (const Caso& c : casos) {
    Valores v;
    v.Subgrupo = c.sub;
    v.Elemento = c.elemento;
    v.Orientacion = c.orientacion;
    EXPECT_EQ(EtiquetaOpaco(v), c.etiqueta) << c.elemento;
  }
  EXPECT_EQ(SufijoHueco("SOMBRA"), ".So.");
  EXPECT_EQ(SufijoHueco("NORESTE"), ".NE");
  EXPECT_EQ(SufijoHueco("NOROESTE"), ".NO");
  EXPECT_EQ(SufijoHueco("norte"), "");
}

TEST(DetalleGraficos, PanelesSegunLaEleccionYLaZona) {
  struct Caso {
    bool totales;
    AnalisisDetalle a;
    const char* zona;
    PanelesDetalle p;
  };
  const Caso casos[] = {
      {false, AnalisisDetalle::Globales, "D2", {true, true, false, false, true}},
      {false, AnalisisDetalle::Globales, "E1", {true, false, false, false, true}},
      {false, AnalisisDetalle::Huecos, "C1", {true, false, false, false, true}},
      {false, AnalisisDetalle::Globales, "D1", {true, false, false, false, true}},
      {true, AnalisisDetalle::Globales, "E1", {false, false, true, true, false}},
      {true, AnalisisDetalle::PorGrupos, "D3", {false, false, true, false, false}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Paneles(c.totales, c.a, c.zona), c.p) << c.zona;
}

// The shares of a fixture building's own run add up to its year's figures.
TEST(DetalleFixture, LasCuotasDelBloqueSumanSuDemanda) {
  pruebas_demanda::ProgramaCompleto programa;
  EstadoPrograma estado;
  estado.CarpetaPrograma = programa.path();
  ASSERT_TRUE(lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / "bloque_B4.xml").abierto);
  calculo& c = *estado.EdificioActivo()->GetCalculo();
  c.Calcula(estado.MapaElementos, "Todo");
  ASSERT_NE(c.MapaUltimaCorrida(), nullptr);
  const Recinto& z = *estado.EdificioActivo()->GetRecinto(0);
  for (const SalidaDetalle s : {SalidaDetalle::Demanda, SalidaDetalle::Emisiones}) {
    const auto t = TotalesDetalle(c.GetBaseCalculo(), s);
    const auto cuotas = Reparte({c.MapaUltimaCorrida(), &z.DCAL, &z.DREF, t[0], t[1]});
    ASSERT_FALSE(cuotas.empty());
    float anual = 0;
    for (const auto& x : cuotas) anual += x.anual;
    EXPECT_GT(t[0], 0.0f);
    EXPECT_NEAR(anual, t[0] + t[1], 1e-3f * (t[0] + t[1]));
  }
  // Heating alone: with no cooling figure to share, the shares are the heating year's.
  const float TH = TotalesDetalle(c.GetBaseCalculo(), SalidaDetalle::Demanda)[0];
  float cal = 0;
  for (const auto& x : Reparte({c.MapaUltimaCorrida(), &z.DCAL, &z.DREF, TH, 0.0f})) cal += x.anual;
  EXPECT_NEAR(cal, TH, 1e-3f * TH);
  // A run that does not end keeps no map to break down.
  c.Calcula(estado.MapaElementos, "NoExiste");
  EXPECT_EQ(c.MapaUltimaCorrida(), nullptr);
}

}  // namespace
