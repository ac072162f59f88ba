// Use profiles page: the hourly grids of the nine day types, the annual
// calendar of day types and the monthly thermostat control. The grids hold
// texts; only "Aceptar modificaciones" converts them into the building.
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "building/PerfilesPagina.h"
#include "building/Terciario.h"
#include "building/Uedificio.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Ayudas.h"
#include "funbas/Calendario.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Lets the user edit hourly profiles, a calendar of day types and monthly equipment actions as a
// draft, then stores them together in the active building. ConstruyePerfiles creates the widgets,
// and TabSheet3Show fills them and keeps what it showed in perfilesMostrados_ and
// maximosMostrados_. Edits stay in the grid texts and in estado_.CalendarioEdicion until
// BitBtn63Click writes them back; GuardaPaginaPerfiles calls it just when something differs. While
// cargandoPerfiles_ is true, the handlers of current-cell changes do nothing.
constexpr const char* kNombresDia[10] = {"Especial 0", "Laborable",  "Sábado",     "Domingo",    "Especial 1",
                                         "Especial 2", "Especial 3", "Especial 4", "Especial 5", "Especial 6"};
// Indexed by radio position, whereas kNombresDia and kLeyendas are indexed by day code. The orders
// differ: Laborable is entry 0 here and entry 1 in kNombresDia. CodigoDeItemTipoDia converts a
// position into a code.
constexpr const char* kItemsTipoDia[10] = {"Laborable",  "Sábado",     "Domingo",    "Sin uso Esp 0", "Especial 1",
                                           "Especial 2", "Especial 3", "Especial 4", "Especial 5",    "Especial 6"};
constexpr const char* kLeyendas[10] = {"Panel21", "Panel14", "Panel16", "Panel17", "Panel18",
                                       "Panel19", "Panel20", "Panel31", "Panel32", "Panel33"};
constexpr int kAltoFila = 18;

// Gives an invalid QColor for a code without a colour; SGAnoDrawCell tests for that and keeps its
// white background.
QColor ColorDe(int codigo) {
  edificio::ColorTipoDia c{};
  if (!edificio::ColorDeTipoDia(codigo, c)) return {};
  return {c.rojo, c.verde, c.azul};
}

// The item is created on the first write, selectable but not editable. Later writes change just
// the text, so the flags and background that Fija gives a caption survive a reload.
void PonTexto(QTableWidget* t, int fila, int columna, const QString& texto) {
  QTableWidgetItem* it = t->item(fila, columna);
  if (!it) {
    it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    t->setItem(fila, columna, it);
  }
  it->setText(texto);
}

// A cell that was never written has no item and reads as an empty string.
QString Texto(const QTableWidget* t, int fila, int columna) {
  const QTableWidgetItem* it = t->item(fila, columna);
  return it ? it->text() : QString();
}

// A grid of texts: the first row and column are fixed captions, cells are not typed into.
QTableWidget* Rejilla(const char* nombre, int filas, int columnas) {
  auto* t = Nombrado(new QTableWidget(filas, columnas), nombre);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->verticalHeader()->setDefaultSectionSize(kAltoFila);
  // A style's own minimum row height can exceed 18 pixels, and the fixed heights of the profile
  // grids are worked out from exactly this one.
  t->verticalHeader()->setMinimumSectionSize(kAltoFila);
  return t;
}

// Column 0 is fixed in all rows, and the first filasFijas rows in all columns; with 0, just the
// caption column is. Fixed cells lose the selectable flag and turn light grey.
void Fija(QTableWidget* t, int filasFijas) {
  for (int f = 0; f < t->rowCount(); ++f)
    for (int c = 0; c < t->columnCount(); ++c) {
      if (f >= filasFijas && c > 0) continue;
      QTableWidgetItem* it = t->item(f, c);
      if (!it) {
        it = new QTableWidgetItem;
        t->setItem(f, c, it);
      }
      it->setFlags(Qt::ItemIsEnabled);
      it->setBackground(QColor(240, 240, 240));
    }
}

// A locked grid is read, not typed: its text keeps the enabled contrast on the grey.
void Colorea(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, color);
  // The base colour above goes to all colour groups, but the text of the disabled group has to be
  // taken from the active one.
  p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
  w->setPalette(p);
}

// The calendar draws its own cells.
class DibujoCalendario : public QStyledItemDelegate {
 public:
  // The grid is passed as owner because setItemDelegate does not take ownership of a delegate.
  DibujoCalendario(TDefEdificio* w, QObject* duenio) : QStyledItemDelegate(duenio), w_(w) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    // SGAnoDrawCell takes the column before the row.
    w_->SGAnoDrawCell(i.column(), i.row(), o.rect, *p);
  }

 private:
  TDefEdificio* w_;
};

}  // namespace

// --- construction ---

