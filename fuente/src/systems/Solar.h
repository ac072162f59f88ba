#pragma once
// The building's centralised solar thermal installation and its photovoltaic
// panels, as the systems window's two solar pages size and show them: the
// solar loop in proportion to the collector area, the default installation
// from the daily hot-water demand, collector kinds, collector-loop fluids and
// the panel area and losses.

#include <optional>
#include <string>

namespace solar {

// Loop data derived from the total collector area.
struct CircuitoSolar {
  float caudalColector = 0;       // l/h
  float caudalDeposito = 0;       // l/h
  float caudalRecirculacion = 0;  // l/h
  float volumen = 0;              // l
  float ld = 2;
  float ua = 0;               // W/K
  float eficiencia = 70;      // %
  float areaSerpentin = 0;    // m2
  float controlTmin = 2;      // K
  float perdidaColector = 4;  // m of water column
  float perdidaDeposito = 2;
  float perdidaRecirculacion = 2;
  float longitudTuberias = 50;   // m
  float perdidaTuberias = 0.2f;  // W/(m K)
  float potencia = 0;            // W, the exchanger
};

// An empty area of one collector counts 2 m2.
constexpr float kAreaColectorDefecto = 2.0f;

// UA of a cylindrical tank of the given volume with L/D 2.
float UADeposito(float litros);
// Exchanger power for `area` m2 of collectors: 60 l/h per m2, 15 K, effectiveness 0.7.
float PotenciaIntercambiador(float area);
// Loop sized for `area` m2; the exchanger inside a tank (systems 1 and 3) needs a
// lower collector head when `tipoSistema` asks for it (-1: the sizing head of 4 m).
CircuitoSolar DimensionaCircuito(float area, int tipoSistema = -1);
// "Pot (P W) Tcapta,e(60ºC) Tload,e(45º)".
std::string EtiquetaIntercambiador(float potencia, char separador);

// Collectors of the default installation: one per 110 l of daily demand; a
// dwelling within a block counts the block's dwellings.
int ColectoresPorDemanda(int tipologia, float litrosDia, float viviendasBloque);

// Efficiency-curve coefficients of a collector kind (0 flat, 1 selective, 2 evacuated).
struct CurvaCaptador {
  float aa, bb, cc;
};
std::optional<CurvaCaptador> CurvaTipoCaptador(int item);
// The kind whose curve the coefficients are (as the page shows them, to four decimals);
// -1 for a curve of no kind (typed from a collector's sheet).
int TipoDeCurva(float aa, float bb, float cc);

// Collector-loop fluid: water (item 0) or water with 10 % to 50 % ethylene glycol.
struct FluidoColector {
  float congelacion;  // degC
  float cp;           // J/(kg K)
  float densidad;     // kg/m3
};
std::optional<FluidoColector> FluidoDeItem(int item);

// Item of the five-item system group for a stored kind: above 4 the last, below 0 none (-1).
int ItemSistema(int tipo);

// Photovoltaic panels: 1/0.17 m2 per kWp.
float SuperficiePaneles(float kWp);

// Ranges the photovoltaic entries are held to, so production is never negative.
struct Rango {
  float minimo, maximo;
};
constexpr Rango kRangoPerdidas{0, 100};
constexpr Rango kRangoAzimut{-180, 180};
constexpr Rango kRangoInclinacion{0, 90};
bool DentroDe(float v, Rango r);

// The photovoltaic page's total loss, %: the sum of the three losses as it shows them
// (soiling and inverter whole, the cell's to one decimal), so that the column adds up.
float TotalPerdidasFV(float suciedad, float celula, float conversor);

}  // namespace solar
