// Walls page ("Muros") and the opaque slot machinery the walls, roofs and
// floors pages share: the rows of FilasOpacas, their compositions, the code
// limits of the building's zone, the database window of a slot.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "app/AyudasVentana.h"
#include "building/FilasOpacas.h"
#include "building/Uedificio.h"
#include "constructions/Capas.h"
#include "constructions/Umuros.h"
#include "dominio/TablasLimites.h"
#include "engine/Cotas.h"
#include "funbas/DibujoComposicion.h"
#include "funbas/Elementos.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "funbas/Terreno.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// The index in this array is the orientation index of the whole page: column captions, entry names
// and the area arrays all use it. Reordering it would move areas to another wall, and
// kOrientacionesLista has to keep the same order.
constexpr const char* kOrientaciones[] = {"N", "O", "SO", "S", "SE", "E"};
// Fills the two orientation lists, whose row number is what Orientacion_Otro_Local stores.
constexpr const char* kOrientacionesLista[] = {"Norte", "Oeste", "Suroeste", "Sur", "Sureste", "Este"};

// Columns 0 to 5 are the total areas of the six orientations; columns 6 to 10 are the areas
// outside the main plane and start at the second orientation, because north has none. Column 7 of
// tipo 0 gives o = 2, so the name is AMUROSO1Var.
QString NombreArea(int tipo, int columna) {
  // AMURON1 ... AMUROE1, then AMUROO1Var ... AMUROE1Var.
  const int o = columna < 6 ? columna : columna - 5;
  return QString("AMURO%1%2%3").arg(kOrientaciones[o]).arg(tipo + 1).arg(columna < 6 ? "" : "Var");
}

// Works on a copy of the entry's own palette and changes the background role alone, so the other
// colours of the entry stay as they were.
void Colorea(QLineEdit* e, const QColor& c) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, c);
  e->setPalette(p);
}

// Runs `f` when the mouse presses on `w` (the entries' OnClick).
class AlPulsar : public QObject {
 public:
  // The watched widget is also the parent, so Qt deletes the filter together with it and nobody
  // has to keep the pointer.
  AlPulsar(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
  // Returning false lets the press go on to the widget, which still gets its focus and cursor;
  // returning true would swallow the click.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) f_();
    return false;
  }

 private:
  std::function<void()> f_;
};

}  // namespace

// Finds the controls by the row's position in the full table, since ControlesOpacos runs parallel
// to FilasOpacas(). An unknown slot gives nullptr, which callers that dereference the result
// directly must rule out by passing names from the table.
TDefEdificio::ControlesOpaco* TDefEdificio::Opaco(const std::string& slot) {
  const auto filas = FilasOpacas();
  for (std::size_t i = 0; i < filas.size() && i < ControlesOpacos.size(); ++i)
    if (filas[i].slot == slot) return &ControlesOpacos[i];
  return nullptr;
}

