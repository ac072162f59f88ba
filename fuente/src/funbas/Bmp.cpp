/*
 * Converts between BMP bytes in memory and pixel rows held top first. Decoding reads the fixed
 * header, then the colour table if the depth needs one, then the rows, and touches the pixel
 * output only after the sizes have been checked against the buffer. Encoding appends header and
 * rows, then patches in the file size. Both swap blue and red, and both assemble numbers byte by
 * byte, so the machine's byte order does not matter.
 */
#include "funbas/Bmp.h"

#include <cstddef>

namespace {

// The caller guarantees that i + 3 is inside the buffer. Each byte is widened before shifting,
// since a promoted int shifted by 24 could reach the sign bit.
std::uint32_t Lee32(const std::vector<std::uint8_t>& b, std::size_t i) {
  return static_cast<std::uint32_t>(b[i]) | (static_cast<std::uint32_t>(b[i + 1]) << 8) |
         (static_cast<std::uint32_t>(b[i + 2]) << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}

void Escribe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void Escribe16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

int DecodificaBMP(std::vector<std::uint8_t>& pixeles, unsigned& ancho, unsigned& alto,
                  const std::vector<std::uint8_t>& bmp) {
  // The header reads below end at byte 49, so this one test covers them.
  if (bmp.size() < 54) return -1;
  if (bmp[0] != 'B' || bmp[1] != 'M') return 1;
  // Full 32-bit fields; a negative height is a top-down bitmap.
  const std::uint64_t offset = Lee32(bmp, 10);
  const std::int32_t anchoLeido = static_cast<std::int32_t>(Lee32(bmp, 18));
  const std::int32_t altoLeido = static_cast<std::int32_t>(Lee32(bmp, 22));
  const bool deArribaAbajo = altoLeido < 0;
  ancho = anchoLeido < 0 ? 0u : static_cast<unsigned>(anchoLeido);
  // Negated in 64 bits because -2147483648 has no positive 32-bit counterpart.
  alto =
      deArribaAbajo ? static_cast<unsigned>(-static_cast<std::int64_t>(altoLeido)) : static_cast<unsigned>(altoLeido);

  const unsigned bits = bmp[28] | (bmp[29] << 8);
  const std::uint32_t compresion = Lee32(bmp, 30);
  const bool paleta = bits == 1 || bits == 4 || bits == 8;
  // Paletted bitmaps only uncompressed (RLE is refused as another kind).
  if (!(bits == 24 || bits == 32 || (paleta && compresion == 0))) return 2;
  // An empty or negative size has no picture, and nothing downstream can encode one.
  if (anchoLeido <= 0 || alto == 0) return 4;

  // Colour table: after the information header, 4 bytes (blue, green, red, 0) each.
  std::vector<std::uint8_t> colores;
  if (paleta) {
    const std::uint64_t inicio = 14ull + Lee32(bmp, 14);
    const std::uint64_t maximo = 1ull << bits;
    const std::uint64_t usados = Lee32(bmp, 46);
    // With 4 bits, a count of 0 or of 300 both give 16 entries.
    const std::uint64_t n = usados == 0 || usados > maximo ? maximo : usados;
    if (inicio > bmp.size() || n > (bmp.size() - inicio) / 4) return 3;
    colores.assign(bmp.begin() + static_cast<std::ptrdiff_t>(inicio),
                   bmp.begin() + static_cast<std::ptrdiff_t>(inicio + 4 * n));
  }
  // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, giving 16 bytes
  // rather than 15.
  const std::uint64_t stride = (std::uint64_t{bits} * ancho + 31) / 32 * 4;
  // Written without a product that could overflow for a forged header.
  if (offset > bmp.size()) return 3;
  const std::uint64_t disponible = bmp.size() - offset;
  // The division needs the refusal of a zero height above.
  if (stride > disponible / alto) return 3;

  pixeles.assign(static_cast<std::size_t>(ancho) * alto * 4, 0);
  const std::uint64_t c = bits / 8;
  // A 32-bit bitmap whose fourth bytes are all 0 does not use them as alpha.
  bool usaAlfa = false;
  if (c == 4) {
    for (std::uint64_t y = 0; y < alto && !usaAlfa; ++y)
      for (std::uint64_t x = 0; x < ancho; ++x)
        if (bmp[offset + y * stride + 4 * x + 3] != 0) {
          usaAlfa = true;
          break;
        }
  }
  for (std::uint64_t y = 0; y < alto; ++y) {
    // In a bottom-up file of 3 rows, output row 0 comes from stored row 2.
    const std::uint64_t filaOrigen = deArribaAbajo ? y : alto - 1 - y;
    const std::uint8_t* fila = bmp.data() + offset + filaOrigen * stride;
    std::uint8_t* destino = pixeles.data() + y * ancho * 4;
    for (std::uint64_t x = 0; x < ancho; ++x) {
      std::uint8_t* d = destino + 4 * x;
      if (paleta) {
        // Pixels packed from the high bits; an index beyond the table is black.
        const std::uint64_t bit = x * bits;
        // With 4 bits, pixel 0 shifts by 4 and takes the high half of the byte; pixel 1 shifts by
        // 0 and takes the low half.
        const unsigned indice = (fila[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        const bool hay = 4ull * indice + 3 < colores.size();
        d[0] = hay ? colores[4 * indice + 2] : 0;
        d[1] = hay ? colores[4 * indice + 1] : 0;
        d[2] = hay ? colores[4 * indice + 0] : 0;
        d[3] = 255;
        continue;
      }
      const std::uint8_t* p = fila + c * x;
      d[0] = p[2];
      d[1] = p[1];
      d[2] = p[0];
      d[3] = (c == 4 && usaAlfa) ? p[3] : 255;
    }
  }
  return 0;
}

bool CodificaBMP(std::vector<std::uint8_t>& bmp, const std::vector<std::uint8_t>& rgb, unsigned ancho, unsigned alto) {
  const std::uint64_t stride = (3ull * ancho + 3) / 4 * 4;
  if (static_cast<std::uint64_t>(rgb.size()) < 3ull * ancho * alto) return false;
  // The buffer may already hold bytes, so the size and its position count from here.
  const std::size_t inicio = bmp.size();
  bmp.reserve(inicio + 54 + static_cast<std::size_t>(stride * alto));
  bmp.push_back('B');
  bmp.push_back('M');
  Escribe32(bmp, 0);  // file size, filled in below
  Escribe32(bmp, 0);
  Escribe32(bmp, 54);
  Escribe32(bmp, 40);
  Escribe32(bmp, ancho);
  // A positive height declares bottom-up rows, which the loop below must match by starting at the
  // last one.
  Escribe32(bmp, alto);
  Escribe16(bmp, 1);
  Escribe16(bmp, 24);
  for (int k = 0; k < 6; ++k) Escribe32(bmp, 0);
  // Testing before decrementing lets the unsigned counter handle row 0 and stop without wrapping.
  for (std::uint64_t y = alto; y-- > 0;) {
    const std::uint8_t* fila = rgb.data() + y * ancho * 3;
    for (std::uint64_t x = 0; x < ancho; ++x) {
      bmp.push_back(fila[3 * x + 2]);
      bmp.push_back(fila[3 * x + 1]);
      bmp.push_back(fila[3 * x + 0]);
    }
    for (std::uint64_t k = 3ull * ancho; k < stride; ++k) bmp.push_back(0);
  }
  const std::uint32_t total = static_cast<std::uint32_t>(bmp.size() - inicio);
  for (int k = 0; k < 4; ++k) bmp[inicio + 2 + k] = static_cast<std::uint8_t>(total >> (8 * k));
  return true;
}
