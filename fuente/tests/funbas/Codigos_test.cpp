#include "funbas/Codigos.h"

#include <gtest/gtest.h>

#include "funbas/Exigencias.h"

namespace {

using namespace TFunBas;

TEST(CodigosVidrio, PosicionesEnLasListas) {
  EXPECT_EQ(IndiceVidrio("4"), 0);
  EXPECT_EQ(IndiceVidrio("33,1a"), 3);
  EXPECT_EQ(IndiceVidrio("66,1a"), 6);
  EXPECT_EQ(IndiceDobleVidrio("4-6-6"), 1);
  EXPECT_EQ(IndiceDobleVidrio2("4-6-6"), 4);
  EXPECT_EQ(IndiceDobleVidrio("4-15-4"), 19);
  EXPECT_EQ(IndiceDobleVidrio2("4-15-4"), 18);
  EXPECT_EQ(IndiceDobleVidrio("4-20-66,1a"), 29);
  EXPECT_EQ(IndiceDobleVidrio2("4-12-4"), 13);
  for (const char* fuera : {"", "4-6-33.1", "4-10-4", "33.1", "4-6-4 "}) {
    EXPECT_EQ(IndiceVidrio(fuera), 0) << fuera;
    EXPECT_EQ(IndiceDobleVidrio(fuera), 0) << fuera;
    EXPECT_EQ(IndiceDobleVidrio2(fuera), 0) << fuera;
  }
}

TEST(CodigosMaterial, DosLetrasMayusculas) {
  EXPECT_TRUE(EsCodigoMaterial("AC"));
  EXPECT_TRUE(EsCodigoMaterial("ZI"));
  EXPECT_TRUE(EsCodigoMaterial("XX"));
  for (const char* no : {"ac", "A", "ACX", "", "ZZ", "Ac"}) EXPECT_FALSE(EsCodigoMaterial(no)) << no;
}

TEST(EtiquetasCombustible, Mapa) {
  EXPECT_EQ(EtiquetaCombustible("Electricidad"), "ELECTRICIDAD");
  EXPECT_EQ(EtiquetaCombustible("Biomasa_Pellet"), "BIOMASA");
  EXPECT_EQ(EtiquetaCombustible("Biomasa_Otros"), "BIOMASA");
  EXPECT_EQ(EtiquetaCombustible("Energiasolartermica"), "SOLAR TERMICA");
  EXPECT_EQ(EtiquetaCombustible("Energiasolarfotovoltaica"), "SOLAR FOTOVOLTAICA");
  EXPECT_EQ(EtiquetaCombustible("electricidad"), "");
  EXPECT_EQ(EtiquetaCombustible(""), "");
}

TEST(ExigenciaAplicable, PorTipoDeObra) {
  EXPECT_EQ(ExigenciaAplicable("HE4", ModoTrabajo::Existente, "Ampliación"), "NO");
  for (const char* k : {"HE0", "HE1Kq", "HE1Klim"})
    EXPECT_EQ(ExigenciaAplicable(k, ModoTrabajo::Existente, "Ampliación"), "SI");
  EXPECT_EQ(ExigenciaAplicable("HE0", ModoTrabajo::Existente, "Reforma >25% envolvente"), "NO");
  EXPECT_EQ(ExigenciaAplicable("HE1Kq", ModoTrabajo::Existente, "Reforma >25% envolvente"), "SI");
  // The U limits of a reform judge only what it renews, whatever the share of the envelope.
  for (std::string_view t : kTiposObra)
    EXPECT_EQ(ExigenciaAplicable("HE1Klim", ModoTrabajo::Existente, t), t.starts_with("Reforma") ? "NO" : "SI") << t;
  EXPECT_EQ(ExigenciaAplicable("HE4", ModoTrabajo::Existente, "Reforma <25% envolvente + ACS"), "SI");
  EXPECT_EQ(ExigenciaAplicable("HE0", ModoTrabajo::Existente, "Reforma <25% envolvente + Clima"), "NO");
  EXPECT_EQ(ExigenciaAplicable("HE4", ModoTrabajo::Existente, "Cambio de uso"), "SI");
  // HE3 §1.1 b: an extension or a change of use touches the lighting; no reform of the envelope,
  // the systems or the hot water does.
  for (std::string_view t : kTiposObra)
    EXPECT_EQ(ExigenciaAplicable("HE3", ModoTrabajo::Existente, t), t.starts_with("Reforma") ? "NO" : "SI") << t;
  EXPECT_EQ(ExigenciaAplicable("HE3", ModoTrabajo::Nuevo, "Reforma >25% envolvente"), "SI");
  EXPECT_EQ(ExigenciaAplicable("HE9", ModoTrabajo::Nuevo, ""), "SI");
  EXPECT_EQ(ExigenciaAplicable("HE0", ModoTrabajo::Existente, ""), "");
  EXPECT_EQ(ExigenciaAplicable("HE9", ModoTrabajo::Existente, "Ampliación"), "");
}

}  // namespace
