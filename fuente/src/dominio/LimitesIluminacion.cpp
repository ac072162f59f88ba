#include "dominio/LimitesIluminacion.h"

#include <algorithm>
#include <cmath>

namespace iluminacion {

namespace {

// DB-HE 2019 Tabla 3.1-HE3, read from the consolidated text of 2022, p. 24 (DB-HE 2013
// Tabla 2.1 has the same figures).
// clang-format off
constexpr LimiteVEEI kVEEI[] = {
    {"Administrativo en general", 3.0f},
    {"Andenes de estaciones de transporte", 3.0f},
    {"Pabellones de exposición o ferias", 3.0f},
    {"Salas de diagnóstico", 3.5f},
    {"Aulas y laboratorios", 3.5f},
    {"Habitaciones de hospital", 4.0f},
    {"Recintos interiores no descritos en este listado", 4.0f},
    {"Zonas comunes", 4.0f},
    {"Almacenes, archivos, salas técnicas y cocinas", 4.0f},
    {"Aparcamientos", 4.0f},
    {"Espacios deportivos", 4.0f},
    {"Estaciones de transporte", 5.0f},
    {"Supermercados, hipermercados y grandes almacenes", 5.0f},
    {"Bibliotecas, museos y galerías de arte", 5.0f},
    {"Zonas comunes en edificios no residenciales", 6.0f},
    {"Centros comerciales (excluidas tiendas)", 6.0f},
    {"Hostelería y restauración", 8.0f},
    {"Religioso en general", 8.0f},
    {"Salones de actos, auditorios y salas de usos múltiples y convenciones, salas de ocio o espectáculo, salas de "
     "reuniones y salas de conferencias", 8.0f},
    {"Tiendas y pequeño comercio", 8.0f},
    {"Habitaciones de hoteles, hostales, etc.", 10.0f},
    {"Locales con nivel de iluminación superior a 600 lux", 2.5f},
};
// clang-format on

// Tabla 3.2-HE3, "otros usos", W/m2.
constexpr float kPotenciaBaja = 10.0f;
constexpr float kPotenciaAlta = 25.0f;

}  // namespace

std::span<const LimiteVEEI> LimitesVEEI() { return kVEEI; }

std::vector<std::string_view> UsosConLimiteVEEI(float limite) {
  std::vector<std::string_view> usos;
  // The stored limit went through two decimals; the table's figures have one.
  for (const LimiteVEEI& f : kVEEI)
    if (std::fabs(f.limite - limite) < 0.005f) usos.push_back(f.uso);
  return usos;
}

// DB-HE 2019 Tabla 3.1-HE3: the row of rooms above 600 lux holds over the use's row; a lower
// limit typed for the use is kept.
float LimiteVEEIRecinto(float limite, float lux) {
  return IluminanciaAlta(lux) ? std::min(limite, kVEEILuxAlta) : limite;
}

float PotenciaMaximaIluminacion(float lux) { return IluminanciaAlta(lux) ? kPotenciaAlta : kPotenciaBaja; }

}  // namespace iluminacion
