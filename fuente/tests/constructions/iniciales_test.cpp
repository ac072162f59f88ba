// The reserved initials: the table's lines, completed from the material database.
#include <gtest/gtest.h>

#include <set>

#include "constructions/ArbolXml.h"
#include "constructions/InicialesReservadas.h"

namespace {

NodoXml Material(const char* esp, const char* ini) {
  return NodoXml{"Material", {{"especificacion", esp}, {"ini", ini}}, {}};
}

TEST(InicialesReservadas, LineasDeLaTablaCompletadasConLaBaseDeDatos) {
  // The tree plants two clashes. "HA" appears in two groups, and the entry met first has to win,
  // so "Segundo" must not show. "LH" and "XX" carry database texts that lose to the table's own,
  // so neither "Del fichero" nor "Usuario" may appear below.
  const NodoXml raiz{
      "MaterialesTalvo",
      {},
      {NodoXml{"verticales",
               {},
               {NodoXml{"cte",
                        {},
                        {NodoXml{"grupo", {{"name", "Hormigones"}}, {Material("Hormigón armado", "HA")}},
                         NodoXml{"grupo", {{"name", "Otra"}}, {Material("Segundo", "HA")}},
                         NodoXml{"grupo", {{"name", "Fábricas"}}, {Material("Del fichero", "LH")}}}},
                NodoXml{"nocte", {}, {NodoXml{"grupo", {{"name", "Sin inercia"}}, {Material("Usuario", "XX")}}}}}}}};
  const auto lineas = LineasInicialesReservadas(raiz);
  ASSERT_EQ(lineas.size(), 116u);
  EXPECT_EQ(lineas.front(), "AC\t\t");  // named nowhere: the initials alone
  EXPECT_EQ(lineas.back(), "ZI\t\t");
  struct Caso {
    // Zero-based position, so 114 is the last line but one of the 116.
    std::size_t linea;
    const char* texto;
  };
  const Caso casos[] = {
      {45, "HA\tHormigones\tHormigón armado"},           // the first entry of the database
      {51, "LH\tFábricas de ladrillo\tLadrillo hueco"},  // the table's own texts win
      {17, "CA\tCám. aire sin ventilar\tCámara aire sin ventilar"},
      {26, "CS\tCám. aire sin ventilar\tCámara aire sin ventilar"},
      {114, "XX\tSin inercia\tMaterial no código técnico sin inercia"},
  };
  for (const Caso& c : casos) EXPECT_EQ(lineas[c.linea], c.texto);
  std::set<std::string> distintas;
  // The first two bytes are the initials. CA and CS share their texts, but a repeated pair of
  // initials would leave the set smaller than 116.
  for (const auto& l : lineas) distintas.insert(l.substr(0, 2));
  EXPECT_EQ(distintas.size(), 116u);
}

}  // namespace
