#pragma once
// Hourly heat flow of the opaque elements of a zone. The elements are bound once per run
// (presence, U values, reduction factors, handles to their element-map entries); the hour
// then only reads series and writes one value per element.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/TablaHoraria.h"

class Recinto;
struct Valores;
struct BaseCalculo;
struct Construccion;

namespace engine::preproceso {
struct HandlesZona;
}

namespace engine::demanda {

// Factor 0.5 to 1.5 of floors to the outside and on the ground from the zone air
// temperature of the previous hour (20 degC before the first hour).
float FactorTemperaturaZona(float temperaturaAnterior, int hora);

// Monthly ground flow (W, positive into the zone) around a mean indoor 22 degC.
float FlujoTerrenoMes(float hg, float hpi, float hpe, float mediaExterior, float amplitudInterior,
                      float amplitudExterior, int mes);

// Envelope series of the climate (K, index = hour), by orientation N, O, SO, S, SE, E.
struct SeriesOpacos {
  std::array<const SerieHoraria*, 6> muro{};      // MLIGERO*
  std::array<const SerieHoraria*, 6> cubierta{};  // CLIGERO* tilted 30 degrees
  const SerieHoraria* cubiertaH = nullptr;        // CLIGEROH
  const SerieHoraria* sueloExt = nullptr;         // SUELOEXT
};

// What the opaque flows read of the building besides the zone, taken once per run.
struct DatosOpacos {
  std::array<float, 52> u{};  // U of each element slot (W/m2K)
  std::array<std::int32_t, 2> renovacionBuhardilla{};
  std::array<std::int32_t, 2> renovacionMuroLocal{};
  std::array<std::int32_t, 2> renovacionSueloLocal{};
  float mediaExterior = 0;     // annual mean outdoor temperature
  float amplitudExterior = 0;  // largest deviation of a monthly mean
};
DatosOpacos DatosOpacosDe(const BaseCalculo& bc, const Construccion& c, float mediaExterior, float amplitudExterior);

enum class FormaOpaco : std::uint8_t {
  Soleado,          // U x (shade x sombra[h] + (area - shade) x sol[h])
  Serie,            // k x sol[h] (k x area of the entry for the ground roofs)
  CuatroMuros,      // k x 0.25 x (N + S + E + O walls)
  SerieFactorZona,  // k x zone factor x sol[h]
  Terreno,          // monthly ground flow
  TerrenoFactorZona,
};

struct ElementoOpaco {
  FormaOpaco forma = FormaOpaco::Serie;
  bool areaDeEntrada = false;  // Serie: k times the entry's area (ground roofs)
  bool sinSombra = false;      // north walls: the shaded part is ignored
  float k = 0;                 // U, or the constant coefficient of its row
  float hg = 0, hpi = 0, hpe = 0;
  const float* sol = nullptr;
  const float* sombra = nullptr;
  std::array<const float*, 4> cuatro{};
  const Valores* entrada = nullptr;  // area and shaded area, rewritten monthly
  float* valor = nullptr;            // the entry's hourly values
};

// The present opaque elements of a zone that have an entry in the map (the zone's
// handles), in the map's key order. Elements without an entry are left out.
std::vector<ElementoOpaco> ElementosOpacos(const Recinto& r, const DatosOpacos& d, const SeriesOpacos& s,
                                           const preproceso::HandlesZona& entradas);

// Flow of one element in hour `hora` (W), `factorZona` the zone factor of the hour.
float FlujoOpaco(const ElementoOpaco& e, int hora, int mes, float factorZona, const DatosOpacos& d);

// Writes the hour's value of every element of a zone and returns their sum.
float CalculaOpacosHora(const std::vector<ElementoOpaco>& elementos, int hora, int mes, float temperaturaAnterior,
                        const DatosOpacos& d);

}  // namespace engine::demanda
