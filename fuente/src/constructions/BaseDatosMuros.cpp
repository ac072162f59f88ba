/*
 * Lists and edits two XML trees: compositions lie under construction group and subtype, materials
 * under orientation, part and group. LeeBaseDatos loads a tree and warns of bad numbers; the
 * listing functions then turn its entries into rows of text. The material edits find their group
 * again from such a row and change the tree in place, in memory only. One table of numeric fields
 * drives both the warnings and the way a listing treats a bad number. Pointers handed out point
 * into the caller's tree, so inserting or deleting siblings can invalidate them.
 */
#include "constructions/BaseDatosMuros.h"

#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "app/AyudasVentana.h"
#include "funbas/Parametros.h"
#include "platform/Dialog.h"
#include "platform/Text.h"

std::filesystem::path RutaComposiciones(const std::filesystem::path& c) { return c / "database" / "Composiciones.xml"; }
std::filesystem::path RutaMateriales(const std::filesystem::path& c) { return c / "database" / "Materiales.xml"; }

namespace {

const NodoXml* Grupo(const NodoXml& raiz, std::string_view grupo) { return raiz.Hijo(grupo); }

// The numeric fields of a layer: a key of the parameter catalogue, or none for any finite
// number above 0 (the vapour factor).
struct CampoNumerico {
  CampoCapa campo;
  // Empty means the field has no catalogue entry: the range is then above 0 up to the largest
  // float, and the default 1.
  std::string_view clave;
  // Used when a default replaces a bad number, so that it reads like the file's own figures.
  int decimales;
};
constexpr CampoNumerico kCamposNumericos[] = {
    {espesor, "Espesor", 3}, {k, "K", 3}, {den, "Den", 2}, {cp, "CP", 2}, {rvapor, "", 2}, {rterm, "Resistcapa", 3},
};

// Empty text when `texto` is a number of the field's range, else why not.
// A field left empty is one the entry does not give (air gaps give no conductivity).
std::string FueraDeRango(const CampoNumerico& f, const std::string& texto) {
  if (texto.empty()) return {};
  const TFunBas::Parametro* p = f.clave.empty() ? nullptr : TFunBas::BuscaParametro(f.clave);
  const double minimo = p ? p->minimo : 0.0;
  const double maximo = p ? p->maximo : std::numeric_limits<float>::max();
  if (TFunBas::NumeroEnRango(texto, minimo, maximo, true)) return {};
  return "campo " + std::string(kCamposCapa[f.campo]) + ": '" + texto + "' no es un número " +
         (p ? "entre " + TFunBas::FormatoGeneral(minimo) + " y " + TFunBas::FormatoGeneral(maximo)
            : std::string("mayor que 0"));
}

// The catalogue's default of a field (1 for the vapour factor, that of air).
float DefectoCampo(const CampoNumerico& f) {
  const TFunBas::Parametro* p = f.clave.empty() ? nullptr : TFunBas::BuscaParametro(f.clave);
  return p ? p->defecto : 1.0f;
}

}  // namespace

std::vector<std::string> NumerosFueraDeRango(const Capa& capa) {
  std::vector<std::string> v;
  for (const CampoNumerico& f : kCamposNumericos)
    if (std::string m = FueraDeRango(f, capa[f.campo]); !m.empty()) v.push_back(std::move(m));
  return v;
}

