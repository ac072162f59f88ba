// The pages HE0, HE1, HE3, HE4 and HE5 of the compliance window: built once, filled
// from the rows of the building's results.
#include <QChartView>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "compliance/Uhe1.h"
#include "platform/Numbers.h"
#include "platform/qt/Apariencia.h"
#include "platform/qt/Controles.h"

using platform::qt::Nombrado;
using platform::qt::Q;

namespace {

// The label is a child of `padre`, so Qt deletes it together with that widget. `texto` is read as
// UTF-8, which the accented captions need. Wrapping starts off; the callers that show long notes
// turn it on afterwards.
QLabel* Texto(const char* nombre, const char* texto, QWidget* padre, int puntos = 10, bool negrita = false) {
  auto* l = Nombrado(new QLabel(QString::fromUtf8(texto), padre), nombre);
  QFont f = l->font();
  f.setPointSize(puntos);
  f.setBold(negrita);
  l->setFont(f);
  l->setWordWrap(false);
  return l;
}

// A read-only grid without headers, whole rows selected.
QTableWidget* Rejilla(const char* nombre, int columnas, int filas, QWidget* padre) {
  // QTableWidget takes rows first and columns second, the reverse of this function's own order:
  // Rejilla(name, 4, 14, c) gives 14 rows of 4 columns.
  auto* t = Nombrado(new QTableWidget(filas, columnas, padre), nombre);
  t->horizontalHeader()->setVisible(false);
  t->verticalHeader()->setVisible(false);
  // The pages compute the heights of their grids as rows * 18 + 6, so a change here has to be made
  // in those sums too.
  t->verticalHeader()->setDefaultSectionSize(18);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  QFont f = t->font();
  f.setPointSize(8);
  t->setFont(f);
  return t;
}

// Writes one cell by putting a new item in it. The table owns its items and deletes the one
// replaced, so a page can be filled again and again. Rows are added as needed but columns are not:
// `columna` must be below the count given to Rejilla.
void Celda(QTableWidget* t, int fila, int columna, const std::string& texto, Qt::Alignment a = Qt::AlignLeft) {
  // setItem does nothing for a row beyond the count, so the table grows first: writing row 8 of an
  // 8-row grid makes it 9 rows.
  if (fila >= t->rowCount()) t->setRowCount(fila + 1);
  auto* it = new QTableWidgetItem(Q(texto));
  it->setTextAlignment(a | Qt::AlignVCenter);
  t->setItem(fila, columna, it);
}

// Widths are in pixels and go to the columns from 0 on; columns past the end of the list keep the
// default width.
void Anchos(QTableWidget* t, std::initializer_list<int> anchos) {
  int c = 0;
  for (int a : anchos) t->setColumnWidth(c++, a);
}

// A page whose content scrolls when the screen is smaller than it.
// The scrolled content of `pagina`, handed to its scroll area while still empty: the
// area then asks an empty widget for its size, and the page's layout is computed once,
// when the page first shows.
QWidget* Contenido(QWidget* pagina) {
  // This layout belongs to `pagina` and holds nothing but the scroll area. Callers must therefore
  // put their own layout on the widget returned, not on the page.
  auto* l = new QVBoxLayout(pagina);
  l->setContentsMargins(0, 0, 0, 0);
  auto* s = new QScrollArea(pagina);
  // Needed because the content is handed over empty: without it the content would keep its first
  // size and the widgets added later would not show.
  s->setWidgetResizable(true);
  s->setFrameShape(QFrame::NoFrame);
  // Created without a parent because setWidget makes the scroll area its owner.
  auto* contenido = new QWidget();
  s->setWidget(contenido);
  l->addWidget(s);
  return contenido;
}

// A narrow field that shows a figure of the results and is not meant for typing.
QLineEdit* EditLectura(const char* nombre, QWidget* padre) {
  auto* e = Nombrado(new QLineEdit(padre), nombre);
  platform::qt::SoloLectura(e);
  e->setFixedWidth(90);
  return e;
}

}  // namespace

