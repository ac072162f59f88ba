#pragma once
// One installation during one hour: its generator meets what it can of the hour's hot
// water, heating and cooling loads, the unmet parts go back to the dispatch, and the
// hour's heat, final energy, fans, pumps and losses are booked in place into the run's
// record (monthly arrays by carrier and service), zone 0's hourly series and the
// installation's yearly totals. No record is copied and no text is compared per hour.

#include "engine/equipos/InstalacionACS.h"
#include "engine/equipos/SalidasHorarias.h"
#include "engine/instalaciones/Configuracion.h"
#include "model/BaseCalculo.h"
#include "model/Recinto.h"

namespace engine::instalaciones {

// The hour as the installations see it.
struct CondicionesHora {
  float tHumedaExt = 0;   // outdoor wet bulb
  float tHumedaInt = 15;  // zone air wet bulb of the previous hour
  float tConsigna = 0;    // set point of the hour (0 without load)
  float tSecaExt = 0;     // outdoor dry bulb
  int hora = 1;
  bool usoACS = false;    // hot water is drawn in the hour
  float caudalACS60 = 0;  // the building's hot water of the hour at 60 °C, kg/s
  float tAguaRed = 0;     // mains water of the month
};

// Where an hour writes besides its installation.
struct DestinoHora {
  BaseCalculo* base = nullptr;            // the run's record, booked in place
  Recinto* zona = nullptr;                // zone 0: air state and hourly installation series
  float presion = 101325;                 // atmospheric pressure at the location, Pa
  equipos::SalidaHora* salida = nullptr;  // the hour's attributes; none: nothing is written
};

// The working values of one call, all zero (carriers none) at its start.
struct ValoresHora {
  float potGen = 0, fcp = 0, rendGen = 0, rendNominal = 0;
  float calorACS = 0, calorCal = 0, frioRef = 0, frioTotal = 0;
  float consumoACS = 0, consumoCal = 0, consumoRef = 0;
  float ambienteACS = 0, ambienteCal = 0, ambienteRef = 0;
  float calorACSApoyo = 0, calorCalApoyo = 0, consumoACSApoyo = 0, consumoCalApoyo = 0;
  float calorBiomasa = 0, calorBiomasaApoyo = 0;
  Portador combustible = Ninguno, combustibleApoyo = Ninguno;
  float bombaRetorno = 0, perdidaRetorno = 0;
  // Hot-water year at the hour.
  float acsNoCubierta = 0, acsGenerador = 0, acsConsumoGen = 0, acsResistencia = 0;
  float perdidaDeposito = 0, perdidaDepositoSolar = 0, perdidaTubCaptadores = 0;
  float energiaCaptadores = 0, radiacionCaptadores = 0, bombaGenACS = 0;
  float ventEmisores = 0, bombaSBZ = 0, bombaGen1 = 0, bombaGen2 = 0;
};

// Unmet loads of the hour (kWh).
struct NoCubiertas {
  float acs = 0, calefaccion = 0, refrigeracion = 0;
};

// Simulates installation `p` in hour `c.hora` with the loads its service was given (kWh,
// heating positive). `acs` is the installation's hot-water year (null for services
// without hot water). `v` holds the working values after the call.
NoCubiertas SimulaInstalacionHora(const DestinoHora& d, const CondicionesHora& c, InstalacionPreparada& p,
                                  const equipos::ResultadoACS* acs, float cargaACS, float cargaCal, float cargaRef,
                                  ValoresHora& v);

// Monthly array of final energy of carrier `c` for service 0 hot water, 1 heating, 2 cooling.
int ArrayPortador(Portador c, int servicio);

}  // namespace engine::instalaciones
