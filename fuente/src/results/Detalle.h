#pragma once
// Where the heating and cooling results go: the year's heating and cooling figures of a
// building (emissions or demand) spread over the entries of its element map in
// proportion to each entry's heat flow in the hours the zone needs heating or cooling,
// month by month, and the pies of the "Detalle" page built from those shares.

#include <array>
#include <string>
#include <vector>

#include "results/Graficos.h"

class Registrador;
struct BaseCalculo;
struct Valores;

namespace resultados {

enum class SalidaDetalle { Emisiones = 0, Demanda = 1 };
enum class AnalisisDetalle { Globales = 0, PorGrupos = 1, CerrOpacos = 2, Huecos = 3, PorOrientaciones = 4 };

// One distributed entry of the map and its shares of the year's figures by month.
struct CuotaElemento {
  const Valores* entrada = nullptr;
  std::array<float, 13> mes{};  // 1..12; heating and cooling shares booked together
  float calefaccion = 0;        // the shares of the heating figure, in whatever month
  float refrigeracion = 0;      // the shares of the cooling figure
  float anual = 0;
};

// What the distribution reads: the map of the building's own run, its zone-0 hourly
// heating (below 0 when heating) and cooling (above 0 when cooling) demand, and the
// year's figures to spread.
struct EntradaReparto {
  const Registrador* mapa = nullptr;
  const std::vector<float>* demandaCalefaccion = nullptr;  // index = hour 1..8760
  const std::vector<float>* demandaRefrigeracion = nullptr;
  float totalCalefaccion = 0;    // TH
  float totalRefrigeracion = 0;  // TC
};

// Shares of the entries of the five distributed groups, in map order. The heating
// shares add up to TH and the cooling shares to TC, unless no hour had a flow to share.
// The zone area cancels out of every share, so it is not needed.
std::vector<CuotaElemento> Reparte(const EntradaReparto& e);

struct ModeloDetalle {
  // Chart1 heating, Chart2 cooling, Chart3 totals, Chart4 bars by service.
  std::array<ModeloGrafico, 4> graficos;
  float L = 0, K = 0, T = 0;  // season totals of the refill
};

struct EntradaDetalle {
  SalidaDetalle salida = SalidaDetalle::Emisiones;
  AnalisisDetalle analisis = AnalisisDetalle::Globales;
  std::string zonaClimatica;
  std::vector<std::string> nombresHuecos;  // window group n is [n - 1]
  char separador = ',';                    // of the numbers in titles
  // A tertiary building's lighting CO2 per m2 (0 for a dwelling): its certified total holds it.
  float iluminacion = 0;
};

// TH, TC and TA of the record for the output kind (TA is 0 with "Demanda").
std::array<float, 3> TotalesDetalle(const BaseCalculo& bc, SalidaDetalle s);

// The charts of one refill from the shares of the building's own run.
ModeloDetalle LlenaDetalle(const std::vector<CuotaElemento>& cuotas, float totalACS, const EntradaDetalle& e);

// Zones without a cooling season show no cooling pie.
bool SinRefrigeracion(const std::string& zonaClimatica);

// What the page shows for its choices: the heating and cooling panels or the totals
// panel, the bars by service (totals of "Globales" only) and the output-kind choice.
struct PanelesDetalle {
  bool calefaccion = false, refrigeracion = false, total = false, barras = false, tipoSalida = false;
  friend bool operator==(const PanelesDetalle&, const PanelesDetalle&) = default;
};
PanelesDetalle Paneles(bool totales, AnalisisDetalle a, const std::string& zonaClimatica);

// Labels of single elements.
std::string EtiquetaOpaco(const Valores& v);              // "Cerr.Opacos"
std::string SufijoHueco(const std::string& orientacion);  // "Huecos": ".N" ... ".So.", "" for none

// Legend titles of the heating and cooling pies for the output kind.
std::array<std::string, 2> TitulosLeyenda(SalidaDetalle s);

}  // namespace resultados
