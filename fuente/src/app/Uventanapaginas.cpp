#include "app/Uventanapaginas.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ServiciosVentanaPrincipal.h"
#include "app/Umarcopaginas.h"
#include "dominio/ValoresInicio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Apariencia.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/SegundoPlano.h"
#include "platform/qt/Titulo.h"

using platform::qt::Nombrado;

TVentanaPaginas::TVentanaPaginas(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : QDialog(parent), estado_(estado), servicios_(servicios) {
  platform::qt::SigueTituloProyecto(*this, estado_);
  platform::qt::RuedaSinEleccion();
  platform::qt::escapeKeepsWindow(this, [this] { OcultaPaneles(); });
}

void TVentanaPaginas::ConstruyeMarco(const char* nombreRotulo, const char* rotulo, const char* calculando, int actual) {
  auto* raiz = new QVBoxLayout(this);

  auto* fila = new QHBoxLayout();
  rotulo_ = Nombrado(new QLabel(QString::fromUtf8(rotulo), this), nombreRotulo);
  fila->addWidget(rotulo_);
  // The gauge of a run, in the caption's row while it lasts: showing it moves nothing.
  panelCalculando_ = Nombrado(new QWidget(this), "PanelCalculando");
  auto* lc = new QHBoxLayout(panelCalculando_);
  lc->setContentsMargins(0, 0, 0, 0);
  lc->addWidget(new QLabel(QString::fromUtf8(calculando), panelCalculando_));
  CGauge1 = Nombrado(new QProgressBar(panelCalculando_), "CGauge1");
  CGauge1->setRange(0, 100);
  lc->addWidget(CGauge1, 1);
  platform::qt::GuardaSitioOculto(panelCalculando_);
  panelCalculando_->setVisible(false);
  fila->addWidget(panelCalculando_, 4);
  fila->addStretch(1);
  raiz->addLayout(fila);

  PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
  marco::ConstruyeFila(PageControl1);
  PageControl1->setCurrentIndex(actual);
  marco::ConstruyeBarra(*this, "Acerca de");
  // These windows print what they show.
  SBImpresor->setVisible(true);
  raiz->addWidget(PageControl1, 1);

  // About panel over the pages, placed by hand: in the layout, showing it would move the rest.
  PanelDIZOva = Nombrado(new QWidget(this), "PanelDIZOva");
  PanelDIZOva->setAutoFillBackground(true);
  PanelDIZOva->setStyleSheet("background: white;");
  auto* la = new QVBoxLayout(PanelDIZOva);
  la->addWidget(Nombrado(new QLabel(PanelDIZOva), "ImageDIZOva"), 1);
  BBZonaClimatica = Nombrado(new QPushButton("Ocultar", PanelDIZOva), "BBZonaClimatica");
  la->addWidget(BBZonaClimatica);
  PanelDIZOva->setVisible(false);

  // Connected last, so building the frame runs no handler.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
    if (!porCodigo_) PageControl1Change();
  });
  marco::ConectaBarra(*this);
}

void TVentanaPaginas::ColocaPanelAcerca() {
  PanelDIZOva->setGeometry(QRect(PageControl1->mapTo(this, QPoint(0, 0)), PageControl1->size()));
  PanelDIZOva->raise();
}

void TVentanaPaginas::OcupaPantalla() {
  // Placed at the free area's corner too: a window already shown is not moved by its maximizing
  // without a window manager.
  setGeometry(screen()->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  FormResize();
}

void TVentanaPaginas::SinBotonPorDefecto() {
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void TVentanaPaginas::ColoreaPorNombre(std::span<const char* const> nombres, const std::string& esquema) {
  const QColor color = esquema == "Gris" ? QColor(192, 192, 192) : QColor(255, 255, 255);
  for (const char* nombre : nombres) {
    QWidget* w = findChild<QWidget*>(QString::fromUtf8(nombre));
    if (!w) continue;
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
  }
}

QWidget* TVentanaPaginas::Pestana(int i) const { return PageControl1->widget(i); }

void TVentanaPaginas::ConIndicador(const std::function<void(const std::function<void(float)>&)>& trabajo) {
  panelCalculando_->setVisible(true);
  platform::qt::EnSegundoPlano(this, CGauge1, trabajo);
  panelCalculando_->setVisible(false);
}

void TVentanaPaginas::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
  if (!PanelDIZOva->isHidden()) ColocaPanelAcerca();
}

void TVentanaPaginas::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!creado_) {
    creado_ = true;
    QTimer::singleShot(0, this, [this] { FormCreate(); });
  }
}

void TVentanaPaginas::closeEvent(QCloseEvent* e) {
  // A close request while a panel covers the pages only hides it.
  if (OcultaPaneles()) {
    e->ignore();
    return;
  }
  // What is typed goes in before the window goes. The close button ends the program: its
  // save question comes while the window still shows, so "Cancelar" leaves it as it is.
  if (!Ocupada()) {
    TomaEntradas();
    if (estado_.SalirPrograma && !servicios_.PreguntaSalir()) {
      e->ignore();
      return;
    }
  }
  QDialog::closeEvent(e);
}

void TVentanaPaginas::reject() {
  if (OcultaPaneles()) return;
  QDialog::reject();
}

bool TVentanaPaginas::OcultaPaneles() {
  if (!PanelDIZOva || PanelDIZOva->isHidden()) return false;
  PanelDIZOva->setVisible(false);
  return true;
}

