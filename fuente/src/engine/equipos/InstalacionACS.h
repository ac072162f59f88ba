#pragma once
// The hot-water installation over one year: hour by hour in one-minute steps,
// with its main tank (heated by the generator or an electric heater), its
// solar tank and collector loop, the recirculation loop and every pump, after
// a warm-up over the last 161 hours of the year.
//
// Entry for the calculation driver:
//
//   EntradasACS en = ConstruyeEntradasACS(inst, servicio, generales, ventilacion, aguaRed, series);
//   const ResultadoACS& r = cache.Calcula(en);       // or SimulaAnoACS(en, resultado)
//                                                    // or cache.Lanza(en) + EsperaHora(h)
//   r.abortado / r.mensajes                          -> the run's messages (each once)
//   r.columna(ColumnaACS::CalorGenerador)[h] ...     -> what SimulaInstalacionHora books at hour h
//   EscribeHoraACS(r, h, indiceSistema, salida)      -> the hour's attributes of the results table
//   r.TDFinal, r.estadoFinal                         -> the installation's carried state after hour 8760
//   TD1..TD5 / TDS1..TDS5 / ConsumoBombasHora columns -> the tank layers and pump electricity by hour
//
// The year is a pure function of EntradasACS: nothing of the building or of
// the program is read inside, so a rerun with the same inputs (the reference
// building, a demand-side measure of the improvement study) takes the cached
// result. The minute loop allocates nothing, builds no text and shows nothing:
// warnings are flagged and put into the result's messages once.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/TablaHoraria.h"
#include "engine/equipos/SalidasHorarias.h"
#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"
#include "model/SistemaResidencial.h"

