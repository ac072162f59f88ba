// Floors page ("Suelos"): three ground-floor and two other-floors types, on the
// opaque rows of FilasOpacas. Areas, perimeters and marks live in zone 0, U
// values in the compositions of the rows, depths, edge insulation, counts and
// airtightness levels in Construccion.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "building/FilasOpacas.h"
#include "building/Uedificio.h"
#include "dominio/TablasLimites.h"
#include "engine/Cotas.h"
#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "funbas/Terreno.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::S;

namespace {

// FilasDePagina gives the rows of this page in a fixed order that the code indexes by position:
// three ground floors, then seven rows for each other-floors type. Row r of type t is therefore at
// 3 + 7 * t + r, the last one at 3 + 7 + 6 = 16.
constexpr int kTiposTerreno = 3;
constexpr int kTiposOtros = 2;

// Suffix of the controls of type k: "", "2", "3" (EPerimetroSueloTerreno2 ...).
QString Sufijo(int k) { return k == 0 ? QString() : QString::number(k + 1); }
// Suffix after a "1": "1", "12", "13" (ASUELOTE12, Profundidad13 ...).
QString SufijoUno(int k) { return "1" + Sufijo(k); }

// One entry of a type with the zone-0 member it stores and its validation key.
struct Entrada {
  QLineEdit* edit;
  // Points into the Recinto passed to EntradasDeTipo, so an entry must not outlive that zone; the
  // lists are built, used and dropped within one load or store.
  float* campo;
  // "Area" makes GuardaAreasSuelos use the limit worked out from the building; another key goes to
  // Tecleado as it is.
  const char* clave;
  int decimales;
};

// The area and perimeter entries of type `tipo` of a floor family, in storing
// order: the page's edits beside the members of MiembrosDeTipo.
std::vector<Entrada> EntradasDeTipo(TDefEdificio& w, Recinto& z, FamiliaOpaca f, int tipo) {
  // The pairing is by position, so the members must come in the order of the edits: area and
  // perimeter for a ground floor; for the others, index 4 is the perimeter and the rest are areas.
  // Load and store both go through this list, which keeps a value from being read from one member
  // and written to another.
  const auto miembros = MiembrosDeTipo(z, f, tipo);
  std::vector<Entrada> v;
  // The number of members sets the length, so it must not exceed the edits created per type, two
  // for a ground floor and six for the others.
  for (std::size_t i = 0; i < miembros.size(); ++i) {
    if (f == FamiliaOpaca::SueloTerreno)
      v.push_back({w.AreaSueloTerreno[tipo][i], miembros[i].total, i == 0 ? "Area" : "Long", 1});
    else
      v.push_back({w.AreaSueloOtro[tipo][i], miembros[i].total, i == 4 ? "Long" : "Area", 1});
  }
  return v;
}

// Checks the button of `tipo` among the three of a slot; a kind none of them
// names (from a file) leaves the three unchecked.
void MuestraAislamiento(QRadioButton* periferico, QRadioButton* continuo, QRadioButton* sin, const std::string& tipo) {
  for (QRadioButton* b : {periferico, continuo, sin}) {
    const QSignalBlocker bloqueo(b);
    // Qt does not let the checked button of an auto-exclusive set be unchecked, so the property is
    // off until the choice is made. The blockers keep the handlers from seeing these steps.
    b->setAutoExclusive(false);
    b->setChecked(false);
  }
  // These strings are the ones TipoAislamiento writes; a change in one place needs the same change
  // in the other.
  QRadioButton* elegido = tipo == "Periferico"       ? periferico
                          : tipo == "Continuo"       ? continuo
                          : tipo == "SinAislamiento" ? sin
                                                     : nullptr;
  if (elegido) {
    const QSignalBlocker bloqueo(elegido);
    elegido->setChecked(true);
  }
  // Restored last; with the property on, a later click again unchecks the other two.
  for (QRadioButton* b : {periferico, continuo, sin}) b->setAutoExclusive(true);
}

}  // namespace

// ---------------- building the page ----------------

