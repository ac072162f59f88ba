/*
 * Turns XML tables of numeric limits into rows held in memory and answers lookups by row key and
 * attribute. Each table is described by a constant layout, and one reader, LeeFilas, serves them
 * all; the layout's address later selects the table in Fila. Lee reports a failed table to its
 * caller, whereas DePrograma opens tables through openTable and keeps the result per folder behind
 * a mutex. Numbers out of range become empty values and are gathered into one warning per table.
 */
#include "dominio/TablasLimites.h"

#include <limits>
#include <mutex>

#include "funbas/Parametros.h"
#include "platform/Dialog.h"
#include "platform/Text.h"
#include "platform/Xml.h"

namespace {

// The order must match the enumerators of LimiteU, because ValoresMaximosDeZona copies values by
// position and the caller then indexes them by enumerator. Swapping two names here would hand out
// one element's limit as another's.
constexpr std::string_view kAtributosValorMaximoU[] = {
    "MuroMax",         "CerraTerrMax",        "ParticionMax",       "ParticionMedianeraMax",
    "SueloExtMax",     "TechoExtMax",         "HuecosMax",          "EscaparateMax",
    "PuertasMax",      "ParticionesIntMaxHz", "ParticionesIntMaxV", "ParticionesDUsoMax",
    "PermeabilidadMax"};
constexpr std::string_view kAtributosKlimite[] = {"Compacidad1",  "Compacidad4", "Compacidad1R",
                                                  "Compacidad4R", "VA2",         "VA4"};
constexpr std::string_view kAtributosRadJulio[] = {"Horiz", "N",    "NE",  "E",    "SE",  "S",    "SO",  "O",   "NO",
                                                   "N30",   "NE30", "E30", "SE30", "S30", "SO30", "O30", "NO30"};
constexpr std::string_view kAtributosAccesorios[] = {"Sencillo", "Doble", "Doblebajoemisivo", "Triplebajoemisivo"};

// U limits in W/m2K, then the windows' air permeability in m3/hm2.
constexpr RangoLimite kU{"CoefU", true};
// Parallel to kAtributosValorMaximoU: twelve U ranges and then the one for PermeabilidadMax. With
// more than one entry, Rango indexes this list by attribute, so an attribute added there needs its
// range here at the same position.
constexpr RangoLimite kRangosValorMaximoU[] = {kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, {"Permeabilidad", true}};
// Global transmittance limits, then the n50 renewals per hour.
constexpr RangoLimite kRangosKlimite[] = {kU, kU, kU, kU, {"Renov", true}, {"Renov", true}};
// July irradiation, kWh/m2 month.
constexpr RangoLimite kRangosRadJulio[] = {{"", false}};
// Shading factors.
constexpr RangoLimite kRangosAccesorios[] = {{"Var", false}};

// Lowers ASCII letters and leaves other bytes alone, so an accented capital in UTF-8 keeps its
// case. LeeFilas stores keys through it and Fila searches through it; both must go on using the
// same folding or rows would stop being found.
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

// These objects serve as map keys by address, so lookups must pass the constant itself: a copy
// with equal contents finds no table. Rows also keep a pointer to their layout, which works
// because the constants live as long as the program.
const FormaTablaLimites kFormaValorMaximoU{"ValorMaximoU.xml", "VALORMAXIMOU", "HE1", kAtributosValorMaximoU,
                                           kRangosValorMaximoU};
const FormaTablaLimites kFormaKlimite{"Klimite.xml", "Klimite", "HE1", kAtributosKlimite, kRangosKlimite};
const FormaTablaLimites kFormaRadJulio{"RadJulio.xml", "RadJulio", "HE1", kAtributosRadJulio, kRangosRadJulio};
const FormaTablaLimites kFormaAccesorios{"Accesorios.xml", "Accesorios", "Tipo", kAtributosAccesorios,
                                         kRangosAccesorios};

// The array is static because the returned span merely refers to it. DePrograma reads these
// entries in this order, and Lee does so too when its caller names no layouts.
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
  // The position in the layout is also the position in the row's values, so a name is resolved to
  // an index and the index overload does the bounds check.
  for (std::size_t i = 0; i < forma_->atributos.size(); ++i)
    if (platform::equalsIgnoreCase(forma_->atributos[i], atributo)) return Valor(i);
  return std::nullopt;
}

