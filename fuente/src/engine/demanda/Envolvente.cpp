/*
 * Reduces the zones and window groups of a building to a few envelope figures, along two
 * independent paths. One adds opaque, shutter-box and opening areas into seven orientation slots,
 * with the percentage of openings in each. The other treats the building as a square-plan block,
 * derives perimeters, storeys and façade length from the total areas, and then gives each zone its
 * share of the bridge lengths. Estimating, copying into a construction record and saving that
 * record are separate steps, so the estimate itself changes nothing in the building.
 */
#include "engine/demanda/Envolvente.h"

#include <cmath>

#include "model/Edificio.h"

namespace engine::demanda {

namespace {

float Suma(const auto& a) {
  float s = 0.0f;
  for (const float v : a) s += v;
  return s;
}
float SumaMuros(const Recinto& r) {
  float s = 0.0f;
  for (const auto& g : r.AreaMuroExt) s += Suma(g);
  return s;
}
float SumaCubiertas(const Recinto& r) {
  float s = Suma(r.AreaCubiertaHzSol);
  for (const auto& g : r.AreaCubiertaIncl) s += Suma(g);
  return s;
}

// The areas of one zone that the estimate uses.
struct AreasZona {
  float terreno, ext, adia, bajo, cubierta, atico, muros, medianeras;
  std::array<float, 6> orientacion{};
};
// Only the wall sums are reduced by fw: with fw 0.1, 50 m2 of walls count as 45 m2, while floors
// and roofs stay whole. Adiabatic walls are kept apart because they later reduce the façade's part
// of the outline.
AreasZona AreasDe(const Recinto& r, float fw) {
  AreasZona a{};
  a.terreno = Suma(r.AreaSueloTerreno);
  a.ext = Suma(r.AreaSueloExt);
  a.adia = Suma(r.AreaSueloAdiabatico);
  a.bajo = Suma(r.AreaSueloVacioSanitario) + Suma(r.AreaSueloOtroLocal);
  a.cubierta = SumaCubiertas(r);
  a.atico = Suma(r.AreaCubiertaVentilada);
  a.muros = (1.0f - fw) * (SumaMuros(r) + Suma(r.AreaMuroOtroLocal) + Suma(r.AreaMuroTerreno));
  a.medianeras = (1.0f - fw) * Suma(r.AreaMuroAdiabatico);
  for (const auto& g : r.AreaMuroExt)
    for (std::size_t o = 0; o < 6; ++o) a.orientacion[o] += g[o];
  return a;
}

// Share of a perimeter in proportion to area: 25 m2 of 100 m2 with a 40 m perimeter gives 10 m. A
// total of 0 yields 0 instead of a division by zero.
float Cuota(float parte, float perimetro, float total) { return total != 0.0f ? parte * perimetro / total : 0.0f; }

}  // namespace

AreasOrientacion SumaAreasPorOrientacion(const Edificio& e, const Construccion& c) {
  AreasOrientacion a;
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    for (std::size_t k = 0; k < 6; ++k)
      for (const auto& g : r.AreaMuroExt) a.opaca[k] += g[k];
    for (const float v : r.AreaCubiertaHzSol) a.opaca[6] += v;
    for (std::size_t o = 0; o < 6; ++o)
      for (const auto& g : r.AreaCubiertaIncl) a.opaca[6] += g[o];
    for (std::size_t g = 0; g < 2; ++g) {
      a.opaca[6] += r.AreaCubiertaVentilada[g];
      a.opaca[6] += r.AreaCubiertaAdiabatica[g];
      a.opaca[6] += r.AreaCubiertaTerreno[g];
    }
    for (std::size_t g = 0; g < 2; ++g) {
      const int o = c.Orientacion_Otro_Local[g];
      // The orientation of these walls comes from the construction record; an index outside 0 to 5
      // leaves the area out of the sums.
      if (r.AreaMuroOtroLocal[g] > 0.0f && o >= 0 && o <= 5)
        a.opaca[static_cast<std::size_t>(o)] += r.AreaMuroOtroLocal[g];
    }
  }
  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos& h = *e.GetHuecos(i);
    const float area = h.Ancho_m * h.Alto_m;
    const float caja = h.Existe_Caja_persiana == 0 ? h.Ancho_m * h.Altura_Caja_de_persiana_m : 0.0f;
    const bool lucernario = h.Tipo_de_hueco == 2;
    for (const int col : {0, 1, 2, 3, 4, 5, 7, kColumnaNorEste, kColumnaNorOeste}) {
      const auto n = static_cast<float>(h.Columnas[static_cast<std::size_t>(col)].NumVentanas());
      // The walls have six orientations: a NE or NO window is booked with the north ones.
      const bool norte = col == kColumnaNorEste || col == kColumnaNorOeste;
      const std::size_t k = (lucernario || col == 7) ? 6 : norte ? 0 : static_cast<std::size_t>(col);
      a.huecos[k] += n * area;
      a.cajas[k] += n * caja;
    }
  }
  // The three areas are taken as separate parts of the envelope: 10 m2 of openings, 2 of boxes and
  // 28 opaque give 25 %.
  for (std::size_t k = 0; k < 7; ++k)
    a.porcentaje[k] = a.huecos[k] > 0.0f ? 100.0f * a.huecos[k] / (a.huecos[k] + a.cajas[k] + a.opaca[k]) : 0.0f;
  return a;
}

