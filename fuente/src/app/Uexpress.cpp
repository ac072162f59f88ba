// The express definition panel: controls, opening, system list, net facade
// areas, help texts and the build on "Aceptar".
#include "app/Uexpress.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ExpressSistemas.h"
#include "app/Uform1.h"
#include "dominio/OpcionesInstalacion.h"
#include "model/Edificio.h"
#include "platform/Dialog.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Pantalla.h"
#include "platform/qt/QtDialog.h"
#include "platform/qt/TextoXml.h"

namespace {

constexpr const char* kOrientaciones[NumOrientacionesExpress] = {"N", "O", "SO", "S", "SE", "E"};

const char* const kPistaVolumen =
    "Espacio formado por uno o varios recintos habitables contiguos con el mismo uso y condiciones térmicas "
    "equivalentes agrupadas a efectos de demanda energética. En general: viviendas y zonas comunes de circulación en "
    "el interior de los edificios";
const char* const kPistaSuperficie =
    "Recinto interior destinado al uso de personas cuya densidad de ocupación y tiempo de estancia exigen unas "
    "condiciones acústicas, térmicas y de salubridad adecuadas. En general: viviendas y zonas comunes de circulación "
    "en el interior de los edificios";
const char* const kPistaViviendas = "Nº de viviendas tipo";
const char* const kPistaArea = "Superficie total en esa orientación";

QString Q(const char* t) { return QString::fromUtf8(t); }
std::string S(const QString& t) { return t.toStdString(); }

template <class W>
W* Nombrado(W* w, const QString& nombre) {
  w->setObjectName(nombre);
  return w;
}

QLabel* Etiqueta(const char* nombre, const char* texto) { return Nombrado(new QLabel(Q(texto)), Q(nombre)); }

QLineEdit* Edit(const QString& nombre, const std::string& texto, const char* pista = kPistaArea) {
  auto* e = Nombrado(new QLineEdit(QString::fromStdString(texto)), nombre);
  platform::qt::FiltraCaracteresXml(e);
  e->setToolTip(Q(pista));
  e->setMaximumWidth(70);
  return e;
}

QRadioButton* Radio(const char* nombre, const char* texto, QLayout* lay, bool marcado = false) {
  auto* r = Nombrado(new QRadioButton(Q(texto)), Q(nombre));
  r->setChecked(marcado);
  lay->addWidget(r);
  return r;
}

// A plain panel whose radio buttons form one exclusive group, as buttons of one parent do.
QWidget* PanelRadios(const char* nombre, QBoxLayout*& lay) {
  auto* p = Nombrado(new QFrame, Q(nombre));
  lay = new QVBoxLayout(p);
  lay->setContentsMargins(2, 2, 2, 2);
  return p;
}

QPushButton* Ayuda(const char* nombre) {
  auto* b = Nombrado(new QPushButton("?"), Q(nombre));
  b->setToolTip("Ayuda");
  b->setFixedSize(25, 25);
  return b;
}

}  // namespace

TExpress::TExpress(TForm1& form) : QDialog(&form), form_(form) {
  setObjectName("GBMagico");
  setWindowTitle(Q("Asistente mágico"));
  Construye();
  Conecta();
}