namespace {

// A list with a single range applies to every attribute; otherwise attribute i uses entry i. For
// kFormaRadJulio, attribute 16 therefore reads entry 0, while for kFormaKlimite attribute 4 reads
// entry 4, "Renov".
const RangoLimite& Rango(const FormaTablaLimites& forma, std::size_t atributo) {
  return forma.rangos[forma.rangos.size() == 1 ? 0 : atributo];
}

// A text that is no number of its field's range is left out, so a page shows no
// limit rather than one no element could meet or every element would exceed; the
// user is told (once, as the table is read once).
std::optional<float> Convierte(const std::string& texto, const FormaTablaLimites& forma, std::size_t atributo,
                               const std::string& fila, std::vector<std::string>& avisos) {
  const RangoLimite& r = Rango(forma, atributo);
  // Both an empty key and a key the catalogue does not hold leave p null, and the bounds then run
  // from 0 to the largest float, the type the value is stored in.
  const TFunBas::Parametro* p = r.clave.empty() ? nullptr : TFunBas::BuscaParametro(r.clave);
  const double minimo = p ? p->minimo : 0.0;
  const double maximo = p ? p->maximo : std::numeric_limits<float>::max();
  if (const std::optional<float> v = TFunBas::NumeroEnRango(texto, minimo, maximo, r.positivo)) return v;
  const std::string desde = r.positivo ? "mayor que " : "desde ";
  // The upper bound is mentioned just when it comes from the catalogue; the fallback maximum would
  // tell the user nothing useful.
  const std::string hasta = p ? " y hasta " + TFunBas::FormatoGeneral(maximo) : "";
  avisos.push_back("La tabla " + std::string(forma.fichero) + ", fila '" + fila + "', campo " +
                   std::string(forma.atributos[atributo]) + ": '" + texto + "' no es un número " + desde +
                   TFunBas::FormatoGeneral(minimo) + hasta + "; el campo queda sin valor.");
  return std::nullopt;
}

// Every bad number of one table in one message.
void Avisa(const std::vector<std::string>& avisos) {
  if (avisos.empty()) return;
  // Keeps the dialog readable: with 12 warnings the first ten are listed, followed by "... y 2
  // más."
  constexpr std::size_t kMaxLineas = 10;
  std::string texto;
  for (std::size_t i = 0; i < avisos.size() && i < kMaxLineas; ++i) texto += (i ? "\n" : "") + avisos[i];
  if (avisos.size() > kMaxLineas) texto += "\n... y " + std::to_string(avisos.size() - kMaxLineas) + " más.";
  platform::dialog().message("Valor fuera de rango", texto, platform::Icon::Warning);
}

std::map<std::string, FilaLimites> LeeFilas(const platform::XmlNode& raiz, const FormaTablaLimites& forma) {
  std::vector<std::string> avisos;
  std::map<std::string, FilaLimites> filas;
  for (auto e = raiz.child(0); !e.isEmpty(); e = e.nextSibling()) {
    if (!platform::equalsIgnoreCase(e.name(), "L")) continue;
    // The key as written in the file is kept for the warnings, while its lower-case form
    // identifies the row.
    const std::string nombre = e.attribute(forma.clave);
    std::string clave = Minusculas(nombre);
    // Skipping before the values are converted also means that a repeated row raises no warnings
    // about its numbers.
    if (filas.contains(clave)) continue;  // the first row of a key is the one read
    std::vector<std::optional<float>> valores;
    valores.reserve(forma.atributos.size());
    // One entry is pushed per attribute, empty when the row lacks it. Leaving absent ones out
    // would shift later values and break access by index.
    for (std::size_t a = 0; a < forma.atributos.size(); ++a)
      valores.push_back(e.hasAttribute(forma.atributos[a])
                            ? Convierte(e.attribute(forma.atributos[a]), forma, a, nombre, avisos)
                            : std::nullopt);
    filas.emplace(std::move(clave), FilaLimites(&forma, std::move(valores)));
  }
  Avisa(avisos);
  return filas;
}

}  // namespace

// Reads afresh at each call and keeps nothing in the cache. The first table that fails to open
// ends the loop and discards those already read, so a caller gets every requested table or null.
// `error` is left untouched on success.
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
  // The folder path as given is the key, so two spellings of the same folder are read and kept
  // separately.
  static std::map<std::filesystem::path, std::shared_ptr<const TablasLimites>> cache;
  // Held while the files are parsed, so a second thread asking meanwhile waits and then receives
  // the same tables instead of parsing them again.
  std::lock_guard lock(m);
  auto& t = cache[carpetaPrograma];
  if (!t) {
    // Filled through a separate pointer and moved into the cache when complete. If reading throws,
    // the cached slot stays null and the next call tries again.
    auto nuevas = std::make_shared<TablasLimites>();
    for (const FormaTablaLimites* f : TablasLimitesEnviadas())
      nuevas->tablas_[f] = LeeFilas(platform::openTable(Ruta(carpetaPrograma, *f), f->raiz), *f);
    t = std::move(nuevas);
  }
  return t;
}

// The returned pointer refers to a row inside this object, so the caller must keep the shared
// tables alive while using it.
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
  // Attributes the row lacks arrive as empty elements, so a zone that exists can still have
  // missing limits. Callers have to test each value as well as the result.
  for (std::size_t i = 0; i < v.valor.size(); ++i) v.valor[i] = f->Valor(i);
  return v;
}
