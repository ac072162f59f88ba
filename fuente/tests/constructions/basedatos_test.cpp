// The construction databases: lookups, rewriting, materials and the shipped files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <set>

#include "Rutas.h"
#include "app/AyudasVentana.h"
#include "constructions/ArbolXml.h"
#include "constructions/BaseDatosMuros.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"

namespace {

// Exercises the composition and material databases as NodoXml trees: lookups by group and subtype,
// edits, the round trip through a file, range checks on numbers, and the tables installed with the
// program. Apart from the installed tables, the tests work on a small tree that Composiciones() or
// Materiales() builds afresh, so an edit in one case does not reach the next. The expected sizes
// and positions follow from the order of entries in those two trees; adding an entry there shifts
// several of them. Tests that write do so in a temporary directory.
NodoXml Composiciones() {
  // "A" and "a" differ in case alone, to show which one a lookup picks. B and C have no layers, so
  // an empty composition is covered as well.
  return NodoXml{
      "ComposicionesTalvo",
      {},
      {{"Muros_exterior-interior",
        {},
        {{"grupo",
          {{"name", "Fábrica"}},
          {{"Composicion", {{"name", "A"}}, {{"Capa", {{"rterm", "0,5"}, {"den", "1000"}, {"espesor", "0.1"}}, {}}}},
           {"Composicion", {{"name", "B"}}, {}},
           {"Composicion", {{"name", "a"}}, {{"Capa", {{"rterm", "2"}}, {}}}}}},
         {"grupo", {{"name", "Ligeras"}}, {{"Composicion", {{"name", "C"}}, {}}}}}}}};
}

// Group and subtype names match ignoring ASCII case, and an absent group gives an empty list
// instead of an error.
TEST(BaseDatosMuros, ListasPorSubtipoYTodos) {
  const NodoXml raiz = Composiciones();
  EXPECT_EQ(SubtiposDeGrupo(raiz, "muros_EXTERIOR-interior"), (std::vector<std::string>{"Fábrica", "Ligeras"}));
  EXPECT_TRUE(SubtiposDeGrupo(raiz, "Forjados_interior-terreno").empty());
  const auto todos = ListaComposiciones(raiz, "Muros_exterior-interior", "Todos");
  ASSERT_EQ(todos.size(), 4u);
  EXPECT_EQ(todos[3].nombre, "C");
  EXPECT_EQ(todos[3].subtipo, "Ligeras");
  // C is fourth in the list but first in its own subtype; posicion counts inside the subtype,
  // which is the index Mueve and Borra work with.
  EXPECT_EQ(todos[3].posicion, 0);
  // The two surfaces alone give 5,88, a resistance of about 0,17. Layer A adds 0,5, so U = 1 /
  // 0,67 = 1,49.
  EXPECT_EQ(FormatoComa(todos[0].U, 2), "1,49");
  const auto fabrica = ListaComposiciones(raiz, "Muros_exterior-interior", "FÁBRICA");  // only ASCII case folds
  EXPECT_TRUE(fabrica.empty());
  EXPECT_EQ(ListaComposiciones(raiz, "Muros_exterior-interior", "LIGERAS").size(), 1u);
  // Of two names that match ignoring case, the first one.
  const NodoXml* s = SubtipoDeGrupo(raiz, "Muros_exterior-interior", "Fábrica");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->HijoCon("Composicion", "name", "a")->Atributo("name"), "A");
}

TEST(BaseDatosMuros, AnadirMoverYBorrar) {
  NodoXml raiz = Composiciones();
  // A subtype that is not there is refused, not created.
  EXPECT_FALSE(AnadeComposicion(raiz, "Muros_exterior-interior", "No existe", NodoComposicion("N", {})));
  ASSERT_TRUE(AnadeComposicion(raiz, "Muros_exterior-interior", "ligeras", NodoComposicion("N", {})));
  // With the last argument true, a name the subtype does not hold is refused, whereas N was added
  // without it.
  EXPECT_FALSE(AnadeComposicion(raiz, "Muros_exterior-interior", "ligeras", NodoComposicion("M", {}), true));
  NodoXml* s = SubtipoDeGrupo(raiz, "Muros_exterior-interior", "Ligeras");
  // It also shows that the refused M left nothing behind.
  EXPECT_EQ(s->hijos.back().Atributo("name"), "N");  // the new one is the last
  NodoXml* f = SubtipoDeGrupo(raiz, "Muros_exterior-interior", "Fábrica");
  // The order goes from A, B, a to A, a, B.
  EXPECT_TRUE(f->Mueve(1, 2));  // second-to-last down becomes the last
  EXPECT_EQ(f->hijos[2].Atributo("name"), "B");
  EXPECT_FALSE(f->Mueve(2, 3));  // the last cannot move down
  EXPECT_FALSE(f->Mueve(0, -1));
  // Removes A, so a and B remain.
  EXPECT_TRUE(f->Borra(0));
  EXPECT_EQ(f->NumHijos(), 2);
}

