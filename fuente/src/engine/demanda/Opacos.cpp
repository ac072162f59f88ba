/*
 * Binds the opaque elements of a zone to their coefficients, climate series and output arrays,
 * then works out their heat flow hour by hour. DatosOpacosDe gathers the building-wide values
 * first, and ElementosOpacos uses them to build one ordered list per zone. In each hour
 * CalculaOpacosHora turns the previous zone temperature into a factor, has FlujoOpaco evaluate
 * each element, stores the values and returns their sum. The list holds raw pointers to series and
 * entries, so these must stay in place for as long as it is used.
 */
#include "engine/demanda/Opacos.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/preproceso/MapaElementos.h"
#include "funbas/Elementos.h"
#include "funbas/Sombras.h"
#include "model/BaseCalculo.h"
#include "model/Recinto.h"
#include "model/RegistrosEdificio.h"

namespace engine::demanda {

namespace {

constexpr float kReferenciaSuelo = 20.0f;

int Ranura(const char* nombre) { return TFunBas::IndiceElemento(nombre); }

using preproceso::FamiliaOpaco;
using preproceso::IndiceOpaco;

// Collects the elements together with their map index, which is needed only for the final sort.
// U() uses the slot unchecked, so its argument must be a name that IndiceElemento knows.
struct Constructor {
  const DatosOpacos& d;
  const SeriesOpacos& s;
  const preproceso::HandlesZona& entradas;
  std::vector<std::pair<int, ElementoOpaco>> lista;

  float U(const char* ranura) const { return d.u[static_cast<std::size_t>(Ranura(ranura))]; }