namespace {

// Every layer or material of the tree, with the name of the row it belongs to.
void RecorreCapas(const NodoXml& n, const std::string& grupo, const std::string& composicion,
                  const std::function<void(const Capa&, const std::string&)>& f) {
  for (const NodoXml& h : n.hijos) {
    // A layer ends the descent: its own children are not visited.
    if (platform::equalsIgnoreCase(h.nombre, "Material") || platform::equalsIgnoreCase(h.nombre, "Capa")) {
      Capa c = CapaDeNodo(h);
      // The layer's own group name wins; the enclosing group only fills an empty one, so that a
      // warning can name the row.
      if (c[grupo_name].empty()) c[grupo_name] = grupo;
      f(c, composicion);
    } else {
      // Each level passes its names down: a `grupo` replaces the group name, so the innermost one
      // counts, a `Composicion` replaces the composition name, and other elements hand both on
      // unchanged.
      const bool esComposicion = platform::equalsIgnoreCase(h.nombre, "Composicion");
      RecorreCapas(h, platform::equalsIgnoreCase(h.nombre, "grupo") ? h.Atributo("name") : grupo,
                   esComposicion ? h.Atributo("name") : composicion, f);
    }
  }
}

bool ComposicionValida(const NodoXml& c) {
  // One bad number in one layer rejects the whole composition, since its U would be wrong. A
  // composition without layers passes.
  for (const Capa& capa : CapasDeNodo(c))
    if (!NumerosFueraDeRango(capa).empty()) return false;
  return true;
}

}  // namespace

std::vector<std::string> AvisosBaseDatos(const NodoXml& raiz, std::string_view fichero) {
  std::vector<std::string> avisos;
  RecorreCapas(raiz, "", "", [&](const Capa& c, const std::string& composicion) {
    for (const std::string& m : NumerosFueraDeRango(c)) {
      // An empty composition name marks the row as a material. The two cases also end differently,
      // because ListaComposiciones drops the composition while FilaMaterial puts in a default.
      const std::string fila = composicion.empty() ? "'" + c[especificacion] + "' del grupo '" + c[grupo_name] + "'"
                                                   : "'" + composicion + "' (capa '" + c[especificacion] + "')";
      avisos.push_back("La tabla " + std::string(fichero) + ", fila " + fila + ", " + m +
                       (composicion.empty() ? ": se toma el valor por defecto." : ": la composición no se ofrece."));
    }
  });
  return avisos;
}

NodoXml LeeBaseDatos(const std::filesystem::path& ruta, std::string_view raiz) {
  NodoXml arbol = LeeArbolXml(ruta, raiz);
  // Each database is read again at every step of its editors: a fault is told once.
  static std::set<std::string> dichos;
  std::string texto;
  // The set is shared by all calls and keyed by the whole text, file name included, so the same
  // fault in another table is still told. New texts are joined into a single message.
  for (const std::string& a : AvisosBaseDatos(arbol, ruta.filename().string()))
    if (dichos.insert(a).second) texto += (texto.empty() ? "" : "\n") + a;
  if (!texto.empty()) platform::dialog().message("Base de datos", texto, platform::Icon::Warning);
  return arbol;
}

std::vector<std::string> SubtiposDeGrupo(const NodoXml& raiz, std::string_view grupo) {
  std::vector<std::string> v;
  if (const NodoXml* g = Grupo(raiz, grupo))
    for (const NodoXml& s : g->hijos) v.push_back(s.Atributo("name"));
  return v;
}

NodoXml* SubtipoDeGrupo(NodoXml& raiz, std::string_view grupo, std::string_view subtipo) {
  NodoXml* g = raiz.Hijo(grupo);
  return g ? g->HijoCon("grupo", "name", subtipo) : nullptr;
}
const NodoXml* SubtipoDeGrupo(const NodoXml& raiz, std::string_view grupo, std::string_view subtipo) {
  // The cast is sound because the search changes nothing and the result is const again.
  return SubtipoDeGrupo(const_cast<NodoXml&>(raiz), grupo, subtipo);
}

std::vector<FilaComposicion> ListaComposiciones(const NodoXml& raiz, std::string_view grupo, std::string_view subtipo) {
  std::vector<FilaComposicion> filas;
  const NodoXml* g = Grupo(raiz, grupo);
  if (!g) return filas;
  const float he = CoeficienteSuperficial(grupo, "he"), hi = CoeficienteSuperficial(grupo, "hi");
  auto lista = [&](const NodoXml& s) {
    const std::string nombre = s.Atributo("name");
    for (int i = 0; i < s.NumHijos(); ++i) {
      const NodoXml& c = s.hijos[static_cast<std::size_t>(i)];
      // A rejected composition still uses up its index, so `posicion` remains the child's place in
      // the tree: with the second of three rejected, the rows carry 0 and 2.
      if (!ComposicionValida(c)) continue;
      filas.push_back({c.Atributo("name"), nombre, i, UComposicionAlmacenada(CapasDeNodo(c), he, hi)});
    }
  };
  if (subtipo == "Todos") {
    for (const NodoXml& s : g->hijos) lista(s);
  } else if (const NodoXml* s = g->HijoCon("grupo", "name", subtipo)) {
    lista(*s);
  }
  return filas;
}

