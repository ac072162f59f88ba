#pragma once
// The building window: every page on which the user describes the building,
// under two tab rows ("Global" and "Edificio"). The window keeps no building:
// each handler copies a record out of the active building, changes it and
// writes it back.
//
// A file per page: Uedificio.cpp (frame, tab rows, toolbar, commit of the page
// in front, building switch, colours), Uedificio_general.cpp (general data),
// Uedificio_terciario.cpp (tertiary panel and lighting), Uedificio_imagenes.cpp
// (pictures), Uedificio_puentes.cpp (thermal bridges), Uedificio_entorno.cpp
// (surroundings), Uedificio_muros.cpp, Uedificio_cubiertas.cpp and
// Uedificio_suelos.cpp (opaque elements, on the blocks of Uedificio_opacos.cpp),
// Uedificio_huecos.cpp (windows), Uedificio_perfiles.cpp (use profiles) and
// Uedificio_ayuda.cpp (help). Each page file builds its sheet with its
// Construye<Page>(), called from Construye(), and owns its section of loads and
// stores below; its show, commit and reload are its row of Paginas(), which the tab
// change (CambioPestana), GuardaTodo and RGEdificioClick walk.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Uventanapaginas.h"
#include "building/FilasOpacas.h"
#include "building/PerfilesPagina.h"
#include "building/TextosAyuda.h"

struct EstadoPrograma;
struct Ventilacion;
class ServiciosVentanaPrincipal;
class Edificio;
class QButtonGroup;
class QChartView;
class QBoxLayout;
class QCheckBox;
class QColor;
class QListWidget;
class QTreeWidget;
class QVBoxLayout;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QRect;
class QTableWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class TDefEdificio : public TVentanaPaginas {
  Q_OBJECT
 public:
  TDefEdificio(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent = nullptr);
  ~TDefEdificio() override;

  // --- frame (the toolbar's commands are TVentanaPaginas') ---
  void FormCreate() override;
  void FormResize() override;
  void FormActivate() {}
  void PageControl1Change() override;
  // A page of the window, one row of its table (Paginas): its sheet; `muestra`, its show, run
  // as the sheet comes to the front; `guarda`, its commit, storing the entries it holds into
  // the building while it shows; `carga`, its reload, showing the building now active after
  // a switch. A page without entries of its own, or one that stores each as it is typed,
  // has no commit; one that its show reloads has no reload but its show.
  struct PaginaEdificio {
    QWidget* TDefEdificio::*hoja;
    void (TDefEdificio::*muestra)();
    void (TDefEdificio::*guarda)();
    void (TDefEdificio::*carga)();
  };
  static std::span<const PaginaEdificio> Paginas();
  // The sheet shows: in front of its row, and its row's sheet too, up to the window's row.
  bool Delante(const QWidget* hoja) const;
  // The sheet the switch reloads: in front of its row, while its row's sheet shows or has no
  // show to reload it when it comes back ("Edificio" keeps its page behind "Global").
  bool AlDia(const QWidget* hoja) const;
  // The commit of every page that shows: every toolbar command and the closing question come after it.
  void GuardaTodo();
  // After the commit the switch reloads every page the building shows on (AlDia).
  void RGEdificioClick() override;
  void ColoreaPaneles(const std::string& esquema);
  void BBZonaClimaticaClick() override;
  void AlOcultarPanel() {}

  // --- general data page ---
  void TSGlobalesShow();
  void TabSheet1Show();
  void MuestraPanelesUso();
  void CargaPaginaGlobal();
  // The commit and the reload of "Global", whichever of its sheets shows.
  void GuardaPaginaGlobal();
  void CargaPaginaGlobalYPuentes();
  void CBUsoChange();
  void CBSobreRasanteChange();
  void CBBajoRasanteChange();
  void GuardaVolumenArea();
  void ESAcondExit();
  void EVAcondExit();
  // The volume and area typed, and what follows them; every path that commits them runs it.
  void GuardaVolumenAreaYDerivados();
  void EVAcondChange();
  void RGClaseHigroClick();
  void GuardaTipologias();
  void RecalculaRenovaciones();
  void ENViviendasExit();
  void ENViviendasChange();
  void CBTipologiaChange();
  float CaudalMinimoHS3() const;
  void BBAceptarRenovClick();
  void EnrenovExit();
  void GuardaRenovaciones();
  void GuardaEnrenov();
  // Shows the code's hot-water figures; `sube`: a daily consumption below the code's
  // demand is raised to it (not while a count is being typed: a key may be no count).
  void CalculaConsumoACS(bool sube = true);
  void BBConsumoACSClick();
  void EditConsumoCTEACS3Exit();
  void CBCriterioACSChange();

  // --- tertiary panel and lighting ---
  void AplicaActividad();
  float CalorSensibleActividad(const std::string& actividad);
  float CalorLatenteActividad(const std::string& actividad);
  void CBActividadChange();
  void ENpT_m2Change();
  void EQS_PChange();
  void EQL_PChange();
  void BitBtn67Click();
  void MuestraCaudalesIDA();
  void AdoptaClaseIDA(const char* clase);
  void BitBtn64Click() { AdoptaClaseIDA("IDA1"); }
  void BitBtn65Click() { AdoptaClaseIDA("IDA2"); }
  void BitBtn66Click() { AdoptaClaseIDA("IDA3"); }
  void GuardaTerciario();
  void TabSheetIluShow();
  void EPotIluChange();
  void EVEIIIluChange();
  void EVEIIMaxChange();
  void EescaparatesChange();
  // The profiles' mean load (CFI) beside the lighting.
  void MuestraCFI();
  void NivelIluminacion();

