#include "engine/TablaHoraria.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/FilasTabla.h"
#include "engine/ValorEscrito.h"
#include "platform/Durable.h"
#include "platform/Numbers.h"
#include "platform/PrivateFolder.h"
#include "platform/Xml.h"

namespace engine {

namespace tabla_horaria {

namespace {

constexpr std::array<DefColumna, NumColumnas> kColumnas{{
    {"Hora", 0},      {"TSE", 2},      {"WE", 5},       {"THE", 2},       {"FIE", 2},       {"IDIRECTA", 2},
    {"IDIFUSA", 2},   {"RADH", 2},     {"AZIMUTS", 2},  {"CENITS", 2},    {"MLIGEROS", 2},  {"MLIGEROSE", 2},
    {"MLIGEROE", 2},  {"MLIGERON", 2}, {"MLIGEROO", 2}, {"MLIGEROSO", 2}, {"CLIGEROH", 2},  {"CLIGEROS", 2},
    {"CLIGEROSE", 2}, {"CLIGEROE", 2}, {"CLIGERON", 2}, {"CLIGEROO", 2},  {"CLIGEROSO", 2}, {"CLIGEROSS", 2},
    {"SUELOEXT", 2},  {"COND", 2},     {"IRADS", 2},    {"IRADSE", 2},    {"IRADE", 2},     {"IRADN", 2},
    {"IRADO", 2},     {"IRADSO", 2},   {"IRADH", 2},    {"TCR", 2},       {"TRR", 2},       {"NRR", 2},
    {"QOCUPShT", 2},  {"QILUhT", 2},   {"QEQhT", 2},    {"QOCUPSh", 2},   {"QILUh", 2},     {"QEQh", 2},
}};

// Powers of ten up to the largest float's exponent, so 5 significant digits of any
// finite float fit in the integer that holds them.
constexpr int kMaxExponente = 38;
// clang-format off
constexpr double kPotencias[kMaxExponente + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38};
// clang-format on
constexpr int kMaxDecimales = 10;

// Decimals actually kept: the coarser of 5 significant digits and `decimales`.
inline int DecimalesEfectivos(double absoluto, int decimales) {
  if (absoluto < 1e5) {
    // The usual magnitudes without a branch: a column's values change them hour by hour.
    const int e = (absoluto >= 1e1) + (absoluto >= 1e2) + (absoluto >= 1e3) + (absoluto >= 1e4);
    const int significativos = 4 - e;
    const int ef = significativos < decimales ? significativos : decimales;
    return absoluto < 1.0 ? decimales : ef;  // 5 significant digits keep at least 5 decimals
  }
  int e = 0;
  while (e < kMaxExponente && absoluto >= kPotencias[e + 1]) ++e;
  const int significativos = 4 - e;
  return significativos < decimales ? significativos : decimales;
}

// std::round without the library call for |x| < 2^52 (every value the tables scale):
// the truncation and the exact fraction it leaves decide the half away from zero.
inline long long RedondeaEntero(double x) {
  constexpr double kDosA52 = 4503599627370496.0;
  if (!(std::fabs(x) < kDosA52)) return platform::roundSaturated(x);
  const long long t = static_cast<long long>(x);
  const double f = x - static_cast<double>(t);
  return t + (f >= 0.5 ? 1 : 0) - (f <= -0.5 ? 1 : 0);
}

struct Redondeo {
  long long entero;  // the kept digits as an integer
  int decimales;     // where the separator goes in them (may be negative for huge values)
};

[[gnu::always_inline]] inline Redondeo RedondeaDigitos(float valor, int decimales) {
  double v = std::isfinite(valor) ? static_cast<double>(valor) : 0.0;
  if (decimales < 0) decimales = 0;
  if (decimales > kMaxDecimales) decimales = kMaxDecimales;
  const int ef = DecimalesEfectivos(std::fabs(v), decimales);
  // A float times a power of ten up to 1e5 is exact in double, so the tie test is exact.
  const double escalado = ef >= 0 ? v * kPotencias[ef] : v / kPotencias[-ef];
  return {RedondeaEntero(escalado), ef};
}

}  // namespace

const DefColumna& Definicion(Columna c) { return kColumnas[c]; }

const std::filesystem::path& CarpetaTablas(std::string* error) {
  struct Carpeta {
    platform::PrivateFolder carpeta;
    std::string motivo;
    Carpeta() { carpeta.create("tablas", &motivo); }
  };
  static const Carpeta c;
  if (error) *error = c.motivo;
  return c.carpeta.path();
}

namespace {
std::atomic<bool> g_avisoTablasDicho{false};
}

void OlvidaAvisoTablas() { g_avisoTablasDicho = false; }

std::string AvisoTablaNoEscrita(const std::string& motivo) {
  if (g_avisoTablasDicho.exchange(true)) return {};
  std::string m = motivo;
  while (!m.empty() && (m.back() == '.' || m.back() == ' ')) m.pop_back();
  return "No se pueden escribir las tablas horarias de los cálculos.\n" + m +
         ".\nLos resultados no cambian; no se volverá a avisar hasta que se cierre el programa.";
}

std::filesystem::path Ruta() {
  const std::filesystem::path& carpeta = CarpetaTablas();
  return carpeta.empty() ? carpeta : carpeta / std::string(kNombreFichero);
}

// "00" to "99": digits are written two at a time.
constexpr char kDosCifras[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int Formatea(float valor, int decimales, char* buf, char separador) {
  if (decimales < 0) decimales = 0;
  if (decimales > kMaxDecimales) decimales = kMaxDecimales;
  // A third of a run's values are zeros (what rests that hour): their text without the rounding.
  if (valor == 0.0f) {
    int len = 0;
    buf[len++] = '0';
    if (decimales > 0) {
      buf[len++] = separador;
      std::memcpy(buf + len, "0000000000000000", 16);
      len += decimales;
    }
    buf[len] = '\0';
    return len;
  }
  const Redondeo r = RedondeaDigitos(valor, decimales);
  // The kept digits end at `fin` and start at `p`; the 16 chars past `fin` let every piece
  // be copied 16 at a time (a copy of variable length would be a library call).
  char digitos[48];
  char* const fin = digitos + 32;
  std::memset(fin, '0', 16);
  char* p = fin;
  unsigned long long n =
      r.entero < 0 ? 0ull - static_cast<unsigned long long>(r.entero) : static_cast<unsigned long long>(r.entero);
  while (n >= 100) {
    p -= 2;
    std::memcpy(p, kDosCifras + 2 * (n % 100), 2);
    n /= 100;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kDosCifras + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  // Kept decimals are all inside the digits: pad with leading zeros ("0,05").
  const int kept = r.decimales > 0 ? r.decimales : 0;
  while (fin - p < kept + 1) *--p = '0';
  const int enteras = static_cast<int>(fin - p) - kept;
  int len = 0;
  if (r.entero < 0) buf[len++] = '-';
  if (enteras <= 16)
    std::memcpy(buf + len, p, 16);
  else
    std::memcpy(buf + len, p, static_cast<std::size_t>(enteras));
  len += enteras;
  for (int i = r.decimales; i < 0; ++i) buf[len++] = '0';  // beyond 5 significant digits
  if (decimales > 0) {
    // Here len <= 41 (a huge value's zeros), so the 16 chars stay inside the 64 of `buf`.
    buf[len++] = separador;
    std::memcpy(buf + len, p + enteras, 16);  // the kept decimals, then zeros up to `decimales`
    len += decimales;
  }
  buf[len] = '\0';
  return len;
}

float ValorEscrito(float valor, int decimales) {
  if (valor == 0.0f) return 0.0f;  // -0 too: its text is that of 0
  if (decimales < 0) decimales = 0;
  if (decimales > kMaxDecimales) decimales = kMaxDecimales;
  const Redondeo r = RedondeaDigitos(valor, decimales);
  // Both operands are exact floats (10^10 = 2^10 * 5^10, 5^10 < 2^24), so one correctly
  // rounded division gives the nearest float to the text's value, as reading it does.
  constexpr long long kExacto = 1LL << 24;
  if (r.decimales >= 0 && r.entero > -kExacto && r.entero < kExacto)
    return static_cast<float>(r.entero) / static_cast<float>(kPotencias[r.decimales]);
  char buf[64];
  const int n = Formatea(valor, decimales, buf, '.');
  const platform::NumberText t = platform::readFloat(std::string_view(buf, static_cast<std::size_t>(n)), '.');
  return t.problem == platform::NumberProblem::None ? static_cast<float>(t.value) : 0.0f;
}

std::string Formatea(float valor, int decimales) {
  char buf[64];
  const int n = Formatea(valor, decimales, buf);
  return std::string(buf, static_cast<std::size_t>(n));
}

float Redondea(float valor, int decimales) {
  const Redondeo r = RedondeaDigitos(valor, decimales);
  // The text is exactly entero / 10^decimales; one correctly rounded division gives the
  // same double as reading that text, and the same float after it.
  if (r.decimales >= 0) return static_cast<float>(static_cast<double>(r.entero) / kPotencias[r.decimales]);
  // Beyond 1e5 the text ends in zeros; reading that text is the one exact way to the same value.
  const std::string texto = platform::formatInt(r.entero) + std::string(static_cast<std::size_t>(-r.decimales), '0');
  return static_cast<float>(platform::parseDouble(texto).value_or(0.0));
}

namespace {
std::filesystem::path Apartado(const std::filesystem::path& ruta) {
  std::filesystem::path apartado = ruta;
  apartado += ".old";
  return apartado;
}
}  // namespace

void Retira(const std::filesystem::path& ruta) {
  std::error_code ec;
  for (const std::filesystem::path& p : {ruta, Apartado(ruta)})
    if (std::filesystem::is_regular_file(p, ec)) std::filesystem::remove(p, ec);
}

void Reemplaza(const std::filesystem::path& temporal, const std::filesystem::path& ruta, std::error_code& ec) {
  const std::filesystem::path apartado = Apartado(ruta);
  std::error_code e;
  std::filesystem::remove(apartado, e);
  // Anything else in the way (a folder) is refused by the rename itself.
  const bool habia = std::filesystem::is_regular_file(ruta, e);
  if (habia) {
    std::filesystem::rename(ruta, apartado, e);
    if (e) {
      // Not moved aside: replaced the plain way.
      std::filesystem::rename(temporal, ruta, ec);
      return;
    }
  }
  std::filesystem::rename(temporal, ruta, ec);
  if (ec) {
    if (habia) std::filesystem::rename(apartado, ruta, e);
    return;
  }
  if (habia) std::filesystem::remove(apartado, e);
}

}  // namespace tabla_horaria

using namespace tabla_horaria;

void TablaHoraria::Pon(Columna c, const SerieHoraria& valores) {
  const int dec = Definicion(c).decimales;
  SerieHoraria& s = serie[c];
  s[0] = 0.0f;
  for (int h = 1; h <= kHorasAno; ++h) s[h] = Redondea(valores[h], dec);
}

void TablaHoraria::Pon(Columna c, int hora, float valor) { serie[c][hora] = Redondea(valor, Definicion(c).decimales); }

// The text is streamed from the columns into one buffer, in the layout the XML kit
// writes (declaration, root, one tab-indented empty "Item" per hour).
std::string TextoTablaHoraria(const TablaHoraria& tabla) {
  const int columnas = tabla.columnas < 1 ? 1 : (tabla.columnas > NumColumnas ? NumColumnas : tabla.columnas);
  std::string out;
  out.reserve(static_cast<std::size_t>(kHorasAno) * (static_cast<std::size_t>(columnas) * 20 + 16) + 128);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
  out += kRaiz;
  out += ">\n";
  // Each row is built in a buffer of its own and appended once: Formatea writes in place.
  std::size_t cota = kElemento.size() + 8;
  for (int c = 0; c < columnas; ++c) cota += Definicion(static_cast<Columna>(c)).nombre.size() + 4 + 64;
  std::vector<char> fila(cota);
  for (int h = 1; h <= kHorasAno; ++h) {
    char* p = fila.data();
    *p++ = '\t';
    *p++ = '<';
    p = std::copy(kElemento.begin(), kElemento.end(), p);
    for (int c = 0; c < columnas; ++c) {
      const DefColumna& def = Definicion(static_cast<Columna>(c));
      const float v =
          c == Hora ? static_cast<float>(h) : tabla.serie[static_cast<std::size_t>(c)][static_cast<std::size_t>(h)];
      *p++ = ' ';
      p = std::copy(def.nombre.begin(), def.nombre.end(), p);
      *p++ = '=';
      *p++ = '"';
      p += Formatea(v, def.decimales, p);
      *p++ = '"';
    }
    p = std::copy_n(" />\n", 4, p);
    out.append(fila.data(), static_cast<std::size_t>(p - fila.data()));
  }
  out += "</";
  out += kRaiz;
  out += ">\n";
  return out;
}

bool EscribeTablaHoraria(const TablaHoraria& tabla, const std::filesystem::path& ruta, std::string* error) {
  if (ruta.empty()) {
    CarpetaTablas(error);
    return false;
  }
  // Complete beside the target under a name of its own, then renamed: never a truncated
  // file, never through a link found there. Never flushed: the folder goes with the run.
  return platform::writeWorkFile(ruta, TextoTablaHoraria(tabla), error);
}

LecturaTablaHoraria LeeTablaHorariaFichero(const std::filesystem::path& ruta) {
  LecturaTablaHoraria out;
  auto t = std::make_unique<TablaHoraria>();
  t->columnas = NumColumnas;
  const int filas = RecorreFilasXml(
      ruta, kRaiz, kHorasAno,
      [&](int i, const FilaTabla& fila) {
        for (int c = 0; c < NumColumnas; ++c) {
          const std::string_view texto = fila.Atributo(Definicion(static_cast<Columna>(c)).nombre);
          if (texto.empty()) continue;
          const std::optional<double> v = platform::parseDouble(texto);
          if (!v) {
            ++out.valoresNoNumericos;
            continue;
          }
          t->serie[c][i + 1] = static_cast<float>(*v);
        }
      },
      out.mensaje);
  if (filas >= 0) out.tabla = std::move(t);
  return out;
}

}  // namespace engine
