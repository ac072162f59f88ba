/*
 * Builds a wall, roof or floor as a list of material layers and maintains the material database
 * those layers come from. TablaMateriales holds the materials shown in the upper grid and Capas
 * the layers shown in the lower one, and in both the grid row is the index into the vector.
 * Showing the dialog runs FormActivate, which fills both; after that, a change to Capas goes
 * through CalculaPropiedades, which redraws the grid, the totals and the section. Material edits
 * read the XML tree afresh, change it, write it at once and reload the list. The composition
 * itself stays in memory until OKBtnClick stores it.
 */
#include "constructions/Ucrearmuro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AyudasVentana.h"
#include "constructions/BaseDatosMuros.h"
#include "constructions/InicialesReservadas.h"
#include "constructions/Umuros.h"
#include "funbas/DibujoComposicion.h"
#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Property of the new-thickness entry: the thickness last taken, with all its decimals.
constexpr const char* kEspesorTomado = "espesorTomado";

// A thickness in the library's three decimals, or with every decimal it holds beyond them:
// what is typed is stored as typed and only shown rounded.
std::string TextoEspesor(float v) {
  // Reads the three-decimal text back to see whether anything was lost: 0.115 survives and stays
  // in three decimals, while 0.0125 comes back as another number and so takes the longer form.
  const std::string tres = FormatoComa(v, 3);
  return TFunBas::LeeNumero(tres) == v ? tres : TFunBas::FormatoCorto(v);
}

// The text of an edit the user typed into; otherwise the held one it shows rounded.
std::string TecleadoOGuardado(const QLineEdit* e, const std::string& guardado) {
  // Qt sets the modified flag when the user edits and clears it on setText, so an entry filled by
  // code counts as untouched and its rounded text never replaces the held value.
  return e->isModified() ? S(e->text()) : guardado;
}

// Starts with no rows. Selection goes by whole single rows, so currentRow alone tells the chosen
// entry, and with editing off the cells change only through code that also knows the vector behind
// them.
QTableWidget* Rejilla(const char* nombre, int columnas) {
  auto* t = Nombrado(new QTableWidget(0, columnas), nombre);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return t;
}

// Compares whole names, so a group spelt any other way is not block masonry. Callers use it to
// withhold creating and deleting materials in these groups and to refuse a thickness edit on such
// a layer.
bool EsBloque(std::string_view g) {
  return g == "Fábricas de bloque cerámico de arcilla aligerada" ||
         g == "Fábricas de bloque de hormigón convencional" || g == "Fábricas de bloque de hormigón aligerado";
}

const char* kPista =
    "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir como mínimo "
    "una composición.";

}  // namespace

