// The systems window's photovoltaic page (TabSheet2) and solar thermal page
// (TabSheet3): their controls, the load from and store into the building's
// general data, the photovoltaic estimate, the solar scheme and mode, the
// loop sizing and the default installation; and the panels' layout applied
// from the core table.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "dominio/OpcionesInstalacion.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "engine/contabilidad/Fotovoltaica.h"
#include "funbas/Calendario.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/DisposicionPaneles.h"
#include "systems/EntradaPanel.h"
#include "systems/Solar.h"
#include "systems/Uequipos.h"

using namespace platform::qt;

namespace {

// Twelve name endings, January at index 0. The same strings build the object names (EditFVENE,
// EditSTENE) and find them again in CalculaFotovoltaica, so changing one here renames the widgets
// wherever it is used. The yearly cell has no entry: the loops run to 13 and use "ANUAL" for index
// 12.
const char* const kMeses[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};

// The five sets of loop controls shown and hidden together, each label with its edit.
const std::array<std::vector<const char*>, 5> kConjuntos = {{
    {"Label92", "EditVolumenDS", "Label250", "EditLDDS", "Label94", "EditUADS"},
    {"Label197", "EditCaudalRecirST", "Label329", "EditPerdidaPRecirST"},
    {"Label145", "EditAreaSerpentin"},
    {"Label198", "EditEfiInterST", "LabelIntercambiador", "Label96", "EditCaudalDepositoST", "Label100",
     "EditPerdidaPDepositoST"},
    {"Label95", "EditCaudalColectorST", "Label99", "EditPerdidaPColectorST", "Label196", "EditControlTmin", "Label142",
     "EditPerdCalorTuberias", "Label97", "EditLongitudTuberias"},
}};

// Scheme picture and shown sets (tank, recirculation, coil, exchanger, collector loop) by system.
struct SistemaSolar {
  // File name inside bmp/Equipos; CargaEsquema adds the folder.
  const char* dibujo;
  // Position i switches the widgets of kConjuntos[i], so both arrays must keep the same order.
  std::array<bool, 5> conjuntos;
};
// Indexed by the checked item of RBTipoInstalacionST, so the rows must stay in the order of that
// group's items. Item 2, for example, draws Recirculado_solar.bmp and leaves just the collector
// loop on view, while item 0 hides the recirculation and the coil.
const SistemaSolar kSistemas[] = {
    {"Directo_solar_intercambiador.bmp", {true, false, false, true, true}},
    {"Directo_solar_interacumulador.bmp", {true, false, true, false, true}},
    {"Recirculado_solar.bmp", {false, false, false, false, true}},
    {"Recirculado_solar_interacumulador.bmp", {true, true, true, false, true}},
    {"Recirculado_solar_DepIntercambiador.bmp", {true, true, false, true, true}},
};

// The fourteen loop edits the working mode locks.
const char* const kCircuito[] = {"EditControlTmin",
                                 "EditEfiInterST",
                                 "EditAreaSerpentin",
                                 "EditVolumenDS",
                                 "EditLDDS",
                                 "EditUADS",
                                 "EditLongitudTuberias",
                                 "EditPerdCalorTuberias",
                                 "EditCaudalColectorST",
                                 "EditPerdidaPColectorST",
                                 "EditCaudalDepositoST",
                                 "EditPerdidaPDepositoST",
                                 "EditCaudalRecirST",
                                 "EditPerdidaPRecirST"};

// The object name matters as much as the frame: the window reaches its widgets by name through
// findChild.
QFrame* Caja(const char* nombre, QWidget* duenio) {
  auto* f = Nombrado(new QFrame(duenio), nombre);
  return f;
}

QToolButton* Ojo(const char* nombre, const char* pista, QStyle::StandardPixmap icono, QWidget* duenio) {
  auto* b = Nombrado(new QToolButton(duenio), nombre);
  b->setToolTip(QString::fromUtf8(pista));
  b->setIcon(b->style()->standardIcon(icono));
  b->setAutoRaise(true);
  return b;
}

// Clears every button of an exclusive group.
void SinSeleccion(QButtonGroup* g) {
  // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
  // lifted for the loop and restored afterwards. On the solar system group the unchecking emits
  // idToggled with false, which its handler ignores.
  g->setExclusive(false);
  for (QAbstractButton* b : g->buttons()) b->setChecked(false);
  g->setExclusive(true);
}

// Shorthand through which the lists of solar entries are locked or released.
void Colorea(QLineEdit* e, bool editable) { EditEditable(e, editable); }

}  // namespace

// Searches the whole window by object name and gives null when nothing matches. Many callers here
// use the result without a test, so a name in a list or call must match an entry that
// ConstruyeSolar has created.
QLineEdit* TTEquipos::EditSolar(const char* nombre) const { return findChild<QLineEdit*>(QString::fromUtf8(nombre)); }

// ---------------------------------------------------------------- building the pages