// Captions stand in column 0, values in column 1 and the two charts in column 2. The labels are
// kept in members that LlenaHE0 writes through, so this must run before any filling. The page is
// returned without a parent, and the caller has to place it in one.
QWidget* THE1::ConstruyeHE0() {
  auto* pagina = Nombrado(new QWidget(), "TSimplificado");
  auto* c = Contenido(pagina);
  auto* g = new QGridLayout(c);
  // Next free row of the grid, advanced by the lambda below and by the lines that add a verdict or
  // a note.
  int f = 0;
  // `valor` is a reference to the member pointer, so the call itself sets the member. The caption
  // uses row `f` and the value the same row, which is only then advanced.
  auto fila = [&](const char* texto, QLabel*& valor, const char* nombre) {
    g->addWidget(Texto("", texto, c), f, 0);
    valor = Texto(nombre, "", c, 10, true);
    g->addWidget(valor, f++, 1);
  };
  fila("Demanda calefacción (kWh/m2 año)", LDemandaRealCalef, "LDemandaRealCalef");
  fila("Demanda refrigeración (kWh/m2 año)", LDemandaRealRefrig, "LDemandaRealRefrig");
  fila("Horas fuera de consigna calefacción", LNHFCalor, "LNHFCalor");
  fila("Horas fuera de consigna refrigeración", LNHFFrio, "LNHFFrio");
  fila("Horas de ocupación", LNHFTotales, "LNHFTotales");
  // A verdict has no caption: it takes a row of its own in the value column, under the figures it
  // judges.
  LHEHoras = Texto("LHEHoras", "", c, 13, true);
  g->addWidget(LHEHoras, f++, 1);
  fila("Consumo límite energía primaria no renovable (kWh/m2 año)", LConsumoLimiteEnergiaprimaria,
       "LConsumoLimiteEnergiaprimaria");
  fila("Consumo real energía primaria no renovable (kWh/m2 año)", LConsumoRealEnergiaprimaria,
       "LConsumoRealEnergiaprimaria");
  LHE0 = Texto("LHE0", "", c, 13, true);
  g->addWidget(LHE0, f++, 1);
  fila("Consumo límite energía primaria total (kWh/m2 año)", LConsumoLimiteEnergiaprimariaTotal,
       "LConsumoLimiteEnergiaprimariaTotal");
  fila("Consumo real energía primaria total (kWh/m2 año)", LConsumoRealEnergiaprimariaTotal,
       "LConsumoRealEnergiaprimariaTotal");
  LHE01 = Texto("LHE01", "", c, 13, true);
  g->addWidget(LHE01, f++, 1);
  LabelNotaACSHE0 = Texto("LabelNotaACSHE0", "", c, 9);
  LabelNotaACSHE0->setWordWrap(true);
  // The note spans both text columns and wraps, so a long one adds lines instead of widening the
  // page.
  g->addWidget(LabelNotaACSHE0, f++, 0, 1, 2);
  ChartHE0 = GraficoConBotones("ChartHE0", "BitBtn1", "BitBtn2");
  ChartHE01 = GraficoConBotones("ChartHE01", "BitBtn11", "BitBtn12");
  // The charts share the height of the rows used so far. Here f is 13: the first chart starts at
  // row 0 and spans 13 / 2 + 1 = 7 rows, the second starts at row 7 and spans 13 - 6 - 1 = 6,
  // ending on the note's row.
  g->addWidget(ChartHE0->parentWidget(), 0, 2, f / 2 + 1, 1);
  g->addWidget(ChartHE01->parentWidget(), f / 2 + 1, 2, f - f / 2 - 1, 1);
  // Only the chart column stretches, so all spare width goes to the charts and the texts keep
  // their own.
  g->setColumnStretch(2, 1);
  return pagina;
}

