#pragma once
// The results window of the pages Resultados and Comparacion. Opening it
// certifies the active building (on a worker thread, the gauge moving), then shows the
// rating scales with the building's letters, the object/reference table, the certifier's
// visits and notes, and writes the certificate file for the administration.
//
// A file per page: Uresultadost.cpp (run, tab row, building switch; the
// frame is app/Uventanapaginas),
// Uresultadost_calificacion.cpp (rating display), Uresultadost_tabla.cpp (object/reference
// table and its export), Uresultadost_visitas.cpp (visits, notes, certificate command),
// Uresultadost_mejoras.cpp (the improvement measures).

#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Uventanapaginas.h"
#include "results/Certificacion.h"
#include "results/Comparacion.h"
#include "results/Detalle.h"
#include "results/Mensual.h"
#include "results/TablaReferencia.h"

struct EstadoPrograma;
class ServiciosVentanaPrincipal;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
struct PaginasMejoras;
class PaginaHoraria;
namespace platform::qt {
class EntradaFecha;
class GraficoConBotones;
class PrevisualizadorGrafico;
class VistaGrafico;
}  // namespace platform::qt

// The captions of the certificate button: before and after the visits page has shown.
inline constexpr const char* kGeneraFichero = "Genera el fichero para la administración";
inline constexpr const char* kGeneraFicheroNombrado =
    "Genera el fichero con el nombre deseado acabado en '_certi.xml' para la administración";

// One scale of the rating display as it is drawn.
struct EscalaDibujada {
  std::string titulo;
  std::array<float, 6> limites{};
  int decimales = 1;
  bool nuevo = false;       // the scale ends at E
  bool establecida = true;  // the table holds limits for it
  bool visible = true;
  std::string letra;  // "" not rated
  std::string valor;  // text beside the letter
  int clase = -1;     // row of the letter panel, -1 none
};

// What the letter panel of a scale reads: the letter and the figure, or the
// figure alone where the indicator has no letter ("sin escala" without either).
std::string TextoIndicador(const EscalaDibujada& e);

// The seven scales, drawn by the window: seven coloured classes each, the limits as
// text, and the building's letter on the row of its class.
class PanelCalificacion : public QWidget {
  Q_OBJECT
 public:
  explicit PanelCalificacion(QWidget* parent = nullptr);
  void PonEscalas(std::vector<EscalaDibujada> escalas);
  const std::vector<EscalaDibujada>& Escalas() const { return escalas_; }
  // As wide as the scales it draws: a dwelling's four columns ask for no tertiary fifth.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<EscalaDibujada> escalas_;
};

// Where a resize puts the parts of the window, from its outer size: the usable width and
// height (AnchoUtil, AltoUtil), the left edges of the toolbar, the building switch and the
// improvement button, and the sizes of the charts and the results grid of the pages.
struct DisposicionResultados {
  int ancho = 0, alto = 0;
  int izquierdaBarra = 0, izquierdaEdificio = 0, izquierdaAnalisis = 0;
  QSize chart8, chart5D, sgResultados;
};
DisposicionResultados Disposicion(QSize exterior);

class TResultadosT : public TVentanaPaginas {
  Q_OBJECT
 public:
  TResultadosT(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);
  ~TResultadosT() override;

  // --- frame and run ---
  // The certification; shown once when the window first appears (tests call it).
  void FormCreate() override;
  void BitBtn15Click();  // "Volver a certificar "
  void RGEdificioClick() override;
  bool Certificado() const { return certificado_; }
  void FormResize() override;
  int AnchoUtil = 0;
  int AltoUtil = 0;

  // --- rating display ---
  void MuestraCalificacion();
  PanelCalificacion* Calificacion() const { return panelCalificacion_; }

  // --- object/reference table ---
  void TablaObjetoReferencia();
  void SpeedButton2Click();
  const resultados::TablaObjetoReferencia& Tabla() const { return tabla_; }

