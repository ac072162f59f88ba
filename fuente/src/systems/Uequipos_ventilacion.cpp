/*
 * Builds the ventilation group of the systems window, shows the active building's DatosGenerales
 * in it and writes choices and typed entries back. That record is the shared state: an option
 * handler copies it, changes a field, stores the copy and reloads the controls. Loading splits in
 * two, CalculaCaudalVentilacion for dwellings and MuestraEsquemaVentilacion for other uses, and
 * both end in RellenaEntradas and ActualizaTextosVentilacion. Typed numbers go through Valida,
 * which compares each text with the one last recorded on its control. The TTEquipos methods at the
 * end put the group in the window and forward calls to it.
 */
#include "systems/Uequipos_ventilacion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dominio/OpcionesInstalacion.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "model/Recinto.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "systems/EntradaPanel.h"
#include "systems/Uequipos.h"
#include "systems/Ventilacion.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::IndiceGrupo;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;
using platform::qt::SeleccionaGrupo;

namespace {

// A radio group whose items stand one under another.
QGroupBox* Radio(const char* nombre, const char* titulo, std::initializer_list<const char*> items, QButtonGroup*& grupo,
                 QWidget* duenio) {
  QGroupBox* caja = platform::qt::GrupoRadio(nombre, titulo, items, grupo, duenio);
  // A widget holds one layout at a time, so the one made by GrupoRadio has to go before the
  // vertical one can be installed. Deleting a layout leaves the buttons it arranged alive.
  delete caja->layout();
  auto* v = new QVBoxLayout(caja);
  for (QAbstractButton* b : grupo->buttons()) {
    // Only the caption changes. The handlers of these groups work from the index of the selected
    // item, so rewording a button does not alter what is stored.
    b->setText(Q(opciones::TextoMostrado(S(b->text()))));  // a stored kind reads as words
    v->addWidget(b);
  }
  return caja;
}

QPushButton* Boton(const char* nombre, const char* texto) {
  return Nombrado(new QPushButton(QString::fromUtf8(texto)), nombre);
}

QFrame* Panel(const char* nombre) {
  auto* f = Nombrado(new QFrame, nombre);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

}  // namespace

// The group starts hidden and BBVentilacionClick shows it. The exit handlers and GuardaSiVisible
// read the hidden state as "not open" and store nothing.
GrupoVentilacion::GrupoVentilacion(EstadoPrograma& estado, QWidget* parent)
    : QGroupBox(QString::fromUtf8("Sistema ventilación"), parent), estado_(estado) {
  setObjectName("GBVentilacion");
  Construye();
  hide();
}

// The box is created without a parent, and placing it in a window's layout gives it one, which
// then destroys it. Deleting it here in that case as well would take it away from its window.
GrupoVentilacion::~GrupoVentilacion() {
  // The summary box belongs to whichever window placed it; unplaced, it is ours.
  if (GBTipoVentilacion && !GBTipoVentilacion->parent()) delete GBTipoVentilacion.data();
}

// Creates the controls in three columns and then the separate summary box, and connects the
// signals last. The order matters because the handlers write to the active building.
void GrupoVentilacion::Construye() {
  auto* g = new QGridLayout(this);

  // Left column: the options.
  auto* opciones = new QVBoxLayout;
  RGTipoVentilacion2 =
      Radio("RGTipoVentilacion2", "Ventilación", {"Híbrida constante año", "Mecánica "}, RGTipoVentilacion2Items, this);
  RGManejoVentanas = Radio("RGManejoVentanas", "Ventanas noche verano", {"Abiertas (4renov/h)", "Cerradas"},
                           RGManejoVentanasItems, this);
  RGCaudalMovido =
      Radio("RGCaudalMovido", "Caudal de aire movido",
            {ventilacion::kCaudalesMovidos[0], ventilacion::kCaudalesMovidos[1], ventilacion::kCaudalesMovidos[2]},
            RGCaudalMovidoItems, this);
  CBCO2 = platform::qt::Lista("CBCO2");
  CBCO2->addItem(QString::fromUtf8(ventilacion::kCO2Coeficientes));
  CBCO2->addItem(QString::fromUtf8(ventilacion::kCO2Sonda));
  // Adding the first item to an empty combo box makes it current, so the selection is cleared
  // after the items are in. Until a load there is then no criterion shown as chosen.
  CBCO2->setCurrentIndex(-1);
  RGRecuperador =
      Radio("RGRecuperador", "Recuperador calor de cada vivienda/equipo.   Datos relativos a cada equipo",
            {"No existe", "Funciona sin by-pass (2 ventiladores)", "Funciona con by-pass (2 ventiladores)  "},
            RGRecuperadorItems, this);
  // These first selections are made before any signal is connected. Made later, they would run the
  // option handlers and overwrite the building's choices with item 0 of each group.
  SeleccionaGrupo(RGRecuperadorItems, 0);
  SeleccionaGrupo(RGTipoVentilacion2Items, 0);
  SeleccionaGrupo(RGManejoVentanasItems, 0);
  SeleccionaGrupo(RGCaudalMovidoItems, 0);
  RGFreeCooling = Radio("RGFreeCooling", "Freecooling",
                        {"Sin freecooling", "Con control térmico", "Con control entálpico"}, RGFreeCoolingItems, this);
  RGFreeCooling->hide();
  RGCaudalMovido->hide();
  RGRecuperador->hide();
  // The casts give the braced list a single element type. A list mixing group boxes and a combo
  // box could not be deduced by the loop.
  for (QWidget* w : {static_cast<QWidget*>(RGTipoVentilacion2), static_cast<QWidget*>(RGManejoVentanas),
                     static_cast<QWidget*>(RGCaudalMovido), static_cast<QWidget*>(CBCO2),
                     static_cast<QWidget*>(RGRecuperador), static_cast<QWidget*>(RGFreeCooling)})
    opciones->addWidget(w);
  opciones->addStretch();
  g->addLayout(opciones, 0, 0, 3, 1);

  // Middle: the scheme, the primary unit's outlet temperature, the rooftop fan flow.
  auto* centro = new QVBoxLayout;
  ImageVentilacion = Nombrado(new QLabel, "ImageVentilacion");
  ImageVentilacion->setFixedSize(300, 180);
  // The picture is stretched to the fixed 300 x 180 frame, so the column keeps its size whichever
  // scheme is loaded. A picture that is not 5:3 is shown distorted rather than cropped.
  ImageVentilacion->setScaledContents(true);
  centro->addWidget(ImageVentilacion);
  GBUTAPrimarioTmin = Nombrado(new QGroupBox(QString::fromUtf8("Temp. salida UTAPrimario")), "GBUTAPrimarioTmin");
  {
    auto* h = new QHBoxLayout(GBUTAPrimarioTmin);
    Label223 = Etiqueta("Label223", "Min.(ºC)");
    ETminUTAP = Edit("ETminUTAP", "20");
    Label224 = Etiqueta("Label224", "Max(ºC)");
    ETmaxUTAP = Edit("ETmaxUTAP", "25");
    for (QLineEdit* e : {ETminUTAP, ETmaxUTAP})
      e->setToolTip(QString::fromUtf8("Temperatura de impulsión para Calefacción"));
    Label224->hide();
    ETmaxUTAP->hide();
    for (QWidget* w : {static_cast<QWidget*>(Label223), static_cast<QWidget*>(ETminUTAP),
                       static_cast<QWidget*>(Label224), static_cast<QWidget*>(ETmaxUTAP)})
      h->addWidget(w);
  }
  GBUTAPrimarioTmin->hide();
  centro->addWidget(GBUTAPrimarioTmin);
  Panel4 = Panel("Panel4");
  {
    auto* h = new QHBoxLayout(Panel4);
    Label181 = Etiqueta("Label181", "Caudal de aire");
    Label183 = Etiqueta("Label183", "ventilador  m3/h");
    ECaudalUTA = Edit("ECaudalUTA", "1");
    h->addWidget(Label181);
    h->addWidget(Label183);
    h->addWidget(ECaudalUTA);
  }
  Panel4->hide();
  centro->addWidget(Panel4);
  Panel5 = Panel("Panel5");
  {
    auto* h = new QHBoxLayout(Panel5);
    Label262 = Etiqueta("Label262", "Temp.impulsión");
    Label263 = Etiqueta("Label263", "mínima            ºC");
    ETminFreeCooling = Edit("ETminFreeCooling", "15");
    ETminFreeCooling->setToolTip(QString::fromUtf8("Temperatura de impulsión para Calefacción"));
    h->addWidget(Label262);
    h->addWidget(Label263);
    h->addWidget(ETminFreeCooling);
  }
  Panel5->hide();
  centro->addWidget(Panel5);
  centro->addStretch();
  g->addLayout(centro, 0, 1, 3, 1);

  // Right: units and flows, the recovery and fan data.
  auto* derecha = new QGridLayout;
  Label222 = Etiqueta("Label222", "Nº equipos");
  ENEquiposVent = Edit("ENEquiposVent", "1");
  platform::qt::SoloLectura(ENEquiposVent);
  Label153 = Etiqueta("Label153", "Caudal de aire");
  Label174 = Etiqueta("Label174", "exterior total m3/h");
  EditVexterior = Edit("EditVexterior", "60");
  // Read-only because the loaders write the flow here. It is more than a display, though:
  // SpeedButton1Click parses this text to get the flow for its proposal.
  platform::qt::SoloLectura(EditVexterior);
  Label258 = Etiqueta("Label258", "equivale a                  litros/s  equipo");
  Edit6 = Edit("Edit6", "60");
  platform::qt::SoloLectura(Edit6);
  derecha->addWidget(Label222, 0, 0);
  derecha->addWidget(ENEquiposVent, 0, 1);
  derecha->addWidget(Label153, 1, 0);
  derecha->addWidget(EditVexterior, 1, 1);
  derecha->addWidget(Label174, 2, 0);
  derecha->addWidget(Label258, 3, 0);
  derecha->addWidget(Edit6, 3, 1);
  PRecuperadorDim = Panel("PRecuperadorDim");
  {
    auto* r = new QGridLayout(PRecuperadorDim);
    Label137 = Etiqueta("Label137", "Eficiencia sensible");
    Label147 = Etiqueta("Label147", "según UNE EN 308");
    EEfiRecupe = Edit("EEfiRecupe", "60");
    Label151 = Etiqueta("Label151", "Relación masas aire");
    Label152 = Etiqueta("Label152", "extracción/exterior");
    ERealMasa = Edit("ERealMasa", "1");
    Label122 = Etiqueta("Label122", "Consumo ventiladores (modo recuperación) W");
    EditWVent = Edit("EditWVent", "140");
    Label376 = Etiqueta("Label376", "Consumo ventiladores (modo by-pass) W");
    EditWVentr = Edit("EditWVentr", "50");
    SpeedButton1 = platform::qt::BotonImagen("SpeedButton1", "Consumos propuestos por la potencia específica límite",
                                             {}, QStyle::SP_BrowserReload);
    // The help button of every other requirement: its picture, not a bare "&".
    BitBtn9 = platform::qt::BotonAyuda("BitBtn9", "Requisitos reglamentarios");
    Label135 = Etiqueta("Label135", "Rend.ventilador             ");
    EditRendVent = Edit("EditRendVent", "0,6");
    Label252 = Etiqueta("Label252", "Eficiencia latente");
    Label254 = Etiqueta("Label254", "según UNE EN 308");
    Edit5 = Edit("Edit5", "25");
    for (QWidget* w : {static_cast<QWidget*>(Label135), static_cast<QWidget*>(EditRendVent),
                       static_cast<QWidget*>(Label252), static_cast<QWidget*>(Label254), static_cast<QWidget*>(Edit5)})
      w->hide();
    r->addWidget(Label137, 0, 0);
    r->addWidget(Label147, 1, 0);
    r->addWidget(EEfiRecupe, 0, 1);
    r->addWidget(Label151, 2, 0);
    r->addWidget(Label152, 3, 0);
    r->addWidget(ERealMasa, 2, 1);
    r->addWidget(Label122, 4, 0);
    r->addWidget(EditWVent, 4, 1);
    r->addWidget(Label376, 5, 0);
    r->addWidget(EditWVentr, 5, 1);
    r->addWidget(SpeedButton1, 5, 2);
    r->addWidget(BitBtn9, 4, 2);
    r->addWidget(Label135, 6, 0);
    r->addWidget(EditRendVent, 6, 1);
    r->addWidget(Label252, 7, 0);
    r->addWidget(Label254, 7, 1);
    r->addWidget(Edit5, 7, 2);
    for (QLineEdit* e : {EEfiRecupe, ERealMasa, EditWVent, EditWVentr, EditRendVent, Edit5}) e->setMinimumWidth(70);
    // This box sits inside PRecuperadorDim, so making it visible has an effect on screen only
    // while that panel is shown too.
    GBControlByPass = Nombrado(new QGroupBox("Control del by-pass"), "GBControlByPass");
    auto* b = new QGridLayout(GBControlByPass);
    EditTeminrec = Edit("EditTeminrec", "15");
    EditTemaxrec = Edit("EditTemaxrec", "30");
    b->addWidget(new QLabel("Se by-pasea el recuperador si"), 0, 0, 1, 3);
    b->addWidget(EditTeminrec, 1, 0);
    b->addWidget(new QLabel(QString::fromUtf8("ºC   < Text  <             ºC")), 1, 1);
    b->addWidget(EditTemaxrec, 1, 2);
    b->addWidget(new QLabel("atraviesa el recuperador en caso contrario"), 2, 0, 1, 3);
    r->addWidget(GBControlByPass, 8, 0, 1, 3);
  }
  PRecuperadorDim->hide();
  derecha->addWidget(PRecuperadorDim, 4, 0, 1, 2);
  BAceptarVentilacion = Boton("BAceptarVentilacion", "Aceptar");
  BCancelarVentilacion = Boton("BCancelarVentilacion", "Cancelar");
  derecha->addWidget(BAceptarVentilacion, 5, 0);
  derecha->addWidget(BCancelarVentilacion, 5, 1);
  derecha->setRowStretch(6, 1);
  g->addLayout(derecha, 0, 2, 3, 1);

  // The summary box of the service panel.
  GBTipoVentilacion = Nombrado(new QGroupBox(QString::fromUtf8("Sistema Ventilación")), "GBTipoVentilacion");
  {
    auto* v = new QVBoxLayout(GBTipoVentilacion);
    Label236 = Etiqueta("Label236", "Tipo_sistema");
    Label120 = Etiqueta("Label120", "Tipo_sistema");
    // The CO2 criterion's long names take two lines in the narrow column.
    for (QLabel* l : {Label236, Label120}) l->setWordWrap(true);
    BBVentilacion = Boton("BBVentilacion", "Elegir");
    v->addWidget(Label236);
    v->addWidget(Label120);
    v->addWidget(BBVentilacion, 0, Qt::AlignRight);
  }

  // Events: the option handlers run whenever an item becomes selected, also from a load.
  auto alElegir = [this](QButtonGroup* grupo, void (GrupoVentilacion::*h)()) {
    // A change of item emits the signal twice: going from item 0 to item 1 gives (0, false) and
    // (1, true). Testing the flag runs the handler once, for the item that became selected.
    connect(grupo, &QButtonGroup::idToggled, this, [this, h](int, bool marcado) {
      if (marcado) (this->*h)();
    });
  };
  alElegir(RGTipoVentilacion2Items, &GrupoVentilacion::RGTipoVentilacion2Click);
  alElegir(RGManejoVentanasItems, &GrupoVentilacion::RGManejoVentanasClick);
  alElegir(RGRecuperadorItems, &GrupoVentilacion::RGRecuperadorClick);
  alElegir(RGCaudalMovidoItems, &GrupoVentilacion::RGCaudalMovidoClick);
  platform::qt::AlElegir(CBCO2, [this] { CBCO2Change(); });
  connect(BBVentilacion, &QPushButton::clicked, this, [this] { BBVentilacionClick(); });
  connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(BAceptarVentilacion, &QPushButton::clicked, this, [this] { BAceptarVentilacionClick(); });
  connect(BCancelarVentilacion, &QPushButton::clicked, this, [this] { BCancelarVentilacionClick(); });
  // One handler serves all these entries and need not know which one changed: Valida walks the
  // whole table and passes over a text equal to the one recorded on its control.
  for (QLineEdit* e : {EEfiRecupe, ERealMasa, EditWVent, EditWVentr, EditTeminrec, EditTemaxrec, ENEquiposVent,
                       EditRendVent, ETminUTAP, ETmaxUTAP, ETminFreeCooling, Edit5})
    platform::qt::AlCambiar(e, [this] { EEfiRecupeExit(); });
  // Leaving the group: the focus moves from a control inside it to one outside.
  platform::qt::onFocusLeave(this, [this] { GBVentilacionExit(); });
}

// ---------------------------------------------------------------- helpers

char GrupoVentilacion::Separador() const { return platform::qt::SeparadorDecimal(); }

// Uses the same decimal separator that Valida hands to ValidaEntrada, so a number written here can
// be read back by the check.
QString GrupoVentilacion::Numero(double valor, int decimales) const {
  return Q(platform::formatFixed(valor, decimales, Separador()));
}

// Looks the control up by object name, at any depth inside the group. Callers use the result
// directly, so each control name in kEntradas must match an object name given in Construye.
QLineEdit* GrupoVentilacion::Entrada(const char* nombre) const { return findChild<QLineEdit*>(nombre); }

namespace {
// The primary unit's temperatures and the rooftop fan flow apply to tertiary uses only.
bool DeTerciario(const ventilacion::Entrada& e) { return &e - ventilacion::kEntradas.data() >= 8; }
}  // namespace

// Writes the record's values into the entries and records each text on its control as the one
// shown. Valida later relies on that mark to tell a typed text from a loaded one.
void GrupoVentilacion::RellenaEntradas(const DatosGenerales& d) {
  for (const auto& e : ventilacion::kEntradas) {
    // The loop variable must stay a reference into kEntradas. DeTerciario finds the position by
    // subtracting addresses: positions 0 to 7 apply to every use and 8 onwards to tertiary uses,
    // so a copy would give a meaningless position.
    if (DeTerciario(e) && !d.EsTerciario()) continue;
    if (&e == &ventilacion::kEntradas[6]) continue;  // the units are shown by each loader
    QLineEdit* c = Entrada(e.control);
    // Each table row pairs a control name with a pointer to a member of DatosGenerales and a
    // number of decimals, so one loop serves all the fields.
    c->setText(Numero(d.*e.campo, e.decimales));
    // The text is read back from the control instead of reusing the formatted string, because
    // Valida will compare against what the control itself returns.
    c->setProperty(sistemas::kTextoMostrado, c->text());
  }
}

// The mass ratio depends on both flags: (true, false) shows the efficiency and the second
// consumption without it, and (false, true) still hides everything.
void GrupoVentilacion::MuestraDatosRecuperador(bool visibles, bool masa) {
  for (QWidget* w :
       {static_cast<QWidget*>(Label137), static_cast<QWidget*>(Label147), static_cast<QWidget*>(EEfiRecupe),
        static_cast<QWidget*>(Label376), static_cast<QWidget*>(EditWVentr)})
    w->setVisible(visibles);
  for (QWidget* w :
       {static_cast<QWidget*>(Label151), static_cast<QWidget*>(Label152), static_cast<QWidget*>(ERealMasa)})
    w->setVisible(visibles && masa);
}

// ---------------------------------------------------------------- opening and loading

void GrupoVentilacion::BBVentilacionClick() {
  // Shown before AlAbrir runs, because that callback scrolls the group into view and a hidden
  // widget takes no room in its layout.
  show();
  if (AlAbrir) AlAbrir();
  MuestraDialogoVentilacion();
}

// Rebuilds the visible state from the stored record, so it is also the last step of the handlers
// that change an option. It needs an active building, which is used without a test.
void GrupoVentilacion::MuestraDialogoVentilacion() {
  const DatosGenerales d = estado_.EdificioActivo()->GetDatosGenerales();
  if (d.EsResidencial())
    CalculaCaudalVentilacion();
  else
    MuestraEsquemaVentilacion();
}

// The load for dwellings. Flow and number of units are worked out from the building and only
// displayed; nothing is stored in the record here.
void GrupoVentilacion::CalculaCaudalVentilacion() {
  Edificio& e = *estado_.EdificioActivo();
  const DatosGenerales d = e.GetDatosGenerales();
  // For a dwelling the number of units is calculated, so it cannot be typed.
  // MuestraEsquemaVentilacion makes the same control editable again.
  platform::qt::SoloLectura(ENEquiposVent);
  RGManejoVentanas->show();
  RGTipoVentilacion2->show();
  RGCaudalMovido->hide();
  CBCO2->hide();
  // The comparison is with the stored name, which has no accent, and not with the button caption
  // "Mecánica ".
  const bool mecanica = d.TipoVentilacion2 == "Mecanica";
  if (d.Tipologia_edificio == 1) {
    Label174->setText("exterior total m3/h");
    Label222->setVisible(mecanica);
    ENEquiposVent->setVisible(mecanica);
  } else {
    Label222->hide();
    ENEquiposVent->hide();
    Label174->setText("exterior m3/h");
  }
  // The rooftop fan flow goes with the free-cooling choice.
  for (QWidget* w : {static_cast<QWidget*>(GBUTAPrimarioTmin), static_cast<QWidget*>(RGFreeCooling),
                     static_cast<QWidget*>(Panel4), static_cast<QWidget*>(ImageVentilacion),
                     static_cast<QWidget*>(BAceptarVentilacion), static_cast<QWidget*>(BCancelarVentilacion)})
    w->hide();
  // The load shows the choices held and stores none: only a click is the user's choice.
  const QSignalBlocker b1(RGManejoVentanasItems), b2(RGTipoVentilacion2Items), b3(RGRecuperadorItems);
  // The blockers above last until the method returns. Without them a changed selection would run
  // its handler, which stores the record and starts this same load again from inside itself.
  // Blocking the group silences its signal, while the buttons still switch each other off.
  SeleccionaGrupo(RGManejoVentanasItems, ventilacion::ItemManejoVentanas(d.ManejoVentanas2));
  if (d.TipoVentilacion2 == "Hibrida") {
    SeleccionaGrupo(RGTipoVentilacion2Items, 0);
    RGRecuperador->hide();
    PRecuperadorDim->hide();
  } else {
    // Reached with any stored kind other than "Hibrida", so an unknown text is also shown as
    // mechanical.
    PRecuperadorDim->show();
    SeleccionaGrupo(RGTipoVentilacion2Items, 1);
    RGRecuperador->show();
    if (d.Recuperador == "No") {
      SeleccionaGrupo(RGRecuperadorItems, 0);
      MuestraDatosRecuperador(false, false);
    } else {
      // A stored name that matches no item gives no index, and the group then keeps the selection
      // it had. The data below are shown all the same, since the name is not "No".
      if (auto i = ventilacion::ItemRecuperador(d.Recuperador)) SeleccionaGrupo(RGRecuperadorItems, *i);
      MuestraDatosRecuperador(true, true);
    }
  }
  // The mass ratio is never shown for a dwelling use.
  for (QWidget* w :
       {static_cast<QWidget*>(Label151), static_cast<QWidget*>(Label152), static_cast<QWidget*>(ERealMasa)})
    w->hide();
  RellenaEntradas(d);
  // The total volume comes from recinto 0, so the building must have one. The flow goes on screen
  // without decimals, and the power proposal later starts from that text: 123.4 m3/h is displayed
  // as 123, and 123 is what it uses. The flow per unit below is still derived from the unrounded
  // value.
  const float caudal = ventilacion::CaudalResidencial(e.GetRecinto(0)->Volumen_total_m3, e.GetVentilacion());
  EditVexterior->setText(Numero(caudal, 0));
  const int unidades = ventilacion::UnidadesResidencial(d.Tipologia_edificio, d.TipoVentilacion2, e.GetVentilacion());
  ENEquiposVent->setText(Numero(unidades, 0));
  Edit6->setText(Numero(ventilacion::CaudalPorUnidad(caudal, unidades), 1));
  // Runs last because the texts may bring visibility settings of their own, which have to win over
  // those made above.
  ActualizaTextosVentilacion();
}

// The load for uses other than dwellings. It first hides nearly everything and then lets the
// stored kind of ventilation show what it needs, so no control from the previous scheme stays
// behind.
void GrupoVentilacion::MuestraEsquemaVentilacion() {
  const DatosGenerales d = estado_.EdificioActivo()->GetDatosGenerales();
  platform::qt::EditEditable(ENEquiposVent, true);
  ImageVentilacion->show();
  RGCaudalMovido->show();
  for (QWidget* w :
       {static_cast<QWidget*>(RGManejoVentanas), static_cast<QWidget*>(RGTipoVentilacion2),
        static_cast<QWidget*>(CBCO2), static_cast<QWidget*>(ENEquiposVent), static_cast<QWidget*>(Label222),
        static_cast<QWidget*>(RGRecuperador), static_cast<QWidget*>(GBUTAPrimarioTmin),
        static_cast<QWidget*>(RGFreeCooling), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(PRecuperadorDim),
        static_cast<QWidget*>(BAceptarVentilacion), static_cast<QWidget*>(BCancelarVentilacion)})
    w->hide();
  // A missing picture clears the frame; the load goes on.
  if (auto f = ventilacion::EsquemaVentilacion(d.ManejoVentilacion, d.Recuperador))
    platform::qt::MuestraImagen(ImageVentilacion, estado_.CarpetaPrograma / *f);
  // Both names refer to the local copy of the record, so they stay valid while the selections
  // below run. Signals are not blocked in this load: a changed item calls its handler, which
  // stores the record and loads again before this call goes on.
  const std::string& m = d.ManejoVentilacion;
  const std::string& r = d.Recuperador;
  if (m == "UTAprimario_a_unid_terminales") {
    SeleccionaGrupo(RGCaudalMovidoItems, 1);
    RGRecuperador->show();
    CBCO2->show();
  } else if (m == "UTAprimario_Ventilacion_indep.") {
    SeleccionaGrupo(RGCaudalMovidoItems, 2);
    RGRecuperador->show();
    GBUTAPrimarioTmin->show();
  } else if (m == "Rooftop") {
    // With "Rooftop" the Recuperador field is read as the free-cooling kind. A name other than the
    // three tested leaves PRecuperadorDim hidden, as the loop above set it.
    RGRecuperador->show();
    RGFreeCooling->show();
    Panel4->show();
    if (r == "No") {
      PRecuperadorDim->hide();
    } else if (r == "SinFreecooling") {
      PRecuperadorDim->show();
      Label376->hide();
      EditWVentr->hide();
    } else if (r == "ConFreecooling") {
      PRecuperadorDim->show();
      Label376->show();
      EditWVentr->show();
    }
  } else {
    // A kind matching none of the names above is shown as the first item, and the recovery
    // controls stay hidden.
    SeleccionaGrupo(RGCaudalMovidoItems, 0);
    GBControlByPass->hide();
  }
  if (ventilacion::EsUTAPrimario(m)) {
    ENEquiposVent->show();
    Label222->show();
    CBCO2->show();
    CBCO2->setCurrentIndex(ventilacion::ItemCO2(d.TipoCO2));
    Label122->show();
    EditWVent->show();
    Label376->hide();
    EditWVentr->hide();
    if (auto i = ventilacion::ItemRecuperador(r)) {
      PRecuperadorDim->show();
      SeleccionaGrupo(RGRecuperadorItems, *i);
      // The item index decides how much is shown. With 0 the panel keeps only the first fan
      // consumption, with 1 it adds efficiency and mass ratio, and with 2 also the by-pass
      // consumption and its control box. ActualizaTextosVentilacion may still change the
      // consumptions and the box afterwards.
      for (QWidget* w :
           {static_cast<QWidget*>(Label137), static_cast<QWidget*>(Label147), static_cast<QWidget*>(EEfiRecupe),
            static_cast<QWidget*>(Label151), static_cast<QWidget*>(Label152), static_cast<QWidget*>(ERealMasa)})
        w->setVisible(*i > 0);
      Label376->setVisible(*i == 2);
      EditWVentr->setVisible(*i == 2);
      GBControlByPass->setVisible(*i == 2);
    } else {
      PRecuperadorDim->hide();
    }
  }
  RellenaEntradas(d);
  // Here the number of units is the one held in the record, unlike the dwelling load, which
  // calculates it.
  ENEquiposVent->setText(Numero(d.NEquiposVent, 0));
  EditVexterior->setText(Numero(d.Ventilacion, 1));
  Edit6->setText(Numero(ventilacion::CaudalPorUnidad(d.Ventilacion, d.NEquiposVent), 0));
  ActualizaTextosVentilacion();
}

// Sets the summary and the consumption labels. The optional parts of the result are applied only
// when present; an absent one leaves the control as the loader put it, so this has to be called
// after the visibility has been set.
void GrupoVentilacion::ActualizaTextosVentilacion() {
  const auto t = ventilacion::Textos(estado_.EdificioActivo()->GetDatosGenerales());
  Label120->setText(Q(t.inferior));
  Label236->setText(Q(opciones::TextoMostrado(t.superior)));
  if (t.label122) Label122->setText(Q(*t.label122));
  if (t.label376) Label376->setText(Q(*t.label376));
  if (t.muestra122) Label122->setVisible(*t.muestra122);
  if (t.muestra376) Label376->setVisible(*t.muestra376);
  if (t.muestraWVentr) EditWVentr->setVisible(*t.muestraWVentr);
  if (t.muestraControlByPass) GBControlByPass->setVisible(*t.muestraControlByPass);
}

// ---------------------------------------------------------------- options

void GrupoVentilacion::RGTipoVentilacion2Click() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  // An index with no matching text leaves the stored kind unchanged.
  if (auto t = ventilacion::TextoTipoVentilacion(IndiceGrupo(RGTipoVentilacion2Items))) d.TipoVentilacion2 = *t;
  // Stored before the reload, which reads the record afresh from the building. In the opposite
  // order the controls would go back to the previous choice.
  e.SetDatosGenerales(d);
  MuestraDialogoVentilacion();
}

