// The template format: block markers, placeholders and the tables written in their place.
#include "reports/Plantilla.h"

#include <gtest/gtest.h>

namespace {

using informe::ExpandePlantilla;
using informe::SustituyeVariables;

// Assigns the variable list directly, so values stay exactly as the test writes them and their
// order is the order of precedence.
TALVO_TO_MODELOCERTIFICADO Modelo(std::initializer_list<VBLE> variables) {
  TALVO_TO_MODELOCERTIFICADO m({}, "/p");
  m.ListaVariables = variables;
  return m;
}

// A line takes at most one replacement for each variable name, tried in list order, and a
// placeholder at column 0 is not counted as found.
TEST(Plantilla, Sustitucion) {
  struct Caso {
    const char* nombre;
    std::vector<VBLE> variables;
    const char* linea;
    const char* resultado;
  };
  // In "_A_ _A_ _B_" the first _A_ sits at column 0, so A is passed over altogether, even its
  // later repetition, and B gives 2. In " _A_B_" names share an underscore: with B first, its
  // "_B_" is cut out and leaves " _A2", after which A_B no longer matches; with A_B first the
  // whole text becomes 9.
  const Caso casos[] = {
      {"uno", {{"A", "1"}}, " x _A_ y", " x 1 y"},
      {"dos en la linea: gana la primera de la lista", {{"B", "2"}, {"A", "1"}}, " _A_ _B_", " _A_ 2"},
      {"dos veces: solo la primera", {{"A", "1"}}, " _A_ _A_", " 1 _A_"},
      {"al principio no cuenta, ni su repeticion", {{"A", "1"}, {"B", "2"}}, "_A_ _A_ _B_", "_A_ _A_ 2"},
      {"duplicada: la primera añadida", {{"A", "1"}, {"A", "2"}}, " _A_", " 1"},
      {"B dentro de A_B", {{"B", "2"}, {"A_B", "9"}}, " _A_B_", " _A2"},
      {"A_B antes que B", {{"A_B", "9"}, {"B", "2"}}, " _A_B_", " 9"},
      {"valor vacio", {{"A", ""}}, " [_A_]", " []"},
      {"nombres con subrayados dobles", {{"I__EMI_ACS_CO2", "0,50"}}, "\t<td>_I__EMI_ACS_CO2_</td>", "\t<td>0,50</td>"},
      {"sin variable", {{"A", "1"}}, " _Z_", " _Z_"},
  };
  for (const auto& c : casos) {
    std::string l = c.linea;
    // The line is changed in place, hence the fresh copy for each case.
    SustituyeVariables(l, c.variables);
    EXPECT_EQ(l, c.resultado) << c.nombre;
  }
}

// A block runs from the line with its marker to the line with the closing "-->", and all of those
// lines give way to the rows of the list. Text around the marker, such as the <td> of the first
// case, goes with them, and so does any placeholder inside.
TEST(Plantilla, Bloques) {
  TALVO_TO_MODELOCERTIFICADO m = Modelo({{"A", "1"}});
  m.ListaConsumos.push_back({"Caldera", "GASNATURAL", "ACS", "1200"});
  // Compared character by character, tabs and line ends included; the first cell is written "<TD
  // >" and the other three "<TD>".
  const std::string fila =
      "\t<TR VALIGN=MIDDLE>\n"
      "\t\t<TD >\n\t\t\t<P CLASS=\"western\" ALIGN=CENTER>Caldera</P>\n\t\t</TD>\n"
      "\t\t<TD>\n\t\t\t<P CLASS=\"western\" ALIGN=CENTER>GASNATURAL</P>\n\t\t</TD>\n"
      "\t\t<TD>\n\t\t\t<P CLASS=\"western\" ALIGN=CENTER>ACS</P>\n\t\t</TD>\n"
      "\t\t<TD>\n\t\t\t<P CLASS=\"western\" ALIGN=CENTER>1200</P>\n\t\t</TD>\n"
      "\t</TR>\n";
  struct Caso {
    const char* nombre;
    const char* plantilla;
    std::string html;
  };
  const Caso casos[] = {
      {"marca y cierre en una linea: solo esa linea", "a\n<td> <!--TAG:LISTADO_CONSUMOS --> </td>\nb _A_\n",
       "a\n" + fila + "b 1\n"},
      {"bloque de varias lineas", "a\n <!--TAG:LISTADO_CONSUMOS\n _A_\n -->\nb\n", "a\n" + fila + "b\n"},
      {"marca al principio de la linea: texto", "<!--TAG:LISTADO_CONSUMOS -->\n", "<!--TAG:LISTADO_CONSUMOS -->\n"},
      {"marca sin cierre: se come el resto", "a\n <!--TAG:LISTADO_CONSUMOS\nb\nc\n", "a\n" + fila},
      {"lista vacia: el bloque desaparece", " <!--TAG:LISTADO_HUECOS -->\nz\n", "z\n"},
      {"finales de linea de Windows", "a _A_\r\nb\r\n", "a 1\nb\n"},
  };
  // The third argument is the page used for measures, left empty because none of these templates
  // has a MEJORAS block.
  for (const auto& c : casos) EXPECT_EQ(ExpandePlantilla(m, c.plantilla, ""), c.html) << c.nombre;
}

TEST(Plantilla, TextosDeLasFilasEscapados) {
  TALVO_TO_MODELOCERTIFICADO m = Modelo({});
  // The row is pushed raw, so the escaping checked here has to come from the expansion itself,
  // unlike variables added with AgregaTexto, which arrive escaped.
  m.ListaCerramientos.push_back({"<script>x</script>", "Muro & co", "1", "2", "3"});
  const std::string html = ExpandePlantilla(m, " <!--TAG:LISTADO_CERRAMIENTOS -->\n", "");
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Muro &amp; co"), std::string::npos);
}

// An element named "No definido" gets no table, while one without layers still gets its title and
// head row.
TEST(Plantilla, TablasDeCapas) {
  TALVO_TO_MODELOCERTIFICADO m = Modelo({});
  m.ListaCerramientosCapas.push_back({"No definido", "Muro Exterior", "Nulo", "10", "2.65"});
  m.ListaCerramientosCapas.push_back({"Fachada", "Muro Exterior", "Nulo", "10", "0.62"});
  // Has to stand between the two pushes: a layer joins the last element, so one step later it
  // would belong to "Sin capas".
  m.AgregaCapa({"Ladrillo", "0,850", "1800,00", "1,00", "10,00", "0,135", "0,115"});
  m.ListaCerramientosCapas.push_back({"Sin capas", "Muro Exterior", "Nulo", "5", "1"});
  const std::string html = ExpandePlantilla(m, " <!--TAG:CERRAMIENTOS_CAPAS -->\n", "");
  EXPECT_EQ(html.find("No definido"), std::string::npos);
  EXPECT_NE(html.find("Composici&oacute;n: Fachada</P>"), std::string::npos);
  EXPECT_NE(html.find("Composici&oacute;n: Sin capas</P>"), std::string::npos);
  // Two tables, each with its head row; the layer row only in the first.
  std::size_t tablas = 0, filas = 0;
  // Stepping one character past each match keeps the search from finding the same tag again.
  for (std::size_t p = 0; (p = html.find("<TABLE", p)) != std::string::npos; ++p) ++tablas;
  for (std::size_t p = 0; (p = html.find("<TR VALIGN=MIDDLE>", p)) != std::string::npos; ++p) ++filas;
  EXPECT_EQ(tablas, 2u);
  // Two head rows plus the one layer of "Fachada".
  EXPECT_EQ(filas, 3u);
  EXPECT_NE(html.find("&mu;<BR>[adim.]"), std::string::npos);
  EXPECT_NE(html.find(">Ladrillo</P>"), std::string::npos);
}

TEST(Plantilla, PaginasDeMejoras) {
  // Both lines open with a blank because a placeholder at column 0 would not be replaced.
  const std::string pagina = " <p>_DENOMINACION_ _CO2GL_</p>\n <p>_NOMBRE_</p>\n";
  for (int n : {0, 1, 3}) {
    TALVO_TO_MODELOCERTIFICADO m = Modelo({{"NOMBRE", "casa"}});
    for (int k = 0; k < n; ++k) {
      // The measure must exist before its variables are added, since they go to the last one in
      // the list. DENOMINACION is added before CO2GL, so it is the one that wins the line they
      // share.
      m.ListaMejoras.push_back({"TITULO_DE_LA_MEJORA", {}});
      m.AgregaVariableMejora("DENOMINACION", "medida " + std::to_string(k + 1));
      m.AgregaVariableMejora("CO2GL", "9");
    }
    const std::string html = ExpandePlantilla(m, "a\n <!--TAG:MEJORAS -->\nb\n", pagina);
    std::size_t saltos = 0;
    for (std::size_t p = 0; (p = html.find("page-break-before: always", p)) != std::string::npos; ++p) ++saltos;
    // Breaks fall between measures, so three pages have two and a single page has none. Zero is
    // handled apart, as n - 1 would turn into a huge unsigned number.
    EXPECT_EQ(saltos, n > 0 ? static_cast<std::size_t>(n - 1) : 0u) << n;
    for (int k = 1; k <= n; ++k) {
      EXPECT_NE(html.find("<B>MEJORA " + std::to_string(k) + "</B>"), std::string::npos);
      // One placeholder a line: the measure's first variable, never the model's.
      EXPECT_NE(html.find(" <p>medida " + std::to_string(k) + " _CO2GL_</p>"), std::string::npos);
    }
    if (n > 0) {
      // The model does have a NOMBRE variable, yet the page keeps the placeholder: measure pages
      // are filled from the measure's own variables.
      EXPECT_NE(html.find(" <p>_NOMBRE_</p>"), std::string::npos);
    } else {
      EXPECT_EQ(html, "a\nb\n");
    }
  }
}

TEST(Plantilla, Condensaciones) {
  TALVO_TO_MODELOCERTIFICADO m = Modelo({});
  // Counts the cells of one table row, row 0 being the header. The search starts at the row's own
  // tag and stops at its </TR>; "<TH" would also match "<THEAD>", but that tag stands before the
  // row.
  const auto celdas = [](const std::string& html, std::size_t fila) {
    std::size_t p = 0;
    for (std::size_t i = 0; i <= fila; ++i) p = html.find("<TR VALIGN=MIDDLE>", p + 1);
    const std::size_t fin = html.find("</TR>", p);
    std::size_t n = 0;
    for (const char* celda : {"<TD", "<TH"})
      for (std::size_t q = p; (q = html.find(celda, q)) != std::string::npos && q < fin; ++q) ++n;
    return n;
  };
  const auto cuenta = [](const std::string& html, const std::string& que) {
    std::size_t n = 0;
    for (std::size_t q = 0; (q = html.find(que, q)) != std::string::npos; ++q) ++n;
    return n;
  };
  std::string html = ExpandePlantilla(m, " <!--TAG:CONDENSACIONES_MUROS -->\n", "");
  // Unlike the other lists, an empty one still prints its header, with all 16 columns.
  EXPECT_EQ(celdas(html, 0), 16u);
  EXPECT_EQ(html.find("FRsi"), std::string::npos);

  CONDENSACION_COMPO c;
  c.Nombre = "Fachada";
  c.Tipo = "Muro";
  c.F1A = "fRsi";
  c.F1B = "fRsi,min";
  c.F2A = "0,85";
  c.F2B = "0,61";
  c.Cumplimiento = "Cumple";
  // Eleven layer cells, which with name, type, two figures and verdict make the 16 of the header;
  // each A value shares its cell with the B value.
  c.CapasA.assign(11, "12");
  c.CapasB.assign(11, "8");
  m.ListaCondensaciones.push_back(c);
  // Leaves CapasB and the other second-line fields unset; its row must still come out with 16
  // cells.
  CONDENSACION_COMPO sinSegunda;
  sinSegunda.Nombre = "Cubierta";
  sinSegunda.CapasA.assign(11, "");
  m.ListaCondensaciones.push_back(sinSegunda);
  html = ExpandePlantilla(m, " <!--TAG:CONDENSACIONES_MUROS -->\n", "");
  // One row an element, its two lines in each cell: the verdict never parts from the name.
  EXPECT_EQ(celdas(html, 1), 16u);
  EXPECT_EQ(celdas(html, 2), 16u);
  // The header and one row for each of the two elements; a second line given its own row would
  // raise this to more.
  EXPECT_EQ(cuenta(html, "<TR VALIGN=MIDDLE>"), 3u);
  // Cuts out the text from one name to the next, so the values are looked for in the first
  // element's row and not elsewhere in the table. It relies on rows following list order.
  const std::string fila = html.substr(html.find("Fachada"), html.find("Cubierta") - html.find("Fachada"));
  for (const char* t : {"fRsi,min", "0,85", "0,61", ">8<", "Cumple"}) EXPECT_NE(fila.find(t), std::string::npos) << t;
  // The header repeats over a page break.
  EXPECT_EQ(cuenta(html, "<THEAD>"), 1u);
  EXPECT_LT(html.find("</THEAD>"), html.find("Fachada"));
}

}  // namespace
