#pragma once
// The composition chooser: the user picks a layered composition of the
// database for the slot in EstadoPrograma::ElementoSeleccionado, stores the
// slot's composition as an entry, orders and deletes entries, and opens the
// editor of new compositions.

#include <QDialog>
#include <string>

#include "constructions/ArbolXml.h"

struct EstadoPrograma;
struct ImagenRGB;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// A section drawing as a picture for a label.
QPixmap PixmapDeImagen(const ImagenRGB& imagen);

class TFMuros : public QDialog {
  Q_OBJECT
 public:
  TFMuros(EstadoPrograma& estado, QWidget* parent = nullptr);

  // "Aceptar" once the editor stored a composition, "Cancelar" when it was cancelled.
  std::string ResultadoEdicion;

  void FormActivate();
  void FormResize();
  void CBSubtipoChange();
  void SG_CompoClick();
  void BitBtnAnadirNuevoCerraClick();
  void SpeedButton1Click();
  void SBMoverDatoCerramientoArribaClick() { MueveComposicion("arriba"); }
  void SBMoverDatoCerramientoAbajoClick() { MueveComposicion("abajo"); }
  void BBEliminarClick();
  void BitBtnBaseDatosClick();
  void BitBtn2Click();
  void BitBtn1Click();
  void BitBtn5Click();

  QGroupBox *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox1 = nullptr;
  QLabel *Label2 = nullptr, *Label5 = nullptr, *SUbClasificacion = nullptr, *Label3 = nullptr;
  QComboBox* CBSubtipo = nullptr;
  QTableWidget* SG_Compo = nullptr;
  QToolButton *SBMoverDatoCerramientoArriba = nullptr, *SBMoverDatoCerramientoAbajo = nullptr;
  QPushButton *BitBtnAnadirNuevoCerra = nullptr, *BBEliminar = nullptr, *BitBtn5 = nullptr, *BitBtnBaseDatos = nullptr,
              *SpeedButton1 = nullptr, *BitBtn2 = nullptr, *BitBtn1 = nullptr;
  QLabel *ImageBaseDatosCerra = nullptr, *LUElegido = nullptr, *LPesoElegido = nullptr;
  QPlainTextEdit* Cerramiento = nullptr;
  QLabel *ImageBaseDatosCerraEdificio = nullptr, *LUElegidoEdificio = nullptr, *LPesoElegidoEdificio = nullptr;
  QPlainTextEdit* CerramientoEdificio = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CargaSubtipos();
  void CargaComposiciones(int fila);
  void MuestraCerramientoElegido(int posicion, const std::string& subtipo);
  void MuestraCerramientoAsignado();
  void MueveComposicion(const std::string& direccion);
  NodoXml Lee() const;
  // Writes the database; a failed write is told and false.
  bool Escribe(const NodoXml& raiz);
  int FilaSeleccionada() const;

  EstadoPrograma& estado_;
};
