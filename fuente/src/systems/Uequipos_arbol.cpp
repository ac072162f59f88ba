// The systems page's left column: the service tree and the selection it
// gives, the working mode, creating services under the coexistence rules,
// deleting them, and the refill of an installation's defaults.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dominio/OpcionesInstalacion.h"
#include "engine/Derivados.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "systems/AreasServicio.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/ReglasCoexistencia.h"
#include "systems/Uequipos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Detail entries locked (read-only, silver) in the simplified mode, in order.
constexpr const char* kBloqueadasSimplificado[] = {"ELongTubACS",
                                                   "EPerCalorTubACS",
                                                   "ENHorasACS",
                                                   "ELextintACS",
                                                   "EPerdextintACS",
                                                   "EAintermbDACS2",
                                                   "EfiIntercambACS",
                                                   "EAintermbDACS",
                                                   "E_11",
                                                   "E_12",
                                                   "E_13",
                                                   "E_21",
                                                   "E_22",
                                                   "E_23",
                                                   "E_31",
                                                   "E_32",
                                                   "E_33",
                                                   "E_41",
                                                   "E_42",
                                                   "E_43",
                                                   "E_51",
                                                   "E_52",
                                                   "E_53",
                                                   "E_61",
                                                   "E_62",
                                                   "E_63",
                                                   "ELongTubMixto",
                                                   "EPerCalorTubMixto",
                                                   "ENHorasMixto",
                                                   "ELextintMixto",
                                                   "EPerdextintMixto",
                                                   "EditAintermbDMixto",
                                                   "EfiIntercambMixto",
                                                   "EEmiCaudalMixto",
                                                   "EEmiSaltoPMixto",
                                                   "EEmiRendMixto",
                                                   "ELextintRefri",
                                                   "EPerdextintRefri",
                                                   "EEmiCaudalRefri",
                                                   "EEmiSaltoPRefri",
                                                   "EEmiRendRefri",
                                                   "EditTimpRefriRefri",
                                                   "ELextintCaleRefri",
                                                   "EPerdextintCaleRefri",
                                                   "EEmiCaudalCaleRefri",
                                                   "EEmiSaltoPCaleRefri",
                                                   "EEmiRendCaleRefri",
                                                   "EditTimpCaleCaleRefri",
                                                   "EditTimpRefriCaleRefri",
                                                   "ELextintCale",
                                                   "EPerdextintCale",
                                                   "EEmiCaudalCale",
                                                   "EEmiSaltoPCale",
                                                   "EEmiRendCale",
                                                   "EditTimpCaleCale"};

// Defaults of a new service by kind: its name and its area carrier.
struct DefectoTipo {
  // Compared as exact text with what TextoServicio returns for the chosen radio button, so it must
  // keep the stored spelling without accents; `nombre` is what goes into the service's name and
  // may carry them.
  const char* tipo;
  const char* nombre;
  // A pointer to member, because the table is built before any window exists; BitBtn3Click
  // resolves it on its own window with `this->*d.area`.
  QLineEdit* TTEquipos::*area;
};
// Searched by `tipo`, so the order of the rows does not matter. A service kind added to the
// creation choices needs a row here: without one, BitBtn3Click finds no area carrier for it and
// leaves the name as it was.
const DefectoTipo kDefectosTipo[] = {
    {"Calefaccion+Refrigeracion", "Calef+Refrig", &TTEquipos::EAcondSistemaCalefRefrig},
    {"Refrigeracion", "Refrigeración", &TTEquipos::EAcondSistemaRefrig},
    {"Calefaccion", "Calefacción", &TTEquipos::EAcondSistemaCalef},
    {"ACS", "ACS", &TTEquipos::EAcondSistemaACS},
    {"ACS+Calefaccion", "ACS+Calef", &TTEquipos::EAcondSistemaACSCalefac}};

// Makes a tool button with a tooltip and one of the style's standard icons. It is returned without
// a parent, so the caller must put it in a layout or give it a parent.
QToolButton* Boton(const char* nombre, const char* pista, QStyle::StandardPixmap icono) {
  auto* b = Nombrado(new QToolButton, nombre);
  b->setToolTip(QString::fromUtf8(pista));
  b->setIcon(b->style()->standardIcon(icono));
  return b;
}

}  // namespace

