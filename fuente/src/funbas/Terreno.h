#pragma once
// Elements against the ground and towards unconditioned spaces: the tabulated
// U values of the building code's envelope document, and the steady and
// periodic heat-transfer coefficients after EN ISO 13370.

#include <string_view>

namespace TFunBas {

float InterpolaBilineal(float x, float x0, float x1, float y, float y0, float y1, float v00, float v01, float v10,
                        float v11);

float UTablaSoleraA(float ra, float d, float bPrima);  // slab on the ground (depth 0.5 m or less)
float UTablaSoleraB(float r, float z, float bPrima);   // buried slab
float UTablaMuroEnterrado(float r, float z);           // wall against the ground
float UTablaCamara(float bPrima, float r);             // floor over a crawl space
// Reduction factor b; case "+ Aislado", "= Aislado", "- Aislado"; ventilation "Poco Vent" or other.
// An unknown case text gives 1 (no reduction).
float FactorB(float x, std::string_view caso, std::string_view ventilacion);

// Edge insulation "SinAislamiento", "Continuo" or "Periferico".
float USuelo(float u, float area, float perimetro, float z, std::string_view aislamiento, float d, float ra);
float UMuroTerreno(float u, float z);
float USueloCamara(float u, float area, float perimetro);
// Airtightness level index 0 to 4 of the unconditioned space.
float UParticionNoHabitable(float areaParticion, float uParticion, float areaEnvolvente, float uEnvolvente,
                            int nivelEstanqueidad);

// Coefficients in W/K; 0 when U or the area is 0.
float HSueloCamara(float u, float area);
float HpeSueloCamara(float u, float area);
float HpiSueloCamara(float u, float area);
float HpiSueloEnterrado(float u, float area, float fraccionDeducida);
float HpeMuroEnterrado(float u, float areaMuro, float z, float fraccionDeducida);
float HMuroEnterrado(float u, float areaMuro, float z, float fraccionDeducida);
float HpeSolera(float u, float area, float perimetro, float z, float d, float rn, std::string_view aislamiento);
float HpiSolera(float u, float area, float perimetro, float z, float d, float rn, std::string_view aislamiento);
float HSolera(float u, float area, float perimetro, float z, float d, float rn, std::string_view aislamiento);

}  // namespace TFunBas
