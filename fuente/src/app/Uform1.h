#pragma once
// Main window: owns the project state, shows the title page, routes the pages
// to their windows and offers the toolbar commands every window shares.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/ServiciosVentanaPrincipal.h"
#include "model/DatosGenerales.h"
#include "model/EstadoPrograma.h"
#include "model/RegistrosEdificio.h"
#include "project/EscritorProyecto.h"
#include "project/LectorProyecto.h"

namespace platform::qt {
class EntradaFecha;
}
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TablasLocalidades;

class TForm1 : public QMainWindow, public ServiciosVentanaPrincipal {
  Q_OBJECT
 public:
  // `carpetaPrograma` holds database/, databaseCTE/ and bmp/; `directorioActual`
  // is the working folder at start-up.
  TForm1(std::filesystem::path carpetaPrograma, std::filesystem::path directorioActual, QWidget* parent = nullptr);
  ~TForm1() override;
  // Smallest size of the main window.
  static constexpr int kAnchoMinimo = 800;
  static constexpr int kAltoMinimo = 560;

  EstadoPrograma& Estado() { return estado_; }
  const TablasLocalidades& Tablas() const override { return *tablas_; }

  // --- page windows: each page name has a factory (Uform1_ventanas.cpp) ---
  // A page window is built from the program state and the main window's
  // services only, so it never reaches into the main window's controls.
  using FabricaVentana = std::function<std::unique_ptr<QDialog>(EstadoPrograma&, ServiciosVentanaPrincipal&)>;
  void RegistraVentanaPagina(Pagina pagina, FabricaVentana fabrica);
  // The program's own page windows (Uform1_ventanas.cpp), registered at creation.
  void RegistraVentanas();
  // Save and open are the project writer's and reader's: they plug in here.
  // The saver returns true only when the files were written. The opener gets
  // the main window's own opening services and returns what it read, which
  // the main window then shows (MuestraApertura).
  using Abridor = std::function<lector::ResultadoApertura(EstadoPrograma&, lector::ServiciosApertura)>;
  void SetGuardador(std::function<bool(TForm1&)> guardador) { guardador_ = std::move(guardador); }
  void SetAbridor(Abridor abridor) { abridor_ = std::move(abridor); }
  // The calculation object of a building: created right after the building and
  // reloaded when its location, zone or use changes. Replaceable for tests.
  void SetCreadorCalculo(std::function<void(Edificio&)> f) { creadorCalculo_ = std::move(f); }
  void SetRecargador(std::function<void(Edificio&)> f) { recargador_ = std::move(f); }
  void SetCalculador(std::function<void(Edificio&)> f) { calculador_ = std::move(f); }

  // --- title page (model <-> controls) ---
  void MuestraDatos() override;
  void GuardaDatos() override;
  // Caption, version field, date, zone box and building controls after an opening.
  void MuestraApertura(const lector::ResultadoApertura& r);
  void TSTituloAutorShow();
  void TSTituloAutorExit();

  // --- page navigation ---
  void PageControl1Change(int indice);
  void AbreFormularioPagina(Pagina pagina);
  // Shows the gate's messages and returns true when the calculation pages may open.
  bool CompruebaAccesoCalculo() override;
  std::string CompruebaDatos() const override;
  bool HayEscaparate() const override;
  bool DatosAdministrativosCompletos() const override;
  float ValorGrupoHuecos(int posicionGrupo) const override;
  void VuelveATitulo() override;
  bool PreguntaSalir() override;
  // Construction group of a slot name, kept in GrupoElementoSeleccionado.
  std::string CategoriaPorNombre(const std::string& nombre);

  // --- toolbar ---
  // Before the commands that store the title page (save, print, duplicate, delete, the building
  // switch, the tab row): the entry with the focus by its own exit step (the altitude and the
  // zone derive on it), then every entry of the page. Those that ask to save first (new, open,
  // import, close) take the focused entry alone: the question takes the rest.
  void TomaTitulo();
  void SBNuevoClick();
  void SBAbrirClick();
  void SBGuardarClick();
  void SBBorrarClick();
  void SBDuplicarClick();
  void SBImpresorClick();
  // The building check before a toolbar command: its message and the title tab in front on a fault.
  bool PasaComprobacion();
  void SBAcercaClick();
  // Imports a regional inspection report as a new project (Uform1_iee.cpp).
  void SBABrirICEClick();
  void NuevoProyecto() override;
  bool AbrirProyecto(const std::function<void()>& abriendo) override;
  bool AbrirProyecto() { return AbrirProyecto({}); }
  // True when the project was written. "Guardar" writes to the project's file when it
  // has one; "Guardar como…" always asks for the name.
  bool GuardarProyecto() override;
  void Imprimir() override;
  void DuplicarEdificio() override;
  bool BorrarEdificio() override;
  void CambiaEdificio(int indice) override;
  int EdificioSeleccionado() const override;
  void SeleccionaEdificio();
  void RGEdificioClick();
  void ColoreaPanel(const std::string& esquema);
  void ReiniciaEstudioMejoras() override;
  void RGCertificacionClick();
  void RotulaEdificios();
  void HabilitaControles();

