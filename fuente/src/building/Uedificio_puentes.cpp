// Thermal-bridge page: junction kinds with their pictures and defaults, the
// fourteen transmittances and temperature factors, the twelve lengths with
// their mode, the slab thickness and the pillar width. The rules live in
// PuentesPagina; this file moves them between the controls and the building.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>

#include "building/PuentesPagina.h"
#include "building/Uedificio.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Object names of the seven transmittance edits. The position is the contract: index i of this
// list, of EPsi, of EFi and of the psi and fi texts is one junction, and index 5 is the pair that
// DibujaPuentesTipicos hides together with the pillar picture.
constexpr const char* kNombresPsi[7] = {"EFIV", "EFIF", "EFIC", "EFISE", "EFIES", "EFIP", "EFIT"};
constexpr const auto& kRotulosPsi = rotulos::kJuntas;
// Same order as the array given by CargaLongitudes: 0 to 5 are the pillar lengths by façade, 6 to
// 11 the perimeters. Reordering the names alone would leave the edits in place but change which
// name each one carries.
constexpr const char* kNombresLong[12] = {"ELPN",
                                          "ELPO",
                                          "ELPSO",
                                          "ELPS",
                                          "ELPSE",
                                          "ELPE",
                                          "EditPerForjados",
                                          "EditPerCubiertas",
                                          "EditPerEsquinas",
                                          "EditPerSueloExt",
                                          "EditPerHuecos",
                                          "EditPerTerreno"};
// Index 3 is the picture whose visibility follows imagenPilar; the other four stay shown and just
// change or clear their content.
constexpr const char* kNombresImagen[5] = {"ImageFachada", "ImageEsquinas", "ImageVentana", "ImagePilar", "Image1"};

// The cast is unchecked, so g must already have a layout derived from QBoxLayout.
void Vertical(QGroupBox* g) { static_cast<QBoxLayout*>(g->layout())->setDirection(QBoxLayout::TopToBottom); }

}  // namespace

