#pragma once
// U value of one opening of a window group: area-weighted frame, glass and
// shutter box, plus the linear transmittance of the glass edge (EN ISO 10077-1).

namespace TFunBas {

struct DatosHueco {
  float ancho = 0;          // Ancho_m
  float alto = 0;           // Alto_m
  int tipoCristal = 0;      // Indice_tipo_cristal: 0 "Monolíticos" ... 5 "Otros"
  int tipoMarco = 0;        // Indice_marco: 0 to 7
  float uCristal = 0;       // U_cristal_W_m2K
  float uMarco = 0;         // U_marco_W_m2K
  float fraccionMarco = 0;  // Fraccion_marco_tanto_por_cien (%)
  int existeCaja = 1;       // Existe_Caja_persiana: 0 means "Existe"
  float uCaja = 0;          // U_Caja_de_persiana_W_m2K
  float alturaCaja = 0;     // Altura_Caja_de_persiana_m
};

// Linear transmittance of the glass edge by glazing and frame kind (W/mK).
float PsiBordeVidrio(int tipoCristal, int tipoMarco);
// U of one opening (W/m2K); a glass or frame U of exactly 0 stands for the stored value.
float UHueco(const DatosHueco& hueco, float uCristal, float uMarco);

}  // namespace TFunBas
