#pragma once
// The systems window: the tree of the active building's services and
// installations, the creation and deletion of services, the working mode, the
// panel of each service kind with the pump table, and the photovoltaic and
// solar thermal pages. The window keeps no building: every handler looks the
// service and installation up by number in the active building.
//
// A file per part: Uequipos.cpp (frame, tab row, toolbar, building switch,
// colours, help), Uequipos_arbol.cpp (tree, selection, working mode, creating
// and deleting services), Uequipos_paneles.cpp (the six service panels, the
// installation store, show and creation, the pump table). Sections marked
// "OWNED BY" below are filled by other files; their empty bodies are replaced
// there by declarations.

#include <QPixmap>
#include <array>
#include <map>
#include <string>

#include "app/Uventanapaginas.h"
#include "systems/DisposicionPaneles.h"
#include "systems/SeleccionServicios.h"

struct EstadoPrograma;
struct Instalaciones;
class ServiciosVentanaPrincipal;
class Edificio;
class SistemaResidencial;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class GrupoVentilacion;
namespace sistemas {
struct PanelServicio;
struct EnlaceLista;
}  // namespace sistemas
// The curves window (Dbequipos.h): created, shown modally and freed on the installation given.
void AbreCurvasEquipo(EstadoPrograma& estado, int sistemaSeleccionado, int instalacionSeleccionada, int generador,
                      QWidget* parent);

class TTEquipos : public TVentanaPaginas {
  Q_OBJECT
 public:
  TTEquipos(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);
  ~TTEquipos() override;

  // --- frame (Uequipos.cpp; the toolbar's commands are TVentanaPaginas') ---
  void FormCreate() override;
  void FormResize() override;
  void FormActivate();
  // The entries on screen into the building (before every toolbar command and the closing question).
  void GuardaEntradas() override;
  void RGEdificioClick() override;
  void EditfExit();
  void AplicaColores(const std::string& esquema);

  // --- help (Uequipos.cpp) ---
  void MuestraAyudaImagen(const std::string& nombre);
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn11Click();
  void BitBtn13Click();
  void SBAcercaClick() override;
  void BBZonaClimaticaClick() override;

  // --- tree, selection, working mode, creation and deletion (Uequipos_arbol.cpp) ---
  void TSEquiposShow();
  void ConstruyeArbolSistemas();
  void SeleccionaNodo(int indice);
  void IndicesSeleccion();
  void MuestraSistemaResidencial(const SistemaResidencial& s);
  void ActualizaPanelSistemas();
  void SeleccionaSistema();
  void LVSistemasClick();
  static std::string TextoServicio(int indice);
  static std::string TextoTipologia(int indice);
  void ActualizaOpcionesCreacion();
  void RGTipoServicioClick();
  void RGTipologiaInstalacionClick();
  void AplicaModoSistemas();
  void RGModo_Vision2Click();
  void CreaSistema();
  void BBEliminaServicioClick();
  void BitBtn3Click();
  // `curvas` false keeps the installation's curves through the refill.
  void RefrescaInstalacion(bool curvas = true);
  void SpeedButton16Click();
  void SBOjoAbiertoClick();
  void SBOjocerradoClick();
  // Validates and rewrites an area carrier under "Area" (entry and exit).
  void ValidaArea(QLineEdit* e);

  // --- panels, installation store/show/create, pump table (Uequipos_paneles.cpp) ---
  void OpcionesGeneradorCreacion(const std::string& tipologia, const std::string& tipo);
  void OpcionesGeneradorPanel(const std::string& tipologia, const std::string& tipo);
  // Stores the shown panel into the selected installation; "Todo" adds the pump table.
  void GuardaInstalacion(const std::string& modo, int servicio);
  void MuestraInstalacion(Instalaciones& inst, const std::string& tipo);
  Instalaciones CreaInstalacion(const std::string& tipo, const std::string& tipologia);
  // "Crear" or "Rellenar"; `configuracion` empty: the text of the kind's panel combo.
  void RellenaValoresDefecto(Instalaciones& inst, const std::string& modo, const std::string& configuracion = {},
                             bool curvas = true);
  // Lays out the panel of the selected service's kind from the core table (AplicaDisposicion).
  void ActualizaEsquemaSistema();
  // Scrolls the panels, once they are laid out, so that `g` (when shown) is in sight.
  void TraeALaVista(QWidget* g);
  void MuestraFilaBomba(int fila, const std::string& bomba);
  void E_11Exit();
  // Combos of a panel store their text into the installation (filled with the panels' bindings).
  void CambiaOpcionSistema(const std::string& combo);
  void CBRaizChange(const char* combo);
  void RBTipoDistriACS2Change();
  // Exit of the generator power edits: store the panel without the pumps, refill in the simplified mode.
  void EditQcalorMixtoExit();
  void BitBtnRadiaTClick();

