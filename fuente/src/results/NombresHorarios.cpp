/*
 * Takes apart and marks the display texts that name the hourly variables, and holds the list of
 * fixed ones. The text is its own key: each function works by plain searches on it, so a change of
 * a label, blank or parenthesis in the list changes what the other functions return. The attribute
 * name comes from the last parenthesis and the last blank before it; the code is that name without
 * its leading digits, and the efficiency names are built from both. Nothing here keeps state, and
 * a text without the expected signs gives an empty string instead of an error.
 */
#include "results/NombresHorarios.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace resultados::horario {

namespace {

// In the order of the tree: the eight fixed groups, the solar thermal group, photovoltaics.
constexpr std::array<std::string_view, 54> kFijas{
    // "Varios"
    "Demanda calef+refrig. DT(kWh)",
    "Dif.Temp.Consigna DIFT(ºC)",
    // "Local"
    "Temp.seca local TSL(ºC)",
    "Temp.húmeda local THL(ºC)",
    "Hum.relativa local FIL(%)",
    "Hum.específica local WL(gr/kg)",
    // "Exterior"
    "Temp.seca TSE(ºC)",
    "Temp.húmeda THE(ºC)",
    "Hum.relativa FIE(%)",
    "Hum.específica WE(gr/kg)",
    "Temp.agua red TWR(ºC)",
    "Rad.directa RDIR(kWh/m2)",
    "Rad.difusa RDIF(kWh/m2)",
    "Rad.total Horizontal RTHz(kWh/m2)",
    "Rad.total Norte RTN(kWh/m2)",
    "Rad.total Este RTE(kWh/m2)",
    "Rad.total Sureste RTSE(kWh/m2)",
    "Rad.total Sur RTS(kWh/m2)",
    "Rad.total Suroeste RTSW(kWh/m2)",
    "Rad.total Oeste RTW(kWh/m2)",
    // "Operacionales y funcionales"
    "Termostato Calefacción TCR(ºC)",
    "Termostato Refrigeración TRR(ºC)",
    "Calor sensible ocupantes DOCUP(kWh)",
    "Calor iluminación DILU(kWh)",
    "Calor equipos DEQU(kWh)",
    "Caudal ventilación QV(m3/h)",
    "Caudal agua a 60ºC CW60(l/h)",
    // "ACS"
    "Demanda DACS(kWh)",
    "Caudal agua caliente CWT(l/h)",
    "Temp. agua caliente TWC(ºC)",
    "Calor aportado defecto DACSD(kWh)",
    "Consumo defecto CACSD(kWh)",
    // "Calefacción"
    "Demanda sensible DCAL(kWh)",
    "Calor aportado defecto DCALD(kWh)",
    "Consumo defecto CCALD(kWh)",
    // "Refrigeración"
    "Demanda sensible DREF(kWh)",
    "Frio sensible aportado defecto DREFD(kWh)",
    "Consumo defecto CREFD(kWh)",
    // "Ventilación"
    "Consumo ventilación CV(Wh)",
    "Calor intercambiado recuperador QIR(kWh)",
    // "Inst.Solar térmica"
    "Rad.total captadores RTC(kWh)",
    "Aporte solar captadores EASC(kWh)",
    "Pérdidas depósito solar PDS(kWh)",
    "Temp.depósito solar TDS1(ºC)",
    "Temp.depósito solar TDS2(ºC)",
    "Temp.depósito solar TDS3(ºC)",
    "Temp.depósito solar TDS4(ºC)",
    "Temp.depósito solar TDS5(ºC)",
    "Pérdidas tuberías captadores PTCS(kWh)",
    "Consumo bomba depósito solar BDEPS(Wh)",
    "Consumo bomba captadores solares BCS(Wh)",
    "Consumo bomba recirculación solar BRECS(Wh)",
    // "Fotovoltaica"
    "Rad.total paneles RTP(kWh)",
    "Aporte solar fotovoltáico ASF(kWh)",
};

}  // namespace

// "Temp.seca TSE(ºC)" is cut before "(" to "Temp.seca TSE", and what follows its last blank is
// "TSE". Without a blank the whole part before "(" is the name.
std::string ParteNombreVariable(std::string_view texto) {
  const std::size_t par = texto.rfind('(');
  if (par == std::string_view::npos) return {};
  const std::string_view antes = texto.substr(0, par);
  const std::size_t blanco = antes.rfind(' ');
  return std::string(blanco == std::string_view::npos ? antes : antes.substr(blanco + 1));
}

std::string ParteUnidadVariable(std::string_view texto) {
  const std::size_t par = texto.rfind('(');
  return par == std::string_view::npos ? std::string() : std::string(texto.substr(par));
}

// "12QACS_CL" gives "QACS_CL"; a name of digits alone gives "". The cast to unsigned char is
// needed because isdigit is undefined for the negative values that accented UTF-8 bytes can have.
std::string CodigoVariable(std::string_view texto) {
  const std::string atributo = ParteNombreVariable(texto);
  std::size_t i = 0;
  while (i < atributo.size() && std::isdigit(static_cast<unsigned char>(atributo[i]))) ++i;
  return atributo.substr(i);
}

// The code has to start at "Rend", as CodigoVariable gives it: for "1RendREF_EV" and "RendREF_EV"
// the system is "1" and the rest "REF_EV", so 'Q' gives "1QTREF_EV". Any selector but 'Q' and 'C'
// joins system and rest with nothing between.
std::string NombreComponenteRendimiento(std::string_view codigo, std::string_view atributo, char selector) {
  const std::size_t rend = atributo.rfind("Rend");
  if (rend == std::string_view::npos) return {};
  // Searching for an empty code would match at the end and take the whole attribute as the system,
  // so it counts as not found.
  const std::size_t pos = codigo.empty() ? std::string_view::npos : atributo.rfind(codigo);
  const std::string sistema(pos == std::string_view::npos ? std::string_view() : atributo.substr(0, pos));
  const std::string resto(atributo.substr(rend + 4));
  if (selector == 'Q') return sistema + (atributo.find("REF") != std::string_view::npos ? "QT" : "Q") + resto;
  if (selector == 'C') return sistema + "C" + resto;
  return sistema + resto;
}

std::string TituloColumnaVariable(std::string_view texto) {
  const std::size_t blanco = texto.rfind(' ');
  return blanco == std::string_view::npos ? std::string() : std::string(texto.substr(blanco + 1));
}

bool EstaMarcada(std::string_view texto) { return texto.find(kMarca) != std::string_view::npos; }

// A marked text loses the mark and whatever stands before it; an unmarked one gains it.
std::string CambiaMarca(std::string_view texto) {
  const std::size_t m = texto.rfind(kMarca);
  if (m == std::string_view::npos) return std::string(kMarca) + std::string(texto);
  return std::string(texto.substr(m + kMarca.size()));
}

// The whole text must match, unit included, so a marked text is not found until CambiaMarca has
// taken the mark off.
bool EsVariableFija(std::string_view texto) { return std::find(kFijas.begin(), kFijas.end(), texto) != kFijas.end(); }

std::span<const std::string_view> VariablesFijas() { return kFijas; }

}  // namespace resultados::horario
