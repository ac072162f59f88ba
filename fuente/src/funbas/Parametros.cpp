#include "funbas/Parametros.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/Dialog.h"
#include "platform/Numbers.h"

namespace TFunBas {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Defaults of "Salto" and "TRefri" are in-range replacement values (the former
// default 80 lay above the range of "Salto" and was a heating temperature for "TRefri").
constexpr std::array<Parametro, 103> kCatalogo{{
    {"Cualquiera", "El valor", "float", -kInf, kInf, 0.0f, " "},
    {"RatioQS", "Ratio calor sensible ocupantes", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"RatioQL", "Ratio calor latente ocupantes", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"RatioVent", "Caudal ventilacion", "entero", -1.0f, 1000000.0f, 1000.0f, " m3/h"},
    {"RatioQIlu", "Ratio iluminación", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"RatioQEqu", "Ratio equipos", "float", 0.0f, 40.0f, 0.0f, " W/m2"},
    {"EVEII", "VEII", "float", 0.5f, 10.0f, 5.0f, " VEII"},
    {"EVEIIMax", "VEIIMax", "float", 0.5f, 10.0f, 5.0f, " VEIIMax"},
    {"Cota", "La cota", "entero", -300.0f, 4000.0f, 0.0f, " m"},
    {"Entero1", "El paso", "entero", 1.0f, 4000.0f, 1.0f, " "},
    {"Area", "El área", "float", 0.0f, 900000.0f, 0.0f, " m2"},
    {"Latitud", "La latitud", "float", -90.0f, 90.0f, 40.0f, " º"},
    {"Long", "La longitud", "float", 0.0f, 1000000.0f, 50.0f, " m"},
    {"Volumen", "El volumen", "float", 0.0f, 3000000.0f, 0.0f, " m3"},
    {"CoefU", "El coeficiente de transferencia de calor", "float", 0.0f, 10.0f, 1.0f, " W/m2K"},
    {"CoefUH", "El coeficiente de transferencia de calor", "float", 0.0f, 6.0f, 5.0f, " W/m2K"},
    {"Renov", "El nº de renovaciones", "float", 0.0f, 30.0f, 0.5f, " Renov/h"},
    {"Resist", "La resistencia térmica", "float", 0.0f, 10.0f, 1.0f, " m2K/W"},
    {"FSCristal", "El factor solar del cristal", "float", 0.0f, 0.9f, 0.8f, " "},
    {"Var", "Esta variable", "float", 0.0f, 1.0f, 1.0f, " "},
    {"Sombra", "El porcentaje sombra", "float", 0.0f, 100.0f, 0.0f, " %"},
    {"FMarco", "La fracción de marco", "float", 0.0f, 100.0f, 10.0f, " %"},
    {"NVentanas", "El nº de ventanas", "entero", 0.0f, 999.0f, 0.0f, " "},
    {"TCalef", "La temperatura de impulsion del sistema de calefacción", "entero", 1.0f, 95.0f, 80.0f, " ºC"},
    {"Salto", "El salto de temperatura debe estar entre 1 y 20", "entero", 1.0f, 20.0f, 5.0f, " ºC"},
    {"TACS", "La temperatura de impulsion del sistema de ACS", "entero", 45.0f, 60.0f, 50.0f, " ºC"},
    {"TRefri", "La temperatura de impulsion del sistema de refrigeración", "entero", 1.0f, 95.0f, 7.0f, " ºC"},
    {"SaltoP", "El salto de presiones", "entero", 0.0f, 10000.0f, 80.0f, " Pa"},
    {"DP", "El salto de presiones", "entero", 0.0f, 100.0f, 6.0f, " m.c.a"},
    {"DT", "El salto de temperaturas", "float", 0.0f, 100.0f, 6.0f, " ºC"},
    {"DPVent", "El salto de presiones", "entero", 0.0f, 10000.0f, 120.0f, " Pa"},
    {"DWVent", "Consumo ventilador", "entero", 0.0f, 10000.0f, 120.0f, " W"},
    {"Teminrec", "Temp.min acción by-pass", "float", -30.0f, 50.0f, 15.0f, " ºC"},
    {"Temaxrec", "Temp.max acción by-pass", "float", -30.0f, 50.0f, 30.0f, " ºC"},
    // A block ventilated unit by unit has as many units as dwellings: no cap at 50.
    {"NEquiposVent", "Nº equipos ventilación", "entero", 1.0f, 100000.0f, 1.0f, " nº"},
    {"RendVent", "El rendimiento", "float", 0.3f, 1.0f, 0.6f, ""},
    {"VolumenAcu", "El volumen del acumulador", "entero", 0.0f, 500000.0f, 100.0f, " litros"},
    {"UA", "El valor del UA", "float", 0.0f, 200.0f, 1.0f, " W/K"},
    {"PotIlu", "El valor de la PotIlu/m2", "float", 0.0f, 26.0f, 5.0f, " W/m2"},
    {"EVEIIIlu", "El valor de la EVEIIIlu", "float", 0.0f, 11.0f, 5.0f, " "},
    {"Tbaja", "La temperatura mínima depósito", "entero", 45.0f, 90.0f, 45.0f, " ºC"},
    {"Talta", "La temperatura máxima depósito", "entero", 46.0f, 90.0f, 60.0f, " ºC"},
    {"PotACS", "La potencia térmica ACS", "float", 0.01f, 99999.0f, 24.0f, " kW"},
    {"Rend1_2", "El rendimiento", "float", 0.5f, 1.1f, 0.95f, " "},  // condensing boilers up to 110 %
    {"Rend8", "El rendimiento", "float", 0.5f, 8.0f, 3.0f, " "},
    {"RendV", "El rendimiento", "float", 0.5f, 1.0f, 0.6f, " "},
    {"RendB", "El rendimiento", "float", 0.3f, 1.0f, 0.6f, " "},
    {"PotBCACS", "La potencia de la BCACS", "float", 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCACS", "La potencia consumida de la BCACS", "float", 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotCale", "La potencia de calefacción", "float", 0.01f, 99999.0f, 24.0f, " kW"},
    {"RendCale", "El rendimiento de calefacción", "float", 0.6f, 1.2f, 0.95f, " "},
    {"PotBCCale", "La potencia de BC calefacción", "float", 0.01f, 99999.0f, 10.0f, " kW"},
    {"ConBCCale", "La potencia consumida de la BCCale", "float", 0.01f, 99999.0f, 4.0f, " kW"},
    {"PotElecCale", "La potencia eléctrica calefacción", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"ConElecCale", "La potencia eléctrica consumida en calefacción", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"RendGeneral", "El rendimiento", "float", 0.6f, 6.0f, 1.0f, " "},
    {"QTRef", "La potencia térmica total en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"QSRef", "La potencia térmica sensible en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"CSRef", "La potencia térmica consumida en refrigeración", "float", 0.01f, 99999.0f, 2.0f, " kW"},
    {"QTCal", "La potencia térmica total en calefacción", "float", 0.0f, 99999.0f, 2.0f, " kW"},
    {"CTCal", "La potencia térmica total en calefacción", "float", 0.0f, 99999.0f, 2.0f, " kW"},
    {"Valor", "El valor", "float", -kInf, kInf, 1.0f, " "},
    {"DormitoriosDobles", "El nº de dormitorios dobles", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"DormitoriosSimples", "El nº de dormitorios simples", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"EstarComedor", "El nº de estar/Comedor", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"CuartoBano", "El nº de cuartos de baño", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"Cocina", "La superficie de la cocina", "float", 0.0f, 1000000000.0f, 10.0f, " m2"},
    {"NViviendas", "El nº de viviendas", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"Puente", "La pérdida lineal del puente", "float", -1.0f, 2.0f, 0.3f, " W/mK"},
    // A temperature factor lies between 0 and 1; its default is the one the bridges always used.
    {"FactorPuente", "El factor de temperatura del puente", "float", 0.0f, 1.0f, 0.3f, " "},
    {"CoefVinfCaja", "La infiltración de la caja de persianas", "float", 0.0f, 5.0f, 1.0f, " m3/hm"},
    {"CoefUCaja", "El coef. de transferencia de calor de la caja de persianas", "float", 0.0f, 5.0f, 2.0f, " W/m2K"},
    {"Permeabilidad", "La permeabilidad de la ventana", "entero", 0.0f, 5000.0f, 27.0f, " m3/hm2"},
    {"HE", "El coef. de convección-radiación exterior", "float", 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"HI", "El coef. de convección-radiación interior", "float", 0.0f, 9999.0f, 10.0f, " W/m2K"},
    {"Den", "La densidad", "entero", 1.0f, 9999.0f, 1000.0f, " kg/m3"},
    {"CP", "El calor específico", "entero", 1.0f, 9999.0f, 1000.0f, " J/kgK"},
    {"K", "La conductividad", "float", 0.00001f, 9999.0f, 1.0f, " W/mK"},
    {"Resistcapa", "La resistencia térmica de la capa", "float", 0.00001f, 9999.0f, 1.0f, " m2K/W"},
    {"Espesor", "El espesor", "float", 0.00001f, 9999.0f, 0.01f, " m"},
    {"EspesorTerreno", "El espesor", "float", 0.00001f, 9999.0f, 0.2f, " m"},
    {"ResisvT", "La resistencia al paso vapor", "float", 0.00001f, 9999.0f, 0.01f, " MNs/gm"},
    {"LongPer", "La longPer", "float", 0.00001f, 9999.0f, 0.2f, " m"},
    {"EspesorNuevo", "El espesor", "float", 0.00001f, 1.0f, 0.1f, " m"},
    {"CaudalV", "El caudal", "entero", 0.0f, 500000.0f, 300.0f, " m3/h"},
    {"VEEI", "El VEEI", "float", 0.0f, 20.0f, 6.0f, " "},
    {"Forjado", "El espesor del forjado", "float", 0.1f, 0.5f, 0.2f, " m"},
    {"AnchuraPilar", "La anchura del pilar", "float", 0.1f, 0.5f, 0.3f, " m"},
    {"Consumo_agua_litros_dias", "El consumo de agua al día", "entero", 0.0f, 10000000.0f, 100.0f, " l/dia"},
    {"Porcentaje_solar", "El porcentaje solar", "float", 0.0f, 100.0f, 50.0f, " %"},
    {"kWh_ano_Fotovoltaico", "La aportación fotovoltáica", "entero", 0.0f, 10000000.0f, 0.0f, " kWh/ano"},
    {"EfiRecuperador", "La eficiencia del recuperador", "entero", 0.0f, 100.0f, 0.0f, " %"},
    {"ERelaMasa", "La relación masas de aire del recuperador", "float", 0.0f, 1.0f, 1.0f, " "},
    {"NEquipos", "El nº de equipos", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"PerCalor_m", "La pérdida de calor por metro", "float", 0.0f, 10.0f, 1.0f, "W/m"},
    {"PerDeposito", "La pérdida de calor ", "float", 0.0f, 1000.0f, 1.0f, "W"},
    {"Perextint_m", "La pérdida de eficiencia por metro", "float", 0.0f, 10.0f, 1.0f, "%"},
    {"NEmisores", "El nº de emisores", "entero", 0.0f, 1000000000.0f, 1.0f, " "},
    {"LD", "Relación altura/diámetro para el depósito (esbeltez)", "float", 0.1f, 10.0f, 1.0f, " "},
    {"TextCamb", "La temp. exterior cambio Bomba Calor a Caldera", "float", -30.0f, 30.0f, 7.0f, " ºC"},
    {"TminUTAP", "La temperatura mínima salida UTAP", "entero", 10.0f, 25.0f, 15.0f, " ºC"},
    {"TmaxUTAP", "La temperatura máxima salida UTAP", "entero", 20.0f, 50.0f, 25.0f, " ºC"},
    {"TminFreeCooling", "La temperatura mínima FreeCooling", "entero", 10.0f, 20.0f, 15.0f, " ºC"},
}};

// "1.234,5" is how Spanish writes one thousand two hundred thirty-four and a half:
// with a comma after them, the points group thousands and go. A point after the
// comma (or a second comma) makes the text no number: it is never cut there.
std::optional<std::string> SinAgrupar(std::string_view texto) {
  const std::size_t coma = texto.find(',');
  if (coma == std::string_view::npos || texto.find('.') == std::string_view::npos) return std::string(texto);
  if (texto.find('.', coma) != std::string_view::npos || texto.find(',', coma + 1) != std::string_view::npos)
    return std::nullopt;
  std::string s;
  for (char c : texto)
    if (c != '.') s += c;
  return s;
}

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Without the blanks on both sides.
std::string Recortado(std::string_view t) {
  std::size_t a = 0, b = t.size();
  while (a < b && EsBlanco(t[a])) ++a;
  while (b > a && EsBlanco(t[b - 1])) --b;
  return std::string(t.substr(a, b - a));
}

std::string_view SinBlancosIniciales(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && EsBlanco(t[i])) ++i;
  return t.substr(i);
}

// A number with the unit one blank after it; a blank unit adds nothing.
std::string ConUnidad(double valor, std::string_view unidad) {
  const std::string u = Recortado(unidad);
  return FormatoGeneral(valor) + (u.empty() ? "" : " " + u);
}

void Avisa(const std::string& titulo, const Parametro& p, float tomado) {
  const std::string texto = Recortado(p.descripcion) + ", debe estar entre " + ConUnidad(p.minimo, p.unidad) + " y " +
                            ConUnidad(p.maximo, p.unidad) + ", se toma un valor de: " + ConUnidad(tomado, p.unidad);
  platform::dialog().message(titulo, texto, platform::Icon::None);
}

}  // namespace

