// Value formats of the certificate part.

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/contabilidad/Conversion.h"
#include "platform/Dates.h"
#include "platform/Numbers.h"
#include "project/EscritorCertificadoSecciones.h"

namespace certificado {

std::string NumeroCertificado(double valor, int decimales) {
  if (!std::isfinite(valor)) valor = 0;
  if (decimales < 0) decimales = 0;
  // Five significant digits, as the registry's own tools write them; a value of
  // six or more whole digits keeps every one of them, since cutting them would
  // change the figure (and an exponent is no number to the schema).
  if (valor != 0) {
    const int exponente = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
    if (exponente < 5 && 4 - exponente < decimales) {
      if (auto r = platform::parseDouble(platform::formatFixed(valor, 4 - exponente))) valor = *r;
    }
  }
  return platform::formatFixed(valor, decimales);
}

std::string VectorEnergeticoCertificado(std::string_view combustible, std::string_view provincia) {
  // The grid the calculation booked, by any name of the province.
  if (combustible == "Electricidad")
    return std::string(engine::contabilidad::TextoDeVector(engine::contabilidad::ElectricidadDeProvincia(provincia)));
  // clang-format off
  struct Par { std::string_view programa, certificado; };
  static constexpr std::array<Par, 4> kRenombrados{{
      {"Gasoleo_C", "GasoleoC"},
      {"Biomasa_Pellet", "BiomasaPellet"},
      {"Biomasa_Otros", "BiomasaOtros"},
      {"Biocarburantes", "Biocarburante"},  // the schema's spelling
  }};
  // clang-format on
  for (const Par& p : kRenombrados)
    if (combustible == p.programa) return std::string(p.certificado);
  return std::string(combustible);
}

// A date the file cannot read is left out, never copied as it stands.
std::string FechaCertificado(std::string_view fecha) {
  const auto f = platform::readDate(fecha);
  return f ? platform::formatDateShort(*f) : std::string();
}

namespace {
// clang-format off
struct Uso { const char* tipo; const char* perfil; };
constexpr std::array<Uso, 15> kUsos{{
    {"ViviendaUnifamiliar",        "residencial-24h-baja"},
    {"BloqueDeViviendaCompleto",   "residencial-24h-baja"},
    {"ViviendaIndividualEnBloque", "residencial-24h-baja"},
    {"EdificioUsoTerciario", "noresidencial-8h-baja"},
    {"EdificioUsoTerciario", "noresidencial-8h-media"},
    {"EdificioUsoTerciario", "noresidencial-8h-alta"},
    {"EdificioUsoTerciario", "noresidencial-12h-baja"},
    {"EdificioUsoTerciario", "noresidencial-12h-media"},
    {"EdificioUsoTerciario", "noresidencial-12h-alta"},
    {"EdificioUsoTerciario", "noresidencial-16h-baja"},
    {"EdificioUsoTerciario", "noresidencial-16h-media"},
    {"EdificioUsoTerciario", "noresidencial-16h-alta"},
    {"EdificioUsoTerciario", "noresidencial-24h-baja"},
    {"EdificioUsoTerciario", "noresidencial-24h-media"},
    {"EdificioUsoTerciario", "noresidencial-24h-alta"},
}};
// clang-format on
}  // namespace

std::string TipoDeEdificioCertificado(int uso) {
  return uso >= 0 && uso < static_cast<int>(kUsos.size()) ? kUsos[static_cast<std::size_t>(uso)].tipo : "";
}

std::string PerfilDeUsoCertificado(int uso) {
  return uso >= 0 && uso < static_cast<int>(kUsos.size()) ? kUsos[static_cast<std::size_t>(uso)].perfil
                                                          : "residencial-24h-baja";
}

}  // namespace certificado
