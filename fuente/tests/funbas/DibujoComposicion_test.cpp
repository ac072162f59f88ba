// Composition section drawing and picture reduction.
#include "funbas/DibujoComposicion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Rutas.h"

namespace {

// Builds a flat w x h picture with three bytes per pixel and rows one after another, the layout
// that Pixel reads back.
ImagenRGB Color(unsigned w, unsigned h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  ImagenRGB img;
  img.ancho = w;
  img.alto = h;
  for (unsigned i = 0; i < w * h; ++i) img.rgb.insert(img.rgb.end(), {r, g, b});
  return img;
}

// The offset is (y * ancho + x) * 3: in a picture 27 wide, (10, 10) starts at byte (10 * 27 + 10)
// * 3 = 840. The index is unchecked, so the size has to be tested before a pixel is read.
std::array<std::uint8_t, 3> Pixel(const ImagenRGB& img, unsigned x, unsigned y) {
  const auto* p = &img.rgb[(static_cast<std::size_t>(y) * img.ancho + x) * 3];
  return {p[0], p[1], p[2]};
}

// Lays out the picture folders under a temporary root: walls take theirs from Materiales and slabs
// from MaterialesT. Different colours let a pixel tell which file it came from. gtest builds a new
// fixture for each test, so a test may delete a picture without touching the others.
class Dibujo : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto m = tmp.path() / "bmp" / "Materiales";
    const auto t = tmp.path() / "bmp" / "MaterialesT";
    std::filesystem::create_directories(m);
    std::filesystem::create_directories(t);
    ASSERT_TRUE(GuardaImagenBmp(m / "vacio.bmp", Color(1, 1, 255, 255, 255)));
    ASSERT_TRUE(GuardaImagenBmp(m / "LH.BMP", Color(10, 74, 200, 0, 0)));
    ASSERT_TRUE(GuardaImagenBmp(m / "CapaSinDibujo.bmp", Color(10, 74, 0, 0, 200)));
    ASSERT_TRUE(GuardaImagenBmp(m / "TerrenoPared.BMP", Color(15, 74, 0, 120, 0)));
    ASSERT_TRUE(GuardaImagenBmp(t / "TT.BMP", Color(200, 10, 50, 50, 50)));
    ASSERT_TRUE(GuardaImagenBmp(t / "CapaSinDibujo.bmp", Color(200, 10, 0, 0, 200)));
    ASSERT_TRUE(GuardaImagenBmp(t / "TerrenoSuelo.BMP", Color(200, 12, 0, 120, 0)));
  }
  pruebas::TempDir tmp;
};

TEST_F(Dibujo, MuroDeDosCapasYTerreno) {
  // Walls grow sideways at 200 pixels per metre, and the thickness may use a comma or a point:
  // 0,015 gives 3 columns and 0.12 gives 24. The pixel at x = 10 therefore lies in the second
  // layer, which falls back to the blue CapaSinDibujo.
  auto img = DibujaComposicion(tmp.path(), {"LH", "QQ"}, {"0,015", "0.12"}, 2, "Muros_exterior-interior");
  EXPECT_EQ(img.alto, 74u);
  EXPECT_EQ(img.ancho, 27u);  // 3 + 24 pixels
  EXPECT_EQ(Pixel(img, 1, 10), (std::array<std::uint8_t, 3>{200, 0, 0}));
  EXPECT_EQ(Pixel(img, 10, 10), (std::array<std::uint8_t, 3>{0, 0, 200}));  // no picture for "QQ"
  img = DibujaComposicion(tmp.path(), {"LH"}, {"0,015"}, 1, "Muros_terreno-interior");
  EXPECT_EQ(img.ancho, 18u);  // the ground first, at its own width
  EXPECT_EQ(Pixel(img, 0, 0), (std::array<std::uint8_t, 3>{0, 120, 0}));
  // Too thin to show.
  EXPECT_EQ(DibujaComposicion(tmp.path(), {"LH"}, {"0,004"}, 1, "Muros_exterior-interior").ancho, 0u);
}

