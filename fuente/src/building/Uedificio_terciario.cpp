// Tertiary panel of the general page (activity, occupancy, outdoor air by
// indoor-air class) and the lighting page. Entries are stored when their edit
// is left or Return is pressed, never per keystroke; after a refused entry
// (an emptied one too) the edit shows the value the building holds.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "building/Terciario.h"
#include "building/Uedificio.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/Edificio.h"
#include "model/EstadoPrograma.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

// Each string is both the caption shown and the class name passed to the air calculations. Its
// index must match the label array in MuestraCaudalesIDA, so index 0 pairs "IDA1" with LabelIDA1.
constexpr const char* kClasesIDA[] = {"IDA1", "IDA2", "IDA3"};

// Used by NivelIluminacion to flag an entry over its limit. Each call replaces the edit's whole
// style sheet, so a style set on it elsewhere would be lost, and passing false is what clears an
// earlier red.
void Marca(QLineEdit* e, bool rojo) { e->setStyleSheet(rojo ? "background-color: red;" : "background-color: white;"); }

}  // namespace

// Builds the panel without a parent and returns it hidden, so the caller has to place it and show
// it. The layout takes the widgets in as children of the panel. Nothing is read from the building
// here and no signal is connected; ConectaTerciario does that later.
QWidget* TDefEdificio::ConstruyeTerciario() {
  PanelTerciario = Nombrado(new QGroupBox, "PanelTerciario");
  auto* g = new QGridLayout(PanelTerciario);
  ENpT_m2 = Edit("ENpT_m2", "");
  CBActividad = Nombrado(new QComboBox, "CBActividad");
  CBActividad->setEditable(true);
  // By default Qt adds the text typed in an editable combo to its list when Return is pressed.
  // NoInsert keeps the list to the items of ItemsActividad while still letting the user type
  // another text.
  CBActividad->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view a : edificio::ItemsActividad()) CBActividad->addItem(Q(std::string(a)));
  EQS_P = Edit("EQS_P", "");
  EQL_P = Edit("EQL_P", "");
  g->addWidget(Etiqueta("Label370", rotulos::kSuperficiePersona), 0, 0);
  g->addWidget(ENpT_m2, 1, 0);
  g->addWidget(Etiqueta("Label371", "Actividad "), 0, 1);
  g->addWidget(CBActividad, 1, 1);
  g->addWidget(Etiqueta("Label372", rotulos::kCalorSensible), 0, 2);
  g->addWidget(EQS_P, 1, 2);
  g->addWidget(Etiqueta("Label373", rotulos::kCalorLatente), 0, 3);
  g->addWidget(EQL_P, 1, 3);
  g->addWidget(Etiqueta("Label375", "Ventilación"), 2, 0);
  BitBtn67 = platform::qt::BotonAyuda("BitBtn67", "Ayuda");
  g->addWidget(BitBtn67, 2, 1, Qt::AlignLeft);
  LabelIDA1 = Etiqueta("LabelIDA1", "IDA1");
  LabelIDA2 = Etiqueta("LabelIDA2", "IDA2");
  LabelIDA3 = Etiqueta("LabelIDA3", "IDA3");
  BitBtn64 = Nombrado(new QPushButton("Aceptar"), "BitBtn64");
  BitBtn65 = Nombrado(new QPushButton("Aceptar"), "BitBtn65");
  BitBtn66 = Nombrado(new QPushButton("Aceptar"), "BitBtn66");
  QLabel* etiquetas[] = {LabelIDA1, LabelIDA2, LabelIDA3};
  QPushButton* botones[] = {BitBtn64, BitBtn65, BitBtn66};
  // The label spans columns 0 to 2 and its button sits in column 3. The rows start at 3, so i = 2
  // puts LabelIDA3 and BitBtn66 on row 5, and Panel34 must stay on row 6 or below.
  for (int i = 0; i < 3; ++i) {
    g->addWidget(etiquetas[i], 3 + i, 0, 1, 3);
    g->addWidget(botones[i], 3 + i, 3);
  }
  Panel34 = Nombrado(new QWidget, "Panel34");
  {
    auto* p = new QVBoxLayout(Panel34);
    Label378 = Etiqueta("Label378", rotulos::kRenovacionesFinales);
    Label377 = Etiqueta("Label377", "(utilizado por el programa)");
    Label374 = Etiqueta("Label374", "(utilizado por el programa)");
    p->addWidget(Label378);
    p->addWidget(Label377);
    p->addWidget(Label374);
  }
  g->addWidget(Panel34, 6, 0, 1, 4);
  PanelTerciario->hide();
  return PanelTerciario;
}

