// The fixture buildings: their project files are what the writer makes of the builders,
// and the reader opens them with their zones, windows and services.
#include "demanda_edificios.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Rutas.h"
#include "app/CompruebaEdificio.h"
#include "demanda_programa.h"
#include "model/EstadoPrograma.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace {

// The date is fixed because it is passed to the document, whose text has to come out the same on
// every run.
ControlesVentanaPrincipal Controles() {
  ControlesVentanaPrincipal c;
  c.Fecha = "16/12/2026";
  return c;
}

// Compares the whole text, so a change in the writer, a model default or a builder shows up here
// even when the demand stays the same.
TEST(EdificiosFixture, FicherosDeLosConstructores) {
  const bool regenera = std::getenv("TALVO_REGENERA") != nullptr;
  for (const edificios::Fixture& f : edificios::Todos()) {
    EstadoPrograma estado;
    estado.CarpetaPrograma = pruebas::programa();
    f.construye(estado);
    const std::string texto =
        DocumentoProyecto(estado, *estado.EdificioActivo(), Controles(), ImagenesProyecto{}).toString();
    // With the variable set, whatever its value, the file is replaced before it is read back, so
    // the comparison then only proves that the text survives writing and reading.
    if (regenera) pruebas::writeFile(edificios::Fichero(f.nombre), texto);
    EXPECT_EQ(texto, pruebas::readFile(edificios::Fichero(f.nombre))) << f.nombre;
  }
}

// The expected figures are typed again from the builders and must change with them: the block's 12
// + 6 + 20 + 8 windows make 46.
TEST(EdificiosFixture, SeAbren) {
  struct Esperado {
    const char* nombre;
    const char* zona;
    float area;
    int servicios;
    int ventanas;
  };
  for (const Esperado& x :
       {Esperado{"casa_D3", "D3", 120, 1, 11}, {"bloque_B4", "B4", 800, 2, 46}, {"oficina_C2", "C2", 400, 2, 32}}) {
    pruebas_demanda::ProgramaCompleto programa;
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    const lector::ResultadoApertura r = lector::AbreProyecto(estado, edificios::Fichero(x.nombre));
    // Stops here on failure, since the lines below dereference the active building.
    ASSERT_TRUE(r.abierto) << x.nombre;
    const Edificio& e = *estado.EdificioActivo();
    EXPECT_EQ(e.GetLocalizacion().zona_temperatura, x.zona);
    EXPECT_FLOAT_EQ(e.GetRecinto(0)->Suelo_habitable_m2, x.area);
    EXPECT_EQ(e.NumSistemasResidenciales(), x.servicios);
    int ventanas = 0;
    for (int g = 0; g < e.NumHuecos(); ++g)
      for (const ColumnaHuecos& c : e.GetHuecos(g)->Columnas) ventanas += c.NumVentanas();
    EXPECT_EQ(ventanas, x.ventanas) << x.nombre;
    EXPECT_NE(e.GetCalculo(), nullptr);
    // The data check the window runs before a certification passes.
    EXPECT_EQ(CompruebaDatos(e), "") << x.nombre;
    EXPECT_TRUE(CompruebaAccesoCalculo(e).empty()) << x.nombre;
  }
}

}  // namespace