NodoXml NodoComposicion(const std::string& nombre, const std::vector<Capa>& capas) {
  NodoXml c{"Composicion", {{"name", nombre}}, {}};
  c.hijos.reserve(capas.size());
  for (const Capa& capa : capas) {
    NodoXml n{"Capa", {}, {}};
    // Every field is written, an empty one as an empty attribute, which CapaDeNodo reads back as
    // the same "".
    for (CampoCapa f : kOrdenEscrituraCapa) n.atributos.emplace_back(std::string(kCamposCapa[f]), capa[f]);
    c.hijos.push_back(std::move(n));
  }
  return c;
}

bool AnadeComposicion(NodoXml& raiz, std::string_view grupo, std::string_view subtipo, NodoXml composicion,
                      bool ultimoExacto) {
  NodoXml* s = nullptr;
  if (ultimoExacto) {
    // The loop runs on after a match, so the last subtype of that exact name wins, whereas
    // SubtipoDeGrupo returns the first and ignores case.
    if (NodoXml* g = raiz.Hijo(grupo))
      for (NodoXml& h : g->hijos)
        if (h.Atributo("name") == subtipo) s = &h;
  } else {
    s = SubtipoDeGrupo(raiz, grupo, subtipo);
  }
  if (!s) return false;
  // Appending may move the subtype's children in memory; pointers to them must be looked up again.
  s->hijos.push_back(std::move(composicion));
  return true;
}

std::string_view OrientacionGrupo(std::string_view grupo) {
  return grupo == "Muros_exterior-interior" || grupo == "Muros_interior-interior" || grupo == "Muros_terreno-interior"
             ? "verticales"
             : "horizontales";
}

namespace {

// Resolves the two upper levels of the materials tree, orientation and then part. Null when either
// is missing, which the callers turn into an empty list or a null group.
NodoXml* Parte(NodoXml& raiz, std::string_view grupo, std::string_view parte) {
  NodoXml* o = raiz.Hijo(OrientacionGrupo(grupo));
  return o ? o->Hijo(parte) : nullptr;
}

Capa FilaMaterial(const NodoXml& e, const std::string& grupo) {
  Capa c = CapaDeNodo(e);
  // The group is taken from the enclosing element, whatever the entry itself says, because
  // GrupoDeFila later finds the group by this field.
  c[grupo_name] = grupo;
  // Only the row is corrected, not the tree. An empty field counts as not given and stays empty.
  for (const CampoNumerico& f : kCamposNumericos)
    if (!FueraDeRango(f, c[f.campo]).empty()) c[f.campo] = FormatoComa(DefectoCampo(f), f.decimales);
  return c;
}

}  // namespace

std::vector<std::string> GruposMateriales(const NodoXml& raiz, std::string_view grupo, std::string_view parte) {
  std::vector<std::string> v;
  // Parte only searches, so the const tree is not changed through this cast.
  if (const NodoXml* p = Parte(const_cast<NodoXml&>(raiz), grupo, parte))
    for (const NodoXml& g : p->hijos) v.push_back(g.Atributo("name"));
  return v;
}

NodoXml* GrupoMateriales(NodoXml& raiz, std::string_view grupo, std::string_view parte, std::string_view nombre) {
  NodoXml* p = Parte(raiz, grupo, parte);
  return p ? p->HijoCon("grupo", "name", nombre) : nullptr;
}

