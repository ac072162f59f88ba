// The calculation object's load gives the code limits and the scale of its zone, and the
// closing step rates the building it was given.
#include <gtest/gtest.h>

#include "Rutas.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Calificacion.h"
#include "engine/contabilidad/Letras.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"

namespace fs = std::filesystem;
using namespace engine::contabilidad;

namespace {

// A new project in a temporary program folder, set up for one climate zone and building type. The
// folder is declared before the state, so it is destroyed after it.
struct Proyecto {
  pruebas::TempDir dir;
  EstadoPrograma estado;
  Proyecto(const std::string& zona, int tipologia) {
    fs::create_directories(dir / "database");
    for (const auto& e : fs::directory_iterator(pruebas::programa() / "database"))
      if (e.path().extension() == ".xml") fs::copy_file(e.path(), dir.path() / "database" / e.path().filename());
    // Linked, not copied like the XML files above: anything written through this path would land
    // in the program's own folder.
    fs::create_directory_symlink(pruebas::programa() / "databaseCTE", dir / "databaseCTE");
    estado.CarpetaPrograma = dir.path();
    estado.GestorEdificios->NuevoProyecto();
    // The location and the general data are edited as local copies, so they count only once they
    // are set back on the building.
    Localizacion loc = base()->GetLocalizacion();
    loc.zona_temperatura = zona;
    loc.Provincia = "Madrid";
    base()->SetLocalizacion(loc);
    DatosGenerales dg = base()->GetDatosGenerales();
    dg.Tipologia_edificio = tipologia;
    dg.Modo_trabajo = ModoTrabajo::Existente;
    dg.Tiposimulacion = ObjetivoCalculo::Certificacion;
    base()->SetDatosGenerales(dg);
  }
  // The project manager keeps ownership; the pointer is valid only while it holds this building.
  Edificio* base() const { return estado.GestorEdificios->m_viejo.get(); }
};

TEST(Carga, LimitesYEscalaDeLaZona) {
  // Nothing is handed this recorder, yet it is expected to catch dialogs, so it is created before
  // the project and covers the load too.
  platform::RecordingDialog rec;
  Proyecto p("D3", 0);
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
  const BaseCalculo& bc = c->GetBaseCalculo();
  EXPECT_FLOAT_EQ(bc.OtrosResultados[ResultadoBC::LimiteCalefaccionVivienda], 27.0f + 2000.0f / 100.0f);
  EXPECT_FLOAT_EQ(bc.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR], 70.0f);
  EXPECT_FLOAT_EQ(bc.OtrosResultados[ResultadoBC::LimiteEPTotal], 105.0f);
  // Row 4 is the fifth of the six boundaries, the upper end of class E, and the reference value
  // must repeat it.
  EXPECT_FLOAT_EQ(bc.LimitesCalificacion[4][LimiteBC::CEPtotal], 375.6f);
  EXPECT_FLOAT_EQ(bc.ValoresReferencia[ReferenciaBC::CEPtotal], 375.6f);

  // A year of results: the global indicators and the demands are rated, the services'
  // indicators are refused by name.
  BaseCalculo& r = c->GetBaseCalculo();
  // Index 0 is the year. The figures are written straight in, without a simulation, and add up to
  // 150 + 30 + 20 = 200 for the global primary energy.
  r.Mes(MensualBC::EPNoRCalefaccion)[0] = 150;
  r.Mes(MensualBC::EPNoRACS)[0] = 30;
  r.Mes(MensualBC::EPNoRRefrigeracion)[0] = 20;
  r.Mes(MensualBC::EmisionesCalefaccion)[0] = 30;
  const std::vector<std::string> avisos = CalificaEdificio(*c);
  EXPECT_EQ(r.LetraEPTotal, "D");   // 200
  EXPECT_EQ(r.LetraEmiTotal, "C");  // 30 < 30.8
  EXPECT_EQ(r.LetraDemCalef, "A");  // no demand at all
  EXPECT_EQ(r.LetraEPCalef, "");
  // Ten letters less the two demands and the two global ones leaves six: heating, cooling and hot
  // water, each for emissions and primary energy.
  EXPECT_EQ(avisos.size(), 6u);
  // No solar heat was captured, so there is nothing to correct and the ratio stays neutral.
  EXPECT_FLOAT_EQ(c->m_RatioMensual, 1.0f);
  EXPECT_TRUE(rec.messages.empty());
}

TEST(Carga, ZonaSinEscalaNoTieneLetras) {
  platform::RecordingDialog rec;
  Proyecto p("B4", 1);
  calculo* c = new calculo(p.base(), p.estado);
  ASSERT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
  // The code limit exists for this zone even though the rating scale does not.
  EXPECT_FLOAT_EQ(c->GetBaseCalculo().OtrosResultados[ResultadoBC::LimiteRefrigeracionVivienda], 20.0f);
  c->GetBaseCalculo().Mes(MensualBC::EPNoRCalefaccion)[0] = 10;
  const std::vector<std::string> avisos = CalificaEdificio(*c);
  // One message for each of the ten letters. The sums are still worked out, as the last check
  // shows.
  ASSERT_EQ(avisos.size(), 10u);
  for (const std::string& a : avisos) {
    EXPECT_NE(a.find("\"B4\""), std::string::npos) << a;
    EXPECT_NE(a.find("no se le asigna letra"), std::string::npos) << a;
  }
  EXPECT_EQ(c->GetBaseCalculo().LetraEPTotal, "");
  EXPECT_FLOAT_EQ(c->GetBaseCalculo().SumaEPNoRenovable, 10.0f);
}

}  // namespace
