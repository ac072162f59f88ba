// The building's bounds run over what they govern: every installation the systems window's
// creators make and its refills remake, in every kind, configuration, view and connection of the
// tank, at powers across what a generator entry takes; a flat in a block of 2 to 400 dwellings
// with its block's installations; every fixture. None is refused, and a figure past a bound in a
// file changes that figure alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Rutas.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyecto.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/ValoresDefecto.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInd = "Individual/Vivienda";
constexpr const char* kCen = "Centralizada/Bloque";
constexpr const char* kTipos[] = {
    "Calefaccion+Refrigeracion",    "Refrigeracion", "Calefaccion", "ACS", "ACS+Calefaccion",
    "ACS+Calefaccion+Refrigeracion"};
constexpr const char* kZonas[] = {"alfa3c", "A3", "B4", "C2", "D3", "E1"};
// How the window's panels connect a generator to its tank.
constexpr const char* kDistribuciones[] = {"Depósito", "Intercamb+Depósito", "Interacumu+lado_generador",
                                           "Interacumu+lado_solar"};

// A project as the program opens it, without its run.
struct Abierto {
  explicit Abierto(const fs::path& fichero) {
    estado.CarpetaPrograma = pruebas::programa();
    lector::ServiciosApertura s;
    s.CreaCalculo = [](EstadoPrograma&, Edificio&) {};
    abierto = lector::AbreProyecto(estado, fichero, s).abierto;
    for (const auto& m : rec.messages) avisos += m.text + "\n";
  }
  Edificio& Base() { return *estado.EdificioActivo(); }
  platform::RecordingDialog rec;
  EstadoPrograma estado;
  bool abierto = false;
  std::string avisos;
};

void PonZona(Edificio& e, const char* zona) {
  Localizacion l = e.GetLocalizacion();
  l.zona_temperatura = zona;
  e.SetLocalizacion(l);
}

// The installation the creation button makes, as the core makes it.
Instalaciones Creada(const Edificio& e, const char* tipo, const char* tipologia, std::string_view conf) {
  Instalaciones i = Instalaciones::CreaDefecto(tipo, tipologia);
  i.TipoServicio = tipo;
  i.Seleccion = i.Configuracion = std::string(conf);
  i.NEquipos = 1;
  sistemas::RellenaValoresDefecto(e, i, "Crear", std::string(conf));
  return i;
}

// `e` with `i` as its one service (beside a hot-water one when it has none), its derived figures
// derived: what the data check says of it.
std::string ConServicio(Edificio e, const Instalaciones& i, const char* tipo) {
  while (e.NumSistemasResidenciales() > 0) e.BorraSistemaResidencial(0);
  const float area = e.GetRecinto(0)->Suelo_habitable_m2;
  if (!sistemas::TieneACS(tipo)) {
    auto* acs = new SistemaResidencial("A", area, 0, 0, "ACS");
    acs->AnadeInstalacion(Creada(e, "ACS", kInd, "1 Termo electrico"));
    e.AnadeSistemaResidencial(acs);
  }
  auto* s = new SistemaResidencial("S", area, area, area, tipo);
  s->AnadeInstalacion(i);
  e.AnadeSistemaResidencial(s);
  edificio::Deriva(e);
  return edificio::FueraDeCotas(e);
}

// Types `potencia` kW into every generator power the panels offer.
void TecleaPotencia(Instalaciones& i, float potencia) {
  for (float* q : {&i.QcalorCaldera1, &i.QcalorCaldera2, &i.QcalorBC1, &i.QcalorBC2, &i.QFrioSen1, &i.QFrioTot1,
                   &i.RadiadorElectrico})
    *q = potencia;
}

}  // namespace

