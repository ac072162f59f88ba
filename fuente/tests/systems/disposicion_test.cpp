/*
 * Feeds the panel layout rules with plain data (branch, building type, view mode and the text
 * chosen in each list) and checks what they return: which controls show, which pictures load,
 * which pump rows appear and whether there is a solar tab. No window is needed, because
 * DisponePanel works from an EntradaDisposicion and returns a Disposicion. The first tests fix
 * known layouts branch by branch. The last one walks through the states of each service's panel
 * and demands that all of them decide the same set of controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "systems/ConfiguracionesGenerador.h"
#include "systems/DisposicionPaneles.h"
#include "systems/PanelesServicio.h"

namespace {

using namespace sistemas;

// Builds an input from the choices a test cares about; a list left out of `combos` stays absent,
// which is not the same as holding its first item. The keys are control names whose ending has to
// fit the branch, such as "CBRaizCale" with 2 or "CBRaizACS" with 3. The open eye is not a
// parameter, so tests that need it set it on the result.
EntradaDisposicion Entrada(int rama, std::map<std::string, std::string, std::less<>> combos,
                           const std::string& modo = "Completo", int tipologia = 1) {
  EntradaDisposicion e;
  e.rama = rama;
  e.tipologia = tipologia;
  e.modoVision = modo;
  e.combos = std::move(combos);
  return e;
}

using Bombas = std::vector<std::string>;

// Branch -1 stands for no service. Generator groups of several branches are probed, as a layout
// that fell through to one of them would show its group.
TEST(Disposicion, SinServicioTodoOculto) {
  const Disposicion d = DisponePanel(Entrada(-1, {}));
  for (const char* c : {"GeneradorCaleRefri", "GeneradorACS", "GeneradorT", "PBombas"}) EXPECT_FALSE(d.Visible(c)) << c;
  EXPECT_FALSE(d.pestanaSolar);
  EXPECT_TRUE(d.bombas.empty());
}

TEST(Disposicion, CalefaccionDosGeneradoresConColector) {
  const Disposicion d = DisponePanel(Entrada(2, {{"CBRaizCale", "1 BC aire-agua + 1 Caldera"},
                                                 {"RBTipoDistriCale", "Con colector"},
                                                 {"CBTipoBCCale", "Monoblock"},
                                                 {"CBTipoCalderaCale2", "Biomasa"},
                                                 {"RGEmisorCale", "Radiadores"}}));
  // Pump rows are compared as a sequence, so order counts: one per generator, then the BSBZ row.
  EXPECT_EQ(d.bombas, (Bombas{"BGEN1", "BGEN2", "BSBZ"}));
  for (const char* c : {"GeneradorCale", "PRadiaPotBCCale", "GBGenerador_2Cale", "RGRadCombCaleBio2", "EControlTeCale",
                        "LcontrolCale", "LcontrolCale2", "PBombas", "GBSCTimpCalefaccion"})
    EXPECT_TRUE(d.Visible(c)) << c;
  // The second boiler burns biomass, so its own fuel list replaces the ordinary one; the two must
  // not show together.
  EXPECT_FALSE(d.Visible("RGRadCombCale2"));
  // The monoblock unit hides this control; the next test shows it with a split unit ("Partida").
  EXPECT_FALSE(d.Visible("Pext_intCale"));
  EXPECT_EQ(d.Imagen("IMCalef"), "1BC1CalACS.bmp");
  EXPECT_EQ(d.Imagen("IMAGESQCalefaccion"), "CaleConColector.bmp");
  EXPECT_EQ(d.Imagen("IMAGESEmiCalefaccion"), "RadiadorCalor.bmp");
}

TEST(Disposicion, DetallesSegunModoYOjo) {
  auto combos = std::map<std::string, std::string, std::less<>>{{"CBRaizCale", "1 BC aire-agua"},
                                                                {"RBTipoDistriCale", "Directo"},
                                                                {"CBTipoBCCale", "Partida"},
                                                                {"RGEmisorCale", "Fancoil"}};
  EntradaDisposicion e = Entrada(2, combos, "Simplificado");
  // The same input is laid out before and after the eye opens, so the eye alone explains any
  // difference between the two results.
  const Disposicion cerrado = DisponePanel(e);
  e.ojoAbierto = true;
  const Disposicion abierto = DisponePanel(e);
  const Disposicion completo = DisponePanel(Entrada(2, combos, "Completo"));
  for (const char* c : {"PBombas", "GBSCTimpCalefaccion", "Pext_intCale", "GBEmisorCalefaccion"}) {
    EXPECT_FALSE(cerrado.Visible(c)) << c;
    EXPECT_TRUE(abierto.Visible(c)) << c;
  }
  // Compares the whole visibility map, not just the four controls above: opening the eye in the
  // simplified view has to give exactly what the complete view gives.
  EXPECT_EQ(abierto.visible, completo.visible);
  EXPECT_EQ(cerrado.bombas, (Bombas{"BGEN1"}));  // rows are named even when the table is hidden
}

TEST(Disposicion, CaudalVariableSegunUso) {
  // Both buildings get the same choices, including the ventilation emitter, so the differences
  // below come from the building type alone: 1 is a dwelling, 5 a tertiary building.
  const auto combos = std::map<std::string, std::string, std::less<>>{
      {"CBRaizCaleRefri", "Caudal refrigerante variable"}, {"RGEmisorCaleRefriVRV", "Sist.Vent."}};
  const Disposicion vivienda = DisponePanel(Entrada(0, combos, "Completo", 1));
  EXPECT_FALSE(vivienda.Visible("RGEmisorCaleRefriVRV"));
  EXPECT_FALSE(vivienda.Visible("IMAGESVentCaleRefri"));
  EXPECT_FALSE(vivienda.Visible("EditQSRefCaleRefri"));
  // The hidden edit still receives a text, so its value is defined even though nobody can type it
  // in a dwelling.
  EXPECT_EQ(vivienda.textos.at("EditQSRefCaleRefri"), "1");
  EXPECT_TRUE(vivienda.Visible("IMAGESEmiCaleRefri"));
  EXPECT_EQ(vivienda.Imagen("IMAGESEmiCaleRefri"), "VRVfriocalor.bmp");
  const Disposicion terciario = DisponePanel(Entrada(0, combos, "Completo", 5));
  EXPECT_TRUE(terciario.Visible("RGEmisorCaleRefriVRV"));
  // In the tertiary building the ventilation picture takes the place of the indoor unit's; exactly
  // one of the two shows in either case.
  EXPECT_EQ(terciario.Imagen("IMAGESVentCaleRefri"), "UTAVRV.bmp");
  EXPECT_TRUE(terciario.Visible("IMAGESVentCaleRefri"));
  EXPECT_FALSE(terciario.Visible("IMAGESEmiCaleRefri"));
  EXPECT_TRUE(terciario.bombas.empty());
}

// Hot-water pictures, solar item and pump rows for a few configurations.
TEST(Disposicion, AguaCalienteEsquemas) {
  // `item` is the expected entry of the solar tab, with -1 for no tab; `solar` is then empty, as
  // no solar picture is loaded.
  struct Caso {
    std::map<std::string, std::string, std::less<>> combos;
    const char *gen, *cir, *consumo, *solar;
    int item;
    Bombas bombas;
  };
  // The rows differ in what drives the pumps. A return adds BRET, and the boiler with exchanger
  // and tank adds BGEN1 and BDEP, while the heat pump feeding its tank has no BDEP. The direct
  // heater and the boiler with only an exchanger, both without return, have no rows. The heater
  // also reads other controls, RBTipoDistriACS2 and RGAlimentacion, so its choices go under those
  // names.
  const Caso casos[] = {
      {{{"CBRaizACS", "1 Caldera"},
        {"RBTipoDistriACS", "Intercamb+Depósito"},
        {"RGAlimentacion4", "Recirculado solar intercambiador"},
        {"RGRetornoACS", "Con retorno"}},
       "CalACSDeposito.bmp",
       "ACSDepositoSolarRet2.bmp",
       "ConsumoACSRet.bmp",
       "Recirculado_solar_DepIntercambiadorP.bmp",
       4,
       {"BRET", "BGEN1", "BDEP"}},
      {{{"CBRaizACS", "1 Calentador"},
        {"RBTipoDistriACS2", "Directo"},
        {"RGAlimentacion", "Alimentación agua red"},
        {"RGRetornoACS", "Sin retorno"}},
       "CalenACSDirectoRed.bmp",
       "PasoACSDirecto.bmp",
       "ConsumoACS.bmp",
       "",
       -1,
       {}},
      {{{"CBRaizACS", "1 BC aire-agua"},
        {"RBTipoDistriACS", "Depósito"},
        {"CBTipoBCACS", "Partida"},
        {"RGAlimentacion4", "Directo solar interacumulador"},
        {"RGRetornoACS", "Con retorno"}},
       "BCACSPart.bmp",
       "ACSDepositoSoloSolarRet4.bmp",
       "ConsumoACSRet.bmp",
       "Directo_solar_interacumuladorP.bmp",
       1,
       {"BRET", "BGEN1"}},
      {{{"CBRaizACS", "1 Caldera"}, {"RBTipoDistriACS", "Intercambiador"}, {"RGRetornoACS", "Sin retorno"}},
       "CalderaRet2.bmp",
       "Intercamb.bmp",
       "ConsumoACS.bmp",
       "",
       -1,
       {}},
  };
  for (const Caso& c : casos) {
    const Disposicion d = DisponePanel(Entrada(3, c.combos));
    const std::string conf = c.combos.at("CBRaizACS");
    EXPECT_EQ(d.Imagen("IMACS"), c.gen) << conf;
    EXPECT_TRUE(d.Visible("IMACS")) << conf;
    EXPECT_EQ(d.Imagen("IMAGESQACS"), c.cir) << conf;
    EXPECT_EQ(d.Imagen("IMAGESEmiACS1"), c.consumo) << conf;
    EXPECT_EQ(d.Imagen("IMAGESEmiACS2"), c.solar) << conf;
    // The tab flag and the item index are two outputs that have to agree: the tab is there exactly
    // when an item is given.
    EXPECT_EQ(d.pestanaSolar, c.item >= 0) << conf;
    EXPECT_EQ(d.itemSolar, c.item) << conf;
    EXPECT_EQ(d.bombas, c.bombas) << conf;
  }
}

TEST(Disposicion, AguaCalienteSimplificadoOjoCerrado) {
  const auto combos = std::map<std::string, std::string, std::less<>>{{"CBRaizACS", "1 BC aire-agua"},
                                                                      {"RBTipoDistriACS", "Intercamb+Depósito"},
                                                                      {"CBTipoBCACS", "Partida"},
                                                                      {"RGAlimentacion4", "Alimentación agua red"},
                                                                      {"RGRetornoACS", "Con retorno"}};
  // The choices would call for pumps, a return and a split unit, yet the closed eye hides their
  // controls. The storage, power and resistance groups stay, because the simplified view still
  // asks for them.
  const Disposicion d = DisponePanel(Entrada(3, combos, "Simplificado"));
  for (const char* c : {"PBombas", "PanelRetorno", "Pext_intACS", "PinterACS"}) EXPECT_FALSE(d.Visible(c)) << c;
  for (const char* c : {"GBAcumulACS", "PACSBCPot", "GRResistTermo"}) EXPECT_TRUE(d.Visible(c)) << c;
  // A single-family house hides the centralised solar caption, whatever the branch did.
  auto solar = combos;
  // Works on a copy, replacing only the feed, so the other choices stay as in the case above.
  solar["RGAlimentacion4"] = "Directo solar intercambiador";
  EXPECT_TRUE(DisponePanel(Entrada(3, solar, "Completo", 1)).Visible("Label327"));
  // Building type 0 is the single-family house. Only the caption goes; the solar tab stays, which
  // shows that the type is applied on top of the branch's result and does not switch solar off.
  const Disposicion casa = DisponePanel(Entrada(3, solar, "Completo", 0));
  EXPECT_FALSE(casa.Visible("Label327"));
  EXPECT_TRUE(casa.pestanaSolar);
}

TEST(Disposicion, AguaCalienteSinRetornoNoCargaNada) {
  // No return choice is given at all. That differs from "Sin retorno", which loads a consumption
  // picture in the table above: here that picture stays hidden.
  const Disposicion d =
      DisponePanel(Entrada(3, {{"CBRaizACS", "1 Termo electrico"}, {"RGAlimentacion4", "Alimentación agua red"}}));
  EXPECT_FALSE(d.Visible("IMAGESEmiACS1"));
  EXPECT_TRUE(d.Visible("IMAGESQACS"));
  // An image can be visible with no picture to load; the empty name says so.
  EXPECT_EQ(d.Imagen("IMAGESQACS"), "");
  EXPECT_TRUE(d.bombas.empty());
  EXPECT_FALSE(d.Visible("SBCurvasACS"));
}

TEST(Disposicion, PanelesCombinados) {
  const Disposicion mixto = DisponePanel(Entrada(4, {{"CBRaizMixto", "1 BC aire-agua + 1 Caldera"},
                                                     {"RBTipoDistriMixto", "Depósito"},
                                                     {"CBTipoBCMixto", "Partida"},
                                                     {"RGAlimentacionMixto", "Alimentación agua red"},
                                                     {"RGRetornoMixto", "Con retorno"},
                                                     {"RGEmisorMixto", "Fancoil"}}));
  // This branch lists BSBZ before the generators, whereas the "T" branch further down puts it
  // after BGEN1. The order belongs to each branch, so the expected lists cannot be shared.
  EXPECT_EQ(mixto.bombas, (Bombas{"BSBZ", "BGEN1", "BGEN2", "BRET", "BDEP", "BINT"}));
  EXPECT_EQ(mixto.Imagen("IMMixto"), "1BC1CalACSPart.bmp");
  EXPECT_EQ(mixto.Imagen("IMAGESQACSMixto"), "MixtoDepositoIRedRet.bmp");
  EXPECT_TRUE(mixto.Visible("GBEmisorMixto"));
  const Disposicion bc = DisponePanel(Entrada(4, {{"CBRaizMixto", "1 BC aire-agua"},
                                                  {"RBTipoDistriMixto", "Depósito"},
                                                  {"CBTipoBCMixto", "Partida"},
                                                  {"RGAlimentacionMixto", "Directo solar interacumulador"},
                                                  {"RGRetornoMixto", "Con retorno"}}));
  // The picture name follows three choices at once: the tank, the solar feed and the return.
  EXPECT_EQ(bc.Imagen("IMAGESQACSMixto"), "MixtoDepositoSolarRetResis.bmp");
  // The hot-water branch gives item 1 for the same generator, tank and feed texts, so the solar
  // item has to be checked for each branch separately.
  EXPECT_EQ(bc.itemSolar, 0);  // the tank system follows the generator, not the feed
  const Disposicion t = DisponePanel(Entrada(5, {{"CBRaizT", "1 BC aire-agua"},
                                                 {"CBTipoBCT", "Monoblock"},
                                                 {"RBTipoDistriT", "Con colector"},
                                                 {"RGRetornoT", "Con retorno"},
                                                 {"RGEmisorT", "Fancoil"}}));
  EXPECT_EQ(t.bombas, (Bombas{"BGEN1", "BSBZ", "BRET"}));
  EXPECT_EQ(t.Imagen("IMT"), "TMonoRetRed.bmp");
  EXPECT_EQ(t.Imagen("IMAGESQT"), "TColeRetRed.bmp");
  EXPECT_FALSE(t.Visible("Pext_intT"));
  // Distribution and return are left out here, so only the generator's own pump row remains. As in
  // the heating branch, it is named although the view hides details.
  const Disposicion tCerrado =
      DisponePanel(Entrada(5, {{"CBRaizT", "1 BC aire-agua"}, {"RGEmisorT", "Fancoil"}}, "Simplificado"));
  EXPECT_FALSE(tCerrado.Visible("GBEmisorT"));
  EXPECT_EQ(tCerrado.bombas, (Bombas{"BGEN1"}));
}

// Every name the rules load is drawn; the pictures tool relies on this list.
TEST(Disposicion, EsquemasSinRepetir) {
  const auto e = EsquemasDisposicion();
  EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
  // adjacent_find sees only neighbouring repeats, so this check proves there are no duplicates
  // only because the list was found sorted just before.
  EXPECT_EQ(std::adjacent_find(e.begin(), e.end()), e.end());
  for (const auto& n : e) EXPECT_TRUE(n.ends_with(".bmp")) << n;
}

}  // namespace

// The window sets only the controls a layout names and leaves the rest as they were, so a
// control one state of a panel names and another does not keeps what the last installation
// or choice showed (a second boiler's box under a one-boiler installation). Every state of a
// panel names the same controls: each configuration of each typology, each other choice's
// items one at a time, for a dwelling and a tertiary building, in every view.
TEST(Disposicion, CadaEstadoDeUnPanelDecideLosMismosControles) {
  // Gathers the emitters of dwellings and other buildings into one list, used for the panel lists
  // that carry no items of their own. Some texts may not belong to the panel or use being tried;
  // the rules must name the same controls for those too.
  const std::vector<std::string_view> emisores = [] {
    std::vector<std::string_view> v;
    for (bool residencial : {true, false})
      for (const auto& l : {opciones::EmisoresCalefaccion(residencial), opciones::EmisoresAire(residencial),
                            opciones::EmisoresUnidadInterior(residencial)})
        v.insert(v.end(), l.begin(), l.end());
    return v;
  }();
  for (std::string_view tipo : TiposServicio()) {
    const PanelServicio* panel = PanelDe(tipo);
    ASSERT_TRUE(panel) << tipo;
    const int rama = IndiceTipoServicio(tipo);
    std::string raiz;
    std::vector<std::pair<std::string, std::vector<std::string_view>>> otras;
    for (const EnlaceLista& l : panel->listas) {
      // The generator list is kept apart, because its options depend on the typology and are drawn
      // from OpcionesGenerador below. The other lists are varied only if they are tied to a field.
      if (std::string_view(l.control).starts_with("CBRaiz")) {
        raiz = l.control;
      } else if (l.campo) {
        otras.emplace_back(l.control,
                           l.items.empty() ? emisores : std::vector<std::string_view>(l.items.begin(), l.items.end()));
      }
    }
    // Without the root control's name each state would be built with an empty key and no
    // generator, and the comparison would prove nothing, so the test stops here.
    ASSERT_FALSE(raiz.empty()) << tipo;
    std::map<std::string, std::string> primero;  // control -> first state that named it
    std::vector<std::pair<std::string, std::set<std::string>>> estados;
    for (std::string_view tipologia : opciones::kTipologias)
      for (std::string_view conf : OpcionesGenerador(tipologia, tipo))
        for (int uso : {1, 3})
          for (const auto& [modo, ojo] :
               {std::pair{"Completo", false}, {"Simplificado", false}, {"Simplificado", true}})
            for (std::size_t o = 0; o <= otras.size(); ++o) {
              // Varies one list at a time instead of taking the full product: three lists of four
              // items give 4 + 4 + 4 + 1 = 13 states, not 64. The extra round, where `o` equals
              // the number of lists, is the base state with each list at its first item.
              const std::size_t n = o < otras.size() ? otras[o].second.size() : 1;
              for (std::size_t k = 0; k < n; ++k) {
                std::map<std::string, std::string, std::less<>> combos{{raiz, std::string(conf)}};
                for (const auto& [combo, items] : otras)
                  if (!items.empty()) combos[combo] = std::string(items[0]);
                // Has to come after the loop that fills in the first items, or that loop would
                // overwrite the item being tried.
                if (o < otras.size()) combos[otras[o].first] = std::string(otras[o].second[k]);
                EntradaDisposicion e = Entrada(rama, combos, modo, uso);
                e.ojoAbierto = ojo;
                std::set<std::string> nombrados;
                // Only the names are collected. A control set to hidden counts as decided just
                // like one set to visible; what matters is that the rules say something about it.
                for (const auto& [control, visible] : DisponePanel(e).visible) nombrados.insert(control);
                std::string caso =
                    std::string(conf) + " / " + modo + (ojo ? " ojo" : "") + " / uso " + std::to_string(uso) +
                    (o < otras.size() ? " / " + otras[o].first + "=" + std::string(otras[o].second[k]) : "");
                // States are stored and not compared at once, because the full set of names is
                // known only after the last one has been laid out.
                estados.emplace_back(std::move(caso), std::move(nombrados));
              }
            }
    // The union over this service's states is the yardstick. It is rebuilt for each service, so
    // panels are never compared with one another.
    std::set<std::string> todos;
    for (const auto& [caso, s] : estados) todos.insert(s.begin(), s.end());
    for (const auto& [caso, s] : estados)
      for (const std::string& c : todos)
        if (!s.count(c) && !primero.count(c)) {
          // Remembers the state that left this control undecided, so each control is reported once
          // per service, with the first such state, and not again for the many that follow.
          primero[c] = caso;
          ADD_FAILURE() << tipo << ": " << c << " is not decided in " << caso;
        }
  }
}
