/*
 * Checks CalculaLimitesCodigo by filling an EntradaLimites and comparing the returned
 * LimitesCodigo. A table of hand-worked rows covers listed zones, codes outside the tables, island
 * and tertiary factors and the new/existing split. Two further tests cover a zone that yields no
 * limits and a zero superficie. No state is shared: each row or zone builds its own input, so rows
 * can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include "engine/contabilidad/LimitesCodigo.h"

using namespace engine::contabilidad;

namespace {

// One row: the inputs down to cfi, then the four expected limits. The heating figure depends on
// superficie: E1 gives 50 at 300 and 70 at 100, which fits 40 + 3000 / superficie.
struct Caso {
  const char* zona;
  const char* provincia;
  int tipologia;
  bool nuevo;
  float superficie, cfi;
  float calefaccion, refrigeracion, nren, tot;
};

TEST(LimitesCodigo, TablaDeZonas) {
  // clang-format off
  const Caso casos[] = {
      {"D2",     "Madrid",  0, true,  200, 0,  37,      15, 38,    76},
      {"C4",     "Madrid",  0, true,  100, 0,  30,      20, 32,    64},
      {"C4",     "Madrid",  0, true,  50,  0,  40,      20, 32,    64},
      {"A2c",    "Las Palmas", 0, true, 100, 0, 15,     15, 31.25f, 57.5f},
      {"B3c",    "Ceuta",   0, false, 100, 0,  15,      15, 68.75f, 92},
      {"alfa3c", "Las Palmas", 0, false, 100, 0, 15,    15, 50,    63.25f},
      {"D3",     "Madrid",  0, true,  100, 0,  47,      15, 38,    76},   // Existente + Ampliación counts as new
      {"D3",     "Madrid",  0, false, 100, 0,  47,      15, 70,    105},
      {"E1",     "Burgos",  0, true,  300, 0,  50,      15, 43,    86},
      {"C2c",    "Las Palmas", 5, true, 100, 10, 30,    15, 161,   322},
      {"E1",     "Burgos",  4, true,  100, 0,  70,      15, 10,    120},
      {"D1",     "Melilla", 0, true,  100, 0,  47,      15, 38,    76},   // residential D: no factor
      {"D1",     "Melilla", 3, true,  100, 0,  47,      15, 28,    182},  // tertiary: x 1.4
      {"B3",     "Illes Balears", 0, true, 100, 0, 15,  15, 35,    64.4f},  // islands with peninsular codes
      {"B3",     "Baleares", 0, true, 100, 0, 15,       15, 35,    64.4f},  // by any of their names
      // Codes the tables do not list: their winter letter, extra-peninsular factor for "c".
      {"A1c",    "Santa Cruz de Tenerife", 0, true, 100, 0, 15, 15, 31.25f, 57.5f},
      {"A4c",    "Las Palmas", 0, true, 100, 0, 15,     20, 31.25f, 57.5f},
      {"C1c",    "Las Palmas", 0, false, 100, 0, 30,    15, 81.25f, 103.5f},
      {"D2c",    "Santa Cruz de Tenerife", 0, true, 200, 0, 37, 15, 47.5f, 87.4f},
      {"E1c",    "Santa Cruz de Tenerife", 3, true, 100, 5, 70, 15, 70,   231},
      {"alfa1c", "Las Palmas", 0, true, 100, 0, 15,     15, 25,    46},
      {"alfa4c", "Las Palmas", 3, true, 100, 0, 15,     20, 98,    231},
  };
  // clang-format on
  for (const Caso& c : casos) {
    // The first operand must be a std::string, because + does not join two char pointers. The
    // trace names the failing row.
    SCOPED_TRACE(std::string(c.zona) + " " + c.provincia + " uso " + std::to_string(c.tipologia));
    EntradaLimites e;
    e.zona = c.zona;
    e.provincia = c.provincia;
    e.tipologia = c.tipologia;
    e.nuevo = c.nuevo;
    e.superficie = c.superficie;
    e.cfi = c.cfi;
    const LimitesCodigo l = CalculaLimitesCodigo(e);
    // An empty aviso is what marks the limits as found; the zone test below expects text there
    // together with zeros.
    EXPECT_TRUE(l.aviso.empty());
    EXPECT_FLOAT_EQ(l.demandaCalefaccion, c.calefaccion);
    EXPECT_FLOAT_EQ(l.demandaRefrigeracion, c.refrigeracion);
    EXPECT_FLOAT_EQ(l.epNoRenovable, c.nren);
    EXPECT_FLOAT_EQ(l.epTotal, c.tot);
  }
}

TEST(LimitesCodigo, ZonaDesconocidaSinLimites) {
  // Codes are matched exactly: lower-case "a3" and "alfa1" without its final c are unknown, like
  // an empty text.
  for (const char* z : {"a3", "alfa1", "", "F1"}) {
    EntradaLimites e;
    e.zona = z;
    const LimitesCodigo l = CalculaLimitesCodigo(e);
    EXPECT_FALSE(l.aviso.empty()) << z;
    EXPECT_EQ(l.epNoRenovable, 0.0f);
    EXPECT_EQ(l.demandaCalefaccion, 0.0f);
  }
}

// With no area the term that depends on it is left out instead of dividing by zero, so E1 keeps
// its base of 40.
TEST(LimitesCodigo, SinSuperficieSoloLaBase) {
  EntradaLimites e;
  e.zona = "E1";
  e.superficie = 0;
  EXPECT_FLOAT_EQ(CalculaLimitesCodigo(e).demandaCalefaccion, 40.0f);
}

}  // namespace
