#pragma once
// The ventilation group of the systems window without widgets: the stored
// texts of its options, its numeric entries with their keys and fields, the
// outdoor air flow and units, the scheme picture of a tertiary air path, the
// summary texts, and the fan consumptions proposed from the specific fan power
// limit of the ecodesign rules for ventilation units (EU 1253/2014).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/DatosGenerales.h"
#include "model/RegistrosEdificio.h"

namespace ventilacion {

// --- options: item index <-> stored text ---
// The text a choice stores; nullopt where the choice leaves the field as it was (no item).
std::optional<std::string> TextoTipoVentilacion(int item);  // 0 "Hibrida", 1 "Mecanica"
std::optional<std::string> TextoManejoVentanas(int item);   // 0 "Abiertas", 1 "Cerradas"
std::string TextoRecuperador(int item);                     // 1 "SinFreecooling", 2 "ConFreecooling", else "No"
std::string TextoCaudalMovido(int item);  // 1 and 2 the primary air handling unit paths, else "TomaUT"
// The item a load selects; nullopt where the selection stays as it is.
int ItemTipoVentilacion(std::string_view t);  // 0 for "Hibrida", else 1
int ItemManejoVentanas(std::string_view t);   // 1 for "Cerradas", else 0
std::optional<int> ItemRecuperador(std::string_view t);
std::optional<int> ItemCaudalMovido(std::string_view t);  // nullopt for "Rooftop"
// The captions of the items of "Caudal de aire movido", which the summary repeats.
inline constexpr std::array<const char*, 3> kCaudalesMovidos = {"Toma en cada unidad terminal /equipo conductos",
                                                                "UTAprimario a unidades terminales / equipo conductos",
                                                                "UTAprimario ventilacion independiente"};
inline constexpr const char* kCO2Sonda = "Caudal proporcional al nº personas (sonda CO2)";
inline constexpr const char* kCO2Coeficientes = "Proporción caudal definido en coef. operacionales";
int ItemCO2(std::string_view t);  // 1 for the CO2 probe, else 0
bool EsUTAPrimario(std::string_view manejo);

// --- numeric entries, in the order of validation and storing ---
struct Entrada {
  const char* control;
  const char* clave;  // parameter catalogue key
  int decimales;
  float DatosGenerales::*campo;
};
inline constexpr std::array<Entrada, 12> kEntradas{{
    {"EEfiRecupe", "EfiRecuperador", 0, &DatosGenerales::Eficiencia_recuperador},
    {"ERealMasa", "ERelaMasa", 2, &DatosGenerales::ERelaMasa},
    {"EditWVent", "DWVent", 0, &DatosGenerales::WRecuperador},
    {"EditWVentr", "DWVent", 0, &DatosGenerales::WRecuperadorr},
    {"EditTeminrec", "Teminrec", 1, &DatosGenerales::Teminrec},
    {"EditTemaxrec", "Temaxrec", 1, &DatosGenerales::Temaxrec},
    {"ENEquiposVent", "NEquiposVent", 0, &DatosGenerales::NEquiposVent},
    {"EditRendVent", "RendVent", 2, &DatosGenerales::RendVentiladorRecuperador},
    // The primary unit's temperatures and the rooftop fan flow are kept in the
    // record and the project file, so the entries load and store them too.
    {"ETminUTAP", "TminUTAP", 0, &DatosGenerales::TminUTAP},
    {"ETmaxUTAP", "TmaxUTAP", 0, &DatosGenerales::TmaxUTAP},
    {"ETminFreeCooling", "TminFreeCooling", 0, &DatosGenerales::TminFreeCooling},
    {"ECaudalUTA", "CaudalV", 0, &DatosGenerales::CaudalUTA},
}};

// Validates an entry's text under its key and returns the value with the text the
// entry shows again, in fixed notation with its decimals; the value is the one typed,
// whatever decimals it shows. A text the key refuses leaves `anterior` (one message says why).
struct EntradaValidada {
  float valor = 0;
  std::string texto;
};
EntradaValidada ValidaEntrada(const Entrada& e, const std::string& texto, char separador, float anterior);

// --- flows ---
// Outdoor air flow of a dwelling use, m3/h: volume of zone 0 times the renewals per hour.
float CaudalResidencial(float volumen, const Ventilacion& v);
// Ventilation units of a dwelling use: the block's dwellings with mechanical ventilation, else 1.
int UnidadesResidencial(int uso, std::string_view tipoVentilacion2, const Ventilacion& v);
// Flow of one unit in l/s; 0 when there are no units.
double CaudalPorUnidad(double caudalM3h, double unidades);

// --- tertiary scheme picture, relative to the program folder; nullopt: keep the previous one ---
std::optional<std::string> EsquemaVentilacion(std::string_view manejo, std::string_view recuperador);

// --- summary box and fan captions ---
struct TextosVentilacion {
  std::string superior;  // Label236
  std::string inferior;  // Label120
  std::optional<std::string> label122, label376;
  // Visibility to set; nullopt leaves the control as it is.
  std::optional<bool> muestra122, muestraWVentr, muestra376, muestraControlByPass;
};
TextosVentilacion Textos(const DatosGenerales& d);

// --- fan power limit ---
// Specific fan power limit, W per m3/s, for efficiency `efi` (fraction) and the flow q of one unit (m3/s).
float LimitePotenciaEspecifica(float efi, float caudalM3h, float unidades);
struct ConsumosVentiladores {
  float recuperacion = 0;  // WRecuperador, W per unit
  float bypass = 0;        // WRecuperadorr, W per unit
};
// Proposed fan consumptions of one unit: at the limit for both fans of a unit
// with recovery, 230 W per m3/s for the single fan of one without; never below 15 W.
ConsumosVentiladores PropuestaConsumos(float caudalM3h, float unidades, float eficienciaPorCiento,
                                       std::string_view recuperador);

// The statement of the requirement (button "Requisitos reglamentarios").
std::string TextoRequisitos();

}  // namespace ventilacion
