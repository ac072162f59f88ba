// The hot-water year runs beside the run's hourly passes: the run must give what it gives
// when the year comes whole from the cache, its messages in the same places.
#include <gtest/gtest.h>

#include <vector>

#include "EdificioAbierto.h"
#include "engine/equipos/InstalacionACS.h"
#include "platform/RecordingDialog.h"

namespace {

using engine::Mensaje;
using pruebas_instalaciones::Abierto;

struct Corrida {
  std::vector<Mensaje> mensajes;
  BaseCalculo base;
};

Corrida Corre(Abierto& a) {
  EXPECT_TRUE(a.Calcula());
  return {a.calc().UltimoResultado().mensajes, a.base()};
}

TEST(AnoACSEnCurso, DaLoQueDaElAnoGuardado) {
  platform::RecordingDialog rec;
  for (const char* nombre : {"casa_D3", "oficina_C2", "bloque_B4"}) {
    SCOPED_TRACE(nombre);
    Abierto a(nombre);
    if (std::string(nombre) == "oficina_C2") {
      // A heater that cannot reach the minimum: the year warns, and its warning must come
      // where a cached year puts it, before the run's own.
      a.edificio().GetSistemaResidencial(1)->GetInstalacion(0)->QApoyoEquipo = 0;
    }
    const Corrida simulada = Corre(a);  // the year simulated beside the passes
    const Corrida guardada = Corre(a);  // the same year from the cache, before the run
    EXPECT_EQ(simulada.mensajes, guardada.mensajes);
    for (int m = 0; m <= 12; ++m)
      for (int n :
           {MensualBC::DemandaACS, MensualBC::DefectoACS, MensualBC::PerdidasDepositoACS, MensualBC::EnergiaCaptada})
        EXPECT_EQ(simulada.base.Mes(n)[static_cast<std::size_t>(m)], guardada.base.Mes(n)[static_cast<std::size_t>(m)])
            << "month " << m << ", figure " << n;
    if (std::string(nombre) == "oficina_C2") {
      int avisos = 0;
      for (const Mensaje& m : simulada.mensajes) avisos += m.texto.find("temperatura mínima") != std::string::npos;
      EXPECT_EQ(avisos, 1);
    }
  }
}

// A run refused after its first year has started (the second installation's tank has no
// volume) waits for that year and keeps its warning before the refusal.
TEST(AnoACSEnCurso, UnaCorridaRechazadaEsperaAlAnoEmpezado) {
  platform::RecordingDialog rec;
  Abierto a("oficina_C2");
  SistemaResidencial& acs = *a.edificio().GetSistemaResidencial(1);
  acs.GetInstalacion(0)->QApoyoEquipo = 0;
  Instalaciones segunda = *acs.GetInstalacion(0);
  segunda.Volumen = 0;
  acs.AnadeInstalacion(segunda);
  EXPECT_FALSE(a.Calcula());
  const std::vector<Mensaje>& m = a.calc().UltimoResultado().mensajes;
  const auto donde = [&](const char* texto) {
    for (std::size_t k = 0; k < m.size(); ++k)
      if (m[k].texto.find(texto) != std::string::npos) return static_cast<int>(k);
    return -1;
  };
  ASSERT_GE(donde("temperatura mínima"), 0);
  ASSERT_GE(donde("volumen nulo"), 0);
  EXPECT_LT(donde("temperatura mínima"), donde("volumen nulo"));
}

}  // namespace