// Builds the page once, with placeholder values, and connects the signals at the end. The real
// contents come from CargaPaginaMuros. The widget returned is already inside the scroll area laid
// out on PMuros.
QWidget* TDefEdificio::ConstruyeMuros() {
  auto* contenido = Nombrado(new QWidget, "PaginaMuros");
  PaginaMuros = contenido;
  auto* raiz = new QHBoxLayout(contenido);
  auto* izquierda = new QVBoxLayout;
  raiz->addLayout(izquierda, 1);

  // Counts, colour and the code limits.
  auto* cabecera = new QGridLayout;
  CBMurosTipo = platform::qt::Lista("CBMurosTipo");
  CBMurosTipo->addItems({"1", "2", "3", "4", "5"});
  CBColorMuro = platform::qt::Lista("CBColorMuro");
  CBColorMuro->addItems({"Claro/pastel", "Medio", "Oscuro"});
  CBMurosOtrosTipo = platform::qt::Lista("CBMurosOtrosTipo");
  CBMurosOtrosTipo->addItems({"1", "2"});
  cabecera->addWidget(Etiqueta("LabelMurosTipo", "Tipos de muro exterior"), 0, 0);
  cabecera->addWidget(CBMurosTipo, 0, 1);
  cabecera->addWidget(Etiqueta("LabelColorMuro", "Color"), 0, 2);
  cabecera->addWidget(CBColorMuro, 0, 3);
  cabecera->addWidget(Etiqueta("LabelMurosOtrosTipo", "Tipos de otros muros"), 0, 4);
  cabecera->addWidget(CBMurosOtrosTipo, 0, 5);
  izquierda->addLayout(cabecera);

  auto* limites = Nombrado(new QGroupBox(QString::fromUtf8("Valores máximos (CTE-HE1)")), "GBLimitesMuros");
  auto* limLay = new QGridLayout(limites);
  // Holds the address of the member pointer, so the loop below can create each entry and leave it
  // in its own member of the window.
  struct Limite {
    QLineEdit** edit;
    const char* nombre;
    const char* titulo;
  };
  const Limite lims[] = {
      {&EUmaxCTEMuroExterior, "EUmaxCTEMuroExterior", "Exterior"},
      {&EUmaxCTEMuroOLocal, "EUmaxCTEMuroOLocal", "Local no hab."},
      {&EUmaxCTEMuroTerreno, "EUmaxCTEMuroTerreno", "Terreno"},
      {&EUmaxCTEMuroDDUsoMedianera, "EUmaxCTEMuroDDUsoMedianera", "Medianeras"},
      {&EUmaxCTEMuroInteriorMUso, "EUmaxCTEMuroInteriorMUso", "Mismo uso"},
      {&EUmaxCTEMuroInteriorDUso, "EUmaxCTEMuroInteriorDUso", "Distinto uso"},
  };
  for (int i = 0; i < 6; ++i) {
    *lims[i].edit = Edit(lims[i].nombre, "0");
    // The code's limits are shown, never typed, as on the roofs and floors pages.
    (*lims[i].edit)->setReadOnly(true);
    (*lims[i].edit)->setFixedWidth(60);
    Colorea(*lims[i].edit, QColor(192, 192, 192));
    limLay->addWidget(Etiqueta("", lims[i].titulo), 0, i);
    limLay->addWidget(*lims[i].edit, 1, i);
  }
  BitBtn45 = platform::qt::BotonAyuda("BitBtn45", "Ayuda");
  limLay->addWidget(Etiqueta("LabelAconsejados", "Aconsejados"), 0, 6);
  limLay->addWidget(BitBtn45, 1, 6);
  izquierda->addWidget(limites);

  // One set of controls per row of the table, named after it.
  const auto filas = FilasDePagina(PaginaOpaca::Muros);
  // Creates the controls of a row and stores them at its place in ControlesOpacos; the layouts
  // below only position them.
  auto controles = [this](const FilaOpaca& f) -> ControlesOpaco& { return CreaControlesFila(f); };

  const char* titulosExt[] = {"Ext. Tipo 1", "Ext. Tipo 2", "Ext.Tipo 3", "Ext.Tipo 4", "Ext.Tipo 5"};
  // The first five rows of the page are the exterior types, so row k belongs to group k. A new row
  // in the table before them would shift every group.
  for (int k = 0; k < 5; ++k) {
    auto* g = Nombrado(new QGroupBox(titulosExt[k]), QString("GBMurosTipo%1").arg(k + 1).toUtf8().constData());
    GBMurosTipo[k] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    ControlesOpaco& c = controles(filas[static_cast<std::size_t>(k)]);
    lay->addWidget(Etiqueta("", "U (W/m2K)"), 0, 0);
    lay->addWidget(c.U, 1, 0);
    for (int o = 0; o < 6; ++o) lay->addWidget(Etiqueta("", kOrientaciones[o]), 0, 2 + o, Qt::AlignCenter);
    lay->addWidget(Etiqueta("", rotulos::kAreaTotal), 1, 1);
    lay->addWidget(Etiqueta("", "Área  fuera 1ºplano (m2)"), 2, 1);
    for (int col = 0; col < 11; ++col) {
      auto* e = Edit(NombreArea(k, col).toUtf8().constData(), "0");
      e->setFixedWidth(58);
      AreaMuroExt[k][col] = e;
      lay->addWidget(e, col < 6 ? 1 : 2, col < 6 ? 2 + col : 2 + col - 5);
    }
    // The composition on a line of its own, under the areas: beside them a database name would not fit.
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(c.Nombre, 1);
    nombre->addWidget(c.Boton);
    nombre->addWidget(c.Reh);
    lay->addLayout(nombre, 3, 1, 1, 10);
    if (k == 0) lay->addWidget(platform::qt::BotonAyuda("BitBtn10", ""), 0, 10, Qt::AlignRight);
    // Only the first type shows at the start; CargaPaginaMuros reveals the others according to the
    // building's count.
    if (k > 0) g->hide();
    izquierda->addWidget(g);
  }

  const char* titulosOtros[] = {"Otros muros Tipo 1 ", "Otros muros Tipo 2"};
  const char* rotulos[] = {"Local/no hab.", "Local no hab./Ext.", "En contacto terreno",
                           "Medianeras",    "mismo uso  ",        "distinto uso  "};
  const char* nombresArea[2][4] = {{"AMUROOL1", "AMUROOL3", "AMUROTE1", "AMUROADI"},
                                   {"AMUROOL12", "AMUROOL32", "AMUROTE12", "AMUROADI2"}};
  // Each of the two groups takes six rows of the table after the five exterior ones: type t, row r
  // is row 5 + 6 * t + r, so the buried wall of the second type (t = 1, r = 2) is row 13. The
  // captions and area names above must follow the table's order.
  for (int t = 0; t < 2; ++t) {
    auto* g = Nombrado(new QGroupBox(titulosOtros[t]), t == 0 ? "GBMurosOtrosTipo1" : "GBMurosOtrosTipo2");
    GBMurosOtrosTipo[t] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    lay->addWidget(Etiqueta("", rotulos::kArea), 0, 1);
    lay->addWidget(Etiqueta("", "U (W/m2K)"), 0, 2);
    lay->addWidget(Etiqueta("", "U_CTE"), 0, 5);
    for (int r = 0; r < 6; ++r) {
      ControlesOpaco& c = controles(filas[static_cast<std::size_t>(5 + 6 * t + r)]);
      lay->addWidget(Etiqueta("", rotulos[r]), r + 1, 0);
      // The last two rows, the walls between units, have a U but no area entry, which is why
      // AreaMuroOtro has four columns and not six.
      if (r < 4) {
        AreaMuroOtro[t][r] = Edit(nombresArea[t][r], "0");
        AreaMuroOtro[t][r]->setFixedWidth(58);
        lay->addWidget(AreaMuroOtro[t][r], r + 1, 1);
      }
      lay->addWidget(c.U, r + 1, 2);
      c.Nombre->setMinimumWidth(220);
      lay->addWidget(c.Nombre, r + 1, 3);
      lay->addWidget(c.Boton, r + 1, 4);
      // A row whose table entry names no box has a null Reh, so it is tested before being placed.
      if (c.Reh) lay->addWidget(c.Reh, r + 1, 7);
    }
    // References to the member pointers: the assignments below fill the members of this type, and
    // the same code serves both groups.
    QLineEdit*& euOl = t == 0 ? EUCTEMuroOLocal : EUCTEMuroOLocal2;
    QLineEdit*& euTe = t == 0 ? EUCTEMuroTerreno : EUCTEMuroTerreno2;
    euOl = Edit(t == 0 ? "EUCTEMuroOLocal" : "EUCTEMuroOLocal2", "0");
    euTe = Edit(t == 0 ? "EUCTEMuroTerreno" : "EUCTEMuroTerreno2", "0");
    for (QLineEdit* e : {euOl, euTe}) {
      e->setReadOnly(true);
      e->setFixedWidth(60);
      Colorea(e, QColor(192, 192, 192));
    }
    lay->addWidget(euOl, 1, 5);
    lay->addWidget(euTe, 3, 5);
    QLineEdit*& prof = t == 0 ? ProfundidadMuro1 : ProfundidadMuro12;
    prof = Edit(t == 0 ? "ProfundidadMuro1" : "ProfundidadMuro12", "1");
    prof->setFixedWidth(50);
    lay->addWidget(Etiqueta("", rotulos::kProfundidadMuro), 0, 6);
    lay->addWidget(prof, 3, 6);
    QComboBox*& ori = t == 0 ? CBOriMuroL_N : CBOriMuroL_N2;
    ori = platform::qt::Lista(t == 0 ? "CBOriMuroL_N" : "CBOriMuroL_N2");
    for (const char* o : kOrientacionesLista) ori->addItem(o);
    // The list starts hidden, yet its index is still loaded from the building and stored back by
    // CBMurosOtrosTipoChange.
    ori->hide();
    lay->addWidget(ori, 2, 6);
    QButtonGroup*& items = t == 0 ? RGLNAMuroItems : RGLNAMuro2Items;
    QGroupBox*& rg = t == 0 ? RGLNAMuro : RGLNAMuro2;
    rg = platform::qt::GrupoRadio(
        t == 0 ? "RGLNAMuro" : "RGLNAMuro2", "Nivel estanquidad",
        {"1 (renov/h=0)", "2 (renov/h=0,5)", "3 (renov/h=1)", "4 (renov/h=5)", "5 (renov/h=10)"}, items, this);
    // Done before the group is connected further down, so this first selection does not reach
    // RGLNAMuroClick or RGLNAMuro2Click.
    platform::qt::SeleccionaGrupo(items, 0);
    lay->addWidget(rg, 7, 0, 1, 8);
    if (t == 0) {
      lay->addWidget(platform::qt::BotonAyuda("BitBtn21", "Ayuda"), 3, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn41", "Ayuda"), 7, 8, Qt::AlignLeft);
    }
    if (t > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addStretch();

  // Right side: kind picture, section and layers of the slot shown, help values.
  auto* columna = Nombrado(new QWidget, "ColumnaMuros");
  columna->setFixedWidth(330);
  auto* derecha = new QVBoxLayout(columna);
  derecha->setContentsMargins(0, 0, 0, 0);
  raiz->addWidget(columna, 0, Qt::AlignTop);
  ImageMuro = Etiqueta("ImageMuro", "");
  // Registers the label under its page, which is how the shared MuestraImagenClase finds where to
  // draw. Without it, the kind picture would not change on this page.
  ImagenClasePagina[static_cast<int>(PaginaOpaca::Muros)] = ImageMuro;
  ImageMuro->setFixedSize(153, 153);
  ImageMuro->setScaledContents(true);
  derecha->addWidget(ImageMuro);
  ImageBaseDatosMuros = Etiqueta("ImageBaseDatosMuros", "");
  ImageBaseDatosMuros->setAlignment(Qt::AlignCenter);
  ImageBaseDatosMuros->hide();
  derecha->addWidget(ImageBaseDatosMuros);
  DatosMuros = Nombrado(new QPlainTextEdit, "DatosMuros");
  // The section picture and the layer text are registered in the same way for AbreComposicion,
  // which hides both when either is missing.
  ImagenCapasPagina[static_cast<int>(PaginaOpaca::Muros)] = ImageBaseDatosMuros;
  DatosCapasPagina[static_cast<int>(PaginaOpaca::Muros)] = DatosMuros;
  DatosMuros->setReadOnly(true);
  DatosMuros->setFixedWidth(300);
  DatosMuros->setMaximumHeight(160);
  {
    QPalette p = DatosMuros->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    DatosMuros->setPalette(p);
  }
  DatosMuros->hide();
  derecha->addWidget(DatosMuros);
  {
    // The U help: how U is computed, and the element-kind pictures.
    auto* ayuda = new QHBoxLayout;
    ayuda->addWidget(Etiqueta("LabelCalculoU", "Cálculo U"));
    ayuda->addWidget(Nombrado(new QPushButton("Muros"), "BBU"));
    ayuda->addStretch();
    derecha->addLayout(ayuda);
    auto* tiposFila = new QHBoxLayout;
    QButtonGroup* tipos = nullptr;
    QGroupBox* clases =
        platform::qt::GrupoRadio("RadioGroup5", "", {"Muro exterior", "Muro interior", "Muro a terreno"}, tipos, this);
    // One above the other: the three captions do not fit the column's width side by side.
    static_cast<QBoxLayout*>(clases->layout())->setDirection(QBoxLayout::TopToBottom);
    tiposFila->addWidget(clases);
    platform::qt::SeleccionaGrupo(tipos, 0);
    tiposFila->addWidget(platform::qt::BotonAyuda("BitBtn25", "Ayuda"));
    derecha->addLayout(tiposFila);
  }
  PUDefectoMurosExistentes =
      Nombrado(new QGroupBox("Valores por defecto de U (muros existentes)"), "PUDefectoMurosExistentes");
  {
    auto* l = new QGridLayout(PUDefectoMurosExistentes);
    const char* titulos[] = {"2019", "2013", "NBE CT79", "anterior"};
    const char* botones[] = {"BitBtn15", "BitBtn50", "BitBtn57", "BitBtn55"};
    for (int i = 0; i < 4; ++i) {
      l->addWidget(Etiqueta("", titulos[i]), i, 0);
      l->addWidget(platform::qt::BotonAyuda(botones[i], "Ayuda"), i, 1);
    }
  }
  derecha->addWidget(PUDefectoMurosExistentes);
  derecha->addStretch();

  auto* scroll = Nombrado(new QScrollArea, "ScrollMuros");
  // The scroll area takes ownership of the content widget, and resizable mode lets the content
  // stretch with the window while still scrolling when it is too small.
  scroll->setWidget(contenido);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* lay = new QVBoxLayout(PMuros);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(scroll);

  // Events: entries store and reload on entering and leaving; the boxes on click.
  for (auto& fila : AreaMuroExt)
    for (QLineEdit* e : fila) EnlazaAlSalir(e, &TDefEdificio::AMURON1Exit);
  // Areas of every kind share one exit handler, because GuardaAreasMuros goes through all the area
  // entries in one pass.
  for (auto& fila : AreaMuroOtro)
    for (QLineEdit* e : fila) EnlazaAlSalir(e, &TDefEdificio::AMURON1Exit);
  // Here the page's row number is used directly as the index in ControlesOpacos, while
  // CreaControlesFila uses IndiceFila. The two agree only while the wall rows come first in the
  // table; the load and store methods depend on the same order.
  for (std::size_t i = 0; i < filas.size(); ++i) {
    ControlesOpaco& c = ControlesOpacos[i];
    EnlazaAlSalir(c.U, &TDefEdificio::UMURO1Exit);
    // The clicked signal comes from the user's action and not from setChecked, so loading a mark
    // into the box does not store it again.
    if (c.Reh) connect(c.Reh, &QCheckBox::clicked, this, [this] { CBMuroExt1Click(); });
  }
  // Pressing any area of an exterior type selects that type's row, so its picture and layers
  // appear on the right.
  for (int k = 0; k < 5; ++k) {
    std::vector<QWidget*> areas(std::begin(AreaMuroExt[k]), std::end(AreaMuroExt[k]));
    ConectaFila(filas[static_cast<std::size_t>(k)], &TDefEdificio::CargaPaginaMuros, areas);
  }
  for (int t = 0; t < 2; ++t)
    for (int r = 0; r < 6; ++r) {
      const FilaOpaca& f = filas[static_cast<std::size_t>(5 + 6 * t + r)];
      std::vector<QWidget*> otros;
      if (r < 4) otros.push_back(AreaMuroOtro[t][r]);
      // The depth belongs to the buried wall, so pressing it selects that row as well.
      if (r == 2) otros.push_back(t == 0 ? ProfundidadMuro1 : ProfundidadMuro12);
      ConectaFila(f, &TDefEdificio::CargaPaginaMuros, otros);
    }
  // The displayed limits have no row of their own; pressing any of them, or of the effective
  // values, selects the first exterior wall.
  const FilaOpaca* muro1 = FilaDeSlot("MuroExt1");
  // Depth goes with the U handler, not the area one, because GuardaUMuros is the method that
  // stores it.
  for (QLineEdit* e : {ProfundidadMuro1, ProfundidadMuro12}) EnlazaAlSalir(e, &TDefEdificio::UMURO1Exit);
  for (QLineEdit* e :
       {EUCTEMuroOLocal, EUCTEMuroTerreno, EUCTEMuroOLocal2, EUCTEMuroTerreno2, EUmaxCTEMuroOLocal, EUmaxCTEMuroTerreno,
        EUmaxCTEMuroDDUsoMedianera, EUmaxCTEMuroInteriorMUso, EUmaxCTEMuroInteriorDUso, EUmaxCTEMuroExterior}) {
    EnlazaAlSalir(e, &TDefEdificio::UMURO1Exit);
    SeleccionaAlPulsar(e, *muro1);
  }
  // Connected after the lists have their items: adding the first item already changes the current
  // index and would call the handlers before the page is loaded. The colour list shares the
  // handler of the exterior count, and the orientation lists that of the other walls.
  connect(CBMurosTipo, &QComboBox::currentIndexChanged, this, [this] { CBMurosTipoChange(); });
  connect(CBColorMuro, &QComboBox::currentIndexChanged, this, [this] { CBMurosTipoChange(); });
  connect(CBMurosOtrosTipo, &QComboBox::currentIndexChanged, this, [this] { CBMurosOtrosTipoChange(); });
  connect(CBOriMuroL_N, &QComboBox::currentIndexChanged, this, [this] { CBMurosOtrosTipoChange(); });
  connect(CBOriMuroL_N2, &QComboBox::currentIndexChanged, this, [this] { CBMurosOtrosTipoChange(); });
  platform::qt::AlPulsar(RGLNAMuroItems, [this] { RGLNAMuroClick(); });
  platform::qt::AlPulsar(RGLNAMuro2Items, [this] { RGLNAMuro2Click(); });
  connect(BitBtn45, &QPushButton::clicked, this, [this] { MuestraUAconsejado(); });
  return contenido;
}

// ---------------- load ----------------

void TDefEdificio::GuardaPaginaMuros() {
  // The two stores write different things: this one the compositions and the construction data,
  // the next one the areas and renewal marks. Neither reloads the page.
  GuardaUMuros();
  GuardaAreasMuros();
}

// Entering the page forgets the previous selection on the right side: blank kind picture, no
// section and no layer text until a row is pressed.
void TDefEdificio::TSMurosShow() {
  platform::qt::MuestraImagen(ImageMuro, estado_.CarpetaPrograma / "bmp" / "Blancolimpio.bmp");
  ImageBaseDatosMuros->hide();
  DatosMuros->hide();
  CargaPaginaMuros();
}

// Shows or hides the renewal boxes of one page. Any other action or page name leaves everything as
// it is, and rows without a box are skipped.
void TDefEdificio::MuestraCasillasReh(const std::string& accion, const std::string& pagina) {
  if (accion != "Aparecer" && accion != "Ocultar") return;
  PaginaOpaca p{};
  if (pagina == "Muros")
    p = PaginaOpaca::Muros;
  else if (pagina == "Cubiertas")
    p = PaginaOpaca::Cubiertas;
  else if (pagina == "Suelos")
    p = PaginaOpaca::Suelos;
  else
    return;  // the windows page has boxes of its own
  for (const FilaOpaca& f : FilasDePagina(p))
    if (QCheckBox* c = ControlesOpacos[IndiceFila(f)].Reh) c->setVisible(accion == "Aparecer");
}

// Refills the whole page from the building, overwriting whatever the entries hold, so callers
// store first. The order inside matters: limits and row values go into the entries, the effective
// values are computed from those entries, and the colours compare the results.
void TDefEdificio::CargaPaginaMuros() {
  Edificio& e = Activo();
  const Localizacion loc = e.GetLocalizacion();
  const DatosGenerales dg = e.GetDatosGenerales();
  MuestraModoPaginaOpaca(PUDefectoMurosExistentes, "Muros");

  // Limits from the table read at start-up. A zone without a row shows blank
  // limits and is told once; a value that is no number was told when the table
  // was read and counts as no limit.
  const auto tablas = TablasLimites::DePrograma(estado_.CarpetaPrograma);
  // An empty result means the table has no row for this zone; the limit entries are then blanked
  // and the marking code treats them as nothing to exceed.
  const auto limites = ValoresMaximosDeZona(*tablas, loc.zona_temperatura);
  // Only the last zone told is remembered, so the frequent reloads stay silent, while moving to
  // another zone without limits and back again shows the message once more.
  if (!limites && ZonaSinLimitesAvisada != loc.zona_temperatura) {
    ZonaSinLimitesAvisada = loc.zona_temperatura;
    platform::dialog().message("Aviso", "No hay valores máximos de transmitancia para la zona climática \"" +
                                            loc.zona_temperatura + "\"; no se comparan los muros.");
  }
  // A single missing limit is blanked just like a missing zone, so a reader of the entry has one
  // case to test: empty text.
  auto ponLimite = [&](QLineEdit* edit, LimiteU l) {
    const auto v = limites ? (*limites)[l] : std::nullopt;
    edit->setText(v ? Numero(*v, 2) : QString());
  };
  ponLimite(EUmaxCTEMuroExterior, LimiteU::MuroMax);
  ponLimite(EUmaxCTEMuroOLocal, LimiteU::ParticionMax);
  ponLimite(EUmaxCTEMuroTerreno, LimiteU::CerraTerrMax);
  ponLimite(EUmaxCTEMuroDDUsoMedianera, LimiteU::ParticionMedianeraMax);
  ponLimite(EUmaxCTEMuroInteriorMUso, LimiteU::ParticionesIntMaxV);
  ponLimite(EUmaxCTEMuroInteriorDUso, LimiteU::ParticionesDUsoMax);

  const Construccion c = e.GetConstruccion();
  {
    // The handlers of these lists store and then call this method again. Without the blockers,
    // setting the first index would start a nested reload and write back lists not yet filled.
    // They are released at the end of the block.
    const QSignalBlocker b1(CBMurosTipo), b2(CBColorMuro), b3(CBMurosOtrosTipo), b4(CBOriMuroL_N), b5(CBOriMuroL_N2);
    CBMurosTipo->setCurrentIndex(c.UltimoTipoMuroExt);
    CBColorMuro->setCurrentIndex(c.NColorMurosExt);
    CBMurosOtrosTipo->setCurrentIndex(c.UltimoTipoMuroOtro);
    CBOriMuroL_N->setCurrentIndex(c.Orientacion_Otro_Local[0]);
    CBOriMuroL_N2->setCurrentIndex(c.Orientacion_Otro_Local[1]);
  }
  // The counts are held zero-based: UltimoTipoMuroExt = 2 means three types, so groups 1 and 2 are
  // shown and 3 and 4 hidden. Group 0 is always there.
  for (int k = 1; k < 5; ++k) GBMurosTipo[k]->setVisible(c.UltimoTipoMuroExt >= k);
  GBMurosOtrosTipo[1]->setVisible(c.UltimoTipoMuroOtro >= 1);

  const auto filas = FilasDePagina(PaginaOpaca::Muros);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    if (!FilaEnUso(filas[i], c)) continue;  // a hidden group keeps its controls
    const composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(filas[i].slot));
    ControlesOpaco& ctl = ControlesOpacos[i];
    // The entry shows two decimals while the composition keeps the full value; GuardaUMuros reads
    // the entry back only if it was changed.
    PonNumero(ctl.U, comp.U, 2);
    ctl.Nombre->setText(Q(comp.Nombre));
    // A U that follows from the layers is not typed.
    platform::qt::EditEditable(ctl.U, comp.NumCapas() == 0);
  }
  for (int t = 0; t < 2; ++t) {
    if (t > 0 && c.UltimoTipoMuroOtro < 1) continue;
    PonTecleado(t == 0 ? ProfundidadMuro1 : ProfundidadMuro12, c.Profundidad_muro_enterrado_m[t], 1);
    // Keeps the selection made by code from being taken for a click on the air tightness level.
    const QSignalBlocker b(t == 0 ? RGLNAMuroItems : RGLNAMuro2Items);
    platform::qt::SeleccionaGrupo(t == 0 ? RGLNAMuroItems : RGLNAMuro2Items, c.Renovacion_Otro_Local[t]);
  }

  const Recinto& z = *e.GetRecinto(0);
  for (int k = 0; k < 5; ++k) {
    if (k > c.UltimoTipoMuroExt) continue;
    for (int o = 0; o < 6; ++o) PonTecleado(AreaMuroExt[k][o], z.AreaMuroExt[k][o], 1);
    // The second array has five places because north is left out: its place 0 is west, shown in
    // column 6.
    for (int o = 0; o < 5; ++o) PonTecleado(AreaMuroExt[k][6 + o], z.AreaMuroExtVar[k][o], 1);
  }
  for (int t = 0; t < 2; ++t) {
    if (t > 0 && c.UltimoTipoMuroOtro < 1) continue;
    PonTecleado(AreaMuroOtro[t][0], z.AreaMuroOtroLocal[t], 1);
    PonTecleado(AreaMuroOtro[t][1], z.AreaMuroOtroLocalExt[t], 1);
    PonTecleado(AreaMuroOtro[t][2], z.AreaMuroTerreno[t], 1);
    PonTecleado(AreaMuroOtro[t][3], z.AreaMuroAdiabatico[t], 1);
  }

  // Effective U of the unconditioned spaces and the buried walls, from the edits just filled.
  auto n = [](const QLineEdit* x) { return TFunBas::LeeNumero(S(x->text())); };
  // Computes for both types even when the second is hidden. The inputs are the texts on the page,
  // so the result follows from the rounded figures the user can see.
  for (int t = 0; t < 2; ++t) {
    const ControlesOpaco& ol = *Opaco(t == 0 ? "MuroOtro3" : "MuroOtro7");
    const ControlesOpaco& ne = *Opaco(t == 0 ? "MuroExt6" : "MuroExt7");
    const ControlesOpaco& te = *Opaco(t == 0 ? "MuroTerr1" : "MuroTerr2");
    const int nivel = platform::qt::IndiceGrupo(t == 0 ? RGLNAMuroItems : RGLNAMuro2Items);
    PonNumero(t == 0 ? EUCTEMuroOLocal : EUCTEMuroOLocal2,
              TFunBas::UParticionNoHabitable(n(AreaMuroOtro[t][0]), n(ol.U), n(AreaMuroOtro[t][1]), n(ne.U), nivel), 2);
    PonNumero(t == 0 ? EUCTEMuroTerreno : EUCTEMuroTerreno2,
              TFunBas::UMuroTerreno(n(te.U), n(t == 0 ? ProfundidadMuro1 : ProfundidadMuro12)), 2);
  }

  // Red above the limit, for the elements the compliance check judges (in a reform, the renewed).
  if (CompruebaLimites()) {
    // Colours one entry against one limit. An element that LimiteUJuzga leaves out returns before
    // its colour is touched.
    auto marca = [&](QLineEdit* edit, QLineEdit* limite, int flag) {
      if (!TFunBas::LimiteUJuzga(Activo(), z.MarcasRehabilitacion[flag])) return;
      if (limite->text().isEmpty()) {  // no limit: nothing to exceed
        Colorea(edit, Qt::white);
        return;
      }
      // Only a value strictly above the limit turns red, and both sides are read from their texts:
      // with a limit of 0.49, a U held as 0.494 shows 0.49 and stays white, while 0.50 turns red.
      Colorea(edit, n(edit) > n(limite) ? QColor(Qt::red) : QColor(Qt::white));
    };
    for (std::size_t i = 0; i < filas.size(); ++i) {
      const FilaOpaca& f = filas[i];
      if (!f.limite) continue;
      QLineEdit* lim = nullptr;
      // Picks the entry that displays the row's limit. Other limits leave lim null: the
      // unconditioned spaces and buried walls are judged below by their effective U, not by the U
      // of the wall alone.
      switch (*f.limite) {
        case LimiteU::MuroMax: lim = EUmaxCTEMuroExterior; break;
        case LimiteU::ParticionMedianeraMax: lim = EUmaxCTEMuroDDUsoMedianera; break;
        case LimiteU::ParticionesIntMaxV: lim = EUmaxCTEMuroInteriorMUso; break;
        case LimiteU::ParticionesDUsoMax: lim = EUmaxCTEMuroInteriorDUso; break;
        default: break;
      }
      if (lim) marca(ControlesOpacos[i].U, lim, f.marca);
    }
    // The marks of the two types are adjacent, so the second type uses the first mark plus one.
    // Both types are compared with the same limit.
    marca(EUCTEMuroOLocal, EUmaxCTEMuroOLocal, RMuroOLocal1Reh);
    marca(EUCTEMuroOLocal2, EUmaxCTEMuroOLocal, RMuroOLocal1Reh + 1);
    marca(EUCTEMuroTerreno, EUmaxCTEMuroTerreno, RMuroTerreno1Reh);
    marca(EUCTEMuroTerreno2, EUmaxCTEMuroTerreno, RMuroTerreno1Reh + 1);
  }

  for (std::size_t i = 0; i < filas.size(); ++i)
    if (QCheckBox* box = ControlesOpacos[i].Reh) {
      const QSignalBlocker b(box);
      box->setChecked(z.MarcasRehabilitacion[filas[i].marca] == 1);
    }
  ColoreaPaneles(estado_.EsquemaColor);
}

// ---------------- stores ----------------

void TDefEdificio::GuardaAreasMuros() {
  Edificio& e = Activo();
  const Construccion c = e.GetConstruccion();
  // A reference into the building: areas and marks written through it take effect at once, unlike
  // the Construccion copy, which is only read here.
  Recinto& z = *e.GetRecinto(0);
  const auto filas = FilasDePagina(PaginaOpaca::Muros);
  for (std::size_t i = 0; i < filas.size(); ++i)
    if (QCheckBox* box = ControlesOpacos[i].Reh) z.MarcasRehabilitacion[filas[i].marca] = box->isChecked() ? 1 : 0;
  // A text the entry refuses leaves the area it held.
  // Only an area typed is taken, as typed; one left alone keeps the area held.
  // An area is held to what its part of the building's envelope holds (engine/Cotas.h).
  const TFunBas::Parametro entrada = edificio::AreaMuro(e);
  // Returns the value to hold for an entry. An untouched one returns the held value unread, so an
  // area of 12.34 shown as 12.3 does not lose its second decimal just because the focus passed by.
  // A typed one is checked against the range and rewritten as accepted.
  auto valida = [this, &entrada](QLineEdit* x, float anterior) {
    if (!Cambiado(x)) return anterior;
    const float v = Tecleado(x, entrada, anterior);
    PonTecleado(x, v, 1);
    return v;
  };
  for (int k = 0; k < 5; ++k) {
    if (k > 0 && c.UltimoTipoMuroExt < k) continue;
    z.AreaMuroExt[k][0] = valida(AreaMuroExt[k][0], z.AreaMuroExt[k][0]);
    for (int o = 1; o < 6; ++o) {
      // Asked before the two calls to valida, since these rewrite the entries.
      const bool tecleada = Cambiado(AreaMuroExt[k][o]) || Cambiado(AreaMuroExt[k][5 + o]);
      float total = valida(AreaMuroExt[k][o], z.AreaMuroExt[k][o]);
      // Orientation o has its second entry at column 5 + o and its value at o - 1, as that array
      // skips north: o = 2 reads column 7 and place 1.
      float fuera = valida(AreaMuroExt[k][5 + o], z.AreaMuroExtVar[k][o - 1]);
      // The part outside the main plane cannot exceed the total: typing a total of 20 over a part
      // of 25 brings the message and lowers the part to 20. Values that nobody typed are not
      // corrected, so merely leaving an entry raises no message.
      if (tecleada && fuera > total) {
        platform::dialog().message("Atención. Se pone como área 1º plano la nueva área total",
                                   "El área total es inferior al área fuera del 1º plano de fachada");
        AreaMuroExt[k][5 + o]->setText(AreaMuroExt[k][o]->text());
        fuera = total;
      }
      z.AreaMuroExt[k][o] = total;
      z.AreaMuroExtVar[k][o - 1] = fuera;
    }
  }
  for (int t = 0; t < 2; ++t) {
    if (t > 0 && c.UltimoTipoMuroOtro < 1) continue;
    z.AreaMuroOtroLocal[t] = valida(AreaMuroOtro[t][0], z.AreaMuroOtroLocal[t]);
    z.AreaMuroOtroLocalExt[t] = valida(AreaMuroOtro[t][1], z.AreaMuroOtroLocalExt[t]);
    z.AreaMuroTerreno[t] = valida(AreaMuroOtro[t][2], z.AreaMuroTerreno[t]);
    z.AreaMuroAdiabatico[t] = valida(AreaMuroOtro[t][3], z.AreaMuroAdiabatico[t]);
  }
}

void TDefEdificio::GuardaUMuros() {
  Edificio& e = Activo();
  // A working copy. Depths and levels gathered below reach the building only through
  // SetConstruccion at the end, while the compositions are changed in place.
  Construccion c = e.GetConstruccion();
  const auto filas = FilasDePagina(PaginaOpaca::Muros);
  // Stores one group of rows: t = -1 stands for all the exterior types, 0 and 1 for the two types
  // of other walls.
  auto guardaTipo = [&](int t) {
    for (std::size_t i = 0; i < filas.size(); ++i) {
      const FilaOpaca& f = filas[i];
      // A row of the other walls matches only its own type, and every other row of the page
      // matches only -1, so no row is stored twice.
      const bool deEsteTipo = f.familia == FamiliaOpaca::MuroOtro ? (t >= 0 && f.tipo == t) : t < 0;
      if (!deEsteTipo || !FilaEnUso(f, c)) continue;
      composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(f.slot));
      // A U that follows from the layers keeps its full value: the edit only shows it.
      if (comp.NumCapas() > 0) continue;
      QLineEdit* u = ControlesOpacos[i].U;
      if (!Cambiado(u)) continue;
      // The held U is passed as the fallback for a text that is refused, and the entry is then
      // rewritten with what was really kept.
      comp.U = Tecleado(u, "CoefU", comp.U);
      PonNumero(u, comp.U, 2);
    }
    // Depth and air tightness exist only for the other walls, so the exterior pass ends here.
    if (t < 0) return;
    QLineEdit* prof = t == 0 ? ProfundidadMuro1 : ProfundidadMuro12;
    // A refused text keeps the depth held (a held 0 is what the rule below makes 1 m); a typed 0 has its rule.
    if (!Cambiado(prof)) {
      // The level is stored on this early exit too, since it does not depend on the depth having
      // been typed. The max turns a negative index, no option chosen, into the first level.
      c.Renovacion_Otro_Local[t] = std::max(0, platform::qt::IndiceGrupo(t == 0 ? RGLNAMuroItems : RGLNAMuro2Items));
      return;
    }
    // The fallback must itself be a valid depth: a held 0 or less is replaced by 1 m, so a refused
    // text cannot bring the zero message.
    const float antes = c.Profundidad_muro_enterrado_m[t] > 0.0f ? c.Profundidad_muro_enterrado_m[t] : 1.0f;
    float d = Tecleado(prof, "Long", antes);
    PonTecleado(prof, d, 1);
    if (d == 0.0f) {
      platform::dialog().message("Valor incorrecto", "El muro enterrado debe tener una profundidad > 0. Se asigna 1 m");
      prof->setText("1");
      d = 1.0f;
    }
    c.Profundidad_muro_enterrado_m[t] = d;
    c.Renovacion_Otro_Local[t] = std::max(0, platform::qt::IndiceGrupo(t == 0 ? RGLNAMuroItems : RGLNAMuro2Items));
  };
  guardaTipo(-1);  // the exterior types
  guardaTipo(0);
  // A hidden second type is not read, so what its controls still show cannot overwrite the
  // building.
  if (c.UltimoTipoMuroOtro >= 1) guardaTipo(1);
  e.SetConstruccion(c);
}