// Creates the controls, lays them out in two columns and connects the handlers last, so that
// nothing set during construction reaches the building. The values typed here are placeholders
// until TSPTShow loads the page.
QWidget* TDefEdificio::ConstruyePuentes() {
  auto* hoja = Nombrado(new QWidget, "TSPT");
  PanelPuentes = Nombrado(new QWidget, "PanelPuentes");
  (new QVBoxLayout(hoja))->addWidget(PanelPuentes);
  auto* fila = new QHBoxLayout(PanelPuentes);

  // Junction kinds.
  GBPuentesTermicos =
      Nombrado(new QGroupBox(QString::fromUtf8("Caracterización de los puentes térmicos")), "GBPuentesTermicos");
  auto* izq = new QVBoxLayout(GBPuentesTermicos);
  ModoPuentesItems = Nombrado(new QButtonGroup(this), "ModoPuentesItems");
  RBPuentesTipicos =
      Nombrado(new QRadioButton(QString::fromUtf8("Puentes térmicos del edificio - características constructivas")),
               "RBPuentesTipicos");
  RBPuentesEspeciales = Nombrado(new QRadioButton(QString::fromUtf8("Puentes térmicos del edificio - fijar valores")),
                                 "RBPuentesEspeciales");
  RBPuentesLider =
      Nombrado(new QRadioButton(QString::fromUtf8("Puentes térmicos del edificio - valores por defecto de LIDER")),
               "RBPuentesLider");
  // The ids 0, 1 and 2 are the values of EleccionPuentes::boton: DibujaPuentesTipicos reads them
  // with checkedId and CargaPaginaPuentes looks the button up by them. Changing the order of the
  // list changes what a stored choice means.
  int id = 0;
  for (QRadioButton* b : {RBPuentesTipicos, RBPuentesEspeciales, RBPuentesLider}) {
    ModoPuentesItems->addButton(b, id++);
    izq->addWidget(b);
  }
  RGForjados = platform::qt::GrupoRadio(
      "RGForjados", "Tipo de encuentro con frente de forjado",
      {"Frente de forjado no aislado", "Frente de forjado aislado", "Aislamiento continuo "}, RGForjadosItems, this);
  RGPuentesPilar = platform::qt::GrupoRadio(
      "RGPuentesPilar", "Puentes térmicos pilares",
      {"Pilar no aislado", "Pilar aislado por el exterior", "Pilar aislado por el interior", "Sin pilares"},
      RGPuentesPilarItems, this);
  RGPuentesVentanas = platform::qt::GrupoRadio(
      "RGPuentesVentanas", "Tipo de encuentro con jambas de ventanas",
      {"Sin aislamiento en fachada (Termoarcilla)", "Cerramiento cte. hasta la línea de jamba ",
       "Cerr. conforma la jamba al doblar la hoja exterior"},
      RGPuentesVentanasItems, this);
  RGPuentesExistenciaPilares =
      platform::qt::GrupoRadio("RGPuentesExistenciaPilares", "Existencia pilares", {"Con pilares", "Sin pilares"},
                               RGPuentesExistenciaPilaresItems, this);
  BitBtn20 = platform::qt::BotonAyuda("BitBtn20", "Ayuda");
  // The group with two options is left in the layout GrupoRadio gave it; the three with longer
  // texts are stacked.
  for (QGroupBox* g : {RGForjados, RGPuentesPilar, RGPuentesVentanas}) Vertical(g);
  izq->addWidget(RGForjados);
  izq->addWidget(RGPuentesPilar);
  auto* jambas = new QHBoxLayout;
  jambas->addWidget(RGPuentesVentanas);
  jambas->addWidget(BitBtn20, 0, Qt::AlignTop);
  izq->addLayout(jambas);
  izq->addWidget(RGPuentesExistenciaPilares);
  auto* dims = new QGridLayout;
  Label83 = platform::qt::Etiqueta("Label83", rotulos::kEspesorForjado);
  Label84 = platform::qt::Etiqueta("Label84", rotulos::kAnchuraPilar);
  // Starting texts; CargaPaginaPuentes replaces them with the values of the building, shown with
  // two decimals.
  EForjado = platform::qt::Edit("EForjado", "0,2");
  EAnchuraPilar = platform::qt::Edit("EAnchuraPilar", "0,3");
  dims->addWidget(Label83, 0, 0);
  dims->addWidget(EForjado, 0, 1);
  dims->addWidget(Label84, 1, 0);
  dims->addWidget(EAnchuraPilar, 1, 1);
  izq->addLayout(dims);
  izq->addWidget(new QLabel(QString::fromUtf8("Puede consultar la pérdida lineal de los puentes térmicos en:")));
  izq->addWidget(new QLabel(QString::fromUtf8("Documento de apoyo al DB HE: DA DB-HE / 3 Puentes térmicos")));
  izq->addStretch();
  fila->addWidget(GBPuentesTermicos);

  // Pictures with their transmittance and factor edits.
  auto* der = new QVBoxLayout;
  auto* rejilla = new QGridLayout;
  // A fixed size with scaled contents keeps the grid still when the pictures change with the mode.
  for (int i = 0; i < 5; ++i) {
    ImagenPuente[i] = platform::qt::Etiqueta(kNombresImagen[i], "");
    ImagenPuente[i]->setFixedSize(120, 90);
    ImagenPuente[i]->setScaledContents(true);
    rejilla->addWidget(ImagenPuente[i], 0, i);
  }
  rejilla->addWidget(new QLabel("Junta"), 1, 0);
  auto* cab = new QGridLayout;
  cab->addWidget(new QLabel(QString::fromUtf8(rotulos::kPsi)), 0, 1);
  cab->addWidget(new QLabel(rotulos::kFRsi), 0, 2);
  // Row 0 holds the headings, so junction i goes on row i + 1.
  for (int i = 0; i < 7; ++i) {
    EPsi[i] = platform::qt::Edit(kNombresPsi[i], "0");
    // The joined string is a temporary that lives until the end of this statement, so its c_str is
    // valid during the call and no longer.
    EFi[i] = platform::qt::Edit((std::string("fi") + kNombresPsi[i]).c_str(), "0");
    cab->addWidget(new QLabel(QString::fromUtf8(kRotulosPsi[i])), i + 1, 0);
    cab->addWidget(EPsi[i], i + 1, 1);
    cab->addWidget(EFi[i], i + 1, 2);
  }
  der->addLayout(rejilla);
  der->addLayout(cab);
  der->addWidget(new QLabel(
      QString::fromUtf8("El valor f (fRsi) es el factor de temperatura de la superficie interior (adimensional)")));
  der->addWidget(new QLabel(QString::fromUtf8("f = (Tpi - Te)/(20-Te)  = 1- 0,25 U")));

  // Lengths.
  GroupBox3 = Nombrado(new QGroupBox(QString::fromUtf8(rotulos::kLongitudPuentes)), "GroupBox3");
  auto* lg = new QGridLayout(GroupBox3);
  constexpr const auto& kRotulosPer = rotulos::kPerimetros;
  // The edits are made in array order but placed in two blocks: the perimeters above, from index
  // 6, and the pillar lengths below, from index 0.
  for (int i = 0; i < 12; ++i) ELong[i] = platform::qt::Edit(kNombresLong[i], "0");
  for (int i = 0; i < 6; ++i) {
    lg->addWidget(new QLabel(kRotulosPer[i]), 0, i);
    // For i = 0 this places ELong[6], EditPerForjados, on row 1 under the first perimeter heading.
    lg->addWidget(ELong[6 + i], 1, i);
  }
  lg->addWidget(new QLabel(rotulos::kPilares), 2, 0, 1, 6);
  constexpr const auto& kFachadas = rotulos::kFachadas;
  for (int i = 0; i < 6; ++i) {
    lg->addWidget(new QLabel(kFachadas[i]), 3, i);
    lg->addWidget(ELong[i], 4, i);
  }
  RBEstimados = Nombrado(new QRadioButton("Estimados"), "RBEstimados");
  RBFacilitados = Nombrado(new QRadioButton("Facilitados"), "RBFacilitados");
  ModoLongitudesItems = Nombrado(new QButtonGroup(this), "ModoLongitudesItems");
  ModoLongitudesItems->addButton(RBEstimados, 0);
  ModoLongitudesItems->addButton(RBFacilitados, 1);
  // Set before the group is connected below, so this default does not run RBEstimadosClick.
  RBEstimados->setChecked(true);
  lg->addWidget(RBEstimados, 5, 0);
  lg->addWidget(RBFacilitados, 5, 1);
  der->addWidget(GroupBox3);
  der->addStretch();
  fila->addLayout(der);

  // Handlers. A load setting the radio controls runs the redraw, whose guard keeps it from storing.
  auto alElegir = [this](QButtonGroup* g) {
    // Changing the choice in an exclusive group toggles two buttons, the one left and the one
    // taken; testing marcado runs the handler once per change. The toggled signal also comes when
    // code sets a button, which is why the load needs its guard.
    connect(g, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
      if (marcado) RBPuentesTipicosClick();
    });
  };
  for (QButtonGroup* g : {ModoPuentesItems, RGForjadosItems, RGPuentesPilarItems, RGPuentesVentanasItems,
                          RGPuentesExistenciaPilaresItems})
    alElegir(g);
  platform::qt::AlPulsar(ModoLongitudesItems, [this] { RBEstimadosClick(); });
  for (int i = 0; i < 7; ++i) {
    // The fourteen edits can share one handler because GuardaPuentes finds out by itself which of
    // them changed.
    platform::qt::AlCambiar(EPsi[i], [this] { EFIFExit(); });
    platform::qt::AlCambiar(EFi[i], [this] { EFIFExit(); });
  }
  for (QLineEdit* e : ELong) EnlazaAlSalir(e, &TDefEdificio::ELPNEnter);
  EnlazaAlSalir(EForjado, &TDefEdificio::EForjadoEnter);
  EnlazaAlSalir(EAnchuraPilar, &TDefEdificio::EForjadoEnter);
  return hoja;
}

