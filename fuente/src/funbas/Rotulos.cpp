// How the project reader's messages and the data check name the fields of the windows, bridges,
// surroundings, materials, codes and pump pages: by the captions those pages build their labels from.
#include "funbas/Rotulos.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Text.h"

namespace TFunBas {

namespace {

using std::string_view;

// The file's orientations, as the pages abbreviate them.
constexpr std::pair<string_view, string_view> kOrientaciones[] = {
    {"norte", "N"},     {"oeste", "O"}, {"sur_oeste", "SO"}, {"sur", "S"},
    {"sur_este", "SE"}, {"este", "E"},  {"nor_este", "NE"},  {"nor_oeste", "NO"}};

string_view Orientacion(string_view o) {
  for (const auto& [fichero, pagina] : kOrientaciones)
    if (o == fichero) return pagina;
  return {};
}

// A window group's own fields.
constexpr std::pair<string_view, string_view> kGrupoHuecos[] = {
    {"Tipo_de_hueco", rotulos::kTipoHueco},
    {"Existe_Caja_persiana", rotulos::kCajaPersianas},
    {"Ancho_m", rotulos::kAncho},
    {"Alto_m", rotulos::kAlto},
    {"Retranqueo_m", rotulos::kRetranqueo},
    {"Distancia_alero_m", rotulos::kDistanciaAlero},
    {"Longitud_alero_m", rotulos::kLongitudAlero},
    {"Indice_tipo_cristal", rotulos::kVidrio},
    {"Indice_cristal_concreto", rotulos::kVidrio},
    {"U_cristal_W_m2K", rotulos::kUVidrio},
    {"FS_cristal_tanto_por_uno", rotulos::kFactorSolarVidrio},
    {"Indice_marco", rotulos::kMarco},
    {"U_marco_W_m2K", rotulos::kUMarco},
    {"Fraccion_marco_tanto_por_cien", rotulos::kFraccionMarco},
    {"Indice_tipo_junta", rotulos::kPermeabilidad},
    {"Indice_tipo_sombra_fija", rotulos::kSombrasFijas},
    {"Indice_tipo_sombra_movil", rotulos::kSombrasMoviles},
    {"Indice_tipo_control_Verano", rotulos::kControlVerano},
    {"Indice_tipo_control_Invierno", rotulos::kControlInvierno},
    {"Altura_Caja_de_persiana_m", rotulos::kAlturaCaja},
    {"HuecoReh", rotulos::kRehabilitacion},
};
// Those under a group box's title.
struct EnCaja {
  string_view elemento, rotulo, caja;
};
constexpr EnCaja kEnCaja[] = {
    {"Permeabilidad_Ventanas", rotulos::kPermeabilidadValor, rotulos::kPermeabilidad},
    {"Tipo_de_U_Caja_persiana", rotulos::kUCaja, rotulos::kCajaPersianas},
    {"U_Caja_de_persiana_W_m2K", rotulos::kUCaja, rotulos::kCajaPersianas},
    {"Tipo_de_Vinf_Caja_persiana", rotulos::kInfiltracionCaja, rotulos::kCajaPersianas},
    {"Vinf_Caja_de_persiana_m3_h", rotulos::kInfiltracionCaja, rotulos::kCajaPersianas},
    {"Valor_multiplicativo_FS_verano", rotulos::kFSVerano, rotulos::kFactoresMultiplicativos},
    {"Valor_multiplicativo_FS_invierno", rotulos::kFSInvierno, rotulos::kFactoresMultiplicativos},
    {"Valor_multiplicativo_U_verano", rotulos::kUVerano, rotulos::kFactoresMultiplicativos},
    {"Valor_multiplicativo_U_invierno", rotulos::kUInvierno, rotulos::kFactoresMultiplicativos},
};

// The bridges' junctions as the file names them, in the page's row order.
constexpr std::array<string_view, 7> kJuntas = {"ventanas",         "forjados", "cubiertas",    "suelo_exterior",
                                                "esquina_saliente", "pilares",  "suelo_terreno"};
// The lengths' elements, in the page's order.
constexpr std::array<string_view, 6> kPerimetros = {
    "Perimetro_forjados",  "Perimetro_cubiertas", "Longitud_esquinas_sal_menos_ent",
    "Perimetro_suelo_ext", "Perimetro_huecos",    "Perimetro_suelo_terreno"};
constexpr std::array<string_view, 6> kPilares = {"Norte", "Oeste", "SurOeste", "Sur", "SurEste", "Este"};
// The surroundings' orientations, by the file's spelling.
constexpr std::pair<string_view, string_view> kEntorno[] = {
    {"Oeste", "O"}, {"SurOeste", "SO"}, {"Sur", "S"}, {"SurEste", "SE"}, {"Este", "E"}};

constexpr std::pair<string_view, string_view> kMateriales[] = {
    {"Espesor", rotulos::kEspesorMaterial},
    {"Conductividad", rotulos::kConductividad},
    {"Densidad", rotulos::kDensidad},
    {"CalorEspecifico", rotulos::kCalorEspecifico},
    {"Resistencia_termica", rotulos::kResistenciaMaterial},
    {"Resisvidad_relativa_vapor", rotulos::kFactorVapor},
};

constexpr std::array<string_view, 6> kBombas = {"SBZ", "GEN1", "GEN2", "DEP", "INT", "RET"};
constexpr std::pair<string_view, string_view> kColumnasBomba[] = {{"Caudal", rotulos::kCaudalBomba},
                                                                  {"P", rotulos::kAlturaBomba},
                                                                  {"Rend", rotulos::kRendimientoBomba},
                                                                  {"DT", rotulos::kSaltoBomba}};

std::string Con(string_view rotulo, string_view contexto) {
  return std::string(rotulo) + " (" + std::string(contexto) + ")";
}

// `grupo` names the window group ("grupo \"V1\""), or is empty.
std::string Hueco(string_view e, string_view grupo) {
  const auto en = [&](std::string rotulo, std::string contexto = {}) {
    if (!grupo.empty()) contexto += (contexto.empty() ? "" : ", ") + std::string(grupo);
    return contexto.empty() ? rotulo : Con(rotulo, contexto);
  };
  for (const auto& [elemento, rotulo] : kGrupoHuecos)
    if (e == elemento) return en(std::string(rotulo));
  for (const EnCaja& c : kEnCaja)
    if (e == c.elemento) return en(std::string(c.caja) + ": " + std::string(c.rotulo));
  const std::string porOrientacion = std::string(rotulos::kHuecosPorOrientacion) + " ";
  if (e == "Numero_lucernarios_Hz") return en(porOrientacion + rotulos::kHorizontal);
  if (e.starts_with("Numero_ventanas_")) {
    const string_view o = Orientacion(e.substr(16));
    return o.empty() ? std::string() : en(porOrientacion + std::string(o));
  }
  if (e.starts_with("Separacion_ventanas_vertical_")) {
    const string_view o = Orientacion(e.substr(29));
    return o.empty() ? std::string() : en(rotulos::kSeparacionVentanas, "huecos " + std::string(o));
  }
  // "Ventana_<columna>_<altura|distancia>_obstaculo_<dirección>".
  if (e.starts_with("Ventana_")) {
    for (const auto& [que, rotulo] :
         {std::pair<string_view, string_view>{"_altura_obstaculo_", rotulos::kAlturaObstaculo},
          {"_distancia_obstaculo_", rotulos::kDistanciaObstaculo}}) {
      const std::size_t p = e.find(que);
      if (p == string_view::npos) continue;
      const string_view columna = Orientacion(e.substr(8, p - 8)), hacia = Orientacion(e.substr(p + que.size()));
      if (columna.empty() || hacia.empty()) return {};
      return en(std::string(rotulo) + " " + std::string(hacia), "huecos " + std::string(columna));
    }
  }
  return {};
}

std::string RotuloDePuente(string_view e) {
  for (std::size_t i = 0; i < kJuntas.size(); ++i) {
    if (e == "U_L_Puentes_" + std::string(kJuntas[i])) return Con(rotulos::kPsi, rotulos::kJuntas[i]);
    if (e == "fi_Puentes_" + std::string(kJuntas[i])) return Con(rotulos::kFRsi, rotulos::kJuntas[i]);
  }
  for (std::size_t i = 0; i < kPerimetros.size(); ++i)
    if (e == kPerimetros[i]) return Con(rotulos::kPerimetros[i], rotulos::kLongitudPuentes);
  for (std::size_t i = 0; i < kPilares.size(); ++i)
    if (e == "Long_pilares_" + std::string(kPilares[i]))
      return Con(std::string(rotulos::kPilares) + " " + rotulos::kFachadas[i], rotulos::kLongitudPuentes);
  if (e == "Espesor_forjado") return rotulos::kEspesorForjado;
  if (e == "Anchura_pilar") return rotulos::kAnchuraPilar;
  return {};
}

// Choices a file keeps as their index, told when it holds no whole number.
std::string RotuloDeCodigo(string_view e) {
  if (e == "Clase_de_higrometria") return rotulos::kClaseHigrometria;
  if (e == "Tipologia_edificio") return rotulos::kTipoEdificio;
  if (e == "NHretorno") return Con(rotulos::kFuncionamiento, "retorno");
  if (e == "Tipo_Inst_ST") return Con(rotulos::kSistemaSolar, "solar térmica");
  if (e == "IndiceMaterial") return Con(rotulos::kComposicion, "capa");
  // The measures page writes no caption for a measure's number of its own.
  if (e == "Medida") return "Medida (Mejoras)";
  return {};
}

// How the messages name a field of the file: as its page labels it. Where the label alone is
// ambiguous (one per generator, one per group) the group follows in brackets, as the readers'
// choice messages do ("Combustible (Generador1)").
// The profiles page's occupants' row, under its columns "sensible" and "latente".
std::string OcupantesSensible() { return std::string(rotulos::kOcupantesCarga) + " " + rotulos::kSensible; }
std::string OcupantesLatente() { return std::string(rotulos::kOcupantesCarga) + " " + rotulos::kLatente; }

const std::vector<std::pair<string_view, std::string>>& Rotulos() {
  static const std::vector<std::pair<string_view, std::string>> kRotulos = {
      // General data page.
      {"N_viviendas", rotulos::kViviendas},
      {"N_dormitorios_dobles", rotulos::kDormitorios},
      {"N_salas_estar_comedor", rotulos::kEstarComedor},
      {"N_cuartos_de_banyo", rotulos::kBanosCocina},
      {"Suelo_habitable_m2", rotulos::kSueloHabitable},
      {"Volumen_total_m3", rotulos::kVolumenTotal},
      {"nrenovventilacion", rotulos::kRenovacionesFinales},
      {"ConsumoAgua_litros_dia", rotulos::kLitrosFinales},
      // Main window.
      {"latitud", rotulos::kLatitud},
      // Ventilation page.
      {"NEquiposVent", "Nº equipos (ventilación)"},
      {"Eficiencia_recuperador", "Eficiencia sensible según UNE EN 308"},
      {"ERelaMasa", "Relación masas aire extracción/exterior"},
      {"RendVentiladorRecuperador", "Rend.ventilador"},
      {"Teminrec", "Se by-pasea el recuperador si: ºC < Text (mínima)"},
      {"Temaxrec", "Se by-pasea el recuperador si: Text < ºC (máxima)"},
      // Systems window: the areas a service serves, by row.
      {"Sup_ACS", "Superficie total acondicionada por este sistema (m2): ACS"},
      {"Sup_Calefaccion", "Superficie total acondicionada por este sistema (m2): en calefacción"},
      {"Sup_Refrigeracion", "Superficie total acondicionada por este sistema (m2): en refrigeración"},
      // Systems window, the service's panels.
      {"NEquipos", "Nº equipos"},
      {"NEmisores", "Nº emisores/equipo"},
      {"Distanciaext_int", "Distancia unidad (m) exterior/interior"},
      {"Perdida_m_tub_ext_int", "Pérdida eficiencia/m %"},
      {"TimpCalor", "Calef(ºC) (Temp. Impulsión circuito agua)"},
      {"TimpFrio", "Refrig(ºC) (Temp. Impulsión circuito agua)"},
      {"TimpACS", "ACS(ºC) (Temp. Impulsión)"},
      {"CaudalVent", "Caudal(*) m3/h (Datos ventilador)"},
      {"SaltoPVent", "Salto P Pa (Datos ventilador)"},
      {"rendVent", "Rend. (Datos ventilador)"},
      {"QcalorCaldera1", "Pot. calorífica (kW) (Generador1)"},
      {"QcalorCaldera2", "Pot. calorífica (kW) (Generador2)"},
      {"QcalorBC1", "Pot. calorífica (kW) (Generador1)"},
      {"QcalorBC2", "Pot. calorífica (kW) (Generador2)"},
      {"RendCalor1", "Rend. sobre PCI (Generador1)"},
      {"RendCalor2", "Rend. sobre PCI (Generador2)"},
      {"WeCalor1", "Pot. eléctrica (kW) (Generador1)"},
      {"WeCalor2", "Pot. eléctrica (kW) (Generador2)"},
      {"RadiadorElectrico", "Pot. calorífica (kW) (Datos de cada radiador eléctrico)"},
      {"RendCalorEst", "Rend. sobre PCI (Datos equipo)"},
      {"RendFrioEst", "SEER"},
      {"RendACSEst", "Rendimiento(%) sobre PCI"},
      {"SCOP", "SCOP"},
      {"EControlTe", "Funciona Bomba de calor si Text > ºC"},
      {"QFrioSen1", "Sensible refrigeración (kW) (Generador1)"},
      {"QFrioSen2", "Sensible refrigeración (kW) (Generador2)"},
      {"QFrioTot1", "Total refrigeración (kW) (Generador1)"},
      {"QFrioTot2", "Total refrigeración (kW) (Generador2)"},
      {"WeFrio1", "Eléctrica consumida (kW) (Generador1)"},
      {"WeFrio2", "Eléctrica consumida (kW) (Generador2)"},
      {"Long_tuberias", "Long.tub. ida+ret(m)"},
      {"Pot_perdida_m_tub", "Calor Perdido (W/mºC)"},
      {"Volumen", "Volumen (litros)"},
      {"UA_deposito", "UA (W/ºC)"},
      {"TaltaD", "Temp. consigna alta (ºC)"},
      {"TbajaD", "Temp. consigna baja (ºC)"},
      {"LD_deposito", "L/D"},
      {"AintermbD", "Área intercamb (m2)"},
      {"AintermbD2", "Área intercamb (m2) (Generador2)"},
      {"EfiIntercamb", "Eficiencia intercambiador (%)"},
      {"QApoyoEquipo", "kW (Resist.apoyo)"},
      {"QApoyoTermo", "kW (Resist. apoyo ACS)"},
      // Systems window: ventilation and photovoltaics.
      {"WRecuperador", "Consumo ventiladores (modo recuperación) W"},
      {"WRecuperadorr", "Consumo ventiladores (modo by-pass) W"},
      {"Varios WRecuperadorr", "Consumo ventiladores (modo by-pass) W"},
      {"Varios Teminrec", "Se by-pasea el recuperador si: ºC < Text (mínima)"},
      {"Varios Temaxrec", "Se by-pasea el recuperador si: Text < ºC (máxima)"},
      {"Varios NEquiposVent", "Nº equipos (ventilación)"},
      {"TminUTAP", "Min.(ºC) (Temp. salida UTAPrimario)"},
      {"Varios TminUTAP", "Min.(ºC) (Temp. salida UTAPrimario)"},
      {"TmaxUTAP", "Max(ºC) (Temp. salida UTAPrimario)"},
      {"Varios TmaxUTAP", "Max(ºC) (Temp. salida UTAPrimario)"},
      {"TminFreeCooling", "Temp.impulsión mínima ºC (Freecooling)"},
      {"Varios TminFreeCooling", "Temp.impulsión mínima ºC (Freecooling)"},
      {"CaudalUTA", "Caudal de aire ventilador m3/h"},
      {"Varios CaudalUTA", "Caudal de aire ventilador m3/h"},
      {"PotPico_FV", "Potencia nominal pico instalada (kWp)"},
      {"Az_FV", "Orientación (-180<Az(º)<180)"},
      {"Incli_FV", "Inclinación (0<Incli(º)<90)"},
      {"PSuciedad_FV", "Suciedad, polvo, cableado,.. (%)"},
      {"PTcelula_FV", "Temp. operación célula (%)"},
      {"PConversor_FV", "Conversión DC/AC (inversor) (%)"},
      {"Super_FV", "Superficie paneles (aproximada) (m2)"},
      {"NVBloqueF", "Número viviendas del bloque"},
      // The solar share and the panels' yearly yield the systems window keeps out of sight, named
      // as its catalogue entries name them.
      {"Aporte_solar_tanto_por_cien", "Porcentaje solar (%)"},
      {"Aporte_fotovoltaico_kwh_ano", "Aportación fotovoltaica (kWh/año)"},
      // Systems window: the solar thermal page.
      {"N_colec_term", "Nº captadores"},
      {"Sup_colec_term", "Superficie captador (m2)"},
      {"Incli_colec_term", "Inclinación (º) (captador)"},
      {"Azimut_colec_term", "Azimut (º) (captador)"},
      {"AA_colec_term", "AA (Curva ensayo según NORMA UNE 12975)"},
      {"BB_colec_term", "BB (Curva ensayo según NORMA UNE 12975)"},
      {"CC_colec_term", "CC (Curva ensayo según NORMA UNE 12975)"},
      {"Volumen_Dep_ST", "Volumen tanque (l)"},
      {"LD_Dep_ST", "L/D (tanque)"},
      {"UA_Dep_ST", "UA (W/ºC) (tanque)"},
      {"Caudal_Col_ST", "Caudal real captador (l/h)"},
      {"Caudal_Dep_ST", "Caudal real interc-depósito (l/h)"},
      {"Caudal_Rec_ST", "Caudal real recirculación (l/h)"},
      {"PerdP_Col_ST", "Salto presiones bomba (m.c.a) (captador)"},
      {"PerdP_Dep_ST", "Salto presiones bomba (m.c.a.) (interc-depósito)"},
      {"PerdP_Rec_ST", "Salto presiones bomba (m.c.a.) (recirculación)"},
      {"Efi_Inter_ST", "Eficiencia (%) Intercambiador"},
      {"Long_Tub_ST", "Long. tuberías (m) (solar)"},
      {"PerdCalor_Tub_ST", "Pérdidas W/mºC (tuberías solar)"},
      {"Control_Tmin_ST", "Arranque Tcaptador>Ttanque ºC"},
      {"Area_Serp_ST", "Área (m2) Intercambiador"},
      // Building window: the storeys; the HE1 page's n50; the curves window's change temperature.
      {"NPlantasSobreRasante", "Número de plantas sobre rasante"},
      {"NPlantasBajoRasante", "Número de plantas bajo rasante"},
      {"Valorn50", rotulos::kN50},
      {"TeCambio", "The de cambio (CapCal_T, ConCal_T)"},
      // No page shows these; named by what they are.
      {"Nradiadores", "Nº de radiadores"},
      {"saltoGenerador", "Salto de temperatura del generador (K)"},
      {"saltoZona", "Salto de temperatura de la zona (K)"},
      // Building window: the use's maxima on the profiles page, the tertiary page's lighting.
      {"Valores_Maximos Sensibleocupantes", OcupantesSensible()},
      {"Valores_Maximos Latenteocupantes", OcupantesLatente()},
      {"Valores_Maximos Ventilacion", rotulos::kVentilacionUso},
      {"Valores_Maximos Iluminacion", rotulos::kIluminacionUso},
      {"Valores_Maximos Equipos", rotulos::kEquiposUso},
      {"Valores_Maximos QOCUPSSimple", rotulos::kCalorSensible},
      {"Valores_Maximos QOCUPLSimple", rotulos::kCalorLatente},
      {"Valores_Maximos Nm2_p", rotulos::kSuperficiePersona},
      {"Iluminacion VEII", "VEEI Instalación = 100*(W/m2) / Lux"},
      {"Iluminacion VEIIMax", "VEEIlím (valor utilizado en el edificio de referencia)"},
      {"Iluminacion EPotIluMax", "Potencia de iluminación"},
      {"Iluminacion Qescaparates", "Potencia de iluminación en escaparates o exponer productos al público"},
      // Envelope pages: the colour of the outer walls and roofs, a choice by its index.
      {"NColorMurosExt", "Color (Muros)"},
      {"NColorCubiertasExt", "Color exterior (Cubiertas)"},
      // Envelope pages: the choices of each type of a space not conditioned (its type follows).
      {"Renovacion_Buhardilla", "Nivel estanquidad"},
      {"Renovacion_Otro_Local", "Nivel estanquidad"},
      {"Renovacion_Otro_Local_suelo", "Nivel estanquidad"},
      {"Orientacion_Otro_Local", "Orientación"},
  };
  return kRotulos;
}

}  // namespace

std::string RotuloDeHueco(std::string_view elemento, std::string_view grupo) { return Hueco(elemento, grupo); }

std::string RotuloDeCapa(int capa, std::string_view elemento) {
  return std::string(rotulos::kComposicion) + " (" + std::string(elemento) + ", capa " + std::to_string(capa) + ")";
}

std::string RotuloDeMedida(std::string_view atributo, int medida) {
  return Con(atributo == "precio" ? rotulos::kCosteMedida : rotulos::kAmortizacionMedida,
             "Mejoras, medida " + std::to_string(medida));
}

std::string RotuloDeCampo(std::string_view elemento) {
  for (const auto& [e, rotulo] : Rotulos())
    if (platform::equalsIgnoreCase(elemento, e)) return std::string(rotulo);
  return {};
}

std::string RotuloDePagina(std::string_view e) {
  if (std::string r = Hueco(e, {}); !r.empty()) return r;
  if (std::string r = RotuloDeCodigo(e); !r.empty()) return r;
  if (std::string r = RotuloDePuente(e); !r.empty()) return r;
  for (const auto& [fichero, pagina] : kEntorno) {
    if (e == std::string(fichero) + "_Altura")
      return Con(std::string(rotulos::kAlturaEntorno) + " " + std::string(pagina), rotulos::kSombrasEntorno);
    if (e == std::string(fichero) + "_Distancia")
      return Con(std::string(rotulos::kDistanciaEntorno) + " " + std::string(pagina), rotulos::kSombrasEntorno);
  }
  for (const auto& [elemento, rotulo] : kMateriales)
    if (e == elemento) return std::string(rotulo);
  for (const auto& [prefijo, rotulo] : kColumnasBomba)
    for (string_view b : kBombas)
      if (e == std::string(prefijo) + std::string(b)) return Con(rotulo, "bomba " + std::string(b));
  return {};
}

}  // namespace TFunBas
