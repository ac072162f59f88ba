/*
 * Builds and runs the page of hourly results: a tree of variables beside four tabs with a chart
 * over time, a numeric table, an XY chart and a chart of up to ten variables. A click or a new
 * period calls a drawing method, which asks the hz functions for a model made from the active
 * building's hours and copies it into Qt series and axes. The tree is also data: its texts, marks
 * included, are read back to build the table and fill the combos, so it must be filled first. The
 * choices of the ten combos live in the program state, not in the widgets.
 */
#include "results/Uresultadost_horario.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/HorasCorrida.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Text.h"
#include "platform/Xml.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "results/Mensual.h"
#include "results/NombresHorarios.h"
#include "results/Uresultadost_graficos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::VistaGrafico;
namespace hz = resultados::horario;

// The numeric table, its cells written as they are painted: 8761 rows cost nothing until seen.
class ModeloTablaNumerica : public QAbstractTableModel {
 public:
  explicit ModeloTablaNumerica(QObject* parent) : QAbstractTableModel(parent) {}
  // The table and the separator change together between the begin and end calls, so the view drops
  // its old indexes and never paints a mix of old and new.
  void Pon(hz::TablaNumerica t, char separador) {
    beginResetModel();
    tabla_ = std::move(t);
    separador_ = separador;
    endResetModel();
  }
  // The reference stays bound to the model's own table, so its contents change with the next Pon.
  const hz::TablaNumerica& Tabla() const { return tabla_; }
  // A valid parent means a child of a cell, and a flat table has none, hence 0. The row count is
  // fixed at 8760, 365 days of 24 hours, even before the first Pon; until then there are no
  // columns, so no cell is asked for.
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 8760; }
  int columnCount(const QModelIndex& p) const override {
    return p.isValid() ? 0 : static_cast<int>(tabla_.titulos.size());
  }
  QVariant data(const QModelIndex& i, int rol) const override {
    // View rows count from 0 and the table's from 1, so the first row on screen asks for row 1.
    // The titles are served apart, by headerData.
    if (rol == Qt::DisplayRole) return Q(hz::CeldaTabla(tabla_, i.row() + 1, i.column(), separador_));
    if (rol == Qt::TextAlignmentRole)
      return QVariant::fromValue((i.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
  }
  QVariant headerData(int s, Qt::Orientation o, int rol) const override {
    if (o == Qt::Horizontal && rol == Qt::DisplayRole && s >= 0 && s < static_cast<int>(tabla_.titulos.size()))
      return Q(tabla_.titulos[static_cast<std::size_t>(s)]);
    return {};
  }

 private:
  hz::TablaNumerica tabla_;
  char separador_ = ',';
};

namespace {

QComboBox* Combo(const char* nombre, QWidget* duenio, std::span<const std::string> items) {
  auto* c = Nombrado(new QComboBox(duenio), nombre);
  for (const std::string& s : items) c->addItem(Q(s));
  // On an empty list this leaves the index at -1, which is why the readers of these combos clamp
  // it to 0.
  c->setCurrentIndex(0);
  return c;
}

// A whole-number axis over a short span gets one tick per unit: five ticks over 0..1 would
// read "0 0 0 1 1" on an empty chart.
void PonRango(QValueAxis* a, double minimo, double maximo) {
  // The range applies to any axis, but the tick count is changed only for whole-number ones, so
  // the label format must be set before this is called.
  a->setRange(minimo, maximo);
  if (a->labelFormat() != "%.0f") return;
  const double tramo = maximo - minimo;
  // A span of 0 to 3 gets 4 ticks and one of 1 to 24 gets 5. The lower bound of 2 covers spans
  // under half a unit, which would round to a single tick.
  a->setTickCount(tramo < 4 ? std::max(2, static_cast<int>(std::lround(tramo)) + 1) : 5);
}

// The axis has no owner until the caller adds it to a chart. The format goes in before PonRango,
// which reads it to choose the ticks.
QValueAxis* Eje(const char* titulo, const char* formato) {
  auto* a = new QValueAxis();
  a->setTitleText(QString::fromUtf8(titulo));
  a->setLabelFormat(formato);
  PonRango(a, 0, 1);
  return a;
}

void TituloVerdana(QChart* c) {
  QFont f("Verdana", 9);
  f.setBold(true);
  c->setTitleFont(f);
}

// A chart title keeps its runs of blanks (the chart collapses plain ones).
QString TituloGrafico(const std::string& t) { return Q(t).replace(QChar(' '), QChar(0x00A0)); }

// One OpenGL context can be made here: the 3D surface can be drawn.
bool Hay3D() {
  // The static makes the test run once and keeps its answer for the life of the process. The trial
  // context and surface are destroyed when the lambda returns; the surface takes the context's
  // format so that the two can be made current together.
  static const bool hay = [] {
    QOpenGLContext c;
    if (!c.create()) return false;
    QOffscreenSurface s;
    s.setFormat(c.format());
    s.create();
    return s.isValid() && c.makeCurrent(&s);
  }();
  return hay;
}

}  // namespace

// Reads the panel as it stands. The kind of period is the position of the radio button, so the
// order of the buttons must match hz::TipoPeriodo. Positions count from 0: the second button with
// the third month gives tipo 1 and mes 2. Hidden combos still hand over their position, and a
// negative index becomes 0.
hz::Periodo PanelPeriodo::Eleccion() const {
  hz::Periodo p;
  p.tipo = static_cast<hz::TipoPeriodo>(std::max(0, platform::qt::IndiceGrupo(grupo)));
  p.mes = std::max(0, mes->currentIndex());
  p.semana = std::max(0, semana->currentIndex());
  p.dia = std::max(0, dia->currentIndex());
  return p;
}

// Position 0, the whole year, shows no combo; 1 shows the month, 2 the week, and 3 both the month
// and the day.
void PanelPeriodo::MuestraCombos() {
  const int t = platform::qt::IndiceGrupo(grupo);
  mes->setVisible(t == 1 || t == 3);
  semana->setVisible(t == 2);
  dia->setVisible(t == 3);
}

PaginaHoraria::PaginaHoraria(EstadoPrograma& estado, QWidget* parent) : QWidget(parent), estado_(estado) {
  setObjectName("TabSheet9");
  auto* l = new QHBoxLayout(this);
  LVVariables = Nombrado(new QTreeWidget(this), "LVVariables");
  LVVariables->setHeaderHidden(true);
  LVVariables->setIndentation(19);
  LVVariables->setFixedWidth(345);
  connect(LVVariables, &QTreeWidget::itemClicked, this, [this] { LVVariablesClick(); });
  l->addWidget(LVVariables);
  PageControl3 = Nombrado(new QTabWidget(this), "PageControl3");
  // Each Construye method returns a page without a parent; addTab takes ownership of it.
  TSGrafica = ConstruyeGrafica();
  PageControl3->addTab(TSGrafica, QString::fromUtf8("Gráfica"));
  TSNumerico = ConstruyeNumerico();
  PageControl3->addTab(TSNumerico, QString::fromUtf8("Numérico"));
  TSXY = ConstruyeXY();
  PageControl3->addTab(TSXY, QString::fromUtf8("Gráfica XY"));
  TabSheet18 = ConstruyeMultiple();
  PageControl3->addTab(TabSheet18, QString::fromUtf8("Gráfica +"));
  // Connected after the tabs are in: adding the first one makes it current and emits
  // currentChanged, which would run PaginaCambiada on a half-built page.
  connect(PageControl3, &QTabWidget::currentChanged, this, [this](int) { PaginaCambiada(); });
  l->addWidget(PageControl3, 1);
}

PaginaHoraria::~PaginaHoraria() = default;

const hz::TablaNumerica& PaginaHoraria::Tabla() const { return modeloTabla_->Tabla(); }

// Builds the period chooser that three tabs share. The suffix keeps the object names apart
// ("CBmes", "CBmes2", "CBmes3"), and the member pointer says which chart to redraw. The lambda
// below holds a reference to the panel, so the panel must live as long as its widgets.
QWidget* PaginaHoraria::PanelDePeriodo(PanelPeriodo& p, const char* sufijo, QWidget* duenio,
                                       void (PaginaHoraria::*redibuja)()) {
  auto* panel = new QWidget(duenio);
  auto* l = new QHBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  const std::string s(sufijo);
  auto* caja = platform::qt::GrupoRadio(("RGperiodo" + s).c_str(), "Periodo a representar",
                                        {"Anual", "Mensual", "Semanal", "Diario"}, p.grupo, panel);
  if (auto* v = qobject_cast<QBoxLayout*>(caja->layout())) v->setDirection(QBoxLayout::LeftToRight);
  // Chosen before the signal is connected: the callers build this panel before their chart, so a
  // redraw at this point would reach a chart that does not exist yet.
  platform::qt::SeleccionaGrupo(p.grupo, 0);
  l->addWidget(caja);
  std::array<std::string, 31> dias;
  for (int d = 0; d < 31; ++d) dias[static_cast<std::size_t>(d)] = std::to_string(d + 1);
  p.mes = Combo(("CBmes" + s).c_str(), panel, hz::NombresMeses());
  p.semana = Combo(("CBSemana" + s).c_str(), panel, hz::NombresSemanas());
  p.dia = Combo(("CBDia" + s).c_str(), panel, dias);
  p.mes->setMaxVisibleItems(12);
  p.semana->setMaxVisibleItems(12);
  p.dia->setMaxVisibleItems(31);
  // The panel starts on the yearly period, which uses none of the three combos, so they begin
  // hidden.
  for (QComboBox* c : {p.dia, p.mes, p.semana}) {
    l->addWidget(c);
    c->setVisible(false);
  }
  l->addStretch(1);
  // The chart first, with the new period and the combos as they stand; then the combos.
  connect(p.grupo, &QButtonGroup::idToggled, this, [this, &p, redibuja](int, bool on) {
    // A change of choice toggles two buttons, the old one off and the new one on. Only the second
    // is acted on, so the chart is drawn once.
    if (!on) return;
    (this->*redibuja)();
    p.MuestraCombos();
  });
  platform::qt::AlElegir(p.mes, [this, redibuja] { (this->*redibuja)(); });
  platform::qt::AlElegir(p.semana, [this, redibuja] { (this->*redibuja)(); });
  // The day of the multi-variable page shares the handler of its ten combos.
  if (redibuja == &PaginaHoraria::GraficaMultiple)
    platform::qt::AlElegir(p.dia, [this] { CambiaSeleccionMultiple(); });
  else
    platform::qt::AlElegir(p.dia, [this, redibuja] { (this->*redibuja)(); });
  return panel;
}

QWidget* PaginaHoraria::ConstruyeGrafica() {
  QWidget* w = Nombrado(new QWidget(), "TSGrafica");
  auto* l = new QVBoxLayout(w);
  auto* arriba = new QHBoxLayout();
  arriba->addWidget(PanelDePeriodo(periodo1, "", w, &PaginaHoraria::ActualizaGrafica), 1);
  auto* tipo = platform::qt::GrupoRadio("RGTipoGraficaTemp", "Tipo gráfica", {"2D", "3D"}, RGTipoGraficaTemp, w);
  if (auto* v = qobject_cast<QBoxLayout*>(tipo->layout())) v->setDirection(QBoxLayout::LeftToRight);
  // The page starts in 3D. As with the period, the choice is made before the connection, while the
  // charts below are still to be built.
  platform::qt::SeleccionaGrupo(RGTipoGraficaTemp, 1);
  connect(RGTipoGraficaTemp, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) ActualizaGrafica();
  });
  arriba->addWidget(tipo);
  auto* instante = new QVBoxLayout();
  instante->addWidget(Nombrado(new QLabel(QString::fromUtf8("Instante señalado"), w), "Label1"));
  Edit1 = Nombrado(new QLineEdit(w), "Edit1");
  Edit1->setReadOnly(true);
  Edit1->setFixedWidth(120);
  instante->addWidget(Edit1);
  arriba->addLayout(instante);
  l->addLayout(arriba);

  pilaGrafica_ = new QStackedWidget(w);
  Chart8 = new VistaGrafico("Chart8", "BitBtn2", "BitBtn3", VistaGrafico::Botones::AbajoIzquierda, w);
  QChart* c = Chart8->chart();
  TituloVerdana(c);
  c->legend()->hide();
  series14_ = new QLineSeries();
  series15_ = new QLineSeries();
  series14_->setColor(Qt::red);
  series15_->setColor(Qt::red);
  // Series and axes join the chart first and are attached to each other afterwards; attachAxis
  // fails for an axis that the chart does not hold yet.
  c->addSeries(series14_);
  c->addSeries(series15_);
  ejeX8_ = Eje("hora del año", "%.0f");
  ejeY8_ = Eje("", "%.2f");
  c->addAxis(ejeX8_, Qt::AlignBottom);
  c->addAxis(ejeY8_, Qt::AlignLeft);
  for (QLineSeries* s : {series14_, series15_}) {
    s->attachAxis(ejeX8_);
    s->attachAxis(ejeY8_);
  }
  // A graphics view receives its mouse events on the viewport, so the filter goes there and not on
  // the view. Without tracking, moves would arrive only with a button held down, and the marked
  // instant would not follow the pointer.
  Chart8->viewport()->installEventFilter(this);
  Chart8->viewport()->setMouseTracking(true);
  pilaGrafica_->addWidget(Chart8);
  // The surface is made once it is first drawn: it needs OpenGL.
  Chart5D = new platform::qt::VistaSuperficie("Chart5D", "BitBtn4", "BitBtn5", w);
  pilaGrafica_->addWidget(Chart5D);
  l->addWidget(pilaGrafica_, 1);
  return w;
}