  // --- objective, work mode, use ---
  void RBCertificacionClick();
  void RBCertificacionSoloClick();
  void RBSimulacionClick();
  // The objective chosen on the title page, on both buildings of a pair.
  void ObjetivoElegido(ObjetivoCalculo objetivo);
  void CBModoCalculoInstDefectoClick();
  void CBModoCalculoInstDefecto2Click();
  void CBTipoCalculoHEChange();
  void RGModo_VisionClick();
  void CBUsoChange();
  void AplicaCondicionesUso(const std::string& codigo) override;
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();

  // --- provinces, towns, climate zone ---
  void CargaProvincias();
  void CargaLocalidades(const std::string& provincia, const std::string& destino);
  int SeleccionaProvincia(const std::string& nombre, const std::string& destino) const;
  int SeleccionaLocalidad(const std::string& nombre, const std::string& destino) const;
  void AsignaZonaClimatica(const std::string& provincia, const std::string& localidad,
                           const std::string& cotaDeTabla) override;
  void CBProvinciaxmlChange();
  void CBCiudadxmlChange();
  void ECertificadorProvinciaChange();
  void ECertificadorLocalidadChange();
  void EasnmxmlExit();
  void EZTxmlChange();
  void EZTxmlExit();
  void CBZonaclimaticaClick();
  // The project reader sets the manual-zone box from the file: no user handler runs.
  void PonZonaManual(bool marcada);
  bool ZonaManual() const;
  void BitBtn10Click();
  void BBZonaClimaticaClick();

  // --- certifier ---
  void SpeedButton1Click();
  void SpeedButton2Click();
  void LeeCertificador();
  bool DatosCertificadorCompletos() const;
  void CBTitulacionChange();
  void BitBtn7Click();
  void BitBtn1Click();

  // --- start panel ---
  void Image5Click();
  void Label144Click();

  // Caption without the program's decorations: the project file name.
  std::string Titulo() const;
  // Every window names the project's file (FicheroProyecto) again, after it changed.
  void PonTitulo();

  // ---------------- controls (names and objectName as designed) ----------------
  QFrame* ToolBarPrincipal = nullptr;  // a plain strip: a QToolBar would fold buttons away
  QToolButton* SBNuevo = nullptr;
  QToolButton* SBAbrir = nullptr;
  QToolButton* SBGuardar = nullptr;
  QToolButton* SBImpresor = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SBABrirICE = nullptr;
  QToolButton* SBDuplicar = nullptr;
  QToolButton* SBBorrar = nullptr;
  QToolButton* SBAcerca = nullptr;
  QProgressBar* CGauge5 = nullptr;
  QGroupBox* RGEdificio = nullptr;
  QButtonGroup* RGEdificioItems = nullptr;
  QRadioButton* RGEdificioBase = nullptr;
  QRadioButton* RGEdificioMejorado = nullptr;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TSTituloAutor = nullptr;
  QWidget* TSGlobales = nullptr;
  QWidget* TSEdificio = nullptr;
  QWidget* TSEquipos = nullptr;
  QWidget* TSResultados = nullptr;
  QWidget* TSComparacion = nullptr;
  QWidget* TSHE1 = nullptr;
  QFrame* Panel9 = nullptr;

  QFrame* Panel44 = nullptr;
  QLabel* Image7 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Label144 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BBZonaClimatica = nullptr;
  QLabel* PanelAbrir = nullptr;

