#pragma once
// Save window: never shown; creating it saves the project under a name it asks
// for ("Guardar como") and hands the save to the project writer.

#include <QDialog>
#include <QString>
#include <filesystem>

#include "project/EscritorProyecto.h"

struct EstadoPrograma;

class TGuardar : public QDialog {
  Q_OBJECT
 public:
  // `principal` is the main window. The dialog proposes the project's file (DialogoDeGuardado).
  // After a successful save every window's caption names the file written. `certificado`
  // writes the certificate sections when EscribeCertificado is set (GuardaEnFichero).
  TGuardar(EstadoPrograma& estado, const ControlesVentanaPrincipal& controles, QWidget* principal,
           const EscritorSeccionesCertificado* certificado = nullptr);

  // The save flow, run by the constructor.
  void FormCreate();

  bool Guardado() const { return guardado_; }
  bool Cancelado() const { return cancelado_; }

 private:
  EstadoPrograma& estado_;
  ControlesVentanaPrincipal controles_;
  QWidget* principal_;
  const EscritorSeccionesCertificado* certificado_;
  bool guardado_ = false;
  bool cancelado_ = false;
};
