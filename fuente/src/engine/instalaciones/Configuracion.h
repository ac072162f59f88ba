#pragma once
// What the hourly installation models read of one installation, worked out once per run:
// the service and configuration as kinds, the carriers as indices, the fan and pump
// settings, and the checks that refuse an installation the models cannot simulate.
// Inside an hour nothing compares a text: everything the models test is here.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/equipos/Bombas.h"
#include "funbas/Psicrometria.h"
#include "model/SistemaResidencial.h"

namespace engine::instalaciones {

enum class Servicio : std::uint8_t {
  ACS,
  ACSCalefaccion,
  Calefaccion,
  Refrigeracion,
  CalefaccionRefrigeracion,
  ACSCalefaccionRefrigeracion,
  Otro
};
Servicio ServicioDeTexto(std::string_view s);

enum class Config : std::uint8_t {
  Calentador,
  BCDedicada,
  Caldera,
  CalderaMixta,
  BC,
  BCCaldera,
  Termo,
  InteracumuladorElectrico,
  RendAgua,
  RendRefrigerante,
  RendEstacional,
  Radiadores,
  Ventana,
  Split,
  Conductos,
  VRV,
  MultiSplit,
  Otra
};
Config ConfigDeTexto(std::string_view s);
// Whether the hourly models simulate configuration `c` in service `s`.
bool Simulada(Servicio s, Config c);

// Energy carriers in booking order; -1 is none.
enum Portador : std::int8_t {
  Ninguno = -1,
  Electricidad = 0,
  GasNatural,
  GasoleoC,
  GLP,
  Carbon,
  BiomasaPellet,
  BiomasaOtros,
  NumPortadores
};
Portador PortadorDeTexto(std::string_view s);
inline bool EsBiomasa(Portador p) { return p == BiomasaPellet || p == BiomasaOtros; }

// One installation as the hours see it.
struct InstalacionPreparada {
  Instalaciones* inst = nullptr;
  Servicio servicio = Servicio::Otro;
  Config config = Config::Otra;
  int sistema = 0;                  // 0-based position of the service
  float divisor = 1;                // dwellings of the block a centralised installation serves
  float fraccionACS = 1;            // the service's part of the building's hot water
  Portador combustible1 = Ninguno;  // boiler 1 (its biomass fuel for a "Biomasa" boiler)
  Portador combustible2 = Ninguno;  // boiler 2 of the hybrid
  Portador combustibleEst = Ninguno;
  bool biomasa1 = false, biomasa2 = false;
  bool ventiladorEmisor = false;    // "Fancoil" or "Conductos"
  bool ventiladorInterior = false;  // indoor fans counted ("Añadir consumo ventilador interior")
  bool colector = false;            // "Con colector": a distribution pump
  bool retorno = false;             // "Con retorno"
  bool partida = false;             // split air-to-water heat pump
  bool individual = false;          // "Individual/Vivienda"
  bool calentadorDirecto = false;   // "1 Calentador" with "Directo" or "Intercambiador"
  bool rendimientoACS = false;      // "Rend. estacional conocido": hot water on RendACSEst
  // Full-load figures worked out once (kW, per installation after NEquipos and divisor).
  float ventiladores = 0;  // emitter or indoor fans
  float bombaGen1 = 0, bombaGen2 = 0, bombaRetorno = 0;
  equipos::ControlBomba controlSBZ = equipos::ControlBomba::Constante;
  TFunBas::NominalBateria nominalSensible{};
  bool sensibleDefecto = false;  // the installation's own sensible polynomial
  // A generator met no load for want of an efficiency (reported once after the run).
  bool sinRendimiento = false;
};

// Prepares `inst` of service `tipo` (the system's type text), position `sistema`, for a
// building of use `usoEdificio` with `viviendas` dwellings in the block.
InstalacionPreparada PreparaInstalacion(Instalaciones& inst, std::string_view tipo, int sistema, int usoEdificio,
                                        float viviendas);

// Why the installation cannot be simulated; empty when it can. Covers the services and
// configurations the models do not cover, carriers the booking does not know and zero
// capacities or nominal inputs that would divide by zero.
std::string CompruebaInstalacion(const InstalacionPreparada& p, int numero, std::string_view nombreServicio);
// "La instalación N del servicio "nombre"": how every message names an installation.
std::string NombreInstalacion(int numero, std::string_view nombreServicio);

// Whether a configuration runs the hot-water year of the equipment models.
bool ConAguaCaliente(Servicio s);

}  // namespace engine::instalaciones
