/*
 * Derives a climate zone from a provincial capital and an altitude, and converts zone codes
 * between their stored, displayed and file-name forms. The altitude lookup scans a fixed table of
 * bands, reached directly by capital or through the province's capital in TablasLocalidades. Code
 * conversions share EsCodigoSinSufijo as their test of a valid code and hand back text they do not
 * recognise. The suffix "c" marks codes with Canary climate files, and the province decides
 * whether it belongs. The last functions build the path of a zone's climate file and check that it
 * exists.
 */
#include "dominio/ZonaClimatica.h"

#include <array>
#include <system_error>

#include "dominio/TablasLocalidades.h"

namespace {

// Ascending bounds in metres, the upper ends of the bands as the code's table prints them ("401-450"):
// zone i applies up to and including bound i, the last zone above the last bound.
struct FilaZona {
  std::string_view capital;
  std::array<int, 5> cotas;
  // The number of bounds in use; the remaining places of cotas are zero and must not be compared.
  // A row with n bounds needs n + 1 zones, so five bounds fill all six places.
  int numCotas;
  std::array<std::string_view, 6> zonas;
};

// The capital is compared exactly, accents and bracketed articles included, so these spellings
// must equal those that CapitalDeProvincia returns.
constexpr std::array<FilaZona, 52> kTablaZonas{{
    {"Albacete", {450, 950}, 2, {"C3", "D3", "E1"}},
    {"Alicante/Alacant", {250, 700}, 2, {"B4", "C3", "D3"}},
    {"Almería", {100, 250, 400, 800}, 4, {"A4", "B4", "B3", "C3", "D3"}},
    {"Ávila", {550, 850}, 2, {"D2", "D1", "E1"}},
    {"Badajoz", {400, 450}, 2, {"C4", "C3", "D3"}},
    {"Barcelona", {250, 450, 750}, 3, {"C2", "D2", "D1", "E1"}},
    {"Bilbao", {250}, 1, {"C1", "D1"}},
    {"Burgos", {600}, 1, {"D1", "E1"}},
    {"Cáceres", {600, 1050}, 2, {"C4", "D3", "E1"}},
    {"Cádiz", {150, 450, 600, 850}, 4, {"A3", "B3", "C3", "C2", "D2"}},
    {"Castellón de la Plana/Castelló de la Plana", {100, 500, 600, 1000}, 4, {"B3", "C3", "D3", "D2", "E1"}},
    {"Ceuta", {}, 0, {"B3"}},
    {"Ciudad Real", {450, 500}, 2, {"C4", "C3", "D3"}},
    {"Córdoba", {150, 550}, 2, {"B4", "C4", "D3"}},
    {"Coruña (A)", {200}, 1, {"C1", "D1"}},
    {"Cuenca", {800, 1050}, 2, {"D3", "D2", "E1"}},
    {"Girona", {100, 600}, 2, {"C2", "D2", "E1"}},
    {"Granada", {50, 350, 600, 800, 1300}, 5, {"A4", "B4", "C4", "C3", "D3", "E1"}},
    {"Guadalajara", {950, 1000}, 2, {"D3", "D2", "E1"}},
    {"Huelva", {50, 150, 350, 800}, 4, {"A4", "B4", "B3", "C3", "D3"}},
    {"Huesca", {200, 400, 700}, 3, {"C3", "D3", "D2", "E1"}},
    {"Jaén", {350, 750, 1250}, 3, {"B4", "C4", "D3", "E1"}},
    {"León", {}, 0, {"E1"}},
    {"Lleida", {100, 600}, 2, {"C3", "D3", "E1"}},
    {"Logroño", {200, 700}, 2, {"C2", "D2", "E1"}},
    {"Lugo", {500}, 1, {"D1", "E1"}},
    {"Madrid", {500, 950, 1000}, 3, {"C3", "D3", "D2", "E1"}},
    {"Málaga", {100, 300, 700}, 3, {"A3", "B3", "C3", "D3"}},
    {"Melilla", {}, 0, {"A3"}},
    {"Murcia", {100, 550}, 2, {"B3", "C3", "D3"}},
    {"Ourense", {150, 300, 800}, 3, {"C3", "C2", "D2", "E1"}},
    {"Oviedo", {50, 550}, 2, {"C1", "D1", "E1"}},
    {"Palencia", {800}, 1, {"D1", "E1"}},
    {"Palma de Mallorca", {250}, 1, {"B3", "C3"}},
    {"Pamplona/Iruña", {100, 350, 600}, 3, {"C2", "D2", "D1", "E1"}},
    {"Pontevedra", {350}, 1, {"C1", "D1"}},
    {"Salamanca", {850}, 1, {"D2", "E1"}},
    {"Donostia-San Sebastián", {400}, 1, {"D1", "E1"}},
    {"Santander", {150, 650}, 2, {"C1", "D1", "E1"}},
    {"Segovia", {1050}, 1, {"D2", "E1"}},
    {"Sevilla", {200}, 1, {"B4", "C4"}},
    {"Soria", {750, 800}, 2, {"D2", "D1", "E1"}},
    {"Tarragona", {100, 500}, 2, {"B3", "C3", "D3"}},
    {"Teruel", {450, 500, 1000}, 3, {"C3", "C2", "D2", "E1"}},
    {"Toledo", {500}, 1, {"C4", "D3"}},
    {"Valencia", {50, 500, 950}, 3, {"B3", "C3", "D2", "E1"}},
    {"Valladolid", {800}, 1, {"D2", "E1"}},
    {"Vitoria-Gasteiz", {600}, 1, {"D1", "E1"}},
    {"Zamora", {800}, 1, {"D2", "E1"}},
    {"Zaragoza", {200, 650}, 2, {"C3", "D3", "E1"}},
    {"Palmas de Gran Canaria (Las)", {350, 750, 1000}, 3, {"alfa3c", "A2c", "B2c", "C2c"}},
    {"Santa Cruz de Tenerife", {350, 750, 1000}, 3, {"alfa3c", "A2c", "B2c", "C2c"}},
}};

}  // namespace

