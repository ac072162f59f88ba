// The project's buildings: create, copy, activate and discard.
#include <gtest/gtest.h>

#include "model/EstadoPrograma.h"
#include "model/GestorEdifActivo.h"

namespace {

// Returns the title by value, so the result stays usable after the building itself is replaced or
// discarded.
std::string Titulo(const Edificio* e) { return e->GetDatosGenerales().Edificio_Titulo; }

// Reads the whole record, changes the title and writes the record back, so the other general data
// keep their values. The tests use titles as marks that tell which building a copy came from.
void PonTitulo(Edificio* e, const std::string& t) {
  DatosGenerales d = e->GetDatosGenerales();
  d.Edificio_Titulo = t;
  e->SetDatosGenerales(d);
}

}  // namespace

TEST(Gestor, NuevoProyectoYCopias) {
  GestorEdifActivo g;
  EXPECT_EQ(g.m_activo, nullptr);
  g.NuevoProyecto();
  ASSERT_NE(g.m_viejo, nullptr);
  // m_activo is a plain pointer to one of the buildings the manager owns, so the tests compare
  // addresses to see which one is active.
  EXPECT_EQ(g.m_activo, g.m_viejo.get());
  EXPECT_TRUE(g.EsViejoActivo());
  EXPECT_EQ(g.m_viejo->GetCalculoBase(), nullptr);  // the manager creates no calculation
  PonTitulo(g.m_viejo.get(), "base");

  g.CreaNuevoDesdeViejo();
  ASSERT_NE(g.m_nuevo, nullptr);
  EXPECT_EQ(g.m_activo, g.m_nuevo.get());
  EXPECT_FALSE(g.EsViejoActivo());
  EXPECT_EQ(Titulo(g.m_nuevo.get()), "base");
  // Renaming the copy must leave the base as it was, which shows that the two buildings do not
  // share their general data.
  PonTitulo(g.m_nuevo.get(), "mejorado");
  EXPECT_EQ(Titulo(g.m_viejo.get()), "base");

  // A second duplicate replaces the improved building with a fresh copy.
  g.CreaNuevoDesdeViejo();
  EXPECT_EQ(Titulo(g.m_nuevo.get()), "base");
  // The fresh copy brought the title back to "base". It is changed again so that the reference
  // check below can tell a copy of the improved building from a copy of the base.
  PonTitulo(g.m_nuevo.get(), "mejorado");

  // The reference copies the active building: here the improved one.
  g.CreaReferencia();
  ASSERT_NE(g.m_referencia, nullptr);
  EXPECT_EQ(Titulo(g.m_referencia.get()), "mejorado");
  // Unlike the creation of an improved building, making the reference does not change which
  // building is active.
  EXPECT_EQ(g.m_activo, g.m_nuevo.get());
  EXPECT_EQ(g.m_referencia->GetCalculoBase(), nullptr);

  // Replaces the improved building with an empty one and activates it; the base keeps its title.
  g.CreaNuevoVacio();
  EXPECT_EQ(Titulo(g.m_nuevo.get()), "");
  EXPECT_EQ(g.m_activo, g.m_nuevo.get());
  EXPECT_EQ(Titulo(g.m_viejo.get()), "base");
}

TEST(Gestor, ActivaPorNombre) {
  GestorEdifActivo g;
  g.NuevoProyecto();
  g.CreaNuevoVacio();
  g.CreaReferencia();
  // The rows depend on their order, since one manager serves them all. After "Referencia" is
  // activated, "viejo" in lower case and "" match no name, so the reference must still be active.
  // The pointers are taken once, so the table holds only while activating a building replaces none
  // of them.
  const struct {
    const char* nombre;
    Edificio* esperado;
  } casos[] = {
      {"Viejo", g.m_viejo.get()},           {"Nuevo", g.m_nuevo.get()},
      {"Referencia", g.m_referencia.get()}, {"viejo", g.m_referencia.get()},  // any other text changes nothing
      {"", g.m_referencia.get()},
  };
  for (const auto& c : casos) {
    g.Activa(c.nombre);
    EXPECT_EQ(g.m_activo, c.esperado) << c.nombre;
  }
}