  // The element of slot `indice`, when the zone has its entry.
  void Anade(int indice, ElementoOpaco e) {
    Valores* v = entradas.opacos[static_cast<std::size_t>(indice)];
    if (!v) return;
    e.entrada = v;
    e.valor = v->SerieHoraria.data();
    lista.emplace_back(indice, e);
  }
  // Here k is U alone, because the area and the shaded area are read from the entry in each hour
  // and may change between months.
  void Soleado(int indice, float u, const SerieHoraria* sol, const SerieHoraria* sombra, bool norte) {
    ElementoOpaco e;
    e.forma = FormaOpaco::Soleado;
    e.k = u;
    e.sol = sol->data();
    e.sombra = sombra->data();
    e.sinSombra = norte;
    Anade(indice, e);
  }
  // Without areaDeEntrada, k must already include the area (W/K). The field `sol` carries
  // whichever climate series drives the element, not necessarily a sunlit one.
  void Serie(int indice, float k, const SerieHoraria* serie, bool areaDeEntrada = false) {
    ElementoOpaco e;
    e.forma = FormaOpaco::Serie;
    e.k = k;
    e.sol = serie->data();
    e.areaDeEntrada = areaDeEntrada;
    Anade(indice, e);
  }
  void Terreno(int indice, const Recinto& r, int triple, bool factorZona) {
    ElementoOpaco e;
    e.forma = factorZona ? FormaOpaco::TerrenoFactorZona : FormaOpaco::Terreno;
    // The stored triple runs hg, hpe, hpi, whereas FlujoTerrenoMes takes hpi before hpe; swapping
    // them would still compile.
    e.hg = r.CoeficientesTerreno[static_cast<std::size_t>(triple)];
    e.hpe = r.CoeficientesTerreno[static_cast<std::size_t>(triple + 1)];
    e.hpi = r.CoeficientesTerreno[static_cast<std::size_t>(triple + 2)];
    Anade(indice, e);
  }
  void Muros(const Recinto& r, int g) {
    const std::string nombre = "MuroExt" + std::to_string(g + 1);
    const float u = U(nombre.c_str());
    for (std::size_t o = 0; o < 6; ++o) {
      if (!(r.AreaMuroExt[static_cast<std::size_t>(g)][o] > 0.0f)) continue;
      // The shaded part of a wall follows the north series, muro[0], in every orientation.
      Soleado(preproceso::IndiceMuroExterior(g, static_cast<int>(o)), u, s.muro[o], s.muro[0], o == 0);
    }
  }
};

}  // namespace

float FactorTemperaturaZona(float temperaturaAnterior, int hora) {
  // In hour 1 the argument is ignored, so the factor starts at 0.5 whatever the caller passes.
  const float t = hora <= 1 ? kReferenciaSuelo : temperaturaAnterior;
  if (t <= 20.0f) return 0.5f;
  if (t >= 25.0f) return 1.5f;
  // Linear between the two limits: 22.5 degC gives 0.5 + 0.2 x 2.5 = 1.0.
  return 0.5f + 0.2f * (t - 20.0f);
}

float FlujoTerrenoMes(float hg, float hpi, float hpe, float mediaExterior, float amplitudInterior,
                      float amplitudExterior, int mes) {
  const float w = 6.2832f / 12.0f;
  const float m = static_cast<float>(mes);
  // A steady loss towards the annual mean plus two yearly waves, the indoor one peaking in month 1
  // and the outdoor one in month 2. With hg 10, mean 15, hpi 5, indoor amplitude 3, hpe 4 and
  // outdoor amplitude 10, month 1 gives -(70 - 15 + 34.6) = -89.6 W, a loss.
  return -(hg * (22.0f - mediaExterior) - hpi * amplitudInterior * std::cos(w * (m - 1.0f)) +
           hpe * amplitudExterior * std::cos(w * (m - 2.0f)));
}

DatosOpacos DatosOpacosDe(const BaseCalculo& bc, const Construccion& c, float mediaExterior, float amplitudExterior) {
  DatosOpacos d;
  for (int slot = 0; slot < 52; ++slot) {
    // A slot without a figure gets U = 0, so an element that uses it contributes no conductance.
    const int f = FiguraUPorRanura(slot);
    d.u[static_cast<std::size_t>(slot)] = f >= 0 ? bc.FigurasElementos[static_cast<std::size_t>(f)] : 0.0f;
  }
  d.renovacionBuhardilla = c.Renovacion_Buhardilla;
  d.renovacionMuroLocal = c.Renovacion_Otro_Local;
  d.renovacionSueloLocal = c.Renovacion_Otro_Local_suelo;
  d.mediaExterior = mediaExterior;
  d.amplitudExterior = amplitudExterior;
  return d;
}

std::vector<ElementoOpaco> ElementosOpacos(const Recinto& r, const DatosOpacos& d, const SeriesOpacos& s,
                                           const preproceso::HandlesZona& entradas) {
  Constructor c{d, s, entradas, {}};
  c.lista.reserve(68);
  const char* techoExt[3] = {"TechoExt1", "TechoExt2", "TechoExt3"};
  for (int g = 0; g < 3; ++g)
    if (r.AreaCubiertaHzSol[static_cast<std::size_t>(g)] > 0.0f)
      c.Soleado(IndiceOpaco(FamiliaOpaco::CubiertaHorizontal, g), c.U(techoExt[g]), s.cubiertaH, s.sueloExt, false);
  const char* techoInc[3] = {"TechoInc1", "TechoInc2", "TechoInc3"};
  for (std::size_t o = 0; o < 6; ++o)
    for (int g = 0; g < 3; ++g)
      if (r.AreaCubiertaIncl[static_cast<std::size_t>(g)][o] > 0.0f)
        c.Soleado(IndiceOpaco(FamiliaOpaco::CubiertaInclinada, g, static_cast<int>(o)), c.U(techoInc[g]), s.cubierta[o],
                  s.sueloExt, false);
  const char* vent[2][2] = {{"TechoVent1", "TechoVent2"}, {"TechoVent3", "TechoVent4"}};
  for (std::size_t g = 0; g < 2; ++g) {
    // a is the conductance from the zone to the attic and b from the attic to the outside. The
    // reduction factor scales a, so k already holds the area: a = 40 W/K with a factor of 0.8
    // gives 32 W/K.
    const float a = r.AreaCubiertaVentilada[g] * c.U(vent[g][0]);
    const float b = r.AreaCubiertaBuhardillaExt[g] * c.U(vent[g][1]);
    if (a + b != 0.0f)
      c.Serie(IndiceOpaco(FamiliaOpaco::CubiertaBuhardilla, static_cast<int>(g)),
              a * TFunBas::FactorBCoeficientes(a, b, d.renovacionBuhardilla[g]), s.cubiertaH);
  }
  const char* techoTerr[2] = {"TechoTerr1", "TechoTerr2"};
  // The only series elements whose k is a bare U; the flag makes FlujoOpaco multiply by the
  // entry's area.
  for (int g = 0; g < 2; ++g)
    if (r.AreaCubiertaTerreno[static_cast<std::size_t>(g)] > 0.0f)
      c.Serie(IndiceOpaco(FamiliaOpaco::CubiertaTerreno, g), c.U(techoTerr[g]), s.sueloExt, true);
  c.Muros(r, 0);
  const char* local[2][2] = {{"MuroOtro3", "MuroExt6"}, {"MuroOtro7", "MuroExt7"}};
  for (std::size_t g = 0; g < 2; ++g) {
    const float a = r.AreaMuroOtroLocal[g] * c.U(local[g][0]);
    const float b = r.AreaMuroOtroLocalExt[g] * c.U(local[g][1]);
    if (a + b == 0.0f) continue;
    ElementoOpaco e;
    e.forma = FormaOpaco::CuatroMuros;
    e.k = a * TFunBas::FactorBCoeficientes(a, b, d.renovacionMuroLocal[g]);
    // North, south, east and west walls, picked by their positions in the N, O, SO, S, SE, E
    // order. The unheated space is driven by their mean.
    e.cuatro = {s.muro[0]->data(), s.muro[3]->data(), s.muro[5]->data(), s.muro[1]->data()};
    c.Anade(IndiceOpaco(FamiliaOpaco::MuroLocalNoHabitable, static_cast<int>(g)), e);
  }
  const int muroTerreno[2] = {CoeficienteTerreno::HMuroTerr1, CoeficienteTerreno::HMuroTerr2};
  for (int g = 0; g < 2; ++g)
    if (r.AreaMuroTerreno[static_cast<std::size_t>(g)] > 0.0f)
      c.Terreno(IndiceOpaco(FamiliaOpaco::MuroTerreno, g), r, muroTerreno[g], false);
  for (int g = 1; g < 5; ++g) c.Muros(r, g);
  const char* sueloExt[2] = {"SueloExt1", "SueloExt2"};
  for (std::size_t g = 0; g < 2; ++g) {
    if (!(r.AreaSueloExt[g] > 0.0f)) continue;
    ElementoOpaco e;
    e.forma = FormaOpaco::SerieFactorZona;
    // The area is fixed into k here, while the zone factor has to wait for each hour's previous
    // temperature.
    e.k = r.AreaSueloExt[g] * c.U(sueloExt[g]);
    e.sol = s.sueloExt->data();
    c.Anade(IndiceOpaco(FamiliaOpaco::SueloExterior, static_cast<int>(g)), e);
  }
  const char* sueloLocal[2][2] = {{"SueloVent1", "MuroExt8"}, {"SueloVent3", "MuroExt9"}};
  for (std::size_t g = 0; g < 2; ++g) {
    const float a = r.AreaSueloOtroLocal[g] * c.U(sueloLocal[g][0]);
    const float b = r.AreaSueloOtroLocalExt[g] * c.U(sueloLocal[g][1]);
    if (a + b != 0.0f)
      c.Serie(IndiceOpaco(FamiliaOpaco::SueloLocalNoHabitable, static_cast<int>(g)),
              a * TFunBas::FactorBCoeficientes(a, b, d.renovacionSueloLocal[g]), s.sueloExt);
  }
  // A fixed 0.35 stands in for the reduction factor computed for the other unheated spaces: 100 m2
  // with U 0.5 gives 17.5 W/K.
  const char* camara[2] = {"SueloOtro1", "SueloOtro3"};
  for (std::size_t g = 0; g < 2; ++g)
    if (r.AreaSueloVacioSanitario[g] > 0.0f)
      c.Serie(IndiceOpaco(FamiliaOpaco::SueloVacioSanitario, static_cast<int>(g)),
              r.AreaSueloVacioSanitario[g] * 0.35f * c.U(camara[g]), s.sueloExt);
  const int sueloTerreno[3] = {CoeficienteTerreno::HSueloTerr1, CoeficienteTerreno::HSueloTerr2,
                               CoeficienteTerreno::HSueloTerr3};
  // Ground floors take the zone factor (last argument true); the ground walls above do not.
  for (int g = 0; g < 3; ++g)
    if (r.AreaSueloTerreno[static_cast<std::size_t>(g)] > 0.0f)
      c.Terreno(IndiceOpaco(FamiliaOpaco::SueloTerreno, g), r, sueloTerreno[g], true);
  // The zone balance sums the flows in the map's key order (one zone: the suffixes' order).
  const auto& defs = preproceso::DefinicionesOpacos();
  // Float addition depends on the order of the terms, so another order could change the last bits
  // of the zone's sum. Being stable, the sort keeps the order of insertion between equal suffixes.
  std::stable_sort(c.lista.begin(), c.lista.end(), [&](const auto& a, const auto& b) {
    return defs[static_cast<std::size_t>(a.first)].sufijo < defs[static_cast<std::size_t>(b.first)].sufijo;
  });
  std::vector<ElementoOpaco> elementos;
  elementos.reserve(c.lista.size());
  for (auto& par : c.lista) elementos.push_back(par.second);
  return elementos;
}

float FlujoOpaco(const ElementoOpaco& e, int hora, int mes, float factorZona, const DatosOpacos& d) {
  const auto h = static_cast<std::size_t>(hora);
  switch (e.forma) {
    case FormaOpaco::Soleado: {
      const float area = e.entrada->Coeficiente1;
      // For north walls `sol` and `sombra` are the same series, so splitting the area would give
      // the same flow apart from rounding.
      if (e.sinSombra) return e.k * area * e.sol[h];
      const float sombra = e.entrada->Coeficiente2;
      // With U 0.5, 20 m2 of which 5 are shaded, and series values of -10 in shade and 4 in sun,
      // the flow is -25 + 30 = 5 W.
      return e.k * sombra * e.sombra[h] + e.k * (area - sombra) * e.sol[h];
    }
    case FormaOpaco::Serie: return e.areaDeEntrada ? e.entrada->Coeficiente1 * e.sol[h] * e.k : e.k * e.sol[h];
    case FormaOpaco::CuatroMuros:
      return e.k * 0.25f * (e.cuatro[0][h] + e.cuatro[1][h] + e.cuatro[2][h] + e.cuatro[3][h]);
    case FormaOpaco::SerieFactorZona: return e.k * factorZona * e.sol[h];
    case FormaOpaco::Terreno:
      // The indoor amplitude is fixed at 3 K, so this flow changes only with the month.
      return FlujoTerrenoMes(e.hg, e.hpi, e.hpe, d.mediaExterior, 3.0f, d.amplitudExterior, mes);
    case FormaOpaco::TerrenoFactorZona:
      return factorZona * FlujoTerrenoMes(e.hg, e.hpi, e.hpe, d.mediaExterior, 3.0f, d.amplitudExterior, mes);
  }
  return 0.0f;
}

float CalculaOpacosHora(const std::vector<ElementoOpaco>& elementos, int hora, int mes, float temperaturaAnterior,
                        const DatosOpacos& d) {
  // One factor serves the whole zone and hour, taken from the previous temperature because the
  // current one is not an input here.
  const float fz = FactorTemperaturaZona(temperaturaAnterior, hora);
  float suma = 0.0f;
  for (const ElementoOpaco& e : elementos) {
    const float valor = FlujoOpaco(e, hora, mes, fz, d);
    // Overwrites the hour's value instead of adding to it, so repeating an hour with the same
    // inputs leaves the same result.
    e.valor[hora] = valor;
    suma += valor;
  }
  return suma;
}

}  // namespace engine::demanda
