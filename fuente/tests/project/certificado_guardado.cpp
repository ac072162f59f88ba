// Saving certificate files: golden files of the fixture projects, each valid
// against the official schema; refusals that keep the earlier file; reading a
// certificate back as a project.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "../engine/demanda_programa.h"
#include "Discos.h"
#include "Rutas.h"
#include "SinSello.h"
#include "certificado_resultados.h"
#include "ejemplos_proyecto.h"
#include "engine/calculo.h"
#include "funbas/Bmp.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Png.h"
#include "platform/RecordingDialog.h"
#include "platform/ValidaEsquema.h"
#include "platform/Xml.h"
#include "project/Base64.h"
#include "project/EscritorCertificado.h"
#include "project/EscritorCertificadoSecciones.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"
#include "results/Certificacion.h"

namespace {

// The opening gives each building an empty calculation record, as the
// calculation object would (without its climate files).
lector::ServiciosApertura ConRegistro() {
  lector::ServiciosApertura s;
  s.CreaCalculo = [](EstadoPrograma&, Edificio& e) { e.SetCalculo(new CalculoBase); };
  return s;
}

std::filesystem::path FicheroGolden(const std::string& nombre) { return pruebas::fixtures() / "certificado" / nombre; }

// The sample house's boiler and heat pump under the configuration names of
// the systems window, which the certificate's generator tables know.
void ConfiguracionesDelRegistro(Edificio& e) {
  Instalaciones& caldera = *e.GetSistemaResidencial(0)->GetInstalacion(0);
  caldera.Seleccion = "1 Caldera";
  caldera.NEquipos = 1;
  e.GetSistemaResidencial(1)->GetInstalacion(0)->Seleccion = "Equipo Split";
}

class GuardadoCertificado : public ::testing::Test {
 protected:
  void SetUp() override { estado.CarpetaPrograma = pruebas::CarpetaProgramaCertificado(programa.path()); }

  // Opens a fixture project (with its improved building) and gives every building results.
  void Abre(const std::filesystem::path& proyecto) {
    ASSERT_TRUE(lector::AbreProyecto(estado, proyecto, ConRegistro()).abierto) << proyecto;
    GestorEdifActivo& g = *estado.GestorEdificios;
    pruebas::ResultadosPlausibles(*g.m_viejo);
    if (g.m_nuevo) pruebas::ResultadosPlausibles(*g.m_nuevo, 0.6f);
    // The sample projects tick a measure their study never calculated (a study is not kept
    // in the project file), and no certificate is written with it: these are the
    // certificates of the projects without it.
    for (Edificio* e : {g.m_viejo.get(), g.m_nuevo.get()}) {
      if (e == nullptr) continue;
      EstudioModificaciones est = e->GetEstudioModificaciones();
      est.MejoraSeleccionada.fill(0);
      e->SetEstudioModificaciones(est);
    }
    rec.clear();
  }
  bool Guarda(const char* nombre) {
    estado.EscribeCertificado = true;
    return GuardaProyecto(estado, dir / nombre, controles, &EscritorCertificado());
  }
  BaseCalculo& Resultados(Edificio* e) { return e->GetCalculoBase()->GetBaseCalculo(); }
  Edificio* Base() { return estado.GestorEdificios->m_viejo.get(); }
  Edificio* Mejorado() { return estado.GestorEdificios->m_nuevo.get(); }
  // The written file and its golden copy are the same and both valid.
  // TALVO_REGENERA=1 rewrites the golden files (then check them by eye).
  void ComparaConGolden(const std::string& f) {
    const platform::SchemaValidation v =
        platform::validateAgainstSchema(dir / f, RutaEsquemaCertificado(estado.CarpetaPrograma));
    EXPECT_TRUE(v.valid) << f << ": " << (v.issues.empty() ? "" : v.issues.front().message);
    if (std::getenv("TALVO_REGENERA"))
      pruebas::writeFile(FicheroGolden(f), pruebas::SinSello(pruebas::readFile(dir / f)));
    EXPECT_EQ(pruebas::SinSello(pruebas::readFile(dir / f)), pruebas::readFile(FicheroGolden(f)))
        << "differs from " << f;
    EXPECT_TRUE(platform::validateAgainstSchema(FicheroGolden(f), RutaEsquemaCertificado(estado.CarpetaPrograma)).valid)
        << f;
  }
  std::string ProyectoDe(const EstadoPrograma& e, const Edificio& edificio) {
    return DocumentoProyecto(e, edificio, controles, ImagenesDe(e)).toString();
  }

  EstadoPrograma estado;
  platform::RecordingDialog rec;
  pruebas::TempDir programa;
  pruebas::TempDir dir;
  ControlesVentanaPrincipal controles = ejemplos::ControlesEjemplo();
};

TEST_F(GuardadoCertificado, GoldenFilesOfTheFixtureProjectsAreValid) {
  struct Caso {
    std::filesystem::path proyecto;
    const char* elegido;
    std::vector<const char*> ficheros;
  };
  const Caso casos[] = {
      {ejemplos::FicheroEjemploResidencial(), "residencial.xml", {"residencial_certi.xml"}},
      {ejemplos::FicheroEjemploMejoradoBase(), "mejorado.xml", {"mejorado_certi.xml", "mejorado_M_certi.xml"}}};
  for (const Caso& c : casos) {
    Abre(c.proyecto);
    ConfiguracionesDelRegistro(*Base());
    if (Mejorado()) ConfiguracionesDelRegistro(*Mejorado());
    ASSERT_TRUE(Guarda(c.elegido)) << (rec.texts().empty() ? "" : rec.texts().front());
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / c.elegido));  // only the certificate names
    for (const char* f : c.ficheros) ComparaConGolden(f);
  }
}

