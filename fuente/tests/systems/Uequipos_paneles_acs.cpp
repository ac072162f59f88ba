// The three hot-water panels of the systems window, used as a user does: a new
// installation, each entry typed and left, each choice picked.
#include <gtest/gtest.h>

#include <QtWidgets>
#include <cstdlib>
#include <map>
#include <string>

#include "Uequipos_apoyo.h"
#include "model/Edificio.h"
#include "platform/RecordingDialog.h"
#include "systems/ConfiguracionesGenerador.h"
#include "systems/PanelesServicio.h"
#include "systems/Uequipos.h"

namespace {

using pruebas::VentanaPrueba;

constexpr const char* kACS = "ACS";
constexpr const char* kMixto = "ACS+Calefaccion";
constexpr const char* kTodo = "ACS+Calefaccion+Refrigeracion";
constexpr const char* kIndividual = "Individual/Vivienda";
constexpr const char* kCentralizada = "Centralizada/Bloque";

// A building in D3 with one new service of kind `tipo`: hot water and hot water with heating
// through the creation button, the three services (which the button does not offer) as the
// window builds them.
struct ConServicio : pruebas::VentanaEquipos {
  ConServicio(VentanaPrueba& v, const char* tipo, const char* configuracion, const char* modo = "Completo",
              const char* tipologia = kIndividual, int uso = 0, const char* unidades = nullptr)
      : VentanaEquipos(v) {
    DatosGenerales g = Activo().GetDatosGenerales();
    g.Modo_Vision = modo;
    g.Modo_trabajo = "Nuevo";
    g.Tipologia_edificio = uso;
    g.NVBloqueF = uso == 0 ? 1 : 10;
    Activo().SetDatosGenerales(g);
    Localizacion l = Activo().GetLocalizacion();
    l.zona_temperatura = "D3";
    Activo().SetLocalizacion(l);
    w->TSEquiposShow();
    const std::string t = tipo;
    if (t == kTodo) {
      w->OpcionesGeneradorPanel(tipologia, t);
      w->CBRaizT->setCurrentIndex(w->CBRaizT->findText(QString::fromUtf8(configuracion)));
      if (unidades) w->ENEquiposT->setText(unidades);
      auto* s = new SistemaResidencial("T", 100, 100, 100, t);
      s->AnadeInstalacion(w->CreaInstalacion(t, tipologia));
      Activo().AnadeSistemaResidencial(s);
      w->RellenaValoresDefecto(Inst(), "Crear");
      w->ConstruyeArbolSistemas();
      w->SeleccionaNodo(2);
      w->LVSistemasClick();
      return;
    }
    w->RGTipoServicioItems->button(t == kACS ? 3 : 4)->click();
    w->RGTipologiaInstalacionItems->button(std::string(tipologia) == kCentralizada ? 0 : 1)->click();
    w->CBRaiz->setCurrentIndex(w->CBRaiz->findText(QString::fromUtf8(configuracion)));
    if (unidades) w->findChild<QLineEdit*>(t == kACS ? "ENEquiposACS" : "ENEquiposMixto")->setText(unidades);
    w->BitBtn3->click();
  }
  Instalaciones& Inst() { return *Activo().GetSistemaResidencial(0)->GetInstalacion(0); }
  QLineEdit* Edit(const char* nombre) { return w->findChild<QLineEdit*>(nombre); }
  QComboBox* Combo(const char* nombre) { return w->findChild<QComboBox*>(nombre); }
  // Types into an edit and leaves it; the edit need not be on screen.
  void Teclea(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &salida);
    QApplication::processEvents();
  }
  void Elige(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
  }
};

// A text every key takes as it stands, with the value it stores.
std::pair<QString, float> Tecleo(std::string_view clave) {
  static const std::map<std::string_view, std::pair<QString, float>> porClave = {
      {"Talta", {"55", 55}},          {"Tbaja", {"50", 50}},         {"TACS", {"55", 55}},
      {"TCalef", {"50", 50}},         {"TRefri", {"8", 8}},          {"RendV", {"0,7", 0.7f}},
      {"Rend1_2", {"0,85", 0.85f}},   {"Rend8", {"2,5", 2.5f}},      {"LD", {"1,5", 1.5f}},
      {"Perextint_m", {"0,5", 0.5f}}, {"PerCalor_m", {"0,3", 0.3f}}, {"EfiRecuperador", {"80", 80}},
      {"TextCamb", {"5", 5}},
  };
  const auto it = porClave.find(clave);
  return it == porClave.end() ? std::pair<QString, float>{"3", 3} : it->second;
}

