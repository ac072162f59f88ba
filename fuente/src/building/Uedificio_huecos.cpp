// Windows page ("Huecos"): the window groups of the building, their glazing,
// frame, permeability, shutter box, shading, sizes and windows by orientation,
// the shade chart, the obstacle and copy pop-ups, the window tree and the
// envelope indicators. The indicators are computed from the model (no other
// page needs to be loaded first). Every handler stores into the group selected
// in the list and reloads the page; the loader sets controls without running
// their handlers (they listen to the user's signals only).
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

#include "building/Uedificio.h"
#include "dominio/CatalogoHuecos.h"
#include "dominio/IndicadoresHE1.h"
#include "dominio/TablasLimites.h"
#include "engine/Cotas.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Grafico.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Window column of each count edit (ENHueco): the facades N to E, the horizontal, NE and NO.
constexpr int kColumnasEdits[9] = {0, 1, 2, 3, 4, 5, 7, kColumnaNorEste, kColumnaNorOeste};

// White marks a judged figure that is within its limit or has no limit to compare with; kRojo
// marks one above it. kBarra marks a value that is not judged, or one fixed by a catalogue class.
constexpr const char* kBlanco = "background-color: white;";
constexpr const char* kPlata = "background-color: silver;";
constexpr const char* kRojo = "background-color: red;";
// The system's scroll-bar colour of the classic desktop.
constexpr const char* kBarra = "background-color: rgb(212, 208, 200);";

// setStyleSheet replaces the edit's whole style sheet, so the last call wins. The loader depends
// on this when it colours an edit a second time after the colour scheme.
void Fondo(QLineEdit* e, const char* estilo) { e->setStyleSheet(estilo); }

// The length goes along because a string_view need not end in a null character; reading it as a C
// string could run past its end.
QString U8(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<int>(t.size())); }

void Items(QComboBox* c, std::span<const std::string_view> items) {
  for (std::string_view t : items) c->addItem(U8(t));
}

// Selects an item without running the list's handlers (they listen to `activated`).
void Pon(QComboBox* c, int i) {
  // The blocker lasts until the function returns and also silences the index-changed signals. A
  // stored index outside the list, such as 9 in a list of 6, becomes -1 and the list shows blank
  // instead of a wrong item.
  const QSignalBlocker b(c);
  c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

// The study days and series titles of the shade chart.
constexpr int kDiasEstudio[7] = {356, 21, 51, 81, 110, 141, 172};
// Title k belongs to the curve of kDiasEstudio[k]: position 0 pairs "Diciembre" with day 356 and
// position 6 pairs "Junio" with day 172. Both arrays and the chart's series must keep the same
// order, because CalculaPorcentajeSombra joins them by position.
constexpr const char* kSeries[7] = {
    "Diciembre", "Enero-Noviembre", "Febrero-Octubre", "Marzo-Septiembre", "Abril-Agosto", "Mayo-Julio", "Junio"};
// Indexed by the button chosen in RGOrienta (Norte, Este, Sureste, Sur, Suroeste, Oeste), so
// button 3, "Sur", gives "S". Reordering the buttons means reordering these codes too.
constexpr const char* kCodigosOrienta[6] = {"N", "E", "SE", "S", "SO", "O"};

// Buttons of the five obstacle columns and their pictures.
struct BotonObstaculo {
  const char* nombre;
  const char* codigo;
};
// The order is that of the grid rows: ConstruyeHuecos puts button i in row i + 1, beside the
// captions O, SO, S, SE and E, and ConectaHuecos passes the codigo of the same position to
// AbreObstaculos.
constexpr BotonObstaculo kBotones[5] = {{"BB_O", "O"}, {"BB_SO", "SO"}, {"BB_S", "S"}, {"BB_SE", "SE"}, {"BB_E", "E"}};

// Pixel places of the obstacle edits for each column: previous (east side), own, next (west side), separation.
struct Lugar {
  int x, y;
};
// Describes where the obstacle entries of one window column go. A direction of nullptr means that
// the column has no neighbour on that side; its places are then {0, 0} and are not used.
struct Disposicion {
  const char* codigo;
  const char* previa;  // direction of the east-side slot
  Lugar hPrevia, dPrevia;
  Lugar hPropia, dPropia;
  const char* siguiente;  // direction of the west-side slot
  Lugar hSiguiente, dSiguiente, sVent;
};
// The column "S", for example, shows three pairs of entries: SE to the east, its own S and SO to
// the west. "O" and "E" are the ends of the row and show two pairs. MuestraObstaculosGrupo
// searches this table by codigo, and a code without a row gets no obstacle entries.
constexpr Disposicion kDisposiciones[5] = {
    {"O", "SO", {216, 212}, {286, 232}, {256, 112}, {328, 200}, nullptr, {0, 0}, {0, 0}, {400, 138}},
    {"SO", "S", {224, 288}, {333, 272}, {176, 244}, {326, 240}, "O", {216, 112}, {312, 200}, {320, 154}},
    {"S", "SE", {472, 360}, {440, 304}, {240, 296}, {344, 280}, "SO", {272, 220}, {342, 240}, {320, 154}},
    {"SE", "E", {685, 264}, {560, 296}, {520, 336}, {480, 304}, "S", {304, 288}, {368, 296}, {432, 178}},
    {"E", nullptr, {0, 0}, {0, 0}, {717, 240}, {560, 272}, "SE", {688, 280}, {568, 312}, {560, 170}},
};

// Gives the position of a direction among the obstacle codes, which is also its index in EhObst
// and EdObst, or -1 for an unknown code. The lambda that places the entries uses the result as it
// comes, so the directions written in kDisposiciones must exist in that list.
int IndiceDireccion(std::string_view d) {
  const auto c = huecos::CodigosObstaculos();
  for (std::size_t i = 0; i < c.size(); ++i)
    if (c[i] == d) return static_cast<int>(i);
  return -1;
}

}  // namespace

// ---------------- building the page ----------------

QComboBox* TDefEdificio::ListaComposicion(int familia) {
  // The names are indexed by glazing family, so familia must be 0 to 4. The list is hidden
  // explicitly, and so stays hidden when its page is shown; the loader and GuardaVidrio reveal the
  // one that matches the group's family.
  static const char* const kNombres[5] = {"CBcrsitalTipo", "CBcrsitalTipoD", "CBcrsitalTipoDB", "CBcrsitalTipoDBB",
                                          "CBcrsitalTipoDBBB"};
  auto* c = platform::qt::Lista(kNombres[familia]);
  Items(c, huecos::Composiciones(familia));
  c->hide();
  return c;
}

