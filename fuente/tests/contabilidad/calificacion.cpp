#include "engine/contabilidad/Calificacion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/contabilidad/Ayudas.h"
#include "engine/contabilidad/Indicadores.h"
#include "engine/contabilidad/Letras.h"

using namespace engine::contabilidad;

namespace {

BaseCalculo ConFactores() {
  BaseCalculo bc;
  bc.FactoresCO2[FactorBC::ElectricidadPeninsular] = 0.331f;
  bc.FactoresEPNoR[FactorBC::ElectricidadPeninsular] = 1.954f;
  bc.FactoresEPR[FactorBC::ElectricidadPeninsular] = 0.414f;
  bc.FactoresEPTotal[FactorBC::ElectricidadPeninsular] = 2.368f;
  bc.FactoresCO2[FactorBC::GasNatural] = 0.252f;
  bc.FactoresEPNoR[FactorBC::GasNatural] = 1.19f;
  return bc;
}

// Every column rated with boundaries 10, 20 ... 60.
void EscalaEnTodas(BaseCalculo& bc) {
  for (int f = 0; f < 6; ++f) bc.LimitesCalificacion[f].fill(10.0f * static_cast<float>(f + 1));
}

TEST(Calificacion, SumasGlobalesYLetras) {
  struct Caso {
    const char* zona;
    float cal, ref, acs;
    const char* letraGlobal;
    const char* letraRefrig;
  };
  const Caso casos[] = {
      {"D3", 10, 5, 3, "B", "A"},
      {"D1", 10, 5, 3, "B", "( - )"},  // cooling still counts in the global sums
      {"D3", 20, 15, 10, "E", "B"},
      {"E1", 40, 10, 20, "G", "( - )"},  // 70 on an existing building's global column
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    BaseCalculo bc = ConFactores();
    EscalaEnTodas(bc);
    bc.Mes(MensualBC::EmisionesCalefaccion)[0] = c.cal;
    bc.Mes(MensualBC::EmisionesRefrigeracion)[0] = c.ref;
    bc.Mes(MensualBC::EmisionesACS)[0] = c.acs;
    bc.Mes(MensualBC::EPNoRCalefaccion)[0] = c.cal;
    bc.Mes(MensualBC::EPNoRRefrigeracion)[0] = c.ref;
    bc.Mes(MensualBC::EPNoRACS)[0] = c.acs;
    bc.Mes(MensualBC::ElecVentilacion)[0] = 5000;  // ventilation never enters the globals
    const TablaConversion t(bc, "Madrid");
    const auto avisos = CalculaCalificacion(bc, t, {c.zona, "Madrid", 0, false, 100});
    EXPECT_TRUE(avisos.empty());
    EXPECT_FLOAT_EQ(bc.SumaEmisiones, c.cal + c.ref + c.acs);
    EXPECT_FLOAT_EQ(bc.SumaEPNoRenovable, c.cal + c.ref + c.acs);
    EXPECT_EQ(bc.LetraEmiTotal, c.letraGlobal);
    EXPECT_EQ(bc.LetraEPTotal, c.letraGlobal);
    EXPECT_EQ(bc.LetraEmiRefrig, c.letraRefrig);
    EXPECT_EQ(bc.LetraEPRefrig, c.letraRefrig);
    EXPECT_EQ(bc.LetraDemRefrig, std::string(c.letraRefrig) == "( - )" ? "( - )" : "A");
  }
}

TEST(Calificacion, VentilacionNetaDeFotovoltaica) {
  struct Caso {
    float e, f;  // fans' electricity and their photovoltaic share, kWh a year
  };
  const Caso casos[] = {{1000, 0}, {1000, 1000}, {1000, 400}, {0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.f);
    BaseCalculo bc = ConFactores();
    bc.Mes(MensualBC::ElecVentilacion)[0] = c.e;
    bc.Mes(MensualBC::FVCompensaVentilacion)[0] = c.f;
    const TablaConversion t(bc, "Madrid");
    CalculaCalificacion(bc, t, {"D3", "Madrid", 0, true, 100});
    const float red = c.e - c.f;
    EXPECT_FLOAT_EQ(bc.EmisionesVentilacionm2, red * 0.331f / 100);
    EXPECT_FLOAT_EQ(bc.EPNoRenVentilacionm2, red * 1.954f / 100);
    EXPECT_FLOAT_EQ(bc.EPRenVentilacionm2, (red * 0.414f + c.f) / 100);
    EXPECT_FLOAT_EQ(bc.EPTotalVentilacionm2, (red * 2.368f + c.f) / 100);
    EXPECT_FLOAT_EQ(bc.ElectricidadVentilacionm2, c.e / 100);
  }
  // With photovoltaics covering everything: no emissions, renewable and total = E / A.
  BaseCalculo bc = ConFactores();
  bc.Mes(MensualBC::ElecVentilacion)[0] = 800;
  bc.Mes(MensualBC::FVCompensaVentilacion)[0] = 800;
  CalculaCalificacion(bc, TablaConversion(bc, ""), {"D3", "", 0, true, 200});
  EXPECT_EQ(bc.EmisionesVentilacionm2, 0.0f);
  EXPECT_EQ(bc.EPNoRenVentilacionm2, 0.0f);
  EXPECT_FLOAT_EQ(bc.EPRenVentilacionm2, 4.0f);
  EXPECT_FLOAT_EQ(bc.EPTotalVentilacionm2, 4.0f);
}

TEST(Calificacion, SinEscalaAvisaYNoDaLetra) {
  BaseCalculo bc = ConFactores();
  // Only the global primary energy has a scale.
  for (int f = 0; f < 6; ++f) bc.LimitesCalificacion[f][LimiteBC::CEPtotal] = 10.0f * static_cast<float>(f + 1);
  bc.Mes(MensualBC::EPNoRCalefaccion)[0] = 25;
  bc.Mes(MensualBC::ElecVentilacion)[0] = 100;
  const auto avisos = CalculaCalificacion(bc, TablaConversion(bc, ""), {"B4", "", 1, true, 100});
  EXPECT_EQ(bc.LetraEPTotal, "C");
  for (const std::string* l : {&bc.LetraDemCalef, &bc.LetraDemRefrig, &bc.LetraEmiCalef, &bc.LetraEmiRefrig,
                               &bc.LetraEmiACS, &bc.LetraEmiTotal, &bc.LetraEPCalef, &bc.LetraEPRefrig, &bc.LetraEPACS})
    EXPECT_EQ(*l, "");
  ASSERT_EQ(avisos.size(), 9u);
  EXPECT_NE(avisos[0].find("\"B4\""), std::string::npos);
  EXPECT_NE(avisos[0].find("demanda de calefacción"), std::string::npos);
  EXPECT_NE(avisos[0].find("Bloque"), std::string::npos);
  // The other results stand.
  EXPECT_FLOAT_EQ(bc.SumaEPNoRenovable, 25.0f);
  EXPECT_FLOAT_EQ(bc.ElectricidadVentilacionm2, 1.0f);
}

TEST(Calificacion, RatioSolar) {
  struct Caso {
    float captada;  // per month
    float demanda;  // per m2 and month
    float generadores, defecto;
    float ratio;
    float almacenado = 0;  // kWh the tanks stored over the year
  };
  // Area 100: Q = 12 x 100 x demand; C = 12 x captured; the other losses 0.
  const Caso casos[] = {
      {100, 1.05f, 0, 0, 1.05f},
      {100, 1.2f, 0, 0, 1.0f},
      {100, 0.85f, 0, 0, 1.0f},
      {0, 1.0f, 0, 0, 1.0f},
      {100, 1.0f, 60, 0, 0.95f},
      {100, 1.0f, 0, 60, 0.95f},
      // The default system's heat, like the generators', is heat the collectors did not give.
      {100, 1.0f, 30, 30, 0.95f},
      // What the tanks stored over the year the collectors gave too; what they gave back, not.
      {100, 1.0f, 0, 0, 1.05f, 60},
      {100, 1.0f, 0, 0, 0.95f, -60},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ratio);
    BaseCalculo bc;
    for (std::size_t m = 1; m <= 12; ++m) {
      bc.Mes(MensualBC::EnergiaCaptada)[m] = c.captada;
      bc.Mes(MensualBC::DemandaACS)[m] = c.demanda;
    }
    bc.Mes(MensualBC::EnergiaCaptada)[0] = 12 * c.captada;
    bc.OtrosResultados[ResultadoBC::CalorAlmacenadoACS] = c.almacenado;
    const float r = RatioSolar(bc, 100, c.generadores, c.defecto);
    EXPECT_NEAR(r, c.ratio, 1e-5f);
    AplicaRatioSolar(bc, r);
    float suma = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
      EXPECT_FLOAT_EQ(bc.Mes(MensualBC::EnergiaCaptada)[m], c.captada * r);
      suma += bc.Mes(MensualBC::EnergiaCaptada)[m];
    }
    EXPECT_FLOAT_EQ(bc.Mes(MensualBC::EnergiaCaptada)[0], suma);  // the year is the sum of its months
  }
  // Just outside the bounds in single precision: back to 1.
  BaseCalculo bc;
  bc.Mes(MensualBC::EnergiaCaptada)[1] = 1;
  bc.Mes(MensualBC::DemandaACS)[1] = std::nextafter(1.1f, 2.0f);
  EXPECT_EQ(RatioSolar(bc, 1, 0, 0), 1.0f);
  bc.Mes(MensualBC::DemandaACS)[1] = std::nextafter(0.9f, 0.0f);
  EXPECT_EQ(RatioSolar(bc, 1, 0, 0), 1.0f);
}