// Each of the three stores takes its own fresh copy of Construccion and writes the whole copy
// back, so they must run one after another. A copy held across another store would undo what that
// store wrote. With nothing typed the three return early and the building stays as it was.
void TDefEdificio::GuardaPaginaPuentes() {
  GuardaLongitudesPuentes();
  GuardaPuentes();
  GuardaForjadoPilar();
}

// The lengths go before the mode button, because loading them settles the mode that
// MuestraModoLongitudesPuentes then reads.
void TDefEdificio::TSPTShow() {
  CargaPaginaPuentes();
  CargaLongitudesPuentes();
  MuestraModoLongitudesPuentes();
}

// Brings the building into the controls and then has DibujaPuentesTipicos paint the rest. The two
// methods call each other: a user's choice makes the drawing store it and call this load, which
// lowers the flag, so the nested drawing paints and the recursion ends there.
void TDefEdificio::CargaPaginaPuentes() {
  const Construccion c = Activo().GetConstruccion();
  PonNumero(EForjado, c.Espesor_forjado, 2);
  PonNumero(EAnchuraPilar, c.Anchura_pilar, 2);
  // Has to be lowered before the first button is set: the toggles below reach the redraw, and with
  // the flag up it would store a choice mixing loaded groups with groups not loaded yet.
  DibujoPuentesActivo = false;
  const edificio::EleccionPuentes e = edificio::EleccionDe(c);
  if (QAbstractButton* b = ModoPuentesItems->button(e.boton)) {
    b->setChecked(true);
  } else {
    // A mode without a button (3) selects none.
    const QSignalBlocker bloqueo(ModoPuentesItems);
    // A checked button of an exclusive group refuses to be unchecked, so exclusivity is lifted
    // while the three are cleared and then put back.
    ModoPuentesItems->setExclusive(false);
    for (QAbstractButton* x : ModoPuentesItems->buttons()) x->setChecked(false);
    ModoPuentesItems->setExclusive(true);
  }
  // The slab kind counts in the first mode; in the others the group goes back to its first option
  // instead of keeping what an earlier load left there.
  platform::qt::SeleccionaGrupo(RGForjadosItems, e.boton == 0 ? e.forjados : 0);
  platform::qt::SeleccionaGrupo(RGPuentesPilarItems, e.pilar);
  platform::qt::SeleccionaGrupo(RGPuentesVentanasItems, e.ventanas);
  platform::qt::SeleccionaGrupo(RGPuentesExistenciaPilaresItems, e.existenciaPilares);
  // Zone 0 must exist at this point. The two edits filled from it are not among those
  // ConstruyePuentes creates, yet they are refreshed with this page.
  const Recinto& zona = *Activo().GetRecinto(0);
  PonTecleado(EVAcond, zona.Volumen_total_m3, 1);
  PonTecleado(ESAcond, zona.Suelo_habitable_m2, 1);
  DibujaPuentesTipicos();
  // Raised once everything is painted; from here on a toggle is taken as a choice of the user.
  DibujoPuentesActivo = true;
  MuestraUReales();
  ColoreaPaneles(estado_.EsquemaColor);
}

