#pragma once
// What the curves window draws and stores, without widgets: the five drawing
// routines as evaluators that return point lists, the sensible-capacity tool
// (its "Calcular", the reference table of "Ashare" and the comparison with an
// installation's own curves), and the table of coefficient edits of each page
// with the fields they show and write back.
//
// Coefficients and results are single precision, as in the installation
// record. Any division by a zero capacity or consumption gives 0, never inf
// or NaN, so a chart never receives a point it cannot draw.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "funbas/LimitesCurvas.h"
#include "model/SistemaResidencial.h"

namespace curvas {

struct Punto {
  float x = 0;
  float y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};

// One line of a chart. A title left empty (nullopt) keeps the chart's previous one.
struct Serie {
  std::vector<Punto> puntos;
  std::optional<std::string> titulo;
};

using Series3 = std::array<Serie, 3>;

// Biquadratic k0 + k1 u + k2 u^2 + k3 T + k4 T^2 + k5 u T.
using Bicuadratica = std::array<float, 6>;
// Part-load cubic c0 + c1 f + c2 f^2 + c3 f^3.
using Cubica = std::array<float, 4>;

struct CoefFrio {
  Bicuadratica capacidad{};
  Bicuadratica consumo{};
  Cubica cargaParcial{};
};

struct CoefCalor {
  Bicuadratica capacidadAlta{};  // outdoor wet bulb at or above the change-over
  Bicuadratica capacidadBaja{};  // below it
  Bicuadratica consumoAlto{};
  Bicuadratica consumoBajo{};
  Cubica cargaParcial{};
  float teCambio = 0;
};

// The charts of one tab: three temperature charts of three series each
// (capacity, consumption, EER or COP) and the two part-load charts, whose
// series 1 alone gets points (series 0 stays empty).
struct CurvasTemperatura {
  Series3 capacidad;
  Series3 consumo;
  Series3 ratio;
  Serie cargaParcialConsumo;
  Serie cargaParcialRatio;
};

struct CurvasFrioAA : CurvasTemperatura {
  Series3 sensibleTi27;  // sensible capacity relative to nominal, indoor 27 ºC
  Series3 sensibleTi25;  // the same at 25 ºC
};

struct CurvasGenerador {
  Serie rendimientoCarga;        // x load %, y efficiency factor (not times the load)
  Serie rendimientoTemperatura;  // x supply temperature 30..90 ºC
};

// Air-to-water heat pump cooling: outlet water 7, 10, 15 ºC; outdoor dry bulb 15..40.
CurvasTemperatura DibujaCurvasFrioAW(const CoefFrio& c);
// Air-to-water heat pump heating: outlet water 35, 45, 55 ºC; outdoor wet bulb -15..25 split at teCambio.
CurvasTemperatura DibujaCurvasCalorAW(const CoefCalor& c);
// Air-to-air unit heating: indoor dry bulb 20, 22, 25 ºC; outdoor wet bulb -15..25 split at teCambio.
CurvasTemperatura DibujaCurvasCalorAA(const CoefCalor& c);
// Air-to-air unit cooling: indoor wet bulb 17, 19, 21 ºC; outdoor dry bulb 20..45; plus the
// sensible capacity of the coil. A variable-flow unit is rated 1 kW total and 0.7 sensible;
// any other unit takes its installation's QFrioTot1 and QFrioSen1 (0 when either is 0).
CurvasFrioAA DibujaCurvasFrioAA(const CoefFrio& c, std::string_view seleccion, float qFrioTot1, float qFrioSen1);
CurvasGenerador DibujaCurvasGenerador(const Cubica& cC, const Cubica& gC);

// The configurations that are air-to-air units: the two air-to-air routines draw only for them.
bool EsEquipoAA(std::string_view seleccion);

// The two ranges of a split heating chart: lower -15..t (The <= t), upper trunc(t)..25.
// Bounded so that no change-over temperature, however large, makes an endless chart.
struct Rangos {
  int bajoDesde = -15, bajoHasta = -16;  // empty when bajoHasta < bajoDesde
  int altoDesde = 0, altoHasta = 25;
};
Rangos RangosCambio(float teCambio);

// Psychrometric estimate of a coil's sensible capacity at a new point, relative
// to its nominal sensible capacity (apparatus dew point and bypass factor; the
// outdoor temperatures take no part). A zero nominal capacity, or any result
// that is not a finite number, gives 0.
float EstadoSalidaBateria(float tiNom, float thiNom, float teNom, float qtNom, float qsNom, float presion, float tiB,
                          float thiB, float teB, float qtB);

// The tool's "Calcular": the sensible capacity at B (kW) and its error (%) against the real one.
struct EntradasPuntoB {
  float qtNom = 0, qsNom = 0, tiB = 0, thiB = 0, teB = 0, qtB = 0, qsReal = 0;
};
struct ResultadoPuntoB {
  float qsB = 0;
  float error = 0;  // 0 when the real sensible capacity is 0
};
ResultadoPuntoB CalculaPuntoB(const EntradasPuntoB& e);

// The installation's sensible capacity curve eR (Thi, Ti, Te) and total capacity curve aR (Thi, Te).
float CurvaSensible7(const CamposInstalacion& inst, float thi, float ti, float te);
float CurvaBicuadratica(const CamposInstalacion& inst, float thi, float te);

// The reference unit of "Ashare": 7.85 kW total and 6.04 kW sensible at 26.7/19.4/35 ºC.
inline constexpr std::array<float, 6> kAshareTe{29.4f, 32.2f, 35.0f, 37.8f, 40.6f, 46.1f};
inline constexpr std::array<float, 4> kAshareThi{15.0f, 17.2f, 19.4f, 21.7f};
inline constexpr std::array<float, 5> kAshareTi{22.2f, 23.3f, 24.4f, 25.6f, 26.7f};
float AshareTotal(int te, int thi);
float AshareSensible(int te, int thi, int ti);

// The eight series of the tool's chart for the item of the indoor temperature
// list (0..4; any other index adds no point). Titles are fixed by the chart.
std::array<Serie, 8> SeriesAshare(int item);
std::array<Serie, 8> SeriesComparacion(const CamposInstalacion& inst, float factorSensibleBasico, int item);
inline constexpr std::array<const char*, 8> kTitulosChart2{"Thi=15ºC",   "Thi=15ºC",   "Thi=17,2ºC", "Thi=17,2ºC",
                                                           "Thi=19,4ºC", "Thi=19,4ºC", "Thi=21,7ºC", "Thi=21,7ºC"};

// Pages of the window, and the one a configuration opens on (generator 1 or 2).
enum class PaginaCurvas { Ninguna, Generadores, EquiposAA, EquiposAW };
PaginaCurvas PaginaDeSeleccion(int generador, std::string_view seleccion);

// The coefficient edits of a page by objectName, with the field each shows and
// writes back, in the order of the write-back (for "EquiposAA": aR, eR, bR, cR,
// aaQ, abQ, baQ, bbQ, TeCambio, cQ; "EquiposAW" the same without eR;
// "Generadores" cC then gC).
std::vector<std::pair<std::string, float*>> CamposPagina(CamposInstalacion& inst, PaginaCurvas pagina);
// The text an edit shows for a field: "0" for exactly 0, else 8 decimals with a
// decimal comma; the change-over temperature (`cambio`) always with 1 decimal.
std::string TextoCoeficiente(float valor, bool cambio);
// Writes the visible page's block only: each field is the number of its edit's
// text as typed, 0 for an empty one; an edit the user left as shown (no text) keeps the
// field's held value, whatever decimals it shows. A text that is no number leaves the
// field's value (one message each, in the order of the block) and `muestra` gets the
// text to show. A typed curve that leaves what a machine gives where the run takes it
// (TFunBas::CurvasFueraDeLimites over `dominio`) is told and keeps the coefficients it held,
// shown again.
void GuardaCurvasInstalacion(CamposInstalacion& inst, PaginaCurvas pagina,
                             const std::function<std::optional<std::string>(const std::string&)>& textoDe,
                             const std::function<void(const std::string&, const std::string&)>& muestra = {},
                             const TFunBas::DominioCurvas& dominio = {});

}  // namespace curvas