// Storing has to come before loading, because the load overwrites the entries. The reload then
// updates the effective values and colours that depend on the areas.
void TDefEdificio::AMURON1Exit() {
  GuardaAreasMuros();
  CargaPaginaMuros();
}

// The box decides whether the element is judged in a reform, so the page is reloaded to mark it
// again.
void TDefEdificio::CBMuroExt1Click() {
  GuardaAreasMuros();
  CargaPaginaMuros();
}

void TDefEdificio::UMURO1Exit() {
  GuardaUMuros();
  CargaPaginaMuros();
}

// Serves the count of exterior types and the colour list. When only the colour changes, the count
// equals the held one, the check below finds no type to drop, and no question is asked.
void TDefEdificio::CBMurosTipoChange() {
  Edificio& e = Activo();
  Construccion c = e.GetConstruccion();
  const int nuevo = CBMurosTipo->currentIndex();
  Recinto& z = *e.GetRecinto(0);
  // Lowering the count drops data: ask first, and a "no" restores the count.
  bool pierde = false;
  // Looks only at the types about to disappear: going from a held 3 to 1 checks types 2 and 3. A
  // nonzero area or a composition with data is enough to ask.
  for (int k = nuevo + 1; k <= c.UltimoTipoMuroExt && k < 5; ++k) {
    for (float v : z.AreaMuroExt[k]) pierde = pierde || v != 0;
    for (float v : z.AreaMuroExtVar[k]) pierde = pierde || v != 0;
    const int comp[] = {k};
    pierde = pierde || TiposConDatos(e, comp, {});
  }
  if (pierde && !ConfirmaQuitarTipos("muro")) {
    // Putting the old index back would call this handler again, so the signal is blocked. Nothing
    // has been written yet, and leaving here keeps the building unchanged.
    const QSignalBlocker b(CBMurosTipo);
    CBMurosTipo->setCurrentIndex(c.UltimoTipoMuroExt);
    return;
  }
  c.UltimoTipoMuroExt = nuevo;
  c.NColorMurosExt = CBColorMuro->currentIndex();
  e.SetConstruccion(c);
  // Empties every type beyond the count, so raising it later starts with zero areas and a reset
  // composition. Type 0 is never emptied. The same k serves as area row and composition index.
  for (int k = 1; k < 5; ++k) {
    if (c.UltimoTipoMuroExt >= k) continue;
    z.AreaMuroExt[k].fill(0.0f);
    z.AreaMuroExtVar[k].fill(0.0f);
    e.ReiniciaComposicion(k);
  }
  CargaPaginaMuros();
}