// Builds the column from top to bottom and returns it for the caller to place. No signal is
// connected here: ConectaArbol does that, and it needs these controls to exist. The selections
// made here therefore reach none of its handlers as long as it runs afterwards.
QWidget* TTEquipos::ConstruyeColumna() {
  Panel3 = Nombrado(new QWidget, "Panel3");
  auto* lay = new QVBoxLayout(Panel3);
  LVSistemas = Nombrado(new QTreeWidget, "LVSistemas");
  LVSistemas->setHeaderHidden(true);
  LVSistemas->setColumnCount(1);
  LVSistemas->setMinimumHeight(130);  // the choices below it keep their room at 768 px
  // The stretch of 1 gives the spare height of the column to the tree; the other controls are
  // added without stretch.
  lay->addWidget(LVSistemas, 1);

  RGModo_Vision2 = platform::qt::GrupoRadio("RGModo_Vision2", "Modo de trabajo", {"Simplificado", "Completo"},
                                            RGModo_Vision2Items, this);
  // A starting value: TSEquiposShow replaces it with the mode stored in the building.
  platform::qt::SeleccionaGrupo(RGModo_Vision2Items, 0);
  lay->addWidget(RGModo_Vision2);

  RGTipoServicio = platform::qt::GrupoRadio(
      "RGTipoServicio", "Añadir tipo de servicio",
      {"Calefacción + Refrigeración", "Refrigeración", "Calefacción", "ACS", "ACS + Calefacción"}, RGTipoServicioItems,
      this);
  // The items stand one under the other: side by side, the narrow column cuts them.
  auto enColumna = [](QGroupBox* grupo) {
    // The buttons stay children of the group while their layout items move. Each takeAt(0)
    // shortens the old layout, so the loop ends when it is empty, and the buttons keep their
    // order.
    auto* viejo = grupo->layout();
    auto* vertical = new QVBoxLayout;
    while (viejo->count() > 0) vertical->addItem(viejo->takeAt(0));
    // A widget refuses a second layout while it has one, so the old layout must go before
    // setLayout. Its items have moved by then, and deleting a layout does not delete the widgets
    // it arranged.
    delete viejo;
    grupo->setLayout(vertical);
  };
  enColumna(RGTipoServicio);
  // Counted from 0 in the list above: 3 is "ACS".
  platform::qt::SeleccionaGrupo(RGTipoServicioItems, 3);
  lay->addWidget(RGTipoServicio);
  RGTipologiaInstalacion =
      platform::qt::GrupoRadio("RGTipologiaInstalacion", "Tipología instalación",
                               {"Centralizada/Edificio", "Individual/Vivienda"}, RGTipologiaInstalacionItems, this);
  enColumna(RGTipologiaInstalacion);
  // 1 is "Individual/Vivienda", the same choice ActualizaPanelSistemas puts back whenever the root
  // is shown.
  platform::qt::SeleccionaGrupo(RGTipologiaInstalacionItems, 1);
  lay->addWidget(RGTipologiaInstalacion);
  Label110 = platform::qt::Etiqueta("Label110", "Tipo Generador");
  CBRaiz = platform::qt::ListaMostrada("CBRaiz", &opciones::TextoMostrado);
  lay->addWidget(Label110);
  lay->addWidget(CBRaiz);
  BitBtn3 = Nombrado(new QPushButton(QString::fromUtf8("Crear instalación")), "BitBtn3");
  lay->addWidget(BitBtn3);

  {
    auto* fila = new QHBoxLayout;
    Label18 = platform::qt::Etiqueta("Label18", "Eliminar");
    Label251 = platform::qt::Etiqueta("Label251", "servicio");
    BBEliminaServicio = Nombrado(new QPushButton, "BBEliminaServicio");
    BBEliminaServicio->setIcon(BBEliminaServicio->style()->standardIcon(QStyle::SP_TrashIcon));
    BBEliminaServicio->setToolTip("Eliminar el sistema seleccionado");
    fila->addWidget(Label18);
    fila->addWidget(Label251);
    fila->addWidget(BBEliminaServicio);
    fila->addStretch();
    lay->addLayout(fila);
    // Hidden until ActualizaPanelSistemas finds a service or an installation selected.
    BBEliminaServicio->hide();
  }

  GroupBox4 = Nombrado(new QGroupBox("Datos del sistema"), "GroupBox4");
  {
    auto* fila = new QHBoxLayout(GroupBox4);
    // The two eyes share one place: the open one is seen while both are shown.
    auto* ojos = new QWidget;
    // A plain widget of fixed size with no layout: the eyes are placed by hand at the same spot,
    // so showing one and hiding the other never moves the refill button beside them.
    ojos->setFixedSize(28, 28);
    SBOjocerrado = Boton("SBOjocerrado", "Ocultar detalles", QStyle::SP_DialogNoButton);
    SBOjoAbierto = Boton("SBOjoAbierto", "Mostrar detalles", QStyle::SP_FileDialogContentsView);
    SBOjocerrado->setParent(ojos);
    // Of two overlapping siblings the one parented last lies in front, so the order of these two
    // setParent calls decides which eye is seen when both are shown.
    SBOjoAbierto->setParent(ojos);
    SBOjocerrado->setGeometry(0, 0, 28, 28);
    SBOjoAbierto->setGeometry(0, 0, 28, 28);
    SBOjocerrado->hide();
    fila->addWidget(ojos);
    SpeedButton16 = Boton("SpeedButton16", "Valores por defecto", QStyle::SP_BrowserReload);
    fila->addWidget(SpeedButton16);
    fila->addStretch();
  }
  GroupBox4->hide();
  lay->addWidget(GroupBox4);
  // What the areas stored with the chosen service are for.
  LAreasServicio = platform::qt::Etiqueta("LAreasServicio", "");
  LAreasServicio->setWordWrap(true);
  LAreasServicio->hide();
  lay->addWidget(LAreasServicio);

  BitBtn13 = platform::qt::BotonAyuda("BitBtn13", "Ayuda");
  BitBtn13->hide();
  lay->addWidget(BitBtn13);

  // Carriers the user never sees: the name and areas of a service travel through them.
  NombreSistema = platform::qt::Edit("NombreSistema", "ACS");
  // Hidden but still in use: BitBtn3Click writes the default name here and CreaSistema reads it
  // back as the name of the new service.
  NombreSistema->hide();
  lay->addWidget(NombreSistema);
  GroupBox2 =
      Nombrado(new QGroupBox(QString::fromUtf8("Superficie total acondicionada por este sistema (m2)")), "GroupBox2");
  {
    auto* g = new QVBoxLayout(GroupBox2);
    // Addresses of the members, not their values, since the members are still null here and the
    // loop below fills them through these pointers. Row i must match row i of `nombres`: a row
    // moved in one table alone would give an edit another kind's name and caption.
    const std::pair<QLineEdit**, QLabel**> filas[] = {{&EAcondSistemaACS, &LACS},
                                                      {&EAcondSistemaCalef, &LCale},
                                                      {&EAcondSistemaRefrig, &LRefri},
                                                      {&EAcondSistemaACSCalefac, &LACSCalef},
                                                      {&EAcondSistemaCalefRefrig, &LCalefRefrig},
                                                      {&EAcondSistemaT, &LT}};
    const char* nombres[][3] = {{"EAcondSistemaACS", "LACS", "ACS"},
                                {"EAcondSistemaCalef", "LCale", "en calefacción"},
                                {"EAcondSistemaRefrig", "LRefri", "en refrigeración"},
                                {"EAcondSistemaACSCalefac", "LACSCalef", "ACS+Calefacción"},
                                {"EAcondSistemaCalefRefrig", "LCalefRefrig", "Calefac+Refrig."},
                                {"EAcondSistemaT", "LT", "ACS+Calef+Refrig"}};
    // The 6 is the row count of both tables; a new carrier needs a row in each and this bound
    // raised.
    for (int i = 0; i < 6; ++i) {
      *filas[i].first = platform::qt::Edit(nombres[i][0], "0");
      *filas[i].second = platform::qt::Etiqueta(nombres[i][1], nombres[i][2]);
      g->addWidget(*filas[i].second);
      g->addWidget(*filas[i].first);
    }
  }
  // Hiding the box leaves the hidden flag of each edit inside as it is. CreaSistema relies on that
  // to tell which carrier belongs to the kind being created.
  GroupBox2->hide();
  lay->addWidget(GroupBox2);
  GBGeneralesm2 = Nombrado(new QGroupBox("Generales"), "GBGeneralesm2");
  {
    auto* g = new QVBoxLayout(GBGeneralesm2);
    Label199 = platform::qt::Etiqueta("Label199", "Superficie ya definida con sistemas (m2)");
    Label200 = platform::qt::Etiqueta("Label200", "");
    // Filled by TSEquiposShow with the building's habitable floor area; BitBtn3Click copies its
    // text into the area carrier of a new service as the default.
    ESAcondDoble = platform::qt::Edit("ESAcondDoble", "0");
    ESAcondDoble->setReadOnly(true);
    ESAcondDoble->setToolTip("Suelo habitable total");
    g->addWidget(Label199);
    g->addWidget(Label200);
    g->addWidget(ESAcondDoble);
  }
  GBGeneralesm2->hide();
  lay->addWidget(GBGeneralesm2);
  return Panel3;
}

