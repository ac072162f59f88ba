// General data page ("Global/Ventilación/ACS"): storeys, volume and area,
// hygrometry class, dwelling typologies, HS3 renewals, final renewals and the
// hot-water demand.
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/ServiciosVentanaPrincipal.h"
#include "building/DatosGlobales.h"
#include "building/Terciario.h"
#include "building/Uedificio.h"
#include "building/VentilacionViviendas.h"
#include "dominio/CondicionesUso.h"
#include "engine/Cotas.h"
#include "engine/calculo.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "model/EstadoPrograma.h"
#include "platform/Numbers.h"
#include "platform/qt/Cambios.h"
#include "platform/qt/Controles.h"
#include "platform/qt/QtDialog.h"

using platform::qt::Edit;
using platform::qt::Etiqueta;
using platform::qt::Nombrado;
using platform::qt::Q;
using platform::qt::S;

namespace {

int Entero(float v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

void TDefEdificio::EnlazaAlSalir(QLineEdit* e, void (TDefEdificio::*manejador)()) {
  platform::qt::AlCambiar(e, [this, manejador] { (this->*manejador)(); });
}

QWidget* TDefEdificio::ConstruyeGeneral() {
  auto* hoja = Nombrado(new QWidget, "TabSheet1");
  auto* lay = new QVBoxLayout(hoja);

  // Upper band: building kind, general figures, hygrometry class.
  Panel12 = Nombrado(new QWidget, "Panel12");
  auto* banda = new QHBoxLayout(Panel12);
  GBTipoEdificio = Nombrado(new QGroupBox("Tipo de edificio"), "GBTipoEdificio");
  {
    auto* g = new QGridLayout(GBTipoEdificio);
    CBUso = platform::qt::Lista("CBUso");
    for (std::string_view u : kNombresUso) CBUso->addItem(QString::fromUtf8(u.data(), static_cast<int>(u.size())));
    CBUso->hide();  // created hidden and never shown
    CBSobreRasante = platform::qt::Lista("CBSobreRasante");
    for (int i = 0; i <= 50; ++i) CBSobreRasante->addItem(QString::number(i));
    CBBajoRasante = platform::qt::Lista("CBBajoRasante");
    for (int i = 0; i <= 9; ++i) CBBajoRasante->addItem(QString::number(i));
    Label205 = Etiqueta("Label205", "Número viviendas del bloque");
    ENVBloque = Edit("ENVBloque", "1");
    g->addWidget(Etiqueta("Label3", "Número de plantas"), 0, 0, 1, 2);
    g->addWidget(Etiqueta("Label4", "bajo rasante"), 1, 0);
    g->addWidget(Etiqueta("Label5", "sobre rasante"), 1, 1);
    g->addWidget(CBBajoRasante, 2, 0);
    g->addWidget(CBSobreRasante, 2, 1);
    g->addWidget(Label205, 3, 0);
    g->addWidget(ENVBloque, 3, 1);
    g->addWidget(CBUso, 4, 0, 1, 2);
  }
  BDGeneralesVA = Nombrado(new QGroupBox("Generales"), "BDGeneralesVA");
  {
    auto* g = new QGridLayout(BDGeneralesVA);
    EVAcond = Edit("EVAcond", "300");
    ESAcond = Edit("ESAcond", "100");
    g->addWidget(Etiqueta("Label6", rotulos::kVolumenTotal), 0, 0);
    g->addWidget(EVAcond, 0, 1);
    g->addWidget(Etiqueta("Label7", rotulos::kSueloHabitable), 1, 0);
    g->addWidget(ESAcond, 1, 1);
  }
  RGClaseHigro = platform::qt::GrupoRadio("RGClaseHigro", rotulos::kClaseHigrometria, {"3 (55%)", "4 (62%)", "5 (70%)"},
                                          RGClaseHigroItems, this);
  banda->addWidget(GBTipoEdificio);
  banda->addWidget(BDGeneralesVA);
  banda->addWidget(RGClaseHigro, 0, Qt::AlignTop);
  banda->addStretch();
  lay->addWidget(Panel12);

  // Residential and tertiary panels share the middle; the final renewals serve both.
  auto* medio = new QHBoxLayout;
  medio->addWidget(ConstruyeResidencial());
  medio->addWidget(ConstruyeTerciario());
  auto* finales = new QVBoxLayout;
  Prenovh = Nombrado(new QWidget, "Prenovh");
  {
    auto* p = new QVBoxLayout(Prenovh);
    p->addWidget(Etiqueta("Label180", rotulos::kRenovacionesFinales));
    p->addWidget(Etiqueta("Label181", "(utilizado por el programa)"));
    Label179 = Etiqueta("Label179", "(si no se conocen utilizar 0,63 renov./h)");
    p->addWidget(Label179);
  }
  Enrenov = Edit("Enrenov", "0,63");
  Enrenov->setToolTip("Nº de renovaciones con las que el programa ejecuta los cálculos");
  finales->addWidget(Prenovh);
  finales->addWidget(Enrenov);
  finales->addStretch();
  medio->addLayout(finales);
  lay->addLayout(medio);
  lay->addWidget(ConstruyeACS());
  lay->addStretch();
  return hoja;
}

QWidget* TDefEdificio::ConstruyeResidencial() {
  PResidencial = Nombrado(new QWidget, "PResidencial");
  auto* lay = new QVBoxLayout(PResidencial);
  PanelHS3 = Nombrado(new QGroupBox("Nº de renovaciones (Tabla 2.1 CTE-HS3 2019)"), "PanelHS3");
  auto* g = new QGridLayout(PanelHS3);
  Label108 = Etiqueta("Label108", "Nº de tipologías:");
  CBTipologia = platform::qt::Lista("CBTipologia");
  for (int i = 1; i <= 6; ++i) CBTipologia->addItem(QString::number(i));
  g->addWidget(Label108, 0, 0);
  g->addWidget(CBTipologia, 0, 1);
  Label155 = Etiqueta("Label155", (std::string(rotulos::kViviendas) + "....................................").c_str());
  g->addWidget(Label155, 2, 0);
  g->addWidget(Etiqueta("Label156", ("espacios secos: " + std::string(rotulos::kDormitorios) + " ").c_str()), 3, 0);
  g->addWidget(Etiqueta("Label157", rotulos::kEstarComedor), 4, 0);
  g->addWidget(Etiqueta("Label158", ("espacios húmedos: " + std::string(rotulos::kBanosCocina)).c_str()), 5, 0);
  static const char* const kLetra[] = {"A", "B", "C", "D", "E", "F"};
  for (int k = 0; k < 6; ++k) {
    const std::string l = kLetra[k];
    const std::string sufijo = k == 0 ? "" : l;
    GBTipo[k] = Nombrado(new QGroupBox(Q("Tipo " + l)), ("GBTipo" + l).c_str());
    auto* c = new QVBoxLayout(GBTipo[k]);
    const char* inicial = k == 0 ? "1" : "0";
    EViviendas[k] = Edit(("ENViviendas" + sufijo).c_str(), inicial);
    EDormitorios[k] = Edit(("EditDD" + sufijo).c_str(), "1");
    EEstar[k] = Edit(("EditEC" + sufijo).c_str(), "0");
    EBanos[k] = Edit(("EditCB" + sufijo).c_str(), "1");
    EViviendas[k]->setToolTip("Nº de viviendas tipo");
    EDormitorios[k]->setToolTip("Nº de dormitorios dobles");
    EEstar[k]->setToolTip("Nº de habitaciones estar-comedor");
    EBanos[k]->setToolTip("Nº de cuartos de baño");
    for (QLineEdit* e : {EViviendas[k], EDormitorios[k], EEstar[k], EBanos[k]}) {
      e->setMaximumWidth(60);
      c->addWidget(e);
    }
    g->addWidget(GBTipo[k], 1, k + 1, 5, 1);
    if (k > 0) GBTipo[k]->hide();
  }
  PPropRenov = Nombrado(new QWidget, "PPropRenov");
  {
    auto* p = new QHBoxLayout(PPropRenov);
    p->addWidget(Etiqueta("Label182", "nº renovaciones"));
    LabelRenov = Etiqueta("LabelRenov", "-");
    p->addWidget(LabelRenov);
    BBAceptarRenov = Nombrado(new QPushButton("Aceptar"), "BBAceptarRenov");
    p->addWidget(BBAceptarRenov);
  }
  g->addWidget(PPropRenov, 6, 0, 1, 7);
  lay->addWidget(PanelHS3);
  return PResidencial;
}

QWidget* TDefEdificio::ConstruyeACS() {
  Panel11 = Nombrado(new QWidget, "Panel11");
  auto* lay = new QHBoxLayout(Panel11);
  GroupBox1 = Nombrado(new QGroupBox("Consumo ACS según CTE-HE4"), "GroupBox1");
  auto* g = new QGridLayout(GroupBox1);
  Label53 = Etiqueta("Label53", "Nº personas");
  EditNper2 = Edit("EditNper2", "300");
  Label77 = Etiqueta("Label77", "Factor de centralización");
  EditFcentra2 = Edit("EditFcentra2", "100");
  platform::qt::SoloLectura(EditNper2);
  platform::qt::SoloLectura(EditFcentra2);
  Label199 = Etiqueta("Label199", "demanda               litros/día");
  LabelConsumoACS = Etiqueta("LabelConsumoACS", "-");
  BBConsumoACS = Nombrado(new QPushButton("Aceptar"), "BBConsumoACS");
  Label198 = Etiqueta("Label198", rotulos::kLitrosFinales);
  Label197 = Etiqueta("Label197", "(utilizado por el programa)");
  EditConsumoCTEACS3 = Edit("EditConsumoCTEACS3", "0");
  PanelT35 = Nombrado(new QWidget, "PanelT35");
  {
    auto* p = new QHBoxLayout(PanelT35);
    Label379 = Etiqueta("Label379", "Criterio de demanda");
    CBCriterioACS = Nombrado(new QComboBox, "CBCriterioACS");
    CBCriterioACS->setEditable(true);
    CBCriterioACS->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view c : edificio::ItemsCriterioACS()) CBCriterioACS->addItem(Q(std::string(c)));
    p->addWidget(Label379);
    p->addWidget(CBCriterioACS);
  }
  PanelT35->hide();
  g->addWidget(Label53, 0, 0);
  g->addWidget(EditNper2, 0, 1);
  g->addWidget(Label77, 0, 2);
  g->addWidget(EditFcentra2, 0, 3);
  g->addWidget(PanelT35, 0, 4, 1, 2);
  g->addWidget(Label199, 1, 0);
  g->addWidget(LabelConsumoACS, 1, 1);
  g->addWidget(BBConsumoACS, 1, 2);
  g->addWidget(Label198, 1, 3);
  g->addWidget(Label197, 2, 3);
  g->addWidget(EditConsumoCTEACS3, 1, 4);
  lay->addWidget(GroupBox1);
  lay->addStretch();
  return Panel11;
}

void TDefEdificio::ConectaGeneral() {
  platform::qt::AlElegir(CBUso, [this] { CBUsoChange(); });
  platform::qt::AlElegir(CBSobreRasante, [this] { CBSobreRasanteChange(); });
  platform::qt::AlElegir(CBBajoRasante, [this] { CBBajoRasanteChange(); });
  platform::qt::AlElegir(CBTipologia, [this] { CBTipologiaChange(); });
  connect(RGClaseHigroItems, &QButtonGroup::idToggled, this, [this](int, bool marcado) {
    if (marcado) RGClaseHigroClick();
  });
  EnlazaAlSalir(EVAcond, &TDefEdificio::EVAcondExit);
  EnlazaAlSalir(EditNper2, &TDefEdificio::EVAcondExit);
  EnlazaAlSalir(ESAcond, &TDefEdificio::ESAcondExit);
  EnlazaAlSalir(ENVBloque, &TDefEdificio::ESAcondExit);
  EnlazaAlSalir(EditFcentra2, &TDefEdificio::ESAcondExit);
  for (int k = 0; k < 6; ++k)
    for (QLineEdit* e : {EViviendas[k], EDormitorios[k], EEstar[k], EBanos[k]}) {
      connect(e, &QLineEdit::textChanged, this, &TDefEdificio::ENViviendasChange);
      platform::qt::AlCambiar(e, [this] { ENViviendasExit(); });
    }
  connect(BBAceptarRenov, &QPushButton::clicked, this, &TDefEdificio::BBAceptarRenovClick);
  EnlazaAlSalir(Enrenov, &TDefEdificio::EnrenovExit);
  connect(BBConsumoACS, &QPushButton::clicked, this, &TDefEdificio::BBConsumoACSClick);
  EnlazaAlSalir(EditConsumoCTEACS3, &TDefEdificio::EditConsumoCTEACS3Exit);
  platform::qt::AlElegir(CBCriterioACS, [this] { CBCriterioACSChange(); });
  connect(CBCriterioACS->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (S(CBCriterioACS->currentText()) != Activo().GetDatosGenerales().CriterioACS) CBCriterioACSChange();
  });
}