// Each bound entry of the panel, typed and left, reaches its field with no message;
// each choice, picked, is stored, and only the choices that refill bring new defaults.
void EntradasYOpciones(VentanaPrueba& v, const char* tipo, const char* configuracion) {
  ConServicio u(v, tipo, configuracion);
  ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1);
  ASSERT_EQ(u.Inst().Seleccion, configuracion);
  const sistemas::PanelServicio* p = sistemas::PanelDe(tipo);
  ASSERT_NE(p, nullptr);
  for (const sistemas::EnlaceNumero& n : p->numeros) {
    QLineEdit* e = u.Edit(n.control);
    ASSERT_NE(e, nullptr) << n.control;
    const auto [texto, valor] = Tecleo(n.clave);
    v.rec.messages.clear();
    u.Teclea(e, texto);
    EXPECT_FLOAT_EQ(static_cast<float>(sistemas::Valor(u.Inst(), n)), valor) << n.control;
    EXPECT_TRUE(v.rec.messages.empty()) << n.control << ": " << v.rec.messages.front().text;
  }
  // Refilled defaults recompute the tank's UA; the three-service panel refills curves only.
  const bool conDeposito = std::string_view(tipo) != kTodo;
  for (const sistemas::EnlaceLista& l : p->listas) {
    if (std::string_view(l.control).starts_with("CBRaiz")) continue;
    QComboBox* c = u.Combo(l.control);
    ASSERT_NE(c, nullptr) << l.control;
    ASSERT_EQ(static_cast<std::size_t>(c->count()), l.items.size()) << l.control;
    for (int i = 0; i < c->count(); ++i) {
      u.Inst().UA_deposito = 99;
      u.Elige(c, i);
      if (l.indice)
        EXPECT_EQ(u.Inst().*l.indice, i) << l.control;
      else
        EXPECT_EQ(u.Inst().*l.campo, c->itemText(i).toStdString()) << l.control;
      EXPECT_EQ(c->currentText(), c->itemText(i)) << l.control;
      if (conDeposito) {
        EXPECT_EQ(u.Inst().UA_deposito != 99, l.rellena) << l.control << " " << i;
      }
    }
  }
}

}  // namespace

