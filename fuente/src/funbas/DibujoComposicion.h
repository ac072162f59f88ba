#pragma once
// Pictures the main window makes for other windows: the section of a layered
// composition drawn from the layer pictures, and the reduction of a large
// picture to the box that shows it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ImagenRGB {
  unsigned ancho = 0;
  unsigned alto = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, top row first
};

// Reads a 24- or 32-bit BMP file; false when it is missing or unreadable.
bool LeeImagenBmp(const std::filesystem::path& ruta, ImagenRGB& imagen);
// Writes a 24-bit BMP file; false when it cannot be written.
bool GuardaImagenBmp(const std::filesystem::path& ruta, const ImagenRGB& imagen);

// Section of an element: walls ("Muros_...") drawn left to right, 74 pixels
// high, 2 pixels per centimetre; slabs top to bottom, 200 pixels wide, 1 pixel
// per centimetre (a "TT" layer at most 20). Layer pictures come from
// bmp/Materiales/ and bmp/MaterialesT/ under `carpetaPrograma`. Without
// "vacio.bmp" the result is empty; a missing layer picture leaves a white layer.
ImagenRGB DibujaComposicion(const std::filesystem::path& carpetaPrograma, const std::vector<std::string>& codigos,
                            const std::vector<std::string>& espesores, int numCapas, const std::string& grupo);

// Reduces the picture `origen` into a box of anchoCaja x altoCaja pixels by
// taking the top-left source pixel of each cell, and saves it as a 24-bit BMP
// at `destino`. False, with the reason, when the source cannot be read or the
// destination written.
bool ProcesaImagen24(const std::filesystem::path& origen, const std::filesystem::path& destino, int anchoCaja,
                     int altoCaja, bool reducir, std::string* error = nullptr);