void TTEquipos::ConstruyeSolar() {
  ConstruyeEsquemas();
  // A labelled edit on a grid row.
  const auto fila = [](QGridLayout* g, int r, const char* etiqueta, const char* nombreEt, const char* edit,
                       const char* texto) {
    // The label's object name goes first in Etiqueta, the reverse of this helper's own order of
    // arguments.
    g->addWidget(Etiqueta(nombreEt, etiqueta), r, 0);
    QLineEdit* e = Edit(edit, texto);
    e->setMinimumWidth(70);
    e->setMaximumWidth(90);
    g->addWidget(e, r, 1);
    // The entry is returned so that a caller can wrap it, as SoloLectura does for the derived
    // figures.
    return e;
  };
  // --- photovoltaic page ---
  {
    auto* lay = new QVBoxLayout(Panel1);
    auto* arriba = new QHBoxLayout;
    auto* g7 = Nombrado(new QGroupBox(QString::fromUtf8("Datos instalación")), "GroupBox7");
    auto* l7 = new QGridLayout(g7);
    fila(l7, 0, "Potencia nominal pico instalada                    kWp", "LabelPotPico", "EPotPico", "0");
    // Read-only because CalculaFotovoltaica derives the area from the peak power and rewrites it
    // on each call.
    SoloLectura(fila(l7, 1, "Superficie paneles (aproximada)                  m2", "LabelSupFV", "EditSupFV", "0"));
    fila(l7, 2, "Orientación (-180<Az(º)<180)                      º", "LabelAzFV", "EditAzFV", "0");
    fila(l7, 3, "Inclinación (0<Incli(º)<90)                           º", "LabelIncliFV", "EditIncliFV", "0");
    arriba->addWidget(g7);
    GroupBox6 = Nombrado(new QGroupBox(QString::fromUtf8("Distribución pérdidas")), "GroupBox6");
    auto* l6 = new QGridLayout(GroupBox6);
    fila(l6, 0, "Suciedad, polvo, cableado,..                 %", "LabelSuciedad", "EditPSuciedadFV", "4");
    // An output of the estimate: CalculaFotovoltaica writes the cell's loss here, and the store
    // does not read it back.
    SoloLectura(fila(l6, 1, "Temp. operación célula                        %", "LabelTcelula", "EditPTcelulaFV", "9"));
    fila(l6, 2, "Conversión DC/AC (inversor)              %", "LabelConversor", "EditPConversorFV", "3");
    l6->addWidget(Etiqueta("LabelRaya", "_________"), 3, 1);
    SoloLectura(fila(l6, 4, "Total pérdidas", "LabelTotales", "EditPTotales", "6"));
    // Starts hidden; AplicaModoFotovoltaica and TabSheet2Show decide when the losses are seen.
    GroupBox6->hide();
    arriba->addWidget(GroupBox6);
    auto* ojos = Caja("PanelOjosFV", Panel1);
    auto* lo = new QVBoxLayout(ojos);
    SpeedButton4 = Nombrado(new QPushButton(QString::fromUtf8("Rehacer cálculos")), "SpeedButton4");
    SpeedButton4->setToolTip("Guardar");
    lo->addWidget(SpeedButton4);
    SBOjoAbierto3 = Ojo("SBOjoAbierto3", "Mostrar detalles", QStyle::SP_FileDialogContentsView, ojos);
    SBOjoCerrado3 = Ojo("SBOjoCerrado3", "Ocultar detalles", QStyle::SP_DialogNoButton, ojos);
    lo->addWidget(SBOjoAbierto3);
    lo->addWidget(SBOjoCerrado3);
    lo->addStretch();
    arriba->addWidget(ojos);
    arriba->addStretch();
    lay->addLayout(arriba);
    auto* g8 = Nombrado(new QGroupBox(QString::fromUtf8("Aporte máximo de energía (kWh)")), "GroupBox8");
    auto* l8 = new QGridLayout(g8);
    // Twelve months and the year: columns 0 to 11 take their caption and name from kMeses, and
    // column 12 becomes EditFVANUAL.
    for (int m = 0; m < 13; ++m) {
      const std::string nombre = std::string("EditFV") + (m < 12 ? kMeses[m] : "ANUAL");
      l8->addWidget(Etiqueta(("LabelFV" + std::to_string(m)).c_str(), m < 12 ? kMeses[m] : "ANUAL"), 0, m);
      QLineEdit* e = Edit(nombre.c_str(), "0");
      // The estimate, shown and never read: a typed figure would go nowhere.
      e->setReadOnly(true);
      QPalette pal = e->palette();
      pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
      e->setPalette(pal);
      e->setMaximumWidth(70);
      l8->addWidget(e, 1, m);
    }
    lay->addWidget(g8);
    // Carriers of data: never shown.
    auto* ocultos = Caja("PanelOcultoFV", Panel1);
    auto* lh = new QHBoxLayout(ocultos);
    lh->addWidget(Edit("Editfotovoltaico", "0"));
    CBFotovoltaica = ListaMostrada("CBFotovoltaica", &opciones::TextoMostrado);
    CBFotovoltaica->addItems({"ACS", "Calefaccion", "ACS+Calefaccion", "Refrigeracion", "Calefac+Refrigeracion"});
    // Index 3, "Refrigeracion", stands until a load selects the building's own use.
    CBFotovoltaica->setCurrentIndex(3);
    lh->addWidget(CBFotovoltaica);
    lh->addWidget(
        GrupoRadio("RadioGroup2", "Instalación fotovoltaica", {"Existe ", "No existe"}, RadioGroup2Items, this));
    // Hiding the frame hides its contents but leaves them alive, so the load can fill them and the
    // store can read the use from CBFotovoltaica.
    ocultos->hide();
    lay->addWidget(ocultos);
    lay->addStretch();
  }
  // --- solar thermal page ---
  {
    auto* lay = new QHBoxLayout(Panel2);
    auto* izquierda = new QVBoxLayout;
    auto* g9 = Nombrado(new QGroupBox("Datos captadores"), "GroupBox9");
    auto* l9 = new QGridLayout(g9);
    fila(l9, 0, "Nº captadores", "LabelNcolectores", "EditNcolectores", "0");
    fila(l9, 1, "Superficie captador (m2)", "LabelSupColector", "EditSupColector", "2");
    fila(l9, 2, "Inclinación (º)", "LabelIncliColector", "EditIncliColector", "0");
    fila(l9, 3, "Azimut (º)", "LabelAzimutColector", "EditAzimutColector", "0");
    // The order of the items is a contract with the solar functions: the load selects the index
    // that TipoDeCurva returns, and RGTipoColectorClick passes the checked index to
    // CurvaTipoCaptador.
    RGTipoColector = GrupoRadio("RGTipoColector", "Tipo captador plano", {"Plano", "Selectivo", "De vacío"},
                                RGTipoColectorItems, this);
    // Done before the group's handler is connected further down, so building the page does not
    // write a curve over the initial texts.
    SeleccionaGrupo(RGTipoColectorItems, 0);
    l9->addWidget(RGTipoColector, 4, 0, 1, 2);
    GBCurvaCaptador =
        Nombrado(new QGroupBox(QString::fromUtf8("Curva ensayo según NORMA UNE 12975")), "GBCurvaCaptador");
    auto* lc = new QGridLayout(GBCurvaCaptador);
    fila(lc, 0, "AA", "LabelAA", "EditAAColector", "0,6722");
    fila(lc, 1, "BB", "LabelBB", "EditBBColector", "3,8074");
    fila(lc, 2, "CC", "LabelCC", "EditCCColector", "0,0098");
    GBCurvaCaptador->hide();
    l9->addWidget(GBCurvaCaptador, 5, 0, 1, 2);
    RBGlicol = GrupoRadio("RBGlicol", "Fluido campo colectores",
                          {"Agua", "Agua+Etilenglicol (10%)", "Agua+Etilenglicol (20%)", "Agua+Etilenglicol (30%)",
                           "Agua+Etilenglicol (40%)", "Agua+Etilenglicol (50%)"},
                          RBGlicolItems, this);
    SeleccionaGrupo(RBGlicolItems, 0);
    RBGlicol->hide();
    l9->addWidget(RBGlicol, 6, 0, 1, 2);
    // The three literals decay to const char*, which gives the tuples one common type for the
    // braced list. In order they are the caption, the entry's name and its first text.
    for (auto [et, nombre, texto] : {std::tuple{"Temp.congelación          ºC", "ETempCongFluidoColector", "0"},
                                     std::tuple{"Cp (J/kgK)", "ECpFluidoColector", "7"},
                                     std::tuple{"Densidad (kg/m3)", "EDendFluidoColector", "7"}}) {
      QLineEdit* e = Edit(nombre, texto);
      SoloLectura(e);
      e->setToolTip(QString::fromUtf8("El valor debe estar entre 43 l/hm2 y 72 l/hm2 (según CTE)"));
      e->hide();
      // Just the freezing temperature's label gets a name, since MuestraEsquemaSolar must find it
      // as Label101 to hide it; the other two are created without one.
      QLabel* l = Etiqueta(std::string(nombre) == "ETempCongFluidoColector" ? "Label101" : "", et);
      l->hide();
      // rowCount grows as soon as the label is added, so the entry uses rowCount minus one to land
      // beside it. On the first pass the grid has 7 rows: the label opens row 7, the count becomes
      // 8, and the entry goes to 8 - 1 = 7.
      l9->addWidget(l, l9->rowCount(), 0);
      l9->addWidget(e, l9->rowCount() - 1, 1);
    }
    izquierda->addWidget(g9);
    auto* g5 = Nombrado(new QGroupBox("Rellenar otros datos del sistema"), "GroupBox5");
    auto* l5 = new QHBoxLayout(g5);
    SBOjoAbierto2 = Ojo("SBOjoAbierto2", "Mostrar detalles", QStyle::SP_FileDialogContentsView, g5);
    SBOjoCerrado2 = Ojo("SBOjoCerrado2", "Ocultar detalles", QStyle::SP_DialogNoButton, g5);
    SpeedButton17 = Ojo("SpeedButton17", "Rellenar", QStyle::SP_BrowserReload, g5);
    // The refill starts hidden; MuestraEsquemaSolar shows it when the working mode is not
    // "Simplificado".
    SpeedButton17->hide();
    SBOjoCerrado2->hide();
    l5->addWidget(SBOjoAbierto2);
    l5->addWidget(SBOjoCerrado2);
    l5->addWidget(SpeedButton17);
    l5->addStretch();
    izquierda->addWidget(g5);
    auto* ocultos = Caja("PanelOcultoST", Panel2);
    auto* lh = new QVBoxLayout(ocultos);
    // These controls hold data without being seen. Editf and the system group are read by
    // GuardaSolarFotovoltaica, and the system is chosen by code, from the load or from
    // AplicaDisposicion.
    lh->addWidget(Edit("Editf", "0"));
    lh->addWidget(GrupoRadio("RBTipoInstalacionST", rotulos::kSistemaSolar,
                             {"Intercambiador independiente y depósito solar", "Intercambiador dentro del depósito",
                              "Intercambiador independiente y depósito ACS", "Intercambiador dentro del depósito ACS",
                              "Intercambiador directo"},
                             RBTipoInstalacionSTItems, this));
    // The idToggled connection does not exist yet, so this first selection does not run the loop
    // sizing while its entries are still to be created.
    SeleccionaGrupo(RBTipoInstalacionSTItems, 0);
    auto* g11 =
        Nombrado(new QGroupBox(QString::fromUtf8("Fracción de aporte solar a la demanda de ACS (%)")), "GroupBox11");
    auto* l11 = new QHBoxLayout(g11);
    for (int m = 0; m < 13; ++m)
      l11->addWidget(Edit((std::string("EditST") + (m < 12 ? kMeses[m] : "ANUAL")).c_str(), "0"));
    lh->addWidget(g11);
    lh->addWidget(BotonAyuda("BitBtn1islamES", "Ayuda"));
    ocultos->hide();
    izquierda->addWidget(ocultos);
    izquierda->addStretch();
    lay->addLayout(izquierda);
    auto* g10 = Nombrado(new QGroupBox(QString::fromUtf8("Datos instalación")), "GroupBox10");
    auto* l10 = new QGridLayout(g10);
    ImageSistemasEST = Nombrado(new QLabel, "ImageSistemasEST");
    ImageSistemasEST->setMinimumSize(200, 140);
    // The picture takes row 0 across the four columns, which is why the table of entries below
    // starts at row 1.
    l10->addWidget(ImageSistemasEST, 0, 0, 1, 4);
    // Each set of the loop starts a row of its own; a flow and its pump head share one.
    const struct {
      // Caption, label name and entry name. The names are the ones kConjuntos shows and hides, so
      // renaming one here means renaming it there as well.
      const char *et, *nombreEt, *edit;
      // Cell of the label; the entry takes the next column. Column 2 is used for the second pair
      // of a row, as with the pump head beside its flow.
      int fila, columna;
    } filas[] = {
        {"Volumen tanque (l)", "Label92", "EditVolumenDS", 1, 0},
        {"L/D", "Label250", "EditLDDS", 1, 2},
        {"UA (W/ºC)", "Label94", "EditUADS", 2, 0},
        {"Caudal real recirculación (l/h)", "Label197", "EditCaudalRecirST", 3, 0},
        {"Salto presiones bomba (m.c.a.)", "Label329", "EditPerdidaPRecirST", 3, 2},
        {"Área (m2)  Intercambiador", "Label145", "EditAreaSerpentin", 4, 0},
        {"Eficiencia (%)   Intercambiador", "Label198", "EditEfiInterST", 5, 0},
        {"Caudal real interc-depósito (l/h)", "Label96", "EditCaudalDepositoST", 6, 0},
        {"Salto presiones bomba (m.c.a.)", "Label100", "EditPerdidaPDepositoST", 6, 2},
        {"Caudal real captador (l/h)", "Label95", "EditCaudalColectorST", 7, 0},
        {"Salto presiones bomba (m.c.a)", "Label99", "EditPerdidaPColectorST", 7, 2},
        {"Arranque Tcaptador>Ttanque         ºC", "Label196", "EditControlTmin", 8, 0},
        {"Pérdidas W/mºC", "Label142", "EditPerdCalorTuberias", 8, 2},
        {"Long. tuberías (m)", "Label97", "EditLongitudTuberias", 9, 0},
    };
    for (const auto& f : filas) {
      l10->addWidget(Etiqueta(f.nombreEt, f.et), f.fila, f.columna);
      QLineEdit* e = Edit(f.edit, "0");
      e->setMinimumWidth(64);
      e->setMaximumWidth(80);
      l10->addWidget(e, f.fila, f.columna + 1);
    }
    // Placed at row 5 from column 2, beside the exchanger's efficiency, because both belong to the
    // same set. The text is provisional: the load and EscribeCircuitoSolar rewrite it with the
    // power.
    LabelIntercambiador = Etiqueta("LabelIntercambiador", "Pot (0W) Tcapt,e(60ºC) Tload,e(45º)");
    l10->addWidget(LabelIntercambiador, 5, 2, 1, 2);
    // Gives the stretch to the row after the last one used, so spare height collects at the bottom
    // instead of spreading the entries apart.
    l10->setRowStretch(l10->rowCount(), 1);
    lay->addWidget(g10, 1);
  }

  // --- events ---
  const auto fv = [this] { CalculaFotovoltaica(); };
  // The entries the estimate depends on, plus the area it derives. The cell's loss and the total
  // are left out because the estimate writes them itself.
  for (const char* n : {"EPotPico", "EditSupFV", "EditAzFV", "EditIncliFV", "EditPSuciedadFV", "EditPConversorFV"})
    platform::qt::AlCambiar(EditSolar(n), fv);
  connect(SpeedButton4, &QPushButton::clicked, this, [this] {
    EntradasFV.clear();  // asked for: the estimate runs whatever changed
    CalculaFotovoltaica();
  });
  connect(SBOjoAbierto3, &QToolButton::clicked, this, [this] {
    // The flag goes first: AplicaModoFotovoltaica reads it to decide whether the losses group is
    // visible.
    VerDetalleFotovoltaica = true;
    AplicaModoFotovoltaica();
    SBOjoCerrado3->show();
    SBOjoAbierto3->hide();
  });
  connect(SBOjoCerrado3, &QToolButton::clicked, this, [this] {
    VerDetalleFotovoltaica = false;
    AplicaModoFotovoltaica();
    SBOjoCerrado3->hide();
    SBOjoAbierto3->show();
  });
  connect(SBOjoAbierto2, &QToolButton::clicked, this, [this] {
    // Set before MuestraEsquemaSolar, which tests the flag to decide whether the simplified mode
    // hides the loop.
    VerDetalleSolar = true;
    MuestraEsquemaSolar();
    SBOjoCerrado2->show();
    SBOjoAbierto2->hide();
  });
  connect(SBOjoCerrado2, &QToolButton::clicked, this, [this] {
    VerDetalleSolar = false;
    MuestraEsquemaSolar();
    SBOjoCerrado2->hide();
    SBOjoAbierto2->show();
  });
  // The load sets the system by code and relies on its handler running, so the
  // group answers every change of item, not only clicks.
  connect(RBTipoInstalacionSTItems, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    // A change of item toggles two buttons, the old one off and the new one on. Answering just the
    // one switched on runs the sizing once per change; selecting the item already checked emits
    // nothing.
    if (marcado) RBTipoInstalacionSTClick();
  });
  platform::qt::AlPulsar(RGTipoColectorItems, [this] { RGTipoColectorClick(); });
  platform::qt::AlPulsar(RBGlicolItems, [this] { RBGlicolClick(); });
  for (const char* n : {"EditNcolectores", "EditSupColector"}) {
    QLineEdit* e = EditSolar(n);
    // The order counts. The sizing first rewrites the loop for the new collectors, the store then
    // reads those texts, and the lock comes last. Storing first would leave the building with the
    // new collectors and the loop of the old area.
    const auto paso = [this] {
      CalculaCircuitoSolar();
      GuardaSolarFotovoltaica();
      BloqueaCircuitoSolar();
    };
    platform::qt::AlCambiar(e, paso);
  }
  // The refill writes the loop whatever the mode, as it was asked for, and the store follows so
  // that the building takes the new figures at once.
  connect(SpeedButton17, &QToolButton::clicked, this, [this] {
    BloqueaCircuitoSolar();
    ValoresDefectoCircuitoSolar();
    GuardaSolarFotovoltaica();
  });
  // Orientation, tilt and curve play no part in the loop sizing, which takes the collector area,
  // so a change here is stored without sizing again.
  for (const char* n :
       {"EditAzimutColector", "EditIncliColector", "EditAAColector", "EditBBColector", "EditCCColector"})
    platform::qt::AlCambiar(EditSolar(n), [this] { GuardaSolarFotovoltaica(); });
  // The loop entries are stored as typed. Sizing again at this point would overwrite the figure
  // the user has just entered.
  for (const char* n : kCircuito) platform::qt::AlCambiar(EditSolar(n), [this] { GuardaSolarFotovoltaica(); });
  // Leaving a page stores it too, which covers values written by code that no entry's own handler
  // has stored.
  onFocusLeave(TabSheet2, [this] { TabSheet2Exit(); });
  onFocusLeave(TabSheet3, [this] { TabSheet3Exit(); });
  // The page is recognised by its widget and not by its number, so the order of the tabs can
  // change. With no current tab Qt sends -1, for which widget() gives null and neither branch
  // runs.
  connect(PageControl2, &QTabWidget::currentChanged, this, [this](int i) {
    QWidget* w = PageControl2->widget(i);
    if (w == TabSheet2) TabSheet2Show();
    if (w == TabSheet3) TabSheet3Show();
  });
}

