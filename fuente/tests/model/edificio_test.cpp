#include <gtest/gtest.h>

#include "model/EstadoPrograma.h"

TEST(Edificio, NuevoTieneZonaGrupoYComposiciones) {
  Edificio e;
  EXPECT_EQ(e.NumRecintos(), 1);
  EXPECT_EQ(e.NumHuecos(), 1);
  EXPECT_EQ(e.GetComposicion(51)->Nombre, "No definido");
}
