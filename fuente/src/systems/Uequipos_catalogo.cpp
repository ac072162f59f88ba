// The brand and model choice of the service panels: each panel's brand combo,
// "Modelo" label and model-name edit, and the one model grid "Equipos de esa
// marca" with "Aceptar" and "Cancelar". The choice exists only while the
// program's MostrarMarcasEquipos switch is on: with it off the controls stay
// hidden and the catalogue file is not even read.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/equipos/CurvasDefecto.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "systems/CatalogoEquipos.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/Uequipos.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// One row ties a panel suffix to three TTEquipos members through pointers to members, so the same
// code can serve each panel as this->*c.combo instead of repeating itself per panel.
struct ControlesMarca {
  // The suffix is also the tail of the Qt object names looked up below, as in "Generador" + "ACS"
  // or "CBRaiz" + "ACS", so it must match those names letter for letter.
  const char* sufijo;
  QComboBox* TTEquipos::*combo;
  QLabel* TTEquipos::*etiqueta;
  QLineEdit* TTEquipos::*edicion;
};
constexpr ControlesMarca kControles[] = {
    {"ACS", &TTEquipos::CBElecMarcaACS, &TTEquipos::Label119, &TTEquipos::EditNombreEqACS},
    {"Refri", &TTEquipos::CBElecMarcaRefri, &TTEquipos::Label114, &TTEquipos::EditNombreEqRefri},
    {"Cale", &TTEquipos::CBElecMarcaCale, &TTEquipos::Label20, &TTEquipos::EditNombreEqCale},
    {"CaleRefri", &TTEquipos::CBElecMarcaCaleRefri, &TTEquipos::Label63, &TTEquipos::EditNombreEqCaleRefri},
    {"Mixto", &TTEquipos::CBElecMarcaMixto, &TTEquipos::Label19, &TTEquipos::EditNombreEqMixto},
    {"T", &TTEquipos::CBElecMarcaT, &TTEquipos::Label22, &TTEquipos::EditNombreEqT},
};

// Exact, case-sensitive search. The result points into the constant table, so it stays valid for
// the whole run; an unknown suffix gives null, which callers test before using it.
const ControlesMarca* Controles(std::string_view sufijo) {
  for (const ControlesMarca& c : kControles)
    if (sufijo == c.sufijo) return &c;
  return nullptr;
}

// Public guide on the thermal insulation of pipes and equipment.
constexpr const char* kGuiaAislamiento = "https://www.idae.es/publicaciones";

// Column widths in pixels. ListaModelosMarca indexes this array from 0 to 7, so it needs one entry
// for each of the grid's eight columns.
constexpr int kAnchos[] = {300, 80, 100, 80, 40, 80, 80, 40};

// Header row centred, model names to the left, numbers to the right.
Qt::Alignment Alineacion(int fila, int columna) {
  if (fila == 0) return Qt::AlignCenter;
  return Qt::AlignVCenter | (columna == 0 ? Qt::AlignLeft : Qt::AlignRight);
}

}  // namespace

