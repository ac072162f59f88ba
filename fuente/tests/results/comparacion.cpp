// The base and improved buildings side by side: the totals and HE0 bar of each kind of
// result, savings and letters, and a building without results shown as such.
#include "results/Comparacion.h"

#include <gtest/gtest.h>

#include "model/BaseCalculo.h"

namespace {

using namespace resultados;
namespace M = MensualBC;

BaseCalculo Registro(float escala) {
  BaseCalculo b;
  int k = 1;
  for (int n : {M::EmisionesCalefaccion, M::EmisionesRefrigeracion, M::EmisionesACS, M::EPRCalefaccion,
                M::EPRRefrigeracion, M::EPRACS, M::EPNoRCalefaccion, M::EPNoRRefrigeracion, M::EPNoRACS,
                M::EPTotalCalefaccion, M::EPTotalRefrigeracion, M::EPTotalACS, M::EFinalCalefaccion,
                M::EFinalRefrigeracion, M::EFinalACS, M::DemandaCalefaccion, M::DemandaRefrigeracion})
    b.Mes(n)[0] = escala * static_cast<float>(k++);
  b.EmisionesVentilacionm2 = escala * 0.5f;
  b.EPRenVentilacionm2 = escala * 0.25f;
  b.EPNoRenVentilacionm2 = escala * 0.75f;
  b.EPTotalVentilacionm2 = escala * 1.0f;
  b.ElectricidadVentilacionm2 = escala * 0.125f;
  b.SumaEmisiones = 6.0f * escala;  // stored by the rating, the fans inside heating and cooling
  b.SumaEPNoRenovable = 24.0f * escala;
  // What the building buys, by month (kWh; 10 m2): the fans' electricity of January is heating's.
  b.Mes(M::ElecCalefaccion)[1] = 130 * escala;
  b.Mes(M::ElecRefrigeracion)[7] = 140 * escala;
  b.Mes(M::ElecACS)[2] = 150 * escala;
  b.Mes(M::ElecVentilacion)[1] = 1.25f * escala;
  b.LetraEmiTotal = "C";
  b.LetraEPTotal = "D";
  b.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR] = 55.0f;
  b.OtrosResultados[ResultadoBC::LimiteEPTotal] = 99.0f;
  return b;
}

std::vector<float> Valores(const ModeloGrafico& g) {
  std::vector<float> v;
  for (const auto& p : g.puntos) v.push_back(p.valor);
  return v;
}

TEST(Comparacion, TotalesYLimitePorTipo) {
  const BaseCalculo b = Registro(1.0f), r = Registro(1.25f);
  struct Caso {
    TipoComparacion tipo;
    float totalBase;  // the base building's total bar
    bool vent;        // a ventilation bar
    float limite;     // 0: no HE0 bar
    const char* titulo;
  };
  // The totals are the certificate's: the fans sit inside heating and cooling already, in
  // every kind, so no total adds them again.
  const Caso casos[] = {
      {TipoComparacion::Emisiones, 1 + 2 + 3, true, 0, "Emisiones Totales"},
      {TipoComparacion::PrimariaRenovable, 4 + 5 + 6, true, 0, "E.primaria renov. Total"},
      {TipoComparacion::PrimariaNoRenovable, 7 + 8 + 9, true, 55.0f, "E.primaria no renov.Total"},
      {TipoComparacion::PrimariaTotal, 10 + 11 + 12, false, 99.0f, "E.primaria total"},
      {TipoComparacion::EnergiaFinal, 13.125f + 14 + 15, true, 0, "Energía final Total"},
  };
  for (const Caso& c : casos) {
    const ModeloComparacion m = Compara({&b, 10}, {&r, 10}, c.tipo, ',');
    const ModeloGrafico& t = m.graficos[EmisionesTotales];
    EXPECT_EQ(t.titulo, c.titulo);
    ASSERT_GE(t.puntos.size(), 2u);
    EXPECT_FLOAT_EQ(t.puntos[0].valor, c.totalBase) << c.titulo;
    EXPECT_EQ(t.puntos[0].etiqueta, "Actual");
    EXPECT_EQ(t.puntos[1].etiqueta, "Rehab.");
    EXPECT_EQ(t.puntos[1].color, Rgb(0, 255, 0));
    if (c.limite > 0) {
      ASSERT_EQ(t.puntos.size(), 3u) << c.titulo;
      EXPECT_EQ(t.puntos[2].etiqueta, "Limite_HE0");
      EXPECT_EQ(t.puntos[2].x, 3.0f);
      EXPECT_EQ(t.puntos[2].color, Rgb(255, 0, 0));
      EXPECT_FLOAT_EQ(t.puntos[2].valor, c.limite);
    } else {
      EXPECT_EQ(t.puntos.size(), 2u) << c.titulo;
    }
    EXPECT_EQ(m.graficos[EmisionesVent].puntos.size(), c.vent ? 2u : 0u) << c.titulo;
    EXPECT_EQ(m.ahorros[EmisionesVent].empty(), !c.vent) << c.titulo;
    EXPECT_FALSE(m.graficos[EmisionesVent].visible);
    // The improved building 1.25 times the base: -25 % everywhere.
    EXPECT_EQ(m.ahorros[EmisionesTotales], "Ahorro: -25 %") << c.titulo;
    EXPECT_EQ(m.ahorros[DemandaCale], "Ahorro: -25 %");
    EXPECT_EQ(Valores(m.graficos[DemandaRefri]), (std::vector<float>{17, 17 * 1.25f}));
    EXPECT_TRUE(m.sinCalcular.empty());
  }
  // Final energy is what the building buys by service, not what its generators give out.
  const ModeloComparacion f = Compara({&b, 10}, {&r, 10}, TipoComparacion::EnergiaFinal, ',');
  EXPECT_EQ(Valores(f.graficos[EmisionesCale]), (std::vector<float>{13.125f, 13.125f * 1.25f}));
  EXPECT_EQ(Valores(f.graficos[EmisionesRefri]), (std::vector<float>{14, 14 * 1.25f}));
  EXPECT_EQ(Valores(f.graficos[EmisionesACS]), (std::vector<float>{15, 15 * 1.25f}));
}

