#pragma once
// The express definition panel ("Asistente mágico"): a few entries from which
// "Aceptar" rebuilds the active building (ExpressEdificio.h). It reads the
// building type and the new/existing choice of the title page.

#include <QDialog>
#include <array>
#include <utility>

#include "app/ExpressEdificio.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TForm1;

class TExpress : public QDialog {
  Q_OBJECT
 public:
  explicit TExpress(TForm1& form);

  // --- handlers ---
  void SpeedButton16Click();  // opens the panel
  void ListaSistemasExpress();
  void RadioButton1Click();
  void RadioButton3Click();
  void BitBtnBaseDatosClick();  // "Aceptar"
  void BitBtn8Click();          // "Cancelar"
  void BitBtn59Click();         // volume help
  void AMURON1_2Exit();
  void AreasNetasMuros();

  // The entries as the building routine takes them.
  EntradasExpress Entradas() const;

  // ---------------- controls (names and objectName as designed) ----------------
  QLabel *Label61 = nullptr, *Label66 = nullptr, *Label67 = nullptr, *Label68 = nullptr;
  QGroupBox* BDGeneralesVA = nullptr;
  QLineEdit* EVAcond_2 = nullptr;
  QLineEdit* ESAcond_2 = nullptr;
  QComboBox* CBAnoConst = nullptr;
  QPushButton* BitBtn59 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QGroupBox* GBTipoEdificio = nullptr;
  QLabel* Label50 = nullptr;
  QLineEdit* ENVBloque_2 = nullptr;
  QLineEdit* EditDD_2 = nullptr;
  QLineEdit* EditCB_2 = nullptr;
  QGroupBox* GBMurosTipo1 = nullptr;
  // N, O, SO, S, SE, E
  QLineEdit *AMURON1_2 = nullptr, *AMUROO1_2 = nullptr, *AMUROSO1_2 = nullptr, *AMUROS1_2 = nullptr,
            *AMUROSE1_2 = nullptr, *AMUROE1_2 = nullptr;
  QLineEdit* AMUROADI_2 = nullptr;
  QLineEdit* AMUROOL1_2 = nullptr;
  QLineEdit *MURONNeta = nullptr, *MUROONeta = nullptr, *MUROSONeta = nullptr, *MUROSNeta = nullptr,
            *MUROSENeta = nullptr, *MUROENeta = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QLineEdit* Enrenov2 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QWidget* Panel4 = nullptr;
  QComboBox* CBInstalacion = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Individual"
  QRadioButton* RadioButton3 = nullptr;  // "Colectiva"
  QWidget* Panel5 = nullptr;
  QRadioButton* RadioButton7 = nullptr;  // "ACS"
  QLineEdit* EditFV = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QLineEdit* ACUBIERTAH1_2 = nullptr;
  QLineEdit* ASUELOTE1_2 = nullptr;
  QWidget* Panel1 = nullptr;
  QRadioButton *RBST = nullptr, *RBSVS = nullptr, *RBSaLA = nullptr, *RadioButton4 = nullptr;
  QWidget* Panel2 = nullptr;
  QRadioButton *RBTExt = nullptr, *RBTaBuh = nullptr, *RBTaLA = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  // ENHUECO<orientation>_<type suffix 2..5>: [orientation N..E][type 1..4]
  std::array<std::array<QLineEdit*, NumTiposVentana>, NumOrientacionesExpress> ENHUECO{};
  std::array<QLineEdit*, NumTiposVentana> EAncho{};     // EAncho_2 .. EAncho_5
  std::array<QLineEdit*, NumTiposVentana> EAlto{};      // EAlto_2 .. EAlto_5
  std::array<QGroupBox*, NumTiposVentana> GBVidrios{};  // GroupBox3, GroupBox10, GroupBox8, GroupBox9
  std::array<QRadioButton*, NumTiposVentana> RBVidrioS{}, RBVidrioD{};
  std::array<QGroupBox*, NumTiposVentana> GBSombras{};  // GroupBox11 .. GroupBox14
  std::array<QRadioButton*, NumTiposVentana> RBSombraN{}, RBSombraP{}, RBSombraV{};
  QGroupBox* GroupBox15 = nullptr;
  QRadioButton* RBPuertaMadera = nullptr;
  QRadioButton* RBPuertaMetalica = nullptr;
  QLineEdit* EAncho_P = nullptr;
  QLineEdit* EAlto_P = nullptr;
  QPushButton* BitBtnBaseDatos = nullptr;  // "Aceptar"
  QPushButton* BitBtn8 = nullptr;          // "Cancelar"

  std::array<QLineEdit*, NumOrientacionesExpress> Brutas() const;
  std::array<QLineEdit*, NumOrientacionesExpress> Netas() const;
  // The floor and roof radio buttons with the kinds they stand for (one of each group is selected).
  std::array<std::pair<QRadioButton*, EntradasExpress::Suelo>, 4> Suelos() const;
  std::array<std::pair<QRadioButton*, EntradasExpress::Cubierta>, 3> Cubiertas() const;

 private:
  void Construye();
  void Conecta();

  TForm1& form_;
  bool periodoElegido_ = false;
};

// Plugs the panel into the main window: "Definición express" opens it and the
// title page's BitBtn9 shows its help picture.
void ConectaExpress(TForm1& form);
// The panel of the main window, created at its first opening.
TExpress& PanelExpress(TForm1& form);
// The help picture of the title page button BitBtn9 (MapaTesoro.bmp on the start panel).
void BitBtn9Click(TForm1& form);
