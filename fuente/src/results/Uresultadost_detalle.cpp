// The "Detalle" page: where the heating and cooling results of the active building's last
// run go, as pies by component, element group, element and orientation.
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/calculo.h"
#include "engine/contabilidad/Indicadores.h"
#include "model/EstadoPrograma.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "results/Uresultadost.h"
#include "results/Uresultadost_graficos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::VistaGrafico;

namespace {

char SeparadorSistema() { return platform::qt::SeparadorDecimal(); }

}  // namespace

// Builds the page with its charts in fixed slots of ChartsDetalle: 0 heating, 1 cooling, 2 totals,
// 3 bars. The methods that fill and show the page rely on these numbers.
QWidget* TResultadosT::ConstruyeDetalle() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet4");
  auto* l = new QVBoxLayout(w);
  auto* arriba = new QHBoxLayout();
  // The index of the choice is cast to SalidaDetalle, so the captions must keep that type's order.
  // The same holds for the five captions of RBTipoAnalisis and AnalisisDetalle.
  GrupoTipoSalida = platform::qt::GrupoRadio("RGTipoSalida", "Tipo", {"Emisiones", "Demanda"}, RGTipoSalida, w);
  // Hidden with the totals, it keeps its room: the choices beside it stay where they are.
  platform::qt::GuardaSitioOculto(GrupoTipoSalida);
  platform::qt::SeleccionaGrupo(RGTipoSalida, 0);
  arriba->addWidget(GrupoTipoSalida);
  auto* analisis = platform::qt::GrupoRadio("RBTipoAnalisis", "Detalle",
                                            {"Globales", "Por Grupos", "Cerr.Opacos", "Huecos", "Por orientaciones"},
                                            RBTipoAnalisis, w);
  // Five columns across the top.
  if (auto* v = qobject_cast<QBoxLayout*>(analisis->layout())) v->setDirection(QBoxLayout::LeftToRight);
  platform::qt::SeleccionaGrupo(RBTipoAnalisis, 0);
  arriba->addWidget(analisis, 1);
  auto* tipo = platform::qt::GrupoRadio("RadioGroup7", "Tipo", {"Calefac y Refrig.", "Totales"}, RadioGroup7, w);
  platform::qt::SeleccionaGrupo(RadioGroup7, 0);
  arriba->addWidget(tipo);
  l->addLayout(arriba);
  // The page reads no building of its own: it says so when the active one has no run.
  LabelSinResultadosDetalle = Nombrado(new QLabel(w), "LabelSinResultadosDetalle");
  LabelSinResultadosDetalle->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");
  LabelSinResultadosDetalle->setVisible(false);
  l->addWidget(LabelSinResultadosDetalle);

  // Creates a chart and stores it in slot k. It starts as a child of the page; the layout it is
  // added to afterwards gives it its final parent.
  const auto grafico = [&](std::size_t k, const char* nombre, const char* copiar, const char* imprimir,
                           VistaGrafico::Botones sitio) {
    auto* v = new VistaGrafico(nombre, copiar, imprimir, sitio, w);
    ChartsDetalle[k] = v;
    return v;
  };
  auto* pies = new QHBoxLayout();
  const auto panel = [&](const char* nombre, std::size_t k, const char* copiar, const char* imprimir) {
    QWidget* p = Nombrado(new QWidget(w), nombre);
    auto* pl = new QVBoxLayout(p);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(grafico(k,
                          k == 0   ? "Chart1"
                          : k == 1 ? "Chart2"
                                   : "Chart3",
                          copiar, imprimir, VistaGrafico::Botones::AbajoIzquierda),
                  1);
    // Only the heating and cooling pies have a legend label, so LeyendasDetalle is used for 0 and
    // 1 alone.
    if (k < 2) {
      LeyendasDetalle[k] = Nombrado(new QLabel(p), k == 0 ? "LeyendaChart1" : "LeyendaChart2");
      LeyendasDetalle[k]->setAlignment(Qt::AlignCenter);
      pl->addWidget(LeyendasDetalle[k]);
    }
    return p;
  };
  PanelCalefaccion = panel("PanelCalefaccion", 0, "BitBtn35", "BitBtn36");
  PanelRefrigeracion = panel("PanelRefrigeracion", 1, "BitBtnCopiar2", "BitBtnImprimir2");
  PanelTotal = panel("PanelTotal", 2, "BitBtn39", "BitBtn41");
  // With stretches 1, 1 and 2 the totals panel weighs as much as the two pies together, while the
  // bars keep their fixed size.
  pies->addWidget(PanelCalefaccion, 1);
  pies->addWidget(PanelRefrigeracion, 1);
  pies->addWidget(PanelTotal, 2);
  auto* barras = grafico(3, "Chart4", "BitBtnCopiar4", "BitBtnImprimir4", VistaGrafico::Botones::Derecha);
  barras->setFixedSize(320, 300);
  pies->addWidget(barras, 0, Qt::AlignTop);
  l->addLayout(pies, 1);

  // The handlers are not connected yet, so the starting state is set by hand to agree with the
  // options chosen above: emission legends, and neither totals nor bars.
  const auto leyendas = resultados::TitulosLeyenda(resultados::SalidaDetalle::Emisiones);
  LeyendasDetalle[0]->setText(Q(leyendas[0]));
  LeyendasDetalle[1]->setText(Q(leyendas[1]));
  PanelTotal->setVisible(false);
  barras->setVisible(false);

  // The three groups are connected last, since their handlers use charts, labels and panels that
  // must exist by then. Only the button switched on counts, so a change of option is handled once.
  connect(RGTipoSalida, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RGTipoSalidaClick();
  });
  connect(RBTipoAnalisis, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RBTipoAnalisisClick();
  });
  connect(RadioGroup7, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) RadioGroup7Click();
  });
  return w;
}

