#include "systems/PanelesServicio.h"

#include <array>

namespace sistemas {

namespace {

using C = CamposInstalacion;
using N = EnlaceNumero;
using L = EnlaceLista;
constexpr auto kNinguno = SinCoincidencia::Ninguno;
constexpr auto kPrimero = SinCoincidencia::Primero;

constexpr const char* kConsumoVentilador[] = {"Consumo vent. unidad int. incluido",
                                              "Añadir consumo ventilador interior"};
constexpr const char* kColector[] = {"Con colector", "Directo"};
// A choice stored as text; `r` refills, `p` shows the first item when none matches.
constexpr L Texto(const char* control, std::string C::*campo, bool r, SinCoincidencia p,
                  std::span<const char* const> items, const char* grupo = "", const char* etiqueta = "") {
  return {control, campo, nullptr, r, p, true, grupo, etiqueta, items};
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
constexpr const char* kPistaBC =
    "Potencia nominal de calor en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, unidad "
    "interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
constexpr const char* kPistaWe =
    "Potencia eléctrica consumida en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, "
    "unidad interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
constexpr const char* kPistaRend =
    "Rendimiento nominal de la caldera, menor del 110% (en caso de condensación puede ser superior al 100%)";
constexpr N kNumerosCale[] = {
    {"NemisoresCale", nullptr, &C::NEmisores, "NEmisores", 5, 0, "", "Nº emisores/equipo", "1", "", false},
    {"ELextintCale", &C::Distanciaext_int, nullptr, "Long", 5, 0, "Pext_intCale", "Distancia unidad  (m) exterior/interior", "10", "", false},
    {"EPerdextintCale", &C::Perdida_m_tub_ext_int, nullptr, "Perextint_m", 5, 1, "Pext_intCale", "Pérdida eficiencia/m            %", "0,3", "", false},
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
    {"EditWeCale2", &C::WeCalor2, nullptr, "CTCal", 5, 2, "PRadiaPotBCCale2", "Pot. eléctrica (kW)", "1", "Potencia nominal del consumo de las resistencias eléctricas (en genral debe coincidir con su pot. calorífica)", false},
    {"ECaleRendCale", &C::RendCalorEst, nullptr, "Rend8", 5, 2, "PDescCale", "Rend. sobre PCI", "0,9", "Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 1 en bombas de calor, calderas de condensación,...)", false},
    {"EControlTeCale", &C::EControlTe, nullptr, "TextCamb", 5, 1, "GBGenerador_2Cale", "Funciona Bomba de calor si Text >               ºC", "7", "", false},
};
constexpr L kListasCale[] = {
    Texto("CBRaizCale", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoCalderaCale", &C::TipoGenerador1, false, kNinguno, kCalderas, "GBGenerador_1Cale", "Tipo"),
    Texto("CBTipoBCCale", &C::TipoBC1, false, kNinguno, kBombasCalor, "GBGenerador_1Cale", ""),
    Texto("CBTipoCalderaCale2", &C::TipoGenerador2, false, kNinguno, kCalderas, "GBGenerador_2Cale", "Tipo "),
    Texto("CBTipoBCCale2", &C::TipoBC12, false, kNinguno, kBombasCalor, "GBGenerador_2Cale", ""),
    Texto("RBTipoDistriCale", &C::Distribucion, true, kNinguno, kColector, "", "Distribución"),
    Texto("RGEmisorCale", &C::Emisor, true, kNinguno, {}, "", "Emisor"),
    Texto("RGRadCombCale", &C::CombCalor1, false, kPrimero, kCombustibles, "PRadiadoresPotCale", "Combustible"),
    Texto("RGRadCombCaleBio", &C::CombCalorBio1, false, kPrimero, kBiomasa, "PRadiadoresPotCale", "Biomasa"),
    Texto("RGRadCombCale2", &C::CombCalor2, false, kPrimero, kCombustibles, "PRadiadoresPotCale2", "Combustible"),
    Texto("RGRadCombCaleBio2", &C::CombCalorBio2, false, kPrimero, kBiomasa, "PRadiadoresPotCale2", "Biomasa"),
    Texto("CBCombEstCale", &C::CombEst, false, kPrimero, kVectores, "PDescCale", "Vector energético"),
};

// The choices of the other panels (their number entries come with their tables).
constexpr L kListasRefri[] = {
    Texto("CBRaizRefri", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoBCRefri", &C::TipoBC1, true, kNinguno, kBombasCalor),
    Texto("CBTipoBCRefri2", &C::TipoBC12, true, kNinguno, kBombasCalor),
    Texto("RBTipoDistriRefri", &C::Distribucion, true, kNinguno, kColector),
    Texto("RGEmisorRefri", &C::Emisor, true, kPrimero, {}),
    Texto("RGEmisorRefriVRV", &C::Emisor, true, kPrimero, {}),
    Texto("RGConsumoEmisorRefri", &C::ConsumoEmisor, true, kNinguno, kConsumoVentilador),
    Texto("CBCombEstRefri", &C::CombEst, false, kPrimero, kVectores),
};
constexpr L kListasCaleRefri[] = {
    Texto("CBRaizCaleRefri", &C::Seleccion, true, kNinguno, {}),
    Texto("CBTipoBCCaleRefri", &C::TipoBC1, false, kNinguno, kBombasCalor),
    Texto("CBTipoBCCaleRefri2", &C::TipoBC12, false, kNinguno, kBombasCalor),
    Texto("RBTipoDistriCaleRefri", &C::Distribucion, true, kNinguno, kColector),
    Texto("RGEmisorCaleRefri", &C::Emisor, true, kPrimero, {}),
    Texto("RGEmisorCaleRefriVRV", &C::Emisor, true, kPrimero, {}),
    Texto("RGConsumoEmisorCaleRefri", &C::ConsumoEmisor, true, kNinguno, kConsumoVentilador),
    Texto("CBCombEstCaleRefri", &C::CombEst, false, kPrimero, kVectores),
};
// clang-format on

const PanelServicio kPaneles[] = {
    {"Calefaccion", kNumerosCale, kListasCale, kGruposCale},
    {"Refrigeracion", {}, kListasRefri, {}},
    {"Calefaccion+Refrigeracion", {}, kListasCaleRefri, {}},
};

}  // namespace

const PanelServicio* PanelDe(std::string_view tipo) {
  if (const PanelServicio* p = PanelAguaCaliente(tipo)) return p;
  for (const PanelServicio& p : kPaneles)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

const EnlaceLista* OpcionPanel(std::string_view tipo, std::string_view combo) {
  const PanelServicio* p = PanelDe(tipo);
  if (!p) return nullptr;
  for (const EnlaceLista& l : p->listas)
    if (combo == l.control) return &l;
  return nullptr;
}

}  // namespace sistemas
