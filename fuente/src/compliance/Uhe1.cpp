#include "compliance/Uhe1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ServiciosVentanaPrincipal.h"
#include "app/Umarcopaginas.h"
#include "compliance/CorridaHE.h"
#include "dominio/TablasLimites.h"
#include "engine/TablaHoraria.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Apariencia.h"
#include "platform/qt/Controles.h"
#include "platform/qt/SegundoPlano.h"

using platform::qt::Nombrado;
using platform::qt::Q;

constexpr int kTabHE = TVentanaPaginas::kTabHE;

THE1::THE1(EstadoPrograma& estado, ServiciosVentanaPrincipal& servicios, QWidget* parent)
    : TVentanaPaginas(estado, servicios, parent) {
  setObjectName("HE1");
  Construye();
}

THE1::~THE1() = default;

char THE1::Separador() const { return platform::qt::SeparadorDecimal(); }

void THE1::Construye() {
  ConstruyeMarco("LabelVigencia", "", "Calculando ....................", kTabHE);
  LabelVigencia = Rotulo();

  TSHE1 = Pestana(kTabHE);
  auto* l = new QVBoxLayout(TSHE1);
  l->setContentsMargins(2, 2, 2, 2);
  PageControl4 = Nombrado(new QTabWidget(TSHE1), "PageControl4");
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

void THE1::ColoreaPanel(const std::string& esquema) {
  Panel2->PonColor(esquema == "Gris" ? QColor(192, 192, 192) : QColor(Qt::white));
}

void THE1::FormCreate() {
  // Once per window, whoever asks first (the first showing or a caller).
  if (iniciado_) return;
  iniciado_ = true;
  creado_ = true;
  // The screen's size as well as maximized: without a window manager, or before it acts, the
  // window would open at its content's least size and squash its charts.
  OcupaPantalla();
  marco::SincronizaFila(*this, estado_, servicios_);
  estado_.SalirPrograma = true;
  if (!CalculaSiHaceFalta()) {
    estado_.CalculoAbortado = false;
    servicios_.MuestraDatos();
    Cierra(Pagina::TituloAutor);
    return;
  }
  ColoreaPanel(estado_.EsquemaColor);
  CompruebaHE1();
}

bool THE1::CalculaSiHaceFalta() {
  calculado_ = false;
  Edificio* e = estado_.EdificioActivo();
  if (!e) return false;
  // One fingerprint of the building serves both the question and the pages that follow.
  consulta_ = cumplimiento::ResultadosHEDe(estado_, *e);
  if (consulta_->vigencia == cumplimiento::VigenciaHE::Vigente) return true;
  consulta_.reset();
  calculado_ = true;
  cumplimiento::ResultadoCorridaHE r;
  ConIndicador(
      [&](const std::function<void(float)>& progreso) { r = cumplimiento::CalculaEdificioActivo(estado_, progreso); });
  // The run's messages once, when it has ended.
  for (const auto& m : r.mensajes) platform::dialog().message(m.titulo, m.texto, platform::Icon::Warning);
  return !(r.abortado || estado_.CalculoAbortado);
}

void THE1::CompruebaHE1() {
  Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  const cumplimiento::ConsultaHE c = consulta_ ? *consulta_ : cumplimiento::ResultadosHEDe(estado_, *e);
  consulta_.reset();
  if (c.vigencia == cumplimiento::VigenciaHE::Vigente && !calculado_) {
    resultados_ = c.resultados;
  } else {
    const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
    resultados_ = cumplimiento::CompruebaEdificio(estado_, *e, *tablas, Separador());
    // The tables are an export of the rows into the run's folder: a failed write is told
    // once in the program's run, as the hourly tables are, and changes nothing shown.
    std::string error;
    const std::filesystem::path& carpeta = engine::tabla_horaria::CarpetaTablas(&error);
    if (carpeta.empty() || !cumplimiento::EscribeTablasHE1(carpeta, resultados_->he1, &error))
      if (const std::string aviso = engine::tabla_horaria::AvisoTablaNoEscrita(error); !aviso.empty())
        platform::dialog().message("AVISO", "No se han podido escribir las tablas de resultados HE1.\n" + aviso,
                                   platform::Icon::Warning);
  }
  LabelVigencia->setText(resultados_->avisos.empty() ? QString() : Q(resultados_->avisos.front()));
  LlenaPaginas();
}

std::span<const Pagina> THE1::PaginasPropias() const {
  static constexpr Pagina kPropias[] = {Pagina::HE1};
  return kPropias;
}

void THE1::MuestraPropia(Pagina) {
  RGEdificio->setVisible(estado_.GestorEdificios->m_nuevo != nullptr);
  CompruebaHE1();
}

void THE1::RGEdificioClick() {
  servicios_.CambiaEdificio(platform::qt::IndiceGrupo(RGEdificioItems));
  // Every page shows the building now active, calculated when its data changed.
  if (!CalculaSiHaceFalta()) {
    estado_.CalculoAbortado = false;
    servicios_.MuestraDatos();
    Cierra(Pagina::TituloAutor);
    return;
  }
  CompruebaHE1();
  ColoreaPanel(estado_.EsquemaColor);
}

void THE1::Resalta(QTabWidget* t, QWidget* pagina, bool resaltada) {
  const int i = t->indexOf(pagina);
  if (i < 0) return;
  // A failed check marks its tab; the labels keep their colours.
  t->tabBar()->setTabTextColor(i, resaltada ? QColor(200, 0, 0) : QColor());
  t->setTabIcon(i, resaltada ? platform::qt::IconoEstandar(style(), QStyle::SP_MessageBoxWarning) : QIcon());
}

bool THE1::TabResaltada(const QTabWidget* t, const QWidget* pagina) {
  const int i = t->indexOf(const_cast<QWidget*>(pagina));
  return i >= 0 && !t->tabIcon(i).isNull();
}