// Creates the page's controls in three columns without connecting them; ConectaHuecos does that
// later and needs them to exist. PVentanas, TSHuecos, PanelSombrasRetran, Image25, CBn50 and the
// two view lists are used here without being created, so they must be there before this runs.
void TDefEdificio::ConstruyeHuecos() {
  auto* fila = new QHBoxLayout(PVentanas);
  fila->setContentsMargins(4, 4, 4, 4);

  // Column 1: groups, opening type, tree.
  auto* c1 = new QVBoxLayout;
  c1->addWidget(Etiqueta("Label186", "Grupos de huecos"));
  LVHuecos = Nombrado(new QListWidget, "LVHuecos");
  LVHuecos->setSelectionMode(QAbstractItemView::SingleSelection);
  LVHuecos->setMaximumHeight(130);
  c1->addWidget(LVHuecos);
  {
    auto* b = new QHBoxLayout;
    BVentanasMas = Nombrado(new QPushButton("+"), "BVentanasMas");
    BVentanasMenos = Nombrado(new QPushButton("-"), "BVentanasMenos");
    BitBtn3 = Nombrado(new QPushButton("Copiar propiedades"), "BitBtn3");
    for (QPushButton* p : {BVentanasMas, BVentanasMenos}) p->setMaximumWidth(30);
    b->addWidget(BVentanasMas);
    b->addWidget(BVentanasMenos);
    b->addWidget(BitBtn3);
    c1->addLayout(b);
  }
  {
    auto* n = new QHBoxLayout;
    n->addWidget(Etiqueta("Label187", "Nombre"));
    ENombreGrupo = Edit("ENombreGrupo", "");
    n->addWidget(ENombreGrupo);
    CBHueco = Nombrado(new QCheckBox(rotulos::kRehabilitacion), "CBHueco");
    n->addWidget(CBHueco);
    c1->addLayout(n);
  }
  RGTipoHueco = platform::qt::GrupoRadio("RGTipoHueco", rotulos::kTipoHueco,
                                         {"Ventana", "Puerta", "Lucernario", "Escaparate"}, RGTipoHuecoItems, this);
  {
    // Two by two, so the column stays narrow enough for the other two.
    delete RGTipoHueco->layout();
    // A widget holds a single layout, so the former one must be gone before this grid can be
    // installed. Deleting a layout does not delete the widgets it arranged: the radio buttons
    // survive as children of the group box.
    auto* g = new QGridLayout(RGTipoHueco);
    // The buttons are fetched by their id in the button group, 0 to 3. Id 3, "Escaparate", lands
    // in row 1, column 1.
    for (int i = 0; i < 4; ++i) g->addWidget(RGTipoHuecoItems->button(i), i / 2, i % 2);
  }
  c1->addWidget(RGTipoHueco);
  c1->addWidget(Etiqueta("Label189", "árbol"));
  CBVisualizacion->hide();
  c1->addWidget(CBVisualizacion);
  c1->addWidget(CBVisualizacionResidencial);
  TreeView1 = Nombrado(new QTreeWidget, "TreeView1");
  TreeView1->setHeaderHidden(true);
  c1->addWidget(TreeView1, 1);
  fila->addLayout(c1, 2);
  c1->setSizeConstraint(QLayout::SetDefaultConstraint);

  // Column 2: glazing, frame, permeability, shading devices, shutter box, multipliers.
  auto* c2 = new QVBoxLayout;
  GBHUecos = Nombrado(new QGroupBox("Propiedades del grupo"), "GBHUecos");
  {
    auto* g = new QGridLayout(GBHUecos);
    CBCristal = platform::qt::Lista("CBCristal");
    // The position in this list is the number the group keeps in Indice_tipo_cristal. The five
    // composition lists below follow the same order, from family 0 to 4; a later position has no
    // composition list, and its U is typed by hand.
    Items(CBCristal, huecos::FamiliasVidrio());
    CBcrsitalTipo = ListaComposicion(0);
    CBcrsitalTipoD = ListaComposicion(1);
    CBcrsitalTipoDB = ListaComposicion(2);
    CBcrsitalTipoDBB = ListaComposicion(3);
    CBcrsitalTipoDBBB = ListaComposicion(4);
    // The family and its composition share the row: the family alone would widen the entries' column.
    auto* composiciones = new QHBoxLayout;
    composiciones->addWidget(CBCristal);
    for (QComboBox* c : {CBcrsitalTipo, CBcrsitalTipoD, CBcrsitalTipoDB, CBcrsitalTipoDBB, CBcrsitalTipoDBBB})
      composiciones->addWidget(c, 1);
    EUCRISTAL = Edit("EUCRISTAL", "5,70");
    EUCRISTAL->setToolTip("Coef. global de transmisión de calor del cristal");
    EFSCRISTAL = Edit("EFSCRISTAL", "0,85");
    EFSCRISTAL->setToolTip("Factor solar del cristal");
    g->addWidget(Etiqueta("Label190", rotulos::kVidrio), 0, 0);
    g->addLayout(composiciones, 0, 1, 1, 3);
    g->addWidget(Etiqueta("Label191", rotulos::kUVidrio), 1, 0);
    g->addWidget(EUCRISTAL, 1, 1);
    g->addWidget(Etiqueta("Label192", rotulos::kFactorSolarVidrio), 1, 2);
    g->addWidget(EFSCRISTAL, 1, 3);
    CBMarco = platform::qt::Lista("CBMarco");
    Items(CBMarco, huecos::Marcos());
    EUMARCO = Edit("EUMARCO", "5,70");
    EFMARCO = Edit("EFMARCO", "10");
    g->addWidget(Etiqueta("Label196", rotulos::kMarco), 2, 0);
    g->addWidget(CBMarco, 2, 1, 1, 3);
    g->addWidget(Etiqueta("Label200", rotulos::kUMarco), 3, 0);
    g->addWidget(EUMARCO, 3, 1);
    g->addWidget(Etiqueta("Label201", rotulos::kFraccionMarco), 3, 2);
    g->addWidget(EFMARCO, 3, 3);
    CBTipoJuntasVentana = platform::qt::Lista("CBTipoJuntasVentana");
    Items(CBTipoJuntasVentana, huecos::Juntas());
    EPermeabilidad = Edit("EPermeabilidad", "50");
    EPermemaxCTEHueco = Edit("EPermemaxCTEHueco", "");
    // Read only because the loader fills it from the limits table of the climate zone.
    platform::qt::SoloLectura(EPermemaxCTEHueco);
    g->addWidget(Etiqueta("Label202", rotulos::kPermeabilidad), 4, 0);
    g->addWidget(CBTipoJuntasVentana, 4, 1, 1, 3);
    g->addWidget(Etiqueta("Label203", rotulos::kPermeabilidadValor), 5, 0);
    g->addWidget(EPermeabilidad, 5, 1);
    g->addWidget(Etiqueta("Label204", "Permeabilidad max CTE"), 5, 2);
    g->addWidget(EPermemaxCTEHueco, 5, 3);
    CBSombrasFijas = platform::qt::Lista("CBSombrasFijas");
    Items(CBSombrasFijas, huecos::SombrasFijas());
    CBSombraMoviles = platform::qt::Lista("CBSombraMoviles");
    Items(CBSombraMoviles, huecos::SombrasMoviles());
    CBTipoControlVerano = platform::qt::Lista("CBTipoControlVerano");
    Items(CBTipoControlVerano, huecos::ControlesVerano());
    CBTipoControlInvierno = platform::qt::Lista("CBTipoControlInvierno");
    Items(CBTipoControlInvierno, huecos::ControlesInvierno());
    for (QComboBox* c : {CBTipoControlVerano, CBTipoControlInvierno}) c->setMinimumContentsLength(20);
    Label36 = Etiqueta("Label36", rotulos::kSombrasFijas);
    Label193 = Etiqueta("Label193", "Control elementos móviles");
    Label194 = Etiqueta("Label194", rotulos::kControlVerano);
    Label195 = Etiqueta("Label195", rotulos::kControlInvierno);
    g->addWidget(Label36, 6, 0);
    g->addWidget(CBSombrasFijas, 6, 1, 1, 3);
    g->addWidget(Etiqueta("Label206", rotulos::kSombrasMoviles), 7, 0);
    g->addWidget(CBSombraMoviles, 7, 1, 1, 3);
    // The control texts are long ("Automático: Dia (Activo un 90% si le da el sol) Noche(NO Activo)"):
    // each list takes the group's whole width, under its caption.
    g->addWidget(Label193, 8, 0, 1, 4);
    g->addWidget(Label194, 9, 0, 1, 4);
    g->addWidget(CBTipoControlVerano, 10, 0, 1, 4);
    g->addWidget(Label195, 11, 0, 1, 4);
    g->addWidget(CBTipoControlInvierno, 12, 0, 1, 4);
    g->setColumnMinimumWidth(0, 190);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
  }
  c2->addWidget(GBHUecos);
  {
    auto* caja = new QHBoxLayout;
    RGCajaPersiana = platform::qt::GrupoRadio("RGCajaPersiana", rotulos::kCajaPersianas, {"Existe", "No existe"},
                                              RGCajaPersianaItems, this);
    caja->addWidget(RGCajaPersiana);
    // The box's figures go below: beside the choice and the height they would not fit the column.
    GBCajaPersianas = Nombrado(new QGroupBox, "GBCajaPersianas");
    auto* g = new QGridLayout(GBCajaPersianas);
    RGUCajaPersiana = platform::qt::Lista("RGUCajaPersiana");
    Items(RGUCajaPersiana, huecos::ClasesUCaja());
    RGInfCajaPersiana = platform::qt::Lista("RGInfCajaPersiana");
    Items(RGInfCajaPersiana, huecos::ClasesVinfCaja());
    EUCajaPersiana = Edit("EUCajaPersiana", "0,00");
    EVinfCajaPersiana = Edit("EVinfCajaPersiana", "0,00");
    g->addWidget(Etiqueta("Label207", rotulos::kUCaja), 0, 0);
    g->addWidget(RGUCajaPersiana, 0, 1);
    g->addWidget(EUCajaPersiana, 0, 2);
    g->addWidget(Etiqueta("Label208", rotulos::kInfiltracionCaja), 1, 0);
    g->addWidget(RGInfCajaPersiana, 1, 1);
    g->addWidget(EVinfCajaPersiana, 1, 2);
    g->addWidget(Etiqueta("Label209", "P=10Pa"), 1, 3);
    auto* alto = new QVBoxLayout;
    alto->addWidget(Etiqueta("Label210", rotulos::kAlturaCaja));
    EUAlturaPersiana = Edit("EUAlturaPersiana", "0,25");
    alto->addWidget(EUAlturaPersiana);
    alto->addStretch();
    caja->addLayout(alto, 1);
    c2->addLayout(caja);
    c2->addWidget(GBCajaPersianas);
  }
  GBVentanasFMulti = Nombrado(new QGroupBox(rotulos::kFactoresMultiplicativos), "GBVentanasFMulti");
  {
    auto* g = new QGridLayout(GBVentanasFMulti);
    EVARFSV = Edit("EVARFSV", "1,00");
    EVARFSI = Edit("EVARFSI", "1,00");
    EVARUV = Edit("EVARUV", "1,00");
    EVARUI = Edit("EVARUI", "1,00");
    g->addWidget(Etiqueta("Label211", rotulos::kFSVerano), 0, 0);
    g->addWidget(EVARFSV, 0, 1);
    g->addWidget(Etiqueta("Label212", rotulos::kFSInvierno), 0, 2);
    g->addWidget(EVARFSI, 0, 3);
    g->addWidget(Etiqueta("Label213", rotulos::kUVerano), 1, 0);
    g->addWidget(EVARUV, 1, 1);
    g->addWidget(Etiqueta("Label214", rotulos::kUInvierno), 1, 2);
    g->addWidget(EVARUI, 1, 3);
  }
  c2->addWidget(GBVentanasFMulti);
  c2->addStretch(1);  // the room left goes below, not into the rows
  fila->addLayout(c2, 4);

  // Column 3: windows by orientation, sizes, the group's figures and the building's indicators.
  auto* c3 = new QVBoxLayout;
  GBVentanasSombra = Nombrado(new QGroupBox(QString::fromUtf8(rotulos::kHuecosPorOrientacion)), "GBVentanasSombra");
  {
    auto* g = new QGridLayout(GBVentanasSombra);
    static const char* const kEtiquetas[8] = {"Label488", "Label487", "Label486", "Label485",
                                              "Label484", "Label483", "Label482", "Label481"};
    static const char* const kEdits[9] = {"ENHUECON", "ENHUECOO", "ENHUECOSO", "ENHUECOS", "ENHUECOSE",
                                          "ENHUECOE", "ENHUECOH", "ENHUECONE", "ENHUECONO"};
    // Grid row of each edit: the facades N to E, then NE and NO, the horizontal last.
    static constexpr int kFila[9] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    // These captions start empty: MuestraFilasTipoHueco writes them on each load, since they read
    // "Ventana" or "Inclinada" according to the kind of opening.
    for (int i = 0; i < 8; ++i) {
      LabelFila[i] = Etiqueta(kEtiquetas[i], "");
      g->addWidget(LabelFila[i], i, 0);
    }
    Label490 = Etiqueta("Label490", rotulos::kHorizontal);
    g->addWidget(Label490, 8, 0);
    // One index serves three tables: the entry's name, its grid row and, through kColumnasEdits,
    // its window column in the model. Entry 6, ENHUECOH, sits in grid row 8 and holds the count of
    // model column 7.
    for (int i = 0; i < 9; ++i) {
      ENHueco[i] = Edit(kEdits[i], "0");
      ENHueco[i]->setMaximumWidth(50);
      g->addWidget(ENHueco[i], kFila[i], 1);
    }
    BB_N = Nombrado(new QPushButton("Asignar"), "BB_N");
    g->addWidget(BB_N, 0, 2);
    for (int i = 0; i < 5; ++i) {
      BBOrientacion[i] = Nombrado(new QPushButton("Asignar/Sombra"), kBotones[i].nombre);
      g->addWidget(BBOrientacion[i], i + 1, 2);
    }
    BB_Claraboya = Nombrado(new QPushButton("Asignar"), "BB_Claraboya");
    g->addWidget(BB_Claraboya, 8, 2);
  }
  Panel7 = Nombrado(new QWidget, "Panel7");
  {
    auto* g = new QGridLayout(Panel7);
    g->setContentsMargins(0, 0, 0, 0);
    EAncho = Edit("EAncho", "2,00");
    EAlto = Edit("EAlto", "1,00");
    ERetranqueo = Edit("ERetranqueo", "0,00");
    EOB = Edit("EOB", "0,00");
    EOD = Edit("EOD", "0,00");
    Label308 = Etiqueta("Label308", rotulos::kRetranqueo);
    g->addWidget(Etiqueta("Label300", rotulos::kAncho), 0, 0);
    g->addWidget(EAncho, 0, 1);
    g->addWidget(Etiqueta("Label301", rotulos::kAlto), 1, 0);
    g->addWidget(EAlto, 1, 1);
    g->addWidget(Label308, 2, 0);
    g->addWidget(ERetranqueo, 2, 1);
    Label302 = Etiqueta("Label302", rotulos::kDistanciaAlero);
    g->addWidget(Label302, 3, 0);
    g->addWidget(EOB, 3, 1);
    g->addWidget(Etiqueta("Label303", rotulos::kLongitudAlero), 4, 0);
    g->addWidget(EOD, 4, 1);
    BBCalcularPorcSombra = Nombrado(new QPushButton("% sombra"), "BBCalcularPorcSombra");
    BBCalcularPorcSombra->setToolTip("Acceso a estudio fracción sombreada");
    g->addWidget(BBCalcularPorcSombra, 5, 0, 1, 2);
    for (QLineEdit* e : {EAncho, EAlto, ERetranqueo, EOB, EOD}) e->setMinimumWidth(60);
    Image25->setFixedSize(130, 110);
    Image25->setScaledContents(true);
    // Below the sizes it explains, so the column keeps room for the counts beside it.
    g->addWidget(Image25, 6, 0, 1, 2, Qt::AlignHCenter);
  }
  {
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(GBVentanasSombra);
    arriba->addWidget(Panel7);
    c3->addLayout(arriba);
  }
  GBGlobalHueco = Nombrado(new QGroupBox("Global Hueco"), "GBGlobalHueco");
  {
    auto* g = new QGridLayout(GBGlobalHueco);
    EUHueco = Edit("EUHueco", "");
    EUmaxCTEHueco = Edit("EUmaxCTEHueco", "");
    EFSHueco = Edit("EFSHueco", "");
    EqHueco = Edit("EqHueco", "");
    for (QLineEdit* e : {EUHueco, EUmaxCTEHueco, EFSHueco, EqHueco}) e->setReadOnly(true);
    g->addWidget(Etiqueta("Label304", "U hueco (W/m2K)  "), 0, 0);
    g->addWidget(EUHueco, 0, 1);
    g->addWidget(Etiqueta("Label305", "Umax CTE"), 0, 2);
    g->addWidget(EUmaxCTEHueco, 0, 3);
    g->addWidget(Etiqueta("Label306", "Factor solar hueco "), 1, 0);
    g->addWidget(EFSHueco, 1, 1);
    g->addWidget(Etiqueta("Label307", "q grupo (kWh/m2)"), 1, 2);
    g->addWidget(EqHueco, 1, 3);
    // The code years whose window U limits the help pictures show.
    auto* limites = new QHBoxLayout;
    limites->addWidget(Etiqueta("LabelValoresMaximosHueco", "Valores máximos (CTE-HE1)"));
    limites->addWidget(Etiqueta("Label2019Hueco", "2019"));
    limites->addWidget(platform::qt::BotonAyuda("BitBtn37", "Ayuda"));
    limites->addWidget(Etiqueta("Label2013Hueco", "2013"));
    limites->addWidget(platform::qt::BotonAyuda("BitBtn56", "Ayuda"));
    limites->addStretch();
    g->addLayout(limites, 2, 0, 1, 4);
  }
  c3->addWidget(GBGlobalHueco);
  Panel10 = Nombrado(new QWidget, "Panel10");
  {
    auto* g = new QGridLayout(Panel10);
    g->setContentsMargins(0, 0, 0, 0);
    GroupBox4 = Nombrado(new QGroupBox("Edificio CTE"), "GroupBox4");
    auto* e = new QGridLayout(GroupBox4);
    EqEdificio = Edit("EqEdificio", "");
    EKlimCTEEdificio = Edit("EKlimCTEEdificio", "");
    En50CTE = Edit("En50CTE", "");
    EKlimmaxCTEEdificio = Edit("EKlimmaxCTEEdificio", "");
    EqmaxCTEEdificio = Edit("EqmaxCTEEdificio", "");
    En50maxCTE = Edit("En50maxCTE", "");
    ECompacidad = Edit("ECompacidad", "");
    // En50CTE is left out on purpose: a measured n50 can be typed there. The loader switches it
    // between editable and read only according to the n50 type.
    for (QLineEdit* x : {EqEdificio, EKlimCTEEdificio, EKlimmaxCTEEdificio, EqmaxCTEEdificio, En50maxCTE, ECompacidad})
      x->setReadOnly(true);
    for (QLineEdit* x :
         {EqEdificio, EKlimCTEEdificio, En50CTE, EKlimmaxCTEEdificio, EqmaxCTEEdificio, En50maxCTE, ECompacidad})
      platform::qt::AnchoPara(x, "000,000");
    Label267 = Etiqueta("Label267", rotulos::kN50);
    Label268 = Etiqueta("Label268", "n50max (h-1)  CTE");
    Label311 = Etiqueta("Label311", "n50");
    CBKlim = Nombrado(new QCheckBox("Comp.."), "CBKlim");
    CBq = Nombrado(new QCheckBox("Comp."), "CBq");
    e->addWidget(Etiqueta("Label264", "K (W/m2K)"), 0, 0);
    e->addWidget(EKlimCTEEdificio, 0, 1);
    e->addWidget(Etiqueta("Label265", "Klim CTE"), 0, 2);
    e->addWidget(EKlimmaxCTEEdificio, 0, 3);
    e->addWidget(Etiqueta("Label266", "(W/m2K)"), 0, 4);
    e->addWidget(CBKlim, 0, 5);
    e->addWidget(Etiqueta("Label262", "q sol,julio (kWh/m2)"), 1, 0);
    e->addWidget(EqEdificio, 1, 1);
    e->addWidget(Etiqueta("Label263", "qmax Sol,julio CTE"), 1, 2);
    e->addWidget(EqmaxCTEEdificio, 1, 3);
    e->addWidget(CBq, 1, 5);
    e->addWidget(Label267, 2, 0);
    e->addWidget(En50CTE, 2, 1);
    e->addWidget(Label268, 2, 2);
    e->addWidget(En50maxCTE, 2, 3);
    e->addWidget(Label311, 2, 4);
    e->addWidget(CBn50, 2, 5);
    e->addWidget(Etiqueta("Label269", "Compacidad"), 3, 0);
    e->addWidget(ECompacidad, 3, 1);
    g->addWidget(GroupBox4, 0, 0);
    LabelAvisosHE1 = Etiqueta("LabelAvisosHE1", "");
    LabelAvisosHE1->setWordWrap(true);
    LabelAvisosHE1->setStyleSheet("color: rgb(170, 0, 0);");
    g->addWidget(LabelAvisosHE1, 1, 0);
  }
  c3->addWidget(Panel10);
  c3->addStretch();
  fila->addLayout(c3, 3);
  // The casts give the braced list one element type, without which the loop would not compile with
  // these mixed pointers. CBHueco is shown again by the loader when the work mode asks for it.
  for (QWidget* w : {static_cast<QWidget*>(CBKlim), static_cast<QWidget*>(CBq), static_cast<QWidget*>(CBHueco)})
    w->hide();

  // The shade chart, over the right part of the page when shown.
  PanelSombrasRetran->setParent(TSHuecos);
  // The panel is a child of the page outside its layout and lies over other controls; without its
  // own filled background they would show through. BBCalcularPorcSombraClick gives it its place
  // and size.
  PanelSombrasRetran->setAutoFillBackground(true);
  {
    auto* lay = new QVBoxLayout(PanelSombrasRetran);
    auto* chart = new QChart;
    platform::qt::LocalizaNumeros(chart);
    chart->setTitle(QString::fromUtf8("Porcentaje en sombra debido a alero y retranqueo"));
    auto* x = new QValueAxis;
    x->setRange(1, 24);
    x->setTickCount(24);
    x->setLabelFormat("%.0f");
    x->setTitleText("hora solar del día");
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTitleText("Porcentaje sombra (%)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The series are added in the order of kSeries, and CalculaPorcentajeSombra finds them again
    // by position. A series has to be in the chart before an axis can be attached to it, so
    // addSeries goes first.
    for (const char* t : kSeries) {
      auto* s = new QLineSeries;
      s->setName(QString::fromUtf8(t));
      chart->addSeries(s);
      s->attachAxis(x);
      s->attachAxis(y);
    }
    Chart9 = Nombrado(new QChartView(chart), "Chart9");
    Chart9->setRenderHint(QPainter::Antialiasing);
    RGOrienta = platform::qt::GrupoRadio(
        "RGOrienta", "Orientación", {"Norte", "Este", "Sureste", "Sur", "Suroeste", "Oeste"}, RGOrientaItems, this);
    auto* botones = new QHBoxLayout;
    BitBtn31 = Nombrado(new QPushButton("Copiar"), "BitBtn31");
    BitBtn31->setToolTip("Pone el contenido del gráfico en el portapapeles");
    BitBtn32 = Nombrado(new QPushButton("Imprimir"), "BitBtn32");
    BBOcultarPorcSombra = Nombrado(new QPushButton("Ocultar"), "BBOcultarPorcSombra");
    botones->addWidget(RGOrienta);
    botones->addStretch();
    for (QPushButton* b : {BitBtn31, BitBtn32, BBOcultarPorcSombra}) botones->addWidget(b, 0, Qt::AlignBottom);
    lay->addWidget(Chart9, 1);
    lay->addLayout(botones);
  }
  PanelSombrasRetran->hide();
  auto* hoja = new QVBoxLayout(TSHuecos);
  hoja->setContentsMargins(0, 0, 0, 0);
  hoja->addWidget(PVentanas);
}

// The controls are direct children of GBObstaculos with no layout, so their places are fixed and
// do not follow a resize. GBObstaculos must exist beforehand.
void TDefEdificio::ConstruyeObstaculos() {
  // Fixed places (pixels) over the pictures, as the panel was drawn.
  auto* p = GBObstaculos;
  // The pictures are created first because later children are stacked above earlier ones. The
  // entries that lie over the picture would otherwise be covered by it.
  ImagenObstaculo = Nombrado(new QLabel(p), "ImagenObstaculo");
  ImagenObstaculo->setGeometry(150, 90, 640, 300);
  ImagenObstaculo->setScaledContents(true);
  Image4 = Nombrado(new QLabel(p), "Image4");
  Image4->setGeometry(16, 420, 300, 200);
  Image4->setScaledContents(true);
  Image3 = Nombrado(new QLabel(p), "Image3");
  Image3->setGeometry(340, 420, 300, 200);
  Image3->setScaledContents(true);
  Label38 = Nombrado(new QLabel("Distancias en metros", p), "Label38");
  Label38->move(16, 60);
  auto* grupo = Nombrado(new QLabel("Grupo", p), "Label37");
  grupo->move(16, 30);
  EGrupoSeleccionado = Nombrado(new QLineEdit(p), "EGrupoSeleccionado");
  EGrupoSeleccionado->setGeometry(70, 26, 120, 22);
  EGrupoSeleccionado->setReadOnly(true);
  EOrientacion = Nombrado(new QLineEdit(p), "EOrientacion");
  // This hidden entry is the pop-up's memory: MuestraObstaculosGrupo writes the code of the open
  // column in it, and GuardaObstaculos reads it back to know where the figures belong.
  EOrientacion->hide();
  Label35 = Nombrado(new QLabel("Nº Total", p), "Label35");
  Label35->move(210, 30);
  ENVent = Nombrado(new QLineEdit(p), "ENVent");
  ENVent->setGeometry(270, 26, 50, 22);
  ENVent->setReadOnly(true);
  ESVent = Nombrado(new QLineEdit("0", p), "ESVent");
  ESVent->resize(56, 22);
  ESVent->setToolTip(QString::fromUtf8(rotulos::kSeparacionVentanas));
  // Height and distance entries share one index, the direction's position in
  // huecos::CodigosObstaculos. These names must follow the order of that list, because
  // IndiceDireccion and GuardaObstaculos use its positions directly.
  static const char* const kH[5] = {"EhO", "EhSO", "EhS", "EhSE", "EhE"};
  static const char* const kD[5] = {"EdO", "EdSO", "EdS", "EdSE", "EdE"};
  for (int i = 0; i < 5; ++i) {
    EhObst[i] = Nombrado(new QLineEdit("0", p), kH[i]);
    EdObst[i] = Nombrado(new QLineEdit("0", p), kD[i]);
    EhObst[i]->setToolTip(QString::fromUtf8(rotulos::kAlturaObstaculo));
    EdObst[i]->setToolTip(QString::fromUtf8(rotulos::kDistanciaObstaculo));
    for (QLineEdit* e : {EhObst[i], EdObst[i]}) {
      e->resize(56, 22);
      // They start hidden; MuestraObstaculosGrupo shows just the pairs that the open column uses.
      e->hide();
    }
  }
  BBObstaculos = Nombrado(new QPushButton("Ocultar", p), "BBObstaculos");
  BBObstaculos->move(340, 26);
  Nombrado(new QLabel("Procedimiento", p), "LabelProcedimientoObstaculos")->move(16, 100);
  QPushButton* procedimiento = platform::qt::BotonAyuda("BitBtn33", "Ayuda");
  procedimiento->setParent(p);
  procedimiento->move(16, 120);
}

void TDefEdificio::ConstruyeCopia() {
  auto* lay = new QVBoxLayout(AsignarPropiedades);
  Label218 = Etiqueta("Label218", "Copiar las propiedades térmicas de los huecos grupo XX a:");
  Label34 = Etiqueta("Label34", "(Sólo aplicable a ventanas, no a puertas ni lucernarios)");
  lay->addWidget(Label218);
  lay->addWidget(Label34);
  auto* cuerpo = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  ListCopia = Nombrado(new QListWidget, "ListCopia");
  ListCopia->setMaximumWidth(320);
  CBGTodos = Nombrado(new QCheckBox("Todos los grupos"), "CBGTodos");
  izquierda->addWidget(ListCopia);
  izquierda->addWidget(CBGTodos);
  cuerpo->addLayout(izquierda);
  auto* familias = new QVBoxLayout;
  // The member pointer is taken by reference, so the helper creates the box and also stores it in
  // the class. The boxes start ticked, and BitBtn3Click does not reset them, so the user's last
  // choice of properties is kept when the panel is opened again.
  auto casilla = [&](QCheckBox*& c, const char* nombre, const char* texto) {
    c = Nombrado(new QCheckBox(QString::fromUtf8(texto)), nombre);
    c->setChecked(true);
    familias->addWidget(c);
  };
  casilla(CBCristalCopia, "CBCristalCopia", "Tipo de cristal");
  casilla(CBMarcoCopia, "CBMarcoCopia", "Tipo de marco");
  casilla(CBTipoModificadoresCopia, "CBTipoModificadoresCopia", "Modificadores generales");
  casilla(CBSombrasCopia, "CBSombrasCopia", "Tipo Sombras fijas");
  casilla(CBSombraMovilesCopia, "CBSombraMovilesCopia", "Tipo Sombras móviles");
  casilla(CBTipoControlCopia, "CBTipoControlCopia", "Tipo control dispositivos móviles");
  casilla(CBPermeabilidadCopia, "CBPermeabilidadCopia", "Permeabilidad");
  casilla(CBCajaPersianasCopia, "CBCajaPersianasCopia", "Tipo Caja persinas");
  BitBtnAplicarPropGrupos = Nombrado(new QPushButton("Aplicar"), "BitBtnAplicarPropGrupos");
  BitBtnOcultarPropGrupos = Nombrado(new QPushButton("Ocultar"), "BitBtnOcultarPropGrupos");
  familias->addSpacing(12);
  familias->addWidget(BitBtnAplicarPropGrupos);
  familias->addWidget(BitBtnOcultarPropGrupos);
  familias->addStretch();
  cuerpo->addLayout(familias);
  cuerpo->addStretch();
  lay->addLayout(cuerpo, 1);
}

// Builds the two pop-ups and then connects the page. It has to run after ConstruyeHuecos and just
// once: the connections need the controls of both, and a second run would make the handlers act
// twice.
void TDefEdificio::ConectaHuecos() {
  ConstruyeObstaculos();
  ConstruyeCopia();
  connect(LVHuecos, &QListWidget::itemClicked, this, [this] { LVHuecosClick(); });
  connect(BVentanasMas, &QPushButton::clicked, this, &TDefEdificio::BVentanasMasClick);
  connect(BVentanasMenos, &QPushButton::clicked, this, &TDefEdificio::BVentanasMenosClick);
  connect(BitBtn3, &QPushButton::clicked, this, &TDefEdificio::BitBtn3Click);
  EnlazaAlSalir(ENombreGrupo, &TDefEdificio::ENombreGrupoExit);
  platform::qt::AlPulsar(RGTipoHuecoItems, [this] { RGTipoHuecoClick(); });
  connect(CBHueco, &QCheckBox::clicked, this, &TDefEdificio::PropiedadExit);
  platform::qt::AlElegir(CBCristal, [this] { CBCristalChange(); });
  // The five composition lists share one handler, which needs no argument: GuardaVidrio works out
  // the list in use from the family selected.
  for (QComboBox* c : {CBcrsitalTipo, CBcrsitalTipoD, CBcrsitalTipoDB, CBcrsitalTipoDBB, CBcrsitalTipoDBBB})
    platform::qt::AlElegir(c, [this] { CBcrsitalTipoChange(); });
  platform::qt::AlElegir(CBMarco, [this] { CBMarcoChange(); });
  platform::qt::AlElegir(CBTipoJuntasVentana, [this] { CBTipoJuntasVentanaChange(); });
  platform::qt::AlElegir(CBSombrasFijas, [this] { CBSombrasFijasChange(); });
  platform::qt::AlElegir(CBSombraMoviles, [this] { CBSombraMovilesChange(); });
  platform::qt::AlElegir(CBTipoControlVerano, [this] { CBTipoControlVeranoChange(); });
  platform::qt::AlElegir(CBTipoControlInvierno, [this] { CBTipoControlInviernoChange(); });
  platform::qt::AlElegir(CBn50, [this] { CBn50Change(); });
  platform::qt::AlElegir(CBVisualizacionResidencial, [this] { CBVisualizacionChange(); });
  platform::qt::AlElegir(CBVisualizacion, [this] { CBVisualizacionChange(); });
  platform::qt::AlPulsar(RGCajaPersianaItems, [this] { RGCajaPersianaClick(); });
  platform::qt::AlElegir(RGUCajaPersiana, [this] { RGUCajaPersianaChange(); });
  platform::qt::AlElegir(RGInfCajaPersiana, [this] { RGInfCajaPersianaChange(); });
  // Leaving an edit stores it; the shutter-box and multiplier edits also on entering.
  for (QLineEdit* e : {EUMARCO, EFMARCO, EFSCRISTAL, EPermeabilidad})
    platform::qt::AlCambiar(e, [this] { PropiedadExit(); });
  platform::qt::AlCambiar(EUCRISTAL, [this] { EUCRISTALExit(); });
  for (QLineEdit* e : {EVARFSV, EVARFSI, EVARUV, EVARUI}) EnlazaAlSalir(e, &TDefEdificio::GuardaFactoresHueco);
  for (QLineEdit* e : {EUCajaPersiana, EVinfCajaPersiana, EUAlturaPersiana})
    EnlazaAlSalir(e, &TDefEdificio::EVinfCajaPersianaExit);
  for (QLineEdit* e : ENHueco) platform::qt::AlCambiar(e, [this] { ENHUECONExit(); });
  for (QLineEdit* e : {EOD, EOB, EAncho, EAlto, ERetranqueo}) platform::qt::AlCambiar(e, [this] { EODExit(); });
  platform::qt::AlCambiar(En50CTE, [this] { En50CTEExit(); });
  connect(BBCalcularPorcSombra, &QPushButton::clicked, this, &TDefEdificio::BBCalcularPorcSombraClick);
  connect(BBOcultarPorcSombra, &QPushButton::clicked, this, &TDefEdificio::BBOcultarPorcSombraClick);
  platform::qt::AlPulsar(RGOrientaItems, [this] { RGOrientaClick(); });
  connect(BitBtn31, &QPushButton::clicked, this, &TDefEdificio::BitBtn31Click);
  connect(BitBtn32, &QPushButton::clicked, this, &TDefEdificio::BitBtn32Click);
  // The index is captured by value because the lambda runs long after the loop has ended; a
  // reference to i would then be dangling.
  for (int i = 0; i < 5; ++i)
    connect(BBOrientacion[i], &QPushButton::clicked, this, [this, i] { AbreObstaculos(kBotones[i].codigo); });
  connect(BB_N, &QPushButton::clicked, this, &TDefEdificio::BB_NClick);
  connect(BB_Claraboya, &QPushButton::clicked, this, &TDefEdificio::BB_ClaraboyaClick);
  connect(BBObstaculos, &QPushButton::clicked, this, &TDefEdificio::BBObstaculosClick);
  for (QLineEdit* e : {ESVent, EhObst[0], EhObst[1], EhObst[2], EhObst[3], EhObst[4], EdObst[0], EdObst[1], EdObst[2],
                       EdObst[3], EdObst[4]})
    platform::qt::AlCambiar(e, [this] { GuardaObstaculos(); });
  connect(CBGTodos, &QCheckBox::clicked, this, &TDefEdificio::CBGTodosClick);
  connect(BitBtnAplicarPropGrupos, &QPushButton::clicked, this, &TDefEdificio::BitBtnAplicarPropGruposClick);
  connect(BitBtnOcultarPropGrupos, &QPushButton::clicked, this, &TDefEdificio::BitBtnOcultarPropGruposClick);
}

// ---------------- group list and loading ----------------

int TDefEdificio::GrupoSeleccionado() {
  // Returns the group's number counted from 1, so callers subtract 1 before asking the building
  // for it: row 2 of the list gives 3, used as GetHuecos(2). An empty list or a single line gives
  // 1. With several lines and none selected, the first one is selected as a side effect and 1 is
  // returned.
  const int n = LVHuecos->count();
  if (n == 1) return 1;
  int fila = LVHuecos->currentRow();
  if (fila < 0 || fila >= n) {
    if (n == 0) return 1;
    LVHuecos->setCurrentRow(0);
    fila = 0;
  }
  return fila + 1;
}

// Stores what is typed in the page without redrawing it. The functions called act on the entries
// whose text was changed, so running this with nothing typed leaves the figures alone; the one
// exception is the CBHueco box, whose state GuardaPropiedadesHueco writes each time.
void TDefEdificio::GuardaPaginaHuecos() {
  // The obstacle pop-up open over the page: what is typed there is stored by every command too.
  if (GBObstaculos->isVisible()) GuardaObstaculos();
  GuardaN50();
  GuardaNumeroVentanas();
  GuardaSombraHueco();
  GuardaFactoresHueco();
  GuardaPropiedadesHueco();
  GuardaCajaPersiana();
}

void TDefEdificio::TSHuecosShow() {
  {
    const QSignalBlocker b(LVHuecos);
    // One line per group (one when the building has none), the first selected.
    if (LVHuecos->count() == 0) {
      // These empty lines are placeholders that give the loader a row to select; it rebuilds the
      // list with the real names. At least one is made even for a building without groups, since
      // the loader then creates the first group.
      const int n = std::max(1, Activo().NumHuecos());
      for (int i = 0; i < n; ++i) LVHuecos->addItem(QString());
    }
    // Showing the page goes back to the first group, whatever was selected when it was left.
    LVHuecos->setCurrentRow(0);
  }
  CargaPaginaHuecos();
}

// Carries data one way, from the model to the controls, and overwrites the texts of the entries. A
// handler must therefore store what the user typed before calling it. The steps are ordered:
// selection, list, the group's fields, indicators, colour scheme and finally the compliance
// colours, which read the texts shown.
void TDefEdificio::CargaPaginaHuecos() {
  ++CargasHuecos;
  // The thermal-bridge page shows the building too, as its own show does.
  CargaPaginaPuentes();
  CargaLongitudesPuentes();
  MuestraModoLongitudesPuentes();
  Edificio& e = Activo();
  const Localizacion loc = e.GetLocalizacion();
  const DatosGenerales dg = e.GetDatosGenerales();
  // The number is taken before the list is cleared further down, because clearing it loses the
  // current row.
  int g = GrupoSeleccionado();

  // A building without groups (only from outside the page) gets one, so every handler has its group.
  if (e.NumHuecos() == 0) new Huecos(&e);
  const bool sinColumnasLimite = !ConComprobacionesCTE(dg.Tiposimulacion);
  // The box appears when the simulation type has CTE checks and the work mode is that of an
  // existing building; in other cases the group's mark is kept but not offered.
  CBHueco->setVisible(!sinColumnasLimite && EsExistente(dg.Modo_trabajo));
  CBKlim->hide();
  CBq->hide();

  // Window limits of the zone; without its row no limit is shown and nothing turns red.
  const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
  // Null when there are no tables or the zone has no row in them. The row is reached through
  // tablas, which stays in scope for the whole function because the lambda below keeps using the
  // pointer.
  const FilaLimites* limites = tablas ? tablas->Fila(kFormaValorMaximoU, loc.zona_temperatura) : nullptr;
  auto limite = [&](const char* atributo) -> std::optional<float> {
    return limites ? limites->Valor(atributo) : std::nullopt;
  };

  {
    // The rebuild clears and refills the list with its signals blocked, so that the row changes in
    // between are not announced as selections.
    const QSignalBlocker b(LVHuecos);
    LVHuecos->clear();
    const int n = e.NumHuecos();
    // The list may have held more lines than the building has groups now. A number past the end
    // falls back to group 1: number 4 with three groups left becomes 1.
    if (g > n) g = 1;
    for (int i = 0; i < n; ++i) {
      auto* item = new QListWidgetItem(Q(e.GetHuecos(i)->Nombre_hueco), LVHuecos);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // The tick follows the selected row and is more than decoration: BitBtn3Click reads it to
      // tell the source group from the possible destinations.
      item->setCheckState(i == g - 1 ? Qt::Checked : Qt::Unchecked);
    }
    LVHuecos->setCurrentRow(g - 1);
  }
  // Valid because there is at least one group by now and g was brought into range above. The
  // reference holds only as long as the group is not removed from the building.
  Huecos& h = *e.GetHuecos(g - 1);

  ENombreGrupo->setText(Q(h.Nombre_hueco));
  Pon(CBTipoJuntasVentana, h.Indice_tipo_junta);
  PonTecleado(EPermeabilidad, h.Permeabilidad_Ventanas, 0);
  // Class 0 is the one with a typed permeability. With another class the figure comes from the
  // catalogue through GuardaTipoJunta, so the entry is locked and takes the grey background.
  platform::qt::EditEditable(EPermeabilidad, h.Indice_tipo_junta == 0);
  if (h.Indice_tipo_junta != 0) Fondo(EPermeabilidad, kBarra);
  platform::qt::SeleccionaGrupo(RGCajaPersianaItems, h.Existe_Caja_persiana);
  Pon(RGUCajaPersiana, h.Tipo_de_U_Caja_persiana);
  Pon(RGInfCajaPersiana, h.Tipo_de_Vinf_Caja_persiana);
  platform::qt::SeleccionaGrupo(RGTipoHuecoItems, h.Tipo_de_hueco);
  PonTecleado(EVinfCajaPersiana, h.Vinf_Caja_de_persiana_m3_h, 2);
  PonTecleado(EUCajaPersiana, h.U_Caja_de_persiana_W_m2K, 2);
  PonTecleado(EUAlturaPersiana, h.Altura_Caja_de_persiana_m, 2);
  // The summer and winter control lists have a meaning only with a movable shading device; index 0
  // stands for none, and the captions and lists are hidden together.
  const bool movil = h.Indice_tipo_sombra_movil != 0;
  for (QWidget* w :
       {static_cast<QWidget*>(Label193), static_cast<QWidget*>(Label194), static_cast<QWidget*>(CBTipoControlVerano),
        static_cast<QWidget*>(Label195), static_cast<QWidget*>(CBTipoControlInvierno)})
    w->setVisible(movil);
  // The field holds the position of the radio button, not a yes or no: 0 is "Existe" and 1 is "No
  // existe". Testing it as a boolean would turn the meaning round.
  const bool caja = h.Existe_Caja_persiana == 0;
  GBCajaPersianas->setVisible(caja);
  if (caja) {
    // Class 3 unlocks the entry for a typed value; classes 0 to 2 lock it. An index outside 0 to
    // 3, such as -1 for no choice, leaves the entry as it was.
    if (h.Tipo_de_U_Caja_persiana >= 0 && h.Tipo_de_U_Caja_persiana <= 3)
      platform::qt::EditEditable(EUCajaPersiana, h.Tipo_de_U_Caja_persiana == 3);
    if (h.Tipo_de_Vinf_Caja_persiana >= 0 && h.Tipo_de_Vinf_Caja_persiana <= 3)
      platform::qt::EditEditable(EVinfCajaPersiana, h.Tipo_de_Vinf_Caja_persiana == 3);
  }
  MuestraFilasTipoHueco(h.Tipo_de_hueco);

  Pon(CBCristal, h.Indice_tipo_cristal);
  QComboBox* listas[5] = {CBcrsitalTipo, CBcrsitalTipoD, CBcrsitalTipoDB, CBcrsitalTipoDBB, CBcrsitalTipoDBBB};
  // Just the list of the group's family is visible and filled. With a family index above 4 the
  // loop hides the five of them, because the glass is then described by typed figures.
  for (int f = 0; f < 5; ++f) {
    listas[f]->setVisible(f == h.Indice_tipo_cristal);
    if (f == h.Indice_tipo_cristal) Pon(listas[f], h.Indice_cristal_concreto);
  }
  Pon(CBMarco, h.Indice_marco);
  Pon(CBSombrasFijas, h.Indice_tipo_sombra_fija);
  Pon(CBSombraMoviles, h.Indice_tipo_sombra_movil);
  Pon(CBTipoControlVerano, h.Indice_tipo_control_Verano);
  Pon(CBTipoControlInvierno, h.Indice_tipo_control_Invierno);
  PonTecleado(EUCRISTAL, h.U_cristal_W_m2K, 2);
  platform::qt::EditEditable(EUCRISTAL, h.Indice_tipo_cristal > 4);
  PonTecleado(EFSCRISTAL, h.FS_cristal_tanto_por_uno, 2);
  PonTecleado(EUMARCO, h.U_marco_W_m2K, 2);
  platform::qt::EditEditable(EUMARCO, h.Indice_marco == huecos::kMarcoOtros);
  {
    // A fraction typed with decimals shows them ("12,5" is no 12).
    const float f = h.Fraccion_marco_tanto_por_cien;
    // The value 10 equals its rounding and shows as "10"; 12.5 rounds to 13, differs, and shows
    // one decimal. This affects the text alone: a stored 12.25 also gets one decimal, but the
    // model keeps 12.25.
    PonNumero(EFMARCO, f, f == std::round(f) ? 0 : 1);
  }
  PonTecleado(EVARFSV, h.Valor_multiplicativo_FS_verano, 2);
  PonTecleado(EVARFSI, h.Valor_multiplicativo_FS_invierno, 2);
  PonTecleado(EVARUV, h.Valor_multiplicativo_U_verano, 2);
  PonTecleado(EVARUI, h.Valor_multiplicativo_U_invierno, 2);
  // The entries do not match the columns one to one: entry 6 reads column 7, the horizontal one,
  // and entries 7 and 8 read NE and NO. GuardaNumeroVentanas uses the same table for the way back.
  for (int i = 0; i < 9; ++i) ENHueco[i]->setText(QString::number(h.GetColumna(kColumnasEdits[i])->NumVentanas()));
  PonTecleado(EAncho, h.Ancho_m, 2);
  PonTecleado(EAlto, h.Alto_m, 2);
  PonTecleado(ERetranqueo, h.Retranqueo_m, 2);
  PonTecleado(EOB, h.Distancia_alero_m, 2);
  PonTecleado(EOD, h.Longitud_alero_m, 2);

  PonNumero(EUHueco, TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 2);
  MuestraFactorSolarHueco();
  // The numbers are positions in the RGTipoHueco group: 1 is a door and 3 a shop window. Windows
  // and skylights, 0 and 2, share the general limit "HuecosMax".
  const char* clave = h.Tipo_de_hueco == 1 ? "PuertasMax" : h.Tipo_de_hueco == 3 ? "EscaparateMax" : "HuecosMax";
  const std::optional<float> umax = limite(clave);
  const std::optional<float> permax = limite("PermeabilidadMax");
  // A missing limit is shown as "-" and not as 0, which would read as a limit that any opening
  // exceeds.
  if (umax)
    PonNumero(EUmaxCTEHueco, *umax, 2);
  else
    EUmaxCTEHueco->setText("-");
  if (permax)
    PonNumero(EPermemaxCTEHueco, *permax, 0);
  else
    EPermemaxCTEHueco->setText("-");

  // Must come before the n50 entry is set and before the colours: it fills the indicator entries,
  // a measured n50 is then written over the one it put, and the colouring compares the resulting
  // texts.
  CalculaIndicadoresHE1(g);
  BB_N->hide();
  RellenaArbolHuecos();
  CBVisualizacion->hide();
  CBVisualizacionResidencial->show();

  // The text must be exactly "Medido", as CBn50Change writes it; another value is handled as
  // theoretical and the entry is locked.
  if (dg.Tipon50 == "Medido") {
    Pon(CBn50, 1);
    platform::qt::EditEditable(En50CTE, true);
    PonNumero(En50CTE, dg.Valorn50, 2);
  } else {
    Pon(CBn50, 0);
    En50CTE->setReadOnly(true);
  }
  // The scheme's colours go on first, so that the compliance colours set below are the ones that
  // remain. In the other order the scheme could cover a red mark.
  ColoreaPaneles(estado_.EsquemaColor);

  // Compliance colours, comparing what the edits show.
  const bool certifica = JuzgaLimitesCTE(dg.Tiposimulacion);
  // For a simulation type that is not judged, the building's indicators are hidden as a whole and
  // the colouring is skipped.
  Panel10->setVisible(certifica);
  if (certifica) {
    // Reading the rounded text keeps the colour in step with what the user sees. With a limit of
    // 1,80, a U of 1.804 shows as 1,80 and stays white, while 1.806 shows as 1,81 and turns red.
    auto lee = [](const QLineEdit* x) { return TFunBas::NumeroDeTexto(S(x->text())); };
    const bool nuevo = EsNuevo(dg.Modo_trabajo);
    // Whether the U limit applies depends on the building and on the group's rehabilitation mark.
    // Where it does not, the U takes the neutral grey, which tells "not judged" from "complies".
    if (TFunBas::LimiteUJuzga(e, h.HuecoReh)) {
      // The test for umax comes first, so the "-" of a missing limit is not read as a number.
      // Without a limit the entry is white.
      Fondo(EUHueco, umax && lee(EUHueco) > lee(EUmaxCTEHueco) ? kRojo : kBlanco);
      if (permax && lee(EPermeabilidad) > *permax)
        Fondo(EPermeabilidad, kRojo);
      else
        Fondo(EPermeabilidad, h.Indice_tipo_junta != 0 ? kBarra : kBlanco);
    } else {
      Fondo(EUHueco, kBarra);
    }
    // The limit's entry is empty as long as no compactness has been computed, and "-" when the
    // calculation gives no limit. Both mean that there is nothing to compare K with.
    const bool hayK = !EKlimmaxCTEEdificio->text().isEmpty() && EKlimmaxCTEEdificio->text() != "-";
    // K has a limit where the K and solar-control requirement applies, as the compliance window judges it.
    if (nuevo || (EsExistente(dg.Modo_trabajo) && TFunBas::ExigenciaSeAplica(e, "HE1Kq")))
      Fondo(EKlimCTEEdificio, hayK && lee(EKlimCTEEdificio) > lee(EKlimmaxCTEEdificio) ? kRojo : kBlanco);
    // "-" here means that the solar control indicator has no value for the building, so it cannot
    // exceed its limit.
    const bool hayQ = EqEdificio->text() != "-";
    if (nuevo || (EsExistente(dg.Modo_trabajo) && TFunBas::ExigenciaSeAplica(e, "HE1Kq")))
      Fondo(EqEdificio, hayQ && lee(EqEdificio) > lee(EqmaxCTEEdificio) ? kRojo : kBlanco);
    // The n50 is coloured for new buildings whose first space has more than 120 m2 of habitable
    // floor; exactly 120 does not count. Two dashes or one mean no comparison and a white entry.
    if (e.GetRecinto(0)->Suelo_habitable_m2 > 120 && nuevo) {
      const bool hay = En50CTE->text() != "-" && En50maxCTE->text() != "-";
      En50CTE->setStyleSheet(hay && lee(En50CTE) > lee(En50maxCTE) ? kRojo : kBlanco);
    }
  }
  {
    // The box has to mirror the model even while it is hidden: GuardaPropiedadesHueco copies its
    // state into HuecoReh on each store, so a box left over from another group would mark this one
    // wrongly.
    const QSignalBlocker b(CBHueco);
    CBHueco->setChecked(h.HuecoReh == 1);
  }
}

void TDefEdificio::MuestraFactorSolarHueco() {
  PonNumero(EFSHueco, huecos::FactorSolarHueco(*Activo().GetHuecos(GrupoSeleccionado() - 1)), 2);
}

void TDefEdificio::MuestraFilasTipoHueco(int tipo) {
  const DatosGenerales dg = Activo().GetDatosGenerales();
  // A shop window stands in a facade as windows and doors do (the solar control and the hourly
  // run take it so); only skylights lie on the roof.
  const bool fachada = tipo != huecos::kTipoLucernario;
  // Same order as the rows of LabelFila and as the facade counts beside them, with NE and NO after
  // E. A change here without the others would put a caption beside the wrong count.
  static const char* const kOri[8] = {"N", "O", "SO", "S", "SE", "E", "NE", "NO"};
  // The orientation ends the caption: trailing dots read as a caption cut short.
  for (int i = 0; i < 8; ++i) LabelFila[i]->setText(QString::fromUtf8(fachada ? "Ventana " : "Inclinada ") + kOri[i]);
  // The horizontal count belongs to skylights alone. RGTipoHuecoClick empties it when the kind
  // changes, so no windows stay behind in a hidden entry.
  ENHueco[6]->setVisible(!fachada);
  Label490->setVisible(!fachada);
  // A skylight has no setback nor eave distance: their captions go with their entries.
  for (QWidget* w : {static_cast<QWidget*>(EOB), static_cast<QWidget*>(ERetranqueo), static_cast<QWidget*>(Label308),
                     static_cast<QWidget*>(Label302)})
    w->setVisible(fachada);
  // The fixed device a facade opening holds is shown and certified.
  Label36->setVisible(fachada);
  CBSombrasFijas->setVisible(fachada);
  const bool terciario = dg.EsTerciario();
  for (QPushButton* b : BBOrientacion) {
    b->setText(fachada ? "Asignar/Sombra" : "Asignar");
    // The two kinds follow different rules: on a facade the buttons depend on the view mode and
    // disappear in "Simplificado"; for a skylight they depend on the building being tertiary,
    // whatever the view.
    b->setVisible(fachada ? dg.Modo_Vision != "Simplificado" : terciario);
  }
  BB_Claraboya->setVisible(!fachada && terciario);
  const auto bmp = estado_.CarpetaPrograma / "bmp";
  platform::qt::MuestraImagen(Image25, bmp / (fachada ? "Ventana.bmp" : "Lucernario.bmp"));
}

void TDefEdificio::AjustaCajaPersiana() {
  // Runs after a choice about the box has been written to the group, because it works on the
  // stored indices and not on the controls. The reload then shows the result and locks or unlocks
  // the typed entries.
  huecos::AjustaCajaPersiana(*Activo().GetHuecos(GrupoSeleccionado() - 1));
  CargaPaginaHuecos();
}

// Computes from the model and writes to the entries, from which the loader reads the figures back
// for its colours. The decimals chosen here therefore set how fine that comparison is: a K of
// 0.5604 shows as 0,560 and does not exceed a limit of 0,560.
void TDefEdificio::CalculaIndicadoresHE1(int grupo) {
  Edificio& e = Activo();
  const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
  const huecos::LimitesIndicadores l =
      huecos::LimitesDeZona(*tablas, e.GetLocalizacion().zona_temperatura, e.GetDatosGenerales());
  const huecos::IndicadoresHE1 r = huecos::CalculaIndicadoresHE1(e, grupo, l);
  // An indicator that could not be computed shows "-". The loader looks for exactly this text
  // before comparing, so both must change together.
  auto muestra = [this](QLineEdit* x, const std::optional<double>& v, int decimales) {
    if (v)
      PonNumero(x, *v, decimales);
    else
      x->setText("-");
  };
  muestra(EqHueco, r.qGrupo, 2);
  muestra(EqEdificio, r.qEdificio, 3);
  PonNumero(EKlimCTEEdificio, r.K, 3);
  // Klim goes with the compactness: without it, neither of the two entries is written in this
  // pass.
  if (r.compacidad) {
    muestra(EKlimmaxCTEEdificio, r.Klim, 3);
    PonNumero(ECompacidad, *r.compacidad, 2);
  }
  PonNumero(EqmaxCTEEdificio, r.qLimite, 3);
  // The n50 controls appear and disappear as a set. When the requirement does not apply they are
  // hidden, and their texts are not refreshed.
  for (QWidget* w : {static_cast<QWidget*>(En50CTE), static_cast<QWidget*>(En50maxCTE), static_cast<QWidget*>(Label267),
                     static_cast<QWidget*>(Label268), static_cast<QWidget*>(Label311), static_cast<QWidget*>(CBn50)})
    w->setVisible(r.n50Aplica);
  if (r.n50Aplica) {
    muestra(En50CTE, r.n50, 2);
    muestra(En50maxCTE, r.n50Lim, 2);
  }
  QStringList avisos;
  for (const std::string& a : r.avisos) avisos << Q(a);
  LabelAvisosHE1->setText(avisos.join("\n"));
}

void TDefEdificio::RellenaArbolHuecos() {
  TreeView1->clear();
  // Position 1 of the list asks for the second arrangement of the tree; another position,
  // including -1 for no selection, gives the first.
  const huecos::NodoArbol raiz = huecos::ArbolHuecos(Activo(), CBVisualizacionResidencial->currentIndex() == 1 ? 1 : 0);
  // A std::function is used because the lambda calls itself, which it could not do through an auto
  // variable. It adds the children of n and not n itself, so the root item is created apart. An
  // item built with a parent is inserted in it and owned by it, which is why the pointers are not
  // kept.
  std::function<void(QTreeWidgetItem*, const huecos::NodoArbol&)> anade = [&](QTreeWidgetItem* padre,
                                                                              const huecos::NodoArbol& n) {
    for (const huecos::NodoArbol& h : n.hijos) anade(new QTreeWidgetItem(padre, {Q(h.texto)}), h);
  };
  auto* r = new QTreeWidgetItem(TreeView1, {Q(raiz.texto)});
  anade(r, raiz);
  if (!raiz.hijos.empty()) TreeView1->expandAll();
}

void TDefEdificio::CBVisualizacionChange() { CargaPaginaHuecos(); }

void TDefEdificio::LVHuecosClick() {
  // A failed reload is told, never swallowed.
  try {
    // The handler is called from Qt's event loop, which exceptions must not cross. If the load
    // fails halfway, the controls filled before the failure keep the new group's values.
    CargaPaginaHuecos();
  } catch (const std::exception& ex) {
    platform::dialog().message("Atención", std::string("No se pudo mostrar el grupo: ") + ex.what());
  }
}

void TDefEdificio::ENombreGrupoExit() {
  // The name is stored as typed, with no test for an empty or repeated one. The page finds groups
  // by position in the list, so equal names do not mix them up.
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Nombre_hueco = S(ENombreGrupo->text());
  CargaPaginaHuecos();
}

void TDefEdificio::BVentanasMasClick() {
  // The pointer is not kept: the constructor receives the building, and the code below counts on
  // finding the new group as its last one.
  new Huecos(&Activo());
  {
    const QSignalBlocker b(LVHuecos);
    LVHuecos->addItem(QString());
    // Selecting the added line before loading makes GrupoSeleccionado point to the new group, so
    // that the loader shows it.
    LVHuecos->setCurrentRow(LVHuecos->count() - 1);
  }
  // The number of lines serves as the new group's number: with two groups before, the third line
  // gives 3. This holds because the list and the building have the same number of entries at this
  // point.
  InicializaGrupoHuecos(LVHuecos->count());
  CargaPaginaHuecos();
}

void TDefEdificio::InicializaGrupoHuecos(int numero) {
  Edificio& e = Activo();
  // The number counts from 1. Outside the building's groups the call does nothing, so a list out
  // of step with the model cannot reach a group that does not exist.
  if (numero < 1 || numero > e.NumHuecos()) return;
  huecos::InicializaGrupoHuecos(*e.GetHuecos(numero - 1), numero, e.GetLocalizacion().zona_temperatura);
}

void TDefEdificio::BVentanasMenosClick() {
  Edificio& e = Activo();
  const int n = LVHuecos->count();
  const int p = LVHuecos->currentRow();
  {
    const QSignalBlocker b(LVHuecos);
    // The last group stays, and with no line selected nothing is removed.
    if (n >= 2 && p >= 0 && p < e.NumHuecos()) {
      // The group and its line are removed at the same position to keep both in step. takeItem
      // hands the item over to the caller, hence the delete.
      e.BorraHuecos(p);
      delete LVHuecos->takeItem(p);
      // The selection moves to the group before: removing row 2 selects row 1. Removing row 0
      // keeps row 0, which is now the group that was second.
      LVHuecos->setCurrentRow(p == 0 ? 0 : p - 1);
    } else {
      LVHuecos->setCurrentRow(0);
    }
  }
  LVHuecos->setFocus();
  CargaPaginaHuecos();
}

// ---------------- opening type, counts, sizes ----------------

void TDefEdificio::RGTipoHuecoClick() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  const int tipo = platform::qt::IndiceGrupo(RGTipoHuecoItems);
  if (tipo != huecos::kTipoLucernario) {
    // Horizontal windows exist in skylights alone, so another kind empties column 7 in the model
    // and its entry. Otherwise the windows would stay in the building behind a hidden count.
    ENHueco[6]->setText("0");
    h.GetColumna(7)->QuitaVentanas(h.GetColumna(7)->NumVentanas());
  }
  // A skylight takes no fixed device: the user's change of kind drops it (a show never does).
  if (tipo == huecos::kTipoLucernario) h.Indice_tipo_sombra_fija = 0;
  h.Tipo_de_hueco = tipo;
  CargaPaginaHuecos();
}