std::span<const Parametro> Catalogo() { return kCatalogo; }

const Parametro* BuscaParametro(std::string_view clave) {
  for (const Parametro& p : kCatalogo)
    if (p.clave == clave) return &p;
  return nullptr;
}

double LeeReal(std::string_view texto) {
  std::string_view t = SinBlancosIniciales(texto);
  bool negativo = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativo = t[0] == '-';
    t.remove_prefix(1);
  }
  // from_chars would take a second sign; atof does not.
  if (t.empty() || t[0] == '+' || t[0] == '-') return 0.0;
  double v = 0.0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity, underflow as zero, as atof does.
    std::size_t i = 0;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) ++i;
    bool grande = false;
    for (std::size_t k = 0; k < i; ++k)
      if (t[k] >= '1' && t[k] <= '9') {
        grande = true;
        break;
      }
    const std::string_view resto = t.substr(i);
    const bool expNegativo = resto.size() > 1 && (resto[0] == 'e' || resto[0] == 'E') && resto[1] == '-';
    v = (grande && !expNegativo) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    v = 0.0;
  }
  return negativo ? -v : v;
}

long long LeeEntero(std::string_view texto) {
  std::string_view t = SinBlancosIniciales(texto);
  bool negativo = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativo = t[0] == '-';
    t.remove_prefix(1);
  }
  // Saturates instead of the undefined result of atol beyond its range.
  constexpr long long kMax = std::numeric_limits<long long>::max();
  long long n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    const int d = c - '0';
    if (n > (kMax - d) / 10) {
      n = kMax;
      continue;
    }
    n = n * 10 + d;
  }
  return negativo ? -n : n;
}

