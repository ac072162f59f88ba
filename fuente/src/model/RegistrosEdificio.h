#pragma once
// Section records a building holds by value: location, mains-water block,
// remote obstacles, ventilation typologies and construction data.
// Member names are the project-file element names where the file stores the
// field; a default-constructed record holds the values of a new building.

#include <array>
#include <cstdint>
#include <string>
// Hand-aligned tables.
// clang-format off

struct Localizacion {
  // Working fields of the reader of older text projects; the building's
  // setter never stores them, so a building always holds 0, 0 and empty.
  std::int32_t IndiceProvinciaClima = 0;
  std::int32_t IndiceCiudadClima = 0;
  std::string LocalidadClima;

  std::int32_t asnm = 0;         // altitude, m
  float latitud = 0;             // degrees
  std::string zona_temperatura;  // climate zone code ("D3", "alfa3c" ...)
  std::string zona_radiante;     // solar zone "I" .. "V"
  std::string Ciudad;            // town
  std::string Provincia;         // province

  friend bool operator==(const Localizacion&, const Localizacion&) = default;
};

// 21 numbers recomputed by the calculation object at every load.
struct DatosAguaRed {
  enum Indice : int {
    TemperaturaAguaRedAnual = 0,  // annual mean mains-water temperature
    TemperaturaAguaRedEnero = 1,  // 1..12: monthly mains-water temperature
    TemperaturaAguaRedDiciembre = 12,
    TemperaturaExteriorMedia = 13,       // annual mean outdoor temperature
    AmplitudTemperaturaExterior = 14,    // largest |monthly mean - annual mean|
    TemperaturaExteriorEnero = 15,       // January outdoor temperature at the building
    HumedadRelativaEnero = 16,           // January relative humidity at the building, %
    AltitudCapital = 17,                 // altitude of the province capital, m
    TemperaturaEneroCapital = 18,        // January mean of the capital
    HumedadEneroCapital = 19,            // January relative humidity of the capital, %
    PresionVaporExteriorEnero = 20,      // January vapour pressure at the building, Pa
  };
  std::array<float, 21> Valores{};

  float& operator[](int i) { return Valores[i]; }
  float operator[](int i) const { return Valores[i]; }
  friend bool operator==(const DatosAguaRed&, const DatosAguaRed&) = default;
};

// Height and distance (m) of the remote obstacles, west to east.
// The project reader and writer reach it as `TiposPuentes` too.
struct ObstaculosRemotos {
  enum Indice : int {
    Oeste_Altura = 0,
    Oeste_Distancia = 1,
    SurOeste_Altura = 2,
    SurOeste_Distancia = 3,
    Sur_Altura = 4,
    Sur_Distancia = 5,
    SurEste_Altura = 6,
    SurEste_Distancia = 7,
    Este_Altura = 8,
    Este_Distancia = 9,
  };
  static constexpr std::array<const char*, 10> NombresElementos = {
      "Oeste_Altura",       "Oeste_Distancia", "SurOeste_Altura", "SurOeste_Distancia",
      "Sur_Altura",         "Sur_Distancia",   "SurEste_Altura",  "SurEste_Distancia",
      "Este_Altura",        "Este_Distancia"};
  std::array<float, 10> Valores{};

  float& operator[](int i) { return Valores[i]; }
  float operator[](int i) const { return Valores[i]; }
  friend bool operator==(const ObstaculosRemotos&, const ObstaculosRemotos&) = default;
};
using TiposPuentes = ObstaculosRemotos;

// Counts of one dwelling typology.
struct TipologiaVivienda {
  std::int32_t N_viviendas = 0;
  std::int32_t N_dormitorios_dobles = 0;
  std::int32_t N_salas_estar_comedor = 0;
  std::int32_t N_cuartos_de_banyo = 0;
  friend bool operator==(const TipologiaVivienda&, const TipologiaVivienda&) = default;
};

using Tipologia = TipologiaVivienda;

struct Ventilacion {
  // Typologies 1 to 6 (index 0 is the first). A new building has the first
  // one with 1 dwelling, 1 double bedroom, 0 living rooms, 1 bathroom.
  std::array<TipologiaVivienda, 6> Tipologias{TipologiaVivienda{1, 1, 0, 1}};
  float nrenovventilacion = 1.0f;                 // air renewals per hour
  std::string Calcular_Renov_h_segun_HS3 = "No";  // "Si" / "No"
  // Position of the last typology in use (0: one typology).
  std::int32_t IndiceTipologias = 0;

  friend bool operator==(const Ventilacion&, const Ventilacion&) = default;
};