void TDefEdificio::ENHUECONExit() {
  GuardaNumeroVentanas();
  CargaPaginaHuecos();
}

void TDefEdificio::GuardaNumeroVentanas() {
  Edificio& e = Activo();
  Huecos& h = *e.GetHuecos(GrupoSeleccionado() - 1);
  // The columns are stored one after another, and the limit of each is worked out when its turn
  // comes. A count already stored in this pass is therefore taken into account for the next ones.
  for (int i = 0; i < 9; ++i) {
    ColumnaHuecos& c = *h.GetColumna(kColumnasEdits[i]);
    if (!Cambiado(ENHueco[i])) continue;
    // A refused count keeps the windows the column has.
    // The group's openings together are held to what the building's envelope holds.
    const float v =
        Tecleado(ENHueco[i], edificio::VentanasColumna(e, h, kColumnasEdits[i]), static_cast<float>(c.NumVentanas()));
    // A count typed with decimals is cut, not rounded: 3,7 gives 3. The whole number is written
    // back so that the entry shows what is stored.
    const int n = static_cast<int>(std::trunc(v));
    ENHueco[i]->setText(QString::number(n));
    // Only the difference is applied, so the windows that stay are not built again: from 2 to 5
    // adds three, from 5 to 3 removes two, and an equal count does nothing.
    const int d = n - c.NumVentanas();
    if (d > 0) c.AnadeVentanas(d, e.GetRecinto(0));
    if (d < 0) c.QuitaVentanas(-d);
  }
}