// Only builds and connects the widgets. No database is read here: captions, materials and layers
// arrive with FormActivate when the dialog is shown. The references to the program state and to
// the chooser are kept, so both must outlive the dialog.
TFCrearMuro::TFCrearMuro(EstadoPrograma& estado, TFMuros& elector, QWidget* parent)
    : QDialog(parent), estado_(estado), elector_(elector) {
  setObjectName("FCrearMuro");
  setWindowTitle("Crear un cerramiento");
  resize(1100, 720);
  auto* raiz = new QVBoxLayout(this);

  // Upper half: the materials.
  auto* gm = Nombrado(new QGroupBox("Grupo de materiales"), "GroupBox3");
  auto* ml = new QGridLayout(gm);
  ComboBoxMaterial = platform::qt::Lista("ComboBoxMaterial");
  // The order of the two buttons matters: Parte takes index 1, "No", as the part outside the CTE.
  DGCTE = platform::qt::GrupoRadio("DGCTE", "CTE", {"Sí", "No"}, DGCTEItems, this);
  // The seven columns are filled in MuestraMateriales, in this order: name with thickness,
  // conductivity, density, specific heat, vapour factor, thermal resistance and thickness.
  SG_Capa = Rejilla("SG_Capa", 7);
  SG_Capa->setColumnWidth(0, 550);
  for (int c = 1; c < 7; ++c) SG_Capa->setColumnWidth(c, 50);
  SpeedButton9 = Nombrado(new QPushButton("Incluir capa material"), "SpeedButton9");
  BBCrearCapa = Nombrado(new QPushButton("Crear"), "BBCrearCapa");
  BBEliminarMaterial = Nombrado(new QPushButton("Eliminar"), "BBEliminarMaterial");
  BBCrearCapa->setToolTip(QString::fromUtf8(kPista));
  BBEliminarMaterial->setToolTip(QString::fromUtf8(kPista));
  SBMoverDatoArriba = platform::qt::BotonMover("SBMoverDatoArriba", false, "Baja el material elegido en la lista");
  SBMoverDatoAbajo = platform::qt::BotonMover("SBMoverDatoAbajo", true, "Sube el material elegido en la lista");
  ml->addWidget(Etiqueta("Label20", "Base Datos"), 0, 0);
  ml->addWidget(ComboBoxMaterial, 0, 1);
  ml->addWidget(DGCTE, 0, 2);
  ml->addWidget(Etiqueta("Label22", "(Para crear nuevas capas debe especificar un grupo de materiales)"), 0, 3, 1, 3);
  ml->addWidget(Etiqueta("Label23", "l  den  cp  rterm  esp   —   W/mK  kg/m3  J/kgK  adimensional  m2K/W   m"), 1, 0,
                1, 6);
  ml->addWidget(SG_Capa, 2, 0, 1, 6);
  auto* mb = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton9), static_cast<QWidget*>(BBCrearCapa),
                     static_cast<QWidget*>(BBEliminarMaterial), static_cast<QWidget*>(SBMoverDatoArriba),
                     static_cast<QWidget*>(SBMoverDatoAbajo)})
    mb->addWidget(w);
  mb->addStretch();
  ml->addLayout(mb, 3, 0, 1, 6);
  raiz->addWidget(gm, 1);

  // New thickness and new user material, over the composition box.
  PNuevoEspesor = Nombrado(new QGroupBox(QString::fromUtf8("Añadir nueva capa")), "PNuevoEspesor");
  {
    auto* l = new QHBoxLayout(PNuevoEspesor);
    ENuevoEspesor = Edit("ENuevoEspesor", "0,010");
    Rango = Etiqueta("Rango", "");
    BBNuevoMaterial = Nombrado(new QPushButton("Aceptar"), "BBNuevoMaterial");
    BBCancelarNuevoMaterial = Nombrado(new QPushButton("Cancelar"), "BBCancelarNuevoMaterial");
    l->addWidget(Etiqueta("", "Espesor (m)"));
    l->addWidget(ENuevoEspesor);
    l->addWidget(Rango);
    l->addStretch();
    l->addWidget(BBNuevoMaterial);
    l->addWidget(BBCancelarNuevoMaterial);
  }
  // Takes turns with the composition box: BBCrearCapaClick hides that box and shows this panel for
  // a CTE material, and the accept and cancel handlers swap them back.
  PNuevoEspesor->hide();
  raiz->addWidget(PNuevoEspesor);
  Panel1 = Nombrado(new QGroupBox(QString::fromUtf8("Añadir nuevo material")), "Panel1");
  {
    auto* l = new QGridLayout(Panel1);
    LGrupo = Etiqueta("LGrupo", "");
    EEspesificacion = Edit("EEspesificacion");
    EMespesor = Edit("EMespesor");
    EMk = Edit("EMk");
    EMden = Edit("EMden");
    EMcp = Edit("EMcp");
    EMnu = Edit("EMnu");
    EMini = Edit("EMini");
    EMResistT = Edit("EMResistT");
    // Pairs a caption with its edit so that one loop can lay them out; the order in the array
    // below is the order of the rows on screen.
    struct Campo {
      const char* titulo;
      QLineEdit* edit;
    };
    const Campo campos[] = {{rotulos::kMaterial, EEspesificacion}, {rotulos::kEspesorMaterial, EMespesor},
                            {rotulos::kConductividad, EMk},        {rotulos::kDensidad, EMden},
                            {rotulos::kCalorEspecifico, EMcp},     {rotulos::kFactorVapor, EMnu},
                            {rotulos::kIniciales, EMini},          {rotulos::kResistenciaMaterial, EMResistT}};
    l->addWidget(Etiqueta("", "Grupo :"), 0, 0);
    l->addWidget(LGrupo, 0, 1);
    // Row 0 holds the group, so the eight entries take rows 1 to 8 and the counter ends at 9, the
    // row of the two buttons.
    int i = 1;
    for (const Campo& c : campos) {
      auto* t = Etiqueta("", c.titulo);
      // This caption is kept because BBCrearCapaClick shows or hides it together with its edit.
      if (c.edit == EMResistT) LEMResistT = t;
      l->addWidget(t, i, 0);
      l->addWidget(c.edit, i, 1);
      ++i;
    }
    SpeedButton1 = Nombrado(new QToolButton, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // The row is a fixed number: the initials are the seventh entry of the array. An entry added
    // before them moves them down, and this 7 has to follow.
    l->addWidget(SpeedButton1, 7, 2);  // beside the initials
    BitBtn2N = Nombrado(new QPushButton("Aceptar"), "BitBtn2N");
    BitBtn3 = Nombrado(new QPushButton("Cancelar"), "BitBtn3");
    l->addWidget(BitBtn2N, i, 0);
    l->addWidget(BitBtn3, i, 1);
  }
  Panel1->hide();
  raiz->addWidget(Panel1);

  // Reserved initials: outside the layout, laid over everything by FormResize.
  auto* marco = new QFrame(this);
  marco->setFrameShape(QFrame::StyledPanel);
  PanelInicialesMateriales = Nombrado(marco, "PanelInicialesMateriales");
  // The panel lies over other widgets, so it paints its own background; otherwise they would show
  // through.
  PanelInicialesMateriales->setAutoFillBackground(true);
  {
    auto* l = new QVBoxLayout(PanelInicialesMateriales);
    l->addWidget(Etiqueta("",
                          "Las dos iniciales no pueden coincidir con la de esta tabla (reservadas para materiales "
                          "del código técnico)"));
    l->addWidget(Etiqueta("",
                          "Las iniciales se utilizan para construir el identificativo de la capa. Por ejemplo, "
                          "el ladrillo hueco se identifica con LH"));
    ListaIniciales = Nombrado(new QPlainTextEdit, "ListaIniciales");
    ListaIniciales->setReadOnly(true);
    // Without wrapping, each reserved entry stays on one line and the tab columns below keep their
    // alignment.
    ListaIniciales->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
      // Columns of initials, group and material.
      const qreal m = ListaIniciales->fontMetrics().horizontalAdvance('M');
      // The document hands out a copy of its option, so the new tab stops take effect only once
      // the option is set back.
      QTextOption o = ListaIniciales->document()->defaultTextOption();
      o.setTabs({QTextOption::Tab(4 * m, QTextOption::LeftTab), QTextOption::Tab(40 * m, QTextOption::LeftTab)});
      ListaIniciales->document()->setDefaultTextOption(o);
    }
    l->addWidget(ListaIniciales, 1);
    BitBtn1 = Nombrado(new QPushButton("Cancelar"), "BitBtn1");
    l->addWidget(BitBtn1, 0, Qt::AlignRight);
  }
  PanelInicialesMateriales->hide();

  // Lower half: the composition being built.
  GroupBoxCerramiento = Nombrado(new QGroupBox("Crear cerramiento"), "GroupBoxCerramiento");
  auto* cl = new QGridLayout(GroupBoxCerramiento);
  Clasificacion = Etiqueta("Clasificacion", "");
  EditNombreMuro = Edit("EditNombreMuro");
  cl->addWidget(Etiqueta("Label1", "Subtipo:"), 0, 0);
  cl->addWidget(Clasificacion, 0, 1);
  cl->addWidget(Etiqueta("Label2", "Nombre :"), 0, 2);
  cl->addWidget(EditNombreMuro, 0, 3, 1, 3);
  LExt = Etiqueta("LExt", "Exterior");
  LInt = Etiqueta("LInt", "Interior");
  // The six columns are the six texts FilaVisibleCapa gives for a layer. Column 1 is the
  // thickness, over which the double-click editor is placed.
  SG_CompoPro = Rejilla("SG_CompoPro", 6);
  SG_CompoPro->setToolTip("Si se hace doble clic sobre el espesor se puede modificar");
  SG_CompoPro->setColumnWidth(0, 375);
  for (int c = 1; c < 6; ++c) SG_CompoPro->setColumnWidth(c, 60);
  cl->addWidget(Etiqueta("DstLabel", rotulos::kComposicion), 1, 0);
  cl->addWidget(Etiqueta("Label24", "esp  l  rtem  rvapor  masa   —   m  W/mK  m2K/W  kg/m2"), 1, 1, 1, 3);
  cl->addWidget(LExt, 2, 0);
  cl->addWidget(SG_CompoPro, 3, 0, 1, 4);
  cl->addWidget(LInt, 4, 0);
  sEspesor = Edit("sEspesor");
  // The editor belongs to the viewport because visualItemRect gives viewport coordinates; with
  // another parent it would appear away from its cell.
  sEspesor->setParent(SG_CompoPro->viewport());
  sEspesor->hide();
  Image3 = Etiqueta("Image3", "");
  Image3->setAlignment(Qt::AlignCenter);
  // The two faces of a vertical element, named in words beside its section.
  LTizquierda = Etiqueta("LTizquierda", "Terreno");
  LTderecha = Etiqueta("LTderecha", "Interior");
  LTSuperior = Etiqueta("LTSuperior", "Exterior");
  LTInferior = Etiqueta("LTInferior", "Interior");
  // ConfiguraTipo shows two of the four, left and right for a vertical element or top and bottom
  // for a horizontal one.
  for (QLabel* l : {LTizquierda, LTderecha, LTSuperior, LTInferior}) l->hide();
  auto* dibujo = new QGridLayout;
  dibujo->addWidget(LTSuperior, 0, 1, Qt::AlignCenter);
  dibujo->addWidget(LTizquierda, 1, 0);
  dibujo->addWidget(Image3, 1, 1);
  dibujo->addWidget(LTderecha, 1, 2);
  dibujo->addWidget(LTInferior, 2, 1, Qt::AlignCenter);
  // Spans rows 2 to 4, so the section stands beside the outer caption, the layer grid and the
  // inner caption.
  cl->addLayout(dibujo, 2, 4, 3, 2);
  LHE = Etiqueta("LHE", "Coef. convección exterior he (W/m2K)");
  LHI = Etiqueta("LHI", "Coef. convección interior hi (W/m2K)");
  EdithExt = Edit("EdithExt");
  EdithInt = Edit("EdithInt");
  // The user cannot type the coefficients: CargaComposicion writes them by element group, and
  // CalculaPropiedades reads them back from these edits.
  EdithExt->setReadOnly(true);
  EdithInt->setReadOnly(true);
  cl->addWidget(LHE, 5, 0);
  cl->addWidget(EdithExt, 5, 1);
  cl->addWidget(LHI, 6, 0);
  cl->addWidget(EdithInt, 6, 1);
  LabelK = Etiqueta("LabelK", "");
  LabelPeso = Etiqueta("LabelPeso", "");
  LabelRV = Etiqueta("LabelRV", "");
  LabelEsp = Etiqueta("LabelEsp", "");
  cl->addWidget(Etiqueta("", "U (W/m2ºC)"), 5, 2);
  cl->addWidget(LabelK, 5, 3);
  cl->addWidget(Etiqueta("", "Peso (kg/m2)"), 6, 2);
  cl->addWidget(LabelPeso, 6, 3);
  cl->addWidget(Etiqueta("", "Resis.Vapor (adim.)"), 5, 4);
  cl->addWidget(LabelRV, 5, 5);
  // The total thickness is in metres, so the caption says so.
  cl->addWidget(Etiqueta("", "Espesor (m)"), 6, 4);
  cl->addWidget(LabelEsp, 6, 5);
  BBEliminarCapa = Nombrado(new QPushButton("Eliminar capa"), "BBEliminarCapa");
  BBEliminarcerramiento = Nombrado(new QPushButton("Eliminar cerramiento"), "BBEliminarcerramiento");
  BBEliminarCapa->setToolTip(QString::fromUtf8(kPista));
  BBEliminarcerramiento->setToolTip(QString::fromUtf8(kPista));
  SBMoverDatoCerramientoAbajo =
      platform::qt::BotonMover("SBMoverDatoCerramientoAbajo", false, "Baja la capa elegida en la composición");
  SBMoverDatoCerramientoArriba =
      platform::qt::BotonMover("SBMoverDatoCerramientoArriba", true, "Sube la capa elegida en la composición");
  OKBtn = Nombrado(new QPushButton("Aceptar"), "OKBtn");
  CancelBtn = Nombrado(new QPushButton("Cancelar"), "CancelBtn");
  auto* cb = new QHBoxLayout;
  for (QWidget* w :
       {static_cast<QWidget*>(BBEliminarCapa), static_cast<QWidget*>(BBEliminarcerramiento),
        static_cast<QWidget*>(SBMoverDatoCerramientoAbajo), static_cast<QWidget*>(SBMoverDatoCerramientoArriba)})
    cb->addWidget(w);
  cb->addStretch();
  cb->addWidget(OKBtn);
  cb->addWidget(CancelBtn);
  cl->addLayout(cb, 7, 0, 1, 6);
  raiz->addWidget(GroupBoxCerramiento, 1);

  // Connected after every widget exists, so nothing done while building the window reaches a
  // handler.
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
  connect(BBEliminarCapa, &QPushButton::clicked, this, [this] { BBEliminarCapaClick(); });
  connect(BBEliminarcerramiento, &QPushButton::clicked, this, [this] { BBEliminarcerramientoClick(); });
  connect(SBMoverDatoCerramientoAbajo, &QToolButton::clicked, this, [this] { SBMoverDatoCerramientoAbajoClick(); });
  connect(SBMoverDatoCerramientoArriba, &QToolButton::clicked, this, [this] { SBMoverDatoCerramientoArribaClick(); });
  connect(SG_CompoPro, &QTableWidget::cellDoubleClicked, this, [this] { SG_CompoProDblClick(); });
  // Leaving the edit is what takes the typed thickness; there is no accept button for it.
  platform::qt::onFocusOut(sEspesor, [this] { sEspesorExit(); });
  // This signal also fires when code changes the index, which is why the methods that fill or
  // reset the list hold a QSignalBlocker.
  connect(ComboBoxMaterial, &QComboBox::currentIndexChanged, this, [this] { ComboBoxMaterialChange(); });
  // idClicked comes from a user's click and not from checking a button in code, so code that
  // selects a part has to reload the lists itself.
  connect(DGCTEItems, &QButtonGroup::idClicked, this, [this] { DGCTEClick(); });
  connect(SG_Capa, &QTableWidget::cellClicked, this, [this] { SG_CapaClick(); });
  connect(SBMoverDatoArriba, &QToolButton::clicked, this, [this] { SBMoverDatoArribaClick(); });
  connect(SBMoverDatoAbajo, &QToolButton::clicked, this, [this] { SBMoverDatoAbajoClick(); });
  connect(BBCrearCapa, &QPushButton::clicked, this, [this] { BBCrearCapaClick(); });
  connect(BBNuevoMaterial, &QPushButton::clicked, this, [this] { BBNuevoMaterialClick(); });
  connect(BBCancelarNuevoMaterial, &QPushButton::clicked, this, [this] { BBCancelarNuevoMaterialClick(); });
  platform::qt::onFocusOut(ENuevoEspesor, [this] { ENuevoEspesorExit(); });
  connect(BitBtn2N, &QPushButton::clicked, this, [this] { BitBtn2NClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtnCancelarClick(); });
  connect(BBEliminarMaterial, &QPushButton::clicked, this, [this] { BBEliminarMaterialClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Clearing the focus runs the focus-out handlers of the thickness edits here. Left to the base
// class destructor, they would run after members such as Capas had been destroyed.
TFCrearMuro::~TFCrearMuro() {
  // The edit in focus leaves it now, while its handlers' window is whole.
  if (QWidget* f = focusWidget()) f->clearFocus();
}

// Each show event loads the form again from the chooser's selection and the files, so the layers
// start once more from the stored composition.
void TFCrearMuro::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormActivate();
}

void TFCrearMuro::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
}