// Builds the lighting page. The numbers given to the edits are starting texts; TabSheetIluShow
// replaces them with the building's values. As with the tertiary panel, the caller receives a
// widget without a parent.
QWidget* TDefEdificio::ConstruyeIluminacion() {
  auto* hoja = Nombrado(new QWidget, "TabSheetIlu");
  auto* lay = new QVBoxLayout(hoja);
  lay->addWidget(Etiqueta("Label380", "Valores medios ponderados (en función de la superficie a la que afectan)"));
  auto* g = new QGridLayout;
  EPotIlu = Edit("EPotIlu", "5");
  EVEIIIlu = Edit("EVEIIIlu", "7");
  EVEIIMax = Edit("EVEIIMax", "10");
  ECargaIluMax = Edit("ECargaIluMax", "5");
  ELux = Edit("ELux", "200");
  Eescaparates = Edit("Eescaparates", "0");
  // These two edits show results that NivelIluminacion writes, so they take no typing and
  // ConectaTerciario gives them no handler.
  platform::qt::SoloLectura(ECargaIluMax);
  platform::qt::SoloLectura(ELux);
  Label383 = Etiqueta("Label383", edificio::TextoIluminancia(0).data());
  struct Fila {
    const char* caja;
    QLineEdit* edit;
    const char* unidad;
  };
  // The order of the entries is the order of the rows on screen. The table copies the edit
  // pointers, so every edit must be created before this point.
  const Fila filas[] = {
      {"Potencia de iluminación", EPotIlu, "W/m2"},
      {"VEEI Instalación = 100*(W/m2) / Lux", EVEIIIlu, "W/m2 por cada 100lux"},
      {"VEEIlím (valor utilizado en el edificio de referencia)", EVEIIMax, ""},
      {"Carga máxima (W/m2)", ECargaIluMax, ""},
      {"Iluminación media en plano horizontal", ELux, "lux"},
      {"Potencia de iluminación en escaparates o exponer productos al público", Eescaparates, "W"},
  };
  int fila = 0;
  for (const Fila& f : filas) {
    g->addWidget(new QLabel(QString::fromUtf8(f.caja)), fila, 0);
    f.edit->setMaximumWidth(90);
    g->addWidget(f.edit, fila, 1);
    g->addWidget(new QLabel(QString::fromUtf8(f.unidad)), fila, 2);
    if (f.edit == ECargaIluMax) g->addWidget(Label383, fila, 3);
    ++fila;
  }
  // The grid was created without a parent, so its widgets have none either until this call. Adding
  // it to the page's layout makes them children of the page, which then owns them.
  lay->addLayout(g);
  lay->addStretch();
  return hoja;
}

// Must run after both builders, because it uses the widgets they create. The combo must also be
// editable already, since lineEdit() returns null on one that is not.
void TDefEdificio::ConectaTerciario() {
  platform::qt::AlElegir(CBActividad, [this] { CBActividadChange(); });
  connect(CBActividad->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires when focus leaves with nothing changed. Comparing with the stored
    // activity avoids recomputing the heats and rewriting both heat edits in that case.
    if (S(CBActividad->currentText()) != Activo().GetDatosGenerales().Actividad) CBActividadChange();
  });
  platform::qt::AlCambiar(ENpT_m2, [this] { ENpT_m2Change(); });
  platform::qt::AlCambiar(EQS_P, [this] { EQS_PChange(); });
  platform::qt::AlCambiar(EQL_P, [this] { EQL_PChange(); });
  connect(BitBtn67, &QPushButton::clicked, this, &TDefEdificio::BitBtn67Click);
  connect(BitBtn64, &QPushButton::clicked, this, &TDefEdificio::BitBtn64Click);
  connect(BitBtn65, &QPushButton::clicked, this, &TDefEdificio::BitBtn65Click);
  connect(BitBtn66, &QPushButton::clicked, this, &TDefEdificio::BitBtn66Click);
  platform::qt::AlCambiar(EPotIlu, [this] { EPotIluChange(); });
  platform::qt::AlCambiar(EVEIIIlu, [this] { EVEIIIluChange(); });
  platform::qt::AlCambiar(EVEIIMax, [this] { EVEIIMaxChange(); });
  platform::qt::AlCambiar(Eescaparates, [this] { EescaparatesChange(); });
}

// --- activity and occupancy ---

