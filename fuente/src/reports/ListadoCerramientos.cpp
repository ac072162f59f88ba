/*
 * Fills a report model's two lists of envelope elements from the building's first enclosure:
 * ListaCerramientos, one row per element, and ListaCerramientosCapas, one row per composition
 * followed by its layers. The kBloques table drives the walk, giving the order, the composition
 * slot and the area to read for each block. The prefix "HE" selects the compliance form, whose
 * element rows come from that walk; for any other prefix they come from
 * certificado::ElementosOpacos, and the walk adds compositions only. The text helpers turn
 * compositions and materials into the strings printed.
 */
#include "reports/ListadoCerramientos.h"

#include <array>
#include <cmath>

#include "model/Edificio.h"
#include "platform/Numbers.h"
#include "project/ElementosCertificado.h"

namespace informe {

using platform::reportFixed;
using platform::reportGeneral;

namespace {

// An area that is not a number counts as none.
float Area(float a) { return std::isnan(a) ? 0.0f : a; }

// An element with a single area. One of `areas` and `areas2` is set and the other is null, which
// is how ListadoCerramientos knows which array to read; `elemento` is the index into it and `slot`
// the composition's index in the building.
struct Simple {
  int slot;
  const char* tipo;
  std::array<float, 3> Recinto::*areas;
  std::array<float, 2> Recinto::*areas2;  // the groups of two elements
  int elemento;
  const char* tercero;  // third text of the compliance form
};

// An element whose area is split over six orientations. `muro` chooses between AreaMuroExt and
// AreaCubiertaIncl, and `elemento` picks the group of six areas inside it.
struct Orientado {
  int slot;
  bool muro;
  int elemento;
};

// Position i names the i-th area of an element, here and in the roof names below, so the order
// must follow that of the area arrays.
constexpr const char* kOrientacionesMuro[] = {"N", "O", "SO", "S", "SE", "E"};
constexpr const char* kOrientacionesCubierta[] = {"30ºN", "30ºO", "30ºSO", "30ºS", "30ºSE", "30ºE"};

// One block of the listing, in block order: a simple element or an oriented one.
struct Bloque {
  // Tells which of the two members below holds the block; the other stays value-initialised and
  // must not be read, since its pointers are null.
  bool orientado;
  Simple s;
  Orientado o;
};

constexpr Bloque S(int slot, const char* tipo, std::array<float, 3> Recinto::*a, int k, const char* t) {
  return {false, {slot, tipo, a, nullptr, k, t}, {}};
}
constexpr Bloque S2(int slot, const char* tipo, std::array<float, 2> Recinto::*a, int k, const char* t) {
  return {false, {slot, tipo, nullptr, a, k, t}, {}};
}
constexpr Bloque O(int slot, bool muro, int k) { return {true, {}, {slot, muro, k}}; }

// Rows print in this order, which is not slot order: slot 27 comes between 20 and 23. Each index
// must fit its array, 0 to 2 for S and 0 to 1 for S2, because the walk does not check it.
const Bloque kBloques[] = {
    S(15, "Cubierta Hz Exterior", &Recinto::AreaCubiertaHzSol, 0, "H"),
    S(16, "Cubierta Hz Exterior", &Recinto::AreaCubiertaHzSol, 1, "H"),
    S(17, "Cubierta Hz Exterior", &Recinto::AreaCubiertaHzSol, 2, "H"),
    O(18, false, 0),
    O(19, false, 1),
    O(20, false, 2),
    S2(27, "Cubierta a buhardilla", &Recinto::AreaCubiertaVentilada, 0, "H"),
    S2(29, "Cubierta a buhardilla", &Recinto::AreaCubiertaVentilada, 1, "H"),
    S2(23, "Cubierta adiabática", &Recinto::AreaCubiertaAdiabatica, 0, "H"),
    S2(24, "Cubierta adiabática", &Recinto::AreaCubiertaAdiabatica, 1, "H"),
    O(0, true, 0),
    O(1, true, 1),
    O(2, true, 2),
    O(3, true, 3),
    O(4, true, 4),
    S2(11, "Muro a local no acond.", &Recinto::AreaMuroOtroLocal, 0, ""),
    S2(13, "Muro a local no acond.", &Recinto::AreaMuroOtroLocal, 1, ""),
    S2(5, "Muro a terreno", &Recinto::AreaMuroTerreno, 0, ""),
    S2(6, "Muro a terreno", &Recinto::AreaMuroTerreno, 1, ""),
    S2(7, "Muro adiabático", &Recinto::AreaMuroAdiabatico, 0, ""),
    S2(8, "Muro adiabático", &Recinto::AreaMuroAdiabatico, 1, ""),
    S(31, "Suelo al terreno", &Recinto::AreaSueloTerreno, 0, "H"),
    S(32, "Suelo al terreno", &Recinto::AreaSueloTerreno, 1, "H"),
    S(33, "Suelo al terreno", &Recinto::AreaSueloTerreno, 2, "H"),
    S2(34, "Suelo al exterior", &Recinto::AreaSueloExt, 0, "H"),
    S2(35, "Suelo al exterior", &Recinto::AreaSueloExt, 1, "H"),
    S2(36, "Suelo a local no acond.", &Recinto::AreaSueloOtroLocal, 0, "H"),
    S2(38, "Suelo a local no acond.", &Recinto::AreaSueloOtroLocal, 1, "H"),
    S2(40, "Suelo a vacío sanitario", &Recinto::AreaSueloVacioSanitario, 0, "H"),
    S2(41, "Suelo a vacío sanitario", &Recinto::AreaSueloVacioSanitario, 1, "H"),
    S2(42, "Suelo adiabático", &Recinto::AreaSueloAdiabatico, 0, "H"),
    S2(43, "Suelo adiabático", &Recinto::AreaSueloAdiabatico, 1, "H"),
};

// A slot may appear several times with different U values, so slot and U together identify the
// origin text.
struct DefectoU {
  int slot;
  float u;
  const char* origen;
};

// Default U values of existing buildings, W/(m2 K), first match wins.
const DefectoU kDefectos[] = {
    {0, 3.25f, "Defecto existentes. Hoja simple ligera"},
    {0, 2.65f, "Defecto existentes. Hoja simple pesada"},
    {0, 1.7f, "Defecto existentes. Doble hoja"},
    {5, 1.2f, "Defecto existentes."},
    {11, 2.3f, "Defecto existentes."},
    {12, 2.9f, "Defecto existentes."},
    {7, 2.3f, "Defecto existentes."},
    {9, 2.3f, "Defecto existentes."},
    {46, 2.3f, "Defecto existentes."},
    {15, 1.9f, "Defecto existentes. No ventilada"},
    {15, 2.55f, "Defecto existentes. Ventilada"},
    {18, 2.55f, "Defecto existentes."},
    {21, 2.3f, "Defecto existentes."},
    {27, 2.3f, "Defecto existentes."},
    {28, 2.9f, "Defecto existentes."},
    {23, 2.3f, "Defecto existentes."},
    {25, 2.3f, "Defecto existentes."},
    {48, 2.3f, "Defecto existentes."},
    {31, 2.85f, "Defecto existentes."},
    {34, 2.4f, "Defecto existentes."},
    {40, 2.0f, "Defecto existentes."},
    {36, 1.7f, "Defecto existentes."},
    {37, 3.2f, "Defecto existentes."},
    {42, 2.3f, "Defecto existentes."},
    {44, 2.3f, "Defecto existentes."},
    {50, 2.3f, "Defecto existentes."},
};

// The row goes in before its layers: AgregaCapa receives only the layer's texts and is not told
// which composition it belongs to. A composition without layers adds just the row.
void FilaComposicion(TALVO_TO_MODELOCERTIFICADO& m, const composicion& c, const char* tipo, std::string area) {
  m.ListaCerramientosCapas.push_back({TextoNombreComposicion(c), tipo, "Nulo", std::move(area), TextoUComposicion(c)});
  for (int i = 0; i < c.NumCapas(); ++i) m.AgregaCapa(TextoCapa(*c.GetMaterial(i)));
}

}  // namespace

std::string TextoNombreComposicion(const composicion& c) { return c.Nombre; }
std::string TextoUComposicion(const composicion& c) { return reportGeneral(c.U); }

// The name decides first: anything but "No definido" counts as calculated from its layers,
// whatever its U. Otherwise U must equal a default of the same slot exactly. In slot 0, 1.7 gives
// "Defecto existentes. Doble hoja", while 1.8 gives "Definido por el usuario".
std::string OrigenUComposicion(const composicion& c, int slot) {
  if (c.Nombre != "No definido") return "En función de su composición";
  for (const auto& d : kDefectos)
    if (d.slot == slot && c.U == d.u) return d.origen;
  return "Definido por el usuario";
}

// Texts use a decimal comma and fixed decimals. Specific heat is divided by 1000, so 1000 prints
// as "1,00", and the vapour resistance is capped, so 250000 prints as "100000,00".
MC_CAPA TextoCapa(const material& k) {
  const auto coma = [](double x, int d) { return platform::formatFixed(x, d, ','); };
  const float mu = k.Resisvidad_relativa_vapor;
  return {k.Nombre_material,
          coma(k.Conductividad, 3),
          coma(k.Densidad, 2),
          coma(k.CalorEspecifico / 1000.0, 2),
          mu >= 100000 ? coma(100000, 2) : coma(mu, 2),
          coma(k.Resistencia_termica, 3),
          coma(k.Espesor, 3)};
}

void ListadoCerramientos(const Edificio& e, TALVO_TO_MODELOCERTIFICADO& m, std::string_view prefijo) {
  // Cleared before the early return, so a building without enclosures leaves both lists empty
  // instead of keeping earlier rows.
  m.ListaCerramientos.clear();
  m.ListaCerramientosCapas.clear();
  if (e.NumRecintos() == 0) return;
  const bool he = prefijo == "HE";
  const Recinto& z = *e.GetRecinto(0);
  // The elements as the certificate file gives them: the certificate's table is theirs, and
  // both reports print the U the building is rated with (a ground floor's equivalent U), with
  // the file's two decimals.
  static const BaseCalculo kSinCalculo{};
  // Without a calculation the elements are still built, from a default BaseCalculo.
  const CalculoBase* calculo = e.GetCalculoBase();
  const std::vector<certificado::ElementoOpaco> elementos =
      certificado::ElementosOpacos(e, calculo ? calculo->GetBaseCalculo() : kSinCalculo);
  // The first element with this slot gives the U. A slot absent from the elements falls back to
  // the composition's own U, in general format instead of two fixed decimals.
  const auto textoU = [&](const composicion& c, int slot) {
    for (const auto& el : elementos)
      if (el.ranura == slot) return reportFixed(el.u, 2);
    return TextoUComposicion(c);
  };
  if (!he)
    for (const auto& el : elementos)
      m.ListaCerramientos.push_back({el.nombre, el.tipo, reportGeneral(el.area), reportFixed(el.u, 2), el.modo});
  for (const Bloque& b : kBloques) {
    if (!b.orientado) {
      const Simple& s = b.s;
      const auto k = static_cast<std::size_t>(s.elemento);
      const float area = Area(s.areas ? (z.*s.areas)[k] : (z.*s.areas2)[k]);
      // A zero area, or one that is not a number, means the element is not there: it gets neither
      // a row nor a composition.
      if (area == 0) continue;
      const composicion& c = *e.GetComposicion(s.slot);
      const std::string a = reportGeneral(area);
      if (he) m.ListaCerramientos.push_back({TextoNombreComposicion(c), s.tipo, s.tercero, a, textoU(c, s.slot)});
      FilaComposicion(m, c, s.tipo, a);
      continue;
    }
    const Orientado& o = b.o;
    const auto k = static_cast<std::size_t>(o.elemento);
    const std::array<float, 6>& areas = o.muro ? z.AreaMuroExt[k] : z.AreaCubiertaIncl[k];
    const composicion& c = *e.GetComposicion(o.slot);
    const char* tipoTotal = o.muro ? "Muro Exterior" : "Cubierta Incl Exterior";
    float total = 0;
    bool filas = false;
    for (std::size_t i = 0; i < 6; ++i) {
      const float a = Area(areas[i]);
      // Added before the skip below, because the certificate form needs the total too although it
      // prints no row per orientation. With 10 facing N and 12.5 facing S, the compliance form
      // lists two rows, and both forms list one composition with 22.5.
      total += a;
      if (!he || a == 0) continue;
      m.ListaCerramientos.push_back({TextoNombreComposicion(c), o.muro ? "Muro Exterior" : "Cubierta Incl. Exterior",
                                     o.muro ? kOrientacionesMuro[i] : kOrientacionesCubierta[i], reportGeneral(a),
                                     textoU(c, o.slot)});
      filas = true;
    }
    if (total == 0) continue;
    // The composition list holds every listed element in both forms, so the
    // certificate shows the layers of walls and inclined roofs too.
    if (!he || filas) FilaComposicion(m, c, tipoTotal, reportGeneral(total));
  }
}

}  // namespace informe
