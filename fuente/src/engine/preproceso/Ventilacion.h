#pragma once
// Hourly ventilation of a zone: outdoor air through the ventilation and the envelope,
// heat capacity of the zone air and the effectiveness of a heat-recovery unit, for the
// four regimes (windows open on summer nights, recovery with by-pass, recovery without
// by-pass, no recovery). Nothing of it depends on the zone's temperature, so a run
// computes the whole year of every zone once, into the zone's result columns.

#include "engine/ContextoCalculo.h"

namespace engine::preproceso {

// Effectiveness (%) of a cross-flow recovery unit of nominal effectiveness `a` (%) at the
// mass-flow ratio `b`, always within 0..100.
float EficienciaRecuperador(float a, float b);

// What the ventilation of every hour needs of the building, taken once per run.
struct DatosVentilacion {
  float presion = 101325;              // Pa, at the site's altitude
  float densidadInteriorInvierno = 0;  // kg/m3, indoor air at 20 degC and 50 %
  float densidadInteriorVerano = 0;    // kg/m3, indoor air at 25 degC and 50 % (June to September)
  float renovaciones = 0;              // 1/h, 0.01 when none is given
  float relacionAltura = 1;            // net to gross volume
  bool ventanasAbiertas = false;       // "Abiertas": summer nights with open windows
  bool terciario = false;              // the ventilation follows the hourly profile
  enum class Recuperacion { Ninguna, SinBypass, ConBypass } recuperacion = Recuperacion::Ninguna;
  float eficiencia = 0;  // %, of the unit in operation
  float teminrec = 0;    // by-pass band (strict bounds), degC
  float temaxrec = 0;
};
DatosVentilacion DatosVentilacionDe(const InstantaneaEdificio& r, const BaseCalculo& base);

struct VentilacionHora {
  float infiltracion = 0;  // conductance, W/K
  float ventilacion = 0;   // conductance of the whole outdoor-air flow before recovery, W/K
  float capacidad = 0;     // heat capacity of the zone air, Wh/K
  float eficiencia = 0;    // %, 0 without recovery in operation
};

// One hour of one zone of volume `volumen` (m3) whose total air flows are `caudalTotal`
// and `caudalAbiertas` (m3/h, normal and open-window rates).
VentilacionHora CalculaVentilacionHora(const DatosVentilacion& d, float volumen, float caudalTotal,
                                       float caudalAbiertas, int hora, float tse, float we, float nrr);

// Total air flows of every zone, the ventilation columns of every zone and hour, and
// the building's renewals per hour (written to its general data).
void CalculaVentilacion(ContextoCalculo& ctx);

}  // namespace engine::preproceso
