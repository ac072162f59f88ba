// Frame of the building window: tab rows, toolbar, building selector, pop-up
// panels, creation, resize layout, tab change with the calculation gate,
// closing, commit of the page in front, building switch and panel colours.
#include "building/Uedificio.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ServiciosVentanaPrincipal.h"
#include "app/Umarcopaginas.h"
#include "building/DatosGlobales.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/Tapa.h"
#include "platform/qt/Titulo.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

QWidget* Hoja(const char* nombre) { return Nombrado(new QWidget, nombre); }

QFrame* Panel(const char* nombre, QWidget* duenio) {
  auto* p = Nombrado(new QFrame(duenio), nombre);
  p->setFrameShape(QFrame::StyledPanel);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// The six groups of controls that show which building is edited, by name; a
// name the window does not hold is simply not found.
constexpr const char* kPanelesColoreados[] = {
    // "Cubiertas"
    "PTechos", "GBTechosHzTipo1", "GBTechosHzTipo2", "GBTechosHzTipo3", "GBTechosInclTipo1", "GBTechosInclTipo2",
    "GBTechosInclTipo3", "GBTechosOtrosTipo1", "GBTechosOtrosTipo2", "Shape7", "Shape8", "Shape15", "Shape10", "Shape9",
    "Shape16",
    // "Suelos"
    "PSuelos", "GBSuelosTipo1", "GBSuelosTipo2", "GBSuelosTipo3", "GBSuelosOtrosTipo1", "GBSuelosOtrosTipo2", "Shape11",
    "Shape12", "Shape14", "Shape13",
    // "Muros"
    "PMuros", "GBMurosTipo1", "GBMurosTipo2", "GBMurosTipo3", "GBMurosTipo4", "GBMurosTipo5", "GBMurosOtrosTipo1",
    "GBMurosOtrosTipo2", "Shape3", "Shape2", "Shape1", "Shape6", "Shape5", "Shape4",
    // "Huecos"
    "PVentanas", "GBCajaPersianas", "GBVentanasFMulti", "GBVentanasSombra", "GBHUecos",
    // "Entorno"
    "Panel15", "GBEntorno",
    // "Global/Ventilación/ACS" and "Puentes Térmicos"
    "PResidencial", "GBTipoEdificio", "GroupBox1", "BDGeneralesVA", "GBPuentesTermicos", "GroupBox3", "Prenovh",
    "PanelHS3", "GBTipoA", "GBTipoB", "GBTipoC", "GBTipoD", "GBTipoE", "GBTipoF", "PPropRenov"};

}  // namespace

