// Layer texts of the composition tables: seven texts with a decimal comma.
#include <gtest/gtest.h>

#include <array>

#include "model/Composicion.h"
#include "reports/ListadoCerramientos.h"

namespace {

// Each case passes one material through informe::TextoCapa and compares the seven texts as a
// whole. The vapour factor has a ceiling: 1000000 prints as "100000,00", while 99999 keeps its
// value. The air gap has conductivity 0 and still prints "0,180", the resistance it was given, so
// that text cannot come from dividing thickness by conductivity.
TEST(TextoCapa, SieteTextosConComaDecimal) {
  struct Caso {
    material m;
    // Same order as obtenido below: conductivity comes second and thickness last, unlike the
    // constructor's arguments.
    std::array<std::string, 7> textos;
  };
  // The material holds J/(kg K); the table's column is in kJ/(kg K).
  const Caso casos[] = {
      {material("Lana mineral", 0.04f, 0.035f, 30, 1000, "", 1.143f, 1, "", "", "", ""),
       {"Lana mineral", "0,035", "30,00", "1,00", "1,00", "1,143", "0,040"}},
      {material("Barrera de vapor", 0.001f, 0.2f, 1000, 1000, "", 0.005f, 1000000, "", "", "", ""),
       {"Barrera de vapor", "0,200", "1000,00", "1,00", "100000,00", "0,005", "0,001"}},
      {material("Lamina", 0.001f, 0.2f, 1000, 1000, "", 0.005f, 99999, "", "", "", ""),
       {"Lamina", "0,200", "1000,00", "1,00", "99999,00", "0,005", "0,001"}},
      {material("Camara de aire", 0.05f, 0, 1.2f, 1000, "", 0.18f, 1, "", "", "", ""),
       {"Camara de aire", "0,000", "1,20", "1,00", "1,00", "0,180", "0,050"}},
  };
  for (const Caso& c : casos) {
    const MC_CAPA t = informe::TextoCapa(c.m);
    const std::array<std::string, 7> obtenido = {t.Nombre,      t.Conductividad, t.Densidad, t.CalorEspecifico,
                                                 t.FactorVapor, t.Resistencia,   t.Espesor};
    EXPECT_EQ(obtenido, c.textos) << c.textos[0];
  }
}

}  // namespace
