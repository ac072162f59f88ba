#include <gtest/gtest.h>

#include "reports/FormatoInforme.h"

namespace {

struct CasoFijo {
  double x;
  int d;
  const char* texto;
};

TEST(FormatoInforme, Fijo) {
  const CasoFijo casos[] = {
      {123.456, 2, "123,46"},   {0.5, 1, "0,5"},     {0, 2, "0,00"},
      {-10, 2, "-10,00"},       {-0.001, 2, "0,00"}, {12345.67, 2, "12346,00"},  // five significant digits, padded
      {120000, 2, "120000,00"},                                                  // never the exponent form
      {123456.7, 0, "123457"},  {4.812, 3, "4,812"}, {112.4f, 0, "112"},
      {2.9999, 3, "3,000"},     {4.25, 1, "4,3"},    {-4.25, 1, "-4,3"},  // halves away from zero
  };
  for (const auto& c : casos) EXPECT_EQ(informe::Fijo(c.x, c.d), c.texto) << c.x << " " << c.d;
}

TEST(FormatoInforme, General) {
  const std::pair<double, const char*> casos[] = {
      {12.5, "12,5"},          {100, "100"},       {123.456, "123,46"}, {0.62f, "0,62"},           {0, "0"},
      {0.0123456, "0,012346"}, {123456, "123456"}, {-2.5, "-2,5"},      {0.000001234, "1,234E-6"},
  };
  for (const auto& [x, texto] : casos) EXPECT_EQ(informe::General(x), texto) << x;
}

// One rule, two notations: the listings write a figure wider than the precision in
// scientific form, the report its whole integer part; both round halves away from zero.
TEST(FormatoInforme, ConYSinExponente) {
  struct Caso {
    double x;
    int d;  // decimals; -1 the general format
    const char *informe, *listado;
  };
  const Caso casos[] = {
      {123456, 0, "123456", "1,2346E05"},
      {99999.6, -1, "100000", "1E05"},
      {120000, 2, "120000,00", "1,2E05"},
      {-123456, -1, "-123456", "-1,2346E05"},
      {99999.4, 0, "99999", "99999"},
      {0.125, 2, "0,13", "0,13"},
      {2.5, 0, "3", "3"},
      {1.005, 2, "1,00", "1,00"},  // the double lies below the half
      {0.000012345, -1, "0,000012345", "0,000012345"},
      {-0.004, 2, "0,00", "0,00"},
  };
  const informe::Notacion listado{5, ',', true, 2};
  for (const auto& c : casos) {
    if (c.d < 0) {
      EXPECT_EQ(informe::General(c.x), c.informe) << c.x;
      EXPECT_EQ(informe::TextoGeneral(c.x, listado), c.listado) << c.x;
    } else {
      EXPECT_EQ(informe::Fijo(c.x, c.d), c.informe) << c.x;
      EXPECT_EQ(informe::TextoFijo(c.x, c.d, listado), c.listado) << c.x;
    }
  }
}

}  // namespace