// Runs once the panels exist, because it finds them by object name and places the grid relative to
// GeneradorT. It only builds and connects; MuestraMarcaEquipo later decides what is visible and
// CargaMarcasCatalogo fills the combos.
void TTEquipos::ConstruyeCatalogo() {
  for (const ControlesMarca& c : kControles) {
    const std::string s = c.sufijo;
    const sistemas::MarcaPanel* m = sistemas::MarcaDePanel(s);
    QFrame* panel = findChild<QFrame*>(Q("Generador" + s));
    // A suffix with no MarcaDePanel entry or no panel frame gets no controls, and its three member
    // pointers are left as they were.
    if (!m || !panel) continue;
    QComboBox* combo = platform::qt::Lista(m->combo);
    combo->setEditable(true);
    // The combo is editable, but text typed into it never becomes a new list entry, so the list
    // holds only what the code puts there.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // First entry until the catalogue brands replace it. Index 0 is the position CambiaMarca
    // treats as the default equipment.
    combo->addItem("Defecto");
    combo->setMinimumWidth(140);
    QLabel* etiqueta = platform::qt::Etiqueta(m->etiqueta, "Modelo");
    QLineEdit* edicion = platform::qt::Edit(m->edicion, "Defecto");
    // The name comes from the catalogue; typing one would change nothing.
    platform::qt::SoloLectura(edicion);
    edicion->setMinimumWidth(200);
    // Hidden explicitly before they enter a layout: Qt shows a widget added under a visible parent
    // unless it was expressly hidden.
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(etiqueta), static_cast<QWidget*>(edicion)})
      w->hide();
    auto* modelo = new QHBoxLayout;
    modelo->addWidget(etiqueta);
    modelo->addWidget(edicion, 1);
    if (auto* g = panel->findChild<QGroupBox*>(Q("GBGenerador_1" + s)); g && qobject_cast<QGridLayout*>(g->layout())) {
      auto* rejilla = static_cast<QGridLayout*>(g->layout());
      // rowCount() is one past the last row index, so the brand controls go below what the group
      // already holds: with 3 rows (0 to 2) they land in row 3.
      const int fila = rejilla->rowCount();
      rejilla->addWidget(combo, fila, 0);
      rejilla->addLayout(modelo, fila, 1);
    } else if (auto* rejilla = qobject_cast<QGridLayout*>(panel->layout())) {
      // Without a usable generator group the controls go straight into the panel's own grid, at
      // fixed cells: the combo in row 1, column 5, and the model label with its edit in column 6.
      rejilla->addWidget(combo, 1, 5);
      rejilla->addLayout(modelo, 1, 6);
    }
    this->*c.combo = combo;
    this->*c.etiqueta = etiqueta;
    this->*c.edicion = edicion;
  }
  platform::qt::AlElegir(CBElecMarcaACS, [this] { CBElecMarcaACSChange(); });
  platform::qt::AlElegir(CBElecMarcaRefri, [this] { CBElecMarcaRefriChange(); });
  platform::qt::AlElegir(CBElecMarcaCale, [this] { CBElecMarcaCaleChange(); });
  platform::qt::AlElegir(CBElecMarcaCaleRefri, [this] { CBElecMarcaCaleRefriChange(); });
  platform::qt::AlElegir(CBElecMarcaMixto, [this] { CBElecMarcaMixtoChange(); });
  platform::qt::AlElegir(CBElecMarcaT, [this] { CBElecMarcaTChange(); });

  // One model grid for the six panels, under them.
  GBEquiposMarca = Nombrado(new QGroupBox("Equipos de esa marca"), "GBEquiposMarca");
  auto* lay = new QVBoxLayout(GBEquiposMarca);
  SGEquiposMarca = Nombrado(new QTableWidget(0, 8), "SGEquiposMarca");
  // The grid has no header of its own: data row 0 carries the titles. That is why Alineacion
  // centres row 0 and Button1Click accepts only rows above 0.
  SGEquiposMarca->horizontalHeader()->hide();
  SGEquiposMarca->verticalHeader()->hide();
  SGEquiposMarca->verticalHeader()->setDefaultSectionSize(25);
  SGEquiposMarca->setSelectionBehavior(QAbstractItemView::SelectRows);
  SGEquiposMarca->setSelectionMode(QAbstractItemView::SingleSelection);
  SGEquiposMarca->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGEquiposMarca->setWordWrap(false);
  {
    QFont f("Verdana");
    f.setPixelSize(11);
    SGEquiposMarca->setFont(f);
    QPalette p = SGEquiposMarca->palette();
    p.setColor(QPalette::Text, Qt::black);
    SGEquiposMarca->setPalette(p);
  }
  SGEquiposMarca->setMinimumHeight(160);
  lay->addWidget(SGEquiposMarca);
  auto* botones = new QHBoxLayout;
  Button1 = Nombrado(new QPushButton("Aceptar"), "Button1");
  Button2 = Nombrado(new QPushButton("Cancelar"), "Button2");
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  botones->addStretch();
  lay->addLayout(botones);
  GBEquiposMarca->hide();
  // The grid is inserted right after GeneradorT. If GeneradorT is not directly in that layout,
  // indexOf gives -1 and the group goes to position 0, the top.
  if (auto* zona = qobject_cast<QVBoxLayout*>(GeneradorT->parentWidget()->layout()))
    zona->insertWidget(zona->indexOf(GeneradorT) + 1, GBEquiposMarca);
  connect(Button1, &QPushButton::clicked, this, &TTEquipos::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TTEquipos::Button2Click);

  // Help buttons in the groups of the pipe loss and tank entries; they show and hide with them.
  struct Ayuda {
    QPushButton* TTEquipos::*boton;
    const char* nombre;
    const char* grupo;
    void (TTEquipos::*clic)();
  };
  // Two texts serve five buttons: the first three rows share the pipe heat loss message and the
  // last two the tank UA message.
  const Ayuda ayudas[] = {
      {&TTEquipos::BitBtn1islamACS, "BitBtn1islamACS", "PanelRetorno", &TTEquipos::BitBtn1islamMixtoClick},
      {&TTEquipos::BitBtn1islamMixto, "BitBtn1islamMixto", "RetornoMixto", &TTEquipos::BitBtn1islamMixtoClick},
      {&TTEquipos::BitBtn1islamT, "BitBtn1islamT", "PanelPerdTuberiasT", &TTEquipos::BitBtn1islamMixtoClick},
      {&TTEquipos::BitBtn4mixto2, "BitBtn4mixto2", "GBAcumulACS", &TTEquipos::BitBtn4mixto2Click},
      {&TTEquipos::BitBtn1mixto2, "BitBtn1mixto2", "GBAcumulMixto", &TTEquipos::BitBtn4mixto2Click},
  };
  for (const Ayuda& a : ayudas) {
    auto* g = findChild<QGroupBox*>(QString::fromUtf8(a.grupo));
    auto* rejilla = g ? qobject_cast<QGridLayout*>(g->layout()) : nullptr;
    // With no such group, or a group not laid out as a grid, the button is not created and its
    // member pointer is not assigned.
    if (!rejilla) continue;
    QPushButton* b = platform::qt::BotonAyuda(a.nombre, "Ayuda");
    rejilla->addWidget(b, rejilla->rowCount(), 1, Qt::AlignLeft);
    this->*a.boton = b;
    connect(b, &QPushButton::clicked, this, a.clic);
  }
}

