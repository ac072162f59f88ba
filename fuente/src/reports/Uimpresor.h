#pragma once
// The print window: one print panel, chosen from the page the user came from and
// the building's state (the existing-building certificate, the new-building
// certificate or the building-code compliance report). A print prepares the
// report at once, then writes and converts it on a worker thread while the gauge
// moves; the finished PDF opens in the desktop's viewer. A building changed since
// its last calculation is certified again first, so a report never shows results
// of the building as it was.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "reports/Informe.h"

struct EstadoPrograma;
class ServiciosVentanaPrincipal;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class TImpresor : public QDialog {
  Q_OBJECT
 public:
  TImpresor(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QProgressBar* CGauge5 = nullptr;
  QFrame* PHE1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Label19 = nullptr;
  QPushButton* BBHE1Simpli = nullptr;
  QFrame* Pnuevo1 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* Panel6 = nullptr;
  QFrame* PExistente = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* BB_Imprimir = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label18 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  // Off: the report's HTML stays in the program's temporary folder, only the PDF goes beside the project.
  QCheckBox* CBConservaHtml = nullptr;

  void BB_ImprimirClick();
  void Panel6Click();
  void BBHE1SimpliClick();
  void BitBtn1Click();

  // The certificate drivers: prepare, write and convert, open. True when the PDF was written.
  bool GeneraCertificado(const std::string& tipo);
  bool GeneraInformeHE(const std::string& tipo);

  // The converter the window starts (WeasyPrint on the PATH); tests may point it elsewhere.
  std::filesystem::path conversor = "weasyprint";

 private:
  void FormCreate();
  bool Imprime(informe::Clase clase, const std::string& tipo);
  void EnSegundoPlano(const std::function<void()>& tarea);

  EstadoPrograma& estado_;
  ServiciosVentanaPrincipal& servicios_;
};
