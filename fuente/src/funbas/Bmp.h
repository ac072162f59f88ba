#pragma once
// In-memory BMP codec: the pictures of a building are kept as BMP file bytes,
// and the project file stores them as PNG.

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads a 24- or 32-bit BMP, or an uncompressed 1-, 4- or 8-bit paletted one, into
// RGBA pixels, top row first. Returns 0 on success; -1 shorter than 54 bytes; 1 not
// "BM"; 2 another depth or a compressed palette; 3 shorter than the colour table or
// the pixel data it announces; 4 a width or height of 0, or a negative width. Width
// and height (0 for a negative width) are written before the depth and size checks;
// the pixels only on success.
int DecodificaBMP(std::vector<std::uint8_t>& pixeles, unsigned& ancho, unsigned& alto,
                  const std::vector<std::uint8_t>& bmp);

// Appends a 24-bit BMP of the RGB pixels (top row first) to `bmp`.
// Returns false, appending nothing, when `rgb` holds fewer than ancho x alto pixels.
bool CodificaBMP(std::vector<std::uint8_t>& bmp, const std::vector<std::uint8_t>& rgb, unsigned ancho, unsigned alto);
