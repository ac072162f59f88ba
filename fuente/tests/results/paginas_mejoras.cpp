// The measure pages without widgets: the catalogue the cells are built from, what each
// result label shows for a kind of data, the text of a stored cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "funbas/Rotulos.h"
#include "project/EscritorProyecto.h"
#include "results/PaginasMejoras.h"

namespace {

using mejoras::CeldaResultado;
using mejoras::Rgb;

constexpr std::uint64_t kHuella = 0x1234;

// A record whose slots 1..286 were all evaluated on the building kHuella.
EstudioModificaciones Evaluado() {
  EstudioModificaciones e;
  for (int s = 1; s < NumRanurasMejora; ++s) PonHuellaDeRanura(e, s, kHuella);
  return e;
}

std::size_t Indice(int ranura) {
  const auto r = mejoras::RanurasConEtiqueta();
  return static_cast<std::size_t>(std::find(r.begin(), r.end(), ranura) - r.begin());
}

CeldaResultado Celda(const mejoras::TablaResultados& t, int ranura) {
  return ranura == 1 ? t.base : t.celdas.at(Indice(ranura));
}

mejoras::ItemsTipoDatos Items(int demanda, int sistema = 6) {
  mejoras::ItemsTipoDatos i;
  i.demanda = i.combDemanda = i.demandaSistema = demanda;
  i.sistema = sistema;
  return i;
}

TEST(PaginasMejoras, ElCatalogoDaCadaRanuraUnaCelda) {
  const auto celdas = mejoras::CeldasMedidas();
  ASSERT_EQ(celdas.size(), 70u);
  std::set<int> ranuras;
  int porPagina[3] = {};
  for (const mejoras::CeldaMedida& c : celdas) {
    ranuras.insert(c.ranura);
    ++porPagina[static_cast<int>(mejoras::CajasMedidas()[static_cast<std::size_t>(c.caja)].pagina)];
    EXPECT_LT(Indice(c.ranura), mejoras::RanurasConEtiqueta().size()) << c.ranura;
  }
  EXPECT_EQ(ranuras.size(), 70u);
  EXPECT_EQ(porPagina[0], 27);
  EXPECT_EQ(porPagina[1], 24);
  EXPECT_EQ(porPagina[2], 19);
  EXPECT_EQ(mejoras::RanurasConEtiqueta().size(), 70u + mejoras::EtiquetasOcultas().size());
  EXPECT_TRUE(std::is_sorted(mejoras::RanurasConEtiqueta().begin(), mejoras::RanurasConEtiqueta().end()));

  // A cell's slot is its number, wherever it stands: the boiler row of "ACS" holds 198
  // left and 193 right; the photovoltaic row +1, +3, +5 and +10 kW are 166, 170, 165, 169.
  const auto enCaja = [&](const char* caja, int y) {
    std::vector<std::pair<int, int>> fila;
    for (const mejoras::CeldaMedida& c : celdas)
      if (std::string(mejoras::CajasMedidas()[static_cast<std::size_t>(c.caja)].nombre) == caja && c.y == y)
        fila.emplace_back(c.x, c.ranura);
    std::sort(fila.begin(), fila.end());
    std::vector<int> r;
    for (const auto& p : fila) r.push_back(p.second);
    return r;
  };
  EXPECT_EQ(enCaja("GroupBox40", 32), (std::vector<int>{198, 193}));
  EXPECT_EQ(enCaja("GroupBox9", 34), (std::vector<int>{166, 170, 165, 169}));
  EXPECT_EQ(enCaja("GroupBox1", 34), (std::vector<int>{48, 49, 50}));
  // The wide cost edits are those of 166 and 48, and their payback edits sit further right.
  for (const mejoras::CeldaMedida& c : celdas)
    EXPECT_EQ(c.anchoCoste, c.ranura == 166 || c.ranura == 48 ? 73 : 57) << c.ranura;

  // Texts as they stand, blanks and spellings included.
  EXPECT_STREQ(mejoras::TiposDatos()[0].items[5], "Ahorros energ.prim.No renov%");
  EXPECT_STREQ(mejoras::TiposDatos()[1].items[5], "Ahorros energ.prim.No renov %");
  EXPECT_STREQ(mejoras::TiposDatos()[2].items[3], "Ahorros energ.prim.No renov %");
  EXPECT_STREQ(mejoras::TiposDatos()[3].items[5], "Ahorros energ.prim.No renov %");
  EXPECT_EQ(mejoras::TiposDatos()[2].items[8], nullptr);
  for (const mejoras::TextoCaja& t : mejoras::TextosCajas())
    if (std::string(t.nombre) == "Label123") {
      EXPECT_TRUE(std::string(t.texto).ends_with("(coste €)(amort.años)"));
    }
}

// Each kind of data reads its array: distinct figures per array tell them apart.
TEST(PaginasMejoras, CadaTipoDeDatosLeeSuSerie) {
  EstudioModificaciones e = Evaluado();
  e.DemandaTotal[1] = 100, e.DemandaTotal[3] = 80;
  e.EnergiaFinalTotal[1] = 200, e.EnergiaFinalTotal[3] = 150;
  e.EnergiaPrimariaTotal[1] = 300, e.EnergiaPrimariaTotal[3] = 330;
  e.EmisionesTotal[1] = 40, e.EmisionesTotal[3] = 30;
  e.LetraEmisionesTotal[1] = "E", e.LetraEmisionesTotal[3] = "D";
  e.LetraEnergiaPrimariaTotal[1] = "F", e.LetraEnergiaPrimariaTotal[3] = "F";
  const struct {
    const char* clave;
    int item;
    const char* base;
    const char* slot3;
  } casos[] = {
      {"TodoDemanda", 0, "100.00 kWh/m2 año", "80.00"},
      // The odd items are savings: positive for a measure that lowers the figure.
      {"TodoDemanda", 1, "100.00 kWh/m2 año", "20.00"},
      {"CombDemanda", 2, "200.00 kWh/m2 año", "150.00"},
      {"CombDemandaSistema", 3, "200.00 kWh/m2 año", "25.00"},
      {"TodoDemanda", 4, "300.00 kWh/m2 año", "330.00"},
      {"TodoDemanda", 5, "300.00 kWh/m2 año", "-10.00"},
      {"TodoDemanda", 6, "40.00 kgCO2/m2 año", "30.00"},
      {"TodoDemanda", 7, "40.00 kgCO2/m2 año", "25.00"},
      {"TodoDemanda", 8, "E 40.00", "D 30.00"},
      {"TodoDemanda", 9, "F 300.00", "F 330.00"},
      // The systems page starts at final energy.
      {"TodoSistema", 0, "200.00 kWh/m2 año", "150.00"},
      {"TodoSistema", 3, "300.00 kWh/m2 año", "-10.00"},
      {"TodoSistema", 5, "40.00 kgCO2/m2 año", "25.00"},
      {"TodoSistema", 6, "E 40.00", "D 30.00"},
      {"TodoSistema", 7, "F 300.00", "F 330.00"},
      // The letter keys, whatever the pages show.
      {"SoloLetraCalificacionCO2", 0, "E", "D"},
      {"SoloValorCalificacionCO2", 0, "40.00", "30.00"},
      {"SoloLetraCalificacionEP", 0, "F", "F"},
      {"SoloValorCalificacionEP", 0, "300.00", "330.00"},
  };
  for (const auto& c : casos) {
    const auto items = std::string(c.clave) == "TodoSistema" ? Items(0, c.item) : Items(c.item);
    const auto t = mejoras::RellenaTablaMejoras(e, c.clave, items, kHuella, '.');
    ASSERT_TRUE(t.rellena) << c.clave;
    EXPECT_EQ(t.base.texto, c.base) << c.clave << " " << c.item;
    EXPECT_EQ(Celda(t, 3).texto, c.slot3) << c.clave << " " << c.item;
  }
  // The page without a kind of data leaves the labels as they are.
  EXPECT_FALSE(mejoras::RellenaTablaMejoras(e, "CombSistema", Items(8), kHuella, '.').rellena);
  // The system's separator.
  EXPECT_EQ(Celda(mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(0), kHuella, ','), 3).texto, "80,00");
}