void TDefEdificio::CBMurosOtrosTipoChange() {
  Edificio& e = Activo();
  Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  const int nuevo = CBMurosOtrosTipo->currentIndex();
  // Composition indices of the second type. The same list feeds the question about lost data and
  // the reset, so whatever is erased has been checked first.
  constexpr int kSlotsTipo2[] = {6, 8, 10, 47, 13, 14};
  // The question is needed only on going from two types to one; raising the count or changing an
  // orientation loses nothing.
  if (nuevo < 1 && c.UltimoTipoMuroOtro >= 1) {
    const float areas[] = {z.AreaMuroOtroLocal[1], z.AreaMuroOtroLocalExt[1], z.AreaMuroTerreno[1],
                           z.AreaMuroAdiabatico[1]};
    const bool pierde = TiposConDatos(e, kSlotsTipo2, areas);
    if (pierde && !ConfirmaQuitarTipos("muro")) {
      const QSignalBlocker b(CBMurosOtrosTipo);
      CBMurosOtrosTipo->setCurrentIndex(c.UltimoTipoMuroOtro);
      return;
    }
  }
  c.UltimoTipoMuroOtro = nuevo;
  c.Orientacion_Otro_Local[0] = std::max(0, CBOriMuroL_N->currentIndex());
  if (nuevo > 0) {
    c.Orientacion_Otro_Local[1] = std::max(0, CBOriMuroL_N2->currentIndex());
  } else {
    // Returns the whole second type to its starting values. Depth goes to 1 and not 0, because a
    // buried wall must have a depth above zero.
    z.AreaMuroOtroLocal[1] = z.AreaMuroOtroLocalExt[1] = z.AreaMuroTerreno[1] = z.AreaMuroAdiabatico[1] = 0;
    c.Profundidad_muro_enterrado_m[1] = 1.0f;
    c.Renovacion_Otro_Local[1] = 0;
    c.Orientacion_Otro_Local[1] = 0;
    for (int s : kSlotsTipo2) e.ReiniciaComposicion(s);
  }
  e.SetConstruccion(c);
  CargaPaginaMuros();
}