  // --- pictures ---
  void B_PLANOClick();
  void B_EDIFICIOClick();
  void Button1Click();
  void Button2Click();
  void CargaImagenPlano();
  void CargaImagenEdificio();

  // --- thermal bridges: the general figures of the page ---
  void CargaPaginaPuentes();

  // --- one section a page: each page file owns its methods, controls and private
  // Construye<Page>().

  // --- surroundings page (Uedificio_entorno.cpp) ---
  void CargaEntorno();
  void GuardaEntorno();
  void DibujaPosicionSol();
  void TSLocalidadShow() { CargaEntorno(); }
  void EEnthOExit() { GuardaEntorno(); }
  void BBOcultarPosicionSolClick();
  // In record order: EEnthO, EEntdO, EEnthSO, EEntdSO, EEnthS, EEntdS, EEnthSE, EEntdSE, EEnthE, EEntdE.
  QLineEdit* EEnt[10] = {};
  QGroupBox* GBEntorno = nullptr;
  QWidget* Pentorno = nullptr;
  QPushButton *BitBtn34 = nullptr, *BBOcultarPosicionSol = nullptr;
  QChartView* ChartSombras = nullptr;
  QWidget* ConstruyeEntorno();
  // (end of surroundings page)

  // --- thermal bridges page (Uedificio_puentes.cpp) ---
  void CargaLongitudesPuentes();
  void MuestraModoLongitudesPuentes();
  void CambiaModoLongitudesPuentes();
  void RBEstimadosClick() { CambiaModoLongitudesPuentes(); }
  void GuardaLongitudesPuentes();
  void DibujaPuentesTipicos();
  void RBPuentesTipicosClick() { DibujaPuentesTipicos(); }
  void GuardaPuentes();
  void EFIFExit() { GuardaPuentes(); }
  void GuardaForjadoPilar();
  void ELPNEnter() { GuardaLongitudesPuentes(); }
  void EForjadoEnter() { GuardaForjadoPilar(); }
  void TSPTShow();
  void GuardaPaginaPuentes();
  QGroupBox *GBPuentesTermicos = nullptr, *GroupBox3 = nullptr, *RGForjados = nullptr, *RGPuentesPilar = nullptr,
            *RGPuentesVentanas = nullptr, *RGPuentesExistenciaPilares = nullptr;
  QButtonGroup *RGForjadosItems = nullptr, *RGPuentesPilarItems = nullptr, *RGPuentesVentanasItems = nullptr,
               *RGPuentesExistenciaPilaresItems = nullptr, *ModoPuentesItems = nullptr, *ModoLongitudesItems = nullptr;
  QRadioButton *RBPuentesTipicos = nullptr, *RBPuentesEspeciales = nullptr, *RBPuentesLider = nullptr,
               *RBEstimados = nullptr, *RBFacilitados = nullptr;
  QLineEdit *EForjado = nullptr, *EAnchuraPilar = nullptr;
  QLabel *Label83 = nullptr, *Label84 = nullptr;
  QPushButton* BitBtn20 = nullptr;
  // ImageFachada, ImageEsquinas, ImageVentana, ImagePilar, Image1.
  QLabel* ImagenPuente[5] = {};
  // Record order (window jambs first): EFIV, EFIF, EFIC, EFISE, EFIES, EFIP, EFIT and the fi... edits.
  QLineEdit* EPsi[7] = {};
  QLineEdit* EFi[7] = {};
  // Record order: ELPN, ELPO, ELPSO, ELPS, ELPSE, ELPE, EditPerForjados, EditPerCubiertas,
  // EditPerEsquinas, EditPerSueloExt, EditPerHuecos, EditPerTerreno.
  QLineEdit* ELong[12] = {};
  QWidget* ConstruyePuentes();
  // (end of thermal bridges page)