TEST(UequiposPanelesAguaCaliente, CadaControlEnSuPanel) {
  VentanaPrueba v;
  pruebas::VentanaEquipos u(v);
  struct Panel {
    QFrame* panel;
    std::vector<const char*> ediciones, listas, grupos, etiquetas, botones;
  };
  const Panel paneles[] = {
      {u.w->GeneradorACS,
       {"ENEquiposACS",   "ELongTubACS",     "EPerCalorTubACS", "ELextintACS", "EPerdextintACS", "EditVolAcumACS",
        "EditUAACS",      "EditLDACS",       "EditTaACS",       "EditTbACS",   "ETimpACS",       "EAintermbDACS",
        "EAintermbDACS2", "EfiIntercambACS", "EditQcalorACS",   "EditRendACS", "EditQcalorACS2", "EditRendACS2",
        "EditCalorACS",   "EditWeACS",       "EditCalorACS2",   "EditWeACS2",  "EACSRendACS",    "EACSSCOP",
        "EditACSRApoyo",  "EResistACSTermo", "EControlTeACS"},
       {"CBRaizACS", "CBTipoCalderaACS", "CBTipoCalderaACS2", "CBTipoBCACS", "CBTipoBCACS2", "RBTipoDistriACS",
        "RBTipoDistriACS2", "RGRetornoACS", "RGAlimentacion", "RGAlimentacion2", "RGAlimentacion3", "RGAlimentacion4",
        "RGACSComb", "RGACSComb2", "RGACSCombBio", "RGACSCombBio2", "CBCombEstACS", "CB24hACS"},
       {"PanelRetorno", "GBAcumulACS", "GRResistTermo", "PinterACS", "PinterACS2", "GBTimp", "GBGenerador_1ACS",
        "PDescACS", "PanelCalderaACS", "PACSBCPot", "GBGenerador_2ACS", "PanelCalderaACS2", "PACSBCPot2", "Pext_intACS",
        "GBResistApoyo", "PACSBCSCOP"},
       {"LabelTipologiaACS"},
       {}},
      {u.w->GeneradorMixto,
       {
           "ENEquiposMixto",    "NemisoresMixto",     "EControlTeMixto",   "ELongTubMixto", "EPerCalorTubMixto",
           "EditVolAcumMixto",  "EditUAMixto",        "EditTaMixto",       "EditTbMixto",   "EditLDMixto",
           "EResistMixtoTermo", "EEmiCaudalMixto",    "EEmiSaltoPMixto",   "EEmiRendMixto", "ETimpCaleMixto",
           "ETimpACSMixto",     "EditAintermbDMixto", "EfiIntercambMixto", "ELextintMixto", "EPerdextintMixto",
           "EditQcalorMixto",   "EditRendMixto",      "EditCalorMixto",    "EditWeMixto",   "ECaleRendMixto",
           "EditQcalorMixto2",  "EditRendMixto2",     "EditCalorMixto2",   "EditWeMixto2",
       },
       {"CBRaizMixto", "RBTipoDistriMixto", "RGRetornoMixto", "RGAlimentacionMixto", "RGEmisorMixto", "CB24hMixto",
        "CBTipoCalderaMixto", "CBTipoBCMixto", "RGMixtoComb", "RGMixtoCombBio", "CBCombEstMixto", "CBTipoCalderaMixto2",
        "CBTipoBCMixto2", "RGMixtoComb2", "RGMixtoCombBio2"},
       {"RetornoMixto", "GBAcumulMixto", "GBResisApoyoMixto", "GBEmisorMixto", "GBMixtoTimp", "PinterACSMixto",
        "Pext_intMixto", "GBGenerador_1Mixto", "PMixtoPot", "PMixtoPotBC", "PDescMixto", "GBGenerador_2Mixto",
        "PMixtoPot2", "PMixtoPotBC2"},
       {"LabelTipologiaMixto"},
       {}},
      {u.w->GeneradorT,
       {"NemisoresT",     "ENEquiposT",  "ELongTubT",   "EPerCalorTubT", "ELextintT",  "EPerdextintT", "EditTimpCaleT",
        "EditTimpRefriT", "EEmiCaudalT", "EEmiSaltoPT", "EEmiRendT",     "EditCalorT", "EditWeCalT",   "EditQTRefT",
        "EditQSRefT",     "EditWeRefT",  "ECaleRendT",  "ERefriRendT",   "EACSRendT",  "EditVolAcumT", "EditUAT",
        "EditLDT",        "EditTaT",     "EditTbT",     "EResistTTermo"},
       {"CBRaizT", "CBTipoBCT", "RBTipoDistriT", "RGRetornoT", "RGAlimentacionT", "RGEmisorT", "CB24hT", "CBCombEstT"},
       {"PanelPerdTuberiasT", "Pext_intT", "GBTimpT", "GBEmisorT", "PBCAireAirePotT", "PDescT", "GBAcumulT",
        "GBResisApoyoT"},
       {"LabelTipologiaT"},
       {"BitBtn11"}},
  };
  for (const Panel& p : paneles) {
    for (const char* n : p.ediciones) EXPECT_NE(p.panel->findChild<QLineEdit*>(n), nullptr) << n;
    for (const char* n : p.listas) EXPECT_NE(p.panel->findChild<QComboBox*>(n), nullptr) << n;
    for (const char* n : p.grupos) EXPECT_NE(p.panel->findChild<QGroupBox*>(n), nullptr) << n;
    for (const char* n : p.etiquetas) EXPECT_NE(p.panel->findChild<QLabel*>(n), nullptr) << n;
    for (const char* n : p.botones) EXPECT_NE(p.panel->findChild<QPushButton*>(n), nullptr) << n;
  }
  // Form texts, items and hints as the user first sees them.
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EACSSCOP")->text().toStdString(), "2,65");
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EditQSRefT")->text().toStdString(), "7.5");
  EXPECT_EQ(u.w->findChild<QLineEdit*>("EControlTeMixto")->toolTip().toStdString(), "Potencia nominal de la caldera");
  EXPECT_EQ(u.w->findChild<QGroupBox*>("GBGenerador_2Mixto")->title().toStdString(), "Generador1");
  EXPECT_EQ(u.w->findChild<QGroupBox*>("PACSBCSCOP")->title().toStdString(), "Datos Bomba calor dedicada  NORMA 16147");
  EXPECT_EQ(u.w->findChild<QComboBox*>("RGRetornoT")->itemText(2).toStdString(), "");
  EXPECT_EQ(u.w->findChild<QComboBox*>("RGAlimentacion4")->count(), 5);
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesACS) {
  VentanaPrueba v;
  EntradasYOpciones(v, kACS, "1 BC aire-agua + 1 Caldera");
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesACSCalefaccion) {
  VentanaPrueba v;
  EntradasYOpciones(v, kMixto, "1 BC aire-agua + 1 Caldera");
}