// --- showing the page ---

void TDefEdificio::TSGlobalesShow() {
  if (!estado_.ImagenPlano.empty()) CargaImagenPlano();
  if (!estado_.ImagenEdificio.empty()) CargaImagenEdificio();
  CargaPaginaPuentes();
  CargaLongitudesPuentes();
  MuestraModoLongitudesPuentes();
  CargaPaginaGlobal();
  if (PageControl2->currentWidget() != TabSheet1) MuestraPagina(PageControl2, TabSheet1);
  MuestraPanelesUso();
  CargaPaginaGlobal();
}

void TDefEdificio::TabSheet1Show() { MuestraPanelesUso(); }

void TDefEdificio::MuestraPanelesUso() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  const int ilu = PageControl2->indexOf(TabSheetIlu);
  if (g.EsTerciario()) {
    PResidencial->hide();
    PanelTerciario->show();
    for (QWidget* w : {static_cast<QWidget*>(Label53), static_cast<QWidget*>(EditNper2), static_cast<QWidget*>(Label77),
                       static_cast<QWidget*>(EditFcentra2)})
      w->hide();
    Label379->show();
    CBCriterioACS->show();
    {
      const QSignalBlocker b1(CBActividad);
      const QSignalBlocker b2(CBCriterioACS);
      // An empty text leaves the list blank; one that is no item shows "Otro" for
      // the activity. The criterion shows the stored text as it is, which is what
      // the calculation counts (55 l per person for a text outside the list).
      const int a = platform::qt::BuscaEnLista(CBActividad, g.Actividad);
      CBActividad->setCurrentIndex(g.Actividad.empty() ? -1 : (a < 0 ? 0 : a));
      if (g.Actividad.empty()) CBActividad->setEditText({});
      const int c = platform::qt::BuscaEnLista(CBCriterioACS, g.CriterioACS);
      CBCriterioACS->setCurrentIndex(c);
      if (c < 0) CBCriterioACS->setEditText(Q(g.CriterioACS));
    }
    PanelT35->show();
    PageControl2->setTabVisible(ilu, true);
    // The show stores nothing: the density and the heat per person the building holds (the
    // activity's own heat for an activity of the list).
    PonNumero(ENpT_m2, g.Nm2_p, 2);
    CalculaConsumoACS(false);
    const auto calor = edificio::CalorActividad(g.Actividad);
    PonNumero(EQS_P, calor ? calor->sensible : g.QOCUPSSimple, 2);
    PonNumero(EQL_P, calor ? calor->latente : g.QOCUPLSimple, 2);
    for (QLineEdit* e : {EQS_P, EQL_P})
      if (calor)
        platform::qt::SoloLectura(e);
      else
        platform::qt::EditEditable(e, true);
    MuestraCaudalesIDA();
    {
      const QSignalBlocker b(Enrenov);
      PonNumero(Enrenov, Activo().GetVentilacion().nrenovventilacion, 2);
    }
    Label374->setText("Lo que supone " + Numero(g.Ventilacion, 0) + " m3/h");
  } else {
    PResidencial->show();
    PanelTerciario->hide();
    for (QWidget* w : {static_cast<QWidget*>(Label53), static_cast<QWidget*>(EditNper2), static_cast<QWidget*>(Label77),
                       static_cast<QWidget*>(EditFcentra2)})
      w->show();
    Label379->hide();
    CBCriterioACS->hide();
    PanelT35->hide();
    PageControl2->setTabVisible(ilu, false);
  }
  CargaPaginaGlobal();
}

