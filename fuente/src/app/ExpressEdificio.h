#pragma once
// The express definition: a whole building (envelope, windows and door,
// thermal-bridge settings, hot-water service, photovoltaics) built from the
// few entries of its panel and the default U values of the construction period
// and winter zone.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ExpressValoresU.h"

class Edificio;

inline constexpr int NumOrientacionesExpress = 6;  // N, O, SO, S, SE, E
inline constexpr int NumTiposVentana = 4;          // "Vidrios tipo 1" .. "Vidrios tipo 4"

// The panel's entries as texts and choices; the defaults are the panel's design
// values (EntradasExpressDefecto gives those it opens with on a building).
struct EntradasExpress {
  enum class Cubierta { Ninguna, Exterior, Buhardilla, LocalAcondicionado };
  enum class Suelo { Ninguno, Terreno, VacioSanitario, LocalAcondicionado, LocalNoAcondicionado };
  enum class Vidrio { Ninguno, Sencillo, Doble };
  enum class Sombra { Ninguna, NoExisten, Persiana, Contraventana };
  enum class Puerta { Ninguna, Madera, Metalica };

  // title page
  std::string uso = "Vivienda Unifamiliar";  // text of CBUso
  int indiceUso = 0;                         // its item index
  // generales
  std::string volumen = "300";
  std::string superficie = "100";
  std::string periodo = "Despues_2019";
  // viviendas
  std::string viviendasBloque = "10";
  std::string dormitorios = "3";
  std::string banos = "1";
  // facades: gross area (opaque and windows) by orientation, party walls, walls to unconditioned spaces
  std::array<std::string, NumOrientacionesExpress> fachada{"0", "0", "0", "0", "0", "0"};
  std::string medianeras = "0";
  std::string localNoAcondicionado = "0";
  std::string renovaciones = "0,63";
  // installation
  std::string instalacion = "1 Termo electrico";
  bool individual = true;
  std::string fotovoltaica = "0";
  // roof and floor
  std::string areaCubierta = "100";
  std::string areaSuelo = "100";
  Cubierta cubierta = Cubierta::Exterior;
  Suelo suelo = Suelo::Terreno;
  // windows: count by orientation and type, size and kind by type
  std::array<std::array<std::string, NumTiposVentana>, NumOrientacionesExpress> ventanas{{{"0", "0", "0", "0"},
                                                                                          {"0", "0", "0", "0"},
                                                                                          {"0", "0", "0", "0"},
                                                                                          {"0", "0", "0", "0"},
                                                                                          {"0", "0", "0", "0"},
                                                                                          {"0", "0", "0", "0"}}};
  std::array<std::string, NumTiposVentana> ancho{"1", "1,5", "2", "1,5"};
  std::array<std::string, NumTiposVentana> alto{"1,25", "1,25", "1,25", "2"};
  std::array<Vidrio, NumTiposVentana> vidrio{Vidrio::Sencillo, Vidrio::Sencillo, Vidrio::Sencillo, Vidrio::Sencillo};
  std::array<Sombra, NumTiposVentana> sombra{Sombra::NoExisten, Sombra::NoExisten, Sombra::NoExisten,
                                             Sombra::NoExisten};
  Puerta puerta = Puerta::Madera;
  std::string anchoPuerta = "1,8";
  std::string altoPuerta = "2";
};

// What the panel's opening reads from the title page.
struct TituloExpress {
  std::string uso;     // text of CBUso
  int indiceUso = 0;   // its item index
  bool nuevo = false;  // "Nuevo" chosen in RGCertificacion
  std::string ano;     // text of EAnoConstruccion
};
// The title page's data as it shows them from the building's records.
TituloExpress TituloExpressDe(const Edificio& edificio);

// Index in PeriodosConstruccion of the period the panel opens with: that of the
// year of construction, else "Despues_2019" for a new building and "Antes_1979"
// for an existing one.
int PeriodoExpressDefecto(const TituloExpress& titulo);

// What the panel's opening sets in its entries: the building type, the period
// (unless `conPeriodo` is false: the user chose one), the floor kind of the
// building type and the roof of a dwelling in a block, and the generator its
// list selects. Every other entry keeps its text.
void AbreEntradasExpress(EntradasExpress& entradas, const TituloExpress& titulo, bool conPeriodo = true);

// The entries of the panel when it first opens on `edificio`.
EntradasExpress EntradasExpressDefecto(const Edificio& edificio);

// A numeric entry of the panel: its caption, its text, the quantity it is
// validated as ("Fotovoltaica": empty, or a figure not below zero) and whether
// it must be above zero (a building needs a volume and a floor).
struct EntradaNumericaExpress {
  std::string titulo;
  std::string texto;
  const char* clave;
  bool positivo = false;
};
std::vector<EntradaNumericaExpress> EntradasNumericasExpress(const EntradasExpress& entradas);
bool EntradaAceptadaExpress(const EntradaNumericaExpress& entrada);
// Captions of the entries that do not fit, in the panel's order; empty when all do.
std::vector<std::string> EntradasRechazadasExpress(const EntradasExpress& entradas);

// Net facade areas (gross minus windows) by orientation, as the panel shows them
// while they are typed; entries go through the validator.
std::array<float, NumOrientacionesExpress> AreasNetasMuros(const EntradasExpress& entradas);
// A number in the fixed format of the panel: `decimales` decimals, at most
// `precision` significant digits, scientific notation past them.
std::string FormatoFijo(double valor, int precision, int decimales, char separador);

// The twenty element resets, in their order: each empties the compositions of
// one element instance and its zone-0 quantities; rows 14 to 20 also set the
// instance's construction data to those of a new building.
inline constexpr int NumReiniciosElemento = 20;
void ReiniciaElemento(Edificio& edificio, int fila);  // fila 0..19
void ReiniciaElementos(Edificio& edificio);

enum class ResultadoExpress {
  Hecho,
  Rechazado,  // a message said why; the building is unchanged
  Cancelado,  // the user kept the building as it was
};

// What an express definition would replace in `edificio` ("" when nothing):
// its services by name and its envelope.
std::string LoQueReemplazaExpress(const Edificio& edificio);

// Rebuilds `edificio` from the entries and `carpetaPrograma`/database/ValoresDefectoU.xml.
// Everything that can refuse the build is checked first (every entry, table, winter zone,
// dwellings, window area against facade area), then the user is asked before a
// building with services or an envelope is replaced; only then does the
// building change.
ResultadoExpress CreaEdificioExpress(Edificio& edificio, const EntradasExpress& entradas,
                                     const std::filesystem::path& carpetaPrograma);
