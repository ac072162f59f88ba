// The window of each page name, registered once at the main window's creation.
#include <QDialog>

#include "app/Uform1.h"
#include "building/Uedificio.h"
#include "compliance/Uhe1.h"
#include "reports/Uimpresor.h"
#include "results/Uresultadost.h"
#include "systems/Uequipos.h"

void TForm1::RegistraVentanas() {
  // How a page window joins the program: its subsystem adds one line here,
  //   RegistraVentanaPagina(Pagina::Global, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) {
  //     return std::make_unique<TDefEdificio>(e, s);
  //   });
  // and its constructor takes (EstadoPrograma&, ServiciosVentanaPrincipal&): the state for the
  // project's data, the services for what only the main window does (save, duplicate, switch
  // building, the calculation gate CompruebaAccesoCalculo, back to the title page VuelveATitulo…).
  // A window never receives TForm1, so it never reaches into the main window's controls.
  // The pages and their windows: Global and Muros (TDefEdificio), Equipos (TTEquipos),
  // Resultados and Comparacion (TResultadosT), HE1 (THE1), Imprimir (TImpresor, opened by
  // Imprimir). A page without a line opens nothing and the router returns to the title page.
  for (const Pagina pagina : {Pagina::Global, Pagina::Muros})
    RegistraVentanaPagina(
        pagina, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<TDefEdificio>(e, s); });
  RegistraVentanaPagina(Pagina::Equipos, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) {
    return std::make_unique<TTEquipos>(e, s);
  });
  for (const Pagina pagina : {Pagina::Resultados, Pagina::Comparacion})
    RegistraVentanaPagina(
        pagina, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<TResultadosT>(e, s); });
  RegistraVentanaPagina(Pagina::HE1,
                        [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) { return std::make_unique<THE1>(e, s); });
  RegistraVentanaPagina(Pagina::Imprimir, [](EstadoPrograma& e, ServiciosVentanaPrincipal& s) {
    return std::make_unique<TImpresor>(e, s);
  });
}
