#pragma once
// The captions the pages show their entries by: the pages build their labels from them and the
// readers' messages name a file's field by them, so a message names the entry the user sees.

#include <array>
#include <string>
#include <string_view>

namespace rotulos {

// Windows page: the group's properties.
inline constexpr char kTipoHueco[] = "Tipo de hueco";
inline constexpr char kAncho[] = "Ancho (m)";
inline constexpr char kAlto[] = "Alto (m)";
inline constexpr char kRetranqueo[] = "Retranqueo (m)";
inline constexpr char kDistanciaAlero[] = "Distancia alero (m)";
inline constexpr char kLongitudAlero[] = "Longitud alero (m)";
inline constexpr char kVidrio[] = "Vidrio";
inline constexpr char kUVidrio[] = "U vidrio (W/m2K)";
inline constexpr char kFactorSolarVidrio[] = "Factor solar (tanto por uno)";
inline constexpr char kMarco[] = "Marco";
inline constexpr char kUMarco[] = "U marco";
inline constexpr char kFraccionMarco[] = "Fracc.marco";
inline constexpr char kPermeabilidad[] = "Permeabilidad";
inline constexpr char kPermeabilidadValor[] = "(m3/hm2) con P=100Pa";
inline constexpr char kSombrasFijas[] = "Sombras elementos fijos";
inline constexpr char kSombrasMoviles[] = "Sombras elementos móviles";
inline constexpr char kControlVerano[] = "Con demanda de frío (verano)";
inline constexpr char kControlInvierno[] = "Con demanda de calor (invierno)";
inline constexpr char kCajaPersianas[] = "Caja persianas";
inline constexpr char kUCaja[] = "U (W/m2K)";
inline constexpr char kInfiltracionCaja[] = "Infiltración (m3/hm)";
inline constexpr char kAlturaCaja[] = "Altura caja persianas (m)";
inline constexpr char kFactoresMultiplicativos[] = "Factores multiplicativos";
inline constexpr char kFSVerano[] = "FS verano";
inline constexpr char kFSInvierno[] = "FS invierno";
inline constexpr char kUVerano[] = "U verano";
inline constexpr char kUInvierno[] = "U invierno";
inline constexpr char kHuecosPorOrientacion[] = "Nº de huecos por orientación";
inline constexpr char kHorizontal[] = "Horizontal";
// The windows' obstacles panel, whose entries lie over its pictures with these tips.
inline constexpr char kSeparacionVentanas[] = "Separación vertical entre ventanas (m)";
inline constexpr char kAlturaObstaculo[] = "Altura del obstáculo (m)";
inline constexpr char kDistanciaObstaculo[] = "Distancia al obstáculo (m)";
// The rehabilitation mark of a window group and of an envelope type.
inline constexpr char kRehabilitacion[] = "Reh.";

// Thermal bridges page: its junctions' rows in the page's order (the file's elements name them
// "ventanas", "forjados", "cubiertas", "suelo_exterior", "esquina_saliente", "pilares",
// "suelo_terreno"), their two columns, and the lengths' rows.
inline constexpr std::array<const char*, 7> kJuntas = {
    "Ventanas", "Frentes de forjado", "Cubiertas", "Suelo exterior", "Esq. saliente", "Pilares", "Suelo terreno"};
inline constexpr char kPsi[] = "Ψ (W/mK)";
inline constexpr char kFRsi[] = "f (fRsi)";
inline constexpr char kLongitudPuentes[] = "Longitud de los puentes térmicos (m lineales)";
inline constexpr std::array<const char*, 6> kPerimetros = {"Forjados",   "Cubiertas", "Esq salientes - entrantes",
                                                           "Suelo ext.", "Ventanas",  "Suelo terreno"};
inline constexpr char kPilares[] = "Pilares (no en esquinas)";
inline constexpr std::array<const char*, 6> kFachadas = {"N", "O", "SO", "S", "SE", "E"};
inline constexpr char kEspesorForjado[] = "Espesor de cada forjado (entre 0,1 m y 0,5 m)";
inline constexpr char kAnchuraPilar[] = "Anchura pilar (m)";

// Surroundings page: each orientation's obstacle height and distance (tips over its picture).
inline constexpr char kSombrasEntorno[] = "Sombras por entorno";
inline constexpr char kAlturaEntorno[] = "H (m)";
inline constexpr char kDistanciaEntorno[] = "D (m)";

// The materials library's new-material panel.
inline constexpr char kMaterial[] = "Material";
inline constexpr char kEspesorMaterial[] = "Espesor (m)";
inline constexpr char kConductividad[] = "Conductividad (W/mK)";
inline constexpr char kDensidad[] = "Densidad (kg/m3)";
inline constexpr char kCalorEspecifico[] = "Calor específico (J/kgK)";
inline constexpr char kFactorVapor[] = "adimensional (rv mat/rv aire)";
inline constexpr char kIniciales[] = "Iniciales";
inline constexpr char kResistenciaMaterial[] = "Resist. Térmica (m2K/W)";

// The envelope pages' figures of a type, the head of their column.
inline constexpr char kAreaTotal[] = "Área total (m2)";
inline constexpr char kArea[] = "Área (m2)";
inline constexpr char kProfundidadMuro[] = "Prof. (m)";
inline constexpr char kLongitudAislamiento[] = "Long. D (m)";

// The general data page, the main window's site, the HE1 page: the building's figures.
inline constexpr char kVolumenTotal[] = "Volumen total (m3)";
inline constexpr char kSueloHabitable[] = "Suelo habitable (m2)";
inline constexpr char kRenovacionesFinales[] = "nº renov/hora finales";
inline constexpr char kLitrosFinales[] = "Caudal litros/día finales";
inline constexpr char kViviendas[] = "Nº de viviendas";
inline constexpr char kDormitorios[] = "nº dormitorios";
inline constexpr char kEstarComedor[] = "nº de espacios estar-comedor";
inline constexpr char kBanosCocina[] = "nº de cuartos de baño + cocina";
inline constexpr char kLatitud[] = "latitud(º)";
inline constexpr char kN50[] = "n50 (h-1)";
// The profiles page's maxima (the occupants' row under its two columns) and the tertiary page's
// people.
inline constexpr char kOcupantesCarga[] = "Ocupantes (W/m2)";
inline constexpr char kSensible[] = "sensible";
inline constexpr char kLatente[] = "latente";
inline constexpr char kVentilacionUso[] = "Ventilación (m3/h)";
inline constexpr char kIluminacionUso[] = "Iluminación (W/m2)";
inline constexpr char kEquiposUso[] = "Equipos (W/m2) sensible";
inline constexpr char kCalorSensible[] = "Calor sensible (W/persona)";
inline constexpr char kCalorLatente[] = "Calor latente (W/persona)";
inline constexpr char kSuperficiePersona[] = "m2/persona";

// The general data page, the title page, the hot-water and solar panels, the library's
// composition: choices a file keeps as their index.
inline constexpr char kClaseHigrometria[] = "Clase de higrometría";
inline constexpr char kTipoEdificio[] = "Tipo edificio";
inline constexpr char kFuncionamiento[] = "Funcionamiento";
inline constexpr char kSistemaSolar[] = "Sistema";
inline constexpr char kComposicion[] = "Composición";

// The measures page: each measure's cost and payback, under these words in its line.
inline constexpr char kCosteMedida[] = "coste €";
inline constexpr char kAmortizacionMedida[] = "amort.años";

// The systems window's pump table: its columns' heads.
inline constexpr char kBombas[] = "Bombas";
inline constexpr char kCaudalBomba[] = "L/h";
inline constexpr char kAlturaBomba[] = "m.c.a.";
inline constexpr char kRendimientoBomba[] = "Rend";
inline constexpr char kControlBomba[] = "Control";
inline constexpr char kSaltoBomba[] = "DT";

}  // namespace rotulos

namespace TFunBas {

// How the windows, bridges, surroundings, materials, codes and pump pages caption a field of the
// project file by its element ("Ancho (m)", "Ψ (W/mK) (Ventanas)", "L/h (bomba GEN1)"); "" for
// another element.
std::string RotuloDePagina(std::string_view elemento);
// How the general data, main, ventilation, systems, solar, storeys and profiles pages caption a
// field of the project file ("Suelo habitable (m2)" for "Suelo_habitable_m2", "Ocupantes (W/m2)
// sensible" for "Valores_Maximos Sensibleocupantes"); "" for another element.
std::string RotuloDeCampo(std::string_view elemento);
// A window group's field as the windows page captions it, the group named ("Ancho (m) (grupo
// "V1")", "Altura del obstáculo (m) SO (huecos S, grupo "V1")"); "" for another element.
std::string RotuloDeHueco(std::string_view elemento, std::string_view grupo);
// A composition's layer `capa` (1-based) of the element captioned `elemento` ("Composición
// (Muros, Ext. Tipo 1, capa 2)"); a measure's price or payback ("precio", "amortizacion").
std::string RotuloDeCapa(int capa, std::string_view elemento);
std::string RotuloDeMedida(std::string_view atributo, int medida);

}  // namespace TFunBas
