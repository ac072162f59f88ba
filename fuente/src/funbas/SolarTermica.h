#pragma once
// Solar thermal system: useful power of a collector field in one hour, and the
// minimum solar fraction of hot water the building code requires.

#include <string_view>

namespace TFunBas {

// Useful power (W) of N collectors of area A (m2) with efficiency curve eta0, a1, a2,
// specific flow q (kg per m2 of collector per hour), inlet Tin, irradiance G (W/m2),
// ambient Ta, minimum rise dTmin and fluid specific heat cp (J/kgK).
float PotenciaUtilCaptadores(float area, float numero, float eta0, float a1, float a2, float caudal, float tEntrada,
                             float irradiancia, float tAmbiente, float saltoMinimo, float cp);

// Minimum solar fraction (0 to 1) for a solar zone "I" to "V" and a daily demand in litres.
// A zone text outside the five gives 0.
float ContribucionSolarMinimaZona(std::string_view zona, float demandaDiaria);

}  // namespace TFunBas
