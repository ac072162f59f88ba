/*
 * Resolves the many spellings of a province to one entry of a constant table. NombrePlano reduces
 * a name to a plain key; Indice uses it to build the lookup map and ProvinciaDeNombre to query it,
 * so a change in its rules reaches both sides at once. Provinces are identified by the address of
 * their entry, which is how MismaProvincia compares them. These pointers lead into static data and
 * stay valid for the whole run.
 */
#include "dominio/Provincias.h"

#include <unordered_map>

namespace {

using T = TerritorioProvincia;

// Official names as the statistics office lists them; then the other official
// language's, the older Spanish ones, the forms without the article and the
// inverted forms of the statistics office's files ("Coruña, A") and of older
// province lists ("Coruña (A)"). Accents and letter case need no entries of their own.
constexpr std::array<ProvinciaOficial, 52> kProvincias{{
    {"Araba/Álava", {"Álava", "Araba", "Álava/Araba"}},
    {"Albacete", {}},
    {"Alicante/Alacant", {"Alicante", "Alacant", "Alacant/Alicante"}},
    {"Almería", {}},
    {"Ávila", {}},
    {"Badajoz", {}},
    {"Illes Balears",
     {"Baleares", "Islas Baleares", "Balears", "Balears, Illes", "Balears (Illes)", "Baleares, Islas",
      "Baleares (Islas)", "Illes Balears/Islas Baleares", "Islas Baleares/Illes Balears"},
     T::Baleares},
    {"Barcelona", {}},
    {"Burgos", {}},
    {"Cáceres", {}},
    {"Cádiz", {}},
    {"Castellón/Castelló",
     {"Castellón", "Castelló", "Castelló/Castellón", "Castellón de la Plana", "Castelló de la Plana",
      "Castellón de la Plana/Castelló de la Plana", "Castelló de la Plana/Castellón de la Plana"}},
    {"Ciudad Real", {}},
    {"Córdoba", {}},
    {"A Coruña", {"La Coruña", "Coruña", "Coruña, A", "Coruña (A)", "Coruña, La", "Coruña (La)", "A Coruña/La Coruña"}},
    {"Cuenca", {}},
    {"Girona", {"Gerona", "Girona/Gerona"}},
    {"Granada", {}},
    {"Guadalajara", {}},
    {"Gipuzkoa", {"Guipúzcoa", "Gipuzkoa/Guipúzcoa", "Guipúzcoa/Gipuzkoa"}},
    {"Huelva", {}},
    {"Huesca", {}},
    {"Jaén", {}},
    {"León", {}},
    {"Lleida", {"Lérida", "Lleida/Lérida"}},
    {"La Rioja", {"Rioja", "Rioja, La", "Rioja (La)"}},
    {"Lugo", {}},
    {"Madrid", {"Comunidad de Madrid"}},
    {"Málaga", {}},
    {"Murcia", {"Región de Murcia"}},
    {"Navarra", {"Nafarroa", "Navarra/Nafarroa", "Nafarroa/Navarra", "Comunidad Foral de Navarra"}},
    {"Ourense", {"Orense", "Ourense/Orense"}},
    {"Asturias", {"Principado de Asturias", "Asturias (Principado de)"}},
    {"Palencia", {}},
    {"Las Palmas", {"Palmas", "Palmas, Las", "Palmas (Las)"}, T::Canarias},
    {"Pontevedra", {}},
    {"Salamanca", {}},
    {"Santa Cruz de Tenerife",
     {"Tenerife", "S.C. Tenerife", "S.C. de Tenerife", "Sta. Cruz de Tenerife", "Santa Cruz Tenerife"},
     T::Canarias},
    {"Cantabria", {}},
    {"Segovia", {}},
    {"Sevilla", {}},
    {"Soria", {}},
    {"Tarragona", {}},
    {"Teruel", {}},
    {"Toledo", {}},
    {"Valencia/València", {"Valencia", "València", "València/Valencia"}},
    {"Valladolid", {}},
    {"Bizkaia", {"Vizcaya", "Bizkaia/Vizcaya", "Vizcaya/Bizkaia"}},
    {"Zamora", {}},
    {"Zaragoza", {}},
    {"Ceuta", {"Ciudad Autónoma de Ceuta"}, T::CeutaMelilla},
    {"Melilla", {"Ciudad Autónoma de Melilla"}, T::CeutaMelilla},
}};

// Every spelling of the table as NombrePlano writes it, to its province.
const std::unordered_map<std::string, const ProvinciaOficial*>& Indice() {
  // Built on the first call; the initialisation of a local static runs once even with several
  // threads, and the map is only read afterwards.
  static const auto indice = [] {
    std::unordered_map<std::string, const ProvinciaOficial*> m;
    for (const ProvinciaOficial& p : kProvincias) {
      // emplace keeps the first entry of a key, so spellings that reduce alike do no harm:
      // "Valencia" and "València" both give "valencia". If two provinces shared a key, the earlier
      // one in the table would win.
      m.emplace(NombrePlano(p.oficial), &p);
      // Unused places of the array are empty and are skipped, or "" would become a key.
      for (std::string_view o : p.otros)
        if (!o.empty()) m.emplace(NombrePlano(o), &p);
    }
    return m;
  }();
  return indice;
}

}  // namespace

