// The service panels of the systems page, the pump table, and the three moves
// of an installation between the model and the window: store, show, create.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dominio/OpcionesInstalacion.h"
#include "engine/Cotas.h"
#include "engine/Derivados.h"
#include "engine/instalaciones/TablaBombas.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/EntradaPanel.h"
#include "systems/Uequipos.h"
#include "systems/ValoresDefecto.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Combos whose item at creation is not the first: (name, item).
struct DefectoLista {
  // Object name of the combo, looked up by DefectosListas with findChild. A name the window does
  // not hold is skipped without any message, so a misspelt entry has no effect.
  const char* nombre;
  // Zero-based item to select. DefectosListas checks it against the list as filled at that moment:
  // item 2 in a list of two items, or item 0 in an empty list, leaves the combo with nothing
  // selected.
  int item;
};
// clang-format off
constexpr DefectoLista kDefectosListas[] = {
    {"CBCombEstCaleRefri", 1}, {"CBCombEstT", 1}, {"CBCombEstACS", 1}, {"CBCombEstMixto", 1}, {"CBCombEstCale", 1},
    {"CBTipoCalderaACS", 2}, {"CBTipoCalderaACS2", 2}, {"CBTipoCalderaMixto", 2}, {"CBTipoCalderaMixto2", 2},
    {"CBTipoCalderaCale", 2}, {"CBTipoCalderaCale2", 2}, {"RBTipoDistriMixto", 1},
    {"RGEmisorCaleRefri", 0}, {"CBRaizCaleRefri", 0}, {"RBTipoDistriCaleRefri", 0}, {"CBTipoBCCaleRefri", 0},
    {"CBTipoBCCaleRefri2", 0}, {"RGConsumoEmisorCaleRefri", 0}, {"RGEmisorCaleRefriVRV", 0}, {"RGEmisorT", 0},
    {"CBRaizT", 0}, {"RBTipoDistriT", 0}, {"CBTipoBCT", 0}, {"RGAlimentacionT", 0}, {"RGRetornoT", 0}, {"CB24hT", 0},
    {"RGEmisorRefri", 0}, {"CBRaizRefri", 0}, {"RBTipoDistriRefri", 0}, {"RGConsumoEmisorRefri", 0},
    {"CBCombEstRefri", 0}, {"CBTipoBCRefri", 0}, {"CBTipoBCRefri2", 0}, {"RGEmisorRefriVRV", 0}, {"CBRaizACS", 0},
    {"RGACSComb", 0}, {"RGACSComb2", 0}, {"RBTipoDistriACS", 0}, {"RBTipoDistriACS2", 0}, {"RGAlimentacion", 0},
    {"RGAlimentacion2", 0}, {"RGAlimentacion3", 0}, {"RGAlimentacion4", 0}, {"RGRetornoACS", 0}, {"CBTipoBCACS", 0},
    {"CBTipoBCACS2", 0}, {"CB24hACS", 0}, {"CBRaizMixto", 0}, {"RGMixtoComb", 0}, {"RGMixtoComb2", 0},
    {"RGMixtoCombBio", 0}, {"RGMixtoCombBio2", 0}, {"CBTipoBCMixto", 0}, {"CBTipoBCMixto2", 0},
    {"RGAlimentacionMixto", 0}, {"RGEmisorMixto", 0}, {"RGRetornoMixto", 0}, {"CB24hMixto", 0}, {"CBRaizCale", 0},
    {"RGRadCombCale", 0}, {"RGRadCombCale2", 0}, {"RGRadCombCaleBio", 0}, {"RGRadCombCaleBio2", 0},
    {"CBTipoBCCale", 0}, {"CBTipoBCCale2", 0}, {"RBTipoDistriCale", 0}, {"RGEmisorCale", 0},
    {"CB_1", 0}, {"CB_2", 0}, {"CB_3", 0}, {"CB_4", 0}, {"CB_5", 0}, {"CB_6", 0}};

// Edits whose exit commits the shown installation; the first group also on entry.
constexpr const char* kEdicionesEntradaSalida[] = {
    "EditFVENE", "EditFVFEB", "EditFVMAR", "EditFVABR", "EditFVMAY", "EditFVJUN", "EditFVJUL", "EditFVAGO",
    "EditFVSEP", "EditFVOCT", "EditFVNOV", "EditFVDIC", "EditFVANUAL", "EditSTENE", "EditSTFEB", "EditSTMAR",
    "EditSTABR", "EditSTMAY", "EditSTJUN", "EditSTJUL", "EditSTAGO", "EditSTSEP", "EditSTOCT", "EditSTNOV",
    "EditSTDIC", "EditSTANUAL", "Editf", "Edit1", "Editfotovoltaico", "EditWeCalT", "EditWeRefT", "EditQSRefT"};
