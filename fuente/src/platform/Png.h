#pragma once
// PNG encode/decode of 8-bit RGB pixels (rows top to bottom), over lodepng.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct RgbImage {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 3 bytes
};

// Returns 0 on success, else a codec error code (see pngErrorText).
unsigned encodePng(const RgbImage& image, std::vector<std::uint8_t>& png);
unsigned decodePng(const std::vector<std::uint8_t>& png, RgbImage& image);
std::string pngErrorText(unsigned code);

// Whole file into bytes; false when it cannot be read.
bool loadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
bool saveFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace platform