void GrupoVentilacion::RGManejoVentanasClick() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  if (auto t = ventilacion::TextoManejoVentanas(IndiceGrupo(RGManejoVentanasItems))) d.ManejoVentanas2 = *t;
  e.SetDatosGenerales(d);
  MuestraDialogoVentilacion();
}

void GrupoVentilacion::RGRecuperadorClick() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  d.Recuperador = ventilacion::TextoRecuperador(IndiceGrupo(RGRecuperadorItems));
  e.SetDatosGenerales(d);
  MuestraDialogoVentilacion();
}

void GrupoVentilacion::RGCaudalMovidoClick() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  d.ManejoVentilacion = ventilacion::TextoCaudalMovido(IndiceGrupo(RGCaudalMovidoItems));
  e.SetDatosGenerales(d);
  // Calls this loader directly because RGCaudalMovido is shown only by it, and the same holds for
  // CBCO2 below.
  MuestraEsquemaVentilacion();
}

void GrupoVentilacion::CBCO2Change() {
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  // Here the item's own text is what gets stored, not a name looked up by index. Rewording an item
  // would therefore change the stored value that ItemCO2 has to recognise at the next load.
  d.TipoCO2 = S(CBCO2->currentText());
  e.SetDatosGenerales(d);
  MuestraEsquemaVentilacion();
}