// ---------------------------------------------------------------- load and store

void TTEquipos::CargaSolarFotovoltaica() {
  Edificio& ed = Activo();
  if (calculo* c = ed.GetCalculo()) c->LeeCapitales();
  for (QLineEdit* e : {NombreSistema, EAcondSistemaACS, EAcondSistemaCalef, EAcondSistemaRefrig,
                       EAcondSistemaACSCalefac, EAcondSistemaCalefRefrig})
    if (e) EditEditable(e, true);
  // A copy, taken once. Selecting the system further down can run handlers that rewrite entries,
  // but the figures loaded still come from this copy.
  const DatosGenerales d = ed.GetDatosGenerales();
  // Each text as the load writes it: an entry still showing it keeps the value held.
  const auto pon = [this](const char* n, double v, int dec) {
    if (QLineEdit* e = EditSolar(n)) {
      e->setText(Numero(v, dec));
      // The text is read back from the entry and kept as a mark for SinTocar. For example, a held
      // 2.346 shown with two decimals appears as 2.35; while the text stays so, a store keeps
      // 2.346 and does not round the building's value.
      e->setProperty(sistemas::kTextoMostrado, e->text());
    }
  };
  pon("Editf", d.Aporte_solar_tanto_por_cien, 1);
  if (d.EsTerciario()) {
    // Both widgets of the CO2 criterion are optional: each is looked up and skipped when the
    // window has none.
    if (auto* co2 = findChild<QComboBox*>("CBCO2")) co2->setCurrentIndex(BuscaEnLista(co2, d.TipoCO2));
    // The CO2 criterion, once chosen, in the summary's second line.
    if (auto* l = findChild<QLabel*>("Label120"); l && !d.TipoCO2.empty()) l->setText(Q(d.TipoCO2));
  }
  // The decimals given here must agree with those in GuardaSolarFotovoltaica, which rewrites a
  // corrected entry with its own count.
  pon("EPotPico", d.PotPico_FV, 2);
  pon("EditSupFV", d.Super_FV, 2);
  pon("EditAzFV", d.Az_FV, 0);
  pon("EditIncliFV", d.Incli_FV, 0);
  pon("EditPSuciedadFV", d.PSuciedad_FV, 0);
  pon("EditPTcelulaFV", d.PTcelula_FV, 0);
  pon("EditPConversorFV", d.PConversor_FV, 0);
  // The collectors are written before the system is selected because that selection can run
  // CalculaCircuitoSolar, which reads the count and the unit area from these two entries.
  pon("EditNcolectores", d.N_colec_term, 0);
  pon("EditSupColector", d.Sup_colec_term, 2);
  pon("EditIncliColector", d.Incli_colec_term, 0);
  pon("EditAzimutColector", d.Azimut_colec_term, 0);
  pon("EditAAColector", d.AA_colec_term, 4);
  pon("EditBBColector", d.BB_colec_term, 4);
  pon("EditCCColector", d.CC_colec_term, 4);
  // The kind shown is the one of the curve held; none for a curve of no kind.
  if (const int tipo = solar::TipoDeCurva(d.AA_colec_term, d.BB_colec_term, d.CC_colec_term); tipo < 0)
    SinSeleccion(RGTipoColectorItems);
  else
    SeleccionaGrupo(RGTipoColectorItems, tipo);
  // A stored system that no item represents gives a negative index. The group is then cleared
  // instead of keeping the item of the previous load, which the next store would write into the
  // building.
  const int item = solar::ItemSistema(d.Tipo_Inst_ST);
  if (item < 0)
    SinSeleccion(RBTipoInstalacionSTItems);
  else
    SeleccionaGrupo(RBTipoInstalacionSTItems, item);
  // The loop must come after the system. In simplified mode the selection above may have sized the
  // loop and written its own figures; these lines put back the stored ones and mark them as shown.
  pon("EditVolumenDS", d.Volumen_Dep_ST, 0);
  pon("EditLDDS", d.LD_Dep_ST, 1);
  pon("EditUADS", d.UA_Dep_ST, 2);
  pon("EditCaudalColectorST", d.Caudal_Col_ST, 0);
  pon("EditPerdidaPColectorST", d.PerdP_Col_ST, 2);
  pon("EditCaudalDepositoST", d.Caudal_Dep_ST, 0);
  pon("EditPerdidaPDepositoST", d.PerdP_Dep_ST, 2);
  pon("EditCaudalRecirST", d.Caudal_Rec_ST, 0);
  pon("EditPerdidaPRecirST", d.PerdP_Rec_ST, 2);
  pon("EditEfiInterST", d.Efi_Inter_ST, 0);
  pon("EditLongitudTuberias", d.Long_Tub_ST, 0);
  pon("EditPerdCalorTuberias", d.PerdCalor_Tub_ST, 2);
  pon("EditControlTmin", d.Control_Tmin_ST, 0);
  pon("EditAreaSerpentin", d.Area_Serp_ST, 2);
  // The exchanger's power follows the collector area held, as the sizing writes it.
  LabelIntercambiador->setText(Q(solar::EtiquetaIntercambiador(
      solar::PotenciaIntercambiador(static_cast<float>(d.N_colec_term) * d.Sup_colec_term), Separador())));
  // A stored use that no item names is kept for the next store, not replaced by the combo's text.
  const int uso = CBFotovoltaica->findText(Q(d.Uso_fotovoltaico), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // When the use has no item the list keeps the index it had. That index is recorded below as the
  // loaded one, so the store sees no change and leaves the building's use alone.
  if (uso >= 0) CBFotovoltaica->setCurrentIndex(uso);
  // Written on every load, empty when the use has an item, so a use from an earlier load cannot
  // linger.
  CBFotovoltaica->setProperty("usoSinItem", uso < 0 && !d.Uso_fotovoltaico.empty() ? Q(d.Uso_fotovoltaico) : QString());
  // Recorded after the selection, since GuardaSolarFotovoltaica compares the current index with it
  // to learn whether the user has chosen another use.
  CBFotovoltaica->setProperty("indiceCargado", CBFotovoltaica->currentIndex());
  // Any text other than "Si", an empty one included, selects "No existe".
  SeleccionaGrupo(RadioGroup2Items, d.Existe_fotovoltaica == "Si" ? 0 : 1);
  // The key of the last estimate is dropped. Without this, a second building with the same five
  // inputs but another climate would keep showing the first one's production.
  EntradasFV.clear();
  ActualizaPanelSistemas();
  if (NodoSeleccionado() > 0) ActualizaEsquemaSistema();
}

// An entry with no mark counts as touched. The comparison is of texts, so a figure typed and then
// returned to what was shown counts as untouched and the building keeps its exact value.
bool TTEquipos::SinTocar(const QLineEdit* e) {
  const QVariant mostrado = e->property(sistemas::kTextoMostrado);
  return mostrado.isValid() && e->text() == mostrado.toString();
}

// Picks the limits by the entry's name and hands over to the overload that reads. The store calls
// that overload directly for the tank volume and the pump flows, whose limits depend on the
// building.
float TTEquipos::EntradaSolar(const char* nombre, float anterior, int decimales) {
  // The panels' entries are held to their quantities, as a project file's figures are.
  static constexpr std::pair<std::string_view, const char*> kClaves[] = {{"EPotPico", "PotPicoFV"},
                                                                         {"EditSupFV", "SuperficieFV"},
                                                                         {"EditAzFV", "AzimutPanel"},
                                                                         {"EditIncliFV", "InclinacionPanel"},
                                                                         {"EditPSuciedadFV", "PerdidasFV"},
                                                                         {"EditPConversorFV", "PerdidasFV"},
                                                                         {"EditNcolectores", "NCaptadores"},
                                                                         {"EditSupColector", "SupCaptador"},
                                                                         {"EditIncliColector", "InclinacionPanel"},
                                                                         {"EditAzimutColector", "AzimutPanel"},
                                                                         {"EditAAColector", "RendOptico"},
                                                                         {"EditBBColector", "PerdidasCaptador1"},
                                                                         {"EditCCColector", "PerdidasCaptador2"},
                                                                         {"EditVolumenDS", "VolumenAcu"},
                                                                         {"EditLDDS", "LD"},
                                                                         {"EditUADS", "UA"},
                                                                         {"EditCaudalColectorST", "CaudalBomba"},
                                                                         {"EditCaudalDepositoST", "CaudalBomba"},
                                                                         {"EditCaudalRecirST", "CaudalBomba"},
                                                                         {"EditPerdidaPColectorST", "DP"},
                                                                         {"EditPerdidaPDepositoST", "DP"},
                                                                         {"EditPerdidaPRecirST", "DP"},
                                                                         {"EditEfiInterST", "EfiIntercambiador"},
                                                                         {"EditLongitudTuberias", "Long"},
                                                                         {"EditPerdCalorTuberias", "PerCalor_m"},
                                                                         {"EditControlTmin", "ArranqueST"},
                                                                         {"EditAreaSerpentin", "Area"}};
  // An entry that the table does not name is read with the limits of "Cualquiera". The result of
  // BuscaParametro is dereferenced without a test, so each key used here must exist in the
  // parameter table.
  const char* clave = "Cualquiera";
  for (const auto& [edit, k] : kClaves)
    if (edit == nombre) clave = k;
  return EntradaSolar(nombre, *TFunBas::BuscaParametro(clave), anterior, decimales);
}

// Turns an entry's text into a value in steps: an untouched text gives the held value, a blank or
// zero gives 0, a text accepted by the limits gives its reading, and anything else goes to
// ValidaConservando with the held value to fall back on.
float TTEquipos::EntradaSolar(const char* nombre, const TFunBas::Parametro& entrada, float anterior, int decimales) {
  QLineEdit* e = EditSolar(nombre);
  // A missing entry gives 0 and not the held value, so a misspelt name would clear the figure in
  // the building.
  if (!e) return 0.0f;
  // An entry still showing what the load wrote keeps the value held, whatever decimals it shows.
  if (SinTocar(e)) return anterior;
  const std::string t = S(e->text());
  // A blank or a plain zero clears the figure before the limits are applied, even for a quantity
  // whose range leaves 0 out. Just these exact texts take this way; "0,0" goes on to the reading
  // below.
  if (t.empty() || t == "0" || t == "00") return 0.0f;
  if (const std::optional<float> v = TFunBas::ParametroLeido(t, entrada)) return *v;
  const float r = TFunBas::ValidaConservando(t, entrada, anterior);
  // The entry is rewritten with the value returned, so that the page and the building do not
  // disagree after a refusal.
  e->setText(Numero(r, decimales));
  return r;
}

// Stores both pages at once, whichever of them changed. Entries that nobody touched return the
// value held, so storing the thermal page does not round the photovoltaic data. The building is
// written twice, as the limits of the loop depend on the collectors.
void TTEquipos::GuardaSolarFotovoltaica() {
  Edificio& ed = Activo();
  DatosGenerales d = ed.GetDatosGenerales();
  // Each entry with the decimals the load writes it with.
  QLineEdit* f = EditSolar("Editf");
  if (!SinTocar(f)) {
    // The share is validated by the name of its quantity, with the held value as the fallback, and
    // the text is rewritten even when it was accepted.
    d.Aporte_solar_tanto_por_cien =
        TFunBas::ValidaConservando(S(f->text()), "Porcentaje_solar", d.Aporte_solar_tanto_por_cien);
    f->setText(Numero(d.Aporte_solar_tanto_por_cien, 1));
  }
  // The use held stays while the list shows what the load put in it (none, or one it lacks).
  const bool sinCambio = CBFotovoltaica->currentIndex() == CBFotovoltaica->property("indiceCargado").toInt();
  if (!sinCambio) d.Uso_fotovoltaico = S(CBFotovoltaica->currentText());
  // The count passes through float because the entries are read so, and the fraction is dropped,
  // not rounded: a reading of 3.7 stores 3.
  d.N_colec_term =
      static_cast<std::int32_t>(std::trunc(EntradaSolar("EditNcolectores", static_cast<float>(d.N_colec_term), 0)));
  d.Sup_colec_term = EntradaSolar("EditSupColector", d.Sup_colec_term, 2);
  d.Incli_colec_term = EntradaSolar("EditIncliColector", d.Incli_colec_term, 0);
  d.Azimut_colec_term = EntradaSolar("EditAzimutColector", d.Azimut_colec_term, 0);
  d.AA_colec_term = EntradaSolar("EditAAColector", d.AA_colec_term, 4);
  d.BB_colec_term = EntradaSolar("EditBBColector", d.BB_colec_term, 4);
  d.CC_colec_term = EntradaSolar("EditCCColector", d.CC_colec_term, 4);
  d.Tipo_Inst_ST = IndiceGrupo(RBTipoInstalacionSTItems);
  // The tank and its pumps are held to the building's hot water and the collectors just stored
  // (engine/Cotas.h).
  ed.SetDatosGenerales(d);
  d.Volumen_Dep_ST = EntradaSolar("EditVolumenDS", edificio::VolumenDepositoSolar(ed), d.Volumen_Dep_ST, 0);
  // One limit serves the three pumps, computed from the whole collector area: 4 collectors of 2 m2
  // give 8 m2. It uses the count and area just read, not those held before this store.
  const TFunBas::Parametro bombas =
      edificio::CaudalBombaSolar(ed, static_cast<float>(d.N_colec_term) * d.Sup_colec_term);
  d.LD_Dep_ST = EntradaSolar("EditLDDS", d.LD_Dep_ST, 1);
  d.UA_Dep_ST = EntradaSolar("EditUADS", d.UA_Dep_ST, 2);
  d.Caudal_Col_ST = EntradaSolar("EditCaudalColectorST", bombas, d.Caudal_Col_ST, 0);
  d.PerdP_Col_ST = EntradaSolar("EditPerdidaPColectorST", d.PerdP_Col_ST, 2);
  d.Caudal_Dep_ST = EntradaSolar("EditCaudalDepositoST", bombas, d.Caudal_Dep_ST, 0);
  d.PerdP_Dep_ST = EntradaSolar("EditPerdidaPDepositoST", d.PerdP_Dep_ST, 2);
  d.Caudal_Rec_ST = EntradaSolar("EditCaudalRecirST", bombas, d.Caudal_Rec_ST, 0);
  d.PerdP_Rec_ST = EntradaSolar("EditPerdidaPRecirST", d.PerdP_Rec_ST, 2);
  d.Efi_Inter_ST = EntradaSolar("EditEfiInterST", d.Efi_Inter_ST, 0);
  d.Long_Tub_ST = EntradaSolar("EditLongitudTuberias", d.Long_Tub_ST, 0);
  d.PerdCalor_Tub_ST = EntradaSolar("EditPerdCalorTuberias", d.PerdCalor_Tub_ST, 2);
  d.Control_Tmin_ST = EntradaSolar("EditControlTmin", d.Control_Tmin_ST, 0);
  d.Area_Serp_ST = EntradaSolar("EditAreaSerpentin", d.Area_Serp_ST, 2);
  d.PotPico_FV = EntradaSolar("EPotPico", d.PotPico_FV, 2);
  // CalculaFotovoltaica marks its derived area as a shown text, so after an estimate this returns
  // the area held. The derived one is stored there, together with the power it comes from.
  d.Super_FV = EntradaSolar("EditSupFV", d.Super_FV, 2);
  d.Az_FV = EntradaSolar("EditAzFV", d.Az_FV, 0);
  d.Incli_FV = EntradaSolar("EditIncliFV", d.Incli_FV, 0);
  d.PSuciedad_FV = EntradaSolar("EditPSuciedadFV", d.PSuciedad_FV, 0);
  d.PConversor_FV = EntradaSolar("EditPConversorFV", d.PConversor_FV, 0);
  // The second write carries the loop and the photovoltaic data; the first one held the
  // collectors, the system, the use and the solar share.
  ed.SetDatosGenerales(d);
}

// ---------------------------------------------------------------- photovoltaic page

void TTEquipos::CalculaFotovoltaica() {
  // Reads the five inputs, refreshes the derived area, and goes on to the estimate just when the
  // inputs differ from those of the last one. The results are written to entries that do not feed
  // the calculation back.
  Edificio& ed = Activo();
  DatosGenerales d = ed.GetDatosGenerales();
  // Out-of-range orientation, tilt or losses would give a negative production:
  // the entry is refused with a message and the stored value is kept.
  const auto acotado = [this](const char* n, solar::Rango r, float guardado, const char* que) {
    QLineEdit* e = EditSolar(n);
    // An untouched entry leaves before the range is tested, so showing a building just loaded
    // raises no message.
    if (SinTocar(e)) return guardado;
    // Two filters in a row: EntradaSolar applies the quantity's own limits and may already fall
    // back on the held value, and the range here is the narrower question of what the estimate can
    // use.
    const float v = EntradaSolar(n, guardado, 0);
    if (solar::DentroDe(v, r)) return v;
    platform::dialog().message("Valor fuera de rango",
                               std::string(que) + " debe estar entre " + TFunBas::FormatoGeneral(r.minimo) + " y " +
                                   TFunBas::FormatoGeneral(r.maximo) +
                                   ", se mantiene el valor: " + TFunBas::FormatoGeneral(guardado),
                               platform::Icon::Warning);
    // The text returns to the held value rounded to whole units, while the value returned keeps
    // its decimals. If the figure has not changed since the load, this is again the load's text
    // and the entry counts as untouched.
    e->setText(Numero(guardado, 0));
    return guardado;
  };
  // The power has no range of its own here; the limits of its quantity in EntradaSolar are the
  // ones that hold it.
  const float pico = EntradaSolar("EPotPico", d.PotPico_FV, 2);
  const float az = acotado("EditAzFV", solar::kRangoAzimut, d.Az_FV, "La orientación");
  const float incli = acotado("EditIncliFV", solar::kRangoInclinacion, d.Incli_FV, "La inclinación");
  const float suciedad = acotado("EditPSuciedadFV", solar::kRangoPerdidas, d.PSuciedad_FV, "La pérdida por suciedad");
  const float conversor =
      acotado("EditPConversorFV", solar::kRangoPerdidas, d.PConversor_FV, "La pérdida del inversor");
  char clave[160];
  // The inputs are joined into one text to compare them in a single step: 5.5 kWp, azimuth 0, tilt
  // 30 and losses 4 and 3 give "5.5|0|30|4|3". The format keeps six significant digits, so a
  // smaller difference does not run the estimate again. Five such numbers and four bars fit well
  // within the 160 characters.
  std::snprintf(clave, sizeof clave, "%g|%g|%g|%g|%g", pico, az, incli, suciedad, conversor);
  // The area follows the power: shown, stored below only with a power typed.
  QLineEdit* superficie = EditSolar("EditSupFV");
  superficie->setText(Numero(solar::SuperficiePaneles(pico), 2));
  // Marked as shown so that the store does not take this figure for one typed by the user.
  superficie->setProperty(sistemas::kTextoMostrado, superficie->text());
  // Only a real change runs the estimate again, and only a value typed writes the building.
  if (EntradasFV == clave) return;
  // The key is kept before the estimate runs, so a further call with the same inputs returns
  // above.
  EntradasFV = clave;
  // A run caused by a load or by the button finds the entries equal to the building and skips the
  // write, so a stored area that differs from the derived one is not replaced.
  if (pico != d.PotPico_FV || az != d.Az_FV || incli != d.Incli_FV || suciedad != d.PSuciedad_FV ||
      conversor != d.PConversor_FV) {
    d.PotPico_FV = pico;
    d.Super_FV = solar::SuperficiePaneles(pico);
    d.Az_FV = az;
    d.Incli_FV = incli;
    d.PSuciedad_FV = suciedad;
    d.PConversor_FV = conversor;
    ed.SetDatosGenerales(d);
  }
  // Starts at zero. With no calculation object the block below is skipped and the page shows
  // zeros, not the figures of an earlier building.
  BaseCalculo::Mensual mes{};  // 1-12, 0 the year
  float celula = 0;
  if (calculo* c = ed.GetCalculo()) {
    namespace cb = engine::contabilidad;
    // The data are fetched again from the building, after the write above, so the installation is
    // described with the inputs just accepted.
    const cb::InstalacionFV inst = cb::InstalacionDe(ed.GetDatosGenerales(), c->GetBaseCalculo());
    // Holds pointers into the calculation's own climate data and copies nothing, so it must not
    // outlive the calculation; it ends with this block.
    const cb::ClimaFV clima{&c->m_CENITS, &c->m_AZIMUTS, &c->m_IDIRECTA, &c->m_IDIFUSA, &c->m_TSE};
    // The year the engine computes, its hours into zone 0 as a run leaves them.
    cb::ProduccionFotovoltaicaAno(inst, clima, ed.GetRecinto(0)->ASF, mes);
    celula = cb::PerdidaTemperaturaCelulaAnual(inst, clima);
  }
  EditSolar("EditPTcelulaFV")->setText(Numero(celula, 1));
  // The total of the three losses the page shows, the cell's as just estimated (the one the
  // production above ran with), not a figure stored by an earlier version.
  EditSolar("EditPTotales")->setText(Numero(solar::TotalPerdidasFV(d.PSuciedad_FV, celula, d.PConversor_FV), 1));
  // The result starts its months at 1, so month m of the page reads m + 1: January is column 0
  // here and mes[1] there.
  for (int m = 0; m < 12; ++m)
    EditSolar((std::string("EditFV") + kMeses[m]).c_str())->setText(Numero(mes[static_cast<std::size_t>(m + 1)], 0));
  // Position 0 holds the year and must not be shown as a month.
  EditSolar("EditFVANUAL")->setText(Numero(mes[0], 0));
}

// Outside the simplified mode the losses are always visible; within it they depend on the eye
// buttons, which set VerDetalleFotovoltaica before calling this.
void TTEquipos::AplicaModoFotovoltaica() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  GroupBox6->setVisible(!simplificado || VerDetalleFotovoltaica);
}

