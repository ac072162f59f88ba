/*
 * Builds the generator rows of one service (heating, cooling or hot water) and the total of their
 * nominal power. ListadoDe gives the service's settings, Busca finds the installation's
 * configuration in a constant table, Principal and Respaldo read the figures that the
 * configuration points to, and FilasEquipos writes them as text in the column order of the report.
 * A service whose configuration is not in the table still gets a row, with "-" texts and no power.
 */
#include "reports/ListadosEquipos.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "dominio/OpcionesInstalacion.h"
#include "model/EquiposCorrida.h"
#include "model/RendimientoEstacional.h"
#include "platform/Numbers.h"
#include "reports/TiposServicio.h"

namespace listados {

namespace {

// Selects the installation field that Principal multiplies by the number of units. Ninguna leaves
// the power at 0, which is written as an empty text and adds nothing to the total.
enum class Potencia : std::uint8_t { Ninguna, Caldera, BombaCalor, BombaFrio, Radiador, Resistencia };
// Source of the nominal efficiency: the two heat pump kinds are worked out as output over electric
// input, Unidad is 1, the others are read as stored. The Est kinds and SCOP also take the place of
// the run's seasonal value in FilasEquipos.
enum class Eficiencia : std::uint8_t { Caldera, BombaCalor, BombaFrio, Unidad, EstCalor, EstFrio, EstACS, SCOP };
enum class Combustible : std::uint8_t { Caldera, Electricidad, Estacional };
// Storage arrangements a hot-water generator of the service "ACS" needs.
enum class Deposito : std::uint8_t { Cualquiera, Caldera, BombaCalor };

// The tables fill this by position, so fields cannot be reordered without rewriting them; entries
// leave out the last two where the defaults fit.
struct Configuracion {
  std::uint8_t tipos;
  std::string_view seleccion;
  Potencia potencia;
  Eficiencia eficiencia;
  Combustible combustible;
  std::string_view nombre;  // empty: the configuration text itself
  // Busca checks it against the installation's Distribucion; the default accepts any arrangement.
  Deposito deposito = Deposito::Cualquiera;
  bool respaldo = false;  // a backup boiler row follows
};

using P = Potencia;
using E = Eficiencia;
using F = Combustible;
using D = Deposito;

// clang-format off
constexpr Configuracion kCalefaccion[] = {
    {AC | C,            "1 Caldera",                       P::Caldera,    E::Caldera,    F::Caldera,      "Caldera"},
    {AC,                "1 Caldera Mixta",                 P::Caldera,    E::Caldera,    F::Caldera,      "Caldera Mixta"},
    {AC | C | CR | ACR, "1 BC aire-agua",                  P::BombaCalor, E::BombaCalor, F::Electricidad, "BC aire-agua"},
    {AC | C,            "1 BC aire-agua + 1 Caldera",      P::BombaCalor, E::BombaCalor, F::Electricidad, "BC aire-agua",
     D::Cualquiera, true},
    {C,                 "Radiadores eléctricos",           P::Radiador,   E::Unidad,     F::Electricidad, ""},
    {CR,                "Equipo de Ventana",               P::BombaCalor, E::BombaCalor, F::Electricidad, ""},
    {CR,                "Equipo Split",                    P::BombaCalor, E::BombaCalor, F::Electricidad, ""},
    {CR,                "Equipo Conductos",                P::BombaCalor, E::BombaCalor, F::Electricidad, ""},
    {CR,                "Equipo MultiSplit",               P::BombaCalor, E::BombaCalor, F::Electricidad, ""},
    {CR,                "Caudal refrigerante variable",    P::BombaCalor, E::BombaCalor, F::Electricidad, ""},
    {AC | C | CR,       "Rend. estacional (agua)",         P::Ninguna,    E::EstCalor,   F::Estacional,   ""},
    {C,                 "Rend. estacional (refrigerante)", P::Ninguna,    E::EstCalor,   F::Estacional,   "Rend. estacional"},
    {C,                 "Rend. estacional",                P::Ninguna,    E::EstCalor,   F::Estacional,   ""},
    {CR,                "Rend. estacional (refrigerante)", P::Ninguna,    E::EstCalor,   F::Estacional,   ""},
    {ACR,               "Rend. estacional conocido",       P::Ninguna,    E::EstCalor,   F::Estacional,   ""},
};

// No cooling entry asks for a storage arrangement or a backup boiler, so both fields keep their
// defaults.
constexpr Configuracion kRefrigeracion[] = {
    {R | CR,       "Equipo de Ventana",               P::BombaFrio, E::BombaFrio, F::Electricidad, ""},
    {R | CR,       "Equipo Split",                    P::BombaFrio, E::BombaFrio, F::Electricidad, ""},
    {R | CR,       "Equipo Conductos",                P::BombaFrio, E::BombaFrio, F::Electricidad, ""},
    {R | CR,       "Equipo MultiSplit",               P::BombaFrio, E::BombaFrio, F::Electricidad, ""},
    {R | CR,       "Caudal refrigerante variable",    P::BombaFrio, E::BombaFrio, F::Electricidad, ""},
    {R | CR | ACR, "1 BC aire-agua",                  P::BombaFrio, E::BombaFrio, F::Electricidad, "BC aire-agua"},
    {R | CR,       "Rend. estacional (agua)",         P::Ninguna,   E::EstFrio,   F::Estacional,   ""},
    {R | CR,       "Rend. estacional (refrigerante)", P::Ninguna,   E::EstFrio,   F::Estacional,   ""},
    {ACR,          "Rend. estacional conocido",       P::Ninguna,   E::EstFrio,   F::Estacional,   ""},
};

// The same text can stand twice, told apart by type: "1 Caldera" needs one of the boiler
// arrangements under A and accepts any under AC. If the later entry's mask also held A, an
// arrangement refused by the first would be let in by the second.
constexpr Configuracion kACS[] = {
    {A,        "1 Caldera",                   P::Caldera,     E::Caldera,    F::Caldera,      "Caldera", D::Caldera},
    {A,        "1 Calentador",                P::Caldera,     E::Caldera,    F::Caldera,      "Calentador"},
    {A,        "1 BC aire-agua dedicada",     P::Ninguna,     E::SCOP,       F::Electricidad, "BC aire-agua dedicada"},
    {A,        "1 BC aire-agua",              P::BombaCalor,  E::BombaCalor, F::Electricidad, "BC aire-agua",
     D::BombaCalor},
    {A,        "1 BC aire-agua + 1 Caldera",  P::BombaCalor,  E::BombaCalor, F::Electricidad, "BC aire-agua",
     D::BombaCalor, true},
    {A,        "1 Termo electrico",           P::Resistencia, E::Unidad,     F::Electricidad, "Termo eléctrico"},
    {A,        "1 Interacumulador electrico", P::Resistencia, E::Unidad,     F::Electricidad, "Interacumulador eléctrico"},
    {AC,       "1 Caldera",                   P::Caldera,     E::Caldera,    F::Caldera,      "Caldera"},
    {AC | ACR, "1 BC aire-agua",              P::BombaCalor,  E::BombaCalor, F::Electricidad, "BC aire-agua"},
    {AC,       "1 BC aire-agua + 1 Caldera",  P::BombaCalor,  E::BombaCalor, F::Electricidad, "BC aire-agua",
     D::Cualquiera, true},
    {AC,       "1 Caldera Mixta",             P::Caldera,     E::Caldera,    F::Caldera,      "Caldera Mixta"},
    {AC,       "Rend. estacional (agua)",     P::Ninguna,     E::EstCalor,   F::Estacional,   ""},
    {ACR,      "Rend. estacional conocido",   P::Ninguna,     E::EstACS,     F::Estacional,   ""},
};
// clang-format on

// "Interacumu+lado_solar" is no choice of the systems window but project files hold it.
constexpr std::string_view kDepositosCaldera[] = {"Directo", "Intercambiador", "Interacumu+lado_generador",
                                                  "Intercamb+Depósito", "Interacumu+lado_solar"};
// The boiler's list less "Directo" and "Intercambiador". With either of those, a heat pump under A
// finds no configuration and its description and carrier read "-".
constexpr std::string_view kDepositosBombaCalor[] = {"Interacumu+lado_generador", "Intercamb+Depósito",
                                                     "Interacumu+lado_solar"};

bool Admite(Deposito d, std::string_view distribucion) {
  if (d == Deposito::Cualquiera) return true;
  using Lista = std::span<const std::string_view>;
  // The arrays have different lengths and so different types; the conditional works because both
  // are first turned into the same span type.
  for (std::string_view t : d == Deposito::Caldera ? Lista(kDepositosCaldera) : Lista(kDepositosBombaCalor))
    if (t == distribucion) return true;
  return false;
}

// The default system the engine ran for what the building's own leave unmet: its efficiency
// and carrier as the run stored them (Defecto.xml).
struct Sustitucion {
  // Members, not values: the table is static, and the run they are read from is supplied in
  // FilasEquipos.
  float BaseCalculo::*rendimiento;
  std::string BaseCalculo::*combustible;
};

struct Listado {
  // Decides whether a service gets a row at all, while `configuraciones` decides how the row is
  // filled. An ACR service is in all three masks, so it shows in the heating, cooling and
  // hot-water listings.
  std::uint8_t tipos;
  std::span<const Configuracion> configuraciones;
  // Consulted when no configuration was found; a configuration that was found answers with its own
  // `respaldo`.
  bool conRespaldo;                // lists the backup boiler of a heat pump with a boiler
  int parRespaldo;                 // TotalInstalacion pair of the backup boiler
  const char* sinEnergiaRespaldo;  // compliance text of a backup boiler that took no energy
  std::optional<Sustitucion> sustitucion;
  const char* totalCertificado;
  const char* totalCumplimiento;
  bool totalConGuion;  // a total of 0.1 kW or less is written "-"
};

const Listado& ListadoDe(ServicioEquipos s) {
  // The enumerator's value is the index into this table, so its rows must keep the order of
  // ServicioEquipos: heating, cooling, hot water.
  static const Listado kListados[] = {
      {static_cast<std::uint8_t>(AC | C | CR | ACR), kCalefaccion, true, TotalInstalacion::CalGen2, "",
       Sustitucion{&BaseCalculo::RendimientoDefectoCalefaccion, &BaseCalculo::CombustibleDefectoCalefaccion},
       "TOTALPOTCAL", "POTNOMCALEF", true},
      {static_cast<std::uint8_t>(CR | R | ACR), kRefrigeracion, false, TotalInstalacion::CalGen2, "",
       Sustitucion{&BaseCalculo::RendimientoDefectoRefrigeracion, &BaseCalculo::CombustibleDefectoRefrigeracion},
       "TOTALPOTREF", "POTNOMREF", true},
      {static_cast<std::uint8_t>(A | AC | ACR), kACS, true, TotalInstalacion::ACSGen2, "-", std::nullopt, "TOTALPOTACS",
       "TOTALPOTACS", false},
  };
  return kListados[static_cast<int>(s)];
}

// One generator as a row shows it. An unknown configuration leaves the texts "-".
struct Generador {
  float potencia = 0.0f;
  // Empty means there is no value and is written "-" as the nominal efficiency; a stored 0 counts
  // as a value.
  std::optional<float> eficiencia;
  std::string combustible = "-";
  std::string descripcion = "-";
};

// A ratio with a zero divisor (no units, no electric input) has no value.
std::optional<float> Cociente(float a, float b) {
  if (b == 0.0f) return std::nullopt;
  // A tiny divisor can overflow the quotient to infinity; that is treated as no value too.
  const float r = a / b;
  return std::isfinite(r) ? std::optional<float>(r) : std::nullopt;
}

std::string Descripcion(const Instalaciones& i, std::string_view nombre) {
  // The point never shows, since there are no decimals, so the description reads the same under
  // any separator.
  return "(" + platform::listingFixed(i.NEquipos, 5, 0, '.') + "x) " + std::string(nombre);
}

// Power is for all the units together. The power must be set before the efficiency switch, because
// the heat pump ratios divide it.
Generador Principal(const Configuracion& c, const Instalaciones& i) {
  const auto n = static_cast<float>(i.NEquipos);
  Generador g;
  switch (c.potencia) {
    case P::Ninguna: break;
    case P::Caldera: g.potencia = n * i.QcalorCaldera1; break;
    case P::BombaCalor: g.potencia = n * i.QcalorBC1; break;
    case P::BombaFrio: g.potencia = n * i.QFrioTot1; break;
    case P::Radiador: g.potencia = n * i.RadiadorElectrico; break;
    case P::Resistencia: g.potencia = n * i.QApoyoEquipo; break;
  }
  switch (c.eficiencia) {
    case E::Caldera: g.eficiencia = i.RendCalor1; break;
    // The number of units stands on both sides and cancels out: two units of 8 with an input of
    // 2.5 each give 16 / 5 = 3.2. With no units the divisor is 0 and the efficiency stays empty.
    case E::BombaCalor: g.eficiencia = Cociente(g.potencia, n * i.WeCalor1); break;
    case E::BombaFrio: g.eficiencia = Cociente(g.potencia, n * i.WeFrio1); break;
    case E::Unidad: g.eficiencia = 1.0f; break;
    case E::EstCalor: g.eficiencia = i.RendCalorEst; break;
    case E::EstFrio: g.eficiencia = i.RendFrioEst; break;
    case E::EstACS: g.eficiencia = i.RendACSEst; break;
    case E::SCOP: g.eficiencia = i.SCOP; break;
  }
  switch (c.combustible) {
    case F::Caldera: g.combustible = CombustibleCaldera1(i); break;
    case F::Electricidad: g.combustible = "Electricidad"; break;
    case F::Estacional: g.combustible = i.CombEst; break;
  }
  g.descripcion = Descripcion(i, c.nombre.empty() ? c.seleccion : c.nombre);
  return g;
}

// The number of units scales the boiler as well: a set counted twice has two heat pumps and two
// boilers.
Generador Respaldo(const Instalaciones& i) {
  Generador g;
  g.potencia = static_cast<float>(i.NEquipos) * i.QcalorCaldera2;
  g.eficiencia = i.RendCalor2;
  g.combustible = CombustibleCaldera2(i);
  g.descripcion = Descripcion(i, "Caldera");
  return g;
}

// Type, text and storage arrangement must all fit. A null result also covers a known text with an
// arrangement that its entry refuses, which the caller cannot tell from an unknown text.
const Configuracion* Busca(const Listado& l, std::uint8_t tipo, const Instalaciones& i) {
  for (const Configuracion& c : l.configuraciones)
    if ((c.tipos & tipo) && c.seleccion == i.Seleccion && Admite(c.deposito, i.Distribucion)) return &c;
  return nullptr;
}

}  // namespace

// Rows follow the building's services, a backup boiler right after its heat pump, with the
// substitute system last. The total adds main and backup generators, not the substitute.
ListadoEquipos FilasEquipos(const Edificio& e, ServicioEquipos servicio, Variante v, char separador) {
  const Listado& l = ListadoDe(servicio);
  const bool he = v == Variante::Cumplimiento;
  const auto G = [separador](double x, int p) { return platform::listingGeneral(x, p, 2, separador); };
  // Every efficiency of every listing, nominal or seasonal, the same way: a ratio in the
  // compliance report, a percentage in the certificate, four significant digits, so that one
  // generator listed under two services reads alike.
  const auto rendimiento = [&](float r) { return G(he ? r : 100.0f * r, 4); };
  // The seasonal efficiency the run gave; `sinEnergia` when nothing was consumed.
  const auto texto = [&](std::optional<float> r, const char* sinEnergia) {
    // An empty optional gives the caller's text, since the reports differ in what they write when
    // there is no figure.
    return r ? rendimiento(*r) : std::string(sinEnergia);
  };
  // The test on the consumption avoids a division by zero: 900 delivered for 1000 consumed is 0.9,
  // and nothing consumed gives `sinEnergia`.
  const auto estacional = [&](float suministro, float consumo, const char* sinEnergia) {
    return texto(consumo > 0.0f ? std::optional<float>(suministro / consumo) : std::nullopt, sinEnergia);
  };
  // The two variants put different things in the same positions: the fourth is the nominal
  // efficiency in the compliance report and the seasonal one in the certificate, which does not
  // show the nominal figure.
  const auto fila = [&](const std::string& tipo, const Generador& g, std::string temporada) {
    const std::string potencia = g.potencia > 0.0f ? G(g.potencia, 5) : std::string();
    const std::string nominal = g.eficiencia ? rendimiento(*g.eficiencia) : std::string("-");
    const std::string servicio = opciones::TextoMostrado(tipo);
    const std::string descripcion = opciones::TextoMostrado(g.descripcion);
    const std::string combustible = opciones::TextoMostrado(g.combustible);
    if (he) return EQUIPO_GENERADOR{servicio, descripcion, potencia, nominal, std::move(temporada), combustible};
    // The certificate's column is the seasonal efficiency: the run's, for cooling too.
    return EQUIPO_GENERADOR{servicio, descripcion, potencia, std::move(temporada), combustible, "Definido por usuario"};
  };

  ListadoEquipos r;
  float total = 0.0f;
  for (int k = 0; k < e.NumSistemasResidenciales(); ++k) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(k);
    const std::uint8_t tipo = BitTipo(s.GetTipo());
    // A type without a bit is 0 and fails the mask test as well. Installation 0 is the one listed,
    // so there must be one.
    if (!(tipo & l.tipos) || s.NumInstalaciones() == 0) continue;
    const Instalaciones& i = *s.GetInstalacion(0);
    const Configuracion* c = Busca(l, tipo, i);
    // An unknown configuration keeps its row with the default texts, unlike in FilasConsumos,
    // where it gives no generator row.
    const Generador g = c ? Principal(*c, i) : Generador{};
    total += g.potencia;
    // A generator given by its seasonal efficiency runs at it, as the certificate file gives it.
    const bool conocido = c && (c->eficiencia == E::EstCalor || c->eficiencia == E::EstFrio ||
                                c->eficiencia == E::EstACS || c->eficiencia == E::SCOP);
    // Within the loop this name hides the lambda that formats efficiencies; the formatting is done
    // inside `texto`. For a known seasonal efficiency the compliance row shows the same figure as
    // nominal and seasonal.
    const std::optional<float> rendimiento = conocido ? g.eficiencia : RendimientoEstacionalAnual(i);
    // Beside the texts go the service's index and whether this is the backup boiler.
    r.filas.push_back({fila(s.GetTipo(), g, texto(rendimiento, he ? "-" : "")), k, false});
    // A heat pump with a boiler lists its boiler too, also when the set is not one this service takes.
    const bool respaldo = c ? c->respaldo : l.conRespaldo && i.Seleccion == "1 BC aire-agua + 1 Caldera";
    if (!respaldo) continue;
    // With no configuration found the boiler gets "-" texts and no power, but its seasonal
    // efficiency below still comes from the run's totals.
    const Generador b = c ? Respaldo(i) : Generador{};
    total += b.potencia;
    const auto& par = i.TotalesAnuales[static_cast<std::size_t>(l.parRespaldo)];
    // Delivered is index 1 and consumed index 0, so the arguments are in the reverse order of the
    // pair.
    r.filas.push_back({fila(s.GetTipo(), b, estacional(par[1], par[0], he ? l.sinEnergiaRespaldo : "")), k, true});
  }

