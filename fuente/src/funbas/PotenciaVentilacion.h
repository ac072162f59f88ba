#pragma once
// Electric power of the mechanical ventilation's fans in one hour.

#include <string_view>

namespace TFunBas {

enum class TipoRecuperador { No, SinFreecooling, ConFreecooling, Otro };
TipoRecuperador RecuperadorDeTexto(std::string_view recuperador);

// What the hourly fan power needs of a building, taken once per run.
struct DatosPotenciaVentilacion {
  int usoIndice = 0;              // 1 "Edificios en Bloque"; 3 and above tertiary
  bool mecanica = false;          // TipoVentilacion2 == "Mecanica"
  bool ventanasAbiertas = false;  // ManejoVentanas2 == "Abiertas"
  TipoRecuperador recuperador = TipoRecuperador::No;
  float wRecuperador = 0;        // W per unit in heat-recovery mode
  float wRecuperadorBypass = 0;  // W per unit in by-pass mode (WRecuperadorr)
  float teminrec = 0;            // by-pass band of outdoor temperature
  float temaxrec = 0;
  float unidades = 1;    // dwellings of a block, else 1
  float caudal = 0;      // m3/h: volume of zone 0 x air renewals per hour
  float eficiencia = 0;  // heat-recovery efficiency, %; 0 when not given
};

// Fan power (W) of an hour with windows-open value `x` and outdoor temperature `t`;
// `calor` is the heating-service booking (purpose "Calor"), which counts half.
float PotenciaVentilacion(const DatosPotenciaVentilacion& d, float x, float t, bool calor);

// The results page's note on the fans' consumption booked under heating and cooling:
// "" when no fan counts (PotenciaVentilacion is 0 all year), naming the heat-recovery
// unit only when the building has one.
std::string_view NotaConsumoVentilador(const DatosPotenciaVentilacion& d);

}  // namespace TFunBas