namespace engine::equipos {

// Feed of the installation (which member is read depends on the configuration):
// DI "Directo solar intercambiador", DA "Directo solar interacumulador",
// RI/RA "Recirculado solar intercambiador/interacumulador", R "Recirculado solar",
// RIS/RAS the same ending in "S", RED "Alimentación agua red".
enum class AlimentacionACS { Ninguna, DI, DA, RI, RA, R, RIS, RAS, RED };
enum class DisposicionACS {
  Directo,
  Deposito,
  IntercambDeposito,
  InteracumuGenerador,
  InteracumuSolar,
  Intercambiador,
  Interacumulador,
  Otra
};
enum class SeleccionACS { Calentador, BCDedicada, Caldera, BC, BCCaldera, Termo, Interacumulador, CalderaMixta, Otra };

struct ConfiguracionACS {
  SeleccionACS seleccion = SeleccionACS::Otra;
  DisposicionACS disposicion = DisposicionACS::Otra;
  AlimentacionACS alimentacion = AlimentacionACS::Ninguna;
  bool acsCalefaccion = false;    // service "ACS+Calefaccion"
  bool conDeposito = false;       // a main tank is modelled
  bool conDepositoSolar = false;  // a solar tank is modelled
  bool conSolar = false;          // the collector loop is modelled
  bool conTermo = false;          // the main tank is heated by an electric heater
};
ConfiguracionACS ConfiguraACS(std::string_view servicio, const CamposInstalacion& inst);

// Solar thermal members of the building's general data.
struct SolarACS {
  std::int32_t N_colec_term = 0;
  float Sup_colec_term = 0, Incli_colec_term = 0, Azimut_colec_term = 0;
  float AA_colec_term = 0, BB_colec_term = 0, CC_colec_term = 0;
  float Volumen_Dep_ST = 0, LD_Dep_ST = 0, UA_Dep_ST = 0;
  float Caudal_Col_ST = 0, PerdP_Col_ST = 0;
  float Caudal_Dep_ST = 0, PerdP_Dep_ST = 0;
  float Caudal_Rec_ST = 0, PerdP_Rec_ST = 0;
  float Efi_Inter_ST = 0, Long_Tub_ST = 0, PerdCalor_Tub_ST = 0, Control_Tmin_ST = 0, Area_Serp_ST = 0;
  friend bool operator==(const SolarACS&, const SolarACS&) = default;
};

// Hourly series of the run (index = hour 1..8760), shared and not owned.
struct SeriesACS {
  const SerieHoraria* TSE = nullptr;       // outdoor dry bulb
  const SerieHoraria* THE = nullptr;       // outdoor wet bulb
  const SerieHoraria* IDIRECTA = nullptr;  // beam normal irradiance
  const SerieHoraria* IDIFUSA = nullptr;   // diffuse horizontal irradiance
  const SerieHoraria* CENITS = nullptr;    // solar zenith
  const SerieHoraria* AZIMUTS = nullptr;   // solar azimuth
  const SerieHoraria* CCACh = nullptr;     // % of the day's hot water drawn in the hour
  std::array<float, 13> TSEMensual{};      // monthly mean outdoor temperature, 1..12
};

struct EntradasACS {
  CamposInstalacion inst;        // the installation; its carried run state is cleared
  std::string servicio;          // "ACS" or "ACS+Calefaccion"
  std::int32_t usoEdificio = 0;  // Tipologia_edificio
  float NVBloqueF = 0;
  float litrosDia = 0;                      // ConsumoAgua_litros_dia
  std::array<std::int32_t, 6> viviendas{};  // dwellings of typologies A..F
  std::int32_t tipologiasExtra = 0;         // further typologies in use (0..5)
  std::array<float, 13> aguaRed{};          // mains-water temperature, 1..12
  SolarACS solar;
  SeriesACS series;
};
EntradasACS ConstruyeEntradasACS(const CamposInstalacion& inst, std::string_view servicio,
                                 const DatosGenerales& generales, const Ventilacion& ventilacion,
                                 const DatosAguaRed& aguaRed, const SeriesACS& series);

// Dwellings the installation's figures stand for (FactorViviendas, at least 1)
// and the divisor of the block's solar figures (DivisorBloque).
struct FactoresViviendas {
  float factor = 1;
  float divisor = 1;
};
FactoresViviendas FactoresViviendasACS(const EntradasACS& en);

// Thermostat of an electric heater of `potencia` W on a layer at `t`: on below
// `baja`, off above `alta`, unchanged between (and at) the thresholds.
inline float TermostatoResistencia(float t, float baja, float alta, float potencia, float estado) {
  if (t < baja) estado = potencia;
  if (t > alta) estado = 0.0f;
  return estado;
}

// Why the year cannot be simulated (each a message of the run); empty when it can.
std::vector<std::string> ValidaEntradasACS(const EntradasACS& en);

// Why a storage arrangement or feed the service's configuration does not take would
// leave the tank (and its collectors) out of the year; empty when the year runs what was
// entered. The text follows the installation's name ("tiene ...").
std::string CompruebaDisposicionACS(std::string_view servicio, const CamposInstalacion& inst);

inline constexpr std::string_view kMensajeVolumenNulo =
    "El depósito no puede tener un volumen nulo. Los cálculos no se realizan";
inline constexpr std::string_view kMensajeVolumenSolarNulo =
    "El depósito solar no puede tener un volumen nulo. Los cálculos no se realizan";
inline constexpr std::string_view kMensajeTemperaturaMinima =
    "En algún momento no se consigue la temperatura mínima del ACS. Aumentar potencia resistencia eléctrica.";
inline constexpr std::string_view kMensajeEstancamiento =
    "Demasiados colectores térmicos solares, la instalación llega al estancamiento. La simulación de la "
    "instalación de ACS puede ser no correcta";

// Hourly columns of the result (index = hour 1..8760).
enum class ColumnaACS : int {
  DemandaNoCubierta,           // kWh
  CalorGenerador,              // kWh
  PerdidasDepositoACS,         // J (negative = loss)
  PerdidasDepositoSolar,       // J
  PerdidasRetorno,             // kWh
  PerdidasTuberiasCaptadores,  // W summed over the minutes
  RadiacionCaptadores,         // Wh
  EnergiaCaptadores,           // kJ
  CalorResistenciaApoyo,       // kWh
  ConsumoGenerador,            // kWh
  ConsumoBombaGenerador1,      // Wh (ConBombaGenerador1 only)
  ConsumoBombasHora,           // Wh, added to zone 0's series
  TD1,
  TD2,
  TD3,
  TD4,
  TD5,  // main tank layers at the end of the hour
  TDS1,
  TDS2,
  TDS3,
  TDS4,
  TDS5,  // solar tank layers at the end of the hour
  // Figures of the hour's attributes.
  WGEN1,
  WGEN2,
  WDEP,
  WINT,
  WRET,
  WDEPS,
  WCS,
  WRECS,  // pumps, Wh
  PTCS,
  PDS,
  EASC,  // kWh
  CWT,
  TWC,  // l/h at the delivery temperature, degC
  Num
};
inline constexpr int kNumColumnasACS = static_cast<int>(ColumnaACS::Num);

struct ResultadoACS {
  std::vector<SerieHoraria> columnas;  // kNumColumnasACS, allocated once
  // Columns from WGEN1 on that this installation writes every counted hour.
  std::uint32_t escritas = 0;
  bool conBombaGenerador1 = false;  // ConsumoBombaGenerador1 is this installation's
  bool abortado = false;            // not simulated: see mensajes
  // Units of the generator behind the tanks the columns stand for: the hourly pass's capacity.
  float unidadesCarga = 1;
  std::vector<std::string> mensajes;
  std::array<float, 5> TDFinal{};  // main tank after hour 8760
  // Both tanks' layers as hour 1 starts (after the warm-up) and the solar tank's after hour
  // 8760: what the year stored is the difference.
  std::array<float, 5> TDInicial{}, TSInicial{}, TSFinal{};
  // The same in kWh, both tanks, counted as their losses are.
  float almacenado = 0;
  std::array<float, 4> estadoFinal{};  // EstadoDepositoACS after hour 8760
  ConfiguracionACS configuracion;

