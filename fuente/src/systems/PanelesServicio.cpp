/*
 * Holds the heating, cooling and combined panels as constant tables, and finds a panel or one of
 * its choices by kind text. PanelDe tries PanelAguaCaliente first and then the kPaneles table
 * here, so callers reach hot-water and other kinds through one call; OpcionPanel builds on it and
 * scans the choices of the panel found. Rows join a control name to a CamposInstalacion member
 * through a member pointer. Rows of different panels often name the same member, so the panels are
 * views of one shared record. The tables live as long as the program, so the pointers handed out
 * are never freed.
 */
#include "systems/PanelesServicio.h"

#include <array>

namespace sistemas {

namespace {

using C = CamposInstalacion;
using N = EnlaceNumero;
using L = EnlaceLista;
// With this value the show does not fall back to the first item when the stored text matches none.
// It suits lists such as the configuration, where a substituted item would pass for a stored
// choice.
constexpr auto kNinguno = SinCoincidencia::Ninguno;
// The fuel, biomass and energy-carrier rows below use this fallback, so an unmatched text still
// shows a real item. The emitter rows of the two cooling panels use it as well.
constexpr auto kPrimero = SinCoincidencia::Primero;

using opciones::kColector;
using opciones::kConsumoVentilador;
// A choice the creation does not read.
constexpr L SinCreacion(L l) {
  // The row arrives by value, so clearing the flag changes just the copy that goes into the table.
  // Texto sets enCreacion to true for its rows, which makes this wrapper the way to opt one out.
  // It is used where two combos bind the same field: with both read at creation, the later read
  // would decide the value.
  l.enCreacion = false;
  return l;
}
// clang-format off
// Heating panel.
constexpr std::pair<const char*, const char*> kGruposCale[] = {
    {"GBSCTimpCalefaccion", "Temp. Impulsión circuito agua"},
    {"Pext_intCale", ""},
    {"GBEmisorCalefaccion", "Datos ventilador"},
    {"GBGenerador_1Cale", "Generador1"},
    {"PRadiadoresPotCale", "Datos de cada caldera"},
    {"PRadiaPotBCCale", "Datos nominales de cada Bomba de calor"},
    {"PRadiadoresElecPotCale", "Datos de cada radiador eléctrico"},
    {"PDescCale", "Datos equipo"},
    {"GBGenerador_2Cale", "Generador2"},
    {"PRadiadoresPotCale2", "Datos de cada caldera"},
    {"PRadiaPotBCCale2", "Datos nominales Bomba Calor"},
};
// Shared by the boiler efficiency entries of generators 1 and 2. The hint speaks in percent, while
// the edits hold fractions: the design text 0,9 stands for 90%.
constexpr const char* kPistaRend =
    "Rendimiento nominal de la caldera, menor del 110% (en caso de condensación puede ser superior al 100%)";
// Each row sets one of the two member pointers and leaves the other null. Valor and PonValor test
// `real` first and use `entero` otherwise, so a row with both null would dereference a null member
// pointer. NemisoresCale is the integer row here, and PonValor cuts toward zero: 2.9 is stored as
// 2. The group text must repeat a name from kGruposCale, or be empty for the panel itself. The
// refill flag is true for the four nominal heat powers of boilers and heat pumps, and false for
// the electric radiator.
constexpr N kNumerosCale[] = {
    {"NemisoresCale", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº emisores/equipo", "1", "", false, "Label6"},
    {"ELextintCale", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intCale", "Distancia unidad  (m) exterior/interior", "10", "", false},
    {"EPerdextintCale", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intCale", kPerdidaExtInt, "0,3", "", false},
    {"EditTimpCaleCale", &C::TimpCalor, nullptr, "TCalef", 5, 0, "GBSCTimpCalefaccion", "Calef(ºC)", "60", "Temperatura de impulsión para Calefacción", false},
    {"EEmiCaudalCale", &C::CaudalVent, nullptr, "CaudalV", 6, 0, "GBEmisorCalefaccion", "Caudal(*) m3/h", "500", "(*) suma unidades terminales", false},
    {"EEmiSaltoPCale", &C::SaltoPVent, nullptr, "SaltoP", 5, 0, "GBEmisorCalefaccion", "Salto P Pa", "75", "", false},
    {"EEmiRendCale", &C::rendVent, nullptr, "RendV", 5, 2, "GBEmisorCalefaccion", "Rend.", "0,6", "", false},
    {"EditQcalorCale", &C::QcalorCaldera1, nullptr, "QTCal", 5, 2, "PRadiadoresPotCale", "Pot. calorífica (kW)", "24", "Potencia nominal de la caldera", true},
    {"EditRendCale", &C::RendCalor1, nullptr, "Rend1_2", 5, 2, "PRadiadoresPotCale", "Rend. sobre PCI", "0,9", kPistaRend, false},
    {"EditQcalorRadiadElecCale", &C::RadiadorElectrico, nullptr, "QTCal", 5, 2, "PRadiadoresElecPotCale", "Pot. calorífica (kW)", "1", "Potencia calorífica nominal de las resistencias eléctricas (en general debe coincidir con la potencia eléctrica consumida)", false},
    {"EditQcalorCale2", &C::QcalorCaldera2, nullptr, "QTCal", 5, 2, "PRadiadoresPotCale2", "Pot. calorífica (kW)", "24", "Potencia nominal de la caldera", true},
    {"EditRendCale2", &C::RendCalor2, nullptr, "Rend1_2", 5, 2, "PRadiadoresPotCale2", "Rend. sobre PCI", "0,9", kPistaRend, false},
    {"EditCalorCale", &C::QcalorBC1, nullptr, "QTCal", 5, 2, "PRadiaPotBCCale", "Pot. calorífica (kW)", "10", kPistaBC, true},
    {"EditWeCale", &C::WeCalor1, nullptr, "CTCal", 5, 2, "PRadiaPotBCCale", "Pot. eléctrica (kW)", "3", kPistaWe, false},
    {"EditCalorCale2", &C::QcalorBC2, nullptr, "QTCal", 5, 2, "PRadiaPotBCCale2", "Pot. calorífica (kW)", "10", kPistaBC, true},
    {"EditWeCale2", &C::WeCalor2, nullptr, "CTCal", 5, 2, "PRadiaPotBCCale2", "Pot. eléctrica (kW)", "1", "Potencia nominal del consumo de las resistencias eléctricas (en general debe coincidir con su pot. calorífica)", false},
    {"ECaleRendCale", &C::RendCalorEst, nullptr, "Rend8", 5, 2, "PDescCale", "Rend. sobre PCI", "0,9", kPistaEstacional, false, "Label253"},
    {"EControlTeCale", &C::EControlTe, nullptr, "TextCamb", 5, 1, "GBGenerador_2Cale", kControlBC, "7", "", false, "LcontrolCale"},
};
// Configuration, distribution and emitter refill the defaults when they change; generator types
// and fuels do not, so choosing a fuel leaves typed numbers alone. Configuration and emitter have
// empty item spans because the window fills them. Fuel and biomass have separate fields per
// generator, so CombCalor1 survives a change of CombCalorBio1.
constexpr L kListasCale[] = {
    Texto("CBRaizCale", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoCalderaCale", &C::TipoGenerador1, false, kNinguno, kCalderas, "GBGenerador_1Cale", "Tipo", "LTipoCalderaCale"),
    Texto("CBTipoBCCale", &C::TipoBC1, false, kNinguno, kBombasCalor, "GBGenerador_1Cale", ""),
    Texto("CBTipoCalderaCale2", &C::TipoGenerador2, false, kNinguno, kCalderas, "GBGenerador_2Cale", "Tipo ", "LTipoCalderaCale2"),
    Texto("CBTipoBCCale2", &C::TipoBC12, false, kNinguno, kBombasCalor, "GBGenerador_2Cale", ""),
    Texto("RBTipoDistriCale", &C::Distribucion, true, kNinguno, kColector, "", "Distribución"),
    Texto("RGEmisorCale", &C::Emisor, true, kNinguno, {}, "", "Emisor"),
    Texto("RGRadCombCale", &C::CombCalor1, false, kPrimero, kCombustibles, "PRadiadoresPotCale", "Combustible"),
    Texto("RGRadCombCaleBio", &C::CombCalorBio1, false, kPrimero, kBiomasa, "PRadiadoresPotCale", "Biomasa"),
    Texto("RGRadCombCale2", &C::CombCalor2, false, kPrimero, kCombustibles, "PRadiadoresPotCale2", "Combustible"),
    Texto("RGRadCombCaleBio2", &C::CombCalorBio2, false, kPrimero, kBiomasa, "PRadiadoresPotCale2", "Biomasa"),
    Texto("CBCombEstCale", &C::CombEst, false, kPrimero, kVectores, "PDescCale", "Vector energético"),
};

// The action, not the button's name or group, tells which generator's curves open, so a new curves
// button must get the action of its own generator. An empty group puts the radiant-floor button on
// the panel itself.
constexpr BotonPanel kBotonesCale[] = {
    {"BitBtnRadiaCale", "", AccionBoton::SueloRadiante},
    {"SBCurvasCale", "GBGenerador_1Cale", AccionBoton::Curvas1},
    {"SBCurvasCale2", "GBGenerador_2Cale", AccionBoton::Curvas2},
};

// The runs of blanks are part of the caption. The heating and combined panels write it with other
// spacing, so replacing the three literals by one would change what two of them show.
constexpr const char* kDistanciaExtInt = "Distancia unidad   (m) exterior/interior        ";

// Cooling panel.
constexpr std::pair<const char*, const char*> kGruposRefri[] = {
    {"GBGenerador_1Refri", "Generador1"},
    {"GBGenerador_2Refri", "Generador2"},
    {"Pext_intRefri", ""},
    {"GBTimpRefri", "Temp. Impulsión circuito agua"},
    {"GBEmisorRefrigeracion", "Datos ventilador"},
    {"PDescRefri", "Datos equipo"},
    {"PfrioPotRefri", "Datos nominales del equipo"},
    {"PfrioPotRefri2", "Datos nominales del equipo"},
};
// Distance, loss per metre, fan data and emitter count bind the same members as in the heating
// panel; the cooling powers have members of their own. Total power refills on exit, while sensible
// and consumed power do not: leaving EditQTRefRefri may refill, leaving EditQSRefRefri never does.
// The design texts keep sensible power below total, 7,5 of 10 kW, and must hold that relation if
// changed. Decimal commas are part of these texts.
constexpr N kNumerosRefri[] = {
    {"NemisoresRefri", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº  emisores/equipo", "1", "", false, "Label129"},
    {"ELextintRefri", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intRefri", kDistanciaExtInt, "10", "", false},
    {"EPerdextintRefri", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intRefri", kPerdidaExtInt, "0,3", "", false},
    {"EditTimpRefriRefri", &C::TimpFrio, nullptr, "TRefri", 5, 0, "GBTimpRefri", "Refrig(ºC)", "7", "", false},
    {"EEmiCaudalRefri", &C::CaudalVent, nullptr, "CaudalV", 6, 0, "GBEmisorRefrigeracion", "Caudal(*) m3/h", "500", "", false},
    {"EEmiSaltoPRefri", &C::SaltoPVent, nullptr, "SaltoP", 5, 0, "GBEmisorRefrigeracion", "Salto P Pa", "75", "", false},
    {"EEmiRendRefri", &C::rendVent, nullptr, "RendV", 5, 2, "GBEmisorRefrigeracion", "Rend.", "0,6", "", false},
    {"ERefriRendRefri", &C::RendFrioEst, nullptr, "Rend8", 5, 2, "PDescRefri", "SEER", "3,6", kPistaRefriEstacional, false, "Label39"},
    {"EditQSRefRefri", &C::QFrioSen1, nullptr, "QSRef", 5, 2, "PfrioPotRefri", "Sensible refrigeración (kW)", "7,5", kPistaFrioSen, false, "Label71"},
    {"EditQTRefRefri", &C::QFrioTot1, nullptr, "QTRef", 5, 2, "PfrioPotRefri", "Total refrigeración (kW)", "10", kPistaFrioTot, true},
    {"EditWeRefRefri", &C::WeFrio1, nullptr, "CSRef", 5, 2, "PfrioPotRefri", "Eléctrica consumida (kW)", "3", kPistaWeFrio, false},
    {"EditQSRefRefri2", &C::QFrioSen2, nullptr, "QSRef", 5, 2, "PfrioPotRefri2", "Sensible refrigeración (kW)", "7,5", kPistaFrioSen, false},
    {"EditQTRefRefri2", &C::QFrioTot2, nullptr, "QTRef", 5, 2, "PfrioPotRefri2", "Total refrigeración (kW)", "10", kPistaFrioTot, true},
    {"EditWeRefRefri2", &C::WeFrio2, nullptr, "CSRef", 5, 2, "PfrioPotRefri2", "Eléctrica consumida (kW)", "3", kPistaWeFrio, false},
    {"EControlTeRefri", &C::EControlTe, nullptr, "TextCamb", 5, 1, "GBGenerador_2Refri", kControlBC, "7", "", false, "LcontrolRefri"},
};
// Unlike in the heating and combined panels, a change of heat pump type refills the defaults here.
// RGEmisorRefri and RGEmisorRefriVRV are two lists over the one field Emisor, and just the first
// is read at creation. A stored emitter found in one list only leaves the other on its first item,
// which is why both use kPrimero. For a stored record, a change in either combo refills.
constexpr L kListasRefri[] = {
    Texto("CBRaizRefri", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoBCRefri", &C::TipoBC1, true, kNinguno, kBombasCalor, "GBGenerador_1Refri", "Tipo", "Label143"),
    Texto("CBTipoBCRefri2", &C::TipoBC12, true, kNinguno, kBombasCalor, "GBGenerador_2Refri", "Tipo"),
    Texto("RBTipoDistriRefri", &C::Distribucion, true, kNinguno, kColector, "", "Distribución"),
    Texto("RGEmisorRefri", &C::Emisor, true, kPrimero, {}, "", "Emisor"),
    SinCreacion(Texto("RGEmisorRefriVRV", &C::Emisor, true, kPrimero, {}, "", "Emisor")),
    Texto("RGConsumoEmisorRefri", &C::ConsumoEmisor, true, kNinguno, kConsumoVentilador, "", "Ventilador"),
    Texto("CBCombEstRefri", &C::CombEst, false, kPrimero, kVectores, "PDescRefri", "Vector energético"),
};
// Each power group has its own button for the nominal conditions, both with the same action
// because the help picture does not depend on the generator. Curves are offered for generator 1
// alone.
constexpr BotonPanel kBotonesRefri[] = {
    {"BitBtn7", "PfrioPotRefri", AccionBoton::Eurovent},
    {"BitBtn12", "PfrioPotRefri2", AccionBoton::Eurovent},
    {"SBCurvasRefri", "GBGenerador_1Refri", AccionBoton::Curvas1},
};

// Heating and cooling panel: the cooling panel with the heating data of the same generators.
constexpr std::pair<const char*, const char*> kGruposCaleRefri[] = {
    {"GBGenerador_1CaleRefri", "Generador1"},
    {"GBGenerador_2CaleRefri", "Generador2"},
    {"Pext_intCaleRefri", ""},
    {"GBTimpCaleRefri", "Temp. Impulsión circuito agua"},
    {"GBEmisorCaleRefri", "Datos ventilador"},
    {"PDescCaleRefri", "Datos equipo"},
    {"PBCAireAirePotCaleRefri", "Datos potencia nominal bomba de calor"},
    {"PBCAireAirePotCaleRefri2", "Datos potencia nominal bomba de calor"},
};
// One group per generator holds its heating and cooling data together, so PBCAireAirePotCaleRefri
// carries both QcalorBC1 and QFrioTot1. Both totals of each generator refill on exit, which gives
// four such rows. Supply temperature for heating starts at 45 here against 60 in the heating
// panel, although both edits bind TimpCalor. The seasonal heating and cooling figures share the
// key Rend8, so one validation range serves 0,9 and 3,6 alike.
constexpr N kNumerosCaleRefri[] = {
    {"NemisoresCaleRefri", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº emisores/equipo", "1", "", false, "Label25"},
    {"ELextintCaleRefri", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intCaleRefri", "Distancia unidad (m) exterior/interior   ", "10", "", false},
    {"EPerdextintCaleRefri", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intCaleRefri", kPerdidaExtInt, "0,3", "", false},
    {"EditTimpCaleCaleRefri", &C::TimpCalor, nullptr, "TCalef", 5, 0, "GBTimpCaleRefri", "Calef(ºC)", "45", "Temperatura de impulsión para Calefacción", false},
    {"EditTimpRefriCaleRefri", &C::TimpFrio, nullptr, "TRefri", 5, 0, "GBTimpCaleRefri", "Refrig(ºC)", "7", "", false},
    {"EEmiCaudalCaleRefri", &C::CaudalVent, nullptr, "CaudalV", 6, 0, "GBEmisorCaleRefri", "Caudal(*) m3/h", "500", "", false},
    {"EEmiSaltoPCaleRefri", &C::SaltoPVent, nullptr, "SaltoP", 5, 0, "GBEmisorCaleRefri", "Salto P Pa", "75", "", false},
    {"EEmiRendCaleRefri", &C::rendVent, nullptr, "RendV", 5, 2, "GBEmisorCaleRefri", "Rend.", "0,6", "", false},
    {"EditCalorCaleRefri", &C::QcalorBC1, nullptr, "QTCal", 5, 2, "PBCAireAirePotCaleRefri", "Calefacción: Total (kW)", "10", kPistaCalorAA, true},
    {"EditWeCalCaleRefri", &C::WeCalor1, nullptr, "CTCal", 5, 2, "PBCAireAirePotCaleRefri", "Calefacción: Consumida (kW)", "3", kPistaWeCalorAA, false},
    {"EditCalorCaleRefri2", &C::QcalorBC2, nullptr, "QTCal", 5, 2, "PBCAireAirePotCaleRefri2", "Calefacción: Total (kW)", "10", kPistaCalorAA, true},
    {"EditWeCalCaleRefri2", &C::WeCalor2, nullptr, "CTCal", 5, 2, "PBCAireAirePotCaleRefri2", "Calefacción: Consumida (kW)", "3", kPistaWeCalorAA, false},
    {"ECaleRendCaleRefri", &C::RendCalorEst, nullptr, "Rend8", 5, 2, "PDescCaleRefri", "SCOP          Calor", "0,9", kPistaEstacional, false, "Label264"},
    {"ERefriRendCaleRefri", &C::RendFrioEst, nullptr, "Rend8", 5, 2, "PDescCaleRefri", "SEER           Frio", "3,6", kPistaRefriEstacional, false, "Label78"},
    {"EditQSRefCaleRefri", &C::QFrioSen1, nullptr, "QSRef", 5, 2, "PBCAireAirePotCaleRefri", "Refrigeración: Sensible (kW)", "7,5", kPistaFrioSen, false, "Label74"},
    {"EditQTRefCaleRefri", &C::QFrioTot1, nullptr, "QTRef", 5, 2, "PBCAireAirePotCaleRefri", "Refrigeración: Total (kW)", "10", kPistaFrioTot, true},
    {"EditWeRefCaleRefri", &C::WeFrio1, nullptr, "CSRef", 5, 2, "PBCAireAirePotCaleRefri", "Refrigeración: Consumida (kW)", "3", kPistaWeFrio, false},
    {"EditQSRefCaleRefri2", &C::QFrioSen2, nullptr, "QSRef", 5, 2, "PBCAireAirePotCaleRefri2", "Refrigeración: Sensible (kW)", "7,5", kPistaFrioSen, false},
    {"EditQTRefCaleRefri2", &C::QFrioTot2, nullptr, "QTRef", 5, 2, "PBCAireAirePotCaleRefri2", "Refrigeración: Total (kW)", "10", kPistaFrioTot, true},
    {"EditWeRefCaleRefri2", &C::WeFrio2, nullptr, "CSRef", 5, 2, "PBCAireAirePotCaleRefri2", "Refrigeración: Consumida (kW)", "3", kPistaWeFrio, false},
    {"EControlTeCaleRefri", &C::EControlTe, nullptr, "TextCamb", 5, 1, "GBGenerador_2CaleRefri", kControlBC, "7", "", false, "LcontrolCaleRefri"},
};
// Generator types do not refill here, as in the heating panel and unlike the cooling one. The
// emitter pair follows the cooling panel: both rows write Emisor, and SinCreacion keeps the VRV
// list out of the creation.
constexpr L kListasCaleRefri[] = {
    Texto("CBRaizCaleRefri", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoBCCaleRefri", &C::TipoBC1, false, kNinguno, kBombasCalor, "GBGenerador_1CaleRefri", "Tipo", "Label159"),
    Texto("CBTipoBCCaleRefri2", &C::TipoBC12, false, kNinguno, kBombasCalor, "GBGenerador_2CaleRefri", "Tipo"),
    Texto("RBTipoDistriCaleRefri", &C::Distribucion, true, kNinguno, kColector, "", "Distribución"),
    Texto("RGEmisorCaleRefri", &C::Emisor, true, kPrimero, {}, "", "Emisor"),
    SinCreacion(Texto("RGEmisorCaleRefriVRV", &C::Emisor, true, kPrimero, {}, "", "Emisor")),
    Texto("RGConsumoEmisorCaleRefri", &C::ConsumoEmisor, true, kNinguno, kConsumoVentilador, "", "Ventilador"),
    Texto("CBCombEstCaleRefri", &C::CombEst, false, kPrimero, kVectores, "PDescCaleRefri", "Vector energético"),
};
// Same arrangement as kBotonesRefri, with the groups of this panel; a renamed power group must be
// renamed here, in kGruposCaleRefri and in the number rows.
constexpr BotonPanel kBotonesCaleRefri[] = {
    {"BitBtn6", "PBCAireAirePotCaleRefri", AccionBoton::Eurovent},
    {"BitBtn21", "PBCAireAirePotCaleRefri2", AccionBoton::Eurovent},
    {"SBCurvasCaleRefri", "GBGenerador_1CaleRefri", AccionBoton::Curvas1},
};
// clang-format on

const PanelServicio kPaneles[] = {
    {"Calefaccion", kNumerosCale, kListasCale, kGruposCale, kBotonesCale},
    {"Refrigeracion", kNumerosRefri, kListasRefri, kGruposRefri, kBotonesRefri},
    {"Calefaccion+Refrigeracion", kNumerosCaleRefri, kListasCaleRefri, kGruposCaleRefri, kBotonesCaleRefri},
};

}  // namespace

// The kind must match a table's text in full, case included. The result points into a constant
// table, so the caller neither frees nor changes it and may compare pointers to tell panels apart.
const PanelServicio* PanelDe(std::string_view tipo) {
  // The two tables have no kind in common, so asking the hot-water one first does not affect the
  // answer. A kind added to both would be taken from there.
  if (const PanelServicio* p = PanelAguaCaliente(tipo)) return p;
  // The loop takes references because the address of the row is returned; a copy would leave a
  // dangling pointer. For "Calefaccion+Refrigeracion" the first two rows fail, since a shared
  // beginning is not a match, and the third is returned.
  for (const PanelServicio& p : kPaneles)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

// Control names are looked up within one kind. With "Refrigeracion", "CBTipoBCRefri" yields the
// row bound to TipoBC1, while "CBTipoBCCale" yields nullptr because it belongs to the heating
// table.
const EnlaceLista* OpcionPanel(std::string_view tipo, std::string_view combo) {
  const PanelServicio* p = PanelDe(tipo);
  // An unknown kind ends here, since the loop below would read the lists through a null pointer.
  if (!p) return nullptr;
  // `combo` is a string_view, so the comparison is by characters and not by address. It also means
  // every row needs a non-null control name. As in PanelDe, the reference keeps the returned
  // address inside the table.
  for (const EnlaceLista& l : p->listas)
    if (combo == l.control) return &l;
  // Number edits and buttons also end here, because the scan covers the choices only.
  return nullptr;
}

}  // namespace sistemas
