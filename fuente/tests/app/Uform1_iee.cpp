// The toolbar import of an inspection report: the open project is left only
// for a report that was read.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "ProgramaCalculo.h"
#include "SinSello.h"
#include "Uform1_apoyo.h"
#include "funbas/Elementos.h"
#include "model/Edificio.h"

namespace {

// GoogleTest builds a new fixture for each TEST_F, so every test here starts with its own window,
// recorder and folder. `f` is bound to the window inside `v` and must stay declared after it.
struct Importacion : ::testing::Test {
  pruebas::VentanaPrueba v;
  TForm1& f = *v.form;
  // Returns the full path, so the result can be queued directly as the file dialog's answer.
  std::filesystem::path Escribe(const std::string& nombre, const std::string& texto) {
    const auto p = v.programa.carpeta() / "proyectos" / nombre;
    pruebas::writeFile(p, texto);
    return p;
  }
  // Marks the open project, so that a replacement shows.
  void Marca() {
    // Edits a copy of the general data and puts it back through the setter, which leaves the other
    // fields as they were.
    DatosGenerales dg = f.Estado().EdificioActivo()->GetDatosGenerales();
    dg.Edificio_Titulo = "Proyecto abierto";
    f.Estado().EdificioActivo()->SetDatosGenerales(dg);
  }
  std::string TituloEdificio() { return f.Estado().EdificioActivo()->GetDatosGenerales().Edificio_Titulo; }
};

TEST_F(Importacion, CancelarOUnFicheroMaloDejaElProyecto) {
  Marca();
  // No file answer is queued with this Cancel: the import is expected to end at the save question.
  v.rec.saveAnswers.push_back(platform::SaveAnswer::Cancel);
  f.SBABrirICE->click();
  EXPECT_EQ(TituloEdificio(), "Proyecto abierto");

  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  // An empty answer stands for a file dialog closed without choosing, the second way to back out.
  v.rec.fileAnswers.push_back(std::nullopt);
  f.SBABrirICEClick();
  EXPECT_EQ(TituloEdificio(), "Proyecto abierto");
  EXPECT_EQ(f.Titulo(), "Nuevo.xml");

  struct Caso {
    const char* nombre;
    const char* texto;
    const char* aviso;  // in the user's language
  };
  // Each case fails for a different reason: XML that is cut short, well-formed XML with the wrong
  // root, and the right root under a .txt name.
  for (const Caso& c : {Caso{"roto.xml", "<expediente><portada>", "no se puede leer el fichero"},
                        Caso{"otro.xml", "<proyecto/>", "su primer elemento es <proyecto> y debería ser <expediente>"},
                        Caso{"informe.txt", "<expediente/>", "no es un informe de evaluación"}}) {
    // Clearing per case makes the count of exactly one message below refer to this file alone.
    v.rec.clear();
    v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
    v.rec.fileAnswers.push_back(Escribe(c.nombre, c.texto));
    f.SBABrirICEClick();
    EXPECT_EQ(TituloEdificio(), "Proyecto abierto") << c.nombre;
    ASSERT_EQ(v.rec.messages.size(), 1u) << c.nombre;
    EXPECT_NE(v.rec.messages[0].text.find("no cambia"), std::string::npos) << v.rec.messages[0].text;
    std::string texto = v.rec.messages[0].text;
    // The expected fragments are in lower case, while the message may start one with a capital.
    // The lambda takes unsigned char because tolower is undefined for negative values, which the
    // UTF-8 bytes of accented letters can be.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char x) { return std::tolower(x); });
    EXPECT_NE(texto.find(c.aviso), std::string::npos) << v.rec.messages[0].text;
    // The XML parser's own English wording must not reach the user.
    EXPECT_EQ(v.rec.messages[0].text.find("Parsing"), std::string::npos) << v.rec.messages[0].text;
  }
}

TEST_F(Importacion, UnInformeEsUnProyectoNuevo) {
  Marca();
  v.rec.saveAnswers.push_back(platform::SaveAnswer::No);
  // The ending in capitals is accepted, and the project gets a name of its own: "Bloque.XML"
  // becomes "Bloque_IEE.xml", so saving does not aim at the report.
  v.rec.fileAnswers.push_back(Escribe("Bloque.XML", pruebas::kInformeIEE));
  f.SBABrirICEClick();
  EXPECT_EQ(TituloEdificio(), "Bloque");
  EXPECT_EQ(f.Titulo(), (v.programa.carpeta() / "proyectos" / "Bloque_IEE.xml").string());
  EXPECT_EQ(f.Estado().FicheroProyecto, v.programa.carpeta() / "proyectos" / "Bloque_IEE.xml");
  // An import brings a single building, with no improved copy beside it.
  EXPECT_EQ(f.Estado().GestorEdificios->m_nuevo, nullptr);
  const Edificio& e = *f.Estado().EdificioActivo();
  EXPECT_NE(e.GetCalculo(), nullptr);
  EXPECT_EQ(e.GetLocalizacion().Ciudad, "Alzira");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Alzira");
  // The certifier's town differs from the building's, Ademuz against Alzira, so mixing up the two
  // lists would show.
  EXPECT_EQ(f.ECertificadorLocalidad->currentText().toStdString(), "Ademuz");
  EXPECT_EQ(f.EEdifDireccion->text().toStdString(), "Calle Mayor 5");
  EXPECT_EQ(e.GetDatosGenerales().Modo_trabajo, ModoTrabajo::Existente);
  // What the calculation pages would refuse is said at the import, before what was not read.
  EXPECT_EQ(v.rec.texts(),
            (std::vector<std::string>{"Al importar el informe 'Bloque.XML':\n- Antes de calcular: Faltan definir "
                                      "características de los suelos, (sino se quiere contabilizar intercambio de "
                                      "calor por ellos deben definirse como adiabáticos)\n- Antes de calcular: Se "
                                      "debe definir una instalación de ACS. No se calcula",
                                      "Existen 1 cubiertas horizontales no leidas"}));
}

// A main window on the program's own town table, for reports of any province.
struct VentanaCompleta : ::testing::Test {
  platform::RecordingDialog rec;
  pruebas::ProgramaCalculo programa;
  // Every modal dialog is answered with 0 at once, so none can block the test. The earlier hook is
  // kept for the destructor to restore.
  platform::qt::ModalHook previo = platform::qt::setModalHook([](QDialog&) { return 0; });
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(programa.path(), programa.path());
  TForm1& f = *form;
  // The blank picture a project without pictures opens with.
  VentanaCompleta() { std::filesystem::create_directory_symlink(pruebas::programa() / "bmp", programa.path() / "bmp"); }
  ~VentanaCompleta() override {
    // The window goes first, while the hook is still in place. Left to the members' own
    // destruction, it would be torn down after the hook had been restored.
    form.reset();
    platform::qt::setModalHook(previo);
  }
  std::filesystem::path Ruta(const std::string& nombre) { return programa.path() / "proyectos" / nombre; }
  // The recorder is cleared before the import, so what it holds afterwards comes from this import
  // only.
  void Importa(const std::string& nombre, const std::string& texto) {
    pruebas::writeFile(Ruta(nombre), texto);
    rec.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    rec.fileAnswers.push_back(Ruta(nombre));
    f.SBABrirICEClick();
  }
  // Returns the file's text after SinSello, the form in which two saves are compared.
  std::string Guarda(const std::string& nombre) {
    rec.fileAnswers.push_back(Ruta(nombre));
    EXPECT_TRUE(f.GuardarProyecto());
    return pruebas::SinSello(pruebas::readFile(Ruta(nombre)));
  }
  // Clearing also drops any file answer an earlier save left unused, which would otherwise be
  // taken for this opening.
  void Abre(const std::string& nombre) {
    rec.clear();
    rec.saveAnswers.push_back(platform::SaveAnswer::No);
    rec.fileAnswers.push_back(Ruta(nombre));
    f.AbrirProyecto();
  }
  const Edificio& Activo() { return *f.Estado().EdificioActivo(); }
};

TEST_F(VentanaCompleta, LoImportadoSeGuardaYSeReabreIgual) {
  Importa("informe.xml", pruebas::readFile(pruebas::fixtures() / "iee" / "informe.xml"));
  // Only what the calculation pages would refuse: the report gives no hot-water system.
  ASSERT_EQ(rec.messages.size(), 1u) << rec.texts().back();
  EXPECT_NE(rec.messages[0].text.find("- Antes de calcular: Se debe definir una instalación de ACS"), std::string::npos)
      << rec.messages[0].text;
  // A copy, not a reference: opening the saved file replaces the project, and the comparison needs
  // the building as it was imported.
  const Edificio importado(Activo());
  const std::string primero = Guarda("informe_IEE.xml");
  Abre("informe_IEE.xml");
  const Edificio& abierto = Activo();
  EXPECT_TRUE(abierto.GetLocalizacion() == importado.GetLocalizacion());
  // A literal value as well, since two equal but wrong zones would pass the comparison above.
  EXPECT_EQ(abierto.GetLocalizacion().zona_temperatura, "B3");
  EXPECT_TRUE(abierto.GetConstruccion() == importado.GetConstruccion());
  EXPECT_EQ(abierto.GetRecinto(0)->AreaCubiertaHzSol, importado.GetRecinto(0)->AreaCubiertaHzSol);
  EXPECT_EQ(abierto.GetRecinto(0)->AreaMuroExt, importado.GetRecinto(0)->AreaMuroExt);
  // The areas above must match exactly; the transmittances may differ by the few last-place units
  // EXPECT_FLOAT_EQ allows.
  for (int i = 0; i < TFunBas::kNumElementos; ++i)
    EXPECT_FLOAT_EQ(abierto.GetComposicion(i)->U, importado.GetComposicion(i)->U) << i;
  ASSERT_EQ(abierto.NumHuecos(), importado.NumHuecos());
  // Saved again, the same bytes: the pictures too.
  EXPECT_TRUE(Guarda("informe_IEE.xml") == primero);
}

// The report gives neither altitude nor climate zone, and writes its places in capitals. Its only
// floor is declared adiabatic, so the warning about undefined floors is not expected.
constexpr const char* kMadrid = R"(<?xml version="1.0" encoding="UTF-8"?>
<expediente><portada><infoadtva direccion="Gran Vía" numero="1" provincia="MADRID" municipio="MADRID"/></portada>
  <datos_generales><datos_edificio fecha_inspeccion="03/02/2020">
    <tipos_vivienda><t numero="1" superficie="90" codigo="A"/></tipos_vivienda></datos_edificio></datos_generales>
  <suelos><s situacion="ADIABATICO"><area_suelo area="90"/></s></suelos>
</expediente>)";

