// Replays inputs through a fuzz target where libFuzzer is not linked (the
// regular build): every file named, and every file of every folder named, once.
// Options of libFuzzer ("-runs=0" ...) are ignored, so one test command serves both.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
void Ejecuta(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
  int n = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.empty() || arg[0] == '-') continue;
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
      std::vector<std::filesystem::path> ficheros;
      for (const auto& e : std::filesystem::recursive_directory_iterator(arg, ec))
        if (e.is_regular_file()) ficheros.push_back(e.path());
      std::sort(ficheros.begin(), ficheros.end());
      for (const auto& f : ficheros) {
        Ejecuta(f);
        ++n;
      }
    } else if (std::filesystem::is_regular_file(arg, ec)) {
      Ejecuta(arg);
      ++n;
    } else {
      std::fprintf(stderr, "No input at %s\n", arg.c_str());
      return 1;
    }
  }
  std::printf("%d inputs replayed\n", n);
  return 0;
}
