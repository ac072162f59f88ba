// How the project reader's messages and the data check name the fields of the windows, bridges,
// surroundings, materials, codes and pump pages: by the captions those pages build their labels from.
#include "funbas/Rotulos.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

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

}  // namespace

std::string RotuloDeHueco(std::string_view elemento, std::string_view grupo) { return Hueco(elemento, grupo); }

std::string RotuloDeCapa(int capa, std::string_view elemento) {
  return std::string(rotulos::kComposicion) + " (" + std::string(elemento) + ", capa " + std::to_string(capa) + ")";
}

std::string RotuloDeMedida(std::string_view atributo, int medida) {
  return Con(atributo == "precio" ? rotulos::kCosteMedida : rotulos::kAmortizacionMedida,
             "Mejoras, medida " + std::to_string(medida));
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
