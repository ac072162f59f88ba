/*
 * Turns one hour's figures into named text attributes and passes them to a SalidaHora. Each writer
 * picks a short code by indexing a constant table with its enum value, Escribe puts the system
 * number in front, and AnadeValor formats the number before Anade receives both strings. The
 * "none" kind of each enum, and a generator without a suffix, leave the hour untouched. Nothing is
 * kept between calls, and names and texts live in stack buffers.
 */
#include "engine/equipos/SalidasHorarias.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/TablaHoraria.h"

namespace engine::equipos {

namespace {

struct Codigo {
  std::string_view nombre;
  std::string_view codigo;
};

// clang-format off
constexpr std::array<Codigo, 15> kCaudales{{
    {"CaudalRET", "WRET"},    {"CaudalSBZ", "WSBZ"},     {"CaudalGEN1", "WGEN1"},   {"CaudalGEN2", "WGEN2"},
    {"CaudalDEP", "WDEP"},    {"CaudalINT", "WINT"},     {"CaudalDEPST", "WDEPS"},  {"CaudalCAPST", "WCS"},
    {"CaudalRECST", "WRECS"}, {"CaudalSBZC", "WSBZC"},   {"CaudalGEN1C", "WGEN1C"}, {"CaudalGEN2C", "WGEN2C"},
    {"CaudalSBZR", "WSBZR"},  {"CaudalGEN1R", "WGEN1R"}, {"CaudalGEN2R", "WGEN2R"},
}};
// As in the other Codigo tables, the row order must equal the enumerator order in the header:
// Busca casts the row index to the enum and the writers index the table with the enum. A row out
// of place would put a figure under another code.
constexpr std::array<Codigo, 4> kPerdidas{{
    {"perdidaTubRet", "PRET"}, {"perdidaDepACS", "PDACS"}, {"perdidaTubCap", "PTCS"}, {"perdidaDepSolar", "PDS"},
}};
constexpr std::array<Codigo, 3> kTemperaturas{{{"60", "CW60"}, {"T", "CWT"}, {"Temp", "TWC"}}};
constexpr std::array<Codigo, 3> kEmisores{{{"Emisores", "WVEMI"}, {"EmisoresC", "WVEMIC"}, {"EmisoresR", "WVEMIR"}}};

struct Sufijo {
  std::string_view seleccion;
  // The empty tag is a value of its own, not a wildcard: "1 BC aire-agua" matches "" and "RA" but
  // gives nothing for "BC".
  std::string_view etiqueta;  // "*" any tag
  std::string_view sufijo;
};
constexpr std::array<Sufijo, 20> kSufijos{{
    {"1 Calentador", "*", "_CL"},
    {"1 BC aire-agua dedicada", "*", "_BCD"},
    {"1 BC aire-agua", "", "_BC"},
    {"1 BC aire-agua", "RA", "_RA"},
    {"1 Caldera", "*", "_CA"},
    {"1 BC aire-agua + 1 Caldera", "BC", "_BC"},
    {"1 BC aire-agua + 1 Caldera", "CA", "_CA"},
    {"1 Termo electrico", "*", "_TE"},
    {"1 Interacumulador electrico", "*", "_IE"},
    {"1 Caldera Mixta", "*", "_CM"},
    {"Rend. estacional (agua)", "*", "_REW"},
    {"Radiadores eléctricos", "*", "_RE"},
    {"Rend. estacional (refrigerante)", "*", "_RER"},
    {"Rend. estacional", "*", "_RER"},
    {"Equipo de Ventana", "*", "_EV"},
    {"Equipo Split", "*", "_ES"},
    {"Equipo Conductos", "*", "_EC"},
    {"Caudal refrigerante variable", "*", "_VRV"},
    {"Equipo MultiSplit", "*", "_EM"},
    {"", "", ""},
}};
// clang-format on

template <typename E, std::size_t N>
E Busca(const std::array<Codigo, N>& tabla, std::string_view nombre, E ninguno) {
  for (std::size_t i = 0; i < N; ++i)
    if (tabla[i].nombre == nombre) return static_cast<E>(i);
  return ninguno;
}

// Name "<n><partes...>" into `buf`; returns its length. The number is written by hand:
// a formatted print per attribute cost more than the rest of the attribute.
int Nombre(char* buf, int indiceSistema, std::initializer_list<std::string_view> partes) {
  int n = 0;
  // Widened before adding 1, so the largest int index does not overflow. Index 11 gives 12; the
  // loop stores the digits as '2', '1' and they are copied out backwards. With parts "Q", "ACS",
  // "_CL" the name is "12QACS_CL". No terminator is written, so callers need the returned length,
  // and the buffer must hold the number and every part.
  long long v = static_cast<long long>(indiceSistema) + 1;
  if (v < 0) {
    buf[n++] = '-';
    v = -v;
  }
  char cifras[24];
  int nc = 0;
  // Runs at least once, so a value of 0 still yields the digit "0".
  do {
    cifras[nc++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  while (nc > 0) buf[n++] = cifras[--nc];
  for (auto p : partes) {
    std::memcpy(buf + n, p.data(), p.size());
    n += static_cast<int>(p.size());
  }
  return n;
}

void Escribe(SalidaHora& hora, int indiceSistema, std::initializer_list<std::string_view> partes, float valor,
             int decimales) {
  char nombre[96];
  const int ln = Nombre(nombre, indiceSistema, partes);
  hora.AnadeValor(std::string_view(nombre, static_cast<std::size_t>(ln)), valor, decimales);
}

}  // namespace

void SalidaHora::AnadeValor(std::string_view nombre, float valor, int decimales) {
  char texto[64];  // what Formatea needs
  const int lv = tabla_horaria::Formatea(valor, decimales, texto);
  // Both views point into buffers that end with the call, so an Anade that keeps them has to copy
  // the characters.
  Anade(nombre, std::string_view(texto, static_cast<std::size_t>(lv)));
}

Caudal CaudalDeNombre(std::string_view n) { return Busca(kCaudales, n, Caudal::Ninguno); }
Perdida PerdidaDeNombre(std::string_view n) { return Busca(kPerdidas, n, Perdida::Ninguna); }
TemperaturaACS TemperaturaACSDeNombre(std::string_view n) { return Busca(kTemperaturas, n, TemperaturaACS::Ninguna); }
Emisores EmisoresDeNombre(std::string_view n) { return Busca(kEmisores, n, Emisores::Ninguno); }

void SalidaHorariaCaudal(Caudal c, float valor, SalidaHora& hora, int indiceSistema) {
  if (c == Caudal::Ninguno) return;
  Escribe(hora, indiceSistema, {kCaudales[static_cast<std::size_t>(c)].codigo}, valor, 4);
}

void SalidaHorariaPerdida(Perdida p, float valor, SalidaHora& hora, int indiceSistema) {
  if (p == Perdida::Ninguna) return;
  Escribe(hora, indiceSistema, {kPerdidas[static_cast<std::size_t>(p)].codigo}, valor, 4);
}

void SalidaHorariaCaptadores(float valor, SalidaHora& hora, int indiceSistema) {
  Escribe(hora, indiceSistema, {"EASC"}, valor, 4);
}

void SalidaHorariaTemperaturaACS(TemperaturaACS t, float valor, SalidaHora& hora, int indiceSistema) {
  if (t == TemperaturaACS::Ninguna) return;
  // Draws and temperature alike go out without decimals, unlike the four of the energy figures.
  Escribe(hora, indiceSistema, {kTemperaturas[static_cast<std::size_t>(t)].codigo}, valor, 0);
}

void SalidaHorariaEmisores(Emisores e, float valor, SalidaHora& hora, int indiceSistema) {
  if (e == Emisores::Ninguno) return;
  Escribe(hora, indiceSistema, {kEmisores[static_cast<std::size_t>(e)].codigo}, valor, 4);
}

void SalidaHorariaDeposito(float t1, float t2, float t3, float t4, float t5, SalidaHora& hora, int indiceSistema) {
  Escribe(hora, indiceSistema, {"TD1_"}, t1, 2);
  Escribe(hora, indiceSistema, {"TD2_"}, t2, 2);
  Escribe(hora, indiceSistema, {"TD3_"}, t3, 2);
  Escribe(hora, indiceSistema, {"TD4_"}, t4, 2);
  Escribe(hora, indiceSistema, {"TD5_"}, t5, 2);
}

float FiguraCaudalACS(Caudal c, float valor, int uso, int factorViviendas, bool centralizada, int nvBloque) {
  // A block count of 0 divides by 1 instead of by zero.
  const float bloque = nvBloque != 0 ? static_cast<float>(nvBloque) : 1.0f;
  switch (c) {
    case Caudal::GEN1:
    case Caudal::GEN2:
    case Caudal::DEP:
    case Caudal::RET:
    case Caudal::INT:
      // Sixty one-minute powers in W divided by 60 give Wh: 50 W all hour sums to 3000, hence 50
      // Wh. With a use other than 2 and a factor of 4 this becomes 200 Wh; with use 2, a
      // centralised installation and 10 dwellings, 5 Wh; with use 2 and not centralised, 50 Wh.
      if (uso != 2) return static_cast<float>(factorViviendas) * valor * (1.0f / 60.0f);
      return centralizada ? valor / bloque * (1.0f / 60.0f) : valor * (1.0f / 60.0f);
    case Caudal::RECST:
    case Caudal::CAPST:
    // The solar loop's pumps never take the dwelling factor, and with use 2 they are divided by
    // the block whether or not the installation is centralised.
    case Caudal::DEPST: return uso != 2 ? valor * (1.0f / 60.0f) : valor / bloque * (1.0f / 60.0f);
    default: return 0.0f;
  }
}

bool EsBombaACS(Caudal c) {
  // Must list the same kinds as the cases of FiguraCaudalACS: one added only here would be written
  // as a constant 0.
  return c == Caudal::GEN1 || c == Caudal::GEN2 || c == Caudal::DEP || c == Caudal::RET || c == Caudal::INT ||
         c == Caudal::RECST || c == Caudal::CAPST || c == Caudal::DEPST;
}

void SalidaCaudalesACS(Caudal c, float valor, int uso, int factorViviendas, bool centralizada, int nvBloque,
                       SalidaHora& hora, int indiceSistema) {
  // Tested first so that another pump leaves no attribute at all, rather than one reading 0.
  if (!EsBombaACS(c)) return;
  SalidaHorariaCaudal(c, FiguraCaudalACS(c, valor, uso, factorViviendas, centralizada, nvBloque), hora, indiceSistema);
}

std::string_view SufijoGenerador(std::string_view seleccion, std::string_view etiqueta) {
  for (const Sufijo& s : kSufijos) {
    // The empty last row ends the search, so an empty selection never matches and gets no suffix.
    if (s.seleccion.empty()) break;
    if (s.seleccion == seleccion && (s.etiqueta == "*" || s.etiqueta == etiqueta)) return s.sufijo;
  }
  return {};
}

void SalidaHorariaGenerador(std::string_view servicio, std::string_view seleccion, float entregado, float frioTotal,
                            float consumido, SalidaHora& hora, int indiceSistema, std::string_view etiqueta) {
  const std::string_view suf = SufijoGenerador(seleccion, etiqueta);
  if (suf.empty()) return;
  const bool frio = servicio == "REF";
  float rend = 0.0f;
  // Cooling is rated on the total: 3 delivered, 4 total and 1 consumed give 4 for "REF" and 3 for
  // other services. An hour without consumption keeps 0 and avoids the division.
  if (consumido != 0.0f) rend = (frio ? frioTotal : entregado) / consumido;
  Escribe(hora, indiceSistema, {"Q", servicio, suf}, entregado, 4);
  Escribe(hora, indiceSistema, {"C", servicio, suf}, consumido, 4);
  Escribe(hora, indiceSistema, {"Rend", servicio, suf}, rend, 4);
  if (frio) Escribe(hora, indiceSistema, {"QT", servicio, suf}, frioTotal, 4);
}

}  // namespace engine::equipos
