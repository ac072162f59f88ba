// Climate zone by capital and altitude, at every band edge of the code's table, the
// shipped town table against the rule, and the zone-code check that guards the climate
// file name.
#include "dominio/ZonaClimatica.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Rutas.h"
#include "dominio/TablasLocalidades.h"

namespace {

// The code's table row by row, as printed: each band holds both of its ends ("401-450"
// holds 450), the last one every altitude from its lower end; the island codes carry
// the program's suffix "c".
struct FilaTabla {
  const char* capital;
  // Bands are separated by ";" and each is a zone, a blank and its altitudes in metres, either
  // "low-high" or ">=low". `Bandas` reads this format, so a new row must keep to it.
  const char* bandas;
};

// Bands go upwards from 0 without gaps and only the last is open. For Madrid, 500 m is still C3,
// 501 m is D3 and 1001 m is E1. The band test asserts this shape before it trusts a row.
const FilaTabla kTablaOficial[] = {
    {"Albacete", "C3 0-450; D3 451-950; E1 >=951"},
    {"Alicante/Alacant", "B4 0-250; C3 251-700; D3 >=701"},
    {"Almería", "A4 0-100; B4 101-250; B3 251-400; C3 401-800; D3 >=801"},
    {"Ávila", "D2 0-550; D1 551-850; E1 >=851"},
    {"Badajoz", "C4 0-400; C3 401-450; D3 >=451"},
    {"Barcelona", "C2 0-250; D2 251-450; D1 451-750; E1 >=751"},
    {"Bilbao", "C1 0-250; D1 >=251"},
    {"Burgos", "D1 0-600; E1 >=601"},
    {"Cáceres", "C4 0-600; D3 601-1050; E1 >=1051"},
    {"Cádiz", "A3 0-150; B3 151-450; C3 451-600; C2 601-850; D2 >=851"},
    {"Castellón de la Plana/Castelló de la Plana", "B3 0-100; C3 101-500; D3 501-600; D2 601-1000; E1 >=1001"},
    {"Ceuta", "B3 >=0"},
    {"Ciudad Real", "C4 0-450; C3 451-500; D3 >=501"},
    {"Córdoba", "B4 0-150; C4 151-550; D3 >=551"},
    {"Coruña (A)", "C1 0-200; D1 >=201"},
    {"Cuenca", "D3 0-800; D2 801-1050; E1 >=1051"},
    {"Girona", "C2 0-100; D2 101-600; E1 >=601"},
    {"Granada", "A4 0-50; B4 51-350; C4 351-600; C3 601-800; D3 801-1300; E1 >=1301"},
    {"Guadalajara", "D3 0-950; D2 951-1000; E1 >=1001"},
    {"Huelva", "A4 0-50; B4 51-150; B3 151-350; C3 351-800; D3 >=801"},
    {"Huesca", "C3 0-200; D3 201-400; D2 401-700; E1 >=701"},
    {"Jaén", "B4 0-350; C4 351-750; D3 751-1250; E1 >=1251"},
    {"León", "E1 >=0"},
    {"Lleida", "C3 0-100; D3 101-600; E1 >=601"},
    {"Logroño", "C2 0-200; D2 201-700; E1 >=701"},
    {"Lugo", "D1 0-500; E1 >=501"},
    {"Madrid", "C3 0-500; D3 501-950; D2 951-1000; E1 >=1001"},
    {"Málaga", "A3 0-100; B3 101-300; C3 301-700; D3 >=701"},
    {"Melilla", "A3 >=0"},
    {"Murcia", "B3 0-100; C3 101-550; D3 >=551"},
    {"Ourense", "C3 0-150; C2 151-300; D2 301-800; E1 >=801"},
    {"Oviedo", "C1 0-50; D1 51-550; E1 >=551"},
    {"Palencia", "D1 0-800; E1 >=801"},
    {"Palma de Mallorca", "B3 0-250; C3 >=251"},
    {"Pamplona/Iruña", "C2 0-100; D2 101-350; D1 351-600; E1 >=601"},
    {"Pontevedra", "C1 0-350; D1 >=351"},
    {"Salamanca", "D2 0-850; E1 >=851"},
    {"Donostia-San Sebastián", "D1 0-400; E1 >=401"},
    {"Santander", "C1 0-150; D1 151-650; E1 >=651"},
    {"Segovia", "D2 0-1050; E1 >=1051"},
    {"Sevilla", "B4 0-200; C4 >=201"},
    {"Soria", "D2 0-750; D1 751-800; E1 >=801"},
    {"Tarragona", "B3 0-100; C3 101-500; D3 >=501"},
    {"Teruel", "C3 0-450; C2 451-500; D2 501-1000; E1 >=1001"},
    {"Toledo", "C4 0-500; D3 >=501"},
    {"Valencia", "B3 0-50; C3 51-500; D2 501-950; E1 >=951"},
    {"Valladolid", "D2 0-800; E1 >=801"},
    {"Vitoria-Gasteiz", "D1 0-600; E1 >=601"},
    {"Zamora", "D2 0-800; E1 >=801"},
    {"Zaragoza", "C3 0-200; D3 201-650; E1 >=651"},
    {"Palmas de Gran Canaria (Las)", "alfa3c 0-350; A2c 351-750; B2c 751-1000; C2c >=1001"},
    {"Santa Cruz de Tenerife", "alfa3c 0-350; A2c 351-750; B2c 751-1000; C2c >=1001"},
};

// One parsed band, with both ends belonging to it.
struct Banda {
  std::string zona;
  int desde;
  std::optional<int> hasta;  // none for the last band
};

// Splits a row of the table into its bands, in the order written. "C3 0-450; E1 >=951" would give
// {C3, 0, 450} and {E1, 951, none}.
std::vector<Banda> Bandas(const std::string& texto) {
  std::vector<Banda> v;
  std::istringstream in(texto);
  std::string trozo;
  // Pieces after the first begin with a blank, which the `>>` below skips.
  while (std::getline(in, trozo, ';')) {
    std::istringstream t(trozo);
    std::string zona, cotas;
    t >> zona >> cotas;
    // `rfind` from position 0 is a test for a prefix. An open band drops the two signs, so ">=951"
    // becomes 951, and has no upper end.
    if (cotas.rfind(">=", 0) == 0)
      v.push_back({zona, std::stoi(cotas.substr(2)), std::nullopt});
    else
      v.push_back({zona, std::stoi(cotas), std::stoi(cotas.substr(cotas.find('-') + 1))});
  }
  return v;
}

// Both ends of every band, so both sides of every bound, and far outside the table.
TEST(ZonaClimatica, CadaBandaIncluyeSusDosExtremos) {
  for (const auto& f : kTablaOficial) {
    const std::vector<Banda> bandas = Bandas(f.bandas);
    // Without this, `front()` and `back()` on an empty list would be undefined.
    ASSERT_FALSE(bandas.empty()) << f.capital;
    // Below sea level the lowest band applies, although the table starts at 0.
    EXPECT_EQ(ZonaClimaticaPorCapital(f.capital, -300), bandas.front().zona) << f.capital;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
      const Banda& b = bandas[i];
      // Every band but the last must have an upper end. The assertion leaves the test on failure,
      // so the next pass can read the previous band's end without checking it.
      ASSERT_EQ(b.hasta.has_value(), i + 1 < bandas.size()) << f.capital;
      // For Albacete the second band starts at 451, which is 450 + 1. A slip in typing the table
      // fails here and is not blamed on the rule.
      if (i > 0) ASSERT_EQ(b.desde, *bandas[i - 1].hasta + 1) << f.capital;  // no gap in the table
      EXPECT_EQ(ZonaClimaticaPorCapital(f.capital, b.desde), b.zona) << f.capital << " " << b.desde;
      if (b.hasta) EXPECT_EQ(ZonaClimaticaPorCapital(f.capital, *b.hasta), b.zona) << f.capital << " " << *b.hasta;
    }
    EXPECT_EQ(ZonaClimaticaPorCapital(f.capital, 4000), bandas.back().zona) << f.capital;
  }
}

