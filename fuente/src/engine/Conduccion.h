#pragma once
// Conduction transfer series of the opaque envelope: the response rows of
// `database/CoefTransf.xml` and the 48-hour weighting of the sol-air temperatures.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Clima.h"
#include "engine/TablaHoraria.h"

namespace engine {

inline constexpr int kCoeficientesFila = 48;
inline constexpr std::string_view kFilaMuro = "MuroLigero";
inline constexpr std::string_view kFilaTecho = "TechoMedio";

struct FilaCoefTransf {
  std::array<float, kCoeficientesFila> y{};  // y[k]: weight of the temperature k hours before
  float suma = 0;                            // summed in single precision, in index order
  bool encontrada = false;
};

struct CoefTransf {
  FilaCoefTransf muro;   // "MuroLigero": walls
  FilaCoefTransf techo;  // "TechoMedio": roofs and the exposed floor
};

std::filesystem::path RutaCoefTransf(const std::filesystem::path& carpetaPrograma);
// Opens the table with its root "CoefTransf" (a missing or malformed table ends the
// program, as every data table) and takes the first row of each type.
CoefTransf LeeCoefTransf(const std::filesystem::path& ruta);
// Empty when both rows can be used; otherwise why not (a missing row, a row summing to 0:
// each series is divided by its row's sum).
std::string DefectoCoefTransf(const CoefTransf& coef);

// Solar absorptance of walls and roofs by colour index (0 light, 1 medium, 2 dark).
float AbsortanciaColor(int color);

inline constexpr float kTemperaturaReferencia = 22.5f;

// Inputs of the conduction step for the whole year (hour 1..8760).
struct EntradaConduccion {
  const SerieHoraria* temperatura = nullptr;                    // m_TSE
  const SerieHoraria* temperaturaCielo = nullptr;               // sky temperature of the climate file
  const SerieHoraria* difusa = nullptr;                         // m_IDIFUSA
  const std::array<SerieHoraria, NumPlanos>* planos = nullptr;  // irradiance on the 13 planes
  float absortanciaMuro = 0.6f;
  float absortanciaTecho = 0.6f;
};

// Fills the wall, roof, floor and plain conduction columns of the table (MLIGERO*,
// CLIGERO*, CLIGEROSS, SUELOEXT, COND), rounded as they are written.
void CalculaConduccion(const CoefTransf& coef, const EntradaConduccion& e, TablaHoraria& tabla);

}  // namespace engine
