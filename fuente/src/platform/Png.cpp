/*
 * Encodes and decodes PNG pictures in memory with lodepng, and reads and writes whole files as
 * bytes. The picture functions return a lodepng error code, 0 for success, which pngErrorText
 * turns into words; the file functions return a bool. Coding and file access are separate steps
 * joined by a byte vector that the caller owns.
 */
#include "platform/Png.h"

#include <lodepng.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/Durable.h"

namespace platform {

namespace {
// lodepng's "zero width or height is invalid": its encoder does not check it itself.
constexpr unsigned kEmptyImage = 93;
}  // namespace

unsigned encodePng(const RgbImage& image, std::vector<std::uint8_t>& png) {
  // lodepng appends to the vector it is given, so old content would otherwise stay in front of the
  // new picture.
  png.clear();
  if (image.width == 0 || image.height == 0) return kEmptyImage;
  // The pixel count must match exactly, three bytes each. Widening before the multiplication keeps
  // a large width times height from wrapping in unsigned.
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) return 84;
  return lodepng::encode(png, image.pixels, image.width, image.height, LCT_RGB, 8);
}

unsigned encodePng(const RgbaImage& image, std::vector<std::uint8_t>& png) {
  png.clear();
  if (image.width == 0 || image.height == 0) return kEmptyImage;
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) return 84;
  // The encoder would pick the smallest colour type (RGB for an opaque picture):
  // the file keeps RGBA, 8 bits per channel, whatever the pixels.
  lodepng::State estado;
  // Without this the raw and file colour types set below would not be binding for the output.
  estado.encoder.auto_convert = 0;
  estado.info_raw.colortype = LCT_RGBA;
  estado.info_raw.bitdepth = 8;
  estado.info_png.color.colortype = LCT_RGBA;
  estado.info_png.color.bitdepth = 8;
  return lodepng::encode(png, image.pixels, image.width, image.height, estado);
}

unsigned decodePng(const std::vector<std::uint8_t>& png, RgbImage& image) {
  // Reset first and filled only after success, so a failed decode leaves an empty image.
  image = RgbImage{};
  std::vector<unsigned char> pixels;
  unsigned w = 0;
  unsigned h = 0;
  const unsigned err = lodepng::decode(pixels, w, h, png, LCT_RGB, 8);
  if (err) return err;
  image.width = w;
  image.height = h;
  image.pixels = std::move(pixels);
  return 0;
}

std::string pngErrorText(unsigned code) { return lodepng_error_text(code); }

// An empty file is a success with no bytes; false with an empty vector means that it could not be
// opened.
bool loadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool saveFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  return writeFileDurably(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace platform
