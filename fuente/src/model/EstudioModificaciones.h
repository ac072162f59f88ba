#pragma once
// Improvement study of a building: 39 arrays indexed by the measure slot
// (0 unused, 1 the building without measures, 2-285 the measures, 286 the
// closing run) and 22 working values of one evaluation.

#include <array>
#include <cstdint>
#include <string>
// Hand-aligned tables.
// clang-format off

inline constexpr int NumRanurasMejora = 287;

struct EstudioModificaciones {
  using Numeros = std::array<float, NumRanurasMejora>;
  using Textos = std::array<std::string, NumRanurasMejora>;

  Numeros DemandaTotal{};             // 0
  Numeros DemandaCale{};              // 1
  Textos LetraDemandaCale;            // 2
  Numeros DemandaRef{};               // 3
  Textos LetraDemandaRef;             // 4 "( - )" when cooling demand is not rated
  Numeros EnergiaFinalTotal{};        // 5
  Numeros CopiaEnergiaFinalACS{};     // 6
  Numeros CopiaEnergiaFinalCal{};     // 7
  Numeros CopiaEnergiaFinalRef{};     // 8
  Numeros EnergiaFinalACS{};          // 9
  Numeros EnergiaFinalCal{};          // 10
  Numeros EnergiaFinalRef{};          // 11
  Numeros EPTotalGlobal{};            // 12 not kept by the building's setter
  Numeros EPTotalCal{};               // 13 not kept
  Textos Texto14;                     // 14 not kept
  Numeros EPTotalRef{};               // 15 not kept
  Textos Texto16;                     // 16 not kept
  Numeros EPTotalACS{};               // 17 not kept
  Textos Texto18;                     // 18 not kept
  Numeros EnergiaPrimariaTotal{};     // 19
  Textos LetraEnergiaPrimariaTotal;   // 20
  Numeros EnergiaPrimariaCal{};       // 21
  Textos LetraEnergiaPrimariaCal;     // 22
  Numeros EnergiaPrimariaRef{};       // 23
  Textos LetraEnergiaPrimariaRef;     // 24
  Numeros EnergiaPrimariaACS{};       // 25
  Textos LetraEnergiaPrimariaACS;     // 26
  Numeros MejoraSeleccionada{};       // 27 1.0 picked, 0.0 not
  Numeros PrecioMejora{};             // 28 euros
  Numeros AmortMejora{};              // 29 years
  Numeros EmisionesTotal{};           // 30
  Textos LetraEmisionesTotal;         // 31
  Numeros EmisionesCal{};             // 32
  Textos LetraEmisionesCal;           // 33
  Numeros EmisionesRef{};             // 34
  Textos LetraEmisionesRef;           // 35
  Numeros EmisionesACS{};             // 36
  Textos LetraEmisionesACS;           // 37
  // 38: the fingerprint of the building slot n was evaluated on (HuellaEdificio); 0 for a
  // slot never evaluated or whose calculation did not end. No file holds it.
  std::array<std::uint64_t, NumRanurasMejora> HuellaRanura{};

  // Yearly results of the measure under evaluation (cooling, heating, hot
  // water, spare) for demand, final energy, total and non-renewable primary
  // energy, then three values of a fifth quantity and the three CO2
  // emissions. Not kept by the building's setter.
  std::array<float, 22> ValoresTrabajo{};

  friend bool operator==(const EstudioModificaciones&, const EstudioModificaciones&) = default;
};

// The building's setter: copies arrays 0-11 and 19-38 of `origen` into
// `destino`; arrays 12-18 and the working values keep destino's values.
void EscribeEstudioModificaciones(EstudioModificaciones& destino,
                                  const EstudioModificaciones& origen);

// What measure `ranura` saves on a quantity against the building without measures (slot 1);
// negative when the measure makes it worse. The reports and the certificate give this figure.
double DiferenciaSituacionInicial(const EstudioModificaciones::Numeros& serie, int ranura);

// A tertiary slot's lighting: its global holds it, the slot keeps only the services, so it is
// the rest of the global. A dwelling's global has no lighting.
double IluminacionDeRanura(const EstudioModificaciones::Numeros& global, const EstudioModificaciones::Numeros& cal,
                           const EstudioModificaciones::Numeros& ref, const EstudioModificaciones::Numeros& acs,
                           int ranura);

// Text of the standard measure of a slot; empty for a slot without one.
std::string MedidasMejoraEstandar(int ranura);
// clang-format on
