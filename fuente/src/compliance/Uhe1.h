#pragma once
// The building-code compliance window of the page "HE1": the sections HE0 to HE5 of the
// active building with their verdicts. Opening it, or switching building, calculates
// the building on a worker thread when its data changed since its last run; every page
// then shows the rows of compliance/ResultadosHE.h kept with that building. Nothing in
// the window computes.
//
// Uhe1.cpp: run, tab row, building switch, result tables (the frame is app/Uventanapaginas).
// Uhe1_paginas.cpp: the pages HE0, HE1, HE3, HE4, HE5.
// Uhe1_graficos.cpp: the charts, the HE2 page, copy and print of a chart.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/Uventanapaginas.h"
#include "compliance/ResultadosHE.h"

struct EstadoPrograma;
class ServiciosVentanaPrincipal;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class QChartView;
class QChart;
namespace platform::qt {
class PanelColor;
}

class THE1 : public TVentanaPaginas {
  Q_OBJECT
 public:
  THE1(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);
  ~THE1() override;

  // --- frame and run ---
  // Calculates when needed and fills every page; once, when the window first appears
  // (tests call it).
  void FormCreate() override;
  void RGEdificioClick() override;
  // True when opening or the last switch ran a calculation.
  bool Calculado() const { return calculado_; }
  const cumplimiento::ResultadosHE* Resultados() const { return resultados_.get(); }

  // --- pages (Uhe1_paginas.cpp, Uhe1_graficos.cpp) ---
  void LlenaPaginas();
  void MuestraHE2();
  // Copy a chart's picture to the clipboard; print preview of a chart.
  void CopiaGrafico(QChartView* v);
  void ImprimeGrafico(QChartView* v);
  // A tab drawn highlighted: its page failed a check.
  static bool TabResaltada(const QTabWidget* t, const QWidget* pagina);

  // Controls the tests reach (names of the window's description).
  QTabWidget *PageControl4 = nullptr, *PageControl5 = nullptr, *PageControl3 = nullptr;
  QWidget *TSHE1 = nullptr, *TSimplificado = nullptr, *TGeneral = nullptr, *TabSheet1 = nullptr, *TabSheet4 = nullptr,
          *TabSheet5 = nullptr, *TabSheet6 = nullptr;
  QWidget *TCumlimientoG = nullptr, *TMaximosG = nullptr, *TCondensacionesG = nullptr, *Tlimite = nullptr;
  platform::qt::PanelColor* Panel2 = nullptr;
  QLabel* LabelVigencia = nullptr;
  // HE0
  QLabel *LDemandaRealCalef = nullptr, *LDemandaRealRefrig = nullptr, *LConsumoLimiteEnergiaprimaria = nullptr,
         *LConsumoLimiteEnergiaprimariaTotal = nullptr, *LNHFCalor = nullptr, *LNHFFrio = nullptr,
         *LNHFTotales = nullptr, *LConsumoRealEnergiaprimaria = nullptr, *LConsumoRealEnergiaprimariaTotal = nullptr,
         *LHEHoras = nullptr, *LHE01 = nullptr, *LHE0 = nullptr;
  QChartView *ChartHE0 = nullptr, *ChartHE01 = nullptr, *ChartHE1Cale = nullptr, *ChartHE1Refri = nullptr;
  // HE1
  QTableWidget *SGValorMaximo = nullptr, *SGKlimite = nullptr, *SGNV50limite = nullptr, *SGqjulio_A = nullptr,
               *SGCondensacion = nullptr, *SGPuentes = nullptr;
  QLabel *LabelVMG = nullptr, *LabelKlimite2 = nullptr, *LabelKlimite3 = nullptr, *LabelKlimite4 = nullptr,
         *LabelKg1 = nullptr, *LabelKg = nullptr, *LabelVAlimite2 = nullptr, *LabelVAlimite3 = nullptr,
         *Labelnv52 = nullptr, *Labelnv50 = nullptr, *Labelq_A1 = nullptr, *Label25 = nullptr, *Labelq_A3 = nullptr,
         *LabelCCG = nullptr, *LabelPTG = nullptr, *LabelFRsiMin = nullptr;
  // HE2
  QChartView *Chart6 = nullptr, *Chart5 = nullptr;
  QButtonGroup *RGTipoResultado = nullptr, *RGTipoEficiencia = nullptr;
  QCheckBox* CBValores = nullptr;
  QTableWidget* SGCoefPaso = nullptr;
  // HE3, HE4, HE5
  std::array<QLabel*, 7> LabelHE3{};
  QLineEdit *EditNP = nullptr, *EditNVT = nullptr, *EditFcentra = nullptr, *EditConsumoACS = nullptr,
            *EditTred = nullptr, *EditZR = nullptr, *EditASolar = nullptr, *Editf = nullptr, *EditCEACS = nullptr;
  std::array<QLabel*, 3> RotulosBaseHE4{};  // the captions of EditNP, EditNVT and EditFcentra
  QLabel* LabelCUMPEHE4 = nullptr;
  QLabel* LabelNotasHE4 = nullptr;  // heat pumps' SCOP, reference demand
  QLabel* LabelNotaACSHE0 = nullptr;
  QTableWidget *SGHE4Demanda = nullptr, *SGRenovACS = nullptr;
  QLabel *Label5 = nullptr, *Label45 = nullptr, *Label31 = nullptr, *Label29 = nullptr, *Label30 = nullptr;
  QLabel* LabelNotaHE5 = nullptr;

 private:
  void Construye();
  QWidget* ConstruyeHE0();
  QWidget* ConstruyeHE1();
  QWidget* ConstruyeHE2();
  QWidget* ConstruyeHE3();
  QWidget* ConstruyeHE4();
  QWidget* ConstruyeHE5();
  // The compliance tab is the window's own: choosing it checks the building again.
  std::span<const Pagina> PaginasPropias() const override;
  void MuestraPropia(Pagina) override;
  void ColoreaPanel(const std::string& esquema);
  // Calculates the active building when needed; false when its calculation was not done.
  bool CalculaSiHaceFalta();
  // The checks of the active building (kept ones when still current), the result
  // tables and every page.
  void CompruebaHE1();
  void LlenaHE0();
  void LlenaHE1();
  void LlenaHE3();
  void LlenaHE4();
  void LlenaHE5();
  void Resalta(QTabWidget* t, QWidget* pagina, bool resaltada);
  // A chart with its copy and print buttons at its right edge (the chart's parent holds both).
  QChartView* GraficoConBotones(const char* nombre, const char* copia, const char* imprime);
  // Bars "Limite" (red, when given) and "Real" (lime, when given: a figure not checked has none)
  // of one figure. `cumple` false draws the real bar as failing (not green).
  // Limit and real bars, marked with `decimales` decimals as the page writes the figures.
  void GraficoLimiteReal(QChartView* v, const char* titulo, int decimales, std::optional<double> limite,
                         std::optional<double> real, bool cumple = true);
  char Separador() const;

  std::shared_ptr<const cumplimiento::ResultadosHE> resultados_;
  // The query of the last CalculaSiHaceFalta that found the results current.
  std::optional<cumplimiento::ConsultaHE> consulta_;
  bool calculado_ = false;
};