std::vector<Capa> LeeMateriales(const NodoXml& raiz, std::string_view grupo, std::string_view parte,
                                std::string_view grupoMaterial) {
  std::vector<Capa> filas;
  NodoXml& r = const_cast<NodoXml&>(raiz);
  auto lee = [&](const NodoXml& g) {
    const std::string nombre = g.Atributo("name");
    for (const NodoXml& e : g.hijos) filas.push_back(FilaMaterial(e, nombre));
  };
  if (grupoMaterial == "Todos") {
    if (const NodoXml* p = Parte(r, grupo, parte))
      for (const NodoXml& g : p->hijos) lee(g);
  } else if (const NodoXml* g = GrupoMateriales(r, grupo, parte, grupoMaterial)) {
    lee(*g);
  }
  return filas;
}

float ResistenciaCamara(std::string_view g, bool vertical, float d) {
  // Limits compared in double precision: 0,01 typed lands in the first band.
  const double t = d;
  // Thickness and direction play no part for this group.
  if (g == "Cámara de aire muy ventilada") return 0.05f;
  // Any other name, not only that of the unventilated gap, takes the unventilated figures.
  const bool ligera = g == "Cámara de aire ligeramente ventilada";
  // Up to 0.01 m the direction does not matter. The float nearest to 0.01 lies just below the
  // double 0.01, so it passes this test.
  if (t <= 0.01) return ligera ? 0.075f : 0.15f;
  // Horizontal gaps have one figure above 0.01 m, vertical ones change again above 0.02 m.
  // Unventilated: 0.015 m gives 0.17 vertical and 0.16 horizontal, 0.03 m vertical gives 0.18.
  if (!vertical || t > 0.02) return ligera ? (vertical ? 0.09f : 0.08f) : (vertical ? 0.18f : 0.16f);
  return ligera ? 0.085f : 0.17f;
}

std::string RangoLadrillo(std::string_view nombre) {
  struct Rango {
    std::string_view nombre, texto;
  };
  // clang-format off
  static constexpr Rango kRangos[] = {
      {"Tabique de LH sencillo [40 mm < Espesor < 60 mm]", "Espesor entre 0,04 y 0,06 m)"},
      {"Tabicón de LH doble [60 mm < E < 90 mm]", "Espesor entre 0,06 y 0,09 m)"},
      {"Tabicón de LH triple [100 mm < E < 110 mm]", "Espesor entre 0,1 y 0,11 m)"},
      {"Tabique de LH sencillo Gran Formato [40 mm < E < 60 mm]", "Espesor entre 0,04 y 0,06 m)"},
      {"Tabicón de LH doble Gran Formato 60 mm < E < 90 mm", "Espesor entre 0,06 y 0,09 m)"},
      {"Tabicón de LH triple Gran Formato 100 mm < E < 110 mm", "Espesor entre 0,1 y 0,11 m)"},
      {"1/2 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1/2 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1/2 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1 pie LP métrico o catalán 40 mm < G < 60 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1 pie LP métrico o catalán 60 mm < G < 80 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1 pie LP métrico o catalán 80 mm < G < 100 mm", "Espesor entre 0,24 y 0,28 m)"},
      {"1/2 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,115 y 0,13 m)"},
      {"1 pie LM métrico o catalán 40 mm < G < 50 mm", "Espesor entre 0,24 y 0,28 m)"},
  };
  // clang-format on
  for (const Rango& r : kRangos)
    if (r.nombre == nombre) return std::string(r.texto);
  return {};
}

namespace {

NodoXml* GrupoDeFila(NodoXml& raiz, std::string_view grupo, const Capa& fila) {
  // The row's `cte` field names the part and `grupo_name` the group, so a row must keep both as
  // LeeMateriales filled them.
  return GrupoMateriales(raiz, grupo, fila[cte], fila[grupo_name]);
}

}  // namespace

