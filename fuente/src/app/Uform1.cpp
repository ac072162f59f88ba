// Main window: construction of its controls, start-up, resizing and closing.
#include "app/Uform1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ListasTitulo.h"
#include "app/Umarcopaginas.h"
#include "building/DatosGlobales.h"
#include "dominio/Certificador.h"
#include "dominio/CondicionesUso.h"
#include "dominio/TablasLimites.h"
#include "dominio/TablasLocalidades.h"
#include "dominio/ValoresInicio.h"
#include "funbas/FunBasEdificio.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/EntradaFecha.h"
#include "platform/qt/Pantalla.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/Tapa.h"
#include "platform/qt/Titulo.h"

using platform::qt::BotonAyuda;
using platform::qt::Edit;
using platform::qt::GrupoRadio;
using platform::qt::GrupoRadioEnLinea;
using platform::qt::Lista;
using platform::qt::Nombrado;
using platform::qt::SoloLectura;

namespace {
// Where a tertiary building comes from: the lists offer only the residential uses.
constexpr const char* kNotaUsoTerciario =
    "Los usos terciarios no se eligen en esta lista: un edificio terciario se abre desde un fichero de proyecto, "
    "un proyecto de texto antiguo o un informe de evaluación (IEE).";
}  // namespace

// The order of the calls matters. The two paths go into estado_ first because FormCreate reads
// pictures and tables from CarpetaPrograma, and ConstruyeVentana makes the controls that all the
// later steps touch. Conecta runs before FormCreate, so the changes FormCreate makes to controls
// can already reach connected handlers, which is why it blocks signals at one point.
TForm1::TForm1(std::filesystem::path carpetaPrograma, std::filesystem::path directorioActual, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("Form1");
  platform::qt::RuedaSinEleccion();
  // The parameters are moved from here, so later code must read the paths from estado_ and not
  // from the arguments.
  estado_.CarpetaPrograma = std::move(carpetaPrograma);
  estado_.DirectorioActual = std::move(directorioActual);
  ConstruyeVentana();
  platform::qt::SigueTituloProyecto(*this, estado_);
  TamanoInicial();
  Conecta();
  RegistraVentanas();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::TamanoInicial() {
  // The window opens maximised (EjecutaPrograma); without a window manager that
  // does nothing, so it starts with the whole free screen up to 1366 x 768, where
  // the title page shows whole. Below the minimum the title page scrolls.
  setMinimumSize(kAnchoMinimo, kAltoMinimo);
  resize(1366, 768);
  // This has to follow resize: the other way round, 1366 x 768 would overwrite the size just
  // fitted to the screen.
  platform::qt::CabeEnPantalla(*this);
}

// Builds the window from the outside in: the button strip, the tab row, the title page, the
// central widget and last the panels that lie on top. No handler is connected here, so the
// starting values set on the controls run none of the code that Conecta attaches later.
void TForm1::ConstruyeVentana() {
  // The buttons live in one strip, so each can be shown or hidden on its own.
  ToolBarPrincipal = Nombrado(new QFrame, "ToolBarPrincipal");
  auto* tiraLay = new QHBoxLayout(ToolBarPrincipal);
  tiraLay->setContentsMargins(2, 2, 2, 2);
  // Takes the member pointer by reference, so each call both creates the button and fills in the
  // member. Buttons line up from left to right in the order of the calls, so moving a call moves
  // its button on the strip.
  auto boton = [tiraLay](QToolButton*& b, const char* nombre, const char* texto, const char* pista) {
    b = Nombrado(new QToolButton, nombre);
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(pista));
    tiraLay->addWidget(b);
  };
  boton(SBNuevo, "SBNuevo", "Nuevo", "Nuevo proyecto");
  boton(SBAbrir, "SBAbrir", "Abrir", "Abrir proyecto");
  boton(SBGuardar, "SBGuardar", "Guardar", "Guardar");
  platform::qt::MenuGuardarComo(SBGuardar);
  boton(SBImpresor, "SBImpresor", "Imprimir", "Imprimir");
  boton(SpeedButton3, "SpeedButton3", "Imprimir", "Imprimir");
  // It has the same text and tip as SBImpresor, so it starts hidden and the strip shows a single
  // "Imprimir".
  SpeedButton3->hide();
  boton(SBABrirICE, "SBABrirICE", "Informe IEE", "Abrir un fichero de informe de evaluación del edificio (IEE)");
  boton(SBDuplicar, "SBDuplicar", "Duplicar", "Crear edificio mejorado (duplica actual)");
  boton(SBBorrar, "SBBorrar", "Borrar", "Borrar edificio");
  boton(SBAcerca, "SBAcerca", "Acerca de", "Acerca de");
  // Duplicar and Borrar take turns in one place: the buttons after them keep theirs.
  const int turno = std::max(SBDuplicar->sizeHint().width(), SBBorrar->sizeHint().width());
  // The size hints depend on the texts, so the width is worked out after boton has set them. If
  // the hints were 70 and 52 pixels, both buttons would get a minimum of 70 and swapping them
  // would not shift the strip.
  for (QToolButton* b : {SBDuplicar, SBBorrar}) b->setMinimumWidth(turno);
  CGauge5 = Nombrado(new QProgressBar, "CGauge5");
  CGauge5->setRange(0, 100);
  CGauge5->setValue(0);
  CGauge5->setMaximumWidth(120);
  tiraLay->addWidget(CGauge5);
  // On one line: showing it after a duplicate keeps the strip, and the tab row, where they were.
  RGEdificio = GrupoRadioEnLinea("RGEdificio", "Edificio", {"Base", "Mejorado"}, RGEdificioItems, this);
  RGEdificio->setToolTip("Edificio");
  // The ids follow the order of the labels given above: 0 is "Base" and 1 is "Mejorado".
  // Reordering that list means changing these two lines as well. The cast gives null for anything
  // that is not a QRadioButton, and setChecked below relies on a real one.
  RGEdificioBase = qobject_cast<QRadioButton*>(RGEdificioItems->button(0));
  RGEdificioMejorado = qobject_cast<QRadioButton*>(RGEdificioItems->button(1));
  RGEdificioBase->setChecked(true);
  tiraLay->addWidget(RGEdificio);
  tiraLay->addStretch();
  // The choice and SBBorrar both start hidden, which leaves SBDuplicar alone in the place the two
  // buttons share.
  RGEdificio->hide();
  SBBorrar->hide();

  PageControl1 = Nombrado(new QTabWidget, "PageControl1");
  // The tab row must be built after PageControl1 exists and before the next lines, which put a
  // layout on TSTituloAutor. HabilitaControles also looks up its pages in this tab widget later.
  marco::ConstruyeFilaPrincipal(*this);
  // The title page is the main window's own.
  auto* lay = new QVBoxLayout(TSTituloAutor);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* desplaza = new QScrollArea;
  // The page stretches with the window, and scroll bars appear only once the area is smaller than
  // the page's minimum size. Without this the page would keep its own size and leave empty space
  // in a large window.
  desplaza->setWidgetResizable(true);
  desplaza->setWidget(ConstruyeTitulo());
  lay->addWidget(desplaza);

  auto* central = new QWidget;
  auto* cl = new QGridLayout(central);
  cl->setContentsMargins(0, 0, 0, 0);
  cl->addWidget(ToolBarPrincipal, 0, 0);
  cl->addWidget(PageControl1, 1, 0);
  setCentralWidget(central);

  // A child of central that is in no layout, so it floats at its fixed place over the page: 400 x
  // 60 pixels at (200, 200). It is created after the strip and the tabs have become children of
  // central, and so it is stacked above them.
  PanelAbrir = Nombrado(new QLabel("Abriendo fichero ....................", central), "PanelAbrir");
  PanelAbrir->setAlignment(Qt::AlignCenter);
  PanelAbrir->setStyleSheet("background-color: white; border: 1px solid gray;");
  PanelAbrir->setGeometry(200, 200, 400, 60);
  PanelAbrir->hide();
  // This comes last because the start panel covers centralWidget(), which must already be set.
  ConstruyePanelInicio();
}