namespace {
// Property of a typology entry: the count it held when typing into it began.
constexpr const char* kCuentaRetenida = "cuentaRetenida";
}  // namespace

void TDefEdificio::MuestraTipologias(const Ventilacion& v, bool todas) {
  for (int k = 0; k < edificio::kNumTipologias; ++k) {
    if (!todas && !edificio::TipologiaEnUso(v, k)) continue;
    const TipologiaVivienda& t = v.Tipologias[static_cast<std::size_t>(k)];
    const QSignalBlocker b1(EViviendas[k]), b2(EDormitorios[k]), b3(EEstar[k]), b4(EBanos[k]);
    for (QLineEdit* e : {EViviendas[k], EDormitorios[k], EEstar[k], EBanos[k]})
      e->setProperty(kCuentaRetenida, QVariant());
    EViviendas[k]->setText(QString::number(t.N_viviendas));
    EDormitorios[k]->setText(QString::number(t.N_dormitorios_dobles));
    EEstar[k]->setText(QString::number(t.N_salas_estar_comedor));
    EBanos[k]->setText(QString::number(t.N_cuartos_de_banyo));
  }
}

void TDefEdificio::CargaPaginaGlobal() {
  Edificio& e = Activo();
  const DatosGenerales g = e.GetDatosGenerales();
  Ventilacion v = e.GetVentilacion();
  const Construccion c = e.GetConstruccion();
  {
    const QSignalBlocker b1(CBSobreRasante), b2(CBBajoRasante), b3(RGClaseHigroItems);
    CBSobreRasante->setCurrentIndex(c.NPlantasSobreRasante);
    CBBajoRasante->setCurrentIndex(c.NPlantasBajoRasante);
    platform::qt::SeleccionaGrupo(RGClaseHigroItems, c.Clase_de_higrometria);
  }
  Label179->setText(EsNuevo(g.Modo_trabajo) ? "(debe cumplir como mínimo CTE-HS3)"
                                            : "(si no se conocen utilizar 0,63 renov./h)");
  Label205->hide();
  ENVBloque->hide();
  if (!g.EsTerciario()) {
    // The edits are filled with their change handling suspended, so loading the
    // page stores no transient typology and raises no hot-water figure.
    edificio::NormalizaTipologias(v, g.Tipologia_edificio);
    const bool bloque = g.Tipologia_edificio == 1;
    for (QWidget* w : {static_cast<QWidget*>(Label155), static_cast<QWidget*>(Label108),
                       static_cast<QWidget*>(EViviendas[0]), static_cast<QWidget*>(CBTipologia)})
      w->setVisible(bloque);
    {
      const QSignalBlocker b(CBTipologia);
      CBTipologia->setCurrentIndex(v.IndiceTipologias);
    }
    if (g.Tipologia_edificio == 2) {
      Label205->show();
      ENVBloque->show();
    }
    // Shown normalised, stored as it is: the load changes nothing.
    MuestraTipologias(v, false);
    {
      const QSignalBlocker b(Enrenov);
      PonNumero(Enrenov, v.nrenovventilacion, 2);
    }
    LabelRenov->setText(Numero(CaudalMinimoHS3(), 2));
    for (int k = 1; k < edificio::kNumTipologias; ++k) GBTipo[k]->setVisible(k <= v.IndiceTipologias);
  }
  {
    const QSignalBlocker b1(EditConsumoCTEACS3), b2(ENVBloque);
    PonNumero(EditConsumoCTEACS3, g.ConsumoAgua_litros_dia, 0);
    PonNumero(ENVBloque, g.NVBloqueF, 0);
  }
  if (!estado_.ImagenPlano.empty()) CargaImagenPlano();
  if (!estado_.ImagenEdificio.empty()) CargaImagenEdificio();
  Button1->setVisible(!estado_.ImagenPlano.empty());
  Button2->setVisible(!estado_.ImagenEdificio.empty());
  ColoreaPaneles(estado_.EsquemaColor);
  CalculaConsumoACS(false);
}