void TDefEdificio::GuardaEdit(QLineEdit* e, const char* clave, int decimales, float& campo) {
  // Only a text typed is stored, as typed; a refused one keeps the value the field holds.
  if (!Cambiado(e)) return;
  // The field is passed as the value to fall back on and also receives the result. The clave
  // chooses the check that the text has to pass.
  campo = Tecleado(e, clave, campo);
  // Writing the entry again removes a refused text, which would otherwise stay on screen beside a
  // different stored value.
  PonTecleado(e, campo, decimales);
}

void TDefEdificio::EODExit() {
  GuardaSombraHueco();
  CargaPaginaHuecos();
}

void TDefEdificio::GuardaSombraHueco() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  // The five lengths go through the same check, "Long". Unlike EODExit, this function does not
  // reload, so GuardaPaginaHuecos can chain it with the other stores.
  GuardaEdit(EOB, "Long", 2, h.Distancia_alero_m);
  GuardaEdit(EOD, "Long", 2, h.Longitud_alero_m);
  GuardaEdit(EAlto, "Long", 2, h.Alto_m);
  GuardaEdit(EAncho, "Long", 2, h.Ancho_m);
  GuardaEdit(ERetranqueo, "Long", 2, h.Retranqueo_m);
}

// ---------------- glazing, frame, permeability ----------------

