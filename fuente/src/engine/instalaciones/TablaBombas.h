#pragma once
// The six circulation pumps of an installation: their names, and the
// temperature differences and flows that showing an installation derives from
// its generator powers.

#include <span>
#include <string>
#include <string_view>

struct Instalaciones;

namespace sistemas {

// "BSBZ", "BGEN1", "BGEN2", "BDEP", "BINT", "BRET", in record order.
std::span<const std::string_view> NombresBombas();

// One pump's five fields inside an installation.
struct CamposBomba {
  float* caudal;  // l/h
  float* salto;   // K
  float* altura;  // m of water column
  float* rendimiento;
  std::string* control;
};
// The pump called `nombre`; every pointer null for another name.
CamposBomba Bomba(Instalaciones& inst, std::string_view nombre);

// Flow of a circuit carrying `potencia` kW with a difference `salto` K, l/h.
double Caudal(double potencia, double salto);

// Derives the temperature differences (and, where the generator is known only
// by its seasonal efficiency, the flows) from the installation's powers, by
// its kind (TipoServicio) and configuration; the default powers stand in for
// the known-efficiency generators.
void DerivaBombas(Instalaciones& inst, float potenciaCalefaccion, float potenciaRefrigeracion);

}  // namespace sistemas