// Has two roles, told apart by the flag. With it up, the five groups are read and applied to the
// building, and the page is loaded again. With it down, as during a load, the page is painted from
// the building and nothing is stored.
void TDefEdificio::DibujaPuentesTipicos() {
  if (DibujoPuentesActivo) {
    edificio::EleccionPuentes e;
    e.boton = ModoPuentesItems->checkedId();
    e.forjados = platform::qt::IndiceGrupo(RGForjadosItems);
    e.pilar = platform::qt::IndiceGrupo(RGPuentesPilarItems);
    e.ventanas = platform::qt::IndiceGrupo(RGPuentesVentanasItems);
    e.existenciaPilares = platform::qt::IndiceGrupo(RGPuentesExistenciaPilaresItems);
    edificio::EligePuentes(Activo(), e);
    // Loading again shows what EligePuentes left in the building, which may differ from the
    // buttons just read, and paints through the nested call.
    CargaPaginaPuentes();
    return;
  }
  const Construccion c = Activo().GetConstruccion();
  const edificio::VistaPuentes v = edificio::VistaDe(c);
  const edificio::TextosPuentes t = edificio::TextosDe(c, Separador());
  for (int i = 0; i < 7; ++i) {
    EPsi[i]->setText(Q(t.psi[i]));
    EFi[i]->setText(Q(t.fi[i]));
    platform::qt::EditEditable(EPsi[i], v.editable);
    platform::qt::EditEditable(EFi[i], v.editable);
  }
  const auto bmp = estado_.CarpetaPrograma / "bmp";
  // The first name decides for the whole set: if it is empty, the five pictures stay as they are.
  // If it is not, an empty name among the others clears its own picture.
  const bool conImagenes = !v.imagenes[0].empty();
  if (conImagenes) {
    for (int i = 0; i < 5; ++i) {
      if (v.imagenes[i].empty())
        ImagenPuente[i]->clear();
      else
        platform::qt::MuestraImagen(ImagenPuente[i], bmp / v.imagenes[i]);
    }
  }
  RGForjados->setVisible(v.forjados);
  RGPuentesPilar->setVisible(v.pilar);
  RGPuentesVentanas->setVisible(v.ventanas);
  // The help button sits beside the jamb group and goes with it.
  BitBtn20->setVisible(v.ventanas);
  RGPuentesExistenciaPilares->setVisible(v.existencia);
  // The pillar picture and the two edits of junction 5 share one flag; the pillar width has a
  // separate one.
  ImagenPuente[3]->setVisible(v.imagenPilar);
  EPsi[5]->setVisible(v.imagenPilar);
  EFi[5]->setVisible(v.imagenPilar);
  Label84->setVisible(v.anchuraPilar);
  EAnchuraPilar->setVisible(v.anchuraPilar);
}