// ---------------------------------------------------------------- entries

void GrupoVentilacion::Valida(bool todas) {
  // All entries are checked against one copy of the record, which is stored once at the end.
  // Checking and storing are therefore a single operation.
  Edificio& ed = *estado_.EdificioActivo();
  DatosGenerales d = ed.GetDatosGenerales();
  const bool terciario = d.EsTerciario();
  bool tecleado = false;
  for (const auto& e : ventilacion::kEntradas) {
    // Stopping here instead of skipping is enough, because the tertiary entries are the tail of
    // the table.
    if (!todas && DeTerciario(e)) break;
    if (DeTerciario(e) && !terciario) continue;
    // Example with one decimal: a stored 61.27 is shown as 61,3. Left untouched it stays 61.27,
    // whereas checking it anyway would store 61.3.
    QLineEdit* c = Entrada(e.control);
    // Only a text changed since the load is checked, and stored as typed: the text rewritten
    // with the entry's decimals then reads as untouched, so no later commit rounds it.
    if (c->text() == c->property(sistemas::kTextoMostrado).toString()) continue;
    // The field's present value goes in along with the text. Value and text are both taken from
    // the result, so the record and the control agree afterwards.
    const ventilacion::EntradaValidada v = ventilacion::ValidaEntrada(e, S(c->text()), Separador(), d.*e.campo);
    d.*e.campo = v.valor;
    c->setText(Q(v.texto));
    // Renewing the mark makes the accepted text count as already seen, so a second pass finds
    // nothing to do.
    c->setProperty(sistemas::kTextoMostrado, c->text());
    tecleado = true;
  }
  // With no changed entry the record is not written at all, so merely leaving the group does not
  // touch the building.
  if (tecleado) ed.SetDatosGenerales(d);
}