void TDefEdificio::CBUsoChange() {
  Edificio& e = Activo();
  DatosGenerales g = e.GetDatosGenerales();
  g.Tipologia_edificio = CBUso->currentIndex();
  e.SetDatosGenerales(g);
  edificio::Deriva(e);
  CargaPaginaGlobal();
  PResidencial->show();
  if (calculo* c = Activo().GetCalculo()) c->RecargaDatos();
}

void TDefEdificio::CBSobreRasanteChange() {
  Construccion c = Activo().GetConstruccion();
  c.NPlantasSobreRasante = CBSobreRasante->currentIndex();
  Activo().SetConstruccion(c);
}

void TDefEdificio::CBBajoRasanteChange() {
  Construccion c = Activo().GetConstruccion();
  c.NPlantasBajoRasante = CBBajoRasante->currentIndex();
  Activo().SetConstruccion(c);
}

// --- volume, area, block dwellings, hygrometry class ---

void TDefEdificio::GuardaVolumenArea() {
  Edificio& e = Activo();
  DatosGenerales g = e.GetDatosGenerales();
  // A text an entry refuses leaves the value it held, and says why.
  Recinto& z = *e.GetRecinto(0);
  const float volumen = Tecleado(EVAcond, "Volumen", z.Volumen_total_m3);
  PonTecleado(EVAcond, volumen, 1);
  const float area = Tecleado(ESAcond, "Area", z.Suelo_habitable_m2);
  PonTecleado(ESAcond, area, 1);
  z.Volumen_total_m3 = volumen;
  z.Suelo_habitable_m2 = area;
  g.NVBloqueF = Tecleado(ENVBloque, edificio::ViviendasBloque(e), g.NVBloqueF);
  PonNumero(ENVBloque, g.NVBloqueF, 0);
  e.SetDatosGenerales(g);
}