void TTEquipos::CargaMarcasCatalogo(const std::string& panel, const std::string& grupo, const std::string& tipo) {
  const ControlesMarca* c = Controles(panel);
  if (!c) return;
  QComboBox* combo = this->*c->combo;
  // Clearing and refilling moves the current index, since the first item added to an empty combo
  // becomes current. The blocker holds until the function returns, so the refill is not taken for
  // a brand choice.
  const QSignalBlocker b(combo);
  combo->clear();
  combo->clearEditText();
  for (const std::string& m : sistemas::CatalogoEquipos::DePrograma(estado_.CarpetaPrograma)->MarcasCon(grupo, tipo))
    combo->addItem(Q(m));
}

// Fills the grid with the models of one brand, group and kind, and records that triple for
// Button1Click. The column setup comes before the lookup, so it is applied even when nothing is
// listed.
void TTEquipos::ListaModelosMarca(const std::string& marca, const std::string& grupo, const std::string& tipo) {
  SGEquiposMarca->setColumnCount(8);
  for (int c = 0; c < 8; ++c) SGEquiposMarca->setColumnWidth(c, kAnchos[c]);
  const auto filas = sistemas::CatalogoEquipos::DePrograma(estado_.CarpetaPrograma)->ListaModelos(marca, grupo, tipo);
  // Nothing listed: the previous listing stays, and so does what "Aceptar" loads from.
  if (!filas) return;
  SGEquiposMarca->setRowCount(static_cast<int>(filas->size()));
  for (int f = 0; f < static_cast<int>(filas->size()); ++f)
    for (int c = 0; c < 8; ++c) {
      // The grid takes ownership of each cell, and setItem deletes the one it replaces, so
      // repeated listings do not pile up items.
      auto* celda = new QTableWidgetItem(Q((*filas)[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]));
      celda->setTextAlignment(Alineacion(f, c));
      SGEquiposMarca->setItem(f, c, celda);
    }
  // A row of an earlier listing is another brand's model: start from the header.
  SGEquiposMarca->setCurrentCell(0, 0);
  // Written only after the grid has been refilled, so the triple always describes the rows on
  // screen, even if the combo or the selected installation changes afterwards.
  ListadoModelos = {marca, grupo, tipo};
}

