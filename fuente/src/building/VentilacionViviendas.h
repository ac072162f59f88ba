#pragma once
// Ventilation of dwellings: the minimum flow of the building code's HS3
// section from the dwelling typologies, and the rules that keep the
// typologies consistent with the building use.

#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"

namespace edificio {

inline constexpr int kNumTipologias = 6;  // typologies A to F
// Highest renewals per hour the final entry accepts (key "Renov").
inline constexpr float kRenovacionesMaximas = 30.0f;

// Flows of one dwelling with b double bedrooms, s living/dining rooms and w
// wet rooms, l/s. Source: CTE DB-HS3 (2019), table 2.1; the extraction is
// raised to the row's minimum.
struct CaudalesVivienda {
  float admision;
  float extraccion;
};
CaudalesVivienda CaudalesViviendaHS3(int dormitorios, int estarComedor, int banos);
// Typology A (k 0) is always in use; typology k (B 1 ... F 5) when IndiceTipologias >= k.
bool TipologiaEnUso(const Ventilacion& v, int k);
// Minimum flow of the typologies in use, l/s: dwellings x the larger of admission and extraction.
float CaudalViviendasHS3(const Ventilacion& v);
// Renewals per hour of that flow in a volume of `volumen` m3; 0 for a tertiary
// use and for a volume that is not positive (nothing divides by zero).
float CaudalMinimoHS3(const DatosGenerales& g, const Ventilacion& v, float volumen);

// The page loader's normalisation for a residential use `uso` (0 to 2): one
// dwelling in a single-family house or a dwelling in a block; typologies not in
// use hold 0 dwellings and their starting room counts. IndiceTipologias is kept
// within 0 to 5.
void NormalizaTipologias(Ventilacion& v, int uso);
// The typology selector: `n` typologies beyond A in use (0 to 5); those newly
// in use get 1 dwelling when they had none, the others 0 dwellings.
void CambiaNumeroTipologias(Ventilacion& v, int n);

}  // namespace edificio