void TFCrearMuro::FormResize() {
  // At the starting size of 1100 by 720 the panel covers 1080 by 680. The lower limit of 0 keeps a
  // very small window from giving a negative size.
  PanelInicialesMateriales->setGeometry(0, 0, std::max(0, width() - 20), std::max(0, height() - 40));
}

// Anything but index 1, including no button chosen, counts as the CTE part.
std::string TFCrearMuro::Parte() const { return platform::qt::IndiceGrupo(DGCTEItems) == 1 ? "nocte" : "cte"; }

// Gives -1 when no row is current or the row has no material behind it, so callers test for a
// negative value before indexing TablaMateriales. The grid must therefore keep one row per entry,
// in the same order.
int TFCrearMuro::FilaMaterial() const {
  const int f = SG_Capa->currentRow();
  return f >= 0 && f < static_cast<int>(TablaMateriales.size()) ? f : -1;
}

// Tells the user of the failure itself. On false, callers simply return, which leaves their panel
// open and the typed entries in place for another try.
bool TFCrearMuro::EscribeMateriales(const NodoXml& raiz) {
  std::string error;
  if (EscribeArbolXml(RutaMateriales(estado_.CarpetaPrograma), raiz, &error)) return true;
  platform::dialog().message("Base de datos", "No se ha podido guardar la base de datos de materiales:\n" + error,
                             platform::Icon::Error);
  return false;
}