void TDefEdificio::ConstruyePerfiles() {
  // Must exist before the page is first shown, because TabSheet3Show writes through this pointer.
  perfilesMostrados_ = std::make_unique<edificio::TextosPerfiles>();
  TabSheet3 = Nombrado(new QWidget, "TabSheet3");
  auto* lay = new QVBoxLayout(TabSheet3);
  lay->setContentsMargins(4, 2, 4, 2);
  lay->setSpacing(2);

  // Upper band: the commit, the maxima and the value-change controls.
  auto* banda = new QHBoxLayout;
  BitBtn63 = Nombrado(new QPushButton("Aceptar modificaciones"), "BitBtn63");
  banda->addWidget(BitBtn63, 0, Qt::AlignTop);
  GBValoresUsoMax = Nombrado(new QGroupBox("Valores Uso (máximo)"), "GBValoresUsoMax");
  {
    auto* g = new QGridLayout(GBValoresUsoMax);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    EQOCUPShL = Edit("EQOCUPShL", "1");
    EQOCUPLhL = Edit("EQOCUPLhL", "1");
    EQVent = Edit("EQVent", "1");
    EQILUhL = Edit("EQILUhL", "1");
    EQEQhL = Edit("EQEQhL", "1");
    // These four are for display; EQEQhL is the one maximum the user can type.
    for (QLineEdit* e : {EQOCUPShL, EQOCUPLhL, EQVent, EQILUhL}) platform::qt::SoloLectura(e);
    for (QLineEdit* e : {EQOCUPShL, EQOCUPLhL, EQVent, EQILUhL, EQEQhL}) e->setMaximumWidth(60);
    g->addWidget(Etiqueta("Label390", (std::string(rotulos::kSensible) + " " + rotulos::kLatente).c_str()), 0, 1, 1, 2);
    g->addWidget(Etiqueta("Label391", rotulos::kOcupantesCarga), 1, 0);
    g->addWidget(EQOCUPShL, 1, 1);
    g->addWidget(EQOCUPLhL, 1, 2);
    g->addWidget(Etiqueta("Label392", rotulos::kVentilacionUso), 0, 3);
    g->addWidget(EQVent, 1, 3);
    g->addWidget(Etiqueta("Label393", rotulos::kIluminacionUso), 0, 4);
    g->addWidget(EQILUhL, 1, 4);
    g->addWidget(Etiqueta("Label394", rotulos::kEquiposUso), 0, 5);
    g->addWidget(EQEQhL, 1, 5);
    LCFI1 = Etiqueta("LCFI1", "CFI (W/m2)");
    LCFI2 = Etiqueta("LCFI2", "Nivel alta 9<=CFI<12");
    g->addWidget(LCFI1, 0, 6);
    g->addWidget(LCFI2, 1, 6);
  }
  banda->addWidget(GBValoresUsoMax);
  GBCambioValores = Nombrado(new QGroupBox("Cambio valores"), "GBCambioValores");
  {
    auto* g = new QGridLayout(GBCambioValores);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    RBCasilla = Nombrado(new QRadioButton("En cada casilla"), "RBCasilla");
    RBClick = Nombrado(new QRadioButton("Con un \"clic\""), "RBClick");
    RBCasilla->setChecked(true);
    ENuevoValor = Edit("ENuevoValor", "-");
    ENuevoValor->setMaximumWidth(60);
    g->addWidget(RBCasilla, 0, 0);
    g->addWidget(RBClick, 1, 0);
    g->addWidget(Etiqueta("Label395", "nuevo valor"), 0, 1);
    g->addWidget(ENuevoValor, 1, 1);
  }
  banda->addWidget(GBCambioValores);
  banda->addStretch();
  lay->addLayout(banda);

  PageControl3 = Nombrado(new QTabWidget, "PageControl3");
  // The sheets take codes 1 to 3, 4 to 6 and 7 to 9. Building them also fills BotonCopia, which
  // the connections at the end of this method rely on.
  TabSheet5 = ConstruyeSubpaginaDia(1);
  TabSheet6 = ConstruyeSubpaginaDia(4);
  TabSheet8 = ConstruyeSubpaginaDia(7);
  TabSheet7 = ConstruyeProgramaAnual();
  PageControl3->addTab(TabSheet5, "Dia L_S_D");
  PageControl3->addTab(TabSheet6, "Dia E0_E1_E2_E3");
  PageControl3->addTab(TabSheet8, "Dia E4_E5_E6");
  PageControl3->addTab(TabSheet7, "Programa anual");
  lay->addWidget(PageControl3, 1);

  // The editors float over the sub-pages: children of the tab, outside its layout.
  for (int n = 1; n <= 9; ++n) {
    // The index is the day code, so editor n serves grid SGUso[n].
    sEspesor[n] = Edit(("sEspesor" + std::to_string(n)).c_str(), "");
    sEspesor[n]->setParent(TabSheet3);
    sEspesor[n]->hide();
    platform::qt::AlCambiar(sEspesor[n], [this, n] { sEspesorExit(n); });
  }
  CBControl = Nombrado(new QComboBox(TabSheet3), "CBControl");
  // Editable, so that an action missing from the list can be typed; NoInsert keeps typed text from
  // being added to the list.
  CBControl->setEditable(true);
  CBControl->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view a : edificio::AccionesMes()) CBControl->addItem(Q(std::string(a)));
  CBControl->hide();

  connect(BitBtn63, &QPushButton::clicked, this, &TDefEdificio::BitBtn63Click);
  connect(RBClick, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) RBClickClick();
  });
  platform::qt::AlCambiar(EQEQhL, [this] { EQEQhLExit(); });
  connect(CBControl, &QComboBox::currentTextChanged, this, &TDefEdificio::CBControlChange);
  // Connected after the tabs are added: the first addTab changes the current tab and would
  // otherwise run a show handler during construction.
  connect(PageControl3, &QTabWidget::currentChanged, this, [this] {
    QWidget* h = PageControl3->currentWidget();
    if (h == TabSheet5) TabSheet5Show();
    if (h == TabSheet6) TabSheet6Show();
    if (h == TabSheet8) TabSheet8Show();
    if (h == TabSheet7) TabSheet7Show();
  });
  // Buttons were stored by their position in BotonesCopia, so walking the same list again pairs
  // each button with its own origin and destination.
  int i = 0;
  for (const edificio::BotonCopia& b : edificio::BotonesCopia()) {
    QPushButton* boton = BotonCopia[i++];
    connect(boton, &QPushButton::clicked, this, [this, o = b.origen, d = b.destino] { CopiaDiaUso(o, d); });
  }
}