// Builds the title page and returns its frame without a parent; the caller's scroll area takes
// ownership of it. The controls are kept in members because the rest of the class reads and fills
// them, while the layouts and group boxes that nothing else needs stay local.
QWidget* TForm1::ConstruyeTitulo() {
  Panel9 = Nombrado(new QFrame, "Panel9");
  Panel9->setAutoFillBackground(true);
  auto* rejilla = new QGridLayout(Panel9);

  // Building identification
  auto* gEdif = new QGroupBox("Edificio");
  auto* fEdif = new QFormLayout(gEdif);
  EEdifTitulo = Edit("EEdifTitulo");
  EEdifDireccion = Edit("EEdifDireccion");
  EEdifCP = Edit("EEdifCP");
  EAnoConstruccion = Edit("EAnoConstruccion");
  ERefCatastral = Edit("ERefCatastral");
  ELegislacion = Edit("ELegislacion");
  EditVersion = Edit("EditVersion", "TALVO v5.11");
  EditVersion->setToolTip(QString::fromUtf8("Versión del programa, no modificable"));
  SoloLectura(EditVersion);
  DateTimePicker1 = Nombrado(new platform::qt::EntradaFecha("La fecha del certificado", false), "DateTimePicker1");
  DateTimePicker1->setToolTip("Fecha");
  fEdif->addRow("Nombre edificio:", EEdifTitulo);
  fEdif->addRow(QString::fromUtf8("Dirección:"), EEdifDireccion);
  fEdif->addRow("CP:", EEdifCP);
  fEdif->addRow(QString::fromUtf8("Año construcción:"), EAnoConstruccion);
  fEdif->addRow("Ref. catastral/s:", ERefCatastral);
  fEdif->addRow(QString::fromUtf8("Legislación aplicable:"), ELegislacion);
  fEdif->addRow(QString::fromUtf8("Versión programa:"), EditVersion);
  fEdif->addRow("Fecha certificado", DateTimePicker1);

  // Location and climate zone
  auto* gLoc = new QGroupBox(QString::fromUtf8("Localización"));
  auto* fLoc = new QGridLayout(gLoc);
  CBProvinciaxml = Lista("CBProvinciaxml");
  CBProvinciaxml->setMaxVisibleItems(26);
  CBCiudadxml = Lista("CBCiudadxml");
  CBCiudadxml->setMaxVisibleItems(30);
  EEdifCA = Edit("EEdifCA");
  SoloLectura(EEdifCA);
  Easnmxml = Edit("Easnmxml", "6");
  Easnmxml->setToolTip("Altura sobre el nivel del mar, debe estar entre 0 y 3000 m");
  Elatitudxml = Edit("Elatitudxml", "39");
  Elatitudxml->setToolTip(QString::fromUtf8("El valor debe estar entre -90 y +90º"));
  // Latitude and the two zone fields start read only, while the altitude above them can be typed.
  SoloLectura(Elatitudxml);
  EZTxml = Edit("EZTxml", "B3");
  SoloLectura(EZTxml);
  EZRxml = Edit("EZRxml", "IV");
  SoloLectura(EZRxml);
  CBZonaclimatica = Nombrado(new QCheckBox(QString::fromUtf8("Modificar Zona climática")), "CBZonaclimatica");
  BitBtn10 = BotonAyuda("BitBtn10", "Requisitos reglamentarios");
  BitBtn1 = BotonAyuda("BitBtn1", "Zonificación reglamentaria");
  // The row counter: the first widget of each new row uses ++f and the others in that row use
  // plain f. "Provincia:" is on row 0, "Municipio:" on 1, the region on 2, the altitude on 3, the
  // zones on 4 and the check box on 5. A row added in between needs exactly one ++f, and the rows
  // below it then move down by themselves.
  int f = 0;
  fLoc->addWidget(new QLabel("Provincia:"), f, 0);
  fLoc->addWidget(CBProvinciaxml, f, 1, 1, 3);
  fLoc->addWidget(new QLabel("Municipio:"), ++f, 0);
  fLoc->addWidget(CBCiudadxml, f, 1, 1, 3);
  fLoc->addWidget(new QLabel(QString::fromUtf8("Comunidad Autónoma")), ++f, 0);
  fLoc->addWidget(EEdifCA, f, 1, 1, 3);
  fLoc->addWidget(new QLabel("a.s.n.m."), ++f, 0);
  fLoc->addWidget(Easnmxml, f, 1);
  fLoc->addWidget(new QLabel(QString::fromUtf8(rotulos::kLatitud)), f, 2);
  fLoc->addWidget(Elatitudxml, f, 3);
  fLoc->addWidget(new QLabel("Temperatura (HE1)"), ++f, 0);
  fLoc->addWidget(EZTxml, f, 1);
  fLoc->addWidget(new QLabel(QString::fromUtf8("Radiación")), f, 2);
  fLoc->addWidget(EZRxml, f, 3);
  fLoc->addWidget(CBZonaclimatica, ++f, 0, 1, 2);
  fLoc->addWidget(BitBtn10, f, 2);
  fLoc->addWidget(BitBtn1, f, 3);

  // Certifier
  auto* gCert = new QGroupBox(QString::fromUtf8("Técnico habilitado"));
  auto* fCert = new QFormLayout(gCert);
  ECertificadorNombre = Edit("ECertificadorNombre");
  ECertificadorNombre->setToolTip("Nombre del autor");
  ECertificadorNIF = Edit("ECertificadorNIF", ".");
  ECertificadorEmpresa = Edit("ECertificadorEmpresa");
  ECertificadorEmpresa->setToolTip("Nombre de la empresa");
  ECIFCertificador = Edit("ECIFCertificador", ".");
  ECertificadorDireccion = Edit("ECertificadorDireccion");
  ECertificadorProvincia = Lista("ECertificadorProvincia");
  ECertificadorProvincia->setMaxVisibleItems(26);
  ECertificadorLocalidad = Lista("ECertificadorLocalidad");
  ECertificadorLocalidad->setMaxVisibleItems(30);
  ECertificadorCP = Edit("ECertificadorCP");
  ECertificadoremail = Edit("ECertificadoremail");
  ECertificadorMovil = Edit("ECertificadorMovil");
  ECertificadorCA = Edit("ECertificadorCA");
  SoloLectura(ECertificadorCA);
  CBTitulacion = Lista("CBTitulacion");
  CBTitulacion->setMaxVisibleItems(26);
  // The length is passed explicitly, so the text need not end in a null character. It counts bytes
  // and not letters, as fromUtf8 expects: an accented "é" counts as two.
  for (auto t : kTitulaciones) CBTitulacion->addItem(QString::fromUtf8(t.data(), static_cast<int>(t.size())));
  SpeedButton1 = Nombrado(new QPushButton("Almacenar"), "SpeedButton1");
  SpeedButton1->setToolTip("Almacenar datos certificador");
  SpeedButton2 = Nombrado(new QPushButton("Recuperar"), "SpeedButton2");
  SpeedButton2->setToolTip("Recuperar datos certificador");
  fCert->addRow("Nombre apellidos", ECertificadorNombre);
  fCert->addRow("NIF:", ECertificadorNIF);
  fCert->addRow(QString::fromUtf8("Razón social:"), ECertificadorEmpresa);
  fCert->addRow("CIF:", ECIFCertificador);
  fCert->addRow("Domicilio", ECertificadorDireccion);
  fCert->addRow("Provincia:", ECertificadorProvincia);
  fCert->addRow("Municipio:", ECertificadorLocalidad);
  fCert->addRow(QString::fromUtf8("Comunidad Autónoma"), ECertificadorCA);
  fCert->addRow("CP:", ECertificadorCP);
  fCert->addRow("e-mail:", ECertificadoremail);
  fCert->addRow(QString::fromUtf8("Teléfono:"), ECertificadorMovil);
  fCert->addRow(QString::fromUtf8("Titulación habilitante:"), CBTitulacion);
  auto* botonesCert = new QHBoxLayout;
  botonesCert->addWidget(SpeedButton1);
  botonesCert->addWidget(SpeedButton2);
  fCert->addRow(botonesCert);

  // Objective of the study
  GroupBoxObjetivo =
      Nombrado(new QGroupBox(QString::fromUtf8("Objetivo de aplicación del programa")), "GroupBoxObjetivo");
  auto* gObj = new QGridLayout(GroupBoxObjetivo);
  RBCertificacion = Nombrado(new QRadioButton(QString::fromUtf8("Certificación Energética y Cumplimiento CTE 2019")),
                             "RBCertificacion");
  RBCertificacionSolo =
      Nombrado(new QRadioButton(QString::fromUtf8("Certificación Energética")), "RBCertificacionSolo");
  RBSimulacion = Nombrado(new QRadioButton(QString::fromUtf8("Simulación Energética Libre")), "RBSimulacion");
  RBCertificacion->setChecked(true);
  Label1 = Nombrado(new QLabel(rotulos::kTipoEdificio), "Label1");
  CBUso = Nombrado(new QComboBox, "CBUso");
  // Row i of the list is entry i of kUsos, so the row number can serve as an index into the table.
  // The table must keep the uses offered here as its first three entries; a use placed after them
  // does not appear in the list.
  for (int i = 0; i < 3; ++i)
    CBUso->addItem(QString::fromUtf8(kUsos[i].item.data(), static_cast<int>(kUsos[i].item.size())));
  Image1 = Nombrado(new QLabel, "Image1");
  Label35 = Nombrado(new QLabel("Aplicabilidad"), "Label35");
  Label47 = Nombrado(new QLabel("HE0  HE1  HE4"), "Label47");
  BitBtn3 = BotonAyuda("BitBtn3", "Requisitos reglamentarios");
  BitBtn4 = BotonAyuda("BitBtn4", "Requisitos reglamentarios");
  BitBtn5 = BotonAyuda("BitBtn5", "Requisitos reglamentarios");
  BitBtn7 = BotonAyuda("BitBtn7", "Requisitos reglamentarios");
  RGCertificacion = GrupoRadio("RGCertificacion", "Edificio", {"Nuevo", "Existente"}, RGCertificacionItems, this);
  // "Nuevo" is only the state at construction: FormCreate selects "Existente" once the start-up
  // project has been built.
  RGCertificacionItems->button(0)->setChecked(true);
  GroupBox1 = Nombrado(new QGroupBox(QString::fromUtf8("Condiciones cálculo CTE")), "GroupBox1");
  auto* g1 = new QGridLayout(GroupBox1);
  CBTipoCalculoHE = Lista("CBTipoCalculoHE");
  for (const auto& t : kTiposObra)
    CBTipoCalculoHE->addItem(QString::fromUtf8(t.item.data(), static_cast<int>(t.item.size())));
  CBTipoCalculoHE->hide();
  CBModoCalculoInstDefecto = Nombrado(new QCheckBox("Con equipos por defecto"), "CBModoCalculoInstDefecto");
  CBModoCalculoInstDefecto->setChecked(true);
  BitBtn2 = BotonAyuda("BitBtn2", "Requisitos reglamentarios");
  g1->addWidget(CBTipoCalculoHE, 0, 0, 1, 2);
  g1->addWidget(CBModoCalculoInstDefecto, 1, 0);
  g1->addWidget(BitBtn2, 1, 1);
  // This has the same label as CBModoCalculoInstDefecto but is a separate control, placed beside
  // RBSimulacion instead of inside GroupBox1. Both start checked, and nothing in this function
  // ties one to the other.
  CBModoCalculoInstDefecto2 = Nombrado(new QCheckBox("Con equipos por defecto"), "CBModoCalculoInstDefecto2");
  CBModoCalculoInstDefecto2->setChecked(true);
  // The three objective buttons are put in no QButtonGroup here. They exclude one another because
  // adding them to this layout gives them the same parent, GroupBoxObjetivo, so moving one into
  // another container would let two be checked at once.
  gObj->addWidget(RBCertificacion, 0, 0, 1, 3);
  gObj->addWidget(RBCertificacionSolo, 1, 0, 1, 3);
  gObj->addWidget(RBSimulacion, 2, 0, 1, 2);
  gObj->addWidget(CBModoCalculoInstDefecto2, 2, 2);
  gObj->addWidget(Label1, 3, 0);
  gObj->addWidget(CBUso, 3, 1, 1, 2);
  // A tertiary use is not on the list (it comes from a file): it is shown as it is, read only.
  PanelUsoTerciario = Nombrado(new QWidget, "PanelUsoTerciario");
  {
    auto* l = new QVBoxLayout(PanelUsoTerciario);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    EUsoTerciario = Nombrado(new QLineEdit, "EUsoTerciario");
    SoloLectura(EUsoTerciario);  // grey, as every field the user cannot change
    EUsoTerciario->setFocusPolicy(Qt::NoFocus);
    auto* nota = Nombrado(new QLabel(QString::fromUtf8(kNotaUsoTerciario)), "LabelUsoTerciario");
    nota->setWordWrap(true);
    QFont f = nota->font();
    // The note is set at 85 % of its normal size, so 10 pt becomes 8.5 pt; the floating point
    // calls keep the half point.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    nota->setFont(f);
    EUsoTerciario->setToolTip(nota->text());
    l->addWidget(EUsoTerciario);
    l->addWidget(nota);
  }
  PanelUsoTerciario->hide();
  // It takes the same cells as CBUso (row 3, columns 1 and 2). The grid allows the overlap, but
  // only one of the two may be visible at a time, so code that shows one has to hide the other.
  gObj->addWidget(PanelUsoTerciario, 3, 1, 1, 2);
  gObj->addWidget(RGCertificacion, 4, 0, 1, 3);
  gObj->addWidget(GroupBox1, 5, 0, 1, 3);
  auto* aplic = new QHBoxLayout;
  aplic->addWidget(Image1);
  aplic->addWidget(Label35);
  aplic->addWidget(BitBtn7);
  aplic->addWidget(Label47);
  aplic->addWidget(BitBtn3);
  aplic->addWidget(BitBtn4);
  aplic->addWidget(BitBtn5);
  aplic->addStretch();
  gObj->addLayout(aplic, 6, 0, 1, 3);

  RGModo_Vision =
      GrupoRadio("RGModo_Vision", "Modo de trabajo", {"Simplificado", "Completo"}, RGModo_VisionItems, this);
  RGModo_VisionItems->button(0)->setChecked(true);
  BitBtn9 = BotonAyuda("BitBtn9", "Ayuda");
  GBMagico = Nombrado(new QGroupBox(QString::fromUtf8("Definición express")), "GBMagico");
  auto* gm = new QHBoxLayout(GBMagico);
  SpeedButton16 = Nombrado(new QPushButton(QString::fromUtf8("Definición express")), "SpeedButton16");
  gm->addWidget(SpeedButton16);
  gm->addWidget(BitBtn9);

  rejilla->addWidget(gEdif, 0, 0);
  rejilla->addWidget(gLoc, 1, 0);
  rejilla->addWidget(gCert, 0, 1, 2, 1);
  rejilla->addWidget(GroupBoxObjetivo, 0, 2);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(RGModo_Vision);
  derecha->addWidget(GBMagico);
  derecha->addStretch();
  rejilla->addLayout(derecha, 1, 2);
  return Panel9;
}