TEST_F(Dibujo, ForjadoTTYSinCapas) {
  // Slabs stack downwards at a fixed width of 200. The same 0,5 gives 20 rows for TT but 50 for
  // LH, which has no picture in MaterialesT and so takes the fallback one.
  auto img = DibujaComposicion(tmp.path(), {"TT"}, {"0,5"}, 1, "Forjados_exterior-interior");
  EXPECT_EQ(img.ancho, 200u);
  EXPECT_EQ(img.alto, 20u);
  img = DibujaComposicion(tmp.path(), {"LH"}, {"0,5"}, 1, "Forjados_exterior-interior");
  EXPECT_EQ(img.alto, 50u);
  img = DibujaComposicion(tmp.path(), {}, {}, 0, "Forjados_interior-terreno");
  EXPECT_EQ(img.alto, 12u);  // only the ground picture
  EXPECT_EQ(DibujaComposicion(tmp.path(), {"TT"}, {"0,009"}, 1, "Forjados_interior-interior").alto, 0u);
  // Without vacio.bmp the whole drawing comes back empty, even though LH.BMP is still there.
  std::filesystem::remove(tmp.path() / "bmp" / "Materiales" / "vacio.bmp");
  EXPECT_EQ(DibujaComposicion(tmp.path(), {"LH"}, {"0,1"}, 1, "Muros_exterior-interior").rgb.size(), 0u);
}

TEST(ProcesaImagen24, ReduceTomandoElPixelSuperiorIzquierdo) {
  pruebas::TempDir tmp;
  ImagenRGB img;
  img.ancho = 1000;
  img.alto = 800;
  img.rgb.resize(1000 * 800 * 3);
  for (unsigned y = 0; y < 800; ++y)
    for (unsigned x = 0; x < 1000; ++x) {
      // Each pixel encodes its own position: x = 700 is stored as 188 and 2 (2 * 256 + 188), while
      // y keeps just its remainder modulo 256.
      auto* p = &img.rgb[(y * 1000 + x) * 3];
      p[0] = static_cast<std::uint8_t>(x % 256);
      p[1] = static_cast<std::uint8_t>(y % 256);
      p[2] = static_cast<std::uint8_t>(x / 256);
    }
  ASSERT_TRUE(GuardaImagenBmp(tmp / "grande.bmp", img));
  std::string error;
  ASSERT_TRUE(ProcesaImagen24(tmp / "grande.bmp", tmp / "reducida.bmp", 241, 249, true, &error)) << error;
  ImagenRGB r;
  ASSERT_TRUE(LeeImagenBmp(tmp / "reducida.bmp", r));
  EXPECT_EQ(r.ancho, 241u);
  EXPECT_EQ(r.alto, 249u);
  for (unsigned x : {0u, 1u, 100u, 240u})
    for (unsigned y : {0u, 7u, 248u}) {
      // Truncation picks one source pixel with no averaging: x = 100 gives 414.9, so column 414,
      // stored as 158 and 1. The two axes scale apart, by about 4.15 and 3.21.
      const unsigned sx = static_cast<unsigned>(x * (1000.0 / 241.0));
      const unsigned sy = static_cast<unsigned>(y * (800.0 / 249.0));
      EXPECT_EQ(Pixel(r, x, y),
                (std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(sx % 256), static_cast<std::uint8_t>(sy % 256),
                                             static_cast<std::uint8_t>(sx / 256)}))
          << x << "," << y;
    }
  // A box larger than 480 x 272 has its own buffer.
  EXPECT_TRUE(ProcesaImagen24(tmp / "grande.bmp", tmp / "otra.bmp", 900, 700, true, &error));
  EXPECT_FALSE(ProcesaImagen24(tmp / "no.bmp", tmp / "x.bmp", 10, 10, true, &error));
  // A missing destination folder is a failure; it is not created.
  EXPECT_FALSE(ProcesaImagen24(tmp / "grande.bmp", tmp / "no" / "x.bmp", 10, 10, true, &error));
}

}  // namespace