void TExpress::Construye() {
  const EntradasExpress d;  // the design values
  auto* raiz = new QVBoxLayout(this);
  raiz->setSpacing(2);

  auto* aviso = new QGridLayout;
  aviso->setVerticalSpacing(2);
  Label61 = Etiqueta("Label61", "Atención:");
  QFont negrita = Label61->font();
  negrita.setBold(true);
  Label61->setFont(negrita);
  Label66 = Etiqueta("Label66",
                     "Se construye el edificio con valores  en función del año de construcción y zona climática con "
                     "valores estándar que el certificador debe verificar");
  Label67 = Etiqueta("Label67", "Si el edificio tiene sistemas de calefacción o refrigeración deben añadirse");
  Label68 = Etiqueta("Label68",
                     "El certificador es responsable de comprobar todos los valores de forma que se ajuste lo más "
                     "posible al edificio que se pretende certificar");
  for (QLabel* l : {Label66, Label67, Label68}) l->setWordWrap(true);
  aviso->addWidget(Label61, 0, 0, Qt::AlignTop);
  aviso->addWidget(Label66, 0, 1);
  aviso->addWidget(Label67, 1, 1);
  aviso->addWidget(Label68, 2, 1);
  // The notes take the width beside their caption: one line each keeps the wizard within a
  // laptop's height.
  aviso->setColumnStretch(1, 1);
  raiz->addLayout(aviso);

  auto* fila1 = new QHBoxLayout;
  auto* fila2 = new QHBoxLayout;
  raiz->addLayout(fila1);
  raiz->addLayout(fila2);

  // Generales
  BDGeneralesVA = Nombrado(new QGroupBox("Generales"), "BDGeneralesVA");
  auto* g = new QGridLayout(BDGeneralesVA);
  EVAcond_2 = Edit("EVAcond_2", d.volumen, kPistaVolumen);
  ESAcond_2 = Edit("ESAcond_2", d.superficie, kPistaSuperficie);
  CBAnoConst = Nombrado(new QComboBox, "CBAnoConst");
  CBAnoConst->setEditable(true);  // a typed period is taken as it stands
  // Each period shows its words and keeps the table's name, which the entry gives back.
  for (const char* p : PeriodosConstruccion) CBAnoConst->addItem(Q(opciones::TextoMostrado(p).c_str()), Q(p));
  CBAnoConst->setEditText(Q(opciones::TextoMostrado("Despues_2019").c_str()));
  BitBtn59 = Ayuda("BitBtn59");
  BitBtn6 = Ayuda("BitBtn6");
  g->addWidget(Etiqueta("Label48", "Volumen total (m3)"), 0, 0);
  g->addWidget(EVAcond_2, 0, 1);
  g->addWidget(BitBtn59, 0, 2);
  g->addWidget(Etiqueta("Label49", "Suelo habitable (m2)"), 1, 0);
  g->addWidget(ESAcond_2, 1, 1);
  g->addWidget(BitBtn6, 1, 2);
  g->addWidget(Etiqueta("Label51", "Periodo construcción"), 2, 0);
  g->addWidget(CBAnoConst, 2, 1, 1, 2);
  fila1->addWidget(BDGeneralesVA);

  // Viviendas
  GBTipoEdificio = Nombrado(new QGroupBox("Viviendas"), "GBTipoEdificio");
  auto* v = new QGridLayout(GBTipoEdificio);
  Label50 = Etiqueta("Label50", "Número viviendas del bloque");
  ENVBloque_2 = Edit("ENVBloque_2", d.viviendasBloque, kPistaViviendas);
  EditDD_2 = Edit("EditDD_2", d.dormitorios, kPistaViviendas);
  EditCB_2 = Edit("EditCB_2", d.banos, kPistaViviendas);
  v->addWidget(Label50, 0, 0);
  v->addWidget(ENVBloque_2, 0, 1);
  v->addWidget(Etiqueta("Label57", "nº dormitorios/vivienda "), 1, 0);
  v->addWidget(EditDD_2, 1, 1);
  v->addWidget(Etiqueta("Label69", "nº cuartos baño/vivienda "), 2, 0);
  v->addWidget(EditCB_2, 2, 1);
  Label50->hide();
  ENVBloque_2->hide();
  fila1->addWidget(GBTipoEdificio);

  // Ventilación
  GroupBox4 = Nombrado(new QGroupBox(Q("Ventilación (renov/h)")), "GroupBox4");
  auto* vent = new QVBoxLayout(GroupBox4);
  Enrenov2 = Edit("Enrenov2", d.renovaciones, kPistaVolumen);
  vent->addWidget(Enrenov2);
  vent->addWidget(Etiqueta("Label63", "(si no se conocen utilizar 0,63 renov./h)"));
  fila1->addWidget(GroupBox4);

  // Instalación
  GroupBox5 = Nombrado(new QGroupBox(Q("Instalación")), "GroupBox5");
  auto* inst = new QGridLayout(GroupBox5);
  Panel4 = Nombrado(new QFrame, "Panel4");
  auto* p4 = new QGridLayout(Panel4);
  p4->setContentsMargins(2, 2, 2, 2);
  CBInstalacion = Nombrado(new QComboBox, "CBInstalacion");
  CBInstalacion->setEditable(true);
  CBInstalacion->addItems({"1 BC aire-agua", "Rend. estacional conocido"});
  RadioButton1 = Nombrado(new QRadioButton("Individual"), "RadioButton1");
  RadioButton3 = Nombrado(new QRadioButton("Colectiva"), "RadioButton3");
  RadioButton1->setChecked(d.individual);
  p4->addWidget(Etiqueta("Label52", "Tipo"), 0, 0);
  p4->addWidget(CBInstalacion, 0, 1, 1, 2);
  p4->addWidget(RadioButton1, 1, 1);
  p4->addWidget(RadioButton3, 1, 2);
  QBoxLayout* p5 = nullptr;
  Panel5 = PanelRadios("Panel5", p5);
  RadioButton7 = Radio("RadioButton7", "ACS", p5, true);
  EditFV = Edit("EditFV", d.fotovoltaica);
  inst->addWidget(Panel5, 0, 0);
  inst->addWidget(Panel4, 0, 1);
  inst->addWidget(Etiqueta("Label84", "Pot. pico instalación fotovoltaica               kW"), 1, 0, 1, 2);
  inst->addWidget(EditFV, 1, 2);
  fila1->addWidget(GroupBox5);

  // Fachadas
  GBMurosTipo1 = Nombrado(new QGroupBox(Q("m2 fachada/orientación")), "GBMurosTipo1");
  auto* f = new QGridLayout(GBMurosTipo1);
  const char* etiquetas[NumOrientacionesExpress][2] = {{"Label55", "N,NO,NE"}, {"Label56", "O"},  {"Label58", "SO"},
                                                       {"Label59", "S"},       {"Label60", "SE"}, {"Label118", "E"}};
  QLineEdit** brutas[] = {&AMURON1_2, &AMUROO1_2, &AMUROSO1_2, &AMUROS1_2, &AMUROSE1_2, &AMUROE1_2};
  QLineEdit** netas[] = {&MURONNeta, &MUROONeta, &MUROSONeta, &MUROSNeta, &MUROSENeta, &MUROENeta};
  f->addWidget(Etiqueta("Label54", "Opaco+huecos         (m2)"), 1, 0);
  f->addWidget(Etiqueta("Label8", "Neta muros (m2)"), 2, 0);
  for (int o = 0; o < NumOrientacionesExpress; ++o) {
    f->addWidget(Etiqueta(etiquetas[o][0], etiquetas[o][1]), 0, o + 1);
    *brutas[o] = Edit(QString("AMURO%1%2").arg(kOrientaciones[o]).arg("1_2"), d.fachada[o]);
    f->addWidget(*brutas[o], 1, o + 1);
    *netas[o] = Edit(QString("MURO%1Neta").arg(kOrientaciones[o]), "0");
    (*netas[o])->setReadOnly(true);
    (*netas[o])->setStyleSheet("background-color: silver;");
    f->addWidget(*netas[o], 2, o + 1);
  }
  AMUROADI_2 = Edit("AMUROADI_2", d.medianeras);
  AMUROOL1_2 = Edit("AMUROOL1_2", d.localNoAcondicionado);
  f->addWidget(Etiqueta("Label53", "Medianeras"), 0, 7);
  f->addWidget(AMUROADI_2, 1, 7);
  f->addWidget(Etiqueta("Label82", "A local no acond."), 0, 8);
  f->addWidget(AMUROOL1_2, 1, 8);
  // The door goes under the façades, beside the taller box of roofs and floors.
  auto* fachadaPuerta = new QVBoxLayout;
  fachadaPuerta->addWidget(GBMurosTipo1);
  fila2->addLayout(fachadaPuerta);

  // Opacos horizontales
  GroupBox6 = Nombrado(new QGroupBox("Opacos horizontales (m2)"), "GroupBox6");
  auto* h = new QGridLayout(GroupBox6);
  ACUBIERTAH1_2 = Edit("ACUBIERTAH1_2", d.areaCubierta);
  ASUELOTE1_2 = Edit("ASUELOTE1_2", d.areaSuelo);
  QBoxLayout* l2 = nullptr;
  Panel2 = PanelRadios("Panel2", l2);
  RBTExt = Radio("RBTExt", "Al exterior", l2, true);
  RBTaBuh = Radio("RBTaBuh", "A buhardilla", l2);
  RBTaLA = Radio("RBTaLA", "A local acondicionado", l2);
  QBoxLayout* l1 = nullptr;
  Panel1 = PanelRadios("Panel1", l1);
  RBST = Radio("RBST", "Al terreno", l1, true);
  RBSVS = Radio("RBSVS", "Vacío sanitario", l1);
  RBSaLA = Radio("RBSaLA", "A local acondicionado", l1);
  RadioButton4 = Radio("RadioButton4", "A local no acond.", l1);
  h->addWidget(Etiqueta("Label73", "Cubierta"), 0, 0);
  h->addWidget(ACUBIERTAH1_2, 0, 1);
  h->addWidget(Panel2, 1, 0, 1, 2);
  h->addWidget(Etiqueta("Label74", "Suelo"), 0, 2);
  h->addWidget(ASUELOTE1_2, 0, 3);
  h->addWidget(Panel1, 1, 2, 1, 2);
  fila2->addWidget(GroupBox6);

  // Huecos
  GroupBox7 = Nombrado(new QGroupBox(Q("Nº de huecos según orientación y dimensiones")), "GroupBox7");
  auto* w = new QGridLayout(GroupBox7);
  w->setVerticalSpacing(2);  // its rows are tall already: the boxes of each row carry a title
  const char* etiquetasHuecos[NumOrientacionesExpress][2] = {{"Label70", "N,NO,NE"}, {"Label71", "O"},
                                                             {"Label72", "SO"},      {"Label75", "S"},
                                                             {"Label76", "SE"},      {"Label77", "E"}};
  const char* etiquetasMedidas[NumTiposVentana] = {"Label62", "Label79", "Label80", "Label81"};
  const char* cajasVidrio[NumTiposVentana] = {"GroupBox3", "GroupBox10", "GroupBox8", "GroupBox9"};
  for (int o = 0; o < NumOrientacionesExpress; ++o)
    w->addWidget(Etiqueta(etiquetasHuecos[o][0], etiquetasHuecos[o][1]), 0, o + 1);
  for (int k = 0; k < NumTiposVentana; ++k) {
    const QString suf = QString::number(k + 2);
    for (int o = 0; o < NumOrientacionesExpress; ++o) {
      ENHUECO[o][k] = Edit(QString("ENHUECO%1_%2").arg(kOrientaciones[o]).arg(suf), d.ventanas[o][k]);
      w->addWidget(ENHUECO[o][k], k + 1, o + 1);
    }
    w->addWidget(Etiqueta(etiquetasMedidas[k], k == 3 ? "ancho x alto (m)" : "ancho x alto"), k + 1, 7);
    EAncho[k] = Edit("EAncho_" + suf, d.ancho[k]);
    EAlto[k] = Edit("EAlto_" + suf, d.alto[k]);
    w->addWidget(EAncho[k], k + 1, 8);
    w->addWidget(k == 0 ? Etiqueta("Label78", "x") : new QLabel("x"), k + 1, 9);
    w->addWidget(EAlto[k], k + 1, 10);

    GBVidrios[k] = Nombrado(new QGroupBox(QString("Vidrios tipo %1").arg(k + 1)), Q(cajasVidrio[k]));
    auto* gv = new QHBoxLayout(GBVidrios[k]);
    // Four rows of these boxes: thin margins keep the panel within the screen's height.
    gv->setContentsMargins(6, 2, 6, 2);
    RBVidrioS[k] = Nombrado(new QRadioButton("Sencillo"), "RBVidrioS" + suf);
    RBVidrioD[k] = Nombrado(new QRadioButton("Doble"), "RBVidrioD" + suf);
    RBVidrioS[k]->setChecked(true);
    gv->addWidget(RBVidrioS[k]);
    gv->addWidget(RBVidrioD[k]);
    w->addWidget(GBVidrios[k], k + 1, 11);

    GBSombras[k] = Nombrado(new QGroupBox(Q("Sombras móviles")), QString("GroupBox%1").arg(11 + k));
    auto* gs = new QHBoxLayout(GBSombras[k]);
    gs->setContentsMargins(6, 2, 6, 2);
    RBSombraN[k] = Nombrado(new QRadioButton("No existen"), "RBSombraN" + suf);
    RBSombraP[k] = Nombrado(new QRadioButton("Persiana"), "RBSombraP" + suf);
    RBSombraV[k] = Nombrado(new QRadioButton("Contraventana"), "RBSombraV" + suf);
    RBSombraN[k]->setChecked(true);
    for (QRadioButton* r : {RBSombraN[k], RBSombraP[k], RBSombraV[k]}) gs->addWidget(r);
    w->addWidget(GBSombras[k], k + 1, 12);
  }
  w->addWidget(Etiqueta("Label65", "Tipo"), 0, 0);
  for (int k = 0; k < NumTiposVentana; ++k) w->addWidget(new QLabel(QString::number(k + 1)), k + 1, 0);
  raiz->addWidget(GroupBox7);

  auto* fila3 = new QHBoxLayout;
  GroupBox15 = Nombrado(new QGroupBox("Puerta"), "GroupBox15");
  auto* pu = new QHBoxLayout(GroupBox15);
  RBPuertaMadera = Radio("RBPuertaMadera", "Madera", pu, true);
  RBPuertaMetalica = Radio("RBPuertaMetalica", "Metálica 50% cristal", pu);
  pu->addWidget(Etiqueta("Label83", "ancho x alto (m)"));
  EAncho_P = Edit("EAncho_P", d.anchoPuerta);
  EAlto_P = Edit("EAlto_P", d.altoPuerta);
  pu->addWidget(EAncho_P);
  pu->addWidget(new QLabel("x"));
  pu->addWidget(EAlto_P);
  fachadaPuerta->addWidget(GroupBox15, 0, Qt::AlignLeft);
  fila3->addStretch();
  BitBtnBaseDatos = Nombrado(new QPushButton("Aceptar"), "BitBtnBaseDatos");
  BitBtn8 = Nombrado(new QPushButton("Cancelar"), "BitBtn8");
  fila3->addWidget(BitBtnBaseDatos);
  fila3->addWidget(BitBtn8);
  raiz->addLayout(fila3);
}

