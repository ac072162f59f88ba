// The renewable shares of the certificate: of each service's final energy, none of one
// that prints as 0,00 kWh/m2.
#include "engine/contabilidad/Renovables.h"

#include <gtest/gtest.h>

namespace {

namespace M = MensualBC;

TEST(CuotasRenovables, SinCuotaDeUnServicioQueSeImprimeComoCero) {
  struct Caso {
    float electricidad, ambiente;  // heating, kWh of the year on 400 m2
    float cuota;
  };
  const Caso casos[] = {
      {600, 400, 40},    // 2,5 kWh/m2
      {1.2f, 0.4f, 0},   // 0,004 kWh/m2: the pages give 0,00
      {1.6f, 0.4f, 20},  // 0,005 kWh/m2: they give 0,01
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.electricidad);
    BaseCalculo b;
    b.Mes(M::ElecEquiposCalefaccion)[1] = c.electricidad;
    b.Mes(M::MedioAmbienteCalefaccion)[1] = c.ambiente;
    const auto r = engine::contabilidad::CuotasRenovablesDe(b, 400);
    EXPECT_NEAR(r.pAmbienteCal, c.cuota, 1e-3f);
    EXPECT_FLOAT_EQ(r.ambienteCal, c.ambiente);  // the energy itself stays
  }
}

}  // namespace
