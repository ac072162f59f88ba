#pragma once
// The frame every page window shares: the toolbar (new, open, save, duplicate, delete,
// print, About) and its commands, the building switch, the main window's tab row and the
// About panel over the pages. The results and compliance windows build it with
// ConstruyeMarco (with a caption and the gauge of a long run above the row); the building
// and systems windows build their own with the same builders (app/Umarcopaginas.h) and
// answer the hooks below. A page window fills its own tab of `PageControl1` and answers
// the tab row and the switch itself.

#include <QDialog>
#include <functional>
#include <span>
#include <string>

struct EstadoPrograma;
namespace TFunBas {
struct Parametro;
}
enum class Pagina;
class ServiciosVentanaPrincipal;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

class TVentanaPaginas : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTabResultados = 4;
  static constexpr int kTabComparacion = 5;
  static constexpr int kTabHE = 6;

  TVentanaPaginas(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);

  // Once per window, whoever asks first (the first showing or a caller).
  virtual void FormCreate() = 0;
  // The tab row's change: the page it leads to (marco::DestinoDeFila), shown by the window
  // when it is one of its own (PaginasPropias, MuestraPropia), left for otherwise (Cierra).
  virtual void PageControl1Change();
  virtual void RGEdificioClick() = 0;
  virtual void FormResize() {}

  // The toolbar's commands, one set for every page window: each first commits the entry
  // being typed (the save question of "Nuevo" and "Abrir" may save), and every closing
  // command hides the window's panels, so the window never stays open on a project it no
  // longer shows.
  void SBNuevoClick();
  void SBAbrirClick();
  void SBGuardarClick();
  void SBImpresorClick();
  void SBDuplicarClick();
  void SBBorrarClick();
  virtual void SBAcercaClick();
  virtual void BBZonaClimaticaClick();
  // A close request or Escape while a panel covers the pages (OcultaPaneles) only hides it.
  void reject() override;
  // Before every command that stores, leaves or closes: the entry with the focus by its own
  // exit step, then what the window holds that is not yet in the building (GuardaEntradas).
  void TomaEntradas();

  // The frame: the tab row, the toolbar in its corner (marco::ConstruyeBarra) and the About panel.
  QTabWidget* PageControl1 = nullptr;
  QWidget* ToolBarPrincipal = nullptr;
  QToolButton *SBAcerca = nullptr, *SBNuevo = nullptr, *SBAbrir = nullptr, *SBGuardar = nullptr, *SBBorrar = nullptr,
              *SBDuplicar = nullptr, *SBImpresor = nullptr;
  QProgressBar* CGauge5 = nullptr;
  QGroupBox* RGEdificio = nullptr;
  QButtonGroup* RGEdificioItems = nullptr;
  QProgressBar* CGauge1 = nullptr;
  QWidget* PanelDIZOva = nullptr;
  QPushButton* BBZonaClimatica = nullptr;

 protected:
  // Builds the frame around the main window's tab row. `rotulo` is the caption above the
  // row (named `nombreRotulo`), `calculando` the text beside the gauge; the tab `actual` shows.
  void ConstruyeMarco(const char* nombreRotulo, const char* rotulo, const char* calculando, int actual);
  // The window takes the whole free screen (without a window manager maximising does nothing).
  void OcupaPantalla();
  // Return in an edit stores the entry; it never presses a button of the window. Called once
  // every button is built.
  void SinBotonPorDefecto();
  // The controls named `nombres` in the colour of `esquema`: grey ("Gris") for the base building
  // while an improved one exists, white otherwise; a name the window does not hold is skipped.
  void ColoreaPorNombre(std::span<const char* const> nombres, const std::string& esquema);
  // The empty page of a tab of the row, for the window to fill.
  QWidget* Pestana(int i) const;
  QLabel* Rotulo() const { return rotulo_; }
  // Runs a long job on a worker thread with the gauge showing below the pages.
  void ConIndicador(const std::function<void(const std::function<void(float)>& progreso)>& trabajo);
  // The entries the window holds that are not yet in the building (before every toolbar
  // command, and before the closing question).
  virtual void GuardaEntradas() {}
  // Hides the panels over the pages; true when one showed.
  virtual bool OcultaPaneles();
  // The "Abriendo fichero" panel around the opening, for a window that has one.
  virtual void MuestraPanelAbrir(bool /*visible*/) {}
  // Gates of "Imprimir" and "Duplicar", after the commit: false stops the command (the window
  // has told why). By default print wants the mandatory data and duplicate nothing.
  virtual bool PuedeImprimir();
  virtual bool PuedeDuplicar() { return true; }
  // The building check: its message captioned "Valor incorrecto" and the title tab in front.
  bool PasaComprobacion();
  // The pages of the row the window shows itself, without closing.
  virtual std::span<const Pagina> PaginasPropias() const = 0;
  // Shows one of them, chosen on the row.
  virtual void MuestraPropia(Pagina) {}
  // Before the window leaves by the tab row.
  virtual void AlDejarFila() {}
  // Leaves for `pagina` of the main window.
  void Cierra(Pagina pagina);
  // Brings a tab to the front from code: its show handling runs, PageControl1Change does not.
  virtual void MuestraPagina(QTabWidget* fila, QWidget* pagina);
  // The frame's rule for an entry: what the user did not change is no change. `held`, the
  // value the building holds, while the user has not changed the entry's text since the
  // program last wrote it (whatever decimals it shows); otherwise the text as typed, read
  // under `clave` (a text it refuses keeps `held`, with the message that says so).
  static float Tecleado(const QLineEdit* e, const char* clave, float held);
  // The same against an entry its building narrows (engine/Cotas.h).
  static float Tecleado(const QLineEdit* e, const TFunBas::Parametro& entrada, float held);
  // Whether the user changed the text of `e` since the program last wrote it.
  static bool Cambiado(const QLineEdit* e);
  // `aviso` and the captions of the mandatory entries still empty.
  std::string FaltanDatos(const char* aviso) const;

  // Busy with a run that works on the window's building: no close.
  virtual bool Ocupada() const { return false; }

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  EstadoPrograma& estado_;
  ServiciosVentanaPrincipal& servicios_;
  bool creado_ = false;
  bool iniciado_ = false;
  bool porCodigo_ = false;  // a tab is being brought to the front by code

 private:
  // The About panel over the pages, wherever they stand.
  void ColocaPanelAcerca();

  QLabel* rotulo_ = nullptr;
  QWidget* panelCalculando_ = nullptr;
};