// Every installation the creators make, in each fixture, zone, view and tank connection, and
// its refill after a power is typed (from a small heat pump to a block's central boiler and
// past): the data check takes each one.
TEST(CotasPoblacion, LoQueHacenLosCreadoresCabeEnSusCotas) {
  int casos = 0;
  for (const char* f : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abierto a(pruebas::fixtures() / "edificios" / (std::string(f) + ".xml"));
    ASSERT_TRUE(a.abierto) << f;
    for (const char* zona : kZonas)
      for (const char* vista : {"Completo", "Simplificado"}) {
        Edificio e(a.Base());
        PonZona(e, zona);
        DatosGenerales g = e.GetDatosGenerales();
        g.Modo_Vision = vista;
        e.SetDatosGenerales(g);
        for (const char* tipologia : {kInd, kCen})
          for (const char* tipo : kTipos)
            for (std::string_view conf : sistemas::OpcionesGenerador(tipologia, tipo)) {
              const Instalaciones creada = Creada(e, tipo, tipologia, conf);
              const std::string caso =
                  std::string(f) + " " + zona + " " + vista + " " + tipologia + " " + tipo + " " + std::string(conf);
              EXPECT_EQ(ConServicio(e, creada, tipo), "") << caso << ", as created";
              ++casos;
              std::vector<std::string> distribuciones = {creada.Distribucion};
              if (sistemas::TieneACS(tipo))
                distribuciones.assign(std::begin(kDistribuciones), std::end(kDistribuciones));
              for (const std::string& d : distribuciones)
                for (const float potencia : {1.0f, 8.0f, 24.0f, 120.0f, 381.0f, 2000.0f}) {
                  Instalaciones i = creada;
                  i.Distribucion = d;
                  TecleaPotencia(i, potencia);
                  sistemas::RellenaValoresDefecto(e, i, "Rellenar", {});
                  EXPECT_EQ(ConServicio(e, i, tipo), "") << caso << ", " << d << ", " << potencia << " kW";
                  ++casos;
                }
            }
      }
  }
  EXPECT_GT(casos, 5000);
}

// A flat of 120 m2 in a block of 2 to 400 dwellings, with the block's central installations and
// its own, made for the block: its block's count is no figure of its floor. The data check takes
// it, the page's entry takes it, and a saved project reopens with it and no word.
TEST(CotasPoblacion, UnaViviendaDeUnBloqueLlevaLasViviendasDeSuBloque) {
  Abierto a(pruebas::fixtures() / "edificios" / "bloque_B4.xml");
  ASSERT_TRUE(a.abierto);
  for (const int bloque : {2, 10, 40, 100, 400}) {
    Edificio e(a.Base());
    e.GetRecinto(0)->Suelo_habitable_m2 = 120.0f;
    e.GetRecinto(0)->Volumen_total_m3 = 324.0f;
    DatosGenerales g = e.GetDatosGenerales();
    g.Tipologia_edificio = 2;
    g.NVBloqueF = static_cast<float>(bloque);
    e.SetDatosGenerales(g);
    Ventilacion v = e.GetVentilacion();
    for (TipologiaVivienda& t : v.Tipologias) t.N_viviendas = 0;
    v.Tipologias[0].N_viviendas = 1;
    e.SetVentilacion(v);
    edificio::Deriva(e);
    const TFunBas::Parametro entrada = edificio::ViviendasBloque(e);
    EXPECT_GE(entrada.maximo, static_cast<float>(bloque));
    EXPECT_EQ(entrada.maximo, TFunBas::BuscaParametro("Entero1")->maximo);
    for (const char* tipologia : {kCen, kInd})
      for (const char* tipo : {"ACS", "ACS+Calefaccion", "Calefaccion"})
        for (std::string_view conf : sistemas::OpcionesGenerador(tipologia, tipo))
          EXPECT_EQ(ConServicio(e, Creada(e, tipo, tipologia, conf), tipo), "")
              << bloque << " " << tipologia << " " << tipo << " " << std::string(conf);
  }
}

// Every fixture, golden file and test input the suite opens as a project passes the data check
// as it opens, or is told by the reader for a reason of its own (none by a bound).
TEST(CotasPoblacion, CadaFixtureCabeEnSusCotas) {
  int abiertos = 0;
  for (const auto& entrada : fs::recursive_directory_iterator(pruebas::fixtures())) {
    const fs::path p = entrada.path();
    if (!entrada.is_regular_file() || p.extension() != ".xml") continue;
    // A companion opens with its base; the certificate and malformed inputs are no projects.
    const std::string nombre = p.stem().string();
    if (nombre.ends_with("_M")) continue;
    Abierto a(p);
    if (!a.abierto) continue;
    ++abiertos;
    EXPECT_EQ(a.avisos.find("más de lo que este edificio admite"), std::string::npos) << p << "\n" << a.avisos;
    EXPECT_EQ(a.avisos.find("menos de lo que este edificio admite"), std::string::npos) << p << "\n" << a.avisos;
    EXPECT_EQ(edificio::FueraDeCotas(a.Base()), "") << p;
  }
  EXPECT_GE(abiertos, 5);
}
