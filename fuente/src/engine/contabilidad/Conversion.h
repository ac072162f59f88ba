#pragma once
// Conversion of final energy of one carrier into primary energy and CO2, with the factors
// loaded into a BaseCalculo record. Electricity is resolved to the grid of the building's
// region (peninsula, Balearic and Canary Islands, Ceuta and Melilla).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BaseCalculo.h"

class calculo;

namespace engine::contabilidad {

// Kind of result; the number is the index of the result choice of the monthly tables.
enum class TipoEnergia : int {
  Final = 0,
  PrimariaTotal = 1,
  PrimariaNoRenovable = 2,
  PrimariaRenovable = 3,
  Emisiones = 4,
};
inline constexpr int NumTiposEnergia = 5;

enum class Vector : std::uint8_t {
  Electricidad,  // the grid of the building's region, resolved by its province
  ElectricidadPeninsular,
  ElectricidadBaleares,
  ElectricidadCanarias,
  ElectricidadCeutayMelilla,
  Gasoleo_C,
  GLP,
  GasNatural,
  Carbon,
  Biomasa_Otros,
  Biomasa_Pellet,
  Energiasolartermica,
  MedioAmbiente,
  Energiasolarfotovoltaica,
  Biocarburantes,
};
inline constexpr int NumVectoresConversion = 15;

// Exact, case-sensitive; nothing for a text that names no carrier.
std::optional<Vector> VectorDeTexto(std::string_view texto);
std::string_view TextoDeVector(Vector v);

// The grid electricity of a province, by any of its names (ProvinciaDeNombre); peninsular
// for any other text.
Vector ElectricidadDeProvincia(std::string_view provincia);
// "Electricidad" becomes the grid of the province; every other carrier stays.
Vector Resuelve(Vector v, std::string_view provincia);

// kWh (or kg CO2) per kWh of final energy of a resolved carrier; 1 for final energy.
float Factor(const BaseCalculo& bc, Vector resuelto, TipoEnergia tipo);

// Factors of every carrier for one province, resolved once; what a run's loops use.
class TablaConversion {
 public:
  TablaConversion(const BaseCalculo& bc, std::string_view provincia);
  float Factor(Vector v, TipoEnergia t) const { return f_[static_cast<std::size_t>(v)][static_cast<std::size_t>(t)]; }
  // The product held as a single-precision number.
  float Convierte(Vector v, TipoEnergia t, float cantidad) const { return cantidad * Factor(v, t); }

 private:
  std::array<std::array<float, NumTiposEnergia>, NumVectoresConversion> f_{};
};

// One amount of a carrier named by its text. A text that names no carrier is refused
// (nothing), never taken as a carrier without emissions.
std::optional<float> ConvierteFinal(const BaseCalculo& bc, std::string_view provincia, std::string_view vector,
                                    TipoEnergia tipo, float cantidad);

// The dispatcher of the monthly tables and the driver: kind 0 gives the amount for any
// text; kinds 1 to 4 accept the ten carriers the bookings use ("Electricidad" and the
// fuels, ambient, solar thermal and photovoltaic energy). Anything else is refused.
std::optional<float> ConvierteEnergiaFinal(const BaseCalculo& bc, std::string_view provincia, std::string_view vector,
                                           int tipo, float cantidad);

// The same over a calculation object: its own building gives the province, its record the
// factors.
std::optional<float> ConvierteEnergiaFinal(const calculo& c, std::string_view vector, int tipo, float cantidad);
std::optional<float> ConvierteFinalAEmisiones(const calculo& c, std::string_view vector, float cantidad);
std::optional<float> ConvierteFinalAPrimariaNoRenovable(const calculo& c, std::string_view vector, float cantidad);
std::optional<float> ConvierteFinalAPrimariaRenovable(const calculo& c, std::string_view vector, float cantidad);
std::optional<float> ConvierteFinalAPrimariaTotal(const calculo& c, std::string_view vector, float cantidad);

// The refusal text for a carrier that is not known.
std::string MensajeVectorDesconocido(std::string_view vector);

}  // namespace engine::contabilidad