void GuardaAreasOrientacion(const AreasOrientacion& a, BaseCalculo& bc) {
  for (std::size_t k = 0; k < 7; ++k) {
    bc.FigurasElementos[FiguraBC::SuperficieOpacaOrientacion + k] = a.opaca[k];
    bc.FigurasElementos[FiguraBC::SuperficieCajasOrientacion + k] = a.cajas[k];
    bc.FigurasElementos[FiguraBC::SuperficieHuecosOrientacion + k] = a.huecos[k];
    bc.FigurasElementos[FiguraBC::PorcentajeHuecosOrientacion + k] = a.porcentaje[k];
  }
}

LongitudesPuentes EstimaLongitudesPuentes(const Edificio& e, float fw, float fh) {
  LongitudesPuentes l;
  float sArea = 0, sVol = 0;
  AreasZona t{};
  for (int z = 0; z < e.NumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    sArea += r.Suelo_habitable_m2;
    sVol += r.Volumen_total_m3;
    const AreasZona a = AreasDe(r, fw);
    t.terreno += a.terreno;
    t.ext += a.ext;
    t.adia += a.adia;
    t.bajo += a.bajo;
    t.cubierta += a.cubierta;
    t.atico += a.atico;
    t.muros += a.muros;
    t.medianeras += a.medianeras;
  }
  // Negated so that a NaN area also returns here, with the height and every length at 0.
  if (!(sArea > 0.0f)) return l;  // refused before a run; nothing to estimate
  const float sSuelos = t.terreno + t.ext + t.adia + t.bajo;
  const float h = sVol / sArea;
  // Each floor or roof type is taken as one square: 100 m2 has 10 m sides and a 40 m perimeter.
  const float pTerreno = 4.0f * std::sqrt(t.terreno), pExt = 4.0f * std::sqrt(t.ext);
  const float pAdia = 4.0f * std::sqrt(t.adia), pBajo = 4.0f * std::sqrt(t.bajo);
  const float pCubierta = 4.0f * std::sqrt(t.cubierta), pAtico = 4.0f * std::sqrt(t.atico);
  const float lFachada = h != 0.0f ? t.muros / h : 0.0f;
  const float lMedianera = h != 0.0f ? t.medianeras / h : 0.0f;
  // A quarter of the summed perimeters is one side in metres: 40 m gives 10 - 4 + 1 = 7. Below 12
  // m of perimeter the result would be negative, hence the clamp.
  float pilares = (pTerreno + pBajo + pExt + pAdia) * 0.25f - 4.0f + 1.0f;
  if (pilares < 0.0f) pilares = 0.0f;
  // 200 m2 habitable over 100 m2 of floors gives 2 storeys, so h = 2.5 m makes a height of 5 m.
  float plantas = sSuelos != 0.0f ? sArea / sSuelos : 1.0f;
  if (plantas < 1.0f) plantas = 1.0f;
  l.altura = plantas * h;

  for (int z = 0; z < e.NumRecintos(); ++z) {
    const AreasZona a = AreasDe(*e.GetRecinto(z), fw);
    const float lTerreno = Cuota(a.terreno, pTerreno, t.terreno);
    const float lExt = Cuota(a.ext, pExt, t.ext);
    const float lAdia = Cuota(a.adia, pAdia, t.adia);
    const float lBajo = Cuota(a.bajo, pBajo, t.bajo);
    const float lCubierta = Cuota(a.cubierta, pCubierta, t.cubierta);
    const float lAtico = Cuota(a.atico, pAtico, t.atico);
    const float lFac = t.muros != 0.0f ? lFachada * a.muros / t.muros : 0.0f;
    const float lPz = t.medianeras != 0.0f ? a.medianeras * lMedianera / t.medianeras : 0.0f;
    // What the floor perimeters leave of the façade length is the edge of the intermediate floors:
    // 200 m2 of walls at h = 2.5 m is 80 m, and 40 m on the ground leaves 40 m.
    float lResto = lFac - lTerreno - lBajo - lExt - lAdia;
    if (lResto < 0.0f) lResto = 0.0f;
    // Pillars and corners are scaled by the façade's part of the outline: 60 m of façade and 20 m
    // of party wall give 0.75.
    const float parteFachada = (lFac + lPz) != 0.0f ? lFac / (lFac + lPz) : 0.0f;
    if (t.muros != 0.0f) {
      const float x = pilares * a.muros / t.muros * h * plantas * parteFachada;
      for (std::size_t o = 0; o < 6; ++o) l.pilares[o] += x * a.orientacion[o] / t.muros;
    }
    if (lFac != 0.0f && lFachada != 0.0f) l.esquinas += (lFac / lFachada) * 4.0f * h * plantas * parteFachada;
    l.forjados += 0.6f * lBajo + lResto + 0.6f * lAtico;
    l.sueloTerreno += lTerreno;
    l.cubiertas += lCubierta;
    l.sueloExt += lExt;
  }
  for (int i = 0; i < e.NumHuecos(); ++i) {
    const Huecos& g = *e.GetHuecos(i);
    int n = 0;
    for (const ColumnaHuecos& c : g.Columnas) n += c.NumVentanas();
    // fh shortens only the height: 1.2 m wide by 1.0 m high with fh 0.1 gives 2 x (1.2 + 0.9) =
    // 4.2 m per window.
    l.huecos += 2.0f * (g.Ancho_m + (1.0f - fh) * g.Alto_m) * static_cast<float>(n);
  }
  return l;
}

