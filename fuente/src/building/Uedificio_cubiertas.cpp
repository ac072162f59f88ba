// Roofs page ("Cubiertas"): three horizontal, three inclined and two
// other-roofs types, on the opaque rows of FilasOpacas. Areas and marks live in
// zone 0, U values in the compositions of the rows, counts and airtightness
// levels in Construccion.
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
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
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

// The position in this list is the orientation index used for AreaTechoIncl and for the members
// that MiembrosDeTipo returns for an inclined type, so the order must stay the same in all three.
// The text is also part of the edits' object names: "SO" with suffix "12" gives ACUBIERTASO12 and
// ACUBIERTASO12Sombra.
constexpr const char* kColumnasIncl[] = {"N", "O", "SO", "S", "SE", "E"};

// The same members with the edits that show them.
struct AreaTecho {
  // Edit and member always travel as a pair, so loading and storing run over the same list and
  // cannot mix up two areas. The float pointers lead into the Recinto given to AreasDeTipo and are
  // good only as long as it is.
  QLineEdit* total;
  float* mTotal;
  QLineEdit* sombra;  // null where the member has no shade part
  float* mSombra;
};
// Pairs the members of one roof type with their edits by position: member i belongs to column i of
// an inclined type or to row i of an other-roofs type. tipo is zero-based, and a new member needs
// its edit at the same index.
std::vector<AreaTecho> AreasDeTipo(TDefEdificio& w, Recinto& z, FamiliaOpaca f, int tipo) {
  std::vector<AreaTecho> v;
  const auto miembros = MiembrosDeTipo(z, f, tipo);
  for (std::size_t i = 0; i < miembros.size(); ++i) {
    const MiembroArea& m = miembros[i];
    switch (f) {
      // A horizontal type has one total and one shade edit, so the member index plays no part
      // here.
      case FamiliaOpaca::CubiertaHz:
        v.push_back({w.AreaTechoHz[tipo][0], m.total, w.AreaTechoHz[tipo][1], m.sombra});
        break;
      case FamiliaOpaca::CubiertaIncl:
        v.push_back({w.AreaTechoIncl[tipo][i][0], m.total, w.AreaTechoIncl[tipo][i][1], m.sombra});
        break;
      // The other-roofs family comes through here. Its areas have no shade part, and the two nulls
      // tell load and store to skip it.
      default: v.push_back({w.AreaTechoOtro[tipo][i], m.total, nullptr, nullptr}); break;
    }
  }
  return v;
}

struct FamiliaTecho {
  FamiliaOpaca familia;
  int tipos;
};
// tipos bounds the loops over types and has to agree with the first dimension of the edit arrays:
// three horizontal, three inclined, two others. The number in use comes from UltimoTipo and may be
// lower.
constexpr FamiliaTecho kFamilias[] = {
    {FamiliaOpaca::CubiertaHz, 3}, {FamiliaOpaca::CubiertaIncl, 3}, {FamiliaOpaca::CubiertaOtra, 2}};

}  // namespace

// ---------------- building the page ----------------