// primerCodigo is the first of three consecutive day codes and must be 1, 4 or 7, as it also picks
// the sheet name: (4 - 1) / 3 = 1 gives TabSheet6.
QWidget* TDefEdificio::ConstruyeSubpaginaDia(int primerCodigo) {
  static const char* const kHojas[] = {"TabSheet5", "TabSheet6", "TabSheet8"};
  auto* hoja = Nombrado(new QWidget, kHojas[(primerCodigo - 1) / 3]);
  auto* lay = new QVBoxLayout(hoja);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(1);
  // Day type 0 has no grid of its own, so the sheet that starts at 4 explains it with a white
  // square and a sentence.
  if (primerCodigo == 4) {
    auto* fila = new QHBoxLayout;
    auto* cero = Nombrado(new QFrame, "PanelDia0");
    cero->setFixedSize(14, 14);
    cero->setFrameShape(QFrame::Box);
    cero->setAutoFillBackground(true);
    QPalette p = cero->palette();
    p.setColor(QPalette::Window, Qt::white);
    cero->setPalette(p);
    fila->addWidget(cero);
    fila->addWidget(
        Etiqueta("Label396", "Especial 0        Caso en que no tenga Uso ni Control ese día ni consumo ACS"));
    fila->addStretch();
    lay->addLayout(fila);
  }
  for (int c = primerCodigo; c < primerCodigo + 3; ++c) {
    auto* titulo = new QHBoxLayout;
    auto* leyenda = Nombrado(new QFrame, ("PanelDia" + std::to_string(c)).c_str());
    leyenda->setFixedSize(14, 14);
    leyenda->setFrameShape(QFrame::Box);
    leyenda->setAutoFillBackground(true);
    QPalette p = leyenda->palette();
    // Code 1 is drawn in the button colour of the sheet instead of a colour from ColorDe; the
    // calendar legend does the same.
    p.setColor(QPalette::Window, c == 1 ? hoja->palette().color(QPalette::Button) : ColorDe(c));
    leyenda->setPalette(p);
    titulo->addWidget(leyenda);
    titulo->addWidget(Etiqueta(("LabelDia" + std::to_string(c)).c_str(), kNombresDia[c]));
    titulo->addStretch();
    lay->addLayout(titulo);

    auto* cuerpo = new QHBoxLayout;
    const bool cabecera = edificio::TieneCabecera(c);
    SGUso[c] = Rejilla(("SGUso" + std::to_string(c)).c_str(), cabecera ? 8 : 7, 25);
    // Columns as wide as what they show: the row captions of either use whole, a value of two decimals.
    const QFontMetrics fm(SGUso[c]->font());
    int rotulo = 0;
    // Both sets of captions are measured because the grid is built once, while TabSheet3Show
    // writes the set that fits the building's use.
    for (bool terciario : {false, true})
      for (std::string_view r : edificio::RotulosFilas(terciario))
        rotulo = std::max(rotulo, fm.horizontalAdvance(QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size()))));
    const int primera = rotulo + 8, hora = fm.horizontalAdvance("00,00") + 8;
    SGUso[c]->setColumnWidth(0, primera);
    for (int h = 1; h <= 24; ++h) SGUso[c]->setColumnWidth(h, hora);
    // With a header row the height is 8 * 18 + 4 = 148 pixels, without one 7 * 18 + 4 = 130. The
    // scroll bars are off, so the size has to hold all rows and columns.
    SGUso[c]->setFixedSize(primera + 24 * hora + 4, (cabecera ? 8 : 7) * kAltoFila + 4);
    cuerpo->addWidget(SGUso[c], 0, Qt::AlignTop);
    // Its copy buttons: the weekly day types above E1..E3, E4..E6 to their right.
    auto* botones = new QGridLayout;
    botones->setSpacing(1);
    int fila1 = 0, fila2 = 0, i = 0;
    for (const edificio::BotonCopia& b : edificio::BotonesCopia()) {
      // Advances for skipped buttons too, so that it stays the position in the whole list, by
      // which BotonCopia is indexed.
      const int indice = i++;
      if (b.destino != c) continue;
      auto* boton = Nombrado(new QPushButton(Q(std::string(b.rotulo))), std::string(b.nombre).c_str());
      boton->setFixedHeight(19);
      boton->setStyleSheet("font-size: 10px; padding: 0 3px;");
      BotonCopia[indice] = boton;
      if (b.origen >= 7)
        botones->addWidget(boton, fila2++, 1);
      else
        botones->addWidget(boton, fila1++, 0);
    }
    // Puts the spare height in the first row free in both columns, which keeps the buttons
    // together at the top: with three on the left and two on the right, that is row 3.
    botones->setRowStretch(std::max(fila1, fila2), 1);
    cuerpo->addLayout(botones);
    cuerpo->addStretch();
    lay->addLayout(cuerpo);
    // This signal covers moves by keyboard as well as by mouse. Clicking the cell that is already
    // current does not raise it, so cellClicked is connected too.
    connect(SGUso[c], &QTableWidget::currentCellChanged, this, [this, c](int fila, int columna) {
      // Qt reports row and column -1 when no cell is current.
      if (!cargandoPerfiles_ && fila >= 0 && columna >= 0) SGUsoClick(c);
    });
    connect(SGUso[c], &QTableWidget::cellClicked, this, [this, c] { SGUsoClick(c); });
  }
  lay->addStretch();
  return hoja;
}