  // --- walls page and the opaque slot machinery (Uedificio_muros.cpp) ---
  void CargaPaginaMuros();
  void GuardaUMuros();
  void GuardaPaginaMuros();
  void GuardaAreasMuros();
  void TSMurosShow();
  void AMURON1Exit();
  void CBMuroExt1Click();
  void UMURO1Exit();
  void CBMurosTipoChange();
  void CBMurosOtrosTipoChange();
  void RGLNAMuroClick();
  void RGLNAMuro2Click();
  // Shows or hides the "Reh." boxes of a page ("Muros" ...): "Aparecer" / "Ocultar".
  void MuestraCasillasReh(const std::string& accion, const std::string& pagina);
  // The opaque slot machinery shared by the walls, roofs and floors pages.
  void AbreComposicion(const std::string& slot);
  void AbreBaseDatosMuros(const std::string& slot);
  void MuestraImagenMuro(const std::string& clase);
  void MuestraUAconsejado();
  // Controls of one opaque row, found by the names of its table row.
  struct ControlesOpaco {
    QLineEdit* U = nullptr;
    QLineEdit* Nombre = nullptr;
    QPushButton* Boton = nullptr;
    QCheckBox* Reh = nullptr;
  };
  ControlesOpaco* Opaco(const std::string& slot);
  // The U, name, database button and "Reh." box of a row, named after it.
  ControlesOpaco& CreaControlesFila(const FilaOpaca& fila);
  // A row's database button (database window, `carga`, composition shown) and the
  // clicks on its U and name edits and on `otros` (kind picture, composition shown).
  void ConectaFila(const FilaOpaca& fila, void (TDefEdificio::*carga)(), std::span<QWidget* const> otros = {});
  // Selects a slot: the kind picture of its page and its composition.
  void SeleccionaFila(const FilaOpaca& fila);
  // A mouse press on `w` selects the slot of `fila`.
  void SeleccionaAlPulsar(QWidget* w, const FilaOpaca& fila);
  // Loads the picture of a kind into the kind picture of its page.
  void MuestraImagenClase(PaginaOpaca pagina, const std::string& clase);
  // By page (PaginaOpaca): the kind picture, the layers picture and the layers memo;
  // each page fills its own when it is built.
  QLabel* ImagenClasePagina[3] = {};
  QLabel* ImagenCapasPagina[3] = {};
  QPlainTextEdit* DatosCapasPagina[3] = {};
  QWidget* PaginaMuros = nullptr;
  QComboBox *CBMurosTipo = nullptr, *CBColorMuro = nullptr, *CBMurosOtrosTipo = nullptr;
  QComboBox *CBOriMuroL_N = nullptr, *CBOriMuroL_N2 = nullptr;
  QGroupBox* GBMurosTipo[5] = {};       // GBMurosTipo1 to GBMurosTipo5
  QGroupBox* GBMurosOtrosTipo[2] = {};  // GBMurosOtrosTipo1, GBMurosOtrosTipo2
  // Area edits of exterior type k: total N, O, SO, S, SE, E, then outside the first plane O to E.
  QLineEdit* AreaMuroExt[5][11] = {};
  // Area edits of other type t: to the unconditioned space, its enclosure, ground, party wall.
  QLineEdit* AreaMuroOtro[2][4] = {};
  QLineEdit *ProfundidadMuro1 = nullptr, *ProfundidadMuro12 = nullptr;
  QGroupBox *RGLNAMuro = nullptr, *RGLNAMuro2 = nullptr;
  QButtonGroup *RGLNAMuroItems = nullptr, *RGLNAMuro2Items = nullptr;
  QLineEdit *EUCTEMuroOLocal = nullptr, *EUCTEMuroOLocal2 = nullptr, *EUCTEMuroTerreno = nullptr,
            *EUCTEMuroTerreno2 = nullptr;
  QLineEdit *EUmaxCTEMuroExterior = nullptr, *EUmaxCTEMuroOLocal = nullptr, *EUmaxCTEMuroTerreno = nullptr,
            *EUmaxCTEMuroDDUsoMedianera = nullptr, *EUmaxCTEMuroInteriorMUso = nullptr,
            *EUmaxCTEMuroInteriorDUso = nullptr;
  QWidget* PUDefectoMurosExistentes = nullptr;
  QLabel *ImageMuro = nullptr, *ImageBaseDatosMuros = nullptr;
  QPlainTextEdit* DatosMuros = nullptr;
  QPushButton* BitBtn45 = nullptr;
  std::vector<ControlesOpaco> ControlesOpacos = std::vector<ControlesOpaco>(FilasOpacas().size());
  std::string ZonaSinLimitesAvisada;  // a zone without limits is told once
  QWidget* ConstruyeMuros();
  // (end of walls page)

  // --- roofs page (Uedificio_cubiertas.cpp) ---
  void CargaPaginaCubiertas();
  void GuardaUCubiertas();
  void GuardaPaginaCubiertas();
  void GuardaAreasCubiertas();
  void TSCubiertasShow();
  void ACUBIERTAH1Exit();
  void UCUBIERTAH1Exit();
  void CBCubiertaExt1Click();
  void CBTechosHzTipoChange();
  void CBTechosInclTipoChange();
  void CBTechosOtrosTipoChange();
  void RGLNATechoClick();
  void RGLNATecho2Click();
  void MuestraImagenCubierta(const std::string& clase) { MuestraImagenClase(PaginaOpaca::Cubiertas, clase); }
  QComboBox *CBTechosHzTipo = nullptr, *CBColorCubiertas = nullptr, *CBTechosInclTipo = nullptr,
            *CBTechosOtrosTipo = nullptr;
  QGroupBox* GBTechosHzTipo[3] = {};     // GBTechosHzTipo1 to GBTechosHzTipo3
  QGroupBox* GBTechosInclTipo[3] = {};   // GBTechosInclTipo1 to GBTechosInclTipo3
  QGroupBox* GBTechosOtrosTipo[2] = {};  // GBTechosOtrosTipo1, GBTechosOtrosTipo2
  // Horizontal slot k: total (ACUBIERTAH1, ACUBIERTAH12 ...) and shade (ACUBIERTAH2, ACUBIERTAH22 ...).
  QLineEdit* AreaTechoHz[3][2] = {};
  // Inclined slot k, columns N, O, SO, S, SE, E: total, then shade (ACUBIERTAN1, ACUBIERTAN1Sombra ...).
  QLineEdit* AreaTechoIncl[3][6][2] = {};
  // Other-roofs slot t: ceiling to the attic, attic roof, adiabatic roof, buried roof.
  QLineEdit* AreaTechoOtro[2][4] = {};
  QGroupBox *RGLNATecho = nullptr, *RGLNATecho2 = nullptr;
  QButtonGroup *RGLNATechoItems = nullptr, *RGLNATecho2Items = nullptr;
  QLineEdit *EUCTECubiertaOLocal = nullptr, *EUCTECubiertaOLocal2 = nullptr;
  QLineEdit *EUmaxCTECubiertaExt = nullptr, *EUmaxCTECubiertaExtInc = nullptr, *EUmaxCTECubiertaOLocal = nullptr,
            *EUmaxCTECubiertaTerreno = nullptr, *EUmaxCTECubiertaDUsoMedianera = nullptr,
            *EUmaxCTECubiertaInteriorMUso = nullptr, *EUmaxCTECubiertaInteriorDUso = nullptr;
  QWidget* PUDefectoCubiertasExistentes = nullptr;
  QLabel *ImageTecho = nullptr, *ImageBaseDatosCubiertas = nullptr;
  QPlainTextEdit* DatosCubiertas = nullptr;
  QWidget* ConstruyeCubiertas();
  // (end of roofs page)

