// Value formats of the certificate part.

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/contabilidad/Conversion.h"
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

namespace {

bool Digitos(std::string_view t, std::size_t desde, std::size_t n) {
  if (desde + n > t.size()) return false;
  for (std::size_t i = desde; i < desde + n; ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

std::string Compone(int dia, int mes, int anyo) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes, anyo);
  return buf;
}

// Day, month and year of "d/m/yyyy" with one or two digits for day and month.
bool DiaMesAnyo(std::string_view t, char separador, int& dia, int& mes, int& anyo) {
  const std::size_t p1 = t.find(separador);
  if (p1 == std::string_view::npos || p1 == 0 || p1 > 2 || !Digitos(t, 0, p1)) return false;
  const std::size_t p2 = t.find(separador, p1 + 1);
  if (p2 == std::string_view::npos || p2 - p1 - 1 == 0 || p2 - p1 - 1 > 2 || !Digitos(t, p1 + 1, p2 - p1 - 1))
    return false;
  if (t.size() != p2 + 5 || !Digitos(t, p2 + 1, 4)) return false;
  dia = std::stoi(std::string(t.substr(0, p1)));
  mes = std::stoi(std::string(t.substr(p1 + 1, p2 - p1 - 1)));
  anyo = std::stoi(std::string(t.substr(p2 + 1)));
  return true;
}

}  // namespace

std::string FechaCertificado(std::string_view fecha) {
  int dia = 0, mes = 0, anyo = 0;
  bool leida = false;
  if (fecha.size() == 10 && Digitos(fecha, 0, 4) && fecha[4] == '-' && Digitos(fecha, 5, 2) && fecha[7] == '-' &&
      Digitos(fecha, 8, 2)) {
    anyo = std::stoi(std::string(fecha.substr(0, 4)));
    mes = std::stoi(std::string(fecha.substr(5, 2)));
    dia = std::stoi(std::string(fecha.substr(8, 2)));
    leida = true;
  } else {
    for (char sep : {'/', '-', '.'})
      if (DiaMesAnyo(fecha, sep, dia, mes, anyo)) {
        leida = true;
        break;
      }
  }
  if (!leida || dia < 1 || dia > 31 || mes < 1 || mes > 12) return std::string(fecha);
  return Compone(dia, mes, anyo);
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
