/*
 * Checks the way of an equipment model from the XML catalogue to the fields of an installation. A
 * configuration text is turned into a group and a kind, these select the brands that offer it, and
 * a brand and a model number then pick the entry whose curves and rated values are copied. Small
 * catalogues written in the tests cover parsing, listing and copying with numbers that can be
 * followed by eye. The last tests read the program's own catalogue through DePrograma, which
 * remembers its result between calls, and compare it with the built-in curves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/equipos/CurvasDefecto.h"
#include "funbas/Parametros.h"
#include "model/SistemaResidencial.h"
#include "platform/RecordingDialog.h"
#include "systems/CatalogoEquipos.h"

namespace {

using sistemas::CatalogoEquipos;
namespace fs = std::filesystem;

// Two brands; "Marca B" lists its split models with the number forms a file may hold.
constexpr const char* kCatalogo = R"(<?xml version="1.0" encoding="UTF-8"?>
<EQUIPOSTALVO>
  <m name="Defecto"><g name="EquipoAA"><t name="Equipo_Split">
    <e modelo="Split base" PotTotRef="9" ConRef="3">
      <CapTotRef_T Ra0="1,5"/>
    </e>
  </t></g></m>
  <m name="Marca B">
    <g name="EquipoAA">
      <t name="Equipo_Split">
        <e modelo="S-35" PotTotRef="3.5" PotSenRef="2,6" ConRef="1,4" PotCal="4" ConCal="00">
          <capTotRef_t ra0="0.9" Ra5="-0,25"/>
          <CapSenRef_T Re6="7"/>
          <ConRef_T Rb0="0,2"/>
          <ConRef_F Rc3="0,3"/>
          <CapCal_T Tecamb="2" Qaa0="1,1" Qab5="0,5"/>
          <ConCal_T Qba1="0,4" Qbb0="1,2"/>
          <ConCal_F Qc0="0,08"/>
          <ren_F Cc1="0,03"/>
        </e>
        <e modelo="S-sin-ConRef" PotTotRef="2,5" ConRef="0"/>
      </t>
      <t name="Caudal_refrigerante_variable">
        <e modelo="V-1" PotTotRef="12" PotCal="13" ConRef="4" ConCal="4"/>
      </t>
    </g>
    <g name="Generadores"><t name="Generadores"><e modelo="C-24"><ren_F Cc0="0,97"/></e></t></g>
  </m>
  <m name="Marca C"><g name="EquipoAA"><t name="Equipo_Conductos"/></g></m>
</EQUIPOSTALVO>)";

// Parses the sample anew for each test. The empty notice is part of the check: mixed-case names, a
// decimal point or comma, "00" and absent attributes must all pass without complaint. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
CatalogoEquipos Prueba() {
  std::string aviso;
  CatalogoEquipos c = CatalogoEquipos::Analiza(kCatalogo, &aviso);
  EXPECT_EQ(aviso, "");
  return c;
}

// Texts must match exactly, and a configuration without catalogue equipment gives two empty texts.
// The pair of heat pump and boiler is looked up as a heat pump, so it offers no boiler models.
TEST(CatalogoEquipos, GrupoYTipoDeCadaConfiguracion) {
  struct Caso {
    const char* configuracion;
    const char* grupo;
    const char* tipo;
  };
  const Caso casos[] = {
      {"1 Caldera", "Generadores", "Generadores"},
      {"1 Caldera Mixta", "Generadores", "Generadores"},
      {"1 BC aire-agua", "EquipoAW", "BC_aire_agua"},
      {"1 BC aire-agua + 1 Caldera", "EquipoAW", "BC_aire_agua"},
      {"Equipo de Ventana", "EquipoAA", "Equipo_de_Ventana"},
      {"Equipo Split", "EquipoAA", "Equipo_Split"},
      {"Equipo MultiSplit", "EquipoAA", "Equipo_MultiSplit"},
      {"Equipo Conductos", "EquipoAA", "Equipo_Conductos"},
      {"Caudal refrigerante variable", "EquipoAA", "Caudal_refrigerante_variable"},
      {"Rend. estacional (agua)", "", ""},
      {"equipo split", "", ""},
      {"1 Calentador", "", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(sistemas::GrupoCatalogo(c.configuracion), c.grupo) << c.configuracion;
    EXPECT_EQ(sistemas::TipoCatalogo(c.configuracion), c.tipo) << c.configuracion;
  }
}

TEST(CatalogoEquipos, MarcasQueOfrecenElTipoEnOrdenDelFichero) {
  const CatalogoEquipos c = Prueba();
  EXPECT_EQ(c.MarcasCon("EquipoAA", "Equipo_Split"), (std::vector<std::string>{"Defecto", "Marca B"}));
  // A kind element without models still offers the kind.
  EXPECT_EQ(c.MarcasCon("EquipoAA", "Equipo_Conductos"), std::vector<std::string>{"Marca C"});
  // "Defecto" lacks it: the first brand of the list is another one.
  EXPECT_EQ(c.MarcasCon("Generadores", "Generadores"), std::vector<std::string>{"Marca B"});
  // Empty group and kind are what a configuration without catalogue equipment yields, so its brand
  // list comes out empty with no special case in the caller.
  EXPECT_TRUE(c.MarcasCon("", "").empty());
  // A kind is looked up inside its group: the splits stand under EquipoAA, so asking for them
  // under EquipoAW finds nothing.
  EXPECT_TRUE(c.MarcasCon("EquipoAW", "Equipo_Split").empty());
}

TEST(CatalogoEquipos, RejillaDeModelos) {
  const CatalogoEquipos c = Prueba();
  const auto filas = c.ListaModelos("Marca B", "EquipoAA", "Equipo_Split");
  // Row 0 is the header and the models follow, so a row's index is also the model number that
  // CargaModelo takes. Two models make three rows.
  ASSERT_TRUE(filas.has_value());
  ASSERT_EQ(filas->size(), 3u);
  const sistemas::FilaCatalogo cabecera{"Modelo", "CapTRef(kW)", "CapSenRef(kW)", "ConRef(kW)",
                                        "EER",    "CapCal(kW)",  "ConCal(kW)",    "COP"};
  EXPECT_EQ((*filas)[0], cabecera);
  // A point and a comma read the same; EER 3,5 / 1,4; a consumption "00" or 0 gives a ratio of 0.
  const sistemas::FilaCatalogo s35{"S-35", "3,5", "2,6", "1,4", "2,5", "4,0", "0,0", "0,0"};
  // Attributes that are absent read as 0 and are shown as "0,0", just like the written 0 of
  // ConRef.
  const sistemas::FilaCatalogo sinConsumo{"S-sin-ConRef", "2,5", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"};
  EXPECT_EQ((*filas)[1], s35);
  EXPECT_EQ((*filas)[2], sinConsumo);
  // An empty kind lists its header only; a brand without the kind lists nothing at all.
  EXPECT_EQ(c.ListaModelos("Marca C", "EquipoAA", "Equipo_Conductos")->size(), 1u);
  // No value at all differs from a list with only its header: the first means that the brand lacks
  // the kind, the second that the kind is there without models. Callers must test it before
  // reading rows.
  EXPECT_FALSE(c.ListaModelos("Marca C", "EquipoAA", "Equipo_Split").has_value());
  // Brand names are compared exactly, although element and attribute names are not.
  EXPECT_FALSE(c.ListaModelos("marca b", "EquipoAA", "Equipo_Split").has_value());
  // Here the brand comes last, while ListaModelos takes it first. All three are texts, so swapped
  // arguments would compile and simply find nothing.
  EXPECT_EQ(c.Modelos("EquipoAA", "Equipo_Split", "Marca B"), (std::vector<std::string>{"S-35", "S-sin-ConRef"}));
}

TEST(CatalogoEquipos, CargaCurvasMarcaModeloYNominalesDeSuTipo) {
  const CatalogoEquipos c = Prueba();
  CamposInstalacion inst;
  inst.Seleccion = "Equipo Split";
  // The default curves go in first, so a coefficient that the model leaves out has to be written
  // as 0 and not merely left alone.
  engine::equipos::AsignaCurvasDefecto(inst);
  // The sensible capacity must be replaced by the model's 2,6, while the boiler efficiency set
  // next is not catalogue data for a split and must survive.
  inst.QFrioSen1 = 7;
  inst.RendCalor1 = 0.9f;
  ASSERT_TRUE(c.CargaModelo(1, "Marca B", "EquipoAA", "Equipo_Split", inst));
  EXPECT_EQ(inst.Fabricante, "Marca B");
  EXPECT_EQ(inst.Modelo, "S-35");
  EXPECT_FLOAT_EQ(inst.QFrioTot1, 3.5f);
  EXPECT_FLOAT_EQ(inst.QFrioSen1, 2.6f);
  EXPECT_FLOAT_EQ(inst.WeFrio1, 1.4f);
  EXPECT_FLOAT_EQ(inst.QcalorBC1, 4.0f);
  // The "00" of ConCal is a valid number, so the 0 is stored.
  EXPECT_FLOAT_EQ(inst.WeCalor1, 0.0f);
  EXPECT_FLOAT_EQ(inst.RendCalor1, 0.9f);
  // Element and attribute names match without regard to case; every one of the 60 numbers is written.
  EXPECT_EQ(inst.aR, (std::array<float, 6>{0.9f, 0, 0, 0, 0, -0.25f}));
  EXPECT_EQ(inst.eR, (std::array<float, 7>{0, 0, 0, 0, 0, 0, 7}));
  EXPECT_EQ(inst.bR, (std::array<float, 6>{0.2f, 0, 0, 0, 0, 0}));
  EXPECT_EQ(inst.cR, (std::array<float, 4>{0, 0, 0, 0.3f}));
  EXPECT_FLOAT_EQ(inst.TeCambio, 2);
  // One element can feed two arrays: CapCal_T fills aaQ, abQ and TeCambio, and ConCal_T fills baQ
  // and bbQ.
  EXPECT_EQ(inst.aaQ, (std::array<float, 6>{1.1f, 0, 0, 0, 0, 0}));
  EXPECT_EQ(inst.abQ, (std::array<float, 6>{0, 0, 0, 0, 0, 0.5f}));
  EXPECT_EQ(inst.baQ, (std::array<float, 6>{0, 0.4f, 0, 0, 0, 0}));
  EXPECT_EQ(inst.bbQ, (std::array<float, 6>{1.2f, 0, 0, 0, 0, 0}));
  EXPECT_EQ(inst.cQ, (std::array<float, 4>{0.08f, 0, 0, 0}));
  EXPECT_EQ(inst.cC, (std::array<float, 4>{0, 0.03f, 0, 0}));
  // An absent element still clears its array, so no curve of the previous model stays behind.
  EXPECT_EQ(inst.gC, (std::array<float, 4>{}));  // no ren_T element

  // Without PotSenRef: a split gets 0, a variable refrigerant flow unit keeps its sensible capacity.
  ASSERT_TRUE(c.CargaModelo(2, "Marca B", "EquipoAA", "Equipo_Split", inst));
  EXPECT_FLOAT_EQ(inst.QFrioSen1, 0.0f);
  // A value that the file does not contain, so that finding it again after the load proves the
  // field was not written.
  inst.QFrioSen1 = 5;
  ASSERT_TRUE(c.CargaModelo(1, "Marca B", "EquipoAA", "Caudal_refrigerante_variable", inst));
  EXPECT_FLOAT_EQ(inst.QFrioSen1, 5.0f);
  EXPECT_FLOAT_EQ(inst.QFrioTot1, 12.0f);

  // A boiler brings its curves only; the "Defecto" brand its curves and texts only.
  const CamposInstalacion antes = inst;
  ASSERT_TRUE(c.CargaModelo(1, "Marca B", "Generadores", "Generadores", inst));
  EXPECT_EQ(inst.Modelo, "C-24");
  EXPECT_FLOAT_EQ(inst.cC[0], 0.97f);
  EXPECT_FLOAT_EQ(inst.QFrioTot1, antes.QFrioTot1);
  EXPECT_FLOAT_EQ(inst.QcalorBC1, antes.QcalorBC1);
  ASSERT_TRUE(c.CargaModelo(1, "Defecto", "EquipoAA", "Equipo_Split", inst));
  EXPECT_EQ(inst.Fabricante, "Defecto");
  EXPECT_FLOAT_EQ(inst.aR[0], 1.5f);
  // The "Defecto" split lists a PotTotRef of 9, yet the 12 from before stays: for this brand only
  // curves and texts are copied.
  EXPECT_FLOAT_EQ(inst.QFrioTot1, antes.QFrioTot1);
}

TEST(CatalogoEquipos, CuandoMuestraCadaPanelSuModelo) {
  struct Caso {
    const char* panel;
    int marca;
    const char* configuracion;
    bool visible;
  };
  // The brand is a position in the list, with -1 for none. Position 0 hides the model on the
  // panels tried with it, and -1 hides it except on "CaleRefri". "Mixto" shows it even for a
  // known-efficiency configuration, which hides it on "Refri", "CaleRefri" and "Cale". An unknown
  // panel shows nothing.
  const Caso casos[] = {
      {"Refri", 1, "Equipo Split", true},
      {"Refri", 0, "Equipo Split", false},
      {"Refri", -1, "Equipo Split", false},
      {"Refri", 1, "Rend. estacional (agua)", false},
      // With no brand listed the heating and cooling panel still shows the stored model.
      {"CaleRefri", -1, "Equipo Split", true},
      {"CaleRefri", 0, "Equipo Split", false},
      {"CaleRefri", 2, "Rend. estacional (refrigerante)", false},
      {"Cale", 1, "1 Caldera", true},
      {"Cale", 1, "Radiadores eléctricos", false},
      {"Cale", 1, "Rend. estacional", false},
      {"ACS", 1, "1 BC aire-agua", true},
      {"ACS", 1, "1 Termo electrico", false},
      {"Mixto", 1, "Rend. estacional (agua)", true},
      {"Mixto", -1, "1 Caldera", false},
      {"T", 1, "1 BC aire-agua", true},
      {"T", 0, "1 BC aire-agua", false},
      {"Otro", 1, "Equipo Split", false},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(sistemas::ModeloVisible(k.panel, k.marca, k.configuracion), k.visible)
        << k.panel << " " << k.marca << " " << k.configuracion;
}

TEST(CatalogoEquipos, ModeloQueNoEstaNoCambiaNada) {
  const CatalogoEquipos c = Prueba();
  CamposInstalacion inst;
  inst.Seleccion = "Equipo Split";
  engine::equipos::AsignaCurvasDefecto(inst);
  const CamposInstalacion antes = inst;
  // Numbers start at 1 and the brand has two splits, so 0, -1 and 3 lie just outside on both
  // sides.
  for (int numero : {0, -1, 3})
    EXPECT_FALSE(c.CargaModelo(numero, "Marca B", "EquipoAA", "Equipo_Split", inst)) << numero;
  // The kind exists but holds no model, so even number 1 fails.
  EXPECT_FALSE(c.CargaModelo(1, "Marca C", "EquipoAA", "Equipo_Conductos", inst));
  EXPECT_FALSE(c.CargaModelo(1, "Marca X", "EquipoAA", "Equipo_Split", inst));
  // Compared after all five failed loads: each must return false before writing anything, or the
  // installation would end up with a mixture of two models.
  EXPECT_EQ(inst.Fabricante, antes.Fabricante);
  EXPECT_EQ(inst.aR, antes.aR);
  EXPECT_EQ(inst.QFrioTot1, antes.QFrioTot1);
}

TEST(CatalogoEquipos, TipoRepetidoGanaElUltimoQueTieneElModelo) {
  const char* xml = R"(<EquiposTalvo><m name="A"><g name="EquipoAA">
      <t name="Equipo_Split"><e modelo="uno"/><e modelo="dos"/></t>
      <t name="Equipo_Split"><e modelo="tres"/></t>
    </g></m></EquiposTalvo>)";
  const CatalogoEquipos c = CatalogoEquipos::Analiza(xml);
  // Header plus "tres" makes two rows.
  EXPECT_EQ(c.ListaModelos("A", "EquipoAA", "Equipo_Split")->size(), 2u);  // the last kind element
  EXPECT_EQ(c.BuscaModelo(1, "A", "EquipoAA", "Equipo_Split")->modelo, "tres");
  // The search goes from the last kind element backwards. That one has no second model, so number
  // 2 falls through to the earlier element and finds "dos".
  EXPECT_EQ(c.BuscaModelo(2, "A", "EquipoAA", "Equipo_Split")->modelo, "dos");
  // Modelos joins the elements in file order, so a position in this list is not a model number
  // here: "uno" comes first, but number 1 is "tres".
  EXPECT_EQ(c.Modelos("EquipoAA", "Equipo_Split", "A"), (std::vector<std::string>{"uno", "dos", "tres"}));
}

TEST(CatalogoEquipos, FicheroQueNoSePuedeLeerEsUnCatalogoVacio) {
  const fs::path carpeta = fs::temp_directory_path() / "talvo-catalogo-prueba";
  fs::create_directories(carpeta);
  struct Caso {
    const char* nombre;
    const char* contenido;  // nullptr: no file
  };
  // A missing file, an unclosed document and a foreign root element must all end the same way,
  // with an empty catalogue and the same notice.
  const Caso casos[] = {
      {"falta.xml", nullptr},
      {"roto.xml", "<EquiposTalvo><m name=\"A\">"},
      {"otraraiz.xml", "<Equipos><m name=\"A\"/></Equipos>"},
  };
  for (const Caso& k : casos) {
    const fs::path f = carpeta / k.nombre;
    // A file left by an earlier run would otherwise make the missing-file case find something to
    // read.
    fs::remove(f);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Lee opens the file.
    if (k.contenido) std::ofstream(f) << k.contenido;
    platform::RecordingDialog dialogo;
    std::string aviso;
    const CatalogoEquipos c = CatalogoEquipos::Lee(f, &aviso);
    EXPECT_TRUE(c.Vacio()) << k.nombre;
    EXPECT_NE(aviso.find("No se puede leer el catálogo de equipos"), std::string::npos) << k.nombre;
    EXPECT_NE(aviso.find("XML Parsing error"), std::string::npos) << k.nombre;
    EXPECT_TRUE(dialogo.messages.empty()) << k.nombre;  // the caller decides how to say it
    EXPECT_TRUE(c.MarcasCon("EquipoAA", "Equipo_Split").empty());
  }
}

TEST(CatalogoEquipos, NumerosNoValidosSeLeenComoCeroYSeCuentan) {
  platform::RecordingDialog dialogo;
  std::string aviso;
  const CatalogoEquipos c = CatalogoEquipos::Analiza(
      R"(<EquiposTalvo><m name="A"><g name="EquipoAA"><t name="Equipo_Split">
        <e modelo="x" PotTotRef="tres" ConRef="1e999"><ren_F Cc0="0,0" Cc1="-"/></e>
      </t></g></m></EquiposTalvo>)",
      &aviso);
  const sistemas::ModeloCatalogo* m = c.BuscaModelo(1, "A", "EquipoAA", "Equipo_Split");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->nominales.PotTotRef, 0.0f);
  EXPECT_EQ(m->nominales.ConRef, 0.0f);
  // The three are "tres", "1e999", which is too large for a float, and the lone "-". "0,0" is a
  // proper zero and is not counted.
  EXPECT_EQ(c.NumerosErroneos(), 3);
  EXPECT_NE(aviso.find("3 números no válidos"), std::string::npos) << aviso;
  EXPECT_TRUE(dialogo.messages.empty());
}

// A rated value beyond what its installation field takes is told, naming the attribute,
// and takes the field's default; 0 is a value the model does not give.
TEST(CatalogoEquipos, ValoresFueraDeSuIntervaloTomanElValorPorDefecto) {
  platform::RecordingDialog dialogo;
  std::string aviso;
  const CatalogoEquipos c = CatalogoEquipos::Analiza(
      R"(<EquiposTalvo><m name="A"><g name="EquipoAA"><t name="Equipo_Split">
        <e modelo="x" PotTotRef="1e6" PotSenRef="1,5" ConRef="-2" PotCal="0"/>
      </t></g></m></EquiposTalvo>)",
      &aviso);
  const sistemas::ModeloCatalogo* m = c.BuscaModelo(1, "A", "EquipoAA", "Equipo_Split");
  ASSERT_NE(m, nullptr);
  // Expected values are taken from the parameter table, not written as numbers, so the test
  // follows a change of the defaults. 1e6 is too large and -2 too small; both can be read as
  // numbers, which is why they get the default and not the 0 of an unreadable text.
  EXPECT_EQ(m->nominales.PotTotRef, TFunBas::BuscaParametro("QTRef")->defecto);
  EXPECT_EQ(m->nominales.ConRef, TFunBas::BuscaParametro("CSRef")->defecto);
  EXPECT_FLOAT_EQ(m->nominales.PotSenRef, 1.5f);
  EXPECT_EQ(m->nominales.PotCal, 0.0f);
  // The notice names the attributes in the order of the file; PotCal must not be among them, since
  // its 0 counts as not given.
  EXPECT_NE(aviso.find("fuera de su intervalo en PotTotRef, ConRef"), std::string::npos) << aviso;
  EXPECT_TRUE(dialogo.messages.empty());
}

TEST(CatalogoEquipos, ElCatalogoDelProgramaCopiaLasCurvasPorDefecto) {
  platform::RecordingDialog dialogo;
  const auto c = CatalogoEquipos::DePrograma(TALVO_PROGRAMA);
  ASSERT_FALSE(c->Vacio());
  EXPECT_EQ(c->Marcas().front().nombre, "Defecto");
  // Every configuration with a catalogue kind finds "Defecto" first, and its first
  // model gives the installation what the built-in curves give it.
  struct Caso {
    const char* configuracion;
    const char* tipoCaldera;
    int modelo;
  };
  // The boiler rows tie each boiler type to its position under "Defecto", from condensing at 1 to
  // biomass at 4. Reordering those models in the program's catalogue would break this match.
  const Caso casos[] = {
      {"Equipo de Ventana", "", 1},
      {"Equipo Split", "", 1},
      {"Equipo MultiSplit", "", 1},
      {"Equipo Conductos", "", 1},
      {"Caudal refrigerante variable", "", 1},
      {"1 BC aire-agua", "", 1},
      {"1 Caldera", "Condensacion", 1},
      {"1 Caldera", "Baja temperatura", 2},
      {"1 Caldera Mixta", "Convencional", 3},
      {"1 Caldera", "Biomasa", 4},
  };
  for (const Caso& k : casos) {
    const std::string grupo = sistemas::GrupoCatalogo(k.configuracion);
    const std::string tipo = sistemas::TipoCatalogo(k.configuracion);
    const auto marcas = c->MarcasCon(grupo, tipo);
    ASSERT_FALSE(marcas.empty()) << k.configuracion;
    EXPECT_EQ(marcas.front(), "Defecto") << k.configuracion;
    CamposInstalacion esperada;
    esperada.Seleccion = k.configuracion;
    esperada.TipoGenerador1 = k.tipoCaldera;
    engine::equipos::AsignaCurvasDefecto(esperada);
    // The copy keeps the configuration and the boiler type; two of its curves are then cleared, so
    // they can only match again if the load really writes them. The 4 is a marker for the rated
    // data that must stay.
    CamposInstalacion inst = esperada;
    inst.aR = {};
    inst.cC = {};
    inst.QFrioTot1 = 4;
    ASSERT_TRUE(c->CargaModelo(k.modelo, "Defecto", grupo, tipo, inst)) << k.configuracion;
    EXPECT_EQ(inst.Fabricante, "Defecto");
    EXPECT_FALSE(inst.Modelo.empty());
    EXPECT_FLOAT_EQ(inst.QFrioTot1, 4) << k.configuracion;  // "Defecto" keeps the rated data
    // The first pair names its type so that the bare braces after it can be converted to it. Only
    // arrays of six floats fit that type, which is why those of four and seven are compared
    // separately.
    for (auto [a, b] : {std::pair{&inst.aaQ, &esperada.aaQ},
                        {&inst.abQ, &esperada.abQ},
                        {&inst.baQ, &esperada.baQ},
                        {&inst.bbQ, &esperada.bbQ},
                        {&inst.aR, &esperada.aR},
                        {&inst.bR, &esperada.bR}})
      EXPECT_EQ(*a, *b) << k.configuracion;
    EXPECT_EQ(inst.cQ, esperada.cQ) << k.configuracion;
    EXPECT_EQ(inst.cR, esperada.cR) << k.configuracion;
    EXPECT_EQ(inst.eR, esperada.eR) << k.configuracion;
    EXPECT_EQ(inst.cC, esperada.cC) << k.configuracion;
    EXPECT_EQ(inst.gC, esperada.gC) << k.configuracion;
    EXPECT_EQ(inst.TeCambio, esperada.TeCambio) << k.configuracion;
  }
  // Read once: a second call gives the same catalogue without reading again.
  EXPECT_EQ(CatalogoEquipos::DePrograma(TALVO_PROGRAMA), c);
  EXPECT_TRUE(dialogo.messages.empty());
}

TEST(CatalogoEquipos, CatalogoDelProgramaQueFaltaSeDiceUnaVez) {
  const fs::path carpeta = fs::temp_directory_path() / "talvo-catalogo-sin-fichero";
  fs::create_directories(carpeta);
  platform::RecordingDialog dialogo;
  // The folder exists but holds no Equipos.xml. DePrograma still returns a catalogue that can be
  // used, an empty one, and a catalogue remembered for another folder must not be given in its
  // place.
  EXPECT_TRUE(CatalogoEquipos::DePrograma(carpeta)->Vacio());
  EXPECT_TRUE(CatalogoEquipos::DePrograma(carpeta)->Vacio());
  // Unlike Lee, DePrograma shows the notice itself. The failed read is remembered too, so the
  // second call stays silent.
  ASSERT_EQ(dialogo.messages.size(), 1u);
  EXPECT_EQ(dialogo.messages[0].caption, "AVISO");
  EXPECT_NE(dialogo.messages[0].text.find("Equipos.xml"), std::string::npos);
}

}  // namespace
