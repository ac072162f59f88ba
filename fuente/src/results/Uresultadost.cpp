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
#include "app/Umarcopaginas.h"
#include "dominio/ValoresInicio.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Pantalla.h"
#include "platform/qt/SegundoPlano.h"
#include "results/Uresultadost_horario.h"
#include "results/Uresultadost_mejoras.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

constexpr int kTabResultados = TVentanaPaginas::kTabResultados;
constexpr int kTabComparacion = TVentanaPaginas::kTabComparacion;

const char* kRecordatorio =
    "Se recuerda que para generar el fichero que debe entregarse en la administración se tiene que obtener desde "
    "esta pestaña con el botón 'Genera el fichero para la administración'";

}  // namespace

TResultadosT::TResultadosT(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : TVentanaPaginas(estado, servicios, parent) {
  setObjectName("ResultadosT");
  Construye();
}

TResultadosT::~TResultadosT() = default;

void TResultadosT::Construye() {
  // A certification takes a second or a few, by the building and the machine.
  ConstruyeMarco("Label35", "Si se vuelve a certificar tarda unos segundos", "Calculando ....................",
                 kTabResultados);
  Label35 = Rotulo();

  auto* l = new QVBoxLayout(Pestana(kTabResultados));
  PageControl4 = Nombrado(new QTabWidget(Pestana(kTabResultados)), "PageControl4");
  TabSheet3 = ConstruyeResultados();
  PageControl4->addTab(TabSheet3, "Resultados");
  TabSheet1 = ConstruyeVisitas();
  PageControl4->addTab(TabSheet1, "Visitas");
  // The notes on the chosen measures are a page of "Mejoras".
  TabSheet8 = ConstruyeNotas();
  PageControl4->addTab(ConstruyeMejoras(), "Mejoras");
  TabSheet7 = ConstruyeTabla();
  PageControl4->addTab(TabSheet7, "Objeto/Referencia");
  TabSheet4 = ConstruyeDetalle();
  PageControl4->addTab(TabSheet4, "Detalle");
  TabSheet2 = ConstruyeMensuales();
  PageControl4->addTab(TabSheet2, "Mensuales");
  TabSheet9 = new PaginaHoraria(estado_);
  PageControl4->addTab(TabSheet9, "Horarios");
  connect(PageControl4, &QTabWidget::currentChanged, this, [this](int) {
    QWidget* w = PageControl4->currentWidget();
    if (w == TabSheet1) TabSheet1Show();
    if (w == TabSheet7) TablaObjetoReferencia();
    if (w == TabSheet4 || w == TabSheet2) RellenaPaginasVisibles();
    if (w == TabSheet9 && certificado_) TabSheet9->TabSheet9Show();
  });
  l->addWidget(PageControl4);
  platform::qt::DesplazaPaginas(*PageControl4);
  LlenaMemos();
  TSComparacion = Pestana(kTabComparacion);
  ConstruyeComparacion(TSComparacion);
  ConectaBotonesGraficos();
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
  ConIndicador([&](const std::function<void(float)>& progreso) {
    r = recertifica ? resultados::Recertifica(estado_, progreso) : resultados::Certifica(estado_, progreso);
  });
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
  // The screen's size as well as maximized: opened at the size of its empty pages, the
  // results it then shows scrolled sideways.
  OcupaPantalla();
  estado_.SalirPrograma = true;
  marco::SincronizaFila(*this, estado_, servicios_);
  const DatosGenerales dg = estado_.EdificioActivo()->GetDatosGenerales();
  PageControl4->setTabVisible(PageControl4->indexOf(TabSheet7), dg.EsTerciario());

  const resultados::ResultadoCertificacion r = EnSegundoPlano(false);
  // Messages of the runs once, when they have ended.
  MuestraMensajes(r);
  if (r.abortado || estado_.CalculoAbortado) {
    estado_.CalculoAbortado = false;
    Cierra(Pagina::TituloAutor);
    return;
  }
  certificado_ = true;
  AnotaHoraCalculo();
  LlenaPaginas();
  CargaPaginaMejoras();
  // The hourly variables of this run, once per window.
  TabSheet9->RellenaArbolVariables();
  // Results, improvements and visits belong to a certification only. The main window shows
  // every objective but "Simulacion" as a certification, a new project's "No_Existe" included.
  const bool certifica = CalificaComoCertificacion(estado_.EdificioActivo()->GetDatosGenerales().Tiposimulacion);
  for (QWidget* w : {TabSheet3, PageControl4->findChild<QWidget*>("TabSheet5"), TabSheet1})
    if (w != nullptr && PageControl4->indexOf(w) >= 0) PageControl4->setTabVisible(PageControl4->indexOf(w), certifica);
  // Opened for the comparison page: it comes to the front (and runs) once the rating is shown.
  if (estado_.PaginaSiguiente == Pagina::Comparacion && PageControl1->isTabVisible(kTabComparacion))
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
  if (!r.abortado) AnotaHoraCalculo();
  LlenaPaginas();
}

std::span<const Pagina> TResultadosT::PaginasPropias() const {
  static constexpr Pagina kPropias[] = {Pagina::Resultados, Pagina::Comparacion};
  return kPropias;
}

void TResultadosT::MuestraPropia(Pagina p) {
  if (p == Pagina::Resultados) {
    RGEdificio->setVisible(estado_.GestorEdificios->m_nuevo != nullptr);
    // The comparison may have switched the active building.
    const QSignalBlocker b(RGEdificioItems);
    platform::qt::SeleccionaGrupo(RGEdificioItems, servicios_.EdificioSeleccionado());
    if (certificado_) LlenaPaginas();
    RellenaPaginasVisibles();
    return;
  }
  RGEdificio->setVisible(false);
  TSComparacionShow();
}

void TResultadosT::RGEdificioClick() {
  servicios_.CambiaEdificio(platform::qt::IndiceGrupo(RGEdificioItems));
  // The measure pages show the building they store into.
  AseguraPaginaMejoras();
  // The other building's own results: its table first, then its letters.
  LlenaPaginas();
  if (PageControl4->currentWidget() == TabSheet1)
    TabSheet1Show();
  else
    SeleccionaNumeroVisitas();
  RellenaPaginasVisibles();
}