// ConectaEdiciones gives both tables the same handler, EditfExit, so a name here only decides that
// a changed edit is stored. Names are matched against the object names set when the panels are
// built; renaming a control without renaming it here silently drops its connection.
constexpr const char* kEdicionesSalida[] = {
    "ELongTubACS", "EPerCalorTubACS", "ENHorasACS", "EditTaACS", "EditTbACS", "EditUAACS", "EditVolAcumACS",
    "EResistACSTermo", "EditLDACS", "EAintermbDACS", "EfiIntercambACS", "EditRendACS2", "EditWeACS2", "EACSRendACS",
    "EditRendACS", "EditWeACS", "ELextintACS", "EPerdextintACS", "EAintermbDACS2", "ETimpACS", "EACSSCOP",
    "ENEquiposACS", "EControlTeACS", "EditTimpRefriRefri", "NemisoresRefri", "ELextintRefri", "EPerdextintRefri",
    "EEmiCaudalRefri", "EEmiSaltoPRefri", "EEmiRendRefri", "EditWeRefRefri", "EditQSRefRefri", "ERefriRendRefri",
    "EditWeRefRefri2", "EditQSRefRefri2", "ENEquiposRefri", "EControlTeRefri", "ELextintCaleRefri",
    "EPerdextintCaleRefri", "EditTimpCaleCaleRefri", "EditTimpRefriCaleRefri", "NemisoresCaleRefri",
    "EditWeCalCaleRefri", "EditWeRefCaleRefri", "EditQSRefCaleRefri", "ECaleRendCaleRefri", "ERefriRendCaleRefri",
    "EditWeCalCaleRefri2", "EditWeRefCaleRefri2", "EditQSRefCaleRefri2", "EEmiCaudalCaleRefri", "EEmiSaltoPCaleRefri",
    "EEmiRendCaleRefri", "ENEquiposCaleRefri", "EControlTeCaleRefri", "ELongTubT", "EPerCalorTubT", "ENHorasT",
    "ELextintT", "EPerdextintT", "EditTimpCaleT", "EditTimpRefriT", "ECaleRendT", "ERefriRendT", "EACSRendT",
    "EEmiCaudalT", "EEmiSaltoPT", "EEmiRendT", "EditTaT", "EditTbT", "EditUAT", "EditVolAcumT", "EResistTTermo",
    "EditLDT", "ENEquiposT", "NombreSistema", "EditTimpCaleCale", "NemisoresCale", "EditRendCale", "ECaleRendCale",
    "EditWeCale", "EditQcalorRadiadElecCale", "EditPotConRadiaBCCale2", "EditRendCale2", "EditQcalorCale22",
    "EditWeCale2", "ECaleRendCale2", "EEmiCaudalCale", "EEmiSaltoPCale", "EEmiRendCale", "ELextintCale",
    "EPerdextintCale", "ENEquiposCale", "EControlTeCale", "ELongTubMixto", "EPerCalorTubMixto", "ENHorasMixto",
    "EditTaMixto", "EditTbMixto", "EditUAMixto", "EditVolAcumMixto", "EResistMixtoTermo", "EditLDMixto",
    "NemisoresMixto", "EEmiCaudalMixto", "EEmiSaltoPMixto", "EEmiRendMixto", "ETimpCaleMixto", "ETimpACSMixto",
    "EditAintermbDMixto", "EfiIntercambMixto", "EditWeMixto", "EditRendMixto", "ECaleRendMixto", "EditWeMixto2",
    "EditRendMixto2", "ELextintMixto", "EPerdextintMixto", "ENEquiposMixto", "EControlTeMixto",
    // Leaving the emitter count of the dwelling-units panel commits as well.
    "NemisoresT"};
// clang-format on

// Typology caption of a panel (and whether its unit count is then editable),
// by typology and use; nullptr where the caption keeps its state.
struct Leyenda {
  // Null and "" mean different things to MuestraInstalacion: null leaves the label untouched and
  // takes the other branch for the count, while "" still counts as a caption, to be replaced
  // there.
  const char* texto;
  // Read only when texto is not null; the null case decides the count's state by its own rule in
  // MuestraInstalacion.
  bool editable;
};

// The units an installation holds for the count typed: one for a central installation (it
// serves the whole block); as typed otherwise, also for a typology the file does not give,
// since the calculation multiplies by the count held whatever the typology.
int UnidadesDeTipologia(const std::string& tipologia, float unidades) {
  // The cast cuts the fraction, so 2.7 gives 2. For a central installation the typed count is
  // ignored: 5 typed is held as 1. GuardaInstalacion and CreaInstalacion both go through here, so
  // the rule holds on storing and on creating.
  return tipologia == sistemas::kCentralizada ? 1 : static_cast<int>(unidades);
}