void TDefEdificio::CBCristalChange() {
  // A position in one family's list means nothing in another's, so a change of family goes back to
  // the first composition. GuardaVidrio then reads position 0 of the new list.
  for (QComboBox* c : {CBcrsitalTipo, CBcrsitalTipoD, CBcrsitalTipoDB, CBcrsitalTipoDBB, CBcrsitalTipoDBBB}) Pon(c, 0);
  GuardaVidrio();
  CargaPaginaHuecos();
}

void TDefEdificio::CBcrsitalTipoChange() {
  GuardaVidrio();
  CargaPaginaHuecos();
}

void TDefEdificio::GuardaVidrio() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  const int f = CBCristal->currentIndex();
  h.Indice_tipo_cristal = f;
  QComboBox* listas[5] = {CBcrsitalTipo, CBcrsitalTipoD, CBcrsitalTipoDB, CBcrsitalTipoDBB, CBcrsitalTipoDBBB};
  for (int k = 0; k < 5; ++k) listas[k]->setVisible(k == f);
  platform::qt::EditEditable(EUCRISTAL, f > 4);
  if (f >= 0 && f <= 4) {
    // The position is stored just to show the list again; the properties are looked up by the
    // item's text. The texts of the list must therefore be the catalogue's own.
    h.Indice_cristal_concreto = listas[f]->currentIndex();
    const auto v =
        huecos::PropiedadesVidrio(f, S(listas[f]->currentText()), h.Tipo_de_hueco == huecos::kTipoLucernario);
    // A composition the catalogue lacks leaves the glass as it was.
    if (v) {
      PonNumero(EUCRISTAL, v->u, 2);
      PonNumero(EFSCRISTAL, v->fs, 2);
      // The catalogue's figures are stored unrounded, while the entries show two decimals. Reading
      // them back from the entries would lose the rest.
      h.U_cristal_W_m2K = v->u;
      h.FS_cristal_tanto_por_uno = v->fs;
    }
  }
  // The opening's solar factor and U depend on the glass just stored, so both are computed after
  // the fields are set.
  MuestraFactorSolarHueco();
  PonNumero(EUHueco, TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 2);
}