// Puts a second set of tabs, PageControl5, inside the page, with one block of code for each tab.
// Every tab page is created without a parent and passes to the tab widget in addTab. Its pointer
// stays in a member because LlenaHE1 names the tabs to highlight by it.
QWidget* THE1::ConstruyeHE1() {
  auto* pagina = Nombrado(new QWidget(), "TGeneral");
  auto* l = new QVBoxLayout(pagina);
  l->setContentsMargins(0, 0, 0, 0);
  Panel2 = Nombrado(new platform::qt::PanelColor(pagina), "Panel2");
  auto* lp = new QVBoxLayout(Panel2);
  PageControl5 = Nombrado(new QTabWidget(Panel2), "PageControl5");
  lp->addWidget(PageControl5);
  l->addWidget(Panel2);

  // "Demanda": the two demands beside their (hidden) charts.
  TCumlimientoG = Nombrado(new QWidget(), "TCumlimientoG");
  {
    auto* c = Contenido(TCumlimientoG);
    auto* g = new QVBoxLayout(c);
    g->addWidget(
        Texto("LabelDemandaVMG", "Demanda de calefacción y refrigeración del edificio (kWh/m2 año)", c, 11, true));
    // These two labels have no member: LlenaHE0 looks them up by object name. If a name is changed
    // here and not there, the label just stays empty, with no error.
    g->addWidget(Texto("LabelDemandaCalef", "", c, 10));
    g->addWidget(Texto("LabelDemandaRefrig", "", c, 10));
    ChartHE1Cale = GraficoConBotones("ChartHE1Cale", "BitBtn42", "BitBtn43");
    ChartHE1Refri = GraficoConBotones("ChartHE1Refri", "BitBtn46", "BitBtn47");
    g->addWidget(ChartHE1Cale->parentWidget());
    g->addWidget(ChartHE1Refri->parentWidget());
    // LlenaHE0 draws in both charts even though they are hidden, so they have to be created all
    // the same.
    ChartHE1Cale->parentWidget()->setVisible(false);
    ChartHE1Refri->parentWidget()->setVisible(false);
    g->addStretch(1);
  }
  PageControl5->addTab(TCumlimientoG, "Demanda");

  TMaximosG = Nombrado(new QWidget(), "TMaximosG");
  {
    auto* c = Contenido(TMaximosG);
    auto* g = new QVBoxLayout(c);
    g->addWidget(Texto("Label129", "Cerramientos y particiones interiores de la envolvente térmica. Valores máximos", c,
                       11, true));
    g->addWidget(Texto("Label20", "Tablas 3.1.1.a   Tabla  3.1.3.a     Tabla   3.2      CTE-HE1 2019", c, 9));
    // One heading row and the 13 rows that LlenaHE1 writes.
    SGValorMaximo = Rejilla("SGValorMaximo", 4, 14, c);
    Anchos(SGValorMaximo, {420, 90, 90, 100});
    // 14 * 18 + 6 = 258 pixels, enough to see every row without scrolling the grid itself.
    SGValorMaximo->setMinimumHeight(14 * 18 + 6);
    g->addWidget(SGValorMaximo);
    LabelVMG = Texto("LabelVMG", "Cumple U valores máximos", c, 14, true);
    g->addWidget(LabelVMG);
    g->addStretch(1);
  }
  PageControl5->addTab(TMaximosG, "Valores Máximos");

  TCondensacionesG = Nombrado(new QWidget(), "TCondensacionesG");
  {
    auto* c = Contenido(TCondensacionesG);
    auto* g = new QVBoxLayout(c);
    g->addWidget(Texto("Label130", "Cerramientos exteriores", c, 11, true));
    g->addWidget(Texto("Label19", "Sólo se comprueban los cerramientos definidos por el usuario", c, 9));
    LabelFRsiMin = Texto("LabelFRsiMin", "", c, 9);
    g->addWidget(LabelFRsiMin);
    // The 16 columns are two for the closure, two for the factor's name and value, eleven for the
    // faces (4 to 14) and one for the verdict (15). The 8 rows are only a start: LlenaHE1 sets the
    // count from the number of closures.
    SGCondensacion = Rejilla("SGCondensacion", 16, 8, c);
    // The verdict column holds the longest verdict, that of a closure given by its U alone.
    Anchos(SGCondensacion, {180, 200, 55, 45, 56, 56, 56, 56, 56, 56, 56, 56, 56, 56, 56, 190});
    // Shows eight rows at least; when there are more closures the grid scrolls.
    SGCondensacion->setMinimumHeight(8 * 18 + 6);
    g->addWidget(SGCondensacion);
    // Shown: a closure left without a verdict is told here, not passed.
    LabelCCG = Texto("LabelCCG", "Cumple condensaciones cerramientos", c, 14, true);
    g->addWidget(LabelCCG);
    g->addWidget(Texto("Label131", "Puentes térmicos", c, 11, true));
    // A heading and the seven thermal bridges that LlenaHE1 writes.
    SGPuentes = Rejilla("SGPuentes", 5, 8, c);
    Anchos(SGPuentes, {250, 340, 60, 70, 110});
    SGPuentes->setMinimumHeight(8 * 18 + 6);
    g->addWidget(SGPuentes);
    LabelPTG = Texto("LabelPTG", "Cumple condensaciones puentes térmicos", c, 14, true);
    g->addWidget(LabelPTG);
    g->addStretch(1);
  }
  PageControl5->addTab(TCondensacionesG, "Condensaciones");

  Tlimite = Nombrado(new QWidget(), "Tlimite");
  {
    auto* c = Contenido(Tlimite);
    auto* g = new QGridLayout(c);
    auto* izq = new QVBoxLayout();
    izq->addWidget(Texto("LabelKlimite1", "Valor de K (tabla 3.1.1.b)", c, 10, true));
    SGKlimite = Rejilla("SGKlimite", 3, 5, c);
    Anchos(SGKlimite, {300, 80, 80});
    // The height is fixed because LlenaHE1 writes exactly these five rows.
    SGKlimite->setFixedHeight(5 * 18 + 6);
    izq->addWidget(SGKlimite);
    // The list holds the addresses of the members, so each pass stores the new label in its
    // member. Its order is the order on the page.
    for (QLabel** l : {&LabelKlimite2, &LabelKlimite3, &LabelKlimite4, &LabelKg1}) {
      *l = Texto("", "", c, 9, true);
      izq->addWidget(*l);
    }
    // The loop created the labels unnamed, so each gets its object name here.
    LabelKlimite2->setObjectName("LabelKlimite2");
    LabelKlimite3->setObjectName("LabelKlimite3");
    LabelKlimite4->setObjectName("LabelKlimite4");
    LabelKg1->setObjectName("LabelKg1");
    LabelKg = Texto("LabelKg", "", c, 13, true);
    izq->addWidget(LabelKg);
    izq->addWidget(Texto("LabelVAlimite1",
                         "Valor de n50, relación de cambio de aire con una presión de 50 Pa (tabla 3.1.3.b)", c, 10,
                         true));
    // LlenaHE1 hides this grid when the n50 limit does not apply or the value was measured.
    SGNV50limite = Rejilla("SGNV50limite", 3, 3, c);
    Anchos(SGNV50limite, {300, 80, 80});
    SGNV50limite->setFixedHeight(3 * 18 + 6);
    izq->addWidget(SGNV50limite);
    // LabelVAlimite3 comes before LabelVAlimite2 on purpose: the first tells how n50 was obtained
    // and the second gives its limit, and they are read in that order.
    for (QLabel** l : {&LabelVAlimite3, &LabelVAlimite2, &Labelnv52}) {
      *l = Texto("", "", c, 9, true);
      izq->addWidget(*l);
    }
    LabelVAlimite3->setObjectName("LabelVAlimite3");
    LabelVAlimite2->setObjectName("LabelVAlimite2");
    Labelnv52->setObjectName("Labelnv52");
    Labelnv50 = Texto("Labelnv50", "", c, 13, true);
    izq->addWidget(Labelnv50);
    izq->addStretch(1);
    auto* der = new QVBoxLayout();
    der->addWidget(Texto("Label21", "Valor de qsol,julio/A (tabla 3.1.2)", c, 10, true));
    // One row more than there are irradiations. The fixed height below uses the same count, so
    // both follow the constant if it changes.
    constexpr int kFilasQ = huecos::kNumIrradiaciones + 1;
    SGqjulio_A = Rejilla("SGqjulio_A", 3, kFilasQ, c);
    Anchos(SGqjulio_A, {90, 100, 100});
    SGqjulio_A->setFixedHeight(kFilasQ * 18 + 6);
    der->addWidget(SGqjulio_A);
    // Skylights and pitched roofs have no slope entry: the user is told what 30 degrees means for the verdict.
    QLabel* nota =
        Texto("Label23", (std::string("Hz.: lucernarios. ") + cumplimiento::kNotaLucernariosInclinados).c_str(), c, 8);
    // Without wrapping, this long sentence would set the width of the whole right column.
    nota->setWordWrap(true);
    der->addWidget(nota);
    Labelq_A1 = Texto("Labelq_A1", "Valor de q/A", c, 9, true);
    der->addWidget(Labelq_A1);
    Label25 = Texto("Label25", "Valor límite 2 [kWh/m2]", c, 9, true);
    der->addWidget(Label25);
    Labelq_A3 = Texto("Labelq_A3", "", c, 13, true);
    Labelq_A3->setWordWrap(true);
    der->addWidget(Labelq_A3);
    der->addStretch(1);
    g->addLayout(izq, 0, 0);
    g->addLayout(der, 0, 1);
    // The left half, with the wider grids, gets three fifths of the stretch and the right half
    // two.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
  }
  PageControl5->addTab(Tlimite, "Klimite, qjulio/A, n50");
  return pagina;
}