// individualEditable only matters for the individual typology; a central installation is locked in
// each case that has a caption. Combinations not covered, such as central with use 0, fall through
// to the null caption at the end.
Leyenda LeyendaTipologia(const std::string& tipologia, int uso, bool individualEditable) {
  if (tipologia == sistemas::kCentralizada) {
    if (uso == 1) return {"Centralizada: Datos de la instalación de todo el bloque", false};
    // This must stay a non-null empty text: with nullptr the caller would skip the branch that
    // writes the caption with the dwelling's 1/N share.
    if (uso == 2) return {"", false};  // the dwellings' share is added by the caller
  } else if (tipologia == sistemas::kIndividual) {
    if (uso == 0 || uso == 2) return {"Individual: Datos de la instalación de la vivienda", individualEditable};
    if (uso == 1) return {"Individual: Datos de la instalaciones que existen en todo el bloque", individualEditable};
  }
  return {nullptr, false};
}

// Returns a frame without a parent; it gets one when ConstruyePaneles adds it to the zone's
// layout. The object name matters, because Panel finds the frame by it later.
QFrame* PanelServicio(const char* nombre) {
  auto* p = Nombrado(new QFrame, nombre);
  p->setFrameShape(QFrame::StyledPanel);
  // Without automatic filling, Qt would not paint the white Window colour set below for this child
  // widget.
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, Qt::white);
  p->setPalette(pal);
  // Hidden explicitly so that showing the window does not bring up the panels together;
  // ActualizaEsquemaSistema shows the one of the selected service.
  p->hide();
  return p;
}

}  // namespace