// The order matters: MuestraDetalle ends by hiding the bars, and MuestraPanelesDetalle then shows
// them if this breakdown has them. The other way round they would never appear.
void TResultadosT::RBTipoAnalisisClick() {
  MuestraDetalle();
  MuestraPanelesDetalle();
}

// The legends depend on the output kind alone, so they are rewritten here and not when the
// breakdown changes.
void TResultadosT::RGTipoSalidaClick() {
  const auto s = static_cast<resultados::SalidaDetalle>(platform::qt::IndiceGrupo(RGTipoSalida));
  const auto leyendas = resultados::TitulosLeyenda(s);
  LeyendasDetalle[0]->setText(Q(leyendas[0]));
  LeyendasDetalle[1]->setText(Q(leyendas[1]));
  MuestraDetalle();
  MuestraPanelesDetalle();
}

void TResultadosT::RadioGroup7Click() {
  const bool totales = platform::qt::IndiceGrupo(RadioGroup7) == 1;
  GrupoTipoSalida->setVisible(!totales);
  // The totals are emissions: choosing them refills the page through the output kind's
  // own handler when it changes.
  if (totales) platform::qt::SeleccionaGrupo(RGTipoSalida, 0);
  // Still needed after the selection above: when emissions were already chosen, or on going back
  // from the totals, no other handler updates the panels.
  MuestraPanelesDetalle();
}

