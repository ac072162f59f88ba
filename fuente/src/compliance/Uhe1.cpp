#include "compliance/Uhe1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ServiciosVentanaPrincipal.h"
#include "compliance/CorridaHE.h"
#include "dominio/TablasLimites.h"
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
    {"TSComparacion", "Comp.Rehabilitado", "Comparacion"},
    {"TSHE1", "HE", "HE1"},
}};
constexpr int kTabHE = 6;

}  // namespace

THE1::THE1(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : QDialog(parent), estado_(estado), servicios_(servicios) {
  setObjectName("HE1");
  Construye();
}

THE1::~THE1() = default;

char THE1::Separador() const {
  const QString s = QLocale().decimalPoint();
  return s == "," ? ',' : '.';
}

void THE1::Construye() {
  setWindowTitle("HE1");
  auto* raiz = new QVBoxLayout(this);

  auto* barra = new QHBoxLayout();
  auto boton = [&](const char* nombre, const char* pista, QStyle::StandardPixmap icono, void (THE1::*f)()) {
    auto* b = Nombrado(new QToolButton(this), nombre);
    b->setIcon(style()->standardIcon(icono));
    b->setToolTip(QString::fromUtf8(pista));
    connect(b, &QToolButton::clicked, this, [this, f] { (this->*f)(); });
    barra->addWidget(b);
    return b;
  };
  boton("SBAcerca", "Acerca de", QStyle::SP_MessageBoxInformation, &THE1::SBAcercaClick);
  boton("SBNuevo", "Nuevo proyecto", QStyle::SP_FileIcon, &THE1::SBNuevoClick);
  boton("SBAbrir", "Abrir proyecto", QStyle::SP_DialogOpenButton, &THE1::SBAbrirClick);
  boton("SBGuardar", "Guardar", QStyle::SP_DialogSaveButton, &THE1::SBGuardarClick);
  boton("SBBorrar", "Borrar edificio", QStyle::SP_TrashIcon, &THE1::SBBorrarClick)->setVisible(false);
  boton("SBDuplicar", "Crear edificio mejorado (duplica actual)", QStyle::SP_FileDialogNewFolder,
        &THE1::SBDuplicarClick);
  boton("SBImpresor", "Imprimir", QStyle::SP_FileDialogDetailedView, &THE1::SBImpresorClick);
  barra->addSpacing(12);
  LabelVigencia = Nombrado(new QLabel(this), "LabelVigencia");
  barra->addWidget(LabelVigencia);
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
    if (std::string_view(p.nombre) == "TSHE1") {
      TSHE1 = w;
      auto* l = new QVBoxLayout(w);
      l->setContentsMargins(2, 2, 2, 2);
      PageControl4 = Nombrado(new QTabWidget(w), "PageControl4");
      TSimplificado = ConstruyeHE0();
      PageControl4->addTab(TSimplificado, "HE0");
      TGeneral = ConstruyeHE1();
      PageControl4->addTab(TGeneral, "HE1");
      TabSheet1 = ConstruyeHE2();
      PageControl4->addTab(TabSheet1, "HE2");
      TabSheet4 = ConstruyeHE3();
      PageControl4->addTab(TabSheet4, "HE3");
      TabSheet5 = ConstruyeHE4();
      PageControl4->addTab(TabSheet5, "HE4");
      TabSheet6 = ConstruyeHE5();
      PageControl4->addTab(TabSheet6, "HE5");
      l->addWidget(PageControl4);
    }
    PageControl1->addTab(w, QString::fromUtf8(p.texto));
  }
  PageControl1->setCurrentIndex(kTabHE);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
  raiz->addWidget(PageControl1, 1);

  // The gauge of the calculation, below the pages while it lasts.
  panelCalculando_ = Nombrado(new QWidget(this), "PanelCalculando");
  auto* lc = new QHBoxLayout(panelCalculando_);
  lc->addWidget(new QLabel("Calculando ....................", panelCalculando_));
  CGauge1 = Nombrado(new QProgressBar(panelCalculando_), "CGauge1");
  CGauge1->setRange(0, 100);
  lc->addWidget(CGauge1, 1);
  panelCalculando_->setVisible(false);
  raiz->addWidget(panelCalculando_);

  PanelDIZOva = Nombrado(new QWidget(this), "PanelDIZOva");
  PanelDIZOva->setAutoFillBackground(true);
  PanelDIZOva->setStyleSheet("background: white;");
  auto* la = new QVBoxLayout(PanelDIZOva);
  la->addWidget(Nombrado(new QLabel(PanelDIZOva), "ImageDIZOva"), 1);
  auto* ocultar = Nombrado(new QPushButton("Ocultar", PanelDIZOva), "BBZonaClimatica");
  connect(ocultar, &QPushButton::clicked, this, [this] { BBZonaClimaticaClick(); });
  la->addWidget(ocultar);
  PanelDIZOva->setVisible(false);
  raiz->addWidget(PanelDIZOva);
}

