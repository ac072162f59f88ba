#pragma once
// Monthly shading: the sun's altitude when it stands in each facade direction during a
// month, the window shading of the orientation columns west to east, and the wall shading
// from the building's remote obstacles. Run at every month change of both hourly passes;
// they write only second coefficients of map entries, through the run's handles.

#include <functional>

#include "engine/ContextoCalculo.h"

namespace engine::preproceso {

// Declination of the representative day of each month, degrees (index 1..12).
float DeclinacionMes(int mes);
// The sun's altitude in direction `dir` during month `mes` at `latitud` degrees.
AlturaSolDireccion AlturaSolMes(int mes, DireccionSol dir, float latitud);
// Height of the shadow of an obstacle `h` m high at `d` m with the sun at `altura` degrees.
float AlturaSombra(float h, float d, float altura);
// The twelve months of the five directions, kept in ctx.preproceso.sol.
void CalculaSolMensual(ContextoCalculo& ctx);

// Windows of column `columna` (1 "O" .. 5 "E") shaded by the obstacle of that column that
// lies in sun direction `dir`, given the sun's altitude there.
int FactorSombraFachada(const ColumnaHuecos& col, int columna, DireccionSol dir, const AlturaSolDireccion& sol);

// Unshaded fraction 0..1 of group `grupo` (from 0) in column `columna` under its own
// setback and overhang during month `mes`.
using SombraGrupo = std::function<float(int grupo, int columna, int mes)>;
// The own shading of the groups from their geometry (the demand stage's monthly factor).
SombraGrupo SombraGrupoDe(const ContextoCalculo& ctx);

// Second coefficient of the glazing entries facing west to east for month `mes`.
void SombrasMensualesHuecos(ContextoCalculo& ctx, int mes, const SombraGrupo& sombraGrupo);

// Shaded fraction of the building's height by the remote obstacle in `dir`; -1 when the
// sun never stands there during the month.
float FactorSombraMuro(const ObstaculosRemotos& o, DireccionSol dir, const AlturaSolDireccion& sol,
                       float alturaEdificio);
// Shaded area of a wall of area A with own-shade area V, for a shaded fraction F.
float InterpolaEstacion(bool verano, float f, float a, float v, int usoIndice);
// Second coefficient of the exterior wall entries facing west to east for month `mes`.
void SombrasMensualesMuros(ContextoCalculo& ctx, int mes);

}  // namespace engine::preproceso
