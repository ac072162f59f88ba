#pragma once
// Code limits of a building by climate zone: heating and cooling demand, non-renewable and
// total primary energy, each per m2 of conditioned floor area and year.

#include <string>
#include <string_view>

#include "model/BaseCalculo.h"

class calculo;

namespace engine::contabilidad {

struct EntradaLimites {
  std::string_view zona;       // climate-zone code ("D3", "alfa3c" ...)
  std::string_view provincia;  // province text of the town
  int tipologia = 0;           // 0 to 2 residential, 3 and above tertiary
  bool nuevo = true;           // new building, or extension of an existing one
  float superficie = 100;      // conditioned floor area of zone 0, m2
  float cfi = 0;               // mean internal load of the first week, W/m2 (tertiary)
};

struct LimitesCodigo {
  float demandaCalefaccion = 0;
  float demandaRefrigeracion = 0;
  float epNoRenovable = 0;
  float epTotal = 0;
  // Empty when the zone code is known; otherwise why there are no limits (all four 0).
  std::string aviso;
};

// A code of the official zones that the limit tables do not list takes the limits of its
// winter letter, with the extra-peninsular factor when it ends in "c".
LimitesCodigo CalculaLimitesCodigo(const EntradaLimites& e);

// Stores the four limits in the record (positions of the zone limits).
void GuardaLimites(const LimitesCodigo& l, BaseCalculo& bc);

// The loader step of a calculation object: reads its own building and its first week of
// internal loads, writes its record. Returns the warning of an unknown zone, if any.
std::string LimitesEnergiaPrimaria(calculo& c);

}  // namespace engine::contabilidad