// Reads the three choices, shares out the active building's results and redraws the four charts.
// Without a building or a finished run it still goes through, with no shares and a hot water
// figure of 0, so that old figures do not stay on show beside the notice.
void TResultadosT::MuestraDetalle() {
  Edificio* e = estado_.EdificioActivo();
  const calculo* c = e ? e->GetCalculo() : nullptr;
  resultados::EntradaDetalle entrada;
  entrada.salida = static_cast<resultados::SalidaDetalle>(std::max(0, platform::qt::IndiceGrupo(RGTipoSalida)));
  entrada.analisis = static_cast<resultados::AnalisisDetalle>(std::max(0, platform::qt::IndiceGrupo(RBTipoAnalisis)));
  entrada.separador = SeparadorSistema();
  std::vector<resultados::CuotaElemento> cuotas;
  float acs = 0.0f;
  // Flows and totals of the active building's own last run only.
  const bool conResultados = c && c->GetBaseCalculo().CalculoCompleto && c->MapaUltimaCorrida();
  // Zone and opening names are taken even without results. The names go in by index, so entry n
  // belongs to opening n.
  if (e) {
    entrada.zonaClimatica = e->GetLocalizacion().zona_temperatura;
    for (int n = 0; n < e->NumHuecos(); ++n) entrada.nombresHuecos.push_back(e->GetHuecos(n)->Nombre_hueco);
  }
  if (conResultados) {
    // The first two totals go to Reparte, next to the heating and cooling data of enclosure 0; the
    // third is the hot water figure, which skips the sharing and goes straight to LlenaDetalle.
    const auto t = resultados::TotalesDetalle(c->GetBaseCalculo(), entrada.salida);
    const Recinto& z = *e->GetRecinto(0);
    cuotas = resultados::Reparte({c->MapaUltimaCorrida(), &z.DCAL, &z.DREF, t[0], t[1]});
    acs = t[2];
    // For other uses the lighting figure keeps the value it has in a fresh EntradaDetalle.
    if (e->GetDatosGenerales().EsTerciario())
      entrada.iluminacion = engine::contabilidad::IndicadoresDe(c->GetBaseCalculo(), true).emisiones.iluminacion;
  }
  LabelSinResultadosDetalle->setText(
      "Este edificio no tiene resultados de un cálculo terminado: vuelva a certificarlo para ver su detalle.");
  LabelSinResultadosDetalle->setVisible(!conResultados);
  const resultados::ModeloDetalle nuevo = resultados::LlenaDetalle(cuotas, acs, entrada);
  for (std::size_t k = 0; k < ChartsDetalle.size(); ++k) {
    // A chart that this breakdown does not fill keeps its title, as it was.
    resultados::ModeloGrafico g = nuevo.graficos[k];
    if (!g.rellenado) {
      // detalle_ must still hold the previous model here, so it is overwritten only after the
      // title has been taken from it. The points are dropped, so the old title comes with an empty
      // chart.
      g.titulo = detalle_.graficos[k].titulo;
      g.puntos.clear();
    }
    detalle_.graficos[k] = g;
    if (k == 3) {
      resultados::ventana::DibujaBarras(ChartsDetalle[k], g);
      // The bars' title stays hidden: the totals pie above them carries the same figure.
      ChartsDetalle[k]->chart()->setTitle({});
    } else {
      resultados::ventana::DibujaTarta(ChartsDetalle[k], g);
    }
  }
  detalle_.L = nuevo.L;
  detalle_.K = nuevo.K;
  detalle_.T = nuevo.T;
  const bool emisiones = entrada.salida == resultados::SalidaDetalle::Emisiones;
  ChartsDetalle[0]->setVisible(true);
  // In a zone without cooling the chart is hidden but still filled, so its model in detalle_ stays
  // current.
  ChartsDetalle[1]->setVisible(!resultados::SinRefrigeracion(entrada.zonaClimatica));
  ChartsDetalle[2]->setVisible(emisiones);
  // Hidden by default; MuestraPanelesDetalle decides on the bars and has to be called afterwards.
  ChartsDetalle[3]->setVisible(false);
}

// Decides on whole panels, while MuestraDetalle decides on the charts inside them, so a pie is
// seen only when both agree. The bars have no panel and are switched directly. Without a building
// the zone is passed as an empty text.
void TResultadosT::MuestraPanelesDetalle() {
  const Edificio* e = estado_.EdificioActivo();
  const resultados::PanelesDetalle p = resultados::Paneles(
      platform::qt::IndiceGrupo(RadioGroup7) == 1,
      static_cast<resultados::AnalisisDetalle>(std::max(0, platform::qt::IndiceGrupo(RBTipoAnalisis))),
      e ? e->GetLocalizacion().zona_temperatura : "");
  PanelCalefaccion->setVisible(p.calefaccion);
  PanelRefrigeracion->setVisible(p.refrigeracion);
  PanelTotal->setVisible(p.total);
  ChartsDetalle[3]->setVisible(p.barras);
  GrupoTipoSalida->setVisible(p.tipoSalida);
}

// Refills only the tab in front, and nothing before certificado_ is set. A tab at the back is left
// as it was by this call.
void TResultadosT::RellenaPaginasVisibles() {
  if (!certificado_) return;
  QWidget* w = PageControl4->currentWidget();
  if (w == TabSheet4) {
    MuestraDetalle();
    MuestraPanelesDetalle();
  }
  if (w == TabSheet2) MuestraMensuales();
}
