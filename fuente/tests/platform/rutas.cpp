// Files found whatever the letter case of their names.
#include "Rutas.h"

#include <gtest/gtest.h>

#include "platform/Rutas.h"

namespace {

// Each folder and file on disk is lower case or mixed, and the request differs in letter case, so
// the expected value is the spelling stored on disk.
TEST(Rutas, NombresConOtraMayuscula) {
  pruebas::TempDir dir;
  std::filesystem::create_directories(dir / "bmp" / "materiales");
  pruebas::writeFile(dir / "bmp" / "blancolimpio.bmp", "x");
  pruebas::writeFile(dir / "bmp" / "materiales" / "LH.bmp", "x");
  using platform::RutaSinMayusculas;
  EXPECT_EQ(RutaSinMayusculas(dir / "bmp" / "Blancolimpio.bmp"), dir / "bmp" / "blancolimpio.bmp");
  // Two components differ here: the folder `Materiales` and the ending `.BMP` must both be
  // matched.
  EXPECT_EQ(RutaSinMayusculas(dir / "bmp" / "Materiales" / "LH.BMP"), dir / "bmp" / "materiales" / "LH.bmp");
  EXPECT_EQ(RutaSinMayusculas(dir / "bmp" / "blancolimpio.bmp"), dir / "bmp" / "blancolimpio.bmp");
  EXPECT_EQ(RutaSinMayusculas(dir / "bmp" / "Otra.bmp"), dir / "bmp" / "Otra.bmp");  // none: as given
}

}  // namespace