void TDefEdificio::ESAcondExit() { GuardaVolumenAreaYDerivados(); }

void TDefEdificio::EVAcondExit() { GuardaVolumenAreaYDerivados(); }

void TDefEdificio::GuardaVolumenAreaYDerivados() {
  const bool areaTecleada = Cambiado(ESAcond);
  if (!areaTecleada && !Cambiado(EVAcond) && !Cambiado(ENVBloque)) return;
  Edificio& e = Activo();
  const float volumen = e.GetRecinto(0)->Volumen_total_m3;
  GuardaVolumenArea();
  // What the figures typed give follows them, whether the entry was left or a command
  // committed it.
  const Recinto& z = *e.GetRecinto(0);
  if (areaTecleada) {
    edificio::ActualizaSuperficiesServidas(e);
    // The shop windows' power is spread over the floor: the use's lighting maximum follows it.
    if (e.GetDatosGenerales().Qescaparates != 0.0f) edificio::DerivaIluminacionMaxima(e);
  }
  if (z.Volumen_total_m3 != volumen) {
    LabelRenov->setText(Numero(CaudalMinimoHS3(), 2));
    MuestraCaudalesIDA();
    if (e.GetDatosGenerales().EsTerciario()) {
      edificio::DerivaAireExterior(e);
      Label374->setText("Lo que supone " + Numero(e.GetDatosGenerales().Ventilacion, 0) + " m3/h");
    }
  }
  // The pumps' default powers and a tertiary building's demand follow the floor.
  edificio::Deriva(e);
}