  // --- solar thermal and photovoltaic pages (Uequipos_solar.cpp) ---
  // ConstruyeSolar() fills Panel1 (photovoltaic, TabSheet2) and Panel2 (solar
  // thermal, TabSheet3). The pages carry general data of the active building.
  void ConstruyeSolar();
  void CargaSolarFotovoltaica();
  void GuardaSolarFotovoltaica();
  void CalculaFotovoltaica();
  void AplicaModoFotovoltaica();
  void MuestraEsquemaSolar();
  void AplicaModoSolar();
  void CalculaCircuitoSolar();
  void ValoresDefectoCircuitoSolar();
  void BloqueaCircuitoSolar();
  // The default installation from the hot-water demand: written when the
  // building has no collectors yet, or always when `pedido` (the refill button).
  void CalculaIntercambiadorSolar(bool pedido = false);
  void RGTipoColectorClick();
  void RBGlicolClick();
  void RBTipoInstalacionSTClick();
  void TabSheet2Show();
  void TabSheet3Show();
  // Leaving a page (the focus moves out of it) stores both solar pages.
  void TabSheet2Exit();
  void TabSheet3Exit();
  // Lays the selected installation's panel out from the core table; see DisposicionPaneles.h.
  void AplicaDisposicion();
  // What the layout reads: the selected service's kind, the building's use and mode, the eye, the combos.
  sistemas::EntradaDisposicion DatosDisposicion() const;
  // The scheme images of the six panels, a strip under each panel's entries.
  void ConstruyeEsquemas();
  // Puts the scheme picture `dibujo` of bmp/Equipos into `imagen`, read from disk once;
  // a missing or unreadable picture leaves the image empty (said once per run).
  bool CargaEsquema(QLabel* imagen, const std::string& dibujo);
  std::map<std::string, QPixmap> Esquemas;
  QLineEdit* EditSolar(const char* nombre) const;
  // Loop data sized for `area` m2 of collectors into the page (system kind `tipo`, -1 none).
  void EscribeCircuitoSolar(float area, int tipo);
  QButtonGroup *RBTipoInstalacionSTItems = nullptr, *RGTipoColectorItems = nullptr, *RBGlicolItems = nullptr,
               *RadioGroup2Items = nullptr;
  QComboBox* CBFotovoltaica = nullptr;
  QLabel *ImageSistemasEST = nullptr, *LabelIntercambiador = nullptr;
  QGroupBox *GroupBox6 = nullptr, *GBCurvaCaptador = nullptr, *RGTipoColector = nullptr, *RBGlicol = nullptr;
  QToolButton *SBOjoAbierto2 = nullptr, *SBOjoCerrado2 = nullptr, *SBOjoAbierto3 = nullptr, *SBOjoCerrado3 = nullptr,
              *SpeedButton17 = nullptr;
  QPushButton* SpeedButton4 = nullptr;
  bool PedidoSolar = false;  // the refill button asked for the default solar installation
  std::string EntradasFV;    // photovoltaic entries of the last estimate
  // (end of solar pages)

  // --- ventilation group (Uequipos_ventilacion.cpp) ---
  // ConstruyeVentilacion() puts the group (GrupoVentilacion, with its controls
  // and routines) in the place of the frame's empty GBVentilacion, and its
  // summary box GBTipoVentilacion under "Datos del sistema"; the routines
  // below forward to it.
  void ConstruyeVentilacion();
  void MuestraDialogoVentilacion();
  void ActualizaTextosVentilacion();
  bool ValidaVentilacion();
  void GuardaVentilacion();
  GrupoVentilacion* Ventilacion = nullptr;
  // (end of ventilation group)

