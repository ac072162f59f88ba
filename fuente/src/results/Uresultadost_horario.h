#pragma once
// The "Horarios" page of the results window: the tree of the hourly variables of the
// active building's last run beside four pages: "Gráfica" (one variable as a line or a day
// x hour surface, with its statistics line), "Numérico" (the marked variables hour by hour,
// saved as text), "GraficaXY" (one variable against another) and "Grafica +" (up to ten
// variables on two axes). The core (results/Horario.h) computes every figure.

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "results/Horario.h"

struct EstadoPrograma;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QValueAxis;
class QSurfaceDataProxy;
class QSurface3DSeries;
class ModeloTablaNumerica;
namespace platform::qt {
class VistaGrafico;
class VistaSuperficie;
}  // namespace platform::qt

// The period controls of one chart page.
struct PanelPeriodo {
  QButtonGroup* grupo = nullptr;
  QComboBox* mes = nullptr;
  QComboBox* semana = nullptr;
  QComboBox* dia = nullptr;
  resultados::horario::Periodo Eleccion() const;
  // Shows the combos the period uses and hides the others.
  void MuestraCombos();
};

class PaginaHoraria : public QWidget {
 public:
  PaginaHoraria(EstadoPrograma& estado, QWidget* parent = nullptr);
  ~PaginaHoraria() override;

  // Once per window, after the run: the tree of the active building's run.
  void RellenaArbolVariables();
  // The page is shown.
  void TabSheet9Show();
  void ActualizaGrafica();
  void GraficaVariable(const std::string& texto);
  void LVVariablesClick();
  void GeneraTablaNumerica(bool guarda);
  void RellenaCombosVariables();
  void GraficaXY();
  void GraficaMultiple();
  void CambiaSeleccionMultiple();  // a combo of the ten, or the day of its page, changed

  // What the tests reach.
  QTreeWidget* LVVariables = nullptr;
  QTabWidget* PageControl3 = nullptr;
  QWidget *TSGrafica = nullptr, *TSNumerico = nullptr, *TSXY = nullptr, *TabSheet18 = nullptr;
  PanelPeriodo periodo1, periodo2, periodo3;
  QButtonGroup* RGTipoGraficaTemp = nullptr;
  platform::qt::VistaGrafico* Chart8 = nullptr;
  platform::qt::VistaGrafico* Chart5 = nullptr;
  platform::qt::VistaGrafico* Chart6 = nullptr;
  platform::qt::VistaSuperficie* Chart5D = nullptr;  // the surface (a note where 3D cannot be drawn)
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QTableView* SGResultados = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QComboBox* CBX = nullptr;
  QComboBox* CBY = nullptr;
  std::array<QComboBox*, resultados::horario::kSeriesMultiple> CBMultiple{};  // CBIzq1..5, CBDer1..5
  const resultados::horario::ModeloGraficaVariable& UltimaGrafica() const { return grafica_; }
  const resultados::horario::TablaNumerica& Tabla() const;
  const resultados::horario::ModeloMultiple& UltimaMultiple() const { return multiple_; }
  const resultados::horario::ModeloXY& UltimoXY() const { return xy_; }
  // The surface's rows (hours 1..24) by days, as handed to the 3D chart.
  const std::vector<std::vector<float>>& Superficie() const { return superficie_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* ConstruyeGrafica();
  QWidget* ConstruyeNumerico();
  QWidget* ConstruyeXY();
  QWidget* ConstruyeMultiple();
  QWidget* PanelDePeriodo(PanelPeriodo& p, const char* sufijo, QWidget* duenio, void (PaginaHoraria::*redibuja)());
  void PaginaCambiada();
  void DibujaSuperficie();
  resultados::horario::FuenteHoraria Fuente() const;
  resultados::horario::ArbolVariables Arbol() const;
  char Separador() const;

  EstadoPrograma& estado_;
  QStackedWidget* pilaGrafica_ = nullptr;
  QLineSeries* series14_ = nullptr;
  QLineSeries* series15_ = nullptr;
  QValueAxis* ejeX8_ = nullptr;
  QValueAxis* ejeY8_ = nullptr;
  QScatterSeries* series5_ = nullptr;
  std::array<QLineSeries*, resultados::horario::kSeriesMultiple> seriesMultiple_{};
  QValueAxis* ejeX6_ = nullptr;
  QValueAxis* ejeIzq6_ = nullptr;
  QValueAxis* ejeDer6_ = nullptr;
  QSurfaceDataProxy* proxy5D_ = nullptr;
  QLabel* sin3D_ = nullptr;
  ModeloTablaNumerica* modeloTabla_ = nullptr;
  resultados::horario::ModeloGraficaVariable grafica_;
  resultados::horario::ModeloXY xy_;
  resultados::horario::ModeloMultiple multiple_;
  std::vector<std::vector<float>> superficie_;
  bool avisoSinHoras_ = false;  // the missing run was said once
};
