#pragma once
// A generator's performance curves held to what a machine gives over the temperatures and
// load fractions a run evaluates them at: each capacity, consumption or efficiency factor
// stays within its bounds wherever the building's run can take it. The curves page, the
// project reader and the data check before a calculation take this one rule; the water the
// run takes is worked out by the functions below, which the engine's generators call too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/SistemaResidencial.h"

namespace TFunBas {

// The water a generator's curves are taken at, as the run picks it hour by hour.
// A tank is charged at its top set point and 5 K.
float CargaDeposito(const CamposInstalacion& inst);
// A heat pump on its own curves: the tank's charge for hot water, the heating circuit's supply
// for heating, the hotter of the two for both.
float ImpulsionBombaCalor(const CamposInstalacion& inst, bool acs, bool calefaccion);
// A boiler's temperature curve: the heating circuit's supply while it heats, the hot water's else.
float ImpulsionCaldera(const CamposInstalacion& inst, bool calefaccion);
// Whether the generator charges its tank minute by minute, through an exchanger or a coil: its
// supply then runs from the tank's coldest water up to the charge.
bool CargaPorMinutos(const CamposInstalacion& inst);

// A tank charged through an exchanger ("Intercamb+Depósito"): the water its generator supplies
// is that coming in raised by the heat `q` (W) over the smaller of the two loops' flows
// `caudal` (kg/s) of water of specific heat `cp` (J/(kg K)) and the exchanger's effectiveness.
// A heat pump takes its capacity there, before its supply is capped at the charge.
inline float SalidaIntercambiador(float entrada, float q, float caudal, float cp, float eficiencia) {
  return entrada + q / (caudal * cp * eficiencia);
}
// The water coming into the exchanger in the year's first minute, before the tank has any.
inline constexpr float kEntradaIntercambiadorInicial = 60.0f;
inline constexpr float kCpAgua = 4184.0f;  // J/(kg K)
// A heat pump's rated heat (W) as its tank's generator gives it: less a split unit's line loss.
float CalorBombaCalorDeposito(const CamposInstalacion& inst);

struct Intervalo {
  float desde, hasta;
};

// What the run evaluates an installation's curves at besides its own entries (its supplies
// and its tank's set points): the services it gives, the outdoor air, the mains water.
struct DominioCurvas {
  bool acs = true, calefaccion = true, refrigeracion = true;
  // The wet bulb (heating, hot water) and dry bulb (cooling) of every hour of the shipped
  // climate files (databaseCTE/Zona*.met), the wet bulb at the pressure of altitude 0 as the run
  // works it out, to whole degrees outward. Cooling is held from 10 ºC outdoors: below it the
  // built-in units' own curves reach 3,7 times their rated efficiency (-6 ºC), so the few
  // cooling hours of a cold day are not a machine's test.
  Intervalo humedaExterior{-7, 27};
  Intervalo secaExterior{10, 39};
  // The coldest mains water a tank takes: at the least liquid water. Not the building's months,
  // which only its calculation works out: the reader, the page and the data check hold a curve
  // over the same domain, so none of them refuses what another keeps.
  float aguaRed = 0;
};
// The domain of the installations of a service of type `tipo` ("ACS", "ACS+Calefaccion" ...;
// every side for a type not named).
DominioCurvas DominioDeServicio(std::string_view tipo);

// A curve of `inst` that leaves its bounds somewhere in its working range.
struct CurvaFuera {
  std::string_view grupo;  // its coefficients' group in the project file: "aaQ" ... "gC"
  std::string mensaje;     // named as the curves page captions it, with the point and the bounds
};

// The curves the configuration of `inst` runs with over `dominio` (a curve all zero is none: the run tells
// it) that leave their bounds, in the order of the page; empty when every one stays within.
// A factor of a capacity or consumption over temperature stays within 0,1 to 3 and their
// efficiency (capacity over consumption) at most 4; a part-load curve stays above 0 and at
// most 3, and its efficiency (load over the curve) at most 2; a boiler's efficiency factors
// within 0,3 to 1,3.
std::vector<CurvaFuera> CurvasFueraDeLimites(const CamposInstalacion& inst, const DominioCurvas& dominio = {});

// The groups of an installation's curve coefficients, as the project file names them
// ("aaQ0" ... "gC3"), in the order of the curves page.
inline constexpr std::string_view kGruposCurvas[] = {"aaQ", "abQ", "baQ", "bbQ", "cQ", "aR",
                                                     "eR",  "bR",  "cR",  "cC",  "gC"};

// The coefficients of the group `grupo` of `inst` (nullptr for no group), and how many.
float* CoeficientesDeGrupo(CamposInstalacion& inst, std::string_view grupo, std::size_t& n);
const float* CoeficientesDeGrupo(const CamposInstalacion& inst, std::string_view grupo, std::size_t& n);

}  // namespace TFunBas