QWidget* TDefEdificio::ConstruyeProgramaAnual() {
  auto* hoja = Nombrado(new QWidget, "TabSheet7");
  auto* lay = new QVBoxLayout(hoja);
  lay->setContentsMargins(2, 2, 2, 2);
  auto* arriba = new QHBoxLayout;
  SGAno = Rejilla("SGAno", 13, 38);
  SGAno->setItemDelegate(new DibujoCalendario(this, SGAno));
  SGAno->verticalHeader()->setDefaultSectionSize(20);
  // The width is provisional: MuestraProgramaAnual replaces it with one worked out from the font.
  SGAno->setFixedSize(882, 277);
  arriba->addWidget(SGAno, 0, Qt::AlignTop);

  RGTipoDia = Nombrado(new QGroupBox("Tipo de día elegido"), "RGTipoDia");
  RGTipoDiaItems = Nombrado(new QButtonGroup(RGTipoDia), "RGTipoDiaItems");
  {
    auto* g = new QGridLayout(RGTipoDia);
    g->setVerticalSpacing(0);
    for (int i = 0; i < 10; ++i) {
      auto* r =
          Nombrado(new QRadioButton(QString::fromUtf8(kItemsTipoDia[i])), ("RGTipoDia" + std::to_string(i)).c_str());
      RGTipoDiaItems->addButton(r, i);
      // The button id is the position i, but the legend is stored by day code, so the two must not
      // be mixed.
      const int codigo = edificio::CodigoDeItemTipoDia(i);
      auto* leyenda = Nombrado(new QFrame, kLeyendas[codigo]);
      leyenda->setFixedSize(14, 14);
      leyenda->setFrameShape(QFrame::Box);
      leyenda->setAutoFillBackground(true);
      QPalette p = leyenda->palette();
      p.setColor(QPalette::Window, codigo == 1 ? hoja->palette().color(QPalette::Button) : ColorDe(codigo));
      leyenda->setPalette(p);
      LeyendaTipoDia[codigo] = leyenda;
      g->addWidget(leyenda, i, 0);
      g->addWidget(r, i, 1);
    }
    RGTipoDiaItems->button(0)->setChecked(true);
  }
  arriba->addWidget(RGTipoDia, 0, Qt::AlignTop);
  RGBloque = Nombrado(new QGroupBox("Accion a realizar"), "RGBloque");
  RGBloqueItems = Nombrado(new QButtonGroup(RGBloque), "RGBloqueItems");
  {
    auto* v = new QVBoxLayout(RGBloque);
    v->setSpacing(0);
    int i = 0;
    for (const char* t : {"Un día concreto", "Una semana", "Un mes", "Todo el año", "El mismo día de la semana",
                          "El mismo tipo de día"}) {
      auto* r = Nombrado(new QRadioButton(QString::fromUtf8(t)), ("RGBloque" + std::to_string(i)).c_str());
      // The id is the position in the list above, and SGAnoSelectCell hands it to AplicaCalendario
      // as the scope of the change.
      RGBloqueItems->addButton(r, i++);
      v->addWidget(r);
    }
    RGBloqueItems->button(0)->setChecked(true);
  }
  arriba->addWidget(RGBloque, 0, Qt::AlignTop);
  arriba->addStretch();
  lay->addLayout(arriba);

  lay->addWidget(Etiqueta("Label397", "Desactiva/activa los termostatos calefacción/refrigeración estos meses"));
  SGControlMeses = Rejilla("SGControlMeses", 2, 13);
  SGControlMeses->verticalHeader()->setDefaultSectionSize(22);
  SGControlMeses->setColumnWidth(0, 250);
  for (int m = 1; m <= 12; ++m) SGControlMeses->setColumnWidth(m, 85);
  // One caption column and twelve months: 250 + 12 * 85 + 4 = 1274 pixels.
  SGControlMeses->setFixedSize(250 + 12 * 85 + 4, 49);
  lay->addWidget(SGControlMeses);
  lay->addStretch();

  connect(SGAno, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
    // The signal gives the row first, while SGAnoSelectCell expects the column first.
    if (!cargandoPerfiles_ && fila >= 0 && columna >= 0) SGAnoSelectCell(columna, fila);
  });
  connect(SGAno, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
    // A click on the cell already current selects it again.
    if (SGAno->currentRow() == fila && SGAno->currentColumn() == columna) SGAnoSelectCell(columna, fila);
  });
  connect(SGControlMeses, &QTableWidget::currentCellChanged, this, [this](int fila, int columna) {
    if (!cargandoPerfiles_ && fila >= 0 && columna >= 0) SGControlMesesClick();
  });
  connect(SGControlMeses, &QTableWidget::cellClicked, this, [this] { SGControlMesesClick(); });
  return hoja;
}

