#pragma once
// The calculation object of one building: its calculation record and the hourly input
// series of one year (outdoor air, sun, envelope conduction, internal loads, set points,
// ventilation), loaded before any run. Created right after its building, owned by it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/CacheCarga.h"
#include "engine/ContextoCalculo.h"
#include "engine/TablaHoraria.h"
#include "model/Edificio.h"

struct EstadoPrograma;
class Registrador;
namespace engine {
struct HorasCorrida;
}

class calculo : public CalculoBase {
 public:
  using SerieHoraria = engine::SerieHoraria;

  // Registers itself with `edificio` (which owns it from then on) and loads every input.
  // Without `escribeTablaHoraria` neither its loads nor its runs write the hourly tables
  // (a reference building's, which must not replace the building's own).
  calculo(Edificio* edificio, EstadoPrograma& estado, bool escribeTablaHoraria = true);
  ~calculo() override;
  calculo(const calculo&) = delete;
  calculo& operator=(const calculo&) = delete;

  calculo* ComoCalculo() override { return this; }

  // Reloads the inputs that depend on the location and the use.
  void RecargaDatos();

  // Loaders, in the order the constructor runs them.
  void LeeCargasReferencia();
  void LeeClima();
  void CalculaSeriesRadiantes();
  void LeeTablaHoraria();  // ends with LeeFactoresConversion and LeeDefecto
  void LeeFactoresConversion();
  void LeeDefecto();
  void LeeCapitales();

  // The run of the building's calculation ("Todo" or "TodoDesdeBucle"). A calculation
  // whose inputs could not be loaded, whose building would divide by zero, or whose mode
  // is unknown is not done: the run's result says why and `CalculoAbortado` is raised.
  // The caller shows the messages of `UltimoResultado()`.
  void Calcula(Registrador& mapaElementos, const std::string& modo);
  const engine::ResultadoCalculo& UltimoResultado() const { return m_resultado; }
  // The element map of this building's last run in mode "Todo" that went to its end; null
  // until one has and after any later run that did not. It belongs with the record's
  // results, so the breakdown never mixes this building's totals with another's flows.
  const Registrador* MapaUltimaCorrida() const { return m_mapaCorrida.get(); }
  // The hourly tables of the same run, held for the hourly viewer (null likewise, and for
  // runs that write no hourly tables). A new run drops them. Built when first asked for,
  // from the run's input table and its context's results table, which only a new run
  // changes: few runs are ever viewed, and the copy would lengthen every one.
  std::shared_ptr<const engine::HorasCorrida> HorasUltimaCorrida() const;
  // Why the last run gave no letter to some indicators (no rating scale for its zone, type
  // and indicator), one line each; empty when every letter was given. Shown by the results
  // window, where the letters are.
  const std::string& AvisoCalificacion() const { return m_avisoCalificacion; }
  // Progress of later runs (fraction 0..1), e.g. the main window's gauge.
  void PonProgreso(std::function<void(float)> progreso) { m_resultado.progreso = std::move(progreso); }
  // Whether later loads and runs write the hourly tables.
  void PonEscribeTablaHoraria(bool escribe) {
    m_escribeTablaHoraria = escribe;
    if (m_contexto) m_contexto->demanda.escribeTablaHoraria = escribe;
  }
  // Later runs count the default systems as the building's box says, not as a residential
  // certification does (a code check's run without them).
  void PonEquiposDefectoDeCasilla(bool deCasilla) { m_equiposDeCasilla = deCasilla; }
  // Whether later runs simulate their hot-water years beside the hourly passes (on a second
  // thread) or before them; the figures are the same bits. Off for runs that already share
  // the machine's cores (the improvement study's workers).
  void PonSolapaACS(bool solapa) { m_solapaACS = solapa; }
  // The same for every object created from then on, the reference buildings' among them
  // (the tests' and benchmarks' serial path).
  static void PonSolapaACSPorDefecto(bool solapa);
  // The hot-water years this object's runs keep, lent to the object of a copy of its
  // building with the same installations (the reference building) and taken back, so
  // neither simulates a year the other already holds. The caches compare every input.
  std::vector<std::unique_ptr<engine::equipos::CacheACS>> SueltaCachesACS();
  // Later runs keep what their yearly results start from (the improvement study's workers).
  void PonGuardaPrevioAnual(bool guarda);
  // After a run that went to its end and kept it: the record and letters that run gives
  // with `extraFV` kWp of photovoltaics added, the same bits, without simulating the year
  // again. The zones' hourly series stay those of the run. False, changing nothing, when
  // there is no such run.
  bool RecalculaFotovoltaica(float extraFV);
  // The same with the replaced generators ("CasoConcreto" words) of `medidas` in place of
  // the building's own: the record and letters a run with those words gives.
  bool RecalculaConMedidas(const BaseCalculo& medidas);
  void TomaCachesACS(std::vector<std::unique_ptr<engine::equipos::CacheACS>> caches);
  // Whether this object's runs simulate their hot-water years beside the hourly passes.
  bool SolapaACS() const { return m_solapaACS; }
  // For a run of this object beside the next run of `de` (the reference building's beside
  // its building's, on two threads): a year whose inputs are those of the same position
  // there is read from that run as it is simulated, not simulated again. `de` calls
  // AbreAnosACS before its run starts; null ends it.
  void LeeAnosACSDe(calculo* de);
  void AbreAnosACS();
  // Work for the next run alone, done once its pre-processing has written what it writes to
  // the building's records (the renewals per hour), on the passes' thread beside the
  // hot-water year: what reads the records as the run leaves them, but for the estimated
  // bridge lengths it writes as it ends. An exception of it ends the run, out of Calcula.
  void PonTrasPreproceso(std::function<void()> tarea) { m_trasPreproceso = std::move(tarea); }
  // The context of the last run (created by the first run, reused by later ones).
  engine::ContextoCalculo* Contexto() { return m_contexto.get(); }

