// Thermal-bridge total of the building, window thermal and solar properties, and the
// window air leakage and U*A by hour of every zone.

#include <cctype>
#include <string_view>

#include "engine/preproceso/Preproceso.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/PuentesTermicos.h"
#include "funbas/Sombras.h"
#include "funbas/TransmitanciaHueco.h"

namespace engine::preproceso {

char LetraInviernoCalculo(std::string_view zona) {
  // A zero character means the code was not found, and the search goes on with the rules below.
  if (const char l = TFunBas::LetraInvierno(zona)) return l;
  // Codes outside the official list still have a winter letter: their first letter
  // ("alfa" standing for A). None at all falls back to the mildest defaults of D and E.
  if (zona.substr(0, 4) == "alfa") return 'A';
  // Only capitals A to E pass, which keeps letra - 'A' inside the five-value table of
  // CalculaPuentesTermicos.
  if (!zona.empty() && zona[0] >= 'A' && zona[0] <= 'E') return zona[0];
  return 'D';
}

// Adds up length times linear transmittance for each kind of bridge and leaves the building total
// in zone 0, so at least one zone must exist. The measure m decides which entered values are
// replaced by fixed ones: 0 none, 1 all of them, 2 pillars and windows, 3 pillars only, 4 windows
// only. Any other value replaces all but the corners.
void CalculaPuentesTermicos(ContextoCalculo& ctx) {
  const Construccion& c = ctx.registros.construccion;
  BaseCalculo& b = ctx.base;
  const float m = b.ParametrosMedida[ParametroBC::PuentesTermicosMejora];
  const float pilares[6] = {c.Long_pilares_Norte, c.Long_pilares_Oeste,   c.Long_pilares_SurOeste,
                            c.Long_pilares_Sur,   c.Long_pilares_SurEste, c.Long_pilares_Este};
  float lp = 0;
  for (int i = 0; i < 6; ++i) {
    // Relies on the six pillar figures being consecutive and in the order of the array: N, O, SO,
    // S, SE, E.
    b.FigurasElementos[static_cast<std::size_t>(FiguraBC::LongitudPilaresNorte + i)] = pilares[i];
    lp += pilares[i];
  }
  // Only the total loses its pillar term; the lengths per orientation stored above remain.
  if ((c.Def_Puentes_termicos == 4 || c.Def_Puentes_termicos == 5) && c.Existencia_pilares == 1) lp = 0;

  float t = 0;
  t = t + lp * (m == 0 || m == 4 ? c.U_L_Puentes_pilares : 0.04f);
  t = t + c.Longitud_esquinas_sal_menos_ent * (m == 1 ? 0.16f : c.U_L_Puentes_esquina_saliente);
  if (m == 0 || m == 2 || m == 3 || m == 4) {
    t = t + c.Perimetro_forjados * c.U_L_Puentes_forjados;
    // The ground-floor edge counts a third of its entered value: 30 m at 0.3 adds 30 * 0.3 / 3 =
    // 3. The fixed 0.12 of the other branch is not divided.
    t = t + (c.Perimetro_suelo_terreno * c.U_L_Puentes_suelo_terreno / 3 +
             c.Perimetro_suelo_ext * c.U_L_Puentes_suelo_exterior);
    t = t + c.Perimetro_cubiertas * c.U_L_Puentes_cubiertas;
  } else {
    // Indexed by winter letter, A to E. The values are negative and lower the total: 40 m in C
    // gives 40 * -0.03 = -1.2.
    static constexpr float kFrentesForjado[5] = {-0.05f, -0.04f, -0.03f, -0.02f, -0.02f};
    const char letra = LetraInviernoCalculo(ctx.registros.localizacion.zona_temperatura);
    t = t + c.Perimetro_forjados * kFrentesForjado[letra - 'A'];
    t = t + (c.Perimetro_suelo_terreno * 0.12f + c.Perimetro_suelo_ext * 0.19f);
    t = t + c.Perimetro_cubiertas * 0.19f;
  }
  t = t + c.Perimetro_huecos * (m == 0 || m == 3 ? c.U_L_Puentes_ventanas : 0.19f);
  ctx.registros.zonas[0]->PsiPuentes = t;
}

void CalculaPropiedadesHuecos(ContextoCalculo& ctx) {
  const BaseCalculo& b = ctx.base;
  const float uCristal = b.ParametrosMedida[ParametroBC::UVidrioMejora];
  const float uMarco = b.ParametrosMedida[ParametroBC::UMarcoMejora];
  const float fsCristal = b.ParametrosMedida[ParametroBC::FactorSolarVidrioMejora];
  const bool residencial = ctx.registros.datosGenerales.EsResidencial();
  for (Huecos* hp : ctx.registros.huecos) {
    Huecos& h = *hp;
    const double u = TFunBas::UHueco(TFunBas::DatosHuecoDe(h), uCristal, uMarco);
    // u / x equals 1 / (1 / u + 0.165), the window with an added resistance of 0.165 m2K/W. c(f)
    // weighs it with the bare window by the closed fraction f, and k is c(0.3). With u = 2, x =
    // 1.33, u / x is about 1.50 and k about 0.926.
    const double x = 1 + 0.165 * u;
    const double k = 0.7 + 0.3 / x;
    const auto c = [x](double f) { return (1 - f) + f / x; };
    for (int hora = 1; hora <= 24; ++hora) {
      double fs = 0, fw = 0;
      // Without a movable device both fractions stay 0, c(0) is 1 and the hourly value starts from
      // the plain u.
      if (h.Indice_tipo_sombra_movil >= 1) {
        fs = TFunBas::CierreProteccionPorTipo(hora, "Verano", h.Indice_tipo_control_Verano,
                                              h.Indice_tipo_control_Invierno);
        fw = TFunBas::CierreProteccionPorTipo(hora, "Invierno", h.Indice_tipo_control_Verano,
                                              h.Indice_tipo_control_Invierno);
      }
      double verano = u * c(fs), invierno = u * c(fw);
      if (residencial) {
        // Night hours in summer and day hours in winter have the device drawn part of the time.
        if (hora >= 6 && hora <= 21) verano *= k;
        // By hour number, k applies to 1-7 and 16-24 in winter and to 6-21 in summer, on top of
        // c() and even for groups without a device.
        if (hora < 8 || hora > 15) invierno *= k;
      }
      h.FactorHorarioVerano[static_cast<std::size_t>(hora)] = static_cast<float>(verano);
      h.FactorHorarioInvierno[static_cast<std::size_t>(hora)] = static_cast<float>(invierno);
    }
    h.UCalculado = static_cast<float>(u);
    // A measure value of 0 means no change, so the group's own figure is used; the frame below
    // follows the same rule.
    const double gv = fsCristal != 0 ? fsCristal : h.FS_cristal_tanto_por_uno;
    const double um = uMarco != 0 ? uMarco : h.U_marco_W_m2K;
    const double fm = h.Fraccion_marco_tanto_por_cien;
    // The frame share fm is a percentage. With fm = 20, gv = 0.6 and um = 4 the result is 0.8 *
    // 0.6 + 0.2 * 0.028 * 4 = 0.5024.
    h.FSCalculado = static_cast<float>((1 - 0.01 * fm) * gv + 0.01 * fm * (0.04 * 0.7) * um);
  }
}

namespace {

// m(z, c) for every column of a group.
int VentanasEnZona(const std::vector<int>& zonas, int z) {
  // The list holds zone indices and may repeat them: {0, 0, 1} gives 2 for zone 0 and 1 for zone
  // 1.
  int m = 0;
  for (int v : zonas) m += v == z;
  return m;
}

}  // namespace

void CalculaHuecosRecinto(ContextoCalculo& ctx) {
  const InstantaneaEdificio& reg = ctx.registros;
  const float mejora = ctx.base.ParametrosMedida[ParametroBC::PermeabilidadHuecosMejora];
  for (int zi = 0; zi < reg.NumZonas(); ++zi) {
    Recinto& z = *reg.zonas[static_cast<std::size_t>(zi)];
    // Both totals are accumulated over the groups, so without this reset a second run would add to
    // the first.
    z.InfiltracionCajas = 0;
    z.InfiltracionHuecos = 0;
    for (int g = 0; g < reg.NumHuecos(); ++g) {
      const Huecos& h = *reg.huecos[static_cast<std::size_t>(g)];
      int n = 0;
      float a = 0;
      for (int c = 0; c < NumColumnasHuecos; ++c) {
        const auto& zv = reg.zonaVentana[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
        // An empty list would make the area share below divide by zero.
        if (zv.empty()) continue;
        const int m = VentanasEnZona(zv, zi);
        n += m;
        // The column's area is split by window count: 12 m2 with zones {0, 0, 1} gives 8 m2 to
        // zone 0 and 4 m2 to zone 1.
        a += h.GetColumna(c)->AreaAcristalada * static_cast<float>(m) / static_cast<float>(zv.size());
      }
      // Box leakage goes by the number of windows, not by area: 1 m3/h, 1.2 m wide and n = 3 add 1
      // * 1.5 * 2 * 3 = 9.
      if (h.Existe_Caja_persiana == 0)
        z.InfiltracionCajas += h.Vinf_Caja_de_persiana_m3_h * (h.Ancho_m + 0.3f) * 2 * static_cast<float>(n);
      // A nonzero measure value replaces the permeability of every group alike.
      z.InfiltracionHuecos += (mejora != 0 ? mejora : h.Permeabilidad_Ventanas) * a;
    }
  }
}

void SumaAreasHuecos(ContextoCalculo& ctx) {
  const InstantaneaEdificio& reg = ctx.registros;
  for (int zi = 0; zi < reg.NumZonas(); ++zi) {
    Recinto& z = *reg.zonas[static_cast<std::size_t>(zi)];
    for (std::size_t hora = 1; hora <= 24; ++hora) {
      z.UAHuecosVerano[hora] = 0;
      z.UAHuecosInvierno[hora] = 0;
    }
    for (int g = 0; g < reg.NumHuecos(); ++g) {
      const Huecos& h = *reg.huecos[static_cast<std::size_t>(g)];
      for (int c = 0; c < NumColumnasHuecos; ++c) {
        const auto& zv = reg.zonaVentana[static_cast<std::size_t>(g)][static_cast<std::size_t>(c)];
        const int m = zv.empty() ? 0 : VentanasEnZona(zv, zi);
        // Also covers the empty list, so the division by zv.size() is never reached with 0.
        if (m == 0) continue;
        const float a = h.GetColumna(c)->AreaAcristalada * static_cast<float>(m) / static_cast<float>(zv.size());
        for (std::size_t hora = 1; hora <= 24; ++hora) {
          // Hours run from 1 to 24, as in the factors; entry 0 is not written. An area of 8 m2
          // with multiplier 1 and U = 2 adds 16 W/K.
          z.UAHuecosVerano[hora] += a * h.Valor_multiplicativo_U_verano * h.FactorHorarioVerano[hora];
          z.UAHuecosInvierno[hora] += a * h.Valor_multiplicativo_U_invierno * h.FactorHorarioInvierno[hora];
        }
      }
    }
  }
}

}  // namespace engine::preproceso