TEST_F(GuardadoCertificado, GoldenFilesOfTheFixtureBuildingsAreValid) {
  // A house with a boiler, a block with a heat pump, split units, solar collectors and
  // photovoltaics, and a tertiary office: in three climate zones of the mainland.
  pruebas::TempDir completo;
  estado.CarpetaPrograma = pruebas::CarpetaProgramaCertificado(completo.path(), true);
  const std::filesystem::path edificios = pruebas::fixtures() / "edificios";
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abre(edificios / (std::string(nombre) + ".xml"));
    ASSERT_TRUE(Guarda((std::string(nombre) + ".xml").c_str())) << (rec.texts().empty() ? "" : rec.texts().front());
    ComparaConGolden(nombre + std::string("_certi.xml"));
  }
  const std::string oficina = pruebas::readFile(dir / "oficina_C2_certi.xml");
  EXPECT_NE(oficina.find("<TipoDeEdificio>EdificioUsoTerciario</TipoDeEdificio>"), std::string::npos);
  EXPECT_NE(oficina.find("<PerfilDeUso>noresidencial-12h-media</PerfilDeUso>"), std::string::npos);
}

// The registry rates a value against the scale beside it: (X-1) <= value < X gives X.
std::string LetraDeEscala(const platform::XmlNode& escala, double valor) {
  for (const char* x : {"A", "B", "C", "D", "E", "F"})
    if (valor < std::stod(escala.child(x).text())) return x;
  return "G";
}