// Wires the controls made by ConstruyeColumna, so it must run after it, and once: a second call
// would run every handler twice.
void TTEquipos::ConectaArbol() {
  // itemClicked comes from the user's click and not from setCurrentItem. Code that moves the
  // selection itself must therefore call SeleccionaSistema afterwards, as the creation and
  // deletion of services do.
  connect(LVSistemas, &QTreeWidget::itemClicked, this, [this] { LVSistemasClick(); });
  // A change of choice in an exclusive group toggles two buttons, the one left and the one taken.
  // The test on `marcado` lets just the second through, so the handler runs once per change; the
  // two groups below do the same.
  connect(RGTipoServicioItems, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (marcado) RGTipoServicioClick();
  });
  connect(RGTipologiaInstalacionItems, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (marcado) RGTipologiaInstalacionClick();
  });
  connect(RGModo_Vision2Items, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (marcado) RGModo_Vision2Click();
  });
  connect(BitBtn3, &QPushButton::clicked, this, &TTEquipos::BitBtn3Click);
  connect(BBEliminaServicio, &QPushButton::clicked, this, &TTEquipos::BBEliminaServicioClick);
  connect(SpeedButton16, &QToolButton::clicked, this, &TTEquipos::SpeedButton16Click);
  connect(SBOjoAbierto, &QToolButton::clicked, this, &TTEquipos::SBOjoAbiertoClick);
  connect(SBOjocerrado, &QToolButton::clicked, this, &TTEquipos::SBOjocerradoClick);
  connect(BitBtn13, &QPushButton::clicked, this, &TTEquipos::BitBtn13Click);
  // Each area carrier validates itself when it is left: a refused text puts back the area shown.
  for (QLineEdit* e : {EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                       EAcondSistemaCalefRefrig, EAcondSistemaT}) {
    platform::qt::RecuerdaTextoMostrado(e);
    platform::qt::AlCambiar(e, [this, e] { ValidaArea(e); });
  }
}

// --- tree and selection ---

std::string TTEquipos::TextoServicio(int indice) { return sistemas::TextoServicio(indice); }
std::string TTEquipos::TextoTipologia(int indice) { return sistemas::TextoTipologia(indice); }