TEST(PaginasMejoras, ColoresDeCadaCelda) {
  const Rgb amarillo{255, 255, 0}, rojo{255, 0, 0}, verdeB{77, 255, 0};
  EstudioModificaciones e = Evaluado();
  e.DemandaTotal[1] = 80;
  e.DemandaTotal[3] = 80;  // equal to the base
  e.DemandaTotal[5] = 70;  // a saving of 12.5 %
  e.DemandaTotal[6] = 90;  // a rise
  {
    const auto valor = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(0), kHuella, '.');
    EXPECT_EQ(Celda(valor, 3), (CeldaResultado{"80.00", mejoras::kBlanco}));
    EXPECT_EQ(Celda(valor, 6), (CeldaResultado{"90.00", mejoras::kPlata}));
    const auto cambio = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(1), kHuella, '.');
    EXPECT_EQ(cambio.base, (CeldaResultado{"80.00 kWh/m2 año", mejoras::kBlanco}));
    EXPECT_EQ(Celda(cambio, 3), (CeldaResultado{"0.00", mejoras::kBlanco}));
    EXPECT_EQ(Celda(cambio, 5), (CeldaResultado{"12.50", mejoras::kBlanco}));
    EXPECT_EQ(Celda(cambio, 6), (CeldaResultado{"-12.50", mejoras::kPlata}));
    // A change against a base of 0 has no figure.
    const auto sinBase = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(3), kHuella, '.');
    EXPECT_EQ(Celda(sinBase, 5).texto, "-");
  }
  // Letters: slot 1 in its letter's colour; a letter worse than the base in silver; a slot
  // without a letter keeps the colour of the slot before it (labelled or not).
  e.EmisionesTotal[1] = 40, e.LetraEmisionesTotal[1] = "G";
  e.EmisionesTotal[3] = 45, e.LetraEmisionesTotal[3] = "B";
  e.EmisionesTotal[4] = 20, e.LetraEmisionesTotal[4] = "D";  // no label
  e.EmisionesTotal[5] = 21, e.LetraEmisionesTotal[5] = "";
  e.EmisionesTotal[6] = 10, e.LetraEmisionesTotal[6] = "B";
  e.EmisionesTotal[9] = 12, e.LetraEmisionesTotal[9] = "X";
  const auto letras = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(8), kHuella, '.');
  EXPECT_EQ(letras.base, (CeldaResultado{"G 40.00", rojo}));
  EXPECT_EQ(Celda(letras, 3), (CeldaResultado{"B 45.00", mejoras::kPlata}));
  EXPECT_EQ(Celda(letras, 5), (CeldaResultado{" 21.00", amarillo}));
  EXPECT_EQ(Celda(letras, 6), (CeldaResultado{"B 10.00", verdeB}));
  EXPECT_EQ(Celda(letras, 9), (CeldaResultado{"X 12.00", verdeB}));
}

