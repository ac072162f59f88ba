/*
 * Lets the user browse the layered compositions of one element group and give one of them to the
 * selected slot of the building. The XML database is read afresh for each refresh or action, and a
 * change is made on that tree and written back whole. CargaComposiciones is the centre: it fills
 * the table, picks a row, shows its details and leaves the row's subtype in SUbClasificacion.
 * Moving, deleting and accepting read the subtype from that label, so the list has to be loaded
 * before they run. The slot itself is changed by BitBtnBaseDatosClick and BitBtn2Click.
 */
#include "constructions/Umuros.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/AyudasVentana.h"
#include "constructions/AsignaComposicion.h"
#include "constructions/BaseDatosMuros.h"
#include "constructions/Ucrearmuro.h"
#include "funbas/DibujoComposicion.h"
#include "funbas/Elementos.h"
#include "funbas/Parametros.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

// Wraps the packed RGB bytes without copying them, then takes a deep copy so that the pixmap does
// not lean on img after the return. The row length is passed because QImage otherwise expects rows
// padded to four bytes: a width of 101 gives 303 bytes here, against 304 with padding.
QPixmap PixmapDeImagen(const ImagenRGB& img) {
  // An image with no area gives a null pixmap, which leaves the receiving label blank.
  if (img.ancho == 0 || img.alto == 0) return {};
  const QImage q(img.rgb.data(), static_cast<int>(img.ancho), static_cast<int>(img.alto),
                 static_cast<int>(img.ancho * 3), QImage::Format_RGB888);
  return QPixmap::fromImage(q.copy());
}

namespace {

const char* kNotaBiblioteca =
    "Las soluciones constructivas por defecto del programa en su biblioteca, corresponden a soluciones "
    "correspondientes al Catálogo de Elementos Constructivos del CTE, (con la nomenclatura que aparece en su versión "
    "de documento). Se pueden crear soluciones de usuario. Los materiales constructivos que aparecen corresponden a "
    "la base de materiales del programa del Ministerio LIDER. Se pueden crear soluciones de usuario.";
const char* kPistaSubtipo =
    "CSeleccionar un subtipo para crear/eliminar las composiciones. En cada subtipo siempre debe existir como mínimo "
    "una composición.";

QPlainTextEdit* Memo(const char* nombre) {
  auto* m = Nombrado(new QPlainTextEdit, nombre);
  m->setReadOnly(true);
  return m;
}

}  // namespace

