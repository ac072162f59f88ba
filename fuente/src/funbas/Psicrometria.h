#pragma once
// Moist-air properties at a total pressure. Called every hour for every
// installation: closed formulas, bounded bisections and scans, no allocation.
// Units: ºC, Pa, kg water / kg dry air, % relative humidity, kJ/kg dry air, m3/kg.

namespace TFunBas {

double PresionSaturacion(double temperatura);
float PresionAtmosferica(float altitud);
float HumedadDePresionVapor(float presionVapor, float presion);
float HumedadAbsoluta(float temperatura, float humedadRelativa, float presion);
float HumedadSaturacion(float temperatura, float presion);
float PresionVapor(float humedad, float presion);
float HumedadRelativa(float temperatura, float humedad, float presion);
float TemperaturaRocio(float humedad, float presion);
float TemperaturaHumedaEnsayo(float tSeca, float humedad, float humedadSaturacionEnsayo);
float TemperaturaHumeda(float tSeca, float humedad, float presion);
float HumedadPsicrometrica(float tSeca, float tHumeda, float humedadSaturacionHumeda);
float HumedadDeTemperaturaHumeda(float tSeca, float tHumeda, float presion);
float Entalpia(float temperatura, float humedad);
float HumedadDeEntalpia(float temperatura, float entalpia);
float VolumenEspecifico(float temperatura, float humedad, float presion);
float TemperaturaDeEntalpia(float humedadRelativa, float entalpia, float presion);
float FactorEntalpias(float t1, float humedadRelativa1, float presion, float t2);
float TemperaturaRocioAparato(float factorSensible, float t1, float humedad1, float presion);

// Rated state of a coil, constant per installation: compute it once per run.
struct NominalBateria {
  float volumen = 0;          // specific volume at the rated inlet
  float entalpia = 0;         // enthalpy at the rated inlet
  float entalpiaAparato = 0;  // enthalpy at the rated apparatus dew point
};
NominalBateria CalculaNominalBateria(float tSecaNominal, float tHumedaNominal, float qTotalNominal,
                                     float qSensibleNominal, float presion);
float FraccionCargaSensibleBateria(const NominalBateria& nominal, float qTotalNominal, float qSensibleNominal,
                                   float presion, float tSeca, float tHumeda, float carga);
// The full form: rated conditions, actual inlet and load; two arguments are not used.
float FraccionCargaSensibleBateria(float tSecaNominal, float tHumedaNominal, float tExteriorNominal,
                                   float qTotalNominal, float qSensibleNominal, float presion, float tSeca,
                                   float tHumeda, float noUsado, float carga);

}  // namespace TFunBas