  // --- building blocks of the roofs and floors pages (Uedificio_opacos.cpp) ---
  // Edit background: the palette and the style sheet, as the style sheet paints over the palette.
  static void FondoEdit(QLineEdit* e, const QColor& c);
  static QColor ColorPlata();       // read-only limit and computed edits
  static QColor ColorIncompleto();  // a computed U that lacks one of its figures
  // Shows in `eu` the U computed from `datos`: all of them 0 is no element (U 0);
  // only some of them 0 is an element not described in full, shown blank and
  // marked with the hint `falta`, never as a U of 0 that passes its limit.
  // False when incomplete.
  bool MuestraUCalculada(QLineEdit* eu, std::span<const float> datos, double u, const char* falta);
  // Maximum U values of the active building's zone; a zone without them is told
  // once, naming the `elementos` left uncompared.
  std::optional<ValoresMaximosU> LimitesZonaActiva(const char* elementos);
  // A limit edit shows its limit, or nothing when the zone has none.
  void PonLimite(QLineEdit* edit, const std::optional<ValoresMaximosU>& limites, LimiteU l);
  // The help of existing buildings and the "Reh." boxes of a page, by the work mode and objective.
  void MuestraModoPaginaOpaca(QWidget* ayudaExistentes, const std::string& pagina);
  // Whether the objective asks for the code check of the envelope.
  bool CompruebaLimites() const;
  // Red above `limite`, white otherwise; in an existing building only where the
  // element's rehabilitation mark `marca` is set.
  void MarcaLimite(QLineEdit* edit, const QLineEdit* limite, int marca);
  static QFrame* Raya(const char* nombre);
  struct LimitePagina {
    QLineEdit** edit;
    const char* nombre;
    const char* titulo;
  };
  // "Valores máximos (CTE-HE1)": the limit edits, the help of each code year and of the U computation.
  QGroupBox* GrupoLimites(const char* nombre, std::span<const LimitePagina> limites, const char* const (&botonesAno)[4],
                          const char* botonU);
  struct NombresColumnaCapas {
    const char *columna, *imagen, *separador, *capas, *datos;
  };
  // The right column of a page: the kind picture, then the picture and memo of the
  // layers of the slot shown, registered for the page.
  QVBoxLayout* ColumnaCapas(QBoxLayout* raiz, PaginaOpaca pagina, const NombresColumnaCapas& nombres);
  // A page's content scrolled inside its panel.
  void PonEnPanel(QWidget* panel, QWidget* contenido, const char* scroll);
  // "Nivel estanquidad" of an unconditioned space, item 1 checked.
  QGroupBox* GrupoEstanquidad(const char* nombre, QButtonGroup*& items);
  // The limit and computed edits of a page carry the walls' handlers of wall type 1.
  void EnlazaComoMuro(std::span<QLineEdit* const> edits);
  // The blank kind picture and no layers, as a page is shown.
  void LimpiaVistasPagina(PaginaOpaca pagina);
  // (end of building blocks)

  // --- floors page (Uedificio_suelos.cpp) ---
  void CargaPaginaSuelos();
  void GuardaUSuelos();
  void GuardaPaginaSuelos();
  void GuardaAreasSuelos();
  void TSSuelosShow();
  void ASUELOTE1Exit();
  void USUELOTE1Exit();
  void CBSueloTerreno1Click();
  void RBPerifericoClick();
  void CBSuelosTipoChange();
  void CBSuelosOtrosTipoChange();
  void RGLNASueloClick();
  void RGLNASuelo2Click();
  void MuestraImagenSuelo(const std::string& clase) { MuestraImagenClase(PaginaOpaca::Suelos, clase); }
  QComboBox *CBSuelosTipo = nullptr, *CBSuelosOtrosTipo = nullptr;
  QGroupBox* GBSuelosTipo[3] = {};       // GBSuelosTipo1 to GBSuelosTipo3
  QGroupBox* GBSuelosOtrosTipo[2] = {};  // GBSuelosOtrosTipo1, GBSuelosOtrosTipo2
  // Ground-floor slot k (ASUELOTE1, ASUELOTE12, ASUELOTE13 ...): area, then exterior perimeter.
  QLineEdit* AreaSueloTerreno[3][2] = {};
  QLineEdit* Profundidad[3] = {};    // Profundidad1, Profundidad12, Profundidad13
  QLineEdit* DAislamiento[3] = {};   // D1, D12, D13
  QLineEdit* RaAislamiento[3] = {};  // Ra1, Ra12, Ra13
  QLabel* LD[3] = {};
  QLabel* LRa[3] = {};
  QGroupBox* GBAislamiento[3] = {};
  QRadioButton* RBPeriferico[3] = {};
  QRadioButton* RBContinuo[3] = {};
  QRadioButton* RBSinAislamiento[3] = {};
  QLineEdit* EUCTESueloTerreno[3] = {};
  // Other-floors slot t: exterior floor, floor to the unconditioned space, that space's enclosure,
  // crawl-space floor, crawl-space perimeter, party floor (ASUELOEX1, ASUELOOL1, ASUELOOL3, ASUELOOL2,
  // EPerimetroVacioSani, ASUELOADI ...).
  QLineEdit* AreaSueloOtro[2][6] = {};
  QLineEdit* EUCTESueloOLocal[2] = {};  // EUCTESueloOLocal, EUCTESueloOLocal2
  QLineEdit* EUCTESueloVacio[2] = {};   // EUCTESueloVacio1, EUCTESueloVacio2
  QGroupBox *RGLNASuelo = nullptr, *RGLNASuelo2 = nullptr;
  QButtonGroup *RGLNASueloItems = nullptr, *RGLNASuelo2Items = nullptr;
  QLineEdit *EUmaxCTESueloTerreno = nullptr, *EUmaxCTESueloExterior = nullptr, *EUmaxCTESueloOLocal = nullptr,
            *EUmaxCTESueloVacio = nullptr, *EUmaxCTESueloDUsoMedianera = nullptr, *EUmaxCTESueloInteriorMUso = nullptr,
            *EUmaxCTESueloInteriorDUso = nullptr;
  QWidget* PUDefectoSuelosExistentes = nullptr;
  QLabel *ImageSuelo = nullptr, *ImageBaseDatosSuelos = nullptr;
  QPlainTextEdit* DatosSuelos = nullptr;
  QWidget* ConstruyeSuelos();
  // (end of floors page)

