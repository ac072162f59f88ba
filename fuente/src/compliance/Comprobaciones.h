#pragma once
// The building-code checks, each a pure function over a building and the record of
// its last calculation, returning the rows of ResultadosHE.h. Nothing here reads a
// file: the limit tables come in already parsed.

#include <optional>
#include <string_view>

#include "compliance/ResultadosHE.h"
#include "dominio/IndicadoresHE1.h"
#include "dominio/TablasLimites.h"

struct BaseCalculo;
struct DatosGenerales;

namespace cumplimiento {

// The limits one check run reads, for the building's climate zone.
struct LimitesHE1 {
  huecos::LimitesIndicadores indicadores;
  ValoresMaximosU maximos;  // a value the table lacks reads as 0
  bool zonaEnValoresMaximos = false;
};
LimitesHE1 LeeTablasHE1(const TablasLimites& tablas, const Edificio& e);

// Texts of a verdict as the pages write them.
const char* TextoVeredicto(Veredicto v);

// The code's reference hot-water demand of `e` (Anejo F), litres/day, and whether the typed
// consumption is below it as the pages round both. A tertiary use whose criterion is "Otros"
// (outside the code's table) takes the typed consumption.
bool DemandaContrastada(const DatosGenerales& g);
float DemandaReferenciaACS(const Edificio& e);
bool ConsumoBajoReferenciaACS(const Edificio& e);
// What the pages tell when the building's typed hot-water consumption is below the code's
// reference demand and the checks still read the building's run; empty when it is not below.
std::string NotaDemandaReferenciaACS(const Edificio& e, char separador);
// What they tell when the checks read a run at the reference demand instead.
std::string NotaDemandaReferenciaTomada(double consumo, double referencia, char separador);
ResultadoHE0 ComprobacionHE0(const Edificio& e, const BaseCalculo& b, char separador);
// The services whose hours outside the set-points a run does not give as the project's own
// systems leave them (DB-HE 2019 HE0 §4.5): those the project defines, where the run's default
// equipment met loads they left unmet.
struct ServiciosConDefecto {
  bool calefaccion = false, refrigeracion = false;
};
ServiciosConDefecto HorasConEquiposDefecto(const Edificio& e, const BaseCalculo& b);
// The hours row of `r` for `bajo` hours below the heating set-point and `sobre` above the
// cooling one, against 4 % of its occupied hours.
void HorasFueraConsigna(ResultadoHE0& r, double bajo, double sobre, char separador);
// The HE0 tab's highlight from its three rows.
void HE0Resaltada(ResultadoHE0& r);

// A new building, or an existing one under a type of work the program knows: the scope of
// HE1 and HE3 (their section 1: an existing building only under an intervention).
bool EnAmbitoDeIntervencion(const DatosGenerales& g);
// Whether HE1 applies at all. Outside it every HE1 row and summary reads "No aplicable".
bool HE1Aplica(const Edificio& e);
// HE1 3.1.1.6: a building whose heating and cooling demands are both below this
// (kWh/m2 year) may be excluded from the K limit.
inline constexpr double kDemandaExencionK = 15;
bool ExentoDeK(const BaseCalculo& b);

ResultadoValoresMaximos ComprobacionValoresMaximos(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l,
                                                   char separador);
ResultadoK ComprobacionK(const Edificio& e, const BaseCalculo& b, const huecos::IndicadoresHE1& ind,
                         const LimitesHE1& l, char separador);
ResultadoN50 ComprobacionN50(const Edificio& e, const huecos::IndicadoresHE1& ind, const ResultadoK& k, char separador);
ResultadoControlSolar ComprobacionControlSolar(const Edificio& e, const huecos::IndicadoresHE1& ind, char separador);

// Minimum temperature factor of the building: interior 20 degC at the humidity of its
// hygrometry class, January outdoor temperature `thetaE`.
struct FactorMinimo {
  double pi = 0, psatMin = 0, thetaSiMin = 0, fRsiMin = 0;
};
FactorMinimo FactorTemperaturaMinimo(int claseHigrometria, double thetaE);
ResultadoCondensacion ComprobacionCondensacion(const Edificio& e);
// `fRsiMin` as the building's record keeps it (single precision).
ResultadoPuentes ComprobacionPuentes(const Edificio& e, float fRsiMin);
ResumenHE1 ResumeHE1(const Edificio& e, ResultadoHE1& r);

// The whole HE1 run: every check above and the summary.
ResultadoHE1 ComprobacionHE1(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l, char separador,
                             std::vector<std::string>* avisos = nullptr);

ResultadoHE2 ResumenHE2(const Edificio& e, const BaseCalculo& b, char separador);
ResultadoHE3 ComprobacionHE3(const DatosGenerales& g, char separador);
// The renewable share of hot water against its minimum: yearly net demand SD, demand
// with the losses of storage and return loop STot (the share's base, as the code counts
// it) and renewable energy RT (kWh); `obraAplica` is false when the type of work exempts
// the building.
FilaHE PorcentajeRenovableHE4(double demandaDiaria, bool obraAplica, double SD, double STot, double RT, double minimo,
                              char separador);
// The renewable share as shown: cut, not rounded, to one decimal, so 59,99 % never reads 60,0.
double PorcentajeMostrado(double p);
// Seasonal figure a hot-water heat pump needs for its ambient energy to count (DB-HE 2019 HE4 §3.1 (4)).
inline constexpr double kSCOPMinimoElectrica = 2.5;
inline constexpr double kSCOPMinimoTermica = 1.15;
// What a SCOPdhw worked out of a run's single-precision sums may fall short of the threshold by.
inline constexpr double kHolguraSCOPCorrida = 5e-5;
// The hot-water heat pumps of the last run, each with its SCOPdhw: the declared one of a
// dedicated pump, the yearly one as it ran of another.
std::vector<BombaCalorHE4> BombasCalorACS(const Edificio& e, char separador);
ResultadoHE4 ComprobacionHE4(const Edificio& e, const BaseCalculo& b, char separador);
// HE5 applies above this constructed area (m2); the useful area stands for it.
inline constexpr double kSuperficieHE5 = 1000;
ResultadoHE5 ComprobacionHE5(const Edificio& e, char separador);

// Every page of the building from its last calculation.
ResultadosHE CalculaResultadosHE(const Edificio& e, const BaseCalculo& b, const LimitesHE1& l, char separador);

// What the check run leaves in the building: the seven HE1 indicators in its
// calculation record and fRsi,min in its construction record.
void EscribeIndicadoresHE1(Edificio& e, const ResultadoHE1& r);

}  // namespace cumplimiento
