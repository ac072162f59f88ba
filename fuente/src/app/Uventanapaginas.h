#pragma once
// The frame every page window shares: the toolbar (new, open, save, duplicate, delete,
// print, About), the window's caption beside it, the gauge of a long run, the building
// switch, the main window's tab row and the About panel over the pages. A page window
// fills its own tab of `PageControl1` and answers the tab row and the switch itself.

#include <QDialog>
#include <functional>
#include <string>

struct EstadoPrograma;
class ServiciosVentanaPrincipal;
class QButtonGroup;
class QLabel;
class QProgressBar;
class QTabWidget;

class TVentanaPaginas : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTabResultados = 4;
  static constexpr int kTabComparacion = 5;
  static constexpr int kTabHE = 6;
  // The page name each tab stands for ("TituloAutor" .. "HE1"); "" out of range.
  static const char* PaginaDePestana(int i);

  TVentanaPaginas(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);

  // Once per window, whoever asks first (the first showing or a caller).
  virtual void FormCreate() = 0;
  virtual void PageControl1Change() = 0;
  virtual void RGEdificioClick() = 0;
  virtual void FormResize() {}

  // Every closing command hides the About panel first, so the window never stays open on
  // a project it no longer shows.
  void SBNuevoClick();
  void SBAbrirClick();
  void SBGuardarClick();
  void SBImpresorClick();
  void SBDuplicarClick();
  void SBBorrarClick();
  void SBAcercaClick();
  void BBZonaClimaticaClick();
  void reject() override;

  QTabWidget* PageControl1 = nullptr;
  QButtonGroup* RGEdificio = nullptr;
  QWidget* GrupoEdificio = nullptr;
  QProgressBar* CGauge1 = nullptr;
  QWidget* PanelDIZOva = nullptr;

 protected:
  // Builds the frame. The tab row is the main window's, but for the comparison tab's
  // caption, which differs between windows. `rotulo` is the caption beside the toolbar
  // (named `nombreRotulo`), `calculando` the text beside the gauge; the tab `actual` shows.
  void ConstruyeMarco(const char* pestanaComparacion, const char* nombreRotulo, const char* rotulo,
                      const char* calculando, int actual);
  // The empty page of a tab of the row, for the window to fill.
  QWidget* Pestana(int i) const;
  QLabel* Rotulo() const { return rotulo_; }
  // Runs a long job on a worker thread with the gauge showing below the pages.
  void ConIndicador(const std::function<void(const std::function<void(float)>& progreso)>& trabajo);
  // The entries the window holds that are not yet in the building (before a save, a print
  // or leaving the window).
  virtual void GuardaEntradas() {}
  // Leaves for `pagina` of the main window.
  void Cierra(const std::string& pagina);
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

 private:
  // The About panel over the pages, wherever they stand.
  void ColocaPanelAcerca();

  QLabel* rotulo_ = nullptr;
  QWidget* panelCalculando_ = nullptr;
};