void TForm1::ConstruyePanelInicio() {
  // Its parent is the window itself, not the central widget, and no layout manages it. That lets
  // it cover the button strip too, but its size has to be set by hand in FormResize.
  Panel44 = Nombrado(new QFrame(this), "Panel44");
  Panel44->setAutoFillBackground(true);
  // The selector limits the white background to the panel itself. A rule without one would also
  // apply to the labels, the text box and the button inside it.
  Panel44->setStyleSheet("QFrame#Panel44 { background-color: white; }");
  auto* lay = new QVBoxLayout(Panel44);
  Image7 = Nombrado(new QLabel, "Image7");
  Image7->setAlignment(Qt::AlignCenter);
  Image5 = Nombrado(new QLabel, "Image5");
  Image5->setToolTip("Hacer click sobre el icono");
  Image5->setCursor(Qt::PointingHandCursor);
  Image5->setAlignment(Qt::AlignCenter);
  Label144 = Nombrado(new QLabel("Entrar"), "Label144");
  Label144->setCursor(Qt::PointingHandCursor);
  Label144->setAlignment(Qt::AlignCenter);
  QFont grande = Label144->font();
  grande.setPointSize(grande.pointSize() * 2);
  grande.setBold(true);
  Label144->setFont(grande);
  Memo1 = Nombrado(new QPlainTextEdit, "Memo1");
  Memo1->setReadOnly(true);
  Memo1->hide();
  BBZonaClimatica = Nombrado(new QPushButton("Ocultar"), "BBZonaClimatica");
  BBZonaClimatica->hide();
  auto* credito = new QLabel(QString::fromUtf8("Calificación energética de edificios residenciales y terciarios"));
  credito->setObjectName("Label36");
  credito->setAlignment(Qt::AlignCenter);
  // Image7 and Memo1 have the same stretch, but a hidden widget takes no room, so the picture gets
  // all the spare height while Memo1 is hidden. With both shown they would share it.
  lay->addWidget(Image7, 1);
  lay->addWidget(Memo1, 1);
  lay->addWidget(credito);
  lay->addWidget(Image5);
  lay->addWidget(Label144);
  lay->addWidget(BBZonaClimatica, 0, Qt::AlignCenter);
  // Clicks on the icon and on "Entrar" enter the program.
  Image5->installEventFilter(this);
  Label144->installEventFilter(this);
  Panel44->raise();
  // The panel lies over the whole window: nothing under it may take a key (a focused "Nuevo").
  platform::qt::Tapa(*Panel44, {centralWidget()});
}