void TTEquipos::TabSheet2Show() {
  // This flag belongs to the thermal page. TabSheet3Show resets the photovoltaic one in the same
  // way, so showing either page clears the detail flag of the other.
  VerDetalleSolar = false;
  SBOjoAbierto3->show();
  SBOjoCerrado3->hide();
  // Outside the simplified mode there is nothing to unfold: the losses are shown and the opening
  // eye is taken away again.
  if (Activo().GetDatosGenerales().Modo_Vision != "Simplificado") {
    SBOjoAbierto3->hide();
    GroupBox6->show();
  }
  // Cheap when nothing has changed, since the estimate returns as soon as its key matches the last
  // one.
  CalculaFotovoltaica();
}

void TTEquipos::TabSheet2Exit() {
  SBOjoAbierto3->hide();
  SBOjoCerrado3->show();
  GuardaSolarFotovoltaica();
}

// ---------------------------------------------------------------- solar thermal page

void TTEquipos::MuestraEsquemaSolar() {
  // Visibility is settled in two passes: first the sets that belong to the system, then the
  // simplified mode hides them all unless the detail is open. In the reverse order the system's
  // sets would reappear in the folded view.
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  const int t = IndiceGrupo(RBTipoInstalacionSTItems);
  // With no item checked the picture and the sets stay as they were; the test also keeps the index
  // inside the five rows of kSistemas.
  if (t >= 0 && t < 5) {
    const SistemaSolar& s = kSistemas[t];
    CargaEsquema(ImageSistemasEST, s.dibujo);
    // Widgets are switched both on and off, so the sets of the previous system do not remain. A
    // name that matches no widget is passed over.
    for (std::size_t i = 0; i < 5; ++i)
      for (const char* n : kConjuntos[i])
        if (auto* w = findChild<QWidget*>(n)) w->setVisible(s.conjuntos[i]);
  }
  if (simplificado && !VerDetalleSolar) {
    for (const auto& c : kConjuntos)
      for (const char* n : c)
        if (auto* w = findChild<QWidget*>(n)) w->hide();
    for (const char* n : {"GBCurvaCaptador", "RBGlicol", "Label101", "ETempCongFluidoColector"})
      if (auto* w = findChild<QWidget*>(n)) w->hide();
  } else {
    GBCurvaCaptador->show();
  }
  // In simplified mode the loop is sized again on each change of the collectors, so a button to
  // refill it is of use just in the other modes.
  SpeedButton17->setVisible(!simplificado);
  // Last, so that the locks and the eye buttons agree with what has just been shown or hidden.
  AplicaModoSolar();
}

