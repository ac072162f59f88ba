#pragma once
// Yearly results of a run: electricity totals, the photovoltaic shares, the improvement
// measures with a fixed efficiency, the conversion of every service's monthly final energy
// into primary energy and CO2, and the year entries per m2.

#include <string_view>

#include "model/BaseCalculo.h"

namespace engine::demanda {

// Carriers of the conversion.
enum class Vector {
  Electricidad,
  GasNatural,
  GasoleoC,
  GLP,
  Carbon,
  BiomasaPellet,
  BiomasaOtros,
  MedioAmbiente,
  SolarTermica,
  SolarFotovoltaica,
};
// Carrier of a measure's text ("Electricidad", "GasNatural", "Gasoleo_C", "GLP", "Carbon",
// "Biomasa_Pellet", "Biomasa_Otros"); false for any other text.
bool VectorDeTexto(std::string_view texto, Vector& v);

// Kind of conversion: 0 unchanged, 1 total primary, 2 non-renewable primary, 3 renewable
// primary, 4 CO2.
class ConversionEnergia {
 public:
  // Factors of `bc`; the electricity of the region of the province.
  ConversionEnergia(const BaseCalculo& bc, std::string_view provincia);
  float Convierte(Vector v, int tipo, float kwh) const;

 private:
  const BaseCalculo& bc_;
  int electricidad_;
};

// Slot of the electricity factors for a province (peninsular unless islands or the two cities).
int RanuraElectricidad(std::string_view provincia);

struct AjustesResultados {
  float area = 0;               // floor area of zone 0
  bool equiposDefecto = false;  // "SI"
  bool defectoEnFrio = true;    // "Equipos_Defecto" is not "NO"
};

// The phase over the run's record. A measure whose carrier is not known books nothing
// here; the run refuses such a measure before it starts (MedidaValida).
void CalculaResultadosAnuales(BaseCalculo& bc, const AjustesResultados& a, const ConversionEnergia& c);

// Empty when the record's "CasoConcreto" measures can be booked; otherwise why not.
std::string MedidasNoValidas(const BaseCalculo& bc);

}  // namespace engine::demanda
