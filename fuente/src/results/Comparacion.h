#pragma once
// The base building ("Actual") beside the improved one ("Rehab."): the year's heating and
// cooling demand and, for one kind of result, heating, cooling, hot water, ventilation and
// their total per m2, with the saving of each, the HE0 limit beside the primary-energy
// totals and the global letters of CO2 and non-renewable primary energy.

#include <array>
#include <string>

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

// The record of a building's last run, or null when the building holds none (never
// calculated, or its last run did not end): its bars are then not drawn and no saving
// is computed against it. The totals of CO2 and non-renewable primary energy beside the
// letters are the globals the certificate gives, a tertiary building's lighting included.
ModeloComparacion Compara(const BaseCalculo* base, const BaseCalculo* mejorado, TipoComparacion tipo, char separador,
                          bool terciario = false);

// "Ahorro: -25 %"; "" for a base value of 0.
std::string TextoAhorro(float base, float mejorado, char separador);

}  // namespace resultados