// The order counts: the part is set before the groups are loaded, because Parte filters them, and
// the groups are loaded before one of them is chosen.
void TFCrearMuro::FormActivate() {
  ENuevoEspesor->setText(Q(FormatoComa(0.01f, 3)));
  EditNombreMuro->clear();
  ConfiguraTipo();
  Clasificacion->setText(elector_.CBSubtipo->currentText());
  platform::qt::SeleccionaGrupo(DGCTEItems, 0);
  CargaGruposMateriales();
  // The composition to start from is the one named in the title of the chooser's GroupBox3, looked
  // up under its current subtype.
  CargaComposicion(estado_.GrupoElementoSeleccionado, S(elector_.CBSubtipo->currentText()),
                   S(elector_.GroupBox3->title()));
  {
    // Blocked so that the materials are loaded once, by the explicit call below. That call is
    // needed in any case, as no signal comes when the index already is 0.
    const QSignalBlocker b(ComboBoxMaterial);
    ComboBoxMaterial->setCurrentIndex(0);
  }
  CargaMateriales(S(ComboBoxMaterial->currentText()));
  // Brings back the grid, the section and the accept button if BBEliminarcerramientoClick had
  // hidden them before this show.
  MuestraLista(true);
}

// Fits captions, face names and visible coefficients to the kind of element. A kind not in the
// chain returns early and keeps whatever the window showed before.
void TFCrearMuro::ConfiguraTipo() {
  const std::string tipo = TFunBas::TipoElemento(estado_.ElementoSeleccionado);
  // One row of settings per kind of element, filled by position, so a field added or moved here
  // has to be matched in each branch below.
  struct Tipo {
    const char* titulo;
    const char* he;
    const char* hi;
    const char* ext;
    const char* inte;
    const char* izquierda;  // null: a horizontal element
    bool ocultaHe, ocultaHi;
  };
  // Horizontal elements name the coefficients by upper and lower face. The floor on ground uses
  // the lower caption for its first coefficient and hides the second.
  const char* sup = "Coef. convección superior (W/m2K)";
  const char* inf = "Coef. convección inferior (W/m2K)";
  Tipo t{};
  if (tipo == "MuroExt")
    t = {"Muro Exterior",
         "Coef. convección exterior (W/m2K)",
         "Coef. convección interior (W/m2K)",
         "EXTERIOR",
         "INTERIOR",
         "Exterior",
         false,
         false};
  else if (tipo == "MuroInt" || tipo == "MuroOtro")
    t = {"Partición Interior",
         "Coef. convección otro local (W/m2K)",
         "Coef. convección interior (W/m2K)",
         "OTRO LOCAL",
         "INTERIOR",
         "Otro local",
         false,
         false};
  else if (tipo == "MuroTerr")
    t = {"Muro Terreno", "", "Coef. convección interior (W/m2K)", "TERRENO", "INTERIOR", "Terreno", true, false};
  else if (tipo == "TechoExt" || tipo == "TechoInc")
    t = {"Techo Exterior", sup, inf, "SUPERIOR", "INFERIOR", nullptr, false, false};
  else if (tipo == "TechoInt" || tipo == "TechoOtro" || tipo == "SueloInt" || tipo == "SueloOtro")
    t = {"Forjado Interior", sup, inf, "SUPERIOR", "INFERIOR", nullptr, false, false};
  else if (tipo == "TechoTerr")
    t = {"Azotea ajardinada", sup, inf, "TERRENO", "INFERIOR", nullptr, false, false};
  else if (tipo == "SueloExt")
    t = {"Suelo Exterior", sup, inf, "SUPERIOR", "INFERIOR", nullptr, false, false};
  else if (tipo == "SueloTerr")
    t = {"Suelo Terreno", inf, "", "SUPERIOR", "TERRENO", nullptr, false, true};
  else
    return;  // any other kind changes nothing
  setWindowTitle(QString::fromUtf8(t.titulo));
  LHE->setText(QString::fromUtf8(t.he));
  LHI->setText(QString::fromUtf8(t.hi));
  LExt->setText(t.ext);
  LInt->setText(t.inte);
  const bool vertical = t.izquierda != nullptr;
  // Only the left face varies among vertical kinds; the right one keeps the "Interior" given in
  // the constructor.
  if (vertical) LTizquierda->setText(QString::fromUtf8(t.izquierda));
  LTizquierda->setVisible(vertical);
  LTderecha->setVisible(vertical);
  LTSuperior->setVisible(!vertical);
  LTInferior->setVisible(!vertical);
  if (!vertical) {
    LTSuperior->setText("Parte Superior");
    LTInferior->setText("Parte Inferior");
  }
  // Hiding a coefficient affects the display only: its edit keeps its text, and CalculaPropiedades
  // still reads it.
  EdithExt->setVisible(!t.ocultaHe);
  LHE->setVisible(!t.ocultaHe);
  EdithInt->setVisible(!t.ocultaHi);
  LHI->setVisible(!t.ocultaHi);
}