TEST(BaseDatosMuros, UnaComposicionEscritaYLeidaConservaSusCapas) {
  pruebas::TempDir dir;
  NodoXml raiz = Composiciones();
  // The values go by position: name, thickness, conductivity, density, specific heat, vapour
  // factor, resistance, initials, catalogue flag, group. The three empty ones must come back
  // empty, not as zero.
  const Capa capa{"Cámara de aire sin ventilar", "0,050", "", "", "", "1,00", "0,180", "CA", "cte",
                  "Cámara de aire sin ventilar"};
  // The name holds characters that XML reserves, so it has to be escaped on writing and restored
  // on reading for the lookup below to find it.
  ASSERT_TRUE(AnadeComposicion(raiz, "Muros_exterior-interior", "Ligeras", NodoComposicion("Nueva & <1>", {capa})));
  const auto ruta = dir / "Composiciones.xml";
  ASSERT_TRUE(EscribeArbolXml(ruta, raiz));
  const std::string texto = pruebas::readFile(ruta);
  // rfind with position 0 looks at the start of the text alone, so this is a "begins with" check.
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", 0), 0u);
  EXPECT_NE(texto.find("Cámara de aire sin ventilar"), std::string::npos);  // accented bytes as they were
  // Attributes in the order of the file's table.
  EXPECT_NE(texto.find("<Capa grupo_name=\"Cámara de aire sin ventilar\" especificacion="), std::string::npos);
  NodoXml leido;
  std::string error;
  ASSERT_TRUE(LeeArbolXml(ruta, kRaizComposiciones, leido, &error)) << error;
  const NodoXml* c =
      SubtipoDeGrupo(leido, "Muros_exterior-interior", "Ligeras")->HijoCon("Composicion", "name", "Nueva & <1>");
  ASSERT_TRUE(c);
  // Fields are compared as text: "0,050" has to keep its last zero, which a pass through a number
  // could lose.
  EXPECT_EQ(CapasDeNodo(*c), std::vector<Capa>{capa});
}

TEST(BaseDatosMuros, UnaEscrituraFallidaDejaElFicheroAnterior) {
  pruebas::TempDir dir;
  const auto ruta = dir / "Composiciones.xml";
  ASSERT_TRUE(EscribeArbolXml(ruta, Composiciones()));
  const std::string antes = pruebas::readFile(ruta);
  // A tree unlike the first one, so that a file replaced or cut short would show in the comparison
  // at the end.
  NodoXml otro = Composiciones();
  otro.hijos.clear();
  // From here on a write to whatever path reports a full disk, until the hook is cleared.
  platform::injectWriteFailure([](const std::filesystem::path&) { return ENOSPC; });
  std::string error;
  EXPECT_FALSE(EscribeArbolXml(ruta, otro, &error));
  // The hook outlives this call, so it is cleared before the remaining checks. The check above is
  // an EXPECT, which does not return, so this line is reached even if that check fails.
  platform::injectWriteFailure({});
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(pruebas::readFile(ruta), antes);
}

// Four levels: orientation, part (cte or nocte), group and material. L appears at two thicknesses,
// one with a decimal point, and M follows it, so the tests can see where a new variant of L lands.
// The attribute otro is no field of a layer; its distinct values tell which entry a copy came
// from.
NodoXml Materiales() {
  auto e = [](const char* nombre, const char* esp, const char* extra, const char* parte = "cte") {
    NodoXml n{"Material",
              {{"especificacion", nombre},
               {"espesor", esp},
               {"k", "0,5"},
               {"rterm", "0,2"},
               {"ini", "LH"},
               {"cte", parte},
               {"otro", extra}},
              {}};
    return n;
  };
  return NodoXml{
      "MaterialesTalvo",
      {},
      {{"verticales",
        {},
        {{"cte",
          {},
          {{"grupo", {{"name", "Fábricas de ladrillo"}}, {e("L", "0,05", "1"), e("L", "0.1", "2"), e("M", "0,1", "3")}},
           {"grupo", {{"name", "Hormigones"}}, {e("H", "0,2", "4")}}}},
         {"nocte", {}, {{"grupo", {{"name", "Con inercia"}}, {e("U", "0,1", "5", "nocte")}}}}}},
       {"horizontales", {}, {{"cte", {}, {{"grupo", {{"name", "Aislantes"}}, {e("A", "0,1", "6")}}}}}}}};
}

