// Program entry: the argument rule, the program folder from the executable, the main window.
#include <QApplication>
#include <exception>

#include "app/EntradaPrograma.h"
#include "app/Uform1.h"
#include "platform/qt/QtDialog.h"

int main(int argc, char** argv) {
  const auto carpetaPrograma = CarpetaDelEjecutable(argc > 0 ? argv[0] : nullptr);
  const auto directorioActual = DirectorioDeTrabajo();
  // Qt takes its own options (-platform ...) out of argc; what is left are the program's.
  QApplication app(argc, argv);
  const int argumentos = argc;
  platform::qt::QtUserDialog dialogo;
  platform::setDialog(&dialogo);
  if (const auto salida = CompruebaArgumentos(argumentos)) return *salida;

  int r = 0;
  try {
    TForm1 form1(carpetaPrograma, directorioActual);
    dialogo.setGauge(form1.CGauge5);
    dialogo.setStatusWindow(&form1);
    form1.showMaximized();
    r = app.exec();
  } catch (const std::exception& e) {
    // Whatever escapes the window is told to the user; the program then ends as failed.
    dialogo.message("Error", e.what(), platform::Icon::Error);
    r = 1;
  }
  platform::setDialog(nullptr);
  return r;
}