// Loads a stored composition as the draft for a new one. If the subtype or the composition is not
// found, the draft has no layers and its name is just "(D)".
void TFCrearMuro::CargaComposicion(const std::string& grupo, const std::string& subtipo, const std::string& nombre) {
  const NodoXml raiz = LeeBaseDatos(RutaComposiciones(estado_.CarpetaPrograma), kRaizComposiciones);
  const NodoXml* s = SubtipoDeGrupo(raiz, grupo, subtipo);
  const NodoXml* c = s ? s->HijoCon("Composicion", "name", nombre) : nullptr;
  // The suffix sets the draft apart from its source: "M1" is proposed as "M1(D)".
  EditNombreMuro->setText(Q((c ? c->Atributo("name") : std::string()) + "(D)"));
  Capas = c ? CapasDeNodo(*c) : std::vector<Capa>{};
  // Brings stored thicknesses to the notation used for new layers, without dropping decimals
  // beyond the third.
  for (Capa& capa : Capas) capa[espesor] = TextoEspesor(TFunBas::LeeNumero(capa[espesor]));
  // Both coefficients must be in place before CalculaPropiedades runs, since it takes them from
  // these edits, rounded to two decimals.
  EdithExt->setText(Q(FormatoComa(CoeficienteSuperficial(grupo, "he"), 2)));
  EdithInt->setText(Q(FormatoComa(CoeficienteSuperficial(grupo, "hi"), 2)));
  CalculaPropiedades();
}

// To be called after any change to Capas. It rebuilds the visible rows, computes the totals from
// the layers and the two surface coefficients, and redraws the section.
void TFCrearMuro::CalculaPropiedades() {
  const float he = TFunBas::LeeNumero(S(EdithExt->text())), hi = TFunBas::LeeNumero(S(EdithInt->text()));
  const ResumenCapas r = ResumeCapas(Capas, he, hi);
  // Remembered before the row count changes, because removing rows can move the current one.
  const int fila = SG_CompoPro->currentRow();
  SG_CompoPro->setRowCount(static_cast<int>(Capas.size()));
  for (std::size_t i = 0; i < Capas.size(); ++i) {
    const auto celdas = FilaVisibleCapa(Capas[i]);
    for (int c = 0; c < 6; ++c)
      SG_CompoPro->setItem(static_cast<int>(i), c, new QTableWidgetItem(Q(celdas[static_cast<std::size_t>(c)])));
  }
  // The row number is restored, not the layer. After deleting row 1 of 4, the layer that moved up
  // to row 1 is selected; after deleting row 3 of 4, the old number is out of range and is not
  // restored.
  if (fila >= 0 && fila < SG_CompoPro->rowCount()) SG_CompoPro->setCurrentCell(fila, 0);
  LabelK->setText(Q(FormatoComa(r.U, 2)));
  LabelPeso->setText(Q(FormatoComa(r.peso, 0)));
  LabelEsp->setText(Q(FormatoComa(r.espesor, 3)));
  LabelRV->setText(Q(FormatoComa(r.resistenciaVapor, 1)));
  DibujaSeccion();
}

// Passes initials and thicknesses as two parallel lists in layer order. The drawing gets
// thicknesses rounded to three decimals, while Capas keeps the full ones.
void TFCrearMuro::DibujaSeccion() {
  std::vector<std::string> codigos, espesores;
  for (const Capa& c : Capas) {
    codigos.push_back(c[ini]);
    espesores.push_back(FormatoComa(TFunBas::LeeNumero(c[espesor]), 3));
  }
  Image3->setPixmap(PixmapDeImagen(DibujaComposicion(
      estado_.CarpetaPrograma, codigos, espesores, static_cast<int>(Capas.size()), estado_.GrupoElementoSeleccionado)));
}

// The accept button goes with the grid, so a composition emptied by BBEliminarcerramientoClick
// cannot be accepted until a layer is added.
void TFCrearMuro::MuestraLista(bool visible) {
  SG_CompoPro->setVisible(visible);
  Image3->setVisible(visible);
  OKBtn->setVisible(visible);
}

void TFCrearMuro::CargaGruposMateriales() {
  // Clearing and refilling the list changes the current index, and each change would load
  // materials for a half-filled list.
  const QSignalBlocker b(ComboBoxMaterial);
  ComboBoxMaterial->clear();
  // Always the first entry, so index 0 means no group filter. CargaMateriales compares against
  // this exact word.
  ComboBoxMaterial->addItem("Todos");
  const NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
  for (const std::string& g : GruposMateriales(raiz, estado_.GrupoElementoSeleccionado, Parte()))
    ComboBoxMaterial->addItem(Q(g));
  ComboBoxMaterial->setMaxVisibleItems(ComboBoxMaterial->count());
}

// Reads the materials of the chosen part and group from the file, then decides which buttons
// apply. Callers use it after each database change so that the grid shows what is stored.
void TFCrearMuro::CargaMateriales(const std::string& grupo) {
  const NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
  const int fila = SG_Capa->currentRow();
  TablaMateriales = LeeMateriales(raiz, estado_.GrupoElementoSeleccionado, Parte(), grupo);
  MuestraMateriales();
  // The selection has to be back before the button rules run, because CuentaMaterialesIguales
  // counts from the selected row.
  if (fila >= 0 && fila < SG_Capa->rowCount()) SG_Capa->setCurrentCell(fila, 0);
  const bool todos = grupo == "Todos";
  // Reordering is offered only within one group.
  SBMoverDatoArriba->setVisible(!todos);
  SBMoverDatoAbajo->setVisible(!todos);
  if (Parte() == "nocte") {
    BBCrearCapa->setVisible(!todos);
    // Outside the CTE the whole group counts: with two or more materials one may go, so that at
    // least one is left.
    BBEliminarMaterial->setVisible(!todos && TablaMateriales.size() >= 2);
  } else if (todos || EsBloque(grupo)) {
    // In the CTE part nothing is created or deleted while all groups are listed, nor in the block
    // masonry groups.
    BBCrearCapa->hide();
    BBEliminarMaterial->hide();
  } else {
    BBCrearCapa->show();
    // Here the count is of the selected material's variants, not of the group. With nothing
    // selected it is 0, and the button waits for SG_CapaClick.
    BBEliminarMaterial->setVisible(CuentaMaterialesIguales() >= 2);
  }
}

