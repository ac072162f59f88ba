// A database composition given to a slot: layers, pool, flags and U.
#include <gtest/gtest.h>

#include "app/AyudasVentana.h"
#include "constructions/ArbolXml.h"
#include "constructions/AsignaComposicion.h"
#include "constructions/BaseDatosMuros.h"
#include "model/Edificio.h"

namespace {

NodoXml CapaNodo(const char* nombre, const char* esp, const char* den, const char* rterm, const char* cte) {
  return NodoXml{"Capa",
                 {{"grupo_name", "G"},
                  {"especificacion", nombre},
                  {"espesor", esp},
                  {"k", "0,5"},
                  {"den", den},
                  {"cp", "1000"},
                  {"rvapor", "10"},
                  {"rterm", rterm},
                  {"ini", "LH"},
                  {"cte", cte}},
                 {}};
}

TEST(AsignaComposicion, CapasPoolYU) {
  const NodoXml base{
      "Composicion",
      {{"name", "Muro"}},
      {CapaNodo("Ladrillo", "0,1", "1200", "0,2", "cte"), CapaNodo("Ladrillo", "0.1", "1200", "0,2", "CTE"),
       CapaNodo("Yeso", "0,015", "900", "0,05", "nocte")}};
  Edificio e;
  AsignaComposicion(e, 0, "Muros_exterior-interior", "Muro", &base);
  const composicion& c = *e.GetComposicion(0);
  EXPECT_EQ(c.Nombre, "Muro");
  ASSERT_EQ(c.NumCapas(), 3);
  EXPECT_EQ(c.GetMaterial(0)->Pertenece_a_base_de_datos_CTE, "SI");
  EXPECT_EQ(c.GetMaterial(2)->Pertenece_a_base_de_datos_CTE, "NO");
  EXPECT_EQ(c.GetMaterial(0)->Aplicacion, "M");
  {
    const NodoXml mayusculas{"Composicion", {{"name", "M"}}, {CapaNodo("Otro", "0,1", "1", "0,1", "CTE")}};
    Edificio f;
    AsignaComposicion(f, 0, "Muros_exterior-interior", "M", &mayusculas);
    EXPECT_EQ(f.GetComposicion(0)->GetMaterial(0)->Pertenece_a_base_de_datos_CTE, "NO");  // "CTE" is not "cte"
  }
  // The U the chooser lists for the same layers, to the last bit.
  const float he = CoeficienteSuperficial("Muros_exterior-interior", "he");
  const float hi = CoeficienteSuperficial("Muros_exterior-interior", "hi");
  EXPECT_EQ(c.U, UComposicionAlmacenada(CapasDeNodo(base), he, hi));

  Edificio cubierta;
  AsignaComposicion(cubierta, 15, "Forjados_exterior-interior", "Muro", &base);
  EXPECT_EQ(cubierta.GetComposicion(15)->GetMaterial(0)->Aplicacion, "F");

  // The same composition in a second slot shares the pooled materials.
  AsignaComposicion(e, 15, "Muros_exterior-interior", "Muro", &base);
  AsignaComposicion(e, 1, "Muros_exterior-interior", "Muro", &base);
  EXPECT_EQ(e.GetComposicion(1)->GetMaterial(0), c.GetMaterial(0));
  // MENDED: the second layer differs in its catalogue flag, so it keeps a material of its own.
  EXPECT_NE(c.GetMaterial(1), c.GetMaterial(0));
  EXPECT_EQ(c.GetMaterial(0)->NumUsos(), 3);
  const int antes = e.NumMateriales();

  // Reassigning leaves in the pool only materials some layer uses.
  const NodoXml otra{"Composicion", {{"name", "Otra"}}, {CapaNodo("Piedra", "0,3", "2600", "0,1", "cte")}};
  AsignaComposicion(e, 15, "Muros_exterior-interior", "Otra", &otra);
  EXPECT_EQ(e.NumMateriales(), antes + 1);
  AsignaComposicion(e, 0, "Muros_exterior-interior", "Otra", &otra);
  AsignaComposicion(e, 1, "Muros_exterior-interior", "Otra", &otra);
  EXPECT_EQ(e.NumMateriales(), 1);
  for (int i = 0; i < e.NumMateriales(); ++i) EXPECT_GT(e.GetMaterial(i)->NumUsos(), 0);

  // Not found: the name stays, no layers, the U of the two surfaces alone.
  AsignaComposicion(e, 5, "Muros_terreno-interior", "", nullptr);
  EXPECT_EQ(e.GetComposicion(5)->NumCapas(), 0);
  EXPECT_FLOAT_EQ(e.GetComposicion(5)->U, 1 / (1 / 7.69f + 1 / 9999.f));
}

TEST(AsignaComposicion, UnSlotGuardadoYAsignadoDeNuevoDaLasMismasCapas) {
  const NodoXml base{
      "Composicion",
      {{"name", "Muro"}},
      {CapaNodo("Ladrillo", "0,1154", "1200", "0,2219", "cte"), CapaNodo("Yeso", "0,015", "900", "0,05", "nocte")}};
  Edificio e;
  AsignaComposicion(e, 0, "Muros_exterior-interior", "Muro", &base);
  const auto capas = CapasDeComposicion(*e.GetComposicion(0));
  ASSERT_EQ(capas.size(), 2u);
  EXPECT_EQ(capas[0][espesor], "0,115");  // the file's decimals
  EXPECT_EQ(capas[0][rterm], "0,222");
  EXPECT_EQ(capas[1][cte], "nocte");
  const NodoXml guardada = NodoComposicion("Muro", capas);
  Edificio otro;
  AsignaComposicion(otro, 0, "Muros_exterior-interior", "Muro", &guardada);
  EXPECT_EQ(CapasDeComposicion(*otro.GetComposicion(0)), capas);
}

// MENDED: layers share a pooled material only when every stored field is
// equal; name, thickness and conductivity alone no longer merge them.
TEST(AsignaComposicion, SoloCapasIgualesEnTodoCompartenMaterial) {
  struct Caso {
    const char* que;
    const char* atributo;
    const char* valor;
    bool comparten;
  };
  const Caso casos[] = {
      {"the same layer, point decimals", "espesor", "0.1", true},
      {"density", "den", "900", false},
      {"specific heat", "cp", "800", false},
      {"vapour factor", "rvapor", "5", false},
      {"thermal resistance (an air gap of a roof)", "rterm", "0,16", false},
      {"initials", "ini", "LM", false},
      {"group", "grupo_name", "Otro", false},
      {"catalogue flag", "cte", "nocte", false},
  };
  for (const Caso& caso : casos) {
    NodoXml segunda = CapaNodo("Ladrillo", "0,1", "1200", "0,18", "cte");
    segunda.PonAtributo(caso.atributo, caso.valor);
    const NodoXml base{"Composicion", {{"name", "M"}}, {CapaNodo("Ladrillo", "0,1", "1200", "0,18", "cte"), segunda}};
    Edificio e;
    AsignaComposicion(e, 0, "Muros_exterior-interior", "M", &base);
    const composicion& c = *e.GetComposicion(0);
    ASSERT_EQ(c.NumCapas(), 2);
    EXPECT_EQ(c.GetMaterial(0) == c.GetMaterial(1), caso.comparten) << caso.que;
    EXPECT_EQ(e.NumMateriales(), caso.comparten ? 1 : 2) << caso.que;
    // Each layer keeps the value it was read with.
    EXPECT_EQ(CapasDeComposicion(c)[1][grupo_name], segunda.Atributo("grupo_name")) << caso.que;
  }
  // A wall and a roof given the same layer differ in their application.
  const NodoXml capa{"Composicion", {{"name", "M"}}, {CapaNodo("Ladrillo", "0,1", "1200", "0,18", "cte")}};
  Edificio e;
  AsignaComposicion(e, 0, "Muros_exterior-interior", "M", &capa);
  AsignaComposicion(e, 15, "Forjados_exterior-interior", "M", &capa);
  EXPECT_NE(e.GetComposicion(0)->GetMaterial(0), e.GetComposicion(15)->GetMaterial(0));
}

}  // namespace