// Brings the program to its start-up state. The tables come before the provinces and the project
// that use them, the project before the code that reaches its active building, and the fingerprint
// last. Any later step that changed the project would make the untouched start look modified, and
// closing would then ask to save.
void TForm1::FormCreate() {
  FormResize();
  estado_.CalculoAbortado = false;
  estado_.EscribeCertificado = false;
  estado_.CarpetaProyectos = estado_.CarpetaPrograma / "proyectos";
  MuestraImagen(Image7, "bmp/caratulaglobal.bmp");
  MuestraImagen(Image5, "bmp/Dibujo.bmp");
  HabilitaControles();
  DateTimePicker1->setDate(QDate::currentDate());
  // The location tables are read once here: a missing or malformed one ends the program.
  tablas_ = TablasLocalidades::DePrograma(estado_.CarpetaPrograma);
  // So are the code-limit tables the building pages read.
  TablasLimites::DePrograma(estado_.CarpetaPrograma);

  CargaProvincias();
  // The start-up project is built as "Nuevo" builds one, in the start-up town.
  EmpiezaProyecto(false, true);
  {
    // The group's signals are held back so that selecting "Existente" does not run handlers
    // connected to it as if the user had made the choice. The blocker ends with this block, and
    // later choices are signalled as usual.
    QSignalBlocker b(RGCertificacionItems);
    RGCertificacionItems->button(1)->setChecked(true);
  }
  RotulaEdificios();
  // The pointer is used without a test, so EmpiezaProyecto must have left an active building by
  // this point.
  Edificio& base = *estado_.GestorEdificios->m_activo;
  CreaCalculo(base);
  MuestraDatos();
  estado_.VariablesGraficaMultiple.fill(0);
  estado_.AcumuladorSimulacion = 0;
  estado_.RecordatorioCertificado = true;
  // The hidden systems window created at start-up sets it, as every page window does.
  estado_.SalirPrograma = true;
  // The untouched start is nothing to save.
  AnotaProyectoGuardado();
}