// --- loading the page ---

void TDefEdificio::TabSheet3Show() {
  // The show stores nothing: the page shows the building as it holds it.
  const DatosGenerales g = Activo().GetDatosGenerales();
  const int uso = g.Tipologia_edificio;
  if (uso >= 3 && PerfilesComoCertificacion(g.Tiposimulacion)) MuestraCFI();
  // Calendar edits go to this copy, so showing the page again drops days changed but not accepted.
  // Days count from 1 to 365.
  for (int d = 1; d <= 365; ++d) estado_.CalendarioEdicion[d] = g.CalendarioAnual[d];

  // Stays true until the grids are filled, so that the handlers of current-cell changes do not
  // open editors or change the calendar meanwhile.
  cargandoPerfiles_ = true;
  const bool terciario = uso >= 3;
  const auto rotulos = edificio::RotulosFilas(terciario);
  *perfilesMostrados_ = edificio::TextosDePerfiles(g, Separador());
  for (int c = 1; c <= 9; ++c) {
    QTableWidget* t = SGUso[c];
    PonTexto(t, 0, 0, "");
    if (edificio::TieneCabecera(c))
      for (int h = 1; h <= 24; ++h) PonTexto(t, 0, h, QString::number(h) + "h");
    for (int k = 1; k <= edificio::kFilasPagina; ++k)
      PonTexto(t, edificio::FilaRejilla(c, k), 0, QString::fromUtf8(rotulos[k].data(), rotulos[k].size()));
    Fija(t, edificio::TieneCabecera(c) ? 1 : 0);
    EscribeRejilla(c, *perfilesMostrados_);
  }
  if (terciario) {
    PonNumero(EQOCUPShL, g.Sensibleocupantes, 2);
    PonNumero(EQOCUPLhL, g.Latenteocupantes, 2);
    PonNumero(EQVent, g.Ventilacion, 0);
    PonNumero(EQILUhL, g.Iluminacion, 2);
    PonNumero(EQEQhL, g.Equipos, 2);
    // Keeps the stored ratio in full beside its two-decimal text.
    equiposEnEdit_ = g.Equipos;
  }
  {
    int i = 0;
    // Taken from the edits after formatting, so that the commit compares text with text. The order
    // must match destinos in BitBtn63Click, and GuardaPaginaPerfiles relies on EQEQhL being entry
    // 4.
    for (QLineEdit* m : {EQOCUPShL, EQOCUPLhL, EQVent, EQILUhL, EQEQhL}) maximosMostrados_[i++] = S(m->text());
  }

  const auto meses = edificio::MesesControl();
  PonTexto(SGControlMeses, 0, 0, "");
  PonTexto(SGControlMeses, 1, 0, QString::fromUtf8("Acción de los equipos"));
  for (int m = 1; m <= 12; ++m) {
    PonTexto(SGControlMeses, 0, m, QString::fromUtf8(meses[m].data(), meses[m].size()));
    PonTexto(SGControlMeses, 1, m, Q(g.AccionMes[m]));
  }
  Fija(SGControlMeses, 1);
  cargandoPerfiles_ = false;

  // A locked page stays readable: its grids are disabled on grey, and the commit button, the
  // value-change group and the two calendar choices are hidden.
  const edificio::EstadoPaginaPerfiles estado = edificio::EstadoPagina(uso, g.Tiposimulacion);
  const bool abierta = !estado.bloqueada;
  PageControl3->setTabVisible(PageControl3->indexOf(TabSheet6), estado.especialesVisibles);
  PageControl3->setTabVisible(PageControl3->indexOf(TabSheet8), estado.especialesVisibles);
  const QColor fondo = abierta ? QColor(Qt::white) : QColor(192, 192, 192);
  for (QTableWidget* t :
       {SGUso[1], SGUso[2], SGUso[3], SGUso[4], SGUso[5], SGUso[6], SGUso[7], SGUso[8], SGUso[9], SGControlMeses}) {
    t->setEnabled(abierta);
    Colorea(t, fondo);
  }
  // Not passed to Colorea, because the delegate paints the whole background of the calendar cells.
  SGAno->setEnabled(abierta);
  BitBtn63->setVisible(abierta);
  GBCambioValores->setVisible(abierta);
  GBValoresUsoMax->setVisible(estado.maximosVisibles);
  RGTipoDia->setVisible(abierta);
  RGBloque->setVisible(abierta);
  for (int b = 0; b < 72; ++b) {
    const std::string_view nombre = edificio::BotonesCopia()[b].nombre;
    const int numero = std::atoi(std::string(nombre.substr(6)).c_str());
    if (numero <= 50) BotonCopia[b]->setVisible(abierta);
  }
  for (QFrame* f : LeyendaTipoDia)
    if (f) f->setVisible(abierta);
}

