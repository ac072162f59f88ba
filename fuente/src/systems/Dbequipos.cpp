/*
 * Builds and runs the dialog that edits the performance-curve coefficients of one installation and
 * plots the resulting curves. Construye creates the sheets, registering the coefficient edits by
 * name in edits_ and the charts by name in graficas_; Prepara then shows the tab that suits the
 * equipment and fills the edits, and the first show draws the charts. The redraw buttons store the
 * edits in the installation before plotting them again. The curve arithmetic lives in the curvas
 * namespace, so the code here mostly moves text into coefficient structs and point lists into
 * charts. A separate tool sheet computes a working point and plots comparison series on Chart2.
 */
#include "systems/Dbequipos.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/ExpressEdificio.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "platform/qt/Pantalla.h"
#include "platform/qt/QtDialog.h"
#include "systems/CatalogoEquipos.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// The caption goes through fromUtf8 because the button texts are UTF-8 literals, which may carry
// accents.
QPushButton* Boton(const char* nombre, const char* texto) {
  return Nombrado(new QPushButton(QString::fromUtf8(texto)), nombre);
}

// Puts one label per text in a titled box. The box has no parent here; the layout the caller adds
// it to takes care of that.
QGroupBox* Condiciones(std::initializer_list<const char*> textos) {
  auto* g = new QGroupBox(QString::fromUtf8("Condiciones nominales"));
  auto* l = new QVBoxLayout(g);
  for (const char* t : textos) l->addWidget(new QLabel(QString::fromUtf8(t)));
  return g;
}

const QColor kVerde(0, 128, 0), kAzul(0, 0, 255), kFucsia(255, 0, 255), kRojo(255, 0, 0);

}  // namespace

// sistema and instalacion count from 1, as Instalacion() expects. The constructor only creates
// widgets with placeholder texts; the record's values arrive with Prepara, which has to run before
// the dialog is shown.
TbdEquipos::TbdEquipos(EstadoPrograma& estado, int sistema, int instalacion, QWidget* parent)
    : QDialog(parent), estado_(estado), sistema_(sistema), instalacion_(instalacion) {
  setObjectName("bdEquipos");
  setWindowTitle(QString::fromUtf8("Curvas de comportamiento de los equipos"));
  Construye();
}

TbdEquipos::~TbdEquipos() = default;

// ---------------------------------------------------------------- layout

void TbdEquipos::Construye() {
  // The sheets come first because the connections further down dereference the buttons and edits
  // that the Construye... methods store in members.
  auto* l = new QVBoxLayout(this);
  PageControl1 = Nombrado(new QTabWidget, "PageControl1");
  l->addWidget(PageControl1);
  TSGeneradores = ConstruyeGeneradores();
  TSEquiposAA = Nombrado(new QWidget, "TSEquiposAA");
  TSEquiposAW = Nombrado(new QWidget, "TSEquiposAW");
  TabSheet1 = ConstruyeHerramienta();

  // Air-to-air units: heating and cooling sheets, the page buttons and the hidden catalogue lists.
  {
    // The two page buttons sit in their own row under the inner tabs, so they stay in view
    // whichever of the heating and cooling sheets is open.
    auto* v = new QVBoxLayout(TSEquiposAA);
    PageControlAA = Nombrado(new QTabWidget, "PageControlAA");
    TabSheet11 = ConstruyeCalor(true);
    TabSheet9 = ConstruyeFrio(true);
    PageControlAA->addTab(TabSheet11, QString::fromUtf8("Datos máquina trabajando en calor"));
    PageControlAA->addTab(TabSheet9, QString::fromUtf8("Datos máquina trabajando en frío"));
    v->addWidget(PageControlAA, 1);
    auto* abajo = new QHBoxLayout;
    CBMarca = Nombrado(new QComboBox, "CBMarca");
    CBMarca->setEditable(true);
    CBMarca->hide();
    CBModelos = Nombrado(new QComboBox, "CBModelos");
    CBModelos->setEditable(true);
    CBModelos->hide();
    abajo->addWidget(CBMarca);
    abajo->addWidget(CBModelos);
    abajo->addStretch();
    BitBtn74 = Boton("BitBtn74", "Aceptar cambios");
    BitBtn21 = Boton("BitBtn21", "Cerrar");
    abajo->addWidget(BitBtn74);
    abajo->addWidget(BitBtn21);
    v->addLayout(abajo);
    // editTextChanged also fires when the text is set from code, so the model list follows the
    // brand even though both lists are hidden.
    connect(CBMarca, &QComboBox::editTextChanged, this, [this] { CBMarcaChange(); });
  }
  // Air-to-water heat pumps.
  {
    auto* v = new QVBoxLayout(TSEquiposAW);
    PageControlAW = Nombrado(new QTabWidget, "PageControlAW");
    TabSheet4 = ConstruyeCalor(false);
    TabSheet5 = ConstruyeFrio(false);
    PageControlAW->addTab(TabSheet4, QString::fromUtf8("Datos máquina trabajando en calor"));
    PageControlAW->addTab(TabSheet5, QString::fromUtf8("Datos máquina trabajando en frío"));
    v->addWidget(PageControlAW, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    BitBtn22 = Boton("BitBtn22", "Aceptar cambios");
    BitBtn27 = Boton("BitBtn27", "Cerrar");
    abajo->addWidget(BitBtn22);
    abajo->addWidget(BitBtn27);
    v->addLayout(abajo);
  }
  // The order of these four calls fixes the tab indexes: 0 generators, 1 air-to-air, 2
  // air-to-water, 3 the tool. Prepara and GuardaCurvasInstalacion use the bare numbers, so
  // reordering the tabs means changing them too.
  PageControl1->addTab(TSGeneradores, "Generadores");
  PageControl1->addTab(TSEquiposAA, "EquiposAA");
  PageControl1->addTab(TSEquiposAW, "EquiposAW");
  PageControl1->addTab(TabSheet1, "TabSheet1");
  // On a short screen each sheet of curves scrolls above the page's buttons: squashed, the
  // charts would cut their axis titles.
  for (QTabWidget* t : findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      if (QWidget* hoja = t->widget(i); hoja->findChildren<QTabWidget*>().isEmpty())
        platform::qt::DesplazaContenido(*hoja, ("Desplaza" + hoja->objectName().toStdString()).c_str());

  // The three pages each have their own accept and close buttons, but each trio shares one
  // handler.
  for (QPushButton* b : {BitBtn28, BitBtn74, BitBtn22})
    connect(b, &QPushButton::clicked, this, [this] { BitBtn74Click(); });
  for (QPushButton* b : {BitBtn29, BitBtn21, BitBtn27})
    connect(b, &QPushButton::clicked, this, [this] { BitBtn21Click(); });
  connect(BitBtn77, &QPushButton::clicked, this, [this] { BitBtn77Click(); });
  connect(BitBtn71, &QPushButton::clicked, this, [this] { BitBtn71Click(); });
  connect(BitBtn76, &QPushButton::clicked, this, [this] { BitBtn76Click(); });
  connect(BitBtn75, &QPushButton::clicked, this, [this] { BitBtn75Click(); });
  connect(BitBtn83, &QPushButton::clicked, this, [this] { BitBtn83Click(); });
  connect(BitBtn82, &QPushButton::clicked, this, [this] { BitBtn82Click(); });
  connect(BitBtn81, &QPushButton::clicked, this, [this] { BitBtn81Click(); });
  connect(BitBtn30, &QPushButton::clicked, this, [this] { BitBtn30Click(); });
  // The tool's entries hold what they show: a refused text, left or read, puts it back.
  for (const auto& entrada : EntradasHerramienta()) {
    // The pointer is copied out of the pair because the lambda below outlives both the loop
    // variable and the temporary array it refers to.
    QLineEdit* e = entrada.first;
    platform::qt::RecuerdaTextoMostrado(e);
    platform::qt::AlCambiar(e, [this, e] { LeeEntrada(e); });
  }
  // textChanged, unlike textEdited, is also emitted by setText, so the threshold that Prepara
  // loads reaches the read-only copies as well.
  connect(EditTeCambio, &QLineEdit::textChanged, this, [this] { EditTeCambioChange(); });
  connect(EditTeCambioAA, &QLineEdit::textChanged, this, [this] { EditTeCambioAAChange(); });
  // Connected after the sheets were added: adding the first tab already changes the current index,
  // and that would otherwise call the handler during construction.
  connect(PageControlAW, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 0) TabSheet4Show();
    if (i == 1) TabSheet5Show();
  });
  connect(PageControlAA, &QTabWidget::currentChanged, this, [this](int i) {
    if (i == 0) TabSheet11Show();
    if (i == 1) TabSheet9Show();
  });
  resize(1280, 760);
}

