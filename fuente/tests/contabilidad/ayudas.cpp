/*
 * Checks the small calculations around the energy accounts: lighting load, weekly profile mean,
 * minimum solar share and the reference systems against which a building is compared. Inputs are
 * made up by hand, so each expected figure can be worked out on paper. Hourly series are filled
 * from index 1, while monthly rows hold the year at 0 and the months from 1. The reference and
 * lighting tests set only the conversion factors they need in a BaseCalculo, build a
 * TablaConversion for a province from it, and then read the results back from the same
 * BaseCalculo.
 */
#include "engine/contabilidad/Ayudas.h"

#include <gtest/gtest.h>

#include "funbas/SolarTermica.h"
#include "model/DatosGenerales.h"

using namespace engine::contabilidad;
using engine::SerieHoraria;

namespace {

TEST(Ayudas, IluminacionDelUso) {
  DatosGenerales dg;
  dg.EPotIluMax = 12;
  dg.VEII = 2;
  // 12 / 2 x 100 = 600 percent; with a VEII of 0 there is nothing to divide by and the answer is
  // 100.
  EXPECT_FLOAT_EQ(PorcentajeDatosGenerales(dg), 600.0f);
  dg.VEII = 0;
  EXPECT_FLOAT_EQ(PorcentajeDatosGenerales(dg), 100.0f);

  // The shop windows are spread over the floor once, however often the value is stored.
  DatosGenerales l;
  l.EPotIluMax = 10;
  l.Iluminacion = 10;
  l.Qescaparates = 500;
  for (int vez = 0; vez < 3; ++vez) {
    // The result goes back into the field it may read. Each pass must start again from the
    // installed 10 and add 500 / 100 = 5; adding to the stored value would give 20 on the second
    // pass.
    l.Iluminacion = CocienteDatosGenerales(l, 100);
    EXPECT_FLOAT_EQ(l.Iluminacion, 15.0f) << vez;
  }
  l.Qescaparates = 0;
  EXPECT_FLOAT_EQ(CocienteDatosGenerales(l, 100), 10.0f);
  EXPECT_FLOAT_EQ(CocienteDatosGenerales(l, 0), 10.0f);
  // No installed power entered: the use's lighting load stands.
  DatosGenerales sin;
  sin.Iluminacion = 8;
  sin.Qescaparates = 500;
  // Not 13: without installed power the shop windows are not added either.
  EXPECT_FLOAT_EQ(CocienteDatosGenerales(sin, 100), 8.0f);
}

TEST(Ayudas, MediaPerfilSemanal) {
  SerieHoraria o{}, i{}, e{};
  for (int h = 1; h <= 168; ++h) {
    o[h] = 2;
    i[h] = 5;
    e[h] = 3;
  }
  for (int h = 169; h <= engine::kHorasAno; ++h) o[h] = 1000;  // outside the first week
  // 2 + 5 + 3 = 10 over hours 1 to 168. Index 0 is left at zero, so a mean that started there
  // would come out below 10.
  EXPECT_FLOAT_EQ(MediaPerfilSemanal(o, i, e), 10.0f);
}

TEST(Ayudas, ContribucionSolarMinima) {
  struct Caso {
    float litros;
    float fraccion[5];
  };
  // The cases sit on both sides of each step: 50, 5000 and 10000 litres still belong to the lower
  // band.
  const Caso casos[] = {{50, {0, 0, 0, 0, 0}},
                        {51, {0.3f, 0.3f, 0.4f, 0.5f, 0.6f}},
                        {5000, {0.3f, 0.3f, 0.4f, 0.5f, 0.6f}},
                        {5001, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
                        {10000, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}},
                        {10001, {0.3f, 0.5f, 0.6f, 0.7f, 0.7f}}};
  const char* zonas[] = {"I", "II", "III", "IV", "V"};
  for (const Caso& c : casos)
    for (int z = 0; z < 5; ++z)
      EXPECT_FLOAT_EQ(TFunBas::ContribucionSolarMinimaZona(zonas[z], c.litros), c.fraccion[z])
          << c.litros << " " << zonas[z];
}

TEST(Ayudas, SistemasDeReferencia) {
  BaseCalculo bc;
  // Only gas and the Canary electricity have factors, so a wrong region would show up as zero
  // emissions.
  bc.FactoresCO2[FactorBC::GasNatural] = 0.252f;
  bc.FactoresEPNoR[FactorBC::GasNatural] = 1.19f;
  bc.FactoresCO2[FactorBC::ElectricidadCanarias] = 0.776f;
  bc.FactoresEPNoR[FactorBC::ElectricidadCanarias] = 2.924f;
  const TablaConversion t(bc, "Las Palmas");
  struct Caso {
    float litros, acs, acsReferencia;
  };
  // The hot water is cut by the minimum solar share of zone IV: 0.5 at 1000 litres leaves 10 of
  // 20, 0 at 50 litres leaves all 20, and 0.7 at 20000 litres leaves 3 of 10.
  const Caso casos[] = {{1000, 20, 10}, {50, 20, 20}, {20000, 10, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.litros);
    // The same bc serves all three cases, so a call has to overwrite the earlier reference values,
    // not add to them.
    ResultadosSistemasReferencia(bc, t, "IV", c.litros, 30, 17, c.acs, 8);
    const auto& r = bc.ValoresReferencia;
    EXPECT_FLOAT_EQ(r[ReferenciaBC::DemandaCalefaccionRef], 30);
    EXPECT_FLOAT_EQ(r[ReferenciaBC::DemandaRefrigeracionRef], 17);
    EXPECT_FLOAT_EQ(r[ReferenciaBC::EnergiaACSRef], c.acsReferencia);
    EXPECT_FLOAT_EQ(r[ReferenciaBC::EnergiaIluminacionRef], 8);
    EXPECT_EQ(r[ReferenciaBC::EnergiaVentilacionRef], 0.0f);
    EXPECT_NEAR(r[ReferenciaBC::EmisionesCalefaccionRef], 30 / 0.7f * 0.252f, 1e-4f);
    EXPECT_NEAR(r[ReferenciaBC::EmisionesRefrigeracionRef], 17 / 1.7f * 0.776f, 1e-4f);
    EXPECT_NEAR(r[ReferenciaBC::EmisionesACSRef], c.acsReferencia * 0.252f, 1e-4f);  // not divided by 0.7
    EXPECT_NEAR(r[ReferenciaBC::EmisionesIluminacionRef], 8 * 0.776f, 1e-4f);
    EXPECT_EQ(r[ReferenciaBC::EmisionesVentilacionRef], 0.0f);
    float co2 = 0, ep = 0;
    // Relies on the five services having consecutive slots from heating onwards, in both blocks.
    for (int i = 0; i < 5; ++i) {
      co2 += r[ReferenciaBC::EmisionesCalefaccionRef + i];
      ep += r[ReferenciaBC::EPNoRenCalefaccionRef + i];
    }
    EXPECT_FLOAT_EQ(r[ReferenciaBC::EmisionesTotalesRef], co2);
    EXPECT_FLOAT_EQ(r[ReferenciaBC::EPNoRenTotalRef], ep);
    EXPECT_NEAR(r[ReferenciaBC::EPNoRenIluminacionRef], 8 * 2.924f, 1e-4f);
  }
}

TEST(Ayudas, ElectricidadDeIluminacion) {
  BaseCalculo bc;
  bc.FactoresCO2[FactorBC::ElectricidadPeninsular] = 0.331f;
  bc.FactoresEPNoR[FactorBC::ElectricidadPeninsular] = 1.954f;
  SerieHoraria luz{};
  for (int h = 1; h <= engine::kHorasAno; ++h) luz[h] = 1;
  // Stale values that the call must replace, not add to.
  bc.Mes(MensualBC::ConsumoIluminacion).fill(99);
  const float ano = TotalesElectricidadMensuales(bc, TablaConversion(bc, "Madrid"), luz);
  const auto& m = bc.Mes(MensualBC::ConsumoIluminacion);
  // One unit in each of 8760 hours, divided by 1000. January's 744 hours give 0.744 and February's
  // 28 days 0.672.
  EXPECT_NEAR(ano, 8.76f, 1e-4f);
  EXPECT_NEAR(m[1], 0.744f, 1e-5f);
  EXPECT_NEAR(m[2], 0.672f, 1e-5f);
  EXPECT_FLOAT_EQ(bc.Mes(MensualBC::EmisionesIluminacion)[0], m[0] * 0.331f);
  EXPECT_FLOAT_EQ(bc.Mes(MensualBC::EPNoRIluminacion)[2], m[2] * 1.954f);
}

}  // namespace
