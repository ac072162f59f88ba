// A range open at one end is told by its finite end, typed or read from a file: a
// negative price "debe ser mayor o igual que 0 €", never "entre 0 € y INF €".

#include <gtest/gtest.h>

#include <string>

#include "funbas/Parametros.h"
#include "platform/RecordingDialog.h"
#include "project/LectorProyectoComun.h"

namespace {

TEST(RangoSinInfinito, UnExtremoAbiertoNoSeNombra) {
  struct Caso {
    const char* clave;
    const char* texto;
    const char* dice;
  };
  const Caso casos[] = {
      {"CosteMedida", "-100", "debe ser mayor o igual que 0 €"},
      {"AmortMedida", "-5", "debe ser mayor o igual que 0 años"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    const TFunBas::Parametro& p = *TFunBas::BuscaParametro(c.clave);
    // Read from a file.
    std::string aviso;
    lector::NumeroEnRango("Medida precio", c.texto, p, aviso);
    EXPECT_NE(aviso.find(c.dice), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find("INF"), std::string::npos) << aviso;
    // The imports' words for the range ("... que no está en el rango de 0 € en adelante").
    EXPECT_EQ(lector::TextoRango(p).find("INF"), std::string::npos) << lector::TextoRango(p);
    EXPECT_TRUE(lector::TextoRango(p).starts_with("en el rango de 0")) << lector::TextoRango(p);
    // Typed.
    platform::RecordingDialog rec;
    TFunBas::ValidaParametro(c.texto, c.clave);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_NE(rec.messages[0].text.find(c.dice), std::string::npos) << rec.messages[0].text;
    EXPECT_EQ(rec.messages[0].text.find("INF"), std::string::npos) << rec.messages[0].text;
  }
  // A closed range keeps its two ends.
  std::string aviso;
  lector::NumeroEnRango("Salto", "50", *TFunBas::BuscaParametro("Salto"), aviso);
  EXPECT_NE(aviso.find("debe estar entre 1"), std::string::npos) << aviso;
}

}  // namespace