// Brings the page up from the active building. The order matters: the mode and the tree come
// first, then a node is selected, and SeleccionaSistema reads that node to decide which panels to
// show.
void TTEquipos::TSEquiposShow() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  // A stored mode that is neither of the two texts leaves the radio group as it stands.
  if (g.Modo_Vision == "Simplificado") platform::qt::SeleccionaGrupo(RGModo_Vision2Items, 0);
  if (g.Modo_Vision == "Completo") platform::qt::SeleccionaGrupo(RGModo_Vision2Items, 1);
  ConstruyeArbolSistemas();
  ESAcondDoble->setText(Numero(Activo().GetRecinto(0)->Suelo_habitable_m2, 2));
  // Node indices start at 0 for the root, so the node count less one is the last node. A building
  // with services opens on its last installation, one without services on the root.
  SeleccionaNodo(sistemas::NodosArbol(Activo().NumSistemasResidenciales()) - 1);
  SeleccionaSistema();
  ActualizaTextosVentilacion();
}

// Rebuilds the whole tree from the building: the root, a node per service and under it one child
// for the service's first installation. It must run after services are added or removed, because
// nodes are matched to services by position. Item pointers taken before the call are dead after
// it.
void TTEquipos::ConstruyeArbolSistemas() {
  // Keeps clear() and setCurrentItem() from announcing selection changes while the tree is half
  // built.
  const QSignalBlocker b(LVSistemas);
  LVSistemas->clear();
  auto* raiz = new QTreeWidgetItem(LVSistemas, QStringList{"Edificio"});
  const Edificio& e = Activo();
  // Starts at the root so that a building without services still ends with a current item.
  QTreeWidgetItem* ultimo = raiz;
  for (int i = 0; i < e.NumSistemasResidenciales(); ++i) {
    const SistemaResidencial& s = *e.GetSistemaResidencial(i);
    auto* nodo = new QTreeWidgetItem(raiz, QStringList{Q(opciones::TextoMostrado(s.GetTipo()))});
    // A service read from a file may hold no installation: its node stays empty.
    ultimo = new QTreeWidgetItem(
        nodo, QStringList{s.NumInstalaciones() > 0 ? Q(opciones::TextoMostrado(s.GetInstalacion(0)->Seleccion)) : ""});
  }
  LVSistemas->expandAll();
  // Leaves the last installation's node current, or the root when there are no services. Callers
  // that want another node call SeleccionaNodo afterwards.
  LVSistemas->setCurrentItem(ultimo);
}

// Numbers the nodes as the fully open tree shows them: root 0, then for the service at position i
// (from 0) the service 2i + 1 and its installation 2i + 2. With two services the nodes are 0, 1,
// 2, 3, 4, and the installation of the second is 2 * 1 + 2 = 4. No current item gives -1.
int TTEquipos::NodoSeleccionado() const {
  const QTreeWidgetItem* actual = LVSistemas->currentItem();
  if (!actual) return -1;
  const QTreeWidgetItem* raiz = LVSistemas->topLevelItem(0);
  if (actual == raiz) return 0;
  const QTreeWidgetItem* padre = actual->parent();
  // indexOfChild takes a non-const pointer although it changes nothing; the cast serves just that
  // call.
  if (padre == raiz) return 2 * raiz->indexOfChild(const_cast<QTreeWidgetItem*>(actual)) + 1;
  // Neither the root nor a child of it, so the node is an installation and its parent is the
  // service that gives the position.
  return 2 * raiz->indexOfChild(const_cast<QTreeWidgetItem*>(padre)) + 2;
}

// The inverse of NodoSeleccionado. Index 5 gives (5 - 1) / 2 = 2 and is odd, so it is the third
// service; index 6 gives 5 / 2 = 2 and is even, so it is that service's installation. A negative
// index or one past the end leaves the selection as it was.
void TTEquipos::SeleccionaNodo(int indice) {
  if (indice < 0) return;
  QTreeWidgetItem* raiz = LVSistemas->topLevelItem(0);
  if (!raiz) return;
  QTreeWidgetItem* nodo = raiz;
  if (indice > 0) {
    QTreeWidgetItem* servicio = raiz->child((indice - 1) / 2);
    if (!servicio) return;
    nodo = indice % 2 == 1 ? servicio : servicio->child(0);
  }
  if (!nodo) return;
  // The selection moves silently: the caller must refresh the panels with SeleccionaSistema.
  const QSignalBlocker b(LVSistemas);
  LVSistemas->setCurrentItem(nodo);
}

// Turns the tree's node into the two numbers the handlers work with, both counted from 1. The
// previous pair goes in with the node, and the result replaces both. Call it after moving the
// selection and before using InstalacionElegida, which trusts the stored numbers and does not look
// at the tree.
void TTEquipos::IndicesSeleccion() {
  // An empty tree counts as no services, even when the building already has some.
  const int servicios = LVSistemas->topLevelItemCount() == 0 ? 0 : Activo().NumSistemasResidenciales();
  const sistemas::Seleccion s =
      sistemas::IndicesSeleccion(NodoSeleccionado(), servicios, {ServicioSeleccionado, InstalacionSeleccionada});
  ServicioSeleccionado = s.servicio;
  InstalacionSeleccionada = s.instalacion;
}