void TFCrearMuro::MuestraMateriales() {
  SG_Capa->setRowCount(static_cast<int>(TablaMateriales.size()));
  for (std::size_t i = 0; i < TablaMateriales.size(); ++i) {
    const Capa& m = TablaMateriales[i];
    // An entry without thickness gets no cells written but still occupies its row, so row numbers
    // go on matching TablaMateriales.
    if (m[espesor].empty()) continue;
    // Materials of these groups have no meaningful conductivity, density or specific heat, so
    // those three cells stay blank.
    const bool sin = SinConductividad(m[grupo_name]);
    using TFunBas::LeeNumero;
    const std::string celdas[7] = {
        m[especificacion] + " (" + m[espesor] + " m)", sin ? "" : m[k],
        sin ? "" : FormatoComa(LeeNumero(m[den]), 0),  sin ? "" : FormatoComa(LeeNumero(m[cp]), 0),
        FormatoComa(LeeNumero(m[rvapor]), 0),          m[rterm],
        FormatoComa(LeeNumero(m[espesor]), 3)};
    for (int c = 0; c < 7; ++c) SG_Capa->setItem(static_cast<int>(i), c, new QTableWidgetItem(Q(celdas[c])));
  }
}

// Counts the listed entries with the selected one's specification, itself included. A result of 2
// therefore means that one other variant remains after a deletion.
int TFCrearMuro::CuentaMaterialesIguales() {
  const int f = FilaMaterial();
  if (f < 0) return 0;
  int n = 0;
  for (const Capa& m : TablaMateriales)
    n += m[especificacion] == TablaMateriales[static_cast<std::size_t>(f)][especificacion];
  return n;
}

void TFCrearMuro::ComboBoxMaterialChange() { CargaMateriales(S(ComboBoxMaterial->currentText())); }

void TFCrearMuro::DGCTEClick() {
  CargaGruposMateriales();
  {
    const QSignalBlocker b(ComboBoxMaterial);
    ComboBoxMaterial->setCurrentIndex(0);
  }
  CargaMateriales(S(ComboBoxMaterial->currentText()));
}

// Repeats the deletion rule of CargaMateriales, because in the CTE part it depends on the selected
// row. The two must be kept in step.
void TFCrearMuro::SG_CapaClick() {
  const std::string grupo = S(ComboBoxMaterial->currentText());
  if (Parte() == "nocte")
    BBEliminarMaterial->setVisible(grupo != "Todos" && TablaMateriales.size() > 1);
  else
    BBEliminarMaterial->setVisible(grupo != "Todos" && !EsBloque(grupo) && CuentaMaterialesIguales() > 1);
}

void TFCrearMuro::SpeedButton9Click() {
  const int f = FilaMaterial();
  if (f < 0) {
    platform::dialog().message("Atención", "No hay ningún material elegido que incluir.");
    return;
  }
  if (!SG_CompoPro->isVisible()) Capas.clear();
  // Works on its own Capa, so a later change to the layer's thickness does not touch the material
  // in the table.
  Capa capa = TablaMateriales[static_cast<std::size_t>(f)];
  capa[espesor] = TextoEspesor(TFunBas::LeeNumero(capa[espesor]));
  // Layers run from the outer face to the inner one, so a new layer is added on the inner side;
  // the move buttons take it elsewhere.
  Capas.push_back(capa);
  MuestraLista(true);
  CalculaPropiedades();
}

void TFCrearMuro::BBEliminarCapaClick() {
  // Removing the last layer is the same as removing the composition, and going that way also hides
  // the accept button. No row needs to be selected in this case.
  if (Capas.size() <= 1) {
    BBEliminarcerramientoClick();
    return;
  }
  const int f = SG_CompoPro->currentRow();
  if (f >= 0 && f < static_cast<int>(Capas.size())) Capas.erase(Capas.begin() + f);
  CalculaPropiedades();
}

// Empties the draft only; the stored compositions are not touched. The recalculation then
// refreshes the totals and the section for an empty list.
void TFCrearMuro::BBEliminarcerramientoClick() {
  Capas.clear();
  MuestraLista(false);
  CalculaPropiedades();
}

void TFCrearMuro::MueveCapa(const std::string& direccion) {
  const int y = SG_CompoPro->currentRow();
  // Any word other than "arriba" means down.
  const int destino = direccion == "arriba" ? y - 1 : y + 1;
  // Stops at both ends: with three layers, moving row 0 up gives -1 and moving row 2 down gives 3,
  // and neither swaps anything.
  if (y >= 0 && destino >= 0 && destino < static_cast<int>(Capas.size())) {
    std::swap(Capas[static_cast<std::size_t>(y)], Capas[static_cast<std::size_t>(destino)]);
    // Set before recalculating, since CalculaPropiedades restores the current row; this way the
    // selection follows the moved layer and repeated clicks keep moving it.
    SG_CompoPro->setCurrentCell(destino, 0);
  }
  CalculaPropiedades();
}

void TFCrearMuro::SG_CompoProDblClick() {
  // Kept in a member because the edit is taken when it loses the focus, and by then another row
  // may be current.
  FilaEditada = SG_CompoPro->currentRow();
  if (FilaEditada < 0 || FilaEditada >= static_cast<int>(Capas.size())) return;
  const Capa& c = Capas[static_cast<std::size_t>(FilaEditada)];
  // No thickness editor where the resistance does not follow from it (air
  // gaps, materials without conductivity, block masonry).
  if (EsBloque(c[especificacion]) || EsCamaraDeAire(c[especificacion]) || SinConductividad(c[grupo_name]) ||
      !(TFunBas::LeeNumero(c[k]) > 0))
    return;
  const QRect r = SG_CompoPro->visualItemRect(SG_CompoPro->item(FilaEditada, 1));
  sEspesor->setGeometry(r);
  // Setting the text also clears the modified flag, by which sEspesorExit tells a typed thickness
  // from one merely looked at.
  sEspesor->setText(SG_CompoPro->item(FilaEditada, 1)->text());
  sEspesor->show();
  // The edit must hold the focus, since losing it is what triggers sEspesorExit.
  sEspesor->setFocus();
}