// Return in the volume: the entry is stored as on leaving it, never per keystroke.
void TDefEdificio::EVAcondChange() { EVAcondExit(); }

void TDefEdificio::RGClaseHigroClick() {
  Construccion c = Activo().GetConstruccion();
  c.Clase_de_higrometria = RGClaseHigroItems->checkedId();
  Activo().SetConstruccion(c);
}

// --- dwelling typologies ---

namespace {
const TFunBas::Parametro& Clave(const char* clave) { return *TFunBas::BuscaParametro(clave); }
}  // namespace

bool TDefEdificio::LeeTipologias(Ventilacion& v, bool alSalir) {
  static const char* const kClaves[] = {"NViviendas", "DormitoriosDobles", "EstarComedor", "CuartoBano"};
  const int enUso = v.IndiceTipologias;
  bool tecleado = false;
  for (int k = 0; k < edificio::kNumTipologias; ++k) {
    if (!(k == 0 || enUso >= k)) continue;
    QLineEdit* edits[] = {EViviendas[k], EDormitorios[k], EEstar[k], EBanos[k]};
    TipologiaVivienda& t = v.Tipologias[static_cast<std::size_t>(k)];
    std::int32_t* campos[] = {&t.N_viviendas, &t.N_dormitorios_dobles, &t.N_salas_estar_comedor, &t.N_cuartos_de_banyo};
    // The dwellings are held to what the building's floor holds with the other typologies'.
    const TFunBas::Parametro entradas[] = {edificio::ViviendasTipologia(Activo(), v, k), Clave(kClaves[1]),
                                           Clave(kClaves[2]), Clave(kClaves[3])};
    for (int i = 0; i < 4; ++i) {
      const std::string texto = S(edits[i]->text());
      // The count the entry held before its first key since it was last left: what typing
      // took on the way ("1" of "1.2,5") is no value to keep.
      const QVariant retenido = edits[i]->property(kCuentaRetenida);
      if (alSalir && !retenido.isValid() && !Cambiado(edits[i])) continue;  // not typed: the count held
      if (alSalir) {
        // Left: a text the entry refuses keeps the count it held, with its one message.
        const float anterior = retenido.isValid() ? retenido.toFloat() : static_cast<float>(*campos[i]);
        edits[i]->setProperty(kCuentaRetenida, QVariant());
        const float n = TFunBas::ValidaConservando(texto, entradas[i], anterior);
        *campos[i] = Entero(n);
        tecleado = tecleado || *campos[i] != Entero(anterior);
        const QSignalBlocker b(edits[i]);
        edits[i]->setText(Q(TFunBas::FormatoGeneral(n)));
      } else {
        if (!retenido.isValid()) edits[i]->setProperty(kCuentaRetenida, static_cast<float>(*campos[i]));
        // While typing, a count is taken once it is one; nothing is said before the entry is left.
        if (const auto n = TFunBas::ParametroLeido(texto, entradas[i])) *campos[i] = Entero(*n);
      }
    }
  }
  return tecleado;
}