void TExpress::Conecta() {
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioButton1Click();
  });
  // "ACS" is alone and always selected: its click, not a change, refills the list. Qt lets a
  // lone radio button be clicked off; it stays on.
  connect(RadioButton7, &QRadioButton::clicked, this, [this] {
    RadioButton7->setChecked(true);
    RadioButton1Click();
  });
  connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
    if (on) RadioButton3Click();
  });
  connect(BitBtnBaseDatos, &QPushButton::clicked, this, [this] { BitBtnBaseDatosClick(); });
  connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
  connect(BitBtn59, &QPushButton::clicked, this, [this] { BitBtn59Click(); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { form_.BitBtn1Click(); });
  // Each entry is checked as it is left and then shows the value taken; the
  // facade and window entries also refresh the net areas.
  // A refused text puts back the one the entry showed before.
  auto valida = [this](QLineEdit* e, const char* clave, bool netas) {
    platform::qt::RecuerdaTextoMostrado(e);
    platform::qt::onFocusOut(e, [this, e, clave, netas] {
      // A blank photovoltaic power or window count means none.
      const bool vacioValido = std::string_view(clave) == "PotPicoFV" || std::string_view(clave) == "NVentanas";
      platform::qt::TomaConservandoTexto(e, clave, vacioValido);
      if (netas) AMURON1_2Exit();
    });
  };
  valida(EVAcond_2, "Volumen", false);
  valida(ESAcond_2, "Area", false);
  valida(ENVBloque_2, "Entero1", false);
  valida(EditDD_2, "DormitoriosDobles", false);
  valida(EditCB_2, "CuartoBano", false);
  valida(Enrenov2, "Renov", false);
  valida(EditFV, "PotPicoFV", false);
  for (QLineEdit* e : {AMUROADI_2, AMUROOL1_2, ACUBIERTAH1_2, ASUELOTE1_2}) valida(e, "Area", false);
  for (QLineEdit* e : {EAncho_P, EAlto_P}) valida(e, "Long", false);
  for (QLineEdit* e : Brutas()) valida(e, "Area", true);
  for (int k = 0; k < NumTiposVentana; ++k) {
    for (int o = 0; o < NumOrientacionesExpress; ++o) valida(ENHUECO[o][k], "NVentanas", true);
    valida(EAncho[k], "Long", true);
    valida(EAlto[k], "Long", true);
  }
  // A period the user picks or types is kept at the next opening.
  connect(CBAnoConst, &QComboBox::activated, this, [this] { periodoElegido_ = true; });
  connect(CBAnoConst->lineEdit(), &QLineEdit::textEdited, this, [this] { periodoElegido_ = true; });
}

