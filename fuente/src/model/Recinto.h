#pragma once
// Thermal zone of a building (envelope areas, engine coefficients, hourly
// series) and the element map of hourly series filled by every run.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>
// Hand-aligned tables.
// clang-format off

class Edificio;

inline constexpr int NumHorasSerie = 8761;  // index = hour 1..8760, 0 unused

// Positions of the 46 renovation flags (MarcasRehabilitacion), in record order;
// the project element of each is in NombresMarcasRehabilitacion.
enum MarcaRehabilitacion : int {
  RMuroExt1Reh = 0,  // ... RMuroExt5Reh = 4
  RMuroOLocal1Reh = 5,
  RMuroTerreno1Reh = 7,
  RMuroDusoMedianera1Reh = 9,
  RMuroInteriorDUso1Reh = 11,
  RMuroInteriorMUso1Reh = 13,
  RCubiertaExt1Reh = 15,  // ... 3
  RCubiertaExtInc1Reh = 18,  // ... 3
  RCubiertaOLocal1Reh = 21,
  RCubiertaTerreno1Reh = 23,
  RCubiertaDUsoMedianera1Reh = 25,
  RCubiertaInteriorMUso1Reh = 27,
  RCubiertaInteriorDUso1Reh = 29,
  RSueloTerreno1Reh = 31,  // ... 3
  RSueloOLocal1Reh = 34,
  RSueloVacio1Reh = 36,
  RSueloExterior1Reh = 38,
  RSueloDUsoMedianera1Reh = 40,
  RSueloInteriorMUso1Reh = 42,
  RSueloInteriorDUso1Reh = 44,
  NumMarcasRehabilitacion = 46,
};
extern const std::array<const char*, NumMarcasRehabilitacion> NombresMarcasRehabilitacion;

// Positions in Recinto::CoeficientesTerreno: a triple (Hg, Hpe, Hpi) per
// ground element.
namespace CoeficienteTerreno {
enum : int {
  HSueloTerr1 = 0, HpeSueloTerr1 = 1, HpiSueloTerr1 = 2,
  HMuroTerr1 = 3, HpeMuroTerr1 = 4, HpiMuroTerr1 = 5,
  HVacioSanitario1 = 6, HpeVacioSanitario1 = 7, HpiVacioSanitario1 = 8,
  HSueloTerr2 = 9, HpeSueloTerr2 = 10, HpiSueloTerr2 = 11,
  HSueloTerr3 = 12, HpeSueloTerr3 = 13, HpiSueloTerr3 = 14,
  HMuroTerr2 = 15, HpeMuroTerr2 = 16, HpiMuroTerr2 = 17,
  HVacioSanitario2 = 18, HpeVacioSanitario2 = 19, HpiVacioSanitario2 = 20,
};
}  // namespace CoeficienteTerreno

// Classes of Recinto::FactoresRespuesta with a name of their own.
namespace ClaseRespuesta {
enum : int {
  Envolvente = 0,
  MasaInterior = 19,
  Forjados = 20,
};
}  // namespace ClaseRespuesta

// Positions in Recinto::ResultadosInstalaciones (zone series 13 to 29) that
// the hourly simulation of installations adds to (Wh unless said).
namespace ResultadoInstalacionHora {
enum : int {
  ConsumoBombasACS = 0,          // hot-water auxiliary electricity
  ConsumoBombasRefrigeracion = 1,
  ConsumoBombasCalefaccion = 2,
  ConsumoVentiladoresCalefaccion = 3,   // emitter fans in heating
  ConsumoVentiladoresRefrigeracion = 4, // indoor fans in cooling
  CalorCalefaccionHora = 5,
  ConsumoCalefaccionHora = 6,
  CalorCalderaHibridoHora = 7,
  ConsumoCalderaHibridoHora = 8,
  FrioTotalHora = 9,
  FrioSensibleHora = 10,
  ConsumoRefrigeracionHora = 11,
  CalorACSGeneradoresHora = 12,   // kWh
  EnergiaResistenciaACSHora = 13, // set, not added
  PerdidaDepositoSolarHora = 14,  // set, not added
  NumResultadosInstalaciones = 17,
};
}  // namespace ResultadoInstalacionHora