// Results that are not the building's as it is now are never shown as figures.
TEST(PaginasMejoras, RanurasSinResultadoVigenteMuestranGuion) {
  EstudioModificaciones nuevo;  // never studied
  for (int item : {0, 1, 8}) {
    const auto t = mejoras::RellenaTablaMejoras(nuevo, "TodoDemanda", Items(item), kHuella, '.');
    EXPECT_EQ(t.base.texto, "-");
    for (const CeldaResultado& c : t.celdas) EXPECT_EQ(c, (CeldaResultado{"-", mejoras::kBlanco}));
  }
  EstudioModificaciones e = Evaluado();
  e.DemandaTotal[1] = 80, e.DemandaTotal[3] = 60, e.DemandaTotal[5] = 50;
  PonHuellaDeRanura(e, 5, 0);  // its calculation did not run to its end
  auto t = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(0), kHuella, '.');
  EXPECT_EQ(Celda(t, 3).texto, "60.00");
  EXPECT_EQ(Celda(t, 5).texto, "-");
  // The building changed since: every slot is stale.
  t = mejoras::RellenaTablaMejoras(e, "TodoDemanda", Items(0), kHuella + 1, '.');
  EXPECT_EQ(t.base.texto, "-");
  EXPECT_EQ(Celda(t, 3).texto, "-");
}

TEST(PaginasMejoras, TextoDeUnCosteYCuentaDeElegidas) {
  const struct {
    float valor;
    char sep;
    const char* texto;
  } casos[] = {{1500, ',', "1500"}, {12.5f, ',', "12,5"}, {12.5f, '.', "12.5"},
               {0, ',', "0"},       {-40, ',', "-40"},    {0.1f, ',', "0,100000001490116"}};
  for (const auto& c : casos) EXPECT_EQ(mejoras::TextoCoste(c.valor, c.sep), c.texto) << c.valor;

  EstudioModificaciones e;
  EXPECT_EQ(mejoras::CuentaSeleccionadas(e.MejoraSeleccionada), 0);
  for (int s : {3, 9, 21, 167}) e.MejoraSeleccionada[static_cast<std::size_t>(s)] = 1;
  EXPECT_EQ(mejoras::CuentaSeleccionadas(e.MejoraSeleccionada), 4);
  e.MejoraSeleccionada[5] = 2.0f, e.MejoraSeleccionada[6] = 0.5f;  // no selection
  EXPECT_EQ(mejoras::CuentaSeleccionadas(e.MejoraSeleccionada), 4);
}

// A project file's cost or payback is named by the words its edit stands under: every caption
// over the cost edits writes them so.
TEST(PaginasMejoras, LosCostesYLasAmortizacionesSeRotulanComoLosNombraElLector) {
  int costes = 0, amortizaciones = 0;
  for (const mejoras::TextoCaja& t : mejoras::TextosCajas()) {
    const std::string texto(t.texto);
    if (texto.find("(coste") != std::string::npos) {
      EXPECT_NE(texto.find(std::string("(") + rotulos::kCosteMedida + ")"), std::string::npos) << texto;
      ++costes;
    }
    if (texto.find("(amort") != std::string::npos) {
      EXPECT_NE(texto.find(std::string("(") + rotulos::kAmortizacionMedida + ")"), std::string::npos) << texto;
      ++amortizaciones;
    }
  }
  EXPECT_GT(costes, 10);
  EXPECT_GT(amortizaciones, 10);
}

}  // namespace
