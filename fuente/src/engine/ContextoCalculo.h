#pragma once
// The run context of one calculation of a building: everything a run reads and writes,
// prepared once before hour 1 and written back once after hour 8760.
//
// - `registros`: a snapshot of the records of the calculation's own building (never the
//   active building), copied out once per run. Zones and window groups are reached
//   through pointers and written in place, as the model keeps their engine fields.
// - One state struct per module, each declared in its module's header; a module adds its
//   members to its own struct and resets them in its `Reinicia`.
// - `preproceso.mapa`: every element-map entry of the run resolved to a pointer, so the
//   hourly code never builds a key or searches the map.
// - `columnas`: hourly result columns by zone, allocated once per building (the context
//   lives in the building's `calculo`) and reset in place at every run.
// - `resultado`: the run's messages and progress callback; the engine never talks to the
//   user, the caller shows the messages after the run.
//
// Hot-loop rules: inside an hour nothing allocates, copies a record, builds or compares a
// text, looks a map up, touches a file or shows a message.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TablaHoraria.h"
#include "engine/contabilidad/EstadoContabilidad.h"
#include "engine/demanda/EstadoDemanda.h"
#include "engine/equipos/EstadoEquipos.h"
#include "engine/instalaciones/EstadoInstalaciones.h"
#include "engine/preproceso/EstadoPreproceso.h"
#include "model/Edificio.h"

namespace engine {

// How `calculo::Calcula` treats the measure options of the calculation record.
enum class ModoCalculo {
  Todo,            // "Todo": the three service options are reset to "Normales" first
  TodoDesdeBucle,  // "TodoDesdeBucle": the improvement study's options are used as they are
};
// The mode of a text, compared exactly; nullopt for any other text (refused, so that a
// mistyped mode never runs with stale measure options).
std::optional<ModoCalculo> ModoDeTexto(std::string_view texto);
std::string_view TextoDeModo(ModoCalculo modo);

struct Mensaje {
  std::string titulo;  // caption ("AVISO", ...)
  std::string texto;
  friend bool operator==(const Mensaje&, const Mensaje&) = default;
};

// What a load or a run reports: its messages (each shown once), whether it was not done,
// and a progress callback the window maps to its gauge.
struct ResultadoCalculo {
  std::vector<Mensaje> mensajes;
  bool abortado = false;  // the calculation could not be done ("Los calculos no se realizan")
  // Fraction 0..1 of the run done; may be empty.
  std::function<void(float)> progreso;

  // Adds a message unless the same caption and text are already there.
  void Avisa(std::string titulo, std::string texto);
  void Progreso(float fraccion) const {
    if (progreso) progreso(fraccion);
  }
  // Clears the messages and the flag; keeps the callback.
  void Reinicia() {
    mensajes.clear();
    abortado = false;
  }
};

// The records of the own building a run reads, copied out once before hour 1.
struct InstantaneaEdificio {
  DatosGenerales datosGenerales;
  Construccion construccion;
  Localizacion localizacion;
  Ventilacion ventilacion;
  ObstaculosRemotos obstaculos;  // the block the Parts call TiposPuentes
  DatosAguaRed aguaRed;
  // U of the composition of each element slot (0 for "No definido").
  std::array<float, NumSlotsComposicion> uComposicion{};
  // Zones and window groups in list order; their engine fields are written in place.
  std::vector<Recinto*> zonas;
  std::vector<Huecos*> huecos;
  // Zone index of every window: [group][column][window]; the zone count for a window
  // whose zone is not one of the building's.
  std::vector<std::array<std::vector<int>, NumColumnasHuecos>> zonaVentana;

  int NumZonas() const { return static_cast<int>(zonas.size()); }
  int NumHuecos() const { return static_cast<int>(huecos.size()); }
};

// Hourly input series of the calculation object, read only during a run.
struct SeriesEntrada {
  const SerieHoraria* TSE = nullptr;  // outdoor dry bulb, degC
  const SerieHoraria* WE = nullptr;   // outdoor humidity ratio, kg/kg
  const SerieHoraria* THE = nullptr;  // outdoor wet bulb, degC
  const SerieHoraria* NRR = nullptr;  // ventilation profile, %; 400 marks open windows
  const SerieHoraria* TCR = nullptr;  // heating set point, degC (0 or less: none)
  const SerieHoraria* TRR = nullptr;  // cooling set point, degC (0 or less: none)
};

// Hourly result columns of one zone (index = hour 1..8760). A module that needs more
// columns adds them here; `Reinicia` must zero every one of them.
struct ColumnasZona {
  // Ventilation of the zone (pre-processing): what the zone balance takes each hour.
  SerieHoraria conductanciaInfiltracion{};  // W/K
  SerieHoraria conductanciaVentilacion{};   // W/K, before heat recovery
  SerieHoraria capacidadAire{};             // Wh/K
  SerieHoraria eficienciaRecuperador{};     // %, 0 without recovery

  void Reinicia();
};

struct ColumnasResultado {
  std::vector<std::unique_ptr<ColumnasZona>> zonas;
  // Keeps the columns already allocated; allocates only for new zones.
  void Dimensiona(int numZonas);
  void Reinicia();
};

struct ContextoCalculo {
  Edificio* edificio = nullptr;  // the calculation's own building
  ModoCalculo modo = ModoCalculo::Todo;
  Registrador* mapa = nullptr;  // the main window's element map, emptied and refilled
  ResultadoCalculo* resultado = nullptr;

  InstantaneaEdificio registros;
  // Working copy of the building's calculation record, written back once at the end.
  BaseCalculo base;
  SeriesEntrada entradas;
  ColumnasResultado columnas;

  preproceso::EstadoPreproceso preproceso;
  demanda::EstadoDemanda demanda;
  equipos::EstadoEquipos equipos;
  instalaciones::EstadoInstalaciones instalaciones;
  contabilidad::EstadoContabilidad contabilidad;
};

// Takes the snapshot of `edificio` (records, compositions, zones, groups, window zones)
// and the working copy of `base`, sizes and resets the columns and the module states.
// Memory already held by the context is reused.
void PreparaContexto(ContextoCalculo& ctx, Edificio& edificio, const BaseCalculo& base);

}  // namespace engine
