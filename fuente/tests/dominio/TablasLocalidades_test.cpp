// Location tables: read once, towns by province in file order, last-match lookups.
#include "dominio/TablasLocalidades.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Rutas.h"

namespace {

// Gives the program folder of the fixtures, not the tables' own folder: the files are in its
// `database` subfolder, as the copy in `LasDelProgramaSeLeenUnaVez` shows.
std::filesystem::path Carpeta() { return pruebas::fixtures() / "app" / "programa"; }

TEST(TablasLocalidades, LeeProvinciasYLocalidadesEnOrden) {
  std::string error;
  auto t = TablasLocalidades::Lee(Carpeta(), &error);
  ASSERT_TRUE(t) << error;
  // Asserted rather than expected because the next line indexes the list, which must not happen on
  // a shorter one. A province added to the fixture changes this count.
  ASSERT_EQ(t->Provincias().size(), 13u);  // the last nine for the fixture buildings and their moves
  EXPECT_EQ(t->Provincias()[1].P, "Valencia/València");
  EXPECT_EQ(t->CapitalDeProvincia("Valencia/València"), "Valencia");
  EXPECT_EQ(t->ComunidadDeProvincia("Las Palmas"), "Canarias");
  // An unknown or empty province gives an empty string, and an empty list for its towns, so
  // callers get no error to handle.
  EXPECT_EQ(t->CapitalDeProvincia("Nada"), "");
  EXPECT_EQ(t->ComunidadDeProvincia(""), "");
  EXPECT_EQ(t->LocalidadesDeProvincia("Albacete"), (std::vector<std::string>{"Albacete", "Almansa", "Hellín"}));
  EXPECT_TRUE(t->LocalidadesDeProvincia("Nada").empty());
  const auto* f = t->BuscaLocalidad("Valencia/València", "Ademuz");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->A, "760");
  EXPECT_EQ(f->RAD, "IV");
  // Both names have to match: Ademuz was found above under its own province, and here the wrong
  // province alone makes the result null.
  EXPECT_EQ(t->BuscaLocalidad("Albacete", "Ademuz"), nullptr);  // town of another province
}

TEST(TablasLocalidades, UltimaCoincidenciaYDuplicados) {
  // Both province rows carry the same name with different capitals and communities, and both town
  // rows share province and town, so each lookup below has two candidates to choose from.
  TablasLocalidades t({{"P", "C1", "X"}, {"P", "C2", "Y"}},
                      {{"P", "C1", "1", "40", "B", "3", "I"}, {"P", "C1", "2", "41", "C", "3", "II"}});
  // The later row wins: "C2" and "Y" come from the second province row, and further down "2" comes
  // from the second town row.
  EXPECT_EQ(t.CapitalDeProvincia("P"), "C2");
  EXPECT_EQ(t.ComunidadDeProvincia("P"), "Y");
  EXPECT_EQ(t.LocalidadesDeProvincia("P").size(), 2u);  // a town listed twice is listed twice
  EXPECT_EQ(t.BuscaLocalidad("P", "C1")->A, "2");
}

