#pragma once
// The rating letter "A" (best) to "G" of an energy indicator against the six class
// boundaries of its column of the rating scale.

#include <array>
#include <string>
#include <string_view>

#include "model/BaseCalculo.h"

namespace engine::contabilidad {

enum class Indicador : int {
  DemandaCalefaccion,
  DemandaRefrigeracion,
  EmisionesCalefaccion,
  EmisionesRefrigeracion,
  EmisionesACS,
  EmisionesGlobal,
  EPCalefaccion,
  EPRefrigeracion,
  EPACS,
  EPGlobal,
};
inline constexpr int NumIndicadores = 10;

// Column of the scale that rates the indicator.
int ColumnaEscala(Indicador i);
// The indicator's name as the messages give it ("demanda de calefacción" ...).
std::string_view NombreIndicador(Indicador i);

// The letter of a cooling indicator in the zones without a summer scale.
inline constexpr std::string_view kSinRefrigeracion = "( - )";

using LimitesEscala = std::array<std::array<float, LimiteBC::NumColumnas>, LimiteBC::NumFilas>;

// A column holds a scale when its six boundaries are not all 0 and are numbers.
bool EscalaEstablecida(const LimitesEscala& limites, int columna);

// Letter of one value on one column; a value equal to a boundary takes the worse letter.
// A new building stops at "E"; an existing one goes on to "F" and "G" unless its F/G
// boundary is 0. Empty when the column holds no scale: no letter is given then.
std::string LetraColumna(float valor, const LimitesEscala& limites, int columna, bool nuevo);

// Letter of an indicator: the cooling indicators of zones "C1", "D1" and "E1" are "( - )";
// the global ones rate the single-precision sum of their terms.
std::string Letra(Indicador i, float valor, const LimitesEscala& limites, bool nuevo, std::string_view zona);
float SumaGlobal(float calefaccion, float refrigeracion, float acs, float otro = 0.0f);

// The message that goes with a refused letter.
std::string MensajeSinEscala(Indicador i, std::string_view zona, std::string_view tipo);
// Why a building of use `tipologia` in `zona` has no letter of the indicator: a dwelling's
// zone and type have no scale (the use named as the title page names it), a tertiary
// building has no reference results. The certificate refusal and the reports say this.
std::string MotivoSinLetra(Indicador i, std::string_view zona, int tipologia);

// Letter of an object/reference index of a tertiary building (index scale of the rating
// display: 0.4, 0.65, 1.0, 1.3, 1.6, 2.0; an index equal to a boundary takes the worse
// letter, as on the residential scales).
std::string LetraIndice(float indice);

// Whether a tertiary building's indicator has a reference to be rated against: one whose
// scale would print a boundary as 0,00 (class A's, 0.4 times the reference, below 0.005 per
// m2) gives an index of nothing, so the indicator then has no letter and no scale, as
// cooling where it is not rated.
bool ReferenciaCalificable(float referencia);

// Letter of a tertiary building's indicator by its index against the reference building's
// value; empty when that reference is not ReferenciaCalificable.
std::string LetraFrenteAReferencia(float objeto, float referencia);

// The reference building's value (ReferenciaBC) that a tertiary building's index scale of
// a column is a multiple of; -1 for a column the certificate does not draw.
int ReferenciaDeColumna(int columna);
// The scales in their indicators' own units: a residential building's as they are, a
// tertiary one's indices times its reference building's value (a column whose reference
// is not ReferenciaCalificable is all 0: no scale).
LimitesEscala EscalaEnUnidades(const BaseCalculo& bc, bool terciario);

}  // namespace engine::contabilidad
