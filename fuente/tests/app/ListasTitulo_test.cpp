// Degree list, type of work by index, uses and the argument rule of the program entry.
#include "app/ListasTitulo.h"

#include <gtest/gtest.h>

#include "app/EntradaPrograma.h"
#include "platform/RecordingDialog.h"

namespace {

TEST(ListasTitulo, IndiceTitulacionExacto) {
  EXPECT_EQ(IndiceTitulacion("Otros"), 21);
  EXPECT_EQ(IndiceTitulacion("Arquitecto técnico"), 2);
  EXPECT_EQ(IndiceTitulacion("arquitecto"), 0);
  EXPECT_EQ(IndiceTitulacion(""), 0);
  EXPECT_EQ(IndiceTitulacion("Astronauta"), 0);
}

TEST(ListasTitulo, TipoDeObraSinBlancoFinal) {
  EXPECT_EQ(kTiposObra[9].item, "Reforma <25% envolvente ");
  EXPECT_EQ(TextoTipoCalculoHE(9), "Reforma <25% envolvente");
  EXPECT_EQ(IndiceTipoCalculoHE("Reforma <25% envolvente"), 9);
  EXPECT_EQ(IndiceTipoCalculoHE("Reforma <25% envolvente "), -1);
  EXPECT_EQ(IndiceTipoCalculoHE("Reforma >25% envolvente + Clima + ACS"), 2);
  EXPECT_FALSE(TextoTipoCalculoHE(-1));
  EXPECT_FALSE(TextoTipoCalculoHE(10));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(IndiceTipoCalculoHE(*TextoTipoCalculoHE(i)), i);
}

TEST(ListasTitulo, UsosYCodigos) {
  EXPECT_EQ(CodigoCondicionesUso(0), "Residencial");
  EXPECT_EQ(CodigoCondicionesUso(2), "Residencial");
  EXPECT_EQ(CodigoCondicionesUso(3), "8hB");
  EXPECT_EQ(CodigoCondicionesUso(7), "12hM");
  EXPECT_EQ(CodigoCondicionesUso(14), "24hA");
  EXPECT_EQ(CodigoCondicionesUso(15), "");
  EXPECT_TRUE(EsUsoResidencial(2));
  EXPECT_FALSE(EsUsoResidencial(3));
}

TEST(EntradaPrograma, DosArgumentosEsMalUso) {
  platform::RecordingDialog rec;
  EXPECT_EQ(CompruebaArgumentos(1), std::nullopt);
  EXPECT_EQ(CompruebaArgumentos(2), std::nullopt);  // one argument, accepted and ignored
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(CompruebaArgumentos(3), 1);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "AVISO");
  EXPECT_EQ(rec.messages[0].text, "Mal uso");
  EXPECT_EQ(CompruebaArgumentos(7), 1);
  EXPECT_FALSE(CarpetaDelEjecutable(nullptr).empty());
}

}  // namespace