  // --- windows page (Uedificio_huecos.cpp) ---
  void TSHuecosShow();
  void CargaPaginaHuecos();
  void GuardaPaginaHuecos();
  int GrupoSeleccionado();
  void MuestraFactorSolarHueco();
  void MuestraFilasTipoHueco(int tipo);
  void AjustaCajaPersiana();
  void CalculaIndicadoresHE1(int grupo);
  void RellenaArbolHuecos();
  void LVHuecosClick();
  void ENombreGrupoExit();
  void BVentanasMasClick();
  void InicializaGrupoHuecos(int numero);
  void BVentanasMenosClick();
  void RGTipoHuecoClick();
  void ENHUECONExit();
  void GuardaNumeroVentanas();
  void EODExit();
  void GuardaSombraHueco();
  void CBCristalChange();
  void CBcrsitalTipoChange();
  void GuardaVidrio();
  void EUCRISTALExit();
  void CBMarcoChange();
  void CBTipoJuntasVentanaChange();
  void GuardaTipoJunta();
  void CBn50Change();
  void En50CTEExit();
  void GuardaN50();
  void RGCajaPersianaClick();
  void RGUCajaPersianaChange();
  void RGInfCajaPersianaChange();
  void EVinfCajaPersianaExit();
  void GuardaPropiedadesHueco();
  void GuardaFactoresHueco();
  void GuardaCajaPersiana();
  void PropiedadExit();  // EUMARCOExit, EFMARCOExit, EFSCRISTALExit, EPermeabilidadExit, CBHuecoClick
  void CBSombrasFijasChange();
  void CBSombraMovilesChange();
  void CBTipoControlVeranoChange();
  void CBTipoControlInviernoChange();
  void BBCalcularPorcSombraClick();
  void BBOcultarPorcSombraClick();
  void RGOrientaClick();
  void CalculaPorcentajeSombra();
  void BitBtn31Click();
  void BitBtn32Click();
  void AbreObstaculos(const char* codigo);
  void MuestraObstaculosGrupo(const std::string& codigo, int grupo);
  void GuardaObstaculos();
  void BBObstaculosClick();
  void BB_NClick();
  void BB_ClaraboyaClick();
  void CBVisualizacionChange();
  void BitBtn3Click();
  void CBGTodosClick();
  void BitBtnAplicarPropGruposClick();
  void BitBtnOcultarPropGruposClick();
  // Number of times the page was loaded (the tests count reloads).
  int CargasHuecos = 0;
  QListWidget* LVHuecos = nullptr;
  QPushButton *BVentanasMas = nullptr, *BVentanasMenos = nullptr, *BitBtn3 = nullptr;
  QLineEdit* ENombreGrupo = nullptr;
  QGroupBox* RGTipoHueco = nullptr;
  QButtonGroup* RGTipoHuecoItems = nullptr;
  QGroupBox *GBHUecos = nullptr, *GBCajaPersianas = nullptr, *GBVentanasFMulti = nullptr, *GBVentanasSombra = nullptr,
            *GBGlobalHueco = nullptr, *GroupBox4 = nullptr;
  QComboBox *CBCristal = nullptr, *CBcrsitalTipo = nullptr, *CBcrsitalTipoD = nullptr, *CBcrsitalTipoDB = nullptr,
            *CBcrsitalTipoDBB = nullptr, *CBcrsitalTipoDBBB = nullptr, *CBMarco = nullptr,
            *CBTipoJuntasVentana = nullptr, *CBSombrasFijas = nullptr, *CBSombraMoviles = nullptr,
            *CBTipoControlVerano = nullptr, *CBTipoControlInvierno = nullptr, *RGUCajaPersiana = nullptr,
            *RGInfCajaPersiana = nullptr;
  QLineEdit *EUCRISTAL = nullptr, *EFSCRISTAL = nullptr, *EUMARCO = nullptr, *EFMARCO = nullptr,
            *EPermeabilidad = nullptr, *EPermemaxCTEHueco = nullptr, *EUCajaPersiana = nullptr,
            *EVinfCajaPersiana = nullptr, *EUAlturaPersiana = nullptr, *EVARFSV = nullptr, *EVARFSI = nullptr,
            *EVARUV = nullptr, *EVARUI = nullptr, *EUHueco = nullptr, *EFSHueco = nullptr, *EqHueco = nullptr,
            *EUmaxCTEHueco = nullptr, *EAncho = nullptr, *EAlto = nullptr, *ERetranqueo = nullptr, *EOB = nullptr,
            *EOD = nullptr;
  QGroupBox* RGCajaPersiana = nullptr;
  QButtonGroup* RGCajaPersianaItems = nullptr;
  QCheckBox *CBHueco = nullptr, *CBKlim = nullptr, *CBq = nullptr;
  QLabel *Label193 = nullptr, *Label194 = nullptr, *Label195 = nullptr, *Label36 = nullptr, *Label308 = nullptr,
         *Label302 = nullptr, *Label267 = nullptr, *Label268 = nullptr, *Label311 = nullptr, *Label490 = nullptr,
         *LabelAvisosHE1 = nullptr;
  QLabel* LabelFila[8] = {};           // Label488 (N) ... Label483 (E), Label482 (NE), Label481 (NO)
  QLineEdit* ENHueco[9] = {};          // ENHUECON, O, SO, S, SE, E, H, NE, NO
  QPushButton* BBOrientacion[5] = {};  // BB_O, BB_SO, BB_S, BB_SE, BB_E
  QPushButton *BB_N = nullptr, *BB_Claraboya = nullptr, *BBCalcularPorcSombra = nullptr;
  QWidget *Panel7 = nullptr, *Panel10 = nullptr;
  QLineEdit *EqEdificio = nullptr, *EKlimCTEEdificio = nullptr, *En50CTE = nullptr, *EKlimmaxCTEEdificio = nullptr,
            *EqmaxCTEEdificio = nullptr, *En50maxCTE = nullptr, *ECompacidad = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  // Shade chart.
  QChartView* Chart9 = nullptr;
  QGroupBox* RGOrienta = nullptr;
  QButtonGroup* RGOrientaItems = nullptr;
  QPushButton *BitBtn31 = nullptr, *BitBtn32 = nullptr, *BBOcultarPorcSombra = nullptr;
  // Obstacle pop-up.
  QLineEdit *EOrientacion = nullptr, *EGrupoSeleccionado = nullptr, *ENVent = nullptr, *ESVent = nullptr;
  QLineEdit* EhObst[5] = {};  // EhO, EhSO, EhS, EhSE, EhE
  QLineEdit* EdObst[5] = {};  // EdO, EdSO, EdS, EdSE, EdE
  QLabel *Label35 = nullptr, *Label38 = nullptr, *ImagenObstaculo = nullptr, *Image3 = nullptr, *Image4 = nullptr;
  QPushButton* BBObstaculos = nullptr;
  // Copy pop-up.
  QLabel *Label218 = nullptr, *Label34 = nullptr;
  QListWidget* ListCopia = nullptr;
  QCheckBox *CBGTodos = nullptr, *CBCristalCopia = nullptr, *CBMarcoCopia = nullptr,
            *CBTipoModificadoresCopia = nullptr, *CBSombrasCopia = nullptr, *CBSombraMovilesCopia = nullptr,
            *CBTipoControlCopia = nullptr, *CBPermeabilidadCopia = nullptr, *CBCajaPersianasCopia = nullptr;
  QPushButton *BitBtnAplicarPropGrupos = nullptr, *BitBtnOcultarPropGrupos = nullptr;
  // (end of windows page)

