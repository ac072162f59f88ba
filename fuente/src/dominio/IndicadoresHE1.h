#pragma once
// The envelope indicators of the building code over the model: compactness,
// global transmittance K and its limit, July solar gains and their limit, and
// the airtightness n50 and its limit. The opaque U values are those the
// envelope pages show (two decimals), the computed ones by the same functions
// the pages use; nothing is read from a window, so the windows page and the
// compliance window get the same figures.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dominio/IrradiacionJulio.h"

class Edificio;
class Huecos;
class TablasLimites;
struct DatosGenerales;

namespace huecos {

// What the indicators take of the limit tables for the building's zone.
struct LimitesIndicadores {
  std::string zona;
  std::optional<float> K1, K4;    // K limits at compactness 1 and 4 (new or renovation columns)
  std::optional<float> VA2, VA4;  // n50 limits at compactness 2 and 4
  // July irradiation, kWh/m2 month: N, O, SO, S, SE, E, Horiz, NE, NO.
  std::optional<std::array<float, kNumIrradiaciones>> radiacion;
  // The zone is not in the code's tables of July irradiation: `radiacion` is the program's own.
  bool radiacionPropia = false;
  // July irradiation of the planes 30 degrees from the horizontal (the skylights of a group of
  // kind "Lucernario" on the facade columns), same order (Horiz stands for itself): the code's
  // horizontal figure times the ratio of the plane's irradiation to the horizontal one in the
  // zone's reference climate (RadJulio.xml); none without both.
  std::optional<std::array<float, kNumIrradiaciones>> radiacion30;
  // Movable devices 1 to 13 (the windows page's positions): g_gl;sh;wi of DA DB-HE/1 Tabla 12
  // by glazing, Sencillo, Doble, Doblebajoemisivo, Triplebajoemisivo.
  std::array<std::optional<std::array<float, 4>>, 13> accesorios;
};
// Keys of the 13 rows of Accesorios.xml (kinds 1 to 13, the compliance list's names);
// kind k holds the factors of the device at position k of the windows page.
std::span<const std::string_view> NombresAccesorios();
// The limits of the building's zone from the program's tables.
LimitesIndicadores LimitesDeZona(const TablasLimites& tablas, std::string_view zona, const DatosGenerales& g);

// K limits of the uses other than private residential, W/m2K at compactness 1 and 4, by
// the winter letter of the zone ("alfa", "A" .. "E"); nothing for another code.
std::optional<std::array<float, 2>> KlimOtrosUsos(std::string_view zona);

// True for an existing building under a change of use or a reform of more than 25 % of the envelope.
bool ColumnasReforma(const DatosGenerales& g);
// July solar-gains limit, kWh/m2 month: 2.00 for residential uses, 4.00 for the others (2019 code).
float LimiteGananciasSolares(const DatosGenerales& g);

// U values of the opaque slots as the walls, roofs and floors pages show them.
struct UOpacos {
  std::array<float, 5> muroExt{};       // UMURO1..5
  std::array<float, 2> sueloExt{};      // USUELOEX1, USUELOEX12
  std::array<float, 3> cubiertaIncl{};  // UCUBIERTAN, 2, 3
  std::array<float, 3> cubiertaHz{};    // UCUBIERTAH1, 12, 13
  std::array<float, 3> sueloTerreno{};  // EUCTESueloTerreno, 2, 3 (computed)
  std::array<float, 2> muroTerreno{};   // EUCTEMuroTerreno, 2 (computed)
};
UOpacos UOpacosMostrados(const Edificio& e);

// Area of a group's openings, m2, over every column: a group without openings (or with
// no size) has none and takes part in no check, sum or listing.
double AreaGrupoHuecos(const Huecos& h);

// F_sh,obst of a skylight's recess in the July check and its listings: DA DB-HE/1 Tabla 19 for a
// horizontal one, 1 for one on a plane at 30 degrees.
double FactorRetranqueoLucernario(const Huecos& g, bool horizontal);

// July solar gains of one group, kWh per month (before dividing by the floor area), as DB-HE
// 2019 Anejo A gives q_sol,jul: F_sh,obst x g x (1 - FF) x A x H_sol,jul of the opening's own
// inclination and orientation, g being g_gl;wi = 0,90 g_gl;n of the glass or, with a movable
// device, g_gl;sh;wi. A skylight group's facade columns are planes at 30 degrees (booked in the
// row Horiz with the flat ones); the horizontal skylights alone take the recess of Tabla 19.
// `avisos` gets a line for a device whose factors the table lacks. `porFila`, when given,
// adds the group's area x irradiation and gains to its rows N, O, SO, S, SE, E, Horiz, NE, NO.
struct GananciasPorFila {
  std::array<double, kNumIrradiaciones> AvH{}, q{};
};
double GananciasSolaresGrupo(const Huecos& g, const LimitesIndicadores& l, std::vector<std::string>* avisos = nullptr,
                             GananciasPorFila* porFila = nullptr);

struct IndicadoresHE1 {
  // July solar gains per m2 of useful floor area: of the group asked for and of the building.
  std::optional<double> qGrupo, qEdificio;
  double qLimite = 2.0;
  // Per row N, O, SO, S, SE, E, Horiz, NE, NO, of the whole building.
  GananciasPorFila ganancias;
  double K = 0;                       // 0 without any envelope area
  std::optional<double> compacidad;   // V/A, only with an envelope area
  std::optional<double> Klim;         // with an area and the zone's row
  bool n50Aplica = false;             // new private residential building above 120 m2
  std::optional<double> n50, n50Lim;  // theoretical or measured; limit by compactness
  bool n50Medido = false;
  // Sums of the envelope, for the checks that need them.
  double Aext = 0, UAext = 0, Aterr = 0, UAterr = 0, Ahuecos = 0, UAhuecos = 0, CAhuecos = 0, PT = 0;
  // The decimals the typed opaque areas of those sums hold (platform::decimalsHeld), which a
  // sum shown beside them keeps.
  int decimalesAreas = 1;
  // Why a figure is missing (no row, no area, no volume ...), one line each.
  std::vector<std::string> avisos;
};
// `grupo` counts from 1 (the group shown on the windows page); 0 gives no group figure.
IndicadoresHE1 CalculaIndicadoresHE1(const Edificio& e, int grupo, const LimitesIndicadores& limites);

}  // namespace huecos
