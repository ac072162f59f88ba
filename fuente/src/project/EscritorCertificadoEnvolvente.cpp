// Thermal envelope of the certificate: opaque elements with their layers,
// window groups and skylights.

#include <array>

#include "dominio/CatalogoHuecos.h"
#include "funbas/FunBasEdificio.h"
#include "model/Edificio.h"
#include "project/ElementosCertificado.h"
#include "project/EscritorCertificadoSecciones.h"

using platform::XmlNode;

namespace certificado {

namespace {

// A U the user gave is the element's U; the calculation's equivalent one stands for a
// composition described by its layers, or for one whose U was not given.
float UElemento(const composicion& comp, float uCalculada) {
  // Layers outrank a typed U: once a composition has layers its U no longer counts as given by the
  // user, even when it is positive.
  const bool dadaPorUsuario = comp.NumCapas() == 0 && comp.U > 0;
  // A calculated U of 0 stands for none, so comp.U is the fallback. Without layers, comp.U 0.50
  // against a calculated 0.40 gives 0.50; with three layers the same pair gives 0.40.
  return !dadaPorUsuario && uCalculada != 0 ? uCalculada : comp.U;
}

}  // namespace

// Appends one element to the list. Unlike UElemento it does not weigh who gave the U: a nonzero
// uCalculada is written as it comes, so the choice has to be made before the call, as
// ElementosOpacos does.
void EscribeCerramientoOpaco(XmlNode& cerramientos, const composicion& comp, std::string_view tipo, float area,
                             float uCalculada, std::string_view nombre) {
  XmlNode el = cerramientos.addChild("Elemento");
  Texto(el, "Nombre", nombre);
  Texto(el, "Tipo", tipo);
  // The area skips the cut to five significant digits that Numero applies, which would turn
  // 1234.56 into 1234.60.
  NumeroTecleado(el, "Superficie", area, 2);
  const int capas = comp.NumCapas();
  Numero(el, "Transmitancia", uCalculada != 0 ? uCalculada : comp.U, 2);
  Texto(el, "ModoDeObtencion", capas > 0 ? "Estimado" : "Usuario");
  // An element known only by its U gets no Capas node at all, rather than an empty one.
  if (capas == 0) return;
  XmlNode lista = el.addChild("Capas");
  for (int i = 0; i < capas; ++i) {
    const material& m = *comp.GetMaterial(i);
    // The groups are matched by their exact text, so a group renamed in the materials data would
    // fall through to the ordinary branch and be written with its conductivity.
    const bool camara = m.Grupo == "Cámara de aire ligeramente ventilada" || m.Grupo == "Cámara de aire sin ventilar";
    const bool sinInercia = m.Grupo == "Sin inercia";
    XmlNode capa = lista.addChild("Capa");
    Texto(capa, "Material", m.Material);
    Numero(capa, "Espesor", m.Espesor, 4);
    // Air gaps and materials without inertia are described by their resistance, the others by
    // their conductivity. A layer carries one of the two, never both.
    if (camara || sinInercia)
      Numero(capa, "ResistenciaTermica", m.Resistencia_termica, 2);
    else
      Numero(capa, "ConductividadTermica", m.Conductividad, 3);
    // An air gap takes fixed figures here and for the specific heat below, and a layer without
    // inertia takes 0 for both; whatever the material itself holds in those fields is ignored.
    Numero(capa, "Densidad", camara ? 1.2 : sinInercia ? 0.0 : m.Densidad, 2);
    // The vapour factor is capped at 99: 150 is written as 99, while 50 stays as it is.
    Numero(capa, "FactorResistenciaVapor", m.Resisvidad_relativa_vapor > 99 ? 99.0f : m.Resisvidad_relativa_vapor, 2);
    Numero(capa, "CalorEspecifico", camara ? 1000.0 : sinInercia ? 0.0 : m.CalorEspecifico, 2);
  }
}

namespace {

// Where an element instance takes its area from in zone 0.
enum class Area {
  CubiertaHz,
  CubiertaIncl,
  CubiertaVentilada,
  CubiertaAdiabatica,
  CubiertaTerreno,
  MuroExt,
  MuroOtroLocal,
  MuroAdiabatico,
  MuroTerreno,
  SueloTerreno,
  SueloExt,
  SueloOtroLocal,
  SueloVacio,
  SueloAdiabatico,
};
// Which last-instance field of Construccion bounds the family.
enum class Familia { CubiertaHz, CubiertaIncl, CubiertaOtra, MuroExt, MuroOtro, SueloTerreno, SueloOtro };

// One possible element of the envelope. The row order of kElementos is the order in the
// certificate, and instancia does double duty: it is compared with the family's last index and it
// indexes the zone's area array.
struct Fila {
  const char* nombre;
  const char* tipo;
  Area area;
  int instancia;  // from 0
  int ranura;     // composition slot
  int figuraU;    // position of the computed U in FigurasElementos; -1 none
  // Several area kinds can share one bound. With UltimoTipoCubiertaOtra at 0, the first
  // ventilated, adiabatic and ground roofs stay in play and the second of each is dropped.
  Familia familia;
};

// clang-format off
constexpr std::array<Fila, 34> kElementos{{
    {"Cubierta Hz. 1",            "Cubierta", Area::CubiertaHz,         0, 15, -1,                       Familia::CubiertaHz},
    {"Cubierta Hz. 2",            "Cubierta", Area::CubiertaHz,         1, 16, -1,                       Familia::CubiertaHz},
    {"Cubierta Hz. 3",            "Cubierta", Area::CubiertaHz,         2, 17, -1,                       Familia::CubiertaHz},
    {"Cubierta Incl. 1",          "Cubierta", Area::CubiertaIncl,       0, 18, -1,                       Familia::CubiertaIncl},
    {"Cubierta Incl. 2",          "Cubierta", Area::CubiertaIncl,       1, 19, -1,                       Familia::CubiertaIncl},
    {"Cubierta Incl. 3",          "Cubierta", Area::CubiertaIncl,       2, 20, -1,                       Familia::CubiertaIncl},
    {"Cubierta abuard. 1",        "Cubierta", Area::CubiertaVentilada,  0, 27, FiguraBC::UEqTechoVent1,  Familia::CubiertaOtra},
    {"Cubierta abuard. 2",        "Cubierta", Area::CubiertaVentilada,  1, 29, FiguraBC::UEqTechoVent3,  Familia::CubiertaOtra},
    {"Cubierta adiabática 1",     "Cubierta", Area::CubiertaAdiabatica, 0, 23, -1,                       Familia::CubiertaOtra},
    {"Cubierta adiabática 2",     "Cubierta", Area::CubiertaAdiabatica, 1, 24, -1,                       Familia::CubiertaOtra},
    {"Cubierta terreno 1",        "Cubierta", Area::CubiertaTerreno,    0, 21, -1,                       Familia::CubiertaOtra},
    {"Cubierta terreno 2",        "Cubierta", Area::CubiertaTerreno,    1, 22, -1,                       Familia::CubiertaOtra},
    {"Fachada exterior 1",        "Fachada",  Area::MuroExt,            0,  0, -1,                       Familia::MuroExt},
    {"Fachada exterior 2",        "Fachada",  Area::MuroExt,            1,  1, -1,                       Familia::MuroExt},
    {"Fachada exterior 3",        "Fachada",  Area::MuroExt,            2,  2, -1,                       Familia::MuroExt},
    {"Fachada exterior 4",        "Fachada",  Area::MuroExt,            3,  3, -1,                       Familia::MuroExt},
    {"Fachada exterior 5",        "Fachada",  Area::MuroExt,            4,  4, -1,                       Familia::MuroExt},
    {"Fachada a local no hab. 1", "Fachada",  Area::MuroOtroLocal,      0, 11, FiguraBC::UEqMuroOtro3,   Familia::MuroOtro},
    {"Fachada a local no hab. 2", "Fachada",  Area::MuroOtroLocal,      1, 13, FiguraBC::UEqMuroOtro7,   Familia::MuroOtro},
    {"Fachada adiabática 1",      "Fachada",  Area::MuroAdiabatico,     0,  7, -1,                       Familia::MuroOtro},
    {"Fachada adiabática 2",      "Fachada",  Area::MuroAdiabatico,     1,  8, -1,                       Familia::MuroOtro},
    {"Fachada terreno 1",         "Fachada",  Area::MuroTerreno,        0,  5, FiguraBC::UEqMuroTerr1,   Familia::MuroOtro},
    {"Fachada terreno 2",         "Fachada",  Area::MuroTerreno,        1,  6, FiguraBC::UEqMuroTerr2,   Familia::MuroOtro},
    {"Suelo terreno 1",           "Suelo",    Area::SueloTerreno,       0, 31, FiguraBC::UEqSueloTerr1,  Familia::SueloTerreno},
    {"Suelo terreno 2",           "Suelo",    Area::SueloTerreno,       1, 32, FiguraBC::UEqSueloTerr2,  Familia::SueloTerreno},
    {"Suelo terreno 3",           "Suelo",    Area::SueloTerreno,       2, 33, FiguraBC::UEqSueloTerr3,  Familia::SueloTerreno},
    {"Suelo exterior 1",          "Suelo",    Area::SueloExt,           0, 34, -1,                       Familia::SueloOtro},
    {"Suelo exterior 2",          "Suelo",    Area::SueloExt,           1, 35, -1,                       Familia::SueloOtro},
    {"Suelo a local ho hab. 1",   "Suelo",    Area::SueloOtroLocal,     0, 36, FiguraBC::UEqSueloVent1,  Familia::SueloOtro},
    {"Suelo a local ho hab. 2",   "Suelo",    Area::SueloOtroLocal,     1, 38, FiguraBC::UEqSueloVent3,  Familia::SueloOtro},
    {"Suelo a vacio sanitario 1", "Suelo",    Area::SueloVacio,         0, 40, FiguraBC::UEqSueloOtro1,  Familia::SueloOtro},
    {"Suelo a vacio sanitario 2", "Suelo",    Area::SueloVacio,         1, 41, FiguraBC::UEqSueloOtro3,  Familia::SueloOtro},
    {"Suelo adiabático 1",        "Suelo",    Area::SueloAdiabatico,    0, 42, -1,                       Familia::SueloOtro},
    {"Suelo adiabático 2",        "Suelo",    Area::SueloAdiabatico,    1, 43, -1,                       Familia::SueloOtro},
}};
// clang-format on

float Suma(const std::array<float, 6>& areas) {
  float s = 0;
  for (float a : areas) s += a;
  return s;
}

// Sloped roofs and exterior walls keep six areas per instance, which are added up; the other kinds
// hold a single figure. The index is not checked here, so a new row of kElementos needs an
// instance that its array really has.
float AreaDe(const Recinto& z, Area area, int k) {
  const auto i = static_cast<std::size_t>(k);
  switch (area) {
    case Area::CubiertaHz: return z.AreaCubiertaHzSol[i];
    case Area::CubiertaIncl: return Suma(z.AreaCubiertaIncl[i]);
    case Area::CubiertaVentilada: return z.AreaCubiertaVentilada[i];
    case Area::CubiertaAdiabatica: return z.AreaCubiertaAdiabatica[i];
    case Area::CubiertaTerreno: return z.AreaCubiertaTerreno[i];
    case Area::MuroExt: return Suma(z.AreaMuroExt[i]);
    case Area::MuroOtroLocal: return z.AreaMuroOtroLocal[i];
    case Area::MuroAdiabatico: return z.AreaMuroAdiabatico[i];
    case Area::MuroTerreno: return z.AreaMuroTerreno[i];
    case Area::SueloTerreno: return z.AreaSueloTerreno[i];
    case Area::SueloExt: return z.AreaSueloExt[i];
    case Area::SueloOtroLocal: return z.AreaSueloOtroLocal[i];
    case Area::SueloVacio: return z.AreaSueloVacioSanitario[i];
    case Area::SueloAdiabatico: return z.AreaSueloAdiabatico[i];
  }
  // Reached only by a value outside the enumeration; an area of 0 makes ElementosOpacos skip the
  // row.
  return 0;
}

// Gives the index, from 0, of the family's last instance in use, not a count: a result of 1 keeps
// instances 0 and 1.
int UltimoEnUso(const Construccion& k, Familia f) {
  switch (f) {
    case Familia::CubiertaHz: return k.UltimoTipoCubiertaHz;
    case Familia::CubiertaIncl: return k.UltimoTipoCubiertaIncl;
    case Familia::CubiertaOtra: return k.UltimoTipoCubiertaOtra;
    case Familia::MuroExt: return k.UltimoTipoMuroExt;
    case Familia::MuroOtro: return k.UltimoTipoMuroOtro;
    case Familia::SueloTerreno: return k.UltimoTipoSueloTerreno;
    case Familia::SueloOtro: return k.UltimoTipoSueloOtro;
  }
  // Below every instance index, so an unknown family yields no elements.
  return -1;
}

// Kinds 0 window, 1 door and 3 shop window are glazed openings of a facade.
const char* TipoHueco(int tipo) {
  switch (tipo) {
    case 0:
    case 1:
    case 3: return "Hueco";
    case 2: return "Lucernario";
    default: return "";
  }
}

}  // namespace

// Filters kElementos down to the elements the building has and settles the U of each. It needs the
// results of a calculation in bc, and a building without zones gives an empty list.
std::vector<ElementoOpaco> ElementosOpacos(const Edificio& e, const BaseCalculo& bc) {
  std::vector<ElementoOpaco> r;
  if (e.NumRecintos() == 0) return r;
  const Recinto& z = *e.GetRecinto(0);
  const Construccion k = e.GetConstruccion();
  for (const Fila& f : kElementos) {
    if (f.instancia > UltimoEnUso(k, f.familia)) continue;
    const float area = AreaDe(z, f.area, f.instancia);
    // Written as a negation so that a NaN area is dropped along with zero and negative ones.
    if (!(area > 0)) continue;
    // The 0 tells UElemento that the run has no figure for this element, which then falls back to
    // the composition's U.
    const float u = f.figuraU >= 0 ? bc.FigurasElementos[static_cast<std::size_t>(f.figuraU)] : 0.0f;
    const composicion& comp = *e.GetComposicion(f.ranura);
    // On the ground the element is rated with the run's equivalent U (its own U with the
    // ground and the perimeter), as the HE1 table gives it, whoever gave its own U.
    const bool terreno = f.area == Area::SueloTerreno || f.area == Area::MuroTerreno;
    // Take a typed U of 0.50 and a run figure of 0.30: a ground floor is written with 0.30, a wall
    // to an unheated space with 0.50. A ground figure of 0 goes back to UElemento. The slot is
    // kept so that the writer can find the layers again.
    r.push_back({f.nombre, f.tipo, area, f.ranura, terreno && u > 0 ? u : UElemento(comp, u),
                 comp.NumCapas() > 0 ? "Estimado" : "Usuario"});
  }
  return r;
}

// Writes the opaque elements first and the openings after them. The opaque ones come from
// ElementosOpacos with their U already settled; the openings are worked out here, group by group.
void EscribeDatosEnvolventeTermica(XmlNode& raiz, const Contexto& c) {
  const Edificio& e = *c.edificio;
  XmlNode s = raiz.addChild("DatosEnvolventeTermica");

  XmlNode opacos = s.addChild("CerramientosOpacos");
  for (const ElementoOpaco& el : ElementosOpacos(e, c.bc))
    EscribeCerramientoOpaco(opacos, *e.GetComposicion(el.ranura), el.tipo, el.area, el.u, el.nombre);

  XmlNode huecos = s.addChild("HuecosyLucernarios");
  auto ventanas = [](const Huecos& h) {
    int n = 0;
    for (int col : {0, 1, 2, 3, 4, 5, kColumnaNorEste, kColumnaNorOeste}) n += h.GetColumna(col)->NumVentanas();
    // Column 7 counts for skylights alone; in a group of another kind, windows held there are left
    // out of the number and of the area.
    if (h.Tipo_de_hueco == 2) n += h.GetColumna(7)->NumVentanas();
    return n;
  };
  // Area of the whole group: a window of 1.2 by 1.5 m repeated 4 times gives 7.2. It is 0 when the
  // group has no windows or a dimension is 0.
  auto superficie = [&ventanas](const Huecos& h) { return static_cast<double>(h.Ancho_m * h.Alto_m) * ventanas(h); };
  // A group without windows is no part of the envelope; only a building without any
  // keeps its groups, since the schema wants one element at least.
  bool algunHueco = false;
  // This has to be known before the first group is written, hence a loop of its own ahead of the
  // writing one.
  for (int g = 0; g < e.NumHuecos(); ++g) algunHueco = algunHueco || superficie(*e.GetHuecos(g)) > 0;
  for (int g = 0; g < e.NumHuecos(); ++g) {
    const Huecos& h = *e.GetHuecos(g);
    const int n = ventanas(h);
    const float hueco = h.Ancho_m * h.Alto_m;
    // With group areas 0, 4.5 and 0 only the second group is written; with all of them 0, the
    // three are written with an area of 0.
    if (algunHueco && !(superficie(h) > 0)) continue;
    // The windows page's figure, which the engine runs and the reports print.
    const double factorSolar = huecos::FactorSolarHueco(h);
    XmlNode el = huecos.addChild("Elemento");
    Texto(el, "Nombre", h.Nombre_hueco);
    Texto(el, "Tipo", TipoHueco(h.Tipo_de_hueco));
    Numero(el, "Superficie", static_cast<double>(hueco) * n, 2);
    // The group is passed as g + 1 here, whereas GetHuecos takes the index from 0.
    Numero(el, "Transmitancia", TFunBas::UHueco(e, g + 1, 0, 0), 2);
    Numero(el, "FactorSolar", factorSolar, 2);
    Texto(el, "ModoDeObtencionTransmitancia", huecos::ModoUHueco(h));
    Texto(el, "ModoDeObtencionFactorSolar", huecos::ModoFactorSolarHueco(h));
  }
}

}  // namespace certificado
