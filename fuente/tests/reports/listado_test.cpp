// The envelope listing in its two forms, on a building with a few elements.
#include <gtest/gtest.h>

#include "model/Edificio.h"
#include "reports/ListadoCerramientos.h"

namespace {

using informe::ListadoCerramientos;

// GoogleTest builds a new fixture for each test, so areas and compositions start afresh, while
// repeated listings within one test write to the same m.
struct Listado : ::testing::Test {
  Edificio e;
  TALVO_TO_MODELOCERTIFICADO m{{}, "/p"};
  Recinto& z() { return *e.GetRecinto(0); }
  // Names a slot's composition, fixes its U and adds equal layers. The U is set directly and is
  // expected back unchanged whatever the layers are; with capas at 0 the composition has a name
  // and a U but no layers.
  void Compon(int slot, const std::string& nombre, float u, int capas) {
    composicion& c = *e.GetComposicion(slot);
    c.Nombre = nombre;
    c.U = u;
    for (int i = 0; i < capas; ++i)
      e.AnadeMaterial(
          new material("Capa " + std::to_string(i), 0.1f, 0.5f, 1200, 1000, "LM", 0.2f, 10, "", "", "NO", "F"), &c);
  }
};

// The meaning of Dato3 to Dato5 depends on the table: area, U and origin of U in "Certi";
// orientation, area and U in "HE". The layer rows have the area in Dato4 and the U in Dato5.
std::vector<std::string> Textos(const MC_CERRAMIENTO& c) { return {c.Nombre, c.Tipo, c.Dato3, c.Dato4, c.Dato5}; }

TEST_F(Listado, SinAreasNadaEnNingunaForma) {
  for (const char* p : {"Certi", "HE"}) {
    ListadoCerramientos(e, m, p);
    EXPECT_TRUE(m.ListaCerramientos.empty());
    EXPECT_TRUE(m.ListaCerramientosCapas.empty());
  }
}

TEST_F(Listado, CubiertaPlanaEnLasDosFormas) {
  Compon(15, "Cubierta plana", 0.45f, 3);
  // The area is what makes an element appear; slot 15 supplies its name, U and layers.
  z().AreaCubiertaHzSol[0] = 12.5f;
  ListadoCerramientos(e, m, "Certi");
  ASSERT_EQ(m.ListaCerramientos.size(), 1u);
  // The certificate's table is the certificate file's: its element, kind and way of obtaining U.
  EXPECT_EQ(Textos(m.ListaCerramientos[0]),
            (std::vector<std::string>{"Cubierta Hz. 1", "Cubierta", "12,5", "0,45", "Estimado"}));
  ASSERT_EQ(m.ListaCerramientosCapas.size(), 1u);
  EXPECT_EQ(Textos(m.ListaCerramientosCapas[0]),
            (std::vector<std::string>{"Cubierta plana", "Cubierta Hz Exterior", "Nulo", "12,5", "0,45"}));
  ASSERT_EQ(m.ListaCerramientosCapas[0].Capas.size(), 3u);
  const MC_CAPA& k = m.ListaCerramientosCapas[0].Capas[0];
  // Specific heat is printed divided by 1000, so 1000 becomes 1,00. The resistance agrees with
  // thickness over conductivity, 0.1 / 0.5 = 0.2.
  EXPECT_EQ((std::vector<std::string>{k.Nombre, k.Conductividad, k.Densidad, k.CalorEspecifico, k.FactorVapor,
                                      k.Resistencia, k.Espesor}),
            (std::vector<std::string>{"Capa 0", "0,500", "1200,00", "1,00", "10,00", "0,200", "0,100"}));
  ListadoCerramientos(e, m, "HE");  // a second call replaces the rows
  ASSERT_EQ(m.ListaCerramientos.size(), 1u);
  EXPECT_EQ(m.ListaCerramientos[0].Dato3, "H");
  EXPECT_EQ(m.ListaCerramientos[0].Dato4, "12,5");
  EXPECT_EQ(m.ListaCerramientosCapas.size(), 1u);
}

TEST_F(Listado, ElementosOrientados) {
  Compon(0, "Fachada", 0.62f, 2);
  // "HE" gives one row per orientation, while "Certi" adds them up: 10 + 5 = 15 for the façade.
  z().AreaMuroExt[0][0] = 10;  // N
  z().AreaMuroExt[0][3] = 5;   // S
  Compon(18, "Inclinada", 0.4f, 1);
  z().AreaCubiertaIncl[0][2] = 8;  // SO
  ListadoCerramientos(e, m, "HE");
  // One roof and two wall orientations make three rows, with the roof first although it was set
  // last.
  ASSERT_EQ(m.ListaCerramientos.size(), 3u);
  EXPECT_EQ(Textos(m.ListaCerramientos[0]),
            (std::vector<std::string>{"Inclinada", "Cubierta Incl. Exterior", "30ºSO", "8", "0,40"}));
  EXPECT_EQ(m.ListaCerramientos[1].Dato3, "N");
  EXPECT_EQ(m.ListaCerramientos[1].Dato4, "10");
  EXPECT_EQ(m.ListaCerramientos[2].Dato3, "S");
  // Layers are listed once per composition, so the façade's two orientations share one entry.
  ASSERT_EQ(m.ListaCerramientosCapas.size(), 2u);
  EXPECT_EQ(m.ListaCerramientosCapas[0].Tipo, "Cubierta Incl Exterior");

  ListadoCerramientos(e, m, "Certi");
  ASSERT_EQ(m.ListaCerramientos.size(), 2u);
  EXPECT_EQ(m.ListaCerramientos[0].Nombre, "Cubierta Incl. 1");
  EXPECT_EQ(m.ListaCerramientos[1].Nombre, "Fachada exterior 1");
  EXPECT_EQ(m.ListaCerramientos[1].Tipo, "Fachada");
  EXPECT_EQ(m.ListaCerramientos[1].Dato3, "15");
  // The certificate lists the layers of walls and inclined roofs too.
  ASSERT_EQ(m.ListaCerramientosCapas.size(), 2u);
  EXPECT_EQ(m.ListaCerramientosCapas[1].Capas.size(), 2u);
}

TEST_F(Listado, OrigenDeU) {
  struct Caso {
    int slot;
    const char* nombre;
    float u;
    const char* origen;
  };
  // Slot, name and U decide together. 2.65 is a default in slot 0 but a user value in slot 1, and
  // a named composition reports its layers as the origin even at that same 2.65.
  const Caso casos[] = {
      {0, "No definido", 2.65f, "Defecto existentes. Hoja simple pesada"},
      {0, "No definido", 3.25f, "Defecto existentes. Hoja simple ligera"},
      {1, "No definido", 2.65f, "Definido por el usuario"},
      {15, "No definido", 2.55f, "Defecto existentes. Ventilada"},
      {0, "Fachada", 2.65f, "En función de su composición"},
      {0, "No definido", 2.6f, "Definido por el usuario"},
  };
  for (const auto& c : casos) {
    // The cases share one building, so both name and U are set again each time to leave nothing
    // from the previous case.
    composicion& k = *e.GetComposicion(c.slot);
    k.Nombre = c.nombre;
    k.U = c.u;
    EXPECT_EQ(informe::OrigenUComposicion(k, c.slot), c.origen) << c.slot << " " << c.u;
  }
}

// A slab on the ground whose own U was given: both reports print the equivalent U the run
// rates it with (the HE1 table's), never the slab's own.
TEST_F(Listado, SueloAlTerrenoConLaUDelCalculo) {
  Compon(31, "Solera", 0.55f, 0);
  z().AreaSueloTerreno[0] = 60;
  // The calculation must be in the building before its figures can be written through
  // GetCalculoBase.
  e.SetCalculo(new CalculoBase);
  // 0.51 differs from the slab's own 0.55, so the printed text shows which of the two was used.
  e.GetCalculoBase()->GetBaseCalculo().FigurasElementos[FiguraBC::UEqSueloTerr1] = 0.51f;
  ListadoCerramientos(e, m, "Certi");
  ASSERT_EQ(m.ListaCerramientos.size(), 1u);
  EXPECT_EQ(Textos(m.ListaCerramientos[0]),
            (std::vector<std::string>{"Suelo terreno 1", "Suelo", "60", "0,51", "Usuario"}));
  ListadoCerramientos(e, m, "HE");
  ASSERT_EQ(m.ListaCerramientos.size(), 1u);
  EXPECT_EQ(m.ListaCerramientos[0].Dato5, "0,51");
}

TEST_F(Listado, MuroLocalNoAcondicionadoSinOrientacion) {
  // No composition is set here: the area alone brings the row, under the name "No definido", with
  // an empty orientation and an entry without layers.
  z().AreaMuroOtroLocal[0] = 7;
  ListadoCerramientos(e, m, "HE");
  ASSERT_EQ(m.ListaCerramientos.size(), 1u);
  EXPECT_EQ(m.ListaCerramientos[0].Nombre, "No definido");
  EXPECT_EQ(m.ListaCerramientos[0].Dato3, "");
  EXPECT_TRUE(m.ListaCerramientosCapas[0].Capas.empty());
}

}  // namespace