QWidget* TDefEdificio::ConstruyeSuelos() {
  // Creates the controls from top to bottom and connects them at the end, so that default texts,
  // items and checks given while building store nothing. The types after the first start hidden,
  // and CargaPaginaSuelos decides which ones to show.
  auto* contenido = Nombrado(new QWidget, "PaginaSuelos");
  auto* raiz = new QHBoxLayout(contenido);
  auto* izquierda = new QVBoxLayout;
  raiz->addLayout(izquierda, 1);
  // The name is converted into a temporary buffer that lasts until the statement ends. An empty
  // hint adds no tooltip, but the pointer itself must not be null.
  auto editNumero = [](const QString& nombre, const char* texto, const char* pista) {
    auto* e = Edit(nombre.toUtf8().constData(), texto);
    e->setFixedWidth(58);
    if (*pista) e->setToolTip(QString::fromUtf8(pista));
    return e;
  };
  // Read-only and on silver like a U that follows from layers; its figure is put there by
  // MuestraUCalculada during the load.
  auto editCalculado = [](const QString& nombre) {
    auto* e = Edit(nombre.toUtf8().constData(), "0");
    e->setReadOnly(true);
    e->setFixedWidth(60);
    e->setToolTip("Coef. global de transferencia de calor");
    FondoEdit(e, ColorPlata());
    return e;
  };
  const char* kPistaU = "Coef. global de transferencia de calor";
  const char* kPistaPerimetro = "Perímetro exterior (longitud del cerramiento en contacto con el ambiente exterior)";

  // Count of ground floors.
  auto* cabecera = new QHBoxLayout;
  CBSuelosTipo = platform::qt::Lista("CBSuelosTipo");
  // The list index, not the number shown, is what gets stored, and it is the index of the last
  // type in use. Choosing "3" gives index 2, so types 0, 1 and 2 are shown.
  CBSuelosTipo->addItems({"1", "2", "3"});
  cabecera->addWidget(Etiqueta("LabelSuelosTipo", "Tipos suelo terreno"));
  cabecera->addWidget(CBSuelosTipo);
  cabecera->addStretch();
  izquierda->addLayout(cabecera);

  // Code limits, with the help of each code year and of how U is computed.
  const LimitePagina lims[] = {
      {&EUmaxCTESueloTerreno, "EUmaxCTESueloTerreno", "Terreno"},
      {&EUmaxCTESueloExterior, "EUmaxCTESueloExterior", "Exterior"},
      {&EUmaxCTESueloOLocal, "EUmaxCTESueloOLocal", "Local no hab."},
      {&EUmaxCTESueloVacio, "EUmaxCTESueloVacio", "Vacío sanit."},
      {&EUmaxCTESueloDUsoMedianera, "EUmaxCTESueloDUsoMedianera", "Medianeras"},
      {&EUmaxCTESueloInteriorMUso, "EUmaxCTESueloInteriorMUso", "Mismo uso"},
      {&EUmaxCTESueloInteriorDUso, "EUmaxCTESueloInteriorDUso", "Distinto uso"},
  };
  // The group receives the addresses of the member pointers in lims, and EnlazaComoMuro uses those
  // members further down, so this call must come first.
  QGroupBox* limites =
      GrupoLimites("GBLimitesSuelos", lims, {"BitBtn12", "BitBtn53", "BitBtn62", "BitBtn51"}, "BitBtn13");
  izquierda->addWidget(limites);
  izquierda->addWidget(Raya("Shape11"));

  // One list serves the layout, the handlers and the click wiring of this method, so a position
  // means the same row in the three.
  const auto filas = FilasDePagina(PaginaOpaca::Suelos);
  auto fila = [&](std::size_t i) -> const FilaOpaca& { return filas[i]; };

  // Ground floors: dimensions, edge insulation, U, composition, computed U.
  const char* titulosTerreno[] = {"Suelos Terreno Tipo 1", "Suelos Terreno Tipo 2", "Suelos Terreno Tipo 3"};
  const char* cajasDimensiones[] = {"GroupBox14", "GroupBox19", "GroupBox33"};
  for (int k = 0; k < kTiposTerreno; ++k) {
    auto* g =
        Nombrado(new QGroupBox(titulosTerreno[k]), ("GBSuelosTipo" + QString::number(k + 1)).toUtf8().constData());
    GBSuelosTipo[k] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);

    auto* dim = Nombrado(new QGroupBox("Dimensiones"), cajasDimensiones[k]);
    auto* dimLay = new QGridLayout(dim);
    dimLay->setVerticalSpacing(1);
    // Index 0 is the area and index 1 the perimeter, the order in which EntradasDeTipo pairs them
    // with the zone.
    AreaSueloTerreno[k][0] = editNumero("ASUELOTE" + SufijoUno(k), "0", "Superficie horizontal al terreno");
    AreaSueloTerreno[k][1] = editNumero("EPerimetroSueloTerreno" + Sufijo(k), "0", kPistaPerimetro);
    Profundidad[k] =
        editNumero("Profundidad" + SufijoUno(k), "0",
                   "Profundidad del suelo, distancia entre la cota 0 y la cota donde está el suelo (valor final "
                   "positivo)");
    dimLay->addWidget(Etiqueta("", rotulos::kArea), 0, 0);
    dimLay->addWidget(Etiqueta("", "Perímetro (m)"), 0, 1);
    dimLay->addWidget(Etiqueta("", "Profundidad (m)"), 0, 2);
    dimLay->addWidget(AreaSueloTerreno[k][0], 1, 0);
    dimLay->addWidget(AreaSueloTerreno[k][1], 1, 1);
    dimLay->addWidget(Profundidad[k], 1, 2);
    lay->addWidget(dim, 0, 0);

    GBAislamiento[k] = Nombrado(new QGroupBox("Aislamiento"), ("GBAislamiento" + Sufijo(k)).toUtf8().constData());
    auto* ais = new QGridLayout(GBAislamiento[k]);
    ais->setVerticalSpacing(1);
    // The three buttons end up with the same group box as parent, which makes them exclusive among
    // themselves and independent of those of the other ground floors.
    RBSinAislamiento[k] =
        Nombrado(new QRadioButton("Sin aislam."), ("RBSinAislamiento" + Sufijo(k)).toUtf8().constData());
    RBPeriferico[k] =
        Nombrado(new QRadioButton(QString::fromUtf8("Periférico")), ("RBPeriferico" + Sufijo(k)).toUtf8().constData());
    RBContinuo[k] = Nombrado(new QRadioButton("Continuo"), ("RBContinuo" + Sufijo(k)).toUtf8().constData());
    // A start value set before the click handlers exist; MuestraAislamiento replaces it with the
    // kind held.
    RBSinAislamiento[k]->setChecked(true);
    ais->addWidget(RBSinAislamiento[k], 0, 0);
    ais->addWidget(RBPeriferico[k], 1, 0);
    ais->addWidget(RBContinuo[k], 2, 0);
    LD[k] = Etiqueta(("LD" + SufijoUno(k)).toUtf8().constData(), rotulos::kLongitudAislamiento);
    LRa[k] = Etiqueta(("LRa" + SufijoUno(k)).toUtf8().constData(), "Res.térm. Ra       m2K/W");
    DAislamiento[k] = editNumero("D" + SufijoUno(k), "1", "Anchura del aislamiento perimetral");
    RaAislamiento[k] = editNumero("Ra" + SufijoUno(k), "1", "Resistencia térmica del aislamiento perimetral");
    ais->addWidget(LD[k], 0, 1);
    ais->addWidget(DAislamiento[k], 0, 2);
    ais->addWidget(LRa[k], 1, 1);
    ais->addWidget(RaAislamiento[k], 1, 2);
    lay->addWidget(GBAislamiento[k], 0, 1);

    // The first three rows of the page are the ground floors, so k is also the row position.
    ControlesOpaco& c = CreaControlesFila(fila(static_cast<std::size_t>(k)));
    c.U->setToolTip(kPistaU);
    EUCTESueloTerreno[k] = editCalculado("EUCTESueloTerreno" + Sufijo(k));
    auto* composicion = new QHBoxLayout;
    composicion->addWidget(Etiqueta("", "U (W/m2K)"));
    composicion->addWidget(c.U);
    composicion->addWidget(c.Nombre, 1);
    composicion->addWidget(c.Boton);
    composicion->addWidget(c.Reh);
    composicion->addSpacing(12);
    composicion->addWidget(Etiqueta("", "U_CTE (W/m2K)"));
    composicion->addWidget(EUCTESueloTerreno[k]);
    lay->addLayout(composicion, 1, 0, 1, 3);
    if (k == 0) lay->addWidget(platform::qt::BotonAyuda("BitBtn19", "Ayuda"), 0, 2, Qt::AlignRight | Qt::AlignTop);
    lay->setColumnStretch(2, 1);
    // Shown again by the load when the count of the building reaches this type.
    if (k > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addWidget(Raya("Shape12"));

  // Other floors: seven rows each, the unconditioned space's partition and the crawl space computed.
  const char* titulosOtros[] = {"Otros Suelos Tipo 1", "Otros Suelos Tipo 2"};
  const char* rotulos[] = {"Exterior",        "Local acond/no hab.", "Local no hab./Exterior",
                           "Vacío sanitario", "Medianeras",          "mismo uso",
                           "distinto uso"};
  const char* pistasArea[] = {"Superficie horizontal al exterior (suelo en voladizo)",
                              "Superficie horizontal entre el local acondicionado y el no habitable",
                              "Superficie del cerramiento del local no habitable con el exterior",
                              "Superficie horizontal al vacío sanitario",
                              "Superficie horizontal a otro local de otra instalación acondicionado (medianera)"};
  for (int t = 0; t < kTiposOtros; ++t) {
    auto* g = Nombrado(new QGroupBox(titulosOtros[t]), t == 0 ? "GBSuelosOtrosTipo1" : "GBSuelosOtrosTipo2");
    GBSuelosOtrosTipo[t] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    const QString suf = t == 0 ? "" : "2";
    if (t == 0) {
      CBSuelosOtrosTipo = platform::qt::Lista("CBSuelosOtrosTipo");
      CBSuelosOtrosTipo->addItems({"1", "2"});
      auto* cuenta = new QHBoxLayout;
      cuenta->addWidget(Etiqueta("LabelSuelosOtrosTipo", "Tipos otros suelos"));
      cuenta->addWidget(CBSuelosOtrosTipo);
      cuenta->addStretch();
      lay->addLayout(cuenta, 0, 0, 1, 3);
    }
    lay->addWidget(Etiqueta("", rotulos::kArea), 1, 1);
    lay->addWidget(Etiqueta("", "U (W/m2K)"), 1, 2);
    lay->addWidget(Etiqueta("", "Perímetro (m)"), 1, 6);
    lay->addWidget(Etiqueta("", "U_CTE"), 1, 7);
    const QString nombresArea[] = {"ASUELOEX1" + suf, "ASUELOOL1" + suf,           "ASUELOOL3" + suf,
                                   "ASUELOOL2" + suf, "EPerimetroVacioSani" + suf, "ASUELOADI" + suf};
    // The six edits are four areas, the crawl space perimeter at index 4 and the party floor area
    // at index 5. The list of hints leaves out the perimeter, so index 5 takes the hint at
    // position 4.
    for (int i = 0; i < 6; ++i)
      AreaSueloOtro[t][i] = editNumero(nombresArea[i], "0", i == 4 ? kPistaPerimetro : pistasArea[i < 4 ? i : 4]);
    for (int r = 0; r < 7; ++r) {
      const int linea = r + 2 + (r >= 5 ? 1 : 0);  // the partitions under their own heading
      ControlesOpaco& c = CreaControlesFila(fila(static_cast<std::size_t>(kTiposTerreno + 7 * t + r)));
      c.U->setToolTip(kPistaU);
      lay->addWidget(Etiqueta("", rotulos[r]), linea, 0);
      // The two partition rows have no area. The party floor, r = 4, takes edit 5 because edit 4
      // is the perimeter.
      if (r < 5) lay->addWidget(AreaSueloOtro[t][r < 4 ? r : 5], linea, 1);
      lay->addWidget(c.U, linea, 2);
      c.Nombre->setMinimumWidth(160);
      lay->addWidget(c.Nombre, linea, 3);
      lay->addWidget(c.Boton, linea, 4);
      // Some rows have no renovation box, so code that goes through the rows must test this
      // pointer.
      if (c.Reh) lay->addWidget(c.Reh, linea, 5);
    }
    lay->addWidget(Etiqueta("", "Particiones interiores cuando delimiten unidades"), 7, 0, 1, 4);
    lay->addWidget(AreaSueloOtro[t][4], 5, 6);
    EUCTESueloOLocal[t] = editCalculado("EUCTESueloOLocal" + suf);
    EUCTESueloVacio[t] = editCalculado(t == 0 ? "EUCTESueloVacio1" : "EUCTESueloVacio2");
    lay->addWidget(EUCTESueloOLocal[t], 3, 7, 2, 1);
    lay->addWidget(EUCTESueloVacio[t], 5, 7);
    // References to the member pointers, so that what GrupoEstanquidad creates ends up in the
    // members of the right type, which the load and the stores read later.
    QButtonGroup*& items = t == 0 ? RGLNASueloItems : RGLNASuelo2Items;
    QGroupBox*& rg = t == 0 ? RGLNASuelo : RGLNASuelo2;
    rg = GrupoEstanquidad(t == 0 ? "RGLNASuelo" : "RGLNASuelo2", items);
    lay->addWidget(rg, 10, 0, 1, 8);
    if (t == 0) {
      lay->addWidget(platform::qt::BotonAyuda("BitBtn18", "Ayuda"), 2, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn27", "Ayuda"), 3, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn17", "Ayuda"), 6, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn43", "Ayuda"), 10, 8, Qt::AlignLeft);
    }
    lay->setColumnStretch(3, 1);
    if (t > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addWidget(Raya("Shape13"));
  izquierda->addStretch();

  // Right side: kind picture, layers of the slot shown, default U help.
  QVBoxLayout* derecha = ColumnaCapas(
      raiz, PaginaOpaca::Suelos, {"ColumnaSuelos", "ImageSuelo", "Shape14", "ImageBaseDatosSuelos", "DatosSuelos"});
  // These three members are second names for this page's entries in the arrays shared by the
  // opaque pages; no control is created here, so they must be read after ColumnaCapas has run.
  ImageSuelo = ImagenClasePagina[static_cast<int>(PaginaOpaca::Suelos)];
  ImageBaseDatosSuelos = ImagenCapasPagina[static_cast<int>(PaginaOpaca::Suelos)];
  DatosSuelos = DatosCapasPagina[static_cast<int>(PaginaOpaca::Suelos)];
  PUDefectoSuelosExistentes = Nombrado(new QGroupBox, "PUDefectoSuelosExistentes");
  {
    auto* l = new QGridLayout(PUDefectoSuelosExistentes);
    l->addWidget(Etiqueta("", "Ayuda valores transmitancias"), 0, 0, 1, 2);
    l->addWidget(Etiqueta("", "U (W/m2K)"), 1, 0, 1, 2);
    // The group is kept in a local variable because nothing else in this method or in the load
    // reads its choice; it just needs a first option selected.
    QButtonGroup* tipos = nullptr;
    auto* rg6 = platform::qt::GrupoRadio("RadioGroup6", "Tipología",
                                         {"Suelo exterior", "Forjado interior", "Suelo a terreno"}, tipos, this);
    platform::qt::SeleccionaGrupo(tipos, 0);
    // The cast gives null if the group has another kind of layout, and the options then stay as
    // they were placed.
    if (auto* h = qobject_cast<QHBoxLayout*>(rg6->layout())) h->setDirection(QBoxLayout::TopToBottom);
    l->addWidget(rg6, 2, 0);
    l->addWidget(platform::qt::BotonAyuda("BitBtn30", "Ayuda"), 2, 1);
  }
  derecha->addWidget(PUDefectoSuelosExistentes);
  derecha->addStretch();

  PonEnPanel(PSuelos, contenido, "ScrollSuelos");

  // Events: entries store and reload on entering and leaving; marks and insulation kinds on click.
  for (auto& k : AreaSueloTerreno)
    for (QLineEdit* e : k) EnlazaAlSalir(e, &TDefEdificio::ASUELOTE1Exit);
  // Both families share one handler because GuardaAreasSuelos goes through the entries of the
  // types in use and picks the ones that changed.
  for (auto& t : AreaSueloOtro)
    for (QLineEdit* e : t) EnlazaAlSalir(e, &TDefEdificio::ASUELOTE1Exit);
  for (const FilaOpaca& f : filas) {
    ControlesOpaco& c = ControlesOpacos[IndiceFila(f)];
    EnlazaAlSalir(c.U, &TDefEdificio::USUELOTE1Exit);
    // The clicked signal comes from the user and not from setChecked, so showing the marks of a
    // building does not store them. The marks are written by GuardaAreasSuelos, not together with
    // the U values.
    if (c.Reh) connect(c.Reh, &QCheckBox::clicked, this, [this] { CBSueloTerreno1Click(); });
  }
  for (int k = 0; k < kTiposTerreno; ++k) {
    // Depth and insulation figures use the U handler because they are stored with the U values by
    // GuardaUSuelos, in Construccion rather than in the zone.
    for (QLineEdit* e : {Profundidad[k], DAislamiento[k], RaAislamiento[k]})
      EnlazaAlSalir(e, &TDefEdificio::USUELOTE1Exit);
    for (QRadioButton* b : {RBPeriferico[k], RBContinuo[k], RBSinAislamiento[k]})
      platform::qt::AlPulsar(b, [this] { RBPerifericoClick(); });
  }
  // Clicks select the slot: every edit of a ground floor, each row of the others.
  for (int k = 0; k < kTiposTerreno; ++k) {
    QWidget* otros[] = {Profundidad[k], AreaSueloTerreno[k][1], AreaSueloTerreno[k][0], RaAislamiento[k],
                        DAislamiento[k]};
    ConectaFila(fila(static_cast<std::size_t>(k)), &TDefEdificio::CargaPaginaSuelos, otros);
  }
  for (int t = 0; t < kTiposOtros; ++t)
    for (int r = 0; r < 7; ++r) {
      // The edits besides the row's own controls that also select it: rows 0 to 3 add their area,
      // row 3 also its perimeter, and row 4 the area at index 5. The two partitions add none.
      std::vector<QWidget*> otros;
      if (r < 4) otros.push_back(AreaSueloOtro[t][r]);
      if (r == 3) otros.push_back(AreaSueloOtro[t][4]);  // the crawl space's perimeter
      if (r == 4) otros.push_back(AreaSueloOtro[t][5]);
      ConectaFila(fila(static_cast<std::size_t>(kTiposTerreno + 7 * t + r)), &TDefEdificio::CargaPaginaSuelos, otros);
    }
  // The limit and computed edits carry the walls' handlers of wall type 1, as on the walls page.
  std::vector<QLineEdit*> deMuro = {EUmaxCTESueloTerreno,     EUmaxCTESueloExterior,      EUmaxCTESueloOLocal,
                                    EUmaxCTESueloVacio,       EUmaxCTESueloDUsoMedianera, EUmaxCTESueloInteriorMUso,
                                    EUmaxCTESueloInteriorDUso};
  // The computed edits exist only after the two loops above, so the list is completed here.
  deMuro.insert(deMuro.end(), std::begin(EUCTESueloTerreno), std::end(EUCTESueloTerreno));
  deMuro.insert(deMuro.end(), std::begin(EUCTESueloOLocal), std::end(EUCTESueloOLocal));
  deMuro.insert(deMuro.end(), std::begin(EUCTESueloVacio), std::end(EUCTESueloVacio));
  EnlazaComoMuro(deMuro);
  // This signal also fires when code moves the index, which is why the load blocks both lists
  // before setting them. Connecting here, after the items were added, keeps the first selection
  // from changing the building.
  connect(CBSuelosTipo, &QComboBox::currentIndexChanged, this, [this] { CBSuelosTipoChange(); });
  connect(CBSuelosOtrosTipo, &QComboBox::currentIndexChanged, this, [this] { CBSuelosOtrosTipoChange(); });
  platform::qt::AlPulsar(RGLNASueloItems, [this] { RGLNASueloClick(); });
  platform::qt::AlPulsar(RGLNASuelo2Items, [this] { RGLNASuelo2Click(); });
  return contenido;
}

// ---------------- load ----------------

void TDefEdificio::GuardaPaginaSuelos() {
  // The two stores cover different ground: this one writes the compositions and Construccion, the
  // next one the areas and marks of zone 0. Neither reloads the page, so the edits not yet stored
  // by the first are still there for the second.
  GuardaUSuelos();
  GuardaAreasSuelos();
}

void TDefEdificio::TSSuelosShow() {
  // Done on entering the page but not in the reloads that follow an edit, which call
  // CargaPaginaSuelos directly and leave the views alone.
  LimpiaVistasPagina(PaginaOpaca::Suelos);
  CargaPaginaSuelos();
}

void TDefEdificio::CargaPaginaSuelos() {
  // Fills the page in an order that matters: limits and counts, then the rows, insulation and
  // areas, and after them the computed U values, which are read from the edits just filled. The
  // comparison with the limits comes later still because it needs those results. Every store
  // handler that reloads ends here.
  Edificio& e = Activo();
  MuestraModoPaginaOpaca(PUDefectoSuelosExistentes, "Suelos");
  // A zone without limits shows them blank and compares nothing.
  const auto limites = LimitesZonaActiva("los suelos");
  auto ponLimite = [&](QLineEdit* edit, LimiteU l) { PonLimite(edit, limites, l); };
  ponLimite(EUmaxCTESueloTerreno, LimiteU::CerraTerrMax);
  // The floor over an unconditioned space and the one over a crawl space are held to the same
  // limit, shown in two edits.
  ponLimite(EUmaxCTESueloOLocal, LimiteU::ParticionMax);
  ponLimite(EUmaxCTESueloVacio, LimiteU::ParticionMax);
  ponLimite(EUmaxCTESueloExterior, LimiteU::SueloExtMax);
  ponLimite(EUmaxCTESueloDUsoMedianera, LimiteU::ParticionMedianeraMax);
  ponLimite(EUmaxCTESueloInteriorMUso, LimiteU::ParticionesIntMaxHz);
  ponLimite(EUmaxCTESueloInteriorDUso, LimiteU::ParticionesDUsoMax);
  // Gives the limit edit for rows compared by their own U. Other kinds give null and are skipped,
  // as the ground, unconditioned space and crawl space limits are compared with the computed U
  // values instead.
  auto limiteDe = [this](LimiteU l) -> QLineEdit* {
    switch (l) {
      case LimiteU::SueloExtMax: return EUmaxCTESueloExterior;
      case LimiteU::ParticionMedianeraMax: return EUmaxCTESueloDUsoMedianera;
      case LimiteU::ParticionesIntMaxHz: return EUmaxCTESueloInteriorMUso;
      case LimiteU::ParticionesDUsoMax: return EUmaxCTESueloInteriorDUso;
      default: return nullptr;
    }
  };

  const Construccion c = e.GetConstruccion();
  {
    // Without the blockers, setting an index would run the count handlers, which change the types
    // of the building and call this load again.
    const QSignalBlocker b1(CBSuelosTipo), b2(CBSuelosOtrosTipo);
    CBSuelosTipo->setCurrentIndex(c.UltimoTipoSueloTerreno);
    CBSuelosOtrosTipo->setCurrentIndex(c.UltimoTipoSueloOtro);
  }
  const int ultimoTerreno = UltimoTipo(c, FamiliaOpaca::SueloTerreno);
  const int ultimoOtro = UltimoTipo(c, FamiliaOpaca::SueloOtro);
  // Starts at 1 because the first type is not hidden by any count.
  for (int k = 1; k < kTiposTerreno; ++k) GBSuelosTipo[k]->setVisible(ultimoTerreno >= k);
  GBSuelosOtrosTipo[1]->setVisible(ultimoOtro >= 1);

  // Types out of use are neither shown nor computed nor compared: their hidden
  // controls may still hold what another building showed.
  const auto filas = FilasDePagina(PaginaOpaca::Suelos);
  for (const FilaOpaca& f : filas) {
    if (!FilaEnUso(f, c)) continue;
    // Refers to the composition held by the building, not to a copy; GuardaUSuelos writes through
    // the same lookup.
    const composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(f.slot));
    ControlesOpaco& ctl = ControlesOpacos[IndiceFila(f)];
    PonNumero(ctl.U, comp.U, 2);
    ctl.Nombre->setText(platform::qt::Q(comp.Nombre));
    // A U that follows from the layers is not typed.
    platform::qt::EditEditable(ctl.U, comp.NumCapas() == 0);
    FondoEdit(ctl.U, comp.NumCapas() == 0 ? QColor(Qt::white) : ColorPlata());
  }
  // Reads the text on the page instead of the stored value, so the computed figures agree with
  // what the user sees. A U held as 0.456 and shown as 0,46 enters the calculation as 0.46.
  auto n = [](const QLineEdit* x) { return TFunBas::LeeNumero(S(x->text())); };
  // Both bounds are needed: the first leaves out hidden types, the second keeps a count read from
  // a file from running past the three sets of controls.
  for (int k = 0; k <= ultimoTerreno && k < kTiposTerreno; ++k) {
    const auto i = static_cast<std::size_t>(k);
    PonTecleado(Profundidad[k], c.Profundidad_suelo_enterrado_m[i], 1);
    PonTecleado(DAislamiento[k], c.D_Longitud_aislamiento_m[i], 1);
    PonTecleado(RaAislamiento[k], c.Ra_Resitencia_aislante_m2K_W[i], 2);
    const std::string& tipo = c.Tipo_aislamiento_suelo[i];
    MuestraAislamiento(RBPeriferico[k], RBContinuo[k], RBSinAislamiento[k], tipo);
    // Edge insulation shows width and resistance, continuous insulation the resistance alone, and
    // no insulation neither. A kind that is none of the three leaves the visibility as it was.
    if (tipo == "Continuo" || tipo == "Periferico" || tipo == "SinAislamiento") {
      LD[k]->setVisible(tipo == "Periferico");
      DAislamiento[k]->setVisible(tipo == "Periferico");
      LRa[k]->setVisible(tipo != "SinAislamiento");
      RaAislamiento[k]->setVisible(tipo != "SinAislamiento");
    }
    // The depth as shown decides both whether the floor counts as buried and whether its
    // edge insulation is asked for.
    GBAislamiento[k]->setVisible(n(Profundidad[k]) <= 0.5f);
  }
  for (int t = 0; t <= ultimoOtro && t < kTiposOtros; ++t) {
    QButtonGroup* g = t == 0 ? RGLNASueloItems : RGLNASuelo2Items;
    // Selecting the stored level must not look like a click, which would write it back while the
    // page is still loading.
    const QSignalBlocker b(g);
    platform::qt::SeleccionaGrupoAcotado(g, c.Renovacion_Otro_Local_suelo[static_cast<std::size_t>(t)]);
  }

  // A reference to the zone itself, unlike Construccion, which is handled as a copy that has to be
  // set again.
  Recinto& z = *e.GetRecinto(0);
  for (int k = 0; k <= ultimoTerreno && k < kTiposTerreno; ++k)
    for (const Entrada& en : EntradasDeTipo(*this, z, FamiliaOpaca::SueloTerreno, k))
      PonTecleado(en.edit, *en.campo, en.decimales);
  for (int t = 0; t <= ultimoOtro && t < kTiposOtros; ++t)
    for (const Entrada& en : EntradasDeTipo(*this, z, FamiliaOpaca::SueloOtro, t))
      PonTecleado(en.edit, *en.campo, en.decimales);

  // Computed U, from the edits as shown. A figure missing is not a U of 0: it is shown as incomplete.
  bool completa[3][kTiposTerreno] = {};  // ground floors, partitions, crawl spaces
  for (int k = 0; k < kTiposTerreno; ++k) {
    if (k > ultimoTerreno) continue;
    const ControlesOpaco& suelo = ControlesOpacos[IndiceFila(filas[static_cast<std::size_t>(k)])];
    const char* tipo = RBSinAislamiento[k]->isChecked() ? "SinAislamiento"
                       : RBContinuo[k]->isChecked()     ? "Continuo"
                       : RBPeriferico[k]->isChecked()   ? "Periferico"
                                                        : nullptr;
    // With no button checked, as happens with an unrecognised kind, the stored text is used
    // instead of a default.
    const std::string aislamiento = tipo ? tipo : c.Tipo_aislamiento_suelo[static_cast<std::size_t>(k)];
    // These are the figures without which the result counts as incomplete. Depth and insulation go
    // straight to USuelo and are not in the list, so a depth of 0 is a valid floor at ground
    // level.
    const float datos[] = {n(suelo.U), n(AreaSueloTerreno[k][0]), n(AreaSueloTerreno[k][1])};
    completa[0][k] = MuestraUCalculada(EUCTESueloTerreno[k], datos,
                                       TFunBas::USuelo(datos[0], datos[1], datos[2], n(Profundidad[k]), aislamiento,
                                                       n(DAislamiento[k]), n(RaAislamiento[k])),
                                       "Faltan la U, el área o el perímetro exterior del suelo");
  }
  for (int t = 0; t < kTiposOtros; ++t) {
    if (t > ultimoOtro) continue;
    // The slots are found by name and dereferenced, so the names must exist among the opaque rows.
    // Type 1 uses SueloVent1, MuroExt8 and SueloOtro1; type 2 uses SueloVent3, MuroExt9 and
    // SueloOtro3.
    const ControlesOpaco& forjado = *Opaco(t == 0 ? "SueloVent1" : "SueloVent3");
    const ControlesOpaco& local = *Opaco(t == 0 ? "MuroExt8" : "MuroExt9");
    const ControlesOpaco& vacio = *Opaco(t == 0 ? "SueloOtro1" : "SueloOtro3");
    const float particion[] = {n(AreaSueloOtro[t][1]), n(forjado.U), n(AreaSueloOtro[t][2]), n(local.U)};
    // A negative index, meaning no option selected, is taken as level 0.
    const int nivel = std::max(0, platform::qt::IndiceGrupo(t == 0 ? RGLNASueloItems : RGLNASuelo2Items));
    completa[1][t] =
        MuestraUCalculada(EUCTESueloOLocal[t], particion,
                          TFunBas::UParticionNoHabitable(particion[0], particion[1], particion[2], particion[3], nivel),
                          "Faltan el área o la U del forjado o del cerramiento del local no habitable");
    // The perimeter is passed to USueloCamara but is not in this list, so leaving it at 0 does not
    // mark the result as incomplete.
    const float camara[] = {n(vacio.U), n(AreaSueloOtro[t][3])};
    completa[2][t] = MuestraUCalculada(EUCTESueloVacio[t], camara,
                                       TFunBas::USueloCamara(camara[0], camara[1], n(AreaSueloOtro[t][4])),
                                       "Faltan la U o el área del suelo sobre el vacío sanitario");
  }

  // The panels are coloured before the comparison, so that a limit mark is the last colour an edit
  // receives.
  ColoreaPaneles(estado_.EsquemaColor);

  // Red above the limit; in an existing building only the renovated elements count.
  if (CompruebaLimites()) {
    const auto marca = [this](QLineEdit* edit, QLineEdit* limite, int flag) { MarcaLimite(edit, limite, flag); };
    // Takes rows that are in use, have a limit and have an edit for it on this page; the three
    // conditions are independent and a row failing one is skipped.
    for (const FilaOpaca& f : filas)
      if (f.limite && FilaEnUso(f, c))
        if (QLineEdit* lim = limiteDe(*f.limite)) marca(ControlesOpacos[IndiceFila(f)].U, lim, f.marca);
    // Adding k to the first flag requires the renovation flags of the three ground floors to be
    // consecutive: k = 2 uses RSueloTerreno1Reh + 2. An incomplete U is not compared.
    for (int k = 0; k < kTiposTerreno; ++k)
      if (completa[0][k]) marca(EUCTESueloTerreno[k], EUmaxCTESueloTerreno, RSueloTerreno1Reh + k);
    // The same rule holds for the flags of the two other-floors types, where t is 0 or 1.
    for (int t = 0; t < kTiposOtros; ++t) {
      if (completa[1][t]) marca(EUCTESueloOLocal[t], EUmaxCTESueloOLocal, RSueloOLocal1Reh + t);
      if (completa[2][t]) marca(EUCTESueloVacio[t], EUmaxCTESueloVacio, RSueloVacio1Reh + t);
    }
  }

  for (const FilaOpaca& f : filas)
    if (QCheckBox* box = ControlesOpacos[IndiceFila(f)].Reh) {
      // Blocked so that showing the mark does not set off handlers; a value other than 1 shows as
      // unchecked.
      const QSignalBlocker b(box);
      box->setChecked(z.MarcasRehabilitacion[static_cast<std::size_t>(f.marca)] == 1);
    }
}

// ---------------- stores ----------------

void TDefEdificio::GuardaAreasSuelos() {
  // Writes marks, areas and perimeters straight into zone 0, so nothing has to be set back at the
  // end. Construccion is read here just to know which types are in use.
  Edificio& e = Activo();
  const Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  // Rows out of use keep the mark they had, since their hidden boxes may not belong to this
  // building.
  for (const FilaOpaca& f : FilasDePagina(PaginaOpaca::Suelos))
    if (QCheckBox* box = ControlesOpacos[IndiceFila(f)].Reh)
      if (FilaEnUso(f, c)) z.MarcasRehabilitacion[static_cast<std::size_t>(f.marca)] = box->isChecked() ? 1 : 0;
  // An area is held to what a floor of the building holds (engine/Cotas.h).
  const TFunBas::Parametro area = edificio::AreaCubierta(e);
  auto guarda = [&](FamiliaOpaca familia, int tipos) {
    // The count of the building stops the loop before hidden types, and tipos keeps it within the
    // controls that exist.
    for (int k = 0; k < tipos && k <= UltimoTipo(c, familia); ++k)
      for (const Entrada& en : EntradasDeTipo(*this, z, familia, k)) {
        // Only a value typed is taken, as typed; a text the entry refuses leaves the value it held.
        if (!Cambiado(en.edit)) continue;
        *en.campo = std::string_view(en.clave) == "Area" ? Tecleado(en.edit, area, *en.campo)
                                                         : Tecleado(en.edit, en.clave, *en.campo);
        // Shows the value now held, so a refused text is replaced by the earlier figure instead of
        // staying on the page.
        PonTecleado(en.edit, *en.campo, en.decimales);
      }
  };
  guarda(FamiliaOpaca::SueloTerreno, kTiposTerreno);
  guarda(FamiliaOpaca::SueloOtro, kTiposOtros);
}

namespace {

// The edge insulation kind of a ground floor from its buttons; none checked keeps `antes`.
std::string TipoAislamiento(const QRadioButton* periferico, const QRadioButton* continuo, const QRadioButton* sin,
                            const std::string& antes) {
  // Writes the same three strings that MuestraAislamiento compares. The buttons are exclusive, so
  // the order of the tests does not affect the result.
  if (sin->isChecked()) return "SinAislamiento";
  if (continuo->isChecked()) return "Continuo";
  if (periferico->isChecked()) return "Periferico";
  // Reached when the kind held is none of the three, so saving the page does not overwrite a kind
  // it cannot show.
  return antes;
}

}  // namespace

void TDefEdificio::GuardaUSuelos() {
  // Goes through the rows in use and writes to two places: the U values directly into the
  // compositions, and depth, insulation and airtightness into a copy of Construccion that is set
  // once at the end.
  Edificio& e = Activo();
  Construccion c = e.GetConstruccion();
  const auto filas = FilasDePagina(PaginaOpaca::Suelos);
  // A refused text keeps the value the field holds.
  auto valida = [this](QLineEdit* x, const char* clave, int decimales, float anterior) {
    // An unchanged edit gives back the full value held, so the decimals hidden by the display are
    // not lost.
    if (!Cambiado(x)) return anterior;
    const float v = Tecleado(x, clave, anterior);
    // Runs after a refusal too, when v is the earlier value, and so brings the edit back in line
    // with the building.
    PonTecleado(x, v, decimales);
    return v;
  };
  auto guardaU = [&](const FilaOpaca& f) {
    composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(f.slot));
    // A U that follows from the layers keeps its full value: the edit only shows it.
    if (comp.NumCapas() > 0) return;
    comp.U = valida(ControlesOpacos[IndiceFila(f)].U, "CoefU", 2, comp.U);
  };
  for (const FilaOpaca& f : filas) {
    if (!FilaEnUso(f, c)) continue;
    guardaU(f);
    // The type number of the row is the index into the arrays of Construccion as well as into the
    // controls of its family.
    const auto k = static_cast<std::size_t>(f.tipo);
    if (f.familia == FamiliaOpaca::SueloTerreno) {
      // Each ground floor has one row, so its depth and insulation are stored once per pass.
      c.Profundidad_suelo_enterrado_m[k] = valida(Profundidad[f.tipo], "Long", 1, c.Profundidad_suelo_enterrado_m[k]);
      c.D_Longitud_aislamiento_m[k] = valida(DAislamiento[f.tipo], "Long", 1, c.D_Longitud_aislamiento_m[k]);
      c.Ra_Resitencia_aislante_m2K_W[k] = valida(RaAislamiento[f.tipo], "Resist", 2, c.Ra_Resitencia_aislante_m2K_W[k]);
      c.Tipo_aislamiento_suelo[k] = TipoAislamiento(RBPeriferico[f.tipo], RBContinuo[f.tipo], RBSinAislamiento[f.tipo],
                                                    c.Tipo_aislamiento_suelo[k]);
    } else if (f.slot == "SueloInt3" || f.slot == "SueloInt4") {  // the last row of an other-floors type
      // Done on one row per type, since the seven rows share a single level. A group with no
      // selection is stored as 0.
      c.Renovacion_Otro_Local_suelo[k] =
          std::max(0, platform::qt::IndiceGrupo(f.tipo == 0 ? RGLNASueloItems : RGLNASuelo2Items));
    }
  }
  // Must come after the loop: the figures of the ground floors and the levels live in the copy
  // until this line.
  e.SetConstruccion(c);
}

void TDefEdificio::ASUELOTE1Exit() {
  // Storing has to come first, because the reload writes the edits again and would replace the
  // text just typed. The reload then refreshes the computed U values that depend on the area.
  GuardaAreasSuelos();
  CargaPaginaSuelos();
}

void TDefEdificio::CBSueloTerreno1Click() {
  // The store also covers areas typed and still pending, so the reload after it does not discard
  // them.
  GuardaAreasSuelos();
  CargaPaginaSuelos();
}

void TDefEdificio::USUELOTE1Exit() {
  // Takes the U, depth, width and resistance edits; the reload that follows recomputes the U of
  // the floor and decides whether its insulation box is shown.
  GuardaUSuelos();
  CargaPaginaSuelos();
}

void TDefEdificio::RBPerifericoClick() {
  Construccion c = Activo().GetConstruccion();
  // Only the ground floors in use: the buttons of a hidden one may still show another building.
  for (int k = 0; k < kTiposTerreno && k <= c.UltimoTipoSueloTerreno; ++k) {
    std::string& tipo = c.Tipo_aislamiento_suelo[static_cast<std::size_t>(k)];
    // The kind held is passed as the fallback, so a click in one ground floor does not alter
    // another one with no button checked.
    tipo = TipoAislamiento(RBPeriferico[k], RBContinuo[k], RBSinAislamiento[k], tipo);
  }
  // Has to come before the reload, which sets the buttons from the stored kind and would otherwise
  // undo the click.
  Activo().SetConstruccion(c);
  CargaPaginaSuelos();
}

// ---------------- counts ----------------

void TDefEdificio::CBSuelosTipoChange() {
  // The index is the last type in use, so going from "1" to "2" passes 1.
  const int nuevo = CBSuelosTipo->currentIndex();
  // The new count is handed over as a function, so CambiaTiposOpacos decides if it is applied. It
  // captures nuevo by reference and so must run before this handler returns.
  CambiaTiposOpacos(Activo(), FamiliaOpaca::SueloTerreno, nuevo,
                    [&](Construccion& c) { c.UltimoTipoSueloTerreno = nuevo; });
  CargaPaginaSuelos();  // a kept count is shown again
}

void TDefEdificio::CBSuelosOtrosTipoChange() {
  const int nuevo = CBSuelosOtrosTipo->currentIndex();
  // Works like the ground-floor count, on the other family and its own last-type field.
  CambiaTiposOpacos(Activo(), FamiliaOpaca::SueloOtro, nuevo, [&](Construccion& c) { c.UltimoTipoSueloOtro = nuevo; });
  CargaPaginaSuelos();
}

void TDefEdificio::RGLNASueloClick() {
  // Writes entry 0, the level of the first other-floors type, and leaves the second as it is.
  Construccion c = Activo().GetConstruccion();
  c.Renovacion_Otro_Local_suelo[0] = std::max(0, platform::qt::IndiceGrupo(RGLNASueloItems));
  Activo().SetConstruccion(c);
}

void TDefEdificio::RGLNASuelo2Click() {
  Construccion c = Activo().GetConstruccion();
  // Entry 1 belongs to the second type; no selection is stored as level 0, as in GuardaUSuelos.
  c.Renovacion_Otro_Local_suelo[1] = std::max(0, platform::qt::IndiceGrupo(RGLNASuelo2Items));
  Activo().SetConstruccion(c);
}