// Sets what the mode allows to be edited. In simplified mode the loop comes from the sizing and
// the curve from the collector kind, so their entries are locked; in the others the user types
// them.
void TTEquipos::AplicaModoSolar() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  if (simplificado) {
    SBOjoAbierto2->setVisible(!VerDetalleSolar);
    SBOjoCerrado2->setVisible(VerDetalleSolar);
  }
  for (const char* n : kCircuito) Colorea(EditSolar(n), !simplificado);
  Colorea(EditSolar("ETempCongFluidoColector"), !simplificado);
  // These two entries are on the photovoltaic page but follow the same mode, so their lock is
  // renewed here as well.
  Colorea(EditSolar("EditPSuciedadFV"), !simplificado);
  Colorea(EditSolar("EditPConversorFV"), !simplificado);
  // The list of kinds stands in for typing the curve: it is visible exactly when the three
  // coefficients below are locked.
  RGTipoColector->setVisible(simplificado);
  for (const char* n : {"EditAAColector", "EditBBColector", "EditCCColector"}) Colorea(EditSolar(n), !simplificado);
}

// Shows the page folded in simplified mode. The opening eye is shown first and hidden at the end
// for the other modes, because the calls between them set the eyes just in simplified mode.
void TTEquipos::TabSheet3Show() {
  VerDetalleFotovoltaica = false;
  SBOjoAbierto2->show();
  SBOjoCerrado2->hide();
  MuestraEsquemaSolar();
  AplicaModoSolar();
  if (Activo().GetDatosGenerales().Modo_Vision != "Simplificado") SBOjoAbierto2->hide();
}

