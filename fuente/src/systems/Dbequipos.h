#pragma once
// The curves window: the performance curves of the installation selected in
// the systems window, one page per equipment family (boilers, air-to-air units,
// air-to-water heat pumps) and a fourth page with the sensible-capacity tool.
// Created at each press of a curves button, shown modally and freed; it keeps
// no data: every curve is recomputed from the texts of its coefficient edits,
// and "Aceptar cambios" writes the visible page's block into the installation.
// The opener hands over the service and installation numbers (1-based) of its
// selection; each event looks the installation up again in the active building.

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "systems/CurvasVentana.h"

struct EstadoPrograma;
struct Instalaciones;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QValueAxis;
class QWidget;

class TbdEquipos : public QDialog {
  Q_OBJECT
 public:
  TbdEquipos(EstadoPrograma& estado, int sistemaSeleccionado, int instalacionSeleccionada, QWidget* parent = nullptr);
  ~TbdEquipos() override;

  // The opening's own steps: hide the four pages, show the one of the
  // installation's kind for generator 1 or 2, and fill every coefficient edit
  // of the three curve pages from the installation.
  void Prepara(int generador);

  void FormActivate();
  void DibujaCurvasFrioAW();
  void DibujaCurvasCalorAW();
  void DibujaCurvasFrioAA();
  void DibujaCurvasCalorAA();
  void DibujaCurvasGenerador();
  void GuardaCurvasInstalacion();

  void TabSheet4Show() { DibujaCurvasCalorAW(); }
  void TabSheet5Show() { DibujaCurvasFrioAW(); }
  void TabSheet11Show() { DibujaCurvasCalorAA(); }
  void TabSheet9Show() { DibujaCurvasFrioAA(); }
  void BitBtn77Click();
  void BitBtn71Click();
  void BitBtn76Click();
  void BitBtn75Click();
  void BitBtn83Click();
  void BitBtn74Click() { GuardaCurvasInstalacion(); }
  void BitBtn21Click() { reject(); }
  void EditTeCambioChange();
  void EditTeCambioAAChange();

  // The sensible-capacity tool.
  void BitBtn82Click();
  void BitBtn81Click();
  void BitBtn30Click();
  static float CurvaSensible7(const Instalaciones& inst, float thi, float ti, float te);
  static float CurvaBicuadratica(const Instalaciones& inst, float thi, float te);

  // The hidden brand and model lists of the air-to-air page.
  void CBMarcaChange();
  void ListaModelos(const std::string& grupo, const std::string& tipo, const std::string& marca);
  // The catalogue's models of a group, kind and brand; none while no catalogue is given.
  std::function<std::vector<std::string>(const std::string&, const std::string&, const std::string&)> ModelosCatalogo;

  // --- pages ---
  QTabWidget* PageControl1 = nullptr;
  QWidget* TSGeneradores = nullptr;
  QWidget* TSEquiposAA = nullptr;
  QWidget* TSEquiposAW = nullptr;
  QWidget* TabSheet1 = nullptr;
  QTabWidget* PageControlAW = nullptr;  // TabSheet4 heating, TabSheet5 cooling
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QTabWidget* PageControlAA = nullptr;  // TabSheet11 heating, TabSheet9 cooling
  QWidget* TabSheet11 = nullptr;
  QWidget* TabSheet9 = nullptr;

  // --- coefficient edits; element k of a row is the edit named with k (EaaQ[3] is "EaaQ3") ---
  std::array<QLineEdit*, 4> EcC{}, EgC{};
  std::array<QLineEdit*, 6> EaaQ{}, EabQ{}, EbaQ{}, EbbQ{}, EaaR{}, EbaR{};
  std::array<QLineEdit*, 4> EcQ{}, EcR{};
  QLineEdit *EditTeCambio = nullptr, *Edit83 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  std::array<QLineEdit*, 6> EaaQAA{}, EabQAA{}, EbaQAA{}, EbbQAA{}, EaaRAA{}, EbaRAA{};
  std::array<QLineEdit*, 7> EeRAA{};
  std::array<QLineEdit*, 4> EcQAA{}, EcRAA{};
  QLineEdit *EditTeCambioAA = nullptr, *Edit2 = nullptr, *Edit131 = nullptr, *Edit1 = nullptr;
  QLabel* FormulaSensibleAA = nullptr;  // caption of the sensible row, hidden with its edits