// Works in passes: a frame and header for each panel, then the entries from the panels' tables,
// then the members that point at those entries, and last the pump table and the ventilation box.
// Nothing is connected here. ConectaPaneles relies on the combos and pump cells made in this
// method, and the lookups it triggers search the window, so the returned zone has to be placed in
// the window first.
QWidget* TTEquipos::ConstruyePaneles() {
  auto* zona = new QWidget;
  auto* lay = new QVBoxLayout(zona);
  // One row for each panel: the suffix that ends the object names, and pointers to the members of
  // TTEquipos that receive the widgets. The loop below can then build the six headers with the
  // same code.
  struct Datos {
    const char* sufijo;
    QFrame* TTEquipos::*panel;
    QComboBox* TTEquipos::*raiz;
    QLineEdit* TTEquipos::*equipos;
    QLabel* TTEquipos::*tipologia;
  };
  const Datos paneles[] = {
      {"ACS", &TTEquipos::GeneradorACS, &TTEquipos::CBRaizACS, &TTEquipos::ENEquiposACS, &TTEquipos::LabelTipologiaACS},
      {"Mixto", &TTEquipos::GeneradorMixto, &TTEquipos::CBRaizMixto, &TTEquipos::ENEquiposMixto,
       &TTEquipos::LabelTipologiaMixto},
      {"Cale", &TTEquipos::GeneradorCale, &TTEquipos::CBRaizCale, &TTEquipos::ENEquiposCale,
       &TTEquipos::LabelTipologiaCale},
      {"Refri", &TTEquipos::GeneradorRefri, &TTEquipos::CBRaizRefri, &TTEquipos::ENEquiposRefri,
       &TTEquipos::LabelTipologiaRefri},
      {"CaleRefri", &TTEquipos::GeneradorCaleRefri, &TTEquipos::CBRaizCaleRefri, &TTEquipos::ENEquiposCaleRefri,
       &TTEquipos::LabelTipologiaCaleRefri},
      {"T", &TTEquipos::GeneradorT, &TTEquipos::CBRaizT, &TTEquipos::ENEquiposT, &TTEquipos::LabelTipologiaT}};
  for (const Datos& d : paneles) {
    // The suffix gives the names that Panel, ComboPanel, EquiposPanel and TipologiaPanel compose
    // again: "Cale" yields GeneradorCale, CBRaizCale, ENEquiposCale and LabelTipologiaCale.
    // Changing a prefix here means changing it there.
    const std::string s = d.sufijo;
    QFrame* p = PanelServicio(("Generador" + s).c_str());
    this->*d.panel = p;
    auto* g = new QGridLayout(p);
    this->*d.tipologia = platform::qt::Etiqueta(("LabelTipologia" + s).c_str(), "");
    g->addWidget(this->*d.tipologia, 0, 0, 1, 4);
    g->addWidget(new QLabel("Tipo Generador"), 1, 0);
    this->*d.raiz = platform::qt::Lista(("CBRaiz" + s).c_str());
    (this->*d.raiz)->setMinimumWidth(220);
    g->addWidget(this->*d.raiz, 1, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Nº equipos")), 1, 2);
    this->*d.equipos = platform::qt::Edit(("ENEquipos" + s).c_str(), "1");
    (this->*d.equipos)->setMaximumWidth(60);
    g->addWidget(this->*d.equipos, 1, 3);
    // Column 4 holds no header control and takes the spare width, which keeps the caption, combo
    // and count together on the left. ConstruyeEnlaces spans its area over these five columns.
    g->setColumnStretch(4, 1);
    lay->addWidget(p);
  }
  // Runs after the headers exist, because ConstruyeEnlaces adds its area at the next free row of
  // the panel's grid. A service type is matched to its frame through SufijoPanel; a type whose
  // suffix is not in the table above gets no entries.
  for (const Datos& d : paneles)
    for (std::string_view t : sistemas::TiposServicio())
      if (sistemas::SufijoPanel(t) == d.sufijo) ConstruyeEnlaces(std::string(t), this->*d.panel);
  // Members the window reaches by name; the panels' tables built them (the zone is not in the window yet).
  for (auto [miembro, nombre] : {std::pair{&TTEquipos::RGEmisorCale, "RGEmisorCale"},
                                 std::pair{&TTEquipos::RGEmisorCaleRefri, "RGEmisorCaleRefri"},
                                 std::pair{&TTEquipos::RGEmisorRefri, "RGEmisorRefri"},
                                 std::pair{&TTEquipos::RGEmisorCaleRefriVRV, "RGEmisorCaleRefriVRV"},
                                 std::pair{&TTEquipos::RGEmisorRefriVRV, "RGEmisorRefriVRV"}})
    this->*miembro = zona->findChild<QComboBox*>(QString::fromUtf8(nombre));
  // As with the members above, the pointer stays null if no panel table declares a control of this
  // name and type.
  NemisoresRefri = zona->findChild<QLineEdit*>("NemisoresRefri");
  NemisoresT = zona->findChild<QLineEdit*>("NemisoresT");
  for (auto [miembro, nombre] : {std::pair{&TTEquipos::BitBtn7, "BitBtn7"}, std::pair{&TTEquipos::BitBtn12, "BitBtn12"},
                                 std::pair{&TTEquipos::BitBtn6, "BitBtn6"}, std::pair{&TTEquipos::BitBtn21, "BitBtn21"},
                                 std::pair{&TTEquipos::BitBtn11, "BitBtn11"}})
    this->*miembro = zona->findChild<QPushButton*>(QString::fromUtf8(nombre));
  lay->addWidget(ConstruyeBombas());
  GBVentilacion = Nombrado(new QGroupBox(QString::fromUtf8("Sistema ventilación")), "GBVentilacion");
  GBVentilacion->hide();
  lay->addWidget(GBVentilacion);
  lay->addStretch();
  return zona;
}

// Builds a heading row and six pump rows. The cells start with placeholder texts; a row belongs to
// a pump only once MuestraFilaBomba writes the pump's name in its first cell.
QWidget* TTEquipos::ConstruyeBombas() {
  PBombas = Nombrado(new QFrame, "PBombas");
  PBombas->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(PBombas);
  g->setSpacing(1);
  const char* cabeceras[][2] = {{"Edit8", rotulos::kBombas},        {"E_00", rotulos::kCaudalBomba},
                                {"Edit10", rotulos::kAlturaBomba},  {"Edit11", rotulos::kRendimientoBomba},
                                {"Edit45", rotulos::kControlBomba}, {"Edit4", rotulos::kSaltoBomba}};
  for (int c = 0; c < 6; ++c) {
    auto* e = platform::qt::Edit(cabeceras[c][0], cabeceras[c][1]);
    platform::qt::SoloLectura(e);
    g->addWidget(e, 0, c);
  }
  const char* defectos[] = {"60", "600", "3", "0,60", "10,5"};
  // Maps the cell index to the grid column: cells 0 to 3 keep their place and cell 4, the
  // temperature difference, goes to column 5. The index c used in GuardaBombas and MuestraBombas
  // is the cell index, not the grid column.
  const int columna[] = {0, 1, 2, 3, 5};  // the control combo sits in column 4
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Names count rows from 1 and cells from 0: E_[0][1] is "E_11" and E_[5][4] is "E_64". The
      // headings occupy grid row 0, hence r + 1 as the row too.
      const std::string nombre = "E_" + std::to_string(r + 1) + std::to_string(c);
      E_[r][c] = platform::qt::Edit(nombre.c_str(), defectos[c]);
      E_[r][c]->setMaximumWidth(80);
      g->addWidget(E_[r][c], r + 1, columna[c]);
    }
    platform::qt::SoloLectura(E_[r][0]);
    // The temperature difference follows from power and flow: shown, never typed.
    platform::qt::SoloLectura(E_[r][4]);
    E_[r][4]->setEnabled(false);
    // Numbered from 1 like the rows; DefectosListas looks for these names, "CB_1" to "CB_6".
    CB_[r] = platform::qt::Lista(("CB_" + std::to_string(r + 1)).c_str());
    CB_[r]->addItems(platform::qt::Textos(opciones::kControlesBomba));
    g->addWidget(CB_[r], r + 1, 4);
  }
  PBombas->hide();
  return PBombas;
}