// Builds and connects the widgets but loads no data; FormActivate fills the lists and drawings
// when the dialog is shown.
TFMuros::TFMuros(EstadoPrograma& estado, QWidget* parent) : QDialog(parent), estado_(estado) {
  setObjectName("FMuros");
  setWindowTitle(QString::fromUtf8("Elección de cerramientos"));
  resize(1000, 680);
  auto* raiz = new QVBoxLayout(this);
  GroupBox2 = Nombrado(new QGroupBox("Base datos"), "GroupBox2");
  raiz->addWidget(GroupBox2, 1);
  auto* lay = new QGridLayout(GroupBox2);

  Label2 = Etiqueta("Label2", "Clasificación Subtipos:");
  CBSubtipo = Nombrado(new QComboBox, "CBSubtipo");
  CBSubtipo->setEditable(true);
  Label5 = Etiqueta("Label5", "Subtipo:");
  SUbClasificacion = Etiqueta("SUbClasificacion", "");
  Label3 = Etiqueta("Label3", "(Para crear un muro se debe elegir un determinado subtipo)");
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(Label2);
  arriba->addWidget(CBSubtipo, 1);
  arriba->addWidget(Label5);
  arriba->addWidget(SUbClasificacion, 1);
  lay->addLayout(arriba, 0, 0, 1, 2);
  lay->addWidget(Label3, 1, 0, 1, 2);

  // Column 0 holds the name and column 1 the U value. BitBtnBaseDatosClick reads the name back
  // from column 0 to find the entry, so that text has to stay the plain database name.
  SG_Compo = Nombrado(new QTableWidget(0, 2), "SG_Compo");
  SG_Compo->horizontalHeader()->hide();
  SG_Compo->verticalHeader()->hide();
  SG_Compo->setSelectionBehavior(QAbstractItemView::SelectRows);
  SG_Compo->setSelectionMode(QAbstractItemView::SingleSelection);
  SG_Compo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SG_Compo->setColumnWidth(0, 350);
  SG_Compo->setColumnWidth(1, 50);
  lay->addWidget(SG_Compo, 2, 0);

  auto* botones = new QVBoxLayout;
  SBMoverDatoCerramientoArriba =
      platform::qt::BotonMover("SBMoverDatoCerramientoArriba", true, "Sube la composición elegida en la lista");
  SBMoverDatoCerramientoAbajo =
      platform::qt::BotonMover("SBMoverDatoCerramientoAbajo", false, "Baja la composición elegida en la lista");
  BitBtnAnadirNuevoCerra = Nombrado(new QPushButton(QString::fromUtf8("Crear solución")), "BitBtnAnadirNuevoCerra");
  BitBtnAnadirNuevoCerra->setToolTip(QString::fromUtf8(kPistaSubtipo));
  BitBtn5 = platform::qt::BotonAyuda("BitBtn5", "Base de datos");
  // The casts give the braced list a single element type; with two button classes mixed in it the
  // loop could not deduce one.
  for (QWidget* w :
       {static_cast<QWidget*>(SBMoverDatoCerramientoArriba), static_cast<QWidget*>(SBMoverDatoCerramientoAbajo),
        static_cast<QWidget*>(BitBtnAnadirNuevoCerra), static_cast<QWidget*>(BitBtn5)})
    botones->addWidget(w);
  botones->addStretch();
  lay->addLayout(botones, 2, 1);

  GroupBox3 = Nombrado(new QGroupBox("Elegido"), "GroupBox3");
  {
    auto* g = new QVBoxLayout(GroupBox3);
    ImageBaseDatosCerra = Etiqueta("ImageBaseDatosCerra", "");
    ImageBaseDatosCerra->setAlignment(Qt::AlignCenter);
    LUElegido = Etiqueta("LUElegido", "");
    LPesoElegido = Etiqueta("LPesoElegido", "");
    Cerramiento = Memo("Cerramiento");
    BitBtnBaseDatos = Nombrado(new QPushButton("Aceptar"), "BitBtnBaseDatos");
    g->addWidget(ImageBaseDatosCerra);
    g->addWidget(LUElegido);
    g->addWidget(LPesoElegido);
    g->addWidget(Cerramiento, 1);
    g->addWidget(BitBtnBaseDatos);
  }
  GroupBox1 = Nombrado(new QGroupBox("Asignado"), "GroupBox1");
  {
    auto* g = new QVBoxLayout(GroupBox1);
    ImageBaseDatosCerraEdificio = Etiqueta("ImageBaseDatosCerraEdificio", "");
    ImageBaseDatosCerraEdificio->setAlignment(Qt::AlignCenter);
    LUElegidoEdificio = Etiqueta("LUElegidoEdificio", "");
    LPesoElegidoEdificio = Etiqueta("LPesoElegidoEdificio", "");
    CerramientoEdificio = Memo("CerramientoEdificio");
    SpeedButton1 = Nombrado(new QPushButton("Almacenar base datos"), "SpeedButton1");
    BitBtn2 = Nombrado(new QPushButton("Anular cerramiento"), "BitBtn2");
    g->addWidget(ImageBaseDatosCerraEdificio);
    g->addWidget(LUElegidoEdificio);
    g->addWidget(LPesoElegidoEdificio);
    g->addWidget(CerramientoEdificio, 1);
    g->addWidget(SpeedButton1);
    g->addWidget(BitBtn2);
  }
  auto* cajas = new QHBoxLayout;
  cajas->addWidget(GroupBox3, 1);
  cajas->addWidget(GroupBox1, 1);
  lay->addLayout(cajas, 3, 0, 1, 2);
  lay->setRowStretch(2, 1);
  lay->setRowStretch(3, 1);

  auto* pie = new QHBoxLayout;
  BBEliminar = Nombrado(new QPushButton(QString::fromUtf8("Eliminar solución")), "BBEliminar");
  BBEliminar->setToolTip(QString::fromUtf8(kPistaSubtipo));
  BitBtn1 = Nombrado(new QPushButton("Cancelar"), "BitBtn1");
  pie->addWidget(BBEliminar);
  pie->addStretch();
  pie->addWidget(BitBtn1);
  raiz->addLayout(pie);

  // This signal also fires when code changes the index, hence the signal blockers wherever the
  // combo is refilled or repositioned.
  connect(CBSubtipo, &QComboBox::currentIndexChanged, this, [this] { CBSubtipoChange(); });
  connect(SG_Compo, &QTableWidget::cellClicked, this, [this] { SG_CompoClick(); });
  connect(SBMoverDatoCerramientoArriba, &QToolButton::clicked, this, [this] { SBMoverDatoCerramientoArribaClick(); });
  connect(SBMoverDatoCerramientoAbajo, &QToolButton::clicked, this, [this] { SBMoverDatoCerramientoAbajoClick(); });
  connect(BitBtnAnadirNuevoCerra, &QPushButton::clicked, this, [this] { BitBtnAnadirNuevoCerraClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(BBEliminar, &QPushButton::clicked, this, [this] { BBEliminarClick(); });
  connect(BitBtnBaseDatos, &QPushButton::clicked, this, [this] { BitBtnBaseDatosClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

void TFMuros::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormActivate();
}

void TFMuros::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FormResize();
}

void TFMuros::FormResize() {}

// No tree is cached between calls. The node pointers that callers look up point into the returned
// tree, so they keep it in a local variable for as long as they use them.
NodoXml TFMuros::Lee() const { return LeeBaseDatos(RutaComposiciones(estado_.CarpetaPrograma), kRaizComposiciones); }

// Returns false once the user has been told, so that a caller can leave the screen as it was. The
// edited tree belongs to the caller and is dropped when the handler ends.
bool TFMuros::Escribe(const NodoXml& raiz) {
  std::string error;
  if (EscribeArbolXml(RutaComposiciones(estado_.CarpetaPrograma), raiz, &error)) return true;
  platform::dialog().message("Base de datos", "No se ha podido guardar la base de datos de cerramientos:\n" + error,
                             platform::Icon::Error);
  return false;
}

// currentRow is -1 when no cell is current. That becomes row 0, which may not exist as an entry,
// so callers still have to cope with an empty list.
int TFMuros::FilaSeleccionada() const {
  const int f = SG_Compo->currentRow();
  return f < 0 ? 0 : f;
}

// The order matters: subtypes first, then index 0, then the list, which reads the combo's text.
// With signals blocked, the list is loaded once, by the explicit call.
void TFMuros::FormActivate() {
  CargaSubtipos();
  {
    const QSignalBlocker b(CBSubtipo);
    CBSubtipo->setCurrentIndex(0);
  }
  SUbClasificacion->setText(CBSubtipo->currentText());
  CargaComposiciones(0);
  MuestraCerramientoAsignado();
}

void TFMuros::CargaSubtipos() {
  const QSignalBlocker b(CBSubtipo);
  CBSubtipo->clear();
  CBSubtipo->addItem("Todos");
  for (const std::string& s : SubtiposDeGrupo(Lee(), estado_.GrupoElementoSeleccionado)) CBSubtipo->addItem(Q(s));
  CBSubtipo->setMaxVisibleItems(CBSubtipo->count());
}

// Selects fila after clamping it to the list: with 4 entries the largest int gives row 3 and -1
// gives row 0. The file is read again on each call, so this doubles as the refresh after a write.
void TFMuros::CargaComposiciones(int fila) {
  SUbClasificacion->setText(CBSubtipo->currentText());
  const std::string subtipo = S(CBSubtipo->currentText());
  const NodoXml raiz = Lee();
  const auto filas = ListaComposiciones(raiz, estado_.GrupoElementoSeleccionado, subtipo);
  const int n = static_cast<int>(filas.size());
  // The inner max keeps the upper bound at 0 for an empty list, because std::clamp requires an
  // upper bound that is not below the lower one.
  const int elegida = std::clamp(fila, 0, std::max(0, n - 1));
  SG_Compo->clearContents();
  // An empty list still gets one row, but without items, so item(0, 0) is null there;
  // BitBtnBaseDatosClick allows for that.
  SG_Compo->setRowCount(std::max(1, n));
  for (int i = 0; i < n; ++i) {
    SG_Compo->setItem(i, 0, new QTableWidgetItem(Q(filas[static_cast<std::size_t>(i)].nombre)));
    SG_Compo->setItem(i, 1, new QTableWidgetItem(Q(FormatoComa(filas[static_cast<std::size_t>(i)].U, 2))));
  }
  {
    const QSignalBlocker b(SG_Compo);
    SG_Compo->setCurrentCell(elegida, 0);
  }
  if (subtipo != "Todos") {
    MuestraCerramientoElegido(elegida, subtipo);
    // The arrows stand as a pair while they can move anything: an end of the list greys
    // one out, it never leaves the other alone beside the list.
    SBMoverDatoCerramientoArriba->setVisible(n > 1);
    SBMoverDatoCerramientoAbajo->setVisible(n > 1);
    // With n = 3, row 0 enables down alone, row 1 enables both and row 2 enables up alone.
    SBMoverDatoCerramientoArriba->setEnabled(elegida > 0);
    SBMoverDatoCerramientoAbajo->setEnabled(elegida < n - 1);
    BBEliminar->setVisible(n != 1);
    Label5->hide();
    SUbClasificacion->hide();
  } else {
    std::string suyo;
    int posicion = 0;
    // Keeps an empty list from being indexed, since elegida is 0 even when n is 0.
    if (elegida < n) {
      suyo = filas[static_cast<std::size_t>(elegida)].subtipo;
      posicion = filas[static_cast<std::size_t>(elegida)].posicion;
    }
    SUbClasificacion->setText(Q(suyo));
    MuestraCerramientoElegido(posicion, suyo);
    // Moving and deleting take the table row as a child position, which does not hold in this
    // mixed list, so their buttons are withdrawn.
    SBMoverDatoCerramientoArriba->hide();
    SBMoverDatoCerramientoAbajo->hide();
    BBEliminar->hide();
    Label5->show();
    SUbClasificacion->show();
  }
}

// posicion is the child index within the subtype, which can differ from the table row. If the
// subtype or the child is missing, the box is still refreshed: no title, the two surface
// coefficients, a weight of 0 and a section without layers.
void TFMuros::MuestraCerramientoElegido(int posicion, const std::string& subtipo) {
  const std::string& grupo = estado_.GrupoElementoSeleccionado;
  const float he = CoeficienteSuperficial(grupo, "he"), hi = CoeficienteSuperficial(grupo, "hi");
  const NodoXml raiz = Lee();
  const NodoXml* s = SubtipoDeGrupo(raiz, grupo, subtipo);
  const NodoXml* c = s ? s->HijoEn(posicion) : nullptr;
  const std::vector<Capa> capas = c ? CapasDeNodo(*c) : std::vector<Capa>{};
  GroupBox3->setTitle(c ? Q(c->Atributo("name")) : QString());
  Cerramiento->clear();
  Cerramiento->appendPlainText(Q(LineaCoeficiente("he", he)));
  float peso = 0;
  std::vector<std::string> codigos, espesores;
  for (const Capa& capa : capas) {
    Cerramiento->appendPlainText(Q(capa[especificacion] + " (" + capa[espesor] + " m)"));
    // Weight per square metre is the sum of density times thickness: 1000 kg/m3 at 0.115 m plus
    // 1500 kg/m3 at 0.02 m makes 115 + 30 = 145 kg/m2.
    peso += TFunBas::LeeNumero(capa[den]) * TFunBas::LeeNumero(capa[espesor]);
    codigos.push_back(capa[ini]);
    espesores.push_back(capa[espesor]);
  }
  Cerramiento->appendPlainText(Q(LineaCoeficiente("hi", hi)));
  LPesoElegido->setText(Q("Peso = " + FormatoComa(peso, 0) + " kg/m2"));
  // U is worked out from the stored layers and both surface coefficients, whereas the assigned box
  // shows the value kept in the building.
  LUElegido->setText(Q("U = " + FormatoComa(UComposicionAlmacenada(capas, he, hi), 2) + " W/m2K"));
  ImageBaseDatosCerra->setPixmap(PixmapDeImagen(
      DibujaComposicion(estado_.CarpetaPrograma, codigos, espesores, static_cast<int>(capas.size()), grupo)));
}

// Without an active building or a valid slot the box is left as it was. A composition with no
// layers hides the box together with the button that clears the slot.
void TFMuros::MuestraCerramientoAsignado() {
  Edificio* e = estado_.EdificioActivo();
  const int i = TFunBas::IndiceElemento(estado_.ElementoSeleccionado);
  if (!e || i < 0) return;
  const composicion& c = *e->GetComposicion(i);
  if (c.NumCapas() < 1) {
    GroupBox1->hide();
    BitBtn2->hide();
    return;
  }
  GroupBox1->show();
  BitBtn2->show();
  const std::string& grupo = estado_.GrupoElementoSeleccionado;
  std::vector<std::string> codigos, espesores;
  float peso = 0;
  CerramientoEdificio->clear();
  CerramientoEdificio->appendPlainText(Q(LineaCoeficiente("he", CoeficienteSuperficial(grupo, "he"))));
  for (int k = 0; k < c.NumCapas(); ++k) {
    const material& m = *c.GetMaterial(k);
    codigos.push_back(m.Iniciales);
    // The drawing takes thicknesses as text, so they are formatted to three decimals; the weight
    // uses the unrounded number.
    espesores.push_back(FormatoComa(m.Espesor, 3));
    peso += m.Densidad * m.Espesor;
    CerramientoEdificio->appendPlainText(Q(m.Material + " (" + espesores.back() + "m)"));
  }
  CerramientoEdificio->appendPlainText(Q(LineaCoeficiente("hi", CoeficienteSuperficial(grupo, "hi"))));
  ImageBaseDatosCerraEdificio->setPixmap(
      PixmapDeImagen(DibujaComposicion(estado_.CarpetaPrograma, codigos, espesores, c.NumCapas(), grupo)));
  LUElegidoEdificio->setText(Q("U = " + FormatoComa(c.U, 2) + " W/m2K"));
  LPesoElegidoEdificio->setText(Q("Peso = " + FormatoComa(peso, 0) + " kg/m2"));
  GroupBox1->setTitle(Q("Cerramiento asignado en el edificio:  " + c.Nombre));
}

void TFMuros::CBSubtipoChange() { CargaComposiciones(0); }

// Reloads at the clicked row instead of repainting the details alone, so the arrows and the
// subtype label follow the selection too.
void TFMuros::SG_CompoClick() { CargaComposiciones(FilaSeleccionada()); }

// Needs one definite subtype, because the new composition is appended to it. The combo index and
// the row are noted before the editor opens, as the reload afterwards resets them.
void TFMuros::BitBtnAnadirNuevoCerraClick() {
  if (CBSubtipo->currentIndex() == 0) {
    platform::dialog().message(
        " ",
        "Se debe especificar/elegir un determinado subtipo. En cada subtipo siempre debe existir como mínimo una "
        "composición");
    return;
  }
  const int posicion = CBSubtipo->currentIndex();
  const int filaAntes = std::max(0, SG_Compo->currentRow());
  ResultadoEdicion = "Cancelar";  // an editor closed by its window's button creates nothing
  {
    // The enclosing block destroys the editor before the lists are rebuilt; its outcome survives
    // in ResultadoEdicion, which belongs to this object.
    TFCrearMuro editor(estado_, *this, this);
    platform::qt::showModal(editor);
  }
  CargaSubtipos();
  {
    // Without the blocker, restoring the index would load the list at row 0 before the load below
    // picks the intended row.
    const QSignalBlocker b(CBSubtipo);
    CBSubtipo->setCurrentIndex(posicion);
  }
  SUbClasificacion->setText(CBSubtipo->currentText());
  // A composition created goes last in its subtype: it is the row chosen, so "Aceptar" takes it.
  CargaComposiciones(ResultadoEdicion == "Aceptar" ? std::numeric_limits<int>::max() : filaAntes);
  MuestraCerramientoAsignado();
}

// Copies the slot's composition from the building into the chosen subtype of the database; the
// building is not changed. The file is written when AnadeComposicion returns true.
void TFMuros::SpeedButton1Click() {
  if (CBSubtipo->currentIndex() == 0) {
    platform::dialog().message(" ", "Se debe especificar/elegir un determinado subtipo. En el se almacenará");
    return;
  }
  Edificio* e = estado_.EdificioActivo();
  const int i = TFunBas::IndiceElemento(estado_.ElementoSeleccionado);
  if (!e || i < 0) return;
  const composicion& c = *e->GetComposicion(i);
  NodoXml raiz = Lee();
  if (AnadeComposicion(raiz, estado_.GrupoElementoSeleccionado, S(CBSubtipo->currentText()),
                       NodoComposicion(c.Nombre, CapasDeComposicion(c))))
    Escribe(raiz);
  CargaComposiciones(CBSubtipo->currentIndex());
}

// Any word but "abajo" means up: from row 2, "abajo" aims at 3 and "arriba" at 1. When Mueve
// refuses the target, the row stays selected and nothing is written.
void TFMuros::MueveComposicion(const std::string& direccion) {
  NodoXml raiz = Lee();
  NodoXml* s = SubtipoDeGrupo(raiz, estado_.GrupoElementoSeleccionado, S(SUbClasificacion->text()));
  if (!s) return;
  const int p = FilaSeleccionada();
  const int destino = direccion == "abajo" ? p + 1 : p - 1;
  int fila = p;
  if (s->Mueve(p, destino)) {
    // After a failed write the list keeps the order and selection it had.
    if (!Escribe(raiz)) return;
    fila = destino;
  }
  SG_Compo->setCurrentCell(fila, 0);
  CargaComposiciones(fila);
}

void TFMuros::BBEliminarClick() {
  NodoXml raiz = Lee();
  NodoXml* s = SubtipoDeGrupo(raiz, estado_.GrupoElementoSeleccionado, S(SUbClasificacion->text()));
  // A subtype keeps at least one composition.
  if (!s || s->NumHijos() <= 1) return;
  if (s->Borra(FilaSeleccionada())) Escribe(raiz);
  CargaComposiciones(0);
}

void TFMuros::BitBtnBaseDatosClick() {
  Edificio* e = estado_.EdificioActivo();
  const int i = TFunBas::IndiceElemento(estado_.ElementoSeleccionado);
  if (!e || i < 0) return;
  const QTableWidgetItem* celda = SG_Compo->item(FilaSeleccionada(), 0);
  const std::string nombre = celda ? S(celda->text()) : std::string();
  const NodoXml raiz = Lee();
  const NodoXml* s = SubtipoDeGrupo(raiz, estado_.GrupoElementoSeleccionado, S(SUbClasificacion->text()));
  const NodoXml* c = s ? s->HijoCon("Composicion", "name", nombre) : nullptr;
  // Nothing listed or chosen: the slot keeps its composition.
  if (!c) {
    reject();
    return;
  }
  GroupBox3->setTitle(Q("Nuevo cerramiento elegido:  " + (c ? c->Atributo("name") : std::string())));
  AsignaComposicion(*e, i, estado_.GrupoElementoSeleccionado, nombre, c);
  accept();
}

// Resets the slot's composition and closes as accepted, also when there was no slot to reset.
void TFMuros::BitBtn2Click() {
  Edificio* e = estado_.EdificioActivo();
  const int i = TFunBas::IndiceElemento(estado_.ElementoSeleccionado);
  if (e && i >= 0) e->ReiniciaComposicion(i);
  accept();
}

// Leaves the slot alone, but entries already stored, moved or deleted stay that way, since those
// edits go to the file at once.
void TFMuros::BitBtn1Click() { reject(); }

void TFMuros::BitBtn5Click() { platform::dialog().message("Base de datos", kNotaBiblioteca); }