// Restores the earlier flag instead of clearing it: TabSheet3Show calls this in the middle of its
// own load, and clearing it would wake the handlers before the remaining grids are filled.
void TDefEdificio::EscribeRejilla(int codigo, const edificio::TextosPerfiles& t) {
  const bool antes = cargandoPerfiles_;
  cargandoPerfiles_ = true;
  for (int k = 1; k <= edificio::kFilasPagina; ++k)
    for (int h = 1; h <= 24; ++h) PonTexto(SGUso[codigo], edificio::FilaRejilla(codigo, k), h, Q(t[codigo][k][h]));
  cargandoPerfiles_ = antes;
}

// The reverse of EscribeRejilla, for all nine grids. Texts are taken as they stand, without
// checks; captions are left out.
void TDefEdificio::LeeRejillas(edificio::TextosPerfiles& t) const {
  for (int c = 1; c <= 9; ++c)
    for (int k = 1; k <= edificio::kFilasPagina; ++k)
      for (int h = 1; h <= 24; ++h) t[c][k][h] = S(Texto(SGUso[c], edificio::FilaRejilla(c, k), h));
}

// --- commit ---

void TDefEdificio::BitBtn63Click() {
  Edificio& e = Activo();
  // All changes are made on this copy and reach the building in the one SetDatosGenerales call
  // near the end.
  DatosGenerales g = e.GetDatosGenerales();
  auto actuales = std::make_unique<edificio::TextosPerfiles>();
  LeeRejillas(*actuales);
  // A refused cell shows again the value it kept.
  if (edificio::GuardaPerfiles(g, *actuales, *perfilesMostrados_, Separador()))
    for (int c = 1; c <= 9; ++c) EscribeRejilla(c, *actuales);
  for (int m = 1; m <= 12; ++m) g.AccionMes[m] = edificio::AccionDeCelda(S(Texto(SGControlMeses, 1, m)));
  // The draft calendar becomes the stored one here.
  for (int d = 1; d <= 365; ++d) g.CalendarioAnual[d] = estado_.CalendarioEdicion[d];
  // The maxima are the edits of their group, which only a tertiary use shows;
  // an edit left as it was shown keeps the stored value.
  if (g.EsTerciario()) {
    // Same order as the edits in the loop below, since both are walked with one index.
    float* destinos[] = {&g.Sensibleocupantes, &g.Latenteocupantes, &g.Ventilacion, &g.Iluminacion, &g.Equipos};
    int i = 0;
    for (QLineEdit* m : {EQOCUPShL, EQOCUPLhL, EQVent, EQILUhL, EQEQhL}) {
      // Comparing texts avoids storing a rounded figure: a stored 4.406 is shown as 4,41, and if
      // that text is untouched 4.406 stays.
      const std::string texto = S(m->text());
      // Only EQEQhL is typed, and it is checked when it is left: the ratio it took, as typed.
      if (texto != maximosMostrados_[i]) *destinos[i] = m == EQEQhL ? equiposEnEdit_ : TFunBas::LeeNumero(texto);
      maximosMostrados_[i++] = texto;
    }
    // Brings the pending ratio back in line with what was stored, whether or not the edit had
    // changed.
    equiposEnEdit_ = g.Equipos;
  }
  OcultaEditores();
  CBControl->hide();
  e.SetDatosGenerales(g);
  *perfilesMostrados_ = *actuales;
}

// --- editing the grids ---

void TDefEdificio::OcultaEditores() {
  // Hides without writing to the grids. Text still in an open editor is kept just if sEspesorExit
  // ran before.
  for (int n = 1; n <= 9; ++n) sEspesor[n]->hide();
}