// Needs the members set by ConstruyePaneles. The configuration combos are connected here and not
// in ConectaEnlaces, which skips the names starting with CBRaiz, so a choice runs CBRaizChange
// with its check for a refused configuration.
void TTEquipos::ConectaPaneles() {
  for (auto [combo, nombre] : {std::pair{CBRaizACS, "CBRaizACS"}, std::pair{CBRaizMixto, "CBRaizMixto"},
                               std::pair{CBRaizCale, "CBRaizCale"}, std::pair{CBRaizRefri, "CBRaizRefri"},
                               std::pair{CBRaizCaleRefri, "CBRaizCaleRefri"}, std::pair{CBRaizT, "CBRaizT"}})
    platform::qt::AlElegir(combo, [this, nombre = nombre] { CBRaizChange(nombre); });
  for (int r = 0; r < 6; ++r) {
    // Only flow, head and efficiency (cells 1 to 3) are connected; the name and the temperature
    // difference are read-only. Any of these edits, or the row's control choice, stores the whole
    // table through E_11Exit.
    for (int c = 1; c < 4; ++c) platform::qt::AlCambiar(E_[r][c], [this] { E_11Exit(); });
    platform::qt::AlElegir(CB_[r], [this] { E_11Exit(); });
  }
  // Finds its controls through the window, and passes over those it cannot find, so the panels
  // must already be inside it at this point.
  ConectaEnlaces();
}

// Like ConectaEnlaces, it searches the whole window and skips absent names, so it has to run once
// the edits exist; an edit added afterwards stays unconnected.
void TTEquipos::ConectaEdiciones() {
  // Bound by name: the panels' entries join as their files create them.
  // Entering one stores nothing: each stores the panel when it is left changed.
  for (const char* nombre : kEdicionesEntradaSalida)
    if (auto* e = findChild<QLineEdit*>(QString::fromUtf8(nombre))) platform::qt::AlCambiar(e, [this] { EditfExit(); });
  for (const char* nombre : kEdicionesSalida)
    if (auto* e = findChild<QLineEdit*>(QString::fromUtf8(nombre))) platform::qt::AlCambiar(e, [this] { EditfExit(); });
  for (const char* nombre : {"CBCombEstT", "CBFotovoltaica"})
    if (auto* c = findChild<QComboBox*>(QString::fromUtf8(nombre))) platform::qt::AlElegir(c, [this] { EditfExit(); });
}

// Selects the starting items without emitting signals, so setting a default does not run the
// handlers that store or refill an installation.
void TTEquipos::DefectosListas() {
  for (const DefectoLista& d : kDefectosListas)
    if (auto* c = findChild<QComboBox*>(QString::fromUtf8(d.nombre))) {
      const QSignalBlocker b(c);
      c->setCurrentIndex(d.item < c->count() ? d.item : -1);
    }
}

// Returns null both for a type without a panel suffix and for a frame not found in the window, so
// callers test the result. The three lookups that follow work in the same way for the other header
// controls.
QFrame* TTEquipos::Panel(const std::string& tipo) const {
  const std::string_view s = sistemas::SufijoPanel(tipo);
  return s.empty() ? nullptr : findChild<QFrame*>(Q("Generador" + std::string(s)));
}
QComboBox* TTEquipos::ComboPanel(const std::string& tipo) const {
  const std::string_view s = sistemas::SufijoPanel(tipo);
  return s.empty() ? nullptr : findChild<QComboBox*>(Q("CBRaiz" + std::string(s)));
}
QLineEdit* TTEquipos::EquiposPanel(const std::string& tipo) const {
  const std::string_view s = sistemas::SufijoPanel(tipo);
  return s.empty() ? nullptr : findChild<QLineEdit*>(Q("ENEquipos" + std::string(s)));
}
QLabel* TTEquipos::TipologiaPanel(const std::string& tipo) const {
  const std::string_view s = sistemas::SufijoPanel(tipo);
  return s.empty() ? nullptr : findChild<QLabel*>(Q("LabelTipologia" + std::string(s)));
}

// --- configuration lists ---

void TTEquipos::OpcionesGeneradorCreacion(const std::string& tipologia, const std::string& tipo) {
  // Blocks signals while the list passes through its intermediate states: emptied, refilled and
  // deselected.
  const QSignalBlocker b(CBRaiz);
  CBRaiz->clear();
  CBRaiz->addItems(platform::qt::Textos(sistemas::OpcionesGenerador(tipologia, tipo)));
  // Qt selects the first item when items are added to an empty combo; this undoes it, so that no
  // configuration appears chosen until the user picks one.
  CBRaiz->setCurrentIndex(-1);
}