void TDefEdificio::EUCRISTALExit() {
  GuardaPropiedadesHueco();
  CargaPaginaHuecos();
}

void TDefEdificio::CBMarcoChange() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  const int k = CBMarco->currentIndex();
  // A catalogue U is stored as the catalogue gives it (the skylight frame 7.2 is above
  // the range of a typed U); only a typed "Otros" U is checked.
  if (const auto u = huecos::UMarco(k, h.Tipo_de_hueco == huecos::kTipoLucernario)) {
    // This branch is for frames with a catalogue U, which depends on whether the opening is a
    // skylight. The value is written straight to the model and does not pass through GuardaEdit,
    // whose range check could refuse it.
    PonNumero(EUMARCO, *u, 2);
    h.U_marco_W_m2K = *u;
  } else {
    // "Otros": the U shown is taken; a text the entry refuses keeps the U held.
    GuardaEdit(EUMARCO, "CoefUH", 2, h.U_marco_W_m2K);
  }
  // Stored before GuardaTipoJunta runs, because the permeability of a joint class also depends on
  // the frame.
  h.Indice_marco = k;
  MuestraFactorSolarHueco();
  PonNumero(EUHueco, TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 2);
  // The frame can change the permeability, so the joint is stored again. That call also reloads
  // the page, which is why there is no separate load here.
  GuardaTipoJunta();
}

