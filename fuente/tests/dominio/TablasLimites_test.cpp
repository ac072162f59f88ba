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
  EXPECT_FLOAT_EQ(*e1->Valor("HuecosMax"), 0.0f);  // a real zero, silently
  EXPECT_FLOAT_EQ(*ValoresMaximosDeZona(*t, "E1")->valor[6], 0.0f);
  ASSERT_EQ(rec.messages.size(), 2u);
  for (const auto& m : rec.messages) EXPECT_EQ(m.caption, "Se espera un nº real y no una letra");
  // A layout not read gives no row.
  EXPECT_EQ(t->Fila(kFormaKlimite, "D3"), nullptr);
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
