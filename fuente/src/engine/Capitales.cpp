/*
 * Reads a province's row from the capitals table and derives from it the mains-water and January
 * outdoor-air figures of a building at another altitude. BuscaCapital returns the row with its
 * numbers held to the ranges set here and the first bad one told in `fallo`. CalculaAguaRed takes
 * that Capital without looking at `fallo`, so checking it is up to the caller. When no row
 * matches, ProvinciaSinCapital supplies the sentence to show.
 */
#include "engine/Capitales.h"

#include <cmath>
#include <string_view>

#include "dominio/Provincias.h"
#include "engine/NumerosTabla.h"
#include "funbas/Parametros.h"
#include "funbas/Psicrometria.h"
#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 12> kAtributosAgua{"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                                                          "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
// Altitude correction of mains water, K per metre: colder months correct twice as much.
constexpr std::array<double, 12> kCorreccionAltitud{0.0066, 0.0066, 0.0066, 0.0033, 0.0033, 0.0033,
                                                    0.0033, 0.0033, 0.0033, 0.0066, 0.0066, 0.0066};
// February has 28 days, so the weights add up to the 365 that CalculaAguaRed divides by.
constexpr std::array<int, 12> kDiasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kCorreccionTemperaturaEnero = 0.01;  // K per metre
// What a capital's row may hold: the altitude as the entries take it, water that is
// liquid, outdoor air and a relative humidity.
constexpr RangoCampo kRangoCota{-300, 4000}, kRangoAguaRed{0, 50}, kRangoTemperaturaEnero{-50, 50},
    kRangoHumedad{0, 100};

}  // namespace

std::filesystem::path RutaCapitales(const std::filesystem::path& carpetaPrograma) {
  return carpetaPrograma / "database" / "Capitales.xml";
}

std::optional<Capital> BuscaCapital(const std::filesystem::path& ruta, const std::string& provincia) {
  const platform::XmlNode raiz = platform::openTable(ruta, "CAPITALES");
  std::optional<Capital> encontrada;
  const int n = raiz.childCount();
  for (int i = 0; i < n; ++i) {
    const platform::XmlNode fila = raiz.child(i);
    std::string p = fila.attribute("P");
    if (p != provincia && !MismaProvincia(p, provincia)) continue;
    Capital c;  // the last matching row wins
    c.provincia = std::move(p);
    c.ciudad = fila.attribute("C");
    c.comunidad = fila.attribute("CA");
    // One reader per row, so `fallo` concerns this row alone. The order of reading decides which
    // bad number is told: altitude, then water from January to December, then January's air.
    NumerosTabla numeros("Capitales.xml");
    const auto lee = [&](std::string_view campo, RangoCampo r) {
      return numeros.Lee(c.provincia, campo, fila.attribute(campo), r);
    };
    c.cota = platform::truncateToInt(lee("Cota", kRangoCota));
    for (int m = 1; m <= 12; ++m)
      c.aguaRed[static_cast<std::size_t>(m)] = lee(kAtributosAgua[static_cast<std::size_t>(m - 1)], kRangoAguaRed);
    c.temperaturaEnero = lee("TMEDENE", kRangoTemperaturaEnero);
    c.humedadEnero = lee("HUMENE", kRangoHumedad);
    c.fallo = numeros.Fallo();
    encontrada = std::move(c);
  }
  return encontrada;
}

std::string ProvinciaSinCapital(const std::string& provincia) {
  if (NombrePlano(provincia).empty())
    return "El edificio no tiene provincia, y sin ella la tabla de capitales (Capitales.xml) no da la temperatura "
           "del agua de red.";
  return "La provincia «" + provincia +
         "» no está en la tabla de capitales (Capitales.xml), que da la temperatura del agua de red.";
}

// The difference is positive above the capital, which cools the water, and negative below it,
// which warms it. From a capital at 600 m to a building at 1000 m, January water of 8 °C becomes 8
// - 400 * 0.0066 = 5.36 and July water of 20 °C becomes 20 - 400 * 0.0033 = 18.68.
void CalculaAguaRed(const Capital& capital, int altitud, DatosAguaRed& agua) {
  const int zc = capital.cota;
  // Taken in double: a forged table or altitude must not overflow the difference.
  const auto diferencia = static_cast<float>(static_cast<double>(altitud) - zc);
  double media = 0;
  for (int m = 1; m <= 12; ++m) {
    const std::size_t i = static_cast<std::size_t>(m - 1);
    const float t =
        static_cast<float>(capital.aguaRed[static_cast<std::size_t>(m)] - diferencia * kCorreccionAltitud[i]);
    agua[m] = t;
    media += kDiasMes[i] * static_cast<double>(t);
  }
  agua[DatosAguaRed::TemperaturaAguaRedAnual] = static_cast<float>(media * (1.0 / 365.0));

  const double tm = capital.temperaturaEnero;
  const double phi = capital.humedadEnero;
  agua[DatosAguaRed::TemperaturaEneroCapital] = capital.temperaturaEnero;
  agua[DatosAguaRed::HumedadEneroCapital] = capital.humedadEnero;
  const double pv = TFunBas::PresionSaturacion(tm) * phi * 0.01;
  double t = tm;
  double phiSitio = phi;
  // Air is corrected only upwards; at or below the capital its values stand. At 400 m higher, 5 °C
  // becomes 1 °C, and keeping the vapour pressure would lift 80 % humidity to about 106 %, hence
  // the cap at 100.
  if (zc < altitud) {
    // Colder air above the capital with the capital's vapour pressure.
    t = tm + (zc - altitud) * kCorreccionTemperaturaEnero;
    phiSitio = 100.0 * pv / TFunBas::PresionSaturacion(t);
    if (phiSitio > 100.0) phiSitio = 100.0;
  }
  agua[DatosAguaRed::TemperaturaExteriorEnero] = static_cast<float>(t);
  agua[DatosAguaRed::HumedadRelativaEnero] = static_cast<float>(phiSitio);
  agua[DatosAguaRed::AltitudCapital] = static_cast<float>(zc);
  // Worked out from the site's temperature and capped humidity, not from `pv`, which may exceed
  // saturation in the colder air.
  agua[DatosAguaRed::PresionVaporExteriorEnero] =
      static_cast<float>(TFunBas::PresionSaturacion(static_cast<float>(t)) * static_cast<float>(phiSitio) * 0.01);
}

}  // namespace engine