  // The certificate gives this row for heating and cooling in any case, the compliance report when
  // CorreConEquiposDefecto says so; hot water has no `sustitucion` and never gets it.
  if (l.sustitucion && (!he || CorreConEquiposDefecto(e.GetDatosGenerales()))) {
    const Sustitucion& s = *l.sustitucion;
    // Without a run there is no efficiency to give.
    const CalculoBase* calculo = e.GetCalculoBase();
    // The 0 stands for no run and turns into "-" on the next line, as does a stored efficiency
    // that is not above zero.
    const float rend = calculo ? calculo->GetBaseCalculo().*s.rendimiento : 0.0f;
    const std::string ef = rend > 0.0f ? rendimiento(rend) : std::string("-");
    std::string combustible =
        calculo ? opciones::TextoMostrado(calculo->GetBaseCalculo().*s.combustible) : std::string();
    if (combustible.empty()) combustible = "-";
    // The efficiency is constant, so the compliance row repeats it as nominal and seasonal. The
    // index -1 marks a row that belongs to no service.
    r.filas.push_back(
        {he ? EQUIPO_GENERADOR{"Sistema sustitución", "Rend. constante", "-", ef, ef, combustible}
            : EQUIPO_GENERADOR{"Sistema sustitución", "Rend. constante", "-", ef, combustible, "Por defecto"},
         -1, false});
  }
  r.total.Nombre = he ? l.totalCumplimiento : l.totalCertificado;
  // For heating and cooling a total of exactly 0.1 is still "-"; hot water writes its figure even
  // at 0. A 24 kW heat pump with an 8 kW boiler gives 32.
  r.total.Valor = !l.totalConGuion || total > 0.1f ? G(total, 5) : "-";
  return r;
}

}  // namespace listados
