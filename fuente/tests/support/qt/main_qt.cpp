// Main of the window tests: one offscreen application for the whole binary, on
// a screen of the size the program is made for (1366 x 768), with a laptop's shorter
// ones beside it (1366 x 700, and 660 where a desktop's panel takes more) for the tests
// that place a window there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/QtDialog.h"

namespace {

// The offscreen platform takes its screens from a file.
std::filesystem::path PantallaOffscreen() {
  const auto f = std::filesystem::temp_directory_path() / ("talvo-pantalla-" + std::to_string(getpid()) + ".json");
  std::ofstream(f) << R"({"screens": [{"name": "Pantalla", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                   << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
                   << R"( {"name": "Portatil", "x": 1366, "y": 0, "width": 1366, "height": 700,)"
                   << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},)"
                   << R"( {"name": "PortatilPanel", "x": 2732, "y": 0, "width": 1366, "height": 660,)"
                   << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const char* plataforma = std::getenv("QT_QPA_PLATFORM");
  std::filesystem::path pantalla;
  if (!plataforma || std::string(plataforma) == "offscreen") {
    pantalla = PantallaOffscreen();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + pantalla.string()).c_str(), 1);
  }
  // The fixtures copied, so no window test can change them.
  const auto copia = std::filesystem::temp_directory_path() / ("talvo-fixtures-" + std::to_string(getpid()));
  std::filesystem::remove_all(copia);
  std::filesystem::copy(TALVO_FIXTURES, copia, std::filesystem::copy_options::recursive);
  setenv("TALVO_COPIA_FIXTURES", copia.string().c_str(), 1);
  int r = 0;
  {
    QApplication app(argc, argv);
    // As the program does: Qt sets the C library's locale from the environment.
    std::setlocale(LC_NUMERIC, "C");
    platform::qt::PreparaAplicacion(app);
    ::testing::InitGoogleTest(&argc, argv);
    r = RUN_ALL_TESTS();
  }
  std::error_code ec;
  if (!pantalla.empty()) std::filesystem::remove(pantalla, ec);
  std::filesystem::remove_all(copia, ec);
  return r;
}