namespace {

// One row of coefficient edits, captioned by its formula; `marca` is ">=", "<" or empty.
template <std::size_t N>
void Fila(QGridLayout* g, int fila, const char* formula, const char* marca, std::array<QLineEdit*, N>& edits,
          const char* raiz, const char* sufijo, std::map<std::string, QLineEdit*>& porNombre,
          QLineEdit* cambio = nullptr, QLabel** rotulo = nullptr) {
  auto* f = new QLabel(QString::fromUtf8(formula));
  // Hands the caption label back to callers that need it later; the sensible-capacity row uses
  // this so that its formula can be hidden together with its edits.
  if (rotulo) *rotulo = f;
  g->addWidget(f, fila, 0);
  // Only rows that hold on one side of a threshold carry a mark. The others pass an empty string
  // and leave columns 1 to 3 blank.
  if (*marca) {
    g->addWidget(new QLabel("The"), fila, 1);
    g->addWidget(new QLabel(QString::fromUtf8(marca)), fila, 2);
  }
  if (cambio) g->addWidget(cambio, fila, 3);
  for (std::size_t k = 0; k < N; ++k) {
    // The key is root, index and suffix: "EaaQ", 0 and "AA" give "EaaQ0AA", while the air-to-water
    // row gives "EaaQ0". The suffix keeps the two families apart in the shared map, and these keys
    // must equal the names that curvas::CamposPagina returns.
    const std::string nombre = raiz + std::to_string(k) + sufijo;
    edits[k] = Edit(nombre.c_str(), "0");
    edits[k]->setMaximumWidth(96);
    porNombre[nombre] = edits[k];
    // Coefficients start at column 4 in every row, so those of rows with and without a threshold
    // line up.
    g->addWidget(edits[k], fila, 4 + static_cast<int>(k));
  }
}

// A read-only repeat of the threshold, shown beside the other rows it governs.
QLineEdit* Copia(const char* nombre, const char* texto) {
  auto* e = Edit(nombre, texto);
  platform::qt::SoloLectura(e);
  e->setMaximumWidth(48);
  return e;
}

// The one threshold edit of a heating sheet that the user can type into.
QLineEdit* Cambio(const char* nombre, const char* texto) {
  auto* e = Edit(nombre, texto);
  e->setMaximumWidth(48);
  return e;
}

}  // namespace

QWidget* TbdEquipos::ConstruyeGeneradores() {
  auto* w = Nombrado(new QWidget, "TSGeneradores");
  auto* v = new QVBoxLayout(w);
  auto* tabs = new QTabWidget;
  auto* hoja = new QWidget;
  tabs->addTab(hoja, "Rendimiento generadores");
  v->addWidget(tabs, 1);
  auto* h = new QVBoxLayout(hoja);
  h->addWidget(new QLabel(QString::fromUtf8("Curvas de rendimiento del generador")));
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QString::fromUtf8("Rendimiento generador(fcp)")), 0, 0, 1, 4);
  // Fila deduces the number of coefficients from the array, so the caption's terms and the array's
  // size have to agree by hand.
  Fila(g, 1, "Rend_F = c0 + c1·fcp + c2·fcp² + c3·fcp³", "", EcC, "EcC", "", edits_);
  g->addWidget(new QLabel(QString::fromUtf8("Rendimiento generador(Timp)")), 2, 0, 1, 4);
  Fila(g, 3, "Rend_T = g0 + g1·Timp + g2·Timp² + g3·Timp³", "", EgC, "EgC", "", edits_);
  h->addLayout(g);
  BitBtn83 = Boton("BitBtn83", "Redibujar curvas");
  h->addWidget(BitBtn83, 0, Qt::AlignLeft);
  auto* graf = new QHBoxLayout;
  // The chart name is also its key in graficas_, and the drawing methods repeat it as a literal. A
  // misspelt name there draws nothing and reports nothing.
  graf->addWidget(NuevaGrafica("ChartRend", "fcp (%)", "Rend _F", Estilo::Caldera));
  graf->addWidget(NuevaGrafica("ChartRendT", "Timp", "Rend _T", Estilo::Caldera));
  h->addLayout(graf, 1);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  BitBtn28 = Boton("BitBtn28", "Aceptar cambios");
  BitBtn29 = Boton("BitBtn29", "Cerrar");
  abajo->addWidget(BitBtn28);
  abajo->addWidget(BitBtn29);
  v->addLayout(abajo);
  return w;
}