TDefEdificio::TDefEdificio(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : TVentanaPaginas(estado, servicios, parent) {
  setObjectName("TDefEdificio");
  Construye();
  creado_ = true;
  FormCreate();
}

TDefEdificio::~TDefEdificio() {
  // The edit in focus leaves it now, while its exit handlers' window is whole;
  // then closing takes nothing out of an edit whose handlers would run on a
  // window being destroyed.
  if (QWidget* f = focusWidget()) f->clearFocus();
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->disconnect(this);
}

Edificio& TDefEdificio::Activo() const { return *estado_.EdificioActivo(); }

char TDefEdificio::Separador() const { return platform::qt::SeparadorDecimal(); }

QString TDefEdificio::Numero(double valor, int decimales) const {
  return Q(platform::formatFixed(valor, decimales, Separador()));
}

void TDefEdificio::PonNumero(QLineEdit* e, double valor, int decimales) { e->setText(Numero(valor, decimales)); }

void TDefEdificio::PonTecleado(QLineEdit* e, double valor, int decimales) {
  PonNumero(e, valor, platform::decimalsHeld(valor, decimales));
}

void TDefEdificio::Aviso(const std::string& texto) { platform::dialog().message("Valor incorrecto", texto); }

void TDefEdificio::Construye() {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
  marco::ConstruyeFilaPrincipal(*this);

  // Inner row of "Global".
  PageControl2 = Nombrado(new QTabWidget, "PageControl2");
  TabSheet1 = ConstruyeGeneral();
  TabSheetIlu = ConstruyeIluminacion();
  ConstruyePerfiles();
  TabSheet2 = ConstruyeImagenes();
  PageControl2->addTab(TabSheet1, QString::fromUtf8("Global/Ventilación/ACS"));
  PageControl2->addTab(TabSheetIlu, QString::fromUtf8("Iluminación"));
  PageControl2->addTab(TabSheet3, "Coef. operacionales y funcionales");
  PageControl2->addTab(TabSheet2, QString::fromUtf8("Imágenes"));
  (new QVBoxLayout(TSGlobales))->addWidget(PageControl2);

  // Inner row of "Edificio": each page fills its own sheet and panel.
  PageControl4 = Nombrado(new QTabWidget, "PageControl4");
  TSLocalidad = ConstruyeEntorno();
  // (surroundings)
  TSMuros = Hoja("TSMuros");
  TSCubiertas = Hoja("TSCubiertas");
  // (roofs)
  TSSuelos = Hoja("TSSuelos");
  // (floors)
  TSPT = ConstruyePuentes();
  // (thermal bridges)
  TSHuecos = Hoja("TSHuecos");
  // (windows)
  PageControl4->addTab(TSLocalidad, "Entorno");
  PageControl4->addTab(TSMuros, "Muros");
  PageControl4->addTab(TSCubiertas, "Cubiertas");
  PageControl4->addTab(TSSuelos, "Suelos");
  PageControl4->addTab(TSPT, QString::fromUtf8("Puentes Térmicos"));
  PageControl4->addTab(TSHuecos, "Huecos");
  (new QVBoxLayout(TSEdificio))->addWidget(PageControl4);
  PMuros = Hoja("PMuros");
  PTechos = Hoja("PTechos");
  PSuelos = Hoja("PSuelos");
  PanelSombrasRetran = Hoja("PanelSombrasRetran");
  PVentanas = Hoja("PVentanas");
  (new QVBoxLayout(TSMuros))->addWidget(PMuros);
  ConstruyeMuros();
  (new QVBoxLayout(TSCubiertas))->addWidget(PTechos);
  ConstruyeCubiertas();
  (new QVBoxLayout(TSSuelos))->addWidget(PSuelos);
  ConstruyeSuelos();
  Image25 = platform::qt::Etiqueta("Image25", "");
  CBVisualizacion = platform::qt::Lista("CBVisualizacion");
  CBVisualizacion->addItems({QString::fromUtf8("Orientación-Grupo"), QString::fromUtf8("Grupo-Orientación")});
  CBVisualizacionResidencial = platform::qt::Lista("CBVisualizacionResidencial");
  CBVisualizacionResidencial->addItems(
      {QString::fromUtf8("Orientación-Grupo"), QString::fromUtf8("Grupo-Orientación")});
  CBn50 = platform::qt::Lista("CBn50");
  CBn50->addItems({QString::fromUtf8("Teórico"), "Medido"});
  ConstruyeHuecos();  // windows page

  // Toolbar and building selector, at the right end of the tab row.
  marco::ConstruyeBarra(*this, "Información");

  // Pop-up panels over the page area, hidden until a page shows them.
  AsignarPropiedades =
      Nombrado(new QGroupBox("Grupos a los que se asignan las mismas propiedades", this), "AsignarPropiedades");
  GBObstaculos = Nombrado(new QGroupBox("Sombras por obstáculos remotos o del propio edificio", this), "GBObstaculos");
  for (QGroupBox* g : {AsignarPropiedades, GBObstaculos}) {
    g->setAutoFillBackground(true);
    g->hide();
  }
  PanelDIZOva = Panel("PanelDIZOva", this);
  BBZonaClimatica = Nombrado(new QPushButton("Ocultar", PanelDIZOva), "BBZonaClimatica");
  BBZonaClimatica->move(8, 8);
  PanelU = Panel("PanelU", this);
  Image13 = Nombrado(new QLabel(PanelU), "Image13");
  Image13->move(8, 8);
  RBUreal = Nombrado(new QRadioButton("U reales de los cerramientos", PanelU), "RBUreal");
  RBULider =
      Nombrado(new QRadioButton("U referidas a las resistencias superficiales del elemento", PanelU), "RBULider");
  RBUreal->setGeometry(8, 590, 260, 22);
  RBULider->setGeometry(280, 590, 420, 22);
  RBUreal->setChecked(true);
  connect(RBUreal, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) RBUrealClick();
  });
  connect(RBULider, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) RBULiderClick();
  });
  PanelAbrir = Panel("PanelAbrir", this);
  (new QVBoxLayout(PanelAbrir))->addWidget(new QLabel("Abriendo fichero ...................."));
  PanelAbrir->resize(300, 60);
  // The help panels cover the pages; the windows page's pop-ups do not (page controls show over them).
  platform::qt::Tapa(*PanelDIZOva, {PageControl1});
  platform::qt::Tapa(*PanelU, {PageControl1});

  ConectaHuecos();  // windows page: its pop-ups and handlers
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { CambioPestana(PageControl1); });
  connect(PageControl2, &QTabWidget::currentChanged, this, [this] { CambioPestana(PageControl2); });
  connect(PageControl4, &QTabWidget::currentChanged, this, [this] { CambioPestana(PageControl4); });
  marco::ConectaBarra(*this);
  ConectaGeneral();
  ConectaTerciario();
  ConectaAyuda();
  SinBotonPorDefecto();
}

