#pragma once
// Shared by the fuzz targets: a scratch program folder with the real tables,
// a dialogue that records instead of showing, and a fatal end that returns.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/RecordingDialog.h"

namespace fuzz {

// What fatalExit throws here, so that a refused data table is an outcome and
// not the end of the fuzzing process.
struct FinPrograma {
  int codigo;
};

inline void InstalaFinRecuperable() {
  platform::setFatalHandler([](int codigo) { throw FinPrograma{codigo}; });
}

// A finding: prints why and aborts, which libFuzzer and the replay both report.
[[noreturn]] inline void Fallo(const char* que) {
  std::fprintf(stderr, "FUZZ FINDING: %s\n", que);
  std::abort();
}

inline void Comprueba(bool condicion, const char* que) {
  if (!condicion) Fallo(que);
}

inline std::string LeeFichero(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void EscribeFichero(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A private scratch folder of this process, emptied on each call of Limpia.
class Carpeta {
 public:
  explicit Carpeta(const std::string& nombre) {
    ruta_ = std::filesystem::temp_directory_path() / (nombre + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ruta_);
  }
  ~Carpeta() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(const std::string& n) const { return ruta_ / n; }

 private:
  std::filesystem::path ruta_;
};

// A program folder with copies of the program's real tables, pictures and
// climate files (the calculation writes into database/, never the repository's).
inline std::filesystem::path CarpetaProgramaReal(const Carpeta& c) {
  namespace fs = std::filesystem;
  const fs::path origen = TALVO_PROGRAMA;
  const fs::path destino = c / "programa";
  if (!fs::exists(destino / "database")) {
    fs::create_directories(destino);
    for (const char* sub : {"database", "bmp"}) {
      fs::create_directories(destino / sub);
      for (const auto& e : fs::directory_iterator(origen / sub))
        if (e.is_regular_file()) fs::copy_file(e.path(), destino / sub / e.path().filename());
    }
    fs::create_directory_symlink(origen / "databaseCTE", destino / "databaseCTE");
  }
  return destino;
}

}  // namespace fuzz