// Checks the fourteen texts as a set: typed ones as they stand on the page, the rest as the exact
// text of the value held. Work is done on a copy of Construccion, which reaches the building only
// if the set is accepted.
void TDefEdificio::GuardaPuentes() {
  // Nothing typed on the page: nothing to store, whatever decimals it shows.
  if (std::none_of(std::begin(EPsi), std::end(EPsi), Cambiado) &&
      std::none_of(std::begin(EFi), std::end(EFi), Cambiado))
    return;
  Construccion c = Activo().GetConstruccion();
  // An entry left alone keeps the value held, whatever decimals it shows.
  const edificio::TextosPuentes held = edificio::TextosExactos(c, Separador());
  edificio::TextosPuentes t;
  for (int i = 0; i < 7; ++i) {
    t.psi[i] = Cambiado(EPsi[i]) ? S(EPsi[i]->text()) : held.psi[i];
    t.fi[i] = Cambiado(EFi[i]) ? S(EFi[i]->text()) : held.fi[i];
  }
  // On refusal the copy is dropped, so the building is unchanged and the edits keep what was
  // typed.
  if (!edificio::GuardaValoresPuentes(t, c, Separador())) return;
  for (int i = 0; i < 7; ++i) {
    EPsi[i]->setText(Q(t.psi[i]));
    EFi[i]->setText(Q(t.fi[i]));
  }
  Activo().SetConstruccion(c);
}