TEST(Calificacion, TerciarioPorIndices) {
  BaseCalculo bc = ConFactores();
  EscalaEnTodas(bc);
  bc.Mes(MensualBC::DemandaCalefaccion)[0] = 1.2f;  // would be "D" on the index scale
  bc.Mes(MensualBC::DemandaRefrigeracion)[0] = 30;
  bc.Mes(MensualBC::EmisionesCalefaccion)[0] = 10;
  bc.Mes(MensualBC::EPNoRCalefaccion)[0] = 40;
  const TablaConversion t(bc, "Madrid");
  EXPECT_TRUE(CalculaCalificacion(bc, t, {"C2", "Madrid", 4, true, 100}).empty());
  EXPECT_EQ(bc.LetraDemCalef, "");
  // Reference: heating 2 kWh/m2 (0.6), cooling 20 (1.5); gas 1/0.7 for heating.
  ResultadosSistemasReferencia(bc, t, "IV", 0, 2.0f, 20.0f, 0.0f, 0.0f);
  EXPECT_EQ(bc.LetraDemCalef, "B");
  EXPECT_EQ(bc.LetraDemRefrig, "E");
  const float refCO2 = bc.ValoresReferencia[ReferenciaBC::EmisionesCalefaccionRef];
  EXPECT_FLOAT_EQ(refCO2, 2.0f / 0.7f * 0.252f);
  EXPECT_EQ(bc.LetraEmiCalef, LetraIndice(10.0f / refCO2));
  EXPECT_EQ(bc.LetraEmiACS, "");  // no reference above 0
}

