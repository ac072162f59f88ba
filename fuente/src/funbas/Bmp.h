#pragma once
// In-memory BMP codec: the pictures of a building are kept as BMP file bytes,
// and the project file stores them as PNG.

#include <cstdint>
#include <vector>

// Reads an uncompressed 24- or 32-bit BMP into RGBA pixels, top row first.
// Returns 0 on success; -1 shorter than 54 bytes; 1 not "BM"; 2 another depth;
// 3 shorter than the pixel data it announces. Width and height are written
// before the depth and size checks; the pixels only on success.
int DecodificaBMP(std::vector<std::uint8_t>& pixeles, unsigned& ancho, unsigned& alto,
                  const std::vector<std::uint8_t>& bmp);

// Appends a 24-bit BMP of the RGB pixels (top row first) to `bmp`.
// Returns false, appending nothing, when `rgb` holds fewer than ancho x alto pixels.
bool CodificaBMP(std::vector<std::uint8_t>& bmp, const std::vector<std::uint8_t>& rgb, unsigned ancho, unsigned alto);
