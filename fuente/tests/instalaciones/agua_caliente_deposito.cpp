// The hot-water year of a generator on a tank it may far outsize (the office's central
// hot water as the core makes it, a 40-litre tank beside a 22 kW heat pump): the heat
// booked into the hot water is the heat that leaves the tank plus its losses.
#include <gtest/gtest.h>

#include "EdificioAbierto.h"
#include "platform/RecordingDialog.h"
#include "systems/ValoresDefecto.h"

namespace {

namespace M = MensualBC;

TEST(AguaCalienteDeposito, ElCalorQueEntraEsElQueSaleMasLasPerdidas) {
  for (const char* seleccion : {"1 BC aire-agua", "1 BC aire-agua + 1 Caldera", "1 Caldera"})
    for (const float volumen : {40.0f, 100.0f, 300.0f})
      for (const float potencia : {0.0f, 22.0f}) {  // 0: the defaults' own
        SCOPED_TRACE(std::string(seleccion) + " " + std::to_string(volumen) + " l " + std::to_string(potencia) + " kW");
        platform::RecordingDialog rec;
        pruebas_instalaciones::Abierto a("oficina_C2");
        Edificio& e = a.edificio();
        Instalaciones inst = Instalaciones::CreaDefecto("ACS", "Centralizada/Bloque");
        inst.TipoServicio = "ACS";
        inst.Seleccion = inst.Configuracion = seleccion;
        inst.NEquipos = 1;
        sistemas::RellenaValoresDefecto(e, inst, "Crear", seleccion);
        inst.Volumen = volumen;
        if (potencia > 0) {
          // Sized for the heating of the building: the flows of that power at the
          // defaults' temperature differences.
          const float k = potencia / inst.QcalorBC1;
          inst.QcalorBC1 = inst.QcalorCaldera1 = inst.QcalorCaldera2 = potencia;
          inst.WeCalor1 *= k;
          for (float* q : {&inst.CaudalGEN1, &inst.CaudalGEN2, &inst.CaudalDEP, &inst.CaudalINT}) *q *= k;
        }
        *e.GetSistemaResidencial(1)->GetInstalacion(0) = inst;
        ASSERT_TRUE(a.Calcula());
        float demanda = 0, perdidas = 0, defecto = 0;
        for (std::size_t m = 1; m <= 12; ++m) {
          demanda += a.base().Mes(M::DemandaACS)[m] * e.GetRecinto(0)->Suelo_habitable_m2;
          perdidas += a.base().Mes(M::PerdidasDepositoACS)[m] + a.base().Mes(M::PerdidasRecirculacion)[m];
        }
        defecto = a.base().Mes(M::DefectoACS)[0];
        const Instalaciones& i = *e.GetSistemaResidencial(1)->GetInstalacion(0);
        const float calor =
            i.TotalesAnuales[TotalInstalacion::ACSGen1][1] + i.TotalesAnuales[TotalInstalacion::ACSGen2][1];
        // The taps' heat at the draw's temperatures differs from the demand at 60 degC by
        // what the tank delivers above or below it; a few per cent.
        EXPECT_NEAR(calor, demanda + perdidas, 0.03f * demanda) << "default " << defecto;
      }
}

}  // namespace