void TDefEdificio::GuardaTipologias() {
  if (Activo().GetDatosGenerales().EsTerciario()) return;  // the typologies are not on screen
  Ventilacion v = Activo().GetVentilacion();
  const Ventilacion antes = v;
  // The counts are stored while typing: the change is the count left against the one held
  // before the typing began, not against the store of the last key.
  const bool tecleado = LeeTipologias(v, true);
  const bool cambia = antes.Tipologias != v.Tipologias;
  if (cambia) Activo().SetVentilacion(v);
  CargaPaginaGlobal();
  // A count typed carries the daily hot water with the code's demand.
  if (cambia || tecleado) CalculaConsumoACS();
}

void TDefEdificio::RecalculaRenovaciones() {
  const DatosGenerales g = Activo().GetDatosGenerales();
  Ventilacion v = Activo().GetVentilacion();
  LeeTipologias(v, false);
  Activo().SetVentilacion(v);
  const QString r = Numero(CaudalMinimoHS3(), 2);
  LabelRenov->setText(r);
  if (g.Modo_Vision == "Simplificado") {
    const QSignalBlocker b(Enrenov);
    Enrenov->setText(r);
  }
}

void TDefEdificio::ENViviendasChange() {
  RecalculaRenovaciones();
  // The stored consumption follows the count left, not the keys on the way ("6" of "6x9").
  CalculaConsumoACS(false);
}

void TDefEdificio::ENViviendasExit() { GuardaTipologias(); }

void TDefEdificio::CBTipologiaChange() {
  Ventilacion v = Activo().GetVentilacion();
  edificio::CambiaNumeroTipologias(v, CBTipologia->currentIndex());
  Activo().SetVentilacion(v);
  CargaPaginaGlobal();
  CalculaConsumoACS();
}

// --- renewals ---

float TDefEdificio::CaudalMinimoHS3() const {
  const Edificio& e = Activo();
  return edificio::CaudalMinimoHS3(e.GetDatosGenerales(), e.GetVentilacion(), e.GetRecinto(0)->Volumen_total_m3);
}

void TDefEdificio::BBAceptarRenovClick() {
  const float r = CaudalMinimoHS3();
  LabelRenov->setText(Numero(r, 2));
  const float redondeado = platform::roundToDecimals(r, 2);
  if (redondeado > edificio::kRenovacionesMaximas) {
    // Adopting the default 0.5 would store far less than the minimum it was meant to adopt.
    Aviso("El caudal mínimo según CTE-HS3 supone " + S(Numero(redondeado, 2)) +
          " renov/h, más que el máximo de 30 renov/h que admite el programa. No se adopta; revise el volumen "
          "o las tipologías");
    return;
  }
  PonNumero(Enrenov, redondeado, 2);
  Ventilacion v = Activo().GetVentilacion();
  v.nrenovventilacion = TFunBas::LeeNumero(S(Enrenov->text()));
  v.Calcular_Renov_h_segun_HS3 = "Si";
  Activo().SetVentilacion(v);
}