std::array<QLineEdit*, NumOrientacionesExpress> TExpress::Brutas() const {
  return {AMURON1_2, AMUROO1_2, AMUROSO1_2, AMUROS1_2, AMUROSE1_2, AMUROE1_2};
}

std::array<std::pair<QRadioButton*, EntradasExpress::Suelo>, 4> TExpress::Suelos() const {
  using K = EntradasExpress::Suelo;
  return {{{RBST, K::Terreno},
           {RBSVS, K::VacioSanitario},
           {RBSaLA, K::LocalAcondicionado},
           {RadioButton4, K::LocalNoAcondicionado}}};
}

std::array<std::pair<QRadioButton*, EntradasExpress::Cubierta>, 3> TExpress::Cubiertas() const {
  using K = EntradasExpress::Cubierta;
  return {{{RBTExt, K::Exterior}, {RBTaBuh, K::Buhardilla}, {RBTaLA, K::LocalAcondicionado}}};
}

std::array<QLineEdit*, NumOrientacionesExpress> TExpress::Netas() const {
  return {MURONNeta, MUROONeta, MUROSONeta, MUROSNeta, MUROSENeta, MUROENeta};
}

void TExpress::SpeedButton16Click() {
  const TituloExpress titulo{S(form_.CBUso->currentText()), form_.CBUso->currentIndex(),
                             form_.RGCertificacionItems->checkedId() == 0, S(form_.EAnoConstruccion->text())};
  EntradasExpress en = Entradas();
  AbreEntradasExpress(en, titulo, !periodoElegido_);
  if (!periodoElegido_) CBAnoConst->setCurrentIndex(PeriodoExpressDefecto(titulo));
  for (const auto& [r, s] : Suelos())
    if (en.suelo == s) r->setChecked(true);
  for (const auto& [r, c] : Cubiertas())
    if (en.cubierta == c) r->setChecked(true);
  // The block's dwelling count is asked for a block only.
  if (titulo.uso == "Vivienda Unifamiliar" || titulo.uso == "Edificios en Bloque" ||
      titulo.uso == "Vivienda dentro de un Bloque") {
    Label50->setVisible(titulo.uso == "Edificios en Bloque");
    ENVBloque_2->setVisible(titulo.uso == "Edificios en Bloque");
  }
  ListaSistemasExpress();
  platform::qt::CabeEnPantalla(*this);
  show();
  raise();
  activateWindow();
}