  // --- brand and model choice (Uequipos_catalogo.cpp) ---
  // ConstruyeCatalogo() puts each panel's brand combo, "Modelo" label and
  // model-name edit in its "Generador1" group (beside the configuration where
  // the panel has none) and the model grid under the panels. They show only
  // while MostrarMarcasEquipos is on; the catalogue is read once, never while
  // the switch is off.
  void ConstruyeCatalogo();
  void CargaMarcasCatalogo(const std::string& panel, const std::string& grupo, const std::string& tipo);
  void ListaModelosMarca(const std::string& marca, const std::string& grupo, const std::string& tipo);
  bool CargaModeloCatalogo(int numero, const std::string& marca, const std::string& grupo, const std::string& tipo,
                           Instalaciones& inst);
  // The show's part of a panel: its brands, the installation's brand and model.
  void MuestraMarcaEquipo(Instalaciones& inst, const std::string& tipo);
  void CBElecMarcaACSChange();
  void CBElecMarcaRefriChange();
  void CBElecMarcaCaleChange();
  void CBElecMarcaCaleRefriChange();
  void CBElecMarcaMixtoChange();
  void CBElecMarcaTChange();
  void CambiaMarca(const std::string& sufijo);
  void Button1Click();
  void Button2Click();
  // Help notices of the pipe heat-loss and tank UA entries.
  void BitBtn1islamMixtoClick();
  void BitBtn4mixto2Click();
  QComboBox *CBElecMarcaACS = nullptr, *CBElecMarcaRefri = nullptr, *CBElecMarcaCale = nullptr,
            *CBElecMarcaCaleRefri = nullptr, *CBElecMarcaMixto = nullptr, *CBElecMarcaT = nullptr;
  QLabel *Label119 = nullptr, *Label114 = nullptr, *Label20 = nullptr, *Label63 = nullptr, *Label19 = nullptr,
         *Label22 = nullptr;
  QLineEdit *EditNombreEqACS = nullptr, *EditNombreEqRefri = nullptr, *EditNombreEqCale = nullptr,
            *EditNombreEqCaleRefri = nullptr, *EditNombreEqMixto = nullptr, *EditNombreEqT = nullptr;
  QGroupBox* GBEquiposMarca = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr;
  QTableWidget* SGEquiposMarca = nullptr;
  QPushButton *BitBtn1islamMixto = nullptr, *BitBtn1islamACS = nullptr, *BitBtn1islamT = nullptr,
              *BitBtn4mixto2 = nullptr, *BitBtn1mixto2 = nullptr;
  // Brand, group and kind the grid lists; "Aceptar" loads from them only.
  std::array<std::string, 3> ListadoModelos;
  // (end of brand and model choice)

  // --- curves window opener (the curves window's files) ---
  // The curve buttons of the panels call SBCurvasClick(generator 1 or 2): it
  // commits the shown installation and, with a service and installation
  // selected, calls AbreCurvas with their 1-based numbers. The curves window
  // receives the numbers from here: there is no global window reference.
  void SBCurvasClick(int generador);
  void AbreCurvas(int servicio, int instalacion, int generador) {
    AbreCurvasEquipo(estado_, servicio, instalacion, generador, this);
  }
  // (end of curves window opener)

  // --- selection members ---
  int ServicioSeleccionado = 0;
  int InstalacionSeleccionada = 0;
  int ServicioEnEdicion = 0;
  bool PanelListo = false;
  bool OjoAbierto = false;
  bool VerDetalleSolar = false;
  bool VerDetalleFotovoltaica = false;

  // --- frame controls (the tab row, toolbar and help panel are TVentanaPaginas') ---
  QWidget *TSTituloAutor = nullptr, *TSGlobales = nullptr, *TSEdificio = nullptr, *TSEquipos = nullptr,
          *TSResultados = nullptr, *TSComparacion = nullptr, *TSHE1 = nullptr;
  QTabWidget* PageControl2 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
  QFrame *PEquipos = nullptr, *Panel1 = nullptr, *Panel2 = nullptr;
  QFrame* PanelAbrir = nullptr;
  QLabel* ImageDIZOva = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QGroupBox* GBVentilacion = nullptr;

  // --- systems page: left column ---
  QWidget* Panel3 = nullptr;
  QTreeWidget* LVSistemas = nullptr;
  QGroupBox *RGTipoServicio = nullptr, *RGTipologiaInstalacion = nullptr, *RGModo_Vision2 = nullptr;
  QButtonGroup *RGTipoServicioItems = nullptr, *RGTipologiaInstalacionItems = nullptr, *RGModo_Vision2Items = nullptr;
  QLabel* Label110 = nullptr;
  QComboBox* CBRaiz = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLabel *Label18 = nullptr, *Label251 = nullptr;
  QPushButton* BBEliminaServicio = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QLabel* LAreasServicio = nullptr;  // what the chosen service's stored areas are for
  QToolButton *SBOjoAbierto = nullptr, *SBOjocerrado = nullptr, *SpeedButton16 = nullptr;
  QPushButton* BitBtn13 = nullptr;
  // Hidden carriers of a service's name and areas.
  QLineEdit* NombreSistema = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLineEdit *EAcondSistemaACS = nullptr, *EAcondSistemaCalef = nullptr, *EAcondSistemaRefrig = nullptr,
            *EAcondSistemaACSCalefac = nullptr, *EAcondSistemaCalefRefrig = nullptr, *EAcondSistemaT = nullptr;
  QLabel *LACS = nullptr, *LCale = nullptr, *LRefri = nullptr, *LACSCalef = nullptr, *LCalefRefrig = nullptr,
         *LT = nullptr;
  QGroupBox* GBGeneralesm2 = nullptr;
  QLineEdit* ESAcondDoble = nullptr;
  QLabel *Label199 = nullptr, *Label200 = nullptr;

