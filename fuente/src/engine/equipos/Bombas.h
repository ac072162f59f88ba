#pragma once
// Electric power of the auxiliary equipment of an installation: terminal-unit
// fans and circulation pumps at a load fraction. Plain functions, no state.

#include <string_view>

namespace engine::equipos {

// Control kinds of a circulation pump ("Cte", "Vble P=Cte", "Vble Po=P/2",
// "Vble DT=Cte"); any other text runs at constant power.
enum class ControlBomba { Constante, PresionConstante, PresionMitad, SaltoConstante };
ControlBomba ControlDeTexto(std::string_view control);

// Power (kW) of `n` fans moving `caudal` m3/h each against `salto` Pa with
// efficiency `rendimiento`. A zero efficiency gives 0: there is no fan to run.
float PotenciaBomba(int n, float caudal, float salto, float rendimiento);

// Power (kW) of a pump of `caudal` l/h and `altura` m of head at load fraction `x`
// (capped at 1, not raised). A zero efficiency gives 0.
float PotenciaBombaCargaParcial(float caudal, float altura, float rendimiento, ControlBomba control, float x);
float PotenciaBombaCargaParcial(float caudal, float altura, float rendimiento, std::string_view control, float x);

}  // namespace engine::equipos