// Serves both heating sheets; aa chooses the widget names, the member arrays and the formula
// variable. Meant to run once per value of aa, since a second run would overwrite the members and
// map entries of the first.
QWidget* TbdEquipos::ConstruyeCalor(bool aa) {
  const char* s = aa ? "AA" : "";
  auto* w = Nombrado(new QWidget, aa ? "TabSheet11" : "TabSheet4");
  auto* v = new QVBoxLayout(w);
  v->addWidget(new QLabel(
      QString::fromUtf8(aa ? "Equipo aire-aire trabajando en calor" : "Bomba de calor aire-agua trabajando en calor")));
  auto* arriba = new QHBoxLayout;
  auto* g = new QGridLayout;
  // One editable threshold and three copies cover the four split rows: capacity and consumption,
  // each with a set of coefficients at or above the threshold and another below it.
  QLineEdit* cambio = Cambio(aa ? "EditTeCambioAA" : "EditTeCambio", aa ? "6" : "4");
  QLineEdit* c1 = Copia(aa ? "Edit2" : "Edit83", aa ? "6" : "4");
  QLineEdit* c2 = Copia(aa ? "Edit131" : "Edit3", aa ? "6" : "4");
  QLineEdit* c3 = Copia(aa ? "Edit1" : "Edit4", aa ? "6" : "4");
  const char* u = aa ? "Ti" : "Tws";
  const std::string cap =
      std::string("CapCal_T = a0 + a1·") + u + " + a2·" + u + "² + a3·The + a4·The² + a5·" + u + "·The";
  const std::string con =
      std::string("ConCal_T = b0 + b1·") + u + " + b2·" + u + "² + b3·The + b4·The² + b5·" + u + "·The";
  Fila(g, 0, cap.c_str(), ">=", aa ? EaaQAA : EaaQ, "EaaQ", s, edits_, cambio);
  Fila(g, 1, cap.c_str(), "<", aa ? EabQAA : EabQ, "EabQ", s, edits_, c1);
  Fila(g, 2, con.c_str(), ">=", aa ? EbaQAA : EbaQ, "EbaQ", s, edits_, c2);
  Fila(g, 3, con.c_str(), "<", aa ? EbbQAA : EbbQ, "EbbQ", s, edits_, c3);
  Fila(g, 4, "ConCal_F = c0 + c1·fcp + c2·fcp² + c3·fcp³", "", aa ? EcQAA : EcQ, "EcQ", s, edits_);
  // Only the editable threshold is registered, because Fila adds just the coefficient edits to the
  // map. The copies stay out, so they are neither filled nor saved on their own and change only
  // through the textChanged handlers.
  edits_[S(cambio->objectName())] = cambio;
  arriba->addLayout(g, 1);
  if (aa) {
    EditTeCambioAA = cambio, Edit2 = c1, Edit131 = c2, Edit1 = c3;
    arriba->addWidget(
        Condiciones({"Temp.seca ext = Te = 7ºC", "Temp.húmeda ext = The = 6ºC", "Temp.seca int Ti = 20ºC"}));
  } else {
    EditTeCambio = cambio, Edit83 = c1, Edit3 = c2, Edit4 = c3;
    arriba->addWidget(Condiciones({"Temp.seca ext = Te = 7ºC", "Temp.húmeda ext = The = 6ºC",
                                   "Temp.agua entrada Twi = 40ºC", "Temp.agua salida Tws = 45ºC"}));
  }
  v->addLayout(arriba);
  QPushButton* redibuja = Boton(aa ? "BitBtn76" : "BitBtn77", "Redibujar curvas");
  (aa ? BitBtn76 : BitBtn77) = redibuja;
  v->addWidget(redibuja, 0, Qt::AlignLeft);
  auto* graf = new QGridLayout;
  // The suffix completes the chart names, as in "ChartCOP_T" against "ChartCOP_TAA". DibujaCalor
  // builds the same names, so both places must change together.
  const std::string sa = s;
  graf->addWidget(NuevaGrafica(("ChartCapCal_T" + sa).c_str(), "The (ºC)", "CapCal_T", Estilo::CalorTemperatura), 0, 0);
  graf->addWidget(NuevaGrafica(("ChartConCal_T" + sa).c_str(), "The (ºC)", "ConCal_T", Estilo::CalorTemperatura), 0, 1);
  graf->addWidget(NuevaGrafica(("ChartCOP_T" + sa).c_str(), "The (ºC)", "COP_T", Estilo::CalorTemperatura), 0, 2);
  graf->addWidget(NuevaGrafica(("ChartCOP_F" + sa).c_str(), "fcp (%)", "COP_F", Estilo::CargaParcial), 1, 0);
  graf->addWidget(NuevaGrafica(("ChartConCal_F" + sa).c_str(), "fcp (%)", "ConCal_F", Estilo::CargaParcial), 1, 1);
  v->addLayout(graf, 1);
  return w;
}

