// Program entry: the program folder from the executable, the application, the main window.
#include <QApplication>
#include <clocale>

#include "app/EntradaPrograma.h"
#include "app/Uprograma.h"
#include "platform/qt/QtDialog.h"

int main(int argc, char** argv) {
  const auto carpetaPrograma = CarpetaDelEjecutable(argc > 0 ? argv[0] : nullptr);
  const auto directorioActual = DirectorioDeTrabajo();
  // Qt takes its own options (-platform ...) out of argc; what is left are the program's.
  QApplication app(argc, argv);
  // Qt sets the C library's locale from the environment; numbers in files and tables keep the point.
  std::setlocale(LC_NUMERIC, "C");
  platform::qt::QtUserDialog dialogo;
  platform::setDialog(&dialogo);
  const int r = EjecutaPrograma(app, argc, carpetaPrograma, directorioActual, &dialogo);
  platform::setDialog(nullptr);
  return r;
}