TEST(ZonaClimatica, CapitalDesconocidaDaZonaVacia) {
  // The rule knows capitals only by their exact spelling, unlike the town tables, which accept
  // variants of a name. Anything else gives an empty zone and no error.
  EXPECT_EQ(ZonaClimaticaPorCapital("Valencia/València", 10), "");  // a province is not a capital
  EXPECT_EQ(ZonaClimaticaPorCapital("valencia", 10), "");           // exact comparison
  EXPECT_EQ(ZonaClimaticaPorCapital("", 10), "");
}

TEST(ZonaClimatica, PorProvinciaPasaPorSuCapital) {
  // The rule takes the province, finds its capital in the tables and then looks for that capital's
  // bands. The town list is empty because this path does not need it.
  TablasLocalidades t({{"Valencia/València", "Valencia", "Comunitat Valenciana"},
                       {"Las Palmas", "Palmas de Gran Canaria (Las)", "Canarias"},
                       {"Sin Capital", "Ninguna", ""}},
                      {});
  EXPECT_EQ(ZonaClimaticaPorAltitud(t, "Valencia/València", 23), "B3");  // the start-up default
  // 349 m falls in the capital's band 0-350. The province and its capital have different names
  // here, so the lookup must really pass through the table.
  EXPECT_EQ(ZonaClimaticaPorAltitud(t, "Las Palmas", 349), "alfa3c");
  // The province exists but its capital has no bands; in the next line the province itself is
  // unknown. Both end in an empty zone.
  EXPECT_EQ(ZonaClimaticaPorAltitud(t, "Sin Capital", 0), "");
  EXPECT_EQ(ZonaClimaticaPorAltitud(t, "Otra", 0), "");
}