void THE1::FormResize() {}

void THE1::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
}

void THE1::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!creado_) {
    creado_ = true;
    QTimer::singleShot(0, this, [this] { FormCreate(); });
  }
}

void THE1::SincronizaPestanas() {
  const bool mejorado = estado_.GestorEdificios->m_nuevo != nullptr;
  GrupoEdificio->setVisible(mejorado);
  {
    const QSignalBlocker b(RGEdificio);
    platform::qt::SeleccionaGrupo(RGEdificio, servicios_.EdificioSeleccionado());
  }
  if (auto* b = findChild<QToolButton*>("SBBorrar")) b->setVisible(mejorado);
  if (auto* b = findChild<QToolButton*>("SBDuplicar")) b->setVisible(!mejorado);
  const DatosGenerales dg = estado_.EdificioActivo()->GetDatosGenerales();
  PageControl1->setTabText(4, QString::fromUtf8(dg.Tiposimulacion == "Simulacion" ? "Simulación" : "Certificación"));
  PageControl1->setTabVisible(5, mejorado);
  setWindowTitle(estado_.FicheroProyecto.empty() ? QString("HE1") : Q(estado_.FicheroProyecto.filename().string()));
}

void THE1::ColoreaPanel(const std::string& esquema) {
  Panel2->setStyleSheet(esquema == "Gris" ? "#Panel2 { background: rgb(192, 192, 192); }"
                                          : "#Panel2 { background: white; }");
}

void THE1::FormCreate() {
  // Once per window, whoever asks first (the first showing or a caller).
  if (iniciado_) return;
  iniciado_ = true;
  creado_ = true;
  setWindowState(windowState() | Qt::WindowMaximized);
  FormResize();
  SincronizaPestanas();
  estado_.SalirPrograma = "Si";
  if (!CalculaSiHaceFalta()) {
    estado_.CalculoAbortado = false;
    servicios_.MuestraDatos();
    Cierra("TituloAutor");
    return;
  }
  ColoreaPanel(estado_.EsquemaColor);
  CompruebaHE1();
}

bool THE1::CalculaSiHaceFalta() {
  calculado_ = false;
  Edificio* e = estado_.EdificioActivo();
  if (!e) return false;
  if (!cumplimiento::NecesitaCalculo(estado_, *e)) return true;
  calculado_ = true;
  cumplimiento::ResultadoCorridaHE r;
  panelCalculando_->setVisible(true);
  platform::qt::EnSegundoPlano(this, CGauge1, [&](const std::function<void(float)>& progreso) {
    r = cumplimiento::CalculaEdificioActivo(estado_, progreso);
  });
  panelCalculando_->setVisible(false);
  // The run's messages once, when it has ended.
  for (const auto& m : r.mensajes) platform::dialog().message(m.titulo, m.texto, platform::Icon::Warning);
  return !(r.abortado || estado_.CalculoAbortado);
}

