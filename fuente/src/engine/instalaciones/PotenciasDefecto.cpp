/*
 * Gives an installation's default heating and cooling powers in kW from the text of the climate
 * zone. The zone yields a specific power in W/m2, which Potencia multiplies by the floor area of
 * zone 0 and then divides by the dwellings or multiplies by the block factor that RepartoViviendas
 * returns. Text that is no zone gives 0 kW.
 */
#include "engine/instalaciones/PotenciasDefecto.h"

#include "dominio/OpcionesInstalacion.h"
#include "model/Edificio.h"

namespace sistemas {

namespace {

using opciones::kCentralizada;
using opciones::kIndividual;

// Units of a climate zone text: winter part and summer digit, final "c" optional.
struct Zona {
  int invierno = -1;  // 0 alfa, 1 A ... 5 E
  int verano = 0;     // 1 to 4
};
// "D3c" loses its c and gives winter 4 and summer 3; "alfa2c" gives 0 and 2. A winter part of -1
// marks text that is no zone.
Zona LeeZona(std::string_view z) {
  if (!z.empty() && z.back() == 'c') z.remove_suffix(1);
  Zona r;
  if (z.size() == 5 && z.substr(0, 4) == "alfa") {
    r.invierno = 0;
  } else if (z.size() == 2 && z[0] >= 'A' && z[0] <= 'E') {
    r.invierno = z[0] - 'A' + 1;
  } else {
    return {};
  }
  const char d = z.back();
  // Returns a fresh value and not r, whose winter part is already set.
  if (d < '1' || d > '4') return {};
  r.verano = d - '0';
  return r;
}

// Heating in zone D at 55 W/m2 with 200 m2 and n = 2 gives 200 * 0.055 / 2 = 5.5 kW.
float Potencia(const Edificio& e, const Instalaciones& inst, double q) {
  const Reparto r = RepartoViviendas(e, inst.TipoInstalacionesG);
  const double a = e.GetRecinto(0)->Suelo_habitable_m2;
  const int uso = e.GetDatosGenerales().Tipologia_edificio;
  return static_cast<float>(uso == 2 ? a * (0.001 * q) * r.m : a * (0.001 * q) / r.n);
}

}  // namespace

Reparto RepartoViviendas(const Edificio& e, std::string_view tipologia) {
  Reparto r;
  const DatosGenerales g = e.GetDatosGenerales();
  if (g.Tipologia_edificio == 1 && tipologia == kIndividual) {
    double viviendas = 0;
    for (const TipologiaVivienda& t : e.GetVentilacion().Tipologias) viviendas += t.N_viviendas;
    r.n = viviendas > 0 ? viviendas : 1;
  } else if (g.Tipologia_edificio == 2 && tipologia == kCentralizada) {
    r.m = g.NVBloqueF;
  }
  return r;
}

double PotenciaEspecificaCalefaccion(std::string_view zona) {
  const Zona z = LeeZona(zona);
  // The alfa zones exist only with the final "c" in the table; without it they count as well.
  constexpr double q[] = {10, 35, 45, 50, 55, 60};
  return z.invierno < 0 ? 0.0 : q[z.invierno];
}

double PotenciaEspecificaRefrigeracion(std::string_view zona) {
  const Zona z = LeeZona(zona);
  constexpr double q[] = {0, 10, 40, 50, 60};
  return z.invierno < 0 ? 0.0 : q[z.verano];
}

float PotenciaDefectoCalefaccion(const Edificio& e, const Instalaciones& inst) {
  return Potencia(e, inst, PotenciaEspecificaCalefaccion(e.GetLocalizacion().zona_temperatura));
}

float PotenciaDefectoRefrigeracion(const Edificio& e, const Instalaciones& inst) {
  return Potencia(e, inst, PotenciaEspecificaRefrigeracion(e.GetLocalizacion().zona_temperatura));
}

}  // namespace sistemas