QWidget* TDefEdificio::ConstruyeCubiertas() {
  // Creates the controls first, puts them in the panel and connects the signals last. Filling a
  // combo moves its current index, so with earlier connections the change handlers would run on a
  // half-built page.
  auto* contenido = Nombrado(new QWidget, "PaginaCubiertas");
  auto* raiz = new QHBoxLayout(contenido);
  auto* izquierda = new QVBoxLayout;
  raiz->addLayout(izquierda, 1);

  // Counts and colour.
  auto* cabecera = new QGridLayout;
  CBTechosHzTipo = platform::qt::Lista("CBTechosHzTipo");
  // What is stored is the item index and not the number shown: "1" is 0 and "3" is 2. The
  // UltimoTipo fields therefore hold the last type in use, zero-based.
  CBTechosHzTipo->addItems({"1", "2", "3"});
  CBColorCubiertas = platform::qt::Lista("CBColorCubiertas");
  CBColorCubiertas->addItems({"Claro/pastel", "Medio", "Oscuro"});
  CBTechosInclTipo = platform::qt::Lista("CBTechosInclTipo");
  CBTechosInclTipo->addItems({"1", "2", "3"});
  CBTechosOtrosTipo = platform::qt::Lista("CBTechosOtrosTipo");
  CBTechosOtrosTipo->addItems({"1", "2"});
  cabecera->addWidget(Etiqueta("LabelTechosHzTipo", "Tipos cubierta horizontal"), 0, 0);
  cabecera->addWidget(CBTechosHzTipo, 0, 1);
  cabecera->addWidget(Etiqueta("LabelColorCubiertas", "Color exterior"), 0, 2);
  cabecera->addWidget(CBColorCubiertas, 0, 3);
  cabecera->addWidget(Etiqueta("LabelTechosInclTipo", "Tipos cubierta inclinada"), 0, 4);
  cabecera->addWidget(CBTechosInclTipo, 0, 5);
  cabecera->addWidget(Etiqueta("LabelTechosOtrosTipo", "Tipos otras cubiertas"), 0, 6);
  cabecera->addWidget(CBTechosOtrosTipo, 0, 7);
  cabecera->setColumnStretch(8, 1);
  izquierda->addLayout(cabecera);

  // Code limits, with the help of each code year and of how U is computed.
  const LimitePagina lims[] = {
      {&EUmaxCTECubiertaExt, "EUmaxCTECubiertaExt", "Ext. horiz."},
      {&EUmaxCTECubiertaExtInc, "EUmaxCTECubiertaExtInc", "Ext. incl."},
      {&EUmaxCTECubiertaOLocal, "EUmaxCTECubiertaOLocal", "Local no hab."},
      {&EUmaxCTECubiertaTerreno, "EUmaxCTECubiertaTerreno", "Terreno"},
      {&EUmaxCTECubiertaDUsoMedianera, "EUmaxCTECubiertaDUsoMedianera", "Medianeras"},
      {&EUmaxCTECubiertaInteriorMUso, "EUmaxCTECubiertaInteriorMUso", "Mismo uso"},
      {&EUmaxCTECubiertaInteriorDUso, "EUmaxCTECubiertaInteriorDUso", "Distinto uso"},
  };
  QGroupBox* limites =
      GrupoLimites("GBLimitesCubiertas", lims, {"BitBtn52", "BitBtn9", "BitBtn61", "BitBtn54"}, "BitBtn11");
  izquierda->addWidget(limites);
  izquierda->addWidget(Raya("Shape7"));

  const auto filas = FilasDePagina(PaginaOpaca::Cubiertas);
  // The page's rows are addressed by position: 0 to 2 horizontal, 3 to 5 inclined, 6 to 11 first
  // other type, 12 to 17 second. Inserting or reordering a row of this page shifts the sums below,
  // here and in the connections at the end.
  auto fila = [&](std::size_t i) -> const FilaOpaca& { return filas[i]; };
  auto editArea = [](const QString& nombre) {
    auto* e = Edit(nombre.toUtf8().constData(), "0");
    e->setFixedWidth(58);
    return e;
  };

  // Horizontal roofs: total, shade, U, composition.
  const char* titulosHz[] = {"Ext. Horiz Tipo 1", "Ext. Horiz Tipo 2", "Ext. Horiz Tipo 3"};
  for (int k = 0; k < 3; ++k) {
    auto* g = Nombrado(new QGroupBox(titulosHz[k]), QString("GBTechosHzTipo%1").arg(k + 1).toUtf8().constData());
    GBTechosHzTipo[k] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    const QString suf = k == 0 ? "" : QString::number(k + 1);  // ACUBIERTAH1, ACUBIERTAH12, ACUBIERTAH13
    AreaTechoHz[k][0] = editArea("ACUBIERTAH1" + suf);
    AreaTechoHz[k][1] = editArea("ACUBIERTAH2" + suf);
    // The rows' controls are reached again through ControlesOpacos and IndiceFila when signals are
    // connected and when the page is loaded or stored, so no separate member is kept for them.
    ControlesOpaco& c = CreaControlesFila(fila(static_cast<std::size_t>(k)));
    lay->addWidget(Etiqueta("", "Área m2 total"), 0, 0);
    lay->addWidget(Etiqueta("", "Área m2 Sombra "), 0, 1);
    lay->addWidget(Etiqueta("", "     U       (W/m2K)"), 0, 2);
    lay->addWidget(AreaTechoHz[k][0], 1, 0);
    lay->addWidget(AreaTechoHz[k][1], 1, 1);
    lay->addWidget(c.U, 1, 2);
    c.Nombre->setMinimumWidth(260);
    lay->addWidget(c.Nombre, 1, 3);
    lay->addWidget(c.Boton, 1, 4);
    lay->addWidget(c.Reh, 1, 5);
    if (k == 0) lay->addWidget(platform::qt::BotonAyuda("BitBtn23", "Ayuda"), 0, 6, Qt::AlignRight);
    lay->setColumnStretch(3, 1);
    // Types beyond the first are built but hidden, so their pointers are valid at once.
    // CargaPaginaCubiertas shows them according to the count held.
    if (k > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addWidget(Raya("Shape8"));

  // Inclined roofs: six orientation columns of total and shade, one U.
  const char* titulosIncl[] = {"Ext.Incl.1", "Ext.Incl.2", "Ext.Incl.3"};
  for (int k = 0; k < 3; ++k) {
    auto* g = Nombrado(new QGroupBox(titulosIncl[k]), QString("GBTechosInclTipo%1").arg(k + 1).toUtf8().constData());
    GBTechosInclTipo[k] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    const QString suf = QString::number(k == 0 ? 1 : 10 + k + 1);  // "1", "12", "13"
    lay->addWidget(Etiqueta("", "Área m2 total"), 1, 0);
    lay->addWidget(Etiqueta("", "Área m2 Sombra "), 2, 0);
    for (int o = 0; o < 6; ++o) {
      // The first column gathers three orientations under one title, while its edits are named
      // with the plain "N" of kColumnasIncl.
      const QString titulo = o == 0 ? (k == 0 ? "N,NE,NO." : "N,NE,NO..") : kColumnasIncl[o];
      lay->addWidget(Etiqueta("", titulo.toUtf8().constData()), 0, 1 + o, Qt::AlignCenter);
      const QString base = QString("ACUBIERTA") + kColumnasIncl[o] + suf;
      AreaTechoIncl[k][o][0] = editArea(base);
      AreaTechoIncl[k][o][1] = editArea(base + "Sombra");
      lay->addWidget(AreaTechoIncl[k][o][0], 1, 1 + o);
      lay->addWidget(AreaTechoIncl[k][o][1], 2, 1 + o);
    }
    // One row serves the whole inclined type: the six orientations have their own areas but share
    // this U and composition. Type 2 (k = 1) takes row 4.
    ControlesOpaco& c = CreaControlesFila(fila(static_cast<std::size_t>(3 + k)));
    lay->addWidget(Etiqueta("", "     U       (W/m2K)"), 0, 7);
    lay->addWidget(c.U, 1, 7);
    auto* nombre = new QHBoxLayout;
    nombre->addWidget(c.Nombre, 1);
    nombre->addWidget(c.Boton);
    nombre->addWidget(c.Reh);
    // Name, button and box sit in a layout of their own under the U and span columns 7 to 9, which
    // leaves the widths of the orientation columns alone.
    lay->addLayout(nombre, 2, 7, 1, 3);
    if (k == 0) lay->addWidget(platform::qt::BotonAyuda("BitBtn58", "Ayuda"), 0, 9, Qt::AlignRight);
    lay->setColumnStretch(8, 1);
    if (k > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addWidget(Raya("Shape9"));

  // Other roofs: attic ceiling and roof (with the partition's U), party, buried, interior partitions.
  const char* titulosOtros[] = {"Otras Cubiertas Tipo 1", "Otras Cubiertas Tipo 2"};
  const char* rotulos[] = {"Local/Buhardilla", "Buhardilla/Exterior", "Medianeras", "Cubierta enterrada..............",
                           "mismo uso",        "distinto uso"};
  const char* nombresArea[2][4] = {{"ACUBIERTAOL1", "ACUBIERTAOL3", "ACUBIERTAADI", "ACUBIERTATER"},
                                   {"ACUBIERTAOL12", "ACUBIERTAOL32", "ACUBIERTAADI2", "ACUBIERTATER2"}};
  for (int t = 0; t < 2; ++t) {
    auto* g = Nombrado(new QGroupBox(titulosOtros[t]), t == 0 ? "GBTechosOtrosTipo1" : "GBTechosOtrosTipo2");
    GBTechosOtrosTipo[t] = g;
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(1);
    lay->addWidget(Etiqueta("", rotulos::kArea), 0, 1);
    lay->addWidget(Etiqueta("", "U (W/m2K)"), 0, 2);
    lay->addWidget(Etiqueta("", "U_CTE"), 0, 6);
    lay->addWidget(Etiqueta("", "(W/m2K)"), 0, 7);
    for (int r = 0; r < 6; ++r) {
      // Six rows per type follow the six horizontal and inclined ones. The buried roof of the
      // second type (t = 1, r = 3) is row 6 + 6 + 3 = 15.
      ControlesOpaco& c = CreaControlesFila(fila(static_cast<std::size_t>(6 + 6 * t + r)));
      lay->addWidget(Etiqueta("", rotulos[r]), r + 1, 0);
      // Only the first four rows have an area. The two interior partitions carry just U and
      // composition, so AreaTechoOtro has no index 4 or 5 to read.
      if (r < 4) {
        AreaTechoOtro[t][r] = editArea(nombresArea[t][r]);
        lay->addWidget(AreaTechoOtro[t][r], r + 1, 1);
      }
      lay->addWidget(c.U, r + 1, 2);
      c.Nombre->setMinimumWidth(220);
      lay->addWidget(c.Nombre, r + 1, 3);
      lay->addWidget(c.Boton, r + 1, 4);
      // Some rows may have no renovation box, so the pointer is tested here and wherever the boxes
      // are connected, loaded or stored.
      if (c.Reh) lay->addWidget(c.Reh, r + 1, 5);
    }
    // A reference to the member pointer lets one loop body fill the controls of either type. The
    // same is done for the airtightness group and its buttons below.
    QLineEdit*& eu = t == 0 ? EUCTECubiertaOLocal : EUCTECubiertaOLocal2;
    eu = Edit(t == 0 ? "EUCTECubiertaOLocal" : "EUCTECubiertaOLocal2", "0");
    eu->setReadOnly(true);
    eu->setFixedWidth(60);
    FondoEdit(eu, ColorPlata());
    // Spans the attic ceiling and the attic roof rows, since its figure is worked out from the
    // area and U of both.
    lay->addWidget(eu, 1, 6, 2, 1);
    QButtonGroup*& items = t == 0 ? RGLNATechoItems : RGLNATecho2Items;
    QGroupBox*& rg = t == 0 ? RGLNATecho : RGLNATecho2;
    rg = GrupoEstanquidad(t == 0 ? "RGLNATecho" : "RGLNATecho2", items);
    lay->addWidget(rg, 7, 0, 1, 8);
    if (t == 0) {
      lay->addWidget(platform::qt::BotonAyuda("BitBtn22", "Ayuda"), 1, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn16", "Ayuda"), 3, 8, Qt::AlignLeft);
      lay->addWidget(platform::qt::BotonAyuda("BitBtn42", "Ayuda"), 7, 8, Qt::AlignLeft);
    }
    lay->setColumnStretch(3, 1);
    if (t > 0) g->hide();
    izquierda->addWidget(g);
  }
  izquierda->addWidget(Raya("Shape10"));
  izquierda->addStretch();

  // Right side: kind picture, layers of the slot shown, default U help.
  QVBoxLayout* derecha =
      ColumnaCapas(raiz, PaginaOpaca::Cubiertas,
                   {"ColumnaCubiertas", "ImageTecho", "Shape15", "ImageBaseDatosCubiertas", "DatosCubiertas"});
  // These members are second names for the page's entries in the shared arrays, read after
  // ColumnaCapas has set up the column.
  ImageTecho = ImagenClasePagina[static_cast<int>(PaginaOpaca::Cubiertas)];
  ImageBaseDatosCubiertas = ImagenCapasPagina[static_cast<int>(PaginaOpaca::Cubiertas)];
  DatosCubiertas = DatosCapasPagina[static_cast<int>(PaginaOpaca::Cubiertas)];
  // No line below the layers: the help's own frame parts them, and a line left under an
  // empty picture was a stray one.
  PUDefectoCubiertasExistentes = Nombrado(new QGroupBox, "PUDefectoCubiertasExistentes");
  {
    auto* l = new QGridLayout(PUDefectoCubiertasExistentes);
    l->addWidget(Etiqueta("", "Ayuda valores transmitancias"), 0, 0, 1, 2);
    l->addWidget(Etiqueta("", "U (W/m2K)"), 1, 0, 1, 2);
    // The button groups are needed only to select the first option, so they stay local. The groups
    // are given this window as an argument.
    QButtonGroup* hojas = nullptr;
    auto* rg2 = platform::qt::GrupoRadio("RadioGroup2", "Tipología",
                                         {"Hoja simple ligera", "Hoja simple pesada", "Doble hoja"}, hojas, this);
    platform::qt::SeleccionaGrupo(hojas, 0);
    l->addWidget(rg2, 2, 0, 1, 2);
    QButtonGroup* tipos = nullptr;
    auto* rg3 = platform::qt::GrupoRadio("RadioGroup3", "",
                                         {"Cubierta exterior", "Forjado interior", "Cubierta a terreno"}, tipos, this);
    platform::qt::SeleccionaGrupo(tipos, 0);
    l->addWidget(rg3, 3, 0);
    l->addWidget(platform::qt::BotonAyuda("BitBtn26", "Ayuda"), 3, 1);
    // Turns the radio buttons from a row into a column to suit the narrow side. The cast leaves
    // the group as it is if its layout is of another kind.
    for (QGroupBox* g : {rg2, rg3})
      if (auto* h = qobject_cast<QHBoxLayout*>(g->layout())) h->setDirection(QBoxLayout::TopToBottom);
  }
  derecha->addWidget(PUDefectoCubiertasExistentes);
  derecha->addStretch();

  PonEnPanel(PTechos, contenido, "ScrollCubiertas");

  // Events: entries store and reload on entering and leaving; marks on click.
  for (auto& k : AreaTechoHz)
    for (QLineEdit* e : k) EnlazaAlSalir(e, &TDefEdificio::ACUBIERTAH1Exit);
  for (auto& k : AreaTechoIncl)
    for (auto& o : k)
      for (QLineEdit* e : o) EnlazaAlSalir(e, &TDefEdificio::ACUBIERTAH1Exit);
  for (auto& t : AreaTechoOtro)
    for (QLineEdit* e : t) EnlazaAlSalir(e, &TDefEdificio::ACUBIERTAH1Exit);
  for (const FilaOpaca& f : filas) {
    ControlesOpaco& c = ControlesOpacos[IndiceFila(f)];
    EnlazaAlSalir(c.U, &TDefEdificio::UCUBIERTAH1Exit);
    if (c.Reh) connect(c.Reh, &QCheckBox::clicked, this, [this] { CBCubiertaExt1Click(); });
  }
  // Clicks select the slot: every edit of a horizontal or inclined type, and each element of the others.
  for (int k = 0; k < 3; ++k) {
    QWidget* hz[] = {AreaTechoHz[k][0], AreaTechoHz[k][1]};
    ConectaFila(fila(static_cast<std::size_t>(k)), &TDefEdificio::CargaPaginaCubiertas, hz);
    std::vector<QWidget*> incl;
    // Gathers total and shade of the six orientations, twelve edits in all, because any of them
    // stands for the same row.
    for (auto& o : AreaTechoIncl[k]) incl.insert(incl.end(), {o[0], o[1]});
    ConectaFila(fila(static_cast<std::size_t>(3 + k)), &TDefEdificio::CargaPaginaCubiertas, incl);
  }
  for (int t = 0; t < 2; ++t)
    for (int r = 0; r < 6; ++r) {
      // The condition keeps the index inside AreaTechoOtro for the two interior partitions, whose
      // list holds a null instead of an edit.
      QWidget* area[] = {r < 4 ? AreaTechoOtro[t][r] : nullptr};
      ConectaFila(fila(static_cast<std::size_t>(6 + 6 * t + r)), &TDefEdificio::CargaPaginaCubiertas, area);
    }
  // The limit and computed edits carry the walls' handlers of wall type 1, as on the walls page.
  QLineEdit* const deMuro[] = {
      EUmaxCTECubiertaExt,          EUmaxCTECubiertaExtInc,        EUmaxCTECubiertaOLocal,
      EUmaxCTECubiertaTerreno,      EUmaxCTECubiertaDUsoMedianera, EUmaxCTECubiertaInteriorMUso,
      EUmaxCTECubiertaInteriorDUso, EUCTECubiertaOLocal,           EUCTECubiertaOLocal2};
  EnlazaComoMuro(deMuro);
  connect(CBTechosHzTipo, &QComboBox::currentIndexChanged, this, [this] { CBTechosHzTipoChange(); });
  // The colour has no handler of its own: CBTechosHzTipoChange reads both combos and stores both.
  connect(CBColorCubiertas, &QComboBox::currentIndexChanged, this, [this] { CBTechosHzTipoChange(); });
  connect(CBTechosInclTipo, &QComboBox::currentIndexChanged, this, [this] { CBTechosInclTipoChange(); });
  connect(CBTechosOtrosTipo, &QComboBox::currentIndexChanged, this, [this] { CBTechosOtrosTipoChange(); });
  platform::qt::AlPulsar(RGLNATechoItems, [this] { RGLNATechoClick(); });
  platform::qt::AlPulsar(RGLNATecho2Items, [this] { RGLNATecho2Click(); });
  return contenido;
}

// ---------------- load ----------------

void TDefEdificio::GuardaPaginaCubiertas() {
  // Stores the page without reloading it. The first call covers U values and airtightness levels,
  // the second areas and renovation marks, so both are needed to keep everything on the page.
  GuardaUCubiertas();
  GuardaAreasCubiertas();
}

void TDefEdificio::TSCubiertasShow() {
  // The views are cleared before the load, so that what the load puts in them stays.
  LimpiaVistasPagina(PaginaOpaca::Cubiertas);
  CargaPaginaCubiertas();
}

void TDefEdificio::CargaPaginaCubiertas() {
  // Fills the page from the model and writes nothing to it. Text not yet stored is replaced, which
  // is why the exit handlers store first. The order matters: U values, levels and areas go into
  // the edits before the partition U is computed from them, and the limits are compared last.
  Edificio& e = Activo();
  MuestraModoPaginaOpaca(PUDefectoCubiertasExistentes, "Cubiertas");
  // A zone without limits shows them blank and compares nothing.
  const auto limites = LimitesZonaActiva("las cubiertas");
  // Gives the edit that shows a limit, or null for a limit without one on this page. The inclined
  // roofs' edit is not among the results, as it shares TechoExtMax with the horizontal one and is
  // handled apart.
  auto limiteDe = [this](LimiteU l) -> QLineEdit* {
    switch (l) {
      case LimiteU::TechoExtMax: return EUmaxCTECubiertaExt;
      case LimiteU::ParticionMax: return EUmaxCTECubiertaOLocal;
      case LimiteU::CerraTerrMax: return EUmaxCTECubiertaTerreno;
      case LimiteU::ParticionMedianeraMax: return EUmaxCTECubiertaDUsoMedianera;
      case LimiteU::ParticionesIntMaxHz: return EUmaxCTECubiertaInteriorMUso;
      case LimiteU::ParticionesDUsoMax: return EUmaxCTECubiertaInteriorDUso;
      default: return nullptr;
    }
  };
  for (LimiteU l : {LimiteU::TechoExtMax, LimiteU::ParticionMax, LimiteU::CerraTerrMax, LimiteU::ParticionMedianeraMax,
                    LimiteU::ParticionesIntMaxHz, LimiteU::ParticionesDUsoMax})
    PonLimite(limiteDe(l), limites, l);
  // Copies the text just set, so this must come after the loop. Horizontal and inclined roofs have
  // the same limit, and a blank is copied as a blank.
  EUmaxCTECubiertaExtInc->setText(EUmaxCTECubiertaExt->text());

  const Construccion c = e.GetConstruccion();
  {
    // Without the blockers, setting an index would call the change handlers, which alter the model
    // and load the page again from inside this load. They are released at the end of the block.
    const QSignalBlocker b1(CBTechosHzTipo), b2(CBColorCubiertas), b3(CBTechosInclTipo), b4(CBTechosOtrosTipo);
    CBTechosHzTipo->setCurrentIndex(c.UltimoTipoCubiertaHz);
    CBColorCubiertas->setCurrentIndex(c.NColorCubiertasExt);
    CBTechosInclTipo->setCurrentIndex(c.UltimoTipoCubiertaIncl);
    CBTechosOtrosTipo->setCurrentIndex(c.UltimoTipoCubiertaOtra);
  }
  // The first type is always visible, so the loop starts at 1. With UltimoTipoCubiertaHz = 1, k =
  // 1 is shown and k = 2 is hidden, which leaves two types.
  for (int k = 1; k < 3; ++k) {
    GBTechosHzTipo[k]->setVisible(c.UltimoTipoCubiertaHz >= k);
    GBTechosInclTipo[k]->setVisible(c.UltimoTipoCubiertaIncl >= k);
  }
  GBTechosOtrosTipo[1]->setVisible(c.UltimoTipoCubiertaOtra >= 1);
  const bool otra2 = c.UltimoTipoCubiertaOtra >= 1;

  // Types out of use are neither shown nor compared: their hidden controls may
  // still hold what another building showed.
  const auto filas = FilasDePagina(PaginaOpaca::Cubiertas);
  for (const FilaOpaca& f : filas) {
    if (!FilaEnUso(f, c)) continue;
    const composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(f.slot));
    ControlesOpaco& ctl = ControlesOpacos[IndiceFila(f)];
    PonNumero(ctl.U, comp.U, 2);
    ctl.Nombre->setText(platform::qt::Q(comp.Nombre));
    // A U that follows from the layers is not typed.
    platform::qt::EditEditable(ctl.U, comp.NumCapas() == 0);
    FondoEdit(ctl.U, comp.NumCapas() == 0 ? QColor(Qt::white) : ColorPlata());
  }
  for (int t = 0; t < 2; ++t) {
    if (t > 0 && !otra2) continue;
    QButtonGroup* g = t == 0 ? RGLNATechoItems : RGLNATecho2Items;
    // Selecting the stored level must not look like a click by the user, so the group is silent
    // meanwhile.
    const QSignalBlocker b(g);
    platform::qt::SeleccionaGrupoAcotado(g, c.Renovacion_Buhardilla[static_cast<std::size_t>(t)]);
  }

  Recinto& z = *e.GetRecinto(0);
  for (const FamiliaTecho& fam : kFamilias)
    for (int k = 0; k < fam.tipos && k <= UltimoTipo(c, fam.familia); ++k)
      for (const AreaTecho& a : AreasDeTipo(*this, z, fam.familia, k)) {
        PonTecleado(a.total, *a.mTotal, 1);
        if (a.sombra) PonTecleado(a.sombra, *a.mSombra, 1);
      }

  // U of the partition through the attic, from the edits as shown. One of its
  // four figures missing is not a partition of U 0: it is shown as incomplete.
  auto n = [](const QLineEdit* x) { return TFunBas::LeeNumero(S(x->text())); };
  // Remembers for each type whether its partition U could be shown, so that an incomplete one is
  // not compared with the limit further down.
  bool incompleta[2] = {false, false};
  for (int t = 0; t < 2; ++t) {
    QLineEdit* eu = t == 0 ? EUCTECubiertaOLocal : EUCTECubiertaOLocal2;
    // Background and tooltip are reset before the test for use, so a second type that is out of
    // use does not keep the warning of an earlier load.
    FondoEdit(eu, ColorPlata());
    eu->setToolTip(QString());
    if (t > 0 && !otra2) continue;
    // Each type has two rows here, ceiling and attic roof: TechoVent1 and 2 for the first,
    // TechoVent3 and 4 for the second. The result of Opaco is dereferenced at once, so these names
    // must exist among the rows.
    const ControlesOpaco& techo = *Opaco(t == 0 ? "TechoVent1" : "TechoVent3");
    const ControlesOpaco& buhardilla = *Opaco(t == 0 ? "TechoVent2" : "TechoVent4");
    // The order is area and U of the ceiling, then area and U of the attic roof, as the call to
    // UParticionNoHabitable passes them on. Rows 0 and 1 of AreaTechoOtro are those two areas.
    const float datos[] = {n(AreaTechoOtro[t][0]), n(techo.U), n(AreaTechoOtro[t][1]), n(buhardilla.U)};
    // A negative index from the group counts as level 0, as it does when the level is stored.
    const int nivel = std::max(0, platform::qt::IndiceGrupo(t == 0 ? RGLNATechoItems : RGLNATecho2Items));
    incompleta[t] =
        !MuestraUCalculada(eu, datos, TFunBas::UParticionNoHabitable(datos[0], datos[1], datos[2], datos[3], nivel),
                           "Faltan el área o la U del forjado o de la cubierta del local no habitable");
  }

  // The scheme colours go on before the limit marks, so the marks are the last to touch the edits.
  ColoreaPaneles(estado_.EsquemaColor);

  // Red above the limit; in an existing building only the renovated elements count.
  if (CompruebaLimites()) {
    // A row is compared only if it has a limit, its type is in use and this page has an edit for
    // that limit. Inclined roofs are measured against their own edit.
    for (const FilaOpaca& f : filas)
      if (f.limite && FilaEnUso(f, c))
        if (QLineEdit* lim = limiteDe(*f.limite)) {
          QLineEdit* u = ControlesOpacos[IndiceFila(f)].U;
          MarcaLimite(u, f.familia == FamiliaOpaca::CubiertaIncl ? EUmaxCTECubiertaExtInc : lim, f.marca);
        }
    // The partition U belongs to no row, so it is marked apart. The second type's renovation mark
    // directly follows the first one's, hence the + 1.
    if (!incompleta[0]) MarcaLimite(EUCTECubiertaOLocal, EUmaxCTECubiertaOLocal, RCubiertaOLocal1Reh);
    if (otra2 && !incompleta[1]) MarcaLimite(EUCTECubiertaOLocal2, EUmaxCTECubiertaOLocal, RCubiertaOLocal1Reh + 1);
  }

  // The boxes are set for rows out of use too, from the marks zone 0 holds. The store leaves the
  // marks of those rows untouched.
  for (const FilaOpaca& f : filas)
    if (QCheckBox* box = ControlesOpacos[IndiceFila(f)].Reh) {
      const QSignalBlocker b(box);
      box->setChecked(z.MarcasRehabilitacion[static_cast<std::size_t>(f.marca)] == 1);
    }
}

// ---------------- stores ----------------

void TDefEdificio::GuardaAreasCubiertas() {
  // Zone 0 is held by reference, so marks and areas go straight into the model. Construccion is
  // only a copy, read here to know which types are in use.
  Edificio& e = Activo();
  const Construccion c = e.GetConstruccion();
  Recinto& z = *e.GetRecinto(0);
  const auto filas = FilasDePagina(PaginaOpaca::Cubiertas);
  // Marks are taken only from rows in use, so lowering the number of types and storing does not
  // lose what the hidden ones held.
  for (const FilaOpaca& f : filas)
    if (QCheckBox* box = ControlesOpacos[IndiceFila(f)].Reh)
      if (FilaEnUso(f, c)) z.MarcasRehabilitacion[static_cast<std::size_t>(f.marca)] = box->isChecked() ? 1 : 0;
  // A text the entry refuses leaves the area it held.
  // Only an area typed is taken, as typed; one left alone keeps the area held.
  // An area is held to what its part of the building's envelope holds (engine/Cotas.h).
  const TFunBas::Parametro entrada = edificio::AreaCubierta(e);
  // Returns the area to keep and refreshes the edit, but does not touch the model. The caller can
  // thus compare total and shade before either is stored.
  auto valida = [this, &entrada](QLineEdit* x, float anterior) {
    if (!Cambiado(x)) return anterior;
    const float v = Tecleado(x, entrada, anterior);
    PonTecleado(x, v, 1);
    return v;
  };
  for (const FamiliaTecho& fam : kFamilias)
    for (int k = 0; k < fam.tipos && k <= UltimoTipo(c, fam.familia); ++k)
      for (const AreaTecho& a : AreasDeTipo(*this, z, fam.familia, k)) {
        // Taken before valida runs, because valida rewrites the edits and their changed state
        // could no longer be relied on.
        const bool tecleada = Cambiado(a.total) || (a.sombra && Cambiado(a.sombra));
        const float total = valida(a.total, *a.mTotal);
        if (!a.sombra) {
          *a.mTotal = total;
          continue;
        }
        float sombra = valida(a.sombra, *a.mSombra);
        // The shade may equal the total but not exceed it. With 100 and 30 held, typing a total of
        // 20 gives the message and a shade of 20. The test on tecleada keeps the message from
        // appearing on every store of a pair nobody touched.
        if (tecleada && sombra > total) {
          platform::dialog().message("Atención. Se pone como área a la sombra la área total",
                                     "El área total es inferior al área a la sombra");
          a.sombra->setText(a.total->text());
          sombra = total;
        }
        *a.mTotal = total;
        *a.mSombra = sombra;
      }
}

void TDefEdificio::GuardaUCubiertas() {
  Edificio& e = Activo();
  // A working copy: the levels changed below reach the building only through SetConstruccion at
  // the end. The compositions are different, as comp refers to the building's own and is changed
  // at once.
  Construccion c = e.GetConstruccion();
  for (const FilaOpaca& f : FilasDePagina(PaginaOpaca::Cubiertas)) {
    if (!FilaEnUso(f, c)) continue;
    composicion& comp = *e.GetComposicion(TFunBas::IndiceElemento(f.slot));
    // A U that follows from the layers keeps its full value: the edit only shows it.
    if (comp.NumCapas() > 0) continue;
    QLineEdit* u = ControlesOpacos[IndiceFila(f)].U;
    if (!Cambiado(u)) continue;
    // The U held goes in as the value to fall back on, and the edit is then rewritten from what
    // was kept.
    comp.U = Tecleado(u, "CoefU", comp.U);
    PonNumero(u, comp.U, 2);
  }
  c.Renovacion_Buhardilla[0] = std::max(0, platform::qt::IndiceGrupo(RGLNATechoItems));
  // The second level is taken only when its type is in use. Otherwise its group was not loaded and
  // could show another building's level.
  if (c.UltimoTipoCubiertaOtra >= 1)
    c.Renovacion_Buhardilla[1] = std::max(0, platform::qt::IndiceGrupo(RGLNATecho2Items));
  e.SetConstruccion(c);
}

void TDefEdificio::ACUBIERTAH1Exit() {
  // The reload is needed after any area, since the attic areas enter the partition U and with it
  // the comparison with the limit.
  GuardaAreasCubiertas();
  CargaPaginaCubiertas();
}

void TDefEdificio::CBCubiertaExt1Click() {
  // The renovation marks are stored along with the areas. The reload then repeats the limit check,
  // whose result in an existing building depends on these marks.
  GuardaAreasCubiertas();
  CargaPaginaCubiertas();
}

void TDefEdificio::UCUBIERTAH1Exit() {
  // Reloading recomputes the partition U, which uses the U of the attic ceiling and roof, and
  // marks the limits afresh.
  GuardaUCubiertas();
  CargaPaginaCubiertas();
}

// ---------------- counts ----------------

void TDefEdificio::CBTechosHzTipoChange() {
  // Serves the count and the colour combo alike, so both indexes are read before the change. When
  // only the colour moved, nuevo is the count already shown.
  const int nuevo = CBTechosHzTipo->currentIndex();
  const int color = CBColorCubiertas->currentIndex();
  CambiaTiposOpacos(Activo(), FamiliaOpaca::CubiertaHz, nuevo, [&](Construccion& c) {
    c.UltimoTipoCubiertaHz = nuevo;
    c.NColorCubiertasExt = color;
  });
  CargaPaginaCubiertas();  // a kept count is shown again
}

void TDefEdificio::CBTechosInclTipoChange() {
  const int nuevo = CBTechosInclTipo->currentIndex();
  // The new index is set by the function passed in, so CambiaTiposOpacos decides about the change
  // and this handler never writes the count itself.
  CambiaTiposOpacos(Activo(), FamiliaOpaca::CubiertaIncl, nuevo,
                    [&](Construccion& c) { c.UltimoTipoCubiertaIncl = nuevo; });
  CargaPaginaCubiertas();
}

void TDefEdificio::CBTechosOtrosTipoChange() {
  const int nuevo = CBTechosOtrosTipo->currentIndex();
  CambiaTiposOpacos(Activo(), FamiliaOpaca::CubiertaOtra, nuevo,
                    [&](Construccion& c) { c.UltimoTipoCubiertaOtra = nuevo; });
  // The load shows or hides the second group and puts the combo back on the count the model holds.
  CargaPaginaCubiertas();
}

void TDefEdificio::RGLNATechoClick() {
  // Reads the whole structure, changes one level and writes it back, which leaves the counts, the
  // colour and the other type's level as they were.
  Construccion c = Activo().GetConstruccion();
  c.Renovacion_Buhardilla[0] = std::max(0, platform::qt::IndiceGrupo(RGLNATechoItems));
  Activo().SetConstruccion(c);
}

void TDefEdificio::RGLNATecho2Click() {
  Construccion c = Activo().GetConstruccion();
  c.Renovacion_Buhardilla[1] = std::max(0, platform::qt::IndiceGrupo(RGLNATecho2Items));
  Activo().SetConstruccion(c);
}