TEST_F(VentanaCompleta, UnInformeDeMadridConservaSuZona) {
  Importa("madrid.xml", kMadrid);
  // Nothing to tell but the hot-water system the report cannot give, and no climate file missing.
  EXPECT_EQ(rec.texts(), std::vector<std::string>{"Al importar el informe 'madrid.xml':\n- Antes de calcular: Se "
                                                  "debe definir una instalación de ACS. No se calcula"});
  EXPECT_EQ(Activo().GetLocalizacion().Provincia, "Madrid");
  EXPECT_EQ(Activo().GetLocalizacion().Ciudad, "Madrid");
  // Not in the report: 657 m and D3 come from the town's data.
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 657);
  EXPECT_EQ(Activo().GetLocalizacion().zona_temperatura, "D3");
  EXPECT_EQ(f.CBCiudadxml->currentText().toStdString(), "Madrid");
  Guarda("madrid_IEE.xml");
  Abre("madrid_IEE.xml");
  EXPECT_EQ(Activo().GetLocalizacion().asnm, 657);
  EXPECT_EQ(Activo().GetLocalizacion().zona_temperatura, "D3");
}

// A report imported after a project whose zone was typed by hand is a new project: the box
// is cleared, the zone is its town's, and a town chosen afterwards gives its own.
TEST_F(VentanaCompleta, UnInformeTrasUnaZonaManualTomaLaDeSuLocalidad) {
  f.CBZonaclimatica->setChecked(true);
  f.EZTxml->setText("A3");
  f.EZTxmlExit();
  // Without A3 held at this point, finding D3 after the import would prove nothing.
  ASSERT_EQ(Activo().GetLocalizacion().zona_temperatura, "A3");
  Importa("madrid.xml", kMadrid);
  // The manual zone shows in three places that must agree: the box, the program state and the
  // read-only entry.
  EXPECT_FALSE(f.ZonaManual());
  EXPECT_FALSE(f.Estado().ModificarZonaClimatica);
  EXPECT_TRUE(f.EZTxml->isReadOnly());
  EXPECT_EQ(Activo().GetLocalizacion().zona_temperatura, "D3");
  // The index is set from code and the change handler then called by hand. Choosing the province
  // also selects its capital, hence Burgos as the town below.
  f.CBProvinciaxml->setCurrentIndex(f.SeleccionaProvincia("Burgos", "Edificio"));
  f.CBProvinciaxmlChange();
  EXPECT_EQ(Activo().GetLocalizacion().Ciudad, "Burgos");
  EXPECT_EQ(Activo().GetLocalizacion().zona_temperatura, "E1");
  // The cleared box and the zone must also survive the file, not just the session.
  Guarda("madrid_IEE.xml");
  Abre("madrid_IEE.xml");
  EXPECT_FALSE(f.ZonaManual());
  EXPECT_EQ(Activo().GetLocalizacion().zona_temperatura, "E1");
}

TEST_F(VentanaCompleta, UnaProvinciaDesconocidaSeDiceAntesQueNada) {
  // The four flat roofs, each with its own transmittance, give the import more to deal with. Only
  // the first message is examined, so the unknown province must come ahead of whatever else is
  // said.
  Importa("lejos.xml", R"(<expediente><portada><infoadtva provincia="ATLÁNTIDA" municipio="POSEIDONIA"/></portada>
    <cubiertas><c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="1"/></c>
      <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="2"/></c>
      <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="3"/></c>
      <c situacion="CONTACTO_EXTERIOR_PLANA"><transmitancia valor="4"/></c></cubiertas></expediente>)");
  ASSERT_FALSE(rec.messages.empty());
  EXPECT_NE(rec.messages[0].text.find("La provincia 'ATLÁNTIDA' del informe no está en la tabla de provincias"),
            std::string::npos)
      << rec.messages[0].text;
}

}  // namespace
