#pragma once
// The hourly climate file of a climate zone (`databaseCTE/Zona<zone>.met`) and the solar
// series derived from it hour by hour.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TablaHoraria.h"

namespace engine {

// Fields of one climate line used by the loader (counted from the end of the line).
struct HoraClima {
  float temperatura = 0;        // 10th from the end, degC
  float temperaturaCielo = 0;   // 9th, degC
  float directaHorizontal = 0;  // 8th, W/m2
  float difusaHorizontal = 0;   // 7th, W/m2
  float humedadAbsoluta = 0;    // 6th, kg/kg
  float humedadRelativa = 0;    // 5th, %
  float azimut = 0;             // 2nd, degrees, 0 south, -90 east
  float cenit = 0;              // 1st (last), degrees
};

inline constexpr int kCamposClima = 13;
// Takes the last 13 tab-separated fields of `linea`, last field first (campos[0] is the
// last one). Text before the 13th field from the end is ignored; missing fields read 0.
void CamposDesdeElFinal(std::string_view linea, std::array<float, kCamposClima>& campos);
HoraClima HoraDeCampos(const std::array<float, kCamposClima>& campos);

struct FicheroClima {
  std::vector<HoraClima> horas;  // index = hour 1..8760, index 0 unused
};

enum class EstadoClima { Leido, NoSeAbre, Incompleto };
struct LecturaClima {
  EstadoClima estado = EstadoClima::NoSeAbre;
  int horasLeidas = 0;
  std::unique_ptr<FicheroClima> clima;
};

std::filesystem::path RutaClima(const std::filesystem::path& carpetaPrograma, const std::string& zona);
// Two header lines, then the hours 1..8760 one line each; later lines are not read.
// A line with a value outside physical bounds (or not finite) ends the reading,
// and the file is then incomplete.
LecturaClima LeeFicheroClima(const std::filesystem::path& ruta);

// Message of a climate file that cannot be opened.
inline constexpr std::string_view kTituloClima = "fichero entrada datos ambientales";
inline constexpr std::string_view kMensajeClimaNoAbre = "No se pudo abrir el fichero .met";
// That message, followed by the zone and the file looked for.
std::string MensajeClimaNoAbre(const std::string& zona, const std::filesystem::path& ruta);

// Radiant time factors of solar gains through glazing, lag 0 first.
inline constexpr std::array<float, 11> kFactoresRadiantes{0.30f, 0.17f, 0.11f, 0.08f, 0.07f, 0.06f,
                                                          0.05f, 0.04f, 0.04f, 0.04f, 0.03f};

// The 13 planes of the opaque envelope, in the order of the solar step.
enum Plano : int {
  MuroN,
  MuroE,
  MuroSE,
  MuroS,
  MuroSO,
  MuroO,
  Horizontal,
  CubiertaN,
  CubiertaE,
  CubiertaSE,
  CubiertaS,
  CubiertaSO,
  CubiertaO,
  NumPlanos
};
struct Orientacion {
  float inclinacion;  // degrees from horizontal
  float azimut;       // of the plane's normal, 0 south, -90 east
};
const Orientacion& OrientacionPlano(Plano p);

// Glazing planes, in the order the solar step fills them: the walls' planes and the
// horizontal, then the diagonal facades NE and NO, which carry windows only, then the
// skylights on a slope, 30 degrees from the horizontal facing the eight orientations.
enum PlanoHueco : int {
  HuecoN,
  HuecoE,
  HuecoSE,
  HuecoS,
  HuecoSO,
  HuecoO,
  HuecoH,
  HuecoNE,
  HuecoNO,
  HuecoInclinadoN,
  HuecoInclinadoE,
  HuecoInclinadoSE,
  HuecoInclinadoS,
  HuecoInclinadoSO,
  HuecoInclinadoO,
  HuecoInclinadoNE,
  HuecoInclinadoNO,
  NumPlanosHueco
};
inline constexpr float kInclinacionLucernario = 30.0f;  // degrees from the horizontal
const Orientacion& OrientacionHueco(PlanoHueco p);

// Solar values of one hour.
struct SolHora {
  float directa = 0;                          // beam normal to the sun
  float difusa = 0;                           // diffuse on the horizontal
  std::array<float, NumPlanos> plano{};       // irradiance on the envelope planes
  std::array<float, NumPlanosHueco> hueco{};  // irradiance entering glazing
};
SolHora CalculaSolHora(float cenit, float azimut, float directaHorizontal, float difusaHorizontal);

}  // namespace engine