bool NuevoEspesorMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, float d, float R) {
  NodoXml* g = GrupoDeFila(raiz, grupo, fila);
  if (!g) return false;
  // `primera` is the first entry of the name, `masFinas` the number of its entries thinner than
  // `d`. Their sum is the right place when the variants stand together, thinnest first: with 0.02,
  // 0.04 and 0.08 at 3, 4 and 5, a new 0.05 goes to 3 + 2 = 5, before 0.08.
  int primera = -1, masFinas = 0;
  for (int i = 0; i < g->NumHijos(); ++i) {
    const NodoXml& e = g->hijos[static_cast<std::size_t>(i)];
    // Exact comparison, unlike the group lookup, which ignores case.
    if (e.Atributo("especificacion") != fila[especificacion]) continue;
    if (primera < 0) primera = i;
    // An equal thickness is not counted, so the new entry goes before it; nothing stops a
    // duplicate.
    if (TFunBas::LeeNumero(e.Atributo("espesor")) < d) ++masFinas;
  }
  if (primera < 0) return false;
  // A copy, not a reference: it brings along the attributes not set below, and Inserta may move
  // the entries in memory.
  NodoXml nuevo = g->hijos[static_cast<std::size_t>(primera)];
  nuevo.PonAtributo("espesor", FormatoComa(d, 3));
  nuevo.PonAtributo("rterm", FormatoComa(R, 3));
  g->Inserta(primera + masFinas, std::move(nuevo));
  return true;
}

bool NuevoMaterialUsuario(NodoXml& raiz, std::string_view grupo, const Capa& fila, const Capa& n) {
  NodoXml* g = GrupoDeFila(raiz, grupo, fila);
  if (!g || g->hijos.empty()) return false;
  const float t = TFunBas::LeeNumero(n[espesor]);
  // Starts at the group's last entry, which remains the template when no variant of the name is
  // thinner.
  int plantilla = g->NumHijos() - 1;
  for (int i = 0; i < g->NumHijos(); ++i) {
    const NodoXml& e = g->hijos[static_cast<std::size_t>(i)];
    // No early stop, so the last thinner variant in file order wins, even if another one is
    // thicker.
    if (e.Atributo("especificacion") == fila[especificacion] && TFunBas::LeeNumero(e.Atributo("espesor")) < t)
      plantilla = i;
  }
  NodoXml nuevo = g->hijos[static_cast<std::size_t>(plantilla)];
  nuevo.PonAtributo("especificacion", n[especificacion]);
  nuevo.PonAtributo("espesor", FormatoComa(t, 3));
  // Materials of this group count by their stored resistance: the typed one is kept, while `k`,
  // `den` and `cp` stay as copied from the template.
  const bool sinInercia = fila[grupo_name] == "Sin inercia";
  const float kv = sinInercia ? 0.0f : TFunBas::LeeNumero(n[k]);
  // A material with conductivity would get an infinite resistance without one.
  if (!sinInercia && !(kv > 0)) return false;
  if (sinInercia) {
    nuevo.PonAtributo("rterm", FormatoComa(TFunBas::LeeNumero(n[rterm]), 3));
  } else {
    nuevo.PonAtributo("k", FormatoComa(kv, 3));
    nuevo.PonAtributo("den", FormatoComa(TFunBas::LeeNumero(n[den]), 2));
    nuevo.PonAtributo("cp", FormatoComa(TFunBas::LeeNumero(n[cp]), 2));
    // The resistance is derived and the typed one ignored: 0.1 m with conductivity 0.5 is stored
    // as 0.200.
    nuevo.PonAtributo("rterm", FormatoComa(t / kv, 3));
  }
  nuevo.PonAtributo("rvapor", FormatoComa(TFunBas::LeeNumero(n[rvapor]), 2));
  nuevo.PonAtributo("ini", n[ini]);
  // Reached only after the conductivity check, so a refusal leaves the tree untouched.
  g->Inserta(plantilla + 1, std::move(nuevo));
  return true;
}

bool MueveMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, int posicion, bool abajo) {
  NodoXml* g = GrupoDeFila(raiz, grupo, fila);
  // At either end the target falls outside the list, for instance -1 for the first entry moved up;
  // Mueve then refuses and nothing changes.
  return g && g->Mueve(posicion, abajo ? posicion + 1 : posicion - 1);
}

bool BorraMaterial(NodoXml& raiz, std::string_view grupo, const Capa& fila, int posicion) {
  NodoXml* g = GrupoDeFila(raiz, grupo, fila);
  return g && g->Borra(posicion);
}
