// The window of each page name. Each page window's own subsystem adds its line
// here; a page without a line opens nothing and the router returns to the title page.
#include <QDialog>

#include "app/Uform1.h"

void TForm1::RegistraVentanas() {
  // RegistraVentanaPagina("Global", [](TForm1& f) { return std::make_unique<TDefEdificio>(f); });
  // "Muros" (TDefEdificio), "Equipos" (TTEquipos), "Resultados", "Temp", "Comparacion" (TResultadosT),
  // "HE1" (THE1), and "Imprimir" (TImpresor, opened by Imprimir) follow the same pattern.
}