void GrupoVentilacion::ValidaVentilacion() { Valida(true); }

// Does the same work as ValidaVentilacion. When the two are called in a row, the second finds each
// text already recorded and stores nothing more.
void GrupoVentilacion::GuardaVentilacion() { Valida(true); }

void GrupoVentilacion::GuardaSiVisible() {
  // isHidden tells whether the group itself was hidden. It stays false when only an enclosing
  // window is out of sight, so pending entries are still stored in that case.
  if (isHidden()) return;
  ValidaVentilacion();
  GuardaVentilacion();
}

void GrupoVentilacion::EEfiRecupeExit() {
  // The flag stops re-entry. Valida rewrites texts, and if that or a change of focus calls an exit
  // handler meanwhile, it returns at once instead of starting a second pass over half-updated
  // entries.
  if (guardando_ || isHidden()) return;
  guardando_ = true;
  ValidaVentilacion();
  GuardaVentilacion();
  guardando_ = false;
}

void GrupoVentilacion::GBVentilacionExit() {
  if (guardando_ || isHidden()) return;
  guardando_ = true;
  GuardaVentilacion();
  guardando_ = false;
}

// ---------------------------------------------------------------- fan power

void GrupoVentilacion::BitBtn9Click() {
  platform::dialog().message("Orden de magnitud", ventilacion::TextoRequisitos());
}

