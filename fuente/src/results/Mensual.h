#pragma once
// The monthly tables of a building's last run: final energy, primary energy or CO2 of
// each service by carrier, the default systems and the grid electricity; the hot-water
// and solar-thermal balances with the demand; the photovoltaic production credited to
// each service. Grids of texts as the page shows them, and their text export.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct BaseCalculo;

namespace resultados {

inline constexpr int kColumnasMensual = 15;  // titles, 12 months, year, year per m2
using FilaMensual = std::array<std::string, kColumnasMensual>;

struct Rejilla {
  std::vector<FilaMensual> filas;  // row 0: title and column headings
  bool visible = false;
};

enum class SeleccionMensual { PorServicio = 0, DemandaSolar = 1, Fotovoltaica = 2 };
// Lighting is a tertiary building's service only: a dwelling's page offers no such row.
enum class ServicioMensual { ACS = 0, Calefaccion = 1, Refrigeracion = 2, Ventilacion = 3, Total = 4, Iluminacion = 5 };

struct EntradaMensual {
  SeleccionMensual seleccion = SeleccionMensual::PorServicio;
  ServicioMensual servicio = ServicioMensual::Total;
  int tipo = 0;            // kind of result 0..4 (final, total, non-renewable, renewable primary, CO2)
  float area = 0;          // conditioned floor area of zone 0
  std::string provincia;   // selects the grid electricity's factors
  bool terciario = false;  // a tertiary building: its lighting is part of its total
};

struct ModeloMensual {
  Rejilla principal;          // SGMensual_Cale
  Rejilla defecto;            // SGDefecto
  Rejilla solar;              // SGMensual_Solar
  Rejilla demanda;            // SGDemanda_Mensual
  std::string tituloDemanda;  // Label39
  bool tituloDemandaVisible = false;
  bool opcionesServicio = false;  // the service and kind-of-result choices are shown
  // Names the substitute system, what it covers and where its energy is counted; empty
  // when the run gave it nothing in the services shown.
  std::string notaSustitucion;
};

// The note above for one service or all of them (Total), from the run's own series and
// the default systems' efficiencies and carriers; `area` turns the demands into kWh.
std::string NotaSustitucion(const BaseCalculo& bc, ServicioMensual servicio, float area);

// The tables of one choice. A zero area leaves the per-m2 column empty.
ModeloMensual LlenaMensual(const BaseCalculo& bc, const EntradaMensual& e);

// The text export: every table the page can show ("Todas") or those of the current
// choice, as blocks of a title line and one line per row with every cell followed by
// ';'. UTF-8; the caller writes it in the program's 8-bit encoding.
std::string TextoMensual(const BaseCalculo& bc, const EntradaMensual& actual, bool todas);

// The file of a chosen name: cut at its last ".txt" (letter case counts), then ".txt".
std::filesystem::path NombreTxt(const std::filesystem::path& elegido);

}  // namespace resultados
