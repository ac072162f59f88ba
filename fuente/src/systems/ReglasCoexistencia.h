#pragma once
// Which services may be added beside those a building has: one hot-water
// typology; no known-efficiency heating or cooling beside another of the same
// use, and nothing more beside one; nothing of a use beside a centralised
// service of it, and no centralised service beside one of that use.

#include <string>
#include <string_view>
#include <vector>

class Edificio;

namespace sistemas {

// What the building's services show, each service read by its kind and its
// first installation (a service without installations counts by its kind only).
struct HechosServicios {
  bool acs = false;
  bool calefaccion = false;
  bool calefaccionCentral = false;
  bool refrigeracion = false;
  bool refrigeracionCentral = false;
  bool calefaccionConocida = false;
  bool refrigeracionConocida = false;
};
HechosServicios Hechos(const Edificio& e);

struct Peticion {
  std::string tipo;           // kind text ("ACS", "Calefaccion" ...)
  std::string tipologia;      // "Centralizada/Bloque" / "Individual/Vivienda"
  std::string configuracion;  // the creation list's text
};

// Numbers (1 to 11) of the rules the request breaks, in order; empty when the
// service may be created.
std::vector<int> ReglasRotas(const HechosServicios& h, const Peticion& p);
// The warning of rule `regla` (1 to 11).
std::string MensajeRegla(int regla);
// The warnings of the rules the request breaks, in the rules' order.
std::vector<std::string> ReglasIncumplidas(const HechosServicios& h, const Peticion& p);

// Refusal of a panel's configuration change: a known-efficiency configuration
// while another service of the building shares the panel's function. The
// message, or "" when the change may be made.
std::string ConfiguracionRechazada(const Edificio& e, std::string_view tipo, std::string_view nueva);

}  // namespace sistemas
