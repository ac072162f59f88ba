#pragma once
// Yearly results of a run: electricity totals, the photovoltaic shares, the improvement
// measures with a fixed efficiency, the conversion of every service's monthly final energy
// into primary energy and CO2, and the year entries per m2.

#include <optional>
#include <string>
#include <string_view>

#include "engine/contabilidad/Conversion.h"
#include "model/BaseCalculo.h"

namespace engine::demanda {

// Carrier of a measure's text ("Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon",
// "Biomasa_Pellet", "Biomasa_Otros"); nothing for any other text.
std::optional<contabilidad::Vector> VectorMedida(std::string_view texto);

// The run's factors, resolved once for the province of the building.
using ConversionEnergia = contabilidad::TablaConversion;

struct AjustesResultados {
  float area = 0;               // floor area of zone 0
  bool equiposDefecto = false;  // "SI"
  bool defectoEnFrio = true;    // "Equipos_Defecto" is not "NO"
  float ratioSolar = 1;         // the rating's correction of the collected heat (RatioSolar)
  // The building is charged no cooling (SinRefrigeracion): nor is a measure that replaces
  // its cooling generator.
  bool sinRefrigeracion = false;
};

// The phase over the run's record. A measure whose carrier is not known books nothing
// here; the run refuses such a measure before it starts (MedidaValida).
void CalculaResultadosAnuales(BaseCalculo& bc, const AjustesResultados& a, const ConversionEnergia& c);

// Empty when the record's "CasoConcreto" measures can be booked; otherwise why not.
std::string MedidasNoValidas(const BaseCalculo& bc);

}  // namespace engine::demanda