TEST_F(GuardadoCertificado, ATertiaryScaleGivesTheLetterWrittenBesideIt) {
  pruebas::TempDir completo;
  estado.CarpetaPrograma = pruebas::CarpetaProgramaCertificado(completo.path(), true);
  Abre(pruebas::fixtures() / "edificios" / "oficina_C2.xml");
  ASSERT_GE(Base()->GetDatosGenerales().Tipologia_edificio, 3);
  ASSERT_TRUE(Guarda("oficina.xml")) << (rec.texts().empty() ? "" : rec.texts().front());
  const platform::XmlOpenResult r = platform::openXml(dir / "oficina_certi.xml", "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(r.ok);
  const platform::XmlNode cal = r.root.child("Calificacion");
  struct Caso {
    platform::XmlNode valor, letra, escala;
  };
  const platform::XmlNode demanda = r.root.child("Demanda").child("EdificioObjeto");
  const Caso casos[] = {
      {r.root.child("EmisionesCO2").child("Global"), cal.child("EmisionesCO2").child("Global"),
       cal.child("EmisionesCO2").child("EscalaGlobal")},
      {demanda.child("Calefaccion"), cal.child("Demanda").child("Calefaccion"),
       cal.child("Demanda").child("EscalaCalefaccion")},
      {demanda.child("Refrigeracion"), cal.child("Demanda").child("Refrigeracion"),
       cal.child("Demanda").child("EscalaRefrigeracion")},
      {r.root.child("Consumo").child("EnergiaPrimariaNoRenovable").child("Global"),
       cal.child("EnergiaPrimariaNoRenovable").child("Global"),
       cal.child("EnergiaPrimariaNoRenovable").child("EscalaGlobal")},
  };
  std::set<std::string> letras;
  for (const Caso& c : casos) {
    ASSERT_FALSE(c.valor.isEmpty() || c.letra.isEmpty() || c.escala.isEmpty()) << c.escala.name();
    const double valor = std::stod(c.valor.text());
    EXPECT_EQ(LetraDeEscala(c.escala, valor), c.letra.text()) << c.escala.name() << " at " << valor;
    // Boundaries in the value's unit, not the index ratios.
    EXPECT_GT(std::stod(c.escala.child("F").text()), 2.5) << c.escala.name();
    letras.insert(c.letra.text());
  }
  EXPECT_GT(letras.size(), 1u);  // the fixture is not rated the same everywhere
}

// The envelope the certificate describes is the model's: read back, each element's
// area and U (a U the user gave as it stands) and the glazed area are the building's.
TEST_F(GuardadoCertificado, TheEnvelopeIsTheModels) {
  pruebas::TempDir completo;
  estado.CarpetaPrograma = pruebas::CarpetaProgramaCertificado(completo.path(), true);
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    Abre(pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml"));
    ASSERT_TRUE(Guarda("e.xml")) << nombre << ": " << (rec.texts().empty() ? "" : rec.texts().front());
    const platform::XmlOpenResult r = platform::openXml(dir / "e_certi.xml", "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(r.ok) << nombre;
    const Edificio& e = *Base();
    const Recinto& z = *e.GetRecinto(0);
    float muros = 0;
    for (const auto& o : z.AreaMuroExt[0]) muros += o;
    // The first instance of each family the fixtures use: name, area, composition slot.
    const struct {
      const char* elemento;
      float area;
      int ranura;
    } opacos[] = {{"Cubierta Hz. 1", z.AreaCubiertaHzSol[0], 15},
                  {"Fachada exterior 1", muros, 0},
                  {"Suelo terreno 1", z.AreaSueloTerreno[0], 31}};
    const platform::XmlNode lista = r.root.child("DatosEnvolventeTermica").child("CerramientosOpacos");
    for (const auto& o : opacos) {
      platform::XmlNode el;
      for (platform::XmlNode h = lista.child(0); !h.isEmpty(); h = h.nextSibling())
        if (h.child("Nombre").text() == o.elemento) el = h;
      ASSERT_FALSE(el.isEmpty()) << nombre << " " << o.elemento;
      EXPECT_NEAR(std::stod(el.child("Superficie").text()), o.area, 0.005) << nombre << " " << o.elemento;
      const composicion& c = *e.GetComposicion(o.ranura);
      // On the ground, the run's equivalent U, as the HE1 table gives it.
      const bool terreno = o.ranura == 31;
      const float u = terreno ? Resultados(Base()).FigurasElementos[FiguraBC::UEqSueloTerr1] : c.U;
      if (c.NumCapas() == 0 && c.U > 0) {  // a U the user gave
        EXPECT_EQ(el.child("ModoDeObtencion").text(), "Usuario");
        EXPECT_NEAR(std::stod(el.child("Transmitancia").text()), u, 0.005) << nombre << " " << o.elemento;
      }
    }
    double acristalado = 0, escrito = 0;
    for (int g = 0; g < e.NumHuecos(); ++g) {
      const Huecos& h = *e.GetHuecos(g);
      int n = 0;
      for (int col = 0; col <= 5; ++col) n += h.GetColumna(col)->NumVentanas();
      acristalado += static_cast<double>(h.Ancho_m * h.Alto_m) * n;
    }
    const platform::XmlNode huecos = r.root.child("DatosEnvolventeTermica").child("HuecosyLucernarios");
    for (platform::XmlNode h = huecos.child(0); !h.isEmpty(); h = h.nextSibling()) {
      const double a = std::stod(h.child("Superficie").text());
      EXPECT_GT(a, 0) << nombre << " " << h.child("Nombre").text();  // no group without windows
      escrito += a;
    }
    EXPECT_NEAR(escrito, acristalado, 0.01 * huecos.childCount()) << nombre;
  }
}

TEST_F(GuardadoCertificado, AnInvalidCertificateIsRefusedWithTheSchemasComplaint) {
  Abre(ejemplos::FicheroEjemploResidencial());
  pruebas::writeFile(dir / "casa_certi.xml", "anterior");
  Resultados(Base()).LetraEPTotal = "Z";  // not a rating letter
  const std::filesystem::path abierto = estado.FicheroProyecto;
  EXPECT_FALSE(Guarda("casa.xml"));
  EXPECT_EQ(pruebas::readFile(dir / "casa_certi.xml"), "anterior");
  EXPECT_FALSE(std::filesystem::exists(dir / "casa_certi.xml.nuevo"));
  ASSERT_EQ(rec.messages.size(), 1u);
  const std::string& texto = rec.messages[0].text;
  EXPECT_NE(texto.find("no cumple el esquema"), std::string::npos) << texto;
  // The field is named; a line of the file that was not kept would tell nothing.
  EXPECT_NE(texto.find("campo 'Calificacion/EnergiaPrimariaNoRenovable/Global'"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Línea "), std::string::npos) << texto;
  EXPECT_NE(texto.find("[A-G]"), std::string::npos) << texto;
  EXPECT_EQ(estado.FicheroProyecto, abierto);  // the save is not reported as done
}

// A BMP of noise, which no PNG compresses: its data URI is about 1.8 times the pixels.
std::vector<std::uint8_t> BmpDeRuido(unsigned ancho, unsigned alto) {
  std::vector<std::uint8_t> rgb(std::size_t{ancho} * alto * 3);
  std::uint32_t x = 12345;
  for (auto& b : rgb) b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
  std::vector<std::uint8_t> bmp;
  CodificaBMP(bmp, rgb, ancho, alto);
  return bmp;
}

// A photograph of a few megabytes: the certificate file holds it scaled down, in its
// proportions, and validates; the project keeps the original. A small plan stays as it is.
TEST_F(GuardadoCertificado, ALargePictureIsScaledDownToWhatTheRegistryTakes) {
  Abre(ejemplos::FicheroEjemploResidencial());
  estado.ImagenEdificio = BmpDeRuido(2000, 1250);  // 7.5 MB, over 11 MB as a data URI
  estado.ImagenPlano = BmpDeRuido(40, 30);
  const auto original = estado.ImagenEdificio;
  const ImagenesProyecto proyecto = ImagenesDe(estado);
  ASSERT_GT(proyecto.Edificio.size(), 10'000'000u);  // more than the parser takes in one text
  ASSERT_TRUE(Guarda("casa.xml")) << (rec.texts().empty() ? "" : rec.texts().front());
  const auto v =
      platform::validateAgainstSchema(dir / "casa_certi.xml", RutaEsquemaCertificado(estado.CarpetaPrograma));
  EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues.front().message);
  EXPECT_EQ(estado.ImagenEdificio, original);

  const auto leido = platform::openXml(dir / "casa_certi.xml", "DatosEnergeticosDelEdificio");
  ASSERT_TRUE(leido.ok) << leido.message;
  const platform::XmlNode geometria = leido.root.child("DatosGeneralesyGeometria");
  const std::string imagen = geometria.child("Imagen").cdata(0);
  EXPECT_LE(imagen.size(), kMaximoImagenCertificado);
  EXPECT_GT(imagen.size(), kMaximoImagenCertificado / 2);  // no smaller than it must be
  EXPECT_EQ(geometria.child("Plano").cdata(0), proyecto.Plano);
  platform::RgbImage pixeles;
  const std::string_view prefijo = "data:image/png;base64,";
  ASSERT_EQ(imagen.compare(0, prefijo.size(), prefijo), 0);
  ASSERT_EQ(platform::decodePng(DecodificaBase64(std::string_view(imagen).substr(prefijo.size())), pixeles), 0u);
  EXPECT_NEAR(static_cast<double>(pixeles.width) / pixeles.height, 1.6, 0.01);
  EXPECT_LT(pixeles.width, 2000u);
  // The project part inside the certificate file holds the same smaller picture.
  EXPECT_EQ(leido.root.child("DatosPersonalizados").child("Talvo").child("Datos_Generales").child("Imagen").cdata(0),
            imagen);
}

// A picture that cannot be read back is refused naming it and the limit, before any file.
TEST(ImagenesCertificado, APictureThatCannotBeReducedIsNamed) {
  ImagenesProyecto proyecto, certificado;
  proyecto.Plano = "data:image/png;base64," + std::string(kMaximoImagenCertificado, 'A');
  std::string error;
  EXPECT_FALSE(ImagenesCertificado(proyecto, certificado, &error));
  EXPECT_NE(error.find("El plano de situación"), std::string::npos) << error;
  EXPECT_NE(error.find("hasta 2,0 MB por imagen"), std::string::npos) << error;
}

// The partial letters and the demand scales may be left out; the global letters and
// scales may not, and their absence is said before anything is written.
TEST_F(GuardadoCertificado, LettersWithoutAScaleAreLeftOutOrRefused) {
  Abre(ejemplos::FicheroEjemploResidencial());
  BaseCalculo& bc = Resultados(Base());
  for (std::string* l : {&bc.LetraDemCalef, &bc.LetraDemRefrig, &bc.LetraEmiCalef, &bc.LetraEmiRefrig, &bc.LetraEmiACS,
                         &bc.LetraEPCalef, &bc.LetraEPRefrig, &bc.LetraEPACS})
    l->clear();
  for (auto& fila : bc.LimitesCalificacion)
    fila[LimiteBC::DemandaCalefaccion] = fila[LimiteBC::DemandaRefrigeracion] = 0;
  ASSERT_TRUE(Guarda("casa.xml")) << (rec.texts().empty() ? "" : rec.texts().front());
  const platform::SchemaValidation v =
      platform::validateAgainstSchema(dir / "casa_certi.xml", RutaEsquemaCertificado(estado.CarpetaPrograma));
  EXPECT_TRUE(v.valid) << (v.issues.empty() ? "" : v.issues.front().message);
  const std::string escrito = pruebas::readFile(dir / "casa_certi.xml");
  const std::string calificacion =
      escrito.substr(escrito.find("<Calificacion>"), escrito.find("</Calificacion>") - escrito.find("<Calificacion>"));
  for (const char* ausente : {"<Calefaccion>", "<Refrigeracion>", "<ACS>", "<EscalaCalefaccion>"})
    EXPECT_EQ(calificacion.find(ausente), std::string::npos) << ausente;
  EXPECT_NE(calificacion.find("<EscalaGlobal>"), std::string::npos);

  const std::string zona = Base()->GetLocalizacion().zona_temperatura;
  struct Caso {
    const char* nombre;
    std::function<void(BaseCalculo&, DatosGenerales&)> quita;
    std::vector<std::string> dice;
  };
  const Caso casos[] = {
      {"no primary energy scale",
       [](BaseCalculo& b, DatosGenerales&) {
         for (auto& fila : b.LimitesCalificacion) fila[LimiteBC::CEPtotal] = 0;
       },
       {"No hay escala de calificación establecida para la zona climática \"" + zona + "\"",
        "energía primaria no renovable global", "no se ha escrito"}},
      {"no global CO2 letter",
       [](BaseCalculo& b, DatosGenerales&) { b.LetraEmiTotal.clear(); },
       {"emisiones de CO2 globales"}},
      {"tertiary without its reference",
       [](BaseCalculo& b, DatosGenerales& dg) {
         dg.Tipologia_edificio = 4;
         b.LetraEPTotal.clear();
       },
       {"edificio de referencia", "energía primaria no renovable global"}},
  };
  for (const Caso& c : casos) {
    Abre(ejemplos::FicheroEjemploResidencial());
    DatosGenerales dg = Base()->GetDatosGenerales();
    c.quita(Resultados(Base()), dg);
    Base()->SetDatosGenerales(dg);
    pruebas::writeFile(dir / "casa_certi.xml", "anterior");
    EXPECT_FALSE(Guarda("casa.xml")) << c.nombre;
    EXPECT_EQ(pruebas::readFile(dir / "casa_certi.xml"), "anterior") << c.nombre;
    EXPECT_FALSE(std::filesystem::exists(dir / "casa_certi.xml.nuevo")) << c.nombre;
    ASSERT_EQ(rec.messages.size(), 1u) << c.nombre;
    for (const std::string& d : c.dice)
      EXPECT_NE(rec.messages[0].text.find(d), std::string::npos) << rec.messages[0].text;
    EXPECT_EQ(rec.messages[0].text.find("no cumple el esquema"), std::string::npos) << c.nombre;
  }
}

TEST_F(GuardadoCertificado, OnlyTheResultsOfACompletedRunOfThatBuilding) {
  Abre(ejemplos::FicheroEjemploMejoradoBase());
  pruebas::writeFile(dir / "casa_M_certi.xml", "anterior");
  // The improved building's own run did not complete: the base building's
  // results must not stand in for it.
  Resultados(Mejorado()).CalculoCompleto = false;
  EXPECT_FALSE(Guarda("casa.xml"));
  EXPECT_FALSE(std::filesystem::exists(dir / "casa_certi.xml"));  // the pair is all or nothing
  EXPECT_EQ(pruebas::readFile(dir / "casa_M_certi.xml"), "anterior");
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("casa_M_certi.xml"), std::string::npos);
  EXPECT_NE(rec.messages[0].text.find("cálculo completo"), std::string::npos) << rec.messages[0].text;

  // An aborted calculation gives no certificate at all.
  rec.clear();
  Resultados(Mejorado()).CalculoCompleto = true;
  estado.CalculoAbortado = true;
  pruebas::writeFile(dir / "casa_certi.xml", "anterior");
  EXPECT_FALSE(Guarda("casa.xml"));
  EXPECT_EQ(pruebas::readFile(dir / "casa_certi.xml"), "anterior");
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("no se completó"), std::string::npos) << rec.messages[0].text;
}

// The two certificates are one save: a failure at the second leaves the first as it was.
TEST_F(GuardadoCertificado, ThePairIsReplacedAllOrNothing) {
  struct Caso {
    const char* nombre;
    std::function<void()> falla;
    const char* dice;
  };
  const Caso casos[] = {
      {"disk full at the second file",
       [this] {
         const std::filesystem::path segundo = dir / "casa_M_certi.xml";
         platform::injectWriteFailure([segundo](const std::filesystem::path& p) { return p == segundo ? ENOSPC : 0; });
       },
       "no queda espacio en el disco"},
      {"improved certificate refused by the schema", [this] { Resultados(Mejorado()).LetraEPTotal = "Z"; },
       "no cumple el esquema"},
  };
  for (const Caso& c : casos) {
    Abre(ejemplos::FicheroEjemploMejoradoBase());
    pruebas::writeFile(dir / "casa_certi.xml", "anterior");
    pruebas::writeFile(dir / "casa_M_certi.xml", "anterior M");
    c.falla();
    EXPECT_FALSE(Guarda("casa.xml")) << c.nombre;
    platform::injectWriteFailure({});
    EXPECT_EQ(pruebas::readFile(dir / "casa_certi.xml"), "anterior") << c.nombre;
    EXPECT_EQ(pruebas::readFile(dir / "casa_M_certi.xml"), "anterior M") << c.nombre;
    std::set<std::string> quedan;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) quedan.insert(e.path().filename().string());
    EXPECT_EQ(quedan, (std::set<std::string>{"casa_certi.xml", "casa_M_certi.xml"})) << c.nombre;
    ASSERT_EQ(rec.messages.size(), 1u) << c.nombre;
    EXPECT_NE(rec.messages[0].text.find(c.dice), std::string::npos) << rec.messages[0].text;
    EXPECT_NE(rec.messages[0].text.find("No se ha modificado ningún fichero"), std::string::npos)
        << rec.messages[0].text;
  }
  // Without a failure both are replaced.
  Abre(ejemplos::FicheroEjemploMejoradoBase());
  ASSERT_TRUE(Guarda("casa.xml"));
  EXPECT_NE(pruebas::readFile(dir / "casa_certi.xml"), "anterior");
  EXPECT_NE(pruebas::readFile(dir / "casa_M_certi.xml"), "anterior M");
}

