/*
 * Turns a template and a report model into finished HTML, walking the template line by line. A
 * line that holds a list marker is replaced, together with the rest of its comment block, by rows
 * written from the matching list of the model; other lines are copied with at most one placeholder
 * filled. The row writers append to that same output string and escape the model's plain text as
 * they write it. Measures instead expand a second template once each, with their own variables.
 */
#include "reports/Plantilla.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "compliance/ResultadosHE.h"
#include "platform/Lines.h"

namespace informe {

namespace {

void Linea(std::string& s, int tabs, std::string_view texto) {
  s.append(static_cast<std::size_t>(tabs), '\t');
  s += texto;
  s += '\n';
}

// `texto` goes out as HTML, so callers escape plain text first; the headings of the composition
// list rely on this to keep their line breaks and superscripts.
void Celda(std::string& s, std::string_view apertura, std::string_view texto) {
  Linea(s, 2, apertura);
  s += "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>";
  s += texto;
  s += "</P>\n";
  Linea(s, 2, "</TD>");
}

// One row of plain-text cells: the first opened by `primera`, the others by `otras`.
void Fila(std::string& s, std::initializer_list<const std::string*> celdas, std::string_view primera = "<TD>",
          std::string_view otras = "<TD>") {
  Linea(s, 1, "<TR VALIGN=MIDDLE>");
  bool inicio = true;
  for (const std::string* c : celdas) {
    // The cells arrive as pointers to the model's own strings, which must not be null; this is the
    // one place where a row's text is escaped, so callers pass it raw.
    Celda(s, inicio ? primera : otras, EscapaHtml(*c));
    inicio = false;
  }
  Linea(s, 1, "</TR>");
}

template <class Equipo>
void EscribeEquipos(const std::vector<Equipo>& lista, std::string& s) {
  for (const auto& e : lista)
    Fila(s, {&e.Servicio, &e.Generador, &e.Potencia, &e.Dato4, &e.Dato5, &e.Dato6}, "<TD >", "<TD >");
}

using Escritor = void (*)(const TALVO_TO_MODELOCERTIFICADO&, std::string&);

// Pairs a marker with the writer of its rows. The marker is only the start of the comment, so
// whatever follows it on the line does not affect the match.
struct Bloque {
  std::string_view marca;
  Escritor escribe;  // null: the measure pages, which need their own template
};

// In the order a line is tested for them: the first found decides.
const Bloque kBloques[] = {
    {"<!--TAG:LISTADO_CERRAMIENTOS", EscribeCerramientos},
    {"<!--TAG:LISTADO_HUECOS", EscribeHuecos},
    {"<!--TAG:LISTADO_EQUCAL", EscribeEquiposCalefaccion},
    {"<!--TAG:LISTADO_EQUREF", EscribeEquiposRefrigeracion},
    {"<!--TAG:LISTADO_EQUACS", EscribeEquiposACS},
    {"<!--TAG:LISTADO_CONSUMOS", EscribeConsumos},
    {"<!--TAG:MEJORAS", nullptr},
    {"<!--TAG:CONDENSACIONES_MUROS", EscribeCondensaciones},
    {"<!--TAG:CERRAMIENTOS_CAPAS", EscribeCapasCerramientos},
    {"<!--TAG:LISTADO_PRODUCCIONES", EscribeProducciones},
    {"<!--TAG:LISTADO_PUENTESTERMICOS", EscribePuentesTermicos},
    {"<!--TAG:LISTADO_FUNCIONAMIENTO", EscribeFuncionamiento},
};

// First index of each name in a variable list, for the placeholder search.
using Indice = std::unordered_map<std::string_view, std::size_t>;

// The keys are views of the names inside `variables`: the list must outlive the index and stay
// unchanged while it is in use. A repeated name keeps its first position, because try_emplace
// ignores later ones.
Indice IndiceDe(const std::vector<VBLE>& variables) {
  Indice r;
  r.reserve(variables.size());
  for (std::size_t i = 0; i < variables.size(); ++i) r.try_emplace(variables[i].Nombre, i);
  return r;
}

// The placeholders a line holds are the texts between two of its underscores, so
// only those pairs are looked up; this gives the same winner as trying every
// variable in list order, names that hold underscores or contain one another included.
bool Sustituye(std::string& linea, const std::vector<VBLE>& variables, const Indice& indice) {
  // Positions of the underscores, in ascending order; the search below depends on that order to
  // meet the leftmost occurrence first.
  std::vector<std::size_t> guiones;
  for (std::size_t i = 0; i < linea.size(); ++i)
    if (linea[i] == '_') guiones.push_back(i);
  if (guiones.size() < 2) return false;
  // Per variable, the position of its placeholder's first occurrence.
  std::unordered_map<std::size_t, std::size_t> primera;
  for (std::size_t a = 0; a < guiones.size(); ++a)
    for (std::size_t b = a + 1; b < guiones.size(); ++b) {
      const std::string_view nombre(linea.data() + guiones[a] + 1, guiones[b] - guiones[a] - 1);
      // The value stored is the position of the opening underscore, and try_emplace keeps the
      // leftmost one.
      if (auto it = indice.find(nombre); it != indice.end()) primera.try_emplace(it->second, guiones[a]);
    }
  std::size_t gana = variables.size(), en = 0;
  // The variable earliest in the list wins, not the placeholder leftmost in the line. With
  // variables A, B and the line "x _B_ _A_", B is found at 2 and A at 6; A has index 0, so only
  // "_A_" is replaced. A variable whose first occurrence is at position 0 is passed over, even if
  // it appears again further on.
  for (const auto& [var, pos] : primera)
    if (pos > 0 && var < gana) {
      gana = var;
      en = pos;
    }
  if (gana == variables.size()) return false;
  // The 2 covers the underscores on both sides of the name.
  linea.replace(en, variables[gana].Nombre.size() + 2, variables[gana].Valor);
  return true;
}

// Position of `marca` in `linea` when its first occurrence is not at position 0.
bool EsMarca(std::string_view linea, std::string_view marca) {
  const std::size_t p = linea.find(marca);
  return p != std::string_view::npos && p > 0;
}

}  // namespace

// Makes at most one replacement and returns whether it did. It builds the index on each call; the
// expansion builds it once and reuses it for all lines.
bool SustituyeVariables(std::string& linea, const std::vector<VBLE>& variables) {
  return Sustituye(linea, variables, IndiceDe(variables));
}

std::string ExpandePlantilla(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view plantilla,
                             std::string_view plantillaMejoras) {
  const Indice indice = IndiceDe(m.ListaVariables);
  const std::vector<std::string_view> lineas = platform::splitLines(plantilla);
  std::string s;
  s.reserve(plantilla.size() * 2);
  std::string linea;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const Bloque* bloque = nullptr;
    for (const Bloque& b : kBloques)
      if (EsMarca(lineas[i], b.marca)) {
        bloque = &b;
        break;
      }
    if (bloque) {
      // The null writer marks the measures, the only block that also needs `plantillaMejoras`.
      if (bloque->escribe)
        bloque->escribe(m, s);
      else
        EscribeMejoras(m, plantillaMejoras, s);
      // The block runs to the first line, from the marker's own on, that closes the comment.
      while (i < lineas.size() && lineas[i].find("-->") == std::string_view::npos) ++i;
      // The loop's own increment then steps past the closing line, so nothing of the block reaches
      // the output, not even text after the comment's end. If no line closes it, the rest of the
      // template is dropped.
      continue;
    }
    linea.assign(lineas[i]);
    // The result is ignored: a line without a known placeholder is copied as it stands. Rows
    // written by the blocks do not pass through here, so an underscore in a user's name is never
    // taken for a placeholder.
    Sustituye(linea, m.ListaVariables, indice);
    s += linea;
    s += '\n';
  }
  return s;
}

