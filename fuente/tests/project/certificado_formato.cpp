// Value formats of the certificate: numbers, energy vectors, dates, use words.

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "project/EscritorCertificadoSecciones.h"

using certificado::NumeroCertificado;

TEST(CertificadoFormato, NumbersHaveFiveSignificantDigitsAndAPoint) {
  struct Caso {
    double valor;
    int decimales;
    const char* texto;
  };
  // Rounding comes in two steps, first to five significant digits and then to the decimals asked
  // for. 12.34567 becomes 12.346 and is padded to 12.3460; 987.654 becomes 987.65 and then
  // 987.650. 99999.7 rounds up to 100000 and gains its two decimals. A negative value that rounds
  // to zero loses its sign.
  const Caso casos[] = {
      {2.5, 2, "2.50"},
      {0, 2, "0.00"},
      {12.34567, 4, "12.3460"},
      {12.3456, 2, "12.35"},
      {42.6, 0, "43"},
      {987.654, 3, "987.650"},
      {0.0125, 4, "0.0125"},
      {2400, 2, "2400.00"},
      {0.8, 3, "0.800"},
      {0.12345678, 4, "0.1235"},
      {-0.25, 2, "-0.25"},
      {-0.001, 2, "0.00"},
      {99999.7, 2, "100000.00"},
      // Six or more whole digits stay whole, never an exponent.
      {123456.78, 2, "123456.78"},
      {1234567, 0, "1234567"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NumeroCertificado(c.valor, c.decimales), c.texto) << c.valor;
  // Single-precision fields are widened as they are.
  EXPECT_EQ(NumeroCertificado(0.92f, 2), "0.92");
  // Infinity has no decimal form, so it is written as zero.
  EXPECT_EQ(NumeroCertificado(std::numeric_limits<double>::infinity(), 2), "0.00");
}

TEST(CertificadoFormato, NumbersIgnoreTheLocale) {
  const char* antes = std::setlocale(LC_NUMERIC, nullptr);
  // The text setlocale returns may be overwritten by a later call, so it is copied before the
  // locale changes.
  const std::string guardado = antes ? antes : "C";
  // A null result means the locale was not changed, so skipping here leaves nothing to restore.
  if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8") == nullptr) GTEST_SKIP() << "no Spanish locale installed";
  // The Spanish locale uses a decimal comma, which would show here if the formatting followed it.
  EXPECT_EQ(NumeroCertificado(12.3456, 2), "12.35");
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(CertificadoFormato, EnergyVectors) {
  struct Caso {
    const char* combustible;
    const char* provincia;
    const char* vector;
  };
  // The province matters only for plain "Electricidad": the islands, Ceuta and Melilla have their
  // own vectors, and an unknown province counts as mainland. A vector that already names its
  // territory keeps it, even for a building elsewhere. Other fuels lose their underscore, and a
  // text not in the table passes through unchanged.
  const Caso casos[] = {
      {"Electricidad", "Las Palmas", "ElectricidadCanarias"},
      {"Electricidad", "Santa Cruz de Tenerife", "ElectricidadCanarias"},
      {"Electricidad", "Illes Balears", "ElectricidadBaleares"},
      {"Electricidad", "Ceuta", "ElectricidadCeutayMelilla"},
      {"Electricidad", "Melilla", "ElectricidadCeutayMelilla"},
      {"Electricidad", "Madrid", "ElectricidadPeninsular"},
      {"Electricidad", "Baleares", "ElectricidadBaleares"},  // any name of the province
      {"Electricidad", "Atlántida", "ElectricidadPeninsular"},
      {"ElectricidadBaleares", "Madrid", "ElectricidadBaleares"},
      {"ElectricidadPeninsular", "Las Palmas", "ElectricidadPeninsular"},
      {"GasNatural", "Madrid", "GasNatural"},
      {"Gasoleo_C", "Madrid", "GasoleoC"},
      {"Biomasa_Pellet", "Madrid", "BiomasaPellet"},
      {"Biomasa_Otros", "Madrid", "BiomasaOtros"},
      {"Biocarburantes", "Madrid", "Biocarburante"},  // the schema's word
      {"electricidad", "Madrid", "electricidad"},     // exact texts only
      {"", "Madrid", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(certificado::VectorEnergeticoCertificado(c.combustible, c.provincia), c.vector)
        << c.combustible << " / " << c.provincia;
}

TEST(CertificadoFormato, TertiaryUsesHaveTheirTypeAndProfile) {
  EXPECT_EQ(certificado::TipoDeEdificioCertificado(0), "ViviendaUnifamiliar");
  EXPECT_EQ(certificado::TipoDeEdificioCertificado(1), "BloqueDeViviendaCompleto");
  EXPECT_EQ(certificado::TipoDeEdificioCertificado(2), "ViviendaIndividualEnBloque");
  // Uses 3 to 14 share one tertiary type, while 15 is past the last use and gives an empty text.
  for (int uso = 3; uso <= 14; ++uso) EXPECT_EQ(certificado::TipoDeEdificioCertificado(uso), "EdificioUsoTerciario");
  EXPECT_EQ(certificado::TipoDeEdificioCertificado(15), "");
  EXPECT_EQ(certificado::PerfilDeUsoCertificado(2), "residencial-24h-baja");
  // The type does not tell tertiary uses apart, but the profile does: hours and intensity vary
  // from 3 to 7 to 14.
  EXPECT_EQ(certificado::PerfilDeUsoCertificado(3), "noresidencial-8h-baja");
  EXPECT_EQ(certificado::PerfilDeUsoCertificado(7), "noresidencial-12h-media");
  EXPECT_EQ(certificado::PerfilDeUsoCertificado(14), "noresidencial-24h-alta");
}