  // What the last load reported (its messages are shown by the caller) and the climate
  // series it shares with every building of the same climate.
  const engine::ResultadoCalculo& UltimaCarga() const { return m_resultadoCarga; }
  const std::shared_ptr<const engine::SeriesClimaticas>& SeriesClima() const { return m_clima; }

  // The inputs of the last load can be used by a run; otherwise why not.
  bool DatosValidos() const { return m_MotivoDatosNoValidos.empty(); }
  const std::string& MotivoDatosNoValidos() const { return m_MotivoDatosNoValidos; }

  // --- members of the calculation object (the record is CalculoBase::m_BaseCalculo) ---
  float m_VentilacionHora1 = 0;
  float m_VentilacionHora3625 = 0;
  SerieHoraria m_IRADN{}, m_IRADO{}, m_IRADSO{}, m_IRADS{}, m_IRADSE{}, m_IRADE{}, m_IRADH{};
  SerieHoraria m_IRADNE{}, m_IRADNO{};  // diagonal facades (windows only; no column of the hourly table)
  // Skylights 30 degrees from the horizontal, index PlanoHueco - HuecoInclinadoN (no column of the hourly table).
  std::array<SerieHoraria, engine::NumPlanosHueco - engine::HuecoInclinadoN> m_IRADInclinada{};
  SerieHoraria m_IDIRECTA{};
  SerieHoraria m_IDIFUSA{};
  SerieHoraria m_CENITS{};
  SerieHoraria m_AZIMUTS{};
  SerieHoraria m_QOCUPSh{};
  SerieHoraria m_QOCUPLh{};
  SerieHoraria m_QILUh{};
  SerieHoraria m_QEQh{};
  SerieHoraria m_NRR{};
  SerieHoraria m_TCR{};
  SerieHoraria m_TRR{};
  SerieHoraria m_CCACh{};
  SerieHoraria m_QOCUPShT{}, m_QILUhT{}, m_QEQhT{};
  float m_RatioMensual = 0;
  Edificio* m_ptredificio = nullptr;
  SerieHoraria m_TSE{};
  SerieHoraria m_WE{};
  SerieHoraria m_THE{};
  SerieHoraria m_COND{};
  SerieHoraria m_MLIGERON{}, m_MLIGEROO{}, m_MLIGEROSO{}, m_MLIGEROS{}, m_MLIGEROSE{}, m_MLIGEROE{};
  SerieHoraria m_SUELOEXT{};
  SerieHoraria m_CLIGEROH{}, m_CLIGERON{}, m_CLIGEROO{}, m_CLIGEROSO{}, m_CLIGEROS{}, m_CLIGEROSE{}, m_CLIGEROE{},
      m_CLIGEROSS{};
  float m_ValorPuentes = 0;
  std::array<float, 11> m_FactoresRadiantes{};
  std::array<float, 13> m_TSEMensual{};

 private:
  void MarcaNoValido(const std::string& motivo);
  void CargaCompleta(bool conCargasReferencia);
  // Writes the hourly table unless the file already holds the same bytes.
  void EscribeTabla();
  // The input table as prueba.xml holds it, for the use series that hash to `uso`.
  std::shared_ptr<const engine::TablaHoraria> TablaEntrada(std::uint64_t uso);
  engine::ContextoCalculo& ContextoPropio();
  // After the yearly results of a kept record: as a run ends.
  bool CierraRecalculo();

  EstadoPrograma& m_estado;
  // Climate series of the last good load, shared with every object of the same climate.
  std::shared_ptr<const engine::SeriesClimaticas> m_clima;
  // The use data the use series were last expanded from.
  std::unique_ptr<DatosGenerales> m_usoCargado;
  engine::ResultadoCalculo m_resultadoCarga;
  bool m_cargasReferenciaLeidas = false;  // in the load under way
  // Why the inputs of the last load cannot be used (empty when they can).
  std::string m_MotivoDatosNoValidos;
  // This object raised CalculoAbortado at load and clears it once a load succeeds.
  bool m_abortoPorCarga = false;
  engine::ResultadoCalculo m_resultado;
  std::string m_avisoCalificacion;
  bool m_escribeTablaHoraria = true;
  bool m_equiposDeCasilla = false;
  bool m_solapaACS = true;
  bool m_guardaPrevioAnual = false;
  std::unique_ptr<engine::ContextoCalculo> m_contexto;
  std::unique_ptr<Registrador> m_mapaCorrida;
  // The hours of the last run: its input table (null when it kept none) and, once asked
  // for, the tables built from it.
  std::shared_ptr<const engine::TablaHoraria> m_entradaCorrida;
  mutable std::mutex m_mutexHoras;
  mutable std::shared_ptr<const engine::HorasCorrida> m_horasCorrida;
  std::function<void()> m_trasPreproceso;
  // The last input table built, and what it was built from.
  std::shared_ptr<const engine::TablaHoraria> m_tablaEntrada;
  std::shared_ptr<const engine::SeriesClimaticas> m_tablaEntradaClima;
  std::uint64_t m_tablaEntradaUso = 0;
};
