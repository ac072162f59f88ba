/*
 * Converts an amount of final energy into primary energy or CO2 by one multiplication. A carrier's
 * text is looked up in kVectores, generic electricity is replaced by the grid of the province, and
 * Factor takes the number from the record's arrays or from kFijos. ConvierteFinal accepts every
 * carrier of the table, while ConvierteEnergiaFinal takes the kind as an integer and only the
 * carriers in kAceptados. The overloads on a calculo fetch province and record and pass them on.
 * Refusals come back as nullopt, which the caller has to handle.
 */
#include "engine/contabilidad/Conversion.h"

#include "dominio/Provincias.h"
#include "engine/calculo.h"

namespace engine::contabilidad {

namespace {

// The rows must stand in the order of the Vector enum, because Datos uses the enum value as index.
// A new carrier needs its row at the matching place, and with slot -1 also an entry in kFijos, or
// Factor would treat it as peninsular electricity.
struct NombreVector {
  std::string_view texto;
  Vector vector;
  int ranura;  // slot of the factor arrays, -1 for fixed factors
};

// clang-format off
constexpr std::array<NombreVector, NumVectoresConversion> kVectores{{
    {"Electricidad",              Vector::Electricidad,              -1},
    {"ElectricidadPeninsular",    Vector::ElectricidadPeninsular,    FactorBC::ElectricidadPeninsular},
    {"ElectricidadBaleares",      Vector::ElectricidadBaleares,      FactorBC::ElectricidadBaleares},
    {"ElectricidadCanarias",      Vector::ElectricidadCanarias,      FactorBC::ElectricidadCanarias},
    {"ElectricidadCeutayMelilla", Vector::ElectricidadCeutayMelilla, FactorBC::ElectricidadCeutayMelilla},
    {"Gasoleo_C",                 Vector::Gasoleo_C,                 FactorBC::Gasoleo_C},
    {"GLP",                       Vector::GLP,                       FactorBC::GLP},
    {"GasNatural",                Vector::GasNatural,                FactorBC::GasNatural},
    {"Carbon",                    Vector::Carbon,                    FactorBC::Carbon},
    {"Biomasa_Otros",             Vector::Biomasa_Otros,             FactorBC::Biomasa_Otros},
    {"Biomasa_Pellet",            Vector::Biomasa_Pellet,            FactorBC::Biomasa_Pellet},
    {"Energiasolartermica",       Vector::Energiasolartermica,       FactorBC::Energiasolartermica},
    {"MedioAmbiente",             Vector::MedioAmbiente,             -1},
    {"Energiasolarfotovoltaica",  Vector::Energiasolarfotovoltaica,  -1},
    {"Biocarburantes",            Vector::Biocarburantes,            -1},
}};

// Fixed factors by kind (final, total, non-renewable, renewable, CO2). The total of
// biofuels is the table's own 1.24, not the sum of its parts.
struct FactoresFijos {
  // The factors follow the numbering of TipoEnergia, whose value is the index into them.
  Vector vector;
  std::array<float, NumTiposEnergia> f;
};
// For biofuels 100 kWh of final energy give 124 kWh of total primary energy, although the
// non-renewable 24 and the renewable 104 add up to 128.
constexpr std::array<FactoresFijos, 3> kFijos{{
    {Vector::MedioAmbiente,            {1.0f, 1.0f,  0.0f,  1.0f,  0.0f}},
    {Vector::Energiasolarfotovoltaica, {1.0f, 1.0f,  0.0f,  1.0f,  0.0f}},
    {Vector::Biocarburantes,           {1.0f, 1.24f, 0.24f, 1.04f, 0.0f}},
}};
// clang-format on

// The ten carriers of the bookings, accepted by the dispatcher.
constexpr std::array<Vector, 10> kAceptados{Vector::Electricidad,
                                            Vector::GasNatural,
                                            Vector::Gasoleo_C,
                                            Vector::GLP,
                                            Vector::Carbon,
                                            Vector::Biomasa_Pellet,
                                            Vector::Biomasa_Otros,
                                            Vector::MedioAmbiente,
                                            Vector::Energiasolartermica,
                                            Vector::Energiasolarfotovoltaica};

const NombreVector& Datos(Vector v) { return kVectores[static_cast<std::size_t>(v)]; }

}  // namespace

std::optional<Vector> VectorDeTexto(std::string_view texto) {
  for (const NombreVector& n : kVectores)
    if (n.texto == texto) return n.vector;
  return std::nullopt;
}

// The view points to a string literal, so it stays valid for the whole run.
std::string_view TextoDeVector(Vector v) { return Datos(v).texto; }

Vector ElectricidadDeProvincia(std::string_view provincia) {
  const ProvinciaOficial* p = ProvinciaDeNombre(provincia);
  // A province that is not found gives a null pointer, which is replaced by the peninsula before
  // anything is read through it.
  switch (p ? p->territorio : TerritorioProvincia::Peninsula) {
    case TerritorioProvincia::Baleares: return Vector::ElectricidadBaleares;
    case TerritorioProvincia::Canarias: return Vector::ElectricidadCanarias;
    case TerritorioProvincia::CeutaMelilla: return Vector::ElectricidadCeutayMelilla;
    case TerritorioProvincia::Peninsula: break;
  }
  return Vector::ElectricidadPeninsular;
}

// Resolving twice does no harm, since a regional grid is returned unchanged.
Vector Resuelve(Vector v, std::string_view provincia) {
  return v == Vector::Electricidad ? ElectricidadDeProvincia(provincia) : v;
}

// Final energy leaves first, so the 1 holds for every carrier without reading the record. For the
// others the slot decides between the record's arrays and the fixed factors.
float Factor(const BaseCalculo& bc, Vector resuelto, TipoEnergia tipo) {
  if (tipo == TipoEnergia::Final) return 1.0f;
  const int ranura = Datos(resuelto).ranura;
  if (ranura >= 0) {
    const std::size_t i = static_cast<std::size_t>(ranura);
    switch (tipo) {
      case TipoEnergia::PrimariaTotal: return bc.FactoresEPTotal[i];
      case TipoEnergia::PrimariaNoRenovable: return bc.FactoresEPNoR[i];
      case TipoEnergia::PrimariaRenovable: return bc.FactoresEPR[i];
      case TipoEnergia::Emisiones: return bc.FactoresCO2[i];
      case TipoEnergia::Final: break;
    }
    return 1.0f;
  }
  // Only rows with slot -1 get here. Three of them match in kFijos; generic electricity does not
  // and goes to the call below, which recurses just once because the peninsular grid has a slot.
  for (const FactoresFijos& f : kFijos)
    if (f.vector == resuelto) return f.f[static_cast<std::size_t>(tipo)];
  // An unresolved "Electricidad": the peninsular grid.
  return Factor(bc, Vector::ElectricidadPeninsular, tipo);
}

TablaConversion::TablaConversion(const BaseCalculo& bc, std::string_view provincia) {
  // The row of generic electricity receives the factors of the province's grid, so users of the
  // table can pass it unresolved. The factors are copied: later changes to the record do not reach
  // a table already built. The namespace prefix is needed because the member Factor hides the free
  // function.
  for (std::size_t v = 0; v < f_.size(); ++v)
    for (std::size_t t = 0; t < f_[v].size(); ++t)
      f_[v][t] = contabilidad::Factor(bc, Resuelve(static_cast<Vector>(v), provincia), static_cast<TipoEnergia>(t));
}

std::optional<float> ConvierteFinal(const BaseCalculo& bc, std::string_view provincia, std::string_view vector,
                                    TipoEnergia tipo, float cantidad) {
  const std::optional<Vector> v = VectorDeTexto(vector);
  if (!v) return std::nullopt;
  // For example, 10 kWh of photovoltaic energy give 10 kWh of renewable primary energy and 0 kg of
  // CO2.
  return cantidad * Factor(bc, Resuelve(*v, provincia), tipo);
}

std::optional<float> ConvierteEnergiaFinal(const BaseCalculo& bc, std::string_view provincia, std::string_view vector,
                                           int tipo, float cantidad) {
  if (tipo == 0) return cantidad;
  // The range is checked before the cast, because the kind later serves as an array index.
  if (tipo < 0 || tipo >= NumTiposEnergia) return std::nullopt;
  const std::optional<Vector> v = VectorDeTexto(vector);
  if (!v) return std::nullopt;
  bool aceptado = false;
  // The four regional grids and biofuels are known texts but not in this list, so they are refused
  // here while ConvierteFinal converts them.
  for (Vector a : kAceptados) aceptado = aceptado || a == *v;
  if (!aceptado) return std::nullopt;
  return cantidad * Factor(bc, Resuelve(*v, provincia), static_cast<TipoEnergia>(tipo));
}

namespace {
std::optional<float> Convierte(const calculo& c, std::string_view vector, TipoEnergia tipo, float cantidad) {
  // The province is copied into a string of its own, so it outlives the location object it comes
  // from. Without a building it is left empty and the null pointer is not followed.
  const std::string provincia = c.m_ptredificio ? c.m_ptredificio->GetLocalizacion().Provincia : std::string();
  return ConvierteFinal(c.GetBaseCalculo(), provincia, vector, tipo, cantidad);
}
}  // namespace

// This goes through the restricted list of carriers, whereas the four named conversions below use
// ConvierteFinal and accept every carrier of the table.
std::optional<float> ConvierteEnergiaFinal(const calculo& c, std::string_view vector, int tipo, float cantidad) {
  const std::string provincia = c.m_ptredificio ? c.m_ptredificio->GetLocalizacion().Provincia : std::string();
  return ConvierteEnergiaFinal(c.GetBaseCalculo(), provincia, vector, tipo, cantidad);
}

std::optional<float> ConvierteFinalAEmisiones(const calculo& c, std::string_view vector, float cantidad) {
  return Convierte(c, vector, TipoEnergia::Emisiones, cantidad);
}
std::optional<float> ConvierteFinalAPrimariaNoRenovable(const calculo& c, std::string_view vector, float cantidad) {
  return Convierte(c, vector, TipoEnergia::PrimariaNoRenovable, cantidad);
}
std::optional<float> ConvierteFinalAPrimariaRenovable(const calculo& c, std::string_view vector, float cantidad) {
  return Convierte(c, vector, TipoEnergia::PrimariaRenovable, cantidad);
}
std::optional<float> ConvierteFinalAPrimariaTotal(const calculo& c, std::string_view vector, float cantidad) {
  return Convierte(c, vector, TipoEnergia::PrimariaTotal, cantidad);
}

// Only builds the text; the conversions above return nothing for an unknown carrier and leave it
// to the caller to show this.
std::string MensajeVectorDesconocido(std::string_view vector) {
  return "El vector energético \"" + std::string(vector) +
         "\" no es ninguno de los que el programa conoce: no se convierte en energía primaria ni en emisiones.";
}

}  // namespace engine::contabilidad