TEST(BaseDatosMuros, MaterialesPorOrientacionParteYGrupo) {
  const NodoXml raiz = Materiales();
  // The material tree has two branches, so walls read from verticales and floors from
  // horizontales, whatever the two sides named in the group.
  EXPECT_EQ(OrientacionGrupo("Muros_terreno-interior"), "verticales");
  EXPECT_EQ(OrientacionGrupo("Forjados_interior-terreno"), "horizontales");
  EXPECT_EQ(GruposMateriales(raiz, "Muros_exterior-interior", "cte"),
            (std::vector<std::string>{"Fábricas de ladrillo", "Hormigones"}));
  EXPECT_EQ(GruposMateriales(raiz, "Forjados_exterior-interior", "cte"), (std::vector<std::string>{"Aislantes"}));
  // Three bricks and one concrete; U stays out because it sits under nocte.
  const auto todos = LeeMateriales(raiz, "Muros_exterior-interior", "cte", "Todos");
  ASSERT_EQ(todos.size(), 4u);
  // The Material entries carry no group attribute: the reader fills the field from the enclosing
  // group.
  EXPECT_EQ(todos[3][grupo_name], "Hormigones");
  EXPECT_EQ(LeeMateriales(raiz, "Muros_exterior-interior", "cte", "HORMIGONES").size(), 1u);
  // Hormigones exists under cte alone, and the search does not cross over to the other part.
  EXPECT_TRUE(LeeMateriales(raiz, "Muros_exterior-interior", "nocte", "Hormigones").empty());
}

TEST(BaseDatosMuros, NuevoEspesorYNuevoMaterialSeColocanEnSuSitio) {
  struct Caso {
    float d;
    int posicion;  // where the new variant lands among the group's entries
  };
  // L stands at 0,05 and 0,1, with M after it. 0,03 goes before both, 0,05 before its equal, 0,08
  // between them, and 0,2 after the last L but still before M, so variants of one name stay
  // together in rising thickness.
  for (const Caso& c : {Caso{0.03f, 0}, Caso{0.05f, 0}, Caso{0.08f, 1}, Caso{0.2f, 2}}) {
    NodoXml raiz = Materiales();
    // The row passed in is the L of 0,1, yet the copy below comes from the L of 0,05: the row
    // serves to find the name and group.
    const Capa fila = LeeMateriales(raiz, "Muros_exterior-interior", "cte", "Fábricas de ladrillo")[1];
    ASSERT_TRUE(NuevoEspesorMaterial(raiz, "Muros_exterior-interior", fila, c.d, 0.2f));
    const NodoXml& g = *GrupoMateriales(raiz, "Muros_exterior-interior", "cte", "Fábricas de ladrillo");
    ASSERT_EQ(g.NumHijos(), 4) << c.d;
    const NodoXml& n = g.hijos[static_cast<std::size_t>(c.posicion)];
    EXPECT_EQ(n.Atributo("espesor"), FormatoComa(c.d, 3)) << c.d;
    EXPECT_EQ(n.Atributo("rterm"), "0,200");
    EXPECT_EQ(n.Atributo("otro"), "1");  // copied from the first variant, unknown attributes kept
  }
  NodoXml raiz = Materiales();
  Capa gone = LeeMateriales(raiz, "Muros_exterior-interior", "cte", "Hormigones")[0];
  // With no entry of that name in the group there is nothing to copy from, so the call fails.
  gone[especificacion] = "Ya no está";
  EXPECT_FALSE(NuevoEspesorMaterial(raiz, "Muros_exterior-interior", gone, 0.1f, 0.1f));

  const Capa usuario = LeeMateriales(raiz, "Muros_exterior-interior", "nocte", "Con inercia")[0];
  // Resistance, flag and group are left empty: the first is computed, the other two come from the
  // template row.
  Capa nuevo{"Nuevo", "0,2", "0,4", "1000", "800", "5", "", "NU", "", ""};
  ASSERT_TRUE(NuevoMaterialUsuario(raiz, "Muros_exterior-interior", usuario, nuevo));
  const NodoXml& g = *GrupoMateriales(raiz, "Muros_exterior-interior", "nocte", "Con inercia");
  ASSERT_EQ(g.NumHijos(), 2);
  // Thickness over conductivity: 0,2 / 0,4 = 0,5.
  EXPECT_EQ(g.hijos[1].Atributo("rterm"), "0,500");
  EXPECT_EQ(g.hijos[1].Atributo("den"), "1000,00");
  EXPECT_EQ(g.hijos[1].Atributo("cte"), "nocte");  // kept from the template
  nuevo[k] = "0";
  EXPECT_FALSE(NuevoMaterialUsuario(raiz, "Muros_exterior-interior", usuario, nuevo));  // no 1/0 resistance
}