// The renewals typed, or those held when the text is refused, as shown with 2 decimals; the
// outdoor-air maximum follows them whether the entry is left or a command commits it. A
// figure typed is the user's, no longer the one after HS3; a click into the entry is not.
void TDefEdificio::GuardaEnrenov() {
  if (!Cambiado(Enrenov)) return;
  Edificio& e = Activo();
  Ventilacion v = e.GetVentilacion();
  const float antes = v.nrenovventilacion;
  v.nrenovventilacion = Tecleado(Enrenov, "Renov", v.nrenovventilacion);
  PonNumero(Enrenov, v.nrenovventilacion, 2);
  if (v.nrenovventilacion != antes) v.Calcular_Renov_h_segun_HS3 = "No";
  e.SetVentilacion(v);
  if (v.nrenovventilacion == antes) return;  // refused: nothing follows
  edificio::DerivaAireExterior(e);
  Label374->setText("Lo que supone " + Numero(e.GetDatosGenerales().Ventilacion, 0) + " m3/h");
}

void TDefEdificio::EnrenovExit() { GuardaEnrenov(); }

void TDefEdificio::GuardaRenovaciones() {
  GuardaEnrenov();
  EditConsumoCTEACS3Exit();
}

// --- hot water ---

void TDefEdificio::CalculaConsumoACS(bool sube) {
  Edificio& e = Activo();
  DatosGenerales g = e.GetDatosGenerales();
  const edificio::FigurasACS f = edificio::CalculaFigurasACS(e);
  if (g.EsTerciario()) {
    LabelConsumoACS->setText(Numero(f.demanda, 0));
    return;
  }
  const QSignalBlocker b1(EditNper2), b2(EditFcentra2), b3(EditConsumoCTEACS3);
  PonNumero(EditNper2, f.personas, 1);
  PonNumero(EditFcentra2, f.factor, 2);
  LabelConsumoACS->setText(Numero(f.demanda, 0));
  // What the rooms typed give follows them (the litres, the pumps' default powers).
  if (sube) edificio::Deriva(e);
  PonNumero(EditConsumoCTEACS3, e.GetDatosGenerales().ConsumoAgua_litros_dia, 0);
}

void TDefEdificio::BBConsumoACSClick() {
  DatosGenerales g = Activo().GetDatosGenerales();
  g.ConsumoAgua_litros_dia = edificio::CalculaFigurasACS(Activo()).demanda;
  g.ConsumoACSSegunCTE = true;
  const QSignalBlocker b(EditConsumoCTEACS3);
  PonNumero(EditConsumoCTEACS3, g.ConsumoAgua_litros_dia, 0);
  Activo().SetDatosGenerales(g);
}

void TDefEdificio::EditConsumoCTEACS3Exit() {
  if (!Cambiado(EditConsumoCTEACS3)) return;
  DatosGenerales g = Activo().GetDatosGenerales();
  const edificio::LecturaConsumo l = edificio::LeeConsumoACS(S(EditConsumoCTEACS3->text()), g.ConsumoAgua_litros_dia);
  if (!l.litros) {
    // Refused: the edit goes back to what the building holds.
    Aviso(l.mensaje);
    const QSignalBlocker b(EditConsumoCTEACS3);
    PonNumero(EditConsumoCTEACS3, g.ConsumoAgua_litros_dia, 0);
    return;
  }
  // Only a typed figure turns the derived litres into the user's.
  g.ConsumoAgua_litros_dia = *l.litros;
  g.ConsumoACSSegunCTE = false;
  Activo().SetDatosGenerales(g);
  if (const auto aviso = edificio::ElevaLitrosADemanda(Activo(), {})) {
    Aviso(*aviso);
    const QSignalBlocker b(EditConsumoCTEACS3);
    PonNumero(EditConsumoCTEACS3, Activo().GetDatosGenerales().ConsumoAgua_litros_dia, 0);
  }
}

void TDefEdificio::CBCriterioACSChange() {
  DatosGenerales g = Activo().GetDatosGenerales();
  g.CriterioACS = S(CBCriterioACS->currentText());
  Activo().SetDatosGenerales(g);
  CalculaConsumoACS();
}
