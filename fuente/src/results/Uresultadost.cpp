#include "results/Uresultadost.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ServiciosVentanaPrincipal.h"
#include "dominio/ValoresInicio.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/SegundoPlano.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// The top tabs and the page each one names.
struct Pestana {
  const char* nombre;
  const char* texto;
  const char* pagina;
};
constexpr std::array<Pestana, 7> kPestanas{{
    {"TSTituloAutor", "Titulo", "TituloAutor"},
    {"TSGlobales", "Global", "Global"},
    {"TSEdificio", "Edificio", "Muros"},
    {"TSEquipos", "Instalaciones", "Equipos"},
    {"TSResultados", "Certificación", "Resultados"},
    {"TSComparacion", "Comp.Rehabilitación", "Comparacion"},
    {"TSHE1", "HE", "HE1"},
}};
constexpr int kTabResultados = 4;
constexpr int kTabComparacion = 5;

const char* kRecordatorio =
    "Se recuerda que para generar el fichero que debe entregarse en la administración se tiene que obtener desde "
    "esta pestaña con el botón       'Generar fichero *.xml para la administración'";

}  // namespace

TResultadosT::TResultadosT(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : QDialog(parent), estado_(estado), servicios_(servicios) {
  setObjectName("ResultadosT");
  Construye();
}

TResultadosT::~TResultadosT() = default;

void TResultadosT::Construye() {
  setWindowTitle("ResultadosT");
  auto* raiz = new QVBoxLayout(this);

  // Toolbar and building switch.
  auto* barra = new QHBoxLayout();
  auto boton = [&](const char* nombre, const char* pista, QStyle::StandardPixmap icono, void (TResultadosT::*f)()) {
    auto* b = Nombrado(new QToolButton(this), nombre);
    b->setIcon(style()->standardIcon(icono));
    b->setToolTip(QString::fromUtf8(pista));
    connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    barra->addWidget(b);
    return b;
  };
  boton("SBAcerca", "Acerca de", QStyle::SP_MessageBoxInformation, &TResultadosT::SBAcercaClick);
  boton("SBNuevo", "Nuevo proyecto", QStyle::SP_FileIcon, &TResultadosT::SBNuevoClick);
  boton("SBAbrir", "Abrir proyecto", QStyle::SP_DialogOpenButton, &TResultadosT::SBAbrirClick);
  boton("SBGuardar", "Guardar", QStyle::SP_DialogSaveButton, &TResultadosT::SBGuardarClick);
  boton("SBBorrar", "Borrar edificio", QStyle::SP_TrashIcon, &TResultadosT::SBBorrarClick)->setVisible(false);
  boton("SBDuplicar", "Crear edificio mejorado (duplica actual)", QStyle::SP_FileDialogNewFolder,
        &TResultadosT::SBDuplicarClick);
  boton("SBImpresor", "Imprimir", QStyle::SP_FileDialogDetailedView, &TResultadosT::SBImpresorClick);
  barra->addSpacing(12);
  // The window's own caption, spelled as it stands.
  Label35 = Nombrado(new QLabel("Si se vuelve a certificartarda 15 segundos", this), "Label35");
  barra->addWidget(Label35);
  barra->addStretch(1);
  auto* caja = platform::qt::GrupoRadio("RGEdificio", "Edificio", {"Base", "Mejorado"}, RGEdificio, this);
  GrupoEdificio = caja;
  caja->setVisible(false);
  connect(RGEdificio, &QButtonGroup::idClicked, this, [this](int) { RGEdificioClick(); });
  barra->addWidget(caja);
  raiz->addLayout(barra);

  PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
  for (const Pestana& p : kPestanas) {
    QWidget* w = Nombrado(new QWidget(), p.nombre);
    if (std::string_view(p.nombre) == "TSResultados") {
      auto* l = new QVBoxLayout(w);
      PageControl4 = Nombrado(new QTabWidget(w), "PageControl4");
      TabSheet3 = ConstruyeResultados();
      PageControl4->addTab(TabSheet3, "Resultados");
      TabSheet1 = ConstruyeVisitas();
      PageControl4->addTab(TabSheet1, "Visitas");
      TabSheet8 = ConstruyeNotas();
      PageControl4->addTab(TabSheet8, QString::fromUtf8("Otros datos de interés"));
      TabSheet7 = ConstruyeTabla();
      PageControl4->addTab(TabSheet7, "Objeto_Referencia");
      TabSheet4 = ConstruyeDetalle();
      PageControl4->addTab(TabSheet4, "Detalle");
      TabSheet2 = ConstruyeMensuales();
      PageControl4->addTab(TabSheet2, "Mensuales");
      connect(PageControl4, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* w = PageControl4->currentWidget();
        if (w == TabSheet1) TabSheet1Show();
        if (w == TabSheet8) TabSheet8Show();
        if (w == TabSheet7) TablaObjetoReferencia();
        if (w == TabSheet4 || w == TabSheet2) RellenaPaginasVisibles();
      });
      l->addWidget(PageControl4);
    }
    if (std::string_view(p.nombre) == "TSComparacion") {
      TSComparacion = w;
      ConstruyeComparacion(w);
    }
    PageControl1->addTab(w, QString::fromUtf8(p.texto));
  }
  PageControl1->setCurrentIndex(kTabResultados);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
  raiz->addWidget(PageControl1, 1);

  // "Calculando": the gauge of the run, over the pages while it lasts.
  panelCalculando_ = Nombrado(new QWidget(this), "PanelCalculando");
  auto* lc = new QHBoxLayout(panelCalculando_);
  lc->addWidget(new QLabel("Calculando, tardamos 15 segundos....................", panelCalculando_));
  CGauge1 = Nombrado(new QProgressBar(panelCalculando_), "CGauge1");
  CGauge1->setRange(0, 100);
  lc->addWidget(CGauge1, 1);
  panelCalculando_->setVisible(false);
  raiz->addWidget(panelCalculando_);

  // About panel over the pages.
  PanelDIZOva = Nombrado(new QWidget(this), "PanelDIZOva");
  PanelDIZOva->setAutoFillBackground(true);
  PanelDIZOva->setStyleSheet("background: white;");
  auto* la = new QVBoxLayout(PanelDIZOva);
  auto* imagen = Nombrado(new QLabel(PanelDIZOva), "ImageDIZOva");
  la->addWidget(imagen, 1);
  auto* ocultar = Nombrado(new QPushButton("Ocultar", PanelDIZOva), "BBZonaClimatica");
  connect(ocultar, &QPushButton::clicked, this, [this] { BBZonaClimaticaClick(); });
  la->addWidget(ocultar);
  PanelDIZOva->setVisible(false);
  raiz->addWidget(PanelDIZOva);
}