// Cooling counterpart of ConstruyeCalor. Its rows have no threshold, so each quantity needs a
// single set of coefficients.
QWidget* TbdEquipos::ConstruyeFrio(bool aa) {
  const char* s = aa ? "AA" : "";
  auto* w = Nombrado(new QWidget, aa ? "TabSheet9" : "TabSheet5");
  auto* v = new QVBoxLayout(w);
  v->addWidget(new QLabel(
      QString::fromUtf8(aa ? "Equipo aire-aire trabajando en frío" : "Bomba de calor aire-agua trabajando en frío")));
  auto* arriba = new QHBoxLayout;
  auto* g = new QGridLayout;
  const char* u = aa ? "Thi" : "Tws";
  const std::string cap =
      std::string("CapRef_T = a0 + a1·") + u + " + a2·" + u + "² + a3·Te + a4·Te² + a5·" + u + "·Te";
  const std::string con =
      std::string("ConRef_T = b0 + b1·") + u + " + b2·" + u + "² + b3·Te + b4·Te² + b5·" + u + "·Te";
  // A running row number, because only the air-to-air sheet has the sensible row: consumption
  // lands on row 2 there and on row 1 in the air-to-water sheet.
  int fila = 0;
  Fila(g, fila++, cap.c_str(), "", aa ? EaaRAA : EaaR, "EaaR", s, edits_);
  // The label is kept in FormulaSensibleAA so that DibujaCurvasFrioAA can hide the whole row. The
  // edits remain registered, and so are still filled by Prepara.
  if (aa)
    Fila(g, fila++, "CapSenRef_T = e0 + e1·Thi + e2·Thi² + e3·Ti + e4·Ti² + e5·Te + e6·Te²", "", EeRAA, "EeR", s,
         edits_, nullptr, &FormulaSensibleAA);
  Fila(g, fila++, con.c_str(), "", aa ? EbaRAA : EbaR, "EbaR", s, edits_);
  Fila(g, fila++, "ConRef_F = c0 + c1·fcp + c2·fcp² + c3·fcp³", "", aa ? EcRAA : EcR, "EcR", s, edits_);
  arriba->addLayout(g, 1);
  if (aa)
    arriba->addWidget(
        Condiciones({"Temp.seca int = Ti = 27ºC", "Temp.húmeda int = Thi = 19ºC", "Temp.seca ext Te = 35ºC"}));
  else
    arriba->addWidget(
        Condiciones({"Temp.seca ext = Te = 35ºC", "Temp.agua entrada Twi = 12ºC", "Temp.agua salida Tws = 7ºC"}));
  v->addLayout(arriba);
  QPushButton* redibuja = Boton(aa ? "BitBtn75" : "BitBtn71", "Redibujar curvas");
  (aa ? BitBtn75 : BitBtn71) = redibuja;
  v->addWidget(redibuja, 0, Qt::AlignLeft);
  auto* graf = new QGridLayout;
  const std::string sa = s;
  // The air-to-air names are written out in full since two of them, the sensible-capacity charts,
  // have no air-to-water twin.
  if (aa) {
    graf->addWidget(NuevaGrafica("ChartCapRef_TAA", "Te (ºC)", "CapTRef_T", Estilo::FrioTemperatura), 0, 0);
    graf->addWidget(NuevaGrafica("CapSenRef_TAA_Ti27", "Te (ºC)", "CapSenRef_T_Ti27ºC", Estilo::FrioTemperatura), 0, 1);
    graf->addWidget(NuevaGrafica("CapSenRef_TAA_Ti25", "Te (ºC)", "CapSenRef_T_Ti25ºC", Estilo::FrioTemperatura), 0, 2);
    graf->addWidget(NuevaGrafica("ChartConRef_TAA", "Te (ºC)", "ConRef_T", Estilo::FrioTemperatura), 0, 3);
    graf->addWidget(NuevaGrafica("ChartEER_TAA", "Te (ºC)", "EER_T", Estilo::FrioTemperatura), 1, 0);
    graf->addWidget(NuevaGrafica("ChartConRef_FAA", "fcp (%)", "ConRef_F", Estilo::CargaParcial), 1, 1);
    graf->addWidget(NuevaGrafica("ChartEER_FAA", "fcp (%)", "EER_F", Estilo::CargaParcial), 1, 2);
  } else {
    graf->addWidget(NuevaGrafica("ChartCapRef_T", "Te (ºC)", "CapRef_T", Estilo::FrioTemperatura), 0, 0);
    graf->addWidget(NuevaGrafica("ChartConRef_T", "Te (ºC)", "ConRef_T", Estilo::FrioTemperatura), 0, 1);
    graf->addWidget(NuevaGrafica("ChartEER_T", "Te (ºC)", "EER_T", Estilo::FrioTemperatura), 0, 2);
    graf->addWidget(NuevaGrafica("ChartConRef_F", "fcp (%)", "ConRef_F", Estilo::CargaParcial), 1, 0);
    graf->addWidget(NuevaGrafica("ChartEER_F", "fcp (%)", "EER_F", Estilo::CargaParcial), 1, 1);
  }
  v->addLayout(graf, 1);
  return w;
}

// Lays out the tool: rating conditions, the point to test with its results, and the chart with its
// controls. None of these edits goes into edits_, so they are neither loaded from the installation
// nor saved to it.
QWidget* TbdEquipos::ConstruyeHerramienta() {
  auto* w = Nombrado(new QWidget, "TabSheet1");
  auto* h = new QHBoxLayout(w);
  auto* izq = new QVBoxLayout;
  auto* nominal = Nombrado(new QGroupBox(QString::fromUtf8("Condiciones nominales ARI")), "GroupBox5");
  {
    auto* g = new QGridLayout(nominal);
    g->addWidget(new QLabel(QString::fromUtf8("Temp.seca int = Ti = 26,7ºC")), 0, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Temp.húmeda int = Thi = 19,4ºC")), 1, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Temp.seca ext Te = 35ºC")), 2, 0, 1, 2);
    EQTens = Edit("EQTens", "7,85");
    EQSens = Edit("EQSens", "6,04");
    g->addWidget(new QLabel(QString::fromUtf8("Pot.frigorífica total (kW)")), 3, 0);
    g->addWidget(EQTens, 3, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Pot.frigorífica sensible (kW)")), 4, 0);
    g->addWidget(EQSens, 4, 1);
  }
  izq->addWidget(nominal);
  auto* puntoB = Nombrado(new QGroupBox(QString::fromUtf8("Punto B")), "GroupBox6");
  {
    auto* g = new QGridLayout(puntoB);
    g->addWidget(new QLabel(QString::fromUtf8("Nuevas condiciones térmicas")), 0, 0, 1, 2);
    ETiB = Edit("ETiB", "22,2");
    EThiB = Edit("EThiB", "19,4");
    ETeB = Edit("ETeB", "35");
    EQTB = Edit("EQTB", "7,85");
    EQSBR = Edit("EQSBR", "3,85");
    // Row 0 holds the heading. The five entries take rows 1 to 5, the button row 6 and the result
    // box row 7.
    int f = 1;
    for (auto [t, e] :
         {std::pair{"Ti(ºC)", ETiB}, std::pair{"Thi(ºC)", EThiB}, std::pair{"Te(ºC)", ETeB},
          std::pair{"Pot.frigorífica total (kW)", EQTB}, std::pair{"Pot.frig.sensible real (kW)", EQSBR}}) {
      g->addWidget(new QLabel(QString::fromUtf8(t)), f, 0);
      // The increment belongs on this second call, so that the label above and its edit share a
      // row.
      g->addWidget(e, f++, 1);
    }
    BitBtn82 = Boton("BitBtn82", "Calcular");
    g->addWidget(BitBtn82, f++, 0, 1, 2);
    auto* res = Nombrado(new QGroupBox("Resultado"), "GroupBox7");
    auto* r = new QGridLayout(res);
    EQSB = Edit("EQSB", "0");
    EError = Edit("EError", "0");
    // Both results are written by BitBtn82Click and are not meant to be typed into.
    platform::qt::SoloLectura(EQSB);
    platform::qt::SoloLectura(EError);
    r->addWidget(new QLabel(QString::fromUtf8("Pot.frigorífica sensible (kW)")), 0, 0);
    r->addWidget(EQSB, 0, 1);
    r->addWidget(new QLabel("Error(%)"), 1, 0);
    r->addWidget(EError, 1, 1);
    g->addWidget(res, f, 0, 1, 2);
  }
  izq->addWidget(puntoB);
  izq->addWidget(new QLabel(QString::fromUtf8("Temperatura seca interior (ºC)")));
  ComboBox2 = Nombrado(new QComboBox, "ComboBox2");
  ComboBox2->setEditable(true);
  // The item's position is what the series functions receive, so the order matters; FormActivate
  // starts at index 3, which is "Tsi=25,5ºC".
  for (const char* t : {"Tsi=22,2ºC", "Tsi=23,3ºC", "Tsi=24,4ºC", "Tsi=25,5ºC", "Tsi=26,7ºC"})
    ComboBox2->addItem(QString::fromUtf8(t));
  izq->addWidget(ComboBox2);
  BitBtn81 = Boton("BitBtn81", "Ashare");
  izq->addWidget(BitBtn81);
  EFCSBasico = Edit("EFCSBasico", "0,7");
  BitBtn30 = Boton("BitBtn30", "Comparar con el equipo");
  auto* cmp = new QHBoxLayout;
  cmp->addWidget(EFCSBasico);
  cmp->addWidget(BitBtn30);
  izq->addLayout(cmp);
  izq->addStretch();
  h->addLayout(izq);
  h->addWidget(NuevaGrafica("Chart2", "Te (ºC)", "CapSenRef_T_Ti27ºC", Estilo::Herramienta), 1);
  return w;
}

