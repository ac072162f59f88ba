/*
 * Loads the energy conversion factors and the default systems' efficiencies and fuels from two XML
 * tables into BaseCalculo. Both readers pass their figures through NumerosTabla and return its
 * Fallo() text at the end, when the record has already been filled, so the caller has to look at
 * that text before relying on the figures. DefectoSistemasDefecto belongs after LeeDefecto, since
 * it judges the efficiencies stored there.
 */
#include "engine/FactoresConversion.h"

#include <cmath>
#include <string_view>

#include "engine/NumerosTabla.h"
#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

std::filesystem::path RutaFactoresConversion(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "FactoresConversion.xml";
}

std::filesystem::path RutaDefecto(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Defecto.xml";
}

namespace {
// A carrier's factors per kWh of final energy; every carrier's are a few units at most.
constexpr RangoCampo kRangoFactor{0, 100};
// Seasonal efficiencies of the default systems, heat pumps included; a 0 is told by its
// service (DefectoSistemasDefecto).
constexpr RangoCampo kRangoRendimiento{0, 10};
}  // namespace

std::string LeeFactoresConversion(const std::filesystem::path& ruta, BaseCalculo& bc) {
  const platform::XmlNode raiz = platform::openTable(ruta, "FACTORES_CONVERSION");
  NumerosTabla numeros("FactoresConversion.xml");
  const int n = raiz.childCount();
  // Rows are matched by position: the third child fills index 2 whatever its name, which only
  // labels the figures for NumerosTabla. Reordering the table would swap carriers. Rows past
  // NumVectores are ignored, and with fewer rows the remaining entries keep what they held.
  for (int k = 0; k < n && k < FactorBC::NumVectores; ++k) {
    const platform::XmlNode hijo = raiz.child(k);
    const std::string fila = hijo.name();
    // A factor the row leaves out is 0, as it always was.
    const auto lee = [&](std::string_view campo) {
      const std::string texto = hijo.attribute(campo);
      return texto.empty() ? 0.0f : numeros.Lee(fila, campo, texto, kRangoFactor);
    };
    const std::size_t i = static_cast<std::size_t>(k);
    bc.FactoresCO2[i] = lee("CO2");
    bc.FactoresEPR[i] = lee("EPR");
    bc.FactoresEPNoR[i] = lee("EPNoR");
    bc.FactoresEPTotal[i] = lee("EPTotal");
  }
  return numeros.Fallo();
}

std::string LeeDefecto(const std::filesystem::path& ruta, BaseCalculo& bc) {
  const platform::XmlNode raiz = platform::openTable(ruta, "DEFECTO");
  // The attributes sit on a child row that bears the same name as the table.
  const platform::XmlNode d = raiz.child("DEFECTO");
  NumerosTabla numeros("Defecto.xml");
  // A missing efficiency is told by DefectoSistemasDefecto, by its service.
  const auto lee = [&](std::string_view campo) {
    const std::string texto = d.attribute(campo);
    return texto.empty() ? 0.0f : numeros.Lee("DEFECTO", campo, texto, kRangoRendimiento);
  };
  bc.RendimientoDefectoACS = lee("RENDACS");
  bc.CombustibleDefectoACS = d.attribute("COMBACS");
  bc.RendimientoDefectoCalefaccion = lee("RENDCALE");
  bc.CombustibleDefectoCalefaccion = d.attribute("COMBCALE");
  // Cooling keeps 70 % of the table's figure: 2.5 is stored as 1.75. The range applies to the
  // figure before this factor, and a missing one stays 0, so the later check still finds it.
  bc.RendimientoDefectoRefrigeracion = static_cast<float>(static_cast<double>(lee("RENDREFRI")) * 0.7);
  bc.CombustibleDefectoRefrigeracion = d.attribute("COMBREFRI");
  return numeros.Fallo();
}

std::string DefectoSistemasDefecto(const BaseCalculo& bc) {
  struct Rendimiento {
    float valor;
    std::string_view servicio;
  };
  const Rendimiento r[] = {{bc.RendimientoDefectoACS, "ACS"},
                           {bc.RendimientoDefectoCalefaccion, "calefacción"},
                           {bc.RendimientoDefectoRefrigeracion, "refrigeración"}};
  // Only the first failing service is named, in the order hot water, heating, cooling. The exact
  // test against 0 works because an absent attribute is stored as exactly 0.
  for (const Rendimiento& x : r)
    if (x.valor == 0.0f || !std::isfinite(x.valor))
      return "La tabla Defecto.xml no da el rendimiento del sistema por defecto de " + std::string(x.servicio) + ".";
  return {};
}

}  // namespace engine
