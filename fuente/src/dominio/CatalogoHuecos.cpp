/*
 * Supplies the fixed texts and numbers that describe windows, and the rules that apply them to a
 * group of openings. Lists go out as spans over constant tables, and positions in several of them
 * are the indices kept in a Huecos. Lookups turn indices or texts into U values, solar factors and
 * air permeabilities, with an empty result or 0 where the tables have no entry. The other
 * functions work on the model itself: they set up a new group, count windows, arrange the counts
 * as a tree, copy properties between groups and find obstacle fields.
 */
#include "dominio/CatalogoHuecos.h"

#include <cmath>

#include "funbas/Sombras.h"
#include "model/Edificio.h"
#include "model/Huecos.h"

namespace huecos {

namespace {

// Hand-aligned tables.
// clang-format off
constexpr std::string_view kTiposHueco[] = {"Ventana", "Puerta", "Lucernario", "Escaparate"};
// The position is the family number used across this code: 0 goes to the single-glass tables, 1 to
// 4 to the double-glass ones, and 5 has no table, so its values have to come from elsewhere.
constexpr std::string_view kFamilias[] = {"Monolíticos", "Dobles", "Dob.bajo emisivo 0,1-0,2",
                                          "Dob.bajo emisivo 0,03-0,1", "Dob.bajo emisivo <0,03", "Otros"};
// Position in this list is separate from the U lookup, which goes by text; a text added here needs
// a row in kUMonoliticos too, or PropiedadesVidrio finds nothing for it.
constexpr std::string_view kMonoliticos[] = {"4", "6", "331", "331a", "441a", "551a", "661a"};
// The four double-glazing lists hold the same 30 texts in orders of their own;
// the project file stores the position, so the orders are fixed.
constexpr std::string_view kDobles[4][30] = {
    {"4-6-4", "4-6-6", "4-6-331", "4-6-441a", "4-6-551a", "4-6-661a", "4-9-331", "4-9-4", "4-9-441a", "4-9-6",
     "4-9-551a", "4-9-661a", "4-12-4", "4-12-331", "4-12-441a", "4-12-551a", "4-12-6", "4-12-661a", "4-15-331",
     "4-15-4", "4-15-441a", "4-15-551a", "4-15-6", "4-15-661a", "4-20-331", "4-20-4", "4-20-441a", "4-20-551a",
     "4-20-6", "4-20-661a"},
    {"4-6-331", "4-6-4", "4-6-441a", "4-6-551a", "4-6-6", "4-6-661a", "4-9-331", "4-9-4", "4-9-441a", "4-9-6",
     "4-9-551a", "4-9-661a", "4-12-331", "4-12-4", "4-12-441a", "4-12-551a", "4-12-6", "4-12-661a", "4-15-331",
     "4-15-4", "4-15-441a", "4-15-551a", "4-15-6", "4-15-661a", "4-20-331", "4-20-4", "4-20-441a", "4-20-551a",
     "4-20-6", "4-20-661a"},
    {"4-6-4", "4-6-6", "4-6-331", "4-6-441a", "4-6-551a", "4-6-661a", "4-9-4", "4-9-6", "4-9-331", "4-9-441a",
     "4-9-551a", "4-9-661a", "4-12-331", "4-12-4", "4-12-441a", "4-12-551a", "4-12-6", "4-12-661a", "4-15-4",
     "4-15-6", "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a", "4-20-331", "4-20-4", "4-20-441a", "4-20-551a",
     "4-20-6", "4-20-661a"},
    {"4-6-4", "4-6-331", "4-6-441a", "4-6-551a", "4-6-6", "4-6-661a", "4-9-331", "4-9-4", "4-9-441a", "4-9-551a",
     "4-9-6", "4-9-661a", "4-12-331", "4-12-4", "4-12-441a", "4-12-551a", "4-12-6", "4-12-661a", "4-15-4",
     "4-15-6", "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a", "4-20-331", "4-20-4", "4-20-441a", "4-20-551a",
     "4-20-6", "4-20-661a"},
};

// u is the value for an ordinary opening and uLucernario the one for a skylight, in W/m2K.
struct FilaMonolitico { std::string_view texto; float u, uLucernario; };
constexpr FilaMonolitico kUMonoliticos[] = {
    {"4", 5.7f, 6.9f},    {"6", 5.7f, 6.8f},    {"331", 5.6f, 6.8f},  {"331a", 5.6f, 6.8f},
    {"441a", 5.6f, 6.7f}, {"551a", 5.5f, 6.6f}, {"661a", 5.4f, 6.5f},
};

// Families 1 to 4, then the same four as skylights.
struct FilaDoble { std::string_view texto; float u[4], uLucernario[4]; };
// One row serves the four double families, found by text and not by position, because kDobles
// orders the same texts differently per family. The row order here is therefore free, but each
// text must match its kDobles spelling exactly.
constexpr FilaDoble kUDobles[] = {
    {"4-6-4",     {3.3f, 2.7f, 2.6f, 2.5f}, {3.6f, 2.9f, 2.8f, 2.6f}},
    {"4-6-6",     {3.3f, 2.7f, 2.6f, 2.4f}, {3.6f, 3.0f, 2.8f, 2.6f}},
    {"4-6-331",   {3.2f, 2.7f, 2.5f, 2.4f}, {3.6f, 2.9f, 2.8f, 2.6f}},
    {"4-6-441a",  {3.2f, 2.7f, 2.5f, 2.4f}, {3.6f, 2.9f, 2.7f, 2.6f}},
    {"4-6-551a",  {3.2f, 2.7f, 2.5f, 2.4f}, {3.5f, 2.9f, 2.7f, 2.6f}},
    {"4-6-661a",  {3.2f, 2.6f, 2.5f, 2.4f}, {3.5f, 2.9f, 2.7f, 2.6f}},
    {"4-9-4",     {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.7f, 2.5f, 2.3f}},
    {"4-9-6",     {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.7f, 2.5f, 2.3f}},
    {"4-9-331",   {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-441a",  {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-551a",  {2.9f, 2.2f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-661a",  {2.9f, 2.2f, 2.1f, 1.9f}, {3.3f, 2.6f, 2.4f, 2.3f}},
    {"4-12-4",    {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-6",    {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-331",  {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-441a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.6f, 2.4f, 2.2f}},
    {"4-12-551a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.6f, 2.4f, 2.2f}},
    {"4-12-661a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.5f, 2.4f, 2.2f}},
    {"4-15-4",    {2.7f, 1.8f, 1.6f, 1.4f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-15-6",    {2.7f, 1.8f, 1.6f, 1.4f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-15-331",  {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-441a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-551a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-661a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-4",    {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-6",    {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-331",  {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-441a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-551a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-661a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.2f, 2.5f, 2.3f, 2.1f}},
};
// Solar factor by family, 0 to 4, the same for each composition of a family. kFactorSolarVidrio
// further down repeats these numbers and has to change with them.
constexpr float kFSFamilia[5] = {0.85f, 0.75f, 0.70f, 0.70f, 0.70f};

// Index 0 to 2 is metal, 3 and 4 wood, 5 and 6 PVC, 7 other. UMarco and ValorPermeabilidad rely on
// this order.
constexpr std::string_view kMarcos[] = {"Metálico sin rotura puente térmico ",
                                        "Metálico con rotura puente térmico 4-12mm",
                                        "Metálico con rotura puente térmico >12mm",
                                        "Madera densidad media alta",
                                        "Madera densidad media baja",
                                        "PVC DOS cámaras",
                                        "PVC TRES cámaras",
                                        "Otros"};
// One row per frame index 0 to 6, first the ordinary opening and then the skylight. "Otros", index
// 7, has no row.
constexpr float kUMarco[7][2] = {{5.7f, 7.2f}, {4.0f, 4.5f}, {3.2f, 3.5f}, {2.2f, 2.4f},
                                 {2.0f, 2.1f}, {2.2f, 2.4f}, {1.8f, 1.9f}};

constexpr std::string_view kJuntas[] = {
    "Se facilita la permeabilidad", "Corredera, Ajuste Malo",   "Corredera, Ajuste Regular",
    "Corredera, Ajuste Bueno",      "Corred. Ajuste Bueno c.Burl", "Abatible, Ajuste Malo",
    "Abatible, Ajuste Regular",     "Abatible, Ajuste Bueno",   "Abat. Ajuste Bueno c.Burl",
    "Doble Ventana",                "Ventana Fija",             "Clase 2   <=27m3/hm2",
    "Clase 3   <=9m3/hm2"};
// Joint types 1 to 12; columns metal, wood, PVC or other.
constexpr float kPermeabilidad[12][3] = {
    {300, 457, 379}, {207, 285, 246}, {105, 113, 113}, {50, 50, 50}, {146, 223, 185}, {100, 139, 119},
    {50, 50, 50},    {27, 27, 27},    {27, 27, 27},    {0, 0, 0},    {27, 27, 27},    {9, 9, 9}};

constexpr std::string_view kSombrasFijas[] = {
    "Sin elementos fijos",    "Lamas horizontales 0º",  "Lamas horizontales 30º", "Lamas horizontales 60º",
    "Lamas verticales -60º",  "Lamas verticales -45º",  "Lamas verticales -30º",  "Lamas verticales 0º",
    "Lamas verticales 30º",   "Lamas verticales 45º",   "Lamas verticales 60º"};
// Position 0 means no movable element, so 1 to 13 are the real protections;
// FactorSolarHuecoConProteccion tests for that range.
constexpr std::string_view kSombrasMoviles[] = {
    "Sin elementos móviles",             "Persiana exterior blanca",          "Persiana exterior pastel",
    "Persiana exterior oscura",          "Toldo exterior blanco",             "Toldo exterior pastel",
    "Toldo exterior oscuro",             "Persiana interior veneciana blanca", "Persiana interior veneciana pastel",
    "Persiana interior veneciana oscura", "Cortina interior blanca",          "Cortina interior pastel",
    "Cortina interior oscura",           "Contraventanas"};
constexpr std::string_view kControlesVerano[] = {
    "Manual: Dia (Activo un 50% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Dia (Activo un 50% si Rad>500 W/m2) Noche(NO Activo)",
    "Manual: Dia (Activo un 70% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Dia (Activo un 70% si Rad>500 W/m2) Noche(NO Activo)",
    "Manual: Dia (Activo un 90% si Rad>300 W/m2) Noche(NO Activo)",
    "Manual: Dia (Activo un 90% si Rad>500 W/m2) Noche(NO Activo)",
    "Automático: Dia (Activo un 50% si le da el sol) Noche(NO Activo)",
    "Automático: Dia (Activo un 70% si le da el sol) Noche(NO Activo)",
    "Automático: Dia ( Activo un 90% si le da el sol) Noche(NO Activo)",
    "Defecto (30% activa)"};
constexpr std::string_view kControlesInvierno[] = {
    "Dia (NO Activo) Noche (Activo al 50%)", "Dia (NO Activo) Noche (Activo al 70%)",
    "Dia (NO Activo) Noche (Activo al 90%)", "Dia (NO Activo) Noche(Activo al 100%)"};
// Types 0 to 2 have a value in kUCaja; type 3 means that the U is typed in, so AjustaCajaPersiana
// leaves it alone.
constexpr std::string_view kClasesUCaja[] = {"Sin aislamiento", "2 cm aislamiento", "4 cm aislamiento",
                                             "Se facilita el U (W/m2K)"};
constexpr std::string_view kClasesVinfCaja[] = {"Estanco", "0,2 mm rendija", "0,4 mm rendija", "Se facilita Vinf"};
constexpr float kUCaja[3] = {3.5f, 1.3f, 0.8f};
// Matches the first three entries of kClasesVinfCaja; the fourth stands for a value typed in by
// the user.
constexpr float kVinfCaja[3] = {0.0f, 1.0f, 2.0f};

// Indexed by column number. Each label ends with an open bracket, and ArbolHuecos adds the count
// and the closing part.
constexpr std::string_view kEtiquetasColumna[NumColumnasHuecos] = {"Norte  (",   "Oeste  (", "Suroeste  (", "Sur  (",
                                                   "Sureste  (", "Este  (",  "Sombra  (",   "Horizontal  (",
                                                   "Noreste  (", "Noroeste  ("};
// clang-format on

}  // namespace

std::span<const std::string_view> TiposHueco() { return kTiposHueco; }
std::span<const std::string_view> FamiliasVidrio() { return kFamilias; }
// Offers the glass texts in the order whose position the project file stores. The position means
// nothing without its family: "4-6-331" is 2 in family 1 but 0 in family 2. Families without a
// list, such as 5, give an empty span.
std::span<const std::string_view> Composiciones(int familia) {
  if (familia == 0) return kMonoliticos;
  if (familia >= 1 && familia <= 4) return kDobles[familia - 1];
  return {};
}
std::span<const std::string_view> Marcos() { return kMarcos; }
std::span<const std::string_view> Juntas() { return kJuntas; }
std::span<const std::string_view> SombrasFijas() { return kSombrasFijas; }
std::span<const std::string_view> SombrasMoviles() { return kSombrasMoviles; }
std::span<const std::string_view> ControlesVerano() { return kControlesVerano; }
std::span<const std::string_view> ControlesInvierno() { return kControlesInvierno; }
std::span<const std::string_view> ClasesUCaja() { return kClasesUCaja; }
std::span<const std::string_view> ClasesVinfCaja() { return kClasesVinfCaja; }

std::optional<Vidrio> PropiedadesVidrio(int familia, std::string_view composicion, bool lucernario) {
  if (familia == 0) {
    for (const FilaMonolitico& f : kUMonoliticos)
      if (f.texto == composicion) return Vidrio{lucernario ? f.uLucernario : f.u, kFSFamilia[0]};
    return std::nullopt;
  }
  // Has to come before the loop, because familia - 1 indexes arrays of four.
  if (familia < 1 || familia > 4) return std::nullopt;
  for (const FilaDoble& f : kUDobles)
    if (f.texto == composicion)
      return Vidrio{lucernario ? f.uLucernario[familia - 1] : f.u[familia - 1], kFSFamilia[familia]};
  return std::nullopt;
}

// Frame 1 gives 4.0, or 4.5 as a skylight. Index 7, "Otros", and anything out of range give
// nullopt, since there is no tabled value to offer.
std::optional<float> UMarco(int marco, bool lucernario) {
  if (marco < 0 || marco > 6) return std::nullopt;
  return kUMarco[marco][lucernario ? 1 : 0];
}

// Joint type 0 means that the permeability is supplied by the user, so it has no row and gives 0
// here, as does a type above 12. Callers must not take that 0 for a tabled value; type 10,
// "Ventana Fija"'s neighbour "Doble Ventana", really is 0 in the table.
float ValorPermeabilidad(int indiceTipoJunta, int indiceMarco) {
  if (indiceTipoJunta < 1 || indiceTipoJunta > 12) return 0.0f;
  // Folds the frame index into the three table columns: joint 1 with frame 3, a wood one, reads
  // row 0, column 1 and gives 457. A negative index counts as metal.
  const int clase = indiceMarco < 3 ? 0 : (indiceMarco <= 4 ? 1 : 2);
  return kPermeabilidad[indiceTipoJunta - 1][clase];
}

namespace {
// Weighs the glass factor by the glazed share and adds the frame's contribution. vidrio is a
// parameter so that the bare glass and the glass behind a protection share one formula.
double FactorSolarConVidrio(const Huecos& g, double vidrio) {
  // An all-frame opening (a door) still lets in what its frame absorbs, as the engine runs it.
  const double fm = g.Fraccion_marco_tanto_por_cien;
  // fm is a percentage. With fm = 10, glass 0.85 and frame U 5.7 the glass part is 90 * 0.01 *
  // 0.85 = 0.765 and the frame part 10 * 0.00228 * 0.7 = 0.016, about 0.781 in total. With fm =
  // 100 the glass drops out and the frame part remains.
  return (100.0 - fm) * 0.01 * vidrio + fm * (0.04 * 0.01 * g.U_marco_W_m2K) * 0.7;
}
}  // namespace

double FactorSolarHueco(const Huecos& g) { return FactorSolarConVidrio(g, g.FS_cristal_tanto_por_uno); }

// Outside 1 to 13 there is no movable protection and the bare glass result is returned. Otherwise
// the protection replaces the glass factor alone; the frame part is the same as without it.
double FactorSolarHuecoConProteccion(const Huecos& g) {
  if (g.Indice_tipo_sombra_movil < 1 || g.Indice_tipo_sombra_movil > 13) return FactorSolarHueco(g);
  return FactorSolarConVidrio(g, TFunBas::FactorSolarProteccionMovil(g.Indice_tipo_sombra_movil, g.Indice_tipo_cristal,
                                                                     g.U_cristal_W_m2K, g.FS_cristal_tanto_por_uno));
}

namespace {
// Solar factor of the glass kinds 0 to 4 of the windows page.
constexpr float kFactorSolarVidrio[] = {0.85f, 0.75f, 0.7f, 0.7f, 0.7f};
}  // namespace

// Kinds 5 and 7 are reported as entered by the user and any other as estimated; the U value itself
// is not compared with the tables.
const char* ModoUHueco(const Huecos& g) {
  return g.Indice_tipo_cristal == 5 || g.Indice_tipo_cristal == 7 ? "Usuario" : "Estimado";
}

// Reports "Estimado" when the stored factor is exactly the one tabled for its kind. The exact
// comparison works because a factor taken from kFSFamilia is the same float literal, so a
// difference between the two tables would turn tabled glass into "Usuario". Kind 1 with 0.75 is
// estimated, with 0.74 it is not.
const char* ModoFactorSolarHueco(const Huecos& g) {
  const int k = g.Indice_tipo_cristal;
  return k >= 0 && k < 5 && g.FS_cristal_tanto_por_uno == kFactorSolarVidrio[k] ? "Estimado" : "Usuario";
}

// Brings the shutter box fields into agreement after an edit or a load. A value of 1 in
// Existe_Caja_persiana clears the box data, while 0 makes the chosen types decide the numbers.
void AjustaCajaPersiana(Huecos& g) {
  if (g.Existe_Caja_persiana == 1) {
    g.Tipo_de_U_Caja_persiana = 3;
    g.U_Caja_de_persiana_W_m2K = 0;
    g.Tipo_de_Vinf_Caja_persiana = 0;
    g.Vinf_Caja_de_persiana_m3_h = 0;
  }
  // An unknown U type becomes 3, the typed-in kind, so the U already stored is kept and the index
  // stays inside the list.
  if (g.Tipo_de_U_Caja_persiana < 0 || g.Tipo_de_U_Caja_persiana > 3) g.Tipo_de_U_Caja_persiana = 3;
  if (g.Existe_Caja_persiana == 0) {
    // Types 0 to 2 overwrite the stored U, so type 1 gives 1.3 whatever was there; type 3 keeps
    // the number entered.
    if (g.Tipo_de_U_Caja_persiana <= 2) g.U_Caja_de_persiana_W_m2K = kUCaja[g.Tipo_de_U_Caja_persiana];
    const int v = g.Tipo_de_Vinf_Caja_persiana;
    // Same rule for the infiltration: type 2 gives 2.0, and a type outside 0 to 2 leaves the
    // stored figure alone.
    if (v >= 0 && v <= 2) g.Vinf_Caja_de_persiana_m3_h = kVinfCaja[v];
  }
}

// Default permeability of a new group by climate zone: "B3" gives 50 and "D3" gives 27. An unknown
// or empty code also gets 27, and so does "b3", because of the exact comparison.
float PermeabilidadGrupoNuevo(std::string_view zona) {
  // Whole codes, letter case included, as the program has always compared them.
  for (std::string_view z : {"A4", "A3", "B4", "B3", "alfa3c"})
    if (zona == z) return 50.0f;
  return 27.0f;
}

// Sets the starting values of a new group. Fields not assigned here, such as the shading indices
// and the opening type, keep what the object already held.
void InicializaGrupoHuecos(Huecos& g, int numero, std::string_view zona) {
  g.Nombre_hueco = "Grupo_" + std::to_string(numero);
  g.Ancho_m = 1.0f;
  g.Alto_m = 1.0f;
  g.Indice_tipo_cristal = 0;
  g.Indice_cristal_concreto = 0;
  g.Indice_marco = 0;
  g.Indice_tipo_junta = 0;
  // These numbers belong to the zero indices above: single glass "4" has U 5.7 and factor 0.85,
  // and frame 0 has U 5.7. Changing an index here without its value would leave the group
  // contradicting the tables.
  g.U_cristal_W_m2K = 5.7f;
  g.FS_cristal_tanto_por_uno = 0.85f;
  g.U_marco_W_m2K = 5.7f;
  g.Fraccion_marco_tanto_por_cien = 10.0f;
  g.Valor_multiplicativo_FS_verano = 1.0f;
  g.Valor_multiplicativo_FS_invierno = 1.0f;
  g.Valor_multiplicativo_U_verano = 1.0f;
  g.Valor_multiplicativo_U_invierno = 1.0f;
  // Joint type 0 means a supplied value, so the figure is stored directly; ValorPermeabilidad
  // would return 0 for that type.
  g.Permeabilidad_Ventanas = PermeabilidadGrupoNuevo(zona);
  // With 1 here, AjustaCajaPersiana clears the box data instead of reading it from the tables.
  g.Existe_Caja_persiana = 1;
}

// Counts windows that pass the filters for room, column and group, where a negative filter lets
// everything through. "Edificio" ignores the filters altogether. "Recinto", "Orientacion" and
// "Grupo" are accepted alike, and the numbers passed do the selecting; any other word gives 0.
int CuentaVentanas(const Edificio& e, std::string_view tipo, int zona, int columna, int grupo) {
  const bool edificio = tipo == "Edificio";
  if (!edificio && tipo != "Recinto" && tipo != "Orientacion" && tipo != "Grupo") return 0;
  int n = 0;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    if (!edificio && grupo >= 0 && g != grupo) continue;
    const Huecos& h = *e.GetHuecos(g);
    for (int c = 0; c < NumColumnasHuecos; ++c) {
      if (!edificio && columna >= 0 && c != columna) continue;
      const ColumnaHuecos& col = *h.GetColumna(c);
      // With no room to match, the column's own total will do and its windows need not be visited.
      if (edificio || zona < 0) {
        n += col.NumVentanas();
        continue;
      }
      // A column lists one room pointer per window, so a room with three windows there appears
      // three times and adds 3.
      for (const Recinto* r : col.Ventanas)
        if (IndiceRecinto(e, r) == zona) ++n;
    }
  }
  return n;
}

// With orden 1 the tree goes from groups to orientations, otherwise from orientations to groups.
// Rooms get no node of their own: their nodes hang straight from the root, so a group with windows
// in two rooms appears twice, each time with that room's count.
NodoArbol ArbolHuecos(const Edificio& e, int orden) {
  NodoArbol raiz{"Edificio  (" + std::to_string(CuentaVentanas(e, "Edificio", -1, -1, -1)) + ")", {}};
  for (int z = 0; z < e.NumRecintos(); ++z) {
    // Skips rooms without windows early, and the same test at the inner levels keeps nodes with a
    // count of 0 out of the tree.
    if (CuentaVentanas(e, "Recinto", z, -1, -1) <= 0) continue;
    if (orden == 1) {
      for (int g = 0; g < e.NumHuecos(); ++g) {
        const int n = CuentaVentanas(e, "Grupo", z, -1, g);
        if (n <= 0) continue;
        NodoArbol grupo{e.GetHuecos(g)->Nombre_hueco + "  (" + std::to_string(n) + ")", {}};
        // The closing text depends on the level: two south windows read "Sur  (2) " under a group
        // but "Sur  (2)" as a first-level node, and column 6 closes with " )" under a group.
        for (int j = 0; j < NumColumnasHuecos; ++j) {
          const int m = CuentaVentanas(e, "Orientacion", z, j, g);
          if (m > 0)
            grupo.hijos.push_back({std::string(kEtiquetasColumna[j]) + std::to_string(m) + (j == 6 ? " )" : ") "), {}});
        }
        raiz.hijos.push_back(std::move(grupo));
      }
    } else {
      for (int j = 0; j < NumColumnasHuecos; ++j) {
        const int m = CuentaVentanas(e, "Orientacion", z, j, -1);
        if (m <= 0) continue;
        NodoArbol columna{std::string(kEtiquetasColumna[j]) + std::to_string(m) + ")", {}};
        for (int g = 0; g < e.NumHuecos(); ++g) {
          const int n = CuentaVentanas(e, "Grupo", z, j, g);
          if (n > 0) columna.hijos.push_back({e.GetHuecos(g)->Nombre_hueco + "  (" + std::to_string(n) + ") ", {}});
        }
        raiz.hijos.push_back(std::move(columna));
      }
    }
  }
  return raiz;
}

// Each flag copies a set of fields that belong together, such as a glass index with its U and
// solar factor, so the target does not end up with an index and values that disagree. Name, size
// and opening type are not copied under any flag.
void CopiaPropiedades(const Huecos& o, Huecos& d, const FamiliasCopia& f) {
  if (f.cristal) {
    d.Indice_tipo_cristal = o.Indice_tipo_cristal;
    d.Indice_cristal_concreto = o.Indice_cristal_concreto;
    d.U_cristal_W_m2K = o.U_cristal_W_m2K;
    d.FS_cristal_tanto_por_uno = o.FS_cristal_tanto_por_uno;
  }
  if (f.marco) {
    d.Indice_marco = o.Indice_marco;
    d.U_marco_W_m2K = o.U_marco_W_m2K;
    d.Fraccion_marco_tanto_por_cien = o.Fraccion_marco_tanto_por_cien;
  }
  if (f.modificadores) {
    d.Valor_multiplicativo_U_verano = o.Valor_multiplicativo_U_verano;
    d.Valor_multiplicativo_U_invierno = o.Valor_multiplicativo_U_invierno;
    d.Valor_multiplicativo_FS_verano = o.Valor_multiplicativo_FS_verano;
    d.Valor_multiplicativo_FS_invierno = o.Valor_multiplicativo_FS_invierno;
  }
  if (f.sombrasFijas) d.Indice_tipo_sombra_fija = o.Indice_tipo_sombra_fija;
  if (f.sombrasMoviles) d.Indice_tipo_sombra_movil = o.Indice_tipo_sombra_movil;
  if (f.control) {
    d.Indice_tipo_control_Verano = o.Indice_tipo_control_Verano;
    d.Indice_tipo_control_Invierno = o.Indice_tipo_control_Invierno;
  }
  if (f.permeabilidad) {
    d.Indice_tipo_junta = o.Indice_tipo_junta;
    d.Permeabilidad_Ventanas = o.Permeabilidad_Ventanas;
  }
  if (f.caja) {
    d.Existe_Caja_persiana = o.Existe_Caja_persiana;
    d.Tipo_de_U_Caja_persiana = o.Tipo_de_U_Caja_persiana;
    d.Tipo_de_Vinf_Caja_persiana = o.Tipo_de_Vinf_Caja_persiana;
    d.U_Caja_de_persiana_W_m2K = o.U_Caja_de_persiana_W_m2K;
    d.Vinf_Caja_de_persiana_m3_h = o.Vinf_Caja_de_persiana_m3_h;
    d.Altura_Caja_de_persiana_m = o.Altura_Caja_de_persiana_m;
  }
}

// origen counts from 1 while marcados counts from 0, so with origen 2 and marks on positions 0, 1
// and 3 the targets are groups 1 and 4. Returns how many groups were changed, or 0 if the source
// is out of range or not of opening type 0.
int CopiaAGrupos(Edificio& e, int origen, const std::vector<bool>& marcados, const FamiliasCopia& familias) {
  if (origen < 1 || origen > e.NumHuecos()) return 0;
  const Huecos& fuente = *e.GetHuecos(origen - 1);
  if (fuente.Tipo_de_hueco != 0) return 0;
  int copiados = 0;
  for (int i = 1; i <= e.NumHuecos(); ++i) {
    const auto pos = static_cast<std::size_t>(i - 1);
    // The source is skipped even when marked, and a marks vector shorter than the group list
    // counts as unmarked for the rest.
    if (i == origen || pos >= marcados.size() || !marcados[pos]) continue;
    Huecos& destino = *e.GetHuecos(i - 1);
    // Groups of another opening type are passed over even when marked, and they are not counted.
    if (destino.Tipo_de_hueco != 0) continue;
    CopiaPropiedades(fuente, destino, familias);
    ++copiados;
  }
  return copiados;
}

// Turns an orientation code into a column number, in the order of kEtiquetasColumna: "S" is 3 and
// "Hz" is 7. Shade, north-east and north-west have no code here, so they give -1 like an unknown
// text; test for that before indexing a column.
int ColumnaDeCodigo(std::string_view codigo) {
  constexpr std::string_view kCodigos[] = {"N", "O", "SO", "S", "SE", "E"};
  for (int i = 0; i < 6; ++i)
    if (codigo == kCodigos[i]) return i;
  return codigo == "Hz" ? 7 : -1;
}

// The array is static because the span merely points at it; a plain local would be gone on return.
// The order runs from west to east, and CampoObstaculo works out neighbours from it.
std::span<const std::string_view> CodigosObstaculos() {
  static constexpr std::string_view kCodigos[] = {"O", "SO", "S", "SE", "E"};
  return kCodigos;
}

// Picks the height or distance field of the obstacle seen from a column towards a direction. The
// pointer leads into c, so the caller can read or write through it while c exists. It is null for
// an unknown code and for directions more than one step apart.
float* CampoObstaculo(ColumnaHuecos& c, std::string_view codigo, std::string_view direccion, bool altura) {
  const auto codigos = CodigosObstaculos();
  int i = -1, j = -1;
  for (int k = 0; k < static_cast<int>(codigos.size()); ++k) {
    if (codigos[static_cast<std::size_t>(k)] == codigo) i = k;
    if (codigos[static_cast<std::size_t>(k)] == direccion) j = k;
  }
  if (i < 0 || j < 0) return nullptr;
  // West to east: the neighbour after the column's own direction lies on its east side.
  if (j == i) return altura ? &c.AlturaObstaculoFrente : &c.DistanciaObstaculoFrente;
  // For column "S", position 2, "SE" is 3 and selects the east fields, "SO" is 1 and selects the
  // west ones, and "E" is 4 and finds none. Column "O" has no west neighbour in the list, nor "E"
  // an east one.
  if (j == i + 1) return altura ? &c.AlturaObstaculoEste : &c.DistanciaObstaculoEste;
  if (j == i - 1) return altura ? &c.AlturaObstaculoOeste : &c.DistanciaObstaculoOeste;
  return nullptr;
}

}  // namespace huecos