// For "Granada", 600 m passes 50 and 350 and stops at the bound 600, giving "C4"; 601 m gives "C3"
// and 1301 m, above the last bound, "E1". A capital without bounds, such as "Ceuta", goes straight
// to its single zone. An unknown capital gives an empty string.
std::string ZonaClimaticaPorCapital(std::string_view capital, int cota) {
  for (const auto& f : kTablaZonas) {
    if (f.capital != capital) continue;
    for (int i = 0; i < f.numCotas; ++i)
      if (cota <= f.cotas[i]) return std::string(f.zonas[i]);
    return std::string(f.zonas[f.numCotas]);
  }
  return {};
}

// A province missing from the tables has an empty capital, which matches no row, so the result is
// empty as well.
std::string ZonaClimaticaPorAltitud(const TablasLocalidades& tablas, std::string_view provincia, int cota) {
  return ZonaClimaticaPorCapital(tablas.CapitalDeProvincia(provincia), cota);
}

namespace {

constexpr std::string_view kAlfa = "alfa";
constexpr std::string_view kAlfaGriega = "\xCE\xB1";  // α

// "alfa1" to "alfa4" or a winter letter A to E with a summer digit 1 to 4.
bool EsCodigoSinSufijo(std::string_view z) {
  const auto verano = [](char c) { return c >= '1' && c <= '4'; };
  // The alpha form is tested first and its length must be exactly one digit more, so "alfa3"
  // passes while "alfa", "alfa5" and "alfa3c" do not.
  if (z.starts_with(kAlfa)) return z.size() == kAlfa.size() + 1 && verano(z.back());
  return z.size() == 2 && z[0] >= 'A' && z[0] <= 'E' && verano(z[1]);
}

}  // namespace

// Removes a suffix that does not fit the province but does not add a missing one: "B2c" outside
// the Canary provinces becomes "B2", while "B2" in a Canary province stays "B2". CodigoZona is the
// function that adds it.
std::string ZonaDeSuTerritorio(std::string_view zona, std::string_view provincia) {
  const bool conSufijo = zona.size() > 1 && zona.back() == 'c';
  const std::string_view base = conSufijo ? zona.substr(0, zona.size() - 1) : zona;
  // The alpha zones are the Canary Islands' only: such a code keeps its file.
  if (conSufijo && !base.starts_with(kAlfa) && EsCodigoSinSufijo(base) && !ProvinciaConClimaCanario(provincia))
    return std::string(base);
  return std::string(zona);
}

// "alfa3c" becomes "alfa3" and "C2c" becomes "C2". The shortened text is returned just when it is
// a valid code, so another text that happens to end in "c" keeps its last letter.
std::string ZonaDelCodigo(std::string_view zona) {
  std::string_view base = zona;
  if (base.size() > 1 && base.back() == 'c') base.remove_suffix(1);
  return std::string(EsCodigoSinSufijo(base) ? base : zona);
}

std::string NombreZona(std::string_view zona) {
  const std::string base = ZonaDelCodigo(zona);
  // ZonaDelCodigo may have returned unrecognised text, which is shown as it is, even if it begins
  // with "alfa".
  if (!EsCodigoSinSufijo(base)) return base;
  if (base.starts_with(kAlfa)) return std::string(kAlfaGriega) + base.substr(kAlfa.size());
  return base;
}

// Goes from the displayed name back to the stored code: " α3 " with a Canary province becomes
// "alfa3c", and "B3c" with a peninsular one becomes "B3".
std::string CodigoZona(std::string_view texto, std::string_view provincia) {
  std::string base(texto);
  while (!base.empty() && base.front() == ' ') base.erase(0, 1);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  // The Greek letter takes two bytes in UTF-8, hence its size and not 1. It has to be replaced
  // before the validity test, which knows the spelling "alfa".
  if (base.starts_with(kAlfaGriega)) base = std::string(kAlfa) + base.substr(kAlfaGriega.size());
  if (base.size() > 1 && base.back() == 'c') base.pop_back();
  // Unrecognised text goes back exactly as received, with the spaces that were trimmed from the
  // working copy.
  if (!EsCodigoSinSufijo(base)) return std::string(texto);
  return ProvinciaConClimaCanario(provincia) ? base + "c" : base;
}

// Builds the name without checking it: "B3" gives "ZonaB3.met". The code must carry its suffix, as
// "B2c" and "B2" name different files.
std::filesystem::path FicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona) {
  return carpetaPrograma / "databaseCTE" / ("Zona" + std::string(zona) + ".met");
}

bool ZonaConFicheroClimatico(const std::filesystem::path& carpetaPrograma, std::string_view zona) {
  if (zona.empty()) return false;
  for (char c : zona) {
    // Accepting just ASCII letters and digits keeps separators and dots out of the path built from
    // the zone. It also rejects the displayed form "α3", which has to pass through CodigoZona
    // first.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  // With an error code the check reports an inaccessible path as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(FicheroClimatico(carpetaPrograma, zona), ec);
}