// The code becomes part of a file name, so a code counts only when it is complete and its file
// exists in the folder.
TEST(ZonaClimatica, SoloCodigosConFicheroClimatico) {
  const auto carpeta = pruebas::fixtures() / "app" / "programa";
  EXPECT_TRUE(ZonaConFicheroClimatico(carpeta, "B3"));
  EXPECT_TRUE(ZonaConFicheroClimatico(carpeta, "alfa3c"));
  EXPECT_FALSE(ZonaConFicheroClimatico(carpeta, "B"));   // typed half-way
  EXPECT_FALSE(ZonaConFicheroClimatico(carpeta, "Z9"));  // no such file
  EXPECT_FALSE(ZonaConFicheroClimatico(carpeta, ""));
  EXPECT_FALSE(ZonaConFicheroClimatico(carpeta, "../databaseCTE/ZonaB3"));  // a path, not a code
  // The code is not trimmed here: a trailing blank makes it another code, and it is refused.
  EXPECT_FALSE(ZonaConFicheroClimatico(carpeta, "B3 "));
  // The name is built as "Zona", the code and ".met", inside `databaseCTE`.
  EXPECT_EQ(FicheroClimatico(carpeta, "D3"), carpeta / "databaseCTE" / "ZonaD3.met");
}

// Towns whose zone the printed table decides against the earlier rule: a town on a
// bound, and Jaén's 751-1250 m (D3).
struct CasoMunicipio {
  const char* provincia;
  const char* municipio;
  // Altitude in metres, which must equal the town table's figure exactly. A corrected altitude in
  // that table needs the same correction here.
  int cota;
  const char* zona;
};

