// The forms the program writes numbers in, one table: each row is the text one named
// form gives and the text every caller of that form relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Numbers.h"

namespace {

using platform::complianceFixed;
using platform::complianceGeneral;
using platform::formatFixed;
using platform::formatSignificant;
using platform::listingFixed;
using platform::listingGeneral;
using platform::reportFixed;
using platform::reportGeneral;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FormatosNumero, CadaFormaConSusTextos) {
  struct Caso {
    std::string texto;
    const char* esperado;
  };
  // clang-format off
  const Caso casos[] = {
      // Fixed: every decimal asked, an exact half to even, never "-0", no number is 0.
      {formatFixed(450.27, 1, ','), "450,3"},
      {formatFixed(123456, 1, ','), "123456,0"},  // no exponent form, no cut
      {formatFixed(0.144, 2, ','), "0,14"},
      {formatFixed(41.6, 0, ','), "42"},
      {formatFixed(-0.0001, 2, ','), "0,00"},
      {formatFixed(2.5, 2), "2.50"},
      {formatFixed(2.5, 0), "2"},
      {formatFixed(0.125, 2), "0.12"},
      {formatFixed(kNan, 1), "0.0"},
      {formatFixed(-kInf, 0), "0"},
      {formatFixed(1e20, 0), "100000000000000000000"},
      // Significant digits in fixed decimals, halves away from zero, scientific when wide.
      {formatSignificant(1234.5678, 5, 2, ','), "1234,60"},
      {formatSignificant(0.125, 5, 2, ','), "0,13"},
      {formatSignificant(-2.5, 5, 0, ','), "-3"},
      {formatSignificant(0.0012345, 3, 5, ','), "0,00123"},
      {formatSignificant(123456, 5, 2, ','), "1,2346E+05"},
      {formatSignificant(100000, 5, 1, '.'), "1.0000E+05"},
      {formatSignificant(-0.001, 5, 2, ','), "0,00"},
      {formatSignificant(kNan, 5, 2, ','), "NAN"},
      {formatSignificant(-kInf, 5, 2, ','), "-INF"},
      // The reports: five significant digits, the whole integer part, "-" for no number.
      {reportFixed(123.456, 2), "123,46"},
      {reportFixed(0.5, 1), "0,5"},
      {reportFixed(0, 2), "0,00"},
      {reportFixed(-10, 2), "-10,00"},
      {reportFixed(-0.001, 2), "0,00"},
      {reportFixed(12345.67, 2), "12346,00"},  // five significant digits, padded
      {reportFixed(120000, 2), "120000,00"},   // never the exponent form
      {reportFixed(123456.7, 0), "123457"},
      {reportFixed(112.4f, 0), "112"},
      {reportFixed(2.9999, 3), "3,000"},
      {reportFixed(4.25, 1), "4,3"},
      {reportFixed(-4.25, 1), "-4,3"},
      {reportFixed(2.5, 0), "3"},
      {reportFixed(1.005, 2), "1,00"},  // the double lies below the half
      {reportFixed(kNan, 2), "-"},
      {reportGeneral(12.5), "12,5"},
      {reportGeneral(100), "100"},
      {reportGeneral(123.456), "123,46"},
      {reportGeneral(0.62f), "0,62"},
      {reportGeneral(0), "0"},
      {reportGeneral(0.0123456), "0,012346"},
      {reportGeneral(123456), "123456"},
      {reportGeneral(99999.6), "100000"},
      {reportGeneral(-2.5), "-2,5"},
      {reportGeneral(0.000012345), "0,000012345"},
      {reportGeneral(0.000001234), "1,234E-6"},
      {reportGeneral(kInf), "-"},
      // The listings: the reports' rule, scientific without a sign for a wide figure.
      {listingGeneral(100, 5, 1, '.'), "100"},
      {listingGeneral(0.9f, 5, 2, ','), "0,9"},  // a float's binary tail never shows
      {listingGeneral(412.35f * 0.5, 5, 1, ','), "206,18"},
      {listingGeneral(318.181818, 4, 2, '.'), "318.2"},
      {listingGeneral(99999.6, 5, 1, '.'), "1E5"},  // rounds into a sixth integer digit
      {listingGeneral(123456, 5, 2, '.'), "1.2346E05"},
      {listingGeneral(-123456, 5, 2, ','), "-1,2346E05"},
      {listingGeneral(0.000001, 5, 1, '.'), "1E-6"},
      {listingGeneral(0, 5, 1, '.'), "0"},
      {listingFixed(12.6, 5, 0, '.'), "13"},
      {listingFixed(-15.2, 5, 0, '.'), "-15"},
      {listingFixed(-0.3, 5, 0, '.'), "0"},
      {listingFixed(123456, 5, 0, '.'), "1.2346E05"},
      {listingFixed(120000, 5, 2, ','), "1,2E05"},
      {listingFixed(99999.4, 5, 0, ','), "99999"},
      {listingFixed(2.8f, 4, 2, ','), "2,80"},
      {listingFixed(1234.5678, 4, 2, '.'), "1235.00"},  // no more than four significant digits
      // Compliance: every decimal asked, scientific with a sign when wide, "0" for no number.
      {complianceFixed(1234.56, 15, 1, ','), "1234,6"},
      {complianceFixed(1234.567, 5, 2, ','), "1234,57"},
      {complianceFixed(0.6, 5, 2, '.'), "0.60"},
      {complianceFixed(123456, 5, 1, ','), "1,2346E+05"},
      {complianceFixed(-0.001, 5, 2, ','), "0,00"},
      {complianceFixed(kNan, 5, 2, ','), "0"},
      {complianceGeneral(0.331, ','), "0,331"},
      {complianceGeneral(0, ','), "0"},
      {complianceGeneral(2.5, '.'), "2.5"},
      {complianceGeneral(123456, ','), "1,2346E+005"},
      {complianceGeneral(0.000001, ','), "1E-006"},
      {complianceGeneral(0.000012345, ','), "0,000012345"},
      {complianceGeneral(kInf, ','), "0"},
  };
  // clang-format on
  for (std::size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].texto, casos[i].esperado) << "fila " << i;
}

// The value a field keeps is the number its text shows.
TEST(FormatosNumero, ElValorGuardadoEsElMostrado) {
  const std::pair<double, int> casos[] = {{450.27, 1}, {12.34, 1}, {0.144, 2}, {41.6, 0}, {-0.0001, 2}, {2.5, 0}};
  const double guardados[] = {450.3, 12.3, 0.14, 42, 0, 2};
  for (std::size_t i = 0; i < std::size(casos); ++i)
    EXPECT_DOUBLE_EQ(platform::roundToDecimals(casos[i].first, casos[i].second), guardados[i]) << casos[i].first;
}

}  // namespace