void TDefEdificio::CBTipoJuntasVentanaChange() { GuardaTipoJunta(); }

void TDefEdificio::GuardaTipoJunta() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  // With nothing selected the list gives -1, which is stored as 0, the class whose permeability is
  // typed.
  h.Indice_tipo_junta = std::max(0, CBTipoJuntasVentana->currentIndex());
  // A class other than 0 replaces the permeability with the catalogue's. Class 0 keeps the last
  // figure, which becomes the starting point for the one the user types.
  if (h.Indice_tipo_junta != 0)
    h.Permeabilidad_Ventanas = huecos::ValorPermeabilidad(h.Indice_tipo_junta, h.Indice_marco);
  CargaPaginaHuecos();
}

void TDefEdificio::CBn50Change() {
  // This is a copy: the change reaches the building when it is handed back with SetDatosGenerales.
  DatosGenerales g = Activo().GetDatosGenerales();
  g.Tipon50 = CBn50->currentIndex() == 1 ? "Medido" : "Teorico";
  Activo().SetDatosGenerales(g);
  CargaPaginaHuecos();
}

void TDefEdificio::En50CTEExit() {
  GuardaN50();
  GuardaPropiedadesHueco();
  CargaPaginaHuecos();
}

void TDefEdificio::GuardaN50() {
  // Only a figure typed: the one held stays, whatever decimals the entry shows.
  if (!Cambiado(En50CTE)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  // A theoretical n50 is computed and shown in the same entry, so its text must not end up in the
  // field of the measured one. Both the type and the lock of the entry are checked.
  if (g.Tipon50 == "Medido" && !En50CTE->isReadOnly()) {
    // A measured n50 is a positive figure; anything else keeps the stored one, with one message.
    const std::string texto = S(En50CTE->text());
    // Held to the n50 a building can have, as a project file's; below it, the one message.
    if (const std::optional<float> v = TFunBas::ParametroLeido(texto, "N50"))
      g.Valorn50 = *v;
    else if (const std::optional<float> n = TFunBas::ParametroLeido(texto, "Cualquiera"); n && *n <= 0)
      platform::dialog().message("Valor incorrecto", "El n50 medido debe ser mayor que cero");
    else
      g.Valorn50 = TFunBas::ValidaConservando(texto, "N50", g.Valorn50);
  }
  Activo().SetDatosGenerales(g);
  // The entry is rewritten with the value held, so a refused text does not stay on screen.
  PonNumero(En50CTE, g.Valorn50, 2);
}

// ---------------- shutter box, property stores ----------------

void TDefEdificio::RGCajaPersianaClick() {
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Existe_Caja_persiana = platform::qt::IndiceGrupo(RGCajaPersianaItems);
  AjustaCajaPersiana();
}

void TDefEdificio::RGUCajaPersianaChange() {
  // The class must be in the group before the adjustment, which reads it from there. Choosing
  // class 3 is what unlocks the typed U when the page reloads.
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Tipo_de_U_Caja_persiana = RGUCajaPersiana->currentIndex();
  AjustaCajaPersiana();
}

void TDefEdificio::RGInfCajaPersianaChange() {
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Tipo_de_Vinf_Caja_persiana = RGInfCajaPersiana->currentIndex();
  AjustaCajaPersiana();
}

void TDefEdificio::EVinfCajaPersianaExit() {
  GuardaCajaPersiana();
  CargaPaginaHuecos();
}

void TDefEdificio::PropiedadExit() {
  GuardaPropiedadesHueco();
  CargaPaginaHuecos();
}

void TDefEdificio::GuardaPropiedadesHueco() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  // Written on each call, whether or not the box was touched. It is correct because the loader
  // sets the box from the same group beforehand.
  h.HuecoReh = CBHueco->isChecked() ? 1 : 0;
  GuardaEdit(EFMARCO, "FMarco", 0, h.Fraccion_marco_tanto_por_cien);
  // Catalogue values are not checked again: only the U the user types ("Otros") is.
  if (h.Indice_marco == huecos::kMarcoOtros) GuardaEdit(EUMARCO, "CoefUH", 2, h.U_marco_W_m2K);
  if (h.Indice_tipo_cristal == huecos::kFamiliaOtros) GuardaEdit(EUCRISTAL, "CoefUH", 2, h.U_cristal_W_m2K);
  // The solar factor can be typed with any family of glass. A catalogue choice fills it in through
  // GuardaVidrio, so a typed figure holds until the glass is chosen again.
  GuardaEdit(EFSCRISTAL, "FSCristal", 2, h.FS_cristal_tanto_por_uno);
  MuestraFactorSolarHueco();
  PonNumero(EUHueco, TFunBas::UHueco(TFunBas::DatosHuecoDe(h), 0, 0), 2);
  GuardaEdit(EPermeabilidad, "Permeabilidad", 0, h.Permeabilidad_Ventanas);
}

void TDefEdificio::GuardaFactoresHueco() {
  // The factors are stored without reloading the page, so this function serves both as the handler
  // of the four entries and as a step of GuardaPaginaHuecos.
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  GuardaEdit(EVARFSV, "FSVerano", 2, h.Valor_multiplicativo_FS_verano);
  GuardaEdit(EVARFSI, "FSInvierno", 2, h.Valor_multiplicativo_FS_invierno);
  GuardaEdit(EVARUV, "UVerano", 2, h.Valor_multiplicativo_U_verano);
  GuardaEdit(EVARUI, "UInvierno", 2, h.Valor_multiplicativo_U_invierno);
}

void TDefEdificio::GuardaCajaPersiana() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  GuardaEdit(EVinfCajaPersiana, "CoefVinfCaja", 2, h.Vinf_Caja_de_persiana_m3_h);
  GuardaEdit(EUCajaPersiana, "CoefUCaja", 2, h.U_Caja_de_persiana_W_m2K);
  GuardaEdit(EUAlturaPersiana, "LongPer", 2, h.Altura_Caja_de_persiana_m);
}

// ---------------- shading devices and the shade chart ----------------

void TDefEdificio::CBSombrasFijasChange() {
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Indice_tipo_sombra_fija = CBSombrasFijas->currentIndex();
  CargaPaginaHuecos();
}

void TDefEdificio::CBSombraMovilesChange() {
  // The reload matters here beyond refreshing the figures: it shows the summer and winter control
  // lists when the new index is not 0 and hides them when it is.
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Indice_tipo_sombra_movil = CBSombraMoviles->currentIndex();
  CargaPaginaHuecos();
}

void TDefEdificio::CBTipoControlVeranoChange() {
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Indice_tipo_control_Verano = CBTipoControlVerano->currentIndex();
  CargaPaginaHuecos();
}

void TDefEdificio::CBTipoControlInviernoChange() {
  Activo().GetHuecos(GrupoSeleccionado() - 1)->Indice_tipo_control_Invierno = CBTipoControlInvierno->currentIndex();
  CargaPaginaHuecos();
}

void TDefEdificio::BBCalcularPorcSombraClick() {
  const QRect r = TSHuecos->rect();
  // The panel takes the right two thirds of the page. The width is what remains after the left
  // part, so integer division leaves no gap: with 1000 pixels it starts at 333 and is 667 wide. It
  // is worked out again on each click to follow the page's size.
  PanelSombrasRetran->setGeometry(r.width() / 3, 0, r.width() - r.width() / 3, r.height());
  PanelSombrasRetran->show();
  PanelSombrasRetran->raise();
  CalculaPorcentajeSombra();
}

void TDefEdificio::BBOcultarPorcSombraClick() { PanelSombrasRetran->hide(); }

void TDefEdificio::RGOrientaClick() { CalculaPorcentajeSombra(); }

void TDefEdificio::CalculaPorcentajeSombra() {
  // The chart stays hidden while its seven curves are filled, so that it is not drawn half done.
  Chart9->hide();
  const auto series = Chart9->chart()->series();
  // The cast is valid because ConstruyeHuecos adds nothing but line series to this chart. Another
  // kind of series would need a checked cast here and below.
  for (QAbstractSeries* s : series) static_cast<QLineSeries*>(s)->clear();
  const int g = GrupoSeleccionado();
  const int o = platform::qt::IndiceGrupo(RGOrientaItems);
  // The second condition keeps the loop within the series that the chart really has.
  for (int k = 0; k < 7 && k < series.size(); ++k) {
    QList<QPointF> puntos;
    for (int hora = 1; hora <= 24; ++hora) {
      // With no orientation chosen, f keeps this value and the curves are flat at 100.
      float f = 1.0f;
      if (o >= 0) {
        float altura = 0, azimut = 0, azimutVentana = 0;
        std::string texto;
        f = TFunBas::SoleamientoHueco(Activo(), hora, kCodigosOrienta[o], kDiasEstudio[k], altura, azimut,
                                      azimutVentana, texto, g);
      }
      // The axis is in percent: a fraction of 0.35 at hour 10 becomes the point (10, 35).
      puntos.append(QPointF(hora, 100.0 * f));
    }
    // Replacing the points at once makes the series announce one change instead of 24.
    static_cast<QLineSeries*>(series[k])->replace(puntos);
  }
  Chart9->show();
}