// Each zone follows from the capital's row above. Jaén has C4 up to 750 and D3 from 751 to 1250,
// so Úbeda at 750 m is C4 and Martos at 751 m is D3. Callosa d'en Sarrià, at 250 m, is on the
// upper end of Alicante's B4.
const CasoMunicipio kMunicipiosQueCambian[] = {
    {"Álava", "San Millán/Donemiliaga", 600, "D1"},
    {"Alicante/Alacant", "Callosa d'en Sarrià", 250, "B4"},
    {"Asturias", "Soto del Barco", 50, "C1"},
    {"Ávila", "Hoyo de Pinares (El)", 850, "D1"},
    {"Barcelona", "Garriga (La)", 250, "C2"},
    {"Barcelona", "Lluçà", 750, "D1"},
    {"Barcelona", "Masies de Roda (Les)", 450, "D2"},
    {"Barcelona", "Montmajor", 750, "D1"},
    {"Burgos", "Oña", 600, "D1"},
    {"Cuenca", "Valhermoso de la Fuente", 800, "D3"},
    {"Girona", "Bescanó", 100, "C2"},
    {"Girona", "Maçanet de la Selva", 100, "C2"},
    {"Girona", "Palau-saverdera", 100, "C2"},
    {"Girona", "Sant Gregori", 100, "C2"},
    {"Huelva", "Moguer", 50, "A4"},
    {"Jaén", "Albanchez de Mágina", 862, "D3"},
    {"Jaén", "Alcalá la Real", 1029, "D3"},
    {"Jaén", "Baeza", 769, "D3"},
    {"Jaén", "Bélmez de la Moraleda", 867, "D3"},
    {"Jaén", "Benatae", 853, "D3"},
    {"Jaén", "Cabra del Santo Cristo", 942, "D3"},
    {"Jaén", "Cambil", 829, "D3"},
    {"Jaén", "Campillo de Arenas", 874, "D3"},
    {"Jaén", "Cárcheles", 799, "D3"},
    {"Jaén", "Castellar", 760, "D3"},
    {"Jaén", "Cazorla", 823, "D3"},
    {"Jaén", "Chiclana de Segura", 873, "D3"},
    {"Jaén", "Frailes", 973, "D3"},
    {"Jaén", "Génave", 835, "D3"},
    {"Jaén", "Hornos", 869, "D3"},
    {"Jaén", "Huelma", 1005, "D3"},
    {"Jaén", "Iruela (La)", 933, "D3"},
    {"Jaén", "Iznatoraf", 1038, "D3"},
    {"Jaén", "Jamilena", 753, "D3"},
    {"Jaén", "Mancha Real", 759, "D3"},
    {"Jaén", "Martos", 751, "D3"},
    {"Jaén", "Noalejo", 1084, "D3"},
    {"Jaén", "Orcera", 795, "D3"},
    {"Jaén", "Pegalajar", 836, "D3"},
    {"Jaén", "Pozo Alcón", 873, "D3"},
    {"Jaén", "Sabiote", 829, "D3"},
    {"Jaén", "Segura de la Sierra", 1108, "D3"},
    {"Jaén", "Siles", 825, "D3"},
    {"Jaén", "Torreperogil", 756, "D3"},
    {"Jaén", "Torres", 883, "D3"},
    {"Jaén", "Torres de Albánchez", 835, "D3"},
    {"Jaén", "Úbeda", 750, "C4"},
    {"Jaén", "Valdepeñas de Jaén", 923, "D3"},
    {"Jaén", "Villacarrillo", 824, "D3"},
    {"Jaén", "Villarrodrigo", 875, "D3"},
    {"Salamanca", "Calvarrasa de Arriba", 850, "D2"},
    {"Teruel", "Codoñera (La)", 500, "C2"},
    {"Valladolid", "Ataquines", 800, "D2"},
    {"Valladolid", "Castrillo-Tejeriego", 800, "D2"},
    {"Zamora", "Fuentesaúco", 800, "D2"},
    {"Zaragoza", "Aguarón", 650, "D3"},
};