QWidget* PaginaHoraria::ConstruyeNumerico() {
  QWidget* w = Nombrado(new QWidget(), "TSNumerico");
  auto* l = new QVBoxLayout(w);
  auto* botones = new QHBoxLayout();
  Button2 = Nombrado(new QPushButton("Generar tabla", w), "Button2");
  Button1 = Nombrado(new QPushButton("Guardar datos", w), "Button1");
  // Both buttons build the table anew; the flag only decides whether it is then saved.
  connect(Button2, &QPushButton::clicked, this, [this] { GeneraTablaNumerica(false); });
  connect(Button1, &QPushButton::clicked, this, [this] { GeneraTablaNumerica(true); });
  botones->addWidget(Button2);
  botones->addWidget(Button1);
  botones->addStretch(1);
  l->addLayout(botones);
  SGResultados = Nombrado(new QTableView(w), "SGResultados");
  // setModel does not take ownership, so the model is made a child of the table view and dies with
  // it.
  modeloTabla_ = new ModeloTablaNumerica(SGResultados);
  SGResultados->setModel(modeloTabla_);
  SGResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGResultados->verticalHeader()->setVisible(false);
  SGResultados->verticalHeader()->setDefaultSectionSize(20);
  SGResultados->horizontalHeader()->setDefaultSectionSize(80);
  l->addWidget(SGResultados, 1);
  return w;
}