TEST(Comparacion, LetrasYAhorros) {
  const BaseCalculo b = Registro(1.0f), r = Registro(0.5f);
  const ModeloComparacion co2 = Compara(&b, &r, TipoComparacion::Emisiones, ',');
  EXPECT_TRUE(co2.letras);
  EXPECT_EQ(co2.letraActual, "Actual: C 6,00");  // two decimals, as the results page
  EXPECT_EQ(co2.letraRehabilitado, "Rehabilitado: C 3,00");
  const ModeloComparacion nr = Compara(&b, &r, TipoComparacion::PrimariaNoRenovable, '.');
  EXPECT_EQ(nr.letraActual, "Actual: D 24.00");
  EXPECT_EQ(nr.letraRehabilitado, "Rehabilitado: D 12.00");
  EXPECT_FALSE(Compara(&b, &r, TipoComparacion::PrimariaRenovable, ',').letras);

  struct Caso {
    float base, mejorado;
    const char* texto;
  };
  const Caso casos[] = {{10, 5, "Ahorro: 50 %"},
                        {10, 12.5f, "Ahorro: -25 %"},
                        {0, 3, ""},
                        {3, 3, "Ahorro: 0 %"},
                        {3, 0, "Ahorro: 100 %"}};
  for (const Caso& c : casos) EXPECT_EQ(TextoAhorro(c.base, c.mejorado, ','), c.texto) << c.base;
}

// A building that holds no results draws no bar, gives no saving and says so; a result
// of 0 is a result (its bar is drawn at 0).
TEST(Comparacion, EdificioSinResultados) {
  BaseCalculo cero;
  const BaseCalculo r = Registro(1.0f);
  const ModeloComparacion m = Compara(&cero, &r, TipoComparacion::Emisiones, ',');
  EXPECT_EQ(Valores(m.graficos[EmisionesCale]), (std::vector<float>{0, 1}));
  EXPECT_EQ(m.ahorros[EmisionesCale], "");  // base 0: nothing to divide by
  EXPECT_TRUE(m.sinCalcular.empty());

  const ModeloComparacion s = Compara(nullptr, &r, TipoComparacion::Emisiones, ',');
  ASSERT_EQ(s.graficos[EmisionesCale].puntos.size(), 1u);
  EXPECT_EQ(s.graficos[EmisionesCale].puntos[0].etiqueta, "Rehab.");
  EXPECT_EQ(s.graficos[EmisionesCale].puntos[0].x, 2.0f);
  for (const std::string& a : s.ahorros) EXPECT_EQ(a, "");
  EXPECT_EQ(s.letraActual, "Actual: sin calcular");
  EXPECT_NE(s.sinCalcular.find("base"), std::string::npos);
  EXPECT_NE(Compara(&r, nullptr, TipoComparacion::PrimariaTotal, ',').sinCalcular.find("mejorado"), std::string::npos);
  // Without the improved building there is no HE0 bar to draw beside it either.
  EXPECT_EQ(Compara(&r, nullptr, TipoComparacion::PrimariaTotal, ',').graficos[EmisionesTotales].puntos.size(), 1u);
}

}  // namespace
