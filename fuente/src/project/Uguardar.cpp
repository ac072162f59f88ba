#include "project/Uguardar.h"

#include <system_error>

#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Titulo.h"
#include "project/EscritorProyectoFormato.h"

TGuardar::TGuardar(EstadoPrograma& estado, const ControlesVentanaPrincipal& controles, QWidget* principal,
                   const EscritorSeccionesCertificado* certificado)
    : QDialog(principal), estado_(estado), controles_(controles), principal_(principal), certificado_(certificado) {
  setObjectName("TGuardar");
  setWindowTitle("Guardar");
  FormCreate();
}

void TGuardar::FormCreate() {
  const bool viejoEraActivo = estado_.GestorEdificios->EsViejoActivo();
  // The caption says what the save writes; a project never saved proposes no name of its own.
  const DialogoGuardado d = DialogoDeGuardado(estado_);
  auto elegido = platform::dialog().saveFileName(d.titulo, estado_.CarpetaProyectos, d.filtro, d.sugerido);
  // The dialog asked about the name typed; a save of "casa" or "casa.txt" writes casa.xml,
  // which is asked about here when it is there.
  const std::filesystem::path escrito = elegido ? FicheroGuardado(*elegido, false, false) : std::filesystem::path();
  std::error_code ec;
  if (elegido && escrito != *elegido && std::filesystem::exists(std::filesystem::symlink_status(escrito, ec)) &&
      platform::dialog().askSave("Guardar", "El fichero " + escrito.string() + " ya existe. ¿Desea reemplazarlo?") !=
          platform::SaveAnswer::Ok)
    elegido.reset();
  if (!elegido) {
    cancelado_ = true;
    RestauraEdificioActivo(estado_, viejoEraActivo, controles_.RGEdificioVisible);
    return;
  }
  guardado_ = GuardaEnFichero(estado_, *elegido, controles_, certificado_);
  // The captions name the file written (CASA.XML stays CASA.XML, "casa" becomes casa.xml).
  if (guardado_) platform::qt::Retitula();
}