QWidget* PaginaHoraria::ConstruyeXY() {
  QWidget* w = Nombrado(new QWidget(), "TSXY");
  auto* l = new QVBoxLayout(w);
  auto* arriba = new QHBoxLayout();
  // Adds a label with its combo below it to the top row and returns the combo. Both lists redraw
  // the XY chart when the user picks an entry.
  const auto lista = [&](const char* etiqueta, const char* nombreEtiqueta, const char* nombre) {
    auto* v = new QVBoxLayout();
    v->addWidget(Nombrado(new QLabel(etiqueta, w), nombreEtiqueta));
    auto* c = Nombrado(new QComboBox(w), nombre);
    c->setMaxVisibleItems(24);
    c->setMinimumWidth(260);
    platform::qt::AlElegir(c, [this] { GraficaXY(); });
    v->addWidget(c);
    arriba->addLayout(v);
    return c;
  };
  CBX = lista("Variable a representar en el eje X", "Label18", "CBX");
  CBY = lista("Variable a representar en el eje Y", "Label21", "CBY");
  arriba->addWidget(Nombrado(PanelDePeriodo(periodo2, "2", w, &PaginaHoraria::GraficaXY), "Panel4"), 1);
  l->addLayout(arriba);
  Chart5 = new VistaGrafico("Chart5", "BitBtn1", "BitBtn10", VistaGrafico::Botones::AbajoIzquierda, w);
  QChart* c = Chart5->chart();
  TituloVerdana(c);
  c->legend()->hide();
  series5_ = new QScatterSeries();
  series5_->setMarkerSize(4);
  series5_->setColor(Qt::red);
  series5_->setBorderColor(Qt::red);
  c->addSeries(series5_);
  // Runs after the series is added, since the default axes are chosen from the series present. A
  // scatter series gets two value axes; they are not kept in members, and GraficaXY finds them
  // again by their orientation.
  c->createDefaultAxes();
  l->addWidget(Chart5, 1);
  return w;
}

