#include "funbas/Bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Pon32(Bytes& b, std::size_t i, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A bitmap header of a depth and size, pixel data left zero.
Bytes Cabecera(int ancho, int alto, int bits, std::size_t datos) {
  Bytes b(54 + datos, 0);
  b[0] = 'B';
  b[1] = 'M';
  Pon32(b, 2, static_cast<std::uint32_t>(b.size()));
  Pon32(b, 10, 54);
  Pon32(b, 14, 40);
  Pon32(b, 18, static_cast<std::uint32_t>(ancho));
  Pon32(b, 22, static_cast<std::uint32_t>(alto));
  b[26] = 1;
  b[28] = static_cast<std::uint8_t>(bits);
  return b;
}

TEST(Bmp, BlancoDeUnPixel) {
  Bytes bmp;
  ASSERT_TRUE(CodificaBMP(bmp, {255, 255, 255}, 1, 1));
  ASSERT_EQ(bmp.size(), 58u);
  EXPECT_EQ(bmp[2], 58);
  EXPECT_EQ(bmp[10], 54);
  EXPECT_EQ(bmp[28], 24);
  EXPECT_EQ(bmp[57], 0);
  Bytes rgba;
  unsigned w = 0, h = 0;
  ASSERT_EQ(DecodificaBMP(rgba, w, h, bmp), 0);
  EXPECT_EQ(w, 1u);
  EXPECT_EQ(h, 1u);
  EXPECT_EQ(rgba, (Bytes{255, 255, 255, 255}));
}

TEST(Bmp, RellenoDeFilasEIdaYVuelta) {
  for (unsigned ancho : {3u, 4u}) {
    const unsigned alto = 2;
    Bytes rgb;
    for (unsigned i = 0; i < ancho * alto; ++i) {
      rgb.push_back(static_cast<std::uint8_t>(10 * i + 1));
      rgb.push_back(static_cast<std::uint8_t>(10 * i + 2));
      rgb.push_back(static_cast<std::uint8_t>(10 * i + 3));
    }
    Bytes bmp;
    ASSERT_TRUE(CodificaBMP(bmp, rgb, ancho, alto));
    EXPECT_EQ(bmp.size(), 54u + 12u * alto) << ancho;
    // The first stored row is the bottom one, blue first.
    EXPECT_EQ(bmp[54], rgb[3 * ancho + 2]);
    EXPECT_EQ(bmp[56], rgb[3 * ancho + 0]);
    Bytes rgba;
    unsigned w = 0, h = 0;
    ASSERT_EQ(DecodificaBMP(rgba, w, h, bmp), 0);
    ASSERT_EQ(rgba.size(), 4u * ancho * alto);
    for (unsigned i = 0; i < ancho * alto; ++i) {
      EXPECT_EQ(rgba[4 * i + 0], rgb[3 * i + 0]);
      EXPECT_EQ(rgba[4 * i + 1], rgb[3 * i + 1]);
      EXPECT_EQ(rgba[4 * i + 2], rgb[3 * i + 2]);
      EXPECT_EQ(rgba[4 * i + 3], 255);
    }
  }
}

TEST(Bmp, TreintaYDosBitsEnOrdenAzulVerdeRojoAlfa) {
  Bytes bmp = Cabecera(2, 1, 32, 8);
  const std::uint8_t px[8] = {10, 20, 30, 0, 40, 50, 60, 0};
  std::copy(px, px + 8, bmp.begin() + 54);
  Bytes rgba;
  unsigned w = 0, h = 0;
  ASSERT_EQ(DecodificaBMP(rgba, w, h, bmp), 0);
  // Fourth bytes all 0: not alpha, opaque.
  EXPECT_EQ(rgba, (Bytes{30, 20, 10, 255, 60, 50, 40, 255}));
  bmp[57] = 128;
  ASSERT_EQ(DecodificaBMP(rgba, w, h, bmp), 0);
  EXPECT_EQ(rgba, (Bytes{30, 20, 10, 128, 60, 50, 40, 0}));
}

TEST(Bmp, DeArribaAbajoYCamposDe32Bits) {
  // Height -2: the first stored row is the top one.
  Bytes bmp = Cabecera(1, -2, 24, 8);
  bmp[54 + 2] = 200;  // top pixel red
  bmp[58 + 0] = 100;  // bottom pixel blue
  Bytes rgba;
  unsigned w = 0, h = 0;
  ASSERT_EQ(DecodificaBMP(rgba, w, h, bmp), 0);
  EXPECT_EQ(h, 2u);
  EXPECT_EQ(rgba, (Bytes{200, 0, 0, 255, 0, 0, 100, 255}));
  // A width of 65536 is read whole (and the short buffer is then refused).
  Bytes ancho = Cabecera(65536, 1, 24, 12);
  EXPECT_EQ(DecodificaBMP(rgba, w, h, ancho), 3);
  EXPECT_EQ(w, 65536u);
  Bytes grande;
  ASSERT_TRUE(CodificaBMP(grande, Bytes(3 * 70000, 7), 70000, 1));
  ASSERT_EQ(DecodificaBMP(rgba, w, h, grande), 0);
  EXPECT_EQ(w, 70000u);
}

