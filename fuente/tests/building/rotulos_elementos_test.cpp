// Every slot is named in messages as its page shows it: the caption table and the
// pages' rows must agree on page and type, and no two slots may read alike.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "building/FilasOpacas.h"
#include "funbas/CamposFinitos.h"
#include "funbas/Elementos.h"
#include "model/Edificio.h"
#include "project/LectorProyectoComun.h"

namespace {

TEST(RotulosElementos, CadaFilaDeLasPaginasSeNombraPorSuPaginaYSuTipo) {
  // Holds the captions already seen; a failed insertion below means that two slots would read
  // alike in a message.
  std::set<std::string> vistos;
  for (const FilaOpaca& f : FilasOpacas()) {
    const std::string r = TFunBas::RotuloElemento(TFunBas::IndiceElemento(f.slot));
    const char* pagina = f.pagina == PaginaOpaca::Muros       ? "Muros, "
                         : f.pagina == PaginaOpaca::Cubiertas ? "Cubiertas, "
                                                              : "Suelos, ";
    // Searching backwards from position 0 can only match at the start, so this asks that the
    // caption begin with the page name.
    EXPECT_EQ(r.rfind(pagina, 0), 0u) << f.slot << ": " << r;
    // The row keeps its type from zero while the caption counts from one: tipo 0 must read "Tipo
    // 1".
    EXPECT_NE(r.find("Tipo " + std::to_string(f.tipo + 1)), std::string::npos) << f.slot << ": " << r;
    EXPECT_TRUE(vistos.insert(r).second) << f.slot << " repite " << r;
  }
  // As no caption repeats, this total also shows that the pages' rows number as many as the slots,
  // so a slot without a row would make it fail.
  EXPECT_EQ(vistos.size(), static_cast<std::size_t>(TFunBas::kNumElementos));
  // Both indices just outside the table, -1 and the count itself, give an empty caption.
  EXPECT_EQ(TFunBas::RotuloElemento(-1), "");
  EXPECT_EQ(TFunBas::RotuloElemento(TFunBas::kNumElementos), "");
}

TEST(RotulosElementos, UnaUQueNoEsNumeroSeNombraComoLaPagina) {
  struct Caso {
    const char* slot;
    float u;
    const char* esperado;
  };
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The page cannot be deduced from the slot name: MuroExt9 is shown under Suelos, as type 2 of
  // its group. Minus infinity reads the same as plus infinity, without a sign.
  const Caso casos[] = {
      {"TechoExt1", kNaN,
       "El campo 'U (W/m2K) (Cubiertas, Ext. Horiz Tipo 1)' tiene el valor NaN, que no es un número: corríjalo antes "
       "de calcular"},
      {"TechoOtro1", kInf,
       "El campo 'U (W/m2K) (Cubiertas, Otras Cubiertas Tipo 1: Medianeras)' tiene el valor infinito, que no es un "
       "número: corríjalo antes de calcular"},
      {"MuroExt6", -kInf,
       "El campo 'U (W/m2K) (Muros, Otros muros Tipo 1: Local no hab./Ext.)' tiene el valor infinito, que no es un "
       "número: corríjalo antes de calcular"},
      {"MuroExt9", kNaN,
       "El campo 'U (W/m2K) (Suelos, Otros Suelos Tipo 2: Local no hab./Exterior)' tiene el valor NaN, que no es un "
       "número: corríjalo antes de calcular"},
      {"SueloInt4", kNaN,
       "El campo 'U (W/m2K) (Suelos, Otros Suelos Tipo 2: Particiones de distinto uso)' tiene el valor NaN, que no es "
       "un número: corríjalo antes de calcular"},
  };
  for (const Caso& c : casos) {
    // A new building for each case leaves one bad U in it, so the message can only be about the
    // slot under test.
    Edificio e;
    e.GetComposicion(TFunBas::IndiceElemento(c.slot))->U = c.u;
    const std::string m = TFunBas::CampoNoNumerico(e);
    EXPECT_EQ(m, c.esperado) << c.slot;
    // The internal slot name must not reach the user, who knows the field only by its page
    // caption.
    EXPECT_EQ(m.find(c.slot), std::string::npos) << m;
  }
}

// A project file's rehabilitation mark is named by the page's box, in its type's row: the row
// the page puts that mark's box in.
TEST(RotulosElementos, CadaMarcaDeRehabilitacionSeNombraPorLaFilaDeSuCasilla) {
  int vistas = 0;
  for (const FilaOpaca& f : FilasOpacas()) {
    // Rows without a mark or without a box have nothing to name; the skip also keeps a negative
    // mark from being used as an index below.
    if (f.marca < 0 || f.casillaReh.empty()) continue;
    const std::string elemento = NombresMarcasRehabilitacion[static_cast<std::size_t>(f.marca)];
    EXPECT_EQ(lector::NombreDeCampo(elemento),
              "Reh. (" + TFunBas::RotuloElemento(TFunBas::IndiceElemento(f.slot)) + ")")
        << f.slot << " " << elemento;
    ++vistas;
  }
  // Without this count the skip above could hide a mark whose row had lost its box, and the loop
  // would still pass.
  EXPECT_EQ(vistas, NumMarcasRehabilitacion);
}

}  // namespace
