#pragma once
// The building-code compliance results of one building (HE0 to HE5 and the HE1
// checks): plain rows of value, limit, verdict and the texts the window shows and
// the certificate report prints. They are computed by pure functions over the
// building and the record of its last calculation (Comprobaciones.h) and kept with
// that building's calculation object, together with the fingerprints of the inputs
// and of the run they describe.
//
// How a reader gets "the HE results of this building's last run":
//
//   const cumplimiento::ConsultaHE c = cumplimiento::ResultadosHEDe(estado, edificio);
//   if (c.vigencia == cumplimiento::VigenciaHE::Vigente) use(*c.resultados);
//
// `Ninguno`: the building was never checked; `Caducado`: its data or its
// calculation changed since (the rows are still there, for a page that says so).
// A copy of a building starts without results (it has no calculation object), so a
// report never prints another building's rows.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dominio/IrradiacionJulio.h"

class Edificio;
struct EstadoPrograma;

namespace cumplimiento {

enum class Veredicto { Cumple, NoCumple, NoAplicable };

// One checked figure.
struct FilaHE {
  std::string concepto;         // what is checked
  std::optional<double> valor;  // nothing: no element counts
  std::optional<double> limite;
  Veredicto veredicto = Veredicto::Cumple;
  std::string textoValor, textoLimite, textoVeredicto;
};

// --- HE0: primary energy and hours outside the set point -------------------
struct ResultadoHE0 {
  bool aplica = true;
  double demandaCalefaccion = 0, demandaRefrigeracion = 0;  // kWh/m2 year
  double limiteRefrigeracion = 0;                           // kWh/m2 year
  double limiteEPNoRenovable = 0, limiteEPTotal = 0;        // kWh/m2 year
  double epNoRenovable = 0, epTotal = 0;  // kWh/m2 year, heating + cooling + hot water (+ lighting, tertiary)
  double horasCalefaccion = 0, horasRefrigeracion = 0, horasOcupacion = 0;
  // False when the run's hours are not the project's systems' and no run without the default
  // equipment could count them: the row gives no verdict.
  bool horasComprobadas = true;
  // False when the run at the code's reference hot-water demand, which the primary-energy rows
  // are judged at, could not be made: those rows give no verdict.
  bool energiaComprobada = true;
  FilaHE horas, total, noRenovable;  // LHEHoras, LHE01, LHE0
  bool resaltada = false;            // the HE0 tab
  std::string notaACS;               // a typed hot-water consumption below the reference demand
  // Label texts, in the order of the page: demands, limits, hours, real values.
  std::string textoDemandaCalefaccion, textoDemandaRefrigeracion, textoLimiteEPNoRenovable, textoLimiteEPTotal,
      textoHorasCalefaccion, textoHorasRefrigeracion, textoHorasOcupacion, textoEPNoRenovable, textoEPTotal;
};

// --- HE1 ---------------------------------------------------------------------
// The 13 rows of ValorMaximo.xml: largest U of each kind against its maximum.
struct ResultadoValoresMaximos {
  std::array<FilaHE, 13> filas;
  bool aplica = true;  // some row judged an element
  bool cumple = true;
  // A reform's elements of K judged together (DB-HE 2019 HE1 3.1.1.2): the sum of A (U - Ulim)
  // over the renewed elements, W/K; none outside a reform. `compensada`: some row above its
  // limit passes because the sum is not above 0.
  std::optional<double> excesoK;
  bool compensada = false;
};

struct ResultadoK {
  double UAext = 0, Aext = 0, UAterr = 0, Aterr = 0, UAhuecos = 0, Ahuecos = 0, PT = 0;
  double K = 0, volumen = 0, area = 0, compacidad = 0, Klim = 0;
  bool aplica = true;  // "HE1Kq"
  // Heating and cooling demands both below kDemandaExencionK: the building may be excluded from K.
  bool exento = false;
  bool cumple = true;
  std::array<std::array<std::string, 3>, 5> rejilla;  // SGKlimite
  std::string textoK, textoCompacidad, textoLimite, textoComparacion;
};

struct ResultadoN50 {
  bool aplica = false;
  bool medido = false;
  double n50 = 0, n50lim = 0;  // stored as 0 when it does not apply
  bool cumple = true;
  std::array<std::array<std::string, 3>, 3> rejilla;  // SGNV50limite (theoretical value only)
  std::string textoObtencion, textoLimite, textoComparacion;
};

// What the page and the compliance report say of a sloping skylight's figure: the windows page has no slope
// entry, so every sloping one stands at 30 degrees.
inline constexpr const char* kNotaLucernariosInclinados =
    "Los lucernarios inclinados se toman a 30º, con la irradiación de ese plano y sin retranqueo (la tabla 19 es "
    "para los horizontales): en un tejado más tendido ganan más que lo indicado y en uno más empinado, menos";

struct ResultadoControlSolar {
  std::array<double, huecos::kNumIrradiaciones> AvH{}, q{};  // Norte, Oeste, SurOeste, Sur, SurEste, Este, Hz., NE, NO
  double suma = 0, ratio = 0, limite = 2.0;
  bool aplica = true;  // "HE1Kq"
  bool cumple = true;
  std::array<std::array<std::string, 3>, huecos::kNumIrradiaciones + 1> rejilla;  // SGqjulio_A
  std::string textoRatio, textoLimite;
};

// Two rows of Condensacion.xml: one tested closure.
struct CerramientoCondensacion {
  std::string tipo, nombre;  // slot name, composition name
  double fRsi = 0;
  std::vector<double> presion, saturacion;  // every face, 0 to n; none for a closure given by U alone
  bool cumple = true;                       // false only on a failed check
  bool sinVeredicto = false;                // the interstitial check could not be made
  std::string textoVeredicto = "Cumple";    // also says what could not be checked
};
// The condensation table's captions, the page's and the report's: the closure, its composition,
// the factor's name and figure, the vapour pressure at each face in Pa, 0 to 10 (the interior-most
// first for a closure tested from inside), and the verdict.
std::vector<std::string> CabecerasCondensacion();
// The caption of the closure a row tests, from its slot name, as the building window names it.
std::string RotuloCerramiento(const CerramientoCondensacion& c);
struct ResultadoCondensacion {
  double pi = 0, psatMin = 0, thetaSiMin = 0, fRsiMin = 0;
  std::vector<CerramientoCondensacion> cerramientos;
  bool aplica = true;  // HE1 applies to the building
  bool cumple = true;
  int sinVeredicto = 0;  // closures left without a verdict
};

struct PuenteTermico {
  std::string tipo, nombre;
  bool aplica = true;  // pillars of a building without pillars: no
  double fRsi = 0, fRsiMin = 0;
  bool cumple = true;
  std::string textoVeredicto;  // as the page, the tables and the report write it
};
struct ResultadoPuentes {
  std::array<PuenteTermico, 7> puentes;
  bool aplica = true;  // HE1 applies to the building
  bool cumple = true;
};

// Verdict texts and highlighted tabs of the HE1 page.
struct ResumenHE1 {
  std::string LabelKg, Labelnv50, Labelq_A3, LabelPTG, LabelCCG, LabelVMG;
  bool resaltaLimites = false, resaltaCondensaciones = false, resaltaMaximos = false, resaltaHE1 = false;
};

struct ResultadoHE1 {
  std::string zona;
  ResultadoValoresMaximos maximos;
  ResultadoK K;
  ResultadoN50 n50;
  ResultadoControlSolar solar;
  ResultadoCondensacion condensacion;
  ResultadoPuentes puentes;
  ResumenHE1 resumen;
};

// --- HE2: energy by service ----------------------------------------------------
struct VistaHE2 {
  std::string subtitulo, titulo;
  std::array<std::array<double, 12>, 3> barras{};  // heating, cooling, hot water; months 1..12
};
struct EficienciaHE2 {
  std::array<std::array<double, 12>, 3> barras{};  // per cent
  std::array<double, 3> anual{};                   // heating, cooling, hot water
  double total = 0;
  std::string subtitulo, titulo;
};
struct ResultadoHE2 {
  double A = 0, A0 = 0;
  std::array<VistaHE2, 6> vistas;                       // RGTipoResultado
  std::array<EficienciaHE2, 2> eficiencias;             // RGTipoEficiencia
  std::array<std::array<std::string, 5>, 11> factores;  // SGCoefPaso rows 0 to 10
};

// --- HE3: lighting -------------------------------------------------------------
struct ResultadoHE3 {
  bool aplica = false;
  double iluminancia = 0, potenciaMaxima = 0;
  double veeiLimite = 0;  // the limit the VEII was judged against
  FilaHE potencia, veei;
  std::array<std::string, 7> etiquetas;    // LabelHE3_1 .. LabelHE3_7
  std::vector<std::string_view> usosVEEI;  // uses of Tabla 3.1-HE3 with the building's VEEI limit
  bool resaltada = false;
};

// --- HE4: renewable share of hot water -----------------------------------------
// A hot-water heat pump of the run: its seasonal figure over the year as it ran, and
// whether that figure lets its ambient energy count as renewable.
struct BombaCalorHE4 {
  std::string sistema;
  double scop = 0, umbral = 0, ambiente = 0;  // ambiente: kWh of final energy in the year
  bool declarado = false;                     // `scop` is the figure the user typed, not the run's
  std::string textoScop;                      // as the pages print it
  bool cuenta = false;
};
// One line of what the hot-water demand rests on: a dwelling's occupants, dwellings and
// centralisation factor, or a tertiary use's persons, litres per person and area per person.
struct BaseDemandaHE4 {
  std::string rotulo;
  double valor = 0;
  int decimales = 0;
  bool visible = true;
};

struct ResultadoHE4 {
  std::array<BaseDemandaHE4, 3> base;
  double consumo = 0, temperaturaRed = 0, demandaAnual = 0;
  double demandaDiaria = 0, minimo = 0, porcentaje = 0;
  int porcentajeEntero = 0;
  std::string zonaRadiante;
  std::array<std::array<double, 13>, 4> demanda{};    // Demanda ACS, Depósito, Recirculación, Total; 12 months + year
  std::array<std::array<double, 13>, 5> renovable{};  // Medio Ambiente, Solar Térmica, Fotovoltaica, Biomasa, Total
  FilaHE fila;                                        // the renewable share against the minimum
  std::vector<BombaCalorHE4> bombas;
  double demandaReferencia = 0;    // litres/day by the code's method
  std::vector<std::string> notas;  // told under the verdict, and in the report
  bool resaltada = false;
};

// --- HE5: photovoltaics ----------------------------------------------------------
struct ResultadoHE5 {
  // pmin by floor area, pc by roof (0,1 x (0,5 Sc - Soc)), preq the smaller; captadores: Soc
  double area = 0, pmin = 0, cubierta = 0, captadores = 0, pc = 0, preq = 0, instalada = 0;
  // Label5, Label45, Label31, Label29, Label30 and which of them are shown.
  std::array<std::string, 5> etiquetas;
  std::array<bool, 5> visibles{true, false, false, false, true};
  Veredicto veredicto = Veredicto::NoAplicable;
  std::string nota;  // what the constructed area, unknown here, may change
  bool resaltada = false;
};

// Everything the compliance window shows for one building and one run.
struct ResultadosHE {
  std::uint64_t huellaDatos = 0;    // the building's data when they were computed
  std::uint64_t huellaCalculo = 0;  // the calculation record they read
  ResultadoHE0 he0;
  ResultadoHE1 he1;
  ResultadoHE2 he2;
  ResultadoHE3 he3;
  ResultadoHE4 he4;
  ResultadoHE5 he5;
  std::vector<std::string> avisos;  // why a figure is missing (a table without the zone ...)
};

enum class VigenciaHE { Ninguno, Vigente, Caducado };
struct ConsultaHE {
  std::shared_ptr<const ResultadosHE> resultados;  // null for Ninguno
  VigenciaHE vigencia = VigenciaHE::Ninguno;
};

// Fingerprint of what a building's results depend on: its data as the project file
// keeps them, and the results of its last calculation.
std::uint64_t HuellaDatos(const EstadoPrograma& estado, const Edificio& e);
std::uint64_t HuellaCalculo(const Edificio& e);

// Notes, after a run of `e`, whether its record now holds a complete run of its data
// as they are; a run that did not end clears the note.
// `huella`: the fingerprint of its data (HuellaEdificio) the run took, when it took one.
void AnotaCorrida(const EstadoPrograma& estado, Edificio& e, std::optional<std::uint64_t> huella = std::nullopt);
// The record of `e` holds a complete run of its data as they are now.
bool CorridaVigente(const EstadoPrograma& estado, const Edificio& e);

// The results kept with `e`, and whether they still describe it.
ConsultaHE ResultadosHEDe(const EstadoPrograma& estado, const Edificio& e);
// Keeps `r` with `e` (replacing earlier ones); nothing without a calculation object.
void GuardaResultadosHE(Edificio& e, std::shared_ptr<const ResultadosHE> r);

}  // namespace cumplimiento