  // --- buttons ---
  QPushButton *BitBtn28 = nullptr, *BitBtn29 = nullptr, *BitBtn83 = nullptr;  // boilers
  QPushButton *BitBtn22 = nullptr, *BitBtn27 = nullptr, *BitBtn77 = nullptr, *BitBtn71 = nullptr;
  QPushButton *BitBtn74 = nullptr, *BitBtn21 = nullptr, *BitBtn76 = nullptr, *BitBtn75 = nullptr;

  // --- catalogue lists (hidden) ---
  QComboBox* CBMarca = nullptr;
  QComboBox* CBModelos = nullptr;

  // --- the tool ---
  QLineEdit *EQTens = nullptr, *EQSens = nullptr, *ETiB = nullptr, *EThiB = nullptr, *ETeB = nullptr;
  QLineEdit *EQTB = nullptr, *EQSB = nullptr, *EQSBR = nullptr, *EError = nullptr, *EFCSBasico = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QPushButton *BitBtn82 = nullptr, *BitBtn81 = nullptr, *BitBtn30 = nullptr;

  // A chart by its name (ChartRend, ChartCapCal_T, CapSenRef_TAA_Ti27, Chart2 ...); nullptr when none.
  QChartView* Grafico(const std::string& nombre) const;
  // Its series in the order the window declares them.
  std::vector<QLineSeries*> Series(const std::string& nombre) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  enum class Estilo { CalorTemperatura, FrioTemperatura, CargaParcial, Caldera, Herramienta };
  struct Grafica {
    QChartView* vista = nullptr;
    QChart* chart = nullptr;
    std::vector<QLineSeries*> series;
    QValueAxis* ejeX = nullptr;
    QValueAxis* ejeY = nullptr;
    QValueAxis* ejeDerecho = nullptr;  // hidden; scales series 0 by itself
    bool yFijo = false;
  };

  void Construye();
  QWidget* ConstruyeGeneradores();
  QWidget* ConstruyeCalor(bool aa);
  QWidget* ConstruyeFrio(bool aa);
  QWidget* ConstruyeHerramienta();
  QWidget* NuevaGrafica(const char* nombre, const char* ejeX, const char* ejeY, Estilo estilo);
  void DibujaCalor(bool aa);
  void Pon(const char* grafica, int serie, const curvas::Serie& s);
  void Pon(const char* grafica, const curvas::Series3& s);
  void Reescala(Grafica& g);
  void PonCargaParcial(const char* consumo, const char* ratio, const curvas::CurvasTemperatura& c);
  void PonChart2(const std::array<curvas::Serie, 8>& s);
  char Separador() const;

  Instalaciones* Instalacion() const;
  float Lee(const QLineEdit* e) const;
  template <std::size_t N>
  std::array<float, N> Lee(const std::array<QLineEdit*, N>& fila) const;
  // The number an entry of the tool shows; a refused text is told and the one shown before comes back.
  float LeeEntrada(QLineEdit* e) const;
  // The tool's entries and the key each is read under.
  std::array<std::pair<QLineEdit*, const char*>, 8> EntradasHerramienta() const;

  EstadoPrograma& estado_;
  int sistema_;
  int instalacion_;
  std::map<std::string, QLineEdit*> edits_;
  std::map<std::string, Grafica> graficas_;
};

// What the curves buttons do once the panel is committed: create the window on
// the installation, prepare it for generator 1 or 2, show it modally and free it.
void AbreCurvasEquipo(EstadoPrograma& estado, int sistemaSeleccionado, int instalacionSeleccionada, int generador,
                      QWidget* parent = nullptr);