DisposicionResultados Disposicion(QSize exterior) {
  DisposicionResultados d;
  d.ancho = exterior.width() - 20;
  d.alto = exterior.height() - 40;
  const int w = d.ancho, h = d.alto;
  d.izquierdaBarra = w - 350;
  d.izquierdaEdificio = w - 257;
  d.izquierdaAnalisis = w - 357;
  d.chart8 = {w - w / 4, h - h / 6};
  d.chart5D = {w - w / 5, h - h / 6};
  d.sgResultados = {w - w / 4, h - h / 4};
  return d;
}

void TResultadosT::FormResize() {
  // The outer size of the window, frame included, as the usable size is counted from it.
  const DisposicionResultados d = Disposicion(frameGeometry().size());
  AnchoUtil = d.ancho;
  AltoUtil = d.alto;
}

void TResultadosT::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
}

void TResultadosT::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!creado_) {
    creado_ = true;
    QTimer::singleShot(0, this, [this] { FormCreate(); });
  }
}

bool TResultadosT::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (o == MemosVisitas[k]) MemoExit(MemosVisitas[k], &estado_.NotasVisitas[10 * k]);
      if (o == MemosMejora[k]) MemoExit(MemosMejora[k], &estado_.NotasMejoras[10 * k]);
    }
  }
  return QDialog::eventFilter(o, e);
}

