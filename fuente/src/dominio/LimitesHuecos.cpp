/*
 * Reads three XML tables of a program folder into nested maps and picks from them the limits for
 * one zone. LeeLimitesIndicadores gets the folder's tables from DeCarpeta, which has Lee parse
 * them on the first request and keeps them in a process-wide cache. Keys and attribute names are
 * lowered both when stored and when looked up, so their letter case in the files makes no
 * difference. A figure that is not found leaves its field as LimitesIndicadores initialises it.
 */
#include "dominio/LimitesHuecos.h"

#include <map>
#include <mutex>
#include <optional>

#include "funbas/Parametros.h"
#include "model/DatosGenerales.h"
#include "platform/Text.h"
#include "platform/Xml.h"

namespace huecos {

namespace {

using Fila = std::map<std::string, float>;  // attribute in lower case -> value
using Tabla = std::map<std::string, Fila>;  // key in lower case -> row

// Lowers A to Z only; the bytes of accented letters pass unchanged, so two keys that differ in the
// case of an accented letter stay different.
std::string Minusculas(std::string_view t) {
  std::string s(t);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Stores every attribute of a row, the key attribute included, as a number. A file that does not
// open gives an empty table, which callers cannot tell from one without rows.
Tabla Lee(const std::filesystem::path& ruta, std::string_view raiz, std::string_view clave) {
  Tabla t;
  const auto r = platform::openXml(ruta, raiz);
  if (!r.ok) return t;
  for (auto e = r.root.child(0); !e.isEmpty(); e = e.nextSibling()) {
    if (!platform::equalsIgnoreCase(e.name(), "L")) continue;
    const std::string k = Minusculas(e.attribute(clave));
    if (t.contains(k)) continue;  // the first row of a key is the one read
    Fila f;
    for (int i = 0; i < e.attributeCount(); ++i)
      f[Minusculas(e.attributeName(i))] = TFunBas::ValidaParametro(e.attributeValue(i), "Cualquiera");
    t.emplace(k, std::move(f));
  }
  return t;
}

struct Tablas {
  Tabla klimite, radJulio, accesorios;
};

// The lock is held while parsing, so two threads asking for the same folder do not read it twice.
// The reference outlives the lock because map nodes do not move and no entry is erased. An empty
// table from a failed read is cached too, so a file mended later is not seen until the process
// restarts.
const Tablas& DeCarpeta(const std::filesystem::path& carpeta) {
  static std::mutex m;
  static std::map<std::filesystem::path, Tablas> cache;
  std::lock_guard lock(m);
  auto it = cache.find(carpeta);
  if (it == cache.end()) {
    const auto db = carpeta / "database";
    Tablas t{Lee(db / "Klimite.xml", "Klimite", "HE1"), Lee(db / "RadJulio.xml", "RadJulio", "HE1"),
             Lee(db / "Accesorios.xml", "Accesorios", "Tipo")};
    it = cache.emplace(carpeta, std::move(t)).first;
  }
  return it->second;
}

// Keeps an absent attribute apart from a stored 0, which a plain float could not do.
std::optional<float> Valor(const Fila& f, std::string_view a) {
  const auto it = f.find(Minusculas(a));
  return it == f.end() ? std::nullopt : std::optional<float>(it->second);
}

}  // namespace

LimitesIndicadores LeeLimitesIndicadores(const std::filesystem::path& carpeta, std::string_view zona,
                                         const DatosGenerales& g) {
  const Tablas& t = DeCarpeta(carpeta);
  LimitesIndicadores l;
  l.zona = std::string(zona);
  if (auto k = t.klimite.find(Minusculas(zona)); k != t.klimite.end()) {
    // Only the two compactness limits have a separate "R" column; VA2 and VA4 are read from the
    // same column in both cases.
    const bool r = ColumnasReforma(g);
    l.K1 = Valor(k->second, r ? "Compacidad1R" : "Compacidad1");
    l.K4 = Valor(k->second, r ? "Compacidad4R" : "Compacidad4");
    l.VA2 = Valor(k->second, "VA2");
    l.VA4 = Valor(k->second, "VA4");
  }
  if (auto f = t.radJulio.find(Minusculas(zona)); f != t.radJulio.end()) {
    std::array<float, 7> rad{};
    bool completa = true;
    constexpr const char* kAtributos[7] = {"N", "O", "SO", "S", "SE", "E", "Horiz"};
    for (std::size_t i = 0; i < 7; ++i) {
      const auto v = Valor(f->second, kAtributos[i]);
      completa = completa && v.has_value();
      rad[i] = v.value_or(0.0f);
    }
    // All seven orientations or none: the 0 put in for an absent one never leaves this block.
    if (completa) l.radiacion = rad;
  }
  // Accessories are looked up by name and do not depend on the zone; k runs from 1, so position k
  // - 1 serves both the name list and the result.
  for (int k = 1; k <= 13; ++k) {
    auto f = t.accesorios.find(Minusculas(NombresAccesorios()[static_cast<std::size_t>(k - 1)]));
    if (f == t.accesorios.end()) continue;
    const auto s = Valor(f->second, "Sencillo"), d = Valor(f->second, "Doble"),
               b = Valor(f->second, "Doblebajoemisivo");
    // The order is single, double, low-emissivity double; a row lacking one of them leaves the
    // whole accessory unset.
    if (s && d && b) l.accesorios[static_cast<std::size_t>(k - 1)] = std::array<float, 3>{*s, *d, *b};
  }
  return l;
}

}  // namespace huecos
