/*
 * Decides whether a new service may join a building's residential ones, and whether an existing
 * service may change its configuration. For a new service, Hechos condenses the building into
 * flags, ReglasRotas tests the request against a fixed table, and MensajeRegla turns the resulting
 * numbers into warnings. ConfiguracionRechazada works apart from that table: it counts the
 * building's services directly and carries its own messages. Nothing here modifies the building or
 * keeps state between calls.
 */
#include "systems/ReglasCoexistencia.h"

#include <iterator>

#include "model/Edificio.h"
#include "systems/ConfiguracionesGenerador.h"

namespace sistemas {

namespace {

// One row of the table: a test and the warning it earns. The test is a plain function pointer, so
// its lambda can capture nothing and must decide from its two arguments. A row's position is its
// rule number, so inserting or moving rows renumbers those after it and changes the order of the
// warnings.
struct Regla {
  bool (*aplica)(const HechosServicios&, const Peticion&);
  const char* mensaje;
};

// Exact match of the whole kind text, so "Calefaccion" does not match a
// "Calefaccion+Refrigeracion" request; that is why the combined kind has rows of its own.
bool Es(const Peticion& p, const char* tipo) { return p.tipo == tipo; }
bool Conocida(const Peticion& p) { return EsRendimientoConocido(p.configuracion); }
bool Central(const Peticion& p) { return p.tipologia == kCentralizada; }

// clang-format off
const Regla kReglas[] = {
    {[](const HechosServicios& h, const Peticion& p) { return Es(p, "Refrigeracion") && h.refrigeracion && Conocida(p); },
     "Ya existe un equipo de refrigeración, no se puede añadir un equipo de rendimiento conocido para refrigeración. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return Es(p, "Calefaccion") && h.calefaccion && Conocida(p); },
     "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para calefacción. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) {
       // A combined request clashes with either use, so a building that only heats is enough to
       // break this rule.
       return Es(p, "Calefaccion+Refrigeracion") && (h.calefaccion || h.refrigeracion) && Conocida(p); },
     "Ya existe un equipo de calefacción/refrigeración, no se puede añadir un equipo de rendimiento conocido para calefacción/refrigeración. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return Es(p, "Calefaccion") && h.calefaccionConocida; },
     "Ya existe un único equipo de rendimiento conocido para calefacción. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return Es(p, "Refrigeracion") && h.refrigeracionConocida; },
     "Ya existe un único equipo de rendimiento conocido para refrigeración. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) {
       // The request's own configuration is not looked at here: the known-efficiency equipment
       // already present excludes any combined service.
       return Es(p, "Calefaccion+Refrigeracion") && (h.refrigeracionConocida || h.calefaccionConocida); },
     "Ya existe un único equipo de rendimiento conocido para refrigeración y/o calefacción. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return TieneACS(p.tipo) && h.acs; },
     "Sólo se permite una tipología de equipos de ACS en el edificio. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return TieneCalefaccion(p.tipo) && h.calefaccionCentral; },
     "Ya existe una instalación centralizada de calefacción. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return TieneCalefaccion(p.tipo) && h.calefaccion && Central(p); },
     "Ya existe una instalación individual de calefacción, no tiene sentido añadir una instalación centralizada de calefacción. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return TieneRefrigeracion(p.tipo) && h.refrigeracionCentral; },
     "Ya existe una instalación centralizada de refrigeración. No se construye el sistema"},
    {[](const HechosServicios& h, const Peticion& p) { return TieneRefrigeracion(p.tipo) && h.refrigeracion && Central(p); },
     "Ya existe una instalación individual de refrigeración, no tiene sentido añadir una instalación centralizada de refrigeración. No se construye el sistema"},
};
// clang-format on

}  // namespace