void TTEquipos::TabSheet3Exit() {
  SBOjoAbierto2->hide();
  SBOjoCerrado2->show();
  MuestraEsquemaSolar();
  // The store comes after the display is settled and reads hidden entries as well as visible ones,
  // so folding the loop loses no data.
  GuardaSolarFotovoltaica();
}

// Runs on a change of system made by the user or by code. It does not store: during a load the
// loop entries still hold earlier figures when this runs, and a store would write them into the
// building.
void TTEquipos::RBTipoInstalacionSTClick() {
  CalculaCircuitoSolar();
  BloqueaCircuitoSolar();
  MuestraEsquemaSolar();
}

// Writes the loop sized for an area, in m2, into the entries without storing it. The texts are not
// marked as shown, so a figure that differs from the loaded text counts as typed and the next
// store takes it.
void TTEquipos::EscribeCircuitoSolar(float area, int tipo) {
  const solar::CircuitoSolar c = solar::DimensionaCircuito(area, tipo);
  const auto pon = [this](const char* n, double x, int dec) { EditSolar(n)->setText(Numero(x, dec)); };
  pon("EditCaudalColectorST", c.caudalColector, 0);
  // The tank and recirculation flows start equal to the collector's. The text itself is copied, so
  // the three cannot differ by rounding.
  EditSolar("EditCaudalDepositoST")->setText(EditSolar("EditCaudalColectorST")->text());
  EditSolar("EditCaudalRecirST")->setText(EditSolar("EditCaudalColectorST")->text());
  pon("EditVolumenDS", c.volumen, 0);
  pon("EditLDDS", c.ld, 1);
  pon("EditUADS", c.ua, 2);
  pon("EditEfiInterST", c.eficiencia, 0);
  pon("EditAreaSerpentin", c.areaSerpentin, 2);
  pon("EditControlTmin", c.controlTmin, 0);
  pon("EditPerdidaPColectorST", c.perdidaColector, 2);
  pon("EditPerdidaPDepositoST", c.perdidaDeposito, 2);
  pon("EditPerdidaPRecirST", c.perdidaRecirculacion, 2);
  pon("EditLongitudTuberias", c.longitudTuberias, 0);
  pon("EditPerdCalorTuberias", c.perdidaTuberias, 2);
  LabelIntercambiador->setText(Q(solar::EtiquetaIntercambiador(c.potencia, Separador())));
}