void TExpress::ListaSistemasExpress() {
  const ListaSistemas l = ::ListaSistemasExpress(S(form_.CBUso->currentText()), RadioButton1->isChecked());
  CBInstalacion->clear();
  for (const std::string& item : l.items) CBInstalacion->addItem(QString::fromStdString(item));
  CBInstalacion->setCurrentIndex(l.seleccionado);
  RadioButton1->setVisible(l.muestraTipologia);
  RadioButton3->setVisible(l.muestraTipologia);
}

void TExpress::RadioButton1Click() {
  ListaSistemasExpress();
  Label50->hide();
  ENVBloque_2->hide();
}

void TExpress::RadioButton3Click() {
  ListaSistemasExpress();
  Label50->show();
  ENVBloque_2->show();
}

EntradasExpress TExpress::Entradas() const {
  using E = EntradasExpress;
  E en;
  en.uso = S(form_.CBUso->currentText());
  en.indiceUso = form_.CBUso->currentIndex();
  en.volumen = S(EVAcond_2->text());
  en.superficie = S(ESAcond_2->text());
  const int periodo = CBAnoConst->findText(CBAnoConst->currentText());
  en.periodo = S(periodo >= 0 ? CBAnoConst->itemData(periodo).toString() : CBAnoConst->currentText());
  en.viviendasBloque = S(ENVBloque_2->text());
  en.dormitorios = S(EditDD_2->text());
  en.banos = S(EditCB_2->text());
  const auto brutas = Brutas();
  for (int o = 0; o < NumOrientacionesExpress; ++o) en.fachada[o] = S(brutas[o]->text());
  en.medianeras = S(AMUROADI_2->text());
  en.localNoAcondicionado = S(AMUROOL1_2->text());
  en.renovaciones = S(Enrenov2->text());
  en.instalacion = S(CBInstalacion->currentText());
  en.individual = RadioButton1->isChecked();
  en.fotovoltaica = S(EditFV->text());
  en.areaCubierta = S(ACUBIERTAH1_2->text());
  en.areaSuelo = S(ASUELOTE1_2->text());
  en.cubierta = E::Cubierta::Ninguna;
  for (const auto& [r, c] : Cubiertas())
    if (r->isChecked()) en.cubierta = c;
  en.suelo = E::Suelo::Ninguno;
  for (const auto& [r, su] : Suelos())
    if (r->isChecked()) en.suelo = su;
  for (int k = 0; k < NumTiposVentana; ++k) {
    for (int o = 0; o < NumOrientacionesExpress; ++o) en.ventanas[o][k] = S(ENHUECO[o][k]->text());
    en.ancho[k] = S(EAncho[k]->text());
    en.alto[k] = S(EAlto[k]->text());
    en.vidrio[k] = RBVidrioS[k]->isChecked()   ? E::Vidrio::Sencillo
                   : RBVidrioD[k]->isChecked() ? E::Vidrio::Doble
                                               : E::Vidrio::Ninguno;
    en.sombra[k] = RBSombraN[k]->isChecked()   ? E::Sombra::NoExisten
                   : RBSombraP[k]->isChecked() ? E::Sombra::Persiana
                   : RBSombraV[k]->isChecked() ? E::Sombra::Contraventana
                                               : E::Sombra::Ninguna;
  }
  en.puerta = RBPuertaMadera->isChecked()     ? E::Puerta::Madera
              : RBPuertaMetalica->isChecked() ? E::Puerta::Metalica
                                              : E::Puerta::Ninguna;
  en.anchoPuerta = S(EAncho_P->text());
  en.altoPuerta = S(EAlto_P->text());
  return en;
}