void TDefEdificio::FormCreate() {
  OcupaPantalla();
  PonNumero(Enrenov, 0.63, 2);
  const auto bmp = estado_.CarpetaPrograma / "bmp";
  // A picture that is missing or unreadable leaves its frame empty; nothing else depends on it.
  platform::qt::MuestraImagen(Image25, bmp / "Ventana.bmp");
  platform::qt::MuestraImagen(Image13, bmp / "U.bmp");
  platform::qt::MuestraImagen(Image14, bmp / u8"orientación 2 (oscuro).bmp");
  platform::qt::MuestraImagen(Image2, bmp / "direcc.bmp");
  Image13->adjustSize();
  marco::SincronizaFila(*this, estado_, servicios_);
  CBVisualizacion->setCurrentIndex(0);
  CBVisualizacionResidencial->setCurrentIndex(0);
  estado_.SalirPrograma = true;
  DibujoPuentesActivo = true;
  CBn50->setCurrentIndex(0);
  if (estado_.PaginaSiguiente == Pagina::Global) {
    MuestraPagina(PageControl1, TSGlobales);
    MuestraPagina(PageControl2, TabSheet1);
    MuestraPanelesUso();
  } else if (estado_.PaginaSiguiente == Pagina::Muros) {
    MuestraPagina(PageControl1, TSEdificio);
    MuestraPagina(PageControl4, TSMuros);
    CargaPaginaMuros();
  }
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  const int entorno = PageControl4->indexOf(TSLocalidad);
  if (simplificado && PageControl4->currentIndex() == entorno)
    MuestraPagina(PageControl4, TSMuros);
  else if (PageControl1->currentWidget() != TSEdificio)
    // "Edificio" has no show of its own: its page in front loads now, or it would show blank
    // edits when the row comes to the front, and its commit store them over the building.
    CambioPestana(PageControl4);
  PageControl4->setTabVisible(entorno, !simplificado);
}

void TDefEdificio::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  FormResize();
}

void TDefEdificio::FormResize() {
  // The tab row and its pages fill the window; the pop-up panels cover the same area.
  const QRect area = rect();
  for (QWidget* p : {static_cast<QWidget*>(AsignarPropiedades), static_cast<QWidget*>(GBObstaculos),
                     static_cast<QWidget*>(PanelDIZOva), static_cast<QWidget*>(PanelU)})
    p->setGeometry(area);
  PageControl1->setGeometry(area);
  // A panel that a layout places fills its sheet already: sizing it by hand would push its
  // right and lower edges, and its scroll bars, out of sight.
  for (QWidget* p : {Panel15, PMuros, PTechos, PSuelos, PanelSombrasRetran, PVentanas, PanelPuentes}) {
    const QLayout* l = p->parentWidget() ? p->parentWidget()->layout() : nullptr;
    if (!l || l->indexOf(p) < 0) p->resize(area.size());
  }
}