QWidget* PaginaHoraria::ConstruyeMultiple() {
  QWidget* w = Nombrado(new QWidget(), "TabSheet18");
  auto* l = new QVBoxLayout(w);
  auto* arriba = new QHBoxLayout();
  // Two columns of five combos: the first feeds the left axis and the second the right one.
  for (int eje = 0; eje < 2; ++eje) {
    auto* v = new QVBoxLayout();
    v->addWidget(Nombrado(
        new QLabel(eje == 0 ? "Variable a representar en el eje izquierdo" : "Variable a representar en el eje derecho",
                   w),
        eje == 0 ? "Label26" : "Label27"));
    for (int k = 0; k < 5; ++k) {
      const std::string nombre = std::string(eje == 0 ? "CBIzq" : "CBDer") + std::to_string(k + 1);
      auto* c = Nombrado(new QComboBox(w), nombre.c_str());
      c->setMaxVisibleItems(40);
      c->setMinimumWidth(260);
      platform::qt::AlElegir(c, [this] { CambiaSeleccionMultiple(); });
      // Left combos take places 0 to 4 and right ones 5 to 9: "CBDer3" has eje 1 and k 2, so it is
      // number 7. The same number picks the series, its pen and its remembered choice in the
      // program state.
      CBMultiple[static_cast<std::size_t>(eje * 5 + k)] = c;
      v->addWidget(c);
    }
    arriba->addLayout(v);
  }
  auto* derecha = new QVBoxLayout();
  derecha->addWidget(Nombrado(PanelDePeriodo(periodo3, "3", w, &PaginaHoraria::GraficaMultiple), "Panel7"));
  derecha->addWidget(Nombrado(new QLabel(QString::fromUtf8("Instante señalado"), w), "Label20"));
  Edit2 = Nombrado(new QLineEdit(w), "Edit2");
  Edit2->setReadOnly(true);
  Edit2->setFixedWidth(120);
  derecha->addWidget(Edit2);
  derecha->addStretch(1);
  arriba->addLayout(derecha, 1);
  l->addLayout(arriba);
  Chart6 = new VistaGrafico("Chart6", "BitBtn11", "BitBtn12", VistaGrafico::Botones::AbajoIzquierda, w);
  QChart* c = Chart6->chart();
  TituloVerdana(c);
  c->legend()->setAlignment(Qt::AlignBottom);
  ejeX6_ = Eje("hora del año", "%.0f");
  ejeIzq6_ = Eje("", "%.2f");
  ejeDer6_ = Eje("", "%.2f");
  c->addAxis(ejeX6_, Qt::AlignBottom);
  c->addAxis(ejeIzq6_, Qt::AlignLeft);
  c->addAxis(ejeDer6_, Qt::AlignRight);
  struct Estilo {
    QColor color;
    Qt::PenStyle linea;
  };
  // One pen per series, in the order of the combos, so the first five belong to the left axis and
  // the last five to the right one.
  const Estilo estilos[hz::kSeriesMultiple] = {
      {QColor(0, 128, 255), Qt::SolidLine},   {QColor(255, 128, 0), Qt::SolidLine}, {Qt::black, Qt::SolidLine},
      {QColor(0, 0, 160), Qt::SolidLine},     {QColor(255, 0, 255), Qt::SolidLine}, {QColor(0, 128, 0), Qt::DashLine},
      {Qt::black, Qt::DashDotLine},           {QColor(0, 0, 160), Qt::DashDotLine}, {Qt::red, Qt::DashDotLine},
      {QColor(255, 0, 128), Qt::DashDotLine},
  };
  for (int s = 0; s < hz::kSeriesMultiple; ++s) {
    auto* serie = new QLineSeries();
    QPen pen(estilos[s].color);
    pen.setStyle(estilos[s].linea);
    pen.setWidth(1);
    serie->setPen(pen);
    c->addSeries(serie);
    serie->attachAxis(ejeX6_);
    // Must agree with the numbering of the combos: what is chosen in the left column is read on
    // the left axis.
    serie->attachAxis(s < 5 ? ejeIzq6_ : ejeDer6_);
    // Series start hidden; GraficaMultiple shows those that have a variable chosen.
    serie->setVisible(false);
    seriesMultiple_[static_cast<std::size_t>(s)] = serie;
  }
  // Dragging a rectangle zooms into the chart. The next GraficaMultiple sets every axis range
  // again and so undoes the zoom.
  Chart6->setRubberBand(QChartView::RectangleRubberBand);
  Chart6->viewport()->installEventFilter(this);
  Chart6->viewport()->setMouseTracking(true);
  l->addWidget(Chart6, 1);
  return w;
}

