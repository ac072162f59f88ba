// The service tree's numbers, the configuration lists and the coexistence rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/Edificio.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/ReglasCoexistencia.h"
#include "systems/SeleccionServicios.h"

using namespace sistemas;

// The root is node 0 and each service is followed at once by its own installation node, so n
// services give 1 + 2n nodes: three services make nodes 0 to 6. Odd numbers are services and even
// ones above 0 are installations; both lead to service (node + 1) / 2 in whole division. The two
// numbers of a selection, service and installation, count from 1.
TEST(ArbolServicios, NodosYNumerosDeLaSeleccion) {
  // Three services: root, then service and installation node for each.
  EXPECT_EQ(NodosArbol(3), 7);
  const Seleccion previa{2, 1};
  // Node 6 gives (6 + 1) / 2 = 3, the third service. The expected value stands in parentheses
  // because the macro would otherwise take the comma between the braces for an argument separator.
  EXPECT_EQ(IndicesSeleccion(6, 3, {}), (Seleccion{3, 1}));  // the last node, selected after loading
  EXPECT_EQ(IndicesSeleccion(3, 3, {}), (Seleccion{2, 1}));
  EXPECT_EQ(IndicesSeleccion(4, 3, {}), (Seleccion{2, 1}));
  EXPECT_EQ(IndicesSeleccion(1, 3, {}), (Seleccion{1, 1}));
  EXPECT_EQ(IndicesSeleccion(0, 3, previa), previa);       // the root keeps the numbers
  EXPECT_EQ(IndicesSeleccion(-1, 3, previa), previa);      // no node selected
  // Without services the root drops the earlier numbers, so a selection does not outlive the last
  // service.
  EXPECT_EQ(IndicesSeleccion(0, 0, previa), Seleccion{});  // no service: none
  // With three services the last valid node is 2 * 3 = 6, so 7 is the first number outside and
  // changes nothing.
  EXPECT_EQ(IndicesSeleccion(7, 3, previa), previa);       // past the tree
  // The level is the depth in the tree: 0 root, 1 service, 2 installation, and -1 for a number
  // outside it.
  EXPECT_EQ(NivelNodo(0, 3), 0);
  EXPECT_EQ(NivelNodo(5, 3), 1);
  EXPECT_EQ(NivelNodo(6, 3), 2);
  EXPECT_EQ(NivelNodo(7, 3), -1);
}

// Index and text are not one shared numbering: TextoServicio already gives an empty text for 5,
// while IndiceTipoServicio returns 5 for the service with all three uses. A number out of range
// gives an empty text and an unknown text gives -1, so callers have to handle both.
TEST(ArbolServicios, TextosDeLosGruposDeCreacion) {
  EXPECT_EQ(TextoServicio(0), "Calefaccion+Refrigeracion");
  EXPECT_EQ(TextoServicio(4), "ACS+Calefaccion");
  EXPECT_EQ(TextoServicio(5), "");
  EXPECT_EQ(TextoServicio(-1), "");
  EXPECT_EQ(TextoTipologia(0), "Centralizada/Bloque");
  EXPECT_EQ(TextoTipologia(1), "Individual/Vivienda");
  EXPECT_EQ(TextoTipologia(2), "");
  EXPECT_EQ(TextoTipologia(-1), "");
  EXPECT_EQ(IndiceTipoServicio("ACS+Calefaccion+Refrigeracion"), 5);
  EXPECT_EQ(IndiceTipoServicio("acs"), -1);
  EXPECT_EQ(SufijoPanel("ACS+Calefaccion+Refrigeracion"), "T");
  EXPECT_EQ(SufijoPanel("ACS+Calefaccion"), "Mixto");
}

