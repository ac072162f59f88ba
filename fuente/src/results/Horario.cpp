/*
 * Turns the hourly results of a building into what a result page shows: a chart of one variable
 * with its statistics line, a table of the marked variables, an XY chart and a chart of several
 * series on two axes. A period is first reduced to a first and a last hour of a 365-day year,
 * counted from 1 to 8760. Each builder then resolves its variable texts to readers and runs them
 * over those hours, except the table, which covers the whole year. Texts that resolve to nothing
 * give an empty chart, line or column instead of an error. The builders return plain models; the
 * only shared state is a few constant tables, built on first use.
 */
#include "results/Horario.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "funbas/Calendario.h"
#include "model/Edificio.h"
#include "model/Recinto.h"
#include "platform/Numbers.h"
#include "results/NombresHorarios.h"

namespace resultados::horario {

namespace {

// First hour of the year of each month, indexed from 1; entry 0 is only padding. February starts
// at 31 * 24 + 1 = 745, and its 28 days put March at 745 + 672 = 1417.
constexpr int kInicioMes[13] = {0, 1, 745, 1417, 2161, 2881, 3625, 4345, 5089, 5833, 6553, 7297, 8017};

// Month, week and day count from 0 here. Clamping keeps them valid as indices of the name tables,
// but day 30 can still be missing from the month, which is what DiaExiste tests. The kind of
// period is left as it is.
Periodo Acotado(Periodo p) {
  p.mes = std::clamp(p.mes, 0, 11);
  p.semana = std::clamp(p.semana, 0, 51);
  p.dia = std::clamp(p.dia, 0, 30);
  return p;
}

std::string F(float x, int precision, int decimales, char sep) {
  return platform::formatSignificant(static_cast<double>(x), precision, decimales, sep);
}

// Kinds of the statistics line.
enum Clase : int {
  // Zero marks a text with no statistics line; TextoEstadisticas answers it with no value.
  SinClase = 0,
  Temperatura,
  Consigna,
  DiferenciaConsigna,
  Radiacion,
  HumedadRelativa,
  HumedadEspecifica,
  Demanda,
  Energia,
  Perdidas,
  Bombas,
  Solar,
  CaudalAire,
  CaudalAgua,
  RendimientoCalor,
  RendimientoFrio,
};

// One class with the full texts and the short codes that belong to it. The views point at string
// literals, so they stay valid as map keys after the local table they are copied from is gone.
struct Miembros {
  Clase clase;
  std::vector<std::string_view> textos, codigos;
};

// Both maps are built together on the first call and kept for the rest of the run: index 0 is
// keyed by full text, index 1 by code. A new variable needs an entry here to get a statistics
// line. Since emplace keeps the first entry, a text listed under two classes would stay in the
// earlier one.
const std::unordered_map<std::string_view, Clase>& ClasesPorTexto(bool codigos) {
  static const auto tablas = [] {
    const Miembros kMiembros[] = {
        {Temperatura,
         {"Temp.seca TSE(ºC)", "Temp.húmeda THE(ºC)", "Temp.agua red TWR(ºC)", "Temp.seca local TSL(ºC)",
          "Temp.húmeda local THL(ºC)", "Temp.depósito solar TDS1(ºC)", "Temp.depósito solar TDS2(ºC)",
          "Temp.depósito solar TDS3(ºC)", "Temp.depósito solar TDS4(ºC)", "Temp.depósito solar TDS5(ºC)",
          "Temp. agua caliente TWC(ºC)"},
         {"TD1_", "TD2_", "TD3_", "TD4_", "TD5_"}},
        {Consigna, {"Termostato Calefacción TCR(ºC)", "Termostato Refrigeración TRR(ºC)"}, {}},
        {DiferenciaConsigna, {"Dif.Temp.Consigna DIFT(ºC)"}, {}},
        {Radiacion,
         {"Rad.directa RDIR(kWh/m2)", "Rad.difusa RDIF(kWh/m2)", "Rad.total Horizontal RTHz(kWh/m2)",
          "Rad.total Norte RTN(kWh/m2)", "Rad.total Este RTE(kWh/m2)", "Rad.total Sureste RTSE(kWh/m2)",
          "Rad.total Sur RTS(kWh/m2)", "Rad.total Suroeste RTSW(kWh/m2)", "Rad.total Oeste RTW(kWh/m2)"},
         {}},
        {HumedadRelativa, {"Hum.relativa FIE(%)", "Hum.relativa local FIL(%)"}, {}},
        {HumedadEspecifica, {"Hum.específica WE(gr/kg)", "Hum.específica local WL(gr/kg)"}, {}},
        {Demanda, {"Demanda calef+refrig. DT(kWh)"}, {}},
        {Energia,
         {"Calor sensible ocupantes DOCUP(kWh)", "Calor iluminación DILU(kWh)", "Calor equipos DEQU(kWh)",
          "Demanda DACS(kWh)", "Calor aportado defecto DACSD(kWh)", "Consumo defecto CACSD(kWh)",
          "Demanda sensible DCAL(kWh)", "Calor aportado defecto DCALD(kWh)", "Consumo defecto CCALD(kWh)",
          "Demanda sensible DREF(kWh)", "Frio sensible aportado defecto DREFD(kWh)", "Consumo defecto CREFD(kWh)",
          "Calor intercambiado recuperador QIR(kWh)"},
         {"QACS_CL",  "CACS_CL",   "QACS_BCD", "CACS_BCD", "QACS_BC",   "CACS_BC",  "QACS_RA",  "QACS_CA",  "CACS_CA",
          "QACS_TE",  "CACS_TE",   "QACS_IE",  "CACS_IE",  "QACC_CA",   "CACC_CA",  "QACC_BC",  "CACC_BC",  "QACC_CM",
          "CACC_CM",  "QACC_RA",   "QCAL_CA",  "CCAL_CA",  "QCAL_BC",   "CCAL_BC",  "QCAL_RE",  "CCAL_RE",  "QCAL_REW",
          "CCAL_REW", "QCAL_RER",  "CCAL_RER", "QREF_EV",  "QTREF_EV",  "CREF_EV",  "QREF_ES",  "QTREF_ES", "CREF_ES",
          "QREF_EC",  "QTREF_EC",  "CREF_EC",  "QREF_VRV", "QTREF_VRV", "CREF_VRV", "QREF_EM",  "QTREF_EM", "CREF_EM",
          "QREF_REW", "QTREF_REW", "CREF_REW", "QREF_RER", "QTREF_RER", "CREF_RER", "QREF_BC",  "QTREF_BC", "CREF_BC",
          "QCAL_EV",  "CCAL_EV",   "QCAL_ES",  "CCAL_ES",  "QCAL_EC",   "CCAL_EC",  "QCAL_VRV", "CCAL_VRV", "QCAL_EM",
          "CCAL_EM",  "WVEMI",     "WVEMIC",   "WVEMIR"}},
        {Perdidas, {"Pérdidas depósito solar PDS(kWh)", "Pérdidas tuberías captadores PTCS(kWh)"}, {"PDACS", "PRET"}},
        {Bombas,
         {"Consumo bomba depósito solar BDEPS(Wh)", "Consumo bomba captadores solares BCS(Wh)",
          "Consumo bomba recirculación solar BRECS(Wh)", "Consumo ventilación CV(Wh)"},
         {"WRET", "WGEN1", "WGEN2", "WDEP", "WINT", "WSBZ", "WSBZC", "WGEN1C", "WGEN2C", "WSBZR", "WGEN1R", "WGEN2R"}},
        {Solar,
         {"Rad.total captadores RTC(kWh)", "Aporte solar captadores EASC(kWh)", "Rad.total paneles RTP(kWh)",
          "Aporte solar fotovoltáico ASF(kWh)"},
         {}},
        {CaudalAire, {"Caudal ventilación QV(m3/h)"}, {}},
        {CaudalAgua, {"Caudal agua a 60ºC CW60(l/h)", "Caudal agua caliente CWT(l/h)"}, {}},
        {RendimientoCalor,
         {},
         {"RendACS_CL", "RendACS_BCD", "RendACS_BC", "RendACS_CA", "RendACS_TE", "RendACS_IE", "RendACC_CA",
          "RendACC_BC", "RendACC_CM", "RendCAL_CA", "RendCAL_BC", "RendCAL_RE", "RendCAL_REW", "RendCAL_RER",
          "RendCAL_EV", "RendCAL_ES", "RendCAL_EC", "RendCAL_VRV", "RendCAL_EM"}},
        {RendimientoFrio,
         {},
         {"RendREF_EV", "RendREF_ES", "RendREF_EC", "RendREF_VRV", "RendREF_EM", "RendREF_REW", "RendREF_RER",
          "RendREF_BC"}},
    };
    std::array<std::unordered_map<std::string_view, Clase>, 2> t;
    for (const Miembros& m : kMiembros) {
      for (std::string_view x : m.textos) t[0].emplace(x, m.clase);
      for (std::string_view x : m.codigos) t[1].emplace(x, m.clase);
    }
    return t;
  }();
  return tablas[codigos ? 1 : 0];
}

// The whole text is tried first and the code taken from it only afterwards, so an exact text wins
// over a code. Matching is exact, accents, spaces and unit included: a change to a text elsewhere
// must be repeated in the table.
Clase ClaseDe(std::string_view texto) {
  const auto& t = ClasesPorTexto(false);
  if (const auto it = t.find(texto); it != t.end()) return it->second;
  const std::string codigo = CodigoVariable(texto);
  const auto& c = ClasesPorTexto(true);
  if (const auto it = c.find(codigo); it != c.end()) return it->second;
  return SinClase;
}

// Expects a period already passed through Acotado, because month and week index the name arrays
// directly. The trailing spaces separate the period from the "Máximo=" that TextoEstadisticas
// appends straight after it. The units name the period too, so a sum reads as kWh per year, month,
// week or day.
void TextosPeriodo(const Periodo& p, EstadisticasPeriodo& e) {
  const std::string ocho(8, ' ');
  switch (p.tipo) {
    case TipoPeriodo::Anual:
      e.TextoPeriodo = "Anual" + std::string(13, ' ');
      e.UnidadTotal = " kWh/año";
      e.UnidadM2 = " kWh/m2 año";
      break;
    case TipoPeriodo::Mensual:
      e.TextoPeriodo = "Mes=" + NombresMeses()[static_cast<std::size_t>(p.mes)] + ocho;
      e.UnidadTotal = " kWh/mes";
      e.UnidadM2 = " kWh/m2 mes";
      break;
    case TipoPeriodo::Semanal:
      e.TextoPeriodo = "Semana=" + NombresSemanas()[static_cast<std::size_t>(p.semana)] + ocho;
      e.UnidadTotal = " kWh/semana";
      e.UnidadM2 = " kWh/m2 semana";
      break;
    case TipoPeriodo::Diario:
      e.TextoPeriodo =
          "Dia" + std::to_string(p.dia + 1) + "  " + NombresMeses()[static_cast<std::size_t>(p.mes)] + ocho;
      e.UnidadTotal = " kWh/día";
      e.UnidadM2 = " kWh/m2 día";
      break;
  }
}

// Axis limits around the extremes, 5 % beyond each; a flat series gets a unit either side.
void Eje(double maximo, double minimo, float& emin, float& emax) {
  // The exact comparison catches a constant series, whose 5 % margin would be zero and leave an
  // axis without height. Otherwise extremes of 30 and 10 give a margin of 1, so the axis runs from
  // 9 to 31.
  if (maximo == minimo) {
    emin = static_cast<float>(minimo - 1.0);
    emax = static_cast<float>(maximo + 1.0);
    return;
  }
  emax = static_cast<float>(maximo + 0.05 * (maximo - minimo));
  emin = static_cast<float>(minimo - 0.05 * (maximo - minimo));
}

}  // namespace

const std::array<std::string, 12>& NombresMeses() {
  static const std::array<std::string, 12> m{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return m;
}

// Week k covers days 7k + 1 to 7k + 7 of the year, counted from day 1 whatever the weekday. The
// last one, k = 51, ends on day 364, so the final day of the year belongs to no week.
const std::array<std::string, 52>& NombresSemanas() {
  static const std::array<std::string, 52> s = [] {
    static constexpr const char* kMes[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                             "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    const auto fecha = [](int dia) {
      return std::to_string(TFunBas::DiaDelMes(dia)) + " " + kMes[TFunBas::MesDelDia(dia) - 1];
    };
    std::array<std::string, 52> r;
    for (int k = 0; k < 52; ++k) r[static_cast<std::size_t>(k)] = fecha(7 * k + 1) + " al " + fecha(7 * k + 7);
    return r;
  }();
  return s;
}

// Takes the month from 1 to 12, unlike Periodo, which counts from 0; callers add 1. A month out of
// range is clamped, so 13 gives the start of December.
int HoraInicioMes(int mes) { return kInicioMes[std::clamp(mes, 1, 12)]; }

// The first hour is counted from 1. The second week (semana 1) starts at 168 + 1 = 169, and 3
// February (mes 1, dia 2) at 745 + 48 = 793. A day beyond the end of its month runs on into the
// next one, so callers that care must ask DiaExiste first.
int HoraInicioPeriodo(const Periodo& periodo) {
  const Periodo p = Acotado(periodo);
  switch (p.tipo) {
    case TipoPeriodo::Mensual: return HoraInicioMes(p.mes + 1);
    case TipoPeriodo::Semanal: return 168 * p.semana + 1;
    case TipoPeriodo::Diario: return HoraInicioMes(p.mes + 1) + 24 * p.dia;
    default: return 1;
  }
}

// The last hour is inclusive. Only the daily case uses `primera`, which should come from
// HoraInicioPeriodo for the same period.
int HoraFinPeriodo(const Periodo& periodo, int primera) {
  const Periodo p = Acotado(periodo);
  switch (p.tipo) {
    // A month ends one hour before the next begins: January at 745 - 1 = 744. December needs its
    // own value because HoraInicioMes clamps month 13 to 12 and would give 8016, before December
    // starts.
    case TipoPeriodo::Mensual: return p.mes == 11 ? 8760 : HoraInicioMes(p.mes + 2) - 1;
    case TipoPeriodo::Semanal: return 168 * (p.semana + 1);
    case TipoPeriodo::Diario: return std::min(primera + 23, 8760);
    default: return 8760;
  }
}

// Both arguments count from 0, so months 3, 5, 8 and 10 are April, June, September and November,
// and day 30 is the 31st. February stops at index 27, the 28th, as the year has no leap day.
// Values outside the ranges of Acotado are not rejected.
bool DiaExiste(int mes, int dia) {
  if ((mes == 3 || mes == 5 || mes == 8 || mes == 10) && dia == 30) return false;
  if (mes == 1 && dia >= 28) return false;
  return true;
}

std::string TituloPeriodo(const Periodo& periodo) {
  const Periodo p = Acotado(periodo);
  switch (p.tipo) {
    case TipoPeriodo::Mensual: return NombresMeses()[static_cast<std::size_t>(p.mes)];
    case TipoPeriodo::Semanal: return NombresSemanas()[static_cast<std::size_t>(p.semana)];
    case TipoPeriodo::Diario: return std::to_string(p.dia + 1) + "  " + NombresMeses()[static_cast<std::size_t>(p.mes)];
    default: return "Anual";
  }
}

std::optional<std::string> TextoInstante(float x) {
  // Infinity and NaN must go before the conversions to int below, which are undefined for them.
  if (!std::isfinite(x)) return std::nullopt;
  const double xd = x;
  // Takes a position on the time axis, which may fall between hours, and rounds it to an hour of
  // its day. For x = 25 one full day is removed: 25 + 0.5 - 24 = 1.5, hour 1, and the day below
  // comes out as 2, giving "1h   2/1". For x = 24.6 no day is removed and 25.1 gives hour 25,
  // which is refused: the gap between two days has no label.
  const int hora = static_cast<int>(std::trunc(xd + 0.5 - 24.0 * std::trunc((xd - 1.0) / 24.0)));
  const int mes = TFunBas::MesDeHora(x);
  // Last hour before the month, so the day is counted from the month's own start. At x = 745 this
  // is 744, and (745 - 744.5) / 24 + 1 truncates to day 1.
  const double fin = mes == 1 ? 0.0 : HoraInicioMes(mes) - 1;
  const int dia = static_cast<int>(std::trunc((xd - (fin + 0.5)) / 24.0 + 1.0));
  if (hora <= 0 || hora >= 25 || dia >= 32) return std::nullopt;
  return std::to_string(hora) + "h   " + std::to_string(dia) + "/" + std::to_string(mes);
}

std::string TextoHora(int hora) {
  const float h = static_cast<float>(hora);
  return std::to_string(TFunBas::HoraDelDia(h)) + "h   " + std::to_string(TFunBas::DiaDelMesDeHora(h)) + "/" +
         std::to_string(TFunBas::MesDeHora(h));
}

// The line is the period, the two extremes with their hours, and an ending that depends on the
// class: mean, sum, hours outside the setpoint or efficiency. The texts and units in `e` must
// already be filled in. A text without a class gives no value, so a caller can tell it from an
// empty line.
std::optional<std::string> TextoEstadisticas(std::string_view texto, const EstadisticasPeriodo& e,
                                             float horasFueraCalor, float horasFueraFrio, float rendimiento, char s) {
  const Clase clase = ClaseDe(texto);
  if (clase == SinClase) return std::nullopt;
  const std::string& P = e.TextoPeriodo;
  const std::string& HX = e.TextoHoraMaximo;
  const std::string& HN = e.TextoHoraMinimo;
  // Arguments are the significant digits and decimals of the maximum, then those of the minimum,
  // then the unit. They are separate because some classes write the two with different decimals.
  const auto extremos = [&](int px, int dx, int pn, int dn, const char* u) {
    return P + "Máximo=" + F(e.Maximo, px, dx, s) + u + "  (" + HX + ")   Mínimo=" + F(e.Minimo, pn, dn, s) + u +
           "  (" + HN + ")";
  };
  switch (clase) {
    case Temperatura: return extremos(5, 1, 5, 1, " ºC") + "  Medio=" + F(e.Medio, 5, 1, s) + " ºC";
    case Consigna: return extremos(5, 1, 5, 1, " ºC") + "  ";
    case DiferenciaConsigna:
      return extremos(5, 1, 5, 1, " ºC") + "   NhFueraConsigna_Calor= " + F(horasFueraCalor, 5, 0, s) +
             " h      NHFueraConsigna_Frio= " + F(horasFueraFrio, 5, 0, s) + " h";
    case Radiacion: return extremos(5, 2, 5, 0, " kWh/m2") + "  Suma= " + F(e.Suma, 6, 2, s) + e.UnidadM2;
    case HumedadRelativa: return extremos(5, 0, 5, 0, " %") + "  Medio=" + F(e.Medio, 5, 0, s) + " %";
    case HumedadEspecifica: return extremos(5, 2, 5, 2, " gr/kg") + "  Medio=" + F(e.Medio, 5, 2, s) + " gr/kg";
    case Demanda: return extremos(5, 2, 5, 2, " kWh") + "  ";
    case Energia:
      // This variable shares the extremes of its class but reports its summer and winter sums
      // apart, with no figure per m2.
      if (texto == "Calor intercambiado recuperador QIR(kWh)")
        return extremos(5, 1, 5, 1, " kWh") + "  SumaV= " + F(e.SumaVerano, 6, 2, s) + e.UnidadTotal +
               "  SumaI= " + F(e.SumaInvierno, 6, 2, s) + e.UnidadTotal;
      // Per m2 of a zone without area: shown as 0.
      return extremos(5, 2, 5, 2, " kWh") + " Suma= " + F(e.Suma, 6, 0, s) + e.UnidadTotal + "      " +
             F(e.AreaAcondicionada != 0.0f ? e.Suma / e.AreaAcondicionada : 0.0f, 5, 2, s) + e.UnidadM2;
    case Perdidas: return extremos(5, 2, 5, 2, " kWh") + "  Suma= " + F(e.Suma, 6, 0, s) + e.UnidadTotal;
    // The hourly values are in Wh while UnidadTotal is in kWh, hence the factor: a sum of 2500 is
    // written as 2.5.
    case Bombas: return extremos(5, 1, 5, 1, " Wh") + "  Suma= " + F(e.Suma * 0.001f, 6, 2, s) + e.UnidadTotal;
    case Solar: return extremos(5, 1, 5, 0, " kWh") + "  Suma= " + F(e.Suma, 6, 2, s) + e.UnidadTotal;
    case CaudalAire: return extremos(5, 0, 5, 0, " m3/h") + "  Medio=" + F(e.Medio, 5, 0, s) + " m3/h";
    // Values are litres per hour, one for each hour, so their plain sum is already in litres.
    case CaudalAgua: return extremos(5, 0, 5, 0, " l/h") + "  Suma=" + F(e.Suma, 8, 0, s) + " litros";
    case RendimientoCalor:
    case RendimientoFrio:
      return P + "Máximo=" + F(e.Maximo, 5, 2, s) + "  (" + HX + ")   Mínimo=" + F(e.Minimo, 5, 2, s) + "   (" + HN +
             ")  " + (clase == RendimientoCalor ? "    SCOP/SRend= " : "    SEER/SRend= ") + F(rendimiento, 5, 2, s);
    default: return std::nullopt;
  }
}

// Builds the whole model in one pass: checks, hour range, values, statistics, texts, title and
// axis. When a check refuses the period, only `aviso` and `tresD` are set and `dibujada` is left
// alone, so look at those before reading hours or values.
ModeloGraficaVariable GraficaVariable(const FuenteHoraria& f, std::string_view texto, const Periodo& periodo,
                                      bool tresD, char sep) {
  ModeloGraficaVariable m;
  const Periodo p = Acotado(periodo);
  m.tresD = tresD;
  // The month and day are checked whatever the period, as the hidden combos keep them.
  if (!DiaExiste(p.mes, p.dia)) {
    m.aviso = "Ese día no existe";
    return m;
  }
  if (p.tipo == TipoPeriodo::Diario && tresD) {
    m.aviso = "No se puede representar una gráficaen 3D para un sólo día";
    return m;
  }
  m.dibujada = true;
  m.variable = std::string(texto);
  m.primeraHora = HoraInicioPeriodo(p);
  m.ultimaHora = HoraFinPeriodo(p, m.primeraHora);
  // Days of the year count from 1: hour 745 gives 744 / 24 + 1 = 32, the first of February. The
  // division for the number of days is exact because each period is made of whole days, such as
  // 672 / 24 = 28 for February.
  m.primerDia = (m.primeraHora - 1) / 24 + 1;
  m.numDias = (m.ultimaHora - m.primeraHora + 1) / 24;
  const VariableHoraria v = Resuelve(f, texto);
  // A text the reader does not know, or a building without a finished run: an empty chart.
  if (!v.Conocida()) return m;

  EstadisticasPeriodo& e = m.estadisticas;
  m.valores.reserve(static_cast<std::size_t>(m.ultimaHora - m.primeraHora + 1));
  for (int h = m.primeraHora; h <= m.ultimaHora; ++h) {
    const int mes = TFunBas::MesDeHora(static_cast<float>(h));
    e.NumHoras += 1.0f;
    const float x = v.Valor(h);
    // The strict comparisons keep the first hour at which an extreme occurs when it repeats later.
    if (x > e.Maximo) {
      e.Maximo = x;
      e.HoraMaximo = static_cast<float>(h);
    }
    if (x < e.Minimo) {
      e.Minimo = x;
      e.HoraMinimo = static_cast<float>(h);
    }
    e.Suma += x;
    // Summer is June to September, by the calendar month of the hour; every other month counts as
    // winter. The two sums together cover the same hours as Suma.
    if (mes >= 6 && mes <= 9)
      e.SumaVerano += x;
    else
      e.SumaInvierno += x;
    m.valores.push_back(x);
  }
  e.Medio = e.NumHoras > 0.0f ? e.Suma / e.NumHoras : 0.0f;
  const Edificio& ed = *f.edificio;
  // The area comes from zone 0 whichever variable is drawn, and serves the kWh/m2 figure;
  // TextoEstadisticas guards the division when it is 0.
  e.AreaAcondicionada = ed.GetRecinto(0)->Suelo_habitable_m2;
  e.TextoHoraMaximo = TextoHora(static_cast<int>(e.HoraMaximo));
  e.TextoHoraMinimo = TextoHora(static_cast<int>(e.HoraMinimo));
  TextosPeriodo(p, e);

  float rendimiento = 0.0f, fueraCalor = 0.0f, fueraFrio = 0.0f;
  // The hours outside the setpoint are read from the stored results of the calculation, not
  // counted over the hours of the chosen period. Without a calculation they stay at 0.
  if (const CalculoBase* c = ed.GetCalculoBase()) {
    const BaseCalculo& bc = c->GetBaseCalculo();
    fueraCalor = bc.OtrosResultados[ResultadoBC::HorasBajoConsigna];
    fueraFrio = bc.OtrosResultados[ResultadoBC::HorasSobreConsigna];
  }
  const std::string codigo = CodigoVariable(texto);
  // The efficiency of the period is total heat or cold over total consumption, not the mean of the
  // hourly ratios. With 8 kWh from 2 in one hour and 1 kWh from 1 in another it gives 9 / 3 = 3,
  // where the mean of 4 and 1 would be 2.5. The two component series are found by name from the
  // code and the first part of the text.
  if (codigo.rfind("Rend", 0) == 0) {
    const std::string atributo = ParteNombreVariable(texto);
    const VariableHoraria q = ResuelveAtributo(f, NombreComponenteRendimiento(codigo, atributo, 'Q'));
    const VariableHoraria k = ResuelveAtributo(f, NombreComponenteRendimiento(codigo, atributo, 'C'));
    float sumaCalor = 0.0f, sumaConsumo = 0.0f;
    for (int h = m.primeraHora; h <= m.ultimaHora; ++h) {
      sumaCalor += q.Valor(h);
      sumaConsumo += k.Valor(h);
    }
    // No consumption over the period gives no seasonal efficiency.
    rendimiento = sumaCalor > 0.0f && sumaConsumo > 0.0f ? sumaCalor / sumaConsumo : 0.0f;
  }
  // Must come after the extremes, their hour texts and TextosPeriodo, since it only pastes
  // together what those steps left in `e`.
  m.titulo = TextoEstadisticas(texto, e, fueraCalor, fueraFrio, rendimiento, sep);
  Eje(e.Maximo, e.Minimo, m.ejeMinimo, m.ejeMaximo);
  return m;
}

// Columns follow the tree backwards, from its last marked entry to the first. `titulos` holds four
// fixed columns before the variables, while `columnas` and `conocidas` start at the first
// variable; CeldaTabla relies on that shift of 4.
TablaNumerica GeneraTablaNumerica(const FuenteHoraria& f, const ArbolVariables& arbol) {
  TablaNumerica t;
  t.titulos = {"conta", "hora", "dia", "mes"};
  std::vector<VariableHoraria> variables;
  for (auto it = arbol.rbegin(); it != arbol.rend(); ++it) {
    if (!EstaMarcada(it->texto)) continue;
    t.titulos.push_back(TituloColumnaVariable(it->texto));
    variables.push_back(Resuelve(f, CambiaMarca(it->texto)));
  }
  t.columnas.resize(variables.size());
  t.conocidas.resize(variables.size());
  for (std::size_t k = 0; k < variables.size(); ++k) {
    const VariableHoraria& v = variables[k];
    // An unknown variable keeps its column, filled with zeros and flagged, so that titles and
    // columns stay aligned. CeldaTabla shows its cells empty.
    t.conocidas[k] = v.Conocida();
    std::vector<float>& col = t.columnas[k];
    // One extra place lets the hour be the index directly; position 0 is never filled.
    col.assign(static_cast<std::size_t>(engine::kHorasAno) + 1, 0.0f);
    if (v.Conocida())
      for (int h = 1; h <= engine::kHorasAno; ++h) col[static_cast<std::size_t>(h)] = v.Valor(h);
  }
  return t;
}

std::string NumeroTabla(float v, char sep) {
  std::string s = platform::formatSignificant(static_cast<double>(v), 5, 2, sep);
  const std::size_t e = s.find('E');
  if (e == std::string::npos) return s;
  // "1.2346E+05" is written "1.2346E5": no trailing zeros, no exponent sign or leading zeros.
  std::string mantisa = s.substr(0, e);
  // Zeros are trimmed only after a decimal separator, since without one they are part of the
  // number. A mantissa of 1.2000 becomes 1.2, and 1.0000 loses its separator as well and becomes
  // 1.
  if (mantisa.find(sep) != std::string::npos) {
    while (!mantisa.empty() && mantisa.back() == '0') mantisa.pop_back();
    if (!mantisa.empty() && mantisa.back() == sep) mantisa.pop_back();
  }
  std::string exponente = s.substr(e + 1);
  std::string signo;
  if (!exponente.empty() && (exponente[0] == '+' || exponente[0] == '-')) {
    // A plus sign is dropped but a minus is kept, so E-07 becomes E-7. The loop below leaves at
    // least one digit of the exponent.
    if (exponente[0] == '-') signo = "-";
    exponente.erase(0, 1);
  }
  while (exponente.size() > 1 && exponente[0] == '0') exponente.erase(0, 1);
  return mantisa + "E" + signo + exponente;
}

// Row 0 holds the titles and row n the hour n of the year. Positions outside the table give an
// empty text instead of failing.
std::string CeldaTabla(const TablaNumerica& t, int fila, int columna, char sep) {
  if (columna < 0 || columna >= static_cast<int>(t.titulos.size()) || fila < 0 || fila > engine::kHorasAno) return {};
  if (fila == 0) return t.titulos[static_cast<std::size_t>(columna)];
  const float h = static_cast<float>(fila);
  switch (columna) {
    case 0: return std::to_string(fila);
    case 1: return std::to_string(TFunBas::HoraDelDia(h));
    // The row becomes a day of the year before the calendar is asked: rows 1 to 24 give day 1 and
    // row 25 gives day 2.
    case 2: return std::to_string(TFunBas::DiaDelMes((fila - 1) / 24 + 1));
    case 3: return std::to_string(TFunBas::MesDeHora(h));
    default: {
      const auto k = static_cast<std::size_t>(columna - 4);
      if (!t.conocidas[k]) return {};
      return NumeroTabla(t.columnas[k][static_cast<std::size_t>(fila)], sep);
    }
  }
}

// Every cell, the last of a row included, is followed by a semicolon, and rows end in CR LF. The
// reserved size is an estimate of 9 characters a cell; it only saves reallocations, as the text
// grows if needed.
std::string TextoTablaNumerica(const TablaNumerica& t, char sep) {
  std::string s;
  const std::size_t n = t.titulos.size();
  s.reserve(static_cast<std::size_t>(engine::kHorasAno + 1) * (n * 9 + 2));
  for (int f = 0; f <= engine::kHorasAno; ++f) {
    for (std::size_t c = 0; c < n; ++c) {
      s += CeldaTabla(t, f, static_cast<int>(c), sep);
      s += ';';
    }
    s += "\r\n";
  }
  return s;
}

// Pairs two variables hour by hour, or one variable with the hour number when x is exactly "hora".
// `visible` is set last, so a marked or unknown text returns a model with just the period title.
ModeloXY GraficaXY(const FuenteHoraria& f, std::string_view x, std::string_view y, const Periodo& periodo) {
  ModeloXY m;
  m.titulo = TituloPeriodo(periodo);
  if (EstaMarcada(x) || EstaMarcada(y)) return m;
  const bool porHora = x == "hora";
  const VariableHoraria vx = porHora ? VariableHoraria() : Resuelve(f, x);
  const VariableHoraria vy = Resuelve(f, y);
  // A text no variable answers to is treated as a heading.
  if ((!porHora && !vx.Conocida()) || !vy.Conocida()) return m;
  const int primera = HoraInicioPeriodo(periodo);
  const int ultima = HoraFinPeriodo(periodo, primera);
  m.puntos.reserve(static_cast<std::size_t>(ultima - primera + 1));
  for (int h = primera; h <= ultima; ++h)
    m.puntos.push_back({porHora ? static_cast<float>(h) : vx.Valor(h), vy.Valor(h)});
  m.tituloX = std::string(x);
  m.tituloY = std::string(y);
  m.visible = true;
  return m;
}

// Texts 0 to 4 belong to the left axis and 5 to 9 to the right one; "Ninguno" marks a free place.
// Series keep the position of their text, so free places remain as inactive entries.
ModeloMultiple GraficaMultiple(const FuenteHoraria& f, const std::array<std::string, kSeriesMultiple>& textos,
                               const Periodo& periodo) {
  ModeloMultiple m;
  const std::string etiqueta = TituloPeriodo(periodo);
  m.titulo = etiqueta;
  m.primeraHora = HoraInicioPeriodo(periodo);
  m.ultimaHora = HoraFinPeriodo(periodo, m.primeraHora);
  // Starting from 0 makes each axis include zero: values between 18 and 24 give extremes of 0 and
  // 24, and with the 5 % margin an axis from -1.2 to 25.2. An axis without lines stays at 0 to 0.
  float extremos[2][2] = {{0, 0}, {0, 0}};  // [axis][max, min]
  std::string unidades[2];
  bool inconsistente = false;
  int elegidas = 0;
  for (int eje = 0; eje < 2; ++eje) {
    // The axis takes the unit of its last chosen variable; any other unit on it is refused.
    for (int k = 0; k < 5; ++k) {
      const std::string& t = textos[static_cast<std::size_t>(eje * 5 + k)];
      if (t != "Ninguno") unidades[eje] = ParteUnidadVariable(t);
    }
    // Needs a second pass because the unit to compare with is known only once all five places have
    // been read.
    for (int k = 0; k < 5; ++k) {
      const std::string& t = textos[static_cast<std::size_t>(eje * 5 + k)];
      if (t != "Ninguno" && ParteUnidadVariable(t) != unidades[eje]) inconsistente = true;
    }
  }
  for (int s = 0; s < kSeriesMultiple; ++s) {
    const std::string& t = textos[static_cast<std::size_t>(s)];
    SerieMultiple& serie = m.series[static_cast<std::size_t>(s)];
    if (t == "Ninguno") continue;
    ++elegidas;
    // Stored before the lookup, so a chosen text that draws no line still counts in `elegidas` and
    // still appears in the title lines of a single choice.
    serie.texto = t;
    // A heading or an unknown text is chosen but draws no line.
    const VariableHoraria v = Resuelve(f, t);
    if (!v.Conocida()) continue;
    serie.activa = true;
    serie.valores.reserve(static_cast<std::size_t>(m.ultimaHora - m.primeraHora + 1));
    float* ex = extremos[s < 5 ? 0 : 1];
    for (int h = m.primeraHora; h <= m.ultimaHora; ++h) {
      const float x = v.Valor(h);
      serie.valores.push_back(x);
      if (x > ex[0]) ex[0] = x;
      if (x < ex[1]) ex[1] = x;
    }
  }
  // With a single choice the legend would only repeat the title, so the period and the variable
  // are joined in one title line instead.
  if (elegidas == 1) {
    m.leyenda = false;
    m.titulo.clear();
    for (const SerieMultiple& s : m.series)
      if (!s.texto.empty()) m.lineasTitulo.push_back(etiqueta + "    " + s.texto);
  }
  m.unidadIzquierda = unidades[0];
  m.unidadDerecha = unidades[1];
  const auto rango = [](const float* ex, float& mn, float& mx) {
    const double a = ex[0], b = ex[1];
    mx = static_cast<float>(a + 0.05 * (a - b));
    mn = static_cast<float>(b - 0.05 * (a - b));
  };
  rango(extremos[0], m.izquierdaMinimo, m.izquierdaMaximo);
  rango(extremos[1], m.derechaMinimo, m.derechaMaximo);
  // One mixed axis switches off the series of both. Their values and the ranges stay in the model,
  // so drawing must go by `activa`.
  if (inconsistente) {
    for (SerieMultiple& s : m.series) s.activa = false;
    m.aviso = "En cada eje solo se representan variables con las mismas unidades";
  }
  return m;
}

}  // namespace resultados::horario
