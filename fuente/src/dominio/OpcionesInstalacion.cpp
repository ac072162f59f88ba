/*
 * Spells stored option texts for display and holds the lists of texts that an installation may
 * choose from. TextoMostrado stands apart from the lists and works by word replacement.
 * OpcionesGenerador searches a table keyed by service kind and typology, and
 * ConfiguracionDelServicio runs it over both typologies. The emitter functions return the front
 * part of a list, and the Textos functions return unions joined at compile time. Every list is a
 * span over constant static arrays, so a caller may keep it and must not free it.
 */
#include "dominio/OpcionesInstalacion.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "funbas/Elementos.h"

namespace opciones {

// An element slot's name is answered whole by its caption. Other texts go through every pair in
// turn, each working on the result of the one before, so one text can have several words replaced.
std::string TextoMostrado(std::string_view guardado) {
  if (const int slot = TFunBas::IndiceElemento(guardado); slot >= 0) return TFunBas::RotuloElemento(slot);
  // Matching is case-sensitive, which is why "Calefaccion" and "calefaccion" each have an entry.
  static constexpr std::pair<std::string_view, std::string_view> kPalabras[] = {
      {"Calefaccion", "Calefacción"},
      {"Refrigeracion", "Refrigeración"},
      {"Ventilacion", "Ventilación"},
      {"Condensacion", "Condensación"},
      {"electrico", "eléctrico"},
      {"Hibrida", "Híbrida"},
      {"Mecanica", "Mecánica"},
      {"calefaccion", "calefacción"},
      {"refrigeracion", "refrigeración"},
      {"ventilacion", "ventilación"},
      {"MultiSplit", "multisplit"},
      {"Interacumu+lado_generador", "Interacumulador, lado generador"},
      {"Interacumu+lado_solar", "Interacumulador, lado solar"},
      // Energy carriers, as the lists, the monthly rows, the notes and the reports name them.
      {"Electricidad_Red", "Electricidad de red"},
      {"GasNatural", "Gas natural"},
      {"Gasoleo_C", "Gasóleo C"},
      {"Carbon", "Carbón"},
      {"Biomasa_Pellet", "Biomasa (pellets)"},
      {"Biomasa_Otros", "Biomasa (otros)"},
      {"Medio_Ambiente", "Medio ambiente"},
      // Construction periods of the default U values.
      {"Antes_1979", "Antes de 1979"},
      {"Despues_2019", "Después de 2019"},
      // The n50 kind, the orientations and the shading devices' first item.
      {"Teorico", "Teórico"},
      {"NorOeste", "Noroeste"},
      {"NorEste", "Noreste"},
      {"SurOeste", "Suroeste"},
      {"SurEste", "Sureste"},
      {"moviles", "móviles"},
      {"KwPico", "kW pico"},
      // The yes of a stored yes/no.
      {"SI", "Sí"}};
  // Any byte with the high bit set counts as a letter, so the UTF-8 bytes of an accented letter do
  // not end a word. Digits, "+", "_" and blanks do. The cast is needed because std::isalpha is
  // undefined for negative values.
  const auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); };
  std::string r(guardado);
  for (const auto& [mal, bien] : kPalabras) {
    std::size_t p = r.find(mal);
    while (p != std::string::npos) {
      // Whole words only: "Calefaccion" in "ACS+Calefaccion", never inside another word.
      const std::size_t fin = p + mal.size();
      // In "ACS+Calefaccion" the match starts at 4 and ends at 15, the end of the text, with "+"
      // before it, so it is replaced. "SI" at the start of "SISTEMA" is followed by the letter
      // "S", so it is skipped and the search goes on from `fin`.
      if ((p > 0 && letra(r[p - 1])) || (fin < r.size() && letra(r[fin]))) {
        p = r.find(mal, fin);
        continue;
      }
      r.replace(p, mal.size(), bien);
      // Resumes after the new text, whose length may differ: "Calefacción" takes 12 bytes where
      // "Calefaccion" took 11, so `fin` no longer marks the right place.
      p = r.find(mal, p + bien.size());
    }
  }
  return r;
}