std::optional<float> NumeroEnRango(std::string_view texto, double minimo, double maximo, bool positivo) {
  const std::optional<double> v = platform::parseDouble(texto);
  if (!v || !std::isfinite(static_cast<float>(*v)) || *v < minimo || *v > maximo || (positivo && !(*v > 0.0)))
    return std::nullopt;
  return static_cast<float>(*v);
}

std::string FormatoGeneral(double valor) {
  return platform::formatNumber(valor, {.notation = platform::NumberFormat::Notation::General,
                                        .precision = 15,
                                        .separator = ',',
                                        .scientificWhenWide = true,
                                        .nonFinite = platform::NumberFormat::NonFinite::Name});
}

namespace {

// The value a text takes for a quantity and the refusals on the way, each with
// the value it took (none: the text was taken as it stands).
struct Evaluacion {
  struct Rechazo {
    const char* titulo = nullptr;
    float tomado = 0.0f;
  };
  float valor = 0.0f;
  std::array<Rechazo, 3> avisos{};
  int numAvisos = 0;
  void Avisa(const char* titulo, float tomado) { avisos[static_cast<std::size_t>(numAvisos++)] = {titulo, tomado}; }
};

// The text of a number as LeeReal reads it (no grouping, a point for the comma,
// no blanks around), when the whole text is one number; nothing otherwise.
std::optional<std::string> TextoDeNumero(std::string_view texto) {
  const std::optional<std::string> sinGrupos = SinAgrupar(texto);
  if (!sinGrupos) return std::nullopt;
  std::string t = Recortado(*sinGrupos);
  for (char& c : t)
    if (c == ',') c = '.';
  // Digits, one decimal point and an exponent only: no words ("inf", "nan"), no blanks,
  // nothing after the number.
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digitos = 0, puntos = 0;
  for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'); ++i)
    t[i] == '.' ? ++puntos : ++digitos;
  if (digitos == 0 || puntos > 1) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t inicio = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == inicio) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  return t;
}