void THE1::CompruebaHE1() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  const cumplimiento::ConsultaHE c = cumplimiento::ResultadosHEDe(estado_, *e);
  if (c.vigencia == cumplimiento::VigenciaHE::Vigente && !calculado_) {
    resultados_ = c.resultados;
  } else {
    const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
    resultados_ = cumplimiento::CompruebaEdificio(estado_, *e, *tablas, Separador());
    // The tables are an export of the rows: a failed write is told and changes nothing shown.
    std::string error;
    if (!cumplimiento::EscribeTablasHE1(estado_.CarpetaPrograma, resultados_->he1, &error))
      platform::dialog().message("AVISO", "No se han podido escribir las tablas de resultados HE1: " + error,
                                 platform::Icon::Warning);
  }
  LabelVigencia->setText(resultados_->avisos.empty() ? QString() : Q(resultados_->avisos.front()));
  LlenaPaginas();
}

void THE1::Cierra(const std::string& pagina) {
  estado_.PaginaSiguiente = pagina;
  estado_.SalirPrograma = "No";
  PanelDIZOva->setVisible(false);
  QDialog::reject();
}

void THE1::reject() {
  // A close while the About panel shows only hides it.
  if (!PanelDIZOva->isHidden()) {
    PanelDIZOva->setVisible(false);
    return;
  }
  QDialog::reject();
}

void THE1::PageControl1Change() {
  const int i = PageControl1->currentIndex();
  if (i < 0 || i >= static_cast<int>(kPestanas.size())) return;
  const std::string pagina = kPestanas[static_cast<std::size_t>(i)].pagina;
  estado_.PaginaSiguiente = pagina;
  if (i == kTabHE) {
    GrupoEdificio->setVisible(estado_.GestorEdificios->m_nuevo != nullptr);
    CompruebaHE1();
    return;
  }
  Cierra(pagina);
}

void THE1::RGEdificioClick() {
  servicios_.CambiaEdificio(platform::qt::IndiceGrupo(RGEdificio));
  // Every page shows the building now active, calculated when its data changed.
  if (!CalculaSiHaceFalta()) {
    estado_.CalculoAbortado = false;
    servicios_.MuestraDatos();
    Cierra("TituloAutor");
    return;
  }
  CompruebaHE1();
  ColoreaPanel(estado_.EsquemaColor);
}

void THE1::SBNuevoClick() {
  PanelDIZOva->setVisible(false);
  servicios_.NuevoProyecto();
  Cierra("TituloAutor");
}

void THE1::SBAbrirClick() {
  PanelDIZOva->setVisible(false);
  servicios_.AbrirProyecto();
  servicios_.MuestraDatos();
  Cierra("TituloAutor");
}

void THE1::SBGuardarClick() { servicios_.GuardarProyecto(); }

void THE1::SBImpresorClick() {
  if (servicios_.DatosAdministrativosCompletos())
    servicios_.Imprimir();
  else
    platform::dialog().message(
        "AVISO", "No se imprime nada. Faltan datos generales obligatorios del edificio y(o del certificador",
        platform::Icon::Warning);
}

void THE1::SBDuplicarClick() {
  PanelDIZOva->setVisible(false);
  servicios_.DuplicarEdificio();
  Cierra("TituloAutor");
}

void THE1::SBBorrarClick() {
  PanelDIZOva->setVisible(false);
  servicios_.BorrarEdificio();
  Cierra("TituloAutor");
}

void THE1::SBAcercaClick() {
  auto* imagen = PanelDIZOva->findChild<QLabel*>("ImageDIZOva");
  if (platform::qt::MuestraImagen(imagen, estado_.CarpetaPrograma / "bmp" / "caratulaglobal.bmp"))
    PanelDIZOva->setVisible(true);
}

void THE1::BBZonaClimaticaClick() { PanelDIZOva->setVisible(false); }

void THE1::Resalta(QTabWidget* t, QWidget* pagina, bool resaltada) {
  const int i = t->indexOf(pagina);
  if (i < 0) return;
  // A failed check marks its tab; the labels keep their colours.
  t->tabBar()->setTabTextColor(i, resaltada ? QColor(200, 0, 0) : QColor());
  t->setTabIcon(i, resaltada ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

bool THE1::TabResaltada(const QTabWidget* t, const QWidget* pagina) {
  const int i = t->indexOf(const_cast<QWidget*>(pagina));
  return i >= 0 && !t->tabIcon(i).isNull();
}