// Creates a chart with its axes and empty series, and registers it under its name. The view owns
// the chart, and the chart owns the axes and series added to it, so the Grafica record only
// borrows pointers that die with the dialog's widgets.
QWidget* TbdEquipos::NuevaGrafica(const char* nombre, const char* ejeX, const char* ejeY, Estilo estilo) {
  Grafica g;
  g.chart = new QChart;
  platform::qt::LocalizaNumeros(g.chart);
  g.vista = Nombrado(new QChartView(g.chart), nombre);
  g.vista->setRenderHint(QPainter::Antialiasing);
  g.chart->setMargins(QMargins(2, 2, 2, 2));
  g.ejeX = new QValueAxis;
  g.ejeX->setTitleText(QString::fromUtf8(ejeX));
  // Horizontal labels are rounded to whole numbers, although Reescala may set fractional ends.
  g.ejeX->setLabelFormat("%.0f");
  g.ejeY = new QValueAxis;
  g.ejeY->setTitleText(QString::fromUtf8(ejeY));
  g.chart->addAxis(g.ejeX, Qt::AlignBottom);
  g.chart->addAxis(g.ejeY, Qt::AlignLeft);
  g.vista->setMinimumWidth(220);
  platform::qt::AltoParaTituloVertical(*g.vista, 190, 125);
  // In these styles series 0 has a vertical scale of its own, so that its size does not flatten
  // the other curves.
  const bool rojaAparte =
      estilo == Estilo::CalorTemperatura || estilo == Estilo::CargaParcial || estilo == Estilo::Caldera;
  if (rojaAparte) {
    // The axis is hidden but still scales series 0. The remaining styles create no right axis,
    // which is what Reescala tests for.
    g.ejeDerecho = new QValueAxis;
    g.chart->addAxis(g.ejeDerecho, Qt::AlignRight);
    g.ejeDerecho->setVisible(false);
  }
  // Temperature charts have three series, part-load and boiler charts two, the tool eight. Pon
  // indexes with at(), so a caller that fills more series than the style has gets an exception.
  int n = 3;
  if (estilo == Estilo::CargaParcial || estilo == Estilo::Caldera) n = 2;
  if (estilo == Estilo::Herramienta) n = 8;
  static const char* kChart2[8] = {"LineSeries19", "LineSeries20", "LineSeries21", "Series1",
                                   "Series2",      "Series4",      "Series5",      "Series6"};
  for (int i = 0; i < n; ++i) {
    auto* s = new QLineSeries;
    if (estilo == Estilo::Herramienta) {
      s->setObjectName(kChart2[i]);
      s->setName(QString::fromUtf8(curvas::kTitulosChart2[static_cast<std::size_t>(i)]));
      // Colours alternate by pairs, blue for even and red for odd. The odd series of the first two
      // pairs are also dotted: index 3 is dotted red, index 5 solid red.
      QPen p(i % 2 == 0 ? kAzul : kRojo);
      p.setWidth(2);
      if (i % 2 == 1 && i < 4) p.setStyle(Qt::DotLine);
      s->setPen(p);
      s->setPointsVisible(true);
    } else {
      s->setObjectName(QString::fromUtf8(nombre) + "Serie" + QString::number(i));
      if (estilo == Estilo::FrioTemperatura) {
        // These are starting names; Pon replaces them when the computed series brings a title.
        static const char* kTit[3] = {"Thi=17ºC", "Thi=19ºC", "Thi=21ºC"};
        s->setName(QString::fromUtf8(kTit[i]));
        s->setColor(i == 0 ? kVerde : (i == 1 ? kAzul : kFucsia));
      } else {
        static const char* kTit[3] = {"Tw1", "Tw2", "Tw3"};
        s->setName(kTit[i]);
        s->setColor(i == 0 ? kRojo : (i == 1 ? kVerde : kAzul));
      }
    }
    // A series can be attached to an axis only once both are in the same chart, hence axes first,
    // then the series, then the attachments.
    g.chart->addSeries(s);
    s->attachAxis(g.ejeX);
    s->attachAxis(rojaAparte && i == 0 ? g.ejeDerecho : g.ejeY);
    g.series.push_back(s);
  }
  // The styles without a legend are those where the drawing methods leave series 0 empty and plot
  // a single curve, so there is nothing to tell apart.
  const bool leyenda =
      estilo == Estilo::CalorTemperatura || estilo == Estilo::FrioTemperatura || estilo == Estilo::Herramienta;
  g.chart->legend()->setVisible(leyenda);
  g.chart->legend()->setAlignment(Qt::AlignTop);
  if (estilo == Estilo::Caldera) {
    // Boiler efficiencies keep a fixed scale so that redraws can be compared by eye; yFijo stops
    // Reescala from changing it. Values above 1.2 fall outside the plot.
    g.ejeY->setRange(0, 1.2);
    g.yFijo = true;
  }
  if (estilo == Estilo::Herramienta) g.ejeX->setTickInterval(2);
  QChartView* vista = g.vista;
  // The map receives a copy, so this has to come after the axes, the series list and yFijo are
  // complete.
  graficas_[nombre] = g;
  // The chart's clipboard button, in its top corner.
  auto* copia = Nombrado(new QToolButton(vista), (std::string(nombre) + "Copia").c_str());
  copia->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  copia->setToolTip(QString::fromUtf8("Pone el contenido del gráfico en el portapapeles"));
  copia->setAutoRaise(true);
  copia->move(4, 4);
  // The view is both the context object and the only capture, so the connection ends with it and
  // nothing refers to the local g after this method returns.
  connect(copia, &QToolButton::clicked, vista, [vista] { QGuiApplication::clipboard()->setPixmap(vista->grab()); });
  return vista;
}

