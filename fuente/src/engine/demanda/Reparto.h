#pragma once
// The services' share of each hour's loads: the floor areas each service serves for the
// run (from the installed capacity), the split of the heating, cooling and hot-water loads
// of zone 0 among the services and their installations, and the booking of what no
// installation meets to the default substitute systems.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Objetivo.h"

class Edificio;
struct BaseCalculo;
struct Instalaciones;

namespace engine::demanda {

// Floor areas a service serves in a run (m2). Calculation state: the areas the user
// entered in the services stay as they are.
struct AreasServicio {
  float acs = 0, calefaccion = 0, refrigeracion = 0;
};

// Heating and cooling capacity of a service's first installation (kW) by the service kind
// and the generator configuration; 0 for pairs outside the capacity table.
std::array<float, 2> CapacidadServicio(std::string_view tipo, const Instalaciones& i);

// Served areas of every service, in list order, for a zone of floor area `area`: services
// with sized equipment share the area by their part of the installed capacity, services
// described by a seasonal efficiency serve the whole area.
std::vector<AreasServicio> AreasServidas(const Edificio& e, float area);

// Each service's part (0..1) of the building's hot water, in list order, as the dispatch
// splits the load: its served area over `area`, a later service limited to what the
// earlier ones left. An installation's draw, losses and consumption follow it.
std::vector<float> FraccionesACS(const std::vector<AreasServicio>& areas, float area);

// Loads of one installation hour (kWh): hot water, heating (positive) and cooling.
struct Cargas {
  float acs = 0, calefaccion = 0, refrigeracion = 0;
};

// What the dispatch hands every installation besides its loads.
struct HoraInstalacion {
  float humedaExterior = 0;  // outdoor wet bulb of the hour
  float humedaInterior = 0;  // zone air wet bulb of the previous hour (15 at hour 1)
  float consigna = 0;        // set point of the hour, or 0
  float secaExterior = 0;    // outdoor dry bulb
  int hora = 1;
  int sistema = 0;    // 0-based position of the service
  float areaACS = 0;  // floor area of the services with hot water
  std::string_view servicio;
};

// The installation hour: simulates one installation with its loads and returns the part
// of each load it left unmet. The installation models plug in here; without them every
// load is left unmet and goes to the default systems.
class InstalacionHora {
 public:
  virtual ~InstalacionHora() = default;
  virtual Cargas Simula(const HoraInstalacion& hora, Instalaciones& instalacion, Cargas cargas) = 0;
  // Whether a model reads the zone air's wet bulb (in hours with a cooling load); when not,
  // the driver does not work it out.
  virtual bool UsaHumedaInterior() const { return true; }
};
class SinInstalaciones final : public InstalacionHora {
 public:
  Cargas Simula(const HoraInstalacion&, Instalaciones&, Cargas cargas) override { return cargas; }
};

// One service as the run sees it.
struct ServicioReparto {
  std::string tipo;
  AreasServicio areas;
  std::vector<Instalaciones*> instalaciones;
};

// Settings of the dispatch for the run.
struct AjustesReparto {
  float area = 0;                 // floor area of zone 0
  bool sinRefrigeracion = false;  // no cooling in the zone's climate for a residential certification
  bool equiposDefecto = false;    // "SI": default systems cover the unmet heating and cooling
  float rendimientoACS = 1, rendimientoCalefaccion = 1, rendimientoRefrigeracion = 1;
};
// No cooling is dispatched nor booked in the climate zones without summer severity ("E1",
// "D1", "C1") for a residential certification; any other building is cooled as it needs.
bool SinRefrigeracion(std::string_view zona, int usoIndice, ObjetivoCalculo objetivo);

// Result of one hour (kWh unless said).
struct SalidaReparto {
  Cargas pool;            // the loads of the served areas
  Cargas atendida;        // met by the installations, over all services
  Cargas noAtendida;      // left unmet by the installations
  Cargas sinServicio;     // loads of the floor area no service serves
  Cargas defecto;         // left to the default systems: unmet plus unserved
  Cargas consumoDefecto;  // final energy of the default systems, booked
  Cargas calorDefecto;    // heat of the default systems booked as supplied, W
};

// The hour's split. `acs` >= 0, `calefaccion` <= 0 and `refrigeracion` >= 0 are the loads
// of zone 0 (kWh); every installation of a service takes what the previous one left.
SalidaReparto RepartoSistemasHora(std::vector<ServicioReparto>& servicios, const AjustesReparto& a, float acs,
                                  float calefaccion, float refrigeracion, HoraInstalacion hora,
                                  InstalacionHora& instalaciones);

// Books the hour into the run's record: accumulators, the hour's values and the monthly
// default-system energy of month `mes`.
void AnotaReparto(const SalidaReparto& s, const AjustesReparto& a, int mes, BaseCalculo& bc);

// Progress of the gauge at hour `hora`: the value to show at the first hour of every
// month from February (-1 when it does not change), and whether the gauge is shown.
struct PasoProgreso {
  int progreso = -1;
  bool cambiaVisible = false;
  bool visible = false;
};
PasoProgreso ProgresoHora(int hora);

}  // namespace engine::demanda
