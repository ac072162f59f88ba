#pragma once
// State of the hourly demand passes within one run (the driver, the heat flows of the
// envelope, the zone balance and the dispatch to the services). Owned by the run context
// and bound once per run before hour 1; the hours only read and write through it.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/demanda/Acristalamientos.h"
#include "engine/demanda/BalanceZona.h"
#include "engine/demanda/Opacos.h"
#include "engine/demanda/Reparto.h"
#include "engine/demanda/ResultadosAnuales.h"
#include "engine/demanda/ResultadosHorarios.h"
#include "funbas/PotenciaVentilacion.h"

class Recinto;
struct Valores;

namespace engine::demanda {

// Conduction of one glazing entry: factor x glazed area x hourly U by hour of the day.
struct ConduccionHueco {
  float* valor = nullptr;
  std::array<float, 25> verano{};
  std::array<float, 25> invierno{};
};

struct ZonaDemanda {
  Recinto* zona = nullptr;
  std::vector<ElementoOpaco> opacos;
  std::vector<ColumnaHora> huecos;
  std::vector<ConduccionHueco> conduccion;
  CoeficientesZona coeficientes;
  Valores* cargaInterna = nullptr;
  Valores* puentes = nullptr;
  Valores* ventilacion = nullptr;
  // Sums of the hour's first balance, kept for the re-balance with the unmet load.
  float opacosHora = 0;
  float solarHora = 0;
};

struct EstadoDemanda {
  std::vector<ZonaDemanda> zonas;
  DatosOpacos datosOpacos;
  SeriesOpacos seriesOpacos;
  SeriesSol sol;
  TFunBas::DatosPotenciaVentilacion ventiladores;
  std::vector<ServicioReparto> servicios;
  AjustesReparto reparto;
  // Hourly results of the installations (pruebaBis.xml).
  ResultadosHorarios tabla;
  // The installation models of the hour; none until they exist (every load to the
  // default systems).
  std::unique_ptr<InstalacionHora> instalaciones;
  // A run the user sees writes the hourly results table; the improvement study's runs do not.
  bool escribeTablaHoraria = true;
  // Runs that ask for it keep the record as the yearly results find it, so a measure that
  // changes the photovoltaic power alone is booked on the same year (the production
  // enters nothing before the yearly results).
  bool guardaPrevioAnual = false;
  std::optional<BaseCalculo> previoAnual;
  AjustesResultados ajustesAnuales;

  // Called once per run before hour 1: put every member back to its start value
  // without releasing memory.
  void Reinicia() {
    zonas.clear();
    servicios.clear();
    tabla.Vacia();
  }
};

}  // namespace engine::demanda