  SerieHoraria& columna(ColumnaACS c) { return columnas[static_cast<std::size_t>(c)]; }
  const SerieHoraria& columna(ColumnaACS c) const { return columnas[static_cast<std::size_t>(c)]; }
  bool Escribe(ColumnaACS c) const {
    return (escritas >> (static_cast<int>(c) - static_cast<int>(ColumnaACS::WGEN1))) & 1u;
  }
};

// The hours of a year written so far, for readers on other threads: hour h's columns
// may be read once Espera(h) returns.
class AvanceACS {
 public:
  void Empieza() {
    horas_.store(0);
    for (Lector& l : lectores_) l.vistas = 0;
  }
  // Past the last hour: the year whole, what follows its hours (its messages) written too.
  static constexpr int kEntero = kHorasAno + 1;
  void Publica(int h);  // the simulating thread, after hour h
  // Blocks until hour h (or kEntero) is written; one thread for each reader: 0 the run's own
  // passes, 1 those of another run reading the same year.
  void Espera(int h, int lector = 0) {
    Lector& l = lectores_[static_cast<std::size_t>(lector)];
    if (h > l.vistas) EsperaMas(h, l);
  }
  void Termina() { Publica(kEntero); }

 private:
  // Each on a line of its own: the simulating thread stores the hours, each reader stores
  // its target and keeps what it has seen, and none takes another's line from it.
  struct alignas(64) Lector {
    // The hour the reader, blocked, waits for; none when above the year.
    std::atomic<int> objetivo{kEntero + 1};
    int vistas = kEntero;  // hours the reader knows are written
  };
  void EsperaMas(int h, Lector& l);
  alignas(64) std::atomic<int> horas_{kEntero};
  std::array<Lector, 2> lectores_;
  std::mutex m_;
  std::condition_variable cv_;
};

// Simulates the year into `r` (whose columns are reused when already allocated); with
// `avance`, every hour is published as soon as its columns are written.
void SimulaAnoACS(const EntradasACS& en, ResultadoACS& r, AvanceACS* avance = nullptr);
// The same year with every minute stepped, stretches at rest too: the reference the tests
// hold the year above to. The program does not run it.
void SimulaAnoACSMinutoAMinuto(const EntradasACS& en, ResultadoACS& r);

// Attributes of hour `hora` (pumps, solar losses and energy, draw and temperature).
void EscribeHoraACS(const ResultadoACS& r, int hora, int indiceSistema, SalidaHora& salida);

// The result of the last inputs: a call with the same inputs returns it unchanged.
class CacheACS {
 public:
  CacheACS() = default;
  CacheACS(const CacheACS&) = delete;
  CacheACS& operator=(const CacheACS&) = delete;
  ~CacheACS();

  const ResultadoACS& Calcula(const EntradasACS& en);
  // As Calcula, but a year to simulate is only prepared, to run beside the rest of the run:
  // the result's refusal, configuration and written columns are known at once, hour h's
  // figures once EsperaHora(h) returns, its messages once Espera() returns. The year runs on
  // the first thread to take it: SimulaAqui, Arranca (a thread of its own), or EsperaHora
  // and Espera, which run it on the spot when nothing else has. The series `en` points to
  // must stay unchanged until Espera returns.
  const ResultadoACS& Lanza(const EntradasACS& en);
  // A year prepared by Lanza that no thread has taken yet.
  bool PorTomar() const { return m_enCurso && !m_tomado.load(std::memory_order_relaxed); }
  void SimulaAqui() {
    if (Toma()) Simula();
  }
  void Arranca();
  void EsperaHora(int h) {
    if (!m_enCurso) return;
    SimulaAqui();
    m_avance.Espera(h);
  }
  // For the passes of another run reading this year as the thread that called Lanza has it
  // simulated (a year launched, or whole): hour h, or every hour and the messages. That
  // thread must not relaunch it before they return.
  void EsperaHoraAjena(int h) { m_avance.Espera(h, 1); }
  void EsperaAjena() { m_avance.Espera(AvanceACS::kEntero, 1); }
  // The result of these inputs is this one, launched or whole.
  bool Tiene(const EntradasACS& en) const { return m_valida && Iguales(en); }
  // Until the year is whole (a no-op when nothing runs); by the thread that called Lanza,
  // after any other thread that waits for hours has ended.
  void Espera();
  bool EnCurso() const { return m_enCurso; }
  const ResultadoACS& Resultado() const { return m_resultado; }
  const EntradasACS& Entradas() const { return m_entradas; }
  bool UltimaDesdeCache() const { return m_desdeCache; }

 private:
  bool Iguales(const EntradasACS& en) const;
  void Guarda(const EntradasACS& en);
  bool Toma() { return !m_tomado.load(std::memory_order_relaxed) && !m_tomado.exchange(true); }
  void Simula();

  bool m_valida = false;
  bool m_desdeCache = false;
  EntradasACS m_entradas;
  std::vector<SerieHoraria> m_series;  // copies of the series of m_entradas
  ResultadoACS m_resultado;
  AvanceACS m_avance;
  bool m_enCurso = false;            // from Lanza to Espera, of a year to simulate
  std::atomic<bool> m_tomado{true};  // a thread has taken the year
  std::thread m_hilo;
  std::exception_ptr m_fallo;  // what the year threw, thrown again by Espera
};

}  // namespace engine::equipos
