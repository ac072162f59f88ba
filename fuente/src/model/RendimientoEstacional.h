#pragma once
// The seasonal efficiency the last run gave an installation, which every report and the
// certificate file read here.

#include <cmath>
#include <optional>

#include "model/SistemaResidencial.h"

// Heat or cold delivered over the final energy consumed in the year, all the installation's
// services together. Empty when it consumed nothing (never run, or no load).
inline std::optional<float> RendimientoEstacionalAnual(const Instalaciones& i) {
  const float consumo = i.TotalesGlobales[TotalGlobalInstalacion::ConsumoTotal];
  if (!(consumo > 0.0f)) return std::nullopt;
  const float r = i.TotalesGlobales[TotalGlobalInstalacion::CalorTotal] / consumo;
  return std::isfinite(r) ? std::optional<float>(r) : std::nullopt;
}