void TDefEdificio::RGLNAMuroClick() {
  // This is a copy, so the new level counts only once SetConstruccion hands it back.
  Construccion c = Activo().GetConstruccion();
  c.Renovacion_Otro_Local[0] = std::max(0, platform::qt::IndiceGrupo(RGLNAMuroItems));
  Activo().SetConstruccion(c);
}

void TDefEdificio::RGLNAMuro2Click() {
  Construccion c = Activo().GetConstruccion();
  c.Renovacion_Otro_Local[1] = std::max(0, platform::qt::IndiceGrupo(RGLNAMuro2Items));
  Activo().SetConstruccion(c);
}

// ---------------- slots and their compositions ----------------

void TDefEdificio::AbreComposicion(const std::string& slot) {
  // The selection is recorded before any check, so it changes even for a slot that turns out to
  // have no composition index or no layers.
  estado_.ElementoSeleccionado = slot;
  const std::string grupo = CategoriaPorNombre(slot, estado_.GrupoElementoSeleccionado);
  const int i = TFunBas::IndiceElemento(slot);
  if (i < 0) return;
  const composicion& comp = *Activo().GetComposicion(i);
  // Each slot is shown on the page of its row (the floors page holds two wall slots too).
  const FilaOpaca* fila = FilaDeSlot(slot);
  const int pagina = static_cast<int>(fila ? fila->pagina : PaginaOpaca::Muros);
  QLabel* imagen = ImagenCapasPagina[pagina];
  QPlainTextEdit* caja = DatosCapasPagina[pagina];
  // With no layers to draw, the pictures and texts of every page are hidden, not just this one's,
  // so no section of an earlier selection stays visible elsewhere. Pages not built yet have null
  // pointers, hence the tests.
  if (comp.NumCapas() == 0 || !imagen || !caja) {
    for (QLabel* l : ImagenCapasPagina)
      if (l) l->hide();
    for (QPlainTextEdit* m : DatosCapasPagina)
      if (m) m->hide();
    return;
  }
  imagen->show();
  caja->show();
  std::vector<std::string> codigos, espesores;
  // Both lists are filled in layer order and stay parallel: place k is layer k for the drawing and
  // for the text below, which reuses the formatted thickness.
  for (int k = 0; k < comp.NumCapas(); ++k) {
    codigos.push_back(comp.GetMaterial(k)->Iniciales);
    espesores.push_back(FormatoComa(comp.GetMaterial(k)->Espesor, 3));
  }
  const ImagenRGB dibujo = DibujaComposicion(estado_.CarpetaPrograma, codigos, espesores, comp.NumCapas(), grupo);
  imagen->setPixmap(PixmapDeImagen(dibujo));
  caja->clear();
  // The text follows the wall from one face to the other: outer surface coefficient, the layers in
  // order, inner surface coefficient.
  caja->appendPlainText(Q(LineaCoeficiente("he", CoeficienteSuperficial(grupo, "he"))));
  for (int k = 0; k < comp.NumCapas(); ++k)
    caja->appendPlainText(Q(comp.GetMaterial(k)->Material + " (" + espesores[static_cast<std::size_t>(k)] + "m)"));
  caja->appendPlainText(Q(LineaCoeficiente("hi", CoeficienteSuperficial(grupo, "hi"))));
}