// Codes of the airtightness of an adjacent unconditioned space
// (Renovacion_* fields): 0 "renovh=0.", 1 "renovh=05", 2 "renovh=1.",
// 3 "renovh=5", 4 "renovh=10".
struct Construccion {
  std::int32_t NPlantasSobreRasante = 0;
  std::int32_t NPlantasBajoRasante = 0;
  // True ("Si"): the compositions' U values are those of each element in its own
  // position; false ("No"): they were obtained with the surface resistances of a
  // vertical element to outside air (alias UReal). Not in the project file.
  bool U_reales = true;
  float Espesor_forjado = 0.2f;  // m
  float Anchura_pilar = 0.3f;    // m
  // 0 "No aislado", 1 "Aislado", 2 "Continuo", 4 "Dar valores", 5 "Lider".
  std::int32_t Def_Puentes_termicos = 5;
  // 0 "Pilares no aislados", 1 "Pilares aislados ext", 2 "Pilares aislados int", 3 "Sin pilares".
  std::int32_t Def_Puentes_termicos_pilares = 0;
  std::int32_t Existencia_pilares = 0;  // 0 "Con pilares", 1 "Sin pilares"
  // 0 "Sin aislamiento", 1 "Aislamiento en contacto marco", 2 "Aislamiento sin contacto marco".
  std::int32_t Def_Puentes_termicos_ventanas = 0;

  // Linear transmittance, W/mK.
  float U_L_Puentes_ventanas = 0;
  float U_L_Puentes_forjados = 0;
  float U_L_Puentes_cubiertas = 0;
  float U_L_Puentes_suelo_exterior = 0;
  float U_L_Puentes_esquina_saliente = 0;
  float U_L_Puentes_pilares = 0;
  float U_L_Puentes_suelo_terreno = 0;
  // Temperature factor.
  float fi_Puentes_ventanas = 0;
  float fi_Puentes_forjados = 0;
  float fi_Puentes_cubiertas = 0;
  float fi_Puentes_suelo_exterior = 0;
  float fi_Puentes_esquina_saliente = 0;
  float fi_Puentes_pilares = 0;
  float fi_Puentes_suelo_terreno = 0;
  // Minimum temperature factor of the interior surface, written by the HE1
  // check run; not in the project file.
  float fRsi_min = 0;

  // Hygrometry class minus 3 (0 class 3 .. 2 class 5); the file stores the class.
  std::int32_t Clase_de_higrometria = 0;
  std::string Longitud_puentes_termicos_modo;  // "Estimados" / "Facilitados"

  float Long_pilares_Norte = 0;
  float Long_pilares_Oeste = 0;
  float Long_pilares_SurOeste = 0;
  float Long_pilares_Sur = 0;
  float Long_pilares_SurEste = 0;
  float Long_pilares_Este = 0;
  float Perimetro_forjados = 0;
  float Perimetro_cubiertas = 0;
  float Longitud_esquinas_sal_menos_ent = 0;
  float Perimetro_suelo_ext = 0;
  float Perimetro_huecos = 0;
  float Perimetro_suelo_terreno = 0;

  // Per element type (index 0 = type 1). Aliases used elsewhere:
  // EstanquidadBuhardilla = Renovacion_Buhardilla,
  // EstanquidadLocalSuelo = Renovacion_Otro_Local_suelo,
  // ProfundidadSueloEnterrado = Profundidad_suelo_enterrado_m,
  // AislamientoSuelo = Tipo_aislamiento_suelo,
  // AnchoAislamientoSuelo = D_Longitud_aislamiento_m,
  // ResistenciaAislamientoSuelo = Ra_Resitencia_aislante_m2K_W,
  // OrientacionLocalMuro = Orientacion_Otro_Local,
  // EstanquidadLocalMuro = Renovacion_Otro_Local,
  // ProfundidadMuroEnterrado = Profundidad_muro_enterrado_m.
  std::array<std::int32_t, 2> Renovacion_Buhardilla{};        // other roofs 1-2
  std::array<std::int32_t, 2> Renovacion_Otro_Local_suelo{};  // other floors 1-2
  std::array<float, 3> Profundidad_suelo_enterrado_m{};       // ground floors 1-3, m
  // "SinAislamiento", "Continuo" or "Periferico".
  std::array<std::string, 3> Tipo_aislamiento_suelo{"SinAislamiento", "SinAislamiento",
                                                    "SinAislamiento"};
  std::array<float, 3> D_Longitud_aislamiento_m{};            // m
  std::array<float, 3> Ra_Resitencia_aislante_m2K_W{};        // m2K/W
  // 0 "Norte", 1 "Oeste", 2 "SurOeste", 3 "Sur", 4 "SurEste", 5 "Este".
  std::array<std::int32_t, 2> Orientacion_Otro_Local{};       // other walls 1-2
  std::array<std::int32_t, 2> Renovacion_Otro_Local{};        // other walls 1-2
  std::array<float, 2> Profundidad_muro_enterrado_m{1.0f, 1.0f};      // other walls 1-2, m

  // Position of the last type in use (number in use minus one; -1 none).
  std::int32_t UltimoTipoMuroExt = 0;
  // 0 "Claro/pastel", 1 "Medio", 2 "Oscuro" (alias ColorMuros).
  std::int32_t NColorMurosExt = 0;
  std::int32_t UltimoTipoMuroOtro = 0;
  std::int32_t UltimoTipoSueloTerreno = 0;
  std::int32_t UltimoTipoSueloOtro = 0;
  std::int32_t UltimoTipoCubiertaHz = 0;
  std::int32_t NColorCubiertasExt = 0;  // alias ColorCubiertas
  std::int32_t UltimoTipoCubiertaIncl = 0;
  std::int32_t UltimoTipoCubiertaOtra = 0;

  friend bool operator==(const Construccion&, const Construccion&) = default;
};
// clang-format on
