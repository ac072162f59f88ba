// The "Comp.Rehabilitado" page: the base building ("Actual") beside the improved one
// ("Rehab."). A building without results of a finished run is certified first; one that
// still has none is shown as not calculated.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ServiciosVentanaPrincipal.h"
#include "engine/calculo.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_graficos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::VistaGrafico;
using resultados::GraficoComparacion;

namespace {

// Each row ties a chart to its object names and its grid cell. The value g is also the index into
// ChartsComparacion and AhorrosComparacion, so rows may stand in any order. A slot of
// ChartsComparacion without a widget would break ComparaRehabilitacion, which dereferences them
// all.
struct DefGrafico {
  GraficoComparacion g;
  const char *nombre, *copiar, *imprimir, *ahorro;
  int fila, columna;
};
// In the 3x3 grid these rows leave cells (0,2) and (2,1) free; ConstruyeComparacion puts the
// result type choices in the first and the block of letters in the second. A new row must not take
// either.
constexpr DefGrafico kGraficos[] = {
    {resultados::DemandaCale, "ChartDemandaCale", "BitBtn42", "BitBtn43", "LabelDemandaCalefaccion", 0, 0},
    {resultados::DemandaRefri, "ChartDemandaRefri", "BitBtn46", "BitBtn47", "LabelDemandaRefrigeracion", 0, 1},
    {resultados::EmisionesCale, "ChartEmisionesCale", "BitBtn44", "BitBtn45", "LabelEmisionesCalefaccion", 1, 0},
    {resultados::EmisionesRefri, "ChartEmisionesRefri", "BitBtn48", "BitBtn49", "LabelEmisionesRefrigeracion", 1, 1},
    {resultados::EmisionesACS, "ChartEmisionesACS", "BitBtn50", "BitBtn51", "LabelEmisionesACS", 1, 2},
    {resultados::EmisionesVent, "ChartEmisionesVent", "BitBtn13", "BitBtn14", "LabelEmisionesVentilacion", 2, 0},
    {resultados::EmisionesTotales, "ChartEmisionesTotales", "BitBtn52", "BitBtn53", "LabelEmisionesTotales", 2, 2},
};

// The colour is pasted into the style sheet as it comes, so a name such as "black" and a form such
// as "rgb(0, 128, 0)" both work.
QLabel* Etiqueta(const char* nombre, const char* texto, QWidget* duenio, const char* color = "black") {
  auto* l = Nombrado(new QLabel(QString::fromUtf8(texto), duenio), nombre);
  l->setStyleSheet(QString("font-family: Verdana; font-size: 16px; font-weight: bold; color: %1;").arg(color));
  return l;
}

}  // namespace

void TResultadosT::ConstruyeComparacion(QWidget* pagina) {
  auto* l = new QVBoxLayout(pagina);
  QWidget* panel = Nombrado(new QWidget(pagina), "Panel1");
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, Qt::white);
  panel->setPalette(p);
  l->addWidget(panel);
  auto* g = new QGridLayout(panel);
  for (const DefGrafico& d : kGraficos) {
    auto* caja = new QWidget(panel);
    auto* v = new QVBoxLayout(caja);
    v->setContentsMargins(0, 0, 0, 0);
    auto* grafico = new VistaGrafico(d.nombre, d.copiar, d.imprimir, VistaGrafico::Botones::Derecha, caja);
    grafico->setFrameShape(QFrame::Panel);
    grafico->setFrameShadow(QFrame::Sunken);
    ChartsComparacion[static_cast<std::size_t>(d.g)] = grafico;
    v->addWidget(grafico, 1);
    // "Ahorro" only holds the place until ComparaRehabilitacion writes the text for the same
    // index.
    auto* ahorro = Etiqueta(d.ahorro, "Ahorro", caja);
    AhorrosComparacion[static_cast<std::size_t>(d.g)] = ahorro;
    v->addWidget(ahorro);
    g->addWidget(caja, d.fila, d.columna);
    // The ventilation chart is never shown.
    if (d.g == resultados::EmisionesVent) caja->setVisible(false);
  }
  auto* tipo = platform::qt::GrupoRadio("RGTipoResul", "Tipo resultado",
                                        {"Energía Final", "Energía primaria", "Energía primaria no renovable",
                                         "Energía primaria renovable", "Emisiones CO2"},
                                        RGTipoResul, panel);
  // If the group's layout is not a box layout the cast gives null and the arrangement is left
  // alone.
  if (auto* b = qobject_cast<QBoxLayout*>(tipo->layout())) b->setDirection(QBoxLayout::TopToBottom);
  // Option 4 is "Emisiones CO2". It is chosen before the signal is connected below, so building
  // the page does not start a comparison, which could certify a building.
  platform::qt::SeleccionaGrupo(RGTipoResul, 4);
  g->addWidget(tipo, 0, 2);
  auto* bloque = new QWidget(panel);
  auto* b = new QVBoxLayout(bloque);
  Label219 = Etiqueta("Label219", "Calificación", bloque);
  LabelLetraActual = Etiqueta("LabelLetraActual", "Ahorro", bloque, "rgb(128, 128, 128)");
  LabelLetraRehabilitado = Etiqueta("LabelLetraRehabilitado", "Ahorro", bloque, "rgb(0, 128, 0)");
  LabelSinCalcular = Nombrado(new QLabel(bloque), "LabelSinCalcular");
  LabelSinCalcular->setWordWrap(true);
  LabelSinCalcular->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");
  LabelSinCalcular->setVisible(false);
  b->addStretch(1);
  for (QLabel* e : {Label219, LabelLetraActual, LabelLetraRehabilitado, LabelSinCalcular}) b->addWidget(e);
  b->addStretch(1);
  g->addWidget(bloque, 2, 1);
  for (int k = 0; k < 3; ++k) {
    g->setColumnStretch(k, 1);
    g->setRowStretch(k, 1);
  }
  // One change of option toggles two buttons: going from 4 to 0 signals (4, false) and (0, true).
  // Acting only on the second keeps it to one comparison per change.
  connect(RGTipoResul, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RGTipoResulClick();
  });
}