  // --- service panels: each has its configuration combo, unit count and typology caption ---
  QFrame *GeneradorACS = nullptr, *GeneradorMixto = nullptr, *GeneradorCale = nullptr, *GeneradorRefri = nullptr,
         *GeneradorCaleRefri = nullptr, *GeneradorT = nullptr;
  QComboBox *CBRaizACS = nullptr, *CBRaizMixto = nullptr, *CBRaizCale = nullptr, *CBRaizRefri = nullptr,
            *CBRaizCaleRefri = nullptr, *CBRaizT = nullptr;
  QLineEdit *ENEquiposACS = nullptr, *ENEquiposMixto = nullptr, *ENEquiposCale = nullptr, *ENEquiposRefri = nullptr,
            *ENEquiposCaleRefri = nullptr, *ENEquiposT = nullptr;
  QLabel *LabelTipologiaACS = nullptr, *LabelTipologiaMixto = nullptr, *LabelTipologiaCale = nullptr,
         *LabelTipologiaRefri = nullptr, *LabelTipologiaCaleRefri = nullptr, *LabelTipologiaT = nullptr;
  // Emitter lists refilled at activation for the building's use.
  QComboBox *RGEmisorCale = nullptr, *RGEmisorCaleRefri = nullptr, *RGEmisorRefri = nullptr,
            *RGEmisorCaleRefriVRV = nullptr, *RGEmisorRefriVRV = nullptr;
  QLineEdit *NemisoresRefri = nullptr, *NemisoresT = nullptr;
  // Help buttons of the nominal-data groups.
  QPushButton *BitBtn7 = nullptr, *BitBtn12 = nullptr, *BitBtn6 = nullptr, *BitBtn21 = nullptr, *BitBtn11 = nullptr;

  // --- pump table: row r (0-based) holds E_[r][0] name, [1] flow, [2] head, [3] efficiency, [4] DT ---
  QFrame* PBombas = nullptr;
  std::array<std::array<QLineEdit*, 5>, 6> E_{};
  std::array<QComboBox*, 6> CB_{};

 protected:
  bool event(QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void MuestraPanelAbrir(bool visible) override;
  // "Imprimir" and "Duplicar" want the building check.
  bool PuedeImprimir() override { return PasaComprobacion(); }
  bool PuedeDuplicar() override { return PasaComprobacion(); }
  // "Instalaciones" is the window's own tab.
  std::span<const Pagina> PaginasPropias() const override;

 private:
  void Construye();
  QWidget* ConstruyeColumna();
  QWidget* ConstruyePaneles();
  QWidget* ConstruyeBombas();
  void ConectaArbol();
  void ConectaPaneles();
  void ConectaEdiciones();
  void DefectosListas();
  Edificio& Activo() const;
  char Separador() const;
  QString Numero(double valor, int decimales) const;
  // A typed solar entry: "" and "0" are 0, a number taken stands; a refused text leaves
  // `anterior`, says why once, and the edit shows it with `decimales`.
  float EntradaSolar(const char* nombre, float anterior, int decimales);
  // The same against an entry narrowed by the building (engine/Cotas.h).
  float EntradaSolar(const char* nombre, const TFunBas::Parametro& entrada, float anterior, int decimales);
  // The entry still shows the text the load wrote into it.
  static bool SinTocar(const QLineEdit* e);
  // The panel and its parts for a kind; nullptr for an unknown kind.
  QFrame* Panel(const std::string& tipo) const;
  QComboBox* ComboPanel(const std::string& tipo) const;
  QLineEdit* EquiposPanel(const std::string& tipo) const;
  QLabel* TipologiaPanel(const std::string& tipo) const;
  // The selected installation when both numbers designate one of the active building.
  Instalaciones* InstalacionElegida() const;
  int NodoSeleccionado() const;
  void CambioPestana(QTabWidget* fila);
  void RellenaEmisores();
  // `todas` stores every cell, also those the user did not edit.
  // True when it stored a cell typed.
  bool GuardaBombas(Instalaciones& inst, bool conSalto, bool todas = false);
  // The panels' bound entries and choices (Uequipos_enlaces.cpp).
  void ConstruyeEnlaces(const std::string& tipo, QFrame* panel);
  void ConectaEnlaces();
  // True when it stored a value typed.
  bool GuardaEnlaces(Instalaciones& inst, const std::string& tipo);
  void MuestraEnlaces(Instalaciones& inst, const std::string& tipo);
  void CreaEnlaces(Instalaciones& inst, const std::string& tipo);
  // Another choice of the panel bound to the same field as `l` has an item `texto`.
  bool GemelaLoMuestra(const sistemas::PanelServicio& p, const sistemas::EnlaceLista& l,
                       const std::string& texto) const;
  void MuestraBombas(Instalaciones& inst);
};