// The certificate's names are derived from the project's: a link found there is
// replaced, never followed, on a disk with hard links and modes or without (FAT).
TEST_F(GuardadoCertificado, ALinkAtACertificateNameIsReplaced) {
  for (const bool fat : {false, true}) {
    SCOPED_TRACE(fat ? "FAT" : "native");
    std::optional<pruebas::DiscoSimulado> disco;
    if (fat) disco.emplace(pruebas::Disco::Fat);
    Abre(ejemplos::FicheroEjemploMejoradoBase());
    pruebas::TempDir otros;
    for (const char* n : {"casa_certi.xml", "casa_M_certi.xml"}) {
      std::filesystem::remove(dir / n);
      pruebas::writeFile(otros / n, "del usuario");
      std::filesystem::create_symlink(otros / n, dir / n);
    }
    ASSERT_TRUE(Guarda("casa.xml")) << ::testing::PrintToString(rec.texts());
    for (const char* n : {"casa_certi.xml", "casa_M_certi.xml"}) {
      EXPECT_EQ(pruebas::readFile(otros / n), "del usuario") << n;
      EXPECT_FALSE(std::filesystem::is_symlink(dir / n)) << n;
      EXPECT_TRUE(platform::validateAgainstSchema(dir / n, RutaEsquemaCertificado(estado.CarpetaPrograma)).valid) << n;
    }
  }
}

