#pragma once
// The value of any hourly variable of a building's last run at any hour, named by its
// display text: climate and sun from the run's input table, hot water, solar loop and
// installations from its results table, zone results from zone 0, and what is computed
// from them (irradiance on facades, collectors and panels; ventilation flow; efficiencies).
//
// A text is resolved once against a fixed table of rows built once, and the hours then
// read arrays only: charting a variable over the year looks up nothing per hour.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/TablaHoraria.h"

class Edificio;
namespace engine {
struct HorasCorrida;
}

namespace resultados::horario {

// Where the hours of one building's last run are.
struct FuenteHoraria {
  std::shared_ptr<const engine::HorasCorrida> horas;  // null: no finished run to show
  const Edificio* edificio = nullptr;
};
// The building's own last run (its calculation object's tables).
FuenteHoraria FuenteDe(const Edificio& e);

class VariableHoraria {
 public:
  // The text names a variable the reader knows; an unknown text (a heading, a typed text)
  // has no value at any hour.
  bool Conocida() const { return regla_ != 0; }
  // The value at hour 1..8760 in the unit of the display text; 0 outside, for an unknown
  // text and for an hour without the attribute.
  float Valor(int hora) const;

 private:
  friend VariableHoraria Resuelve(const FuenteHoraria& f, std::string_view texto);
  // A results-table attribute as written ("1QCAL_CA"), unscaled.
  VariableHoraria ResuelveAtributo(const FuenteHoraria& f, std::string_view atributo);
  friend VariableHoraria ResuelveAtributo(const FuenteHoraria& f, std::string_view atributo);
  int regla_ = 0;
  const float* a_ = nullptr;
  const float* b_ = nullptr;
  const float* c_ = nullptr;
  const float* d_ = nullptr;
  float f1_ = 1, f2_ = 1, divisor_ = 1;
  float inclinacion_ = 0, azimut_ = 0;
  float volumen_ = 0, renovaciones_ = 0;
  bool terciario_ = false, abiertas_ = false;
  std::array<float, 13> mes_{};
  std::shared_ptr<const engine::HorasCorrida> horas_;  // keeps the columns alive
  std::shared_ptr<const std::vector<float>> suma_;     // a column added up over the systems
};

VariableHoraria Resuelve(const FuenteHoraria& f, std::string_view texto);
// A results-table attribute as written ("1QCAL_CA"), unscaled.
VariableHoraria ResuelveAtributo(const FuenteHoraria& f, std::string_view atributo);
// One value; for many hours resolve once and call Valor.
float ValorHorario(const FuenteHoraria& f, int hora, std::string_view texto);

}  // namespace resultados::horario