void TFCrearMuro::sEspesorExit() {
  // The layer list may have become shorter since the row was noted, so the index is checked again
  // before use.
  if (FilaEditada < 0 || FilaEditada >= static_cast<int>(Capas.size())) return;
  Capa& c = Capas[static_cast<std::size_t>(FilaEditada)];
  // Nothing typed leaves the layer as it was (the editor shows it rounded).
  if (!sEspesor->isModified()) {
    sEspesor->hide();
    return;
  }
  // A refused thickness leaves the layer's.
  const float v = TFunBas::ValidaConservando(S(sEspesor->text()), "EspesorNuevo", TFunBas::NumeroDeTexto(c[espesor]));
  ENuevoEspesor->setText(Q(FormatoComa(v, 3)));
  c[espesor] = TextoEspesor(v);
  const float kv = TFunBas::LeeNumero(c[k]);
  // The resistance follows the new thickness as thickness over conductivity: 0.115 m at 0.5 W/mK
  // gives 0.230 m2K/W. The test also keeps the division from a zero conductivity.
  if (kv > 0) c[rterm] = FormatoComa(v / kv, 3);
  sEspesor->hide();
  CalculaPropiedades();
}

// Stores the draft and closes only if every step succeeds: layers without errors, subtype found,
// file written. A failure at any of them returns with the dialog open and the layers intact.
void TFCrearMuro::OKBtnClick() {
  const auto errores = ErroresComposicion(Capas);
  for (const std::string& e : errores) platform::dialog().message(e, "Atención");
  // Stops after the loop rather than inside it, so the user hears of all the errors in one
  // attempt.
  if (!errores.empty()) return;
  // Read again at this moment, so the composition is added to the file's present content and not
  // to the tree seen when the dialog opened.
  NodoXml raiz = LeeBaseDatos(RutaComposiciones(estado_.CarpetaPrograma), kRaizComposiciones);
  // Stored where the chooser lists it; a store that does not happen is told and the editor stays.
  if (!AnadeComposicion(raiz, estado_.GrupoElementoSeleccionado, S(Clasificacion->text()),
                        NodoComposicion(S(EditNombreMuro->text()), Capas), true)) {
    platform::dialog().message("Atención", "No existe el subtipo \"" + S(Clasificacion->text()) +
                                               "\" en la base de datos: no se ha guardado el cerramiento.");
    return;
  }
  std::string error;
  if (!EscribeArbolXml(RutaComposiciones(estado_.CarpetaPrograma), raiz, &error)) {
    platform::dialog().message("Base de datos", "No se ha podido guardar el cerramiento:\n" + error,
                               platform::Icon::Error);
    return;
  }
  // Set only after the file has been written, so "Aceptar" tells the chooser that a composition
  // was really stored.
  elector_.ResultadoEdicion = "Aceptar";
  accept();
}

// Drops the composition being built. Materials created, moved or deleted meanwhile stay changed,
// since each was written when it was done.
void TFCrearMuro::CancelBtnClick() {
  elector_.ResultadoEdicion = "Cancelar";
  reject();
}

// ---------------- materials ----------------

void TFCrearMuro::BBCrearCapaClick() {
  const int f = FilaMaterial();
  if (f < 0) return;
  const Capa& m = TablaMateriales[static_cast<std::size_t>(f)];
  GroupBoxCerramiento->hide();
  if (Parte() == "nocte") {
    const bool sin = m[grupo_name] == "Sin inercia";
    if (m[grupo_name] != "Sin inercia" && m[grupo_name] != "Con inercia") return;
    // A "Sin inercia" material is described by its resistance alone, a "Con inercia" one by
    // conductivity, density and specific heat, so only the matching entries are shown.
    EMResistT->setVisible(sin);
    LEMResistT->setVisible(sin);
    for (QLineEdit* e : {EMk, EMden, EMcp}) e->setVisible(!sin);
    LGrupo->setText(Q(m[grupo_name]));
    Panel1->show();
  } else {
    PNuevoEspesor->show();
    // Brick materials get a hint of the thickness range for their specification; for other groups
    // the text is empty and the label is hidden.
    const std::string rango =
        S(ComboBoxMaterial->currentText()) == "Fábricas de ladrillo" ? RangoLadrillo(m[especificacion]) : "";
    Rango->setText(Q(rango));
    Rango->setVisible(!rango.empty());
  }
  using TFunBas::LeeNumero;
  // All entries are filled, hidden ones included. As setText clears the modified flag, the accept
  // handlers see them as untouched and take the starting material's own figures.
  EEspesificacion->setText(Q(m[especificacion]));
  EMespesor->setText(Q(FormatoComa(LeeNumero(m[espesor]), 3)));
  ENuevoEspesor->setText(EMespesor->text());
  // The entry shows three decimals while this property holds the whole value: a thickness of
  // 0.0125 is shown rounded but is used in full if nobody types over it.
  ENuevoEspesor->setProperty(kEspesorTomado, Q(TextoEspesor(LeeNumero(m[espesor]))));
  EMk->setText(Q(FormatoComa(LeeNumero(m[k]), 3)));
  EMden->setText(Q(FormatoComa(LeeNumero(m[den]), 0)));
  EMcp->setText(Q(FormatoComa(LeeNumero(m[cp]), 0)));
  EMnu->setText(Q(FormatoComa(LeeNumero(m[rvapor]), 0)));
  EMini->setText(Q(m[ini]));
  EMResistT->setText(Q(FormatoComa(LeeNumero(m[rterm]), 3)));
}

void TFCrearMuro::ENuevoEspesorExit() {
  // A refused thickness leaves the one the entry showed before: the material's, or the last taken.
  if (!ENuevoEspesor->isModified()) return;
  // The property supplies the value to fall back on, so a refused entry returns to the last
  // accepted thickness with all its decimals.
  const float v =
      TFunBas::ValidaConservando(S(ENuevoEspesor->text()), "EspesorNuevo",
                                 TFunBas::NumeroDeTexto(S(ENuevoEspesor->property(kEspesorTomado).toString())));
  // Rewriting the text clears the modified flag, so from here on the property holds the value that
  // counts; it has to be updated along with the text.
  ENuevoEspesor->setText(Q(FormatoComa(v, 3)));
  ENuevoEspesor->setProperty(kEspesorTomado, Q(TextoEspesor(v)));
}

