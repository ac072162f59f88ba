// Frame of the systems window: tab rows, toolbar, building selector, help
// panel, creation, layout, activation, tab change with the calculation gate,
// closing, the commit of a left edit, the building switch and the colours.
#include "systems/Uequipos.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ServiciosVentanaPrincipal.h"
#include "app/Umarcopaginas.h"
#include "dominio/OpcionesInstalacion.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Pantalla.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/Tapa.h"
#include "platform/qt/Titulo.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

QWidget* Hoja(const char* nombre) { return Nombrado(new QWidget, nombre); }

QFrame* PanelBlanco(const char* nombre, QWidget* duenio = nullptr) {
  auto* p = Nombrado(new QFrame(duenio), nombre);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, Qt::white);
  p->setPalette(pal);
  return p;
}

// The controls the colour scheme paints: silver while the base building is
// shown beside an improved one, white otherwise.
constexpr const char* kColoreados[] = {"PEquipos",      "GBGeneralesm2",  "PanelCalderaACS", "PACSBCPot",
                                       "PMixtoPot",     "PMixtoPotBC",    "RGACSComb",       "RGMixtoComb",
                                       "GBMixtoTimp",   "RGTipoServicio", "GeneradorT",      "GeneradorCaleRefri",
                                       "GeneradorCale", "GeneradorRefri", "GeneradorMixto",  "GeneradorACS"};

// Help pictures by name.
struct AyudaImagen {
  const char* nombre;
  const char* fichero;
};
constexpr AyudaImagen kAyudas[] = {
    {"Factores", "Factores.bmp"},        {"Eurovent", "Eurovent.bmp"}, {"Eurovent1", "Eurovent1.bmp"},
    {"Calderas", "Calderas.bmp"},        {"ESolar", "ESolar.bmp"},     {"Recuperador", "Recuperador.bmp"},
    {"Fotovoltaica", "Fotovoltaica.bmp"}};

// The entries of the text help, each shown after a line holding one blank.
constexpr const char* kAyudaTexto[] = {
    "\t- Suelo habitable ",
    "Es la superficie de los suelos de los espacios que se consideran \"Locales habitables acondicionados\", "
    "se declare o no en ellos una unidad terminal o un sistema. No incluye la superficie ocupada por los muros "
    "exteriores ni por los muros a espacios no acondicionados, e incluye la ocupada por las particiones "
    "interiores. Se introduce en la página de datos globales.",
    "\t- Suelo acondicionado en calefacción",
    "Se supone que esos espacios están calefactados por los equipos declarados. Se mide con el mismo criterio "
    "que el suelo habitable. Se introduce en la página de instalaciones.",
    "\t- Suelo acondicionado en refrigeración",
    "Igual que el suelo acondicionado en calefacción, para la refrigeración.",
    "En edificios nuevos se considera un único sistema de calefacción, de refrigeración y de agua caliente "
    "sanitaria.",
    "Varias unidades del mismo tipo se introducen como una sola, con la suma de sus potencias.",
    "En ACS con varios depósitos de acumulación se suman los volúmenes, y el UA introducido es la suma de los UA "
    "de todas las unidades independientes. Conocidas las dimensiones y el aislamiento de un depósito, su UA puede "
    "obtenerse con el programa Aislam, documento reconocido.",
    "Varios sistemas distintos de calefacción o de refrigeración en un mismo edificio (poco habitual en edificios "
    "nuevos): se introduce sólo el sistema de peor rendimiento, con la suma de las potencias de todos.",
    "Las potencias de los equipos sólo frío, de las bombas de calor aire-aire y de las bombas de calor aire-agua "
    "son las de condiciones Eurovent.",
    "En calderas se introduce la potencia útil (agua producida a 80 ºC con retorno a 60 ºC, temperatura media "
    "70 ºC) y el rendimiento a plena carga; los rendimientos mínimos de la clasificación por estrellas (derogada) "
    "dan un orden de magnitud.",
    "Los sistemas que el programa no modela se introducen como equipos unizona de rendimiento medio estacional "
    "conocido (geotermia, máquinas de absorción, bombas de calor a gas); ese rendimiento debe justificarse aparte "
    "mientras no lo fije un documento reconocido, y suele ser bastante inferior al nominal de los fabricantes.",
    "El programa aplica a los equipos curvas de comportamiento por defecto, que cambian su rendimiento con la "
    "carga parcial y con las condiciones de funcionamiento (temperaturas de trabajo)."};

}  // namespace

