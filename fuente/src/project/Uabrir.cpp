/*
 * The constructor runs the whole opening before it returns: FormCreate asks for a file through the
 * platform dialog, hands the choice to lector::AbreProyecto and keeps the result. Callers
 * therefore only construct the window and read its outcome.
 */
#include "project/Uabrir.h"

#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"

TAbrir::TAbrir(EstadoPrograma& estado, lector::ServiciosApertura servicios, QWidget* principal)
    : QDialog(principal), estado_(estado), servicios_(lector::ServiciosPorDefecto(std::move(servicios))) {
  setObjectName("TAbrir");
  FormCreate();
}

void TAbrir::FormCreate() {
  OpenDialog1.Filter = "Proyectos (*.xml);;Proyectos antiguos (*.txt *.TXT)";
  OpenDialog1.InitialDir = estado_.CarpetaProyectos;
  OpenDialog1.FileName = estado_.FicheroProyecto;
  const auto elegido = platform::dialog().openFileName("Abrir un proyecto", OpenDialog1.InitialDir, OpenDialog1.Filter);
  if (!elegido) {
    // Cancelled: neither the project nor its folder and file name change.
    cancelado_ = true;
    return;
  }
  // Called only once a file is chosen, so cancelling never triggers it.
  if (servicios_.Abriendo) servicios_.Abriendo();
  resultado_ = lector::AbreProyecto(estado_, *elegido, servicios_);
  close();
}

lector::ResultadoApertura AbreProyectoEnVentana(EstadoPrograma& estado, lector::ServiciosApertura servicios,
                                                QWidget* principal) {
  TAbrir abrir(estado, std::move(servicios), principal);
  // Copied out by value, because Resultado() refers to a member of the local window.
  return abrir.Resultado();
}