void GrupoVentilacion::SpeedButton1Click() {
  // Commits pending entries first, so that an efficiency typed just before the click counts in the
  // proposal. The flag keeps the exit handlers out meanwhile.
  guardando_ = true;
  ValidaVentilacion();
  GuardaVentilacion();
  guardando_ = false;
  // The copy is taken after the commit. An earlier one would put the old values back when it is
  // stored below.
  Edificio& e = *estado_.EdificioActivo();
  DatosGenerales d = e.GetDatosGenerales();
  // The entries were just checked and stored: the proposal reads what the record holds, and
  // the outdoor flow the program wrote.
  const float v = TFunBas::NumeroDeTexto(S(EditVexterior->text()));
  const float n = static_cast<float>(d.NEquiposVent);
  const float efi = static_cast<float>(d.Eficiencia_recuperador);
  const auto c = ventilacion::PropuestaConsumos(v, n, efi, d.Recuperador);
  // The two fields differ by a single final letter: WRecuperador holds the consumption in recovery
  // mode and WRecuperadorr the one in by-pass mode. Both replace whatever the record held.
  d.WRecuperador = c.recuperacion;
  d.WRecuperadorr = c.bypass;
  e.SetDatosGenerales(d);
  // Rewrites the entries and their marks from the new record, so the proposed figures are not
  // taken for typed ones.
  MuestraDialogoVentilacion();
}