// Gives null for an unknown name; Series below gives an empty list in the same case.
QChartView* TbdEquipos::Grafico(const std::string& nombre) const {
  auto it = graficas_.find(nombre);
  return it == graficas_.end() ? nullptr : it->second.vista;
}

std::vector<QLineSeries*> TbdEquipos::Series(const std::string& nombre) const {
  auto it = graficas_.find(nombre);
  return it == graficas_.end() ? std::vector<QLineSeries*>{} : it->second.series;
}

// Fits the axes to the points now held by the series. Horizontal limits take in every series,
// vertical ones only the series attached to that axis.
void TbdEquipos::Reescala(Grafica& g) {
  auto rango = [&g](bool x, QValueAxis* eje) {
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t i = 0; i < g.series.size(); ++i) {
      const bool aparte = g.ejeDerecho && i == 0;
      // With a right axis, series 0 counts for that axis alone and the rest for the left one.
      // Without it, aparte is false and the left axis takes them all.
      if (!x && (eje == g.ejeDerecho) != aparte) continue;
      for (const QPointF& p : g.series[i]->points()) {
        const double v = x ? p.x() : p.y();
        // A NaN leaves both limits as they were, since every comparison with it is false.
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    }
    // With no points lo is still plus infinity and hi minus infinity, so the axis falls back to 0
    // to 1.
    if (!(lo <= hi)) lo = 0, hi = 1;
    // A flat curve would give a range of zero height. One that is constantly 3 is shown between
    // 2.5 and 3.5.
    if (hi - lo < 1e-9) lo -= 0.5, hi += 0.5;
    eje->setRange(lo, hi);
  };
  rango(true, g.ejeX);
  if (!g.yFijo) rango(false, g.ejeY);
  if (g.ejeDerecho) rango(false, g.ejeDerecho);
}

// Replaces the points of one series and refits the chart. An unknown chart name is ignored, while
// a series number out of range throws.
void TbdEquipos::Pon(const char* grafica, int serie, const curvas::Serie& s) {
  auto it = graficas_.find(grafica);
  if (it == graficas_.end()) return;
  QLineSeries* l = it->second.series.at(static_cast<std::size_t>(serie));
  QList<QPointF> puntos;
  puntos.reserve(static_cast<qsizetype>(s.puntos.size()));
  for (const auto& p : s.puntos) puntos.append(QPointF(p.x, p.y));
  // A single replace swaps the whole list at once instead of signalling for each point.
  l->replace(puntos);
  // Without a title the series keeps the name it already had.
  if (s.titulo) l->setName(Q(*s.titulo));
  // Refitting after each series means that the limits are right once the last one is in; until
  // then they may still include older curves.
  Reescala(it->second);
}

void TbdEquipos::Pon(const char* grafica, const curvas::Series3& s) {
  for (int j = 0; j < 3; ++j) Pon(grafica, j, s[static_cast<std::size_t>(j)]);
}

// Empties series 0 and plots the computed curve as series 1 in both charts. The empty series keeps
// the colours of the two-series style in place.
void TbdEquipos::PonCargaParcial(const char* consumo, const char* ratio, const curvas::CurvasTemperatura& c) {
  Pon(consumo, 0, curvas::Serie{});
  Pon(ratio, 0, curvas::Serie{});
  Pon(consumo, 1, c.cargaParcialConsumo);
  Pon(ratio, 1, c.cargaParcialRatio);
}

// ---------------------------------------------------------------- opening and data

Instalaciones* TbdEquipos::Instalacion() const {
  // Looks the installation up afresh on each call rather than storing a pointer, and gives null
  // when no building is active or either number is out of range. Numbers count from 1 and the
  // getters from 0: system 1 is GetSistemaResidencial(0).
  Edificio* e = estado_.EdificioActivo();
  if (!e || sistema_ < 1 || sistema_ > e->NumSistemasResidenciales()) return nullptr;
  SistemaResidencial* s = e->GetSistemaResidencial(sistema_ - 1);
  if (instalacion_ < 1 || instalacion_ > s->NumInstalaciones()) return nullptr;
  return s->GetInstalacion(instalacion_ - 1);
}

// Hides all the tabs and then shows at most one. With no installation, or a selection that has no
// page, they all stay hidden, and in the first case the edits keep their placeholder texts.
void TbdEquipos::Prepara(int generador) {
  for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, false);
  const Instalaciones* inst = Instalacion();
  if (!inst) return;
  switch (curvas::PaginaDeSeleccion(generador, inst->Seleccion)) {
    case curvas::PaginaCurvas::EquiposAA: PageControl1->setTabVisible(1, true); break;
    case curvas::PaginaCurvas::EquiposAW: PageControl1->setTabVisible(2, true); break;
    case curvas::PaginaCurvas::Generadores: PageControl1->setTabVisible(0, true); break;
    case curvas::PaginaCurvas::Ninguna: break;
  }
  // CamposPagina hands out pointers to writable fields, so it is given a copy and the record
  // itself cannot change while the edits are filled.
  CamposInstalacion copia = *inst;
  // The three pages are all filled, not just the visible one, because FormActivate reads edits
  // from every sheet.
  for (auto pagina :
       {curvas::PaginaCurvas::EquiposAA, curvas::PaginaCurvas::EquiposAW, curvas::PaginaCurvas::Generadores})
    for (auto& [nombre, campo] : curvas::CamposPagina(copia, pagina))
      edits_.at(nombre)->setText(Q(curvas::TextoCoeficiente(*campo, campo == &copia.TeCambio)));
}

// The dialog is a local object, so it lives only as long as this call, and showModal has to run it
// to the end. Prepara comes first because showing the dialog draws from the texts of the edits.
void AbreCurvasEquipo(EstadoPrograma& estado, int sistema, int instalacion, int generador, QWidget* parent) {
  TbdEquipos ventana(estado, sistema, instalacion, parent);
  // The catalogue is read only when the (hidden) brand list asks for it.
  ventana.ModelosCatalogo = [carpeta = estado.CarpetaPrograma](const std::string& grupo, const std::string& tipo,
                                                               const std::string& marca) {
    return sistemas::CatalogoEquipos::DePrograma(carpeta)->Modelos(grupo, tipo, marca);
  };
  ventana.Prepara(generador);
  platform::qt::showModal(ventana);
}

// Turns the text of an edit into a number through TFunBas::LeeNumero, so a coefficient is read as
// the user sees it, with the decimals shown.
float TbdEquipos::Lee(const QLineEdit* e) const { return TFunBas::LeeNumero(S(e->text())); }

template <std::size_t N>
std::array<float, N> TbdEquipos::Lee(const std::array<QLineEdit*, N>& fila) const {
  // Reads a row in index order, so r[k] is the coefficient whose edit name carries k.
  std::array<float, N> r{};
  for (std::size_t k = 0; k < N; ++k) r[k] = Lee(fila[k]);
  return r;
}