// The number is the grid row as listed, with the titles at row 0, so the first model is 1. The
// installation is passed by reference for the catalogue to fill.
bool TTEquipos::CargaModeloCatalogo(int numero, const std::string& marca, const std::string& grupo,
                                    const std::string& tipo, Instalaciones& inst) {
  return sistemas::CatalogoEquipos::DePrograma(estado_.CarpetaPrograma)->CargaModelo(numero, marca, grupo, tipo, inst);
}

// Brings one panel's brand controls into line with an installation: model name, brand list,
// current brand, then visibility. The list must be refilled before the brand is looked up in it.
void TTEquipos::MuestraMarcaEquipo(Instalaciones& inst, const std::string& tipo) {
  const std::string sufijo(sistemas::SufijoPanel(tipo));
  const ControlesMarca* c = Controles(sufijo);
  if (!c || !(this->*c->combo)) return;
  QComboBox* combo = this->*c->combo;
  QLabel* etiqueta = this->*c->etiqueta;
  QLineEdit* edicion = this->*c->edicion;
  // The brand controls may fill the generator group the configuration left empty, or leave
  // it empty: it shows while it holds something.
  const auto ajustaGrupo = [combo] {
    // Layouts reparent their widgets, so the combo's parent is the box it was placed in. If that
    // is not a group box there is nothing to adjust.
    auto* grupo = qobject_cast<QGroupBox*>(combo->parentWidget());
    if (!grupo) return;
    const QList<QWidget*> hijos = grupo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // isHidden() reads each child's own state. isVisible() would be false for every child while
    // the group itself is hidden, and the group could then never show again.
    grupo->setVisible(std::any_of(hijos.begin(), hijos.end(), [](const QWidget* h) { return !h->isHidden(); }));
  };
  edicion->setText(Q(inst.Modelo));
  if (!estado_.MostrarMarcasEquipos) {
    combo->hide();
    etiqueta->hide();
    edicion->hide();
    ajustaGrupo();
    return;
  }
  combo->show();
  const QComboBox* raiz = ComboPanel(tipo);
  const std::string configuracion = raiz ? S(raiz->currentText()) : std::string{};
  CargaMarcasCatalogo(sufijo, sistemas::GrupoCatalogo(configuracion), sistemas::TipoCatalogo(configuracion));
  {
    const QSignalBlocker b(combo);
    // A manufacturer not in the list falls back to entry 0. With an empty list the index stays -1,
    // meaning no brand is current.
    int i = platform::qt::BuscaEnLista(combo, inst.Fabricante);
    if (i < 0 && combo->count() > 0) i = 0;
    combo->setCurrentIndex(i);
  }
  const bool modelo = sistemas::ModeloVisible(sufijo, combo->currentIndex(), inst.Seleccion);
  etiqueta->setVisible(modelo);
  edicion->setVisible(modelo);
  ajustaGrupo();
}

void TTEquipos::CBElecMarcaACSChange() { CambiaMarca("ACS"); }
void TTEquipos::CBElecMarcaRefriChange() { CambiaMarca("Refri"); }
void TTEquipos::CBElecMarcaCaleChange() { CambiaMarca("Cale"); }
void TTEquipos::CBElecMarcaCaleRefriChange() { CambiaMarca("CaleRefri"); }
void TTEquipos::CBElecMarcaMixtoChange() { CambiaMarca("Mixto"); }
void TTEquipos::CBElecMarcaTChange() { CambiaMarca("T"); }

// Common path of the six brand handlers. An index above 0 opens the model grid, index 0 applies
// the default curves at once, and -1 (no current entry) does nothing.
void TTEquipos::CambiaMarca(const std::string& sufijo) {
  const ControlesMarca* c = Controles(sufijo);
  if (!c) return;
  QComboBox* combo = this->*c->combo;
  const int i = combo->currentIndex();
  if (i > 0) {
    const QComboBox* raiz = findChild<QComboBox*>(Q("CBRaiz" + sufijo));
    const std::string configuracion = raiz ? S(raiz->currentText()) : std::string{};
    ListaModelosMarca(S(combo->currentText()), sistemas::GrupoCatalogo(configuracion),
                      sistemas::TipoCatalogo(configuracion));
    GBEquiposMarca->show();
    (this->*c->etiqueta)->show();
    (this->*c->edicion)->show();
    // The grid opens under the panels: bring it into sight once it is laid out.
    TraeALaVista(GBEquiposMarca);
  } else if (i == 0) {
    // The default equipment: the built-in curves of the kind; an open grid stays open.
    (this->*c->etiqueta)->hide();
    (this->*c->edicion)->hide();
    IndicesSeleccion();
    if (ServicioSeleccionado >= 1)
      if (Instalaciones* inst = InstalacionElegida()) engine::equipos::AsignaCurvasDefecto(*inst);
  }
}

