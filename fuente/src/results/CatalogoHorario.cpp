/*
 * Builds the tree of hourly variables and flattens it into the chart pages' lists.
 * RellenaArbolVariables lists the fixed groups first, then one heading per residential service,
 * then solar thermal and photovoltaic, when the building has them. Static tables drive it:
 * kBloquesPorTipo picks the candidate blocks for a service type, and a candidate is listed when
 * its numbered attribute is set in the first hour. RellenaCombosVariables needs nothing but the
 * finished tree and relies on the node levels set there. The group tables address VariablesFijas
 * by position, so their numbers and its order must change together.
 */
#include "results/CatalogoHorario.h"

#include <span>
#include <string_view>

#include "engine/HorasCorrida.h"
#include "model/BaseCalculo.h"
#include "model/Edificio.h"
#include "model/SistemaResidencial.h"
#include "results/NombresHorarios.h"

namespace resultados::horario {

namespace {

// The codigo is an attribute name without its system number. The etiqueta ends in a space because
// the numbered attribute is joined straight onto it, with the unidad after that.
struct Candidato {
  std::string_view codigo, etiqueta, unidad;
};

// Array order is display order. A row whose attribute was not written is skipped, so the table can
// name every kind of equipment without the tree showing them all.
constexpr Candidato kBloqueA[] = {
    {"QACS_CL", "Calor aporte Calentador ", "(kWh)"},
    {"CACS_CL", "Consumo Calentador ", "(kWh)"},
    {"RendACS_CL", "Rendimiento Calentador ", "()"},
    {"QACS_BCD", "Calor BC Dedicada ", "(kWh)"},
    {"CACS_BCD", "Consumo BC Dedicada  ", "(kWh)"},
    {"RendACS_BCD", "COP BC Dedicada ", "()"},
    {"QACS_BC", "Calor Bomba Calor ", "(kWh)"},
    {"CACS_BC", "Consumo Bomba Calor ", "(kWh)"},
    {"RendACS_BC", "COP Bomba Calor ", "()"},
    {"QACS_RA", "Resistencia Apoyo ", "(kWh)"},
    {"QACS_CA", "Calor aporte Caldera ", "(kWh)"},
    {"CACS_CA", "Consumo Caldera ", "(kWh)"},
    {"RendACS_CA", "Rendimiento Caldera ", "()"},
    {"QACS_TE", "Calor aporte Termo ", "(kWh)"},
    {"CACS_TE", "Consumo Termo ", "(kWh)"},
    {"RendACS_TE", "Rendimiento Termo ", "()"},
    {"QACS_IE", "Calor aporte Interacumulador ", "(kWh)"},
    {"CACS_IE", "Consumo Interacumulador ", "(kWh)"},
    {"RendACS_IE", "Rendimiento Interacumulador ", "()"},
};
// For the combined hot-water and heating service, whose codes carry ACC where kBloqueA has ACS. A
// code must match the written attribute exactly, or its row silently never appears.
constexpr Candidato kBloqueB[] = {
    {"QACC_CA", "Calor aporte Caldera ", "(kWh)"},      {"CACC_CA", "Consumo Caldera ", "(kWh)"},
    {"RendACC_CA", "Rendimiento Caldera ", "()"},       {"QACC_BC", "Calor Bomba Calor ", "(kWh)"},
    {"CACC_BC", "Consumo Bomba Calor ", "(kWh)"},       {"RendACC_BC", "COP Bomba Calor ", "()"},
    {"QACC_CM", "Calor Caldera Mixta ", "(kWh)"},       {"CACC_CM", "Consumo Caldera Mixta ", "(kWh)"},
    {"RendACC_CM", "Rendimiento Caldera Mixta ", "()"}, {"QACC_RA", "Resistencia Apoyo ", "(kWh)"},
};
// Shared by both hot-water service types. The five TD rows have the same label, so the code inside
// the final text is what tells them apart.
constexpr Candidato kBloqueC[] = {
    {"TD1_", "Temp.salida depósito acs ", "(ºC)"},
    {"TD2_", "Temp.salida depósito acs ", "(ºC)"},
    {"TD3_", "Temp.salida depósito acs ", "(ºC)"},
    {"TD4_", "Temp.salida depósito acs ", "(ºC)"},
    {"TD5_", "Temp.salida depósito acs ", "(ºC)"},
    {"PDACS", "Pérdidas depósito acs ", "(kWh)"},
    {"PRET", "Pérdidas retorno ", "(kWh)"},
    {"WRET", "Consumo bomba retorno ", "(Wh)"},
    {"WGEN1", "Consumo bomba generador 1 ", "(Wh)"},
    {"WGEN2", "Consumo bomba generador 2 ", "(Wh)"},
    {"WDEP", "Consumo bomba depósito ", "(Wh)"},
    {"WINT", "Consumo bomba intercambiador ", "(Wh)"},
    {"WSBZ", "Consumo bomba zona calefacción ", "(Wh)"},
};
// Used for heating alone and, followed by kBloqueE, for heating with cooling. The codes differ
// from the cooling ones (CAL against REF), so both blocks can be tested for the same system
// number.
constexpr Candidato kBloqueD[] = {
    {"QCAL_CA", "Calor aporte Caldera ", "(kWh)"},
    {"CCAL_CA", "Consumo Caldera ", "(kWh)"},
    {"RendCAL_CA", "Rendimiento Caldera ", "()"},
    {"QCAL_BC", "Calor Bomba Calor Aire-Agua ", "(kWh)"},
    {"CCAL_BC", "Consumo Bomba Calor Aire-Agua ", "(kWh)"},
    {"RendCAL_BC", "COP Bomba Calor Aire-Agua ", "()"},
    {"QCAL_RE", "Calor Radiadores Eléctricos ", "(kWh)"},
    {"CCAL_RE", "Consumo Radiadores Eléctricos ", "(kWh)"},
    {"RendCAL_RE", "Rendimiento Radiadores Eléctricos ", "()"},
    {"RendCAL_EV", "COP Equipo Ventana ", "()"},
    {"QCAL_ES", "Calor Equipo Split ", "(kWh)"},
    {"CCAL_ES", "Consumo Equipo Split ", "(kWh)"},
    {"RendCAL_ES", "COP Equipo Split ", "()"},
    {"QCAL_EC", "Calor Equipo Conductos ", "(kWh)"},
    {"CCAL_EC", "Consumo Equipo Conductos ", "(kWh)"},
    {"RendCAL_EC", "COP Equipo Conductos ", "()"},
    {"QCAL_VRV", "Calor Caudal refrigerante variable ", "(kWh)"},
    {"CCAL_VRV", "Consumo Caudal refrigerante variable ", "(kWh)"},
    {"RendCAL_VRV", "COP Caudal refrigerante variable ", "()"},
    {"QCAL_REW", "Calor E.Rend.Est.Agua ", "(kWh)"},
    {"CCAL_REW", "Consumo E.Rend.Est.Agua ", "(kWh)"},
    {"RendCAL_REW", "COP E.Rend.Est.Agua ", "()"},
    {"QCAL_RER", "Calor E.Rend.Estacional ", "(kWh)"},
    {"CCAL_RER", "Consumo E.Rend.Estacional ", "(kWh)"},
    {"RendCAL_RER", "COP E.Rend.Estacionale ", "()"},
    {"QCAL_EV", "Calor Equipo Ventana ", "(kWh)"},
    {"CCAL_EV", "Consumo Equipo Ventana ", "(kWh)"},
};
// Cooling rows give sensible (QREF) and total (QTREF) cold separately, beside consumption and EER.
constexpr Candidato kBloqueE[] = {
    {"QREF_EV", "Frio Sensible Equipo Ventana ", "(kWh)"},
    {"QTREF_EV", "Frio Total Equipo Ventana ", "(kWh)"},
    {"CREF_EV", "Consumo Equipo Ventana ", "(kWh)"},
    {"RendREF_EV", "EER Equipo Ventana ", "()"},
    {"QREF_ES", "Frio Sensible Equipo Split ", "(kWh)"},
    {"QTREF_ES", "Frio Total Equipo Split ", "(kWh)"},
    {"CREF_ES", "Consumo Equipo Split ", "(kWh)"},
    {"RendREF_ES", "EER Equipo Split ", "()"},
    {"QREF_EC", "Frio Sensible Equipo Conductos ", "(kWh)"},
    {"QTREF_EC", "Frio Total Equipo Conductos ", "(kWh)"},
    {"CREF_EC", "Consumo Equipo Conductos ", "(kWh)"},
    {"RendREF_EC", "EER Equipo Conductos ", "()"},
    {"QREF_VRV", "Frio Sensible Caudal refrigerante variable ", "(kWh)"},
    {"QTREF_VRV", "Frio Total Caudal refrigerante variable ", "(kWh)"},
    {"CREF_VRV", "Consumo Caudal refrigerante variable ", "(kWh)"},
    {"RendREF_VRV", "EER Caudal refrigerante variable ", "()"},
    {"QREF_EM", "Frio Sensible Equipo MultiSplit ", "(kWh)"},
    {"QTREF_EM", "Frio Total Equipo MultiSplit ", "(kWh)"},
    {"CREF_EM", "Consumo Equipo MultiSplit ", "(kWh)"},
    {"RendREF_EM", "EER Equipo MultiSplit ", "()"},
    {"QREF_BC", "Frio Sensible Bomba Calor Aire-Agua ", "(kWh)"},
    {"QTREF_BC", "Frio Total Bomba Calor Aire-Agua ", "(kWh)"},
    {"CREF_BC", "Consumo Equipo Bomba Calor Aire-Agua ", "(kWh)"},
    {"RendREF_BC", "EER Equipo Bomba Calor Aire-Agua ", "()"},
    {"QREF_RER", "Frio sensible E.Rend.Estacional ", "(kWh)"},
    {"CREF_RER", "Consumo E.Rend.Estacional ", "(kWh)"},
    {"QTREF_RER", "Frio total E.Rend.Estacional ", "(kWh)"},
    {"RendREF_RER", "EER E.Rend.Estacional ", "()"},
    {"QREF_REW", "Frio sensible E.Rend.Est.Agua ", "(kWh)"},
    {"CREF_REW", "Consumo E.Rend.Est.Agua ", "(kWh)"},
    {"QTREF_REW", "Frio total E.Rend.Est.Agua ", "(kWh)"},
    {"RendREF_REW", "EER E.Rend.Est.Agua ", "()"},
};
// Pumps and fans of a service that does one job, heating or cooling. Three of these codes are also
// in kBloqueC under other labels, but no service type uses both blocks.
constexpr Candidato kBloqueF[] = {
    {"WSBZ", "Bomba distribución ", "(Wh)"},
    {"WGEN1", "Bomba generador 1 ", "(Wh)"},
    {"WGEN2", "Bomba generador 2 ", "(Wh)"},
    {"WVEMI", "Consumo ventiladores UT ", "(kWh)"},
};
// When one service both heats and cools, its auxiliaries are split by a final C or R in the code.
// The labels repeat, so that letter is the visible difference: 1WGEN1C against 1WGEN1R.
constexpr Candidato kBloqueG[] = {
    {"WSBZC", "Bomba distribución ", "(Wh)"}, {"WGEN1C", "Bomba generador 1 ", "(Wh)"},
    {"WGEN2C", "Bomba generador 2 ", "(Wh)"}, {"WVEMIC", "Consumo ventiladores UT ", "(kWh)"},
    {"WSBZR", "Bomba distribución ", "(Wh)"}, {"WGEN1R", "Bomba generador 1 ", "(Wh)"},
    {"WGEN2R", "Bomba generador 2 ", "(Wh)"}, {"WVEMIR", "Consumo ventiladores UT ", "(kWh)"},
};

// The blocks each service kind goes through, in order.
struct BloquesTipo {
  // Compared as a whole string with GetTipo, so "ACS" does not match "ACS+Calefaccion". A type
  // without a row here still gets its headings, but no variables.
  std::string_view tipo;
  // Unused places hold an empty span, over which the listing loop simply does nothing.
  std::span<const Candidato> bloques[3];
};
const BloquesTipo kBloquesPorTipo[] = {
    {"ACS", {kBloqueA, kBloqueC, {}}},
    {"ACS+Calefaccion", {kBloqueB, kBloqueC, {}}},
    {"Calefaccion", {kBloqueD, kBloqueF, {}}},
    {"Refrigeracion", {kBloqueE, kBloqueF, {}}},
    {"Calefaccion+Refrigeracion", {kBloqueD, kBloqueE, kBloqueG}},
};

// The fixed groups: a title and a run of the fixed variables.
struct Grupo {
  std::string_view titulo;
  // Zero-based position in VariablesFijas and number of entries taken from there.
  std::size_t primera, cuantas;
};
// The runs are contiguous: each starts where the previous one ends, as in 6 + 14 = 20, and the
// last ends at 38 + 2 = 40, where the solar variables begin. Inserting a fixed variable shifts
// every later run and the two constants below.
constexpr Grupo kGruposFijos[] = {
    {"Varios", 0, 2}, {"Local", 2, 4},        {"Exterior", 6, 14},      {"Operacionales y funcionales", 20, 7},
    {"ACS", 27, 5},   {"Calefacción", 32, 3}, {"Refrigeración", 35, 3}, {"Ventilación", 38, 2},
};
// Solar takes the twelve entries 40 to 51, and photovoltaic runs from 52 to the end of the list.
constexpr std::size_t kPrimeraSolar = 40, kPrimeraFotovoltaica = 52;
// The solar variables listed only when the first hour holds an attribute ("" always).
constexpr std::string_view kCondicionSolar[12] = {"",    "",    "PDS", "PDS",   "PDS", "PDS",
                                                  "PDS", "PDS", "",    "WDEPS", "",    "WRECS"};

// A system variable counts as present if its column exists and was set at index 1. One first
// written in a later hour is therefore not listed.
bool EnPrimeraHora(const engine::HorasCorrida* horas, std::string_view atributo) {
  if (!horas) return false;
  const engine::HorasCorrida::Columna* c = horas->Busca(atributo);
  return c && c->puesto[1];
}
// A whole-building attribute, also where the writers numbered it by system.
bool EnPrimeraHoraSinNumero(const engine::HorasCorrida* horas, std::string_view atributo) {
  if (!horas) return false;
  // One system with the attribute set is enough, since the variable stands for the whole building.
  for (const engine::HorasCorrida::Columna* c : horas->BuscaNumeradas(atributo))
    if (c->puesto[1]) return true;
  return false;
}

}  // namespace

ArbolVariables RellenaArbolVariables(const Edificio& e, const engine::HorasCorrida* horas) {
  ArbolVariables a;
  // The entries are views; each is copied into a string of its own, so the tree does not depend on
  // this storage.
  const std::span<const std::string_view> fijas = VariablesFijas();
  for (const Grupo& g : kGruposFijos) {
    a.push_back({0, std::string(g.titulo)});
    // The subspan call does not check its range, so VariablesFijas must have at least as many
    // entries as the groups cover.
    for (std::string_view v : fijas.subspan(g.primera, g.cuantas)) a.push_back({1, std::string(v)});
  }
  for (int s = 0; s < e.NumSistemasResidenciales(); ++s) {
    const SistemaResidencial& sis = *e.GetSistemaResidencial(s);
    const std::string tipo = sis.GetTipo();
    // Pushed before the installation check, so a service without installations still shows its
    // heading.
    a.push_back({0, "Instalación " + tipo});
    // A service without installations has no equipment to list.
    if (sis.NumInstalaciones() == 0) continue;
    // The equipment heading comes from the first installation alone; further ones are not looked
    // at.
    const Instalaciones& inst = *sis.GetInstalacion(0);
    a.push_back({1, inst.Seleccion + " (" + std::to_string(inst.NEquipos) + " equipos)"});
    // Services are indexed from 0 but attributes are numbered from 1: s = 0 with code QACS_CL
    // looks for "1QACS_CL".
    const std::string numero = std::to_string(s + 1);
    for (const BloquesTipo& b : kBloquesPorTipo) {
      if (b.tipo != tipo) continue;
      for (std::span<const Candidato> bloque : b.bloques)
        for (const Candidato& c : bloque) {
          const std::string atributo = numero + std::string(c.codigo);
          // A hit gives a text such as "Calor aporte Calentador 1QACS_CL(kWh)", with the attribute
          // name kept whole inside it.
          if (EnPrimeraHora(horas, atributo))
            a.push_back({2, std::string(c.etiqueta) + atributo + std::string(c.unidad)});
        }
    }
  }
  // Delivered solar energy of the year, month by month in single precision.
  float solar = 0.0f;
  // Without a calculation record the sum stays at zero and the solar group is left out.
  if (const CalculoBase* c = e.GetCalculoBase()) {
    const BaseCalculo& bc = c->GetBaseCalculo();
    // Months are at 1 to 12. Each month's net is taken first and then added: 100 captured with
    // losses of 10 and 5 adds 85.
    for (std::size_t m = 1; m <= 12; ++m)
      solar += bc.Mes(MensualBC::EnergiaCaptada)[m] - bc.Mes(MensualBC::PerdidasTuberiasCampo)[m] -
               bc.Mes(MensualBC::PerdidasDepositoSolar)[m];
  }
  // Strictly positive: a year whose losses equal or exceed the captured energy shows no solar
  // group.
  if (solar > 0.0f) {
    a.push_back({0, "Inst.Solar térmica"});
    // Here k indexes the conditions and the variables alike: k = 9 lists fijas[49] if some system
    // wrote WDEPS in the first hour. An empty condition lists its variable unconditionally.
    for (std::size_t k = 0; k < 12; ++k)
      if (kCondicionSolar[k].empty() || EnPrimeraHoraSinNumero(horas, kCondicionSolar[k]))
        a.push_back({1, std::string(fijas[kPrimeraSolar + k])});
  }
  // Decided by the installed peak power in the building's data, not by the hourly tables, so it
  // appears even when those are null.
  if (e.GetDatosGenerales().PotPico_FV > 0.0f) {
    a.push_back({0, "Fotovoltaica"});
    // Open-ended: a variable appended to the end of VariablesFijas shows up in this group.
    for (std::size_t k = kPrimeraFotovoltaica; k < fijas.size(); ++k) a.push_back({1, std::string(fijas[k])});
  }
  return a;
}

// Keeps the tree's order, so an entry's place in the X list is its node index plus one.
ListasVariables RellenaCombosVariables(const ArbolVariables& arbol) {
  ListasVariables l;
  // Being first and unconditional, it also makes begin() + 1 below valid for an empty tree.
  l.x.push_back("hora");
  for (const NodoVariable& n : arbol) {
    // Level 1 holds both fixed variables and equipment headings, and the text is what separates
    // them: one that is not a fixed variable is taken as a heading and goes through CambiaMarca
    // like the level 0 ones.
    if (n.nivel == 0 || (n.nivel == 1 && !EsVariableFija(n.texto)))
      l.x.push_back(CambiaMarca(n.texto));
    else if (n.nivel <= 2)
      l.x.push_back(n.texto);
  }
  // Copied after the loop, so the Y list has the same texts in the same order, shifted by one
  // place.
  l.y.assign(l.x.begin() + 1, l.x.end());
  l.multiple.push_back("Ninguno");
  l.multiple.insert(l.multiple.end(), l.y.begin(), l.y.end());
  return l;
}

}  // namespace resultados::horario