char PaginaHoraria::Separador() const { return platform::qt::SeparadorDecimal(); }

// Made anew at each call, so a change of active building is picked up without further notice. With
// no active building the result is a default one.
hz::FuenteHoraria PaginaHoraria::Fuente() const {
  const Edificio* e = estado_.EdificioActivo();
  return e ? hz::FuenteDe(*e) : hz::FuenteHoraria{};
}

// Reads the tree back from the widget instead of keeping a copy, so the marks set by clicks are
// included. The iterator visits a parent before its children, and the level is the number of
// ancestors: 0 for a root item, 2 for a grandchild.
hz::ArbolVariables PaginaHoraria::Arbol() const {
  hz::ArbolVariables a;
  for (QTreeWidgetItemIterator it(LVVariables); *it; ++it) {
    int nivel = 0;
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++nivel;
    a.push_back({nivel, platform::qt::S((*it)->text(0))});
  }
  return a;
}

void PaginaHoraria::RellenaArbolVariables() {
  // Cleared before the building is looked up, so without an active building the tree is left empty
  // rather than showing the previous one.
  LVVariables->clear();
  const Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  const hz::FuenteHoraria f = hz::FuenteDe(*e);
  // The last item seen at levels 0 and 1, under which the following deeper nodes hang. Levels 0,
  // 1, 2, 2, 1 put both level 2 nodes under the first level 1 node, and the last node under the
  // root item. This relies on each parent being listed before its children.
  QTreeWidgetItem* padres[2] = {nullptr, nullptr};
  for (const hz::NodoVariable& n : hz::RellenaArbolVariables(*e, f.horas.get())) {
    QTreeWidgetItem* item = nullptr;
    // The level 0 test comes first, so the array is not read at -1. A node whose parent has not
    // appeared is placed at the root.
    if (n.nivel == 0 || !padres[n.nivel - 1])
      item = new QTreeWidgetItem(LVVariables);
    else
      item = new QTreeWidgetItem(padres[n.nivel - 1]);
    item->setText(0, Q(n.texto));
    if (n.nivel < 2) padres[n.nivel] = item;
  }
  LVVariables->expandAll();
}

void PaginaHoraria::TabSheet9Show() {
  const Edificio* e = estado_.EdificioActivo();
  if (!e) return;
  if (CertificacionElegida(e->GetDatosGenerales().Tiposimulacion))
    platform::dialog().message("AVISO",
                               "Los resultados mostrados son de la certificación energética, por tanto sí actúan "
                               "los equipos por defecto. En caso de querer estudiar otras situaciones utilice la "
                               "opción de Simulación",
                               platform::Icon::Warning);
  // A building whose run is not at hand: said once, the charts stay empty.
  if (!Fuente().horas && !avisoSinHoras_) {
    avisoSinHoras_ = true;
    platform::dialog().message("AVISO",
                               "No hay resultados horarios del edificio activo: vuelva a certificar para verlos.",
                               platform::Icon::Warning);
  }
  // Draws this variable whichever item of the tree is current, using the period and the 2D or 3D
  // choice as they stand.
  GraficaVariable("Demanda calef+refrig. DT(kWh)");
}

// The tree is shown for the first two tabs, where it chooses the variables, and hidden for the
// other two, which use combos.
void PaginaHoraria::PaginaCambiada() {
  QWidget* w = PageControl3->currentWidget();
  if (w == TSGrafica) {
    // Coming back to this tab returns it to the yearly period. If it is already yearly, the chart
    // is left as it was.
    if (platform::qt::IndiceGrupo(periodo1.grupo) != 0)
      platform::qt::SeleccionaGrupo(periodo1.grupo, 0);  // redraws through its handler
    LVVariables->setVisible(true);
  } else if (w == TSNumerico) {
    GeneraTablaNumerica(false);
    LVVariables->setVisible(true);
  } else if (w == TSXY) {
    LVVariables->setVisible(false);
    // The lists are rebuilt from the tree before drawing, because the drawing methods take their
    // variables from the texts of the combos.
    RellenaCombosVariables();
    GraficaXY();
  } else if (w == TabSheet18) {
    LVVariables->setVisible(false);
    RellenaCombosVariables();
    GraficaMultiple();
  }
}