resultados::ResultadoCertificacion TResultadosT::EnSegundoPlano(bool recertifica) {
  corriendo_ = true;
  resultados::ResultadoCertificacion r;
  panelCalculando_->setVisible(true);
  platform::qt::EnSegundoPlano(this, CGauge1, [&](const std::function<void(float)>& progreso) {
    r = recertifica ? resultados::Recertifica(estado_, progreso) : resultados::Certifica(estado_, progreso);
  });
  panelCalculando_->setVisible(false);
  corriendo_ = false;
  return r;
}

void TResultadosT::MuestraMensajes(const resultados::ResultadoCertificacion& r) {
  for (const auto& m : r.mensajes) platform::dialog().message(m.titulo, m.texto, platform::Icon::Warning);
}

void TResultadosT::FormCreate() {
  // Once per window, whoever asks first (the first showing or a caller).
  if (iniciado_) return;
  iniciado_ = true;
  creado_ = true;
  FormResize();
  estado_.SalirPrograma = "Si";
  // The design caption gives way to the main window's.
  if (const std::string t = servicios_.Titulo(); !t.empty()) setWindowTitle(QString::fromStdString(t));
  if (const QWidget* w = PageControl1->widget(kTabResultados))
    PageControl1->setTabVisible(kTabResultados, w != nullptr);
  GrupoEdificio->setVisible(servicios_.EdificioSeleccionado() == 1 || estado_.GestorEdificios->m_nuevo != nullptr);
  {
    const QSignalBlocker b(RGEdificio);
    platform::qt::SeleccionaGrupo(RGEdificio, servicios_.EdificioSeleccionado());
  }
  const DatosGenerales dg = estado_.EdificioActivo()->GetDatosGenerales();
  PageControl4->setTabVisible(PageControl4->indexOf(TabSheet7), dg.Tipologia_edificio >= 3);

  const resultados::ResultadoCertificacion r = EnSegundoPlano(false);
  // Messages of the runs once, when they have ended.
  MuestraMensajes(r);
  if (r.abortado || estado_.CalculoAbortado) {
    estado_.CalculoAbortado = false;
    Cierra("TituloAutor");
    return;
  }
  certificado_ = true;
  LlenaPaginas();
  // Results, improvements and visits belong to a certification only.
  const std::string objetivo = estado_.EdificioActivo()->GetDatosGenerales().Tiposimulacion;
  const bool certifica = objetivo == "Certificacion" || objetivo == "CertificacionSolo";
  for (QWidget* w : {TabSheet3, PageControl4->findChild<QWidget*>("TabSheet5"), TabSheet1})
    if (w != nullptr && PageControl4->indexOf(w) >= 0) PageControl4->setTabVisible(PageControl4->indexOf(w), certifica);
  // Opened for the comparison page: it comes to the front (and runs) once the rating is shown.
  if (estado_.PaginaSiguiente == "Comparacion" && PageControl1->isTabVisible(kTabComparacion))
    PageControl1->setCurrentIndex(kTabComparacion);
  if (estado_.RecordatorioCertificado) platform::dialog().message("AVISO", kRecordatorio, platform::Icon::Information);
  estado_.RecordatorioCertificado = false;
}

void TResultadosT::LlenaPaginas() {
  // The table first: the rating display of a tertiary building reads the same record.
  TablaObjetoReferencia();
  MuestraCalificacion();
}

void TResultadosT::BitBtn15Click() {
  if (corriendo_) return;
  TabSheet3->setEnabled(false);
  const resultados::ResultadoCertificacion r = EnSegundoPlano(true);
  TabSheet3->setEnabled(true);
  MuestraMensajes(r);
  LlenaPaginas();
}

