#include "app/Uprograma.h"

#include <QApplication>
#include <exception>

#include "app/EntradaPrograma.h"
#include "app/Uform1.h"
#include "platform/Dialog.h"
#include "platform/qt/QtDialog.h"

int EjecutaPrograma(QApplication& app, int argumentos, const std::filesystem::path& carpetaPrograma,
                    const std::filesystem::path& directorioActual, platform::qt::QtUserDialog* dialogo) {
  platform::qt::PreparaAplicacion(app);
  if (const auto salida = CompruebaArgumentos(argumentos)) return *salida;
  try {
    TForm1 form1(carpetaPrograma, directorioActual);
    if (dialogo) {
      dialogo->setGauge(form1.CGauge5);
      dialogo->setStatusWindow(&form1);
    }
    form1.showMaximized();
    const int r = app.exec();
    if (dialogo) {
      dialogo->setGauge(nullptr);
      dialogo->setStatusWindow(nullptr);
    }
    return r;
  } catch (const std::exception& e) {
    // Whatever escapes the window is told to the user; the program then ends as failed.
    platform::dialog().message("Error", e.what(), platform::Icon::Error);
    return 1;
  }
}