TEST(ConfiguracionesGenerador, TablaPorServicioYTipologia) {
  struct Caso {
    const char* tipo;
    std::string_view tipologia;
    std::size_t items;
    const char* primero;
    const char* ultimo;
  };
  const Caso casos[] = {
      {"ACS", kCentralizada, 3, "1 Caldera", "1 BC aire-agua + 1 Caldera"},
      {"ACS", kIndividual, 7, "1 Calentador", "1 Interacumulador electrico"},
      {"ACS+Calefaccion", kCentralizada, 3, "1 Caldera", "1 BC aire-agua + 1 Caldera"},
      {"ACS+Calefaccion", kIndividual, 4, "1 Caldera", "1 Caldera Mixta"},
      {"Calefaccion", kCentralizada, 5, "1 Caldera", "Rend. estacional (refrigerante)"},
      {"Calefaccion", kIndividual, 6, "1 Caldera", "Rend. estacional"},
      {"Refrigeracion", kCentralizada, 3, "1 BC aire-agua", "Rend. estacional (refrigerante)"},
      {"Refrigeracion", kIndividual, 8, "Equipo de Ventana", "Rend. estacional (refrigerante)"},
      {"Calefaccion+Refrigeracion", kCentralizada, 3, "1 BC aire-agua", "Rend. estacional (refrigerante)"},
      {"Calefaccion+Refrigeracion", kIndividual, 8, "Equipo de Ventana", "Rend. estacional (refrigerante)"},
      {"ACS+Calefaccion+Refrigeracion", kCentralizada, 2, "1 BC aire-agua", "Rend. estacional conocido"},
      {"ACS+Calefaccion+Refrigeracion", kIndividual, 2, "1 BC aire-agua", "Rend. estacional conocido"},
  };
  // Size, first entry and last entry pin each list without spelling it out, so an entry added, or
  // moved at either end, shows up here.
  for (const Caso& c : casos) {
    const auto o = OpcionesGenerador(c.tipologia, c.tipo);
    // ASSERT ends the test on a wrong size, so front() and back() are not reached with an empty
    // list.
    ASSERT_EQ(o.size(), c.items) << c.tipo << " " << c.tipologia;
    EXPECT_EQ(o.front(), c.primero) << c.tipo;
    EXPECT_EQ(o.back(), c.ultimo) << c.tipo;
    // The air-water heat pump is the one entry expected in all twelve lists, wherever it stands in
    // them.
    EXPECT_NE(std::find(o.begin(), o.end(), "1 BC aire-agua"), o.end()) << c.tipo;
  }
  // Only the individual heating list has electric radiators.
  const auto central = OpcionesGenerador(kCentralizada, "Calefaccion");
  EXPECT_EQ(std::find(central.begin(), central.end(), "Radiadores eléctricos"), central.end());
  // Outside the table: nothing, exact texts only.
  EXPECT_TRUE(OpcionesGenerador("Individual", "ACS").empty());
  EXPECT_TRUE(OpcionesGenerador(kIndividual, "acs").empty());
  EXPECT_TRUE(OpcionesGenerador("", "").empty());
}

namespace {

// Gives the building one service with a single installation. The service is created with new and
// handed over to the building; the helper keeps no pointer to it. Services keep the order of the
// calls, which the later tests rely on when they speak of the first one.
void Servicio(Edificio& e, const char* tipo, std::string_view tipologia, const char* seleccion) {
  auto* s = new SistemaResidencial(tipo, 0, 0, 0, tipo);
  Instalaciones i;
  i.TipoInstalacionesG = tipologia;
  i.Seleccion = seleccion;
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
}

// Hechos is built again from the building on every call, so a service added in between is taken
// into account. The proposed service is only described, never added, which lets several proposals
// be tried on the same building.
std::vector<int> Rotas(const Edificio& e, const char* tipo, std::string_view tipologia, const char* conf) {
  return ReglasRotas(Hechos(e), {tipo, std::string(tipologia), conf});
}

}  // namespace

