/*
 * Turns the dwelling typologies of a building into a minimum ventilation flow, and resets the
 * typologies that are not in use. CaudalesViviendaHS3 gives the flows of one dwelling,
 * CaudalViviendasHS3 adds them over the typologies in use, and CaudalMinimoHS3 turns that sum into
 * renewals per hour. NormalizaTipologias has to settle IndiceTipologias before its loop, because
 * TipologiaEnUso reads it there.
 */
#include "building/VentilacionViviendas.h"

#include <algorithm>
#include <array>

namespace edificio {

namespace {

// Row of table 2.1 of CTE DB-HS3 (2019) by double bedrooms: admission
// base + per extra bedroom + per living room; extraction per wet room and its minimum.
struct FilaHS3 {
  float base;
  float porDormitorioExtra;
  float porEstar;
  float porBano;
  float extraccionMinima;
};
// clang-format off
constexpr std::array<FilaHS3, 3> kTablaHS3{{
    {8.0f,  0.0f, 6.0f,  6.0f, 12.0f},  // 0 or 1 bedroom
    {12.0f, 0.0f, 8.0f,  7.0f, 24.0f},  // 2 bedrooms
    {8.0f,  4.0f, 10.0f, 8.0f, 33.0f},  // 3 or more: 8 + 4 (b - 1)
}};
// Values a typology B to F holds while it is not in use; -1 keeps the field.
constexpr std::array<TipologiaVivienda, kNumTipologias> kTipologiaSinUso{{
    {0, 1, 0, 1}, {0, 1, -1, 2}, {0, 1, 0, 1}, {0, 1, 0, 2}, {0, 1, 0, 1}, {0, 1, 0, 1},
}};
// clang-format on

}  // namespace

CaudalesVivienda CaudalesViviendaHS3(int b, int s, int w) {
  const FilaHS3& f = kTablaHS3[b <= 1 ? 0 : (b == 2 ? 1 : 2)];
  // Example: 3 bedrooms, 1 living room and 2 wet rooms admit 8 + 4 x 2 + 10 = 26 l/s and extract
  // max(8 x 2, 33) = 33 l/s.
  const float admision =
      f.base + (b > 2 ? f.porDormitorioExtra * static_cast<float>(b - 1) : 0.0f) + f.porEstar * static_cast<float>(s);
  const float extraccion = std::max(f.porBano * static_cast<float>(w), f.extraccionMinima);
  return {admision, extraccion};
}

bool TipologiaEnUso(const Ventilacion& v, int k) { return k == 0 || v.IndiceTipologias >= k; }

float CaudalViviendasHS3(const Ventilacion& v) {
  float total = 0.0f;
  for (int k = 0; k < kNumTipologias; ++k) {
    if (!TipologiaEnUso(v, k)) continue;
    const TipologiaVivienda& t = v.Tipologias[static_cast<std::size_t>(k)];
    const CaudalesVivienda c =
        CaudalesViviendaHS3(t.N_dormitorios_dobles, t.N_salas_estar_comedor, t.N_cuartos_de_banyo);
    total += static_cast<float>(t.N_viviendas) * std::max(c.admision, c.extraccion);
  }
  return total;
}

float CaudalMinimoHS3(const DatosGenerales& g, const Ventilacion& v, float volumen) {
  if (g.EsTerciario() || !(volumen > 0.0f)) return 0.0f;
  // 3.6 turns l/s into m3/h: 33 l/s are 118.8 m3/h, or 0.396 renewals per hour in 300 m3.
  return CaudalViviendasHS3(v) * 3.6f / volumen;
}

void NormalizaTipologias(Ventilacion& v, int uso) {
  v.IndiceTipologias = std::clamp(v.IndiceTipologias, 0, kNumTipologias - 1);
  if (uso == 0 || uso == 2) {
    v.IndiceTipologias = 0;
    v.Tipologias[0].N_viviendas = 1;
  }
  for (int k = 1; k < kNumTipologias; ++k) {
    if (TipologiaEnUso(v, k)) continue;
    TipologiaVivienda& t = v.Tipologias[static_cast<std::size_t>(k)];
    const TipologiaVivienda& d = kTipologiaSinUso[static_cast<std::size_t>(k)];
    t.N_viviendas = d.N_viviendas;
    t.N_dormitorios_dobles = d.N_dormitorios_dobles;
    // Only row 1, typology B, holds -1 here, so B keeps its living rooms while out of use.
    if (d.N_salas_estar_comedor >= 0) t.N_salas_estar_comedor = d.N_salas_estar_comedor;
    t.N_cuartos_de_banyo = d.N_cuartos_de_banyo;
  }
}

void CambiaNumeroTipologias(Ventilacion& v, int n) {
  n = std::clamp(n, 0, kNumTipologias - 1);
  v.IndiceTipologias = n;
  for (int k = 1; k < kNumTipologias; ++k) {
    TipologiaVivienda& t = v.Tipologias[static_cast<std::size_t>(k)];
    if (k <= n) {
      // A count already typed survives, and unlike NormalizaTipologias this leaves the room counts
      // alone.
      if (t.N_viviendas == 0) t.N_viviendas = 1;
    } else {
      t.N_viviendas = 0;
    }
  }
}

}  // namespace edificio