// Checks both numbers against the building as it is now, so a number left over from a deleted
// service beyond the end gives nullptr. The numbers count from 1 and the getters from 0, hence the
// - 1. The pointer leads into the building: do not keep it across a deletion.
Instalaciones* TTEquipos::InstalacionElegida() const {
  const Edificio& e = Activo();
  if (ServicioSeleccionado < 1 || ServicioSeleccionado > e.NumSistemasResidenciales()) return nullptr;
  const SistemaResidencial& s = *e.GetSistemaResidencial(ServicioSeleccionado - 1);
  if (InstalacionSeleccionada < 1 || InstalacionSeleccionada > s.NumInstalaciones()) return nullptr;
  return s.GetInstalacion(InstalacionSeleccionada - 1);
}

// Writes the service's name and areas into the carriers and then shows the one carrier of its
// kind. All of them are filled, whatever the kind, and those of other kinds stay hidden.
void TTEquipos::MuestraSistemaResidencial(const SistemaResidencial& s) {
  for (QWidget* w : {static_cast<QWidget*>(EAcondSistemaACS), static_cast<QWidget*>(EAcondSistemaCalef),
                     static_cast<QWidget*>(EAcondSistemaRefrig), static_cast<QWidget*>(EAcondSistemaACSCalefac),
                     static_cast<QWidget*>(EAcondSistemaCalefRefrig), static_cast<QWidget*>(EAcondSistemaT)})
    w->hide();
  NombreSistema->setText(Q(s.GetNombre()));
  // The hot-water area goes to each carrier whose kind includes hot water: this one and the two
  // below.
  EAcondSistemaACS->setText(Numero(s.GetSupACS(), 2));
  EAcondSistemaACSCalefac->setText(Numero(s.GetSupACS(), 2));
  EAcondSistemaT->setText(Numero(s.GetSupACS(), 2));
  EAcondSistemaCalef->setText(Numero(s.GetSupCalefaccion(), 2));
  EAcondSistemaRefrig->setText(Numero(s.GetSupRefrigeracion(), 2));
  // One carrier stands for both areas of this kind and shows the cooling one. CreaSistema stores
  // the same number in both, so for a service created here nothing is lost by it.
  EAcondSistemaCalefRefrig->setText(Numero(s.GetSupRefrigeracion(), 2));
  const std::pair<const char*, std::pair<QLineEdit*, QLabel*>> portadores[] = {
      {"ACS", {EAcondSistemaACS, LACS}},
      {"ACS+Calefaccion", {EAcondSistemaACSCalefac, LACSCalef}},
      {"Calefaccion", {EAcondSistemaCalef, LCale}},
      {"Refrigeracion", {EAcondSistemaRefrig, LRefri}},
      {"Calefaccion+Refrigeracion", {EAcondSistemaCalefRefrig, LCalefRefrig}},
      {"ACS+Calefaccion+Refrigeracion", {EAcondSistemaT, LT}}};
  const std::string areas = sistemas::TextoAreasServicio(s);
  LAreasServicio->setText(Q(areas));
  // Without text the label is hidden, so it leaves no blank strip in the column.
  LAreasServicio->setVisible(!areas.empty());
  for (const auto& [tipo, controles] : portadores) {
    // The kind must match exactly; a kind outside the table leaves the carriers hidden and the
    // radio group untouched.
    if (s.GetTipo() != tipo) continue;
    // Index 5 (the combined kind) selects the last item, as the group always did.
    platform::qt::SeleccionaGrupoAcotado(RGTipoServicioItems, sistemas::IndiceTipoServicio(tipo));
    controles.first->show();
    controles.second->show();
  }
}

// Adapts the column to the level of the selected node: 0 is the root, where services are added,
// and above 0 is a service or an installation, which can be deleted. A negative level, with no
// node, changes neither group of choices.
void TTEquipos::ActualizaPanelSistemas() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  BBEliminaServicio->hide();
  const int nivel = sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales());
  if (nivel == 0) {
    RGTipoServicio->show();
    // The typology returns to "Individual/Vivienda" even when the next line hides the group.
    // BitBtn3Click reads the choice whether it is visible or not, so a hidden group must not keep
    // a choice from an earlier visit.
    platform::qt::SeleccionaGrupo(RGTipologiaInstalacionItems, 1);
    RGTipologiaInstalacion->setVisible(g.Tipologia_edificio != 0);
  } else if (nivel > 0) {
    BBEliminaServicio->show();
    RGTipologiaInstalacion->hide();
    RGTipoServicio->hide();
  }
  for (QLineEdit* e : {NombreSistema, EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig,
                       EAcondSistemaACSCalefac, EAcondSistemaCalefRefrig})
    platform::qt::EditEditable(e, true);
}