// Creates the seven labels in one loop, at the indexes LlenaHE3 uses for the texts. The initial
// sentence stands only until LlenaHE3 runs, as it overwrites all seven.
QWidget* THE1::ConstruyeHE3() {
  auto* pagina = Nombrado(new QWidget(), "TabSheet4");
  auto* c = Contenido(pagina);
  auto* g = new QVBoxLayout(c);
  constexpr const char* kNombres[7] = {"LabelHE3_1", "LabelHE3_2", "LabelHE3_3", "LabelHE3_4",
                                       "LabelHE3_5", "LabelHE3_6", "LabelHE3_7"};
  for (std::size_t i = 0; i < 7; ++i) {
    // Labels 3 and 6 are the verdicts, hence the bold type and the indent that only they get.
    LabelHE3[i] = Texto(kNombres[i], "No es de aplicación en edificios residenciales", c, 13, i == 3 || i == 6);
    // Verdicts stand to the right, under the figure they judge.
    if (i == 3 || i == 6) LabelHE3[i]->setIndent(500);
    g->addWidget(LabelHE3[i]);
  }
  g->addStretch(1);
  return pagina;
}

// The upper half has the figures of the demand on the left and the renewable share with its
// verdict and notes on the right. Below come the two monthly grids.
QWidget* THE1::ConstruyeHE4() {
  auto* pagina = Nombrado(new QWidget(), "TabSheet5");
  auto* c = Contenido(pagina);
  auto* v = new QVBoxLayout(c);
  auto* arriba = new QHBoxLayout();
  auto* g = new QGridLayout();
  int f = 0;
  // Sets the member through the reference `e` and moves `f` on once caption and field are in the
  // same row.
  auto fila = [&](const char* texto, QLineEdit*& e, const char* nombre) {
    g->addWidget(Texto("", texto, c, 9), f, 0);
    e = EditLectura(nombre, c);
    g->addWidget(e, f++, 1);
  };
  // The demand's basis: a dwelling's or a tertiary use's, captioned as filled.
  const char* rotulosBase[] = {"LabelNP", "LabelNVT", "LabelFcentra"};
  // Addresses of the members, so that the loop can create each field and store it. The order must
  // match `editsBase` in LlenaHE4, which pairs field i with caption i and row i of the results.
  QLineEdit** editsBase[] = {&EditNP, &EditNVT, &EditFcentra};
  const char* nombresBase[] = {"EditNP", "EditNVT", "EditFcentra"};
  for (int i = 0; i < 3; ++i) {
    // These captions are kept, unlike those made by `fila`, because LlenaHE4 changes their text
    // and hides them together with their fields.
    RotulosBaseHE4[i] = Texto(rotulosBase[i], "", c, 9);
    g->addWidget(RotulosBaseHE4[i], f, 0);
    *editsBase[i] = EditLectura(nombresBase[i], c);
    g->addWidget(*editsBase[i], f++, 1);
  }
  fila("Consumo agua (litros/día)", EditConsumoACS, "EditConsumoACS");
  fila("Temp. media agua red ºC", EditTred, "EditTred");
  fila("Zona climática en radiación            (en CTE-HE4 2019 no influye en los cálculos)", EditZR, "EditZR");
  fila("Aporte renovable mínimo en ACS              CTE-HE4 (2019)%", EditASolar, "EditASolar");
  // This field is in no layout, so it would appear at the corner of the content if it were not
  // hidden. LlenaHE4 still writes the yearly demand in it.
  EditCEACS = EditLectura("EditCEACS", c);
  EditCEACS->setVisible(false);
  arriba->addLayout(g);
  auto* der = new QVBoxLayout();
  der->addWidget(Texto("", "Porcentaje renovable sobre demanda en ACS", c, 13));
  auto* h = new QHBoxLayout();
  Editf = EditLectura("Editf", c);
  Editf->setToolTip("Aporte de la instalación solar que realmente se instala");
  QFont grande = Editf->font();
  grande.setPointSize(13);
  Editf->setFont(grande);
  h->addWidget(Editf);
  LabelCUMPEHE4 = Texto("LabelCUMPEHE4", "", c, 13, true);
  h->addWidget(LabelCUMPEHE4);
  h->addStretch(1);
  der->addLayout(h);
  LabelNotasHE4 = Texto("LabelNotasHE4", "", c, 9);
  LabelNotasHE4->setWordWrap(true);
  der->addWidget(LabelNotasHE4);
  der->addStretch(1);
  arriba->addLayout(der, 1);
  v->addLayout(arriba);
  v->addWidget(Texto("", "Detalle mensual consumo energía kWh (en forma de calor)", c, 10, true));
  // Column 0 holds the captions, 1 to 12 the months and 13 the year; row 0 is the heading and four
  // rows of figures follow.
  SGHE4Demanda = Rejilla("SGHE4Demanda", 14, 5, c);
  SGHE4Demanda->setFixedHeight(5 * 18 + 6);
  v->addWidget(SGHE4Demanda);
  v->addWidget(Texto("", "Detalle mensual energía primaria renovable kWh", c, 10, true));
  // Same columns as the grid above, with five rows of figures under the heading.
  SGRenovACS = Rejilla("SGRenovACS", 14, 6, c);
  SGRenovACS->setFixedHeight(6 * 18 + 6);
  v->addWidget(SGRenovACS);
  for (QTableWidget* t : {SGHE4Demanda, SGRenovACS}) {
    t->setColumnWidth(0, 120);
    // With the 120 of the caption column, the thirteen figure columns make 120 + 13 * 72 = 1056
    // pixels in both grids, so their months line up.
    for (int k = 1; k < 14; ++k) t->setColumnWidth(k, 72);
  }
  v->addStretch(1);
  return pagina;
}