std::span<const TDefEdificio::PaginaEdificio> TDefEdificio::Paginas() {
  // In reload order: "Global" before the page of "Edificio" it shares the thermal bridges'
  // figures with, the profiles last.
  static constexpr PaginaEdificio kPaginas[] = {
      {&TDefEdificio::TSGlobales, &TDefEdificio::TSGlobalesShow, &TDefEdificio::GuardaPaginaGlobal,
       &TDefEdificio::CargaPaginaGlobalYPuentes},
      // The tertiary and lighting entries are the building's too: left as they were after a
      // switch, the next commit would store one building's into the other.
      {&TDefEdificio::TabSheet1, &TDefEdificio::TabSheet1Show, nullptr, &TDefEdificio::TabSheet1Show},
      {&TDefEdificio::TabSheetIlu, &TDefEdificio::TabSheetIluShow, nullptr, &TDefEdificio::TabSheetIluShow},
      {&TDefEdificio::TSLocalidad, &TDefEdificio::TSLocalidadShow, &TDefEdificio::GuardaEntorno,
       &TDefEdificio::CargaEntorno},
      {&TDefEdificio::TSMuros, &TDefEdificio::TSMurosShow, &TDefEdificio::GuardaPaginaMuros,
       &TDefEdificio::CargaPaginaMuros},
      {&TDefEdificio::TSCubiertas, &TDefEdificio::TSCubiertasShow, &TDefEdificio::GuardaPaginaCubiertas,
       &TDefEdificio::CargaPaginaCubiertas},
      {&TDefEdificio::TSSuelos, &TDefEdificio::TSSuelosShow, &TDefEdificio::GuardaPaginaSuelos,
       &TDefEdificio::CargaPaginaSuelos},
      {&TDefEdificio::TSPT, &TDefEdificio::TSPTShow, &TDefEdificio::GuardaPaginaPuentes, &TDefEdificio::TSPTShow},
      {&TDefEdificio::TSHuecos, &TDefEdificio::TSHuecosShow, &TDefEdificio::GuardaPaginaHuecos,
       &TDefEdificio::CargaPaginaHuecos},
      {&TDefEdificio::TabSheet3, &TDefEdificio::TabSheet3Show, &TDefEdificio::GuardaPaginaPerfiles,
       &TDefEdificio::TabSheet3Show},
  };
  return kPaginas;
}

namespace {

// The tab row `w` is a sheet of; none when it is no sheet.
QTabWidget* FilaDe(const QWidget* w) {
  QTabWidget* fila = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr;
  return fila && fila->indexOf(const_cast<QWidget*>(w)) >= 0 ? fila : nullptr;
}

// The sheet whose page holds the tab row of `hoja`; none on the window's own row.
QWidget* HojaQueContiene(const QWidget* hoja) {
  for (QWidget* w = FilaDe(hoja)->parentWidget(); w; w = w->parentWidget())
    if (FilaDe(w)) return w;
  return nullptr;
}

}  // namespace

bool TDefEdificio::Delante(const QWidget* hoja) const {
  for (const QWidget* h = hoja; h; h = HojaQueContiene(h))
    if (FilaDe(h)->currentWidget() != h) return false;
  return true;
}

bool TDefEdificio::AlDia(const QWidget* hoja) const {
  if (FilaDe(hoja)->currentWidget() != hoja) return false;
  const QWidget* contiene = HojaQueContiene(hoja);
  if (!contiene) return true;
  const auto paginas = Paginas();
  const bool muestra = std::any_of(paginas.begin(), paginas.end(),
                                   [&](const PaginaEdificio& p) { return this->*p.hoja == contiene && p.muestra; });
  return !muestra || Delante(contiene);
}

