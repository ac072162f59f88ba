/*
 * Copies a building's improvement study selectively, derives two figures from its per-slot arrays,
 * and gives the Spanish text of the standard measure behind a slot. The figure functions read the
 * study's numbers while the text function reads only constant tables, so the slot number is what
 * ties a figure to its description. Simple measures carry their whole text; combined ones list
 * parts that are joined on request. The figure functions index without a range check, whereas the
 * text function accepts any number.
 */
#include "model/EstudioModificaciones.h"

#include <array>
#include <string_view>

// Assigns field by field because a plain struct assignment would also overwrite the fields that
// must keep destino's values. An array added to the struct is therefore not copied until it gets a
// line here. The defaulted operator== compares all fields, so destino can still differ from origen
// after the call.
void EscribeEstudioModificaciones(EstudioModificaciones& destino, const EstudioModificaciones& origen) {
  if (&destino == &origen) return;
  destino.DemandaTotal = origen.DemandaTotal;
  destino.DemandaCale = origen.DemandaCale;
  destino.LetraDemandaCale = origen.LetraDemandaCale;
  destino.DemandaRef = origen.DemandaRef;
  destino.LetraDemandaRef = origen.LetraDemandaRef;
  destino.EnergiaFinalTotal = origen.EnergiaFinalTotal;
  // The Copia series are taken as stored, not rebuilt from the final-energy arrays below, so a
  // difference between the two sets survives the copy.
  destino.CopiaEnergiaFinalACS = origen.CopiaEnergiaFinalACS;
  destino.CopiaEnergiaFinalCal = origen.CopiaEnergiaFinalCal;
  destino.CopiaEnergiaFinalRef = origen.CopiaEnergiaFinalRef;
  destino.EnergiaFinalACS = origen.EnergiaFinalACS;
  destino.EnergiaFinalCal = origen.EnergiaFinalCal;
  destino.EnergiaFinalRef = origen.EnergiaFinalRef;
  // Arrays 12 to 18 (total primary energy and three unused texts) stay.
  destino.EnergiaPrimariaTotal = origen.EnergiaPrimariaTotal;
  destino.LetraEnergiaPrimariaTotal = origen.LetraEnergiaPrimariaTotal;
  destino.EnergiaPrimariaCal = origen.EnergiaPrimariaCal;
  destino.LetraEnergiaPrimariaCal = origen.LetraEnergiaPrimariaCal;
  destino.EnergiaPrimariaRef = origen.EnergiaPrimariaRef;
  destino.LetraEnergiaPrimariaRef = origen.LetraEnergiaPrimariaRef;
  destino.EnergiaPrimariaACS = origen.EnergiaPrimariaACS;
  destino.LetraEnergiaPrimariaACS = origen.LetraEnergiaPrimariaACS;
  destino.MejoraSeleccionada = origen.MejoraSeleccionada;
  destino.PrecioMejora = origen.PrecioMejora;
  destino.AmortMejora = origen.AmortMejora;
  destino.EmisionesTotal = origen.EmisionesTotal;
  destino.LetraEmisionesTotal = origen.LetraEmisionesTotal;
  destino.EmisionesCal = origen.EmisionesCal;
  destino.LetraEmisionesCal = origen.LetraEmisionesCal;
  destino.EmisionesRef = origen.EmisionesRef;
  destino.LetraEmisionesRef = origen.LetraEmisionesRef;
  destino.EmisionesACS = origen.EmisionesACS;
  destino.LetraEmisionesACS = origen.LetraEmisionesACS;
  // The fingerprints go with the results; otherwise the copied figures would sit beside
  // fingerprints of destino's earlier evaluations.
  destino.HuellaRanura = origen.HuellaRanura;
  // The working values stay too.
}