// Shown as the code names it, typed as shown or as coded, and an old Canary suffix on a
// town elsewhere read as the town's own zone.
TEST(ZonaClimatica, NombreYCodigoDeLaZona) {
  // The registry's name is the code's zone in plain letters.
  const struct {
    // Every row goes through two functions: `NombreZona` has to give `nombre`, and `ZonaDelCodigo`
    // has to give `registro`. They differ only for the alfa zones, where one writes the Greek
    // letter and the other the word.
    const char* codigo;
    const char* nombre;
    const char* registro;
  } nombres[] = {{"alfa3c", "α3", "alfa3"},
                 {"alfa1c", "α1", "alfa1"},
                 {"A2c", "A2", "A2"},
                 {"B3c", "B3", "B3"},
                 {"E1c", "E1", "E1"},
                 {"D3", "D3", "D3"},
                 {"alfa3", "α3", "alfa3"},
                 {"alfa5c", "alfa5c", "alfa5c"},
                 {"X3", "X3", "X3"},
                 {"", "", ""},
                 {"c", "c", "c"}};
  // The suffix is dropped only when a known zone remains: "A2c" becomes "A2", but "alfa5c" and a
  // lone "c" come back unchanged, as does the empty code.
  for (const auto& n : nombres) {
    EXPECT_EQ(NombreZona(n.codigo), n.nombre) << n.codigo;
    EXPECT_EQ(ZonaDelCodigo(n.codigo), n.registro) << n.codigo;
  }

  // The province decides the suffix, whatever was typed: "B2" in Santa Cruz de Tenerife gains the
  // "c" and "B3c" in Illes Balears loses it. Blanks around the code are removed, and a text that
  // is no zone, such as "nada", passes through unchanged.
  const struct {
    const char* escrito;
    const char* provincia;
    const char* codigo;
  } codigos[] = {
      {"α3", "Las Palmas", "alfa3c"}, {"alfa3c", "Las Palmas", "alfa3c"}, {"B2", "Santa Cruz de Tenerife", "B2c"},
      {"B3", "Illes Balears", "B3"},  {"B3c", "Illes Balears", "B3"},     {" C3 ", "Madrid", "C3"},
      {"α3", "Madrid", "alfa3"},      {"nada", "Madrid", "nada"}};
  for (const auto& c : codigos)
    EXPECT_EQ(CodigoZona(c.escrito, c.provincia), c.codigo) << c.escrito << " " << c.provincia;

  // Here a stored code is put right for its province. "B3c" becomes "B3" in Ceuta and Málaga,
  // while "B2c" stays in Las Palmas, where the suffix belongs. "alfa3c" in Ceuta and "Xc" are also
  // left as they are.
  const struct {
    const char* guardada;
    const char* provincia;
    const char* propia;
  } propias[] = {{"B3c", "Illes Balears", "B3"}, {"C3c", "Baleares", "C3"},     {"B3c", "Ceuta", "B3"},
                 {"A3c", "Melilla", "A3"},       {"B3c", "Málaga", "B3"},       {"B2c", "Las Palmas", "B2c"},
                 {"alfa3c", "Ceuta", "alfa3c"},  {"B3", "Illes Balears", "B3"}, {"Xc", "Ceuta", "Xc"}};
  for (const auto& p : propias)
    EXPECT_EQ(ZonaDeSuTerritorio(p.guardada, p.provincia), p.propia) << p.guardada << " " << p.provincia;
}

TEST(ZonaClimatica, LaTablaDeMunicipiosSigueLaRegla) {
  const auto carpeta = pruebas::programa();
  if (!std::filesystem::exists(carpeta / "database" / "ZONACLIMATICATEMPYRAD.xml") ||
      !std::filesystem::exists(carpeta / "database" / "Capitales.xml"))
    GTEST_SKIP() << "tables not in programa/database yet";
  std::string error;
  const auto t = TablasLocalidades::Lee(carpeta, &error);
  ASSERT_TRUE(t) << error;
  // The generated table and the rule of the title page give every town the same zone.
  for (const auto& m : t->Localidades())
    EXPECT_EQ(ZonaDeTabla(m), ZonaClimaticaPorAltitud(*t, m.P, std::stoi(m.A))) << m.P << " / " << m.C;
  // The check above compares the table with the rule, so an error common to both would pass it.
  // These towns have their zones written out by hand and pin the result itself.
  for (const auto& c : kMunicipiosQueCambian) {
    const LocalidadTabla* m = t->BuscaLocalidad(c.provincia, c.municipio);
    // Stops at a town that is not found, because the next lines read through the pointer.
    ASSERT_NE(m, nullptr) << c.provincia << " / " << c.municipio;
    EXPECT_EQ(m->A, std::to_string(c.cota)) << c.municipio;
    EXPECT_EQ(ZonaDeTabla(*m), c.zona) << c.provincia << " / " << c.municipio;
  }
}

}  // namespace
