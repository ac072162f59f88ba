// The three panels that heat water: hot water alone, hot water with heating,
// and hot water with heating and cooling. Data only; the window builds, stores,
// shows and creates them from these tables (see PanelesServicio.h).
//
// Each number entry is stored with the decimals it is shown with, so a value
// typed in keeps what the edit shows (tank UA, exchanger areas, L/D and back-up
// resistances included).
#include "funbas/Rotulos.h"
#include "systems/PanelesServicio.h"

namespace sistemas {

namespace {

using C = CamposInstalacion;
using N = EnlaceNumero;
using L = EnlaceLista;
// These rows show no substitute when the stored value has no matching item. Configuration,
// distribution, supply, return and generator type use it in the panels below.
constexpr auto kNinguno = SinCoincidencia::Ninguno;
// Used for fuel, biomass and energy carrier, so that those combos show a usable item even when the
// stored text matches none.
constexpr auto kPrimero = SinCoincidencia::Primero;

using namespace opciones;
// The panel of all three services also shows an empty return.
constexpr std::string_view kRetornoT[] = {"Sin retorno", "Con retorno", ""};

// The recirculation hours, stored as the item index.
constexpr L Indice(const char* control, const char* grupo) {
  // The text pointer is null and the integer pointer is set, the reverse of what Texto builds, so
  // code that walks the lists must test which one is present before using it. NHretorno keeps a
  // position, not a text: reordering kRecirculacion would change what an already stored number
  // selects. The two false flags mean that a change does not refill the defaults and that the
  // creation does not read the text.
  return {control, nullptr, &C::NHretorno, false, kNinguno, false, grupo, rotulos::kFuncionamiento, kRecirculacion};
}

// One literal serves the volume entries of the three panels, so an edit here changes the hint in
// all of them.
constexpr const char* kPistaVolumen = "Volumen del acumulador";
// The rule of thumb gives W/ºC from a standby consumption in W: 40 W divided by 40 is 1, the
// design text of the UA entries, and 80 W would give 2.
constexpr const char* kPistaUA =
    "UA del acumulador (de forma aproximada es el consumo de mantenimiento dividido por 40";
// Upper end of the tank's working band, bound to TaltaD. Heating stops when this temperature is
// reached, so it belongs with the start temperature described by kPistaTb.
constexpr const char* kPistaTa = "Temperatura de consigna a la cual se para el sistema de calentamiento";
// Lower end of the band, bound to TbajaD. With the design texts of the hot-water panel, heating
// starts at 45 ºC and runs until 60 ºC; the other two panels start at 50 ºC. The gap between both
// values keeps the generator from starting and stopping around a single temperature.
constexpr const char* kPistaTb = "Temperatura de consigna a la cual se pone en marcha el sistema de calentamiento";
// The nominal power entries of both boilers use it, in the hot-water panel and in the one with
// heating. The panel of all three services has no boiler power entry.
constexpr const char* kPistaCaldera = "Potencia nominal de la caldera";
constexpr const char* kPistaImpulsion = "Temperatura de impulsión para Calefacción";
// Shared by the hot-water panel and the one with heating. The third panel writes its caption with
// a single blank before "(m)", so its literal stays separate.
constexpr const char* kDistancia = "Distancia unidad  (m) exterior/interior";

// clang-format off
// Hot water.
constexpr std::pair<const char*, const char*> kGruposACS[] = {
    {"PanelRetorno", ""},
    {"GBAcumulACS", ""},
    {"GRResistTermo", "Resist. apoyo ACS"},
    {"PinterACS", ""},
    {"PinterACS2", ""},
    {"GBTimp", "Temp. Impulsión"},
    {"GBGenerador_1ACS", "Generador1"},
    {"PDescACS", "Datos equipo "},
    {"PanelCalderaACS", "Datos nominales caldera "},
    {"PACSBCPot", "Datos nominales Bomba calor"},
    {"GBGenerador_2ACS", "Generador2"},
    {"PanelCalderaACS2", "Datos nominales caldera"},
    {"PACSBCPot2", "Datos nominales Bomba calor"},
    {"Pext_intACS", ""},
    {"GBResistApoyo", "Resist.apoyo"},
    {"PACSBCSCOP", "Datos Bomba calor dedicada  NORMA 16147"},
};
// The limit named here is 100%, whereas kPistaRendMixto names 110%, so the two hints cannot be
// merged. The edits that show it hold a fraction, 0,9 for 90%.
constexpr const char* kPistaRendACS = "Rendimiento nominal de la caldera, (menor del 100%)";
// All rows bind a float member, since this panel has no emitter count. Five entries refill on
// exit: the two boiler powers, the two heat pump powers and EditACSRApoyo. The back-up powers are
// two separate fields, QApoyoEquipo for the equipment and QApoyoTermo for GRResistTermo, and only
// the former refills. Boiler and heat pump data of one generator also have separate members, so
// QcalorCaldera1 at 24 kW is untouched when QcalorBC1 is set to 6. EControlTeACS sits on the panel
// itself, outside the second generator's group.
constexpr N kNumerosACS[] = {
    {"ELongTubACS", &C::Long_tuberias, nullptr, "Long", 5, 0, "PanelRetorno", "Long.tub. ida+ret(m)", "50", "", false},
    {"EPerCalorTubACS", &C::Pot_perdida_m_tub, nullptr, "PerCalor_m", 5, 2, "PanelRetorno", "Calor Perdido (W/mºC)", "0,2", "", false},
    {"ELextintACS", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intACS", kDistancia, "10", "", false},
    {"EPerdextintACS", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intACS", kPerdidaExtInt, "0,3", "", false},
    {"EditVolAcumACS", &C::Volumen, nullptr, "VolumenAcu", 5, 0, "GBAcumulACS", "Volumen (litros)", "200", kPistaVolumen, false},
    {"EditUAACS", &C::UA_deposito, nullptr, "PerDeposito", 5, 2, "GBAcumulACS", "   UA (W/ºC)", "1", kPistaUA, false},
    {"EditTaACS", &C::TaltaD, nullptr, "Talta", 5, 0, "GBAcumulACS", "Temp. consigna alta (ºC)", "60", kPistaTa, false},
    {"EditTbACS", &C::TbajaD, nullptr, "Tbaja", 5, 0, "GBAcumulACS", "baja (ºC)", "45", kPistaTb, false},
    {"ETimpACS", &C::TimpACS, nullptr, "TACS", 5, 0, "GBTimp", "ACS(ºC)", "60", "", false},
    {"EAintermbDACS", &C::AintermbD, nullptr, "Area", 5, 2, "PinterACS", "Área intercamb (m2)", "1", "", false, "Label105"},
    {"EAintermbDACS2", &C::AintermbD2, nullptr, "Area", 5, 2, "PinterACS2", "Área intercamb (m2)", "1", "", false},
    {"EfiIntercambACS", &C::EfiIntercamb, nullptr, "EfiRecuperador", 5, 0, "PinterACS", "Eficiencia intercambiador (%)", "75", "", false, "Label48"},
    {"EditQcalorACS", &C::QcalorCaldera1, nullptr, "QTCal", 5, 2, "PanelCalderaACS", "Pot. calorífica (kW)", "24", kPistaCaldera, true},
    {"EditRendACS", &C::RendCalor1, nullptr, "Rend1_2", 5, 2, "PanelCalderaACS", "Rend. sobre PCI", "0,9", kPistaRendACS, false},
    {"EditQcalorACS2", &C::QcalorCaldera2, nullptr, "QTCal", 5, 2, "PanelCalderaACS2", "Pot. calorífica (kW)", "24", kPistaCaldera, true},
    {"EditRendACS2", &C::RendCalor2, nullptr, "Rend1_2", 5, 2, "PanelCalderaACS2", "Rend. sobre PCI", "0,9", kPistaRendACS, false},
    {"EditCalorACS", &C::QcalorBC1, nullptr, "QTCal", 5, 2, "PACSBCPot", "Pot. calorífica (kW)", "6", kPistaBC, true},
    {"EditWeACS", &C::WeCalor1, nullptr, "CTCal", 5, 2, "PACSBCPot", "Pot. eléctrica (kW)", "2", kPistaWe, false},
    {"EditCalorACS2", &C::QcalorBC2, nullptr, "QTCal", 5, 2, "PACSBCPot2", "Pot. calorífica (kW)", "6", kPistaBC, true},
    {"EACSRendACS", &C::RendACSEst, nullptr, "Rend8", 5, 2, "PDescACS", "Rendimiento(%)  sobre PCI", "0,9", kPistaEstacional, false},
    {"EACSSCOP", &C::SCOP, nullptr, "Rend8", 5, 2, "PACSBCSCOP", "SCOP", "2,65", "", false},
    {"EditACSRApoyo", &C::QApoyoEquipo, nullptr, "QTCal", 5, 2, "GBResistApoyo", "kW", "2", "", true},
    {"EResistACSTermo", &C::QApoyoTermo, nullptr, "QTCal", 5, 2, "GRResistTermo", "kW", "2", "", false},
    {"EditLDACS", &C::LD_deposito, nullptr, "LD", 5, 2, "GBAcumulACS", "L/D", "2", "", false, "Label243"},
    {"EControlTeACS", &C::EControlTe, nullptr, "TextCamb", 5, 1, "", kControlBC, "7", "", false, "LcontrolACS"},
    {"EditWeACS2", &C::WeCalor2, nullptr, "CTCal", 5, 2, "PACSBCPot2", "Pot. eléctrica (kW)", "2", kPistaWe, false},
};
// Supply comes in four combos, each with its own field and item list, so a choice in one never
// overwrites another; distribution is split in two in the same way. All six refill the defaults.
// The boiler type of generator 1 refills too, but that of generator 2 does not, so copying one row
// to make the other would change behaviour. Return, fuels and energy carrier leave typed numbers
// alone. Only the configuration has an empty item span and waits for the window to fill it. The
// hours row is the one bound to an integer field.
constexpr L kListasACS[] = {
    Texto("CBRaizACS", &C::Seleccion, true, kNinguno, {}),
    Texto("RBTipoDistriACS", &C::Distribucion, true, kNinguno, kDistriACS, "", "Distribución"),
    Texto("RBTipoDistriACS2", &C::Distribucion2, true, kNinguno, kDistriACS2, "", "Conexión"),
    Texto("CBTipoCalderaACS", &C::TipoGenerador1, true, kNinguno, kCalderas, "GBGenerador_1ACS", "Tipo", "LTipoCalderaACS"),
    Texto("CBTipoBCACS", &C::TipoBC1, false, kNinguno, kBombasCalor, "GBGenerador_1ACS", "Bomba de calor"),
    Texto("CBTipoCalderaACS2", &C::TipoGenerador2, false, kNinguno, kCalderas, "GBGenerador_2ACS", "Tipo ", "LTipoCalderaACS2"),
    Texto("CBTipoBCACS2", &C::TipoBC12, false, kNinguno, kBombasCalor, "GBGenerador_2ACS", "Bomba de calor"),
    Texto("RGRetornoACS", &C::Retorno, false, kNinguno, kRetorno, "", "Retorno"),
    Texto("RGAlimentacion", &C::Alimentacion, true, kNinguno, kAlimentacion, "", "Alimentación"),
    Texto("RGAlimentacion2", &C::Alimentacion2, true, kNinguno, kAlimentacion2, "", "Alimentación"),
    Texto("RGAlimentacion3", &C::Alimentacion3, true, kNinguno, kAlimentacion3, "", "Alimentación"),
    Texto("RGAlimentacion4", &C::Alimentacion4, true, kNinguno, kAlimentacion4, "", "Alimentación"),
    Texto("RGACSComb", &C::CombCalor1, false, kPrimero, kCombustibles, "PanelCalderaACS", "Combustible"),
    Texto("RGACSCombBio", &C::CombCalorBio1, false, kPrimero, kBiomasa, "PanelCalderaACS", "Biomasa"),
    Texto("RGACSComb2", &C::CombCalor2, false, kPrimero, kCombustibles, "PanelCalderaACS2", "Combustible"),
    Texto("RGACSCombBio2", &C::CombCalorBio2, false, kPrimero, kBiomasa, "PanelCalderaACS2", "Biomasa"),
    Texto("CBCombEstACS", &C::CombEst, false, kPrimero, kVectores, "PDescACS", "Vector energético"),
    Indice("CB24hACS", "PanelRetorno"),
};

// Hot water and heating.
constexpr std::pair<const char*, const char*> kGruposMixto[] = {
    {"RetornoMixto", ""},
    {"GBAcumulMixto", ""},
    {"GBResisApoyoMixto", "Resist. apoyo"},
    {"GBEmisorMixto", "Datos ventilador"},
    {"GBMixtoTimp", "Temp. Impulsión"},
    {"PinterACSMixto", ""},
    {"Pext_intMixto", ""},
    {"GBGenerador_1Mixto", "Generador1"},
    {"PMixtoPot", "Datos nominales caldera"},
    {"PMixtoPotBC", "Datos nominales Bomba calor"},
    {"PDescMixto", "Datos equipo"},
    {"GBGenerador_2Mixto", "Generador2"},
    {"PMixtoPot2", "Datos nominales caldera"},
    {"PMixtoPotBC2", "Datos nominales Bomba calor"},
};
// Same wording as the boiler efficiency hint of the heating panel. That constant is private to its
// own source file, so a change of wording has to be made in both to keep the panels alike.
constexpr const char* kPistaRendMixto =
    "Rendimiento nominal de la caldera, menor del 110% (en caso de condensación puede ser superior al 100%)";
constexpr const char* kPistaCTE = "El valor debe estar entre 43 l/hm2 y 72 l/hm2 (según CTE)";
// Adds emitters, fan and heating supply temperature to the hot-water data, and keeps separate
// supply temperatures for heating (TimpCalor) and hot water (TimpACS), both starting at 60.
// NemisoresMixto is the integer row: its `real` pointer is null, which sends Valor and PonValor to
// `entero`. Boiler and heat pump powers refill on exit for both generators, four rows in all; the
// tank's back-up resistance does not. Rows with a label name, such as Label106 for the exchanger
// area, let the layout reach the caption together with the edit, so a new entry that the layout
// hides needs one too.
constexpr N kNumerosMixto[] = {
    {"NemisoresMixto", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº emisores/equipo", "1", "", false, "Label50"},
    {"ELongTubMixto", &C::Long_tuberias, nullptr, "Long", 5, 0, "RetornoMixto", "Long.tub. ida+ret(m)", "50", kPistaVolumen, false},
    {"EPerCalorTubMixto", &C::Pot_perdida_m_tub, nullptr, "PerCalor_m", 5, 2, "RetornoMixto", "Calor Perdido (W/mºC)", "0,2", kPistaVolumen, false},
    {"ELextintMixto", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intMixto", kDistancia, "10", kPistaCTE, false},
    {"EPerdextintMixto", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intMixto", kPerdidaExtInt, "0,3", kPistaCTE, false},
    {"EditVolAcumMixto", &C::Volumen, nullptr, "VolumenAcu", 5, 0, "GBAcumulMixto", "Volumen (litros)", "200", kPistaVolumen, false},
    {"EditUAMixto", &C::UA_deposito, nullptr, "PerDeposito", 5, 2, "GBAcumulMixto", "  UA (W/ºC)", "1", kPistaUA, false},
    {"EditLDMixto", &C::LD_deposito, nullptr, "LD", 5, 1, "GBAcumulMixto", "L/D", "2", "Altura dividio por el diámetro del depósito (esbeltez)", false},
    {"EditTaMixto", &C::TaltaD, nullptr, "Talta", 5, 0, "GBAcumulMixto", "Temp. consigna alta (ºC)", "60", kPistaTa, false},
    {"EditTbMixto", &C::TbajaD, nullptr, "Tbaja", 5, 0, "GBAcumulMixto", "baja (ºC)", "50", kPistaTb, false},
    {"EditAintermbDMixto", &C::AintermbD, nullptr, "Area", 5, 2, "PinterACSMixto", "Área intercamb (m2)", "1", kPistaCTE, false, "Label106"},
    {"EfiIntercambMixto", &C::EfiIntercamb, nullptr, "EfiRecuperador", 5, 0, "PinterACSMixto", "Eficiencia intercambiador (%)", "75", kPistaCTE, false, "Label107"},
    {"ETimpCaleMixto", &C::TimpCalor, nullptr, "TCalef", 5, 0, "GBMixtoTimp", "Calef.(ºC)", "60", kPistaImpulsion, false},
    {"ETimpACSMixto", &C::TimpACS, nullptr, "TACS", 5, 0, "GBMixtoTimp", "ACS(ºC)", "60", kPistaImpulsion, false, "Label108"},
    {"EEmiCaudalMixto", &C::CaudalVent, nullptr, "CaudalV", 6, 0, "GBEmisorMixto", "Caudal(*) m3/h", "500", "", false},
    {"EEmiSaltoPMixto", &C::SaltoPVent, nullptr, "SaltoP", 5, 0, "GBEmisorMixto", "Salto P Pa", "75", "", false},
    {"EEmiRendMixto", &C::rendVent, nullptr, "RendV", 5, 2, "GBEmisorMixto", "Rend.", "0,6", "", false},
    {"EditQcalorMixto", &C::QcalorCaldera1, nullptr, "QTCal", 5, 2, "PMixtoPot", "Pot. calorífica (kW)", "24", kPistaCaldera, true},
    {"EditRendMixto", &C::RendCalor1, nullptr, "Rend1_2", 5, 2, "PMixtoPot", "Rend. sobre PCI", "0,9", kPistaRendMixto, false},
    {"EditQcalorMixto2", &C::QcalorCaldera2, nullptr, "QTCal", 5, 2, "PMixtoPot2", "Pot. calorífica (kW)", "24", kPistaCaldera, true},
    {"EditRendMixto2", &C::RendCalor2, nullptr, "Rend1_2", 5, 2, "PMixtoPot2", "Rend. sobre PCI", "0,9", kPistaRendMixto, false},
    {"EditCalorMixto", &C::QcalorBC1, nullptr, "QTCal", 5, 2, "PMixtoPotBC", "Pot. calorífica (kW)", "10", kPistaBC, true},
    {"EditWeMixto", &C::WeCalor1, nullptr, "CTCal", 5, 2, "PMixtoPotBC", "Pot. eléctrica (kW)", "3", kPistaWe, false},
    {"EditCalorMixto2", &C::QcalorBC2, nullptr, "QTCal", 5, 2, "PMixtoPotBC2", "Pot. calorífica (kW)", "10", kPistaBC, true},
    {"EditWeMixto2", &C::WeCalor2, nullptr, "CTCal", 5, 2, "PMixtoPotBC2", "Pot. eléctrica (kW)", "3", kPistaWe, false},
    {"ECaleRendMixto", &C::RendCalorEst, nullptr, "Rend8", 5, 2, "PDescMixto", "Rend. sobre PCI", "0,9",
     "100 * Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 100 en "
     "bombas de calor) . En TODO tipo de calderas el rendimiento debe ser menor de 100 por estar referido al PCS ", false},
    {"EResistMixtoTermo", &C::QApoyoTermo, nullptr, "QTCal", 5, 2, "GBResisApoyoMixto", "kW", "2", "Potencia de la resisstencia de apoyo en kW", false},
    {"EControlTeMixto", &C::EControlTe, nullptr, "TextCamb", 5, 1, "", kControlBC, "7", kPistaCaldera, false, "LcontrolMixto"},
};
// The emitters are a fixed list here, unlike in the heating panel, where the window fills them.
// Configuration, distribution, supply and emitter refill the defaults; generator types, return and
// fuels do not. There is a single supply combo, so Alimentacion2 to Alimentacion4 are not written
// from this panel. Each generator has a fuel and a biomass field, so going from one list to the
// other and back finds the earlier choice still stored.
constexpr L kListasMixto[] = {
    Texto("CBRaizMixto", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoCalderaMixto", &C::TipoGenerador1, false, kNinguno, kCalderas, "GBGenerador_1Mixto", "Tipo", "LTipoCalderaMixto"),
    Texto("CBTipoBCMixto", &C::TipoBC1, false, kNinguno, kBombasCalor, "GBGenerador_1Mixto", "Bomba de calor"),
    Texto("CBTipoCalderaMixto2", &C::TipoGenerador2, false, kNinguno, kCalderas, "GBGenerador_2Mixto", "Tipo", "LTipoCalderaMixto2"),
    Texto("CBTipoBCMixto2", &C::TipoBC12, false, kNinguno, kBombasCalor, "GBGenerador_2Mixto", "Bomba de calor"),
    Texto("RBTipoDistriMixto", &C::Distribucion, true, kNinguno, kDistriMixto, "", "Distribución"),
    Texto("RGRetornoMixto", &C::Retorno, false, kNinguno, kRetorno, "", "Retorno"),
    Texto("RGAlimentacionMixto", &C::Alimentacion, true, kNinguno, kAlimentacion, "", "Alimentación"),
    Texto("RGEmisorMixto", &C::Emisor, true, kNinguno, kEmisorMixto, "", "Emisor"),
    Texto("RGMixtoComb", &C::CombCalor1, false, kPrimero, kCombustibles, "PMixtoPot", "Combustible"),
    Texto("RGMixtoCombBio", &C::CombCalorBio1, false, kPrimero, kBiomasa, "PMixtoPot", "Biomasa"),
    Texto("RGMixtoComb2", &C::CombCalor2, false, kPrimero, kCombustibles, "PMixtoPot2", "Combustible"),
    Texto("RGMixtoCombBio2", &C::CombCalorBio2, false, kPrimero, kBiomasa, "PMixtoPot2", "Biomasa"),
    Texto("CBCombEstMixto", &C::CombEst, false, kPrimero, kVectores, "PDescMixto", "Vector energético"),
    Indice("CB24hMixto", "RetornoMixto"),
};

// Hot water, heating and cooling.
constexpr std::pair<const char*, const char*> kGruposT[] = {
    {"PanelPerdTuberiasT", ""},
    {"GBAcumulT", ""},
    {"GBResisApoyoT", "Resist. apoyo"},
    {"GBTimpT", "Temp. Impulsión"},
    {"GBEmisorT", "Datos ventilador"},
    {"Pext_intT", ""},
    {"PBCAireAirePotT", "Datos potencia nominal bomba de calor"},
    {"PDescT", "Datos equipo"},
};
// This panel describes a single heat pump: it binds QcalorBC1, QFrioTot1 and the matching
// consumptions, but no member of a second generator, no boiler and no changeover temperature. The
// total heating and total cooling powers are the two entries that refill on exit. The three
// seasonal figures share the key Rend8 although their design texts differ, 0,95 for heating and
// hot water and 3,6 for cooling, so a narrower range under that key would affect all of them. L/D
// is shown with one decimal here and with two in the hot-water panel: a stored 2,25 keeps its
// value but is displayed shorter.
constexpr N kNumerosT[] = {
    {"NemisoresT", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº emisores/equipo", "1", "", false, "Label11"},
    {"ELongTubT", &C::Long_tuberias, nullptr, "Long", 5, 0, "PanelPerdTuberiasT", "Long.tub. retorno(m)", "50", "", false},
    {"EPerCalorTubT", &C::Pot_perdida_m_tub, nullptr, "PerCalor_m", 5, 2, "PanelPerdTuberiasT", "Calor Perdido (W/mºC)", "0,2", "", false},
    {"ELextintT", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intT", "Distancia unidad (m) exterior/interior", "10", "", false},
    {"EPerdextintT", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intT", kPerdidaExtInt, "0,3", "", false},
    {"EditVolAcumT", &C::Volumen, nullptr, "VolumenAcu", 5, 0, "GBAcumulT", "Volumen (litros)", "200", kPistaVolumen, false},
    {"EditUAT", &C::UA_deposito, nullptr, "PerDeposito", 5, 2, "GBAcumulT", "    UA (W/ºC)", "1", kPistaUA, false},
    {"EditTaT", &C::TaltaD, nullptr, "Talta", 5, 0, "GBAcumulT", "Temp. consigna ACS alta (ºC)", "60", kPistaTa, false},
    {"EditTbT", &C::TbajaD, nullptr, "Tbaja", 5, 0, "GBAcumulT", "baja (ºC)", "50", kPistaTb, false},
    {"EditTimpCaleT", &C::TimpCalor, nullptr, "TCalef", 5, 0, "GBTimpT", "Calef(ºC)", "45", kPistaImpulsion, false},
    {"EditTimpRefriT", &C::TimpFrio, nullptr, "TRefri", 5, 0, "GBTimpT", "Refrig(ºC)", "7", "", false},
    {"EEmiCaudalT", &C::CaudalVent, nullptr, "CaudalV", 6, 0, "GBEmisorT", "Caudal(*) m3/h", "500", "", false},
    {"EEmiSaltoPT", &C::SaltoPVent, nullptr, "SaltoP", 5, 0, "GBEmisorT", "Salto P Pa", "75", "", false},
    {"EEmiRendT", &C::rendVent, nullptr, "RendV", 5, 2, "GBEmisorT", "Rend.", "0,6", "", false},
    {"EditCalorT", &C::QcalorBC1, nullptr, "QTCal", 5, 2, "PBCAireAirePotT", "Calefacción: Total (kW)", "10", kPistaCalorAA, true},
    {"EditWeCalT", &C::WeCalor1, nullptr, "CTCal", 5, 2, "PBCAireAirePotT", "Calefacción: Consumida (kW)", "3", kPistaWeCalorAA, false},
    {"ECaleRendT", &C::RendCalorEst, nullptr, "Rend8", 5, 2, "PDescT", "Rend. Calefacción", "0,95", kPistaEstacional, false},
    {"EditQSRefT", &C::QFrioSen1, nullptr, "QSRef", 5, 2, "PBCAireAirePotT", "Refrigeración: Sensible (kW)", "7,5", kPistaFrioSen, false},
    {"EditQTRefT", &C::QFrioTot1, nullptr, "QTRef", 5, 2, "PBCAireAirePotT", "Refrigeración: Total (kW)", "10", kPistaFrioTot, true},
    {"EditWeRefT", &C::WeFrio1, nullptr, "CSRef", 5, 2, "PBCAireAirePotT", "Refrigeración: Consumida (kW)", "3", kPistaWeFrio, false},
    {"EResistTTermo", &C::QApoyoTermo, nullptr, "QTCal", 5, 2, "GBResisApoyoT", "kW", "2", "", false},
    {"EditLDT", &C::LD_deposito, nullptr, "LD", 5, 1, "GBAcumulT", "L/D", "2", "", false},
    {"ERefriRendT", &C::RendFrioEst, nullptr, "Rend8", 5, 2, "PDescT", "Rend. Refrigeración", "3,6", kPistaRefriEstacional, false},
    {"EACSRendT", &C::RendACSEst, nullptr, "Rend8", 5, 2, "PDescT", "Rend. ACS", "0,95", kPistaEstacional, false},
};
// The type combo has an empty group because kGruposT has no generator box; it sits on the panel
// itself. The return list is kRetornoT and not the shared kRetorno, so its extra entry stays out
// of the other panels. As in the heating and hot-water panel, configuration, distribution, supply
// and emitter are the choices that refill. Rows can be found by control name through OpcionPanel,
// so a name must not repeat within the list: the first match would hide the second.
constexpr L kListasT[] = {
    Texto("CBRaizT", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoBCT", &C::TipoBC1, false, kNinguno, kBombasCalor, "", "Tipo", "Label225"),
    Texto("RBTipoDistriT", &C::Distribucion, true, kNinguno, kDistriT, "", "Distribución"),
    Texto("RGRetornoT", &C::Retorno, false, kNinguno, kRetornoT, "", "Retorno"),
    Texto("RGAlimentacionT", &C::Alimentacion, true, kNinguno, kAlimentacion, "", "Alimentación"),
    Texto("RGEmisorT", &C::Emisor, true, kNinguno, kEmisorT, "", "Emisor"),
    Texto("CBCombEstT", &C::CombEst, false, kPrimero, kVectores, "PDescT", "Vector energético"),
    Indice("CB24hT", "PanelPerdTuberiasT"),
};
// One curves button per generator, told apart by the action alone. This panel has no emitters,
// hence no radiant-floor notice.
constexpr BotonPanel kBotonesACS[] = {
    {"SBCurvasACS", "GBGenerador_1ACS", AccionBoton::Curvas1},
    {"SBCurvasACS2", "GBGenerador_2ACS", AccionBoton::Curvas2},
};
// The radiant-floor button has an empty group and so belongs to the panel itself, next to the
// emitter combo it relates to. The curves buttons sit in the generator groups, whose names must
// agree with kGruposMixto.
constexpr BotonPanel kBotonesMixto[] = {
    {"BitBtnRadiaMixto", "", AccionBoton::SueloRadiante},
    {"SBCurvasMixto", "GBGenerador_1Mixto", AccionBoton::Curvas1},
    {"SBCurvasMixto2", "GBGenerador_2Mixto", AccionBoton::Curvas2},
};
// With no generator group in this panel, the curves button is placed on the panel itself, like the
// type combo. Curvas1 is the matching action because the panel's data go to the members of
// generator 1. The nominal-conditions button stays inside the power group that it explains.
constexpr BotonPanel kBotonesT[] = {
    {"BitBtnRadiaT", "", AccionBoton::SueloRadiante},
    {"BitBtn11", "PBCAireAirePotT", AccionBoton::Eurovent},
    {"SBCurvasT", "", AccionBoton::Curvas1},
};
// clang-format on

const PanelServicio kPaneles[] = {
    {"ACS", kNumerosACS, kListasACS, kGruposACS, kBotonesACS},
    {"ACS+Calefaccion", kNumerosMixto, kListasMixto, kGruposMixto, kBotonesMixto},
    {"ACS+Calefaccion+Refrigeracion", kNumerosT, kListasT, kGruposT, kBotonesT},
};

}  // namespace

// Called by PanelDe before it searches its own table, so a null result here means "not a hot-water
// kind" and not an error. The pointer refers to a constant table of this file and is not to be
// freed.
const PanelServicio* PanelAguaCaliente(std::string_view tipo) {
  // Whole texts are compared, so the order of the rows does not matter: "ACS+Calefaccion" does not
  // stop at the row "ACS" but matches the second one. The row is taken by reference because its
  // address outlives the loop.
  for (const PanelServicio& p : kPaneles)
    if (p.tipo == tipo) return &p;
  // Kinds such as "Refrigeracion" reach this point, and PanelDe then goes on with its own table.
  return nullptr;
}

}  // namespace sistemas
