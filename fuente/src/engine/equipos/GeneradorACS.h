#pragma once
// The generator that charges a hot-water tank, one minute at a time: a boiler,
// an air-to-water heat pump, or a heat pump with a back-up boiler for cold
// hours, through an external exchanger ("Intercamb+Depósito") or a coil in
// the tank ("Interacumu+lado_generador"). The loop pumps follow a thermostat
// on layer 2 whose state the caller carries in the two flows.

#include "model/SistemaResidencial.h"

namespace engine::equipos {

enum class DistribucionGenerador { Intercambiador, Serpentin, Otra };
enum class TipoGeneradorACS { Caldera, BombaCalor, BombaCalorCaldera, Otro };

// What does not change within a run, from the installation record.
struct GeneradorACS {
  DistribucionGenerador distribucion = DistribucionGenerador::Otra;
  TipoGeneradorACS tipo = TipoGeneradorACS::Otro;
  float TaltaD = 0, TbajaD = 0;
  float eficiencia = 0;                   // exchanger effectiveness, fraction
  float caudalDEP = 0;                    // kg/s
  float caudalGEN1 = 0;                   // kg/s
  float uaSerpentin = 0;                  // W/K of the coil in each of layers 3-5
  float aSerpentin = 1;                   // exp(-uaSerpentin / (caudalGEN1 cp))
  float qCaldera1 = 0, rendCaldera1 = 0;  // W, fraction
  float qCaldera2 = 0, rendCaldera2 = 0;
  float qBombaCalor = 0;   // W, after the line loss of a split unit
  float weBombaCalor = 0;  // W
  float EControlTe = 0;
  float qApoyoTermo = 0;                      // W
  const CamposInstalacion* curvas = nullptr;  // the record whose curves apply
};
GeneradorACS PreparaGeneradorACS(const CamposInstalacion& inst, float cp);

// The hour's outdoor dry and wet bulb and where in the run the minute falls.
struct MinutoGenerador {
  float TSE = 0;
  float THE = 0;
  bool primerPaso = false;   // first minute of an hour
  bool primeraHora = false;  // first minute of hour 1: the exchanger inlet is 60 degC
  float TD1 = 0;             // top layer at the end of the previous hour
};

// One minute: returns the temperature of the water charging the tank (0 when
// the generator does not run); sets the heat delivered `Qgen` and the input
// `Consumo` (W) and the back-up heater `QApoyo` (W). `caudal1` and `caudal2`
// (kg/s) carry the pumps' thermostat state. Delivered heat is never negative.
float SimulaGeneradorACS(const GeneradorACS& g, float cp, float T2, float T3, float T4, float T5,
                         const MinutoGenerador& m, float& Qgen, float& Consumo, float& QApoyo, float& caudal1,
                         float& caudal2);

}  // namespace engine::equipos
