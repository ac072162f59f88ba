#pragma once
// The program's run on an application object already made: the argument rule,
// then the main window until it closes.

#include <filesystem>

class QApplication;
namespace platform::qt {
class QtUserDialog;
}

// `argumentos` counts the program name and the program's own arguments. Returns
// the exit code: 1 for a refused command line ("Mal uso"), else the message
// loop's. `dialogo`, when given, shows the gauge and the status of long runs.
int EjecutaPrograma(QApplication& app, int argumentos, const std::filesystem::path& carpetaPrograma,
                    const std::filesystem::path& directorioActual, platform::qt::QtUserDialog* dialogo);
