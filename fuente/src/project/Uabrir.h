#pragma once
// Open window: never shown; creating it opens a project. It asks for the
// file and hands the opening to the project reader, which keeps the current
// project when the file cannot be opened.

#include <QDialog>

#include "project/LectorProyecto.h"

struct EstadoPrograma;

class TAbrir : public QDialog {
  Q_OBJECT
 public:
  // The file dialog of the open window: filter, first folder and file name.
  struct DialogoAbrir {
    std::string Filter;
    std::filesystem::path InitialDir;
    std::filesystem::path FileName;
  };

  // `servicios` are the main window's routines the opening calls (empty
  // members take the program's defaults).
  TAbrir(EstadoPrograma& estado, lector::ServiciosApertura servicios = {}, QWidget* principal = nullptr);

  // The opening, run by the constructor.
  void FormCreate();

  bool Cancelado() const { return cancelado_; }
  const lector::ResultadoApertura& Resultado() const { return resultado_; }
  // How the main window's building controls look after the opening; only
  // meaningful when Resultado().abierto.
  lector::ControlesEdificio Controles() const { return lector::ControlesTrasApertura(resultado_); }

  DialogoAbrir OpenDialog1;

 private:
  EstadoPrograma& estado_;
  lector::ServiciosApertura servicios_;
  lector::ResultadoApertura resultado_;
  bool cancelado_ = false;
};

// The main window's open step (TForm1::SetAbridor): runs the open window with
// `servicios` (the main window hands its own routines) and returns what it
// read; the main window shows it on its controls. `principal` is the parent
// of the open window.
lector::ResultadoApertura AbreProyectoEnVentana(EstadoPrograma& estado, lector::ServiciosApertura servicios,
                                                QWidget* principal = nullptr);
