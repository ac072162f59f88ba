/*
 * Holds two working lists side by side, the layers of the composition being built and the
 * materials on offer, with a set of click handlers for each. The row arrows hand a direction word
 * to a shared move method instead of moving rows themselves. The chooser passes itself to the
 * constructor, sets its own ResultadoEdicion to "Cancelar", runs the dialog modally and reads that
 * string once the dialog has gone. The outcome therefore travels through the chooser and not
 * through the dialog's return code.
 */
#pragma once
// The composition editor: builds a new layered composition for the kind of
// slot being edited from the materials of the material database, and appends
// it to the chooser's subtype of the composition database.

#include <QDialog>
#include <string>
#include <vector>

#include "constructions/Capas.h"

// Names are enough for these types because the class holds them by pointer or reference; Capa is
// stored by value in vectors, so its header has to be included.
struct EstadoPrograma;
class TFMuros;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

class TFCrearMuro : public QDialog {
  Q_OBJECT
 public:
  // The references to the program state and the chooser are kept as members, so both objects must
  // outlive the dialog. The chooser meets this by creating the editor as a local object and
  // waiting for it to close.
  TFCrearMuro(EstadoPrograma& estado, TFMuros& elector, QWidget* parent = nullptr);
  ~TFCrearMuro() override;

  void FormActivate();
  void OKBtnClick();
  void CancelBtnClick();
  void SpeedButton9Click();
  void BBEliminarCapaClick();
  void BBEliminarcerramientoClick();
  void SBMoverDatoCerramientoAbajoClick() { MueveCapa("abajo"); }
  void SBMoverDatoCerramientoArribaClick() { MueveCapa("arriba"); }
  void SG_CompoProDblClick();
  void sEspesorExit();
  void ComboBoxMaterialChange();
  void DGCTEClick();
  void SG_CapaClick();
  // Material side.
  void SBMoverDatoArribaClick() { MueveMaterial("abajo"); }
  void SBMoverDatoAbajoClick() { MueveMaterial("arriba"); }
  void BBCrearCapaClick();
  void BBNuevoMaterialClick();
  void BBCancelarNuevoMaterialClick();
  void ENuevoEspesorExit();
  void BitBtn2NClick();
  void BitBtnCancelarClick();
  void BBEliminarMaterialClick();
  void SpeedButton1Click();
  void BitBtn1Click();
  void FormResize();

  void ConfiguraTipo();
  void CargaComposicion(const std::string& grupo, const std::string& subtipo, const std::string& nombre);
  void CalculaPropiedades();
  void DibujaSeccion();
  void CargaMateriales(const std::string& grupo);
  void MueveCapa(const std::string& direccion);
  void CargaGruposMateriales();
  void MuestraMateriales();
  int CuentaMaterialesIguales();
  void MueveMaterial(const std::string& direccion);

  std::vector<Capa> Capas;            // SG_CompoPro2: the layers being built
  std::vector<Capa> TablaMateriales;  // SG_Material
  // Starts at -1, which is no valid row, so test it before using it as an index into a vector.
  int FilaEditada = -1;

  QComboBox* ComboBoxMaterial = nullptr;
  QGroupBox* DGCTE = nullptr;
  QButtonGroup* DGCTEItems = nullptr;
  QTableWidget *SG_Capa = nullptr, *SG_CompoPro = nullptr;
  QPushButton *SpeedButton9 = nullptr, *BBCrearCapa = nullptr, *BBEliminarMaterial = nullptr, *BBEliminarCapa = nullptr,
              *BBEliminarcerramiento = nullptr, *OKBtn = nullptr, *CancelBtn = nullptr;
  QToolButton *SBMoverDatoArriba = nullptr, *SBMoverDatoAbajo = nullptr, *SBMoverDatoCerramientoAbajo = nullptr,
              *SBMoverDatoCerramientoArriba = nullptr;
  QLabel *Clasificacion = nullptr, *LExt = nullptr, *LInt = nullptr, *LHE = nullptr, *LHI = nullptr, *Image3 = nullptr,
         *LabelK = nullptr, *LabelPeso = nullptr, *LabelRV = nullptr, *LabelEsp = nullptr, *LTizquierda = nullptr,
         *LTderecha = nullptr, *LTSuperior = nullptr, *LTInferior = nullptr;
  QLineEdit *EditNombreMuro = nullptr, *EdithExt = nullptr, *EdithInt = nullptr, *sEspesor = nullptr;
  QGroupBox* GroupBoxCerramiento = nullptr;
  // New thickness of a catalogue material.
  QWidget* PNuevoEspesor = nullptr;
  QLineEdit* ENuevoEspesor = nullptr;
  QLabel* Rango = nullptr;
  QPushButton *BBNuevoMaterial = nullptr, *BBCancelarNuevoMaterial = nullptr;
  // New user material.
  QWidget* Panel1 = nullptr;
  QLabel *LGrupo = nullptr, *LEMResistT = nullptr;
  QLineEdit *EEspesificacion = nullptr, *EMespesor = nullptr, *EMk = nullptr, *EMden = nullptr, *EMcp = nullptr,
            *EMnu = nullptr, *EMini = nullptr, *EMResistT = nullptr;
  QPushButton *BitBtn2N = nullptr, *BitBtn3 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  // Reserved initials, over the whole window.
  QWidget* PanelInicialesMateriales = nullptr;
  QPlainTextEdit* ListaIniciales = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::string Parte() const;  // "cte" or "nocte" by DGCTE
  int FilaMaterial() const;
  // The struct keyword lets NodoXml be named here without its header; the name belongs to the
  // enclosing namespace, not to this class.
  bool EscribeMateriales(const struct NodoXml& raiz);
  void MuestraLista(bool visible);

  EstadoPrograma& estado_;
  TFMuros& elector_;
};