void TExpress::BitBtnBaseDatosClick() {
  Edificio* e = form_.Estado().EdificioActivo();
  if (e == nullptr) return;
  // A refused or cancelled build keeps the panel open with the entries to correct.
  if (CreaEdificioExpress(*e, Entradas(), form_.Estado().CarpetaPrograma) == ResultadoExpress::Hecho) hide();
}

void TExpress::BitBtn8Click() { hide(); }

void TExpress::BitBtn59Click() {
  platform::dialog().message(
      "Aclaración",
      "Volumen total de los espacios habitables (contabilizado desde el exterior). De forma exacta, y para realizarlo "
      "igual que en el programa LIDER, será la superficie por la altura, contabilizando: las longitudes en planta se "
      "deberán tomar desde el interior, y la altura considerada será la correspondiente 'entre suelos', es decir, "
      "contabilizando el espesor de los forjados");
}

void TExpress::AMURON1_2Exit() { AreasNetasMuros(); }

void TExpress::AreasNetasMuros() {
  const auto netas = ::AreasNetasMuros(Entradas());
  const char separador = platform::qt::SeparadorDecimal();
  const auto edits = Netas();
  for (int o = 0; o < NumOrientacionesExpress; ++o)
    edits[o]->setText(QString::fromStdString(FormatoFijo(netas[o], 5, 2, separador)));
}

TExpress& PanelExpress(TForm1& form) {
  if (auto* p = form.findChild<TExpress*>()) return *p;
  return *new TExpress(form);
}

void BitBtn9Click(TForm1& form) {
  form.Image7->show();
  form.BBZonaClimatica->show();
  for (const char* n : {"Label36", "Label38", "Label39", "Label44", "Label45", "Label46", "Label42"})
    if (auto* l = form.Panel44->findChild<QLabel*>(n)) l->hide();
  // A missing picture shows nothing and breaks nothing.
  QImageReader lector(QString::fromStdString((form.Estado().CarpetaPrograma / "bmp" / "MapaTesoro.bmp").string()));
  const QImage img = lector.read();
  if (img.isNull())
    form.Image7->clear();
  else
    form.Image7->setPixmap(QPixmap::fromImage(img));
  form.Panel44->show();
  form.Panel44->raise();
}

void ConectaExpress(TForm1& form) {
  QObject::connect(form.SpeedButton16, &QPushButton::clicked, &form,
                   [&form] { PanelExpress(form).SpeedButton16Click(); });
  QObject::connect(form.BitBtn9, &QPushButton::clicked, &form, [&form] { BitBtn9Click(form); });
}
