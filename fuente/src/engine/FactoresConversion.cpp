#include "engine/FactoresConversion.h"

#include <cmath>
#include <string_view>

#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace engine {

std::filesystem::path RutaFactoresConversion(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "FactoresConversion.xml";
}

std::filesystem::path RutaDefecto(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Defecto.xml";
}

void LeeFactoresConversion(const std::filesystem::path& ruta, BaseCalculo& bc) {
  const platform::XmlNode raiz = platform::openTable(ruta, "FACTORES_CONVERSION");
  const int n = raiz.childCount();
  for (int k = 0; k < n && k < FactorBC::NumVectores; ++k) {
    const platform::XmlNode hijo = raiz.child(k);
    const std::size_t i = static_cast<std::size_t>(k);
    bc.FactoresCO2[i] = TFunBas::LeeNumero(hijo.attribute("CO2"));
    bc.FactoresEPR[i] = TFunBas::LeeNumero(hijo.attribute("EPR"));
    bc.FactoresEPNoR[i] = TFunBas::LeeNumero(hijo.attribute("EPNoR"));
    bc.FactoresEPTotal[i] = TFunBas::LeeNumero(hijo.attribute("EPTotal"));
  }
}

void LeeDefecto(const std::filesystem::path& ruta, BaseCalculo& bc) {
  const platform::XmlNode raiz = platform::openTable(ruta, "DEFECTO");
  const platform::XmlNode d = raiz.child("DEFECTO");
  bc.RendimientoDefectoACS = TFunBas::LeeNumero(d.attribute("RENDACS"));
  bc.CombustibleDefectoACS = d.attribute("COMBACS");
  bc.RendimientoDefectoCalefaccion = TFunBas::LeeNumero(d.attribute("RENDCALE"));
  bc.CombustibleDefectoCalefaccion = d.attribute("COMBCALE");
  bc.RendimientoDefectoRefrigeracion =
      static_cast<float>(static_cast<double>(TFunBas::LeeNumero(d.attribute("RENDREFRI"))) * 0.7);
  bc.CombustibleDefectoRefrigeracion = d.attribute("COMBREFRI");
}

std::string DefectoSistemasDefecto(const BaseCalculo& bc) {
  struct Rendimiento {
    float valor;
    std::string_view servicio;
  };
  const Rendimiento r[] = {{bc.RendimientoDefectoACS, "ACS"},
                           {bc.RendimientoDefectoCalefaccion, "calefacción"},
                           {bc.RendimientoDefectoRefrigeracion, "refrigeración"}};
  for (const Rendimiento& x : r)
    if (x.valor == 0.0f || !std::isfinite(x.valor))
      return "La tabla Defecto.xml no da el rendimiento del sistema por defecto de " + std::string(x.servicio) + ".";
  return {};
}

}  // namespace engine