TEST(TablasLocalidades, NombresComoLosEscribeElUsuario) {
  struct Caso {
    const char* a;
    const char* b;
    bool igual;
  };
  // Each row tries one liberty of spelling: accents, capitals, either half of a name written with
  // a slash, halves in the other order, or an article moved to the end in brackets. The false rows
  // set the limit: one differing letter ("Cabanes", "Cabanas") or an empty name is no match.
  const Caso casos[] = {
      {"València", "Valencia", true},
      {"VALÈNCIA", "valencia", true},
      {"Alicante/Alacant", "Alacant", true},
      {"Alicante/Alacant", "Alicante", true},
      {"Alacant/Alicante", "Alicante/Alacant", true},
      {"Coruña (A)", "A Coruña", true},
      {"Palmas de Gran Canaria (Las)", "Las Palmas de Gran Canaria", true},
      {"Castelló de la Plana", "Castellón de la Plana/Castelló de la Plana", true},
      {"Sant Carles de la Ràpita", "Sant Carles de la Rapita", true},
      {"Cabanes", "Cabanas", false},
      {"Vall d'Uixó (la)", "La Vall d'Uixó", true},
      {"Valencia", "", false},
      {"Ames", "Aranga", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(MismoNombre(c.a, c.b), c.igual) << c.a << " / " << c.b;

  std::string error;
  auto t = TablasLocalidades::Lee(pruebas::programa(), &error);
  ASSERT_TRUE(t) << error;
  const LocalidadTabla* f = t->BuscaLocalidad("Valencia/València", "València");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->C, "Valencia");
  // Comparing pointers proves that both spellings reach the same row, not merely an equal one.
  EXPECT_EQ(t->BuscaLocalidad("Valencia", "Valencia"), f);  // one of the province's spellings
  EXPECT_EQ(t->CapitalDeProvincia("València"), "Valencia");
  EXPECT_EQ(t->BuscaLocalidad("Valencia/València", "Villa Inventada"), nullptr);
}

// The suffix names the Canary Islands' climate files: the other extra-peninsular towns
// take the peninsula's, while their territory still is not the peninsula.
TEST(TablasLocalidades, CodigoDeZonaConSufijoCanario) {
  // The code joins the fifth and sixth values and adds "c" for the two Canary provinces: "alfa"
  // and "3" give "alfa3c", while "B" and "3" in Illes Balears stay "B3".
  EXPECT_EQ(ZonaDeTabla({"Las Palmas", "x", "0", "0", "alfa", "3", "V"}), "alfa3c");
  EXPECT_EQ(ZonaDeTabla({"Santa Cruz de Tenerife", "x", "0", "0", "B", "2", "V"}), "B2c");
  EXPECT_EQ(ZonaDeTabla({"Illes Balears", "x", "0", "0", "B", "3", "V"}), "B3");
  EXPECT_EQ(ZonaDeTabla({"Melilla", "x", "0", "0", "A", "3", "V"}), "A3");
  EXPECT_EQ(ZonaDeTabla({"Ceuta", "x", "0", "0", "B", "3", "V"}), "B3");
  EXPECT_EQ(ZonaDeTabla({"Valencia/València", "x", "0", "0", "B", "3", "V"}), "B3");
  for (const char* p : {"Illes Balears", "Baleares", "Ceuta", "Melilla", "Las Palmas", "Santa Cruz de Tenerife"})
    EXPECT_TRUE(ProvinciaExtrapeninsular(p)) << p;
  EXPECT_FALSE(ProvinciaExtrapeninsular("Málaga"));
}

TEST(TablasLocalidades, ErrorDeLecturaNoTerminaElPrograma) {
  pruebas::TempDir tmp;
  std::filesystem::create_directories(tmp.path() / "database");
  // The inner element is never closed, so the XML is malformed. `Lee` has to come back with a
  // false result and fill the error text.
  pruebas::writeFile(tmp.path() / "database" / "Capitales.xml", "<CAPITALES><P P=\"a\"></CAPITALES>");
  std::string error;
  EXPECT_FALSE(TablasLocalidades::Lee(tmp.path(), &error));
  EXPECT_NE(error.find("XML Parsing error inside file"), std::string::npos) << error;
}

TEST(TablasLocalidades, LasDelProgramaSeLeenUnaVez) {
  pruebas::TempDir tmp;
  // Works on a copy because the test deletes one of the files, and the fixture folder serves other
  // tests.
  std::filesystem::copy(Carpeta() / "database", tmp.path() / "database");
  auto a = TablasLocalidades::DePrograma(tmp.path());
  // A later change of the file is not seen: the tables are parsed once.
  std::filesystem::remove(tmp.path() / "database" / "ZONACLIMATICATEMPYRAD.xml");
  auto b = TablasLocalidades::DePrograma(tmp.path());
  // The same address means the second call handed back the first call's tables and did not build
  // equal ones.
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(ComunidadDeProvincia(tmp.path(), "Albacete"), "Castilla-La Mancha");
  EXPECT_EQ(CapitalDeProvincia(tmp.path(), "Las Palmas"), "Palmas de Gran Canaria (Las)");
}

// The shipped tables, once they are in the program folder.
TEST(TablasLocalidades, TablasRealesDelPrograma) {
  const auto carpeta = pruebas::programa();
  if (!std::filesystem::exists(carpeta / "database" / "ZONACLIMATICATEMPYRAD.xml") ||
      !std::filesystem::exists(carpeta / "database" / "Capitales.xml"))
    GTEST_SKIP() << "tables not in programa/database yet";
  std::string error;
  auto t = TablasLocalidades::Lee(carpeta, &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->Provincias().size(), 52u);
  // A floor and not an exact figure, so that changes in the list of towns do not break the test.
  EXPECT_GT(t->Localidades().size(), 8000u);
  EXPECT_EQ(t->CapitalDeProvincia("Valencia/València"), "Valencia");
  EXPECT_TRUE(t->BuscaLocalidad("Valencia/València", "Valencia"));
  // Every province's capital is one of its towns, so a province change selects it.
  for (const auto& p : t->Provincias()) EXPECT_TRUE(t->BuscaLocalidad(p.P, p.C)) << p.P << " / " << p.C;
}

}  // namespace