bool CopiaLongitudesPuentes(const LongitudesPuentes& l, Construccion& c) {
  if (c.Longitud_puentes_termicos_modo != "Estimados") return false;
  c.Long_pilares_Norte = l.pilares[0];
  c.Long_pilares_Oeste = l.pilares[1];
  c.Long_pilares_SurOeste = l.pilares[2];
  c.Long_pilares_Sur = l.pilares[3];
  c.Long_pilares_SurEste = l.pilares[4];
  c.Long_pilares_Este = l.pilares[5];
  c.Perimetro_forjados = l.forjados;
  c.Perimetro_cubiertas = l.cubiertas;
  c.Longitud_esquinas_sal_menos_ent = l.esquinas;
  c.Perimetro_suelo_ext = l.sueloExt;
  c.Perimetro_huecos = l.huecos;
  c.Perimetro_suelo_terreno = l.sueloTerreno;
  return true;
}

float LongitudesPuentesEstimadas(Edificio& e, float fw, float fh) {
  const LongitudesPuentes l = EstimaLongitudesPuentes(e, fw, fh);
  // The edits go to a copy that only SetConstruccion puts back, so in the other modes the
  // building's record is not written.
  Construccion c = e.GetConstruccion();
  if (CopiaLongitudesPuentes(l, c)) e.SetConstruccion(c);
  return l.altura;
}

}  // namespace engine::demanda