void PaginaHoraria::LVVariablesClick() {
  QTreeWidgetItem* item = LVVariables->currentItem();
  if (!item) return;
  if (PageControl3->currentWidget() == TSGrafica) ActualizaGrafica();
  // On the numeric tab a click switches the mark written in the item's own text. The table on
  // screen does not follow at once: the new mark counts when a button is pressed or the tab is
  // entered again.
  if (PageControl3->currentWidget() == TSNumerico) item->setText(0, Q(hz::CambiaMarca(platform::qt::S(item->text(0)))));
}

void PaginaHoraria::ActualizaGrafica() {
  QTreeWidgetItem* item = LVVariables->currentItem();
  if (!item) return;
  int nivel = 0;
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++nivel;
  const std::string texto = platform::qt::S(item->text(0));
  // Level 2 items are always variables; at level 1 only the fixed ones are, and the rest are
  // headings. A click on a heading leaves the chart alone.
  if ((nivel == 1 && hz::EsVariableFija(texto)) || nivel == 2) GraficaVariable(texto);
}

void PaginaHoraria::GraficaVariable(const std::string& texto) {
  const bool tresD = platform::qt::IndiceGrupo(RGTipoGraficaTemp) == 1;
  hz::ModeloGraficaVariable m = hz::GraficaVariable(Fuente(), texto, periodo1.Eleccion(), tresD, Separador());
  // The model is still in a local here, so a warning leaves both grafica_ and the drawn chart as
  // they were.
  if (!m.aviso.empty()) {
    platform::dialog().message("AVISO", m.aviso, platform::Icon::Warning);
    return;
  }
  grafica_ = std::move(m);
  QList<QPointF> puntos;
  puntos.reserve(static_cast<qsizetype>(grafica_.valores.size()));
  for (std::size_t k = 0; k < grafica_.valores.size(); ++k)
    puntos.append(QPointF(grafica_.primeraHora + static_cast<int>(k), grafica_.valores[k]));
  // Both series of this chart receive the same points. replace swaps the whole list at once, which
  // spares a repaint for each of up to thousands of hours.
  series14_->replace(puntos);
  series15_->replace(puntos);
  // A variable of no kind keeps the line of the previous one.
  if (grafica_.titulo) Chart8->chart()->setTitle(TituloGrafico(*grafica_.titulo));
  ejeY8_->setTitleText(Q(grafica_.variable));
  // Keeps the axis at least one hour wide: a first and last hour of 1 give 1 to 2, not an empty
  // range.
  PonRango(ejeX8_, grafica_.primeraHora, std::max(grafica_.ultimaHora, grafica_.primeraHora + 1));
  // With no values the vertical axis keeps its earlier range.
  if (!grafica_.valores.empty()) ejeY8_->setRange(grafica_.ejeMinimo, grafica_.ejeMaximo);

  // Surface rows: hours 1..24 of the period's days.
  superficie_.assign(24, std::vector<float>(static_cast<std::size_t>(grafica_.valores.empty() ? 0 : grafica_.numDias)));
  // Turns the run of hours into rows by hour and columns by day: k = 50 goes to row 2, column 2,
  // the third hour of the third day. The values must not exceed 24 per day of numDias, or the
  // column would fall outside the row.
  for (std::size_t k = 0; k < grafica_.valores.size(); ++k) superficie_[k % 24][k / 24] = grafica_.valores[k];
  if (grafica_.tresD) DibujaSuperficie();
  // The tab shows one of two stacked charts. The 2D one was refreshed above in either case, while
  // the surface is redrawn only when it is the one shown.
  pilaGrafica_->setCurrentWidget(grafica_.tresD ? Chart5D : static_cast<QWidget*>(Chart8));
}

void PaginaHoraria::DibujaSuperficie() {
  if (!Hay3D()) {
    // The notice is made once and then stays in place of the surface.
    if (!sin3D_) {
      sin3D_ = Nombrado(new QLabel(QString::fromUtf8("La gráfica 3D necesita OpenGL, que este equipo no ofrece. "
                                                     "Elija \"2D\"."),
                                   Chart5D),
                        "LabelSin3D");
      sin3D_->setAlignment(Qt::AlignCenter);
      Chart5D->PonAviso(sin3D_);
    }
    return;
  }
  // The proxy doubles as the sign that the surface has been built, so later calls only replace the
  // data.
  if (!proxy5D_) {
    auto* grafico = new Q3DSurface();
    auto* serie = new QSurface3DSeries();
    proxy5D_ = serie->dataProxy();
    serie->setDrawMode(QSurface3DSeries::DrawSurface);
    QLinearGradient arcoiris;
    // Twenty-one stops run the hue from 0.75, violet, at the low end through 0.375 in the middle
    // to 0, red, at the top. With the range gradient the colour follows the height on the vertical
    // axis.
    for (int k = 0; k <= 20; ++k) arcoiris.setColorAt(k / 20.0, QColor::fromHsvF((1.0 - k / 20.0) * 0.75, 1.0, 1.0));
    serie->setBaseGradient(arcoiris);
    serie->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    grafico->addSeries(serie);
    grafico->axisX()->setTitle("día");
    grafico->axisX()->setTitleVisible(true);
    grafico->axisZ()->setTitle("hora");
    grafico->axisZ()->setTitleVisible(true);
    grafico->axisY()->setTitleVisible(true);
    // Seen from above the days, so the hours of each day stand apart.
    grafico->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetIsometricRightHigh);
    Chart5D->PonSuperficie(grafico);
  }
  auto* datos = new QSurfaceDataArray();
  datos->reserve(24);
  // One row per hour, with the day on X, the value on Y and the hour, 1 to 24, on Z. With
  // primerDia 32, row 2 and d = 2 give X 34 and Z 3.
  for (int hora = 0; hora < 24; ++hora) {
    auto* fila = new QSurfaceDataRow(grafica_.numDias);
    // With no values the rows of superficie_ are empty although numDias may not be 0; the second
    // condition avoids reading past them.
    for (int d = 0; d < grafica_.numDias && !superficie_[0].empty(); ++d)
      (*fila)[d].setPosition(QVector3D(static_cast<float>(grafica_.primerDia + d),
                                       superficie_[static_cast<std::size_t>(hora)][static_cast<std::size_t>(d)],
                                       static_cast<float>(hora + 1)));
    datos->append(fila);
  }
  // The proxy takes ownership of the array and its rows and frees the previous ones, so nothing is
  // deleted here.
  proxy5D_->resetArray(datos);
  if (auto* serie = proxy5D_->series()) serie->setName(Q(grafica_.variable));
}