// The central refresh: it reads the current node and shows either the creation controls (root) or
// the panel of the selected service. Call it after each change of node, mode or installation.
// PanelListo is false from here to the last line, and BitBtn3Click creates nothing while it is.
void TTEquipos::SeleccionaSistema() {
  PanelListo = false;
  const int nivel = sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales());
  if (nivel == 0) {
    for (QWidget* p : {static_cast<QWidget*>(GeneradorACS), static_cast<QWidget*>(GeneradorT),
                       static_cast<QWidget*>(GeneradorCaleRefri), static_cast<QWidget*>(GeneradorCale),
                       static_cast<QWidget*>(GeneradorRefri), static_cast<QWidget*>(GeneradorMixto),
                       static_cast<QWidget*>(GroupBox4), static_cast<QWidget*>(LAreasServicio)})
      p->hide();
    BitBtn3->show();
    Label110->show();
    PBombas->hide();
    Label18->hide();
    Label251->hide();
    // Refills the list for the two radio choices before the first entry is selected below; an
    // empty list gets -1, no selection.
    ActualizaOpcionesCreacion();
    CBRaiz->show();
    CBRaiz->setCurrentIndex(CBRaiz->count() > 0 ? 0 : -1);
  } else if (nivel > 0) {
    CBRaiz->hide();
    Label18->show();
    Label251->show();
    GroupBox4->show();
    // The refill button is offered in the complete mode; item 0 is "Simplificado".
    SpeedButton16->setVisible(RGModo_Vision2Items->checkedId() != 0);
    BitBtn3->hide();
    Label110->hide();
    // Must come before the numbers are read: until then they still describe the node selected
    // earlier.
    IndicesSeleccion();
    if (ServicioSeleccionado > 0) {
      const SistemaResidencial& s = *Activo().GetSistemaResidencial(ServicioSeleccionado - 1);
      MuestraSistemaResidencial(s);
      // A service without installations has its name and areas shown above, and the panel is left
      // alone.
      if (Instalaciones* i = InstalacionElegida()) {
        const std::string tipo = s.GetTipo();
        // The panel's combos need the options of this typology and kind before MuestraInstalacion
        // can select the stored ones among them.
        OpcionesGeneradorPanel(i->TipoInstalacionesG, tipo);
        MuestraInstalacion(*i, tipo);
        // The layout depends on the panel's combos, so the installation is shown once before it to
        // set them, and once more after it to write the stored values into the panel as it is now
        // laid out.
        ActualizaEsquemaSistema();
        MuestraInstalacion(*i, tipo);
      }
    }
  }
  // The service in edition is always the one whose panel is on screen (none at the root),
  // so no commit can reach a service the list no longer has or one not shown.
  ServicioEnEdicion = nivel > 0 ? ServicioSeleccionado : 0;
  ActualizaPanelSistemas();
  // Comes after the panel is filled and laid out, so that the eyes and the locked entries end up
  // as the working mode wants them.
  AplicaModoSistemas();
  PanelListo = true;
}

void TTEquipos::LVSistemasClick() {
  SeleccionaSistema();
  IndicesSeleccion();
  ServicioEnEdicion = ServicioSeleccionado;
  // At the root, or with no node, no panel is on screen: no service may be in edition, whatever
  // number IndicesSeleccion gave.
  if (sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) <= 0) ServicioEnEdicion = 0;
  GBVentilacion->hide();
  // A node chosen shows its panels from their top, not where the last node's were scrolled.
  if (auto* a = findChild<QScrollArea*>("ScrollPaneles")) a->verticalScrollBar()->setValue(0);
}

// The generators on offer depend on typology and kind together, so a change in either radio group
// has to come through here.
void TTEquipos::ActualizaOpcionesCreacion() {
  OpcionesGeneradorCreacion(TextoTipologia(RGTipologiaInstalacionItems->checkedId()),
                            TextoServicio(RGTipoServicioItems->checkedId()));
}

// The list has just been refilled, so an earlier index would point at an unrelated generator: the
// first entry is taken, or none when the list is empty.
void TTEquipos::RGTipoServicioClick() {
  ActualizaOpcionesCreacion();
  CBRaiz->setCurrentIndex(CBRaiz->count() > 0 ? 0 : -1);
  GBVentilacion->hide();
}

void TTEquipos::RGTipologiaInstalacionClick() { RGTipoServicioClick(); }

// --- working mode ---

void TTEquipos::AplicaModoSistemas() {
  // The mode is read from the building and not from the radio buttons, so a change must be stored
  // there before this runs.
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  if (simplificado) {
    // The two eyes share one place: only the one in front shows.
    SBOjoAbierto->setVisible(!OjoAbierto);
    SBOjocerrado->setVisible(OjoAbierto);
  } else {
    // The complete mode has no eyes, whatever OjoAbierto says; the flag keeps its value for a
    // return to the simplified mode.
    SBOjoAbierto->hide();
    SBOjocerrado->hide();
  }
  // An entry a panel does not have is simply not found.
  for (const char* nombre : kBloqueadasSimplificado)
    if (auto* e = findChild<QLineEdit*>(QString::fromUtf8(nombre))) {
      // Runs for both modes, so going back to "Completo" unlocks the same entries. Read-only stops
      // typing alone: setText still fills them.
      e->setReadOnly(simplificado);
      // The empty text removes the entry's own style sheet, so any other style set on one of these
      // entries would be lost here.
      e->setStyleSheet(simplificado ? "background-color: silver;" : "");
    }
}

// Stores the chosen mode in the building and refreshes the page. GetDatosGenerales is taken into a
// local copy here, which has to be written back for the change to count.
void TTEquipos::RGModo_Vision2Click() {
  DatosGenerales g = Activo().GetDatosGenerales();
  const int item = RGModo_Vision2Items->checkedId();
  // With no button checked the id is -1, and the stored mode stays as it was.
  if (item == 0 || item == 1) {
    g.Modo_Vision = item == 0 ? "Simplificado" : "Completo";
    GroupBox4->show();
  }
  // Must precede SeleccionaSistema, whose AplicaModoSistemas reads the mode back from the
  // building.
  Activo().SetDatosGenerales(g);
  if (LVSistemas->topLevelItem(0) && LVSistemas->topLevelItem(0)->childCount() > 0) SeleccionaSistema();
  GBVentilacion->hide();
}