// The building switch is hidden before the early return, so it is gone from this page even when
// there is no improved building to compare.
void TResultadosT::TSComparacionShow() {
  RGEdificio->setVisible(false);
  // Offered only while there is an improved building.
  if (!estado_.GestorEdificios->m_nuevo) return;
  ComparaRehabilitacion();
  platform::dialog().message("AVISO", "Sólo se ha certificado de nuevo aquel edificio que estuviera señalado",
                             platform::Icon::Information);
}

void TResultadosT::RGTipoResulClick() { ComparaRehabilitacion(); }

// Makes sure both buildings have been given a run, hands their results to Compara and copies the
// answer to the widgets. It runs on showing the page and on each change of result type; a building
// whose results are complete is not run again, so a later change of type normally just redraws.
void TResultadosT::ComparaRehabilitacion() {
  GestorEdifActivo& gestor = *estado_.GestorEdificios;
  // Both buildings are needed. While corriendo_ is set nothing is done, so a click on the result
  // type cannot start another run from here.
  if (!gestor.m_viejo || !gestor.m_nuevo || corriendo_) return;
  for (VistaGrafico* v : ChartsComparacion) v->setVisible(false);
  // Each building's own finished run, or none. One without it is certified now (inputs
  // reloaded first); a result of 0 is a result and is never run again.
  const auto registro = [&](int indice) -> resultados::Comparado {
    // The switch must come first: the building is read back as the active one, and the run below
    // is given no building of its own. It also means that the building asked for last stays
    // active.
    servicios_.CambiaEdificio(indice);
    const Edificio& e = *estado_.EdificioActivo();
    calculo* c = e.GetCalculo();
    // Read before the calculation is looked at, so a building without one still hands over its
    // area.
    const float area = e.GetRecinto(0)->Suelo_habitable_m2;
    if (!c) return {nullptr, area};
    if (!c->GetBaseCalculo().CalculoCompleto) {
      // The pointer c is used again after this run to read the completion flag, so the run has to
      // keep the same calculo object alive.
      const resultados::ResultadoCertificacion r = EnSegundoPlano(false);
      MuestraMensajes(r);
      // The run's failure is shown on this page; the window stays open.
      estado_.CalculoAbortado = false;
    }
    // A null pointer is how Compara learns that a building has no finished run. Otherwise the
    // pointer leads into the building's own calculo, with no copy made.
    return {c->GetBaseCalculo().CalculoCompleto ? &c->GetBaseCalculo() : nullptr, area};
  };
  const resultados::Comparado base = registro(0);
  // The improved building has to come second: the use and the province passed to Compara are read
  // from the active building, which is now this one.
  const resultados::Comparado mejorado = registro(1);
  // The option's number is cast directly, so the captions of RGTipoResul must keep the order of
  // TipoComparacion. A negative index is raised to 0.
  const auto tipo = static_cast<resultados::TipoComparacion>(std::max(0, platform::qt::IndiceGrupo(RGTipoResul)));
  const Edificio& activo = *estado_.EdificioActivo();
  const bool terciario = activo.GetDatosGenerales().EsTerciario();
  comparacion_ = resultados::Compara(base, mejorado, tipo, platform::qt::SeparadorDecimal(), terciario,
                                     activo.GetLocalizacion().Provincia);
  // The charts were all hidden at the start; each comes back only if its own model says so. The
  // ventilation chart stays out of sight whatever its flag, because the box around it is hidden.
  for (std::size_t k = 0; k < ChartsComparacion.size(); ++k) {
    resultados::ventana::DibujaBarras(ChartsComparacion[k], comparacion_.graficos[k]);
    AhorrosComparacion[k]->setText(Q(comparacion_.ahorros[k]));
    ChartsComparacion[k]->setVisible(comparacion_.graficos[k].visible);
  }
  Label219->setVisible(comparacion_.letras);
  LabelLetraActual->setVisible(comparacion_.letras);
  LabelLetraRehabilitado->setVisible(comparacion_.letras);
  LabelLetraActual->setText(Q(comparacion_.letraActual));
  LabelLetraRehabilitado->setText(Q(comparacion_.letraRehabilitado));
  // An empty text means there is nothing to report, and the label then disappears instead of
  // leaving a gap.
  LabelSinCalcular->setText(Q(comparacion_.sinCalcular));
  LabelSinCalcular->setVisible(!comparacion_.sinCalcular.empty());
  // The building switch is hidden here, so the improved building stays active.
  if (RGEdificio->isVisible()) servicios_.CambiaEdificio(platform::qt::IndiceGrupo(RGEdificioItems));
}