float TDefEdificio::CalorSensibleActividad(const std::string& actividad) {
  platform::qt::SoloLectura(EQS_P);
  if (const auto c = edificio::CalorActividad(actividad)) return c->sensible;
  // Under "Otro" the heat is the one typed; a refused text is told by the entry, which keeps the value held.
  const float held = Activo().GetDatosGenerales().QOCUPSSimple;
  const float v = Cambiado(EQS_P) ? TFunBas::ParametroLeido(S(EQS_P->text()), "CalorPersona").value_or(held) : held;
  platform::qt::EditEditable(EQS_P, true);
  return v;
}

// Latent counterpart of CalorSensibleActividad, with the same locking and the same fallback to the
// held value, working on EQL_P.
float TDefEdificio::CalorLatenteActividad(const std::string& actividad) {
  platform::qt::SoloLectura(EQL_P);
  if (const auto c = edificio::CalorActividad(actividad)) return c->latente;
  const float held = Activo().GetDatosGenerales().QOCUPLSimple;
  const float v = Cambiado(EQL_P) ? TFunBas::ParametroLeido(S(EQL_P->text()), "CalorPersona").value_or(held) : held;
  platform::qt::EditEditable(EQL_P, true);
  return v;
}

// Recomputes the occupancy heats from the activity and area per person already stored, so callers
// must store their change first. It is the common last step for changes of activity, density or
// typed heat.
void TDefEdificio::AplicaActividad() {
  DatosGenerales g = Activo().GetDatosGenerales();
  const float latente = CalorLatenteActividad(g.Actividad);
  const float sensible = CalorSensibleActividad(g.Actividad);
  g.QOCUPLSimple = latente;
  g.QOCUPSSimple = sensible;
  // With no result the loads per m2 keep their previous values, but the heats per person set above
  // are still stored below.
  if (const auto m2 = edificio::CargasOcupacion({sensible, latente}, g.Nm2_p)) {
    g.Sensibleocupantes = m2->sensible;
    g.Latenteocupantes = m2->latente;
  } else {
    Aviso("La superficie por persona es 0 m2/persona: no se calculan las cargas de ocupación por m2");
  }
  Activo().SetDatosGenerales(g);
}

void TDefEdificio::CBActividadChange() {
  DatosGenerales g = Activo().GetDatosGenerales();
  g.Actividad = S(CBActividad->currentText());
  Activo().SetDatosGenerales(g);
  // The activity has to be in the building by now, because AplicaActividad reads it from there and
  // not from this copy.
  AplicaActividad();
  // AplicaActividad stored its results through its own copy, so this one is stale and must be read
  // again before the heats are shown.
  g = Activo().GetDatosGenerales();
  PonNumero(EQS_P, g.QOCUPSSimple, 2);
  PonNumero(EQL_P, g.QOCUPLSimple, 2);
}

