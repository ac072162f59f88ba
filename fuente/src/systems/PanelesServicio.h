#pragma once
// The service panels as data: for each kind, its number entries (edit, field,
// validation key, digits, decimals, where it sits) and its choices (combo,
// field, whether a change refills the defaults, what the show does when no
// item matches, its items). The window builds, stores, shows and creates a
// panel from these tables alone.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dominio/OpcionesInstalacion.h"
#include "model/SistemaResidencial.h"

namespace sistemas {

struct EnlaceNumero {
  const char* control;
  float CamposInstalacion::*real;  // or
  std::int32_t CamposInstalacion::*entero;
  const char* clave;  // validation key
  int digitos;        // significant digits of the display
  int decimales;
  const char* grupo;        // group box of the panel ("" for the panel itself)
  const char* etiqueta;     // caption beside the edit
  const char* texto;        // design text
  const char* pista;        // hint
  bool potencia;            // a generator power: its exit refills in the simplified mode
  const char* rotulo = "";  // name of the caption label, where the layout reaches it
};

enum class SinCoincidencia { Ninguno, Primero };

struct EnlaceLista {
  const char* control;
  std::string CamposInstalacion::*campo;    // or, for the recirculation hours,
  std::int32_t CamposInstalacion::*indice;  // the item index
  bool rellena;                             // a change refills the defaults
  SinCoincidencia sinCoincidencia;
  bool enCreacion;  // the creation reads its text
  const char* grupo;
  const char* etiqueta;
  std::span<const std::string_view> items;  // empty: filled by the window (configurations, emitters)
  const char* rotulo = "";
};

// What a panel button does: the help picture of the nominal conditions, the
// radiant-floor notice, or the curves of generator 1 or 2.
enum class AccionBoton { Eurovent, SueloRadiante, Curvas1, Curvas2 };

struct BotonPanel {
  const char* control;
  const char* grupo;
  AccionBoton accion;
};

struct PanelServicio {
  std::string_view tipo;
  std::span<const EnlaceNumero> numeros;
  std::span<const EnlaceLista> listas;
  // Groups in their order of appearance, with their captions.
  std::span<const std::pair<const char*, const char*>> grupos;
  std::span<const BotonPanel> botones = {};
};

// The panel of a kind; nullptr for an unknown kind or a kind without a panel.
const PanelServicio* PanelDe(std::string_view tipo);
// The choice `combo` of the kind's panel; nullptr when the kind has no such combo.
const EnlaceLista* OpcionPanel(std::string_view tipo, std::string_view combo);

// Reading and writing a bound number.
inline double Valor(const CamposInstalacion& i, const EnlaceNumero& e) {
  return e.real ? static_cast<double>(i.*e.real) : static_cast<double>(i.*e.entero);
}
inline void PonValor(CamposInstalacion& i, const EnlaceNumero& e, double v) {
  if (e.real)
    i.*e.real = static_cast<float>(v);
  else
    i.*e.entero = static_cast<std::int32_t>(v);  // toward zero
}

// A choice stored as text; `r` refills, `p` shows the first item when none matches.
constexpr EnlaceLista Texto(const char* control, std::string CamposInstalacion::*campo, bool r, SinCoincidencia p,
                            std::span<const std::string_view> items, const char* grupo = "", const char* etiqueta = "",
                            const char* rotulo = "") {
  return {control, campo, nullptr, r, p, true, grupo, etiqueta, items, rotulo};
}

// Items shared by several panels' choices.
using opciones::kBiomasa;
using opciones::kBombasCalor;
using opciones::kCalderas;
using opciones::kCombustibles;
using opciones::kVectores;

// Hints shared by several panels' entries.
inline constexpr const char* kPistaBC =
    "Potencia nominal de calor en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, unidad "
    "interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
inline constexpr const char* kPistaWe =
    "Potencia eléctrica consumida en condiciones nominales de la bomba de calor aire-agua (condiciones eurovent, "
    "unidad interior entrada 40ºC salida 45ºC, unidad exterior temp. seca 7ºC temperatura húmeda 6ºC)";
inline constexpr const char* kPistaCalorAA =
    "Potencia nominal de calor en condiciones nominales de la bomba de calor aire-aire (condiciones eurovent, unidad "
    "interior temp seca 20ºC temp. húmeda 12ºC máx, unidad exterior temp. seca 7ºC temp. húmeda 6ºC)";
inline constexpr const char* kPistaWeCalorAA =
    "Potencia eléctrica consumida dando calor en condiciones nominales de la bomba de calor aire-aire (condiciones "
    "eurovent, unidad interior temp seca 20ºC temp. húmeda 12ºC máx, unidad exterior temp. seca 7ºC temp. húmeda 6ºC)";
inline constexpr const char* kPistaFrioTot =
    "Potencia total de refrigeración en condiciones nominales del equipo sólo frio aire-aire (condiciones eurovent, "
    "unidad interior temp seca 27ºC temp. húmeda 19ºC, unidad exterior temp. seca 35ºC temp. húmeda 24ºC)";
inline constexpr const char* kPistaFrioSen =
    "Potencia sensible de refrigeración en condiciones nominales del equipo sólo frio aire-aire (condiciones "
    "eurovent, unidad interior temp seca 27ºC temp. húmeda 19ºC, unidad exterior temp. seca 35ºC temp. húmeda 24ºC)";
inline constexpr const char* kPistaWeFrio =
    "Potencia eléctrica consumida dando frio en condiciones nominales del equipo sólo frio aire-aire (condiciones "
    "eurovent, unidad interior temp seca 27ºC temp. húmeda 19ºC, unidad exterior temp. seca 35ºC temp. húmeda 24ºC)";
inline constexpr const char* kPistaEstacional =
    "Energía calorífica suministrada dividido por la energía consumida estacional (puede ser mayor de 1 en bombas de "
    "calor, calderas de condensación,...)";
inline constexpr const char* kPistaRefriEstacional =
    "Energía sensible de refrigeración suministrada dividido por la energía consumida en estacional (puede ser mayor "
    "de 1 en bombas de calor, o sistemas sólo frío,...)";
inline constexpr const char* kPistaCurvas =
    "Cambiar las condiciones de presión atmosférica y rango de temperaturas del diagrama";
inline constexpr const char* kControlBC = "Funciona Bomba de calor si Text >               ºC";
inline constexpr const char* kControlCaldera = "Funciona la caldera en caso contrario";
inline constexpr const char* kPerdidaExtInt = "Pérdida eficiencia/m            %";

// The three hot-water panels (PanelesServicioACS.cpp); nullptr for any other kind.
const PanelServicio* PanelAguaCaliente(std::string_view tipo);

}  // namespace sistemas
