#pragma once
// Window groups: one kind of opening with its glazing, frame, shutter box,
// shading and the openings of each orientation (a column per orientation,
// one entry per opening naming the zone it belongs to).

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class Edificio;
class Recinto;

// Column positions: 0 Norte, 1 Oeste, 2 SurOeste, 3 Sur, 4 SurEste, 5 Este,
// 6 Sombra (no page fills it), 7 Horizontal (skylights), 8 NorEste, 9 NorOeste
// (appended last, so every earlier position keeps its meaning).
inline constexpr int NumColumnasHuecos = 10;
inline constexpr int kColumnaNorEste = 8;
inline constexpr int kColumnaNorOeste = 9;
inline constexpr std::array<const char*, NumColumnasHuecos> NombresOrientacionHuecos = {
    "Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este", "Sombra", "Horizontal", "NorEste", "NorOeste"};

class ColumnaHuecos {
 public:
  // n openings in zone 0 of `edificio` (none when n <= 0 or no building).
  ColumnaHuecos(int n = 0, float separacion = 3.0f, std::uint8_t orientacion = 0, Edificio* edificio = nullptr);

  // Openings of this orientation; each entry is the zone of that opening
  // (not owned).
  std::deque<Recinto*> Ventanas;

  // Obstacles in the next, own and previous orientation (next/previous in the
  // sequence Oeste, SurOeste, Sur, SurEste, Este), m.
  float DistanciaObstaculoEste = 0;    // next
  float DistanciaObstaculoFrente = 0;  // own
  float DistanciaObstaculoOeste = 0;   // previous
  float AlturaObstaculoEste = 0;
  float AlturaObstaculoFrente = 0;
  float AlturaObstaculoOeste = 0;
  // Elsewhere known as DistanciaObstaculo[0..2] / AlturaObstaculo[0..2]
  // (east of the orientation, in front, west of it).
  float SeparacionVentanas = 3.0f;  // vertical distance between openings, m (alias SeparacionVentanasVertical)
  float FactorColumna1 = 1.0f;      // multiplies the group's window U (aliases FactorU, FactorConduccionColumna)
  float FactorColumna2 = 1.0f;      // multiplies the summer solar factor (aliases FactorSolarVerano, FactorFSVerano)
  float FactorColumna3 = 1.0f;      // multiplies the window area (alias FactorArea)
  float AreaAcristalada = 0;        // engine result, m2 (aliases SuperficieColumna, Area_columna_m2)
  float FactorColumna4 = 1.0f;      // multiplies the group's glass solar factor, both seasons (the
                                    // reference building gives each face its own glass this way)
  float FactorColumna5 = 1.0f;
  float FactorColumna6 = 1.0f;
  std::array<float, 11> HistoriaHoraria{};  // slots 1..10 (alias HistoriaGananciaSolar)
  std::uint8_t Orientacion = 0;

  void AnadeVentanas(int n, Recinto* zona);
  // Removes n entries from the back, or until empty.
  void QuitaVentanas(int n);
  int NumVentanas() const { return static_cast<int>(Ventanas.size()); }
  Recinto* GetVentana(int i) const { return Ventanas.at(static_cast<std::size_t>(i)); }
};

class Huecos {
 public:
  // New group with the defaults; appends itself to `edificio` (when given),
  // which then owns it: create it with `new Huecos(edificio)`.
  explicit Huecos(Edificio* edificio);
  // Group copy: appended to the source's building; columns name the same
  // zones; UCalculado and FSCalculado start at 0.
  Huecos(const Huecos& origen);
  Huecos& operator=(const Huecos&) = delete;
  ~Huecos() = default;

  Edificio* m_ptredificio = nullptr;  // owner link (not owning)
  std::array<ColumnaHuecos, NumColumnasHuecos> Columnas;

  std::string Nombre_hueco = "Grupo_1";
  float Ancho_m = 2.0f;
  float Alto_m = 1.0f;
  // 0 "Ventana", 1 "Puerta", 2 "Lucernario", 3 "Escaparate".
  std::int32_t Tipo_de_hueco = 0;
  float Distancia_alero_m = 0;
  float Longitud_alero_m = 0;
  float Retranqueo_m = 0;
  std::int32_t Indice_tipo_cristal = 0;
  std::int32_t Indice_cristal_concreto = 0;
  std::int32_t Indice_marco = 0;
  std::int32_t Indice_tipo_junta = 0;
  std::int32_t Indice_tipo_sombra_fija = 0;
  std::int32_t Indice_tipo_sombra_movil = 0;
  std::int32_t Indice_tipo_control_Verano = 0;
  std::int32_t Indice_tipo_control_Invierno = 0;
  float U_cristal_W_m2K = 5.7f;
  std::int32_t HuecoReh = 0;
  float FS_cristal_tanto_por_uno = 0.85f;
  float U_marco_W_m2K = 5.7f;
  float Fraccion_marco_tanto_por_cien = 10.0f;
  float Valor_multiplicativo_FS_verano = 1.0f;
  float Valor_multiplicativo_FS_invierno = 1.0f;
  float Valor_multiplicativo_U_verano = 1.0f;
  float Valor_multiplicativo_U_invierno = 1.0f;
  float Permeabilidad_Ventanas = 50.0f;
  std::int32_t Existe_Caja_persiana = 1;  // 0 exists, 1 none
  // 0 "Sin aislamiento", 1 "2 cm aislamiento", 2 "4 cm aislamiento", 3 "Se facilita el U (W/m2K)".
  std::int32_t Tipo_de_U_Caja_persiana = 1;
  float U_Caja_de_persiana_W_m2K = 0;
  // 0 "Estanco", 1 "0,2 mm rendija", 2 "0,4 mm rendija", 3 "Se facilita Vinf".
  std::int32_t Tipo_de_Vinf_Caja_persiana = 0;
  float Vinf_Caja_de_persiana_m3_h = 0;
  float Altura_Caja_de_persiana_m = 0.25f;
  float UCalculado = 0;   // engine result, W/m2K (alias U_hueco_W_m2K)
  float FSCalculado = 0;  // engine result (alias FS_hueco_tanto_por_uno)
  // Engine profiles, hours 1..24 (aliases U_horaria_verano/UHorariaVerano,
  // U_horaria_invierno/UHorariaInvierno).
  std::array<float, 25> FactorHorarioVerano{};
  std::array<float, 25> FactorHorarioInvierno{};

  ColumnaHuecos* GetColumna(int orientacion) { return &Columnas.at(static_cast<std::size_t>(orientacion)); }
  const ColumnaHuecos* GetColumna(int orientacion) const { return &Columnas.at(static_cast<std::size_t>(orientacion)); }
};