void TResultadosT::Cierra(const std::string& pagina) {
  estado_.PaginaSiguiente = pagina;
  estado_.SalirPrograma = "No";
  PanelDIZOva->setVisible(false);
  QDialog::reject();
}

void TResultadosT::reject() {
  // A close while the About panel shows only hides it.
  if (!PanelDIZOva->isHidden()) {
    PanelDIZOva->setVisible(false);
    return;
  }
  QDialog::reject();
}

void TResultadosT::PageControl1Change() {
  const int i = PageControl1->currentIndex();
  if (i < 0 || i >= static_cast<int>(kPestanas.size())) return;
  const std::string pagina = kPestanas[static_cast<std::size_t>(i)].pagina;
  estado_.PaginaSiguiente = pagina;
  if (i == kTabResultados) {
    GrupoEdificio->setVisible(estado_.GestorEdificios->m_nuevo != nullptr);
    // The comparison may have switched the active building.
    const QSignalBlocker b(RGEdificio);
    platform::qt::SeleccionaGrupo(RGEdificio, servicios_.EdificioSeleccionado());
    if (certificado_) LlenaPaginas();
    RellenaPaginasVisibles();
    return;
  }
  if (i == kTabComparacion) {
    GrupoEdificio->setVisible(false);
    TSComparacionShow();
    return;
  }
  CopiaTextosVisitas();
  Cierra(pagina);
}

void TResultadosT::RGEdificioClick() {
  servicios_.CambiaEdificio(platform::qt::IndiceGrupo(RGEdificio));
  // The other building's own results: its table first, then its letters.
  LlenaPaginas();
  if (PageControl4->currentWidget() == TabSheet1) TabSheet1Show();
  RellenaPaginasVisibles();
}

// Every closing command hides the About panel first, so the window never stays open on a
// project it no longer shows.
void TResultadosT::SBNuevoClick() {
  PanelDIZOva->setVisible(false);
  servicios_.NuevoProyecto();
  Cierra("TituloAutor");
}

void TResultadosT::SBAbrirClick() {
  PanelDIZOva->setVisible(false);
  servicios_.AbrirProyecto();
  servicios_.MuestraDatos();
  Cierra("TituloAutor");
}

void TResultadosT::SBGuardarClick() {
  CopiaTextosVisitas();
  servicios_.GuardarProyecto();
}

std::string TResultadosT::FaltanDatos(const char* aviso) const {
  const Edificio* e = estado_.EdificioActivo();
  return e ? MensajeDatosQueFaltan(aviso, e->GetDatosGenerales()) : std::string(aviso);
}

void TResultadosT::SBImpresorClick() {
  CopiaTextosVisitas();
  if (servicios_.DatosAdministrativosCompletos())
    servicios_.Imprimir();
  else
    platform::dialog().message(
        "AVISO",
        FaltanDatos("No se imprime nada. Faltan datos generales obligatorios del edificio y(o del certificador"),
        platform::Icon::Warning);
}

void TResultadosT::SBDuplicarClick() {
  PanelDIZOva->setVisible(false);
  servicios_.DuplicarEdificio();
  Cierra("TituloAutor");
}

void TResultadosT::SBBorrarClick() {
  PanelDIZOva->setVisible(false);
  servicios_.BorrarEdificio();
  Cierra("TituloAutor");
}

void TResultadosT::SBAcercaClick() {
  auto* imagen = PanelDIZOva->findChild<QLabel*>("ImageDIZOva");
  if (platform::qt::MuestraImagen(imagen, estado_.CarpetaPrograma / "bmp" / "caratulaglobal.bmp"))
    PanelDIZOva->setVisible(true);
}

void TResultadosT::BBZonaClimaticaClick() { PanelDIZOva->setVisible(false); }
