#pragma once
// The certification of the active building: for a tertiary use the reference building
// first (a copy turned into its reference, computed with a calculation object of its own
// and discarded), then the building itself, its lighting and the reference systems. It
// touches no window, so it can run on a worker thread while the program waits for it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ContextoCalculo.h"

struct EstadoPrograma;
struct BaseCalculo;

namespace resultados {

struct ResultadoCertificacion {
  std::vector<engine::Mensaje> mensajes;  // of both runs, each once
  bool abortado = false;                  // the certification stopped: no results to show
  bool conReferencia = false;             // the reference building was computed
};

// Certifies the active building of `estado` (which must have its calculation object).
// `progreso` receives the fraction 0..1 of the whole certification. The building that was
// active stays active. A reference run that is not done stops the certification; under
// "Simulacion" a tertiary building has no reference and so no indices nor letters.
ResultadoCertificacion Certifica(EstadoPrograma& estado, const std::function<void(float)>& progreso = {});

// "Volver a certificar ": the building run again on the inputs as they are, with its
// lighting and, for a tertiary use, the reference systems of the figures kept from the
// last reference run.
ResultadoCertificacion Recertifica(EstadoPrograma& estado, const std::function<void(float)>& progreso = {});

// Heating (booked negative, given as a quantity), cooling and hot-water demand of a
// reference run: the months 1 to 12 summed in month order, in single precision.
std::array<float, 3> DemandasReferencia(const BaseCalculo& b);

// Yearly lighting electricity per m2 of the active building's last load, with its CO2 and
// primary energy stored in its record.
float IluminacionAnual(EstadoPrograma& estado);

}  // namespace resultados
