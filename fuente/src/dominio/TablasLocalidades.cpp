/*
 * Reads the province and town tables, indexes towns by province and answers lookups that tolerate
 * other spellings. Searches try the exact text first and fall back to MismaProvincia or
 * MismoNombre when it finds nothing. Lee reports a failure to its caller, while DePrograma shares
 * one cached copy per folder, which the free functions at the end also use. MismoNombre works by
 * expanding each name into its possible spellings and looking for one in common. Zone codes are
 * put together from a town row and the territory of its province.
 */
#include "dominio/TablasLocalidades.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "dominio/Provincias.h"
#include "platform/Xml.h"

namespace {

// Takes each child of the root as a row whatever its element name, and keeps file order, on which
// the last-match rule of BuscaProvincia depends.
std::vector<ProvinciaTabla> LeeProvincias(const platform::XmlNode& raiz) {
  std::vector<ProvinciaTabla> v;
  const int n = raiz.childCount();
  v.reserve(n);
  for (int i = 0; i < n; ++i) {
    const auto e = raiz.child(i);
    v.push_back({e.attribute("P"), e.attribute("C"), e.attribute("CA")});
  }
  return v;
}

std::vector<LocalidadTabla> LeeLocalidades(const platform::XmlNode& raiz) {
  std::vector<LocalidadTabla> v;
  const int n = raiz.childCount();
  v.reserve(n);
  for (int i = 0; i < n; ++i) {
    const auto e = raiz.child(i);
    v.push_back({e.attribute("P"), e.attribute("C"), e.attribute("A"), e.attribute("LAT"), e.attribute("ZL"),
                 e.attribute("ZN"), e.attribute("RAD")});
  }
  return v;
}

std::filesystem::path RutaCapitales(const std::filesystem::path& c) { return c / "database" / "Capitales.xml"; }
std::filesystem::path RutaLocalidades(const std::filesystem::path& c) {
  return c / "database" / "ZONACLIMATICATEMPYRAD.xml";
}

}  // namespace

TablasLocalidades::TablasLocalidades(std::vector<ProvinciaTabla> provincias, std::vector<LocalidadTabla> localidades)
    : provincias_(std::move(provincias)), localidades_(std::move(localidades)) {
  // Reads the member and not the parameter, which has been moved from by now. Rising i leaves each
  // province's list in ascending file order. The index stores positions, so localidades_ must not
  // be reordered or have rows removed after this.
  for (std::size_t i = 0; i < localidades_.size(); ++i) porProvincia_[localidades_[i].P].push_back(i);
}

// Both files must open before any rows are built; the first failure returns null, so a caller does
// not get provinces without towns.
std::shared_ptr<const TablasLocalidades> TablasLocalidades::Lee(const std::filesystem::path& carpetaPrograma,
                                                                std::string* error) {
  auto cap = platform::openXml(RutaCapitales(carpetaPrograma), "CAPITALES");
  if (!cap.ok) {
    if (error) *error = cap.message;
    return nullptr;
  }
  auto loc = platform::openXml(RutaLocalidades(carpetaPrograma), "ZONACLIMATICATEMPYRAD");
  if (!loc.ok) {
    if (error) *error = loc.message;
    return nullptr;
  }
  return std::make_shared<const TablasLocalidades>(LeeProvincias(cap.root), LeeLocalidades(loc.root));
}

std::shared_ptr<const TablasLocalidades> TablasLocalidades::DePrograma(const std::filesystem::path& carpetaPrograma) {
  // Read-only data shared by every window and the project writer; parsing the
  // town table at each focus change would cost a few hundred milliseconds.
  static std::mutex m;
  static std::map<std::filesystem::path, std::shared_ptr<const TablasLocalidades>> cache;
  // The lock covers the parsing too, so simultaneous first callers share a single read. The slot
  // is assigned after both files have been opened and converted.
  std::lock_guard lock(m);
  auto& t = cache[carpetaPrograma];
  if (!t) {
    auto cap = platform::openTable(RutaCapitales(carpetaPrograma), "CAPITALES");
    auto loc = platform::openTable(RutaLocalidades(carpetaPrograma), "ZONACLIMATICATEMPYRAD");
    t = std::make_shared<const TablasLocalidades>(LeeProvincias(cap), LeeLocalidades(loc));
  }
  return t;
}

std::vector<std::size_t> TablasLocalidades::FilasDeProvincia(std::string_view provincia) const {
  // An exact key ends the search here, so rows filed under another spelling of the same province
  // are added just when the given text is not itself a key.
  if (auto it = porProvincia_.find(std::string(provincia)); it != porProvincia_.end()) return it->second;
  // Spelled otherwise than the table: every spelling of the province the table uses, in file order.
  std::vector<std::size_t> filas;
  for (const auto& [p, f] : porProvincia_)
    if (MismaProvincia(p, provincia)) filas.insert(filas.end(), f.begin(), f.end());
  // The unordered map yields its spellings in no fixed order. If one holds rows 4 and 9 and
  // another row 2, sorting gives 2, 4, 9, the file order that BuscaLocalidad needs to pick the
  // last row.
  std::sort(filas.begin(), filas.end());
  return filas;
}

std::vector<std::string> TablasLocalidades::LocalidadesDeProvincia(std::string_view provincia) const {
  std::vector<std::string> v;
  const std::vector<std::size_t> filas = FilasDeProvincia(provincia);
  v.reserve(filas.size());
  for (auto i : filas) v.push_back(localidades_[i].C);
  return v;
}

