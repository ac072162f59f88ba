#include "project/LectorProyectoComun.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "funbas/Envolvente.h"
#include "funbas/LimitesCurvas.h"
#include "funbas/Parametros.h"
#include "funbas/Rotulos.h"
#include "platform/Dialog.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "project/LimitesImportacion.h"

namespace lector {

std::string Valor(const platform::XmlNode& nodo) { return nodo.attribute("name"); }

bool TieneValor(const platform::XmlNode& nodo) { return nodo.hasAttribute("name"); }

float Numero(std::string_view texto) { return TFunBas::LeeNumero(texto); }

std::int32_t Truncado(float valor) {
  if (!std::isfinite(valor)) return 0;
  const double t = std::trunc(static_cast<double>(valor));
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(t);
}

std::int32_t NumeroTruncado(std::string_view texto) { return Truncado(Numero(texto)); }

namespace {

// Numbers of the file that an entry of the program validates against a key of the parameter
// catalogue (the installation fields as the systems panels bind them): read, they are held to
// the key's range, and a value outside it is told, naming the field, and gives the key's
// default. A 0 is a field the configuration does not use and stays 0.
struct CampoConClave {
  std::string_view elemento;
  std::string_view clave;
};
constexpr CampoConClave kCamposConClave[] = {
    {"N_viviendas", "NViviendas"},
    {"N_dormitorios_dobles", "DormitoriosDobles"},
    {"N_dormitorios_simples", "DormitoriosSimples"},
    {"N_salas_estar_comedor", "EstarComedor"},
    {"N_cuartos_de_banyo", "CuartoBano"},
    {"latitud", "Latitud"},
    {"Suelo_habitable_m2", "Area"},
    {"Volumen_total_m3", "Volumen"},
    {"nrenovventilacion", "Renov"},
    {"NEquipos", "NEquipos"},
    {"ConsumoAgua_litros_dia", "Consumo_agua_litros_dias"},
    {"Aporte_solar_tanto_por_cien", "Porcentaje_solar"},
    {"Aporte_fotovoltaico_kwh_ano", "kWh_ano_Fotovoltaico"},
    {"ERelaMasa", "ERelaMasa"},
    {"Eficiencia_recuperador", "EfiRecuperador"},
    {"Teminrec", "Teminrec"},
    {"Temaxrec", "Temaxrec"},
    {"NEquiposVent", "NEquiposVent"},
    {"RendVentiladorRecuperador", "RendVent"},
    {"AintermbD", "Area"},
    {"AintermbD2", "Area"},
    {"CaudalVent", "CaudalV"},
    {"Distanciaext_int", "Long"},
    {"EControlTe", "TextCamb"},
    {"EfiIntercamb", "EfiRecuperador"},
    {"LD_deposito", "LD"},
    {"Long_tuberias", "Long"},
    {"NEmisores", "NEmisores"},
    {"Perdida_m_tub_ext_int", "Perextint_m"},
    {"Pot_perdida_m_tub", "PerCalor_m"},
    {"QApoyoEquipo", "QTCal"},
    {"QApoyoTermo", "QTCal"},
    {"QFrioSen1", "QSRef"},
    {"QFrioSen2", "QSRef"},
    {"QFrioTot1", "QTRef"},
    {"QFrioTot2", "QTRef"},
    {"QcalorBC1", "QTCal"},
    {"QcalorBC2", "QTCal"},
    {"QcalorCaldera1", "QTCal"},
    {"QcalorCaldera2", "QTCal"},
    {"RadiadorElectrico", "QTCal"},
    {"RendACSEst", "Rend8"},
    {"RendCalor1", "Rend1_2"},
    {"RendCalor2", "Rend1_2"},
    {"RendCalorEst", "Rend8"},
    {"RendFrioEst", "Rend8"},
    {"SCOP", "Rend8"},
    {"SaltoPVent", "SaltoP"},
    {"TaltaD", "Talta"},
    {"TbajaD", "Tbaja"},
    {"TimpACS", "TACS"},
    {"TimpCalor", "TCalef"},
    {"TimpFrio", "TRefri"},
    {"UA_deposito", "PerDeposito"},
    {"Volumen", "VolumenAcu"},
    {"WeCalor1", "CTCal"},
    {"WeCalor2", "CTCal"},
    {"WeFrio1", "CSRef"},
    {"WeFrio2", "CSRef"},
    {"rendVent", "RendV"},
    // The pumps' heads and efficiencies, as the pump table takes them.
    {"PSBZ", "DP"},
    {"PGEN1", "DP"},
    {"PGEN2", "DP"},
    {"PDEP", "DP"},
    {"PINT", "DP"},
    {"PRET", "DP"},
    {"RendSBZ", "RendB"},
    {"RendGEN1", "RendB"},
    {"RendGEN2", "RendB"},
    {"RendDEP", "RendB"},
    {"RendINT", "RendB"},
    {"RendRET", "RendB"},
    // A flow the user gave is kept (only a pump without one gets the flow of its power). The
    // temperature rises are the program's, worked out from power and flow, never typed.
    {"CaudalSBZ", "CaudalBomba"},
    {"CaudalGEN1", "CaudalBomba"},
    {"CaudalGEN2", "CaudalBomba"},
    {"CaudalDEP", "CaudalBomba"},
    {"CaudalINT", "CaudalBomba"},
    {"CaudalRET", "CaudalBomba"},
    // The ventilation page's fans, primary unit and free cooling.
    {"WRecuperador", "DWVent"},
    {"WRecuperadorr", "DWVent"},
    {"TminUTAP", "TminUTAP"},
    {"TmaxUTAP", "TmaxUTAP"},
    {"TminFreeCooling", "TminFreeCooling"},
    {"CaudalUTA", "CaudalV"},
    // The photovoltaic panels.
    {"PotPico_FV", "PotPicoFV"},
    {"Super_FV", "SuperficieFV"},
    {"Az_FV", "AzimutPanel"},
    {"Incli_FV", "InclinacionPanel"},
    {"PSuciedad_FV", "PerdidasFV"},
    {"PTcelula_FV", "PerdidasFV"},
    {"PConversor_FV", "PerdidasFV"},
    // The areas a service serves, the dwellings of a block's unit.
    // The solar thermal installation, as its page takes it.
    {"N_colec_term", "NCaptadores"},
    {"Sup_colec_term", "SupCaptador"},
    {"Incli_colec_term", "InclinacionPanel"},
    {"Azimut_colec_term", "AzimutPanel"},
    {"AA_colec_term", "RendOptico"},
    {"BB_colec_term", "PerdidasCaptador1"},
    {"CC_colec_term", "PerdidasCaptador2"},
    {"Volumen_Dep_ST", "VolumenAcu"},
    {"LD_Dep_ST", "LD"},
    {"UA_Dep_ST", "UA"},
    {"Caudal_Col_ST", "CaudalBomba"},
    {"Caudal_Dep_ST", "CaudalBomba"},
    {"Caudal_Rec_ST", "CaudalBomba"},
    {"PerdP_Col_ST", "DP"},
    {"PerdP_Dep_ST", "DP"},
    {"PerdP_Rec_ST", "DP"},
    {"Efi_Inter_ST", "EfiIntercambiador"},
    {"Long_Tub_ST", "Long"},
    {"PerdCalor_Tub_ST", "PerCalor_m"},
    {"Control_Tmin_ST", "ArranqueST"},
    {"Area_Serp_ST", "Area"},
    // Storeys, the measured n50, the curves' change temperature, the radiators and the
    // temperature steps the pumps' flows are worked out with.
    {"NPlantasSobreRasante", "PlantasSobreRasante"},
    {"NPlantasBajoRasante", "PlantasBajoRasante"},
    {"Valorn50", "N50"},
    {"TeCambio", "TeCambio"},
    {"Nradiadores", "NEmisores"},
    {"saltoGenerador", "Salto"},
    {"saltoZona", "Salto"},
    {"Sup_ACS", "Area"},
    {"Sup_Calefaccion", "Area"},
    {"Sup_Refrigeracion", "Area"},
    {"NVBloqueF", "Entero1"},
};

// A coefficient of an equipment's curves: "aaQ0" ... "gC3", a group and its digits.
bool EsCoeficienteCurva(std::string_view nombre) {
  for (std::string_view g : TFunBas::kGruposCurvas)
    if (nombre.size() > g.size() && nombre.starts_with(g) &&
        std::all_of(nombre.begin() + static_cast<std::ptrdiff_t>(g.size()), nombre.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
      return true;
  return false;
}

// The quantity of the entry a field is typed in, for the fields named by family: the envelope's
// areas and U values, the bridges, the lengths of elements, windows and obstacles (a length
// that cannot be taken is 0, as in the imports), the windows' and the materials' figures.
// Exact names first, then the families by the shape of their names.
const TFunBas::Parametro* ClaveDeCampo(std::string_view nombre) {
  for (const CampoConClave& c : kCamposConClave)
    if (platform::equalsIgnoreCase(nombre, c.elemento)) return TFunBas::BuscaParametro(c.clave);
  static constexpr CampoConClave kExactos[] = {
      {"U_cristal_W_m2K", "CoefUH"},
      {"U_marco_W_m2K", "CoefUH"},
      {"FS_cristal_tanto_por_uno", "FSCristal"},
      {"Fraccion_marco_tanto_por_cien", "FMarco"},
      {"Valor_multiplicativo_FS_verano", "FSVerano"},
      {"Valor_multiplicativo_FS_invierno", "FSInvierno"},
      {"Valor_multiplicativo_U_verano", "UVerano"},
      {"Valor_multiplicativo_U_invierno", "UInvierno"},
      {"Permeabilidad_Ventanas", "Permeabilidad"},
      {"U_Caja_de_persiana_W_m2K", "CoefUCaja"},
      {"Altura_Caja_de_persiana_m", "LongPer"},
      {"Vinf_Caja_de_persiana_m3_h", "CoefVinfCaja"},
      {"Espesor", "Espesor"},
      {"Conductividad", "K"},
      {"Densidad", "Den"},
      {"CalorEspecifico", "CP"},
      {"Resistencia_termica", "Resistcapa"},
      {"Espesor_forjado", "Forjado"},
      {"Anchura_pilar", "AnchuraPilar"},
      {"Ra_Resitencia_aislante_m2K_W", "Resist"},
      // The lighting of the use data, as the tertiary page takes it.
      {"Iluminacion VEII", "EVEII"},
      {"Iluminacion VEIIMax", "EVEIIMax"},
      {"Iluminacion EPotIluMax", "PotIlu"},
      {"Iluminacion Qescaparates", "Escaparates"},
      {"Valores_Maximos Nm2_p", "SuperficiePersona"},
      {"Medida precio", "CosteMedida"},
      {"Medida amortizacion", "AmortMedida"},
      // The use's maxima, held as the text import holds a zone's loads.
      {"Valores_Maximos Sensibleocupantes", "RatioQS"},
      {"Valores_Maximos Latenteocupantes", "RatioQL"},
      {"Valores_Maximos Ventilacion", "CaudalUso"},
      {"Valores_Maximos Iluminacion", "RatioQIlu"},
      {"Valores_Maximos Equipos", "RatioQEqu"},
      {"Valores_Maximos QOCUPSSimple", "CalorPersona"},
      {"Valores_Maximos QOCUPLSimple", "CalorPersona"},
      {"Varios WRecuperadorr", "DWVent"},
      {"Varios Teminrec", "Teminrec"},
      {"Varios Temaxrec", "Temaxrec"},
      {"Varios NEquiposVent", "NEquiposVent"},
      {"Varios TminUTAP", "TminUTAP"},
      {"Varios TmaxUTAP", "TmaxUTAP"},
      {"Varios TminFreeCooling", "TminFreeCooling"},
      {"Varios CaudalUTA", "CaudalV"},
  };
  for (const CampoConClave& c : kExactos)
    if (platform::equalsIgnoreCase(nombre, c.elemento)) return TFunBas::BuscaParametro(c.clave);
  if (platform::equalsIgnoreCase(nombre, "Resisvidad_relativa_vapor")) return &FactorVapor();
  const auto empieza = [&](std::string_view p) { return nombre.starts_with(p); };
  const auto acaba = [&](std::string_view p) { return nombre.ends_with(p); };
  if (EsCoeficienteCurva(nombre)) return TFunBas::BuscaParametro("CoefCurva");
  if (empieza("U_L_Puentes_")) return TFunBas::BuscaParametro("Puente");
  if (empieza("fi_Puentes_")) return TFunBas::BuscaParametro("FactorPuente");
  if (empieza("U_") && acaba("_W_m2K")) return TFunBas::BuscaParametro("CoefU");
  if (acaba("_m2")) return TFunBas::BuscaParametro("Area");
  if (acaba("_m") || empieza("Perimetro_") || empieza("Long_pilares_") || empieza("Longitud_") ||
      empieza("Separacion_ventanas_") ||
      (empieza("Ventana_") && nombre.find("_obstaculo_") != std::string_view::npos) || acaba("_Altura") ||
      acaba("_Distancia"))
    return &LongitudImportada();
  return nullptr;
}

// What is wrong with a field's text, after its value in a message ("', que no es un número").
std::string Defecto(const platform::NumberText& t) {
  switch (t.problem) {
    case platform::NumberProblem::TooLarge: return ", que es demasiado grande para guardarse";
    case platform::NumberProblem::TooSmall: return ", que es demasiado próximo a cero para guardarse";
    default: return ", que no es un número";
  }
}

bool SinValor(std::string_view texto) { return texto.empty() || texto == "0" || texto == "00"; }

// While a project file is read, the messages of its fields go to its list, shown once in one
// box: a damaged file is never a message box per field.
thread_local Avisos* tAvisosCampos = nullptr;

void DiCampo(const char* titulo, const std::string& texto) {
  if (tAvisosCampos)
    Avisa(*tAvisosCampos, texto);
  else
    platform::dialog().message(titulo, texto, platform::Icon::None);
}

float EnRangoComo(const std::string& rotulo, std::string_view texto, const TFunBas::Parametro& p, std::string& aviso,
                  std::optional<float> sustituto = {});

// `rotulo` names the field where its element alone does not say which entry it is (a wall's
// area by type and orientation); empty, the element's own caption.
float NumeroDeCampo(std::string_view nombre, std::string_view texto, std::string_view rotulo = {},
                    std::optional<float> sustituto = {}) {
  if (SinValor(texto)) return 0.0f;
  const std::string como = rotulo.empty() ? NombreDeCampo(nombre) : std::string(rotulo);
  if (const TFunBas::Parametro* p = ClaveDeCampo(nombre)) {
    std::string aviso;
    const float v = EnRangoComo(como, texto, *p, aviso, sustituto);
    if (!aviso.empty()) DiCampo("Valor fuera de rango", aviso);
    return v;
  }
  const platform::NumberText t = platform::readFloat(texto);
  if (t.problem == platform::NumberProblem::None) return t.value == 0.0 ? 0.0f : static_cast<float>(t.value);
  DiCampo("Valor incorrecto",
          "El campo '" + como + "' tiene el valor " + std::string(texto) + Defecto(t) + ": se toma un valor de 0");
  return 0.0f;
}

std::int32_t TruncadoDeCampo(std::string_view nombre, std::string_view texto, std::string_view rotulo = {}) {
  const std::string como = rotulo.empty() ? NombreDeCampo(nombre) : std::string(rotulo);
  const float v = NumeroDeCampo(nombre, texto, como);
  // No count of the model goes beyond a 32-bit integer: such a value is no count.
  if (std::fabs(static_cast<double>(v)) >= 2147483648.0) {
    DiCampo("Valor fuera de rango", "El campo '" + como + "' tiene el valor " + std::string(texto) +
                                        ", fuera del rango de un entero: se toma un valor de 0");
    return 0;
  }
  // Files write whole numbers with decimals ("2,00"); a fraction or an exponent is no
  // whole number, and what is taken of it is told.
  // Read whole: as a float, 12345678,9 is already the whole 12345679.
  const platform::NumberText t = platform::readNumber(texto);
  if (!SinValor(texto) && t.problem == platform::NumberProblem::None && v == static_cast<float>(t.value) &&
      (t.exponent || t.value != std::trunc(t.value)))
    DiCampo("Se espera un nº entero y no un real", "El campo '" + como + "' tiene el valor " + std::string(texto) +
                                                       ", que no es un número entero: se toma un valor de " +
                                                       platform::formatInt(Truncado(v)));
  return Truncado(v);
}

}  // namespace

std::string NombreDeCampo(std::string_view elemento) {
  if (std::string campo = TFunBas::RotuloDeCampo(elemento); !campo.empty()) return campo;
  if (std::string curva = TFunBas::RotuloCoeficiente(elemento); !curva.empty()) return curva;
  if (std::string envolvente = TFunBas::RotuloDeEnvolvente(elemento); !envolvente.empty()) return envolvente;
  if (std::string pagina = TFunBas::RotuloDePagina(elemento); !pagina.empty()) return pagina;
  return std::string(elemento);
}

std::vector<std::string_view> CamposConEntrada() {
  std::vector<std::string_view> r;
  for (const CampoConClave& c : kCamposConClave) r.push_back(c.elemento);
  return r;
}

namespace {
// A figure the file writes blank ("name=\"\""): no save leaves a number blank (none is written
// 0), so it is told and taken as 0, or as the entry's default where its range has no 0. An
// element the file lacks is an older version's and stays silent.
bool EnBlanco(const platform::XmlNode& nodo) { return TieneValor(nodo) && Valor(nodo).empty(); }

float Vacio(const platform::XmlNode& nodo, std::string_view rotulo) {
  return NumeroVacio(rotulo.empty() ? NombreDeCampo(nodo.name()) : std::string(rotulo), ClaveDeCampo(nodo.name()));
}
}  // namespace

float NumeroVacio(const std::string& rotulo, const TFunBas::Parametro* p, std::optional<float> preset) {
  const bool conCero = !p || (p->minimo <= 0.0f && p->maximo >= 0.0f);
  const bool presetValido =
      preset && (*preset == 0.0f ? conCero : !p || (*preset >= p->minimo && *preset <= p->maximo));
  const float v = presetValido ? *preset : conCero ? 0.0f : p->defecto;
  DiCampo("Valor incorrecto", "El campo '" + rotulo + "' está vacío: se toma un valor de " +
                                  (p ? ConUnidad(v, *p) : TFunBas::FormatoCorto(v)));
  return v;
}

float NumeroDe(const platform::XmlNode& nodo) { return NumeroDe(nodo, {}); }

float NumeroDe(const platform::XmlNode& nodo, std::string_view rotulo) {
  if (EnBlanco(nodo)) return Vacio(nodo, rotulo);
  return NumeroDeCampo(nodo.name(), Valor(nodo), rotulo);
}

const TFunBas::Parametro* EntradaDeCampo(std::string_view elemento) { return ClaveDeCampo(elemento); }

AvisosDeCampos::AvisosDeCampos(Avisos& avisos) : anterior_(tAvisosCampos) { tAvisosCampos = &avisos; }
AvisosDeCampos::~AvisosDeCampos() { tAvisosCampos = anterior_; }

float Numero(std::string_view campo, std::string_view texto) { return NumeroDeCampo(campo, texto); }

float NumeroComoVacio(std::string_view campo, std::string_view texto, float preset) {
  return NumeroDeCampo(campo, texto, {}, preset);
}

std::int32_t NumeroTruncado(std::string_view campo, std::string_view texto) { return TruncadoDeCampo(campo, texto); }

float NumeroEnRango(std::string_view campo, std::string_view texto, const TFunBas::Parametro& p, std::string& aviso,
                    std::optional<float> sustituto) {
  return EnRangoComo(NombreDeCampo(campo), texto, p, aviso, sustituto);
}

namespace {
float EnRangoComo(const std::string& rotulo, std::string_view texto, const TFunBas::Parametro& p, std::string& aviso,
                  std::optional<float> sustituto) {
  aviso.clear();
  if (SinValor(texto)) return 0.0f;
  const platform::NumberText t = platform::readFloat(texto);
  const bool numero = t.problem == platform::NumberProblem::None;
  // Only the range: files write whole numbers with decimals too.
  const float v = numero ? static_cast<float>(t.value) : 0.0f;
  // A count is compared exactly: as a float, 1 000 000 001 would be the end 1e9 and pass,
  // and be cut on the next opening. A real is compared in the precision the field keeps.
  const double exacto = numero ? platform::readNumber(texto).value : 0.0;
  const bool dentro = p.tipo == "entero" ? exacto >= p.minimo && exacto <= p.maximo : v >= p.minimo && v <= p.maximo;
  if (numero && (v == 0.0f || dentro)) return v == 0.0f ? 0.0f : v;
  std::string_view descripcion = p.descripcion;
  while (!descripcion.empty() && descripcion.back() == ' ') descripcion.remove_suffix(1);
  // What a blank takes, where the caller gives it (the use's preset) and the entry takes it.
  const bool conCero = p.minimo <= 0.0f && p.maximo >= 0.0f;
  const float tomado = sustituto && (*sustituto == 0.0f ? conCero : *sustituto >= p.minimo && *sustituto <= p.maximo)
                           ? *sustituto
                           : p.defecto;
  aviso = "El campo '" + rotulo + "' tiene el valor " + std::string(texto) + (numero ? ": " : Defecto(t) + ": ") +
          std::string(descripcion) + " " + TFunBas::TextoRango(p, &ConUnidad) +
          ", se toma un valor de: " + ConUnidad(tomado, p);
  return tomado;
}
}  // namespace

float NumeroDeEntrada(std::string_view campo, std::string_view texto, const TFunBas::Parametro& p) {
  std::string aviso;
  const float v = NumeroEnRango(campo, texto, p, aviso);
  if (!aviso.empty()) {
    const bool numero = platform::readFloat(texto).problem == platform::NumberProblem::None;
    platform::dialog().message(numero ? "Valor fuera de rango" : "Valor incorrecto", aviso, platform::Icon::None);
  }
  return v;
}

std::string ConUnidad(double valor, const TFunBas::Parametro& p) {
  std::string_view unidad = p.unidad;
  while (!unidad.empty() && unidad.front() == ' ') unidad.remove_prefix(1);
  while (!unidad.empty() && unidad.back() == ' ') unidad.remove_suffix(1);
  // The quantities are single precision: 0,9 as typed, not its widened 0,899999976158142.
  return TFunBas::FormatoCorto(static_cast<float>(valor)) + (unidad.empty() ? "" : " " + std::string(unidad));
}

std::string TextoRango(const TFunBas::Parametro& p) {
  // An open end is no figure: only the finite ones are said.
  const bool desde = std::isfinite(p.minimo), hasta = std::isfinite(p.maximo);
  if (desde && hasta) return "entre " + ConUnidad(p.minimo, {}) + " y " + ConUnidad(p.maximo, p);
  if (desde) return "en el rango de " + ConUnidad(p.minimo, p) + " en adelante";
  if (hasta) return "en el rango hasta " + ConUnidad(p.maximo, p);
  return "entre los números";
}

const TFunBas::Parametro& LongitudImportada() {
  static const TFunBas::Parametro p = [] {
    TFunBas::Parametro l = *TFunBas::BuscaParametro("Long");
    l.defecto = 0.0f;
    return l;
  }();
  return p;
}

const TFunBas::Parametro& FactorVapor() {
  // Air is 1; the catalogue's vapour barriers reach 10 000, foils a hundred times more.
  static constexpr TFunBas::Parametro p{"", "El factor de resistencia al vapor", "float", 0.0f, 1000000.0f, 1.0f, " "};
  return p;
}

std::int32_t TruncadoDe(const platform::XmlNode& nodo) { return TruncadoDe(nodo, {}); }

std::int32_t TruncadoDe(const platform::XmlNode& nodo, std::string_view rotulo) {
  if (EnBlanco(nodo)) return Truncado(Vacio(nodo, rotulo));
  return TruncadoDeCampo(nodo.name(), Valor(nodo), rotulo);
}

namespace {
// The leading figures of a text without the blanks between them: how "1 000 m2" is
// written as one number.
std::string CifrasJuntas(std::string_view t) {
  std::string r;
  for (const char c : t) {
    if (c == ' ' || c == '\t') continue;
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != '.' && c != '+' && c != '-') break;
    r.push_back(c);
  }
  return r;
}
}  // namespace

std::optional<double> NumeroInicial(std::string_view texto, std::string* motivo) {
  std::size_t i = 0;
  while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
  std::size_t f = i;
  if (f < texto.size() && (texto[f] == '+' || texto[f] == '-')) ++f;
  const auto digito = [&texto](std::size_t k) {
    return k < texto.size() && std::isdigit(static_cast<unsigned char>(texto[k]));
  };
  const auto separador = [&texto](std::size_t k) { return k < texto.size() && (texto[k] == ',' || texto[k] == '.'); };
  if (!digito(f) && !(separador(f) && digito(f + 1))) return std::nullopt;
  // The number's own characters; what follows them ("m2", " euros") is the file's unit.
  while (digito(f) || (separador(f) && digito(f + 1))) ++f;
  if (f < texto.size() && (texto[f] == 'e' || texto[f] == 'E')) {
    std::size_t g = f + 1;
    if (g < texto.size() && (texto[g] == '+' || texto[g] == '-')) ++g;
    if (digito(g)) {
      while (digito(g)) ++g;
      f = g;
    }
  }
  // "1 000", "6x9", "3 m x 4 m", "10/12", "10-12" and "2 1/2" begin with a number that is
  // only a part of the figure: refused as none of its parts, with how to write it.
  const auto blancos = [&texto](std::size_t k) {
    while (k < texto.size() && (texto[k] == ' ' || texto[k] == '\t')) ++k;
    return k;
  };
  const auto cifra = [&](std::size_t k) { return digito(k) || (separador(k) && digito(k + 1)); };
  const auto finCifras = [&](std::size_t k) {
    while (cifra(k)) ++k;
    return k;
  };
  // A multiplication sign at k: the position after it, or k.
  const auto por = [&texto](std::size_t k) -> std::size_t {
    if (texto.substr(k).starts_with("\xC3\x97")) return k + 2;  // "×"
    if (k < texto.size() && (texto[k] == 'x' || texto[k] == 'X' || texto[k] == '*')) return k + 1;
    return k;
  };
  const std::size_t g = blancos(f);
  // "2 1/2": a whole number and a fraction.
  const std::size_t tras = finCifras(g);
  const bool mixto = cifra(g) && tras < texto.size() && texto[tras] == '/' && digito(blancos(tras + 1));
  const bool otraCifra = cifra(g) && !mixto;
  // "10/12", "10-12": a fraction or a range.
  const bool partes = g < texto.size() && (texto[g] == '/' || texto[g] == '-') && digito(blancos(g + 1));
  // "6x9", or a product of lengths with their units: "3 m x 4 m".
  std::size_t u = g;
  if (por(u) == u)
    while (u < texto.size() &&
           (std::isalpha(static_cast<unsigned char>(texto[u])) || static_cast<unsigned char>(texto[u]) >= 0x80 ||
            (u > g && digito(u))) &&
           por(u) == u)
      ++u;
  u = blancos(u);
  const std::size_t h = por(u);
  const bool producto = h != u && digito(blancos(h));
  if (otraCifra || producto || partes || mixto) {
    if (motivo) {
      std::string_view cifras = texto.substr(i);
      while (!cifras.empty() && (cifras.back() == ' ' || cifras.back() == '\t')) cifras.remove_suffix(1);
      *motivo = "'" + Corta(cifras) + "' no es un solo número" +
                (producto ? " (escriba el resultado de la multiplicación)"
                 : mixto  ? " (escriba la fracción con decimales)"
                 : partes ? " (escriba un solo valor)"
                          : " (escriba " + Corta(CifrasJuntas(texto.substr(i))) + " si es uno solo)");
    }
    return std::nullopt;
  }
  // Typed by a person: "1.200" is refused as twelve hundred or 1,2.
  const platform::NumberText n = platform::readNumber(texto.substr(i, f - i), ',', platform::Points::Typed);
  if (n.problem == platform::NumberProblem::Ambiguous && motivo)
    *motivo = platform::numberProblemText(n, Corta(texto.substr(i, f - i)));
  if (n.problem == platform::NumberProblem::TooLarge) return texto[i] == '-' ? -HUGE_VAL : HUGE_VAL;
  if (n.problem == platform::NumberProblem::TooSmall) return 0.0;
  if (n.problem != platform::NumberProblem::None) return std::nullopt;
  return n.value;
}

std::string Corta(std::string_view t) {
  std::size_t n = std::min<std::size_t>(t.size(), 100);
  while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
  return std::string(t.substr(0, n)) + (n < t.size() ? "..." : "");
}

bool Elige(std::span<const Opcion> opciones, std::string_view texto, std::int32_t& codigo) {
  for (const Opcion& o : opciones)
    if (o.texto == texto) {
      codigo = o.codigo;
      return true;
    }
  return false;
}

namespace {
constexpr std::array<Opcion, 5> kEstanquidad{
    {{"renovh=0.", 0}, {"renovh=05", 1}, {"renovh=1.", 2}, {"renovh=5", 3}, {"renovh=10", 4}}};
constexpr std::array<Opcion, 6> kOrientacion{
    {{"Norte", 0}, {"Oeste", 1}, {"SurOeste", 2}, {"Sur", 3}, {"SurEste", 4}, {"Este", 5}}};

}  // namespace

std::span<const Opcion> OpcionesEstanquidad() { return kEstanquidad; }
std::span<const Opcion> OpcionesOrientacion() { return kOrientacion; }

std::optional<std::int32_t> EnteroEstricto(std::string_view texto) {
  const auto v = platform::parseInt(texto);
  if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

std::optional<std::int32_t> CotaDeTexto(std::string_view texto) {
  if (const auto n = EnteroEstricto(texto)) return n;
  // Any other writing of a whole number ("1e-50" is 0 in single precision, "600,0") is that
  // number; a fraction of a metre is still no altitude.
  const auto v = TFunBas::LeeNumeroCompleto(texto);
  if (!v) return std::nullopt;
  const float f = static_cast<float>(*v);
  // 2^31 is the first float beyond the integer's range.
  if (f != std::trunc(f) || std::fabs(f) >= 2147483648.0f) return std::nullopt;
  return static_cast<std::int32_t>(f);
}

std::string TextoEnteroNoValido(std::string_view texto) {
  return "'" + std::string(texto) + "' no es un número entero válido";
}

std::string TextoFechaNoValida(std::string_view texto) { return "'" + std::string(texto) + "' no es una fecha válida"; }

}  // namespace lector

namespace lector {

void Avisa(Avisos& avisos, std::string texto) {
  for (const std::string& t : avisos)
    if (t == texto) return;
  avisos.push_back(std::move(texto));
}

std::string TextoOpcionDesconocida(std::string_view campo, std::string_view leido, std::string_view queda) {
  return "El campo '" + std::string(campo) + "' tiene el texto '" + std::string(leido) +
         "', que no es ninguna de sus opciones: se mantiene " +
         (queda.empty() ? std::string("su valor por defecto") : "'" + std::string(queda) + "'") + ".";
}

void EligeCampo(std::span<const Opcion> opciones, const platform::XmlNode& nodo, std::int32_t& codigo, Avisos& avisos,
                std::string_view nombre) {
  const std::string texto = Valor(nodo);
  if (Elige(opciones, texto, codigo) || texto.empty()) return;
  std::string queda;
  for (const Opcion& o : opciones)
    if (o.codigo == codigo) {
      queda = o.texto;
      break;
    }
  Avisa(avisos,
        TextoOpcionDesconocida(nombre.empty() ? NombreDeCampo(nodo.name()) : std::string(nombre), texto, queda));
}

void EligeTexto(std::span<const std::string_view> opciones, std::string_view campo, const std::string& leido,
                std::string& texto, Avisos& avisos) {
  for (std::string_view o : opciones)
    if (o == leido) {
      texto = leido;
      return;
    }
  Avisa(avisos, TextoOpcionDesconocida(campo, leido, texto));
}

}  // namespace lector
