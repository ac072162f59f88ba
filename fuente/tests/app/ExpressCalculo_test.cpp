// The express building of every winter zone goes through a whole calculation
// run of the engine without any message, with a heating demand that follows
// the insulation of its period and the winter of its zone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Rutas.h"
#include "app/ExpressEdificio.h"
#include "dominio/CondicionesUso.h"
#include "dominio/LocalizacionDeTabla.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "engine/CacheCarga.h"
#include "engine/Clima.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Conversion.h"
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
      AplicaDatosGeneralesInicio(dg);  // as the program starts a project, with the residential use presets
      e->SetDatosGenerales(dg);
      AplicaCondicionesUso(*e, "Residencial");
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

// Every extra-peninsular town with its own climate: the Canary files for the Canary
// provinces only, so a Balearic, Ceuta or Melilla house needs what its peninsular twin of
// the same zone needs, while its territory (grid electricity, the code's extra-peninsular
// factor on the primary energy limit) still follows its province.
TEST(ExpressCalculo, CadaLugarConElClimaDeSuZonaYLosFactoresDeSuTerritorio) {
  using engine::contabilidad::Vector;
  Programa programa;
  const auto tablas = TablasLocalidades::DePrograma(programa.path());
  struct Lugar {
    const char* provincia;
    const char* ciudad;
    const char* zona;
    const char* gemela;  // the town of the same zone and climate, or none
    Vector electricidad;
    bool extrapeninsular;
  };
  const Lugar lugares[] = {
      {"Valencia/València", "Valencia", "B3", nullptr, Vector::ElectricidadPeninsular, false},
      {"Málaga", "Málaga", "A3", nullptr, Vector::ElectricidadPeninsular, false},
      {"Illes Balears", "Palma de Mallorca", "B3", "Valencia", Vector::ElectricidadBaleares, true},
      {"Illes Balears", "Eivissa/Ibiza", "B3", "Valencia", Vector::ElectricidadBaleares, true},
      {"Ceuta", "Ceuta", "B3", "Valencia", Vector::ElectricidadCeutayMelilla, true},
      {"Melilla", "Melilla", "A3", "Málaga", Vector::ElectricidadCeutayMelilla, true},
      {"Las Palmas", "Palmas de Gran Canaria (Las)", "alfa3c", nullptr, Vector::ElectricidadCanarias, true},
      {"Santa Cruz de Tenerife", "Santa Cruz de Tenerife", "alfa3c", "Palmas de Gran Canaria (Las)",
       Vector::ElectricidadCanarias, true},
  };
  struct Figuras {
    float calor, frio, limiteEP;
  };
  std::map<std::string, Figuras> hechas;
  for (const Lugar& l : lugares) {
    SCOPED_TRACE(l.ciudad);
    platform::RecordingDialog rec;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    auto e = std::make_unique<Edificio>();
    DatosGenerales dg = e->GetDatosGenerales();
    AplicaDatosGeneralesInicio(dg);
    e->SetDatosGenerales(dg);
    Construccion cons = e->GetConstruccion();
    AplicaConstruccionInicio(cons);
    e->SetConstruccion(cons);
    // As the title page takes the province and then the town.
    Localizacion loc = e->GetLocalizacion();
    AsignaProvincia(loc, *tablas, l.provincia);
    ASSERT_NE(AsignaLocalidad(loc, *tablas, l.provincia, l.ciudad, true, false), nullptr);
    loc.Ciudad = l.ciudad;
    e->SetLocalizacion(loc);
    ASSERT_EQ(loc.zona_temperatura, l.zona);
    EntradasExpress en;
    en.periodo = "Antes_1979";
    en.fachada = {"40", "40", "0", "40", "0", "40"};
    en.ventanas[3][0] = "4";
    ASSERT_EQ(CreaEdificioExpress(*e, en, programa.path()), ResultadoExpress::Hecho);
    calculo* c = new calculo(e.get(), estado);  // the building owns it
    ASSERT_TRUE(c->DatosValidos()) << c->MotivoDatosNoValidos();
    c->Calcula(estado.MapaElementos, "Todo");
    ASSERT_FALSE(c->UltimoResultado().abortado);
    EXPECT_TRUE(rec.messages.empty()) << rec.texts().front();

    // The climate file of the zone: its outdoor temperatures hour by hour.
    const engine::LecturaClima fichero = engine::LeeFicheroClima(engine::RutaClima(programa.path(), l.zona));
    ASSERT_TRUE(fichero.clima && c->SeriesClima());
    for (std::size_t h : {1u, 2000u, 5000u, 8760u})
      EXPECT_FLOAT_EQ(c->SeriesClima()->TSE[h], fichero.clima->horas[h].temperatura) << h;

    const BaseCalculo& bc = c->GetBaseCalculo();
    EXPECT_EQ(engine::contabilidad::ElectricidadDeProvincia(loc.Provincia), l.electricidad);
    const Figuras f{bc.Mes(MensualBC::DemandaCalefaccion)[0], bc.Mes(MensualBC::DemandaRefrigeracion)[0],
                    bc.OtrosResultados[ResultadoBC::LimiteViviendaGlobalEPNR]};
    if (l.gemela != nullptr) {
      const Figuras& g = hechas.at(l.gemela);
      // The same climate file; only the towns' altitudes (2 to 81 m) change the air a little.
      EXPECT_NEAR(f.calor, g.calor, 3e-3f * g.calor);
      EXPECT_NEAR(f.frio, g.frio, 3e-3f * g.frio);
      // The code raises the limit of the Balearic Islands, Ceuta and Melilla by a quarter.
      if (l.extrapeninsular && l.electricidad != Vector::ElectricidadCanarias) {
        EXPECT_NEAR(f.limiteEP, 1.25f * g.limiteEP, 1e-3f * g.limiteEP);
      }
    }
    hechas[l.ciudad] = f;
  }
}

}  // namespace