TEST_F(GuardadoCertificado, WithoutTheSchemaNothingIsWritten) {
  Abre(ejemplos::FicheroEjemploResidencial());
  std::filesystem::remove(RutaEsquemaCertificado(estado.CarpetaPrograma));
  EXPECT_FALSE(Guarda("casa.xml"));
  EXPECT_FALSE(std::filesystem::exists(dir / "casa_certi.xml"));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("esquema"), std::string::npos);
}

TEST_F(GuardadoCertificado, ACertificateReadsBackAsTheSameBuilding) {
  Abre(ejemplos::FicheroEjemploMejoradoBase());
  ASSERT_TRUE(Guarda("casa.xml"));
  for (bool mejorado : {false, true}) {
    EstadoPrograma leido;
    leido.CarpetaPrograma = estado.CarpetaPrograma;
    const char* fichero = mejorado ? "casa_M_certi.xml" : "casa_certi.xml";
    ASSERT_TRUE(lector::AbreProyecto(leido, dir / fichero, ConRegistro()).abierto) << fichero;
    EXPECT_EQ(ProyectoDe(leido, *leido.EdificioActivo()), ProyectoDe(estado, mejorado ? *Mejorado() : *Base()))
        << fichero;
  }
}

// One generator entry of the certificate read back.
struct EntradaLeida {
  std::string contenedor, nombre, tipo, vector;
  double potencia, nominal, estacional;
};