// The path is taken from the program folder, not from the current directory: "bmp/Dibujo.bmp"
// becomes CarpetaPrograma/bmp/Dibujo.bmp. Pass only relative paths, because joining an absolute
// one would discard the folder.
void TForm1::MuestraImagen(QLabel* destino, const std::string& relativa) {
  // A picture that is missing or unreadable shows nothing.
  platform::qt::MuestraImagen(destino, estado_.CarpetaPrograma / relativa);
}

// It makes SBDuplicar visible without touching SBBorrar, so it fits a state where SBBorrar is
// already hidden, as at start-up. Otherwise both buttons would show in the place they share.
void TForm1::HabilitaControles() {
  for (QWidget* t : {TSEquipos, TSGlobales, TSEdificio, TSResultados})
    PageControl1->setTabVisible(PageControl1->indexOf(t), true);
  for (QToolButton* b : {SBDuplicar, SBGuardar, SBAcerca, SBNuevo}) b->setVisible(true);
  for (QLineEdit* e :
       {EEdifTitulo, EEdifDireccion, ERefCatastral, EAnoConstruccion, EEdifCP, ELegislacion, ECertificadorEmpresa})
    platform::qt::EditEditable(e, true);
  CBTitulacion->setStyleSheet("background-color: white;");
  DateTimePicker1->setEnabled(true);
}

