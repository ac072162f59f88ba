// The building window's rule for a refused text: the value held stays, unless the key
// itself refuses that value, and one message says which.
#include "building/Entradas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/RecordingDialog.h"

namespace {

TEST(Entradas, UnTextoRechazadoDejaElValorQueSeTeniaSiLaClaveLoAdmite) {
  platform::RecordingDialog rec;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* texto;
    const char* clave;
    float anterior;
    float valor;
    const char* dice;  // part of the one message; "" none
  };
  const Caso casos[] = {
      {"4,5", "EVEII", 3, 4.5f, ""},
      {"12a", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"1e39", "EVEII", 3, 3, "se mantiene el valor anterior: 3"},
      {"2,5", "NVentanas", 2, 2, "se mantiene el valor anterior: 2"},  // a count is whole
      {"x", "ClaveQueNoExiste", 7, 7, "se mantiene el valor anterior: 7"},
      // A held value below the key's minimum (a record's 0) or no number gives way to the default.
      {"12a", "EVEII", 0, 5, "se toma un valor de: 5"},
      {"-5", "EVEII", nan, 5, "se toma un valor de: 5"},
      {"2,5", "NVentanas", 1.5f, 2, "se toma un valor de: 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " \"" + c.texto + "\"");
    rec.clear();
    EXPECT_FLOAT_EQ(edificio::ValidaEntrada(c.texto, c.clave, c.anterior), c.valor);
    ASSERT_EQ(rec.messages.size(), *c.dice ? 1u : 0u);
    if (*c.dice) {
      EXPECT_NE(rec.messages[0].text.find(c.dice), std::string::npos) << rec.messages[0].text;
    }
  }
}

}  // namespace