void TDefEdificio::CargaLongitudesPuentes() {
  // Must come before the mode is read on the next line, since this load can correct the mode
  // stored in the building.
  const std::array<float, edificio::kLongitudes> l = edificio::CargaLongitudes(Activo());
  const bool facilitados = edificio::LongitudesFacilitadas(Activo().GetConstruccion().Longitud_puentes_termicos_modo);
  // ELong must have at least kLongitudes entries. They can be typed in just in the mode that
  // LongitudesFacilitadas accepts; in the other they are for reading.
  for (int i = 0; i < edificio::kLongitudes; ++i) {
    platform::qt::EditEditable(ELong[i], facilitados);
    ELong[i]->setText(Q(edificio::TextoCincoCifras(l[i], 0, Separador())));
  }
  ColoreaPaneles(estado_.EsquemaColor);
}

void TDefEdificio::MuestraModoLongitudesPuentes() {
  // The load has already made an unknown mode "Estimados": selecting its button stores nothing.
  const QSignalBlocker bloqueo(ModoLongitudesItems);
  // The group is exclusive, so checking one button unchecks the other.
  const bool facilitados = edificio::LongitudesFacilitadas(Activo().GetConstruccion().Longitud_puentes_termicos_modo);
  (facilitados ? RBFacilitados : RBEstimados)->setChecked(true);
}

// The new mode is stored before the reload, because CargaLongitudes and the read-only state of the
// edits both depend on the mode held by the building.
void TDefEdificio::CambiaModoLongitudesPuentes() {
  Construccion c = Activo().GetConstruccion();
  c.Longitud_puentes_termicos_modo = RBEstimados->isChecked() ? "Estimados" : "Facilitados";
  Activo().SetConstruccion(c);
  CargaLongitudesPuentes();
}

void TDefEdificio::GuardaLongitudesPuentes() {
  if (std::none_of(std::begin(ELong), std::end(ELong), Cambiado)) return;
  Construccion c = Activo().GetConstruccion();
  // A length left alone keeps the one held, whatever decimals it shows.
  const std::array<float, edificio::kLongitudes> l = edificio::CargaLongitudes(Activo());
  // The check takes the twelve lengths together, so the untouched ones are filled in from the held
  // values in a form that loses no digits, not from the rounded text on the page.
  std::array<std::string, edificio::kLongitudes> t;
  for (int i = 0; i < edificio::kLongitudes; ++i)
    t[i] = Cambiado(ELong[i]) ? S(ELong[i]->text()) : platform::formatShortest(l[i], Separador());
  // A refused set leaves both the building and the texts of the edits as they are.
  if (!edificio::GuardaLongitudes(t, c, Separador())) return;
  for (int i = 0; i < edificio::kLongitudes; ++i) ELong[i]->setText(Q(t[i]));
  Activo().SetConstruccion(c);
}

void TDefEdificio::GuardaForjadoPilar() {
  if (!Cambiado(EForjado) && !Cambiado(EAnchuraPilar)) return;
  Construccion c = Activo().GetConstruccion();
  // Gives the typed text if the edit changed, otherwise the full value held. A slab of 0.254 is
  // shown as 0,25; when just the pillar width is typed, the slab goes in as 0,254 and loses
  // nothing.
  auto texto = [this](const QLineEdit* e, float held) {
    return Cambiado(e) ? S(e->text()) : platform::formatShortest(held, Separador());
  };
  std::string forjado = texto(EForjado, c.Espesor_forjado), pilar = texto(EAnchuraPilar, c.Anchura_pilar);
  // The namespace is needed: without it the name would find this method itself. No result is
  // tested, so once either edit has changed the copy is stored.
  edificio::GuardaForjadoPilar(forjado, pilar, c, Separador());
  EForjado->setText(Q(forjado));
  EAnchuraPilar->setText(Q(pilar));
  Activo().SetConstruccion(c);
}