  // building identification
  QLineEdit* EEdifTitulo = nullptr;
  QLineEdit* EEdifDireccion = nullptr;
  QLineEdit* EEdifCP = nullptr;
  QLineEdit* EAnoConstruccion = nullptr;
  QLineEdit* ERefCatastral = nullptr;
  QLineEdit* ELegislacion = nullptr;
  QLineEdit* EditVersion = nullptr;
  platform::qt::EntradaFecha* DateTimePicker1 = nullptr;
  // location
  QComboBox* CBProvinciaxml = nullptr;
  QComboBox* CBCiudadxml = nullptr;
  QLineEdit* EEdifCA = nullptr;
  QLineEdit* Easnmxml = nullptr;
  QLineEdit* Elatitudxml = nullptr;
  QLineEdit* EZTxml = nullptr;
  QLineEdit* EZRxml = nullptr;
  QCheckBox* CBZonaclimatica = nullptr;
  QPushButton* BitBtn10 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  // certifier
  QLineEdit* ECertificadorNombre = nullptr;
  QLineEdit* ECertificadorNIF = nullptr;
  QLineEdit* ECertificadorEmpresa = nullptr;
  QLineEdit* ECIFCertificador = nullptr;
  QLineEdit* ECertificadorDireccion = nullptr;
  QComboBox* ECertificadorProvincia = nullptr;
  QComboBox* ECertificadorLocalidad = nullptr;
  QLineEdit* ECertificadorCP = nullptr;
  QLineEdit* ECertificadoremail = nullptr;
  QLineEdit* ECertificadorMovil = nullptr;
  QLineEdit* ECertificadorCA = nullptr;
  QComboBox* CBTitulacion = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  // objective and work mode
  QGroupBox* GroupBoxObjetivo = nullptr;
  QRadioButton* RBCertificacion = nullptr;
  QRadioButton* RBCertificacionSolo = nullptr;
  QRadioButton* RBSimulacion = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CBUso = nullptr;
  // In CBUso's place for a tertiary use: the use, read only, and where such a building comes from.
  QWidget* PanelUsoTerciario = nullptr;
  QLineEdit* EUsoTerciario = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label35 = nullptr;
  QLabel* Label47 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QGroupBox* RGCertificacion = nullptr;
  QButtonGroup* RGCertificacionItems = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QComboBox* CBTipoCalculoHE = nullptr;
  QCheckBox* CBModoCalculoInstDefecto = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QCheckBox* CBModoCalculoInstDefecto2 = nullptr;
  QGroupBox* RGModo_Vision = nullptr;
  QButtonGroup* RGModo_VisionItems = nullptr;
  QPushButton* BitBtn9 = nullptr;
  QPushButton* SpeedButton16 = nullptr;
  QGroupBox* GBMagico = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ConstruyeVentana();
  void TamanoInicial();
  QWidget* ConstruyeTitulo();
  void ConstruyePanelInicio();
  void Conecta();
  void FormCreate();
  void FormResize();
  bool FormCloseQuery();
  // Asks to save the project about to be left, when it changed since it was last saved,
  // opened or started; false when the user cancels or the save they asked for was not written.
  bool PreguntaGuardar();
  // The project differs from the one last saved, opened or started (its title page's
  // entries included).
  bool ProyectoCambiado();
  std::uint64_t HuellaActual();
  // The title page's controls the project file stores.
  ControlesVentanaPrincipal ControlesProyecto() const;
  bool Guarda(bool comoOtro);
  // The project as it is now counts as saved (after start-up, a new project, an opening).
  void AnotaProyectoGuardado();
  void MuestraImagen(QLabel* destino, const std::string& relativa);
  // The main window's own routines that an opening calls.
  lector::ServiciosApertura ServiciosApertura();
  QComboBox* ListaProvincias(const std::string& destino) const;
  QComboBox* ListaLocalidades(const std::string& destino) const;
  void EstadoUnEdificio();
  // Replaces the project by one new base building, still without its
  // calculation object (no question asked); the old location stays when asked.
  // A new project, built in this one place: at start-up (`lugarDeInicio`: in the start-up town),
  // on "Nuevo" (`conservaLocalizacion`) and before an import.
  void EmpiezaProyecto(bool conservaLocalizacion, bool lugarDeInicio = false);
  // Calculation object of a building: created right after the building, reloaded on location changes.
  void CreaCalculo(Edificio& edificio);
  void RecargaCalculo();
  void RecargaCalculo(Edificio& e);
  // The other building of the pair after "Duplicar" (the one not shown); none without one.
  Edificio* OtroDelPar() const;
  // The pair is compared on one climate, use and objective: the other building takes the
  // active one's place (town, altitude, zone), use and objective, and derives from them.
  // True when its calculation must reload.
  bool IgualaPar();
  // The other building of the pair takes the active one's facts of the certificate.
  void IgualaCertificadoDelPar();
  // What the title page's controls hold, over `dg` and `loc`.
  void LeePagina(DatosGenerales& dg, Localizacion& loc) const;
  // Notes what the page reads as just shown: a store takes only what differs from it.
  void AnotaVistaTitulo();
  // After a change of place: the zone's defaults as on opening, then the reload.
  void RecargaLugar();
  // The province a zone text is coded for: the one being assigned, else the one the list shows.
  std::string ProvinciaDeZona() const;
  void CalculaActivo();
  void AplicaObjetivo(ObjetivoCalculo objetivo);
  // The certificate date: what is typed in the picker, taken now (a text that is no date is
  // told and the date held stays).
  std::string TextoFecha() const;
  // Tells the date typed when it was no date; true when it was one (or nothing was typed).

  EstadoPrograma estado_;
  std::shared_ptr<const TablasLocalidades> tablas_;
  std::map<Pagina, FabricaVentana> ventanas_;
  std::function<bool(TForm1&)> guardador_;
  Abridor abridor_;
  std::function<void(Edificio&)> creadorCalculo_;
  std::function<void(Edificio&)> recargador_;
  std::function<void(Edificio&)> calculador_;
  std::string zonaAlEntrar_;
  std::string cotaAlEntrar_;
  std::string provinciaAsignada_;  // while AsignaZonaClimatica shows the zone it assigned
  bool mostrando_ = false;         // MuestraDatos is filling the controls
  DatosGenerales vistaDatos_;      // the title page as it read when it last showed or stored
  Localizacion vistaLugar_;
  bool usoTerciario_ = false;    // the active building's use is a tertiary one (not on CBUso)
  bool cierreAceptado_ = false;  // a page window's close question was answered: close without asking
  int indiceTitulo_ = 0;
};