// The captions given here matter beyond the first showing: for Label45, Label31 and Label29,
// LlenaHE5 leaves the text in place when the results bring none.
QWidget* THE1::ConstruyeHE5() {
  auto* pagina = Nombrado(new QWidget(), "TabSheet6");
  auto* c = Contenido(pagina);
  auto* g = new QVBoxLayout(c);
  const char* kResidencial = "No es de aplicación en edificios residenciales";
  const char* kAporte = "Aporte por la instalación fotovoltaica instalada en el edificio          kWh/año";
  Label5 = Texto("Label5", kResidencial, c, 13);
  Label45 = Texto("Label45", kAporte, c, 13);
  Label31 = Texto("Label31", kAporte, c, 13);
  Label29 = Texto("Label29", kAporte, c, 13);
  Label30 = Texto("Label30", kResidencial, c, 13, true);
  Label30->setIndent(500);
  LabelNotaHE5 = Texto("LabelNotaHE5", "", c, 10);
  LabelNotaHE5->setWordWrap(true);
  // The order of this list is the order on the page; the first five match the indexes that
  // LlenaHE5 uses.
  for (QLabel* l : {Label5, Label45, Label31, Label29, Label30, LabelNotaHE5}) g->addWidget(l);
  g->addStretch(1);
  return pagina;
}

// The Llena methods below use `resultados_` without testing it, so this test covers them all. Both
// the HE0 and HE1 pages must exist before the call, because LlenaHE0 also writes on the HE1 page.
void THE1::LlenaPaginas() {
  if (!resultados_) return;
  LlenaHE0();
  LlenaHE1();
  MuestraHE2();
  LlenaHE3();
  LlenaHE4();
  LlenaHE5();
}