// The total collector area of the page; an empty area of one collector counts 2 m2.
// Silent: a text the store refuses counts the building's value, and the store says why.
static float AreaCaptadores(const TTEquipos& v, const DatosGenerales& d) {
  // The area comes from the texts on the page and not from the building, because the sizing runs
  // before the store. With "3" and "2" it is 6 m2, with "3" and an empty area also 6, and an empty
  // count gives 0 whatever the area.
  const QString n = v.EditSolar("EditNcolectores")->text();
  const QString s = v.EditSolar("EditSupColector")->text();
  const auto leido = [](const QString& t, float guardado) {
    // A text that cannot be read falls back on the building's value without touching the entry, so
    // the store still finds it and can answer it.
    return TFunBas::ParametroLeido(t.toStdString(), "Cualquiera").value_or(guardado);
  };
  const float numero = n.isEmpty() ? 0.0f : leido(n, static_cast<float>(d.N_colec_term));
  const float sup = s.isEmpty() ? solar::kAreaColectorDefecto : leido(s, d.Sup_colec_term);
  return numero * sup;
}

// Does nothing outside the simplified mode, where the loop figures belong to the user and a change
// of collectors must not overwrite them.
void TTEquipos::CalculaCircuitoSolar() {
  if (Activo().GetDatosGenerales().Modo_Vision != "Simplificado") return;
  EscribeCircuitoSolar(AreaCaptadores(*this, Activo().GetDatosGenerales()), -1);
}

// The same sizing without the test of the mode, since this one is run on request from the refill
// button. It overwrites whatever the loop entries hold.
void TTEquipos::ValoresDefectoCircuitoSolar() {
  // The refill counts an empty collector area as the sizing does.
  EscribeCircuitoSolar(AreaCaptadores(*this, Activo().GetDatosGenerales()), -1);
}

// The loop part of what AplicaModoSolar does, for callers that change figures and need no new
// decision about the curve or the eyes.
void TTEquipos::BloqueaCircuitoSolar() {
  const bool simplificado = Activo().GetDatosGenerales().Modo_Vision == "Simplificado";
  for (const char* n : kCircuito) Colorea(EditSolar(n), !simplificado);
}

// Copies the curve of the checked kind into the three coefficients, with the four decimals the
// load uses. A kind with no curve leaves them alone. The change stays on the page until a store
// reads it.
void TTEquipos::RGTipoColectorClick() {
  const auto c = solar::CurvaTipoCaptador(IndiceGrupo(RGTipoColectorItems));
  if (!c) return;
  EditSolar("EditAAColector")->setText(Numero(c->aa, 4));
  EditSolar("EditBBColector")->setText(Numero(c->bb, 4));
  EditSolar("EditCCColector")->setText(Numero(c->cc, 4));
}

// Fills the three read-only properties of the fluid. They serve as display:
// GuardaSolarFotovoltaica does not read them.
void TTEquipos::RBGlicolClick() {
  const int i = IndiceGrupo(RBGlicolItems);
  const auto f = solar::FluidoDeItem(i);
  if (!f) return;
  // Plain water writes fixed texts and leaves before the figures of the fluid are used; the glycol
  // mixtures take theirs from FluidoDeItem.
  if (i == 0) {
    EditSolar("ECpFluidoColector")->setText("4184");
    EditSolar("EDendFluidoColector")->setText("984");
    EditSolar("ETempCongFluidoColector")->setText("0");
    return;
  }
  EditSolar("ECpFluidoColector")->setText(Numero(f->cp, 0));
  EditSolar("EDendFluidoColector")->setText(Numero(f->densidad, 0));
  EditSolar("ETempCongFluidoColector")->setText(Numero(f->congelacion, 0));
}

// Proposes a whole default installation from the hot water demand and stores it. It overwrites
// collectors, loop and curve, which is why it first checks whether there is something to respect:
// a building with 4 collectors is left alone unless pedido or PedidoSolar is set.
void TTEquipos::CalculaIntercambiadorSolar(bool pedido) {
  Edificio& ed = Activo();
  DatosGenerales d = ed.GetDatosGenerales();
  // The user's solar data stay unless the building has none yet or the user asked.
  if (!pedido && !PedidoSolar && d.N_colec_term > 0) return;
  const int n = solar::ColectoresPorDemanda(d.Tipologia_edificio, d.ConsumoAgua_litros_dia, d.NVBloqueF);
  // The defaults go through the entries and not straight into the building, so the store applies
  // to them the same limits as to typed figures.
  EditSolar("EditNcolectores")->setText(Numero(n, 0));
  EditSolar("EditSupColector")->setText(Numero(2, 2));
  EditSolar("EditAzimutColector")->setText(Numero(0, 0));
  EditSolar("EditIncliColector")->setText(Numero(50, 0));
  const int tipo = IndiceGrupo(RBTipoInstalacionSTItems);
  // The 2 is the unit area in m2 written above: 5 collectors give 10 m2. The two figures must
  // change together, or the loop would be sized for another area than the one shown.
  EscribeCircuitoSolar(static_cast<float>(2 * n), tipo);
  SeleccionaGrupo(RGTipoColectorItems, 0);
  // Called explicitly so that the curve is written even when item 0 was already selected and the
  // selection changes nothing.
  RGTipoColectorClick();
  // Read back into the building, as the texts show them.
  GuardaSolarFotovoltaica();
}

// ---------------------------------------------------------------- the panels' layout

sistemas::EntradaDisposicion TTEquipos::DatosDisposicion() const {
  // The names are asked for once and kept for the life of the program.
  static const std::vector<std::string> combos = sistemas::CombosDisposicion();
  // Gathers the whole input of the layout rules, so DisponePanel can work from values without
  // reaching into the window. ServicioSeleccionado counts from 1 and the building's services from
  // 0; with none selected, or one past the end, the branch is -1.
  const DatosGenerales d = Activo().GetDatosGenerales();
  sistemas::EntradaDisposicion e;
  // The branch follows the selected service's kind: the kind group has no item for
  // the three-service kind, and its last item would lay out the wrong panel.
  e.rama = ServicioSeleccionado >= 1 && ServicioSeleccionado <= Activo().NumSistemasResidenciales()
               ? sistemas::IndiceTipoServicio(Activo().GetSistemaResidencial(ServicioSeleccionado - 1)->GetTipo())
               : -1;
  e.tipologia = d.Tipologia_edificio;
  e.modoVision = d.Modo_Vision;
  e.ojoAbierto = OjoAbierto;
  // A combo that the window does not have leaves no key in the map, which is different from one
  // present with an empty text.
  for (const std::string& c : combos)
    if (auto* cb = findChild<QComboBox*>(Q(c))) e.combos[c] = S(cb->currentText());
  return e;
}