void TDefEdificio::CambioPestana(QTabWidget* fila) {
  // The sheet's show, for a change by code too.
  const QWidget* hoja = fila->currentWidget();
  for (const PaginaEdificio& p : Paginas())
    if (this->*p.hoja == hoja && p.muestra) {
      (this->*p.muestra)();
      mostradas_.insert(hoja);
    }
  if (fila == PageControl1 && !porCodigo_) PageControl1Change();
}

void TDefEdificio::PageControl1Change() {
  Activo().GetRecinto(0)->Nombre = "ZonaUnica";
  TVentanaPaginas::PageControl1Change();
}

std::span<const Pagina> TDefEdificio::PaginasPropias() const {
  static constexpr Pagina kPropias[] = {Pagina::Global, Pagina::Muros};
  return kPropias;
}

bool TDefEdificio::OcultaPaneles() {
  bool habiaPanel = false;
  for (QWidget* p : {static_cast<QWidget*>(AsignarPropiedades), static_cast<QWidget*>(PanelDIZOva),
                     static_cast<QWidget*>(GBObstaculos), static_cast<QWidget*>(PanelU)}) {
    if (p->isHidden()) continue;
    habiaPanel = true;
    p->hide();
  }
  if (habiaPanel) AlOcultarPanel();
  return habiaPanel;
}

void TDefEdificio::BBZonaClimaticaClick() {
  PanelDIZOva->hide();
  AlOcultarPanel();
}

void TDefEdificio::GuardaTodo() {
  // A page whose show never ran holds no entry of the building: it commits nothing. A page
  // shown commits only what was typed on it (Tecleado, Cambiado).
  for (const PaginaEdificio& p : Paginas())
    if (p.guarda && Delante(this->*p.hoja) && mostradas_.contains(this->*p.hoja)) (this->*p.guarda)();
  edificio::Deriva(Activo());
}

void TDefEdificio::GuardaPaginaGlobal() {
  // The final renewals first: the typologies' reload rewrites their edit from the model.
  GuardaRenovaciones();
  GuardaTipologias();
  GuardaVolumenAreaYDerivados();
  GuardaRenovaciones();
  GuardaTerciario();
}

void TDefEdificio::CargaPaginaGlobalYPuentes() {
  // The volume and area edits show the building now active, or a later commit would store
  // the other building's figures into it.
  CargaPaginaPuentes();
  CargaPaginaGlobal();
}

void TDefEdificio::RGEdificioClick() {
  GuardaTodo();
  servicios_.CambiaEdificio(RGEdificioItems->checkedId());
  // Only the pages the reload shows the new building on hold it.
  mostradas_.clear();
  for (const PaginaEdificio& p : Paginas())
    if (p.carga && AlDia(this->*p.hoja)) {
      (this->*p.carga)();
      mostradas_.insert(this->*p.hoja);
    }
  ColoreaPaneles(estado_.EsquemaColor);
}

void TDefEdificio::RBUrealClick() {
  Construccion c = Activo().GetConstruccion();
  c.U_reales = true;
  Activo().SetConstruccion(c);
}

void TDefEdificio::RBULiderClick() {
  Construccion c = Activo().GetConstruccion();
  c.U_reales = false;
  Activo().SetConstruccion(c);
}

void TDefEdificio::MuestraUReales() {
  const bool reales = Activo().GetConstruccion().U_reales;
  const QSignalBlocker b1(RBUreal), b2(RBULider);
  (reales ? RBUreal : RBULider)->setChecked(true);
}

void TDefEdificio::ColoreaPaneles(const std::string& esquema) { ColoreaPorNombre(kPanelesColoreados, esquema); }

void TDefEdificio::MuestraPanelAbrir(bool visible) {
  PanelAbrir->setVisible(visible);
  if (!visible) return;
  PanelAbrir->raise();
  PanelAbrir->repaint();  // the reading that follows runs no event loop
}