Evaluacion Evalua(std::string texto, const Parametro& p) {
  Evaluacion r;
  const std::optional<std::string> numero = TextoDeNumero(texto);
  if (!numero) {
    r.valor = p.defecto;
    r.Avisa(p.tipo == "entero" ? "Se espera un nº entero y no una letra" : "Se espera un nº real y no una letra",
            r.valor);
    return r;
  }
  texto = *numero;
  const double leido = LeeReal(texto);
  // A single-precision field holds nothing beyond its range: such a text is
  // refused, whatever the key allows.
  if (std::fabs(leido) > std::numeric_limits<float>::max()) {
    r.valor = p.defecto;
    r.Avisa(leido > 0 ? "Se espera un menor o igual al máximo" : "Se espera un mayor o igual al mínimo", r.valor);
    return r;
  }
  float v = static_cast<float>(leido);
  const long long n = LeeEntero(texto);

  std::string_view clase = (static_cast<float>(n) == v) ? "entero" : "float";
  // A zero written with a decimal point or an exponent is a real zero.
  if (v == 0.0f) {
    v = 0.0f;  // "-0" is zero
    clase = texto.find_first_of(".eE") == std::string::npos ? "entero" : "float";
  }

  if (clase != p.tipo) {
    if (p.tipo == "entero" && clase == "float") {
      v = static_cast<float>(n);
      r.Avisa("Se espera un nº entero y no un real", v);
    } else if (p.tipo == "entero" && clase == "letra") {
      v = p.defecto;
      r.Avisa("Se espera un nº entero y no una letra", v);
    } else if (p.tipo == "float" && clase == "letra") {
      v = p.defecto;
      r.Avisa("Se espera un nº real y no una letra", v);
    }
  }
  if (p.minimo > v) {
    v = p.defecto;
    r.Avisa("Se espera un mayor o igual al mínimo", v);
  }
  if (!(p.maximo >= v)) {
    v = p.defecto;
    r.Avisa("Se espera un menor o igual al máximo", v);
  }
  r.valor = v;
  return r;
}