// A reference whose scale prints a boundary as 0,00 rates nothing: no letter, no scale and
// no index for that service, whatever the building's own figure. A reference of 0,006 prints
// as 0,01 but its scale reads A 0,00 B 0,00 C 0,01 ... F 0,01; from 0,0125 on class A's
// boundary prints.
TEST(Calificacion, TerciarioSinReferenciaQueSeImprima) {
  const struct {
    float referencia;
    bool califica;
  } casos[] = {{0.0f, false},    {1e-6f, false},  {0.0049f, false}, {0.006f, false},
               {0.0124f, false}, {0.0125f, true}, {0.02f, true}};
  for (const auto& c : casos) {
    BaseCalculo bc;
    EscalaEnTodas(bc);
    for (float& r : bc.ValoresReferencia) r = 10.0f;
    bc.ValoresReferencia[ReferenciaBC::DemandaCalefaccionRef] = c.referencia;
    bc.ValoresReferencia[ReferenciaBC::EmisionesCalefaccionRef] = c.referencia;
    bc.ValoresReferencia[ReferenciaBC::EmisionesIluminacionRef] = c.referencia;
    bc.Mes(MensualBC::DemandaCalefaccion)[0] = -0.001f;  // a warm island's heating
    bc.Mes(MensualBC::EmisionesCalefaccion)[0] = 0.001f;
    bc.Mes(MensualBC::EmisionesIluminacion)[0] = 0.001f;
    bc.Mes(MensualBC::EPNoRCalefaccion)[0] = 5.0f;
    CalificaPorIndices(bc);
    SCOPED_TRACE(c.referencia);
    EXPECT_EQ(!bc.LetraDemCalef.empty(), c.califica);
    EXPECT_EQ(!bc.LetraEmiCalef.empty(), c.califica);
    EXPECT_EQ(!IndicadoresDe(bc, true).letraEmisionesIluminacion.empty(), c.califica);
    EXPECT_EQ(bc.LetraEPCalef, LetraIndice(0.5f));  // the others keep theirs
    const LimitesEscala l = EscalaEnUnidades(bc, true);
    EXPECT_EQ(EscalaEstablecida(l, LimiteBC::DemandaCalefaccion), c.califica);
    EXPECT_EQ(EscalaEstablecida(l, LimiteBC::EmisionesCalefaccion), c.califica);
    EXPECT_TRUE(EscalaEstablecida(l, LimiteBC::CEPcalefaccion));
  }
}

}  // namespace
