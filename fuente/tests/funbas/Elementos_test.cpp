/*
 * Checks the fixed table of building elements in both directions, slot to name and name to slot,
 * then the lookups from name to family and from orientation text to index. The functions are
 * called with plain values and share no state, so the tests can run in any order. Unknown input
 * gives an empty string or -1.
 */
#include "funbas/Elementos.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Elementos, NombresEIndicesIdaYVuelta) {
  std::set<std::string> nombres;
  for (int i = 0; i < TFunBas::kNumElementos; ++i) {
    const std::string n = TFunBas::NombreElemento(i);
    ASSERT_FALSE(n.empty()) << i;
    EXPECT_TRUE(nombres.insert(n).second) << n;
    EXPECT_EQ(TFunBas::IndiceElemento(n), i) << n;
    // Every slot belongs to a family.
    EXPECT_FALSE(TFunBas::TipoElemento(n).empty()) << n;
  }
  // Slot 51 is the last with a name, so 52 is the first index past the end.
  EXPECT_EQ(TFunBas::NombreElemento(52), "");
  EXPECT_EQ(TFunBas::NombreElemento(-1), "");
  EXPECT_EQ(TFunBas::IndiceElemento("MuroExt10"), -1);
  // The fixed order has gaps and swaps.
  EXPECT_EQ(TFunBas::IndiceElemento("MuroOtro5"), 8);
  EXPECT_EQ(TFunBas::IndiceElemento("MuroOtro2"), 9);
  EXPECT_EQ(TFunBas::IndiceElemento("SueloOtro3"), 41);
  EXPECT_EQ(TFunBas::IndiceElemento("SueloOtro2"), 42);
  EXPECT_EQ(TFunBas::IndiceElemento("SueloInt4"), 51);
}

TEST(Elementos, Familias) {
  // Bare family names are not treated alike: MuroExt returns itself, TechoInc nothing. Case
  // matters too.
  const std::pair<const char*, const char*> casos[] = {
      {"MuroOtro8", "MuroInt"}, {"TechoVent2", "TechoInc"},  {"SueloVent1", "TechoInt"},  {"MuroExt", "MuroExt"},
      {"TechoInc", ""},         {"SueloVent2", "TechoInt"},  {"TechoTerr3", "TechoTerr"}, {"MuroOtro4", ""},
      {"muroext1", ""},         {"SueloTerr2", "SueloTerr"}, {"TechoVent4", "TechoInc"},  {"", ""},
  };
  for (const auto& [nombre, familia] : casos) EXPECT_EQ(TFunBas::TipoElemento(nombre), familia) << nombre;
}

TEST(Elementos, Orientaciones) {
  // Matching is exact: "Hz" is known but "HZ" is not.
  const std::pair<const char*, int> casos[] = {
      {"N", 0},  {"NORTE", 0},      {"O", 1},   {"SUROESTE", 2}, {"S", 3},   {"SE", 4}, {"ESTE", 5},
      {"Hz", 6}, {"HORIZONTAL", 6}, {"SOM", 7}, {"norte", -1},   {"NE", -1}, {"", -1},  {"HZ", -1},
  };
  for (const auto& [texto, indice] : casos) EXPECT_EQ(TFunBas::IndiceOrientacion(texto), indice) << texto;
}

}  // namespace