const Parametro& ParametroDe(const std::string& clave) {
  const Parametro* encontrado = BuscaParametro(clave);
  return encontrado ? *encontrado : kCatalogo[0];
}

}  // namespace

float ValidaParametro(std::string texto, std::string clave) {
  const Parametro& p = ParametroDe(clave);
  const Evaluacion r = Evalua(std::move(texto), p);
  for (int i = 0; i < r.numAvisos; ++i) {
    const auto& a = r.avisos[static_cast<std::size_t>(i)];
    Avisa(a.titulo, p, a.tomado);
  }
  return r.valor;
}

bool ParametroAceptado(std::string texto, std::string clave) {
  return Evalua(std::move(texto), ParametroDe(clave)).numAvisos == 0;
}

float LeeNumero(std::string_view texto) {
  if (texto == "0" || texto.empty() || texto == "00") return 0.0f;
  return ValidaParametro(std::string(texto), "Cualquiera");
}

std::string ComaAPunto(std::string_view texto) {
  std::string s(texto);
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i] == ',') s[i] = '.';
  return s;
}

float NumeroDeTexto(std::string_view texto) {
  const std::optional<double> v = LeeNumeroCompleto(texto);
  return v && std::fabs(*v) <= std::numeric_limits<float>::max() ? static_cast<float>(*v) : 0.0f;
}

std::optional<double> LeeNumeroCompleto(std::string_view texto) {
  // LeeReal reads it as atof does: beyond the range an infinity, below it zero.
  const std::optional<std::string> t = TextoDeNumero(texto);
  return t ? std::optional<double>(LeeReal(*t)) : std::nullopt;
}

}  // namespace TFunBas
