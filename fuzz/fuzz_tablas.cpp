// Every data table the program reads, fed the same bytes: each reader either
// takes the table, refuses it with the parse message (ending the program as a
// missing table does, which here returns), or skips what it cannot use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ApoyoFuzz.h"
#include "dominio/Certificador.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"
#include "engine/Capitales.h"
#include "engine/CargasReferencia.h"
#include "engine/Conduccion.h"
#include "engine/FactoresConversion.h"
#include "engine/TablaHoraria.h"
#include "model/BaseCalculo.h"
#include "model/RegistrosEdificio.h"
#include "systems/CatalogoEquipos.h"

namespace {

template <class F>
void SinFin(F f) {
  try {
    f();
  } catch (const fuzz::FinPrograma&) {
    // A data table the program cannot work without was refused: the message was shown.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  fuzz::InstalaFinRecuperable();
  platform::RecordingDialog dialogo;
  static fuzz::Carpeta carpeta("talvo-fuzz-tablas");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path tabla = carpeta / "tabla.xml";
  fuzz::EscribeFichero(tabla, bytes);

  // The two location tables, each in turn beside a small sound other one.
  static const fs::path socias = fs::path(TALVO_FIXTURES) / "app" / "programa" / "database";
  for (const char* nombre : {"Capitales.xml", "ZONACLIMATICATEMPYRAD.xml"}) {
    const fs::path p = carpeta / nombre / "database";
    if (!fs::exists(p)) {
      fs::create_directories(p);
      for (const char* otra : {"Capitales.xml", "ZONACLIMATICATEMPYRAD.xml"})
        fs::copy_file(socias / otra, p / otra, fs::copy_options::overwrite_existing);
    }
    fuzz::EscribeFichero(p / nombre, bytes);
    std::string error;
    if (const auto t = TablasLocalidades::Lee(carpeta / nombre, &error)) {
      for (const ProvinciaTabla& prov : t->Provincias()) {
        t->LocalidadesDeProvincia(prov.P);
        const std::string capital = t->CapitalDeProvincia(prov.P);
        t->BuscaLocalidad(prov.P, capital);
        t->BuscaLocalidad(prov.P, "València");
        ZonaClimaticaPorAltitud(*t, prov.P, 500);
      }
      for (const LocalidadTabla& l : t->Localidades()) ZonaDeTabla(l);
    } else {
      fuzz::Comprueba(!error.empty(), "a refused location table without a message");
    }
  }

  // The certifier's file: read, and stored back over a copy.
  {
    DatosCertificador d;
    std::string error;
    LeeFicheroCertificador(tabla, d, &error);
    const fs::path copia = carpeta / "Certificador.xml";
    fuzz::EscribeFichero(copia, bytes);
    d.Nombre = "Nombre";
    if (AlmacenaFicheroCertificador(copia, d, &error)) {
      DatosCertificador leido;
      fuzz::Comprueba(LeeFicheroCertificador(copia, leido, &error) && leido.Nombre == "Nombre",
                      "a stored certifier does not read back");
    }
  }

  // The equipment catalogue: never ends the program; every lookup runs on what it read.
  {
    const sistemas::CatalogoEquipos c = sistemas::CatalogoEquipos::Lee(tabla);
    for (const auto& m : c.Marcas())
      for (const auto& g : m.grupos)
        for (const auto& t : g.tipos) {
          c.MarcasCon(g.nombre, t.nombre);
          c.ListaModelos(m.nombre, g.nombre, t.nombre);
          c.Modelos(g.nombre, t.nombre, m.nombre);
          CamposInstalacion inst;
          for (int n = 0; n <= static_cast<int>(t.modelos.size()) + 1; ++n)
            c.CargaModelo(n, m.nombre, g.nombre, t.nombre, inst);
        }
  }

  // The calculation's tables.
  SinFin([&] {
    for (const char* p : {"Madrid", "Valencia/València", "Illes Balears", ""})
      if (const auto c = engine::BuscaCapital(tabla, p)) {
        DatosAguaRed agua;
        engine::CalculaAguaRed(*c, 4000, agua);
        engine::CalculaAguaRed(*c, -300, agua);
      }
  });
  SinFin([&] { engine::DefectoCoefTransf(engine::LeeCoefTransf(tabla)); });
  SinFin([&] {
    BaseCalculo bc;
    engine::LeeFactoresConversion(tabla, bc);
  });
  SinFin([&] {
    BaseCalculo bc;
    engine::LeeDefecto(tabla, bc);
    engine::DefectoSistemasDefecto(bc);
  });
  SinFin([&] { engine::CompruebaCargasReferencia(tabla); });
  SinFin([&] {
    auto series = std::make_unique<std::array<engine::SerieHoraria, 6>>();
    auto& x = *series;
    engine::LeeCargasReferencia(tabla, {&x[0], &x[1], &x[2], &x[3], &x[4], &x[5]});
  });
  SinFin([&] {
    const engine::LecturaTablaHoraria l = engine::LeeTablaHorariaFichero(tabla);
    if (l.tabla) engine::TextoTablaHoraria(*l.tabla);
  });
  return 0;
}