TEST(UequiposPanelesAguaCaliente, EntradasYOpcionesTresServicios) {
  VentanaPrueba v;
  EntradasYOpciones(v, kTodo, "1 BC aire-agua");
}

// A value with more decimals than shown survives the store of another entry.
TEST(UequiposPanelesAguaCaliente, ValorSinTocarSeConserva) {
  VentanaPrueba v;
  ConServicio u(v, kACS, "1 Caldera");
  u.Inst().UA_deposito = 1.428f;
  u.w->SeleccionaSistema();
  EXPECT_EQ(u.Edit("EditUAACS")->text().toStdString(), "1,43");
  u.Teclea(u.Edit("EditVolAcumACS"), "300");
  EXPECT_FLOAT_EQ(u.Inst().Volumen, 300.0f);
  EXPECT_FLOAT_EQ(u.Inst().UA_deposito, 1.428f);
  u.Teclea(u.Edit("EditUAACS"), "1,27");
  EXPECT_FLOAT_EQ(u.Inst().UA_deposito, 1.27f);
}

TEST(UequiposPanelesAguaCaliente, ResistenciaDelTermoAlMenosUnKW) {
  VentanaPrueba v;
  ConServicio u(v, kACS, "1 Termo electrico", "Simplificado");
  v.rec.messages.clear();
  u.Teclea(u.Edit("EditACSRApoyo"), "0,5");
  ASSERT_EQ(v.rec.messages.size(), 1u);
  EXPECT_EQ(v.rec.messages[0].text, "Se obliga como mínimo a que la potencia de la resistencia eléctrica seade 1 kW");
  EXPECT_FLOAT_EQ(u.Inst().QApoyoEquipo, 1.0f);
  EXPECT_EQ(u.Edit("EditACSRApoyo")->text().toStdString(), "1,00");
}

// A centralised installation counts one unit from its creation on, whatever the unit entry holds.
TEST(UequiposPanelesAguaCaliente, CentralizadaCreadaConUnaUnidad) {
  for (const char* tipo : {kACS, kMixto, kTodo}) {
    VentanaPrueba v;
    const char* configuracion = std::string_view(tipo) == kTodo ? "1 BC aire-agua" : "1 Caldera";
    ConServicio u(v, tipo, configuracion, "Completo", kCentralizada, 1, "4");
    ASSERT_EQ(u.Activo().NumSistemasResidenciales(), 1) << tipo;
    EXPECT_EQ(u.Inst().TipoInstalacionesG, kCentralizada) << tipo;
    EXPECT_EQ(u.Inst().NEquipos, 1) << tipo;
    const std::string suf = std::string(sistemas::SufijoPanel(tipo));
    u.Teclea(u.Edit(("ENEquipos" + suf).c_str()), "4");
    EXPECT_EQ(u.Inst().NEquipos, 1) << tipo;
  }
  // An individual one takes the entry.
  for (const char* tipo : {kMixto, kTodo}) {
    VentanaPrueba v;
    ConServicio u(v, tipo, "1 BC aire-agua", "Completo", kIndividual, 1);
    const std::string suf = std::string(sistemas::SufijoPanel(tipo));
    u.Teclea(u.Edit(("ENEquipos" + suf).c_str()), "4");
    EXPECT_EQ(u.Inst().NEquipos, 4) << tipo;
  }
}

// Pictures for people to look at (set TALVO_CAPTURAS to a folder, run under Xvfb).
TEST(UequiposPanelesAguaCaliente, Capturas) {
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (!carpeta) GTEST_SKIP() << "TALVO_CAPTURAS not set";
  const std::pair<const char*, const char*> casos[] = {
      {kACS, "1 BC aire-agua + 1 Caldera"}, {kMixto, "1 BC aire-agua + 1 Caldera"}, {kTodo, "1 BC aire-agua"}};
  int n = 0;
  for (const auto& [tipo, configuracion] : casos) {
    VentanaPrueba v;
    ConServicio u(v, tipo, configuracion);
    u.w->showNormal();
    u.w->resize(1366, 768);
    QApplication::processEvents();
    u.w->grab().save(QString::fromUtf8(carpeta) + QString("/panel_agua_caliente_%1.png").arg(++n));
  }
}
