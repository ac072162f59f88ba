// One project, one result: the fixture buildings opened by the core's routine alone and
// through the main window compute the same building.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <filesystem>

#include "ProgramaCalculo.h"
#include "Rutas.h"
#include "app/Uform1.h"
#include "engine/calculo.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "platform/qt/QtDialog.h"
#include "project/LectorProyecto.h"

namespace fs = std::filesystem;

namespace {

struct Resultado {
  BaseCalculo base;
  Construccion construccion;
};

Resultado Calcula(EstadoPrograma& estado) {
  Edificio& e = *estado.EdificioActivo();
  Registrador mapa;
  e.GetCalculo()->Calcula(mapa, "Todo");
  EXPECT_FALSE(e.GetCalculo()->UltimoResultado().abortado);
  return {e.GetCalculo()->m_BaseCalculo, e.GetConstruccion()};
}

TEST(AperturaCalculo, ElNucleoYLaVentanaCalculanElMismoEdificio) {
  pruebas::ProgramaCalculo programa;
  const auto previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    SCOPED_TRACE(nombre);
    const fs::path fichero = pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml");
    platform::RecordingDialog rec;

    EstadoPrograma nucleo;
    nucleo.CarpetaPrograma = programa.path();
    ASSERT_TRUE(lector::AbreProyecto(nucleo, fichero).abierto);
    const Resultado a = Calcula(nucleo);

    TForm1 f(programa.path(), programa.path());
    f.SetAbridor(
        [&](EstadoPrograma& estado, lector::ServiciosApertura s) { return lector::AbreProyecto(estado, fichero, s); });
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    f.SBAbrirClick();
    const Resultado b = Calcula(f.Estado());

    // The thermal bridges the opening sets, and everything computed from them.
    EXPECT_GT(a.construccion.U_L_Puentes_forjados, 0.0f);
    EXPECT_EQ(a.construccion.U_L_Puentes_forjados, b.construccion.U_L_Puentes_forjados);
    EXPECT_EQ(a.construccion.U_L_Puentes_ventanas, b.construccion.U_L_Puentes_ventanas);
    for (int n : {MensualBC::DemandaCalefaccion, MensualBC::DemandaRefrigeracion, MensualBC::DemandaACS,
                  MensualBC::EPNoRCalefaccion, MensualBC::EPNoRACS, MensualBC::EmisionesCalefaccion})
      EXPECT_EQ(a.base.Mes(n)[0], b.base.Mes(n)[0]) << "array " << n;
    EXPECT_EQ(a.base.LetraEPTotal, b.base.LetraEPTotal);
    EXPECT_EQ(a.base.LetraEmiTotal, b.base.LetraEmiTotal);
  }
  platform::qt::setModalHook(previo);
}

}  // namespace
