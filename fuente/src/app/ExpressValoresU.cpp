/*
 * Finds the default U values for a construction period and a winter zone. A climate zone code
 * becomes a letter, a year of construction becomes a period index, and the pair selects one node
 * of the XML table. LeeValoresDefectoU gives back either a full set or nothing plus a message
 * ready to show.
 */
#include "app/ExpressValoresU.h"

#include <cctype>
#include <cmath>

#include "dominio/OpcionesInstalacion.h"
#include "funbas/Parametros.h"
#include "platform/Xml.h"

namespace {

// Works byte by byte after comparing lengths, so it suits the plain ASCII period names.
bool IgualSinCaja(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Codes ending in "c" share the letter of the plain ones: "D3" and "D3c" both give "D".
struct FilaLetra {
  std::string_view letra;
  std::array<std::string_view, 8> codigos;
};

// clang-format off
constexpr FilaLetra kLetras[] = {
    {"alfa", {"alfa1c", "alfa2c", "alfa3c", "alfa4c", "", "", "", ""}},
    {"A", {"A1", "A2", "A3", "A4", "A1c", "A2c", "A3c", "A4c"}},
    {"B", {"B1", "B2", "B3", "B4", "B1c", "B2c", "B3c", "B4c"}},
    {"C", {"C1", "C2", "C3", "C4", "C1c", "C2c", "C3c", "C4c"}},
    {"D", {"D1", "D2", "D3", "D4", "D1c", "D2c", "D3c", "D4c"}},
    {"E", {"E1", "E2", "E3", "E4", "E1c", "E2c", "E3c", "E4c"}},
};
// clang-format on

}  // namespace

std::string LetraInviernoExpress(std::string_view zona) {
  if (zona.empty()) return {};
  for (const FilaLetra& f : kLetras)
    for (std::string_view c : f.codigos)
      if (c == zona) return std::string(f.letra);
  return {};
}

// `motivo` is written only on failure. The letter is tested before the file is opened because it
// serves as the name of the child node to look up.
std::optional<ValoresU> LeeValoresDefectoU(const std::filesystem::path& fichero, const std::string& periodo,
                                           const std::string& letra, std::string& motivo) {
  const std::string cabecera = "No se puede hacer la definición express: ";
  if (letra.empty()) {
    motivo = cabecera + "la zona climática del edificio no tiene zona de invierno (alfa, A, B, C, D o E).";
    return std::nullopt;
  }
  const platform::XmlOpenResult abierto = platform::openXml(fichero, "ValoresDefectoU");
  if (!abierto.ok) {
    motivo = abierto.message;
    return std::nullopt;
  }
  // Stays an empty node when the period is found but lacks the letter; the check for missing
  // values below then reports it.
  platform::XmlNode zona;
  bool hayPeriodo = false;
  for (int i = 0, n = abierto.root.childCount("Periodo"); i < n; ++i) {
    const platform::XmlNode p = abierto.root.child("Periodo", i);
    if (!IgualSinCaja(p.attributeView("nombre"), periodo)) continue;
    hayPeriodo = true;
    zona = p.child(letra);
    // The first period with the name is the one used, even if it has no values for the letter.
    break;
  }
  if (!hayPeriodo) {
    std::string periodos;
    for (const char* p : PeriodosConstruccion) periodos += (periodos.empty() ? "" : ", ") + opciones::TextoMostrado(p);
    motivo = cabecera + "el periodo de construcción \"" + periodo + "\" no está en la tabla de valores por defecto (" +
             periodos + ").";
    return std::nullopt;
  }
  // Completeness is settled for the whole set before a value is converted, so a caller never gets
  // a partly filled one.
  for (const char* nombre : NombresElementosU)
    if (zona.isEmpty() || !zona.hasAttribute(nombre)) {
      motivo = cabecera + "la tabla de valores por defecto no tiene valores U establecidos para el periodo \"" +
               periodo + "\" y la zona de invierno " + letra + ". Elija otro periodo o defina el edificio a mano.";
      return std::nullopt;
    }
  ValoresU u{};
  // The position in NombresElementosU must equal the ElementoU value, as `k` serves for both.
  for (int k = 0; k < NumElementosU; ++k)
    u[k] = TFunBas::ValidaParametro(zona.attribute(NombresElementosU[k]), k == UHueco ? "CoefUH" : "CoefU");
  return u;
}

std::optional<int> AnoDeTexto(std::string_view ano) {
  const std::optional<double> v = TFunBas::LeeNumeroCompleto(ano);
  // Rejects fractions and years without four figures: 1979.5 and 979 both give nothing.
  if (!v || *v != std::floor(*v) || *v < 1000 || *v > 9999) return std::nullopt;
  return static_cast<int>(*v);
}

int PeriodoDeAno(std::string_view ano) {
  const std::optional<int> leido = AnoDeTexto(ano);
  if (!leido) return -1;
  const int y = *leido;
  // A year on a boundary belongs to the later period, whose rules it was built under.
  if (y < 1979) return 0;
  // The limits are exclusive: 1979 to 2012 give 1, 2013 to 2018 give 2, and 2019 onwards gives 3.
  if (y < 2013) return 1;
  if (y < 2019) return 2;
  return 3;
}