// Only the combo of the given type receives configurations; those of the other types are refilled
// with an empty list, so they offer no choices left from a previous typology.
void TTEquipos::OpcionesGeneradorPanel(const std::string& tipologia, const std::string& tipo) {
  for (std::string_view t : sistemas::TiposServicio()) {
    QComboBox* c = ComboPanel(std::string(t));
    const QSignalBlocker b(c);
    platform::qt::RellenaConservandoTexto(
        c, t == tipo ? platform::qt::Textos(sistemas::OpcionesGenerador(tipologia, tipo)) : QStringList{});
  }
}

// --- the installation: store, show, create ---

void TTEquipos::GuardaInstalacion(const std::string& modo, int servicio) {
  // The selection is read before the caller's service is applied below. In the opposite order,
  // this call could replace the service asked for.
  IndicesSeleccion();
  // A positive number directs the store to that service, as when an edit is left and the panel
  // being edited is ServicioEnEdicion. Zero keeps the selected service. The change stays in
  // ServicioSeleccionado after the return.
  if (servicio > 0) ServicioSeleccionado = servicio;
  // Only the panel on screen is stored, into the installation it shows.
  if (sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) <= 0) return;
  Instalaciones* inst = InstalacionElegida();
  if (!inst) return;
  // ServicioSeleccionado counts from 1 and GetSistemaResidencial from 0: service 3 is read with
  // index 2.
  const std::string tipo = Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo();
  if (QLineEdit* eq = EquiposPanel(tipo)) {
    const std::string tipologia = inst->TipoInstalacionesG;
    // The held count is the fallback passed to the validation, for a text that cannot be taken as
    // a number of units.
    const float anterior = static_cast<float>(inst->NEquipos);
    float unidades = anterior;
    if (tipo != "ACS+Calefaccion+Refrigeracion") {
      const sistemas::Entrada e = sistemas::AlmacenaEntrada(S(eq->text()), "NEquipos", 0, Separador(), anterior);
      eq->setText(Q(e.texto));
      unidades = e.valor;
    } else {
      // For this service the count is validated without the separator handling of AlmacenaEntrada,
      // and the cell is rewritten as a whole number, cut in the same way as the stored one.
      unidades = TFunBas::ValidaConservando(S(eq->text()), "NEquipos", anterior);
      eq->setText(QString::number(static_cast<int>(unidades)));
    }
    inst->NEquipos = UnidadesDeTipologia(tipologia, unidades);
    GuardaEnlaces(*inst, tipo);
    // Configuracion follows Seleccion on each store. GuardaEnlaces writes only number entries; the
    // chosen configuration itself comes from CambiaOpcionSistema.
    inst->Configuracion = inst->Seleccion;
  }
  // Other modes, such as "Parte", leave the pump cells unread. The temperature difference is left
  // out here, and the table is stored before the derivation below so that this works on the new
  // values.
  if (modo == "Todo") GuardaBombas(*inst, false);
  // The pumps follow the installation's values and the building's (the show shows them as held).
  edificio::Deriva(Activo());
}

// The decimals of the pump table's columns (name, flow, head, efficiency, temperature rise).
constexpr int kDecimalesBomba[5] = {0, 0, 0, 2, 1};

// With conSalto the temperature difference is visited too; with todas the cells are read even if
// unedited, as a new record needs. The result is true when an accepted text changes a value; a
// refused text or a different control choice does not count.
bool TTEquipos::GuardaBombas(Instalaciones& inst, bool conSalto, bool todas) {
  bool guardado = false;
  for (int r = 0; r < 6; ++r) {
    // The name cell decides which pump the row stores into, so a pump may sit in any row. A name
    // that matches none gives null field pointers, which the checks below turn into no store.
    const std::string nombre = S(E_[r][0]->text());
    const sistemas::CamposBomba b = sistemas::Bomba(inst, nombre);
    // The flow and head are held to what the building's installation can move (engine/Cotas.h).
    const TFunBas::Parametro entradas[] = {
        *TFunBas::BuscaParametro("Cualquiera"), edificio::CaudalBomba(Activo(), inst, nombre),
        edificio::AlturaBomba(Activo()), *TFunBas::BuscaParametro("RendB"), *TFunBas::BuscaParametro("DT")};
    // The same index selects the field, its limits and its decimals: c = 3 is the efficiency,
    // checked against "RendB" and shown with 2 decimals. Position 0 is the name, which is never
    // stored, and the loop starts at 1.
    float* campos[] = {nullptr, b.caudal, b.altura, b.rendimiento, b.salto};
    for (int c = 1; c < (conSalto ? 5 : 4); ++c) {
      QLineEdit* e = E_[r][c];
      // A cell still showing what the last show wrote keeps its field's full value (a head of 3.2 shown as 3).
      if (!todas && e->text() == e->property(sistemas::kTextoMostrado).toString()) continue;
      if (!campos[c]) continue;  // a row without a pump stores nothing
      const std::optional<float> v = TFunBas::ParametroLeido(S(e->text()), entradas[c]);
      if (v) {
        // Compared before the assignment that follows, since afterwards the two values would be
        // equal.
        guardado = guardado || *v != *campos[c];
        *campos[c] = *v;
        continue;
      }
      // A refused text leaves the pump's value; the cell shows it as the show writes it.
      *campos[c] = TFunBas::ValidaConservando(S(e->text()), entradas[c], *campos[c], kDecimalesBomba[c]);
      e->setText(Numero(*campos[c], kDecimalesBomba[c]));
      // Marks the rewritten text as shown, so the next store treats the cell as unedited and keeps
      // the full value held in the field.
      e->setProperty(sistemas::kTextoMostrado, e->text());
    }
    if (b.control) *b.control = S(CB_[r]->currentText());
  }
  return guardado;
}