// ---------------------------------------------------------------- the systems window's share

void TTEquipos::ConstruyeVentilacion() {
  auto* grupo = new GrupoVentilacion(estado_);
  // replaceWidget puts the new group in the old one's place and gives it a parent. It returns the
  // layout item of the old widget, which the caller has to delete; the widget itself is left
  // alone. Deleting a null result does no harm.
  if (QLayout* l = GBVentilacion->parentWidget() ? GBVentilacion->parentWidget()->layout() : nullptr)
    delete l->replaceWidget(GBVentilacion, grupo);
  // The old box goes only after the layout has let go of it, and the pointer is redirected at once
  // because other code reaches the group through it.
  delete GBVentilacion;
  GBVentilacion = grupo;
  // The same object is kept under a second pointer with its full type, which the forwarding
  // methods below need.
  Ventilacion = grupo;
  // The group stands under the installation's panels: scrolled into view, or "Elegir"
  // would seem to do nothing.
  grupo->AlAbrir = [this] {
    GroupBox4->hide();
    LAreasServicio->hide();
    TraeALaVista(GBVentilacion);
  };
  // The summary box stands under the service's data.
  if (auto* l = qobject_cast<QBoxLayout*>(GroupBox4->parentWidget()->layout()))
    l->insertWidget(l->indexOf(GroupBox4) + 1, grupo->GBTipoVentilacion);
}

// ConstruyeVentilacion must have run before this and the other three forwarding methods are
// called, as it sets the pointer they use.
void TTEquipos::MuestraDialogoVentilacion() { Ventilacion->MuestraDialogoVentilacion(); }
void TTEquipos::ActualizaTextosVentilacion() { Ventilacion->ActualizaTextosVentilacion(); }
// Returns true in every case, so an entry that fails the check does not hold up the caller: Valida
// has already replaced it with the value and text that ValidaEntrada returned.
bool TTEquipos::ValidaVentilacion() {
  Ventilacion->ValidaVentilacion();
  return true;
}
void TTEquipos::GuardaVentilacion() { Ventilacion->GuardaVentilacion(); }