// Stores the visible page's edits in the installation, and does nothing when there is none. The
// work on each field is left to curvas, which reaches the edits only through the two lambdas.
void TbdEquipos::GuardaCurvasInstalacion() {
  Instalaciones* inst = Instalacion();
  if (!inst) return;
  // An edit the user has not typed into since it was filled keeps the held value: its text
  // shows fewer decimals than the record may hold.
  const auto texto = [this](const std::string& n) -> std::optional<std::string> {
    const QLineEdit* e = edits_.at(n);
    // nullopt stands for "untouched". Example: if the record holds 0.123456 and the edit shows a
    // shorter text, saving that text would lose digits the user never meant to change.
    if (!e->isModified()) return std::nullopt;
    return S(e->text());
  };
  // Lets the saving code put a text back into an edit. As it uses setText, that edit counts as
  // untouched from then on.
  const auto muestra = [this](const std::string& n, const std::string& t) { edits_.at(n)->setText(Q(t)); };
  // The curves held over where this service's run takes them.
  const TFunBas::DominioCurvas dominio =
      TFunBas::DominioDeServicio(estado_.EdificioActivo()->GetSistemaResidencial(sistema_ - 1)->Tipo_sistema);
  // Visibility decides which page is saved, so the edits of hidden pages never reach the record.
  if (PageControl1->isTabVisible(0))
    curvas::GuardaCurvasInstalacion(*inst, curvas::PaginaCurvas::Generadores, texto, muestra, dominio);
  if (PageControl1->isTabVisible(1))
    curvas::GuardaCurvasInstalacion(*inst, curvas::PaginaCurvas::EquiposAA, texto, muestra, dominio);
  if (PageControl1->isTabVisible(2))
    curvas::GuardaCurvasInstalacion(*inst, curvas::PaginaCurvas::EquiposAW, texto, muestra, dominio);
}

// ---------------------------------------------------------------- drawing

void TbdEquipos::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Skipping them keeps the combo choice and the plotted curves as the user left them.
  if (!e->spontaneous()) FormActivate();
}

void TbdEquipos::FormActivate() {
  // Draws every sheet, hidden ones included; the two air-to-air methods return early by themselves
  // when the installation is of another kind.
  ComboBox2->setCurrentIndex(3);
  DibujaCurvasFrioAW();
  DibujaCurvasCalorAW();
  DibujaCurvasFrioAA();
  DibujaCurvasCalorAA();
  DibujaCurvasGenerador();
}

// Collects the three coefficient rows, has curvas compute the curves and hands each result to its
// chart. The other drawing methods follow the same pattern.
void TbdEquipos::DibujaCurvasFrioAW() {
  curvas::CoefFrio c;
  c.capacidad = Lee(EaaR);
  c.consumo = Lee(EbaR);
  c.cargaParcial = Lee(EcR);
  const auto r = curvas::DibujaCurvasFrioAW(c);
  Pon("ChartCapRef_T", r.capacidad);
  Pon("ChartConRef_T", r.consumo);
  Pon("ChartEER_T", r.ratio);
  PonCargaParcial("ChartConRef_F", "ChartEER_F", r);
}

void TbdEquipos::DibujaCurvasCalorAW() { DibujaCalor(false); }

// Shared by both heating sheets. It does not check the kind of equipment, so the air-to-air caller
// has to do that first.
void TbdEquipos::DibujaCalor(bool aa) {
  curvas::CoefCalor c;
  c.capacidadAlta = Lee(aa ? EaaQAA : EaaQ);
  c.capacidadBaja = Lee(aa ? EabQAA : EabQ);
  c.consumoAlto = Lee(aa ? EbaQAA : EbaQ);
  c.consumoBajo = Lee(aa ? EbbQAA : EbbQ);
  c.cargaParcial = Lee(aa ? EcQAA : EcQ);
  // Read from the editable threshold, not from its copies; it separates the high and low
  // coefficient sets gathered above.
  c.teCambio = Lee(aa ? EditTeCambioAA : EditTeCambio);
  const auto r = aa ? curvas::DibujaCurvasCalorAA(c) : curvas::DibujaCurvasCalorAW(c);
  const std::string s = aa ? "AA" : "";
  Pon(("ChartCapCal_T" + s).c_str(), r.capacidad);
  Pon(("ChartConCal_T" + s).c_str(), r.consumo);
  Pon(("ChartCOP_T" + s).c_str(), r.ratio);
  PonCargaParcial(("ChartConCal_F" + s).c_str(), ("ChartCOP_F" + s).c_str(), r);
}

void TbdEquipos::DibujaCurvasFrioAA() {
  const Instalaciones* inst = Instalacion();
  // The check comes before anything is read, because the curves below need a selection of the
  // air-to-air kind and values from the record.
  if (!inst || !curvas::EsEquipoAA(inst->Seleccion)) return;
  // The sensible row is hidden on each draw; its edits keep their values and names.
  for (QLineEdit* e : EeRAA) e->hide();
  FormulaSensibleAA->hide();
  curvas::CoefFrio c;
  c.capacidad = Lee(EaaRAA);
  c.consumo = Lee(EbaRAA);
  c.cargaParcial = Lee(EcRAA);
  Lee(EeRAA);  // read like the other rows (a bad text is announced), though no curve uses it
  // Besides the coefficients on screen, this call takes QFrioTot1 and QFrioSen1 straight from the
  // installation, so the sensible curves depend on data that this sheet does not show.
  const auto r = curvas::DibujaCurvasFrioAA(c, inst->Seleccion, inst->QFrioTot1, inst->QFrioSen1);
  Pon("ChartCapRef_TAA", r.capacidad);
  Pon("ChartConRef_TAA", r.consumo);
  Pon("CapSenRef_TAA_Ti27", r.sensibleTi27);
  Pon("CapSenRef_TAA_Ti25", r.sensibleTi25);
  Pon("ChartEER_TAA", r.ratio);
  PonCargaParcial("ChartConRef_FAA", "ChartEER_FAA", r);
}

void TbdEquipos::DibujaCurvasCalorAA() {
  const Instalaciones* inst = Instalacion();
  // Same condition as for cooling: without an air-to-air installation the charts stay as they are.
  if (!inst || !curvas::EsEquipoAA(inst->Seleccion)) return;
  DibujaCalor(true);
}

// Both generator charts use series 1 and empty series 0, as PonCargaParcial does for the part-load
// charts.
void TbdEquipos::DibujaCurvasGenerador() {
  const auto r = curvas::DibujaCurvasGenerador(Lee(EcC), Lee(EgC));
  Pon("ChartRend", 0, curvas::Serie{});
  Pon("ChartRendT", 0, curvas::Serie{});
  Pon("ChartRend", 1, r.rendimientoCarga);
  Pon("ChartRendT", 1, r.rendimientoTemperatura);
}