// Takes the installation by reference because showing it also writes to it: the service type here,
// and in MuestraEnlaces a listed text in place of one the list lacks.
void TTEquipos::MuestraInstalacion(Instalaciones& inst, const std::string& tipo) {
  const DatosGenerales g = Activo().GetDatosGenerales();
  if (QComboBox* combo = ComboPanel(tipo)) {
    inst.TipoServicio = tipo;
    {
      // Limited to this block: the stored configuration is put on screen without signalling a
      // choice. If the list lacks it, the combo is left with nothing selected.
      const QSignalBlocker b(combo);
      combo->setCurrentIndex(platform::qt::BuscaEnLista(combo, inst.Seleccion));
    }
    QLineEdit* eq = EquiposPanel(tipo);
    QLabel* rotulo = TipologiaPanel(tipo);
    // For these two services the unit count is read-only even in an individual installation, and
    // in the branch without a caption as well.
    const bool individualEditable = tipo != "ACS" && tipo != "ACS+Calefaccion";
    const Leyenda l = LeyendaTipologia(inst.TipoInstalacionesG, g.Tipologia_edificio, individualEditable);
    // Tests for null, not for an empty text: the central caption for use 2 arrives as "" and is
    // composed here. With NVBloqueF at 24 it ends in "1/24)".
    if (l.texto) {
      std::string texto = l.texto;
      if (inst.TipoInstalacionesG == sistemas::kCentralizada && g.Tipologia_edificio == 2)
        texto = "Centralizada: Datos de la instalación de todo el bloque (le corresponde en consumo 1/" +
                S(Numero(g.NVBloqueF, 0)) + ")";
      rotulo->setText(Q(texto));
      platform::qt::EditEditable(eq, l.editable);
    } else {
      // No caption for this typology and use: the count is editable exactly when the store
      // keeps what is typed, never left as the installation shown before had it.
      platform::qt::EditEditable(eq, individualEditable && inst.TipoInstalacionesG != sistemas::kCentralizada);
    }
    // Shows the count as held, so a central installation displays 1 whatever was typed before.
    eq->setText(QString::number(inst.NEquipos));
    MuestraEnlaces(inst, tipo);
    MuestraMarcaEquipo(inst, tipo);
  }
  // The pumps as the building holds them: every store derives them (edificio::Deriva).
  MuestraBombas(inst);
}

// Starts with each control combo disabled and grey, then enables those whose row names a pump of
// the list. The text cells of the remaining rows are left as they were.
void TTEquipos::MuestraBombas(Instalaciones& inst) {
  for (QComboBox* c : CB_) {
    c->setEnabled(false);
    c->setStyleSheet("background-color: silver;");
  }
  for (std::string_view nombre : sistemas::NombresBombas()) {
    const sistemas::CamposBomba b = sistemas::Bomba(inst, nombre);
    for (int r = 0; r < 6; ++r) {
      // Rows are found by the name MuestraFilaBomba wrote in them, so that call has to come first
      // for a pump's values to appear.
      if (S(E_[r][0]->text()) != nombre) continue;
      const float* campos[] = {nullptr, b.caudal, b.altura, b.rendimiento, b.salto};
      for (int c = 1; c < 5; ++c) E_[r][c]->setText(Numero(*campos[c], kDecimalesBomba[c]));
      // Records the text just shown. GuardaBombas compares against it to tell an edited cell from
      // a rounded one, so writing to a cell without this mark would make it look edited.
      for (int c = 1; c < 5; ++c) E_[r][c]->setProperty(sistemas::kTextoMostrado, E_[r][c]->text());
      CB_[r]->setEnabled(true);
      CB_[r]->setStyleSheet("");
      // Keeps this selection from reaching E_11Exit, which would store the table while it is still
      // being filled.
      const QSignalBlocker bl(CB_[r]);
      CB_[r]->setCurrentIndex(platform::qt::BuscaEnLista(CB_[r], *b.control));
    }
  }
}