void TFCrearMuro::BBNuevoMaterialClick() {
  const int f = FilaMaterial();
  if (f >= 0) {
    const Capa m = TablaMateriales[static_cast<std::size_t>(f)];
    const std::string tomado = S(ENuevoEspesor->property(kEspesorTomado).toString());
    // Validated here too: on platforms where clicking a button does not take the focus,
    // ENuevoEspesorExit may not have run, and the typed text is still pending.
    const float d =
        TFunBas::ValidaConservando(TecleadoOGuardado(ENuevoEspesor, tomado), "Espesor", TFunBas::NumeroDeTexto(tomado));
    const float kv = TFunBas::LeeNumero(m[k]);
    const bool camara = EsCamaraDeAire(m[grupo_name]);
    // An air gap needs no conductivity, because its resistance comes from ResistenciaCamara. Any
    // other material needs one above zero to be divided by.
    if (!camara && !(kv > 0)) {
      platform::dialog().message("Atención",
                                 "El material no tiene conductividad: no se puede calcular su resistencia.");
      return;
    }
    // For an ordinary material, 0.05 m at 0.04 W/mK gives 1.25 m2K/W. For an air gap, the group,
    // whether the element is vertical, and the thickness decide.
    const float R = camara ? ResistenciaCamara(m[grupo_name],
                                               OrientacionGrupo(estado_.GrupoElementoSeleccionado) == "verticales", d)
                           : d / kv;
    NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
    // The file is written only when NuevoEspesorMaterial returns true. If the write fails, the
    // panel stays open with its entry; otherwise the list is reloaded and the panel closes.
    if (NuevoEspesorMaterial(raiz, estado_.GrupoElementoSeleccionado, m, d, R) && !EscribeMateriales(raiz)) return;
  }
  CargaMateriales(S(ComboBoxMaterial->currentText()));
  PNuevoEspesor->hide();
  GroupBoxCerramiento->show();
}

void TFCrearMuro::BBCancelarNuevoMaterialClick() {
  PNuevoEspesor->hide();
  GroupBoxCerramiento->show();
}

// Creates a user material from the selected one. Entries the user changed give their typed text,
// the rest the source's values, and the source itself is passed along to NuevoMaterialUsuario.
void TFCrearMuro::BitBtn2NClick() {
  const int f = FilaMaterial();
  if (f >= 0) {
    const Capa m = TablaMateriales[static_cast<std::size_t>(f)];
    Capa nuevo{};
    // An entry left as shown gives the starting material's own figure, not its rounding.
    nuevo[especificacion] = TecleadoOGuardado(EEspesificacion, m[especificacion]);
    nuevo[espesor] = TecleadoOGuardado(EMespesor, m[espesor]);
    nuevo[k] = TecleadoOGuardado(EMk, m[k]);
    nuevo[den] = TecleadoOGuardado(EMden, m[den]);
    nuevo[cp] = TecleadoOGuardado(EMcp, m[cp]);
    nuevo[rvapor] = TecleadoOGuardado(EMnu, m[rvapor]);
    // While the entry is hidden it cannot be typed into, so this takes the source's resistance;
    // the same holds for the hidden entries of a "Sin inercia" material.
    nuevo[rterm] = TecleadoOGuardado(EMResistT, m[rterm]);
    nuevo[ini] = TecleadoOGuardado(EMini, m[ini]);
    NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
    // Works on the tree in memory, so a refusal leaves the file as it was and the panel open for
    // correction.
    if (!NuevoMaterialUsuario(raiz, estado_.GrupoElementoSeleccionado, m, nuevo)) {
      platform::dialog().message("Atención",
                                 "No se ha creado el material: falta la conductividad (mayor que cero) o "
                                 "el grupo no tiene ningún material de partida.");
      return;
    }
    if (!EscribeMateriales(raiz)) return;
  }
  CargaMateriales(S(ComboBoxMaterial->currentText()));
  Panel1->hide();
  GroupBoxCerramiento->show();
}

void TFCrearMuro::BitBtnCancelarClick() {
  Panel1->hide();
  GroupBoxCerramiento->show();
}

void TFCrearMuro::MueveMaterial(const std::string& direccion) {
  const int r = FilaMaterial();
  if (r < 0) return;
  NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
  const bool abajo = direccion == "abajo";
  // The leading colons reach the free function that reorders the tree; inside this method the
  // plain name would find the member itself.
  if (::MueveMaterial(raiz, estado_.GrupoElementoSeleccionado, TablaMateriales[static_cast<std::size_t>(r)], r,
                      abajo)) {
    if (!EscribeMateriales(raiz)) return;
    // Moved before the reload, because CargaMateriales restores the current row number: moving row
    // 4 down selects row 5, where the material now stands.
    SG_Capa->setCurrentCell(abajo ? r + 1 : r - 1, 0);
  }
  CargaMateriales(S(ComboBoxMaterial->currentText()));
}

void TFCrearMuro::BBEliminarMaterialClick() {
  const int r = FilaMaterial();
  if (r < 0) return;
  NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
  // The write is attempted only if something was removed. If it fails, the method returns without
  // reloading, and the grid still shows the material that remains in the file.
  if (BorraMaterial(raiz, estado_.GrupoElementoSeleccionado, TablaMateriales[static_cast<std::size_t>(r)], r) &&
      !EscribeMateriales(raiz))
    return;
  // The row number survives the reload, so the material that followed the deleted one becomes the
  // selected one.
  CargaMateriales(S(ComboBoxMaterial->currentText()));
}

void TFCrearMuro::SpeedButton1Click() {
  // Group and material of initials the table does not name come from the database.
  const NodoXml raiz = LeeBaseDatos(RutaMateriales(estado_.CarpetaPrograma), kRaizMateriales);
  QStringList lineas;
  for (const std::string& l : LineasInicialesReservadas(raiz)) lineas << Q(l);
  ListaIniciales->setPlainText(lineas.join('\n'));
  // The panel is in no layout, so its size is set from the window's current one before it is
  // shown.
  FormResize();
  // Being a sibling of the group boxes, it has to be brought to the front in order to cover them.
  PanelInicialesMateriales->raise();
  PanelInicialesMateriales->show();
}

// Hiding is enough, since the panel covered the form without altering anything beneath it.
void TFCrearMuro::BitBtn1Click() { PanelInicialesMateriales->hide(); }