void PaginaHoraria::GeneraTablaNumerica(bool guarda) {
  // Done for saving too, so the file holds the same table as the screen, with the marks as they
  // are now.
  modeloTabla_->Pon(hz::GeneraTablaNumerica(Fuente(), Arbol()), Separador());
  // The first four columns are narrowed; the rest keep the default width of 80 set when the table
  // was built.
  SGResultados->setColumnWidth(0, 40);
  for (int c = 1; c < 4; ++c) SGResultados->setColumnWidth(c, 30);
  if (!guarda) return;
  const auto elegido = platform::dialog().saveFileName("Guardar", estado_.CarpetaPrograma / "proyectos",
                                                       "Ficheros de texto (*.txt)", "");
  if (!elegido) return;
  // Both names go on to EscribeExportacion, which compares them to learn whether the user chose
  // this exact file.
  const std::filesystem::path fichero = resultados::NombreTxt(*elegido);
  // The text is built in UTF-8 and converted to Windows-1252 last, so from here on it is bytes for
  // the file and no longer fit for Q().
  const std::string texto = platform::utf8ToWindows1252(hz::TextoTablaNumerica(modeloTabla_->Tabla(), Separador()));
  resultados::ventana::EscribeExportacion(*elegido, fichero, texto);
}

void PaginaHoraria::RellenaCombosVariables() {
  const hz::ListasVariables l = hz::RellenaCombosVariables(Arbol());
  const auto llena = [](QComboBox* c, const std::vector<std::string>& items) {
    // Clearing and refilling a combo changes its index; the blocker keeps those changes from
    // reaching anyone as if the user had chosen.
    const QSignalBlocker b(c);
    c->clear();
    for (const std::string& s : items) c->addItem(Q(s));
  };
  llena(CBX, l.x);
  llena(CBY, l.y);
  for (QComboBox* c : CBMultiple) llena(c, l.multiple);
  CBX->setCurrentIndex(0);
  // Y starts on its second entry when there is one, and otherwise on the first.
  CBY->setCurrentIndex(CBY->count() > 1 ? 1 : 0);
  // Only a passing state for these ten: the remembered positions are not touched here, and
  // GraficaMultiple puts them back when it draws.
  for (QComboBox* c : CBMultiple) c->setCurrentIndex(0);
}

void PaginaHoraria::GraficaXY() {
  xy_ = hz::GraficaXY(Fuente(), platform::qt::S(CBX->currentText()), platform::qt::S(CBY->currentText()),
                      periodo2.Eleccion());
  QChart* c = Chart5->chart();
  c->setTitle(TituloGrafico(xy_.titulo));
  QList<QPointF> puntos;
  puntos.reserve(static_cast<qsizetype>(xy_.puntos.size()));
  for (const auto& p : xy_.puntos) puntos.append(QPointF(p[0], p[1]));
  series5_->replace(puntos);
  // The two axes made by createDefaultAxes, told apart by orientation: the horizontal one reads
  // coordinate 0 of each point and the vertical one coordinate 1.
  const auto ejes = c->axes();
  for (QAbstractAxis* a : ejes) {
    auto* v = qobject_cast<QValueAxis*>(a);
    if (!v) continue;
    const bool x = a->orientation() == Qt::Horizontal;
    v->setTitleText(Q(x ? xy_.tituloX : xy_.tituloY));
    // Set before PonRango, which looks at this format to decide the number of ticks.
    if (x) v->setLabelFormat("%.0f");
    // Without points the axis shows 0 to 1. Otherwise the range starts at the first point, not at
    // 0, so that values far from zero fill the chart.
    float mn = 0, mx = 1;
    if (!xy_.puntos.empty()) {
      mn = mx = xy_.puntos[0][x ? 0 : 1];
      for (const auto& p : xy_.puntos) {
        mn = std::min(mn, p[x ? 0 : 1]);
        mx = std::max(mx, p[x ? 0 : 1]);
      }
      // Equal values would leave a range of no width: if every point is 20, the axis runs from 20
      // to 21.
      if (mn == mx) mx = mn + 1;
    }
    PonRango(v, mn, mx);
  }
  Chart5->setVisible(xy_.visible);
}