  // --- use profiles page (Uedificio_perfiles.cpp) ---
  void TabSheet3Show();
  void BitBtn63Click();
  // A click on grid n (1..9), also a move of its current cell by the keyboard.
  void SGUsoClick(int n);
  void SGUso1Click() { SGUsoClick(1); }
  void SGUso2Click() { SGUsoClick(2); }
  void SGUso3Click() { SGUsoClick(3); }
  void SGUso4Click() { SGUsoClick(4); }
  void SGUso5Click() { SGUsoClick(5); }
  void SGUso6Click() { SGUsoClick(6); }
  void SGUso7Click() { SGUsoClick(7); }
  void SGUso8Click() { SGUsoClick(8); }
  void SGUso9Click() { SGUsoClick(9); }
  // Leaving editor n writes its text into the cell it was opened on.
  void sEspesorExit(int n);
  void sEspesor1Exit() { sEspesorExit(1); }
  void sEspesor2Exit() { sEspesorExit(2); }
  void sEspesor3Exit() { sEspesorExit(3); }
  void sEspesor4Exit() { sEspesorExit(4); }
  void sEspesor5Exit() { sEspesorExit(5); }
  void sEspesor6Exit() { sEspesorExit(6); }
  void sEspesor7Exit() { sEspesorExit(7); }
  void sEspesor8Exit() { sEspesorExit(8); }
  void sEspesor9Exit() { sEspesorExit(9); }
  void RBClickClick();
  void CopiaDiaUso(int origen, int destino);
  void TabSheet5Show() { MuestraSubpaginaDia(); }
  void TabSheet6Show() { MuestraSubpaginaDia(); }
  void TabSheet8Show() { MuestraSubpaginaDia(); }
  void TabSheet7Show();
  void MuestraProgramaAnual();
  void SGAnoDrawCell(int columna, int fila, const QRect& rect, QPainter& p);
  void SGAnoSelectCell(int columna, int fila);
  void SGControlMesesClick();
  void CBControlChange();
  void EQEQhLExit();
  // The page's commit: the cells, the calendar, the monthly control and the equipment ratio
  // typed since its show, as "Aceptar modificaciones" stores them.
  void GuardaPaginaPerfiles();