void EscribeCerramientos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& c : m.ListaCerramientos) Fila(s, {&c.Nombre, &c.Tipo, &c.Dato3, &c.Dato4, &c.Dato5});
}

void EscribeHuecos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& h : m.ListaHuecos)
    Fila(s, {&h.Nombre, &h.Tipo, &h.Dato3, &h.Dato4, &h.Dato5, &h.Dato6, &h.Dato7, &h.Permeabilidad}, "<TD >");
}

void EscribeEquiposCalefaccion(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  EscribeEquipos(m.ListaEquiposCal, s);
}
void EscribeEquiposRefrigeracion(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  EscribeEquipos(m.ListaEquiposRef, s);
}
void EscribeEquiposACS(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) { EscribeEquipos(m.ListaEquiposACS, s); }

void EscribeConsumos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& c : m.ListaConsumos) Fila(s, {&c.Sistema, &c.Vector, &c.Servicio, &c.Cantidad}, "<TD >");
}

void EscribeProducciones(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& p : m.ListaProducciones) Fila(s, {&p.Sistema, &p.Vector, &p.Servicio, &p.Cantidad}, "<TD >");
}

void EscribePuentesTermicos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& p : m.ListaPuentesTermicos)
    Fila(s, {&p.Nombre, &p.Tipo, &p.TransmitanciaLineal, &p.Longitud, &p.Modo}, "<TD >");
}

void EscribeFuncionamiento(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  for (const auto& f : m.ListaFuncionamiento)
    Fila(s, {&f.Espacio, &f.Superficie, &f.Volumen, &f.Acondicionamiento, &f.Caudal, &f.Consignas}, "<TD >");
}