void TTEquipos::SBOjoAbiertoClick() {
  // Set before the layout runs, because the layout reads the eye to decide whether the details are
  // shown.
  OjoAbierto = true;
  ActualizaEsquemaSistema();
  SBOjocerrado->show();
  SBOjoAbierto->hide();
  // The details open under the panels: the pump table is what the eye asked for.
  TraeALaVista(PBombas);
}

// The counterpart of SBOjoAbiertoClick: the flag first, then the layout, then the buttons. Nothing
// is scrolled, since no detail has to be brought into sight.
void TTEquipos::SBOjocerradoClick() {
  OjoAbierto = false;
  ActualizaEsquemaSistema();
  SBOjoAbierto->show();
  SBOjocerrado->hide();
}

// --- creating and deleting services ---

void TTEquipos::ValidaArea(QLineEdit* e) {
  platform::qt::TomaConservandoTexto(e, "Area");
  // The text is read again after the check and rewritten with two decimals, so 85.5 becomes 85.50
  // with the window's separator. A text that gives no number is not rewritten.
  if (const std::optional<float> v = TFunBas::ParametroLeido(S(e->text()), "Area")) e->setText(Numero(*v, 2));
}

// Builds a service from the radio choices, the name carrier and the visible area carrier, adds it
// to the building and selects it. BitBtn3Click must have prepared the carriers and the panel
// first. On a wrong area it returns with the building unchanged, and the caller learns of it from
// the number of services.
void TTEquipos::CreaSistema() {
  for (QLineEdit* e :
       {EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig, EAcondSistemaACSCalefac, EAcondSistemaCalefRefrig}) {
    // isHidden looks at the edit's own flag. isVisible would be false for every carrier, because
    // the box around them is hidden, and no area would be checked.
    if (e->isHidden()) continue;
    ValidaArea(e);
    // Unreadable text counts as 0 and is refused with it. Written as a negated "greater than", the
    // test refuses a NaN as well.
    if (!(TFunBas::ParametroLeido(S(e->text()), "Area").value_or(0.0f) > 0.0f)) {
      platform::dialog().message("Valor incorrecto",
                                 "La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema");
      return;
    }
  }
  const std::string tipo = TextoServicio(RGTipoServicioItems->checkedId());
  const std::string tipologia = TextoTipologia(RGTipologiaInstalacionItems->checkedId());
  OpcionesGeneradorPanel(tipologia, tipo);
  const Instalaciones inst = CreaInstalacion(tipo, tipologia);
  // Areas the kind does not serve stay 0. With 120 in its carrier, "Calefaccion+Refrigeracion"
  // gives acs 0, cale 120 and frio 120, while "ACS" gives acs 120 and 0 for the others.
  float acs = 0, cale = 0, frio = 0;
  // Each area was checked above: what it shows is taken.
  auto area = [](QLineEdit* e) { return TFunBas::ParametroLeido(S(e->text()), "Area").value_or(0.0f); };
  if (tipo == "Calefaccion+Refrigeracion") {
    cale = area(EAcondSistemaCalefRefrig);
    frio = area(EAcondSistemaCalefRefrig);
  } else if (tipo == "Refrigeracion") {
    frio = area(EAcondSistemaRefrig);
  } else if (tipo == "Calefaccion") {
    cale = area(EAcondSistemaCalef);
  } else if (tipo == "ACS") {
    acs = area(EAcondSistemaACS);
  } else if (tipo == "ACS+Calefaccion") {
    acs = area(EAcondSistemaACSCalefac);
    cale = area(EAcondSistemaACSCalefac);
  }
  // The constructor takes the areas as hot water, heating, cooling; all three are floats, so a
  // swap would compile unnoticed. The installation is added before the service joins the building,
  // which therefore never holds it empty. The pointer is handed to the building and not deleted
  // here.
  auto* s = new SistemaResidencial(S(NombreSistema->text()), acs, cale, frio, tipo);
  s->AnadeInstalacion(inst);
  Activo().AnadeSistemaResidencial(s);
  ConstruyeArbolSistemas();
  // The new service is expected at the end of the building's list, so the last node is its
  // installation.
  SeleccionaNodo(sistemas::NodosArbol(Activo().NumSistemasResidenciales()) - 1);
  SeleccionaSistema();
}

// Deletes what the selected node stands for, then rebuilds the tree and selects its last node.
// With no service selected nothing is deleted, and the page is just refreshed.
void TTEquipos::BBEliminaServicioClick() {
  const int nivel = sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales());
  IndicesSeleccion();
  Edificio& e = Activo();
  if (nivel > 0 && ServicioSeleccionado >= 1 && ServicioSeleccionado <= e.NumSistemasResidenciales()) {
    SistemaResidencial& s = *e.GetSistemaResidencial(ServicioSeleccionado - 1);
    // A service node removes the whole service, and so does the node of its sole installation, so
    // that no empty service is left behind. With two installations, an installation node removes
    // the selected one and the service stays.
    if (nivel == 1 || s.NumInstalaciones() <= 1)
      e.BorraSistemaResidencial(ServicioSeleccionado - 1);
    else if (InstalacionSeleccionada >= 1 && InstalacionSeleccionada <= s.NumInstalaciones())
      s.BorraInstalacion(InstalacionSeleccionada - 1);
  }
  ConstruyeArbolSistemas();
  // The count is read again after the deletion, so the index fits the shortened tree.
  SeleccionaNodo(sistemas::NodosArbol(e.NumSistemasResidenciales()) - 1);
  SeleccionaSistema();
}