// A number out of its field's range or no number, in a material or a composition's layer:
// told naming the table, the row and the field; the material's field reads as the
// catalogue's default and the composition is not offered. The tree keeps the text.
TEST(BaseDatosMuros, UnNumeroFueraDeSuRangoSeDiceYNoEntraEnElCalculo) {
  // 1e39 is beyond what a float can hold, and inf and nan are words a number parser may accept, so
  // a check of the syntax alone would let them through. The last three rows are sound: 10000 for
  // vapour, a low conductivity, and an empty field, which is no fault.
  const struct {
    CampoCapa campo;
    const char* texto;
    const char* defecto;  // the material's field as the table shows it; nullptr: the value is sound
  } casos[] = {
      {k, "1e39", "1,000"},       {k, "inf", "1,000"},        {k, "nan", "1,000"},     {k, "0", "1,000"},
      {k, "-0,5", "1,000"},       {k, "abc", "1,000"},        {den, "1e6", "1000,00"}, {cp, "0", "1000,00"},
      {espesor, "0", "0,010"},    {espesor, "1e10", "0,010"}, {rterm, "-1", "1,000"},  {rvapor, "1e39", "1,00"},
      {rvapor, "10000", nullptr}, {k, "0,026", nullptr},      {den, "", nullptr},
  };
  for (const auto& c : casos) {
    const std::string campo(kCamposCapa[c.campo]);
    // The material table.
    NodoXml mat = Materiales();
    // A reference into mat, so the change is what the reads below see.
    NodoXml& ladrillo = GrupoMateriales(mat, "Muros_exterior-interior", "cte", "Hormigones")->hijos[0];
    ladrillo.PonAtributo(campo, c.texto);
    const Capa fila = LeeMateriales(mat, "Muros_exterior-interior", "cte", "Hormigones")[0];
    const auto avisosMat = AvisosBaseDatos(mat, "Materiales.xml");
    // A composition's layer.
    NodoXml comp = Composiciones();
    NodoXml& capa = SubtipoDeGrupo(comp, "Muros_exterior-interior", "Fábrica")->hijos[0].hijos[0];
    // The layer has no name in the fixture; the warning quotes it, so it gets one here.
    capa.PonAtributo("especificacion", "Ladrillo");
    capa.PonAtributo(campo, c.texto);
    const auto lista = ListaComposiciones(comp, "Muros_exterior-interior", "Fábrica");
    const auto avisosComp = AvisosBaseDatos(comp, "Composiciones.xml");
    if (!c.defecto) {
      // A sound value keeps its text, with no reformatting to fixed decimals.
      EXPECT_EQ(fila[c.campo], c.texto) << campo;
      EXPECT_TRUE(avisosMat.empty() && avisosComp.empty()) << campo << " " << c.texto;
      EXPECT_EQ(lista.size(), 3u) << campo << " " << c.texto;
      continue;
    }
    // The default takes the place of the bad value in the row alone. In the composition a bad
    // density or specific heat also drops A, though neither enters U.
    EXPECT_EQ(fila[c.campo], c.defecto) << campo << " " << c.texto;
    ASSERT_EQ(avisosMat.size(), 1u) << campo << " " << c.texto;
    EXPECT_NE(avisosMat[0].find("La tabla Materiales.xml, fila 'H' del grupo 'Hormigones', campo " + campo + ": '" +
                                c.texto + "' no es un número"),
              std::string::npos)
        << avisosMat[0];
    EXPECT_EQ(ladrillo.Atributo(campo), c.texto);  // the file is left as it is
    // Composition A is left out; its position stays the one of the file.
    ASSERT_EQ(lista.size(), 2u) << campo << " " << c.texto;
    EXPECT_EQ(lista[0].nombre, "B");
    EXPECT_EQ(lista[0].posicion, 1);
    ASSERT_EQ(avisosComp.size(), 1u) << campo << " " << c.texto;
    EXPECT_NE(avisosComp[0].find("La tabla Composiciones.xml, fila 'A' (capa 'Ladrillo'), campo " + campo + ": '" +
                                 c.texto + "'"),
              std::string::npos)
        << avisosComp[0];
    for (const FilaComposicion& f : lista) EXPECT_TRUE(std::isfinite(f.U)) << f.nombre;
  }
}

