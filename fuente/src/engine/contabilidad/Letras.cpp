/*
 * Gives rating letters by two routes. A residential value is compared with the six boundaries of
 * its column in the record's scale; a tertiary value is first divided by its reference building's
 * and the index compared with fixed boundaries. On both, an empty string means that no letter can
 * be given, and the message functions word the reason. EscalaEnUnidades links the two by turning
 * index boundaries into the indicator's own units, under the same test of the reference that
 * decides whether a letter exists.
 */
#include "engine/contabilidad/Letras.h"

#include <cmath>

#include "dominio/CondicionesUso.h"
#include "dominio/ZonaClimatica.h"

namespace engine::contabilidad {

namespace {

// One row per Indicador, looked up by the enum's value, so the rows must keep the enum's order.
// `refrigeracion` marks those that get no letter in the zones without a summer scale.
struct DatosIndicador {
  int columna;
  std::string_view nombre;
  bool refrigeracion;
};
// clang-format off
constexpr std::array<DatosIndicador, NumIndicadores> kIndicadores{{
    {LimiteBC::DemandaCalefaccion,     "demanda de calefacción",                           false},
    {LimiteBC::DemandaRefrigeracion,   "demanda de refrigeración",                         true},
    {LimiteBC::EmisionesCalefaccion,   "emisiones de CO2 de calefacción",                  false},
    {LimiteBC::EmisionesRefrigeracion, "emisiones de CO2 de refrigeración",                true},
    {LimiteBC::EmisionesACS,           "emisiones de CO2 de ACS",                          false},
    {LimiteBC::EmisionesTotales,       "emisiones de CO2 globales",                        false},
    {LimiteBC::CEPcalefaccion,         "energía primaria no renovable de calefacción",     false},
    {LimiteBC::CEPrefrigeracion,       "energía primaria no renovable de refrigeración",   true},
    {LimiteBC::CEPACS,                 "energía primaria no renovable de ACS",             false},
    {LimiteBC::CEPtotal,               "energía primaria no renovable global",             false},
}};
// clang-format on

const DatosIndicador& Datos(Indicador i) { return kIndicadores[static_cast<std::size_t>(i)]; }

// Must stay in rising order, since LetraIndice stops at the first boundary above the index. The
// first one also sets the smallest reference accepted by ReferenciaCalificable.
constexpr std::array<float, LimiteBC::NumFilas> kIndices{0.4f, 0.65f, 1.0f, 1.3f, 1.6f, 2.0f};

}  // namespace

int ColumnaEscala(Indicador i) { return Datos(i).columna; }
std::string_view NombreIndicador(Indicador i) { return Datos(i).nombre; }

bool EscalaEstablecida(const LimitesEscala& limites, int columna) {
  if (columna < 0 || columna >= LimiteBC::NumColumnas) return false;
  bool alguno = false;
  for (int f = 0; f < LimiteBC::NumFilas; ++f) {
    const float l = limites[f][columna];
    if (!std::isfinite(l)) return false;
    // One boundary other than 0 is enough, so a column with a 0 in its last row still counts as a
    // scale; LetraColumna deals with that case.
    alguno = alguno || l != 0.0f;
  }
  return alguno;
}

// With boundaries 10, 20, 30, 40, 50 and 60, a value of 20 is a "C", because only a strictly lower
// value keeps the better letter. A value of 55 is "E" for a new building and "F" for an existing
// one.
std::string LetraColumna(float x, const LimitesEscala& limites, int c, bool nuevo) {
  if (!EscalaEstablecida(limites, c)) return {};
  const float l1 = limites[0][c], l2 = limites[1][c], l3 = limites[2][c];
  const float l4 = limites[3][c], l5 = limites[4][c], l6 = limites[5][c];
  std::string letra = x < l1 ? "A" : x < l2 ? "B" : x < l3 ? "C" : x < l4 ? "D" : "E";
  if (!nuevo && !(x < l4)) {
    letra = x < l5 ? "E" : x < l6 ? "F" : "G";
    // Without an F/G boundary, everything past D ends at "E"; otherwise the comparison with 0
    // would make it "G".
    if (l6 == 0.0f) letra = "E";
  }
  return letra;
}

float SumaGlobal(float calefaccion, float refrigeracion, float acs, float otro) {
  return calefaccion + refrigeracion + acs + otro;
}

std::string Letra(Indicador i, float valor, const LimitesEscala& limites, bool nuevo, std::string_view zona) {
  const DatosIndicador& d = Datos(i);
  // Checked before the scale, so these zones get the dash even if their column holds boundaries.
  // The match is on the exact text: a code with a suffix goes on to the scale.
  if (d.refrigeracion && (zona == "C1" || zona == "D1" || zona == "E1")) return std::string(kSinRefrigeracion);
  return LetraColumna(valor, limites, d.columna, nuevo);
}

std::string MensajeSinEscala(Indicador i, std::string_view zona, std::string_view tipo) {
  std::string m = "No hay escala de calificación establecida para la zona climática \"" + NombreZona(zona) + "\"";
  if (!tipo.empty()) m += " (" + std::string(tipo) + ")";
  m += " en el indicador " + std::string(NombreIndicador(i)) + ": no se le asigna letra.";
  return m;
}

std::string MotivoSinLetra(Indicador i, std::string_view zona, int tipologia) {
  // Uses numbered 3 and above are treated as tertiary, where the missing piece is the reference
  // building's result and not a zone scale.
  if (tipologia >= 3)
    return "No hay calificación del indicador " + std::string(NombreIndicador(i)) +
           ": el edificio no tiene los resultados de su edificio de referencia.";
  return MensajeSinEscala(i, zona, NombreUso(tipologia));
}

std::string LetraIndice(float indice) {
  static constexpr const char* kLetras[] = {"A", "B", "C", "D", "E", "F", "G"};
  // Counts the boundaries that the index reaches. An index of 0.65 passes 0.4 and 0.65 and stops
  // at 1.0, so k is 2 and the letter "C"; from 2.0 upwards k is 6, the seventh letter.
  int k = 0;
  while (k < LimiteBC::NumFilas && !(indice < kIndices[static_cast<std::size_t>(k)])) ++k;
  return kLetras[k];
}

// A reference of 0.02 gives 0.008 and passes; 0.012 gives 0.0048 and fails. Zero, negative and NaN
// references fail as well, which keeps them out of the division in LetraFrenteAReferencia.
bool ReferenciaCalificable(float referencia) {
  // The scale's lowest boundary, class A's, times the reference must print as more than 0,00.
  return kIndices[0] * referencia >= 0.005f;
}

// An object at 90 against a reference of 100 has index 0.9, a "C".
std::string LetraFrenteAReferencia(float objeto, float referencia) {
  return ReferenciaCalificable(referencia) ? LetraIndice(objeto / referencia) : std::string();
}

// The -1 must be tested before indexing; EscalaEnUnidades turns it into a reference of 0, which
// clears the column.
int ReferenciaDeColumna(int columna) {
  switch (columna) {
    case LimiteBC::EmisionesTotales: return ReferenciaBC::EmisionesTotalesRef;
    case LimiteBC::DemandaCalefaccion: return ReferenciaBC::DemandaCalefaccionRef;
    case LimiteBC::DemandaRefrigeracion: return ReferenciaBC::DemandaRefrigeracionRef;
    case LimiteBC::EmisionesCalefaccion: return ReferenciaBC::EmisionesCalefaccionRef;
    case LimiteBC::EmisionesRefrigeracion: return ReferenciaBC::EmisionesRefrigeracionRef;
    case LimiteBC::EmisionesACS: return ReferenciaBC::EmisionesACSRef;
    case LimiteBC::CEPcalefaccion: return ReferenciaBC::EPNoRenCalefaccionRef;
    case LimiteBC::CEPrefrigeracion: return ReferenciaBC::EPNoRenRefrigeracionRef;
    case LimiteBC::CEPACS: return ReferenciaBC::EPNoRenACSRef;
    case LimiteBC::CEPtotal: return ReferenciaBC::EPNoRenTotalRef;
    default: return -1;
  }
}

LimitesEscala EscalaEnUnidades(const BaseCalculo& bc, bool terciario) {
  // Works on a copy, so the record keeps its index scale and repeated calls do not multiply it
  // twice.
  LimitesEscala l = bc.LimitesCalificacion;
  if (!terciario) return l;
  for (int c = 0; c < LimiteBC::NumColumnas; ++c) {
    const int r = ReferenciaDeColumna(c);
    const float referencia = r >= 0 ? bc.ValoresReferencia[static_cast<std::size_t>(r)] : 0.0f;
    // A reference of 50 turns the indices 0.4 to 2.0 into boundaries from 20 to 100.
    for (int f = 0; f < LimiteBC::NumFilas; ++f)
      l[f][c] = ReferenciaCalificable(referencia) ? l[f][c] * referencia : 0.0f;
  }
  return l;
}

}  // namespace engine::contabilidad