// Saving comes first because it may rewrite the edits through muestra, and the drawing then reads
// those final texts. Redrawing therefore also writes the typed coefficients into the installation.
// The four handlers below work the same way, each with its own drawing method.
void TbdEquipos::BitBtn77Click() {
  GuardaCurvasInstalacion();
  DibujaCurvasCalorAW();
}
void TbdEquipos::BitBtn71Click() {
  GuardaCurvasInstalacion();
  DibujaCurvasFrioAW();
}
void TbdEquipos::BitBtn76Click() {
  GuardaCurvasInstalacion();
  DibujaCurvasCalorAA();
}
void TbdEquipos::BitBtn75Click() {
  GuardaCurvasInstalacion();
  DibujaCurvasFrioAA();
}
void TbdEquipos::BitBtn83Click() {
  GuardaCurvasInstalacion();
  DibujaCurvasGenerador();
}

// Keeps the three read-only copies equal to the threshold on every change, including partly typed
// text. The null test covers a signal that arrives before the copies exist.
void TbdEquipos::EditTeCambioChange() {
  for (QLineEdit* e : {Edit83, Edit3, Edit4})
    if (e) e->setText(EditTeCambio->text());
}

void TbdEquipos::EditTeCambioAAChange() {
  for (QLineEdit* e : {Edit2, Edit131, Edit1})
    if (e) e->setText(EditTeCambioAA->text());
}

// ---------------------------------------------------------------- the tool

char TbdEquipos::Separador() const { return platform::qt::SeparadorDecimal(); }

// Pairs each entry of the tool with the parameter name used to check and read it. Two edits may
// share a name, as EQTens and EQTB do, so the edit pointer identifies the pair and not the name.
// Valid only after ConstruyeHerramienta has set the pointers.
std::array<std::pair<QLineEdit*, const char*>, 8> TbdEquipos::EntradasHerramienta() const {
  return {{{EQTens, "PotFrigTotal"},
           {EQSens, "PotFrigSensible"},
           {ETiB, "TempSecaInt"},
           {EThiB, "TempHumedaInt"},
           {ETeB, "TempSecaExt"},
           {EQTB, "PotFrigTotal"},
           {EQSBR, "PotFrigSensibleReal"},
           {EFCSBasico, "FactorSensible"}}};
}

// Finds the parameter name that goes with the edit and returns the value read under it, or 0 if
// there is no readable value or the edit is not a tool entry.
float TbdEquipos::LeeEntrada(QLineEdit* e) const {
  for (const auto& [entrada, clave] : EntradasHerramienta()) {
    if (entrada != e) continue;
    // Has to precede the read: it may put back the last accepted text, and the next line must
    // parse what the edit ends up showing.
    platform::qt::TomaConservandoTexto(e, clave);
    return TFunBas::ParametroLeido(S(e->text()), clave).value_or(0.0f);
  }
  return 0.0f;
}

// Gathers the rating values and those of point B, and shows the computed sensible capacity and
// error. Both are formatted with the platform's decimal separator, to match the entries.
void TbdEquipos::BitBtn82Click() {
  curvas::EntradasPuntoB e;
  e.qtNom = LeeEntrada(EQTens);
  e.qsNom = LeeEntrada(EQSens);
  e.tiB = LeeEntrada(ETiB);
  e.thiB = LeeEntrada(EThiB);
  e.teB = LeeEntrada(ETeB);
  e.qtB = LeeEntrada(EQTB);
  e.qsReal = LeeEntrada(EQSBR);
  const auto r = curvas::CalculaPuntoB(e);
  EQSB->setText(Q(FormatoFijo(r.qsB, 5, 4, Separador())));
  EError->setText(Q(FormatoFijo(r.error, 5, 4, Separador())));
}

// Fills all eight series, the number NuevaGrafica creates for the tool's style. Grafico cannot
// return null here, as ConstruyeHerramienta has registered Chart2.
void TbdEquipos::PonChart2(const std::array<curvas::Serie, 8>& s) {
  for (int k = 0; k < 8; ++k) Pon("Chart2", k, s[static_cast<std::size_t>(k)]);
  Grafico("Chart2")->setVisible(true);
}

void TbdEquipos::BitBtn81Click() {
  // An item typed rather than chosen selects none.
  const int item =
      ComboBox2->findText(ComboBox2->currentText()) == ComboBox2->currentIndex() ? ComboBox2->currentIndex() : -1;
  PonChart2(curvas::SeriesAshare(item));
}

void TbdEquipos::BitBtn30Click() {
  const Instalaciones* inst = Instalacion();
  // Read before the branch, so a refused text is put back whether or not there is an installation.
  const float fb = LeeEntrada(EFCSBasico);
  const int item =
      ComboBox2->findText(ComboBox2->currentText()) == ComboBox2->currentIndex() ? ComboBox2->currentIndex() : -1;
  // Without an installation the comparison runs on default-constructed data with no item selected,
  // so the chart is still refreshed.
  PonChart2(inst ? curvas::SeriesComparacion(*inst, fb, item) : curvas::SeriesComparacion({}, fb, -1));
}

float TbdEquipos::CurvaSensible7(const Instalaciones& inst, float thi, float ti, float te) {
  // The namespace must be spelled out: inside the class the bare name finds this method first, and
  // it would call itself. The same holds for CurvaBicuadratica.
  return curvas::CurvaSensible7(inst, thi, ti, te);
}

float TbdEquipos::CurvaBicuadratica(const Instalaciones& inst, float thi, float te) {
  return curvas::CurvaBicuadratica(inst, thi, te);
}

// ---------------------------------------------------------------- catalogue lists

void TbdEquipos::CBMarcaChange() {
  // The kind belongs to the air-to-air group of the catalogue.
  ListaModelos("EquipoAA", "Caudal_refrigerante_variable", S(CBMarca->currentText()));
}

// Refills the model list for one brand and leaves the first model selected, if there is one.
void TbdEquipos::ListaModelos(const std::string& grupo, const std::string& tipo, const std::string& marca) {
  // Cleared before anything can return, so models of the previous brand do not linger when the new
  // one yields nothing.
  CBModelos->clear();
  CBModelos->clearEditText();
  // The callback is optional. A dialog created without it, rather than through AbreCurvasEquipo,
  // simply keeps an empty list.
  if (!ModelosCatalogo) return;
  for (const auto& m : ModelosCatalogo(grupo, tipo, marca)) CBModelos->addItem(Q(m));
  if (CBModelos->count() > 0) CBModelos->setCurrentIndex(0);
}
