#include "funbas/Parametros.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/Dialog.h"
#include "platform/Numbers.h"

namespace TFunBas {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Defaults of "Salto" and "TRefri" are in-range replacement values (the former
// default 80 lay above the range of "Salto" and was a heating temperature for "TRefri").
constexpr std::array<Parametro, 142> kCatalogo{{
    {"Cualquiera", "El valor", "float", -kInf, kInf, 0.0f, " "},
    // The occupants' loads the tertiary page works out: the heaviest activity an entry takes
    // ("CalorPersona", 600 W/persona) over the densest occupation the page takes (0,5 m2 a person,
    // engine/Cotas.h).
    {"RatioQS", "Ratio calor sensible ocupantes", "float", 0.0f, 1200.0f, 0.0f, " W/m2"},
    {"RatioQL", "Ratio calor latente ocupantes", "float", 0.0f, 1200.0f, 0.0f, " W/m2"},
    {"RatioVent", "Caudal ventilación", "entero", -1.0f, 1000000.0f, 1000.0f, " m3/h"},
    {"RatioQIlu", "Ratio iluminación", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"RatioQEqu", "Ratio equipos", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"EVEII", "El VEEI de la instalación", "float", 0.5f, 10.0f, 5.0f, " W/m2 por cada 100 lux"},
    {"EVEIIMax", "El VEEIlím", "float", 0.5f, 10.0f, 5.0f, " W/m2 por cada 100 lux"},
    {"Cota", "La cota", "entero", -300.0f, 4000.0f, 0.0f, " m"},
    {"Entero1", "El paso", "entero", 1.0f, 4000.0f, 1.0f, " "},
    {"Area", "El área", "float", 0.0f, 900000.0f, 0.0f, " m2"},
    {"Latitud", "La latitud", "float", -90.0f, 90.0f, 40.0f, " º"},
    {"Long", "La longitud", "float", 0.0f, 1000000.0f, 50.0f, " m"},
    {"Volumen", "El volumen", "float", 0.0f, 3000000.0f, 0.0f, " m3"},
    {"CoefU", "El coeficiente de transferencia de calor", "float", 0.0f, 10.0f, 1.0f, " W/m2K"},
    {"CoefUH", "El coeficiente de transferencia de calor", "float", 0.0f, 6.0f, 5.0f, " W/m2K"},
    {"Renov", "El nº de renovaciones", "float", 0.0f, 30.0f, 0.5f, " Renov/h"},
    {"Resist", "La resistencia térmica", "float", 0.0f, 10.0f, 1.0f, " m2K/W"},
    {"FSCristal", "El factor solar del cristal", "float", 0.0f, 0.9f, 0.8f, " "},
    {"Var", "Esta variable", "float", 0.0f, 1.0f, 1.0f, " "},
    {"Sombra", "El porcentaje sombra", "float", 0.0f, 100.0f, 0.0f, " %"},
    {"FMarco", "La fracción de marco", "float", 0.0f, 100.0f, 10.0f, " %"},
    {"NVentanas", "El nº de ventanas", "entero", 0.0f, 999.0f, 0.0f, " "},
    {"TCalef", "La temperatura de impulsion del sistema de calefacción", "entero", 1.0f, 95.0f, 80.0f, " ºC"},
    {"Salto", "El salto de temperatura", "entero", 1.0f, 20.0f, 5.0f, " ºC"},
    {"TACS", "La temperatura de impulsion del sistema de ACS", "entero", 45.0f, 60.0f, 50.0f, " ºC"},
    {"TRefri", "La temperatura de impulsion del sistema de refrigeración", "entero", 1.0f, 95.0f, 7.0f, " ºC"},
    {"SaltoP", "El salto de presiones", "entero", 0.0f, 10000.0f, 80.0f, " Pa"},
    {"DP", "El salto de presiones", "entero", 0.0f, 100.0f, 6.0f, " m.c.a"},
    {"DT", "El salto de temperaturas", "float", 0.0f, 100.0f, 6.0f, " ºC"},
    {"DPVent", "El salto de presiones", "entero", 0.0f, 10000.0f, 120.0f, " Pa"},
    {"DWVent", "Consumo ventilador", "entero", 0.0f, 10000.0f, 120.0f, " W"},
    {"Teminrec", "Temp.min acción by-pass", "float", -30.0f, 50.0f, 15.0f, " ºC"},
    {"Temaxrec", "Temp.max acción by-pass", "float", -30.0f, 50.0f, 30.0f, " ºC"},
    // A block ventilated unit by unit has as many units as dwellings: no cap at 50.
    {"NEquiposVent", "Nº equipos ventilación", "entero", 1.0f, 100000.0f, 1.0f, " nº"},
    {"RendVent", "El rendimiento", "float", 0.3f, 1.0f, 0.6f, ""},
    {"VolumenAcu", "El volumen del acumulador", "entero", 0.0f, 500000.0f, 100.0f, " litros"},
    {"UA", "El valor del UA", "float", 0.0f, 200.0f, 1.0f, " W/K"},
    {"PotIlu", "La potencia de iluminación", "float", 0.0f, 26.0f, 5.0f, " W/m2"},
    {"EVEIIIlu", "El valor de la EVEIIIlu", "float", 0.0f, 11.0f, 5.0f, " "},
    {"Tbaja", "La temperatura mínima depósito", "entero", 45.0f, 90.0f, 45.0f, " ºC"},
    {"Talta", "La temperatura máxima depósito", "entero", 46.0f, 90.0f, 60.0f, " ºC"},
    {"PotACS", "La potencia térmica ACS", "float", 0.01f, 99999.0f, 24.0f, " kW"},
    {"Rend1_2", "El rendimiento", "float", 0.5f, 1.1f, 0.95f, " "},  // condensing boilers up to 110 %
    {"Rend8", "El rendimiento", "float", 0.5f, 8.0f, 3.0f, " "},
    {"RendV", "El rendimiento", "float", 0.5f, 1.0f, 0.6f, " "},
    {"RendB", "El rendimiento", "float", 0.3f, 1.0f, 0.6f, " "},
    {"PotBCACS", "La potencia de la BCACS", "float", 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCACS", "La potencia consumida de la BCACS", "float", 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotCale", "La potencia de calefacción", "float", 0.01f, 99999.0f, 24.0f, " kW"},
    {"RendCale", "El rendimiento de calefacción", "float", 0.6f, 1.2f, 0.95f, " "},
    {"PotBCCale", "La potencia de BC calefacción", "float", 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCCale", "La potencia consumida de la BCCale", "float", 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotElecCale", "La potencia eléctrica calefacción", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"ConElecCale", "La potencia eléctrica consumida en calefacción", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"RendGeneral", "El rendimiento", "float", 0.6f, 6.0f, 1.0f, " "},
    {"QTRef", "La potencia térmica total en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"QSRef", "La potencia térmica sensible en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"CSRef", "La potencia térmica consumida en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"QTCal", "La potencia térmica total en calefacción", "float", 0.0f, 99999.0f, 2.0f, " kW"},
    {"CTCal", "La potencia térmica total en calefacción", "float", 0.0f, 99999.0f, 2.0f, " kW"},
    {"Valor", "El valor", "float", -kInf, kInf, 1.0f, " "},
    {"DormitoriosDobles", "El nº de dormitorios dobles", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"DormitoriosSimples", "El nº de dormitorios simples", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"EstarComedor", "El nº de estar/Comedor", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"CuartoBano", "El nº de cuartos de baño", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"Cocina", "La superficie de la cocina", "float", 0.0f, 1000000000.0f, 10.0f, " m2"},
    {"NViviendas", "El nº de viviendas", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"Puente", "La pérdida lineal del puente", "float", -1.0f, 2.0f, 0.3f, " W/mK"},
    // A temperature factor lies between 0 and 1; its default is the one the bridges always used.
    {"FactorPuente", "El factor de temperatura del puente", "float", 0.0f, 1.0f, 0.3f, " "},
    {"CoefVinfCaja", "La infiltración de la caja de persianas", "float", 0.0f, 5.0f, 1.0f, " m3/hm"},
    {"CoefUCaja", "El coef. de transferencia de calor de la caja de persianas", "float", 0.0f, 5.0f, 2.0f, " W/m2K"},
    {"Permeabilidad", "La permeabilidad de la ventana", "entero", 0.0f, 5000.0f, 27.0f, " m3/hm2"},
    {"HE", "El coef. de convección-radiación exterior", "float", 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"HI", "El coef. de convección-radiación interior", "float", 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"Den", "La densidad", "entero", 1.0f, 9999.0f, 1000.0f, " kg/m3"},
    {"CP", "El calor específico", "entero", 1.0f, 9999.0f, 1000.0f, " J/kgK"},
    {"K", "La conductividad", "float", 0.00001f, 9999.0f, 1.0f, " W/mK"},
    {"Resistcapa", "La resistencia térmica de la capa", "float", 0.00001f, 9999.0f, 1.0f, " m2K/W"},
    {"Espesor", "El espesor", "float", 0.00001f, 9999.0f, 0.01f, " m"},
    {"EspesorTerreno", "El espesor", "float", 0.00001f, 9999.0f, 0.2f, " m"},
    {"ResisvT", "La resistencia al paso vapor", "float", 0.00001f, 9999.0f, 0.01f, " MNs/gm"},
    {"LongPer", "La altura de la caja de persianas", "float", 0.00001f, 9999.0f, 0.2f, " m"},
    {"EspesorNuevo", "El espesor", "float", 0.00001f, 1.0f, 0.1f, " m"},
    {"CaudalV", "El caudal", "entero", 0.0f, 500000.0f, 300.0f, " m3/h"},
    {"VEEI", "El VEEI", "float", 0.0f, 20.0f, 6.0f, " "},
    {"Forjado", "El espesor del forjado", "float", 0.1f, 0.5f, 0.2f, " m"},
    {"AnchuraPilar", "La anchura del pilar", "float", 0.1f, 0.5f, 0.3f, " m"},
    {"Consumo_agua_litros_dias", "El consumo diario de ACS", "float", 0.0f, 10000000.0f, 100.0f, " litros/día"},
    {"Porcentaje_solar", "El porcentaje solar", "float", 0.0f, 100.0f, 50.0f, " %"},
    {"kWh_ano_Fotovoltaico", "La aportación fotovoltaica", "entero", 0.0f, 10000000.0f, 0.0f, " kWh/año"},
    {"EfiRecuperador", "La eficiencia del recuperador", "entero", 0.0f, 100.0f, 0.0f, " %"},
    {"ERelaMasa", "La relación masas de aire del recuperador", "float", 0.0f, 1.0f, 1.0f, " "},
    {"NEquipos", "El nº de equipos", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"PerCalor_m", "La pérdida de calor por metro", "float", 0.0f, 10.0f, 1.0f, "W/m"},
    {"PerDeposito", "La pérdida de calor ", "float", 0.0f, 1000.0f, 1.0f, "W"},
    {"Perextint_m", "La pérdida de eficiencia por metro", "float", 0.0f, 10.0f, 1.0f, "%"},
    {"NEmisores", "El nº de emisores", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"LD", "Relación altura/diámetro para el depósito (esbeltez)", "float", 0.1f, 10.0f, 1.0f, " "},
    {"TextCamb", "La temp. exterior cambio Bomba Calor a Caldera", "float", -30.0f, 30.0f, 7.0f, " ºC"},
    {"TminUTAP", "La temperatura mínima salida UTAP", "entero", 10.0f, 25.0f, 15.0f, " ºC"},
    {"TmaxUTAP", "La temperatura máxima salida UTAP", "entero", 20.0f, 50.0f, 25.0f, " ºC"},
    {"TminFreeCooling", "La temperatura mínima FreeCooling", "entero", 10.0f, 20.0f, 15.0f, " ºC"},
    // Fields that "Cualquiera", "Var" or another field's key named wrongly in their messages:
    // each is named, and has the unit, its page gives it.
    // Up to the flow the pump table gives the largest generator (99 999 kW, a cooling power
    // / 0,7) at its 5 K: a flow the program derived reopens as it was saved.
    {"CaudalBomba", "El caudal de la bomba", "entero", 0.0f, 25000000.0f, 600.0f, " L/h"},
    // At most one occupant on the largest floor an area takes ("Area"); a tertiary building's at
    // least the code's densest occupation (engine/Cotas.h); the shop windows' lamps at most that
    // floor at the highest lighting load a zone takes ("RatioQIlu", 40 W/m2).
    {"SuperficiePersona", "La superficie por persona", "float", 0.0f, 900000.0f, 10.0f, " m2/persona"},
    {"Escaparates", "La potencia de iluminación en escaparates", "float", 0.0f, 36000000.0f, 0.0f, " W"},
    // The built-in and catalogue curves keep every coefficient within +-2 (temperatures in ºC,
    // load fractions 0 to 1); beyond 10 a curve gives no machine's output over its range. The
    // entry's range only: the curve's values are held by CurvasFueraDeLimites.
    {"CoefCurva", "El coeficiente de la curva", "float", -10.0f, 10.0f, 0.0f, " "},
    {"CosteMedida", "El coste de la medida", "float", 0.0f, kInf, 0.0f, " €"},
    {"AmortMedida", "El periodo de amortización", "float", 0.0f, kInf, 0.0f, " años"},
    {"FSVerano", "El factor multiplicativo FS verano", "float", 0.0f, 1.0f, 1.0f, " "},
    {"FSInvierno", "El factor multiplicativo FS invierno", "float", 0.0f, 1.0f, 1.0f, " "},
    {"UVerano", "El factor multiplicativo U verano", "float", 0.0f, 1.0f, 1.0f, " "},
    {"UInvierno", "El factor multiplicativo U invierno", "float", 0.0f, 1.0f, 1.0f, " "},
    // The sensible-capacity tool's entries: any number, named as the tool labels them.
    {"PotFrigTotal", "La potencia frigorífica total", "float", -kInf, kInf, 0.0f, " kW"},
    {"PotFrigSensible", "La potencia frigorífica sensible", "float", -kInf, kInf, 0.0f, " kW"},
    {"PotFrigSensibleReal", "La potencia frigorífica sensible real", "float", -kInf, kInf, 0.0f, " kW"},
    {"TempSecaInt", "La temperatura seca interior", "float", -kInf, kInf, 0.0f, " ºC"},
    {"TempHumedaInt", "La temperatura húmeda interior", "float", -kInf, kInf, 0.0f, " ºC"},
    {"TempSecaExt", "La temperatura seca exterior", "float", -kInf, kInf, 0.0f, " ºC"},
    {"FactorSensible", "El factor de calor sensible", "float", -kInf, kInf, 0.0f, " "},
    // Heat given off by one person: the highest metabolic class (very hard work, 290 W per m2 of
    // a body's 1,8 m2) stays below 600 W, sensible and latent alike.
    {"CalorPersona", "El calor por persona", "float", 0.0f, 600.0f, 70.0f, " W/persona"},
    // A use's ventilation is its renewals times its volume: both entries' ends bound it.
    {"CaudalUso", "El caudal de ventilación", "float", 0.0f, 90000000.0f, 0.0f, " m3/h"},
    // The hourly profiles: a dwelling's loads are W/m2, held as the use's maxima (0 to 40); a
    // tertiary use's are shares of its maxima, and hot water a share of the day, 0 to 100 %.
    {"PerfilCarga", "La carga horaria", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"PerfilPorcentaje", "El porcentaje horario", "float", 0.0f, 100.0f, 0.0f, " %"},
    // Set points a room can hold: heating from frost protection (5) to a warm pool hall (30),
    // cooling from a cold room's 15 to 40, above which no machine is needed to keep it. An
    // hour at 0 has no set point (the grid's "-").
    {"ConsignaCalef", "La temperatura de consigna de calefacción", "float", 5.0f, 30.0f, 20.0f, " ºC"},
    {"ConsignaRefri", "La temperatura de consigna de refrigeración", "float", 15.0f, 40.0f, 25.0f, " ºC"},
    // Panels of 0,17 kWp per m2 over the largest area a project holds ("Area", 900 000 m2).
    {"PotPicoFV", "La potencia pico instalada", "float", 0.0f, 153000.0f, 0.0f, " kWp"},
    {"SuperficieFV", "La superficie de paneles", "float", 0.0f, 900000.0f, 0.0f, " m2"},
    // A panel's orientation from the south (-180 to 180) and tilt (flat to vertical); each loss
    // a share of what the panels give.
    {"AzimutPanel", "El azimut de los paneles", "float", -180.0f, 180.0f, 0.0f, " º"},
    {"InclinacionPanel", "La inclinación de los paneles", "float", 0.0f, 90.0f, 30.0f, " º"},
    {"PerdidasFV", "Las pérdidas de los paneles", "float", 0.0f, 100.0f, 0.0f, " %"},
    // Solar thermal collectors: modules of 2 m2 over the largest area a project holds; one
    // module is at most 20 m2 (the largest flat-plate modules are about 15). The test curve
    // of EN 12975: an optical efficiency is a share of 1; loss coefficients of glazed and
    // evacuated collectors stay below 20 W/m2K (a1) and 1 W/m2K2 (a2). The defaults are the
    // page's own.
    {"NCaptadores", "El nº de captadores", "entero", 0.0f, 450000.0f, 0.0f, " "},
    {"SupCaptador", "La superficie del captador", "float", 0.0f, 20.0f, 2.0f, " m2"},
    {"RendOptico", "El rendimiento óptico del captador", "float", 0.0f, 1.0f, 0.6722f, " "},
    {"PerdidasCaptador1", "El coeficiente de pérdidas del captador", "float", 0.0f, 20.0f, 3.8074f, " W/m2K"},
    {"PerdidasCaptador2", "El coeficiente de pérdidas cuadrático del captador", "float", 0.0f, 1.0f, 0.0098f,
     " W/m2K2"},
    // A differential thermostat starts the collector pump a few degrees above the tank (2 to 8
    // usually); beyond 30 the pump would never start.
    {"ArranqueST", "El salto de arranque del captador sobre el tanque", "float", 0.0f, 30.0f, 0.0f, " ºC"},
    {"EfiIntercambiador", "La eficiencia del intercambiador", "float", 0.0f, 100.0f, 0.0f, " %"},
    // The storeys as the general data page lists them (0 to 50 above ground, 0 to 9 below).
    {"PlantasSobreRasante", "El nº de plantas sobre rasante", "entero", 0.0f, 50.0f, 1.0f, " "},
    {"PlantasBajoRasante", "El nº de plantas bajo rasante", "entero", 0.0f, 9.0f, 0.0f, " "},
    // A measured n50: the tightest envelopes reach 0,1 renewals an hour at 50 Pa, an old leaky
    // one some 30; the default is the code's limit for a compact building, 6.
    {"N50", "El n50 medido", "float", 0.1f, 100.0f, 6.0f, " h-1"},
    // The outdoor wet-bulb temperature where a heat pump's heating curves change: within the
    // outdoor temperatures its curves are drawn for, -30 to 30; the window's default 4.
    {"TeCambio", "La temperatura de cambio de curvas", "float", -30.0f, 30.0f, 4.0f, " ºC"},
}};

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Without the blanks on both sides.
std::string Recortado(std::string_view t) {
  std::size_t a = 0, b = t.size();
  while (a < b && EsBlanco(t[a])) ++a;
  while (b > a && EsBlanco(t[b - 1])) --b;
  return std::string(t.substr(a, b - a));
}

// A number with the unit one blank after it, as it was typed (0,9 and not its widened
// float 0,899999976158142); a blank unit adds nothing.
std::string ConUnidadCorto(float valor, std::string_view unidad) {
  const std::string u = Recortado(unidad);
  return FormatoCorto(valor) + (u.empty() ? "" : " " + u);
}

std::string ExtremoCorto(double valor, const Parametro& p) {
  return ConUnidadCorto(static_cast<float>(valor), p.unidad);
}

void Avisa(const std::string& titulo, const Parametro& p, float tomado, const std::string& motivo) {
  // A number no field can hold is told as it is: it lies in every range.
  const std::string texto = motivo.empty() ? Recortado(p.descripcion) + " " + TextoRango(p, &ExtremoCorto) +
                                                 ", se toma un valor de: " + ConUnidadCorto(tomado, p.unidad)
                                           : Recortado(p.descripcion) + ": " + motivo +
                                                 ", se toma un valor de: " + ConUnidadCorto(tomado, p.unidad);
  platform::dialog().message(titulo, texto, platform::Icon::None);
}

}  // namespace

std::span<const Parametro> Catalogo() { return kCatalogo; }

const Parametro& ParametroPerfil(int cantidad, bool terciario) {
  const char* clave = cantidad == 4                 ? "ConsignaCalef"
                      : cantidad == 5               ? "ConsignaRefri"
                      : cantidad <= 3 && !terciario ? "PerfilCarga"
                                                    : "PerfilPorcentaje";
  return *BuscaParametro(clave);
}

std::string_view RotuloPerfil(int cantidad, bool terciario) {
  // The tertiary row 2 changes the latent occupancy load, so it is captioned as such.
  static constexpr std::string_view kTerciario[8] = {"Ocupación(%)",   "Ocup.Lat.(%)",    "Iluminación(%)",
                                                     "Equipos(%)",     "Ter.Calef.(ºC)",  "Ter.Refrig.(ºC)",
                                                     "Ventilación(%)", "Cons.ACS (%/día)"};
  static constexpr std::string_view kResidencial[8] = {"Ocup.Sen.(W/m2)", "Ocup.Lat.(W/m2)", "Iluminación(W/m2)",
                                                       "Equipos(W/m2)",   "Ter.Calef.(ºC)",  "Ter.Refrig.(ºC)",
                                                       "Ventilación(%)",  "Cons.ACS (%/día)"};
  if (cantidad < 0 || cantidad > 7) return {};
  return (terciario ? kTerciario : kResidencial)[cantidad];
}

namespace {
// Group of the file, symbol of the window's formula, the curve it is a term of.
struct CurvaCaptada {
  std::string_view grupo, simbolo, curva;
};
constexpr CurvaCaptada kCurvas[] = {{"aaQ", "a", "CapCal_T, The >= TeCambio"},
                                    {"abQ", "a", "CapCal_T, The < TeCambio"},
                                    {"baQ", "b", "ConCal_T, The >= TeCambio"},
                                    {"bbQ", "b", "ConCal_T, The < TeCambio"},
                                    {"cQ", "c", "ConCal_F"},
                                    {"aR", "a", "CapRef_T"},
                                    {"eR", "e", "CapSenRef_T"},
                                    {"bR", "b", "ConRef_T"},
                                    {"cR", "c", "ConRef_F"},
                                    {"cC", "c", "Rend_F"},
                                    {"gC", "g", "Rend_T"}};
}  // namespace

std::string RotuloCoeficiente(std::string_view nombre) {
  for (const auto& c : kCurvas) {
    if (nombre.size() <= c.grupo.size() || !nombre.starts_with(c.grupo)) continue;
    const std::string_view cifras = nombre.substr(c.grupo.size());
    if (!std::all_of(cifras.begin(), cifras.end(), [](char d) { return d >= '0' && d <= '9'; })) continue;
    return std::string(c.simbolo) + std::string(cifras) + " (" + std::string(c.curva) + ")";
  }
  return {};
}

std::string_view CurvaDeGrupo(std::string_view grupo) {
  for (const auto& c : kCurvas)
    if (c.grupo == grupo) return c.curva;
  return {};
}

std::string TextoRango(const Parametro& p, std::string (*numero)(double valor, const Parametro& p)) {
  const bool desde = std::isfinite(p.minimo), hasta = std::isfinite(p.maximo);
  if (desde && hasta) return "debe estar entre " + numero(p.minimo, p) + " y " + numero(p.maximo, p);
  if (desde) return "debe ser mayor o igual que " + numero(p.minimo, p);
  if (hasta) return "debe ser menor o igual que " + numero(p.maximo, p);
  return "debe ser un número";
}

const Parametro* BuscaParametro(std::string_view clave) {
  for (const Parametro& p : kCatalogo)
    if (p.clave == clave) return &p;
  return nullptr;
}

double LeeReal(std::string_view texto) {
  const platform::NumberText t = platform::readNumber(texto);
  const bool fuera = t.problem == platform::NumberProblem::TooLarge || t.problem == platform::NumberProblem::TooSmall;
  return t.problem == platform::NumberProblem::None || fuera ? t.value : 0.0;
}

long long LeeEntero(std::string_view texto) { return platform::roundSaturated(std::trunc(LeeReal(texto))); }

std::optional<float> NumeroEnRango(std::string_view texto, double minimo, double maximo, bool positivo) {
  const platform::NumberText t = platform::readFloat(texto);
  if (t.problem != platform::NumberProblem::None || t.value < minimo || t.value > maximo ||
      (positivo && !(t.value > 0.0)))
    return std::nullopt;
  return static_cast<float>(t.value);
}

std::string FormatoCorto(float valor) {
  if (!std::isfinite(valor)) return FormatoGeneral(valor);
  char cifras[32];
  const auto fin = std::to_chars(cifras, cifras + sizeof cifras, valor).ptr;
  double corto = valor;
  std::from_chars(cifras, fin, corto);
  return FormatoGeneral(corto);
}

std::string FormatoGeneral(double valor) {
  return platform::formatNumber(valor, {.notation = platform::NumberFormat::Notation::General,
                                        .precision = 15,
                                        .separator = ',',
                                        .scientificWhenWide = true,
                                        .nonFinite = platform::NumberFormat::NonFinite::Name});
}

namespace {

constexpr const char* kLetraReal = "Se espera un nº real y no una letra";
constexpr const char* kLetraEntero = "Se espera un nº entero y no una letra";
constexpr const char* kRealEntero = "Se espera un nº entero y no un real";
constexpr const char* kMinimo = "Se espera un mayor o igual al mínimo";
constexpr const char* kMaximo = "Se espera un menor o igual al máximo";
constexpr const char* kCercaDeCero = "Se espera un nº no tan próximo a cero";
constexpr const char* kAmbiguo = "Número ambiguo";

// The value a text takes for a quantity and the refusals on the way, each with
// the value it took (none: the text was taken as it stands) and, for a number
// no field holds, what is wrong with it.
struct Evaluacion {
  struct Rechazo {
    const char* titulo = nullptr;
    float tomado = 0.0f;
    std::string motivo;
  };
  float valor = 0.0f;
  std::array<Rechazo, 3> avisos{};
  int numAvisos = 0;
  void Avisa(const char* titulo, float tomado, std::string motivo = {}) {
    avisos[static_cast<std::size_t>(numAvisos++)] = {titulo, tomado, std::move(motivo)};
  }
};

Evaluacion Evalua(std::string_view texto, const Parametro& p) {
  using platform::NumberProblem;
  Evaluacion r;
  const bool entero = p.tipo == "entero";
  const platform::NumberText t = platform::readFloat(texto, ',', platform::Points::Typed);
  if (t.problem == NumberProblem::Ambiguous) {
    r.valor = p.defecto;
    r.Avisa(kAmbiguo, r.valor, platform::numberProblemText(t, texto));
    return r;
  }
  if (t.problem == NumberProblem::Empty || t.problem == NumberProblem::NotANumber) {
    r.valor = p.defecto;
    r.Avisa(entero ? kLetraEntero : kLetraReal, r.valor);
    return r;
  }
  // A single-precision field holds nothing beyond its range: such a text is
  // refused, whatever the key allows.
  if (t.problem == NumberProblem::TooLarge) {
    r.valor = p.defecto;
    r.Avisa(t.value > 0 ? kMaximo : kMinimo, r.valor, platform::numberProblemText(t, texto));
    return r;
  }
  float v = static_cast<float>(t.value);
  if (v == 0.0f) v = 0.0f;  // "-0" is zero
  if (entero && !t.whole()) {
    // The whole part of the value written, not of the float it rounds to: "1e5" is 100000,
    // "3,5" is 3, "12.345.678,9" is 12345678.
    v = static_cast<float>(std::trunc(platform::readNumber(texto, ',', platform::Points::Typed).value));
    if (v == 0.0f) v = 0.0f;
    r.Avisa(kRealEntero, v);
  } else if (t.problem == NumberProblem::TooSmall) {
    v = 0.0f;
    r.Avisa(kCercaDeCero, v, platform::numberProblemText(t, texto));
  }
  if (p.minimo > v) {
    v = p.defecto;
    r.Avisa(kMinimo, v);
  }
  if (!(p.maximo >= v)) {
    v = p.defecto;
    r.Avisa(kMaximo, v);
  }
  r.valor = v;
  return r;
}

const Parametro& ParametroDe(const std::string& clave) {
  const Parametro* encontrado = BuscaParametro(clave);
  return encontrado ? *encontrado : kCatalogo[0];
}

}  // namespace

float ValidaParametro(std::string texto, std::string clave) {
  return ValidaParametro(std::move(texto), ParametroDe(clave));
}

float ValidaParametro(std::string texto, const Parametro& p) {
  const Evaluacion r = Evalua(std::move(texto), p);
  for (int i = 0; i < r.numAvisos; ++i) {
    const auto& a = r.avisos[static_cast<std::size_t>(i)];
    Avisa(a.titulo, p, a.tomado, a.motivo);
  }
  return r.valor;
}

bool ParametroAceptado(std::string texto, std::string clave) {
  return Evalua(std::move(texto), ParametroDe(clave)).numAvisos == 0;
}

std::optional<float> ParametroLeido(std::string texto, std::string clave) {
  return ParametroLeido(std::move(texto), ParametroDe(clave));
}

std::optional<float> ParametroLeido(std::string texto, const Parametro& p) {
  const Evaluacion r = Evalua(std::move(texto), p);
  return r.numAvisos == 0 ? std::optional<float>(r.valor) : std::nullopt;
}

float ValidaConservando(std::string texto, std::string clave, float anterior, int decimales, bool ceroEsNinguno) {
  return ValidaConservando(std::move(texto), ParametroDe(clave), anterior, decimales, ceroEsNinguno);
}

float ValidaConservando(std::string texto, const Parametro& p, float anterior, int decimales, bool ceroEsNinguno) {
  // A held value outside the key's range (an old file's, a record's zero below the minimum)
  // is no value to keep: the validator's own replacement applies, so the next check is silent.
  // A fraction under a whole-number key is kept: the program derived it (a pump's flow).
  const bool admitido =
      (ceroEsNinguno && anterior == 0.0f) || (std::isfinite(anterior) && anterior >= p.minimo && anterior <= p.maximo);
  if (!admitido) return ValidaParametro(std::move(texto), p);
  const Evaluacion r = Evalua(std::move(texto), p);
  if (r.numAvisos == 0) return r.valor;
  // Why, then what stays: a number no field holds says what is wrong with it; a range
  // says only its finite ends (an unbounded key refuses nothing but a text that is no number).
  // Unlike the validator's own messages, the numbers are written as they were typed.
  const Evaluacion::Rechazo& a = r.avisos[0];
  const std::string nombre = Recortado(p.descripcion);
  const bool desde = std::isfinite(p.minimo), hasta = std::isfinite(p.maximo);
  std::string mensaje;
  if (!a.motivo.empty())
    mensaje = nombre + ": " + a.motivo;
  else if (desde || hasta)
    mensaje = nombre + " " + TextoRango(p, &ExtremoCorto);
  else
    mensaje = nombre + ": no es un número";
  const std::string u = Recortado(p.unidad);
  const std::string mostrado = decimales < 0 ? FormatoCorto(anterior) : platform::formatFixed(anterior, decimales, ',');
  mensaje += ", se mantiene el valor anterior: " + mostrado + (u.empty() ? "" : " " + u);
  platform::dialog().message(a.titulo, mensaje, platform::Icon::None);
  return anterior;
}

float LeeNumero(std::string_view texto) {
  if (texto == "0" || texto.empty() || texto == "00") return 0.0f;
  return ValidaParametro(std::string(texto), "Cualquiera");
}

std::string ComaAPunto(std::string_view texto) {
  std::string s(texto);
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == ',') s[i] = '.';
  return s;
}

float NumeroDeTexto(std::string_view texto) {
  const std::optional<double> v = LeeNumeroCompleto(texto);
  return v && std::fabs(*v) <= std::numeric_limits<float>::max() ? static_cast<float>(*v) : 0.0f;
}

std::optional<double> LeeNumeroCompleto(std::string_view texto) {
  const platform::NumberText t = platform::readNumber(texto);
  switch (t.problem) {
    case platform::NumberProblem::None:
    case platform::NumberProblem::TooLarge:
    case platform::NumberProblem::TooSmall: return t.value;
    default: return std::nullopt;
  }
}

}  // namespace TFunBas