// The figures and verdicts arrive already written as text; only the charts take numbers. Besides
// its own page, this fills the demand labels and charts of the first HE1 tab.
void THE1::LlenaHE0() {
  const cumplimiento::ResultadoHE0& r = resultados_->he0;
  LDemandaRealCalef->setText(Q(r.textoDemandaCalefaccion));
  LDemandaRealRefrig->setText(Q(r.textoDemandaRefrigeracion));
  LConsumoLimiteEnergiaprimaria->setText(Q(r.textoLimiteEPNoRenovable));
  LConsumoLimiteEnergiaprimariaTotal->setText(Q(r.textoLimiteEPTotal));
  LNHFCalor->setText(Q(r.textoHorasCalefaccion));
  LNHFFrio->setText(Q(r.textoHorasRefrigeracion));
  LNHFTotales->setText(Q(r.textoHorasOcupacion));
  LConsumoRealEnergiaprimaria->setText(Q(r.textoEPNoRenovable));
  LConsumoRealEnergiaprimariaTotal->setText(Q(r.textoEPTotal));
  LHEHoras->setText(Q(r.horas.textoVeredicto));
  LHE01->setText(Q(r.total.textoVeredicto));
  LHE0->setText(Q(r.noRenovable.textoVeredicto));
  LabelNotaACSHE0->setText(Q(r.notaACS));
  // Hidden when empty, so that the layout leaves no gap for it.
  LabelNotaACSHE0->setVisible(!r.notaACS.empty());
  if (auto* l = findChild<QLabel*>("LabelDemandaCalef")) l->setText("Calefacción: " + Q(r.textoDemandaCalefaccion));
  if (auto* l = findChild<QLabel*>("LabelDemandaRefrig"))
    l->setText("Refrigeración: " + Q(r.textoDemandaRefrigeracion));
  // The bars take their verdict from the rows the page shows, so bar and text never disagree.
  // A figure not checked has no bar, as it has no text beside it.
  const auto real = [&r](double v) { return r.energiaComprobada ? std::optional<double>(v) : std::nullopt; };
  // The last argument is false only for NoCumple; any other verdict, one not reached included, is
  // not drawn as a failure.
  GraficoLimiteReal(ChartHE0, "Energía primaria no renovable (kWh/m2 año)", 2, r.limiteEPNoRenovable,
                    real(r.epNoRenovable), r.noRenovable.veredicto != cumplimiento::Veredicto::NoCumple);
  GraficoLimiteReal(ChartHE01, "Energía primaria total (kWh/m2 año)", 2, r.limiteEPTotal, real(r.epTotal),
                    r.total.veredicto != cumplimiento::Veredicto::NoCumple);
  // Heating demand is drawn without a limit, while cooling demand below takes the one in the
  // results.
  GraficoLimiteReal(ChartHE1Cale, "Demanda calefacción", 1, std::nullopt, r.demandaCalefaccion);
  GraficoLimiteReal(ChartHE1Refri, "Demanda refrigeración", 1, r.limiteRefrigeracion, r.demandaRefrigeracion);
  Resalta(PageControl4, TSimplificado, r.resaltada);
}

