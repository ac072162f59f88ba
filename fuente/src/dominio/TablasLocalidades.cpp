#include "dominio/TablasLocalidades.h"

#include <array>
#include <map>
#include <mutex>

#include "platform/Xml.h"

namespace {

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
  for (std::size_t i = 0; i < localidades_.size(); ++i) porProvincia_[localidades_[i].P].push_back(i);
}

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
  std::lock_guard lock(m);
  auto& t = cache[carpetaPrograma];
  if (!t) {
    auto cap = platform::openTable(RutaCapitales(carpetaPrograma), "CAPITALES");
    auto loc = platform::openTable(RutaLocalidades(carpetaPrograma), "ZONACLIMATICATEMPYRAD");
    t = std::make_shared<const TablasLocalidades>(LeeProvincias(cap), LeeLocalidades(loc));
  }
  return t;
}

std::vector<std::string> TablasLocalidades::LocalidadesDeProvincia(std::string_view provincia) const {
  std::vector<std::string> v;
  auto it = porProvincia_.find(std::string(provincia));
  if (it == porProvincia_.end()) return v;
  v.reserve(it->second.size());
  for (auto i : it->second) v.push_back(localidades_[i].C);
  return v;
}

const ProvinciaTabla* TablasLocalidades::BuscaProvincia(std::string_view provincia) const {
  const ProvinciaTabla* r = nullptr;
  for (const auto& p : provincias_)
    if (p.P == provincia) r = &p;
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

const LocalidadTabla* TablasLocalidades::BuscaLocalidad(std::string_view provincia, std::string_view localidad) const {
  auto it = porProvincia_.find(std::string(provincia));
  if (it == porProvincia_.end()) return nullptr;
  const LocalidadTabla* r = nullptr;
  for (auto i : it->second)
    if (localidades_[i].C == localidad) r = &localidades_[i];
  return r;
}

bool ProvinciaExtrapeninsular(std::string_view provincia) {
  static constexpr std::array<std::string_view, 5> k{"Santa Cruz de Tenerife", "Las Palmas", "Illes Balears", "Ceuta",
                                                     "Melilla"};
  for (auto p : k)
    if (p == provincia) return true;
  return false;
}

std::string ZonaDeTabla(const LocalidadTabla& fila) {
  return fila.ZL + fila.ZN + (ProvinciaExtrapeninsular(fila.P) ? "c" : "");
}

std::string CapitalDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia) {
  return TablasLocalidades::DePrograma(carpetaPrograma)->CapitalDeProvincia(provincia);
}

std::string ComunidadDeProvincia(const std::filesystem::path& carpetaPrograma, std::string_view provincia) {
  return TablasLocalidades::DePrograma(carpetaPrograma)->ComunidadDeProvincia(provincia);
}