// V{7} is a list holding the number 7, not seven elements, and V{} means that no rule is broken.
TEST(ReglasCoexistencia, MensajesEnSuOrden) {
  using V = std::vector<int>;
  {
    Edificio vacio;
    EXPECT_EQ(Rotas(vacio, "Calefaccion", kCentralizada, "Rend. estacional (agua)"), V{});
  }
  Edificio acs;
  Servicio(acs, "ACS", kIndividual, "1 Calentador");
  // Hot water already present breaks rule 7 for the plain and the combined hot-water proposal
  // alike; heating alone does not touch it.
  EXPECT_EQ(Rotas(acs, "ACS", kIndividual, "1 Calentador"), V{7});
  EXPECT_EQ(Rotas(acs, "ACS+Calefaccion", kIndividual, "1 Caldera"), V{7});
  EXPECT_EQ(Rotas(acs, "Calefaccion", kIndividual, "1 Caldera"), V{});
  EXPECT_EQ(ReglasIncumplidas(Hechos(acs), {"ACS", "Individual/Vivienda", "1 Caldera"}).front(),
            "Sólo se permite una tipología de equipos de ACS en el edificio. No se construye el sistema");

  Edificio cale;
  Servicio(cale, "Calefaccion", kIndividual, "1 Caldera");
  EXPECT_EQ(Rotas(cale, "Calefaccion", kIndividual, "1 Caldera"), V{});
  // Rule 2 stops known-efficiency heating from joining ordinary heating. The opposite order, known
  // efficiency first and ordinary second, is rule 4 further down.
  EXPECT_EQ(Rotas(cale, "Calefaccion", kIndividual, "Rend. estacional (agua)"), V{2});
  EXPECT_EQ(Rotas(cale, "Calefaccion", kCentralizada, "1 Caldera"), V{9});

  Edificio central;
  Servicio(central, "Calefaccion", kCentralizada, "1 Caldera");
  // A second central heating breaks rules 8 and 9 together, and the texts below come back in that
  // same order; an individual one breaks 8 alone.
  EXPECT_EQ(Rotas(central, "Calefaccion", kCentralizada, "1 Caldera"), (V{8, 9}));
  EXPECT_EQ(Rotas(central, "Calefaccion", kIndividual, "1 Caldera"), V{8});
  EXPECT_EQ(ReglasIncumplidas(Hechos(central), {"Calefaccion", "Centralizada/Bloque", "1 Caldera"}),
            (std::vector<std::string>{
                "Ya existe una instalación centralizada de calefacción. No se construye el sistema",
                "Ya existe una instalación individual de calefacción, no tiene sentido añadir una instalación "
                "centralizada de calefacción. No se construye el sistema"}));

  Edificio ambos;
  Servicio(ambos, "Calefaccion+Refrigeracion", kIndividual, "Equipo Split");
  // Rule 1 meets known-efficiency cooling proposed beside a heating and cooling service. Rule 3
  // below is the swapped case: the combined service is proposed and cooling is already there.
  EXPECT_EQ(Rotas(ambos, "Refrigeracion", kIndividual, "Rend. estacional (refrigerante)"), V{1});

  Edificio conocida;
  Servicio(conocida, "Calefaccion", kIndividual, "Rend. estacional");
  EXPECT_EQ(Rotas(conocida, "Calefaccion", kIndividual, "1 Caldera"), V{4});

  // A hot-water service of known efficiency is no known-efficiency heating.
  Edificio mixto;
  Servicio(mixto, "ACS+Calefaccion", kIndividual, "Rend. estacional (agua)");
  EXPECT_FALSE(Hechos(mixto).calefaccionConocida);
  EXPECT_EQ(Rotas(mixto, "Calefaccion", kIndividual, "1 Caldera"), V{});

  Edificio frio;
  Servicio(frio, "Refrigeracion", kIndividual, "Equipo Split");
  EXPECT_EQ(Rotas(frio, "Calefaccion+Refrigeracion", kIndividual, "Rend. estacional (agua)"), V{3});

  // Only the first installation of each service counts.
  Edificio varias;
  Servicio(varias, "Calefaccion", kIndividual, "1 Caldera");
  Instalaciones segunda;
  // If this second installation counted, its known efficiency would break rule 4 and its central
  // typology rule 8, as in the buildings above. The empty result shows that neither is seen.
  segunda.Seleccion = "Rend. estacional";
  segunda.TipoInstalacionesG = kCentralizada;
  varias.GetSistemaResidencial(0)->AnadeInstalacion(segunda);
  EXPECT_EQ(Rotas(varias, "Calefaccion", kIndividual, "1 Caldera"), V{});
}

TEST(ReglasCoexistencia, CambioDeConfiguracionDeRendimientoConocido) {
  struct Caso {
    std::vector<const char*> servicios;  // the first is the one being changed
    const char* nueva;
    bool rechazada;
  };
  // In these rows a change is rejected only if the new configuration is of known efficiency and
  // another service shares heating or cooling with the one being changed. The service itself does
  // not count, so heating alone may change. Where the changed service includes hot water the
  // change passes, even beside a service with the same use: the rule is not symmetric.
  const Caso casos[] = {
      {{"Calefaccion"}, "Rend. estacional (agua)", false},
      {{"Calefaccion", "ACS+Calefaccion"}, "Rend. estacional (agua)", true},
      {{"Calefaccion", "ACS+Calefaccion"}, "1 BC aire-agua", false},
      {{"Refrigeracion", "Calefaccion+Refrigeracion"}, "Rend. estacional (refrigerante)", true},
      {{"Refrigeracion", "ACS+Calefaccion"}, "Rend. estacional (refrigerante)", false},
      {{"Calefaccion+Refrigeracion", "Refrigeracion"}, "Rend. estacional (agua)", true},
      {{"Calefaccion+Refrigeracion", "ACS"}, "Rend. estacional (agua)", false},
      {{"ACS", "ACS+Calefaccion"}, "Rend. estacional (agua)", false},
      {{"ACS+Calefaccion", "Calefaccion"}, "Rend. estacional (agua)", false},
      {{"ACS+Calefaccion+Refrigeracion", "Refrigeracion"}, "Rend. estacional (refrigerante)", false},
  };
  for (const Caso& c : casos) {
    Edificio e;
    // The service being changed goes in first, and all start with the same individual boiler, so
    // the rows differ only in service types and new configuration.
    for (const char* t : c.servicios) Servicio(e, t, kIndividual, "1 Caldera");
    // An empty answer means the change is allowed.
    EXPECT_EQ(!ConfiguracionRechazada(e, c.servicios[0], c.nueva).empty(), c.rechazada)
        << c.servicios[0] << " + " << c.servicios.size() - 1 << " " << c.nueva;
  }
}