// Fills the four tabs of the HE1 page and then highlights their titles. Most grids have a fixed
// number of rows whose cells are overwritten on each call. The condensation grid is resized
// instead, so a shorter list of closures leaves no old rows behind.
void THE1::LlenaHE1() {
  const cumplimiento::ResultadoHE1& r = resultados_->he1;
  // Used for the numbers formatted in this method; the other texts already come written.
  const char sep = Separador();
  // Maximum U values.
  const char* cab[4] = {"Cerramiento", "U proyecto", "U máxima", "Cumplimiento"};
  for (int k = 0; k < 4; ++k) Celda(SGValorMaximo, 0, k, cab[k]);
  // Row i of the results goes to row i + 1, below the heading, so the last one (12) lands on row
  // 13 of the 14.
  for (int i = 0; i < 13; ++i) {
    const cumplimiento::FilaHE& f = r.maximos.filas[static_cast<std::size_t>(i)];
    Celda(SGValorMaximo, i + 1, 0, f.concepto);
    Celda(SGValorMaximo, i + 1, 1, f.textoValor, Qt::AlignRight);
    Celda(SGValorMaximo, i + 1, 2, f.textoLimite, Qt::AlignRight);
    Celda(SGValorMaximo, i + 1, 3, f.textoVeredicto);
  }
  // K, n50, qsol,jul.
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k) Celda(SGKlimite, i, k, r.K.rejilla[i][k], k ? Qt::AlignRight : Qt::AlignLeft);
  LabelKlimite2->setText(Q(r.K.textoK));
  LabelKlimite3->setText(Q(r.K.textoCompacidad));
  LabelKlimite4->setText(Q(r.K.textoLimite));
  LabelKg1->setText(Q(r.K.textoComparacion));
  // The table of limits only makes sense for a value that is not measured. The three labels under
  // it are written in either case, and so are the cells of the hidden grid.
  const bool rejillaN50 = r.n50.aplica && !r.n50.medido;
  SGNV50limite->setVisible(rejillaN50);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) Celda(SGNV50limite, i, k, r.n50.rejilla[i][k], k ? Qt::AlignRight : Qt::AlignLeft);
  LabelVAlimite3->setText(Q(r.n50.textoObtencion));
  LabelVAlimite2->setText(Q(r.n50.textoLimite));
  Labelnv52->setText(Q(r.n50.textoComparacion));
  // The row count comes from the results. Column 0 is a caption, aligned left, and the other two
  // are figures, aligned right.
  for (int i = 0; i < static_cast<int>(r.solar.rejilla.size()); ++i)
    for (int k = 0; k < 3; ++k) Celda(SGqjulio_A, i, k, r.solar.rejilla[i][k], k ? Qt::AlignRight : Qt::AlignLeft);
  Labelq_A1->setText(Q(r.solar.textoRatio));
  Label25->setText(Q(r.solar.textoLimite));
  // Condensation: the table's rows, every face of a closure in columns 4 on.
  SGCondensacion->setRowCount(1 + 2 * static_cast<int>(r.condensacion.cerramientos.size()));
  const std::vector<std::string> cabC = cumplimiento::CabecerasCondensacion();
  for (int k = 0; k < 16; ++k) Celda(SGCondensacion, 0, k, cabC[static_cast<std::size_t>(k)]);
  // Runs on across both loops, two rows to a closure: with three closures the grid has 1 + 2 * 3 =
  // 7 rows and the third closure takes rows 5 and 6.
  int fila = 1;
  for (const auto& c : r.condensacion.cerramientos) {
    // The first row of the pair has the closure's fRsi and its vapour pressures, the second the
    // minimum fRsi and the saturation pressures. Each value thus stands right above the one it is
    // compared with.
    for (int par = 0; par < 2; ++par, ++fila) {
      Celda(SGCondensacion, fila, 0, cumplimiento::RotuloCerramiento(c));
      Celda(SGCondensacion, fila, 1, c.nombre);
      Celda(SGCondensacion, fila, 2, par == 0 ? "fRsi" : "fRsi,min");
      Celda(SGCondensacion, fila, 3, platform::complianceFixed(par == 0 ? c.fRsi : r.condensacion.fRsiMin, 5, 2, sep),
            Qt::AlignRight);
      const auto& v = par == 0 ? c.presion : c.saturacion;
      // All eleven face columns are written, with blanks past the end of `v`: five values fill
      // columns 4 to 8 and leave 9 to 14 empty. The blanks also wipe what an earlier fill left
      // there.
      for (std::size_t k = 0; k < 11; ++k)
        Celda(SGCondensacion, fila, static_cast<int>(4 + k),
              k < v.size() ? platform::complianceFixed(v[k], 5, 0, sep) : "", Qt::AlignRight);
      // The verdict is given once for the pair, on its second row.
      Celda(SGCondensacion, fila, 15, par == 0 ? "" : c.textoVeredicto);
    }
  }
  LabelFRsiMin->setText(Q("fRsi,min del edificio = " + platform::complianceFixed(r.condensacion.fRsiMin, 5, 2, sep)));
  const char* cabP[5] = {"Tipo", "Nombre", "fRsi", "fRsi,min", "Cumplimiento"};
  for (int k = 0; k < 5; ++k) Celda(SGPuentes, 0, k, cabP[k]);
  for (int i = 0; i < 7; ++i) {
    const cumplimiento::PuenteTermico& p = r.puentes.puentes[static_cast<std::size_t>(i)];
    Celda(SGPuentes, i + 1, 0, p.tipo);
    Celda(SGPuentes, i + 1, 1, p.nombre);
    // A bridge that does not apply shows a dash, so that its stored number is not taken for a
    // result.
    Celda(SGPuentes, i + 1, 2, p.aplica ? platform::complianceFixed(p.fRsi, 5, 2, sep) : "-", Qt::AlignRight);
    Celda(SGPuentes, i + 1, 3, p.aplica ? platform::complianceFixed(p.fRsiMin, 5, 2, sep) : "-", Qt::AlignRight);
    Celda(SGPuentes, i + 1, 4, p.textoVeredicto);
  }
  // Summary.
  const cumplimiento::ResumenHE1& s = r.resumen;
  // The closing verdicts are copied from the summary and not worked out again from the rows above.
  LabelKg->setText(Q(s.LabelKg));
  Labelnv50->setText(Q(s.Labelnv50));
  Labelq_A3->setText(Q(s.Labelq_A3));
  LabelPTG->setText(Q(s.LabelPTG));
  LabelCCG->setText(Q(s.LabelCCG));
  LabelVMG->setText(Q(s.LabelVMG));
  // One flag for each inner tab, and a separate one for the HE1 tab of the outer control.
  Resalta(PageControl5, Tlimite, s.resaltaLimites);
  Resalta(PageControl5, TCondensacionesG, s.resaltaCondensaciones);
  Resalta(PageControl5, TMaximosG, s.resaltaMaximos);
  Resalta(PageControl4, TGeneral, s.resaltaHE1);
}

void THE1::LlenaHE3() {
  const cumplimiento::ResultadoHE3& r = resultados_->he3;
  for (std::size_t i = 0; i < 7; ++i) LabelHE3[i]->setText(Q(r.etiquetas[i]));
  // The uses of the rooms that the table gives this limit.
  std::string usos;
  // Each use starts with a line break, so the list opens on the line below the tooltip's title.
  for (std::string_view u : r.usosVEEI) usos += "\n- " + std::string(u);
  // With no uses an empty tooltip is set, which removes the one from an earlier fill.
  LabelHE3[4]->setToolTip(usos.empty() ? QString()
                                       : Q("Usos del recinto con este VEEI límite (tabla 3.1-HE3):" + usos));
  Resalta(PageControl4, TabSheet4, r.resaltada);
}