std::vector<EntradaLeida> Generadores(const platform::XmlNode& instalaciones) {
  std::vector<EntradaLeida> r;
  for (platform::XmlNode c = instalaciones.child(0); !c.isEmpty(); c = c.nextSibling())
    for (platform::XmlNode g = c.child(0); !g.isEmpty(); g = g.nextSibling())
      r.push_back({c.name(), g.child("Nombre").text(), g.child("Tipo").text(), g.child("VectorEnergetico").text(),
                   std::stod(g.child("PotenciaNominal").text()), std::stod(g.child("RendimientoNominal").text()),
                   std::stod(g.child("RendimientoEstacional").text())});
  return r;
}

double Anual(const BaseCalculo& bc, int arreglo) {
  double t = 0;
  for (std::size_t m = 1; m <= 12; ++m) t += bc.Mes(arreglo)[m];
  return t;
}

// The systems the certificate describes are the model's, after a real run: every
// generator of every service once per unit, with its power, its nominal and its
// achieved efficiency and its carrier; the renewables and the floor area the run booked.
TEST(CertificadoSistemas, TheSystemsAreTheModels) {
  pruebas_demanda::ProgramaCompleto programa;
  std::filesystem::copy_file(pruebas::programa() / "database" / "DatosEnergeticosDelEdificioSchema20.xsd",
                             programa.path() / "database" / "DatosEnergeticosDelEdificioSchema20.xsd");
  pruebas::TempDir dir;
  const ControlesVentanaPrincipal controles = ejemplos::ControlesEjemplo();
  for (const char* nombre : {"casa_D3", "bloque_B4", "oficina_C2"}) {
    EstadoPrograma estado;
    estado.CarpetaPrograma = programa.path();
    platform::RecordingDialog rec;
    ASSERT_TRUE(
        lector::AbreProyecto(estado, pruebas::fixtures() / "edificios" / (std::string(nombre) + ".xml")).abierto);
    Edificio& e = *estado.EdificioActivo();
    ASSERT_FALSE(resultados::Certifica(estado).abortado) << nombre;
    // The rating table has no scale for every zone and type; the systems are what is read here.
    BaseCalculo& calificado = e.GetCalculo()->m_BaseCalculo;
    if (calificado.LetraEPTotal.empty() || calificado.LetraEmiTotal.empty()) {
      for (std::size_t c = 0; c < LimiteBC::NumColumnas; ++c)
        for (std::size_t f = 0; f < LimiteBC::NumFilas; ++f)
          calificado.LimitesCalificacion[f][c] = 10.0f * static_cast<float>((f + 1) * (c + 1));
      calificado.LetraEPTotal = calificado.LetraEmiTotal = "D";
      // A tertiary building's scale is its reference building's value times the index.
      calificado.ValoresReferencia[ReferenciaBC::EPNoRenTotalRef] = 72.5f;
      calificado.ValoresReferencia[ReferenciaBC::EmisionesTotalesRef] = 12.4f;
    }
    estado.EscribeCertificado = true;
    ASSERT_TRUE(GuardaProyecto(estado, dir / "s.xml", controles, &EscritorCertificado()))
        << nombre << ": " << (rec.texts().empty() ? "" : rec.texts().front());
    const platform::XmlOpenResult r = platform::openXml(dir / "s_certi.xml", "DatosEnergeticosDelEdificio");
    ASSERT_TRUE(r.ok) << nombre;
    const std::string provincia = e.GetLocalizacion().Provincia;
    const std::vector<EntradaLeida> leidas = Generadores(r.root.child("InstalacionesTermicas"));

    // Each service's generators, in every container its kind belongs to, NEquipos times.
    std::map<std::string, int> esperadas, escritas;
    for (const EntradaLeida& g : leidas) ++escritas[g.contenedor + " " + g.nombre];
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
      const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
      const Instalaciones& I = *sis.GetInstalacion(0);
      const std::string tipo = sis.GetTipo();
      const bool acs = tipo.starts_with("ACS") && tipo != "ACS+Calefaccion+Refrigeracion";
      const bool cal = tipo.find("Calefaccion") != std::string::npos && tipo != "ACS+Calefaccion+Refrigeracion";
      const bool ref = tipo == "Refrigeracion" || tipo == "Calefaccion+Refrigeracion";
      if (cal) esperadas["GeneradoresDeCalefaccion " + I.Seleccion] += I.NEquipos;
      if (ref) esperadas["GeneradoresDeRefrigeracion " + I.Seleccion] += I.NEquipos;
      if (acs) esperadas["InstalacionesACS " + I.Seleccion] += I.NEquipos;

      const double consumida = I.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal];
      const double logrado = I.TotalesGlobales[TotalGlobalInstalacion::CalorTotal] / consumida;
      ASSERT_GT(consumida, 0) << nombre << " " << I.Seleccion;  // the run booked the installation
      for (const EntradaLeida& g : leidas) {
        if (g.nombre != I.Seleccion) continue;
        const std::string donde = std::string(nombre) + " " + g.contenedor + " " + g.nombre;
        const bool frio = g.contenedor == "GeneradoresDeRefrigeracion";
        const bool electrico = g.tipo == "Termo" || g.tipo == "Interacumulador";
        const bool bomba = !electrico && (frio ? I.QFrioTot1 : I.QcalorBC1) > 0;
        if (electrico) {
          EXPECT_NEAR(g.potencia, I.QApoyoEquipo, 0.005) << donde;
          EXPECT_EQ(g.nominal, 1.0) << donde;
        } else if (bomba) {
          const float potencia = frio ? I.QFrioTot1 : I.QcalorBC1, consumo = frio ? I.WeFrio1 : I.WeCalor1;
          EXPECT_NEAR(g.potencia, potencia, 0.005) << donde;
          EXPECT_NEAR(g.nominal, potencia / consumo, 0.005) << donde;
          EXPECT_NEAR(g.estacional, logrado, 0.005) << donde;
          EXPECT_GT(g.estacional, 1.0) << donde;  // a heat pump gives more than it takes
        } else {
          EXPECT_NEAR(g.potencia, I.QcalorCaldera1, 0.005) << donde;
          EXPECT_NEAR(g.nominal, I.RendCalor1, 0.005) << donde;
          EXPECT_NEAR(g.estacional, logrado, 0.005) << donde;
          EXPECT_GT(g.estacional, 0.5) << donde;
          EXPECT_LT(g.estacional, 1.1) << donde;
        }
        const std::string combustible = bomba || electrico ? "Electricidad" : I.CombCalor1;
        EXPECT_EQ(g.vector, certificado::VectorEnergeticoCertificado(combustible, provincia)) << donde;
      }
    }
    EXPECT_EQ(escritas, esperadas) << nombre;

    // Renewables as the run booked them.
    const BaseCalculo& bc = e.GetCalculo()->m_BaseCalculo;
    const float area = e.GetRecinto(0)->Suelo_habitable_m2;
    const platform::XmlNode renovables = r.root.child("EnergiasRenovables");
    double fv = 0;
    for (int a : {MensualBC::FVCompensaACS, MensualBC::FVCompensaCalefaccion, MensualBC::FVCompensaRefrigeracion,
                  MensualBC::FVCompensaVentilacion, MensualBC::FVCompensaIluminacion})
      fv += Anual(bc, a);
    const platform::XmlNode electrica = renovables.child("Electrica");
    EXPECT_EQ(electrica.isEmpty(), !(fv > 0.005)) << nombre;
    if (!electrica.isEmpty()) {
      EXPECT_NEAR(std::stod(electrica.child("Sistema").child("EnergiaGeneradaAutoconsumida").text()), fv,
                  0.005 + 1e-5 * fv)
          << nombre;
    }
    const double solar = Anual(bc, MensualBC::EnergiaCaptada) - Anual(bc, MensualBC::PerdidasTuberiasCampo) -
                         Anual(bc, MensualBC::PerdidasDepositoSolar);
    platform::XmlNode colectores;
    for (platform::XmlNode s = renovables.child("Termica").child(0); !s.isEmpty(); s = s.nextSibling())
      if (s.child("Nombre").text() == "Colectores térmicos solares") colectores = s;
    EXPECT_EQ(colectores.isEmpty(), e.GetDatosGenerales().N_colec_term == 0) << nombre;
    if (!colectores.isEmpty()) {
      const double demanda = area * bc.Mes(MensualBC::DemandaACS)[0];
      EXPECT_NEAR(std::stod(colectores.child("DemandaACS").text()), 100 * solar / demanda, 0.01) << nombre;
    }
    // The floor areas the services heat and cool, the ventilation and the hot water as the building holds them.
    const platform::XmlNode generales = r.root.child("DatosGeneralesyGeometria");
    double calefactada = 0, refrigerada = 0;
    for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
      const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
      if (sis.GetTipo().find("Calefaccion") != std::string::npos) calefactada += sis.GetSupCalefaccion();
      if (sis.GetTipo().find("Refrigeracion") != std::string::npos) refrigerada += sis.GetSupRefrigeracion();
    }
    EXPECT_EQ(std::stoi(generales.child("PorcentajeSuperficieHabitableCalefactada").text()),
              std::lround(100 * calefactada / area))
        << nombre;
    EXPECT_EQ(std::stoi(generales.child("PorcentajeSuperficieHabitableRefrigerada").text()),
              std::lround(100 * refrigerada / area))
        << nombre;
    EXPECT_NEAR(std::stod(generales.child("VentilacionUsoResidencial").text()), e.GetVentilacion().nrenovventilacion,
                0.005)
        << nombre;
    EXPECT_NEAR(std::stod(generales.child("VentilacionTotal").text()), e.GetDatosGenerales().VentilacionTotal, 0.005)
        << nombre;
    EXPECT_NEAR(std::stod(generales.child("DemandaDiariaACS").text()), e.GetDatosGenerales().ConsumoAgua_litros_dia,
                0.005)
        << nombre;
    // A tertiary building's lighting is booked and rated with its other services.
    if (e.GetDatosGenerales().Tipologia_edificio >= 3) {
      const platform::XmlNode primaria = r.root.child("Consumo").child("EnergiaPrimariaNoRenovable");
      const double iluminacion = bc.Mes(MensualBC::EPNoRIluminacion)[0];  // per m2
      EXPECT_GT(iluminacion, 0.5) << nombre;
      EXPECT_NEAR(std::stod(primaria.child("Iluminacion").text()), iluminacion, 0.005) << nombre;
      double servicios = 0;
      for (const char* s : {"Calefaccion", "Refrigeracion", "ACS", "Iluminacion"})
        servicios += std::stod(primaria.child(s).text());
      EXPECT_NEAR(std::stod(primaria.child("Global").text()), servicios, 0.02) << nombre;
    }
    EXPECT_NEAR(
        std::stod(r.root.child("CondicionesFuncionamientoyOcupacion").child("Espacio").child("Superficie").text()),
        area, 0.005)
        << nombre;
  }
}

}  // namespace

