/*
 * Builds the Spanish sentence that explains a service's stored areas. The kind's text decides
 * which parts appear: hot water first, then heating and cooling together or alone, and the result
 * is empty when none of the three is named.
 */
#include "systems/AreasServicio.h"

#include "model/SistemaResidencial.h"
#include "platform/Numbers.h"

namespace sistemas {

namespace {

std::string M2(float v) { return platform::formatFixed(static_cast<double>(v), 2, ',') + " m2"; }

}  // namespace

std::string TextoAreasServicio(const SistemaResidencial& s) {
  const std::string tipo = s.GetTipo();
  // The services are found by substring, so a mixed kind can set several flags at once; the
  // unaccented spelling is what has to match.
  const bool acs = tipo.find("ACS") != std::string::npos;
  const bool calefaccion = tipo.find("Calefaccion") != std::string::npos;
  const bool refrigeracion = tipo.find("Refrigeracion") != std::string::npos;
  std::string t;
  if (acs) t = "ACS: el servicio abastece " + M2(s.GetSupACS()) + " de la superficie habitable.";
  if (!calefaccion && !refrigeracion) return t;
  const std::string servicios = calefaccion && refrigeracion ? "La calefacción y la refrigeración"
                                : calefaccion                ? "La calefacción"
                                                             : "La refrigeración";
  const std::string guardada =
      calefaccion && refrigeracion
          ? "calefacción " + M2(s.GetSupCalefaccion()) + ", refrigeración " + M2(s.GetSupRefrigeracion())
          : M2(calefaccion ? s.GetSupCalefaccion() : s.GetSupRefrigeracion());
  // The space is needed only when the hot water sentence comes before this one.
  if (!t.empty()) t += " ";
  t += servicios + (calefaccion && refrigeracion ? " se reparten" : " se reparte") +
       " entre los servicios según su potencia instalada (un servicio de rendimiento estacional "
       "abastece toda la superficie): la superficie guardada con el servicio (" +
       guardada + ") es informativa y no interviene en el cálculo.";
  return t;
}

}  // namespace sistemas