TEST(Bmp, CabecerasMalas) {
  Bytes rgba{1, 2, 3};
  unsigned w = 9, h = 9;
  EXPECT_EQ(DecodificaBMP(rgba, w, h, Bytes(53, 0)), -1);
  Bytes bmp = Cabecera(2, 2, 24, 16);
  bmp[1] = 'N';
  EXPECT_EQ(DecodificaBMP(rgba, w, h, bmp), 1);
  bmp = Cabecera(2, 3, 16, 16);
  EXPECT_EQ(DecodificaBMP(rgba, w, h, bmp), 2);
  EXPECT_EQ(w, 2u);
  EXPECT_EQ(h, 3u);
  Bytes rle = Cabecera(2, 2, 8, 16);
  Pon32(rle, 30, 1);  // run-length encoded
  EXPECT_EQ(DecodificaBMP(rgba, w, h, rle), 2);
  EXPECT_EQ(rgba, (Bytes{1, 2, 3}));
  EXPECT_EQ(DecodificaBMP(rgba, w, h, Cabecera(2, 2, 24, 15)), 3);
  Bytes forjado = Cabecera(0x7fffffff, 0x7fffffff, 32, 16);
  EXPECT_EQ(DecodificaBMP(rgba, w, h, forjado), 3);
  bmp = Cabecera(1, 1, 24, 4);
  Pon32(bmp, 10, 0xffffff00u);
  EXPECT_EQ(DecodificaBMP(rgba, w, h, bmp), 3);
  EXPECT_EQ(rgba, (Bytes{1, 2, 3}));
  Bytes salida;
  EXPECT_FALSE(CodificaBMP(salida, Bytes(5, 0), 1, 2));
  EXPECT_TRUE(salida.empty());
}

// Without pixels there is no picture: nothing downstream could encode one.
TEST(Bmp, TamanoVacioONegativo) {
  const struct { int ancho, alto; } casos[] = {{0, 1}, {1, 0}, {0, 0}, {-3, 2}, {-1, -1}};
  for (const auto& c : casos) {
    Bytes rgba{7};
    unsigned w = 9, h = 9;
    EXPECT_EQ(DecodificaBMP(rgba, w, h, Cabecera(c.ancho, c.alto, 24, 64)), 4) << c.ancho << "x" << c.alto;
    EXPECT_EQ(rgba, Bytes{7});
  }
}

// A paletted bitmap: the colour table after the header, then rows of packed indices.
Bytes ConPaleta(int bits, int ancho, const std::vector<std::uint32_t>& colores, const Bytes& filas, int alto = 1) {
  const std::size_t tabla = 4 * colores.size();
  Bytes b = Cabecera(ancho, alto, bits, tabla + filas.size());
  Pon32(b, 10, static_cast<std::uint32_t>(54 + tabla));
  Pon32(b, 46, static_cast<std::uint32_t>(colores.size()));
  for (std::size_t i = 0; i < colores.size(); ++i) Pon32(b, 54 + 4 * i, colores[i]);  // 0x00RRGGBB
  std::copy(filas.begin(), filas.end(), b.begin() + static_cast<std::ptrdiff_t>(54 + tabla));
  return b;
}

TEST(Bmp, PaletasDeUnoCuatroYOchoBits) {
  const std::uint32_t rojo = 0xff0000, verde = 0x00ff00, azul = 0x0000ff;
  const Bytes R{255, 0, 0, 255}, V{0, 255, 0, 255}, A{0, 0, 255, 255}, N{0, 0, 0, 255};
  auto une = [](std::initializer_list<Bytes> px) {
    Bytes t;
    for (const Bytes& p : px) t.insert(t.end(), p.begin(), p.end());
    return t;
  };
  const struct {
    const char* nombre;
    Bytes bmp;
    unsigned ancho, alto;
    Bytes pixeles;
  } casos[] = {
      // 1 bit: high bit first; a row of 3 pixels is padded to 4 bytes.
      {"1 bit", ConPaleta(1, 3, {rojo, azul}, {0b01000000, 0, 0, 0}), 3, 1, une({R, A, R})},
      {"4 bits", ConPaleta(4, 3, {rojo, verde, azul}, {0x21, 0x00, 0, 0}), 3, 1, une({A, V, R})},
      // 8 bits, two rows bottom-up, an index beyond the table (black).
      {"8 bits", ConPaleta(8, 2, {rojo, verde, azul}, {2, 1, 0, 0, 0, 9, 0, 0}, 2), 2, 2, une({R, N, A, V})},
  };
  for (const auto& c : casos) {
    Bytes rgba;
    unsigned w = 0, h = 0;
    ASSERT_EQ(DecodificaBMP(rgba, w, h, c.bmp), 0) << c.nombre;
    EXPECT_EQ(w, c.ancho) << c.nombre;
    EXPECT_EQ(h, c.alto) << c.nombre;
    EXPECT_EQ(rgba, c.pixeles) << c.nombre;
  }
  // A colour table cut short is a damaged file.
  Bytes corta = ConPaleta(8, 1, {rojo}, {0, 0, 0, 0});
  Pon32(corta, 46, 0);  // 256 colours announced
  Bytes rgba;
  unsigned w = 0, h = 0;
  EXPECT_EQ(DecodificaBMP(rgba, w, h, corta), 3);
}

}  // namespace