namespace {

// The registry file is of the project as saved. An unchanged project on file is written
// beside its file without asking (and the project is not written again); a changed one is
// asked for, and the name chosen gets the project first, then the certificate.
TEST_F(GuardadoCertificado, ElCertificadoVaJuntoAlProyectoTalComoEstaGuardado) {
  Abre(ejemplos::FicheroEjemploResidencial());
  ASSERT_TRUE(GuardaProyecto(estado, dir / "casa.xml", controles));
  EXPECT_FALSE(ProyectoModificado(estado, controles));
  pruebas::writeFile(dir / "casa.xml", pruebas::readFile(dir / "casa.xml") + "<!-- sin tocar -->");
  estado.EscribeCertificado = true;
  const DialogoGuardado d = DialogoDeGuardado(estado);
  EXPECT_NE(d.titulo.find("<nombre>_certi.xml"), std::string::npos) << d.titulo;
  EXPECT_EQ(d.sugerido, (dir / "casa.xml").string());
  const auto destino = DestinoSinDialogo(estado, controles);
  ASSERT_TRUE(destino);
  EXPECT_EQ(*destino, dir / "casa.xml");
  ASSERT_TRUE(GuardaEnFichero(estado, *destino, controles, &EscritorCertificado()));
  EXPECT_TRUE(std::filesystem::exists(dir / "casa_certi.xml"));
  EXPECT_NE(pruebas::readFile(dir / "casa.xml").find("sin tocar"), std::string::npos);
  EXPECT_EQ(FicherosCertificado(estado), std::vector<std::filesystem::path>{dir / "casa_certi.xml"});

  // Changed: the dialog asks, and the project goes to the chosen name before its certificate.
  DatosGenerales dg = Base()->GetDatosGenerales();
  dg.Edificio_Titulo = "Otra casa";
  Base()->SetDatosGenerales(dg);
  EXPECT_TRUE(ProyectoModificado(estado, controles));
  EXPECT_FALSE(DestinoSinDialogo(estado, controles));
  ASSERT_TRUE(GuardaEnFichero(estado, dir / "otra", controles, &EscritorCertificado()));
  EXPECT_TRUE(estado.EscribeCertificado);  // raised and cleared by its caller only
  EXPECT_EQ(estado.FicheroProyecto, dir / "otra.xml");
  EXPECT_NE(pruebas::readFile(dir / "otra.xml").find("Otra casa"), std::string::npos);
  EXPECT_NE(pruebas::readFile(dir / "otra_certi.xml").find("Otra casa"), std::string::npos);
  EXPECT_FALSE(ProyectoModificado(estado, controles));
  EXPECT_TRUE(rec.messages.empty()) << ::testing::PrintToString(rec.texts());
}

// "Guardar" without a dialog only to the ".xml" file the user opened as a project or saved
// to, while its folder is there; the dialog proposes the project file a save writes.
TEST(DestinoSinDialogo, SoloElFicheroXmlDelProyecto) {
  pruebas::TempDir dir;
  EstadoPrograma estado;
  estado.GestorEdificios->NuevoProyecto();
  const ControlesVentanaPrincipal controles;
  AnotaProyectoGuardado(estado, controles);
  const struct {
    std::filesystem::path fichero;
    bool propio;
    bool sinDialogo;
    std::filesystem::path propuesto;
  } casos[] = {
      {{}, false, false, {}},                                                 // never saved
      {dir / "casa.xml", true, true, dir / "casa.xml"},                       // its file
      {dir / "CASA.XML", true, true, dir / "CASA.XML"},                       // the ending in any case
      {dir / "casa.txt", false, false, dir / "casa.xml"},                     // an old text project
      {dir / "falta" / "casa.xml", true, false, dir / "falta" / "casa.xml"},  // its folder is gone
      {dir / "informe_IEE.xml", false, false, dir / "informe_IEE.xml"},       // the name of an import
      {dir / "casa_certi.xml", false, false, dir / "casa.xml"},               // a registry file opened
  };
  for (const auto& c : casos) {
    estado.FicheroProyecto = c.fichero;
    estado.FicheroPropio = c.propio ? c.fichero : std::filesystem::path();
    EXPECT_EQ(DestinoSinDialogo(estado, controles).has_value(), c.sinDialogo) << c.fichero;
    EXPECT_EQ(DialogoDeGuardado(estado).sugerido, c.propuesto.string());
  }
  // A file of its own counts only while it is the project's.
  estado.FicheroPropio = dir / "casa.xml";
  estado.FicheroProyecto = dir / "otra.xml";
  EXPECT_FALSE(DestinoSinDialogo(estado, controles));
  // The certificate of a changed project asks where the project goes.
  estado.FicheroProyecto = dir / "casa.xml";
  estado.EscribeCertificado = true;
  EXPECT_TRUE(DestinoSinDialogo(estado, controles));
  estado.NotasVisitas[0] = "Nueva nota";
  EXPECT_FALSE(DestinoSinDialogo(estado, controles));
  EXPECT_EQ(DialogoDeGuardado(EstadoPrograma{}).sugerido, "");
}

}  // namespace
