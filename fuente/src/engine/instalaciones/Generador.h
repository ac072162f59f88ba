#pragma once
// The generator step every installation model shares: capacity of the hour, part-load
// ratio, hot water served first, efficiency or electric input from the curves, unmet
// load, ambient energy; then fans, pumps and the generator's record. What differs per
// generator kind and service side is one row of a table (`ModeloGenerador`).

#include "engine/instalaciones/InstalacionHora.h"

namespace engine::instalaciones {

// Side of the hour a generator serves: hot water alone, hot water and heating from one
// capacity, heating, cooling.
enum class Lado : std::uint8_t { ACS, ACC, CAL, REF };

enum class Capacidad : std::uint8_t {
  Ilimitada,       // seasonal efficiency: serves the whole load
  SCOP,            // dedicated hot-water heat pump, seasonal COP
  Caldera1,        // boiler: efficiency x part-load x supply-temperature factors
  Caldera2,        // the boiler of the hybrid
  Radiador,        // electric radiators, efficiency 1
  BCACS,           // air-to-water heat pump on its own curves, hot water and heating
  BCCalorDefecto,  // air-to-water heat pump in heating, built-in curves
  BCFrio,          // air-to-water heat pump in cooling
  DXFrio,          // direct-expansion unit, sensible cooling
  DXCalor,         // direct-expansion unit in heating
};
enum class Ambiente : std::uint8_t { Nunca, Siempre, SobreUno };
enum class Ventilador : std::uint8_t { Ninguno, Emisor, Interior };
// Generator pump: none; shared with the hot-water system (the hour's full-load figure less
// what that system counted); the generator's own, whenever the side has a load.
enum class BombaGen : std::uint8_t { Ninguna, Compartida, Propia };
enum class BombaDist : std::uint8_t { Ninguna, Siempre, Colector };
// Load fraction of the distribution pump.
enum class Fraccion : std::uint8_t { Uno, Fcp, Servida };

struct ModeloGenerador {
  Lado lado;
  Config config;
  Capacidad capacidad;
  Ambiente ambiente;
  Ventilador ventilador;
  BombaGen bombaGen;
  BombaDist bombaDist;
  Fraccion fraccion;
  bool linea;         // refrigerant-line loss
  bool lineaNominal;  // the loss is a share of the nominal capacity (else of the hour's)
};

// Ambient energy a heat pump takes in an hour, kWh: the heat delivered less the electricity
// bought, none in an hour it delivers less than it buys (cycling at a small part load).
inline float EnergiaAmbiente(float calor, float consumo) { return calor > consumo ? calor - consumo : 0.0f; }

// The row of a side and configuration; null when no model serves it.
const ModeloGenerador* ModeloDe(Lado lado, Config config);

// What one pass of a generator did. `a` is hot water, `b` heating or sensible cooling.
struct PasoGenerador {
  float potGen = 0, fcp = 0, rendGen = 0, rendNominal = 0, tImpulsion = 0;
  float calorA = 0, calorB = 0, noA = 0, noB = 0;
  float consumoA = 0, consumoB = 0, ambienteA = 0, ambienteB = 0;
  float frioTotal = 0;
  bool sinRendimiento = false;  // a load was returned for want of an efficiency or capacity
};

// The generator of row `m` meets `cargaA` (hot water, first) and `cargaB`.
// `tCaldera` is the supply temperature of a boiler's temperature curve (0: the hour's
// own, heating or hot water).
PasoGenerador Genera(const ModeloGenerador& m, const InstalacionPreparada& p, const CondicionesHora& c,
                     const Recinto& zona, float presion, float cargaA, float cargaB, float tCaldera = 0);

// Keys of the fan and pump attributes of a side.
struct ClavesLado {
  equipos::Emisores emisores;
  equipos::Caudal gen1, sbz;
};
ClavesLado ClavesDe(Lado lado, bool combinado);

// Fans, pumps and the generator's record of one pass; books them into the run.
void Auxiliares(const ModeloGenerador& m, const InstalacionPreparada& p, const PasoGenerador& g, float cargaA,
                float cargaB, const ClavesLado& k, const DestinoHora& d, int hora, int mes, ValoresHora& v);

// Sensible share of the coil's enthalpy change in the hour (0.7 at hour 1).
float FactorSensible(const Recinto& zona, int hora, float presion, float tAgua);

}  // namespace engine::instalaciones
