/*
 * Turns flow, head or pressure rise and efficiency into electric kW, for fans at full flow and for
 * pumps at a load fraction. The text form of the pump function maps the control name through
 * ControlDeTexto and then shares the enum form's arithmetic. Zero efficiency returns before the
 * division.
 */
#include "engine/equipos/Bombas.h"

namespace engine::equipos {

ControlBomba ControlDeTexto(std::string_view c) {
  if (c == "Vble P=Cte") return ControlBomba::PresionConstante;
  if (c == "Vble Po=P/2") return ControlBomba::PresionMitad;
  if (c == "Vble DT=Cte") return ControlBomba::SaltoConstante;
  return ControlBomba::Constante;
}

float PotenciaBomba(int n, float caudal, float salto, float rendimiento) {
  if (rendimiento == 0.0f) return 0.0f;
  const float p = static_cast<float>(n) * (caudal / 3600.0f) * salto / rendimiento;
  return p * 0.001f;
}

float PotenciaBombaCargaParcial(float caudal, float altura, float rendimiento, ControlBomba control, float x) {
  if (rendimiento == 0.0f) return 0.0f;
  if (x > 1.0f) x = 1.0f;
  const float p0 = static_cast<float>(9800.0 * altura * (caudal / 3600000.0) / rendimiento);
  const double xd = x;
  const double d = 0.088065 + 1.137742 * xd - 0.22806 * xd * xd;
  double p = p0;
  // Constante ignores x; the other kinds fall to 0 at x = 0. At x = 0.5, d is about 0.600, so
  // PresionConstante gives 0.83 of p0 and the other two 0.63.
  switch (control) {
    case ControlBomba::Constante: break;
    case ControlBomba::PresionConstante: p = p0 * xd / d; break;
    case ControlBomba::PresionMitad:
    case ControlBomba::SaltoConstante: p = (0.5 * xd + 0.5 * xd * xd) * p0 / d; break;
  }
  return static_cast<float>(p * 0.001);
}

float PotenciaBombaCargaParcial(float caudal, float altura, float rendimiento, std::string_view control, float x) {
  return PotenciaBombaCargaParcial(caudal, altura, rendimiento, ControlDeTexto(control), x);
}

}  // namespace engine::equipos