// Orientation order of the area runs: N, O, SO, S, SE, E.
enum OrientacionArea : int { AreaN = 0, AreaO = 1, AreaSO = 2, AreaS = 3, AreaSE = 4, AreaE = 5 };

class Recinto {
 public:
  Recinto();
  // Zone copy: no owner link; hourly series 12 to 30 (recomputed by every
  // run) are not copied and hold 0.
  Recinto(const Recinto& origen);
  Recinto& operator=(const Recinto&) = delete;
  virtual ~Recinto() = default;
  virtual std::string NombreClase() const { return "Recinto"; }

  // Owner link, set and cleared by the building's list operations.
  Edificio* m_ptredificio = nullptr;

  std::string Nombre = "Zona_Térmica_1";
  float Volumen_total_m3 = 300.0f;
  float Suelo_habitable_m2 = 100.0f;

  // Legacy zone data of older text projects; nothing else reads them.
  float CaudalAireExterior = 300.0f;  // m3/h
  std::string Uso = "Media";
  std::string Control = "16 h";
  float EficienciaIluminacionProyecto = 4.0f;
  float EficienciaIluminacionLimite = 10.0f;
  float CargaIluminacion = 20.0f;  // W/m2

  // --- envelope areas (m2) and perimeters (m), index 0 = type 1 ---
  std::array<float, 3> AreaCubiertaHzSol{};     // Cubierta_horiz_sol_m2
  std::array<float, 3> AreaCubiertaHzSombra{};  // Cubierta_horiz_sombra_m2
  std::array<std::array<float, 6>, 3> AreaCubiertaIncl{};       // Cubierta_incl_<or>_m2
  std::array<std::array<float, 6>, 3> AreaCubiertaInclSombra{};  // Cubierta_incl_<or>_Sombra_m2
  std::array<float, 2> AreaCubiertaVentilada{};      // Cubierta_techo_ventilado_m2
  std::array<float, 2> AreaCubiertaBuhardillaExt{};  // Cubierta_buhardilla_ext_m2
  std::array<float, 2> AreaCubiertaAdiabatica{};     // Cubierta_adiabatico_m2
  std::array<float, 2> AreaCubiertaTerreno{};        // Cubierta_terreno_m2
  std::array<float, 2> AreaSueloExt{};               // Suelo_ext_m2
  std::array<float, 2> AreaSueloOtroLocal{};         // Suelo_otro_local_m2
  std::array<float, 2> AreaSueloOtroLocalExt{};      // Suelo_otro_local_ext_m2
  std::array<float, 2> AreaSueloVacioSanitario{};    // Suelo_vacio_sanitario_m2
  std::array<float, 3> AreaSueloTerreno{};           // Suelo_al_terreno_m2
  std::array<float, 2> AreaSueloAdiabatico{};        // Suelo_adiabatico_m2
  std::array<std::array<float, 6>, 5> AreaMuroExt{};     // Muro_ext_<or>_m2
  // Area outside the first facade plane, O, SO, S, SE, E (Muro_ext_Var_<or>_m2).
  std::array<std::array<float, 5>, 5> AreaMuroExtVar{};
  std::array<float, 3> ReservaMuroExt{};  // spare members of exterior walls 1-3
  std::array<float, 2> AreaMuroOtroLocal{};     // Muro_otro_local_m2
  std::array<float, 2> AreaMuroOtroLocalExt{};  // Muro_otro_local_ext_m2
  std::array<float, 2> AreaMuroTerreno{};       // Muro_al_terreno_m2
  std::array<float, 2> AreaMuroAdiabatico{};    // Muro_adiabatico_m2
  std::array<float, 2> PerimetroVacioSanitario{};  // Perimetro_Ext_Vacio_Sanitario_m
  std::array<float, 3> PerimetroSueloTerreno{};    // Perimetro_Ext_Suelo_Terreno_m

  std::array<float, 21> UAClases{};  // W/K by element class

