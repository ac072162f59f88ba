// Provinces by every name: the alias table, the comparison that ignores case, accents
// and blanks, and the program's own tables read through it.
#include "dominio/Provincias.h"

#include <gtest/gtest.h>

#include <set>

#include "Rutas.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ZonaClimatica.h"

namespace {

// The official name comes first, then the filled entries of otros. Empty entries must be left out:
// ProvinciaDeNombre gives null for an empty name, so one of them would fail the checks on every
// spelling.
std::vector<std::string_view> Nombres(const ProvinciaOficial& p) {
  std::vector<std::string_view> v{p.oficial};
  for (std::string_view o : p.otros)
    if (!o.empty()) v.push_back(o);
  return v;
}

// Changes ASCII letters only. The UTF-8 bytes of an accented letter fall outside a-z and stay, so
// "Jaén" becomes "JAéN", which makes the lookup cope with mixed case too.
std::string Mayusculas(std::string_view t) {
  std::string r(t);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// No two provinces share a spelling, and each spelling finds its own however it is typed.
TEST(Provincias, CadaNombreEsDeSuProvincia) {
  for (const ProvinciaOficial& p : ProvinciasOficiales())
    for (std::string_view n : Nombres(p)) {
      // Compares addresses, not text: a spelling held by two provinces can find just one of them,
      // so the check fails for the other.
      EXPECT_EQ(ProvinciaDeNombre(n), &p) << n;
      EXPECT_EQ(ProvinciaDeNombre(Mayusculas(n)), &p) << n;
      EXPECT_EQ(ProvinciaDeNombre("  " + std::string(n) + "\t"), &p) << n;
    }

  // Spellings written out by hand, so that the lookup is also tried on forms the loop above
  // doesn't build, such as blanks around the slash, doubled blanks, a hyphen or a missing accent.
  const struct {
    const char* escrito;
    const char* oficial;
  } casos[] = {
      {"Alicante", "Alicante/Alacant"},
      {"alacant", "Alicante/Alacant"},
      {"Alicante / Alacant", "Alicante/Alacant"},
      {"Gipuzkoa", "Gipuzkoa"},
      {"GUIPUZCOA", "Gipuzkoa"},
      {"Guipúzcoa", "Gipuzkoa"},
      {"Baleares", "Illes Balears"},
      {"islas  baleares", "Illes Balears"},
      {"Balears, Illes", "Illes Balears"},
      {"Coruña, A", "A Coruña"},
      {"Coruña (A)", "A Coruña"},
      {"LA CORUÑA", "A Coruña"},
      {"a coruna", "A Coruña"},
      {"Palmas, Las", "Las Palmas"},
      {"Rioja, La", "La Rioja"},
      {"Vizcaya", "Bizkaia"},
      {"Alava", "Araba/Álava"},
      {"Castellon", "Castellón/Castelló"},
      {"València", "Valencia/València"},
      {"Valéncia", "Valencia/València"},
      {"VALENCIA", "Valencia/València"},
      {"Orense", "Ourense"},
      {"Gerona", "Girona"},
      {"Lerida", "Lleida"},
      {"Santa Cruz de Tenerife", "Santa Cruz de Tenerife"},
      {"Santa-Cruz de Tenerife", "Santa Cruz de Tenerife"},
      {"Ceuta", "Ceuta"},
      {"MELILLA", "Melilla"},
      {"Avila", "Ávila"},
      {"Jaen", "Jaén"},
  };
  for (const auto& c : casos) {
    const ProvinciaOficial* p = ProvinciaDeNombre(c.escrito);
    // Must end the test on null, as the next line reads through p.
    ASSERT_NE(p, nullptr) << c.escrito;
    EXPECT_EQ(p->oficial, c.oficial) << c.escrito;
  }
  // Near misses find nothing: a slash joining two different provinces, an article moved to the end
  // without comma or brackets, a name one letter short.
  for (const char* nada : {"", "   ", "Atlántida", "Alicante/Valencia", "Coruña A", "Madri"})
    EXPECT_EQ(ProvinciaDeNombre(nada), nullptr) << nada;

  EXPECT_TRUE(MismaProvincia("Vizcaya", "bizkaia"));
  EXPECT_FALSE(MismaProvincia("Vizcaya", "Gipuzkoa"));
  EXPECT_FALSE(MismaProvincia("Vizcaya", "Atlántida"));
  EXPECT_TRUE(MismaProvincia("Sin Capital", "sin capital"));  // names of no province: as written
  // An empty or blank name matches nothing, not even another empty one, although other unknown
  // names are compared as written.
  EXPECT_FALSE(MismaProvincia("", ""));
  EXPECT_FALSE(MismaProvincia(" ", ""));
}

// The program's tables and old province list hold one spelling per province, and every
// spelling of the alias table finds the same row, capital, towns and zone as the table's own.
TEST(Provincias, LasTablasDelProgramaConocenCadaNombre) {
  const auto carpeta = pruebas::programa();
  if (!std::filesystem::exists(carpeta / "database" / "ZONACLIMATICATEMPYRAD.xml") ||
      !std::filesystem::exists(carpeta / "database" / "Capitales.xml"))
    GTEST_SKIP() << "tables not in programa/database yet";
  std::string error;
  const auto t = TablasLocalidades::Lee(carpeta, &error);
  ASSERT_TRUE(t) << error;

  // Holds provinces, not spellings, so two rows that write one province differently still count as
  // a repeat.
  std::set<const ProvinciaOficial*> vistas;
  for (const ProvinciaTabla& fila : t->Provincias()) {
    const ProvinciaOficial* p = ProvinciaDeNombre(fila.P);
    ASSERT_NE(p, nullptr) << fila.P;
    EXPECT_TRUE(vistas.insert(p).second) << fila.P << " twice";
  }
  // The 50 provinces plus Ceuta and Melilla.
  EXPECT_EQ(vistas.size(), 52u);
  std::set<std::string> enLocalidades;
  for (const LocalidadTabla& l : t->Localidades()) enLocalidades.insert(l.P);
  for (const std::string& p : enLocalidades) EXPECT_NE(ProvinciaDeNombre(p), nullptr) << p;

  for (const ProvinciaTabla& fila : t->Provincias()) {
    // Can be dereferenced unchecked because the ASSERT_NE in the first loop ends the test if a row
    // has no province.
    const ProvinciaOficial& p = *ProvinciaDeNombre(fila.P);
    const std::vector<std::string> towns = t->LocalidadesDeProvincia(fila.P);
    ASSERT_FALSE(towns.empty()) << fila.P;
    // The zone at 500 m under the table's own spelling, the reference for each alias below.
    const std::string zona = ZonaClimaticaPorAltitud(*t, fila.P, 500);
    EXPECT_NE(zona, "") << fila.P;
    for (std::string_view n : Nombres(p)) {
      SCOPED_TRACE(std::string(n));
      EXPECT_EQ(t->CapitalDeProvincia(n), fila.C);
      EXPECT_EQ(t->ComunidadDeProvincia(n), fila.CA);
      EXPECT_EQ(t->LocalidadesDeProvincia(n), towns);
      EXPECT_EQ(ZonaClimaticaPorAltitud(*t, n, 500), zona);
      EXPECT_EQ(ProvinciaExtrapeninsular(n), ProvinciaExtrapeninsular(fila.P));
      // Only the province's spelling varies here. The row found must still carry the table's own
      // spelling in P, not the one asked for.
      const LocalidadTabla* capital = t->BuscaLocalidad(n, fila.C);
      ASSERT_NE(capital, nullptr);
      EXPECT_EQ(capital->P, fila.P);
    }
  }
  EXPECT_TRUE(ProvinciaExtrapeninsular("Baleares"));
  EXPECT_TRUE(ProvinciaExtrapeninsular("Palmas, Las"));
  EXPECT_FALSE(ProvinciaExtrapeninsular("Atlántida"));
  // An unknown or empty province gives an empty result, not another province's data.
  EXPECT_EQ(t->CapitalDeProvincia("Atlántida"), "");
  EXPECT_TRUE(t->LocalidadesDeProvincia("").empty());
}

}  // namespace
