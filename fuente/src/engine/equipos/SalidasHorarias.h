#pragma once
// Hourly result attributes of the installation models: the figures of each
// hour (pumps, fans, losses, collectors, hot-water draw, tank layers, and what
// each generator delivered and consumed) become named attributes of the hour's
// element of the hourly results table.
//
// Every name starts with the decimal number of the system (its position in the
// building's list + 1), the solar and hot-water codes included, so that two
// services never write the same name into one hour. Values are written in
// fixed notation with the hourly tables' single decimal separator, whatever
// the machine's regional settings.

#include <string_view>

namespace engine::equipos {

// Where the attributes of one hour go (the driver's streaming writer of the
// hour's element). Called a few dozen times per hour; no allocation needed.
class SalidaHora {
 public:
  virtual void Anade(std::string_view nombre, std::string_view valor) = 0;
  // `valor` with `decimales` in the tables' fixed notation. A writer that keeps numbers
  // rather than text may take the number the text reads as, without the text.
  virtual void AnadeValor(std::string_view nombre, float valor, int decimales);

 protected:
  ~SalidaHora() = default;
};

// Pump energies (Wh) of SalidaHorariaCaudal, by internal name.
enum class Caudal {
  RET,
  SBZ,
  GEN1,
  GEN2,
  DEP,
  INT,
  DEPST,
  CAPST,
  RECST,
  SBZC,
  GEN1C,
  GEN2C,
  SBZR,
  GEN1R,
  GEN2R,
  Ninguno
};
// Heat losses (kWh) of SalidaHorariaPerdida.
enum class Perdida { TubRet, DepACS, TubCap, DepSolar, Ninguna };
// Hot-water draw and temperature of SalidaHorariaTemperaturaACS: "60", "T", "Temp".
enum class TemperaturaACS { Litros60, LitrosEntrega, Temperatura, Ninguna };
// Fan energies (kWh) of SalidaHorariaEmisores: "Emisores", "EmisoresC", "EmisoresR".
enum class Emisores { Emisores, Calefaccion, Refrigeracion, Ninguno };

// Internal names ("CaudalRET", "perdidaDepACS", "60", "Emisores" ...) to kinds;
// a name the table does not list gives Ninguno/Ninguna, which writes nothing.
Caudal CaudalDeNombre(std::string_view nombre);
Perdida PerdidaDeNombre(std::string_view nombre);
TemperaturaACS TemperaturaACSDeNombre(std::string_view nombre);
Emisores EmisoresDeNombre(std::string_view nombre);

void SalidaHorariaCaudal(Caudal c, float valor, SalidaHora& hora, int indiceSistema);
void SalidaHorariaPerdida(Perdida p, float valor, SalidaHora& hora, int indiceSistema);
void SalidaHorariaCaptadores(float valor, SalidaHora& hora, int indiceSistema);
void SalidaHorariaTemperaturaACS(TemperaturaACS t, float valor, SalidaHora& hora, int indiceSistema);
void SalidaHorariaEmisores(Emisores e, float valor, SalidaHora& hora, int indiceSistema);
// Temperatures of the five tank layers, top first.
void SalidaHorariaDeposito(float t1, float t2, float t3, float t4, float t5, SalidaHora& hora, int indiceSistema);

// Pump figure of the hour (Wh) from the pump's power summed over the 60 minutes
// (W): scaled to the dwellings the installation stands for (use index of the
// building, dwelling factor, typology, dwellings of the block); 0 for a pump
// that is not a hot-water one, which SalidaCaudalesACS does not write. A dwelling of a block with 0 dwellings is
// refused before the run; here it counts as 1.
bool EsBombaACS(Caudal c);
float FiguraCaudalACS(Caudal c, float valor, int tipologiaEdificio, int factorViviendas, bool centralizada,
                      int nvBloque);
void SalidaCaudalesACS(Caudal c, float valor, int tipologiaEdificio, int factorViviendas, bool centralizada,
                       int nvBloque, SalidaHora& hora, int indiceSistema);

// What one generator did in the hour: Q (delivered), C (consumed), Rend and,
// for cooling, QT (total cooling), named n + quantity + service + suffix.
// `servicio` "ACS", "ACC", "CAL" or "REF"; `etiqueta` "", "RA", "BC" or "CA".
// A configuration the suffix table does not list writes nothing.
void SalidaHorariaGenerador(std::string_view servicio, std::string_view seleccion, float entregado, float frioTotal,
                            float consumido, SalidaHora& hora, int indiceSistema, std::string_view etiqueta);
// The suffix ("_CL", "_BC" ...) of a configuration and tag; empty when none.
std::string_view SufijoGenerador(std::string_view seleccion, std::string_view etiqueta);

}  // namespace engine::equipos