void TDefEdificio::AbreBaseDatosMuros(const std::string& slot) {
  // Everything typed is stored before the database window opens, because the page is reloaded from
  // the building once it closes and pending entries would be lost.
  GuardaTodo();
  estado_.ElementoSeleccionado = slot;
  CategoriaPorNombre(slot, estado_.GrupoElementoSeleccionado);
  // The window receives the shared state, so the slot and its group must be set before it is
  // created. It lives on the stack and is shown modally, so this method returns only after it
  // closes.
  TFMuros ventana(estado_, this);
  platform::qt::showModal(ventana);
}

void TDefEdificio::MuestraImagenMuro(const std::string& clase) { MuestraImagenClase(PaginaOpaca::Muros, clase); }

void TDefEdificio::MuestraImagenClase(PaginaOpaca pagina, const std::string& clase) {
  const std::string_view fichero = ImagenDeClase(clase);
  QLabel* destino = ImagenClasePagina[static_cast<int>(pagina)];
  // A kind without a picture, or a page with no label registered, leaves the picture as it was.
  if (!fichero.empty() && destino)
    platform::qt::MuestraImagen(destino, estado_.CarpetaPrograma / "bmp" / std::string(fichero));
}

TDefEdificio::ControlesOpaco& TDefEdificio::CreaControlesFila(const FilaOpaca& f) {
  // The place comes from the full table, so each row has one fixed set of controls whichever page
  // creates it. This must run before ConectaFila, which uses the button and entries without
  // testing them.
  ControlesOpaco& c = ControlesOpacos[IndiceFila(f)];
  // The table's text is copied into a std::string to get a terminated C string; the temporary
  // lasts until the call ends.
  c.U = Edit(std::string(f.editU).c_str(), "0");
  c.U->setFixedWidth(60);
  c.Nombre = Edit(std::string(f.editNombre).c_str(), "No definido");
  // The name is not typed: it comes from the composition chosen in the database window and is
  // written by the page's load.
  platform::qt::SoloLectura(c.Nombre);
  c.Boton = Nombrado(new QPushButton("..."), std::string(f.boton).c_str());
  c.Boton->setToolTip(f.pagina == PaginaOpaca::Muros ? "Base de datos de cerramientos" : "Acceso a base de datos");
  c.Boton->setFixedWidth(28);
  // Rows without a box name leave Reh alone, and the code that walks the rows tests the pointer.
  if (!f.casillaReh.empty()) c.Reh = Nombrado(new QCheckBox("Reh."), std::string(f.casillaReh).c_str());
  return c;
}