void TDefEdificio::BitBtn31Click() { QApplication::clipboard()->setPixmap(Chart9->grab()); }

void TDefEdificio::BitBtn32Click() {
  QPrintPreviewDialog vista(this);
  vista.setObjectName("ChartPreviewer1");
  // The preview asks for this drawing whenever it needs the page and again for printing, so the
  // drawing must start from scratch and leave no state behind.
  connect(&vista, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* impresora) {
    QPainter p(impresora);
    const QRect area = p.viewport();
    QSize s = Chart9->size();
    // The largest size that fits the page without deforming the chart: 800 by 400 on an area of
    // 1000 by 1000 gives 1000 by 500.
    s.scale(area.size(), Qt::KeepAspectRatio);
    p.setViewport(area.x(), area.y(), s.width(), s.height());
    // The window is set in the chart's own coordinates and the viewport in the printer's, so the
    // painter scales the drawing and render needs no changes.
    p.setWindow(Chart9->rect());
    Chart9->render(&p);
  });
  platform::qt::showModal(vista);
}

// ---------------- obstacles ----------------

void TDefEdificio::AbreObstaculos(const char* codigo) {
  const int g = GrupoSeleccionado();
  const int col = huecos::ColumnaDeCodigo(codigo);
  // A column without windows has no obstacles to describe, so the pop-up does not open.
  // MuestraObstaculosGrupo relies on this when it takes a count other than 1 as several windows.
  if (Activo().GetHuecos(g - 1)->GetColumna(col)->NumVentanas() == 0) return;
  GBObstaculos->show();
  GBObstaculos->raise();
  const auto bmp = estado_.CarpetaPrograma / "bmp";
  // A std::string is needed to join the file names. For "S" they are VentanaS.bmp, VueloS4.bmp and
  // PatioS4.bmp.
  const std::string c = codigo;
  platform::qt::MuestraImagen(ImagenObstaculo, bmp / ("Ventana" + c + ".bmp"));
  platform::qt::MuestraImagen(Image4, bmp / ("Vuelo" + c + "4.bmp"));
  platform::qt::MuestraImagen(Image3, bmp / ("Patio" + c + "4.bmp"));
  MuestraObstaculosGrupo(codigo, g);
}

void TDefEdificio::MuestraObstaculosGrupo(const std::string& codigo, int grupo) {
  Huecos& h = *Activo().GetHuecos(grupo - 1);
  ImagenObstaculo->show();
  Label38->show();
  // Records the open column for GuardaObstaculos, so it has to be set before the user can leave an
  // entry.
  EOrientacion->setText(Q(codigo));
  EGrupoSeleccionado->setText(Q(h.Nombre_hueco));
  // The ten entries are shared by the columns; those shown for the former column must go before
  // the new ones are placed.
  for (int i = 0; i < 5; ++i) {
    EhObst[i]->hide();
    EdObst[i]->hide();
  }
  const int col = huecos::ColumnaDeCodigo(codigo);
  const Disposicion* d = nullptr;
  // The codes "N" and "Hz" have no row in the table. d then stays null, and the branch at the end
  // hides the picture, the counts and the distance caption.
  for (const Disposicion& x : kDisposiciones)
    if (codigo == x.codigo) d = &x;
  if (d) {
    ColumnaHuecos& c = *h.GetColumna(col);
    ENVent->setText(QString::number(c.NumVentanas()));
    // Shown as stored: a spacing below the windows' height is told, and changes only when typed.
    PonTecleado(ESVent, c.SeparacionVentanas, 2);
    if (c.NumVentanas() > 1 && c.SeparacionVentanas < h.Alto_m)
      platform::dialog().message(
          "Atención. Distancia entre ventanas menor que la altura de las mismas",
          "La distancia entre ventanas (" + platform::formatFixed(c.SeparacionVentanas, 2, ',') +
              " m) es menor que la altura de las ventanas (" + platform::formatFixed(h.Alto_m, 2, ',') +
              " m). Se mantiene mientras no se teclee otra; al teclearla, la mínima es la altura de la ventana.");
    // Fills and places one pair of entries, height and distance. The field found for a direction
    // is dereferenced directly, so the neighbours listed in kDisposiciones must be ones for which
    // CampoObstaculo has a field. Raising the entries keeps them above the picture.
    auto coloca = [&](const char* direccion, Lugar alto, Lugar lejos) {
      if (!direccion) return;
      const int i = IndiceDireccion(direccion);
      PonTecleado(EhObst[i], *huecos::CampoObstaculo(c, codigo, direccion, true), 2);
      PonTecleado(EdObst[i], *huecos::CampoObstaculo(c, codigo, direccion, false), 2);
      EhObst[i]->move(alto.x, alto.y);
      EdObst[i]->move(lejos.x, lejos.y);
      EhObst[i]->show();
      EdObst[i]->show();
      EhObst[i]->raise();
      EdObst[i]->raise();
    };
    coloca(d->previa, d->hPrevia, d->dPrevia);
    coloca(d->codigo, d->hPropia, d->dPropia);
    coloca(d->siguiente, d->hSiguiente, d->dSiguiente);
    ESVent->move(d->sVent.x, d->sVent.y);
    ESVent->raise();
    // The spacing has a meaning between windows, so with a single one the count, its caption and
    // the spacing are hidden.
    const bool varias = c.NumVentanas() != 1;
    ENVent->setVisible(varias);
    ESVent->setVisible(varias);
    Label35->setVisible(varias);
  } else {
    for (QWidget* w : {static_cast<QWidget*>(ENVent), static_cast<QWidget*>(ESVent), static_cast<QWidget*>(Label35),
                       static_cast<QWidget*>(ImagenObstaculo), static_cast<QWidget*>(Label38)})
      w->hide();
  }
}

void TDefEdificio::GuardaObstaculos() {
  Huecos& h = *Activo().GetHuecos(GrupoSeleccionado() - 1);
  const std::string c = S(EOrientacion->text());
  const int col = huecos::ColumnaDeCodigo(c);
  // Obstacles are kept for columns 1 to 5, from O to E. For another code, such as "N", "Hz" or an
  // empty entry, the pointer stays null and nothing is stored.
  ColumnaHuecos* columna = col >= 1 && col <= 5 ? h.GetColumna(col) : nullptr;
  const auto direcciones = huecos::CodigosObstaculos();
  for (int i = 0; i < 5; ++i) {
    for (bool altura : {true, false}) {
      // Only the edits of the column's obstacles show; the others hold no field.
      float* campo =
          columna ? huecos::CampoObstaculo(*columna, c, direcciones[static_cast<std::size_t>(i)], altura) : nullptr;
      if (!campo) continue;
      GuardaEdit(altura ? EhObst[i] : EdObst[i], "Long", 2, *campo);
    }
  }
  // This comes after the loop so that the obstacles are stored even when the spacing was not
  // touched. An old spacing below the height is thus left alone until the user types one.
  if (!columna || !Cambiado(ESVent)) return;
  float s = Tecleado(ESVent, "Long", columna->SeparacionVentanas);
  // The window height is the least spacing accepted when typed: with windows 1,20 high, a typed
  // 0,80 is stored as 1,20 and the user is told.
  if (h.Alto_m > s) {
    s = h.Alto_m;
    platform::dialog().message("Atención. Distancia entre ventanas menor que la altura de las mismas",
                               "Se pone como distancia mínima la altura de la ventana");
  }
  PonTecleado(ESVent, s, 2);
  columna->SeparacionVentanas = s;
}

void TDefEdificio::BBObstaculosClick() {
  // The figures are stored before the panel is hidden and the page reloaded, since the indicators
  // computed by the reload depend on the model.
  GuardaObstaculos();
  GBObstaculos->hide();
  CargaPaginaHuecos();
}

void TDefEdificio::BB_NClick() {
  const int g = GrupoSeleccionado();
  if (Activo().GetHuecos(g - 1)->GetColumna(0)->NumVentanas() == 0) return;
  GBObstaculos->show();
  GBObstaculos->raise();
  // "N" has no place in kDisposiciones, so the panel shows the group's name without obstacle
  // entries or counts.
  MuestraObstaculosGrupo("N", g);
}

void TDefEdificio::BB_ClaraboyaClick() {
  const int g = GrupoSeleccionado();
  if (Activo().GetHuecos(g - 1)->GetColumna(7)->NumVentanas() == 0) return;
  GBObstaculos->show();
  GBObstaculos->raise();
  // As with "N", this code has no obstacle layout. The windows tested above are those of column 7,
  // the horizontal one.
  MuestraObstaculosGrupo("Hz", g);
}

// ---------------- copy of properties ----------------

void TDefEdificio::BitBtn3Click() {
  if (LVHuecos->count() < 2) {
    AsignarPropiedades->hide();
    platform::dialog().message("Atención", "Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros");
    return;
  }
  const int s = GrupoSeleccionado();
  AsignarPropiedades->show();
  AsignarPropiedades->raise();
  CBGTodos->setChecked(false);
  ListCopia->clear();
  // The copy keeps one line per group in the same order. Line i stands for group i + 1, and
  // BitBtnAplicarPropGruposClick relies on that when it collects the ticks.
  for (int i = 0; i < LVHuecos->count(); ++i) {
    const QListWidgetItem* origen = LVHuecos->item(i);
    auto* item = new QListWidgetItem(origen->text(), ListCopia);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The ticked line is the source group. Its name is left blank so that it does not read as a
    // destination, but the line itself stays, since removing it would shift the positions of the
    // groups after it.
    const bool marcado = origen->checkState() == Qt::Checked;
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    if (marcado) item->setText(QString());
  }
  Label218->setText(QString::fromUtf8("Copiar las propiedades térmicas de los huecos grupo ") +
                    LVHuecos->item(s - 1)->text() + " a los grupos: ");
}

void TDefEdificio::CBGTodosClick() {
  for (int i = 0; i < ListCopia->count(); ++i) ListCopia->item(i)->setCheckState(Qt::Checked);
}

void TDefEdificio::BitBtnAplicarPropGruposClick() {
  // One flag per line, the source's included, in the order of the groups.
  std::vector<bool> marcados;
  for (int i = 0; i < ListCopia->count(); ++i) marcados.push_back(ListCopia->item(i)->checkState() == Qt::Checked);
  huecos::FamiliasCopia f;
  f.cristal = CBCristalCopia->isChecked();
  f.marco = CBMarcoCopia->isChecked();
  f.modificadores = CBTipoModificadoresCopia->isChecked();
  f.sombrasFijas = CBSombrasCopia->isChecked();
  f.sombrasMoviles = CBSombraMovilesCopia->isChecked();
  f.control = CBTipoControlCopia->isChecked();
  f.permeabilidad = CBPermeabilidadCopia->isChecked();
  f.caja = CBCajaPersianasCopia->isChecked();
  // The source is passed by its number counted from 1, while the flags are counted from 0: group 3
  // as the source corresponds to marcados[2].
  huecos::CopiaAGrupos(Activo(), GrupoSeleccionado(), marcados, f);
  AsignarPropiedades->hide();
  AlOcultarPanel();
}

void TDefEdificio::BitBtnOcultarPropGruposClick() {
  AsignarPropiedades->hide();
  // Both ways of closing the copy panel end with this call, after the panel has been hidden; a new
  // way of closing it should keep the same order.
  AlOcultarPanel();
}
