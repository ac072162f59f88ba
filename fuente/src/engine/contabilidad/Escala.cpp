/*
 * Puts the rating boundaries and reference values of a building's zone and type into its record.
 * LeeLocalidades gathers the building's data, TablaLocalidadesDe reads the XML table once per path
 * and keeps it, and LlenaEscala copies the matching entry. Lee flattens the XML into one entry per
 * zone and type; a value that can't be used is noted in `avisos` and left absent, and reading goes
 * on. What is absent reaches the record as 0. Types 3 and above get fixed index boundaries and do
 * not open the table.
 */
#include "engine/contabilidad/Escala.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "dominio/TablasLocalidades.h"
#include "engine/calculo.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace engine::contabilidad {

// The position of a name is the index in both EscalaTipo::referencias and ValoresReferencia, which
// ReferenciaBC addresses too, so reordering would put values under the wrong constant. The names
// are also the XML elements looked for.
const std::array<std::string_view, 12> kNombresReferencia{"EmisionesCalefaccion",
                                                          "EmisionesACS",
                                                          "EmisionesRefrigeracion",
                                                          "CEPcalefaccion",
                                                          "CEPACS",
                                                          "CEPrefrigeracion",
                                                          "DemandaCalefaccion",
                                                          "DemandaRefrigeracion",
                                                          "DemandaACS",
                                                          "DemandaACS_solar_minima",
                                                          "EmisionesTotales",
                                                          "CEPtotal"};

// The position is the column of LimitesCalificacion and differs from the order of the reference
// names above. Each name is also the "nombre" attribute of its Limites element.
const std::array<std::string_view, 10> kNombresLimites{"EmisionesTotales",
                                                       "DemandaCalefaccion",
                                                       "DemandaRefrigeracion",
                                                       "EmisionesCalefaccion",
                                                       "EmisionesRefrigeracion",
                                                       "EmisionesACS",
                                                       "CEPcalefaccion",
                                                       "CEPrefrigeracion",
                                                       "CEPACS",
                                                       "CEPtotal"};

namespace {

// Only A to Z are folded, whatever the locale; accented letters must match byte for byte.
bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (baja(a[i]) != baja(b[i])) return false;
  }
  return true;
}

// First child named `nombre` whose "nombre" attribute is `valor`, both without regard to case.
platform::XmlNode HijoConNombre(const platform::XmlNode& padre, std::string_view elemento, std::string_view valor) {
  for (platform::XmlNode h = padre.child(0); !h.isEmpty(); h = h.nextSibling())
    if (IgualSinCaso(h.name(), elemento) && IgualSinCaso(h.attributeView("nombre"), valor)) return h;
  return {};
}

// Where a value is read, for the message about one that is no usable number.
struct Lugar {
  // Holds references and a view, so it must not outlive the call it is built for; `que` looks into
  // a string local to the loop in Lee.
  const TablaLocalidades::Entrada& entrada;
  std::string_view que;
  std::vector<std::string>& avisos;
};

// A number a single-precision field can hold; a text that is none, or one beyond
// that range (1e39 would become infinity), is told and gives nothing.
std::optional<float> Numero(const platform::XmlNode& n, const Lugar& l) {
  // A missing element is simply absent and gives no message, unlike one with an unusable text.
  if (n.isEmpty()) return std::nullopt;
  const std::string texto = n.text();
  const std::optional<double> v = platform::parseDouble(texto);
  // The range is tested before the cast, as converting a double beyond the range of float is
  // undefined. The sign is not judged here.
  if (v && std::isfinite(*v) && std::fabs(*v) <= std::numeric_limits<float>::max()) return static_cast<float>(*v);
  l.avisos.push_back("Zona '" + l.entrada.zona + "', tipo '" + l.entrada.tipo + "', " + std::string(l.que) +
                     ": el valor '" + texto + "' no es un número válido.");
  return std::nullopt;
}

// Six rising boundaries; an F/G boundary (or E/F and F/G) of 0 ends the scale at E.
std::optional<std::array<float, 6>> Limites(const platform::XmlNode& n, const Lugar& l) {
  // Boundaries are taken by position, not by name, and children after the sixth are ignored. Fewer
  // than six count as no scale, without a message.
  if (n.isEmpty() || n.childCount() < 6) return std::nullopt;
  std::array<float, 6> v{};
  platform::XmlNode h = n.child(0);
  for (std::size_t k = 0; k < 6; ++k, h = h.nextSibling()) {
    const std::optional<float> x = Numero(h, l);
    if (!x) {
      // There is a child for each of the six steps, so an empty result comes from an unusable text
      // and back() is the message Numero has just added.
      l.avisos.back() += " Esa escala no se usa: sus indicadores quedan sin letra.";
      return std::nullopt;
    }
    v[k] = *x;
  }
  if (!(v[0] > 0.0f)) return std::nullopt;
  for (std::size_t k = 1; k < 4; ++k)
    if (!(v[k] > v[k - 1])) return std::nullopt;
  // After 5, 10, 20, 30 the endings 0, 0 and 40, 0 are accepted, as is the full 40, 50. The ending
  // 0, 50 is refused because the fifth does not rise above 30, and so is 25, 0.
  const bool finE = v[5] == 0.0f && (v[4] == 0.0f || v[4] > v[3]);
  if (!finE && !(v[4] > v[3] && v[5] > v[4])) return std::nullopt;
  return v;
}