void TTEquipos::Button1Click() {
  const int fila = SGEquiposMarca->currentRow();
  // Row 0 holds the titles and -1 means no current row, so neither loads a model; the grid then
  // just closes.
  if (fila > 0 && ServicioSeleccionado >= 1) {
    // The installation of the selection as last computed; the model is the grid's,
    // of the brand, group and kind it lists, and only for equipment of that kind.
    Instalaciones* inst = InstalacionElegida();
    const QTableWidgetItem* celda = SGEquiposMarca->item(fila, 0);
    const std::string modelo = celda ? S(celda->text()) : std::string{};
    const auto& [marca, grupo, tipo] = ListadoModelos;
    // The order of the tests matters: the pointer is checked before it is used, an empty kind
    // means nothing has been listed yet, and the load comes last. If the grid lists one kind and
    // the user has since selected an installation of another, the comparison fails and the
    // installation is not touched.
    const bool cargado = inst && !tipo.empty() && sistemas::GrupoCatalogo(inst->Seleccion) == grupo &&
                         sistemas::TipoCatalogo(inst->Seleccion) == tipo &&
                         CargaModeloCatalogo(fila, marca, grupo, tipo, *inst);
    if (cargado) {
      SeleccionaSistema();
      IndicesSeleccion();
      ServicioEnEdicion = ServicioSeleccionado;
    } else {
      platform::dialog().message("AVISO", "No se ha podido cargar el modelo \"" + modelo + "\" de la marca " + marca +
                                              (inst ? " en la instalación \"" + inst->Seleccion +
                                                          "\": el catálogo no lo da para ese tipo de "
                                                          "equipo."
                                                    : ": no hay ninguna instalación elegida.") +
                                              " La instalación no cambia.");
    }
  }
  // Reached on every path, so the grid also closes after a failed load or with no model picked.
  GBEquiposMarca->hide();
}

void TTEquipos::BitBtn1islamMixtoClick() {
  platform::dialog().message("AVISO",
                             std::string("El valor de calor perdido (W/mºC) se puede estimar mediante el programa "
                                         "AISLAM en un caso concreto.  ") +
                                 kGuiaAislamiento);
}

void TTEquipos::BitBtn4mixto2Click() {
  platform::dialog().message("AVISO",
                             std::string("El valor de UA del depósito (W/ºC ó W/K, que es lo mismo) se puede estimar "
                                         "mediante el programa AISLAM en un caso concreto.  ") +
                                 kGuiaAislamiento);
}

// Loads no model, then goes through the same three steps as a successful "Aceptar", in the same
// order.
void TTEquipos::Button2Click() {
  GBEquiposMarca->hide();
  SeleccionaSistema();
  IndicesSeleccion();
  ServicioEnEdicion = ServicioSeleccionado;
}

void TTEquipos::TraeALaVista(QWidget* g) {
  auto* a = findChild<QScrollArea*>("ScrollPaneles");
  if (!a) return;
  // A zero timer fires once control returns to the event loop, after the show() just requested has
  // been handled. With the scroll area as context, the call is dropped if that area is destroyed
  // first.
  QTimer::singleShot(0, a, [a, g] {
    // The grid may have been closed between the request and this call.
    if (!g->isVisible()) return;
    // ensureWidgetVisible can also scroll sideways to reach a wide grid. The horizontal position
    // is saved and put back, so only the vertical one changes, with a 10 pixel margin.
    const int x = a->horizontalScrollBar()->value();
    a->ensureWidgetVisible(g, 0, 10);
    a->horizontalScrollBar()->setValue(x);
  });
}
