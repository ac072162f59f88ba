#pragma once
// The reference building of a tertiary certification: a copy of the building with the
// same geometry, use and systems whose envelope takes fixed reference properties by
// climate zone (opaque U and bridge psi, reference windows, glazing limits, lighting at
// its maximum efficiency value). Every value is a constant here; no file is read.

#include <string>
#include <string_view>

class Edificio;

namespace resultados {

// Group of a climate-zone code (exact text): 'a' (alfa), 'A' .. 'E', or 0 for none.
char GrupoZona(std::string_view zona);
// Winter letter of the window rules ("A" .. "E"; the alfa zones are "A"); empty for none.
std::string LetraInvierno(std::string_view zona);

// Reference U of a window (W/m2K) by winter letter, glazing fraction of its orientation
// and orientation ("N", "O", "SO", "S", "SE", "E"). 0 for a letter or orientation outside
// the table.
float UHuecoReferencia(std::string_view letra, float fraccion, std::string_view orientacion);
// Solar factor of the glass of a window of that U.
float FactorSolarVidrio(float u);
// Reference solar factor by zone code, glazing fraction, orientation and use index; 1.0
// where the table holds no value. The island codes (ending in "c") and "alfaNc" read the
// row of their code without the suffix.
float FactorSolarReferencia(std::string_view zona, float fraccion, std::string_view orientacion, int tipologia);

// The window step on zone 0 of `e` after the area folding: per-column U, solar and area
// factors, glazing limits of facades (60 %) and skylights (5 %), no movable shading and
// the permeability of the winter letter.
void VentanasReferencia(Edificio& e, std::string_view zona, int tipologia);

// Turns `e` (a fresh copy of the building, with no calculation object yet) into its
// reference building. Run once per copy.
void CreaEdificioReferencia(Edificio& e);

}  // namespace resultados