// Serves both input modes: either the floating editor is placed over the current cell, or the text
// of ENuevoValor is written straight into it.
void TDefEdificio::SGUsoClick(int n) {
  QTableWidget* t = SGUso[n];
  const int fila = t->currentRow(), columna = t->currentColumn();
  // Leaves when no cell is current or when it is a caption: column 0, or row 0 in a grid with a
  // header.
  if (fila < 0 || columna < 1 || (edificio::TieneCabecera(n) && fila < 1)) return;
  if (RBCasilla->isChecked()) {
    const QRect r = t->visualRect(t->model()->index(fila, columna));
    // The editor is a child of TabSheet3, so the cell's corner must be translated from the grid's
    // viewport into that widget's coordinates.
    const QPoint origen = t->viewport()->mapTo(TabSheet3, r.topLeft());
    sEspesor[n]->setGeometry(origen.x(), origen.y(), r.width(), r.height() + 1);
    sEspesor[n]->setText(Texto(t, fila, columna));
    // Remembers the cell being edited, because the current cell may already be another one when
    // sEspesorExit writes the text back.
    celdaEditor_[n][0] = fila;
    celdaEditor_[n][1] = columna;
    for (int m = 1; m <= 9; ++m)
      if (m != n) sEspesor[m]->hide();
    CBControl->hide();
    sEspesor[n]->show();
    sEspesor[n]->raise();
  } else if (RBClick->isChecked()) {
    PonTexto(t, fila, columna, ENuevoValor->text());
  }
}

void TDefEdificio::sEspesorExit(int n) {
  // Hiding an editor that has the focus makes it lose it, which can bring control here; a hidden
  // editor must not write its text.
  if (sEspesor[n]->isHidden()) return;
  PonTexto(SGUso[n], celdaEditor_[n][0], celdaEditor_[n][1], sEspesor[n]->text());
}

// In click mode cells are written directly, so an editor left open from the other mode would just
// cover its cell.
void TDefEdificio::RBClickClick() { OcultaEditores(); }

// Reads all the grids, since the origin may be on another sheet, but rewrites just the
// destination. The copy is of texts, and the building does not change until the commit.
void TDefEdificio::CopiaDiaUso(int origen, int destino) {
  edificio::TextosPerfiles t;
  LeeRejillas(t);
  edificio::CopiaDia(t, origen, destino);
  EscribeRejilla(destino, t);
}

// Brings back the groups that TabSheet7Show hides. The maxima need a tertiary use; the
// value-change group is hidden just for a non-tertiary building whose profiles follow
// certification.
void TDefEdificio::MuestraSubpaginaDia() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  const bool terciario = g.EsTerciario();
  GBValoresUsoMax->setVisible(terciario);
  GBCambioValores->setVisible(!PerfilesComoCertificacion(g.Tiposimulacion) || terciario);
  OcultaEditores();
  CBControl->hide();
}

void TDefEdificio::EQEQhLExit() {
  // A refused text keeps the ratio the edit last took; the commit stores it.
  if (!Cambiado(EQEQhL)) return;
  equiposEnEdit_ = Tecleado(EQEQhL, "RatioQEqu", equiposEnEdit_);
  PonNumero(EQEQhL, equiposEnEdit_, 2);
}

void TDefEdificio::GuardaPaginaPerfiles() {
  // What is being typed first: the cell editor open and the equipment ratio.
  for (int n = 1; n <= 9; ++n)
    if (Cambiado(sEspesor[n])) sEspesorExit(n);
  EQEQhLExit();
  const DatosGenerales g = Activo().GetDatosGenerales();
  auto actuales = std::make_unique<edificio::TextosPerfiles>();
  LeeRejillas(*actuales);
  // Grids and ratio are compared with what was shown, months and calendar with what the building
  // holds. Just EQEQhL is checked among the maxima because the other four are read-only.
  bool cambia = *actuales != *perfilesMostrados_ || (g.EsTerciario() && EQEQhL->text() != Q(maximosMostrados_[4]));
  // The cell goes through AccionDeCelda first, as in the commit, so that both sides are in stored
  // form. This loop and the next stop at the first difference.
  for (int m = 1; m <= 12 && !cambia; ++m)
    cambia = edificio::AccionDeCelda(S(Texto(SGControlMeses, 1, m))) != g.AccionMes[m];
  for (int d = 1; d <= 365 && !cambia; ++d) cambia = g.CalendarioAnual[d] != estado_.CalendarioEdicion[d];
  // As "Aceptar modificaciones" stores them; a page left as shown stores nothing.
  if (cambia) BitBtn63Click();
}

// --- annual calendar and monthly control ---

void TDefEdificio::TabSheet7Show() {
  MuestraProgramaAnual();
  GBValoresUsoMax->hide();
  GBCambioValores->hide();
  // The day-type editors belong to the other sub-pages.
  OcultaEditores();
}