namespace {

using std::string_view;

constexpr string_view kTodo = "ACS+Calefaccion+Refrigeracion";

// clang-format off
constexpr string_view kACSCentral[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera"};
constexpr string_view kACSIndividual[] = {"1 Calentador", "1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                          "1 BC aire-agua dedicada", "1 Termo electrico",
                                          "1 Interacumulador electrico"};
constexpr string_view kMixtoIndividual[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                            "1 Caldera Mixta"};
constexpr string_view kCaleCentral[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                        "Rend. estacional (agua)", "Rend. estacional (refrigerante)"};
constexpr string_view kCaleIndividual[] = {"1 Caldera", "1 BC aire-agua", "1 BC aire-agua + 1 Caldera",
                                           "Radiadores eléctricos", "Rend. estacional (agua)", "Rend. estacional"};
// The cooling lists also serve "Calefaccion+Refrigeracion" in kTabla, so an item added here is
// offered for both services.
constexpr string_view kFrioCentral[] = {"1 BC aire-agua", "Rend. estacional (agua)",
                                        "Rend. estacional (refrigerante)"};
constexpr string_view kFrioIndividual[] = {"Equipo de Ventana", "Equipo Split", "Equipo Conductos",
                                           "Equipo MultiSplit", "Caudal refrigerante variable", "1 BC aire-agua",
                                           "Rend. estacional (agua)", "Rend. estacional (refrigerante)"};
constexpr string_view kTodoAmbas[] = {"1 BC aire-agua", "Rend. estacional conocido"};

// `opciones` only points at one of the arrays above, and several rows may share an array.
struct Fila {
  string_view tipo;
  string_view tipologia;
  Lista opciones;
};
// One row for each pair of kind and typology. A kind without a row gets an empty list, and
// ConfiguracionDelServicio then rejects every configuration for it.
constexpr Fila kTabla[] = {
    {"ACS",                       kCentralizada, kACSCentral},
    {"ACS",                       kIndividual,   kACSIndividual},
    {"ACS+Calefaccion",           kCentralizada, kACSCentral},
    {"ACS+Calefaccion",           kIndividual,   kMixtoIndividual},
    {"Calefaccion",               kCentralizada, kCaleCentral},
    {"Calefaccion",               kIndividual,   kCaleIndividual},
    {"Refrigeracion",             kCentralizada, kFrioCentral},
    {"Refrigeracion",             kIndividual,   kFrioIndividual},
    {"Calefaccion+Refrigeracion", kCentralizada, kFrioCentral},
    {"Calefaccion+Refrigeracion", kIndividual,   kFrioIndividual},
    {kTodo,                       kCentralizada, kTodoAmbas},
    {kTodo,                       kIndividual,   kTodoAmbas},
};

// The tertiary lists; a residential building offers their first items.
constexpr std::array<string_view, 9> kEmisoresCale = {
    "Radiadores",           "Fancoil", "Conductos", "Suelo radiante", "Radiadores + Sist.Vent.", "Fancoil + Sist.Vent.",
    "Conductos + Sist.Vent.", "Suelo radiante + Sist.Vent.", "Sist.Vent."};
constexpr std::array<string_view, 5> kEmisoresAire = {"Fancoil", "Conductos", "Fancoil + Sist.Vent.",
                                                      "Conductos + Sist.Vent.", "Sist.Vent."};
constexpr std::array<string_view, 3> kEmisoresVRV = {"Unid.Interior", "Unid.Interior + Sist.Vent.", "Sist.Vent."};

// Joins lists at compile time: the result's size is the sum of the sizes, and the fold copies the
// lists from left to right while k marks where the next one starts. Repeated texts are not
// removed.
template <std::size_t... N>
constexpr auto Une(const std::array<string_view, N>&... listas) {
  std::array<string_view, (N + ...)> r{};
  std::size_t k = 0;
  ((std::copy(listas.begin(), listas.end(), r.begin() + static_cast<std::ptrdiff_t>(k)), k += N), ...);
  return r;
}

// Every panel's list of a field, whatever the service kind: an installation keeps what
// its panel stored. "Interacumu+lado_solar" is a hot-water arrangement the calculation
// runs; "Intercamb+Depósito" is what the defaults of the combined hot-water and heating
// service put in the connection.
constexpr std::array<string_view, 1> kLadoSolar = {"Interacumu+lado_solar"};
constexpr std::array<string_view, 1> kConexionDefecto = {"Intercamb+Depósito"};
// Sizes 2 + 2 + 2 + 2 + 1 give 9 entries, with "Con colector" in twice, from kColector and
// kDistriT. That does no harm to a membership test, but a list shown on screen would repeat it.
constexpr auto kDistribuciones = Une(kColector, kDistriACS, kDistriMixto, kDistriT, kLadoSolar);
constexpr auto kDistribuciones2 = Une(kDistriACS2, kConexionDefecto);
constexpr auto kEmisores = Une(kEmisoresCale, kEmisoresAire, kEmisoresVRV, kEmisorMixto, kEmisorT);
// clang-format on

}  // namespace

// Texts are compared exactly. The typology comes first here, while ConfiguracionDelServicio and
// Fila put the kind first; both are string_views, so swapped arguments compile and just give an
// empty list.
Lista OpcionesGenerador(string_view tipologia, string_view tipo) {
  for (const Fila& f : kTabla)
    if (f.tipo == tipo && f.tipologia == tipologia) return f.opciones;
  return {};
}

// "Rend. estacional" for "Calefaccion" is absent from the centralised list but present in the
// individual one, so the answer is true on the second pass.
bool ConfiguracionDelServicio(string_view tipo, string_view configuracion) {
  for (string_view tipologia : kTipologias)
    for (string_view o : OpcionesGenerador(tipologia, tipo))
      if (o == configuracion) return true;
  return false;
}

// The cut is by position: a residential building gets "Radiadores", "Fancoil", "Conductos" and
// "Suelo radiante". Items it may use must stay at the front of the array, and both counts have to
// follow any change in its length, since first() must not ask for more than there is. The same
// holds for the two functions below.
Lista EmisoresCalefaccion(bool residencial) { return Lista(kEmisoresCale).first(residencial ? 4 : 9); }
Lista EmisoresAire(bool residencial) { return Lista(kEmisoresAire).first(residencial ? 2 : 5); }
Lista EmisoresUnidadInterior(bool residencial) { return Lista(kEmisoresVRV).first(residencial ? 1 : 3); }

Lista TextosDistribucion() { return kDistribuciones; }
Lista TextosDistribucion2() { return kDistribuciones2; }
Lista TextosEmisor() { return kEmisores; }

}  // namespace opciones
