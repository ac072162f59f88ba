#pragma once
// The base building ("Actual") beside the improved one ("Rehab."): the year's heating and
// cooling demand and, for one kind of result, heating, cooling, hot water, ventilation and
// their total per m2, with the saving of each, the HE0 limit beside the primary-energy
// totals and the global letters of CO2 and non-renewable primary energy.

#include <array>
#include <string>
#include <string_view>

#include "results/Graficos.h"

struct BaseCalculo;

namespace resultados {

// Index of the kind of result, as the page's choice lists them.
enum class TipoComparacion {
  EnergiaFinal = 0,
  PrimariaTotal = 1,
  PrimariaNoRenovable = 2,
  PrimariaRenovable = 3,
  Emisiones = 4
};

// The charts of the page, in this order.
enum GraficoComparacion : int {
  DemandaCale = 0,
  DemandaRefri,
  EmisionesCale,
  EmisionesRefri,
  EmisionesACS,
  EmisionesVent,  // never shown
  EmisionesTotales,
  NumGraficosComparacion,
};

struct ModeloComparacion {
  std::array<ModeloGrafico, NumGraficosComparacion> graficos;
  std::array<std::string, NumGraficosComparacion> ahorros;  // "" where there is none
  bool letras = false;                                      // the rating block is shown
  std::string letraActual, letraRehabilitado;
  // The buildings whose results are missing, as the page tells the user; "" when both have them.
  std::string sinCalcular;
};

// A building's last run as the page compares it: its record, or null when the building
// holds none (never calculated, or its last run did not end), and zone 0's floor area.
struct Comparado {
  Comparado(const BaseCalculo* r = nullptr, float a = 0) : registro(r), area(a) {}  // NOLINT: a record converts
  const BaseCalculo* registro;
  float area;
};

// A null record draws no bar and no saving is computed against it. Every figure is on the
// certificate's basis: final energy is what the building buys (the registry file's), the
// fans' electricity inside heating and cooling as their primary energy and CO2 are; the
// totals are the certificate's globals, a tertiary building's lighting included, so the
// ventilation bar (never shown) is never added to them again. `provincia` gives the
// factors of the lighting's total and renewable primary energy.
ModeloComparacion Compara(Comparado base, Comparado mejorado, TipoComparacion tipo, char separador,
                          bool terciario = false, std::string_view provincia = {});

// "Ahorro: -25 %"; "" for a base value of 0.
std::string TextoAhorro(float base, float mejorado, char separador);

}  // namespace resultados