namespace {

// The text is a view of a string literal, which lives as long as the program, so the tables own no
// memory.
struct MedidaSimple {
  int ranura;
  std::string_view texto;
};

// Slots between these numbers, such as 4 or 7, have no row here. The array size must match the
// rows: one row too many does not compile, and a missing one becomes an entry for slot 0.
constexpr std::array<MedidaSimple, 30> kMedidasEnvolvente = {{
    {3, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a las cubiertas"},
    {5, "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a las cubiertas"},
    {6, "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a las cubiertas"},
    {9, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros"},
    {11, "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a los muros"},
    {12, "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los muros"},
    {15, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los suelos"},
    {17, "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a los suelos"},
    {18, "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los suelos"},
    {21, "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a las cubiertas, muros y suelos"},
    {23, "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a las cubiertas, muros y suelos"},
    {24, "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a las cubiertas, muros y suelos"},
    {26, "Puentes térmicos. Aislamiento continuo en fachada"},
    {27, "Puentes térmicos. Pilares aislados"},
    {29, "Puentes térmicos. Pilares aislados y huecos con aislamiento hasta el marco"},
    {31, "Vidrio doble bajo emisivo U=2,5 W/m2K"},
    {32, "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K"},
    {34, "Marco madera U=2,2 W/m2K"},
    {35, "Marco PVC 3 cámaras U=1,8 W/m2K"},
    {37, "Vidrio doble bajo emisivo U=2,5 W/m2K y Marco madera U=2,2 W/m2K"},
    {38, "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K y Marco PVC 3 cámaras U=1,8 W/m2K"},
    {40, "Factor solar vidrio 0,5"},
    {41, "Factor solar vidrio 0,25"},
    {43, "Factor solar modificado sólo verano vidrio (toldos o similares) 0,5"},
    {44, "Factor solar modificado sólo verano vidrio (toldos o similares) 0,25"},
    {46, "Permebilidad huecos 9 (m3/hm2 100Pa)"},
    {47, "Permebilidad huecos 3 (m3/hm2 100Pa)"},
    {48, "Recuperador Efi.térmica=75% con by-pass"},
    {49, "Recuperador Efi.térmica=84% con by-pass"},
    {50, "Recuperador Efi.térmica=93% con by-pass"},
}};

// Parts of the combined measures. The second column's window package has permeability 3,
// and its texts say so.
enum Parte { M2, M4, M6, MC2, MC4, MC6, PP, PF, VM, VP, P9, P3, Ninguna };

// Indexed by Parte, so the texts must stand in the enum's order: MC2 is 3 and picks the fourth.
// Ninguna is 12, one past the end, and has no text. These strings are separate from those of the
// simple measures, so a change of wording there does not reach them.
constexpr std::array<std::string_view, 12> kPartes = {
    "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros",
    "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a los muros",
    "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los muros",
    "Añadir 2 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas",
    "Añadir 4 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas",
    "Añadir 6 cm de aislamiento conductividad 0,04 W/mK a los muros y cubiertas",
    "Puentes térmicos. Pilares aislados y huecos aislamiento hasta el marco",
    "Puentes térmicos. Aislamiento continuo en fachada",
    "Vidrio doble bajo emisivo U=2,5 W/m2K y Marco madera U=2,2 W/m2K",
    "Vidrio doble bajo emisivo < 0,03  U=1,8 W/m2K y Marco PVC 3 cámaras U=1,8 W/m2K",
    "Permebilidad huecos 9 (m3/hm2 100Pa)",
    "Permebilidad huecos 3 (m3/hm2 100Pa)",
};

// Parts are joined in the order listed. A shorter list must be filled with Ninguna explicitly,
// since an omitted value would be zero, which is M2.
struct MedidaCombinada {
  int ranura;
  std::array<Parte, 4> partes;
};

// VM goes with P9 and VP with P3 in each row. Slots 61 to 68 insulate walls only, 70 to 77 walls
// and roofs; 79 to 86 add PP to the latter, and 88 to 95 add PF instead.
constexpr std::array<MedidaCombinada, 24> kMedidasCombinadas = {{
    {61, {M2, VM, P9, Ninguna}},  {62, {M2, VP, P3, Ninguna}},  {64, {M4, VM, P9, Ninguna}},
    {65, {M4, VP, P3, Ninguna}},  {67, {M6, VM, P9, Ninguna}},  {68, {M6, VP, P3, Ninguna}},
    {70, {MC2, VM, P9, Ninguna}}, {71, {MC2, VP, P3, Ninguna}}, {73, {MC4, VM, P9, Ninguna}},
    {74, {MC4, VP, P3, Ninguna}}, {76, {MC6, VM, P9, Ninguna}}, {77, {MC6, VP, P3, Ninguna}},
    {79, {MC2, PP, VM, P9}},      {80, {MC2, PP, VP, P3}},      {82, {MC4, PP, VM, P9}},
    {83, {MC4, PP, VP, P3}},      {85, {MC6, PP, VM, P9}},      {86, {MC6, PP, VP, P3}},
    {88, {MC2, PF, VM, P9}},      {89, {MC2, PF, VP, P3}},      {91, {MC4, PF, VM, P9}},
    {92, {MC4, PF, VP, P3}},      {94, {MC6, PF, VM, P9}},      {95, {MC6, PF, VP, P3}},
}};

// Slot numbers do not follow size: 165 is 5 kW, 166 is 1 kW and 169 is 10 kW.
constexpr std::array<MedidaSimple, 16> kMedidasInstalaciones = {{
    {165, "Instalación Fotovoltáica extra de 5 kW pico"},
    {166, "Instalación Fotovoltáica extra de 1 kW pico"},
    {167, "Instalación Calefacción. Caldera rendimiento estacional 75%. Biomasa."},
    {169, "Instalación Fotovoltáica extra de 10 kW pico"},
    {170, "Instalación Fotovoltáica extra de 3 kW pico"},
    {176, "Instalación Calefacción. Caldera rendimiento estacional 85%. Biomasa."},
    {178, "Instalación Calefacción bomba calor. COP estacional 3. Combustible:Electricidad."},
    {179, "Instalación Calefacción bomba calor. COP estacional 3,5. Combustible:Electricidad."},
    {183, "Instalación Refrigeración. EER estacional 4. Combustible:Electricidad."},
    {184, "Instalación Refrigeración. EER estacional 4,5. Combustible:Electricidad."},
    {192, "Instalación ACS. Aporte solar térmico 60%."},
    {193, "Instalación ACS. Caldera rendimiento estacional 85%. Combustible:Biomasa."},
    {194, "Instalación ACS. Aporte solar térmico 70%."},
    {195, "Instalación ACS. Bomba de calor aire-agua. COP estacional 3. Combustible:Electricidad."},
    {196, "Instalación ACS. Bomba de calor aire-agua. COP estacional 3,5. Combustible:Electricidad."},
    {198, "Instalación ACS. Caldera rendimiento estacional 75%. Combustible:Biomasa."},
}};

}  // namespace

// With 120 in slot 1, a slot holding 90 gives 30 and one holding 130 gives -10. The slot must be 0
// to 286, as the index is unchecked.
double DiferenciaSituacionInicial(const EstudioModificaciones::Numeros& serie, int ranura) {
  return static_cast<double>(serie[1]) - static_cast<double>(serie[static_cast<std::size_t>(ranura)]);
}

// The four series must belong to the same quantity. A global of 100 with services of 40, 20 and 15
// leaves 25.
double IluminacionDeRanura(const EstudioModificaciones::Numeros& global, const EstudioModificaciones::Numeros& cal,
                           const EstudioModificaciones::Numeros& ref, const EstudioModificaciones::Numeros& acs,
                           int ranura) {
  const auto k = static_cast<std::size_t>(ranura);
  // Casting the first operand makes the whole chain of subtractions run in double. The stored
  // floats are already rounded, so a remainder that should be zero may come out as a tiny value of
  // either sign.
  return static_cast<double>(global[k]) - cal[k] - ref[k] - acs[k];
}

// Looks through the three tables in turn; no slot appears twice, so their order does not affect
// the result. Slot 79, for example, joins the texts of MC2, PP, VM and P9.
std::string MedidasMejoraEstandar(int ranura) {
  for (const auto& m : kMedidasEnvolvente)
    if (m.ranura == ranura) return std::string(m.texto);
  for (const auto& m : kMedidasInstalaciones)
    if (m.ranura == ranura) return std::string(m.texto);
  for (const auto& m : kMedidasCombinadas) {
    if (m.ranura != ranura) continue;
    std::string texto;
    for (Parte p : m.partes) {
      // Must come before the lookup, because Ninguna is not a valid index of kPartes. Slot 61
      // stops here after three parts; a row with four ends with the loop.
      if (p == Ninguna) break;
      // The separator goes in only once there is text, so none leads or trails.
      if (!texto.empty()) texto += "  +   ";
      texto += kPartes[p];
    }
    return texto;
  }
  return {};
}