// Fills the fields, the notes and both monthly grids. The fields use the separator from
// Separador(), whereas the grids have their own fixed one.
void THE1::LlenaHE4() {
  const cumplimiento::ResultadoHE4& r = resultados_->he4;
  const char sep = Separador();
  auto F = [&](double v, int d) { return Q(platform::complianceFixed(v, 5, d, sep)); };
  QLineEdit* const editsBase[] = {EditNP, EditNVT, EditFcentra};
  // Index i ties together the caption, the field and the row of the basis, so `base` may not have
  // more than the three entries of `editsBase`.
  for (std::size_t i = 0; i < r.base.size(); ++i) {
    RotulosBaseHE4[i]->setText(Q(r.base[i].rotulo));
    editsBase[i]->setText(F(r.base[i].valor, r.base[i].decimales));
    // Caption and field are shown or hidden together, otherwise one would be left without the
    // other.
    RotulosBaseHE4[i]->setVisible(r.base[i].visible);
    editsBase[i]->setVisible(r.base[i].visible);
  }
  EditCEACS->setText(F(r.demandaAnual, 1));
  EditConsumoACS->setText(F(r.consumo, 0));
  EditTred->setText(F(r.temperaturaRed, 1));
  EditZR->setText(Q(r.zonaRadiante));
  EditASolar->setText(F(r.minimo, 0));
  Editf->setText(Q(r.fila.textoValor));
  LabelCUMPEHE4->setText(Q(r.fila.textoVeredicto));
  std::string notas;
  // The line break goes between notes and not before the first: "a" and "b" become "a", a break,
  // "b".
  for (const std::string& n : r.notas) notas += (notas.empty() ? "" : "\n") + n;
  LabelNotasHE4->setText(Q(notas));
  LabelNotasHE4->setVisible(!notas.empty());
  const char* meses[14] = {"",    "ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                           "JUL", "AGO", "SEP", "OCT", "NOV", "DIC", "ANUAL"};
  const char* filasD[5] = {"Demanda kWh", "Demanda ACS", "Depósito ACS", "Recirculación", "Total"};
  const char* filasR[6] = {"Aportes kWh", "Medio Ambiente", "Solar Térmica", "Solar Fotovoltaica", "Biomasa", "Total"};
  // Starts at 1 because column 0 of the heading holds each grid's title, written after the loop.
  for (int k = 1; k < 14; ++k) {
    Celda(SGHE4Demanda, 0, k, meses[k], Qt::AlignHCenter);
    Celda(SGRenovACS, 0, k, meses[k], Qt::AlignHCenter);
  }
  Celda(SGHE4Demanda, 0, 0, filasD[0], Qt::AlignHCenter);
  Celda(SGRenovACS, 0, 0, filasR[0], Qt::AlignHCenter);
  // Grid figures always carry a decimal comma.
  for (int i = 0; i < 4; ++i) {
    // Entry 0 of `filasD` is the heading, so row i of the figures takes caption i + 1.
    Celda(SGHE4Demanda, i + 1, 0, filasD[i + 1]);
    // Figures 0 to 11 are the months and 12 the year; each moves one column right to leave room
    // for the caption.
    for (int k = 0; k < 13; ++k)
      Celda(SGHE4Demanda, i + 1, k + 1, platform::complianceFixed(r.demanda[i][k], 15, 1, ','), Qt::AlignRight);
  }
  // Same shift of rows and columns as in the demand grid, with five sources instead of four
  // demands.
  for (int i = 0; i < 5; ++i) {
    Celda(SGRenovACS, i + 1, 0, filasR[i + 1]);
    for (int k = 0; k < 13; ++k)
      Celda(SGRenovACS, i + 1, k + 1, platform::complianceFixed(r.renovable[i][k], 15, 1, ','), Qt::AlignRight);
  }
  Resalta(PageControl4, TabSheet5, r.resaltada);
}

void THE1::LlenaHE5() {
  const cumplimiento::ResultadoHE5& r = resultados_->he5;
  // Same order as on the page, so that index i of the texts and of the visibility flags means
  // label i.
  const std::array<QLabel*, 5> etiquetas{Label5, Label45, Label31, Label29, Label30};
  for (std::size_t i = 0; i < 5; ++i) {
    // An empty text is written only to the first and last labels. The three between keep the
    // caption they already have, and their own flag still decides whether they show.
    if (!r.etiquetas[i].empty() || i == 0 || i == 4) etiquetas[i]->setText(Q(r.etiquetas[i]));
    etiquetas[i]->setVisible(r.visibles[i]);
  }
  LabelNotaHE5->setText(Q(r.nota));
  LabelNotaHE5->setVisible(!r.nota.empty());
  Resalta(PageControl4, TabSheet6, r.resaltada);
}