// Runs each row on a new manager: build the base and the optional buildings, activate one by name,
// discard one by name, then compare what is left.
TEST(Gestor, Descarta) {
  struct Caso {
    const char* descripcion;
    bool conNuevo;
    bool conReferencia;
    const char* activo;
    const char* descarta;
    // Return value of Descarta. Discarding an improved building that does not exist still gives
    // true; false is for an unknown name and for the base when no improved building can take its
    // place.
    bool resultado;
    const char* viejoTitulo;  // title of the base building afterwards
    bool quedaNuevo;
    bool quedaReferencia;
    const char* activoDespues;  // "viejo", "nuevo" or "referencia"
  };
  // In the first row the base is titled "base" and the improved one "mejorado". Discarding "Viejo"
  // moves the improved building into m_viejo, so the title there reads "mejorado", m_nuevo is null
  // and the active building is m_viejo.
  const Caso casos[] = {
      {"base with improved: the improved becomes the base", true, false, "Nuevo", "Viejo", true, "mejorado", false,
       false, "viejo"},
      {"base active with improved", true, false, "Viejo", "Viejo", true, "mejorado", false, false, "viejo"},
      {"the only building is never discarded", false, false, "Viejo", "Viejo", false, "base", false, false, "viejo"},
      {"improved while active", true, false, "Nuevo", "Nuevo", true, "base", false, false, "viejo"},
      {"improved absent", false, false, "Viejo", "Nuevo", true, "base", false, false, "viejo"},
      {"reference active: the base takes over", true, true, "Referencia", "Referencia", true, "base", true, false,
       "viejo"},
      {"reference not active", true, true, "Nuevo", "Referencia", true, "base", true, false, "nuevo"},
      {"unknown name", true, false, "Nuevo", "Otro", false, "base", true, false, "nuevo"},
  };
  for (const Caso& c : casos) {
    // Declared before the manager: its destructor may still delete the improved
    // building's calculation, which writes this flag.
    bool destruido = false;
    GestorEdifActivo g;
    g.NuevoProyecto();
    PonTitulo(g.m_viejo.get(), "base");
    if (c.conNuevo) {
      g.CreaNuevoDesdeViejo();
      PonTitulo(g.m_nuevo.get(), "mejorado");
      // A calculation whose destructor sets the flag, so the test can see whether the building's
      // calculation was deleted along with it.
      struct Calc : CalculoBase {
        bool* d;
        explicit Calc(bool* p) : d(p) {}
        ~Calc() override { *d = true; }
      };
      // The building takes ownership of the calculation, so the test does not delete it.
      g.m_nuevo->SetCalculo(new Calc(&destruido));
    }
    if (c.conReferencia) g.CreaReferencia();
    // Needed because creating the improved building has already made it active; the row then sets
    // its own starting point.
    g.Activa(c.activo);

    EXPECT_EQ(g.Descarta(c.descarta), c.resultado) << c.descripcion;
    // Stops the test here on failure, since the following checks dereference m_viejo.
    ASSERT_NE(g.m_viejo, nullptr) << c.descripcion;
    EXPECT_EQ(Titulo(g.m_viejo.get()), c.viejoTitulo) << c.descripcion;
    EXPECT_EQ(g.m_nuevo != nullptr, c.quedaNuevo) << c.descripcion;
    EXPECT_EQ(g.m_referencia != nullptr, c.quedaReferencia) << c.descripcion;
    // Held as a string so that == below compares text and not the addresses of two literals.
    const std::string activo = c.activoDespues;
    // Resolved after the discard, because the improved building may by now be held by m_viejo. A
    // pointer chosen earlier would not show who owns it.
    Edificio* esperado = activo == "viejo"   ? g.m_viejo.get()
                         : activo == "nuevo" ? g.m_nuevo.get()
                                             : g.m_referencia.get();
    EXPECT_EQ(g.m_activo, esperado) << c.descripcion;
    EXPECT_EQ(g.EsViejoActivo(), activo == "viejo") << c.descripcion;
    if (std::string(c.descarta) == "Nuevo" && c.conNuevo) {
      EXPECT_TRUE(destruido) << c.descripcion;
    }
    if (std::string(c.descarta) == "Viejo" && c.resultado) {  // the former improved keeps its calculation
      EXPECT_NE(g.m_viejo->GetCalculoBase(), nullptr) << c.descripcion;
    }
  }
}

TEST(Gestor, NuevoConservandoLocalizacionGuardaUbicacionYAguaDeRed) {
  for (const bool desdeMejorado : {false, true}) {
    GestorEdifActivo g;
    g.NuevoProyecto();
    if (desdeMejorado) g.CreaNuevoDesdeViejo();
    // Either the base or the improved building, depending on the run. In both cases its location
    // and mains water data must end up in the new base.
    Edificio* activo = g.m_activo;
    Localizacion l;
    l.asnm = 950;
    l.latitud = 38.99f;
    l.zona_temperatura = "D3";
    l.zona_radiante = "V";
    l.Ciudad = "Albacete";
    l.Provincia = "Albacete";
    activo->SetLocalizacion(l);
    DatosAguaRed agua;
    agua[DatosAguaRed::TemperaturaAguaRedEnero] = 5;
    agua[DatosAguaRed::PresionVaporExteriorEnero] = 600;
    activo->SetDatosAguaRed(agua);
    // Title and number of floors get values other than the defaults, so the checks below can show
    // that they were reset while location and water data were kept.
    PonTitulo(activo, "viejo proyecto");
    Construccion c = activo->GetConstruccion();
    c.NPlantasSobreRasante = 4;
    activo->SetConstruccion(c);

    g.NuevoConservandoLocalizacion();
    EXPECT_EQ(g.m_nuevo, nullptr);
    ASSERT_EQ(g.m_activo, g.m_viejo.get());
    // l and agua are local copies, so these comparisons do not need the earlier building to exist
    // still.
    EXPECT_EQ(g.m_viejo->GetLocalizacion(), l);
    EXPECT_EQ(g.m_viejo->GetDatosAguaRed(), agua);
    EXPECT_EQ(Titulo(g.m_viejo.get()), "");
    EXPECT_EQ(g.m_viejo->GetConstruccion(), Construccion{});
    EXPECT_EQ(g.m_viejo->GetDatosGenerales().Modo_trabajo, ModoTrabajo::Nuevo);
  }
}

TEST(EstadoPrograma, ValoresAlCrear) {
  EstadoPrograma estado;
  ASSERT_NE(estado.GestorEdificios, nullptr);
  // A new program state has a manager but no building, so callers get null until a project is
  // created.
  EXPECT_EQ(estado.EdificioActivo(), nullptr);
  EXPECT_FALSE(estado.CalculoAbortado);
  EXPECT_TRUE(estado.RecordatorioCertificado);
  EXPECT_FALSE(estado.EscribeCertificado);
  EXPECT_TRUE(estado.MapaElementos.valores_type.empty());
  EXPECT_EQ(estado.FechaProyecto, FechaDeHoy());
  estado.GestorEdificios->NuevoProyecto();
  // The state asks its manager for the active building, so a project created through the manager
  // shows up here at once.
  EXPECT_EQ(estado.EdificioActivo(), estado.GestorEdificios->m_viejo.get());
}
