#pragma once
// PNG encode/decode of 8-bit RGB or RGBA pixels (rows top to bottom), over lodepng.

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

struct RgbaImage {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

// Returns 0 on success, else a codec error code (see pngErrorText); an image of
// width or height 0 is refused. The PNG has the image's channels: colour type RGB
// or RGBA, 8 bits per channel.
unsigned encodePng(const RgbImage& image, std::vector<std::uint8_t>& png);
unsigned encodePng(const RgbaImage& image, std::vector<std::uint8_t>& png);
// Any PNG, converted to 8-bit RGB (alpha dropped).
unsigned decodePng(const std::vector<std::uint8_t>& png, RgbImage& image);
std::string pngErrorText(unsigned code);

// Whole file into bytes; false when it cannot be read.
bool loadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
bool saveFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace platform