  QTableWidget* SGUso[10] = {};      // by day-type code 1..9
  QLineEdit* sEspesor[10] = {};      // editor of grid n
  QPushButton* BotonCopia[72] = {};  // Button3 ... Button75, in the copy table's order
  QTableWidget *SGControlMeses = nullptr, *SGAno = nullptr;
  QComboBox* CBControl = nullptr;
  QPushButton* BitBtn63 = nullptr;
  QGroupBox *GBValoresUsoMax = nullptr, *GBCambioValores = nullptr, *RGTipoDia = nullptr, *RGBloque = nullptr;
  QButtonGroup *RGTipoDiaItems = nullptr, *RGBloqueItems = nullptr;
  QRadioButton *RBCasilla = nullptr, *RBClick = nullptr;
  QLineEdit *ENuevoValor = nullptr, *EQOCUPShL = nullptr, *EQOCUPLhL = nullptr, *EQVent = nullptr, *EQILUhL = nullptr,
            *EQEQhL = nullptr;
  // Legend panels of the calendar, by day-type code 0..9.
  QFrame* LeyendaTipoDia[10] = {};
  // (end of use profiles page)

  // --- help buttons and help panels (Uedificio_ayuda.cpp) ---
  void SBAcercaClick() override;
  // Commits the page in front, then shows the picture of `tema`.
  void MuestraAyudaImagen(const std::string& tema);
  void MuestraUMaxZona(int ano);
  void MuestraLimitesKq();
  void MuestraCajaAyuda(const char* boton);
  void BitBtn36Click();
  void BitBtn20Click();
  // Element-kind pictures of the walls, roofs and floors pages.
  void MuestraTipologia(const char* pagina, const char* grupo);
  void BitBtn25Click() { MuestraTipologia("Muros", "RadioGroup5"); }
  void BitBtn26Click() { MuestraTipologia("Cubiertas", "RadioGroup3"); }
  void BitBtn30Click() { MuestraTipologia("Suelos", "RadioGroup6"); }
  void BBUClick();
  void BBPaneluClick();
  // Connects every help button of the pages (called once, last in Construye).
  void ConectaAyuda();

  QLabel* ImageDIZOva = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BBPanelu = nullptr;
  // (end of help)

  // --- U choice of the panel PanelU (Uedificio.cpp) ---
  // "Si": the U values are used as entered; "No": converted to the element's surface resistances.
  void RBUrealClick();
  void RBULiderClick();
  // Selects the button of the stored choice, running neither handler.
  void MuestraUReales();
  QRadioButton *RBUreal = nullptr, *RBULider = nullptr;
  // (end of U choice)

  // --- window members of its own ---
  bool DibujoPuentesActivo = false;
  std::string TipoElementoImagen;

  // --- frame controls (the tab row, toolbar and About panel are TVentanaPaginas') ---
  QWidget *TSTituloAutor = nullptr, *TSGlobales = nullptr, *TSEdificio = nullptr, *TSEquipos = nullptr,
          *TSResultados = nullptr, *TSComparacion = nullptr, *TSHE1 = nullptr;
  QTabWidget* PageControl2 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheetIlu = nullptr, *TabSheet3 = nullptr, *TabSheet2 = nullptr;
  QTabWidget* PageControl3 = nullptr;
  QWidget *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet8 = nullptr, *TabSheet7 = nullptr;
  QTabWidget* PageControl4 = nullptr;
  QWidget *TSLocalidad = nullptr, *TSMuros = nullptr, *TSCubiertas = nullptr, *TSSuelos = nullptr, *TSPT = nullptr,
          *TSHuecos = nullptr;
  // Page panels the resize layout sizes (filled by their pages).
  QWidget *Panel15 = nullptr, *PMuros = nullptr, *PTechos = nullptr, *PSuelos = nullptr, *PanelSombrasRetran = nullptr,
          *PVentanas = nullptr, *PanelPuentes = nullptr;
  QGroupBox *AsignarPropiedades = nullptr, *GBObstaculos = nullptr;
  QFrame *PanelU = nullptr, *PanelAbrir = nullptr;
  QLabel *Image13 = nullptr, *Image25 = nullptr, *Image14 = nullptr, *Image2 = nullptr;
  QComboBox *CBVisualizacion = nullptr, *CBVisualizacionResidencial = nullptr, *CBn50 = nullptr;