void TVentanaPaginas::MuestraPagina(QTabWidget* fila, QWidget* pagina) {
  const bool antes = porCodigo_;
  porCodigo_ = true;
  fila->setCurrentWidget(pagina);
  porCodigo_ = antes;
}

void TVentanaPaginas::TomaEntradas() {
  platform::qt::TomaEntradaConFoco(*this);
  GuardaEntradas();
}

void TVentanaPaginas::PageControl1Change() {
  // A tab takes no focus: the entry being typed is left here.
  platform::qt::TomaEntradaConFoco(*this);
  const std::span<const Pagina> propias = PaginasPropias();
  const std::optional<Pagina> destino = marco::DestinoDeFila(PageControl1, servicios_, propias);
  if (!destino) return;
  estado_.PaginaSiguiente = *destino;
  if (std::find(propias.begin(), propias.end(), *destino) != propias.end()) {
    MuestraPropia(*destino);
    return;
  }
  AlDejarFila();
  // A panel over the pages goes first, as on a close request: the window stays, and its
  // next close leaves for the page chosen.
  if (OcultaPaneles()) {
    estado_.SalirPrograma = false;
    return;
  }
  Cierra(*destino);
}

void TVentanaPaginas::Cierra(Pagina pagina) {
  estado_.PaginaSiguiente = pagina;
  estado_.SalirPrograma = false;
  OcultaPaneles();
  QDialog::reject();
}

bool TVentanaPaginas::Cambiado(const QLineEdit* e) { return e->isModified(); }

float TVentanaPaginas::Tecleado(const QLineEdit* e, const char* clave, float held) {
  if (!Cambiado(e)) return held;
  return TFunBas::ValidaConservando(e->text().toStdString(), clave, held);
}

float TVentanaPaginas::Tecleado(const QLineEdit* e, const TFunBas::Parametro& entrada, float held) {
  if (!Cambiado(e)) return held;
  return TFunBas::ValidaConservando(e->text().toStdString(), entrada, held);
}

std::string TVentanaPaginas::FaltanDatos(const char* aviso) const {
  const Edificio* e = estado_.EdificioActivo();
  return e ? MensajeDatosQueFaltan(aviso, e->GetDatosGenerales()) : std::string(aviso);
}

bool TVentanaPaginas::PuedeImprimir() {
  if (servicios_.DatosAdministrativosCompletos()) return true;
  platform::dialog().message(
      "AVISO", FaltanDatos("No se imprime nada. Faltan datos generales obligatorios del edificio y/o del certificador"),
      platform::Icon::Warning);
  return false;
}

bool TVentanaPaginas::PasaComprobacion() {
  const std::string fallo = servicios_.CompruebaDatos();
  if (fallo.empty()) return true;
  platform::dialog().message("Valor incorrecto", fallo);
  MuestraPagina(PageControl1, PageControl1->widget(0));
  return false;
}

void TVentanaPaginas::SBNuevoClick() {
  TomaEntradas();
  OcultaPaneles();
  servicios_.NuevoProyecto();
  Cierra(Pagina::TituloAutor);
}

void TVentanaPaginas::SBAbrirClick() {
  TomaEntradas();
  OcultaPaneles();
  const bool abierto = servicios_.AbrirProyecto([this] { MuestraPanelAbrir(true); });
  MuestraPanelAbrir(false);
  // Cancelled, or not read: the window stays on the project it shows.
  if (!abierto) return;
  servicios_.MuestraDatos();
  Cierra(Pagina::TituloAutor);
}

void TVentanaPaginas::SBGuardarClick() {
  TomaEntradas();
  if (servicios_.GuardarProyecto()) platform::qt::AvisaGuardado(ToolBarPrincipal, estado_.FicheroProyecto);
}

void TVentanaPaginas::SBImpresorClick() {
  TomaEntradas();
  if (PuedeImprimir()) servicios_.Imprimir();
}

void TVentanaPaginas::SBDuplicarClick() {
  TomaEntradas();
  if (!PuedeDuplicar()) return;
  OcultaPaneles();
  servicios_.DuplicarEdificio();
  // The copy has no figures yet: a window of figures leaves for the title page, as before.
  const std::span<const Pagina> propias = PaginasPropias();
  if (std::any_of(propias.begin(), propias.end(),
                  [](Pagina p) { return p == Pagina::Resultados || p == Pagina::HE1; })) {
    Cierra(Pagina::TituloAutor);
    return;
  }
  // A data window stays, on the copy now active, as after the building switch.
  marco::SincronizaFila(*this, estado_, servicios_);
  RGEdificioClick();
}

void TVentanaPaginas::SBBorrarClick() {
  TomaEntradas();
  if (!servicios_.BorrarEdificio()) return;  // kept: the window stays as it was
  OcultaPaneles();
  Cierra(Pagina::TituloAutor);
}

void TVentanaPaginas::SBAcercaClick() {
  auto* imagen = PanelDIZOva->findChild<QLabel*>("ImageDIZOva");
  if (platform::qt::MuestraImagen(imagen, estado_.CarpetaPrograma / "bmp" / "caratulaglobal.bmp")) {
    ColocaPanelAcerca();
    PanelDIZOva->setVisible(true);
  }
}

void TVentanaPaginas::BBZonaClimaticaClick() { PanelDIZOva->setVisible(false); }