// The editors read a database again at every step: its faults are told once.
TEST(BaseDatosMuros, LaLecturaDiceCadaFalloUnaVez) {
  pruebas::TempDir dir;
  NodoXml mat = Materiales();
  GrupoMateriales(mat, "Muros_exterior-interior", "cte", "Hormigones")->hijos[0].PonAtributo("den", "9e9");
  ASSERT_TRUE(EscribeArbolXml(dir / "Materiales.xml", mat));
  platform::RecordingDialog rec;
  // The calls share no argument that could remember a warning, so what has been told is kept
  // between them.
  for (int i = 0; i < 3; ++i) LeeBaseDatos(dir / "Materiales.xml", kRaizMateriales);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_NE(rec.messages[0].text.find("campo den: '9e9'"), std::string::npos) << rec.messages[0].text;
}

// The installed files hold what the program relies on.
TEST(BaseDatosMuros, LasTablasInstaladas) {
  const NodoXml comp = LeeArbolXml(RutaComposiciones(pruebas::programa()), kRaizComposiciones);
  const NodoXml mat = LeeArbolXml(RutaMateriales(pruebas::programa()), kRaizMateriales);
  // Every number of both is within its field's range.
  EXPECT_EQ(AvisosBaseDatos(comp, "Composiciones.xml"), std::vector<std::string>{});
  EXPECT_EQ(AvisosBaseDatos(mat, "Materiales.xml"), std::vector<std::string>{});
  const char* grupos[] = {"Muros_exterior-interior",    "Muros_interior-interior",    "Muros_terreno-interior",
                          "Forjados_exterior-interior", "Forjados_interior-interior", "Forjados_interior-exterior",
                          "Forjados_interior-terreno"};
  for (const char* g : grupos) {
    const auto subtipos = SubtiposDeGrupo(comp, g);
    ASSERT_FALSE(subtipos.empty()) << g;
    for (const auto& s : subtipos) EXPECT_FALSE(ListaComposiciones(comp, g, s).empty()) << g << " " << s;
    // Every layer is a material of the database at the same thickness.
    const auto materiales = LeeMateriales(mat, g, "cte", "Todos");
    // Name and thickness are paired as the strings the readers return, so a different number of
    // decimals would count as another material.
    std::set<std::pair<std::string, std::string>> hay;
    for (const Capa& m : materiales) hay.emplace(m[especificacion], m[espesor]);
    for (const auto& s : subtipos)
      for (const NodoXml& c : SubtipoDeGrupo(comp, g, s)->hijos)
        for (const Capa& capa : CapasDeNodo(c))
          EXPECT_TRUE(hay.contains({capa[especificacion], capa[espesor]})) << capa[especificacion] << " in " << g;
  }
  // One group for each orientation is enough, as groups of the same orientation read the same
  // branch.
  for (const char* o : {"Muros_exterior-interior", "Forjados_exterior-interior"}) {
    const auto cte = GruposMateriales(mat, o, "cte");
    for (const char* g :
         {"Fábricas de ladrillo", "Fábricas de bloque cerámico de arcilla aligerada",
          "Fábricas de bloque de hormigón convencional", "Fábricas de bloque de hormigón aligerado",
          "Cámara de aire sin ventilar", "Cámara de aire ligeramente ventilada", "Cámara de aire muy ventilada"})
      EXPECT_NE(std::find(cte.begin(), cte.end(), g), cte.end()) << g;
    // Exactly one row each: a row like this is the template NuevoMaterialUsuario copies in the
    // test above.
    for (const char* g : {"Sin inercia", "Con inercia"}) EXPECT_EQ(LeeMateriales(mat, o, "nocte", g).size(), 1u) << g;
  }
}

}  // namespace