void PaginaHoraria::CambiaSeleccionMultiple() {
  // All ten positions are stored before drawing, because GraficaMultiple takes them from the state
  // and sets the combos from it. Without this step the user's new choice would be overwritten.
  for (std::size_t k = 0; k < CBMultiple.size(); ++k)
    estado_.VariablesGraficaMultiple[k] = std::max(0, CBMultiple[k]->currentIndex());
  GraficaMultiple();
}

void PaginaHoraria::GraficaMultiple() {
  std::array<std::string, hz::kSeriesMultiple> textos;
  for (std::size_t k = 0; k < CBMultiple.size(); ++k) {
    QComboBox* c = CBMultiple[k];
    // A remembered position past the end of a shorter list is "Ninguno".
    int pos = estado_.VariablesGraficaMultiple[k];
    if (pos < 0 || pos >= c->count()) pos = 0;
    {
      // The combo is being matched to the state, not chosen by the user, so its signals are held
      // back.
      const QSignalBlocker b(c);
      c->setCurrentIndex(pos);
    }
    // A combo not filled yet has no current text; it counts as no variable.
    textos[k] = c->count() > 0 ? platform::qt::S(c->currentText()) : "Ninguno";
  }
  multiple_ = hz::GraficaMultiple(Fuente(), textos, periodo3.Eleccion());
  QChart* c = Chart6->chart();
  QString titulo = TituloGrafico(multiple_.titulo);
  // Lines are joined with "<br>" because the chart title is rendered as HTML. An empty title gets
  // no leading break.
  for (const std::string& s : multiple_.lineasTitulo) titulo += (titulo.isEmpty() ? "" : "<br>") + TituloGrafico(s);
  c->setTitle(titulo);
  c->legend()->setVisible(multiple_.leyenda);
  // All ten series are visited, not just the active ones: one whose variable was taken away is
  // emptied and hidden, or its old line would remain.
  for (std::size_t k = 0; k < seriesMultiple_.size(); ++k) {
    const hz::SerieMultiple& s = multiple_.series[k];
    QList<QPointF> puntos;
    if (s.activa) {
      puntos.reserve(static_cast<qsizetype>(s.valores.size()));
      for (std::size_t i = 0; i < s.valores.size(); ++i)
        puntos.append(QPointF(multiple_.primeraHora + static_cast<int>(i), s.valores[i]));
    }
    seriesMultiple_[k]->replace(puntos);
    seriesMultiple_[k]->setName(Q(s.texto));
    seriesMultiple_[k]->setVisible(s.activa);
  }
  PonRango(ejeX6_, multiple_.primeraHora, std::max(multiple_.ultimaHora, multiple_.primeraHora + 1));
  ejeIzq6_->setTitleText(Q(multiple_.unidadIzquierda));
  ejeDer6_->setTitleText(Q(multiple_.unidadDerecha));
  ejeIzq6_->setRange(multiple_.izquierdaMinimo, multiple_.izquierdaMaximo);
  ejeDer6_->setRange(multiple_.derechaMinimo, multiple_.derechaMaximo);
  // An axis no series reads only puts its labels over the hours' last one.
  bool derecha = false;
  // The right axis is shown if at least one active series is attached to it.
  for (std::size_t k = 0; k < seriesMultiple_.size(); ++k)
    derecha = derecha || (multiple_.series[k].activa && seriesMultiple_[k]->attachedAxes().contains(ejeDer6_));
  ejeDer6_->setVisible(derecha);
  // Comes last, so the chart is already up to date when the message appears. Unlike in
  // GraficaVariable, the warning does not stop the drawing.
  if (!multiple_.aviso.empty()) platform::dialog().message("AVISO", multiple_.aviso, platform::Icon::Warning);
}

// Follows the pointer over the two charts that have a box for the marked instant; Chart8 writes to
// Edit1 and Chart6 to Edit2.
bool PaginaHoraria::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove) {
    const bool ocho = o == Chart8->viewport();
    if (ocho || o == Chart6->viewport()) {
      VistaGrafico* v = ocho ? Chart8 : Chart6;
      QLineEdit* caja = ocho ? Edit1 : Edit2;
      // The series only tells mapToValue which axes to use. Just the X value is read, and all the
      // series of a chart share the X axis, so the first one will do even when it is hidden.
      QAbstractSeries* serie = ocho ? static_cast<QAbstractSeries*>(series14_) : seriesMultiple_[0];
      const QPointF p =
          v->chart()->mapToValue(v->mapToScene(static_cast<QMouseEvent*>(e)->position().toPoint()), serie);
      const std::optional<std::string> t = hz::TextoInstante(static_cast<float>(p.x()));
      // When the position has no instant to show, the box is hidden and emptied, so no earlier one
      // lingers.
      caja->setVisible(t.has_value());
      caja->setText(Q(t.value_or("")));
    }
  }
  // The event is passed on, not consumed, so the chart still gets its mouse moves and the zoom
  // rectangle of Chart6 keeps working.
  return QWidget::eventFilter(o, e);
}