TablaLocalidades Lee(const platform::XmlOpenResult& r) {
  TablaLocalidades t;
  // A document that did not open gives a table with its error text and no entries, so every search
  // in it finds nothing.
  if (!r.ok) {
    t.error = r.message;
    return t;
  }
  for (platform::XmlNode loc = r.root.child(0); !loc.isEmpty(); loc = loc.nextSibling()) {
    if (!IgualSinCaso(loc.name(), "Localidad")) continue;
    for (platform::XmlNode tipo = loc.child(0); !tipo.isEmpty(); tipo = tipo.nextSibling()) {
      if (!IgualSinCaso(tipo.name(), "Tipo")) continue;
      TablaLocalidades::Entrada e;
      // Zone and type are set before any value is read, because the messages of Numero quote them.
      e.zona = loc.attribute("nombre");
      e.tipo = tipo.attribute("nombre");
      for (std::size_t c = 0; c < kNombresLimites.size(); ++c) {
        const std::string que = "límites " + std::string(kNombresLimites[c]);
        e.escala.limites[c] = Limites(HijoConNombre(tipo, "Limites", kNombresLimites[c]), {e, que, t.avisos});
      }
      // Index 0 is the new and 1 the existing reference, the same choice LlenaEscala makes when it
      // reads them.
      const std::string_view refs[2] = {"Nuevo", "Existente"};
      for (std::size_t k = 0; k < 2; ++k) {
        const platform::XmlNode ref = HijoConNombre(tipo, "Referencia", refs[k]);
        if (ref.isEmpty()) continue;
        for (std::size_t v = 0; v < kNombresReferencia.size(); ++v) {
          const std::string que = "referencia " + std::string(refs[k]) + " " + std::string(kNombresReferencia[v]);
          e.escala.referencias[k][v] = Numero(ref.child(kNombresReferencia[v]), {e, que, t.avisos});
        }
      }
      t.entradas.push_back(std::move(e));
    }
  }
  return t;
}

}  // namespace

std::filesystem::path RutaLocalidades(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Localidades.xml";
}

// The flag matters only for codes without a final c: "A3" becomes "A3_peninsular", or
// "A3_extrapeninsular" with it. "B4c" gives "B4_extrapeninsular" and "alfa2c" gives
// "alpha2_extrapeninsular", its digit being character 4. The comparison is case-sensitive, and an
// unknown code gives an empty key.
std::string ClaveZona(std::string_view z, bool canarias) {
  static constexpr std::string_view kPeninsulares[] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                                       "C3", "C4", "D1", "D2", "D3", "E1"};
  static constexpr std::string_view kAlfa[] = {"alfa1c", "alfa2c", "alfa3c", "alfa4c"};
  static constexpr std::string_view kIslas[] = {"A1c", "A2c", "A3c", "A4c", "B1c", "B2c", "B3c", "B4c",
                                                "C1c", "C2c", "C3c", "C4c", "D1c", "D2c", "D3c", "E1c"};
  for (std::string_view p : kPeninsulares)
    if (z == p) return std::string(z) + (canarias ? "_extrapeninsular" : "_peninsular");
  for (std::string_view a : kAlfa)
    if (z == a) return "alpha" + std::string(1, z[4]) + "_extrapeninsular";
  for (std::string_view i : kIslas)
    if (z == i) return std::string(z.substr(0, 2)) + "_extrapeninsular";
  return {};
}

const EscalaTipo* TablaLocalidades::Busca(std::string_view clave, std::string_view tipo) const {
  // The first zone element of that key decides; a later one with the same key is not read.
  const std::string* zona = nullptr;
  for (const Entrada& e : entradas) {
    // The first match ignores case, but from then on entries must repeat that zone's name exactly.
    // The pointer returned looks into `entradas` and is valid only while the table is unchanged.
    if (zona == nullptr && IgualSinCaso(e.zona, clave)) zona = &e.zona;
    if (zona != nullptr && e.zona == *zona && IgualSinCaso(e.tipo, tipo)) return &e.escala;
  }
  return nullptr;
}

TablaLocalidades LeeTablaLocalidades(const std::filesystem::path& ruta) {
  return Lee(platform::openXml(ruta, "Base_Datos"));
}

