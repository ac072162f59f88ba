#pragma once
// Moisture of the zone air over one hour, and the outdoor air entering through the
// envelope under a fixed wind. Plain values in, plain values out.

namespace engine::demanda {

struct EntradaHumedad {
  int hora = 1;
  float volumen = 0;        // m3
  float superficie = 0;     // conditioned floor area, m2
  float temperatura = 0;    // zone air of the hour, degC
  float anterior = 0;       // humidity ratio of the previous hour (kg/kg), unused at hour 1
  float exterior = 0;       // outdoor humidity ratio of the hour
  float latente = 0;        // latent occupancy gain per m2 of the hour
  float latenteHora1 = 0;   // the same at hour 1
  float exteriorHora1 = 0;  // outdoor humidity ratio at hour 1
  float renovaciones = 0;   // air changes per hour of the hour
  float extraido = 0;       // latent load removed in the hour
  float presion = 101325;   // Pa
};

// Air changes of the hour: 4 in a summer night with the windows open, else the building's
// rate; never exactly 0.
float RenovacionesHumedad(float nrr, bool ventanasAbiertas, float renovacionesEdificio);

// Humidity ratio of the zone air at the end of the hour (exact solution over 3600 s).
// Without a moisture source it tends to the outdoor humidity ratio.
float BalanceHumedadHora(const EntradaHumedad& e);

// Outdoor air entering through the envelope (m3/h) while `renovaciones` x `volumen` is
// extracted, from a pressure balance of four leakage paths under a 4 m/s wind.
float CaudalInfiltracion(float renovaciones, float volumen, float caudalHuecos, float caudalCajas, int usoIndice);

}  // namespace engine::demanda