  // --- visits, notes and certificate ---
  void TabSheet1Show();
  void CBVisitasChange();
  void FechaCambiada(int visita);
  void MemoExit(QPlainTextEdit* memo, std::string* entradas);
  void MuestraBloquesVisitas();
  void TabSheet8Show();
  void CopiaTextosVisitas();
  // The memos from the project's notes, when the window is made: every command copies them back.
  void LlenaMemos();
  // The active building's number of visits in CBVisitas.
  void SeleccionaNumeroVisitas();
  void BitBtn6Click();

  // --- detail breakdown, comparison and monthly tables (Uresultadost_detalle.cpp,
  // Uresultadost_comparacion.cpp, Uresultadost_mensual.cpp) ---
  void MuestraDetalle();
  void MuestraPanelesDetalle();
  void RBTipoAnalisisClick();
  void RGTipoSalidaClick();
  void RadioGroup7Click();
  const resultados::ModeloDetalle& Detalle() const { return detalle_; }
  void TSComparacionShow();
  void RGTipoResulClick();
  void ComparaRehabilitacion();
  const resultados::ModeloComparacion& Comparacion() const { return comparacion_; }
  void MuestraMensuales();
  void GuardaTablasMensuales(const std::string& modo);  // "Todas" or "Visible"
  QButtonGroup* RGTipoSalida = nullptr;
  QButtonGroup* RBTipoAnalisis = nullptr;
  QButtonGroup* RadioGroup7 = nullptr;
  QWidget* GrupoTipoSalida = nullptr;
  QWidget* PanelCalefaccion = nullptr;
  QWidget* PanelRefrigeracion = nullptr;
  QWidget* PanelTotal = nullptr;
  QLabel* LabelSinResultadosDetalle = nullptr;
  std::array<platform::qt::VistaGrafico*, 4> ChartsDetalle{};  // Chart1 .. Chart4
  std::array<QLabel*, 2> LeyendasDetalle{};
  QButtonGroup* RGTipoResul = nullptr;
  std::array<platform::qt::VistaGrafico*, resultados::NumGraficosComparacion> ChartsComparacion{};
  std::array<QLabel*, resultados::NumGraficosComparacion> AhorrosComparacion{};
  QLabel* Label219 = nullptr;
  QLabel* LabelLetraActual = nullptr;
  QLabel* LabelLetraRehabilitado = nullptr;
  QLabel* LabelSinCalcular = nullptr;
  QButtonGroup* RGSeleccion = nullptr;
  QButtonGroup* RGServicioMes = nullptr;
  QButtonGroup* RGTipoResultado = nullptr;
  QWidget* GrupoServicioMes = nullptr;
  QWidget* GrupoTipoResultado = nullptr;
  QTableWidget* SGMensual_Cale = nullptr;
  QTableWidget* SGDefecto = nullptr;
  QTableWidget* SGMensual_Solar = nullptr;
  QTableWidget* SGDemanda_Mensual = nullptr;
  QLabel* Label39 = nullptr;
  QWidget* TabSheet4 = nullptr;        // "Detalle"
  QWidget* TabSheet2 = nullptr;        // "Mensuales"
  PaginaHoraria* TabSheet9 = nullptr;  // "Horarios" (Uresultadost_horario.cpp)
  QWidget* TSComparacion = nullptr;

  // --- improvement measures (Uresultadost_mejoras.cpp) ---
  void CargaPaginaMejoras();
  void MuestraPaginaMejoras();
  void RellenaTablaMejoras(const std::string& clave);
  void CBLLClick(int ranura);
  void CompruebaMaximoMejoras();
  void EELL3Change();
  void EditMedidaSale(int ranura, QLineEdit* edit);
  void GuardaCostesMedidas();
  void BBAnalisisPuntualClick();
  void reject() override;
  bool Ocupada() const override { return corriendo_; }
  PaginasMejoras& Mejoras() const { return *mejoras_; }