// Stretches the start panel over the whole window, for example to (0, 0, 1366, 768), since no
// layout does it. FormCreate calls it directly because Qt delays the resize event of a window that
// is not yet shown.
void TForm1::FormResize() {
  const int w = width(), h = height();
  Panel44->setGeometry(0, 0, std::max(0, w), std::max(0, h));
}

// Panel44 must exist before any resize event arrives, which is why the constructor builds the
// window before giving it a size.
void TForm1::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  FormResize();
}

// The icon and "Entrar" are hidden on their own as well as through the panel. A widget hidden
// explicitly stays hidden when its parent is shown again, so a later use of Panel44 does not bring
// back the way in.
void TForm1::Image5Click() {
  Panel44->hide();
  Image5->hide();
  Label144->hide();
}

void TForm1::Label144Click() { Image5Click(); }

void TForm1::BBZonaClimaticaClick() {
  Panel44->hide();
  Memo1->hide();
}

// Returns true when the window may close. While the start panel is visible, the first attempt only
// removes the panel and returns false; a second attempt goes on to the save question.
bool TForm1::FormCloseQuery() {
  if (Panel44->isVisible()) {
    Panel44->hide();
    return false;
  }
  // The entry being typed first; the save question takes the rest of the page.
  platform::qt::TomaEntradaConFoco(*this);
  return PreguntaGuardar();
}