  // --- general page ---
  QWidget* Panel12 = nullptr;
  QGroupBox *GBTipoEdificio = nullptr, *BDGeneralesVA = nullptr, *RGClaseHigro = nullptr;
  QButtonGroup* RGClaseHigroItems = nullptr;
  QComboBox *CBUso = nullptr, *CBSobreRasante = nullptr, *CBBajoRasante = nullptr;
  QLabel* Label205 = nullptr;
  QLineEdit *ENVBloque = nullptr, *EVAcond = nullptr, *ESAcond = nullptr;
  QWidget *PResidencial = nullptr, *PanelHS3 = nullptr, *PPropRenov = nullptr, *Prenovh = nullptr;
  QComboBox* CBTipologia = nullptr;
  QLabel *Label108 = nullptr, *Label155 = nullptr, *Label179 = nullptr, *LabelRenov = nullptr;
  QGroupBox* GBTipo[6] = {};  // GBTipoA to GBTipoF
  // Edits of typologies A to F: dwellings, double bedrooms, living rooms, wet rooms.
  QLineEdit* EViviendas[6] = {};
  QLineEdit* EDormitorios[6] = {};
  QLineEdit* EEstar[6] = {};
  QLineEdit* EBanos[6] = {};
  QPushButton* BBAceptarRenov = nullptr;
  QLineEdit* Enrenov = nullptr;
  QWidget* Panel11 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel *Label53 = nullptr, *Label77 = nullptr, *Label199 = nullptr, *LabelConsumoACS = nullptr, *Label198 = nullptr,
         *Label197 = nullptr, *Label379 = nullptr;
  QLineEdit *EditNper2 = nullptr, *EditFcentra2 = nullptr, *EditConsumoCTEACS3 = nullptr;
  QPushButton* BBConsumoACS = nullptr;
  QWidget* PanelT35 = nullptr;
  QComboBox* CBCriterioACS = nullptr;

  // --- tertiary panel ---
  QWidget *PanelTerciario = nullptr, *Panel34 = nullptr;
  QLineEdit *ENpT_m2 = nullptr, *EQS_P = nullptr, *EQL_P = nullptr;
  QComboBox* CBActividad = nullptr;
  QLabel *LabelIDA1 = nullptr, *LabelIDA2 = nullptr, *LabelIDA3 = nullptr, *Label374 = nullptr, *Label378 = nullptr,
         *Label377 = nullptr;
  QPushButton *BitBtn64 = nullptr, *BitBtn65 = nullptr, *BitBtn66 = nullptr, *BitBtn67 = nullptr;

  // --- lighting page and the CFI labels of the profiles page ---
  QLineEdit *EPotIlu = nullptr, *EVEIIIlu = nullptr, *EVEIIMax = nullptr, *ECargaIluMax = nullptr, *ELux = nullptr,
            *Eescaparates = nullptr;
  QLabel *Label383 = nullptr, *LCFI1 = nullptr, *LCFI2 = nullptr;

  // --- pictures page ---
  QPushButton *B_PLANO = nullptr, *Button1 = nullptr, *B_EDIFICIO = nullptr, *Button2 = nullptr;
  QLabel *ImagePlano = nullptr, *ImageEdificio = nullptr;

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void GuardaEntradas() override { GuardaTodo(); }
  // Every pop-up panel over the pages.
  bool OcultaPaneles() override;
  void MuestraPanelAbrir(bool visible) override;
  // "Imprimir" leaves its check to the main window's print; "Duplicar" wants the building check.
  bool PuedeImprimir() override { return true; }
  bool PuedeDuplicar() override { return PasaComprobacion(); }
  // "Global" and "Edificio" are the window's own tabs: their sheets show as they come to the front.
  std::span<const Pagina> PaginasPropias() const override;

 private:
  void Construye();
  QWidget* ConstruyeGeneral();
  QWidget* ConstruyeResidencial();
  QWidget* ConstruyeACS();
  QWidget* ConstruyeTerciario();
  QWidget* ConstruyeIluminacion();
  QWidget* ConstruyeImagenes();
  void ConstruyeHuecos();
  void ConstruyeObstaculos();
  void ConstruyeCopia();
  void ConectaHuecos();
  QComboBox* ListaComposicion(int familia);
  void GuardaEdit(QLineEdit* e, const char* clave, int decimales, float& campo);
  void ConectaGeneral();
  void ConectaTerciario();
  // The active building (always one while the window is open).
  Edificio& Activo() const;
  char Separador() const;
  QString Numero(double valor, int decimales) const;
  void PonNumero(QLineEdit* e, double valor, int decimales);
  // A figure the user types: at `decimales` or the more it was typed with (platform::decimalsHeld).
  void PonTecleado(QLineEdit* e, double valor, int decimales);
  void CambioPestana(QTabWidget* fila);
  void MuestraTipologias(const Ventilacion& v, bool todas);
  // True when a count left differs from the one held before its typing began.
  bool LeeTipologias(Ventilacion& v, bool alSalir);
  void EligeImagen(bool plano);
  void QuitaImagen(bool plano);
  void MuestraImagenGuardada(bool plano);
  void Aviso(const std::string& texto);
  void EnlazaAlSalir(QLineEdit* e, void (TDefEdificio::*manejador)());
  // Use profiles page.
  void ConstruyePerfiles();
  // After the frame's own handlers: a building switch reloads the tab in front.
  QWidget* ConstruyeSubpaginaDia(int primerCodigo);
  QWidget* ConstruyeProgramaAnual();
  void MuestraSubpaginaDia();
  void OcultaEditores();
  void LeeRejillas(edificio::TextosPerfiles& t) const;
  void EscribeRejilla(int codigo, const edificio::TextosPerfiles& t);
  // The sheets whose show (or reload) put the active building on them: the others commit nothing.
  std::set<const QWidget*> mostradas_;
  std::unique_ptr<edificio::TextosPerfiles> perfilesMostrados_;  // texts as the last load or commit left them
  std::array<std::string, 5> maximosMostrados_;
  float equiposEnEdit_ = 1.0f;   // the equipment ratio EQEQhL last took (its initial text is "1")
  int celdaEditor_[10][2] = {};  // row and column each editor was opened on
  bool cargandoPerfiles_ = false;
  // Help.
  void ConstruyeAyuda();
  void MuestraTema(std::span<const edificio::LineaAyuda> lineas);
  bool CargaImagenAyuda(std::string_view fichero);
};