TTEquipos::TTEquipos(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : TVentanaPaginas(estado, servicios, parent) {
  setObjectName("TEquipos");
  Construye();
  creado_ = true;
  FormCreate();
}

TTEquipos::~TTEquipos() = default;

Edificio& TTEquipos::Activo() const { return *estado_.EdificioActivo(); }

char TTEquipos::Separador() const { return platform::qt::SeparadorDecimal(); }

QString TTEquipos::Numero(double valor, int decimales) const {
  return Q(platform::formatFixed(valor, decimales, Separador()));
}

void TTEquipos::Construye() {
  {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(227, 227, 227));  // 3-D light
    setPalette(pal);
    setAutoFillBackground(true);
  }
  PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
  marco::ConstruyeFilaPrincipal(*this);

  PageControl2 = Nombrado(new QTabWidget, "PageControl2");
  TabSheet1 = Hoja("TabSheet1");
  TabSheet2 = Hoja("TabSheet2");
  TabSheet3 = Hoja("TabSheet3");
  PageControl2->addTab(TabSheet1, "Instalaciones");
  PageControl2->addTab(TabSheet2, QString::fromUtf8("E.Solar fotovoltaica (sistema centralizado)"));
  PageControl2->addTab(TabSheet3, QString::fromUtf8("E.Solar térmica  (sistema centralizado)"));
  PageControl2->setTabVisible(PageControl2->indexOf(TabSheet3), false);
  (new QVBoxLayout(TSEquipos))->addWidget(PageControl2);

  // The systems page: the left column and the panels beside it.
  PEquipos = PanelBlanco("PEquipos");
  {
    auto* lay = new QHBoxLayout(PEquipos);
    // On a screen shorter than the column (a desktop's panel takes part of 768 px) the column
    // scrolls: squashed, its choices would overlap and cut their captions.
    QScrollArea* columna = platform::qt::Desplazable(ConstruyeColumna(), "ScrollColumna", false);
    columna->setFixedWidth(300);  // the column's content narrows by the bar only while it scrolls
    lay->addWidget(columna);
    // Until each configuration lays out only its own groups, the panels scroll rather than squash.
    lay->addWidget(platform::qt::Desplazable(ConstruyePaneles(), "ScrollPaneles"), 1);
    (new QVBoxLayout(TabSheet1))->addWidget(PEquipos);
  }
  Panel1 = PanelBlanco("Panel1");
  (new QVBoxLayout(TabSheet2))->addWidget(Panel1);
  Panel2 = PanelBlanco("Panel2");
  (new QVBoxLayout(TabSheet3))->addWidget(Panel2);
  ConstruyeSolar();

  // Toolbar and building selector, at the right end of the tab row.
  marco::ConstruyeBarra(*this, "Acerca de");

  // Help panel over the whole window: a picture or a text, and "Ocultar".
  PanelDIZOva = PanelBlanco("PanelDIZOva", this);
  ImageDIZOva = Nombrado(new QLabel(PanelDIZOva), "ImageDIZOva");
  ImageDIZOva->setGeometry(72, 16, 985, 649);
  ImageDIZOva->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Memo1 = Nombrado(new QPlainTextEdit(PanelDIZOva), "Memo1");
  Memo1->setGeometry(56, 16, 961, 553);
  Memo1->setReadOnly(true);
  Memo1->setPlainText("Memo1");
  {
    QFont f = Memo1->font();
    f.setPixelSize(13);
    Memo1->setFont(f);
  }
  BBZonaClimatica = Nombrado(new QPushButton("Ocultar", PanelDIZOva), "BBZonaClimatica");
  BBZonaClimatica->setGeometry(1056, 616, 105, 25);
  PanelDIZOva->hide();
  platform::qt::Tapa(*PanelDIZOva, {PageControl1, ToolBarPrincipal, RGEdificio});
  PanelAbrir = Nombrado(new QFrame(this), "PanelAbrir");
  PanelAbrir->setAutoFillBackground(true);
  PanelAbrir->setFrameShape(QFrame::StyledPanel);
  (new QVBoxLayout(PanelAbrir))->addWidget(new QLabel("Abriendo fichero ...................."));
  PanelAbrir->resize(300, 60);
  PanelAbrir->hide();

  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { CambioPestana(PageControl1); });
  marco::ConectaBarra(*this);
  ConectaArbol();
  ConectaPaneles();
  ConstruyeCatalogo();
  ConstruyeVentilacion();
  ConectaEdiciones();
  SinBotonPorDefecto();
}

void TTEquipos::FormCreate() {
  OcupaPantalla();
  OjoAbierto = VerDetalleSolar = VerDetalleFotovoltaica = false;
  DefectosListas();
  marco::SincronizaFila(*this, estado_, servicios_);
  AplicaColores(estado_.EsquemaColor);
  estado_.SalirPrograma = true;
}

void TTEquipos::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  FormResize();
}

void TTEquipos::FormResize() {
  // The tab row and its pages fill the window; the help panel covers the same area.
  PanelDIZOva->setGeometry(rect());
  PageControl1->setGeometry(rect());
  PanelDIZOva->raise();
}

bool TTEquipos::event(QEvent* evento) {
  const bool r = QDialog::event(evento);
  if (evento->type() == QEvent::WindowActivate) FormActivate();
  return r;
}