// Works in one pass, holding each blank back until the next character shows whether it is needed.
// "Álava / Araba" gives "alava/araba", and "Santa  Cruz-de Tenerife" gives "santa cruz de
// tenerife".
std::string NombrePlano(std::string_view t) {
  // Latin-1 letters U+00C0..U+00FF by their base letter ('\0': keep as is).
  static constexpr char kBase[] =
      "aaaaaaaceeeeiiii"    // C0..CF
      "dnooooo\0ouuuuyts"   // D0..DF
      "aaaaaaaceeeeiiii"    // E0..EF
      "dnooooo\0ouuuuyty";  // F0..FF
  // The position in the string is the code point minus C0, so a row one letter short or long would
  // shift all those after it; the check counts the 64 letters and the closing null.
  static_assert(sizeof kBase == 64 + 1);
  std::string out;
  out.reserve(t.size());
  // A blank seen but not yet written. Since only a following character writes it, blanks at the
  // end disappear, and a run of them counts as one.
  bool blanco = false;
  auto pon = [&](char c) {
    if (c == ' ') {
      // No blank is noted at the start of the text or just after "/"; the one before a "/" is
      // dropped when the "/" itself arrives.
      blanco = !out.empty() && out.back() != '/';
      return;
    }
    if (blanco && c != '/') out += ' ';
    blanco = false;
    out += c;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
      const bool espacio = c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '-';
      pon(espacio ? ' ' : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c));
      continue;
    }
    // Two-byte UTF-8 of U+0080..U+00FF; anything else is kept byte by byte.
    if ((c == 0xC2 || c == 0xC3) && i + 1 < t.size()) {
      // Five bits of the first byte and six of the second: C3 B1 ("ñ") gives F1, which kBase turns
      // into "n".
      const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(t[i + 1]) & 0x3Fu);
      // Steps over the second byte here; the loop's own increment then moves on to the next
      // character.
      ++i;
      if (cp == 0xB7) continue;  // middle dot of "l·l"
      if (cp == 0xA0) {          // no-break space
        pon(' ');
        continue;
      }
      if (cp >= 0xC0 && kBase[cp - 0xC0] != '\0') {
        pon(kBase[cp - 0xC0]);
        continue;
      }
      // Characters without a base letter keep both bytes. They bypass `pon`, so the pending blank
      // has to be written here first.
      if (blanco) out += ' ';
      blanco = false;
      out += static_cast<char>(c);
      out += t[i];
      continue;
    }
    // Combining accents also come this way, so an "n" followed by a separate tilde does not reduce
    // to the same key as "ñ".
    if (blanco) out += ' ';
    blanco = false;
    out += static_cast<char>(c);
  }
  return out;
}

// The whole name has to match a listed spelling once reduced; part of a name finds nothing.
const ProvinciaOficial* ProvinciaDeNombre(std::string_view nombre) {
  const std::string plano = NombrePlano(nombre);
  if (plano.empty()) return nullptr;
  const auto& indice = Indice();
  const auto it = indice.find(plano);
  return it == indice.end() ? nullptr : it->second;
}

// "Gerona" and "Girona" lead to the same entry and are equal. When only one name is known, the
// other pointer is null and the answer is false; the plain comparison is reached only when both
// are unknown, and two empty names are not equal there.
bool MismaProvincia(std::string_view a, std::string_view b) {
  const ProvinciaOficial* pa = ProvinciaDeNombre(a);
  const ProvinciaOficial* pb = ProvinciaDeNombre(b);
  if (pa != nullptr || pb != nullptr) return pa == pb;
  const std::string plano = NombrePlano(a);
  return !plano.empty() && plano == NombrePlano(b);
}

const std::array<ProvinciaOficial, 52>& ProvinciasOficiales() { return kProvincias; }