void TDefEdificio::SeleccionaFila(const FilaOpaca& fila) {
  MuestraImagenClase(fila.pagina, std::string(fila.clase));
  AbreComposicion(std::string(fila.slot));
}

// Wires one row: its button opens the database, and pressing any of its entries selects it. The
// loader is passed as a member pointer so that each page reloads itself with its own method.
void TDefEdificio::ConectaFila(const FilaOpaca& fila, void (TDefEdificio::*carga)(), std::span<QWidget* const> otros) {
  ControlesOpaco& c = ControlesOpacos[IndiceFila(fila)];
  // The lambda keeps the row's address and not a copy, so the row must live as long as the
  // controls do.
  const FilaOpaca* f = &fila;
  connect(c.Boton, &QPushButton::clicked, this, [this, f, carga] {
    // The three steps depend on their order: the modal window may change the composition, the
    // loader then refreshes name and U, and the section is drawn last from the result.
    AbreBaseDatosMuros(std::string(f->slot));
    (this->*carga)();
    AbreComposicion(std::string(f->slot));
  });
  for (QWidget* w : {static_cast<QWidget*>(c.U), static_cast<QWidget*>(c.Nombre)}) SeleccionaAlPulsar(w, fila);
  for (QWidget* w : otros)
    if (w) SeleccionaAlPulsar(w, fila);
}

void TDefEdificio::SeleccionaAlPulsar(QWidget* w, const FilaOpaca& fila) {
  const FilaOpaca* f = &fila;
  // The pointer is not kept because the filter is a child of w. As it only watches presses, an
  // entry reached with the keyboard does not change the selection.
  new AlPulsar(w, [this, f] { SeleccionaFila(*f); });
}

// Reuses a panel that can show either a picture or a text: the text is hidden, the picture loaded,
// and the panel raised so that the page's other widgets do not cover it.
void TDefEdificio::MuestraUAconsejado() {
  ImageDIZOva->show();
  Memo1->hide();
  platform::qt::MuestraImagen(ImageDIZOva, estado_.CarpetaPrograma / "bmp" / "UCTEAconsejado.bmp");
  PanelDIZOva->show();
  PanelDIZOva->raise();
}
