// Code-limit tables: rows by key ignoring case, the first row of a key, value
// conversion, and the start-up failure of a missing or malformed table.
#include "dominio/TablasLimites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Rutas.h"
#include "platform/RecordingDialog.h"

namespace {

// A program folder whose database/ValorMaximoU.xml holds `cuerpo` under its root.
struct Carpeta {
  pruebas::TempDir dir;
  explicit Carpeta(const std::string& xml) {
    std::filesystem::create_directories(dir / "database");
    pruebas::writeFile(dir / "database" / "ValorMaximoU.xml", xml);
  }
};
// Such a folder holds that table alone.
const FormaTablaLimites* const kSoloValorMaximoU[] = {&kFormaValorMaximoU};

TEST(TablasLimites, LaTablaEnviadaCubreCadaZonaConClima) {
  std::string error;
  platform::RecordingDialog rec;
  auto t = TablasLimites::Lee(pruebas::programa(), &error);
  ASSERT_TRUE(t) << error;
  EXPECT_TRUE(rec.messages.empty());
  // Every zone with a climate file is a zone a building can get.
  int zonas = 0;
  const std::regex nombre("Zona(.+)\\.met");
  for (const auto& e : std::filesystem::directory_iterator(pruebas::programa() / "databaseCTE")) {
    std::smatch m;
    const std::string f = e.path().filename().string();
    if (!std::regex_match(f, m, nombre)) continue;
    ++zonas;
    auto v = ValoresMaximosDeZona(*t, m[1].str());
    ASSERT_TRUE(v) << m[1];
    for (const auto& x : v->valor) EXPECT_GT(x.value_or(0.0f), 0.0f) << m[1];
  }
  EXPECT_GT(zonas, 20);
  auto d3 = ValoresMaximosDeZona(*t, "D3");
  EXPECT_FLOAT_EQ(*(*d3)[LimiteU::MuroMax], 0.41f);
  EXPECT_FLOAT_EQ(*(*d3)[LimiteU::PermeabilidadMax], 9.0f);
  auto b4c = ValoresMaximosDeZona(*t, "B4c");
  EXPECT_FLOAT_EQ(*(*b4c)[LimiteU::EscaparateMax], 3.45f);  // 1.5 x UH
  EXPECT_FLOAT_EQ(*(*b4c)[LimiteU::PermeabilidadMax], 27.0f);
  EXPECT_FALSE(ValoresMaximosDeZona(*t, "Z9"));
}

TEST(TablasLimites, FilasPorClaveSinMayusculasYPrimeraDeCadaClave) {
  Carpeta c(R"(<?xml version="1.0"?>
<valormaximou>
  <Otro HE1="D3" MuroMax="9"/>
  <l he1="d3" muromax="0,41" HuecosMax="1.8" TechoExtMax=""/>
  <L HE1="D3" MuroMax="7"/>
  <L HE1="E1" MuroMax="abc" HuecosMax="0.000"/>
</valormaximou>)");
  platform::RecordingDialog rec;
  std::string error;
  auto t = TablasLimites::Lee(c.dir.path(), &error, kSoloValorMaximoU);
  ASSERT_TRUE(t) << error;
  const FilaLimites* d3 = t->Fila(kFormaValorMaximoU, "D3");
  ASSERT_TRUE(d3);
  EXPECT_FLOAT_EQ(*d3->Valor("MuroMax"), 0.41f);  // comma, lower-case names, first row
  EXPECT_FLOAT_EQ(*d3->Valor("huecosmax"), 1.8f);
  EXPECT_FALSE(d3->Valor("TechoExtMax"));  // empty: one message, no limit
  EXPECT_FALSE(d3->Valor("SueloExtMax"));  // absent from the row
  EXPECT_FALSE(d3->Valor("NoExiste"));
  const FilaLimites* e1 = t->Fila(kFormaValorMaximoU, "e1");
  ASSERT_TRUE(e1);
  EXPECT_FALSE(e1->Valor("MuroMax"));
  EXPECT_FALSE(e1->Valor("HuecosMax"));  // a limit of 0 no window could meet
  // One message for the table, a line for each field left without a value.
  ASSERT_EQ(rec.messages.size(), 1u);
  const std::string& m = rec.messages[0].text;
  EXPECT_NE(
      m.find("La tabla ValorMaximoU.xml, fila 'd3', campo TechoExtMax: '' no es un número mayor que 0 y hasta 10"),
      std::string::npos)
      << m;
  EXPECT_NE(m.find("fila 'E1', campo MuroMax: 'abc'"), std::string::npos) << m;
  EXPECT_NE(m.find("fila 'E1', campo HuecosMax: '0.000'"), std::string::npos) << m;
  // A layout not read gives no row.
  EXPECT_EQ(t->Fila(kFormaKlimite, "D3"), nullptr);
}

// Each table's numbers are held to their field's range: a bad one is told, naming the
// table, the row and the field, and that field alone has no value; never NaN or infinity.
TEST(TablasLimites, CadaNumeroFueraDeSuRangoSeDiceYQuedaSinValor) {
  const struct {
    const FormaTablaLimites* forma;
    const char* fila;  // the row, with `{}` where the bad value goes
    const char* campo;
    const char* bueno;  // a field of the same row that keeps its value
    float valorBueno;
  } tablas[] = {
      {&kFormaValorMaximoU, R"(<L HE1="D3" MuroMax="{}" HuecosMax="1,8"/>)", "MuroMax", "HuecosMax", 1.8f},
      {&kFormaValorMaximoU, R"(<L HE1="D3" MuroMax="0,41" PermeabilidadMax="{}"/>)", "PermeabilidadMax", "MuroMax",
       0.41f},
      {&kFormaKlimite, R"(<L HE1="D3" Compacidad1="{}" VA2="6"/>)", "Compacidad1", "VA2", 6},
      {&kFormaKlimite, R"(<L HE1="D3" Compacidad1="0,6" VA4="{}"/>)", "VA4", "Compacidad1", 0.6f},
      {&kFormaRadJulio, R"(<L HE1="D3" Horiz="{}" N="62,9"/>)", "Horiz", "N", 62.9f},
      {&kFormaAccesorios, R"(<L Tipo="Toldo" Sencillo="{}" Doble="0,05"/>)", "Sencillo", "Doble", 0.05f},
  };
  const struct {
    const char* texto;
    bool valido[6];  // for each table above
  } casos[] = {
      {"1e39", {false, false, false, false, false, false}},
      {"inf", {false, false, false, false, false, false}},
      {"nan", {false, false, false, false, false, false}},
      {"-1", {false, false, false, false, false, false}},
      {"abc", {false, false, false, false, false, false}},
      {"0", {false, false, false, false, true, true}},  // no U, permeability or n50 limit is 0
      {"11", {false, true, false, true, true, false}},  // U beyond 10 W/m2K; a factor beyond 1
      {"0,5", {true, true, true, true, true, true}},
  };
  for (std::size_t k = 0; k < std::size(tablas); ++k)
    for (const auto& c : casos) {
      const auto& t = tablas[k];
      std::string fila = t.fila;
      fila.replace(fila.find("{}"), 2, c.texto);
      pruebas::TempDir dir;
      std::filesystem::create_directories(dir / "database");
      pruebas::writeFile(dir / "database" / std::string(t.forma->fichero),
                         "<" + std::string(t.forma->raiz) + ">" + fila + "</" + std::string(t.forma->raiz) + ">");
      platform::RecordingDialog rec;
      std::string error;
      const FormaTablaLimites* const formas[] = {t.forma};
      auto leidas = TablasLimites::Lee(dir.path(), &error, formas);
      ASSERT_TRUE(leidas) << error;
      const FilaLimites* f = leidas->Fila(*t.forma, t.forma == &kFormaAccesorios ? "Toldo" : "D3");
      ASSERT_TRUE(f);
      EXPECT_FLOAT_EQ(f->Valor(t.bueno).value_or(-1), t.valorBueno) << fila;
      if (c.valido[k]) {
        ASSERT_TRUE(f->Valor(t.campo)) << fila;
        EXPECT_TRUE(rec.messages.empty()) << fila;
        continue;
      }
      EXPECT_FALSE(f->Valor(t.campo)) << fila;
      ASSERT_EQ(rec.messages.size(), 1u) << fila;
      EXPECT_NE(rec.messages[0].text.find("La tabla " + std::string(t.forma->fichero) + ", fila '" +
                                          (t.forma == &kFormaAccesorios ? "Toldo" : "D3") + "', campo " + t.campo +
                                          ": '" + c.texto + "'"),
                std::string::npos)
          << rec.messages[0].text;
    }
}

TEST(TablasLimites, FicheroAusenteOMalFormadoNoSeLee) {
  const char* casos[] = {"", "<VALORMAXIMOU><L HE1='D3'></VALORMAXIMOU>", "<?xml version='1.0'?><Klimite/>"};
  for (const char* xml : casos) {
    Carpeta c(xml);
    if (std::string(xml).empty()) std::filesystem::remove(c.dir / "database" / "ValorMaximoU.xml");
    std::string error;
    EXPECT_EQ(TablasLimites::Lee(c.dir.path(), &error, kSoloValorMaximoU), nullptr) << xml;
    EXPECT_NE(error.find("XML Parsing error inside file"), std::string::npos) << xml;
  }
}

TEST(TablasLimitesDeathTest, TablaDelProgramaMalFormadaTerminaCon255) {
  Carpeta c("<VALORMAXIMOU><L></VALORMAXIMOU>");
  EXPECT_EXIT(
      {
        platform::RecordingDialog rec;
        TablasLimites::DePrograma(c.dir.path());
      },
      ::testing::ExitedWithCode(255), "");
}

}  // namespace
