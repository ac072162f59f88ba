#pragma once
// The improvement study of the active building: each slot's measure is calculated on a
// copy of the building (never on the building itself, whose own results stay as they
// are) and its results and ten letters are stored in the building's EstudioModificaciones.
//
// Reading a slot s of the record (EstudioModificaciones, as the building gives it):
// - DemandaCale/DemandaRef/DemandaTotal, EnergiaFinal*, EnergiaPrimaria* (non-renewable)
//   and Emisiones* at index s are yearly values per m2 of zone 0 (kWh/m2, kg CO2/m2); the
//   heating demand is a positive quantity. Each total is the sum of its three services,
//   lighting added to a tertiary building's final and primary energy and CO2 (its
//   certificate's global). Final energy is what the building buys (grid electricity, fuels).
// - The Letra* arrays hold the letters of those values ("( - )" for cooling in the zones
//   without a summer scale, empty where the building's scale has none).
// - HuellaDeRanura(e, s) (project/EscritorProyecto.h) is 0 for a slot never evaluated, or whose calculation did not run
// to
//   its end (its results are then 0 and its letters empty). Savings are measured against
//   slot 1. A slot's results belong to the building as it is now only when RanuraVigente
//   says so; otherwise they are stale (the building changed since) and must not be shown
//   as the building's: MotivoRanuraNoVigente gives the message.
// - MejoraSeleccionada, PrecioMejora and AmortMejora are the user's; the study never
//   writes them.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContextoCalculo.h"
#include "engine/contabilidad/Conversion.h"
#include "engine/contabilidad/Letras.h"
#include "model/EstudioModificaciones.h"
#include "project/EscritorProyecto.h"
#include "results/MejorasRanuras.h"

struct EstadoPrograma;
class Edificio;

namespace mejoras {

// Yearly results of one slot, per m2 of zone 0; primary energy is the non-renewable one.
// Lighting counts for a tertiary building only (0 for a dwelling).
struct ResultadoRanura {
  float demandaCal = 0, demandaRef = 0, demandaACS = 0;
  float finalCal = 0, finalRef = 0, finalACS = 0;
  float epCal = 0, epRef = 0, epACS = 0;
  float co2Cal = 0, co2Ref = 0, co2ACS = 0;
  float finalIlu = 0, epIlu = 0, co2Ilu = 0;
  friend bool operator==(const ResultadoRanura&, const ResultadoRanura&) = default;
};

// The yearly results a calculation left in its record, per m2 of `area` (zone 0's floor); a
// tertiary building's with the lighting its certification counts. Final energy is what the
// building buys, by carrier added up (EnergiaFinalDe), as its certificate files it.
ResultadoRanura ValoresDeCalculo(const BaseCalculo& bc, float area, bool terciario = false);
// The slot's replaced generators judged from `base`: a replaced service's final energy is
// its demand / efficiency, converted with the replacement's carrier; a solar share k
// leaves (1 - k) of the hot-water final energy, primary energy and CO2 of `base`.
// Demands and the other services keep their base values. A building charged no cooling
// (`sinRefrigeracion`, the dispatch's rule) keeps its cooling under a cooling replacement.
ResultadoRanura EvaluaSustituciones(const ResultadoRanura& base, const CasoRanura& caso, const BaseCalculo& factores,
                                    std::string_view provincia, bool sinRefrigeracion = false);

// What the letters of a slot are rated against: a dwelling's scale, or a tertiary
// building's reference building (its certification's ValoresReferencia), the letters then
// being those of the indices, as its certificate gives them.
struct EscalaEstudio {
  engine::contabilidad::LimitesEscala limites{};
  bool nuevo = true;
  std::string zona;
  bool terciario = false;
  std::array<float, ReferenciaBC::NumValoresReferencia> referencia{};
};
// Results, totals and letters of slot s, with the fingerprint of the building evaluated.
// A tertiary building's global primary energy and CO2 include lighting.
void GuardaRanura(EstudioModificaciones& e, int s, const ResultadoRanura& r, const EscalaEstudio& escala,
                  std::uint64_t huella);
// Slot s not evaluated: results 0, letters empty, no fingerprint.
void AnulaRanura(EstudioModificaciones& e, int s);

// Slot s and slot 1 were evaluated on the building whose fingerprint is `huella`.
bool RanuraVigente(const EstudioModificaciones& e, int s, std::uint64_t huella);
// Why slot s cannot be shown as the building's (empty when it can).
std::string MotivoRanuraNoVigente(const EstudioModificaciones& e, int s, std::uint64_t huella);
inline constexpr std::string_view kMensajeNoEvaluada = kMedidaNoEvaluada;
inline constexpr std::string_view kMensajeDesfasada = kMedidaDesfasada;

// Progress of a study run, after each calculation.
struct ProgresoEstudio {
  int calculosHechos = 0;
  int calculosTotales = 0;
  float fraccion = 0;         // 0..1, for the gauge
  int segundosRestantes = 0;  // estimated, whole seconds
};
// The caption of the time left ("Quedan: ..."); for the group "TodoTodo" the number of
// calculations of the run follows (ProgresoEstudio::calculosTotales, CalculosDeRanuras).
std::string TextoTiempoRestante(int segundos, std::string_view grupo, int calculos);
// The full-year calculations a run of these slots makes (slots sharing one calculation
// count once), as CalculaRanuras makes them.
int CalculosDeRanuras(const std::vector<int>& ranuras);

struct OpcionesEstudio {
  int hilos = 0;  // worker threads; 0: as many as the machine has (never more than calculations)
  // Called after each calculation, one call at a time, from a worker thread.
  std::function<void(const ProgresoEstudio&)> progreso;
  // Asked before each calculation; once it says true, no further calculation starts.
  std::function<bool()> cancelado;
};

struct ResultadoEstudio {
  std::vector<engine::Mensaje> mensajes;  // each once; the window shows them after the run
  std::vector<int> evaluadas;             // slots stored, ascending
  std::vector<int> noEvaluadas;           // slots whose calculation did not run to its end
  bool cancelado = false;                 // slots not reached keep what they held
  int calculos = 0;                       // full-year calculations made
};

// One study session on the active building of `estado`: its worker copies of the building
// are made on the first run and kept for the next ones while the building stays the same.
class EstudioMejoras {
 public:
  explicit EstudioMejoras(EstadoPrograma& estado);
  ~EstudioMejoras();
  EstudioMejoras(const EstudioMejoras&) = delete;
  EstudioMejoras& operator=(const EstudioMejoras&) = delete;

  // One slot (1 to 286), stored in the building's record.
  ResultadoEstudio CalculaMedida(int ranura);
  // Every slot of a group (1, the group's ranges and 286).
  ResultadoEstudio CalculaMejoras(std::string_view grupo, const OpcionesEstudio& opciones = {});
  // The given slots. Slots sharing one calculation (the same measure parameters: the
  // system measures of one envelope) share it; each slot's results are the same bits
  // whatever the threads and the other slots of the run.
  ResultadoEstudio CalculaRanuras(const std::vector<int>& ranuras, const OpcionesEstudio& opciones = {});

 private:
  struct Trabajador;
  void PreparaTrabajadores(int n);

  EstadoPrograma& m_estado;
  std::vector<std::unique_ptr<Trabajador>> m_trabajadores;
  std::uint64_t m_huella = 0;  // of the building the workers copied
};

}  // namespace mejoras