// Neither loop stops at a match, so the last row wins. The tolerant pass runs only when no row has
// the exact text; otherwise a later row with a different spelling could displace an exact one. The
// pointer is into provincias_ and lasts as long as this object.
const ProvinciaTabla* TablasLocalidades::BuscaProvincia(std::string_view provincia) const {
  const ProvinciaTabla* r = nullptr;
  for (const auto& p : provincias_)
    if (p.P == provincia) r = &p;
  if (r == nullptr)
    for (const auto& p : provincias_)
      if (MismaProvincia(p.P, provincia)) r = &p;
  return r;
}

std::string TablasLocalidades::CapitalDeProvincia(std::string_view provincia) const {
  const auto* p = BuscaProvincia(provincia);
  return p ? p->C : std::string();
}

std::string TablasLocalidades::ComunidadDeProvincia(std::string_view provincia) const {
  const auto* p = BuscaProvincia(provincia);
  return p ? p->CA : std::string();
}

// The province narrows the candidates first, so a town name used in two provinces resolves within
// the one given. An exact match is preferred over a tolerant one even if the tolerant one comes
// later in the file.
const LocalidadTabla* TablasLocalidades::BuscaLocalidad(std::string_view provincia, std::string_view localidad) const {
  const std::vector<std::size_t> filas = FilasDeProvincia(provincia);
  const LocalidadTabla* r = nullptr;
  for (auto i : filas)
    if (localidades_[i].C == localidad) r = &localidades_[i];
  if (r != nullptr) return r;
  // A town not spelled as in the table: the tolerant comparison.
  for (auto i : filas)
    if (MismoNombre(localidades_[i].C, localidad)) r = &localidades_[i];
  return r;
}

namespace {

// "coruña (a)" -> "a coruña"; any other name as it is.
std::string ArticuloDelante(std::string n) {
  // For "ejido (el)", abre is 5 and the size is 10, so the article is the 2 characters from
  // position 7 and the result is "el ejido". The length cannot go below zero, since the closing
  // bracket comes after the " (" just found.
  const std::size_t abre = n.rfind(" (");
  if (abre == std::string::npos || n.back() != ')') return n;
  const std::string articulo = n.substr(abre + 2, n.size() - abre - 3);
  // Longer bracketed text is taken as part of the name, so "x (centro)" stays whole. The limit
  // counts bytes, not letters.
  if (articulo.empty() || articulo.size() > 4) return n;
  const std::string resto = n.substr(0, abre);
  // An article ending in an apostrophe joins without a space: "hospitalet (l')" becomes
  // "l'hospitalet".
  return articulo.back() == '\'' ? articulo + resto : articulo + " " + resto;
}

// The spellings of one name: the whole name and, for "x/y", each side.
std::vector<std::string> Grafias(std::string_view nombre) {
  // Flattening comes first so that the later comparison can be plain equality. "alicante/alacant"
  // yields three spellings: the whole text, "alicante" and "alacant".
  const std::string plano = NombrePlano(nombre);
  std::vector<std::string> v{ArticuloDelante(plano)};
  if (plano.find('/') == std::string::npos) return v;
  std::size_t inicio = 0;
  while (inicio <= plano.size()) {
    // Without a further slash, barra becomes the size of the text; inicio then passes it by one
    // and the loop ends after the last side.
    const std::size_t barra = std::min(plano.find('/', inicio), plano.size());
    std::string parte = plano.substr(inicio, barra - inicio);
    while (!parte.empty() && parte.back() == ' ') parte.pop_back();
    while (!parte.empty() && parte.front() == ' ') parte.erase(0, 1);
    if (!parte.empty()) v.push_back(ArticuloDelante(parte));
    inicio = barra + 1;
  }
  return v;
}

}  // namespace

// Two names match when they share any spelling. This is not transitive: "x/y" matches both "x" and
// "y", which do not match each other, so it cannot serve as an equality for keys or for grouping.
bool MismoNombre(std::string_view a, std::string_view b) {
  if (a == b) return true;
  const std::vector<std::string> ga = Grafias(a);
  const std::vector<std::string> gb = Grafias(b);
  // Empty spellings are passed over so that two different texts that flatten to nothing do not
  // count as the same town.
  for (const auto& x : ga)
    for (const auto& y : gb)
      if (!x.empty() && x == y) return true;
  return false;
}

// A name that ProvinciaDeNombre does not recognise gives false, and so is treated like a
// peninsular province.
bool ProvinciaExtrapeninsular(std::string_view provincia) {
  const ProvinciaOficial* p = ProvinciaDeNombre(provincia);
  return p != nullptr && p->territorio != TerritorioProvincia::Peninsula;
}

bool ProvinciaConClimaCanario(std::string_view provincia) {
  const ProvinciaOficial* p = ProvinciaDeNombre(provincia);
  return p != nullptr && p->territorio == TerritorioProvincia::Canarias;
}

std::string ZonaDeTabla(const LocalidadTabla& fila) {
  // A row with ZL "A" and ZN "2" gives "A2c" in a Canary province and "A2" elsewhere.
  return fila.ZL + fila.ZN + (ProvinciaConClimaCanario(fila.P) ? "c" : "");
}

std::string CapitalDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia) {
  // The result is a string by value, so it does not depend on the shared tables after the call.
  // The first call for a folder pays for reading both files.
  return TablasLocalidades::DePrograma(carpetaPrograma)->CapitalDeProvincia(provincia);
}

std::string ComunidadDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia) {
  return TablasLocalidades::DePrograma(carpetaPrograma)->ComunidadDeProvincia(provincia);
}
