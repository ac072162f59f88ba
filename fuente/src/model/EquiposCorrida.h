#pragma once
// Whether a run counts the default systems that meet what the building's own leave unmet.

#include "model/DatosGenerales.h"

// The box "Con equipos por defecto" says so, and a residential certification always does,
// whatever the box holds: the rule is the run's, the box stays the user's.
inline bool CorreConEquiposDefecto(const DatosGenerales& d) {
  return d.ConEquiposDefecto() || (d.EsResidencial() && CertificacionElegida(d.Tiposimulacion));
}