// Creates a service in stages: check the coexistence rules, prepare the carriers and the panel,
// let CreaSistema add the service, then fill its installation with defaults and show it. Up to
// CreaSistema the building is not changed, so each early return leaves its services as they were.
void TTEquipos::BitBtn3Click() {
  GBVentilacion->hide();
  // Read first, while the list still shows what the user chose.
  const std::string configuracion = S(CBRaiz->currentText());
  if (!PanelListo) return;
  const sistemas::Peticion peticion{TextoServicio(RGTipoServicioItems->checkedId()),
                                    TextoTipologia(RGTipologiaInstalacionItems->checkedId()), configuracion};
  // The rules are checked against the building as it stands, without the new service. Each broken
  // rule gives its own message, and a single one is enough to stop the creation.
  const auto incumplidas = sistemas::ReglasIncumplidas(sistemas::Hechos(Activo()), peticion);
  for (const std::string& m : incumplidas) platform::dialog().message("AVISO", m);
  if (!incumplidas.empty()) return;

  for (QLineEdit* e : {EAcondSistemaACS, EAcondSistemaRefrig, EAcondSistemaACSCalefac, EAcondSistemaCalefRefrig,
                       EAcondSistemaCalef, EAcondSistemaT})
    e->setText("0");
  QLineEdit* areaTipo = nullptr;
  for (const DefectoTipo& d : kDefectosTipo)
    if (peticion.tipo == d.tipo) {
      NombreSistema->setText(QString::fromUtf8(d.nombre));
      areaTipo = this->*d.area;
      // The default area is the whole habitable floor. If that is 0, CreaSistema refuses it and no
      // service is created.
      areaTipo->setText(ESAcondDoble->text());
    }
  for (QLineEdit* e : {NombreSistema, EAcondSistemaACS, EAcondSistemaRefrig, EAcondSistemaACSCalefac,
                       EAcondSistemaCalefRefrig, EAcondSistemaCalef})
    platform::qt::EditEditable(e, true);
  for (QLineEdit* e : {EAcondSistemaACS, EAcondSistemaRefrig, EAcondSistemaACSCalefac, EAcondSistemaCalefRefrig,
                       EAcondSistemaCalef, EAcondSistemaT})
    e->setVisible(e == areaTipo);

  OpcionesGeneradorPanel(peticion.tipologia, peticion.tipo);
  // The position is copied and not the text, so the creation list and the panel's list must offer
  // the same configurations in the same order for a kind and typology.
  if (QComboBox* panel = ComboPanel(peticion.tipo)) panel->setCurrentIndex(CBRaiz->currentIndex());
  ConstruyeArbolSistemas();
  // The rebuild leaves the last existing installation current; the root takes its place until
  // CreaSistema selects the new node.
  SeleccionaNodo(0);
  ActualizaEsquemaSistema();
  // CreaSistema returns nothing, so an unchanged count is the sign that it refused the area.
  const int antes = Activo().NumSistemasResidenciales();
  CreaSistema();
  if (Activo().NumSistemasResidenciales() == antes) return;
  // CreaSistema has moved the selection to the new installation; the numbers must follow it before
  // InstalacionElegida is asked.
  IndicesSeleccion();
  if (Instalaciones* i = InstalacionElegida()) {
    const std::string tipo = Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo();
    // The defaults go into the installation held by the building, reached through the pointer, and
    // not into the local one CreaSistema started from.
    RellenaValoresDefecto(*i, "Crear");
    // Runs after the defaults it has to take into account and before the show, so the panel
    // displays the installation as it stands after both.
    edificio::Deriva(Activo());
    MuestraInstalacion(*i, tipo);
  }
  SeleccionaSistema();
  IndicesSeleccion();
  ServicioEnEdicion = ServicioSeleccionado;
}

// Stores the panel, refills the selected installation with its defaults and shows it again. With
// no installation selected the refill is skipped, but the solar step and the refresh still run.
void TTEquipos::RefrescaInstalacion(bool curvas) {
  IndicesSeleccion();
  // Must come before the refill: the entries on screen have to be in the installation when the
  // defaults are worked out, and SeleccionaSistema below overwrites the screen with the stored
  // values.
  GuardaInstalacion("Todo", 0);
  if (Instalaciones* i = InstalacionElegida()) RellenaValoresDefecto(*i, "Rellenar", {}, curvas);
  CalculaIntercambiadorSolar();
  SeleccionaSistema();
}

void TTEquipos::SpeedButton16Click() {
  // Only this button may replace the user's solar installation with the default one.
  PedidoSolar = true;
  RefrescaInstalacion();
  // Cleared at once, because RefrescaInstalacion has other uses: left on, a later refill would
  // count as this button's request.
  PedidoSolar = false;
}