// Applies the layout in a fixed order: the visibility named by the rules goes first because
// captions and groups are then judged from it. Texts, pictures and pump rows follow, and the solar
// system comes last since selecting it can run its own handler.
void TTEquipos::AplicaDisposicion() {
  const sistemas::Disposicion r = sistemas::DisponePanel(DatosDisposicion());
  for (const auto& [nombre, visible] : r.visible)
    if (auto* w = findChild<QWidget*>(Q(nombre))) w->setVisible(visible);
  // Captions without a name of their own go with their control.
  for (QFrame* p : {GeneradorCaleRefri, GeneradorRefri, GeneradorCale, GeneradorACS, GeneradorMixto, GeneradorT})
    for (QLabel* l : p->findChildren<QLabel*>())
      if (l->buddy() && l->objectName().isEmpty()) l->setVisible(!l->buddy()->isHidden());
  // A group no rule names shows while it holds something (the dedicated heat pump leaves
  // its "Generador1" empty); inner groups are judged first.
  for (QFrame* p : {GeneradorCaleRefri, GeneradorRefri, GeneradorCale, GeneradorACS, GeneradorMixto, GeneradorT}) {
    // Qt lists a parent before its descendants, so walking the list backwards settles the inner
    // groups first and the outer one sees their result. The test is isHidden and not isVisible:
    // the latter is false for everything inside a panel not on screen, which would empty the
    // groups there.
    const QList<QGroupBox*> grupos = p->findChildren<QGroupBox*>();
    for (auto it = grupos.rbegin(); it != grupos.rend(); ++it) {
      // A group named by the rules keeps what they decided, even if its contents would suggest
      // otherwise.
      if (r.visible.contains(S((*it)->objectName()))) continue;
      // Direct children are enough, since a nested group already answers for what it contains.
      const QList<QWidget*> hijos = (*it)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      (*it)->setVisible(std::any_of(hijos.begin(), hijos.end(), [](const QWidget* h) { return !h->isHidden(); }));
    }
  }
  for (const auto& [nombre, texto] : r.textos) {
    // One map serves labels and entries: the name is looked for as a label and, failing that, as
    // an entry. Names found as neither are skipped.
    if (auto* l = findChild<QLabel*>(Q(nombre)))
      l->setText(QString::fromUtf8(texto.c_str()));
    else if (auto* ed = findChild<QLineEdit*>(Q(nombre)))
      ed->setText(QString::fromUtf8(texto.c_str()));
  }
  for (const auto& [imagen, dibujo] : r.imagenes)
    if (auto* l = findChild<QLabel*>(Q(imagen))) CargaEsquema(l, dibujo);
  // Pump rows: reset, then the rows the configuration uses.
  for (std::size_t f = 0; f < E_.size(); ++f) {
    // Rows and their cells may be null, hence the tests. Each row is hidden and its first entry
    // goes back to "60", so nothing of the previous configuration shows through when fewer pumps
    // are used.
    for (QLineEdit* w : E_[f])
      if (w) w->hide();
    if (CB_[f]) CB_[f]->hide();
    if (E_[f][0]) E_[f][0]->setText("60");
  }
  // MuestraFilaBomba numbers the rows from 1 and the list from 0. It has to run after the reset,
  // which would otherwise hide the rows again.
  for (std::size_t i = 0; i < r.bombas.size(); ++i) MuestraFilaBomba(static_cast<int>(i) + 1, r.bombas[i]);
  // The tab is hidden and not removed, so the page keeps its index and indexOf still finds it when
  // a later layout wants it back.
  PageControl2->setTabVisible(PageControl2->indexOf(TabSheet3), r.pestanaSolar);
  // A negative item means that the layout has no say in the system. A different one is selected,
  // and the toggle then sizes the loop and redraws the scheme through RBTipoInstalacionSTClick.
  if (r.itemSolar >= 0 && r.itemSolar != IndiceGrupo(RBTipoInstalacionSTItems))
    SeleccionaGrupo(RBTipoInstalacionSTItems, r.itemSolar);
}

// Puts a scheme in a label and tells whether there was a picture. Each file is read once and kept
// under its full path, failures included: a missing file is held as a null pixmap and is not
// looked for on disk again.
bool TTEquipos::CargaEsquema(QLabel* imagen, const std::string& dibujo) {
  const std::filesystem::path ruta = estado_.CarpetaPrograma / "bmp" / "Equipos" / dibujo;
  auto it = Esquemas.find(ruta.string());
  if (it == Esquemas.end()) {
    MuestraImagen(imagen, ruta);
    // The pixmap is taken from the label after MuestraImagen has tried to load it, so this must
    // follow that call; a null one records the failure.
    it = Esquemas.emplace(ruta.string(), imagen->pixmap()).first;
    // The layout goes on without the picture; one warning per run of the program.
    static bool avisado = false;
    if (it->second.isNull() && !avisado) {
      avisado = true;
      platform::dialog().message("Imagen", "No se encuentra o no se puede leer el esquema " + ruta.string(),
                                 platform::Icon::Warning);
    }
    return !it->second.isNull();
  }
  // A known failure clears the label, which would otherwise go on showing the scheme of the
  // previous configuration.
  if (it->second.isNull())
    imagen->clear();
  else
    imagen->setPixmap(it->second);
  return !it->second.isNull();
}

// Adds to each generator panel a strip of empty picture labels, all hidden. AplicaDisposicion
// later fills and shows the ones its configuration names, so these names must match those in the
// layout rules.
void TTEquipos::ConstruyeEsquemas() {
  // Side by side: generator, circuit, consumption side or emitters, then ventilation or the solar system.
  const std::pair<QFrame*, std::vector<const char*>> paneles[] = {
      {GeneradorCaleRefri, {"IMRefrigCalef", "IMAGESQCaleRefri", "IMAGESEmiCaleRefri", "IMAGESVentCaleRefri"}},
      {GeneradorRefri, {"IMRefrig", "IMAGESQRefri", "IMAGESEmiRefri", "IMAGESVentRefri"}},
      {GeneradorCale, {"IMCalef", "IMAGESQCalefaccion", "IMAGESEmiCalefaccion", "IMAGESVentCalefaccion"}},
      {GeneradorACS, {"IMACS", "IMAGESQACS", "IMAGESEmiACS1", "IMAGESEmiACS2"}},
      {GeneradorMixto, {"IMMixto", "IMAGESQACSMixto", "IMAGESEmiACSMixto1", "IMAGESEmiACSMixto", "IMAGESEmiACSMixto2"}},
      {GeneradorT, {"IMT", "IMAGESQT", "IMAGESEmiT1", "IMAGESEmiT", "IMAGESEmiT2"}},
  };
  for (const auto& [panel, imagenes] : paneles) {
    if (!panel) continue;
    // Dropping the nine letters of "Generador" leaves the panel's own ending: one named
    // GeneradorACS gets the strip PEsquemaACS.
    auto* tira = Caja(("PEsquema" + panel->objectName().mid(9).toStdString()).c_str(), panel);
    auto* lh = new QHBoxLayout(tira);
    lh->setContentsMargins(0, 4, 0, 4);
    lh->setSpacing(0);
    for (const char* n : imagenes) {
      // A picture already placed in the panel stays where it is; a second label with its name
      // would make findChild ambiguous.
      if (panel->findChild<QLabel*>(n)) continue;
      auto* l = Nombrado(new QLabel(tira), n);
      l->setFixedSize(160, 112);
      // The label has a fixed size and the drawing is scaled to it, so schemes of different sizes
      // do not move the panel's layout.
      l->setScaledContents(true);
      l->hide();
      // The centralised solar system's picture carries its caption above it.
      const std::string imagen = n;
      if (imagen == "IMAGESEmiACS2" || imagen == "IMAGESEmiACSMixto2") {
        auto* columna = new QVBoxLayout;
        // The caption has a name of its own, so the layout rules can show it; the pass over
        // unnamed captions in AplicaDisposicion leaves it alone.
        QLabel* rotulo = Etiqueta(imagen == "IMAGESEmiACS2" ? "Label327" : "Label93", "Sist.solar centralizado");
        rotulo->hide();
        columna->addWidget(rotulo);
        columna->addWidget(l);
        lh->addLayout(columna);
      } else {
        lh->addWidget(l);
      }
    }
    lh->addStretch();
    // The cast is unchecked: each panel must already have a grid layout when this runs.
    auto* g = static_cast<QGridLayout*>(panel->layout());
    // rowCount is the first row past those in use, so the strip goes below the existing controls,
    // across five columns.
    g->addWidget(tira, g->rowCount(), 0, 1, 5);
  }
}
