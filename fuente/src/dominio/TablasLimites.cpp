#include "dominio/TablasLimites.h"

#include <mutex>

#include "funbas/Parametros.h"
#include "platform/Text.h"
#include "platform/Xml.h"

namespace {

constexpr std::string_view kAtributosValorMaximoU[] = {
    "MuroMax",         "CerraTerrMax",        "ParticionMax",       "ParticionMedianeraMax",
    "SueloExtMax",     "TechoExtMax",         "HuecosMax",          "EscaparateMax",
    "PuertasMax",      "ParticionesIntMaxHz", "ParticionesIntMaxV", "ParticionesDUsoMax",
    "PermeabilidadMax"};
constexpr std::string_view kAtributosKlimite[] = {"Compacidad1",  "Compacidad4", "Compacidad1R",
                                                  "Compacidad4R", "VA2",         "VA4"};
constexpr std::string_view kAtributosRadJulio[] = {"Horiz", "N", "NE", "E", "SE", "S", "SO", "O", "NO"};
constexpr std::string_view kAtributosAccesorios[] = {"Sencillo", "Doble", "Doblebajoemisivo", "Triplebajoemisivo"};

std::string Minusculas(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::filesystem::path Ruta(const std::filesystem::path& carpeta, const FormaTablaLimites& f) {
  return carpeta / "database" / std::string(f.fichero);
}

}  // namespace

const FormaTablaLimites kFormaValorMaximoU{"ValorMaximoU.xml", "VALORMAXIMOU", "HE1", kAtributosValorMaximoU};
const FormaTablaLimites kFormaKlimite{"Klimite.xml", "Klimite", "HE1", kAtributosKlimite};
const FormaTablaLimites kFormaRadJulio{"RadJulio.xml", "RadJulio", "HE1", kAtributosRadJulio};
const FormaTablaLimites kFormaAccesorios{"Accesorios.xml", "Accesorios", "Tipo", kAtributosAccesorios};

std::span<const FormaTablaLimites* const> TablasLimitesEnviadas() {
  // A table shipped in database/ is one line here.
  static const FormaTablaLimites* const kEnviadas[] = {
      &kFormaValorMaximoU,
      &kFormaKlimite,
      &kFormaRadJulio,
      &kFormaAccesorios,
  };
  return kEnviadas;
}

std::optional<float> FilaLimites::Valor(std::string_view atributo) const {
  for (std::size_t i = 0; i < forma_->atributos.size(); ++i)
    if (platform::equalsIgnoreCase(forma_->atributos[i], atributo)) return Valor(i);
  return std::nullopt;
}

namespace {

// "0", "0." and "0.0" ... : a zero written as a number (comma or point).
bool EsCero(std::string_view t) {
  if (t.empty() || t[0] != '0') return false;
  if (t.size() == 1) return true;
  if (t[1] != '.' && t[1] != ',') return false;
  return t.find_first_not_of('0', 2) == std::string_view::npos;
}

// The validator's conversion: a text that is no number is told to the user
// (once, as the table is read once) and left out, so a page shows no limit
// rather than a limit of 0 that every element would exceed.
std::optional<float> Convierte(const std::string& texto) {
  const float v = TFunBas::ValidaParametro(texto, "Cualquiera");
  if (v == 0.0f && !EsCero(texto)) return std::nullopt;
  return v;
}

std::map<std::string, FilaLimites> LeeFilas(const platform::XmlNode& raiz, const FormaTablaLimites& forma) {
  std::map<std::string, FilaLimites> filas;
  for (auto e = raiz.child(0); !e.isEmpty(); e = e.nextSibling()) {
    if (!platform::equalsIgnoreCase(e.name(), "L")) continue;
    std::string clave = Minusculas(e.attribute(forma.clave));
    if (filas.contains(clave)) continue;  // the first row of a key is the one read
    std::vector<std::optional<float>> valores;
    valores.reserve(forma.atributos.size());
    for (std::string_view a : forma.atributos)
      valores.push_back(e.hasAttribute(a) ? Convierte(e.attribute(a)) : std::nullopt);
    filas.emplace(std::move(clave), FilaLimites(&forma, std::move(valores)));
  }
  return filas;
}

}  // namespace

std::shared_ptr<const TablasLimites> TablasLimites::Lee(const std::filesystem::path& carpetaPrograma,
                                                        std::string* error,
                                                        std::span<const FormaTablaLimites* const> formas) {
  auto t = std::make_shared<TablasLimites>();
  for (const FormaTablaLimites* f : formas) {
    auto r = platform::openXml(Ruta(carpetaPrograma, *f), f->raiz);
    if (!r.ok) {
      if (error) *error = r.message;
      return nullptr;
    }
    t->tablas_[f] = LeeFilas(r.root, *f);
  }
  return t;
}

std::shared_ptr<const TablasLimites> TablasLimites::DePrograma(const std::filesystem::path& carpetaPrograma) {
  static std::mutex m;
  static std::map<std::filesystem::path, std::shared_ptr<const TablasLimites>> cache;
  std::lock_guard lock(m);
  auto& t = cache[carpetaPrograma];
  if (!t) {
    auto nuevas = std::make_shared<TablasLimites>();
    for (const FormaTablaLimites* f : TablasLimitesEnviadas())
      nuevas->tablas_[f] = LeeFilas(platform::openTable(Ruta(carpetaPrograma, *f), f->raiz), *f);
    t = std::move(nuevas);
  }
  return t;
}

const FilaLimites* TablasLimites::Fila(const FormaTablaLimites& forma, std::string_view clave) const {
  auto t = tablas_.find(&forma);
  if (t == tablas_.end()) return nullptr;
  auto f = t->second.find(Minusculas(clave));
  return f == t->second.end() ? nullptr : &f->second;
}

std::optional<ValoresMaximosU> ValoresMaximosDeZona(const TablasLimites& tablas, std::string_view zona) {
  const FilaLimites* f = tablas.Fila(kFormaValorMaximoU, zona);
  if (!f) return std::nullopt;
  ValoresMaximosU v;
  for (std::size_t i = 0; i < v.valor.size(); ++i) v.valor[i] = f->Valor(i);
  return v;
}