TablaLocalidades ParseaTablaLocalidades(std::string_view bytes) { return Lee(platform::parseXml(bytes, "Base_Datos")); }

const TablaLocalidades& TablaLocalidadesDe(const std::filesystem::path& ruta, std::string* aviso) {
  static std::mutex m;
  static std::map<std::filesystem::path, std::unique_ptr<TablaLocalidades>> leidas;
  // The lock covers the reading too, so two threads asking for the same path can't parse it twice.
  // Entries are never erased, which keeps the returned reference valid after the lock is released.
  const std::lock_guard<std::mutex> cierre(m);
  std::unique_ptr<TablaLocalidades>& t = leidas[ruta];
  // A table is read only when its path is new, and one that failed to open is kept as well. The
  // notice is therefore written by the first call alone; later calls leave `aviso` untouched.
  if (!t) {
    t = std::make_unique<TablaLocalidades>(LeeTablaLocalidades(ruta));
    if (!t->avisos.empty()) {
      std::string texto = "Valores no válidos en la tabla de escalas de calificación '" + ruta.string() + "':";
      for (const std::string& a : t->avisos) texto += "\n- " + a;
      if (aviso) *aviso = std::move(texto);
    }
  }
  return *t;
}

// Every type other than 0 shares the "Bloque" scale; LlenaEscala has already returned for 3 and
// above.
std::string_view TipoEscala(int tipologia) { return tipologia == 0 ? "Unifamiliar" : "Bloque"; }

void LlenaEscala(const TablaLocalidades& tabla, const EntradaEscala& e, BaseCalculo& bc) {
  auto& L = bc.LimitesCalificacion;
  if (e.tipologia >= 3) {
    // All columns get the same boundaries because each indicator is rated as object divided by
    // reference: 30 against 40 gives 0.75, between 0.65 and 1. The reference values are not
    // touched on this path.
    static constexpr float kIndices[6] = {0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};
    for (int f = 0; f < LimiteBC::NumFilas; ++f)
      for (int c = 0; c < LimiteBC::NumColumnas; ++c) L[f][c] = kIndices[f];
    return;
  }
  // The pointer is null when the zone or type is not in the table. The loops below still run and
  // write zeros, so nothing of an earlier scale remains in the record.
  const EscalaTipo* escala = tabla.Busca(ClaveZona(e.zona, e.canarias), TipoEscala(e.tipologia));
  const bool nuevo = EsNuevo(e.modoTrabajo);
  // Two separate tests: this one chooses the reference block, while `nuevo` only decides the
  // replacement after the loop.
  const bool refNuevo = CuentaComoNuevo(e.modoTrabajo, e.tipoCalculoHE);
  for (std::size_t v = 0; v < kNombresReferencia.size(); ++v) {
    const std::optional<float> x = escala ? escala->referencias[refNuevo ? 0 : 1][v] : std::nullopt;
    bc.ValoresReferencia[v] = x.value_or(0.0f);
  }
  // This must follow the loop, which fills the demand being copied and would otherwise overwrite
  // the copy.
  if (!nuevo)
    bc.ValoresReferencia[ReferenciaBC::DemandaACS_solar_minima] = bc.ValoresReferencia[ReferenciaBC::DemandaACS];
  for (std::size_t c = 0; c < kNombresLimites.size(); ++c) {
    const std::optional<std::array<float, 6>>& l = escala ? escala->limites[c] : std::nullopt;
    // The indices swap: the table is kept by indicator and then boundary, the record by boundary
    // and then indicator. A column of zeros can't be mistaken for a real scale, since Limites
    // requires a first boundary above 0.
    for (std::size_t f = 0; f < 6; ++f) L[f][c] = l ? (*l)[f] : 0.0f;
  }
}

std::string LeeLocalidades(calculo& c, const std::filesystem::path& carpetaPrograma) {
  const Edificio& ed = *c.m_ptredificio;
  const Localizacion loc = ed.GetLocalizacion();
  const DatosGenerales dg = ed.GetDatosGenerales();
  EntradaEscala e{loc.zona_temperatura, dg.Tipologia_edificio, dg.Modo_trabajo, dg.TipoCalculoHE,
                  ProvinciaConClimaCanario(loc.Provincia)};
  // A tertiary use never needs the table.
  static const TablaLocalidades kVacia;
  std::string aviso;
  // Only the chosen branch is evaluated, so a tertiary use does not touch the file. Both branches
  // are lvalues of the same const type, so `t` refers to the table itself and no copy is made.
  const TablaLocalidades& t = e.tipologia >= 3 ? kVacia : TablaLocalidadesDe(RutaLocalidades(carpetaPrograma), &aviso);
  LlenaEscala(t, e, c.GetBaseCalculo());
  return aviso;
}

}  // namespace engine::contabilidad