// Returns true when the caller may let go of the project. Cancel gives false, Ok gives the result
// of the save, and the remaining answer gives true and drops the changes.
bool TForm1::PreguntaGuardar() {
  // Nothing changed since the last save or open (or since start-up): nothing to lose.
  if (!ProyectoCambiado()) return true;
  const auto r = platform::dialog().askSave("Confirmación", "¿Quiere guardar el proyecto?");
  if (r == platform::SaveAnswer::Cancel) return false;
  if (r == platform::SaveAnswer::Ok) {
    // Leaving loses the project: only a save that was written lets it go.
    GuardaDatos();
    // A save that returns false is passed on as a refusal, so the window stays open with the data
    // still in it.
    return GuardarProyecto();
  }
  return true;
}

// Gets the fingerprint the project would have if it were saved now. It copies what GuardaDatos
// overwrites, lets GuardaDatos store the page, takes the fingerprint and puts the copies back. If
// GuardaDatos comes to store something more, that must be copied and restored here too, or merely
// asking whether the project changed would change it.
std::uint64_t TForm1::HuellaActual() {
  Edificio* e = estado_.EdificioActivo();
  // Without an active building the fingerprint is 0. If 0 was also the value noted last, the
  // project counts as unchanged and no question is asked.
  if (!e) return 0;
  // The title page's entries count as a save would store them; taking it stores nothing.
  const DatosGenerales dg = e->GetDatosGenerales();
  const Localizacion loc = e->GetLocalizacion();
  Edificio* otro = OtroDelPar();
  // With no other building in the pair this is just an empty placeholder. It is never written
  // back, because the restore below tests otro again.
  const DatosGenerales dgOtro = otro ? otro->GetDatosGenerales() : DatosGenerales();
  const std::string fecha = estado_.FechaProyecto;
  const DatosGenerales vista = vistaDatos_;
  const Localizacion vistaLugar = vistaLugar_;
  GuardaDatos();
  // This must stay between GuardaDatos and the restoring lines: earlier it would miss the entries
  // on the page, and later it would see the old data again.
  const std::uint64_t h = HuellaProyecto(estado_, ControlesProyecto());
  e->SetDatosGenerales(dg);
  e->SetLocalizacion(loc);
  if (otro) otro->SetDatosGenerales(dgOtro);
  estado_.FechaProyecto = fecha;
  vistaDatos_ = vista;
  vistaLugar_ = vistaLugar;
  return h;
}