  // --- the 37 hourly series, in record order ---
  // Other names met for them: DACSSistemas = CargaACS, DCALSistemas =
  // CargaCalefaccion, DREFSistemas = CargaRefrigeracion, DemandaSensible* =
  // DCAL/DREF, TemperaturaAire/TemperaturaInterior = TSL, HumedadAire/
  // HumedadInterior = WL, AporteFotovoltaico = ASF, ConsumoVentilacion/
  // PotenciaVentiladores = CV, TemperaturaDepositoSolar1..5 = TDS1..5,
  // DiferenciaConsigna/DesviacionConsigna = DIFT.
  std::vector<float> DACS;                 // 0
  std::vector<float> CargaACS;             // 1
  std::vector<float> DREF;                 // 2
  std::vector<float> DCAL;                 // 3
  std::vector<float> CargaCalefaccion;     // 4
  std::vector<float> CargaRefrigeracion;   // 5
  std::vector<float> DACSD;                // 6
  std::vector<float> DREFD;                // 7
  std::vector<float> DCALD;                // 8
  std::vector<float> QIR;                  // 9
  std::vector<float> TSL;                  // 10
  std::vector<float> WL;                   // 11
  std::vector<float> ASF;                  // 12 not copied
  // 13-29, not copied; [0] ConsumoBombasACS, [1] ConsumoBombasRefrigeracion,
  // [2] ConsumoBombasCalefaccion (Wh); the rest as the installations model defines.
  std::array<std::vector<float>, 17> ResultadosInstalaciones;
  std::vector<float> CV;                   // 30 not copied
  std::vector<float> TDS1;                 // 31
  std::vector<float> TDS2;                 // 32
  std::vector<float> TDS3;                 // 33
  std::vector<float> TDS4;                 // 34
  std::vector<float> TDS5;                 // 35
  std::vector<float> DIFT;                 // 36
  static constexpr int NumSeries = 37;
  // Series n (0..36) in record order.
  std::vector<float>& Serie(int n);
  const std::vector<float>& Serie(int n) const;

  float HorasOcupacion = 0;  // alias HorasOcupadas
  // Response coefficients by element class k (0..20) and lag 0..23, W/K.
  // Class 0 is the opaque envelope (FactoresRespuestaEnvolvente), 19 the
  // interior mass (FactoresRespuestaMasaInterior), 20 the interior slabs
  // (FactoresRespuestaForjados).
  std::array<std::array<float, 24>, 21> FactoresRespuesta{};
  // U*A by class k (0..16), entry 0 the total (CoefOpacosReferencia).
  std::array<float, 17> CoeficientesUA{};
  // Ground coefficients, seven triples (Hg, Hpe, Hpi), W/K: positions in CoeficienteTerreno.
  std::array<float, 21> CoeficientesTerreno{};
  float PsiPuentes = 0;  // sum psi*L, W/K (aliases PsiLPuentesTermicos, TransmisionPuentesTermicos)
  float InfiltracionCajas = 0;   // m3/h (aliases InfiltracionCajasPersiana, CaudalCajasPersiana)
  float InfiltracionHuecos = 0;  // m3/h (aliases PermeabilidadHuecos, CaudalHuecos)
  std::array<float, 25> UAHuecosVerano{};    // hours 1..24 (alias ConductanciaHuecosVerano)
  std::array<float, 25> UAHuecosInvierno{};  // hours 1..24 (alias ConductanciaHuecosInvierno)

  std::array<std::int32_t, NumMarcasRehabilitacion> MarcasRehabilitacion{};
};

// One entry of the element map.
struct Valores {
  std::vector<float> SerieHoraria = std::vector<float>(NumHorasSerie, 0.0f);  // index = hour 1..8760
  std::array<float, 13> SerieMensual{};  // index = month 1..12
  std::string Zona;
  std::string Grupo;
  std::string Subgrupo;
  std::string Elemento;
  std::string Orientacion;
  // Opaque element: U*A in sun and in shade (W/K); glazing: glazed area
  // (m2) and, third, the number of windows. Also read as Superficie and
  // SuperficieSombra.
  float Coeficiente1 = 0;
  float Coeficiente2 = 0;
  float Coeficiente3 = 0;
};

// Ordered map from element key (zone index + suffix) to its series; keys in
// byte order (std::string compares bytes as unsigned char).
class Registrador {
 public:
  using valores_type_t = std::map<std::string, Valores>;
  valores_type_t valores_type;

  // Inserts a fresh entry unless the key exists (then nothing changes).
  void AnadeSerie(const std::string& clave);
  Valores* Busca(const std::string& clave);
  void Vacia() { valores_type.clear(); }
};

// Key of an element: zone index in decimal followed by the suffix.
std::string ClaveElemento(int zona, const std::string& sufijo);
// clang-format on
