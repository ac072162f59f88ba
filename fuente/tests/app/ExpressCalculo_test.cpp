// The express building of every winter zone goes through a whole calculation
// run of the engine without any message, with a heating demand that follows
// the insulation of its period and the winter of its zone.
#include <gtest/gtest.h>

#include <filesystem>

#include "Rutas.h"
#include "app/ExpressEdificio.h"
#include "dominio/ValoresInicio.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own: the calculation writes its hourly tables there.
class Programa {
 public:
  Programa() {
    fs::create_directories(dir_ / "database");
    for (const auto& f : fs::directory_iterator(pruebas::programa() / "database"))
      if (f.is_regular_file()) fs::copy_file(f.path(), dir_.path() / "database" / f.path().filename());
    fs::create_directory_symlink(pruebas::programa() / "databaseCTE", dir_.path() / "databaseCTE");
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  pruebas::TempDir dir_;
};

struct Zona {
  const char* codigo;
  const char* provincia;
  int altitud;
};

// Heating demand (kWh/m2 year) of the house before 1979 and after 2019 in each zone.
TEST(ExpressCalculo, CadaZonaDeInviernoCalculaSinMensajesYConDemandaVerosimil) {
  float anterior2019 = -1;
  Programa programa;
  const Zona zonas[] = {{"alfa3c", "Santa Cruz de Tenerife", 37},
                        {"A3", "Cádiz", 5},
                        {"B3", "Valencia/València", 23},
                        {"C2", "Barcelona", 12},
                        {"D3", "Madrid", 650},
                        {"E1", "Burgos", 929}};
  for (const Zona& z : zonas) {
    float calor[2] = {};
    int k = 0;
    for (const char* periodo : {"Antes_1979", "Despues_2019"}) {
      platform::RecordingDialog rec;
      EstadoPrograma estado;
      estado.CarpetaPrograma = programa.path();
      auto e = std::make_unique<Edificio>();
      DatosGenerales dg = e->GetDatosGenerales();
      AplicaDatosGeneralesInicio(dg);  // as the program starts a project: residential use presets at load
      e->SetDatosGenerales(dg);
      Construccion cons = e->GetConstruccion();
      AplicaConstruccionInicio(cons);
      e->SetConstruccion(cons);
      Localizacion loc = e->GetLocalizacion();
      loc.zona_temperatura = z.codigo;
      loc.Provincia = z.provincia;
      loc.asnm = z.altitud;
      e->SetLocalizacion(loc);
      EntradasExpress en;
      en.periodo = periodo;
      en.fachada = {"40", "40", "0", "40", "0", "40"};
      en.ventanas[3][0] = "4";
      ASSERT_EQ(CreaEdificioExpress(*e, en, programa.path()), ResultadoExpress::Hecho) << z.codigo;
      calculo* c = new calculo(e.get(), estado);  // the building owns it
      ASSERT_TRUE(c->DatosValidos()) << z.codigo << ": " << c->MotivoDatosNoValidos();
      c->Calcula(estado.MapaElementos, "Todo");
      EXPECT_FALSE(c->UltimoResultado().abortado) << z.codigo << " " << periodo;
      EXPECT_TRUE(c->UltimoResultado().mensajes.empty())
          << z.codigo << " " << periodo << ": " << c->UltimoResultado().mensajes.front().texto;
      EXPECT_FALSE(estado.CalculoAbortado) << z.codigo;
      EXPECT_TRUE(rec.messages.empty()) << z.codigo << " " << periodo << ": " << rec.texts().front();
      calor[k++] = c->GetBaseCalculo().Mes(MensualBC::DemandaCalefaccion)[0];
    }
    // The uninsulated house needs several times the heating of the 2019 one, and colder
    // winters need more. Both houses lose the same air, which narrows the ratio in mild
    // zones (C2 is just under 3).
    EXPECT_GT(calor[0], 2.5f * calor[1]) << z.codigo;
    EXPECT_GT(calor[1], anterior2019) << z.codigo;
    EXPECT_LT(calor[0], 600.0f) << z.codigo;
    anterior2019 = calor[1];
  }
  EXPECT_GT(anterior2019, 20.0f);  // zone E after 2019
}

}  // namespace