// Rewrites captions and day numbers and repaints the grid. The colours are not set here:
// SGAnoDrawCell looks them up in estado_.CalendarioEdicion while painting.
void TDefEdificio::MuestraProgramaAnual() {
  const bool antes = cargandoPerfiles_;
  cargandoPerfiles_ = true;
  PonTexto(SGAno, 0, 0, "");
  const auto meses = edificio::MesesCalendario();
  for (int m = 1; m <= 12; ++m) PonTexto(SGAno, m, 0, QString::fromUtf8(meses[m].data(), meses[m].size()));
  static const char* const kIniciales[] = {"L", "M", "X", "J", "V", "S", "D"};
  // A day's column holds its two digits, the first the longest month: the grid is as wide
  // as its 38 columns, none past its edge.
  const QFontMetrics letra = SGAno->fontMetrics();
  const int dia = std::max(20, letra.horizontalAdvance("30") + 8);
  const int mes = letra.horizontalAdvance(QString::fromUtf8("Septiembre")) + 12;
  // Qt does not make a column narrower than the header's minimum, so this comes before the widths
  // are set.
  SGAno->horizontalHeader()->setMinimumSectionSize(dia);
  SGAno->setColumnWidth(0, mes);
  // A month needs up to 37 day columns: one of 31 days that begins on a Sunday fills columns 7 to
  // 37. The initials repeat every seven, so column 8 is L again.
  for (int c = 1; c <= 37; ++c) {
    SGAno->setColumnWidth(c, dia);
    PonTexto(SGAno, 0, c, kIniciales[(c - 1) % 7]);
  }
  // Replaces the provisional width. With days 22 pixels wide, the day columns take 37 * 22 = 814,
  // to which the month column and both frame edges are added.
  SGAno->setFixedWidth(mes + 37 * dia + 2 * SGAno->frameWidth());
  // Empties all day cells first; SGAnoDrawCell treats a cell without text as no day and leaves it
  // white.
  for (int f = 1; f <= 12; ++f)
    for (int c = 1; c <= 37; ++c) PonTexto(SGAno, f, c, "");
  for (int d = 1; d <= 365; ++d)
    PonTexto(SGAno, TFunBas::MesDelDia(d), TFunBas::CeldaCalendario(d), QString::number(TFunBas::DiaDelMes(d)));
  SGAno->viewport()->update();
  cargandoPerfiles_ = antes;
}

// Paints one cell completely: background, border and text. Captions are light grey, and days take
// the colour of their type in the draft calendar, or white if the type has none.
void TDefEdificio::SGAnoDrawCell(int columna, int fila, const QRect& rect, QPainter& p) {
  const QString texto = Texto(SGAno, fila, columna);
  QColor fondo = fila == 0 || columna == 0 ? QColor(240, 240, 240) : QColor(Qt::white);
  if (fila >= 1 && columna >= 1 && !texto.isEmpty()) {
    const int d = TFunBas::DiaDeCelda(fila, columna);
    if (d > 0) {
      const QColor c = ColorDe(estado_.CalendarioEdicion[d]);
      if (c.isValid()) fondo = c;
    }
  }
  p.fillRect(rect, fondo);
  p.setPen(QColor(160, 160, 160));
  // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle on the right and
  // bottom, so it is shrunk to stay inside the cell.
  p.drawRect(rect.adjusted(0, 0, -1, -1));
  // Lightness runs from 0 to 255; below 110 the text is drawn in white so that it stays legible.
  const bool oscuro = fondo.lightness() < 110;
  p.setPen(oscuro ? Qt::white : Qt::black);
  // The header row is centred, month names go to the left and day numbers to the right.
  const Qt::Alignment h = fila == 0 ? Qt::AlignHCenter : columna == 0 ? Qt::AlignLeft : Qt::AlignRight;
  p.drawText(rect.adjusted(2, 0, -2, 0), h | Qt::AlignVCenter, texto);
}

// Applies the chosen day type, over the chosen scope, to the draft calendar starting from this
// cell. The building is not touched until the commit.
void TDefEdificio::SGAnoSelectCell(int columna, int fila) {
  const int codigo = edificio::CodigoDeItemTipoDia(platform::qt::IndiceGrupo(RGTipoDiaItems));
  edificio::AplicaCalendario(estado_.CalendarioEdicion, platform::qt::IndiceGrupo(RGBloqueItems), codigo, fila,
                             columna);
  // A scope such as a month or the whole year changes many cells, so the whole calendar is
  // redrawn.
  MuestraProgramaAnual();
}

void TDefEdificio::SGControlMesesClick() {
  const int fila = SGControlMeses->currentRow(), columna = SGControlMeses->currentColumn();
  // Row 0 holds the month names and column 0 the caption; the actions are in row 1, columns 1 to
  // 12.
  if (fila != 1 || columna < 1) return;
  const QRect r = SGControlMeses->visualRect(SGControlMeses->model()->index(fila, columna));
  const QPoint origen = SGControlMeses->viewport()->mapTo(TabSheet3, r.topLeft());
  {
    // Preselecting the item leaves the cell as it is.
    const QSignalBlocker bloqueo(CBControl);
    CBControl->setCurrentIndex(edificio::ItemDeAccion(S(Texto(SGControlMeses, fila, columna))));
  }
  CBControl->setGeometry(origen.x(), origen.y(), r.width(), r.height() + 1);
  CBControl->show();
  CBControl->raise();
  OcultaEditores();
}

// Runs on each change of text, typed or picked, so the cell follows the combo at once and needs no
// step on leaving it.
void TDefEdificio::CBControlChange() {
  const int fila = SGControlMeses->currentRow(), columna = SGControlMeses->currentColumn();
  // The text belongs to a cell just while the combo is open over it, so changes made while it is
  // hidden are ignored.
  if (fila != 1 || columna < 1 || CBControl->isHidden()) return;
  PonTexto(SGControlMeses, fila, columna, CBControl->currentText());
}