// Compares contents instead of keeping a "modified" flag, so an entry that is changed and then
// typed back to its old value counts as unchanged. Each call runs the whole store and restore of
// HuellaActual.
bool TForm1::ProyectoCambiado() { return HuellaActual() != estado_.HuellaGuardada; }

// Makes the present state the reference for ProyectoCambiado, so it belongs after the last change
// of a start, an open or a save.
void TForm1::AnotaProyectoGuardado() { estado_.HuellaGuardada = HuellaActual(); }

// Asks before the close event and keeps the answer, so that closeEvent does not put the same
// question twice. A refusal sets the flag back to false, and a later close asks again.
bool TForm1::PreguntaSalir() {
  cierreAceptado_ = PreguntaGuardar();
  return cierreAceptado_;
}

// The flag is tested first: once PreguntaSalir has been accepted, FormCloseQuery is not called at
// all. Otherwise its answer decides, and an ignored event leaves the window open.
void TForm1::closeEvent(QCloseEvent* evento) {
  if (cierreAceptado_ || FormCloseQuery())
    evento->accept();
  else
    evento->ignore();
}

std::string TForm1::Titulo() const { return windowTitle().toStdString(); }

void TForm1::PonTitulo() { platform::qt::Retitula(); }

// The method is const, yet it can change the date entry, since only the pointer to it is constant
// here.
std::string TForm1::TextoFecha() const {
  {
    // The text being typed is the date: taken without the entry's own store, as the caller stores.
    const QSignalBlocker b(DateTimePicker1);
    // Confirma has to come before Texto, or the caller would get the date from before the typing.
    // The inner block ends the signal blocking before the text is read.
    DateTimePicker1->Confirma();
  }
  return DateTimePicker1->Texto();
}