// Each flag is the OR over the services, so one service is enough to set it and the order of
// services does not matter. A building without services leaves every flag false and so breaks no
// rule.
HechosServicios Hechos(const Edificio& e) {
  HechosServicios h;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    const std::string tipo = s.GetTipo();
    // Null when the service has no installations; the two tests below check it before reading, so
    // such a service counts as neither centralised nor known-efficiency.
    const Instalaciones* primera = s.NumInstalaciones() > 0 ? s.GetInstalacion(0) : nullptr;
    const bool central = primera && primera->TipoInstalacionesG == kCentralizada;
    const bool conocida = primera && EsRendimientoConocido(primera->Seleccion);
    h.acs = h.acs || TieneACS(tipo);
    h.calefaccion = h.calefaccion || TieneCalefaccion(tipo);
    h.refrigeracion = h.refrigeracion || TieneRefrigeracion(tipo);
    h.calefaccionCentral = h.calefaccionCentral || (TieneCalefaccion(tipo) && central);
    h.refrigeracionCentral = h.refrigeracionCentral || (TieneRefrigeracion(tipo) && central);
    // Only services without hot water count as known-efficiency heating or cooling.
    const bool cale = tipo == "Calefaccion" || tipo == "Calefaccion+Refrigeracion";
    const bool frio = tipo == "Refrigeracion" || tipo == "Calefaccion+Refrigeracion";
    h.calefaccionConocida = h.calefaccionConocida || (cale && conocida);
    h.refrigeracionConocida = h.refrigeracionConocida || (frio && conocida);
  }
  return h;
}

// Tests every row instead of stopping at the first hit, so one request can collect several
// numbers. With only calefaccion and calefaccionConocida set, an individual "Calefaccion" request
// of known efficiency gives 2 and 4.
std::vector<int> ReglasRotas(const HechosServicios& h, const Peticion& p) {
  std::vector<int> rotas;
  for (std::size_t k = 0; k < std::size(kReglas); ++k)
    if (kReglas[k].aplica(h, p)) rotas.push_back(static_cast<int>(k) + 1);
  return rotas;
}

std::string MensajeRegla(int regla) {
  // Numbers start at 1 while the table starts at 0; a number outside the table gives an empty text
  // rather than a read past its end.
  if (regla < 1 || regla > static_cast<int>(std::size(kReglas))) return {};
  return kReglas[regla - 1].mensaje;
}

std::vector<std::string> ReglasIncumplidas(const HechosServicios& h, const Peticion& p) {
  std::vector<std::string> mensajes;
  for (int r : ReglasRotas(h, p)) mensajes.push_back(MensajeRegla(r));
  return mensajes;
}

std::string ConfiguracionRechazada(const Edificio& e, std::string_view tipo, std::string_view nueva) {
  // Only a change to known efficiency can be refused, so other configurations pass without looking
  // at the services.
  if (!EsRendimientoConocido(nueva)) return {};
  bool (*funcion)(std::string_view) = nullptr;
  const char* mensaje = nullptr;
  if (tipo == "Refrigeracion") {
    funcion = TieneRefrigeracion;
    mensaje =
        "Ya existe un equipo de refrigeración, no se puede añadir un equipo de rendimiento conocido para "
        "refrigeración. No se construye el sistema";
  } else if (tipo == "Calefaccion") {
    funcion = TieneCalefaccion;
    mensaje =
        "Ya existe un equipo de calefacción, no se puede añadir un equipo de rendimiento conocido para calefacción. "
        "No se construye el sistema";
  } else if (tipo == "Calefaccion+Refrigeracion") {
    // The two uses are joined within one test, so a service offering both still counts once.
    funcion = [](std::string_view t) { return TieneCalefaccion(t) || TieneRefrigeracion(t); };
    mensaje =
        "Ya existe un equipo de calefacción y/o refrigeración, no se puede añadir un equipo de rendimiento conocido "
        "para calefacción y refrigeración. No se construye el sistema";
  } else {
    // Kinds without heating or cooling rules, such as "ACS", leave here, which guarantees that
    // funcion and mensaje are set below.
    return {};
  }
  int cuenta = 0;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i)
    if (funcion(e.GetSistemaResidencial(i)->GetTipo())) ++cuenta;
  // The panel's own service is among those counted, so the limit is two: a lone heating service
  // counts 1 and may change, a second one makes 2 and the change is refused.
  return cuenta >= 2 ? mensaje : std::string();
}

}  // namespace sistemas