// Stores a new area per person and then refreshes what depends on it: occupancy heats and the air
// shown for each class. Both refreshes read the building, so they come after SetDatosGenerales.
// Each refusal returns earlier, leaving the building untouched and the held value back in the
// edit.
void TDefEdificio::ENpT_m2Change() {
  if (!Cambiado(ENpT_m2)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  const std::string texto = S(ENpT_m2->text());
  // At least what keeps the litres the floor derives within their range (engine/Cotas.h).
  const TFunBas::Parametro entrada = edificio::SuperficiePersona(Activo());
  const std::optional<float> leido = TFunBas::ParametroLeido(texto, entrada);
  if (!leido) {
    // Refused (an emptied entry too): the density held stays, with the one message that says why.
    PonNumero(ENpT_m2, TFunBas::ValidaConservando(texto, entrada, g.Nm2_p), 2);
    return;
  }
  const float v = *leido;
  // Written as a negated comparison so that a NaN, for which v > 0 is false, is refused along with
  // zero and negative values.
  if (!(v > 0.0f)) {
    Aviso("La superficie por persona debe ser mayor que 0 m2/persona. Se mantiene el valor anterior");
    PonNumero(ENpT_m2, g.Nm2_p, 2);
    return;
  }
  g.Nm2_p = v;
  Activo().SetDatosGenerales(g);
  PonNumero(ENpT_m2, v, 2);
  AplicaActividad();
  MuestraCaudalesIDA();
}

// Takes a typed sensible heat when the combo reads "Otro". The test looks at the combo's text,
// while AplicaActividad works from the stored activity, so a pending change of activity must be
// stored before this runs, as GuardaTerciario does.
void TDefEdificio::EQS_PChange() {
  if (S(CBActividad->currentText()) != "Otro" || !Cambiado(EQS_P)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  g.QOCUPSSimple = Tecleado(EQS_P, "CalorPersona", g.QOCUPSSimple);
  Activo().SetDatosGenerales(g);
  PonNumero(EQS_P, g.QOCUPSSimple, 2);
  AplicaActividad();
}

void TDefEdificio::EQL_PChange() {
  if (S(CBActividad->currentText()) != "Otro" || !Cambiado(EQL_P)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  g.QOCUPLSimple = Tecleado(EQL_P, "CalorPersona", g.QOCUPLSimple);
  Activo().SetDatosGenerales(g);
  PonNumero(EQL_P, g.QOCUPLSimple, 2);
  AplicaActividad();
}

void TDefEdificio::BitBtn67Click() {
  platform::dialog().message(
      "Aclaración",
      "IDA1: Hospitales, Clínicas, Laboratorios y Guarderías       IDA2: Oficinas, Residencias, Salas de lectura, "
      "Museos, Aulas y asimilables   IDA3: Edificios comerciales, Cines, Teatros, Salones de Actos, Habitaciones de "
      "Hoteles, Restaurantes, Cafeterías, Gimnasios, Locales para deportes");
}

// --- outdoor air by indoor-air class ---

void TDefEdificio::MuestraCaudalesIDA() {
  const Edificio& e = Activo();
  const DatosGenerales g = e.GetDatosGenerales();
  const float area = e.GetRecinto(0)->Suelo_habitable_m2;
  const float volumen = e.GetRecinto(0)->Volumen_total_m3;
  QLabel* etiquetas[] = {LabelIDA1, LabelIDA2, LabelIDA3};
  for (int i = 0; i < 3; ++i) {
    const auto r = edificio::RenovacionesIDA(kClasesIDA[i], area, g.Nm2_p, volumen);
    etiquetas[i]->setText(QString(kClasesIDA[i]) +
                          "      Caudal = " + Numero(edificio::CaudalIDA(kClasesIDA[i], area, g.Nm2_p), 0) +
                          " m3/h      renovaciones/h = " + (r ? Numero(*r, 2) : QString("-")));
  }
}

// Makes the given class the building's ventilation. The rate comes from the same inputs as the one
// MuestraCaudalesIDA shows. With no result it warns and returns before anything is changed.
void TDefEdificio::AdoptaClaseIDA(const char* clase) {
  Edificio& e = Activo();
  const float volumen = e.GetRecinto(0)->Volumen_total_m3;
  const auto r =
      edificio::RenovacionesIDA(clase, e.GetRecinto(0)->Suelo_habitable_m2, e.GetDatosGenerales().Nm2_p, volumen);
  if (!r) {
    Aviso("El volumen del edificio es 0 m3: no se pueden calcular las renovaciones. No se adopta la clase " +
          std::string(clase));
    return;
  }
  Ventilacion v = e.GetVentilacion();
  PonNumero(Enrenov, TFunBas::ValidaParametro(S(Numero(*r, 2)), "Renov"), 2);
  // The rate is read back from the edit, not taken from r, so the building holds the validated,
  // rounded figure the user sees.
  v.nrenovventilacion = TFunBas::LeeNumero(S(Enrenov->text()));
  v.Calcular_Renov_h_segun_HS3 = "Si";
  e.SetVentilacion(v);
  // The derivation works on the building, so the new ventilation must be stored first. The flow in
  // the label is then fetched afresh, after the derivation.
  edificio::DerivaAireExterior(e);
  Label374->setText("Lo que supone " + Numero(e.GetDatosGenerales().Ventilacion, 0) + " m3/h");
}

// Stores pending entries of the tertiary panel and the lighting page; a building that is not
// tertiary is left alone. The activity goes first: if a heat typed for "Otro" were stored while
// the building still held a tabulated activity, AplicaActividad would replace it with the
// tabulated one. An empty combo text is skipped, so the stored choice stays.
void TDefEdificio::GuardaTerciario() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  if (!g.EsTerciario()) return;
  // Entries still being typed (a toolbar button takes no focus) are stored first.
  if (S(CBActividad->currentText()) != g.Actividad && !CBActividad->currentText().isEmpty()) CBActividadChange();
  // Only what the user typed: an entry never typed into stores nothing, whatever it shows.
  ENpT_m2Change();
  EQS_PChange();
  EQL_PChange();
  if (S(CBCriterioACS->currentText()) != g.CriterioACS && !CBCriterioACS->currentText().isEmpty())
    CBCriterioACSChange();
  EVEIIIluChange();
  EVEIIMaxChange();
  EPotIluChange();
  EescaparatesChange();
}

// --- lighting ---

void TDefEdificio::TabSheetIluShow() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  // The show stores nothing: each value as the building holds it.
  PonNumero(EVEIIIlu, g.VEII, 2);
  PonNumero(EVEIIMax, g.VEIIMax, 2);
  PonNumero(EPotIlu, g.EPotIluMax, 2);
  PonNumero(Eescaparates, g.Qescaparates, 0);
  MuestraCFI();
  NivelIluminacion();
}

// Stores the installed power, derives the maximum lighting load from the updated building, then
// refreshes the figures. The local copy predates the derivation, so storing it again afterwards
// could undo what was derived.
void TDefEdificio::EPotIluChange() {
  if (!Cambiado(EPotIlu)) return;
  Edificio& e = Activo();
  DatosGenerales g = e.GetDatosGenerales();
  g.EPotIluMax = Tecleado(EPotIlu, "PotIlu", g.EPotIluMax);
  e.SetDatosGenerales(g);
  if (!edificio::DerivaIluminacionMaxima(e))
    Aviso(
        "El suelo habitable es 0 m2: no se reparte la potencia de los escaparates y la carga máxima de "
        "iluminación no cambia");
  PonNumero(EPotIlu, g.EPotIluMax, 2);
  MuestraCFI();
  NivelIluminacion();
}

void TDefEdificio::MuestraCFI() {
  // The building may have no calculation attached; both CFI labels then keep the text they had.
  if (const calculo* c = Activo().GetCalculo()) {
    const float cfi = edificio::MediaPerfilSemanal(*c);
    LCFI1->setText("CFI = " + Numero(cfi, 2) + " W/m2");
    LCFI2->setText(Q(std::string(edificio::NivelCFI(cfi))));
  }
}

void TDefEdificio::EVEIIIluChange() {
  if (!Cambiado(EVEIIIlu)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  g.VEII = Tecleado(EVEIIIlu, "EVEII", g.VEII);
  Activo().SetDatosGenerales(g);
  PonNumero(EVEIIIlu, g.VEII, 2);
  NivelIluminacion();
}

void TDefEdificio::EVEIIMaxChange() {
  if (!Cambiado(EVEIIMax)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  g.VEIIMax = Tecleado(EVEIIMax, "EVEIIMax", g.VEIIMax);
  Activo().SetDatosGenerales(g);
  PonNumero(EVEIIMax, g.VEIIMax, 2);
  NivelIluminacion();
}

// Unlike the installed power, this entry leaves the lux and the red marks alone, because
// NivelIluminacion takes only the installed power and the two VEEI values.
void TDefEdificio::EescaparatesChange() {
  if (!Cambiado(Eescaparates)) return;
  Edificio& e = Activo();
  DatosGenerales g = e.GetDatosGenerales();
  g.Qescaparates = Tecleado(Eescaparates, "Escaparates", g.Qescaparates);
  PonNumero(Eescaparates, g.Qescaparates, 0);
  e.SetDatosGenerales(g);
  // The maximum lighting load follows the shop-window power as it follows the installed power.
  if (!edificio::DerivaIluminacionMaxima(e))
    Aviso(
        "El suelo habitable es 0 m2: no se reparte la potencia de los escaparates y la carga máxima de "
        "iluminación no cambia");
}

// Refreshes the computed lighting figures from stored values, so handlers call it after
// SetDatosGenerales. By the formula in the page's own row label, lux is 100 * power / VEEI: 5 W/m2
// at a VEEI of 7 gives about 71 lux. A VEEI of 0 has no such quotient, hence the dashes and the
// warning.
void TDefEdificio::NivelIluminacion() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  const auto n = edificio::NivelIluminacion(g.EPotIluMax, g.VEII, g.VEIIMax);
  if (!n) {
    ELux->setText("-");
    ECargaIluMax->setText("-");
    Aviso("El VEEI de la instalación es 0: no se calcula la iluminación media");
    return;
  }
  PonNumero(ELux, n->lux, 0);
  Label383->setText(Q(std::string(edificio::TextoIluminancia(n->lux))));
  PonNumero(ECargaIluMax, n->potenciaMaxima, 0);
  // Both marks are set on every successful pass, true or false, so an entry brought back within
  // its limit turns white again.
  Marca(EPotIlu, n->potenciaExcedida);
  Marca(EVEIIIlu, n->eficienciaExcedida);
}