void EscribeCapasCerramientos(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  static constexpr std::string_view kCabeza[] = {"Nombre de la capa", "cond<BR>[W/(mK)]", "den<BR>[kg/m<sup>3</sup>]",
                                                 "Cp<BR>[kJ/(kgK)]",  "&mu;<BR>[adim.]",  "rterm<BR>[m<sup>2</sup>K/W]",
                                                 "esp<BR>[m]"};
  for (const auto& c : m.ListaCerramientosCapas) {
    // Compositions with this name get neither title nor table.
    if (c.Nombre == "No definido") continue;
    s += "\t\t\t<P CLASS=\"western\" ALIGN=LEFT>Composici&oacute;n: " + EscapaHtml(c.Nombre) + "</P>\n";
    s += "<TABLE BORDER=1 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0 width=\"100%\">\n";
    Linea(s, 1, "<COL WIDTH=40%>");
    // Six columns of 10% plus the first of 40% fill the width; they match the seven headings and
    // the seven fields of each layer, which must stay in the same order.
    for (int i = 0; i < 6; ++i) Linea(s, 1, "<COL WIDTH=10%>");
    Linea(s, 1, "<TR VALIGN=MIDDLE>");
    for (std::string_view h : kCabeza) Celda(s, "<TD>", h);
    Linea(s, 1, "</TR>");
    for (const auto& k : c.Capas)
      Fila(s,
           {&k.Nombre, &k.Conductividad, &k.Densidad, &k.CalorEspecifico, &k.FactorVapor, &k.Resistencia, &k.Espesor});
    s += "</TABLE>\n";
  }
}

void EscribeCondensaciones(const TALVO_TO_MODELOCERTIFICADO& m, std::string& s) {
  // The header is repeated on each page the table runs on, and an element is one row whose
  // cells hold its two lines (the factor and the minimum), so that its verdict never parts
  // from its name at a page break.
  const auto cabecera = [&s](std::string_view texto) {
    Linea(s, 2, "<TH>");
    Linea(s, 3, texto);
    Linea(s, 2, "</TH>");
  };
  Linea(s, 1, "<THEAD>");
  Linea(s, 1, "<TR VALIGN=MIDDLE>");
  for (const std::string& h : cumplimiento::CabecerasCondensacion()) cabecera(h);
  Linea(s, 1, "</TR>");
  Linea(s, 1, "</THEAD>");
  // Writes one cell with two stacked paragraphs, both already escaped. An empty text becomes a
  // non-breaking space, so the paragraph keeps its height and the two lines stay level across the
  // row.
  const auto dos = [&s](std::string_view a, std::string_view b) {
    Linea(s, 2, "<TD>");
    s += "\t\t\t<P CLASS=\"western\" ALIGN=CENTER>";
    s += a.empty() ? "&nbsp;" : a;
    s += "</P>\n\t\t\t<P CLASS=\"segunda\" ALIGN=CENTER>";
    s += b.empty() ? "&nbsp;" : b;
    s += "</P>\n";
    Linea(s, 2, "</TD>");
  };
  for (const auto& c : m.ListaCondensaciones) {
    Linea(s, 1, "<TR VALIGN=MIDDLE>");
    Celda(s, "<TD>", EscapaHtml(c.Tipo));
    Celda(s, "<TD>", EscapaHtml(c.Nombre));
    dos(EscapaHtml(c.F1A), EscapaHtml(c.F1B));
    dos(EscapaHtml(c.F2A), EscapaHtml(c.F2B));
    // Runs to the longer of the two lists and leaves the missing side blank. With 11 entries in
    // each, the row has 2 + 2 + 11 + 1 = 16 cells, counting the verdict.
    for (std::size_t k = 0; k < std::max(c.CapasA.size(), c.CapasB.size()); ++k)
      dos(k < c.CapasA.size() ? EscapaHtml(c.CapasA[k]) : "", k < c.CapasB.size() ? EscapaHtml(c.CapasB[k]) : "");
    // The verdict sits on the second line, level with the minimum it belongs to.
    dos("", EscapaHtml(c.Cumplimiento));
    Linea(s, 1, "</TR>");
  }
}

// Each measure gets a numbered title, counted from 1, and a full copy of the template. Only the
// measure's own variables are looked up, so a placeholder named after a variable of the report
// stays unreplaced here.
void EscribeMejoras(const TALVO_TO_MODELOCERTIFICADO& m, std::string_view plantillaMejoras, std::string& s) {
  const std::vector<std::string_view> lineas = platform::splitLines(plantillaMejoras);
  std::string linea;
  for (std::size_t k = 0; k < m.ListaMejoras.size(); ++k) {
    const MEJORA& mejora = m.ListaMejoras[k];
    const Indice indice = IndiceDe(mejora.Variables);
    s += "<P CLASS=\"western\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm\"><B>MEJORA " + std::to_string(k + 1) +
         "</B></P>\n";
    for (std::string_view l : lineas) {
      linea.assign(l);
      Sustituye(linea, mejora.Variables, indice);
      s += linea;
      s += '\n';
    }
    // The page break goes between measures, not after the last: three measures give two breaks.
    if (k + 1 < m.ListaMejoras.size())
      s += "<P CLASS=\"TITULOS\" ALIGN=CENTER STYLE=\"margin-bottom: 0cm; page-break-before: always\"> \n";
  }
}

}  // namespace informe