void TTEquipos::FormActivate() {
  PanelListo = true;
  // The lists first, so the panel shown next selects its installation's emitter in them.
  RellenaEmisores();
  if (estado_.PaginaSiguiente != Pagina::Equipos) return;
  // Brings the page to the front; its show handler loads it when it was not in front.
  MuestraPagina(PageControl1, TSEquipos);
  SeleccionaSistema();
  CargaSolarFotovoltaica();
}

void TTEquipos::RellenaEmisores() {
  const bool residencial = Activo().GetDatosGenerales().EsResidencial();
  const QStringList cale = platform::qt::Textos(opciones::EmisoresCalefaccion(residencial));
  const QStringList aire = platform::qt::Textos(opciones::EmisoresAire(residencial));
  const QStringList vrv = platform::qt::Textos(opciones::EmisoresUnidadInterior(residencial));
  const std::pair<QComboBox*, const QStringList*> listas[] = {{RGEmisorCale, &cale},
                                                              {RGEmisorCaleRefri, &aire},
                                                              {RGEmisorRefri, &aire},
                                                              {RGEmisorCaleRefriVRV, &vrv},
                                                              {RGEmisorRefriVRV, &vrv}};
  // Every activation refills them (a message box closing is one): the emitter shown stays,
  // else storing the panel would empty the installation's emitter.
  for (const auto& [combo, items] : listas) {
    const QSignalBlocker b(combo);
    platform::qt::RellenaConservandoTexto(combo, *items);
  }
}

void TTEquipos::CambioPestana(QTabWidget* fila) {
  if (fila->currentWidget() == TSEquipos) TSEquiposShow();
  if (fila == PageControl1 && !porCodigo_) PageControl1Change();
}

std::span<const Pagina> TTEquipos::PaginasPropias() const {
  static constexpr Pagina kPropias[] = {Pagina::Equipos};
  return kPropias;
}

void TTEquipos::MuestraPanelAbrir(bool visible) {
  PanelAbrir->setVisible(visible);
  if (!visible) return;
  PanelAbrir->raise();
  PanelAbrir->repaint();  // the reading that follows runs no event loop
}

void TTEquipos::GuardaEntradas() {
  if (!GBVentilacion->isHidden() && ValidaVentilacion()) GuardaVentilacion();
  GuardaInstalacion("Todo", ServicioEnEdicion);
  GuardaSolarFotovoltaica();
}

void TTEquipos::RGEdificioClick() {
  if (!PasaComprobacion()) return;
  int nodo = LVSistemas->topLevelItemCount() == 0 ? 0 : NodoSeleccionado();
  servicios_.CambiaEdificio(RGEdificioItems->checkedId());
  ConstruyeArbolSistemas();
  const int nodos = sistemas::NodosArbol(Activo().NumSistemasResidenciales());
  if (nodo > nodos - 1) nodo = 0;
  SeleccionaNodo(nodo);
  // The numbers are those of the newly active building before any commit can use them.
  SeleccionaSistema();
  MuestraDialogoVentilacion();
  AplicaColores(estado_.EsquemaColor);
}

void TTEquipos::EditfExit() {
  GuardaInstalacion("Todo", ServicioEnEdicion);
  SeleccionaSistema();
}

void TTEquipos::AplicaColores(const std::string& esquema) { ColoreaPorNombre(kColoreados, esquema); }

// --- help ---

void TTEquipos::MuestraAyudaImagen(const std::string& nombre) {
  const auto it =
      std::find_if(std::begin(kAyudas), std::end(kAyudas), [&](const AyudaImagen& a) { return nombre == a.nombre; });
  if (it == std::end(kAyudas)) return;
  const auto fichero = estado_.CarpetaPrograma / "bmp" / it->fichero;
  if (!platform::qt::MuestraImagen(ImageDIZOva, fichero)) {
    platform::dialog().message("Error", "No se puede leer la imagen " + fichero.string(), platform::Icon::Error);
    return;
  }
  ImageDIZOva->adjustSize();
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TTEquipos::BitBtn6Click() {
  ImageDIZOva->show();
  Memo1->hide();
  MuestraAyudaImagen("Eurovent1");
}

void TTEquipos::BitBtn7Click() { BitBtn6Click(); }

void TTEquipos::BitBtn11Click() {
  ImageDIZOva->show();
  Memo1->hide();
  MuestraAyudaImagen("Recuperador");
}

void TTEquipos::BitBtn13Click() {
  ImageDIZOva->show();
  Memo1->hide();
  MuestraAyudaImagen("Eurovent");
}

void TTEquipos::SBAcercaClick() {
  ImageDIZOva->hide();
  Memo1->show();
  Memo1->clear();
  for (const char* entrada : kAyudaTexto) {
    Memo1->appendPlainText(" ");
    Memo1->appendPlainText(QString::fromUtf8(entrada));
  }
  PanelDIZOva->show();
  PanelDIZOva->raise();
}

void TTEquipos::BBZonaClimaticaClick() { PanelDIZOva->hide(); }