// Starts from the default record and overwrites it with what the window holds. The record is
// returned by value and not added to the building here, nor are its pumps derived; both are left
// to the caller.
Instalaciones TTEquipos::CreaInstalacion(const std::string& tipo, const std::string& tipologia) {
  Instalaciones r = Instalaciones::CreaDefecto(tipo, tipologia);
  r.TipoServicio = tipo;
  r.TipoInstalacionesG = tipologia;
  GuardaBombas(r, false, true);  // a new record takes the whole table
  if (QComboBox* combo = ComboPanel(tipo)) {
    // For a new record the configuration is read from the panel's combo; with nothing selected the
    // text is empty.
    r.Seleccion = S(combo->currentText());
    // The typology rule applies from the start, for every panel.
    const float unidades =
        TFunBas::ValidaConservando(S(EquiposPanel(tipo)->text()), "NEquipos", static_cast<float>(r.NEquipos));
    // A central installation starts with 1 unit even if the panel shows, say, 4.
    r.NEquipos = UnidadesDeTipologia(tipologia, unidades);
    CreaEnlaces(r, tipo);
    r.Configuracion = r.Seleccion;
  }
  return r;
}

void TTEquipos::RellenaValoresDefecto(Instalaciones& inst, const std::string& modo, const std::string& configuracion,
                                      bool curvas) {
  // A configuration given by the caller wins. The combo is read only in mode "Crear", and through
  // inst.TipoServicio, which must be set by then; in "Rellenar" an empty text is passed on as it
  // is.
  std::string c = configuracion;
  if (c.empty() && modo == "Crear")
    if (QComboBox* combo = ComboPanel(inst.TipoServicio)) c = S(combo->currentText());
  sistemas::RellenaValoresDefecto(Activo(), inst, modo, c, curvas);
}

void TTEquipos::ActualizaEsquemaSistema() {
  // Hides the panels first, so the early returns below leave none on screen when no service is
  // selected.
  for (QFrame* p : {GeneradorACS, GeneradorMixto, GeneradorCale, GeneradorRefri, GeneradorCaleRefri, GeneradorT})
    p->hide();
  PBombas->hide();
  // The panel follows the kind of the selected service, never the kind group's item.
  if (sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) <= 0) return;
  // The service number counts from 1; this range check protects the index with - 1 used next.
  if (ServicioSeleccionado < 1 || ServicioSeleccionado > Activo().NumSistemasResidenciales()) return;
  if (QFrame* p = Panel(Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo())) p->show();
  // Reached only with a valid service, after its panel has been shown.
  AplicaDisposicion();
}

// Rows count from 1, as in the cell names: row 1 is E_[0] and CB_[0]. A number outside 1 to 6 is
// ignored.
void TTEquipos::MuestraFilaBomba(int fila, const std::string& bomba) {
  if (fila < 1 || fila > 6) return;
  for (QWidget* w : E_[fila - 1]) w->show();
  CB_[fila - 1]->show();
  // This text ties the row to its pump: MuestraBombas and GuardaBombas find the pump by it, not by
  // the row number.
  E_[fila - 1][0]->setText(Q(bomba));
}

// Common handler of the pump cells and control combos. It stores the table, derives the building
// and shows the result; the order matters, because the final show overwrites the cells with the
// held values.
void TTEquipos::E_11Exit() {
  IndicesSeleccion();
  if (sistemas::NivelNodo(NodoSeleccionado(), Activo().NumSistemasResidenciales()) <= 0) return;
  Instalaciones* inst = InstalacionElegida();
  if (!inst) return;
  // The pumps follow a flow typed.
  GuardaBombas(*inst, true);
  // Deriving here lets the typed flow act on the dependent values before they are shown, such as
  // the temperature difference, which cannot be typed.
  edificio::Deriva(Activo());
  MuestraInstalacion(*inst, Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo());
}

void TTEquipos::SBCurvasClick(int generador) {
  // Stores the panel and pump table into the service being edited before the curves are opened, so
  // pending edits are already in the model.
  GuardaInstalacion("Todo", ServicioEnEdicion);
  // Read again because the store may have moved ServicioSeleccionado to the service being edited,
  // while the curves are opened for the selected one.
  IndicesSeleccion();
  if (!InstalacionElegida()) return;
  // generador is 1 or 2, as ConectaEnlaces passes it for the Curvas1 and Curvas2 buttons.
  AbreCurvas(ServicioSeleccionado, InstalacionSeleccionada, generador);
}