  // --- copy and print of the charts (Uresultadost_graficos.cpp): each button's own handler;
  // copy puts the chart on the clipboard, print shows it in ChartPreviewer1 ---
  void BitBtn2Click();  // Chart8
  void BitBtn3Click();
  void BitBtn4Click();  // Chart5D
  void BitBtn5Click();
  void BitBtn1Click();  // Chart5
  void BitBtn10Click();
  void BitBtn11Click();  // Chart6
  void BitBtn12Click();
  void BitBtn35Click();  // Chart1
  void BitBtn36Click();
  void BitBtnCopiar2Click();  // Chart2
  void BitBtnImprimir2Click();
  void BitBtn39Click();  // Chart3
  void BitBtn41Click();
  void BitBtnCopiar4Click();  // Chart4
  void BitBtnImprimir4Click();
  void BitBtn42Click();  // ChartDemandaCale
  void BitBtn43Click();
  void BitBtn46Click();  // ChartDemandaRefri
  void BitBtn47Click();
  void BitBtn44Click();  // ChartEmisionesCale
  void BitBtn45Click();
  void BitBtn48Click();  // ChartEmisionesRefri
  void BitBtn49Click();
  void BitBtn50Click();  // ChartEmisionesACS
  void BitBtn51Click();
  void BitBtn13Click();  // ChartEmisionesVent
  void BitBtn14Click();
  void BitBtn52Click();  // ChartEmisionesTotales
  void BitBtn53Click();
  platform::qt::PrevisualizadorGrafico* ChartPreviewer1 = nullptr;

  // Controls the tests reach.
  QTabWidget* PageControl4 = nullptr;
  QTableWidget* SGRef = nullptr;
  QButtonGroup* RGUnidades = nullptr;
  QButtonGroup* RGCalificacion = nullptr;
  QComboBox* CBVisitas = nullptr;
  std::array<platform::qt::EntradaFecha*, 3> Fechas{};
  std::array<QPlainTextEdit*, 3> MemosVisitas{};
  std::array<QLabel*, 3> EtiquetasMejora{};
  std::array<QPlainTextEdit*, 3> MemosMejora{};
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn15 = nullptr;
  QLabel* Label35 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet7 = nullptr;
  QWidget* TabSheet8 = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Construye();
  QWidget* ConstruyeResultados();
  QWidget* ConstruyeTabla();
  QWidget* ConstruyeVisitas();
  QWidget* ConstruyeNotas();
  QWidget* ConstruyeMejoras();
  // Reloads the measure pages when the active building is not the one they show; false then.
  bool AseguraPaginaMejoras();
  // Runs `trabajo` on a worker thread; the window keeps painting and the gauge moves.
  resultados::ResultadoCertificacion EnSegundoPlano(bool recertifica);
  void MuestraMensajes(const resultados::ResultadoCertificacion& r);
  void GuardaEntradas() override { CopiaTextosVisitas(); }
  // The results and comparison tabs are the window's own; leaving by the row keeps the notes.
  std::span<const Pagina> PaginasPropias() const override;
  void MuestraPropia(Pagina p) override;
  void AlDejarFila() override { CopiaTextosVisitas(); }
  void LlenaPaginas();
  QWidget* ConstruyeDetalle();
  QWidget* ConstruyeMensuales();
  void ConstruyeComparacion(QWidget* pagina);
  // The previewer, and each chart button to its handler.
  void ConectaBotonesGraficos();
  void ImprimeGrafico(platform::qt::GraficoConBotones* g);
  // Refills the pages of the active building that are showing (after a building switch).
  void RellenaPaginasVisibles();

  PanelCalificacion* panelCalificacion_ = nullptr;
  QLabel* etiquetaAcs_ = nullptr;
  QLabel* notaVentilador_ = nullptr;  // Label15: the fans booked under heating and cooling
  QLabel* sinEscala_ = nullptr;       // why some indicators have no letter
  // When each building's figures on show were computed ("Volver a certificar" reruns them).
  QLabel* horaCalculo_ = nullptr;
  std::map<const Edificio*, QString> horasCalculo_;
  void AnotaHoraCalculo();
  resultados::TablaObjetoReferencia tabla_{};
  // Certifies the other building of a pair when its last run is not of its data as they are;
  // false (told) when that run did not complete.
  bool CertificaElOtro();
  bool corriendo_ = false;  // a run is under way on the worker thread
  bool certificado_ = false;
  bool llenandoVisitas_ = false;
  resultados::ModeloDetalle detalle_{};
  resultados::ModeloComparacion comparacion_{};
  std::unique_ptr<PaginasMejoras> mejoras_;
};
