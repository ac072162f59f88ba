// A hot-water service that serves part of the floor area: its installation buys the
// energy of its part of the draw and the default system meets the rest, once.
#include <gtest/gtest.h>

#include "EdificioAbierto.h"
#include "platform/RecordingDialog.h"

namespace {

namespace M = MensualBC;

struct Abierto : pruebas_instalaciones::Abierto {
  using pruebas_instalaciones::Abierto::Abierto;
  float Ano(int n) {
    float s = 0;
    for (int m = 1; m <= 12; ++m) s += base().Mes(n)[static_cast<std::size_t>(m)];
    return s;
  }
  // Final energy the installations buy for hot water, every carrier.
  float CompradaACS() {
    float s = 0;
    for (int n : {M::ElecEquiposACS, M::GasNaturalACS, M::GasoleoCACS, M::GLPACS, M::CarbonACS, M::BiomasaPelletACS,
                  M::BiomasaOtrosACS, M::ElecBombasACS})
      s += Ano(n);
    return s;
  }
  float CompradaCalefaccion() {
    float s = 0;
    for (int n : {M::ElecEquiposCalefaccion, M::GasNaturalCalefaccion, M::GasoleoCCalefaccion, M::GLPCalefaccion,
                  M::CarbonCalefaccion, M::BiomasaPelletCalefaccion, M::BiomasaOtrosCalefaccion,
                  M::ElecBombasCalefaccion, M::ElecVentiladoresCalefaccion})
      s += Ano(n);
    return s;
  }
};

struct Figuras {
  float comprada = 0, compradaCalefaccion = 0, calor = 0, defecto = 0, demanda = 0, rendimientoDefecto = 1;
};

// Heat the installations' generators gave the hot water.
float CalorACS(Edificio& e) {
  float s = 0;
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k)
    for (int n = 0; n < e.GetSistemaResidencial(k)->NumInstalaciones(); ++n) {
      const Instalaciones& i = *e.GetSistemaResidencial(k)->GetInstalacion(n);
      s += i.TotalesAnuales[TotalInstalacion::ACSGen1][1] + i.TotalesAnuales[TotalInstalacion::ACSGen2][1];
    }
  return s;
}

Figuras Corre(const char* edificio, int servicio, float parte) {
  platform::RecordingDialog rec;
  Abierto a(edificio);
  const float area = a.edificio().GetRecinto(0)->Suelo_habitable_m2;
  a.edificio().GetSistemaResidencial(servicio)->SetSupACS(parte * area);
  EXPECT_TRUE(a.Calcula()) << edificio;
  return {a.CompradaACS(),      a.CompradaCalefaccion(),     CalorACS(a.edificio()),
          a.Ano(M::DefectoACS), a.Ano(M::DemandaACS) * area, a.base().RendimientoDefectoACS};
}

TEST(AguaCalienteParte, LaInstalacionCompraSuParteYElDefectoElResto) {
  struct Caso {
    const char* edificio;
    int servicio;
    const char* generador;
  };
  // The block's heat pump heats its building as well: the hot water's part of what it buys
  // is still the share of what it buys serving the whole floor, the heating's unchanged.
  const Caso casos[] = {
      {"casa_D3", 0, "caldera"}, {"bloque_B4", 0, "bomba de calor"}, {"oficina_C2", 1, "termo eléctrico"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.generador);
    const Figuras entera = Corre(c.edificio, c.servicio, 1.0f);
    ASSERT_GT(entera.comprada, 100.0f);
    for (const float parte : {0.5f, 0.0f}) {
      SCOPED_TRACE(parte);
      const Figuras f = Corre(c.edificio, c.servicio, parte);
      EXPECT_NEAR(f.demanda, entera.demanda, 1e-4f * entera.demanda);  // the building's draw is the same
      // The generator heats the draw, the tank and its losses of its part, exactly.
      EXPECT_NEAR(f.calor, parte * entera.calor, 1e-3f * entera.calor + 0.1f);
      EXPECT_NEAR(f.comprada, parte * entera.comprada, 1e-3f * entera.comprada + 0.1f);
      EXPECT_NEAR(f.compradaCalefaccion, entera.compradaCalefaccion, 1e-3f * entera.compradaCalefaccion + 0.1f);
      if (parte == 0.0f) {
        EXPECT_EQ(f.comprada, 0.0f);
      }
      // The default system meets the area the service does not serve, and what the
      // installation's part leaves unmet.
      const float resto = (1.0f - parte) * f.demanda / f.rendimientoDefecto;
      EXPECT_NEAR(f.defecto, resto + parte * entera.defecto, 0.005f * resto + 0.5f);
    }
  }
}

}  // namespace
