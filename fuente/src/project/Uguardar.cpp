#include "project/Uguardar.h"

#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Titulo.h"

TGuardar::TGuardar(EstadoPrograma& estado, const ControlesVentanaPrincipal& controles, QWidget* principal,
                   const EscritorSeccionesCertificado* certificado)
    : QDialog(principal), estado_(estado), controles_(controles), principal_(principal), certificado_(certificado) {
  setObjectName("TGuardar");
  setWindowTitle("Guardar");
  FormCreate();
}

void TGuardar::FormCreate() {
  const bool viejoEraActivo = estado_.GestorEdificios->EsViejoActivo();
  const std::string sugerido = principal_ ? principal_->windowTitle().toStdString() : std::string();
  const auto elegido = platform::dialog().saveFileName("", estado_.CarpetaProyectos, "Text files (*.xml)", sugerido);
  if (!elegido) {
    cancelado_ = true;
    RestauraEdificioActivo(estado_, viejoEraActivo, controles_.RGEdificioVisible);
    return;
  }
  guardado_ = GuardaProyecto(estado_, *elegido, controles_, certificado_);
  // The captions name the file written (CASA.XML stays CASA.XML, "casa" becomes casa.xml).
  if (guardado_) platform::qt::Retitula();
}
